// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sequences of user actions decoded from seeded random bytes. After every action each
// position lies within its spinner's range and the result labels are the
// results of the positions that the last update read.
#include "calc/development.h"
#include "testing/test_support.h"
#include "testing/window_actions.h"
#include "window/main_window.h"

#include <QApplication>
#include <QLocale>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <vector>

namespace {

// The same bytes every run, decoded into actions a user can do: typing keeps
// to a keyboard's characters.
std::vector<std::uint8_t> SeededBytes(std::size_t count) {
    QRandomGenerator random(20240611);
    std::vector<std::uint8_t> bytes(count);
    std::generate(bytes.begin(), bytes.end(),
                  [&random] { return static_cast<std::uint8_t>(random.bounded(256)); });
    return bytes;
}

} // namespace

class PropertyTest : public QObject {
    Q_OBJECT

    BoxWatcher* boxes_ = nullptr;

private Q_SLOTS:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        Application->SetTitle(QStringLiteral("Developpements"));
        boxes_ = new BoxWatcher;
    }

    void cleanupTestCase() { delete boxes_; }

    void positions_stay_in_range_and_results_follow_them() {
        const std::vector<std::uint8_t> bytes = SeededBytes(300 * 40 * 8);
        ActionDecoder decoder(bytes, Alphabet::Keyboard);
        for (int sequence = 0; sequence < 300; ++sequence) {
            Application->CreateForm(Form1);
            Application->ShowMainForm();
            QString log;
            for (int action = 0; action < 40; ++action) {
                const QWidget* focusBefore = Focused();
                const QString developmentBefore = Form1->Label8->Caption();
                const QString speedBefore = Form1->Label9->Caption();
                const UserAction next = decoder.Next();
                log += QStringLiteral("\n  ") + Describe(next);
                Perform(next);
                const bool errorShown = !boxes_->Take().isEmpty(); // closed by the watcher
                QVERIFY2(Focused() != nullptr, qPrintable("no focus after" + log));

                QList<std::int16_t> held;
                for (const SpinnerRange& range : kSpinnerRanges) {
                    const TUpDown* spinner = Form1->*range.spinner;
                    held << spinner->HeldPosition();
                    QVERIFY2(held.back() >= range.min && held.back() <= range.max,
                             qPrintable(QStringLiteral("%1 = %2 after%3")
                                            .arg(spinner->objectName())
                                            .arg(held.back())
                                            .arg(log)));
                }
                const QString development =
                    QString::fromStdString(calc::DevelopmentText(held[1], held[3], held[0]));
                const QString speed =
                    QString::fromStdString(calc::SpeedText(held[4], held[1], held[3], held[0]));
                // Entering another box always ends with a full update. Other
                // actions may run none (typing, a press at a bound), or only the
                // speed's (the cadence spinner); a label they change shows the
                // results of the positions now held.
                if (qobject_cast<const TEdit*>(Focused()) && Focused() != focusBefore &&
                    !errorShown) {
                    QCOMPARE(Form1->Label8->Caption(), development);
                    QCOMPARE(Form1->Label9->Caption(), speed);
                } else {
                    QVERIFY2(Form1->Label8->Caption() == development ||
                                 Form1->Label8->Caption() == developmentBefore,
                             qPrintable(Form1->Label8->Caption() + " after" + log));
                    QVERIFY2(Form1->Label9->Caption() == speed ||
                                 Form1->Label9->Caption() == speedBefore,
                             qPrintable(Form1->Label9->Caption() + " after" + log));
                }
            }
            delete Form1;
        }
    }
};

UI_TEST_MAIN(PropertyTest)
#include "property_test.moc"
