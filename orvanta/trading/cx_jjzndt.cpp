// The plan list: construction, data exchange, opening, layout, activation and the list's buttons.
// The query and the answers: cx_jjzndt_answer.cpp; apply and modify: cx_jjzndt_apply.cpp; the
// revoke: cx_jjzndt_revoke.cpp.
#include "orvanta/trading/cx_jjzndt.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/trading_literals.h"

#include "host/ifeature.h"
#include "host/messages.h"

#include "mfc/ctime.h"

#include <vector>

namespace {

// The list's first place and size, before the first layout, and its options.
constexpr int kListX = 20;
constexpr int kListY = 40;
constexpr int kListWidth = 780;
constexpr int kListHeight = 560;
constexpr WPARAM kListOptions[] = {2, 4};
// The layout: the list from (5, 30) to the client's right and bottom; the top row 4 pixels below the
// top, 3 pixels from the right edge and between controls.
constexpr int kListLeft = 5;
constexpr int kListTop = 30;
constexpr int kRowTop = 4;
constexpr int kRowMargin = 3;
// Firm variants with their own buttons.
constexpr LONG kVariantOwnButtons39 = 39;
constexpr LONG kVariantOwnButtons54 = 54;
constexpr LONG kVariantChangeText1 = 1;
constexpr LONG kVariantNoChecks36 = 36;
// The date range starts this many days back.
constexpr int kDateRangeDays = 30;

} // namespace

// The plan query and the disclosure request both name WM_JOB_ANSWER as their reply message, so
// OnJobAnswer has to tell the answers apart by function number.
BEGIN_MESSAGE_MAP(CCX_JJZNDT, CFeatureDlg)
ON_MESSAGE(WM_JOB_ANSWER, &CCX_JJZNDT::OnJobAnswer)
ON_BN_CLICKED(IDC_PLAN_APPLY, &CCX_JJZNDT::OnApply)
ON_BN_CLICKED(IDC_PLAN_REVOKE, &CCX_JJZNDT::OnRevoke)
ON_BN_CLICKED(IDC_PLAN_SELECT_ALL, &CCX_JJZNDT::OnSelectAll)
ON_BN_CLICKED(IDC_PLAN_SELECT_NONE, &CCX_JJZNDT::OnSelectNone)
ON_BN_CLICKED(IDC_PLAN_REFRESH, &CCX_JJZNDT::OnRefresh)
ON_BN_CLICKED(IDC_PLAN_EXPORT, &CCX_JJZNDT::OnExport)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CCX_JJZNDT::OnListRowActivate)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CCX_JJZNDT::OnFeatureActivate)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CCX_JJZNDT::OnAccountChanged)
ON_WM_SIZE()
ON_BN_CLICKED(IDC_PLAN_MODIFY, &CCX_JJZNDT::OnModify)
ON_MESSAGE(WM_LIST_ROW_COUNT, &CCX_JJZNDT::OnListRowCount)
END_MESSAGE_MAP()

CCX_JJZNDT::CCX_JJZNDT()
    : m_list(HOST_CLASS_LIST), m_bListCreated(FALSE), m_nCancelAnswers(0), m_nCancelFailed(0), m_nCancelOk(0),
      m_nPendingAction(PLAN_ACTION_REVOKE), m_bRedeemMode(FALSE), m_bModifyRequest(FALSE),
      m_bDisclosureAccepted(FALSE), m_bDisclosureRecorded(FALSE), m_pMode(&FindPlanListMode(nullptr)) {
    CHostButton* buttons[] = {&m_btnApply,   &m_btnRevoke, &m_btnSelectAll, &m_btnSelectNone,
                              &m_btnRefresh, &m_btnExport, &m_btnModify};
    for (CHostButton* pButton : buttons)
        pButton->m_nInitParam = 0;
}

CCX_JJZNDT::~CCX_JJZNDT() {
    // The batch's references of its jobs go before the host controls do.
    m_batch.Reset();
}

IFeature* CCX_JJZNDT::CreateObject() {
    return CreateFeatureObject<CCX_JJZNDT>();
}

const FEATURE_CLASS* CCX_JJZNDT::GetFeatureClass() {
    return FindFeatureClass("CCX_JJZNDT");
}

