// Plan rows: reading, the revoke confirmation, the cancel request, the parameter sets.
#include "orvanta/trading/plan_row.h"

#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/trading_literals.h"

#include "host/ifeatureparams.h"
#include "host/ikxjob.h"
#include "host/protocol.h"

#include <cstring>
#include <string>

namespace {

// Firm variant 71 words the date range as the next debit day and the agreement's term.
constexpr LONG kVariantNextDebit = 71;
// This and the next three variants only choose the wording in PlanCancelResultText. 71 has two
// names because it also changes the date range line in EndLine.
constexpr LONG kVariantContractNo26 = 26;
constexpr LONG kVariantFundPlan71 = 71;
constexpr LONG kVariantTimedAmount76 = 76;
constexpr LONG kVariantPlanSubmitted1 = 1;
// The end block of the redemption confirmation holds at most this many bytes.
constexpr int kEndBlockBytes = 511;
constexpr int kPartBytes = 31;
constexpr int kDateLength = 8;
// Cycle codes.
constexpr int kFundMonthly = 0;
constexpr int kFundWeekly = 3;
constexpr int kRedeemMonthly = 0;
// The same number means different cycles in the two lists: 1 is weekly here but quarterly for a
// fund plan, so a cycle code is read only together with the list kind.
constexpr int kRedeemWeekly = 1;
constexpr int kFirstWeekday = 1;
constexpr int kLastWeekday = 5;
// End-condition kinds.
constexpr int kEndByRange = 0;
constexpr int kEndByCount = 1;
constexpr int kEndByAmount = 2;

CString Str(UINT nId) {
    return GetString(nullptr, nId);
}

// The wording of a cycle code. A wealth plan is monthly whatever the code, since ReadPlanRow reads
// no cycle for it; an unknown code, or the -1 of PlanCode, gives an empty text.
CString CycleText(PlanListKind kind, int nCycle) {
    if (kind == PLAN_LIST_WEALTH)
        return Str(IDS_ZNDT_CYCLE_MONTHLY);
    if (kind == PLAN_LIST_REDEEM) {
        if (nCycle == kRedeemMonthly)
            return Str(IDS_ZNDT_REDEEM_MONTHLY);
        if (nCycle == kRedeemWeekly)
            return Str(IDS_ZNDT_REDEEM_WEEKLY);
        return CString();
    }
    // Indexed by the fund cycle code, so the order is fixed: 0 monthly, 1 quarterly, 2 daily, 3
    // weekly.
    static const UINT kFundCycles[] = {IDS_ZNDT_CYCLE_MONTHLY, IDS_ZNDT_CYCLE_QUARTERLY, IDS_ZNDT_CYCLE_DAILY,
                                       IDS_ZNDT_CYCLE_WEEKLY};
    if (nCycle >= 0 && nCycle < static_cast<int>(sizeof(kFundCycles) / sizeof(kFundCycles[0])))
        return Str(kFundCycles[nCycle]);
    return CString();
}

// The debit day in words. A monthly plan gets its day text plus the suffix, without a check that
// it is a number; a weekly one gets a weekday name; other cycles, such as daily or quarterly, give
// an empty text.
CString DayText(PlanListKind kind, int nCycle, const CString& strDay) {
    const bool bMonthly = kind == PLAN_LIST_WEALTH || (kind == PLAN_LIST_FUND && nCycle == kFundMonthly) ||
                          (kind == PLAN_LIST_REDEEM && nCycle == kRedeemMonthly);
    if (bMonthly)
        return strDay + Str(IDS_ZNDT_DAY_SUFFIX);
    const bool bWeekly = (kind == PLAN_LIST_FUND && nCycle == kFundWeekly) ||
                         (kind == PLAN_LIST_REDEEM && nCycle == kRedeemWeekly);
    const int nDay = PlanCode(strDay);
    // The weekday strings must have consecutive IDs from Monday on: day "2" of a weekly plan takes
    // IDS_ZNDT_MONDAY + 1, while "6" is out of range and gives nothing.
    if (bWeekly && nDay >= kFirstWeekday && nDay <= kLastWeekday)
        return Str(IDS_ZNDT_MONDAY + static_cast<UINT>(nDay - kFirstWeekday));
    return CString();
}

// The end condition in words, by the kind of the row. Kinds 1 and 2 put the whole parameter text
// into their line; any other nonzero kind, -1 included, leaves the line empty.
CString EndLine(LONG nFirmVariant, int nKind, const PLAN_ROW& row) {
    CString line;
    if (nKind == kEndByRange) {
        // The slices below need eight characters, as in "20250131", which becomes "2025", "01" and
        // "31". Only the length is checked; if either date fails, the line stays empty.
        if (row.strBegin.GetLength() != kDateLength || row.strEnd.GetLength() != kDateLength)
            return line;
        const CString& b = row.strBegin;
        const CString& e = row.strEnd;
        line.Format(Str(nFirmVariant == kVariantNextDebit ? IDS_ZNDT_RANGE_V71 : IDS_ZNDT_RANGE),
                    (LPCSTR)b.Mid(0, 4), (LPCSTR)b.Mid(4, 2), (LPCSTR)b.Mid(6, 2), (LPCSTR)e.Mid(0, 4),
                    (LPCSTR)e.Mid(4, 2), (LPCSTR)e.Mid(6, 2));
    } else if (nKind == kEndByCount) {
        line.Format(Str(IDS_ZNDT_END_COUNT), (LPCSTR)row.strParam);
    } else if (nKind == kEndByAmount) {
        line.Format(Str(IDS_ZNDT_END_AMOUNT), (LPCSTR)row.strParam);
    }
    return line;
}

CString EndBlock(int nKind, const CString& strLine) {
    CString name;
    if (nKind == kEndByRange)
        name = Str(IDS_ZNDT_END_RANGE);
    else if (nKind == kEndByCount)
        name = Str(IDS_ZNDT_END_TOTAL);
    CString block;
    block.Format("%s\r\n%s", (LPCSTR)name, (LPCSTR)strLine);
    return CutGbk(block, kEndBlockBytes);
}

CString Field(IKxJob* pJob, int nField, int nBytes) {
    return ReadFieldGbk(pJob, nField, nBytes);
}

} // namespace

