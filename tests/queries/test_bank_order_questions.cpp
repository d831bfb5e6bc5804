// What the bank order's questions show and how they meet the rest of the screen: the prepared
// risk text in its box, the agreement in the reading dialog (title, whole body, mode 6 over the
// full screen with its one-second reading time), the suitability confirmation's texts, no host
// main window, and an order abandoned while a question is open or its answer still on its way.
#include "bank_steps_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace banktest {
namespace {

using orvtest::Ok;
using orvtest::Yes;

class BankQuestions : public BankStepsTest {
protected:
    void SetUp() override {
        BankStepsTest::SetUp();
        Switches(1, 1);
    }
    void Start(const char* feature = "banklc.WT_JJSG") {
        Load();
        ASSERT_NE(Open(feature), nullptr);
        ReadyToOrder();
    }
};

TEST_F(BankQuestions, RiskBoxShowsThePreparedTextWithItsCaptionAndOnlyYesAccepts) {
    AnswerStep("2", hostsim::Row{{1223, "0"}});
    AnswerStep("1", Question("第一行<br/>第二行<br />第三行\\r\\n第四行\\t完"));
    AnswerStep("0", Number("W1"));
    Start();
    ExpectBox("第一行\r\n    第二行\r\n    第三行\r\n第四行\t完", Yes());
    ExpectBox("您的请求已提交，委托编号:W1", Ok());
    Click(kOrder);
    const hostsim::BoxRecord& risk = Boxes().at(Boxes().size() - 2);
    EXPECT_EQ(risk.caption, "风险提示");
    EXPECT_EQ(risk.flags, 0x149u);

    // An empty risk text asks the default question.
    AnswerStep("1", hostsim::Row{{1223, "1"}, {149, ""}});
    ReadyToOrder();
    ExpectBox("该产品有风险，是否继续？", orvtest::No());
    ExpectBox("您的请求已取消", Ok());
    Click(kOrder);
    EXPECT_EQ(Boxes().back().caption, "提示");
    EXPECT_EQ(Boxes().back().flags, 0u);
}

struct DocumentCase {
    const char* name;
    std::string field;
    std::string title;
    std::string shown; // a part of the page; "" for an empty body
};

TEST_F(BankQuestions, AgreementIsReadAsTextWithItsTitleOverTheFullScreen) {
    const std::string longBody(20 * 1024, 'x');
    // "丂" ends in the byte of '@': it is never taken for the separator.
    const DocumentCase cases[] = {
        {"title and body", "远帆协议@第一条<br/>第二条", "远帆协议", "第一条\r\n    第二条"},
        {"no separator: all title", "远帆协议全文", "远帆协议全文", ""},
        {"empty title: the default", "@正文", "理财产品电子协议", "正文"},
        {"trail byte", "丂协议@正文", "丂协议", "正文"},
        {"a body of 20 KB whole", "长协议@" + longBody + "末尾", "长协议", longBody + "末尾"},
        {"markup stays text", "协议@<b>粗</b>", "协议", "&lt;b&gt;粗&lt;/b&gt;"},
    };
    for (const DocumentCase& c : cases) {
        SCOPED_TRACE(c.name);
        AnswerStep("2", Question(c.field));
        AnswerStep("1", hostsim::Row{{1223, "0"}, {146, "W2"}});
        Load();
        if (!Active()) {
            ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
        }
        ReadyToOrder();
        std::string caption;
        std::string page;
        bool agreeAtOnce = true;
        RECT rc{};
        HWND parent = nullptr;
        Dialogs()
            .On(IDD_READ_CONFIRM)
            .Do([&](HWND h) {
                caption = Caption(h);
                page = ShownPage(h);
                agreeAtOnce = IsEnabled(IDC_READ_AGREE);
                ::GetWindowRect(h, &rc);
                parent = ::GetParent(h);
            })
            .Advance(1000)
            .Tick(IDC_READ_AGREE)
            .Click(IDC_READ_CONFIRM);
        ExpectBox("您的请求已提交，委托编号:W2", Ok());
        Click(kOrder);
        EXPECT_EQ(caption, c.title);
        if (c.shown.empty()) {
            EXPECT_NE(page.find("<pre style=\"white-space:pre-wrap\"></pre>"), std::string::npos) << page;
        } else {
            EXPECT_NE(page.find(c.shown), std::string::npos) << page.substr(0, 200);
        }
        // Mode 6 with one second: the agree box only after it; over the full screen, owned by the
        // host's main window.
        EXPECT_FALSE(agreeAtOnce);
        EXPECT_EQ(rc.right - rc.left, ::GetSystemMetrics(SM_CXFULLSCREEN));
        EXPECT_EQ(rc.bottom - rc.top, ::GetSystemMetrics(SM_CYFULLSCREEN));
        EXPECT_EQ(parent, Host().MainWindow());
        EXPECT_EQ(SentSteps().back(), "1");
    }
}

TEST_F(BankQuestions, LongTitleIsCutOnACharacterBoundary) {
    // 49 two-byte characters and one ASCII letter in front: byte 98 would split the 49th.
    std::string title = "a";
    for (int i = 0; i < 49; ++i) {
        title += "协";
    }
    AnswerStep("2", Question(title + "@正文"));
    Start();
    std::string caption;
    Dialogs().On(IDD_READ_CONFIRM).Do([&](HWND h) { caption = Caption(h); }).Click(IDC_READ_CANCEL);
    ExpectBox("您的请求已取消", Ok());
    Click(kOrder);
    EXPECT_EQ(caption, title.substr(0, 97));
}

TEST_F(BankQuestions, SuitabilityConfirmationCarriesTheRiskTextAndTheOrderButtons) {
    Variant(71);
    Switches(0, 1);
    AnswerStep("1", Question("风险较高<br/>请确认"));
    AnswerStep("0", Number("W3"));
    Start();
    std::string text;
    std::string first;
    std::string second;
    Dialogs()
        .On(IDD_SUITABILITY_CONFIRM)
        .Do([&](HWND) {
            text = TextOf(IDC_SUITCONF_TEXT);
            first = TextOf(IDOK);
            second = TextOf(IDCANCEL);
        })
        .Click(IDOK);
    ExpectBox("您的请求已提交，委托编号:W3", Ok());
    Click(kOrder);
    EXPECT_EQ(text, "风险较高\r\n    请确认");
    EXPECT_EQ(first, "确认委托");
    EXPECT_EQ(second, "取消委托");
}

TEST_F(BankQuestions, WithoutAMainWindowTheQuestionCountsAsDeclined) {
    AnswerStep("2", Question("协议@正文"));
    Start();
    Settings().noMainWindow = true;
    ExpectBox("您的请求已取消", Ok());
    Click(kOrder);
    EXPECT_EQ(SentSteps(), std::vector<std::string>{"2"});
    EXPECT_EQ(TextOf(kAmount), "1000");
}

TEST_F(BankQuestions, AccountChangeWhileTheAgreementIsOpenSendsAndShowsNothing) {
    AnswerStep("2", Question("协议@正文"));
    AnswerStep("1", Number("W4"));
    Start();
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([this](HWND) { Host().SendAccountChanged(); })
        .Advance(1000)
        .Tick(IDC_READ_AGREE)
        .Click(IDC_READ_CONFIRM);
    Click(kOrder);
    Pump();
    EXPECT_EQ(SentSteps(), std::vector<std::string>{"2"});
    for (const hostsim::BoxRecord& box : Boxes()) {
        EXPECT_EQ(box.text.find("您的请求"), std::string::npos) << box.text;
    }
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kOrder));
}