void CCX_JJZNDT::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PLAN_COUNT, m_strCount);
    DDX_Control(pDX, IDC_PLAN_END, m_dtpEnd);
    DDX_Control(pDX, IDC_PLAN_BEGIN, m_dtpBegin);
    struct HostButtonSlot {
        CHostButton* pButton;
        UINT nID;
    };
    const HostButtonSlot buttons[] = {
        {&m_btnApply, IDC_PLAN_APPLY},          {&m_btnRevoke, IDC_PLAN_REVOKE},
        {&m_btnSelectAll, IDC_PLAN_SELECT_ALL}, {&m_btnSelectNone, IDC_PLAN_SELECT_NONE},
        {&m_btnRefresh, IDC_PLAN_REFRESH},      {&m_btnExport, IDC_PLAN_EXPORT},
        {&m_btnModify, IDC_PLAN_MODIFY},
    };
    for (const HostButtonSlot& slot : buttons) {
        // Data exchange runs again with each UpdateData, so a button that already has its window
        // is left alone and the dialog item is replaced only once.
        if (!slot.pButton->GetSafeHwnd())
            slot.pButton->ReplaceDlgItem(GetPort(), m_hWnd, slot.nID);
    }
}

BOOL CCX_JJZNDT::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    IAddinPort* pPort = GetPort();

    // The list.
    m_bListCreated =
        m_list.Create(pPort, m_hWnd, CRect(0, 0, 100, 100), IDC_PLAN_LIST, WS_CHILD | WS_VISIBLE, "");
    if (m_list.GetSafeHwnd())
        m_list.MoveWindow(kListX, kListY, kListWidth, kListHeight);
    if (m_bListCreated) {
        // Each option is switched on by its own message, and only when the list was created.
        for (WPARAM bit : kListOptions)
            ListCommand(TLM_SETOPTION, bit, 1);
    }

    // The mode of the entry.
    IFeatureEntry* pEntry = GetEntry();
    // The constructor already pointed m_pMode at the mode of a null name, so Mode() can be
    // dereferenced before this line. m_bRedeemMode is derived from the mode and has to be set
    // after it.
    m_pMode = &FindPlanListMode(pEntry ? pEntry->GetName() : nullptr);
    m_bRedeemMode = Mode().nKind == PLAN_LIST_REDEEM;

    // The buttons' texts and which of them show.
    auto setText = [this](UINT nID, LPCSTR pszText) {
        // A control the template lacks is passed over, so the calls below need no check of their
        // own.
        if (CWnd* pItem = GetDlgItem(static_cast<int>(nID)))
            pItem->SetWindowText(pszText);
    };
    // The extended mode is tested first: when it is on, variants 39 and 54 keep the common buttons
    // and only the apply text changes.
    if (g_JJZNDTEX != 0) {
        setText(IDC_PLAN_APPLY, GetString(nullptr, IDS_ZNDT_MODIFY));
    } else if (g_FirmVariant == kVariantOwnButtons39 || g_FirmVariant == kVariantOwnButtons54) {
        setText(IDC_PLAN_APPLY, GetString(nullptr, IDS_ZNDT_APPLY_V39));
        setText(IDC_PLAN_MODIFY, GetString(nullptr, IDS_ZNDT_CHANGE_V39));
        ShowItem(IDC_PLAN_SELECT_ALL, FALSE);
        ShowItem(IDC_PLAN_SELECT_NONE, FALSE);
        ShowItem(IDC_PLAN_REVOKE, FALSE);
        for (UINT nID : {IDC_PLAN_APPLY, IDC_PLAN_MODIFY}) {
            CRect rc;
            // Doubles the width from the same left edge: a button 60 pixels wide becomes 120.
            // OnSize reads the current size of each control, so the new width lasts through later
            // layouts.
            if (ItemRect(nID, rc))
                GetDlgItem(static_cast<int>(nID))->MoveWindow(rc.left, rc.top, rc.Width() * 2, rc.Height());
        }
        // Variant 54 shares the branch of 39 but gets its revoke button back.
        if (g_FirmVariant == kVariantOwnButtons54)
            ShowItem(IDC_PLAN_REVOKE, TRUE);
    } else {
        setText(IDC_PLAN_APPLY, GetString(nullptr, IDS_ZNDT_SIGN));
    }
    setText(IDC_PLAN_REVOKE, trading_text::kPlanRevokeText);
    // Runs after the variant branches, so a zero switch hides revoke in variant 54 as well.
    if (g_JJZNDTQX == 0)
        ShowItem(IDC_PLAN_REVOKE, FALSE);
    // Also after the variant branches: the switch shows modify whatever they did, and variant 1
    // then replaces its text.
    if (g_JJZNDTXG != 0) {
        ShowItem(IDC_PLAN_MODIFY, TRUE);
        if (g_FirmVariant == kVariantChangeText1)
            setText(IDC_PLAN_MODIFY, GetString(nullptr, IDS_ZNDT_CHANGE_V1));
    }
    // The plan dialog has no wealth form: without the extended mode a wealth plan is neither applied
    // for nor changed here.
    if (Mode().nKind == PLAN_LIST_WEALTH && g_JJZNDTEX == 0) {
        // Has to follow the g_JJZNDTXG step, which may just have shown the modify button.
        ShowItem(IDC_PLAN_APPLY, FALSE);
        ShowItem(IDC_PLAN_MODIFY, FALSE);
    }

    // The date range.
    if (g_DTSHOWRQ != 0) {
        for (UINT nID : {IDC_PLAN_BEGIN_LABEL, IDC_PLAN_BEGIN, IDC_PLAN_END_LABEL, IDC_PLAN_END})
            ShowItem(nID, TRUE);
        if (g_FirmVariant == kVariantNoChecks36) {
            ShowItem(IDC_PLAN_SELECT_ALL, FALSE);
            ShowItem(IDC_PLAN_SELECT_NONE, FALSE);
        }
        CTime begin;
        // Only the begin date moves, counted from the date the picker holds: 31 May becomes 1 May.
        // With g_DTSHOWRQ at 0 this is skipped, and QueryPlans sends the begin date as the picker
        // has it.
        if (m_dtpBegin.GetSafeHwnd() && m_dtpBegin.GetTime(begin) == GDT_VALID)
            m_dtpBegin.SetTime(begin - CTimeSpan(kDateRangeDays, 0, 0, 0));
    }

    // The answer the host keeps shows at once; the query goes out on activation.
    CKxJobPtr kept(OpenNamedAnswer(pPort, Mode().pszCache));
    // A mode with an empty cache name shows no kept answer, even if the lookup returned one.
    if (kept && Mode().pszCache[0]) {
        m_strCount.Format(GetString(nullptr, IDS_ZNDT_COUNT), kept->GetRowCount());
        ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(static_cast<IKxJob*>(kept)), 1);
    }
    // Brings the count text set just above to its control; without a kept answer the text is still
    // the empty one.
    UpdateData(FALSE);
    return TRUE;
}

