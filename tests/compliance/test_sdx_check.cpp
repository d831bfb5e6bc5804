// The suitability check over scripted 198 exchanges: what each answer leads to, the fields every
// exchange sends, the token the caller ends with, the owner of the dialogs and the depth limit.
#include "compliance/sdx_fixture.h"

#include "orvanta/compliance/compliance_literals.h"

#include <string>
#include <vector>

namespace sdxtest {
namespace {

using hostsim::BoxKind;
using hostsim::ErrorReply;
using hostsim::NoAnswerReply;
using hostsim::Reply;
using hostsim::RowsReply;
using orvtest::Cancel;
using orvtest::Ok;
using orvtest::SameCalls;

const char kInfoCaption[] = "信息提示";
const char kPage[] = "PC.fund.WT_JJSG";

class SdxCheck : public SdxFixture {
protected:
    void ExpectInfoBox(const std::string& text) {
        hostsim::BoxExpectation e;
        e.text = text;
        e.caption = std::string(kInfoCaption);
        e.kind = BoxKind::MessageBox;
        Expect(e);
    }
    void CheckLastBox(UINT flags, HWND owner) {
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(flags, Boxes().back().flags);
        EXPECT_EQ(owner, Boxes().back().owner);
    }
};

// The first exchange's answer alone decides: no dialog, no further request.
TEST_F(SdxCheck, FirstAnswerOutcomes) {
    Reply late = RowsReply({Answer("4")});
    late.latencyMs = SDX_WAIT_MS + 1;
    struct Case {
        const char* name;
        Reply reply;
        int result;
        const char* box;   // the error text shown, or null
        const char* token; // the caller's token afterwards ("T0" before)
    };
    const Case cases[] = {
        {"time-out", NoAnswerReply(), SDX_RC_CONTINUE, nullptr, "T0"},
        {"answer after the wait", late, SDX_RC_CONTINUE, nullptr, "T0"},
        {"server error", ErrorReply(1, -10060, "系统繁忙"), SDX_RC_FAILED, "系统繁忙", "T0"},
        {"refused", RowsReply({Answer("4", "", "L", "T1")}), SDX_RC_BLOCKED, nullptr, "T0"},
        {"done with a token", RowsReply({Answer("0", "", "L", "T1")}), SDX_RC_CONTINUE, nullptr, "T1"},
        {"done without a token", RowsReply({Answer("0")}), SDX_RC_CONTINUE, nullptr, ""},
        {"another code", RowsReply({Answer("5", "", "", "T2")}), SDX_RC_CONTINUE, nullptr, "T2"},
        {"code not a number", RowsReply({Answer("abc", "", "", "T3")}), SDX_RC_CONTINUE, nullptr, "T3"},
        {"code missing", RowsReply({Row{{FIELD_FLOW_TOKEN, "T4"}}}), SDX_RC_CONTINUE, nullptr, "T4"},
        {"no rows", RowsReply({}), SDX_RC_CONTINUE, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t boxes = Boxes().size();
        const size_t requests = Requests(FUNC_SDX_CHECK).size();
        Server().Once(FUNC_SDX_CHECK, c.reply);
        if (c.box)
            ExpectInfoBox(c.box);
        CString token("T0");
        EXPECT_EQ(c.result, Check(kPage, &token));
        EXPECT_STREQ(c.token, token);
        EXPECT_EQ(requests + 1, Requests(FUNC_SDX_CHECK).size());
        EXPECT_EQ(boxes + (c.box ? 1 : 0), Boxes().size());
        if (c.box)
            CheckLastBox(0x40, Host().MainWindow());
    }
}

// Code 7 twice, then 0: three exchanges, each with the eight fields in order, the later ones with
// the list and token the previous answer returned, "" as screen mode and the same 0xFF market.
TEST_F(SdxCheck, NextExchangesCarryTheReturnedListAndToken) {
    Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("7", "", "L2,", "T2")}));
    Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("7", "", "L3,", "T3")}));
    Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("0", "", "", "T4")}));
    CString token("T1");
    EXPECT_EQ(SDX_RC_CONTINUE, Check(kPage, &token, SDX_CHECK_PRODUCT, "000001", "A393", "P1227", "SM"));
    EXPECT_STREQ("T4", token);

    const std::vector<hostsim::Request> sent = Requests(FUNC_SDX_CHECK);
    ASSERT_EQ(3u, sent.size());
    EXPECT_TRUE(SameCalls(sent[0], Fields("000001", "A393", kPage, SDX_CHECK_PRODUCT, "SM", "P1227", "T1")));
    EXPECT_TRUE(SameCalls(sent[1], Fields("000001", "A393", kPage, "L2,", "", "P1227", "T2")));
    EXPECT_TRUE(SameCalls(sent[2], Fields("000001", "A393", kPage, "L3,", "", "P1227", "T3")));
    for (const hostsim::Request& r : sent)
        EXPECT_EQ(hostsim::SendMode::NoNotice, r.mode);
}

