// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The « Moyeu » field: none, a preset of the core, or ratios typed as a
// setup file gives them (« 0.279 0.316 … », « 3/4 1 4/3 ») with a name if the
// rider gives one. A preset's ratios and name are shown in their boxes,
// read-only, as the wheel's size is for a tyre; typed ratios start from them.
import * as i18n from './i18n.js';

const kTyped = 'typed';

export class HubField {
    // presets: the core's [id, name, ratios, minimumInputRatio, withCassette] rows.
    // box: the table's boxes by name, as GearTableView finds them.
    constructor(box, presets, onChange) {
        this.box = box;
        this.presets = new Map(presets.map((row) => [row[0], row]));
        this.box('hub').addEventListener('change', () => {
            this.follow();
            onChange();
        });
        for (const name of ['hub-ratios', 'hub-name', 'hub-minimum']) {
            this.box(name).addEventListener('change', onChange);
        }
    }

    relabel() {
        const select = this.box('hub');
        const chosen = select.value;
        select.replaceChildren(new Option(i18n.text('hubNone'), ''),
                               ...[...this.presets.values()].map(([id, name, ratios, , cassette]) =>
                                   new Option(i18n.text('hubPreset', name, ratios.length, cassette), id)),
                               new Option(i18n.text('hubTyped'), kTyped));
        select.value = chosen;
        this.box('hub-name').placeholder = i18n.text('optional');
    }

    // The ratio boxes as the chooser wants them: a preset's own ratios, or
    // the rider's. Only what differs is written, as an edit of another field
    // comes through here too.
    follow() {
        const chosen = this.box('hub').value;
        const preset = this.presets.get(chosen);
        const set = (name, text) => {
            const box = this.box(name);
            if (box.readOnly !== (chosen !== kTyped)) {
                box.readOnly = chosen !== kTyped;
            }
            if (text !== undefined && box.value !== text) {
                box.value = text;
            }
        };
        set('hub-ratios', preset ? preset[2].join(' ') : (chosen === '' ? '' : undefined));
        set('hub-name', preset ? preset[1] : (chosen === '' ? '' : undefined));
        set('hub-minimum', preset ? preset[3] : (chosen === '' ? '' : undefined));
    }

    show(setup) {
        const hub = setup.hub;
        let chosen = '';
        if (hub && 'preset' in hub) {
            chosen = hub.preset;
        } else if (hub) {
            chosen = kTyped;
            for (const [name, text] of [['hub-ratios', hub.ratios.join(' ')],
                                        ['hub-name', hub.name ?? ''],
                                        ['hub-minimum', hub.minimumInputRatio ?? '']]) {
                if (this.box(name).value !== text) {
                    this.box(name).value = text;
                }
            }
        }
        if (this.box('hub').value !== chosen) {
            this.box('hub').value = chosen;
        }
        this.follow();
    }

    // The hub as a setup file's member, or undefined for none.
    read() {
        const chosen = this.box('hub').value;
        if (chosen === '') {
            return undefined;
        }
        if (chosen !== kTyped) {
            return {preset: chosen};
        }
        const typed = this.box('hub-ratios').value.trim();
        const hub = {};
        const name = this.box('hub-name').value.trim();
        if (name !== '') {
            hub.name = name;
        }
        hub.ratios = typed === '' ? [] : typed.split(/\s+/u);
        const minimum = this.box('hub-minimum').value.trim();
        if (minimum !== '') {
            hub.minimumInputRatio = minimum;
        }
        return hub;
    }
}

// The box that shows a fault of the hub: the smallest input ratio's own, or the ratios'.
export function hubFaultBox(setupFault) {
    return setupFault.hub && setupFault.hub.kind === 'minimumRatio' ? 'hub-minimum' : 'hub-ratios';
}
