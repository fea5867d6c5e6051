// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shift schedule as the table program lists it: one row per gear, ring by
// ring, each ring's gears from the shortest, the next gear up and the cadence
// a shift to it lands at from the band's top. The order and the cadences are
// the core's (gearing's ShiftSchedule); this only words them.
import * as i18n from './i18n.js';
import {tenthsFigure} from './cadence_chart.js';
import {setText} from './set_text.js';

// The columns a setup has, each with its header and its text for a gear.
function columnsOf(setup, table) {
    const hub = table.hubGears.length > 0;
    const target = setup.targetSpeed !== undefined;
    return [
        ['ring', () => i18n.text('shiftRing'), (g) => i18n.integerText(g.ring)],
        ['cog', () => i18n.text('shiftCog'), (g) => i18n.integerText(g.cog)],
        hub && ['hub', () => i18n.text('shiftHubGear'), (g) => i18n.integerText(g.hubGear)],
        ['development', () => i18n.text('shiftDevelopment'), (g) => i18n.decimalText(g.cell[0])],
        target && ['target', () => i18n.text('shiftAtTarget', tenthsFigure(setup.targetSpeed)),
                   (g) => i18n.decimalText(g.cell[9])],
        ['next', () => i18n.text('shiftNext'), (g) => (g.next < 0 ? i18n.text('shiftLongest')
            : i18n.text('shiftNextGear', g.ring, table.cogs[g.next], table.hubGears[g.next] ?? 0))],
        ['after', () => i18n.text('shiftAfter', setup.cadenceBand[1]),
         (g) => (g.next < 0 ? '' : i18n.integerText(g.after))],
    ].filter(Boolean);
}

export class ShiftSchedule {
    constructor(tableElement) {
        this.element = tableElement;
        this.shape = '';
        this.headers = [];
        this.rows = [];
    }

    draw(setup, table) {
        const columns = columnsOf(setup, table);
        const gears = table.schedule.map(([row, column, next, after]) => ({
            ring: table.chainrings[column], cog: table.cogs[row], hubGear: table.hubGears[row],
            cell: table.cells[row * table.chainrings.length + column], next, after}));
        // The rows are made again only when their number or columns change;
        // an edit then rewrites just the texts that differ.
        const shape = `${gears.length} ${columns.map(([key]) => key).join(' ')}`;
        if (shape !== this.shape) {
            this.shape = shape;
            this.headers = columns.map(([key]) => {
                const th = document.createElement('th');
                th.scope = 'col';
                th.className = key;
                return th;
            });
            const head = document.createElement('tr');
            head.append(...this.headers);
            this.rows = gears.map(() => {
                const tr = document.createElement('tr');
                tr.append(...columns.map(([key]) => {
                    const td = document.createElement('td');
                    td.className = key;
                    return td;
                }));
                return tr;
            });
            this.element.tHead.replaceChildren(head);
            this.element.tBodies[0].replaceChildren(...this.rows);
        }
        setText(this.element.caption, i18n.text('shiftCaption'));
        // The development's short header in full words for a screen reader.
        const development = this.headers.find((th) => th.className === 'development');
        if (development.getAttribute('aria-label') !== i18n.text('shiftDevelopmentLong')) {
            development.setAttribute('aria-label', i18n.text('shiftDevelopmentLong'));
        }
        columns.forEach(([, header], index) => {
            const text = header();
            if (this.headers[index].textContent !== text) {
                this.headers[index].textContent = text;
                // A phone shows each gear as a card, its figures named by these.
                const label = text.replace(/\n/gu, ' ');
                for (const tr of this.rows) {
                    tr.cells[index].dataset.label = label;
                }
            }
        });
        const afterHeader = this.headers[this.headers.length - 1];
        const tip = i18n.text('shiftAfterTip', setup.cadenceBand[1]);
        if (afterHeader.title !== tip) {
            afterHeader.title = tip;
        }
        gears.forEach((gear, index) => {
            const tr = this.rows[index];
            tr.classList.toggle('cross', gear.cell[7]);
            columns.forEach(([, , text], column) => setText(tr.cells[column], text(gear)));
        });
    }
}
