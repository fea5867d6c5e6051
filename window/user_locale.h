// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/integer_text.h"

// The number conventions of the user's locale at this moment (QLocale()).
calc::NumberFormat UserNumberFormat();
