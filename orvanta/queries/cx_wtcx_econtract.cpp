// The list query screen's e-contract records: in firm variants 24 and 61 three buttons show the
// chosen record's contract text, risk disclosure and business agreement, fetched with request 162
// and shown as text in the reading-confirmation dialog; a record's link cell tells whether its
// agreement can be shown.
#include "orvanta/queries/cx_wtcx.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/queries/list_row_actions.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

constexpr int kVariantDocsA = 24;
constexpr int kVariantDocsB = 61;

// The list's report of its current row, one number per document.
constexpr WPARAM kRowForContract = 2;
constexpr WPARAM kRowForRiskDoc = 3;
constexpr WPARAM kRowForAgreement = 4;

// Sizes of the texts the fields are read into.
constexpr int kRecordFieldBytes = 16;
constexpr int kLinkFieldBytes = 1024;
constexpr int kDocumentBytes = 1024;
constexpr int kNameBytes = 32;
// The record whose agreement can be shown.
constexpr int kAgreementRecord = 1;
// The dialog's mode and size.
constexpr int kReadMode = 2;
constexpr int kReadWidth = 800;
constexpr int kReadHeight = 600;

BOOL HasDocumentButtons() {
    return g_FirmVariant == kVariantDocsA || g_FirmVariant == kVariantDocsB;
}

// Field 397 of a record: blanks around it dropped, a decimal number; -1 for anything else.
int RecordKind(CString strText) {
    strText.Trim();
    if (strText.IsEmpty()) {
        return -1;
    }
    errno = 0;
    char* pEnd = nullptr;
    const long n = std::strtol(strText.GetString(), &pEnd, 10);
    if (errno != 0 || *pEnd != '\0' || n < INT_MIN || n > INT_MAX) {
        return -1;
    }
    return static_cast<int>(n);
}

// The titles of the documents by firm variant; 0: no title.
struct DOCUMENT_TITLES {
    UINT nContract, nRiskDoc, nAgreement;
};

DOCUMENT_TITLES TitlesOfVariant() {
    if (g_FirmVariant == kVariantDocsA) {
        return {IDS_QUERY_CONTRACT_TITLE_24, IDS_QUERY_RISK_DOC_TITLE_24, 0};
    }
    if (g_FirmVariant == kVariantDocsB) {
        return {IDS_QUERY_CONTRACT_TITLE_61, IDS_QUERY_RISK_DOC_TITLE_61, IDS_QUERY_AGREEMENT_TITLE_61};
    }
    return {0, 0, 0};
}

} // namespace

void CCX_WTCX::SetUpDocumentButtons() {
    if (!HasDocumentButtons() || m_nFuncNo != FUNC_SIGNED_CONTRACTS_QUERY) {
        return;
    }
    if (CWnd* pExport = GetDlgItem(IDC_QUERY_EXPORT)) {
        pExport->SetWindowText(GetString(nullptr, IDS_QUERY_BUTTON_PRINT));
    }
    ShowItem(IDC_QUERY_CONTRACT, TRUE);
    ShowItem(IDC_QUERY_RISK_DOC, TRUE);
    ShowItem(IDC_QUERY_AGREEMENT, TRUE);
    if (g_FirmVariant == kVariantDocsB) {
        SetButtonTextFit(IDC_QUERY_CONTRACT, GetString(nullptr, IDS_QUERY_CONTRACT_BUTTON_61));
        SetButtonTextFit(IDC_QUERY_RISK_DOC, GetString(nullptr, IDS_QUERY_RISK_DOC_BUTTON_61));
        SetButtonTextFit(IDC_QUERY_AGREEMENT, GetString(nullptr, IDS_QUERY_AGREEMENT_BUTTON_61));
    }
}

void CCX_WTCX::OnContractText() {
    AskDocumentRow(kRowForContract);
}

void CCX_WTCX::OnRiskDocument() {
    AskDocumentRow(kRowForRiskDoc);
}

void CCX_WTCX::OnAgreement() {
    AskDocumentRow(kRowForAgreement);
}

void CCX_WTCX::AskDocumentRow(WPARAM nWhich) {
    // The list reports its current row back while it is asked; the request is marked first.
    m_bDocRequest = TRUE;
    ListCommand(WM_LIST_ROW_ACTIVATE, nWhich, static_cast<LPARAM>(-1));
}

