// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a text only when it differs: an unchanged node costs no layout.
// The element's one text node takes the new text, so that the browser keeps
// its box and only measures the text again.
export function setText(node, text) {
    const only = node.firstChild;
    if (only && only.nodeType === Node.TEXT_NODE && !only.nextSibling) {
        if (only.data !== text) {
            only.data = text;
        }
    } else if (node.textContent !== text) {
        node.textContent = text;
    }
}
