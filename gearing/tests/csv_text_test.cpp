// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/development.h"
#include "calc/wheel.h"
#include "gearing/csv_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Holds the CSV of a gear table against figures that do not come from the table itself. The
// parameterised test splits the text into records and compares the development and speeds with the
// texts of the calc functions, fed with a circumference worked out apart from the setup. The other
// tests look for rows written out by hand, or compare the whole text. They also pin the two
// layouts: a hub, a chainline or a target speed brings the wider one, and a setup without them
// keeps eleven fields.
struct CsvCase {
    const char* name;
    gearing::Setup setup;
    int circumference; // what the wheel gives, worked out here
};

// Sets no hub, chainline or target speed, so these cases stay in the eleven-field layout.
gearing::Setup Made(std::vector<int> chainrings, std::vector<int> cassette, gearing::Wheel wheel,
                    int cadence, gearing::CadenceBand band) {
    gearing::Setup setup;
    setup.chainrings = chainrings;
    setup.cassette = cassette;
    setup.wheel = wheel;
    setup.cadence = cadence;
    setup.cadenceBand = band;
    return setup;
}

// The last case has factors that fit in 16 bits but a development that does not: 70 ÷ 5 × 3142 is
// 43988 mm, above 32767.
const CsvCase kCsvCases[] = {
    {"Road", gearing::Setup(), calc::DiameterToCircumference(622 + 2 * 25)},
    {"SingleSpeedMeasured",
     Made({48}, {17}, gearing::Wheel::FromCircumference(2105), 100, {60, 120}), 2105},
    {"TripleFourteenUnordered",
     Made({30, 50, 39}, {60, 5, 11, 12, 13, 14, 15, 17, 19, 21, 24, 28, 32, 36},
          gearing::Wheel::FromTyre("26x2.5"), 200, {10, 200}),
     calc::DiameterToCircumference(559 + 2 * 64)},
    {"LargestCircumference",
     Made({70, 5}, {5, 60}, gearing::Wheel::FromCircumference(3142), 10, {10, 10}), 3142},
};

// Splits at plain commas and knows no quoting, so it serves only while no field holds a comma
// itself.
std::vector<std::vector<std::string>> Records(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        // EXPECT rather than ASSERT, whose bare return does not compile in a function that returns
        // a value.
        EXPECT_NE(end, std::string::npos) << "every record ends in CRLF";
        if (end == std::string::npos) {
            // Going on would add 2 to npos, which wraps to 1, and the loop would start over near
            // the front.
            break;
        }
        const std::string line = text.substr(start, end - start);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos;
             from = comma + 1) {
            fields.push_back(line.substr(from, comma - from));
        }
        // What follows the last comma is a field even when empty, so the field count stays right
        // for a record that ends in a comma.
        fields.push_back(line.substr(from));
        records.push_back(fields);
        start = end + 2;
    }
    return records;
}

// Drops the unit: «9.60 m» gives 9.60. A text without a blank comes back whole, since substr takes
// npos as the rest.
std::string Number(const std::string& result) {
    return result.substr(0, result.find(' '));
}

class Csv : public testing::TestWithParam<CsvCase> {};

