// The fixed-investment application screen: construction, data exchange, the host list, the combos,
// activation (accounts, companies, products, the expiry rows), the company filter and the product
// details from a row or a typed code. The end date, the application and the answers are in
// dlg_jjzndtzx_apply.cpp.
#include "orvanta/trading/dlg_jjzndtzx.h"

#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/row_report.h"
#include "orvanta/trading/screen_job.h"
#include "orvanta/trading/trading_literals.h"

#include "win/window.h"

#include <cstdlib>

namespace {

// Fills the application form from answers the screen keeps by name, so most actions reopen a kept
// answer instead of asking the server again. Activation asks for whichever of the account and
// company answers is not yet kept, requests the products, and sets the expiry rows. The answers
// come back through OnJobAnswer, which stores them and calls LoadAccountsAndCompanies or
// ShowProducts to show them. A list row and a typed code both end in ShowProductDetails, which
// works from m_strFundCode. m_bShowingData is set while members are written to the controls, so
// the edit handlers ignore those changes.
constexpr int kCodeLength = 6;
constexpr int kDetailField = 255;
constexpr int kCompanyNameField = 127;
constexpr int kCompanyCodeField = 31;
// InitCombos fills the debit-day combo with 1 to 26 in this order, and DebitDay relies on that to
// turn a position into a day.
constexpr int kFirstDebitDays = 26;
constexpr WPARAM kOptionColumnsOnly = 16;
// For this firm variant the company list is neither requested nor filled; the accounts are still
// asked for.
constexpr LONG kVariantNoCompanies = 27;

// The rows under the periods row, moved when it shows or hides.
constexpr UINT kRowsBelowPeriods[] = {IDC_ZX_START_LABEL, IDC_ZX_START, IDC_ZX_END_LABEL,   IDC_ZX_END,
                                      IDC_ZX_LOWER_LABEL, IDC_ZX_LOWER, IDC_ZX_UPPER_LABEL, IDC_ZX_UPPER};

} // namespace

// Each change of the periods only has its characters checked; the end date is worked out when the
// edit loses the focus, so half-typed counts do not move it.
BEGIN_MESSAGE_MAP(CDlg_JJZNDTZX, CFeatureDlg)
ON_WM_SIZE()
ON_CBN_SELCHANGE(IDC_ZX_COMPANY, &CDlg_JJZNDTZX::OnCompanyChange)
ON_EN_CHANGE(IDC_ZX_PERIODS, &CDlg_JJZNDTZX::OnPeriodsChange)
ON_EN_CHANGE(IDC_ZX_CODE, &CDlg_JJZNDTZX::OnCodeChange)
ON_EN_CHANGE(IDC_ZX_AMOUNT, &CDlg_JJZNDTZX::OnAmountChange)
ON_CBN_SELCHANGE(IDC_ZX_EXPIRY, &CDlg_JJZNDTZX::OnExpiryChange)
ON_BN_CLICKED(IDC_ZX_APPLY, &CDlg_JJZNDTZX::OnApply)
ON_EN_KILLFOCUS(IDC_ZX_PERIODS, &CDlg_JJZNDTZX::CalcEndDate)
ON_CBN_SELCHANGE(IDC_ZX_DAY, &CDlg_JJZNDTZX::OnDebitDayChange)
ON_MESSAGE(WM_JOB_ANSWER, &CDlg_JJZNDTZX::OnJobAnswer)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CDlg_JJZNDTZX::OnFeatureActivate)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CDlg_JJZNDTZX::OnListRowActivate)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CDlg_JJZNDTZX::OnHostMsgIgnored)
ON_MESSAGE(WM_FEATURE_REFRESH, &CDlg_JJZNDTZX::OnHostMsgIgnored)
END_MESSAGE_MAP()

CDlg_JJZNDTZX::CDlg_JJZNDTZX() : m_dtEnd(COleDateTime::GetCurrentTime()), m_wndList(HOST_CLASS_LIST) {}