LRESULT CCX_JJZNDT::ListCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    // Answers 0 when the list has no window, so callers can send commands without checking whether
    // its creation worked.
    return m_list.GetSafeHwnd() ? m_list.SendMessage(message, wParam, lParam) : 0;
}

void CCX_JJZNDT::ShowCount(int nRows) {
    // The text goes through m_strCount and data exchange rather than straight to the control, so
    // that a later UpdateData(FALSE) writes the same count again.
    m_strCount.Format(GetString(nullptr, IDS_ZNDT_COUNT), nRows);
    UpdateData(FALSE);
    Repaint({IDC_PLAN_COUNT});
}

void CCX_JJZNDT::EnableControls(BOOL bEnable) {
    for (UINT nID : {IDC_PLAN_APPLY, IDC_PLAN_REVOKE, IDC_PLAN_SELECT_ALL, IDC_PLAN_SELECT_NONE,
                     IDC_PLAN_REFRESH, IDC_PLAN_EXPORT}) {
        if (CWnd* pItem = GetDlgItem(static_cast<int>(nID)))
            pItem->EnableWindow(bEnable);
    }
}

void CCX_JJZNDT::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // A size message can arrive while the dialog is still being created, before OnInitDialog has
    // made the list; there is nothing to lay out then.
    if (!m_bListCreated)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    if (m_list.GetSafeHwnd())
        m_list.MoveWindow(kListLeft, kListTop, rcClient.right - kListLeft, rcClient.bottom - kListTop);

    // The top row, rightmost first, by firm variant.
    std::vector<UINT> row = {IDC_PLAN_EXPORT, IDC_PLAN_REFRESH};
    if (g_FirmVariant == kVariantNoChecks36) {
        row.push_back(IDC_PLAN_REVOKE);
    } else if (g_FirmVariant == kVariantOwnButtons39 || g_FirmVariant == kVariantOwnButtons54) {
        if (g_FirmVariant == kVariantOwnButtons54)
            row.push_back(IDC_PLAN_REVOKE);
        if (g_JJZNDTXG != 0)
            row.push_back(IDC_PLAN_MODIFY);
    } else {
        row.push_back(IDC_PLAN_SELECT_NONE);
        row.push_back(IDC_PLAN_SELECT_ALL);
        if (g_JJZNDTQX != 0)
            row.push_back(IDC_PLAN_REVOKE);
        if (g_JJZNDTXG != 0)
            row.push_back(IDC_PLAN_MODIFY);
    }
    row.push_back(IDC_PLAN_APPLY);
    row.push_back(IDC_PLAN_COUNT);
    // From here "right" is the right edge of the next control. With a client 800 wide it starts at
    // 797; an export button of 60 takes 737 to 797, and refresh then ends at 734.
    int right = rcClient.right - kRowMargin;
    for (UINT nID : row) {
        CRect rc;
        // A control without a rectangle takes no room, and the next one moves up to its place.
        if (!ItemRect(nID, rc))
            continue;
        GetDlgItem(static_cast<int>(nID))
            ->MoveWindow(right - rc.Width(), rcClient.top + kRowTop, rc.Width(), rc.Height());
        right -= rc.Width() + kRowMargin;
    }
}

