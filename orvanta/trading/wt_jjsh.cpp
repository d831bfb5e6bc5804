// The redemption screen: construction, data exchange, opening, activation, refresh, account
// change and the holdings and accounts queries.
#include "orvanta/trading/wt_jjsh.h"

#include "host/ifeatureparams.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/screen_job.h"
#include "orvanta/trading/trading_literals.h"

#include "host/ikxclient.h"
#include "host/ikxjob.h"

namespace {

constexpr WPARAM kOptionColumnsOnly = 16;

} // namespace

// The two ON_EN_CHANGE entries fire for the screen's own writes too, because setting an edit's
// text raises the same notification as typing. m_bShowingData and m_bWritingCode mark those writes
// for the handlers.
BEGIN_MESSAGE_MAP(CWT_JJSH, CFeatureDlg)
ON_WM_SIZE()
ON_NOTIFY(UDN_DELTAPOS, IDC_JJSH_SPIN, &CWT_JJSH::OnSharesSpin)
ON_BN_CLICKED(IDC_JJSH_ORDER, &CWT_JJSH::OnOrder)
ON_EN_CHANGE(IDC_JJSH_CODE, &CWT_JJSH::OnCodeChange)
ON_MESSAGE(WM_JOB_ANSWER, &CWT_JJSH::OnJobAnswer)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CWT_JJSH::OnListRowActivate)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CWT_JJSH::OnFeatureActivate)
ON_MESSAGE(WM_MOUSEMOVE, &CWT_JJSH::OnDefaultPassThrough)
ON_EN_CHANGE(IDC_JJSH_SHARES, &CWT_JJSH::OnSharesChange)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CWT_JJSH::OnAccountChanged)
ON_MESSAGE(WM_FEATURE_REFRESH, &CWT_JJSH::OnFeatureRefresh)
ON_BN_CLICKED(IDC_JJSH_ALL, &CWT_JJSH::OnAll)
END_MESSAGE_MAP()

CWT_JJSH::CWT_JJSH()
    : m_nChargeType(-1), m_wndList(HOST_CLASS_LIST), m_bListCreated(FALSE), m_nNextRowTop(0),
      m_nKind(REDEEM_KIND_NONE) {
    m_btnOrder.m_nInitParam = 0;
    m_btnAll.m_nInitParam = 0;
    m_lblTip.m_nInitParam = 0;
    m_lblSharesInWords.m_nInitParam = 0;
}

CWT_JJSH::~CWT_JJSH() {
    // The destructor body runs before the members are destroyed, so the job of the last fund query
    // is let go while the rest of the object still exists.
    m_infoJob.Reset();
}

void CWT_JJSH::DoDataExchange(CDataExchange* pDX) {
    // The old value is kept and put back at the end because exchanges can nest: if a control's
    // change handler starts another UpdateData during a write, the inner exchange must not leave
    // the flag cleared for the rest of the outer one.
    const BOOL bWasShowing = m_bShowingData;
    m_bShowingData = !pDX->m_bSaveAndValidate;
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JJSH_DATE, m_dtpReserveDate);
    DDX_Control(pDX, IDC_JJSH_SHARES, m_editShares);
    DDX_Control(pDX, IDC_JJSH_CHARGE, m_cboCharge);
    DDX_Control(pDX, IDC_JJSH_CODE, m_editCode);
    DDX_Control(pDX, IDC_JJSH_LARGE, m_cboLargeRedeem);
    DDX_Text(pDX, IDC_JJSH_CODE, m_strFundCode);
    DDX_Text(pDX, IDC_JJSH_NAV, m_strNav);
    DDX_Text(pDX, IDC_JJSH_NAME, m_strFundName);
    DDX_Text(pDX, IDC_JJSH_REDEEMABLE, m_strRedeemable);
    DDX_Text(pDX, IDC_JJSH_AVAILABLE, m_strAvailable);
    DDX_Text(pDX, IDC_JJSH_SHARES, m_strShares);
    DDX_Text(pDX, IDC_JJSH_ACCOUNT, m_strAccountText);
    DDX_Text(pDX, IDC_JJSH_NAV_DATE, m_strNavDate);

    struct Slot {
        CHostControlEx* pControl;
        UINT nID;
    };
    const Slot slots[] = {{&m_btnOrder, IDC_JJSH_ORDER},
                          {&m_lblTip, IDC_JJSH_TIPS},
                          {&m_lblSharesInWords, IDC_JJSH_SHARES_WORDS},
                          {&m_btnAll, IDC_JJSH_ALL}};
    // This function runs on every UpdateData, but a template item may be replaced only once. A
    // control that already has its window is skipped, so the first exchange does the work and
    // later ones retry only what failed.
    for (const Slot& slot : slots) {
        if (!slot.pControl->GetSafeHwnd())
            slot.pControl->ReplaceDlgItem(GetPort(), m_hWnd, slot.nID);
    }
    m_bShowingData = bWasShowing;
}

