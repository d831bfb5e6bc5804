// The conversion screen: construction, data exchange, the layout of the form and the two lists,
// activation, refresh and account change. The inputs are in jjwt_jjzh_input.cpp.
#include "orvanta/trading/jjwt_jjzh.h"
#include "orvanta/trading/jjwt_jjzh_shared.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/layout_helpers.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/conversion_charge.h"
#include "orvanta/trading/firm_variants.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/frame/home_file.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/screen_job.h"
#include "orvanta/trading/trading_literals.h"

#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "win/window.h"

#include <cstdlib>
#include <strings.h>

using namespace jjzh_screen;

// Builds the conversion form and keeps its layout and contents in step with the host's messages.
// OnInitDialog first fixes the mode, which selects the holdings query, then stacks the optional
// rows by configuration and creates the two lists. Activation clears the form and asks for the
// holdings; the answers come back through OnJobAnswer, which fills the lists and the bound
// strings. The fields are shown by UpdateData(FALSE), so a member has to be set before the
// exchange that displays it. m_bListCreated keeps sizing and holdings list commands away until
// that list exists.
BEGIN_MESSAGE_MAP(CJJWT_JJZH, CFeatureDlg)
ON_WM_SIZE()
ON_NOTIFY(UDN_DELTAPOS, IDC_JJZH_SPIN, &CJJWT_JJZH::OnSharesSpin)
ON_BN_CLICKED(IDC_JJZH_OK, &CJJWT_JJZH::OnConvert)
ON_EN_CHANGE(IDC_JJZH_SOURCE, &CJJWT_JJZH::OnSourceCodeChange)
ON_EN_CHANGE(IDC_JJZH_TARGET, &CJJWT_JJZH::OnTargetCodeChange)
ON_MESSAGE(WM_JOB_ANSWER, &CJJWT_JJZH::OnJobAnswer)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CJJWT_JJZH::OnListRowActivate)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CJJWT_JJZH::OnFeatureActivate)
ON_MESSAGE(WM_MOUSEMOVE, &CJJWT_JJZH::OnDefaultPassThrough)
ON_EN_CHANGE(IDC_JJZH_SHARES, &CJJWT_JJZH::OnSharesChange)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CJJWT_JJZH::OnAccountChanged)
ON_MESSAGE(WM_FEATURE_REFRESH, &CJJWT_JJZH::OnFeatureRefresh)
END_MESSAGE_MAP()

CJJWT_JJZH::CJJWT_JJZH() : m_wndHoldList(HOST_CLASS_LIST), m_wndCodeList(HOST_CLASS_LIST) {
    m_btnOK.m_nInitParam = 0;
    m_lblTip.m_nInitParam = 0;
    // Fund holdings are the starting value; InitMode sets the final number once the entry's name
    // can be read.
    m_nFuncNo = FUNC_FUND_HOLDINGS_QUERY;
}

CJJWT_JJZH::~CJJWT_JJZH() = default;

// Runs on every UpdateData, in both directions. While it writes to the controls m_bShowingData is
// TRUE, because setting an edit's text raises EN_CHANGE just as typing does, and the flag tells
// the two apart.
void CJJWT_JJZH::DoDataExchange(CDataExchange* pDX) {
    // The old value is restored at the end instead of FALSE, since OnJobAnswer sets the flag
    // itself around its own UpdateData and the nested exchange must not clear it early.
    const BOOL bWas = m_bShowingData;
    m_bShowingData = !pDX->m_bSaveAndValidate;
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JJZH_SHARES, m_editShares);
    DDX_Control(pDX, IDC_JJZH_CHARGE, m_cboCharge);
    DDX_Control(pDX, IDC_JJZH_TARGET, m_editTarget);
    DDX_Control(pDX, IDC_JJZH_SOURCE, m_editSource);
    DDX_Control(pDX, IDC_JJZH_LARGE, m_cboLargeRedeem);
    DDX_Text(pDX, IDC_JJZH_SOURCE, m_strSourceCode);
    DDX_Text(pDX, IDC_JJZH_MAX, m_strMaxShares);
    DDX_Text(pDX, IDC_JJZH_SHARES, m_strShares);
    DDX_Text(pDX, IDC_JJZH_TARGET, m_strTargetCode);
    // The replacement is made once: later exchanges find a window handle and leave the button
    // alone. The tip label below follows the same rule.
    if (!m_btnOK.GetSafeHwnd())
        m_btnOK.ReplaceDlgItem(GetPort(), m_hWnd, IDC_JJZH_OK);
    DDX_Text(pDX, IDC_JJZH_RISK, m_strFundRisk);
    if (!m_lblTip.GetSafeHwnd())
        m_lblTip.ReplaceDlgItem(GetPort(), m_hWnd, IDC_JJZH_TIPS);
    m_bShowingData = bWas;
}

