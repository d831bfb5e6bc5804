// The six entries of the subscription and purchase screen: each opens on the host with its mode,
// caption and labels, asks for the account and code lists of its kind (the code list's tag is the
// mode), and shows the optional rows its mode, configuration and firm variant call for.
#include "purchase_fixture.h"

#include "orvanta/trading/purchase_layout_rules.h"
#include "orvanta/trading/purchase_modes.h"

#include <gtest/gtest.h>

#include <ostream>

namespace purchasetest {
namespace {

using orvtest::SameFields;
using orvtest::Text;

// One row holds everything an entry is expected to differ in, so a new entry is covered by adding
// a row to kModes, with no change to the test body.
struct ModeCase {
    const char* id;
    // The modes are 0, 1, 3, 6, 9 and 10: they have gaps and are not an index into kModes.
    int mode;
    const char* caption;
    const char* amountLabel;
    // One flag switches the code, name and net value labels and the hint together from 基金 to 产品.
    // The amount label has its own column because its verb varies: 认购, 申购 or 参与.
    bool productLabels;
    int codeFunc;
    int accountFunc;
    bool dateRow;
};

// clang-format off
const ModeCase kModes[] = {
    {"fund.WT_JJRG", 0,  "基金认购", "认购金额:", false, 2116, 2126, false},
    {"fund.WT_JJSG", 1,  "基金申购", "申购金额:", false, 2116, 2126, false},
    {"fund.WT_YYSG", 3,  "预约申购", "申购金额:", false, 2116, 2126, true},
    {"fund.WT_YYRG", 6,  "预约认购", "认购金额:", false, 2116, 2126, true},
    {"financ.CYLC",  9,  "参与理财", "参与金额:", true,  2208, 2210, false},
    {"financ.LCRG",  10, "理财认购", "认购金额:", true,  2208, 2210, false},
};
// clang-format on

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.id;
}

// Each row of kModes runs as a test of its own with a new fixture object, so the request counts
// below are for one opening of one entry.
class PurchaseModes : public PurchaseScreenTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PurchaseModes, OpensWithItsModeLabelsAndLists) {
    const ModeCase& c = GetParam();
    IFeature* screen = OpenScreen(c.id);
    ASSERT_NE(screen, nullptr);
    // Room for 64 bytes: the captions are four Chinese characters, and GetWindowTextA would cut a
    // longer text and still terminate it.
    char caption[64] = "";
    ::GetWindowTextA(Window(), caption, sizeof(caption));
    EXPECT_STREQ(caption, c.caption); // the screen's own text is the entry's caption
    EXPECT_EQ(TextOf(kAmountLabel), c.amountLabel);
    EXPECT_EQ(TextOf(kCodeLabel), c.productLabels ? "产品代码:" : "基金代码:");
    EXPECT_EQ(TextOf(kNameLabel), c.productLabels ? "产品名称:" : "基金名称:");
    EXPECT_EQ(TextOf(kNavLabel), c.productLabels ? "产品净值:" : "基金净值:");
    EXPECT_EQ(TextOf(kHint),
              c.productLabels ? "可双击下面列表行来选择产品代码" : "可双击下面列表行来选择基金代码");

    // The accounts and the code list of the kind, asked once each; the code list's tag is the mode.
    ASSERT_EQ(CountOf(c.accountFunc), 1u);
    EXPECT_TRUE(SameFields(LastRequest(c.accountFunc), {Text(132, "-1"), Text(113, "-1")}));
    // The account list carries its own function number as tag, unlike the code list:
    // "fund.WT_JJSG" sends 2126 with tag 2126 but 2116 with tag 1.
    EXPECT_EQ(LastRequest(c.accountFunc).tag, c.accountFunc);
    ASSERT_EQ(CountOf(c.codeFunc), 1u);
    EXPECT_EQ(LastRequest(c.codeFunc).tag, c.mode);
    // The other kind's code list must stay unasked: a fund row (2116) checks 2208 here, a wealth
    // row (2208) checks 2116.
    EXPECT_EQ(CountOf(c.codeFunc == 2116 ? 2208 : 2116), 0u);

