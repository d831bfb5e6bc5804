// The e-contract signing screen with the server's document lists: construction, data exchange,
// opening, size changes, activation, the product choice and the dispatch of the answers. The
// document rows, the reading and the signing: dzhtnew_documents.cpp.
#include "orvanta/accounts/dzhtnew.h"

#include "host/ifeature.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/accounts/econtract_helpers.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/list_row_text.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

namespace {

// The labels' colour value, as the host's labels take it.
constexpr COLORREF kLabelColour = 250;
// The tags of the document requests: the list, one document.
constexpr int kTagList = 1;
// The tag comes back as the answer's lParam. Both document requests use the same function number,
// so the tag alone tells a list from a text.
constexpr int kTagDocument = 2;
constexpr int kTagSign = FUNC_ECONTRACT_SIGN;

} // namespace

// Activation, refresh and a change of account share one handler, so each of them drops the open
// documents and asks for the products again. The link range includes both ends, 33 ids in all.
BEGIN_MESSAGE_MAP(CDZHTNEW, CFeatureDlg)
ON_MESSAGE(WM_SIZE, &CDZHTNEW::OnSizeMessage)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CDZHTNEW::OnFeatureActivate)
ON_MESSAGE(WM_FEATURE_REFRESH, &CDZHTNEW::OnFeatureActivate)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CDZHTNEW::OnFeatureActivate)
ON_MESSAGE(WM_JOB_ANSWER, &CDZHTNEW::OnJobAnswer)
ON_MESSAGE(WM_LIST_CELL_LINK, &CDZHTNEW::OnListCellLink)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CDZHTNEW::OnIgnored)
ON_CONTROL_RANGE(BN_CLICKED, 7409, 7441, &CDZHTNEW::OnDocumentLink)
ON_BN_CLICKED(IDC_DZHTNEW_SIGN, &CDZHTNEW::OnSign)
ON_BN_CLICKED(IDC_DZHTNEW_CANCEL, &CDZHTNEW::OnPanelCancel)
END_MESSAGE_MAP()

CDZHTNEW::CDZHTNEW()
    : m_bAgreed{}, m_list(HOST_CLASS_LIST), m_bListCreated(FALSE), m_nIndex(-1), m_nCount(0),
      m_bDocumentOut(FALSE), m_bSignOut(FALSE) {}

CDZHTNEW::~CDZHTNEW() = default;

// Runs on every UpdateData, in both directions, so each host control is put in place only while it
// has no window yet; without the checks a later call would replace it again.
void CDZHTNEW::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    IAddinPort* pPort = GetPort();
    if (!m_btnSign.GetSafeHwnd()) {
        m_btnSign.ReplaceDlgItem(pPort, m_hWnd, IDC_DZHTNEW_SIGN);
    }
    if (!m_btnCancel.GetSafeHwnd()) {
        m_btnCancel.ReplaceDlgItem(pPort, m_hWnd, IDC_DZHTNEW_CANCEL);
    }
    if (!m_lblHint.GetSafeHwnd()) {
        m_lblHint.ReplaceDlgItem(pPort, m_hWnd, IDC_DZHTNEW_HINT);
    }
    for (int i = 0; i < DZHTNEW_ROWS; ++i) {
        if (!m_lblLinks[i].GetSafeHwnd()) {
            m_lblLinks[i].ReplaceDlgItem(pPort, m_hWnd, kDzhtnewLinkIds[i]);
        }
        // Ties tick i to check box i; the link and check id tables must therefore list the rows in
        // the same order.
        DDX_Check(pDX, static_cast<int>(kDzhtnewCheckIds[i]), m_bAgreed[i]);
    }
}

BOOL CDZHTNEW::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    if (IControlSettings* pSettings = m_lblHint.GetSettings()) {
        pSettings->SetTextColor(kLabelColour);
    }
    for (CHostLabel& link : m_lblLinks) {
        if (IControlSettings* pSettings = link.GetSettings()) {
            pSettings->SetTextColor(kLabelColour);
        }
    }
    // The result is kept because size messages and answers can only use the list once it exists.
    m_bListCreated = CreateProductsList(m_list, GetPort(), m_hWnd);
    UpdateData(FALSE);
    return TRUE;
}

