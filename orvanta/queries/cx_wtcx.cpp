// The list query screen: construction, data exchange, opening, activation and
// the host's messages. Queries: cx_wtcx_query.cpp; answers: cx_wtcx_answer.cpp;
// layout: cx_wtcx_layout.cpp.
#include "orvanta/queries/cx_wtcx.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/queries/list_query_shared.h"
#include "orvanta/queries/query_feature_table.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/list_row_text.h"
#include "orvanta/support/string_table.h"

#include "host/ifeature.h"

namespace {

// The feature IDs with their own set-up.
const char kRiskInfo[] = "CX_FXXXCX";
const char kFundRiskInfo[] = "fund.CX_FXXXCX";
const char kTzRiskInfo[] = "CX_TZFXXXCX";
const char kCybRiskInfo[] = "CX_CYBFXXXCX";
const char kSignedContracts[] = "CX_DZHTLS";

// The list and its options.
constexpr UINT kListId = 100;
constexpr UINT kDetailListId = 101;
constexpr WPARAM kOptionA = 2;
constexpr WPARAM kOptionB = 4;
constexpr WPARAM kOptionOrders = 8;
// A COLORREF is laid out as 0x00BBGGRR, so 0x800000 is blue at 128 with no green or red, a dark
// blue.
constexpr COLORREF kBlue = 0x800000;

// Firm variants with their own lists.
constexpr int kVariantFilteredLists = 32;
constexpr int kVariantNoRefresh = 22;
constexpr int kVariantContractColumn = 12;
constexpr int kVariantCodeLink = 16;
constexpr int kVariantDetailList = 61;
// The list's report of its current row for the document buttons.
constexpr WPARAM kDocRowContract = 2;
// Together with kDocRowContract this bounds the range 2 to 4 that OnListRowActivate takes as a
// document report. The list's own ID, 100, lies outside it, so an ordinary row choice is not
// mistaken for one.
constexpr WPARAM kDocRowAgreement = 4;
// The date range at opening: from 8 days back to yesterday.
constexpr int kOneDay = 1;
constexpr int kOneWeek = 7;

// Compares without regard to case, so a feature ID matches however its letters are written.
BOOL SameId(const CString& id, LPCSTR pszOther) {
    return id.CompareNoCase(pszOther) == 0 ? TRUE : FALSE;
}

} // namespace

BEGIN_MESSAGE_MAP(CCX_WTCX, CListQueryDlg)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_QUERY_REFRESH, &CCX_WTCX::OnRefresh)
ON_BN_CLICKED(IDC_QUERY_EXPORT, &CCX_WTCX::OnExport)
ON_MESSAGE(WM_JOB_ANSWER, &CCX_WTCX::OnJobAnswer)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CCX_WTCX::OnFeatureActivate)
ON_MESSAGE(WM_MOUSEMOVE, &CCX_WTCX::OnDefaultPassThrough)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CCX_WTCX::OnAccountChanged)
ON_MESSAGE(WM_FEATURE_REFRESH, &CCX_WTCX::OnFeatureRefresh)
ON_MESSAGE(WM_LIST_ROW_COUNT, &CCX_WTCX::OnListRowCount)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CCX_WTCX::OnListRowActivate)
ON_MESSAGE(WM_LIST_CELL_LINK, &CCX_WTCX::OnListCellLink)
ON_CBN_SELCHANGE(IDC_QUERY_FILTER_MODE, &CCX_WTCX::OnFilterModeChange)
ON_CBN_SELCHANGE(IDC_QUERY_FILTER_VALUE, &CCX_WTCX::OnNothing)
ON_BN_CLICKED(IDC_QUERY_FILTER_APPLY, &CCX_WTCX::OnQueryButton)
ON_BN_CLICKED(IDC_QUERY_CONTRACT, &CCX_WTCX::OnContractText)
ON_BN_CLICKED(IDC_QUERY_RISK_DOC, &CCX_WTCX::OnRiskDocument)
ON_BN_CLICKED(IDC_QUERY_AGREEMENT, &CCX_WTCX::OnAgreement)
ON_BN_CLICKED(IDC_QUERY_1_MONTH, &CCX_WTCX::OnLast1Month)
ON_BN_CLICKED(IDC_QUERY_3_MONTHS, &CCX_WTCX::OnLast3Months)
ON_BN_CLICKED(IDC_QUERY_6_MONTHS, &CCX_WTCX::OnLast6Months)
END_MESSAGE_MAP()

