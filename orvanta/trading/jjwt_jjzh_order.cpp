// The conversion: the checks in their fixed order, the suitability check of the target, the
// confirmation and the one FUNC_FUND_CONVERT request (sent once more after the risk-match
// question). The guard keeps a second press, or Enter, from starting another conversion while
// one is checked or out.
#include "orvanta/trading/jjwt_jjzh.h"
#include "orvanta/trading/jjwt_jjzh_shared.h"

#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/conversion_charge.h"
#include "orvanta/trading/firm_variants.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/non_trading_window.h"
#include "orvanta/trading/order_submit.h"
#include "orvanta/trading/risk_match_question.h"
#include "orvanta/trading/trading_literals.h"
#include "orvanta/trading/trading_sdx_step.h"

using namespace jjzh_screen;

// Stops at the first rule that fails, shows one box, puts the focus on a field to change and
// returns FALSE. It judges the members, not the controls, so they must already hold what the form
// shows.
BOOL CJJWT_JJZH::CheckForm() {
    if (m_strSourceCode.GetLength() != kCodeLength) {
        Box(m_strSourceCode.IsEmpty() ? IDS_ZH_ENTER_SOURCE : IDS_ZH_SOURCE_LENGTH, IDS_ZH_CAPTION_TIP_INFO,
            MB_ICONINFORMATION);
        FocusItem(IDC_JJZH_SOURCE);
        return FALSE;
    }
    if (m_strTargetCode.GetLength() != kCodeLength) {
        Box(m_strTargetCode.IsEmpty() ? IDS_ZH_ENTER_TARGET : IDS_ZH_TARGET_LENGTH, IDS_ZH_CAPTION_TIP_INFO,
            MB_ICONINFORMATION);
        FocusItem(IDC_JJZH_TARGET);
        return FALSE;
    }
    if (g_ZGHSONLYSZ != 0) {
        const BOOL bTargetA3 = m_strTargetCode.Left(2) == trading_text::kCollectiveWealthPrefix;
        const BOOL bSourceA3 = m_strSourceCode.Left(2) == trading_text::kCollectiveWealthPrefix;
        // One code with the prefix is enough to refuse the pair; if both carry it, the focus goes
        // to the target.
        if (bTargetA3 || bSourceA3) {
            Box(IDS_ZH_GO_TO_BRANCH, IDS_CAPTION_TIP, MB_ICONINFORMATION);
            FocusItem(bTargetA3 ? IDC_JJZH_TARGET : IDC_JJZH_SOURCE);
            return FALSE;
        }
    }
    // Exact decimals, in the fixed order: above the maximum (an empty maximum is 0), empty, 0 or less.
    bool bOk = false;
    const CMoneyText shares = CMoneyText::FromTyped(m_strShares, -1, &bOk);
    const CMoneyText maximum = CMoneyText::FromServer(m_strMaxShares);
    UINT nRefusal = 0;
    // A text that does not parse is not compared with the maximum; it falls through to the empty
    // or the invalid refusal. With a maximum of 100, 150 is over it, an empty box asks for shares,
    // and 0 or -5 is invalid. With an empty maximum even 50 is over.
    if (bOk && shares > maximum)
        nRefusal = IDS_ZH_OVER_MAX;
    else if (m_strShares.IsEmpty())
        nRefusal = IDS_ZH_ENTER_SHARES;
    else if (!bOk || shares.IsZero() || shares.IsNegative())
        nRefusal = IDS_ZH_SHARES_INVALID;
    if (nRefusal != 0) {
        Box(nRefusal, IDS_ZH_CAPTION_TIP_INFO, MB_ICONINFORMATION);
        // Refused shares are wiped in the member and in the box, whereas refused codes stay for
        // correction.
        m_strShares.Empty();
        UpdateData(FALSE);
        FocusItem(IDC_JJZH_SHARES);
        return FALSE;
    }
    if (m_strSourceCode == m_strTargetCode) {
        Box(IDS_ZH_SAME_CODE, IDS_ZH_CAPTION_TIP_INFO, MB_ICONINFORMATION);
        FocusItem(IDC_JJZH_TARGET);
        return FALSE;
    }
    return TRUE;
}

