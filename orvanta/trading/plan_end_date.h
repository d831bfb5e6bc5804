// The end date of a monthly fixed-investment plan that runs a number of periods: the last day of the
// month of its last debit. The first debit falls in this month when today is not after the debit
// day, else in the next one.
#pragma once

struct PLAN_DATE {
    int nYear = 0;
    int nMonth = 0; // 1 to 12
    int nDay = 0;
};

// The most periods a plan counts; more are taken as this many, so the date stays in range.
constexpr int PLAN_MAX_PERIODS = 1200;

// Today (nYear, nMonth 1 to 12, nDay), the debit day and the number of periods (negative: 0; more
// than PLAN_MAX_PERIODS: that many). With 0 periods the date is the last day of the month before
// the first debit's month.
PLAN_DATE CalcPlanEndDate(int nYear, int nMonth, int nDay, int nDebitDay, int nPeriods);

// The number of days of the month (1 to 12) of the year, leap years counted.
int DaysOfMonth(int nYear, int nMonth);