void CCX_JJZNDT::OnSelectAll() {
    ListCommand(TLM_SETFLAGS2, 1, 1);
}

void CCX_JJZNDT::OnSelectNone() {
    ListCommand(TLM_SETFLAGS2, 0, 0);
}

void CCX_JJZNDT::OnExport() {
    ListCommand(TLM_EXPORT, 0, 0);
}

void CCX_JJZNDT::OnRefresh() {
    // The null job takes the old answer off the list before the new query goes out.
    ListCommand(TLM_SETJOB, 0, 1);
    // The tag repeats the function number. OnJobAnswer does not read it and goes by the job's own
    // number.
    QueryPlans(Mode().nQueryFunc, static_cast<int>(Mode().nQueryFunc));
}

LRESULT CCX_JJZNDT::OnListRowCount(WPARAM wParam, LPARAM) {
    // The list reports its own number of rows, which replaces the count taken from the answer.
    ShowCount(static_cast<int>(wParam));
    return 0;
}

LRESULT CCX_JJZNDT::OnFeatureActivate(WPARAM, LPARAM) {
    // A mode without a title ID sends an empty text, so no null pointer reaches the list.
    ListCommand(TLM_SETSTYLEVALUE,
                reinterpret_cast<WPARAM>(Mode().nTitleId ? GetString(nullptr, Mode().nTitleId) : ""), 0);
    FocusItem(IDC_PLAN_APPLY);
    // Each activation asks again, which brings the list up to date after an account change that
    // OnAccountChanged passed over.
    QueryPlans(Mode().nQueryFunc, static_cast<int>(Mode().nQueryFunc));
    // FALSE only asks for the recorded state. The answer sets m_bDisclosureAccepted, which spares
    // the investor the disclosure notice on apply.
    if (g_FirmVariant == 33)
        SendDisclosureState(FALSE);
    return 0;
}

LRESULT CCX_JJZNDT::OnAccountChanged(WPARAM, LPARAM) {
    IAddinPort* pPort = GetPort();
    IFeature* pActive = pPort ? pPort->GetActiveFeature() : nullptr;
    // Only the active screen asks at once, so an account change does not set off a query from each
    // open plan list.
    if (pActive && pActive->GetHwnd() == m_hWnd)
        QueryPlans(Mode().nQueryFunc, static_cast<int>(Mode().nQueryFunc));
    return 0;
}

void RegisterPlanListScreen() {
    // The size goes along with the factory and must be that of the class CreateObject makes.
    SetFeatureFactory("CCX_JJZNDT", &CCX_JJZNDT::CreateObject, sizeof(CCX_JJZNDT));
}

namespace {

// The comma expression runs the registration while the module's static objects are initialised;
// the value itself is not read.
[[maybe_unused]] const bool g_bPlanListRegistered = (RegisterPlanListScreen(), true);

} // namespace
