// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's state in its address, so that a copied link opens the same
// setup and the back button undoes a change.
const kGearKeys = {cog: 'cog', chainring: 'ring', cadence: 'rpm'};
const kWheelKeys = {diameter: 'dia', circumference: 'circ'};

function integer(text) {
    return /^[0-9]{1,5}$/.test(text) ? Number(text) : NaN;
}

const kSetupKeys = ['rings', 'cogs', 'tyre', 'diameter', 'circumference', 'crank', 'cadence',
                    'band', 'name', 'hub', 'ratios', 'hubmin', 'hubname', 'speed', 'chain'];
const kChainlineKeys = ['front', 'rear', 'chainstay', 'ringSpacing', 'cogPitch', 'maxAngle'];

// A second setup, compared with the first, has the same keys after this
// prefix: «vs.rings», «vs.cogs»…
const kSecondPrefix = 'vs.';

function prefixed(params, prefix) {
    return {has: (key) => params.has(prefix + key), get: (key) => params.get(prefix + key),
            set: (key, value) => params.set(prefix + key, value)};
}

function tenths(text) {
    return /^[0-9]{1,4}(\.[0-9])?$/.test(text) ? Number(text) : NaN;
}

// The parts of version 2: a hub (a preset's ID, or ratios and their smallest
// input ratio and name), a target speed, a chainline's six values. Their
// values are the core's to judge; false when the address cannot say them.
function readVersion2Parts(params, setup) {
    if (params.has('hub') && params.has('ratios')) {
        return false;
    }
    if (params.has('hub')) {
        setup.hub = {preset: params.get('hub')};
    } else if (params.has('ratios')) {
        setup.hub = {};
        if (params.has('hubname')) {
            setup.hub.name = params.get('hubname');
        }
        const ratios = params.get('ratios').trim();
        setup.hub.ratios = ratios === '' ? [] : ratios.split(/\s+/u);
        if (params.has('hubmin')) {
            setup.hub.minimumInputRatio = params.get('hubmin');
        }
    }
    const numbers = [];
    if (params.has('speed')) {
        setup.targetSpeed = tenths(params.get('speed'));
        numbers.push(setup.targetSpeed);
    }
    if (params.has('chain')) {
        const values = params.get('chain').split(',').map(tenths);
        if (values.length !== kChainlineKeys.length) {
            return false;
        }
        setup.chainline = Object.fromEntries(kChainlineKeys.map((key, i) => [key, values[i]]));
        numbers.push(...values);
    }
    if (setup.hub || setup.targetSpeed !== undefined || setup.chainline) {
        setup.version = 2;
    }
    return !numbers.some((n) => Number.isNaN(n));
}

function teeth(text) {
    return /^[0-9]{1,3}([/-][0-9]{1,3})*$/.test(text) ? text.split(/[/-]/).map(Number) : null;
}

// The setup as a setup file's object, for the core to judge; null when the
// address cannot even say one.
function readSetup(params) {
    const setup = {format: 'developpements-table', version: 1};
    if (params.has('name')) {
        setup.name = params.get('name');
    }
    setup.chainrings = teeth(params.get('rings') ?? '');
    setup.cassette = teeth(params.get('cogs') ?? '');
    const wheels = ['tyre', 'diameter', 'circumference'].filter((key) => params.has(key));
    if (wheels.length !== 1 || !setup.chainrings || !setup.cassette) {
        return null;
    }
    const [wheel] = wheels;
    setup.wheel = {[wheel]: wheel === 'tyre' ? params.get(wheel) : integer(params.get(wheel))};
    const crank = params.get('crank') ?? '';
    setup.crankLength = /^[0-9]{1,4}(\.[0-9])?$/.test(crank) ? Number(crank) : NaN;
    setup.cadence = integer(params.get('cadence') ?? '');
    const band = (params.get('band') ?? '').split('-');
    setup.cadenceBand = band.length === 2 ? band.map(integer) : [NaN, NaN];
    const numbers = [setup.wheel.diameter, setup.wheel.circumference, setup.crankLength,
                     setup.cadence, ...setup.cadenceBand];
    if (numbers.some((n) => Number.isNaN(n)) || !readVersion2Parts(params, setup)) {
        return null;
    }
    return setup;
}

