// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fichier › Comparer avec… in the window on the offscreen platform: a second
// setup beside the first, followed through edits and undo, never part of the
// document. Figures worked out by hand on measured wheels. It runs in the
// language named by TABLE_TEST_LANGUAGE (fr or en).
#include "table/gear_chart.h"
#include "table/language.h"
#include "table/table_window.h"
#include "table/tests/window_fixture.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace table;

namespace {

// 40 × 10 and 40 × 20 on 2000 mm: 8000 and 4000 mm, a range of 200 %.
const QByteArray kFirst = R"({"format": "developpements-table", "version": 1, "name": "Essai",
  "chainrings": [40], "cassette": [20, 10], "wheel": {"circumference": 2000},
  "crankLength": 170, "cadence": 90, "cadenceBand": [80, 100]})";
// 50 × 20 and 32 × 20: 5000 and 3200 mm, a range of 156.25 %, shown 156 %.
const QByteArray kSecond = R"({"format": "developpements-table", "version": 1, "name": "Autre",
  "chainrings": [50, 32], "cassette": [20], "wheel": {"circumference": 2000},
  "crankLength": 170, "cadence": 90, "cadenceBand": [80, 100]})";

// An unset variable means French. Once it is set, any value other than "fr" means English,
// including an empty one, since the default stands in only for a variable that is missing.
bool InFrench() {
    return qEnvironmentVariable("TABLE_TEST_LANGUAGE", QStringLiteral("fr")) == u"fr";
}

// Both wordings go through fromUtf8 because the French ones hold accents and the gear names a "×",
// which a Latin-1 reading would break into two characters each.
QString Tr(const char* french, const char* english) {
    return QString::fromUtf8(InFrench() ? french : english);
}

// A figure with a "." as the window writes it in the language of the run.
QString Shown(const char* figure) {
    // Every "." is replaced, so this is for bare figures, not sentences: "8.00" gives "8,00" in
    // French and stays as it is in English.
    return QString::fromLatin1(figure).replace(u'.', InFrench() ? u',' : u'.');
}

} // namespace

// Each test starts with a window holding kFirst, opened by init, and drives it through its own
// menu items and fields. What it expects is read back from the widgets, found by object name, so
// renaming a widget in the window breaks these tests at run time rather than at build time.
class ComparisonWindowTest : public QObject, private WindowFixture {
    Q_OBJECT

private:
    // Holds the files a test writes. init replaces it, which deletes the folder before it, so no
    // test or data row sees another's files.
    std::unique_ptr<QTemporaryDir> dir_;

    // The search goes through all descendants of the window and needs both the object name and the
    // type to match. A miss ends the whole run, which is why callers use the pointer without
    // checking it.
    template <typename T> T* Child(const char* name) {
        T* child = window_->findChild<T*>(QLatin1String(name));
        if (child == nullptr) {
            qFatal("no %s", name);
        }
        return child;
    }

    // The "&" of the keyboard mnemonic is dropped, and only the start of the text is compared, so
    // a trailing "…" or the name of the undone edit does not matter. The first match wins: the
    // text given must be enough to tell the item from the others.
    QAction* MenuItem(const QString& text) {
        for (QAction* action : window_->findChildren<QAction*>()) {
            if (QString(action->text()).remove(u'&').startsWith(text)) {
                return action;
            }
        }
        // qFatal does not return, so the function needs no value after it.
        qFatal("no menu item %s", qPrintable(text));
    }
    QAction* CompareItem() { return MenuItem(Tr("Comparer avec", "Compare With")); }
    QAction* EndItem() { return MenuItem(Tr("Fin de la comparaison", "End Comparison")); }

