// The bank wealth-product order screen: construction, data exchange, mode and layout, the list,
// activation, account change, refresh and the answers' dispatch.
#include "orvanta/queries/dlg_bank_lc.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/layout_helpers.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"

#include "host/ifeature.h"

namespace {

constexpr UINT kListId = 100;
// COLORREF keeps red in its lowest byte, so 255 is pure red.
constexpr COLORREF kListColour = 255;
constexpr WPARAM kOptionColumnsOnly = 18;
constexpr WPARAM kOptionShowFailure = 1;
constexpr int kListGap = 3;

} // namespace

// The host drives the screen through these messages. Activation and account change clear the
// inputs and bring in the lists. Each request names WM_JOB_ANSWER and this window in Send, so its
// answer comes back through OnJobAnswer, which passes it on by function number.
BEGIN_MESSAGE_MAP(CDlg_BankLC, CFeatureDlg)
ON_WM_SIZE()
ON_MESSAGE(WM_JOB_ANSWER, &CDlg_BankLC::OnJobAnswer)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CDlg_BankLC::OnFeatureActivate)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CDlg_BankLC::OnAccountChanged)
ON_MESSAGE(WM_FEATURE_REFRESH, &CDlg_BankLC::OnFeatureRefresh)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CDlg_BankLC::OnListRowActivate)
ON_NOTIFY(UDN_DELTAPOS, IDC_BANKLC_SPIN, &CDlg_BankLC::OnAmountSpin)
ON_BN_CLICKED(IDC_BANKLC_ORDER, &CDlg_BankLC::OnOrderClicked)
ON_BN_CLICKED(IDC_BANKLC_ALL, &CDlg_BankLC::OnAllShares)
ON_EN_CHANGE(IDC_BANKLC_CODE, &CDlg_BankLC::OnCodeChange)
ON_WM_TIMER()
END_MESSAGE_MAP()

CDlg_BankLC::CDlg_BankLC()
    : m_nKind(-1), m_list(HOST_CLASS_LIST), m_nFuncNo(FUNC_BANKLC_DEFAULT_QUERY),
      m_nAuxFuncNo(FUNC_BANKLC_AUX_QUERY), m_nMode(0), m_bListCreated(FALSE), m_bOrderBusy(FALSE),
      m_bRefreshPending(FALSE), m_nOrderSerial(0), m_nNextSerial(0), m_nOrderRun(0), m_bResultPending(FALSE),
      m_bCodeLookupRunning(FALSE) {}

CDlg_BankLC::~CDlg_BankLC() {
    m_listJob.Reset();
    // A wait still pending ends with the screen.
    if (m_bOrderBusy) {
        EndWait();
    }
}

void CDlg_BankLC::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BANKLC_KIND, m_cbKind);
    // The kind travels as a combo box index, and -1 leaves nothing selected.
    DDX_CBIndex(pDX, IDC_BANKLC_KIND, m_nKind);
    DDX_Text(pDX, IDC_BANKLC_CODE, m_strCode);
    DDX_Control(pDX, IDC_BANKLC_CODE, m_editCode);
    DDX_Text(pDX, IDC_BANKLC_NAME, m_strName);
    DDX_Text(pDX, IDC_BANKLC_NAV, m_strNav);
    DDX_Text(pDX, IDC_BANKLC_AVAILABLE, m_strAvailable);
    DDX_Text(pDX, IDC_BANKLC_AMOUNT, m_strAmount);
    DDX_Control(pDX, IDC_BANKLC_AMOUNT, m_editAmount);
    DDX_Text(pDX, IDC_BANKLC_REDEEMABLE, m_strRedeemable);
    // Data exchange runs at every UpdateData, but a dialog item can be replaced only once. The
    // window handle tells whether the host button already stands in its place.
    if (!m_btnOrder.GetSafeHwnd()) {
        m_btnOrder.ReplaceDlgItem(GetPort(), m_hWnd, IDC_BANKLC_ORDER);
    }
    if (!m_btnAll.GetSafeHwnd()) {
        m_btnAll.ReplaceDlgItem(GetPort(), m_hWnd, IDC_BANKLC_ALL);
    }
}

BOOL CDlg_BankLC::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    // The mode comes first: ArrangeControls and CreateList both read m_nMode, and the list's
    // columns follow m_nFuncNo.
    InitMode();
    ArrangeControls();
    CreateList();
    return TRUE;
}

