// The date range of the dated list queries: the texts sent to the server and
// the firm's limits on the range.
#pragma once

#include "mfc/cstring.h"
#include "mfc/ctime.h"

enum QueryRangeVerdict {
    QUERY_RANGE_OK = 0,
    QUERY_RANGE_END_BEFORE_START, // the end date lies before the start date
    QUERY_RANGE_OVER_365_DAYS,    // firm variant 25: more than 365 days
    QUERY_RANGE_OVER_LIMIT,       // firm variant 32 (and 33 where the screen says): more than its day limit
};

// The firm variants in which the configured day limit holds.
enum QueryDayLimitRule {
    QUERY_DAY_LIMIT_IN_32 = 0, // the list query screen
    QUERY_DAY_LIMIT_IN_32_33,  // the bank-wealth, OTC and cash-product list screen
};

// The longest span firm variant 25 allows, in seconds (365 days).
constexpr long long kQuerySpan365Seconds = 31536000LL;

// The local date of a time as "%04d%02d%02d".
CString QueryDateText(const CTime& time);

// Checks a range: the end's date may not lie before the start's (equal dates
// pass); the span is the end's time minus the start's, time of day included.
// Firm variant 25 allows at most 365 days; firm variant 32 (and 33 by the rule)
// with nMaxDays above 0 at most nMaxDays days; other variants (and nMaxDays 0 or
// less) set no limit.
QueryRangeVerdict CheckQueryRange(const CTime& start, const CTime& end, int nFirmVariant, int nMaxDays,
                                  QueryDayLimitRule rule = QUERY_DAY_LIMIT_IN_32);
