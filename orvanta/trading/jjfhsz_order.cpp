// The dividend-method screen's inputs and submission: a code typed (the holdings kept give its
// name, current method and charge type), a row taken from the holdings list, the fund-information
// query, the account at the fund's company, and the change itself: the checks in their fixed order,
// the confirmation and one FUNC_DIVIDEND_SET request. The guard keeps a second press, or Enter, from
// starting another change while one is checked or out.
#include "orvanta/trading/screen_job.h"
#include "orvanta/trading/jjfhsz.h"

#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/confirm_text.h"
#include "orvanta/trading/dividend_methods.h"
#include "orvanta/trading/firm_variants.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/non_trading_window.h"
#include "orvanta/trading/query_only_guard.h"
#include "orvanta/trading/row_report.h"
#include "orvanta/trading/trading_literals.h"

#include <cstdlib>

namespace {

// Turns a typed code or an activated holdings row into a filled form, and the form into one change
// request. Both ways in read the kept holdings and call QueryFundInfo, whose answer later supplies
// the company code. OnSubmit needs that code to find the account; it does its checks and the
// confirmation under the guard and leaves through its stop lambda when something refuses. After a
// successful send the guard stays engaged until OnJobAnswer releases it.
constexpr int kCodeLength = 6;
constexpr int kSmallField = 31;
constexpr int kRowField = 1023;
constexpr LONG kVariantChargeRow = 12;
constexpr UINT kConfirmFlags = 0x100021;

} // namespace

// ---- The code and the list -----------------------------------------------------------------------

void CJJFHSZ::OnCodeChange() {
    // Changes made by WriteCode or a data exchange are not typing. Without this test a row taken
    // from the list would send the fund query twice, once from here and once from
    // OnListRowActivate.
    if (m_bWritingCode || m_bShowingData)
        return;
    CheckEditInput(this, &m_editCode, INPUT_ALNUM, -1);
    // Nothing is looked up before the sixth character: "00000" ends here, "000001" goes on.
    if (m_strFundCode.GetLength() != kCodeLength) {
        UpdateData(FALSE);
        return;
    }
    IAddinPort* pPort = GetPort();
    CKxJobPtr holdings(OpenNamedAnswer(pPort, HoldingsName()));
    if (!holdings) {
        Box(IDS_FH_NO_HOLDINGS, IDS_FH_CAPTION_INFO, MB_ICONERROR);
        return;
    }
    CJobAnswerRows rows(holdings.Get());
    const int nRow = FindCodeRow(rows, CodeField(), m_strFundCode);
    // The seek must succeed before any field is read, because ReadFieldGbk reads the job's current
    // row.
    if (nRow >= 0 && SeekAnswerRow(holdings.Get(), nRow)) {
        m_strFundName = ReadFieldGbk(holdings.Get(), FIELD_FUND_NAME, kSmallField);
        m_strCurrent = ReadFieldGbk(holdings.Get(), FIELD_475, kSmallField);
        m_strChargeCode = ReadFieldGbk(holdings.Get(), FIELD_CHARGE_TYPE, kSmallField);
    } else if (g_CheckList != 0) {
        // A code not among the holdings is refused only when g_CheckList is set; at 0 it goes on
        // to the fund query without anything from the holdings.
        const CString strCode = m_strFundCode;
        CString strText;
        strText.Format(GetString(nullptr, IDS_FH_NOT_HELD), static_cast<LPCSTR>(strCode));
        BoxText(strText, IDS_FH_CAPTION_INFO, MB_ICONERROR);
        WriteCode(CString());
        FocusItem(IDC_FH_CODE);
        return;
    }
    QueryFundInfo();
    UpdateData(FALSE);
}

