// The answers of the subscription and purchase screen: refusals, the standard lists kept in the
// host under their names (only when accepted), the fund information, the cash, and everything that
// follows an order: the risk-match question and the one resend it allows, the commitment letter or
// page, the dividend method, the result with the contract number and the form reset.
//
// An order answer is taken only while its order is outstanding (the order guard): a duplicated or
// late one asks nothing, resends nothing and shows nothing.
#include "orvanta/trading/dlg_jjrg.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/compliance/notice_dlg.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/firm_variants.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/frame/home_file.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/purchase_modes.h"
#include "orvanta/trading/purchase_order_rules.h"
#include "orvanta/trading/risk_match_question.h"
#include "orvanta/trading/trading_literals.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr UINT kErrorBox = 0x10;
constexpr UINT kWarning = 0x30;
constexpr UINT kInfo = 0x40;
constexpr UINT kInfoOkCancel = 0x41;
constexpr UINT kInfoYesNo = 0x44;
// Fields read into 32 bytes, and the order answer's texts into 512.
constexpr int kShortField = 31;
constexpr int kLongField = 511;
// The notice dialog's style of the commitment letter.
constexpr int kLetterStyle = 2;

LPCSTR Str(UINT nID) {
    return GetString(nullptr, nID);
}

// A text that reads as the integer n (blanks around it allowed); an empty text or one with other
// characters reads as no number.
bool ReadsAs(const CString& strText, long n) {
    const char* p = strText.GetString();
    char* pEnd = nullptr;
    const long value = std::strtol(p, &pEnd, 10);
    if (pEnd == p)
        return false;
    while (*pEnd == ' ')
        ++pEnd;
    return *pEnd == '\0' && value == n;
}

// A server text to show or keep: cut as the field's buffer is, and a lead byte of GBK that has no
// valid second byte dropped, so a broken text never joins with what follows it in a box.
CString ServerText(CAnswerRows& rows, int nField) {
    const CString strCut = CutGbk(rows.Field(nField), kLongField);
    CString strOut;
    const int n = strCut.GetLength();
    for (int k = 0; k < n; ++k) {
        const unsigned char c = static_cast<unsigned char>(strCut[k]);
        if (c < 0x81 || c == 0xFF) {
            strOut += static_cast<char>(c);
            continue;
        }
        const unsigned char t = k + 1 < n ? static_cast<unsigned char>(strCut[k + 1]) : 0;
        if (t >= 0x40 && t <= 0xFE && t != 0x7F) {
            strOut += static_cast<char>(c);
            strOut += static_cast<char>(t);
            ++k;
        }
    }
    return strOut;
}

// The number a text holds, 0 when it holds none (as the server's flags are read).
long NumberOf(const CString& strText) {
    return std::strtol(strText.GetString(), nullptr, 10);
}

CString OperationName(int nMode) {
    switch (nMode) {
    case 0:
        return Str(IDS_PUR_OP_SUB);
    case 1:
        return Str(IDS_PUR_OP_BUY);
    case 3:
        return Str(IDS_PUR_OP_RESERVE_BUY);
    case 6:
        return Str(IDS_PUR_OP_RESERVE_SUB);
    case 9:
        return Str(IDS_PUR_OP_JOIN);
    default:
        return CString();
    }
}

// Today written with the letter's date format ("%Y年%m月%d日").
CString LetterDate() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    CString strDate = Str(IDS_PUR_LETTER_DATE);
    CString s;
    s.Format("%04d", now.wYear);
    strDate.Replace("%Y", s);
    s.Format("%02d", now.wMonth);
    strDate.Replace("%m", s);
    s.Format("%02d", now.wDay);
    strDate.Replace("%d", s);
    return strDate;
}

} // namespace

