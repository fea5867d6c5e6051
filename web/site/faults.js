// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's reasons for refusing a setup or a file, worded in the page's
// language: each names the field or the key, the value and the range.
import {decimalText, integerText, language, quoted} from './i18n.js';
import {printable} from './printable.js';

const fieldTexts = {
    fr: {
        chainrings: ['Plateaux', 'dents'], cassette: ['Cassette', 'dents'], tyre: ['Pneu', 'mm'],
        diameter: ['Diamètre de roue', 'mm'], circumference: ['Circonférence de roue', 'mm'],
        crankLength: ['Longueur de manivelle', 'mm'], cadence: ['Fréquence de pédalage', 'tr/min'],
        cadenceBand: ['Plage de fréquence de pédalage', 'tr/min'], hub: ['Moyeu', ''],
        targetSpeed: ['Vitesse visée', 'km/h'], chainlineFront: ['Ligne de chaîne avant', 'mm'],
        chainlineRear: ['Ligne de chaîne arrière', 'mm'], chainstay: ['Longueur des bases', 'mm'],
        ringSpacing: ['Écart entre plateaux', 'mm'], cogPitch: ['Écart entre pignons', 'mm'],
        maxChainAngle: ['Angle de chaîne maximal', '°'],
    },
    en: {
        chainrings: ['Chainrings', 'teeth'], cassette: ['Cassette', 'teeth'], tyre: ['Tyre', 'mm'],
        diameter: ['Wheel diameter', 'mm'], circumference: ['Wheel circumference', 'mm'],
        crankLength: ['Crank length', 'mm'], cadence: ['Cadence', 'rpm'],
        cadenceBand: ['Cadence band', 'rpm'], hub: ['Hub', ''],
        targetSpeed: ['Target speed', 'km/h'], chainlineFront: ['Front chainline', 'mm'],
        chainlineRear: ['Rear chainline', 'mm'], chainstay: ['Chainstay length', 'mm'],
        ringSpacing: ['Chainring spacing', 'mm'], cogPitch: ['Cog pitch', 'mm'],
        maxChainAngle: ['Largest chain angle', '°'],
    },
};

const syntaxTexts = {
    fr: {
        invalidUtf8: 'texte qui n\'est pas de l\'UTF-8 valide', illegalValue: 'valeur invalide',
        illegalNumber: 'nombre invalide', truncatedNumber: 'le texte s\'arrête au milieu d\'un nombre',
        numberTooLarge: 'nombre trop grand', illegalEscape: 'séquence d\'échappement invalide',
        controlCharacter: 'caractère de contrôle dans une chaîne',
        unterminatedString: 'chaîne non terminée (guillemet manquant)',
        expectedName: 'un nom entre guillemets est attendu', expectedColon: () => `${quoted(':')} attendu après un nom`,
        unterminatedObject: () => `${quoted(',')} ou ${quoted('}')} attendue dans un objet`,
        unterminatedArray: () => `${quoted(',')} ou ${quoted(']')} attendu dans une liste`, tooDeep: 'imbrication trop profonde',
        textAfterEnd: 'texte en trop après la fin de l\'objet',
    },
    en: {
        invalidUtf8: 'text that is not valid UTF-8', illegalValue: 'invalid value',
        illegalNumber: 'invalid number', truncatedNumber: 'the text ends within a number',
        numberTooLarge: 'number too large', illegalEscape: 'invalid escape sequence',
        controlCharacter: 'control character in a string',
        unterminatedString: 'unterminated string (missing quote)',
        expectedName: 'a quoted name was expected', expectedColon: () => `${quoted(':')} expected after a name`,
        unterminatedObject: () => `${quoted(',')} or ${quoted('}')} expected in an object`,
        unterminatedArray: () => `${quoted(',')} or ${quoted(']')} expected in a list`, tooDeep: 'nesting too deep',
        textAfterEnd: 'more text after the end of the object',
    },
};

function tenths(value) {
    const sign = value < 0 ? '-' : '';
    const magnitude = Math.abs(value);
    return decimalText(`${sign}${Math.floor(magnitude / 10)}.${magnitude % 10}`);
}

// A syntax fault's words; those that quote a character are made in the language.
function syntaxText(syntax) {
    const words = syntaxTexts[language()][syntax];
    return typeof words === 'function' ? words() : words;
}

// Fields the core keeps in tenths of their unit.
const kInTenths = new Set(['crankLength', 'targetSpeed', 'chainlineFront', 'chainlineRear',
                           'chainstay', 'ringSpacing', 'cogPitch', 'maxChainAngle']);

function valueText(field, value) {
    return kInTenths.has(field) ? tenths(value) : String(value);
}

