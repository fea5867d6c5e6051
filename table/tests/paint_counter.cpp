// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/tests/paint_counter.h"

#include <QEvent>
#include <QStringList>
#include <QWidget>
#include <algorithm>

// Puts itself as an event filter on each widget and starts its count at zero, so that a widget
// never painted reads 0 and one not watched reads -1.
PaintCounter::PaintCounter(const QList<QWidget*>& widgets) {
    for (QWidget* widget : widgets) {
        widget->installEventFilter(this);
        paints_[widget] = 0;
    }
}

int PaintCounter::Of(const QWidget* widget) const {
    return paints_.value(widget, -1);
}

bool PaintCounter::EachPainted(int times) const {
    // True as well when no widget is watched.
    return std::all_of(paints_.cbegin(), paints_.cend(),
                       [times](int paints) { return paints == times; });
}

QString PaintCounter::Counts() const {
    QStringList counts;
    for (auto it = paints_.cbegin(); it != paints_.cend(); ++it) {
        counts << QStringLiteral("%1 %2").arg(it.key()->objectName()).arg(it.value());
    }
    return counts.join(QStringLiteral(", "));
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        ++paints_[watched];
    }
    // The event goes on to the widget, which paints as usual.
    return false;
}
