// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at the density it is started at: CTest runs this plain and
// with QT_SCALE_FACTOR=2; on a 192 dpi screen, run it with DENSITY_TEST_EXPECTED=2. At any density
// the window keeps its place and outer size and every control its logical rectangle (compared with
// a run of this program at the other density), nothing overlaps, every text fits its control, and
// everything is drawn at the screen's density, not enlarged.
#include "controls/accessibility/accessible_factory.h"
#include "testing/test_support.h"
#include "window/main_window.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <cstdio>

namespace {

// Set in a run started by the test: print the layout and stop.
constexpr char kDumpVariable[] = "DENSITY_TEST_DUMP_LAYOUT";

qreal EnvironmentNumber(const char* name, qreal otherwise) {
    bool ok = false;
    const qreal number = qEnvironmentVariable(name).toDouble(&ok);
    return ok ? number : otherwise;
}

qreal ScaleFactor() {
    return EnvironmentNumber("QT_SCALE_FACTOR", 1.0);
}

// The density the window is expected at: the scale factor's, or as told for a
// screen of a higher density (DENSITY_TEST_EXPECTED=2 on a 192 dpi screen).
qreal Density() {
    return EnvironmentNumber("DENSITY_TEST_EXPECTED", ScaleFactor());
}

QString RectText(const QRect& rect) {
    return QStringLiteral("%1 %2 %3 %4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// The window's density and outer bounds, then every widget in the client area, preset
// buttons and spinner arrows included, with its logical rectangle. The client
// area's size is left out: it is what the frame leaves, and a frame drawn in
// device pixels is thinner in logical ones at a higher density.
QStringList Layout() {
    QStringList lines{QStringLiteral("density %1").arg(Form1->devicePixelRatio()),
                      "window " + RectText(Form1->frameGeometry())};
    const auto widgets = Form1->ClientArea()->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        QString path = widget->objectName();
        for (const QWidget* parent = widget->parentWidget(); parent != Form1->ClientArea();
             parent = parent->parentWidget()) {
            path = parent->objectName() + '/' + path;
        }
        lines << path + ' ' + RectText(widget->geometry());
    }
    return lines;
}

// The line that text centred vertically in the rectangle takes.
QRect TextLine(const QRect& rect, const QFontMetrics& metrics) {
    return {rect.left(), rect.top() + (rect.height() - metrics.height()) / 2, rect.width(),
            metrics.height()};
}

QList<QWidget*> Controls() {
    return Form1->ClientArea()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// The bounding box of the pixels that differ from the background.
QRect Ink(const QImage& image, QColor background) {
    const QRgb plain = background.rgb();
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != plain) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// The label's caption drawn freely, with room all round, at the density given.
QImage DrawnFreely(const TLabel* label, qreal density) {
    constexpr int kRoom = 20;
    QImage image((label->size() + QSize(2 * kRoom, 2 * kRoom)) * density,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(density);
    image.fill(label->palette().color(QPalette::Window));
    QPainter painter(&image);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(QPalette::WindowText));
    painter.drawText(QPoint(kRoom, kRoom + QFontMetrics(label->font()).ascent()), label->Caption());
    return image;
}

// The part of the window's grab that shows the control.
QImage GrabOf(const QWidget* control, const QImage& grab, qreal density) {
    const QRect logical(control->mapTo(Form1, QPoint(0, 0)), control->size());
    return grab.copy(QRect(logical.topLeft() * density, logical.size() * density));
}

// The cursor's left edge in the box, laid out and drawn with the cursor at `position`.
int CursorX(QLineEdit* edit, int position) {
    edit->setCursorPosition(position);
    edit->repaint(); // the box scrolls its text when it paints
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

} // namespace

class DensityTest : public QObject {
    Q_OBJECT

    BoxWatcher* boxes_ = nullptr;

private Q_SLOTS:
    void initTestCase() { boxes_ = new BoxWatcher; }

    void init() { QVERIFY(OpenMainWindow()); }

    void cleanup() { CloseMainWindow(*boxes_); }

    void cleanupTestCase() { delete boxes_; }

    void the_grab_has_the_screens_density_and_the_windows_logical_size() {
        const qreal density = Density();
        QCOMPARE(Form1->devicePixelRatio(), density);
        const QPixmap grab = Form1->grab();
        QCOMPARE(grab.devicePixelRatio(), density);
        QCOMPARE(grab.size(), Form1->size() * density);
        QCOMPARE(grab.deviceIndependentSize(), QSizeF(Form1->size()));
        QCOMPARE(Form1->frameGeometry(), QRect(65, 121, 661, 409));
    }

    void the_layout_is_the_same_at_the_other_density() {
        const qreal other = Density() == 1.0 ? 2.0 : 1.0;
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_SCALE_FACTOR", QString::number(ScaleFactor() * other / Density()));
        environment.insert(kDumpVariable, "1");
        run.setProcessEnvironment(environment);
        run.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY2(run.waitForFinished(60'000), "the run at the other density did not end");
        QCOMPARE(run.exitCode(), 0);
        QStringList there =
            QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!there.isEmpty());
        QCOMPARE(there.takeFirst(), QStringLiteral("density %1").arg(other));
        QCOMPARE(there.size(), 1 + 24 + 40 + 10); // window, controls, presets, arrows
        QStringList here = Layout();
        QCOMPARE(here.takeFirst(), QStringLiteral("density %1").arg(Density()));
        QCOMPARE(here, there);
    }

    void no_two_controls_overlap() {
        const auto controls = Controls();
        QCOMPARE(controls.size(), 24);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                         qPrintable(controls[i]->objectName() + " overlaps " +
                                    controls[j]->objectName()));
            }
        }
        for (const auto* group : Form1->ClientArea()->findChildren<TRadioGroup*>()) {
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.textAlignment = group->alignment();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                                 QStyle::SC_GroupBoxLabel, group);
            QVERIFY(caption.width() >= group->fontMetrics().horizontalAdvance(group->title()));
            QVERIFY(group->rect().contains(caption));
            for (int i = 0; i < group->Items().size(); ++i) {
                const QRect button = group->Button(i)->geometry();
                QVERIFY2(group->rect().contains(button),
                         qPrintable(group->Button(i)->objectName()));
                QVERIFY2(TextLine(caption, group->fontMetrics()).bottom() <
                             TextLine(button, group->Button(i)->fontMetrics()).top(),
                         qPrintable(group->Button(i)->objectName()));
                for (int j = i + 1; j < group->Items().size(); ++j) {
                    QVERIFY(!button.intersects(group->Button(j)->geometry()));
                }
            }
        }
    }

