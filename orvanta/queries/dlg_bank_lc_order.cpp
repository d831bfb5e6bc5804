// The bank order screen's order: the checks, the confirmation, the record, the first step, the
// e-signature check of firm variant 51, the request 2100 and its final answer.
//
// One order at a time: the press sets m_bOrderBusy and disables the order button until the order
// ends. The order's serial goes out in the high half of the 2100 tag; an answer with another serial
// (a duplicate, or one of an ended order) is released and shows nothing.
#include "orvanta/queries/dlg_bank_lc.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/query_only_guard.h"

#include <cstdlib>

namespace {

constexpr int kVariantEsign = 51;
constexpr int kVariantDelayed = 75;
constexpr UINT kConfirmFlags = 0x100021;
constexpr int kEsignWaitMs = 10000;
const char kEsignCheckList[] = "EQX";
const char kEsignFeature[] = "OTC.EQXTRD";
// The longest amount text read (bytes).
constexpr int kAmountMaxBytes = 19;
constexpr int kSerialShift = 16;
constexpr int kSerialMask = 0x7FFF;

// What the e-signature check gives when its answer does not come in time: the order goes on, as
// the firm asks (the check is advisory; a refusal or an unsigned agreement stops the order).
constexpr BOOL kEsignGoOnWhenUnanswered = TRUE;

BOOL ReadAmount(const CString& text, CMoneyText& amount) {
    if (text.GetLength() > kAmountMaxBytes) {
        return FALSE;
    }
    return amount.ParseTyped(text) == MONEY_OK ? TRUE : FALSE;
}

} // namespace

void CDlg_BankLC::EndOrder() {
    if (m_nOrderSerial != 0 || m_bResultPending) {
        // An order still on its way (the account changed, the screen was activated again): its
        // answer will be released unseen and its result is no longer fetched, so its wait ends here.
        EndWaitAndEnable();
    }
    if (m_bResultPending && m_hWnd) {
        KillTimer(kBankLcResultTimer);
    }
    m_bResultPending = FALSE;
    if (m_bOrderBusy) {
        ++m_nOrderRun;
    }
    m_bOrderBusy = FALSE;
    m_nOrderSerial = 0;
    if (m_btnOrder.GetSafeHwnd()) {
        m_btnOrder.EnableWindow(TRUE);
    } else if (CWnd* pButton = GetDlgItem(IDC_BANKLC_ORDER)) {
        pButton->EnableWindow(TRUE);
    }
}

void CDlg_BankLC::OnOrderClicked() {
    OnOrder();
}

