// The host list's report of chosen rows.
#include "orvanta/trading/row_report.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ReportCase {
    const char* report;
    int limit;
    std::vector<int> rows;
};

TEST(RowReport, ReadsTheListsReports) {
    const ReportCase cases[] = {
        {"0,3,7,", -1, {0, 3, 7}},
        {"5,", -1, {5}}, // a double click
        {"", -1, {}},
        {"-1", -1, {}},           // none
        {"5", -1, {}},            // no comma: none
        {"-1,", -1, {}},          // not a plain number
        {"2,2,1,2,", -1, {2, 1}}, // a row reported twice counts once
        {"1,x,3,", -1, {1, 3}},   // pieces that are not numbers are skipped
        {"1, 2,+3,4 ,", -1, {1}},
        {",,4,", -1, {4}},
        {"1,2", -1, {1, 2}},        // the last comma missing
        {"1234567890,7,", -1, {7}}, // more than nine digits
        {"0,9,10,", 10, {0, 9}},    // past the answer's rows
        {"\xB0\xA1,3,", -1, {3}},
    };
    for (const ReportCase& c : cases)
        EXPECT_EQ(ParseRowReport(c.report, c.limit), c.rows) << c.report;
    EXPECT_TRUE(ParseRowReport(nullptr).empty());
}

} // namespace
