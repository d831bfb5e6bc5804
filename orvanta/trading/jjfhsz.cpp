// The dividend-method screen: construction, data exchange, the layout of the form by configuration
// and firm variant, the host list, activation, account change, refresh, colours and keys. The
// inputs and the submission are in jjfhsz_order.cpp, the answers in jjfhsz_answer.cpp.
#include "orvanta/trading/screen_job.h"
#include "orvanta/trading/jjfhsz.h"

#include "host/ikxclient.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/dividend_methods.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/order_form_keys.h"
#include "orvanta/trading/trading_literals.h"

#include "win/window.h"

#include <strings.h>

namespace {

// Builds the dividend form and keeps it in step with its surroundings. Initialisation picks fund
// or wealth mode from the feature's name, and that mode then chooses the queries, the names of the
// kept answers and the code field. Activation clears the form and asks for the holdings, and for
// the accounts when none are kept; the answers come back as WM_JOB_ANSWER. Two flags,
// m_bShowingData and m_bWritingCode, mark changes of the code edit made by the program, so that
// only typing starts a lookup.
constexpr int kCodeLength = 6;
constexpr WPARAM kOptionColumnsOnly = 16;
constexpr int kListTop = 35;
constexpr LONG kVariantCodeFromList = 33;
constexpr LONG kVariantConfirmWord = 17;
constexpr LONG kVariantFixedMethod = 32;
constexpr LONG kVariantChargeRow = 12;
constexpr COLORREF kRed = 255;

} // namespace

BEGIN_MESSAGE_MAP(CJJFHSZ, CFeatureDlg)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_FH_OK, &CJJFHSZ::OnSubmit)
ON_EN_CHANGE(IDC_FH_CODE, &CJJFHSZ::OnCodeChange)
ON_MESSAGE(WM_JOB_ANSWER, &CJJFHSZ::OnJobAnswer)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CJJFHSZ::OnListRowActivate)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CJJFHSZ::OnFeatureActivate)
ON_MESSAGE(WM_MOUSEMOVE, &CJJFHSZ::OnDefaultPassThrough)
ON_WM_CTLCOLOR()
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CJJFHSZ::OnAccountChanged)
ON_MESSAGE(WM_FEATURE_REFRESH, &CJJFHSZ::OnFeatureRefresh)
END_MESSAGE_MAP()

CJJFHSZ::CJJFHSZ() : m_wndList(HOST_CLASS_LIST) {
    m_btnOk.m_nInitParam = 0;
}

CJJFHSZ::~CJJFHSZ() = default;

void CJJFHSZ::DoDataExchange(CDataExchange* pDX) {
    // While the members go into the controls, the change notifications they raise read nothing back.
    const BOOL bWas = m_bShowingData;
    m_bShowingData = !pDX->m_bSaveAndValidate;
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FH_CHARGE, m_cboCharge);
    DDX_Control(pDX, IDC_FH_CODE, m_editCode);
    DDX_Control(pDX, IDC_FH_METHOD, m_cboMethod);
    DDX_Text(pDX, IDC_FH_CURRENT, m_strCurrent);
    DDX_Text(pDX, IDC_FH_CODE, m_strFundCode);
    DDV_MaxChars(pDX, m_strFundCode, kCodeLength);
    DDX_Text(pDX, IDC_FH_NAV, m_strNav);
    DDX_Text(pDX, IDC_FH_NAME, m_strFundName);
    // Done once: later exchanges find the window already there.
    if (!m_btnOk.GetSafeHwnd())
        m_btnOk.ReplaceDlgItem(GetPort(), m_hWnd, IDC_FH_OK);
    // Puts back the earlier value rather than FALSE, so an exchange run inside another one leaves
    // the outer one's flag standing.
    m_bShowingData = bWas;
}

CString CJJFHSZ::FeatureId() {
    // A missing entry or a null name gives "", which OnInitDialog takes as fund mode.
    IFeatureEntry* pEntry = GetEntry();
    LPCSTR pszName = pEntry ? pEntry->GetName() : nullptr;
    return CString(pszName ? pszName : "");
}

// This and the four functions after it depend on m_nMode, which OnInitDialog sets; asked earlier,
// they answer for funds.
int CJJFHSZ::HoldingsFunc() const {
    return IsWealth() ? FUNC_WEALTH_HOLDINGS_QUERY : FUNC_FUND_HOLDINGS_QUERY;
}
int CJJFHSZ::AccountsFunc() const {
    return IsWealth() ? FUNC_WEALTH_ACCOUNTS_QUERY : FUNC_FUND_ACCOUNTS_QUERY;
}
LPCSTR CJJFHSZ::HoldingsName() const {
    return IsWealth() ? trading_text::kWealthHoldings : trading_text::kFundHoldings;
}
LPCSTR CJJFHSZ::AccountsName() const {
    return IsWealth() ? trading_text::kWealthAccounts : trading_text::kFundAccounts;
}
int CJJFHSZ::CodeField() const {
    return IsWealth() ? FIELD_ITEM_CODE : FIELD_FUND_CODE;
}

