// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a screen reader meets it, through the interfaces Qt
// hands to assistive tools: names, roles, values and texts, the spinner
// arrows as buttons, and the actions a tool can take.
#include "calc/development.h"
#include "testing/test_support.h"
#include "window/main_window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLocale>
#include <QTest>

namespace {

// Opens a fresh main window for each test row and compares what Qt's accessibility interfaces
// report with what the controls hold. Interface finds a control by its object name, and the tests
// then read it or act on it through its value, text or action interface. Functions ending in _data
// fill the table for the test of the same name, whose QFETCH names must match the columns.
// Expected numbers rest on the starting values, cog 11, chainring 52, wheel 700 and 2199, cadence
// 60, and on the French locale.
constexpr QChar kGroup(0x202F); // the French group separator Qt gives

// The window is compared by name first because findChild searches only below Form1 and would not
// find the form itself. An unknown name gives null; Qt keeps ownership of the interface, so it is
// not deleted.
QAccessibleInterface* Interface(const QString& name) {
    QWidget* control = name == Form1->objectName() ? Form1 : Form1->findChild<QWidget*>(name);
    return control != nullptr ? QAccessible::queryAccessibleInterface(control) : nullptr;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    BoxWatcher* boxes_ = nullptr;

private Q_SLOTS:
    // Runs once before the first window is opened, so that the grouped 2 199 gets the French
    // separator the rows expect.
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        boxes_ = new BoxWatcher;
    }

    // Runs before each data row too, so no row sees what an earlier one changed; when it fails, Qt
    // skips the test itself.
    void init() { QVERIFY(OpenMainWindow()); }

    void cleanup() { CloseMainWindow(*boxes_); }

    void cleanupTestCase() { delete boxes_; }

