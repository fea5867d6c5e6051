// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/accessibility/accessible_factory.h"
#include "controls/application.h"
#include "window/main_window.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Watches for modal message boxes and closes each one as soon as it is open,
// keeping its title and text, so that a test never hangs on a box: it checks
// the boxes it expected and fails on any other.
class BoxWatcher : public QObject {
public:
    struct Box {
        QString title;
        QString text;
        friend bool operator==(const Box&, const Box&) = default;
    };

    BoxWatcher();

    // The boxes seen since the last call, oldest first.
    QList<Box> Take();

private:
    void Poll();

    QTimer timer_;
    QList<Box> boxes_;
};

char* toString(const BoxWatcher::Box& box);

// Each spinner's range, written here rather than read from the spinners.
struct SpinnerRange {
    TUpDown* TForm1::*spinner;
    int min, max;
};
inline constexpr SpinnerRange kSpinnerRanges[] = {
    {&TForm1::UpDown1, 5, 50},     {&TForm1::UpDown2, 5, 70},   {&TForm1::UpDown3, 100, 1000},
    {&TForm1::UpDown4, 314, 3142}, {&TForm1::UpDown5, 10, 200},
};

// Creates and shows the main window as the program does; true once it is on screen.
bool OpenMainWindow();
// Destroys the main window, failing the test if a box that no one took opened.
void CloseMainWindow(BoxWatcher& boxes);

// The keyboard, as a user at the focused control uses it.
QWidget* Focused();
void Tab(int times = 1);
void BackTab();
// Replaces the whole text of the focused box, as a user selecting it all and typing.
void Type(const QString& text);

// Runs the Qt Test object under the program's own application object.
#define UI_TEST_MAIN(TestObject)                                                                   \
    int main(int argc, char* argv[]) {                                                             \
        InstallAccessibleFactory();                                                                \
        TApplication application(argc, argv);                                                      \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
