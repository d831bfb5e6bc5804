// The terms of a fixed-investment plan.
#include "orvanta/trading/plan_terms.h"

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/resources/strings_frame.h"

#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/money_text.h"

#include <cstdlib>

namespace {

// Nine bytes is more than the four characters PlanNumberText accepts, so an overlong flag stays
// too long after the cut and can't be shortened into a valid number.
constexpr int kFlagBytes = 9;

} // namespace

// Since only digits pass, a result is 0 to 9999 and -1 can't be mistaken for a value. Signs and
// blanks are refused, leading zeros are not: "0012" gives 12. The length limit also keeps atoi
// from overflowing.
int PlanNumberText(const CString& s) {
    if (s.IsEmpty() || s.GetLength() > 4)
        return -1;
    for (int i = 0; i < s.GetLength(); ++i)
        if (s[i] < '0' || s[i] > '9')
            return -1;
    return atoi(s);
}

// On FALSE the caller's day is left as it was, so its contents count only after TRUE.
BOOL PlanDayOf(int nCycle, int nDayIndex, int nLowestDay, PLAN_DAY& day) {
    switch (nCycle) {
    case PLAN_CYCLE_MONTHLY:
        if (nDayIndex < 0)
            return FALSE;
        // A lowest day below 1 counts as 1: lowest day 5 with index 2 gives 7, lowest day 0 with
        // index 0 gives 1.
        day.nNumber = nDayIndex + (nLowestDay >= 1 ? nLowestDay : 1);
        day.strText.Format(GetString(nullptr, IDS_FIP_DAY_FMT), day.nNumber);
        return TRUE;
    case PLAN_CYCLE_DAILY:
        // A daily plan has no day to choose, so the index is ignored and even -1 succeeds.
        day.nNumber = 0;
        day.strText = GetString(nullptr, IDS_FIP_DAILY);
        return TRUE;
    case PLAN_CYCLE_WEEKLY:
        if (nDayIndex < 0 || nDayIndex > 4)
            return FALSE;
        day.nNumber = nDayIndex + 1;
        // The weekday texts are reached by offset, so their five string IDs must stay consecutive
        // from Monday: index 4 gives number 5 and the fifth text.
        day.strText = GetString(nullptr, IDS_ZNDT_MONDAY + static_cast<UINT>(nDayIndex));
        return TRUE;
    default:
        return FALSE;
    }
}

COleDateTime PlanOneYearLater(const COleDateTime& dt) {
    // The year after a leap year is never one itself, so 29 February would be an invalid date
    // there: 2024-02-29 becomes 2025-02-28.
    const int nDay = dt.GetMonth() == 2 && dt.GetDay() == 29 ? 28 : dt.GetDay();
    return COleDateTime(dt.GetYear() + 1, dt.GetMonth(), nDay, dt.GetHour(), dt.GetMinute(), dt.GetSecond());
}

PLAN_AGREEMENT ParsePlanAgreement(const CString& strField) {
    PLAN_AGREEMENT result;
    const int nAt = strField.Find('@');
    // Without an '@' the whole field is taken as the flag. With "1@a@b" the flag is "1" and the
    // text "a@b", as only the first '@' separates.
    const CString strFlag = CutGbk(nAt < 0 ? strField : strField.Left(nAt), kFlagBytes);
    result.bAsNotice = PlanNumberText(strFlag) == 1;
    if (nAt >= 0)
        result.strText = strField.Mid(nAt + 1);
    return result;
}

BOOL CheckPlanFundCode(CFeatureDlg* pScreen, const CString& strCode, CEdit& edit,
                       const PLAN_CODE_TEXTS& texts) {
    constexpr int kCodeLength = 6;
    if (strCode.IsEmpty()) {
        pScreen->Box(texts.nEmpty, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        return FALSE;
    }
    if (strCode.GetLength() < kCodeLength) {
        pScreen->Box(texts.nShort, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        return FALSE;
    }
    if (strCode.GetLength() > kCodeLength) {
        pScreen->Box(texts.nInvalid, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        // Selecting and focusing need an existing window, so an edit not created yet gets the
        // message alone.
        if (edit.GetSafeHwnd()) {
            edit.SetSel(0, -1);
            edit.SetFocus();
        }
        return FALSE;
    }
    return TRUE;
}

BOOL CheckPlanAmount(CFeatureDlg* pScreen, const CString& strTyped, UINT nItem, UINT nMessage,
                     CString* pTrimmed) {
    CString strAmount = strTyped;
    strAmount.Trim();
    bool bOk = false;
    const CMoneyText amount = CMoneyText::FromTyped(strAmount, -1, &bOk);
    // Text that parses can still fail here, as "0" does. *pTrimmed is written only after this
    // check, so a refused amount leaves the caller's text unchanged.
    if (!bOk || !(amount > CMoneyText())) {
        pScreen->Box(nMessage, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        pScreen->FocusItem(nItem);
        return FALSE;
    }
    *pTrimmed = strAmount;
    return TRUE;
}