// A code as a number, or -1 for null, empty, more than nine characters or any non-digit. Codes are
// never negative, so -1 cannot be mistaken for one, and the length limit keeps the sum within an
// int. "07" reads as 7.
int PlanCode(const char* pszText) {
    if (!pszText || !*pszText)
        return -1;
    const size_t len = std::strlen(pszText);
    if (len > 9)
        return -1;
    int value = 0;
    for (size_t k = 0; k < len; ++k) {
        if (pszText[k] < '0' || pszText[k] > '9')
            return -1;
        value = value * 10 + (pszText[k] - '0');
    }
    return value;
}

// The n-th ';'-separated part, counted from 1. For "1;15;500;" and n = 3 the loop steps past two
// semicolons and the part is "500"; n = 4 gives the empty rest, and n = 5 finds no further ';' and
// is empty too.
CString PlanParamPart(const char* pszText, int n) {
    if (!pszText || n < 1)
        return CString();
    const char* p = pszText;
    for (int k = 1; k < n; ++k) {
        p = std::strchr(p, ';');
        if (!p)
            return CString();
        ++p;
    }
    const char* end = std::strchr(p, ';');
    const std::string piece = end ? std::string(p, static_cast<size_t>(end - p)) : std::string(p);
    return CutGbk(piece.c_str(), kPartBytes);
}

