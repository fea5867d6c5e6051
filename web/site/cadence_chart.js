// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Speed against cadence as the table program draws it: one straight line
// through the origin per gear, its slope the development; the cadence band
// shaded and hatched, the target speed across it. Each chainring has a line
// style of its own named in a key, cross-chained gears are dimmed. Every text
// on it is a whole number of the axes or a figure of the setup.
import * as i18n from './i18n.js';
import {fillParts, svgElement} from './svg_parts.js';

const kCadenceStep = 20; // rpm between the cadence axis's ticks
const kSpeedSteps = [1, 2, 5, 10, 20, 50];
const kMostSpeedTicks = 8;
const kKmhPerRpmMetre = 0.06; // 60 min an hour, 1000 m a km
// The drawing's width in px, as wide as its box within these, so that its
// texts keep their size on a phone.
const kWidest = 640;
const kNarrowest = 300;
const kCharWidth = 7; // of the 12 px text, to keep the band's figure inside it
const kMargins = {left: 52, top: 12, right: 16, bottom: 44};
const kStyles = ['solid', 'dashed', 'dotted'];

// A target speed's figure, in the language: « 25,5 ».
export function tenthsFigure(kmh) {
    return i18n.decimalText(kmh.toFixed(1));
}

// The axes: cadence to 20 rpm past the band's top at least, speed to a whole
// number of ticks that holds every line's end and the target speed.
function axesOf(metres, band, target) {
    const cadenceMax = Math.max(120, Math.ceil((band[1] + kCadenceStep) / kCadenceStep) * kCadenceStep);
    let top = Math.max(0, ...metres.map((m) => m * cadenceMax * kKmhPerRpmMetre), target ?? 0);
    top = top > 0 ? top * 1.02 : 5;
    const speedStep = kSpeedSteps.find((step) => Math.ceil(top / step) <= kMostSpeedTicks) ?? 50;
    return {cadenceMax, speedStep, speedMax: Math.ceil(top / speedStep) * speedStep};
}

// The style of a ring's lines: the largest solid, then dashed, then dotted.
function ringStyle(rings, ring) {
    const larger = rings.filter((other) => other > rings[ring]).length;
    return kStyles[Math.min(larger, kStyles.length - 1)];
}