LRESULT CJJFHSZ::OnListRowActivate(WPARAM, LPARAM lParam) {
    CString strReport(reinterpret_cast<const char*>(lParam) ? reinterpret_cast<const char*>(lParam) : "");
    if (strReport.Find(',') < 0)
        strReport += ",";
    // A lone "3" has become "3," by now. Of the rows parsed, only the first is used.
    const std::vector<int> rows = ParseRowReport(strReport);
    if (rows.empty())
        return -1;
    CKxJobPtr holdings(OpenNamedAnswer(GetPort(), HoldingsName()));
    if (!holdings) {
        Box(IDS_FH_JOB_BROKEN, IDS_FH_CAPTION_INFO, MB_ICONERROR);
        return -1;
    }
    // A row past the end of the kept answer leaves the form as it is.
    if (!SeekAnswerRow(holdings.Get(), rows.front()))
        return 0;
    const CString strCode = ReadFieldGbk(holdings.Get(), CodeField(), kRowField);
    // Set before WriteCode, whose data exchange then shows the current method together with the
    // code.
    m_strCurrent = ReadFieldGbk(holdings.Get(), FIELD_475, kRowField);
    m_strChargeCode = ReadFieldGbk(holdings.Get(), FIELD_CHARGE_TYPE, kRowField);
    WriteCode(strCode);
    QueryFundInfo();
    FocusItem(IDC_FH_METHOD);
    UpdateData(FALSE);
    return 0;
}

void CJJFHSZ::QueryFundInfo() {
    CKxJobPtr job(NewScreenJob(this, FUNC_FUND_INFO_QUERY));
    if (!job)
        return;
    job->SetField(FIELD_FUND_CODE, m_strFundCode, 0);
    // The code is remembered only when the query went out; OnFundInfo later compares it with the
    // form to drop an outdated answer.
    if (SendScreenJob(this, job.Get(), FUNC_FUND_INFO_QUERY))
        m_infoAsked.push_back(m_strFundCode);
}

void CJJFHSZ::FindAccount() {
    // Emptied first, so that a missing accounts answer cannot leave the previous company's account
    // in the request.
    m_strAccount.Empty();
    CKxJobPtr accounts(OpenNamedAnswer(GetPort(), AccountsName()));
    if (!accounts)
        return;
    CJobAnswerRows rows(accounts.Get());
    m_strAccount =
        FindCompanyAccount(rows, IsWealth() ? ACCOUNT_WEALTH : ACCOUNT_FUND, m_strCompanyCode).strAccount;
}

// ---- The change ------------------------------------------------------------------------------------------

BOOL CJJFHSZ::CheckCode() {
    // The exchange limits the code to six characters, so a wrong length here means too short; an
    // empty code gets a message of its own.
    if (m_strFundCode.GetLength() != kCodeLength) {
        Box(m_strFundCode.IsEmpty() ? IDS_FH_ENTER_CODE : IDS_FH_CODE_LENGTH, IDS_FH_CAPTION_TIP_INFO,
            MB_ICONERROR);
        FocusItem(IDC_FH_CODE);
        return FALSE;
    }
    if (g_ZGHSONLYSZ != 0) {
        const BOOL bA3 = m_strFundCode.Left(2) == trading_text::kCollectiveWealthPrefix;
        // Each mode refuses the other's codes: a wealth change needs the prefix, a fund change
        // must not have it. 0 stands for no objection.
        const UINT nRefusal = IsWealth() ? (bA3 ? 0 : IDS_FH_WEALTH_ONLY) : (bA3 ? IDS_FH_GO_TO_BRANCH : 0);
        if (nRefusal != 0) {
            Box(nRefusal, IDS_CAPTION_TIP, MB_ICONINFORMATION);
            FocusItem(IDC_FH_CODE);
            return FALSE;
        }
    }
    return TRUE;
}

