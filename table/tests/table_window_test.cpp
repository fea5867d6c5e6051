// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the offscreen platform, driven as a user would: typing,
// picking, the keyboard and the menus. It runs in the language named by
// TABLE_TEST_LANGUAGE (fr or en), as the program would with --lang.
#include "fileio/tests/scratch.h"
#include "gearing/gear_table.h"
#include "gearing/setup_file.h"
#include "table/app/csv_command.h"
#include "table/cadence_chart.h"
#include "table/gear_chart.h"
#include "table/language.h"
#include "table/refused_colour.h"
#include "table/result_tabs.h"
#include "table/table_window.h"
#include "table/tests/paint_counter.h"
#include "table/tests/window_fixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace table;

namespace {

// A valid version 1 setup that many tests open. Its cadence of 95 and band of 85 to 105 differ
// from the defaults of 90 and 80 to 100, so a load that did nothing would show. Several tests
// derive bad or longer files by replacing exact pieces such as "cadence": 95 or the cassette list.
// Changing the spelling or spacing here would make those replacements find nothing, and the tests
// would then open the valid text.
const QString kRoute = QStringLiteral(R"({"format": "developpements-table", "version": 1,
  "name": "Route", "chainrings": [50, 39, 30],
  "cassette": [11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28],
  "wheel": {"tyre": "28-622"}, "crankLength": 170, "cadence": 95, "cadenceBand": [85, 105]}
)");

// Returns nothing because QVERIFY and QCOMPARE leave the function they stand in with a plain
// return. The QFile closes when it goes out of scope, so the bytes are on disk before the caller
// asks the window to open the path.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as an empty array, the same as an empty file. A test for
// which that would matter needs its own check of the content, as the CSV test does with the header
// line.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The path as the bytes the file system takes, for the POSIX and std::filesystem calls; Decoded()
// goes the other way for the window's QString calls. A name that is not text does not survive the
// trip through QString, so the test of such a name builds its path as a std::string from the
// start.
std::string Encoded(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString Decoded(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Uses lstat, so a link is described itself and not what it points to. The value holds the file
// type as well as the permissions, so a folder or a FIFO replaced by an ordinary file gives a
// different figure. A path that does not exist gives 0, which lets a missing target be compared
// before and after like the rest.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

// A folder's entries by their bytes, hidden ones too.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    // Passing an error code keeps the iterator from throwing when the folder is gone: the loop
    // then runs zero times and the list is empty. The test that removes its folder relies on this.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        names.push_back(entry.path().filename().string());
    }
    // The order of a directory listing is not specified. Sorting lets two listings of the same
    // folder be compared with ==.
    std::sort(names.begin(), names.end());
    return names;
}

// With the variable unset the run is in French. A value other than exactly "fr" gives English, so
// a misspelt language does not stop the run.
bool InFrench() {
    return qEnvironmentVariable("TABLE_TEST_LANGUAGE", QStringLiteral("fr")) == u"fr";
}

// What the window says in the language of the run.
QString Tr(const char* french, const char* english) {
    // Both wordings are written out in the tests, so a text the window leaves untranslated fails
    // the comparison in one of the two runs. The literals are read as UTF-8, which the accents,
    // the quotation marks and signs such as × and ÷ need.
    return QString::fromUtf8(InFrench() ? french : english);
}

// A figure of the calculation ("9.60") as the window writes it in the language of the run.
QString Shown(const std::string& figure) {
    // "9.60" becomes "9,60" in French. In English the point is replaced by itself, so the figure
    // comes back as it was.
    return QString::fromStdString(figure).replace(u'.', InFrench() ? u',' : u'.');
}

// The table the core computes for a setup, which the window must show.
gearing::GearTable TableOf(const gearing::Setup& setup) {
    auto table = gearing::ComputeGearTable(setup);
    if (!table) {
        // Ends the whole run, not one test: the callers pass setups the window has already
        // accepted or the default one, so a refusal here means that the expected value itself
        // cannot be worked out.
        qFatal("the setup has no table");
    }
    // Moves the table out of the local result, since returning *table as it stands would copy it.
    return std::move(*table);
}

// A setup file's bytes as the core reads them.
calc::Result<gearing::Setup, gearing::SetupFileFault> SetupOf(const QByteArray& bytes) {
    // The result is false when the core refuses the bytes. Tests that read back a saved file check
    // it before use; where the bytes are already known to be good, they dereference it directly.
    return gearing::ReadSetup(bytes.toStdString());
}

// The letter each mnemonic of these texts takes, and a clash when two share one.
QStringList MnemonicClashes(const QStringList& texts) {
    QMap<QString, QString> byKey;
    QStringList clashes;
    for (const QString& text : texts) {
        // Gives Alt+F for "&File" and an empty sequence for a text without a mnemonic, which is
        // passed over and so cannot clash.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) {
            continue;
        }
        const QString name = key.toString();
        if (byKey.contains(name)) {
            clashes << QStringLiteral("%1: « %2 » and « %3 »").arg(name, byKey[name], text);
        }
        // The later text replaces the earlier one under the letter. When three texts share a
        // letter, the second is reported against the first and the third against the second, so
        // two clashes are listed.
        byKey.insert(name, text);
    }
    return clashes;
}

} // namespace

// Runs the real window from outside: a test types, picks or presses a shortcut, then compares the
// widgets, CurrentSetup() and the files with what the core computes. The fixture holds the state
// the tests share: window_, boxes_ with the message boxes seen and the answers to give, and
// asked_, chosen_ and suggested_ for the file chooser. Qt Test runs the private slots that take no
// argument and return nothing, in order of declaration, and pairs each with its _data slot. A
// helper among the slots therefore needs a parameter or a return value, or it would run as a test.
class TableWindowTest : public QObject, private WindowFixture {
    Q_OBJECT

private:
    // Replaced by init(), which removes the previous folder with all it holds. The files of a test
    // thus last until the next one starts.
    std::unique_ptr<QTemporaryDir> dir_;

    template <typename T> T* Child(const char* name) {
        // Finds a widget by type and object name at any depth, so renaming an object in the window
        // breaks the tests that use it. The result is never null, as qFatal ends the run first.
        // The widget belongs to the window: a test that replaces window_ has to look its widgets
        // up again.
        T* child = window_->findChild<T*>(QLatin1String(name));
        if (child == nullptr) {
            qFatal("no %s", name);
        }
        return child;
    }

    // The cadence chart and the shift schedule with their tab shown, which
    // brings them up to date with every edit made while it was hidden.
    CadenceChart* ShownCadence() {
        Child<QTabWidget>("results")->setCurrentIndex(ResultTabs::Cadences);
        return Child<CadenceChart>("cadenceChart");
    }
    QAbstractItemModel* ShownSchedule() {
        Child<QTabWidget>("results")->setCurrentIndex(ResultTabs::Shifts);
        return Child<QTableView>("shiftSchedule")->model();
    }

    QString Cell(int row, int column) {
        // Reads the text from the model, so nothing needs to be painted or scrolled into view.
        // Rows are cogs from the smallest and columns are chainrings from the largest, with the
        // step as the last column; with the default setup (0, 0) is 50 × 11 and (3, 1) is 34 × 14.
        auto* view = Child<QTableView>("table");
        return view->model()->index(row, column).data().toString();
    }

    // Types into a line box as a user does, confirming with Enter.
    void TypeInto(const char* name, const QString& text) {
        auto* edit = Child<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        // Empties the field before typing. With an empty text, as in the row without a cog,
        // keyClicks() sends nothing, and the selected old text would otherwise stay and be
        // confirmed.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Presses a menu shortcut, the window active as after a click on it.
    void Shortcut(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Qt matches a shortcut against the active window. Without the wait, a key sent after a
        // box has closed or before the window is active could be dropped, and the test would blame
        // the command.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(window_.get(), key, modifiers);
    }

    // Names the path without creating anything. The name is read as Latin-1, so a test that needs
    // another character calls filePath() on dir_ itself.
    QString Path(const char* name) { return dir_->filePath(QLatin1String(name)); }

    QAction* ExportAction() {
        // Looks for "CSV" because those letters stand in the action's text in both languages. The
        // first match is taken, so a second action with CSV in its text could be returned instead.
        for (QAction* action : window_->findChildren<QAction*>()) {
            if (action->text().contains("CSV")) {
                return action;
            }
        }
        qFatal("no export action");
    }

private Q_SLOTS:
    // Runs once, before a window exists: a window reads its settings and builds its texts as it is
    // made, so both choices have to come first. Another test checks that the settings file has
    // .qttest in its path.
    void initTestCase() {
        UseOwnSettings();
        UseLanguage(InFrench() ? Language::French : Language::English);
    }

    // Runs before each test and again before each data row, so a row starts from a new folder and
    // a window opened afresh, whatever the row before it changed.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(OpenWindow());
    }

    // Fails the test if a message box appeared that it did not take with boxes_->Take(). A test
    // that expects a box must take it, and a test that says nothing about boxes thereby checks
    // that there was none.
    void cleanup() {
        const QStringList unexpected = CloseWindow();
        QVERIFY2(unexpected.isEmpty(), qPrintable("unexpected box: " + unexpected.value(0)));
    }

    void a_new_window_shows_the_default_setup_untitled_and_unmodified() {
        QCOMPARE(window_->windowTitle(),
                 Tr("Sans titre[*] — Table des développements", "Untitled[*] — Gear table"));
        QVERIFY(!window_->isWindowModified());
        QCOMPARE(window_->CurrentSetup(), gearing::Setup());
        const gearing::GearTable table = TableOf(gearing::Setup());
        auto* view = Child<QTableView>("table");
        QCOMPARE(view->model()->rowCount(), 11);
        // One column for each of the chainrings 50 and 34, and the step column. A setup with three
        // chainrings gives 4, as the tests further down expect.
        QCOMPARE(view->model()->columnCount(), 3);
        QCOMPARE(Cell(0, 0), Tr("9,60", "9.60")); // 50 × 2111 mm ÷ 11
        QCOMPARE(Child<QLabel>("range")->text(),
                 Tr("Étendue totale : %1 %", "Total range: %1%").arg(table.rangePercent));
        // 672 = 622 + 2 × 25, the bead seat diameter plus the tyre's width on both sides. The
        // tests that type a tyre work out their diameter in the same way.
        QCOMPARE(Child<QSpinBox>("diameter")->value(), 672);
        QCOMPARE(Child<QLineEdit>("cassette")->text(), "11-12-13-14-15-17-19-21-23-25-28");
    }

