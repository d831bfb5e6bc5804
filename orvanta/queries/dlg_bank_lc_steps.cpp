// The bank order's compliance steps: the question a step answer asks (the e-agreement to read, the
// risk to confirm, the questionnaire of firm variant 51), the next step of the same order, the
// final answer, and the delayed result fetch of firm variant 75.
//
// A question runs a modal dialog, during which other messages are still delivered: an account
// change or an activation ends the order under way (m_nOrderRun moves on), and then the question's
// answer sends and shows nothing. The answer of a step is taken once (its serial is cleared as it
// is taken), so a duplicated, reordered or late step answer asks nothing twice.
#include "orvanta/queries/dlg_bank_lc.h"

#include "host/protocol.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/compliance/suitability_confirm_dlg.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"

#include <memory>

namespace {

constexpr int kVariantAlt = 52;
constexpr int kVariantDelayed = 75;
constexpr UINT kYesNoFlags = 0x149;
constexpr int kReadMode = 6;
constexpr int kReadSeconds = 1;
// The risk questionnaire of another module, opened when the investor's level is unknown.
const char kQuestionnaireFeature[] = "service.service50";

} // namespace

BOOL CDlg_BankLC::FetchesResult() const {
    return g_FirmVariant == kVariantDelayed && m_nMode != BANKLC_MODE_COMBINED;
}

CWnd* CDlg_BankLC::QuestionParent() {
    IAddinPort* pPort = GetPort();
    HWND hMain = pPort ? pPort->GetMainWnd() : nullptr;
    return hMain && ::IsWindow(hMain) ? CWnd::FromHandle(hMain) : nullptr;
}

BOOL CDlg_BankLC::ReadDocument(const BANKLC_DOCUMENT& doc) {
    CWnd* pMain = QuestionParent();
    if (!pMain) {
        return FALSE;
    }
    // On the heap: the dialog holds its browser and host controls.
    auto pDlg = std::make_unique<CReadConfirmDlg>(GetOwnerAddin(), pMain);
    // The server's document is shown as a text, never opened as an address.
    pDlg->SetDocumentText(doc.strBody);
    pDlg->m_strCaption = doc.strTitle;
    pDlg->m_rcWindow = CRect(0, 0, ::GetSystemMetrics(SM_CXFULLSCREEN), ::GetSystemMetrics(SM_CYFULLSCREEN));
    pDlg->m_nMode = kReadMode;
    pDlg->m_nSeconds = kReadSeconds;
    return pDlg->DoModal() == IDOK ? TRUE : FALSE;
}

BOOL CDlg_BankLC::ConfirmRisk(const CString& strText) {
    CWnd* pMain = QuestionParent();
    if (!pMain) {
        return FALSE;
    }
    auto pDlg = std::make_unique<CSuitabilityConfirmDlg>(GetOwnerAddin(), pMain);
    pDlg->m_nMode = SUITCONF_MODE_TEXT;
    pDlg->m_strText = strText;
    pDlg->m_strButtons = GetString(nullptr, IDS_BANKLC_RISK_BUTTONS);
    return pDlg->DoModal() == IDOK ? TRUE : FALSE;
}

BOOL CDlg_BankLC::ConfirmRiskDocuments(const CString& str251, const CString& str252, int nRun) {
    if (!ConfirmRisk(BankLcPrepareText(str251, IDS_BANKLC_RISK_DEFAULT))) {
        return FALSE;
    }
    // The order may have been abandoned while the first dialog was open.
    return IsOrderRunning(nRun) && ReadDocument(BankLcSplitDocument(str252, '@'));
}

