// Tag 1: the fund risk status. The status and what comes with it are stored in the investor's
// "JJCPCheckRiskFlag" record and the customer's name is kept for the letters; then, with the fund
// assessment in use, the investor is told what the status asks for (fund_risk_prompts.cpp).
#include "orvanta/compliance/fund_risk_answer.h"

#include "orvanta/compliance/compliance_state.h"
#include "orvanta/compliance/login_data.h"
#include "orvanta/compliance/sdx_text.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/protocol.h"

#include <cstring>

namespace {

const UINT kAsk = 0x21; // OK and Cancel, question icon
// Buffer sizes of the answer's fields.
const int kFieldSize = 200;
const int kVariant7TextSize = 2048;

FundRiskValues ReadValues(CAnswerRows& rows) {
    FundRiskValues values;
    values.nState = OwnNumber(rows, FIELD_RESULT_CODE);
    values.nCustomerType = OwnNumber(rows, FIELD_450);
    values.strName = OwnText(rows, FIELD_CUST_NAME, kFieldSize);
    values.strAddress = OwnText(rows, FIELD_1249, UF_URL_SIZE);
    values.n474 = OwnNumber(rows, FIELD_474);
    values.n157 = OwnNumber(rows, FIELD_157);
    values.n1227 = OwnNumber(rows, FIELD_PARAM_TEXT);
    values.n250 = OwnNumber(rows, FIELD_250);
    values.str250 = OwnText(rows, FIELD_250, g_FirmVariant == 7 ? kVariant7TextSize : kFieldSize);
    values.strLevelName = OwnText(rows, FIELD_RISK_LEVEL_NAME, kFieldSize);
    values.strDate = OwnText(rows, FIELD_DATE, kFieldSize);
    values.strResult = OwnText(rows, FIELD_TEXT, kFieldSize);
    return values;
}

// The name is kept whole characters only, at most 63 bytes.
void KeepCustomerName(const CString& strName) {
    const CString strKept = SdxCutText(strName, RISK_CUSTOMER_NAME_SIZE - 1);
    std::memset(g_RiskCustomerName, 0, sizeof(g_RiskCustomerName));
    std::memcpy(g_RiskCustomerName, strKept.GetString(), static_cast<size_t>(strKept.GetLength()));
}

// Firm variants 35 and 40 take the customer type from the login data. FALSE without a client
// service: the handling ends before the status counts as stored.
BOOL TakeLoginCustomerType(IAddinPort* pPort, LONG* pnCustomerType) {
    CKxClientPtr client(pPort->GetClient());
    if (!client.IsValid()) {
        DebugTrace(
            "fund risk status: no client service for the login data; the status is not marked stored\n");
        return FALSE;
    }
    ReadLoginDataNumber(client, FIELD_450, pnCustomerType);
    return TRUE;
}

// Step 1. FALSE when the handling ends here.
BOOL StoreStatus(const OwnAnswer& answer, const FundRiskValues& values) {
    KeepCustomerName(values.strName);
    CUserFlagRecord record(answer.host.pPort, UF_KIND_FUND, FALSE, answer.User());
    record.WriteInt(UF_FUND_STATE.pszKey, values.nState);
    record.WriteText(UF_FUND_URL_WRITE_KEY, values.strAddress);
    record.WriteInt(UF_FUND_CUSTOMER_TYPE.pszKey, values.nCustomerType);
    LONG nCustomerType = values.nCustomerType;
    if (g_FirmVariant == 35 || g_FirmVariant == 40) {
        if (!TakeLoginCustomerType(answer.host.pPort, &nCustomerType))
            return FALSE;
    }
    if (g_FirmVariant == 25)
        record.WriteInt(UF_FUND_RIGHTS_NOTICE.pszKey, values.n474);
    record.WriteInt(UF_FUND_CUSTOMER_TYPE.pszKey, nCustomerType);
    record.WriteInt(UF_FUND_HAVE_STATUS.pszKey, 1);
    record.WriteInt(UF_FUND_COMPLETED.pszKey, 0);
    return TRUE;
}

} // namespace

void OnFundRiskStatus(const OwnAnswer& answer) {
    CJobAnswerRows rows(answer.pJob);
    if (!rows.FirstRow())
        return;
    const FundRiskValues values = ReadValues(rows);

    // 1. Store.
    if (!StoreStatus(answer, values))
        return;
    // 2. Without the fund assessment nothing is said.
    if (g_JJCP == 0 && g_buse == 0)
        return;
    // 3. Firm variant 30 speaks before the prompts, once per answer.
    if (g_FirmVariant == 30) {
        if (values.nState == 0) {
            if (OwnBox(answer, g_JJCPTipInfo, kAsk) == IDOK) {
                OwnOpenFeature(answer.host, OWN_FEATURE_FUND_ASSESSMENT);
                return;
            }
        } else if (values.nState == 1) {
            RunLevelStep(answer, values);
        }
    }
    // 4. The prompts, when switched on.
    if (g_JJCPTS == 0)
        return;
    if (const FundPrompt* pPrompt = FindFundPrompt(values.nState, g_FirmVariant, values))
        RunFundPrompt(answer, *pPrompt, values);
}
