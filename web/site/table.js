// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table program's job: a setup's form, its gear table as a real
// <table>, its steps, range and overlaps, and the chart. A refused field is
// said beside it and the last valid setup stays in place.
import * as i18n from './i18n.js';
import {fileFaultText, knowHubPresets} from './faults.js';
import {parseTeeth, teethText} from './teeth.js';
import {Chart} from './chart.js';
import {setText} from './set_text.js';
import {ResultTabs} from './result_tabs.js';
import {HubField, hubFaultBox} from './hub.js';
import {FrameFields, frameFaultBox} from './frame.js';
import {boxFinder} from './boxes.js';

// Measures: the cell's figure among the core's texts.
const kMeasures = {development: 0, speed: 1, ratio: 4, gearInches: 5, gainRatio: 6,
                   cadenceAtTarget: 9, chainAngle: 10};
// Measures only a setup with a target speed or a chainline has.
const kOptionalMeasures = {cadenceAtTarget: 'targetSpeed', chainAngle: 'chainline'};
const kFieldBoxes = {
    chainrings: 'chainrings', cassette: 'cassette', tyre: 'tyre', diameter: 'diameter',
    circumference: 'circumference', crankLength: 'crank', cadence: 'cadence', cadenceBand: 'band-min',
};

// A cell of the table, written only when its text changes: its last text
// is kept beside it, so that nothing is read back from the page.
function write(shown, text) {
    if (shown.text !== text) {
        setText(shown.td ?? shown.th, text);
        shown.text = text;
    }
}

// A cell's marks as its classes: cross-chained, overlapping, below the hub's minimum.
function markClasses(cell) {
    let classes = cell[7] ? 'cross' : '';
    if (cell[8]) {
        classes += classes ? ' overlap' : 'overlap';
    }
    if (cell[11]) {
        classes += classes ? ' below-hub' : 'below-hub';
    }
    return classes;
}

export class GearTableView {
    // onEdit(setup, measure) follows every accepted change.
    constructor(root, core, onEdit) {
        this.root = root;
        this.core = core;
        this.onEdit = onEdit;
        this.presets = core.tablePresets();
        knowHubPresets(this.presets.hubs.map(([id]) => id));
        this.measure = 'development';
        this.box = boxFinder(root, 'table-');
        this.saidFaults = []; // [fault, box] of each fault said
        this.caption = root.querySelector('#gear-table caption');
        this.chart = new Chart(root.querySelector('#gear-chart'));
        this.views = new ResultTabs(root.querySelector('.result-tabs'));
        this.setup = null; // until set() is given one
        this.listedWhole = false; // the presets' whole lists, written once the page is shown
        this.table = null;
        this.pointed = null; // the cell under the pointer
        this.shownListeners = []; // told of every table shown
        this.hub = new HubField(this.box, this.presets.hubs, () => this.edit());
        this.frame = new FrameFields(this.box, () => this.edit());
        this.wire();
    }

    wire() {
        for (const name of ['name', 'chainrings', 'cassette', 'tyre', 'diameter', 'circumference',
                            'crank', 'cadence', 'band-min', 'band-max']) {
            this.box(name).addEventListener('change', () => this.edit());
        }
        this.box('wheel-given').addEventListener('change', () => this.switchWheel());
        this.box('measure').addEventListener('change', () => {
            this.measure = this.box('measure').value;
            this.render();
            this.onEdit(this.setup, this.measure);
        });
        const pick = (select, box) => this.box(select).addEventListener('change', () => {
            if (this.box(select).value !== '') {
                this.box(box).value = this.box(select).value;
                if (box === 'tyre') {
                    this.box('wheel-given').value = 'tyre';
                }
                this.edit();
            }
        });
        pick('chainsets', 'chainrings');
        pick('cassettes', 'cassette');
        pick('tyres', 'tyre');
        this.root.querySelector('form').addEventListener('submit', (e) => e.preventDefault());
        const body = this.root.querySelector('#gear-table tbody');
        body.addEventListener('pointerover', (event) => {
            this.pointed = event.target.closest('td');
            if (this.pointed) {
                this.describe(this.pointed);
            }
        });
        body.addEventListener('pointerleave', () => {
            this.pointed = null;
        });
    }