// A missing entry or a null name gives an empty string, so callers can compare the result without
// a null check.
CString CJJWT_JJZH::FeatureId() {
    IFeatureEntry* pEntry = GetEntry();
    LPCSTR pszName = pEntry ? pEntry->GetName() : nullptr;
    return CString(pszName ? pszName : "");
}

// Sets m_nMode and m_nFuncNo together, and they have to stay paired: IsWealth reads the function
// number, while the tips and the customer risk step read the mode. The name is compared without
// regard to case, and an empty or unknown one means the fund mode.
void CJJWT_JJZH::InitMode() {
    const CString strId = FeatureId();
    if (strcasecmp(strId, "financ.LCZH") == 0) {
        m_nMode = 1;
        m_nFuncNo = FUNC_WEALTH_HOLDINGS_QUERY;
    } else {
        m_nMode = 0;
        m_nFuncNo = FUNC_FUND_HOLDINGS_QUERY;
    }
}

// The name under which OnJobAnswer keeps the holdings answer, chosen by the function number
// through IsWealth.
LPCSTR CJJWT_JJZH::HoldingsName() const {
    return IsWealth() ? trading_text::kWealthHoldings : trading_text::kFundHoldings;
}

// The steps depend on each other: the mode decides the tips and the query, each optional row is
// placed from the bottom of the one before, and the amount in words goes under the button only
// after the button's last move.
BOOL CJJWT_JJZH::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    InitMode();
    IAddinPort* pPort = GetPort();
    if (m_editSource.GetSafeHwnd())
        m_editSource.LimitText(kCodeLength);
    if (m_editTarget.GetSafeHwnd())
        m_editTarget.LimitText(kCodeLength);
    if (m_editShares.GetSafeHwnd())
        m_editShares.LimitText(12);
    // The guard gets the replaced button's handle if there is one, otherwise that of the plain
    // dialog item.
    m_guard.SetButton(m_btnOK.GetSafeHwnd() ? m_btnOK.GetSafeHwnd() : ::GetDlgItem(m_hWnd, IDC_JJZH_OK));

    // In this variant the source edit and the charge box cannot be used by hand; ApplyChargeType
    // respects this and does not enable the box again.
    if (g_FirmVariant == kVariantSourceFromList) {
        if (CWnd* p = GetDlgItem(IDC_JJZH_SOURCE))
            p->EnableWindow(FALSE);
        if (CWnd* p = GetDlgItem(IDC_JJZH_CHARGE))
            p->EnableWindow(FALSE);
    }

    // The tips of the fund conversion, from the terminal's directory, in red.
    if (m_nMode == 0) {
        CString strTips;
        CRect rcTips;
        if (ReadHomeFile(pPort, trading_text::kOrderTipsFile, strTips) == HOME_FILE_READ &&
            ItemRect(IDC_JJZH_TIPS, rcTips)) {
            if (IControlSettings* pSettings = m_lblTip.GetSettings())
                pSettings->SetText(strTips);
            else if (CWnd* pTips = GetDlgItem(IDC_JJZH_TIPS))
                pTips->SetWindowText(strTips);
            ShowItem(IDC_JJZH_TIPS, TRUE);
            // The label grows by 20 on each side and moves up by 30: left 40 and width 200 become
            // left 20 and width 240. If no text height can be calculated, the template's height
            // stays.
            const int nHeight = CalcTextHeight(this, strTips, IDC_JJZH_TIPS);
            GetDlgItem(IDC_JJZH_TIPS)
                ->MoveWindow(rcTips.left - 20, rcTips.top - 30, rcTips.Width() + 40,
                             nHeight > 0 ? nHeight : rcTips.Height());
        }
    }
    if (IControlSettings* pSettings = m_lblTip.GetSettings())
        pSettings->SetTextColor(kRed);

    CRect rc;
    // m_nNextRowTop is the running top for the next optional row. With the shares edit ending at
    // 150 it starts at 152; a large-redemption row ending at 175 makes it 177, and a charge row 20
    // high then makes it 199, with the button at 201.
    m_nNextRowTop = ItemRect(IDC_JJZH_SHARES, rc) ? rc.bottom + 2 : 0;
    if (m_cboCharge.GetSafeHwnd()) {
        m_cboCharge.ResetContent();
        m_cboCharge.AddString(GetString(nullptr, IDS_ZH_INIT_CHARGE_FRONT));
        m_cboCharge.AddString(GetString(nullptr, IDS_ZH_INIT_CHARGE_BACK));
        m_cboCharge.SetCurSel(0);
    }
    if (g_JJSHFS != 0 && g_JJZHNOJESH == 0 && g_FirmVariant != kVariantLargeRowHidden) {
        ShowItem(IDC_JJZH_LARGE, TRUE);
        ShowItem(IDC_JJZH_LARGE_LABEL, TRUE);
        CRect rcLarge;
        if (ItemRect(IDC_JJZH_LARGE, rcLarge))
            m_nNextRowTop = rcLarge.bottom + 2;
        MoveItemTop(IDC_JJZH_OK, m_nNextRowTop + 2);
    }
    // The charge row goes directly under whichever row came last, and the button is moved again,
    // replacing the position the large-redemption row gave it.
    if (g_JJSFFS != 0) {
        ShowItem(IDC_JJZH_CHARGE, TRUE);
        ShowItem(IDC_JJZH_CHARGE_LABEL, TRUE);
        MoveItemTop(IDC_JJZH_CHARGE_LABEL, m_nNextRowTop);
        MoveItemTop(IDC_JJZH_CHARGE, m_nNextRowTop);
        CRect rcCharge;
        if (ItemRect(IDC_JJZH_CHARGE, rcCharge))
            m_nNextRowTop += rcCharge.Height() + 2;
        MoveItemTop(IDC_JJZH_OK, m_nNextRowTop + 2);
        if (g_HAVEC != 0)
            ApplyChargeType(0);
    }
    if (g_FirmVariant == kVariantRiskRow) {
        ShowItem(IDC_JJZH_RISK_LABEL, TRUE);
        ShowItem(IDC_JJZH_RISK, TRUE);
        CRect a, b;
        if (ItemRect(IDC_JJZH_MAX, a) && ItemRect(IDC_JJZH_SHARES, b)) {
            // The pitch is measured before anything moves. With tops at 100 and 124 it is 24, and
            // the listed controls go down by that much to make room for the risk row. This runs
            // after the optional rows are placed, so their new positions are shifted too.
            const int pitch = b.top - a.top;
            for (UINT id : {IDC_JJZH_MAX, IDC_JJZH_MAX_LABEL, IDC_JJZH_SPIN, IDC_JJZH_SHARES,
                            IDC_JJZH_SHARES_LABEL, IDC_JJZH_LARGE, IDC_JJZH_LARGE_LABEL, IDC_JJZH_CHARGE,
                            IDC_JJZH_CHARGE_LABEL, IDC_JJZH_OK}) {
                CRect r;
                if (ItemRect(id, r))
                    GetDlgItem(static_cast<int>(id))->MoveWindow(r.left, r.top + pitch, r.Width(), pitch);
            }
        }
    }
    // Read again here, as the steps above may have moved the button.
    CRect rcOk;
    if (ItemRect(IDC_JJZH_OK, rcOk)) {
        ShowItem(IDC_JJZH_SHARES_WORDS, TRUE);
        MoveItemTop(IDC_JJZH_SHARES_WORDS, rcOk.bottom + 5);
    }

    // The 100 by 100 rectangle is only a placeholder; HideReferenceList at the end of this method
    // gives both lists their real places.
    m_bListCreated = m_wndHoldList.Create(pPort, m_hWnd, CRect(0, 0, 100, 100), IDC_JJZH_HOLD_LIST,
                                          WS_CHILD | WS_VISIBLE, "");
    m_wndCodeList.Create(pPort, m_hWnd, CRect(0, 0, 100, 100), IDC_JJZH_REF_LIST, WS_CHILD | WS_VISIBLE, "");

    // The accounts and the fund codes are asked for only when no kept answer exists. OnJobAnswer
    // stores both under the same names, so a later opening of the screen can find them there.
    CKxJobPtr accounts(OpenNamedAnswer(pPort, trading_text::kFundAccounts));
    // When both are shown, the tips go below the amount in words and keep the width and height set
    // above.
    if (IsShown(IDC_JJZH_SHARES_WORDS) && IsShown(IDC_JJZH_TIPS)) {
        CRect rcWords, rcTips;
        if (ItemRect(IDC_JJZH_SHARES_WORDS, rcWords) && ItemRect(IDC_JJZH_TIPS, rcTips))
            GetDlgItem(IDC_JJZH_TIPS)
                ->MoveWindow(rcWords.left, rcWords.bottom + 5, rcTips.Width(), rcTips.Height());
    }
    if (!accounts)
        SendPlainQuery(this, FUNC_FUND_ACCOUNTS_QUERY);
    CKxJobPtr codes(OpenNamedAnswer(pPort, trading_text::kFundCodes));
    if (!codes)
        SendPlainQuery(this, FUNC_FUND_CODES_QUERY);

    // This job is never sent. It carries only the function number, so the holdings list can set up
    // its columns before a real answer arrives. The option has to be set before the job is handed
    // over.
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (job) {
        job->Reset(0);
        job->SetFuncNo(m_nFuncNo);
        HoldCommand(TLM_SETOPTION, kOptionColumnsOnly, 1);
        HoldCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
    }
    if (m_cboLargeRedeem.GetSafeHwnd()) {
        m_cboLargeRedeem.ResetContent();
        m_cboLargeRedeem.AddString(GetString(nullptr, IDS_ZH_LARGE_CANCEL));
        m_cboLargeRedeem.AddString(GetString(nullptr, IDS_ZH_LARGE_POSTPONE));
        m_cboLargeRedeem.SetCurSel(0);
    }
    HideReferenceList();
    UpdateData(FALSE);
    return TRUE;
}