CDlg_JJZNDTZX::~CDlg_JJZNDTZX() = default;

void CDlg_JJZNDTZX::DoDataExchange(CDataExchange* pDX) {
    // The old value is put back at the end instead of FALSE, so an exchange nested in another does
    // not clear the outer one's flag.
    const BOOL bWas = m_bShowingData;
    // Writing text into an edit raises EN_CHANGE at once, inside this call. The flag must
    // therefore be up before the first DDX_Text, or OnCodeChange would look the product up again.
    m_bShowingData = !pDX->m_bSaveAndValidate;
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZX_AMOUNT, m_editAmount);
    DDX_Control(pDX, IDC_ZX_PERIODS, m_editPeriods);
    DDX_Control(pDX, IDC_ZX_CODE, m_editCode);
    DDX_Control(pDX, IDC_ZX_END, m_dtpEndDate);
    DDX_Control(pDX, IDC_ZX_EXPIRY, m_cboExpiry);
    DDX_Control(pDX, IDC_ZX_DAY, m_cboDebitDay);
    DDX_Control(pDX, IDC_ZX_COMPANY, m_cboCompany);
    DDX_Text(pDX, IDC_ZX_CODE, m_strFundCode);
    DDX_Text(pDX, IDC_ZX_NAV, m_strNav);
    DDX_Text(pDX, IDC_ZX_NAME, m_strFundName);
    DDX_Text(pDX, IDC_ZX_APPLY_DATE, m_strApplyDate);
    DDX_Text(pDX, IDC_ZX_START, m_strStartDate);
    DDX_Text(pDX, IDC_ZX_AMOUNT, m_strAmount);
    DDX_Text(pDX, IDC_ZX_CHARGE, m_strChargeType);
    DDX_Text(pDX, IDC_ZX_UPPER, m_strUpperLimit);
    DDX_Text(pDX, IDC_ZX_LOWER, m_strLowerLimit);
    DDX_Text(pDX, IDC_ZX_PERIODS, m_strPeriods);
    DDX_DateTimeCtrl(pDX, IDC_ZX_END, m_dtEnd);
    m_bShowingData = bWas;
}

// Returns 0 without sending while the list does not exist, so callers need no check of their own.
LRESULT CDlg_JJZNDTZX::ListCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_bListCreated && m_wndList.GetSafeHwnd() ? m_wndList.SendMessage(message, wParam, lParam) : 0;
}

BOOL CDlg_JJZNDTZX::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    // The 100 by 100 rectangle is only a start; OnSize gives the list its real place and does
    // nothing until m_bListCreated is set.
    m_bListCreated =
        m_wndList.Create(GetPort(), m_hWnd, CRect(0, 0, 100, 100), IDC_ZX_LIST, WS_CHILD | WS_VISIBLE, "");
    m_guard.SetButton(::GetDlgItem(m_hWnd, IDC_ZX_APPLY));
    // A job of the product query tells the list its columns; it is never sent.
    CKxJobPtr job(NewScreenJob(this, FUNC_FIXED_INVEST_PRODUCTS_QUERY));
    if (job) {
        ListCommand(TLM_SETOPTION, kOptionColumnsOnly, 1);
        ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
    }
    InitCombos();
    return TRUE;
}

// The order of the expiry entries is part of the logic: position 0 means a chosen end date and
// position 1 a number of periods, and OnExpiryChange and OnDebitDayChange test these positions.
void CDlg_JJZNDTZX::InitCombos() {
    if (m_cboExpiry.GetSafeHwnd()) {
        m_cboExpiry.ResetContent();
        m_cboExpiry.AddString(GetString(nullptr, IDS_ZNDT_END_RANGE));
        m_cboExpiry.AddString(trading_text::kExpiryByPeriods);
        // Selecting from code raises no CBN_SELCHANGE, so the rows are not arranged here;
        // OnFeatureActivate calls OnExpiryChange for that.
        m_cboExpiry.SetCurSel(0);
    }
    if (m_cboDebitDay.GetSafeHwnd()) {
        m_cboDebitDay.ResetContent();
        for (int d = 1; d <= kFirstDebitDays; ++d) {
            CString s;
            s.Format("%d", d);
            m_cboDebitDay.AddString(s);
        }
        m_cboDebitDay.SetCurSel(0);
    }
}

