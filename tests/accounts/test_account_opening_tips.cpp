// The tips text of the account-opening screen: "jjkhtip.txt" of the terminal's directory, read
// whole into the rich edit below the inputs; the branches of firm variants 32, 28 and 15 show their
// own instructions instead, 16 and 36 none.
#include "account_layout_fixture.h"

#include <gmock/gmock.h>

namespace accounttest {
namespace {

class AccountOpeningTips : public AccountLayoutTest {};

TEST_F(AccountOpeningTips, TheFileIsShownBelowTheInputsAndTheButton) {
    const std::string tips = "开户须知：\r\n请核对您的证件号码和联系地址。";
    HomeFile("jjkhtip.txt", tips);
    ASSERT_NE(OpenScreen(0), nullptr);
    EXPECT_TRUE(IsShown(kTips));
    EXPECT_THAT(TextOf(kTips), orvtest::TextIs(tips));
    const RECT tipsRect = RectOf(kTips);
    EXPECT_LE(RectOf(kOpen).bottom, tipsRect.top);
    for (int id : {kAccount, kIncome, kNature, kOpenFlag}) {
        EXPECT_LE(RectOf(id).bottom, tipsRect.top) << id;
    }
}

struct TipsFileCase {
    const char* name;
    std::string bytes;
    bool shown;
    std::string text; // what the rich edit holds when shown
};

void PrintTo(const TipsFileCase& c, std::ostream* os) {
    *os << c.name;
}

// A literal's bytes, NUL bytes inside it included.
template <size_t N> std::string Bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

std::string Large() {
    // 20 MB of GBK text in lines, shown whole.
    std::string line = "基金开户提示第一行ABC\r\n";
    std::string out;
    out.reserve(20u * 1024 * 1024 + line.size());
    while (out.size() < 20u * 1024 * 1024) {
        out += line;
    }
    return out;
}

const TipsFileCase kTipsFiles[] = {
    {"Empty", "", false, ""},
    {"NulEndsTheText", Bytes("提示\0隐藏的部分"), true, "提示"},
    {"NulFirstIsNoText", Bytes("\0提示"), false, ""},
    // A lead byte without its trail byte and a byte GBK never uses: kept as the bytes they are.
    {"InvalidGbk",
     "A\x81\x20"
     "B\xFF",
     true,
     "A\x81\x20"
     "B\xFF"},
    {"TwentyMegabytes", Large(), true, Large()},
};

class AccountOpeningTipsFiles : public AccountLayoutTest,
                                public ::testing::WithParamInterface<TipsFileCase> {};

TEST_P(AccountOpeningTipsFiles, ShownWholeOrHidden) {
    HomeFile("jjkhtip.txt", GetParam().bytes);
    ASSERT_NE(OpenScreen(0), nullptr);
    EXPECT_EQ(IsShown(kTips), GetParam().shown);
    if (GetParam().shown) {
        const std::string text = TextOf(kTips);
        EXPECT_EQ(text.size(), GetParam().text.size());
        EXPECT_TRUE(text == GetParam().text);
    } else {
        EXPECT_TRUE(IsHiddenAndOff(kTips));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, AccountOpeningTipsFiles, ::testing::ValuesIn(kTipsFiles),
                         [](const ::testing::TestParamInfo<TipsFileCase>& info) { return info.param.name; });

TEST_F(AccountOpeningTips, WithoutTheFileTheRichEditIsHidden) {
    ASSERT_NE(OpenScreen(0), nullptr);
    EXPECT_TRUE(IsHiddenAndOff(kTips));
}

TEST_F(AccountOpeningTips, AFolderOfThatNameIsNoTips) {
    std::filesystem::create_directories(m_home / "jjkhtip.txt");
    ASSERT_NE(OpenScreen(0), nullptr);
    EXPECT_TRUE(IsHiddenAndOff(kTips));
}

// The branches with their own text show it whether the file is there or not; 16 and 36 hide the
// rich edit even with the file.
struct BranchTipsCase {
    int variant;
    bool withFile;
    bool shown;
    const char* start; // the text's beginning (GBK), or null
};

void PrintTo(const BranchTipsCase& c, std::ostream* os) {
    *os << "variant " << c.variant << (c.withFile ? " with the file" : " without it");
}

const BranchTipsCase kBranchTips[] = {
    {32, false, true, "网上开户须知"},    {32, true, true, "网上开户须知"}, {28, false, true, "开户说明"},
    {15, true, true, "基金账户登记说明"}, {16, true, false, nullptr},       {36, true, false, nullptr},
    {14, true, false, nullptr},
};

class AccountOpeningBranchTips : public AccountLayoutTest,
                                 public ::testing::WithParamInterface<BranchTipsCase> {};

TEST_P(AccountOpeningBranchTips, OwnTextOrNone) {
    const BranchTipsCase& c = GetParam();
    if (c.withFile) {
        HomeFile("jjkhtip.txt", "文件里的提示");
    }
    ASSERT_NE(OpenScreen(c.variant), nullptr);
    EXPECT_EQ(IsShown(kTips), c.shown);
    if (c.start) {
        EXPECT_THAT(TextOf(kTips), orvtest::HasText(c.start));
        EXPECT_THAT(TextOf(kTips), ::testing::Not(orvtest::HasText("文件里的提示")));
    }
}

INSTANTIATE_TEST_SUITE_P(Branches, AccountOpeningBranchTips, ::testing::ValuesIn(kBranchTips),
                         [](const ::testing::TestParamInfo<BranchTipsCase>& info) {
                             return "v" + std::to_string(info.param.variant) +
                                    (info.param.withFile ? "_file" : "_nofile");
                         });

TEST_F(AccountOpeningTips, Variant15GivesTheInstructionsTheirOwnHeight) {
    ASSERT_NE(OpenScreen(15), nullptr);
    const RECT tips = RectOf(kTips);
    EXPECT_EQ(tips.bottom - tips.top, 120);
}

} // namespace
} // namespace accounttest
