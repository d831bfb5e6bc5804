// The fixed-investment plan dialog: construction, its runner for the plan list, the controls, their
// filling and their reactions, the keyboard and the host's one-second check.
#include "orvanta/trading/fixed_invest_plan_dlg.h"

#include "host/iaddinport.h"
#include "host/ikxguiutility.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/frame/home_file.h"
#include "orvanta/frame/layout_helpers.h"
#include "orvanta/frame/open_address.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/screen_utils.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/trading/plan_dialog_seam.h"

namespace {

// Runs one modal dialog for a new plan, a change of a plan or a redemption plan, told apart by two
// flags set before DoModal. OnInitDialog creates the list, has InitControls fill the combo boxes
// and run their change handlers, loads a plan to be changed, and then sets titles, visibility and
// size. Controls and members are kept in step by UpdateData, so a handler reads the controls
// before it tests an index. While m_bPending is set the user cannot cancel; a timer polls the host
// and can end the dialog even then.
constexpr UINT_PTR kCheckTimer = 1;
constexpr UINT kCheckMs = 1000;
constexpr int kItemHeight = 13;
constexpr int kMonthDays = 28;
constexpr int kPriorities = 10;
constexpr int kKkrkzDayIndex = 14; // "15" in the monthly list
constexpr int kPurposeBytes = 512;
constexpr LONG kVariantIcon18 = 18;
constexpr COLORREF kTipColour = RGB(255, 0, 0);
constexpr char kRiskNoticeFile[] = "jjzndtfx2.txt";
constexpr char kTipFile[] = "jjwttip.txt";

// The plan list's runner: the dialog with the list's services, its two flags, DoModal.
INT_PTR RunFixedInvestPlanDialog(const PLAN_DIALOG_ARGS& args) {
    CFixedInvestPlanDlg dlg(args.pPort, args.pGui, args.pOwner);
    // Both flags must be set before DoModal, because OnInitDialog and the control filling it
    // starts already choose texts, lists and lookups by them.
    dlg.m_bRedeemMode = args.bRedeem;
    dlg.m_bModifyRequested = args.bModify;
    return dlg.DoModal();
}

// Installed once when the module loads.
const bool g_bRunnerInstalled = [] {
    // The variable exists for this side effect: its initializer runs when the module loads and
    // registers the runner, so no other code has to call an installation function.
    SetPlanDialogRunner(&RunFixedInvestPlanDialog);
    return true;
}();

// Converts to the dialog's client coordinates, which MoveWindow expects for a child window;
// GetWindowRect alone would give screen coordinates.
CRect ItemRect(CWnd* pDlg, UINT nId) {
    CRect rc;
    if (CWnd* p = pDlg->GetDlgItem(static_cast<int>(nId))) {
        p->GetWindowRect(&rc);
        pDlg->ScreenToClient(&rc);
    }
    return rc;
}

} // namespace

BEGIN_MESSAGE_MAP(CFixedInvestPlanDlg, CSharedHandlers<CDialog>)
ON_MESSAGE(WM_JOB_ANSWER, &CFixedInvestPlanDlg::OnJobAnswer)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CFixedInvestPlanDlg::OnListRowActivate)
ON_CBN_SELCHANGE(IDC_FIP_CYCLE, &CFixedInvestPlanDlg::OnCycleChange)
ON_CBN_SELCHANGE(IDC_FIP_END_MODE, &CFixedInvestPlanDlg::OnEndModeChange)
ON_CBN_SELCHANGE(IDC_FIP_PURPOSE, &CFixedInvestPlanDlg::OnPurposeChange)
ON_CBN_SELCHANGE(IDC_FIP_COMPANY, &CFixedInvestPlanDlg::OnCompanyChange)
ON_EN_CHANGE(IDC_FIP_CODE, &CFixedInvestPlanDlg::OnCodeChange)
ON_EN_CHANGE(IDC_FIP_AMOUNT, &CFixedInvestPlanDlg::OnAmountChange)
ON_EN_KILLFOCUS(IDC_FIP_AMOUNT, &CFixedInvestPlanDlg::OnAmountKillFocus)
ON_BN_CLICKED(IDC_FIP_APPLY, &CFixedInvestPlanDlg::OnApply)
ON_BN_CLICKED(IDC_FIP_CANCEL, &CFixedInvestPlanDlg::OnCloseButton)
ON_BN_CLICKED(IDC_FIP_PRODUCT_PAGE, &CFixedInvestPlanDlg::OnQueryProductsPage)
ON_WM_TIMER()
ON_WM_SIZE()
ON_WM_CTLCOLOR()
ON_MESSAGE(WM_MOUSEMOVE, &CFixedInvestPlanDlg::OnDefaultPassThrough)
END_MESSAGE_MAP()

CFixedInvestPlanDlg::CFixedInvestPlanDlg(IAddinPort* pPort, IKxGUIUtility* pGui, IAddin* pOwner,
                                         CWnd* pParent)
    : CSharedHandlers<CDialog>(IDD_PLAN_DIALOG, pParent), m_dtEnd(),
      m_dtStart(COleDateTime::GetCurrentTime()), m_pPort(pPort), m_pGUI(pGui), m_pOwner(pOwner),
      m_pParent(pParent), m_wndList("AddinTList") {
    // A null end date means that none has been set yet. DoDataExchange leaves the end picker out
    // while it lasts, and InitDates replaces it with a default.
    m_dtEnd.SetStatus(COleDateTime::null);
}

