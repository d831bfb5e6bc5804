// The bank wealth-product order screen's data: its four modes by feature ID, the list each shows,
// the business type, the amount caption and unit, the status filter, the first step of an order,
// the confirmation texts and the fields of the order request 2100, as tables and pure functions so
// that each can be checked on its own.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

#include <string>
#include <vector>

enum BankLcMode {
    BANKLC_MODE_SUBSCRIBE = 0,
    BANKLC_MODE_PURCHASE = 1,
    BANKLC_MODE_REDEEM = 2,
    BANKLC_MODE_COMBINED = 3,
};

enum BankLcStep {
    BANKLC_STEP_FINAL = 0,
    BANKLC_STEP_RISK = 1,
    BANKLC_STEP_AGREEMENT = 2,
};

struct BANKLC_MODE_INFO {
    const char* pszFeatureId;
    int nMode;
    WORD nListFuncNo;  // 2256 products, 2258 holdings
    int nListBizType;  // field 113 of the list request; -1: none
    UINT nAmountLabel; // string of the amount caption; 0: as designed
    UINT nUnit;        // string of the unit label; 0: as designed
};

// The row of a feature ID (compared without regard to case), or null: any other ID keeps mode 0
// with list function 1114.
const BANKLC_MODE_INFO* FindBankLcMode(LPCSTR pszFeatureId);

// "banklc_2256", "banklc_2258", "banklc_2262"; "banklc" for any other function.
CString BankLcCacheName(int nFuncNo);

// The product-status filter value the mode's list gets on field 425, or "" for none: none in
// redemption and combined modes, in firm variant 71, and when the setting reads "nofiliter" in any
// mix of capitals.
CString BankLcListFilter(int nMode, int nFirmVariant, LPCSTR pszSubscribeFilter, LPCSTR pszPurchaseFilter);

// The business type: 0, 1, 2 by mode; the kind (0 or 1) in combined mode; else -1.
int BankLcBizType(int nMode, int nKind);

// The first step of an order: redemption always 0; else 2 with single sign, 1 with the risk step, 0.
int BankLcFirstStep(int nMode, LONG nSingleSign, LONG nRiskStep);

// The confirmation of an order: caption and text string IDs (0 caption: no confirmation, the kind
// is unknown), and whether the text carries the company code and account after the amount.
struct BANKLC_CONFIRM {
    UINT nCaption;
    UINT nText;
    int nTailValues; // 0: none; 1: company code; 2: company code and account
};
BANKLC_CONFIRM BankLcConfirm(int nMode, int nKind, int nFirmVariant);

// The order record as it is sent: owned texts, never cut.
struct BANKLC_ORDER {
    int nFuncNo = 0;
    CString strCompanyCode;
    CString strField1299;
    CString strAccount;
    CString strField123;
    CString strCode;
    int nBizType = -1;
    CString strAmount;
    CString strShares;
    CString strField241;
    CString strOrderNo;
    CString strStep;
    BOOL bFirstStep = FALSE;
};

// The widths the server's record allows (bytes, without the terminating NUL); a longer value stops
// the order before anything is sent.
constexpr int kBankLcCodeMax = 32;
constexpr int kBankLcCompanyMax = 63;
constexpr int kBankLcAccountMax = 31;
constexpr int kBankLcField32Max = 31;
constexpr int kBankLcOrderNoMax = 63;
// TRUE when every value of the record fits its field.
BOOL BankLcOrderFits(const BANKLC_ORDER& order);

// One field of the order request, in the order it is set.
struct BANKLC_FIELD {
    int nField;
    std::string text;
    bool bInteger;
    int nValue;
};
std::vector<BANKLC_FIELD> BankLcOrderFields(const BANKLC_ORDER& order, int nMode, int nFirmVariant);