// Without a list the command is dropped and 0 comes back, so callers need no test of their own
// before sending one.
LRESULT CJJFHSZ::ListCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_bListCreated && m_wndList.GetSafeHwnd() ? m_wndList.SendMessage(message, wParam, lParam) : 0;
}

void CJJFHSZ::MoveItem(UINT nID, int nLeft, int nTop, int nWidth, int nHeight) {
    if (CWnd* p = GetDlgItem(static_cast<int>(nID)))
        p->MoveWindow(nLeft, nTop, nWidth, nHeight);
}

BOOL CJJFHSZ::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    const CString strId = FeatureId();
    // Compared without regard to case; any other name, an empty one included, means fund mode. It
    // has to be set before HoldingsFunc is asked for the list's columns below.
    m_nMode = strcasecmp(strId, "financ.LCFHSZ") == 0 ? 1 : 0;
    IAddinPort* pPort = GetPort();
    // The guard gets the host's button when there is one, otherwise the template's own control of
    // the same ID.
    m_guard.SetButton(m_btnOk.GetSafeHwnd() ? m_btnOk.GetSafeHwnd() : ::GetDlgItem(m_hWnd, IDC_FH_OK));

    // 2. Firm variants of the code edit and the button.
    if (g_FirmVariant == kVariantCodeFromList)
        if (CWnd* p = GetDlgItem(IDC_FH_CODE))
            p->EnableWindow(FALSE);
    if (g_FirmVariant == kVariantConfirmWord)
        if (CWnd* p = GetDlgItem(IDC_FH_OK))
            p->SetWindowText(GetString(nullptr, IDS_FH_OK_CONFIRM));

    // 3. Without the current method the row goes and the rows below move up.
    CRect rcCurLabel, rcCurrent, rcMethod, rcOk;
    // All four rectangles must be found before anything is hidden or moved, so the rows are either
    // rearranged together or left as they were.
    if (g_KFSJJFHXX == 0 && ItemRect(IDC_FH_CURRENT_LABEL, rcCurLabel) &&
        ItemRect(IDC_FH_CURRENT, rcCurrent) && ItemRect(IDC_FH_METHOD, rcMethod) &&
        ItemRect(IDC_FH_OK, rcOk)) {
        ShowItem(IDC_FH_CURRENT_LABEL, FALSE);
        ShowItem(IDC_FH_CURRENT, FALSE);
        MoveItem(IDC_FH_METHOD_LABEL, rcCurLabel.left, rcCurLabel.top, rcCurLabel.Width(),
                 rcCurLabel.Height());
        // The method combo takes the place and width of the current-method box but keeps its own
        // height.
        MoveItem(IDC_FH_METHOD, rcCurrent.left, rcCurrent.top, rcCurrent.Width(), rcMethod.Height());
        // The button closes up under the moved combo: with the current-method box ending at 120,
        // its top goes to 124.
        MoveItem(IDC_FH_OK, rcOk.left, rcCurrent.bottom + 4, rcOk.Width(), rcOk.Height());
    }
    // 4. The notice of firm variant 32.
    CRect rcNotice;
    // The button is measured afresh here, so the notice follows it when step 3 has moved it up.
    // Steps 4 and 5 ask for different variants and never both run.
    if (g_JJSGRGFHFS != 0 && g_FirmVariant == kVariantFixedMethod && ItemRect(IDC_FH_OK, rcOk) &&
        ItemRect(IDC_FH_NOTICE, rcNotice)) {
        ShowItem(IDC_FH_NOTICE, TRUE);
        MoveItem(IDC_FH_NOTICE, rcNotice.left, rcOk.bottom + 5, rcNotice.Width(), rcNotice.Height());
    }
    // 5. The charge row of firm variant 12 (funds only).
    CRect rcCharge;
    if (g_FirmVariant == kVariantChargeRow && m_nMode == 0 && ItemRect(IDC_FH_CHARGE, rcCharge) &&
        ItemRect(IDC_FH_OK, rcOk)) {
        MoveItem(IDC_FH_OK, rcOk.left, rcCharge.bottom + 5, rcOk.Width(), rcOk.Height());
        if (m_cboCharge.GetSafeHwnd()) {
            m_cboCharge.ResetContent();
            int n = m_cboCharge.AddString(GetString(nullptr, IDS_PUR_CHARGE_FRONT));
            // The item data is what OnSubmit sends as the charge type, and the position matters as
            // well: OnFundInfo selects item n - 1 for charge type n. Front must stay first with 1,
            // back second with 2.
            m_cboCharge.SetItemData(n, 1);
            n = m_cboCharge.AddString(GetString(nullptr, IDS_PUR_CHARGE_BACK));
            m_cboCharge.SetItemData(n, 2);
            m_cboCharge.SetCurSel(0);
        }
        ShowItem(IDC_FH_CHARGE, TRUE);
        ShowItem(IDC_FH_CHARGE_LABEL, TRUE);
    }
    // 6-7. The list, given a job of the holdings query for its columns (never sent).
    m_bListCreated =
        m_wndList.Create(pPort, m_hWnd, CRect(0, 0, 100, 100), IDC_FH_LIST, WS_CHILD | WS_VISIBLE, "");
    CKxJobPtr job(NewScreenJob(this, HoldingsFunc()));
    if (job) {
        ListCommand(TLM_SETOPTION, kOptionColumnsOnly, 1);
        ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
    }
    // 8. The methods.
    if (m_cboMethod.GetSafeHwnd()) {
        // OnSubmit passes both the selected index and the item's text to DividendMethodAt, so the
        // order and the wording of these items carry meaning.
        m_cboMethod.ResetContent();
        for (const DIVIDEND_METHOD& m : ConfiguredDividendMethods())
            m_cboMethod.AddString(m.strItem);
        m_cboMethod.SetCurSel(0);
    }
    // 9. The wealth labels.
    if (m_nMode == 1) {
        const struct {
            UINT nItem;
            UINT nText;
        } kLabels[] = {{IDC_FH_CODE_LABEL, IDS_FH_PRODUCT_CODE},
                       {IDC_FH_NAME_LABEL, IDS_FH_PRODUCT_NAME},
                       {IDC_FH_NAV_LABEL, IDS_FH_PRODUCT_NAV},
                       {IDC_FH_HINT, IDS_FH_PRODUCT_HINT}};
        for (const auto& l : kLabels)
            if (CWnd* p = GetDlgItem(static_cast<int>(l.nItem)))
                p->SetWindowText(GetString(nullptr, l.nText));
    }
    UpdateData(FALSE);
    return TRUE;
}

