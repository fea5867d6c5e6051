// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/chainline_field.h"

#include "table/fault_text.h"
#include "table/spin_box_value.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace table {
namespace {

// Wide enough for a slip to be typed and worded with its range, not clamped unseen.
constexpr double kLargestTyped = 999.9;

QDoubleSpinBox* NewTenthsBox(const char* objectName, const QString& accessibleName,
                             const QString& suffix, gearing::Field field) {
    // Made without a parent; the group takes ownership when the box is added to its layout.
    auto* box = new QDoubleSpinBox;
    box->setObjectName(QLatin1String(objectName));
    box->setAccessibleName(accessibleName);
    box->setDecimals(1);
    box->setRange(0, kLargestTyped);
    // Chainstays move by a whole millimetre a step, the smaller measures by a tenth.
    box->setSingleStep(field == gearing::Field::Chainstay ? 1.0 : 0.1);
    box->setSuffix(suffix);
    // The change is reported when the entry is finished, not at each key, so a half-typed number
    // does not count as an edit.
    box->setKeyboardTracking(false);
    // The field's range serves only the tooltip here; the box itself takes anything from 0 to
    // 999.9.
    const gearing::Range range = gearing::RangeOf(field);
    box->setToolTip(ChainlineField::tr("De %1 à %2")
                        .arg(FaultText::Tenths(range.min), FaultText::Tenths(range.max)));
    return box;
}

} // namespace

// Each entry of values_ ties a field to its Chainline member and its box. Show, Read and
// FieldWidget all walk this one table, so a new measure needs an entry here and a caption at the
// same position below.
ChainlineField::ChainlineField(QWidget* parent)
    : QGroupBox(tr("Li&gne de chaîne"), parent),
      values_{
          {gearing::Field::ChainlineFront, &gearing::Chainline::front,
           NewTenthsBox("chainlineFront", tr("Ligne de chaîne avant"), tr(" mm"),
                        gearing::Field::ChainlineFront)},
          {gearing::Field::ChainlineRear, &gearing::Chainline::rear,
           NewTenthsBox("chainlineRear", tr("Ligne de chaîne arrière"), tr(" mm"),
                        gearing::Field::ChainlineRear)},
          {gearing::Field::Chainstay, &gearing::Chainline::chainstay,
           NewTenthsBox("chainstay", tr("Longueur des bases"), tr(" mm"),
                        gearing::Field::Chainstay)},
          {gearing::Field::RingSpacing, &gearing::Chainline::ringSpacing,
           NewTenthsBox("ringSpacing", tr("Écart entre plateaux"), tr(" mm"),
                        gearing::Field::RingSpacing)},
          {gearing::Field::CogPitch, &gearing::Chainline::cogPitch,
           NewTenthsBox("cogPitch", tr("Écart entre pignons"), tr(" mm"),
                        gearing::Field::CogPitch)},
          {gearing::Field::MaxChainAngle, &gearing::Chainline::maxAngle,
           NewTenthsBox("maxAngle", tr("Angle de chaîne maximal"), tr("°"),
                        gearing::Field::MaxChainAngle)},
      } {
    setObjectName(QStringLiteral("chainline"));
    setAccessibleName(tr("Ligne de chaîne"));
    const QString captions[] = {tr("Avant :"),           tr("Arrière :"),
                                tr("Bases :"),           tr("Écart des plateaux :"),
                                tr("Pas des pignons :"), tr("Angle maximal :")};
    // Two pairs a row, so that the group stays as short as the form's other rows.
    auto* layout = new QGridLayout(this);
    for (std::size_t i = 0; i < std::size(values_); ++i) {
        auto* caption = new QLabel(captions[i]);
        caption->setBuddy(values_[i].box);
        // Each pair takes two grid columns, caption then box. Entry 3 goes to row 1, with its
        // caption in column 2 and its box in column 3.
        const int row = static_cast<int>(i / 2);
        const int column = static_cast<int>(i % 2) * 2;
        layout->addWidget(caption, row, column);
        layout->addWidget(values_[i].box, row, column + 1);
        connect(values_[i].box, &QDoubleSpinBox::valueChanged, this, &ChainlineField::Edited);
    }
    // Only the box columns stretch; the captions keep their own width.
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(3, 1);
    // Checkable once its boxes are in, so that unchecking disables them all.
    setCheckable(true);
    // The form starts unchecked, with the default figures in its boxes.
    Show(std::nullopt);
    // Qt emits clicked only when the user ticks the group, not on setChecked, so the check made by
    // Show does not count as an edit.
    connect(this, &QGroupBox::clicked, this, &ChainlineField::Edited);
}

void ChainlineField::Show(const std::optional<gearing::Chainline>& chainline) {
    // Holds back the group's own signals until Show returns, so filling the form from a setup does
    // not look like the user's edit. Qt still enables or disables the boxes with the check.
    const QSignalBlocker quiet(this);
    setChecked(chainline.has_value());
    // Without frame data, the boxes offer a common frame's to start from.
    const gearing::Chainline shown = chainline.value_or(gearing::Chainline());
    for (const Value& value : values_) {
        // Chainline keeps whole tenths: a stored 435 is shown as 43.5.
        ShowValue(value.box, shown.*value.member / 10.0);
    }
}

std::optional<gearing::Chainline> ChainlineField::Read() const {
    // An unchecked group means no frame data, whatever figures its disabled boxes still show.
    if (!isChecked()) {
        return std::nullopt;
    }
    gearing::Chainline chainline;
    for (const Value& value : values_) {
        // The box's double may fall a hair below the tenth it shows, so it is rounded, not cut:
        // 43.5 gives back 435. Figures outside the tooltip's range are returned as typed.
        chainline.*value.member = qRound(value.box->value() * 10);
    }
    return chainline;
}

QWidget* ChainlineField::FieldWidget(gearing::Field field) const {
    for (const Value& value : values_) {
        if (value.field == field) {
            return value.box;
        }
    }
    // A field with no box in this group gives null, which the caller must expect.
    return nullptr;
}

} // namespace table
