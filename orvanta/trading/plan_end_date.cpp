// The end date of a monthly plan by its number of periods.
#include "orvanta/trading/plan_end_date.h"

int DaysOfMonth(int nYear, int nMonth) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (nMonth < 1 || nMonth > 12)
        return 0;
    const bool bLeap = (nYear % 400 == 0) || (nYear % 4 == 0 && nYear % 100 != 0);
    return nMonth == 2 && bLeap ? 29 : kDays[nMonth - 1];
}

PLAN_DATE CalcPlanEndDate(int nYear, int nMonth, int nDay, int nDebitDay, int nPeriods) {
    if (nPeriods < 0)
        nPeriods = 0;
    if (nPeriods > PLAN_MAX_PERIODS)
        nPeriods = PLAN_MAX_PERIODS;
    // Months counted from 0: the month of the last debit, one past it when today is after the day.
    const int k = (nMonth - 1) + nPeriods + (nDay <= nDebitDay ? 0 : 1);
    PLAN_DATE end;
    end.nYear = nYear + k / 12;
    end.nMonth = k % 12;
    if (end.nMonth == 0) {
        end.nYear -= 1;
        end.nMonth = 12;
    }
    end.nDay = DaysOfMonth(end.nYear, end.nMonth);
    return end;
}
