// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDoubleSpinBox>
#include <QString>

namespace table {

// The box of « Vitesse visée »: a speed in km/h to a tenth, « aucune » at
// zero. Its one unit is km/h, written or not: « 15 », « 15 km/h »,
// « 15km/h », « 15,5 km/h » all read 15 or 15.5 km/h. A text with another
// unit, « 15 mph », is neither read as km/h nor dropped unseen: it can be
// typed, and confirmed it stays in the box, the value as it was, and Refused
// tells. Other units would be read here.
class SpeedBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    explicit SpeedBox(QWidget* parent = nullptr);

    // Whether the box holds a unit it does not read, confirmed or not.
    bool HasForeignUnit() const;

Q_SIGNALS:
    // A text with a unit the box does not read was confirmed, by Enter or by
    // leaving the box.
    void Refused();

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    double valueFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace table
