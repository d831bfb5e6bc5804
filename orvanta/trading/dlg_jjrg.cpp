// The subscription and purchase screen: construction, data exchange, start-up, activation, the
// list's chosen rows and the answers' first step. Layout: dlg_jjrg_layout.cpp; inputs and lookups:
// dlg_jjrg_inputs.cpp; keyboard: dlg_jjrg_keys.cpp; amount: dlg_jjrg_amount.cpp; submission:
// dlg_jjrg_order.cpp.
#include "orvanta/trading/dlg_jjrg.h"

#include "host/iaddinport.h"
#include "host/ifeatureparams.h"
#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/purchase_code_lookup.h"
#include "orvanta/trading/purchase_layout_rules.h"
#include "orvanta/trading/purchase_modes.h"
#include "orvanta/trading/row_report.h"
#include "orvanta/trading/trading_literals.h"

#include "host/ifeature.h"

#include <cstring>

namespace {

// A COLORREF holds red in its lowest byte, so 255 is full red without green or blue.
constexpr COLORREF kRed = 255;
// Options of the host list: restricted rows (firm variant 32) and the code list's columns.
constexpr WPARAM kListOptionRestricted = 8;
constexpr WPARAM kListOptionCodeColumns = 16;
// The pass-over sets the screen takes over and the fields of their code.
const char kPassOverCode[] = "JJDM";
const char kPassOverTrade[] = "OstraJy";
// The customer's risk level is read into 32-byte texts.
constexpr int kRiskFieldBytes = 31;
// The longest code the code edit holds.
constexpr int kCodeMaxChars = 6;

// Accepts one to six ASCII letters or digits: "000001" passes, while an empty text, "00-01" or
// seven characters fail. The ranges are spelled out so that the result does not depend on the
// locale.
BOOL IsPlainCode(const CString& strCode) {
    if (strCode.IsEmpty() || strCode.GetLength() > kCodeMaxChars)
        return FALSE;
    for (int k = 0; k < strCode.GetLength(); ++k) {
        const char c = strCode[k];
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return FALSE;
    }
    return TRUE;
}

} // namespace

BEGIN_MESSAGE_MAP(CDLG_JJRG, CFeatureDlg)
ON_NOTIFY(UDN_DELTAPOS, IDC_PUR_SPIN, &CDLG_JJRG::OnAmountSpin)
ON_BN_CLICKED(IDC_PUR_ORDER, &CDLG_JJRG::OnOrderClicked)
ON_EN_CHANGE(IDC_PUR_CODE, &CDLG_JJRG::OnCodeChange)
ON_MESSAGE(WM_JOB_ANSWER, &CDLG_JJRG::OnJobAnswer)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CDLG_JJRG::OnListRowActivate)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CDLG_JJRG::OnFeatureActivate)
ON_WM_SIZE()
ON_MESSAGE(WM_MOUSEMOVE, &CDLG_JJRG::OnDefaultPassThrough)
ON_EN_CHANGE(IDC_PUR_AMOUNT, &CDLG_JJRG::OnAmountChange)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CDLG_JJRG::OnAccountChanged)
ON_MESSAGE(WM_FEATURE_REFRESH, &CDLG_JJRG::OnFeatureRefresh)
ON_CBN_SELCHANGE(IDC_PUR_CODE_CHOICE, &CDLG_JJRG::OnCodeSelChange)
ON_CBN_SELCHANGE(IDC_PUR_FILTER_KIND, &CDLG_JJRG::OnFilterKindChange)
ON_BN_CLICKED(IDC_PUR_FILTER_APPLY, &CDLG_JJRG::OnCodeQuery)
END_MESSAGE_MAP()

CDLG_JJRG::CDLG_JJRG()
    : m_nChargeIndex(0), m_nChargeType(-1), m_bDefaultDividend(FALSE), m_nMode(0), m_wndList(HOST_CLASS_LIST),
      m_bCodeListShown(FALSE), m_bListCreated(FALSE), m_nNextRowTop(0), m_bAccountRequested(FALSE),
      m_bNeedCodeListQuery(FALSE), m_bProductExempt(FALSE), m_bFixedDividendCode(FALSE), m_nRightEdge(0),
      m_bListRowFlag397(FALSE), m_bProductExempt28(FALSE), m_bListRowFlag255(FALSE), m_bFlag1227(FALSE),
      m_bCodeListQueryPending(FALSE), m_bCodeChanging(FALSE) {
    // The same six objects that DoDataExchange puts in place of template items; their start value
    // is set here, before the first exchange can create them.
    CHostControlEx* hostObjects[] = {&m_btnOrder,  &m_btnQuery,     &m_lblTip,
                                     &m_lblNotice, &m_lblRiskLevel, &m_lblAmountInWords};
    for (CHostControlEx* pObject : hostObjects)
        pObject->m_nInitParam = 0;
}

