// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exact core, compiled to WebAssembly: each call gives a JSON answer.
import loadCore from './developpements_core.mjs';

let core = null;

export async function startCore() {
    core = await loadCore();
}

function answer(pointer) {
    return JSON.parse(core.UTF8ToString(pointer));
}

function withInput(text) {
    const bytes = core.lengthBytesUTF8(text);
    const buffer = core._dev_input(bytes);
    core.stringToUTF8(text, buffer, bytes + 1);
}

export function calculatorFields() {
    return answer(core._dev_calculator_fields());
}

export function gear(cog, chainring, circumference, cadence) {
    return answer(core._dev_gear(cog, chainring, circumference, cadence));
}

// A box's text as the calculator reads it: {value} or {fault}.
export function readInteger(text, french) {
    withInput(text);
    return answer(core._dev_read_integer(french ? 1 : 0));
}

export function diameterToCircumference(diameter) {
    return core._dev_diameter_to_circumference(diameter);
}

export function circumferenceToDiameter(circumference) {
    return core._dev_circumference_to_diameter(circumference);
}

function withBytes(bytes) {
    const buffer = core._dev_input(bytes.length);
    core.HEAPU8.set(bytes, buffer);
}

export function tablePresets() {
    return answer(core._dev_table_presets());
}

export function defaultSetup() {
    return answer(core._dev_default_setup()).setup;
}

// The table's answer, its shift schedule kept with the table it indexes.
function tableAnswer(pointer) {
    const read = answer(pointer);
    if (read.table) {
        read.table.schedule = read.schedule;
    }
    return read;
}

// A setup (the object of a setup file) and its table: {setup, table} or {fault}.
export function table(setup) {
    withInput(JSON.stringify(setup));
    return tableAnswer(core._dev_table());
}

// A file's bytes, read by the same reader: {setup, table} or {fault}.
export function readFile(bytes) {
    withBytes(bytes);
    return tableAnswer(core._dev_table());
}

// The file the table program would save: {file} or {fault}.
export function setupFile(setup) {
    withInput(JSON.stringify(setup));
    return answer(core._dev_setup_file());
}

export function csv(setup) {
    withInput(JSON.stringify(setup));
    return answer(core._dev_csv());
}

// The setup compared with a second one, given as a file's bytes or as the
// object of a file, as `developpements-table --compare` compares their files:
// {second, matches, summary, csv} or {fault, which}.
export function compare(setup, second) {
    withInput(JSON.stringify(setup));
    const bytes = second instanceof Uint8Array ? second
                                               : new TextEncoder().encode(JSON.stringify(second));
    const buffer = core._dev_second_input(bytes.length);
    core.HEAPU8.set(bytes, buffer);
    return answer(core._dev_compare());
}
