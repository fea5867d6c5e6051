// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The layer over Qt on its own: title and error box rules, the error display,
// the spinner's position and steps, the radio group, and the form's focus
// tracking and Tab order, on small hand-built windows.
#include "calc/exceptions.h"
#include "controls/abort.h"
#include "controls/edit.h"
#include "controls/error_box.h"
#include "controls/form.h"
#include "controls/label.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"
#include "testing/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QLocale>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// Throws the error it is given from the processing of any user event.
class Thrower : public QObject {
public:
    // Set it before sending a user event: calling an empty std::function throws
    // std::bad_function_call instead of the wanted error.
    std::function<void()> raise;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            raise();
        }
        return QObject::event(event);
    }
};

// A window with three boxes and two groups, logging what their events do.
struct SmallForm {
    // Stays the first member, because members are initialised in order and the controls below need
    // its client area. That area owns them as their Qt parent, so the plain pointers are valid
    // only as long as the form.
    std::unique_ptr<TForm> form = std::make_unique<TForm>();
    TEdit* first = new TEdit(form->ClientArea());
    TRadioGroup* selected = new TRadioGroup(form->ClientArea());
    TEdit* second = new TEdit(form->ClientArea());
    TRadioGroup* unselected = new TRadioGroup(form->ClientArea());
    TEdit* third = new TEdit(form->ClientArea());
    // Destroyed before the form, since members go in reverse order. That works because ~TForm
    // clears tracking_ before it deletes the controls, so no exit handler writes to the log by
    // then.
    QStringList log;

    SmallForm() {
        int top = 0;
        for (TEdit* edit : {first, second, third}) {
            edit->setObjectName(edit == first ? "first" : edit == second ? "second" : "third");
            edit->setGeometry(0, top, 60, 21);
            top += 30;
            // Holds this, so a SmallForm has to stay where it was built; the tests keep it as a
            // local variable.
            edit->OnEnter = [this, edit](QObject*) {
                // Notes which control has the focus while the handler runs, so a test can check
                // the order of focus change and event, not only that the event came.
                log << "enter " + edit->objectName() + " focus " + Focused()->objectName();
            };
            edit->OnExit = [this, edit](QObject*) {
                log << "exit " + edit->objectName() + " focus " + Focused()->objectName();
            };
        }
        for (TRadioGroup* group : {selected, unselected}) {
            group->setObjectName(group == selected ? "selected" : "unselected");
            group->setGeometry(100, group == selected ? 0 : 100, 300, 60);
            group->SetColumns(2);
            for (const char* item : {"a", "b", "c"}) {
                group->AddItem(item);
            }
        }
        // Gives this group a Tab stop at its button 1. The other group keeps index -1, all its
        // buttons stay at Qt::ClickFocus, and TabStop finds nothing in it.
        selected->SetItemIndex(1);
        form->SetTabOrder({first, selected, second, unselected, third});
        // Large enough for every control without scrolling: they reach 100 + 300 = 400 across and
        // 100 + 60 = 160 down.
        form->resize(420, 200);
        form->show();
        // Controls get focus events from setFocus only while their window is active, so the form
        // is made active here rather than left to a window manager.
        QApplication::setActiveWindow(form.get());
    }
};

// How many of the box's pixels are drawn in a selection colour, active or inactive.
int SelectionPixels(TEdit* edit) {
    const QImage image = edit->grab().toImage();
    // Taken from the application, not from the box: while its selection is hidden, the box's own
    // palette has Highlight replaced by Base, and the count would then match the plain background.
    const QPalette palette = QApplication::palette(edit);
    const QRgb colours[] = {palette.color(QPalette::Active, QPalette::Highlight).rgb(),
                            palette.color(QPalette::Inactive, QPalette::Highlight).rgb()};
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Sets the alpha byte to opaque, as in the values from QColor::rgb(), so that only
            // red, green and blue decide the match.
            const QRgb pixel = image.pixel(x, y) | 0xFF000000;
            // Only exact matches count, so blended glyph edges are left out. The result tells none
            // from some and is no measure of the selection's size.
            count += pixel == colours[0] || pixel == colours[1] ? 1 : 0;
        }
    }
    return count;
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data exists, with init and cleanup around each run. The box watcher is shared by all of them: a
// test that expects error boxes has to Take them itself, or cleanup fails on what is left.
class LayerTest : public QObject {
    Q_OBJECT

