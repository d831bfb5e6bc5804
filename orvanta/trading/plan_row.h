// A row of a fixed-investment plan answer as the plan list's actions read it: the values of a fund,
// redemption or wealth-product plan, the revoke confirmation made of them, the cancel request of
// the plan, the parameter sets left for the plan dialog and the extended order screens, and the
// text of an accepted cancel.
//
// Codes of the row (cycle, end kind, day) are read as plain decimal numbers only: "x", "-1" or an
// empty value is no code, never code 0, so a malformed row shows empty texts instead of a monthly
// plan it is not.
#pragma once

#include "orvanta/trading/plan_list_modes.h"

#include "mfc/cstring.h"

class IFeatureParams;
class IKxJob;

// The bytes a value of the row is read into: the cancel reads 32-byte fields (1227 into 256), the
// parameter sets 1024-byte ones, each less its terminator.
#define PLAN_ROW_CANCEL_BYTES 31
#define PLAN_ROW_PARAM_BYTES 255
#define PLAN_ROW_SET_BYTES 1023

struct PLAN_ROW {
    CString strCompany; // 426 (wealth: 393)
    CString strAccount; // 417 (wealth: 390)
    CString strCode;    // 402 (wealth: 391)
    CString strName;    // 403 (wealth: 392)
    CString strOrder;   // 146, the plan's contract number
    CString strAmount;  // 405, or 303 when 405 is empty
    CString strShares;  // 404 (redemption rows)
    CString strCycle;   // 1228 (not in wealth rows)
    CString strDay;     // 449
    CString strKind;    // 234, the end-condition kind
    CString strBegin;   // 126
    CString strEnd;     // 127
    CString strParam;   // 1227 (not in wealth rows)
    CString strLarge;   // 468 (redemption rows)
    CString str169;     // 169
    CString strDate;    // 142
    CString strNav;     // 406
    CString strCharge;  // 429
    CString str419;     // 419
    CString str387;     // 387
    CString strChecks;  // 1217
};

// A plain decimal number of at most nine digits, or -1 for anything else.
int PlanCode(const char* pszText);
// Piece n (1-based) of a ';'-separated text, cut to 31 bytes; "" for a piece the text does not have.
CString PlanParamPart(const char* pszText, int n);

// The current row of a plan answer, each value cut to nBytes (1227 to nParamBytes).
PLAN_ROW ReadPlanRow(IKxJob* pJob, PlanListKind kind, int nBytes, int nParamBytes);

// The texts of a revoke confirmation.
struct PLAN_REVOKE_TEXT {
    CString strConfirm; // the confirmation box's text
    CString strEndLine; // the end-condition line (kind 0 dates, kind 1 count, kind 2 amount)
    CString strEndText; // what the cancel sends as its second 1227 for end kinds 1 and 2
};
// The confirmation of a plan's revoke, by mode, the extended setting (g_JJZNDTEX) and the variant.
PLAN_REVOKE_TEXT MakePlanRevokeText(PlanListKind kind, BOOL bExtended, LONG nFirmVariant,
                                    const PLAN_ROW& row);
// The cancel request of the plan: function, then the fields in the order the server reads them.
// FALSE (the job untouched) when the row's end kind is not a number.
BOOL FillPlanCancelRequest(IKxJob* pJob, const PLAN_LIST_MODE& mode, BOOL bExtended, const PLAN_ROW& row,
                           const PLAN_REVOKE_TEXT& text);

// The parameter set "JJZNDTXG" of a plan to modify (16 values).
void WritePlanModifySet(IFeatureParams* pParams, const PLAN_ROW& row);
// The parameter set "JJDEDTSZCX" of a plan re-entered in the extended order screen (9 values).
void WritePlanReentrySet(IFeatureParams* pParams, const PLAN_ROW& row);

// The box of one accepted cancel: by the answer's function and the firm variant, with or without
// the contract number of the answer.
CString PlanCancelResultText(long nFunc, LONG nFirmVariant, const char* pszOrder);