TEST_F(SdxCheck, PasswordPrompt) {
    // Refused: the caller stops and nothing more is sent.
    Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("10", "", "L2,", "T2")}));
    Expect(hostsim::BoxExpectation{
        "请输入密码", false, std::string("密码检验"), BoxKind::PasswordPrompt, Cancel(), {}});
    CString token("T1");
    EXPECT_EQ(SDX_RC_REDIRECTED, Check(kPage, &token));
    EXPECT_STREQ("T1", token);
    EXPECT_EQ(1u, Requests(FUNC_SDX_CHECK).size());
    EXPECT_EQ(Host().MainWindow(), Boxes().back().owner);

    // Confirmed: the next exchange with the answer's list and token.
    Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("10", "", "L2,", "T2")}));
    Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("0", "", "", "T3")}));
    Expect(hostsim::BoxExpectation{
        "请输入密码", false, std::string("密码检验"), BoxKind::PasswordPrompt, Ok(), {}});
    EXPECT_EQ(SDX_RC_CONTINUE, Check(kPage, &token));
    EXPECT_STREQ("T3", token);
    const std::vector<hostsim::Request> sent = Requests(FUNC_SDX_CHECK);
    ASSERT_EQ(3u, sent.size());
    EXPECT_TRUE(SameCalls(sent[2], Fields("", "", kPage, "L2,", "", "", "T2")));
}

// The holdings page shows the answer's part 4 with part 7 as caption, cut at whole characters,
// and opens no dialog.
TEST_F(SdxCheck, HoldingsPageShowsAMessage) {
    std::string longText, longCaption;
    for (int i = 0; i < 150; ++i)
        longText += "风";
    for (int i = 0; i < 30; ++i)
        longCaption += "险";
    struct Case {
        const char* page;
        std::string text;
        std::string box;
        std::string caption;
    };
    const Case cases[] = {
        {SDX_PAGE_HOLDINGS, "1{T}2{T}3{T}持仓产品风险较高{T}5{T}6{T}风险提示", "持仓产品风险较高",
         "风险提示"},
        {"pc.FUND.cx_jjfecx", "1{T}2{T}3{T}文本{T}5{T}6{T}标题{T}8", "文本", "标题"},
        {SDX_PAGE_HOLDINGS, "1{T}2{T}3{T}只有四段", "只有四段", ""},
        // A '{' that is the second byte of a character does not split.
        {SDX_PAGE_HOLDINGS, "1{T}2{T}3{T}A\x81{T}B{T}5{T}6{T}C", "A\x81{T}B", "C"},
        // 255 bytes hold 127 characters, 49 bytes 24.
        {SDX_PAGE_HOLDINGS, "1{T}2{T}3{T}" + longText + "{T}5{T}6{T}" + longCaption, longText.substr(0, 254),
         longCaption.substr(0, 48)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("0", c.text, "", "T9")}));
        Expect(hostsim::BoxExpectation{c.box, false, c.caption, BoxKind::MessageBox, Ok(), {}});
        CString token("T1");
        EXPECT_EQ(SDX_RC_CONTINUE, Check(c.page, &token));
        CheckLastBox(0x40, Host().MainWindow());
        EXPECT_STREQ("T1", token);
    }
}

