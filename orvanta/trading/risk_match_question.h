// The risk-match question an order answer may bring: the server checked the product against the
// investor's risk level (FIELD_RESULT_CODE "1" in the order) and answers 1223 = 1 when they do not
// match. The screen then asks whether to go on; how it asks depends on the firm variant, as a
// table: the box's flags, its button list, which results go on, which one asks never again and
// which one sends the investor to a new assessment.
//
// The host's boxes answer as their flags choose: 0x149 (yes/no) 6 or 7, 0x41 (OK/Cancel) 1 or 2,
// 0x14F with a button list 1, 2 or 4 for the first, second and third button. Only the results a
// rule names go on; any other result declines.
#pragma once

#include "mfc/cstring.h"

class IKxGUIUtility;

struct RISK_QUESTION_RULE {
    LONG nFirmVariant;          // -1: every variant without a line of its own
    UINT nFlags;                // the box's flags
    BOOL bButtonList;           // MessageBoxEx with a button list, else MessageBox
    UINT nButtonsId;            // the button list's string-table ID, or 0
    LPCSTR pszButtons;          // the button list as a built-in text, or null
    int nAccept;                // the result that goes on
    int nAcceptNoMoreAsking;    // the result that goes on and stops the question for this user (0: none)
    int nReassess;              // the result that opens the assessment instead (0: none)
    BOOL bOnlyWithNoMoreAsking; // the line holds only for screens that offer "never ask again"
};

// How the investor answered.
enum RiskQuestionAnswer {
    RISK_DECLINED = 0,
    RISK_ACCEPTED,
    RISK_ACCEPTED_NO_MORE_ASKING, // accepted, and the question is not to be asked again
    RISK_REASSESS,                // the investor chose a new assessment ("fund.JJCP")
};

// The table, in variant order, the default line last; *pCount gets its length.
const RISK_QUESTION_RULE* GetRiskQuestionRules(size_t* pCount);
// The line of a variant; bOffersNoMoreAsking tells whether the screen offers the choice never to be
// asked again (the subscription screen does; the others take the default line there).
const RISK_QUESTION_RULE& GetRiskQuestionRule(LONG nFirmVariant, BOOL bOffersNoMoreAsking);

// The question: the server's text when it has one, else 10308 with the word of the mode (firm
// variant 30: the built-in text with its 31 blanks).
CString RiskQuestionText(LONG nFirmVariant, LPCSTR pszServerText, LPCSTR pszModeWord);
// The caption's string-table ID: firm variant 24 12014, or 12013 for a product whose row carries
// the flag 397; every other variant 10309.
UINT RiskQuestionCaptionId(LONG nFirmVariant, BOOL bProductFlag397);

// Asks through the host's box by the rule and reads the result. nFirmVariant is the variant the
// rule was chosen for. A variant that asks twice
// (AsksRiskQuestionTwice) asks once more after an accepting answer, with caption 10309 and 0x149,
// and only IDYES then goes on. No GUI utility: declined.
RiskQuestionAnswer AskRiskQuestion(IKxGUIUtility* pGui, HWND hOwner, LPCSTR pszText, LPCSTR pszCaption,
                                   const RISK_QUESTION_RULE& rule, LONG nFirmVariant);
