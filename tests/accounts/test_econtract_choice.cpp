// Product choice and reading on the e-contract screen, by group of firm variants, and the
// risk-assessment status check the e-contract screens share.
#include "accounts/econtract_fixture.h"

#include "orvanta/accounts/check_risk_flag.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_compliance.h"

#include <gtest/gtest.h>

#include <functional>

using namespace econtracttest;

namespace {

// Chooses products on the e-contract screen under several firm variants and checks the dialogs,
// requests and controls that follow. Answer 160 supplies the products of list 1 and 158 the signed
// contracts of list 2; choosing a product may ask for its text with 162, and signing sends 156.
// Before any of that, the risk-assessment status can turn the user away to the assessment screen.
// Answers, flags and dialog scripts are therefore set up before the action that needs them. The
// table tests open and close a screen for each case, so one variant's state does not reach the
// next.
struct ChoiceCase {
    const char* name;
    int variant;
    bool link;                                // chosen by the link cell (12, 26, 93), else by a row
    std::function<void(ui::Script&)> dialogs; // what the user does in the reading dialogs
    bool asks162;
    size_t signs; // 156 requests sent by the choice itself
    // The agree button's enabled state is compared only when the button is shown, so the value is
    // without effect in rows where agreeShown is false. rowsShown stands for two controls, the
    // risk and the contract check.
    bool agreeShown, agreeEnabled, passwordShown, readShown, rowsShown;
    const char* title2;
};

} // namespace

// Adds to the common fixture the steps shared by the two refusals of variant 26, which differ in
// stored state and message.
class EContractChoice : public EContractTest {
protected:
    void RefusedLink(const char* state, const char* text);
};

TEST_F(EContractChoice, ByVariantGroup) {
    auto none = [](ui::Script&) {};
    // Closing the reading dialog counts as declining: the agree button stays hidden and nothing is
    // signed. Variant 42 differs from the other declined cases by keeping the product's title.
    auto decline = [](ui::Script& s) { s.On(IDD_READ_CONFIRM).Close(); };
    // The tick has to come before the accept click. In variant 3 accepting signs at once, so a 156
    // request goes out without the agree button being used.
    auto notice = [](ui::Script& s) { s.On(IDD_NOTICE).Click(IDC_NOTICE_TICK).Click(IDC_NOTICE_ACCEPT); };
    const ChoiceCase cases[] = {
        {"default", 0, false, none, true, 0, true, true, false, false, false, "稳盈一号电子合约"},
        {"16", 16, false, none, false, 0, true, true, true, false, false, ""},
        {"36", 36, false, none, false, 0, true, false, false, true, false, "稳盈一号电子合约"},
        {"70", 70, false, none, false, 0, true, false, false, true, false, "稳盈一号电子合约"},
        {"12", 12, true, none, true, 0, true, false, false, false, true, "稳盈一号电子合约"},
        {"93", 93, true, none, true, 0, true, false, false, false, true, "稳盈一号电子合约"},
        {"24 declined", 24, false, decline, false, 0, false, false, false, false, false, ""},
        {"71 declined", 71, false, decline, false, 0, false, false, false, false, false, ""},
        {"42 declined", 42, false, decline, false, 0, false, false, false, false, false, "稳盈一号电子合约"},
        {"61 declined", 61, false, decline, false, 0, false, false, false, false, false, ""},
        {"3 notice accepted", 3, false, notice, true, 1, false, false, false, false, false, ""},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.variant == 24 || c.variant == 71) {
            UserFlag("DZHTBZCheckRiskFlag", "DZHTCheckRiskFlag", "1");
        }
        Answer(160, {Product("391001", "稳盈一号")});
        Answer(162, {{{149, "合同条款全文"}, {1227, "P-162"}, {1249, "R"}, {1256, "D"}, {251, "S"}}});
        Answer(156, {{{149, "done"}}});
        IFeature* f = OpenScreen(c.variant);
        ASSERT_NE(f, nullptr);
        // Counted after opening, so requests sent by the screen's start are not taken for the
        // choice's own.
        const size_t texts = Requests(162).size();
        const size_t signs = Requests(156).size();
        // The dialog script is queued before the row is picked, because the dialogs appear while
        // the choice is being handled.
        c.dialogs(Dialogs());
        if (c.signs) {
            // The box shows field 149 of the 156 answer, set to "done" above, so it belongs to the
            // cases that sign.
            ExpectBox("done");
        }
        if (c.link) {
            Link(0, kList1);
        } else {
            PickRow(0, kList1);
        }
        Pump();
        EXPECT_EQ(Requests(162).size() > texts, c.asks162);
        if (c.asks162) {
            EXPECT_EQ(FieldOf(LastRequest(162), 140), "391001");
        }
        EXPECT_EQ(Requests(156).size() - signs, c.signs);
        EXPECT_EQ(IsShown(kAgree), c.agreeShown);
        if (c.agreeShown) {
            EXPECT_EQ(IsEnabled(kAgree), c.agreeEnabled);
        }
        EXPECT_EQ(IsShown(kPassword), c.passwordShown);
        EXPECT_EQ(IsShown(kRead), c.readShown);
        EXPECT_EQ(IsShown(kCheckRisk), c.rowsShown);
        EXPECT_EQ(IsShown(kCheckContract), c.rowsShown);
        EXPECT_EQ(std::string(TextOf(kTitle2)), std::string(c.title2));
        Close(f);
        Pump();
    }
}

