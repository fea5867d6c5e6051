// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window under long or heavy use: a wheel arrow held down over the whole
// range and back, a megabyte pasted into every box, and the peak memory of ten
// thousand random user actions. French locale throughout.
#include "calc/development.h"
#include "calc/wheel.h"
#include "testing/test_support.h"
#include "testing/window_actions.h"
#include "window/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define DEV_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DEV_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

using Conversion = std::int32_t (*)(std::int16_t);

QAbstractButton* Arrow(TUpDown* spinner, bool up) {
    return spinner->findChild<QAbstractButton*>(up ? "UpButton" : "DownButton");
}

QString Development() {
    return QString::fromStdString(calc::DevelopmentText(Form1->UpDown2->HeldPosition(),
                                                        Form1->UpDown4->HeldPosition(),
                                                        Form1->UpDown1->HeldPosition()));
}

QString Speed() {
    return QString::fromStdString(
        calc::SpeedText(Form1->UpDown5->HeldPosition(), Form1->UpDown2->HeldPosition(),
                        Form1->UpDown4->HeldPosition(), Form1->UpDown1->HeldPosition()));
}

// Lowers the peak resident set to the present one (Linux 4.0 and later).
void ResetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) {
        qInfo("the peak resident set cannot be reset here; it includes the start-up");
    }
}

// The peak resident set of this process so far, in kilobytes.
long PeakResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

} // namespace

class StressTest : public QObject {
    Q_OBJECT

    BoxWatcher* boxes_ = nullptr;

    // Holds the arrow until the spinner reaches `until`, checking the other
    // wheel spinner and both results after every step, and keeping the
    // positions the steps went through.
    void Hold(TUpDown* spinner, bool up, int until, TUpDown* other, Conversion convert,
              QList<int>& visited, QStringList& faults) {
        QAbstractButton* arrow = Arrow(spinner, up);
        // A fast repeat rate keeps the run short; every repetition is one step all the same.
        arrow->setAutoRepeatDelay(1);
        arrow->setAutoRepeatInterval(1);
        // Connected after the spinner's own press handler, so it runs after each step.
        const auto watch = connect(arrow, &QAbstractButton::pressed, this, [&] {
            const int position = spinner->HeldPosition();
            visited << position;
            const int expected = std::clamp<int>(convert(static_cast<std::int16_t>(position)),
                                                 other->Min(), other->Max());
            if (other->HeldPosition() != expected) {
                faults << QStringLiteral("at %1 the other wheel spinner holds %2, not %3")
                              .arg(position)
                              .arg(other->HeldPosition())
                              .arg(expected);
            }
            if (Form1->Label8->Caption() != Development() || Form1->Label9->Caption() != Speed()) {
                faults << QStringLiteral("at %1 the results read %2 and %3")
                              .arg(position)
                              .arg(Form1->Label8->Caption(), Form1->Label9->Caption());
            }
        });
        QTest::mousePress(arrow, Qt::LeftButton);
        // The repeat timer wakes the wait; the deadline only guards against a hang.
        QElapsedTimer held;
        held.start();
        while (spinner->HeldPosition() != until && arrow->isDown() && held.elapsed() < 600000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        QTest::mouseRelease(arrow, Qt::LeftButton);
        disconnect(watch);
        // Presses that came while the arrow was held at the bound are no steps.
        while (visited.size() > 1 && visited.back() == until &&
               visited[visited.size() - 2] == until) {
            visited.removeLast();
        }
    }

private Q_SLOTS:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        boxes_ = new BoxWatcher;
    }

    void init() { QVERIFY(OpenMainWindow()); }

    void cleanup() {
        delete Form1;
        boxes_->Take();
    }

    void cleanupTestCase() { delete boxes_; }

    void holding_a_wheel_arrow_runs_the_whole_range_and_back_in_step_data() {
        QTest::addColumn<bool>("diameter");
        QTest::newRow("diameter 100 to 1000 and back") << true;
        QTest::newRow("circumference 314 to 3142 and back") << false;
    }

