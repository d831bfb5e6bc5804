// The holdings query screen: construction, data exchange, opening, activation and the host's
// messages.
#include "orvanta/queries/cx_jjfe.h"
#include "orvanta/queries/list_query_shared.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/string_table.h"

#include "host/ifeature.h"

namespace {

constexpr UINT kListId = 100;
// The list's options at opening, and the one that shows the columns of an unsent job.
constexpr WPARAM kListOptions[] = {2, 4, 8};

} // namespace

BEGIN_MESSAGE_MAP(CCX_JJFE, CFeatureDlg)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_HOLD_REFRESH, &CCX_JJFE::OnRefresh)
ON_BN_CLICKED(IDC_HOLD_EXPORT, &CCX_JJFE::OnExport)
ON_MESSAGE(WM_JOB_ANSWER, &CCX_JJFE::OnJobAnswer)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CCX_JJFE::OnFeatureActivate)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CCX_JJFE::OnListRowActivate)
ON_MESSAGE(WM_MOUSEMOVE, &CCX_JJFE::OnDefaultPassThrough)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CCX_JJFE::OnAccountChanged)
ON_BN_CLICKED(IDC_HOLD_INFO, &CCX_JJFE::OnRelatedInfo)
ON_BN_CLICKED(IDC_HOLD_COST, &CCX_JJFE::OnModifyCost)
ON_EN_CHANGE(IDC_HOLD_COST_EDIT, &CCX_JJFE::OnCostEditChange)
ON_EN_KILLFOCUS(IDC_HOLD_COST_EDIT, &CCX_JJFE::OnCostEditKillFocus)
ON_EN_SETFOCUS(IDC_HOLD_COST_EDIT, &CCX_JJFE::OnEditSetFocus)
ON_MESSAGE(WM_LIST_ROW_COUNT, &CCX_JJFE::OnListRowCount)
ON_MESSAGE(WM_FEATURE_REFRESH, &CCX_JJFE::OnFeatureRefresh)
ON_MESSAGE(WM_LIST_CELL_LINK, &CCX_JJFE::OnListCellLink)
END_MESSAGE_MAP()

CCX_JJFE::CCX_JJFE()
    : m_list(HOST_CLASS_LIST), m_bListCreated(FALSE), m_nLineCount(0), m_bInfoRequest(FALSE),
      m_bCostEditing(FALSE), m_nCellRow(-1), m_shown(m_list), m_bCostBusy(FALSE), m_bLeavingEditor(FALSE),
      m_nRiskAnswersDue(0), m_bShowingRefusal(FALSE) {}

CCX_JJFE::~CCX_JJFE() {
    // The screen's reference of the shown answer goes before the host controls do.
    m_shown.Forget();
}

void CCX_JJFE::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HOLD_COST_EDIT, m_editCost);
    DDX_Text(pDX, IDC_HOLD_LINE1, m_strLine1);
    DDX_Text(pDX, IDC_HOLD_COUNT, m_strCount);
    DDX_Text(pDX, IDC_HOLD_LINE2, m_strLine2);
    DDX_Text(pDX, IDC_HOLD_LINE3, m_strLine3);
    DDX_Text(pDX, IDC_HOLD_COST_EDIT, m_strCostEdit);

    struct HostButtonSlot {
        CHostButton* pButton;
        UINT nID;
    };
    const HostButtonSlot buttons[] = {
        {&m_btnRefresh, IDC_HOLD_REFRESH},
        {&m_btnExport, IDC_HOLD_EXPORT},
        {&m_btnInfo, IDC_HOLD_INFO},
        {&m_btnCost, IDC_HOLD_COST},
    };
    for (const HostButtonSlot& slot : buttons) {
        // The data exchange runs again with every UpdateData, so a button that already has its
        // window is left alone; without the test it would be replaced each time.
        if (!slot.pButton->GetSafeHwnd()) {
            slot.pButton->ReplaceDlgItem(GetPort(), m_hWnd, slot.nID);
        }
    }
}

