// The e-contract signing screen with ordered documents: construction, data exchange, opening, size
// changes, activation, the product choice and the dispatch of the answers. The panel and the
// readings: dzhtex_documents.cpp; signing and ending: dzhtex_sign.cpp.
#include "orvanta/accounts/dzhtex.h"

#include "host/ifeature.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/accounts/econtract_helpers.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_econtract.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/list_row_text.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"

#include "win/msgbox.h"

namespace {

// A COLORREF holds red in its lowest byte, so 255 is full red with no green or blue.
constexpr COLORREF kRed = 255;
// The error style of the screen's own boxes.
constexpr UINT kOwnErrorStyle = 0xF0;

// The items the panel keeps at the right edge of the screen.
const UINT kRightItems[] = {
    IDC_DZHTEX_HINT,
    IDC_DZHTEX_NAME_CUSTOMER,
    IDC_DZHTEX_NAME_FUNDS,
    IDC_DZHTEX_NAME_BUSINESS,
    IDC_DZHTEX_NAME_RISK,
    IDC_DZHTEX_NAME_CONTRACT,
    IDC_DZHTEX_LINK_CUSTOMER,
    IDC_DZHTEX_LINK_FUNDS,
    IDC_DZHTEX_LINK_BUSINESS,
    IDC_DZHTEX_LINK_RISK,
    IDC_DZHTEX_LINK_CONTRACT,
    IDC_DZHTEX_CHECK_CUSTOMER,
    IDC_DZHTEX_CHECK_FUNDS,
    IDC_DZHTEX_CHECK_BUSINESS,
    IDC_DZHTEX_CHECK_RISK,
    IDC_DZHTEX_CHECK_CONTRACT,
    IDC_DZHTEX_AGREED_CUSTOMER,
    IDC_DZHTEX_AGREED_FUNDS,
    IDC_DZHTEX_AGREED_BUSINESS,
    IDC_DZHTEX_AGREED_RISK,
    IDC_DZHTEX_AGREED_CONTRACT,
    IDC_DZHTEX_SIGN,
    IDC_DZHTEX_END,
    IDC_DZHTEX_CANCEL,
};

// Paired by position with m_lblLinks in DoDataExchange: entry i becomes label i. Reordering the
// table attaches labels to other links, and its length must match the loop bound of 5 there.
const UINT kLinkIds[] = {IDC_DZHTEX_LINK_RISK, IDC_DZHTEX_LINK_CUSTOMER, IDC_DZHTEX_LINK_CONTRACT,
                         IDC_DZHTEX_LINK_BUSINESS, IDC_DZHTEX_LINK_FUNDS};

// A trimmed field as a number, as atoi reads it.
int TrimmedNumber(CAnswerRows& rows, int nField) {
    // The trim takes off spaces only; the rest is left to AtolOrZero.
    CString strText = rows.Field(nField);
    strText.Trim(' ');
    return static_cast<int>(AtolOrZero(strText));
}

} // namespace

// A change of account is handled exactly like activation: new query, panel closed. The two control
// ranges go by number, so an id later added between their ends would also arrive in OnAgreeBox.
BEGIN_MESSAGE_MAP(CDZHTEX, CFeatureDlg)
ON_MESSAGE(WM_SIZE, &CDZHTEX::OnSizeMessage)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CDZHTEX::OnFeatureActivate)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CDZHTEX::OnFeatureActivate)
ON_MESSAGE(WM_JOB_ANSWER, &CDZHTEX::OnJobAnswer)
ON_MESSAGE(WM_LIST_CELL_LINK, &CDZHTEX::OnListCellLink)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CDZHTEX::OnIgnored)
ON_MESSAGE(WM_FEATURE_REFRESH, &CDZHTEX::OnIgnored)
ON_BN_CLICKED(IDC_DZHTEX_LINK_RISK, &CDZHTEX::OnReadRiskDisclosure)
ON_BN_CLICKED(IDC_DZHTEX_LINK_BUSINESS, &CDZHTEX::OnReadBusinessAgreement)
ON_BN_CLICKED(IDC_DZHTEX_LINK_CONTRACT, &CDZHTEX::OnReadEContract)
ON_CONTROL_RANGE(BN_CLICKED, IDC_DZHTEX_CHECK_RISK, IDC_DZHTEX_CHECK_CONTRACT, &CDZHTEX::OnAgreeBox)
ON_CONTROL_RANGE(BN_CLICKED, IDC_DZHTEX_CHECK_FUNDS, IDC_DZHTEX_CHECK_BUSINESS, &CDZHTEX::OnAgreeBox)
ON_BN_CLICKED(IDC_DZHTEX_SIGN, &CDZHTEX::OnSign)
ON_BN_CLICKED(IDC_DZHTEX_END, &CDZHTEX::OnTerminate)
ON_BN_CLICKED(IDC_DZHTEX_CANCEL, &CDZHTEX::OnPanelCancel)
END_MESSAGE_MAP()

