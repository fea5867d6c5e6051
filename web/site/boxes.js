// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A section's elements by name («cassette» is #table-cassette), each found
// once: an edit reads and writes them all, and the page never replaces them.
export function boxFinder(root, prefix) {
    const found = new Map();
    return (name) => {
        if (!found.has(name)) {
            found.set(name, root.querySelector(`#${prefix}${name}`));
        }
        return found.get(name);
    };
}