    // The texts of the language: presets, measures, and everything shown.
    relabel() {
        this.presetRows = {
            chainsets: this.presets.chainsets.map((rings) => [teethText(rings, '/'), teethText(rings, '/')]),
            cassettes: this.presets.cassettes.map((cogs) => [i18n.cassetteName(cogs), teethText(cogs, '-')]),
            tyres: this.presets.tyres.map(([iso, usual]) => [`${iso} (${usual})`, iso]),
        };
        this.presetValues = {};
        this.listed = {};
        for (const [select, rows] of Object.entries(this.presetRows)) {
            this.presetValues[select] = new Set(rows.map(([, value]) => value));
            this.list(select, this.box(select).value);
        }
        const given = this.box('wheel-given');
        given.replaceChildren(...['tyre', 'diameter', 'circumference'].map(
            (key) => new Option(i18n.text(`given.${key}`), key)));
        this.hub.relabel();
        this.views.relabel();
        this.measuresOffered = '';
        if (this.table) {
            this.show();
        }
    }

    // A list of presets, its first choice saying none. Until the page is on
    // screen it holds only the preset shown, all a select shows of its list:
    // the whole lists wait for listPresets().
    list(select, shown) {
        const rows = this.listedWhole ? this.presetRows[select]
                                      : this.presetRows[select].filter(([, v]) => v === shown);
        this.box(select).replaceChildren(new Option(i18n.text('usualTypes'), ''),
                                         ...rows.map(([name, v]) => new Option(name, v)));
        this.box(select).value = this.presetValues[select].has(shown) ? shown : '';
        this.listed[select] = shown;
    }

    listPresets() {
        if (!this.listedWhole) {
            this.listedWhole = true;
            for (const select of Object.keys(this.presetRows)) {
                this.list(select, this.box(select).value);
            }
        }
    }

    // The measures the setup has, offered again only when they change.
    offerMeasures() {
        const offered = Object.keys(kMeasures).filter(
            (key) => !kOptionalMeasures[key] || this.setup[kOptionalMeasures[key]] !== undefined);
        if (!offered.includes(this.measure)) {
            this.measure = 'development';
        }
        const key = `${i18n.language()} ${offered.join(' ')}`;
        if (key !== this.measuresOffered) {
            this.measuresOffered = key;
            this.box('measure').replaceChildren(...offered.map(
                (k) => new Option(i18n.text(`measure.${k}`), k)));
        }
    }

    wheelGiven() {
        return Object.keys(this.setup.wheel)[0];
    }

    // Only the way the wheel is given can be typed; the other sizes follow from it.
    offerWheel(given) {
        for (const key of ['tyre', 'diameter', 'circumference']) {
            if (this.box(key).readOnly !== (key !== given)) {
                this.box(key).readOnly = key !== given;
            }
        }
        if (this.box('tyres').disabled !== (given !== 'tyre')) {
            this.box('tyres').disabled = given !== 'tyre';
        }
    }

    // The box of the way chosen opens at once, whatever the edit then finds.
    // A tyre box left empty by a link or a file that gave the wheel's size
    // gets the preset nearest that size, so that the table follows at once
    // and the rider types over it.
    switchWheel() {
        const given = this.box('wheel-given').value;
        this.offerWheel(given);
        if (given === 'tyre' && this.box('tyre').value.trim() === '') {
            this.box('tyre').value = this.nearestTyre(this.table.wheel[0]);
        }
        this.edit();
    }

    // The preset whose diameter, bead seat + 2 × width of its «25-622»
    // marking, lies nearest the diameter; the first listed of two as near.
    nearestTyre(diameter) {
        let nearest = null;
        let distance = Infinity;
        for (const [marking] of this.presets.tyres) {
            const [width, beadSeat] = marking.split('-').map(Number);
            const off = Math.abs(beadSeat + 2 * width - diameter);
            if (off < distance) {
                [nearest, distance] = [marking, off];
            }
        }
        return nearest;
    }

    // A setup from elsewhere (the address, a file): null when the core takes it.
    set(setup, measure) {
        const computed = this.core.table(setup);
        if (computed.fault) {
            return computed.fault;
        }
        this.setup = computed.setup;
        this.table = computed.table;
        this.measure = measure in kMeasures ? measure : 'development';
        this.clearFaults();
        this.show();
        return null;
    }