BOOL CWT_JJSH::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    IAddinPort* pPort = GetPort();
    // The result decides whether ListCommand sends anything: without a list the screen still opens
    // and its list commands do nothing.
    m_bListCreated =
        m_wndList.Create(pPort, m_hWnd, CRect(0, 0, 100, 100), IDC_JJSH_LIST, WS_CHILD | WS_VISIBLE, "");
    // Typing takes at most 6 characters of code and 9 of shares.
    if (m_editCode.GetSafeHwnd())
        m_editCode.LimitText(6);
    if (m_editShares.GetSafeHwnd())
        m_editShares.LimitText(9);
    // The guard gets the host button's window when the exchange created one, otherwise the
    // template's own item, so it has the button that is really on the screen.
    m_guard.SetButton(m_btnOrder.GetSafeHwnd() ? m_btnOrder.GetSafeHwnd()
                                               : ::GetDlgItem(m_hWnd, IDC_JJSH_ORDER));

    // InitKind has to come before the list is prepared below, since Kind() reads m_nKind, which is
    // still REDEEM_KIND_NONE after construction.
    InitKind();
    InitLayout();

    // The list learns its columns from a job of the holdings function that is never sent.
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (job) {
        job->Reset(0);
        job->SetFuncNo(Kind().nHoldingsFunc);
        ListCommand(TLM_SETOPTION, kOptionColumnsOnly, 1);
        ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
    }
    UpdateData(FALSE);
    return TRUE;
}

// A missing entry or a missing name gives an empty string, never a null pointer, and InitKind
// passes that on to FindRedeemKind like any other ID.
CString CWT_JJSH::FeatureId() {
    IFeatureEntry* pEntry = GetEntry();
    LPCSTR pszName = pEntry ? pEntry->GetName() : nullptr;
    return CString(pszName ? pszName : "");
}

void CWT_JJSH::InitKind() {
    const CString strId = FeatureId();
    const REDEEM_KIND_INFO& kind = FindRedeemKind(strId);
    m_nKind = kind.nKind;
    // Only the labels named in the kind's table are changed, and an ID with no item in the dialog
    // is passed over, so the other texts stay as the template has them.
    for (int i = 0; i < kind.nLabelCount; ++i) {
        if (CWnd* pItem = GetDlgItem(static_cast<int>(kind.pLabels[i].nControlId)))
            pItem->SetWindowText(GetString(nullptr, kind.pLabels[i].nStringId));
    }
}

void CWT_JJSH::EnableControls(BOOL bEnable) {
    // While an order is checked or out, nothing switches the order button back on but its end.
    const BOOL bOn = bEnable && !m_guard.IsSubmitting();
    if (CWnd* pButton = GetDlgItem(IDC_JJSH_ORDER))
        pButton->EnableWindow(bOn);
}

// ---- Helpers --------------------------------------------------------------------------------------

void CWT_JJSH::MoveItemTo(UINT nID, int nLeft, int nTop) {
    CRect rc;
    // An item without a rectangle ends the move here, before GetDlgItem's result is used. The
    // width and height are carried over, so only the position changes.
    if (!ItemRect(nID, rc))
        return;
    GetDlgItem(static_cast<int>(nID))->MoveWindow(nLeft, nTop, rc.Width(), rc.Height());
}

LRESULT CWT_JJSH::ListCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    // Returns 0 when there is no list, so callers need no test of their own. SendMessage returns
    // only after the list has handled the message, so a pointer to a caller's local string stays
    // valid while it does.
    return m_bListCreated && m_wndList.GetSafeHwnd() ? m_wndList.SendMessage(message, wParam, lParam) : 0;
}

void CWT_JJSH::SetSharesWords(LPCSTR pszText) {
    // The words go through the host label's settings when it has them, otherwise to the plain
    // dialog item. They are written at once, as this label has no text member in the data
    // exchange.
    if (IControlSettings* pSettings = m_lblSharesInWords.GetSettings())
        pSettings->SetText(pszText ? pszText : "");
    else if (CWnd* pItem = GetDlgItem(IDC_JJSH_SHARES_WORDS))
        pItem->SetWindowText(pszText ? pszText : "");
    Repaint({IDC_JJSH_SHARES_WORDS});
}