// WM_SIZE may arrive while the dialog is still being created, hence the check. The list fills the
// space left of the hint: in an 800 by 600 client area with the hint at 500 it starts at 0, 4 and
// is 498 wide and 594 high.
LRESULT CDZHTNEW::OnSizeMessage(WPARAM, LPARAM) {
    const LRESULT lResult = Default();
    if (!m_bListCreated) {
        return lResult;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcHint;
    if (ItemRect(IDC_DZHTNEW_HINT, rcHint)) {
        m_list.MoveWindow(rcClient.left, rcClient.top + 4, rcHint.left - 2 - rcClient.left,
                          rcClient.bottom - 2 - (rcClient.top + 4), TRUE);
    }
    return lResult;
}

LRESULT CDZHTNEW::OnFeatureActivate(WPARAM, LPARAM) {
    // Clears the panel before the new query goes out, so documents of the earlier choice do not
    // stay open beside a new list.
    ResetDocuments();
    QueryProducts();
    return 0;
}

LRESULT CDZHTNEW::OnIgnored(WPARAM, LPARAM) {
    return 0;
}

void CDZHTNEW::QueryProducts() {
    SendEContractRequest(m_hWnd, GetPort(), FUNC_SIGNABLE_CONTRACTS_QUERY, FUNC_SIGNABLE_CONTRACTS_QUERY,
                         {{FIELD_OP_MODE, "0"}});
}

// After a successful send the screen stays disabled until OnJobAnswer ends the wait. A failed send
// gets no answer, so the wait must be ended here.
BOOL CDZHTNEW::SendWaiting(int nTag, std::initializer_list<EContractField> fields, int nFuncNo) {
    BeginWaitAndDisable();
    const BOOL bSent = SendEContractRequest(m_hWnd, GetPort(), nFuncNo, nTag, fields);
    if (!bSent) {
        EndWaitAndEnable();
        Box(IDS_DZHT_NO_JOB, IDS_DZHT_CAPTION_INFO, MB_ICONERROR);
    }
    return bSent;
}

LRESULT CDZHTNEW::OnListCellLink(WPARAM, LPARAM lParam) {
    const int nRow = ListRowFromText(reinterpret_cast<LPCSTR>(lParam));
    if (nRow < 0) {
        return 0;
    }
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    // The row number refers to the answer OnProductsAnswer put in the cache when it filled the
    // list; without that answer the row cannot be turned into a product.
    CKxJobPtr job(client ? pPort->GetCachedAnswer(client.Get(), accounts_text::kSignableProductsCache, 0)
                         : nullptr);
    if (!job) {
        Box(IDS_DZHT_ANSWER_GONE, IDS_DZHT_CAPTION_INFO, MB_ICONERROR);
        return 0;
    }
    CJobAnswerRows rows(job.Get());
    // The row is sought first, so the assessment check runs only for a row that exists. Both come
    // before the ticks and the product code change, so a refusal leaves the current choice as it
    // was.
    if (!SeekRow(rows, nRow) || RefuseWithoutAssessment(this, pPort)) {
        return 0;
    }
    // Ticks of another product's documents never go out with this one.
    ClearTicks();
    m_strProductCode = rows.Field(FIELD_ITEM_CODE);
    m_strProductCode.Trim(' ');
    SendWaiting(kTagList, {{FIELD_PRODUCT_CODE, m_strProductCode}, {FIELD_KIND, "1"}},
                FUNC_CONTRACT_TEXT_QUERY);
    return 0;
}

LRESULT CDZHTNEW::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    // Without a job there is no telling which request this belonged to, so both flags are cleared;
    // one left set would go on marking a request as out.
    if (!job) {
        m_bSignOut = FALSE;
        m_bDocumentOut = FALSE;
        EndWaitAndEnable();
        Box(IDS_DZHT_NO_JOB, IDS_DZHT_CAPTION_INFO, MB_ICONERROR);
        return 0;
    }
    // Only the low 16 bits are compared: 0x1009C, for example, counts as 0x9C, which is 156.
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    if (nFuncNo != FUNC_ECONTRACT_SIGN && nFuncNo != FUNC_SIGNABLE_CONTRACTS_QUERY &&
        nFuncNo != FUNC_CONTRACT_TEXT_QUERY) {
        return 0;
    }
    EndWaitAndEnable();
    // Cleared before the error check, so that a sign the server refused does not stay marked as
    // out.
    if (nFuncNo == FUNC_ECONTRACT_SIGN) {
        m_bSignOut = FALSE;
    }
    const BOOL bFailed = job->HasError() != 0;
    if (nFuncNo == FUNC_SIGNABLE_CONTRACTS_QUERY) {
        // A failed product query gets no message box: the list receives the failed job itself, and
        // the cached answer is not replaced.
        if (bFailed) {
            if (m_bListCreated) {
                m_list.SendMessage(TLM_SETOPTION, 1, 1);
                m_list.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
            }
        } else {
            OnProductsAnswer(job.Get());
        }
        return 0;
    }
    if (bFailed) {
        // OnDocumentAnswer clears this flag on success, but a failed answer never gets that far.
        // The tag check leaves it alone when it was the list request that failed.
        if (nFuncNo == FUNC_CONTRACT_TEXT_QUERY && lParam == kTagDocument) {
            m_bDocumentOut = FALSE;
        }
        BoxText(job->GetErrorText() ? job->GetErrorText() : "", IDS_CAPTION_TIP, MB_OK);
        return 0;
    }
    if (nFuncNo == FUNC_CONTRACT_TEXT_QUERY) {
        OnDocumentAnswer(job.Get(), static_cast<int>(lParam));
    } else {
        OnSignAnswer(job.Get());
    }
    return 0;
}

