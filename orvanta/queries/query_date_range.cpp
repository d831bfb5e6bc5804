/*
 * Formats dates for the queries and judges a date range against the firm's limits. CheckQueryRange
 * compares calendar dates first and only then the span in seconds, so the order of the dates
 * ignores the time of day while the limits include it.
 */
#include "orvanta/queries/query_date_range.h"

#include <cstdlib>

namespace {

constexpr int kVariantYearLimit = 25;
constexpr int kVariantDayLimit = 32;
constexpr int kVariantDayLimitToo = 33;
constexpr long long kSecondsPerDay = 86400LL;

} // namespace

CString QueryDateText(const CTime& time) {
    CString text;
    text.Format("%04d%02d%02d", time.GetYear(), time.GetMonth(), time.GetDay());
    return text;
}

QueryRangeVerdict CheckQueryRange(const CTime& start, const CTime& end, int nFirmVariant, int nMaxDays,
                                  QueryDayLimitRule rule) {
    // Year, month and day read as one number sort in calendar order. An end earlier on the same
    // day therefore passes, with a negative span that exceeds no limit.
    const long nStartDate = std::strtol(QueryDateText(start).GetString(), nullptr, 10);
    const long nEndDate = std::strtol(QueryDateText(end).GetString(), nullptr, 10);
    if (nEndDate < nStartDate) {
        return QUERY_RANGE_END_BEFORE_START;
    }
    const long long nSpan = static_cast<long long>(end.GetTime()) - static_cast<long long>(start.GetTime());
    if (nFirmVariant == kVariantYearLimit && nSpan > kQuerySpan365Seconds) {
        return QUERY_RANGE_OVER_365_DAYS;
    }
    const BOOL bLimited = nFirmVariant == kVariantDayLimit ||
                          (rule == QUERY_DAY_LIMIT_IN_32_33 && nFirmVariant == kVariantDayLimitToo);
    // A span of exactly the limit passes: 30 days allow 2592000 seconds. The product is taken in
    // 64 bits so that a large nMaxDays can't overflow.
    if (bLimited && nMaxDays > 0 && nSpan > static_cast<long long>(nMaxDays) * kSecondsPerDay) {
        return QUERY_RANGE_OVER_LIMIT;
    }
    return QUERY_RANGE_OK;
}