// Only the members are emptied here, apart from the words label; the controls keep their old texts
// until the caller runs UpdateData(FALSE). The account text, company code and last queried code
// are left alone.
void CWT_JJSH::ClearForm() {
    m_strFundCode.Empty();
    m_strNav.Empty();
    m_strFundName.Empty();
    m_strRedeemable.Empty();
    m_strAvailable.Empty();
    m_strNavDate.Empty();
    m_strShares.Empty();
    SetSharesWords("");
}

void CWT_JJSH::WriteCode(const CString& strCode) {
    // The edit's change notification arrives inside UpdateData, so the flag is needed just around
    // that call. The exchange writes every text member, not only the code, so the other members
    // must already hold what the form is to show.
    m_bWritingCode = TRUE;
    m_strFundCode = strCode;
    UpdateData(FALSE);
    m_bWritingCode = FALSE;
}

void CWT_JJSH::SendFundInfo(const CString& strCode, LPCSTR pszCompany) {
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    // Without a job nothing has been started yet, so there is no wait to end on this return.
    if (!job)
        return;
    CString strKind;
    strKind.Format("%d", static_cast<int>(m_nKind));
    job->Reset(0);
    job->SetFuncNo(FUNC_FUND_INFO_QUERY);
    job->SetField(FIELD_FUND_CODE, strCode, 0);
    // A null company leaves the field unset, which is not the same as sending an empty company
    // code.
    if (pszCompany)
        job->SetField(FIELD_COMPANY_CODE, pszCompany, 0);
    job->SetField(FIELD_SCREEN_MODE, strKind, 0);
    // The wait starts before the send because OnJobAnswer ends one for each answer. If Send fails
    // no answer will come, so the wait is ended here; otherwise the form would stay disabled.
    BeginWaitAndDisable();
    // The sent job is remembered by its pointer, which OnFundInfoAnswer compares with the job of
    // the answer. A later query replaces it, and the earlier answer then matches nothing.
    if (job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_FUND_INFO_QUERY, 0))
        m_infoJob.Reset(job->GetRef());
    else
        EndWaitAndEnable();
    FocusItem(IDC_JJSH_SHARES);
}

// ---- Queries, activation, refresh ---------------------------------------------------------------------

void CWT_JJSH::QueryHoldings() {
    const REDEEM_KIND_INFO& kind = Kind();
    // The accounts are asked for only when no answer is held under the kind's name, while the
    // holdings are asked for every time since orders change them. Both answers come back through
    // OnJobAnswer.
    CKxJobPtr accounts(OpenNamedAnswer(GetPort(), kind.pszAccountsName));
    if (!accounts)
        SendPlainQuery(this, kind.nAccountsFunc);
    SendPlainQuery(this, kind.nHoldingsFunc);
}

LRESULT CWT_JJSH::OnFeatureActivate(WPARAM, LPARAM) {
    ListCommand(TLM_SETSTYLEVALUE, reinterpret_cast<WPARAM>(GetString(nullptr, IDS_JJSH_LIST_STYLE)), 0);
    ClearForm();
    Repaint({IDC_JJSH_NAME, IDC_JJSH_NAV, IDC_JJSH_REDEEMABLE, IDC_JJSH_CODE, IDC_JJSH_AVAILABLE,
             IDC_JJSH_SHARES, IDC_JJSH_NAV_DATE});
    UpdateData(FALSE);
    QueryHoldings();
    // Has to follow the clearing above: it fills the form with a holding passed by another screen,
    // and a later ClearForm would wipe it out again.
    TakePassedHolding();
    return 0;
}