void CDZHTNEW::OnProductsAnswer(IKxJob* pJob) {
    // Stored even when the list could not be created. OnListCellLink later reads its rows from
    // here, so the cache and the list must hold the same answer.
    GetPort()->PutCachedAnswer(accounts_text::kSignableProductsCache, pJob, 0);
    if (m_bListCreated) {
        m_list.SendMessage(TLM_SETCOLUMN, TLM_COLUMN_COLOR, 255);
        m_list.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), 0);
    }
}

void CDZHTNEW::OnDocumentAnswer(IKxJob* pJob, int nTag) {
    if (nTag == kTagList) {
        // The answer has to be in the cache before FillDocuments, which is called without the job.
        GetPort()->PutCachedAnswer(accounts_text::kDocumentListCache, pJob, 0);
        FillDocuments();
        return;
    }
    if (nTag != kTagDocument) {
        return;
    }
    m_bDocumentOut = FALSE;
    CJobAnswerRows rows(pJob);
    // An answer without rows empties the text, so the previous document's text is not shown again
    // under another name.
    m_strText = rows.FirstRow() ? rows.Field(FIELD_1249) : CString();
    ShowDocument(m_strText);
}

void CDZHTNEW::OnSignAnswer(IKxJob* pJob) {
    CJobAnswerRows rows(pJob);
    CString strMessage = rows.FirstRow() ? rows.Field(FIELD_TEXT) : CString();
    if (strMessage.IsEmpty()) {
        strMessage = accounts_text::kRequestSubmitted;
    }
    // The panel is reset only after the investor closes the message. The new query then brings the
    // list up to date with the signature.
    BoxText(strMessage, IDS_DZHT_CAPTION_INFO, MB_ICONINFORMATION);
    ResetDocuments();
    QueryProducts();
}

void RegisterDocumentListEContractScreen() {
    SetFeatureFactory("CDZHTNEW", &CreateFeatureObject<CDZHTNEW>, sizeof(CDZHTNEW));
}

namespace {

// The comma expression calls the registration and yields true, so initialising this constant at
// module load is what registers the class. Its value is not read.
[[maybe_unused]] const bool g_bDocumentListEContractRegistered =
    (RegisterDocumentListEContractScreen(), true);

} // namespace