// Code 8 with a text: the SMS dialog over the answer, owned by the main window (web view). A
// verified code lets the caller go on; the dialog closed any other way stops it. The check's own
// request goes out once; the dialog's verification carries the second row's token and list, the
// check's item code and page, and the typed code.
TEST_F(SdxCheck, SmsDialog) {
    Host().Settings().hasWebView = TRUE;
    struct Case {
        const char* text; // a text of fewer than seven parts still asks for the code
        INT_PTR ending;   // IDOK: a code verified; IDCANCEL: "取消"; IDABORT: ended from outside
        bool escape;      // Esc in place of "取消"
        const char* phone;
        int result;
    };
    const Case cases[] = {
        {"1{T}2{T}3{T}4{T}5{T}6{T}138****0000", IDOK, false, "138****0000", SDX_RC_CONTINUE},
        {"1{T}2{T}3{T}4{T}5{T}6{T}138****0000", IDCANCEL, false, "138****0000", SDX_RC_BLOCKED},
        {"1{T}2{T}3{T}4{T}5{T}6{T}138****0000", IDCANCEL, true, "138****0000", SDX_RC_BLOCKED},
        {"请输入验证码", IDOK, false, "", SDX_RC_CONTINUE},
        {"请输入验证码", IDABORT, false, "", SDX_RC_BLOCKED},
    };
    size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " " + std::to_string(c.ending) + (c.escape ? " esc" : ""));
        m_dialogs.clear();
        std::string phone = "<not shown>";
        ui::Script& step =
            Dialogs().On(IDD_SMS_VERIFY).Do([this, &phone](HWND) { phone = TextOf(IDC_SMS_PHONE); });
        if (c.escape)
            step.Do([this](HWND h) { m_dialogs.push_back(Seen(h)); }).Key(IDC_SMS_CODE, VK_ESCAPE);
        else
            AnswerSms(c.ending);
        Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("8", c.text, "SMS.SEND,", "S1"),
                                                 Answer("0", "", "SMS.CHECK,", "S2")}));
        CString token("T1");
        EXPECT_EQ(c.result, Check(kPage, &token, SDX_CHECK_PRODUCT, "000001"));
        EXPECT_STREQ("T1", token);
        EXPECT_EQ(c.phone, phone);
        ASSERT_EQ(1u, m_dialogs.size());
        EXPECT_EQ(static_cast<UINT>(IDD_SMS_VERIFY), m_dialogs[0].templateId);
        EXPECT_EQ(Addin(), m_dialogs[0].owner);
        EXPECT_EQ(Host().MainWindow(), m_dialogs[0].parent);
        EXPECT_EQ(c.text, m_dialogs[0].firstText);
        EXPECT_EQ(2, m_dialogs[0].rows);
        EXPECT_EQ("000001", m_dialogs[0].itemCode);
        EXPECT_EQ(kPage, m_dialogs[0].pageId);
        EXPECT_TRUE(m_dialogs[0].moduleState);

        // The check's exchange, and the dialog's verification when a code was verified.
        expected += c.ending == IDOK ? 2 : 1;
        const std::vector<hostsim::Request> sent = Requests(FUNC_SDX_CHECK);
        ASSERT_EQ(expected, sent.size());
        if (c.ending == IDOK)
            EXPECT_TRUE(
                SameCalls(sent.back(), {Text(FIELD_FLOW_TOKEN, "S2"), Text(FIELD_ITEM_CODE, "000001"),
                                        Text(FIELD_CHECK_LIST, "SMS.CHECK,"),
                                        Text(FIELD_PARAM_TEXT, kSmsCode), Text(FIELD_PAGE_ID, kPage)}));
        else
            EXPECT_EQ("T1", sent.back().Get(FIELD_FLOW_TOKEN)) << "the check's own exchange is the last";
    }
}

// The module's state is the current one while a dialog is up, and only then.
TEST_F(SdxCheck, ModuleStateWhileTheDialogIsUp) {
    const size_t depth = AfxGetModuleStateDepth();
    PressConsent(-1, IDCANCEL);
    Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("0", ConsentText(1, "同意"), "", "T2")}));
    CString token("T1");
    EXPECT_EQ(SDX_RC_CONTINUE, Check(kPage, &token));
    ASSERT_EQ(1u, m_dialogs.size());
    EXPECT_TRUE(m_dialogs[0].moduleState);
    EXPECT_EQ(depth + 1, m_dialogs[0].stateDepth);
    EXPECT_EQ(depth, AfxGetModuleStateDepth());
    // Closed without a button: the caller goes on with its token.
    EXPECT_STREQ("T1", token);
}