// {lang, gear, setup, measure, bad}: gear and setup are null when the
// address names none; bad is set when it names one that cannot be read.
export function readAddress(search) {
    const params = new URLSearchParams(search);
    const result = {lang: params.get('lang'), gear: null, setup: null, second: null,
                    measure: params.get('measure'), bad: false};
    if (kSetupKeys.some((key) => params.has(key))) {
        result.setup = readSetup(params);
        result.bad = result.setup === null;
    }
    const second = prefixed(params, kSecondPrefix);
    if (kSetupKeys.some((key) => second.has(key))) {
        result.second = readSetup(second);
        result.bad ||= result.second === null;
    }
    const named = [...Object.values(kGearKeys), ...Object.values(kWheelKeys)].some(
        (key) => params.has(key));
    if (!named || result.bad) {
        return result;
    }
    const gear = {wheel: {}};
    for (const [field, key] of Object.entries(kGearKeys)) {
        gear[field] = integer(params.get(key) ?? '');
    }
    const wheels = Object.entries(kWheelKeys).filter(([, key]) => params.has(key));
    if (wheels.length !== 1) {
        result.bad = true;
        return result;
    }
    const [[wheelField, wheelKey]] = wheels;
    gear.wheel[wheelField] = integer(params.get(wheelKey));
    result.gear = gear;
    return result;
}

// A setup's name and its hub's are kept in the address up to this many
// UTF-16 units, a few kilobytes once percent-encoded: a file's name may fill
// a megabyte, which no browser keeps in an address, and every edit writes it.
export const kAddressTextUnits = 200;

function tooLong(text) {
    return text !== undefined && text.length > kAddressTextUnits;
}

// Whether the address leaves out the end of a name; the setup itself keeps it.
export function addressShortens(state) {
    return [state.setup, state.second].some((s) => s && (tooLong(s.name) || tooLong(s.hub?.name)));
}

let graphemes = null; // made at the first long name: Intl loads its data when first used

// The text's first characters as a reader counts them, an accented letter or
// an emoji kept whole, then « … ». Only the head is split: the end of a
// grapheme depends on the characters before it and the one after.
function shortened(text) {
    if (!tooLong(text)) {
        return text;
    }
    graphemes ??= new Intl.Segmenter(undefined, {granularity: 'grapheme'});
    let kept = 0;
    for (const {index, segment} of graphemes.segment(text.slice(0, kAddressTextUnits))) {
        if (index + segment.length >= kAddressTextUnits) {
            break;
        }
        kept = index + segment.length;
    }
    return `${text.slice(0, kept).trimEnd()}…`;
}

function writeVersion2Parts(params, s) {
    if (s.hub && 'preset' in s.hub) {
        params.set('hub', s.hub.preset);
    } else if (s.hub) {
        if (s.hub.name) {
            params.set('hubname', shortened(s.hub.name));
        }
        params.set('ratios', s.hub.ratios.join(' '));
        if (s.hub.minimumInputRatio) {
            params.set('hubmin', s.hub.minimumInputRatio);
        }
    }
    if (s.targetSpeed !== undefined) {
        params.set('speed', s.targetSpeed.toFixed(1));
    }
    if (s.chainline) {
        params.set('chain', kChainlineKeys.map((key) => String(s.chainline[key])).join(','));
    }
}

// Writes a setup's keys through params.set.
function writeSetup(params, s) {
    if (s.name) {
        params.set('name', shortened(s.name));
    }
    params.set('rings', s.chainrings.join('/'));
    params.set('cogs', s.cassette.join('-'));
    const [[wheel, value]] = Object.entries(s.wheel);
    params.set(wheel, String(value));
    params.set('crank', s.crankLength.toFixed(1));
    params.set('cadence', String(s.cadence));
    params.set('band', s.cadenceBand.join('-'));
    writeVersion2Parts(params, s);
}

export function addressOf(state) {
    const params = new URLSearchParams();
    params.set('lang', state.lang);
    if (state.setup) {
        writeSetup(params, state.setup);
    }
    if (state.second) {
        writeSetup(prefixed(params, kSecondPrefix), state.second);
    }
    if (state.measure && state.measure !== 'development') {
        params.set('measure', state.measure);
    }
    if (state.gear) {
        for (const [field, key] of Object.entries(kGearKeys)) {
            params.set(key, String(state.gear[field]));
        }
        for (const [field, key] of Object.entries(kWheelKeys)) {
            if (field in state.gear.wheel) {
                params.set(key, String(state.gear.wheel[field]));
            }
        }
    }
    return `?${params.toString()}`;
}