CDLG_JJRG::~CDLG_JJRG() = default;

// Runs in both directions: UpdateData(FALSE) shows the members on the form, UpdateData(TRUE) reads
// them back. A member changed elsewhere stays invisible until the next UpdateData(FALSE).
void CDLG_JJRG::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PUR_FILTER_VALUE, m_cboFilterValue);
    DDX_Control(pDX, IDC_PUR_FILTER_KIND, m_cboFilterKind);
    DDX_Control(pDX, IDC_PUR_CODE_CHOICE, m_cboCode);
    DDX_Control(pDX, IDC_PUR_DATE, m_dtpReserveDate);
    DDX_Control(pDX, IDC_PUR_AMOUNT, m_editAmount);
    DDX_Control(pDX, IDC_PUR_CHARGE, m_cboCharge);
    DDX_CBIndex(pDX, IDC_PUR_CHARGE, m_nChargeIndex);
    DDX_Control(pDX, IDC_PUR_DIVIDEND, m_cboDividend);
    DDX_Control(pDX, IDC_PUR_DIVIDEND_FIXED, m_cboDividendFixed);
    DDX_Control(pDX, IDC_PUR_CODE, m_editCode);
    DDX_Text(pDX, IDC_PUR_CODE, m_strFundCode);
    // Must directly follow the DDX_Text of its edit, since MFC applies the limit to the control
    // exchanged last.
    DDV_MaxChars(pDX, m_strFundCode, kCodeMaxChars);
    DDX_Text(pDX, IDC_PUR_NAV, m_strNav);
    DDX_Text(pDX, IDC_PUR_NAME, m_strFundName);
    DDX_Text(pDX, IDC_PUR_CASH, m_strAvailable);
    DDX_Text(pDX, IDC_PUR_AMOUNT, m_strAmount);
    DDV_MaxChars(pDX, m_strAmount, kPurchaseAmountMaxChars);
    DDX_Text(pDX, IDC_PUR_REFERRER, m_strReferrer);
    DDX_Text(pDX, IDC_PUR_RISK, m_strFundRisk);
    DDX_Text(pDX, IDC_PUR_ACCOUNT, m_strAccountText);

    // The host draws these in place of the template's items, from the first exchange on.
    struct HostSlot {
        CHostControlEx* pObject;
        UINT nID;
    };
    const HostSlot slots[] = {
        {&m_lblTip, IDC_PUR_TIPS},
        {&m_btnOrder, IDC_PUR_ORDER},
        {&m_btnQuery, IDC_PUR_FILTER_APPLY},
        {&m_lblNotice, IDC_PUR_NOTICE},
        {&m_lblRiskLevel, IDC_PUR_RISK_LEVEL},
        {&m_lblAmountInWords, IDC_PUR_AMOUNT_WORDS},
    };
    // Each UpdateData comes through here again, so an object that already has its window is
    // skipped and not replaced twice.
    for (const HostSlot& slot : slots)
        if (!slot.pObject->GetSafeHwnd())
            slot.pObject->ReplaceDlgItem(GetPort(), m_hWnd, slot.nID);
}

CString CDLG_JJRG::FeatureId() {
    IFeatureEntry* pEntry = GetEntry();
    LPCSTR pszName = pEntry ? pEntry->GetName() : nullptr;
    return CString(pszName ? pszName : "");
}

// Gives null while the label has no window, so each caller tests the result before using it.
IControlSettings* CDLG_JJRG::LabelSettings(CHostLabel& label) {
    return label.GetSafeHwnd() ? label.GetSettings() : nullptr;
}

// Before the list window exists the command is dropped and 0 returned, which a caller cannot tell
// from a list that answered 0.
LRESULT CDLG_JJRG::ListCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_wndList.GetSafeHwnd() ? m_wndList.SendMessage(message, wParam, lParam) : 0;
}