// The owner of the dialogs: the main window with a web view, else the host's page window, the
// main window when the page gives none; -2 without a window, -3 for a handle that is no window.
TEST_F(SdxCheck, DialogOwner) {
    struct Case {
        const char* name;
        BOOL webView;
        bool writePage;
        HWND pageHandle;
        bool noMain;
        int result; // 0: the dialog opened
        int parent; // 1 main, 2 page
    };
    const HWND dead = reinterpret_cast<HWND>(static_cast<uintptr_t>(0x7FFF0123));
    const Case cases[] = {
        {"web view: main window", TRUE, true, nullptr, false, SDX_RC_CONTINUE, 1},
        {"no web view: page window", FALSE, true, nullptr, false, SDX_RC_CONTINUE, 2},
        {"no page window: main window", FALSE, false, nullptr, false, SDX_RC_CONTINUE, 1},
        {"no window at all", FALSE, false, nullptr, true, SDX_RC_NO_PARENT, 0},
        {"web view without a main window", TRUE, true, nullptr, true, SDX_RC_NO_PARENT, 0},
        {"page handle without a window object", FALSE, true, dead, false, SDX_RC_NO_CWND, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings().hasWebView = c.webView;
        Settings().writeHostPageWindow = c.writePage;
        Settings().hostPageHandle = c.pageHandle;
        Settings().noMainWindow = c.noMain;
        m_dialogs.clear();
        const size_t pageCalls = Records().hostPages.size();
        if (c.parent)
            PressConsent(-1, IDCANCEL);
        Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("0", ConsentText(1, "同意"))}));
        EXPECT_EQ(c.result, Check());
        if (c.parent) {
            ASSERT_EQ(1u, m_dialogs.size());
            EXPECT_EQ(c.parent == 1 ? Host().MainWindow() : Host().PageWindow(), m_dialogs[0].parent);
        } else {
            EXPECT_TRUE(m_dialogs.empty());
        }
        if (c.webView) {
            EXPECT_EQ(pageCalls, Records().hostPages.size());
        } else {
            ASSERT_EQ(pageCalls + 1, Records().hostPages.size());
            const hostsim::HostPageCall& call = Records().hostPages.back();
            EXPECT_EQ("", call.name);
            EXPECT_EQ((std::vector<int>{0, 122, 1, 0, 0, 0, 0}),
                      (std::vector<int>{call.a, call.b, call.c, call.d, call.e, call.f, call.g}));
        }
    }
    Settings().noMainWindow = false;
    EXPECT_TRUE(Boxes().empty());
}

// A server that keeps asking for more: the 17th exchange is not sent; the caller stops with a
// message owned by the window that exchange would have had.
TEST_F(SdxCheck, SeventeenthExchangeIsBlocked) {
    struct Case {
        const char* name;
        Row answer;
        bool prompt;
        bool consent;
    };
    const Case cases[] = {
        {"code 7", Answer("7", "", "L,", "T"), false, false},
        {"code 10", Answer("10", "", "L,", "T"), true, false},
        {"consent kind 7", Row(), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server().Clear();
        if (c.consent) {
            Server().On(FUNC_SDX_CHECK, ConsentReply({Button(7, "T7", "L7,")}, "继续"));
            // One dialog per exchange, each closed before the next exchange goes out.
            for (int i = 0; i < SDX_MAX_EXCHANGES; ++i)
                PressConsent(0);
        } else {
            Server().On(FUNC_SDX_CHECK, RowsReply({c.answer}));
        }
        if (c.prompt)
            for (int i = 0; i < SDX_MAX_EXCHANGES; ++i)
                Expect(hostsim::BoxExpectation{"请输入密码", false, {}, BoxKind::PasswordPrompt, Ok(), {}});
        ExpectInfoBox(compliance_text::kSdxTooManyExchanges);
        const size_t before = Requests(FUNC_SDX_CHECK).size();
        EXPECT_EQ(SDX_RC_BLOCKED, Check());
        EXPECT_EQ(before + SDX_MAX_EXCHANGES, Requests(FUNC_SDX_CHECK).size());
        EXPECT_TRUE(Dialogs().Done());
        CheckLastBox(0x40, c.consent ? Host().PageWindow() : Host().MainWindow());
    }
}

// A check that runs while another one has its dialog up (the login-time handling entered from the
// host's idle step) keeps its own exchanges, depth and token.
TEST_F(SdxCheck, CheckInsideADialog) {
    int inner = 99;
    CString innerToken("I0");
    Dialogs()
        .On(IDD_CONSENT_DOCS)
        .Do([this, &inner, &innerToken](HWND) {
            Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("7", "", "LI,", "I1")}));
            Server().Once(FUNC_SDX_CHECK, ErrorReply(1, 5, "登录检查失败"));
            ExpectInfoBox("登录检查失败");
            inner = RunSdxCheck(&Host().Gui(), Addin(), &Host(), Host().MainWindow(), "", "", "",
                                FIELD_125_ALL, "LOGIN,", SDX_PAGE_LOGIN, 0, &innerToken, "");
        })
        .Advance(kConsentStartMs)
        .Click(kConsentButtons[0]);
    Server().Once(FUNC_SDX_CHECK, ConsentReply({Button(6, "T6", "L6,")}, "同意"));
    CString token("T1");
    EXPECT_EQ(SDX_RC_KIND6, Check(kPage, &token));
    EXPECT_STREQ("T6", token);
    EXPECT_EQ(SDX_RC_FAILED, inner);
    EXPECT_STREQ("I1", innerToken);
    const std::vector<hostsim::Request> sent = Requests(FUNC_SDX_CHECK);
    ASSERT_EQ(3u, sent.size());
    EXPECT_EQ(SDX_PAGE_LOGIN, sent[2].Get(FIELD_PAGE_ID));
    EXPECT_EQ("LI,", sent[2].Get(FIELD_CHECK_LIST));
}

