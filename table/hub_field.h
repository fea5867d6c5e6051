// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/setup.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QLineEdit;

namespace table {

// The setup's hub: none, one of the presets, or typed ratios with an optional
// name and smallest input ratio. A preset's ratios are shown, not typed; a
// typed hub keeps the texts as written, checked by the core like a file's.
// The chooser is left for the form to place in its own row, beside its
// caption; the field itself holds the typed texts.
class HubField : public QWidget {
    Q_OBJECT

public:
    explicit HubField(QWidget* parent = nullptr);

    // Shows the hub, or none, without telling of a change.
    void Show(const std::optional<gearing::HubChoice>& hub);
    // The hub the fields describe; its ratios are not checked here.
    std::optional<gearing::HubChoice> Read() const;

    // The chooser, to place, and the box a refused ratio marks.
    QWidget* Chooser() const;
    QWidget* Ratios() const;

Q_SIGNALS:
    // A hub picked, or a typed text confirmed.
    void Edited();

private:
    void Pick(int index);
    bool TypedChosen() const;
    void AllowTyping(bool typed);

    QComboBox* hubs_;
    QLineEdit* ratios_;
    QLineEdit* name_;
    QLineEdit* minimum_;
};

} // namespace table
