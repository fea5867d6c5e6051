// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <utility>

// Hands an error to the application's error display, when there is an
// application; defined with it.
void ShowGuardedError(std::exception_ptr error) noexcept;

// Runs one piece of event processing: an error raised inside ends it and goes
// to the error display.
template <class Work> void Guarded(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        ShowGuardedError(std::current_exception());
    }
}