CFixedInvestPlanDlg::~CFixedInvestPlanDlg() = default;

// ---- Small helpers --------------------------------------------------------------------------------

void CFixedInvestPlanDlg::ShowItem(UINT nId, BOOL bShow) {
    if (CWnd* p = GetDlgItem(static_cast<int>(nId)))
        p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CFixedInvestPlanDlg::EnableItem(UINT nId, BOOL bEnable) {
    if (CWnd* p = GetDlgItem(static_cast<int>(nId)))
        p->EnableWindow(bEnable);
}

void CFixedInvestPlanDlg::SetItemText(UINT nId, UINT nStringId) {
    if (CWnd* p = GetDlgItem(static_cast<int>(nId))) {
        p->SetWindowText(GetString(nullptr, nStringId));
        p->Invalidate();
    }
}

int CFixedInvestPlanDlg::BoxText(LPCSTR pszText, UINT nCaptionId, UINT nFlags) {
    // Without the host's message box the reply is IDCANCEL, so a question that could not be asked
    // counts as declined.
    if (!m_pGUI)
        return IDCANCEL;
    return m_pGUI->MessageBox(pszText, GetString(nullptr, nCaptionId), nFlags, m_hWnd, nullptr);
}

int CFixedInvestPlanDlg::Box(UINT nTextId, UINT nCaptionId, UINT nFlags) {
    return BoxText(GetString(nullptr, nTextId), nCaptionId, nFlags);
}

// The code comes from the entry's item data and not from its position, because the list runs
// monthly, daily, weekly and the weekly entry can be absent. No window or no selection gives -1,
// which OnCycleChange ignores.
int CFixedInvestPlanDlg::CycleCode() const {
    const int nSel = m_cboCycle.GetSafeHwnd() ? m_cboCycle.GetCurSel() : -1;
    return nSel < 0 ? -1 : static_cast<int>(m_cboCycle.GetItemData(nSel));
}

void CFixedInvestPlanDlg::EnableButtons(BOOL bEnable) {
    EnableItem(IDC_FIP_APPLY, bEnable);
    EnableItem(IDC_FIP_CANCEL, bEnable);
}

// ---- Data exchange and start-up -------------------------------------------------------------------

void CFixedInvestPlanDlg::DoDataExchange(CDataExchange* pDX) {
    CSharedHandlers<CDialog>::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FIP_TIP, m_stcTip);
    DDX_Control(pDX, IDC_FIP_AMOUNT, m_editAmount);
    DDX_Control(pDX, IDC_FIP_CODE, m_editCode);
    DDX_Control(pDX, IDC_FIP_START, m_dtpStart);
    DDX_Control(pDX, IDC_FIP_END, m_dtpEnd);
    DDX_Control(pDX, IDC_FIP_DAY, m_cboDay);
    DDX_CBIndex(pDX, IDC_FIP_DAY, m_nDay);
    DDX_Control(pDX, IDC_FIP_PRIORITY, m_cboPriority);
    DDX_CBIndex(pDX, IDC_FIP_PRIORITY, m_nPriority);
    DDX_Control(pDX, IDC_FIP_POSTPONE, m_cboPostpone);
    DDX_CBIndex(pDX, IDC_FIP_POSTPONE, m_nPostpone);
    DDX_Control(pDX, IDC_FIP_PURPOSE, m_cboPurpose);
    DDX_CBIndex(pDX, IDC_FIP_PURPOSE, m_nPurpose);
    DDX_Control(pDX, IDC_FIP_END_MODE, m_cboEndMode);
    DDX_CBIndex(pDX, IDC_FIP_END_MODE, m_nEndMode);
    DDX_Control(pDX, IDC_FIP_COMPANY, m_cboCompany);
    DDX_CBIndex(pDX, IDC_FIP_COMPANY, m_nCompany);
    DDX_Control(pDX, IDC_FIP_CYCLE, m_cboCycle);
    DDX_CBIndex(pDX, IDC_FIP_CYCLE, m_nCycle);
    DDX_Text(pDX, IDC_FIP_CODE, m_strFundCode);
    DDX_Text(pDX, IDC_FIP_NAV, m_strNav);
    DDX_Text(pDX, IDC_FIP_NAME, m_strFundName);
    DDX_Text(pDX, IDC_FIP_TRADE_DATE, m_strTradeDate);
    DDX_Text(pDX, IDC_FIP_AMOUNT, m_strAmount);
    DDX_Text(pDX, IDC_FIP_CHARGE_TEXT, m_strChargeType);
    DDX_Text(pDX, IDC_FIP_OTHER_PURPOSE, m_strOtherPurpose);
    DDX_Text(pDX, IDC_FIP_DAY_TEXT, m_strDayText);
    // Until an end date is set, the picker is neither written nor read. Reading it would give
    // m_dtEnd the picker's own date, and InitDates would then take that for a date already chosen
    // and skip its defaults.
    if (m_dtEnd.GetStatus() == COleDateTime::valid)
        DDX_DateTimeCtrl(pDX, IDC_FIP_END, m_dtEnd);
    DDX_DateTimeCtrl(pDX, IDC_FIP_START, m_dtStart);
    DDX_Text(pDX, IDC_FIP_TOTAL, m_strTotal);
    DDX_Text(pDX, IDC_FIP_RISK_NOTICE, m_strRiskNotice);
    DDX_Text(pDX, IDC_FIP_MIN, m_strMinAmount);
}