CDZHTEX::CDZHTEX()
    : m_bRisk(0), m_bContract(0), m_bCustomer(0), m_bBusiness(0), m_bFunds(0), m_list(HOST_CLASS_LIST),
      m_bListCreated(FALSE), m_nKind(-1), m_nSigned(-1), m_bRequestOut(FALSE) {}

CDZHTEX::~CDZHTEX() = default;

// Runs at each UpdateData in both directions. The handle tests let the label controls be replaced
// once, on the first pass, while the five check boxes are exchanged each time.
void CDZHTEX::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    for (int i = 0; i < 5; ++i) {
        if (!m_lblLinks[i].GetSafeHwnd()) {
            m_lblLinks[i].ReplaceDlgItem(GetPort(), m_hWnd, kLinkIds[i]);
        }
    }
    if (!m_lblHint.GetSafeHwnd()) {
        m_lblHint.ReplaceDlgItem(GetPort(), m_hWnd, IDC_DZHTEX_HINT);
    }
    DDX_Check(pDX, IDC_DZHTEX_CHECK_RISK, m_bRisk);
    DDX_Check(pDX, IDC_DZHTEX_CHECK_CONTRACT, m_bContract);
    DDX_Check(pDX, IDC_DZHTEX_CHECK_CUSTOMER, m_bCustomer);
    DDX_Check(pDX, IDC_DZHTEX_CHECK_BUSINESS, m_bBusiness);
    DDX_Check(pDX, IDC_DZHTEX_CHECK_FUNDS, m_bFunds);
}

// m_bListCreated records whether the list came into being; the size handler and the product answer
// test it before touching the list. Labels without settings simply keep their colour.
BOOL CDZHTEX::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    m_bListCreated = CreateProductsList(m_list, GetPort(), m_hWnd);
    if (IControlSettings* pSettings = m_lblHint.GetSettings()) {
        pSettings->SetTextColor(kRed);
    }
    for (CHostLabel& link : m_lblLinks) {
        if (IControlSettings* pSettings = link.GetSettings()) {
            pSettings->SetTextColor(kRed);
        }
    }
    UpdateData(FALSE);
    return TRUE;
}

// Moves the whole panel by one distance, so the gaps between its items stay as the dialog template
// set them. No start positions are stored: the distance is worked out anew from where the panel
// stands now.
LRESULT CDZHTEX::OnSizeMessage(WPARAM, LPARAM) {
    const LRESULT lResult = Default();
    if (!m_bListCreated) {
        return lResult;
    }
    // The panel keeps to the right edge; the list fills what is left of it.
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcEdge;
    if (!ItemRect(IDC_DZHTEX_AGREED_CUSTOMER, rcEdge)) {
        return lResult;
    }
    // The edge item is itself in kRightItems, so after the move it touches the client edge. A
    // client width of 1000 with the item ending at 880 gives 120; shrinking to 900 then gives
    // -100, and a repeated message of the same size gives 0.
    const int nShift = rcClient.right - rcEdge.right;
    for (UINT nID : kRightItems) {
        CRect rc;
        if (ItemRect(nID, rc)) {
            GetDlgItem(static_cast<int>(nID))
                ->MoveWindow(rc.left + nShift, rc.top, rc.Width(), rc.Height(), TRUE);
        }
    }
    CRect rcHint;
    // Read after the loop, since the list's width depends on the hint's new place. The list ends 2
    // before the hint; for a client area from 0 to 600 high it starts at 4 and is 600 - 2 - 4 =
    // 594 high.
    ItemRect(IDC_DZHTEX_HINT, rcHint);
    m_list.MoveWindow(rcClient.left, rcClient.top + 4, rcHint.left - 2 - rcClient.left,
                      rcClient.bottom - 2 - (rcClient.top + 4), TRUE);
    return lResult;
}

