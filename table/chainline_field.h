// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/setup.h"

#include <QGroupBox>
#include <optional>

class QDoubleSpinBox;

namespace table {

// The frame's data, all six or none: a checkable group of the front and rear
// chainlines, the chainstay, the ring spacing and cog pitch in mm, and the
// largest chain angle in degrees, each to a tenth. The boxes take any value
// to a tenth; the core says which lie outside their range.
class ChainlineField : public QGroupBox {
    Q_OBJECT

public:
    explicit ChainlineField(QWidget* parent = nullptr);

    // Shows the frame data, or none, without telling of a change.
    void Show(const std::optional<gearing::Chainline>& chainline);
    std::optional<gearing::Chainline> Read() const;

    // The box of one of the six values; nullptr for any other field.
    QWidget* FieldWidget(gearing::Field field) const;

Q_SIGNALS:
    // Checked, cleared, or a value typed and confirmed or stepped.
    void Edited();

private:
    struct Value {
        gearing::Field field;
        int gearing::Chainline::*member;
        QDoubleSpinBox* box;
    };
    Value values_[6];
};

} // namespace table
