// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page: starts the core, lays out the calculator, follows the address.
import * as core from './core.js';
import * as i18n from './i18n.js';
import {addressOf, addressShortens, readAddress} from './address.js';
import {AddressHistory} from './address_history.js';
import {Calculator} from './calculator.js';
import {GearTableView} from './table.js';
import {Comparison} from './compare.js';
import {printable} from './printable.js';

const notice = document.getElementById('notice');
let calculator = null;
let table = null;
let comparison = null;
let gear = null; // the gear in the address; null until the rider changes one
let setup = null; // likewise the table's setup
let measure = 'development';

function showNotice(message) {
    if (notice.textContent !== message) { // most edits clear a notice already clear
        notice.textContent = message;
        notice.hidden = !message;
    }
}

function relabel() {
    i18n.applyTexts(document);
    const other = i18n.languages.find((lang) => lang !== i18n.language());
    const button = document.getElementById('language');
    button.lang = other;
    calculator?.relabel();
    table.relabel();
}

function state() {
    return {lang: i18n.language(), gear, setup, measure, second: comparison.second};
}

const addresses = new AddressHistory(addressOf);

function remember() {
    const step = state();
    if (addressShortens(step)) {
        showNotice(i18n.text('linkShortened'));
    }
    addresses.remember(step);
}

// The address's gear in the calculator: whether the calculator refused it,
// giving the default gear in its place.
function followGear(read) {
    gear = read.gear && calculator.accepts(read.gear) ? read.gear : null;
    calculator.set(gear ?? calculator.defaults());
    return Boolean(read.gear) && !gear;
}

// What the address says, shown; a link that names a setup or a gear that is
// refused gives the default and says so. Until the calculator is built, its
// gear waits for it.
function follow() {
    addresses.forget();
    const read = readAddress(location.search);
    i18n.setLanguage(i18n.languages.includes(read.lang) ? read.lang : i18n.browserLanguage());
    relabel();
    let bad = read.bad;
    if (calculator && followGear(read)) {
        bad = true;
    }
    measure = read.measure ?? 'development';
    setup = read.setup;
    if (setup && table.set(setup, measure)) {
        bad = true;
        setup = null;
    }
    if (!setup) {
        table.set(table.core.defaultSetup(), measure);
    }
    if (comparison.set(read.second)) {
        bad = true;
    }
    showNotice(bad ? i18n.text('badLink') : '');
}

// The calculator, below the table, made once the table is on screen.
function buildCalculator() {
    const root = document.getElementById('calculator');
    calculator = new Calculator(root, core, (edited) => {
        gear = edited;
        showNotice('');
        remember();
    });
    i18n.applyTexts(root);
    calculator.relabel();
    if (followGear(readAddress(location.search))) {
        showNotice(i18n.text('badLink'));
    }
}

function download(name, type, text) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], {type}));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

function fileBase() {
    const name = (table.setup.name ?? '').replace(/[^\p{L}\p{N} _-]+/gu, '').trim();
    return name || 'configuration';
}

// Open reads a file through the core's own reader; Save and Export write what
// the table program writes.
function wireFiles() {
    const chooser = document.getElementById('table-file');
    const status = document.getElementById('table-file-status');
    document.getElementById('table-open').addEventListener('click', () => chooser.click());
    chooser.addEventListener('change', async () => {
        const file = chooser.files[0];
        chooser.value = '';
        if (!file) {
            return;
        }
        const bytes = new Uint8Array(await file.arrayBuffer());
        const refused = table.open(bytes);
        const name = printable(file.name);
        status.textContent = refused ? i18n.text('fileRefused', name, refused)
                                     : i18n.text('fileOpened', name);
        status.classList.toggle('refused', Boolean(refused));
    });
    document.getElementById('table-save').addEventListener('click', () => {
        download(`${fileBase()}.developpements.json`, 'application/json', table.savedFile());
    });
    document.getElementById('table-csv').addEventListener('click', () => {
        download(`${fileBase() === 'configuration' ? 'table' : fileBase()}.csv`, 'text/csv',
                 table.csvText());
    });
}

async function start() {
    try {
        await core.startCore();
    } catch {
        i18n.setLanguage(i18n.browserLanguage());
        i18n.applyTexts(document);
        showNotice(i18n.text('noCore'));
        return;
    }
    table = new GearTableView(document.getElementById('table'), core, (edited, shown) => {
        setup = edited;
        measure = shown;
        showNotice('');
        remember();
    });
    wireFiles();
    comparison = new Comparison(document.getElementById('comparison'), core, table, download,
                                () => remember());
    document.getElementById('language').addEventListener('click', () => {
        i18n.setLanguage(i18n.languages.find((lang) => lang !== i18n.language()));
        relabel();
        remember();
    });
    window.addEventListener('popstate', follow);
    follow();
    // The first full table is on screen at the next frame (for the benchmarks).
    // What lies below it or out of sight, the calculator and the presets'
    // whole lists, is made after that frame; the page is ready once the
    // chart, drawn at the same time, is too: this timer comes after the
    // chart's, asked for at the same frame but earlier.
    requestAnimationFrame(() => {
        performance.mark('table-shown');
        setTimeout(() => {
            buildCalculator();
            table.listPresets();
            document.body.dataset.ready = 'true';
        });
    });
    // Offline use; a browser without service workers simply goes without.
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('sw.js').catch(() => {});
    }
}

start();
