// The bank wealth-product order screen's tables.
#include "orvanta/queries/bank_lc_modes.h"

#include "host/protocol.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/resources/strings_trading.h"

#include <cstdio>

namespace {

constexpr int kVariantNoFilter = 71;
constexpr int kVariantAlt = 52;
constexpr int kVariantEsign = 51;
constexpr int kVariantDelayed = 75;
// This exact spelling is what the filter settings are compared with. Spelling it differently would
// let a setting of "nofiliter" through as a real filter value.
const char kNoFilter[] = "nofiliter";
constexpr int kOrderKind = 3; // field 397 of the order and the product information

// clang-format off
const BANKLC_MODE_INFO kModes[] = {
    {"banklc.WT_JJRG",   BANKLC_MODE_SUBSCRIBE, FUNC_BANKLC_CODES_QUERY,    0,  0,                       0},
    {"banklc.WT_JJSG",   BANKLC_MODE_PURCHASE,  FUNC_BANKLC_CODES_QUERY,    1,  IDS_PUR_AMOUNT_PURCHASE, 0},
    {"banklc.WT_JJSH",   BANKLC_MODE_REDEEM,    FUNC_BANKLC_HOLDINGS_QUERY, -1, IDS_BANKLC_REDEEM_LABEL, IDS_BANKLC_SHARES_UNIT},
    {"banklc.WT_JJRGSG", BANKLC_MODE_COMBINED,  FUNC_BANKLC_CODES_QUERY,    -1, 0,                       0},
};
// clang-format on

void Add(std::vector<BANKLC_FIELD>& fields, int nField, const CString& text) {
    // The text is copied into the field, so the list stays valid after the order record is gone.
    fields.push_back(BANKLC_FIELD{nField, std::string(text.GetString()), false, 0});
}
// Keeps the number in both forms, as text and as an int, with bInteger set so that a reader of the
// list can tell it from a text field.
void AddInt(std::vector<BANKLC_FIELD>& fields, int nField, int nValue) {
    // The longest int, "-2147483648", takes 11 characters and the NUL, so 16 bytes never cut a
    // value.
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%d", nValue);
    fields.push_back(BANKLC_FIELD{nField, buf, true, nValue});
}

} // namespace

const BANKLC_MODE_INFO* FindBankLcMode(LPCSTR pszFeatureId) {
    if (!pszFeatureId) {
        return nullptr;
    }
    const CString id(pszFeatureId);
    for (const BANKLC_MODE_INFO& m : kModes) {
        if (id.CompareNoCase(m.pszFeatureId) == 0) {
            // Points into the constant table, so the caller must not free it and may keep it as
            // long as it likes.
            return &m;
        }
    }
    return nullptr;
}

CString BankLcCacheName(int nFuncNo) {
    if (nFuncNo == FUNC_BANKLC_CODES_QUERY || nFuncNo == FUNC_BANKLC_HOLDINGS_QUERY ||
        nFuncNo == FUNC_BANKLC_AUX_QUERY) {
        CString name;
        name.Format("banklc_%d", nFuncNo);
        return name;
    }
    return CString("banklc");
}

// The firm variant is tested first, so variant 71 gets no filter whatever the settings hold.
// Otherwise the mode picks one of the two settings: mode 1 in variant 52 with a purchase filter of
// "1" gives "1", while mode 2 picks neither and gives an empty text.
CString BankLcListFilter(int nMode, int nFirmVariant, LPCSTR pszSubscribeFilter, LPCSTR pszPurchaseFilter) {
    if (nFirmVariant == kVariantNoFilter) {
        return CString();
    }
    LPCSTR pszValue = nullptr;
    if (nMode == BANKLC_MODE_SUBSCRIBE) {
        pszValue = pszSubscribeFilter;
    } else if (nMode == BANKLC_MODE_PURCHASE) {
        pszValue = pszPurchaseFilter;
    }
    if (!pszValue) {
        return CString();
    }
    const CString value(pszValue);
    if (value.CompareNoCase(kNoFilter) == 0) {
        return CString();
    }
    return value;
}

// The kind counts in combined mode only: mode 3 with kind 1 gives 1, mode 3 with kind 2 gives -1,
// and mode 1 gives 1 whatever the kind.
int BankLcBizType(int nMode, int nKind) {
    switch (nMode) {
    case BANKLC_MODE_SUBSCRIBE:
        return 0;
    case BANKLC_MODE_PURCHASE:
        return 1;
    case BANKLC_MODE_REDEEM:
        return 2;
    case BANKLC_MODE_COMBINED:
        return (nKind == 0 || nKind == 1) ? nKind : -1;
    default:
        return -1;
    }
}

// Single sign wins over the risk step. With both switches on an order starts at step 2, and
// BankLcStepRule then names step 1 as the one that follows, so the risk step is put off and not
// lost.
int BankLcFirstStep(int nMode, LONG nSingleSign, LONG nRiskStep) {
    if (nMode == BANKLC_MODE_REDEEM) {
        return BANKLC_STEP_FINAL;
    }
    if (nSingleSign != 0) {
        return BANKLC_STEP_AGREEMENT;
    }
    return nRiskStep != 0 ? BANKLC_STEP_RISK : BANKLC_STEP_FINAL;
}

