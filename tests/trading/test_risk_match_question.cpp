// The risk-match question by firm variant, through the host's boxes.
#include "trading_fixture.h"

#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/risk_match_question.h"

namespace orvtest {
namespace {

// Checks the rules that turn a firm variant into a risk question, first as table entries and then
// as boxes. The table test compares flags, button-list setting and answer numbers directly. The
// fixture tests go through Ask, which hands the rule and a caption to AskRiskQuestion. They queue
// the simulated user's answers before asking, then read what was shown from Boxes(), in the order
// of the questions.
TEST(RiskQuestionTable, LinesByVariant) {
    struct Line {
        LONG variant;
        BOOL noMore;
        UINT flags;
        BOOL list;
        int accept, acceptNoMore, reassess;
    };
    // The variant alone does not settle the rule: 30 gets a button list with noMore TRUE but the
    // 0x149 box with FALSE. In the button-list rows, 0 marks an answer the screen does not offer,
    // such as reassess for 30.
    const Line lines[] = {
        {0, FALSE, 0x149, FALSE, 6, 0, 0},
        {102, FALSE, 0x149, FALSE, 6, 0, 0},
        {24, FALSE, 0x41, FALSE, 1, 0, 0},
        {34, FALSE, 0x14F, TRUE, 1, 0, 4},
        {30, TRUE, 0x14F, TRUE, 1, 4, 0},
        {30, FALSE, 0x149, FALSE, 6, 0, 0}, // no "never again" on that screen
        {37, FALSE, 0x149, FALSE, 6, 0, 0},
    };
    for (const Line& l : lines) {
        const RISK_QUESTION_RULE& r = GetRiskQuestionRule(l.variant, l.noMore);
        EXPECT_EQ(r.nFlags, l.flags) << l.variant;
        EXPECT_EQ(r.bButtonList, l.list) << l.variant;
        EXPECT_EQ(r.nAccept, l.accept) << l.variant;
        EXPECT_EQ(r.nAcceptNoMoreAsking, l.acceptNoMore) << l.variant;
        EXPECT_EQ(r.nReassess, l.reassess) << l.variant;
    }
    size_t n = 0;
    const RISK_QUESTION_RULE* all = GetRiskQuestionRules(&n);
    // Stops on an empty table, since n - 1 would wrap round and the next line would read outside
    // the array.
    ASSERT_GT(n, 0u);
    EXPECT_EQ(all[n - 1].nFirmVariant, -1);
    EXPECT_EQ(RiskQuestionCaptionId(24, FALSE), IDS_RISK_CAPTION_DISCLOSE);
    EXPECT_EQ(RiskQuestionCaptionId(24, TRUE), IDS_RISK_CAPTION_CONFIRM);
    EXPECT_EQ(RiskQuestionCaptionId(34, TRUE), IDS_RISK_CAPTION);
}

class RiskQuestion : public TradingFixture {
protected:
    // noMore picks the rule but not the caption, which is looked up with FALSE, so variant 24
    // appears with its disclosure caption.
    RiskQuestionAnswer Ask(LONG variant, BOOL noMore = FALSE) {
        CString caption = GetString(nullptr, RiskQuestionCaptionId(variant, FALSE));
        return AskRiskQuestion(&Host().Gui(), Host().MainWindow(), Gbk(u8"风险不匹配"), caption,
                               GetRiskQuestionRule(variant, noMore), variant);
    }
};

TEST_F(RiskQuestion, TextFromTheServerOrTheTable) {
    EXPECT_EQ(Utf8(RiskQuestionText(0, "", Gbk(u8"申购"))), u8"该基金有风险，是否继续申购?");
    // A server text is used as it stands: its %s stays, while the table's text has it replaced by
    // the operation's name.
    EXPECT_EQ(Utf8(RiskQuestionText(0, Gbk(u8"服务器%s文本"), Gbk(u8"申购"))), u8"服务器%s文本");
    EXPECT_EQ(Utf8(RiskQuestionText(30, nullptr, Gbk(u8"认购"))),
              u8"该基金有风险，是否继续认购?" + std::string(31, ' '));
}

TEST_F(RiskQuestion, YesNoBoxGoesOnOnlyWithYes) {
    ExpectBox(std::string(Gbk(u8"风险不匹配")), Yes());
    EXPECT_EQ(Ask(0), RISK_ACCEPTED);
    ExpectAnyBox(No());
    EXPECT_EQ(Ask(102), RISK_DECLINED);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].flags, 0x149u);
    EXPECT_EQ(Utf8(CString(Boxes()[0].caption.c_str())), u8"风险提示");
}

TEST_F(RiskQuestion, OkCancelOfVariant24) {
    ExpectAnyBox(Ok());
    EXPECT_EQ(Ask(24), RISK_ACCEPTED);
    ExpectAnyBox(Cancel());
    EXPECT_EQ(Ask(24), RISK_DECLINED);
    EXPECT_EQ(Boxes()[0].flags, 0x41u);
    EXPECT_EQ(Utf8(CString(Boxes()[0].caption.c_str())), u8"风险提示书");
}

TEST_F(RiskQuestion, ButtonListsOfVariants34And30) {
    ExpectAnyBox(Button(1));
    EXPECT_EQ(Ask(34), RISK_ACCEPTED);
    ExpectAnyBox(Label(std::string(Gbk(u8"重新测评"))));
    EXPECT_EQ(Ask(34), RISK_REASSESS);
    ExpectAnyBox(Button(3));
    EXPECT_EQ(Ask(30, TRUE), RISK_ACCEPTED_NO_MORE_ASKING);
    ExpectAnyBox(Button(2));
    EXPECT_EQ(Ask(30, TRUE), RISK_DECLINED);
    ASSERT_EQ(Boxes().size(), 4u);
    EXPECT_EQ(Boxes()[0].flags, 0x14Fu);
    EXPECT_EQ(Utf8(CString(Boxes()[0].buttons.c_str())), u8"继续交易,,重新测评");
    EXPECT_EQ(Utf8(CString(Boxes()[2].buttons.c_str())), u8"确认交易,取消交易,确认交易并不再提示");
}

TEST_F(RiskQuestion, Variant37AsksTwice) {
    ExpectAnyBox(Yes());
    ExpectAnyBox(Yes());
    EXPECT_EQ(Ask(37), RISK_ACCEPTED);
    ExpectAnyBox(Yes());
    ExpectAnyBox(No());
    EXPECT_EQ(Ask(37), RISK_DECLINED);
    ExpectAnyBox(No());
    EXPECT_EQ(Ask(37), RISK_DECLINED); // no second question after a refusal
    // Two boxes for each of the first two calls and one for the third: 2 + 2 + 1 = 5.
    EXPECT_EQ(Boxes().size(), 5u);
    // With no host to show a box, the result is a refusal, not a consent.
    EXPECT_EQ(AskRiskQuestion(nullptr, nullptr, "", "", GetRiskQuestionRule(0, FALSE), 0), RISK_DECLINED);
}

} // namespace
} // namespace orvtest