// A request to enable is refused while the guard reports a submission, so code that ends a
// conversion must call m_guard.Stop() before calling this.
void CJJWT_JJZH::EnableControls(BOOL bEnable) {
    const BOOL bOn = bEnable && !m_guard.IsSubmitting();
    if (CWnd* pButton = GetDlgItem(IDC_JJZH_OK))
        pButton->EnableWindow(bOn);
}

// ---- Helpers ----------------------------------------------------------------------------------------

void CJJWT_JJZH::MoveItemTop(UINT nID, int nTop) {
    CRect rc;
    if (ItemRect(nID, rc))
        GetDlgItem(static_cast<int>(nID))->MoveWindow(rc.left, nTop, rc.Width(), rc.Height());
}

// Returns 0 without sending when the list is not there. SendMessage returns only after the list
// has handled the command, so callers may pass pointers to local strings and jobs.
LRESULT CJJWT_JJZH::HoldCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_bListCreated && m_wndHoldList.GetSafeHwnd() ? m_wndHoldList.SendMessage(message, wParam, lParam)
                                                         : 0;
}

LRESULT CJJWT_JJZH::CodeCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_wndCodeList.GetSafeHwnd() ? m_wndCodeList.SendMessage(message, wParam, lParam) : 0;
}

void CJJWT_JJZH::SetSharesWords(LPCSTR pszText) {
    if (CWnd* pItem = GetDlgItem(IDC_JJZH_SHARES_WORDS))
        pItem->SetWindowText(pszText ? pszText : "");
    Repaint({IDC_JJZH_SHARES_WORDS});
}