// An answer of the add-in's own requests may arrive while the check's dialog is up and show a box
// of its own; the check then goes on with its own button.
TEST_F(SdxCheck, SinkBoxDuringTheDialog) {
    struct BoxSink : IJobSink {
        IKxGUIUtility* gui = nullptr;
        int answers = 0;
        void OnJobAnswer(LPARAM, int, IKxJob*) override {
            ++answers;
            gui->MessageBox("风险测评已过期", "提示", 0x40, nullptr, nullptr);
        }
    } sink;
    sink.gui = &Host().Gui();
    Server().On(FUNC_RISK_STATUS_QUERY, RowsReply({Row{{FIELD_RESULT_CODE, "1"}}}));
    IKxClient* client = nullptr;
    IKxJob* job = nullptr;
    int answersBeforeThePress = -1;
    Dialogs()
        .On(IDD_CONSENT_DOCS)
        .Do([this, &sink, &client, &job](HWND) {
            client = Host().GetClient();
            job = client->CreateJob(0, 0);
            job->Reset(0);
            job->SetFuncNo(FUNC_RISK_STATUS_QUERY);
            job->SendAsync(&sink, 3, 0);
            orvtest::HostFixture::ExpectBox("风险测评已过期");
        })
        // The dialog's modal loop runs the host's idle step: the sink's answer comes while the
        // investor waits for the buttons.
        .Advance(kConsentStartMs)
        .Do([&sink, &answersBeforeThePress](HWND) { answersBeforeThePress = sink.answers; })
        .Click(kConsentButtons[0]);
    Server().Once(FUNC_SDX_CHECK, ConsentReply({Button(4, "T4", "L4,")}, "放弃"));
    CString token("T1");
    EXPECT_EQ(SDX_RC_BLOCKED, Check(kPage, &token));
    EXPECT_STREQ("T4", token);
    EXPECT_EQ(1, answersBeforeThePress);
    EXPECT_EQ(1, sink.answers);
    EXPECT_EQ(1u, Requests(FUNC_SDX_CHECK).size());
    if (job)
        job->Release();
    if (client)
        client->Release();
}

// Tokens are never cut, however long the server makes them.
TEST_F(SdxCheck, LongTokensStayWhole) {
    const std::string big(20000, 'k');
    Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("7", "", std::string(5000, 'l'), big)}));
    Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("0", "", "", big + "2")}));
    CString token(std::string(9000, 't').c_str());
    EXPECT_EQ(SDX_RC_CONTINUE, Check(kPage, &token));
    EXPECT_EQ(big + "2", std::string(token.GetString()));
    const std::vector<hostsim::Request> sent = Requests(FUNC_SDX_CHECK);
    ASSERT_EQ(2u, sent.size());
    EXPECT_EQ(std::string(9000, 't'), sent[0].Get(FIELD_FLOW_TOKEN));
    EXPECT_EQ(big, sent[1].Get(FIELD_FLOW_TOKEN));
    EXPECT_EQ(std::string(5000, 'l'), sent[1].Get(FIELD_CHECK_LIST));
}

// Without a client service nothing can be asked: the caller goes on, as after a time-out.
TEST_F(SdxCheck, NoClientService) {
    Host().SetNoClient(true);
    CString token("T1");
    EXPECT_EQ(SDX_RC_CONTINUE, Check(kPage, &token));
    EXPECT_STREQ("T1", token);
    EXPECT_TRUE(AllRequests().empty());
    EXPECT_EQ(SDX_RC_CONTINUE, RunSdxCheck(&Host().Gui(), Addin(), nullptr, nullptr, "", "", "",
                                           FIELD_125_ALL, SDX_CHECK_ACCOUNT, kPage, 0, &token, ""));
}

TEST_F(SdxCheck, StopsOnBlockedAndRedirectedOnly) {
    for (int rc : {SDX_RC_NO_CWND, SDX_RC_NO_PARENT, SDX_RC_FAILED, SDX_RC_CONTINUE, SDX_RC_BLOCKED,
                   SDX_RC_KIND6, SDX_RC_REDIRECTED}) {
        SCOPED_TRACE(rc);
        EXPECT_EQ(rc == 1 || rc == 3, SdxStops(rc) != FALSE);
    }
}

} // namespace
} // namespace sdxtest
