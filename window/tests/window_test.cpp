// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the user meets it: start-up, the traces of typing and of
// picking presets, the wheel steps, Tab and arrow keys, the error box, the
// layout's geometry and the three mended faults. French locale throughout.
#include "calc/development.h"
#include "calc/presets.h"
#include "testing/test_support.h"
#include "window/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLocale>
#include <QScrollBar>
#include <QTest>

namespace {

constexpr QChar kGroup(0x202F); // the French group separator Qt gives

// A French text as the spinner writes it: every blank is the group separator.
QString Fr(QString text) {
    return text.replace(u' ', kGroup);
}

// Tabs round until the box has the focus, entering it by keyboard.
void TabTo(QWidget* box) {
    // The bound of 20 presses turns an unreachable box into a failed comparison instead of an
    // endless loop. If the box already has the focus, no key is pressed, so nothing is left or
    // entered.
    for (int i = 0; i < 20 && Focused() != box; ++i) {
        Tab();
    }
    // By default a failed check here returns from this helper only. The calling test is marked as
    // failed but runs on.
    QCOMPARE(Focused(), box);
}

// The click is a real mouse event in the middle of the button, so it moves the focus too, and a
// box being left runs its exit handler before the preset applies.
void ClickPreset(TRadioGroup* group, int index) {
    QTest::mouseClick(group->Button(index), Qt::LeftButton);
}

void ClickArrow(TUpDown* spinner, bool up) {
    // The two arrows are child buttons of the spinner, told apart by object name. Renaming them
    // breaks this lookup, which the check below reports before a null pointer is used.
    auto* arrow = spinner->findChild<QAbstractButton*>(up ? "UpButton" : "DownButton");
    QVERIFY(arrow != nullptr);
    QTest::mouseClick(arrow, Qt::LeftButton);
}

QStringList Texts(const calc::PresetTable& table) {
    QStringList texts;
    for (const auto& row : table.rows) {
        // The length is passed along with the data, so the conversion does not depend on a
        // terminating zero.
        texts << QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size()));
    }
    return texts;
}

// Everything the handlers keep, read without taking up any typed text.
struct Snapshot {
    QStringList texts;
    // The selected index of RadioGroup1 to RadioGroup4 in that order, with -1 for a group that has
    // no selection.
    QList<int> selections;
    QString development, speed;
    // Member-wise equality lets a test compare the whole window state in one check. A field added
    // here counts only if Take() fills it as well.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// The braces fill Snapshot by position, so their order must match its fields. Right after start-up
// the result is 11, 52, 700, 2 199, 60, then -1, 5, 0, 3, then 10.40 m and 37.42 km/h. Spinner
// positions are not part of it, so a test that depends on them checks them separately.
Snapshot Take() {
    return {{Form1->Edit1->Text(), Form1->Edit2->Text(), Form1->Edit3->Text(), Form1->Edit4->Text(),
             Form1->Edit5->Text()},
            {Form1->RadioGroup1->ItemIndex(), Form1->RadioGroup2->ItemIndex(),
             Form1->RadioGroup3->ItemIndex(), Form1->RadioGroup4->ItemIndex()},
            Form1->Label8->Caption(),
            Form1->Label9->Caption()};
}

// What the result labels and the presets showed when they were first painted.
class FirstPaint : public QObject {
public:
    QString development;
    // -1 means that no paint has been seen yet, which keeps that case apart from a group painted
    // with no buttons.
    qsizetype cogButtons = -1;
    bool painted = false;

    // The filter object lives as long as the test class while each test gets a new form, so the
    // record of the previous form has to be cleared.
    void Reset() {
        development.clear();
        cogButtons = -1;
        painted = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter sees the event before the label does, so these are the values about to be
        // drawn. Later paints are ignored, otherwise an update after the first frame would
        // overwrite the record.
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            development = Form1->Label8->Caption();
            cogButtons = Form1->RadioGroup1->findChildren<QAbstractButton*>().size();
        }
        // The base class returns false, which lets the event go on to the label. Returning true
        // would swallow the paint.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Each test gets its own Form1 from init(), so tests do not depend on the state others leave in
// the window. Only the box watcher, the first-paint filter and the application settings last for
// the whole run.
class WindowTest : public QObject {
    Q_OBJECT

