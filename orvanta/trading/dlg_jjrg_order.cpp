// The subscription and purchase screen's submission: button 6027, Enter on it or in the form's
// last field. The query-only guard comes first and leaves everything as it is; a submission then
// runs once at a time (the order guard ignores a second press while one runs, also from inside a
// modal box). Each step may stop with a box and leave the form as it was; the last sends the order.
#include "orvanta/trading/dlg_jjrg.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/confirm_text.h"
#include "orvanta/trading/firm_variants.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/non_trading_question.h"
#include "orvanta/trading/purchase_modes.h"
#include "orvanta/trading/purchase_order_rules.h"
#include "orvanta/trading/query_only_guard.h"
#include "orvanta/trading/trading_literals.h"
#include "orvanta/trading/trading_sdx_step.h"

namespace {

constexpr UINT kInfo = 0x40;
constexpr UINT kInfoOkCancel = 0x41;
constexpr UINT kQuestion = 0x21;
constexpr UINT kQuestionOk = 0x20;
constexpr UINT kConfirmFlags = 0x100021;
constexpr int kCodeChars = 6;

LPCSTR Str(UINT nID) {
    return GetString(nullptr, nID);
}

// The assessment is asked for (g_JJCP or g_buse set) and missing: nothing completed, state 0.
BOOL AssessmentMissing(const RiskFlags& flags) {
    return (g_JJCP || g_buse) && flags.nCompleted == 0 && flags.nState == 0;
}

} // namespace

