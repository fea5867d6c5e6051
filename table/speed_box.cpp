// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/speed_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace table {
namespace {

// The unit the box reads, the same in every language.
const QString kUnit = QStringLiteral("km/h");

// A typed text as a figure and the unit after it: the unit starts at the
// first letter or «/», so that « 15 mph » is 15 and « mph ».
struct Typed {
    QString figure;
    QString unit;
};

Typed Split(const QString& text) {
    const auto start =
        std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter() || c == u'/'; });
    const qsizetype at = start - text.cbegin();
    return {text.left(at).trimmed(), text.mid(at).trimmed()};
}

bool IsOwnUnit(const QString& unit) {
    return unit.isEmpty() || unit.compare(kUnit, Qt::CaseInsensitive) == 0;
}

// « k », « km », « km/ »: the box's unit on its way.
bool StartsOwnUnit(const QString& unit) {
    return kUnit.startsWith(unit, Qt::CaseInsensitive);
}

} // namespace

SpeedBox::SpeedBox(QWidget* parent) : QDoubleSpinBox(parent) {
    setSuffix(u' ' + kUnit);
}

bool SpeedBox::HasForeignUnit() const {
    const QString text = lineEdit()->text();
    return text != specialValueText() && !IsOwnUnit(Split(text).unit);
}

QValidator::State SpeedBox::validate(QString& text, int& pos) const {
    // The line box puts the suffix back after whatever is typed; after a unit
    // of the user's own it is not the box's to add.
    if (text.endsWith(suffix()) && text != suffix()) {
        const QString before = text.chopped(suffix().size());
        if (before == specialValueText() || !Split(before).unit.isEmpty()) {
            text = before;
            pos = std::min(pos, static_cast<int>(text.size()));
        }
    }
    if (text == specialValueText()) {
        return QValidator::Acceptable;
    }
    const Typed split = Split(text);
    QString figure = split.figure + suffix();
    int figurePos = static_cast<int>(split.figure.size());
    const QValidator::State number = QDoubleSpinBox::validate(figure, figurePos);
    if (IsOwnUnit(split.unit)) {
        return number;
    }
    if (number == QValidator::Invalid && StartsOwnUnit(split.unit)) {
        return QValidator::Invalid;
    }
    // Another unit, or one on its way: kept as typed, to be refused in words
    // once confirmed rather than swallowed a key at a time.
    return QValidator::Intermediate;
}

double SpeedBox::valueFromText(const QString& text) const {
    if (text == specialValueText()) {
        return minimum();
    }
    const Typed split = Split(text);
    if (!IsOwnUnit(split.unit)) {
        return value();
    }
    return QDoubleSpinBox::valueFromText(split.figure + suffix());
}

void SpeedBox::keyPressEvent(QKeyEvent* event) {
    const bool confirm = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!confirm || !HasForeignUnit()) {
        QDoubleSpinBox::keyPressEvent(event);
        return;
    }
    // Left as typed: reading it would take it in the wrong unit, and the box's
    // own confirmation would put the last value back without a word.
    lineEdit()->selectAll(); // the box's own selectAll would stop at its suffix
    event->ignore();
    Q_EMIT Refused();
}

void SpeedBox::focusOutEvent(QFocusEvent* event) {
    if (!HasForeignUnit()) {
        QDoubleSpinBox::focusOutEvent(event);
        return;
    }
    // The box's own handling puts the last value's text back; the typed text
    // stays in sight, marked, for mending.
    const QString typed = lineEdit()->text();
    QDoubleSpinBox::focusOutEvent(event);
    lineEdit()->setText(typed);
    Q_EMIT Refused();
}

} // namespace table