CCX_WTCX::CCX_WTCX()
    : m_nTodayOrdersFuncNo(0), m_nDetailFuncNo(0), m_listDetail(HOST_CLASS_LIST), m_bListShown(FALSE),
      m_bRequeryOnActivate(FALSE), m_bCybRisk(FALSE), m_bSplit(FALSE), m_bCompanyListPending(FALSE),
      m_bDocRequest(FALSE), m_bWantContract(FALSE), m_bWantRiskDoc(FALSE), m_bWantAgreement(FALSE),
      m_bTzRisk(FALSE), m_bContractTextOut(FALSE), m_nShownAnswers(0), m_bPromptOpen(FALSE) {}

CCX_WTCX::~CCX_WTCX() {
    // The screen's reference of the shown answer goes before the host controls do.
    m_shown.Forget();
}

// Runs on each UpdateData call, in both directions. UpdateData(FALSE) is what carries the count
// and the two yield lines from their members to the controls, so code that changes those strings
// has to call it afterwards.
void CCX_WTCX::DoDataExchange(CDataExchange* pDX) {
    CListQueryDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QUERY_FILTER_MODE, m_cbFilterMode);
    DDX_Control(pDX, IDC_QUERY_FILTER_VALUE, m_cbFilterValue);
    DDX_Control(pDX, IDC_QUERY_END_DATE, m_dtEnd);
    DDX_Control(pDX, IDC_QUERY_START_DATE, m_dtStart);
    DDX_Text(pDX, IDC_QUERY_COUNT, m_strCount);
    DDX_Text(pDX, IDC_QUERY_YIELD_LINE_A, m_strYieldLineA);
    DDX_Text(pDX, IDC_QUERY_YIELD_LINE_B, m_strYieldLineB);

    ReplaceHostItems({{&m_btnRefresh, IDC_QUERY_REFRESH},
                      {&m_btnExport, IDC_QUERY_EXPORT},
                      {&m_btnQuery, IDC_QUERY_FILTER_APPLY},
                      {&m_btnContract, IDC_QUERY_CONTRACT},
                      {&m_btnRiskDoc, IDC_QUERY_RISK_DOC},
                      {&m_btnAgreement, IDC_QUERY_AGREEMENT},
                      {&m_btn6Months, IDC_QUERY_6_MONTHS},
                      {&m_btn3Months, IDC_QUERY_3_MONTHS},
                      {&m_btn1Month, IDC_QUERY_1_MONTH}});
}

// Depends on m_nFuncNo alone, so the answer means something only after step 3 of OnInitDialog has
// set it.
BOOL CCX_WTCX::IsDated() const {
    return IsDatedQueryFunc(m_nFuncNo);
}