void CWT_JJSH::TakePassedHolding() {
    IAddinPort* pPort = GetPort();
    IFeatureParams* pParams = pPort ? pPort->GetFeatureParams() : nullptr;
    // The source name decides how the parameters are read. Null or empty parameters and an unknown
    // source all give the plain start, with an empty form and the focus in the code edit.
    LPCSTR pszSource = pParams && !pParams->IsEmpty() ? pParams->GetSourceName() : nullptr;
    const CString strSource(pszSource ? pszSource : "");
    const BOOL bOstra = strSource == trading_text::kPassedFromTrading;
    const BOOL bHoldings = strSource == trading_text::kPassedFromHoldings;
    if (!bOstra && !bHoldings) {
        FocusItem(IDC_JJSH_CODE);
        return;
    }
    m_strRedeemable.Empty();
    m_strNav.Empty();
    m_strFundName.Empty();
    m_strShares.Empty();
    SetSharesWords("");
    Repaint({IDC_JJSH_NAME, IDC_JJSH_NAV, IDC_JJSH_REDEEMABLE});
    UpdateData(FALSE);

    CString strCode;
    if (bOstra) {
        // A holding of the host's trading module: its redeemable shares are looked up among the
        // fund holdings; "0" while there is none.
        LPCSTR pszCode = pParams->GetValue(FIELD_PRODUCT_CODE);
        strCode = pszCode ? pszCode : "";
        m_strRedeemable = "0";
        CKxJobPtr holdings(OpenNamedAnswer(pPort, trading_text::kFundHoldings));
        // MoveToFirstRow accepts null, so with no holdings stored the shares stay "0". It already
        // stands on the first row, so the loop reads before it advances. If the code is in the
        // second row, the first pass finds no match, NextRow moves on and the second pass takes
        // FIELD_410.
        if (MoveToFirstRow(holdings.Get())) {
            char code[64] = {};
            char shares[64] = {};
            do {
                holdings->GetField(FIELD_FUND_CODE, code, sizeof(code), 0);
                if (strCode == code) {
                    holdings->GetField(FIELD_410, shares, sizeof(shares), 0);
                    m_strRedeemable = shares;
                    break;
                }
            } while (holdings->NextRow());
        }
    } else {
        // A holding passed by the holdings query carries its redeemable shares itself, so no
        // lookup is needed; a missing value becomes an empty text.
        LPCSTR pszCode = pParams->GetValue(FIELD_FUND_CODE);
        LPCSTR pszShares = pParams->GetValue(FIELD_410);
        strCode = pszCode ? pszCode : "";
        m_strRedeemable = pszShares ? pszShares : "";
    }
    WriteCode(strCode);
    // Must equal the form's code before the answer arrives, because OnFundInfoAnswer drops an
    // answer when the two differ. WriteCode keeps the typed-code handling out, so it is set here
    // by hand.
    m_strQueriedCode = strCode;
    SendFundInfo(strCode, nullptr);
    pParams->Op0();
}

LRESULT CWT_JJSH::OnAccountChanged(WPARAM, LPARAM) {
    IAddinPort* pPort = GetPort();
    IFeature* pActive = pPort ? pPort->GetActiveFeature() : nullptr;
    // Only the screen in front asks at once. One in the background can wait, since
    // OnFeatureActivate queries the holdings when it is activated.
    if (pActive && pActive->GetHwnd() == m_hWnd)
        QueryHoldings();
    return 0;
}

LRESULT CWT_JJSH::OnFeatureRefresh(WPARAM, LPARAM) {
    // An empty code also shuts out a fund answer still on its way: OnFundInfoAnswer ignores
    // answers while m_strFundCode is empty, so the cleared form is not filled again.
    m_strFundCode.Empty();
    m_strFundName.Empty();
    m_strNav.Empty();
    m_strRedeemable.Empty();
    m_strAvailable.Empty();
    m_strShares.Empty();
    SetSharesWords("");
    // A null job takes the rows' source away from the list. No query is sent here, so the list
    // gets a job again only with the next holdings answer.
    ListCommand(TLM_SETJOB, 0, 0);
    Repaint({IDC_JJSH_NAME, IDC_JJSH_NAV, IDC_JJSH_REDEEMABLE, IDC_JJSH_AVAILABLE});
    UpdateData(FALSE);
    return 0;
}

BOOL CWT_JJSH::ShowReadConfirm(LPCSTR pszAddress, LPCSTR pszTitle, int nMode) {
    IAddinPort* pPort = GetPort();
    if (!pPort)
        return FALSE;
    RECT rc = {};
    pPort->GetViewRect(&rc);
    HWND hView = pPort->GetViewWnd();
    CWnd* pView = hView && ::IsWindow(hView) ? CWnd::FromHandle(hView) : nullptr;
    if (!pView)
        return FALSE;
    CRect rcScreen(rc);
    pView->ClientToScreen(&rcScreen);
    CReadConfirmDlg dlg(GetOwnerAddin(), pView);
    dlg.m_rcWindow = rcScreen;
    dlg.SetDocumentAddress(pszAddress);
    dlg.m_strCaption = pszTitle ? pszTitle : "";
    dlg.m_nMode = nMode;
    // DoModal returns after the dialog has closed, so the local dialog object outlives its window.
    // Any result but IDOK, a failure to open included, counts as not confirmed.
    return dlg.DoModal() == IDOK ? TRUE : FALSE;
}

void RegisterRedemptionScreen() {
    SetFeatureFactory("CWT_JJSH", &CreateFeatureObject<CWT_JJSH>, sizeof(CWT_JJSH));
}

namespace {

// The comma expression runs the registration while the module's static objects are initialised and
// then yields true. The variable exists only to force that call, hence the maybe_unused.
[[maybe_unused]] const bool g_bRedemptionRegistered = (RegisterRedemptionScreen(), true);

} // namespace
