// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on the offscreen platform, driven by user actions decoded
// from the input (window_actions.h); error boxes are closed as a user would,
// with their OK button. After every action:
// - the window is still there, shown, holding the keyboard focus, with no box open;
// - every box shown was the conversion error under the application's title;
// - each spinner's position lies within its range;
// - each result label shows the result of the positions its last update read:
//   those held now, or, where the action could take up a typed number without
//   updating that label (a step that cannot move, or the cadence step, which
//   updates the speed alone), the text it showed before.
// The first input byte picks the French or the English locale.

#include "calc/development.h"
#include "controls/accessibility/accessible_factory.h"
#include "testing/test_support.h"
#include "testing/window_actions.h"
#include "window/main_window.h"

#include <QApplication>
#include <QLocale>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kConversionError = QStringLiteral("Conversion de type variant incorrecte.");

BoxWatcher* boxes = nullptr;
bool lastWindowClosed = false;
QString actionLog;

[[noreturn]] void Fail(const QString& what) {
    std::fprintf(stderr, "%s\nactions:%s\n", qPrintable(what), qPrintable(actionLog));
    std::abort();
}

// The position a read would take up from the box's text now, without reading it.
int PositionOnRead(const TUpDown* spinner) {
    const auto typed = TUpDown::ReadPositionText(spinner->Associate()->Text());
    return typed && *typed >= spinner->Min() && *typed <= spinner->Max() ? static_cast<int>(*typed)
                                                                         : spinner->HeldPosition();
}

bool TakesUpText(const TUpDown* spinner) {
    return PositionOnRead(spinner) != spinner->HeldPosition();
}

// A label's last verified text, and whether it may lag behind the positions held.
struct Result {
    QString shown;
    bool mayLag = false;

    void Check(const QString& caption, const QString& ofPositions, const char* name) {
        if (caption == ofPositions) {
            shown = caption;
            mayLag = false;
        } else if (!mayLag || caption != shown) {
            Fail(QStringLiteral("%1 shows «%2»; the positions give «%3», before it showed «%4»")
                     .arg(QLatin1String(name), caption, ofPositions, shown));
        }
    }
};

void CheckWindow(Result& development, Result& speed) {
    if (Form1 == nullptr || !Form1->isVisible() || lastWindowClosed) {
        Fail(QStringLiteral("the window is gone"));
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        Fail(QStringLiteral("a modal window stayed open: ") + modal->windowTitle());
    }
    for (const BoxWatcher::Box& box : boxes->Take()) {
        if (box.text != kConversionError || box.title != Application->Title()) {
            Fail(QStringLiteral("unexpected box [%1] %2").arg(box.title, box.text));
        }
    }
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr || focused->window() != Form1) {
        Fail(QStringLiteral("the window lost the keyboard focus"));
    }

    std::array<std::int16_t, 5> held{};
    for (std::size_t i = 0; i < held.size(); ++i) {
        const TUpDown* spinner = Form1->*kSpinnerRanges[i].spinner;
        held[i] = spinner->HeldPosition();
        if (held[i] < kSpinnerRanges[i].min || held[i] > kSpinnerRanges[i].max) {
            Fail(QStringLiteral("%1 holds %2").arg(spinner->objectName()).arg(held[i]));
        }
    }
    development.Check(Form1->Label8->Caption(),
                      QString::fromStdString(calc::DevelopmentText(held[1], held[3], held[0])),
                      "Label8");
    speed.Check(Form1->Label9->Caption(),
                QString::fromStdString(calc::SpeedText(held[4], held[1], held[3], held[0])),
                "Label9");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt is shown only the program's name, not libFuzzer's options.
    static int qtArgc = 1;
    static char* qtArgv[] = {*argc > 0 ? (*argv)[0] : nullptr, nullptr};
    // Qt's warnings about the offscreen platform and unaccepted test events
    // would drown libFuzzer's own output; fatal messages still abort.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
    InstallAccessibleFactory();
    new TApplication(qtArgc, qtArgv); // for the whole run
    boxes = new BoxWatcher;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp,
                     [] { lastWindowClosed = true; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    QLocale::setDefault((data[0] & 1) != 0 ? QLocale(QLocale::English, QLocale::UnitedStates)
                                           : QLocale(QLocale::French, QLocale::France));
    actionLog = (data[0] & 1) != 0 ? QStringLiteral(" (English)") : QStringLiteral(" (French)");
    lastWindowClosed = false;

    Application->CreateForm(Form1);
    Application->ShowMainForm();
    QCoreApplication::processEvents();
    Result development;
    Result speed;
    CheckWindow(development, speed);

    ActionDecoder decoder({data + 1, size - 1}, Alphabet::AnyCharacter);
    while (!decoder.AtEnd()) {
        const UserAction action = decoder.Next();
        actionLog += QStringLiteral("\n  ") + Describe(action);
        if (const TUpDown* stepped = SteppedSpinner(action)) {
            const bool takesUp = TakesUpText(stepped);
            speed.mayLag |= takesUp;
            development.mayLag |=
                takesUp || (stepped == Form1->UpDown5 &&
                            (TakesUpText(Form1->UpDown1) || TakesUpText(Form1->UpDown2) ||
                             TakesUpText(Form1->UpDown4)));
        }
        Perform(action);
        CheckWindow(development, speed);
    }
    delete Form1;
    return 0;
}
