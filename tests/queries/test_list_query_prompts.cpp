// The risk-information answers in the firms that prompt for an assessment
// (7 and 51) or show the server's refusal (45).
#include "query_fixture.h"

#include "host/messages.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace querytest {
namespace {

using orvtest::Cancel;
using orvtest::Ok;

enum class Reply { kEmpty, kRows, kRefused, kRefusedWithoutText };

struct PromptCase {
    const char* name;
    int variant;
    bool fxxxcp;
    Reply reply;
    const char* box;     // the message shown, null: none
    bool ok;             // the answer to it
    const char* opened;  // the questionnaire opened, null: none
    bool listGetsAnswer; // the list is handed the answer
};

void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << c.name;
}

const char kPrompt7[] = "您尚未进行风险承受能力测评，请您点击确定，进行测评。";
const char kPrompt51[] = "您尚未进行风险承受能力评估，是否马上进行评估？";

// clang-format off
const PromptCase kPrompts[] = {
    {"Variant7NoRowsOk",           7, true,  Reply::kEmpty,   kPrompt7,  true,  "JJCPEX",    false},
    {"Variant7NoRowsCancel",       7, true,  Reply::kEmpty,   kPrompt7,  false, nullptr,     true},
    {"Variant7Rows",               7, true,  Reply::kRows,    nullptr,   false, nullptr,     true},
    {"Variant7Refused",            7, true,  Reply::kRefused, nullptr,   false, nullptr,     true},
    {"Variant7WithoutFXXXCP",      7, false, Reply::kEmpty,   nullptr,   false, nullptr,     true},
    {"Variant51NoRowsOk",         51, true,  Reply::kEmpty,   kPrompt51, true,  "fund.JJCP", false},
    {"Variant51NoRowsCancel",     51, true,  Reply::kEmpty,   kPrompt51, false, nullptr,     true},
    {"Variant51Refused",          51, true,  Reply::kRefused, nullptr,   false, nullptr,     true},
    {"Variant45Refused",          45, false, Reply::kRefused, "风险测评已过期", true, nullptr, false},
    {"Variant45RefusedNoText",    45, false, Reply::kRefusedWithoutText,
     "错误种类:1 错误代码:-7 错误信息:", true, nullptr, false},
    {"Variant45Rows",             45, false, Reply::kRows,    nullptr,   false, nullptr,     true},
    {"Variant0NoRows",             0, true,  Reply::kEmpty,   nullptr,   false, nullptr,     true},
};
// clang-format on

class ListQueryPrompts : public QueryScreenTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(ListQueryPrompts, TheRiskInformationAnswerPromptsAsTheFirmDoes) {
    const PromptCase& c = GetParam();
    Variant(c.variant);
    Key("WTFUNC", "FXXXCP", c.fxxxcp ? "1" : "0");
    Load();
    switch (c.reply) {
    case Reply::kEmpty:
        Server().On(2144, hostsim::RowsReply({}));
        break;
    case Reply::kRows:
        Server().On(2144, hostsim::RowsReply({hostsim::Row{{181, "C3"}, {182, "稳健型"}}}));
        break;
    case Reply::kRefused:
        Server().On(2144, hostsim::ErrorReply(1, -7, "风险测评已过期"));
        break;
    case Reply::kRefusedWithoutText:
        Server().On(2144, hostsim::ErrorReply(1, -7, ""));
        break;
    }
    // An assessment the prompt opens asks for its questions: none come.
    Server().On(138, hostsim::RowsReply({}));
    if (c.box) {
        ExpectBox(c.box, c.ok ? Ok() : Cancel());
    }
    const size_t openedBefore = Records().opened.size();
    ASSERT_NE(Open("fund.CX_FXXXCX"), nullptr);

