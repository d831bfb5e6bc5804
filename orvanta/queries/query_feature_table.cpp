/*
 * Answers fixed questions about the query screens from constant tables: which row belongs to a
 * feature ID, and how a function number is treated when its screen opens, is used again or gets an
 * answer. Feature IDs are looked up in kTable, while the lookups by function number use separate
 * small lists. Some facts stand in both, so a function added or changed in one place has to be
 * kept in step in the other. Nothing here changes at run time, and the pointers handed out refer
 * to static data.
 */
#include "orvanta/queries/query_feature_table.h"

#include "host/protocol.h"

#include <strings.h>

namespace {

constexpr QueryListColour kNone = QUERY_COLOUR_NONE;
constexpr QueryListColour kRed = QUERY_COLOUR_RED;
constexpr QueryListColour kBlue = QUERY_COLOUR_BLUE;

// The named answers.
const char kOrders[] = "JJWTCX";
// Like the other names that appear twice in one kTable row, this one belongs to a function that is
// also in kOpeningCacheFuncs; the two have to be changed together.
const char kCodes[] = "JJDMCX";
const char kCompanies[] = "JJGSCX";
const char kAccounts[] = "JJZHCX";
const char kAgents[] = "JJXSRCX";
// Found through GetQueryCacheName but not through GetQueryOpeningCacheName, because its function
// is missing from kOpeningCacheFuncs.
const char kSignedContracts[] = "CXDZHTLS";
const char kSignableContracts[] = "CXDZHTZT";
const char kRiskMatchCodes[] = "FXPPDMCX";
const char kWealthHoldings[] = "LCFECX";
const char kWealthCodes[] = "LCDMCX";
const char kWealthAccounts[] = "LCZHCX";

// clang-format off
const QUERY_FEATURE kTable[] = {
    {"fund.CX_DRWTCX",      10023, FUNC_FUND_TODAY_ORDERS_QUERY,     FALSE, nullptr,     kOrders,            kRed},
    {"fund.CX_LSWTCX",      10024, FUNC_FUND_HISTORY_ORDERS_QUERY,   TRUE,  nullptr,     nullptr,            kRed},
    {"fund.CX_DRCJCX",      10025, FUNC_FUND_TODAY_TRADES_QUERY,     FALSE, nullptr,     nullptr,            kNone},
    {"fund.CX_LSCJCX",      10026, FUNC_FUND_HISTORY_TRADES_QUERY,   TRUE,  nullptr,     nullptr,            kRed},
    {"fund.CX_JJDMCX",      10029, FUNC_FUND_CODES_QUERY,            FALSE, kCodes,      kCodes,             kNone},
    {"fund.CX_JJGSCX",      10030, FUNC_FUND_COMPANIES_QUERY,        FALSE, kCompanies,  kCompanies,         kNone},
    {"fund.CX_JJZHCX",      10031, FUNC_FUND_ACCOUNTS_QUERY,         FALSE, kAccounts,   kAccounts,          kBlue},
    {"fund.CX_JJXSRCX",     10035, FUNC_FUND_AGENT_QUERY,            FALSE, kAgents,     kAgents,            kNone},
    {"fund.CX_WTCX",        10021, FUNC_FUND_ORDERS_QUERY,           TRUE,  nullptr,     kOrders,            kRed},
    {"fund.CX_CJCX",        10022, FUNC_FUND_TRADES_QUERY,           TRUE,  nullptr,     nullptr,            kRed},
    {"fund.CX_FJYDRWT",     10027, FUNC_NONTRADE_TODAY_ORDERS_QUERY, FALSE, nullptr,     nullptr,            kRed},
    {"fund.CX_FJYWTCX",     10028, FUNC_NONTRADE_ORDERS_QUERY,       TRUE,  nullptr,     nullptr,            kRed},
    {"CX_DZHTLS",           10062, FUNC_SIGNED_CONTRACTS_QUERY,      FALSE, nullptr,     kSignedContracts,   kNone},
    {"CX_DZHTZT",           10063, FUNC_SIGNABLE_CONTRACTS_QUERY,    FALSE, nullptr,     kSignableContracts, kNone},
    {"CX_FXXXCX",           10032, FUNC_RISK_INFO_QUERY,             FALSE, nullptr,     nullptr,            kNone},
    {"fund.CX_FXXXCX",      10032, FUNC_RISK_INFO_QUERY,             FALSE, nullptr,     nullptr,            kNone},
    {"CX_TZFXXXCX",         10032, FUNC_RISK_INFO_QUERY,             FALSE, nullptr,     nullptr,            kNone},
    {"CX_CYBFXXXCX",        10058, FUNC_RISK_INFO_QUERY,             FALSE, nullptr,     nullptr,            kNone},
    {"fund.CX_FXPPJJDMCX",  10033, FUNC_RISK_MATCH_CODES_QUERY,      FALSE, nullptr,     kRiskMatchCodes,    kNone},
    {"fund.CX_JJFHMXCX",    10034, FUNC_DIVIDEND_DETAILS_QUERY,      TRUE,  nullptr,     nullptr,            kNone},
    {"financ.LCFECX",       10049, FUNC_WEALTH_HOLDINGS_QUERY,       FALSE, nullptr,     kWealthHoldings,    kNone},
    {"financ.LCDRWT",       10050, FUNC_WEALTH_TODAY_ORDERS_QUERY,   FALSE, nullptr,     nullptr,            kRed},
    {"financ.LCLSWT",       10051, FUNC_WEALTH_ORDERS_QUERY,         TRUE,  nullptr,     nullptr,            kRed},
    {"financ.LCCJCX",       10052, FUNC_WEALTH_TRADES_QUERY,         TRUE,  nullptr,     nullptr,            kRed},
    {"financ.LCDMCX",       10053, FUNC_WEALTH_CODES_QUERY,          FALSE, kWealthCodes, kWealthCodes,      kNone},
    {"financ.LCZHCX",       10054, FUNC_WEALTH_ACCOUNTS_QUERY,       FALSE, kWealthAccounts, kWealthAccounts, kBlue},
    {"fund.CX_JJDZDCX",     10036, FUNC_FUND_STATEMENT_QUERY,        TRUE,  nullptr,     nullptr,            kRed},
    {"fund.CX_JJJGDCX",     10037, FUNC_FUND_DELIVERY_QUERY,         TRUE,  nullptr,     nullptr,            kRed},
    {"CX_QXXX",             10063, FUNC_QXXX_QUERY,                  FALSE, nullptr,     nullptr,            kNone},
    {"CX_TLHSYL",           10037, FUNC_YIELD_QUERY,                 TRUE,  nullptr,     nullptr,            kRed},
    {"CX_TLREDSYL",         10037, FUNC_YIELD_QUERY,                 TRUE,  nullptr,     nullptr,            kRed},
};
// clang-format on

constexpr int kTableRows = static_cast<int>(sizeof(kTable) / sizeof(kTable[0]));

// The name each function's answers are stored under.
struct CacheName {
    // Should occur once in kCacheNames, since the search stops at the first match.
    int nFuncNo;
    LPCSTR pszName;
};
// The orders query and today's orders query share kOrders, so a reader of that name can't tell
// from it alone which of the two functions was asked. The history orders query has no entry and
// therefore no stored name.
const CacheName kCacheNames[] = {
    {FUNC_SIGNED_CONTRACTS_QUERY, kSignedContracts},
    {FUNC_SIGNABLE_CONTRACTS_QUERY, kSignableContracts},
    {FUNC_FUND_ORDERS_QUERY, kOrders},
    {FUNC_FUND_TODAY_ORDERS_QUERY, kOrders},
    {FUNC_FUND_CODES_QUERY, kCodes},
    {FUNC_FUND_COMPANIES_QUERY, kCompanies},
    {FUNC_FUND_ACCOUNTS_QUERY, kAccounts},
    {FUNC_RISK_MATCH_CODES_QUERY, kRiskMatchCodes},
    {FUNC_FUND_AGENT_QUERY, kAgents},
    {FUNC_WEALTH_HOLDINGS_QUERY, kWealthHoldings},
    {FUNC_WEALTH_CODES_QUERY, kWealthCodes},
    {FUNC_WEALTH_ACCOUNTS_QUERY, kWealthAccounts},
};

// The functions whose screens show the host's stored answer at opening.
const int kOpeningCacheFuncs[] = {
    FUNC_FUND_CODES_QUERY, FUNC_FUND_COMPANIES_QUERY, FUNC_FUND_ACCOUNTS_QUERY,
    FUNC_FUND_AGENT_QUERY, FUNC_WEALTH_CODES_QUERY,   FUNC_WEALTH_ACCOUNTS_QUERY,
};

// These are the functions of the kTable rows marked TRUE, and both places must agree. Each of them
// also stands in exactly one of kReuseKeep and kReuseDated, so a dated function added only here
// would get the plain reuse rule.
const int kDatedFuncs[] = {
    FUNC_FUND_ORDERS_QUERY,         FUNC_FUND_TRADES_QUERY,     FUNC_FUND_HISTORY_ORDERS_QUERY,
    FUNC_FUND_HISTORY_TRADES_QUERY, FUNC_NONTRADE_ORDERS_QUERY, FUNC_DIVIDEND_DETAILS_QUERY,
    FUNC_WEALTH_ORDERS_QUERY,       FUNC_WEALTH_TRADES_QUERY,   FUNC_FUND_STATEMENT_QUERY,
    FUNC_FUND_DELIVERY_QUERY,       FUNC_YIELD_QUERY,
};

// A re-used screen with its list shown: these keep it ...
const int kReuseKeep[] = {
    FUNC_FUND_HISTORY_TRADES_QUERY, FUNC_FUND_HISTORY_ORDERS_QUERY, FUNC_FUND_CODES_QUERY,
    FUNC_FUND_COMPANIES_QUERY,      FUNC_FUND_ACCOUNTS_QUERY,       FUNC_WEALTH_CODES_QUERY,
    FUNC_FUND_STATEMENT_QUERY,      FUNC_FUND_DELIVERY_QUERY,       FUNC_YIELD_QUERY,
};
// ... these ask again over their date range when the switch QUERYATONCE is set.
const int kReuseDated[] = {
    FUNC_FUND_ORDERS_QUERY,      FUNC_FUND_TRADES_QUERY,   FUNC_NONTRADE_ORDERS_QUERY,
    FUNC_DIVIDEND_DETAILS_QUERY, FUNC_WEALTH_ORDERS_QUERY, FUNC_WEALTH_TRADES_QUERY,
};

// Answers that colour the list red, and screens on which every answer does.
const int kRedAnswers[] = {
    FUNC_FUND_TRADES_QUERY,         FUNC_FUND_HISTORY_TRADES_QUERY,   FUNC_FUND_TODAY_ORDERS_QUERY,
    FUNC_FUND_HISTORY_ORDERS_QUERY, FUNC_NONTRADE_TODAY_ORDERS_QUERY, FUNC_NONTRADE_ORDERS_QUERY,
    FUNC_WEALTH_TODAY_ORDERS_QUERY, FUNC_WEALTH_ORDERS_QUERY,         FUNC_WEALTH_TRADES_QUERY,
    FUNC_FUND_ORDERS_QUERY,
};
// Matched against the screen's function, not the answer's, so an answer from another function
// shown on such a screen turns red too.
const int kRedScreens[] = {FUNC_FUND_STATEMENT_QUERY, FUNC_FUND_DELIVERY_QUERY, FUNC_YIELD_QUERY};
// Tested before the red lists, so these answers stay blue even on a screen from kRedScreens.
const int kBlueAnswers[] = {FUNC_FUND_ACCOUNTS_QUERY, FUNC_WEALTH_ACCOUNTS_QUERY};

// The array length is deduced from the argument, so a list can grow without a count to maintain.
// It works only on real arrays; a pointer would not compile.
template <size_t N> bool Contains(const int (&list)[N], int nValue) {
    for (int v : list) {
        if (v == nValue) {
            return true;
        }
    }
    return false;
}

} // namespace

