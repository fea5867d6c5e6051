// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A caption drawn on its window's surface, never focused. It sizes itself to
// its caption on one line in its font; its left and top edges stay. A label
// given an accessible name (a result) offers its caption as its value.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent);

    QString Caption() const { return text(); }
    // Writing the caption it already holds leaves the label untouched.
    void SetCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    void AdjustBounds();
};
