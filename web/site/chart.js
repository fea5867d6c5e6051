// Every development on a logarithmic axis, one line of marks per chainring,
// as an SVG drawing; its text alternative lists the rings and their range.
import * as i18n from './i18n.js';

const kSvg = 'http://www.w3.org/2000/svg';

function element(name, attributes) {
    const node = document.createElementNS(kSvg, name);
    for (const [key, value] of Object.entries(attributes)) {
        node.setAttribute(key, String(value));
    }
    return node;
}

export function drawChart(svg, table) {
    const width = 640;
    const rowHeight = 28;
    const left = 70;
    const right = 20;
    const height = rowHeight * table.chainrings.length + 40;
    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
    // Placement only: the texts come from the exact calculation.
    const metres = table.cells.map((cell) => Number(cell[0]));
    const low = Math.log(Math.min(...metres) * 0.95);
    const high = Math.log(Math.max(...metres) * 1.05);
    const x = (m) => left + (Math.log(m) - low) / (high - low) * (width - left - right);
    const parts = [];
    const axisY = height - 24;
    parts.push(element('line', {x1: left, y1: axisY, x2: width - right, y2: axisY, class: 'axis'}));
    for (let m = Math.ceil(Math.exp(low)); m <= Math.exp(high); m += 1) {
        parts.push(element('line', {x1: x(m), y1: axisY, x2: x(m), y2: axisY + 5, class: 'axis'}));
        const label = element('text', {x: x(m), y: axisY + 18, 'text-anchor': 'middle'});
        label.textContent = `${m}`;
        parts.push(label);
    }
    table.chainrings.forEach((ring, col) => {
        const y = 20 + col * rowHeight;
        const name = element('text', {x: 4, y: y + 4});
        name.textContent = i18n.text('ringHeader', ring);
        parts.push(name);
        parts.push(element('line', {x1: left, y1: y, x2: width - right, y2: y, class: 'ring'}));
        table.cogs.forEach((cog, row) => {
            const cell = table.cells[row * table.chainrings.length + col];
            parts.push(element('circle', {cx: x(Number(cell[0])), cy: y, r: 5,
                                          class: cell[7] ? 'mark cross' : 'mark'}));
        });
    });
    svg.replaceChildren(...parts);
    const least = table.cells.reduce((a, c) => (Number(c[0]) < Number(a[0]) ? c : a))[0];
    const most = table.cells.reduce((a, c) => (Number(c[0]) > Number(a[0]) ? c : a))[0];
    svg.setAttribute('aria-label', i18n.text('chartLabel', table.chainrings.length,
                                             table.cogs.length, least, most));
}