// Reads one plan from the job's fields. A wealth plan has its company, account, code and name in
// other fields, and its strCycle and strParam stay empty. The parameter text has its own byte
// limit, nParamBytes.
PLAN_ROW ReadPlanRow(IKxJob* pJob, PlanListKind kind, int nBytes, int nParamBytes) {
    PLAN_ROW row;
    const bool bWealth = kind == PLAN_LIST_WEALTH;
    row.strCompany = Field(pJob, bWealth ? FIELD_393 : FIELD_COMPANY_CODE, nBytes);
    row.strAccount = Field(pJob, bWealth ? FIELD_390 : FIELD_FUND_ACCOUNT, nBytes);
    row.strCode = Field(pJob, bWealth ? FIELD_ITEM_CODE : FIELD_FUND_CODE, nBytes);
    row.strName = Field(pJob, bWealth ? FIELD_ITEM_NAME : FIELD_FUND_NAME, nBytes);
    row.strOrder = Field(pJob, FIELD_ORDER_NO, nBytes);
    row.strAmount = Field(pJob, FIELD_AMOUNT, nBytes);
    // Only an empty amount falls back to FIELD_303; an amount of "0" is kept.
    if (row.strAmount.IsEmpty())
        row.strAmount = Field(pJob, FIELD_303, nBytes);
    row.strShares = Field(pJob, FIELD_SHARES, nBytes);
    if (!bWealth) {
        row.strCycle = Field(pJob, FIELD_1228, nBytes);
        row.strParam = Field(pJob, FIELD_PARAM_TEXT, nParamBytes);
    }
    row.strDay = Field(pJob, FIELD_449, nBytes);
    row.strKind = Field(pJob, FIELD_KIND, nBytes);
    row.strBegin = Field(pJob, FIELD_BEGIN_DATE, nBytes);
    row.strEnd = Field(pJob, FIELD_END_DATE, nBytes);
    row.strLarge = Field(pJob, FIELD_LARGE_REDEEM, nBytes);
    row.str169 = Field(pJob, FIELD_169, nBytes);
    row.strDate = Field(pJob, FIELD_DATE, nBytes);
    row.strNav = Field(pJob, FIELD_NAV, nBytes);
    row.strCharge = Field(pJob, FIELD_CHARGE_TYPE, nBytes);
    row.str419 = Field(pJob, FIELD_419, nBytes);
    row.str387 = Field(pJob, FIELD_387, nBytes);
    row.strChecks = Field(pJob, FIELD_CHECK_LIST, nBytes);
    return row;
}

// Builds the question shown before a revoke, together with the end texts FillPlanCancelRequest
// takes later. The wealth test comes first, so bExtended changes nothing there; a redemption plan
// with bExtended gets the extended wording, not its own.
PLAN_REVOKE_TEXT MakePlanRevokeText(PlanListKind kind, BOOL bExtended, LONG nFirmVariant,
                                    const PLAN_ROW& row) {
    PLAN_REVOKE_TEXT out;
    const int nCycle = PlanCode(row.strCycle);
    const int nKind = PlanCode(row.strKind);
    const CString cycle = CycleText(kind, nCycle);
    const CString day = DayText(kind, nCycle, row.strDay);
    out.strEndLine = EndLine(nFirmVariant, nKind, row);
    // The default for every list; only the plain fund branch below may replace it.
    out.strEndText = out.strEndLine;

    if (kind == PLAN_LIST_WEALTH) {
        // The arguments must keep the order and number of the resource string's placeholders,
        // since a variadic call checks neither. The temporary strings behind the pointers live
        // until Format returns.
        out.strConfirm.Format(Str(IDS_ZNDT_CONFIRM_WEALTH), (LPCSTR)Str(IDS_ZNDT_CATEGORY_WEALTH),
                              (LPCSTR)row.strOrder, (LPCSTR)row.strCode, (LPCSTR)row.strName,
                              (LPCSTR)row.strAccount, (LPCSTR)cycle, (LPCSTR)day);
    } else if (bExtended) {
        out.strConfirm.Format(Str(IDS_ZNDT_CONFIRM_EX), (LPCSTR)Str(IDS_ZNDT_CATEGORY_EX),
                              (LPCSTR)row.strOrder, (LPCSTR)row.strCode, (LPCSTR)row.strName,
                              (LPCSTR)row.strAccount, (LPCSTR)cycle, (LPCSTR)day);
    } else if (kind == PLAN_LIST_FUND) {
        // Part 6 uses other codes than row.strKind: here 1 is the total amount and 2 the date
        // range, while strKind has 0 for the range, 1 for the count and 2 for the amount. Any
        // other part keeps the end line.
        const CString part6 = PlanParamPart(row.strParam, 6);
        if (part6 == "1")
            out.strEndText = trading_text::kPlanEndByTotal;
        else if (part6 == "2")
            out.strEndText = trading_text::kPlanEndByDate;
        out.strConfirm.Format(Str(IDS_ZNDT_CONFIRM_FUND), (LPCSTR)Str(IDS_ZNDT_CATEGORY_FUND),
                              (LPCSTR)row.strOrder, (LPCSTR)row.strCode, (LPCSTR)row.strName,
                              (LPCSTR)PlanParamPart(row.strParam, 1), (LPCSTR)PlanParamPart(row.strParam, 2),
                              (LPCSTR)PlanParamPart(row.strParam, 3), (LPCSTR)out.strEndText);
    } else {
        // Everything but "1", an empty field included, is worded as cancelling.
        const CString large = Str(row.strLarge == "1" ? IDS_ZNDT_LARGE_POSTPONE : IDS_ZNDT_LARGE_CANCEL);
        out.strConfirm.Format(Str(IDS_ZNDT_CONFIRM_REDEEM), (LPCSTR)Str(IDS_ZNDT_CATEGORY_REDEEM),
                              (LPCSTR)row.strOrder, (LPCSTR)row.strCode, (LPCSTR)row.strName,
                              (LPCSTR)row.strAccount, (LPCSTR)cycle, (LPCSTR)day, (LPCSTR)row.strShares,
                              (LPCSTR)EndBlock(nKind, out.strEndLine), (LPCSTR)large);
    }
    return out;
}