TEST_F(EContractChoice, RowBeyondTheAnswerChoosesNoProduct) {
    // A product chosen before is never kept for a row the answer lacks.
    Answer(160, {Product("391001", "稳盈一号")});
    // The first choice has to succeed, so that there is a product, a title and a visible agree
    // button that could wrongly survive the second one.
    Answer(162, {{{149, "合同"}, {1227, "P"}}});
    ASSERT_NE(OpenScreen(0), nullptr);
    PickRow(0, kList1);
    Pump();
    ASSERT_TRUE(IsShown(kAgree));
    ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, kList1, reinterpret_cast<LPARAM>("3"));
    Pump();
    EXPECT_FALSE(IsShown(kAgree));
    EXPECT_EQ(std::string(TextOf(kTitle2)), "");
    // The agree button is hidden by now and cannot be clicked, so its command goes straight to the
    // window. The handler must notice that no product is chosen, say so and send no 156.
    ExpectBox("所签署合约相关的产品代码不存在");
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kAgree, BN_CLICKED), 0);
    Pump();
    EXPECT_TRUE(Requests(156).empty());
}

TEST_F(EContractChoice, EmptyDocumentText) {
    Answer(160, {Product("391001", "稳盈一号")});
    Answer(162, {});
    ASSERT_NE(OpenScreen(0), nullptr);
    PickRow(0, kList1);
    Pump();
    // An answer without rows puts this notice in the text's place and disables the agree button,
    // which the same variant enables when a text arrives.
    EXPECT_EQ(std::string(TextOf(kText)), "查找不到该协议的内容！");
    EXPECT_FALSE(IsEnabled(kAgree));
}

TEST_F(EContractChoice, Variant26HandTicksAreUndone) {
    Answer(160, {Product("391001", "稳盈一号")});
    Answer(162, {{{149, "合同条款"}, {1227, "P"}, {1249, "R"}, {1256, "D"}, {251, "S"}}});
    ASSERT_NE(OpenScreen(26), nullptr);
    Link(0, kList1);
    Pump();
    for (int id : {kCheckRisk, kCheckDecl, kCheckContract, kCheckDesc}) {
        Click(id);
        Pump();
        // A click normally toggles a check box, so finding it clear after one click shows that the
        // screen took the tick back. The agree button therefore cannot be enabled by hand.
        EXPECT_EQ(::SendMessageA(Item(id), BM_GETCHECK, 0, 0), BST_UNCHECKED) << id;
    }
    EXPECT_FALSE(IsEnabled(kAgree));
}

// Variant 26 refuses the link cell without a valid assessment, in a standard window box, and
// opens the assessment.
void EContractChoice::RefusedLink(const char* state, const char* text) {
    // These settings make CheckRiskFlag return the state passed in, "0" or "3": the assessment is
    // switched on, the have-key is "1" and the questionnaire has not been completed.
    ConfigKey("WTFUNC", "JJCP", "1");
    UserFlag("JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", "1");
    UserFlag("JJCPCheckRiskFlag", "JJCPCheckRiskFlag", state);
    UserFlag("JJCPCheckRiskFlag", "HaveJJCP", "0");
    Answer(160, {Product("391001", "稳盈一号")});
    ASSERT_NE(OpenScreen(26), nullptr);
    Dialogs().OnMessageBox(text).Answer(IDOK);
    Link(0, kList1);
    Pump();
    EXPECT_TRUE(Requests(162).empty());
    EXPECT_TRUE(Opened("fund.JJCP"));
    // The expected message box is part of the dialog script, so an empty remainder proves that it
    // really appeared.
    EXPECT_EQ(Dialogs().Remaining(), 0u);
}

TEST_F(EContractChoice, Variant26RefusesTheUnassessed) {
    RefusedLink("0", "您尚未进行投资人风险承受能力测评,请先完成测评后继续操作");
}