    BoxWatcher* boxes_ = nullptr;
    FirstPaint firstPaint_;

private Q_SLOTS:
    void initTestCase() {
        // The default locale is set before a form exists because UserNumberFormat() reads it
        // through QLocale(). The expected texts with U+202F depend on it.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        // The title comes from the file name part of the path. The error box tests expect that
        // same "developpements" as the caption of the box.
        Application->SetTitle(TApplication::TitleFromFileName("/usr/bin/developpements"));
        boxes_ = new BoxWatcher;
    }

    void init() {
        Application->CreateForm(Form1);
        // The record is cleared and the filter installed between creating and showing the form.
        // After ShowMainForm() the first paint could already be over.
        firstPaint_.Reset();
        Form1->Label8->installEventFilter(&firstPaint_);
        Application->ShowMainForm();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void cleanup() { CloseMainWindow(*boxes_); }

    void cleanupTestCase() { delete boxes_; }

    // Start-up ------------------------------------------------------------

    void start_up_fills_the_presets_and_selects_all_defaults_but_the_cog() {
        QCOMPARE(Form1->RadioGroup1->Items(), Texts(calc::CogPresets));
        QCOMPARE(Form1->RadioGroup2->Items(), Texts(calc::ChainringPresets));
        QCOMPARE(Form1->RadioGroup3->Items(), Texts(calc::WheelPresets));
        QCOMPARE(Form1->RadioGroup4->Items(), Texts(calc::CadencePresets));
        // The cog group has no selection although its box holds 11, because the cog box has the
        // focus from the start and entering a box clears its group.
        QCOMPARE(Take().selections, (QList<int>{-1, 5, 0, 3}));
        // Only the circumference reaches four digits, so it is the only text here with a group
        // separator.
        QCOMPARE(Take().texts, (QStringList{"11", "52", "700", Fr("2 199"), "60"}));
    }

    void start_up_puts_the_focus_in_the_cog_box_with_its_text_selected() {
        QCOMPARE(Focused(), Form1->Edit1);
        QCOMPARE(Form1->Edit1->selectedText(), QString("11"));
    }

    void start_up_shows_the_results_already_in_the_first_painted_frame() {
        // 52 × 2199 / 11 gives 10395.3 mm, shown as 10.40 m. At 60 turns a minute that is 10.3953
        // × 60 × 60 / 1000 = 37.42 km/h.
        QCOMPARE(Form1->Label8->Caption(), QString("10.40 m"));
        QCOMPARE(Form1->Label9->Caption(), QString("37.42 km/h"));
        // Painting happens in the event loop, so the check retries until the filter has seen it
        // instead of testing once.
        QTRY_VERIFY(firstPaint_.painted);
        QCOMPARE(firstPaint_.development, QString("10.40 m"));
        QCOMPARE(firstPaint_.cogButtons, 20);
    }

    void the_window_regaining_activation_runs_no_handler_again() {
        const Snapshot before = Take();
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(Form1);
        // The box also gets the focus pair directly, with the reason Qt uses for a change of
        // active window. The check therefore does not rest on what setActiveWindow() does on the
        // platform in use.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(Form1->Edit1, &out);
        QApplication::sendEvent(Form1->Edit1, &in);
        // Filling the presets a second time would show up here as extra items or buttons.
        QCOMPARE(Form1->RadioGroup1->Items().size(), 20);
        QCOMPARE(Form1->RadioGroup4->findChildren<QAbstractButton*>().size(), 8);
        QCOMPARE(Take(), before);
        QCOMPARE(Focused(), Form1->Edit1);
    }

    // The two traces --------------------------------------------------------

    void typing_39_into_the_chainring_box_and_tabbing_on() {
        Tab();
        QCOMPARE(Focused(), Form1->Edit2);
        QCOMPARE(Form1->Edit2->selectedText(), QString("52"));
        QCOMPARE(Form1->RadioGroup2->ItemIndex(), -1);
        QTest::keyClicks(Focused(), "39");
        // Typing alone runs no update, so the label still shows the result for 52 teeth. The Tab
        // that follows takes up the 39, and 39 × 2199 / 11 = 7796.5 gives 7.80 m.
        QCOMPARE(Form1->Label8->Caption(), QString("10.40 m"));
        Tab();
        QCOMPARE(Focused(), Form1->Edit3);
        QCOMPARE(Form1->Edit3->selectedText(), QString("700"));
        QCOMPARE(Form1->UpDown2->Position(), 39);
        QCOMPARE(Form1->Label8->Caption(), QString("7.80 m"));
        QCOMPARE(Form1->Label9->Caption(), QString("28.07 km/h"));
        // The chainring and wheel groups were cleared on entering their boxes. The cadence group
        // keeps index 3 because its box has not been entered.
        QCOMPARE(Take().selections, (QList<int>{-1, -1, -1, 3}));
        // The wheel pair was in step: the circumference box keeps the spinner's text.
        QCOMPARE(Form1->Edit4->Text(), Fr("2 199"));
    }

    void picking_the_26_inch_wheel_preset() {
        ClickPreset(Form1->RadioGroup3, 3);
        QCOMPARE(Focused(), Form1->RadioGroup3->Button(3));
        QCOMPARE(Form1->RadioGroup3->ItemIndex(), 3);
        QVERIFY(!Form1->RadioGroup3->Button(0)->isChecked());
        QCOMPARE(Form1->UpDown3->Position(), 663);
        // The circumference is the diameter times pi with the fraction cut off: 663 × pi = 2082.88
        // becomes 2082, not 2083.
        QCOMPARE(Form1->UpDown4->Position(), 2082);
        QCOMPARE(Form1->Edit3->Text(), QString("663"));
        QCOMPARE(Form1->Edit4->Text(), Fr("2 082"));
        QCOMPARE(Form1->Label8->Caption(), QString("9.84 m"));
        QCOMPARE(Form1->Label9->Caption(), QString("35.43 km/h"));
    }

    void a_preset_click_runs_the_exit_handler_of_the_box_first() {
        Tab();
        Type("40");
        ClickPreset(Form1->RadioGroup2, 2);
        // Leaving the box takes up the 40 first and the preset then writes 36 over it. In the
        // opposite order the typed 40 would win.
        QCOMPARE(Form1->UpDown2->Position(), 36);
        QCOMPARE(Form1->Edit2->Text(), QString("36"));
        QCOMPARE(Form1->RadioGroup2->ItemIndex(), 2);
        QCOMPARE(Form1->Label8->Caption(),
                 QString::fromStdString(calc::DevelopmentText(36, 2199, 11)));
    }

    void clicking_the_selected_preset_applies_nothing() {
        ClickPreset(Form1->RadioGroup3, 1);
        // The step clears the group again, so the next click on preset 0 is a real change of
        // selection and the click after it is not.
        QTest::mouseClick(Form1->UpDown3->findChild<QAbstractButton*>("UpButton"), Qt::LeftButton);
        QCOMPARE(Form1->RadioGroup3->ItemIndex(), -1);
        ClickPreset(Form1->RadioGroup3, 0);
        const Snapshot before = Take();
        ClickPreset(Form1->RadioGroup3, 0);
        QCOMPARE(Take(), before);
    }

    // Wheel steps -------------------------------------------------------------

    void wheel_steps_data() {
        QTest::addColumn<bool>("diameterSpinner");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("diameter");
        QTest::addColumn<int>("circumference");
        QTest::addColumn<QString>("diameterText");
        QTest::addColumn<QString>("circumferenceText");
        // All rows start from 700 and 2199 and make one step; the other value of the pair follows
        // with its fraction cut off. 701 × pi = 2202.26 gives 2202 and 699 × pi = 2195.97 gives
        // 2195. In the other direction 2198 / pi = 699.65 gives 699 and 2200 / pi = 700.28 gives
        // 700.
        QTest::newRow("diameter arrow up")
            << true << true << false << 701 << 2202 << "701" << Fr("2 202");
        QTest::newRow("diameter key down")
            << true << false << true << 699 << 2195 << "699" << Fr("2 195");
        QTest::newRow("circumference arrow down")
            << false << false << false << 699 << 2198 << "699" << Fr("2 198");
        QTest::newRow("circumference key up")
            << false << true << true << 700 << 2200 << "700" << Fr("2 200");
    }

    void wheel_steps() {
        QFETCH(bool, diameterSpinner);
        QFETCH(bool, up);
        QFETCH(bool, byKey);
        QFETCH(int, diameter);
        QFETCH(int, circumference);
        QFETCH(QString, diameterText);
        QFETCH(QString, circumferenceText);
        TUpDown* spinner = diameterSpinner ? Form1->UpDown3 : Form1->UpDown4;
        if (byKey) {
            // The keys act through the edit box that belongs to the spinner, so that box needs the
            // focus first. The mouse path clicks the arrow without entering the box.
            TabTo(spinner->Associate());
            QTest::keyClick(Focused(), up ? Qt::Key_Up : Qt::Key_Down);
        } else {
            ClickArrow(spinner, up);
        }
        QCOMPARE(Form1->UpDown3->Position(), diameter);
        QCOMPARE(Form1->UpDown4->Position(), circumference);
        QCOMPARE(Form1->Edit3->Text(), diameterText);
        QCOMPARE(Form1->Edit4->Text(), circumferenceText);
        QCOMPARE(Form1->RadioGroup3->ItemIndex(), -1);
        // The expected results are computed from the row's circumference, not from what the window
        // holds, so a wrong position cannot confirm itself.
        QCOMPARE(Form1->Label8->Caption(),
                 QString::fromStdString(calc::DevelopmentText(52, circumference, 11)));
        QCOMPARE(Form1->Label9->Caption(),
                 QString::fromStdString(calc::SpeedText(60, 52, circumference, 11)));
    }

    void one_diameter_step_up_from_700_gives_the_stated_results() {
        ClickArrow(Form1->UpDown3, true);
        QCOMPARE(Form1->Label8->Caption(), QString("10.41 m"));
        QCOMPARE(Form1->Label9->Caption(), QString("37.47 km/h"));
    }

    void a_step_starts_from_the_typed_diameter() {
        TabTo(Form1->Edit3);
        Type("800");
        // The typed 800 has not been taken up by leaving the box, yet the step must count from it:
        // 801, and 801 × pi = 2516.42 gives 2516. Counting from the old position would give 701.
        ClickArrow(Form1->UpDown3, true);
        QCOMPARE(Form1->Edit3->Text(), QString("801"));
        QCOMPARE(Form1->UpDown4->Position(), 2516);
    }

    void a_press_at_the_bound_changes_nothing() {
        TabTo(Form1->Edit4);
        // 3142 / pi = 1000.13 gives 1000, which puts both spinners at their upper bounds. The
        // plain "1000" also acts as a marker, since a spinner would write it with a group
        // separator and the comparison at the end would notice.
        Type("3142");
        Tab(); // Edit4Exit: 1000 written as plain digits into the diameter box
        QCOMPARE(Form1->Edit3->Text(), QString("1000"));
        // This moves the focus onto a preset button, so no box is being edited when the arrows are
        // clicked.
        ClickPreset(Form1->RadioGroup4, 0);
        const Snapshot before = Take();
        ClickArrow(Form1->UpDown4, true);
        ClickArrow(Form1->UpDown3, true);
        QCOMPARE(Take(), before);
    }

    // Keyboard ---------------------------------------------------------------

    void tab_visits_the_boxes_and_only_selected_presets() {
        QList<QWidget*> visited;
        for (int i = 0; i < 5; ++i) {
            Tab();
            visited << Focused();
        }
        // Entering a box clears its group, so going round passes every group over.
        QCOMPARE(visited, (QList<QWidget*>{Form1->Edit2, Form1->Edit3, Form1->Edit4, Form1->Edit5,
                                           Form1->Edit1}));
        // A selected preset is one more Tab stop, between its own box and the next one. Going back
        // reaches that button first and then Edit2, whose entry clears the group again.
        ClickPreset(Form1->RadioGroup2, 2);
        Tab();
        QCOMPARE(Focused(), Form1->Edit3);
        BackTab();
        QCOMPARE(Focused(), Form1->RadioGroup2->Button(2));
        BackTab();
        QCOMPARE(Focused(), Form1->Edit2);
        ClickPreset(Form1->RadioGroup4, 6);
        Tab();
        QCOMPARE(Focused(), Form1->Edit1);
        BackTab();
        QCOMPARE(Focused(), Form1->RadioGroup4->Button(6));
    }

    void tabbing_into_a_box_selects_its_text_and_clicking_does_not() {
        TabTo(Form1->Edit3);
        QCOMPARE(Form1->Edit3->selectedText(), QString("700"));
        QTest::mouseClick(Form1->Edit5, Qt::LeftButton, {}, QPoint(3, 10));
        QCOMPARE(Focused(), Form1->Edit5);
        QVERIFY(!Form1->Edit5->hasSelectedText());
    }

    void arrow_keys_move_round_a_group_selecting_as_they_go_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // The cadence group has indexes 0 to 7. Stepping past either end comes round to the other,
        // so 7 + 1 leads to 0 and 0 - 1 leads to 7.
        QTest::newRow("right from the last wraps") << 7 << int(Qt::Key_Right) << 0;
        QTest::newRow("down to the next") << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("left from the first wraps") << 0 << int(Qt::Key_Left) << 7;
        QTest::newRow("up to the previous") << 4 << int(Qt::Key_Up) << 3;
    }

