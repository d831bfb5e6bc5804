// What the firm variant (g_FirmVariant) changes in the order steps every screen shares, as data: a
// table of variants and the rules each one has, read through named predicates. The screens ask the
// predicate, never compare variant numbers of these rules themselves; a screen's own branches
// stay with the screen.
#pragma once

#include "win/types.h"

// Rules of the shared order steps.
enum TradingVariantRule : unsigned {
    // The fixed non-trading window (conversion, cancellation, dividend method) never asks.
    TVR_NO_FIXED_WINDOW_QUESTION = 1u << 0,
    // The configured window's question is the text of the file "jjjysjts.txt" when it can be read.
    TVR_WINDOW_TEXT_FROM_FILE = 1u << 1,
    // Amounts and shares go out rewritten as "%.2f".
    TVR_AMOUNT_TWO_DECIMALS = 1u << 2,
    // The cash warning of the confirmation is always empty.
    TVR_NO_CASH_WARNING = 1u << 3,
    // The risk-match question is asked a second time before the order is sent again.
    TVR_RISK_QUESTION_TWICE = 1u << 4,
    // The investor's consent to a risk mismatch goes to the server as a record (FIELD_RESULT_CODE "2").
    TVR_RISK_CONSENT_RECORD = 1u << 5,
    // The investor's refusal of a risk mismatch goes to the server as a record (FIELD_RESULT_CODE "3").
    TVR_RISK_REFUSAL_RECORD = 1u << 6,
    // The server's error text follows "您的申请处理失败，原因是:" and a line break.
    TVR_PLAIN_FAILURE_TEXT = 1u << 7,
};

struct TRADING_VARIANT {
    LONG nFirmVariant;
    unsigned nRules; // TradingVariantRule bits
};

// The table, in variant order; *pCount gets its length.
const TRADING_VARIANT* GetTradingVariants(size_t* pCount);
// True when the variant has the rule.
bool VariantHasRule(LONG nFirmVariant, TradingVariantRule rule);

// Named predicates over the table.
inline bool SkipsFixedWindowQuestion(LONG v) {
    return VariantHasRule(v, TVR_NO_FIXED_WINDOW_QUESTION);
}
inline bool TakesWindowTextFromFile(LONG v) {
    return VariantHasRule(v, TVR_WINDOW_TEXT_FROM_FILE);
}
inline bool RewritesAmountTwoDecimals(LONG v) {
    return VariantHasRule(v, TVR_AMOUNT_TWO_DECIMALS);
}
inline bool DropsCashWarning(LONG v) {
    return VariantHasRule(v, TVR_NO_CASH_WARNING);
}
inline bool AsksRiskQuestionTwice(LONG v) {
    return VariantHasRule(v, TVR_RISK_QUESTION_TWICE);
}
inline bool SendsRiskConsentRecord(LONG v) {
    return VariantHasRule(v, TVR_RISK_CONSENT_RECORD);
}
inline bool SendsRiskRefusalRecord(LONG v) {
    return VariantHasRule(v, TVR_RISK_REFUSAL_RECORD);
}
inline bool ShowsPlainFailureText(LONG v) {
    return VariantHasRule(v, TVR_PLAIN_FAILURE_TEXT);
}