    // Label and picker are checked apart, so a label left behind without its input fails too.
    EXPECT_EQ(IsShown(kDateLabel), c.dateRow);
    EXPECT_EQ(IsShown(kDate), c.dateRow);
    // The list shows the code list's columns before any answer.
    ASSERT_NE(List(kList), nullptr);
    // The test puts no code list in the host, so the list control has columns but no rows to show.
    // With a cached list the same call gives false.
    EXPECT_TRUE(List(kList)->ColumnsOnly());
}

INSTANTIATE_TEST_SUITE_P(Entries, PurchaseModes, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in a test
                             // name, so the dot has to go: "fund.WT_JJRG" becomes "fund_WT_JJRG".
                             // The IDs stay distinct after that, which the names must be.
                             std::string name = info.param.id;
                             for (char& ch : name)
                                 if (ch == '.')
                                     ch = '_';
                             return name;
                         });

// An unknown or null ID gives mode 0, which is also the mode of "fund.WT_JJRG". The number alone
// therefore can't tell the two apart; a null result of FindPurchaseMode can.
TEST(PurchaseModeTable, UnknownFeatureKeepsModeZeroWithoutRelabelling) {
    EXPECT_EQ(FindPurchaseMode("fund.WT_XXXX"), nullptr);
    EXPECT_EQ(PurchaseModeOf("fund.WT_XXXX"), 0);
    EXPECT_EQ(PurchaseModeOf(nullptr), 0);
    // Feature IDs compare without regard to case.
    EXPECT_EQ(PurchaseModeOf("FUND.wt_yyrg"), 6);
    EXPECT_EQ(PurchaseModeOf("Financ.Lcrg"), 10);
    // The business type runs opposite to the status filter that the list tests expect in field
    // 395: "financ.CYLC" has type "1" and filter "0", "financ.LCRG" type "0" and filter "1". Don't
    // derive one from the other.
    EXPECT_STREQ(FindPurchaseMode("financ.CYLC")->pszBizType, "1");
    EXPECT_STREQ(FindPurchaseMode("financ.LCRG")->pszBizType, "0");
}

// The optional parts by mode, switch and variant.
struct PartCase {
    PurchasePart part;
    int mode;
    long variant;
    // Each row keeps its own copy of the switches, so the sets built in the test can be shared
    // between rows.
    PURCHASE_SWITCHES sw;
    bool shown;
};

