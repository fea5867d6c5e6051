// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

// The silent error: it ends the processing of an event like any other error,
// but the error display drops it without a message.
class EAbort : public std::runtime_error {
public:
    EAbort() : std::runtime_error("Opération abandonnée") {}
};
