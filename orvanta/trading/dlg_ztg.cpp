// The custody-transfer screen: construction, data exchange, the note, the host list and its
// layout, the form cleared, the holdings and accounts asked for on activation, and the keys. The
// inputs and the order are in dlg_ztg_order.cpp, the answers in dlg_ztg_answer.cpp.
#include "orvanta/trading/screen_job.h"
#include "orvanta/trading/dlg_ztg.h"

#include "host/ikxclient.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/trading/trading_literals.h"

#include "win/window.h"

namespace {

// Sets up the custody-transfer form, lays it out and resets it. The feature's name, read once at
// initialisation, selects a mode that decides which extra fields the holdings query carries and
// which keys submit from the quantity edit. Activation empties the form and then asks for holdings
// and accounts; a change of account repeats this when the screen is the active one. m_bShowingData
// and m_bWritingCode mark the screen's own writes to its controls. A reset leaves the order guard
// alone while a transfer is out.
constexpr int kListGap = 28;
constexpr WPARAM kOptionHoldings = 18;
constexpr int kHoldingsExtra397 = 2;
constexpr int kHoldingsOpModeToCounter = 101;
constexpr COLORREF kRed = 255;

} // namespace

BEGIN_MESSAGE_MAP(CDlg_Ztg, CFeatureDlg)
ON_WM_SIZE()
ON_EN_CHANGE(IDC_ZTG_CODE, &CDlg_Ztg::OnCodeChange)
ON_EN_CHANGE(IDC_ZTG_QUANTITY, &CDlg_Ztg::OnQuantityChange)
ON_BN_CLICKED(IDC_ZTG_ALL, &CDlg_Ztg::OnAll)
ON_BN_CLICKED(IDC_ZTG_ORDER, &CDlg_Ztg::OnOrder)
ON_NOTIFY(UDN_DELTAPOS, IDC_ZTG_SPIN, &CDlg_Ztg::OnQuantitySpin)
ON_CBN_SELCHANGE(IDC_ZTG_COMPANY, &CDlg_Ztg::OnCompanyChange)
ON_CBN_SELCHANGE(IDC_ZTG_SHAREHOLDER, &CDlg_Ztg::OnShareholderChange)
ON_MESSAGE(WM_JOB_ANSWER, &CDlg_Ztg::OnJobAnswer)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CDlg_Ztg::OnListRowActivate)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CDlg_Ztg::OnFeatureActivate)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CDlg_Ztg::OnAccountChanged)
END_MESSAGE_MAP()

CDlg_Ztg::CDlg_Ztg() : m_wndList(HOST_CLASS_LIST) {
    m_btnOrder.m_nInitParam = 0;
    m_btnAll.m_nInitParam = 0;
    m_lblNotes.m_nInitParam = 0;
    // QueryHoldings uses this number both to build the job and to send it, so the two always
    // agree.
    m_nFuncNo = FUNC_FUND_HOLDINGS_QUERY;
}

CDlg_Ztg::~CDlg_Ztg() = default;

void CDlg_Ztg::DoDataExchange(CDataExchange* pDX) {
    // While the members go into the controls, the change notifications they raise read nothing back.
    const BOOL bWas = m_bShowingData;
    m_bShowingData = !pDX->m_bSaveAndValidate;
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZTG_SHAREHOLDER, m_cboShareholder);
    DDX_Control(pDX, IDC_ZTG_COMPANY, m_cboCompany);
    DDX_Control(pDX, IDC_ZTG_QUANTITY, m_editQuantity);
    DDX_Control(pDX, IDC_ZTG_CODE, m_editCode);
    DDX_Text(pDX, IDC_ZTG_CODE, m_strFundCode);
    DDX_Text(pDX, IDC_ZTG_NAME, m_strFundName);
    DDX_Text(pDX, IDC_ZTG_QUANTITY, m_strQuantity);
    DDX_Text(pDX, IDC_ZTG_LIMIT, m_strMaxQuantity);
    DDX_Text(pDX, IDC_ZTG_CHARGE, m_strChargeText);
    DDX_Text(pDX, IDC_ZTG_SEAT, m_strSeat);
    DDX_Text(pDX, IDC_ZTG_NAV, m_strNav);
    DDX_Text(pDX, IDC_ZTG_ACCOUNT, m_strFundAccount);
    DDX_Text(pDX, IDC_ZTG_SHAREHOLDER_TEXT, m_strShareholderAccount);
    DDX_Text(pDX, IDC_ZTG_HELD, m_strHeldShares);
    DDX_Text(pDX, IDC_ZTG_VALUE, m_strMarketValue);
    // The exchange runs on each UpdateData, so each host control replaces its template item only
    // while it has no window yet.
    if (!m_btnOrder.GetSafeHwnd())
        m_btnOrder.ReplaceDlgItem(GetPort(), m_hWnd, IDC_ZTG_ORDER);
    if (!m_btnAll.GetSafeHwnd())
        m_btnAll.ReplaceDlgItem(GetPort(), m_hWnd, IDC_ZTG_ALL);
    if (!m_lblNotes.GetSafeHwnd())
        m_lblNotes.ReplaceDlgItem(GetPort(), m_hWnd, IDC_ZTG_NOTES);
    // Puts back the earlier state, so an exchange inside another leaves the outer one's flag
    // standing.
    m_bShowingData = bWas;
}