// Checks the rules without opening a screen: PurchaseShows decides from part, mode, variant and
// switches alone. Many rows come in pairs that show which input decides. The query bar in mode 1,
// for example, shows with all switches on in variant 0, but variant 71 hides it despite the same
// switches.
TEST(PurchaseLayoutRules, PartsFollowModeSwitchAndVariant) {
    const PURCHASE_SWITCHES none{};
    // The values are given by position. A switch added to the structure after the fifth would stay
    // FALSE here without a compile error, and "all" would no longer mean all.
    PURCHASE_SWITCHES all{TRUE, TRUE, TRUE, TRUE, TRUE};
    PURCHASE_SWITCHES charge{};
    charge.bJJSFFS = TRUE;
    // Class C alone, without the charge switch: the part stays hidden for this set and shows for
    // "all", so bHAVEC is not enough by itself.
    PURCHASE_SWITCHES classC{};
    classC.bHAVEC = TRUE;
    // clang-format off
    const PartCase cases[] = {
        {PUR_PART_RESERVE_DATE,   3,  0,  none,   true},  {PUR_PART_RESERVE_DATE,   1,  0,  all,    false},
        {PUR_PART_TIPS_FILE,      1,  0,  none,   true},  {PUR_PART_TIPS_FILE,      9,  0,  none,   false},
        {PUR_PART_FUND_RISK,      0,  0,  all,    true},  {PUR_PART_FUND_RISK,      6,  0,  all,    false},
        {PUR_PART_DIVIDEND,       1,  0,  all,    true},  {PUR_PART_DIVIDEND,       3,  0,  all,    false},
        {PUR_PART_CHARGE,         10, 0,  charge, true},  {PUR_PART_CHARGE,         1,  0,  none,   false},
        {PUR_PART_CHARGE_CLASS_C, 1,  0,  classC, false}, {PUR_PART_CHARGE_CLASS_C, 1,  0,  all,    true},
        {PUR_PART_ACCOUNT_ROW,    1,  77, none,   true},  {PUR_PART_ACCOUNT_ROW,    3,  77, none,   false},
        {PUR_PART_CHARGE_AGAIN,   3,  77, charge, true},  {PUR_PART_CHARGE_AGAIN,   0,  77, charge, false},
        {PUR_PART_REFERRER,       9,  16, none,   true},  {PUR_PART_REFERRER,       9,  17, none,   false},
        {PUR_PART_AMOUNT_WORDS,   1,  61, none,   true},  {PUR_PART_NOTICE,         6,  32, none,   true},
        {PUR_PART_QUERY_BAR,      1,  0,  all,    true},  {PUR_PART_QUERY_BAR,      1,  71, all,    false},
        {PUR_PART_QUERY_BAR,      0,  0,  all,    false}, {PUR_PART_COMPANY_LIST,   0,  71, none,   true},
        {PUR_PART_COMPANY_LIST,   1,  0,  all,    true},  {PUR_PART_COMPANY_LIST,   3,  71, none,   false},
        {PUR_PART_RISK_STATUS,    1,  61, none,   true},  {PUR_PART_RISK_STATUS,    3,  32, none,   false},
        {PUR_PART_PASS_OVER,      9,  0,  none,   true},  {PUR_PART_PASS_OVER,      0,  0,  none,   false},
        {PUR_PART_PASS_OVER,      10, 0,  none,   false}, {PUR_PART_STATUS_COLUMN,  0,  32, none,   true},
    };
    // clang-format on
    for (const PartCase& c : cases)
        EXPECT_EQ(PurchaseShows(c.part, static_cast<WORD>(c.mode), c.variant, c.sw), c.shown)
            << "part " << c.part << " mode " << c.mode << " variant " << c.variant;
}

// The optional rows on the screen, per configuration and firm variant.
struct RowsCase {
    // Used unchanged as the GoogleTest name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    int variant;
    // Pairs of key and value; the section is not stored but chosen by the test from the key's
    // name.
    std::vector<std::pair<std::string, std::string>> keys; // WTCONTROL / WTFUNC keys
    const char* id;
    std::vector<int> shown;
    // The two lists need not cover the screen: an ID in neither is not checked, and an empty list
    // checks nothing.
    std::vector<int> hidden;
};

// GoogleTest finds this by the argument's type and prints the name for a failing row, where it
// would otherwise dump the structure's bytes.
void PrintTo(const RowsCase& c, std::ostream* os) {
    *os << c.name;
}

class PurchaseRows : public PurchaseScreenTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(PurchaseRows, ShowsTheRowsOfItsConfiguration) {
    const RowsCase& c = GetParam();
    // Variant and keys go in before the screen opens, because the rows are judged right after
    // opening with no refresh in between.
    Variant(c.variant);
    for (const auto& key : c.keys) {
        // Of the keys in kRows only JJSFFS belongs to WTFUNC. Any other key is written to
        // WTCONTROL, so a key of a third section needs a case here first.
        const std::string section = key.first == "JJSFFS" ? "WTFUNC" : "WTCONTROL";
        Key(section, key.first, key.second);
    }
    ASSERT_NE(OpenScreen(c.id), nullptr);
    // EXPECT rather than ASSERT in both loops: one run then names every wrong control by its ID
    // instead of stopping at the first.
    for (int id : c.shown)
        EXPECT_TRUE(IsShown(id)) << id << " should show";
    for (int id : c.hidden)
        EXPECT_FALSE(IsShown(id)) << id << " should be hidden";
}

