// The page: starts the core, lays out the calculator, follows the address.
import * as core from './core.js';
import * as i18n from './i18n.js';
import {addressOf, readAddress} from './address.js';
import {Calculator} from './calculator.js';

const notice = document.getElementById('notice');
let calculator = null;
let gear = null; // the gear in the address; null until the rider changes one

function showNotice(message) {
    notice.textContent = message;
    notice.hidden = !message;
}

function relabel() {
    i18n.applyTexts(document);
    const other = i18n.languages.find((lang) => lang !== i18n.language());
    const button = document.getElementById('language');
    button.lang = other;
    calculator.relabel();
}

function state() {
    return {lang: i18n.language(), gear};
}

function remember() {
    history.pushState(null, '', addressOf(state()));
}

// What the address says, shown; a link that names a gear the calculator
// refuses gives the default gear and says so.
function follow() {
    const read = readAddress(location.search);
    i18n.setLanguage(i18n.languages.includes(read.lang) ? read.lang : i18n.browserLanguage());
    relabel();
    let bad = read.bad;
    gear = null;
    if (read.gear && calculator.accepts(read.gear)) {
        gear = read.gear;
    } else if (read.gear) {
        bad = true;
    }
    calculator.set(gear ?? calculator.defaults());
    showNotice(bad ? i18n.text('badLink') : '');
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
    calculator = new Calculator(document.getElementById('calculator'), core, (edited) => {
        gear = edited;
        showNotice('');
        remember();
    });
    document.getElementById('language').addEventListener('click', () => {
        i18n.setLanguage(i18n.languages.find((lang) => lang !== i18n.language()));
        relabel();
        remember();
    });
    window.addEventListener('popstate', follow);
    follow();
    document.body.dataset.ready = 'true';
    // Offline use; a browser without service workers simply goes without.
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('sw.js').catch(() => {});
    }
}

start();
