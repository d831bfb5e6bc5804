// The texts of the fund risk-status prompts: string-table texts, the configured tips, the
// server's text, the letters of firm variant 34; and firm variant 30's level step.
#include "orvanta/compliance/fund_risk_answer.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/compliance_state.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/string_table.h"

#include "host/protocol.h"

namespace {

const UINT kLevelFlags = 0x147;

LPCSTR Str(UINT nId) {
    return GetString(nullptr, nId);
}

CString Formatted(UINT nId, LPCSTR pszArg) {
    CString strText;
    strText.Format(Str(nId), pszArg);
    return strText;
}

// Every letter starts with the greeting to the customer of the latest status answer; the tail's
// parts follow it.
CString Greeting() {
    return Formatted(IDS_OWN_LETTER_GREETING, g_RiskCustomerName);
}

// State 3: the system assessed an investor whose questionnaire is more than two years old.
CString ExpiryLetter(const FundRiskValues& values) {
    CString strLast;
    strLast.Format(Str(IDS_OWN_LETTER_EXPIRY_LAST), values.strLevelName.GetString(),
                   values.strDate.GetString());
    CString strTail;
    strTail.Format("%s\r\n%s\r\n%s\r\n\r\n%s", Str(IDS_OWN_LETTER_EXPIRY_INTRO),
                   Formatted(IDS_OWN_LETTER_EXPIRY_RESULT, values.strResult).GetString(), strLast.GetString(),
                   Str(IDS_OWN_LETTER_EXPIRY_CLOSE));
    return Greeting() + strTail;
}

// State 0: the system's own assessment, to confirm or to replace by a questionnaire.
CString SystemLetter(const FundRiskValues& values) {
    CString strTail;
    strTail.Format("%s\r\n\r\n%s\r\n\r\n%s", Str(IDS_OWN_LETTER_SYSTEM_INTRO),
                   Formatted(IDS_OWN_LETTER_SYSTEM_RESULT, values.strResult).GetString(),
                   Str(IDS_OWN_LETTER_SYSTEM_CLOSE));
    return Greeting() + strTail;
}

// State 0 with nothing assessed yet.
CString PendingLetter() {
    return Greeting() + Str(IDS_OWN_LETTER_UNASSESSED);
}

} // namespace

CString FundPromptTextOf(const FundPrompt& prompt, const FundRiskValues& values) {
    switch (prompt.text) {
    case FPT_NONE:
        return CString();
    case FPT_STRING:
        return CString(Str(prompt.nTextId));
    case FPT_STRING_PAIR: {
        CString strText;
        strText.Format("%s\r\n\r\n%s", Str(prompt.nTextId), Str(prompt.nTextId2));
        return strText;
    }
    case FPT_TIP_SH:
        return CString(g_JJTIPSH);
    case FPT_FIELD_250:
        return values.str250;
    case FPT_EXPIRY_LETTER:
        return ExpiryLetter(values);
    case FPT_SYSTEM_LETTER:
        return SystemLetter(values);
    case FPT_PENDING_LETTER:
        return PendingLetter();
    }
    return CString();
}

// Firm variant 30, state 1: the two prompt switches from the answer, then, when the server asks
// for it, the new level with the choice never to be told again (2110 {1223 "5"}).
void RunLevelStep(const OwnAnswer& answer, const FundRiskValues& values) {
    {
        CUserFlagRecord record(answer.host.pPort, UF_KIND_FUND, FALSE, answer.User());
        record.WriteInt(UF_FUND_ORDER_PROMPT.pszKey, values.n1227 == 2 ? 1 : 0);
        record.WriteInt(UF_FUND_STOCK_PROMPT.pszKey, values.n250 == 1 ? 1 : 0);
    }
    if (values.n157 != 1)
        return;
    CString strText;
    strText.Format(compliance_text::kOwnLevelText, values.strLevelName.GetString());
    if (OwnBoxEx(answer, strText, kLevelFlags, compliance_text::kOwnLevelButtons) == 2)
        SendOwnRequest(answer.host, FUNC_FUND_INFO_QUERY, OWN_TAG_FUND_INFO, {{FIELD_RESULT_CODE, "5"}});
}
