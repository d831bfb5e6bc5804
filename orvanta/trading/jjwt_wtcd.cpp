// The order-cancellation screen: construction, data exchange, opening, layout, activation and the
// host list's buttons. Queries and answers: jjwt_wtcd_answer.cpp; the cancel: jjwt_wtcd_cancel.cpp.
#include "orvanta/trading/jjwt_wtcd.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/cancel_mode_table.h"
#include "orvanta/trading/named_answers.h"

#include "host/ifeature.h"
#include "host/messages.h"

namespace {

// The list is created in OnInitDialog and gets this ID so that EnableControls can reach it through
// GetDlgItem like the other controls.
constexpr UINT kListId = 100;
// The list's options at opening.
constexpr WPARAM kListOptions[] = {2, 4, 8};
// The list's first place and size, before the first layout.
constexpr int kListX = 20;
constexpr int kListY = 35;
constexpr int kListWidth = 780;
constexpr int kListHeight = 565;
// The layout: the list from (5, 30) to the client's right and bottom; the top row 4 pixels below the
// top, 3 pixels from the right edge and between controls.
constexpr int kListLeft = 5;
constexpr int kListTop = 30;
constexpr int kRowTop = 4;
constexpr int kRowMargin = 3;

} // namespace

BEGIN_MESSAGE_MAP(CJJWT_WTCD, CFeatureDlg)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_CANCEL_REFRESH, &CJJWT_WTCD::OnRefresh)
ON_BN_CLICKED(IDC_CANCEL_ORDERS, &CJJWT_WTCD::OnCancelOrders)
ON_BN_CLICKED(IDC_CANCEL_SELECT_ALL, &CJJWT_WTCD::OnSelectAll)
ON_BN_CLICKED(IDC_CANCEL_SELECT_NONE, &CJJWT_WTCD::OnSelectNone)
ON_BN_CLICKED(IDC_CANCEL_EXPORT, &CJJWT_WTCD::OnExport)
ON_MESSAGE(WM_JOB_ANSWER, &CJJWT_WTCD::OnJobAnswer)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CJJWT_WTCD::OnListRowActivate)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CJJWT_WTCD::OnFeatureActivate)
ON_MESSAGE(WM_MOUSEMOVE, &CJJWT_WTCD::OnDefaultPassThrough)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CJJWT_WTCD::OnAccountChanged)
ON_MESSAGE(WM_LIST_ROW_COUNT, &CJJWT_WTCD::OnListRowCount)
END_MESSAGE_MAP()

CJJWT_WTCD::CJJWT_WTCD()
    : m_nMode(CANCEL_MODE_FUND), m_wndList(HOST_CLASS_LIST), m_nAnswered(0), m_nSucceeded(0), m_nFailed(0),
      m_nFuncNo(0), m_bListCreated(FALSE) {
    // Set before the dialog exists; the buttons take their places later, in DoDataExchange.
    CHostButton* buttons[] = {&m_btnCancel, &m_btnSelectAll, &m_btnSelectNone, &m_btnRefresh, &m_btnExport};
    for (CHostButton* pButton : buttons)
        pButton->m_nInitParam = 0;
}

CJJWT_WTCD::~CJJWT_WTCD() {
    // The batch's references of its jobs go before the host controls do.
    m_batch.Reset();
}

IFeature* CJJWT_WTCD::CreateObject() {
    return CreateFeatureObject<CJJWT_WTCD>();
}

const FEATURE_CLASS* CJJWT_WTCD::GetFeatureClass() {
    // The name has to be the same as in RegisterOrderCancelScreen, which ties the factory to it.
    return FindFeatureClass("CJJWT_WTCD");
}