LRESULT CDLG_JJRG::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    const int nTag = static_cast<int>(lParam);
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    if (!job) {
        EndWaitAndEnable();
        HostMessageBox(Str(IDS_PUR_NO_JOB), Str(IDS_PUR_CAPTION_INFO), kErrorBox);
        // An order that gets no answer job ends here; a result held for the dividend answer is
        // shown all the same, so the contract number is not lost.
        if (m_orderGuard.IsOutstanding() && nTag == m_orderGuard.OutstandingTag() &&
            m_orderGuard.TakeAnswer(nTag))
            m_orderGuard.Stop();
        if (m_bAnswerTextHeld && nTag == FUNC_DIVIDEND_SET) {
            m_bAnswerTextHeld = FALSE;
            HostMessageBox(m_strAnswerText, Str(IDS_CAPTION_TIP), kInfo);
        }
        return -1;
    }
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    if (job->HasError())
        return OnErrorAnswer(job.Get(), nFuncNo, nTag);

    EndWaitAndEnable();
    switch (nFuncNo) {
    case FUNC_CASH_QUERY:
        OnCashAnswer(job.Get());
        break;
    case FUNC_RISK_STATUS_QUERY:
        OnRiskStatusAnswer(job.Get());
        break;
    case FUNC_FUND_CODES_QUERY:
    case FUNC_WEALTH_CODES_QUERY:
        OnCodeListAnswer(job.Get(), nFuncNo, nTag);
        break;
    case FUNC_FUND_COMPANIES_QUERY:
        StoreAcceptedAnswer(pPort, trading_text::kFundCompanies, job.Get());
        break;
    case FUNC_FUND_ACCOUNTS_QUERY:
        StoreAcceptedAnswer(pPort, trading_text::kFundAccounts, job.Get());
        break;
    case FUNC_WEALTH_ACCOUNTS_QUERY:
        StoreAcceptedAnswer(pPort, trading_text::kWealthAccounts, job.Get());
        break;
    case FUNC_TRADE_ACCOUNT_OPEN:
        OnTradeAccountAnswer(job.Get());
        return 0;
    case FUNC_DIVIDEND_SET:
        OnDividendAnswer(job.Get());
        break;
    case FUNC_FUND_INFO_QUERY:
        if (!OnFundInfoAnswer(job.Get()))
            return 0;
        break;
    case FUNC_FUND_ORDER:
        if (!OnOrderAnswer(job.Get(), nTag))
            return 0;
        break;
    default:
        break;
    }
    UpdateData(FALSE);
    return 0;
}

// ---- Refusals ----------------------------------------------------------------------------------

LRESULT CDLG_JJRG::OnErrorAnswer(IKxJob* pJob, int nFuncNo, int nTag) {
    const LONG v = g_FirmVariant;
    // 1. A refused list is silent and stores nothing.
    if (nFuncNo == FUNC_FUND_ACCOUNTS_QUERY || nFuncNo == FUNC_WEALTH_ACCOUNTS_QUERY ||
        nFuncNo == FUNC_FUND_CODES_QUERY || nFuncNo == FUNC_WEALTH_CODES_QUERY) {
        if (nFuncNo == FUNC_FUND_CODES_QUERY)
            m_bCodeListQueryPending = FALSE;
        EndWaitAndEnable();
        return -1;
    }
    // 2. A refused order empties the amount and the referrer; one that finds no order outstanding
    // (duplicated, or after the form was reset) changes and shows nothing.
    if (nFuncNo == FUNC_FUND_ORDER) {
        if (!m_orderGuard.TakeAnswer(nTag)) {
            EndWaitAndEnable();
            return -1;
        }
        m_bRiskResent = FALSE;
        m_strAmount.Empty();
        m_strReferrer.Empty();
        UpdateData(FALSE);
        if (CWnd* pAmount = GetDlgItem(IDC_PUR_AMOUNT))
            pAmount->SetFocus();
        m_orderGuard.Stop();
    }
    // 3.
    EndWaitAndEnable();
    // 5. A refused trade-account request lets the held submission go on (one that no submission
    // awaits changes nothing). It never offers the opening of step 4: no order was refused yet.
    if (nFuncNo == FUNC_TRADE_ACCOUNT_OPEN) {
        OnTradeAccountAnswer(nullptr);
        return -1;
    }
    const CString strError = pJob->GetErrorText() ? pJob->GetErrorText() : "";
    // 4. Firm variant 27: an order refused for a missing trade account may have it opened on the
    // spot and go out once more. Only the order just refused is sent again, so only a refused order
    // offers it (and not while the investor is being asked already).
    if (nFuncNo == FUNC_FUND_ORDER && PurchaseOrderRulesOf(v).bTradeAccountFirst &&
        IsPlainFundMode(m_nMode) && !m_bOpeningTradeAccount && m_orderGuard.HasHeld() &&
        strError.Find(Str(IDS_PUR_NO_TRADE_ACCOUNT)) >= 0) {
        OfferTradeAccountOpening(strError);
        return -1;
    }
    // 6. A refused dividend request: the order's result and the reason.
    if (nFuncNo == FUNC_DIVIDEND_SET) {
        CString strText;
        if (v == 32) {
            strText.Format(Str(IDS_PUR_DIVIDEND_REFUSED_32), strError.GetString());
            strText += Str(IDS_PUR_ACCEPTED_NOTE_32);
        } else {
            strText.Format(Str(IDS_PUR_DIVIDEND_REFUSED), strError.GetString());
        }
        m_strAnswerText += strText;
        m_bAnswerTextHeld = FALSE;
        HostMessageBox(m_strAnswerText, Str(IDS_PUR_CAPTION_INFO), kWarning);
        return -1;
    }
    // 7. Every other refusal.
    CString strText;
    if (nFuncNo == FUNC_FUND_ORDER && VariantHasRule(v, TVR_PLAIN_FAILURE_TEXT)) {
        strText.Format(Str(IDS_PUR_FAILED_16), strError.GetString());
    } else if (nFuncNo == FUNC_FUND_ORDER && v == 40) {
        strText.Format(Str(IDS_PUR_FAILED_40), ModeWord().GetString(), strError.GetString());
    } else if (g_WEAKTIP) {
        strText = strError;
    } else {
        strText.Format(Str(IDS_PUR_ERROR_FORMAT), pJob->HasError(), pJob->GetErrorCode(),
                       strError.GetString());
    }
    HostMessageBox(strText, Str(IDS_PUR_CAPTION_INFO), kWarning);
    return -1;
}