// «43,5 mm», «2,6°», «25,5 km/h».
function withUnit(field, text) {
    const unit = fieldTexts[language()][field][1];
    return unit === '°' ? `${text}°` : `${text} ${unit}`;
}

let hubIds = [];

// The IDs of the core's hub presets, which an unknown preset's message lists.
export function knowHubPresets(ids) {
    hubIds = ids;
}

const ratioReasons = {
    fr: {
        malformed: 'n\'est pas un rapport : écrivez un nombre décimal comme 0.279 ou une fraction comme 3/4',
        tooManyDecimals: 'a plus de 4 décimales', termOutOfRange: 'a un terme hors de la plage de 1 à 10000',
        outOfRange: 'est hors de la plage de 0,1 à 5',
    },
    en: {
        malformed: 'is not a ratio: write a decimal such as 0.279 or a fraction such as 3/4',
        tooManyDecimals: 'has more than 4 decimals', termOutOfRange: 'has a term outside the range 1 to 10000',
        outOfRange: 'is outside the range 0.1 to 5',
    },
};

function hubText(fault) {
    const fr = language() === 'fr';
    const text = shown(fault.text);
    const {kind, index, ratio, increasing} = fault.hub;
    const reason = ratioReasons[language()][ratio];
    switch (kind) {
    case 'unknownPreset':
        return fr ? `Moyeu : ${quoted(text)} n'est pas un moyeu connu ; les moyeux connus sont ${hubIds.join(', ')}.`
                  : `Hub: ${quoted(text)} is not a known hub; the known hubs are ${hubIds.join(', ')}.`;
    case 'ratio':
        return fr ? `Moyeu : le rapport ${index}, ${quoted(text)}, ${reason}.`
                  : `Hub: ratio ${index}, ${quoted(text)}, ${reason}.`;
    case 'gears':
        if (increasing) {
            return fr ? `Moyeu : le rapport ${index}, ${quoted(text)}, ne dépasse pas le rapport ${index - 1} ; les rapports doivent croître.`
                      : `Hub: ratio ${index}, ${quoted(text)}, is not above ratio ${index - 1}; the ratios must increase.`;
        }
        return fr ? `Moyeu : ${fault.value} rapport${fault.value > 1 ? 's' : ''}, il en faut de 2 à 18.`
                  : `Hub: ${fault.value} ratio${fault.value === 1 ? '' : 's'}; from 2 to 18 are needed.`;
    default:
        return fr ? `Moyeu : le rapport d'entrée minimal ${quoted(text)} ${reason}.`
                  : `Hub: the smallest input ratio ${quoted(text)} ${reason}.`;
    }
}

// Long texts from a file are cut, so that a message stays one short line:
// at 40 characters of the text, before they are escaped, so that no
// character is split.
function shown(text) {
    const characters = [...String(text)];
    const line = printable(characters.slice(0, 40).join(''));
    return characters.length > 40 ? `${line}…` : line;
}

function tyreText(tyre) {
    const fr = language() === 'fr';
    const [min, max] = tyre.range;
    switch (tyre.kind) {
    case 'invalidText':
        return fr ? 'Pneu : le marquage n\'est pas un texte valable.' : 'Tyre: the marking is not valid text.';
    case 'beadSeatFirst':
        return fr ? `Pneu : ${quoted(shown(tyre.marking))} donne le talon avant la largeur ; écrivez ${quoted(`${tyre.widthMm}-${tyre.beadSeatMm}`)}.`
                  : `Tyre: ${quoted(shown(tyre.marking))} gives the bead seat before the width; write ${quoted(`${tyre.widthMm}-${tyre.beadSeatMm}`)}.`;
    case 'widthOutOfRange':
        return fr ? `Pneu : la largeur ${tyre.widthMm} mm est hors de la plage de ${min} à ${max} mm.`
                  : `Tyre: the width ${tyre.widthMm} mm is outside the range ${min} to ${max} mm.`;
    case 'beadSeatOutOfRange':
        return fr ? `Pneu : le diamètre de talon ${tyre.beadSeatMm} mm est hors de la plage de ${min} à ${max} mm.`
                  : `Tyre: the bead seat ${tyre.beadSeatMm} mm is outside the range ${min} to ${max} mm.`;
    default:
        return fr ? `Pneu : ${quoted(shown(tyre.marking))} n'est pas un marquage reconnu ; écrivez par exemple ${quoted('25-622')}, ${quoted('700x25C')} ou ${quoted('29x2.2')}.`
                  : `Tyre: ${quoted(shown(tyre.marking))} is not a marking this page reads; write for instance ${quoted('25-622')}, ${quoted('700x25C')} or ${quoted('29x2.2')}.`;
    }
}

