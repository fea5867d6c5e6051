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
        tableHeading: 'Table des développements',
        setupName: 'Nom',
        chainrings: 'Plateaux',
        cassette: 'Cassette',
        wheelGiven: 'Roue donnée par',
        tyre: 'Pneu',
        tableDiameter: 'Diamètre',
        tableCircumference: 'Circonférence',
        crank: 'Manivelles',
        band: 'Plage de fréquence',
        bandMin: 'Minimum',
        bandMax: 'Maximum',
        measure: 'Mesure',
        chainsetsLabel: 'Pédaliers courants',
        cassettesLabel: 'Cassettes courantes',
        tyresLabel: 'Pneus courants',
        usualTypes: 'Types courants',
        'given.tyre': 'Pneu',
        'given.diameter': 'Diamètre',
        'given.circumference': 'Circonférence',
        'measure.development': 'Développement (m)',
        'measure.speed': 'Vitesse (km/h)',
        'measure.ratio': 'Rapport',
        'measure.gearInches': 'Pouces',
        'measure.gainRatio': 'Rapport de gain',
        optional: 'facultatif',
        tyreFormula: 'Pneu : D = diamètre de talon + 2 × largeur (désignation ISO 5775 / ETRTO).',
        tableCaption: 'Table des développements',
        ringHeader: (teeth) => `Plateau ${teeth}`,
        cogHeader: (teeth) => `Pignon ${teeth}`,
        stepHeader: 'Écart',
        range: (percent) => `Étendue totale : ${percent} %`,
        legend: '≈ : chevauchement, à moins de 3 % d\'un braquet d\'un autre plateau. En grisé : braquets croisés.',
        cellDescription: (ring, cog, c, setup) => [
            `Plateau ${ring}, pignon ${cog}`, `Développement : ${c[0]} m`,
            `Vitesse : ${c[1]} km/h à ${setup.cadence} tr/min`,
            `Vitesse de ${c[2]} km/h à ${setup.cadenceBand[0]} tr/min à ${c[3]} km/h à ${setup.cadenceBand[1]} tr/min`,
            `Rapport : ${c[4]}`, `Pouces : ${c[5]}`, `Rapport de gain : ${c[6]}`,
            ...(c[8] ? ['Chevauche un braquet d\'un autre plateau'] : []),
            ...(c[7] ? ['Braquet croisé'] : [])].join('\n'),
        badTeeth: (label, text, separator, example) =>
            `${label} : « ${text} » n'est pas une liste de dentures ; écrivez les ${label === 'Plateaux' ? 'plateaux' : 'pignons'} séparés par « ${separator} », par exemple « ${example} ».`,
        badCrank: (text) => `Manivelles : « ${text} » n'est pas une longueur en mm, comme 172,5.`,
        chartLabel: (rings, cogs, least, most) =>
            `Graphique des développements : ${rings} plateau(x), ${cogs} pignon(s), de ${least.replace('.', ',')} m à ${most.replace('.', ',')} m.`,
        chartHeading: 'Graphique',
        files: 'Fichiers',
        open: 'Ouvrir…',
        save: 'Enregistrer',
        exportCsv: 'Exporter en CSV',
        fileRefused: (name, reason) => `Le fichier « ${name} » est refusé : ${reason}`,
        fileOpened: (name) => `Configuration « ${name} » ouverte.`,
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
        tableHeading: 'Gear table',
        setupName: 'Name',
        chainrings: 'Chainrings',
        cassette: 'Cassette',
        wheelGiven: 'Wheel given by',
        tyre: 'Tyre',
        tableDiameter: 'Diameter',
        tableCircumference: 'Circumference',
        crank: 'Cranks',
        band: 'Cadence band',
        bandMin: 'Minimum',
        bandMax: 'Maximum',
        measure: 'Measure',
        chainsetsLabel: 'Common chainsets',
        cassettesLabel: 'Common cassettes',
        tyresLabel: 'Common tyres',
        usualTypes: 'Common types',
        'given.tyre': 'Tyre',
        'given.diameter': 'Diameter',
        'given.circumference': 'Circumference',
        'measure.development': 'Development (m)',
        'measure.speed': 'Speed (km/h)',
        'measure.ratio': 'Ratio',
        'measure.gearInches': 'Gear inches',
        'measure.gainRatio': 'Gain ratio',
        optional: 'optional',
        tyreFormula: 'Tyre: D = bead seat diameter + 2 × width (ISO 5775 / ETRTO size).',
        tableCaption: 'Gear table',
        ringHeader: (teeth) => `Chainring ${teeth}`,
        cogHeader: (teeth) => `Cog ${teeth}`,
        stepHeader: 'Step',
        range: (percent) => `Total range: ${percent} %`,
        legend: '≈: overlap, within 3 % of a gear on another chainring. Greyed: cross-chained gears.',
        cellDescription: (ring, cog, c, setup) => [
            `Chainring ${ring}, cog ${cog}`, `Development: ${c[0]} m`,
            `Speed: ${c[1]} km/h at ${setup.cadence} rpm`,
            `Speed from ${c[2]} km/h at ${setup.cadenceBand[0]} rpm to ${c[3]} km/h at ${setup.cadenceBand[1]} rpm`,
            `Ratio: ${c[4]}`, `Gear inches: ${c[5]}`, `Gain ratio: ${c[6]}`,
            ...(c[8] ? ['Overlaps a gear on another chainring'] : []),
            ...(c[7] ? ['Cross-chained'] : [])].join('\n'),
        badTeeth: (label, text, separator, example) =>
            `${label}: “${text}” is not a list of tooth counts; write the ${label === 'Chainrings' ? 'chainrings' : 'cogs'} separated by “${separator}”, for instance “${example}”.`,
        badCrank: (text) => `Cranks: “${text}” is not a length in mm, like 172.5.`,
        chartLabel: (rings, cogs, least, most) =>
            `Chart of the developments: ${rings} chainring(s), ${cogs} cog(s), from ${least} m to ${most} m.`,
        chartHeading: 'Chart',
        files: 'Files',
        open: 'Open…',
        save: 'Save',
        exportCsv: 'Export as CSV',
        fileRefused: (name, reason) => `The file “${name}” is refused: ${reason}`,
        fileOpened: (name) => `Setup “${name}” opened.`,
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
    const named = presetNames[current] && presetNames[current][name];
    if (named) {
        return named;
    }
    return current === 'en' ? name.replace(/ vitesses\)$/u, ' speeds)') : name;
}

// Whole numbers grouped as the language writes them: «2 199» (a narrow
// no-break space), «2,199». Written out rather than through Intl, whose first
// use loads the locale's data while the page is starting.
export function integerText(value) {
    return String(value).replace(/\B(?=(\d{3})+$)/gu, current === 'fr' ? '\u202f' : ',');
}

export function applyTexts(root) {
    document.documentElement.lang = current;
    document.title = text('title');
    for (const element of root.querySelectorAll('[data-text]')) {
        element.textContent = text(element.dataset.text);
    }
}
