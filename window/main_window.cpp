// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/main_window.h"

#include "calc/development.h"
#include "calc/integer_text.h"
#include "calc/presets.h"
#include "calc/wheel.h"
#include "window/main_layout.h"
#include "window/user_locale.h"

// Handles the main window's events and recomputes its results. A preset click pushes a table value
// into a spinner, a spinner click clears the preset selection because the step has left it, and
// entering or leaving a box takes up its text. The wheel is held twice, as diameter and
// circumference, so a change to one is converted into the other. The two update functions reach
// the controls through the global Form1, which must be set before a handler runs.
TForm1* Form1 = nullptr;

namespace {

// Text is read in the user's number format, so a grouped 2 199 can be taken up; the way back below
// is given no format.
std::int32_t TextToInteger(const QString& text) {
    return calc::TextToInteger(text.toStdString(), UserNumberFormat());
}

QString IntegerToText(std::int32_t value) {
    return QString::fromStdString(calc::IntegerToText(value));
}

void FillPresets(TRadioGroup* group, const calc::PresetTable& table) {
    for (const calc::PresetRow& row : table.rows) {
        group->AddItem(QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size())));
    }
    group->SetItemIndex(table.defaultRow);
}

void ApplyPreset(const calc::PresetTable& table, TRadioGroup* group, TUpDown* spinner) {
    if (const auto value = calc::PresetValue(table, group->ItemIndex())) {
        spinner->SetPosition(*value);
    }
}

// Converting a pair that is already in step again would only lose a
// millimetre to truncation at every pass of the focus.
bool WheelInStep(std::int16_t diameter, std::int16_t circumference) {
    // One direction that agrees is enough. 700 gives 2199 (π × 700 = 2199.11), yet 2199 gives back
    // 699 (699.97 truncated); asking for both would make a pass through the circumference box
    // change 700 into 699.
    return calc::DiameterToCircumference(diameter) == circumference ||
           calc::CircumferenceToDiameter(circumference) == diameter;
}

} // namespace

TForm1::TForm1() {
    LoadMainLayout(*this);
}

// Cleared only when it points at this window, so deleting the main window leaves null rather than
// a dangling pointer.
TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

// The presets and the first results appear here, not in the constructor; until then the result
// labels show their placeholder captions from the layout.
void TForm1::FormActivate(QObject* /*Sender*/) {
    FillPresets(RadioGroup1, calc::CogPresets);
    FillPresets(RadioGroup2, calc::ChainringPresets);
    FillPresets(RadioGroup3, calc::WheelPresets);
    FillPresets(RadioGroup4, calc::CadencePresets);
    UpdateDevelopment();
}

void TForm1::RadioGroup1Click(QObject* /*Sender*/) {
    ApplyPreset(calc::CogPresets, RadioGroup1, UpDown1);
    UpdateDevelopment();
}

void TForm1::RadioGroup2Click(QObject* /*Sender*/) {
    ApplyPreset(calc::ChainringPresets, RadioGroup2, UpDown2);
    UpdateDevelopment();
}

void TForm1::RadioGroup3Click(QObject* /*Sender*/) {
    ApplyPreset(calc::WheelPresets, RadioGroup3, UpDown3);
    UpDown4->SetPosition(calc::DiameterToCircumference(UpDown3->Position()));
    UpdateDevelopment();
}

void TForm1::RadioGroup4Click(QObject* /*Sender*/) {
    ApplyPreset(calc::CadencePresets, RadioGroup4, UpDown5);
    UpdateDevelopment();
}

void TForm1::UpDown1Click(QObject* /*Sender*/, TUDBtnType /*Button*/) {
    RadioGroup1->SetItemIndex(-1);
    UpdateDevelopment();
}

void TForm1::UpDown2Click(QObject* /*Sender*/, TUDBtnType /*Button*/) {
    RadioGroup2->SetItemIndex(-1);
    UpdateDevelopment();
}

// The circumference is not touched here: its conversion belongs to UpDown3Changing.
void TForm1::UpDown3Click(QObject* /*Sender*/, TUDBtnType /*Button*/) {
    RadioGroup3->SetItemIndex(-1);
    UpdateDevelopment();
}

void TForm1::UpDown4Click(QObject* /*Sender*/, TUDBtnType /*Button*/) {
    RadioGroup3->SetItemIndex(-1);
    UpdateDevelopment();
}

// The cadence enters only the speed.
void TForm1::UpDown5Click(QObject* /*Sender*/, TUDBtnType /*Button*/) {
    RadioGroup4->SetItemIndex(-1);
    UpdateSpeed();
}