// Built from m_strFeatureId, so it is meaningful only after OnInitDialog has read the entry's
// name.
CString CDlg_Ztg::PageId() const {
    CString s;
    s.Format(trading_text::kSdxPageIdFormat, static_cast<LPCSTR>(m_strFeatureId));
    return s;
}

BOOL CDlg_Ztg::OnInitDialog() {
    // The note's text names the service telephone of the settings in its "%s".
    char szNote[512] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_ZTG_NOTES, szNote, sizeof(szNote));
    // The note's template text has to be read before this call, because the first data exchange
    // replaces that item with a host control.
    CFeatureDlg::OnInitDialog();
    IFeatureEntry* pEntry = GetEntry();
    // Without an entry or a name the id becomes empty, and the mode is still looked up with it.
    LPCSTR pszName = pEntry ? pEntry->GetName() : nullptr;
    m_strFeatureId = pszName ? pszName : "";
    // Only the address is kept, so CustodyModeOf has to return an object that outlives the screen.
    m_pMode = &CustodyModeOf(m_strFeatureId);
    // The guard takes the host button if it was created, and otherwise whatever window carries the
    // order id.
    m_guard.SetButton(m_btnOrder.GetSafeHwnd() ? m_btnOrder.GetSafeHwnd()
                                               : ::GetDlgItem(m_hWnd, IDC_ZTG_ORDER));

    CString strNote;
    strNote.Format(szNote, g_ZTGKFDH);
    // The red colour is set only through the host label's settings; the plain control used in its
    // absence gets the text alone.
    if (IControlSettings* pSettings = m_lblNotes.GetSettings()) {
        pSettings->SetText(strNote);
        pSettings->SetTextColor(kRed);
    } else if (CWnd* pNotes = GetDlgItem(IDC_ZTG_NOTES)) {
        pNotes->SetWindowText(strNote);
    }
    // A provisional size; OnSize places the list beside the code edit once m_bListCreated is set.
    m_bListCreated =
        m_wndList.Create(GetPort(), m_hWnd, CRect(0, 0, 100, 100), IDC_ZTG_LIST, WS_CHILD | WS_VISIBLE, "");
    return TRUE;
}

// The order button comes on only if the caller asks for it and the guard is not submitting; the
// other controls are not touched.
void CDlg_Ztg::EnableControls(BOOL bEnable) {
    const BOOL bOn = bEnable && !m_guard.IsSubmitting();
    if (CWnd* pButton = GetDlgItem(IDC_ZTG_ORDER))
        pButton->EnableWindow(bOn);
}

// Gives 0 while there is no list, so the queries can call it without checking first.
LRESULT CDlg_Ztg::ListCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_bListCreated && m_wndList.GetSafeHwnd() ? m_wndList.SendMessage(message, wParam, lParam) : 0;
}

void CDlg_Ztg::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    if (!m_bListCreated)
        return;
    CRect rcCode, rcNotes;
    if (m_wndList.GetSafeHwnd() && ItemRect(IDC_ZTG_CODE, rcCode)) {
        // The list fills the area to the right of the code edit, from the edit's top down to the
        // bottom edge. With the edit's right side at 200 and a client width of 800, it starts at
        // 228 and is 572 wide.
        const int left = rcCode.right + kListGap;
        m_wndList.MoveWindow(left, rcCode.top, cx - left, cy - rcCode.top);
    }
    // The note keeps its position and width, and only its height follows the window. A rectangle
    // was found, so the item exists and is used directly.
    if (ItemRect(IDC_ZTG_NOTES, rcNotes))
        GetDlgItem(IDC_ZTG_NOTES)->MoveWindow(rcNotes.left, rcNotes.top, rcNotes.Width(), cy - rcNotes.top);
}

// The flag spans the whole UpdateData because the edit reports its change inside that call. All
// bound members are written, not just the code, so other members must hold their new values first.
void CDlg_Ztg::WriteCode(const CString& strCode) {
    m_bWritingCode = TRUE;
    m_strFundCode = strCode;
    UpdateData(FALSE);
    m_bWritingCode = FALSE;
}

