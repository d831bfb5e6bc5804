// The batch fund-account opening screen's submission: the checks of "确认", the ticked rows the
// company list reports, the investor-rights notice and one opening (2118) per company.
#include "orvanta/accounts/pljjkh.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/compliance/gate_steps.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/list_row_text.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include <cstdio>
#include <set>
#include <string>

namespace {

// The reading mode of the investor-rights notice.
constexpr int kNoticeMode = 1;

CString Number(int n) {
    CString s;
    s.Format("%d", n);
    return s;
}

// The item data of a list's entry as "%d", "" without the entry.
CString ItemCode(CComboBox& list, int nIndex) {
    // A list with nothing selected gives -1 and is caught here, as is a remembered index the list
    // no longer reaches.
    if (nIndex < 0 || nIndex >= list.GetCount()) {
        return CString();
    }
    return Number(static_cast<int>(list.GetItemData(nIndex)));
}

} // namespace

// What every opening of a batch carries besides its company.
struct CPLJJKH::OpeningValues {
    // Filled once, after the notice step, and handed by reference to each SendOpenRequest, so the
    // requests of one batch differ in the company alone.
    CString strName, strAddress, strPhone, strCertNo, strPostcode;
    CString strType, strCert, strDividend, strMailing, strMode;
};

// Besides its answer, this leaves the trimmed texts and the four list positions in members, which
// OnCompaniesChosen later turns into request values; a submission has to pass through here first.
BOOL CPLJJKH::CheckForm() {
    if (g_QueryOnlyMode) {
        Box(IDS_QUERY_ONLY_NO_TRADE, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        return FALSE;
    }
    UpdateData(TRUE);
    if (GetUserFlag(GetPort(), UF_FUND_CUSTOMER_TYPE) == 1) {
        Box(IDS_PL_INSTITUTION_REFUSED, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        return FALSE;
    }
    // Blanks go before the table below is built, so an address made of spaces counts as missing.
    m_strAddress.Trim(' ');
    m_strPostcode.Trim(' ');
    ShowForm();
    m_nTypeIndex = m_cbType.GetCurSel();
    m_nCertIndex = m_cbCert.GetCurSel();
    m_nMailingIndex = m_cbMailing.GetCurSel();
    m_nDividendIndex = m_cbDividend.GetCurSel();
    struct Check {
        BOOL bMissing;
        UINT nText;
        UINT nFocus;
    };
    // The conditions are evaluated while the array is built, so the members must be up to date by
    // now. The first missing entry ends the check: with address and postcode both empty, only the
    // address is asked for and focused.
    const Check checks[] = {
        {m_nTypeIndex < 0, IDS_PL_PICK_ACCOUNT_TYPE, IDC_PL_TYPE},
        {m_nCertIndex < 0, IDS_PL_PICK_CERT_TYPE, IDC_PL_CERT},
        {m_strAddress.IsEmpty(), IDS_PL_ENTER_ADDRESS, IDC_PL_ADDRESS},
        {m_strPostcode.IsEmpty(), IDS_PL_ENTER_POSTCODE, IDC_PL_POSTCODE},
        {m_nMailingIndex < 0, IDS_PL_PICK_MAILING, IDC_PL_MAILING},
        {m_nDividendIndex < 0, IDS_PL_PICK_DIVIDEND, IDC_PL_DIVIDEND},
    };
    for (const Check& check : checks) {
        if (check.bMissing) {
            Box(check.nText, IDS_CAPTION_TIP, MB_ICONINFORMATION);
            FocusItem(check.nFocus);
            return FALSE;
        }
    }
    return TRUE;
}

void CPLJJKH::OnConfirm() {
    // Enter on the dividend list comes here too: nothing while requests are out.
    if (m_nOut > 0 || !CheckForm() || !m_bListCreated) {
        return;
    }
    // The list answers at once with the ticked rows (OnCompaniesChosen), whose notice may see the
    // screen closed: nothing of it is touched then.
    const std::shared_ptr<bool> alive = m_pAlive;
    // Raised just for this synchronous call. OnCompaniesChosen lowers it itself; the reset after
    // the call covers a list that sent no report.
    m_bAskingRows = TRUE;
    m_list.SendMessage(WM_LIST_ROW_ACTIVATE, 0, 0);
    if (*alive) {
        m_bAskingRows = FALSE;
    }
}

// Keeps the report's order and drops rows that are negative, out of range or repeated, so no row
// is submitted twice. With five rows, "0,2,2,9,3," gives 0, 2 and 3. A piece counts once its comma
// is found, so text after the last comma is ignored; a null report gives no rows.
std::vector<int> BatchReportRows(LPCSTR pszReport, int nRows) {
    std::vector<int> rows;
    std::set<int> seen;
    const std::string report = pszReport ? pszReport : "";
    size_t start = 0;
    for (size_t comma = report.find(','); comma != std::string::npos; comma = report.find(',', start)) {
        const std::string piece = report.substr(start, comma - start);
        start = comma + 1;
        const int nRow = ListRowFromText(piece.c_str());
        if (nRow < 0 || nRow >= nRows || !seen.insert(nRow).second) {
            continue;
        }
        rows.push_back(nRow);
    }
    return rows;
}

// With no address configured there is nothing to show and the batch goes on; without a main window
// or a view it stops with no message. DoModal runs a message loop, which is why the caller checks
// the screen and the answer again afterwards.
BOOL CPLJJKH::ConfirmRightsNotice() {
    if (!g_TPWXURL[0]) {
        return TRUE;
    }
    IAddinPort* pPort = GetPort();
    HWND hMain = pPort ? pPort->GetMainWnd() : nullptr;
    if (!hMain || !pPort->GetViewWnd()) {
        return FALSE;
    }
    CReadConfirmDlg dlg(GetOwnerAddin(), CWnd::FromHandle(hMain));
    dlg.SetDocumentAddress(g_TPWXURL);
    dlg.m_strCaption = GetString(nullptr, IDS_RIGHTS_NOTICE_TITLE);
    dlg.m_nMode = kNoticeMode;
    dlg.m_rcWindow = GateViewOnScreen(pPort, hMain);
    return dlg.DoModal() == IDOK;
}

// Answers -1 when it stops before sending, and 0 once the sending loop has run, even if no request
// got out.
LRESULT CPLJJKH::OnCompaniesChosen(WPARAM, LPARAM lParam) {
    // A double-click on a row opens nothing: only the report the screen asked for submits.
    if (!m_bAskingRows) {
        return -1;
    }
    // Lowered before the notice opens, so another report arriving meanwhile is turned away above.
    m_bAskingRows = FALSE;
    const char* pszReport = reinterpret_cast<const char*>(lParam);
    CKxJobPtr companies(CachedAnswer(accounts_text::kCompaniesAnswer));
    if (!companies) {
        Box(IDS_PL_ANSWER_GONE, IDS_PL_CAPTION, MB_ICONERROR);
        return -1;
    }
    const std::vector<int> rows = BatchReportRows(pszReport, companies->GetRowCount());
    if (rows.empty()) {
        Box(IDS_PL_PICK_COMPANY, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        return -1;
    }
    const std::shared_ptr<bool> alive = m_pAlive;
    // Both tests are needed: an OK does not prove that the screen still exists, and the members
    // used below are gone with it.
    if (!ConfirmRightsNotice() || !*alive) {
        return -1;
    }
    // The answer was kept while the notice was open; it may have been replaced meanwhile.
    companies.Reset(CachedAnswer(accounts_text::kCompaniesAnswer));
    if (!companies) {
        Box(IDS_PL_ANSWER_GONE, IDS_PL_CAPTION, MB_ICONERROR);
        return -1;
    }
    m_nMode = PL_MODE_OPENING;
    OpeningValues values;
    values.strName = m_strName;
    values.strAddress = m_strAddress;
    values.strPhone = m_strPhone;
    values.strCertNo = m_strCertNo;
    values.strPostcode = m_strPostcode;
    values.strType = ItemCode(m_cbType, m_nTypeIndex);
    // The position itself is sent here, unlike the other three lists, which send the item data of
    // the chosen entry.
    values.strCert = Number(m_nCertIndex);
    values.strDividend = ItemCode(m_cbDividend, m_nDividendIndex);
    values.strMailing = ItemCode(m_cbMailing, m_nMailingIndex);
    values.strMode = Number(m_nMode);
    // The companies' codes first: a row without one sends nothing and is not counted.
    std::vector<CString> codes;
    CJobAnswerRows answer(companies.Get());
    int nAt = 0;
    BOOL bRow = answer.FirstRow();
    for (int nRow : rows) {
        // nAt is the row the cursor stands on, and it moves forward only: for rows 1 and 3 it
        // steps once, then twice. If a replaced answer is shorter, bRow turns FALSE and the code
        // stays empty.
        for (; bRow && nAt < nRow; ++nAt) {
            bRow = answer.NextRow();
        }
        CString strCode = bRow ? answer.Field(FIELD_COMPANY_CODE) : CString();
        strCode.Trim(' ');
        if (strCode.IsEmpty()) {
            DebugTrace("CPLJJKH: company row %d has no code; nothing sent for it\n", nRow);
            continue;
        }
        codes.push_back(strCode);
    }
    // The tag is the number of openings of the batch; the summary follows the last answer of
    // those actually sent.
    m_nBatchTag = static_cast<int>(codes.size());
    // The counts start from zero before the first request goes out. With three codes and one
    // failed send, the tag stays 3 while m_nBatchExpected ends at 2.
    m_nBatchExpected = 0;
    m_nAnswers = 0;
    m_nSubmitted = 0;
    for (const CString& strCode : codes) {
        m_nBatchExpected += SendOpenRequest(strCode, m_nBatchTag, values) ? 1 : 0;
    }
    // With no request out, no answer will come to end the batch, so the tag and the mode are taken
    // back here.
    if (m_nBatchExpected == 0) {
        m_nBatchTag = 0;
        m_nMode = PL_MODE_READING;
    }
    return 0;
}

// Passes on SendWaiting's answer, which the caller counts. Fields without a value still go out as
// empty text, and the customer's name fills two fields.
BOOL CPLJJKH::SendOpenRequest(const CString& strCompany, int nTag, const OpeningValues& v) {
    return SendWaiting(FUNC_ACCOUNT_OPEN, nTag,
                       {{FIELD_CUST_NAME, v.strName},
                        {FIELD_COMPANY_CODE, strCompany},
                        {FIELD_ADDRESS, v.strAddress},
                        {FIELD_PHONE, v.strPhone},
                        {FIELD_EMAIL, ""},
                        {FIELD_450, v.strType},
                        {FIELD_FUND_ACCOUNT, ""},
                        {FIELD_OPEN_452, v.strCert},
                        {FIELD_ID_NUMBER, v.strCertNo},
                        {FIELD_MOBILE, ""},
                        {FIELD_OPEN_456, ""},
                        {FIELD_OPEN_463, ""},
                        {FIELD_OPEN_457, ""},
                        {FIELD_OPEN_458, ""},
                        {FIELD_OPEN_464, v.strName},
                        {FIELD_OPEN_459, ""},
                        {FIELD_OPEN_465, ""},
                        {FIELD_466, v.strDividend},
                        {FIELD_OPEN_467, v.strMailing},
                        {FIELD_LARGE_REDEEM, ""},
                        {FIELD_OPEN_469, ""},
                        {FIELD_FUND_CODE, ""},
                        {FIELD_OPEN_952, ""},
                        {FIELD_POSTCODE, v.strPostcode},
                        {FIELD_125, "-1"},
                        {FIELD_123, ""},
                        {FIELD_OP_MODE, v.strMode}});
}

// Differs from OnSelectNone in the last argument alone, 1 against 0; before the list exists there
// is no window to send to.
void CPLJJKH::OnSelectAll() {
    if (m_bListCreated) {
        m_list.SendMessage(TLM_SETFLAGS2, 0, 1);
    }
}

void CPLJJKH::OnSelectNone() {
    if (m_bListCreated) {
        m_list.SendMessage(TLM_SETFLAGS2, 0, 0);
    }
}