// ---- Lists, cash, risk status ------------------------------------------------------------------

void CDLG_JJRG::OnCashAnswer(IKxJob* pJob) {
    m_strAvailable.Empty();
    if (CWnd* pCash = GetDlgItem(IDC_PUR_CASH))
        pCash->Invalidate();
    CJobAnswerRows rows(pJob);
    for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
        if (ReadsAs(CutGbk(rows.Field(FIELD_CURRENCY), kShortField), 0)) {
            m_strAvailable = CutGbk(rows.Field(FIELD_AVAILABLE), kShortField);
            break;
        }
    }
}

void CDLG_JJRG::OnRiskStatusAnswer(IKxJob* pJob) {
    if (StoreAcceptedAnswer(GetPort(), trading_text::kFundRiskLevels, pJob))
        ReadRiskStatus();
}

void CDLG_JJRG::OnCodeListAnswer(IKxJob* pJob, int nFuncNo, int nTag) {
    // The status filter follows the mode the list was asked for (the tag).
    const PURCHASE_STATUS_FILTER filter = PurchaseStatusFilter(static_cast<WORD>(nTag), g_FirmVariant);
    if (filter.nField)
        ListCommand(TLM_SETCOLUMN, static_cast<WPARAM>(filter.nField),
                    reinterpret_cast<LPARAM>(filter.strText.GetString()));
    ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), 0);
    StoreAcceptedAnswer(
        GetPort(), nFuncNo == FUNC_FUND_CODES_QUERY ? trading_text::kFundCodes : trading_text::kWealthCodes,
        pJob);
    if (nFuncNo == FUNC_FUND_CODES_QUERY)
        m_bCodeListQueryPending = FALSE;
    m_bCodeListShown = TRUE;
}

void CDLG_JJRG::CheckFixedDividendCode(const CString& strCode) {
    for (LONG k = 0; k < g_FHFSETSCount && k < FHFSETS_MAX; ++k)
        if (strCode == g_FHFSETS[k]) {
            m_bFixedDividendCode = TRUE;
            return;
        }
}

BOOL CDLG_JJRG::IsWealthCodeListed(const CString& strCode) {
    CKxJobPtr codes(OpenNamedAnswer(GetPort(), trading_text::kWealthCodes));
    if (!codes)
        return FALSE;
    CJobAnswerRows rows(codes.Get());
    for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow())
        if (CutGbk(rows.Field(FIELD_ITEM_CODE), 1023) == strCode)
            return TRUE;
    return FALSE;
}