// The order of the steps matters: the function number found in step 3 decides the list options,
// the filters, the stored answer and whether the screen is dated, and step 6 decides whether step
// 7 still has to send a first query.
BOOL CCX_WTCX::OnInitDialog() {
    CListQueryDlg::OnInitDialog();
    IAddinPort* pPort = GetPort();

    // 1. The result list and the (unused) detail list.
    m_bListCreated = m_list.Create(pPort, m_hWnd, CRect(0, 0, 100, 100), kListId, WS_CHILD | WS_VISIBLE, "");
    // Created with an empty rectangle, so it takes no room until a layout gives it some.
    m_listDetail.Create(pPort, m_hWnd, CRect(0, 0, 0, 0), kDetailListId, WS_CHILD | WS_VISIBLE, "");

    // 2. Today's orders.
    m_nTodayOrdersFuncNo = g_JJDRWTCX != 0 ? FUNC_FUND_TODAY_ORDERS_QUERY : FUNC_FUND_ORDERS_QUERY;

    // 3. The screen's function and its own set-up.
    const CString strId = FeatureId();
    const QUERY_FEATURE* pRow = FindQueryFeature(strId);
    // An unknown feature ID leaves 0, which Requery, RequeryReused and the first query below treat
    // as nothing to send.
    m_nFuncNo = pRow ? pRow->nFuncNo : 0;
    if (SameId(strId, kRiskInfo) || SameId(strId, kFundRiskInfo) || SameId(strId, kTzRiskInfo)) {
        m_bCybRisk = FALSE;
        // TRUE for the third ID only; the other two in this condition share the branch but clear
        // the flag.
        m_bTzRisk = SameId(strId, kTzRiskInfo);
    } else if (SameId(strId, kCybRiskInfo)) {
        m_bCybRisk = TRUE;
    }
    if (SameId(strId, kSignedContracts)) {
        if (CWnd* pAgreement = GetDlgItem(IDC_QUERY_AGREEMENT)) {
            pAgreement->EnableWindow(FALSE);
        }
    }

    // 4. List options.
    if (m_bListCreated) {
        ListCommand(TLM_SETOPTION, kOptionA, 1);
        ListCommand(TLM_SETOPTION, kOptionB, 1);
        const BOOL bOrders = m_nFuncNo == FUNC_FUND_TODAY_ORDERS_QUERY ||
                             m_nFuncNo == FUNC_FUND_ORDERS_QUERY ||
                             m_nFuncNo == FUNC_FUND_HISTORY_ORDERS_QUERY;
        const BOOL bFiltered =
            g_FirmVariant == kVariantFilteredLists &&
            (m_nFuncNo == FUNC_FUND_CODES_QUERY || m_nFuncNo == FUNC_FUND_COMPANIES_QUERY ||
             m_nFuncNo == FUNC_RISK_MATCH_CODES_QUERY);
        if (bOrders || bFiltered) {
            ListCommand(TLM_SETOPTION, kOptionOrders, 1);
        }
        if (g_FirmVariant == kVariantContractColumn && m_nFuncNo == FUNC_SIGNABLE_CONTRACTS_QUERY) {
            // The LPARAM carries a pointer to the text, not a number. A string literal lives as
            // long as the program, so the pointer stays valid after the call. OnJobAnswer sends
            // the same setting again with each answer it shows to the end.
            ListCommand(TLM_SETCOLUMN, FIELD_395, reinterpret_cast<LPARAM>("1"));
        }
    }

    // 5. The code lists' filters.
    m_bCompanyListPending = FALSE;
    // The pending flag is cleared before this call, so that a company list asked for here can set
    // it. OnJobAnswer reads the flag to keep that answer for the filters instead of putting it in
    // the result list.
    SetUpCodeFilters();

    // 6. A stored answer is shown without a request.
    ShowCachedAnswer();

    // 7. The date range, or the top row and the first query.
    if (IsDated()) {
        if (CWnd* pRefresh = GetDlgItem(IDC_QUERY_REFRESH)) {
            pRefresh->SetWindowText(GetString(nullptr, IDS_QUERY_BUTTON_QUERY));
        }
        const UINT dateItems[] = {IDC_QUERY_START_LABEL, IDC_QUERY_START_DATE, IDC_QUERY_END_LABEL,
                                  IDC_QUERY_END_DATE};
        for (UINT nID : dateItems) {
            if (CWnd* pItem = GetDlgItem(static_cast<int>(nID))) {
                pItem->ShowWindow(SW_SHOW);
            }
        }
        const CTime now = CTime::GetCurrentTime();
        // Both ends are taken from the one reading of the clock above. Opened on 20 March, the
        // range starts 7 + 1 = 8 days back, on 12 March, and ends on 19 March; today is left out.
        const CTime start = now - CTimeSpan(kOneWeek, 0, 0, 0) - CTimeSpan(kOneDay, 0, 0, 0);
        const CTime end = now - CTimeSpan(kOneDay, 0, 0, 0);
        if (m_dtStart.GetSafeHwnd()) {
            m_dtStart.SetTime(start);
        }
        if (m_dtEnd.GetSafeHwnd()) {
            m_dtEnd.SetTime(end);
        }
        // With the setting off, nothing is sent at opening: the user sees the column heads and
        // starts the query with the button.
        if (g_QUERYATONCE != 0) {
            SendDatedQuery();
        } else {
            ShowColumnsOnly();
        }
    } else {
        SetUpDocumentButtons();
        PlaceTopRowLeft();
        // A feature ID the table does not know has no query to send.
        if (!m_bListShown && m_nFuncNo != 0) {
            // Left out when ShowCachedAnswer has already filled the list. The function number is
            // passed twice because it also serves as the request's tag.
            SendListQuery(this, pPort, m_hWnd, m_nFuncNo, m_nFuncNo);
        }
    }

    // 8. The yield screens' lines and month buttons.
    ArrangeYieldControls();

    // 9. Firm variant 22 offers no refresh of the code and company lists.
    if (g_FirmVariant == kVariantNoRefresh &&
        (SameId(strId, "fund.CX_JJDMCX") || SameId(strId, "fund.CX_JJGSCX"))) {
        if (CWnd* pRefresh = GetDlgItem(IDC_QUERY_REFRESH)) {
            pRefresh->ShowWindow(SW_HIDE);
        }
    }

    // Brings the texts set in the members during the steps above to the controls.
    UpdateData(FALSE);
    return TRUE;
}

