// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fichier › Imprimer… and Exporter le graphique… in the window: the card on
// the printer chosen, the chart as SVG or PNG by the file's suffix, a
// failure said in one box and the old file kept.
#include "fileio/tests/scratch.h"
#include "table/gear_chart.h"
#include "table/language.h"
#include "table/table_window.h"
#include "table/tests/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QXmlStreamReader>

using namespace table;

namespace {

// Triggers the window's print and export actions by their French menu texts, then reads back the
// files they leave. The dialogs never open: a chooser function stands in for the printer's and
// `chosen_` for the file's. Each test starts with its own folder and window from init(), and
// cleanup() fails it if a message box was shown that the test did not take.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class WindowPicturesTest : public QObject, private WindowFixture {
    Q_OBJECT

private:
    // Made anew by init(), so that a file one test leaves cannot satisfy the next.
    std::unique_ptr<fileio::testing::ScratchFolder> folder_;

    QString Path(const char* name) const { return QString::fromStdString(folder_->Path(name)); }

    // Compares the whole text, its «&» included, so a changed mnemonic or another language finds
    // nothing. qFatal() ends the process, which is why no return follows it.
    QAction* Action(const QString& text) const {
        for (QAction* action : window_->findChildren<QAction*>()) {
            if (action->text() == text) {
                return action;
            }
        }
        qFatal("no action %s", qPrintable(text));
    }

private Q_SLOTS:
    void initTestCase() {
        UseOwnSettings();
        UseLanguage(Language::French);
    }

    void init() {
        folder_ = std::make_unique<fileio::testing::ScratchFolder>();
        QVERIFY(OpenWindow());
    }

    void cleanup() {
        const QStringList unexpected = CloseWindow();
        // value(0) gives an empty string for an empty list, where first() would need an element.
        QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected box: " + unexpected.value(0)));
    }

    void print_takes_the_desktop_key_and_prints_the_card_on_the_printer_chosen() {
        QAction* print = Action(QStringLiteral("&Imprimer…"));
        // The platform may bind no key to printing; the action is then expected to have Ctrl+P
        // alone.
        const QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Print);
        QCOMPARE(print->shortcuts(),
                 keys.isEmpty() ? QList{QKeySequence(Qt::CTRL | Qt::Key_P)} : keys);

        // A cancelled dialog prints nothing.
        const QString pdf = Path("impression.pdf");
        // This runs before the accepted print, as the missing file proves something only while
        // nothing has been printed yet.
        window_->SetPrinterChooser([](QPrinter&) { return false; });
        print->trigger();
        QVERIFY(!QFile::exists(pdf));

        QString document;
        window_->SetPrinterChooser([&](QPrinter& printer) {
            // The name is read inside the chooser, so it must be set on the printer before the
            // user is asked, not after.
            document = printer.docName();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        });
        print->trigger();
        QCOMPARE(document, QStringLiteral("Sans titre"));
        QVERIFY(ReadFile(pdf).startsWith("%PDF-"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty()) {
            // Skipping leaves the test here; the shortcut, the cancelled print and the PDF's first
            // bytes are checked by then.
            QSKIP("poppler-utils is not installed: the printed card is not read back");
        }
        QProcess process;
        process.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(30000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        // The default road double: its title, the smallest gear first, the largest last.
        QVERIFY2(text.contains(u"Sans titre"), qPrintable(text));
        // The layout option pads columns with spaces, hence « +» between the numbers. 34 teeth
        // over 28 is a ratio of 1.21 and 50 over 11 is 4.55, the two ends of the table.
        const qsizetype smallest = text.indexOf(QRegularExpression(QStringLiteral("34 +28 +2,56")));
        const qsizetype largest = text.indexOf(QRegularExpression(QStringLiteral("50 +11 +9,60")));
        // An absent row gives -1, so this also fails when either is missing.
        QVERIFY2(smallest >= 0 && largest > smallest, qPrintable(text));
    }

    void the_chart_exports_as_svg_or_png_by_its_suffix() {
        chosen_ = Path("graphique.svg");
        Action(QStringLiteral("Exporter le &graphique…"))->trigger();
        QCOMPARE(asked_, (QList{TableWindow::FileRequest::ExportChart}));
        QXmlStreamReader xml(ReadFile(chosen_));
        int marks = 0;
        while (!xml.atEnd()) {
            // A round mark may be written as either element, so both are counted.
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                (xml.name() == u"circle" || xml.name() == u"ellipse")) {
                ++marks;
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(marks, 22); // 2 chainrings × 11 cogs

        chosen_ = Path("graphique.png");
        Action(QStringLiteral("Exporter le &graphique…"))->trigger();
        const QImage image = QImage::fromData(ReadFile(chosen_), "PNG");
        const auto* chart = window_->findChild<GearChart*>(QStringLiteral("chart"));
        QVERIFY(chart);
        // The chart's size is in logical pixels and the image's in real ones: at a ratio of 2, 600
        // × 400 gives 1200 × 800.
        QCOMPARE(image.size(), chart->size() * chart->devicePixelRatioF());
    }

    void a_chart_export_that_fails_is_said_and_the_old_file_kept_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("neither svg nor png") << "graphique.jpg"
                                             << "en .svg ou en .png";
        QTest::newRow("a full disk") << "full.svg"
                                     << "le disque est plein.";
    }
    void a_chart_export_that_fails_is_said_and_the_old_file_kept() {
        QFETCH(QString, name);
        QFETCH(QString, said);
        // Filled only for the full disk's row, and declared out here so that the disk is still
        // there when the old file is read at the end.
        std::optional<fileio::testing::SmallDisk> disk;
        chosen_ = Path(qPrintable(name));
        if (name.startsWith(u"full")) {
            disk.emplace(16 * 1024);
            if (!disk->Mounted()) {
                QSKIP(disk->WhyNot().c_str());
            }
            chosen_ = QString::fromStdString(disk->Path("graphique.svg"));
        }
        // The old file goes in before the disk is filled, since there would be no room for it
        // afterwards.
        QVERIFY(fileio::testing::WriteBytes(chosen_.toStdString(), "ancien"));
        if (disk) {
            QVERIFY(disk->Fill());
        }
        Action(QStringLiteral("Exporter le &graphique…"))->trigger();
        // Taking the box also keeps cleanup() from counting it as unexpected.
        const QStringList boxes = boxes_->Take();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(said), qPrintable(boxes.first()));
        QCOMPARE(ReadFile(chosen_), QByteArray("ancien"));
    }
};

QTEST_MAIN(WindowPicturesTest)
#include "window_pictures_test.moc"
