// The prompts of a fund risk status, as tables by state: for each firm variant the box, its text,
// flags and button list, and what the investor's answer leads to.
#include "orvanta/compliance/fund_risk_answer.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/compliance_state.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/string_table.h"

#include "host/protocol.h"

namespace {

// Box flags.
const UINT kAsk = 0x21;      // OK and Cancel, question icon
const UINT kAskInfo = 0x41;  // OK and Cancel, information icon
// A Yes/No box returns IDYES (6) or IDNO, not IDOK (1), so a row with these flags has to test
// IDYES; kOkOpens would not match and the assessment would not open.
const UINT kYesNo = 0x24;    // Yes and No, question icon
// RunLevelStep uses its own constant, kLevelFlags, with the same value for variant 30, so a change
// here does not reach that box.
const UINT kChoice = 0x147;  // the host's three-way box of variant 7 and 30
const UINT kState1Ex = 0x4D; // variant 7's state-1 box
const UINT kLetter = 0x2F;   // the letters of variant 34 that offer confirmation

const FundPromptOutcome kOkOpens = {IDOK, FPA_OPEN_ASSESSMENT};
// For FPB_MESSAGE_EX rows, whose results are plain button numbers. IDOK is 1 too, so this equals
// kOkOpens in value; the two names keep the kinds of box apart.
const FundPromptOutcome kFirstOpens = {1, FPA_OPEN_ASSESSMENT};
// Matches whatever the box returned, so it has to stand last in a row: an outcome placed after it
// could not be reached.
const FundPromptOutcome kNone = {FPR_ANY, FPA_NOTHING};

// State 3: the assessment has expired.
const FundPrompt kExpiredPrompts[] = {
    {40,
     FPC_ALWAYS,
     FALSE,
     FPB_MESSAGE,
     FPT_STRING,
     IDS_OWN_EXPIRED_VARIANT40,
     0,
     kAskInfo,
     0,
     nullptr,
     {kOkOpens, kNone}},
    {67,
     FPC_ALWAYS,
     FALSE,
     FPB_MESSAGE,
     FPT_STRING,
     IDS_OWN_LEVEL_EXPIRED,
     0,
     kAskInfo,
     0,
     nullptr,
     {kOkOpens, kNone}},
    {72,
     FPC_ALWAYS,
     FALSE,
     FPB_MESSAGE,
     FPT_STRING,
     IDS_OWN_LEVEL_EXPIRED,
     0,
     kAskInfo,
     0,
     nullptr,
     {kOkOpens, kNone}},
    {47,
     FPC_ALWAYS,
     FALSE,
     FPB_MESSAGE_EX,
     FPT_STRING,
     IDS_OWN_EXPIRED_VARIANT47,
     0,
     kAskInfo,
     IDS_OWN_RENEW_BUTTON,
     nullptr,
     {kFirstOpens, kNone}},
    // Variant 34 writes only when the server asks for the letter.
    {34,
     FPC_EXPIRY_ASKED,
     FALSE,
     FPB_MESSAGE_EX,
     FPT_EXPIRY_LETTER,
     0,
     0,
     kLetter,
     IDS_OWN_LETTER_EXPIRY_BUTTONS,
     nullptr,
     {{1, FPA_ACCEPT_EXPIRY}, {4, FPA_OPEN_ASSESSMENT}}},
    {7,
     FPC_ALWAYS,
     FALSE,
     FPB_MESSAGE_EX,
     FPT_FIELD_250,
     0,
     0,
     kChoice,
     IDS_OWN_ASSESS_NOW_BUTTONS,
     nullptr,
     {{1, FPA_OPEN_ASSESSMENT_EX}, kNone}},
    {FPV_OTHER,
     FPC_ALWAYS,
     FALSE,
     FPB_MESSAGE,
     FPT_STRING,
     IDS_OWN_CONFIRM_OR_RENEW,
     0,
     kAskInfo,
     0,
     nullptr,
     {{IDOK, FPA_CONFIRM_LAST}, {FPR_ANY, FPA_OPEN_ASSESSMENT}}},
};

// State 0: not assessed.
const FundPrompt kNotAssessedPrompts[] = {
    {16, FPC_ALWAYS, FALSE, FPB_NONE, FPT_NONE, 0, 0, 0, 0, nullptr, {kNone, kNone}},
    {6,
     FPC_ALWAYS,
     TRUE,
     FPB_MESSAGE,
     FPT_STRING,
     IDS_OWN_NOT_ASSESSED,
     0,
     kAsk,
     0,
     nullptr,
     {kOkOpens, kNone}},
    {40,
     FPC_ALWAYS,
     FALSE,
     FPB_MESSAGE,
     FPT_STRING_PAIR,
     IDS_OWN_NOT_ASSESSED_VARIANT40,
     IDS_OWN_ASSESS_NOW_VARIANT40,
     kYesNo,
     0,
     nullptr,
     {{IDYES, FPA_OPEN_ASSESSMENT}, kNone}},
    {34,
     FPC_NOTHING_ASSESSED,
     FALSE,
     FPB_MESSAGE_EX,
     FPT_PENDING_LETTER,
     0,
     0,
     kAsk,
     0,
     compliance_text::kOwnLetterStartButton,
     {kFirstOpens, kNone}},
    {34,
     FPC_ALWAYS,
     FALSE,
     FPB_MESSAGE_EX,
     FPT_SYSTEM_LETTER,
     0,
     0,
     kLetter,
     0,
     compliance_text::kOwnLetterSystemButtons,
     {{1, FPA_ACCEPT_SYSTEM}, {4, FPA_OPEN_ASSESSMENT}}},
    {7,
     FPC_FIELD_250_SET,
     FALSE,
     FPB_MESSAGE_EX,
     FPT_FIELD_250,
     0,
     0,
     kChoice,
     IDS_OWN_ASSESS_NOW_BUTTONS,
     nullptr,
     {{1, FPA_OPEN_ASSESSMENT_EX}, kNone}},
    {39,
     FPC_ALWAYS,
     FALSE,
     FPB_MESSAGE,
     FPT_STRING,
     IDS_OWN_NOT_ASSESSED_VARIANT39,
     0,
     kAsk,
     0,
     nullptr,
     {kOkOpens, kNone}},
    {67,
     FPC_ALWAYS,
     FALSE,
     FPB_MESSAGE,
     FPT_STRING,
     IDS_OWN_NOT_ASSESSED_VARIANT67,
     0,
     kAsk,
     0,
     nullptr,
     {kOkOpens, kNone}},
    // Variant 30 showed its JJCPTipInfo box before the prompts; it does not come a second time.
    {30, FPC_ALWAYS, FALSE, FPB_NONE, FPT_NONE, 0, 0, 0, 0, nullptr, {kNone, kNone}},
    {33, FPC_ALWAYS, FALSE, FPB_MESSAGE, FPT_TIP_SH, 0, 0, kAsk, 0, nullptr, {kOkOpens, kNone}},
    {47,
     FPC_ALWAYS,
     FALSE,
     FPB_MESSAGE,
     FPT_STRING,
     IDS_OWN_NOT_ASSESSED_VARIANT47,
     0,
     kAsk,
     0,
     nullptr,
     {kOkOpens, kNone}},
    {FPV_OTHER,
     FPC_ALWAYS,
     FALSE,
     FPB_MESSAGE,
     FPT_STRING,
     IDS_OWN_NOT_ASSESSED,
     0,
     kAsk,
     0,
     nullptr,
     {kOkOpens, kNone}},
};

// State 1.
const FundPrompt kState1Prompts[] = {
    {16,
     FPC_ALWAYS,
     FALSE,
     FPB_MESSAGE,
     FPT_STRING,
     IDS_OWN_NOT_ASSESSED,
     0,
     kAsk,
     0,
     nullptr,
     {kOkOpens, kNone}},
    // Variant 30 ran its level step before the prompts; it does not run a second time.
    {30, FPC_ALWAYS, FALSE, FPB_NONE, FPT_NONE, 0, 0, 0, 0, nullptr, {kNone, kNone}},
    {7,
     FPC_FIELD_250_SET,
     FALSE,
     FPB_MESSAGE_EX,
     FPT_FIELD_250,
     0,
     0,
     kState1Ex,
     0,
     nullptr,
     {{1, FPA_CONFIRM_STATE1}, kNone}},
    {FPV_OTHER, FPC_ALWAYS, FALSE, FPB_NONE, FPT_NONE, 0, 0, 0, 0, nullptr, {kNone, kNone}},
};

// Ties a state to its rows. The row arrays differ in length, so the count travels with the
// pointer; the arrays are static and nothing here is freed.
struct FundPromptTable {
    LONG nState;
    const FundPrompt* pRows;
    size_t nRows;
};

// N is deduced from the array itself, so a row added to a table is counted without further edits.
// kExpiredPrompts, for example, gives nRows = 7.
template <size_t N> constexpr FundPromptTable TableOf(LONG nState, const FundPrompt (&rows)[N]) {
    return FundPromptTable{nState, rows, N};
}

// A state is looked up here by value, so the order of the entries does not matter. A new state's
// rows take effect only once they are listed here.
const FundPromptTable kPromptTables[] = {
    TableOf(3, kExpiredPrompts),
    TableOf(0, kNotAssessedPrompts),
    TableOf(1, kState1Prompts),
};

BOOL ConditionHolds(FundPromptCondition condition, const FundRiskValues& values) {
    switch (condition) {
    case FPC_ALWAYS:
        return TRUE;
    case FPC_FIELD_250_SET:
        return !values.str250.IsEmpty();
    // Either field is enough: n474 = 4 with n1227 = 0 brings the expiry letter, and so does n1227
    // = 1 with any n474.
    case FPC_EXPIRY_ASKED:
        return values.n474 == 4 || values.n1227 == 1;
    case FPC_NOTHING_ASSESSED:
        return values.n474 == 5;
    }
    // Reached only by a value outside the enumeration; such a row counts as not applying.
    return FALSE;
}

// The first match wins, so a conditional row must stand above an FPC_ALWAYS row of the same
// variant. In state 0, variant 34 with n474 = 5 gets the pending letter from its first row; any
// other n474 falls through to the system letter.
const FundPrompt* FindInRows(const FundPromptTable& table, LONG nVariant, const FundRiskValues& values) {
    for (size_t i = 0; i < table.nRows; ++i) {
        const FundPrompt& row = table.pRows[i];
        if (row.nVariant == nVariant && ConditionHolds(row.condition, values))
            return &row;
    }
    return nullptr;
}

// Looks at the variant alone and leaves conditions out on purpose. Variant 7 in state 0 with an
// empty field 250 has a row, so it gets no prompt at all; if conditions counted here, it would
// fall back to the FPV_OTHER box.
BOOL HasRowsFor(const FundPromptTable& table, LONG nVariant) {
    for (size_t i = 0; i < table.nRows; ++i)
        if (table.pRows[i].nVariant == nVariant)
            return TRUE;
    return FALSE;
}

} // namespace

