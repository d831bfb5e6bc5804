// The risk-match question by firm variant.
#include "orvanta/trading/risk_match_question.h"

#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/firm_variants.h"
#include "orvanta/trading/trading_literals.h"

#include "host/ikxguiutility.h"
#include "win/types.h"

namespace {

// The host's box kinds the table uses.
constexpr UINT kYesNo = 0x149;      // answers IDYES 6 / IDNO 7
constexpr UINT kOkCancel = 0x41;    // answers IDOK 1 / IDCANCEL 2
constexpr UINT kButtonList = 0x14F; // answers 1, 2, 4 for the buttons of the list
constexpr int kIdOk = 1;
constexpr int kIdYes = 6;
constexpr int kFirstButton = 1;
constexpr int kThirdButton = 4;

// The -1 line must stay last, because GetRiskQuestionRule falls back to the last entry by
// position. A 0 in the two optional result columns means that the box has no such answer.
const RISK_QUESTION_RULE kRules[] = {
    {24, kOkCancel, FALSE, 0, nullptr, kIdOk, 0, 0, FALSE},
    {30, kButtonList, TRUE, 0, trading_text::kRiskButtonsVariant30, kFirstButton, kThirdButton, 0, TRUE},
    {34, kButtonList, TRUE, IDS_RISK_BUTTONS_REASSESS, nullptr, kFirstButton, 0, kThirdButton, FALSE},
    {102, kYesNo, FALSE, 0, nullptr, kIdYes, 0, 0, FALSE},
    {-1, kYesNo, FALSE, 0, nullptr, kIdYes, 0, 0, FALSE},
};
constexpr size_t kRuleCount = sizeof(kRules) / sizeof(kRules[0]);

} // namespace

const RISK_QUESTION_RULE* GetRiskQuestionRules(size_t* pCount) {
    if (pCount)
        *pCount = kRuleCount;
    return kRules;
}

// Example: variant 30 gets its three-button line when the screen offers no more asking, otherwise
// the yes/no default; variant 34 gets its line either way.
const RISK_QUESTION_RULE& GetRiskQuestionRule(LONG nFirmVariant, BOOL bOffersNoMoreAsking) {
    for (const RISK_QUESTION_RULE& rule : kRules) {
        if (rule.nFirmVariant != nFirmVariant)
            continue;
        // Leaving the loop leads to the default line below.
        if (rule.bOnlyWithNoMoreAsking && !bOffersNoMoreAsking)
            break;
        return rule;
    }
    return kRules[kRuleCount - 1];
}

CString RiskQuestionText(LONG nFirmVariant, LPCSTR pszServerText, LPCSTR pszModeWord) {
    // A server text is used as it stands, without the mode word.
    if (pszServerText && *pszServerText)
        return CString(pszServerText);
    CString text;
    // A null word becomes empty text, since it is passed to a %s.
    LPCSTR word = pszModeWord ? pszModeWord : "";
    if (nFirmVariant == 30)
        text.Format(trading_text::kRiskQuestionVariant30, word);
    else
        text.Format(GetString(nullptr, IDS_RISK_QUESTION), word);
    return text;
}

UINT RiskQuestionCaptionId(LONG nFirmVariant, BOOL bProductFlag397) {
    if (nFirmVariant == 24)
        return bProductFlag397 ? IDS_RISK_CAPTION_CONFIRM : IDS_RISK_CAPTION_DISCLOSE;
    return IDS_RISK_CAPTION;
}

RiskQuestionAnswer AskRiskQuestion(IKxGUIUtility* pGui, HWND hOwner, LPCSTR pszText, LPCSTR pszCaption,
                                   const RISK_QUESTION_RULE& rule, LONG nFirmVariant) {
    if (!pGui)
        return RISK_DECLINED;
    int result;
    if (rule.bButtonList) {
        // The built-in text goes before the string table: variant 30 brings its own list, variant
        // 34 has a null text and loads its list by ID.
        CString buttons =
            rule.pszButtons ? CString(rule.pszButtons) : CString(GetString(nullptr, rule.nButtonsId));
        result = pGui->MessageBoxEx(pszText, pszCaption, rule.nFlags, hOwner, 1, buttons);
    } else {
        result = pGui->MessageBox(pszText, pszCaption, rule.nFlags, hOwner, nullptr);
    }
    // Tested before the accepting results, so a reassessment never meets the second question.
    // Result 4 returns here for variant 34, but for variant 30 it means accepted without further
    // asking.
    if (rule.nReassess != 0 && result == rule.nReassess)
        return RISK_REASSESS;
    RiskQuestionAnswer answer;
    if (result == rule.nAccept)
        answer = RISK_ACCEPTED;
    else if (rule.nAcceptNoMoreAsking != 0 && result == rule.nAcceptNoMoreAsking)
        answer = RISK_ACCEPTED_NO_MORE_ASKING;
    else
        return RISK_DECLINED;
    // The second box is always yes/no, whatever flags the rule has. A yes keeps the first answer,
    // including the wish not to be asked again.
    if (AsksRiskQuestionTwice(nFirmVariant) &&
        pGui->MessageBox(pszText, GetString(nullptr, IDS_RISK_CAPTION), kYesNo, hOwner, nullptr) != kIdYes)
        return RISK_DECLINED;
    return answer;
}
