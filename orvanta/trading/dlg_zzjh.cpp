// The value-added plan screen: construction, data exchange, opening, the reserved-funds layout and
// tip, the list and activation.
#include "orvanta/trading/dlg_zzjh.h"

#include "orvanta/frame/home_file.h"

#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/layout_helpers.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/chinese_convert.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/plan_row.h"
#include "orvanta/trading/trading_literals.h"

#include "host/icontrol.h"
#include "host/ifeature.h"
#include "host/messages.h"
#include "host/protocol.h"

#include "win/inifile.h"

#include "mfc/ctime.h"

#include <strings.h>

#include <vector>

namespace {

// The most bytes of the tip read from the file.
constexpr COLORREF kRed = 255;
// The tip label is this many times its template height.
constexpr int kTipLines = 8;
// The list starts this far right of and below the client's corner.
constexpr int kListLeft = 240;
constexpr int kListTop = 25;
constexpr WPARAM kListOption = 8;

// Ties a feature name to the layout and query the screen uses. OnInitDialog compares without
// regard to case; a name not in the table leaves the ZZJH_MODE_NONE set by the constructor, and
// the screen then opens with the list and the contracts query.
struct ZZJH_ENTRY {
    const char* pszFeature;
    WORD nMode;
};
const ZZJH_ENTRY kEntries[] = {
    {"ZZJHBLDSZ", ZZJH_MODE_QUOTA},
    {"ZZJHZTWH", ZZJH_MODE_STATUS},
    {"ZZJHYLZJSZ", ZZJH_MODE_FUNDS},
};

// A contract field read into 512 bytes, without leading and trailing blanks.
CString ReadTrimmed(IKxJob* pJob, int nField) {
    CString text = ReadFieldGbk(pJob, nField, 511);
    text.Trim();
    return text;
}

} // namespace

// The refill button goes to OnCloseButton and so to OnCancel: in the funds mode it empties the
// quota, in the other modes it does nothing.
BEGIN_MESSAGE_MAP(CDlgzzjh, CFeatureDlg)
ON_BN_CLICKED(IDC_ZZJH_SUBMIT, &CDlgzzjh::OnSubmit)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_ZZJH_REFILL, &CDlgzzjh::OnCloseButton)
ON_EN_CHANGE(IDC_ZZJH_QUOTA, &CDlgzzjh::OnQuotaChange)
ON_MESSAGE(WM_JOB_ANSWER, &CDlgzzjh::OnJobAnswer)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CDlgzzjh::OnFeatureActivate)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CDlgzzjh::OnListRowActivate)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CDlgzzjh::OnAccountChanged)
END_MESSAGE_MAP()

CDlgzzjh::CDlgzzjh()
    : m_wndList(HOST_CLASS_LIST), m_bListCreated(FALSE), m_nMode(ZZJH_MODE_NONE), m_nStatus(-1) {
    m_btnSubmit.m_nInitParam = 0;
    m_btnCancel.m_nInitParam = 0;
    m_lblTip.m_nInitParam = 0;
}

CDlgzzjh::~CDlgzzjh() = default;

IFeature* CDlgzzjh::CreateObject() {
    return CreateFeatureObject<CDlgzzjh>();
}

// The name must stay the one RegisterValueAddedScreen gives its factory to, or the lookup finds
// another record or none.
const FEATURE_CLASS* CDlgzzjh::GetFeatureClass() {
    return FindFeatureClass("CDlgzzjh");
}

// Runs at each UpdateData, in both directions. The quota edit is bound twice, as a control and as
// text, so UpdateData(FALSE) also overwrites what stands in it with m_strQuota.
void CDlgzzjh::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZZJH_CURRENCY, m_cboCurrency);
    DDX_Control(pDX, IDC_ZZJH_STATUS, m_cboStatus);
    DDX_Control(pDX, IDC_ZZJH_QUOTA, m_editQuota);
    DDX_Text(pDX, IDC_ZZJH_CODE, m_strCode);
    DDX_Text(pDX, IDC_ZZJH_NAME, m_strName);
    DDX_Control(pDX, IDC_ZZJH_DATE, m_dtpDate);
    DDX_Text(pDX, IDC_ZZJH_QUOTA, m_strQuota);
    // Must follow the DDX_Text of the quota, as the check applies to the control exchanged last.
    // Twelve characters pass; thirteen make UpdateData(TRUE) fail.
    DDV_MaxChars(pDX, m_strQuota, 12);
    DDX_Text(pDX, IDC_ZZJH_CURRENT, m_strCurrentAmount);
    DDX_Text(pDX, IDC_ZZJH_SET_TIME, m_strSetTime);
    struct Slot {
        CHostControlEx* pControl;
        UINT nID;
    };
    const Slot slots[] = {
        {&m_btnSubmit, IDC_ZZJH_SUBMIT}, {&m_btnCancel, IDC_ZZJH_REFILL}, {&m_lblTip, IDC_ZZJH_TIP}};
    // The template items are replaced by host controls on the first exchange only; later exchanges
    // find the window there and leave it alone.
    for (const Slot& slot : slots) {
        if (!slot.pControl->GetSafeHwnd())
            slot.pControl->ReplaceDlgItem(GetPort(), m_hWnd, slot.nID);
    }
}

