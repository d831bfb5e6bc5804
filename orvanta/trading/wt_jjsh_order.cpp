// The redemption order: the checks in their fixed order, the confirmation in the host's box and
// the one FUNC_FUND_ORDER request. The guard keeps a second press, or Enter, from starting another
// order while this one is checked or on its way.
#include "orvanta/trading/wt_jjsh.h"

#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/firm_variants.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/non_trading_question.h"
#include "orvanta/trading/order_submit.h"
#include "orvanta/trading/trading_literals.h"

namespace {

constexpr int kCodeLength = 6;
constexpr int kVariantLargeRedeemNoDefault = 2;
constexpr int kVariantLargeRedeemItems = 16;
constexpr int kVariantRightsNotice = 25;
constexpr int kVariantWealthRedeemName = 33;
constexpr UINT kConfirmFlags = 0x200021;
constexpr int kReadModeNotice = 1;

// A null value is printed as empty text, because "%s" must not be given a null pointer. The string
// behind nFormatId must hold exactly one "%s".
CString Fmt(UINT nFormatId, LPCSTR pszValue) {
    CString s;
    s.Format(GetString(nullptr, nFormatId), pszValue ? pszValue : "");
    return s;
}

} // namespace

// Two separate gates, and both must be passed. The first stops a customer of type 0 when either
// setting is on and both risk flags are 0. The second applies to each customer type and shows the
// notice as long as it is not marked as read.
BOOL CWT_JJSH::CheckInvestorRights() {
    IAddinPort* pPort = GetPort();
    RiskFlags flags = {};
    ReadFundRiskFlags(pPort, &flags);
    const LONG nCustomerType = GetUserFlag(pPort, UF_FUND_CUSTOMER_TYPE);
    const LONG nNoticeRead = GetUserFlag(pPort, UF_FUND_RIGHTS_NOTICE);
    if (nCustomerType == 0 && (g_JJCP != 0 || g_buse != 0) && flags.nCompleted == 0 && flags.nState == 0) {
        BoxText(g_JJCPTipInfo, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        return FALSE;
    }
    if (nNoticeRead == 0 && g_TPWXURL[0] != '\0') {
        // The configured address is opened as an address; the flag is written only once the
        // investor confirmed.
        if (!ShowReadConfirm(g_TPWXURL, GetString(nullptr, IDS_RIGHTS_NOTICE_TITLE), kReadModeNotice))
            return FALSE;
        // The stored flag lets later orders skip the notice. After a refusal it stays unwritten,
        // so the next order asks again.
        WriteUserFlag(pPort, UF_FUND_RIGHTS_NOTICE, 1);
    }
    return TRUE;
}

BOOL CWT_JJSH::AskNonTradingTime() {
    if (!AsksConfiguredWindowQuestion(GetPort()))
        return TRUE;
    const CString strText = ConfiguredWindowQuestionText(GetPort(), IDS_JJSH_NON_TRADING);
    // Closing the box or pressing Esc counts as IDCANCEL and stops the order.
    return BoxText(strText, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONQUESTION) != IDCANCEL;
}

// Stops at the first failing field, tells the investor and puts the focus there. It also leaves
// m_strOverHoldingTip set for the confirmation text, so OnOrder must call it before building that
// text.
BOOL CWT_JJSH::CheckFormInput() {
    // Code.
    if (m_strFundCode.GetLength() != kCodeLength) {
        Box(m_strFundCode.IsEmpty() ? IDS_JJSH_ENTER_CODE : IDS_JJSH_CODE_LENGTH, IDS_JJSH_CAPTION_TIP_INFO,
            MB_ICONINFORMATION);
        FocusItem(IDC_JJSH_CODE);
        return FALSE;
    }
    // Shares: an exact decimal above zero.
    CMoneyText shares;
    const MoneyParseResult parsed = shares.ParseTyped(m_strShares);
    // The message depends on the cause: an empty field asks for the shares, while text that is no
    // number, or a zero such as "0.00", is called invalid. Zero parses without error, hence the
    // separate IsZero test.
    if (parsed == MONEY_EMPTY || m_strShares.IsEmpty() || parsed != MONEY_OK || shares.IsZero()) {
        Box(parsed == MONEY_EMPTY || m_strShares.IsEmpty() ? IDS_JJSH_ENTER_SHARES : IDS_JJSH_SHARES_INVALID,
            IDS_JJSH_CAPTION_TIP_INFO, MB_ICONINFORMATION);
        FocusItem(IDC_JJSH_SHARES);
        return FALSE;
    }
    // Over holding: a warning line, never a stop. A redeemable text that is empty or no number
    // counts as 0.
    const CMoneyText redeemable = CMoneyText::FromServer(m_strRedeemable);
    // With 100 redeemable, 100 typed gives no warning and 100.5 does. The else branch has to empty
    // the member, or the warning of an earlier press would appear again in the next confirmation.
    if (shares > redeemable)
        m_strOverHoldingTip.Format("%s", GetString(nullptr, IDS_JJSH_OVER_HOLDING));
    else
        m_strOverHoldingTip.Empty();
    // Firm variant 2 asks for a large-redemption choice.
    if (g_FirmVariant == kVariantLargeRedeemNoDefault && m_cboLargeRedeem.GetSafeHwnd() &&
        m_cboLargeRedeem.GetCurSel() < 0) {
        Box(IDS_JJSH_CHOOSE_LARGE, IDS_JJSH_CAPTION_TIP_INFO, MB_ICONINFORMATION);
        FocusItem(IDC_JJSH_LARGE);
        return FALSE;
    }
    return TRUE;
}

// Runs the checks, builds the confirmation text, copies the values, asks the investor and sends
// one request. The checks come first so that the box is reached only with an order that can go
// out, and the request is created only after the investor's consent.
void CWT_JJSH::OnOrder() {
    // 1-3. Query-only mode, a submission already under way.
    if (!BeginOrderSubmit(*this, m_guard))
        return;
    // Each exit after BeginOrderSubmit has succeeded must go through this, or the guard would stay
    // set and block the next press. The controls come back only if no wait is running.
    auto stop = [this]() {
        m_guard.Stop();
        EnableControls(!IsWaiting());
    };

    // 4-5. The investor-rights notice of firm variant 25, the non-trading time.
    if (g_FirmVariant == kVariantRightsNotice && !CheckInvestorRights())
        return stop();
    if (!AskNonTradingTime())
        return stop();
    // 6-9.
    if (!CheckFormInput())
        return stop();

    const REDEEM_KIND_INFO& kind = Kind();
    // 10. Large redemption: the flag goes out always, the line only with the row shown.
    const int nLarge = m_cboLargeRedeem.GetSafeHwnd() ? m_cboLargeRedeem.GetCurSel() : -1;
    CString strLargeLine;
    if (nLarge == 0) {
        m_strLargeRedeemFlag = "0";
        // Variant 16 gets no confirmation line for the cancelling choice, though the flag is sent
        // all the same.
        if (g_FirmVariant != kVariantLargeRedeemItems)
            strLargeLine = Fmt(IDS_JJSH_LINE_LARGE_FMT, GetString(nullptr, IDS_JJSH_LARGE_CANCEL));
    } else {
        m_strLargeRedeemFlag = "1";
        strLargeLine =
            GetString(nullptr, g_FirmVariant == kVariantLargeRedeemItems ? IDS_JJSH_LINE_LARGE_DELAY16
                                                                         : IDS_JJSH_LINE_LARGE_POSTPONE);
    }
    if (g_JJSHFS == 0)
        strLargeLine.Empty();

    // 11. Charge method.
    CString strChargeLine;
    // Cleared on each press, so with the charge method switched off an empty charge type goes out
    // and not one from an earlier order.
    m_strChargeCode.Empty();
    if (g_JJSFFS != 0) {
        const int nSel = m_cboCharge.GetSafeHwnd() ? m_cboCharge.GetCurSel() : -1;
        int nCode = nSel + 1;
        if (g_HAVEC != 0) {
            // The code is the item's data plus one, except that class C is sent as 4: data 0 gives
            // 1, 1 gives 2, and 2 gives 3, which is turned into 4. No selection gives 0, as it
            // does on the path without class C.
            nCode = nSel >= 0 ? static_cast<int>(m_cboCharge.GetItemData(nSel)) + 1 : 0;
            if (nCode == 3)
                nCode = 4;
        }
        m_strChargeCode.Format("%d", nCode);
        strChargeLine = GetString(nullptr, nCode == 1   ? IDS_JJSH_LINE_CHARGE_FRONT
                                           : nCode == 4 ? IDS_JJSH_LINE_CHARGE_C
                                                        : IDS_JJSH_LINE_CHARGE_BACK);
    }

    // 12. Date; a reservation must lie after now (00:00 of tomorrow is the first accepted).
    CTime picked = CTime::GetCurrentTime();
    if (m_dtpReserveDate.GetSafeHwnd())
        m_dtpReserveDate.GetTime(picked);
    // Eight digits padded with zeros: 5 March 2031 becomes "20310305".
    m_strReserveDate.Format("%04d%02d%02d", picked.GetYear(), picked.GetMonth(), picked.GetDay());
    if (m_nKind == REDEEM_KIND_RESERVE && picked < CTime::GetCurrentTime()) {
        Box(IDS_JJSH_DATE_INVALID, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        FocusItem(IDC_JJSH_DATE);
        return stop();
    }

    // 13. The collective wealth products.
    if (g_ZGHSONLYSZ != 0) {
        // The prefix works in opposite directions: a fund redemption is refused with it and a
        // wealth exit without it. A reservation passes in either case.
        const BOOL bA3 = m_strFundCode.Left(2) == trading_text::kCollectiveWealthPrefix;
        if (m_nKind == REDEEM_KIND_FUND && bA3) {
            Box(IDS_JJSH_GO_TO_BRANCH, IDS_CAPTION_TIP, MB_ICONINFORMATION);
            FocusItem(IDC_JJSH_CODE);
            return stop();
        }
        if (m_nKind == REDEEM_KIND_WEALTH && !bA3) {
            Box(IDS_JJSH_WEALTH_ONLY_A3, IDS_CAPTION_TIP, MB_ICONINFORMATION);
            return stop();
        }
    }

    // 14. The account at the fund's company.
    m_strFundAccount.Empty();
    {
        // The lookup goes by m_strCompanyCode. If the answer is missing, the account stays empty
        // as cleared above; that drops the account line from the confirmation but does not stop
        // the order.
        CKxJobPtr accounts(OpenNamedAnswer(GetPort(), kind.pszAccountsName));
        if (accounts) {
            CJobAnswerRows rows(accounts.Get());
            m_strFundAccount =
                FindCompanyAccount(rows, kind.bWealth ? ACCOUNT_WEALTH : ACCOUNT_FUND, m_strCompanyCode)
                    .strAccount;
        }
    }
    const CString strAccountLine =
        m_strFundAccount.IsEmpty()
            ? CString()
            : Fmt(kind.bWealth ? IDS_JJSH_LINE_WEALTH_ACCOUNT : IDS_JJSH_LINE_FUND_ACCOUNT, m_strFundAccount);

    // 15. Firm variant 18 sends the shares with two decimals.
    if (RewritesAmountTwoDecimals(g_FirmVariant)) {
        // This has to happen before the confirmation text and the copies are made, so that the
        // form, the box and the request all carry the same figure.
        m_strShares = CMoneyText::FromTyped(m_strShares).Format2();
        UpdateData(FALSE);
    }

    // 16. The confirmation.
    CString strBody;
    if (m_nKind == REDEEM_KIND_FUND || m_nKind == REDEEM_KIND_WEALTH) {
        // The arguments must match the placeholders of the string resource in number, type and
        // order, which the compiler cannot check for a text loaded at run time. The casts hand
        // over plain character pointers, as "%s" expects.
        strBody.Format(GetString(nullptr, m_nKind == REDEEM_KIND_WEALTH ? IDS_JJSH_CONFIRM_WEALTH
                                                                        : IDS_JJSH_CONFIRM_FUND),
                       static_cast<LPCSTR>(m_strFundCode), static_cast<LPCSTR>(m_strFundName),
                       static_cast<LPCSTR>(m_strShares), "", static_cast<LPCSTR>(strLargeLine),
                       static_cast<LPCSTR>(strChargeLine), static_cast<LPCSTR>(strAccountLine),
                       static_cast<LPCSTR>(m_strOverHoldingTip));
        if (m_nKind == REDEEM_KIND_WEALTH && g_FirmVariant == kVariantWealthRedeemName)
            strBody.Replace(trading_text::kWealthExitName, trading_text::kWealthRedeemName);
    } else if (m_nKind == REDEEM_KIND_RESERVE) {
        // The reservation text takes the date as three integers after the shares and has no place
        // for the charge line, so it cannot share the call above.
        strBody.Format(GetString(nullptr, IDS_JJSH_CONFIRM_RESERVE), static_cast<LPCSTR>(m_strFundCode),
                       static_cast<LPCSTR>(m_strFundName), static_cast<LPCSTR>(m_strShares), "",
                       picked.GetYear(), picked.GetMonth(), picked.GetDay(),
                       static_cast<LPCSTR>(strLargeLine), static_cast<LPCSTR>(strAccountLine),
                       static_cast<LPCSTR>(m_strOverHoldingTip));
    }
    CString strBox;
    // The body goes in as an argument and not as the format, so a percent sign in a fund name is
    // printed as it is.
    strBox.Format(GetString(nullptr, kind.bWealth ? IDS_JJSH_INTRO_WEALTH : IDS_JJSH_INTRO_FUND),
                  static_cast<LPCSTR>(strBody));

    // What the box shows is what goes out, whatever an answer arriving while it is open changes.
    CString strBizType(kind.pszBizType);
    // The fields set on the job in step 18 are filled from these copies and strBizType; a field
    // added there needs its copy here as well.
    const CString strCode = m_strFundCode;
    const CString strShares = m_strShares;
    const CString strAccount = m_strFundAccount;
    const CString strLargeFlag = m_strLargeRedeemFlag;
    const CString strCharge = m_strChargeCode;
    const CString strDate = m_strReserveDate;
    const CString strCompany = m_strCompanyCode;

    // 17. The investor confirms.
    IKxGUIUtility* pGui = GetGuiUtility();
    // Without the host's box the answer counts as IDCANCEL, so no order leaves without the
    // investor's consent.
    const int nAnswer =
        pGui ? pGui->MessageBoxEx(
                   strBox, GetString(nullptr, kind.bWealth ? IDS_JJSH_CAPTION_WEALTH : IDS_JJSH_CAPTION_FUND),
                   kConfirmFlags, m_hWnd, 1, nullptr)
             : IDCANCEL;
    if (nAnswer != IDOK) {
        FocusItem(IDC_JJSH_SHARES);
        return stop();
    }

    // 18. The order.
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    // A missing port, client or job all end as a null job, so the one test below covers the three
    // cases.
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (!job)
        return stop();
    // The wait starts only when there is a job to send; the exits above never have to end one.
    BeginWait();
    job->Reset(0);
    job->SetFuncNo(FUNC_FUND_ORDER);
    job->SetField(FIELD_BIZ_TYPE, strBizType, 0);
    job->SetField(FIELD_FUND_CODE, strCode, 0);
    job->SetField(FIELD_SHARES, strShares, 0);
    job->SetField(FIELD_FUND_ACCOUNT, strAccount, 0);
    job->SetField(FIELD_LARGE_REDEEM, strLargeFlag, 0);
    job->SetField(FIELD_CHARGE_TYPE, strCharge, 0);
    job->SetField(FIELD_ORDER_DATE, strDate, 0);
    job->SetField(FIELD_COMPANY_CODE, strCompany, 0);
    // The guard and the controls are set before Send, so the state is already in place when the
    // answer message reaches this window.
    m_guard.Sent(FUNC_FUND_ORDER);
    EnableControls(FALSE);
    if (!job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_FUND_ORDER, 0)) {
        // The wait must end before stop(), which enables the controls only when IsWaiting is
        // false. After a successful Send neither is called here: guard and wait stay on while the
        // order is under way.
        EndWait();
        stop();
    }
}