// Looks up the kept code list of the current mode, and gives null when there is no port. Callers
// put the result straight into a CKxJobPtr and must be ready for null.
IKxJob* CDLG_JJRG::CachedCodeList() {
    IAddinPort* pPort = GetPort();
    if (!pPort)
        return nullptr;
    CKxClientPtr client(pPort->GetClient());
    return pPort->GetCachedAnswer(client.Get(), PurchaseListsOf(m_nMode).pszCodeCache, 0);
}

// Marks the items for painting; ids the dialog does not have are passed over.
void CDLG_JJRG::Repaint(const UINT* pIds, size_t nCount) {
    for (size_t k = 0; k < nCount; ++k)
        if (CWnd* pItem = GetDlgItem(static_cast<int>(pIds[k])))
            pItem->Invalidate();
}

// Shows either the combo or the code edit and hides the other, so the two are not visible
// together.
void CDLG_JJRG::ShowCodeChoice(BOOL bShow) {
    if (m_cboCode.GetSafeHwnd())
        m_cboCode.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    if (m_editCode.GetSafeHwnd())
        m_editCode.ShowWindow(bShow ? SW_HIDE : SW_SHOW);
}

// Empties only the members; the caller still has to call UpdateData(FALSE). The referrer is not
// among them, which is why callers that start a new form empty it themselves.
void CDLG_JJRG::ClearFundTexts(BOOL bKeepCode) {
    if (!bKeepCode)
        m_strFundCode.Empty();
    m_strNav.Empty();
    m_strFundName.Empty();
    m_strAvailable.Empty();
    m_strAmount.Empty();
    m_strFundRisk.Empty();
}

// Asks for one fund's information. TRUE means the query is on its way and the form's input stays
// off until later code turns it on again; the answer comes to OnJobAnswer. FALSE means nothing was
// sent and input is not left off by this call.
BOOL CDLG_JJRG::SendFundInfoQuery(const CString& strCode, LPCSTR pszCompanyCode) {
    IAddinPort* pPort = GetPort();
    // A query without a code asks nothing the form could show.
    if (strCode.IsEmpty() || !pPort)
        return FALSE;
    EnableFeatureInput(this, 0);
    CKxClientPtr client(pPort->GetClient());
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    // No answer would come to turn input back on, so it is done here.
    if (!job) {
        EnableFeatureInput(this, 1);
        return FALSE;
    }
    job->Reset(0);
    job->SetFuncNo(FUNC_FUND_INFO_QUERY);
    job->SetField(FIELD_FUND_CODE, strCode, 0);
    // The company code is sent only when the caller has one: a chosen list row supplies it, a
    // passed-over code does not.
    if (pszCompanyCode)
        job->SetField(FIELD_COMPANY_CODE, pszCompanyCode, 0);
    CString strMode;
    strMode.Format("%d", static_cast<int>(m_nMode));
    job->SetField(FIELD_SCREEN_MODE, strMode, 0);
    // The function number goes along with the answer message, so that the handler can tell which
    // query it belongs to.
    job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_FUND_INFO_QUERY, 0);
    return TRUE;
}