// The firm variant matters in subscription only and the kind in combined mode only. Text ID and
// tail count belong together: variant 52 has its own text with one tail value where the common
// text has two, so change them as a pair.
BANKLC_CONFIRM BankLcConfirm(int nMode, int nKind, int nFirmVariant) {
    switch (nMode) {
    case BANKLC_MODE_SUBSCRIBE:
        if (nFirmVariant == kVariantAlt) {
            return {IDS_BANKLC_CAPTION_SUBSCRIBE, IDS_BANKLC_CONFIRM_SUBSCRIBE_52, 1};
        }
        return {IDS_BANKLC_CAPTION_SUBSCRIBE, IDS_BANKLC_CONFIRM_SUBSCRIBE, 2};
    case BANKLC_MODE_PURCHASE:
        return {IDS_BANKLC_CAPTION_PURCHASE, IDS_BANKLC_CONFIRM_PURCHASE, 2};
    case BANKLC_MODE_REDEEM:
        return {IDS_BANKLC_CAPTION_REDEEM, IDS_BANKLC_CONFIRM_REDEEM, 2};
    case BANKLC_MODE_COMBINED:
        if (nKind == 0) {
            return {IDS_BANKLC_CAPTION_SUBSCRIBE, IDS_BANKLC_CONFIRM_COMBINED_0, 0};
        }
        if (nKind == 1) {
            return {IDS_BANKLC_CAPTION_PURCHASE, IDS_BANKLC_CONFIRM_COMBINED_1, 0};
        }
        // The same kinds for which BankLcBizType gives -1 end here.
        return {0, 0, 0};
    default:
        return {0, 0, 0};
    }
}

// The limits are inclusive: a product code of 32 bytes fits and one of 33 makes the whole order
// fail the check.
BOOL BankLcOrderFits(const BANKLC_ORDER& o) {
    return o.strCode.GetLength() <= kBankLcCodeMax && o.strCompanyCode.GetLength() <= kBankLcCompanyMax &&
           o.strAccount.GetLength() <= kBankLcAccountMax && o.strField1299.GetLength() <= kBankLcField32Max &&
           o.strField123.GetLength() <= kBankLcField32Max && o.strField241.GetLength() <= kBankLcField32Max &&
           o.strOrderNo.GetLength() <= kBankLcOrderNoMax;
}

// Builds the list from common fields first, then those of the mode and firm variant. A redemption
// in variant 51, for example, gives code, company, account, business type, field 397, shares and
// field 241. A mode outside the four gets the common fields alone.
std::vector<BANKLC_FIELD> BankLcOrderFields(const BANKLC_ORDER& o, int nMode, int nFirmVariant) {
    std::vector<BANKLC_FIELD> f;
    Add(f, FIELD_FUND_CODE, o.strCode);
    Add(f, FIELD_COMPANY_CODE, o.strCompanyCode);
    Add(f, FIELD_FUND_ACCOUNT, o.strAccount);
    if (nFirmVariant == kVariantAlt) {
        Add(f, FIELD_123, o.strField123);
        Add(f, FIELD_1299, o.strField1299);
    }
    // Sent as stored in the record and not worked out from nMode here, so the record must be
    // filled beforehand; an untouched one would send -1.
    AddInt(f, FIELD_BIZ_TYPE, o.nBizType);
    // These three modes order by amount and carry the step text; redemption orders by shares and
    // carries no step.
    if (nMode == BANKLC_MODE_SUBSCRIBE || nMode == BANKLC_MODE_PURCHASE || nMode == BANKLC_MODE_COMBINED) {
        AddInt(f, FIELD_397, kOrderKind);
        Add(f, FIELD_AMOUNT, o.strAmount);
        Add(f, FIELD_RESULT_CODE, o.strStep);
        // In variant 75 the requests after the first step also carry the order number held in the
        // record, so it must be stored there before they are built.
        if (nFirmVariant == kVariantDelayed && !o.bFirstStep) {
            Add(f, FIELD_1290, CString("1"));
            Add(f, FIELD_ORDER_NO, o.strOrderNo);
        }
    } else if (nMode == BANKLC_MODE_REDEEM) {
        AddInt(f, FIELD_397, kOrderKind);
        Add(f, FIELD_SHARES, o.strShares);
        if (nFirmVariant == kVariantEsign) {
            Add(f, FIELD_241, o.strField241);
        }
        if (nFirmVariant == kVariantDelayed) {
            Add(f, FIELD_ORDER_NO, o.strOrderNo);
            if (!o.bFirstStep) {
                Add(f, FIELD_1290, CString("1"));
                Add(f, FIELD_ORDER_NO, o.strOrderNo);
            }
        }
    }
    return f;
}
