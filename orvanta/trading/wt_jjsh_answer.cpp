// The redemption screen's answers: the holdings shown in the list and kept for the form, the
// accounts kept, the fund information (only while the form still holds the code it was asked
// for), the cash, and the order result after which the form is cleared and the holdings asked again.
#include "orvanta/trading/wt_jjsh.h"

#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/trading_literals.h"

#include <cstdlib>

namespace {

constexpr int kFieldBytes = 31;
constexpr COLORREF kListColour = 0xFF0000;
constexpr WPARAM kOptionShowAnswer = 1;
constexpr int kVariantLargeRedeemNoDefault = 2;
constexpr int kVariantChargeByType = 41;
constexpr int kVariantChargeFree = 12;
constexpr int kVariantOwnFailureText = 40;
// This variant picks two texts: the success message in OnOrderAnswer and the order's failure
// message in ShowAnswerError.
constexpr int kVariantOwnSuccessText = 16;
constexpr int kVariantAcceptedText = 18;
constexpr int kVariantAcceptedTail = 32;

// The charge type as the server writes it: a number, else 0.
int ChargeTypeOf(const CString& text) {
    const char* p = text;
    char* end = nullptr;
    const long n = std::strtol(p, &end, 10);
    // When no digit was read, end still equals p. "3" and "3x" give 3, while "abc", an empty text
    // and "2000" give 0. The range test also keeps the cast to int from losing bits.
    if (end == p || n < -1000 || n > 1000)
        return 0;
    return static_cast<int>(n);
}

} // namespace

LRESULT CWT_JJSH::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    if (!job) {
        // A lost answer never blocks the screen: the order guard goes too; nothing is sent again.
        m_guard.Stop();
        EndWaitAndEnable();
        Box(IDS_JJSH_NO_JOB, IDS_JJSH_CAPTION_INFO, MB_ICONERROR);
        return -1;
    }
    // Only the low 16 bits of the function number are compared with the FUNC_ constants.
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    // The order's answer ends the guard before the wait is ended, so the button comes back on.
    BOOL bStrayOrderAnswer = FALSE;
    if (nFuncNo == FUNC_FUND_ORDER) {
        if (m_guard.TakeAnswer(static_cast<int>(lParam)))
            m_guard.Stop();
        else if (m_guard.IsSubmitting())
            bStrayOrderAnswer = TRUE;
    }
    EndWaitAndEnable();
    // While another submission runs (its confirmation open, or its order out), an order answer
    // that is not its own shows nothing and clears nothing. With none running, a late answer (one
    // whose job was lost on the way) is still shown.
    if (bStrayOrderAnswer)
        return -1;

    // Each refused answer returns from inside this block, so none reaches the handlers below or
    // the final UpdateData. A refused order therefore leaves the form as it was filled in, and the
    // investor can change it and send again.
    if (job->HasError() != 0) {
        switch (nFuncNo) {
        case FUNC_FUND_ACCOUNTS_QUERY:
        case FUNC_WEALTH_ACCOUNTS_QUERY:
            // A refused accounts query is passed over without a message, and nothing is stored
            // under the accounts' name.
            return -1;
        case FUNC_FUND_HOLDINGS_QUERY:
        case FUNC_WEALTH_HOLDINGS_QUERY:
            // The list shows the refusal (TLM_SETJOB's second value 1: a refused answer).
            ListCommand(TLM_SETOPTION, kOptionShowAnswer, 1);
            ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 1);
            return -1;
        default:
            // Only a refusal of the newest query clears the pointer. If an older one is refused
            // while a newer one is out, the newer answer must still find its job here. The error
            // is shown in both cases.
            if (nFuncNo == FUNC_FUND_INFO_QUERY && job.Get() == m_infoJob.Get())
                m_infoJob.Reset();
            ShowAnswerError(job.Get(), nFuncNo);
            return -1;
        }
    }

    switch (nFuncNo) {
    case FUNC_FUND_HOLDINGS_QUERY:
    case FUNC_WEALTH_HOLDINGS_QUERY:
        OnHoldingsAnswer(job.Get(), nFuncNo);
        break;
    case FUNC_FUND_ACCOUNTS_QUERY:
        // pPort needs no test from here on: without a port there would have been no job, and the
        // function would have returned above.
        pPort->PutCachedAnswer(trading_text::kFundAccounts, job.Get(), 0);
        break;
    case FUNC_WEALTH_ACCOUNTS_QUERY:
        pPort->PutCachedAnswer(trading_text::kWealthAccounts, job.Get(), 0);
        break;
    case FUNC_FUND_INFO_QUERY:
        OnFundInfoAnswer(job.Get());
        break;
    case FUNC_CASH_QUERY:
        OnCashAnswer(job.Get());
        break;
    case FUNC_FUND_ORDER:
        OnOrderAnswer(job.Get());
        break;
    default:
        break;
    }
    // The handlers mostly set members only; this one exchange brings them to the controls, so a
    // handler that returns early still gets its emptied fields shown.
    UpdateData(FALSE);
    return 0;
}