// Turns a row into the cancel request of its mode. A missing job or a kind that is no number
// returns FALSE before the job is touched, so the caller must not send it then. The text must come
// from MakePlanRevokeText for the same row.
BOOL FillPlanCancelRequest(IKxJob* pJob, const PLAN_LIST_MODE& mode, BOOL bExtended, const PLAN_ROW& row,
                           const PLAN_REVOKE_TEXT& text) {
    const int nKind = PlanCode(row.strKind);
    if (!pJob || nKind < 0)
        return FALSE;
    const bool bWealth = mode.nKind == PLAN_LIST_WEALTH;
    const bool bRedeem = mode.nKind == PLAN_LIST_REDEEM;
    // A plain fund plan takes its amount and date from the parameter text instead of the row's own
    // fields: "1;15;500;" sends 500 as FIELD_AMOUNT and 15 as FIELD_DATE.
    const bool bFundRecord = mode.nKind == PLAN_LIST_FUND && !bExtended;
    pJob->Reset(0);
    pJob->SetFuncNo(static_cast<int>(mode.nCancelFunc));
    pJob->SetField(FIELD_COMPANY_CODE, row.strCompany, 0);
    pJob->SetField(FIELD_FUND_ACCOUNT, row.strAccount, 0);
    pJob->SetField(FIELD_FUND_CODE, row.strCode, 0);
    pJob->SetField(FIELD_ORDER_NO, row.strOrder, 0);
    pJob->SetFieldInt(FIELD_KIND, nKind);
    pJob->SetField(FIELD_449, row.strDay, 0);
    // The dates count only when the plan ends by range; for other kinds both fields are still set,
    // but empty.
    pJob->SetField(FIELD_BEGIN_DATE, nKind == kEndByRange ? (LPCSTR)row.strBegin : "", 0);
    pJob->SetField(FIELD_END_DATE, nKind == kEndByRange ? (LPCSTR)row.strEnd : "", 0);
    pJob->SetField(FIELD_PARAM_TEXT, bWealth ? "" : (LPCSTR)row.strParam, 0);
    // A redemption plan is measured in shares, so it sends FIELD_SHARES and no FIELD_AMOUNT.
    if (bRedeem)
        pJob->SetField(FIELD_SHARES, row.strShares, 0);
    else
        pJob->SetField(FIELD_AMOUNT,
                       bFundRecord ? (LPCSTR)PlanParamPart(row.strParam, 3) : (LPCSTR)row.strAmount, 0);
    pJob->SetField(FIELD_169, row.str169, 0);
    // End kinds 1 and 2 carry the end condition as a second 1227; the host takes the last value.
    if (nKind == kEndByCount || nKind == kEndByAmount)
        pJob->SetField(FIELD_PARAM_TEXT, text.strEndText, 0);
    pJob->SetField(FIELD_1228, bWealth ? "" : (LPCSTR)row.strCycle, 0);
    pJob->SetField(FIELD_DATE, bFundRecord ? (LPCSTR)PlanParamPart(row.strParam, 2) : (LPCSTR)row.strDate, 0);
    return TRUE;
}

