// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/main_layout.h"

#include "window/main_window.h"

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QStringList>
#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

namespace {

// Builds the main window from constant tables. LoadMainLayout walks kControls once: the type of a
// row's member pointer decides which control class is created and which Configure overload sets it
// up, and Bind turns the row's handlers into events on the form. The passes over kSpinners and
// kGroups set what needs the finished controls, so they must come after the first loop has filled
// the form's pointers. The Tab order is gathered on the way and handed over once.
enum class FontKind { Window, Heading, Result };

using NotifyHandler = void (TForm1::*)(QObject* Sender);
using SpinnerClickHandler = void (TForm1::*)(QObject* Sender, TUDBtnType Button);
using SpinnerChangingHandler = void (TForm1::*)(QObject* Sender, bool& AllowChange);

// A row names just the handlers it needs, in the order declared here as designated initializers
// require; the others stay null and Bind makes them empty events. A handler takes effect only if
// the Configure overload for that control reads it: onClick on an edit box would be ignored.
struct Events {
    NotifyHandler onEnter = nullptr;
    NotifyHandler onExit = nullptr;
    NotifyHandler onClick = nullptr;
    SpinnerClickHandler onSpinnerClick = nullptr;
    SpinnerChangingHandler onChanging = nullptr;
};

// The member a control is stored in; its type is the control's kind.
using Member = std::variant<TLabel * TForm1::*, TEdit * TForm1::*, TUpDown * TForm1::*,
                            TRadioGroup * TForm1::*>;

struct ControlRow {
    const char* name;
    Member member;
    int left, top, width, height;
    const char* text; // caption of a label or a group, text of an edit box
    // Window means the control keeps the font it inherits from the form.
    FontKind font;
    int tabOrder;
    Events events;
    const char* accessibleName;
};

// Lies outside the Tab positions, which run from 0 to 13 in the table.
constexpr int kNoTab = -1;

// Creation order. Positions are in the client area, at 96 pixels per inch.
const ControlRow kControls[] = {
    // clang-format off
    {"Label1", &TForm1::Label1, 0, 24, 57, 16, "Pignon :", FontKind::Heading, kNoTab, {}, nullptr},
    {"Label2", &TForm1::Label2, 0, 88, 62, 16, "Plateau :", FontKind::Heading, kNoTab, {}, nullptr},
    {"Label3", &TForm1::Label3, 0, 160, 46, 16, "Roue :", FontKind::Heading, kNoTab, {}, nullptr},
    {"Label4", &TForm1::Label4, 0, 280, 168, 16, "Fréquence de pédalage", FontKind::Heading, kNoTab, {}, nullptr},
    {"Label5", &TForm1::Label5, 0, 227, 119, 16, "Développement :", FontKind::Heading, kNoTab, {}, nullptr},
    {"Label6", &TForm1::Label6, 56, 160, 73, 13, "Diamètre : (mm)", FontKind::Window, kNoTab, {}, nullptr},
    {"Label7", &TForm1::Label7, 56, 184, 97, 13, "Circonférence : (mm)", FontKind::Window, kNoTab, {}, nullptr},
    {"Label8", &TForm1::Label8, 176, 224, 55, 20, "Label8", FontKind::Result, kNoTab, {}, "Développement"},
    {"Label9", &TForm1::Label9, 176, 344, 55, 20, "Label9", FontKind::Result, kNoTab, {}, "Vitesse"},
    {"Label10", &TForm1::Label10, 0, 344, 61, 16, "Vitesse :", FontKind::Heading, kNoTab, {}, nullptr},
    {"UpDown1", &TForm1::UpDown1, 97, 21, 13, 21, nullptr, FontKind::Window, 0,
     {.onSpinnerClick = &TForm1::UpDown1Click}, "Pignon"},
    {"Edit1", &TForm1::Edit1, 72, 21, 25, 21, "11", FontKind::Window, 1,
     {.onEnter = &TForm1::Edit1Enter, .onExit = &TForm1::Edit1Exit}, "Pignon"},
    {"Edit2", &TForm1::Edit2, 72, 88, 25, 21, "52", FontKind::Window, 2,
     {.onEnter = &TForm1::Edit2Enter, .onExit = &TForm1::Edit2Exit}, "Plateau"},
    {"UpDown2", &TForm1::UpDown2, 97, 88, 13, 21, nullptr, FontKind::Window, 3,
     {.onSpinnerClick = &TForm1::UpDown2Click}, "Plateau"},
    {"RadioGroup1", &TForm1::RadioGroup1, 112, 0, 537, 57, "Pignon", FontKind::Window, 4,
     {.onClick = &TForm1::RadioGroup1Click}, nullptr},
    {"RadioGroup2", &TForm1::RadioGroup2, 112, 64, 537, 65, "Plateau", FontKind::Window, 5,
     {.onClick = &TForm1::RadioGroup2Click}, nullptr},
    {"Edit3", &TForm1::Edit3, 176, 152, 41, 21, "700", FontKind::Window, 6,
     {.onEnter = &TForm1::Edit3Enter, .onExit = &TForm1::Edit3Exit}, "Diamètre (mm)"},
    {"UpDown3", &TForm1::UpDown3, 217, 152, 13, 21, nullptr, FontKind::Window, 7,
     {.onSpinnerClick = &TForm1::UpDown3Click, .onChanging = &TForm1::UpDown3Changing},
     "Diamètre (mm)"},
    {"Edit4", &TForm1::Edit4, 176, 176, 41, 21, "2\u00A0199", FontKind::Window, 8,
     {.onEnter = &TForm1::Edit4Enter, .onExit = &TForm1::Edit4Exit}, "Circonférence (mm)"},
    {"UpDown4", &TForm1::UpDown4, 217, 176, 13, 21, nullptr, FontKind::Window, 9,
     {.onSpinnerClick = &TForm1::UpDown4Click, .onChanging = &TForm1::UpDown4Changing},
     "Circonférence (mm)"},
    {"RadioGroup3", &TForm1::RadioGroup3, 248, 136, 401, 73, "Roue", FontKind::Window, 10,
     {.onClick = &TForm1::RadioGroup3Click}, nullptr},
    {"Edit5", &TForm1::Edit5, 176, 280, 33, 21, "60", FontKind::Window, 11,
     {.onEnter = &TForm1::Edit5Enter, .onExit = &TForm1::Edit5Exit}, "Fréquence de pédalage"},
    {"UpDown5", &TForm1::UpDown5, 209, 280, 13, 21, nullptr, FontKind::Window, 12,
     {.onSpinnerClick = &TForm1::UpDown5Click}, "Fréquence de pédalage"},
    {"RadioGroup4", &TForm1::RadioGroup4, 248, 256, 401, 65, "Fréquence de pédalage", FontKind::Window, 13,
     {.onClick = &TForm1::RadioGroup4Click}, nullptr},
    // clang-format on
};

struct SpinnerRow {
    TUpDown* TForm1::*spinner;
    TEdit* TForm1::*associate;
    std::int16_t min, max, position;
};

// π times 100 is 314.16 and π times 1000 is 3141.59, so the circumference range takes in what the
// diameter range converts to. The starting positions repeat the box texts in kControls, 2199 for
// the grouped 2 199, and the two must be changed together.
const SpinnerRow kSpinners[] = {
    {&TForm1::UpDown1, &TForm1::Edit1, 5, 50, 11},
    {&TForm1::UpDown2, &TForm1::Edit2, 5, 70, 52},
    {&TForm1::UpDown3, &TForm1::Edit3, 100, 1000, 700},
    {&TForm1::UpDown4, &TForm1::Edit4, 314, 3142, 2199},
    {&TForm1::UpDown5, &TForm1::Edit5, 10, 200, 60},
};

struct GroupRow {
    TRadioGroup* TForm1::*group;
    int columns;
};

// The groups are still empty when their columns are set; FormActivate adds the items later.
const GroupRow kGroups[] = {
    {&TForm1::RadioGroup1, 10},
    {&TForm1::RadioGroup2, 4},
    {&TForm1::RadioGroup3, 2},
    {&TForm1::RadioGroup4, 4},
};

constexpr const char* kCaption = "Développements cyclistes";
constexpr const char* kIcon = ":/icons/developpements.png";
// Left, top, width and height. The groups on the right end at x = 649 (112 + 537 and 248 + 401),
// inside the width of 661.
constexpr QRect kOuterBounds(65, 121, 661, 409);

// "MS Sans Serif" stands for a plain sans-serif face; the pixel heights and
// styles are what matter. Naming the faces that stand in for it spares the
// font matcher a fallback search for every font the window makes.
constexpr const char* kWindowFace = "MS Sans Serif";
const QStringList kStandInFaces{"DejaVu Sans", "Liberation Sans", "Noto Sans"};

// Sizes are in pixels rather than points, so that the text keeps to the pixel boxes of kControls
// whatever the screen's resolution: a heading's 13 pixels go into a label 16 high.
QFont MakeFont(FontKind kind) {
    // Substitutions are kept for the whole process, so the list is added only while none exists
    // and later calls leave it alone.
    if (QFont::substitutes(QString::fromUtf8(kWindowFace)).isEmpty()) {
        QFont::insertSubstitutions(QString::fromUtf8(kWindowFace), kStandInFaces);
    }
    QFont font(QString::fromUtf8(kWindowFace));
    font.setStyleHint(QFont::SansSerif);
    switch (kind) {
    case FontKind::Window:
        font.setPixelSize(11);
        break;
    case FontKind::Heading:
        font.setPixelSize(13);
        font.setBold(true);
        font.setUnderline(true);
        break;
    case FontKind::Result:
        font.setPixelSize(16);
        font.setBold(true);
        break;
    }
    return font;
}

// The overload is picked by the handler's type. The closure refers to the form without owning it,
// so the form must outlive the events; a null handler gives an empty event instead of a closure
// that would call through a null pointer.
TNotifyEvent Bind(TForm1& form, NotifyHandler handler) {
    if (handler == nullptr) {
        return {};
    }
    return [&form, handler](QObject* sender) { (form.*handler)(sender); };
}

TUDClickEvent Bind(TForm1& form, SpinnerClickHandler handler) {
    if (handler == nullptr) {
        return {};
    }
    return
        [&form, handler](QObject* sender, TUDBtnType button) { (form.*handler)(sender, button); };
}

// `allow` is passed on by reference, so a handler's refusal reaches the spinner.
TUDChangingEvent Bind(TForm1& form, SpinnerChangingHandler handler) {
    if (handler == nullptr) {
        return {};
    }
    return [&form, handler](QObject* sender, bool& allow) { (form.*handler)(sender, allow); };
}

QString Text(const ControlRow& row) {
    return QString::fromUtf8(row.text);
}

// LoadMainLayout picks among these overloads at compile time, so a control type added to Member
// needs one of its own before the code builds.
void Configure(TForm1& /*form*/, TLabel* label, const ControlRow& row) {
    label->SetCaption(Text(row));
}

void Configure(TForm1& form, TEdit* edit, const ControlRow& row) {
    edit->SetText(Text(row));
    edit->OnEnter = Bind(form, row.events.onEnter);
    edit->OnExit = Bind(form, row.events.onExit);
}

// No text, range or position is set here: a spinner row has a null text, and its numbers come from
// kSpinners.
void Configure(TForm1& form, TUpDown* spinner, const ControlRow& row) {
    spinner->OnChanging = Bind(form, row.events.onChanging);
    spinner->OnClick = Bind(form, row.events.onSpinnerClick);
}

void Configure(TForm1& form, TRadioGroup* group, const ControlRow& row) {
    group->SetCaption(Text(row));
    group->OnClick = Bind(form, row.events.onClick);
}

} // namespace

