// The extended fixed-investment order screen: construction, data exchange, modes and labels, the
// host list, activation with the take-over of a plan from "JJDEDTSZCX", the keys, the timer and the
// layout. The product, the order and the answers are in jjzndtex_order.cpp.
#include "orvanta/trading/jjzndtex.h"

#include "host/ifeatureparams.h"
#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/layout_helpers.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/screen_job.h"
#include "orvanta/trading/trading_literals.h"

#include "win/window.h"

#include <cstdlib>
#include <strings.h>

namespace {

constexpr WPARAM kOptionColumnsOnly = 16;
constexpr LPARAM kOptionAll = 255;
constexpr int kListLeft = 240;
constexpr int kListTop = 35;
constexpr int kListWidth = 260;
constexpr int kListHeight = 185;
constexpr int kDateField = 63;
constexpr UINT_PTR kCloseTimer = 1;

} // namespace

BEGIN_MESSAGE_MAP(CJJZNDTEX, CFeatureDlg)
ON_MESSAGE(WM_JOB_ANSWER, &CJJZNDTEX::OnJobAnswer)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CJJZNDTEX::OnListRowActivate)
ON_BN_CLICKED(IDC_EX_ORDER, &CJJZNDTEX::OnOrder)
ON_NOTIFY(UDN_DELTAPOS, IDC_EX_SPIN, &CJJZNDTEX::OnAmountSpin)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CJJZNDTEX::OnFeatureActivate)
ON_EN_CHANGE(IDC_EX_CODE, &CJJZNDTEX::OnCodeChange)
ON_MESSAGE(WM_MOUSEMOVE, &CJJZNDTEX::OnDefaultPassThrough)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CJJZNDTEX::OnAccountChanged)
ON_WM_TIMER()
ON_WM_SIZE()
END_MESSAGE_MAP()

CJJZNDTEX::CJJZNDTEX() : m_wndList(HOST_CLASS_LIST) {
    m_btnOrder.m_nInitParam = 0;
}

CJJZNDTEX::~CJJZNDTEX() = default;

// The function number OnInitDialog picks from the entry's ID is the one switch between the two
// products. The field getters below, the list name and the labels all follow it. While it is 0,
// the getters answer with the fund fields.
BOOL CJJZNDTEX::IsWealth() const {
    return m_nFuncNo == FUNC_WEALTH_FIXED_INVEST_PRODUCTS_QUERY;
}

LPCSTR CJJZNDTEX::ListName() const {
    if (m_nFuncNo == FUNC_FIXED_INVEST_PRODUCTS_QUERY)
        return trading_text::kFixedInvestProducts;
    if (IsWealth())
        return trading_text::kWealthFixedProducts;
    return "";
}
int CJJZNDTEX::CodeField() const {
    return IsWealth() ? FIELD_ITEM_CODE : FIELD_FUND_CODE;
}
int CJJZNDTEX::NameField() const {
    return IsWealth() ? FIELD_ITEM_NAME : FIELD_FUND_NAME;
}
int CJJZNDTEX::CompanyField() const {
    return IsWealth() ? FIELD_393 : FIELD_COMPANY_CODE;
}

void CJJZNDTEX::DoDataExchange(CDataExchange* pDX) {
    // Writing text into the code edit raises EN_CHANGE, which the message map sends to
    // OnCodeChange. The flag marks such a change as coming from the screen and not from the
    // keyboard. The previous value is put back at the end instead of FALSE, so an exchange run
    // inside a longer section that has set the flag does not end that section early.
    const BOOL bWas = m_bShowingData;
    m_bShowingData = !pDX->m_bSaveAndValidate;
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EX_START, m_dtpStart);
    DDX_Control(pDX, IDC_EX_END, m_dtpEnd);
    DDX_Control(pDX, IDC_EX_CODE, m_editCode);
    DDX_Text(pDX, IDC_EX_CODE, m_strFundCode);
    DDX_Text(pDX, IDC_EX_NAME, m_strFundName);
    DDX_Text(pDX, IDC_EX_ACCOUNT, m_strFundAccount);
    DDX_Text(pDX, IDC_EX_AMOUNT, m_strAmount);
    DDX_Text(pDX, IDC_EX_DAY, m_strDebitDay);
    DDX_Text(pDX, IDC_EX_REFERRER, m_strReferrer);
    // Every UpdateData passes through here, so the template button may be replaced only while
    // m_btnOrder has no window yet.
    if (!m_btnOrder.GetSafeHwnd())
        m_btnOrder.ReplaceDlgItem(GetPort(), m_hWnd, IDC_EX_ORDER);
    m_bShowingData = bWas;
}