// The order of the steps matters. The list and the purposes must exist before InitControls moves
// the one and fills a combo box from the other. The plan is loaded before m_bModifyMode is tested
// for the titles, and the dialog gets its final size before the buttons are placed along its
// bottom edge.
BOOL CFixedInvestPlanDlg::OnInitDialog() {
    // 1.
    CSharedHandlers<CDialog>::OnInitDialog();
    CenterWindow(m_pParent);
    // 2. The product list.
    m_bListCreated =
        m_wndList.Create(m_pPort, m_hWnd, CRect(0, 0, 100, 100), IDC_FIP_LIST, WS_CHILD | WS_VISIBLE, "");
    if (m_bListCreated)
        m_wndList.MoveWindow(436, 35, 264, 205);
    // 3. The configured purposes.
    if (g_TZYT[0] != '\0') {
        // The fields are numbered from 1. Their order in m_arrPurposes becomes the order of the
        // combo box, and its size later marks the position of the "other" entry.
        for (int i = 1; i <= g_TZYTNUM; ++i) {
            char szPurpose[kPurposeBytes] = {};
            GetField(g_TZYT, szPurpose, sizeof(szPurpose), i, ',');
            m_arrPurposes.emplace_back(szPurpose);
        }
    }
    // 4.
    m_strHomeDir = m_pPort && m_pPort->GetHomeDir() ? m_pPort->GetHomeDir() : "";
    ShowItem(IDC_FIP_CHARGE, FALSE);
    // 5.
    InitControls();
    LoadPlanForModify();
    // 6. The icon.
    if (HICON hIcon = ::LoadIcon(
            AfxGetResourceHandle(),
            MAKEINTRESOURCE(g_FirmVariant == kVariantIcon18 ? IDI_PLAN_DIALOG_V18 : IDI_PLAN_DIALOG))) {
        SetIcon(hIcon, FALSE);
        SetIcon(hIcon, TRUE);
    }
    // 7. Titles.
    if (m_bModifyMode) {
        m_strOperation = GetString(nullptr, IDS_FIP_MODIFY);
        SetItemText(IDC_FIP_APPLY, IDS_FIP_MODIFY_BUTTON);
        SetWindowText(CString(GetString(nullptr, IDS_FIP_TITLE)) + m_strOperation);
        // A change keeps its fund: the code is locked, and the list and company filter for
        // choosing another are disabled and hidden. The dialog is then narrowed over the space
        // they took.
        EnableItem(IDC_FIP_CODE, FALSE);
        EnableItem(IDC_FIP_LIST, FALSE);
        ShowItem(IDC_FIP_LIST, FALSE);
        ShowItem(IDC_FIP_COMPANY_LABEL, FALSE);
        EnableItem(IDC_FIP_COMPANY, FALSE);
        ShowItem(IDC_FIP_COMPANY, FALSE);
        NarrowToTotalUnit(TRUE);
        UpdateData(FALSE);
    } else {
        m_strOperation = GetString(nullptr, IDS_FIP_APPLY);
        SetWindowText(CString(GetString(nullptr, m_bRedeemMode ? IDS_FIP_TITLE_REDEEM : IDS_FIP_TITLE)) +
                      m_strOperation);
    }
    // 8.
    SetTimer(kCheckTimer, kCheckMs, nullptr);
    // 9. The mode's labels and lists.
    if (m_bRedeemMode) {
        // The redemption mode reuses the same controls with other labels. The style goes to the
        // list before the products are requested, so it is in place when their answer arrives.
        if (m_bListCreated)
            m_wndList.SendMessage(
                TLM_SETSTYLEVALUE,
                reinterpret_cast<WPARAM>(static_cast<LPCSTR>(GetString(nullptr, IDS_FIP_LIST_REDEEM))), 0);
        SetItemText(IDC_FIP_CYCLE_LABEL, IDS_FIP_REDEEM_CYCLE_LABEL);
        SetItemText(IDC_FIP_DAY_LABEL, IDS_FIP_REDEEM_DAY_LABEL);
        SetItemText(IDC_FIP_AMOUNT_LABEL, IDS_FIP_REDEEM_SHARES_LABEL);
        SetItemText(IDC_FIP_AMOUNT_UNIT, IDS_BANKLC_SHARES_UNIT);
        ShowItem(IDC_FIP_PURPOSE_LABEL, FALSE);
        ShowItem(IDC_FIP_PURPOSE, FALSE);
        ShowItem(IDC_FIP_TOTAL_UNIT, FALSE);
        SendLookup(FUNC_FIXED_REDEEM_PRODUCTS_QUERY, 0, {{FIELD_CURRENCY, "-1"}, {FIELD_OP_MODE, "-1"}});
    } else if (!m_bModifyRequested) {
        // A new purchase plan has no product list either, so the dialog is narrowed here too, but
        // keeps its height.
        EnableItem(IDC_FIP_LIST, FALSE);
        ShowItem(IDC_FIP_LIST, FALSE);
        ShowItem(IDC_FIP_COMPANY_LABEL, FALSE);
        EnableItem(IDC_FIP_COMPANY, FALSE);
        ShowItem(IDC_FIP_COMPANY, FALSE);
        NarrowToTotalUnit(FALSE);
        UpdateData(FALSE);
    }
    // 10. The fund accounts, when the host has none.
    {
        CKxClientPtr client(m_pPort ? m_pPort->GetClient() : nullptr);
        // The fund accounts are requested just when the host has no cached answer for them.
        // Without a port or a client there is no cache to ask, and the lookup is tried as well.
        CKxJobPtr cached(client && m_pPort ? m_pPort->GetCachedAnswer(client.Get(), "JJZHCX", 0) : nullptr);
        if (!cached)
            SendLookup(FUNC_FUND_ACCOUNTS_QUERY, 0, {{FIELD_CURRENCY, "-1"}, {FIELD_OP_MODE, "-1"}});
    }
    // 11. The buttons at the bottom, the tip below the end date.
    CRect rcClient;
    GetClientRect(&rcClient);
    // With a client bottom of 400 and a button 24 high, the top becomes 400 - 5 - 24 = 371, which
    // leaves 5 pixels below. Doing this before the narrowing would place the buttons by the old
    // height.
    for (UINT nId : {IDC_FIP_APPLY, IDC_FIP_CANCEL}) {
        const CRect rc = ItemRect(this, nId);
        if (CWnd* p = GetDlgItem(static_cast<int>(nId)))
            p->MoveWindow(rc.left, rcClient.bottom - 5 - rc.Height(), rc.Width(), rc.Height());
    }
    const CRect rcTip = ItemRect(this, IDC_FIP_TIP);
    const CRect rcCancel = ItemRect(this, IDC_FIP_CANCEL);
    // Measured after InitControls, because OnEndModeChange may have moved the end picker to the
    // place of the start picker; the tip has to follow it.
    const CRect rcEnd = ItemRect(this, IDC_FIP_END);
    m_stcTip.MoveWindow(rcCancel.left, rcEnd.bottom + 5, rcTip.Width(), rcTip.Height());
    return TRUE;
}

