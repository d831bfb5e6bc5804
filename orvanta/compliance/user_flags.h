// The per-user compliance flags: what the trading server last said about an
// investor (fund, wealth-product, stock and e-contract assessment states, the
// customer type) and what the investor did in this terminal (questionnaire
// taken, default level accepted, notice accepted, lists fetched ...).
//
// They live in the host's user profile, one element per investor and kind,
// directly under the root element and named "<user ID>_<kind>"; each flag is
// an attribute of that element (integers as decimal text). Names are compared
// ignoring the case of ASCII letters. Writes are in the host's store at once.
//
// Every function takes the host port and, optionally, a user: null means the
// logged-in user of the client service (IAddinPort::GetClient, IKxClient::GetUser);
// the answer handling passes the user its job ran under (IKxJob::GetUser). The
// functions take and release their own references. Without a client service or
// a user nothing is read or written: reads then give the defaults and answer 0.
#pragma once

#include "mfc/cstring.h"
#include "orvanta/support/host_profile_doc.h"
#include "orvanta/support/xml_prop_exchange.h"
#include "win/types.h"

#include <memory>

class IAddinPort;
class IKxClient;
class IKxUser;
class IKxJob;

// ---- Kinds (the second part of the element name) --------------------------------------------------
#define UF_KIND_FUND "JJCPCheckRiskFlag"    // fund risk assessment
#define UF_KIND_WEALTH "LCCPCheckRiskFlag"  // wealth-product risk assessment
#define UF_KIND_STOCK "GPCPCheckRiskFlag"   // stock risk assessment
#define UF_KIND_ESIGN "DZHTBZCheckRiskFlag" // e-signature agreement of the e-contracts
#define UF_KIND_DZHF "DZHFCheckRiskFlag"    // completion mark of assessment type 7
#define UF_KIND_FUND_ACCOUNTS "JJCXJJZH"    // fund-account query at the first opening of "group.fund"
#define UF_KIND_WEALTH_ACCOUNTS "LCCXJJZH"  // wealth-account query at the first opening of "group.financ"
#define UF_KIND_QUESTIONNAIRE "JJCPAns"     // questionnaire position
#define UF_KIND_BANKLC_ESIGN "BankLcDzydsQyFlag" // e-signature agreement of the bank wealth products

// An integer flag: its element kind, its key and the default its readers pass.
struct UserFlagKey {
    LPCSTR pszKind;
    LPCSTR pszKey;
    LONG nDefault;
};

// ---- Integer flags ------------------------------------------------------------------------------------
// Fund ("JJCPCheckRiskFlag"). The state, its have-key and the completion mark are read together
// with ReadFundRiskFlags (the have rule); the keys are here for the writers.
inline constexpr UserFlagKey UF_FUND_HAVE_STATUS{UF_KIND_FUND, "HaveJJCPCheckRiskFlag", 0};
// 0 not assessed, 3 expired, 4 default level accepted, -1 nothing stored; other values: assessed.
inline constexpr UserFlagKey UF_FUND_STATE{UF_KIND_FUND, "JJCPCheckRiskFlag", -1};
inline constexpr UserFlagKey UF_FUND_COMPLETED{UF_KIND_FUND, "HaveJJCP", 0};
// Customer type (1: an institution); read without the have rule.
inline constexpr UserFlagKey UF_FUND_CUSTOMER_TYPE{UF_KIND_FUND, "KHTYPE", 0};
// 1: the investor accepted the investor-rights notice.
inline constexpr UserFlagKey UF_FUND_RIGHTS_NOTICE{UF_KIND_FUND, "TPQYXZ", 0};
// 1: the fund order screens prompt before an order; 0: the investor switched the prompt off.
inline constexpr UserFlagKey UF_FUND_ORDER_PROMPT{UF_KIND_FUND, "WTTSJJ", 1};
// The same switch for the stock prompt (written only; nobody reads it).
inline constexpr UserFlagKey UF_FUND_STOCK_PROMPT{UF_KIND_FUND, "WTTSGP", 0};