// The panel closes at once, without waiting for the answer, so documents of the earlier list are
// not left open beside the new one.
LRESULT CDZHTEX::OnFeatureActivate(WPARAM, LPARAM) {
    QueryProducts();
    ArrangeDocuments(FALSE);
    return 0;
}

// Mapped explicitly so that these two messages stop here and do not reach the handlers of the base
// class.
LRESULT CDZHTEX::OnIgnored(WPARAM, LPARAM) {
    return 0;
}

// Uses the function number as the tag too. The answer arrives in OnJobAnswer and is stored by
// OnProductsAnswer.
void CDZHTEX::QueryProducts() {
    SendEContractRequest(m_hWnd, GetPort(), FUNC_SIGNABLE_CONTRACTS_QUERY, FUNC_SIGNABLE_CONTRACTS_QUERY,
                         {{FIELD_OP_MODE, "0"}});
}

// Turns a click on a list link into a product choice. The row number comes from the link's text,
// the row's data from the stored product answer, and the request for the documents follows. The
// panel opens later, when OnDocumentsAnswer has the texts.
LRESULT CDZHTEX::OnListCellLink(WPARAM wParam, LPARAM lParam) {
    const int nRow = ListRowFromText(reinterpret_cast<LPCSTR>(lParam));
    if (nRow < 0 || wParam != LIST_ID_PRODUCTS) {
        return 0;
    }
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    // pPort is used without its own test because a client can only have come from a port. The key
    // must be the one OnProductsAnswer stores under.
    CKxJobPtr job(client ? pPort->GetCachedAnswer(client.Get(), accounts_text::kSignableProducts, 0)
                         : nullptr);
    if (!job) {
        Box(IDS_DZHT_ANSWER_GONE, IDS_DZHT_CAPTION_INFO, MB_ICONERROR);
        ArrangeDocuments(FALSE);
        return 0;
    }
    CJobAnswerRows rows(job.Get());
    // Both refusals come before the members change, so a row that cannot be found or a missing
    // assessment leaves the previous choice intact.
    if (!SeekRow(rows, nRow) || RefuseWithoutAssessment(this, pPort)) {
        return 0;
    }
    // Kept in members because the stored answer is released at the end of this method, while the
    // signing needs the values later. The product code loses its surrounding spaces, the parameter
    // text is kept exactly as received.
    m_nKind = TrimmedNumber(rows, FIELD_397);
    m_nSigned = TrimmedNumber(rows, FIELD_395);
    m_strParam = rows.Field(FIELD_PARAM_TEXT);
    m_strProductCode = rows.Field(FIELD_ITEM_CODE);
    m_strProductCode.Trim(' ');
    SendEContractRequest(m_hWnd, pPort, FUNC_CONTRACT_TEXT_QUERY, FUNC_CONTRACT_TEXT_QUERY,
                         {{FIELD_PRODUCT_CODE, m_strProductCode}, NumberField(FIELD_397, m_nKind)});
    return 0;
}

