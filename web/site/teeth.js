// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tooth counts as the table program's boxes take them: «50/34», «11-12-13»,
// «11, 12 13». Any run of blanks, «/», «-» or «,» separates two counts; null
// for a text holding anything else or no count. Ranges are the core's to check.
export function parseTeeth(text) {
    const teeth = [];
    for (const part of text.split(/[\s/,-]+/u)) {
        if (part === '') {
            continue;
        }
        if (!/^[0-9]{1,9}$/.test(part)) {
            return null;
        }
        teeth.push(Number(part));
    }
    return teeth.length > 0 ? teeth : null;
}

export function teethText(teeth, separator) {
    return teeth.join(separator);
}