LRESULT CCX_WTCX::OnDocumentRow(WPARAM nWhich, int nRow) {
    if (nWhich == kRowForContract) {
        m_bWantContract = TRUE;
    } else if (nWhich == kRowForRiskDoc) {
        m_bWantRiskDoc = TRUE;
    } else if (nWhich == kRowForAgreement) {
        m_bWantAgreement = TRUE;
    }
    IKxJob* pShown = GetListJob();
    if (!pShown) {
        return JobBroken();
    }
    if (!StepToAnswerRow(pShown, nRow)) {
        return 0;
    }
    const CString strCode = GetAnswerField(pShown, FIELD_ITEM_CODE, kRecordFieldBytes);
    const int nKind = RecordKind(GetAnswerField(pShown, FIELD_397, kRecordFieldBytes));
    if (m_bWantAgreement && nKind != kAgreementRecord) {
        if (CWnd* pAgreement = GetDlgItem(IDC_QUERY_AGREEMENT)) {
            pAgreement->EnableWindow(FALSE);
        }
        m_bWantAgreement = FALSE;
        return 0;
    }
    if (m_bContractTextOut) {
        // The answer on its way shows the document asked for now as well.
        DebugTrace("CCX_WTCX: document request %d joins the 162 on its way\n", static_cast<int>(nWhich));
        return 0;
    }
    CKxJobPtr job(NewPortJob(GetPort(), FUNC_CONTRACT_TEXT_QUERY));
    if (!job) {
        return -1;
    }
    job->SetField(FIELD_PRODUCT_CODE, strCode, 0);
    job->SetFieldInt(FIELD_397, nKind);
    m_bContractTextOut = job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_CONTRACT_TEXT_QUERY, 0) ? TRUE : FALSE;
    return 0;
}

LRESULT CCX_WTCX::OnRecordLink(int nRow) {
    IKxJob* pShown = GetListJob();
    if (!pShown) {
        return JobBroken();
    }
    if (StepToAnswerRow(pShown, nRow)) {
        const int nKind = RecordKind(GetAnswerField(pShown, FIELD_397, kLinkFieldBytes));
        if (CWnd* pAgreement = GetDlgItem(IDC_QUERY_AGREEMENT)) {
            pAgreement->EnableWindow(nKind == kAgreementRecord ? TRUE : FALSE);
        }
    }
    UpdateData(FALSE);
    return 0;
}

BOOL CCX_WTCX::ShowDocument(LPCSTR pszText, UINT nTitleId, LPCSTR pszName) {
    IAddinPort* pPort = GetPort();
    HWND hMain = pPort ? pPort->GetMainWnd() : nullptr;
    CWnd* pMain = hMain ? CWnd::FromHandle(hMain) : nullptr;
    if (!pMain) {
        return FALSE;
    }
    CString strTitle;
    if (nTitleId != 0) {
        strTitle.Format(GetString(nullptr, nTitleId), pszName);
    }
    CReadConfirmDlg dlg(GetOwnerAddin(), pMain);
    // The server's document is shown as text, never opened as an address.
    dlg.SetDocumentText(pszText);
    dlg.m_strCaption = strTitle;
    dlg.m_rcWindow = CRect(0, 0, kReadWidth, kReadHeight);
    dlg.m_nMode = kReadMode;
    return dlg.DoModal() == IDOK ? TRUE : FALSE;
}

void CCX_WTCX::OnContractTextAnswer(IKxJob* pJob) {
    // The request set no wait: its answer leaves the screen's wait and buttons to the list query.
    m_bContractTextOut = FALSE;
    if (pJob->HasError() != 0) {
        LPCSTR pszError = pJob->GetErrorText() ? pJob->GetErrorText() : "";
        CString text;
        if (g_WEAKTIP != 0) {
            text.Format(GetString(nullptr, IDS_QUERY_CONTRACT_FAILED), pszError);
        } else {
            text.Format(GetString(nullptr, IDS_QUERY_ANSWER_ERROR), pJob->HasError(), pJob->GetErrorCode(),
                        pszError);
        }
        BoxText(text, IDS_QUERY_CAPTION, MB_ICONINFORMATION);
        return;
    }
    if (!StepToAnswerRow(pJob, 0)) {
        return;
    }
    const CString strName = GetAnswerField(pJob, FIELD_ITEM_NAME, kNameBytes);
    const CString strContract = GetAnswerField(pJob, FIELD_TEXT, kDocumentBytes);
    const CString strRiskDoc = GetAnswerField(pJob, FIELD_1249, kDocumentBytes);
    const CString strAgreement = GetAnswerField(pJob, FIELD_1256, kDocumentBytes);
    const DOCUMENT_TITLES titles = TitlesOfVariant();

    // In this order; a dialog not confirmed ends the showing, the flags left keep their documents.
    if (m_bWantRiskDoc) {
        m_bWantRiskDoc = FALSE;
        if (!strRiskDoc.IsEmpty() && !ShowDocument(strRiskDoc, titles.nRiskDoc, strName)) {
            return;
        }
    }
    if (m_bWantContract) {
        m_bWantContract = FALSE;
        if (!ShowDocument(strContract, titles.nContract, strName)) {
            return;
        }
    }
    if (m_bWantAgreement) {
        m_bWantAgreement = FALSE;
        if (!ShowDocument(strAgreement, titles.nAgreement, strName)) {
            return;
        }
    }
    UpdateData(FALSE);
}