    // An empty value stands for a control that reports none; it also switches off the caption
    // check at the end of the test.
    void every_control_has_its_role_name_and_value_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("the window")
            << "Form1" << QAccessible::Window << "Développements cyclistes" << QString();
        const auto edit = QAccessible::EditableText;
        QTest::newRow("cog box") << "Edit1" << edit << "Pignon"
                                 << "11";
        QTest::newRow("chainring box") << "Edit2" << edit << "Plateau"
                                       << "52";
        QTest::newRow("diameter box") << "Edit3" << edit << "Diamètre (mm)"
                                      << "700";
        // The layout starts this box with the no-break space U+00A0; expecting U+202F here checks
        // that the text has since been rewritten in the user's format.
        QTest::newRow("circumference box")
            << "Edit4" << edit << "Circonférence (mm)" << QString("2") + kGroup + "199";
        QTest::newRow("cadence box") << "Edit5" << edit << "Fréquence de pédalage"
                                     << "60";
        // A spinner's value is its position, given by its value interface.
        const auto spinner = QAccessible::SpinBox;
        QTest::newRow("cog spinner") << "UpDown1" << spinner << "Pignon" << QString();
        QTest::newRow("chainring spinner") << "UpDown2" << spinner << "Plateau" << QString();
        QTest::newRow("diameter spinner") << "UpDown3" << spinner << "Diamètre (mm)" << QString();
        QTest::newRow("circumference spinner")
            << "UpDown4" << spinner << "Circonférence (mm)" << QString();
        QTest::newRow("cadence spinner")
            << "UpDown5" << spinner << "Fréquence de pédalage" << QString();
        const auto text = QAccessible::StaticText;
        // The two result labels have a fixed accessible name, so their changing caption is
        // reported as the value; the labels below have no such name, and their caption is the
        // name.
        QTest::newRow("development result") << "Label8" << text << "Développement"
                                            << "10.40 m";
        QTest::newRow("speed result") << "Label9" << text << "Vitesse"
                                      << "37.42 km/h";
        QTest::newRow("a heading is its caption") << "Label1" << text << "Pignon :" << QString();
        QTest::newRow("a unit label is its caption")
            << "Label7" << text << "Circonférence : (mm)" << QString();
        const auto group = QAccessible::Grouping;
        QTest::newRow("cog presets") << "RadioGroup1" << group << "Pignon" << QString();
        QTest::newRow("chainring presets") << "RadioGroup2" << group << "Plateau" << QString();
        QTest::newRow("wheel presets") << "RadioGroup3" << group << "Roue" << QString();
        QTest::newRow("cadence presets")
            << "RadioGroup4" << group << "Fréquence de pédalage" << QString();
    }

    void every_control_has_its_role_name_and_value() {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QAccessibleInterface* iface = Interface(control);
        QVERIFY(iface != nullptr && iface->isValid());
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Value), value);
        // Reachable from the window, as a screen reader walks the tree.
        QAccessibleInterface* parent = iface->parent();
        // Both directions must agree: the control knows its parent, and the parent lists the
        // control among its children.
        QVERIFY(parent != nullptr);
        QVERIFY(parent->indexOfChild(iface) >= 0);
        // Naming changed nothing that is shown.
        auto* widget = Form1->findChild<QWidget*>(control);
        // For the window itself findChild gives null and the cast stays null, so the check covers
        // the two result labels, the only labels with an expected value.
        if (auto* label = qobject_cast<TLabel*>(widget); label && !value.isEmpty()) {
            QCOMPARE(label->Caption(), value);
        }
    }

    void a_label_offers_its_caption_as_text_character_by_character_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("result") << "Label9";
        QTest::newRow("heading") << "Label4";
    }

    void a_label_offers_its_caption_as_text_character_by_character() {
        QFETCH(QString, control);
        auto* label = Form1->findChild<TLabel*>(control);
        QAccessibleTextInterface* text = Interface(control)->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->characterCount(), label->Caption().size());
        QCOMPARE(text->text(0, text->characterCount()), label->Caption());
        // characterRect answers in screen coordinates, so the label's own rectangle is mapped to
        // the screen before comparing.
        const QRect bounds(label->mapToGlobal(QPoint()), label->size());
        // The edge where the next character must start. It is counted as left plus width because
        // QRect::right() lies one pixel short of that edge.
        int right = bounds.left();
        for (int i = 0; i < text->characterCount(); ++i) {
            const QRect character = text->characterRect(i);
            QCOMPARE(character.left(), right); // side by side, left to right, from the label's edge
            QVERIFY(bounds.contains(character));
            QCOMPARE(text->offsetAtPoint(character.center()), i);
            right = character.left() + character.width();
        }
        // The last character ends at the label's edge, so the rectangles cover its whole width
        // without a gap.
        QCOMPARE(right, bounds.left() + bounds.width());
        // One pixel outside the corner belongs to no character, and an index equal to the count
        // lies past the last one: the answers are -1 and an empty rectangle.
        QCOMPARE(text->offsetAtPoint(bounds.topLeft() - QPoint(1, 1)), -1);
        QCOMPARE(text->characterRect(text->characterCount()), QRect());
    }

    void a_result_labels_value_follows_typing_39_into_the_chainring_box() {
        Tab();
        QCOMPARE(Focused(), Form1->Edit2);
        QTest::keyClicks(Focused(), "39");
        // The number reaches the spinner when this Tab leaves the box: Edit2Exit takes the text up
        // and updates both results.
        Tab();
        // 39 × 2199 / 11 is 7.796 m, shown as 7.80; at 60 turns a minute that is 28.07 km/h.
        QCOMPARE(Interface("Label8")->text(QAccessible::Value), QString("7.80 m"));
        QCOMPARE(Interface("Label9")->text(QAccessible::Value), QString("28.07 km/h"));
        QCOMPARE(Interface("Label8")->textInterface()->text(0, 6), QString("7.80 m"));
        QCOMPARE(Interface("Label8")->text(QAccessible::Name), QString("Développement"));
        QCOMPARE(Interface("UpDown2")->valueInterface()->currentValue(), QVariant(39));
    }

    void a_spinner_gives_its_position_range_and_step_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        // These numbers repeat rows of the layout's kSpinners, so a changed range or start has to
        // be changed in both.
        QTest::newRow("cog") << "UpDown1" << 11 << 5 << 50;
        QTest::newRow("circumference") << "UpDown4" << 2199 << 314 << 3142;
        QTest::newRow("cadence") << "UpDown5" << 60 << 10 << 200;
    }

    void a_spinner_gives_its_position_range_and_step() {
        QFETCH(QString, control);
        QFETCH(int, position);
        QFETCH(int, min);
        QFETCH(int, max);
        QAccessibleValueInterface* value = Interface(control)->valueInterface();
        QVERIFY(value != nullptr);
        QCOMPARE(value->currentValue(), QVariant(position));
        QCOMPARE(value->minimumValue(), QVariant(min));
        QCOMPARE(value->maximumValue(), QVariant(max));
        QCOMPARE(value->minimumStepSize(), QVariant(1));
    }

    void the_spinner_arrows_are_buttons_named_after_their_direction_data() {
        QTest::addColumn<QString>("control");
        for (const char* spinner : {"UpDown1", "UpDown2", "UpDown3", "UpDown4", "UpDown5"}) {
            QTest::newRow(spinner) << spinner;
        }
    }

    void the_spinner_arrows_are_buttons_named_after_their_direction() {
        QFETCH(QString, control);
        QAccessibleInterface* spinner = Interface(control);
        QCOMPARE(spinner->childCount(), 2);
        // Child 0 is the upper arrow and child 1 the lower; the pressing test below uses the same
        // indexes.
        QAccessibleInterface* up = spinner->child(0);
        QAccessibleInterface* down = spinner->child(1);
        QCOMPARE(up->role(), QAccessible::Button);
        QCOMPARE(down->role(), QAccessible::Button);
        QCOMPARE(up->text(QAccessible::Name), QString("Augmenter"));
        QCOMPARE(down->text(QAccessible::Name), QString("Diminuer"));
        QCOMPARE(up->parent()->object(), spinner->object());
        // The upper and the lower half of the spinner, together all of it.
        const QRect whole = spinner->rect();
        // QRect::bottom() is the last pixel row inside, so one more is where the lower arrow
        // starts. A height of 21 pixels has no equal halves, so the checks ask only that the two
        // meet and fill the spinner.
        QCOMPARE(up->rect().top(), whole.top());
        QCOMPARE(down->rect().bottom(), whole.bottom());
        QCOMPARE(up->rect().bottom() + 1, down->rect().top());
        QCOMPARE(up->rect().width(), whole.width());
        QVERIFY(up->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        // Still no visible text on the arrows.
        const auto arrows = Form1->findChild<QWidget*>(control)->findChildren<QAbstractButton*>();
        // The names must therefore come from the interface and not from a text on the button.
        for (const QAbstractButton* arrow : arrows) {
            QVERIFY(arrow->text().isEmpty());
        }
    }

    void pressing_an_arrow_through_its_interface_makes_one_step_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("development");
        QTest::addColumn<QString>("speed");
        // Where calc supplies the expected text, the row tests that the step reaches the labels,
        // not the arithmetic.
        QTest::newRow("chainring up")
            << "UpDown2" << 0 << 53 << QString::fromStdString(calc::DevelopmentText(53, 2199, 11))
            << QString::fromStdString(calc::SpeedText(60, 53, 2199, 11));
        // The step to 701 also moves the circumference to 2202 (π × 701 = 2202.26), and 52 × 2202
        // / 11 is 10.409 m.
        QTest::newRow("diameter up") << "UpDown3" << 0 << 701 << "10.41 m"
                                     << "37.47 km/h";
        // The development must stay as it was, since this step updates the speed alone.
        QTest::newRow("cadence down") << "UpDown5" << 1 << 59 << "10.40 m"
                                      << QString::fromStdString(calc::SpeedText(59, 52, 2199, 11));
    }

    void pressing_an_arrow_through_its_interface_makes_one_step() {
        QFETCH(QString, control);
        QFETCH(int, arrow);
        QFETCH(int, position);
        QFETCH(QString, development);
        QFETCH(QString, speed);
        auto* spinner = Form1->findChild<TUpDown*>(control);
        QAccessibleInterface* button = Interface(control)->child(arrow);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Checked before and after the wait: once for the step itself, once to catch a press that
        // goes on repeating.
        QCOMPARE(spinner->HeldPosition(), position);
        QTest::qWait(500); // the press is released after a while, and does not repeat
        QCOMPARE(spinner->HeldPosition(), position);
        QCOMPARE(Form1->Label8->Caption(), development);
        QCOMPARE(Form1->Label9->Caption(), speed);
    }

    void setting_a_spinners_value_steps_it_there_as_the_arrows_would_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("positions"); // cog, chainring, diameter, circumference
        QTest::addColumn<QString>("development");
        // Item indexes of the cog, chainring, wheel and cadence groups, -1 for no selection. A new
        // window starts with -1, 5, 0 and 3.
        QTest::addColumn<QList<int>>("selections");
        QTest::newRow("chainring down to 39") << "UpDown2" << 39 << QList<int>{11, 39, 700, 2199}
                                              << "7.80 m" << QList<int>{-1, -1, 0, 3};
        // Every diameter step converts into the circumference, as a held arrow does.
        QTest::newRow("diameter down to 663") << "UpDown3" << 663 << QList<int>{11, 52, 663, 2082}
                                              << "9.84 m" << QList<int>{-1, 5, -1, 3};
        QTest::newRow("cog beyond its maximum stops there")
            << "UpDown1" << 99 << QList<int>{50, 52, 700, 2199}
            << QString::fromStdString(calc::DevelopmentText(52, 2199, 50))
            << QList<int>{-1, 5, 0, 3};
        // The chainring preset stays selected at 5, which shows that no step was made: a step
        // would have cleared it.
        QTest::newRow("the value it holds changes nothing")
            << "UpDown2" << 52 << QList<int>{11, 52, 700, 2199} << "10.40 m"
            << QList<int>{-1, 5, 0, 3};
    }

    void setting_a_spinners_value_steps_it_there_as_the_arrows_would() {
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(QList<int>, positions);
        QFETCH(QString, development);
        QFETCH(QList<int>, selections);
        Interface(control)->valueInterface()->setCurrentValue(value);
        // The extra parentheses keep the commas inside the braces from being read as further
        // arguments of the macro.
        QCOMPARE((QList<int>{Form1->UpDown1->HeldPosition(), Form1->UpDown2->HeldPosition(),
                             Form1->UpDown3->HeldPosition(), Form1->UpDown4->HeldPosition()}),
                 positions);
        QCOMPARE(Form1->Label8->Caption(), development);
        QCOMPARE((QList<int>{Form1->RadioGroup1->ItemIndex(), Form1->RadioGroup2->ItemIndex(),
                             Form1->RadioGroup3->ItemIndex(), Form1->RadioGroup4->ItemIndex()}),
                 selections);
        auto* spinner = Form1->findChild<TUpDown*>(control);
        // The edit box must show the same position in the spinner's own format.
        QCOMPARE(spinner->Associate()->Text(), TUpDown::PositionText(spinner->HeldPosition()));
    }

    void preset_buttons_are_radio_buttons_named_by_their_items_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("checked");
        // The cog is 11 at the start, yet this button is not checked: the cog group begins without
        // a selection.
        QTest::newRow("a cog") << "RadioGroup1" << 1 << "11" << false;
        QTest::newRow("the default chainring") << "RadioGroup2" << 5 << "52" << true;
        QTest::newRow("a wheel") << "RadioGroup3" << 3 << "VTT 26''" << false;
        QTest::newRow("the default wheel") << "RadioGroup3" << 0 << "Route standard" << true;
        QTest::newRow("the default cadence") << "RadioGroup4" << 3 << "60" << true;
    }

    void preset_buttons_are_radio_buttons_named_by_their_items() {
        QFETCH(QString, group);
        QFETCH(int, button);
        QFETCH(QString, name);
        QFETCH(bool, checked);
        auto* radioGroup = Form1->findChild<TRadioGroup*>(group);
        QAccessibleInterface* groupIface = Interface(group);
        // The buttons are the group's only children in the tree, one for each item.
        QCOMPARE(groupIface->childCount(), radioGroup->Items().size());
        QAccessibleInterface* iface =
            QAccessible::queryAccessibleInterface(radioGroup->Button(button));
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        QCOMPARE(iface->text(QAccessible::Name), name);
        // `checked` is a bit-field, so it is made a bool before it is compared with the row's.
        QCOMPARE(bool(iface->state().checked), checked);
        QCOMPARE(iface->parent()->object(), radioGroup);
    }

    void pressing_a_preset_through_its_interface_picks_it_as_a_click_would() {
        Tab();
        Type("40");
        QAccessibleInterface* preset =
            QAccessible::queryAccessibleInterface(Form1->RadioGroup2->Button(2));
        preset->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The box was left first: its text was taken up, then the preset applied.
        QCOMPARE(Focused(), Form1->RadioGroup2->Button(2));
        QCOMPARE(Form1->RadioGroup2->ItemIndex(), 2);
        QVERIFY(preset->state().checked);
        // 36 is the preset's chainring. Had the box been taken up after the press, its 40 would
        // have replaced the 36 and cleared the selection.
        QCOMPARE(Form1->UpDown2->HeldPosition(), 36);
        QCOMPARE(Form1->Label8->Caption(),
                 QString::fromStdString(calc::DevelopmentText(36, 2199, 11)));
    }
};

UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