    show() {
        const s = this.setup;
        const value = (box, text) => {
            const node = this.box(box);
            if (node.value !== text) {
                node.value = text;
            }
        };
        value('name', s.name ?? '');
        value('chainrings', teethText(s.chainrings, '/'));
        value('cassette', teethText(s.cassette, '-'));
        const given = this.wheelGiven();
        value('wheel-given', given);
        if (given === 'tyre') {
            value('tyre', s.wheel.tyre);
        }
        const [diameter, circumference] = this.table.wheel;
        value('diameter', String(diameter));
        value('circumference', String(circumference));
        this.offerWheel(given);
        value('crank', i18n.decimalText(s.crankLength.toFixed(1)));
        value('cadence', String(s.cadence));
        value('band-min', String(s.cadenceBand[0]));
        value('band-max', String(s.cadenceBand[1]));
        const selectOf = (select, wanted) => {
            const preset = this.presetValues[select].has(wanted) ? wanted : '';
            if (!this.listedWhole && this.listed[select] !== preset) {
                this.list(select, preset);
            }
            value(select, preset);
        };
        selectOf('chainsets', this.box('chainrings').value);
        selectOf('cassettes', this.box('cassette').value);
        selectOf('tyres', given === 'tyre' ? s.wheel.tyre : '');
        this.hub.show(s);
        this.frame.show(s);
        this.offerMeasures();
        value('measure', this.measure);
        this.render();
    }

    clearFaults() {
        // Only those said, kept as they are said, so that an edit with none
        // searches nothing: rewriting a hidden one still costs a style pass.
        for (const [fault, box] of this.saidFaults.splice(0)) {
            fault.hidden = true;
            fault.textContent = '';
            box.removeAttribute('aria-invalid');
            box.removeAttribute('aria-describedby');
        }
    }

    showFault(box, message) {
        const fault = this.box(`${box}-fault`);
        fault.textContent = message;
        fault.hidden = false;
        this.box(box).setAttribute('aria-invalid', 'true');
        this.box(box).setAttribute('aria-describedby', fault.id);
        this.saidFaults.push([fault, this.box(box)]);
    }

    // The form read as a setup file's object, or the box and message of its first mistake.
    read() {
        const fr = i18n.language() === 'fr';
        const setup = {format: 'developpements-table', version: 1};
        const name = this.box('name').value.trim();
        if (name !== '') {
            setup.name = name;
        }
        const teeth = (box, key, separator, example) => {
            const typed = this.box(box).value;
            const parsed = parseTeeth(typed);
            if (!parsed) {
                throw {box, message: i18n.text('badTeeth', i18n.text(key), typed.trim(), separator,
                                                   example)};
            }
            return parsed;
        };
        setup.chainrings = teeth('chainrings', 'chainrings', '/', '50/34');
        setup.cassette = teeth('cassette', 'cassette', '-', '11-12-13-14-15');
        const whole = (box, key) => {
            const typed = this.box(box).value.trim();
            if (!/^[0-9]{1,9}$/.test(typed)) {
                throw {box, message: i18n.text('notInteger', i18n.text(key), typed)};
            }
            return Number(typed);
        };
        const given = this.box('wheel-given').value;
        if (given === 'tyre') {
            setup.wheel = {tyre: this.box('tyre').value.trim()};
        } else {
            setup.wheel = {[given]: whole(given, given === 'diameter' ? 'tableDiameter' : 'tableCircumference')};
        }
        const crank = this.box('crank').value.trim().replace(fr ? ',' : '.', '.');
        if (!/^[0-9]{1,4}(\.[0-9])?$/.test(crank)) {
            throw {box: 'crank', message: i18n.text('badCrank', this.box('crank').value.trim())};
        }
        setup.crankLength = Number(crank);
        setup.cadence = whole('cadence', 'cadence');
        setup.cadenceBand = [whole('band-min', 'bandMin'), whole('band-max', 'bandMax')];
        const hub = this.hub.read();
        if (hub) {
            setup.hub = hub;
        }
        this.frame.read(setup);
        if (hub || setup.targetSpeed !== undefined || setup.chainline) {
            setup.version = 2;
        }
        return setup;
    }

    edit() {
        this.clearFaults();
        let candidate;
        try {
            candidate = this.read();
        } catch (mistake) {
            this.showFault(mistake.box, mistake.message);
            return;
        }
        const computed = this.core.table(candidate);
        if (computed.fault) {
            const fault = computed.fault;
            const field = fault.kind === 'unsound' ? fault.setup.field : fault.field;
            const box = field === 'hub' ? hubFaultBox(fault.setup ?? {})
                                        : frameFaultBox(field) ?? kFieldBoxes[field];
            this.showFault(box ?? 'chainrings', fileFaultText(fault));
            return;
        }
        this.setup = computed.setup;
        this.table = computed.table;
        this.show();
        this.onEdit(this.setup, this.measure);
    }

