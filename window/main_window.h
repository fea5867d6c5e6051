// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/edit.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"

// The main window: cog, chainring, wheel and cadence inputs, each an edit box
// with its spinner and a group of presets, and the two results. The handlers
// keep the inputs, the preset selections and the results in step; the
// controls hold all the state.
//
//   input           box    spinner  range       presets
//   cog             Edit1  UpDown1  5..50       RadioGroup1
//   chainring       Edit2  UpDown2  5..70       RadioGroup2
//   wheel diameter  Edit3  UpDown3  100..1000   RadioGroup3
//   circumference   Edit4  UpDown4  314..3142   RadioGroup3 (diameter and
//                                               circumference kept in step)
//   cadence         Edit5  UpDown5  10..200     RadioGroup4
//
//   result                          label
//   development, metres per turn    Label8, by UpdateDevelopment
//   speed, km/h                     Label9, by UpdateSpeed
//
// The spinners' positions are the values: a handler writes a box's number or
// a preset into its spinner, then calls UpdateDevelopment, which reads the
// positions, writes Label8 and ends with UpdateSpeed for Label9. Only a step
// of the cadence's spinner (UpDown5Click) calls UpdateSpeed alone: the cadence
// enters the speed only.
class TForm1 : public TForm {
    Q_OBJECT

public:
    TForm1();
    ~TForm1() override;

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TUpDown* UpDown2 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TEdit* Edit3 = nullptr;
    TUpDown* UpDown3 = nullptr;
    TEdit* Edit4 = nullptr;
    TUpDown* UpDown4 = nullptr;
    TRadioGroup* RadioGroup3 = nullptr;
    TLabel* Label8 = nullptr;
    TEdit* Edit5 = nullptr;
    TUpDown* UpDown5 = nullptr;
    TLabel* Label9 = nullptr;
    TRadioGroup* RadioGroup4 = nullptr;
    TLabel* Label10 = nullptr;

    void Edit2Exit(QObject* Sender);
    void Edit1Exit(QObject* Sender);
    void FormActivate(QObject* Sender);
    void RadioGroup1Click(QObject* Sender);
    void UpDown1Click(QObject* Sender, TUDBtnType Button);
    void RadioGroup2Click(QObject* Sender);
    void UpDown2Click(QObject* Sender, TUDBtnType Button);
    void Edit3Exit(QObject* Sender);
    void Edit4Exit(QObject* Sender);
    void UpDown3Changing(QObject* Sender, bool& AllowChange);
    void RadioGroup3Click(QObject* Sender);
    void UpDown3Click(QObject* Sender, TUDBtnType Button);
    void UpDown4Click(QObject* Sender, TUDBtnType Button);
    void UpDown4Changing(QObject* Sender, bool& AllowChange);
    void Edit5Exit(QObject* Sender);
    void RadioGroup4Click(QObject* Sender);
    void UpDown5Click(QObject* Sender, TUDBtnType Button);
    void Edit3Enter(QObject* Sender);
    void Edit4Enter(QObject* Sender);
    void Edit1Enter(QObject* Sender);
    void Edit2Enter(QObject* Sender);
    void Edit5Enter(QObject* Sender);

private:
    // Entry and exit of a box do the same.
    void TakeUpCog();
    void TakeUpChainring();
    void TakeUpDiameter();
    void TakeUpCircumference();
    void TakeUpCadence();
};

// The one main window, set as soon as it is allocated.
extern TForm1* Form1;

// The development from the chainring, circumference and cog positions into
// Label8, then UpdateSpeed.
void UpdateDevelopment();
// The speed from the cadence, chainring, circumference and cog positions into Label9.
void UpdateSpeed();
