// The page's state in its address, so that a copied link opens the same
// setup and the back button undoes a change.
const kGearKeys = {cog: 'cog', chainring: 'ring', cadence: 'rpm'};
const kWheelKeys = {diameter: 'dia', circumference: 'circ'};

function integer(text) {
    return /^[0-9]{1,5}$/.test(text) ? Number(text) : NaN;
}

// {lang, gear, bad}: gear is null when the address names none; bad is set
// when it names one that cannot be read.
export function readAddress(search) {
    const params = new URLSearchParams(search);
    const result = {lang: params.get('lang'), gear: null, bad: false};
    const named = [...Object.values(kGearKeys), ...Object.values(kWheelKeys)].some(
        (key) => params.has(key));
    if (!named) {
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

export function addressOf(state) {
    const params = new URLSearchParams();
    params.set('lang', state.lang);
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
