// The bank order screen's tables: modes by feature ID, the status filter, the first step, the
// confirmation texts and the order request's fields, for each mode and the firm variants that
// change them.
#include "orvanta/queries/bank_lc_modes.h"
#include "orvanta/resources/strings_queries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Calls the rule functions behind the order screen directly, without window, host or server. A
// feature ID leads to a mode number, and that mode, together with the firm variant or the
// switches, selects the status filter, the first step, the confirmation text and the fields of the
// order request. Most tests walk a table of inputs and expected outputs. Request fields are
// flattened into one string, so a single comparison covers their values, types and sequence.
TEST(BankOrderTables, FeatureIdsGiveModeListAndCaseDoesNotMatter) {
    struct Case {
        const char* id;
        int mode;
        int func;
        int bizType;
    };
    // Mode 3 reads the same list function as modes 0 and 1 but has -1 where they have a list type
    // of their own.
    const Case cases[] = {
        {"banklc.WT_JJRG", 0, 2256, 0},
        {"BANKLC.wt_jjsg", 1, 2256, 1},
        {"banklc.WT_JJSH", 2, 2258, -1},
        {"banklc.WT_JJRGSG", 3, 2256, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const BANKLC_MODE_INFO* p = FindBankLcMode(c.id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->nMode, c.mode);
        EXPECT_EQ(p->nListFuncNo, c.func);
        EXPECT_EQ(p->nListBizType, c.bizType);
    }
    // One letter too many: IDs are matched whole. Matching by prefix would also confuse WT_JJRGSG
    // with WT_JJRG.
    EXPECT_EQ(FindBankLcMode("banklc.WT_JJRGX"), nullptr);
    EXPECT_EQ(FindBankLcMode(nullptr), nullptr);
    EXPECT_EQ(BankLcCacheName(2256), "banklc_2256");
    EXPECT_EQ(BankLcCacheName(2262), "banklc_2262");
    // 2100 is the order itself, not a list, and gets the bare name without a number.
    EXPECT_EQ(BankLcCacheName(2100), "banklc");
}

TEST(BankOrderTables, StatusFilterByModeSettingAndVariant71) {
    // The third argument is the setting for mode 0 and the fourth the one for mode 1, so each mode
    // returns its own.
    EXPECT_EQ(BankLcListFilter(0, 0, "0", "1"), "0");
    EXPECT_EQ(BankLcListFilter(1, 0, "0", "1"), "1");
    // This word, spelled exactly so but in any letter case, switches the filter off, which is
    // expressed as an empty string.
    EXPECT_EQ(BankLcListFilter(0, 0, "NoFiLiTeR", "1"), "");
    EXPECT_EQ(BankLcListFilter(1, 0, "0", "NOFILITER"), "");
    // Modes 2 and 3 ignore both settings, and variant 71 extends that to modes 0 and 1.
    EXPECT_EQ(BankLcListFilter(2, 0, "0", "1"), "");
    EXPECT_EQ(BankLcListFilter(3, 0, "0", "1"), "");
    EXPECT_EQ(BankLcListFilter(0, 71, "0", "1"), "");
    EXPECT_EQ(BankLcListFilter(1, 71, "0", "1"), "");
}

TEST(BankOrderTables, FirstStepByTheTwoSwitchesRedemptionAlwaysFinal) {
    // mode, single sign, risk step -> step
    const int cases[][4] = {
        {0, 1, 1, 2}, {0, 0, 1, 1}, {0, 0, 0, 0}, {1, 1, 0, 2}, {3, 0, 1, 1}, {2, 1, 1, 0}, {2, 0, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BankLcFirstStep(c[0], c[1], c[2]), c[3]) << c[0] << c[1] << c[2];
    }
}

TEST(BankOrderTables, ConfirmationTextPerModeKindAndVariant52) {
    struct Case {
        int mode, kind, variant;
        UINT caption, text;
        int tail;
    };
    // The kind matters for mode 3, where 0 and 1 choose the text and -1 yields no text at all,
    // only zeros. Variant 52 changes the text of mode 0 and lowers its tail count from 2 to 1, but
    // leaves mode 1 as it is.
    const Case cases[] = {
        {0, -1, 0, IDS_BANKLC_CAPTION_SUBSCRIBE, IDS_BANKLC_CONFIRM_SUBSCRIBE, 2},
        {0, -1, 52, IDS_BANKLC_CAPTION_SUBSCRIBE, IDS_BANKLC_CONFIRM_SUBSCRIBE_52, 1},
        {1, -1, 52, IDS_BANKLC_CAPTION_PURCHASE, IDS_BANKLC_CONFIRM_PURCHASE, 2},
        {2, -1, 0, IDS_BANKLC_CAPTION_REDEEM, IDS_BANKLC_CONFIRM_REDEEM, 2},
        {3, 0, 0, IDS_BANKLC_CAPTION_SUBSCRIBE, IDS_BANKLC_CONFIRM_COMBINED_0, 0},
        {3, 1, 0, IDS_BANKLC_CAPTION_PURCHASE, IDS_BANKLC_CONFIRM_COMBINED_1, 0},
        {3, -1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const BANKLC_CONFIRM r = BankLcConfirm(c.mode, c.kind, c.variant);
        EXPECT_EQ(r.nCaption, c.caption) << c.mode << " " << c.kind << " " << c.variant;
        EXPECT_EQ(r.nText, c.text);
        EXPECT_EQ(r.nTailValues, c.tail);
    }
}

// Writes 400#1; for an integer field and 402=BK0001; for a text field, so a value sent with the
// wrong type shows up too.
std::string Describe(const std::vector<BANKLC_FIELD>& fields) {
    std::string s;
    for (const BANKLC_FIELD& f : fields) {
        s += std::to_string(f.nField) + (f.bInteger ? "#" : "=") + f.text + ";";
    }
    return s;
}

TEST(BankOrderTables, OrderRequestWholeForTheSixCases) {
    // The optional values are filled in as well, so a field sent by the wrong mode or variant
    // appears as an extra entry in the string.
    BANKLC_ORDER o;
    o.nFuncNo = 2100;
    o.strCode = "BK0001";
    o.strCompanyCode = "C01";
    o.strAccount = "ACC";
    o.strField123 = "X01";
    o.strField1299 = "P250";
    o.strAmount = "1000";
    o.strShares = "1000";
    o.strField241 = "F169";
    o.strOrderNo = "R9";
    o.strStep = "1";
    struct Case {
        const char* name;
        int mode;
        int variant;
        int biz;
        bool firstStep;
        const char* expected;
    };
    // Redemption sends its quantity in 404 and has no step; the other modes send 405 and 1223.
    // Since amount and shares are both 1000 here, the field number alone tells them apart. Variant
    // 75 adds 1290 and 146 once the first step is past; redemption already has 146 by then, so it
    // is expected twice.
    const Case cases[] = {
        {"subscription", 0, 0, 0, false, "402=BK0001;426=C01;417=ACC;400#0;397#3;405=1000;1223=1;"},
        {"purchase variant 52", 1, 52, 1, false,
         "402=BK0001;426=C01;417=ACC;123=X01;1299=P250;400#1;397#3;405=1000;1223=1;"},
        {"subscription variant 75 result fetch", 0, 75, 0, false,
         "402=BK0001;426=C01;417=ACC;400#0;397#3;405=1000;1223=1;1290=1;146=R9;"},
        {"purchase variant 75 first step", 1, 75, 1, true,
         "402=BK0001;426=C01;417=ACC;400#1;397#3;405=1000;1223=1;"},
        {"redemption variant 51", 2, 51, 2, false,
         "402=BK0001;426=C01;417=ACC;400#2;397#3;404=1000;241=F169;"},
        {"redemption variant 75", 2, 75, 2, true, "402=BK0001;426=C01;417=ACC;400#2;397#3;404=1000;146=R9;"},
        {"redemption variant 75 result fetch", 2, 75, 2, false,
         "402=BK0001;426=C01;417=ACC;400#2;397#3;404=1000;146=R9;1290=1;146=R9;"},
        {"combined", 3, 0, 1, false, "402=BK0001;426=C01;417=ACC;400#1;397#3;405=1000;1223=1;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps the type and step flag of one row out of the next.
        BANKLC_ORDER order = o;
        order.nBizType = c.biz;
        order.bFirstStep = c.firstStep ? TRUE : FALSE;
        EXPECT_EQ(Describe(BankLcOrderFields(order, c.mode, c.variant)), c.expected);
    }
}

// The limits differ by field: a code of 32 characters fits and 33 does not, while an account is
// refused at 32 and an order number at 64. Each long value is shortened again before the next is
// tried, so every refusal has a single cause.
TEST(BankOrderTables, ValuesLongerThanTheRecordDoNotFit) {
    BANKLC_ORDER o;
    o.strCode = CString(std::string(32, 'A').c_str());
    EXPECT_TRUE(BankLcOrderFits(o));
    o.strCode += "A";
    EXPECT_FALSE(BankLcOrderFits(o));
    o.strCode = "A";
    o.strAccount = CString(std::string(32, '1').c_str());
    EXPECT_FALSE(BankLcOrderFits(o));
    o.strAccount = "1";
    o.strOrderNo = CString(std::string(64, '1').c_str());
    EXPECT_FALSE(BankLcOrderFits(o));
}

} // namespace
