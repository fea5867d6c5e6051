// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three views under the table, as tabs: the chart of developments, speed
// against cadence, and the shift schedule. A cadence view is drawn only while
// it is shown, at the frame after the table, so that an edit pays for neither.
import * as i18n from './i18n.js';
import {CadenceChart} from './cadence_chart.js';
import {ShiftSchedule} from './shift_schedule.js';

export class ResultTabs {
    constructor(root) {
        this.tabs = [...root.querySelectorAll('[role="tab"]')];
        this.list = root.querySelector('[role="tablist"]');
        this.views = {
            cadences: new CadenceChart(root.querySelector('#cadence-chart')),
            shifts: new ShiftSchedule(root.querySelector('#shift-table')),
        };
        this.notes = [...root.querySelectorAll('.no-target')];
        this.latest = null;
        this.pending = false;
        for (const tab of this.tabs) {
            tab.addEventListener('click', () => this.choose(tab));
        }
        // Arrows, Home and End move between the tabs; Tab goes on into the view.
        this.list.addEventListener('keydown', (event) => {
            const at = this.tabs.indexOf(document.activeElement);
            const moves = {ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: this.tabs.length - 1};
            if (at < 0 || !(event.key in moves)) {
                return;
            }
            event.preventDefault();
            const tab = this.tabs[(moves[event.key] + this.tabs.length) % this.tabs.length];
            tab.focus();
            this.choose(tab);
        });
    }

    relabel() {
        this.list.setAttribute('aria-label', i18n.text('viewsLabel'));
    }

    shown() {
        return this.tabs.find((tab) => tab.getAttribute('aria-selected') === 'true').dataset.view;
    }

    choose(chosen) {
        for (const tab of this.tabs) {
            const selected = tab === chosen;
            if (tab.getAttribute('aria-selected') !== String(selected)) {
                tab.setAttribute('aria-selected', String(selected));
                tab.tabIndex = selected ? 0 : -1;
                document.getElementById(tab.getAttribute('aria-controls')).hidden = !selected;
            }
        }
        this.drawPending();
    }

    // The setup and table shown; a cadence view follows at the next frame.
    show(setup, table) {
        this.latest = {setup, table};
        const noTarget = setup.targetSpeed === undefined;
        for (const note of this.notes) {
            if (note.hidden !== !noTarget) {
                note.hidden = !noTarget;
            }
        }
        if (!this.pending && this.views[this.shown()]) {
            this.pending = true;
            requestAnimationFrame(() => setTimeout(() => this.drawPending()));
        }
    }

    drawPending() {
        this.pending = false;
        const view = this.views[this.shown()];
        if (view && this.latest) {
            view.draw(this.latest.setup, this.latest.table);
        }
    }
}
