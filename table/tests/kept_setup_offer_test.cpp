// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The offer, at start, of a setup kept by an ended session: what each answer
// does to the window and to the kept file, and where that file is looked for.
#include "fileio/read_whole_file.h"
#include "gearing/setup_file.h"
#include "table/fault_text.h"
#include "table/kept_setup_offer.h"
#include "table/recovery_files.h"
#include "table/table_window.h"
#include "table/unsaved_copy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <unistd.h>

namespace {

// Answers the next box with the button of that text, and keeps the box's text.
class Answerer {
public:
    // A message box blocks its caller until it is closed, so the answer has to come from a timer
    // already running inside the box's own event loop: build the Answerer before the call that
    // opens the box. The lambda holds this, and the timer is its context, so the connection ends
    // with the object.
    explicit Answerer(const QString& button) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // No box is open yet at this tick; the next one, 20 ms later, looks again.
            if (box == nullptr) {
                return;
            }
            // Taken before the click, which closes the box. The timer goes on, so the text of a
            // further box would replace this one.
            text_ = box->text();
            for (QAbstractButton* candidate : box->buttons()) {
                // Compared whole, mnemonic included: "&Restaurer" matches, "Restaurer" would not.
                if (candidate->text() == button) {
                    candidate->click();
                    return;
                }
            }
            // Without the wanted button the box is closed all the same, so the test fails on its
            // checks instead of waiting for ever.
            box->reject();
        });
        timer_.start(20);
    }
    // Empty as long as no box was seen, so a check on the text also proves that one was shown.
    const QString& Text() const { return text_; }

private:
    QTimer timer_;
    QString text_;
};

// Differs from a default Setup, which is what a window holds when nothing is restored, so the
// tests can tell the two apart.
gearing::Setup Mountain() {
    gearing::Setup setup;
    setup.name = "Montagne";
    setup.chainrings = {32};
    setup.cadence = 75;
    return setup;
}

// Writes the bytes where the offer looks for them and returns the path, or an empty string if
// opening or writing failed. The folder depends on XDG_STATE_HOME, which init() sets, so call it
// from within a test.
QString KeepFile(const std::string& bytes) {
    QDir().mkpath(table::RecoveryFolder());
    const QString path = table::RecoveryFolder() + QStringLiteral("/unsaved-kept.json");
    QFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    // A short write counts as a failure. The file is closed on return, before the offer reads it.
    return file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size ? path
                                                                                     : QString();
}

// The menu's item whose text, mnemonic included, begins so.
QAction* Item(const table::TableWindow& window, const QString& text) {
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text().startsWith(text)) {
            return action;
        }
    }
    // Ends the whole program, so callers can use the result without a null check.
    qFatal("no item %s", qPrintable(text));
}

} // namespace

class KeptSetupOfferTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // A restored file goes among the recent ones: never the user's settings.
        static const QTemporaryDir home;
        // The folder is static because HOME points to it for the rest of the run; a local one
        // would be removed on return.
        qputenv("HOME", QFile::encodeName(home.path()));
        QStandardPaths::setTestModeEnabled(true);
    }

    // Runs before each test and each data row. Replacing the folder removes the former one with
    // what it held, so a file left by one row is not offered to the next.
    void init() {
        state_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_STATE_HOME", state_->path().toLocal8Bit());
    }

    // Restoring and deleting both use up the kept file; only putting it off leaves it for another
    // start.
    void each_answer_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Restaurer") << QStringLiteral("&Restaurer") << true << false;
        QTest::newRow("Supprimer") << QStringLiteral("&Supprimer") << false << false;
        QTest::newRow("Plus tard") << QStringLiteral("Plus &tard") << false << true;
    }

    void each_answer() {
        QFETCH(QString, button);
        QFETCH(bool, restored);
        QFETCH(bool, kept);
        // A bare setup, with no line naming a file, hence the empty CurrentFile() expected after
        // restoring.
        const QString path = KeepFile(gearing::WriteSetup(Mountain()));
        QVERIFY(!path.isEmpty());
        table::TableWindow window;
        const Answerer answerer(button);
        table::OfferKeptSetup(window);
        QVERIFY2(answerer.Text().contains(QStringLiteral("Les restaurer ?")),
                 qPrintable(answerer.Text()));
        QCOMPARE(QFile::exists(path), kept);
        if (restored) {
            QCOMPARE(window.UnsavedSetup(), std::optional(Mountain()));
            QVERIFY(window.isWindowModified());
            QCOMPARE(window.CurrentFile(), QString()); // a new document, never saved
        } else {
            QCOMPARE(window.UnsavedSetup(), std::nullopt);
            QCOMPARE(window.CurrentSetup(), gearing::Setup());
        }
    }

    // A setup restored is that file's, changed: saved there with no question,
    // whether the file still holds what it held or is gone.
    void a_restored_setup_keeps_its_file_and_saves_there_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("title");
        QTest::newRow("present") << QByteArray("route.json") << true << "route.json[*]";
        QTest::newRow("gone since") << QByteArray("route.json") << false << "route.json[*]";
        // Bytes that are no text, a line's end and a sign of the line's own coding.
        QTest::newRow("not text") << QByteArray("v\xe9lo.json") << true << "v\uFFFDlo.json[*]";
        // A raw line end would cut the line that names the file, and a percent left as it is would
        // read back as a code, %41 turning into "A".
        QTest::newRow("a line's end, a percent")
            << QByteArray("a\n%41.json") << true
            << table::ShownName(QStringLiteral("a\n%41.json")) + "[*]";
    }

    void a_restored_setup_keeps_its_file_and_saves_there() {
        QFETCH(QByteArray, name);
        QFETCH(bool, present);
        QFETCH(QString, title);
        // Joined as bytes, since a name such as "v\xe9lo.json" would not survive a passage through
        // QString.
        const std::string file = (QFile::encodeName(state_->path()) + '/' + name).toStdString();
        if (present) {
            QFile route(QFile::decodeName(QByteArray::fromStdString(file)));
            QVERIFY(route.open(QIODevice::WriteOnly) && route.write("{}") == 2);
        }
        QVERIFY(!KeepFile(table::WriteUnsavedCopy({Mountain(), file})).isEmpty());
        table::TableWindow window;
        int asked = 0;
        // Counts the requests for a file name and answers none, so a save that asked would show in
        // the count.
        window.SetFileChooser([&asked](table::TableWindow::FileRequest, const QString&) {
            ++asked;
            return QString();
        });
        const Answerer answerer(QStringLiteral("&Restaurer"));
        table::OfferKeptSetup(window);
        QCOMPARE(window.CurrentSystemPath(), file);
        QVERIFY(window.windowTitle().startsWith(title));
        QVERIFY(window.isWindowModified());
        QCOMPARE(window.UnsavedSetup(), std::optional(Mountain()));

        // Saving must write to the path carried by the kept copy, even where no file is there any
        // more.
        Item(window, QStringLiteral("&Enregistrer"))->trigger();
        QCOMPARE(asked, 0);
        QVERIFY(!window.isWindowModified());
        // Read back from the disk: the "{}" written above, or the absence of a file, must have
        // given way to the whole setup.
        const auto saved = fileio::ReadWholeFile(file, gearing::kMaxSetupFileBytes);
        QVERIFY(saved);
        const auto setup = gearing::ReadSetup(*saved);
        QVERIFY(setup);
        QCOMPARE(*setup, Mountain());
        unlink(file.c_str()); // a name that is not text, which QTemporaryDir cannot remove
    }

    // Undone back to where it started, the setup is still unsaved: that is
    // not what the file holds.
    void a_restored_setup_undone_is_still_unsaved() {
        QVERIFY(!KeepFile(table::WriteUnsavedCopy({Mountain(), "/velos/route.json"})).isEmpty());
        table::TableWindow window;
        const Answerer answerer(QStringLiteral("&Restaurer"));
        table::OfferKeptSetup(window);
        // One undo takes the restoring back, to the default setup the window started with.
        Item(window, QStringLiteral("&Annuler"))->trigger();
        QCOMPARE(window.CurrentSetup(), gearing::Setup());
        QVERIFY(window.isWindowModified());
    }

    void an_unreadable_file_is_said_and_set_aside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");
        QTest::newRow("a setup cut short")
            << QByteArray("{\"format\": \"developpements-table\", \"version\": 1,")
            << QStringLiteral("ligne 1,");
        QTest::newRow("cut short after its file")
            << QByteArray("developpements-table unsaved\nfile /velos/route.json\n{")
            << QStringLiteral("ligne 3,");
        // A percent must be followed by two hexadecimal digits, and Z is not one.
        QTest::newRow("a file line that names none")
            << QByteArray("developpements-table unsaved\nfile /velos/%Z.json\n{}")
            << QStringLiteral("ne nomme pas le fichier");
    }

    void an_unreadable_file_is_said_and_set_aside() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        const QString path = KeepFile(bytes.toStdString());
        table::TableWindow window;
        const Answerer answerer(QStringLiteral("OK"));
        table::OfferKeptSetup(window);
        QVERIFY2(answerer.Text().contains(QStringLiteral("mis de côté")),
                 qPrintable(answerer.Text()));
        QVERIFY2(answerer.Text().contains(said), qPrintable(answerer.Text()));
        QVERIFY(!QFile::exists(path));
        QVERIFY(QFile::exists(path + QStringLiteral(".illisible")));
        // The new suffix takes the file out of the list the offer draws on.
        QCOMPARE(table::KeptRecoveries(), QStringList()); // never offered again
        QCOMPARE(window.UnsavedSetup(), std::nullopt);
    }

    // One set aside at an earlier start must not stop the next: it would
    // be offered again at every start, and the box would say it was moved.
    void a_file_set_aside_before_leaves_room_for_the_next() {
        const QString path = KeepFile("{");
        // Takes the first name a file set aside would get, so the next has to go to "-2".
        QFile earlier(path + QStringLiteral(".illisible"));
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        earlier.close();
        table::TableWindow window;
        const Answerer answerer(QStringLiteral("OK"));
        table::OfferKeptSetup(window);
        QVERIFY2(answerer.Text().contains(QStringLiteral("unsaved-kept.json.illisible-2")),
                 qPrintable(answerer.Text()));
        QVERIFY(!QFile::exists(path));
        QVERIFY(QFile::exists(path + QStringLiteral(".illisible-2")));
        // The earlier file must keep its seven bytes: being replaced would lose what it held.
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        QCOMPARE(table::KeptRecoveries(), QStringList());
    }

    // Where it cannot be moved, the box says so and that the file stays.
    void a_file_that_cannot_be_set_aside_is_said_to_stay() {
        const QString path = KeepFile("{");
        // Takes the names ".illisible", then ".illisible-2" to ".illisible-100", each with a
        // folder, so that none of them is free for the move.
        for (int i = 1; i <= 100; ++i) {
            const QString taken = path + (i == 1 ? QStringLiteral(".illisible")
                                                 : QStringLiteral(".illisible-%1").arg(i));
            QVERIFY(QDir().mkdir(taken));
        }
        table::TableWindow window;
        const Answerer answerer(QStringLiteral("OK"));
        table::OfferKeptSetup(window);
        QVERIFY2(answerer.Text().contains(QStringLiteral("le fichier reste sous")),
                 qPrintable(answerer.Text()));
        QVERIFY(!answerer.Text().contains(QStringLiteral("mis de côté sous")));
        QVERIFY(QFile::exists(path));
    }

    void the_folder_follows_xdg_state_home_data() {
        QTest::addColumn<QByteArray>("state");
        QTest::addColumn<QString>("folder");
        // Worked out from the HOME set in initTestCase(), so it lies in the temporary home.
        const QString fallback =
            QDir::homePath() + QStringLiteral("/.local/state/developpements-table");
        QTest::newRow("set") << QByteArray("/var/tmp/state")
                             << QStringLiteral("/var/tmp/state/developpements-table");
        QTest::newRow("empty") << QByteArray() << fallback;
        // The XDG base directory rules accept absolute paths only; a relative one counts as unset.
        QTest::newRow("relative") << QByteArray("state") << fallback;
    }

    void the_folder_follows_xdg_state_home() {
        QFETCH(QByteArray, state);
        QFETCH(QString, folder);
        // Replaces the value init() has just set; the next init() sets its own again.
        qputenv("XDG_STATE_HOME", state);
        QCOMPARE(table::RecoveryFolder(), folder);
    }

private:
    // Held by pointer so that init() can put a new folder in its place.
    std::unique_ptr<QTemporaryDir> state_;
};

QTEST_MAIN(KeptSetupOfferTest)
#include "kept_setup_offer_test.moc"