// The mode is settled first, because the layout, the making of the list and the function QueryPlan
// asks for all depend on it.
BOOL CDlgzzjh::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    if (m_dtpDate.GetSafeHwnd())
        m_dtpDate.SetTime(CTime::GetCurrentTime());

    IFeatureEntry* pEntry = GetEntry();
    const char* pszFeature = pEntry ? pEntry->GetName() : nullptr;
    for (const ZZJH_ENTRY& entry : kEntries) {
        if (pszFeature && strcasecmp(entry.pszFeature, pszFeature) == 0)
            m_nMode = entry.nMode;
    }

    if (m_nMode == ZZJH_MODE_STATUS) {
        ShowItem(IDC_ZZJH_STATUS_LABEL, TRUE);
        ShowItem(IDC_ZZJH_STATUS, TRUE);
        ShowItem(IDC_ZZJH_QUOTA_LABEL, FALSE);
        ShowItem(IDC_ZZJH_QUOTA, FALSE);
        if (m_cboStatus.GetSafeHwnd()) {
            // Emptied first, so that nothing from the template stands before the two states and
            // the selection of item 0 is the normal one.
            m_cboStatus.ResetContent();
            m_cboStatus.AddString(GetString(nullptr, IDS_ZZJH_STATUS_NORMAL));
            m_cboStatus.AddString(GetString(nullptr, IDS_ZZJH_STATUS_PAUSED));
            m_cboStatus.SetCurSel(0);
        }
    }

    // The funds mode has one fixed currency, so its box is filled with that entry and locked. This
    // mode makes no list: m_bListCreated stays FALSE, and OnSize and ListCommand then do nothing.
    if (m_nMode == ZZJH_MODE_FUNDS) {
        if (m_cboCurrency.GetSafeHwnd()) {
            m_cboCurrency.ResetContent();
            m_cboCurrency.AddString(trading_text::kZzjhCurrency);
            m_cboCurrency.SetCurSel(0);
            m_cboCurrency.EnableWindow(FALSE);
        }
        if (CWnd* pSubmit = GetDlgItem(IDC_ZZJH_SUBMIT))
            pSubmit->SetWindowText(GetString(nullptr, IDS_NOTICE_OK));
        if (CWnd* pRefill = GetDlgItem(IDC_ZZJH_REFILL))
            pRefill->SetWindowText(GetString(nullptr, IDS_ZZJH_REFILL));
        StackFundsRows();
        LoadTip();
    } else {
        // The rectangle is only a start; OnSize gives the list its real place.
        m_bListCreated = m_wndList.Create(GetPort(), m_hWnd, CRect(0, 0, 100, 100), IDC_ZZJH_LIST,
                                          WS_CHILD | WS_VISIBLE, "");
        if (m_bListCreated)
            ListCommand(TLM_SETOPTION, kListOption, 1);
    }
    QueryPlan();
    return TRUE;
}

