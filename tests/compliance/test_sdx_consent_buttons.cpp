// What the suitability check does with the consent dialog's pressed button: the token it leaves,
// the follow-up request, the address or feature it opens, and the result the caller gets.
#include "compliance/sdx_fixture.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/read_confirm_dlg.h"

#include "com/web_browser.h"

#include "win/shell.h"

#include <string>
#include <vector>

namespace sdxtest {
namespace {

using hostsim::BoxKind;
using hostsim::ErrorReply;
using hostsim::NoAnswerReply;
using hostsim::RowsReply;
using orvtest::Ok;
using orvtest::SameCalls;

const char kPage[] = "PC.x";

class SdxConsent : public SdxFixture {
protected:
    void SetUp() override {
        SdxFixture::SetUp();
        shellsink::Clear();
        shellsink::SetAnswer({});
    }
    // The check with a consent answer whose second button is this one, pressed. (The first row's
    // kind is also the answer's code, which must not ask for the SMS dialog.)
    int PressSecond(const Row& button, CString* token) {
        Server().Once(FUNC_SDX_CHECK, ConsentReply({Button(0, "TA", "LA,"), button}, "同意,按钮"));
        PressConsent(1);
        return Check(kPage, token, SDX_CHECK_PRODUCT, "391v", "393v");
    }
    void ExpectInfoBox(const std::string& text) {
        Expect(hostsim::BoxExpectation{text, false, std::string("信息提示"), BoxKind::MessageBox, Ok(), {}});
    }
};

// Kinds that only set the token and the result.
TEST_F(SdxConsent, TokenAndResultByKind) {
    struct Case {
        int kind;
        int result;
        bool tokenFromButton;
    };
    const Case cases[] = {
        {0, SDX_RC_CONTINUE, true},   {1, SDX_RC_CONTINUE, true},   {4, SDX_RC_BLOCKED, true},
        {6, SDX_RC_KIND6, true},      {8, SDX_RC_CONTINUE, false},  {9, SDX_RC_CONTINUE, false},
        {11, SDX_RC_CONTINUE, false}, {-3, SDX_RC_CONTINUE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        m_dialogs.clear();
        const size_t requests = AllRequests().size();
        CString token("T0");
        EXPECT_EQ(c.result, PressSecond(Button(c.kind, "TB", "LB,", "fund.WT_JJRG"), &token));
        EXPECT_STREQ(c.tokenFromButton ? "TB" : "T0", token);
        // One exchange, nothing opened.
        EXPECT_EQ(requests + 1, AllRequests().size());
        ASSERT_EQ(1u, m_dialogs.size());
        EXPECT_EQ(Host().PageWindow(), m_dialogs[0].parent);
        EXPECT_EQ("391v", m_dialogs[0].itemCode);
        EXPECT_EQ(kPage, m_dialogs[0].pageId);
        EXPECT_EQ(Addin(), m_dialogs[0].owner);
    }
    EXPECT_TRUE(Records().opened.empty());
    EXPECT_TRUE(Records().urls.empty());
    EXPECT_TRUE(Params().History().empty());
    EXPECT_TRUE(Boxes().empty());
}

// The pressed button is the one its row describes; a button beyond the rows reads kind 0 and an
// empty token; a dialog closed without a button leaves everything as it was.
TEST_F(SdxConsent, PressedButtonAndMissingRows) {
    Server().Once(FUNC_SDX_CHECK,
                  ConsentReply({Button(0, "TA", "LA,"), Button(6, "TB", "LB,")}, "同意,不同意"));
    PressConsent(1);
    CString token("T0");
    EXPECT_EQ(SDX_RC_KIND6, Check(kPage, &token));
    EXPECT_STREQ("TB", token);

    // Three buttons, one row: the third one has no row.
    Server().Once(FUNC_SDX_CHECK, ConsentReply({Button(4, "TA", "LA,")}, "a,b,c", 3));
    PressConsent(2);
    token = "T0";
    EXPECT_EQ(SDX_RC_CONTINUE, Check(kPage, &token));
    EXPECT_STREQ("", token);

    for (INT_PTR ending : {IDCANCEL, IDOK}) {
        Server().Once(FUNC_SDX_CHECK, ConsentReply({Button(4, "TA", "LA,")}, "a"));
        PressConsent(-1, ending);
        token = "T0";
        EXPECT_EQ(SDX_RC_CONTINUE, Check(kPage, &token));
        EXPECT_STREQ("T0", token);
    }
}

// Kind 2: one follow-up request with the button's token and list and the page, its answer's text
// shown in the owner window; the result is 0 whatever the follow-up gives.
TEST_F(SdxConsent, FollowUpRequest) {
    struct Case {
        const char* name;
        hostsim::Reply reply;
        const char* box;
    };
    const Case cases[] = {
        {"answered", RowsReply({Row{{FIELD_TEXT, "已记录您的选择"}}}), "已记录您的选择"},
        {"answered without a text", RowsReply({Row{{FIELD_RESULT_CODE, "0"}}}), nullptr},
        {"no rows", RowsReply({}), nullptr},
        {"time-out", NoAnswerReply(), compliance_text::kSdxNoAnswer},
        {"server error", ErrorReply(1, 3, "记录失败"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t boxes = Boxes().size();
        Server().Once(FUNC_SDX_CHECK, ConsentReply({Button(2, "T2", "L2,")}, "确认"));
        Server().Once(FUNC_SDX_CHECK, c.reply);
        PressConsent(0);
        if (c.box)
            ExpectInfoBox(c.box);
        CString token("T0");
        EXPECT_EQ(SDX_RC_CONTINUE, Check(kPage, &token));
        EXPECT_STREQ("T2", token);
        const hostsim::Request last = LastRequest(FUNC_SDX_CHECK);
        EXPECT_TRUE(SameCalls(
            last, {Text(FIELD_FLOW_TOKEN, "T2"), Text(FIELD_CHECK_LIST, "L2,"), Text(FIELD_PAGE_ID, kPage)}));
        EXPECT_EQ(boxes + (c.box ? 1 : 0), Boxes().size());
        if (c.box) {
            EXPECT_EQ(0x40u, Boxes().back().flags);
            EXPECT_EQ(Host().PageWindow(), Boxes().back().owner);
        }
    }
    // Two requests per check: the exchange and one follow-up.
    EXPECT_EQ(10u, Requests(FUNC_SDX_CHECK).size());
}

// Kind 3 with '@address@': a web address goes through the address helper (the host's page view,
// or the system with a web view); anything else there is refused. The caller stops either way.
TEST_F(SdxConsent, AddressTarget) {
    struct Case {
        const char* target;
        BOOL webView;
        const char* opened; // null: refused
        bool byShell;
    };
    const Case cases[] = {
        {"@https://demo.example.com/risk.html@", FALSE, "https://demo.example.com/risk.html", false},
        {"@http://demo.example.com/a?b=1@rest", TRUE, "http://demo.example.com/a?b=1", true},
        {"@file:///etc/passwd@", FALSE, nullptr, false},
        {"@\\\\server\\share\\a.html@", TRUE, nullptr, false},
        {"@javascript:alert(1)@", FALSE, nullptr, false},
        {"@C:\\Windows\\system32\\cmd.exe@", TRUE, nullptr, false},
        {"@", FALSE, nullptr, false},
        {"@@", FALSE, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Settings().hasWebView = c.webView;
        shellsink::Clear();
        const size_t urls = Records().urls.size();
        CString token("T0");
        EXPECT_EQ(SDX_RC_REDIRECTED, PressSecond(Button(3, "T3", "L3,", c.target), &token));
        EXPECT_STREQ("T0", token);
        if (c.opened && !c.byShell) {
            ASSERT_EQ(urls + 1, Records().urls.size());
            EXPECT_EQ(c.opened, Records().urls.back());
        } else {
            EXPECT_EQ(urls, Records().urls.size());
        }
        if (c.opened && c.byShell) {
            ASSERT_EQ(1u, shellsink::Calls().Count());
            EXPECT_EQ(c.opened, shellsink::Calls().Last().file);
        } else {
            EXPECT_EQ(0u, shellsink::Calls().Count());
        }
    }
    // An address never becomes a feature.
    EXPECT_TRUE(Records().opened.empty());
    EXPECT_TRUE(Params().History().empty());
}

// Kinds 3 and 5 with a feature ID: the FORWENBUSE set for it, the host's OpenFeature (carried out
// after the check returned) and Op90(0); kind 5 does not look for the at sign.
TEST_F(SdxConsent, FeatureTarget) {
    struct Case {
        int kind;
        const char* target;
        int result;
    };
    const Case cases[] = {
        {3, "other.FEATURE", SDX_RC_REDIRECTED},
        {5, "other.FEATURE", SDX_RC_BLOCKED},
        {5, "@https://demo.example.com/x@", SDX_RC_BLOCKED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.target);
        int ran = 0;
        Host().ProvideForeignFeature(c.target, [&ran](int) { ++ran; });
        const size_t opened = Records().opened.size();
        const size_t op90 = Records().Calls("Op90").size();
        CString token("T0");
        EXPECT_EQ(c.result, PressSecond(Button(c.kind, "t", "l", c.target), &token));
        EXPECT_STREQ("T0", token);

        const hostsim::ParamSet& set = Params().Current();
        EXPECT_EQ("FORWENBUSE", set.name);
        EXPECT_EQ("FORWENBUSE", set.tag);
        ASSERT_EQ(1u, set.values.size());
        EXPECT_EQ(FIELD_PARAM_TEXT, set.values[0].first);
        EXPECT_EQ("l|t|PC.x|393v|391v|", set.values[0].second);

        ASSERT_EQ(opened + 1, Records().opened.size());
        EXPECT_EQ(c.target, Records().opened.back().id);
        EXPECT_EQ(1, Records().opened.back().flag);
        const std::vector<hostsim::NumberedCall> calls = Records().Calls("Op90");
        ASSERT_EQ(op90 + 1, calls.size());
        EXPECT_EQ(std::vector<std::string>{"0"}, calls.back().args);
        // The host carries the open out after the check has returned.
        EXPECT_EQ(0, ran);
        Pump();
        EXPECT_EQ(1, ran);
    }
    EXPECT_TRUE(Records().urls.empty());
    EXPECT_EQ(0u, shellsink::Calls().Count());
}

// Kind 7: the button's token, then the next exchange with its list, owned by the dialog's owner.
TEST_F(SdxConsent, NextExchange) {
    Server().Once(FUNC_SDX_CHECK, ConsentReply({Button(7, "T7", "L7,")}, "继续"));
    Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("7", "", "L8,", "T8")}));
    Server().Once(FUNC_SDX_CHECK, ErrorReply(1, 2, "不匹配"));
    PressConsent(0);
    ExpectInfoBox("不匹配");
    CString token("T0");
    EXPECT_EQ(SDX_RC_FAILED, Check(kPage, &token, SDX_CHECK_PRODUCT, "391v", "393v", "P"));
    EXPECT_STREQ("T8", token);
    const std::vector<hostsim::Request> sent = Requests(FUNC_SDX_CHECK);
    ASSERT_EQ(3u, sent.size());
    EXPECT_TRUE(SameCalls(sent[1], Fields("391v", "393v", kPage, "L7,", "", "P", "T7")));
    EXPECT_TRUE(SameCalls(sent[2], Fields("391v", "393v", kPage, "L8,", "", "P", "T8")));
    // The nested exchange's box belongs to the window it was given: the dialog's owner.
    EXPECT_EQ(Host().PageWindow(), Boxes().back().owner);
}

// A button that needs the documents: pressed before they were read it is refused and the dialog
// stays; the document's link opens the real reading dialog (mode 23, its name as title, its
// address in the browser, owned by the page window); confirming it ticks the document's box, and
// the same button then ends the check with its token.
TEST_F(SdxConsent, DocumentsAreReadBeforeTheButtonActs) {
    const std::string text = "x{T}风险揭示书{T}https://demo.example.com/docs/risk.html{T}请阅读{T}2{T}"
                             "同意,放弃{T}适当性匹配确认";
    std::vector<Row> rows = {Button(1, "T1", "L1,"), Button(4, "T4", "L4,")};
    rows[0].Set(FIELD_TEXT, text);
    Server().Once(FUNC_SDX_CHECK, RowsReply(std::move(rows)));
    std::string readTitle, readAddress;
    HWND readParent = nullptr;
    bool boxBefore = true, boxAfter = false;
    ExpectInfoBox(compliance_text::kConsentTickFirst);
    Dialogs()
        .On(IDD_CONSENT_DOCS)
        .Advance(kConsentStartMs)
        .Click(kConsentButtons[0])
        .Do([this, &boxBefore](HWND h) {
            EXPECT_TRUE(IsWindow(h)) << "the dialog stays";
            boxBefore = IsDlgButtonChecked(h, IDC_CONSENT_AGREE1) == BST_CHECKED;
        })
        .Click(IDC_CONSENT_LINK1)
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND h) {
            char title[64] = "";
            GetWindowTextA(h, title, sizeof title);
            readTitle = title;
            CReadConfirmDlg* read = dynamic_cast<CReadConfirmDlg*>(CWnd::FromHandle(h));
            ASSERT_NE(nullptr, read);
            EXPECT_EQ(23, read->m_nMode);
            readParent = read->m_pParentWnd ? read->m_pParentWnd->GetSafeHwnd() : nullptr;
            ASSERT_NE(nullptr, read->m_pBrowser);
            CWebBrowserStandIn* browser = GetWebBrowserStandIn(read->m_pBrowser->m_pWebBrowser);
            ASSERT_NE(nullptr, browser);
            readAddress = browser->LocationText();
        })
        .Click(IDC_READ_CONFIRM)
        .On(IDD_CONSENT_DOCS)
        .Do([&boxAfter](HWND h) { boxAfter = IsDlgButtonChecked(h, IDC_CONSENT_AGREE1) == BST_CHECKED; })
        .Click(kConsentButtons[0]);
    CString token("T0");
    EXPECT_EQ(SDX_RC_CONTINUE, Check(kPage, &token));
    EXPECT_STREQ("T1", token);
    EXPECT_FALSE(boxBefore);
    EXPECT_TRUE(boxAfter);
    EXPECT_EQ("风险揭示书", readTitle);
    EXPECT_EQ("https://demo.example.com/docs/risk.html", readAddress);
    EXPECT_EQ(Host().PageWindow(), readParent);
    EXPECT_EQ(1u, Requests(FUNC_SDX_CHECK).size());
}

// Tokens, lists and targets of buttons come whole.
TEST_F(SdxConsent, LongButtonTexts) {
    const std::string token(10240, 'x');
    const std::string list(3000, 'y');
    Server().Once(FUNC_SDX_CHECK, ConsentReply({Button(7, token, list)}, "继续"));
    Server().Once(FUNC_SDX_CHECK, RowsReply({Answer("0", "", "", token + "z")}));
    PressConsent(0);
    CString caller("T0");
    EXPECT_EQ(SDX_RC_CONTINUE, Check(kPage, &caller));
    EXPECT_EQ(token + "z", std::string(caller.GetString()));
    const hostsim::Request last = LastRequest(FUNC_SDX_CHECK);
    EXPECT_EQ(token, last.Get(FIELD_FLOW_TOKEN));
    EXPECT_EQ(list, last.Get(FIELD_CHECK_LIST));
}

} // namespace
} // namespace sdxtest