void CJJWT_WTCD::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CANCEL_COUNT, m_strCount);
    struct HostButtonSlot {
        CHostButton* pButton;
        UINT nID;
    };
    const HostButtonSlot buttons[] = {
        {&m_btnCancel, IDC_CANCEL_ORDERS},          {&m_btnSelectAll, IDC_CANCEL_SELECT_ALL},
        {&m_btnSelectNone, IDC_CANCEL_SELECT_NONE}, {&m_btnRefresh, IDC_CANCEL_REFRESH},
        {&m_btnExport, IDC_CANCEL_EXPORT},
    };
    // This runs with each UpdateData, and OnListRowCount calls that whenever the list reports its
    // rows. The window test keeps a button that is already in place from being replaced again.
    for (const HostButtonSlot& slot : buttons) {
        if (!slot.pButton->GetSafeHwnd())
            slot.pButton->ReplaceDlgItem(GetPort(), m_hWnd, slot.nID);
    }
}

// The callers have to allow for null when the table lacks the mode, as OnInitDialog does: it then
// takes 0 as the function number.
const CANCEL_MODE* CJJWT_WTCD::Mode() const {
    return FindCancelMode(m_nMode);
}

CString CJJWT_WTCD::CacheName(long nFuncNo) const {
    return CancelListCacheName(m_nMode, nFuncNo);
}

// The mode comes first, since the query's function number and the button's text follow from it.
// The query comes last, when the list, its options and the number are ready.
BOOL CJJWT_WTCD::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    IAddinPort* pPort = GetPort();

    // 1. The mode of the entry; any other feature ID keeps the fund mode.
    IFeatureEntry* pEntry = GetEntry();
    if (const CANCEL_MODE* pMode = FindCancelModeByFeature(pEntry ? pEntry->GetName() : nullptr))
        m_nMode = static_cast<WORD>(pMode->nMode);

    // 2. The list.
    m_bListCreated =
        m_wndList.Create(pPort, m_hWnd, CRect(0, 0, 100, 100), kListId, WS_CHILD | WS_VISIBLE, "");
    if (m_wndList.GetSafeHwnd())
        m_wndList.MoveWindow(kListX, kListY, kListWidth, kListHeight);

    // 3. The list query; the value-added plan contracts are terminated.
    const CANCEL_MODE* pMode = Mode();
    m_nFuncNo = pMode ? CancelListFunc(*pMode, g_JJDRWTCX != 0) : 0;
    if (m_nMode == CANCEL_MODE_ZZJH) {
        if (CWnd* pCancel = GetDlgItem(IDC_CANCEL_ORDERS))
            pCancel->SetWindowText(GetString(nullptr, IDS_CANCEL_BUTTON_TERMINATE));
    }

    // 4. The list's options.
    if (m_bListCreated) {
        for (WPARAM bit : kListOptions)
            ListCommand(TLM_SETOPTION, bit, 1);
    }

    // 5. The first query.
    QueryOrders();
    return TRUE;
}

// While there is no list window, commands do nothing and give 0, so the button handlers need no
// test of their own; a 0 alone does not show that the list answered.
LRESULT CJJWT_WTCD::ListCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_wndList.GetSafeHwnd() ? m_wndList.SendMessage(message, wParam, lParam) : 0;
}

void CJJWT_WTCD::RepaintCount() {
    if (CWnd* pCount = GetDlgItem(IDC_CANCEL_COUNT))
        pCount->Invalidate();
}

void CJJWT_WTCD::EnableControls(BOOL bEnable) {
    const UINT ids[] = {IDC_CANCEL_ORDERS,  IDC_CANCEL_SELECT_ALL, IDC_CANCEL_SELECT_NONE,
                        IDC_CANCEL_REFRESH, IDC_CANCEL_EXPORT,     kListId};
    for (UINT nID : ids) {
        if (CWnd* pItem = GetDlgItem(static_cast<int>(nID)))
            pItem->EnableWindow(bEnable);
    }
}