// The unit label's right edge becomes the window's right edge. Both rectangles are in screen
// coordinates: a window starting at 100 and a label ending at 520 give a width of 420. With
// bShorten the window ends 50 pixels below the apply button, so this has to run before
// OnInitDialog moves that button to the bottom.
void CFixedInvestPlanDlg::NarrowToTotalUnit(BOOL bShorten) {
    CRect rcWnd;
    GetWindowRect(&rcWnd);
    CRect rcUnit;
    if (CWnd* p = GetDlgItem(IDC_FIP_TOTAL_UNIT))
        p->GetWindowRect(&rcUnit);
    int nHeight = rcWnd.Height();
    if (bShorten) {
        CRect rcApply;
        if (CWnd* p = GetDlgItem(IDC_FIP_APPLY))
            p->GetWindowRect(&rcApply);
        nHeight = rcApply.bottom + 50 - rcWnd.top;
    }
    // SWP_NOMOVE makes the zero position count for nothing. The change of size leads to OnSize,
    // which lays out the product list again.
    SetWindowPos(nullptr, 0, 0, rcUnit.right - rcWnd.left, nHeight, SWP_NOMOVE | SWP_NOZORDER);
}

void CFixedInvestPlanDlg::InitControls() {
    FillCombos();
    ApplyInitialSelections();
    // The risk notice of the terminal's directory.
    CString strNotice;
    const HomeFileResult notice = ReadHomeFile(m_pPort, kRiskNoticeFile, strNotice);
    // Any result but a missing file shows the notice, whereas the tip further down appears just
    // when its file was read.
    if (notice != HOME_FILE_MISSING) {
        if (m_bListCreated) {
            const CRect rcLabel = ItemRect(this, IDC_FIP_COMPANY_LABEL);
            const CRect rcCompany = ItemRect(this, IDC_FIP_COMPANY);
            CRect rcClient;
            GetClientRect(&rcClient);
            const int nTop = rcLabel.bottom + 3;
            // The list goes below the company row. Its height is what remains from nTop, so its
            // lower edge lies 2 pixels above the client bottom.
            m_wndList.MoveWindow(rcLabel.left + 3, nTop, rcLabel.Width() + rcCompany.Width() + 10,
                                 rcClient.bottom - nTop - 2);
        }
        m_strRiskNotice = strNotice;
        ShowItem(IDC_FIP_RISK_NOTICE, TRUE);
    } else {
        ShowItem(IDC_FIP_RISK_NOTICE, FALSE);
    }
    // The notice must reach its control before the UpdateData(TRUE) below, which would otherwise
    // read the control's old text back over m_strRiskNotice.
    UpdateData(FALSE);
    if (!g_JJZNDTKKRKZ) {
        m_cboDay.SetCurSel(kKkrkzDayIndex);
        m_cboDay.EnableWindow(FALSE);
        // SetCurSel changes the control alone; this reads the fixed day's index into m_nDay.
        UpdateData(TRUE);
    }
    // The tip.
    CString strTip;
    if (ReadHomeFile(m_pPort, kTipFile, strTip) == HOME_FILE_READ) {
        m_stcTip.SetWindowText(strTip);
        m_stcTip.ShowWindow(SW_SHOW);
        const CRect rc = ItemRect(this, IDC_FIP_TIP);
        // The height is measured from the text, with 100 pixels added, so a longer tip file gets a
        // taller control.
        m_stcTip.SetWindowPos(nullptr, 0, 0, rc.Width() - 5, CalcTextHeight(this, strTip, IDC_FIP_TIP) + 100,
                              SWP_NOMOVE | SWP_NOZORDER);
    }
}