const FundPrompt* FindFundPrompt(LONG nState, LONG nFirmVariant, const FundRiskValues& values) {
    for (const FundPromptTable& table : kPromptTables) {
        if (table.nState != nState)
            continue;
        // The choice between own and general rows is made once for the whole table, and the two
        // sets are never mixed. Variant 25 in state 3 has no row and gets the FPV_OTHER one. The
        // pointer returned leads into the static tables, so the caller must not free it.
        return FindInRows(table, HasRowsFor(table, nFirmVariant) ? nFirmVariant : FPV_OTHER, values);
    }
    return nullptr;
}

void DoFundPromptAction(const OwnAnswer& answer, FundPromptAction action) {
    switch (action) {
    case FPA_NOTHING:
        break;
    case FPA_OPEN_ASSESSMENT:
        OwnOpenFeature(answer.host, OWN_FEATURE_FUND_ASSESSMENT);
        break;
    case FPA_OPEN_ASSESSMENT_EX:
        OwnOpenFeature(answer.host, OWN_FEATURE_FUND_ASSESSMENT_EX);
        break;
    case FPA_CONFIRM_LAST:
        SendOwnRequest(answer.host, FUNC_RISK_ASSESS_SUBMIT, OWN_TAG_FUND_CONFIRM,
                       {{FIELD_RETURN_CODE, OWN_CAPITAL_ACCOUNT}, {FIELD_KIND, "0"}, {FIELD_OP_MODE, "2"}});
        break;
    // This request and the one for FPA_ACCEPT_SYSTEM share function and tag; only FIELD_OP_MODE,
    // "5" against "4", tells them apart.
    case FPA_ACCEPT_EXPIRY:
        SendOwnRequest(answer.host, FUNC_RISK_ASSESS_SUBMIT, OWN_TAG_LETTER_CONFIRM,
                       {{FIELD_RETURN_CODE, OWN_CAPITAL_ACCOUNT}, {FIELD_OP_MODE, "5"}});
        break;
    case FPA_ACCEPT_SYSTEM:
        SendOwnRequest(answer.host, FUNC_RISK_ASSESS_SUBMIT, OWN_TAG_LETTER_CONFIRM,
                       {{FIELD_RETURN_CODE, OWN_CAPITAL_ACCOUNT}, {FIELD_OP_MODE, "4"}});
        break;
    // RunLevelStep sends the same function and tag with "5" in FIELD_RESULT_CODE, so the value is
    // what separates the two requests.
    case FPA_CONFIRM_STATE1:
        SendOwnRequest(answer.host, FUNC_FUND_INFO_QUERY, OWN_TAG_FUND_INFO, {{FIELD_RESULT_CODE, "2"}});
        break;
    }
}

