// The gate's frame: which entries it checks, the stock-assessment flag, the title text, the
// outcome when no stage acts, refusals over an open screen and opens that follow each other.
#include "compliance/gate_fixture.h"

#include "orvanta/support/string_table.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace gatetest;

namespace {

class GateFrame : public GateFixture {};

} // namespace

TEST_F(GateFrame, HandlerEntriesPassWithoutTouchingTheStockFlag) {
    g_TZFXCPInProgress = 7;
    std::strcpy(g_TitleWord, "棠溪证券");
    Open("group.fund");
    EXPECT_EQ(7, g_TZFXCPInProgress);
    EXPECT_TRUE(TitleCalls().empty());
    // The entry got past the gate: its own trace says the handler is missing.
    EXPECT_NE(std::string::npos, Trace().find("CFeatureEntry::Create(group.fund): the handler"));
}

TEST_F(GateFrame, StockFlagFollowsEveryDialogEntry) {
    struct Case {
        const char* id;
        int expected;
    } cases[] = {{"CP_TZFXCP", 1}, {"fund.DEFAULT", 0}, {"CP_TZFXCP", 1}, {"fund.CX_JJZNDT", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        g_TZFXCPInProgress = 1 - c.expected;
        Open(c.id);
        EXPECT_EQ(c.expected, g_TZFXCPInProgress);
    }
}

TEST_F(GateFrame, StockFlagIsSetEvenWhenTheGateRefuses) {
    // Firm variant 6 with the explanation pending: declined, and the default level declined too.
    g_FirmVariant = 6;
    g_RiskExplainPending = g_RiskExplainShow = 1;
    WriteHomeFile("rvmwfxts.txt", "explanation");
    AnswerNotice(IDCANCEL);
    ExpectBoxId(IDS_GATE_DEFAULT_LEVEL_ASK, orvtest::Cancel());
    EXPECT_FALSE(Opens("CP_TZFXCP"));
    EXPECT_EQ(1, g_TZFXCPInProgress);
}

TEST_F(GateFrame, TitleWordGoesToTheHostOnlyWhenSet) {
    g_TitleWord[0] = '\0';
    EXPECT_TRUE(Opens("fund.DEFAULT"));
    EXPECT_TRUE(TitleCalls().empty());

    std::strcpy(g_TitleWord, "棠溪证券 网上交易");
    EXPECT_TRUE(Opens("fund.DEFAULT"));
    EXPECT_EQ(std::vector<std::string>{"棠溪证券 网上交易,1"}, TitleCalls());
}

TEST_F(GateFrame, LongTitleWordIsCutAtACharacterBoundary) {
    // 78 ASCII bytes and a Chinese character: 80 bytes, one more than the host is given.
    std::string title(78, 'x');
    title += "证";
    ASSERT_EQ(80u, title.size());
    std::memset(g_TitleWord, 0, sizeof g_TitleWord);
    std::memcpy(g_TitleWord, title.data(), sizeof g_TitleWord - 1);
    // As a broken setting could hold it: the first byte of the character at the end.
    EXPECT_TRUE(Opens("fund.DEFAULT"));
    ASSERT_EQ(1u, TitleCalls().size());
    EXPECT_EQ(std::string(78, 'x') + ",1", TitleCalls()[0]);
}

TEST_F(GateFrame, UnnamedFeatureWithoutControlOpensAfterOnlyTheFrame) {
    std::strcpy(g_TitleWord, "T");
    EXPECT_TRUE(Opens("fund.DEFAULT"));
    EXPECT_TRUE(AllRequests().empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(OpenedFeatures().empty());
    EXPECT_EQ(1u, TitleCalls().size());
}

TEST_F(GateFrame, RefusalCreatesNothingEvenOverAnOpenScreen) {
    WriteHomeFile("jjzndtfx1.txt", "notice");
    AnswerNotice(IDC_NOTICE_ACCEPT);
    IFeature* first = Open("fund.CX_JJZNDT");
    ASSERT_NE(nullptr, first);
    Open("fund.DEFAULT");
    const size_t screens = Host().Screens().size();

    AnswerNotice(IDCANCEL);
    int result = -1;
    EXPECT_EQ(nullptr, Host().OpenEntry("fund.CX_JJZNDT", first, &result));
    EXPECT_EQ(0, result);
    EXPECT_EQ(screens, Host().Screens().size());
    EXPECT_NE(first, Active());
}

TEST_F(GateFrame, QueuedOpensRunOneGateAfterTheOther) {
    // Two opens asked for in a row: each gate runs to its end before the next begins.
    WriteHomeFile("jjzndtfx1.txt", "notice");
    int notices = 0;
    for (int i = 0; i < 2; ++i) {
        Dialogs()
            .On(IDD_NOTICE)
            .Do([&](HWND) {
                ++notices;
                EXPECT_EQ(1, ui::ModalDepth()) << "a gate ran inside another one";
            })
            .Click(IDC_NOTICE_ACCEPT);
    }
    Host().OpenFeature("fund.CX_JJZNDT", 1);
    Host().OpenFeature("fund.CX_JJZNDTSH", 1);
    Pump();
    EXPECT_EQ(2, notices);
    ASSERT_EQ(2u, Records().opened.size());
    EXPECT_EQ(1, Records().opened[0].createResult);
    EXPECT_EQ(1, Records().opened[1].createResult);
}