    // A short write is as fatal as a failed open, as a truncated file would make a test fail for
    // the wrong reason. The QFile is closed on return, so the bytes are on disk before the caller
    // hands the path to the window.
    QString Write(const char* name, const QByteArray& bytes) {
        const QString path = dir_->filePath(QLatin1String(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            qFatal("cannot write %s", name);
        }
        return path;
    }

    // A row of the comparison as the view shows it: its header, then each column.
    QStringList Row(int row) {
        // Reading goes through the view's own model, with the display role, so the texts carry the
        // window's rounding, signs and decimal mark. Index 0 is the row header, the gear of the
        // first setup, and column n of the model lands at index n + 1.
        const QAbstractItemModel* model = Child<QTableView>("comparison")->model();
        QStringList texts{model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString()};
        for (int column = 0; column < model->columnCount(); ++column) {
            texts << model->index(row, column).data().toString();
        }
        return texts;
    }

    // The path has to be set before the trigger: the action runs within that call, and the fixture
    // answers the window's request for a file from chosen_.
    void Compare(const QString& path) {
        chosen_ = path;
        CompareItem()->trigger();
    }

    // The window shows no comparison at all.
    void ShowsNone() {
        // A failed check returns from this helper only. The test is marked as failed, but its next
        // lines still run.
        QVERIFY(!Child<QTableView>("comparison")->isVisible());
        QVERIFY(!Child<QLabel>("comparisonSummary")->isVisible());
        QVERIFY(Child<GearChart>("chart")->ComparedRings().isEmpty());
        QVERIFY(!EndItem()->isEnabled());
    }

    // Selecting all first makes the typed text replace the old one instead of adding to it. Return
    // then ends the editing, so that the window takes the new value as one edit, which one undo
    // takes back.
    void TypeInto(const char* name, const QString& text) {
        auto* edit = Child<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private Q_SLOTS:
    // The language is chosen once, before init opens the first window, so every window is built
    // with its texts already in the language that Tr expects.
    void initTestCase() {
        UseOwnSettings();
        UseLanguage(InFrench() ? Language::French : Language::English);
    }

    // Runs before each test and before each data row. The folder comes first because Write puts
    // the file in it, and a failure here keeps the test itself from running.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(OpenWindow());
        QVERIFY(window_->OpenFile(Write("essai.json", kFirst)));
    }

    // A message box that no test has taken fails the test here, so a test that expects one must
    // call boxes_->Take() itself. value(0) gives an empty string for an empty list, where an index
    // would be out of range.
    void cleanup() {
        const QStringList unexpected = CloseWindow();
        QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected box: " + unexpected.value(0)));
    }

    void a_second_setup_shows_beside_the_first_and_is_no_change_of_it() {
        ShowsNone();
        Compare(Write("autre.json", kSecond));
        // One request for a file, and of the comparing kind: the fixture notes what each dialog
        // was asked for.
        QCOMPARE(asked_, QList{TableWindow::FileRequest::Compare});
        QVERIFY(boxes_->Take().isEmpty());
        QVERIFY(Child<QTableView>("comparison")->isVisible());
        // The caption takes the "name" written inside the file, not the file name autre.json.
        QCOMPARE(Child<QLabel>("comparisonCaption")->text(),
                 Tr("Comparaison avec Autre", "Compared with Autre"));
        // One row for each gear of the first setup, whatever the number of gears in the second.
        QCOMPARE(Child<QTableView>("comparison")->model()->rowCount(), 2);
        // 5000 and 3200 mm lie as far from 4000 either way: the smaller wins.
        QCOMPARE(Row(0), (QStringList{"40 × 10", Shown("8.00"), "50 × 20", Shown("5.00"),
                                      Tr("-37,5 %", "-37.5%")}));
        // Nearness is a matter of ratio: 5000 / 4000 and 4000 / 3200 are both 1.25, though the
        // differences are 1000 and 800 mm. The last column is relative to the first setup: (3200 -
        // 4000) / 4000 = -20 %.
        QCOMPARE(Row(1), (QStringList{"40 × 20", Shown("4.00"), "32 × 20", Shown("3.20"),
                                      Tr("-20,0 %", "-20.0%")}));
        auto* summary = Child<QLabel>("comparisonSummary");
        // The extremes are set against each other: lowest with lowest, highest with highest. The
        // ranges are 8000 / 4000 = 200 % and 5000 / 3200 = 156.25 %, and their difference, -43.75,
        // is given in points rather than as a percentage of a percentage.
        QCOMPARE(summary->text(),
                 Tr("Plus petit braquet : 4,00 m (40 × 20) contre 3,20 m (32 × 20), écart de "
                    "-20,0 %\n"
                    "Plus grand braquet : 8,00 m (40 × 10) contre 5,00 m (50 × 20), écart de "
                    "-37,5 %\n"
                    "Étendue totale : 200 % contre 156 %, écart de -44 points",
                    "Lowest gear: 4.00 m (40 × 20) against 3.20 m (32 × 20), a difference of "
                    "-20.0%\n"
                    "Highest gear: 8.00 m (40 × 10) against 5.00 m (50 × 20), a difference of "
                    "-37.5%\n"
                    "Total range: 200% against 156%, a difference of -44 points"));
        // A screen reader must be given the same figures as the eye.
        QCOMPARE(summary->accessibleName(), summary->text());
        const QList<ChartRing>& compared = Child<GearChart>("chart")->ComparedRings();
        // One ring for each chainring of the second setup, in the order of its file: 50, then 32.
        // The ring of 32 has a single mark because the cassette has a single cog.
        QCOMPARE(compared.size(), 2);
        QCOMPARE(compared[0].teeth, 50);
        QCOMPARE(compared[1].marks.size(), 1);
        // Only looked at: the document is as it was, with nothing to undo.
        QVERIFY(!window_->isWindowModified());
        QVERIFY(!MenuItem(Tr("Annuler", "Undo"))->isEnabled());
        QVERIFY(EndItem()->isEnabled());
    }

    void the_comparison_follows_every_edit_and_undo_of_the_first() {
        Compare(Write("autre.json", kSecond));
        // The cassette and the wheel stay as they were, so the two gears go from 8000 and 4000 mm
        // to 10000 and 5000 mm.
        TypeInto("chainrings", QStringLiteral("50"));
        // 10000 and 5000 mm.
        QCOMPARE(Row(0), (QStringList{"50 × 10", Shown("10.00"), "50 × 20", Shown("5.00"),
                                      Tr("-50,0 %", "-50.0%")}));
        // An exact match reads 0.0 % without a sign, while a positive difference carries a "+".
        QCOMPARE(Row(1), (QStringList{"50 × 20", Shown("5.00"), "50 × 20", Shown("5.00"),
                                      Tr("0,0 %", "0.0%")}));
        // The table pairs 50 × 20 with the equal gear of the second setup, but the summary still
        // sets it against the second's lowest: (3200 - 5000) / 5000 = -36 %. The line break at the
        // end of the expected text pins the whole first line.
        QVERIFY2(Child<QLabel>("comparisonSummary")
                     ->text()
                     .startsWith(Tr(
                         "Plus petit braquet : 5,00 m (50 × 20) contre 3,20 m (32 × 20), écart de "
                         "-36,0 %\n",
                         "Lowest gear: 5.00 m (50 × 20) against 3.20 m (32 × 20), a difference of "
                         "-36.0%\n")),
                 qPrintable(Child<QLabel>("comparisonSummary")->text()));
        // 2001 mm: 40 × 20 makes 4002 mm, 0.05 % from 4000, a half away from zero.
        TypeInto("chainrings", QStringLiteral("40"));
        // The new file takes the place of the comparison already open, without ending that one
        // first. The replacement works on a copy of kFirst, in which "2000" occurs only as the
        // circumference.
        Compare(Write("presque.json", QByteArray(kFirst).replace("2000", "2001")));
        // Both developments are shown as 4.00, yet the difference is not zero: it is worked out
        // from 4000 and 4002 mm, before any rounding for display.
        QCOMPARE(Row(1), (QStringList{"40 × 20", Shown("4.00"), "40 × 20", Shown("4.00"),
                                      Tr("+0,1 %", "+0.1%")}));
        // Undone: 5000 mm finds 4002 (-19.96 %), and then 8000 finds 8004 (+0.05 %).
        QAction* undo = MenuItem(Tr("Annuler", "Undo"));
        // Two edits were typed, 50 and then 40, and the file compared in between adds no step of
        // its own. The first undo therefore gives back 50, the second the setup as it was opened.
        undo->trigger();
        QCOMPARE(window_->CurrentSetup().chainrings, std::vector<int>{50});
        QCOMPARE(Row(1), (QStringList{"50 × 20", Shown("5.00"), "40 × 20", Shown("4.00"),
                                      Tr("-20,0 %", "-20.0%")}));
        undo->trigger();
        QVERIFY(!window_->isWindowModified());
        QCOMPARE(Row(0), (QStringList{"40 × 10", Shown("8.00"), "40 × 10", Shown("8.00"),
                                      Tr("+0,1 %", "+0.1%")}));
    }

    void a_refused_second_file_is_one_message_and_changes_nothing_data() {
        // Empty bytes stand for a file that is never written; the test then points at a path where
        // nothing exists.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("inMessage");
        QTest::newRow("not JSON") << QByteArray("chainrings = 50") << Tr("ligne", "line");
        QTest::newRow("cadence out of range")
            << QByteArray(kSecond).replace("\"cadence\": 90", "\"cadence\": 250")
            << Tr("250 tr/min est hors", "250 rpm is outside");
        // The version is raised as well, because a version 1 file may not have a "hub" key at all
        // and would be refused for that before its ratios counted.
        QTest::newRow("a hub ratio over 5")
            << QByteArray(kSecond)
                   .replace("\"version\": 1", "\"version\": 2")
                   .replace("\"cadenceBand\": [80, 100]",
                            "\"cadenceBand\": [80, 100], \"hub\": {\"ratios\": [\"1\", \"6\"]}")
            << Tr("« 6 », est hors de la plage de 0,1 à 5", "“6”, is outside the range 0.1 to 5");
        QTest::newRow("no such file") << QByteArray() << "absent.json";
    }
    void a_refused_second_file_is_one_message_and_changes_nothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, inMessage);
        // init has just made a new folder for this row, so absent.json cannot be left over from
        // another one.
        const QString path = bytes.isEmpty() ? dir_->filePath(QStringLiteral("absent.json"))
                                             : Write("bad.json", bytes);
        Compare(path);
        // Taking the box also removes it from the fixture's list; otherwise cleanup would report
        // it as unexpected, and the count after the second refusal would be 2.
        QStringList texts = boxes_->Take();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].contains(inMessage) && !texts[0].contains(u'\n'), qPrintable(texts[0]));
        ShowsNone();
        // The model must be emptied too, not only hidden, or old rows could come back when the
        // view is next shown.
        QCOMPARE(Child<QTableView>("comparison")->model()->rowCount(), 0);

        // With a comparison open, the refused file leaves it as it was.
        Compare(Write("autre.json", kSecond));
        // Kept to compare with after the refusal, so that the test depends on no particular
        // wording here.
        const QString summary = Child<QLabel>("comparisonSummary")->text();
        Compare(path);
        QCOMPARE(boxes_->Take().size(), 1);
        QCOMPARE(Child<QLabel>("comparisonCaption")->text(),
                 Tr("Comparaison avec Autre", "Compared with Autre"));
        QCOMPARE(Child<QLabel>("comparisonSummary")->text(), summary);
        // Index 2 is the nearest gear of the second setup, after the row header and the first
        // setup's development.
        QCOMPARE(Row(0)[2], "50 × 20");
        QCOMPARE(Child<GearChart>("chart")->ComparedRings().size(), 2);
        QVERIFY(EndItem()->isEnabled());
    }

    // A file's name is text: its markup is shown, not drawn (no heading, no
    // local image), and a bidirectional override is shown escaped rather
    // than turning the caption and the chart's legend around.
    void the_second_setups_name_is_shown_as_it_is_written_data() {
        QTest::addColumn<QByteArray>("name"); // as the file writes it
        QTest::addColumn<QString>("shown");
        // Three backslashes and a quote in this source make \" in the file, which JSON reads as a
        // plain quote. The name shown therefore has bare quotes and no backslash.
        QTest::newRow("markup")
            << QByteArray("<h1><font color=red>X</font></h1><img src=\\\"/some/local.png\\\">")
            << R"(<h1><font color=red>X</font></h1><img src="/some/local.png">)";
        // The file's JSON escapes, then the escapes shown: the same letters.
        QTest::newRow("right-to-left override")
            << QByteArray("Route \\u202egnp.exe") << "Route \\u202egnp.exe";
        // An isolate, a right-to-left mark and the end of the isolate: the escaping has to cover
        // more than the override of the row above.
        QTest::newRow("isolate and mark")
            << QByteArray("\\u2067A\\u200fB\\u2069") << "\\u2067A\\u200fB\\u2069";
    }
    void the_second_setups_name_is_shown_as_it_is_written() {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QByteArray second = kSecond;
        // The quotes are part of what is replaced, so the name goes in as the raw content of a
        // JSON string and the reader decodes its escapes.
        second.replace("\"Autre\"", "\"" + name + "\"");
        Compare(Write("second.json", second));
        QVERIFY(boxes_->Take().isEmpty());
        auto* caption = Child<QLabel>("comparisonCaption");
        // A QLabel left on automatic detection would take the first row's name for rich text and
        // draw it.
        QCOMPARE(caption->textFormat(), Qt::PlainText);
        QCOMPARE(caption->text(), Tr("Comparaison avec %1", "Compared with %1").arg(shown));
        // The chart's description carries the name too and has to show it in the same escaped
        // form.
        QVERIFY2(Child<GearChart>("chart")->accessibleDescription().contains(shown),
                 qPrintable(Child<GearChart>("chart")->accessibleDescription()));
    }

    // Room is made for the panel where the screen has it; on a small
    // screen (1024 px) the panel scrolls rather than push the window off it.
    void the_window_widens_for_the_comparison_within_its_screen() {
        // Measured before the comparison opens: a window that was already wider than the room is
        // not expected to shrink.
        const int before = window_->width();
        const int frame = window_->frameGeometry().width() - before;
        const int room = window_->screen()->availableGeometry().width() - frame;
        Compare(Write("autre.json", kSecond));
        QVERIFY(Child<QTableView>("comparison")->isVisible());
        const int narrowest = window_->minimumSizeHint().width();
        // The layout's minimum width plus the frame must fit in 1024 px whatever the screen of the
        // run, as a window cannot be made narrower than its layout allows.
        QVERIFY2(narrowest + frame <= 1024, qPrintable(QString::number(narrowest)));
        // The bound is the largest of three widths: what the window had, what the screen offers,
        // and what the layout needs. With room for 800 px and a layout that needs 900, a width of
        // 900 passes.
        QVERIFY2(
            window_->width() <= std::max({before, room, narrowest}),
            qPrintable(
                QStringLiteral("%1 px wide, %2 px of screen").arg(window_->width()).arg(room)));
    }

    void ending_the_comparison_leaves_the_first_alone() {
        Compare(Write("autre.json", kSecond));
        // Taken while the second setup's 3.20 m is on the axis. Without it the lowest gear is 4.00
        // m, so the axis must start higher.
        const double axisMin = Child<GearChart>("chart")->AxisMin();
        EndItem()->trigger();
        ShowsNone();
        QVERIFY(Child<GearChart>("chart")->AxisMin() > axisMin); // 3,20 m no longer on the axis
        QCOMPARE(Child<QTableView>("comparison")->model()->rowCount(), 0);
        QVERIFY(!window_->isWindowModified());
        TypeInto("chainrings", QStringLiteral("50")); // an edit draws no comparison back
        ShowsNone();
        // An empty path is how the fixture answers as a dialog closed without a choice. No box may
        // follow either, which cleanup checks.
        chosen_.clear(); // a cancelled dialog opens none
        CompareItem()->trigger();
        ShowsNone();
    }
};

// Widgets need a QApplication, which this macro makes. The .moc file is included after it because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(ComparisonWindowTest)
#include "comparison_window_test.moc"