// Leaves the plan's values in a named parameter set. Begin comes first because it names the set
// the values go into; a null pParams writes nothing.
void WritePlanModifySet(IFeatureParams* pParams, const PLAN_ROW& row) {
    if (!pParams)
        return;
    pParams->Begin(trading_text::kPlanModifySet, trading_text::kPlanSetTag);
    // The entries refer to the row's strings without copying them, which holds because the row
    // outlives the loop.
    const struct {
        int nField;
        const CString& value;
    } values[] = {
        {FIELD_FUND_CODE, row.strCode},
        {FIELD_FUND_ACCOUNT, row.strAccount},
        {FIELD_FUND_NAME, row.strName},
        {FIELD_449, row.strDay},
        {FIELD_AMOUNT, row.strAmount},
        {FIELD_BEGIN_DATE, row.strBegin},
        {FIELD_END_DATE, row.strEnd},
        {FIELD_COMPANY_CODE, row.strCompany},
        {FIELD_ORDER_NO, row.strOrder},
        {FIELD_NAV, row.strNav},
        {FIELD_CHARGE_TYPE, row.strCharge},
        {FIELD_419, row.str419},
        {FIELD_387, row.str387},
        {FIELD_169, row.str169},
        {FIELD_PARAM_TEXT, row.strParam},
        {FIELD_CHECK_LIST, row.strChecks},
    };
    for (const auto& v : values)
        pParams->SetValue(v.nField, v.value);
}

// The smaller set: the first nine fields of the modify set, without the net value, charge type,
// parameter text, check list and fields 419, 387 and 169.
void WritePlanReentrySet(IFeatureParams* pParams, const PLAN_ROW& row) {
    if (!pParams)
        return;
    pParams->Begin(trading_text::kPlanReentrySet, trading_text::kPlanSetTag);
    const struct {
        int nField;
        const CString& value;
    } values[] = {
        {FIELD_FUND_CODE, row.strCode}, {FIELD_FUND_ACCOUNT, row.strAccount},
        {FIELD_FUND_NAME, row.strName}, {FIELD_449, row.strDay},
        {FIELD_AMOUNT, row.strAmount},  {FIELD_BEGIN_DATE, row.strBegin},
        {FIELD_END_DATE, row.strEnd},   {FIELD_COMPANY_CODE, row.strCompany},
        {FIELD_ORDER_NO, row.strOrder},
    };
    for (const auto& v : values)
        pParams->SetValue(v.nField, v.value);
}

// Chooses the message after a cancel request. The redemption function is tested before the firm
// variant, so variants change only the other cancels. Variants 76 and 1 have their own wording
// only without an order number; with one they share the common text.
CString PlanCancelResultText(long nFunc, LONG nFirmVariant, const char* pszOrder) {
    const bool bNumber = pszOrder && *pszOrder;
    UINT nId = 0;
    if (nFunc == FUNC_FIXED_REDEEM_CANCEL)
        nId = bNumber ? IDS_ZNDT_REDEEM_SENT_NO : IDS_ZNDT_REDEEM_SENT;
    else if (nFirmVariant == kVariantContractNo26)
        nId = bNumber ? IDS_ZNDT_SENT_V26_NO : IDS_ZNDT_SENT_V26;
    else if (nFirmVariant == kVariantFundPlan71)
        nId = bNumber ? IDS_ZNDT_SENT_V71_NO : IDS_ZNDT_SENT_V71;
    else if (nFirmVariant == kVariantTimedAmount76)
        nId = bNumber ? IDS_ZNDT_SENT_NO : IDS_ZNDT_SENT_V76;
    else if (nFirmVariant == kVariantPlanSubmitted1)
        nId = bNumber ? IDS_ZNDT_SENT_NO : IDS_ZNDT_SENT_V1;
    else
        nId = bNumber ? IDS_ZNDT_SENT_NO : IDS_ZNDT_SENT;
    CString text;
    // Only the texts with a number go through Format, with the order number as their one argument;
    // the others are taken as they stand.
    if (bNumber)
        text.Format(Str(nId), pszOrder);
    else
        text = Str(nId);
    return text;
}