void LoadMainLayout(TForm1& form) {
    form.setObjectName(QStringLiteral("Form1"));
    form.setWindowTitle(QString::fromUtf8(kCaption));
    form.setWindowIcon(QIcon(QString::fromUtf8(kIcon)));
    form.setFont(MakeFont(FontKind::Window));
    form.SetDesignedBounds(kOuterBounds);
    form.OnActivate = Bind(form, &TForm1::FormActivate);

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ControlRow& row : kControls) {
        // The visit instantiates the lambda for each control type. For a TLabel row, form.*member
        // is a TLabel*&, from which the two removals leave TLabel as the class to create.
        QWidget* control = std::visit(
            [&](auto member) -> QWidget* {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
                // The client area becomes the parent, so positions count from its corner and Qt
                // deletes the control with it; the form's pointers own nothing.
                auto* created = new Control(form.ClientArea());
                form.*member = created;
                created->setObjectName(QString::fromUtf8(row.name));
                if (row.font != FontKind::Window) {
                    created->setFont(MakeFont(row.font));
                }
                created->setGeometry(row.left, row.top, row.width, row.height);
                Configure(form, created, row);
                return created;
            },
            row.member);
        if (row.accessibleName != nullptr) {
            control->setAccessibleName(QString::fromUtf8(row.accessibleName));
        }
        if (row.tabOrder != kNoTab) {
            tabOrder.emplace_back(row.tabOrder, control);
        }
    }
    // The rows already stand in Tab order, but sorting lets the table be rearranged freely; rows
    // with an equal position would keep their creation order.
    std::stable_sort(tabOrder.begin(), tabOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<QWidget*> order;
    for (const auto& entry : tabOrder) {
        order.append(entry.second);
    }
    form.SetTabOrder(order);

    // Told in this order: the edit box, the range, the position.
    for (const SpinnerRow& row : kSpinners) {
        TUpDown* spinner = form.*row.spinner;
        // Attaching has to wait for this second pass: UpDown1 is created before Edit1, so the
        // box's pointer is still null when its spinner is made.
        spinner->SetAssociate(form.*row.associate);
        spinner->SetMin(row.min);
        spinner->SetMax(row.max);
        spinner->SetPosition(row.position);
    }
    for (const GroupRow& row : kGroups) {
        (form.*row.group)->SetColumns(row.columns);
    }
}