// Fills the list from the answer the host keeps under this function's opening name. Without a
// name, a port or a stored answer it changes nothing, and m_bListShown stays FALSE so that
// OnInitDialog sends the query itself.
void CCX_WTCX::ShowCachedAnswer() {
    LPCSTR pszCache = GetQueryOpeningCacheName(m_nFuncNo);
    IAddinPort* pPort = GetPort();
    if (!pszCache || !pPort) {
        return;
    }
    CKxClientPtr client(pPort->GetClient());
    CKxJobPtr job(pPort->GetCachedAnswer(client.Get(), pszCache, 0));
    if (!job) {
        return;
    }
    m_strCount.Empty();
    RepaintCount();
    m_bListShown = TRUE;
    SetCountText(job->GetRowCount());
    // A stored answer does not pass through OnJobAnswer and its SetListColour, so the accounts
    // list gets its colour here, before the rows are handed over.
    if (m_nFuncNo == FUNC_FUND_ACCOUNTS_QUERY) {
        ListCommand(TLM_SETCOLUMN, TLM_COLUMN_COLOR, static_cast<LPARAM>(kBlue));
    }
    ShowJob(job.Get());
}

// Gives the list a new job of the screen's function that was never sent, just for its columns.
// m_bListShown is not set, so RequeryReused still treats the screen as one without an answer.
void CCX_WTCX::ShowColumnsOnly() {
    if (!m_list.GetSafeHwnd()) {
        return;
    }
    CKxJobPtr job(NewPortJob(GetPort(), m_nFuncNo));
    if (job) {
        // Set before the job is handed over, so that the option is already in force when the list
        // receives it.
        ListCommand(TLM_SETOPTION, LIST_OPTION_COLUMNS_ONLY, 1);
        ShowJob(job.Get());
    }
}

void CCX_WTCX::ShowJob(IKxJob* pJob) {
    m_shown.Show(pJob);
    // Also counts a null job. HandleAssessmentPrompt compares this number before and after its
    // message box to learn whether the list changed while the box was open.
    ++m_nShownAnswers;
}

void CCX_WTCX::RepaintCount() {
    if (CWnd* pCount = GetDlgItem(IDC_QUERY_COUNT)) {
        pCount->Invalidate();
    }
}

// ---- Activation and the host's messages ---------------------------------------------------------

void CCX_WTCX::Requery() {
    // One request at a time: while an answer is due, asking again would only send the same twice.
    if (m_nFuncNo == 0 || IsWaiting()) {
        return;
    }
    if (IsDated()) {
        SendDatedQuery();
    } else {
        SendListQuery(this, GetPort(), m_hWnd, m_nFuncNo, m_nFuncNo);
    }
}