TEST_P(Csv, EveryCellHasTheCalculatorsDigits) {
    const gearing::Setup& setup = GetParam().setup;
    const auto records = Records(gearing::CsvText(*gearing::ComputeGearTable(setup)));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0],
              (std::vector<std::string>{"chainring", "cog", "development_m", "speed_kmh",
                                        "speed_min_kmh", "speed_max_kmh", "ratio", "gear_inches",
                                        "gain_ratio", "step_pct", "cross_chained"}));
    // The CSV lists the cogs by increasing size whatever the setup's order, while the chainrings
    // stay as given.
    const std::vector<int> cogs = gearing::InIncreasingOrder(setup.cassette);
    // An ASSERT, because the loops below index `records` up to this count.
    ASSERT_EQ(records.size(), 1 + setup.chainrings.size() * cogs.size());

    const auto c = static_cast<std::int16_t>(GetParam().circumference);
    std::size_t at = 1;
    for (int chainring : setup.chainrings) {
        // `at` moves on with the row but is not reset for the next ring: the records run on, ring
        // after ring, from 1, just after the header.
        for (std::size_t row = 0; row < cogs.size(); ++row, ++at) {
            const auto ring = static_cast<std::int16_t>(chainring);
            const auto cog = static_cast<std::int16_t>(cogs[row]);
            const std::vector<std::string>& r = records[at];
            ASSERT_EQ(r.size(), 11U) << at;
            EXPECT_EQ(r[0], std::to_string(chainring));
            EXPECT_EQ(r[1], std::to_string(cogs[row]));
            EXPECT_EQ(r[2], Number(calc::DevelopmentText(ring, c, cog)));
            const auto speed = [&](int cadence) {
                return Number(calc::SpeedText(static_cast<std::int16_t>(cadence), ring, c, cog));
            };
            EXPECT_EQ(r[3], speed(setup.cadence));
            EXPECT_EQ(r[4], speed(setup.cadenceBand.min));
            EXPECT_EQ(r[5], speed(setup.cadenceBand.max));
            // A step is measured from the cog before on the same ring, so a ring's first row has
            // none.
            EXPECT_EQ(r[9].empty(), row == 0) << at;
            EXPECT_TRUE(r[10] == "0" || r[10] == "1") << at;
            // Digits and a point only: no unit, sign or decimal comma. An empty field passes too,
            // as a ring's first step must.
            for (std::size_t field = 2; field < 10; ++field) {
                EXPECT_EQ(r[field].find_first_not_of("0123456789."), std::string::npos)
                    << at << ": " << r[field];
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Csv, testing::ValuesIn(kCsvCases),
                         [](const auto& info) { return info.param.name; });

TEST(Csv, RowsOfTheRoadSetup) {
    const std::string csv = gearing::CsvText(*gearing::ComputeGearTable(gearing::Setup()));
    // The leading CRLF ties the match to the start of a record. The 9.1 is the step from 11 to 12
    // teeth: 12 ÷ 11 = 1.0909….
    EXPECT_NE(csv.find("\r\n50,11,9.60,51.82,46.06,57.57,4.55,120.3,8.85,,0\r\n"
                       "50,12,8.80,47.50,42.22,52.78,4.17,110.2,8.12,9.1,0\r\n"),
              std::string::npos);
    // The large ring's last cog, then the small ring's first: both crossed.
    EXPECT_NE(csv.find("\r\n50,28,3.77,20.36,18.09,22.62,1.79,47.2,3.48,12.0,1\r\n"
                       "34,11,6.52,35.23,31.32,39.15,3.09,81.8,6.02,,1\r\n"),
              std::string::npos);
    // The end of the text as well: nothing may follow the last record's CRLF.
    EXPECT_TRUE(csv.ends_with("\r\n34,28,2.56,13.84,12.30,15.38,1.21,32.1,2.37,12.0,0\r\n"));
}

} // namespace

namespace {

gearing::Setup ThreeSpeedHub() {
    gearing::Setup setup;
    setup.chainrings = {40};
    setup.cassette = {25, 20};
    setup.wheel = gearing::Wheel::FromCircumference(2000); // 636 mm across
    setup.hub = gearing::HubChoice{{}, {}, {"1/2", "3/4", "4/3"}, {}};
    setup.targetSpeedTenthsKmh = 126;
    return setup;
}

// hub_gear comes third, so the columns from development_m on sit one place later than in the
// eleven-field layout.
constexpr const char* kVersion2Header =
    "chainring,cog,hub_gear,development_m,speed_kmh,speed_min_kmh,speed_max_kmh,ratio,"
    "gear_inches,gain_ratio,step_pct,cross_chained,cadence_at_target_rpm,chain_angle_deg\r\n";

TEST(CsvVersion2, HubRowsWithEveryMeasureThroughTheHub) {
    // 40 × p × 2000 ÷ (cog × q) mm; 12.6 km/h needs 210 m/min.
    EXPECT_EQ(gearing::CsvText(*gearing::ComputeGearTable(ThreeSpeedHub())),
              std::string(kVersion2Header) +
                  "40,20,1,2.00,10.80,9.60,12.00,1.00,25.0,1.84,,0,105,\r\n"
                  "40,20,2,3.00,16.20,14.40,18.00,1.50,37.6,2.77,50.0,0,70,\r\n"
                  "40,20,3,5.33,28.80,25.60,32.00,2.67,66.8,4.92,77.8,0,39,\r\n"
                  "40,25,1,1.60,8.64,7.68,9.60,0.80,20.0,1.47,25.0,0,131,\r\n"
                  "40,25,2,2.40,12.96,11.52,14.40,1.20,30.0,2.21,50.0,0,88,\r\n"
                  "40,25,3,4.27,23.04,20.48,25.60,2.13,53.4,3.93,77.8,0,49,\r\n");
}

TEST(CsvVersion2, AnyNewPartGivesTheNewColumnsEmptyWhereItIsMissing) {
    // The road setup with a chainline alone: no hub gear, no cadence, the
    // angle and its marks from the frame.
    gearing::Setup setup;
    // In tenths: chainlines of 43.5 mm, a chainstay of 410, rings 5 and cogs 3.9 apart, at most
    // 2.6°.
    setup.chainline = gearing::Chainline{435, 435, 4100, 50, 39, 26};
    const std::string csv = gearing::CsvText(*gearing::ComputeGearTable(setup));
    EXPECT_TRUE(csv.starts_with(kVersion2Header));
    EXPECT_NE(csv.find("\r\n50,11,,9.60,51.82,46.06,57.57,4.55,120.3,8.85,,0,,2.4\r\n"
                       "50,12,,8.80,47.50,42.22,52.78,4.17,110.2,8.12,9.1,0,,1.8\r\n"),
              std::string::npos);
    // At 3.1° both gears exceed the 2.6° allowed and are marked; the 2.4° above is not.
    EXPECT_NE(csv.find("\r\n50,28,,3.77,20.36,18.09,22.62,1.79,47.2,3.48,12.0,1,,3.1\r\n"
                       "34,11,,6.52,35.23,31.32,39.15,3.09,81.8,6.02,,1,,3.1\r\n"),
              std::string::npos);

    // A target speed alone: only its column is filled.
    setup.chainline.reset();
    setup.targetSpeedTenthsKmh = 300; // 30 km/h on 9.60 m: 52.08 tr/min
    const std::string target = gearing::CsvText(*gearing::ComputeGearTable(setup));
    EXPECT_NE(target.find("\r\n50,11,,9.60,51.82,46.06,57.57,4.55,120.3,8.85,,0,52,\r\n"),
              std::string::npos);

    // Without any, today's CSV: the old header and eleven fields.
    setup.targetSpeedTenthsKmh.reset();
    // The third column tells the layouts apart: development_m here, hub_gear in the wider one.
    EXPECT_TRUE(gearing::CsvText(*gearing::ComputeGearTable(setup))
                    .starts_with("chainring,cog,development_m,speed_kmh,"));
}

} // namespace