    ASSERT_EQ(Boxes().size(), c.box ? 1u : 0u);
    if (c.box) {
        EXPECT_EQ(Boxes()[0].caption, "信息提示");
        EXPECT_EQ(Boxes()[0].flags,
                  static_cast<UINT>(c.variant == 45 ? MB_ICONERROR : (MB_OKCANCEL | MB_ICONINFORMATION)));
    }
    std::vector<std::string> opened;
    for (size_t i = openedBefore; i < Records().opened.size(); ++i) {
        opened.push_back(Records().opened[i].id);
    }
    if (c.opened) {
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], c.opened);
        EXPECT_EQ(Records().opened[openedBefore].flag, 1);
    } else {
        EXPECT_TRUE(opened.empty());
    }
    // The assessment the prompt opened took the view: look at the query screen again.
    IFeature* screen = Host().ScreenOf("fund.CX_FXXXCX");
    ASSERT_NE(screen, nullptr);
    Host().Activate(screen);
    hostsim::ListControl* list = List(kListId);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Job() != nullptr, c.listGetsAnswer);
    // The risk information is never stored, and the screen is ready again whatever came.
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_TRUE(IsEnabled(kRefresh));
    EXPECT_FALSE(Host().IsBusy());
}

INSTANTIATE_TEST_SUITE_P(Firms, ListQueryPrompts, ::testing::ValuesIn(kPrompts),
                         [](const ::testing::TestParamInfo<PromptCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ListQueryPrompts, ThePromptIsShownOncePerAnswerAndRefreshAsksAgain) {
    Variant(7);
    Key("WTFUNC", "FXXXCP", "1");
    Load();
    Server().On(2144, hostsim::RowsReply({}));
    ExpectBox(kPrompt7, Cancel());
    ASSERT_NE(Open("CX_TZFXXXCX"), nullptr);
    EXPECT_EQ(CountOf(2144), 1u);
    ExpectBox(kPrompt7, Cancel());
    Click(kRefresh);
    EXPECT_EQ(CountOf(2144), 2u);
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(ListQueryPrompts, AnAnswerThatComesAgainWhileThePromptIsOpenPromptsNoMore) {
    Variant(7);
    Key("WTFUNC", "FXXXCP", "1");
    Load();
    Server().On(2144, hostsim::RowsReply({}));
    // The assessment the prompt opens asks for its questions: none come.
    Server().On(138, hostsim::RowsReply({}));
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        const size_t openedBefore = Records().opened.size();
        const size_t boxesBefore = Boxes().size();
        hostsim::BoxExpectation box;
        box.text = kPrompt7;
        box.answer = ok ? Ok() : Cancel();
        box.whileOpen = [this] {
            // The host hands the same answer over once more while the prompt waits.
            ::PostMessageA(Window(), WM_JOB_ANSWER, 0, 2144);
            Pump();
        };
        Expect(box);
        if (ok) {
            ASSERT_NE(Open("fund.CX_FXXXCX"), nullptr);
            // The assessment took the view: look at the query screen again.
            Host().Activate(Host().ScreenOf("fund.CX_FXXXCX"));
        } else {
            Click(kRefresh);
        }
        EXPECT_EQ(Boxes().size(), boxesBefore + 1) << "one prompt";
        EXPECT_EQ(Records().opened.size(), openedBefore + (ok ? 1u : 0u));
        // The answer that came again is on the list; nothing waits any more.
        EXPECT_NE(List(kListId)->Job(), nullptr);
        EXPECT_TRUE(IsEnabled(kRefresh));
        EXPECT_FALSE(Host().IsBusy());
    }
    EXPECT_EQ(CountOf(2144), 2u);
}

TEST_F(ListQueryPrompts, AnswersComingInAnotherOrderReachTheirOwnScreens) {
    Load();
    Server().On(2124, hostsim::RowsReply(FundRows(2)));
    Server().On(2116, hostsim::RowsReply(FundRows(5)));
    HoldAnswers();
    ASSERT_NE(Open("fund.CX_JJGSCX"), nullptr);
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    Host().Answers().Reverse();
    ReleaseAnswers();
    Pump();
    EXPECT_EQ(List(kListId)->ShownRows().size(), 5u);
    EXPECT_EQ(TextOf(kCount), "共5条");
    ASSERT_NE(Open("fund.CX_JJGSCX"), nullptr);
    EXPECT_EQ(List(kListId)->ShownRows().size(), 2u);
    EXPECT_EQ(TextOf(kCount), "共2条");
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"JJDMCX", "JJGSCX"}));
    EXPECT_FALSE(Host().IsBusy());
}

} // namespace
} // namespace querytest