// Writes the source code from the program, with m_bWritingSource marking the resulting change
// notification as not typed. UpdateData(FALSE) writes every bound field, not just the source, so
// callers empty the other members first and text not yet read into its member is overwritten.
void CJJWT_JJZH::WriteSource(const CString& strCode) {
    m_bWritingSource = TRUE;
    m_strSourceCode = strCode;
    UpdateData(FALSE);
    m_bWritingSource = FALSE;
}

void CJJWT_JJZH::ApplyChargeType(int nType) {
    m_nChargeType = nType;
    if (!m_cboCharge.GetSafeHwnd())
        return;
    // The type counts from 1 and the box from 0: type 1 selects entry 0, type 2 entry 1, and type
    // 0 gives -1, which clears the selection.
    m_cboCharge.SetCurSel(nType - 1 >= 0 && nType - 1 < m_cboCharge.GetCount() ? nType - 1 : -1);
    if (g_HAVEC == 0)
        return;
    static const UINT kWords[3] = {IDS_ZH_CHARGE_FRONT, IDS_ZH_CHARGE_BACK, IDS_ZH_CHARGE_C};
    // With g_HAVEC set, the entries depend on the type and the box is refilled. Each nItems value
    // indexes kWords and must be 0 to 2; it is also kept as item data, because an entry's position
    // no longer tells its kind. With items 0 and 2, position 1 holds kind 2.
    const CONVERSION_CHARGE_ITEMS& line = ConversionChargeItems(nType);
    m_cboCharge.ResetContent();
    for (int i = 0; i < line.nCount; ++i) {
        const int n = m_cboCharge.AddString(GetString(nullptr, kWords[line.nItems[i]]));
        m_cboCharge.SetItemData(n, static_cast<DWORD_PTR>(line.nItems[i]));
    }
    m_cboCharge.SetCurSel(line.nSelect);
    if (g_FirmVariant != kVariantSourceFromList)
        m_cboCharge.EnableWindow(line.bEnabled);
}