    void arrow_keys_move_round_a_group_selecting_as_they_go() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        ClickPreset(Form1->RadioGroup4, from);
        QTest::keyClick(Focused(), Qt::Key(key));
        QCOMPARE(Focused(), Form1->RadioGroup4->Button(to));
        QCOMPARE(Form1->RadioGroup4->ItemIndex(), to);
        // The cadence is looked up in the preset table, so the test follows the table if a value
        // there changes.
        const int cadence = calc::CadencePresets.rows[static_cast<std::size_t>(to)].value;
        QCOMPARE(Form1->UpDown5->Position(), cadence);
        QCOMPARE(Form1->Label9->Caption(), QString::fromStdString(calc::SpeedText(
                                               static_cast<std::int16_t>(cadence), 52, 2199, 11)));
    }

    // The error box --------------------------------------------------------------

    void text_that_does_not_convert_shows_one_box_and_changes_nothing_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        // A number followed by a letter, an empty text and a lone blank all count as failures;
        // "12a" is not read as 12. The cog box has no row because it replaces letters without a
        // message, as a later test shows.
        QTest::newRow("letters in the chainring box") << "Edit2"
                                                      << "abc";
        QTest::newRow("a trailing letter in the diameter box") << "Edit3"
                                                               << "12a";
        QTest::newRow("an empty circumference box") << "Edit4"
                                                    << "";
        QTest::newRow("a blank in the cadence box") << "Edit5"
                                                    << " ";
    }