// Wealth ("LCCPCheckRiskFlag"): 1 paper assessment unsigned, 2 electronic assessment missing,
// 3 due to be confirmed or renewed; 0 or less: nothing to do.
inline constexpr UserFlagKey UF_WEALTH_HAVE_STATUS{UF_KIND_WEALTH, "HaveLCCPCheckRiskFlag", 0};
inline constexpr UserFlagKey UF_WEALTH_STATE{UF_KIND_WEALTH, "LCCPCheckRiskFlag", -1};
inline constexpr UserFlagKey UF_WEALTH_COMPLETED{UF_KIND_WEALTH, "HaveLCCP", 0};

// Stock ("GPCPCheckRiskFlag"): 0 not assessed, 3 expired, other values assessed.
inline constexpr UserFlagKey UF_STOCK_HAVE_STATUS{UF_KIND_STOCK, "HaveGPCPCheckRiskFlag", 0};
inline constexpr UserFlagKey UF_STOCK_STATE{UF_KIND_STOCK, "GPCheckRiskFlag", 0};
inline constexpr UserFlagKey UF_STOCK_COMPLETED{UF_KIND_STOCK, "HaveGPCP", 0};

// E-signature agreement state of the e-contracts; 0: not signed.
inline constexpr UserFlagKey UF_ESIGN_STATE{UF_KIND_ESIGN, "DZHTCheckRiskFlag", 0};
// 1: the investor completed assessment type 7 (written only).
inline constexpr UserFlagKey UF_DZHF_COMPLETED{UF_KIND_DZHF, "HaveDZHF", 0};
// 1: the account query was sent at a first opening of the group.
inline constexpr UserFlagKey UF_FUND_ACCOUNTS_QUERIED{UF_KIND_FUND_ACCOUNTS, "HaveCXZH", 0};
inline constexpr UserFlagKey UF_WEALTH_ACCOUNTS_QUERIED{UF_KIND_WEALTH_ACCOUNTS, "HaveCXZH", 0};
// The questionnaire position (written only).
inline constexpr UserFlagKey UF_QUESTIONNAIRE_INDEX{UF_KIND_QUESTIONNAIRE, "JJCPIndex", 0};
// Bank wealth products: 1 once the agreement state was queried, and the state the server returned.
inline constexpr UserFlagKey UF_BANKLC_ESIGN_QUERIED{UF_KIND_BANKLC_ESIGN, "HaveQueryBankLcDzydsQyFlag", 0};
inline constexpr UserFlagKey UF_BANKLC_ESIGN_STATE{UF_KIND_BANKLC_ESIGN, "BankLcDzydsQyStatus", 0};

// ---- The fund assessment web address -----------------------------------------------------------------
// Written as "JJCPurl" by the answer handling and read as "JJCPUrl" by the gate: the same attribute,
// as names ignore case. A text of at most UF_URL_SIZE - 1 bytes.
#define UF_FUND_URL_WRITE_KEY "JJCPurl"
#define UF_FUND_URL_READ_KEY "JJCPUrl"
#define UF_URL_SIZE 512

// ---- One element, read or written key by key ---------------------------------------------------------
// Opens the element of a kind for one user, in one direction, for the length of the object (a
// local object of one function; one record for one element). Storing creates the element.
class CUserFlagRecord {
public:
    CUserFlagRecord(IAddinPort* pPort, LPCSTR pszKind, BOOL bLoading, IKxUser* pUser = nullptr);
    ~CUserFlagRecord();
    CUserFlagRecord(const CUserFlagRecord&) = delete;
    CUserFlagRecord& operator=(const CUserFlagRecord&) = delete;

    // 1 when there was a user and a user profile to work on.
    BOOL IsOpen() const { return m_bOpen; }
    BOOL IsLoading() const { return m_bLoading; }
    // "<user ID>_<kind>", "" when not open.
    const CString& GetElementName() const { return m_strElement; }