// ---- Layout -----------------------------------------------------------------------------------------

void CJJWT_JJZH::HideReferenceList() {
    CRect rcClient, rcTitle;
    GetClientRect(&rcClient);
    if (!ItemRect(IDC_JJZH_REF_TITLE, rcTitle))
        return;
    if (m_wndHoldList.GetSafeHwnd())
        m_wndHoldList.MoveWindow(rcTitle.left, rcClient.top + kListTop, rcClient.right - rcTitle.left,
                                 rcClient.bottom - rcClient.top - kListTop);
    if (m_wndCodeList.GetSafeHwnd())
        m_wndCodeList.MoveWindow(0, 0, 0, 0);
    ShowItem(IDC_JJZH_REF_TITLE, FALSE);
}

// Splits the same area at the title's right edge. With the title from 220 to 420 in a client 800
// wide, the code list gets 200 and the holdings list the remaining 380.
void CJJWT_JJZH::ShowReferenceList() {
    CRect rcClient, rcTitle;
    GetClientRect(&rcClient);
    if (!ItemRect(IDC_JJZH_REF_TITLE, rcTitle))
        return;
    const int top = rcClient.top + kListTop;
    const int height = rcClient.bottom - top;
    if (m_wndCodeList.GetSafeHwnd())
        m_wndCodeList.MoveWindow(rcTitle.left, top, rcTitle.Width(), height);
    if (m_wndHoldList.GetSafeHwnd())
        m_wndHoldList.MoveWindow(rcTitle.right, top, rcClient.right - rcTitle.right, height);
    ShowItem(IDC_JJZH_REF_TITLE, TRUE);
}

