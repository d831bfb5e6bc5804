// The status answers of the add-in's own requests that need no Part of their own: the fund and
// wealth statuses asked at the configuration load (tags 0 and 2), the wealth status at the opening
// of "group.financ" (3), the confirmations' texts (4 and 5), the e-signature agreement (7), the
// status of assessment type 7 (8) and the fund-account list (2126).
#include "orvanta/compliance/own_answer_steps.h"

#include "orvanta/compliance/compliance_state.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"

#include "host/iaddinport.h"
#include "host/ikxjob.h"
#include "host/protocol.h"

namespace {

const UINT kInfoFlags = 0x40;     // information icon
const UINT kAskFlags = 0x21;      // OK and Cancel, question icon
const UINT kOkOnlyFlags = 0x00;   // one OK button
const UINT kOkCancelFlags = 0x01; // OK and Cancel
// Field 149 of a type-7 status is read into this many bytes.
const int kDzhfTextSize = 1024;

BOOL FundAssessmentInUse() {
    return g_JJCP != 0 || g_buse != 0;
}

// What the wealth status at the opening of "group.financ" asks of the investor, by state.
enum WealthAction {
    WEALTH_NOTHING,
    WEALTH_OPEN_ASSESSMENT, // "financ.LCCP"
    WEALTH_CONFIRM_LAST,    // request 136 {121, 234 "3", 113 "2"} with tag 4
};

struct WealthPrompt {
    LONG nState;
    UINT nTextId;
    UINT nFlags;
    WealthAction onOk;
    WealthAction onOther;
};

const WealthPrompt kWealthPrompts[] = {
    {1, IDS_OWN_WEALTH_PAPER_UNSIGNED, kInfoFlags, WEALTH_NOTHING, WEALTH_NOTHING},
    {2, IDS_OWN_WEALTH_NOT_ASSESSED, kAskFlags, WEALTH_OPEN_ASSESSMENT, WEALTH_NOTHING},
    {3, IDS_OWN_CONFIRM_OR_RENEW, kAskFlags, WEALTH_CONFIRM_LAST, WEALTH_OPEN_ASSESSMENT},
};

void DoWealthAction(const OwnAnswer& answer, WealthAction action) {
    switch (action) {
    case WEALTH_NOTHING:
        break;
    case WEALTH_OPEN_ASSESSMENT:
        OwnOpenFeature(answer.host, OWN_FEATURE_WEALTH_ASSESSMENT);
        break;
    case WEALTH_CONFIRM_LAST:
        SendOwnRequest(answer.host, FUNC_RISK_ASSESS_SUBMIT, OWN_TAG_WEALTH_CONFIRM,
                       {{FIELD_RETURN_CODE, OWN_CAPITAL_ACCOUNT}, {FIELD_KIND, "3"}, {FIELD_OP_MODE, "2"}});
        break;
    }
}

} // namespace

// Tag 0: the fund status asked at the configuration load. In firm variant 6 an investor not
// assessed gets the assessment explanation at the next feature opening; in firm variant 12 the
// questionnaire opens at once.
void OnFundStatusAfterLoad(const OwnAnswer& answer) {
    CJobAnswerRows rows(answer.pJob);
    if (!rows.FirstRow())
        return;
    const LONG nState = OwnNumber(rows, FIELD_RESULT_CODE);
    const LONG nCustomerType = OwnNumber(rows, FIELD_450);
    WriteFreshFundStatus(answer.host.pPort, nState, nCustomerType, answer.User());
    if (!FundAssessmentInUse() || nState != 0)
        return;
    if (g_FirmVariant == 6) {
        g_RiskExplainPending = 1;
        g_RiskExplainShow = 1;
    } else if (g_FirmVariant == 12) {
        OwnOpenFeature(answer.host, OWN_FEATURE_FUND_ASSESSMENT);
    }
}

// Tag 2: the wealth status asked at the configuration load; stored only.
void OnWealthStatusAfterLoad(const OwnAnswer& answer) {
    CJobAnswerRows rows(answer.pJob);
    if (!rows.FirstRow())
        return;
    WriteFreshWealthStatus(answer.host.pPort, OwnNumber(rows, FIELD_RESULT_CODE), FALSE, answer.User());
}

// Tag 3: the wealth status at the opening of "group.financ". Stored (clearing the completion
// mark); with a wealth assessment address configured, a state above 0 is put to the investor.
void OnWealthStatus(const OwnAnswer& answer) {
    CJobAnswerRows rows(answer.pJob);
    if (!rows.FirstRow())
        return;
    const LONG nState = OwnNumber(rows, FIELD_RESULT_CODE);
    WriteFreshWealthStatus(answer.host.pPort, nState, TRUE, answer.User());
    if (g_fxcsurl[0] == '\0' || nState <= 0)
        return;
    for (const WealthPrompt& prompt : kWealthPrompts) {
        if (prompt.nState != nState)
            continue;
        const int nResult = OwnBox(answer, GetString(nullptr, prompt.nTextId), prompt.nFlags);
        DoWealthAction(answer, nResult == IDOK ? prompt.onOk : prompt.onOther);
        return;
    }
}

// Tags 4 and 5: the server's text on a confirmed assessment, when it has one.
void OnConfirmation(const OwnAnswer& answer) {
    CJobAnswerRows rows(answer.pJob);
    if (!rows.FirstRow())
        return;
    const CString strText = OwnText(rows, FIELD_TEXT, OWN_FIELD_SIZE);
    if (!strText.IsEmpty())
        OwnBox(answer, strText, kInfoFlags);
}

// Tag 7: the e-signature agreement state; stored only.
void OnESignStatus(const OwnAnswer& answer) {
    CJobAnswerRows rows(answer.pJob);
    if (!rows.FirstRow())
        return;
    WriteUserFlag(answer.host.pPort, UF_ESIGN_STATE, OwnNumber(rows, FIELD_RESULT_CODE), answer.User());
}

// Tag 8: the status of assessment type 7. A state of 0 shows the server's text (also an empty
// one) and opens "DZHF": with field 474 reading 1 after an OK-only box whatever the answer, else
// only on OK. The state and field 474 are read whole, so that a code of four digits is never cut
// into another number.
void OnDzhfStatus(const OwnAnswer& answer) {
    CJobAnswerRows rows(answer.pJob);
    if (!rows.FirstRow())
        return;
    if (OwnNumber(rows, FIELD_RESULT_CODE) != 0)
        return;
    const CString strText = OwnText(rows, FIELD_TEXT, kDzhfTextSize);
    if (OwnNumber(rows, FIELD_474) == 1) {
        OwnBox(answer, strText, kOkOnlyFlags);
        OwnOpenFeature(answer.host, OWN_FEATURE_DZHF_ASSESSMENT);
        return;
    }
    if (OwnBox(answer, strText, kOkCancelFlags) == IDOK)
        OwnOpenFeature(answer.host, OWN_FEATURE_DZHF_ASSESSMENT);
}

// Tag 2126: the fund accounts, kept where the screens look for them.
void OnFundAccounts(const OwnAnswer& answer) {
    answer.host.pPort->PutCachedAnswer(OWN_FUND_ACCOUNTS_CACHE, answer.pJob, 0);
}