// A request to enable is overruled while the guard is submitting. Whoever ends a submission must
// stop the guard first and enable afterwards, or the button stays off.
void CJJFHSZ::EnableControls(BOOL bEnable) {
    const BOOL bOn = bEnable && !m_guard.IsSubmitting();
    if (CWnd* pButton = GetDlgItem(IDC_FH_OK))
        pButton->EnableWindow(bOn);
}

// Shows a code without OnCodeChange taking it for typing. The exchange writes the other bound
// texts too, so members set before the call appear along with the code.
void CJJFHSZ::WriteCode(const CString& strCode) {
    m_bWritingCode = TRUE;
    m_strFundCode = strCode;
    UpdateData(FALSE);
    m_bWritingCode = FALSE;
}

// The oldest code is removed whether it matches or not. With 000001 and then 000002 asked and
// 000002 in the form, the first call drops 000001 and returns FALSE, the second returns TRUE. An
// empty queue or an empty code never matches.
BOOL CJJFHSZ::TakeAsked(std::deque<CString>& asked) {
    if (asked.empty())
        return FALSE;
    const CString strCode = asked.front();
    asked.pop_front();
    return !strCode.IsEmpty() && strCode == m_strFundCode;
}

void CJJFHSZ::ClearFund() {
    m_strCurrent.Empty();
    m_strNav.Empty();
    m_strFundName.Empty();
    // Comes after the three members are emptied, because its data exchange is what clears them on
    // the screen.
    WriteCode(CString());
    Repaint({IDC_FH_NAME, IDC_FH_NAV, IDC_FH_CURRENT});
}

void CJJFHSZ::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive while the dialog is still being created, before there is a list to move.
    if (!m_bListCreated || !m_wndList.GetSafeHwnd())
        return;
    CRect rcHint;
    if (!ItemRect(IDC_FH_HINT, rcHint))
        return;
    // The hint's left edge is where the list begins, and it runs to the right and bottom edges.
    // With that edge at 200 and a client area of 800 by 600, the list gets 600 by 565.
    m_wndList.MoveWindow(rcHint.left, kListTop, cx - rcHint.left, cy - kListTop);
}