// Both lists keep their top left corner and stretch to the bottom; only the holdings list also
// stretches to the right. Sizes that arrive before the list is created are ignored, as
// OnInitDialog lays the lists out itself.
void CJJWT_JJZH::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    if (!m_bListCreated)
        return;
    CRect rc;
    if (m_wndHoldList.GetSafeHwnd()) {
        m_wndHoldList.GetWindowRect(&rc);
        ScreenToClient(&rc);
        m_wndHoldList.MoveWindow(rc.left, rc.top, cx - rc.left, cy - rc.top);
    }
    if (m_wndCodeList.GetSafeHwnd()) {
        m_wndCodeList.GetWindowRect(&rc);
        ScreenToClient(&rc);
        // A hidden code list has zero width and must stay so, otherwise it would get a height
        // again.
        if (rc.Width() > 0)
            m_wndCodeList.MoveWindow(rc.left, rc.top, rc.Width(), cy - rc.top);
    }
}

// ---- Activation, refresh, account change -------------------------------------------------------------

LRESULT CJJWT_JJZH::OnFeatureActivate(WPARAM, LPARAM) {
    IAddinPort* pPort = GetPort();
    HoldCommand(TLM_SETSTYLEVALUE, pPort ? pPort->GetListStyle() : 0, 0);
    m_strMaxShares.Empty();
    m_strShares.Empty();
    m_strTargetCode.Empty();
    m_strFundRisk.Empty();
    m_strCustomerRisk.Empty();
    WriteSource(CString());
    SetSharesWords("");
    Repaint({IDC_JJZH_MAX, IDC_JJZH_RISK});
    HideReferenceList();
    SendPlainQuery(this, m_nFuncNo);
    FocusItem(IDC_JJZH_SOURCE);
    if (g_FirmVariant == kVariantCustomerRisk && m_nMode == 0) {
        // The kept risk answer is used if there is one. Otherwise input is switched off and the
        // level is queried; OnJobAnswer then keeps that answer under the same name for the next
        // activation.
        CKxJobPtr risk(OpenNamedAnswer(pPort, trading_text::kFundRiskLevels));
        if (risk) {
            if (FirstRow(risk.Get()))
                m_strCustomerRisk = ReadFieldGbk(risk.Get(), FIELD_RISK_LEVEL_NAME, kFieldBytes);
        } else {
            EnableFeatureInput(this, 0);
            SendPlainQuery(this, FUNC_RISK_STATUS_QUERY);
        }
    }
    return 0;
}

LRESULT CJJWT_JJZH::OnAccountChanged(WPARAM, LPARAM) {
    IAddinPort* pPort = GetPort();
    // Only the active screen asks at once. An inactive one needs no query here, since
    // OnFeatureActivate sends one when the screen is opened again.
    IFeature* pActive = pPort ? pPort->GetActiveFeature() : nullptr;
    if (pActive && pActive->GetHwnd() == m_hWnd)
        SendFeatureRequest(this, pPort, m_hWnd, m_nFuncNo, m_nFuncNo);
    UpdateData(FALSE);
    return 0;
}

LRESULT CJJWT_JJZH::OnFeatureRefresh(WPARAM, LPARAM) {
    m_strMaxShares.Empty();
    m_strShares.Empty();
    m_strTargetCode.Empty();
    // A null job takes the old rows out of the holdings list; this handler sends no new query
    // itself.
    HoldCommand(TLM_SETJOB, 0, 0);
    WriteSource(CString());
    Repaint({IDC_JJZH_SOURCE, IDC_JJZH_MAX, IDC_JJZH_SHARES, IDC_JJZH_TARGET});
    return 0;
}

void RegisterConversionScreen() {
    SetFeatureFactory("CJJWT_JJZH", &CreateFeatureObject<CJJWT_JJZH>, sizeof(CJJWT_JJZH));
}

namespace {

// The comma expression lets a void call initialize a constant, so the registration runs during
// static initialization. The value itself is never read.
[[maybe_unused]] const bool g_bConversionRegistered = (RegisterConversionScreen(), true);

} // namespace