// Decides what a screen asks for when it is activated again. Without an answer shown, a plain
// screen sends its query and a dated one does so only if g_QUERYATONCE is set; with one shown, the
// function's reuse rule decides. Nothing is sent while a request is still waiting.
void CCX_WTCX::RequeryReused() {
    if (m_nFuncNo == 0 || IsWaiting()) {
        return;
    }
    if (!m_bListShown) {
        if (!IsDated()) {
            SendListQuery(this, GetPort(), m_hWnd, m_nFuncNo, m_nFuncNo);
        } else if (g_QUERYATONCE != 0) {
            SendDatedQuery();
        }
        return;
    }
    switch (GetQueryReuseRule(m_nFuncNo)) {
    case QUERY_REUSE_KEEP:
        break;
    case QUERY_REUSE_DATED_AT_ONCE:
        if (g_QUERYATONCE != 0) {
            SendDatedQuery();
        }
        break;
    default:
        SendListQuery(this, GetPort(), m_hWnd, m_nFuncNo, m_nFuncNo);
        break;
    }
    if (m_nFuncNo == FUNC_FUND_ACCOUNTS_QUERY && GetPort()) {
        // The accounts shown are asked again when the host no longer keeps them.
        CKxClientPtr client(GetPort()->GetClient());
        // Looks under the name that OnJobAnswer stores answers by, not under the opening name
        // ShowCachedAnswer uses.
        CKxJobPtr cached(GetPort()->GetCachedAnswer(client.Get(), GetQueryCacheName(m_nFuncNo), 0));
        // The wait is tested again because the switch above may just have sent this very query;
        // without the test the accounts would be asked for twice.
        if (!cached && !IsWaiting()) {
            SendListQuery(this, GetPort(), m_hWnd, FUNC_FUND_ACCOUNTS_QUERY, FUNC_FUND_ACCOUNTS_QUERY);
        }
    }
}

LRESULT CCX_WTCX::OnFeatureActivate(WPARAM wParam, LPARAM) {
    IAddinPort* pPort = GetPort();
    if (m_bListCreated && pPort) {
        ListCommand(TLM_SETSTYLEVALUE, pPort->GetListStyle(), 0);
    }
    // Keeps one activation from asking twice: once the postponed query has had its turn,
    // RequeryReused is left out.
    BOOL bQueried = FALSE;
    if (m_bRequeryOnActivate) {
        Requery();
        m_bRequeryOnActivate = FALSE;
        bQueried = TRUE;
    }
    if (m_bSplit) {
        LayoutSingleList();
    }
    // This request sets no wait, so it does not make RequeryReused below believe that a list
    // answer is still due.
    QueryYieldSummary();
    if (wParam == 0 && !bQueried) {
        RequeryReused();
    }
    CWnd* pRefresh = GetDlgItem(IDC_QUERY_REFRESH);
    // The button can be hidden, as firm variant 22 does for two lists, and the focus must not go
    // to a control the user cannot see.
    if (pRefresh && pRefresh->IsWindowVisible()) {
        pRefresh->SetFocus();
    }
    return 0;
}

void CCX_WTCX::OnRefresh() {
    const CString strId = FeatureId();
    // Hiding the button in OnInitDialog is not enough, because OnAccountChanged calls this method
    // directly.
    if (g_FirmVariant == kVariantNoRefresh &&
        (SameId(strId, "fund.CX_JJDMCX") || SameId(strId, "fund.CX_JJGSCX"))) {
        return;
    }
    Requery();
    QueryYieldSummary();
}

LRESULT CCX_WTCX::OnAccountChanged(WPARAM, LPARAM) {
    IAddinPort* pPort = GetPort();
    IFeature* pActive = pPort ? pPort->GetActiveFeature() : nullptr;
    // Compares window handles, so the query is repeated only if this screen is the active one;
    // otherwise the message has no effect here.
    if (pActive && pActive->GetHwnd() == m_hWnd) {
        OnRefresh();
    }
    return 0;
}