// Builds the screen in a fixed order: the list window must exist before the commands sent to it,
// and the mode must be settled before the layout, the list's function and the optional parts,
// which all depend on m_nMode.
BOOL CDLG_JJRG::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    IAddinPort* pPort = GetPort();

    // The order guard keeps the order button off while an order runs.
    if (CWnd* pOrder = GetDlgItem(IDC_PUR_ORDER))
        m_orderGuard.SetButton(pOrder->GetSafeHwnd());

    // 1. The host list.
    m_bListCreated =
        m_wndList.Create(pPort, m_hWnd, CRect(0, 0, 100, 100), IDC_PUR_LIST, WS_CHILD | WS_VISIBLE, "");

    // 2. The tips and the notice are red.
    if (IControlSettings* pTip = LabelSettings(m_lblTip))
        pTip->SetTextColor(kRed);
    if (IControlSettings* pNotice = LabelSettings(m_lblNotice))
        pNotice->SetTextColor(kRed);

    // 3. Mode and layout.
    InitMode();
    InitLayout();

    // 4. The list learns the code list's function from a job that is never sent.
    const PURCHASE_LISTS& lists = PurchaseListsOf(m_nMode);
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    // Without a client this stays null, and the list is then handed a null job below.
    CKxJobPtr columns(client ? client->CreateJob(0, 0) : nullptr);
    if (columns) {
        columns->Reset(0);
        columns->SetFuncNo(lists.nCodeFunc);
    }
    // Only where the status column is shown does the list get the restricted option, with field
    // 395 set to "1" for subscription and "0" for any other mode.
    if (PurchaseShows(PUR_PART_STATUS_COLUMN, m_nMode, g_FirmVariant)) {
        ListCommand(TLM_SETOPTION, kListOptionRestricted, 1);
        ListCommand(TLM_SETCOLUMN, FIELD_395,
                    reinterpret_cast<LPARAM>(m_nMode == PUR_MODE_SUBSCRIBE ? "1" : "0"));
    }
    ListCommand(TLM_SETOPTION, kListOptionCodeColumns, 1);
    ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(columns.Get()), 0);

    // 5. Accounts and codes.
    LoadAccountsAndCodes();

    // 6. The code-query bar.
    if (PurchaseShows(PUR_PART_QUERY_BAR, m_nMode, g_FirmVariant)) {
        const UINT bar[] = {IDC_PUR_FILTER_LABEL, IDC_PUR_FILTER_KIND, IDC_PUR_FILTER_VALUE,
                            IDC_PUR_FILTER_APPLY};
        for (UINT nID : bar)
            if (CWnd* pItem = GetDlgItem(static_cast<int>(nID)))
                pItem->ShowWindow(SW_SHOW);
        m_cboFilterKind.EnableWindow(TRUE);
        if (CWnd* pApply = GetDlgItem(IDC_PUR_FILTER_APPLY))
            pApply->EnableWindow(TRUE);
        // Selecting by code raises no CBN_SELCHANGE, so OnFilterKindChange does not run for this
        // first choice.
        m_cboFilterKind.SetCurSel(0);
    }

    // 7. The company list.
    if (PurchaseShows(PUR_PART_COMPANY_LIST, m_nMode, g_FirmVariant) && pPort) {
        // Only the presence of the kept company list matters here; it is asked for when missing,
        // and the answer comes later as a job message.
        CKxJobPtr companies(pPort->GetCachedAnswer(client.Get(), trading_text::kFundCompanies, 0));
        if (!companies)
            SendFeatureRequest(this, pPort, m_hWnd, FUNC_FUND_COMPANIES_QUERY, FUNC_FUND_COMPANIES_QUERY);
    }

    // Shows what the steps above have put into the members.
    UpdateData(FALSE);
    return TRUE;
}

// ---- Activation ------------------------------------------------------------------------------

void CDLG_JJRG::TakePassOver() {
    IAddinPort* pPort = GetPort();
    IFeatureParams* pParams = pPort ? pPort->GetFeatureParams() : nullptr;
    if (!pParams || pParams->IsEmpty())
        return;
    LPCSTR pszSource = pParams->GetSourceName();
    if (!pszSource)
        return;
    // The source decides which field holds the code: "OstraJy" uses the product code, "JJDM" the
    // fund code. The names are compared exactly, and any other source is left alone.
    int nField = 0;
    if (std::strcmp(pszSource, kPassOverTrade) == 0)
        nField = FIELD_PRODUCT_CODE;
    else if (std::strcmp(pszSource, kPassOverCode) == 0)
        nField = FIELD_FUND_CODE;
    else
        return;
    LPCSTR pszCode = pParams->GetValue(nField);
    const CString strCode(pszCode ? pszCode : "");
    // A code the code edit could not hold is not taken over: the set stays for its reader.
    if (!IsPlainCode(strCode)) {
        DebugTrace("CDLG_JJRG: passed code refused (%d bytes)\n", strCode.GetLength());
        return;
    }
    m_strFundCode = strCode;
    SendFundInfoQuery(strCode, nullptr);
    if (CWnd* pAmount = GetDlgItem(IDC_PUR_AMOUNT))
        pAmount->SetFocus();
    // Remembers which code the running query is for.
    m_strQueriedCode = strCode;
    m_bCodeChanging = TRUE; // showing the passed code is no new input
    UpdateData(FALSE);
    m_bCodeChanging = FALSE;
    pParams->Op0();
}

