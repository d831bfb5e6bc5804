// The modes of the order-cancellation screen.
#include "orvanta/trading/cancel_mode_table.h"

#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/trading_literals.h"

#include "host/protocol.h"

#include <strings.h>

namespace {

// The firm variants with their own row fields.
constexpr LONG kVariantWealthTrades131A = 13;
// Variants 13 and 33 are treated alike: CancelRowField swaps one wealth row field for them and
// nothing else in this table depends on them.
constexpr LONG kVariantWealthTrades131B = 33;
// In this variant CANCEL_FIELD_SERIAL resolves to FIELD_ORDER_NO instead of FIELD_169.
constexpr LONG kVariantSerialInOrderNo = 26;

// Buffer sizes of the row's fields, less the terminator.
constexpr int kShort = 31;
// Used for FIELD_306 alone, the business text that the confirmation prefers over 131 or 147.
constexpr int kBusiness = 63;
// Used for FIELD_PARAM_TEXT alone, which the ZZJH request sends back as it was read, so a smaller
// size would cut the value sent.
constexpr int kParamText = 255;

// Not every field here is sent: 306, 131 and the fund name serve only the confirmation text. A
// field that a request step or the confirmation reads must be listed here, or CANCEL_ROW::Get
// yields "" for it.
constexpr CANCEL_ROW_FIELD kFundRowFields[] = {
    {FIELD_COMPANY_CODE, kShort}, {FIELD_FUND_ACCOUNT, kShort}, {FIELD_FUND_CODE, kShort},
    {FIELD_DATE, kShort},         {FIELD_414, kShort},          {FIELD_AMOUNT, kShort},
    {FIELD_ORDER_NO, kShort},     {FIELD_CHARGE_TYPE, kShort},  {FIELD_306, kBusiness},
    {FIELD_FUND_NAME, kShort},    {FIELD_131, kShort},
};
// Same layout as the fund rows, but the product sits in the item code and item name fields;
// kBankRequest moves the code to FIELD_FUND_CODE.
constexpr CANCEL_ROW_FIELD kBankRowFields[] = {
    {FIELD_COMPANY_CODE, kShort}, {FIELD_FUND_ACCOUNT, kShort}, {FIELD_ITEM_CODE, kShort},
    {FIELD_DATE, kShort},         {FIELD_414, kShort},          {FIELD_AMOUNT, kShort},
    {FIELD_ORDER_NO, kShort},     {FIELD_CHARGE_TYPE, kShort},  {FIELD_306, kBusiness},
    {FIELD_ITEM_NAME, kShort},    {FIELD_131, kShort},
};
// Company and account come under 393 and 390 in these rows. The last entry, 147, is replaced by
// 131 in firm variants 13 and 33, and the value is then stored under 131 as well.
constexpr CANCEL_ROW_FIELD kWealthRowFields[] = {
    {FIELD_393, kShort},    {FIELD_390, kShort},       {FIELD_ITEM_CODE, kShort}, {FIELD_DATE, kShort},
    {FIELD_414, kShort},    {FIELD_AMOUNT, kShort},    {FIELD_ORDER_NO, kShort},  {FIELD_CHARGE_TYPE, kShort},
    {FIELD_306, kBusiness}, {FIELD_ITEM_NAME, kShort}, {FIELD_147, kShort},
};
// The last entry is a pseudo field: CancelRowField turns it into a real field ID before the job is
// read.
constexpr CANCEL_ROW_FIELD kContractRowFields[] = {
    {FIELD_ITEM_CODE, kShort},
    {FIELD_KIND, kShort},
    {FIELD_ITEM_NAME, kShort},
    {CANCEL_FIELD_SERIAL, kShort},
};
// No serial number is read in this mode; the row's parameter text goes into the request instead.
constexpr CANCEL_ROW_FIELD kZzjhRowFields[] = {
    {FIELD_393, kShort},
    {FIELD_ITEM_CODE, kShort},
    {FIELD_ITEM_NAME, kShort},
    {FIELD_PARAM_TEXT, kParamText},
};

// The request field comes first, the row field second; swapping them still compiles, since both
// are int. The source must be an ID under which ReadCancelRow stores a value.
constexpr CANCEL_REQUEST_STEP Row(int nField, int nSource) {
    return CANCEL_REQUEST_STEP{CANCEL_VALUE_ROW, nField, nSource, nullptr, 0};
}
// Only the pointer is kept, so the text must live as long as the table, as a string literal does.
constexpr CANCEL_REQUEST_STEP Literal(int nField, LPCSTR pszText) {
    return CANCEL_REQUEST_STEP{CANCEL_VALUE_TEXT, nField, 0, pszText, 0};
}
constexpr CANCEL_REQUEST_STEP Integer(int nField, int nValue) {
    return CANCEL_REQUEST_STEP{CANCEL_VALUE_INT, nField, 0, nullptr, nValue};
}
// Carries no number of its own: FillCancelRequest takes it from the mode's nCancelFunc.
constexpr CANCEL_REQUEST_STEP FuncNoAgain() {
    return CANCEL_REQUEST_STEP{CANCEL_VALUE_FUNC_NO, 0, 0, nullptr, 0};
}

// FIELD_SHARES is filled from row field 414; the other steps copy a field to the same ID.
constexpr CANCEL_REQUEST_STEP kFundRequest[] = {
    Row(FIELD_COMPANY_CODE, FIELD_COMPANY_CODE),
    Row(FIELD_FUND_ACCOUNT, FIELD_FUND_ACCOUNT),
    Row(FIELD_FUND_CODE, FIELD_FUND_CODE),
    Row(FIELD_DATE, FIELD_DATE),
    Row(FIELD_SHARES, FIELD_414),
    Row(FIELD_AMOUNT, FIELD_AMOUNT),
    Row(FIELD_ORDER_NO, FIELD_ORDER_NO),
    Row(FIELD_CHARGE_TYPE, FIELD_CHARGE_TYPE),
};
// The bank orders: the fund request with the product code, then the company code and the function
// number once more, an empty product code and the integer 397 = 3.
constexpr CANCEL_REQUEST_STEP kBankRequest[] = {
    Row(FIELD_COMPANY_CODE, FIELD_COMPANY_CODE),
    Row(FIELD_FUND_ACCOUNT, FIELD_FUND_ACCOUNT),
    Row(FIELD_FUND_CODE, FIELD_ITEM_CODE),
    Row(FIELD_DATE, FIELD_DATE),
    Row(FIELD_SHARES, FIELD_414),
    Row(FIELD_AMOUNT, FIELD_AMOUNT),
    Row(FIELD_ORDER_NO, FIELD_ORDER_NO),
    Row(FIELD_CHARGE_TYPE, FIELD_CHARGE_TYPE),
    Literal(FIELD_ITEM_CODE, ""),
    Row(FIELD_COMPANY_CODE, FIELD_COMPANY_CODE),
    FuncNoAgain(),
    Integer(FIELD_397, 3),
};
// The same eight request fields as the fund cancel, in the same order, with three of them renamed
// from the wealth row: 393 to company code, 390 to fund account, item code to fund code.
constexpr CANCEL_REQUEST_STEP kWealthRequest[] = {
    Row(FIELD_COMPANY_CODE, FIELD_393),    Row(FIELD_FUND_ACCOUNT, FIELD_390),
    Row(FIELD_FUND_CODE, FIELD_ITEM_CODE), Row(FIELD_DATE, FIELD_DATE),
    Row(FIELD_SHARES, FIELD_414),          Row(FIELD_AMOUNT, FIELD_AMOUNT),
    Row(FIELD_ORDER_NO, FIELD_ORDER_NO),   Row(FIELD_CHARGE_TYPE, FIELD_CHARGE_TYPE),
};
// The serial travels in FIELD_PARAM_TEXT. Its source stays the pseudo ID, so this one table fits
// every firm variant.
constexpr CANCEL_REQUEST_STEP kContractRequest[] = {
    Row(FIELD_KIND, FIELD_KIND),
    Literal(FIELD_OP_MODE, trading_text::kContractTerminateOpMode),
    Row(FIELD_PRODUCT_CODE, FIELD_ITEM_CODE),
    Row(FIELD_PARAM_TEXT, CANCEL_FIELD_SERIAL),
};
// Here FIELD_PARAM_TEXT is the row's own text, while the contract request puts the serial number
// in that field.
constexpr CANCEL_REQUEST_STEP kZzjhRequest[] = {
    Row(FIELD_COMPANY_CODE, FIELD_393),
    Row(FIELD_FUND_CODE, FIELD_ITEM_CODE),
    Row(FIELD_PARAM_TEXT, FIELD_PARAM_TEXT),
};

// Takes the length from the array type, so a plain pointer passed by mistake fails to compile
// instead of giving a wrong count.
template <class T, size_t N> constexpr size_t CountOf(const T (&)[N]) {
    return N;
}

// The entries are filled by position, so they must follow the member order of CANCEL_MODE. Each
// field or step array must stand beside its own CountOf, because the loops over it trust that
// count. Contract, ZZJH and bank have one list query and repeat it as the today form. Bank gives 0
// for category and format, which makes CancelConfirmText use the built-in texts.
const CANCEL_MODE kModes[] = {
    {CANCEL_MODE_FUND, "fund.WT_WTCD", IDS_ENTRY_ORDER_CANCEL, FUNC_FUND_ORDERS_QUERY,
     FUNC_FUND_TODAY_ORDERS_QUERY, trading_text::kFundCancelOrders, FUNC_ORDER_CANCEL, FALSE, TRUE,
     IDS_CANCEL_CATEGORY_FUND, IDS_CANCEL_CONFIRM_FUND, IDS_CANCEL_CHOOSE_FUND, kFundRowFields,
     CountOf(kFundRowFields), kFundRequest, CountOf(kFundRequest)},
    {CANCEL_MODE_WEALTH, "financ.LCCD", IDS_ENTRY_FINANC_CANCEL, FUNC_WEALTH_ORDERS_QUERY,
     FUNC_WEALTH_TODAY_ORDERS_QUERY, trading_text::kWealthCancelOrders, FUNC_ORDER_CANCEL, FALSE, TRUE,
     IDS_CANCEL_CATEGORY_WEALTH, IDS_CANCEL_CONFIRM_WEALTH, IDS_CANCEL_CHOOSE_FUND, kWealthRowFields,
     CountOf(kWealthRowFields), kWealthRequest, CountOf(kWealthRequest)},
    {CANCEL_MODE_CONTRACT, "DZHTJY", IDS_ENTRY_ECONTRACT_CANCEL, FUNC_SIGNED_CONTRACTS_QUERY,
     FUNC_SIGNED_CONTRACTS_QUERY, trading_text::kContractCancelList, FUNC_ECONTRACT_SIGN, TRUE, FALSE,
     IDS_CANCEL_CATEGORY_CONTRACT, IDS_CANCEL_CONFIRM_CONTRACT, IDS_CANCEL_CHOOSE_CONTRACT,
     kContractRowFields, CountOf(kContractRowFields), kContractRequest, CountOf(kContractRequest)},
    {CANCEL_MODE_ZZJH, "ZZJHJY", IDS_ENTRY_ECONTRACT_CANCEL, FUNC_ZZJH_CONTRACTS_QUERY,
     FUNC_ZZJH_CONTRACTS_QUERY, trading_text::kZzjhContractList, FUNC_ZZJH_TERMINATE, TRUE, FALSE,
     IDS_CANCEL_CATEGORY_CONTRACT, IDS_CANCEL_CONFIRM_ZZJH, IDS_CANCEL_CHOOSE_CONTRACT, kZzjhRowFields,
     CountOf(kZzjhRowFields), kZzjhRequest, CountOf(kZzjhRequest)},
    {CANCEL_MODE_BANK, "banklc.WT_WTCD", IDS_ENTRY_ORDER_CANCEL, FUNC_BANKLC_ORDERS_QUERY,
     FUNC_BANKLC_ORDERS_QUERY, "", FUNC_ORDER_CANCEL, FALSE, TRUE, 0, 0, IDS_CANCEL_CHOOSE_BANK,
     kBankRowFields, CountOf(kBankRowFields), kBankRequest, CountOf(kBankRequest)},
};

} // namespace

