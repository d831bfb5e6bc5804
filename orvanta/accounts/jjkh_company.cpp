// The account-opening screen's company choice: the company list from the host's "JJGSCX" answer
// (filtered by mode, by the excluded and the wealth-product companies and, when configured, by
// the fund accounts the customer already holds), the configured rules that say which markets'
// shareholder codes a company offers, and the shareholder codes of the client profile.
//
// Each company entry's item data is the index of its code, kept whole; each shareholder entry's
// item data the index of its code and market, so the chosen entry's own values are sent.
#include "orvanta/accounts/jjkh.h"

#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/host_profile_doc.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/support/xml_prop_exchange.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

constexpr int kMaxRules = 20;
constexpr int kRulesTextSize = 256;
// Rules are separated by ";" and split into code and flag by ",". This text gives company 000099
// flag 0 and company 000019 flag 1.
constexpr char kDefaultRules[] = "000099,0;000019,1;";
// A rule's flag: the markets whose codes it offers.
constexpr int kFlagMarkets02 = 0;
constexpr int kFlagMarkets13 = 1;
// Flag 0 is a real rule, so a company without a rule needs a value outside 0 and 1.
constexpr int kNoRule = -1;
// Field 411's kind of a wealth-product company (left out in firm variant 24).
constexpr long kWealthCompanyKind = 2;
// The profile's shareholder codes: at most 31 characters.
constexpr int kHolderCodeMax = 31;

constexpr int kVariantNoKind2 = 24;
constexpr int kVariantLastHolder = 32;
constexpr int kVariantHolderAOr0 = 34;
constexpr int kVariantSelfInput = 51;

// The n-th (from 0) piece of text between separators; "" past the end.
CString Piece(const CString& strText, char cSeparator, int n) {
    int nStart = 0;
    // Steps over n separators. Running out of them early means there is no n-th piece, which gives
    // the same "" as an empty piece.
    for (int i = 0; i < n; ++i) {
        const int nNext = strText.Find(cSeparator, nStart);
        if (nNext < 0) {
            return "";
        }
        nStart = nNext + 1;
    }
    // The last piece needs no closing separator. With the default rules, n = 1 starts at 9 and
    // ends at the ";" at 17, giving "000019,1"; n = 2 starts at 18, the end of the text, and gives
    // "", which stops the rule reading.
    const int nEnd = strText.Find(cSeparator, nStart);
    return nEnd < 0 ? strText.Mid(nStart) : strText.Mid(nStart, nEnd - nStart);
}

// Whole codes are compared, not prefixes. The scan is bounded by LCGSDM_MAX as well as by the
// count, so a count larger than the table does not run past it.
BOOL InList(const char (*entries)[LCGSDM_ENTRY_SIZE], LONG nCount, const CString& strCode) {
    for (LONG i = 0; i < nCount && i < LCGSDM_MAX; ++i) {
        if (strCode == entries[i]) {
            return TRUE;
        }
    }
    return FALSE;
}

// Anything but flag 1 is taken as markets 0 and 2, kNoRule included, so the caller has to rule out
// other flags first, as FillShareholderCodes does.
BOOL MarketOfFlag(int nFlag, long nMarket) {
    if (nFlag == kFlagMarkets13) {
        return nMarket == 1 || nMarket == 3;
    }
    return nMarket == 0 || nMarket == 2;
}

} // namespace

// Rebuilds m_rules from the profile, or from the default text when there is no client or profile.
// ApplyCompanyChoice looks companies up here, so the rules have to be read before the company list
// is filled.
void CJJKH::ReadCompanyRules() {
    m_rules.clear();
    char szRules[kRulesTextSize] = {};
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    if (client && client->GetProfile()) {
        CHostProfileDoc doc(client->GetProfile());
        CXmlPropExchange px(&doc, TRUE);
        px.GetRootSection()
            .OpenSection("Configs", XML_ADD_DEFAULT)
            .ReadConfigString("CLIENTCFG", "GSDM_SELGD", szRules, sizeof(szRules), kDefaultRules);
    } else {
        std::snprintf(szRules, sizeof(szRules), "%s", kDefaultRules);
    }
    const CString strRules = szRules;
    // An empty rule ends the reading. A code longer than a rule's nine characters is kept whole
    // and matched exactly, never cut into another company's code.
    for (int n = 0; n < kMaxRules; ++n) {
        const CString strRule = Piece(strRules, ';', n);
        if (strRule.IsEmpty()) {
            break;
        }
        // A rule without a comma has an empty second piece, which atoi turns into flag 0.
        m_rules.push_back({Piece(strRule, ',', 0), std::atoi(Piece(strRule, ',', 1))});
    }
}

