// The bank order's compliance steps as one table: by the two switches, the mode and the firm
// variant, which question each answer asks, how the investor answers it, which steps go out and
// how the order ends (its number, "您的请求已取消", or the questionnaire of another module).
#include "bank_steps_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace banktest {
namespace {

using orvtest::No;
using orvtest::Ok;
using orvtest::Yes;

// Plays one order per table row through its whole exchange with the server. Each purchase request
// 2100 names its step in field 1223, the scripted reply to that step decides which dialog or box
// opens, and accepting it sends a lower step until a final reply ends the order. Variant, switches
// and replies are set before the screen opens, the investor's answers are queued next, and a
// single click then runs everything. What is compared afterwards is the list of steps sent, the
// feature opened and the state the screen is left in.
enum DialogAct { READ_OK, READ_NO, CONFIRM_OK, CONFIRM_NO };

// Dialogs and boxes are queued as two separate lists, so a row fixes the order within each list
// but does not say how the two interleave.
struct StepCase {
    const char* name;
    const char* feature;
    int variant;
    // With singleSign on, a purchase starts at step 2; with riskStep alone it starts at 1; with
    // both off its only request is step 0. Redemption ignores both switches.
    int singleSign;
    int riskStep;
    std::vector<std::pair<std::string, hostsim::Row>> answers;     // by the step sent ("": every 2100)
    std::vector<DialogAct> dialogs;                                // in the order they open
    std::vector<std::pair<std::string, hostsim::BoxAnswer>> boxes; // after the confirmation
    // An empty string stands for a request without 1223, which is what redemption sends.
    std::vector<std::string> steps;                                // 1223 of each 2100 sent
    // Must not be null: the test reads its first character to tell "" from an ID.
    const char* opened;                                            // a feature opened, or ""
    bool cleared;                                                  // the order ended with its result
};

// googletest finds this overload by argument-dependent lookup and prints the row's name in
// messages; without it a failure would show the struct as raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

const char kDeclined[] = "您的请求已取消";
// Expected when variant 51 gets code 5 at the risk step. Yes opens the questionnaire and ends this
// order; No carries on with the documents and can still reach a final number.
const char kUnknownLevel[] =
    "尊敬的客户，由于您未能提供信息或提供的信息不完整，我公司无法确定您的风险承受能力等级，由此产生的后果需"
    "由您自行承担，请您知悉。重新进行问卷测评，点击【是】";

// Variant 51 takes its texts from two fields: 251 is the text to confirm, and 252 the document to
// read, with the title before '@' and the body after it.
hostsim::Row Documents51() {
    return hostsim::Row{{1223, "1"}, {251, "请确认风险揭示"}, {252, "风险揭示书@揭示书正文"}};
}

// For replies that carry an order number. The row whose reply has only a text in 149 expects that
// text instead, with its outer blanks removed.
std::string Final(const char* number) {
    return std::string("您的请求已提交，委托编号:") + number;
}

// Read a row as a script. In SwitchesOnSendThreeTimes step 2 returns an agreement, accepted in the
// reading dialog; step 1 returns a risk text, answered Yes in a box; step 0 returns W2. A step 2
// reply with code 0 asks nothing, even with an agreement in 149, and step 1 follows at once. The
// risk question depends on the variant: a box for 0, the confirmation dialog for 71, confirmation
// and then reading for 51, reading alone for 52.
std::vector<StepCase> Cases() {
    return {
        {"SwitchesOffGiveAFinalFirstAnswer",
         "banklc.WT_JJSG",
         0,
         0,
         0,
         {{"0", Number("W1")}},
         {},
         {{Final("W1"), Ok()}},
         {"0"},
         "",
         true},
        {"SwitchesOnSendThreeTimes",
         "banklc.WT_JJSG",
         0,
         1,
         1,
         {{"2", Question("协议@条款")}, {"1", Question("有风险")}, {"0", Number("W2")}},
         {READ_OK},
         {{"有风险", Yes()}, {Final("W2"), Ok()}},
         {"2", "1", "0"},
         "",
         true},
        {"AgreementStepWithAnotherCodeGoesStraightOn",
         "banklc.WT_JJRG",
         0,
         1,
         1,
         {{"2", hostsim::Row{{1223, "0"}, {149, "协议@条款"}}}, {"1", Number("W3")}},
         {},
         {{Final("W3"), Ok()}},
         {"2", "1"},
         "",
         true},
        {"AgreementStepWithoutTheRiskStepGoesToTheOrder",
         "banklc.WT_JJSG",
         0,
         1,
         0,
         {{"2", Question("协议@条款")}, {"0", Number("W4")}},
         {READ_OK},
         {{Final("W4"), Ok()}},
         {"2", "0"},
         "",
         true},
        {"RedemptionNeverAsks",
         "banklc.WT_JJSH",
         0,
         1,
         1,
         {{"", hostsim::Row{{1223, "1"}, {149, "有风险"}, {146, "W5"}}}},
         {},
         {{Final("W5"), Ok()}},
         {""},
         "",
         true},
        {"RiskStepWithAnotherCodeIsFinal",
         "banklc.WT_JJSG",
         0,
         0,
         1,
         {{"1", hostsim::Row{{1223, "5"}, {149, " 已受理 "}}}},
         {},
         {{"已受理", Ok()}},
         {"1"},
         "",
         true},
        {"DecliningTheAgreementCancels",
         "banklc.WT_JJSG",
         0,
         1,
         1,
         {{"2", Question("协议@条款")}},
         {READ_NO},
         {{kDeclined, Ok()}},
         {"2"},
         "",
         false},
        {"DecliningTheRiskBoxCancels",
         "banklc.WT_JJSG",
         0,
         0,
         1,
         {{"1", Question("有风险")}},
         {},
         {{"有风险", No()}, {kDeclined, Ok()}},
         {"1"},
         "",
         false},
        {"Variant71ConfirmsInTheSuitabilityDialog",
         "banklc.WT_JJSG",
         71,
         0,
         1,
         {{"1", Question("有风险")}, {"0", Number("W6")}},
         {CONFIRM_OK},
         {{Final("W6"), Ok()}},
         {"1", "0"},
         "",
         true},
        {"Variant71DecliningTheConfirmationCancels",
         "banklc.WT_JJSG",
         71,
         0,
         1,
         {{"1", Question("有风险")}},
         {CONFIRM_NO},
         {{kDeclined, Ok()}},
         {"1"},
         "",
         false},
        {"Variant51ConfirmsThenReads",
         "banklc.WT_JJSG",
         51,
         0,
         1,
         {{"1", Documents51()}, {"0", Number("W7")}},
         {CONFIRM_OK, READ_OK},
         {{Final("W7"), Ok()}},
         {"1", "0"},
         "",
         true},
        {"Variant51DecliningTheReadingCancels",
         "banklc.WT_JJSG",
         51,
         0,
         1,
         {{"1", Documents51()}},
         {CONFIRM_OK, READ_NO},
         {{kDeclined, Ok()}},
         {"1"},
         "",
         false},
        {"Variant52ReadsTheDocumentSplitAtATab",
         "banklc.WT_JJSG",
         52,
         0,
         1,
         {{"1", Question("风险揭示\t正文")}, {"0", Number("W8")}},
         {READ_OK},
         {{Final("W8"), Ok()}},
         {"1", "0"},
         "",
         true},
        {"Variant51UnknownLevelYesOpensTheQuestionnaire",
         "banklc.WT_JJSG",
         51,
         0,
         1,
         {{"1", hostsim::Row{{1223, "5"}}}},
         {},
         {{kUnknownLevel, Yes()}},
         {"1"},
         "service.service50",
         false},
        {"Variant51UnknownLevelNoGoesThroughTheDocuments",
         "banklc.WT_JJSG",
         51,
         0,
         1,
         {{"1", hostsim::Row{{1223, "5"}, {251, "请确认"}, {252, "@正文"}}}, {"0", Number("W9")}},
         {CONFIRM_OK, READ_OK},
         {{kUnknownLevel, No()}, {Final("W9"), Ok()}},
         {"1", "0"},
         "",
         true},
    };
}

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BankSteps : public BankStepsTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(BankSteps, AnswersAskTheirQuestionAndSendTheNextStep) {
    const StepCase& c = GetParam();
    Variant(c.variant);
    Switches(c.singleSign, c.riskStep);
    // Firm variant 51 checks the e-signature agreement before a purchase: signed.
    Server().On(2602, hostsim::RowsReply({hostsim::Row{{1223, "1"}}}));
    for (const auto& a : c.answers) {
        AnswerStep(a.first, a.second);
    }
    Load();
    ASSERT_NE(Open(c.feature), nullptr);
    ReadyToOrder();
    // One click runs all the steps, so every dialog and box needs its answer queued beforehand.
    for (DialogAct act : c.dialogs) {
        if (act == READ_OK) {
            AcceptReading();
        } else if (act == READ_NO) {
            DeclineReading();
        } else {
            AnswerConfirmation(act == CONFIRM_OK);
        }
    }
    for (const auto& b : c.boxes) {
        ExpectBox(b.first, b.second);
    }
    Click(kOrder);

    // Compares sequence as well as content: a step skipped, repeated or sent after a refusal fails
    // here.
    EXPECT_EQ(SentSteps(), c.steps);
    if (*c.opened) {
        ASSERT_FALSE(Records().opened.empty());
        EXPECT_EQ(Records().opened.back().id, c.opened);
        EXPECT_EQ(Records().opened.back().flag, 1);
    } else {
        // Only the questionnaire is ruled out; the record of opened features need not be empty.
        for (const auto& o : Records().opened) {
            EXPECT_NE(o.id, "service.service50");
        }
    }
    // A result clears the inputs; a declined question or the questionnaire keeps them.
    EXPECT_EQ(TextOf(kAmount), c.cleared ? "" : "1000");
    // However the order ended, the screen must be ready to take another.
    EXPECT_TRUE(IsEnabled(kOrder));
    EXPECT_FALSE(Host().IsBusy());
}

// The row's name becomes part of the test's name, so it must be unique and consist of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, BankSteps, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return info.param.name; });

} // namespace
} // namespace banktest
