// The customer-data change screen's company lists (every company, or in firm variant 33 the
// companies with registered data) and the company switch, which shows the chosen company's row of
// the kept registered data.
#include "orvanta/accounts/jjxxxg.h"

#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/accounts/company_code.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_customer_data.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/text_utils.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

// The longest code the change request carries; a longer one could not be sent whole.
constexpr int kMaxCompanyCode = 19;

BOOL IsListable(const CString& strCode) {
    return IsUsableCompanyCode(strCode) && strCode.GetLength() <= kMaxCompanyCode;
}

// A whole number of at most nine digits, blanks around it allowed; FALSE for anything else.
BOOL ReadSmallNumber(const CString& strText, int& nValue) {
    CString strNumber = strText;
    strNumber.Trim(' ');
    LPCSTR p = strNumber;
    const BOOL bNegative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    int nDigits = 0;
    long long nRead = 0;
    // Digits past the ninth are counted, not read: the number is refused below, and reading
    // them would overflow.
    for (; *p >= '0' && *p <= '9'; ++p, ++nDigits) {
        if (nDigits < 9) {
            nRead = nRead * 10 + (*p - '0');
        }
    }
    if (*p != '\0' || nDigits == 0 || nDigits > 9) {
        return FALSE;
    }
    nValue = static_cast<int>(bNegative ? -nRead : nRead);
    return TRUE;
}

std::string Key(const CString& str) {
    return std::string(static_cast<LPCSTR>(str), static_cast<size_t>(str.GetLength()));
}

} // namespace

void CJJXXXG::ClearCompanies() {
    m_companyCodes.clear();
    if (m_cbCompany.GetSafeHwnd()) {
        m_cbCompany.ResetContent();
    }
}

void CJJXXXG::AddCompany(const CString& strCode, const CString& strName) {
    CString strEntry;
    strEntry.Format("%s %s", static_cast<LPCSTR>(strCode), static_cast<LPCSTR>(strName));
    const int nIndex = m_cbCompany.AddString(strEntry);
    if (nIndex < 0) {
        return;
    }
    m_cbCompany.SetItemData(nIndex, static_cast<DWORD_PTR>(AtolOrZero(strCode)));
    // The list is not sorted: an entry's position is its place in the codes.
    m_companyCodes.resize(static_cast<size_t>(nIndex) + 1);
    m_companyCodes[static_cast<size_t>(nIndex)] = strCode;
}

void CJJXXXG::FillCompanies(IKxJob* pCompanies) {
    if (!m_cbCompany.GetSafeHwnd()) {
        return;
    }
    ClearCompanies();
    // A code listed twice would be two entries for one company: the first row stands.
    std::unordered_set<std::string> listed;
    CJobAnswerRows rows(pCompanies);
    for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
        const CString strCode = CompanyCodeOf(rows);
        if (IsListable(strCode) && listed.insert(Key(strCode)).second) {
            AddCompany(strCode, rows.Field(FIELD_COMPANY_NAME));
        }
    }
    m_cbCompany.SetCurSel(0);
}

CJJXXXG::CompanyNames CJJXXXG::IndexCompanyNames(IKxJob* pCompanies) {
    CompanyNames names;
    CJobAnswerRows rows(pCompanies);
    for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
        names.emplace(Key(CompanyCodeOf(rows)), rows.Field(FIELD_COMPANY_NAME));
    }
    return names;
}

BOOL CJJXXXG::LookupCompanyName(const CompanyNames& names, const CString& strCode, CString& strName) {
    const auto name = names.find(Key(strCode));
    if (name == names.end()) {
        return FALSE;
    }
    strName = name->second;
    return TRUE;
}

void CJJXXXG::FillRegisteredCompanies() {
    if (!m_cbCompany.GetSafeHwnd()) {
        return;
    }
    ClearCompanies();
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr companies(pPort ? pPort->GetCachedAnswer(client.Get(), accounts_text::kSimpleCompaniesAnswer, 0)
                              : nullptr);
    CKxJobPtr registered(pPort ? pPort->GetCachedAnswer(client.Get(), accounts_text::kRegisteredDataAnswer, 0)
                               : nullptr);
    if (companies && registered) {
        // The names indexed once: each registered row is looked up, not searched for.
        const CompanyNames names = IndexCompanyNames(companies.Get());
        std::unordered_set<std::string> listed;
        CJobAnswerRows rows(registered.Get());
        for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
            const CString strCode = CompanyCodeOf(rows);
            if (!IsListable(strCode)) {
                continue;
            }
            CString strName;
            // Companies the company answer does not name are left out.
            if (LookupCompanyName(names, strCode, strName) && listed.insert(Key(strCode)).second) {
                AddCompany(strCode, strName);
            }
        }
    }
    m_cbCompany.SetCurSel(0);
    OnCompanyChange();
}