void RunFundPrompt(const OwnAnswer& answer, const FundPrompt& prompt, const FundRiskValues& values) {
    // Set before any box appears, so the pair stays set whatever the investor answers.
    if (prompt.bExplainPair) {
        g_RiskExplainPending = 1;
        g_RiskExplainShow = 1;
    }
    // Returns before the outcomes are read, so an action entered in an FPB_NONE row would not run.
    if (prompt.box == FPB_NONE)
        return;
    // The variant 34 letters greet the customer by g_RiskCustomerName, which StoreStatus has to
    // fill before this point.
    const CString strText = FundPromptTextOf(prompt, values);
    int nResult = 0;
    if (prompt.box == FPB_MESSAGE) {
        nResult = OwnBox(answer, strText, prompt.nFlags);
    } else {
        // A string-table id takes precedence over a literal list. With neither, as in variant 7's
        // state 1 row, null is passed.
        LPCSTR pszButtons = prompt.nButtonsId ? GetString(nullptr, prompt.nButtonsId) : prompt.pszButtons;
        nResult = OwnBoxEx(answer, strText, prompt.nFlags, pszButtons);
    }
    // In the general state 3 row, IDOK confirms the last assessment and any other result, Cancel
    // included, opens a new one. Where no outcome matches, as with result 2 on a variant 34 letter
    // that lists 1 and 4, nothing happens.
    for (const FundPromptOutcome& outcome : prompt.outcomes) {
        if (outcome.nResult == FPR_ANY || outcome.nResult == nResult) {
            DoFundPromptAction(answer, outcome.action);
            // Stops at the first match; without it, IDOK in that state 3 row would also reach the
            // FPR_ANY outcome and open the assessment after confirming.
            return;
        }
    }
}