void CWT_JJSH::ShowAnswerError(IKxJob* pJob, int nFuncNo) {
    LPCSTR pszError = pJob->GetErrorText();
    const CString strError(pszError ? pszError : "");
    CString strText;
    // The order of the tests matters: the two variants with their own order texts come before
    // g_WEAKTIP, which shows the server's text alone. Everything else gets the general format with
    // the error state, the code and the text, and these arguments must stay in the order the
    // string resource expects.
    if (nFuncNo == FUNC_FUND_ORDER && g_FirmVariant == kVariantOwnSuccessText)
        strText.Format(GetString(nullptr, IDS_JJSH_FAILED16), static_cast<LPCSTR>(strError));
    else if (nFuncNo == FUNC_FUND_ORDER && g_FirmVariant == kVariantOwnFailureText)
        strText.Format(GetString(nullptr, IDS_JJSH_FAILED40), static_cast<LPCSTR>(strError));
    else if (g_WEAKTIP)
        strText = strError;
    else
        strText.Format(GetString(nullptr, IDS_JJSH_ERROR_FMT), pJob->HasError(), pJob->GetErrorCode(),
                       static_cast<LPCSTR>(strError));
    BoxText(strText, IDS_JJSH_CAPTION_INFO, MB_ICONWARNING);
}

void CWT_JJSH::OnHoldingsAnswer(IKxJob* pJob, int nFuncNo) {
    IAddinPort* pPort = GetPort();
    if (nFuncNo == FUNC_FUND_HOLDINGS_QUERY) {
        // Stored under the name TakePassedHolding opens later to look up the redeemable shares of
        // a holding from the trading module.
        pPort->PutCachedAnswer(trading_text::kFundHoldings, pJob, 0);
        // The holdings of the listed wealth companies are left out; the filter is set before the
        // list gets the rows.
        const CString strFilter = ConfiguredExclusionText();
        ListCommand(TLM_SETCOLUMN, FIELD_COMPANY_CODE,
                    reinterpret_cast<LPARAM>(static_cast<LPCSTR>(strFilter)));
        ListCommand(TLM_SETCOLUMN, TLM_COLUMN_COLOR, static_cast<LPARAM>(kListColour));
        ListCommand(TLM_SETOPTION, kOptionShowAnswer, 1);
    } else {
        // The wealth holdings go to the list without an exclusion filter; only their own cache
        // name and the column colour are set.
        pPort->PutCachedAnswer(trading_text::kWealthHoldings, pJob, 0);
        ListCommand(TLM_SETCOLUMN, TLM_COLUMN_COLOR, static_cast<LPARAM>(kListColour));
    }
    // The rows are handed over last for both kinds, after the column settings that apply to them.
    ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), 0);
}

