// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/setup.h"

#include <QString>
#include <QUndoCommand>
#include <functional>

namespace table {

// One change of the setup on Édition › Annuler's stack: it hands the window
// the setup after the change, or the one before it when undone.
class SetupChange : public QUndoCommand {
public:
    using Adopt = std::function<void(const gearing::Setup&)>;

    SetupChange(gearing::Setup before, gearing::Setup after, Adopt adopt);

    void undo() override;
    void redo() override;

private:
    gearing::Setup before_;
    gearing::Setup after_;
    Adopt adopt_;
};

// What changed from one setup to the other, as the Annuler and Rétablir
// items name it: « plateaux », « roue »…, or « réglages » for several fields.
QString ChangeName(const gearing::Setup& before, const gearing::Setup& after);

} // namespace table