// Empties the list at once but sends nothing. The flag makes the next OnFeatureActivate call
// Requery, whatever its wParam.
LRESULT CCX_WTCX::OnFeatureRefresh(WPARAM, LPARAM) {
    ShowJob(nullptr);
    m_bRequeryOnActivate = TRUE;
    UpdateData(FALSE);
    return 0;
}

LRESULT CCX_WTCX::OnListRowCount(WPARAM wParam, LPARAM) {
    // While the detail function is the risk evaluation, the reported count is ignored and the text
    // on screen stays, just as OnJobAnswer leaves the count alone for that function's answer.
    if (m_nDetailFuncNo != FUNC_RISK_EVAL_RESULT_QUERY) {
        SetCountText(static_cast<int>(wParam));
    }
    UpdateData(FALSE);
    RepaintCount();
    return 0;
}

// ---- Row choices and link cells: each screen's own action ---------------------------------------

LRESULT CCX_WTCX::OnListRowActivate(WPARAM wParam, LPARAM lParam) {
    // "-1", or a text that names no row, ends the handling and any document request.
    const int nRow = ListRowFromText(reinterpret_cast<LPCSTR>(lParam));
    if (nRow < 0) {
        m_bDocRequest = FALSE;
        return -1;
    }
    // The list's report of its current row for a document button.
    if (m_bDocRequest) {
        // The request is good for one report. It is cleared before the range test, so a report
        // outside 2 to 4 ends it too and then goes on as an ordinary row choice.
        m_bDocRequest = FALSE;
        if (wParam >= kDocRowContract && wParam <= kDocRowAgreement) {
            return OnDocumentRow(wParam, nRow);
        }
    }
    // Query-only mode: the order and code lists take no row choice at all.
    if (g_CXMode != 0 && (m_nFuncNo == FUNC_FUND_TODAY_ORDERS_QUERY || m_nFuncNo == FUNC_FUND_CODES_QUERY ||
                          m_nFuncNo == FUNC_FUND_ORDERS_QUERY)) {
        return 0;
    }
    // Which list allows cancelling depends on g_JJDRWTCX: step 2 of OnInitDialog picked either the
    // today's orders function or the general orders function. Choices that do not come from the
    // main list are ignored.
    if (m_nFuncNo == m_nTodayOrdersFuncNo) {
        return wParam == kListId ? CancelChosenOrder(nRow) : 0;
    }
    if (m_nFuncNo == FUNC_FUND_CODES_QUERY) {
        return OnCodeRow(wParam, nRow);
    }
    if (m_nFuncNo == FUNC_WEALTH_HOLDINGS_QUERY && g_FirmVariant == kVariantCodeLink && wParam == kListId) {
        return OnWealthHoldingRow(nRow);
    }
    return 0;
}

LRESULT CCX_WTCX::OnListCellLink(WPARAM wParam, LPARAM lParam) {
    const int nRow = ListRowFromText(reinterpret_cast<LPCSTR>(lParam));
    if (m_nFuncNo == FUNC_FUND_CODES_QUERY && g_FirmVariant == kVariantDetailList) {
        return OnCodeLink(wParam, nRow);
    }
    // Only the main list's links count here, and a text that names no row gives a negative number,
    // which must not reach OnRecordLink.
    if (m_nFuncNo == FUNC_SIGNED_CONTRACTS_QUERY && wParam == kListId && nRow >= 0) {
        return OnRecordLink(nRow);
    }
    return 0;
}

void RegisterListQueryScreen() {
    SetFeatureFactory("CCX_WTCX", &CreateFeatureObject<CCX_WTCX>, sizeof(CCX_WTCX));
}

namespace {

// The comma expression calls the registration and then yields true, so initialising this constant
// runs it at load. The order of such initialisers across source files is not fixed, so the
// registration must not depend on another file's global objects being constructed already.
[[maybe_unused]] const bool g_bListQueryRegistered = (RegisterListQueryScreen(), true);

} // namespace