// pCount may be null when the caller doesn't need the number of rows. The table is static and
// constant, so the caller neither frees nor changes it.
const QUERY_FEATURE* GetQueryFeatureTable(int* pCount) {
    if (pCount) {
        *pCount = kTableRows;
    }
    return kTable;
}

// Compares the whole ID without regard to case, prefix included: "FUND.cx_wtcx" finds
// "fund.CX_WTCX", but "CX_WTCX" alone finds nothing. A null and an unknown ID both give null, so
// callers must test the result. Several IDs can lead to the same function, as the four risk
// information rows do, so a function number does not identify one row.
const QUERY_FEATURE* FindQueryFeature(LPCSTR pszFeatureId) {
    if (!pszFeatureId) {
        return nullptr;
    }
    for (const QUERY_FEATURE& row : kTable) {
        if (strcasecmp(row.pszFeatureId, pszFeatureId) == 0) {
            return &row;
        }
    }
    return nullptr;
}

// Looks only at the function number, so features that share a function, such as the two yield
// rows, get the same answer.
BOOL IsDatedQueryFunc(int nFuncNo) {
    return Contains(kDatedFuncs, nFuncNo) ? TRUE : FALSE;
}

// Null means that no name is listed for the function, so the result has to be tested before it is
// used as a string.
LPCSTR GetQueryCacheName(int nFuncNo) {
    for (const CacheName& c : kCacheNames) {
        if (c.nFuncNo == nFuncNo) {
            return c.pszName;
        }
    }
    return nullptr;
}

