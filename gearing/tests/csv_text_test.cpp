#include "calc/development.h"
#include "calc/wheel.h"
#include "gearing/csv_text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct CsvCase {
    const char* name;
    gearing::Setup setup;
    int circumference; // what the wheel gives, worked out here
};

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

std::vector<std::vector<std::string>> Records(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every record ends in CRLF";
        if (end == std::string::npos) {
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
        fields.push_back(line.substr(from));
        records.push_back(fields);
        start = end + 2;
    }
    return records;
}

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
    const std::vector<int> cogs = gearing::InIncreasingOrder(setup.cassette);
    ASSERT_EQ(records.size(), 1 + setup.chainrings.size() * cogs.size());

    const auto c = static_cast<std::int16_t>(GetParam().circumference);
    std::size_t at = 1;
    for (int chainring : setup.chainrings) {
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
            EXPECT_EQ(r[9].empty(), row == 0) << at;
            EXPECT_TRUE(r[10] == "0" || r[10] == "1") << at;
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
    EXPECT_NE(csv.find("\r\n50,11,9.60,51.82,46.06,57.57,4.55,120.3,8.85,,0\r\n"
                       "50,12,8.80,47.50,42.22,52.78,4.17,110.2,8.12,9.1,0\r\n"),
              std::string::npos);
    // The large ring's last cog, then the small ring's first: both crossed.
    EXPECT_NE(csv.find("\r\n50,28,3.77,20.36,18.09,22.62,1.79,47.2,3.48,12.0,1\r\n"
                       "34,11,6.52,35.23,31.32,39.15,3.09,81.8,6.02,,1\r\n"),
              std::string::npos);
    EXPECT_TRUE(csv.ends_with("\r\n34,28,2.56,13.84,12.30,15.38,1.21,32.1,2.37,12.0,0\r\n"));
}

} // namespace