BOOL CJJXXXG::ChosenCompanyCode(CString& strCode) {
    const int nIndex = m_cbCompany.GetSafeHwnd() ? m_cbCompany.GetCurSel() : CB_ERR;
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= m_companyCodes.size()) {
        return FALSE;
    }
    strCode = m_companyCodes[static_cast<size_t>(nIndex)];
    return TRUE;
}

void CJJXXXG::OnCompanyChange() {
    CString strCode;
    IAddinPort* pPort = GetPort();
    if (pPort && ChosenCompanyCode(strCode)) {
        CKxClientPtr client(pPort->GetClient());
        CKxJobPtr registered(pPort->GetCachedAnswer(client.Get(), accounts_text::kRegisteredDataAnswer, 0));
        BOOL bFound = FALSE;
        if (registered) {
            CJobAnswerRows rows(registered.Get());
            for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
                // Matched by the code's text: the last matching row stands.
                if (CompanyCodeOf(rows) == strCode) {
                    ReadRegisteredRow(rows, TRUE);
                    bFound = TRUE;
                }
            }
        }
        if (bFound) {
            ShowForm();
            if (RequestsOut() == 0) {
                EndWait();
            }
            EnableControls(TRUE);
        }
    }
    Repaint(
        {IDC_ZL_NAME, IDC_ZL_ID, IDC_ZL_ACCOUNT, IDC_ZL_ADDRESS, IDC_ZL_PHONE, IDC_ZL_FAX, IDC_ZL_POSTCODE});
}

void CJJXXXG::ReadRegisteredRow(CAnswerRows& rows, BOOL bWithAccount) {
    if (bWithAccount) {
        m_strFundAccount = rows.Field(FIELD_FUND_ACCOUNT);
    }
    m_strAddress = rows.Field(FIELD_ADDRESS);
    m_strEmail = rows.Field(FIELD_EMAIL);
    m_strFax = rows.Field(FIELD_OPEN_457);
    m_strHomePhone = rows.Field(FIELD_OPEN_456);
    m_strPhone = rows.Field(FIELD_PHONE);
    m_strPostcode = rows.Field(FIELD_POSTCODE);
    m_strMobile = rows.Field(FIELD_MOBILE);
    m_strWorkPhone = rows.Field(FIELD_OPEN_463);
    m_strIdNumber = rows.Field(FIELD_ID_NUMBER);
    m_strName = rows.Field(FIELD_CUST_NAME);
    SelectSex(rows.Field(FIELD_OPEN_952));
    SelectStatement(rows.Field(FIELD_PARAM_TEXT));
}

void CJJXXXG::SelectSex(const CString& strCode) {
    // An empty code counts as 0; the server's codes start at g_XBINDEX. Anything that is not a
    // number of the list selects nothing, and the change then sends an empty code.
    int nCode = 0;
    if (!strCode.IsEmpty() && !ReadSmallNumber(strCode, nCode)) {
        m_nSex = -1;
        return;
    }
    const int nOffset = static_cast<int>(g_XBINDEX);
    if (nCode >= nOffset) {
        nCode -= nOffset;
    }
    const int nCount = m_cbSex.GetSafeHwnd() ? m_cbSex.GetCount() : 0;
    m_nSex = nCode >= 0 && nCode < nCount ? nCode : -1;
}

void CJJXXXG::SelectStatement(const CString& strValue) {
    if (!m_cbStatement.GetSafeHwnd()) {
        return;
    }
    int nValue = 0;
    const BOOL bNumber = ReadSmallNumber(strValue, nValue);
    const int nIndex = bNumber && nValue >= 1 && nValue <= m_cbStatement.GetCount() ? nValue - 1 : -1;
    m_cbStatement.SetCurSel(nIndex);
}
