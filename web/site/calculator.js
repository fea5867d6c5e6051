// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The single gear: cog, chainring, wheel and cadence give the calculator's
// two results. Each box takes its text when it is committed (Enter or
// leaving it); a text that is refused leaves the last valid gear in place.
import * as i18n from './i18n.js';

// A field's key, its label, and the key of its presets' label.
const kInputs = [
    ['cog', 'cog', 'cogPresets'],
    ['chainring', 'chainring', 'chainringPresets'],
    ['diameter', 'diameter', 'diameterPresets'],
    ['circumference', 'circumference', null],
    ['cadence', 'cadence', 'cadencePresets'],
];

export class Calculator {
    // onEdit(gear) follows every accepted change made by the rider.
    constructor(root, core, onEdit) {
        this.root = root;
        this.core = core;
        this.onEdit = onEdit;
        this.fields = core.calculatorFields();
        this.gear = this.defaults();
        this.build();
    }

    // {cog, chainring, wheel: {diameter} or {circumference}, cadence}
    defaults() {
        const f = this.fields;
        return {
            cog: f.cog.value,
            chainring: f.chainring.value,
            wheel: {diameter: f.diameter.value},
            cadence: f.cadence.value,
        };
    }

    range(key) {
        return this.fields[key];
    }

    // Whether a gear read from elsewhere (the address) is one the calculator takes.
    accepts(gear) {
        const within = (key, value) =>
            Number.isInteger(value) && value >= this.fields[key].min && value <= this.fields[key].max;
        const wheelKey = 'diameter' in gear.wheel ? 'diameter' : 'circumference';
        return within('cog', gear.cog) && within('chainring', gear.chainring) &&
            within('cadence', gear.cadence) && within(wheelKey, gear.wheel[wheelKey]);
    }

    build() {
        const form = this.root.querySelector('form');
        this.boxes = {};
        this.presets = {};
        this.faults = {};
        for (const [key, label, presetsLabel] of kInputs) {
            const row = document.createElement('div');
            row.className = 'field';
            const caption = document.createElement('label');
            caption.htmlFor = `gear-${key}`;
            caption.dataset.text = label;
            const box = document.createElement('input');
            box.id = `gear-${key}`;
            box.type = 'text';
            box.inputMode = 'numeric';
            box.autocomplete = 'off';
            box.spellcheck = false;
            const fault = document.createElement('p');
            fault.id = `gear-${key}-fault`;
            fault.className = 'fault';
            fault.hidden = true;
            row.append(caption, box);
            if (presetsLabel) {
                const presetsCaption = document.createElement('label');
                presetsCaption.htmlFor = `gear-${key}-presets`;
                presetsCaption.dataset.text = presetsLabel;
                presetsCaption.className = 'presets-label';
                const select = document.createElement('select');
                select.id = `gear-${key}-presets`;
                row.append(presetsCaption, select);
                this.presets[key] = select;
                select.addEventListener('change', () => this.pickPreset(key));
            }
            row.append(fault);
            form.append(row);
            this.boxes[key] = box;
            this.faults[key] = fault;
            box.addEventListener('change', () => this.takeUp(key));
            box.addEventListener('keydown', (event) => {
                if (event.key === 'Enter') {
                    event.preventDefault();
                    this.takeUp(key);
                }
            });
        }
        form.addEventListener('submit', (event) => event.preventDefault());
    }

    // Texts that depend on the language: the presets' names and the grouped figures.
    relabel() {
        for (const [key, select] of Object.entries(this.presets)) {
            select.replaceChildren(new Option(i18n.text('noPreset'), ''));
            for (const [name, value] of this.fields[key].presets) {
                select.append(new Option(i18n.presetName(name), String(value)));
            }
        }
        for (const key of Object.keys(this.faults)) {
            this.clearFault(key);
        }
        this.show();
    }

    circumference() {
        const wheel = this.gear.wheel;
        return 'circumference' in wheel ? wheel.circumference
                                        : this.core.diameterToCircumference(wheel.diameter);
    }

    diameter() {
        const wheel = this.gear.wheel;
        return 'diameter' in wheel ? wheel.diameter
                                   : this.core.circumferenceToDiameter(wheel.circumference);
    }

    value(key) {
        switch (key) {
        case 'diameter':
            return this.diameter();
        case 'circumference':
            return this.circumference();
        default:
            return this.gear[key];
        }
    }

    set(gear) {
        this.gear = structuredClone(gear);
        for (const key of Object.keys(this.faults)) {
            this.clearFault(key);
        }
        this.show();
    }

    show() {
        for (const [key, box] of Object.entries(this.boxes)) {
            box.value = i18n.integerText(this.value(key));
        }
        for (const [key, select] of Object.entries(this.presets)) {
            const value = String(this.value(key));
            const known = this.fields[key].presets.some(([, v]) => String(v) === value);
            select.value = known ? value : '';
        }
        const result = this.core.gear(this.gear.cog, this.gear.chainring, this.circumference(),
                                      this.gear.cadence);
        this.root.querySelector('#gear-development').textContent = result.development;
        this.root.querySelector('#gear-speed').textContent = result.speed;
    }

    clearFault(key) {
        this.faults[key].hidden = true;
        this.faults[key].textContent = '';
        this.boxes[key].removeAttribute('aria-invalid');
        this.boxes[key].removeAttribute('aria-describedby');
    }

    showFault(key, message) {
        this.faults[key].textContent = message;
        this.faults[key].hidden = false;
        this.boxes[key].setAttribute('aria-invalid', 'true');
        this.boxes[key].setAttribute('aria-describedby', this.faults[key].id);
    }

    takeUp(key) {
        const box = this.boxes[key];
        const label = i18n.text(key);
        const typed = box.value.trim();
        if (typed === '') {
            this.showFault(key, i18n.text('empty', label));
            return;
        }
        const read = this.core.readInteger(typed, i18n.language() === 'fr');
        if (read.fault) {
            this.showFault(key, i18n.text('notInteger', label, typed));
            return;
        }
        const {min, max} = this.fields[key];
        if (read.value < min || read.value > max) {
            this.showFault(key, i18n.text('outOfRange', label, i18n.integerText(read.value),
                                          i18n.integerText(min), i18n.integerText(max)));
            return;
        }
        this.clearFault(key);
        if (read.value === this.value(key)) {
            this.show();
            return;
        }
        this.change(key, read.value);
    }

    pickPreset(key) {
        const select = this.presets[key];
        if (select.value !== '') {
            this.clearFault(key);
            this.change(key, Number(select.value));
        }
    }

    change(key, value) {
        if (key === 'diameter' || key === 'circumference') {
            this.gear.wheel = {[key]: value};
        } else {
            this.gear[key] = value;
        }
        this.show();
        this.onEdit(structuredClone(this.gear));
    }
}