// Looks the entry's name up in the mode table to get the mode and its list function. A missing
// entry, a null name or an unknown name gives subscription with the default query, so both members
// are set in every case.
void CDlg_BankLC::InitMode() {
    IFeatureEntry* pEntry = GetEntry();
    LPCSTR pszName = pEntry ? pEntry->GetName() : nullptr;
    m_strFeatureId = pszName ? pszName : "";
    m_nAuxFuncNo = FUNC_BANKLC_AUX_QUERY;
    if (const BANKLC_MODE_INFO* pInfo = FindBankLcMode(m_strFeatureId)) {
        m_nMode = static_cast<WORD>(pInfo->nMode);
        m_nFuncNo = pInfo->nListFuncNo;
    } else {
        m_nMode = BANKLC_MODE_SUBSCRIBE;
        m_nFuncNo = FUNC_BANKLC_DEFAULT_QUERY;
    }
}

void CDlg_BankLC::ArrangeControls() {
    const BANKLC_MODE_INFO* pInfo = FindBankLcMode(m_strFeatureId);
    // A string ID of 0 in the mode table keeps the text the control already has; the unit below
    // follows the same rule.
    if (pInfo && pInfo->nAmountLabel) {
        SetDlgItemText(IDC_BANKLC_AMOUNT_LABEL, GetString(nullptr, pInfo->nAmountLabel));
    }
    if (pInfo && pInfo->nUnit) {
        SetDlgItemText(IDC_BANKLC_UNIT, GetString(nullptr, pInfo->nUnit));
    }
    // Gives a control's rectangle in client coordinates, or an empty one at 0,0 when the dialog
    // has no such control.
    auto rectOf = [this](UINT nID) {
        CRect rc(0, 0, 0, 0);
        if (CWnd* pItem = GetDlgItem(static_cast<int>(nID))) {
            pItem->GetWindowRect(&rc);
            ScreenToClient(&rc);
        }
        return rc;
    };
    if (m_nMode == BANKLC_MODE_REDEEM) {
        // The redemption rows go under the available cash: redeemable shares, then the shares to
        // redeem, then the order button.
        const CRect nav = rectOf(IDC_BANKLC_NAV);
        const CRect cash = rectOf(IDC_BANKLC_AVAILABLE);
        // The distance between the net value and cash rows is reused for the added rows. With the
        // net value ending at 60 and the cash starting at 66 the gap is 6, and the order button
        // gets 12.
        const int nGap = cash.top - nav.bottom;
        int y = cash.bottom;
        // All these calls share y, which starts at the bottom of the cash field, so their order
        // matters. The fifth argument is TRUE for the last control of each row.
        StackControl(this, IDC_BANKLC_REDEEMABLE_LABEL, TRUE, &y, FALSE, nGap);
        StackControl(this, IDC_BANKLC_ALL, FALSE, &y, FALSE, nGap);
        StackControl(this, IDC_BANKLC_SHARES_UNIT, TRUE, &y, FALSE, nGap);
        StackControl(this, IDC_BANKLC_REDEEMABLE, FALSE, &y, TRUE, nGap);
        StackControl(this, IDC_BANKLC_AMOUNT_LABEL, TRUE, &y, FALSE, nGap);
        StackControl(this, IDC_BANKLC_SPIN, FALSE, &y, FALSE, nGap);
        StackControl(this, IDC_BANKLC_UNIT, TRUE, &y, FALSE, nGap);
        StackControl(this, IDC_BANKLC_AMOUNT, FALSE, &y, TRUE, nGap);
        StackControl(this, IDC_BANKLC_ORDER, FALSE, &y, TRUE, nGap * 2);
    } else if (m_nMode == BANKLC_MODE_COMBINED) {
        // The kind row takes the first line; the rest moves down by one row pitch.
        if (CWnd* p = GetDlgItem(IDC_BANKLC_KIND_LABEL)) {
            p->ShowWindow(SW_SHOW);
        }
        if (CWnd* p = GetDlgItem(IDC_BANKLC_KIND)) {
            p->ShowWindow(SW_SHOW);
            // The kind is shown but cannot be picked by hand.
            p->EnableWindow(FALSE);
        }
        // Measured before the loop moves either control. With the code at 10 and the name at 34
        // the pitch is 24, and the shift upwards by -24 moves each control down.
        const int nPitch = rectOf(IDC_BANKLC_NAME).top - rectOf(IDC_BANKLC_CODE).top;
        const UINT moved[] = {IDC_BANKLC_CODE_LABEL,
                              IDC_BANKLC_CODE,
                              IDC_BANKLC_NAME_LABEL,
                              IDC_BANKLC_NAME,
                              IDC_BANKLC_NAV_LABEL,
                              IDC_BANKLC_NAV,
                              IDC_BANKLC_AVAILABLE_LABEL,
                              IDC_BANKLC_AVAILABLE,
                              IDC_BANKLC_AMOUNT_LABEL,
                              IDC_BANKLC_AMOUNT,
                              IDC_BANKLC_SPIN,
                              IDC_BANKLC_UNIT,
                              IDC_BANKLC_ORDER};
        for (UINT nID : moved) {
            ShiftControlUp(this, nID, -nPitch, TRUE, TRUE);
        }
    }
}

