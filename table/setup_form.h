// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gearing/setup.h"

#include <QString>
#include <QWidget>
#include <optional>
#include <variant>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace table {

class ChainlineField;
class HubField;
class SpeedBox;

// The inputs of a setup: chainrings and cassette as tooth lists with presets,
// a hub, the wheel by tyre marking, diameter or circumference, crank length,
// cadence and cadence band, a target speed, the frame's chainline, and a name.
// It shows a setup and reads one back; it checks nothing itself and tells
// when a field has been changed.
//
// Object names, kept stable for tests and the end-to-end run, in tab order:
// name, chainrings, chainsets, cassette, cassettes; hubs (the hub chooser),
// hubRatios, hubName, hubMinimum (typed hub only); wheelGiven, tyre, tyres,
// diameter, circumference, crank, cadence, bandMin, bandMax, targetSpeed;
// chainline (the checkable group), chainlineFront, chainlineRear, chainstay,
// ringSpacing, cogPitch, maxAngle; and fault, the reason of a refused input.
class SetupForm : public QWidget {
    Q_OBJECT

public:
    explicit SetupForm(QWidget* parent = nullptr);

    // Shows the setup in every field, without telling of a change.
    void Show(const gearing::Setup& setup);

    // What is wrong with the fields: the one to mark and the reason, in the
    // user's language.
    struct Fault {
        gearing::Field field;
        QString reason;
    };

    // The setup the fields describe, or the fault of the first field that does
    // not describe one.
    std::variant<gearing::Setup, Fault> Read() const;

    // Marks the field and shows the reason beside the fields, on the
    // accessibility bus too, until the next Show or ClearFault. The typed text stays.
    void ShowFault(const Fault& fault);
    void ClearFault();
    bool HasFault() const;
    // The fault shown, while there is one.
    const std::optional<Fault>& ShownFault() const { return shownFault_; }
    // Puts the focus in the field of the fault shown, its text selected for mending.
    void FocusFault();

Q_SIGNALS:
    // A field took a new value: typed and confirmed, stepped or picked.
    void Edited();

private:
    void PickChainset(int index);
    void PickCassette(int index);
    void PickTyre(int index);
    void ShowWheelGiven(gearing::WheelGiven given);
    void Edit();
    QWidget* FieldWidget(gearing::Field field) const;

    QLineEdit* name_;
    QLineEdit* chainrings_;
    QComboBox* chainsets_;
    QLineEdit* cassette_;
    QComboBox* cassettes_;
    QComboBox* wheelGiven_;
    QLineEdit* tyre_;
    QComboBox* tyres_;
    QSpinBox* diameter_;
    QSpinBox* circumference_;
    QDoubleSpinBox* crank_;
    QSpinBox* cadence_;
    QSpinBox* bandMin_;
    QSpinBox* bandMax_;
    HubField* hub_;
    SpeedBox* targetSpeed_;
    ChainlineField* chainline_;
    QLabel* fault_;
    // The setup shown last: Read keeps any part no field shows, so that an
    // edit or a save never drops it.
    gearing::Setup shown_;
    QWidget* marked_ = nullptr;
    std::optional<Fault> shownFault_;
};

} // namespace table