// Turns the combo position into the day, so position 14 gives day 15. With no combo or no
// selection (-1) the result is day 1.
int CDlg_JJZNDTZX::DebitDay() {
    const int n = m_cboDebitDay.GetSafeHwnd() ? m_cboDebitDay.GetCurSel() : 0;
    return (n < 0 ? 0 : n) + 1;
}

// Touches the apply button alone. Code that ends an application must stop the guard before calling
// this with TRUE, or the button stays off.
void CDlg_JJZNDTZX::EnableControls(BOOL bEnable) {
    // The button stays off while an application is out.
    if (CWnd* p = GetDlgItem(IDC_ZX_APPLY))
        p->EnableWindow(bEnable && !m_guard.IsOutstanding());
}

void CDlg_JJZNDTZX::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    if (!m_bListCreated || !m_wndList.GetSafeHwnd())
        return;
    CRect rcLabel;
    if (!ItemRect(IDC_ZX_COMPANY_LABEL, rcLabel))
        return;
    // The list takes the area below the company label, with a margin of 2 on the right and at the
    // bottom. With the label's left at 10 and bottom at 40 in a 600 by 400 client area, it starts
    // at (10, 42) and is 588 wide and 356 high.
    const int nTop = rcLabel.bottom + 2;
    const int nRight = cx - 2;
    const int nBottom = cy - 2;
    // A window too small to leave any area keeps the list's last rectangle instead of passing a
    // zero or negative size.
    if (nRight > rcLabel.left && nBottom > nTop)
        m_wndList.MoveWindow(rcLabel.left, nTop, nRight - rcLabel.left, nBottom - nTop);
}

// ---- Activation and the lists ------------------------------------------------------------------------

LRESULT CDlg_JJZNDTZX::OnFeatureActivate(WPARAM, LPARAM) {
    // None of these steps waits for an answer; the combo and list are filled later if their
    // answers were not kept.
    LoadAccountsAndCompanies();
    QueryProducts();
    OnExpiryChange();
    return 0;
}

// Takes the account-changed and refresh messages without acting on them, so the form keeps its
// contents when they arrive.
LRESULT CDlg_JJZNDTZX::OnHostMsgIgnored(WPARAM, LPARAM) {
    return 0;
}