void CFixedInvestPlanDlg::FillCombos() {
    for (CComboBox* pBox : {&m_cboEndMode, &m_cboCycle, &m_cboDay, &m_cboPurpose, &m_cboCompany,
                            &m_cboPriority, &m_cboPostpone}) {
        // Index 0 sets the height of the entries in the dropped list, -1 that of the closed box;
        // one call does not cover the other.
        pBox->SetItemHeight(0, kItemHeight);
        pBox->SetItemHeight(-1, kItemHeight);
        pBox->ResetContent();
    }
    // End condition, or the large-redemption flag.
    if (m_bRedeemMode) {
        // In the redemption mode this combo box holds the large-redemption flag, 0 for cancel and
        // 1 for postpone. That is why OnEndModeChange returns at once in that mode.
        SetItemText(IDC_FIP_END_MODE_LABEL, IDS_FIP_LARGE_LABEL);
        m_cboEndMode.SetItemData(m_cboEndMode.AddString(GetString(nullptr, IDS_FIP_LARGE_CANCEL)), 0);
        m_cboEndMode.SetItemData(m_cboEndMode.AddString(GetString(nullptr, IDS_FIP_LARGE_POSTPONE)), 1);
        m_cboEndMode.SetCurSel(0);
    } else {
        m_cboEndMode.SetItemData(m_cboEndMode.AddString(GetString(nullptr, IDS_ZNDT_END_RANGE)), 0);
        if (!g_JJZNDTOnlyRQQJ)
            m_cboEndMode.SetItemData(m_cboEndMode.AddString(GetString(nullptr, IDS_ZNDT_END_TOTAL)), 1);
        // An index from before is kept if the list still has it. When the total entry is left out
        // the count is 1, so a stored 1 falls back to 0, the date range.
        m_cboEndMode.SetCurSel(m_nEndMode >= 0 && m_nEndMode < m_cboEndMode.GetCount() ? m_nEndMode : 0);
    }
    // Cycles: never quarterly.
    m_cboCycle.SetItemData(m_cboCycle.AddString(GetString(nullptr, IDS_ZNDT_CYCLE_MONTHLY)),
                           PLAN_CYCLE_MONTHLY);
    m_cboCycle.SetItemData(m_cboCycle.AddString(GetString(nullptr, IDS_ZNDT_CYCLE_DAILY)), PLAN_CYCLE_DAILY);
    if (!g_JJZNDTOnlyMonth)
        m_cboCycle.SetItemData(m_cboCycle.AddString(GetString(nullptr, IDS_ZNDT_CYCLE_WEEKLY)),
                               PLAN_CYCLE_WEEKLY);
    m_cboCycle.SetCurSel(m_nCycle >= 0 && m_nCycle < m_cboCycle.GetCount() ? m_nCycle : 0);
    FillWeekdays();
    // Purposes.
    if (g_JJZNDTNoTZYT) {
        // Hiding the purposes does not stop the filling below, so the combo box still has a valid
        // selection to exchange.
        for (UINT nId : {IDC_FIP_PURPOSE_LABEL, IDC_FIP_PURPOSE, IDC_FIP_OTHER_PURPOSE}) {
            ShowItem(nId, FALSE);
            EnableItem(nId, FALSE);
        }
    }
    for (size_t i = 0; i < m_arrPurposes.size(); ++i)
        m_cboPurpose.SetItemData(m_cboPurpose.AddString(m_arrPurposes[i]), static_cast<DWORD_PTR>(i));
    // "Other" is appended last, so its item data equals the number of configured purposes;
    // OnPurposeChange recognises it by that number.
    m_cboPurpose.SetItemData(m_cboPurpose.AddString(GetString(nullptr, IDS_FIP_PURPOSE_OTHER)),
                             m_arrPurposes.size());
    m_cboPurpose.SetCurSel(0);
    // Companies.
    m_cboCompany.SetItemData(m_cboCompany.AddString(GetString(nullptr, IDS_FIP_ALL_COMPANIES)), 0);
    m_nCompany = 0;
    m_cboCompany.SetCurSel(0);
    // Priority and postponement.
    for (int i = 1; i <= kPriorities; ++i) {
        CString s;
        s.Format("%d", i);
        // The entry shows 1 to 10 but carries 0 to 9: priority "3" has item data 2.
        m_cboPriority.SetItemData(m_cboPriority.AddString(s), static_cast<DWORD_PTR>(i - 1));
    }
    m_cboPriority.SetCurSel(0);
    m_cboPostpone.SetItemData(m_cboPostpone.AddString(GetString(nullptr, IDS_FIP_NOT_POSTPONED)), 0);
    m_cboPostpone.SetItemData(m_cboPostpone.AddString(GetString(nullptr, IDS_FIP_POSTPONED)), 1);
    m_cboPostpone.SetCurSel(0);
    // The SetCurSel calls above did not touch most of the index members. Without this read, the
    // UpdateData(FALSE) in InitDates would write the old indices back over the new selections.
    UpdateData(TRUE);
}