LRESULT CJJZNDTEX::ListCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    // Without a list window the command is dropped and the result is 0, so callers need no check
    // of their own.
    return m_bListCreated && m_wndList.GetSafeHwnd() ? m_wndList.SendMessage(message, wParam, lParam) : 0;
}

BOOL CJJZNDTEX::OnInitDialog() {
    // The pickers and the order button get their windows in DoDataExchange, so the base
    // initialisation has to run before anything below uses them.
    CFeatureDlg::OnInitDialog();
    // Both pickers start at the date the start picker shows (today).
    SYSTEMTIME today = {};
    if (m_dtpStart.GetSafeHwnd() && m_dtpStart.GetTime(&today) == GDT_VALID) {
        m_dtpStart.SetTime(&today);
        if (m_dtpEnd.GetSafeHwnd())
            m_dtpEnd.SetTime(&today);
    }
    IAddinPort* pPort = GetPort();
    m_bListCreated =
        m_wndList.Create(pPort, m_hWnd, CRect(0, 0, 100, 100), IDC_EX_LIST, WS_CHILD | WS_VISIBLE, "");
    if (m_bListCreated)
        m_wndList.MoveWindow(kListLeft, kListTop, kListWidth, kListHeight);
    // The guard needs the button that is really on the screen: the replacement when it has a
    // window, otherwise the one from the template.
    m_guard.SetButton(m_btnOrder.GetSafeHwnd() ? m_btnOrder.GetSafeHwnd()
                                               : ::GetDlgItem(m_hWnd, IDC_EX_ORDER));

    IFeatureEntry* pEntry = GetEntry();
    const char* pszId = pEntry ? pEntry->GetName() : nullptr;
    // The choice must come before the labels, the column job and the list query, which all read
    // m_nFuncNo. An entry with another name leaves it at 0; then the labels keep their template
    // text and SendListQuery sends nothing.
    if (pszId && strcasecmp(pszId, "fund.WT_JJZNDTEX") == 0)
        m_nFuncNo = FUNC_FIXED_INVEST_PRODUCTS_QUERY;
    else if (pszId && strcasecmp(pszId, "financ.DQDEKTEX") == 0)
        m_nFuncNo = FUNC_WEALTH_FIXED_INVEST_PRODUCTS_QUERY;
    InitLabels();

    // A job of the list query tells the list its columns; it is never sent.
    CKxJobPtr columns(NewScreenJob(this, m_nFuncNo));
    if (columns) {
        ListCommand(TLM_SETOPTION, kOptionColumnsOnly, kOptionAll);
        ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(columns.Get()), 0);
    }
    SendListQuery();
    CKxJobPtr accounts(OpenNamedAnswer(pPort, trading_text::kFundAccounts));
    // The kept answer is only tested for existence here. The accounts are requested only when none
    // is kept yet.
    if (!accounts) {
        CKxJobPtr job(NewScreenJob(this, FUNC_FUND_ACCOUNTS_QUERY));
        if (job) {
            job->SetField(FIELD_CURRENCY, "-1", 0);
            job->SetField(FIELD_OP_MODE, "-1", 0);
            job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_FUND_ACCOUNTS_QUERY, 0);
        }
    }
    UpdateData(FALSE);
    return TRUE;
}

void CJJZNDTEX::InitLabels() {
    struct LABEL {
        UINT nItem;
        UINT nFund;
        UINT nWealth;
    };
    // Each row pairs a control with its fund text and its wealth text.
    static const LABEL kLabels[] = {{IDC_EX_CODE_LABEL, IDS_EX_FUND_CODE, IDS_PUR_PRODUCT_CODE},
                                    {IDC_EX_NAME_LABEL, IDS_EX_FUND_NAME, IDS_PUR_PRODUCT_NAME},
                                    {IDC_EX_ACCOUNT_LABEL, IDS_EX_FUND_ACCOUNT, IDS_EX_WEALTH_ACCOUNT},
                                    {IDC_EX_HINT, IDS_EX_FUND_HINT, IDS_EX_WEALTH_HINT}};
    if (m_nFuncNo != 0)
        for (const LABEL& l : kLabels)
            if (CWnd* p = GetDlgItem(static_cast<int>(l.nItem)))
                p->SetWindowText(GetString(nullptr, IsWealth() ? l.nWealth : l.nFund));
    Repaint({IDC_EX_CODE_LABEL, IDC_EX_NAME_LABEL, IDC_EX_ACCOUNT_LABEL, IDC_EX_HINT});
    FocusItem(IDC_EX_CODE);
}