// The table is static, so the pointer stays valid and the caller must not free it. A null pCount
// is allowed when the length is not wanted.
const CANCEL_MODE* GetCancelModes(size_t* pCount) {
    if (pCount)
        *pCount = CountOf(kModes);
    return kModes;
}

const CANCEL_MODE* FindCancelModeByFeature(LPCSTR pszFeatureId) {
    // strcasecmp must not get a null pointer, so a missing ID is answered here as an unknown one.
    if (!pszFeatureId)
        return nullptr;
    // The first match wins, so feature IDs have to differ in more than case.
    for (const CANCEL_MODE& m : kModes) {
        if (strcasecmp(m.pszFeatureId, pszFeatureId) == 0)
            return &m;
    }
    return nullptr;
}

// nMode is compared with the stored number and not used as an index, so the order of kModes need
// not follow the mode numbers.
const CANCEL_MODE* FindCancelMode(int nMode) {
    for (const CANCEL_MODE& m : kModes) {
        if (m.nMode == nMode)
            return &m;
    }
    return nullptr;
}

// For modes that repeat their query in both members the flag makes no difference.
WORD CancelListFunc(const CANCEL_MODE& mode, BOOL bTodayOrders) {
    return bTodayOrders ? mode.nTodayListFunc : mode.nListFunc;
}