void CFixedInvestPlanDlg::FillWeekdays() {
    m_cboDay.ResetContent();
    // Relies on the five weekday strings having consecutive ids from Monday on. The item data is 0
    // for Monday to 4 for Friday.
    for (int i = 0; i < 5; ++i)
        m_cboDay.SetItemData(m_cboDay.AddString(GetString(nullptr, IDS_ZNDT_MONDAY + static_cast<UINT>(i))),
                             static_cast<DWORD_PTR>(i));
    if (m_nDay >= 0 && m_nDay < m_cboDay.GetCount())
        m_cboDay.SetCurSel(m_nDay);
    else
        m_cboDay.SetCurSel(!g_JJZNDTKKRKZ ? kKkrkzDayIndex : 0);
}

void CFixedInvestPlanDlg::FillMonthDays() {
    m_cboDay.ResetContent();
    // The list starts at the lowest debit day, so the day sent is the day shown.
    const int nLowest = g_DTKKXX >= 1 && g_DTKKXX <= kMonthDays ? static_cast<int>(g_DTKKXX) : 1;
    for (int d = nLowest; d <= kMonthDays; ++d) {
        CString s;
        s.Format("%d", d);
        // The item data is the day itself, since the position is no guide to it: in a list
        // starting at 5, index 0 stands for day 5.
        m_cboDay.SetItemData(m_cboDay.AddString(s), static_cast<DWORD_PTR>(d));
    }
    if (m_nDay >= 0 && m_nDay < m_cboDay.GetCount())
        m_cboDay.SetCurSel(m_nDay);
    else if (!g_JJZNDTKKRKZ && kKkrkzDayIndex < m_cboDay.GetCount())
        m_cboDay.SetCurSel(kKkrkzDayIndex);
    else
        m_cboDay.SetCurSel(0);
}

// Setting a selection from code sends no change notice, so the handlers are called by hand to
// bring labels and visibility in line with it. The dates come first, as the handlers read the
// whole form back.
void CFixedInvestPlanDlg::ApplyInitialSelections() {
    InitDates();
    OnCycleChange();
    OnEndModeChange();
    OnPurposeChange();
}

void CFixedInvestPlanDlg::InitDates() {
    // The dates of a plan being changed are left to its loading, and an end date that is already
    // set is not replaced by the default.
    if (m_bModifyRequested || m_dtEnd.GetStatus() == COleDateTime::valid)
        return;
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_dtStart = now;
    m_dtEnd = PlanOneYearLater(now);
    // The same day may not exist a hundred years on: 29 February 2000 would lead to 29 February
    // 2100, which is no date. Using the 28th keeps the upper limit valid.
    const COleDateTime last(now.GetYear() + 100, now.GetMonth(),
                            now.GetMonth() == 2 && now.GetDay() == 29 ? 28 : now.GetDay(), now.GetHour(),
                            now.GetMinute(), now.GetSecond());
    m_dtpEnd.SetRange(&now, &last);
    // m_dtEnd is valid from here on, so this exchange writes the end picker too.
    UpdateData(FALSE);
}

void CFixedInvestPlanDlg::OnCycleChange() {
    UpdateData(TRUE);
    switch (CycleCode()) {
    case PLAN_CYCLE_MONTHLY:
        // The old index has no meaning in the new list: 2 is Wednesday among the weekdays but the
        // third entry of the month list. With -1 the fill picks its default, and the
        // UpdateData(TRUE) at the end stores that index.
        m_nDay = -1;
        FillMonthDays();
        ShowItem(IDC_FIP_DAY, TRUE);
        EnableItem(IDC_FIP_DAY, TRUE);
        ShowItem(IDC_FIP_DAY_TEXT, FALSE);
        EnableItem(IDC_FIP_DAY_TEXT, FALSE);
        ShowItem(IDC_FIP_DAY_UNIT, TRUE);
        break;
    case PLAN_CYCLE_DAILY:
        // A daily plan has no day to choose, so a disabled text takes the place of the combo box.
        ShowItem(IDC_FIP_DAY, FALSE);
        EnableItem(IDC_FIP_DAY, FALSE);
        ShowItem(IDC_FIP_DAY_UNIT, FALSE);
        EnableItem(IDC_FIP_DAY_TEXT, FALSE);
        ShowItem(IDC_FIP_DAY_TEXT, TRUE);
        break;
    case PLAN_CYCLE_WEEKLY:
        m_nDay = -1;
        FillWeekdays();
        ShowItem(IDC_FIP_DAY, TRUE);
        EnableItem(IDC_FIP_DAY, TRUE);
        ShowItem(IDC_FIP_DAY_TEXT, FALSE);
        EnableItem(IDC_FIP_DAY_TEXT, FALSE);
        ShowItem(IDC_FIP_DAY_UNIT, FALSE);
        break;
    default:
        break;
    }
    UpdateData(TRUE);
}

