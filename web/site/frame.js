// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The target speed and the frame's chainline: optional, the chainline's six
// values all or none, each a number with one decimal at most, as in a file.
import * as i18n from './i18n.js';

export const kChainlineKeys = ['front', 'rear', 'chainstay', 'ringSpacing', 'cogPitch', 'maxAngle'];
const kFieldOfKey = {front: 'chainlineFront', rear: 'chainlineRear', chainstay: 'chainstay',
                     ringSpacing: 'ringSpacing', cogPitch: 'cogPitch', maxAngle: 'maxChainAngle'};

// The box of each key: «table-chain-front»…
export function chainBox(key) {
    return `chain-${key}`;
}

// The box that shows a fault of these fields, or undefined for another field's.
export function frameFaultBox(field) {
    if (field === 'targetSpeed') {
        return 'speed';
    }
    const key = kChainlineKeys.find((k) => kFieldOfKey[k] === field);
    return key && chainBox(key);
}

// A tenths value as the language writes it: 43.5 → « 43,5 », 410 → « 410 ».
function tenthsText(value) {
    return i18n.decimalText(String(value));
}

export class FrameFields {
    // box: the table's boxes by name, as GearTableView finds them.
    constructor(box, onChange) {
        this.box = box;
        for (const name of ['speed', ...kChainlineKeys.map(chainBox)]) {
            this.box(name).addEventListener('change', onChange);
        }
    }

    show(setup) {
        const value = (name, text) => {
            if (this.box(name).value !== text) {
                this.box(name).value = text;
            }
        };
        value('speed', setup.targetSpeed === undefined ? '' : tenthsText(setup.targetSpeed));
        for (const key of kChainlineKeys) {
            value(chainBox(key), setup.chainline ? tenthsText(setup.chainline[key]) : '');
        }
    }

    // A box's number, «.» or the language's separator, one decimal at most.
    number(name, label) {
        const typed = this.box(name).value.trim();
        const fr = i18n.language() === 'fr';
        const read = fr ? typed.replace(',', '.') : typed;
        if (!/^[0-9]{1,4}(\.[0-9])?$/u.test(read)) {
            throw {box: name, message: i18n.text('badTenths', label, typed)};
        }
        return Number(read);
    }

    // Adds the target speed and the chainline the boxes give to the setup.
    read(setup) {
        if (this.box('speed').value.trim() !== '') {
            setup.targetSpeed = this.number('speed', i18n.text('targetSpeed'));
        }
        const given = kChainlineKeys.filter((key) => this.box(chainBox(key)).value.trim() !== '');
        if (given.length === 0) {
            return;
        }
        const missing = kChainlineKeys.find((key) => !given.includes(key));
        if (missing) {
            throw {box: chainBox(missing), message: i18n.text('chainlineIncomplete')};
        }
        setup.chainline = {};
        for (const key of kChainlineKeys) {
            setup.chainline[key] = this.number(chainBox(key), i18n.text(`chain.${key}`));
        }
    }
}