// The drawing as a list of [tag, attributes, text], back to front.
function partsOf(setup, table, width, height) {
    // Placement only: the texts come from the exact calculation.
    const metres = table.cells.map((cell) => Number(cell[0]));
    const band = setup.cadenceBand;
    const target = setup.targetSpeed;
    const {cadenceMax, speedStep, speedMax} = axesOf(metres, band, target);
    const left = kMargins.left;
    const right = width - kMargins.right;
    const top = kMargins.top;
    const bottom = height - kMargins.bottom;
    const x = (rpm) => left + (right - left) * rpm / cadenceMax;
    const y = (kmh) => bottom - (bottom - top) * kmh / speedMax;
    const parts = [];
    const bandBox = {x: x(band[0]), y: top, width: x(band[1]) - x(band[0]), height: bottom - top};
    parts.push(['rect', {...bandBox, class: 'band'}]);
    parts.push(['rect', {...bandBox, class: 'hatch'}]);
    for (let rpm = 0; rpm <= cadenceMax; rpm += kCadenceStep) {
        parts.push(['line', {x1: x(rpm), y1: top, x2: x(rpm), y2: bottom, class: 'grid'}]);
        parts.push(['text', {x: x(rpm), y: bottom + 16, 'text-anchor': 'middle'},
                    i18n.integerText(rpm)]);
    }
    for (let kmh = 0; kmh <= speedMax; kmh += speedStep) {
        parts.push(['line', {x1: left, y1: y(kmh), x2: right, y2: y(kmh), class: 'grid'}]);
        parts.push(['text', {x: left - 6, y: y(kmh) + 4, 'text-anchor': 'end'},
                    i18n.integerText(kmh)]);
    }
    parts.push(['text', {x: (left + right) / 2, y: height - 6, 'text-anchor': 'middle'},
                i18n.text('cadenceAxis')]);
    parts.push(['text', {x: 14, y: (top + bottom) / 2, 'text-anchor': 'middle',
                         transform: `rotate(-90 14 ${(top + bottom) / 2})`}, i18n.text('speedAxis')]);
    const bandText = i18n.text('bandFigure', band[0], band[1]);
    if (bandText.length * kCharWidth + 4 <= bandBox.width) {
        parts.push(['rect', {x: bandBox.x + 1, y: top + 2, width: bandBox.width - 2, height: 16,
                             class: 'backing'}]);
        parts.push(['text', {x: bandBox.x + bandBox.width / 2, y: top + 14,
                             'text-anchor': 'middle'}, bandText]);
    }
    // The lines, cut where the plot ends: at the largest cadence or the top.
    table.cells.forEach((cell, index) => {
        const ring = index % table.chainrings.length;
        const kmh = metres[index] * cadenceMax * kKmhPerRpmMetre;
        const end = kmh <= speedMax ? [x(cadenceMax), y(kmh)]
                                    : [x(speedMax / (metres[index] * kKmhPerRpmMetre)), y(speedMax)];
        parts.push(['line', {x1: x(0), y1: y(0), x2: end[0], y2: end[1],
                             class: `gear ${ringStyle(table.chainrings, ring)}${cell[7] ? ' cross' : ''}`}]);
    });
    // The key, top left, where lines through the origin never reach high.
    const order = table.chainrings.map((teeth, ring) => ring)
        .sort((a, b) => table.chainrings[b] - table.chainrings[a]);
    const keyWidth = 66 + Math.max(...order.map(
        (ring) => i18n.text('ringHeader', table.chainrings[ring]).length)) * kCharWidth;
    const key = {x: left + 6, y: top + 6, width: keyWidth, height: order.length * 18 + 8};
    if (target !== undefined) {
        const at = y(target);
        const label = i18n.text('targetFigure', tenthsFigure(target));
        const above = at - 6 < top + 16;
        parts.push(['line', {x1: left, y1: at, x2: right, y2: at, class: 'target'}]);
        const labelWidth = label.length * kCharWidth + 8;
        const from = Math.min(key.x + key.width + 8, right - labelWidth - 2);
        parts.push(['rect', {x: from, y: above ? at + 3 : at - 19, width: labelWidth, height: 16,
                             class: 'backing'}]);
        parts.push(['text', {x: from + 4, y: above ? at + 15 : at - 7}, label]);
    }
    parts.push(['rect', {...key, class: 'key'}]);
    order.forEach((ring, i) => {
        const at = key.y + 4 + (i + 0.5) * 18;
        parts.push(['line', {x1: key.x + 6, y1: at, x2: key.x + 48, y2: at,
                             class: `gear ${ringStyle(table.chainrings, ring)}`}]);
        parts.push(['text', {x: key.x + 56, y: at + 4}, i18n.text('ringHeader', table.chainrings[ring])]);
    });
    parts.push(['rect', {x: left, y: top, width: right - left, height: bottom - top, class: 'frame'}]);
    return parts;
}

export class CadenceChart {
    constructor(svg) {
        this.svg = svg;
        this.drawn = '';
        // The band's hatch, which a black and white print keeps.
        const pattern = svgElement('pattern', {id: 'cadence-hatch', width: 8, height: 8,
                                               patternUnits: 'userSpaceOnUse'});
        pattern.append(svgElement('path', {d: 'M0 8L8 0M-2 2L2 -2M6 10L10 6', class: 'hatch-line'}));
        const defs = svgElement('defs', {});
        defs.append(pattern);
        this.plot = svgElement('g', {});
        svg.replaceChildren(defs, this.plot);
    }

    // Drawn again only when what it shows changes.
    draw(setup, table) {
        // Read before anything is written, so that it costs no second layout.
        const width = Math.round(Math.min(kWidest, Math.max(kNarrowest, this.svg.clientWidth)));
        const height = Math.round(Math.max(240, width / 2));
        const shown = [width, i18n.language(), setup.cadenceBand.join('-'), setup.targetSpeed,
                       table.chainrings.join('/'),
                       ...table.cells.map((cell) => `${cell[0]}${cell[7] ? 'x' : ''}`)].join(' ');
        if (shown === this.drawn) {
            return;
        }
        this.drawn = shown;
        this.svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
        fillParts(this.plot, partsOf(setup, table, width, height));
        const description = i18n.text('cadenceChartLabel', table.cells.length, ...setup.cadenceBand);
        const target = setup.targetSpeed === undefined ? i18n.text('noTargetSpeed')
            : i18n.text('targetSentence', tenthsFigure(setup.targetSpeed));
        this.svg.setAttribute('aria-label', `${description} ${target}`);
    }
}
