// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One text, two readers of grouped digits: the spinner taking up its box's
// text, and a box's conversion when the focus enters or leaves it. Both read
// the same digits and separators; only the conversion allows blanks around the
// number and a plus sign, and insists on groups of three.
#include "calc/exceptions.h"
#include "calc/integer_text.h"
#include "controls/up_down.h"
#include "testing/test_support.h"
#include "window/user_locale.h"

#include <QLocale>
#include <QTest>
#include <QVariant>

// Puts one text at a time through TUpDown::ReadPositionText and calc::TextToInteger and checks
// each result against its own expected column. A table of rows supplies the locale, the text and
// the two results, and the test body runs once for each row. Neither reader is handed a locale by
// name, so the body sets the row's locale as the default before it calls them. A refusal, whether
// an empty result or an EVariantError, becomes a null QVariant, so that values and failures
// compare in the same way.
class GroupedDigitsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test ties this table to the test by name: the test's own name plus "_data".
    void both_readers_take_the_same_digits_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("spinner"); // null when the text is not taken up
        QTest::addColumn<QVariant>("box");     // null when the conversion fails
        const QVariant none;
        // Wraps every expected number as qint64, the type the test body gives its results, which
        // also has room for 2147483648.
        const auto n = [](qint64 value) { return QVariant(value); };
        // clang-format off
        QTest::newRow("plain digits")        << "fr_FR" << "2199"          << n(2199) << n(2199);
        QTest::newRow("narrow no-break")     << "fr_FR" << "2\u202F199"    << n(2199) << n(2199);
        QTest::newRow("no-break space")      << "fr_FR" << "2\u00A0199"    << n(2199) << n(2199);
        QTest::newRow("plain blank")         << "fr_FR" << "2 199"         << n(2199) << n(2199);
        QTest::newRow("mixed spaces")        << "fr_FR" << "1\u00A0234 567" << n(1234567) << n(1234567);
        QTest::newRow("minus")               << "fr_FR" << "-5"            << n(-5)   << n(-5);
        // The spinner joins the digits whatever the group length, giving 2199; the conversion
        // refuses a last group of two.
        QTest::newRow("short group")         << "fr_FR" << "21 99"         << n(2199) << none;
        QTest::newRow("long first group")    << "fr_FR" << "2199 000"      << n(2199000) << none;
        QTest::newRow("blank before")        << "fr_FR" << " 2199"         << none    << n(2199);
        QTest::newRow("tab after")           << "fr_FR" << "2199\t"        << none    << n(2199);
        QTest::newRow("blank after groups")  << "fr_FR" << "2 199 "        << none    << n(2199);
        QTest::newRow("plus")                << "fr_FR" << "+5"            << none    << n(5);
        // Even the spinner wants a digit on both sides of a separator, so doubled, leading and
        // trailing ones fail in both readers.
        QTest::newRow("double space")        << "fr_FR" << "2  199"        << none    << none;
        QTest::newRow("comma in French")     << "fr_FR" << "2,199"         << none    << none;
        QTest::newRow("tab between")         << "fr_FR" << "2\t199"        << none    << none;
        // One more than the largest signed 32-bit number, 2147483647: the spinner's reader still
        // returns it, while the conversion throws.
        QTest::newRow("past 32 bits")        << "fr_FR" << "2147483648"    << n(2147483648) << none;
        QTest::newRow("smallest 32-bit")     << "fr_FR" << "-2147483648"   << n(-2147483648) << n(-2147483648);
        QTest::newRow("English groups")      << "en_US" << "2,199"         << n(2199) << n(2199);
        QTest::newRow("English short group") << "en_US" << "2,19"          << n(219)  << none;
        QTest::newRow("space in English")    << "en_US" << "2 199"         << none    << none;
        QTest::newRow("trailing separator")  << "en_US" << "2,199,"        << none    << none;
        QTest::newRow("leading separator")   << "en_US" << ",199"          << none    << none;
        QTest::newRow("double separator")    << "en_US" << "2,,199"        << none    << none;
        QTest::newRow("two signs")           << "en_US" << "+-5"           << none    << none;
        QTest::newRow("double minus")        << "en_US" << "--5"           << none    << none;
        QTest::newRow("sign only")           << "en_US" << "-"             << none    << none;
        QTest::newRow("empty")               << "en_US" << ""              << none    << none;
        QTest::newRow("decimal point")       << "en_US" << "1.5"           << none    << none;
        QTest::newRow("German groups")       << "de_DE" << "2.199"         << n(2199) << n(2199);
        QTest::newRow("locale's minus sign") << "sv_SE" << "\u22125"       << n(-5)   << n(-5);
        QTest::newRow("hyphen beside it")    << "sv_SE" << "-5"            << n(-5)   << n(-5);
        // clang-format on
    }

    void both_readers_take_the_same_digits() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(QVariant, spinner);
        QFETCH(QVariant, box);
        // The default holds for the whole process and outlasts the row. It decides the outcome:
        // "2,199" is refused under fr_FR and read as 2199 under en_US.
        QLocale::setDefault(QLocale(locale));

        const auto taken = TUpDown::ReadPositionText(text);
        QCOMPARE(taken ? QVariant(qint64{*taken}) : QVariant(), spinner);

        QVariant converted;
        try {
            // When this throws, the assignment never happens and the variant stays null. Only
            // EVariantError counts as a refusal; another exception type is not caught here.
            converted = qint64{calc::TextToInteger(text.toStdString(), UserNumberFormat())};
        } catch (const calc::EVariantError&) {
        }
        QCOMPARE(converted, box);
    }
};

UI_TEST_MAIN(GroupedDigitsTest)
#include "grouped_digits_test.moc"
