// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QLabel>
#include <QSize>
#include <QString>

namespace table {

// A word-wrapped label whose text changes with every edit. It lays its text
// out once for each width the layout asks for, and takes its size hint from
// its height at its widest; the smallest size it asks for is some ten signs
// on a line. A plain wrapped label lays its text out again for each of
// them, several times over in one layout pass, which at every edit cost more
// than the comparison it shows.
class WrappedLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    // Forgets the sizes worked out for another text or font.
    void Follow() const;
    QSize Margins() const;

    mutable QString text_;
    mutable QFont font_;
    mutable QSize sizeHint_;
    mutable QHash<int, int> heights_;
};

} // namespace table