void CDLG_JJRG::OnOrder() {
    IAddinPort* pPort = GetPort();
    IKxGUIUtility* pGui = GetGuiUtility();
    const LONG v = g_FirmVariant;
    const PURCHASE_ORDER_RULES& rules = PurchaseOrderRulesOf(v);

    // 1. Query-only mode refuses before anything else.
    if (RefuseInQueryOnlyMode(pGui, m_hWnd))
        return;
    // 2. One submission at a time.
    m_strFundAccount.Empty();
    m_strWarning.Empty();
    if (!m_orderGuard.Begin())
        return;
    UpdateData(TRUE);
    auto stop = [this]() { m_orderGuard.Stop(); };
    auto focus = [this](UINT nID) {
        if (CWnd* pItem = GetDlgItem(static_cast<int>(nID)))
            pItem->SetFocus();
    };

    // 3. Assessment and notice of the variants that check them first.
    RiskFlags flags{};
    ReadFundRiskFlags(pPort, &flags);
    if (rules.early == PUR_EARLY_RIGHTS_NOTICE) {
        const LONG nCustomerType = GetUserFlag(pPort, UF_FUND_CUSTOMER_TYPE);
        if (nCustomerType == 0 && AssessmentMissing(flags)) {
            HostMessageBox(g_JJCPTipInfo, Str(IDS_CAPTION_TIP), kInfo);
            return stop();
        }
        if (GetUserFlag(pPort, UF_FUND_RIGHTS_NOTICE) == 0 && g_TPWXURL[0] &&
            !ShowReadConfirm(g_TPWXURL, Str(IDS_RIGHTS_NOTICE_TITLE), 1))
            return stop();
        WriteUserFlag(pPort, UF_FUND_RIGHTS_NOTICE, 1);
    } else if (rules.early == PUR_EARLY_ASSESSMENT_BOX || rules.early == PUR_EARLY_ASSESSMENT_OPEN) {
        if ((g_JJCP || g_buse) && flags.nCompleted == 0 && (flags.nState == 0 || flags.nState == 3)) {
            const BOOL bExpiredText = rules.early == PUR_EARLY_ASSESSMENT_BOX && flags.nState == 3;
            LPCSTR pszText = Str(bExpiredText ? IDS_PUR_ASSESSMENT_EXPIRED : IDS_PUR_NOT_ASSESSED);
            if (rules.early == PUR_EARLY_ASSESSMENT_BOX) {
                HostMessageBox(pszText, Str(IDS_CAPTION_TIP), kInfo);
            } else if (HostMessageBox(pszText, Str(IDS_CAPTION_TIP), kInfoOkCancel) == IDOK && pPort) {
                pPort->OpenFeature(trading_text::kAssessmentFeature, 1);
            }
            return stop();
        }
    }

    // 4. Non-trading time.
    if (AsksConfiguredWindowQuestion(pPort)) {
        const CString strText = ConfiguredWindowQuestionText(pPort, IDS_PUR_NON_TRADING_TIME);
        if (HostMessageBox(strText, Str(IDS_CAPTION_TIP), kQuestion) == IDCANCEL)
            return stop();
    }

    // 5. The code.
    const int nCodeLength = m_strFundCode.GetLength();
    if (nCodeLength != kCodeChars) {
        const UINT nText = nCodeLength == 0
                               ? IDS_PUR_ENTER_CODE
                               : (nCodeLength < kCodeChars ? IDS_PUR_CODE_INCOMPLETE : IDS_PUR_CODE_TOO_LONG);
        HostMessageBox(Str(nText), Str(IDS_CAPTION_TIP), kInfo);
        focus(IDC_PUR_CODE);
        return stop();
    }

    // 6. The amount, as an exact decimal: empty, not a number or below 1e-9 is refused.
    {
        UINT nEmpty = IDS_PUR_BUY_AMOUNT_EMPTY, nInvalid = IDS_PUR_BUY_AMOUNT_INVALID;
        if (m_nMode == 0 || m_nMode == 6 || m_nMode == 10) {
            nEmpty = IDS_PUR_SUB_AMOUNT_EMPTY;
            nInvalid = IDS_PUR_SUB_AMOUNT_INVALID;
        } else if (m_nMode == 9) {
            nEmpty = IDS_PUR_JOIN_AMOUNT_EMPTY;
            nInvalid = IDS_PUR_JOIN_AMOUNT_INVALID;
        }
        CMoneyText amount;
        const MoneyParseResult parsed = amount.ParseTyped(m_strAmount);
        const UINT nText = m_strAmount.IsEmpty()                                                   ? nEmpty
                           : (parsed != MONEY_OK || amount < CMoneyText::FromTyped("0.000000001")) ? nInvalid
                                                                                                   : 0;
        if (nText) {
            HostMessageBox(Str(nText), Str(IDS_CAPTION_TIP), kInfo);
            focus(IDC_PUR_AMOUNT);
            return stop();
        }
    }

    // 7. The reservation date (sent in modes 3 and 6 only).
    SYSTEMTIME date{};
    if (m_dtpReserveDate.GetSafeHwnd())
        ::SendMessageA(m_dtpReserveDate.GetSafeHwnd(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&date));
    m_strReserveDate.Format("%04d%02d%02d", date.wYear, date.wMonth, date.wDay);

    // 8. Code prefix.
    if (g_ZGHSONLYSZ) {
        const BOOL bA3 = m_strFundCode.Left(2) == "A3";
        if (m_nMode == 9 && !bA3) {
            HostMessageBox(Str(IDS_PUR_WEALTH_ONLY_A3), Str(IDS_CAPTION_TIP), kInfo);
            return stop();
        }
        if ((m_nMode == 0 || m_nMode == 1) && bA3) {
            HostMessageBox(Str(IDS_PUR_GO_TO_BRANCH), Str(IDS_CAPTION_TIP), kInfo);
            focus(IDC_PUR_CODE);
            return stop();
        }
    }

    // 9. The account of the fund's company.
    const BOOL bWealth = IsWealthMode(m_nMode);
    BOOL bCompanyFound = FALSE;
    {
        CKxJobPtr accounts(OpenNamedAnswer(pPort, PurchaseListsOf(m_nMode).pszAccountCache));
        if (accounts) {
            CJobAnswerRows rows(accounts.Get());
            const ACCOUNT_MATCH match =
                FindCompanyAccount(rows, bWealth ? ACCOUNT_WEALTH : ACCOUNT_FUND, m_strCompanyCode);
            bCompanyFound = match.bCompanyFound;
            m_strFundAccount = match.strAccount;
        }
    }
    const CString strAccountLine = CConfirmText::AccountLine(
        bWealth ? IDS_PUR_WEALTH_ACCOUNT_LINE : IDS_PUR_FUND_ACCOUNT_LINE, m_strFundAccount);

    // 10. Firm variant 18, purchase: a company without an account is refused.
    if (rules.bNeedsFundAccount && m_nMode == 1 && !bCompanyFound) {
        CString strText;
        strText.Format(Str(IDS_PUR_NO_FUND_ACCOUNT), m_strFundName.GetString());
        HostMessageBox(strText, Str(IDS_CAPTION_TIP), kInfo);
        return stop();
    }

    // 11. The charge line.
    if (g_HAVEC && m_cboCharge.GetSafeHwnd() && m_cboCharge.GetCurSel() >= 0)
        m_nChargeIndex = static_cast<int>(m_cboCharge.GetItemData(m_cboCharge.GetCurSel()));
    static const UINT kChargeLines[3] = {IDS_PUR_CHARGE_LINE_FRONT, IDS_PUR_CHARGE_LINE_BACK,
                                         IDS_PUR_CHARGE_LINE_CLASS_C};
    m_strChargeLine = g_JJSFFS ? CConfirmText::ChargeLine(kChargeLines, m_nChargeIndex) : CString();

    // 12. The cash warning, from the exact decimals; it never stops the order.
    {
        bool bAvailableKnown = false;
        const CMoneyText available = CMoneyText::FromServer(m_strAvailable, &bAvailableKnown);
        const CMoneyText amount = CMoneyText::FromTyped(m_strAmount);
        const UINT nLead =
            m_nMode == 0 ? IDS_PUR_WARN_SUB : (m_nMode == 9 ? IDS_PUR_WARN_JOIN : IDS_PUR_WARN_BUY);
        m_strWarning =
            CConfirmText::CashWarning(available, bAvailableKnown && !m_strAvailable.IsEmpty(), amount, nLead,
                                      IDS_PUR_WARN_TAIL, VariantHasRule(v, TVR_NO_CASH_WARNING));
    }

    // 13. Firm variant 27: the trade account is asked for first; its answer runs the submission again.
    if (rules.bTradeAccountFirst) {
        if (!m_bAccountRequested) {
            TRADE_ACCOUNT_FIELDS request; // operation mode 0, no contact texts
            request.pszCompanyCode = m_strCompanyCode;
            request.pszAccount = m_strFundAccount;
            request.pszCode = m_strFundCode;
            if (!SendTradeAccountRequest(request))
                return stop();
            return; // held: the submission goes on with the answer
        }
        m_bAccountRequested = FALSE;
    }

    // 14. Assessment checks of other variants.
    switch (rules.late) {
    case PUR_LATE_PRODUCT_EXEMPT:
        m_bProductExempt = m_strProductFlag == "1";
        if (!m_bProductExempt && AssessmentMissing(flags)) {
            if (HostMessageBox(g_JJCPTipInfo, Str(IDS_CAPTION_TIP), kInfoOkCancel) == IDOK && pPort)
                pPort->OpenFeature(trading_text::kAssessmentFeature, 1);
            return stop();
        }
        break;
    case PUR_LATE_CHECK_RISK_FLAG:
        if (!CheckRiskFlag() && g_NODJWT) {
            HostMessageBox(g_JJCPTipInfo, Str(IDS_CAPTION_TIP), kInfo);
            return stop();
        }
        m_bProductExempt28 = m_strProductFlag == "1";
        break;
    case PUR_LATE_DEFAULT_LEVEL:
        if (AssessmentMissing(flags)) {
            if (HostMessageBox(g_JJCPTipInfo, Str(IDS_CAPTION_TIP), kInfoOkCancel) == IDOK) {
                stop();
                if (pPort)
                    pPort->OpenFeature(trading_text::kAssessmentFeature, 1);
                return;
            }
            if (HostMessageBox(Str(IDS_RISK_LEVEL_DEFAULT_CONFIRM), Str(IDS_CAPTION_TIP), kInfoOkCancel) !=
                IDOK)
                return stop();
            WriteUserFlag(pPort, UF_FUND_STATE, 4);
            SendDefaultRiskRecord();
        }
        break;
    case PUR_LATE_USER_BOX:
        if (AssessmentMissing(flags)) {
            CKxUserPtr user(pPort ? pPort->GetCurrentUser() : nullptr);
            LPCSTR pszUserId = user ? user->GetUserId() : nullptr;
            CString strText;
            strText.Format(Str(IDS_PUR_NOT_ASSESSED_USER), pszUserId ? pszUserId : "");
            if (HostMessageBox(strText, Str(IDS_CAPTION_TIP), kInfo) == IDOK && pPort)
                pPort->OpenFeature(trading_text::kAssessmentFeature, 1);
            return stop();
        }
        break;
    default:
        break;
    }

    // 15. Firm variant 18 sends the amount with two decimals; every other sends it as typed.
    const CMoneyText amount = CMoneyText::FromTyped(m_strAmount);
    if (VariantHasRule(v, TVR_AMOUNT_TWO_DECIMALS))
        m_strAmount = amount.Format2();

    // 16. Risk lines of the plain fund modes.
    if (IsPlainFundMode(m_nMode)) {
        CString strLines;
        if (rules.riskLines == PUR_RISK_LINES_FUND) {
            strLines.Format("%s %s\r\n%s", Str(IDS_PUR_FUND_RISK_LEAD), m_strFundRisk.GetString(),
                            m_strWarning.GetString());
            m_strWarning = strLines;
        } else if (rules.riskLines == PUR_RISK_LINES_PRODUCT_CUSTOMER) {
            strLines.Format(Str(IDS_PUR_RISK_LINES), m_strFundRisk.GetString(), m_strCustomerRisk.GetString(),
                            m_strWarning.GetString());
            m_strWarning = strLines;
        }
    }

    // 17. The body: the capital numerals come from the same decimal the order sends.
    const CString strWords = amount.AmountWords(g_HANINFO);
    CString strDividend;
    if (m_bDefaultDividend) {
        strDividend = Str(IDS_PUR_DEFAULT_DIVIDEND);
    } else if (m_cboDividend.GetSafeHwnd() && m_cboDividend.GetCurSel() >= 0) {
        m_cboDividend.GetLBText(m_cboDividend.GetCurSel(), strDividend);
    }
    const PURCHASE_BODY body = PurchaseBodyOf(m_nMode, v, g_JJSGRGFHFS != 0);
    CString strBody;
    LPCSTR c = m_strFundCode, n = m_strFundName, a = m_strAmount, w = strWords;
    switch (body.args) {
    case PUR_BODY_REFERRER:
        strBody.Format(Str(body.nFormatId), c, n, a, w, m_strReferrer.GetString(),
                       m_strChargeLine.GetString(), strAccountLine.GetString(), m_strWarning.GetString());
        break;
    case PUR_BODY_DIVIDEND:
        strBody.Format(Str(body.nFormatId), c, n, a, w, strDividend.GetString(), m_strChargeLine.GetString(),
                       strAccountLine.GetString(), m_strWarning.GetString());
        break;
    case PUR_BODY_DATE:
        strBody.Format(Str(body.nFormatId), c, n, a, w, date.wYear, date.wMonth, date.wDay,
                       strAccountLine.GetString(), m_strWarning.GetString());
        break;
    default:
        strBody.Format(Str(body.nFormatId), c, n, a, w, m_strChargeLine.GetString(),
                       strAccountLine.GetString(), m_strWarning.GetString());
        break;
    }
    CConfirmText confirm;
    confirm.SetBody(strBody);
    if (m_nMode == 9 && rules.bJoinReadsAsPurchase)
        confirm.Replace("理财参与", "理财申购");

    // 18. Title and text.
    if (rules.bAppendRiskText)
        confirm.AppendLine(g_JJWTFXTS);
    const CString strTitle = Str(bWealth ? IDS_PUR_TITLE_WEALTH : IDS_PUR_TITLE_FUND);
    const CString strText = confirm.Compose(bWealth ? IDS_PUR_INTRO_WEALTH : IDS_PUR_INTRO_FUND);

    // What the confirmation shows is what goes out: the order's values are taken here, before the
    // modal steps, so that an answer arriving while a box is open (fund information, cash) cannot
    // change the order the investor confirms. The charge code (step 22) needs no box.
    // 22. The charge code.
    int nChargeCode = -1;
    if (g_JJSFFS) {
        if (g_HAVEC)
            nChargeCode = m_nChargeIndex == 2 ? 4 : m_nChargeIndex + 1;
        else
            nChargeCode = (m_cboCharge.GetSafeHwnd() ? m_cboCharge.GetCurSel() : -1) + 1;
    }

    RESEND_ORDER order;
    order.nMode = m_nMode;
    order.strCode = m_strFundCode;
    order.strAmount = m_strAmount;
    order.strCompanyCode = m_strCompanyCode;
    order.strReferrer = m_strReferrer;
    order.strAccount = m_strFundAccount;
    order.nChargeCode = nChargeCode;
    order.strDate = m_strReserveDate;

    // 19. The product's suitability check.
    CString strFlowToken;
    {
        SDX_ORDER_CHECK check;
        check.pGui = pGui;
        check.pOwner = GetOwnerAddin();
        check.pPort = pPort;
        check.hWnd = m_hWnd;
        check.strFeatureId = FeatureId();
        check.strProductCode = order.strCode;
        check.str393 = order.strCompanyCode;
        check.strScreenMode = BizTypeText(m_nMode);
        check.str1227 = order.strAmount;
        check.nFirmVariant = v;
        if (RunTradingSdxStep(check, strFlowToken) == SDX_STEP_STOP)
            return stop();
    }

    // 20. The investor confirms.
    if (!pGui || pGui->MessageBoxEx(strText, strTitle, kConfirmFlags, m_hWnd, 1, nullptr) != IDOK) {
        focus(IDC_PUR_AMOUNT);
        return stop();
    }

    // 21. Firm variant 24: after 15:00 the order is for the next trading day.
    if (rules.bAfterHoursQuestion) {
        SYSTEMTIME now{};
        ::GetLocalTime(&now);
        if (now.wHour >= 15 &&
            HostMessageBox(Str(IDS_PUR_AFTER_HOURS), Str(IDS_CAPTION_TIP), kQuestion) != IDOK) {
            HostMessageBox(Str(IDS_PUR_CANCELLED), Str(IDS_CAPTION_TIP), kQuestionOk);
            focus(IDC_PUR_AMOUNT);
            return stop();
        }
    }

    // 23. The risk-match check and the resend record. The record is kept for every order sent, so
    // that a later resend (risk match, automatic account opening) sends this order and no other.
    m_orderGuard.Hold(order);
    BOOL bAskRisk = g_JYFXJS && (!bWealth || rules.bWealthRiskCheck);
    if (m_bProductExempt || m_bProductExempt28)
        bAskRisk = FALSE;
    if (rules.late == PUR_LATE_DEFAULT_LEVEL &&
        GetUserFlag(pPort, UserFlagKey{UF_KIND_FUND, "JJCPCheckRiskFlag", 0}) == 4)
        bAskRisk = FALSE;
    if (rules.bNoMoreAskingOffered && GetUserFlag(pPort, UF_FUND_ORDER_PROMPT) == 0)
        bAskRisk = FALSE;
    m_strRiskCheckFlag = bAskRisk ? "1" : "0";

    // 24. The order; the submission runs until its answer.
    SendOrder(static_cast<WORD>(order.nMode), order.strCode, order.strAmount, order.strCompanyCode,
              order.strAccount, m_strRiskCheckFlag, order.nChargeCode, order.nMode, order.strDate, "",
              order.strReferrer, strFlowToken);
}
