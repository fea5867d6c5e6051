// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/setup_form.h"

#include "calc/drivetrain_presets.h"
#include "table/chainline_field.h"
#include "table/hub_field.h"
#include "table/refused_colour.h"
#include "table/speed_box.h"
#include "table/spin_box_value.h"
#include "table/teeth_text.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

namespace table {
namespace {

// Builds the form that shows a setup in its widgets and reads one back. Show stores the setup in
// shown_ and fills the fields while the form's own signals are blocked; a user's change or a
// picked preset ends in Edit, which emits Edited and checks nothing. Read starts from shown_, lays
// the fields over it, and returns a Fault at the first text it cannot use. ShowFault and
// ClearFault keep marked_, fault_ and shownFault_ in step, so that one fault at a time is marked.
QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The box is made without a parent; it gets one when the constructor adds it to the form's layout,
// and the form then owns it.
QSpinBox* NewSpinBox(gearing::Range range, const QString& suffix, const QString& name) {
    auto* box = new QSpinBox;
    box->setRange(range.min, range.max);
    box->setSuffix(suffix);
    box->setAccessibleName(name);
    // A typed value counts once confirmed, not at every digit.
    box->setKeyboardTracking(false);
    return box;
}

QLineEdit* NewLineEdit(const QString& name) {
    auto* edit = new QLineEdit;
    edit->setAccessibleName(name);
    return edit;
}

// The placeholder shows while no row is chosen, which is how the list reads when ShowIndex gives
// it -1 for a value that matches no preset.
QComboBox* NewPresetBox(const QString& name) {
    auto* box = new QComboBox;
    box->setAccessibleName(name);
    box->setPlaceholderText(SetupForm::tr("Types courants"));
    return box;
}

// A cassette by its span and its speeds, «11-28 (11 vitesses)», a single
// sprocket by its teeth.
QString CassetteName(const calc::CassettePreset& preset) {
    const std::span<const int> cogs = preset.cogs;
    if (cogs.size() == 1) {
        return QString::number(cogs.front());
    }
    // tr fills %n with the number of sprockets and picks singular or plural by it, which leaves %1
    // and %2 for the ends. They are taken from the list as it stands, so a preset must list its
    // sprockets from smallest to largest.
    return SetupForm::tr("%1-%2 (%n vitesse(s))", nullptr, static_cast<int>(cogs.size()))
        .arg(cogs.front())
        .arg(cogs.back());
}

// The row of the preset with these teeth, or -1 for none.
template <typename Presets, typename Teeth>
int PresetIndex(const Presets& presets, Teeth teeth, const std::vector<int>& wanted) {
    for (std::size_t i = 0; i < presets.size(); ++i) {
        // Length and order both count: 34/50 does not match a 50/34 preset. A caller must pass the
        // teeth in the order the presets use.
        if (std::ranges::equal(presets[i].*teeth, wanted)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Compares parsed sizes, not texts, so two spellings of one size choose the same row. A marking
// that does not parse ends the loop before its first step, and the result is -1.
int TyreIndex(const QString& marking) {
    const auto parsed = calc::ParseTyreMarking(marking.toStdString());
    for (std::size_t i = 0; parsed && i < calc::TyrePresets.size(); ++i) {
        if (calc::TyrePresets[i].size == *parsed) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Leaves a box that already shows the text alone: no change to announce, no
// relayout, and the cursor where the user typed. A text the program puts in
// shows its start, where a list's first counts are, as a user reads it;
// setText alone would show its end.
void SetText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) {
        edit->setText(text);
        edit->setCursorPosition(0);
    }
}

// The same for a box's read-only state and a list's choice, which repaint
// even when they stay as they were.
void SetReadOnly(QAbstractSpinBox* box, bool readOnly) {
    if (box->isReadOnly() != readOnly) {
        box->setReadOnly(readOnly);
    }
}

// An index of -1 empties the choice and brings the placeholder back.
void ShowIndex(QComboBox* list, int index) {
    if (list->currentIndex() != index) {
        list->setCurrentIndex(index);
    }
}

} // namespace

// Makes the fields, fills the preset lists, lays out the rows and connects the signals last, so
// that setting ranges and adding items here calls no slot of the form.
SetupForm::SetupForm(QWidget* parent)
    : QWidget(parent), name_(NewLineEdit(tr("Nom de la configuration"))),
      chainrings_(NewLineEdit(tr("Plateaux, en dents"))),
      chainsets_(NewPresetBox(tr("Pédaliers courants"))),
      cassette_(NewLineEdit(tr("Cassette, pignons en dents"))),
      cassettes_(NewPresetBox(tr("Cassettes courantes"))), wheelGiven_(new QComboBox),
      tyre_(NewLineEdit(tr("Pneu, marquage"))), tyres_(NewPresetBox(tr("Pneus courants"))),
      diameter_(NewSpinBox(gearing::kDiameterMm, tr(" mm"), tr("Diamètre de roue"))),
      circumference_(NewSpinBox(gearing::kCircumferenceMm, tr(" mm"), tr("Circonférence de roue"))),
      crank_(new QDoubleSpinBox),
      cadence_(NewSpinBox(gearing::kCadence, tr(" tr/min"), tr("Fréquence de pédalage"))),
      bandMin_(NewSpinBox(gearing::kCadence, tr(" tr/min"), tr("Fréquence de pédalage minimale"))),
      bandMax_(NewSpinBox(gearing::kCadence, tr(" tr/min"), tr("Fréquence de pédalage maximale"))),
      hub_(new HubField), targetSpeed_(new SpeedBox), chainline_(new ChainlineField),
      fault_(new QLabel) {
    // Object names for tests and the end-to-end run.
    const std::pair<QWidget*, const char*> names[] = {
        {name_, "name"},
        {chainrings_, "chainrings"},
        {chainsets_, "chainsets"},
        {cassette_, "cassette"},
        {cassettes_, "cassettes"},
        {wheelGiven_, "wheelGiven"},
        {tyre_, "tyre"},
        {tyres_, "tyres"},
        {diameter_, "diameter"},
        {circumference_, "circumference"},
        {crank_, "crank"},
        {cadence_, "cadence"},
        {bandMin_, "bandMin"},
        {bandMax_, "bandMax"},
        {targetSpeed_, "targetSpeed"},
    };
    for (const auto& [widget, name] : names) {
        widget->setObjectName(QLatin1String(name));
    }
    name_->setPlaceholderText(tr("facultatif"));
    chainrings_->setPlaceholderText(tr("par exemple 50/34"));
    cassette_->setPlaceholderText(tr("par exemple 11-12-13-14-15-17-19-21-23-25-28"));
    tyre_->setPlaceholderText(tr("par exemple 25-622 ou 700x25C"));
    // The rows keep the order of the presets: PickChainset uses the row as an index into
    // ChainsetPresets, and Show chooses a row by the same index. The cassettes and tyres below
    // follow the same rule.
    for (const calc::ChainsetPreset& preset : calc::ChainsetPresets) {
        chainsets_->addItem(TeethText(preset.chainrings, u'/'));
    }
    for (const calc::CassettePreset& preset : calc::CassettePresets) {
        cassettes_->addItem(CassetteName(preset));
    }
    for (const calc::TyrePreset& preset : calc::TyrePresets) {
        const QString iso = QString::fromStdString(calc::IsoMarking(preset.size));
        // The ISO marking is also stored as the item's data, so that PickTyre can put it in the
        // tyre field without taking the label apart.
        tyres_->addItem(QStringLiteral("%1 (%2)").arg(iso, FromView(preset.usual)), iso);
    }
    // These rows must stay in the order of gearing::WheelGiven's values, since Show casts the
    // value to a row and Read casts the row back.
    wheelGiven_->addItems({tr("Pneu"), tr("Diamètre"), tr("Circonférence")});
    wheelGiven_->setAccessibleName(tr("Roue donnée par"));

    // The setup counts the crank in tenths of a millimetre and the box shows millimetres: 1725
    // reads 172.5. One decimal is therefore enough to show each stored value exactly.
    crank_->setRange(gearing::kCrankTenthsMm.min / 10.0, gearing::kCrankTenthsMm.max / 10.0);
    crank_->setDecimals(1);
    crank_->setSingleStep(2.5);
    crank_->setSuffix(tr(" mm"));
    crank_->setAccessibleName(tr("Longueur de manivelle"));
    crank_->setKeyboardTracking(false);

    // Zero reads « aucune »; the range stops at 0.1 below the lowest speed
    // accepted, so that a slip below it is worded with the range, not clamped.
    targetSpeed_->setRange(0, gearing::kTargetSpeedTenthsKmh.max / 10.0);
    targetSpeed_->setDecimals(1);
    targetSpeed_->setSingleStep(1);
    // Qt shows this text in place of the number at the box's minimum, here 0, which Read turns
    // into no target speed.
    targetSpeed_->setSpecialValueText(tr("aucune"));
    targetSpeed_->setAccessibleName(tr("Vitesse visée"));
    targetSpeed_->setToolTip(tr("La fréquence de pédalage que chaque braquet demande à cette "
                                "vitesse ; de 1,0 à 99,9 km/h, ou aucune."));
    targetSpeed_->setKeyboardTracking(false);

    auto* formula = new QLabel(
        tr("Pneu : D = diamètre de talon + 2 × largeur (désignation ISO 5775 / ETRTO)."));
    formula->setWordWrap(true);

    // One row per input, its presets beside it; each label names its field.
    auto* layout = new QFormLayout(this);
    const auto row = [&](const QString& label, QWidget* field, QWidget* presets = nullptr) {
        auto* caption = new QLabel(label);
        // The buddy is what lets the letter after & in the caption move the focus to the field.
        caption->setBuddy(field);
        if (presets == nullptr) {
            layout->addRow(caption, field);
            return;
        }
        auto* pair = new QHBoxLayout;
        // The stretch of 1 gives spare width to the field, while its preset list keeps its own
        // width.
        pair->addWidget(field, 1);
        pair->addWidget(presets);
        layout->addRow(caption, pair);
    };
    row(tr("&Nom :"), name_);
    row(tr("&Plateaux :"), chainrings_, chainsets_);
    row(tr("&Cassette :"), cassette_, cassettes_);
    // The hub field takes two rows: its chooser here, under a caption, and the rest of it below
    // with none.
    row(tr("Mo&yeu :"), hub_->Chooser());
    layout->addRow(QString(), hub_);
    row(tr("&Roue donnée par :"), wheelGiven_);
    row(tr("Pne&u :"), tyre_, tyres_);
    layout->addRow(formula);
    row(tr("&Diamètre :"), diameter_);
    row(tr("C&irconférence :"), circumference_);
    row(tr("Mani&velles :"), crank_);
    row(tr("Fré&quence de pédalage :"), cadence_);
    auto* band = new QHBoxLayout;
    band->addWidget(bandMin_);
    band->addWidget(new QLabel(tr("à")));
    band->addWidget(bandMax_);
    auto* bandCaption = new QLabel(tr("P&lage de fréquence :"));
    // The band has two boxes under one caption, and the lower end stands for both, as it does in
    // FieldWidget.
    bandCaption->setBuddy(bandMin_);
    layout->addRow(bandCaption, band);
    row(tr("Vitesse vi&sée :"), targetSpeed_);
    layout->addRow(chainline_);
    // A mistyped value's reason, where the eye already is; hidden while all is well.
    fault_->setObjectName(QStringLiteral("fault"));
    fault_->setWordWrap(true);
    // The reason quotes the typed text: text, never markup.
    fault_->setTextFormat(Qt::PlainText);
    fault_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fault_->hide();
    layout->addRow(fault_);

    // A line edit reports on Enter or when it loses the focus, so that a half-typed list such as «
    // 50/ » is not read at each key.
    for (QLineEdit* edit : {name_, chainrings_, cassette_, tyre_}) {
        connect(edit, &QLineEdit::editingFinished, this, &SetupForm::Edit);
    }
    for (QSpinBox* box : {diameter_, circumference_, cadence_, bandMin_, bandMax_}) {
        connect(box, &QSpinBox::valueChanged, this, &SetupForm::Edit);
    }
    connect(crank_, &QDoubleSpinBox::valueChanged, this, &SetupForm::Edit);
    connect(targetSpeed_, &QDoubleSpinBox::valueChanged, this, &SetupForm::Edit);
    connect(targetSpeed_, &SpeedBox::Refused, this, &SetupForm::Edit);
    // A refused speed mended back to the value the box held changes no value.
    connect(targetSpeed_, &QAbstractSpinBox::editingFinished, this, [this] {
        // editingFinished also comes when the user merely leaves the box. Testing the mark keeps
        // that silent unless the speed is the field at fault, when a new reading is needed to lift
        // the fault.
        if (marked_ == targetSpeed_) {
            Edit();
        }
    });
    connect(hub_, &HubField::Edited, this, &SetupForm::Edit);
    connect(chainline_, &ChainlineField::Edited, this, &SetupForm::Edit);
    // activated comes from a user's choice and not from setCurrentIndex, so neither Show nor
    // PickTyre sets these slots off when they change a list.
    connect(wheelGiven_, &QComboBox::activated, this, &SetupForm::Edit);
    connect(chainsets_, &QComboBox::activated, this, &SetupForm::PickChainset);
    connect(cassettes_, &QComboBox::activated, this, &SetupForm::PickCassette);
    connect(tyres_, &QComboBox::activated, this, &SetupForm::PickTyre);
}

// Fills the fields from the setup, which becomes the base of the next Read. The old fault goes
// first, since its reason concerned the former content. Boxes whose value changes still call Edit,
// but the Edited it emits is blocked.
void SetupForm::Show(const gearing::Setup& setup) {
    // The fields' own signals all reach the window through Edited, silenced here.
    const QSignalBlocker quiet(this);
    shown_ = setup;
    ClearFault();
    // The cassette is shown and compared in increasing order, as PresetIndex needs: 13-11-12 shows
    // as 11-12-13. Chainrings keep the order they have in the setup.
    const std::vector<int> cogs = gearing::InIncreasingOrder(setup.cassette);
    SetText(name_, QString::fromStdString(setup.name));
    SetText(chainrings_, TeethText(setup.chainrings, u'/'));
    ShowIndex(chainsets_, PresetIndex(calc::ChainsetPresets, &calc::ChainsetPreset::chainrings,
                                      setup.chainrings));
    SetText(cassette_, TeethText(cogs, u'-'));
    ShowIndex(cassettes_, PresetIndex(calc::CassettePresets, &calc::CassettePreset::cogs, cogs));
    ShowIndex(wheelGiven_, static_cast<int>(setup.wheel.given));
    // A wheel given by diameter or circumference leaves the last marking in the field, where it
    // can be used again if the user goes back to the tyre.
    if (setup.wheel.given == gearing::WheelGiven::Tyre) {
        SetText(tyre_, QString::fromStdString(setup.wheel.tyre));
    }
    // Looks up the text in the field, not the setup's, so that the list agrees with the marking in
    // view even when it was left from before.
    ShowIndex(tyres_, TyreIndex(tyre_->text()));
    // A wheel that resolves to no size leaves both boxes at their former values.
    if (const auto size = gearing::ResolveWheel(setup.wheel)) {
        ShowValue(diameter_, size->diameterMm);
        ShowValue(circumference_, size->circumferenceMm);
    }
    ShowWheelGiven(setup.wheel.given);
    ShowValue(crank_, setup.crankTenthsMm / 10.0);
    ShowValue(cadence_, setup.cadence);
    ShowValue(bandMin_, setup.cadenceBand.min);
    ShowValue(bandMax_, setup.cadenceBand.max);
    hub_->Show(setup.hub);
    // No target speed becomes 0, which the box shows as its special text; 255 tenths become 25.5.
    ShowValue(targetSpeed_, setup.targetSpeedTenthsKmh.value_or(0) / 10.0);
    chainline_->Show(setup.chainline);
}

// The derived sizes are made read-only, not disabled, so that their text can still be selected and
// copied. The preset list is disabled because a combo box has no such state.
void SetupForm::ShowWheelGiven(gearing::WheelGiven given) {
    // Only the way the wheel is given can be typed; the other sizes follow from it.
    tyre_->setReadOnly(given != gearing::WheelGiven::Tyre);
    tyres_->setEnabled(given == gearing::WheelGiven::Tyre);
    SetReadOnly(diameter_, given != gearing::WheelGiven::Diameter);
    SetReadOnly(circumference_, given != gearing::WheelGiven::Circumference);
}

// Tests the three texts that can fail before it copies any field into the setup, and returns at
// the first failure: with both lists mistyped, the chainrings are reported. Values that are
// readable but unsound pass through, which is what FindWordedFault is for.
std::variant<gearing::Setup, SetupForm::Fault> SetupForm::Read() const {
    gearing::Setup setup = shown_; // every field below is read over it
    const auto chainrings = ParseTeeth(chainrings_->text());
    if (!chainrings) {
        return Fault{gearing::Field::Chainrings,
                     tr("Plateaux : « %1 » n'est pas une liste de dentures ; écrivez les "
                        "plateaux séparés par « / », par exemple « 50/34 ».")
                         .arg(chainrings_->text())};
    }
    const auto cogs = ParseTeeth(cassette_->text());
    if (!cogs) {
        return Fault{gearing::Field::Cassette,
                     tr("Cassette : « %1 » n'est pas une liste de dentures ; écrivez les "
                        "pignons séparés par « - », par exemple « 11-12-13-14-15 ».")
                         .arg(cassette_->text())};
    }
    // In km/h or not read at all: a speed typed in another unit is no speed of the setup.
    if (targetSpeed_->HasForeignUnit()) {
        return Fault{gearing::Field::TargetSpeed,
                     tr("Vitesse visée : « %1 » n'est pas une vitesse en km/h ; écrivez-la en "
                        "km/h, par exemple « 25,5 km/h ».")
                         .arg(targetSpeed_->text())};
    }
    setup.chainrings = *chainrings;
    // The order of typing does not matter: 28, 11, 12 become 11, 12, 28, the order in which Show
    // puts them back.
    setup.cassette = gearing::InIncreasingOrder(*cogs);
    // A row that matches no case leaves the wheel of shown_ in place.
    switch (static_cast<gearing::WheelGiven>(wheelGiven_->currentIndex())) {
    case gearing::WheelGiven::Tyre:
        // The marking is trimmed but not parsed here, so a mistyped one goes into the setup as it
        // is.
        setup.wheel = gearing::Wheel::FromTyre(tyre_->text().trimmed().toStdString());
        break;
    case gearing::WheelGiven::Diameter:
        setup.wheel = gearing::Wheel::FromDiameter(diameter_->value());
        break;
    case gearing::WheelGiven::Circumference:
        setup.wheel = gearing::Wheel::FromCircumference(circumference_->value());
        break;
    }
    // Rounded, because a product of doubles can land just under the whole number and a plain cast
    // would then lose a tenth; 172.5 gives 1725.
    setup.crankTenthsMm = qRound(crank_->value() * 10);
    setup.cadence = cadence_->value();
    // Both ends are taken as they stand, without a swap when the lower exceeds the upper.
    setup.cadenceBand = {bandMin_->value(), bandMax_->value()};
    setup.name = name_->text().trimmed().toStdString();
    setup.hub = hub_->Read();
    const int speed = qRound(targetSpeed_->value() * 10);
    // The reverse of Show: 0 becomes no target, and 25.5 km/h becomes 255 tenths.
    setup.targetSpeedTenthsKmh = speed == 0 ? std::nullopt : std::optional(speed);
    setup.chainline = chainline_->Read();
    return setup;
}

// Gives the widget to mark for a field. A band fault is marked on its lower box, and the
// chainline's six fields are looked up in their own group. A field with no widget gives null,
// which ShowFault accepts.
QWidget* SetupForm::FieldWidget(gearing::Field field) const {
    switch (field) {
    case gearing::Field::Chainrings:
        return chainrings_;
    case gearing::Field::Cassette:
        return cassette_;
    case gearing::Field::Tyre:
        return tyre_;
    case gearing::Field::Diameter:
        return diameter_;
    case gearing::Field::Circumference:
        return circumference_;
    case gearing::Field::CrankLength:
        return crank_;
    case gearing::Field::Cadence:
        return cadence_;
    case gearing::Field::CadenceBand:
        return bandMin_;
    case gearing::Field::Hub:
        return hub_->Ratios();
    case gearing::Field::TargetSpeed:
        return targetSpeed_;
    case gearing::Field::ChainlineFront:
    case gearing::Field::ChainlineRear:
    case gearing::Field::Chainstay:
    case gearing::Field::RingSpacing:
    case gearing::Field::CogPitch:
    case gearing::Field::MaxChainAngle:
        return chainline_->FieldWidget(field);
    }
    return nullptr;
}

void SetupForm::ShowFault(const Fault& fault) {
    // Must come before marked_ is replaced, or the widget marked before would keep its red text
    // with nothing left to reset it.
    ClearFault();
    marked_ = FieldWidget(fault.field);
    if (marked_ != nullptr) {
        // The field's text in red, as far from its base as text must be to
        // read, dark palette or light; the reason gives the rest.
        QPalette marked = marked_->palette();
        marked.setColor(QPalette::Text, RefusedTextColour(marked.color(QPalette::Base)));
        marked_->setPalette(marked);
        marked_->setAccessibleDescription(fault.reason);
    }
    // Outside the test above, so that the reason is shown even when no widget can be marked.
    fault_->setText(fault.reason);
    fault_->setAccessibleName(fault.reason);
    fault_->show();
    shownFault_ = fault;
}

void SetupForm::ClearFault() {
    if (marked_ != nullptr) {
        // An empty palette drops the field's own colours and lets it follow the application's
        // again, even if the theme changed while it was marked.
        marked_->setPalette(QPalette());
        marked_->setAccessibleDescription(QString());
        marked_ = nullptr;
    }
    if (!fault_->isHidden()) {
        fault_->hide();
        fault_->clear();
    }
    shownFault_.reset();
}

// Asks isHidden and not isVisible, which would also be false while the form itself is not on
// screen.
bool SetupForm::HasFault() const {
    return !fault_->isHidden();
}

void SetupForm::FocusFault() {
    if (marked_ == nullptr) {
        return;
    }
    marked_->setFocus(Qt::OtherFocusReason);
    // A spin box's own line box, whatever its text ends with.
    auto* edit = qobject_cast<QLineEdit*>(marked_);
    if (edit == nullptr) {
        edit = marked_->findChild<QLineEdit*>();
    }
    if (edit != nullptr) {
        edit->selectAll();
    }
}

// Takes no argument, so that signals carrying an int, a double or nothing can all be connected to
// it.
void SetupForm::Edit() {
    Q_EMIT Edited();
}

void SetupForm::PickChainset(int index) {
    if (index >= 0 && index < static_cast<int>(calc::ChainsetPresets.size())) {
        // Text set by the program sends no editingFinished, hence the call to Edit after it.
        SetText(chainrings_, TeethText(calc::ChainsetPresets[index].chainrings, u'/'));
        Edit();
    }
}

void SetupForm::PickCassette(int index) {
    if (index >= 0 && index < static_cast<int>(calc::CassettePresets.size())) {
        SetText(cassette_, TeethText(calc::CassettePresets[index].cogs, u'-'));
        Edit();
    }
}

void SetupForm::PickTyre(int index) {
    if (index >= 0) {
        SetText(tyre_, tyres_->itemData(index).toString());
        // Picking a tyre also makes the tyre the way the wheel is given, so that Read uses the
        // marking. setCurrentIndex sends no activated, so the pick is announced once, by Edit.
        wheelGiven_->setCurrentIndex(static_cast<int>(gearing::WheelGiven::Tyre));
        Edit();
    }
}

} // namespace table
