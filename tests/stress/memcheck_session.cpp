// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted session of the whole program, for Valgrind's memcheck
// (.ci/checks/50-memcheck): the program's own start-up, typing into every box,
// the error box provoked and closed, every spinner stepped, every preset
// picked, then the window closed and the program ended as a user ends it.
// It checks the window as it goes and exits with 1 when something is off.

#include "calc/development.h"
#include "calc/presets.h"
#include "controls/accessibility/accessible_factory.h"
#include "testing/test_support.h"
#include "testing/window_actions.h"
#include "window/main_window.h"

#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <array>
#include <cstdio>

namespace {

// Runs the window through a fixed script inside the program's message loop and turns the outcome
// into the exit code. Session sends its actions through Do, then compares positions, results and
// caught boxes with what the calc functions, the preset tables and the script itself give. Its
// steps build on one another, as the window keeps its state between them. A failed Expect is
// printed and counted but stops nothing, so one run can report several failures.
int checks = 0;
int failures = 0;

void Expect(bool condition, const QString& what) {
    ++checks;
    if (!condition) {
        std::fprintf(stderr, "session: %s\n", qPrintable(what));
        ++failures;
    }
}

void Do(ActionKind kind, int target = 0, int detail = 0, const QString& text = {}) {
    // UserAction is filled by position, so these arguments must follow the order of its members.
    Perform({kind, target, detail, text});
}

std::array<TUpDown*, 5> Spinners() {
    // The order carries meaning for ExpectInStep: cog, chainring, diameter, circumference,
    // cadence.
    return {Form1->UpDown1, Form1->UpDown2, Form1->UpDown3, Form1->UpDown4, Form1->UpDown5};
}

// The positions as held, and the results shown for them.
void ExpectInStep(const QString& after) {
    const auto spinners = Spinners();
    std::array<std::int16_t, 5> held{};
    for (std::size_t i = 0; i < held.size(); ++i) {
        held[i] = spinners[i]->HeldPosition();
        Expect(held[i] >= spinners[i]->Min() && held[i] <= spinners[i]->Max(),
               spinners[i]->objectName() + " out of range after " + after);
    }
    // Worked out afresh from the held positions, not from the text in the boxes. The diameter,
    // held[2], takes no part: the wheel counts through its circumference, held[3].
    Expect(Form1->Label8->Caption() ==
                   QString::fromStdString(calc::DevelopmentText(held[1], held[3], held[0])) &&
               Form1->Label9->Caption() ==
                   QString::fromStdString(calc::SpeedText(held[4], held[1], held[3], held[0])),
           "results not those of the positions after " + after);
}

void ExpectBoxes(BoxWatcher& boxes, bool expected, const QString& after) {
    const auto shown = boxes.Take();
    // One box or several satisfy an expected error. Take empties the list, so the next call judges
    // only the boxes opened since this one.
    Expect(shown.isEmpty() != expected,
           (expected ? "no error box after " : "a box after ") + after);
    for (const auto& box : shown) {
        Expect(box.text == QStringLiteral("Conversion de type variant incorrecte."),
               "unexpected box «" + box.text + "» after " + after);
    }
}

void Session(BoxWatcher& boxes) {
    ExpectInStep("start-up");
    Expect(Form1->Label8->Caption() == QStringLiteral("10.40 m"), "start-up development");

    // Each number lies within its spinner's range, such as 13 in 5 to 50, so none of them may
    // raise a box.
    const QString typed[] = {QStringLiteral("13"), QStringLiteral("40"), QStringLiteral("650"),
                             QStringLiteral("2000"), QStringLiteral("90")};
    for (int box = 0; box < 5; ++box) {
        // Retype and Tab name no box of their own; they go to the one this click gives the focus.
        Do(ActionKind::ClickBox, box, 5);
        Do(ActionKind::Retype, 0, 0, typed[box]);
        Do(ActionKind::Tab);
        ExpectInStep("typing " + typed[box]);
    }
    ExpectBoxes(boxes, false, QStringLiteral("typing numbers"));
    // The circumference typed last sets the diameter: 2000 / pi, truncated.
    const std::array<int, 5> afterTyping = {13, 40, 636, 2000, 90};
    for (std::size_t i = 0; i < afterTyping.size(); ++i) {
        Expect(Spinners()[i]->HeldPosition() == afterTyping[i],
               Spinners()[i]->objectName() + " after typing");
    }

    Do(ActionKind::ClickBox, 1, 5);
    Do(ActionKind::Retype, 0, 0, QStringLiteral("abc"));
    Do(ActionKind::Tab);
    ExpectBoxes(boxes, true, QStringLiteral("leaving letters in the chainring box"));
    // The letters are still in the box, so merely entering it must raise the error again. The
    // earlier box has already been taken and can't stand in for this one.
    Do(ActionKind::ClickBox, 1, 5);
    ExpectBoxes(boxes, true, QStringLiteral("entering the chainring box again"));
    Do(ActionKind::Retype, 0, 0, QStringLiteral("42"));
    Do(ActionKind::Tab);
    ExpectBoxes(boxes, false, QStringLiteral("correcting the chainring"));
    Expect(Form1->UpDown2->HeldPosition() == 42, QStringLiteral("chainring after correction"));
    ExpectInStep(QStringLiteral("the error box"));

    for (int spinner = 0; spinner < 5; ++spinner) {
        const int before = Spinners()[static_cast<std::size_t>(spinner)]->HeldPosition();
        // Going up first needs room below the maximum, which the positions set above leave: at the
        // bound the step up would do nothing and the step down would end one too low.
        Do(ActionKind::ClickArrow, spinner, 1);
        Do(ActionKind::ClickArrow, spinner, 0);
        Expect(Spinners()[static_cast<std::size_t>(spinner)]->HeldPosition() == before,
               QStringLiteral("up and down again on spinner %1").arg(spinner + 1));
        Do(ActionKind::HoldArrow, spinner, 1 + 2 * 5); // up, five repetitions
        ExpectInStep(QStringLiteral("stepping spinner %1").arg(spinner + 1));
    }

    const calc::PresetTable* tables[] = {&calc::CogPresets, &calc::ChainringPresets,
                                         &calc::WheelPresets, &calc::CadencePresets};
    // Runs parallel to tables and to the four radio groups. UpDown4 is left out because no preset
    // table sets the circumference directly.
    TUpDown* const driven[] = {Form1->UpDown1, Form1->UpDown2, Form1->UpDown3, Form1->UpDown5};
    for (int group = 0; group < 4; ++group) {
        const auto& rows = tables[group]->rows;
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            // Perform takes the row as a button number, modulo the group's count, so the buttons
            // must stand in the order of the table's rows.
            Do(ActionKind::ClickPreset, group, row);
            Expect(driven[group]->HeldPosition() == rows[static_cast<std::size_t>(row)].value,
                   QStringLiteral("preset %1 of group %2").arg(row).arg(group + 1));
            ExpectInStep(QStringLiteral("preset %1 of group %2").arg(row).arg(group + 1));
        }
    }
    ExpectBoxes(boxes, false, QStringLiteral("steps and presets"));
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt gets the program's name alone, without the other arguments. Static, because Qt's
    // application object keeps a reference to the count for as long as it lives.
    static int qtArgc = argc > 0 ? 1 : 0;
    InstallAccessibleFactory();
    TApplication application(qtArgc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Made after the application, whose event loop its timer needs, and therefore destroyed before
    // it.
    BoxWatcher boxes;
    Application->Initialize();
    Application->CreateForm(Form1);
    // Runs inside the message loop, once the window is shown and activated.
    QTimer::singleShot(0, &application, [&boxes] {
        Session(boxes);
        Form1->close(); // as the close button does: the message loop ends
    });
    const int code = Application->Run();
    std::printf("session: message loop ended with %d; %d of %d checks failed\n", code, failures,
                checks);
    return code == 0 && failures == 0 ? 0 : 1;
}