void CJJFHSZ::OnSubmit() {
    if (RefuseInQueryOnlyMode(GetGuiUtility(), m_hWnd))
        return;
    // Taken before the first message box, since a box keeps dispatching messages and a second
    // press could start another change meanwhile.
    if (!m_guard.Begin())
        return;
    // Refusals after this point leave through here. The guard stops first because EnableControls
    // looks at it, and the button stays off if another query is still being waited for.
    auto stop = [this]() {
        m_guard.Stop();
        EnableControls(!IsWaiting());
    };
    UpdateData(TRUE);
    IAddinPort* pPort = GetPort();
    if (m_bFixedMethod) {
        Box(IDS_FH_FIXED_METHOD, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        return stop();
    }
    // The box is the last test, so the question appears only inside the window and for a variant
    // that is not exempt; Cancel ends the submission.
    if (g_NoTimeTip != 0 && !SkipsFixedWindowQuestion(g_FirmVariant) &&
        InFixedWindow(CorrectedTimeOfDay(pPort)) &&
        Box(IDS_FH_NON_TRADING, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL)
        return stop();
    if (!CheckCode())
        return stop();

    // The method chosen.
    const int nIndex = m_cboMethod.GetSafeHwnd() ? m_cboMethod.GetCurSel() : -1;
    // Covers both a missing combo and one with nothing selected.
    if (nIndex < 0) {
        FocusItem(IDC_FH_METHOD);
        return stop();
    }
    CString strItem;
    m_cboMethod.GetLBText(nIndex, strItem);
    const DIVIDEND_METHOD method = DividendMethodAt(g_FirmVariant, nIndex, strItem);

    // The account at the company, the charge.
    FindAccount();
    const CString strAccountLine = CConfirmText::AccountLine(
        IsWealth() ? IDS_FH_LINE_WEALTH_ACCOUNT : IDS_FH_LINE_FUND_ACCOUNT, m_strAccount);
    if (g_FirmVariant == kVariantChargeRow) {
        // The wealth mode's combo has no items: CB_ERR, "-1".
        const int nSel = m_cboCharge.GetSafeHwnd() ? m_cboCharge.GetCurSel() : -1;
        // For this variant the item data, 1 or 2, replaces the charge code taken from the
        // holdings.
        m_strChargeCode.Format("%d", nSel < 0 ? -1 : static_cast<int>(m_cboCharge.GetItemData(nSel)));
    }
    // Only 1 and 2 give a line in the confirmation. An empty code, "0" or "-1" leaves the line
    // out, yet the code itself is still sent below.
    const int nCharge = m_strChargeCode.IsEmpty() ? 0 : std::atoi(m_strChargeCode);
    CString strChargeLine;
    if (nCharge == 1 || nCharge == 2)
        strChargeLine.Format(
            GetString(nullptr, IDS_FH_LINE_CHARGE),
            static_cast<LPCSTR>(GetString(nullptr, nCharge == 1 ? IDS_FH_CHARGE_FRONT : IDS_FH_CHARGE_BACK)));

    // The confirmation.
    CString strText;
    // Both formats must take six strings in this order. The casts are needed because the arguments
    // are variable and a CString is not converted there by itself.
    strText.Format(
        GetString(nullptr, IsWealth() ? IDS_FH_CONFIRM_WEALTH : IDS_FH_CONFIRM_FUND),
        static_cast<LPCSTR>(GetString(nullptr, IsWealth() ? IDS_FH_KIND_WEALTH : IDS_FH_KIND_FUND)),
        static_cast<LPCSTR>(m_strFundCode), static_cast<LPCSTR>(m_strFundName),
        static_cast<LPCSTR>(method.strConfirm), static_cast<LPCSTR>(strChargeLine),
        static_cast<LPCSTR>(strAccountLine));
    IKxGUIUtility* pGui = GetGuiUtility();
    const CString strCaption = GetString(nullptr, IsWealth() ? IDS_FH_CAPTION_WEALTH : IDS_FH_CAPTION_FUND);
    // Without a GUI utility the answer counts as Cancel, so no change goes out unconfirmed.
    const int nAnswer =
        pGui ? pGui->MessageBoxEx(strText, strCaption, kConfirmFlags, m_hWnd, 1, nullptr) : IDCANCEL;
    if (nAnswer != IDOK) {
        FocusItem(IDC_FH_METHOD);
        return stop();
    }

    // The request.
    CKxJobPtr job(NewScreenJob(this, FUNC_DIVIDEND_SET));
    if (!job) {
        Box(IDS_FH_NO_JOB, IDS_FH_CAPTION_INFO, MB_ICONERROR);
        return stop();
    }
    // Marked before the send, so the guard already expects the answer when OnJobAnswer asks
    // TakeAnswer about it.
    m_guard.Sent(FUNC_DIVIDEND_SET);
    job->SetField(FIELD_FUND_CODE, m_strFundCode, 0);
    job->SetField(FIELD_COMPANY_CODE, m_strCompanyCode, 0);
    job->SetField(FIELD_FUND_ACCOUNT, m_strAccount, 0);
    job->SetField(FIELD_CHARGE_TYPE, m_strChargeCode, 0);
    CString strCode;
    // The request carries the method's number from the table; its text served only for the
    // confirmation.
    strCode.Format("%d", method.nCode);
    job->SetField(FIELD_DIVIDEND_METHOD, strCode, 0);
    // Only a failed send stops the guard here; after a successful one the button must stay off
    // until the answer arrives.
    if (!SendScreenJob(this, job.Get(), FUNC_DIVIDEND_SET))
        stop();
}
