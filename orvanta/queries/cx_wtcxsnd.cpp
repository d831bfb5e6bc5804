// The bank-wealth, OTC and cash-product list query screen: construction, data
// exchange, opening, activation and the host's messages. Queries and answers:
// cx_wtcxsnd_query.cpp; rows, links and layout: cx_wtcxsnd_rows.cpp.
#include "orvanta/queries/cx_wtcxsnd.h"

#include "host/ifeature.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/queries/bank_list_table.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/queries/list_query_shared.h"
#include "orvanta/queries/query_list_layout.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

namespace {

// The list messages carry these ids in wParam, and cx_wtcxsnd_rows.cpp tells the two lists apart
// with its own copies of 100 and 101, so both files have to change together.
constexpr UINT kListId = 100;
constexpr UINT kSecondListId = 101;
constexpr WPARAM kOptionA = 2;
constexpr WPARAM kOptionB = 4;
// The date range at opening: from 8 days back to yesterday.
constexpr int kStartDaysBack = 8;
constexpr int kEndDaysBack = 1;

} // namespace

BEGIN_MESSAGE_MAP(CCX_WTCXSND, CListQueryDlg)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_QUERY_REFRESH, &CCX_WTCXSND::OnRefresh)
ON_BN_CLICKED(IDC_QUERY_EXPORT, &CCX_WTCXSND::OnExport)
ON_MESSAGE(WM_JOB_ANSWER, &CCX_WTCXSND::OnJobAnswer)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CCX_WTCXSND::OnFeatureActivate)
ON_MESSAGE(WM_MOUSEMOVE, &CCX_WTCXSND::OnDefaultPassThrough)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CCX_WTCXSND::OnAccountChanged)
ON_MESSAGE(WM_FEATURE_REFRESH, &CCX_WTCXSND::OnFeatureRefresh)
ON_MESSAGE(WM_LIST_ROW_COUNT, &CCX_WTCXSND::OnListRowCount)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CCX_WTCXSND::OnListRowActivate)
ON_MESSAGE(WM_LIST_CELL_LINK, &CCX_WTCXSND::OnListCellLink)
END_MESSAGE_MAP()

CCX_WTCXSND::CCX_WTCXSND()
    : m_nCancelFuncNo(0), m_nSideFuncNo(0), m_listSecond(HOST_CLASS_LIST), m_bRefreshPending(FALSE),
      m_bSecondShown(FALSE), m_pKind(nullptr) {}

CCX_WTCXSND::~CCX_WTCXSND() {
    // The screen's reference of the shown answer goes before the host controls do.
    m_shown.Forget();
}

void CCX_WTCXSND::DoDataExchange(CDataExchange* pDX) {
    CListQueryDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QUERY_FILTER_MODE, m_cbQueryMode);
    DDX_Control(pDX, IDC_QUERY_FILTER_VALUE, m_cbQueryValue);
    DDX_Control(pDX, IDC_QUERY_END_DATE, m_dtEnd);
    DDX_Control(pDX, IDC_QUERY_START_DATE, m_dtStart);
    DDX_Text(pDX, IDC_QUERY_COUNT, m_strCount);

    ReplaceHostItems({{&m_btnRefresh, IDC_QUERY_REFRESH},
                      {&m_btnExport, IDC_QUERY_EXPORT},
                      {&m_btnQuery, IDC_QUERY_FILTER_APPLY},
                      {&m_btnContract, IDC_QUERY_CONTRACT},
                      {&m_btnRiskDoc, IDC_QUERY_RISK_DOC}});
}

// Rests on m_pKind and m_nFuncNo, so its answer counts only after step 3 of OnInitDialog has set
// both.
BOOL CCX_WTCXSND::IsDated() {
    return IsBankListDated(m_pKind, m_nFuncNo, g_FirmVariant);
}