HBRUSH CJJFHSZ::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH hBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (!pDC || nCtlColor != CTLCOLOR_STATIC)
        return hBrush;
    // Static texts paint no background of their own, so a changed text would be drawn over the old
    // one unless its area is repainted. The brush is a stock object and must not be deleted.
    pDC->SetBkMode(TRANSPARENT);
    if (pWnd && pWnd->GetDlgCtrlID() == IDC_FH_NOTICE)
        pDC->SetTextColor(kRed);
    return static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

// ---- Activation, account change, refresh ---------------------------------------------------------------

void CJJFHSZ::QueryAccountsAndHoldings() {
    IAddinPort* pPort = GetPort();
    auto send = [&](int nFuncNo) {
        CKxJobPtr job(NewScreenJob(this, nFuncNo));
        if (!job)
            return;
        job->SetField(FIELD_CURRENCY, "-1", 0);
        job->SetField(FIELD_OP_MODE, "-1", 0);
        job->Send(m_hWnd, WM_JOB_ANSWER, nFuncNo, 0);
    };
    // Accounts are asked for only when no answer is kept under this mode's name, while the
    // holdings are asked for on every call.
    CKxJobPtr accounts(OpenNamedAnswer(pPort, AccountsName()));
    if (!accounts)
        send(AccountsFunc());
    send(HoldingsFunc());
}

LRESULT CJJFHSZ::OnFeatureActivate(WPARAM, LPARAM) {
    const CString strStyle = GetString(nullptr, IDS_FH_LIST_STYLE);
    // The list gets a bare pointer to a local text; this works because SendMessage returns before
    // the text is destroyed.
    ListCommand(TLM_SETSTYLEVALUE, reinterpret_cast<WPARAM>(static_cast<LPCSTR>(strStyle)), 0);
    ClearFund();
    QueryAccountsAndHoldings();
    FocusItem(IDC_FH_CODE);
    return 0;
}

// Only the active screen asks for the new account's holdings at once; one in the background gets
// them when OnFeatureActivate next runs.
LRESULT CJJFHSZ::OnAccountChanged(WPARAM, LPARAM) {
    IAddinPort* pPort = GetPort();
    IFeature* pActive = pPort ? pPort->GetActiveFeature() : nullptr;
    if (pActive && pActive->GetHwnd() == m_hWnd)
        SendFeatureRequest(this, pPort, m_hWnd, HoldingsFunc(), HoldingsFunc());
    UpdateData(FALSE);
    return 0;
}

// Takes the job from the list and clears the form without sending any query.
LRESULT CJJFHSZ::OnFeatureRefresh(WPARAM, LPARAM) {
    ListCommand(TLM_SETJOB, 0, 0);
    ClearFund();
    return 0;
}

// ---- Keys -------------------------------------------------------------------------------------------------

BOOL CJJFHSZ::PreTranslateMessage(MSG* pMsg) {
    // Down and Enter walk forward through the edits and combos, except that Enter on the button or
    // in the method combo submits. The focus is read before OnSubmit runs, so the walk after a
    // submission starts from the button.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_RETURN)) {
        HWND hFocus = ::GetFocus();
        const UINT nFocusId = hFocus ? static_cast<UINT>(::GetDlgCtrlID(hFocus)) : 0;
        if (nFocusId == IDC_FH_OK && pMsg->wParam == VK_RETURN)
            OnSubmit();
        // Down is swallowed in the method combo, so it neither changes the chosen method nor moves
        // the focus.
        if (nFocusId == IDC_FH_METHOD) {
            if (pMsg->wParam == VK_RETURN)
                OnSubmit();
            return TRUE;
        }
        // Any other window (the button after its submission too): on to the next edit.
        HWND hNext = hFocus && ::IsWindow(hFocus) ? ::GetNextDlgTabItem(m_hWnd, hFocus, FALSE) : nullptr;
        if (IsEditOrCombo(hNext, false)) {
            ::SetFocus(hNext);
            return TRUE;
        }
        return CFeatureDlg::PreTranslateMessage(pMsg);
    }
    // Up is swallowed even when no edit or combo comes before, so it cannot change a combo's
    // selection.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_UP) {
        HWND hPrev = ::GetNextDlgTabItem(m_hWnd, ::GetFocus(), TRUE);
        if (IsEditOrCombo(hPrev, true))
            ::SetFocus(hPrev);
        return TRUE;
    }
    return CFeatureDlg::PreTranslateMessage(pMsg);
}

void RegisterDividendScreen() {
    SetFeatureFactory("CJJFHSZ", &CreateFeatureObject<CJJFHSZ>, sizeof(CJJFHSZ));
}

namespace {

// The comma expression runs the registration while the module's globals are being initialised and
// leaves true in the constant. The order against globals of other source files is not fixed, so
// the registration must not count on those.
[[maybe_unused]] const bool g_bDividendRegistered = (RegisterDividendScreen(), true);

} // namespace