// Turns the template into the funds layout: hides the code, name and date rows, then stacks the
// remaining controls from the place of the code row downwards. Without the rectangles of both code
// and name there is no spacing to go by, and the controls keep their template places.
void CDlgzzjh::StackFundsRows() {
    for (UINT nID : {IDC_ZZJH_CODE_LABEL, IDC_ZZJH_CODE, IDC_ZZJH_NAME_LABEL, IDC_ZZJH_NAME,
                     IDC_ZZJH_DATE_LABEL, IDC_ZZJH_DATE})
        ShowItem(nID, FALSE);
    CRect rcCode;
    CRect rcName;
    if (!ItemRect(IDC_ZZJH_CODE, rcCode) || !ItemRect(IDC_ZZJH_NAME, rcName))
        return;
    // The template's own spacing is reused. With the code item from 40 to 60 and the name item
    // starting at 68, the gap is 8 and the stacking starts with y at 32.
    const int nGap = rcName.top - rcCode.bottom;
    int y = rcCode.top - nGap;
    // The order here is the order on the screen. bAdvance is FALSE for the first of two items that
    // share a row (a label and its field, or the two buttons) and TRUE for the last item of a row.
    const struct {
        UINT nID;
        BOOL bExtra;
        BOOL bAdvance;
    } rows[] = {
        {IDC_ZZJH_CURRENCY_LABEL, TRUE, FALSE},
        {IDC_ZZJH_CURRENCY, FALSE, TRUE},
        {IDC_ZZJH_CURRENT_LABEL, FALSE, FALSE},
        {IDC_ZZJH_CURRENT, FALSE, TRUE},
        {IDC_ZZJH_SET_TIME_LABEL, FALSE, FALSE},
        {IDC_ZZJH_SET_TIME, FALSE, TRUE},
        {IDC_ZZJH_QUOTA_LABEL, FALSE, FALSE},
        {IDC_ZZJH_QUOTA, FALSE, TRUE},
        {IDC_ZZJH_REFILL, FALSE, FALSE},
        {IDC_ZZJH_SUBMIT, FALSE, TRUE},
        {IDC_ZZJH_WORDS, TRUE, TRUE},
        {IDC_ZZJH_TIP, TRUE, TRUE},
    };
    for (const auto& row : rows)
        StackControl(this, row.nID, row.bExtra, &y, row.bAdvance, nGap);
    CRect rcTip;
    // Done after the stacking, since it reads the rectangle the tip has by then. Only the height
    // grows: 20 becomes 160.
    if (ItemRect(IDC_ZZJH_TIP, rcTip))
        GetDlgItem(IDC_ZZJH_TIP)
            ->MoveWindow(rcTip.left, rcTip.top, rcTip.Width(), rcTip.Height() * kTipLines);
}

void CDlgzzjh::LoadTip() {
    IAddinPort* pPort = GetPort();
    if (!pPort || !pPort->GetHomeDir())
        return;
    const CString strTip = ReadTradeTip(pPort, trading_text::kZzjhTipsKey);
    if (IControlSettings* pTip = m_lblTip.GetSettings()) {
        pTip->SetText(strTip);
        pTip->SetTextColor(kRed);
    }
}

// Gives 0 when there is no list window, so callers need not ask for the mode first.
LRESULT CDlgzzjh::ListCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_wndList.GetSafeHwnd() ? m_wndList.SendMessage(message, wParam, lParam) : 0;
}

void CDlgzzjh::EnableControls(BOOL bEnable) {
    for (UINT nID : {IDC_ZZJH_SUBMIT, IDC_ZZJH_REFILL, IDC_ZZJH_LIST}) {
        if (CWnd* pItem = GetDlgItem(static_cast<int>(nID)))
            pItem->EnableWindow(bEnable);
    }
}

// Asks for the data of the whole screen, with no code or company set. The result is 1 even when no
// job could be made; a caller can't tell from it whether a query went out.
int CDlgzzjh::QueryPlan() {
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (!job) {
        DebugTrace("value-added plan: no job for the activation query\n");
        return 1;
    }
    const int nFunc = m_nMode == ZZJH_MODE_FUNDS ? FUNC_ZZJH_TRADES_QUERY : FUNC_ZZJH_CONTRACTS_QUERY;
    job->Reset(0);
    job->SetFuncNo(nFunc);
    SendOutstanding(job, nFunc);
    return 1;
}

// Keeps the job as the one awaited before sending it, so that its answer can be matched whenever
// it comes. A newer query takes the place of an older one, whose answer TakeOutstanding then turns
// down.
void CDlgzzjh::SendOutstanding(IKxJob* pJob, int nTag) {
    BeginWaitAndDisable();
    // This reference is for m_outstanding; the caller's own pointer still releases the one it
    // holds.
    pJob->GetRef();
    m_outstanding.Reset(pJob);
    pJob->Send(m_hWnd, WM_JOB_ANSWER, nTag, 0);
}

// Matches by the job itself, not by function number, so a late answer to an earlier query of the
// same kind is told apart. A match is good once: the job is let go here, and a second call with it
// gives FALSE. A caller that goes on using the answer needs its own reference.
BOOL CDlgzzjh::TakeOutstanding(IKxJob* pAnswer) {
    if (!m_outstanding || static_cast<IKxJob*>(m_outstanding) != pAnswer)
        return FALSE;
    m_outstanding.Reset();
    return TRUE;
}

void CDlgzzjh::EndRequest() {
    EndWaitAndEnable();
}