void CDlg_BankLC::OnOrder() {
    if (m_bOrderBusy) {
        return;
    }
    // Query-only mode trades nothing, like every other order screen.
    if (RefuseInQueryOnlyMode(GetGuiUtility(), m_hWnd)) {
        return;
    }
    m_bCodeLookupRunning = TRUE;
    UpdateData(TRUE);
    m_bCodeLookupRunning = FALSE;
    m_bOrderBusy = TRUE;
    if (m_btnOrder.GetSafeHwnd()) {
        m_btnOrder.EnableWindow(FALSE);
    } else if (CWnd* pButton = GetDlgItem(IDC_BANKLC_ORDER)) {
        pButton->EnableWindow(FALSE);
    }

    // 1. The product code.
    if (m_strCode.IsEmpty()) {
        Box(IDS_BANKLC_ENTER_CODE, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        m_editCode.SetFocus();
        EndOrder();
        return;
    }
    // 2. The amount: an exact decimal of at least 0.01.
    CMoneyText amount;
    const BOOL bAmount = ReadAmount(m_strAmount, amount);
    if (!bAmount || amount < CMoneyText::FromTyped("0.01")) {
        UINT nText = 0;
        if (m_nMode == BANKLC_MODE_SUBSCRIBE || (m_nMode == BANKLC_MODE_COMBINED && m_nKind == 0)) {
            nText = IDS_BANKLC_ENTER_SUBSCRIBE;
        } else if (m_nMode == BANKLC_MODE_PURCHASE || (m_nMode == BANKLC_MODE_COMBINED && m_nKind == 1)) {
            nText = IDS_BANKLC_ENTER_PURCHASE;
        } else if (m_nMode == BANKLC_MODE_REDEEM) {
            nText = IDS_BANKLC_ENTER_SHARES;
        }
        if (nText) {
            Box(nText, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        }
        m_editAmount.SetFocus();
        EndOrder();
        return;
    }
    // 3. A code longer than the record holds is refused before the confirmation, never cut.
    if (m_strCode.GetLength() > kBankLcCodeMax) {
        Box(IDS_BANKLC_CODE_NOT_FOUND, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        FocusAndSelect(IDC_BANKLC_CODE);
        EndOrder();
        return;
    }
    // 4. The confirmation text.
    const BANKLC_CONFIRM confirm = BankLcConfirm(m_nMode, m_nKind, g_FirmVariant);
    if (!confirm.nCaption) {
        Box(IDS_BANKLC_KIND_UNKNOWN, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        FocusAndSelect(IDC_BANKLC_CODE);
        EndOrder();
        return;
    }

    // The record: the amount goes out as the investor typed it (checked above to be an exact
    // decimal), and the capital numerals of the confirmation are read from the same text.
    BANKLC_ORDER order;
    order.nFuncNo = FUNC_FUND_ORDER;
    order.strCode = m_strCode;
    order.strAmount = m_strAmount;
    if (m_nMode == BANKLC_MODE_REDEEM) {
        order.strShares = order.strAmount;
        if (g_FirmVariant == kVariantEsign) {
            order.strField241 = m_strField169;
        }
        if (g_FirmVariant == kVariantDelayed) {
            order.strOrderNo = m_strRowOrderNo;
        }
    }
    order.strCompanyCode = m_strCompanyCode;
    order.strAccount = m_strAccount;
    order.strField123 = m_strField453;
    order.strField1299 = m_strField250;
    order.nBizType = BankLcBizType(m_nMode, m_nKind);
    // A server value longer than its field stops the order: nothing is cut after the investor
    // confirmed.
    if (!BankLcOrderFits(order)) {
        Box(IDS_BANKLC_JOB_BROKEN, IDS_CAPTION_INFO_TIP, MB_ICONERROR);
        EndOrder();
        return;
    }

    const CString words = m_nMode == BANKLC_MODE_REDEEM ? amount.SharesWords(g_HANINFO != 0 ? TRUE : FALSE)
                                                        : amount.AmountWords(g_HANINFO != 0 ? TRUE : FALSE);
    CString text;
    const CString format = GetString(nullptr, confirm.nText);
    if (confirm.nTailValues == 2) {
        text.Format(format, m_strCode.GetString(), m_strName.GetString(), order.strAmount.GetString(),
                    words.GetString(), m_strCompanyCode.GetString(), m_strAccount.GetString());
    } else if (confirm.nTailValues == 1) {
        text.Format(format, m_strCode.GetString(), m_strName.GetString(), order.strAmount.GetString(),
                    words.GetString(), m_strCompanyCode.GetString());
    } else {
        text.Format(format, m_strCode.GetString(), m_strName.GetString(), order.strAmount.GetString(),
                    words.GetString());
    }
    IKxGUIUtility* pGui = GetGuiUtility();
    const int nAnswer = pGui ? pGui->MessageBoxEx(text, GetString(nullptr, confirm.nCaption), kConfirmFlags,
                                                  m_hWnd, 1, nullptr)
                             : IDCANCEL;
    if (nAnswer != IDOK) {
        FocusAndSelect(IDC_BANKLC_AMOUNT);
        EndOrder();
        return;
    }

    // The first step, and the first-step flag of firm variant 75.
    const int nStep = BankLcFirstStep(m_nMode, g_BanklcSingleSign, g_bBanklcCFXJS);
    order.strStep.Format("%d", nStep);
    m_strStep = order.strStep;
    if (g_FirmVariant == kVariantDelayed && m_nMode != BANKLC_MODE_COMBINED) {
        order.bFirstStep = TRUE;
    }
    m_order = order;
    if (g_FirmVariant == kVariantEsign &&
        (m_nMode == BANKLC_MODE_SUBSCRIBE || m_nMode == BANKLC_MODE_PURCHASE) && !CheckEsignAgreement()) {
        EndOrder();
        return;
    }
    EnableFeatureInput(this, 0);
    if (!SendOrder()) {
        EnableFeatureInput(this, 1);
        Box(IDS_ANSWER_NO_JOB, IDS_CAPTION_INFO_TIP, MB_ICONERROR);
        EndOrder();
    }
}

BOOL CDlg_BankLC::CheckEsignAgreement() {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, FUNC_OTC_ESIGN_CHECK));
    if (!job) {
        return FALSE;
    }
    job->SetField(FIELD_CHECK_LIST, kEsignCheckList, 0);
    if (!job->Send(0, 0, 0, 0) || job->Wait(kEsignWaitMs, 1) != 0) {
        return kEsignGoOnWhenUnanswered;
    }
    if (job->HasError() != 0) {
        HostMessageBox(job->GetErrorText() ? job->GetErrorText() : "", GetString(nullptr, IDS_CAPTION_TIP),
                       MB_ICONINFORMATION);
        return FALSE;
    }
    CJobAnswerRows rows(job.Get());
    if (rows.FirstRow()) {
        CString code = rows.Field(FIELD_RESULT_CODE);
        code.Trim();
        if (!code.IsEmpty() && std::atoi(code) == 0) {
            Box(IDS_BANKLC_ESIGN_MISSING, IDS_CAPTION_TIP, MB_ICONINFORMATION);
            pPort->OpenFeature(kEsignFeature, 1);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CDlg_BankLC::SendOrder() {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, m_order.nFuncNo));
    if (!job) {
        return FALSE;
    }
    for (const BANKLC_FIELD& f : BankLcOrderFields(m_order, m_nMode, g_FirmVariant)) {
        if (f.bInteger) {
            job->SetFieldInt(f.nField, f.nValue);
        } else {
            job->SetField(f.nField, f.text.c_str(), 0);
        }
    }
    m_nNextSerial = (m_nNextSerial % kSerialMask) + 1;
    if (!job->Send(m_hWnd, WM_JOB_ANSWER, (m_nNextSerial << kSerialShift) | m_order.nFuncNo, 0)) {
        return FALSE;
    }
    m_nOrderSerial = m_nNextSerial;
    return TRUE;
}

LRESULT CDlg_BankLC::OnOrderAnswer(IKxJob* pJob, BOOL bFailed, int nTag) {
    if (!m_bOrderBusy || m_nOrderSerial == 0 || (nTag >> kSerialShift) != m_nOrderSerial) {
        // An answer of no order under way (a duplicate, or one of an ended order).
        return 0;
    }
    m_nOrderSerial = 0;
    EndWaitAndEnable();
    if (bFailed && FetchesResult() && !m_order.bFirstStep) {
        // The result fetch failed, but the order was placed: its number, then the server's text.
        CString text;
        text.Format(GetString(nullptr, IDS_BANKLC_ORDER_NUMBER), m_order.strOrderNo.GetString());
        text += "\r\n";
        text += pJob->GetErrorText() ? pJob->GetErrorText() : "";
        FinishOrder(text);
        return -1;
    }
    if (bFailed) {
        CString text;
        text.Format(GetString(nullptr, IDS_BANKLC_ORDER_FAILED),
                    pJob->GetErrorText() ? pJob->GetErrorText() : "");
        HostMessageBox(text, GetString(nullptr, IDS_CAPTION_TIP), MB_ICONWARNING);
        EndOrder();
        return -1;
    }
    CJobAnswerRows rows(pJob);
    CString code;
    CString text;
    CString text251;
    CString text252;
    if (rows.FirstRow()) {
        code = rows.Field(FIELD_RESULT_CODE);
        text = rows.Field(FIELD_TEXT);
        text251 = rows.Field(FIELD_251);
        text252 = rows.Field(FIELD_252);
    }
    const BANKLC_STEP_RULE rule = BankLcStepRule(m_nMode, BankLcAnswerCode(m_strStep), BankLcAnswerCode(code),
                                                 g_FirmVariant, g_bBanklcCFXJS);
    if (rule.question != BANKLC_ASK_NONE) {
        return OnStepQuestion(rule, text, text251, text252);
    }
    return OnFinalAnswer(pJob);
}
