// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/card/card_layout.h"

#include "table/card/card_content.h"

#include <algorithm>

namespace table {

int CardLayout::MaxRowsPerCard() {
    // (120 - 26) / 3.7 is 25.4, cut down to 25 whole rows.
    return static_cast<int>((kMaxHeightMm - kFixedMm) / kRowPitchMm);
}

CardLayout::CardLayout(const CardContent& content)
    : CardLayout(static_cast<int>(content.rows.size())) {}

CardLayout::CardLayout(int rows) : rows_(std::max(rows, 0)) {
    const int most = MaxRowsPerCard();
    // Rounded up, with at least one card even for no rows. 52 rows need 3 cards, which take 18, 18
    // and 16.
    count_ = std::max(1, (rows_ + most - 1) / most);
    perCard_ = (rows_ + count_ - 1) / count_;
    heightMm_ = std::clamp(kFixedMm + perCard_ * kRowPitchMm, kMinHeightMm, kMaxHeightMm);
}

int CardLayout::FirstRow(int card) const {
    // Capped at the row total, so a card past the last row starts at the end and holds none.
    return std::min(rows_, card * perCard_);
}

int CardLayout::RowCount(int card) const {
    return std::min(rows_, FirstRow(card) + perCard_) - FirstRow(card);
}

} // namespace table