void CDlg_BankLC::CreateList() {
    if (m_nMode == BANKLC_MODE_COMBINED && m_cbKind.GetSafeHwnd()) {
        // Emptying the box first keeps a repeated call from doubling the two entries.
        m_cbKind.ResetContent();
        m_cbKind.AddString(GetString(nullptr, IDS_PUR_WORD_SUB));
        m_cbKind.AddString(GetString(nullptr, IDS_PUR_WORD_BUY));
    }
    // The rectangle is only a placeholder; OnSize works out the real place, and does nothing until
    // m_bListCreated is set.
    m_bListCreated =
        m_list.Create(GetPort(), m_hWnd, CRect(0, 0, 100, 100), kListId, WS_CHILD | WS_VISIBLE, "");
    if (m_bListCreated) {
        ResetListColumns();
    }
}

// Without a list window the command is dropped and 0 returned, so callers need not check for the
// window themselves.
LRESULT CDlg_BankLC::ListCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_list.GetSafeHwnd() ? m_list.SendMessage(message, wParam, lParam) : 0;
}

// Gives the list a job of the current function that is never sent, just for its columns. The
// screen's own reference is dropped as well, so ListJob() gives null and no row of the earlier
// answer can be looked up.
void CDlg_BankLC::ResetListColumns() {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, m_nFuncNo));
    if (!job) {
        return;
    }
    ListCommand(TLM_SETOPTION, kOptionColumnsOnly, 1);
    ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
    m_listJob.Reset();
}

// The list moves to the new job before the screen lets go of the old one. GetRef takes a separate
// reference for m_listJob, so the caller still releases its own.
void CDlg_BankLC::ShowJob(IKxJob* pJob) {
    ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), 0);
    m_listJob.Reset(pJob ? pJob->GetRef() : nullptr);
}

void CDlg_BankLC::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // A size message can arrive while the dialog is still being created, before there is a list to
    // place.
    if (!m_bListCreated || !m_list.GetSafeHwnd()) {
        return;
    }
    CWnd* pUnit = GetDlgItem(IDC_BANKLC_UNIT);
    CWnd* pHint = GetDlgItem(IDC_BANKLC_HINT);
    if (!pUnit || !pHint) {
        return;
    }
    CRect unit;
    CRect hint;
    CRect client;
    pUnit->GetWindowRect(&unit);
    ScreenToClient(&unit);
    pHint->GetWindowRect(&hint);
    ScreenToClient(&hint);
    GetClientRect(&client);
    // The list fills the area right of the unit label and below the hint. With unit.right 200,
    // hint.bottom 40 and a client area of 800 by 600 it starts at 203,43 and measures 597 by 557,
    // ending exactly at the client's edges.
    m_list.MoveWindow(unit.right + kListGap, hint.bottom + kListGap, client.right - unit.right - kListGap,
                      client.bottom - hint.bottom - kListGap);
}

IKxJob* CDlg_BankLC::CachedList(int nFuncNo) {
    IAddinPort* pPort = GetPort();
    if (!pPort) {
        return nullptr;
    }
    CKxClientPtr client(pPort->GetClient());
    return pPort->GetCachedAnswer(client.Get(), BankLcCacheName(nFuncNo), 0);
}