void CFixedInvestPlanDlg::OnEndModeChange() {
    if (m_bRedeemMode)
        return;
    UpdateData(TRUE);
    if (m_nEndMode == 1) {
        ShowItem(IDC_FIP_END_LABEL, FALSE);
        // The start label is reused as the caption of the total, because the total replaces both
        // pickers in this mode.
        SetItemText(IDC_FIP_START_LABEL, IDS_FIP_TOTAL_LABEL);
        ShowItem(IDC_FIP_START_LABEL, TRUE);
        for (UINT nId : {IDC_FIP_START, IDC_FIP_END}) {
            ShowItem(nId, FALSE);
            EnableItem(nId, FALSE);
        }
        ShowItem(IDC_FIP_TOTAL, TRUE);
        EnableItem(IDC_FIP_TOTAL, TRUE);
        SetItemText(IDC_FIP_TOTAL_UNIT, IDS_FIP_YUAN);
        ShowItem(IDC_FIP_TOTAL_UNIT, TRUE);
    } else if (m_nEndMode == 0) {
        SetItemText(IDC_FIP_START_LABEL, IDS_FIP_END_DATE_LABEL);
        ShowItem(IDC_FIP_END_LABEL, FALSE);
        ShowItem(IDC_FIP_START, FALSE);
        EnableItem(IDC_FIP_START, FALSE);
        // A new plan always ends on the default end date; only a change shows it.
        ShowItem(IDC_FIP_END, m_bModifyRequested);
        ShowItem(IDC_FIP_START_LABEL, m_bModifyRequested);
        EnableItem(IDC_FIP_END, m_bModifyRequested);
        // The end picker takes the place of the hidden start picker, next to the start label that
        // now carries the end date's caption. The start picker itself does not move, so running
        // this again gives the same layout.
        const CRect rcStart = ItemRect(this, IDC_FIP_START);
        m_dtpEnd.MoveWindow(&rcStart);
        ShowItem(IDC_FIP_TOTAL, FALSE);
        ShowItem(IDC_FIP_TOTAL_UNIT, FALSE);
        EnableItem(IDC_FIP_TOTAL, FALSE);
    }
}

void CFixedInvestPlanDlg::OnPurposeChange() {
    UpdateData(TRUE);
    // With three configured purposes at 0 to 2, "other" is index 3. With none configured it is
    // index 0 and therefore the initial choice, so its text field opens at once unless purposes
    // are switched off.
    const BOOL bOther = m_nPurpose == static_cast<int>(m_arrPurposes.size()) && !g_JJZNDTNoTZYT;
    ShowItem(IDC_FIP_OTHER_PURPOSE, bOther);
    EnableItem(IDC_FIP_OTHER_PURPOSE, bOther);
    if (bOther)
        if (CWnd* p = GetDlgItem(IDC_FIP_OTHER_PURPOSE))
            p->SetFocus();
}

void CFixedInvestPlanDlg::OnAmountChange() {
    CheckEditInput(this, &m_editAmount, INPUT_DIGITS, -1);
    // The note is dropped on a change, so one made for the earlier amount does not stay with the
    // new one.
    m_strAmountNote.Empty();
}

void CFixedInvestPlanDlg::OnCancel() {
    // An order is out: its answer (or the host's check) ends the dialog.
    if (m_bPending)
        return;
    EndDialog(0);
}

void CFixedInvestPlanDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kCheckTimer && m_pPort && m_pPort->Op64()) {
        // The timer is stopped first, so a further tick does not run this ending again while the
        // dialog closes.
        KillTimer(kCheckTimer);
        // Also inside a box or dialog of the submission: nothing more goes out, the busy state ends.
        m_bClosedByHost = TRUE;
        if (m_bPending) {
            // The busy state is given back to the host here, since the dialog will not wait for
            // the answer. EndDialog is called directly because OnCancel refuses while an order is
            // pending.
            m_bPending = FALSE;
            m_pPort->SetBusy(FALSE);
        }
        EndDialog(0);
        return;
    }
    Default();
}

void CFixedInvestPlanDlg::OnSize(UINT nType, int cx, int cy) {
    CSharedHandlers<CDialog>::OnSize(nType, cx, cy);
    // Size messages also arrive while the dialog is being created, before there is a list to move.
    if (!m_bListCreated || !m_wndList.GetSafeHwnd())
        return;
    CRect rcList;
    m_wndList.GetWindowRect(&rcList);
    ScreenToClient(&rcList);
    const CRect rcUnit = ItemRect(this, IDC_FIP_TOTAL_UNIT);
    CRect rcClient;
    GetClientRect(&rcClient);
    const int nLeft = rcUnit.right + 3;
    // The list fills the space right of the unit label and keeps its top. With that label ending
    // at 430 and a client width of 700, it starts at 433 and is 265 wide, ending 2 pixels before
    // the edge.
    m_wndList.MoveWindow(nLeft, rcList.top, rcClient.right - 2 - nLeft, rcClient.bottom - 2 - rcList.top);
}