    // The table's rows, made again only when its number of rings or cogs
    // changes; an edit then rewrites just the texts that differ.
    layOut(t) {
        const shape = `${t.chainrings.length}x${t.cogs.length}x${t.hubGears.length}`;
        if (shape !== this.shape) {
            this.shape = shape;
            const header = (scope) => {
                const th = document.createElement('th');
                th.scope = scope;
                return {th, text: ''};
            };
            this.ringHeaders = t.chainrings.map(() => header('col'));
            this.stepHeader = header('col');
            this.cogHeaders = [];
            this.cells = [];
            this.stepCells = [];
            const head = document.createElement('tr');
            head.append(document.createElement('td'), ...this.ringHeaders.map((h) => h.th),
                        this.stepHeader.th);
            const rows = t.cogs.map(() => {
                const tr = document.createElement('tr');
                const cog = header('row');
                this.cogHeaders.push(cog);
                tr.append(cog.th);
                for (let col = 0; col < t.chainrings.length; col++) {
                    const td = document.createElement('td');
                    this.cells.push({td, text: '', className: ''});
                    tr.append(td);
                }
                const step = document.createElement('td');
                step.className = 'step';
                this.stepCells.push({td: step, text: ''});
                tr.append(step);
                return tr;
            });
            this.root.querySelector('#gear-table thead').replaceChildren(head);
            this.root.querySelector('#gear-table tbody').replaceChildren(...rows);
        }
        t.chainrings.forEach((ring, col) => write(this.ringHeaders[col], i18n.text('ringHeader', ring)));
        write(this.stepHeader, i18n.text('stepHeader'));
        t.cogs.forEach((cog, row) => write(this.cogHeaders[row], t.hubGears.length
            ? i18n.text('hubCogHeader', cog, t.hubGears[row]) : i18n.text('cogHeader', cog)));
    }

    render() {
        const t = this.table;
        const column = kMeasures[this.measure];
        setText(this.caption,
                `${i18n.text('tableCaption')} — ${i18n.text(`measure.${this.measure}`)}`);
        this.layOut(t);
        t.cells.forEach((cell, index) => {
            const shown = this.cells[index];
            const figure = i18n.decimalText(cell[column]);
            const marks = `${cell[8] ? ' ≈' : ''}${cell[11] ? ' !' : ''}`;
            write(shown, `${figure}${marks}`);
            const className = markClasses(cell);
            if (shown.className !== className) {
                shown.td.className = className;
                shown.className = className;
            }
        });
        t.steps.forEach((step, row) => write(this.stepCells[row], step ? i18n.percentText(step) : ''));
        if (this.pointed) {
            this.describe(this.pointed);
        }
        setText(this.box('range'), i18n.text('range', t.range));
        this.warnBelowHub(t);
        this.chart.draw(t);
        this.views.show(this.setup, t);
        for (const listener of this.shownListeners) {
            listener(this.setup, t);
        }
    }

    // Said above the table while any gear lies below the hub's smallest input ratio.
    warnBelowHub(t) {
        const below = t.cells.filter((cell) => cell[11]).length;
        const warning = this.box('hub-warning');
        const minimum = below ? this.hubMinimum() : '';
        setText(warning, below ? i18n.text('hubWarning', below, minimum) : '');
        if (warning.hidden !== !below) {
            warning.hidden = !below;
        }
    }

    hubMinimum() {
        const hub = this.setup.hub;
        if ('preset' in hub) {
            return this.presets.hubs.find(([id]) => id === hub.preset)[3];
        }
        return hub.minimumInputRatio;
    }

    // A cell's every figure in its tooltip, written when the pointer comes to
    // it rather than for every cell at every edit.
    describe(td) {
        const index = this.cells.findIndex((shown) => shown.td === td);
        if (index < 0) {
            return;
        }
        const t = this.table;
        const rings = t.chainrings.length;
        const row = Math.floor(index / rings);
        td.title = i18n.text('cellDescription', t.chainrings[index % rings], t.cogs[row],
                             t.hubGears[row] ?? 0,
                             t.cells[index].map((v) => (typeof v === 'string' ? i18n.decimalText(v) : v)),
                             this.setup);
    }

    // Why a file's bytes were refused, or null once its setup is shown.
    open(bytes) {
        const read = this.core.readFile(bytes);
        if (read.fault) {
            return fileFaultText(read.fault);
        }
        this.setup = read.setup;
        this.table = read.table;
        this.clearFaults();
        this.show();
        this.onEdit(this.setup, this.measure);
        return null;
    }

    savedFile() {
        return this.core.setupFile(this.setup).file;
    }

    csvText() {
        return this.core.csv(this.setup).csv;
    }
}