void CJJKH::SendAccountsQuery() {
    if (m_bAccountsOut) {
        return;
    }
    // The flag takes the result of the sending, so a request that could not go leaves it FALSE and
    // a later call may try again.
    m_bAccountsOut = SendRequest(FUNC_FUND_ACCOUNTS_QUERY, FUNC_FUND_ACCOUNTS_QUERY);
}

// Rebuilds the list and its codes from the cached companies, then applies the first entry as if it
// had been chosen. OnJobAnswer calls it when the companies arrive and, with g_JJKHGLGS set, again
// when the held accounts arrive. Without a cached companies answer the list stays empty.
void CJJKH::FillCompanyList() {
    if (!m_cbCompany.GetSafeHwnd()) {
        return;
    }
    m_cbCompany.ResetContent();
    m_companyCodes.clear();
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr companies(client ? pPort->GetCachedAnswer(client.Get(), accounts_text::kCompaniesAnswer, 0)
                               : nullptr);
    if (companies) {
        // The fund accounts held, read once when the filter asks for them.
        BOOL bAccountsRead = FALSE;
        std::set<std::string> held;
        // The item data is the code's position in m_companyCodes, taken before the code is
        // appended. A code is stored only when its entry was added, so the two stay in step, and
        // the lookup does not depend on where the list placed the entry.
        auto addCompany = [this](const CString& strCode, const CString& strName) {
            CString strText;
            strText.Format("%s %s", static_cast<LPCSTR>(strCode), static_cast<LPCSTR>(strName));
            const int nIndex = m_cbCompany.AddString(strText);
            if (nIndex >= 0) {
                m_cbCompany.SetItemData(nIndex, static_cast<DWORD_PTR>(m_companyCodes.size()));
                m_companyCodes.push_back(strCode);
            }
        };
        CJobAnswerRows rows(companies.Get());
        for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
            const CString strCode = rows.Field(FIELD_COMPANY_CODE);
            const CString strName = rows.Field(FIELD_COMPANY_NAME);
            // Wealth mode takes just the companies named in g_LCGSDM. The continue keeps them away
            // from the filters below, which apply to the fund mode.
            if (m_nMode == JJKH_MODE_WEALTH) {
                for (LONG i = 0; i < g_LCGSDMCount && i < LCGSDM_MAX; ++i) {
                    if (strCode == g_LCGSDM[i]) {
                        addCompany(strCode, strName);
                    }
                }
                continue;
            }
            if (g_FirmVariant == kVariantNoKind2 && std::atol(rows.Field(FIELD_411)) == kWealthCompanyKind) {
                continue;
            }
            if (g_JJKHGLGS) {
                // The accounts are looked up at the first row that gets this far, so nothing has
                // been added yet if the function has to leave and wait for them. Later rows reuse
                // the set.
                if (!bAccountsRead) {
                    CKxJobPtr accounts(
                        pPort->GetCachedAnswer(client.Get(), accounts_text::kFundAccountsAnswer, 0));
                    if (!accounts) {
                        // The list is filled again when the accounts arrive.
                        SendAccountsQuery();
                        return;
                    }
                    CJobAnswerRows accountRows(accounts.Get());
                    for (BOOL bAcc = accountRows.FirstRow(); bAcc; bAcc = accountRows.NextRow()) {
                        held.insert(static_cast<LPCSTR>(accountRows.Field(FIELD_COMPANY_CODE)));
                    }
                    bAccountsRead = TRUE;
                }
                if (held.count(static_cast<LPCSTR>(strCode)) != 0) {
                    continue;
                }
            }
            if (InList(g_EXCEPTLCGSDM, g_EXCEPTLCGSDMCount, strCode)) {
                continue;
            }
            addCompany(strCode, strName);
        }
    }
    // Selecting from code sends no CBN_SELCHANGE, so the choice is applied by a direct call. On an
    // empty list SetCurSel fails and ApplyCompanyChoice returns at its selection check.
    m_cbCompany.SetCurSel(0);
    m_cbCompany.SetFocus();
    ApplyCompanyChoice(0);
}