// clang-format off
const RowsCase kRows[] = {
    {"Plain", 0, {}, "fund.WT_JJSG", {kCode, kAmount, kOrder, kHint},
     {kDate, kDividend, kCharge, kReferrer, kRisk, kAccount, kAmountWords, kNotice, kFilterKind, kCodeChoice, kTips}},
    {"DividendAndCharge", 0, {{"JJSGRGFHFS", "1"}, {"JJSFFS", "1"}}, "fund.WT_JJRG",
     {kDividendLabel, kDividend, kChargeLabel, kCharge}, {kReferrer, kDate}},
    {"ReservationHasNoDividend", 0, {{"JJSGRGFHFS", "1"}, {"JJSFFS", "1"}}, "fund.WT_YYRG",
     {kDate, kCharge}, {kDividend}},
    {"WealthChargeOnly", 0, {{"JJSGRGFHFS", "1"}, {"JJSFFS", "1"}}, "financ.LCRG", {kCharge}, {kDividend, kDate}},
    {"FundRiskRow", 0, {{"JJWTHFX", "1"}}, "fund.WT_JJSG", {kRiskLabel, kRisk, kTips}, {}},
    {"Variant16Referrer", 16, {}, "financ.CYLC", {kReferrerLabel, kReferrer}, {kAmountWords}},
    {"Variant61Words", 61, {}, "fund.WT_JJRG", {kAmountWords}, {kReferrer, kNotice}},
    {"Variant32Notice", 32, {}, "fund.WT_JJRG", {kNotice}, {kAmountWords}},
    {"Variant77Account", 77, {{"JJSFFS", "1"}}, "fund.WT_JJSG", {kAccountLabel, kAccount, kCode, kCharge}, {}},
    {"Variant77OtherMode", 77, {{"JJSFFS", "1"}}, "fund.WT_YYSG", {kCharge, kDate}, {kAccount}},
    {"QueryBar", 0, {{"JJDMCXGL", "1"}}, "fund.WT_JJSG", {kFilterLabel, kFilterKind, kFilterValue, kFilterApply}, {}},
    {"QueryBarNotInSubscription", 0, {{"JJDMCXGL", "1"}}, "fund.WT_JJRG", {}, {kFilterKind}},
    {"QueryBarNotInVariant71", 71, {{"JJDMCXGL", "1"}}, "fund.WT_JJSG", {}, {kFilterKind}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Configurations, PurchaseRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<RowsCase>& info) {
                             return std::string(info.param.name);
                         });

