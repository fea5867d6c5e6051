// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the window's two busiest paths: one full update of the
// results, and one Tab step through the wheel boxes (an exit and an entry
// handler, each converting the wheel and updating).
#include "controls/accessibility/accessible_factory.h"
#include "controls/application.h"
#include "window/main_window.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

class UiBench : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        Application->CreateForm(Form1);
        Application->ShowMainForm();
    }

    void cleanup() { delete Form1; }

    void full_update() {
        QBENCHMARK {
            UpdateDevelopment();
        }
    }

    void tab_step_through_the_wheel_boxes() {
        Form1->Edit3->setFocus(Qt::TabFocusReason);
        bool forward = true;
        QBENCHMARK {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            forward = !forward;
        }
        QVERIFY(QApplication::focusWidget() == Form1->Edit3 ||
                QApplication::focusWidget() == Form1->Edit4);
    }
};

int main(int argc, char* argv[]) {
    InstallAccessibleFactory();
    TApplication application(argc, argv);
    UiBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "window_bench.moc"