// Runs in up to two passes. The first asks for what is missing; when the company answer has been
// stored, OnJobAnswer calls this again and the combo is filled from it. The second pass also asks
// for the accounts again if they are still not kept.
void CDlg_JJZNDTZX::LoadAccountsAndCompanies() {
    IAddinPort* pPort = GetPort();
    auto send = [&](int nFuncNo) {
        CKxJobPtr job(NewScreenJob(this, nFuncNo));
        if (!job)
            return;
        job->SetField(FIELD_CURRENCY, "-1", 0);
        job->SetField(FIELD_OP_MODE, "-1", 0);
        job->Send(m_hWnd, WM_JOB_ANSWER, nFuncNo, 0);
    };
    CKxJobPtr accounts(OpenNamedAnswer(pPort, trading_text::kFundAccounts));
    if (!accounts)
        send(FUNC_FUND_ACCOUNTS_QUERY);
    if (g_FirmVariant == kVariantNoCompanies)
        return;
    CKxJobPtr companies(OpenNamedAnswer(pPort, trading_text::kFundCompanies));
    if (!companies) {
        // The combo stays as it is until the answer arrives and brings control back here.
        send(FUNC_FUND_COMPANIES_QUERY);
        return;
    }
    if (!m_cboCompany.GetSafeHwnd())
        return;
    // The company code is kept as its text (item data points into m_companyCodes), so "000088" is
    // sent as it is.
    m_cboCompany.ResetContent();
    // The codes and the combo entries are rebuilt together, because the item data of each entry is
    // an index into this vector.
    m_companyCodes.clear();
    // Index 0 holds an empty code for the "all companies" entry, which ShowProducts takes as no
    // filter.
    m_companyCodes.push_back(CString());
    m_cboCompany.AddString(GetString(nullptr, IDS_FIP_ALL_COMPANIES));
    m_cboCompany.SetItemData(0, 0);
    for (int i = 0; SeekAnswerRow(companies.Get(), i); ++i) {
        const int n =
            m_cboCompany.AddString(ReadFieldGbk(companies.Get(), FIELD_COMPANY_NAME, kCompanyNameField));
        // An entry the combo refused gets no code either, so the vector holds no code without an
        // entry.
        if (n < 0)
            continue;
        m_companyCodes.push_back(ReadFieldGbk(companies.Get(), FIELD_COMPANY_CODE, kCompanyCodeField));
        // Stores the index of the code just pushed, not the combo position n: the first company
        // gets 1, the second 2. The link holds even if the combo places entries in another order.
        m_cboCompany.SetItemData(n, static_cast<DWORD_PTR>(m_companyCodes.size() - 1));
    }
    m_cboCompany.SetCurSel(0);
}

void CDlg_JJZNDTZX::QueryProducts() {
    IAddinPort* pPort = GetPort();
    if (!pPort)
        return;
    SendFeatureRequest(this, pPort, m_hWnd, FUNC_FIXED_INVEST_PRODUCTS_QUERY,
                       FUNC_FIXED_INVEST_PRODUCTS_QUERY);
}

// Gives an empty code when there is no combo or no selection. If the item data cannot be read,
// CB_ERR becomes a huge index, and the bounds check turns that into an empty code too.
CString CDlg_JJZNDTZX::ChosenCompany() {
    if (!m_cboCompany.GetSafeHwnd())
        return CString();
    const int n = m_cboCompany.GetCurSel();
    if (n < 0)
        return CString();
    const size_t i = static_cast<size_t>(m_cboCompany.GetItemData(n));
    return i < m_companyCodes.size() ? m_companyCodes[i] : CString();
}

// Shows the kept products again under the current company without a new request. It serves both
// the arrival of the answer and a change of company, and does nothing while no products are kept.
void CDlg_JJZNDTZX::ShowProducts() {
    CKxJobPtr products(OpenNamedAnswer(GetPort(), trading_text::kFixedInvestProducts));
    if (!products)
        return;
    const CString strCompany = ChosenCompany();
    // The column value goes to the list before the job. The list receives a bare pointer into
    // strCompany, which must therefore live across the call. For all companies no column message
    // is sent.
    if (!strCompany.IsEmpty())
        ListCommand(TLM_SETCOLUMN, FIELD_COMPANY_CODE,
                    reinterpret_cast<LPARAM>(static_cast<LPCSTR>(strCompany)));
    ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(products.Get()), 0);
}

void CDlg_JJZNDTZX::OnCompanyChange() {
    ShowProducts();
}

// ---- The product ---------------------------------------------------------------------------------------

