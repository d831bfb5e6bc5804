/*
 * Holds two steps the list query screens share: reading and checking a date range, and wording a
 * refused answer. ReadQueryRange takes the dates from the pickers, leaves the verdict to
 * CheckQueryRange with the configured firm variant and day limit, and sends each refusal through
 * RefuseRange.
 */
#include "orvanta/queries/list_query_shared.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/string_table.h"

namespace {

// Ends the wait before showing the message, so the controls are already back on when it appears.
// The result is FALSE in each case, so callers can return it directly.
BOOL RefuseRange(CFeatureDlg* pScreen, UINT nText, int nNumber = 0) {
    CString text;
    text.Format(GetString(nullptr, nText), nNumber);
    pScreen->EndWaitAndEnable();
    pScreen->BoxText(text, IDS_QUERY_CAPTION, MB_ICONINFORMATION);
    return FALSE;
}

} // namespace

BOOL ReadQueryRange(CFeatureDlg* pScreen, CDateTimeCtrl& startPicker, CDateTimeCtrl& endPicker,
                    QueryDayLimitRule rule, CTime& start, CTime& end) {
    // The window is tested first, so a picker that was never created counts as one without a date.
    const BOOL bStart = startPicker.GetSafeHwnd() && startPicker.GetTime(start) == GDT_VALID;
    const BOOL bEnd = endPicker.GetSafeHwnd() && endPicker.GetTime(end) == GDT_VALID;
    if (!bStart || !bEnd) {
        // A picker without a date gives no range to ask for.
        return RefuseRange(pScreen, IDS_QUERY_BAD_DATES);
    }
    switch (CheckQueryRange(start, end, g_FirmVariant, g_MAXLSCXDAY, rule)) {
    case QUERY_RANGE_END_BEFORE_START:
        return RefuseRange(pScreen, IDS_QUERY_BAD_DATES);
    case QUERY_RANGE_OVER_365_DAYS:
        return RefuseRange(pScreen, IDS_QUERY_SPAN_365);
    case QUERY_RANGE_OVER_LIMIT:
        return RefuseRange(pScreen, IDS_QUERY_SPAN_DAYS, g_MAXLSCXDAY);
    default:
        return TRUE;
    }
}

CString AnswerRefusalText(IKxJob* pAnswer, int nFuncNo) {
    // With a null answer or no error text only the number remains, such as "(2102)".
    LPCSTR pszText = pAnswer ? pAnswer->GetErrorText() : nullptr;
    CString text;
    text.Format("%s(%d)", pszText ? pszText : "", nFuncNo);
    return text;
}