    void a_screen_reader_gets_every_measure_of_a_cell() {
        auto* view = Child<QTableView>("table");
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
        QVERIFY(table != nullptr && table->tableInterface() != nullptr);
        // Goes through the accessible table interface, as a screen reader does, and not through
        // the model. The row comes first, then the column.
        QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 1); // 34 × 11
        QVERIFY(cell != nullptr);
        const gearing::GearCell gear = TableOf(gearing::Setup()).Cell(0, 1);
        const QString name = cell->text(QAccessible::Name);
        // The cell shows one measure at a time, but its accessible name has to hold all seven
        // figures, written with the decimal sign of the language. A reader thus hears them without
        // turning the measure chooser.
        for (const std::string& figure :
             {gear.development, gear.speed, gear.speedMin, gear.speedMax, gear.ratio,
              gear.gearInches, gear.gainRatio}) {
            const QString part = Shown(figure);
            QVERIFY2(name.contains(part), qPrintable(part + " missing from " + name));
        }
        QCOMPARE(cell->text(QAccessible::Description), name);
    }

    void typing_a_tyre_changes_the_table_and_the_chart_and_marks_the_setup_modified() {
        const QString before = Cell(0, 0);
        // Ring 0 and mark 0 of the chart are the largest chainring with the smallest cog, the same
        // gear as cell (0, 0). Kept as a number so that the growth can be checked below, since the
        // cell holds a rounded text.
        const double metresBefore = Child<GearChart>("chart")->Rings()[0].marks[0].metres;
        TypeInto("tyre", QStringLiteral("700 X 32c"));
        QCOMPARE(window_->CurrentSetup().wheel, gearing::Wheel::FromTyre("700 X 32c"));
        QVERIFY(window_->isWindowModified());
        // The marking names a 32 mm tyre on the 622 mm bead seat, so 622 + 64 = 686 mm. The box is
        // filled from the tyre: nothing was typed in it.
        QCOMPARE(Child<QSpinBox>("diameter")->value(), 622 + 2 * 32);
        const gearing::GearTable table = TableOf(window_->CurrentSetup());
        QCOMPARE(Cell(0, 0), Shown(table.Cell(0, 0).development));
        QVERIFY(Cell(0, 0) != before);
        QCOMPARE(Child<GearChart>("chart")->Rings()[0].marks[0].metres,
                 table.Cell(0, 0).developmentMetres);
        // The wheel grows from 672 to 686 mm, so each turn of the pedals goes about 2% further.
        // This catches a chart and a table that agree with each other but were both left as they
        // were.
        QVERIFY(Child<GearChart>("chart")->Rings()[0].marks[0].metres > metresBefore);
    }

    // What an edit leaves as it was is not painted again: each box that
    // shows the same value, and the labels whose texts stay the same.
    void an_edit_repaints_what_it_changes_and_no_box_it_leaves_alone() {
        // None of these depends on the tyre: the crank and the cadences are inputs of their own,
        // and the range and the derailleur capacity come from tooth counts. A widget whose value
        // follows the wheel must not be added here.
        const char* const unchanged[] = {"crank",   "cadence", "bandMin",
                                         "bandMax", "range",   "derailleurCapacity"};
        // The diameter goes from 672 to 622 + 2 × 28 = 678 mm, so it has to be painted. It stands
        // first as the control: if its count stayed at zero, the zeros of the others would prove
        // nothing.
        QList<QWidget*> watched{Child<QWidget>("diameter")};
        for (const char* name : unchanged) {
            watched.append(Child<QWidget>(name));
        }
        // Made once the window is up and before the edit, so that the counts below speak of the
        // edit and not of the window's first painting.
        const PaintCounter paints(watched);
        TypeInto("tyre", QStringLiteral("700 X 28c"));
        QTest::qWait(50); // the window's paint of what changed
        QVERIFY2(paints.Of(watched.front()) > 0, qPrintable(paints.Counts()));
        for (const QWidget* widget : watched.mid(1)) {
            QVERIFY2(paints.Of(widget) == 0, qPrintable(paints.Counts()));
        }
    }

    // A number typed and not confirmed gives way to the setup's when it is
    // shown again, as after an undo.
    void an_undo_replaces_a_number_typed_and_not_confirmed() {
        // Gives the undo something to take back. The change is to another field on purpose, so the
        // cadence is the same before and after the undo.
        TypeInto("tyre", QStringLiteral("700 X 28c"));
        auto* cadence = Child<QSpinBox>("cadence");
        const QString shown = cadence->text();
        // The line edit inside a spin box holds the prefix and the suffix as well as the number,
        // so the text set there has to carry them. 95 differs from the setup's 90 and lies in the
        // accepted range.
        const QString typed = cadence->prefix() + QStringLiteral("95") + cadence->suffix();
        cadence->findChild<QLineEdit*>()->setText(typed);
        QCOMPARE(cadence->text(), typed);
        QCOMPARE(cadence->value(), gearing::Setup().cadence); // not confirmed
        MenuItem(Tr("Annuler", "Undo"))->trigger();
        QCOMPARE(window_->CurrentSetup(), gearing::Setup());
        // The setup's cadence is 90 on both sides of the undo, so the box is given the value it
        // already has. The text still has to be written again: a box that skipped an equal value
        // would go on showing 95 while the setup says 90.
        QCOMPARE(cadence->text(), shown);
        QCOMPARE(cadence->value(), gearing::Setup().cadence);
    }

    void bad_input_is_shown_in_place_and_leaves_the_setup_as_it_was_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // A piece of the expected reason. The pieces chosen are spelled alike in French and in
        // English, so the rows need no translation.
        QTest::addColumn<QString>("inMessage");
        QTest::newRow("tyre written bead seat first") << "tyre"
                                                      << "622-25"
                                                      << "25-622";
        QTest::newRow("tyre not a marking") << "tyre"
                                            << "grand"
                                            << "700x25C";
        QTest::newRow("chainrings not numbers") << "chainrings"
                                                << "50/3a"
                                                << "50/3a";
        QTest::newRow("chainring out of range") << "chainrings"
                                                << "80/34"
                                                << "70";
        QTest::newRow("four chainrings") << "chainrings"
                                         << "50/40/30/20"
                                         << "4";
        QTest::newRow("no cog") << "cassette"
                                << ""
                                << "Cassette";
        QTest::newRow("a cog twice") << "cassette"
                                     << "11-12-12-14"
                                     << "12";
        // Another test opens a file with fourteen cogs and has it accepted, so the two tests stand
        // on either side of the limit.
        QTest::newRow("fifteen cogs") << "cassette"
                                      << "11-12-13-14-15-16-17-18-19-20-21-22-23-24-25"
                                      << "15";
    }
    // The reason shown beside the fields, or nothing while all is well.
    QString ShownFault() {
        // A hidden label counts as no reason, whatever text it may still hold. isVisible() is also
        // false once the window itself is hidden, so after a close this gives an empty text.
        auto* fault = Child<QLabel>("fault");
        return fault->isVisible() ? fault->text() : QString();
    }

    void bad_input_is_shown_in_place_and_leaves_the_setup_as_it_was() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, inMessage);
        const gearing::Setup before = window_->CurrentSetup();
        const QString shownBefore = Child<QLineEdit>(qPrintable(field))->text();
        const QString cellBefore = Cell(0, 0);
        auto* edit = Child<QLineEdit>(qPrintable(field));
        // The field's own colour before the slip, taken from the palette and not written as a
        // fixed value, since it depends on the style. It serves twice: the refused field must
        // differ from it, and the mended one must return to it.
        const QColor plain = edit->palette().color(QPalette::Text);
        TypeInto(qPrintable(field), typed);
        QVERIFY(boxes_->Take().isEmpty()); // no box for a slip
        const QString reason = ShownFault();
        QVERIFY2(reason.contains(inMessage), qPrintable(reason));
        // The same words appear beside the fields, in the status bar and in the description a
        // screen reader gives for the field. All three have to be set and cleared together.
        QCOMPARE(window_->statusBar()->currentMessage(), reason);
        QCOMPARE(edit->accessibleDescription(), reason);
        QVERIFY(edit->palette().color(QPalette::Text) != plain);
        QCOMPARE(edit->text(), typed); // kept for mending
        // The refused text stops at the field: setup, modified mark and table are as before. The
        // window thus shows a field and a table that do not agree until the text is mended.
        QCOMPARE(window_->CurrentSetup(), before);
        QVERIFY(!window_->isWindowModified());
        QCOMPARE(Cell(0, 0), cellBefore);

        // The text typed back gives the setup the window already holds. The reason, the colour and
        // the description must therefore be cleared because the field is valid again, not because
        // the setup changed.
        TypeInto(qPrintable(field), shownBefore); // mended
        QVERIFY(ShownFault().isEmpty());
        QVERIFY(window_->statusBar()->currentMessage().isEmpty());
        QCOMPARE(edit->palette().color(QPalette::Text), plain);
        QVERIFY(edit->accessibleDescription().isEmpty());
        QCOMPARE(window_->CurrentSetup(), before);
    }

    void the_reason_names_the_field_and_the_accepted_range() {
        TypeInto("chainrings", QStringLiteral("80/34"));
        const QString reason = ShownFault();
        QVERIFY2(reason.contains(Tr("Plateaux", "Chainrings")) && reason.contains("80") &&
                     reason.contains(Tr("5 à 70", "5 to 70")),
                 qPrintable(reason));
        // Mends the chainrings first, so that the reason read after the next entry can only be
        // about the tyre.
        TypeInto("chainrings", QStringLiteral("50/34"));
        TypeInto("tyre", QStringLiteral("622-25"));
        QVERIFY2(ShownFault().contains("25-622"), "no hint to write 25-622");
    }

    void a_tooth_count_out_of_range_reads_in_the_right_number() {
        TypeInto("chainrings", QStringLiteral("1"));
        // Compares the whole sentence because it holds both numbers: "1 tooth" in the singular and
        // "70 teeth" in the plural. A single word used for both would be wrong on one side.
        QVERIFY2(
            ShownFault().contains(Tr("Plateaux : 1 dent est hors de la plage de 5 à 70 dents.",
                                     "Chainrings: 1 tooth is outside the range 5 to 70 teeth.")),
            qPrintable(ShownFault()));
    }

    void a_cadence_band_upside_down_is_refused_in_place() {
        auto* low = Child<QSpinBox>("bandMin");
        low->setFocus();
        low->selectAll();
        // 150 lies above the band's upper end of 100. It is the pair that is refused, and the
        // reason is tied to the box that was typed in.
        QTest::keyClicks(low, QStringLiteral("150"));
        QTest::keyClick(low, Qt::Key_Return);
        QVERIFY(boxes_->Take().isEmpty());
        QVERIFY2(ShownFault().contains("150"), qPrintable(ShownFault()));
        QCOMPARE(low->accessibleDescription(), ShownFault());
        // The default band. Neither end has moved: the window does not swap the two values, nor
        // does it raise the upper one to fit.
        QCOMPARE(window_->CurrentSetup().cadenceBand, (gearing::CadenceBand{80, 100}));
    }

    void stepping_the_cadence_changes_the_speeds_at_once() {
        auto* measure = Child<QComboBox>("measure");
        // Shows the speed in the cells. The development, which the table shows at first, does not
        // depend on the cadence, so its cells could not reveal the change.
        measure->setCurrentIndex(1);
        const QString before = Cell(0, 0);
        auto* cadence = Child<QSpinBox>("cadence");
        cadence->setFocus();
        // One step up from 90, without Enter: stepping takes effect at once, while a typed number
        // waits to be confirmed.
        QTest::keyClick(cadence, Qt::Key_Up);
        QCOMPARE(window_->CurrentSetup().cadence, 91);
        QCOMPARE(Cell(0, 0), Shown(TableOf(window_->CurrentSetup()).Cell(0, 0).speed));
        QVERIFY(Cell(0, 0) != before);
    }

    void the_measure_chooser_changes_what_the_cells_show_not_the_setup() {
        const gearing::GearCell gear = TableOf(gearing::Setup()).Cell(3, 1);
        // In the order of the chooser's items. A measure added to the window needs its place here
        // and a new count below.
        const std::string wanted[] = {gear.development, gear.speed, gear.ratio, gear.gearInches,
                                      gear.gainRatio};
        auto* measure = Child<QComboBox>("measure");
        QCOMPARE(measure->count(), 5);
        for (int i = 0; i < measure->count(); ++i) {
            measure->setCurrentIndex(i);
            // Some cells add " ≈" to the figure; it is cut off so that the bare figure can be
            // compared.
            QCOMPARE(Cell(3, 1).remove(QStringLiteral(" ≈")), Shown(wanted[i]));
        }
        QVERIFY(!window_->isWindowModified());
    }

    void presets_fill_their_field_and_change_the_setup() {
        auto* chainsets = Child<QComboBox>("chainsets");
        const int triple = chainsets->findText("50/39/30");
        QVERIFY(triple >= 0);
        chainsets->setFocus();
        chainsets->setCurrentIndex(triple - 1);
        // setCurrentIndex() alone does not emit activated(), the signal that stands for a user's
        // choice. So the chooser is set one row above the wanted one and the Down key makes the
        // last step.
        QTest::keyClick(chainsets, Qt::Key_Down); // a keyboard pick, as activated() reports it
        QCOMPARE(Child<QLineEdit>("chainrings")->text(), "50/39/30");
        QCOMPARE(window_->CurrentSetup().chainrings, (std::vector<int>{50, 39, 30}));
        QCOMPARE(Child<QTableView>("table")->model()->columnCount(), 4);

        auto* tyres = Child<QComboBox>("tyres");
        // Found by the item's data, the tyre marking, so the test does not depend on how the item
        // is worded in either language.
        const int wide = tyres->findData("57-584");
        QVERIFY(wide > 0);
        tyres->setFocus();
        tyres->setCurrentIndex(wide - 1);
        QTest::keyClick(tyres, Qt::Key_Down);
        QCOMPARE(window_->CurrentSetup().wheel, gearing::Wheel::FromTyre("57-584"));
        // 584 + 114 = 698 mm: the preset goes through the same rule as a typed marking.
        QCOMPARE(Child<QSpinBox>("diameter")->value(), 584 + 2 * 57);
        QVERIFY(window_->isWindowModified());
    }

    // The core gives a cassette's cogs; its name is the window's, in its language.
    void cassette_presets_are_named_by_their_span_and_speeds_in_the_language() {
        auto* cassettes = Child<QComboBox>("cassettes");
        // Gives the preset's row, or -1 when there is none. The warning names the text that was
        // looked for, because a failed QVERIFY reports the expression and not the value inside it.
        const auto named = [&](const char* french, const char* english) {
            const int row = cassettes->findText(Tr(french, english));
            if (row < 0) {
                qWarning().noquote() << "no preset" << Tr(french, english);
            }
            return row;
        };
        QVERIFY(named("11-25 (10 vitesses)", "11-25 (10-speed)") >= 0);
        QVERIFY(named("10-52 (12 vitesses)", "10-52 (12-speed)") >= 0);
        // A single cog has no span and no number of speeds, so its name is the tooth count alone,
        // in both languages.
        QVERIFY(named("16", "16") >= 0);
        // The default setup has these same cogs already. What the pick proves is the cassette
        // behind the name, and that the chooser goes on showing the name once the field is filled.
        const int eleven = named("11-28 (11 vitesses)", "11-28 (11-speed)");
        QVERIFY(eleven > 0);
        cassettes->setFocus();
        cassettes->setCurrentIndex(eleven - 1);
        QTest::keyClick(cassettes, Qt::Key_Down);
        QCOMPARE(Child<QLineEdit>("cassette")->text(), "11-12-13-14-15-17-19-21-23-25-28");
        QCOMPARE(cassettes->currentText(), Tr("11-28 (11 vitesses)", "11-28 (11-speed)"));
    }

    void the_wheel_can_be_given_as_a_circumference() {
        auto* given = Child<QComboBox>("wheelGiven");
        given->setFocus();
        // The circumference stands two rows below the item chosen at first, and each key press
        // counts as a pick.
        QTest::keyClick(given, Qt::Key_Down);
        QTest::keyClick(given, Qt::Key_Down);
        QCOMPARE(window_->CurrentSetup().wheel.given, gearing::WheelGiven::Circumference);
        auto* circumference = Child<QSpinBox>("circumference");
        QVERIFY(!circumference->isReadOnly());
        // The three wheel boxes show one wheel: the one that is given can be typed in, and the
        // diameter, now worked out from it, is read-only.
        QVERIFY(Child<QSpinBox>("diameter")->isReadOnly());
        circumference->setFocus();
        circumference->selectAll();
        QTest::keyClicks(circumference, QStringLiteral("2000"));
        QTest::keyClick(circumference, Qt::Key_Return);
        QCOMPARE(window_->CurrentSetup().wheel, gearing::Wheel::FromCircumference(2000));
        // 2000 ÷ π is about 636.6, so the whole number shown depends on the rounding. The core's
        // own result is taken, so that the window is held to that rounding and not to one written
        // here.
        QCOMPARE(Child<QSpinBox>("diameter")->value(),
                 gearing::ResolveWheel(window_->CurrentSetup().wheel)->diameterMm);
    }

    void opening_then_saving_with_the_keyboard_keeps_the_file_and_clears_the_mark() {
        const QString path = Path("route.json");
        WriteFile(path, kRoute.toUtf8());
        QVERIFY(window_->OpenFile(path));
        QCOMPARE(window_->windowTitle(),
                 Tr("route.json[*] — Table des développements", "route.json[*] — Gear table"));
        QCOMPARE(window_->windowFilePath(), path);
        QVERIFY(!window_->isWindowModified());
        // Compares with the core's reading of the same bytes, so every part of the setup counts,
        // also those that no widget checked here shows.
        QCOMPARE(window_->CurrentSetup(), *SetupOf(kRoute.toUtf8()));
        QCOMPARE(Child<QLineEdit>("name")->text(), "Route");
        QCOMPARE(Child<QTableView>("table")->model()->columnCount(), 4);

        TypeInto("tyre", QStringLiteral("25-622"));
        QVERIFY(window_->isWindowModified());
        Shortcut(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window_->isWindowModified());
        QVERIFY(asked_.isEmpty()); // saved under its own name
        // What was written is read back and compared as a setup, so the layout of the saved JSON
        // does not matter as long as it means the same.
        const auto saved = SetupOf(ReadFile(path));
        QVERIFY(saved);
        QCOMPARE(*saved, window_->CurrentSetup());
    }

    // A hub, a target speed and a chainline, which no field shows yet, stay
    // through an edit and are saved back as the file gave them.
    void a_version_2_file_keeps_its_new_parts_through_an_edit_and_a_save() {
        const QString path = Path("hub.json");
        // A version 2 file with all three of the parts version 1 lacks. The tyre is 37-622, and
        // the edit below changes it to 40-622, so the save has something to write.
        const QByteArray hub = R"({"format": "developpements-table", "version": 2,
  "chainrings": [40], "cassette": [16], "wheel": {"tyre": "37-622"}, "crankLength": 170,
  "cadence": 90, "cadenceBand": [80, 100], "hub": {"ratios": ["3/4", "1", "4/3"]},
  "targetSpeed": 25.5, "chainline": {"front": 43.5, "rear": 43.5, "chainstay": 410,
  "ringSpacing": 5, "cogPitch": 3.9, "maxAngle": 2.6}}
)";
        WriteFile(path, hub);
        QVERIFY(window_->OpenFile(path));
        TypeInto("tyre", QStringLiteral("40-622"));
        QVERIFY(window_->isWindowModified());
        Shortcut(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window_->isWindowModified());
        const auto saved = SetupOf(ReadFile(path));
        QVERIFY(saved);
        QVERIFY(saved->wheel == gearing::Wheel::FromTyre("40-622"));
        QVERIFY(saved->hub == SetupOf(hub)->hub);
        // Speeds are held as whole tenths: 25.5 km/h is 255. This avoids comparing decimals after
        // a trip through the file.
        QVERIFY(saved->targetSpeedTenthsKmh == 255);
        QVERIFY(saved->chainline == SetupOf(hub)->chainline);
    }

    // Picks a chooser's item with the keyboard, as activated() reports a user's pick.
    void PickItem(const char* name, int index) {
        auto* chooser = Child<QComboBox>(name);
        chooser->setFocus();
        // Starts one row above the target, so that the key press ends on it and emits activated().
        // The check at the end makes sure that the Down key landed there, since it passes over
        // rows that cannot be chosen.
        chooser->setCurrentIndex(index - 1);
        QTest::keyClick(chooser, Qt::Key_Down);
        QCOMPARE(chooser->currentIndex(), index);
    }

    // Types into a spin box as a user does, confirming with Enter.
    void TypeIntoBox(const char* name, const QString& text) {
        auto* box = Child<QAbstractSpinBox>(name);
        box->setFocus();
        // Selects the value, so that the first key typed replaces it. Unlike TypeInto(), no
        // Backspace is sent, so this helper is for a text that is not empty.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    void a_hub_preset_picked_is_one_undoable_change_saved_in_a_version_2_file() {
        auto* hubs = Child<QComboBox>("hubs");
        QCOMPARE(hubs->currentText(), Tr("Aucun", "None"));
        // Item 0 is the entry for no hub, so a preset has to stand below it. PickItem() needs a
        // row above its target too.
        const int rohloff = hubs->findData("rohloff-14");
        QVERIFY(rohloff > 0);
        QCOMPARE(hubs->itemText(rohloff), Tr("Rohloff Speedhub 500/14 (14 vitesses)",
                                             "Rohloff Speedhub 500/14 (14 speeds)"));
        PickItem("hubs", rohloff);
        QCOMPARE(window_->CurrentSetup().hub, gearing::HubChoice::FromPreset("rohloff-14"));
        // With a hub, the table has a row for each cog in each hub gear: 11 × 14 = 154. The
        // columns stay one per chainring and the step.
        QCOMPARE(Child<QTableView>("table")->model()->rowCount(), 11 * 14);
        auto* ratios = Child<QLineEdit>("hubRatios");
        QVERIFY(ratios->text().startsWith("0.279 0.316 0.360 "));
        QVERIFY(!ratios->isEnabled()); // a preset's ratios are shown, not typed
        QCOMPARE(Child<QLineEdit>("hubMinimum")->text(), "1.9");

        // The setup has no file yet, so Ctrl+S asks the file chooser, which answers with chosen_.
        // It has to be set before the shortcut is pressed.
        chosen_ = Path("hub.json");
        Shortcut(Qt::Key_S, Qt::ControlModifier);
        const QByteArray bytes = ReadFile(chosen_);
        // The hub calls for the newer version number; kRoute, without one, is a version 1 file.
        QVERIFY2(bytes.contains(R"("version": 2)"), bytes.constData());
        const auto saved = SetupOf(bytes);
        QVERIFY(saved);
        QCOMPARE(*saved, window_->CurrentSetup());

        // The save has not emptied the undo list: the action still names the hub, and a single
        // step back takes away ratios, name and smallest input ratio together. That the action is
        // then disabled shows the pick was one change and not several.
        QAction* undo = MenuItem(Tr("Annuler", "Undo"));
        QCOMPARE(undo->text(), Tr("&Annuler moyeu", "&Undo hub"));
        undo->trigger();
        QCOMPARE(window_->CurrentSetup(), gearing::Setup());
        QCOMPARE(hubs->currentIndex(), 0);
        QVERIFY(ratios->text().isEmpty());
        QVERIFY(!undo->isEnabled());
    }

    void a_typed_hub_keeps_its_texts_and_a_preset_is_where_typing_starts() {
        auto* hubs = Child<QComboBox>("hubs");
        // The last item stands for a hub typed by hand. It opens the fields below it for typing.
        const int typed = hubs->count() - 1;
        PickItem("hubs", typed);
        QCOMPARE(window_->CurrentSetup(), gearing::Setup()); // nothing typed yet
        QVERIFY(Child<QLineEdit>("hubRatios")->isEnabled());
        // The extra blanks are dropped, but the ratios are kept as they were written: "3/4" is not
        // turned into 0.75. The field then shows the tidied text.
        TypeInto("hubRatios", QStringLiteral(" 3/4  1 4/3"));
        TypeInto("hubName", QStringLiteral("Trois vitesses"));
        gearing::HubChoice wanted{"", "Trois vitesses", {"3/4", "1", "4/3"}, ""};
        QCOMPARE(window_->CurrentSetup().hub, wanted);
        QCOMPARE(Child<QLineEdit>("hubRatios")->text(), "3/4 1 4/3");
        QCOMPARE(Child<QTableView>("table")->model()->rowCount(), 11 * 3);

        // From a preset, typing starts from its ratios: one change, the same gears.
        PickItem("hubs", hubs->findData("shimano-3"));
        PickItem("hubs", typed);
        // Going from a preset to typing takes over its name and its ratios as texts, so the gears
        // in the table stay the same. Shown as typed, the hub replaces the one entered earlier in
        // this test.
        wanted = {"", "Shimano Nexus 3", {"0.733", "1", "1.364"}, ""};
        QCOMPARE(window_->CurrentSetup().hub, wanted);
        TypeInto("hubMinimum", QStringLiteral("1.5"));
        QCOMPARE(window_->CurrentSetup().hub->minimumInputRatio, "1.5");
    }

    void a_bad_typed_ratio_is_refused_in_place_data() {
        QTest::addColumn<QString>("ratios");
        QTest::addColumn<QString>("minimum");
        // All of these pieces have to be in the reason: what was typed and what would be accepted.
        // Here some depend on the language, so they go through Tr().
        QTest::addColumn<QStringList>("inMessage");
        QTest::newRow("zero denominator")
            << "3/4 1 3/0"
            << "" << QStringList{"3/0", Tr("1 à 10000", "1 to 10000")};
        QTest::newRow("below the range") << "0.05 1"
                                         << "" << QStringList{"0.05", Tr("0,1 à 5", "0.1 to 5")};
        // "Ratio 2" is the place in the list, counted from one: 0.9 is the second entry and is
        // smaller than the 1 before it.
        QTest::newRow("out of order") << "1 0.9"
                                      << "" << QStringList{"0.9", Tr("rapport 2", "ratio 2")};
        QTest::newRow("too many decimals") << "0.27901 1"
                                           << "" << QStringList{"0.27901", "4"};
        // The reason gives the number typed, 1, and the accepted numbers, 2 to 18.
        QTest::newRow("one ratio") << "1"
                                   << "" << QStringList{"1", "2", "18"};
        QTest::newRow("a comma for the point") << "0,733 1"
                                               << "" << QStringList{"0,733", "0.279", "3/4"};
        // The one row whose ratios are good: the fault lies in the smallest input ratio. It shows
        // that the reason stays when the other hub field is confirmed afterwards.
        QTest::newRow("bad smallest input ratio")
            << "3/4 1 4/3"
            << "1.9.1" << QStringList{"1.9.1", Tr("minimal", "smallest")};
    }
    void a_bad_typed_ratio_is_refused_in_place() {
        QFETCH(QString, ratios);
        QFETCH(QString, minimum);
        QFETCH(QStringList, inMessage);
        // Begins with a preset, then goes over to typing: the fields are then open and already
        // hold the valid ratios 3/4, 1 and 4/3. The table keeps the same gears, so the cell read
        // before the second pick still serves as the expected one.
        PickItem("hubs", Child<QComboBox>("hubs")->findData("sturmey-3"));
        const QString cellBefore = Cell(0, 0);
        PickItem("hubs", Child<QComboBox>("hubs")->count() - 1);
        QCOMPARE(window_->CurrentSetup().hub->ratios,
                 (std::vector<std::string>{"3/4", "1", "4/3"}));
        const gearing::Setup typed = window_->CurrentSetup();
        // The smallest input ratio goes in first and the ratios last, so each row ends with the
        // ratios field confirmed. The rows with a bad ratio leave this field empty, which means no
        // limit.
        TypeInto("hubMinimum", minimum);
        TypeInto("hubRatios", ratios);
        QVERIFY(boxes_->Take().isEmpty()); // no box for a slip
        const QString reason = ShownFault();
        QVERIFY2(reason.startsWith(Tr("Moyeu : ", "Hub: ")), qPrintable(reason));
        for (const QString& part : inMessage) {
            QVERIFY2(reason.contains(part), qPrintable(part + " missing from " + reason));
        }
        // The reason belongs to the hub as a whole: the ratios field carries it even in the row
        // where the smallest input ratio is at fault.
        QCOMPARE(Child<QLineEdit>("hubRatios")->accessibleDescription(), reason);
        QCOMPARE(Child<QLineEdit>("hubRatios")->text(), ratios); // kept for mending
        QCOMPARE(window_->CurrentSetup(), typed);
        QCOMPARE(Cell(0, 0), cellBefore);

        TypeInto("hubMinimum", QString());
        TypeInto("hubRatios", QStringLiteral("3/4 1 4/3"));
        QVERIFY(ShownFault().isEmpty());
        QCOMPARE(window_->CurrentSetup(), typed);
    }

    // 40/21 ≈ 1.905 meets the smallest input ratio 1.9 of the 14-speed hub; 38/21 ≈ 1.81 does not.
    void the_warning_below_the_hubs_smallest_input_ratio_comes_and_goes() {
        auto* warning = Child<QLabel>("hubWarning");
        TypeInto("chainrings", QStringLiteral("38"));
        TypeInto("cassette", QStringLiteral("21"));
        QVERIFY(!warning->isVisible()); // no hub, no limit
        PickItem("hubs", Child<QComboBox>("hubs")->findData("rohloff-14"));
        QVERIFY(warning->isVisible());
        QCOMPARE(warning->text(),
                 Tr("Attention : sous le rapport plateau ÷ pignon minimal du moyeu, 1,9 : 38 × 21.",
                    "Warning: below the hub's smallest chainring ÷ sprocket ratio, 1.9: 38 × 21."));
        QCOMPARE(QAccessible::queryAccessibleInterface(warning)->text(QAccessible::Name),
                 warning->text());
        TypeInto("chainrings", QStringLiteral("40/36")); // 36/19 ≈ 1.89 falls below too
        TypeInto("cassette", QStringLiteral("19-21"));
        // Of the four pairs, 40 × 19 (2.11) and 40 × 21 (1.905) meet the 1.9, while 36 × 19
        // (1.895) and 36 × 21 (1.71) do not. A comparison on figures rounded to one decimal would
        // let 36 × 19 through.
        QCOMPARE(warning->text(),
                 Tr("Attention : sous le rapport plateau ÷ pignon minimal du moyeu, 1,9 : 36 × 19, "
                    "36 × 21.",
                    "Warning: below the hub's smallest chainring ÷ sprocket ratio, 1.9: 36 × 19, "
                    "36 × 21."));
        TypeInto("chainrings", QStringLiteral("40"));
        TypeInto("cassette", QStringLiteral("21"));
        QVERIFY(!warning->isVisible());
        // The accessible name is cleared along with the label, so a screen reader does not find an
        // old warning.
        QVERIFY(warning->accessibleName().isEmpty());
    }

    void a_target_speed_and_a_chainline_go_through_a_save_and_undo() {
        auto* speed = Child<QDoubleSpinBox>("targetSpeed");
        // The box shows a word instead of a figure while there is no target speed, and the setup
        // holds no value for it.
        QCOMPARE(speed->text(), Tr("aucune", "none"));
        TypeIntoBox("targetSpeed", Tr("25,5", "25.5"));
        QCOMPARE(window_->CurrentSetup().targetSpeedTenthsKmh, 255);
        auto* chainline = Child<QGroupBox>("chainline");
        // The frame boxes stay disabled until the group is checked, and a disabled box takes no
        // typing. The Space key checks the group as a user would.
        QVERIFY(!Child<QDoubleSpinBox>("chainstay")->isEnabled());
        chainline->setFocus();
        QTest::keyClick(chainline, Qt::Key_Space);
        // Checking the group gives the setup a chainline with the default values at once, which is
        // a change of its own for the undo list.
        QCOMPARE(window_->CurrentSetup().chainline, gearing::Chainline());
        TypeIntoBox("chainstay", Tr("420,5", "420.5"));
        TypeIntoBox("maxAngle", Tr("3", "3"));
        gearing::Chainline wanted;
        // Lengths and angles are held in whole tenths, like the speed: 420.5 mm is 4205 and 3° is
        // 30.
        wanted.chainstay = 4205;
        wanted.maxAngle = 30;
        QCOMPARE(window_->CurrentSetup().chainline, wanted);

        chosen_ = Path("frame.json");
        Shortcut(Qt::Key_S, Qt::ControlModifier);
        const auto saved = SetupOf(ReadFile(chosen_));
        QVERIFY(saved);
        QCOMPARE(saved->targetSpeedTenthsKmh, 255);
        QCOMPARE(saved->chainline, wanted);
        QVERIFY(!window_->isWindowModified());

        QAction* undo = MenuItem(Tr("Annuler", "Undo"));
        QCOMPARE(undo->text(), Tr("&Annuler ligne de chaîne", "&Undo chainline"));
        // Three changes were made to the chainline: checking the group, the chainstay and the
        // largest angle. Undoing all three leaves no chainline at all, not one with default
        // values, and the next change to undo is the target speed.
        for (int i = 0; i < 3; ++i) {
            undo->trigger();
        }
        QCOMPARE(window_->CurrentSetup().chainline, std::nullopt);
        QVERIFY(!chainline->isChecked());
        QCOMPARE(undo->text(), Tr("&Annuler vitesse visée", "&Undo target speed"));
        undo->trigger();
        QCOMPARE(window_->CurrentSetup(), gearing::Setup());
        QCOMPARE(speed->text(), Tr("aucune", "none"));
        // Redo brings back the oldest change first, so one step gives the target speed and not the
        // chainline.
        MenuItem(Tr("Rétablir", "Redo"))->trigger();
        QCOMPARE(speed->value(), 25.5);
    }

    void a_speed_or_frame_value_out_of_range_is_worded_with_its_range_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("target speed")
            << "targetSpeed" << Tr("0,5", "0.5")
            << Tr("Vitesse visée : 0,5 km/h est hors de la plage de 1,0 à 99,9 km/h.",
                  "Target speed: 0.5 km/h is outside the range 1.0 to 99.9 km/h.");
        QTest::newRow("front chainline")
            << "chainlineFront" << Tr("25", "25")
            << Tr("Ligne de chaîne avant : 25,0 mm est hors de la plage de 30,0 à 70,0 mm.",
                  "Front chainline: 25.0 mm is outside the range 30.0 to 70.0 mm.");
        QTest::newRow("largest angle")
            << "maxAngle" << Tr("10,1", "10.1")
            << Tr("Angle de chaîne maximal : 10,1° est hors de la plage de 0,5 à 10,0°.",
                  "Largest chain angle: 10.1° is outside the range 0.5 to 10.0°.");
    }
    void a_speed_or_frame_value_out_of_range_is_worded_with_its_range() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // The frame boxes need the group checked before they take typing. For the target speed row
        // it changes nothing that is compared, as the setup to keep is read after this step.
        auto* chainline = Child<QGroupBox>("chainline");
        chainline->setFocus();
        QTest::keyClick(chainline, Qt::Key_Space);
        const gearing::Setup before = window_->CurrentSetup();
        TypeIntoBox(qPrintable(box), typed);
        // The whole sentence is compared. The figures are written with one decimal even when typed
        // without, as 25 becomes 25.0, and in the language's own decimal sign.
        QCOMPARE(ShownFault(), message);
        QCOMPARE(Child<QWidget>(qPrintable(box))->accessibleDescription(), message);
        QCOMPARE(window_->CurrentSetup(), before);
    }

    // The box's one unit is km/h: written after the figure or not, with a
    // space or without; any other is refused in words, not read as km/h.
    void a_target_speed_is_read_in_km_h_and_no_other_unit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("tenths"); // 0: refused
        QTest::newRow("unit after a space") << "15 km/h" << 150;
        QTest::newRow("unit right after") << "15km/h" << 150;
        QTest::newRow("decimals and unit") << Tr("15,5 km/h", "15.5 km/h") << 155;
        QTest::newRow("capitals") << "22 KM/H" << 220;
        QTest::newRow("no unit") << "30" << 300;
        QTest::newRow("miles an hour") << "15 mph" << 0;
        QTest::newRow("metres a second") << "15 m/s" << 0;
        QTest::newRow("km/h begun") << "15 km" << 0;
        QTest::newRow("words") << "vite" << 0;
    }
    void a_target_speed_is_read_in_km_h_and_no_other_unit() {
        QFETCH(QString, typed);
        QFETCH(int, tenths);
        auto* speed = Child<QDoubleSpinBox>("targetSpeed");
        // Leaving the box is part of this test, and focus changes reach a widget only while its
        // window is active.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        // Sets a valid speed first, so that a refused entry has something to leave alone. All
        // accepted rows give another value than 255, so a row that was ignored would be noticed.
        TypeIntoBox("targetSpeed", Tr("25,5", "25.5"));
        const gearing::Setup before = window_->CurrentSetup();
        TypeIntoBox("targetSpeed", typed);
        if (tenths != 0) {
            QCOMPARE(window_->CurrentSetup().targetSpeedTenthsKmh, tenths);
            QVERIFY(ShownFault().isEmpty());
            return;
        }
        QCOMPARE(window_->CurrentSetup(), before);
        QCOMPARE(speed->text(), typed); // kept for mending, neither read nor dropped
        QCOMPARE(ShownFault(),
                 Tr("Vitesse visée : « %1 » n'est pas une vitesse en km/h ; écrivez-la en km/h, "
                    "par exemple « 25,5 km/h ».",
                    "Target speed: “%1” is not a speed in km/h; write it in km/h, for example "
                    "“25.5 km/h”.")
                     .arg(typed));
        QCOMPARE(speed->accessibleDescription(), ShownFault());
        // Leaving the box confirms it too, and keeps it as typed.
        Child<QLineEdit>("name")->setFocus();
        QCOMPARE(speed->text(), typed);
        QVERIFY(!ShownFault().isEmpty());
        // Mended back to the value it held, which changes no value.
        speed->setFocus();
        // Selects through the inner line edit, because the spin box's own selectAll() leaves out
        // the prefix and the suffix. Here the whole line has to go, as the refused text fills it.
        speed->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(speed, Tr("25,5 km/h", "25.5 km/h"));
        QTest::keyClick(speed, Qt::Key_Return);
        QVERIFY(ShownFault().isEmpty());
        QCOMPARE(window_->CurrentSetup(), before);
        QVERIFY(boxes_->Take().isEmpty());
    }

    // Figures worked by hand: (50 − 34) + (28 − 11) = 33 teeth; 2 × 410 mm =
    // 32.28 in, + (50 + 28) ÷ 4 + 1 = 52.78, so 53 in of 106 links; 42 × 16
    // shares 2, so 16 ÷ 2 = 8 patches, doubled as 42 ÷ 2 = 21 is odd.
    void the_drivetrain_facts_are_worded_for_the_setup_data() {
        QTest::addColumn<QString>("chainrings");
        QTest::addColumn<QString>("cassette");
        // Whether the chainline group is checked. The chain length needs the chainstay, which the
        // setup has only then; otherwise its label stays hidden.
        QTest::addColumn<bool>("frame");
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("chain");
        QTest::addColumn<QString>("skid");
        // An empty text means that the label must not be shown. A chain length is absent without a
        // frame, and the skid patches are given for one chainring with one cog.
        QTest::newRow("road double")
            << "50/34"
            << "11-12-13-14-15-17-19-21-23-25-28" << false
            << Tr("Capacité de dérailleur nécessaire : 33 dents (50 − 34 + 28 − 11).",
                  "Rear derailleur capacity needed: 33 teeth (50 − 34 + 28 − 11).")
            << ""
            << "";
        QTest::newRow("road double and frame")
            << "50/34"
            << "11-12-13-14-15-17-19-21-23-25-28" << true
            << Tr("Capacité de dérailleur nécessaire : 33 dents (50 − 34 + 28 − 11).",
                  "Rear derailleur capacity needed: 33 teeth (50 − 34 + 28 − 11).")
            << Tr("Longueur de chaîne d'après les bases : 53 pouces, soit 106 maillons.",
                  "Chain length from the chainstay: 53 inches, that is 106 links.")
            << "";
        QTest::newRow("single speed")
            << "42"
            << "16" << false << ""
            << ""
            << Tr("Points de dérapage : 8 avec un seul pied en avant, 16 avec l'un ou l'autre.",
                  "Skid patches: 8 with one foot forward, 16 with either.");
        // Here 17 ÷ 1 = 17 patches and 48 ÷ 1 = 48 is even, so putting the other foot forward
        // lands on the same patches and the number is not doubled.
        QTest::newRow("single speed, ring ÷ gcd even") // 48 and 17 share nothing
            << "48"
            << "17" << false << ""
            << ""
            << Tr("Points de dérapage : 17 avec un seul pied en avant, 17 avec l'un ou l'autre.",
                  "Skid patches: 17 with one foot forward, 17 with either.");
    }
    void the_drivetrain_facts_are_worded_for_the_setup() {
        QFETCH(QString, chainrings);
        QFETCH(QString, cassette);
        QFETCH(bool, frame);
        QFETCH(QString, capacity);
        QFETCH(QString, chain);
        QFETCH(QString, skid);
        TypeInto("chainrings", chainrings);
        TypeInto("cassette", cassette);
        if (frame) {
            auto* chainline = Child<QGroupBox>("chainline");
            chainline->setFocus();
            QTest::keyClick(chainline, Qt::Key_Space);
        }
        for (const auto& [name, wanted] :
             {std::pair{"derailleurCapacity", capacity}, std::pair{"chainLength", chain},
              std::pair{"skidPatches", skid}}) {
            auto* label = Child<QLabel>(name);
            // Takes a hidden label as an empty text, so that one comparison covers both the
            // wording and whether the fact is shown at all.
            QCOMPARE(label->isVisible() ? label->text() : QString(), wanted);
        }
    }

    void save_as_asks_for_a_name_and_a_cancelled_dialog_writes_nothing() {
        // The A key gives a small "a", which becomes the setup's name and is looked for in the
        // saved file at the end.
        QTest::keyClick(Child<QLineEdit>("name"), Qt::Key_A); // any change
        QTest::keyClick(Child<QLineEdit>("name"), Qt::Key_Return);
        Shortcut(Qt::Key_S, Qt::ControlModifier);
        // No path has been chosen, so the chooser returns an empty one, which the window takes as
        // a cancelled dialog: it asked once, and the setup stays modified and without a file.
        QCOMPARE(asked_, (QList{TableWindow::FileRequest::Save}));
        QVERIFY(window_->isWindowModified());
        QCOMPARE(window_->CurrentFile(), QString());

        chosen_ = Path("a.json");
        Shortcut(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window_->CurrentFile(), chosen_);
        QCOMPARE(window_->windowTitle(),
                 Tr("a.json[*] — Table des développements", "a.json[*] — Gear table"));
        QCOMPARE(SetupOf(ReadFile(chosen_))->name, "a");
    }

    // As the web page names its download; what is left of the name is a file
    // name, never a way out of the folder.
    void save_as_offers_the_setups_name_data() {
        // Letters with accents, digits, inner blanks, underscores and hyphens are kept in these
        // rows; slashes, dots, apostrophes and signs such as * and ? are dropped. When nothing is
        // left, a fixed name stands in. The dots and slashes of "../../.profile" all go, which
        // leaves "profile".
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("offered");
        QTest::newRow("plain") << "Route"
                               << "Route.developpements.json";
        QTest::newRow("a slash dropped") << "Route 50/34"
                                         << "Route 5034.developpements.json";
        QTest::newRow("accents kept, an apostrophe dropped") << "Vélo d'été"
                                                             << "Vélo dété.developpements.json";
        QTest::newRow("no way out of the folder") << "../../.profile"
                                                  << "profile.developpements.json";
        QTest::newRow("blanks around trimmed") << "  Piste_2-b  "
                                               << "Piste_2-b.developpements.json";
        QTest::newRow("nothing left") << "*** ?"
                                      << "configuration.developpements.json";
        QTest::newRow("no name") << ""
                                 << "configuration.developpements.json";
    }

    void save_as_offers_the_setups_name() {
        QFETCH(QString, name);
        QFETCH(QString, offered);
        auto* edit = Child<QLineEdit>("name"); // typed at once: QTest types Latin-1 only
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
        Shortcut(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); // cancelled
        QCOMPARE(asked_, (QList{TableWindow::FileRequest::Save}));
        // Compares the name alone, since the folder offered depends on where the program runs.
        QCOMPARE(QFileInfo(suggested_).fileName(), offered);
    }

    void save_as_offers_the_file_a_setup_has() {
        const QString path = Path("route.json");
        WriteFile(path, kRoute.toUtf8());
        QVERIFY(window_->OpenFile(path));
        Shortcut(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        // The file's own path is offered, not a name made from the setup: its name "Route" would
        // have given Route.developpements.json.
        QCOMPARE(suggested_, path);
    }

    void a_refused_file_leaves_the_open_setup_and_its_file_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("inMessage");
        QByteArray truncated = kRoute.toUtf8();
        truncated.truncate(truncated.size() / 2);
        QTest::newRow("truncated") << truncated << Tr("ligne", "line");
        QTest::newRow("not JSON") << QByteArray("chainrings = 50") << Tr("ligne", "line");
        QByteArray outOfRange = kRoute.toUtf8();
        outOfRange.replace("\"cadence\": 95", "\"cadence\": 250");
        QTest::newRow("cadence out of range") << outOfRange << "250";
        QByteArray large = kRoute.toUtf8();
        // Blanks after the closing brace are allowed in JSON, so the content is still a valid
        // setup and its size is the one reason left to refuse it.
        large.append(QByteArray(1024 * 1024, ' '));
        QTest::newRow("over 1 MiB") << large << Tr("Mio", "MiB");
    }
    void a_refused_file_leaves_the_open_setup_and_its_file() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, inMessage);
        const QString good = Path("route.json");
        WriteFile(good, kRoute.toUtf8());
        // A good file is opened first, so that there is a setup, a path and a field text that the
        // refused file could have replaced.
        QVERIFY(window_->OpenFile(good));
        const gearing::Setup before = window_->CurrentSetup();
        const QString bad = Path("bad.json");
        WriteFile(bad, bytes);
        QVERIFY(!window_->OpenFile(bad));
        const QStringList texts = boxes_->Take();
        // One box for one refused file: the reason is not reported a second time on the way back
        // to the window.
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].contains(inMessage), qPrintable(texts[0]));
        QCOMPARE(window_->CurrentSetup(), before);
        QCOMPARE(window_->CurrentFile(), good);
        QCOMPARE(Child<QLineEdit>("name")->text(), "Route");
    }

    // What a file or a user writes is shown as text: a key in markup is
    // quoted in the error box as written, and so is a typed list in the
    // reason beside the fields; a file's name holding a bidirectional
    // override is shown escaped in the title.
    void markup_and_overrides_from_a_file_or_typed_are_shown_as_text() {
        QByteArray markup = kRoute.toUtf8();
        markup.replace(
            "\"cadence\": 95",
            "\"<h1><font color=red>X</font></h1><img src=\\\"/x.png\\\">\": 1, \"cadence\": 95");
        // The markup stands as a key the format does not know, so the message has to quote it. The
        // value after it and the rest of the setup are left as they were.
        const QString bad = Path("markup.json");
        WriteFile(bad, markup);
        QVERIFY(!window_->OpenFile(bad));
        const QStringList said = boxes_->Take();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].contains("<h1><font color=red>X</font></h1>"), qPrintable(said[0]));
        QVERIFY(boxes_->AllPlainText());

        TypeInto("chainrings", QStringLiteral("<h1>50</h1>"));
        auto* fault = Child<QLabel>("fault");
        // The format is set to plain text because a QLabel left on automatic would take a text
        // with tags in it for rich text and draw it as a heading.
        QCOMPARE(fault->textFormat(), Qt::PlainText);
        QVERIFY2(fault->text().contains("<h1>50</h1>"), qPrintable(fault->text()));

        const QString reversed = dir_->filePath(QStringLiteral("route\u202Enosj.json"));
        WriteFile(reversed, kRoute.toUtf8());
        QVERIFY(window_->OpenFile(reversed));
        QCOMPARE(window_->windowTitle(), Tr("route\\u202enosj.json[*] — Table des développements",
                                            "route\\u202enosj.json[*] — Gear table"));
    }

    // A text the program puts in a field shows its start, the first cogs,
    // however narrow the box; the user's own cursor is left where it is.
    void a_long_cassette_shows_its_first_cogs() {
        auto* cassette = Child<QLineEdit>("cassette");
        const QString path = Path("fourteen.json");
        QByteArray fourteen = kRoute.toUtf8();
        fourteen.replace("[11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28]",
                         "[11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 23, 25, 28, 32]");
        WriteFile(path, fourteen);
        QVERIFY(window_->OpenFile(path));
        QCOMPARE(cassette->text(), "11-12-13-14-15-16-17-18-19-21-23-25-28-32");
        // A line edit scrolls to keep its cursor in view, and setting its text leaves the cursor
        // at the end. Position 0 therefore means that the first cogs are the ones on show.
        QCOMPARE(cassette->cursorPosition(), 0);
        PickItem("cassettes", 1);
        QVERIFY(cassette->text() != "11-12-13-14-15-16-17-18-19-21-23-25-28-32");
        QCOMPARE(cassette->cursorPosition(), 0);
        MenuItem(Tr("Annuler", "Undo"))->trigger();
        QCOMPARE(cassette->text(), "11-12-13-14-15-16-17-18-19-21-23-25-28-32");
        QCOMPARE(cassette->cursorPosition(), 0);
        cassette->setFocus();
        // Position 8 lies neither at the start nor at the end, so both a field written again and a
        // cursor sent home would be noticed. Confirming an unchanged text must leave the field
        // alone.
        cassette->setCursorPosition(8);
        QTest::keyClick(cassette, Qt::Key_Return); // taken as it is
        QCOMPARE(cassette->cursorPosition(), 8);
    }

    // On a dark palette the refused field's red is lightened until its text
    // reads against the field's base as WCAG asks of text, 4.5:1.
    void a_refused_field_reads_on_a_dark_palette_data() {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("dark grey") << QColor(0x3d, 0x3d, 0x3d) << QColor(0xee, 0xee, 0xee);
        QTest::newRow("near black") << QColor(0x1e, 0x1e, 0x1e) << QColor(Qt::white);
    }
    void a_refused_field_reads_on_a_dark_palette() {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        // The palette set on the window passes down to its fields, so the refused colour is worked
        // out against this base and not the desktop's.
        window_->setPalette(palette);
        TypeInto("tyre", QStringLiteral("ISO 559"));
        const QPalette marked = Child<QLineEdit>("tyre")->palette();
        QCOMPARE(marked.color(QPalette::Base), base);
        const QColor red = marked.color(QPalette::Text);
        QVERIFY2(ContrastRatio(red, marked.color(QPalette::Base)) >= 4.5,
                 qPrintable(red.name() + " on " + marked.color(QPalette::Base).name()));
        // Keeps the lightening within bounds. White would pass the contrast test on a dark base,
        // but the field would no longer look refused, so the red part has to stay more than 60
        // above the green and the blue.
        QVERIFY2(red.red() > red.green() + 60 && red.red() > red.blue() + 60,
                 qPrintable(red.name()));
    }

    void the_csv_export_writes_the_bytes_of_the_command_line() {
        const QString setupPath = Path("route.json");
        WriteFile(setupPath, kRoute.toUtf8());
        QVERIFY(window_->OpenFile(setupPath));
        chosen_ = Path("route.csv");
        ExportAction()->trigger();
        QCOMPARE(asked_, (QList{TableWindow::FileRequest::ExportCsv}));
        std::ostringstream out, err;
        // The command reads the setup from the file, while the window exports the one it holds.
        // They are the same here because nothing was edited after the opening. 0 means that the
        // command succeeded.
        QCOMPARE(table::RunCsvCommand(QFile::encodeName(setupPath).toStdString(), out, err), 0);
        const QByteArray written = ReadFile(chosen_);
        // ReadFile() gives an empty array for a file that was not written, so the start of the
        // header is checked before the two outputs are compared.
        QVERIFY(written.startsWith("chainring,cog,development_m,"));
        QCOMPARE(written, QByteArray::fromStdString(out.str()));
    }

    // Each way a save or an export can fail: the old files stay byte for byte,
    // one French message says why, and the changes are still marked unsaved.
    void a_failed_write_keeps_the_old_file_and_the_mark_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<QString>("reason"); // empty: it depends on being root
        // Every fault is tried on a save and on an export, which makes ten rows from five faults.
        for (const bool exporting : {false, true}) {
            const QString action = exporting ? "export, " : "save, ";
            QTest::newRow(qPrintable(action + "full disk"))
                << "full disk" << exporting << Tr("le disque est plein.", "the disk is full.");
            QTest::newRow(qPrintable(action + "read-only folder"))
                << "read-only" << exporting << "";
            QTest::newRow(qPrintable(action + "a directory"))
                << "directory" << exporting
                << Tr("c'est un dossier, pas un fichier.", "it is a folder, not a file.");
            QTest::newRow(qPrintable(action + "folder removed"))
                << "folder removed" << exporting
                << Tr("le dossier n'existe pas.", "the folder does not exist.");
            QTest::newRow(qPrintable(action + "device node"))
                << "device" << exporting
                << Tr("ce n'est pas un fichier ordinaire", "it is not a regular file");
        }
    }
    void a_failed_write_keeps_the_old_file_and_the_mark() {
        QFETCH(QString, fault);
        QFETCH(bool, exporting);
        QFETCH(QString, reason);
        const bool root = ::geteuid() == 0;
        std::unique_ptr<fileio::testing::SmallDisk> disk;
        // A full disk has to be a real, small file system. A read-only folder needs one too under
        // root, since permission bits do not hold root back. Where it cannot be mounted, the row
        // is skipped with the reason.
        if (fault == "full disk" || (fault == "read-only" && root)) {
            disk = std::make_unique<fileio::testing::SmallDisk>(16 * 1024);
            if (!disk->Mounted()) {
                QSKIP(disk->WhyNot().c_str());
            }
        }
        const std::string folder = disk ? disk->Path() : Encoded(Path("work"));
        // On the small disk the folder exists already, which create_directory() takes without an
        // error. In the temporary folder it is made here.
        std::filesystem::create_directory(folder);
        const std::string setupFile = folder + "/route.json";
        const std::string csvFile = folder + "/route.csv";
        const QByteArray oldCsv = "chainring,cog\r\n50,11\r\n";
        // Both old files are written before the fault is set up, as afterwards the disk would be
        // full or closed to writing.
        WriteFile(Decoded(setupFile), kRoute.toUtf8());
        WriteFile(Decoded(csvFile), oldCsv);
        QVERIFY(window_->OpenFile(Decoded(setupFile)));
        // Makes the setup modified, so that there is a mark for the failed write to lose. The tyre
        // also differs from the file's 28-622, so a save that got through would change the bytes.
        TypeInto("tyre", QStringLiteral("25-622"));
        QVERIFY(window_->isWindowModified());

        std::string target = exporting ? csvFile : setupFile;
        if (fault == "full disk") {
            QVERIFY(disk->Fill());
        } else if (fault == "read-only") {
            // Root writes anywhere: only a read-only mount stops it.
            if (root) {
                QVERIFY(disk->MakeReadOnly());
                reason = Tr("le disque est en lecture seule.", "the disk is read-only.");
            } else {
                // Takes the right to write away from the folder, so no file can be created or
                // renamed in it. The old file itself stays writable.
                QCOMPARE(::chmod(folder.c_str(), 0555), 0);
                reason = Tr("droits insuffisants.", "permission denied.");
            }
        } else if (fault == "directory") {
            // For the folder and the device the target is not the setup's own file, so a save
            // reaches it through Save As further down.
            target = folder + "/folder";
            std::filesystem::create_directory(target);
        } else if (fault == "folder removed") {
            std::filesystem::remove_all(folder);
        } else if (fault == "device") {
            target = folder + "/device";
            // Without root, a FIFO stands for the device: neither is a file.
            QVERIFY(fileio::testing::MakeDeviceNode(target) || ::mkfifo(target.c_str(), 0600) == 0);
        }
        // Read after the fault is set up and before the window acts, so the comparison at the end
        // shows what the window did and not what the test did. For the removed folder these are 0
        // and an empty list.
        const mode_t targetMode = ModeOf(target);
        const std::vector<std::string> entriesBefore = Entries(folder);

        chosen_ = Decoded(target);
        if (exporting) {
            ExportAction()->trigger();
        } else if (target == setupFile) {
            Shortcut(Qt::Key_S, Qt::ControlModifier);
        } else {
            Shortcut(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        }

        const QStringList texts = boxes_->Take();
        QCOMPARE(texts.size(), 1);
        const QString wanted =
            (exporting ? Tr("Impossible d'exporter «%1» : ", "Cannot export “%1”: ")
                       : Tr("Impossible d'enregistrer «%1» : ", "Cannot save “%1”: "))
                .arg(Decoded(target));
        QVERIFY2(texts[0].startsWith(wanted) && texts[0].contains(reason), qPrintable(texts[0]));
        QVERIFY(!texts[0].contains('\n'));
        QVERIFY(window_->isWindowModified());
        // A failed Save As or export must not move the window to the new path: the setup still
        // belongs to the file it was opened from.
        QCOMPARE(window_->CurrentSystemPath(), setupFile);
        QCOMPARE(ModeOf(target), targetMode);      // a folder, a node or nothing stays so
        QVERIFY(Entries(folder) == entriesBefore); // no temporary file left behind
        // With the folder gone there are no old files to compare; its row is covered by the empty
        // listing above.
        if (fault != "folder removed") {
            QCOMPARE(ReadFile(Decoded(setupFile)), kRoute.toUtf8());
            QCOMPARE(ReadFile(Decoded(csvFile)), oldCsv);
        }
    }

    void a_file_that_cannot_be_read_is_refused_at_once_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("inMessage");
        const QString notRegular =
            Tr("ce n'est pas un fichier ordinaire", "it is not a regular file");
        // Opening a FIFO for reading in the ordinary way waits until someone writes to it. The
        // window has to find out what kind of file it is without waiting, or this row would hang.
        QTest::newRow("FIFO with no writer") << "fifo" << notRegular;
        QTest::newRow("device node") << "device" << notRegular;
        // On Linux this is a regular file that can be opened, but reading it from the start fails
        // because nothing is mapped at that address. It stands for a disk error in the middle of a
        // read.
        QTest::newRow("failed read")
            << "/proc/self/mem"
            << Tr("la lecture a échoué (erreur d'entrée", "reading failed (input/output error");
        QTest::newRow("a folder") << "folder" << Tr("est un dossier", "is a folder");
    }
    void a_file_that_cannot_be_read_is_refused_at_once() {
        QFETCH(QString, name);
        QFETCH(QString, inMessage);
        // A name that begins with a slash is used as it stands; the others are placed in the
        // test's folder, where the branches below make them.
        const std::string path =
            name.startsWith('/') ? name.toStdString() : Encoded(Path(qPrintable(name)));
        if (name == "fifo") {
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        } else if (name == "device" && !fileio::testing::MakeDeviceNode(path)) {
            QSKIP("a device node needs root to make");
        } else if (name == "folder") {
            QVERIFY(QDir().mkdir(Decoded(path)));
        }
        QVERIFY(!window_->OpenSystemPath(path));
        const QStringList texts = boxes_->Take();
        QCOMPARE(texts.size(), 1);
        // "vide" is French for empty: a file that could not be read must not be reported as one
        // with nothing in it.
        QVERIFY2(texts[0].contains(inMessage) && !texts[0].contains("vide"), qPrintable(texts[0]));
        QCOMPARE(window_->CurrentSetup(), gearing::Setup());
        QCOMPARE(window_->CurrentSystemPath(), std::string());
    }

    void a_name_that_is_not_text_opens_shows_and_saves_back_under_the_same_bytes() {
        const std::string folder = Encoded(dir_->path());
        // The byte 0xff does not occur in UTF-8, so the name has no exact form as text. The n
        // after it ends the hexadecimal escape; a letter from a to f in its place would be read as
        // part of it.
        const std::string path = folder + "/bad\xffname.json";
        QVERIFY(fileio::testing::WriteBytes(path, kRoute.toStdString()));
        QVERIFY(window_->OpenSystemPath(path));
        // The title shows the replacement character U+FFFD for the byte. That is for display: the
        // path is kept as bytes in CurrentSystemPath().
        QCOMPARE(window_->windowTitle(), Tr("bad\uFFFDname.json[*] — Table des développements",
                                            "bad\uFFFDname.json[*] — Gear table"));
        TypeInto("tyre", QStringLiteral("25-622"));
        Shortcut(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window_->isWindowModified());
        // One entry under the old bytes: the save went back to the same file. A path built again
        // from the title's text would have made a second one beside it.
        QVERIFY(Entries(folder) == std::vector<std::string>{"bad\xffname.json"});
        const auto saved = gearing::ReadSetup(*fileio::testing::ReadBytes(path));
        QVERIFY(saved);
        QCOMPARE(saved->wheel, gearing::Wheel::FromTyre("25-622"));
    }

    // Whether the widget has the focus once its window is active again, as
    // the desktop makes it when a box closes.
    bool FocusedOnceActive(QWidget* widget) {
        window_->activateWindow();
        // hasFocus() is false for as long as the window is not active, even for the widget that
        // will get the keys, so the activation has to come first.
        return QTest::qWaitForWindowActive(window_.get()) && widget->hasFocus();
    }

    // Types into a field of either kind, confirming with Enter.
    void TypeIntoField(const QString& field, const QString& text) {
        // The data rows name a field without its kind. A line edit is emptied before typing, a
        // spin box has its value replaced, and each goes to the helper that does so.
        if (qobject_cast<QLineEdit*>(Child<QWidget>(qPrintable(field))) != nullptr) {
            TypeInto(qPrintable(field), text);
        } else {
            TypeIntoBox(qPrintable(field), text);
        }
    }

    // A save while a field is refused names the field and its reason, and
    // writes nothing until the user chooses the last valid setup; going back
    // puts the focus in the field.
    void a_save_with_a_refused_field_names_it_and_asks_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        QTest::newRow("tyre") << "tyre"
                              << "ISO 559" << Tr("Pneu", "Tyre");
        QTest::newRow("chainrings") << "chainrings"
                                    << "50/3a" << Tr("Plateaux", "Chainrings");
        QTest::newRow("cassette") << "cassette"
                                  << "11-12-12"
                                  << "Cassette";
        QTest::newRow("target speed") << "targetSpeed"
                                      << "15 mph" << Tr("Vitesse visée", "Target speed");
        QTest::newRow("cadence band")
            << "bandMin"
            << "150" << Tr("Plage de fréquence de pédalage", "Cadence band");
    }
    void a_save_with_a_refused_field_names_it_and_asks() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, label);
        const QString path = Path("route.json");
        WriteFile(path, kRoute.toUtf8());
        QVERIFY(window_->OpenFile(path));
        // A valid change first, so that the last valid setup differs from the file. Without it,
        // the comparison after the save could not tell a write from no write.
        TypeInto("name", QStringLiteral("Route d'hiver")); // a change taken
        const gearing::Setup lastValid = window_->CurrentSetup();
        TypeIntoField(field, typed);
        const QString reason = ShownFault();
        QVERIFY(!reason.isEmpty());

        // Takes the focus off the field, so that finding it there after Cancel shows that the
        // window put it back.
        Child<QWidget>("table")->setFocus(); // away from the field
        // The answer is set before the shortcut is pressed, because the box is open and has to be
        // answered while the command is still running.
        boxes_->Answer(QMessageBox::Cancel);
        Shortcut(Qt::Key_S, Qt::ControlModifier);
        QStringList said = boxes_->Take();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].contains(Tr("« %1 »", "“%1”").arg(label)) && said[0].contains(reason),
                 qPrintable(said[0]));
        QVERIFY(boxes_->AllPlainText());
        QCOMPARE(ReadFile(path), kRoute.toUtf8());
        QVERIFY(FocusedOnceActive(Child<QWidget>(qPrintable(field))));
        // Going back changes nothing: the refused text, its reason and the modified mark are as
        // they were, and the file still has its old bytes.
        QCOMPARE(ShownFault(), reason);
        QVERIFY(window_->isWindowModified());

        // The same command again, now answered with Save: the last valid setup is written without
        // the refused entry, and the field then shows the saved value.
        boxes_->Answer(QMessageBox::Save);
        Shortcut(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(boxes_->Take().size(), 1);
        QCOMPARE(*SetupOf(ReadFile(path)), lastValid);
        QVERIFY(ShownFault().isEmpty()); // the fields show what was saved
        QVERIFY(!window_->isWindowModified());
        QCOMPARE(window_->CurrentSetup(), lastValid);
    }

    // Every other way the setup goes out or is left asks the same, and going
    // on takes the last valid setup, shown again in the fields.
    void every_way_out_with_a_refused_field_asks_first_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("unsaved");
        // The button that goes on differs with the way out: Save where a setup is written, OK for
        // an export or a print, Discard for leaving without saving.
        QTest::addColumn<int>("goOn");
        QTest::newRow("save as") << "save as" << false << int(QMessageBox::Save);
        QTest::newRow("export CSV") << "export CSV" << false << int(QMessageBox::Ok);
        QTest::newRow("export chart") << "export chart" << false << int(QMessageBox::Ok);
        QTest::newRow("print") << "print" << false << int(QMessageBox::Ok);
        QTest::newRow("close") << "close" << false << int(QMessageBox::Discard);
        QTest::newRow("close, unsaved, without saving")
            << "close" << true << int(QMessageBox::Discard);
        QTest::newRow("close, unsaved, saving") << "close" << true << int(QMessageBox::Save);
        QTest::newRow("new") << "new" << false << int(QMessageBox::Discard);
    }
    void every_way_out_with_a_refused_field_asks_first() {
        QFETCH(QString, way);
        QFETCH(bool, unsaved);
        QFETCH(int, goOn);
        // With this change the setup also has something unsaved; without it, the refused entry is
        // the one reason to ask.
        if (unsaved) {
            TypeInto("name", QStringLiteral("Route"));
        }
        const gearing::Setup lastValid = window_->CurrentSetup();
        TypeInto("tyre", QStringLiteral("ISO 559"));
        bool printerAsked = false;
        // Stands in for the print dialog: it notes that it was reached and returns false, as for a
        // cancelled dialog, so nothing is printed.
        window_->SetPrinterChooser([&](QPrinter&) {
            printerAsked = true;
            return false;
        });
        // The same way out is taken twice, first answered with Cancel and then with the button of
        // the row.
        const auto leave = [&] {
            if (way == u"save as") {
                Shortcut(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            } else if (way == u"export CSV") {
                ExportAction()->trigger();
            } else if (way == u"export chart") {
                MenuItem(Tr("Exporter le graphique", "Export Chart"))->trigger();
            } else if (way == u"print") {
                Shortcut(Qt::Key_P, Qt::ControlModifier);
            } else if (way == u"close") {
                window_->close();
            } else {
                Shortcut(Qt::Key_N, Qt::ControlModifier);
            }
        };
        Child<QWidget>("table")->setFocus(); // away from the field
        boxes_->Answer(QMessageBox::Cancel);
        leave();
        QStringList said = boxes_->Take();
        QCOMPARE(said.size(), 1);
        QVERIFY2(said[0].contains(ShownFault()), qPrintable(said[0]));
        // The question about the refused field comes before a file name or a printer is asked for,
        // so after Cancel neither was reached.
        QVERIFY(asked_.isEmpty());
        QVERIFY(!printerAsked);
        QVERIFY(window_->isVisible());
        QVERIFY(FocusedOnceActive(Child<QLineEdit>("tyre")));
        QCOMPARE(Child<QLineEdit>("tyre")->text(), "ISO 559");

        // Which rows leave a file: Save As, the two exports, and a close answered with Save. For
        // the others chosen_ must not exist afterwards.
        const bool writes =
            way == u"save as" || way.startsWith(u"export") || goOn == QMessageBox::Save;
        chosen_ = way == u"export CSV"     ? Path("out.csv")
                  : way == u"export chart" ? Path("out.svg")
                                           : Path("out.json");
        boxes_->Answer(QMessageBox::StandardButton(goOn));
        leave();
        // One box even when the setup is unsaved as well: the refused field and the unsaved
        // changes are put in a single question.
        QCOMPARE(boxes_->Take().size(), 1);
        const bool leaving = way == u"close" || way == u"new";
        QCOMPARE(window_->isVisible(), way != u"close");
        QCOMPARE(printerAsked, way == u"print");
        QCOMPARE(QFile::exists(chosen_), writes);
        if (way == u"save as" || goOn == QMessageBox::Save) {
            QCOMPARE(*SetupOf(ReadFile(chosen_)), lastValid);
        }
        // After a close or a new setup the fields have no reason to show the setup left behind, so
        // they are compared for the ways that stay with it.
        if (!leaving) {
            QCOMPARE(Child<QLineEdit>("tyre")->text(),
                     QString::fromStdString(lastValid.wheel.tyre));
            QVERIFY(ShownFault().isEmpty());
        }
    }

    void unsaved_changes_ask_before_closing_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("written");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("discard") << int(QMessageBox::Discard) << true << false;
        QTest::newRow("save") << int(QMessageBox::Save) << true << true;
    }
    void unsaved_changes_ask_before_closing() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, written);
        TypeInto("chainrings", QStringLiteral("46/30"));
        // The setup has no file, so answering Save leads on to the file chooser. With Cancel and
        // Discard the path has to stay unused.
        chosen_ = Path("saved.json");
        boxes_->Answer(QMessageBox::StandardButton(answer));
        // close() returns false when the window refuses to close, which is what Cancel has to
        // bring about.
        QCOMPARE(window_->close(), closed);
        QCOMPARE(boxes_->Take().size(), 1);
        QCOMPARE(window_->isVisible(), !closed);
        QCOMPARE(QFile::exists(chosen_), written);
        if (written) {
            QCOMPARE(SetupOf(ReadFile(chosen_))->chainrings, (std::vector<int>{46, 30}));
        }
    }

    void new_asks_first_and_cancel_keeps_the_setup() {
        TypeInto("chainrings", QStringLiteral("46/30"));
        const gearing::Setup edited = window_->CurrentSetup();
        boxes_->Answer(QMessageBox::Cancel);
        Shortcut(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(boxes_->Take().size(), 1);
        QCOMPARE(window_->CurrentSetup(), edited);
        boxes_->Answer(QMessageBox::Discard);
        Shortcut(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(boxes_->Take().size(), 1);
        QCOMPARE(window_->CurrentSetup(), gearing::Setup());
        QVERIFY(!window_->isWindowModified());
        // The setup is new and unmodified, so the chooser is reached without a question. A box
        // here would be left over and fail the test in cleanup().
        Shortcut(Qt::Key_O, Qt::ControlModifier); // nothing to ask now
        QCOMPARE(asked_, (QList{TableWindow::FileRequest::Open}));
    }

    // Finds a menu's item by its text without the mnemonic's ampersand.
    QAction* MenuItem(const QString& text) {
        for (QAction* action : window_->findChildren<QAction*>()) {
            // Matches the start of the text, so "Undo" also finds "Undo cassette", whose end
            // changes with the last edit. Where two items begin alike, as "About" and "About Qt",
            // the first one found is returned, and the longer text has to be given to reach the
            // other.
            if (QString(action->text()).remove(u'&').startsWith(text)) {
                return action;
            }
        }
        qFatal("no menu item %s", qPrintable(text));
    }

    void undo_and_redo_walk_the_changes_and_the_saved_state_is_unmodified() {
        TypeInto("chainrings", QStringLiteral("46/30"));
        TypeInto("cassette", QStringLiteral("11-13-15-17-19-21-24-28-32"));
        QVERIFY(window_->isWindowModified());
        QAction* undo = MenuItem(Tr("Annuler", "Undo"));
        // The action names the change it would take back, and that is the latest one first: the
        // cassette, then the chainrings.
        QCOMPARE(undo->text(), Tr("&Annuler cassette", "&Undo cassette"));
        Shortcut(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window_->CurrentSetup().cassette, gearing::Setup().cassette);
        QCOMPARE(Child<QLineEdit>("cassette")->text(), "11-12-13-14-15-17-19-21-23-25-28");
        QCOMPARE(undo->text(), Tr("&Annuler plateaux", "&Undo chainrings"));
        undo->trigger();
        QCOMPARE(window_->CurrentSetup(), gearing::Setup());
        QCOMPARE(Child<QLineEdit>("chainrings")->text(), "50/34");
        QCOMPARE(Cell(0, 0), Tr("9,60", "9.60"));
        // The mark compares the setup with the last saved or initial state, so walking all the way
        // back clears it without a save.
        QVERIFY(!window_->isWindowModified()); // back where it started
        QVERIFY(!undo->isEnabled());

        MenuItem(Tr("Rétablir", "Redo"))->trigger();
        QCOMPARE(window_->CurrentSetup().chainrings, (std::vector<int>{46, 30}));
        QVERIFY(window_->isWindowModified());
        chosen_ = Path("saved.json");
        Shortcut(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window_->isWindowModified());
        // The setup is now the default one again, but the saved state is 46/30. Being back at the
        // start does not count any more, and the mark returns.
        undo->trigger(); // undoing past the save is a change again
        QVERIFY(window_->isWindowModified());
        QCOMPARE(window_->CurrentSetup().chainrings, (std::vector<int>{50, 34}));
    }

    void copy_puts_the_table_as_text_and_html() {
        Shortcut(Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied != nullptr && copied->hasText() && copied->hasHtml());
        const QStringList lines = copied->text().split(u'\n');
        // Splitting after the final newline gives an empty last piece, hence 1 + 11 + 1 = 13
        // pieces for 12 lines.
        QCOMPARE(lines.size(), 1 + 11 + 1); // the header, a row per cog, the final newline
        // The header begins with a tab, since the corner above the cogs is empty. The three tabs
        // of a row part the cog, the two chainrings and the step.
        QCOMPARE(lines[0],
                 Tr("\tPlateau 50\tPlateau 34\tÉcart", "\tChainring 50\tChainring 34\tStep"));
        QVERIFY2(lines[1].startsWith(Tr("Pignon 11\t9,60\t", "Cog 11\t9.60\t")),
                 qPrintable(lines[1]));
        QCOMPARE(lines[1].count(u'\t'), 3);
        QVERIFY(!copied->text().contains(u'≈')); // bare figures, as a spreadsheet reads them
        const QString html = copied->html();
        QVERIFY2(
            html.contains(Tr("<th>Pignon 11</th><td>9,60</td>", "<th>Cog 11</th><td>9.60</td>")),
            qPrintable(html));
        // The header row and eleven cogs, the same number of rows as in the text.
        QCOMPARE(html.count(QStringLiteral("<tr>")), 12);
    }

    void the_view_menu_and_the_measure_chooser_stay_in_step() {
        auto* measure = Child<QComboBox>("measure");
        QAction* ratio = MenuItem(Tr("Rapport", "Ratio"));
        QVERIFY(ratio->isCheckable() && !ratio->isChecked());
        ratio->trigger();
        // The menu item for the ratio stands for row 2 of the chooser, counted from 0:
        // development, speed, ratio. The test goes once in each direction, from the menu to the
        // chooser and back.
        QCOMPARE(measure->currentIndex(), 2);
        QCOMPARE(Cell(0, 0).remove(QStringLiteral(" ≈")),
                 Shown(TableOf(gearing::Setup()).Cell(0, 0).ratio));
        measure->setCurrentIndex(1);
        QVERIFY(!ratio->isChecked());
        QVERIFY(MenuItem(Tr("Vitesse", "Speed"))->isChecked());
        QVERIFY(!window_->isWindowModified());
    }

    void the_measure_the_geometry_and_the_recent_files_are_kept_for_the_next_window() {
        QVERIFY2(QSettings().fileName().contains(QStringLiteral(".qttest")),
                 qPrintable(QSettings().fileName())); // never the user's settings
        const QString path = Path("route.json");
        WriteFile(path, kRoute.toUtf8());
        QVERIFY(window_->OpenFile(path));
        Child<QComboBox>("measure")->setCurrentIndex(3);
        window_->resize(1100, 800);
        QVERIFY(window_->close());

        window_ = std::make_unique<TableWindow>();
        // This window is made here and not by the fixture's OpenWindow(), so the file chooser has
        // to be set again; otherwise Ctrl+O below would not note what it was offered.
        window_->SetFileChooser([this](TableWindow::FileRequest request, const QString& offered) {
            asked_.append(request);
            suggested_ = offered;
            return chosen_;
        });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QCOMPARE(Child<QComboBox>("measure")->currentIndex(), 3);
        QCOMPARE(window_->size(), QSize(1100, 800));
        // The last file is remembered in the menu and as the folder to offer, but it is not opened
        // again by itself.
        QVERIFY(window_->CurrentFile().isEmpty());
        Shortcut(Qt::Key_O, Qt::ControlModifier); // offers the last folder
        QCOMPARE(suggested_, dir_->path());

        // A recent file is listed as its place and its name without the folder, so the last one
        // opened is "1 route.json".
        QAction* recent = MenuItem(QStringLiteral("1 route.json"));
        recent->trigger();
        QCOMPARE(window_->CurrentFile(), path);
        QCOMPARE(Child<QLineEdit>("name")->text(), "Route");
    }

    // Drops a list of files on the window as a file manager does.
    bool Drop(const QList<QUrl>& urls) {
        // Lives on the stack through both events: sendEvent() delivers them before it returns, so
        // the pointer they carry stays valid.
        QMimeData data;
        data.setUrls(urls);
        const QPoint centre = window_->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &enter);
        // A desktop sends the drop only to a window that accepted the entering drag, so a refusal
        // ends here and nothing is dropped.
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &drop);
        return drop.isAccepted();
    }

    void a_setup_file_dropped_on_the_window_opens_after_the_unsaved_question() {
        const QString path = Path("route.json");
        WriteFile(path, kRoute.toUtf8());
        const QUrl url = QUrl::fromLocalFile(path);
        QVERIFY(!Drop({url, QUrl::fromLocalFile(Path("other.json"))})); // two files: refused
        // The name ends like a setup file, but the address is not a local file, so the window
        // turns the drag away.
        QVERIFY(!Drop({QUrl(QStringLiteral("https://127.0.0.1/route.json"))}));

        TypeInto("chainrings", QStringLiteral("46/30"));
        // The file opens once the drop is over, after the question; the boxes
        // seen are gathered, since QTRY_VERIFY evaluates its condition once more.
        QStringList asked;
        boxes_->Answer(QMessageBox::Cancel);
        QVERIFY(Drop({url}));
        // The opening comes later, from the event loop, so the test has to wait for the box.
        // Take() empties the list, hence the += : a box gathered in one round would be lost to the
        // next.
        QTRY_VERIFY(!(asked += boxes_->Take()).isEmpty());
        QCOMPARE(asked.size(), 1);
        QCOMPARE(window_->CurrentSetup().chainrings, (std::vector<int>{46, 30}));
        QVERIFY(window_->CurrentFile().isEmpty());

        boxes_->Answer(QMessageBox::Discard);
        asked.clear();
        QVERIFY(Drop({url}));
        QTRY_VERIFY(!(asked += boxes_->Take()).isEmpty());
        QCOMPARE(asked.size(), 1);
        // The window opens the file in the same step as the answered question, so once the box has
        // been seen the path and the name are already the new ones.
        QCOMPARE(window_->CurrentFile(), path);
        QCOMPARE(Child<QLineEdit>("name")->text(), "Route");
    }

    void the_desktop_s_close_key_closes_the_window() {
        Shortcut(Qt::Key_W, Qt::ControlModifier);
        QVERIFY(!window_->isVisible());
    }

    void the_help_key_opens_the_program_s_own_help() {
        Shortcut(Qt::Key_F1, Qt::NoModifier);
        const QStringList texts = boxes_->Take();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].contains(Tr("la cassette en nombres de dents", "the cassette in teeth")),
                 qPrintable(texts[0]));
    }

    // A list grown long elsewhere: its first six are shown and kept, and the
    // next file opened goes before five of them.
    void a_long_list_of_recent_files_shows_six_and_keeps_six() {
        QStringList many;
        for (int i = 0; i < 1000; ++i) {
            many << QStringLiteral("/velos/setup-%1.json").arg(i);
        }
        // Written to the settings before the new window is made, since the list is read as the
        // window starts.
        QSettings().setValue(QStringLiteral("files/recent"), many);
        window_ = std::make_unique<TableWindow>(); // reads the settings as at start

        // An action of the recent list has its menu as parent, which leads to the menu without
        // knowing its title in either language.
        const auto* menu =
            qobject_cast<QMenu*>(MenuItem(QStringLiteral("1 setup-0.json"))->parent());
        QVERIFY(menu != nullptr);
        QStringList shown;
        // The recent files stand at the top of their menu, and the first separator ends them.
        // Cutting there keeps the menu's other items out of the list.
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                break;
            }
            shown << QString(action->text()).remove(u'&');
        }
        QCOMPARE(shown, (QStringList{"1 setup-0.json", "2 setup-1.json", "3 setup-2.json",
                                     "4 setup-3.json", "5 setup-4.json", "6 setup-5.json"}));
        // The stored list is cut as well as the shown one, so starting the window once is enough
        // to shrink the thousand entries to six.
        QCOMPARE(QSettings().value(QStringLiteral("files/recent")).toStringList(), many.mid(0, 6));

        const QString path = Path("route.json");
        WriteFile(path, kRoute.toUtf8());
        QVERIFY(window_->OpenFile(path));
        // The new file goes to the front and the sixth of the old ones falls off: 1 + 5 = 6.
        QCOMPARE(QSettings().value(QStringLiteral("files/recent")).toStringList(),
                 QStringList({path}) + many.mid(0, 5));
    }

    void about_names_the_program() {
        MenuItem(Tr("À propos", "About"))->trigger();
        const QStringList texts = boxes_->Take();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].contains(Tr("Table des développements", "Gear table")),
                 qPrintable(texts[0]));
        QVERIFY2(texts[0].contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(texts[0]));
    }

    void about_qt_is_offered_beside_the_program_s_own() {
        QAction* aboutQt = MenuItem(Tr("À propos de Qt", "About Qt"));
        // The role tells Qt which item this is on platforms that move it to the application's own
        // menu, as macOS does. A role guessed from the text could mix it up with the program's
        // About item.
        QCOMPARE(aboutQt->menuRole(), QAction::AboutQtRole);
        aboutQt->trigger();
        const QStringList texts = boxes_->Take();
        QCOMPARE(texts.size(), 1);
        // The version is asked of the Qt library in use, so the test does not hold a number that
        // an update would make wrong.
        QVERIFY2(texts[0].contains(QString::fromLatin1(qVersion())), qPrintable(texts[0]));
    }

    void a_cell_its_mark_and_its_cadence_line_are_selected_together() {
        auto* view = Child<QTableView>("table");
        auto* chart = Child<GearChart>("chart");
        auto* cadence = ShownCadence();
        Child<QTabWidget>("results")->setCurrentIndex(ResultTabs::Developments);
        QVERIFY(!chart->SelectedMark().has_value());
        QVERIFY(!cadence->SelectedLine().has_value());
        // Set from the table while neither of the cadence chart's tabs is on show: the selection
        // has to reach the hidden chart too.
        view->setCurrentIndex(view->model()->index(3, 1)); // 34 × 14
        QCOMPARE(chart->SelectedMark(), (GearChart::MarkAt{1, 3}));
        // The lines are numbered cog by cog, with the chainrings inside: cog × number of rings +
        // ring. Cog 3 and ring 1 of 2 give 7; the click further down, cog 7 and ring 0, gives 14.
        // MarkAt takes the ring first.
        QCOMPARE(cadence->SelectedLine(), std::optional<int>(3 * 2 + 1));
        const QPoint mark = chart->MarkCentre(0, 7).toPoint(); // 50 × 21
        QTest::mouseClick(chart, Qt::LeftButton, {}, mark);
        QCOMPARE(view->currentIndex(), view->model()->index(7, 0));
        QVERIFY(view->selectionModel()->isSelected(view->model()->index(7, 0)));
        QVERIFY(!view->selectionModel()->isSelected(view->model()->index(3, 1)));
        QCOMPARE(chart->SelectedMark(), (GearChart::MarkAt{0, 7}));
        QCOMPARE(cadence->SelectedLine(), std::optional<int>(7 * 2));
        // A click that hits no mark keeps the selection, and does not clear it.
        QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(2, 2)); // far from any mark
        QCOMPARE(view->currentIndex(), view->model()->index(7, 0));
    }

    void the_unsaved_changes_box_speaks_the_language_of_the_window() {
        TypeInto("chainrings", QStringLiteral("46/30"));
        boxes_->Answer(QMessageBox::Cancel);
        QVERIFY(!window_->close());
        QCOMPARE(boxes_->Take().size(), 1);
        QStringList buttons = boxes_->TakeButtons();
        // The order of the buttons in a box depends on the platform's style, so both lists are
        // sorted before they are compared.
        buttons.sort();
        QStringList wanted = InFrench()
                                 ? QStringList{"Annuler", "Enregistrer", "Ne pas enregistrer"}
                                 : QStringList{"Cancel", "Don't Save", "Save"};
        wanted.sort();
        QCOMPARE(buttons, wanted);
    }

    void every_label_that_shows_a_figure_gives_it_to_a_screen_reader() {
        int figures = 0;
        for (QLabel* label : window_->findChildren<QLabel*>()) {
            const QString shown = label->text();
            // Looks for a digit in the labels on show, so a label added later with a figure in it
            // is covered without being listed here.
            if (!label->isVisible() || !shown.contains(QRegularExpression(QStringLiteral("\\d")))) {
                continue;
            }
            ++figures;
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label);
            QVERIFY(read != nullptr);
            // The figure may be given as the name or as the value, so the two are joined. The
            // shown text has to be found in them whole.
            const QString heard =
                read->text(QAccessible::Name) + u' ' + read->text(QAccessible::Value);
            QVERIFY2(heard.contains(shown), qPrintable(shown + " read as " + heard));
        }
        // Without a label to look at the loop would pass without having checked anything.
        QVERIFY(figures > 0); // the total range at least
    }

    void no_two_mnemonics_of_the_window_share_a_letter() {
        // The menu bar's titles and every caption of the window answer Alt+letter together.
        QStringList windowWide;
        for (QAction* menu : window_->menuBar()->actions()) {
            windowWide << menu->text();
        }
        for (QLabel* label : window_->findChildren<QLabel*>()) {
            // A label's mnemonic moves the focus to its buddy. A label without one does not answer
            // to a letter, so an ampersand in it cannot clash.
            if (label->buddy() != nullptr) {
                windowWide << label->text();
            }
        }
        for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
            windowWide << button->text();
        }
        // Guards against an empty search: a list with nothing in it has no clashes either.
        QVERIFY(windowWide.size() > 10);
        const QStringList clashes = MnemonicClashes(windowWide);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(u'\n')));
        // Within a menu, its items answer the letters alone.
        for (QMenu* menu : window_->findChildren<QMenu*>()) {
            // Each menu is checked on its own, as the same letter may serve in two menus. A new
            // caption or menu item needs a letter that is free in its own group.
            QStringList items;
            for (QAction* action : menu->actions()) {
                items << action->text();
            }
            const QStringList inMenu = MnemonicClashes(items);
            QVERIFY2(inMenu.isEmpty(), qPrintable(menu->title() + ": " + inMenu.join(u'\n')));
        }
    }

    // The cadence chart and the shift schedule follow every edit and every undo.
    void the_cadence_views_follow_every_edit_and_undo() {
        QCOMPARE(ShownCadence()->Plot().rings, (QList<int>{50, 34}));
        // One line for each chainring with each cog, 2 × 11 = 22, and as many rows in the
        // schedule.
        QCOMPARE(ShownCadence()->Plot().lines.size(), 22);
        QCOMPARE(ShownCadence()->Plot().bandMax, 100);
        QAbstractItemModel* schedule = ShownSchedule();
        QCOMPARE(schedule->rowCount(), 22);
        QCOMPARE(schedule->columnCount(), 5); // no hub, no target speed
        QCOMPARE(schedule->headerData(4, Qt::Horizontal).toString(),
                 Tr("Cadence après passage\nà 100 tr/min", "Cadence after shifting\nat 100 rpm"));
        // From 50 × 28 to 50 × 25 at 100 rpm: 89.29.
        QCOMPARE(schedule->index(0, 3).data().toString(), "50 × 25");
        QCOMPARE(schedule->index(0, 4).data().toString(), "89");

        // Edited under the schedule: the chart catches up when shown, the schedule at once.
        TypeInto("chainrings", QStringLiteral("46/36/26"));
        // 3 × 11 = 33. The schedule is the tab on show, so the model held since the start of the
        // test has to change without the tab being turned.
        QCOMPARE(schedule->rowCount(), 33);
        QCOMPARE(schedule->index(0, 3).data().toString(), "46 × 25");
        QCOMPARE(ShownCadence()->Plot().rings, (QList<int>{46, 36, 26}));
        QCOMPARE(ShownCadence()->Plot().lines.size(), 33);
        // And under the chart: the other way round.
        TypeInto("cassette", QStringLiteral("12-16"));
        // Three chainrings with two cogs give 6. Now the chart is on show and follows at once, and
        // the schedule is brought up to date by the call that shows it.
        QCOMPARE(ShownCadence()->Plot().lines.size(), 6);
        QCOMPARE(ShownSchedule()->rowCount(), 6);
        QCOMPARE(schedule->index(0, 4).data().toString(), "75"); // 100 × 12 ÷ 16

        Child<QTabWidget>("results")->setCurrentIndex(ResultTabs::Developments);
        // Both edits are undone while neither view is on show, so each has to catch up over two
        // changes when its tab is turned to.
        Shortcut(Qt::Key_Z, Qt::ControlModifier);
        Shortcut(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ShownCadence()->Plot().rings, (QList<int>{50, 34}));
        QCOMPARE(ShownSchedule()->rowCount(), 22);
        QCOMPARE(schedule->index(0, 4).data().toString(), "89");
    }

    // With a target speed, its line and its column; without, a note says they are left out.
    void a_target_speed_adds_its_line_and_column_and_its_absence_is_said() {
        auto* note = Child<QLabel>("cadenceNote");
        QAbstractItemModel* schedule = ShownSchedule();
        // Uses isHidden(), which tells whether the note itself was hidden. isVisible() would be
        // false for a note on a tab that is not the current one, whatever its own state.
        QVERIFY(!note->isHidden());
        QVERIFY(!Child<QLabel>("scheduleNote")->isHidden());
        QVERIFY(!ShownCadence()->Plot().targetTenthsKmh.has_value());
        const QString path = Path("target.json");
        WriteFile(path, R"({"format": "developpements-table", "version": 2,
  "chainrings": [40], "cassette": [16], "wheel": {"tyre": "37-622"}, "crankLength": 170,
  "cadence": 90, "cadenceBand": [80, 100], "hub": {"ratios": ["3/4", "1", "4/3"]},
  "targetSpeed": 25.5}
)");
        QVERIFY(window_->OpenFile(path));
        QVERIFY(note->isHidden());
        QVERIFY(Child<QLabel>("scheduleNote")->isHidden());
        QCOMPARE(ShownCadence()->Plot().targetTenthsKmh, 255);
        // One chainring, one cog and three hub gears: a row for each gear. The target speed widens
        // the schedule from 5 to 7 columns.
        QCOMPARE(ShownSchedule()->rowCount(), 3);
        QCOMPARE(schedule->columnCount(), 7);
        QCOMPARE(schedule->headerData(4, Qt::Horizontal).toString(),
                 Tr("Cadence à 25,5 km/h\n(tr/min)", "Cadence at 25.5 km/h\n(rpm)"));
        const gearing::GearTable table = TableOf(window_->CurrentSetup());
        QCOMPARE(schedule->index(0, 4).data().toString(),
                 QString::fromStdString(table.Cell(0, 0).cadenceAtTarget));
        // The next gear keeps the chainring and the cog and moves in the hub. In the last row
        // there is no longer gear on the ring, which is said in words and not left as an empty
        // cell.
        QCOMPARE(schedule->index(0, 5).data().toString(),
                 Tr("40 × 16, vitesse 2 du moyeu", "40 × 16, hub gear 2"));
        QCOMPARE(schedule->index(2, 5).data().toString(),
                 Tr("aucun, le plus long du plateau", "none, the ring's longest"));
        // The file was just opened and not edited, so a new setup is made without a question. It
        // has no target speed, and the notes and the five columns come back.
        MenuItem(Tr("Nouveau", "New"))->trigger();
        QVERIFY(!note->isHidden());
        QCOMPARE(ShownSchedule()->columnCount(), 5);
    }

    void the_views_under_the_table_are_turned_from_the_keyboard_and_kept() {
        auto* tabs = Child<QTabWidget>("results");
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(2), Tr("Passages", "Shifts"));
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        Child<QTableView>("table")->setFocus();
        // The table has to pass the Tab key on instead of moving to its next cell, or the focus
        // would stay in it. The key goes to the widget that holds the focus, as it would from a
        // keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tabs->tabBar());
        QTest::keyClick(tabs->tabBar(), Qt::Key_Right);
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(Child<CadenceChart>("cadenceChart")->isVisible());
        QTest::keyClick(tabs->tabBar(), Qt::Key_Right);
        QCOMPARE(tabs->currentIndex(), 2);
        // From the tab bar, Tab leads to the view of the tab on show. The other two views are
        // hidden and are passed over.
        QTest::keyClick(tabs->tabBar(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), "shiftSchedule");
        QVERIFY(!QApplication::focusWidget()->accessibleName().isEmpty());

        QVERIFY(window_->close());
        // The tab is kept by the close and read by a new window. Child() has to be called again
        // after this, since the widgets found before belonged to the old window.
        window_ = std::make_unique<TableWindow>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QCOMPARE(Child<QTabWidget>("results")->currentIndex(), 2);
        QVERIFY(Child<QTableView>("shiftSchedule")->isVisible());
    }

    void tab_reaches_every_input_the_measure_chooser_and_the_table_each_with_a_french_name() {
        // The object names in the order the Tab key meets them. The frame boxes are absent because
        // they are disabled while the chainline group is unchecked, whereas a read-only box still
        // takes the focus. A field added to the window needs its place here.
        const QStringList wanted{"name",      "chainrings", "chainsets",     "cassette",
                                 "cassettes", "hubs",       "wheelGiven",    "tyre",
                                 "tyres",     "diameter",   "circumference", "crank",
                                 "cadence",   "bandMin",    "bandMax",       "targetSpeed",
                                 "chainline", "measure",    "table",         "views"};
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        Child<QLineEdit>("name")->setFocus();
        QStringList reached;
        // Twenty controls are expected, so 40 steps are more than a full round. The limit ends the
        // loop if the focus does not come back to a control it has met.
        for (int i = 0; i < 40; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr);
            // A spin box's line edit stands for its box.
            QWidget* control =
                focus->objectName() == "qt_spinbox_lineedit" ? focus->parentWidget() : focus;
            // The first control met for the second time closes the round, and the list then holds
            // each one once.
            if (reached.contains(control->objectName())) {
                break;
            }
            reached << control->objectName();
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QCOMPARE(reached, wanted);
    }
};

// Makes the QApplication that the widgets need and runs the test class. The .moc include that
// follows is required because a class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TableWindowTest)
#include "table_window_test.moc"
