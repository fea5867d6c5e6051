// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSizeF>

namespace table {

struct CardContent;

// How a card's gears are shared among cards and how tall each is. A card is
// 50 mm wide, what the top of a top tube or a stem offers and about the
// width of the tape across it, and 90 to 120 mm tall, as long as most stems
// and the top tube's free stretch behind them. A road double's 22 gears fit
// on one card at a size read at a glance; more gears go on more cards of
// equal share.
class CardLayout {
public:
    static constexpr double kWidthMm = 50;
    static constexpr double kMinHeightMm = 90;
    static constexpr double kMaxHeightMm = 120;
    static constexpr double kMarginMm = 3;
    static constexpr double kRowPitchMm = 3.7;
    // The title, the setup's lines and the headings above the rows, the
    // foot's rule and line below them, margins included.
    static constexpr double kFixedMm = 26;

    explicit CardLayout(const CardContent& content);
    explicit CardLayout(int rows);

    // The most rows one card holds, at its greatest height.
    static int MaxRowsPerCard();

    int Count() const { return count_; }
    QSizeF SizeMm() const { return {kWidthMm, heightMm_}; }
    int FirstRow(int card) const;
    int RowCount(int card) const;

private:
    int rows_ = 0;
    int count_ = 1;
    int perCard_ = 0;
    double heightMm_ = kMinHeightMm;
};

} // namespace table
