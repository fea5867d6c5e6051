// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace table {

// Tooth counts as typed in a list box: «50/34», «11-12-13», «11, 12 13». Any
// run of blanks, «/», «-» or «,» separates two counts. Nothing for a text that
// holds anything else or no count at all; the ranges are checked with the setup.
std::optional<std::vector<int>> ParseTeeth(const QString& text);

// The list as the boxes show it, joined by the separator: «50/34».
QString TeethText(std::span<const int> teeth, QChar separator);

} // namespace table