// ---- Fund information --------------------------------------------------------------------------

BOOL CDLG_JJRG::OnFundInfoAnswer(IKxJob* pJob) {
    const LONG v = g_FirmVariant;
    IAddinPort* pPort = GetPort();
    // 1. Only for the code in the form: an answer for a code that left it (also one of two answers
    // that arrive in the other order) is dropped.
    UpdateData(TRUE);
    CJobAnswerRows rows(pJob);
    const BOOL bRow = rows.FirstRow();
    auto field = [&](int nField) { return bRow ? CutGbk(rows.Field(nField), kShortField) : CString(); };
    const CString strAnswerCode = field(FIELD_FUND_CODE);
    if (m_strQueriedCode != m_strFundCode || (!strAnswerCode.IsEmpty() && strAnswerCode != m_strFundCode))
        return FALSE;
    // 2. - 4. Net value, name, company.
    m_strNav.Empty();
    m_strFundName.Empty();
    const UINT kNameNav[] = {IDC_PUR_NAME, IDC_PUR_NAV};
    Repaint(kNameNav, 2);
    const CString str396 = field(FIELD_396);
    if (!str396.IsEmpty()) {
        SetDlgItemText(IDC_PUR_NAV_LABEL, Str(IDS_PUR_PREVIOUS_NAV));
        m_strNav = str396;
    } else {
        m_strNav = field(FIELD_NAV);
    }
    m_strFundName = field(FIELD_FUND_NAME);
    m_strCompanyCode = field(FIELD_COMPANY_CODE);
    // 5. The dividend row.
    const BOOL bFixedMethod = ReadsAs(field(FIELD_466), 99);
    if (g_JJSGRGFHFS) {
        if (bFixedMethod) {
            if (m_cboDividend.GetSafeHwnd())
                m_cboDividend.ShowWindow(SW_HIDE);
            if (m_cboDividendFixed.GetSafeHwnd()) {
                m_cboDividendFixed.EnableWindow(FALSE);
                m_cboDividendFixed.ShowWindow(SW_SHOW);
            }
            m_bDefaultDividend = TRUE;
        } else if (v != 57 && v != 13 && v != 12) {
            if (m_cboDividendFixed.GetSafeHwnd())
                m_cboDividendFixed.ShowWindow(SW_HIDE);
            if (m_cboDividend.GetSafeHwnd())
                m_cboDividend.ShowWindow(SW_SHOW);
            m_bDefaultDividend = FALSE;
        }
    }
    if (v == 57 || v == 13)
        m_bDefaultDividend = TRUE;
    // 6. The charge method; the investor's choice stays (the write-back puts it back).
    const long nCharge = NumberOf(field(FIELD_CHARGE_TYPE));
    if ((v == 41 || v == 12) && m_cboCharge.GetSafeHwnd()) {
        if ((nCharge & 1) && (nCharge & 2)) {
            m_cboCharge.EnableWindow(TRUE);
        } else {
            m_nChargeIndex = (nCharge & 1) ? 0 : 1;
            m_cboCharge.SetCurSel(m_nChargeIndex);
            m_cboCharge.EnableWindow(FALSE);
        }
    }
    UpdateData(FALSE);
    if (m_cboCharge.GetSafeHwnd())
        m_cboCharge.Invalidate();
    m_nChargeType = static_cast<int>(nCharge);
    // 7.
    m_strProductFlag = field(FIELD_RESULT_CODE);
    m_bFlag1227 = ReadsAs(field(FIELD_PARAM_TEXT), 1);
    // 8. Firm variant 27: products with an e-contract.
    if (PurchaseOrderRulesOf(v).bTradeAccountFirst && m_bListRowFlag255) {
        const LONG nSigned = GetUserFlag(pPort, UF_ESIGN_STATE);
        auto clear = [this]() {
            m_strFundCode.Empty();
            m_strFundName.Empty();
            m_strNav.Empty();
            m_strAvailable.Empty();
            UpdateData(FALSE);
        };
        if (nSigned == 0) {
            HostMessageBox(Str(IDS_PUR_ESIGN_FIRST), Str(IDS_CAPTION_TIP), kInfo);
            clear();
            return FALSE;
        }
        if (m_strProductFlag != "1" && m_bListRowFlag397) {
            const int nResult =
                HostMessageBox(Str(IDS_PUR_ECONTRACT_SIGN), Str(IDS_CAPTION_TIP), kInfoOkCancel);
            clear();
            if (nResult == IDOK && pPort)
                pPort->OpenFeature("DZHT", 0);
            return FALSE;
        }
    }
    // 9.
    m_strFundRisk = field(FIELD_RISK_LEVEL_NAME);
    // 10. The available cash, asked for when the answer has none.
    const CString strAvailable = field(FIELD_AVAILABLE);
    if (strAvailable.IsEmpty()) {
        EnableFeatureInput(this, 0);
        CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
        CKxJobPtr cash(client ? client->CreateJob(0, 0) : nullptr);
        if (cash) {
            cash->Reset(0);
            cash->SetFuncNo(FUNC_CASH_QUERY);
            cash->SetField(FIELD_CURRENCY, "-1", 0);
            cash->SetField(FIELD_OP_MODE, "-1", 0);
            cash->Send(m_hWnd, WM_JOB_ANSWER, FUNC_CASH_QUERY, 0);
        } else {
            EnableFeatureInput(this, 1);
        }
    } else {
        m_strAvailable = strAvailable;
    }
    // 11. Firm variant 71: a fund company without an account offers the opening.
    if (v == 71 && IsPlainFundMode(m_nMode)) {
        CString strCompanyName;
        if (CKxJobPtr companies{OpenNamedAnswer(pPort, trading_text::kFundCompanies)}) {
            CJobAnswerRows list(companies.Get());
            for (BOOL b = list.FirstRow(); b; b = list.NextRow())
                if (CutGbk(list.Field(FIELD_COMPANY_CODE), kShortField) == m_strCompanyCode)
                    strCompanyName = CutGbk(list.Field(FIELD_COMPANY_NAME), kShortField);
        }
        BOOL bHasAccount = FALSE;
        if (CKxJobPtr accounts{OpenNamedAnswer(pPort, trading_text::kFundAccounts)}) {
            CJobAnswerRows list(accounts.Get());
            for (BOOL b = list.FirstRow(); b && !bHasAccount; b = list.NextRow())
                bHasAccount = CutGbk(list.Field(FIELD_COMPANY_CODE), kShortField) == m_strCompanyCode;
        }
        if (!bHasAccount) {
            CString strText;
            strText.Format(Str(IDS_PUR_OPEN_FUND_ACCOUNT), strCompanyName.GetString());
            const int nResult = HostMessageBox(strText, Str(IDS_CAPTION_TIP), kInfoYesNo);
            m_strFundCode.Empty();
            m_strFundName.Empty();
            m_strNav.Empty();
            m_strAvailable.Empty();
            if (nResult == IDYES && pPort)
                pPort->OpenFeature("fund.JJKH", 1);
            else if (CWnd* pCode = GetDlgItem(IDC_PUR_CODE))
                pCode->SetFocus();
            UpdateData(FALSE);
            return FALSE;
        }
    }
    // 12. The charge combo of g_HAVEC, with the charge kinds as item data, and the fund account.
    if (g_HAVEC && m_cboCharge.GetSafeHwnd()) {
        struct ChargeChoice {
            long n;
            int kinds[3];
            int nCount;
            int nSel;
            BOOL bEnabled;
        };
        static const ChargeChoice kChoices[] = {
            {1, {0, 1, 2}, 3, 0, FALSE}, {2, {0, 1, 2}, 3, 1, FALSE}, {4, {0, 1, 2}, 3, 2, FALSE},
            {3, {0, 1}, 2, 0, TRUE},     {5, {0, 2}, 2, 0, TRUE},     {6, {1, 2}, 2, 0, TRUE},
        };
        static const ChargeChoice kOther = {0, {0, 1, 2}, 3, 0, TRUE};
        const ChargeChoice* pChoice = &kOther;
        for (const ChargeChoice& c : kChoices)
            if (c.n == nCharge)
                pChoice = &c;
        static const UINT kNames[3] = {IDS_PUR_CHARGE_FRONT, IDS_PUR_CHARGE_BACK, IDS_PUR_CHARGE_CLASS_C};
        m_cboCharge.ResetContent();
        for (int k = 0; k < pChoice->nCount; ++k) {
            const int nItem = m_cboCharge.AddString(Str(kNames[pChoice->kinds[k]]));
            m_cboCharge.SetItemData(nItem, static_cast<DWORD_PTR>(pChoice->kinds[k]));
        }
        m_cboCharge.SetCurSel(pChoice->nSel);
        m_cboCharge.EnableWindow(pChoice->bEnabled);
        m_nChargeIndex = pChoice->nSel;
        m_strAccountText.Empty();
        if (CKxJobPtr accounts{OpenNamedAnswer(pPort, trading_text::kFundAccounts)}) {
            CJobAnswerRows list(accounts.Get());
            for (BOOL b = list.FirstRow(); b; b = list.NextRow()) {
                const CString strAccount = CutGbk(list.Field(FIELD_FUND_ACCOUNT), kShortField);
                if (CutGbk(list.Field(FIELD_COMPANY_CODE), kShortField) == m_strCompanyCode &&
                    !strAccount.IsEmpty()) {
                    m_strAccountText = strAccount;
                    break;
                }
            }
        }
        if (CWnd* pAccount = GetDlgItem(IDC_PUR_ACCOUNT))
            pAccount->Invalidate();
    }
    // 13.
    const UINT kLabels[] = {IDC_PUR_NAV_LABEL, IDC_PUR_RISK};
    Repaint(kLabels, 2);
    // 14. Codes with a fixed dividend method.
    if (g_JJFHFSSD) {
        if (!strAnswerCode.IsEmpty())
            m_strFundCode = strAnswerCode;
        m_bFixedDividendCode = FALSE;
        CheckFixedDividendCode(m_strFundCode);
        if (m_cboDividend.GetSafeHwnd()) {
            m_cboDividend.EnableWindow(!m_bFixedDividendCode);
            m_cboDividend.SetCurSel(m_bFixedDividendCode ? 1 : 0);
        }
    }
    // 15. (the caller writes the form)
    return TRUE;
}