void CDlg_BankLC::OnHostNotify(IFeatureEntry*, LPARAM) {
    // The host asks the screen to let go of its named list answer.
    IAddinPort* pPort = GetPort();
    if (!pPort) {
        return;
    }
    CKxClientPtr client(pPort->GetClient());
    // The returned reference is released at the end of this method. m_listJob is not touched, so
    // the screen keeps the job it is showing.
    CKxJobPtr job(pPort->GetCachedAnswer(client.Get(), BankLcCacheName(m_nFuncNo), 1));
}

void CDlg_BankLC::QueryList() {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, m_nFuncNo));
    if (!job) {
        return;
    }
    // The combined and redemption modes send the query without a business type.
    if (m_nMode == BANKLC_MODE_SUBSCRIBE || m_nMode == BANKLC_MODE_PURCHASE) {
        job->SetFieldInt(FIELD_OP_MODE, GetBizType());
    }
    // The wait starts before the request goes out and normally ends in OnJobAnswer. A failed Send
    // is undone here.
    BeginWaitAndDisable();
    if (!job->Send(m_hWnd, WM_JOB_ANSWER, m_nFuncNo, 0)) {
        EndWaitAndEnable();
    }
}

void CDlg_BankLC::QueryAccountList() {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, m_nAuxFuncNo));
    if (!job) {
        return;
    }
    // A failed send is not reported: the cache stays empty, so the next activation or account
    // change asks again.
    job->Send(m_hWnd, WM_JOB_ANSWER, m_nAuxFuncNo, 0);
}

// Must run before ShowJob, so that the rows arrive with the filter already set. An empty filter
// sends nothing and leaves the list's present one in force.
void CDlg_BankLC::ApplyListFilter() {
    const CString filter = BankLcListFilter(m_nMode, g_FirmVariant, g_BankLcRGGLJJZT, g_BankLcSGGLJJZT);
    if (!filter.IsEmpty()) {
        ListCommand(TLM_SETCOLUMN, FIELD_425, reinterpret_cast<LPARAM>(filter.GetString()));
    }
}

void CDlg_BankLC::FillAccountList() {
    CKxJobPtr accounts(CachedList(FUNC_BANKLC_AUX_QUERY));
    if (!accounts) {
        QueryAccountList();
    }
}

LRESULT CDlg_BankLC::OnFeatureActivate(WPARAM, LPARAM) {
    // Clearing also ends an order under way, so its late answer cannot touch the newly activated
    // screen.
    ClearAll();
    BringStatusFlags();
    FillAccountList();
    CKxJobPtr cached(CachedList(m_nFuncNo));
    // A list already cached is shown at once, without a request.
    if (cached) {
        ApplyListFilter();
        ShowJob(cached.Get());
    } else {
        QueryList();
    }
    return 0;
}

LRESULT CDlg_BankLC::OnAccountChanged(WPARAM, LPARAM) {
    // A refresh noted earlier is carried out here, before the query, so the new answer meets fresh
    // columns.
    if (m_bRefreshPending) {
        m_bRefreshPending = FALSE;
        if (m_bListCreated) {
            ResetListColumns();
        }
    }
    ClearForAccount();
    ClearAll();
    BringStatusFlags();
    FillAccountList();
    // Unlike activation, this asks the server even when a list is cached.
    QueryList();
    return 0;
}

LRESULT CDlg_BankLC::OnFeatureRefresh(WPARAM, LPARAM) {
    // Only noted; the columns are rebuilt at the next account change.
    m_bRefreshPending = TRUE;
    return 0;
}

void CDlg_BankLC::ClearForAccount() {
    m_strCode.Empty();
    m_strName.Empty();
    m_strCompanyCode.Empty();
    m_strNav.Empty();
    m_strAvailable.Empty();
    m_strAmount.Empty();
    m_strAccount.Empty();
    m_strField453.Empty();
    m_strField250.Empty();
    m_strRedeemable.Empty();
    // Writing the code field can raise EN_CHANGE, which calls OnCodeChange before UpdateData
    // returns. The flag is up for just that time, to tell this clearing from typing.
    m_bCodeLookupRunning = TRUE;
    UpdateData(FALSE);
    m_bCodeLookupRunning = FALSE;
    Repaint({IDC_BANKLC_CODE, IDC_BANKLC_NAME, IDC_BANKLC_NAV, IDC_BANKLC_AVAILABLE, IDC_BANKLC_REDEEMABLE});
}

