// The table program's job: a setup's form, its gear table as a real
// <table>, its steps, range and overlaps, and the chart. A refused field is
// said beside it and the last valid setup stays in place.
import * as i18n from './i18n.js';
import {fileFaultText, setupFaultText} from './faults.js';
import {parseTeeth, teethText} from './teeth.js';
import {drawChart} from './chart.js';

// Measures: the cell's figure among the core's texts.
const kMeasures = {development: 0, speed: 1, ratio: 4, gearInches: 5, gainRatio: 6};
const kFieldBoxes = {
    chainrings: 'chainrings', cassette: 'cassette', tyre: 'tyre', diameter: 'diameter',
    circumference: 'circumference', crankLength: 'crank', cadence: 'cadence', cadenceBand: 'band-min',
};

function decimal(text) {
    return i18n.language() === 'fr' ? text.replace('.', ',') : text;
}

export class GearTableView {
    // onEdit(setup, measure) follows every accepted change.
    constructor(root, core, onEdit) {
        this.root = root;
        this.core = core;
        this.onEdit = onEdit;
        this.presets = core.tablePresets();
        this.measure = 'development';
        this.box = (name) => root.querySelector(`#table-${name}`);
        this.wire();
        this.set(core.defaultSetup(), 'development');
    }

    wire() {
        for (const name of ['name', 'chainrings', 'cassette', 'tyre', 'diameter', 'circumference',
                            'crank', 'cadence', 'band-min', 'band-max']) {
            this.box(name).addEventListener('change', () => this.edit());
        }
        this.box('wheel-given').addEventListener('change', () => this.edit());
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
    }

    // The texts of the language: presets, measures, and everything shown.
    relabel() {
        const fill = (select, rows) => {
            select.replaceChildren(new Option(i18n.text('usualTypes'), ''));
            for (const [name, value] of rows) {
                select.append(new Option(name, value));
            }
        };
        fill(this.box('chainsets'), this.presets.chainsets.map(([n, v]) => [i18n.presetName(n), v]));
        fill(this.box('cassettes'), this.presets.cassettes.map(([n, v]) => [i18n.presetName(n), v]));
        fill(this.box('tyres'), this.presets.tyres.map(([iso, usual]) => [`${iso} (${usual})`, iso]));
        const given = this.box('wheel-given');
        given.replaceChildren(...['tyre', 'diameter', 'circumference'].map(
            (key) => new Option(i18n.text(`given.${key}`), key)));
        const measure = this.box('measure');
        measure.replaceChildren(...Object.keys(kMeasures).map(
            (key) => new Option(i18n.text(`measure.${key}`), key)));
        this.show();
    }

    wheelGiven() {
        return Object.keys(this.setup.wheel)[0];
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
        this.box('name').value = s.name ?? '';
        this.box('chainrings').value = teethText(s.chainrings, '/');
        this.box('cassette').value = teethText(s.cassette, '-');
        const given = this.wheelGiven();
        this.box('wheel-given').value = given;
        if (given === 'tyre') {
            this.box('tyre').value = s.wheel.tyre;
        }
        const [diameter, circumference] = this.table.wheel;
        this.box('diameter').value = String(diameter);
        this.box('circumference').value = String(circumference);
        for (const key of ['tyre', 'diameter', 'circumference']) {
            this.box(key).readOnly = key !== given;
        }
        this.box('tyres').disabled = given !== 'tyre';
        this.box('crank').value = decimal(s.crankLength.toFixed(1));
        this.box('cadence').value = String(s.cadence);
        this.box('band-min').value = String(s.cadenceBand[0]);
        this.box('band-max').value = String(s.cadenceBand[1]);
        const selectOf = (select, value) => {
            const known = [...this.box(select).options].some((o) => o.value === value);
            this.box(select).value = known ? value : '';
        };
        selectOf('chainsets', this.box('chainrings').value);
        selectOf('cassettes', this.box('cassette').value);
        selectOf('tyres', given === 'tyre' ? s.wheel.tyre : '');
        this.box('measure').value = this.measure;
        this.render();
    }

    clearFaults() {
        for (const element of this.root.querySelectorAll('.fault')) {
            element.hidden = true;
            element.textContent = '';
        }
        for (const element of this.root.querySelectorAll('[aria-invalid]')) {
            element.removeAttribute('aria-invalid');
            element.removeAttribute('aria-describedby');
        }
    }

    showFault(box, message) {
        const fault = this.root.querySelector(`#table-${box}-fault`);
        fault.textContent = message;
        fault.hidden = false;
        this.box(box).setAttribute('aria-invalid', 'true');
        this.box(box).setAttribute('aria-describedby', fault.id);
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
            this.showFault(kFieldBoxes[field] ?? 'chainrings', fileFaultText(fault));
            return;
        }
        this.setup = computed.setup;
        this.table = computed.table;
        this.show();
        this.onEdit(this.setup, this.measure);
    }

    render() {
        const t = this.table;
        const column = kMeasures[this.measure];
        const caption = this.root.querySelector('#gear-table caption');
        caption.textContent = `${i18n.text('tableCaption')} — ${i18n.text(`measure.${this.measure}`)}`;
        const head = document.createElement('tr');
        head.append(document.createElement('td'));
        for (const ring of t.chainrings) {
            const th = document.createElement('th');
            th.scope = 'col';
            th.textContent = i18n.text('ringHeader', ring);
            head.append(th);
        }
        const stepHead = document.createElement('th');
        stepHead.scope = 'col';
        stepHead.textContent = i18n.text('stepHeader');
        head.append(stepHead);
        const rows = t.cogs.map((cog, row) => {
            const tr = document.createElement('tr');
            const th = document.createElement('th');
            th.scope = 'row';
            th.textContent = i18n.text('cogHeader', cog);
            tr.append(th);
            t.chainrings.forEach((ring, col) => {
                const cell = t.cells[row * t.chainrings.length + col];
                const td = document.createElement('td');
                const figure = decimal(cell[column]);
                td.textContent = cell[8] ? `${figure} ≈` : figure;
                td.title = i18n.text('cellDescription', ring, cog, cell.map((v) => (typeof v === 'string' ? decimal(v) : v)), this.setup);
                if (cell[7]) {
                    td.className = 'cross';
                }
                if (cell[8]) {
                    td.classList.add('overlap');
                }
                tr.append(td);
            });
            const step = document.createElement('td');
            step.className = 'step';
            step.textContent = t.steps[row] ? `${decimal(t.steps[row])} %` : '';
            tr.append(step);
            return tr;
        });
        this.root.querySelector('#gear-table thead').replaceChildren(head);
        this.root.querySelector('#gear-table tbody').replaceChildren(...rows);
        this.root.querySelector('#table-range').textContent = i18n.text('range', t.range);
        drawChart(this.root.querySelector('#gear-chart'), t);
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
