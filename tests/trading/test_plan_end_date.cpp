// The end date of a plan counted in periods: the month end of the last debit month, leap years, the
// first debit this month or the next, 0 periods and counts out of range.
#include "orvanta/trading/plan_end_date.h"

#include <gtest/gtest.h>

namespace {

struct EndCase {
    const char* name;
    int y, m, d, debitDay, periods;
    int ey, em, ed;
};

class PlanEndDate : public ::testing::TestWithParam<EndCase> {};

TEST_P(PlanEndDate, IsTheMonthEndOfTheLastDebit) {
    const EndCase& c = GetParam();
    const PLAN_DATE end = CalcPlanEndDate(c.y, c.m, c.d, c.debitDay, c.periods);
    EXPECT_EQ(end.nYear, c.ey);
    EXPECT_EQ(end.nMonth, c.em);
    EXPECT_EQ(end.nDay, c.ed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanEndDate,
    ::testing::Values(EndCase{"BeforeTheDayThreePeriods", 2024, 1, 15, 20, 3, 2024, 3, 31},
                      EndCase{"AfterTheDayStartsNextMonth", 2024, 1, 25, 20, 3, 2024, 4, 30},
                      EndCase{"OverTheYearIntoALeapFebruary", 2023, 12, 25, 20, 2, 2024, 2, 29},
                      EndCase{"OnTheDayCountsThisMonth", 2024, 1, 20, 20, 1, 2024, 1, 31},
                      EndCase{"NoPeriodsIsTheMonthBefore", 2024, 1, 15, 20, 0, 2023, 12, 31},
                      EndCase{"NoPeriodsAfterTheDayIsThisMonth", 2024, 1, 25, 20, 0, 2024, 1, 31},
                      EndCase{"EndsInDecember", 2024, 1, 1, 1, 12, 2024, 12, 31},
                      EndCase{"CenturyIsNoLeapYear", 2099, 12, 25, 20, 2, 2100, 2, 28},
                      EndCase{"Year2000IsALeapYear", 1999, 12, 25, 20, 2, 2000, 2, 29},
                      EndCase{"NegativePeriodsAreNone", 2024, 1, 15, 20, -5, 2023, 12, 31},
                      EndCase{"HugeCountIsCut", 2024, 1, 15, 20, 1000000, 2123, 12, 31}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

} // namespace