export function setupFaultText(fault) {
    const fr = language() === 'fr';
    const [label, unit] = fieldTexts[language()][fault.field];
    const [min, max] = fault.range;
    switch (fault.kind) {
    case 'count': {
        const what = fault.field === 'chainrings' ? (fr ? 'plateaux' : 'chainrings')
                                                  : (fr ? 'pignons' : 'cogs');
        return fr ? `${label} : ${fault.value} ${what}, il en faut de ${min} à ${max}.`
                  : `${label}: ${fault.value} ${what}; from ${min} to ${max} are needed.`;
    }
    case 'repeated': {
        const what = fault.field === 'chainrings' ? (fr ? 'le plateau' : 'the chainring')
                                                  : (fr ? 'le pignon' : 'the cog');
        return fr ? `${label} : ${what} de ${fault.value} dents figure deux fois ; chacun ne compte qu'une fois.`
                  : `${label}: ${what} of ${fault.value} teeth is given twice; each counts once.`;
    }
    case 'tyre':
        return tyreText(fault.tyre);
    case 'tyreDiameter':
        return fr ? `Pneu : ${quoted(shown(fault.marking))} donne un diamètre de ${fault.value} mm, hors de la plage de ${min} à ${max} mm.`
                  : `Tyre: ${quoted(shown(fault.marking))} gives a diameter of ${fault.value} mm, outside the range ${min} to ${max} mm.`;
    case 'hub':
        return hubText(fault);
    case 'bandReversed':
        return fr ? `${label} : le minimum ${fault.value} tr/min dépasse le maximum ${fault.other} tr/min.`
                  : `${label}: the minimum ${fault.value} rpm is above the maximum ${fault.other} rpm.`;
    default:
        return fr ? `${label} : ${withUnit(fault.field, valueText(fault.field, fault.value))} est hors de la plage de ${valueText(fault.field, min)} à ${withUnit(fault.field, valueText(fault.field, max))}.`
                  : `${label}: ${withUnit(fault.field, valueText(fault.field, fault.value))} is outside the range ${valueText(fault.field, min)} to ${withUnit(fault.field, valueText(fault.field, max))}.`;
    }
}

const keyList = 'format, version, name, chainrings, cassette, wheel, crankLength, cadence, cadenceBand, hub, targetSpeed, chainline';
const version2Keys = ['hub', 'targetSpeed', 'chainline'];
const hubKeyList = 'preset, name, ratios, minimumInputRatio';
const chainlineKeyList = 'front, rear, chainstay, ringSpacing, cogPitch, maxAngle';

function unknownKeyText(fault, key) {
    const fr = language() === 'fr';
    if (version2Keys.includes(fault.key)) {
        return fr ? `Clé inconnue ${key} dans un fichier de version 1 ; elle demande "version": 2.`
                  : `Unknown key ${key} in a version 1 file; it needs "version": 2.`;
    }
    if (fault.key.startsWith('hub.')) {
        return fr ? `Clé inconnue ${key} ; les clés de ${quoted('hub')} sont ${hubKeyList}.`
                  : `Unknown key ${key}; the keys of ${quoted('hub')} are ${hubKeyList}.`;
    }
    if (fault.key.startsWith('chainline.')) {
        return fr ? `Clé inconnue ${key} ; les clés de ${quoted('chainline')} sont ${chainlineKeyList}.`
                  : `Unknown key ${key}; the keys of ${quoted('chainline')} are ${chainlineKeyList}.`;
    }
    return fr ? `Clé inconnue ${key} ; les clés sont ${keyList}.` : `Unknown key ${key}; the keys are ${keyList}.`;
}

