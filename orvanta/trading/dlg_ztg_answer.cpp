// The custody-transfer screen's answers: the holdings kept under "2106" and shown, the fund
// information of the code still in the form with the investor's exchange accounts, the order, and
// the accepted code and account lists kept for the other screens.
#include "orvanta/trading/dlg_ztg.h"

#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/trading_literals.h"

#include <string>

namespace {

constexpr int kFieldBytes = 199;
constexpr int kListBytes = 1 << 20;
constexpr WPARAM kOptionShowAnswer = 1;

BOOL FirstRow(IKxJob* pJob) {
    return pJob && pJob->FirstRow() && pJob->NextRow() ? TRUE : FALSE;
}

} // namespace

LRESULT CDlg_Ztg::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    if (!job) {
        EndWaitAndEnable();
        Box(IDS_ZTG_NO_JOB, IDS_CAPTION_INFO, MB_ICONERROR);
        return -1;
    }
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    const BOOL bRefused = job->HasError() != 0;
    const BOOL bOrder = nFuncNo == FUNC_FUND_ORDER || nFuncNo == FUNC_CUSTODY_TRANSFER_ORDER;
    // Only the outstanding transfer's answer counts; a duplicate or a stray one changes nothing.
    if (bOrder && !m_guard.TakeAnswer(static_cast<int>(lParam)))
        return -1;
    if (bOrder)
        m_guard.Stop();
    EndWaitAndEnable();

    switch (nFuncNo) {
    case FUNC_FUND_HOLDINGS_QUERY:
        if (bRefused) {
            ListCommand(TLM_SETOPTION, kOptionShowAnswer, 1);
            ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
            return -1;
        }
        {
            CString strName;
            strName.Format("%d", m_nFuncNo);
            StoreAcceptedAnswer(pPort, strName, job.Get());
        }
        ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
        FocusItem(IDC_ZTG_CODE);
        return 0;
    case FUNC_FUND_INFO_QUERY:
        if (bRefused) {
            LPCSTR pszError = job->GetErrorText();
            BoxText(pszError ? pszError : "", IDS_CAPTION_TIP, MB_OK);
            return -1;
        }
        return OnFundInfo(job.Get());
    case FUNC_FUND_ORDER:
    case FUNC_CUSTODY_TRANSFER_ORDER:
        if (bRefused) {
            LPCSTR pszError = job->GetErrorText();
            BoxText(pszError ? pszError : "", IDS_CAPTION_TIP, MB_OK);
            return -1;
        }
        Box(IDS_ZTG_SENT, IDS_CAPTION_TIP, MB_OK);
        ClearForm();
        return 0;
    case FUNC_FUND_CODES_QUERY:
        // Other screens read these lists: only an accepted answer replaces the one kept.
        StoreAcceptedAnswer(pPort, trading_text::kFundCodes, job.Get());
        return bRefused ? -1 : 0;
    case FUNC_FUND_ACCOUNTS_QUERY:
        StoreAcceptedAnswer(pPort, trading_text::kFundAccounts, job.Get());
        return bRefused ? -1 : 0;
    default:
        return bRefused ? -1 : 0;
    }
}

LRESULT CDlg_Ztg::OnFundInfo(IKxJob* pJob) {
    // The answer for a code no longer in the form fills nothing.
    if (m_infoAsked.empty())
        return 0;
    const CString strAsked = m_infoAsked.front();
    m_infoAsked.pop_front();
    if (strAsked.IsEmpty() || strAsked != m_strFundCode)
        return 0;
    m_strSeat.Empty();
    CString strAccounts;
    if (FirstRow(pJob)) {
        m_strChargeType = ReadFieldGbk(pJob, FIELD_CHARGE_TYPE, kFieldBytes);
        m_strChargeText = ReadFieldGbk(pJob, FIELD_388, kFieldBytes);
        m_strFundName = ReadFieldGbk(pJob, FIELD_FUND_NAME, kFieldBytes);
        m_strNav = ReadFieldGbk(pJob, FIELD_NAV, kFieldBytes);
        m_strCompanyCode = ReadFieldGbk(pJob, FIELD_COMPANY_CODE, kFieldBytes);
        // The list is read whole: a thousand accounts are more than any fixed buffer holds.
        strAccounts = ReadFieldGbk(pJob, FIELD_251, kListBytes);
    }
    if (!FillShareholders(strAccounts)) {
        BoxText(trading_text::kNoExchangeAccount, IDS_CAPTION_TIP, MB_OK);
        ClearForm();
        return -1;
    }
    m_cboShareholder.SetCurSel(0);
    OnShareholderChange();
    UpdateData(FALSE);
    Repaint({IDC_ZTG_CHARGE, IDC_ZTG_NAME, IDC_ZTG_NAV, IDC_ZTG_SEAT});
    return 0;
}