void CWT_JJSH::OnFundInfoAnswer(IKxJob* pJob) {
    // An answer for a code that is no longer in the form, or of an earlier query of it, changes
    // nothing.
    if (pJob != m_infoJob.Get() || m_strFundCode != m_strQueriedCode || m_strFundCode.IsEmpty())
        return;
    // The query is finished, so the same job arriving a second time would no longer match and
    // would change nothing.
    m_infoJob.Reset();
    // Emptied before the rows are looked at, so an answer without rows leaves these fields blank
    // instead of showing the previous fund.
    m_strFundName.Empty();
    m_strNav.Empty();
    Repaint({IDC_JJSH_NAME, IDC_JJSH_NAV, IDC_JJSH_CODE});
    if (!MoveToFirstRow(pJob))
        return;
    // A non-empty FIELD_396 takes precedence over FIELD_NAV, and the label is changed with it so
    // that the investor sees which value is shown.
    const CString strPrevNav = ReadFieldGbk(pJob, FIELD_396, kFieldBytes);
    if (!strPrevNav.IsEmpty()) {
        m_strNav = strPrevNav;
        if (CWnd* pLabel = GetDlgItem(IDC_JJSH_NAV_LABEL))
            pLabel->SetWindowText(GetString(nullptr, IDS_JJSH_LABEL_PREV_NAV));
    } else {
        m_strNav = ReadFieldGbk(pJob, FIELD_NAV, kFieldBytes);
    }
    m_strNavDate = ReadFieldGbk(pJob, FIELD_250, kFieldBytes);
    m_strFundName = ReadFieldGbk(pJob, FIELD_FUND_NAME, kFieldBytes);
    m_strCompanyCode = ReadFieldGbk(pJob, FIELD_COMPANY_CODE, kFieldBytes);
    const int c = ChargeTypeOf(ReadFieldGbk(pJob, FIELD_CHARGE_TYPE, kFieldBytes));
    // Charge types count from 1 and list rows from 0: type 1 selects row 0 and type 2 row 1. Type
    // 0, or a type beyond the rows present, leaves the selection alone.
    if (m_cboCharge.GetSafeHwnd() && c >= 1 && c - 1 < m_cboCharge.GetCount())
        m_cboCharge.SetCurSel(c - 1);
    m_nChargeType = c;

    CWnd* pCharge = GetDlgItem(IDC_JJSH_CHARGE);
    if (g_FirmVariant == kVariantChargeByType && pCharge) {
        // The two low bits are tested as flags. Type 3 has both, so the investor may choose; type
        // 1 selects row 0 and type 2 row 1, and the list is then locked.
        if ((c & 3) == 3) {
            pCharge->EnableWindow(TRUE);
        } else {
            m_cboCharge.SetCurSel((c & 1) ? 0 : 1);
            UpdateData(TRUE);
            pCharge->EnableWindow(FALSE);
        }
    }
    if (g_FirmVariant == kVariantChargeFree && pCharge) {
        // In this variant only type 0 leaves the choice open, starting from row 0. Any other type
        // keeps the row selected above and locks the list.
        if (c == 0) {
            m_cboCharge.SetCurSel(0);
            pCharge->EnableWindow(TRUE);
        } else {
            pCharge->EnableWindow(FALSE);
        }
    }
    UpdateData(FALSE);
    Repaint({IDC_JJSH_CHARGE, IDC_JJSH_NAV_DATE});

    const CString strAvailable = ReadFieldGbk(pJob, FIELD_AVAILABLE, kFieldBytes);
    // When the fund answer carries no available amount, a cash query is sent and OnCashAnswer
    // fills the field later. Its wait is begun before the send and ended here if the send fails,
    // as in SendFundInfo.
    if (!strAvailable.IsEmpty()) {
        m_strAvailable = strAvailable;
    } else {
        IAddinPort* pPort = GetPort();
        CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
        CKxJobPtr cash(client ? client->CreateJob(0, 0) : nullptr);
        if (cash) {
            BeginWaitAndDisable();
            cash->Reset(0);
            cash->SetFuncNo(FUNC_CASH_QUERY);
            cash->SetField(FIELD_CURRENCY, "-1", 0);
            cash->SetField(FIELD_OP_MODE, "-1", 0);
            if (!cash->Send(m_hWnd, WM_JOB_ANSWER, FUNC_CASH_QUERY, 0))
                EndWaitAndEnable();
        }
    }
    // Has to come after m_nChargeType and m_strCompanyCode are set, because RebuildChargeList
    // reads both. It refills the list, so its selection replaces the one made above.
    if (g_HAVEC != 0)
        RebuildChargeList();
    Repaint({IDC_JJSH_NAV_LABEL});
}