// Runs from the guard's start to the sending of the request. Once the guard has begun, each exit
// on the way has to go through stop(), or the next press would find a conversion still under way;
// after a successful send the guard stays on.
void CJJWT_JJZH::OnConvert() {
    if (!BeginOrderSubmit(*this, m_guard))
        return;
    auto stop = [this]() {
        m_guard.Stop();
        EnableControls(!IsWaiting());
    };
    IAddinPort* pPort = GetPort();

    // 3. The fixed non-trading window.
    if (g_NoTimeTip != 0 && g_FirmVariant != kVariantNoTimeQuestion &&
        InFixedWindow(CorrectedTimeOfDay(pPort)) &&
        Box(IDS_ZH_NON_TRADING, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONQUESTION) == IDCANCEL)
        return stop();
    // 4-8.
    if (!CheckForm())
        return stop();

    // 9. Large redemption.
    CString strLargeLine;
    const int nLarge = m_cboLargeRedeem.GetSafeHwnd() ? m_cboLargeRedeem.GetCurSel() : 0;
    // These settings govern only the line in the confirmation; the choice goes into the order
    // whether or not the line is shown.
    if ((g_JJSHFS != 0 || g_JJZHNOJESH == 0) && g_FirmVariant != kVariantLargeRowHidden)
        strLargeLine =
            Fmt(IDS_ZH_LINE_LARGE_FMT,
                GetString(nullptr, nLarge == 0 ? IDS_ZH_LARGE_CANCEL_WORD : IDS_ZH_LARGE_POSTPONE_WORD));
    // 10. Charge method: a position in the full list of three.
    const int nSel = m_cboCharge.GetSafeHwnd() ? m_cboCharge.GetCurSel() : -1;
    int nChosen = nSel;
    // For types 5 and 6 the box's positions may differ from those of the full list, so the item
    // data gives the place: with 2 stored at position 0, nChosen becomes 2. nSel is tested first,
    // as there is no item data without a selection.
    if (nSel >= 0 && g_HAVEC != 0 && (m_nChargeType == 5 || m_nChargeType == 6))
        nChosen = static_cast<int>(m_cboCharge.GetItemData(nSel));
    // nChosen can still be -1, with no box or no selection, and the result is a reference, so
    // ConversionChargeCode must have an entry to return for it.
    const CONVERSION_CHARGE_CODE& charge = ConversionChargeCode(nChosen);
    const CString strChargeLine =
        g_JJSFFS != 0 ? Fmt(IDS_ZH_LINE_CHARGE_FMT, GetString(nullptr, charge.nWordId)) : CString();

    // 11. The account at the source's company.
    m_strAccount.Empty();
    // If the accounts cannot be opened, m_strAccount stays empty; the confirmation then has no
    // account line and the request carries an empty account.
    if (CKxJobPtr accounts(OpenNamedAnswer(pPort, trading_text::kFundAccounts)); accounts) {
        CJobAnswerRows rows(accounts.Get());
        m_strAccount = FindCompanyAccount(rows, ACCOUNT_FUND, m_strCompanyCode).strAccount;
    }
    const CString strAccountLine =
        m_strAccount.IsEmpty() ? CString() : Fmt(IDS_ZH_LINE_ACCOUNT_FMT, m_strAccount);

    // 12. Firm variant 32: an investor never assessed goes to the assessment.
    if (g_FirmVariant == kVariantAssessed) {
        // Zeroed first, so flags that the read does not fill count as never assessed. The investor
        // is turned away only if g_JJCP or g_buse is set as well.
        RiskFlags flags = {};
        ReadFundRiskFlags(pPort, &flags);
        if ((g_JJCP != 0 || g_buse != 0) && flags.nCompleted == 0 && flags.nState == 0) {
            CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
            IKxUser* pUser = client ? client->GetUser() : nullptr;
            LPCSTR pszId = pUser ? pUser->GetUserId() : nullptr;
            const CString strText = Fmt(IDS_ZH_NOT_ASSESSED, pszId ? pszId : "");
            if (BoxText(strText, IDS_CAPTION_TIP, MB_ICONINFORMATION) == IDOK && pPort)
                pPort->OpenFeature("fund.JJCP", 1);
            return stop();
        }
    }
    // 13.
    if (RewritesAmountTwoDecimals(g_FirmVariant)) {
        // Done before the confirmation and the order are built, as both take m_strShares: 12.5 is
        // then shown and sent as 12.50.
        m_strShares = CMoneyText::FromTyped(m_strShares).Format2();
        UpdateData(FALSE);
    }
    // 14-15. The confirmation.
    CString strBody;
    CString strText;
    if (IsWealth()) {
        // Format does not check its arguments against the text, so the string-table texts and
        // these lists must change together: six values for wealth products, and a seventh, the
        // account line, for funds.
        strBody.Format(GetString(nullptr, IDS_ZH_CONFIRM_WEALTH), static_cast<LPCSTR>(m_strSourceCode),
                       static_cast<LPCSTR>(m_strTargetCode), static_cast<LPCSTR>(m_strShares), "",
                       static_cast<LPCSTR>(strLargeLine), static_cast<LPCSTR>(strChargeLine));
        strText.Format(GetString(nullptr, IDS_ZH_INTRO_WEALTH), static_cast<LPCSTR>(strBody));
    } else {
        strBody.Format(GetString(nullptr, IDS_ZH_CONFIRM_FUND), static_cast<LPCSTR>(m_strSourceCode),
                       static_cast<LPCSTR>(m_strTargetCode), static_cast<LPCSTR>(m_strShares), "",
                       static_cast<LPCSTR>(strLargeLine), static_cast<LPCSTR>(strChargeLine),
                       static_cast<LPCSTR>(strAccountLine));
        strText.Format(GetString(nullptr, IDS_ZH_INTRO_FUND), static_cast<LPCSTR>(strBody));
    }
    if (m_nMode == 0) {
        CString strRisk;
        strRisk.Format(kRiskLinesFmt, static_cast<LPCSTR>(m_strFundRisk),
                       static_cast<LPCSTR>(m_strCustomerRisk));
        strText += strRisk;
    }
    // What the box shows is what goes out.
    RESEND_ORDER order;
    // SendConvertOrder takes the order's values from this structure and not from the members,
    // which lets the guard hold the same order for a second sending.
    order.strCode = m_strSourceCode;
    order.strTargetCode = m_strTargetCode;
    order.strAmount = m_strShares;
    order.strCompanyCode = m_strCompanyCode;
    order.strAccount = m_strAccount;
    order.strExtra.Format("%d", nLarge < 0 ? 0 : nLarge);
    order.nChargeCode = charge.nCode;

    // 16. The suitability check of the target.
    SDX_ORDER_CHECK check;
    check.pGui = GetGuiUtility();
    check.pOwner = GetOwnerAddin();
    check.pPort = pPort;
    check.hWnd = m_hWnd;
    check.strFeatureId = FeatureId();
    check.strProductCode = m_strTargetCode;
    check.str393 = m_strCompanyCode;
    check.str1227 = m_strShares;
    check.nFirmVariant = g_FirmVariant;
    CString strFlowToken;
    // The step comes after the form's checks and before the confirmation, so the customer is not
    // asked to confirm an order that it stops. The token it fills in travels with the request.
    if (RunTradingSdxStep(check, strFlowToken) == SDX_STEP_STOP)
        return stop();
    // 17.
    IKxGUIUtility* pGui = GetGuiUtility();
    // Without the host's GUI utility the answer counts as Cancel, so no order leaves unconfirmed.
    const int nAnswer = pGui ? pGui->MessageBoxEx(strText, GetString(nullptr, IDS_ZH_CAPTION_CONFIRM),
                                                  kConfirmFlags, m_hWnd, 1, nullptr)
                             : IDCANCEL;
    if (nAnswer != IDOK) {
        FocusItem(IDC_JJZH_SHARES);
        return stop();
    }
    // 19-20.
    if (g_JYFXJS != 0) {
        // Flag 1 goes with a held order, flag 0 with none. In the other branch an order held from
        // an earlier conversion is dropped, so it cannot be sent in place of this one.
        m_guard.Hold(order);
        m_strRiskCheckFlag = "1";
    } else {
        m_guard.DropHeld();
        m_strRiskCheckFlag = "0";
    }
    // Only a failed send stops the guard here. SendConvertOrder has by then ended any wait it
    // began, so stop() can enable the controls.
    if (!SendConvertOrder(order, m_strRiskCheckFlag, strFlowToken))
        stop();
}

