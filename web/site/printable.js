// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside (a file's or a setup's name, a file's key or value) as a
// sentence of the page shows it: on one line, and read in the sentence's own
// order. Control characters, the line and paragraph separators and the
// bidirectional controls (U+202E would turn the rest of the line around) are
// shown escaped, as the table program shows them: «\n», «\u202e».
const kEscaped = /[\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u2028-\u202e\u2066-\u2069]/gu;
const kShort = {'\n': '\\n', '\r': '\\r', '\t': '\\t'};

export function printable(text) {
    return String(text).replace(kEscaped, (c) =>
        kShort[c] ?? `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`);
}
