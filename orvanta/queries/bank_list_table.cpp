/*
 * Turns the feature ID of a list screen into the server query behind it, using one constant table
 * and lookups that keep no state. A caller finds the row with FindBankListKind and passes it, with
 * the firm variant, to the functions that give the function number, tell whether a date range
 * applies and put the extra fields on the job. Rows belong to the table and stay valid for the
 * whole run. These functions accept a null row, so an unknown ID gives function number 0 and no
 * extra fields.
 */
#include "orvanta/queries/bank_list_table.h"

#include "host/ikxjob.h"
#include "host/protocol.h"

#include <strings.h>

namespace {

// Zero stands for "no restriction" in a variant slot, so a field can't be limited to firm variant
// 0.
constexpr int kAll = 0;

// A text field of every variant, an integer field of every variant, and the same of one or two variants.
constexpr BANK_LIST_EXTRA Text(UINT nField, LPCSTR pszText, int nVariantA = kAll, int nVariantB = kAll) {
    // The text pointer must not be null, because AddBankListExtras tells text from integer fields
    // by that pointer alone.
    return {nVariantA, nVariantB, nField, pszText, 0};
}
constexpr BANK_LIST_EXTRA Int(UINT nField, int nValue, int nVariantA = kAll, int nVariantB = kAll) {
    // The null text marks the field as an integer, so even a value of 0 is sent, as with
    // FIELD_OP_MODE in "CX_YHLCWTCX".
    return {nVariantA, nVariantB, nField, nullptr, nValue};
}

// Short names keep the table rows readable. They are undefined right after it, so that such common
// letters don't replace names in the code below.
#define P BANK_LIST_PLAIN
#define D BANK_LIST_DATED
#define D3852 BANK_LIST_DATED_IN_38_52

// clang-format off
const BANK_LIST_KIND kKinds[] = {
    {"OTC.YYWTCXTRD",   FUNC_OTC_RESERVATION_ORDERS_QUERY, 0, 0, D, FALSE, {}},
    {"OTC.SSRGDRWTCX",  FUNC_WEALTH_TODAY_ORDERS_QUERY, 0, 0, P, FALSE,
                        {Text(FIELD_OP_MODE, "", 37), Text(FIELD_KIND, "0", 37), Int(FIELD_397, 4, 56, 73)}},
    {"OTC.SSRGLSWTCX",  FUNC_WEALTH_ORDERS_QUERY, 52, FUNC_OTC_SSRG_HISTORY_ORDERS_QUERY_V52, D, FALSE,
                        {Int(FIELD_397, 4, 56, 73)}},
    {"OTC.LSJGLSCX",    FUNC_BANKLC_TRADES_QUERY, 0, 0, D, FALSE, {}},
    {"CX_YHLCLSCJCX",   FUNC_BANKLC_TRADES_QUERY, 51, FUNC_BANKLC_HISTORY_TRADES_QUERY_V51, D, TRUE,
                        {Int(FIELD_OP_MODE, 1)}},
    {"OTC.LSJYWTCX",    FUNC_BANKLC_ORDERS_QUERY, 0, 0, D, FALSE, {}},
    {"CX_YHLCWTCX",     FUNC_BANKLC_ORDERS_QUERY, 0, 0, P, TRUE, {Int(FIELD_OP_MODE, 0), Text(FIELD_397, "4", 39)}},
    {"CX_YHLCLSWTCX",   FUNC_BANKLC_ORDERS_QUERY, 51, FUNC_BANKLC_HISTORY_ORDERS_QUERY_V51, D, TRUE,
                        {Int(FIELD_OP_MODE, 1)}},
    {"OTC.LSCJCX",      FUNC_WEALTH_TRADES_QUERY, 0, 0, D, FALSE, {Int(FIELD_397, 4, 56, 73)}},
    {"CX_YHLCCJCX",     FUNC_BANKLC_TRADES_QUERY, 0, 0, P, TRUE, {Int(FIELD_OP_MODE, 0)}},
    {"CX_YHLCFECX",     FUNC_BANKLC_HOLDINGS_QUERY, 0, 0, P, TRUE, {}},
    {"CX_YHLCDMCX",     FUNC_BANKLC_CODES_QUERY, 0, 0, P, TRUE, {}},
    {"CX_YHLCCPDZXYCX", FUNC_BANKLC_AGREEMENT_QUERY, 0, 0, D, FALSE, {}},
    {"CX_YHLCZJFELSCX", FUNC_BANKLC_FUND_FLOW_QUERY, 52, FUNC_BANKLC_FUND_FLOW_QUERY_V52, D, FALSE, {}},
    {"OTC.LCZHCX",      FUNC_WEALTH_ACCOUNTS_QUERY, 36, FUNC_OTC_ACCOUNTS_QUERY_V36, P, FALSE,
                        {Int(FIELD_397, 4, 56, 73)}},
    {"fund_XJBWTCX",    FUNC_FUND_ORDERS_QUERY, 0, 0, D, FALSE, {Int(FIELD_397, 2, 52)}},
    {"fund_XJBCJCX",    FUNC_FUND_TRADES_QUERY, 0, 0, D, FALSE, {Int(FIELD_397, 2, 52)}},
    {"fund_XJBDMCX",    FUNC_FUND_CODES_QUERY, 0, 0, P, FALSE, {Int(FIELD_397, 2, 52)}},
    {"fund_XJBGSCX",    FUNC_FUND_COMPANIES_QUERY, 0, 0, P, FALSE, {Int(FIELD_397, 2, 52)}},
    {"fund_XJBZHCX",    FUNC_FUND_ACCOUNTS_QUERY, 0, 0, P, FALSE, {Int(FIELD_397, 2, 52)}},
    {"OTC.FECXTRD",     FUNC_OTC_HOLDINGS_QUERY, 0, 0, P, FALSE, {}},
    {"OTC.DRWTCXTRD",   FUNC_OTC_TODAY_ORDERS_QUERY, 0, 0, P, FALSE, {}},
    {"OTC.ZRDRWTCXTRD", FUNC_OTC_TRANSFER_TODAY_ORDERS_QUERY, 0, 0, P, FALSE, {}},
    {"OTC.ZRLSWTCXTRD", FUNC_OTC_TRANSFER_HISTORY_ORDERS_QUERY, 0, 0, D, FALSE, {}},
    {"OTC.ZRDRCJCXTRD", FUNC_OTC_TRANSFER_TODAY_TRADES_QUERY, 0, 0, P, FALSE, {}},
    {"OTC.ZRLSCJCXTRD", FUNC_OTC_TRANSFER_HISTORY_TRADES_QUERY, 0, 0, D, FALSE, {}},
    {"OTC.DRCJCXTRD",   FUNC_OTC_TODAY_TRADES_QUERY, 0, 0, P, FALSE, {}},
    {"OTC.LSWTCXTRD",   FUNC_OTC_HISTORY_ORDERS_QUERY, 0, 0, D, FALSE, {}},
    {"OTC.LSCJCXTRD",   FUNC_OTC_HISTORY_TRADES_QUERY, 0, 0, D, FALSE, {}},
    {"CX_FXPGJGCX",     FUNC_RISK_EVAL_RESULT_QUERY, 0, 0, P, FALSE, {}},
    {"OTC.HQCXTRD",     FUNC_OTC_QUOTES_QUERY, 0, 0, P, FALSE, {}},
    {"OTC.ZZCCXTRD",    0, 0, 0, P, FALSE, {}},
    {"OTC.DZHTEXLSTRD", FUNC_OTC_ECONTRACT_HISTORY_QUERY, 0, 0, P, FALSE, {}},
    {"OTC.OTCZHXXCX",   FUNC_OTC_ACCOUNT_INFO_QUERY, 0, 0, P, FALSE, {}},
    {"OTC.DZHTEXZTTRD", FUNC_OTC_ECONTRACT_STATUS_QUERY, 0, 0, P, FALSE, {}},
    {"OTC.OTCZJXXCX",   FUNC_OTC_CASH_INFO_QUERY, 0, 0, D3852, FALSE, {}},
    {"OTC.HQZRDMCXTRD", FUNC_OTC_PRODUCTS_QUERY, 0, 0, P, FALSE, {Text(FIELD_OP_MODE, "")}},
    {"OTC.LSCPCXTRD",   FUNC_OTC_PRODUCTS_QUERY, 0, 0, P, FALSE, {Text(FIELD_OP_MODE, "2")}},
    {"OTC.YSCPCXTRD",   FUNC_OTC_PRODUCTS_QUERY, 0, 0, P, FALSE, {Text(FIELD_OP_MODE, "3")}},
    {"OTC.OTCKSHMXCX",  FUNC_OTC_KSHMX_QUERY, 0, 0, P, FALSE, {Text(FIELD_OP_MODE, "")}},
    {"OTC.CPDQRCX",     FUNC_OTC_MATURITY_QUERY, 0, 0, P, FALSE, {}},
};
// clang-format on

#undef P
#undef D
#undef D3852

constexpr int kVariantCashDatesA = 38;
constexpr int kVariantCashDatesB = 52;

// A field marked 56, 73 applies in those two variants and not in 52; one marked 39 alone applies
// in 39 only.
BOOL ExtraApplies(const BANK_LIST_EXTRA& extra, int nFirmVariant) {
    if (extra.nVariantA == kAll) {
        return TRUE;
    }
    // The test of nVariantB against kAll is needed because an unused second slot holds 0 and would
    // otherwise match firm variant 0.
    return nFirmVariant == extra.nVariantA || (extra.nVariantB != kAll && nFirmVariant == extra.nVariantB);
}

} // namespace