// ---- The order -----------------------------------------------------------------------------------

BOOL CDLG_JJRG::OnOrderAnswer(IKxJob* pJob, int nTag) {
    CJobAnswerRows rows(pJob);
    const BOOL bRow = rows.FirstRow();
    const CString strResult = bRow ? CutGbk(rows.Field(FIELD_RESULT_CODE), kLongField) : CString();
    const BOOL bMismatch = ReadsAs(strResult, 1);
    // After a resend the outstanding order asked no risk-match check: another mismatch answer is
    // the first order's answer once more, and changes nothing.
    if (m_bRiskResent && bMismatch && g_JYFXJS)
        return FALSE;
    if (!m_orderGuard.TakeAnswer(nTag))
        return FALSE;
    m_bRiskResent = FALSE;
    if (g_JYFXJS && ReadsAs(m_strRiskCheckFlag, 1) && bMismatch) {
        AskRiskAndResend(pJob);
        return FALSE;
    }
    ShowOrderResult(pJob);
    return TRUE;
}

void CDLG_JJRG::SendRiskRecord(LPCSTR pszResult) {
    IAddinPort* pPort = GetPort();
    EnableFeatureInput(this, 0);
    CKxJobPtr job(NewPortJob(pPort, FUNC_FUND_INFO_QUERY));
    if (!job) {
        EnableFeatureInput(this, 1);
        return;
    }
    // The consent record names the fund first, the refusal record the business type.
    const BOOL bRefusal = std::strcmp(pszResult, "3") == 0;
    if (bRefusal)
        job->SetField(FIELD_BIZ_TYPE, BizTypeText(m_nMode), 0);
    job->SetField(FIELD_FUND_CODE, m_strFundCode, 0);
    if (!bRefusal)
        job->SetField(FIELD_BIZ_TYPE, BizTypeText(m_nMode), 0);
    job->SetField(FIELD_COMPANY_CODE, m_strCompanyCode, 0);
    job->SetField(FIELD_RESULT_CODE, pszResult, 0);
    job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_FUND_INFO_QUERY, 0);
}