// Uses the kept risk answer when there is one. Otherwise it only sends the query and returns,
// leaving m_strCustomerRisk and the label untouched.
void CDLG_JJRG::ReadRiskStatus() {
    IAddinPort* pPort = GetPort();
    if (!pPort)
        return;
    CKxClientPtr client(pPort->GetClient());
    CKxJobPtr risk(pPort->GetCachedAnswer(client.Get(), trading_text::kFundRiskLevels, 0));
    if (!risk) {
        SendFeatureRequest(this, pPort, m_hWnd, FUNC_RISK_STATUS_QUERY, FUNC_RISK_STATUS_QUERY);
        return;
    }
    CJobAnswerRows rows(risk.Get());
    // An answer without rows leaves both texts empty, and the name and label are then set from
    // these empty texts.
    CString strLevel, strName;
    if (rows.FirstRow()) {
        strLevel = CutGbk(rows.Field(FIELD_RISK_LEVEL_CODE), kRiskFieldBytes);
        strName = CutGbk(rows.Field(FIELD_RISK_LEVEL_NAME), kRiskFieldBytes);
    }
    // Kept whether or not the notice part is shown; only the label below depends on it.
    m_strCustomerRisk = strName;
    if (PurchaseShows(PUR_PART_NOTICE, m_nMode, g_FirmVariant)) {
        CString strText;
        // The string resource must hold two text placeholders, level code first and level name
        // second, as Format cannot check them.
        strText.Format(GetString(nullptr, IDS_PUR_CUSTOMER_RISK), strLevel.GetString(), strName.GetString());
        if (IControlSettings* pLabel = LabelSettings(m_lblRiskLevel))
            pLabel->SetText(strText);
        if (m_lblRiskLevel.GetSafeHwnd()) {
            m_lblRiskLevel.Invalidate();
            m_lblRiskLevel.ShowWindow(SW_SHOW);
        }
    }
}

// Starts the screen afresh each time it is activated. The form is emptied before TakePassOver
// runs; the other way round, the code just taken over would be wiped.
LRESULT CDLG_JJRG::OnFeatureActivate(WPARAM wParam, LPARAM) {
    // 1. An empty form with the code edit.
    ClearFundTexts(FALSE);
    m_strReferrer.Empty();
    if (m_cboCode.GetSafeHwnd())
        m_cboCode.ResetContent();
    ShowCodeChoice(FALSE);
    // Writing a changed text into the code edit raises EN_CHANGE while UpdateData is still
    // running. The flag covers just that span, so that OnCodeChange can tell the program's own
    // writing from typing.
    m_bCodeChanging = TRUE;
    UpdateData(FALSE);
    m_bCodeChanging = FALSE;
    if (IControlSettings* pWords = LabelSettings(m_lblAmountInWords))
        pWords->SetText("");
    const UINT repaint[] = {IDC_PUR_CODE, IDC_PUR_CASH,     IDC_PUR_AMOUNT, IDC_PUR_NAME,
                            IDC_PUR_NAV,  IDC_PUR_REFERRER, IDC_PUR_RISK};
    Repaint(repaint, sizeof(repaint) / sizeof(repaint[0]));

    // 2. The list's title; the code edit has the focus.
    ListCommand(TLM_SETSTYLEVALUE, reinterpret_cast<WPARAM>(GetString(nullptr, IDS_PUR_LIST_TITLE)), 0);
    // Focus goes here first; a passed-over code moves it on to the amount afterwards.
    if (m_editCode.GetSafeHwnd())
        m_editCode.SetFocus();

    // 3. A fund another screen passed over.
    if (PurchaseShows(PUR_PART_PASS_OVER, m_nMode, g_FirmVariant))
        TakePassOver();

    // 4. The customer's risk status.
    if (PurchaseShows(PUR_PART_RISK_STATUS, m_nMode, g_FirmVariant))
        ReadRiskStatus();

    // 5. The code list.
    CKxJobPtr codes(CachedCodeList());
    // A missing list is asked for only when no query for it is already pending.
    if (!codes && !m_bCodeListQueryPending)
        m_bNeedCodeListQuery = TRUE;
    // A needed query is sent whatever wParam says, and the mark is then cleared. With a kept list
    // and no such mark, a query goes out only if the list is not shown yet and wParam is 0.
    if (m_bNeedCodeListQuery) {
        SendCodeListQuery();
        m_bNeedCodeListQuery = FALSE;
    } else if (!m_bCodeListShown && wParam == 0) {
        SendCodeListQuery();
    }
    return 0;
}