// Brings up three optional rows at once: variant 16 gives the referrer, the two keys give dividend
// and charge. Each row is measured from the one above it, so the test holds wherever the amount
// edit sits.
TEST_F(PurchaseScreenTest, OptionalRowsStackUnderTheAmountInOrder) {
    Variant(16);
    Key("WTCONTROL", "JJSGRGFHFS", "1");
    Key("WTFUNC", "JJSFFS", "1");
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    const RECT amount = ItemRect(kAmount);
    const RECT dividend = ItemRect(kDividend);
    const RECT charge = ItemRect(kCharge);
    const RECT referrer = ItemRect(kReferrer);
    const RECT order = ItemRect(kOrder);
    EXPECT_EQ(dividend.top, amount.bottom + 2);
    EXPECT_EQ(charge.top, dividend.bottom + 2);
    EXPECT_EQ(referrer.top, charge.bottom + 2);
    // The button keeps the usual gap of 2 plus 3 more: with a referrer edit ending at 200 it
    // starts at 205.
    EXPECT_EQ(order.top, referrer.bottom + 2 + 3);
    // Each label sits 6 pixels under its input's top.
    EXPECT_EQ(ItemRect(kChargeLabel).top, charge.top + 6);
    // The charge combo lists two methods, the dividend combo the configured names.
    EXPECT_EQ(::SendMessageA(Item(kCharge), CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(::SendMessageA(Item(kDividend), CB_GETCOUNT, 0, 0), 2);
    // Nothing was selected here, so this is the choice the dividend combo opens with.
    EXPECT_EQ(TextOf(kDividend), "红利转投");
}

TEST_F(PurchaseScreenTest, ClassCChargeWithHavec) {
    Key("WTFUNC", "JJSFFS", "1");
    Key("WTCONTROL", "HAVEC", "1");
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    // Three entries instead of the two listed without HAVEC. The count is asserted first because
    // the next step selects index 2, which exists only with the third entry.
    ASSERT_EQ(::SendMessageA(Item(kCharge), CB_GETCOUNT, 0, 0), 3);
    Select(kCharge, 2);
    EXPECT_EQ(TextOf(kCharge), "C类收费");
}

TEST_F(PurchaseScreenTest, ListFillsTheRightOfTheUnitLabel) {
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    // The host sizes the screen to its view when it shows it.
    const RECT unit = ItemRect(6278);
    const RECT list = ItemRect(kList);
    EXPECT_EQ(list.left, unit.right + 4);
    // Window and controls are compared in screen coordinates, so the offsets below hold wherever
    // the host places the screen.
    RECT screen{};
    ::GetWindowRect(Window(), &screen);
    EXPECT_EQ(list.top, screen.top + 35);
    EXPECT_EQ(list.right, screen.right);
}

// ---- The reservation date: the day after today --------------------------------------------

struct DateCase {
    // Written as YYYY-MM-DD; the test's name is built from its digits.
    const char* today;
    int year, month, day;
};

void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.today;
}

class PurchaseReserveDate : public PurchaseScreenTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(PurchaseReserveDate, IsTheNextDay) {
    const DateCase& c = GetParam();
    // The clock is set before the screen opens, since the picker is read without any further
    // action.
    SetClock(c.today, "10:00");
    ASSERT_NE(OpenScreen("fund.WT_YYSG"), nullptr);
    const SYSTEMTIME st = PickerTime(kDate);
    EXPECT_EQ(st.wYear, c.year);
    EXPECT_EQ(st.wMonth, c.month);
    EXPECT_EQ(st.wDay, c.day);
    // The clock stands at 10:00, so zero here shows that the picker gets a whole day and not the
    // current time plus 24 hours.
    EXPECT_EQ(st.wHour, 0);
    EXPECT_EQ(st.wMinute, 0);
}

// The rollovers where a next-day sum can go wrong: year end, a 30-day month, and February. 2000
// divides by 400 and has a 29th; 2100 divides by 100 but not by 400, so March 1 follows the 28th.
// The last row is an ordinary day.
const DateCase kDates[] = {
    {"2026-12-31", 2027, 1, 1}, {"2000-02-28", 2000, 2, 29}, {"2100-02-28", 2100, 3, 1},
    {"2024-02-29", 2024, 3, 1}, {"2026-04-30", 2026, 5, 1},  {"2026-01-05", 2026, 1, 6},
};

INSTANTIATE_TEST_SUITE_P(Days, PurchaseReserveDate, ::testing::ValuesIn(kDates),
                         [](const ::testing::TestParamInfo<DateCase>& info) {
                             // "Today20261231": the day the reservation is made.
                             std::string name = "Today";
                             // Only digits are copied, because a dash is not allowed in a
                             // GoogleTest name. All dates have the same width, so different days
                             // can't give the same name.
                             for (const char* p = info.param.today; *p; ++p)
                                 if (*p >= '0' && *p <= '9')
                                     name += *p;
                             return name;
                         });

} // namespace
} // namespace purchasetest