// Empties the members first and leaves the controls to WriteCode near the end, which shows them
// all in one exchange.
void CDlg_Ztg::ClearForm() {
    m_strFundName.Empty();
    m_strMaxQuantity.Empty();
    m_strQuantity.Empty();
    m_strShareholderAccount.Empty();
    m_strChargeText.Empty();
    m_strSeat.Empty();
    m_strFundAccount.Empty();
    m_strNav.Empty();
    m_strExtra242.Empty();
    m_strExtra244.Empty();
    m_strExtra245.Empty();
    m_strHeldShares.Empty();
    m_strMarketValue.Empty();
    // A transfer that is out keeps its guard until its answer.
    if (!m_guard.IsOutstanding()) {
        m_guard.Stop();
        // A query still being waited for keeps the order button off even though the guard is free.
        EnableControls(!IsWaiting());
    }
    if (m_cboShareholder.GetSafeHwnd())
        m_cboShareholder.ResetContent();
    // The seats are dropped together with the shareholder entries, so none are left over from the
    // previous holding.
    m_seats.clear();
    WriteCode(CString());
    Repaint({IDC_ZTG_CODE, IDC_ZTG_NAME, IDC_ZTG_NAV, IDC_ZTG_SHAREHOLDER, IDC_ZTG_SEAT, IDC_ZTG_HELD,
             IDC_ZTG_VALUE, IDC_ZTG_LIMIT, IDC_ZTG_QUANTITY});
}

// ---- Activation --------------------------------------------------------------------------------------

void CDlg_Ztg::QueryHoldings() {
    CKxJobPtr job(NewScreenJob(this, m_nFuncNo));
    if (!job)
        return;
    job->SetField(FIELD_PAGE_ID, PageId(), 0);
    // The mode pointer is null until OnInitDialog has run; the extra fields are added only for
    // modes that ask for them.
    if (m_pMode && m_pMode->bField397)
        job->SetFieldInt(FIELD_397, kHoldingsExtra397);
    if (m_pMode && m_pMode->bOpMode101)
        job->SetFieldInt(FIELD_OP_MODE, kHoldingsOpModeToCounter);
    // The list gets its option first, then the job, and only then is that same job sent, with its
    // fields already complete.
    ListCommand(TLM_SETOPTION, kOptionHoldings, 1);
    ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
    SendScreenJob(this, job.Get(), m_nFuncNo);
}

// Asks afresh each time, without first looking for a kept answer.
void CDlg_Ztg::QueryAccounts() {
    CKxJobPtr job(NewScreenJob(this, FUNC_FUND_ACCOUNTS_QUERY));
    SendScreenJob(this, job.Get(), FUNC_FUND_ACCOUNTS_QUERY);
}

// The form is emptied before the requests go out, so the answers meet a blank form and not the
// previous fund's values. The focus goes to the code edit last.
LRESULT CDlg_Ztg::OnFeatureActivate(WPARAM, LPARAM) {
    ClearForm();
    QueryHoldings();
    QueryAccounts();
    FocusItem(IDC_ZTG_CODE);
    return 0;
}

LRESULT CDlg_Ztg::OnAccountChanged(WPARAM, LPARAM) {
    IAddinPort* pPort = GetPort();
    IFeature* pActive = pPort ? pPort->GetActiveFeature() : nullptr;
    // Other screens skip the reload, since activation clears and queries again anyway.
    if (pActive && pActive->GetHwnd() == m_hWnd)
        OnFeatureActivate(0, 0);
    return 0;
}

// ---- Keys ------------------------------------------------------------------------------------------------

BOOL CDlg_Ztg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_TAB)) {
        HWND hFocus = ::GetFocus();
        // Return in the code edit moves on to the quantity. TRUE ends the message here, so the
        // dialog does not also treat it as its default key.
        if (pMsg->wParam == VK_RETURN && hFocus && hFocus == ::GetDlgItem(m_hWnd, IDC_ZTG_CODE)) {
            FocusItem(IDC_ZTG_QUANTITY);
            return TRUE;
        }
        // In the quantity edit the mode decides separately for Return and Tab whether the key
        // submits. The key is still passed to the base class afterwards, so Tab also moves the
        // focus as usual.
        if (hFocus && hFocus == ::GetDlgItem(m_hWnd, IDC_ZTG_QUANTITY) && m_pMode) {
            if ((pMsg->wParam == VK_RETURN && m_pMode->bEnterSubmits) ||
                (pMsg->wParam == VK_TAB && m_pMode->bTabSubmits))
                OnOrder();
        }
    }
    return CFeatureDlg::PreTranslateMessage(pMsg);
}

void RegisterCustodyScreen() {
    SetFeatureFactory("CDlg_Ztg", &CreateFeatureObject<CDlg_Ztg>, sizeof(CDlg_Ztg));
}

namespace {

// Its initialiser registers the factory at module load; the value itself is not needed, hence
// maybe_unused.
[[maybe_unused]] const bool g_bCustodyRegistered = (RegisterCustodyScreen(), true);

} // namespace