void CJJZNDTEX::SendListQuery() {
    if (m_nFuncNo == 0)
        return;
    CKxJobPtr job(NewScreenJob(this, m_nFuncNo));
    if (!job)
        return;
    job->SetField(FIELD_CURRENCY, "-1", 0);
    job->SetField(FIELD_OP_MODE, "-1", 0);
    job->Send(m_hWnd, WM_JOB_ANSWER, m_nFuncNo, 0);
}

void CJJZNDTEX::EnableControls(BOOL bEnable) {
    // A caller asking for TRUE does not get the button back while the guard still has an order
    // outstanding, so an unrelated answer cannot open the way for a second order.
    if (CWnd* p = GetDlgItem(IDC_EX_ORDER))
        p->EnableWindow(bEnable && !m_guard.IsOutstanding());
}

void CJJZNDTEX::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before OnInitDialog has created the list.
    if (!m_bListCreated || !m_wndList.GetSafeHwnd())
        return;
    // The top stays at 35; the list reaches 2 pixels inside the right edge and 5 above the bottom.
    const int nWidth = cx - 2 - kListLeft;
    // For a client area of 800 by 600 the list becomes 800 - 2 - 240 = 558 wide and 600 - 5 - 35 =
    // 560 high, ending at x 798 and y 595. When either result is zero or negative, the list keeps
    // its last size.
    const int nHeight = cy - 5 - kListTop;
    if (nWidth > 0 && nHeight > 0)
        m_wndList.MoveWindow(kListLeft, kListTop, nWidth, nHeight);
}

// ---- Activation and the take-over ----------------------------------------------------------------------

void CJJZNDTEX::EmptyForm() {
    // Only the typed and displayed texts are cleared. The pickers, the company code and the order
    // number stay as they are, so a caller that needs those reset must do it itself.
    m_strFundName.Empty();
    m_strFundCode.Empty();
    m_strFundAccount.Empty();
    m_strDebitDay.Empty();
    m_strReferrer.Empty();
    m_strAmount.Empty();
    Repaint({IDC_EX_NAME, IDC_EX_CODE, IDC_EX_ACCOUNT, IDC_EX_AMOUNT, IDC_EX_REFERRER, IDC_EX_DAY});
    UpdateData(FALSE);
}

LRESULT CJJZNDTEX::OnFeatureActivate(WPARAM wParam, LPARAM) {
    if (wParam == 0)
        SendListQuery();
    IAddinPort* pPort = GetPort();
    IFeatureParams* pParams = pPort ? pPort->GetFeatureParams() : nullptr;
    const char* pszSource = pParams ? pParams->GetSourceName() : nullptr;
    // The tests run left to right, so strcmp is reached only with a source name that is not null.
    if (!pParams || pParams->IsEmpty() || !pszSource ||
        strcmp(pszSource, trading_text::kPlanReentrySet) != 0) {
        // No plan: the form is emptied and no change is pending any longer.
        m_bFromPlanList = FALSE;
        m_strPlanCode.Empty();
        EmptyForm();
        FocusItem(IDC_EX_CODE);
        return 0;
    }
    // TakeOverPlan fills the members before it tests the order number, which is why the failure
    // branch has to empty the form again.
    if (!TakeOverPlan(pParams)) {
        // A plan without its order number cannot be changed: nothing of it stays.
        m_bFromPlanList = FALSE;
        m_strPlanCode.Empty();
        EmptyForm();
        Box(IDS_EX_NO_ORDER_NO, IDS_EX_CAPTION_INFO, MB_ICONHAND);
        return -1;
    }
    // TakeOverPlan sets the text members without showing them; this call brings them into the
    // controls.
    UpdateData(FALSE);
    FocusItem(IDC_EX_CODE);
    pParams->Op0();
    return 0;
}

