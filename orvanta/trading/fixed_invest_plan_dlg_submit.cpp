// The fixed-investment plan dialog's submission: the checks in their order, the plan record, the
// suitability step, the confirmation, the agreement and the customer statement of a new plan, the
// plan order (2130 or 2170) and its answers: the risk question with its second send, the result
// messages and the closing with IDOK.
#include "orvanta/trading/fixed_invest_plan_dlg.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/compliance/notice_dlg.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/home_file.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/query_only_guard.h"
#include "orvanta/trading/trading_literals.h"
#include "orvanta/trading/trading_read_step.h"
#include "orvanta/trading/trading_sdx_step.h"

namespace {

constexpr int kCodeLength = 6;
// The firm variant for which step 8 of OnApply is skipped, so a change that changes nothing is
// still sent.
constexpr LONG kVariantNoChangeChecks = 39;
constexpr int kNoticeStyleAgreement = 6;
constexpr int kNoticeStyleStatement = 8;
constexpr int kReadModeAgreement = 9;
constexpr char kNewPlanEndDate[] = "20991231";
constexpr char kCheckListTail[] = ",SDX.ORDER,";
constexpr char kStatementFile[] = "jjzndtfx3.txt";
constexpr char kSdxFeature[] = "fund.CX_JJZNDT";
constexpr char kAgreementTitle[] = "基金定投业务约定书";
// The two confirmation texts of a fixed-investment plan (without and with the amount check's note).
constexpr char kConfirmFund[] =
    "操作类别: %s\r\n基金代码: %s\r\n基金名称: %s\r\n基金账号: %s\r\n扣款周期: %s\r\n"
    "扣款日: %s\r\n每期投资金额: %s元%s\r\n期满条件: %s\r\n%s\r\n";
// Takes eleven strings where the format above takes ten: the extra place follows the end condition
// with no line break between them, so the note continues that line. Both Format calls in OnApply
// depend on this order.
constexpr char kConfirmFundNote[] =
    "操作类别: %s\r\n基金代码: %s\r\n基金名称: %s\r\n基金账号: %s\r\n扣款周期: %s\r\n"
    "扣款日: %s\r\n每期投资金额: %s元%s\r\n期满条件: %s%s\r\n%s\r\n";
constexpr int kOrderNoBytes = 31;

// Fixed width with the year first, so two results compare as text in date order: 5 March 2024
// gives "20240305", which sorts below "20240401". The date check in OnApply relies on this.
CString Date8(const COleDateTime& dt) {
    CString s;
    s.Format("%04d%02d%02d", dt.GetYear(), dt.GetMonth(), dt.GetDay());
    return s;
}

// A format with "%.2f" places written with the exact two-place money text: the format's "%.2f"
// becomes "%s".
CString MoneyFormat(LPCSTR pszFormat) {
    // Whatever is formatted with the result must pass an LPCSTR at these places. A double passed
    // there would be read as a pointer.
    CString s(pszFormat);
    s.Replace("%.2f", "%s");
    return s;
}

// Text that does not parse gives FALSE just as a zero does, so callers show one message for both.
// The same test serves the amount or shares and the total.
BOOL AboveZero(const CString& strText) {
    CMoneyText value;
    return value.ParseTyped(strText) == MONEY_OK && !value.IsZero();
}

} // namespace

// The way out of OnApply for a failed input check. The pending flag falls only after the box has
// returned, so another OnApply arriving while the box is open is turned away. Exits that show no
// message clear the flag themselves.
BOOL CFixedInvestPlanDlg::Refuse(UINT nTextId) {
    Box(nTextId, IDS_CAPTION_TIP, MB_ICONINFORMATION);
    m_bPending = FALSE;
    return FALSE;
}

// Looks the account up by company code in the stored fund accounts answer. Without a company code
// or without that answer the result is empty, also for a change.
CString CFixedInvestPlanDlg::FundAccount() {
    CKxJobPtr accounts(OpenNamedAnswer(m_pPort, trading_text::kFundAccounts));
    if (m_strCompanyCode.IsEmpty() || !accounts)
        return "";
    CJobAnswerRows rows(accounts.Get());
    const ACCOUNT_MATCH match = FindCompanyAccount(rows, ACCOUNT_FUND, m_strCompanyCode);
    // A change whose company has only rows without an account keeps the plan's own account.
    if (match.strAccount.IsEmpty() && match.bCompanyFound && m_bModifyMode)
        return m_strPlanAccount;
    return match.strAccount;
}

