// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts in French, its first language, and English. Elements
// carry their text's key in data-text; messages are formatted here.
import {setText} from './set_text.js';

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
        rpm: 'tr/min',
        cogPresets: 'Pignons courants',
        chainringPresets: 'Plateaux courants',
        diameterPresets: 'Roues courantes',
        cadencePresets: 'Fréquences courantes',
        noPreset: '—',
        development: 'Développement :',
        speed: 'Vitesse :',
        notInteger: (label, text) => `${label} : ${quoted(text)} n'est pas un nombre entier.`,
        empty: (label) => `${label} : écrivez un nombre entier.`,
        outOfRange: (label, value, min, max) =>
            `${label} : ${value} est hors de la plage de ${min} à ${max}.`,
        badLink: 'Ce lien ne décrit pas une configuration valable ; voici la configuration par défaut.',
        linkShortened: () => `Le lien de cette page ne garde que le début du nom, trop long pour une adresse ; ${quoted('Enregistrer')} garde la configuration entière.`,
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
        range: (percent) => `Étendue totale : ${percentText(percent)}`,
        legend: () => `≈ : chevauchement, à moins de ${percentText(3)} d'un braquet d'un autre plateau. En grisé et hachuré : braquets croisés.`,
        cellDescription: (ring, cog, hubGear, c, setup) => [
            `Plateau ${ring}, pignon ${cog}${hubGear ? `, vitesse ${hubGear} du moyeu` : ''}`,
            `Développement : ${c[0]} m`,
            `Vitesse : ${c[1]} km/h à ${setup.cadence} tr/min`,
            `Vitesse de ${c[2]} km/h à ${setup.cadenceBand[0]} tr/min à ${c[3]} km/h à ${setup.cadenceBand[1]} tr/min`,
            `Rapport : ${c[4]}`, `Pouces : ${c[5]}`, `Rapport de gain : ${c[6]}`,
            ...(c[8] ? ['Chevauche un braquet d\'un autre plateau'] : []),
            ...(c[9] ? [`Fréquence à ${decimalText(setup.targetSpeed.toFixed(1))} km/h : ${c[9]} tr/min`] : []),
            ...(c[10] ? [`Angle de chaîne : ${c[10]}°`] : []),
            ...(c[7] ? ['Braquet croisé'] : []),
            ...(c[11] ? ['Sous le rapport d\'entrée minimal du moyeu'] : [])].join('\n'),
        badTeeth: (label, text, separator, example) =>
            `${label} : ${quoted(text)} n'est pas une liste de dentures ; écrivez les ${label === 'Plateaux' ? 'plateaux' : 'pignons'} séparés par ${quoted(separator)}, par exemple ${quoted(example)}.`,
        badCrank: (text) => `Manivelles : ${quoted(text)} n'est pas une longueur en mm, comme ${decimalText('172.5')}.`,
        chartLabel: (rings, cogs, least, most) =>
            `Graphique des développements : ${rings} plateau(x), ${cogs} pignon(s), de ${decimalText(least)} m à ${decimalText(most)} m.`,
        files: 'Fichiers',
        open: 'Ouvrir…',
        save: 'Enregistrer',
        exportCsv: 'Exporter en CSV',
        fileRefused: (name, reason) => `Le fichier ${quoted(name)} est refusé : ${reason}`,
        fileOpened: (name) => `Configuration ${quoted(name)} ouverte.`,
        hub: 'Moyeu',
        hubNone: 'Aucun',
        hubTyped: 'Rapports saisis',
        cassettePreset: (smallest, largest, speeds) => `${smallest}-${largest} (${speeds} vitesses)`,
        hubPreset: (name, gears, cassette) => `${name} (${gears} vitesses${cassette ? ' × cassette' : ''})`,
        hubRatios: 'Rapports du moyeu',
        hubMinimum: 'Rapport d\'entrée minimal',
        hubNote: () => `Rapports séparés par des espaces, du plus petit au plus grand : ${quoted('0.279 0.316 …')} ou ${quoted('3/4 1 4/3')}. Avec un moyeu, la cassette donne le pignon.`,
        targetSpeed: 'Vitesse visée',
        chainline: 'Ligne de chaîne',
        'chain.front': 'Avant',
        'chain.rear': 'Arrière',
        'chain.chainstay': 'Bases',
        'chain.ringSpacing': 'Écart entre plateaux',
        'chain.cogPitch': 'Écart entre pignons',
        'chain.maxAngle': 'Angle maximal',
        chainlineNote: 'Les six valeurs ou aucune ; avec elles, un braquet est croisé quand l\'angle de la chaîne dépasse l\'angle maximal.',
        chainlineIncomplete: 'Ligne de chaîne : donnez les six valeurs, ou aucune.',
        badTenths: (label, text) => `${label} : ${quoted(text)} n'est pas un nombre à une décimale au plus, comme ${decimalText('43.5')}.`,
        hubCogHeader: (teeth, gear) => `Pignon ${teeth}, vitesse ${gear} du moyeu`,
        'measure.cadenceAtTarget': 'Fréquence à la vitesse visée (tr/min)',
        'measure.chainAngle': 'Angle de chaîne (°)',
        compareHeading: 'Comparaison',
        compareNote: 'Ouvrez un second fichier de réglages : pour chaque braquet de la table, le plus proche du second et l\'écart en %.',
        compareOpen: 'Comparer avec…',
        compareCsv: 'Exporter la comparaison en CSV',
        compareClose: 'Fermer la comparaison',
        compareOpened: (name) => `Comparaison avec ${quoted(name)}.`,
        compareFirstRefused: (name, reason) => `La table ne peut pas être comparée à ${quoted(name)} : ${reason}`,
        compareSummary: 'Résumé',
        compareUnnamed: 'la configuration comparée',
        compareCaption: (name) => `Chaque braquet et le plus proche de ${quoted(name)}`,
        compareGear: 'Braquet',
        compareDevelopment: 'Dév. (m)',
        compareDevelopmentLong: 'Développement (m)',
        comparePercent: 'Écart (%)',
        compareNearest: 'Le plus proche',
        compareDifference: 'Écart',
        compareFirst: 'Cette configuration',
        compareSecond: 'Comparée',
        compareLowest: 'Plus petit braquet',
        compareHighest: 'Plus grand braquet',
        compareRange: 'Étendue',
        comparePoints: (points) => `${points} points`,
        gearName: (ring, cog, hubGear) => `${ring} × ${cog}${hubGear ? `, vitesse ${hubGear} du moyeu` : ''}`,
        chartSecondLabel: (rings) => `En dessous, creux, la configuration comparée : ${rings} plateau(x).`,
        hubWarning: (count, minimum) => `Attention : ${count} braquet(s), marqué(s) ${quoted('!')}, sous le rapport d'entrée minimal du moyeu (${decimalText(minimum)}), que son fabricant interdit.`,
        hubName: 'Nom du moyeu',
        tabDevelopments: 'Développements',
        tabCadences: 'Cadences',
        tabShifts: 'Passages',
        viewsLabel: 'Vues des braquets',
        noTargetNote: 'La configuration n\'a pas de vitesse cible : ni sa droite ni la cadence qu\'elle demande ne sont montrées.',
        cadenceAxis: 'Cadence (tr/min)',
        speedAxis: 'Vitesse (km/h)',
        bandFigure: (min, max) => `${min}–${max} tr/min`,
        targetFigure: (figure) => `Vitesse cible : ${figure} km/h`,
        cadenceChartLabel: (gears, min, max) =>
            `Une droite par braquet, ${gears} ${gears > 1 ? 'braquets' : 'braquet'}, de la vitesse selon la cadence ; plage de cadence de ${min} à ${max} tr/min.`,
        targetSentence: (figure) => `Vitesse cible : ${figure} km/h.`,
        noTargetSpeed: 'Pas de vitesse cible.',
        shiftCaption: 'Passages des vitesses',
        shiftRing: 'Plateau',
        shiftCog: 'Pignon',
        shiftHubGear: 'Vitesse\ndu moyeu',
        shiftDevelopment: 'Dév. (m)',
        shiftDevelopmentLong: 'Développement en mètres',
        shiftAtTarget: (figure) => `Cadence à ${figure} km/h\n(tr/min)`,
        shiftNext: 'Braquet\nsuivant',
        shiftAfter: (cadence) => `Cadence après passage\nà ${cadence} tr/min`,
        shiftAfterTip: (cadence) => `La cadence à laquelle on arrive en passant au braquet suivant à ${cadence} tr/min, le haut de la plage de cadence`,
        shiftLongest: 'aucun, le plus long du plateau',
        shiftNextGear: (ring, cog, hubGear) => `${ring} × ${cog}${hubGear ? `, vitesse ${hubGear} du moyeu` : ''}`,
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
        rpm: 'rpm',
        cogPresets: 'Common cogs',
        chainringPresets: 'Common chainrings',
        diameterPresets: 'Common wheels',
        cadencePresets: 'Common cadences',
        noPreset: '—',
        development: 'Development:',
        speed: 'Speed:',
        notInteger: (label, text) => `${label}: ${quoted(text)} is not a whole number.`,
        empty: (label) => `${label}: type a whole number.`,
        outOfRange: (label, value, min, max) =>
            `${label}: ${value} is outside the range ${min} to ${max}.`,
        badLink: 'This link does not describe a valid setup; here is the default setup.',
        linkShortened: () => `This page's link keeps only the start of the name, too long for an address; ${quoted('Save')} keeps the whole setup.`,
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
        range: (percent) => `Total range: ${percentText(percent)}`,
        legend: () => `≈: overlap, within ${percentText(3)} of a gear on another chainring. Greyed and hatched: cross-chained gears.`,
        cellDescription: (ring, cog, hubGear, c, setup) => [
            `Chainring ${ring}, cog ${cog}${hubGear ? `, hub gear ${hubGear}` : ''}`,
            `Development: ${c[0]} m`,
            `Speed: ${c[1]} km/h at ${setup.cadence} rpm`,
            `Speed from ${c[2]} km/h at ${setup.cadenceBand[0]} rpm to ${c[3]} km/h at ${setup.cadenceBand[1]} rpm`,
            `Ratio: ${c[4]}`, `Gear inches: ${c[5]}`, `Gain ratio: ${c[6]}`,
            ...(c[8] ? ['Overlaps a gear on another chainring'] : []),
            ...(c[9] ? [`Cadence at ${decimalText(setup.targetSpeed.toFixed(1))} km/h: ${c[9]} rpm`] : []),
            ...(c[10] ? [`Chain angle: ${c[10]}°`] : []),
            ...(c[7] ? ['Cross-chained'] : []),
            ...(c[11] ? ['Below the hub\'s smallest input ratio'] : [])].join('\n'),
        badTeeth: (label, text, separator, example) =>
            `${label}: ${quoted(text)} is not a list of tooth counts; write the ${label === 'Chainrings' ? 'chainrings' : 'cogs'} separated by ${quoted(separator)}, for instance ${quoted(example)}.`,
        badCrank: (text) => `Cranks: ${quoted(text)} is not a length in mm, like ${decimalText('172.5')}.`,
        chartLabel: (rings, cogs, least, most) =>
            `Chart of the developments: ${rings} chainring(s), ${cogs} cog(s), from ${decimalText(least)} m to ${decimalText(most)} m.`,
        files: 'Files',
        open: 'Open…',
        save: 'Save',
        exportCsv: 'Export as CSV',
        fileRefused: (name, reason) => `The file ${quoted(name)} is refused: ${reason}`,
        fileOpened: (name) => `Setup ${quoted(name)} opened.`,
        hub: 'Hub',
        hubNone: 'None',
        hubTyped: 'Typed ratios',
        cassettePreset: (smallest, largest, speeds) => `${smallest}-${largest} (${speeds}-speed)`,
        hubPreset: (name, gears, cassette) => `${name} (${gears} speeds${cassette ? ' × cassette' : ''})`,
        hubRatios: 'Hub ratios',
        hubMinimum: 'Smallest input ratio',
        hubNote: () => `Ratios separated by spaces, lowest first: ${quoted('0.279 0.316 …')} or ${quoted('3/4 1 4/3')}. With a hub, the cassette gives the sprocket.`,
        targetSpeed: 'Target speed',
        chainline: 'Chainline',
        'chain.front': 'Front',
        'chain.rear': 'Rear',
        'chain.chainstay': 'Chainstay',
        'chain.ringSpacing': 'Chainring spacing',
        'chain.cogPitch': 'Cog pitch',
        'chain.maxAngle': 'Largest angle',
        chainlineNote: 'All six values or none; with them, a gear is cross-chained when the chain\'s angle exceeds the largest angle.',
        chainlineIncomplete: 'Chainline: give all six values, or none.',
        badTenths: (label, text) => `${label}: ${quoted(text)} is not a number with one decimal at most, like ${decimalText('43.5')}.`,
        hubCogHeader: (teeth, gear) => `Cog ${teeth}, hub gear ${gear}`,
        'measure.cadenceAtTarget': 'Cadence at the target speed (rpm)',
        'measure.chainAngle': 'Chain angle (°)',
        compareHeading: 'Comparison',
        compareNote: 'Open a second setup file: for every gear of the table, the nearest of the second and the difference in %.',
        compareOpen: 'Compare with…',
        compareCsv: 'Export the comparison as CSV',
        compareClose: 'Close the comparison',
        compareOpened: (name) => `Compared with ${quoted(name)}.`,
        compareFirstRefused: (name, reason) => `The table cannot be compared with ${quoted(name)}: ${reason}`,
        compareSummary: 'Summary',
        compareUnnamed: 'the compared setup',
        compareCaption: (name) => `Every gear and the nearest of ${quoted(name)}`,
        compareGear: 'Gear',
        compareDevelopment: 'Dev. (m)',
        compareDevelopmentLong: 'Development (m)',
        comparePercent: 'Difference (%)',
        compareNearest: 'Nearest',
        compareDifference: 'Difference',
        compareFirst: 'This setup',
        compareSecond: 'Compared',
        compareLowest: 'Lowest gear',
        compareHighest: 'Highest gear',
        compareRange: 'Range',
        comparePoints: (points) => `${points} points`,
        gearName: (ring, cog, hubGear) => `${ring} × ${cog}${hubGear ? `, hub gear ${hubGear}` : ''}`,
        chartSecondLabel: (rings) => `Below, hollow, the compared setup: ${rings} chainring(s).`,
        hubWarning: (count, minimum) => `Warning: ${count} gear(s), marked ${quoted('!')}, below the hub's smallest input ratio (${decimalText(minimum)}), which its maker forbids.`,
        hubName: 'Hub name',
        tabDevelopments: 'Developments',
        tabCadences: 'Cadences',
        tabShifts: 'Shifts',
        viewsLabel: 'Views of the gears',
        noTargetNote: 'The setup has no target speed: neither its line nor the cadence it takes is shown.',
        cadenceAxis: 'Cadence (rpm)',
        speedAxis: 'Speed (km/h)',
        bandFigure: (min, max) => `${min}–${max} rpm`,
        targetFigure: (figure) => `Target speed: ${figure} km/h`,
        cadenceChartLabel: (gears, min, max) => (gears === 1
            ? `Speed against cadence, one line for its ${gears} gear; cadence band from ${min} to ${max} rpm.`
            : `Speed against cadence, one line for each of its ${gears} gears; cadence band from ${min} to ${max} rpm.`),
        targetSentence: (figure) => `Target speed: ${figure} km/h.`,
        noTargetSpeed: 'No target speed.',
        shiftCaption: 'Shift schedule',
        shiftRing: 'Chainring',
        shiftCog: 'Cog',
        shiftHubGear: 'Hub gear',
        shiftDevelopment: 'Dev. (m)',
        shiftDevelopmentLong: 'Development in metres',
        shiftAtTarget: (figure) => `Cadence at ${figure} km/h\n(rpm)`,
        shiftNext: 'Next gear',
        shiftAfter: (cadence) => `Cadence after shifting\nat ${cadence} rpm`,
        shiftAfterTip: (cadence) => `The cadence a shift to the next gear up lands at, shifting at ${cadence} rpm, the top of the cadence band`,
        shiftLongest: 'none, the ring\'s longest',
        shiftNextGear: (ring, cog, hubGear) => `${ring} × ${cog}${hubGear ? `, hub gear ${hubGear}` : ''}`,
    },
};

