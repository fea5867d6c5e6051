// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The history of the page's states, each written as an address: one entry per
// settled edit, so that back undoes what the rider did rather than each of
// the changes a held key, a run of clicks or a script makes. A change in the
// control of the previous one, soon after it, amends that edit's entry.
//
// Chromium ignores history writes past 200 in ten seconds, replacements
// included, and the address would then stay behind what is shown. Writes are
// spent from a purse that holds a few and fills again one every tenth of a
// second; what waits for its turn is written then, the latest state always.
const kSettledMs = 1000;
const kWritesAtOnce = 10;
const kWriteEveryMs = 100;

export class AddressHistory {
    // addressOf(state) words a state as an address.
    constructor(addressOf) {
        this.addressOf = addressOf;
        this.steps = []; // {state, push} not yet written, oldest first
        this.lastChange = {control: null, at: -Infinity};
        this.writes = kWritesAtOnce;
        this.filledAt = 0;
        this.retry = 0;
    }

    // An accepted change, and the state it leads to, kept as given: an edit
    // replaces the state's parts rather than changing them. It is written once
    // the frame that shows it is painted: writing history waits on the
    // browser's own process, which must not hold the table back. A hidden
    // page paints no frame, hence the timer.
    remember(state) {
        const now = performance.now();
        const control = document.activeElement;
        const amends = control === this.lastChange.control && now - this.lastChange.at < kSettledMs;
        this.lastChange = {control, at: now};
        if (amends && this.steps.length > 0) {
            this.steps.at(-1).state = state;
            return;
        }
        this.steps.push({state, push: !amends});
        if (this.steps.length === 1 && !this.retry) {
            requestAnimationFrame(() => setTimeout(() => this.write()));
            setTimeout(() => this.write(), 250);
        }
    }

    // The rider went to another address: it wins over what is not yet
    // written, and the next change starts an edit of its own.
    forget() {
        this.steps.length = 0;
        this.lastChange = {control: null, at: -Infinity};
    }

    write() {
        const now = performance.now();
        this.writes = Math.min(kWritesAtOnce, this.writes + (now - this.filledAt) / kWriteEveryMs);
        this.filledAt = now;
        while (this.steps.length > 0 && this.writes >= 1) {
            const {state, push} = this.steps.shift();
            if (push) {
                history.pushState(null, '', this.addressOf(state));
            } else {
                history.replaceState(null, '', this.addressOf(state));
            }
            this.writes -= 1;
        }
        if (this.steps.length > 0 && !this.retry) {
            this.retry = setTimeout(() => {
                this.retry = 0;
                this.write();
            }, kWriteEveryMs);
        }
    }
}