// Returns FALSE when no job can be made or the send is refused; the guard is then the caller's to
// stop. TRUE means only that the request is out: the outcome comes later as WM_JOB_ANSWER.
BOOL CJJWT_JJZH::SendConvertOrder(const RESEND_ORDER& order, LPCSTR pszRiskFlag, LPCSTR pszFlowToken) {
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (!job)
        return FALSE;
    BeginWaitAndDisable();
    job->Reset(0);
    job->SetFuncNo(FUNC_FUND_CONVERT);
    job->SetField(FIELD_FUND_CODE, order.strCode, 0);
    job->SetField(FIELD_TARGET_CODE, order.strTargetCode, 0);
    job->SetField(FIELD_AMOUNT, order.strAmount, 0);
    job->SetField(FIELD_FUND_ACCOUNT, order.strAccount, 0);
    job->SetField(FIELD_LARGE_REDEEM, order.strExtra, 0);
    CString strCharge;
    strCharge.Format("%d", order.nChargeCode);
    job->SetField(FIELD_CHARGE_TYPE, strCharge, 0);
    job->SetField(FIELD_COMPANY_CODE, order.strCompanyCode, 0);
    job->SetField(FIELD_FLOW_TOKEN, pszFlowToken ? pszFlowToken : "", 0);
    job->SetField(FIELD_CHECK_LIST, trading_text::kOrderCheckList, 0);
    job->SetField(FIELD_RESULT_CODE, pszRiskFlag ? pszRiskFlag : "0", 0);
    // Told before the send, so the guard already has the function number when the answer comes.
    m_guard.Sent(FUNC_FUND_CONVERT);
    if (!job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_FUND_CONVERT, 0)) {
        EndWait();
        return FALSE;
    }
    return TRUE;
}