export function fileFaultText(fault) {
    const fr = language() === 'fr';
    const key = quoted(shown(fault.key));
    switch (fault.kind) {
    case 'tooLarge':
        return fr ? `Le fichier fait ${integerText(fault.bytes)} octets ; un fichier de réglages en fait au plus ${integerText(1048576)}.`
                  : `The file has ${integerText(fault.bytes)} bytes; a setup file has ${integerText(1048576)} at most.`;
    case 'empty':
        return fr ? 'Le fichier est vide.' : 'The file is empty.';
    case 'syntax':
        return fr ? `Ligne ${fault.line}, colonne ${fault.column} : ${syntaxText(fault.syntax)}.`
                  : `Line ${fault.line}, column ${fault.column}: ${syntaxText(fault.syntax)}.`;
    case 'notAnObject':
        return fr ? 'Le fichier doit contenir un objet JSON { … }.' : 'The file must hold a JSON object { … }.';
    case 'unknownKey':
        return unknownKeyText(fault, key);
    case 'missingKey':
        return fr ? `${key} manque.` : `${key} is missing.`;
    case 'wrongFormat':
        return fr ? `${quoted('format')} doit valoir "developpements-table" : ce n'est pas un fichier de réglages de la table des développements.`
                  : `${quoted('format')} must be "developpements-table": this is not a setup file of the gear table.`;
    case 'unsupportedVersion':
        return fr ? `${quoted('version')} ${shown(fault.value || '?')} n'est pas prise en charge ; cette page lit les versions 1 et 2.`
                  : `${quoted('version')} ${shown(fault.value || '?')} is not supported; this page reads versions 1 and 2.`;
    case 'notANumber':
        return fr ? `${key} doit être un nombre entier.` : `${key} must be a whole number.`;
    case 'notWhole':
        return fr ? `${key} : ${shown(fault.value)} n'est pas un nombre entier.` : `${key}: ${shown(fault.value)} is not a whole number.`;
    case 'notAList':
        return fr ? `${key} doit être une liste de nombres entiers, comme [50, 34].`
                  : `${key} must be a list of whole numbers, like [50, 34].`;
    case 'wheelForm':
        return fr ? `${quoted('wheel')} doit être {"tyre": "25-622"}, {"diameter": 672} ou {"circumference": 2105}.`
                  : `${quoted('wheel')} must be {"tyre": "25-622"}, {"diameter": 672} or {"circumference": 2105}.`;
    case 'tyreNotText':
        return fr ? `${quoted('wheel.tyre')} doit être un marquage de pneu entre guillemets, comme "25-622".`
                  : `${quoted('wheel.tyre')} must be a tyre marking in quotes, like "25-622".`;
    case 'crankNotANumber':
        return fr ? `${quoted('crankLength')} doit être une longueur en mm, comme 172.5.` : `${quoted('crankLength')} must be a length in mm, like 172.5.`;
    case 'crankNotTenths':
        return fr ? `${quoted('crankLength')} : ${shown(fault.value)} mm n'est pas donné au dixième de millimètre.`
                  : `${quoted('crankLength')}: ${shown(fault.value)} mm is not given to the tenth of a millimetre.`;
    case 'bandForm':
        return fr ? `${quoted('cadenceBand')} doit être [minimum, maximum], comme [80, 100].`
                  : `${quoted('cadenceBand')} must be [minimum, maximum], like [80, 100].`;
    case 'nameNotText':
        return fr ? `${quoted('name')} doit être un texte entre guillemets.` : `${quoted('name')} must be text in quotes.`;
    case 'outOfRange': {
        const label = fieldTexts[language()][fault.field][0];
        return fr ? `${label} : ${withUnit(fault.field, shown(fault.value))} est hors de la plage (${key}).`
                  : `${label}: ${withUnit(fault.field, shown(fault.value))} is outside the range (${key}).`;
    }
    case 'hubForm':
        return fr ? `${key} doit être {"preset": "rohloff-14"} ou {"name": "…", "ratios": ["0.279", "3/4", …], "minimumInputRatio": "1.9"}, le nom et le rapport minimal facultatifs.`
                  : `${key} must be {"preset": "rohloff-14"} or {"name": "…", "ratios": ["0.279", "3/4", …], "minimumInputRatio": "1.9"}, the name and the smallest ratio optional.`;
    case 'notText':
        return fr ? `${key} doit être un texte entre guillemets, comme "3/4".` : `${key} must be text in quotes, like "3/4".`;
    case 'ratiosNotAList':
        return fr ? `${key} doit être une liste de rapports entre guillemets, comme ["0.733", "1", "1.364"].`
                  : `${key} must be a list of ratios in quotes, like ["0.733", "1", "1.364"].`;
    case 'chainlineForm':
        return fr ? `${key} doit être {"front": 43.5, "rear": 43.5, "chainstay": 410, "ringSpacing": 5, "cogPitch": 3.9, "maxAngle": 2.6}.`
                  : `${key} must be {"front": 43.5, "rear": 43.5, "chainstay": 410, "ringSpacing": 5, "cogPitch": 3.9, "maxAngle": 2.6}.`;
    case 'tenthsNotANumber':
        return fr ? `${key} doit être un nombre à une décimale au plus, comme 43.5.`
                  : `${key} must be a number with one decimal at most, like 43.5.`;
    case 'notTenths':
        return fr ? `${key} : ${shown(fault.value)} a plus d'une décimale.` : `${key}: ${shown(fault.value)} has more than one decimal.`;
    case 'unsound':
        return fault.setup ? setupFaultText(fault.setup) : '';
    default:
        return fr ? 'Ce fichier n\'est pas un fichier de réglages.' : 'This is not a setup file.';
    }
}
