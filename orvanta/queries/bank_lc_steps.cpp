// The compliance steps of a bank wealth-product order.
#include "orvanta/queries/bank_lc_steps.h"

#include "orvanta/queries/bank_lc_modes.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/char_fields.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"

namespace {

constexpr int kCodeQuestion = 1;
constexpr int kCodeUnknownRiskLevel = 5;
constexpr int kVariantEsign = 51;
constexpr int kVariantAlt = 52;
constexpr int kVariantProfile = 71;

} // namespace

// Called once for each answer, with the step its request was sent at. With the risk switch on in
// variant 71, code 1 at step 2 asks the agreement and leads to step 1; code 1 there asks the risk
// confirmation and leads to step 0; the answer at step 0 is final.
BANKLC_STEP_RULE BankLcStepRule(int nMode, int nStep, int nCode, int nFirmVariant, LONG nRiskStep) {
    const BANKLC_STEP_RULE final = {BANKLC_ASK_NONE, -1};
    if (nMode == BANKLC_MODE_REDEEM) {
        return final;
    }
    if (nStep == BANKLC_STEP_AGREEMENT) {
        const int nNext = nRiskStep != 0 ? BANKLC_STEP_RISK : BANKLC_STEP_FINAL;
        // The code decides only whether a question is asked. The next step is the same either way,
        // so an agreement answer is never final.
        return {nCode == kCodeQuestion ? BANKLC_ASK_AGREEMENT : BANKLC_ASK_NOTHING_NEXT, nNext};
    }
    if (nStep != BANKLC_STEP_RISK) {
        return final;
    }
    if (nCode == kCodeQuestion) {
        switch (nFirmVariant) {
        case kVariantProfile:
            return {BANKLC_ASK_RISK_CONFIRM, BANKLC_STEP_FINAL};
        case kVariantEsign:
            return {BANKLC_ASK_RISK_DOCUMENTS, BANKLC_STEP_FINAL};
        case kVariantAlt:
            return {BANKLC_ASK_RISK_TAB_DOCUMENT, BANKLC_STEP_FINAL};
        default:
            return {BANKLC_ASK_RISK_BOX, BANKLC_STEP_FINAL};
        }
    }
    // Outside variant 51 code 5 has no question of its own and falls through to the final answer.
    if (nCode == kCodeUnknownRiskLevel && nFirmVariant == kVariantEsign) {
        return {BANKLC_ASK_QUESTIONNAIRE, BANKLC_STEP_FINAL};
    }
    return final;
}

int BankLcAnswerCode(LPCSTR pszText) {
    CString text(pszText ? pszText : "");
    text.Trim(' ');
    return static_cast<int>(AtolOrZero(text));
}

CString BankLcPrepareText(LPCSTR pszText, UINT nDefaultId) {
    CString text;
    if (pszText && *pszText) {
        // The text is passed as an argument and not as the format, so a percent sign in it is
        // copied as it stands.
        text.Format("%s", pszText);
    } else if (nDefaultId) {
        text = GetString(nullptr, nDefaultId);
    }
    // The replacements run on the default string too, so it may use the same marks as the server's
    // texts.
    text.Replace("\\r\\n", "\r\n");
    text.Replace("\\t", "\t");
    text.Replace("<br />", "\r\n    ");
    text.Replace("<br/>", "\r\n    ");
    return text;
}

BANKLC_DOCUMENT BankLcSplitDocument(LPCSTR pszField, char chSeparator) {
    const CString field(pszField ? pszField : "");
    BANKLC_DOCUMENT doc;
    // Only the first separator splits: "A@B@C" at '@' gives the title "A" and the body "B@C".
    const int nAt = field.Find(chSeparator);
    CString title = nAt < 0 ? field : field.Left(nAt);
    if (nAt >= 0) {
        doc.strBody = BankLcPrepareText(field.Mid(nAt + 1), 0);
    }
    // The cut comes after the split, so a long title loses its end but moves nothing into the
    // body.
    doc.strTitle = CutWholeChars(title, kBankLcTitleMax);
    if (doc.strTitle.IsEmpty()) {
        doc.strTitle = GetString(nullptr, IDS_BANKLC_AGREEMENT_TITLE);
    }
    return doc;
}

UINT BankLcResultDelay(LONG nSetting) {
    // Negative settings are caught before the cast, which would turn -1 into a huge unsigned
    // delay. A setting of 75000 comes out as 60000.
    if (nSetting < 0) {
        return 0;
    }
    return static_cast<UINT>(nSetting > kBankLcDelayMax ? kBankLcDelayMax : nSetting);
}