    void holding_a_wheel_arrow_runs_the_whole_range_and_back_in_step() {
        QFETCH(bool, diameter);
        TUpDown* spinner = diameter ? Form1->UpDown3 : Form1->UpDown4;
        TUpDown* other = diameter ? Form1->UpDown4 : Form1->UpDown3;
        const Conversion convert =
            diameter ? calc::DiameterToCircumference : calc::CircumferenceToDiameter;
        const int min = spinner->Min();
        const int max = spinner->Max();
        QStringList faults;

        const int start = spinner->HeldPosition();
        QList<int> down, up, back;
        Hold(spinner, false, min, other, convert, down, faults);
        Hold(spinner, true, max, other, convert, up, faults);
        Hold(spinner, false, min, other, convert, back, faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 5).join(u'\n')));

        // One step of one at every repetition, no position skipped or repeated.
        const auto run = [](int from, int to) {
            QList<int> positions;
            for (int position = from; position != to;) {
                position += to > from ? 1 : -1;
                positions << position;
            }
            return positions;
        };
        QCOMPARE(down, run(start, min));
        QCOMPARE(up, run(min, max));
        QCOMPARE(back, run(max, min));
        QCOMPARE(Form1->RadioGroup3->ItemIndex(), -1);
        QVERIFY(boxes_->Take().isEmpty());
    }

    void a_megabyte_pasted_into_a_box_gives_one_box_or_the_silent_reset_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("errorBoxes");
        QTest::newRow("Edit1, reset to the cog count") << 0 << 0;
        QTest::newRow("Edit2") << 1 << 1;
        QTest::newRow("Edit3") << 2 << 1;
        QTest::newRow("Edit4") << 3 << 1;
        QTest::newRow("Edit5") << 4 << 1;
    }

    void a_megabyte_pasted_into_a_box_gives_one_box_or_the_silent_reset() {
        QFETCH(int, box);
        QFETCH(int, errorBoxes);
        TEdit* const edits[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4,
                                Form1->Edit5};
        TEdit* edit = edits[box];
        const QString megabyte = QStringLiteral("1234567890").repeated(104858).left(1 << 20);

        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(megabyte);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->Text().size(), megabyte.size());
        QTest::keyClick(edit, Qt::Key_Tab);
        qInfo("pasting a megabyte into %s and leaving it took %lld ms",
              qPrintable(edit->objectName()), static_cast<long long>(clock.elapsed()));

        const auto shown = boxes_->Take();
        QCOMPARE(shown.size(), errorBoxes);
        for (const auto& error : shown) {
            QCOMPARE(error.text, QString("Conversion de type variant incorrecte."));
        }
        if (errorBoxes == 0) {
            QCOMPARE(edit->Text(), QString("11"));
        } else {
            QCOMPARE(edit->Text().size(), megabyte.size()); // the box keeps what was typed
        }
        QVERIFY(QApplication::focusWidget() != edit);

        // Still answering: a later click on a cadence preset is applied at once.
        QTest::mouseClick(Form1->RadioGroup4->Button(7), Qt::LeftButton);
        QCOMPARE(Form1->UpDown5->HeldPosition(), 100);
        QCOMPARE(Form1->Label9->Caption(), Speed());
        QCOMPARE(Form1->Label8->Caption(), Development());
    }

    void peak_memory_after_ten_thousand_actions_stays_near_that_after_a_hundred() {
#ifdef DEV_ADDRESS_SANITIZER
        QSKIP("AddressSanitizer's quarantine, not the program, sets the peak here");
#endif
        // The same bytes every run; typing is kept to a keyboard's characters,
        // which the first hundred actions have all met, so the font caches are
        // full before the first measurement.
        QRandomGenerator random(5);
        std::vector<std::uint8_t> bytes(400000);
        std::generate(bytes.begin(), bytes.end(),
                      [&random] { return static_cast<std::uint8_t>(random.bounded(256)); });
        ActionDecoder decoder(bytes, Alphabet::Keyboard);
        // Clicks on the window's surface and the offscreen platform give
        // thousands of harmless warnings, which would hide the measurement.
        QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
        const auto act = [&](int count) {
            for (int i = 0; i < count && !decoder.AtEnd(); ++i) {
                Perform(decoder.Next());
                boxes_->Take();
            }
        };

        // The window's start-up would otherwise set a peak that hides any later growth.
        ResetPeakResident();
        act(100);
        const long afterHundred = PeakResidentKilobytes();
        QVERIFY(afterHundred > 0);
        act(9900);
        QVERIFY(!decoder.AtEnd());
        const long afterTenThousand = PeakResidentKilobytes();
        QLoggingCategory::setFilterRules(QString());
        qInfo("peak resident memory: %ld kB after 100 actions, %ld kB after 10000 (%+ld kB)",
              afterHundred, afterTenThousand, afterTenThousand - afterHundred);
        QVERIFY2(afterTenThousand - afterHundred <= 400,
                 qPrintable(QStringLiteral("grew by %1 kB").arg(afterTenThousand - afterHundred)));
    }
};

UI_TEST_MAIN(StressTest)
#include "stress_test.moc"
