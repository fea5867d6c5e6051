// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// What assistive tools are told of a preset button: a radio button named by
// its item, checked when it is the group's selection; pressing it is a click.
class AccessiblePresetButton : public QAccessibleWidget {
public:
    explicit AccessiblePresetButton(QAbstractButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QAbstractButton* button() const;
};