BOOL CDLG_JJRG::AskRiskAndResend(IKxJob* pJob) {
    const LONG v = g_FirmVariant;
    IAddinPort* pPort = GetPort();
    CJobAnswerRows rows(pJob);
    const CString strServerText = rows.FirstRow() ? ServerText(rows, FIELD_TEXT) : CString();
    const CString strWord = ModeWord();
    const CString strQuestion = RiskQuestionText(v, strServerText, strWord);
    const CString strCaption = Str(RiskQuestionCaptionId(v, m_bListRowFlag397));
    const RISK_QUESTION_RULE& rule = GetRiskQuestionRule(v, TRUE);
    const RiskQuestionAnswer answer =
        AskRiskQuestion(GetGuiUtility(), m_hWnd, strQuestion, strCaption, rule, v);

    if (answer == RISK_REASSESS) {
        m_orderGuard.Stop();
        if (pPort)
            pPort->OpenFeature(trading_text::kAssessmentFeature, 0);
        return FALSE;
    }
    if (answer == RISK_DECLINED) {
        m_orderGuard.Stop();
        if (VariantHasRule(v, TVR_RISK_REFUSAL_RECORD))
            SendRiskRecord("3");
        CString strText;
        strText.Format(Str(IDS_RISK_DECLINED), strWord.GetString());
        HostMessageBox(strText, Str(IDS_CAPTION_TIP), kWarning);
        return FALSE;
    }
    if (answer == RISK_ACCEPTED_NO_MORE_ASKING) {
        // The server hears that this investor is not to be asked again; nothing waits for it.
        CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
        if (CKxJobPtr record{client ? client->CreateJob(0, 0) : nullptr}) {
            record->Reset(0);
            record->SetFuncNo(FUNC_FUND_INFO_QUERY);
            record->SetField(FIELD_RESULT_CODE, "4", 0);
            record->Send(nullptr, 0, 0, 0);
        }
        WriteUserFlag(pPort, UF_FUND_ORDER_PROMPT, 0);
    }
    if (VariantHasRule(v, TVR_RISK_CONSENT_RECORD))
        SendRiskRecord("2");

    // Firm variant 61: the investor's commitment letter, when the file is there (an unreadable one
    // is asked with an empty letter).
    if (v == 61) {
        CString strLetter;
        if (ReadHomeFile(pPort, trading_text::kCommitmentLetterFile, strLetter) != HOME_FILE_MISSING) {
            CNoticeDlg letter(this);
            letter.m_nStyle = kLetterStyle;
            letter.m_strCaption = Str(IDS_INVESTOR_UNDERTAKING);
            CRect rc;
            GetClientRect(&rc);
            ClientToScreen(&rc);
            letter.m_rcScreen = rc;
            letter.m_strText = strLetter + LetterDate();
            if (letter.DoModal() != IDOK) {
                m_orderGuard.Stop();
                return FALSE;
            }
        }
    }
    m_strRiskCheckFlag = "0";
    const RESEND_ORDER held = m_orderGuard.Held();
    // Firm variant 36: the commitment page of a listed wealth product, at the configured address.
    if (v == 36 && g_WSLCURL[0] && IsWealthCodeListed(held.strCode)) {
        if (!ShowReadConfirm(g_WSLCURL, Str(IDS_INVESTOR_UNDERTAKING), 1)) {
            m_orderGuard.Stop();
            return FALSE;
        }
        m_strRiskCheckFlag = "2";
    }
    if (!m_orderGuard.HasHeld()) {
        m_orderGuard.Stop();
        return FALSE;
    }
    // The held order once more, this time without the check; the record serves this one resend.
    m_bRiskResent = TRUE;
    SendOrder(static_cast<WORD>(held.nMode), held.strCode, held.strAmount, held.strCompanyCode,
              held.strAccount, m_strRiskCheckFlag, held.nChargeCode, m_nMode, held.strDate, "",
              held.strReferrer, "");
    return TRUE;
}