TEST_F(BankQuestions, AnAbandonedOrdersLateAnswerArrivingDuringTheNextOrdersReadingIsIgnored) {
    AnswerStep("2", Question("协议@正文"));
    AnswerStep("1", Number("W5"));
    Start();
    // The first order's answer is held, and the order abandoned by an account change.
    HoldAnswers();
    Click(kOrder);
    ASSERT_EQ(Requests(2100).size(), 1u);
    const int lateSeq = Requests(2100).back().seq;
    HoldAnswers(false);
    Host().SendAccountChanged();
    Pump();
    for (const hostsim::PendingAnswer& p : Host().Answers().Waiting()) {
        if (p.request.seq != lateSeq) {
            Host().Answers().Release(p.request.seq);
        }
    }
    Pump();
    ASSERT_EQ(AnswersWaiting(), 1);

    // The second order: its agreement is open when the first order's answer comes.
    ReadyToOrder();
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([this, lateSeq](HWND) { Host().Answers().Release(lateSeq); })
        .Advance(1000)
        .Tick(IDC_READ_AGREE)
        .Click(IDC_READ_CONFIRM);
    ExpectBox("您的请求已提交，委托编号:W5", Ok());
    Click(kOrder);
    Pump();
    EXPECT_EQ(SentSteps(), (std::vector<std::string>{"2", "2", "1"}));
    EXPECT_EQ(AnswersWaiting(), 0);
}

} // namespace
} // namespace banktest