const BANK_LIST_KIND* GetBankListTable(int* pCount) {
    if (pCount) {
        *pCount = static_cast<int>(sizeof(kKinds) / sizeof(kKinds[0]));
    }
    return kKinds;
}

const BANK_LIST_KIND* FindBankListKind(LPCSTR pszFeatureId) {
    if (!pszFeatureId) {
        return nullptr;
    }
    for (const BANK_LIST_KIND& kind : kKinds) {
        // The order of the table matters only if two rows share an ID: the earlier one would hide
        // the later.
        if (strcasecmp(kind.pszFeatureId, pszFeatureId) == 0) {
            return &kind;
        }
    }
    return nullptr;
}

WORD BankListFuncNo(const BANK_LIST_KIND* pKind, int nFirmVariant) {
    if (!pKind) {
        return 0;
    }
    // The test for 0 keeps a row without an alternative from matching firm variant 0, which would
    // return its empty alternative number. "CX_YHLCLSCJCX" gives the alternative number in variant
    // 51 and the common one in 52.
    if (pKind->nAltVariant != 0 && pKind->nAltVariant == nFirmVariant) {
        return pKind->nAltFuncNo;
    }
    return pKind->nFuncNo;
}

// Takes the function number as well as the row, so a screen whose ID has no row can still be
// dated.
BOOL IsBankListDated(const BANK_LIST_KIND* pKind, int nFuncNo, int nFirmVariant) {
    // Comes before the null test on purpose: these two functions run over a date range with or
    // without a row.
    if (nFuncNo == FUNC_WEALTH_ORDERS_QUERY || nFuncNo == FUNC_WEALTH_TRADES_QUERY) {
        return TRUE;
    }
    if (!pKind) {
        return FALSE;
    }
    switch (pKind->dated) {
    case BANK_LIST_DATED:
        return TRUE;
    case BANK_LIST_DATED_IN_38_52:
        return nFirmVariant == kVariantCashDatesA || nFirmVariant == kVariantCashDatesB;
    default:
        return FALSE;
    }
}

// Only writes fields to the job; sending it is left to the caller. For "OTC.SSRGDRWTCX" variant 37
// sets FIELD_OP_MODE and FIELD_KIND as texts, variant 56 sets FIELD_397 to the integer 4, and
// variant 52 sets nothing.
void AddBankListExtras(IKxJob* pJob, const BANK_LIST_KIND* pKind, int nFirmVariant) {
    if (!pJob || !pKind) {
        return;
    }
    for (const BANK_LIST_EXTRA& extra : pKind->extras) {
        // Slots a row doesn't fill are zeroed, so field number 0 marks an unused one. A field of
        // another variant is skipped without ending the loop, since a later slot may still apply.
        if (extra.nField == 0 || !ExtraApplies(extra, nFirmVariant)) {
            continue;
        }
        if (extra.pszText) {
            pJob->SetField(extra.nField, extra.pszText, 0);
        } else {
            pJob->SetFieldInt(extra.nField, extra.nValue);
        }
    }
}
