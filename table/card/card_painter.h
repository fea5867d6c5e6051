// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

class QPagedPaintDevice;
class QPainter;

namespace table {

struct CardContent;
class CardLayout;

// Paints card `card` of the content at its real size, its top left corner at
// `topLeft` in the device's pixels: black on white, a cutting frame at its
// edge, no colour needed to read it.
void PaintCard(QPainter& painter, const CardContent& content, const CardLayout& layout, int card,
               QPointF topLeft);

enum class CardPaper {
    CardSized, // each page made the card's size, one card a page (a PDF to print and cut)
    AsGiven,   // the device's own pages, as many cards side by side as fit (a printer's paper)
};

// Every card of the content on the device. False when the device refused its
// page size, a painter or a new page: nothing sound was made.
bool PaintCards(QPagedPaintDevice& device, const CardContent& content, CardPaper paper);

} // namespace table