// Ends the wait state on every path before anything is shown or passed on. Without a job the
// function number is unknown, so the request flag is dropped whichever request it was.
LRESULT CDZHTEX::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    if (!job) {
        m_bRequestOut = FALSE;
        EndWaitAndEnable();
        Box(IDS_DZHT_NO_JOB, IDS_DZHT_CAPTION_INFO, MB_ICONERROR);
        return 0;
    }
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    const BOOL bFailed = job->HasError() != 0;
    EndWaitAndEnable();
    // Done before the error test, so a refused signing also frees the screen for another attempt.
    if (nFuncNo == FUNC_ECONTRACT_SIGN) {
        m_bRequestOut = FALSE;
    }
    // A failure of any request closes the panel, after the error has been shown.
    if (bFailed) {
        ReportError(job.Get(), nFuncNo);
        ArrangeDocuments(FALSE);
        return 0;
    }
    switch (nFuncNo) {
    case FUNC_SIGNABLE_CONTRACTS_QUERY:
        OnProductsAnswer(job.Get(), FALSE);
        break;
    case FUNC_CONTRACT_TEXT_QUERY:
        OnDocumentsAnswer(job.Get());
        break;
    case FUNC_ECONTRACT_SIGN:
        // The signing answer also needs the tag from lParam, which tells more than the function
        // number does. It returns directly, so the closing UpdateData is not run for it.
        OnSignAnswer(job.Get(), static_cast<int>(lParam));
        return 0;
    default:
        break;
    }
    UpdateData(FALSE);
    return 0;
}

// Product query errors go to the list, others to a box; a null error text becomes an empty one.
void CDZHTEX::ReportError(IKxJob* pJob, int nFuncNo) {
    if (nFuncNo == FUNC_SIGNABLE_CONTRACTS_QUERY) {
        // The list shows a refused product query itself.
        OnProductsAnswer(pJob, TRUE);
        return;
    }
    ::MessageBoxA(m_hWnd, pJob->GetErrorText() ? pJob->GetErrorText() : "",
                  GetString(nullptr, IDS_DZHT_CAPTION_INFO), kOwnErrorStyle);
}

// A refused query is passed to the list with the failure flag and not stored, so an earlier stored
// answer is not replaced by a failed one.
void CDZHTEX::OnProductsAnswer(IKxJob* pJob, BOOL bFailed) {
    if (bFailed) {
        if (m_bListCreated) {
            m_list.SendMessage(TLM_SETOPTION, 1, 1);
            m_list.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), 1);
        }
        return;
    }
    // Stored even when the list was not created. OnListCellLink later finds the clicked row in
    // this copy, so the copy and the list must come from the same job.
    GetPort()->PutCachedAnswer(accounts_text::kSignableProducts, pJob, 0);
    if (m_bListCreated) {
        m_list.SendMessage(TLM_SETCOLUMN, TLM_COLUMN_COLOR, 0);
        m_list.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), 0);
    }
}

// An answer without a row empties the three texts, so those of the previously chosen product
// cannot appear under the new one. They are set before the panel opens, because ArrangeDocuments
// follows at once.
void CDZHTEX::OnDocumentsAnswer(IKxJob* pJob) {
    CJobAnswerRows rows(pJob);
    const BOOL bRow = rows.FirstRow();
    m_strContractText = bRow ? rows.Field(FIELD_TEXT) : CString();
    m_strRiskText = bRow ? rows.Field(FIELD_1249) : CString();
    m_strBusinessText = bRow ? rows.Field(FIELD_1256) : CString();
    ArrangeDocuments(TRUE);
}

// Closes the panel and sends nothing; the chosen product stays in its members until another link
// is clicked.
void CDZHTEX::OnPanelCancel() {
    ArrangeDocuments(FALSE);
}

// Makes the screen creatable by its class name. The factory and the object size are taken from the
// same type and have to stay in step.
void RegisterOrderedEContractScreen() {
    SetFeatureFactory("CDZHTEX", &CreateFeatureObject<CDZHTEX>, sizeof(CDZHTEX));
}

namespace {

// The comma expression runs the registration while static objects are initialised and then yields
// true. The variable exists for that side effect alone, hence the attribute against an unused
// warning.
[[maybe_unused]] const bool g_bOrderedEContractRegistered = (RegisterOrderedEContractScreen(), true);

} // namespace