// The order matters: the base class, then the lists, then the kind and function, which IsDated and
// both query senders read. OnSize lays nothing out until m_bListCreated is set.
BOOL CCX_WTCXSND::OnInitDialog() {
    CListQueryDlg::OnInitDialog();
    IAddinPort* pPort = GetPort();

    // 2. The main list and the second list.
    m_bListCreated = m_list.Create(pPort, m_hWnd, CRect(0, 0, 100, 100), kListId, WS_CHILD | WS_VISIBLE, "");
    // Created with an empty rectangle, so it takes no room until ShowSecondList splits the area.
    m_listSecond.Create(pPort, m_hWnd, CRect(0, 0, 0, 0), kSecondListId, WS_CHILD | WS_VISIBLE, "");

    // 3. The function of the entry's name.
    const CString strId = FeatureId();
    m_pKind = FindBankListKind(strId);
    m_nFuncNo = BankListFuncNo(m_pKind, g_FirmVariant);
    if (m_nFuncNo == 0) {
        // Nothing is asked of the server under function 0: the list stays empty.
        DebugTrace("CCX_WTCXSND: the entry %s has no list query\n", strId.GetString());
    }

    // 4. The list's options, the date range or the top row, and the first query.
    if (m_bListCreated) {
        ListCommand(TLM_SETOPTION, kOptionA, 1);
        ListCommand(TLM_SETOPTION, kOptionB, 1);
        if (IsDated()) {
            if (CWnd* pRefresh = GetDlgItem(IDC_QUERY_REFRESH)) {
                pRefresh->SetWindowText(GetString(nullptr, IDS_QUERY_BUTTON_QUERY));
            }
            for (UINT nID :
                 {IDC_QUERY_START_LABEL, IDC_QUERY_START_DATE, IDC_QUERY_END_LABEL, IDC_QUERY_END_DATE}) {
                ShowItem(nID, TRUE);
            }
            // One clock reading serves both pickers, so they can't fall on different sides of
            // midnight. Opened on 20 March, the screen offers 12 to 19 March, eight days with both
            // ends counted.
            const CTime now = CTime::GetCurrentTime();
            if (m_dtStart.GetSafeHwnd()) {
                m_dtStart.SetTime(now - CTimeSpan(kStartDaysBack, 0, 0, 0));
            }
            if (m_dtEnd.GetSafeHwnd()) {
                m_dtEnd.SetTime(now - CTimeSpan(kEndDaysBack, 0, 0, 0));
            }
            if (g_QUERYATONCE != 0) {
                SendDateQuery();
            } else if (m_nFuncNo != 0) {
                // This job is never sent. It is handed to the list after the columns-only option
                // is set, so the screen opens without a request and without a wait.
                CKxJobPtr job(m_list.GetSafeHwnd() ? NewPortJob(pPort, m_nFuncNo) : nullptr);
                if (job) {
                    ListCommand(TLM_SETOPTION, LIST_OPTION_COLUMNS_ONLY, 1);
                    ShowJob(job.Get());
                }
            }
        } else {
            PlaceQueryTopRowLeft(this);
            // An entry without a list query also comes through here if it is not dated;
            // SendListQuery turns function 0 away before any wait begins.
            SendListQuery(this, pPort, m_hWnd, m_nFuncNo, m_nFuncNo);
        }
    }

    // 5.
    UpdateData(FALSE);
    return TRUE;
}

void CCX_WTCXSND::ShowJob(IKxJob* pJob) {
    m_shown.Show(pJob);
}

// ---- Activation and the host's messages ---------------------------------------------------------

void CCX_WTCXSND::Query() {
    // Both senders return at once under function 0 or while an answer is due, so repeated calls
    // don't pile up requests.
    if (IsDated()) {
        SendDateQuery();
    } else {
        SendListQuery(this, GetPort(), m_hWnd, m_nFuncNo, m_nFuncNo);
    }
}

void CCX_WTCXSND::OnRefresh() {
    Query();
}

// A refresh put off by OnFeatureRefresh is asked for first, whatever wParam and g_QUERYATONCE say,
// and bQueried then keeps the ordinary query from following it. With none pending, wParam 0 asks
// again on an undated screen, but on a dated one only if g_QUERYATONCE is set; any other wParam
// asks for nothing.
LRESULT CCX_WTCXSND::OnFeatureActivate(WPARAM wParam, LPARAM) {
    IAddinPort* pPort = GetPort();
    if (pPort) {
        ListCommand(TLM_SETSTYLEVALUE, pPort->GetListStyle(), 0);
    }
    BOOL bQueried = FALSE;
    if (m_bRefreshPending) {
        Query();
        m_bRefreshPending = FALSE;
        bQueried = TRUE;
    }
    if (m_bSecondShown) {
        HideSecondList();
    }
    if (wParam == 0 && !bQueried) {
        if (!IsDated()) {
            SendListQuery(this, pPort, m_hWnd, m_nFuncNo, m_nFuncNo);
        } else if (g_QUERYATONCE != 0) {
            SendDateQuery();
        }
    }
    FocusItem(IDC_QUERY_REFRESH);
    return 0;
}

// Empties the list at once but leaves the query to the next activation, where OnFeatureActivate
// reads and clears the flag.
LRESULT CCX_WTCXSND::OnFeatureRefresh(WPARAM, LPARAM) {
    ShowJob(nullptr);
    m_bRefreshPending = TRUE;
    UpdateData(FALSE);
    return 0;
}

// Asks again only if the port's active feature has this screen's window; otherwise, or without a
// port, the list stays as it is.
LRESULT CCX_WTCXSND::OnAccountChanged(WPARAM, LPARAM) {
    IAddinPort* pPort = GetPort();
    IFeature* pActive = pPort ? pPort->GetActiveFeature() : nullptr;
    if (pActive && pActive->GetHwnd() == m_hWnd) {
        OnRefresh();
    }
    return 0;
}

LRESULT CCX_WTCXSND::OnListRowCount(WPARAM wParam, LPARAM) {
    // Once LookUpAssessment has set m_nSideFuncNo, the lists' reports no longer change the count,
    // so rows of the second list can't replace the main list's number. OnJobAnswer still counts a
    // main-list answer itself.
    if (m_nSideFuncNo != FUNC_RISK_EVAL_RESULT_QUERY) {
        SetCountText(static_cast<int>(wParam));
    }
    UpdateData(FALSE);
    Repaint({IDC_QUERY_COUNT});
    return 0;
}

void RegisterBankListQueryScreen() {
    SetFeatureFactory("CCX_WTCXSND", &CreateFeatureObject<CCX_WTCXSND>, sizeof(CCX_WTCXSND));
}

namespace {

// Initialising this constant runs the registration while the module loads. C++ fixes no order
// against the initialisers of other source files, so the registration must not lean on their
// objects.
[[maybe_unused]] const bool g_bBankListQueryRegistered = (RegisterBankListQueryScreen(), true);

} // namespace