// Both forms are compared whatever the today setting is, so an answer is still recognised if the
// setting differs from the one its query was sent under.
BOOL IsCancelListFunc(WORD nFuncNo) {
    for (const CANCEL_MODE& m : kModes) {
        if (m.nListFunc == nFuncNo || m.nTodayListFunc == nFuncNo)
            return TRUE;
    }
    return FALSE;
}

// Both the reading of a row and the later lookup of its business text go through this mapping,
// which keeps their keys in step. For example, the wealth mode in variant 33 turns FIELD_147 into
// FIELD_131, while variant 26 leaves it at FIELD_147.
int CancelRowField(int nMode, LONG nFirmVariant, int nTableField) {
    // The mode is part of the test, so 147 would stay as it is in a table of another mode.
    if (nTableField == FIELD_147 && nMode == CANCEL_MODE_WEALTH &&
        (nFirmVariant == kVariantWealthTrades131A || nFirmVariant == kVariantWealthTrades131B))
        return FIELD_131;
    // No mode test is needed, as the pseudo ID appears only in the contract tables. It must be
    // resolved before a job is read, because -169 is not a real field.
    if (nTableField == CANCEL_FIELD_SERIAL)
        return nFirmVariant == kVariantSerialInOrderNo ? FIELD_ORDER_NO : FIELD_169;
    return nTableField;
}