void CDlg_BankLC::ClearAll() {
    m_strRowOrderNo.Empty();
    m_strField169.Empty();
    // Set before ClearForAccount, whose UpdateData carries the -1 to the combo box.
    m_nKind = -1;
    ClearForAccount();
    EndOrder();
}

void CDlg_BankLC::FocusAndSelect(UINT nID) {
    if (CEdit* pEdit = static_cast<CEdit*>(GetDlgItem(static_cast<int>(nID)))) {
        pEdit->SetFocus();
        // Selects the whole text, so the next key typed replaces it.
        pEdit->SetSel(0, -1);
    }
}

LRESULT CDlg_BankLC::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    // This reference lasts only until the method returns; a handler that keeps the job must take
    // its own, as ShowJob does.
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    if (!job) {
        EndWaitAndEnable();
        HostMessageBox(GetString(nullptr, IDS_ANSWER_NO_JOB), GetString(nullptr, IDS_CAPTION_INFO_TIP),
                       MB_ICONERROR);
        return -1;
    }
    // Only the low 16 bits are compared: 0x108D0 becomes 0x08D0, which is 2256.
    const int nFunc = job->GetFuncNo() & 0xFFFF;
    const BOOL bFailed = job->HasError() != 0 ? TRUE : FALSE;
    switch (nFunc) {
    case FUNC_BANKLC_CODES_QUERY:
    case FUNC_BANKLC_HOLDINGS_QUERY:
    case FUNC_BANKLC_AUX_QUERY:
        EndWaitAndEnable();
        return OnListAnswer(job.Get(), nFunc, bFailed);
    case FUNC_FUND_INFO_QUERY:
        EndWaitAndEnable();
        return OnProductInfoAnswer(job.Get(), bFailed);
    case FUNC_CASH_QUERY:
        EndWaitAndEnable();
        return OnCashAnswer(job.Get(), bFailed);
    // The wait is left to OnOrderAnswer, because the answer may belong to an ended order or ask a
    // question before the next step. The tag in lParam carries the order's serial.
    case FUNC_FUND_ORDER:
        return OnOrderAnswer(job.Get(), bFailed, static_cast<int>(lParam));
    default:
        // Another function's answer: released, the wait unchanged.
        return 0;
    }
}

LRESULT CDlg_BankLC::OnListAnswer(IKxJob* pJob, int nFunc, BOOL bFailed) {
    IAddinPort* pPort = GetPort();
    // Handled before the comparison with m_nFuncNo, which would drop it: the account list is
    // cached and never shown.
    if (nFunc == FUNC_BANKLC_AUX_QUERY) {
        if (bFailed) {
            return -1;
        }
        pPort->PutCachedAnswer(BankLcCacheName(nFunc), pJob, 0);
        return 0;
    }
    if (nFunc != m_nFuncNo) {
        // A list this screen does not show.
        return 0;
    }
    if (bFailed) {
        // A failed holdings query empties the list and then hands it the failed job directly, not
        // through ShowJob, so ListJob() stays null and no row is looked up in it. A failed product
        // list leaves the present rows standing.
        if (nFunc == FUNC_BANKLC_HOLDINGS_QUERY) {
            ListCommand(TLM_SETOPTION, kOptionShowFailure, 1);
            ShowJob(nullptr);
            ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), 0);
        }
        return -1;
    }
    // Only a successful answer is cached, for the next activation to show.
    pPort->PutCachedAnswer(BankLcCacheName(nFunc), pJob, 0);
    ListCommand(TLM_SETCOLUMN, TLM_COLUMN_COLOR, static_cast<LPARAM>(kListColour));
    if (nFunc == FUNC_BANKLC_CODES_QUERY) {
        ApplyListFilter();
    }
    ShowJob(pJob);
    return 0;
}

void RegisterBankLcScreen() {
    SetFeatureFactory("CDlg_BankLC", &CreateFeatureObject<CDlg_BankLC>, sizeof(CDlg_BankLC));
}

namespace {

// The comma expression runs the registration while the module's static objects are initialised;
// the value itself is not read.
[[maybe_unused]] const bool g_bBankLcRegistered = (RegisterBankLcScreen(), true);

} // namespace