    BoxWatcher* boxes_ = nullptr;

private Q_SLOTS:
    void initTestCase() {
        // The error box test expects this title on its boxes.
        Application->SetTitle("Developpements");
        boxes_ = new BoxWatcher;
    }
    // The default locale belongs to the whole process and the spinner tests change it, so it is
    // set back before each run.
    void init() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    void cleanup() { QVERIFY(boxes_->Take().isEmpty()); }
    void cleanupTestCase() { delete boxes_; }

    // Application object and error box -----------------------------------------------

    void the_title_comes_from_the_executable_name_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("the program") << "/usr/bin/developpements"
                                     << "developpements";
        QTest::newRow("the first character stays as it is") << "/usr/bin/Developpements"
                                                            << "Developpements";
        // The directory goes, the name ends at its first full stop, and the letters after the
        // first are lowered: CALC.EXE gives CALC, then Calc.
        QTest::newRow("upper case with extension") << "/tmp/CALC.EXE"
                                                   << "Calc";
        QTest::newRow("cut at the first full stop") << "MY.TOOL.EXE"
                                                    << "My";
        QTest::newRow("non-ASCII") << "/opt/ÉLAN.bin"
                                   << "Élan";
    }

    void the_title_comes_from_the_executable_name() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(TApplication::TitleFromFileName(path), title);
    }

    void a_full_stop_ends_the_error_text_unless_punctuation_does_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << "Conversion de type variant incorrecte"
                                << "Conversion de type variant incorrecte.";
        QTest::newRow("full stop") << "Fini."
                                   << "Fini.";
        // The rule compares the last byte with the full stop, 46. An exclamation mark is 33, a
        // closing parenthesis 41 and a blank 32, so nothing is added in these three rows.
        QTest::newRow("exclamation") << "Oups!"
                                     << "Oups!";
        QTest::newRow("parenthesis") << "(x)"
                                     << "(x)";
        QTest::newRow("blank") << "trop "
                               << "trop ";
        // A colon is 58, above 46, so it gets a full stop although it is punctuation.
        QTest::newRow("colon") << "Valeur :"
                               << "Valeur :.";
        QTest::newRow("digit") << "Erreur 5"
                               << "Erreur 5.";
        // The accented letter stands inside the word and has to survive the conversion to UTF-8
        // and back; the full stop follows from the final plain e.
        QTest::newRow("non-ASCII") << "Année"
                                   << "Année.";
        // An empty message has no last byte, so ErrorBoxText checks for it before it calls back().
        QTest::newRow("empty") << ""
                               << "";
    }

    void a_full_stop_ends_the_error_text_unless_punctuation_does() {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QCOMPARE(ErrorBoxText(message.toStdString()), text);
    }

    void an_error_in_any_event_shows_the_box_and_the_application_goes_on() {
        Thrower thrower;
        thrower.raise = [] { throw calc::EVariantError(); };
        // Stands for a button held down when the error comes; the last check expects it to be
        // released by then.
        QToolButton held;
        held.setDown(true);
        QEvent event(QEvent::User);
        QApplication::sendEvent(&thrower, &event);
        // The second delivery shows that events are still processed after the first error. Take
        // follows without a wait, so both boxes must have been recorded before sendEvent returned.
        QApplication::sendEvent(&thrower, &event);
        const BoxWatcher::Box box{"Developpements", "Conversion de type variant incorrecte."};
        QCOMPARE(boxes_->Take(), (QList<BoxWatcher::Box>{box, box}));
        QVERIFY(!held.isDown());
    }

    void an_abort_is_dropped_silently() {
        Thrower thrower;
        thrower.raise = [] { throw EAbort(); };
        QEvent event(QEvent::User);
        QApplication::sendEvent(&thrower, &event);
        // Leaves time for a box opened by a queued event, which a check made at once would miss.
        QTest::qWait(20);
        QCOMPARE(boxes_->Take(), QList<BoxWatcher::Box>{});
    }

    // Spinner ----------------------------------------------------------------------------

    void the_spinner_writes_and_reads_its_position_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("written");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        // The narrow no-break space, which French number formatting puts between groups of three
        // digits.
        const QString narrow(QChar(0x202F));
        QTest::newRow("French grouping") << "fr_FR" << 1000 << "" << 1000 << "1" + narrow + "000";
        QTest::newRow("English grouping") << "en_US" << 1000 << "" << 1000 << "1,000";
        QTest::newRow("the C locale groups nothing") << "C" << 1000 << "" << 1000 << "1000";
        QTest::newRow("three digits stay ungrouped") << "fr_FR" << 999 << "" << 999 << "999";
        QTest::newRow("below Min") << "fr_FR" << 99 << "" << 100 << "100";
        QTest::newRow("above 16 bits saturates")
            << "fr_FR" << 70000 << "" << 1000 << "1" + narrow + "000";
        // This row tells saturating from wrapping: cut to 16 bits, -40000 would become 25536 and
        // end at Max, 1000, while saturated it stays below Min and ends at 100.
        QTest::newRow("below -32768 saturates") << "fr_FR" << -40000 << "" << 100 << "100";
        QTest::newRow("typed in range is taken up") << "fr_FR" << 700 << "800" << 800 << "800";
        // French output groups with U+202F, but a plain blank from the keyboard is read as well.
        QTest::newRow("typed with a plain blank") << "fr_FR" << 700 << "1 000" << 1000 << "1 000";
        QTest::newRow("typed with a no-break space")
            << "fr_FR" << 700 << "1\u00A0000" << 1000 << "1\u00A0000";
        QTest::newRow("typed English grouping") << "en_US" << 700 << "1,000" << 1000 << "1,000";
        QTest::newRow("letters keep the position") << "fr_FR" << 700 << "abc" << 700 << "abc";
        // 80 is a well-formed number below Min, 100. Unlike a written position it is not moved to
        // the bound: the old position stays.
        QTest::newRow("out of range keeps it") << "fr_FR" << 700 << "80" << 700 << "80";
        QTest::newRow("a leading blank is not the spinner's form")
            << "fr_FR" << 700 << " 800" << 700 << " 800";
        QTest::newRow("a trailing separator neither") << "en_US" << 700 << "800," << 700 << "800,";
    }

    void the_spinner_writes_and_reads_its_position() {
        QFETCH(QString, locale);
        QFETCH(int, written);
        QFETCH(QString, typed);
        QFETCH(int, position);
        QFETCH(QString, text);
        // Set before SetPosition writes the box, since the separator in the text comes from the
        // default locale.
        QLocale::setDefault(QLocale(locale));
        // Declared before its children, so they are destroyed first. In the other order the parent
        // would delete objects that live on the stack.
        QWidget parent;
        TEdit edit(&parent);
        TUpDown spinner(&parent);
        spinner.SetAssociate(&edit);
        spinner.SetMin(100);
        spinner.SetMax(1000);
        spinner.SetPosition(written);
        // An empty column means that nothing is typed, and the box keeps what SetPosition wrote.
        if (!typed.isEmpty()) {
            edit.SetText(typed);
        }
        // Read before the text is compared, so the next check also shows that reading the position
        // does not rewrite what was typed.
        QCOMPARE(spinner.Position(), position);
        QCOMPARE(edit.Text(), text);
    }

    // Run with LANG=C by CTest: the system's C locale is another object than QLocale::c().
    void the_spinner_groups_nothing_in_the_system_c_locale() {
        if (QLocale::system().language() != QLocale::C) {
            QSKIP("needs LANG=C");
        }
        QLocale::setDefault(QLocale::system());
        QWidget parent;
        TEdit edit(&parent);
        TUpDown spinner(&parent);
        spinner.SetAssociate(&edit);
        spinner.SetMin(314);
        spinner.SetMax(3142);
        // Four digits are needed here: a shorter number has no separator in any case.
        spinner.SetPosition(2199);
        QCOMPARE(edit.Text(), QString("2199"));
    }

    void a_step_runs_changing_then_moves_then_runs_click() {
        QWidget parent;
        auto* edit = new TEdit(&parent);
        auto* spinner = new TUpDown(&parent);
        edit->setGeometry(10, 10, 41, 21);
        spinner->SetAssociate(edit);
        // The spinner is placed against the right edge of its box, at 10 + 41 = 51, and takes the
        // box's top and height.
        QCOMPARE(spinner->geometry(), QRect(51, 10, spinner->width(), 21));
        spinner->SetMin(100);
        spinner->SetMax(1000);
        spinner->SetPosition(700);
        QStringList log;
        // Replaced further down by a handler that refuses the step; allow is left alone here, so
        // these steps go through.
        spinner->OnChanging = [&](QObject*, bool&) {
            log << QStringLiteral("changing %1 to %2")
                       .arg(spinner->Position())
                       .arg(spinner->PendingPosition());
        };
        spinner->OnClick = [&](QObject*, TUDBtnType button) {
            log << QStringLiteral("click %1 %2 %3")
                       .arg(spinner->Position())
                       .arg(edit->Text())
                       .arg(button == TUDBtnType::btNext ? "next" : "previous");
        };
        // Put into the box as if typed, without telling the spinner. The first step has to start
        // from 800 and not from the 700 set above.
        edit->SetText("800");
        parent.show();
        QTest::mouseClick(spinner->findChild<QAbstractButton*>("UpButton"), Qt::LeftButton);
        // Sent to the box and not to the spinner: an arrow key pressed in the associated box steps
        // it too.
        QTest::keyClick(edit, Qt::Key_Down);
        // While OnChanging runs, Position is still the old value and PendingPosition the new one.
        // When OnClick runs, position and text have both moved.
        QCOMPARE(log, (QStringList{"changing 800 to 801", "click 801 801 next",
                                   "changing 801 to 800", "click 800 800 previous"}));
        log.clear();
        spinner->SetPosition(1000);
        QTest::mouseClick(spinner->findChild<QAbstractButton*>("UpButton"), Qt::LeftButton);
        QCOMPARE(log, QStringList{}); // a press at the bound is no step
        // Takes the place of the logging handler, so the log could now grow only through OnClick,
        // which must not run after a refused step.
        spinner->OnChanging = [](QObject*, bool& allow) { allow = false; };
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(spinner->Position(), 1000);
        QCOMPARE(log, QStringList{});
    }

    void holding_an_arrow_repeats_the_step() {
        QWidget parent;
        auto* edit = new TEdit(&parent);
        auto* spinner = new TUpDown(&parent);
        spinner->SetAssociate(edit);
        // Far above the 3 waited for below, so the repeats do not run into the bound first.
        spinner->SetMax(1000);
        parent.show();
        auto* up = spinner->findChild<QAbstractButton*>("UpButton");
        QTest::mousePress(up, Qt::LeftButton);
        // Keeps processing events while it polls, which lets the repeats happen with no further
        // input.
        QTRY_VERIFY(spinner->HeldPosition() >= 3);
        QTest::mouseRelease(up, Qt::LeftButton);
        const int released = spinner->HeldPosition();
        // A repeat still running after the release would show within this time as a changed
        // position.
        QTest::qWait(300);
        QCOMPARE(spinner->HeldPosition(), released);
    }

    // Radio group --------------------------------------------------------------------------

    void setting_the_item_index_in_code_clicks_only_a_new_valid_row() {
        TRadioGroup group(nullptr);
        int clicks = 0;
        group.OnClick = [&](QObject*) { ++clicks; };
        group.AddItem("a");
        group.AddItem("b");
        group.SetItemIndex(1);
        QCOMPARE(clicks, 1);
        group.AddItem("c"); // keeps the selection, runs nothing
        QCOMPARE(group.ItemIndex(), 1);
        QVERIFY(group.Button(1)->isChecked());
        // None of these clicks: 1 is already selected, the first -1 clears the selection, the
        // second changes nothing, and 7 has no row, so it is taken as -1, which is already set.
        for (int index : {1, -1, -1, 7}) {
            group.SetItemIndex(index);
        }
        QCOMPARE(clicks, 1);
        QCOMPARE(group.ItemIndex(), -1);
        QVERIFY(!group.Button(1)->isChecked());
        group.SetItemIndex(2);
        QCOMPARE(clicks, 2);
        // The Tab stop moves with the selection: button 2 takes Tab focus now, the others take
        // focus only by a click.
        QCOMPARE(group.Button(2)->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(group.Button(0)->focusPolicy(), Qt::ClickFocus);
    }

    void buttons_fill_the_grid_column_by_column() {
        TRadioGroup group(nullptr);
        group.setGeometry(0, 0, 210, 73);
        group.SetColumns(2);
        // Five items in 2 columns make (5 + 2 - 1) / 2 = 3 rows, and each column is (210 - 10) / 2
        // = 100 wide. Item 3 falls in column 3 / 3 = 1, row 0, so its left edge is 8 + 100 = 108.
        for (const char* item : {"a", "b", "c", "d", "e"}) {
            group.AddItem(item);
        }
        // 5 items in 2 columns: 3 rows of (73 - 13 - 5) / 3 = 18, the spare pixel above.
        const QList<QPoint> places{{8, 15}, {8, 33}, {8, 51}, {108, 15}, {108, 33}};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(group.Button(i)->geometry(), QRect(places[i], QSize(100, 18)));
        }
        group.SetColumns(40);
        QCOMPARE(group.Columns(), 16);
    }

    // Form --------------------------------------------------------------------------------

    void tab_visits_boxes_and_selected_buttons_in_order_and_wraps() {
        SmallForm w;
        w.first->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited;
        for (int i = 0; i < 4; ++i) {
            // Sent to the control that has the focus now, so each press goes on from where the
            // last one ended.
            QTest::keyClick(Focused(), Qt::Key_Tab);
            visited << Focused();
        }
        // The unselected group is passed over between second and third, and the fourth press wraps
        // from the last entry to the first.
        QCOMPARE(visited, (QList<QWidget*>{w.selected->Button(1), w.second, w.third, w.first}));
        // One step back from entry 0 of five gives ((0 - 1) % 5 + 5) % 5 = 4, the third box.
        QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(Focused(), w.third);
        // With a selection the group has a Tab stop, so going back from the third box now ends at
        // its button 2 and not at the second box.
        w.unselected->SetItemIndex(2);
        QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(Focused(), w.unselected->Button(2));
    }

    void arrow_keys_wrap_round_the_group_and_select() {
        SmallForm w;
        int clicks = 0;
        w.selected->OnClick = [&](QObject*) { ++clicks; };
        w.selected->Button(1)->setFocus(Qt::TabFocusReason);
        // From button 1, Right gives 2, Down gives (2 + 1) % 3 = 0, Up gives ((0 - 1) % 3 + 3) % 3
        // = 2, and Left gives 1 again.
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left}) {
            QTest::keyClick(Focused(), key);
        }
        QCOMPARE(Focused(), w.selected->Button(1));
        QCOMPARE(w.selected->ItemIndex(), 1);
        QCOMPARE(clicks, 4); // 2, 0, 2, 1
    }

    void exit_runs_after_the_focus_moved_then_enter_runs() {
        SmallForm w;
        w.first->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(w.second, Qt::LeftButton);
        QTest::keyClick(Focused(), Qt::Key_Tab);
        // Qt changes the focus widget before it sends the focus-out event, so each exit line
        // already names the next box. Tab goes from second straight to third, as the group between
        // them has no selection.
        QCOMPARE(w.log, (QStringList{"enter first focus first", "exit first focus second",
                                     "enter second focus second", "exit second focus third",
                                     "enter third focus third"}));
        QVERIFY(!w.second->hasSelectedText()); // entered by the mouse
    }

    void losing_and_regaining_activation_neither_leaves_nor_enters() {
        SmallForm w;
        w.first->setFocus(Qt::TabFocusReason);
        // Drops the entry of the first box, so that whatever is logged from here on is a failure.
        w.log.clear();
        // ControlFocusOut ignores both reasons and keeps the box as the active control;
        // ControlFocusIn then finds the same control and returns. The events are sent by hand, so
        // the focus itself does not move.
        for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
            QFocusEvent out(QEvent::FocusOut, reason);
            QFocusEvent in(QEvent::FocusIn, reason);
            QApplication::sendEvent(w.first, &out);
            QApplication::sendEvent(w.first, &in);
        }
        // The same check with a real loss of activation, where Qt sends the focus events itself.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(w.form.get());
        QCOMPARE(w.log, QStringList{});
        QCOMPARE(Focused(), w.first);
    }

    // The selection stays, but is drawn only while the box has the focus: not
    // behind another window or an open error box.
    void a_selection_shows_only_while_its_box_has_the_focus() {
        SmallForm w;
        w.first->setText("2199");
        w.first->setFocus(Qt::TabFocusReason);
        // Selected outright, so the checks do not depend on what entering the box selected.
        w.first->selectAll();
        QVERIFY(SelectionPixels(w.first) > 0);

        QApplication::setActiveWindow(nullptr);
        QVERIFY(!w.first->hasFocus());
        // Hiding changes only the palette; the selected range stays and is visible again once the
        // stored palette is put back.
        QVERIFY(w.first->hasSelectedText());
        QCOMPARE(SelectionPixels(w.first), 0);

        QApplication::setActiveWindow(w.form.get());
        QVERIFY(w.first->hasFocus());
        QVERIFY(SelectionPixels(w.first) > 0);
    }

    void a_failing_exit_shows_the_box_and_the_focus_change_completes() {
        SmallForm w;
        w.first->setFocus(Qt::TabFocusReason);
        // Replaces the logging handler, so the log at the end has no exit line for the first box.
        // The error leaves DoExit and TForm::Exit and is caught by Guarded in focusOutEvent;
        // active_ is already null then, so the box is not left a second time.
        w.first->OnExit = [](QObject*) { throw calc::EVariantError(); };
        QTest::keyClick(Focused(), Qt::Key_Tab);
        QCOMPARE(boxes_->Take().size(), 1);
        QCOMPARE(Focused(), w.selected->Button(1));
        QTest::keyClick(Focused(), Qt::Key_Tab);
        // The stop at the radio button leaves no line, as only the boxes have logging handlers.
        // The second entry shows that focus tracking still works after the error.
        QCOMPARE(w.log, (QStringList{"enter first focus first", "enter second focus second"}));
    }

    // The designed bounds are those of the normal state: a window asked to
    // start maximised or full screen is shown so, once its frame is known too.
    void a_window_started_in_another_state_keeps_it_data() {
        QTest::addColumn<int>("state");
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    }

    void a_window_started_in_another_state_keeps_it() {
        QFETCH(int, state);
        TForm form;
        form.SetDesignedBounds(QRect(65, 121, 661, 409));
        // Set before the window is shown, so PlacedByOthers sees the state when the frame becomes
        // known and the designed bounds are not applied over it.
        form.setWindowState(Qt::WindowState(state));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::qWait(20); // the frame's events
        QCOMPARE(int(form.windowState()), state);
        // A full-screen window covers the whole screen, a maximised one only the part that panels
        // and docks leave free.
        const QRect screen = state == Qt::WindowFullScreen ? form.screen()->geometry()
                                                           : form.screen()->availableGeometry();
        QCOMPARE(form.frameGeometry().size(), screen.size());
    }

    void a_window_in_the_normal_state_opens_at_its_designed_bounds() {
        TForm form;
        form.SetDesignedBounds(QRect(65, 121, 661, 409));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The frame may become known only after the window is on screen, and the bounds are then
        // applied again. With a frame of 5 pixels on each side, the inside would shrink to 661 -
        // 10 = 651 wide and the outer width stay 661.
        QTest::qWait(20);
        QCOMPARE(form.frameGeometry(), QRect(65, 121, 661, 409));
    }

    void a_label_fits_its_caption_and_keeps_its_corner() {
        TLabel label(nullptr);
        label.move(176, 224);
        label.SetCaption("527.86 km/h");
        const QSize wide = label.size();
        QCOMPARE(wide, QSize(label.fontMetrics().horizontalAdvance("527.86 km/h"),
                             label.fontMetrics().height()));
        // A shorter caption has to shrink the label too. Only its size is adjusted, so the corner
        // stays at 176, 224.
        label.SetCaption("0.02 km/h");
        QVERIFY(label.width() < wide.width());
        QCOMPARE(label.pos(), QPoint(176, 224));
    }
};

// LayerTest is a Q_OBJECT class defined in a source file, so moc's output for it is included
// below, after the class it refers to.
UI_TEST_MAIN(LayerTest)
#include "layer_test.moc"
