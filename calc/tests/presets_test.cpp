// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/presets.h"
#include "calc/wheel.h"

#include <climits>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>

namespace {

// Checks the four preset tables, which map a row number to a value. A parameterised suite holds
// each table against one line of expected facts: size, end values, default, allowed range and kind
// of text. It also asks for rows outside the table, where the lookup must give nothing. Plain
// tests then pin the values row by row, and for wheels the circumference worked out from each
// diameter.
struct TableCase {
    const char* name;
    const calc::PresetTable* table;
    std::size_t rows;
    int firstValue;
    int lastValue;
    int defaultRow;
    int defaultValue;
    int minimum; // the range of the spinner the table drives
    int maximum;
    bool numericTexts; // every item text is the decimal form of its value
};

// First and last mean row order, not smallest and largest: the wheels start at 700 and end at 663,
// with 510 between them. The default is given both as row and as value, so a row inserted before
// it is noticed: cadence row 3 is 30 + 10 × 3 = 60.
const TableCase kTableCases[] = {
    {"Cog", &calc::CogPresets, 20, 10, 29, 1, 11, 5, 50, true},
    {"Chainring", &calc::ChainringPresets, 8, 22, 54, 5, 52, 5, 70, true},
    {"Wheel", &calc::WheelPresets, 4, 700, 663, 0, 700, 100, 1000, false},
    {"Cadence", &calc::CadencePresets, 8, 30, 100, 3, 60, 10, 200, true},
};

class PresetTableCase : public testing::TestWithParam<TableCase> {};

TEST_P(PresetTableCase, RowsAndDefault) {
    const TableCase& c = GetParam();
    const calc::PresetTable& table = *c.table;
    // Stops the test on a wrong size, since the lookup of the last row below relies on it.
    ASSERT_EQ(table.rows.size(), c.rows);
    EXPECT_EQ(calc::PresetValue(table, 0), c.firstValue);
    EXPECT_EQ(calc::PresetValue(table, static_cast<int>(c.rows) - 1), c.lastValue);
    EXPECT_EQ(table.defaultRow, c.defaultRow);
    EXPECT_EQ(calc::PresetValue(table, table.defaultRow), c.defaultValue);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const calc::PresetRow& row = table.rows[i];
        EXPECT_EQ(calc::PresetValue(table, static_cast<int>(i)), row.value) << "row " << i;
        EXPECT_GE(row.value, c.minimum) << "row " << i;
        EXPECT_LE(row.value, c.maximum) << "row " << i;
        // Compared in both directions: a wheel whose text was just "700" would fail, as would a
        // cog whose text was not its number.
        const bool numeric = row.text == std::to_string(row.value);
        EXPECT_EQ(numeric, c.numericTexts) << "row " << i << " text " << row.text;
    }
}

TEST_P(PresetTableCase, NoValueOutsideTheRows) {
    const TableCase& c = GetParam();
    // The row count itself is the first number past the end, as rows count from 0. The int limits
    // would expose a check that wraps or narrows the selection.
    for (const int selection : {-1, -2, INT_MIN, static_cast<int>(c.rows), INT_MAX}) {
        EXPECT_EQ(calc::PresetValue(*c.table, selection), std::nullopt) << selection;
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, PresetTableCase, testing::ValuesIn(kTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Presets, CogsAndCadencesAreEvenlySpaced) {
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(calc::PresetValue(calc::CogPresets, i), 10 + i);
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(calc::PresetValue(calc::CadencePresets, i), 30 + 10 * i);
    }
}

TEST(Presets, ChainringValues) {
    const int expected[] = {22, 32, 36, 42, 46, 52, 53, 54};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(calc::PresetValue(calc::ChainringPresets, i), expected[i]) << "row " << i;
    }
}

TEST(Presets, WheelRowsAndTheirCircumferences) {
    struct Wheel {
        const char* text;
        int diameter;
        int circumference;
    };
    // Inch marks are two apostrophes, never a double quote.
    const Wheel expected[] = {
        {"Route standard", 700, 2199},
        {"VTT 20''", 510, 1602},
        {"VTT 24''", 612, 1922},
        {"VTT 26''", 663, 2082},
    };
    // Must hold before the loop, which indexes both lists with one counter.
    ASSERT_EQ(calc::WheelPresets.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const calc::PresetRow& row = calc::WheelPresets.rows[i];
        EXPECT_EQ(row.text, expected[i].text);
        EXPECT_EQ(row.value, expected[i].diameter);
        // The expected circumferences drop the fraction instead of rounding: 612 × π is about
        // 1922.65 and gives 1922. The cast cannot lose anything, as the diameters checked above
        // are at most 700.
        EXPECT_EQ(calc::DiameterToCircumference(static_cast<std::int16_t>(row.value)),
                  expected[i].circumference);
    }
}

} // namespace
