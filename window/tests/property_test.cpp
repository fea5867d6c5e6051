// Random sequences of user actions from a fixed seed. After every action each
// position lies within its spinner's range and the result labels are the
// results of the positions that the last update read.
#include "calc/development.h"
#include "testing/test_support.h"
#include "window/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Short texts mixing digits, signs, separators and letters, or a number near a range.
QString RandomText(QRandomGenerator& random) {
    static const QString alphabet = QStringLiteral("0123456789012345-+ a,.\u202F\u00A0é");
    if (random.bounded(2) == 0) {
        static const int numbers[] = {0,   4,    5,    50,   51,   99,    100,   314,
                                      700, 1000, 2199, 3142, 3143, 40000, 70000, -40000};
        return QString::number(numbers[random.bounded(static_cast<int>(std::size(numbers)))]);
    }
    QString text;
    for (int i = random.bounded(6); i > 0; --i) {
        text += alphabet[random.bounded(static_cast<int>(alphabet.size()))];
    }
    return text;
}

// Qt Test types only ASCII by key code; other characters go as key text.
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

} // namespace

class PropertyTest : public QObject {
    Q_OBJECT

    BoxWatcher* boxes_ = nullptr;

    void Act(QRandomGenerator& random, QString& log) {
        TEdit* const boxes[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4,
                                Form1->Edit5};
        TUpDown* const spinners[] = {Form1->UpDown1, Form1->UpDown2, Form1->UpDown3, Form1->UpDown4,
                                     Form1->UpDown5};
        TRadioGroup* const groups[] = {Form1->RadioGroup1, Form1->RadioGroup2, Form1->RadioGroup3,
                                       Form1->RadioGroup4};
        switch (random.bounded(8)) {
        case 0:
            if (Focused() != nullptr) {
                const QString text = RandomText(random);
                log += QStringLiteral(" type«%1»").arg(text);
                QTest::keyClick(Focused(), Qt::Key_A, Qt::ControlModifier);
                TypeText(Focused(), text);
            }
            break;
        case 1:
            log += " tab";
            QTest::keyClick(Focused(), Qt::Key_Tab);
            break;
        case 2:
            log += " backtab";
            QTest::keyClick(Focused(), Qt::Key_Tab, Qt::ShiftModifier);
            break;
        case 3: {
            TEdit* box = boxes[random.bounded(5)];
            log += " click:" + box->objectName();
            QTest::mouseClick(box, Qt::LeftButton);
            break;
        }
        case 4: {
            TUpDown* spinner = spinners[random.bounded(5)];
            const bool up = random.bounded(2) == 0;
            log += QStringLiteral(" %1:%2").arg(spinner->objectName(), up ? "up" : "down");
            QTest::mouseClick(spinner->findChild<QAbstractButton*>(up ? "UpButton" : "DownButton"),
                              Qt::LeftButton);
            break;
        }
        case 5: {
            TRadioGroup* group = groups[random.bounded(4)];
            const int index = random.bounded(static_cast<int>(group->Items().size()));
            log += QStringLiteral(" preset:%1[%2]").arg(group->objectName()).arg(index);
            QTest::mouseClick(group->Button(index), Qt::LeftButton);
            break;
        }
        default: {
            static const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right};
            const Qt::Key key = keys[random.bounded(4)];
            log += QStringLiteral(" key:%1").arg(int(key));
            QTest::keyClick(Focused(), key);
            break;
        }
        }
    }

private Q_SLOTS:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        Application->SetTitle(QStringLiteral("Developpements"));
        boxes_ = new BoxWatcher;
    }

    void cleanupTestCase() { delete boxes_; }

    void positions_stay_in_range_and_results_follow_them() {
        QRandomGenerator random(20240611);
        for (int sequence = 0; sequence < 300; ++sequence) {
            Application->CreateForm(Form1);
            Application->ShowMainForm();
            QString log;
            for (int action = 0; action < 40; ++action) {
                const QWidget* focusBefore = Focused();
                const QString developmentBefore = Form1->Label8->Caption();
                const QString speedBefore = Form1->Label9->Caption();
                Act(random, log);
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