void CJJKH::OnCompanyChange() {
    if (g_JJKH_HSGT || g_FirmVariant == 14 || g_FirmVariant == 15) {
        return;
    }
    // Takes back what an earlier flag 0 company switched on, before the new choice is applied;
    // ApplyCompanyChoice shows the self-input items again if the new company has flag 0 too.
    if (g_FirmVariant == kVariantSelfInput) {
        EnableItem(IDC_KH_OPEN_FLAG, TRUE);
        ShowItem(IDC_KH_SELF_INPUT, FALSE);
        ShowItem(IDC_KH_HINT, FALSE);
        EnableItem(IDC_KH_SELF_INPUT, FALSE);
        EnableItem(IDC_KH_ACCOUNT, FALSE);
        m_nSelfInput = 0;
        m_strAccount.Empty();
        // The emptied account must reach the controls first: FillShareholderCodes starts with
        // UpdateData(TRUE), which would read the old text back into m_strAccount.
        ShowForm();
    }
    ApplyCompanyChoice(m_cbCompany.GetSafeHwnd() ? m_cbCompany.GetCurSel() : CB_ERR);
}

CString CJJKH::ChosenCompanyCode() {
    const int nIndex = m_cbCompany.GetSafeHwnd() ? m_cbCompany.GetCurSel() : CB_ERR;
    if (nIndex < 0) {
        return "";
    }
    const size_t nCode = static_cast<size_t>(m_cbCompany.GetItemData(nIndex));
    // The range check turns item data that matches no stored code into "", the same answer as no
    // selection.
    return nCode < m_companyCodes.size() ? m_companyCodes[nCode] : CString();
}

// Finds the rule of the chosen company and sets up the inputs that depend on it. The first
// matching rule wins; a company with an empty code or no match keeps kNoRule, which leaves the
// shareholder list disabled.
void CJJKH::ApplyCompanyChoice(int nIndex) {
    // No selection: nothing to apply. The first company (item data 0) gets its rule like any.
    if (nIndex < 0 || !m_cbCompany.GetSafeHwnd() || m_cbCompany.GetCurSel() < 0) {
        return;
    }
    const size_t nCode = static_cast<size_t>(m_cbCompany.GetItemData(nIndex));
    const CString strCode = nCode < m_companyCodes.size() ? m_companyCodes[nCode] : CString();
    int nFlag = kNoRule;
    for (const KH_COMPANY_RULE& rule : m_rules) {
        if (!strCode.IsEmpty() && rule.strCode == strCode) {
            nFlag = rule.nFlag;
            break;
        }
    }
    // Firm variant 51 offers the self-input choice for flag 0 companies instead of the shareholder
    // codes. The open flag is locked meanwhile, and OnSelfInputCheck decides whether the account
    // can be typed.
    if (g_FirmVariant == kVariantSelfInput && nFlag == kFlagMarkets02) {
        ShowItem(IDC_KH_SELF_INPUT, TRUE);
        ShowItem(IDC_KH_HINT, TRUE);
        EnableItem(IDC_KH_SELF_INPUT, TRUE);
        if (IControlSettings* pSettings = m_lblHint.GetSettings()) {
            pSettings->SetTextColor(255);
        }
        EnableItem(IDC_KH_OPEN_FLAG, FALSE);
        return;
    }
    EnableItem(IDC_KH_HOLDER, nFlag == kFlagMarkets13 || nFlag == kFlagMarkets02);
    FillShareholderCodes(nFlag);
}

