// What the firm variants change in the subscription and purchase order, as one table: the
// assessment steps before and after the input checks, the account and risk lines, the texts of
// the confirmation and the risk-match check; and the confirmation body of a mode.
#pragma once

#include "win/types.h"

// The assessment step before the input checks.
enum PurchaseEarlyStep {
    PUR_EARLY_NONE = 0,
    PUR_EARLY_RIGHTS_NOTICE,   // 25: the assessment box, then the investor-rights page once
    PUR_EARLY_ASSESSMENT_OPEN, // 30: not assessed or expired: OK opens the assessment
    PUR_EARLY_ASSESSMENT_BOX,  // 40: the same as a box only, with the expired text of its own
};
// The assessment step after the input checks.
enum PurchaseLateStep {
    PUR_LATE_NONE = 0,
    PUR_LATE_PRODUCT_EXEMPT,  // 61: exempt products skip it; else the configured box may open it
    PUR_LATE_CHECK_RISK_FLAG, // 28: CheckRiskFlag with g_NODJWT
    PUR_LATE_DEFAULT_LEVEL,   // 6: the default level "积极性" may be accepted (record 136)
    PUR_LATE_USER_BOX,        // 32: the box with the user ID
};
enum PurchaseRiskLines {
    PUR_RISK_LINES_NONE = 0,
    PUR_RISK_LINES_FUND,             // 102: "基金风险:" and the fund's risk
    PUR_RISK_LINES_PRODUCT_CUSTOMER, // 61: the product's and the customer's risk
};

struct PURCHASE_ORDER_RULES {
    LONG nFirmVariant; // -1: the line of every other variant
    PurchaseEarlyStep early;
    PurchaseLateStep late;
    PurchaseRiskLines riskLines;
    BOOL bNeedsFundAccount;    // 18: a purchase needs an account of the company
    BOOL bTradeAccountFirst;   // 27: the trade-account request goes before the order
    BOOL bJoinReadsAsPurchase; // 33: "理财参与" reads "理财申购" in the confirmation
    BOOL bAppendRiskText;      // 14: g_JJWTFXTS after the confirmation
    BOOL bAfterHoursQuestion;  // 24: after 15:00 the order is for the next trading day
    BOOL bWealthRiskCheck;     // 33, 36, 48: wealth orders ask the risk-match check too
    BOOL bNoMoreAskingOffered; // 30: the investor may stop the risk question ("WTTSJJ" = 0)
};

// The table, the default line last.
const PURCHASE_ORDER_RULES* GetPurchaseOrderRules(size_t* pCount);
const PURCHASE_ORDER_RULES& PurchaseOrderRulesOf(LONG nFirmVariant);

// The confirmation body of a mode: its string and the arguments after code, name, amount and words.
enum PurchaseBodyArgs {
    PUR_BODY_PLAIN = 0, // charge line, account line, warning
    PUR_BODY_REFERRER,  // referrer, charge line, account line, warning
    PUR_BODY_DIVIDEND,  // dividend method, charge line, account line, warning
    PUR_BODY_DATE,      // year, month, day, account line, warning
};
struct PURCHASE_BODY {
    UINT nFormatId;
    PurchaseBodyArgs args;
};
PURCHASE_BODY PurchaseBodyOf(WORD nMode, LONG nFirmVariant, bool bDividendShown);