// Narrower than GetQueryCacheName: the orders query has the name "JJWTCX" there but gets null
// here. A function needs an entry in both kOpeningCacheFuncs and kCacheNames to get a name from
// this call.
LPCSTR GetQueryOpeningCacheName(int nFuncNo) {
    return Contains(kOpeningCacheFuncs, nFuncNo) ? GetQueryCacheName(nFuncNo) : nullptr;
}

// The keep list is searched first and would win if a function stood in both lists. Functions in
// neither get the plain rule, among them the agent and wealth accounts queries, although both have
// an opening name.
QueryReuseRule GetQueryReuseRule(int nFuncNo) {
    if (Contains(kReuseKeep, nFuncNo)) {
        return QUERY_REUSE_KEEP;
    }
    if (Contains(kReuseDated, nFuncNo)) {
        return QUERY_REUSE_DATED_AT_ONCE;
    }
    return QUERY_REUSE_PLAIN;
}

// Takes two function numbers because a screen can show the answer of a function other than its
// own. For example, a fund codes answer has no colour on its own screen but is red on the
// statement screen, while a fund accounts answer is blue on both.
QueryListColour GetAnswerListColour(int nAnswerFunc, int nScreenFunc) {
    if (Contains(kBlueAnswers, nAnswerFunc)) {
        return QUERY_COLOUR_BLUE;
    }
    if (Contains(kRedAnswers, nAnswerFunc) || Contains(kRedScreens, nScreenFunc)) {
        return QUERY_COLOUR_RED;
    }
    return QUERY_COLOUR_NONE;
}