void CWT_JJSH::RebuildChargeList() {
    if (!m_cboCharge.GetSafeHwnd())
        return;
    struct Item {
        UINT nText;
        DWORD nData;
    };
    const Item front = {IDS_JJSH_CHARGE_FRONT, 0};
    const Item back = {IDS_JJSH_CHARGE_BACK, 1};
    const Item classC = {IDS_JJSH_CHARGE_C, 2};
    // Rows differ between fillings, so the item data, not the row number, identifies a charge: in
    // {front, classC} class C is row 1 but still carries 2. AddString's return value is used as
    // the row, which also holds if the list sorts its items. Row 0 is selected unless the caller
    // then picks another.
    auto fill = [this](std::initializer_list<Item> items) {
        m_cboCharge.ResetContent();
        for (const Item& item : items) {
            const int n = m_cboCharge.AddString(GetString(nullptr, item.nText));
            m_cboCharge.SetItemData(n, item.nData);
        }
        m_cboCharge.SetCurSel(0);
    };
    CWnd* pCharge = GetDlgItem(IDC_JJSH_CHARGE);
    // The type works as a sum of 1 for front, 2 for back and 4 for class C. Type 5 is 1 + 4 and
    // offers front and class C; type 6 is 2 + 4 and offers back and class C. A type with one
    // charge shows all three rows but selects its own and locks the list: type 2 selects row 1,
    // type 4 row 2.
    switch (m_nChargeType) {
    case 1:
    case 2:
        fill({front, back, classC});
        m_cboCharge.SetCurSel(m_nChargeType - 1);
        pCharge->EnableWindow(FALSE);
        break;
    case 4:
        fill({front, back, classC});
        m_cboCharge.SetCurSel(2);
        pCharge->EnableWindow(FALSE);
        break;
    case 3:
        fill({front, back});
        pCharge->EnableWindow(TRUE);
        break;
    case 5:
        fill({front, classC});
        pCharge->EnableWindow(TRUE);
        break;
    case 6:
        fill({back, classC});
        pCharge->EnableWindow(TRUE);
        break;
    default:
        fill({front, back, classC});
        break;
    }
    // The account of the fund's company, shown in the account row of firm variant 77.
    CKxJobPtr accounts(OpenNamedAnswer(GetPort(), trading_text::kFundAccounts));
    if (accounts) {
        CJobAnswerRows rows(accounts.Get());
        const ACCOUNT_MATCH match = FindCompanyAccount(rows, ACCOUNT_FUND, m_strCompanyCode);
        if (!match.strAccount.IsEmpty())
            m_strAccountText = match.strAccount;
    }
    Repaint({IDC_JJSH_ACCOUNT});
}

void CWT_JJSH::OnCashAnswer(IKxJob* pJob) {
    m_strAvailable.Empty();
    Repaint({IDC_JJSH_AVAILABLE});
    if (!MoveToFirstRow(pJob))
        return;
    // The answer may hold several currencies, and the first row whose currency is "0" is taken.
    // With rows "1" and "0" the second one supplies the amount; with no such row the field stays
    // empty.
    do {
        if (ReadFieldGbk(pJob, FIELD_CURRENCY, kFieldBytes) == "0") {
            m_strAvailable = ReadFieldGbk(pJob, FIELD_AVAILABLE, kFieldBytes);
            break;
        }
    } while (pJob->NextRow());
}

void CWT_JJSH::OnOrderAnswer(IKxJob* pJob) {
    CString strOrderNo;
    // An accepted order without a row still gets its message, just with an empty order number.
    if (MoveToFirstRow(pJob))
        strOrderNo = ReadFieldGbk(pJob, FIELD_ORDER_NO, kFieldBytes);
    CString strText;
    if (g_FirmVariant == kVariantOwnSuccessText) {
        strText.Format(GetString(nullptr, IDS_JJSH_SENT16), static_cast<LPCSTR>(strOrderNo));
    } else if (g_FirmVariant == kVariantAcceptedText) {
        strText = GetString(nullptr, IDS_JJSH_SENT18);
    } else {
        strText.Format(GetString(nullptr, IDS_JJSH_SENT), static_cast<LPCSTR>(strOrderNo));
        if (g_FirmVariant == kVariantAcceptedTail)
            strText += GetString(nullptr, IDS_JJSH_SENT32_TAIL);
    }
    BoxText(strText, IDS_JJSH_CAPTION_ORDER, MB_ICONINFORMATION);

    m_guard.Stop();
    // The button comes back only if no other query is being waited for; otherwise it stays off for
    // now.
    EnableControls(!IsWaiting());
    m_strNav.Empty();
    m_strFundName.Empty();
    m_strAvailable.Empty();
    m_strRedeemable.Empty();
    m_strShares.Empty();
    m_strAccountText.Empty();
    m_strNavDate.Empty();
    // Called after the other members are emptied, since its UpdateData writes them all to the
    // controls in one go. It also keeps the emptied code from being handled as typed input.
    WriteCode(CString());
    SetSharesWords("");
    // Selecting -1 leaves the list with nothing chosen, so the choice made for this order does not
    // carry over to the next.
    if (g_FirmVariant == kVariantLargeRedeemNoDefault && m_cboLargeRedeem.GetSafeHwnd())
        m_cboLargeRedeem.SetCurSel(-1);
    Repaint({IDC_JJSH_CODE, IDC_JJSH_NAME, IDC_JJSH_NAV, IDC_JJSH_AVAILABLE, IDC_JJSH_REDEEMABLE,
             IDC_JJSH_SHARES, IDC_JJSH_ACCOUNT, IDC_JJSH_NAV_DATE});
    FocusItem(IDC_JJSH_CODE);
    QueryHoldings();
}