LRESULT CDlg_BankLC::OnStepQuestion(const BANKLC_STEP_RULE& rule, const CString& strText,
                                    const CString& str251, const CString& str252) {
    const int nRun = m_nOrderRun;
    BOOL bAccepted = FALSE;
    switch (rule.question) {
    case BANKLC_ASK_NOTHING_NEXT:
        bAccepted = TRUE;
        break;
    case BANKLC_ASK_AGREEMENT:
        bAccepted = ReadDocument(BankLcSplitDocument(strText, '@'));
        break;
    case BANKLC_ASK_RISK_CONFIRM:
        bAccepted = ConfirmRisk(BankLcPrepareText(strText, IDS_BANKLC_RISK_DEFAULT));
        break;
    case BANKLC_ASK_RISK_DOCUMENTS:
        bAccepted = ConfirmRiskDocuments(str251, str252, nRun);
        break;
    case BANKLC_ASK_RISK_TAB_DOCUMENT:
        bAccepted = ReadDocument(BankLcSplitDocument(strText, '\t'));
        break;
    case BANKLC_ASK_RISK_BOX:
        // Only yes accepts (the host's yes/no box answers 6 or 7).
        bAccepted = HostMessageBox(BankLcPrepareText(strText, IDS_BANKLC_RISK_DEFAULT),
                                   GetString(nullptr, IDS_RISK_CAPTION), kYesNoFlags) == IDYES;
        break;
    case BANKLC_ASK_QUESTIONNAIRE: {
        const CString buttons = GetString(nullptr, IDS_BANKLC_YES_NO);
        const int nAnswer = HostMessageBox(BankLcPrepareText(strText, IDS_BANKLC_RISK_UNKNOWN),
                                           GetString(nullptr, IDS_CAPTION_INFO), kYesNoFlags, buttons);
        if (!IsOrderRunning(nRun)) {
            return 0;
        }
        if (nAnswer == IDYES) {
            // The questionnaire is another module's feature; the order ends without a message.
            if (IAddinPort* pPort = GetPort()) {
                pPort->OpenFeature(kQuestionnaireFeature, 1);
            }
            EndOrder();
            return 0;
        }
        bAccepted = ConfirmRiskDocuments(str251, str252, nRun);
        break;
    }
    case BANKLC_ASK_NONE:
        break;
    }
    if (!IsOrderRunning(nRun)) {
        // Abandoned while the question was open: nothing is shown or sent.
        return 0;
    }
    if (!bAccepted) {
        DeclineOrder();
        return 0;
    }
    SendStep(rule.nNextStep);
    return 0;
}

void CDlg_BankLC::DeclineOrder() {
    Box(IDS_BANKLC_CANCELLED, IDS_CAPTION_TIP, 0);
    EndOrder();
}

void CDlg_BankLC::SendStep(int nStep) {
    BeginWaitAndDisable();
    m_strStep.Format("%d", nStep);
    m_order.strStep = m_strStep;
    if (!SendOrder()) {
        EndWaitAndEnable();
        Box(IDS_ANSWER_NO_JOB, IDS_CAPTION_INFO_TIP, MB_ICONERROR);
        EndOrder();
    }
}

void CDlg_BankLC::FinishOrder(const CString& strMessage) {
    HostMessageBox(strMessage, GetString(nullptr, IDS_CAPTION_TIP), MB_ICONINFORMATION);
    EndOrder();
    ClearAll();
    QueryList();
}

LRESULT CDlg_BankLC::OnFinalAnswer(IKxJob* pJob) {
    CJobAnswerRows rows(pJob);
    CString orderNo;
    CString serverText;
    if (rows.FirstRow()) {
        orderNo = rows.Field(FIELD_ORDER_NO);
        serverText = rows.Field(FIELD_TEXT);
    }
    serverText.Trim();
    const CString submitted =
        GetString(nullptr, g_FirmVariant == kVariantAlt ? IDS_BANKLC_SUBMITTED_52 : IDS_BANKLC_SUBMITTED);
    CString message;
    if (orderNo.IsEmpty()) {
        message = serverText.IsEmpty() ? submitted : serverText;
    } else if (FetchesResult() && !m_order.bFirstStep) {
        // The answer of the result fetch.
        message = serverText.IsEmpty() ? CString(GetString(nullptr, IDS_BANKLC_SUBMITTED)) : serverText;
    } else if (FetchesResult() && orderNo.GetLength() <= kBankLcOrderNoMax) {
        // The first final answer: the number is kept and the result fetched after the delay.
        m_order.strOrderNo = orderNo;
        m_order.bFirstStep = FALSE;
        BeginWaitAndDisable();
        m_bResultPending = TRUE;
        SetTimer(kBankLcResultTimer, BankLcResultDelay(g_BanklcDelayGetResultTime), nullptr);
        return 0;
    } else {
        // A number too long for the record is shown as it came, never fetched with a cut one.
        message.Format(GetString(nullptr, IDS_BANKLC_ORDER_NUMBER), orderNo.GetString());
    }
    FinishOrder(message);
    return 0;
}

void CDlg_BankLC::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kBankLcResultTimer) {
        KillTimer(kBankLcResultTimer);
        if (m_bResultPending && m_bOrderBusy) {
            m_bResultPending = FALSE;
            // The record keeps the step text it was sent with last; the flag being clear, the
            // request carries 1290 "1" and the kept number.
            m_strStep = "0";
            if (!SendOrder()) {
                EndWaitAndEnable();
                Box(IDS_ANSWER_NO_JOB, IDS_CAPTION_INFO_TIP, MB_ICONERROR);
                EndOrder();
            }
        }
    }
    CFeatureDlg::OnTimer(nIDEvent);
}