void CJJWT_WTCD::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is still being created, before OnInitDialog has made the
    // list; there is nothing to lay out until then.
    if (!m_bListCreated)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    // In a client area of 800 by 600 the list takes 795 by 570 from (5, 30) and so touches the
    // right and bottom edges.
    if (m_wndList.GetSafeHwnd())
        m_wndList.MoveWindow(kListLeft, kListTop, rcClient.right - kListLeft, rcClient.bottom - kListTop);
    const UINT row[] = {IDC_CANCEL_EXPORT,     IDC_CANCEL_REFRESH, IDC_CANCEL_SELECT_NONE,
                        IDC_CANCEL_SELECT_ALL, IDC_CANCEL_ORDERS,  IDC_CANCEL_COUNT};
    // Placed from the right: at a width of 800 an Export button 60 wide spans 737 to 797, and the
    // next control ends at 734. A control that is missing takes no room.
    int right = rcClient.right - kRowMargin;
    for (UINT nID : row) {
        CWnd* pItem = GetDlgItem(static_cast<int>(nID));
        if (!pItem)
            continue;
        CRect rc;
        // Only the size is kept from the old place, so repeated resizing does not shift the row.
        pItem->GetWindowRect(&rc);
        ScreenToClient(&rc);
        pItem->MoveWindow(right - rc.Width(), rcClient.top + kRowTop, rc.Width(), rc.Height());
        right -= rc.Width() + kRowMargin;
    }
}

void CJJWT_WTCD::OnRefresh() {
    QueryOrders();
}

void CJJWT_WTCD::OnSelectAll() {
    // The last argument is the state: 1 selects, and the 0 in OnSelectNone takes the selection
    // away.
    ListCommand(TLM_SETFLAGS2, 0, 1);
}

void CJJWT_WTCD::OnSelectNone() {
    ListCommand(TLM_SETFLAGS2, 0, 0);
}

void CJJWT_WTCD::OnExport() {
    ListCommand(TLM_EXPORT, 0, 0);
}

LRESULT CJJWT_WTCD::OnListRowCount(WPARAM wParam, LPARAM) {
    const int nRows = static_cast<int>(wParam);
    m_strCount.Format(GetString(nullptr, IDS_CANCEL_ROW_COUNT), nRows);
    // Export needs rows and no batch under way: with 5 rows during a batch it stays disabled.
    if (CWnd* pExport = GetDlgItem(IDC_CANCEL_EXPORT))
        pExport->EnableWindow(nRows > 0 && !m_batch.IsRunning());
    UpdateData(FALSE);
    RepaintCount();
    return 0;
}

LRESULT CJJWT_WTCD::OnFeatureActivate(WPARAM wParam, LPARAM) {
    IAddinPort* pPort = GetPort();
    // The host's list style is read afresh at each activation, so a screen that was hidden takes
    // over the current one.
    if (m_bListCreated && pPort)
        ListCommand(TLM_SETSTYLEVALUE, pPort->GetListStyle(), 0);
    // A screen shown again asks again; a new one already asked when it opened.
    if (wParam == 0)
        QueryOrders();
    if (CWnd* pCancel = GetDlgItem(IDC_CANCEL_ORDERS))
        pCancel->SetFocus();
    return 0;
}

LRESULT CJJWT_WTCD::OnAccountChanged(WPARAM, LPARAM) {
    // The former account's orders leave the list at once, on a hidden screen too. Only the active
    // screen asks again here; a hidden one does so when OnFeatureActivate is called with wParam 0.
    ListCommand(TLM_SETJOB, 0, 0);
    IAddinPort* pPort = GetPort();
    IFeature* pActive = pPort ? pPort->GetActiveFeature() : nullptr;
    if (pActive && pActive->GetHwnd() == m_hWnd)
        QueryOrders();
    return 0;
}

void RegisterOrderCancelScreen() {
    SetFeatureFactory("CJJWT_WTCD", &CJJWT_WTCD::CreateObject, sizeof(CJJWT_WTCD));
}

namespace {

// The comma expression makes the registration run while the program's static objects are set up;
// true only gives the constant a value. The order among source files is not fixed, so
// SetFeatureFactory cannot count on another file's dynamically initialised objects.
[[maybe_unused]] const bool g_bOrderCancelRegistered = (RegisterOrderCancelScreen(), true);

} // namespace
