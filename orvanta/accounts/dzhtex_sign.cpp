// The e-contract signing screen with ordered documents: "签约", "解约" and the answers of 156,
// with the risk question some firms ask when the product does not match the investor's level.
#include "orvanta/accounts/dzhtex.h"

#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/accounts/econtract_helpers.h"
#include "orvanta/compliance/notice_dlg.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/home_file.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"

namespace {

// The tags of the sign requests: the first, the one after the risk question, the end.
constexpr int kTagSign = 0;
constexpr int kTagEnd = 1;
constexpr int kTagSignAfterQuestion = FUNC_ECONTRACT_SIGN;
// The risk question: yes/no with a question icon and the second button as the default.
constexpr UINT kRiskQuestionFlags = 0x149;
constexpr int kAnswerYes = 6;
// The end confirmation: style 15 ("确定" and "取消", centred on the screen), its size.
constexpr int kEndNoticeStyle = 15;
const CRect kEndNoticeRect(0, 0, 432, 270);

// The risk code a sign after the question carries: "2" in firms 33 and 30, else "0".
LPCSTR RiskCodeAfterQuestion() {
    return g_FirmVariant == 33 || g_FirmVariant == 30 ? "2" : "0";
}

} // namespace

void CDZHTEX::OnSign() {
    UpdateData(TRUE);
    if (m_strProductCode.IsEmpty()) {
        Box(IDS_DZHT_NO_PRODUCT, IDS_DZHT_CAPTION_TIP, MB_ICONINFORMATION);
    } else if (!m_bRequestOut) {
        SendSign("1", kTagSign);
    }
    UpdateData(FALSE);
}

BOOL CDZHTEX::SendSign(LPCSTR pszRiskCode, int nTag) {
    BeginWaitAndDisable();
    if (nTag == kTagSign) {
        m_bRequestOut = SendEContractRequest(m_hWnd, GetPort(), FUNC_ECONTRACT_SIGN, nTag,
                                             {{FIELD_OP_MODE, "0"},
                                              {FIELD_PARAM_TEXT, m_strParam},
                                              {FIELD_RESULT_CODE, pszRiskCode},
                                              {FIELD_PRODUCT_CODE, m_strProductCode}});
    } else {
        m_bRequestOut = SendEContractRequest(m_hWnd, GetPort(), FUNC_ECONTRACT_SIGN, nTag,
                                             {{FIELD_OP_MODE, "0"},
                                              {FIELD_PRODUCT_CODE, m_strProductCode},
                                              {FIELD_PARAM_TEXT, m_strParam},
                                              {FIELD_RESULT_CODE, pszRiskCode}});
    }
    if (!m_bRequestOut) {
        EndWaitAndEnable();
        Box(IDS_DZHT_NO_JOB, IDS_DZHT_CAPTION_INFO, MB_ICONERROR);
    }
    return m_bRequestOut;
}

void CDZHTEX::OnTerminate() {
    if (m_strProductCode.IsEmpty()) {
        Box(IDS_DZHTEX_EMPTY_CODE, IDS_DZHT_CAPTION_TIP, MB_ICONINFORMATION);
        return;
    }
    if (m_bRequestOut) {
        return;
    }
    CString strText = ReadTradeTip(GetPort(), accounts_text::kEndTipKey);
    if (strText.IsEmpty()) {
        strText = accounts_text::kEndQuestion;
    }
    CNoticeDlg dlg(this);
    dlg.m_nStyle = kEndNoticeStyle;
    dlg.m_rcScreen = kEndNoticeRect;
    dlg.m_strText = strText;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    BeginWaitAndDisable();
    m_bRequestOut = SendEContractRequest(m_hWnd, GetPort(), FUNC_ECONTRACT_SIGN, kTagEnd,
                                         {NumberField(FIELD_OP_MODE, 1),
                                          {FIELD_PARAM_TEXT, m_strParam},
                                          {FIELD_PRODUCT_CODE, m_strProductCode}});
    if (!m_bRequestOut) {
        EndWaitAndEnable();
        Box(IDS_DZHT_NO_JOB, IDS_DZHT_CAPTION_INFO, MB_ICONERROR);
    }
}

void CDZHTEX::OnSignAnswer(IKxJob* pJob, int nTag) {
    CJobAnswerRows rows(pJob);
    const BOOL bRow = rows.FirstRow();
    CString strMessage = bRow ? rows.Field(FIELD_TEXT) : CString();
    strMessage.Trim(' ');
    const CString strShown = strMessage.IsEmpty() ? CString(accounts_text::kRequestSubmitted) : strMessage;
    if (nTag == kTagEnd) {
        BoxText(strShown, IDS_DZHT_CAPTION_INFO, MB_ICONINFORMATION);
        ArrangeDocuments(FALSE);
        QueryProducts();
        return;
    }
    CString strRisk = bRow ? rows.Field(FIELD_RESULT_CODE) : CString();
    strRisk.Trim(' ');
    if (g_JYFXJS && AtolOrZero(strRisk) == 1) {
        // The product is above the investor's risk level: signed again only on a yes.
        CString strQuestion = strMessage;
        if (strQuestion.IsEmpty()) {
            strQuestion.Format(GetString(nullptr, IDS_DZHT_RISK_QUESTION),
                               GetString(nullptr, IDS_DZHT_SIGN_ACTION));
        }
        const int nAnswer =
            HostMessageBox(strQuestion, GetString(nullptr, IDS_DZHT_CAPTION_RISK), kRiskQuestionFlags,
                           g_FirmVariant == 33 ? accounts_text::kRiskButtons33 : nullptr);
        if (nAnswer == kAnswerYes) {
            SendSign(RiskCodeAfterQuestion(), kTagSignAfterQuestion);
        }
        return;
    }
    BoxText(strShown, IDS_DZHT_CAPTION_INFO, MB_ICONINFORMATION);
    if (strMessage.IsEmpty() && g_DZHTNEW) {
        ArrangeDocuments(FALSE);
    }
    QueryProducts();
}