// The step is still pending, so the new diameter comes from PendingPosition. AllowChange is left
// as given, so nothing is refused here.
void TForm1::UpDown3Changing(QObject* /*Sender*/, bool& /*AllowChange*/) {
    UpDown4->SetPosition(calc::DiameterToCircumference(UpDown3->PendingPosition()));
    UpdateDevelopment();
}

void TForm1::UpDown4Changing(QObject* /*Sender*/, bool& /*AllowChange*/) {
    UpDown3->SetPosition(calc::CircumferenceToDiameter(UpDown4->PendingPosition()));
    UpdateDevelopment();
}

void TForm1::Edit1Enter(QObject* /*Sender*/) {
    TakeUpCog();
}
void TForm1::Edit1Exit(QObject* /*Sender*/) {
    TakeUpCog();
}
void TForm1::Edit2Enter(QObject* /*Sender*/) {
    TakeUpChainring();
}
void TForm1::Edit2Exit(QObject* /*Sender*/) {
    TakeUpChainring();
}
void TForm1::Edit3Enter(QObject* /*Sender*/) {
    TakeUpDiameter();
}
void TForm1::Edit3Exit(QObject* /*Sender*/) {
    TakeUpDiameter();
}
void TForm1::Edit4Enter(QObject* /*Sender*/) {
    TakeUpCircumference();
}
void TForm1::Edit4Exit(QObject* /*Sender*/) {
    TakeUpCircumference();
}
void TForm1::Edit5Enter(QObject* /*Sender*/) {
    TakeUpCadence();
}
void TForm1::Edit5Exit(QObject* /*Sender*/) {
    TakeUpCadence();
}

// The cog box converts no text: the spinner takes up a valid count, anything
// else is replaced without a message by the count it held.
void TForm1::TakeUpCog() {
    Edit1->SetText(IntegerToText(UpDown1->Position()));
    RadioGroup1->SetItemIndex(-1);
    UpdateDevelopment();
}

void TForm1::TakeUpChainring() {
    UpDown2->SetPosition(TextToInteger(Edit2->Text()));
    RadioGroup2->SetItemIndex(-1);
    UpdateDevelopment();
}

// Typing 663 over 700 with 2199 beside it: 663 gives 2082 and 2199 gives 699, so neither direction
// agrees and the circumference becomes 2082 in spinner and box. Passing through with 700 unchanged
// converts nothing.
void TForm1::TakeUpDiameter() {
    UpDown3->SetPosition(TextToInteger(Edit3->Text()));
    const std::int16_t diameter = UpDown3->Position();
    if (!WheelInStep(diameter, UpDown4->Position())) {
        const std::int32_t circumference = calc::DiameterToCircumference(diameter);
        UpDown4->SetPosition(circumference);
        Edit4->SetText(IntegerToText(circumference));
    }
    RadioGroup3->SetItemIndex(-1);
    UpdateDevelopment();
}

// Typing 2000 gives a diameter of 636, which would convert back to 1998; the pair 636 and 2000
// counts as in step through WheelInStep's second test, so the typed 2000 survives later passes.
void TForm1::TakeUpCircumference() {
    UpDown4->SetPosition(TextToInteger(Edit4->Text()));
    const std::int16_t circumference = UpDown4->Position();
    if (!WheelInStep(UpDown3->Position(), circumference)) {
        const std::int32_t diameter = calc::CircumferenceToDiameter(circumference);
        UpDown3->SetPosition(diameter);
        Edit3->SetText(IntegerToText(diameter));
    }
    RadioGroup3->SetItemIndex(-1);
    UpdateDevelopment();
}

void TForm1::TakeUpCadence() {
    UpDown5->SetPosition(TextToInteger(Edit5->Text()));
    RadioGroup4->SetItemIndex(-1);
    UpdateDevelopment();
}

void UpdateDevelopment() {
    const std::int16_t chainring = Form1->UpDown2->Position();
    const std::int16_t circumference = Form1->UpDown4->Position();
    const std::int16_t cog = Form1->UpDown1->Position();
    Form1->Label8->SetCaption(
        QString::fromStdString(calc::DevelopmentText(chainring, circumference, cog)));
    UpdateSpeed();
}

// Works from the positions, not from the rounded development: 52 × 2199 / 11 is 10.395 m, which at
// 60 turns a minute makes 37.42 km/h, where the shown 10.40 m would give 37.44.
void UpdateSpeed() {
    const std::int16_t cadence = Form1->UpDown5->Position();
    const std::int16_t chainring = Form1->UpDown2->Position();
    const std::int16_t circumference = Form1->UpDown4->Position();
    const std::int16_t cog = Form1->UpDown1->Position();
    Form1->Label9->SetCaption(
        QString::fromStdString(calc::SpeedText(cadence, chainring, circumference, cog)));
}