// TRUE means the user may go on. The agreement comes first, and the statement opens only once the
// agreement has been accepted. Closing either with anything but its OK result ends the submission
// in OnApply.
BOOL CFixedInvestPlanDlg::ShowAgreementAndStatement() {
    HWND hMain = m_pPort ? m_pPort->GetMainWnd() : nullptr;
    if (!hMain || !::IsWindow(hMain) || !CWnd::FromHandle(hMain))
        return FALSE;
    // The agreement from the server: shown as text only.
    if (m_bAgreementAsNotice) {
        CNoticeDlg dlg(this);
        dlg.m_strCaption = kAgreementTitle;
        dlg.m_strText = m_strAgreement;
        dlg.m_nStyle = kNoticeStyleAgreement;
        dlg.m_rcScreen = CRect(0, 0, 600, 400);
        if (dlg.DoModal() != IDOK)
            return FALSE;
    } else if (!RunTradingReadStep(m_pOwner, m_pPort, TRADING_READ_TEXT, m_strAgreement, kAgreementTitle,
                                   kReadModeAgreement)) {
        return FALSE;
    }
    // The customer statement of the terminal's directory.
    CString strStatement;
    const HomeFileResult statement = ReadHomeFile(m_pPort, kStatementFile, strStatement);
    // Only a missing file counts as nothing to show. With any other result the notice opens with
    // whatever text the read left, and needs an OK.
    if (statement == HOME_FILE_MISSING)
        return TRUE;
    CNoticeDlg dlg(this);
    CRect rc;
    GetClientRect(&rc);
    // The notice takes its rectangle in screen coordinates, so the client rectangle is converted
    // first. Unconverted it would start at 0,0 of the screen instead of over this dialog.
    ClientToScreen(&rc);
    dlg.m_rcScreen = rc;
    dlg.m_nStyle = kNoticeStyleStatement;
    dlg.m_strCaption = GetString(nullptr, IDS_FIP_STATEMENT_CAPTION);
    dlg.m_strText = strStatement;
    return dlg.DoModal() == IDOK;
}

// Used for the first send and for the repeat after the risk question. The fields are set in list
// order. FALSE means that no job could be made or that the send failed, and the caller must then
// release the waiting state. The function number also travels with the send, next to the answer
// message.
BOOL CFixedInvestPlanDlg::SendOrder(int nFuncNo, const std::vector<std::pair<int, CString>>& fields) {
    CKxJobPtr job(NewPortJob(m_pPort, nFuncNo));
    if (!job)
        return FALSE;
    for (const auto& f : fields)
        job->SetField(f.first, f.second, 0);
    return job->Send(m_hWnd, WM_JOB_ANSWER, nFuncNo, 0);
}