    void every_text_fits_its_control() {
        for (const TLabel* label : Form1->ClientArea()->findChildren<TLabel*>()) {
            const QFontMetrics metrics(label->font());
            QVERIFY2(label->width() >= metrics.horizontalAdvance(label->Caption()) &&
                         label->height() >= metrics.height(),
                     qPrintable(label->objectName()));
        }
        // Text that does not fit scrolls: with the cursor at its end, its start
        // would have moved out of the box, and the cursor less far than the text is wide.
        for (TEdit* edit : Form1->ClientArea()->findChildren<TEdit*>()) {
            const int start = CursorX(edit, 0);
            const int end = CursorX(edit, static_cast<int>(edit->text().size()));
            QVERIFY2(qAbs(end - start - edit->fontMetrics().horizontalAdvance(edit->text())) <= 1,
                     qPrintable(edit->objectName()));
        }
        for (const auto* group : Form1->ClientArea()->findChildren<TRadioGroup*>()) {
            for (int i = 0; i < group->Items().size(); ++i) {
                const QAbstractButton* button = group->Button(i);
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                const QRect text = button->style()->subElementRect(QStyle::SE_RadioButtonContents,
                                                                   &option, button);
                const QRect indicator = button->style()->subElementRect(
                    QStyle::SE_RadioButtonIndicator, &option, button);
                QVERIFY2(text.width() >= button->fontMetrics().horizontalAdvance(button->text()) &&
                             text.height() >= button->fontMetrics().height() &&
                             button->rect().contains(indicator),
                         qPrintable(button->objectName()));
            }
        }
    }

    void labels_are_drawn_whole_and_at_the_density_data() {
        QTest::addColumn<QString>("name");
        for (int i = 1; i <= 10; ++i) {
            const QString name = QStringLiteral("Label%1").arg(i);
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void labels_are_drawn_whole_and_at_the_density() {
        QFETCH(QString, name);
        const qreal density = Density();
        auto* label = Form1->findChild<TLabel*>(name);
        const QColor background = label->palette().color(QPalette::Window);
        const QImage shown = GrabOf(label, Form1->grab().toImage(), density);
        const QRect ink = Ink(shown, background);
        // Nothing cut: the caption shows as much ink as when drawn with room all round.
        QCOMPARE(ink.size(), Ink(DrawnFreely(label, density), background).size());
        if (density == 1.0) {
            return;
        }
        // As large as the density makes it: the caption drawn at the design
        // density, times the density, give or take a pixel of hinting at each end.
        QPixmap design(label->size());
        design.setDevicePixelRatio(1.0);
        label->render(&design);
        const QRect designInk = Ink(design.toImage(), background);
        QVERIFY2(
            qAbs(ink.width() - designInk.width() * density) <= 2 * density,
            qPrintable(QStringLiteral("%1 against %2").arg(ink.width()).arg(designInk.width())));
        QVERIFY(qAbs(ink.height() - designInk.height() * density) <= 2 * density);
        // And drawn at the density, not enlarged: an enlarged picture of the
        // design drawing would be made of uniform square blocks.
        const int block = static_cast<int>(density);
        int detailed = 0;
        for (int y = ink.top() - ink.top() % block; y + block <= ink.bottom() + 1; y += block) {
            for (int x = ink.left() - ink.left() % block; x + block <= ink.right() + 1;
                 x += block) {
                const QRgb corner = shown.pixel(x, y);
                bool uniform = true;
                for (int dy = 0; dy < block && uniform; ++dy) {
                    for (int dx = 0; dx < block && uniform; ++dx) {
                        uniform = shown.pixel(x + dx, y + dy) == corner;
                    }
                }
                detailed += uniform ? 0 : 1;
            }
        }
        QVERIFY(detailed > 0);
    }
};

int main(int argc, char* argv[]) {
    InstallAccessibleFactory();
    TApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(kDumpVariable)) {
        if (!OpenMainWindow()) {
            return 1;
        }
        std::fputs(qPrintable(Layout().join('\n') + '\n'), stdout);
        delete Form1;
        return 0;
    }
    DensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "density_test.moc"
