// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second setup beside the first: for every gear of the first, the nearest
// gear of the second and the difference in %, a summary of the lowest gear,
// the highest and the range, both on the chart, and the comparison's CSV.
// The core decides everything exactly; this module only lays it out.
import * as i18n from './i18n.js';
import {fileFaultText} from './faults.js';
import {printable} from './printable.js';

// A gear of a table by its cell's index: « Plateau 50, pignon 11 »…
function gearName(table, index) {
    const rings = table.chainrings.length;
    const row = Math.floor(index / rings);
    return i18n.text('gearName', table.chainrings[index % rings], table.cogs[row],
                     table.hubGears[row] ?? 0);
}

function cell(tag, text, scope) {
    const node = document.createElement(tag);
    node.textContent = text;
    if (scope) {
        node.scope = scope;
    }
    return node;
}

function row(header, ...texts) {
    const tr = document.createElement('tr');
    tr.append(cell('th', header, 'row'), ...texts.map((text) => cell('td', text)));
    return tr;
}

export class Comparison {
    // table: the page's GearTableView, whose every table shown is compared;
    // download(name, type, text) saves the comparison's CSV; onChange() follows
    // every second setup the rider opens or closes.
    constructor(root, core, table, download, onChange) {
        this.onChange = onChange;
        this.root = root;
        this.core = core;
        this.table = table;
        this.second = null; // the second setup, as the object of its file
        this.fileName = '';
        this.result = null;
        this.compared = ''; // the first setup and language last laid out
        const chooser = root.querySelector('#compare-file');
        root.querySelector('#compare-open').addEventListener('click', () => chooser.click());
        chooser.addEventListener('change', async () => {
            const file = chooser.files[0];
            chooser.value = '';
            if (file && this.open(file.name, new Uint8Array(await file.arrayBuffer()))) {
                this.onChange();
            }
        });
        root.querySelector('#compare-close').addEventListener('click', () => {
            this.close();
            this.onChange();
        });
        root.querySelector('#compare-csv').addEventListener('click', () => {
            download('comparaison.csv', 'text/csv', this.result.csv);
        });
        table.shownListeners.push(() => this.update());
    }

    // Compares with a file's bytes; a refused file is said and the comparison
    // shown, if any, stays.
    open(name, bytes) {
        const status = this.root.querySelector('#compare-status');
        const result = this.core.compare(this.table.setup, bytes);
        if (result.fault) {
            status.textContent = i18n.text(result.which === 2 ? 'fileRefused' : 'compareFirstRefused',
                                           printable(name), fileFaultText(result.fault));
            status.classList.add('refused');
            return false;
        }
        status.textContent = i18n.text('compareOpened', printable(name));
        status.classList.remove('refused');
        this.fileName = name;
        this.second = result.second.setup;
        this.show(result);
        return true;
    }

    // A second setup from elsewhere (the address), or none for null: the
    // core's fault when it refuses it, else null.
    set(second) {
        if (!second) {
            this.close();
            return null;
        }
        const result = this.core.compare(this.table.setup, second);
        if (result.fault) {
            this.close();
            return result.fault;
        }
        this.second = result.second.setup;
        this.fileName = '';
        this.show(result);
        this.root.querySelector('#compare-status').textContent =
            i18n.text('compareOpened', this.name(result));
        this.root.querySelector('#compare-status').classList.remove('refused');
        return null;
    }

    // The second setup's name as a sentence shows it.
    name(result) {
        return printable(result.second.setup.name || this.fileName) || i18n.text('compareUnnamed');
    }

    close() {
        this.second = null;
        this.result = null;
        this.compared = '';
        this.root.querySelector('#compare-status').textContent = '';
        for (const id of ['compare-results', 'compare-close', 'compare-csv']) {
            this.root.querySelector(`#${id}`).hidden = true;
        }
        this.table.chart.compare(null);
    }

    // The first setup changed, or the language: compared again.
    update() {
        if (!this.second) {
            return;
        }
        const key = `${i18n.language()} ${JSON.stringify(this.table.setup)}`;
        if (key === this.compared) {
            return;
        }
        const result = this.core.compare(this.table.setup, this.second);
        if (!result.fault) { // both were taken before, so this is only a safeguard
            this.show(result);
        }
    }

    show(result) {
        this.result = result;
        this.compared = `${i18n.language()} ${JSON.stringify(this.table.setup)}`;
        const first = this.table.table;
        const second = result.second.table;
        this.root.querySelector('#compare-table caption').textContent =
            i18n.text('compareCaption', this.name(result));
        // Figures alone in the cells, their units in the headers, so that the
        // five columns fit a phone.
        const head = this.headerRow(false, 'compareGear', 'compareDevelopment', 'compareNearest',
                                    'compareDevelopment', 'comparePercent');
        for (const th of [head.children[1], head.children[3]]) {
            th.replaceChildren(Object.assign(document.createElement('abbr'), {
                title: i18n.text('compareDevelopmentLong'),
                textContent: i18n.text('compareDevelopment')}));
        }
        this.root.querySelector('#compare-table thead').replaceChildren(head);
        this.root.querySelector('#compare-table tbody').replaceChildren(
            ...result.matches.map(([gear, nearest, difference]) => row(
                gearName(first, gear), i18n.decimalText(first.cells[gear][0]),
                gearName(second, nearest), i18n.decimalText(second.cells[nearest][0]),
                i18n.decimalText(difference))));
        this.showSummary(first, second, result.summary);
        for (const id of ['compare-results', 'compare-close', 'compare-csv']) {
            this.root.querySelector(`#${id}`).hidden = false;
        }
        this.table.chart.compare(second);
    }

    // A row of column headers, after an empty corner when the rows' own
    // headers have no column header of theirs.
    headerRow(corner, ...keys) {
        const tr = document.createElement('tr');
        if (corner) {
            tr.append(document.createElement('td'));
        }
        tr.append(...keys.map((key) => cell('th', i18n.text(key), 'col')));
        return tr;
    }

    showSummary(first, second, summary) {
        const gear = (table, index) =>
            `${i18n.decimalText(table.cells[index][0])}\u00a0m (${gearName(table, index)})`;
        const [rangeA, rangeB] = summary.range;
        const points = rangeB - rangeA;
        this.root.querySelector('#compare-summary thead').replaceChildren(
            this.headerRow(true, 'compareFirst', 'compareSecond', 'compareDifference'));
        this.root.querySelector('#compare-summary tbody').replaceChildren(
            row(i18n.text('compareLowest'), gear(first, summary.lowest[0]),
                gear(second, summary.lowest[1]), i18n.percentText(summary.lowest[2])),
            row(i18n.text('compareHighest'), gear(first, summary.highest[0]),
                gear(second, summary.highest[1]), i18n.percentText(summary.highest[2])),
            row(i18n.text('compareRange'), i18n.percentText(rangeA), i18n.percentText(rangeB),
                i18n.text('comparePoints', points > 0 ? `+${points}` : String(points))));
    }
}