void CDLG_JJRG::ShowOrderResult(IKxJob* pJob) {
    const LONG v = g_FirmVariant;
    CJobAnswerRows rows(pJob);
    const BOOL bRow = rows.FirstRow();
    const CString strOrderNo = bRow ? ServerText(rows, FIELD_ORDER_NO) : CString();
    const CString strServerText = bRow ? ServerText(rows, FIELD_TEXT) : CString();
    CString strText;
    if (VariantHasRule(v, TVR_PLAIN_FAILURE_TEXT))
        strText.Format(Str(IDS_PUR_RESULT_16), strOrderNo.GetString());
    else if (v == 18)
        strText = Str(IDS_PUR_ACCEPTED_18);
    else
        strText.Format(Str(IDS_PUR_RESULT), OperationName(m_nMode).GetString(), strOrderNo.GetString());
    if (!strServerText.IsEmpty())
        strText = strServerText;

    BOOL bShown = FALSE;
    if (g_JJSGRGFHFS && !m_bDefaultDividend && (!m_bFlag1227 || (v == 14 && !m_bFixedDividendCode))) {
        // The dividend method follows; its answer shows this text with its own line.
        int nMethod = m_cboDividend.GetSafeHwnd() ? m_cboDividend.GetCurSel() : 0;
        if (nMethod < 0)
            nMethod = 0;
        CString strMethod;
        m_strAnswerText = strText;
        m_bAnswerTextHeld = TRUE;
        int nSent = 0;
        if (v == 61) {
            strMethod.Format("%d", nMethod == 0 ? 1 : (nMethod == 1 ? 0 : nMethod));
            nSent = SendDividendMethod(m_strFundAccount, m_strFundCode, strMethod, m_strCompanyCode);
        } else {
            strMethod.Format("%d", nMethod);
            IAddinPort* pPort = GetPort();
            EnableFeatureInput(this, 0);
            CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
            if (CKxJobPtr job{client ? client->CreateJob(0, 0) : nullptr}) {
                job->Reset(0);
                job->SetFuncNo(FUNC_DIVIDEND_SET);
                job->SetField(FIELD_FUND_CODE, m_strFundCode, 0);
                job->SetField(FIELD_COMPANY_CODE, m_strCompanyCode, 0);
                job->SetField(FIELD_DIVIDEND_METHOD, strMethod, 0);
                job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_DIVIDEND_SET, 0);
                nSent = 1;
            } else {
                EnableFeatureInput(this, 1);
            }
        }
        bShown = nSent != 0;
        if (!nSent)
            m_bAnswerTextHeld = FALSE; // nothing follows: the result is shown now
    }
    if (!bShown) {
        const BOOL bNote18 = v == 18 && IsPlainFundMode(m_nMode);
        HostMessageBox(bNote18 ? CString(Str(IDS_PUR_ACCEPTED_18)) : strText, Str(IDS_CAPTION_TIP), kInfo);
    }
    ResetOrderForm();
}

