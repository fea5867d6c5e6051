// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QWidget;

// Counts the paints of some widgets, so that a test or a benchmark can say
// which of them an edit repainted, and how often.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const QList<QWidget*>& widgets);

    // The widget's paints, or -1 for a widget not counted.
    int Of(const QWidget* widget) const;
    // Whether every widget was painted exactly as often as asked.
    bool EachPainted(int times) const;
    // « name count » for each widget, to say what went wrong.
    QString Counts() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QObject*, int> paints_;
};