// Works through numbered steps, each relying on the earlier ones. Once m_bPending is set, a
// refusal or a cancelled dialog must clear it, or the next attempt would be ignored. After a
// successful send it stays set until OnOrderAnswer has finished.
void CFixedInvestPlanDlg::OnApply() {
    // 1.
    if (RefuseInQueryOnlyMode(m_pGUI, m_hWnd))
        return;
    // 2. One submission at a time.
    if (m_bPending)
        return;
    m_bPending = TRUE;
    // The checks below read members, not controls, so the controls are copied into them first.
    UpdateData(TRUE);
    // 3. The code.
    CString strCode = m_strFundCode;
    strCode.Trim();
    if (strCode.IsEmpty()) {
        Refuse(IDS_FIP_ENTER_CODE);
        return;
    }
    if (strCode.GetLength() < kCodeLength) {
        Refuse(IDS_FIP_CODE_SHORT);
        return;
    }
    if (strCode.GetLength() > kCodeLength) {
        Refuse(IDS_FIP_CODE_BAD);
        // Selects the whole code so that the next typing replaces it.
        m_editCode.SetSel(0, -1);
        return;
    }
    // 4. The cycle and the day.
    const int nCycle = m_nCycle < 0 ? -1 : CycleCode();
    if (nCycle < 0) {
        Refuse(IDS_FIP_CHOOSE_CYCLE);
        return;
    }
    PLAN_DAY day;
    // Fills day with both forms used later: the text for the confirmation, the number for the
    // order field and the plan record.
    if (!PlanDayOf(nCycle, m_nDay, static_cast<int>(g_DTKKXX), day)) {
        if (nCycle == PLAN_CYCLE_WEEKLY)
            Refuse(m_bRedeemMode ? IDS_FIP_WEEK_REDEEM_DAY : IDS_FIP_WEEK_DEBIT_DAY);
        else if (nCycle == PLAN_CYCLE_MONTHLY)
            Refuse(m_bRedeemMode ? IDS_FIP_MONTH_REDEEM_DAY : IDS_FIP_MONTH_DEBIT_DAY);
        else
            Refuse(IDS_FIP_CHOOSE_CYCLE);
        return;
    }
    // 5. The amount.
    CString strAmount = m_strAmount;
    strAmount.Trim();
    if (!AboveZero(strAmount)) {
        Refuse(m_bRedeemMode ? IDS_FIP_ENTER_SHARES : IDS_FIP_ENTER_AMOUNT);
        return;
    }
    // 6. The end condition.
    if (m_nEndMode < 0) {
        Refuse(m_bRedeemMode ? IDS_FIP_CHOOSE_LARGE : IDS_FIP_CHOOSE_END);
        return;
    }
    // 7. Dates and the end line.
    CString strStartDate, strEndDate, strEndLine, strTotal = m_strTotal;
    strTotal.Trim();
    const BOOL bEndValid = m_dtEnd.GetStatus() == COleDateTime::valid;
    auto endLine = [this]() {
        CString s;
        s.Format(GetString(nullptr, IDS_FIP_END_LINE), m_dtEnd.GetYear(), m_dtEnd.GetMonth(),
                 m_dtEnd.GetDay());
        return s;
    };
    // A plan that ends by total has no date range to check. Equal dates pass, and an invalid end
    // date skips the comparison, to be sent later as empty text.
    if (m_bRedeemMode || m_nEndMode == 0) {
        if (bEndValid && Date8(m_dtStart) > Date8(m_dtEnd)) {
            Refuse(IDS_FIP_DATES_BAD);
            return;
        }
    }
    // Only a redemption fills the start date; an investment sends it empty. strEndLine is just for
    // the confirmation, while strEndDate goes into the order.
    if (m_bRedeemMode) {
        strStartDate = Date8(m_dtStart);
        strEndDate = bEndValid ? Date8(m_dtEnd) : CString();
        strEndLine = bEndValid ? endLine() : CString();
    } else if (m_nEndMode == 1) {
        if (!AboveZero(strTotal)) {
            Refuse(IDS_FIP_ENTER_TOTAL);
            return;
        }
        CString s;
        s.Format(MoneyFormat(GetString(nullptr, IDS_FIP_TOTAL_LINE)),
                 static_cast<LPCSTR>(CMoneyText::FromTyped(strTotal).Format2()));
        strEndLine = s;
    } else if (!m_bModifyRequested) {
        // A new date-range plan runs until further notice.
        strEndDate = kNewPlanEndDate;
    } else {
        strEndDate = bEndValid ? Date8(m_dtEnd) : CString();
        strEndLine = bEndValid ? endLine() : CString();
        if (g_DTXGRQQJ)
            m_bEndDateChanged = strEndDate != m_strOldEndDate;
    }
    // 8. A change must change something.
    if (m_bModifyRequested && g_FirmVariant != kVariantNoChangeChecks) {
        // Both sides are compared as money values, not as text, because one was typed and the
        // other came from the server.
        const BOOL bSameAmount = CMoneyText::FromTyped(strAmount) == CMoneyText::FromServer(m_strOldAmount);
        const BOOL bSameDay = m_nDay == m_nOldDay;
        // The two switches decide what counts as a change. Moving the day from 5 to 10 with the
        // same amount passes when g_DTXGKKR is set, but is refused without it, since then only the
        // amount counts.
        if (g_DTXGKKR && g_DTXGRQQJ) {
            if (bSameDay && bSameAmount && !m_bEndDateChanged) {
                Refuse(IDS_FIP_UNCHANGED);
                return;
            }
        } else if (g_DTXGKKR) {
            if (bSameDay && bSameAmount) {
                Refuse(IDS_FIP_UNCHANGED);
                return;
            }
        } else if (bSameAmount) {
            Refuse(IDS_FIP_AMOUNT_UNCHANGED);
            return;
        }
    }
    // 9. The purpose.
    CString strPurpose;
    // The sign is tested before the cast, as -1 would become a huge index. Without a valid list
    // choice the typed purpose is used.
    if (m_nPurpose >= 0 && static_cast<size_t>(m_nPurpose) < m_arrPurposes.size())
        strPurpose = m_arrPurposes[static_cast<size_t>(m_nPurpose)];
    else {
        strPurpose = m_strOtherPurpose;
        strPurpose.Trim();
    }
    CString strOtherPurpose = m_strOtherPurpose;
    strOtherPurpose.Trim();
    // 10. The account.
    const CString strAccount = FundAccount();
    // 11. Suitability.
    CString strFlowToken;
    {
        SDX_ORDER_CHECK check;
        check.pGui = m_pGUI;
        check.pOwner = m_pOwner;
        check.pPort = m_pPort;
        check.hWnd = m_hWnd;
        check.strFeatureId = kSdxFeature;
        check.strProductCode = strCode;
        check.str393 = m_strCompanyCode;
        check.str1227 = strAmount;
        check.nFirmVariant = g_FirmVariant;
        // Only the stop result ends the submission. The step also hands back the flow token that
        // the order must carry.
        if (RunTradingSdxStep(check, strFlowToken) == SDX_STEP_STOP) {
            m_bPending = FALSE;
            return;
        }
    }
    // 12. The confirmation.
    const CMoneyText amount = CMoneyText::FromTyped(strAmount);
    const CString strWords =
        m_bRedeemMode ? amount.SharesWords(g_HANINFO != 0) : amount.AmountWords(g_HANINFO != 0);
    // Adds the cycle code to the first name's id, so the cycle name strings must keep consecutive
    // ids in the order of the codes.
    const UINT nCycleNameId = IDS_ZNDT_CYCLE_MONTHLY + static_cast<UINT>(nCycle);
    CString strConfirm;
    if (m_bRedeemMode) {
        strConfirm.Format(
            MoneyFormat(GetString(nullptr, IDS_FIP_CONFIRM_REDEEM)),
            static_cast<LPCSTR>(GetString(nullptr, IDS_FIP_TITLE_REDEEM)),
            static_cast<LPCSTR>(m_strOperation), static_cast<LPCSTR>(strCode),
            static_cast<LPCSTR>(m_strFundName), static_cast<LPCSTR>(strAccount),
            static_cast<LPCSTR>(GetString(nullptr, nCycleNameId)), static_cast<LPCSTR>(day.strText),
            static_cast<LPCSTR>(amount.Format2()), static_cast<LPCSTR>(strWords),
            static_cast<LPCSTR>(strEndLine),
            static_cast<LPCSTR>(
                GetString(nullptr, m_nEndMode == 0 ? IDS_FIP_END_CANCEL_FLAG : IDS_FIP_END_POSTPONE_FLAG)));
    } else {
        const CString strEndName =
            GetString(nullptr, m_nEndMode == 0 ? IDS_ZNDT_END_RANGE : IDS_ZNDT_END_TOTAL);
        const CString strCategory = GetString(nullptr, IDS_FIP_CATEGORY);
        if (m_strAmountNote.IsEmpty())
            strConfirm.Format(kConfirmFund, static_cast<LPCSTR>(strCategory), static_cast<LPCSTR>(strCode),
                              static_cast<LPCSTR>(m_strFundName), static_cast<LPCSTR>(strAccount),
                              static_cast<LPCSTR>(GetString(nullptr, nCycleNameId)),
                              static_cast<LPCSTR>(day.strText), static_cast<LPCSTR>(amount.Format2()),
                              static_cast<LPCSTR>(strWords), static_cast<LPCSTR>(strEndName),
                              static_cast<LPCSTR>(strEndLine));
        else
            strConfirm.Format(kConfirmFundNote, static_cast<LPCSTR>(strCategory),
                              static_cast<LPCSTR>(strCode), static_cast<LPCSTR>(m_strFundName),
                              static_cast<LPCSTR>(strAccount),
                              static_cast<LPCSTR>(GetString(nullptr, nCycleNameId)),
                              static_cast<LPCSTR>(day.strText), static_cast<LPCSTR>(amount.Format2()),
                              static_cast<LPCSTR>(strWords), static_cast<LPCSTR>(strEndName),
                              static_cast<LPCSTR>(m_strAmountNote), static_cast<LPCSTR>(strEndLine));
    }
    // Without a GUI nobody can confirm, so that counts as a refusal.
    if (!m_pGUI || m_pGUI->MessageBoxEx(strConfirm, GetString(nullptr, IDS_FIP_CONFIRM_CAPTION), 0x100021,
                                        m_hWnd, 1, nullptr) != IDOK) {
        m_bPending = FALSE;
        return;
    }
    // 13. The agreement and the customer statement of a new plan.
    if (m_bClosedByHost || (!m_bModifyMode && !ShowAgreementAndStatement())) {
        m_bPending = FALSE;
        return;
    }
    // 14.
    const CString strCharge = m_strChargeType == GetString(nullptr, IDS_FIP_CHARGE_BACK) ? "2" : "1";
    m_bRiskQuestion = g_JYFXJS && g_DTFXCHEK && !m_bModifyMode;
    PLAN_RECORD record;
    record.nKind = 1;
    record.nDay = day.nNumber;
    record.strAmount = strAmount;
    record.strEndDate = strEndDate;
    // The list position starts at 0 and the record's number at 1, so the first entry is sent as 1.
    record.nPriority = m_nPriority + 1;
    // The record has its own code for the end condition: end mode 0 becomes 2 and end mode 1 stays
    // 1. The separate order field carries the end mode unconverted.
    record.nEndCondition = m_nEndMode == 0 ? 2 : 1;
    record.strTotal = m_strTotal;
    record.nPostpone = m_nPostpone;
    // A change returns the extra parts kept from the existing plan; a new plan has none and sends
    // them empty.
    for (int i = 0; i < 3; ++i)
        record.strExtra[i] = m_bModifyMode ? m_strRecordExtra[i] : CString();
    auto number = [](int n) {
        CString s;
        s.Format("%d", n);
        return s;
    };
    const int nFuncNo = m_bRedeemMode ? FUNC_FIXED_REDEEM_ORDER : FUNC_FIXED_INVEST_ORDER;
    // The field ids for the amount and for the end mode depend on the redemption mode. The flow
    // token is listed twice with the same value. A typed purpose "abc" makes the check list
    // "abc,SDX.ORDER,".
    std::vector<std::pair<int, CString>> fields = {
        {FIELD_COMPANY_CODE, m_strCompanyCode},
        {FIELD_FUND_ACCOUNT, strAccount},
        {FIELD_FUND_CODE, strCode},
        {FIELD_FLOW_TOKEN, strFlowToken},
        {m_bRedeemMode ? FIELD_SHARES : FIELD_AMOUNT, strAmount},
        {FIELD_BEGIN_DATE, strStartDate},
        {FIELD_449, number(day.nNumber)},
        {FIELD_END_DATE, strEndDate},
        {FIELD_OP_MODE, m_bModifyMode ? "1" : "0"},
        {FIELD_CHARGE_TYPE, strCharge},
        {m_bRedeemMode ? FIELD_LARGE_REDEEM : FIELD_KIND, number(m_nEndMode)},
        {FIELD_PARAM_TEXT, FormatPlanRecord(record)},
        {FIELD_1229, strPurpose},
        {FIELD_DATE, ""},
        {FIELD_ORDER_NO, m_bModifyMode ? m_strContractNo : CString()},
        {FIELD_169, m_strPlanField169},
        {FIELD_1228, number(nCycle)},
        {FIELD_CHECK_LIST, strOtherPurpose + kCheckListTail},
        {FIELD_448, m_bModifyRequested ? m_strPlanField448 : m_strField448},
        {FIELD_FLOW_TOKEN, strFlowToken},
        {FIELD_RESULT_CODE, number(m_bRiskQuestion ? 1 : 0)},
    };
    if (m_bRiskQuestion) {
        // The second send repeats this order field for field, without the risk question and the token.
        m_savedOrder.nFuncNo = nFuncNo;
        m_savedOrder.fields = fields;
        // Runs to the end of the list because the token stands in it twice; stopping at the first
        // would leave one in the repeat.
        for (auto& f : m_savedOrder.fields) {
            if (f.first == FIELD_FLOW_TOKEN)
                f.second.Empty();
            if (f.first == FIELD_RESULT_CODE)
                f.second = "0";
        }
        // Each new submission gets its one repeat back.
        m_bResent = FALSE;
    }
    // 15. Not when the host closed the dialog meanwhile.
    if (m_bClosedByHost)
        return;
    if (m_pPort)
        m_pPort->SetBusy(TRUE);
    // Buttons and busy state are set before the send and undone below if it fails. After a
    // successful send ClosePath undoes them.
    EnableButtons(FALSE);
    if (!SendOrder(nFuncNo, fields)) {
        DebugTrace("plan dialog: the plan order could not be sent\n");
        m_bPending = FALSE;
        if (m_pPort)
            m_pPort->SetBusy(FALSE);
        EnableButtons(TRUE);
    }
}

