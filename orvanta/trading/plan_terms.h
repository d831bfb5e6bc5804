// The terms a fixed-investment plan is set up in, shared by the plan dialog and the plan screens:
// the cycle codes, the answer codes of the two lookups of 2130, the day number and text of a cycle,
// the agreement part of the product lookup's answer and the default end date.
#pragma once

#include "mfc/cstring.h"
#include "mfc/oledatetime.h"

// Cycle codes: item data of the cycle box and FIELD_1228 of the order.
enum PlanCycle {
    PLAN_CYCLE_MONTHLY = 0,
    PLAN_CYCLE_QUARTERLY = 1, // never offered
    PLAN_CYCLE_DAILY = 2,
    PLAN_CYCLE_WEEKLY = 3,
};

// The answer codes (wParam of WM_JOB_ANSWER) of the two lookups of 2130.
constexpr int PLAN_KEY_PRODUCT = 1000;
constexpr int PLAN_KEY_AMOUNT = 2000;

// The day number and day text the order sends for a cycle and a day index (-1: none chosen).
// FALSE when the cycle needs a day and none is chosen, or the cycle is not one the dialog offers.
// Monthly: the list runs from nLowestDay (DTKKXX) to 28, so the number is nLowestDay + index.
struct PLAN_DAY {
    int nNumber = 0;
    CString strText;
};
BOOL PlanDayOf(int nCycle, int nDayIndex, int nLowestDay, PLAN_DAY& day);

// The agreement part of the product lookup's FIELD_TEXT: "flag@agreement". bAsNotice is set when
// the flag is the number 1; the agreement is the whole text after the first '@' ("" without one).
struct PLAN_AGREEMENT {
    BOOL bAsNotice = FALSE;
    CString strText;
};
PLAN_AGREEMENT ParsePlanAgreement(const CString& strField);

// The end date one year after a date; 29 February gives 28 February.
COleDateTime PlanOneYearLater(const COleDateTime& dt);

// A small number field of a plan (a cycle code, a day, a flag): up to four digits and nothing else;
// -1 for any other text.
int PlanNumberText(const CString& s);

class CEdit;
class CFeatureDlg;

// The messages of a plan screen's fund-code check: no code, a code too short, a code too long.
struct PLAN_CODE_TEXTS {
    UINT nEmpty;
    UINT nShort;
    UINT nInvalid;
};

// A plan screen's fund code must have six characters: otherwise the screen's message (caption
// "提示"), and for a code too long its edit selected and focused. TRUE when the code passes.
BOOL CheckPlanFundCode(CFeatureDlg* pScreen, const CString& strCode, CEdit& edit,
                       const PLAN_CODE_TEXTS& texts);

// A plan screen's amount must be an exact decimal above 0: otherwise the message nMessage (caption
// "提示") and the focus on the item nItem. TRUE when it passes, with the typed text trimmed in
// *pTrimmed.
BOOL CheckPlanAmount(CFeatureDlg* pScreen, const CString& strTyped, UINT nItem, UINT nMessage,
                     CString* pTrimmed);