    void text_that_does_not_convert_shows_one_box_and_changes_nothing() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        Tab(6); // one round clears every group: entering the next control changes nothing
        auto* edit = Form1->findChild<TEdit*>(box);
        TabTo(edit);
        Type(text);
        // The snapshot is taken after typing, so it contains the bad text. Equality afterwards
        // means that the text stays in the box while the selections and results stand still.
        Snapshot before = Take();
        Tab();
        QCOMPARE(
            boxes_->Take(),
            (QList<BoxWatcher::Box>{{"developpements", "Conversion de type variant incorrecte."}}));
        QCOMPARE(Take(), before);
        // The error must not hold the user in the box or leave the window without a focus.
        QVERIFY(Focused() != nullptr && Focused() != edit);
    }

    void after_the_box_the_window_runs_on_and_only_entering_again_shows_it_again() {
        const QList<BoxWatcher::Box> one{
            {"developpements", "Conversion de type variant incorrecte."}};
        Tab();
        Type("abc");
        Tab();
        QCOMPARE(boxes_->Take(), one);
        // The text is still "abc", so entering the box tries the conversion again and brings up a
        // second message.
        BackTab(); // entering the box again
        QCOMPARE(Focused(), Form1->Edit2);
        QCOMPARE(boxes_->Take(), one);
        // The window losing and regaining activation neither leaves nor enters the box.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(Form1);
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(Form1->Edit2, &out);
        QApplication::sendEvent(Form1->Edit2, &in);
        // Running the event loop for a moment gives a message the chance to appear before the list
        // is expected to be empty.
        QTest::qWait(20);
        QCOMPARE(boxes_->Take(), QList<BoxWatcher::Box>{});
        Type("40");
        Tab();
        QCOMPARE(boxes_->Take(), QList<BoxWatcher::Box>{});
        QCOMPARE(Form1->UpDown2->Position(), 40);
        QCOMPARE(Form1->Label8->Caption(),
                 QString::fromStdString(calc::DevelopmentText(40, 2199, 11)));
    }

    void letters_in_the_cog_box_are_replaced_without_a_message() {
        // No Tab is needed first: at start-up the cog box has the focus with its text selected, so
        // typing replaces the 11.
        Type("abc");
        Tab();
        QCOMPARE(Form1->Edit1->Text(), QString("11"));
        BackTab();
        // 80 does convert to a number, but the cog box does not keep it either and shows 11 again.
        Type("80");
        Tab();
        QCOMPARE(Form1->Edit1->Text(), QString("11"));
    }

    // Geometry ----------------------------------------------------------------------

    void the_window_opens_at_its_designed_place_and_outer_size() {
        // frameGeometry() includes a window frame where there is one, so this is the outer size
        // and not that of the area holding the controls.
        QCOMPARE(Form1->frameGeometry(), QRect(65, 121, 661, 409));
        QCOMPARE(Form1->windowTitle(), QString("Développements cyclistes"));
        QCOMPARE(Form1->objectName(), QString("Form1"));
    }

    void the_window_carries_the_programs_icon() {
        const QImage icon = Form1->windowIcon().pixmap(QSize(32, 32)).toImage();
        // QIcon does not enlarge a pixmap beyond the sizes it has, so a smaller result would mean
        // that the icon offers no 32 pixel image.
        QCOMPARE(icon.size(), QSize(32, 32));
        QVERIFY(icon.pixelColor(16, 16).alpha() > 0); // drawn, not an empty stand-in
    }

    void windowed_controls_stand_where_the_layout_puts_them_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        // Each spinner stands directly against the right edge of its box, with the same top and
        // height. Edit1 starts at 72 and is 25 wide, so UpDown1 starts at 97; moving or widening a
        // box means moving its spinner too.
        QTest::newRow("UpDown1") << "UpDown1" << QRect(97, 21, 13, 21);
        QTest::newRow("Edit1") << "Edit1" << QRect(72, 21, 25, 21);
        QTest::newRow("Edit2") << "Edit2" << QRect(72, 88, 25, 21);
        QTest::newRow("UpDown2") << "UpDown2" << QRect(97, 88, 13, 21);
        QTest::newRow("RadioGroup1") << "RadioGroup1" << QRect(112, 0, 537, 57);
        QTest::newRow("RadioGroup2") << "RadioGroup2" << QRect(112, 64, 537, 65);
        QTest::newRow("Edit3") << "Edit3" << QRect(176, 152, 41, 21);
        QTest::newRow("UpDown3") << "UpDown3" << QRect(217, 152, 13, 21);
        QTest::newRow("Edit4") << "Edit4" << QRect(176, 176, 41, 21);
        QTest::newRow("UpDown4") << "UpDown4" << QRect(217, 176, 13, 21);
        QTest::newRow("RadioGroup3") << "RadioGroup3" << QRect(248, 136, 401, 73);
        QTest::newRow("Edit5") << "Edit5" << QRect(176, 280, 33, 21);
        QTest::newRow("UpDown5") << "UpDown5" << QRect(209, 280, 13, 21);
        QTest::newRow("RadioGroup4") << "RadioGroup4" << QRect(248, 256, 401, 65);
    }

    void windowed_controls_stand_where_the_layout_puts_them() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        auto* control = Form1->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->geometry(), rect);
    }

    void labels_keep_their_left_and_top_and_fit_their_captions() {
        const QList<std::pair<TLabel*, QPoint>> labels{
            {Form1->Label1, {0, 24}},    {Form1->Label4, {0, 280}},   {Form1->Label6, {56, 160}},
            {Form1->Label8, {176, 224}}, {Form1->Label9, {176, 344}}, {Form1->Label10, {0, 344}}};
        for (const auto& [label, topLeft] : labels) {
            QCOMPARE(label->pos(), topLeft);
            QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->Caption()));
        }
        const int narrow = Form1->Label8->width();
        TabTo(Form1->Edit2);
        Type("5");
        Tab();
        // 5 × 2199 / 11 = 999.5 gives 1.00 m, a shorter caption than 10.40 m. The label must
        // shrink on its right side and keep its left edge.
        QCOMPARE(Form1->Label8->Caption(), QString("1.00 m"));
        QVERIFY(Form1->Label8->width() < narrow);
        QCOMPARE(Form1->Label8->pos(), QPoint(176, 224));
    }

    void preset_buttons_fill_their_grid_column_by_column_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<QList<int>>("tops");
        // The second top is the first plus the row height, for example 14 + 19 = 33, so the two
        // rows touch without overlapping.
        QTest::newRow("cogs") << "RadioGroup1" << 52 << 19 << QList<int>{14, 33};
        QTest::newRow("chainrings") << "RadioGroup2" << 131 << 23 << QList<int>{14, 37};
        QTest::newRow("wheels") << "RadioGroup3" << 195 << 27 << QList<int>{14, 41};
        QTest::newRow("cadences") << "RadioGroup4" << 97 << 23 << QList<int>{14, 37};
    }

    void preset_buttons_fill_their_grid_column_by_column() {
        QFETCH(QString, group);
        QFETCH(int, columnWidth);
        QFETCH(int, rowHeight);
        QFETCH(QList<int>, tops);
        auto* radioGroup = Form1->findChild<TRadioGroup*>(group);
        const int rows = static_cast<int>(tops.size());
        for (int i = 0; i < radioGroup->Items().size(); ++i) {
            QAbstractButton* button = radioGroup->Button(i);
            QCOMPARE(button->parentWidget(), radioGroup);
            QCOMPARE(button->text(), radioGroup->Items()[i]);
            // Indexes run down a column before moving right. Cog button 5 with two rows is in
            // column 5 / 2 = 2 and row 5 % 2 = 1, so it stands at x = 8 + 2 × 52 = 112 and y = 33.
            QCOMPARE(button->geometry(),
                     QRect(8 + (i / rows) * columnWidth, tops[i % rows], columnWidth, rowHeight));
        }
    }

    // The frame's top line runs through the caption, above the first row of
    // buttons, never through a row.
    void a_group_frame_runs_clear_of_its_buttons() {
        for (const char* name : {"RadioGroup1", "RadioGroup2", "RadioGroup3", "RadioGroup4"}) {
            auto* group = Form1->findChild<TRadioGroup*>(name);
            // The group alone: its buttons hidden, only the frame and the caption are drawn.
            QImage image(group->size(), QImage::Format_RGB32);
            // Leaving DrawChildren out of the flags keeps the buttons out of the picture.
            // Otherwise their texts would count as marked pixels.
            group->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            // The middle of the group is sampled as background, since neither the frame nor the
            // caption is drawn there.
            const QColor background = image.pixelColor(image.width() / 2, image.height() / 2);
            const int firstTop = group->Button(0)->y();
            for (int y = 0; y < image.height(); ++y) {
                int marked = 0;
                for (int x = 0; x < image.width(); ++x) {
                    marked += image.pixelColor(x, y) != background ? 1 : 0;
                }
                // The caption may interrupt the top line, so three quarters of the width is enough
                // to count as a line. In a group 537 wide that means more than 402 marked pixels,
                // far beyond what the two side edges add to a row.
                const bool line = marked > image.width() * 3 / 4;
                if (line && y >= firstTop) {
                    // From the first button's top downwards only the bottom edge may be a line,
                    // within the last two pixel rows. For a height of 57 those are rows 55 and 56.
                    QVERIFY2(y >= group->height() - 2,
                             qPrintable(QString("%1: a line at %2").arg(name).arg(y)));
                }
            }
        }
    }

    void a_small_window_scrolls_and_moves_no_control() {
        Form1->resize(300, 200);
        QTRY_VERIFY(Form1->horizontalScrollBar()->isVisible());
        QVERIFY(Form1->verticalScrollBar()->isVisible());
        // An empty QRect united with another gives that other one, so the loop ends with the
        // smallest rectangle around all direct children. The client area must match it exactly,
        // with no margin added.
        QRect covered;
        for (const QWidget* control :
             Form1->ClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            covered |= control->geometry();
        }
        QCOMPARE(covered.topLeft(), QPoint(0, 0));
        QCOMPARE(Form1->ClientArea()->size(), covered.size());
        QCOMPARE(Form1->RadioGroup3->geometry(), QRect(248, 136, 401, 73));
    }

    // The mended faults ---------------------------------------------------------------

    void a_diameter_out_of_16_bits_saturates_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("diameter");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("circumference");
        // The rows differ in what a cut to 16 bits would make of them. 65636 would turn into 100,
        // a valid diameter, and 40000 into -25536, which would end at the wrong bound. Limiting
        // the full number first gives 1000 for both, and 1000 × pi = 3141.59 gives 3141.
        QTest::newRow("70000") << "70000" << 1000 << Fr("1 000") << Fr("3 141");
        QTest::newRow("65636") << "65636" << 1000 << Fr("1 000") << Fr("3 141");
        QTest::newRow("40000") << "40000" << 1000 << Fr("1 000") << Fr("3 141");
        // Cut to 16 bits, -40000 would become 25536 and end at the upper bound. 99 tests the value
        // just below the range. Both must give 100, and 100 × pi = 314.16 gives 314.
        QTest::newRow("-40000") << "-40000" << 100 << "100"
                                << "314";
        QTest::newRow("99") << "99" << 100 << "100"
                            << "314";
    }

    void a_diameter_out_of_16_bits_saturates() {
        QFETCH(QString, typed);
        QFETCH(int, diameter);
        QFETCH(QString, shown);
        QFETCH(QString, circumference);
        TabTo(Form1->Edit3);
        Type(typed);
        Tab(); // into the circumference box, whose entry rewrites it in the spinner's form
        QCOMPARE(Focused(), Form1->Edit4);
        QCOMPARE(Form1->UpDown3->Position(), diameter);
        QCOMPARE(Form1->Edit3->Text(), shown);
        QCOMPARE(Form1->Edit4->Text(), circumference);
    }

    void tabbing_round_the_window_ten_times_keeps_the_wheel() {
        // One round is five boxes, as entering them clears the groups. Converting on each pass
        // would drift, because the fraction is cut off: 700 gives 2199, and 2199 / pi = 699.97
        // gives 699. A pair already in step must therefore be left alone.
        Tab(5 * 10);
        QCOMPARE(Focused(), Form1->Edit1);
        QCOMPARE(Form1->UpDown3->Position(), 700);
        QCOMPARE(Form1->UpDown4->Position(), 2199);
        QCOMPARE(Form1->Label8->Caption(), QString("10.40 m"));
        QCOMPARE(Form1->Label9->Caption(), QString("37.42 km/h"));
    }

    void a_typed_circumference_survives_tabbing_back_through_the_diameter_box() {
        TabTo(Form1->Edit4);
        Type("2200");
        // Leaving the box stores 2200 and gives diameter 700. Passing through the diameter box
        // must not convert that back, since 700 × pi would replace the typed 2200 with 2199.
        BackTab();
        BackTab();
        Tab();
        Tab();
        QCOMPARE(Focused(), Form1->Edit4);
        QCOMPARE(Form1->UpDown4->Position(), 2200);
        QCOMPARE(Form1->Edit4->Text(), Fr("2 200"));
        QCOMPARE(Form1->UpDown3->Position(), 700);
        QCOMPARE(Form1->Label8->Caption(),
                 QString::fromStdString(calc::DevelopmentText(52, 2200, 11)));
    }

    void out_of_step_wheel_boxes_still_convert() {
        TabTo(Form1->Edit4);
        Type("314");
        Tab();
        // 314 / pi = 99.95 gives 99, which is written into the box as it is, while the spinner
        // stops at its lower bound of 100. Text and position may therefore differ here.
        QCOMPARE(Form1->UpDown3->Position(), 100);
        QCOMPARE(Form1->Edit3->Text(), QString("99"));
    }

    void the_cadence_preset_clears_when_the_cadence_is_changed_by_hand() {
        ClickArrow(Form1->UpDown5, true);
        QCOMPARE(Form1->UpDown5->Position(), 61);
        QCOMPARE(Form1->RadioGroup4->ItemIndex(), -1);
        // The cadence has no part in the development, so only the speed moves: 10.3953 × 61 × 60 /
        // 1000 = 38.05.
        QCOMPARE(Form1->Label8->Caption(), QString("10.40 m"));
        QCOMPARE(Form1->Label9->Caption(), QString("38.05 km/h"));
        ClickPreset(Form1->RadioGroup4, 3);
        QCOMPARE(Form1->UpDown5->Position(), 60);
        QCOMPARE(Form1->Label9->Caption(), QString("37.42 km/h"));
        // Entering the box is enough to clear the group, even though the cadence still equals the
        // preset.
        TabTo(Form1->Edit5);
        QCOMPARE(Form1->RadioGroup4->ItemIndex(), -1);
    }
};

UI_TEST_MAIN(WindowTest)
#include "window_test.moc"