    // Loading records: the value, or the default when the attribute (or the record) is missing.
    LONG ReadInt(LPCSTR pszKey, LONG nDefault);
    // At most nSize - 1 bytes; "" (or the default) when missing. 1 when the value was found.
    BOOL ReadText(LPCSTR pszKey, LPSTR pszBuffer, int nSize, LPCSTR pszDefault = "");
    // Storing records: 1 when the value was written.
    BOOL WriteInt(LPCSTR pszKey, LONG nValue);
    BOOL WriteText(LPCSTR pszKey, LPCSTR pszText);

private:
    BOOL m_bLoading;
    BOOL m_bOpen = FALSE;
    IKxClient* m_pClient = nullptr;
    IKxUser* m_pUser = nullptr;
    CString m_strElement;
    std::unique_ptr<CHostProfileDoc> m_pDoc;
    std::unique_ptr<CXmlPropExchange> m_pPX;
    CXmlPXSection m_section;
};

// ---- The user of an answer --------------------------------------------------------------------------
// The user an answered job ran under (borrowed), while that is still the current client's user; null
// once another investor has logged in since: the job's user may then be gone, so it is only compared,
// never called, and the answer is no longer for anyone's flags. Without a client service (or a user
// of the client) there is no current investor to tell it from: the job's user as it is.
IKxUser* CurrentAnswerUser(IAddinPort* pPort, IKxJob* pJob);

// ---- Reads and writes of single flags ----------------------------------------------------------------
// The flag's value, or its default; 0 when there was no user to read for.
BOOL ReadUserFlag(IAddinPort* pPort, const UserFlagKey& key, LONG* pnValue, IKxUser* pUser = nullptr);
// The flag's value, or its default (also without a user).
LONG GetUserFlag(IAddinPort* pPort, const UserFlagKey& key, IKxUser* pUser = nullptr);
// Writes one flag; 1 when it was written.
BOOL WriteUserFlag(IAddinPort* pPort, const UserFlagKey& key, LONG nValue, IKxUser* pUser = nullptr);
// The fund assessment address ("JJCPUrl"), at most UF_URL_SIZE - 1 bytes; "" when missing.
CString ReadFundAssessmentUrl(IAddinPort* pPort, IKxUser* pUser = nullptr);

// ---- The have rule -------------------------------------------------------------------------------------
// A stored status counts only while its have-key is non-zero: the have-key is read first (default 0)
// and only then the state and the completion mark. Without a stored status the state is -1 (stock:
// 0) and the completion mark 0, whatever else the element holds.
struct RiskFlags {
    LONG nHaveStatus; // the have-key as stored (0: no status)
    LONG nState;
    LONG nCompleted;
};
BOOL ReadFundRiskFlags(IAddinPort* pPort, RiskFlags* pFlags, IKxUser* pUser = nullptr);
BOOL ReadWealthRiskFlags(IAddinPort* pPort, RiskFlags* pFlags, IKxUser* pUser = nullptr);
BOOL ReadStockRiskFlags(IAddinPort* pPort, RiskFlags* pFlags, IKxUser* pUser = nullptr);

// ---- A fresh server status ---------------------------------------------------------------------------
// Storing a new server state clears the investor's completion mark. Fund: "JJCPCheckRiskFlag",
// "HaveJJCPCheckRiskFlag" = 1, "KHTYPE", "HaveJJCP" = 0, in this order.
BOOL WriteFreshFundStatus(IAddinPort* pPort, LONG nState, LONG nCustomerType, IKxUser* pUser = nullptr);
// Wealth: "LCCPCheckRiskFlag", "HaveLCCPCheckRiskFlag" = 1 and, with bClearCompletion (the answer of
// tag 3; not tag 2), "HaveLCCP" = 0.
BOOL WriteFreshWealthStatus(IAddinPort* pPort, LONG nState, BOOL bClearCompletion, IKxUser* pUser = nullptr);
// Stock: "GPCheckRiskFlag", "HaveGPCPCheckRiskFlag" = 1, "HaveGPCP" = 0.
BOOL WriteFreshStockStatus(IAddinPort* pPort, LONG nState, IKxUser* pUser = nullptr);
