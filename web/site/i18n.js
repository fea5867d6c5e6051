// The page's texts in French, its first language, and English. Elements
// carry their text's key in data-text; messages are formatted here.
const texts = {
    fr: {
        title: 'Développements cyclistes',
        switchLanguage: 'English',
        calculatorHeading: 'Un rapport',
        cog: 'Pignon',
        chainring: 'Plateau',
        diameter: 'Diamètre (mm)',
        circumference: 'Circonférence (mm)',
        cadence: 'Fréquence de pédalage',
        cogPresets: 'Pignons courants',
        chainringPresets: 'Plateaux courants',
        diameterPresets: 'Roues courantes',
        cadencePresets: 'Fréquences courantes',
        noPreset: '—',
        development: 'Développement :',
        speed: 'Vitesse :',
        notInteger: (label, text) => `${label} : « ${text} » n'est pas un nombre entier.`,
        empty: (label) => `${label} : écrivez un nombre entier.`,
        outOfRange: (label, value, min, max) =>
            `${label} : ${value} est hors de la plage de ${min} à ${max}.`,
        badLink: 'Ce lien ne décrit pas une configuration valable ; voici la configuration par défaut.',
        noCore: 'Le calcul n\'a pas pu démarrer dans ce navigateur.',
    },
    en: {
        title: 'Bicycle gearing',
        switchLanguage: 'Français',
        calculatorHeading: 'One gear',
        cog: 'Cog',
        chainring: 'Chainring',
        diameter: 'Diameter (mm)',
        circumference: 'Circumference (mm)',
        cadence: 'Cadence',
        cogPresets: 'Common cogs',
        chainringPresets: 'Common chainrings',
        diameterPresets: 'Common wheels',
        cadencePresets: 'Common cadences',
        noPreset: '—',
        development: 'Development:',
        speed: 'Speed:',
        notInteger: (label, text) => `${label}: “${text}” is not a whole number.`,
        empty: (label) => `${label}: type a whole number.`,
        outOfRange: (label, value, min, max) =>
            `${label}: ${value} is outside the range ${min} to ${max}.`,
        badLink: 'This link does not describe a valid setup; here is the default setup.',
        noCore: 'The calculation could not start in this browser.',
    },
};

// Preset names that are words rather than figures.
const presetNames = {
    en: {'Route standard': 'Standard road'},
};

export const languages = Object.keys(texts);

let current = 'fr';

export function language() {
    return current;
}

export function setLanguage(lang) {
    current = texts[lang] ? lang : 'fr';
}

// The first of the browser's languages the page speaks, else French.
export function browserLanguage() {
    for (const tag of navigator.languages || [navigator.language || '']) {
        const base = String(tag).slice(0, 2).toLowerCase();
        if (texts[base]) {
            return base;
        }
    }
    return 'fr';
}

export function text(key, ...args) {
    const entry = texts[current][key];
    return typeof entry === 'function' ? entry(...args) : entry;
}

export function presetName(name) {
    return (presetNames[current] && presetNames[current][name]) || name;
}

// Whole numbers grouped as the language writes them: «2 199», «2,199».
export function integerText(value) {
    return new Intl.NumberFormat(current === 'fr' ? 'fr-FR' : 'en-GB').format(value);
}

export function applyTexts(root) {
    document.documentElement.lang = current;
    document.title = text('title');
    for (const element of root.querySelectorAll('[data-text]')) {
        element.textContent = text(element.dataset.text);
    }
}