// Ends the wait begun by OnApply. Every path but a successful repeat clears the pending flag and
// goes through ClosePath.
void CFixedInvestPlanDlg::OnOrderAnswer(IKxJob* pJob, int nFuncNo) {
    const BOOL bRow = pJob->FirstRow() && pJob->NextRow();
    // An answer without a row leaves the number empty, which for a new investment plan selects the
    // message without a number.
    const CString strOrderNo =
        bRow ? CutGbk(ReadFieldGbk(pJob, FIELD_ORDER_NO, 1023), kOrderNoBytes) : CString();
    CString strMessage;
    if (nFuncNo == FUNC_FIXED_INVEST_ORDER) {
        const CString strResult = bRow ? ReadFieldGbk(pJob, FIELD_RESULT_CODE, 63) : CString();
        // The result is "1" only if a row was read, so the text below comes from an existing row.
        // Redemptions do not get here.
        if (g_JYFXJS && !m_bModifyMode && g_DTFXCHEK && strResult == "1") {
            const CString strText = ReadFieldGbk(pJob, FIELD_TEXT, 6143);
            // Without a GUI the question counts as answered with no.
            const int nAnswer = m_pGUI ? m_pGUI->MessageBox(strText, GetString(nullptr, IDS_FIP_RISK_CAPTION),
                                                            0x149, nullptr, nullptr)
                                       : IDNO;
            if (nAnswer == IDYES && !m_bResent && !m_savedOrder.fields.empty()) {
                // Once per risk answer: the order again, the dialog keeps waiting.
                m_bResent = TRUE;
                if (SendOrder(m_savedOrder.nFuncNo, m_savedOrder.fields))
                    return;
            }
            Box(IDS_FIP_CANCELLED, IDS_CAPTION_TIP, MB_ICONEXCLAMATION);
            m_bPending = FALSE;
            ClosePath();
            return;
        }
        if (m_bModifyRequested)
            strMessage.Format(GetString(nullptr, IDS_FIP_MODIFY_SENT), static_cast<LPCSTR>(m_strContractNo));
        else if (strOrderNo.IsEmpty())
            strMessage = GetString(nullptr, IDS_FIP_APPLY_SENT);
        else
            strMessage.Format(GetString(nullptr, IDS_FIP_APPLY_SENT_NO), static_cast<LPCSTR>(strOrderNo));
    } else {
        strMessage.Format(GetString(nullptr, IDS_FIP_REDEEM_SENT_NO), static_cast<LPCSTR>(strOrderNo));
    }
    m_bPending = FALSE;
    BoxText(strMessage, IDS_FIP_CAPTION_INFO, MB_ICONINFORMATION);
    ClosePath();
}

// Shared end of accepted and cancelled orders, so the dialog's caller gets IDOK for both.
void CFixedInvestPlanDlg::ClosePath() {
    if (m_pPort)
        m_pPort->SetBusy(FALSE);
    EnableButtons(TRUE);
    m_strFundCode.Empty();
    m_strFundName.Empty();
    m_strNav.Empty();
    m_strChargeType.Empty();
    m_strCompanyCode.Empty();
    m_strField448.Empty();
    // Writing text into edit controls raises change notifications, so the flag is up exactly while
    // UpdateData empties them.
    m_bFilling = TRUE;
    UpdateData(FALSE);
    m_bFilling = FALSE;
    EndDialog(IDOK);
}