BOOL CCX_JJFE::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    IAddinPort* pPort = GetPort();

    // The list, with the holdings columns and no rows.
    m_bListCreated = m_list.Create(pPort, m_hWnd, CRect(0, 0, 100, 100), kListId, WS_CHILD | WS_VISIBLE, "");
    // Moving the list and setting its options need a real window, so both are skipped if the
    // creation failed.
    if (m_bListCreated && m_list.GetSafeHwnd()) {
        m_list.MoveWindow(3, 100, 797, 500);
        for (WPARAM option : kListOptions) {
            m_shown.Command(TLM_SETOPTION, option, 1);
        }
    }
    // A missing port, client or job is no reason to stop: the list then stays without its columns
    // and the rest of the opening goes on.
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (job) {
        job->Reset(0);
        job->SetFuncNo(FUNC_FUND_HOLDINGS_QUERY);
        // Set before the job is shown, because the job carries only a function number and has no
        // answer to take rows from.
        m_shown.Command(TLM_SETOPTION, LIST_OPTION_COLUMNS_ONLY, 1);
        m_shown.Show(job.Get());
    }

    // SetCountText changes only the member; the UpdateData that follows brings it to the window.
    SetCountText(0);
    UpdateData(FALSE);

    // "相关资讯" only where the host has no page view of its own and an address is configured.
    const BOOL bInfo = pPort && pPort->HasWebView() == 0 && g_URLJJ[0] != '\0';
    if (bInfo) {
        ShowItem(IDC_HOLD_INFO, TRUE);
        if (CWnd* pInfo = GetDlgItem(IDC_HOLD_INFO)) {
            pInfo->EnableWindow(TRUE);
        }
    }
    // Visibility and enabled state follow the same setting, so the button is never shown at
    // opening without being usable.
    ShowItem(IDC_HOLD_COST, g_JJXGCBJ != 0);
    if (CWnd* pCost = GetDlgItem(IDC_HOLD_COST)) {
        pCost->EnableWindow(g_JJXGCBJ != 0);
    }
    // The holdings query follows from the activation the host posts.
    return TRUE;
}

void CCX_JJFE::SetCountText(int nRows) {
    // The string from the table serves as the format, so any new wording must keep one placeholder
    // for an int.
    m_strCount.Format(GetString(nullptr, IDS_HOLD_ROW_COUNT), nRows);
}

void CCX_JJFE::EnableControls(BOOL bEnable) {
    // While a cost change is busy a request to enable is dropped, but one to disable still works.
    // The dropped request isn't remembered, so the controls must be enabled again once the flag is
    // cleared.
    if (bEnable && m_bCostBusy) {
        return;
    }
    const UINT ids[] = {IDC_HOLD_REFRESH, IDC_HOLD_EXPORT, IDC_HOLD_INFO, IDC_HOLD_COST};
    for (UINT nID : ids) {
        if (CWnd* pButton = GetDlgItem(static_cast<int>(nID))) {
            pButton->EnableWindow(bEnable);
        }
    }
}

// The one place that sends the holdings query; the refresh button, the activation and an account
// change all end here. A request that can't be sent is reported.
void CCX_JJFE::SendHoldingsQuery() {
    if (!SendFeatureRequest(this, GetPort(), m_hWnd, FUNC_FUND_HOLDINGS_QUERY, FUNC_FUND_HOLDINGS_QUERY)) {
        ReportNoJobHandle(this);
    }
}

void CCX_JJFE::OnRefresh() {
    SendHoldingsQuery();
}

void CCX_JJFE::OnExport() {
    m_shown.Command(TLM_EXPORT, 0, 0);
}

LRESULT CCX_JJFE::OnFeatureActivate(WPARAM, LPARAM) {
    // Cleared before the query goes out, so the flag can't be left over from an earlier request
    // when the holdings are asked for.
    m_bInfoRequest = FALSE;
    SendHoldingsQuery();
    return 0;
}

LRESULT CCX_JJFE::OnAccountChanged(WPARAM, LPARAM) {
    // The rows of the former account go at once, whether or not the screen is the active one.
    m_shown.Show(nullptr);
    m_bInfoRequest = FALSE;
    IAddinPort* pPort = GetPort();
    IFeature* pActive = pPort ? pPort->GetActiveFeature() : nullptr;
    // Only the active screen asks again right away. The others stay empty until their next
    // activation sends the query, which spares a request for each screen in the background.
    if (pActive && pActive->GetHwnd() == m_hWnd) {
        OnRefresh();
    }
    return 0;
}

// Empties the list without a new query. UpdateData(FALSE) then writes the members back to the
// controls, so text typed into the cost edit but not yet read into its member is overwritten.
LRESULT CCX_JJFE::OnFeatureRefresh(WPARAM, LPARAM) {
    m_shown.Show(nullptr);
    UpdateData(FALSE);
    return 0;
}

LRESULT CCX_JJFE::OnListRowCount(WPARAM wParam, LPARAM) {
    // While a refusal is being shown the list's row count is ignored, so the count line keeps its
    // former text.
    if (m_bShowingRefusal) {
        return 0;
    }
    SetCountText(static_cast<int>(wParam));
    UpdateData(FALSE);
    Repaint({IDC_HOLD_COUNT});
    return 0;
}

// The name given here is the key under which the factory is stored, so it must match the one used
// to ask for the screen.
void RegisterHoldingsQueryScreen() {
    SetFeatureFactory("CCX_JJFE", &CreateFeatureObject<CCX_JJFE>, sizeof(CCX_JJFE));
}

namespace {

// Registers the screen during static initialisation, before any code can ask for it by name at run
// time. The comma expression runs the call and yields true; the constant exists only for that
// effect, hence the attribute against the unused warning.
[[maybe_unused]] const bool g_bHoldingsQueryRegistered = (RegisterHoldingsQueryScreen(), true);

} // namespace