HBRUSH CFixedInvestPlanDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    // The base class chooses the brush first, and that brush is returned unchanged; for the tip
    // just the text colour is replaced afterwards.
    HBRUSH hbr = CSharedHandlers<CDialog>::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd && pWnd->GetDlgCtrlID() == IDC_FIP_TIP && pDC)
        pDC->SetTextColor(kTipColour);
    return hbr;
}

LRESULT CFixedInvestPlanDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The host sees a message before the dialog's own handlers. When its hook reports the message
    // as handled, its result is returned and the message map is not reached.
    if (m_pPort && m_hWnd && m_pPort->HookWindowProc(m_hWnd, message, wParam, lParam, &result))
        return result;
    return CSharedHandlers<CDialog>::WindowProc(message, wParam, lParam);
}

BOOL CFixedInvestPlanDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN ||
        (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_DOWN && pMsg->wParam != VK_UP))
        return CSharedHandlers<CDialog>::PreTranslateMessage(pMsg);
    // Only the dialog's own keys: a key of another window it owns (a message box over it) is that
    // window's, and its focus is not the dialog's to move.
    if (!pMsg->hwnd || (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)))
        return CSharedHandlers<CDialog>::PreTranslateMessage(pMsg);
    CWnd* pFocus = GetFocus();
    const int nFocus = pFocus ? pFocus->GetDlgCtrlID() : 0;
    // The jumps below skip fields that the current cycle, end mode or purpose has hidden or
    // disabled; setting the focus there would leave the keyboard on a control the user cannot use.
    auto usable = [this](UINT nId) {
        CWnd* p = GetDlgItem(static_cast<int>(nId));
        return p && p->IsWindowEnabled() && p->IsWindowVisible();
    };
    auto focus = [this](UINT nId) {
        if (CWnd* p = GetDlgItem(static_cast<int>(nId)))
            p->SetFocus();
    };
    if (pMsg->wParam != VK_UP) {
        const BOOL bEnter = pMsg->wParam == VK_RETURN;
        switch (nFocus) {
        case IDC_FIP_APPLY:
            if (bEnter) {
                // Returning TRUE marks the key as handled, so the standard dialog handling of
                // Enter does not follow the submission.
                OnApply();
                return TRUE;
            }
            break;
        case IDC_FIP_CODE:
            // From the code the focus goes to the cycle, else to the day, else to the amount,
            // whichever is usable first. Enter and Down act alike here.
            focus(usable(IDC_FIP_CYCLE) ? IDC_FIP_CYCLE : usable(IDC_FIP_DAY) ? IDC_FIP_DAY : IDC_FIP_AMOUNT);
            return TRUE;
        case IDC_FIP_AMOUNT:
            focus(usable(IDC_FIP_OTHER_PURPOSE) ? IDC_FIP_OTHER_PURPOSE
                  : usable(IDC_FIP_END_MODE)    ? IDC_FIP_END_MODE
                                                : IDC_FIP_START);
            return TRUE;
        case IDC_FIP_START:
            focus(IDC_FIP_END);
            return TRUE;
        case IDC_FIP_END:
            // Enter on the end date submits, as on the apply button; Down leaves the switch and
            // takes the general tab-order step below.
            if (bEnter) {
                OnApply();
                return TRUE;
            }
            break;
        default:
            break;
        }
    }
    // The next (previous) edit or combo box in tab order.
    CWnd* pControl = pFocus;
    // The focus can lie on the edit inside a combo box, whose parent is the combo and not the
    // dialog. The tab order knows the combo, so the search starts from there.
    if (pControl && pControl->GetParent() && pControl->GetParent()->m_hWnd != m_hWnd)
        pControl = pControl->GetParent(); // the edit of a combo box
    if (pControl && pControl->GetParent() == this) {
        // The second argument searches backwards for Up. If the neighbour is not an edit or a
        // combo box, the focus stays and the key goes on to the base class.
        CWnd* pNext = GetNextDlgTabItem(pControl, pMsg->wParam == VK_UP);
        if (pNext) {
            char szClass[32] = {};
            ::GetClassNameA(pNext->m_hWnd, szClass, sizeof(szClass));
            const CString strClass(szClass);
            if (strClass.CompareNoCase("Edit") == 0 || strClass.CompareNoCase("ComboBox") == 0) {
                pNext->SetFocus();
                return TRUE;
            }
        }
    }
    return CSharedHandlers<CDialog>::PreTranslateMessage(pMsg);
}

void CFixedInvestPlanDlg::OnQueryProductsPage() {
    // Without a configured address the user is told so, and nothing is opened.
    if (g_DTPZURL[0] == '\0') {
        if (m_pGUI)
            m_pGUI->MessageBox(GetString(nullptr, IDS_FIP_NO_URL), GetString(nullptr, IDS_CAPTION_TIP),
                               MB_ICONSTOP, m_hWnd, nullptr);
        return;
    }
    OpenAddress(m_pPort, g_DTPZURL);
}