void CJJKH::FillShareholderCodes(int nFlag) {
    // Keeps what is in the controls before the lists change. OnJobAnswer calls ShowForm after
    // refilling the companies, and that would otherwise write older kept values over newer typing.
    UpdateData(TRUE);
    m_holderCodes.clear();
    if (!m_cbHolder.GetSafeHwnd()) {
        return;
    }
    m_cbHolder.ResetContent();
    const UINT nInvite = g_FirmVariant == 4 ? IDS_KH_PICK_MARKET_HOLDER : IDS_KH_PICK_HOLDER;
    const int nFirst = m_cbHolder.AddString(GetString(nullptr, nInvite));
    if (nFirst >= 0) {
        // The inviting entry stands for no code. Its -1 is no valid index into m_holderCodes, so
        // code that walks the entries has to skip it.
        m_cbHolder.SetItemData(nFirst, static_cast<DWORD_PTR>(-1));
    }
    if (nFlag != kFlagMarkets13 && nFlag != kFlagMarkets02) {
        EnableItem(IDC_KH_HOLDER, FALSE);
    } else {
        IAddinPort* pPort = GetPort();
        CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
        if (client && client->GetProfile()) {
            CHostProfileDoc doc(client->GetProfile());
            CXmlPropExchange px(&doc, TRUE);
            CXmlPXSection values = px.GetRootSection()
                                       .OpenSection("Gddms", XML_ADD_DEFAULT)
                                       .OpenSection("Values", XML_ADD_DEFAULT);
            if (values.IsValid()) {
                CXmlPXSectionEnum children = values.OpenSectionEnum("Value", -1);
                XMLNODE* pPos = children.First();
                while (pPos) {
                    CXmlPXSection value = children.Next(&pPos);
                    char szCode[64] = {};
                    char szMarket[32] = {};
                    value.ReadStringF(FIELD_123, szCode, sizeof(szCode), "");
                    // An entry without field 125 falls back to "0" and so counts as market 0,
                    // which flag 0 offers.
                    value.ReadStringF(FIELD_125, szMarket, sizeof(szMarket), "0");
                    char* pEnd = nullptr;
                    // The end pointer tells a number from other text: "" leaves it at the start
                    // and "1x" leaves it on the "x", and both are rejected below, whereas a plain
                    // atol would give 0 and 1.
                    const long nMarket = std::strtol(szMarket, &pEnd, 10);
                    const size_t nCodeLen = std::strlen(szCode);
                    // A code longer than the profile's 31 characters or a market that is no
                    // number is not offered: sending it would open at a market the customer
                    // did not choose.
                    if (nCodeLen > static_cast<size_t>(kHolderCodeMax) || pEnd == szMarket || *pEnd != '\0') {
                        DebugTrace("CJJKH: shareholder entry left out (code %d bytes)\n",
                                   static_cast<int>(nCodeLen));
                        continue;
                    }
                    if (!MarketOfFlag(nFlag, nMarket)) {
                        continue;
                    }
                    const int nIndex = m_cbHolder.AddString(szCode);
                    if (nIndex >= 0) {
                        // The index counts offered codes, not profile entries. With flag 1 and
                        // entries of markets 0, 1 and 3, the first is skipped and the other two
                        // get item data 0 and 1.
                        m_cbHolder.SetItemData(nIndex, static_cast<DWORD_PTR>(m_holderCodes.size()));
                        m_holderCodes.push_back({szCode, static_cast<int>(nMarket)});
                    }
                }
            }
        }
    }
    // Firm variant 32 preselects the last code. With no codes the count is 1, so this falls back
    // to the inviting entry at 0.
    int nSelect = g_FirmVariant == kVariantLastHolder ? m_cbHolder.GetCount() - 1 : 0;
    // Firm variant 34 preselects the first code beginning with "A" or "0". If codes exist but none
    // fits, nothing is selected and ChosenHolderCode returns null; if there are no codes, the
    // inviting entry stays selected. The loop starts at 1 because the inviting entry's -1 would
    // index outside m_holderCodes.
    if (g_FirmVariant == kVariantHolderAOr0 && !m_holderCodes.empty()) {
        nSelect = CB_ERR;
        for (int i = 1; i < m_cbHolder.GetCount(); ++i) {
            const size_t nCode = static_cast<size_t>(m_cbHolder.GetItemData(i));
            const CString& strCode = m_holderCodes[nCode].strCode;
            if (!strCode.IsEmpty() && (strCode[0] == 'A' || strCode[0] == '0')) {
                nSelect = i;
                break;
            }
        }
    }
    m_cbHolder.SetCurSel(nSelect);
}

// The pointer leads into m_holderCodes, so it is valid only until FillShareholderCodes clears that
// vector; a caller must not keep it across a company change.
const CJJKH::KH_HOLDER_CODE* CJJKH::ChosenHolderCode() {
    const int nIndex = m_cbHolder.GetSafeHwnd() ? m_cbHolder.GetCurSel() : CB_ERR;
    if (nIndex <= 0) {
        return nullptr;
    }
    const size_t nCode = static_cast<size_t>(m_cbHolder.GetItemData(nIndex));
    return nCode < m_holderCodes.size() ? &m_holderCodes[nCode] : nullptr;
}

void CJJKH::OnSelfInputCheck() {
    // m_nSelfInput changes through data exchange, so the control has to be read before the test;
    // otherwise the account input would follow the previous state.
    UpdateData(TRUE);
    EnableItem(IDC_KH_ACCOUNT, m_nSelfInput == 1);
}
