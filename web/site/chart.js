// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every development on a logarithmic axis, one line of marks per chainring,
// as an SVG drawing; its text alternative lists the rings and their range.
// It is drawn again only when what it shows changes (a cadence does not),
// moving the marks it has rather than making new ones.
import * as i18n from './i18n.js';
import {fillParts} from './svg_parts.js';

// The drawing as a list of [tag, attributes, text]; a second setup's rings
// below the first's, their marks hollow, each ring named with its setup's number.
function partsOf(table, second) {
    const width = 640;
    const rowHeight = 28;
    const left = second ? 100 : 70;
    const right = 20;
    const tables = second ? [table, second] : [table];
    const rings = tables.reduce((sum, t) => sum + t.chainrings.length, 0);
    const height = rowHeight * rings + 40;
    // Placement only: the texts come from the exact calculation.
    const metres = tables.flatMap((t) => t.cells.map((cell) => Number(cell[0])));
    const low = Math.log(Math.min(...metres) * 0.95);
    const high = Math.log(Math.max(...metres) * 1.05);
    const x = (m) => left + (Math.log(m) - low) / (high - low) * (width - left - right);
    const parts = [];
    const axisY = height - 24;
    parts.push(['line', {x1: left, y1: axisY, x2: width - right, y2: axisY, class: 'axis'}]);
    for (let m = Math.ceil(Math.exp(low)); m <= Math.exp(high); m += 1) {
        parts.push(['line', {x1: x(m), y1: axisY, x2: x(m), y2: axisY + 5, class: 'axis'}]);
        parts.push(['text', {x: x(m), y: axisY + 18, 'text-anchor': 'middle'}, `${m}`]);
    }
    let line = 0;
    tables.forEach((t, number) => t.chainrings.forEach((ring, col) => {
        const y = 20 + line++ * rowHeight;
        const name = i18n.text('ringHeader', ring);
        parts.push(['text', {x: 4, y: y + 4}, second ? `${number + 1} · ${name}` : name]);
        parts.push(['line', {x1: left, y1: y, x2: width - right, y2: y, class: 'ring'}]);
        t.cogs.forEach((cog, row) => {
            const cell = t.cells[row * t.chainrings.length + col];
            const kind = `${cell[7] ? 'mark cross' : 'mark'}${number ? ' second' : ''}`;
            parts.push(['circle', {cx: x(Number(cell[0])), cy: y, r: 5, class: kind}]);
        });
    }));
    return {width, height, parts};
}

function drawChart(svg, table, second) {
    const {width, height, parts} = partsOf(table, second);
    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
    fillParts(svg, parts);
    const least = table.cells.reduce((a, c) => (Number(c[0]) < Number(a[0]) ? c : a))[0];
    const most = table.cells.reduce((a, c) => (Number(c[0]) > Number(a[0]) ? c : a))[0];
    const label = i18n.text('chartLabel', table.chainrings.length, table.cogs.length, least, most);
    svg.setAttribute('aria-label', second ? `${label} ${i18n.text('chartSecondLabel', second.chainrings.length)}` : label);
}

export class Chart {
    constructor(svg) {
        this.svg = svg;
        this.drawn = '';
        this.pending = null;
        this.latest = null;
        this.second = null; // a second setup's table, drawn below the first
    }

    // Draws a second setup's rings with the first's, or none again for null.
    compare(second) {
        this.second = second;
        if (this.latest) {
            this.draw(this.latest);
        }
    }

    // Draws the table's chart once the frame that shows the table is painted:
    // the table first, its chart at the frame after. Tables given meanwhile
    // leave only the latest to draw.
    draw(table) {
        if (!this.pending) {
            requestAnimationFrame(() => setTimeout(() => this.drawPending()));
        }
        this.pending = table;
        this.latest = table;
    }

    drawPending() {
        const table = this.pending;
        this.pending = null;
        const key = (t) => `${t.chainrings.join('/')} ` +
            t.cells.map((cell) => `${cell[0]}${cell[7] ? 'x' : ''}`).join(' ');
        const shown = `${i18n.language()} ${key(table)}${this.second ? ` | ${key(this.second)}` : ''}`;
        if (shown !== this.drawn) {
            const start = performance.now();
            drawChart(this.svg, table, this.second);
            this.svg.getBBox(); // its layout, within the measure (for the benchmarks)
            performance.measure('chart', {start});
            this.drawn = shown;
        }
    }
}