// ---- A row of the list -----------------------------------------------------------------------

LRESULT CDLG_JJRG::OnListRowActivate(WPARAM, LPARAM lParam) {
    // 1. The row the list reports ("r," or "r"); "-1" or nothing names none.
    const char* pszReport = reinterpret_cast<const char*>(lParam);
    // A lone row number gets the comma that the report form uses: "7" becomes "7,", while "7,"
    // stays as it is.
    CString strReport(pszReport ? pszReport : "");
    if (!strReport.IsEmpty() && strReport.Find(',') < 0)
        strReport += ",";
    const std::vector<int> rows = ParseRowReport(strReport);
    // Leaves before the form is emptied, so a report without a row does not cost the user what is
    // already entered.
    if (rows.empty())
        return -1;

    // 2. An empty form with the code edit.
    ClearFundTexts(FALSE);
    m_strReferrer.Empty();
    if (m_cboCode.GetSafeHwnd())
        m_cboCode.ResetContent();
    ShowCodeChoice(FALSE);
    const UINT repaint[] = {IDC_PUR_NAME, IDC_PUR_NAV, IDC_PUR_CASH, IDC_PUR_RISK};
    Repaint(repaint, sizeof(repaint) / sizeof(repaint[0]));
    m_bCodeChanging = TRUE;
    UpdateData(FALSE);
    m_bCodeChanging = FALSE;

    // 3. The code list the row belongs to.
    CKxJobPtr codes(CachedCodeList());
    // The form is already empty at this point, and the user is told why no fund follows. 0x10 is
    // the error icon with a single OK button.
    if (!codes) {
        HostMessageBox(GetString(nullptr, IDS_PUR_CODE_LIST_LOST), GetString(nullptr, IDS_PUR_CAPTION_INFO),
                       0x10);
        return -1;
    }

    // 4. The row, by its position in the whole answer.
    m_bListRowFlag255 = FALSE;
    CJobAnswerRows answerRows(codes.Get());
    // Only the first reported row counts: a report of "3,5," fills the form from row 3.
    const PURCHASE_CODE_ROW row = ReadPurchaseCodeRow(answerRows, m_nMode, rows.front());
    // A row past the end of the list (or one without a code) names no fund: nothing is asked.
    if (!row.bExists || row.strCode.IsEmpty())
        return -1;
    m_bListRowFlag397 = row.bFlag397;
    m_bListRowFlag255 = row.bFlag255;

    // 5. The host is told the code.
    m_strQueriedCode = row.strCode;
    if (IAddinPort* pPort = GetPort())
        pPort->LinkCode(0, PurchaseListsOf(m_nMode).nLinkKind, row.strCode);

    // 6. The fund's information.
    SendFundInfoQuery(row.strCode, row.strCompanyCode);
    m_strCompanyCode = row.strCompanyCode;
    m_strFundCode = CutGbk(row.strCode, kCodeMaxChars);
    if (CWnd* pAmount = GetDlgItem(IDC_PUR_AMOUNT))
        pAmount->SetFocus();
    // Guards the code edit as on activation: the query for this row has already been sent, and
    // showing its code must not count as typing.
    m_bCodeChanging = TRUE;
    UpdateData(FALSE);
    m_bCodeChanging = FALSE;
    return 0;
}

// ---- Answers ---------------------------------------------------------------------------------

void CDLG_JJRG::OnOrderClicked() {
    OnOrder();
}

// Ties the class name to the function that creates the screen, so that it can be created by name;
// the object size is registered with it.
void RegisterPurchaseScreen() {
    SetFeatureFactory("CDLG_JJRG", &CreateFeatureObject<CDLG_JJRG>, sizeof(CDLG_JJRG));
}

namespace {

// The comma expression runs the registration while the module's static objects are set up, and the
// constant only exists to trigger it. The order across source files is not fixed, so
// SetFeatureFactory must not rely on static objects elsewhere being ready.
[[maybe_unused]] const bool g_bPurchaseRegistered = (RegisterPurchaseScreen(), true);

} // namespace
