// The compliance steps of a bank wealth-product order, as data and pure functions: which question
// an order answer asks at its step, the step that follows an accepted question, the preparation of
// the server's question texts, the split of a document field into title and body, and the delay of
// the result fetch of firm variant 75.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

// What an order answer asks before the order goes on.
enum BankLcQuestion {
    BANKLC_ASK_NONE = 0,          // a final answer: the order number or the server's text
    BANKLC_ASK_NOTHING_NEXT,      // the agreement step without a question: the next step at once
    BANKLC_ASK_AGREEMENT,         // field 149 split at '@', read and accepted
    BANKLC_ASK_RISK_CONFIRM,      // firm variant 71: the risk text in the suitability confirmation
    BANKLC_ASK_RISK_DOCUMENTS,    // firm variant 51: field 251 confirmed, then field 252 read
    BANKLC_ASK_RISK_TAB_DOCUMENT, // firm variant 52: field 149 split at a tab, read
    BANKLC_ASK_RISK_BOX,          // any other variant: the risk text in a yes/no box
    BANKLC_ASK_QUESTIONNAIRE,     // firm variant 51, code 5: the questionnaire, else the 51 documents
};

struct BANKLC_STEP_RULE {
    BankLcQuestion question;
    int nNextStep; // the step sent once the question is accepted; -1 for a final answer
};

// The rule for an answer with code nCode to a request sent at nStep. Redemption never asks;
// nRiskStep is the switch of the risk step (bBanklcCFXJS).
BANKLC_STEP_RULE BankLcStepRule(int nMode, int nStep, int nCode, int nFirmVariant, LONG nRiskStep);

// Field 1223 of an answer (or a step text) read as a number: blanks around it are dropped; a
// missing or non-numeric text is 0.
int BankLcAnswerCode(LPCSTR pszText);

// A question text as it is shown: the text (or the default string nDefaultId when it is empty; 0:
// none) with the two characters "\t" as a tab, the four characters "\r\n" as a line break, and
// "<br />" and "<br/>" as a line break followed by four blanks. Walked character by character, so
// a backslash that is the second byte of a Chinese character is never taken.
CString BankLcPrepareText(LPCSTR pszText, UINT nDefaultId);

// A document field: the title before the first separator, cut to kBankLcTitleMax bytes on a
// character boundary ("理财产品电子协议" when empty), and the body, everything after it, whole and
// prepared as a question text. A field without the separator is all title. The separator is
// looked for by characters, never inside a Chinese character.
struct BANKLC_DOCUMENT {
    CString strTitle;
    CString strBody;
};
constexpr int kBankLcTitleMax = 98;
BANKLC_DOCUMENT BankLcSplitDocument(LPCSTR pszField, char chSeparator);

// The screen's window timer of the result fetch.
constexpr UINT_PTR kBankLcResultTimer = 1;

// The delay before the result fetch, in milliseconds: the setting clamped to 0 .. 60,000.
constexpr LONG kBankLcDelayMax = 60000;
UINT BankLcResultDelay(LONG nSetting);
