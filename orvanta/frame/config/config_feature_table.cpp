// The feature lists of the configuration loader.
#include "orvanta/frame/config/config_features.h"

#include "host/protocol.h"

#include <iterator>

namespace {

// LoadConfiguration sets all of these to 0 before it asks for the client service, so they stay off
// when there is none. RunItemHook later sets single ones to 1 through kServerFunctions. CYBCP has
// no row there and gets its state from kKeySwitches. A feature added to kServerFunctions belongs
// here too, or it keeps the host's state when the server does not list its function.
const LPCSTR kServerQueryFeatures[] = {
    "fund.WT_JJFHSZ",     "fund.CX_DRWTCX",   "fund.CX_LSWTCX", "fund.CX_DRCJCX",  "fund.CX_LSCJCX",
    "fund.CX_JJDMCX",     "fund.CX_JJGSCX",   "fund.CX_JJZHCX", "fund.CX_JJXSRCX", "fund.CX_JJJGDCX",
    "fund.CX_JJDZDCX",    "fund.CX_WTCX",     "fund.CX_CJCX",   "fund.CX_FJYDRWT", "fund.CX_FJYWTCX",
    "CX_FXXXCX",          "CX_TZFXXXCX",      "fund.CX_FXXXCX", "CX_DZHTLS",       "CX_DZHTZT",
    "fund.CX_FXPPJJDMCX", "fund.CX_JJFHMXCX", "financ.LCFECX",  "financ.LCDRWT",   "financ.LCLSWT",
    "financ.LCCJCX",      "financ.LCDMCX",    "financ.LCZHCX",  "CYBCP",
};

// Slots without a name are null and RunItemHook skips them, so FUNC_FUND_ORDERS_QUERY switches on
// one feature and FUNC_RISK_INFO_QUERY three.
const ServerFunctionFeatures kServerFunctions[] = {
    {FUNC_SIGNED_CONTRACTS_QUERY, {"CX_DZHTLS"}},
    {FUNC_SIGNABLE_CONTRACTS_QUERY, {"CX_DZHTZT"}},
    {FUNC_FUND_ORDERS_QUERY, {"fund.CX_WTCX"}},
    {FUNC_FUND_TRADES_QUERY, {"fund.CX_CJCX"}},
    {FUNC_DIVIDEND_SET, {"fund.WT_JJFHSZ"}},
    {FUNC_FUND_CODES_QUERY, {"fund.CX_JJDMCX"}},
    {FUNC_FUND_COMPANIES_QUERY, {"fund.CX_JJGSCX"}},
    {FUNC_FUND_ACCOUNTS_QUERY, {"fund.CX_JJZHCX"}},
    {FUNC_FUND_HISTORY_ORDERS_QUERY, {"fund.CX_LSWTCX"}},
    {FUNC_FUND_TODAY_ORDERS_QUERY, {"fund.CX_DRWTCX"}},
    {FUNC_RISK_INFO_QUERY, {"CX_FXXXCX", "fund.CX_FXXXCX", "CX_TZFXXXCX"}},
    {FUNC_FUND_TODAY_TRADES_QUERY, {"fund.CX_DRCJCX"}},
    {FUNC_FUND_HISTORY_TRADES_QUERY, {"fund.CX_LSCJCX"}},
    {FUNC_DIVIDEND_DETAILS_QUERY, {"fund.CX_JJFHMXCX"}},
    {FUNC_NONTRADE_ORDERS_QUERY, {"fund.CX_FJYWTCX"}},
    {FUNC_NONTRADE_TODAY_ORDERS_QUERY, {"fund.CX_FJYDRWT"}},
    {FUNC_RISK_MATCH_CODES_QUERY, {"fund.CX_FXPPJJDMCX"}},
    {FUNC_FUND_AGENT_QUERY, {"fund.CX_JJXSRCX"}},
    {FUNC_FUND_STATEMENT_QUERY, {"fund.CX_JJDZDCX"}},
    {FUNC_FUND_DELIVERY_QUERY, {"fund.CX_JJJGDCX"}},
    {FUNC_WEALTH_HOLDINGS_QUERY, {"financ.LCFECX"}},
    {FUNC_WEALTH_ORDERS_QUERY, {"financ.LCLSWT"}},
    {FUNC_WEALTH_TRADES_QUERY, {"financ.LCCJCX"}},
    {FUNC_WEALTH_TODAY_ORDERS_QUERY, {"financ.LCDRWT"}},
    {FUNC_WEALTH_CODES_QUERY, {"financ.LCDMCX"}},
    {FUNC_WEALTH_ACCOUNTS_QUERY, {"financ.LCZHCX"}},
};

// SwitchFeaturesFromKeys walks the rows from the top, so the last state set for a repeated feature
// holds. The FSW_ZNDT_VARIANT36 row must therefore follow the FSW_KEY row of fund.CX_JJZNDT, whose
// state it replaces. An FSW_KEY row has an effect only if the key table has an integer key with a
// target that names the feature.
const FeatureSwitch kKeySwitches[] = {
    {"fund.JJCPEX", FSW_ALWAYS_ON},
    {"fund.JJCP", FSW_FUND_ASSESSMENT},
    {"DZHF", FSW_KEY},
    {"CP_TZFXCP", FSW_KEY},
    {"FXXXCP", FSW_KEY},
    {"fund.JGBJJCP", FSW_KEY},
    {"fund.JJKH", FSW_KEY},
    {"fund.JJXGZL", FSW_KEY},
    {"fund.XGJJZL", FSW_KEY},
    {"fund.WT_YYSG", FSW_KEY},
    {"fund.WT_YYSH", FSW_KEY},
    {"fund.WT_YYRG", FSW_KEY},
    {"fund.CX_JJZNDT", FSW_KEY},
    {"fund.CX_JJZNDT", FSW_ZNDT_VARIANT36},
    {"fund.CX_JJZNDTSH", FSW_KEY},
    {"fund.WT_JJZNDTEX", FSW_KEY},
    {"fund.WT_JJZNDTZX", FSW_KEY},
    {"fund.WT_JJZH", FSW_KEY},
    {"financ.LCRG", FSW_KEY},
    {"financ.CYLC", FSW_KEY},
    {"financ.TCLC", FSW_KEY},
    {"financ.LCCD", FSW_KEY},
    {"financ.LCFHSZ", FSW_KEY},
    {"financ.OnLCCX", FSW_KEY},
    {"financ.LCKH", FSW_KEY},
    {"financ.FXCSNLCP", FSW_KEY},
    {"financ.FXCPCXDY", FSW_KEY},
    {"financ.LCZH", FSW_KEY},
    {"CYBCP", FSW_KEY},
    {"CX_CYBFXXXCX", FSW_KEY},
    {"DZHT", FSW_KEY},
    {"DZHTEX", FSW_KEY},
    {"QZDZHT", FSW_KEY},
    {"DZHTJY", FSW_KEY},
    {"CPFXTS", FSW_KEY},
    {"ZZJHZTWH", FSW_KEY},
    {"TCKHXZ", FSW_ALWAYS_ON},
};

// These go to 0 after the server's list and kKeySwitches have been applied, which overrides a 1
// from either, as for fund.WT_JJFHSZ or fund.WT_YYSG.
const LPCSTR kOrderFeatures[] = {
    "fund.WT_JJRG",   "fund.WT_JJSG",   "fund.WT_JJSH",     "fund.WT_YYRG",
    "fund.WT_YYSG",   "fund.WT_YYSH",   "fund.WT_WTCD",     "fund.WT_JJZH",
    "fund.WT_JJFHSZ", "fund.CX_JJZNDT", "fund.CX_JJZNDTSH", "fund.WT_JJZNDTEX",
};

// The order matters: ApplyLoginAssessmentRule selects by count, all 5 in firm variant 69 but only
// the first 4 in variant 35, so fund.JJKH must stay last.
const LPCSTR kF450Features[] = {"fund.JJCP", "fund.JJFXJBCX", "CX_FXXXCX", "fund.CX_FXXXCX", "fund.JJKH"};

// N comes from the array's type, so the count follows the table when rows change. The result only
// points at the array, which must outlive it.
template <size_t N> FeatureList ListOf(const LPCSTR (&ids)[N]) {
    return FeatureList{ids, static_cast<int>(N)};
}

} // namespace

FeatureList GetServerQueryFeatures() {
    return ListOf(kServerQueryFeatures);
}

// RunItemHook ignores the list item when this gives null.
const ServerFunctionFeatures* FindServerFunction(int nFuncNo) {
    for (const ServerFunctionFeatures& f : kServerFunctions) {
        if (f.nFuncNo == nFuncNo)
            return &f;
    }
    return nullptr;
}

const ServerFunctionFeatures* GetServerFunctionTable(int* pCount) {
    if (pCount)
        *pCount = static_cast<int>(std::size(kServerFunctions));
    return kServerFunctions;
}

const FeatureSwitch* GetKeyFeatureSwitches(int* pCount) {
    if (pCount)
        *pCount = static_cast<int>(std::size(kKeySwitches));
    return kKeySwitches;
}

FeatureList GetOrderFeatures() {
    return ListOf(kOrderFeatures);
}

FeatureList GetF450Features() {
    return ListOf(kF450Features);
}
