// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class TUpDown;

// What assistive tools are told of a spinner: a spin button named after its
// input, holding its position as its value, with its two arrows as child
// buttons ("Augmenter" above "Diminuer"). Setting the value presses an arrow
// as often as it takes.
class AccessibleUpDown : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleUpDown(TUpDown* spinner);

    void* interface_cast(QAccessible::InterfaceType t) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TUpDown* spinner() const;
};