BOOL CJJZNDTEX::TakeOverPlan(IFeatureParams* pParams) {
    EmptyForm();
    m_strOrderNo.Empty();
    // A field the plan lacks becomes an empty text, so the member is cleared and does not keep a
    // value from an earlier plan.
    auto value = [&](int nField) {
        const char* p = pParams->GetValue(nField);
        return CString(p ? p : "");
    };
    m_bShowingData = TRUE;
    m_strFundName = value(FIELD_FUND_NAME);
    m_strFundCode = value(FIELD_FUND_CODE);
    m_strFundAccount = value(FIELD_FUND_ACCOUNT);
    m_strDebitDay = value(FIELD_449);
    m_strReferrer = value(FIELD_485);
    m_strAmount = value(FIELD_AMOUNT);
    m_strCompanyCode = value(FIELD_COMPANY_CODE);
    m_strOrderNo = value(FIELD_ORDER_NO);
    SetPickerDate(m_dtpStart, m_dtStart, value(FIELD_BEGIN_DATE));
    SetPickerDate(m_dtpEnd, m_dtEnd, value(FIELD_END_DATE));
    // The flag has to drop before the order number test, because the return there would otherwise
    // leave it set.
    m_bShowingData = FALSE;
    if (m_strOrderNo.IsEmpty())
        return FALSE;
    // Reached only with an order number, so a pending change has one when it is taken over.
    m_bFromPlanList = TRUE;
    m_strPlanCode = m_strFundCode;
    return TRUE;
}

void CJJZNDTEX::SetPickerDate(CDateTimeCtrl& picker, COleDateTime& value, LPCSTR pszDate) {
    CString strDate = CutGbk(pszDate, kDateField);
    strDate.Trim();
    // Only a date of eight digits is read; anything else leaves the picker as it is.
    if (strDate.GetLength() != 8 || strDate.SpanIncluding("0123456789").GetLength() != 8)
        return;
    // 20240315 splits into 20240315 / 10000 = 2024, 202403 % 100 = 3 and 20240315 % 100 = 15.
    const long n = atol(strDate);
    COleDateTime date;
    // Eight digits can still be no date, such as 20240230. SetDate then returns a nonzero value,
    // and both the member and the picker keep what they had.
    if (date.SetDate(static_cast<int>(n / 10000), static_cast<int>(n / 100 % 100),
                     static_cast<int>(n % 100)) != 0 ||
        date.GetStatus() != COleDateTime::valid)
        return;
    value = date;
    if (picker.GetSafeHwnd())
        picker.SetTime(value);
}

LRESULT CJJZNDTEX::OnAccountChanged(WPARAM, LPARAM) {
    IAddinPort* pPort = GetPort();
    IFeature* pActive = pPort ? pPort->GetActiveFeature() : nullptr;
    // Only the active screen asks again at once. One in the background sends nothing here; its
    // list is queried when OnFeatureActivate comes with wParam 0.
    if (pActive && pActive->GetHwnd() == m_hWnd && m_nFuncNo != 0)
        SendFeatureRequest(nullptr, pPort, m_hWnd, m_nFuncNo, m_nFuncNo);
    return 0;
}

void CJJZNDTEX::OnTimer(UINT_PTR nIDEvent) {
    IAddinPort* pPort = GetPort();
    // The call names CDialog because this class's own OnCancel only runs OnNothing and would not
    // close the screen.
    if (nIDEvent == kCloseTimer && pPort && pPort->Op64())
        CDialog::OnCancel();
    CFeatureDlg::OnTimer(nIDEvent);
}

// ---- Keys ---------------------------------------------------------------------------------------------

BOOL CJJZNDTEX::PreTranslateMessage(MSG* pMsg) {
    // Enter and Down move to the next tab stop, Up to the previous one. With the focus outside
    // this dialog there is no target, and the key takes the normal route.
    if (pMsg->message == WM_KEYDOWN &&
        (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_DOWN || pMsg->wParam == VK_UP)) {
        HWND hFocus = ::GetFocus();
        HWND hNext = hFocus && ::IsChild(m_hWnd, hFocus)
                         ? ::GetNextDlgTabItem(m_hWnd, hFocus, pMsg->wParam == VK_UP ? TRUE : FALSE)
                         : nullptr;
        if (hNext) {
            // The order button is not given the focus: reaching it by one of these keys starts the
            // order directly, so Enter in the field before it acts like a click.
            if (::GetDlgCtrlID(hNext) == IDC_EX_ORDER)
                OnOrder();
            else
                ::SetFocus(hNext);
            // TRUE consumes the key. Otherwise the focused control or the dialog's own key
            // handling would act on it as well.
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void RegisterPlanExtendedScreen() {
    SetFeatureFactory("CJJZNDTEX", &CreateFeatureObject<CJJZNDTEX>, sizeof(CJJZNDTEX));
}

namespace {

// The comma expression runs the registration while the module's globals are initialised and then
// yields true. The variable exists only to trigger that call, hence maybe_unused.
[[maybe_unused]] const bool g_bPlanExtendedRegistered = (RegisterPlanExtendedScreen(), true);

} // namespace
