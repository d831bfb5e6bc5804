// The account-opening screen's choice lists by firm variant: entries, item data, first
// selections and whether each list is usable; the document-number label that follows the
// document type.
#include "account_opening_fixture.h"

#include <gmock/gmock.h>

namespace accounttest {
namespace {

// Entry i of a Texts belongs to entry i of the matching Data, so the two are kept in step by
// position and need the same length.
typedef std::vector<std::string> Texts;
typedef std::vector<long> Data;

// ---- The lists as the customer sees them ----
const Texts kFlagDefault = {"首次开设基金帐号", "使用已有基金帐号(需输入原帐号)"};
// Shared by variants 71 and 45 with item data 0 and 1, whereas the default and variant 16 lists
// carry 1 and 2. The position is therefore not the code in every open-flag list.
const Texts kFlag71 = {"基金开户", "登记基金账号"};
const Texts kFlag16 = {"首次开设TA帐号", "已经其他渠道开户"};
// Both variants that use it expect no entry selected and the list read-only.
const Texts kNature71 = {"个人", "机构"};
const Texts kMailDefault = {"不寄送", "按月寄送", "按季寄送", "半年寄送", "一年寄送"};
// Serves variants 24 and 32 with the same codes but different starts: 24 begins on the second
// entry, 32 on the first.
const Texts kMail24 = {"经济寄送", "不寄送", "按月", "按季", "按半年", "按年"};
const Texts kMail28 = {"不寄送", "按季度", "半年", "壹年"};
// The two-digit prefix is part of the text and agrees with the item data: 01 carries 1, up to 07
// with 7.
const Texts kEduDefault = {"01-研究生", "02-本科", "03-专科", "04-高中", "05-初中", "06-小学", "07-其他"};
const Texts kJobDefault = {"01-工程师", "02-公务员", "03-学生", "04-待业", "05-其他"};
const Texts kEdu4 = {"其他", "博士", "硕士", "学士", "大专", "中专", "高中", "初中及其以下"};
// Coded from 1, unlike kEdu4, which is coded from 0: the fourth entry here carries 4, the fourth
// of kEdu4 carries 3.
const Texts kJob4 = {"文教科卫专业人员",
                     "党政机关干部",
                     "企事业单位干部",
                     "行政企事业单位工人",
                     "农民",
                     "个体",
                     "无业",
                     "军人"};
// Index 1 is the passport, which the document-label test further down relies on when it selects by
// position.
const Texts kCertDefault = {"身份证", "护照", "营业执照", "军官证", "其它"};
const Texts kCert24 = {"身份证",
                       "护照",
                       "军官证",
                       "士兵证",
                       "回乡证",
                       "户口本",
                       "外国护照",
                       "其它证件",
                       "台湾通行证及其他有效旅行证",
                       "警官证",
                       "解放军文职干部证",
                       "武警文职干部证",
                       "武警证",
                       "学员证",
                       "退休证",
                       "港澳台居民身份证",
                       "临时身份证"};
// The two blank entries, three spaces each, hold positions 7 and 8, so 其它证件 lands on position and
// code 9. In kCert24, which lacks them, the same text has code 7. Removing the blanks would shift
// the code of every later entry.
const Texts kCert71 = {"身份证",
                       "护照",
                       "军官证",
                       "士兵证",
                       "回乡证",
                       "户口本",
                       "外国护照",
                       "   ",
                       "   ",
                       "其它证件",
                       "台湾通行证及其他有效旅行证",
                       "警官证",
                       "解放军文职干部证",
                       "武警文职干部证",
                       "武警证",
                       "学员证",
                       "退休证",
                       "港澳台居民身份证",
                       "临时身份证"};
const Texts kCert28 = {"身份证", "护照",     "军官证", "士兵证", "回乡证",
                       "户口本", "外国护照", "其它",   "警官",   "文职"};
// Eight entries whose codes are not their positions throughout: the last one, at position 7,
// carries 9, so the case spells the codes out instead of using Range.
const Texts kCert32 = {"身份证", "护照", "军官证", "士兵证", "回乡证", "户口本", "外国护照", "其它证件"};
const Texts kCert40 = {
    "身份证",           "国外护照",       "营业执照",   "军官证",           "解放军文职干部证",
    "警官证",           "解放军士兵证",   "户口薄",     "港澳回乡通行证",   "台湾通行证及其他有效旅行证",
    "本国护照",         "武警文职干部证", "武警士兵证", "社会团体",         "临时身份证",
    "全国组织机构代码", "海外客户编号",   "境外身份证", "港澳台居民身份证", "事业法人登记证书",
    "其他有效证件"};
// The tab before the fifteenth entry is part of the expected text; tidying it away would make the
// table case fail.
const Texts kCert20 = {"身份证",
                       "护照",
                       "营业执照",
                       "军官证",
                       "其他",
                       "解放军文职干部证",
                       "警官证",
                       "解放军士兵证",
                       "户口簿",
                       "港澳回乡通行证",
                       "台湾通行证及其他有效旅行证",
                       "外国护照",
                       "武警文职干部证",
                       "武警士兵证",
                       "\t全国组织机构代码",
                       "海外客户编号",
                       "其他有效证件"};

// Both ends are included: Range(1, 4) gives 1, 2, 3, 4. A from above to gives an empty list.
Data Range(long from, long to) {
    Data d;
    for (long v = from; v <= to; ++v) {
        d.push_back(v);
    }
    return d;
}
Data Same(long value, size_t n) {
    // Parentheses choose the count-and-value constructor, so Same(0, 10) is ten zeros; braces
    // would select the element-list constructor instead.
    return Data(n, value);
}

// One case describes one list of one variant. The what text appears in failure messages only and
// takes no part in the test name.
struct ListCase {
    const char* what;
    int variant;
    int id;
    Texts texts;
    Data data;
    // A position in the list, not an item-data code; -1 means nothing is selected, as for an empty
    // list.
    int selected;
    // Kept apart from shown, since a read-only list is shown but disabled, while a hidden one is
    // expected to have both false.
    bool enabled;
    bool shown;
};

// Selection and code must not be confused. Variant 54 selects position 0, which is the 不寄送 with
// code 1; the second 不寄送, at position 5, has code 0.
const ListCase kLists[] = {
    // Firm variant 24.
    {"v24 document types, read-only", 24, kCertType, kCert24, Range(0, 16), 0, false, true},
    {"v24 statement starts on 不寄送", 24, kStatement, kMail24, Range(0, 5), 1, true, true},
    {"v24 dividend", 24, kDividend, {"红利转投", "现金分红"}, {0, 1}, 0, true, true},
    {"v24 open flag", 24, kOpenFlag, kFlagDefault, {1, 2}, 0, true, true},
    // Firm variant 28.
    {"v28 open flag", 28, kOpenFlag, {"个人"}, {1}, 0, true, true},
    {"v28 statement", 28, kStatement, kMail28, Range(1, 4), 0, true, true},
    {"v28 dividend starts on 现金分红/现金",
     28,
     kDividend,
     {"红利再投资/红股", "现金分红/现金"},
     {0, 1},
     1,
     false,
     true},
    {"v28 document types carry no codes", 28, kCertType, kCert28, Same(0, 10), 0, false, true},
    // Firm variant 32.
    {"v32 statement", 32, kStatement, kMail24, Range(0, 5), 0, true, true},
    {"v32 no education, row hidden", 32, kEducation, {}, {}, -1, false, false},
    {"v32 no occupation, row hidden", 32, kOccupation, {}, {}, -1, false, false},
    {"v32 document types", 32, kCertType, kCert32, {0, 1, 2, 3, 4, 5, 6, 9}, 0, false, true},
    // Firm variants 40, 20 and 46: their own document types.
    {"v40 document types", 40, kCertType, kCert40, Range(0, 20), 0, true, true},
    {"v20 document types", 20, kCertType, kCert20, Range(0, 16), 0, false, true},
    {"v46 document types", 46, kCertType, {"身份证", "护照"}, {0, 1}, 0, false, true},
    // Firm variants 71 and 45: the account nature.
    {"v71 open flag", 71, kOpenFlag, kFlag71, {0, 1}, 0, true, true},
    {"v71 account nature, read-only", 71, kNature, kNature71, {0, 1}, -1, false, true},
    {"v71 document types with two blanks", 71, kCertType, kCert71, Range(0, 18), 0, false, true},
    {"v45 open flag", 45, kOpenFlag, kFlag71, {0, 1}, 0, true, true},
    {"v45 account nature, read-only", 45, kNature, kNature71, {0, 1}, -1, false, true},
    // Firm variant 16 and 54.
    {"v16 open flag", 16, kOpenFlag, kFlag16, {1, 2}, 0, true, true},
    {"v54 statement fixed on 不寄送",
     54,
     kStatement,
     {"不寄送", "按月寄送", "按季寄送", "半年寄送", "一年寄送", "不寄送"},
     {1, 2, 3, 4, 5, 0},
     0,
     false,
     true},
    // Firm variant 4: education and occupation.
    {"v4 education", 4, kEducation, kEdu4, Range(0, 7), 0, true, true},
    {"v4 occupation", 4, kOccupation, kJob4, Range(1, 8), 0, true, true},
    // A variant no table names: the defaults.
    {"default open flag", 99, kOpenFlag, kFlagDefault, {1, 2}, 0, true, true},
    {"default account nature", 99, kNature, {}, {}, -1, true, true},
    {"default statement", 99, kStatement, kMailDefault, Range(1, 5), 0, true, true},
    {"default education", 99, kEducation, kEduDefault, Range(1, 7), 0, true, true},
    {"default occupation", 99, kOccupation, kJobDefault, Range(1, 5), 0, true, true},
    {"default dividend hidden", 99, kDividend, {}, {}, -1, false, false},
    {"default document types", 99, kCertType, kCertDefault, Range(0, 4), 0, true, true},
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.what;
}

class AccountOpeningLists : public AccountOpeningTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(AccountOpeningLists, EntriesDataSelectionAndState) {
    const ListCase& c = GetParam();
    ASSERT_NE(OpenScreen(c.variant), nullptr);
    // The list is read once, so the five comparisons below describe the same moment.
    const ListState list = ListOf(c.id);
    // The whole vector is compared, so a missing, extra or reordered entry fails as well as a
    // changed text.
    EXPECT_EQ(list.texts, c.texts) << c.what;
    EXPECT_EQ(list.data, c.data) << c.what;
    EXPECT_EQ(list.selected, c.selected) << c.what;
    EXPECT_EQ(list.enabled, c.enabled) << c.what;
    EXPECT_EQ(list.shown, c.shown) << c.what;
}

INSTANTIATE_TEST_SUITE_P(ByVariant, AccountOpeningLists, ::testing::ValuesIn(kLists),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                             // The index keeps names unique where several cases share a variant:
                             // the first is case0_v24 and the next case1_v24. An entry inserted in
                             // the middle of kLists renames all the cases after it.
                             return "case" + std::to_string(info.index) + "_v" +
                                    std::to_string(info.param.variant);
                         });

class AccountOpeningListDetails : public AccountOpeningTest {};

// The table case for the hidden dividend list looks at the list alone; the label is a separate
// item and could stay behind on its own.
TEST_F(AccountOpeningListDetails, TheDividendLabelGoesWithItsList) {
    ASSERT_NE(OpenScreen(0), nullptr);
    EXPECT_FALSE(IsShown(kDividendLabel));
    EXPECT_FALSE(IsEnabled(kDividendLabel));
}

TEST_F(AccountOpeningListDetails, Variant45ShowsTheExistingAccountRow) {
    ASSERT_NE(OpenScreen(45), nullptr);
    EXPECT_TRUE(IsShown(kAccount));
    EXPECT_TRUE(IsShown(kAccountLabel));
}

TEST_F(AccountOpeningListDetails, EducationAndOccupationHaveTallEntriesAndAWideDropDown) {
    ASSERT_NE(OpenScreen(0), nullptr);
    for (int id : {kEducation, kOccupation}) {
        // 16 and 120 dialog units with the base unit of 6 x 12 pixels.
        EXPECT_EQ(::SendMessageA(Item(id), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 24) << id;
        // Index -1 above asks for the height of the selection field, index 0 for that of the list
        // entries; they are separate settings. Vertical dialog units are eighths of the base
        // height: 16 * 12 / 8 = 24.
        EXPECT_EQ(::SendMessageA(Item(id), CB_GETITEMHEIGHT, 0, 0), 24) << id;
        // Horizontal dialog units are quarters of the base width: 120 * 6 / 4 = 180.
        EXPECT_EQ(::SendMessageA(Item(id), CB_GETDROPPEDWIDTH, 0, 0), 180) << id;
    }
}

TEST_F(AccountOpeningListDetails, TheShareholderListWaitsForACompany) {
    ASSERT_NE(OpenScreen(0), nullptr);
    const ListState holders = ListOf(kHolder);
    EXPECT_EQ(holders.texts, (Texts{"请选择股东代码(可不填)"}));
    // The prompt is a real entry, selected at position 0, so a selection alone does not mean that
    // a shareholder was chosen. Its data of -1 lies outside the codes from 0 up that the other
    // lists here use.
    EXPECT_EQ(holders.data, (Data{-1}));
    EXPECT_EQ(holders.selected, 0);
    EXPECT_FALSE(holders.enabled);
}

TEST_F(AccountOpeningListDetails, Variant4InvitesTheMarketsShareholder) {
    ASSERT_NE(OpenScreen(4), nullptr);
    EXPECT_EQ(ListOf(kHolder).texts, (Texts{"请选择对应市场的股东"}));
}

TEST_F(AccountOpeningListDetails, TheDefaultLayoutOffersTheSexListWithAnEmptyEntry) {
    ASSERT_NE(OpenScreen(0), nullptr);
    const ListState sex = ListOf(kSex);
    // The outer parentheses are needed because the preprocessor does not treat braces as grouping
    // and would split the macro's arguments at these commas.
    EXPECT_EQ(sex.texts, (Texts{"男", "女", ""}));
    EXPECT_EQ(sex.data, (Data{0, 1, 2}));
    EXPECT_EQ(sex.selected, 0);
}

TEST_F(AccountOpeningListDetails, TheTabStartsVariant20sFifteenthEntry) {
    ASSERT_NE(OpenScreen(20), nullptr);
    const ListState certs = ListOf(kCertType);
    // The size and emptiness checks must stay ahead of the indexing below, which would otherwise
    // read past the end of a shorter list or text.
    ASSERT_GE(certs.texts.size(), 15u);
    ASSERT_FALSE(certs.texts[14].empty());
    EXPECT_EQ(certs.texts[14][0], '\t');
}

// The label beside the document number follows the chosen document type.
struct LabelCase {
    int variant;
    // The text expected after the second document type has been chosen, not the one the screen
    // opens with.
    const char* label;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << "variant " << c.variant;
}

class AccountOpeningCertLabel : public AccountOpeningTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(AccountOpeningCertLabel, ChoosingThePassport) {
    ASSERT_NE(OpenScreen(GetParam().variant), nullptr);
    // The list is read-only or hidden in some of these variants: the choice comes as the
    // registered data's does, by the program, with the list's change notice.
    HWND list = Item(kCertType);
    // CB_SETCURSEL changes the selection without raising CBN_SELCHANGE, so the notice is sent by
    // hand as a WM_COMMAND to the parent window. With the first message alone, the screen would
    // not be told of the change and the label would have no reason to follow.
    ASSERT_NE(list, nullptr);
    ::SendMessageA(list, CB_SETCURSEL, 1, 0);
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kCertType, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
    // Lets messages still in the queue be handled before the label is read.
    Pump();
    EXPECT_THAT(TextOf(kCertLabel), orvtest::TextIs(GetParam().label));
}

// Variant 0 takes the name of the chosen document as its label; the other three are expected to
// show the general 证件号码 even with the passport chosen.
INSTANTIATE_TEST_SUITE_P(ByVariant, AccountOpeningCertLabel,
                         ::testing::Values(LabelCase{0, "护照:"}, LabelCase{16, "证件号码:"},
                                           LabelCase{71, "证件号码:"}, LabelCase{28, "证件号码:"}),
                         [](const ::testing::TestParamInfo<LabelCase>& info) {
                             // The variant alone is enough for a unique name only while each
                             // variant appears once in the list above.
                             return "v" + std::to_string(info.param.variant);
                         });

} // namespace
} // namespace accounttest