void CDLG_JJRG::ResetOrderForm() {
    m_orderGuard.Stop();
    m_strFundCode.Empty();
    m_strNav.Empty();
    m_strFundName.Empty();
    m_strAvailable.Empty();
    m_strAmount.Empty();
    m_strReferrer.Empty();
    ShowCodeChoice(FALSE);
    const UINT kTexts[] = {IDC_PUR_NAME, IDC_PUR_NAV, IDC_PUR_CASH};
    Repaint(kTexts, 3);
    m_bCodeChanging = TRUE;
    UpdateData(FALSE);
    m_bCodeChanging = FALSE;
    if (CWnd* pCode = GetDlgItem(IDC_PUR_CODE))
        pCode->SetFocus();
}

void CDLG_JJRG::OnDividendAnswer(IKxJob* pJob) {
    const LONG v = g_FirmVariant;
    CJobAnswerRows rows(pJob);
    const CString strOrderNo = rows.FirstRow() ? ServerText(rows, FIELD_ORDER_NO) : CString();
    CString strLine;
    if (!strOrderNo.IsEmpty())
        strLine.Format(Str(IDS_PUR_DIVIDEND_SENT), strOrderNo.GetString());
    else if (v == 61)
        strLine = Str(IDS_PUR_DIVIDEND_SENT_61);
    m_strAnswerText += strLine;
    if (v == 32)
        m_strAnswerText += Str(IDS_PUR_ACCEPTED_NOTE_32);
    if (v == 4)
        m_strAnswerText += Str(IDS_PUR_DIVIDEND_NOTE_4);
    m_bAnswerTextHeld = FALSE;
    HostMessageBox(m_strAnswerText, Str(IDS_CAPTION_TIP), kInfo);
}