// Takes the contract of the activated row from the kept contract list, shows its code and name,
// and asks for the trades of that code.
LRESULT CDlgzzjh::OnListRowActivate(WPARAM, LPARAM lParam) {
    // The row number, before a comma when the list adds one; anything else names no row.
    const CString strRow =
        CString(reinterpret_cast<const char*>(lParam) ? reinterpret_cast<const char*>(lParam) : "")
            .SpanExcluding(",");
    const int nRow = PlanCode(strRow);
    // While a query is out the row is ignored, so the code and company in the form don't change
    // under it.
    if (nRow < 0 || m_outstanding)
        return -1;
    IAddinPort* pPort = GetPort();
    CKxJobPtr stored(OpenNamedAnswer(pPort, trading_text::kZzjhContractList));
    if (!stored) {
        EndRequest();
        Box(IDS_DZHT_ANSWER_GONE, IDS_DZHT_CAPTION_INFO, MB_ICONERROR);
        return -1;
    }
    // A row the kept answer does not have leaves the form as it was.
    if (!SeekAnswerRow(stored, nRow))
        return 0;
    m_strCode = ReadTrimmed(stored, FIELD_ITEM_CODE);
    m_strName = ReadTrimmed(stored, FIELD_ITEM_NAME);
    m_strCompany = ReadTrimmed(stored, FIELD_393);
    UpdateData(FALSE);
    Repaint({IDC_ZZJH_CODE, IDC_ZZJH_NAME});
    // Checked after the form is written: a row without a code shows as empty, and no query is sent
    // for it.
    if (m_strCode.IsEmpty()) {
        EndRequest();
        return -1;
    }
    CKxClientPtr client(pPort->GetClient());
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (!job)
        return 0;
    job->Reset(0);
    job->SetFuncNo(FUNC_ZZJH_TRADES_QUERY);
    job->SetField(FIELD_FUND_CODE, m_strCode, 0);
    job->SetField(FIELD_COMPANY_CODE, m_strCompany, 0);
    job->SetField(FIELD_PARAM_TEXT, m_strParam, 0);
    SendOutstanding(job, FUNC_ZZJH_TRADES_QUERY);
    return 0;
}

LRESULT CDlgzzjh::OnFeatureActivate(WPARAM wParam, LPARAM) {
    if (CWnd* pWords = GetDlgItem(IDC_ZZJH_WORDS))
        pWords->SetWindowText("");
    Repaint({IDC_ZZJH_WORDS});
    // The first activation follows the screen's making, whose query is on its way already; a later
    // one (the host bringing the screen back) asks again.
    if (wParam == 0)
        QueryPlan();
    return 1;
}

// The list is emptied at once, so the former account's rows don't stay in view. Only the active
// screen asks again here; one in the background does so in OnFeatureActivate when it is brought
// back.
LRESULT CDlgzzjh::OnAccountChanged(WPARAM, LPARAM) {
    ListCommand(TLM_SETJOB, 0, 0);
    IAddinPort* pPort = GetPort();
    IFeature* pActive = pPort ? pPort->GetActiveFeature() : nullptr;
    if (pActive && pActive->GetHwnd() == m_hWnd)
        QueryPlan();
    return 0;
}

// Sizes can arrive before OnInitDialog has made the list, hence the check. A client area of 800 by
// 600 gives a list at 240, 25 that is 560 wide and 575 high.
void CDlgzzjh::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    if (!m_bListCreated || !m_wndList.GetSafeHwnd())
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    m_wndList.MoveWindow(rcClient.left + kListLeft, rcClient.top + kListTop, rcClient.Width() - kListLeft,
                         rcClient.Height() - kListTop);
}

void CDlgzzjh::OnCloseButton() {
    OnCancel();
}

// Replaces the dialog's usual cancel and does not call the base, so the screen stays open.
void CDlgzzjh::OnCancel() {
    if (m_nMode != ZZJH_MODE_FUNDS)
        return;
    m_strQuota.Empty();
    // Both texts are emptied before the edit is written, because writing it can raise the change
    // notice and OnQuotaChange should find them already empty.
    m_strLastQuota.Empty();
    UpdateData(FALSE);
    Repaint({IDC_ZZJH_QUOTA});
}

void RegisterValueAddedScreen() {
    SetFeatureFactory("CDlgzzjh", &CDlgzzjh::CreateObject, sizeof(CDlgzzjh));
}

namespace {

// Exists for its initialiser, which registers the factory at module load; the comma expression
// only supplies a value for the constant. The registration therefore can't count on statics of
// other source files being ready.
[[maybe_unused]] const bool g_bValueAddedRegistered = (RegisterValueAddedScreen(), true);

} // namespace