LRESULT CDlg_JJZNDTZX::OnListRowActivate(WPARAM, LPARAM lParam) {
    // The activated rows arrive as text behind lParam; a null pointer is read as an empty report.
    const char* pszReport = reinterpret_cast<const char*>(lParam);
    CString strReport(pszReport ? pszReport : "");
    // Gives a report without a comma one at its end, so "3" reaches ParseRowReport as "3,".
    if (strReport.Find(',') < 0)
        strReport += ",";
    const std::vector<int> rows = ParseRowReport(strReport);
    if (rows.empty())
        return 0;
    CKxJobPtr products(OpenNamedAnswer(GetPort(), trading_text::kFixedInvestProducts));
    if (!products) {
        Box(IDS_FIP_JOB_BROKEN, IDS_FIP_CAPTION_INFO, MB_ICONHAND);
        return 0;
    }
    // A row past the end of the kept answer leaves the form as it is.
    if (!SeekAnswerRow(products.Get(), rows.front()))
        return 0;
    m_strFundCode = ReadFieldGbk(products.Get(), FIELD_FUND_CODE, kCompanyCodeField);
    // m_bShowingData keeps this write from starting a lookup in OnCodeChange, so the details are
    // loaded just once, by the call below.
    UpdateData(FALSE);
    ShowProductDetails();
    return 0;
}

void CDlg_JJZNDTZX::OnCodeChange() {
    if (m_bShowingData)
        return;
    CheckEditInput(this, &m_editCode, INPUT_ALNUM, -1);
    // The lookup waits for exactly six characters: "00008" does nothing yet, "000088" fills the
    // form.
    if (m_strFundCode.GetLength() == kCodeLength)
        ShowProductDetails();
}

void CDlg_JJZNDTZX::OnAmountChange() {
    if (!m_bShowingData)
        CheckEditInput(this, &m_editAmount, INPUT_DECIMAL, -1);
}

void CDlg_JJZNDTZX::OnPeriodsChange() {
    if (!m_bShowingData)
        CheckEditInput(this, &m_editPeriods, INPUT_DIGITS, -1);
}

// Fills the form for m_strFundCode from the kept products, or empties the code, value and name if
// the code is not among them. Both callers set the code first.
void CDlg_JJZNDTZX::ShowProductDetails() {
    CKxJobPtr products(OpenNamedAnswer(GetPort(), trading_text::kFixedInvestProducts));
    if (!products) {
        Box(IDS_ZX_NO_PRODUCTS, IDS_FIP_CAPTION_INFO, MB_ICONHAND);
        return;
    }
    CJobAnswerRows rows(products.Get());
    const int nRow = FindCodeRow(rows, FIELD_FUND_CODE, m_strFundCode);
    // Borrowed from products, which stays in scope to the end of the method.
    IKxJob* pRow = products.Get();
    // Finding the row only yields its number; the answer must also be moved to that row before the
    // field reads below.
    if (nRow < 0 || !SeekAnswerRow(pRow, nRow)) {
        CString strText;
        // The message is built before the code is emptied, because it quotes that code.
        strText.Format(GetString(nullptr, IDS_ZX_NO_CODE), static_cast<LPCSTR>(m_strFundCode));
        m_strFundCode.Empty();
        m_strNav.Empty();
        m_strFundName.Empty();
        BoxText(strText, IDS_FIP_CAPTION_INFO, MB_OKCANCEL | MB_ICONHAND);
    } else {
        m_strFundCode = ReadFieldGbk(pRow, FIELD_FUND_CODE, kDetailField);
        m_strFundName = ReadFieldGbk(pRow, FIELD_FUND_NAME, kDetailField);
        m_strNav = ReadFieldGbk(pRow, FIELD_NAV, kDetailField);
        m_strField448 = ReadFieldGbk(pRow, FIELD_448, kDetailField);
        // Only the value 2 gives the back-end text; an empty field reads as 0 and counts as
        // front-end. CheckApplication compares this text with the same string to get the code
        // back, so both places must use the same string id.
        m_strChargeType = GetString(nullptr, atoi(ReadFieldGbk(pRow, FIELD_CHARGE_TYPE, kDetailField)) == 2
                                                 ? IDS_FIP_CHARGE_BACK
                                                 : IDS_FIP_CHARGE_FRONT);
        // These two limits are read from fields 251 and 252, but SendApplication passes them on as
        // fields 419 and 432.
        m_strLowerLimit = ReadFieldGbk(pRow, FIELD_251, kDetailField);
        m_strUpperLimit = ReadFieldGbk(pRow, FIELD_252, kDetailField);
        SYSTEMTIME now = {};
        ::GetLocalTime(&now);
        m_strApplyDate.Format(GetString(nullptr, IDS_FIP_DATE_FMT), now.wYear, now.wMonth, now.wDay);
        // This text is for display; the begin date that is sent is taken from the clock again in
        // CheckApplication.
        m_strStartDate.Format("%d-%02d-%02d", now.wYear, now.wMonth, now.wDay);
        // The end date starts at today, which CheckApplication refuses, so a later date or a
        // number of periods has to be entered.
        m_dtEnd = COleDateTime::GetCurrentTime();
        if (m_dtpEndDate.GetSafeHwnd())
            m_dtpEndDate.SetTime(m_dtEnd);
        FocusItem(IDC_ZX_UPPER);
    }
    Repaint({IDC_ZX_NAME, IDC_ZX_NAV, IDC_ZX_CHARGE, IDC_ZX_APPLY_DATE, IDC_ZX_LOWER, IDC_ZX_UPPER});
    // Emptied whether or not the product was found, so an amount typed for one product is not
    // carried over to the next.
    m_strAmount.Empty();
    UpdateData(FALSE);
}