// Preset names that are words rather than figures.
const presetNames = {
    en: {'Route standard': 'Standard road', "VTT 20''": "MTB 20''", "VTT 24''": "MTB 24''",
         "VTT 26''": "MTB 26''"},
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

// A preset cassette by its smallest and largest cog and its number of speeds,
// a single sprocket by its teeth.
export function cassetteName(cogs) {
    return cogs.length === 1 ? String(cogs[0])
                             : text('cassettePreset', cogs[0], cogs[cogs.length - 1], cogs.length);
}

// How each language writes around its figures and its quotations, decided
// here alone: French with narrow no-break spaces, « 2 199 », « 10,40 »,
// « 9,1 % » and « « 50/3a » »; English with none, « 2,199 », « 10.40 »,
// « 9.1% » and “50/3a”. Files and the CSV keep their ".".
const formats = {
    fr: {group: '\u202f', decimal: ',', percent: '\u202f%', open: '«\u202f', close: '\u202f»'},
    en: {group: ',', decimal: '.', percent: '%', open: '“', close: '”'},
};

// Whole numbers grouped as the language writes them. Written out rather than
// through Intl, whose first use loads the locale's data while the page is starting.
export function integerText(value) {
    return String(value).replace(/\B(?=(\d{3})+$)/gu, formats[current].group);
}

// A figure of the core («10.40») with the language's decimal point.
export function decimalText(text) {
    return String(text).replace('.', formats[current].decimal);
}

// A figure of the core in per cent: «9.1» is « 9,1 % » or « 9.1% ».
export function percentText(figure) {
    return `${decimalText(figure)}${formats[current].percent}`;
}

// A text quoted in a sentence of the language.
export function quoted(quotation) {
    const {open, close} = formats[current];
    return `${open}${quotation}${close}`;
}

// Only the texts that differ are written: the page's French, as its HTML
// already has it, costs no new text node or layout at the first table.
export function applyTexts(root) {
    if (document.documentElement.lang !== current) {
        document.documentElement.lang = current;
    }
    if (document.title !== text('title')) {
        document.title = text('title');
    }
    for (const element of root.querySelectorAll('[data-text]')) {
        setText(element, text(element.dataset.text));
    }
}