TEST_F(EContractChoice, Variant26RefusesAnExpiredAssessment) {
    RefusedLink("3", "您的测评已过期,请重新测评!");
}

// The same refusal in the default variant, reached by picking a row. The message is expected as
// the program's own box here, not as a standard window box as in variant 26.
TEST_F(EContractChoice, GuidedFlowSendsTheUnassessedToTheAssessment) {
    ConfigKey("WTFUNC", "JJCP", "1");
    UserFlag("JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", "1");
    UserFlag("JJCPCheckRiskFlag", "JJCPCheckRiskFlag", "0");
    Answer(160, {Product("391001", "稳盈一号")});
    ASSERT_NE(OpenScreen(0), nullptr);
    ExpectBox("您尚未进行投资人风险承受能力测评,请先完成测评后继续操作");
    PickRow(0, kList1);
    Pump();
    EXPECT_TRUE(Requests(162).empty());
    EXPECT_TRUE(Opened("fund.JJCP"));
}

TEST_F(EContractChoice, CheckRiskFlagTruthTable) {
    struct Case {
        const char* have; // null: no key
        const char* state;
        const char* done;
        int jjcp, buse;
        int expected;
    };
    // The result is 0 or 3 only if one of the two settings is on, the have-key is "1", the
    // questionnaire is not done and the state is that number. Other combinations give 1. The case
    // without keys must stay first, since the later ones leave theirs stored.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, 1, 0, 1}, // nothing stored
        {"0", "0", "0", 1, 0, 1},             // no have-key: the state does not count
        {"1", "0", "0", 1, 0, 0},             // not assessed
        {"1", "3", "0", 1, 0, 3},             // expired
        {"1", "3", "0", 0, 1, 3},             // through the link setting
        {"1", "0", "0", 0, 0, 1},             // neither setting
        {"1", "0", "1", 1, 0, 1},             // completed
        {"1", "3", "1", 1, 0, 1},             // expired, then the questionnaire taken here
        {"1", "2", "0", 1, 0, 1},             // another state
    };
    ASSERT_NE(OpenScreen(0), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.have ? c.have : "-") + "/" + (c.state ? c.state : "-"));
        if (c.have) {
            UserFlag("JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", c.have);
            UserFlag("JJCPCheckRiskFlag", "JJCPCheckRiskFlag", c.state);
            UserFlag("JJCPCheckRiskFlag", "HaveJJCP", c.done);
        }
        // Both globals are assigned in each pass after the screen is open, so the values tested do
        // not depend on what opening made of the configuration.
        g_JJCP = c.jjcp;
        g_buse = c.buse;
        EXPECT_EQ(CheckRiskFlag(&Host()), c.expected);
    }
}

TEST_F(EContractChoice, SignedListActionsGoToListTwoOnly) {
    struct Case {
        int variant;
        int button;
        const char* title;
    };
    // 7310: the risk disclosure; 7318: the contract under its title; 7320 in variant 71: the
    // product description, under the risk disclosure's title.
    const Case cases[] = {
        {24, 7310, "风险揭示书"},
        {24, 7318, "旧合同电子签名合同"},
        {71, 7320, "风险揭示书"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        UserFlag("DZHTBZCheckRiskFlag", "DZHTCheckRiskFlag", "1");
        Answer(160, {Product("391001", "稳盈一号")});
        Answer(158, {Product("391009", "旧合同")});
        IFeature* f = OpenScreen(c.variant);
        ASSERT_NE(f, nullptr);
        // A row of list 2 reported without a pending action does nothing, and never list 1's flow.
        const size_t texts = Requests(162).size();
        PickRow(0, kList2);
        Pump();
        EXPECT_EQ(Requests(162).size(), texts);
        // Selecting sets the row the buttons act on; the PickRow before it has shown that
        // reporting a row of list 2 starts nothing by itself.
        ASSERT_TRUE(List(kList2)->Select(0));
        std::string title;
        Dialogs()
            .On(IDD_READ_CONFIRM)
            .Do([&](HWND h) {
                char buf[256] = {};
                ::GetWindowTextA(h, buf, sizeof buf);
                // The caption is copied while the dialog is open, as its window is gone once the
                // script closes it. The variable lives outside the script so it can be compared
                // afterwards.
                title = buf;
            })
            .Close();
        Click(c.button);
        Pump();
        EXPECT_EQ(title, c.title);
        // The count is still the one from before the pick, so showing a signed contract's
        // documents asks for no text through 162, and closing the dialog signs nothing.
        EXPECT_EQ(Requests(162).size(), texts);
        EXPECT_TRUE(Requests(156).empty());
        Close(f);
        Pump();
    }
}