// ---- The expiry rows -----------------------------------------------------------------------------------

void CDlg_JJZNDTZX::OnExpiryChange() {
    // A missing combo, or one without a selection, is treated as the end-date choice.
    const int nSel = m_cboExpiry.GetSafeHwnd() ? m_cboExpiry.GetCurSel() : 0;
    CRect rcPeriods;
    if (!ItemRect(IDC_ZX_PERIODS, rcPeriods))
        return;
    const int nShift = rcPeriods.Height() + 2;
    // Read before the row is shown or hidden, because the rows below move only when its state
    // really changes. With a periods edit 20 high the shift is 22; without this test each
    // activation would push them up by another 22.
    const BOOL bShown = IsShown(IDC_ZX_PERIODS);
    auto move = [&](int nBy) {
        for (UINT nId : kRowsBelowPeriods) {
            CRect rc;
            if (!ItemRect(nId, rc))
                continue;
            if (CWnd* p = GetDlgItem(static_cast<int>(nId)))
                p->MoveWindow(rc.left, rc.top + nBy, rc.Width(), rc.Height());
        }
    };
    if (nSel <= 0) {
        if (bShown)
            move(-nShift);
        ShowItem(IDC_ZX_PERIODS, FALSE);
        ShowItem(IDC_ZX_PERIODS_LABEL, FALSE);
        ShowItem(IDC_ZX_PERIODS_UNIT, FALSE);
        if (m_dtpEndDate.GetSafeHwnd())
            m_dtpEndDate.EnableWindow(TRUE);
    } else {
        if (!bShown)
            move(nShift);
        ShowItem(IDC_ZX_PERIODS, TRUE);
        ShowItem(IDC_ZX_PERIODS_LABEL, TRUE);
        ShowItem(IDC_ZX_PERIODS_UNIT, TRUE);
        // The picker is locked because CalcEndDate now sets its date, when the periods edit loses
        // the focus or the debit day changes. Choosing this entry does not itself recalculate, and
        // CheckApplication still reads the date from the locked picker.
        if (m_dtpEndDate.GetSafeHwnd())
            m_dtpEndDate.EnableWindow(FALSE);
    }
}

void RegisterPlanApplicationScreen() {
    SetFeatureFactory("CDlg_JJZNDTZX", &CreateFeatureObject<CDlg_JJZNDTZX>, sizeof(CDlg_JJZNDTZX));
}

namespace {

// Exists for its initialiser, which registers the factory while the module loads; the comma
// expression supplies the bool that the void call cannot.
[[maybe_unused]] const bool g_bPlanApplicationRegistered = (RegisterPlanApplicationScreen(), true);

} // namespace
