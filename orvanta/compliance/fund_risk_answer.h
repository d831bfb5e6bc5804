// Inside the handling of the fund risk status (tag 1): the answer's values, and the prompts that
// follow the store step, as data tables by state and firm variant (fund_risk_prompts.cpp) with the
// texts they are made of (fund_risk_letters.cpp).
#pragma once

#include "orvanta/compliance/own_answer_steps.h"

#include "mfc/cstring.h"
#include "win/types.h"

// The fields of the first row of a fund risk-status answer, each read as its buffer holds it.
struct FundRiskValues {
    LONG nState = 0;        // 1223: 0 not assessed, 3 expired, 1 (firm variants 16, 30, 7) ...
    LONG nCustomerType = 0; // 450
    CString strName;        // 122
    CString strAddress;     // 1249: the assessment web page for this investor (511 bytes at most)
    LONG n474 = 0;          // 474: variant 25 rights notice accepted; variant 34 which letter
    LONG n157 = 0;          // 157: variant 30, 1 asks for the level message
    LONG n1227 = 0;         // 1227: variant 30 fund order prompt; variant 34 expiry letter
    LONG n250 = 0;          // 250 as a number: variant 30 stock prompt
    CString str250;         // 250 as a text: variant 7's prompt (2048 bytes there)
    CString strLevelName;   // 182
    CString strDate;        // 142
    CString strResult;      // 149
};

// What an answer of a box leads to.
enum FundPromptAction {
    FPA_NOTHING,
    FPA_OPEN_ASSESSMENT,    // "fund.JJCP"
    FPA_OPEN_ASSESSMENT_EX, // "JJCPEX"
    FPA_CONFIRM_LAST,       // 136 {121, 234 "0", 113 "2"}, tag 5 (its text is shown then)
    FPA_ACCEPT_EXPIRY,      // 136 {121, 113 "5"}, tag 136
    FPA_ACCEPT_SYSTEM,      // 136 {121, 113 "4"}, tag 136
    FPA_CONFIRM_STATE1,     // 2110 {1223 "2"}, tag 2110
};

enum FundPromptBox {
    FPB_NONE,       // no box
    FPB_MESSAGE,    // IKxGUIUtility::MessageBox
    FPB_MESSAGE_EX, // IKxGUIUtility::MessageBoxEx (option 1, a button list or none)
};

enum FundPromptText {
    FPT_NONE,
    FPT_STRING,         // string nTextId
    FPT_STRING_PAIR,    // "%s\r\n\r\n%s" of strings nTextId and nTextId2
    FPT_TIP_SH,         // the configured JJTIPSH
    FPT_FIELD_250,      // the answer's field 250
    FPT_EXPIRY_LETTER,  // firm variant 34, state 3
    FPT_SYSTEM_LETTER,  // firm variant 34, state 0, a system assessment to confirm
    FPT_PENDING_LETTER, // firm variant 34, state 0, nothing assessed yet (field 474 reads 5)
};

// When a row applies (besides its firm variant).
enum FundPromptCondition {
    FPC_ALWAYS,
    FPC_FIELD_250_SET,    // field 250 is not empty
    FPC_EXPIRY_ASKED,     // field 474 reads 4 or field 1227 reads 1
    FPC_NOTHING_ASSESSED, // field 474 reads 5
};

// Any result of the box.
#define FPR_ANY (-1)

struct FundPromptOutcome {
    int nResult; // the box's result, or FPR_ANY
    FundPromptAction action;
};

// One prompt: for a firm variant (FPV_OTHER: every variant without a row of its own) and a
// condition, the box, its text, flags and button list, and what its results lead to (the first
// outcome that matches; none: nothing).
#define FPV_OTHER (-1)
struct FundPrompt {
    LONG nVariant;
    FundPromptCondition condition;
    BOOL bExplainPair; // first set the assessment-explanation pair (firm variant 6)
    FundPromptBox box;
    FundPromptText text;
    UINT nTextId;
    UINT nTextId2;
    UINT nFlags;
    UINT nButtonsId;   // the button list from the string table, or 0
    LPCSTR pszButtons; // a literal button list, or null (with nButtonsId 0: no list)
    FundPromptOutcome outcomes[2];
};

// The prompt of a state in the current firm variant: of the rows of that variant (or, when it has
// none, of the FPV_OTHER rows) the first whose condition holds; null when none does or when the
// state has no table (states other than 0, 1 and 3).
const FundPrompt* FindFundPrompt(LONG nState, LONG nFirmVariant, const FundRiskValues& values);

// The box text of a prompt.
CString FundPromptTextOf(const FundPrompt& prompt, const FundRiskValues& values);
// Does what an outcome asks for.
void DoFundPromptAction(const OwnAnswer& answer, FundPromptAction action);
// Shows a prompt and acts on its result.
void RunFundPrompt(const OwnAnswer& answer, const FundPrompt& prompt, const FundRiskValues& values);

// Firm variant 30's level step: the order and stock prompt switches, then the level message.
void RunLevelStep(const OwnAnswer& answer, const FundRiskValues& values);
