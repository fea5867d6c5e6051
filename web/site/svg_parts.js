// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing given as a list of [tag, attributes, text], written into an SVG
// group: when its tags are those already there, only what differs is set,
// moving the marks it has rather than making new ones.
const kSvg = 'http://www.w3.org/2000/svg';

function fill(node, attributes, text) {
    for (const [key, value] of Object.entries(attributes)) {
        const wanted = String(value);
        if (node.getAttribute(key) !== wanted) {
            node.setAttribute(key, wanted);
        }
    }
    if (text !== undefined && node.textContent !== text) {
        node.textContent = text;
    }
    return node;
}

export function fillParts(group, parts) {
    const nodes = group.children;
    const same = nodes.length === parts.length &&
        parts.every(([tag], index) => nodes[index].localName === tag);
    if (same) {
        parts.forEach(([, attributes, text], index) => fill(nodes[index], attributes, text));
    } else {
        group.replaceChildren(...parts.map(([tag, attributes, text]) =>
            fill(document.createElementNS(kSvg, tag), attributes, text)));
    }
}

export function svgElement(tag, attributes) {
    return fill(document.createElementNS(kSvg, tag), attributes);
}
