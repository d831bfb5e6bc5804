// The host's message boxes: what each kind offers, how scripted answers map to
// results, and the strict checks on unexpected or mismatched boxes.
#include "sim_helpers.h"

#include <gtest/gtest-spi.h>

namespace orvtest {
namespace {

using hostsim::BoxAnswer;
using hostsim::BoxKind;
using hostsim::SimGuiUtility;

// One row of the table: the call to make, its flags and button texts, the scripted answer, and the
// number the call must return.
struct BoxCase {
    const char* name;
    BoxKind kind;
    UINT flags;
    const char* buttons; // null: no button texts
    BoxAnswer answer;
    int expect;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BoxCase;
// without it a failing row would be printed as raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxResults : public HostFixture, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxResults, AnswerBecomesTheStandardResult) {
    const BoxCase& c = GetParam();
    // The answer has to be scripted before the call, because the call itself consumes it and
    // returns the result.
    ExpectAnyBox(c.answer);
    // The cast is unchecked, so the module name and the interface type must belong together.
    IKxGUIUtility* gui = static_cast<IKxGUIUtility*>(Host().GetModule("KxGUIUtility"));
    int r = c.kind == BoxKind::MessageBox
                ? gui->MessageBox("text", "caption", c.flags, nullptr, c.buttons)
                : gui->MessageBoxEx("text", "caption", c.flags, nullptr, 1, c.buttons);
    EXPECT_EQ(r, c.expect);
    // ASSERT rather than EXPECT, so that a missing record ends the test before Boxes()[0] is read.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].result, c.expect);
    EXPECT_EQ(Boxes()[0].hasButtons, c.buttons != nullptr);
}

// An answer picks a button by position, name, label or raw result, and the number returned is not
// always the position: with 0x14F the third button gives 4, even when the second text is empty. In
// ExThreeLabel the wanted label is also the beginning of the third one, yet the result must be 1,
// so a prefix match must not win. High flag bits, as in 0x41 | 0x300000, leave the OK/Cancel pair
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BoxResults,
    ::testing::Values(
        BoxCase{"OkBox", BoxKind::MessageBox, 0x40, nullptr, BoxAnswer::Button(1), IDOK},
        BoxCase{"OkCancelFirst", BoxKind::MessageBox, 0x21, nullptr, BoxAnswer::Named("ok"), IDOK},
        BoxCase{"OkCancelSecond", BoxKind::MessageBox, 0x41, nullptr, BoxAnswer::Button(2), IDCANCEL},
        BoxCase{"OkCancelFlagsAbove", BoxKind::MessageBox, 0x41 | 0x300000, nullptr,
                BoxAnswer::Named("cancel"), IDCANCEL},
        BoxCase{"YesNo", BoxKind::MessageBox, 0x24, nullptr, BoxAnswer::Named("no"), IDNO},
        BoxCase{"HostYesNoRelabelled", BoxKind::MessageBox, 0x149, "签署,取消", BoxAnswer::Labelled("签署"),
                IDYES},
        BoxCase{"HostYesNoSecondLabel", BoxKind::MessageBox, 0x149, "是,否,", BoxAnswer::Labelled("否"),
                IDNO},
        BoxCase{"HostYesNoNoTexts", BoxKind::MessageBox, 0x149, nullptr, BoxAnswer::Button(1), IDYES},
        BoxCase{"RelabelledOkCancel", BoxKind::MessageBox, 0x21, "现在测评,以后测评",
                BoxAnswer::Labelled("以后测评"), IDCANCEL},
        BoxCase{"ExThreeButtons", BoxKind::MessageBoxEx, 0x14F, "继续交易,,重新测评", BoxAnswer::Button(3),
                4},
        BoxCase{"ExThreeLabel", BoxKind::MessageBoxEx, 0x14F, "确认交易,取消交易,确认交易并不再提示",
                BoxAnswer::Labelled("确认交易"), 1},
        BoxCase{"ExTwoButtons", BoxKind::MessageBoxEx, 0x147, "现在开始测评,以后再说", BoxAnswer::Button(2),
                2},
        BoxCase{"ExConfirm", BoxKind::MessageBoxEx, 0x100021, nullptr, BoxAnswer::Named("ok"), IDOK},
        BoxCase{"ExFifteen", BoxKind::MessageBoxEx, 0x2F, ",,重新问卷测评", BoxAnswer::Button(3), 4},
        BoxCase{"ExUnknownTypeAnyResult", BoxKind::MessageBoxEx, 0x4D, nullptr, BoxAnswer::Result(1), 1}),
    [](const ::testing::TestParamInfo<BoxCase>& i) { return std::string(i.param.name); });

class MessageBoxes : public HostFixture {
protected:
    IKxGUIUtility* Gui() { return static_cast<IKxGUIUtility*>(Host().GetModule("KxGUIUtility")); }
};

TEST_F(MessageBoxes, RecordsTextCaptionFlagsOwnerAndButtons) {
    ExpectBox("请输入交易密码", Ok());
    HWND owner = Host().MainWindow();
    Gui()->MessageBox("请输入交易密码", "提示", 0x40, owner, nullptr);
    ASSERT_EQ(Boxes().size(), 1u);
    const hostsim::BoxRecord& b = Boxes()[0];
    EXPECT_EQ(b.text, "请输入交易密码");
    EXPECT_EQ(b.caption, "提示");
    EXPECT_EQ(b.flags, 0x40u);
    EXPECT_EQ(b.owner, owner);
    EXPECT_TRUE(b.expected);
}

TEST_F(MessageBoxes, UnexpectedBoxFailsAStrictTestAndTakesTheFirstButton) {
    int r = Gui()->MessageBox("surprise", "提示", 0x21, nullptr, nullptr);
    EXPECT_EQ(r, IDOK);
    // The fault surfaces in FinishHost, not in the call. The macro passes only if that statement
    // produces exactly one non-fatal failure containing this text.
    EXPECT_NONFATAL_FAILURE(FinishHost(), "unexpected MessageBox");
}

TEST_F(MessageBoxes, UnexpectedBoxIsAllowedWhenNotStrict) {
    SetStrict(false);
    // Nothing is scripted, so the first button counts here too; for 0x24 that is Yes.
    EXPECT_EQ(Gui()->MessageBox("surprise", "提示", 0x24, nullptr, nullptr), IDYES);
    FinishHost();
    EXPECT_TRUE(Faults().empty());
}

TEST_F(MessageBoxes, ResponderAnswersBoxesNoExpectationWaitsFor) {
    std::vector<std::string> asked;
    // The lambda holds asked by reference, so it must be removed before the test body ends. It has
    // three outcomes: no answer for "pass", an impossible one for "bad", and cancel for the rest.
    Host().Gui().SetResponder([&](const hostsim::BoxRecord& box) -> std::optional<BoxAnswer> {
        asked.push_back(box.text);
        EXPECT_EQ(box.offered, (std::vector<int>{IDOK, IDCANCEL})); // filled before it is asked
        if (box.text == "pass") {
            return std::nullopt;
        }
        return box.text == "bad" ? BoxAnswer::Named("yes") : BoxAnswer::Named("cancel");
    });
    // An expectation comes first; the responder is not asked for its box.
    ExpectBox("expected", Ok());
    EXPECT_EQ(Gui()->MessageBox("expected", "提示", 0x21, nullptr, nullptr), IDOK);
    EXPECT_EQ(Gui()->MessageBox("asked", "提示", 0x21, nullptr, nullptr), IDCANCEL);
    EXPECT_EQ(asked, std::vector<std::string>{"asked"});
    ASSERT_EQ(Boxes().size(), 2u);
    // A box the responder answered counts as expected, just like one met by an expectation.
    EXPECT_TRUE(Boxes()[1].expected);
    EXPECT_TRUE(Faults().empty());
    // An answer the box cannot give is a fault, and the first button counts.
    EXPECT_EQ(Gui()->MessageBox("bad", "提示", 0x21, nullptr, nullptr), IDOK);
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_THAT(Faults()[0], orvtest::HasText("has no yes button")) << Faults()[0];
    // nullopt leaves the box unexpected.
    EXPECT_EQ(Gui()->MessageBox("pass", "提示", 0x21, nullptr, nullptr), IDOK);
    EXPECT_FALSE(Boxes().back().expected);
    Host().Gui().SetResponder(nullptr);
    // The fault from "bad" was provoked on purpose and must not stay in the host's list when the
    // test ends.
    Host().Faults().Clear();
}

TEST_F(MessageBoxes, ExpectedBoxNeverShownFails) {
    ExpectBox("never");
    EXPECT_NONFATAL_FAILURE(FinishHost(), "never shown");
}

TEST_F(MessageBoxes, OtherTextThanExpectedIsAFault) {
    ExpectBox("one text", Ok());
    Gui()->MessageBox("another text", "提示", 0x40, nullptr, nullptr);
    ASSERT_EQ(Faults().size(), 1u);
    // The fault has to mention what was expected, not merely report that a box came up.
    EXPECT_THAT(Faults()[0], orvtest::HasText("expected"));
    Host().Faults().Clear();
}

TEST_F(MessageBoxes, ContainingMatchesPartOfTheText) {
    ExpectBoxContaining("错误代码", Ok());
    Gui()->MessageBox("错误种类:1 错误代码:-1 错误信息:x", "信息提示", 0x10, nullptr, nullptr);
    // Finishing without a fault also shows that the expectation was used up by the partial match.
    FinishHost();
    EXPECT_TRUE(Faults().empty());
}

TEST_F(MessageBoxes, AnswerTheBoxCannotGiveIsAFault) {
    ExpectAnyBox(Yes());
    int r = Gui()->MessageBox("ok or cancel", "提示", 0x21, nullptr, nullptr);
    // 0x21 offers only OK and Cancel, so the scripted Yes falls back to the first button and the
    // mismatch is recorded as a fault.
    EXPECT_EQ(r, IDOK);
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_THAT(Faults()[0], orvtest::HasText("no yes button"));
    Host().Faults().Clear();
}

TEST_F(MessageBoxes, PasswordPromptIsScriptedLikeABox) {
    hostsim::BoxExpectation e;
    // The kind is set by hand so that the expectation meets a password prompt; Button(2) then
    // comes back as 2.
    e.kind = BoxKind::PasswordPrompt;
    e.text = "请输入密码";
    e.answer = Button(2);
    Expect(e);
    EXPECT_EQ(Gui()->PasswordPrompt(0, "请输入密码", "密码检验", Host().MainWindow()), 2);
    EXPECT_EQ(Boxes().at(0).caption, "密码检验");
}

TEST_F(MessageBoxes, WhileOpenRunsBeforeTheAnswer) {
    std::vector<std::string> order;
    hostsim::BoxExpectation e;
    e.answer = Ok();
    // No text is set in this expectation, so it accepts "x". The callback must run inside the
    // MessageBox call, which puts "open" ahead of the entry pushed after the call returns.
    e.whileOpen = [&] { order.push_back("open"); };
    Expect(e);
    Gui()->MessageBox("x", "y", 0, nullptr, nullptr);
    order.push_back("answered");
    EXPECT_EQ(order, (std::vector<std::string>{"open", "answered"}));
}

TEST_F(MessageBoxes, QueryOnlyModeAndEditFocusNotices) {
    EXPECT_EQ(Gui()->IsQueryOnlyMode(), 0);
    Host().Gui().SetQueryOnlyMode(1);
    EXPECT_EQ(Gui()->IsQueryOnlyMode(), 1);
    Gui()->NotifyEditFocus();
    Gui()->NotifyEditFocus();
    // Notices are counted, not merged: two calls give 2.
    EXPECT_EQ(Host().Gui().EditFocusNotices(), 2);
}

TEST(OfferedResults, KnownAndUnknownKinds) {
    EXPECT_EQ(SimGuiUtility::OfferedResults(BoxKind::MessageBox, 0x149, {}), (std::vector<int>{6, 7}));
    // A MessageBox type that is not known offers an empty list instead of a guess.
    EXPECT_EQ(SimGuiUtility::OfferedResults(BoxKind::MessageBox, 0x14B, {}), std::vector<int>{});
    // The list follows button order, not numeric order: Yes 6, No 7, then Cancel 2.
    EXPECT_EQ(SimGuiUtility::OfferedResults(BoxKind::MessageBox, 0x23, {}), (std::vector<int>{6, 7, 2}));
    // For an unknown MessageBoxEx type the texts decide: two labels give results 1 and 2.
    EXPECT_EQ(SimGuiUtility::OfferedResults(BoxKind::MessageBoxEx, 0x4D, {"a", "b"}),
              (std::vector<int>{1, 2}));
}

} // namespace
} // namespace orvtest
