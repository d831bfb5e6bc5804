// Tag 9, the login-time suitability answer: the exchange continued through the suitability check,
// or the server's documents in the consent dialog and the pressed button's consequence.
#include "compliance/own_answers_fixture.h"
#include "compliance/sdx_fixture.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/resources/strings_frame.h"

using namespace owntest;
using orvtest::Ok;
using sdxtest::Answer;
using sdxtest::Button;
using sdxtest::ConsentReply;
using sdxtest::DialogCall;
using sdxtest::kConsentButtons;
using sdxtest::kConsentStartMs;
using sdxtest::SeenDialog;

namespace {

// The eight fields of an exchange of the suitability check, in the order it sends them.
std::vector<hostsim::FieldValue> CheckFields(const std::string& list, const std::string& token) {
    return {Text(FIELD_ITEM_CODE, ""),           Text(FIELD_393, ""),          Text(FIELD_125, "\xFF"),
            Text(FIELD_PAGE_ID, SDX_PAGE_LOGIN), Text(FIELD_CHECK_LIST, list), Text(FIELD_SCREEN_MODE, ""),
            Text(FIELD_PARAM_TEXT, ""),          Text(FIELD_FLOW_TOKEN, token)};
}

class LoginSdxAnswer : public OwnAnswersFixture {
protected:
    // Request 322 as the login-time check sends it, answered with reply.
    void Login322(hostsim::Reply reply) {
        Server().Once(FUNC_SDX_LOGIN_CHECK, std::move(reply));
        Send(FUNC_SDX_LOGIN_CHECK, OWN_TAG_LOGIN_SDX,
             {{FIELD_PAGE_ID, SDX_PAGE_LOGIN},
              {FIELD_CHECK_LIST, "SDX.CHECK_RISK_ACCOUNT,,SDX.CHECK_EFT_CERT,"}});
    }
    // The next consent dialog: what it was given is kept in m_seen, then the investor waits until
    // the buttons are usable and presses button `pressed` (from 0). With -1 no button is pressed:
    // the dialog is ended from outside with `result`. No step is scripted for the SMS dialog, so
    // one that opens is left unattended and fails the test.
    void PressConsent(int pressed, INT_PTR result = IDOK) {
        ui::Script& step =
            Dialogs().On(IDD_CONSENT_DOCS).Do([this](HWND h) { m_seen.push_back(SeenDialog(h)); });
        if (pressed >= 0)
            step.Advance(kConsentStartMs).Click(kConsentButtons[pressed]);
        else
            step.Do([result](HWND h) { ::EndDialog(h, result); });
    }
    std::vector<hostsim::Request> Checks() { return Requests(FUNC_SDX_CHECK); }

    // What each consent dialog was given (the parent as its window handle).
    std::vector<DialogCall> m_seen;
};

// Without a text only code 7 does anything: no password prompt, no SMS dialog, no refusal.
TEST_F(LoginSdxAnswer, CodesWithoutTextDoNothing) {
    // No dialog is scripted: a consent or SMS dialog that opened would be left unattended.
    for (const char* code : {"0", "4", "8", "10", "", "x"})
        Login322(hostsim::RowsReply({Answer(code, "", "L,", "T")}));
    Login322(hostsim::RowsReply({}));
    EXPECT_TRUE(m_seen.empty());
    EXPECT_TRUE(Checks().empty());
    EXPECT_TRUE(Boxes().empty());
}

// Code 7 without a text: the suitability check runs on "PC.Page.Login" with the returned list and
// token (whole, however long), the market 0xFF and the main window (the owner of its error box).
TEST_F(LoginSdxAnswer, CodeSevenContinuesTheCheck) {
    const std::string token(3000, 't');
    Server().Once(FUNC_SDX_CHECK, hostsim::ErrorReply(-1, -1, "适当性服务不可用"));
    ExpectBox("适当性服务不可用", Ok());
    Login322(hostsim::RowsReply({Answer("7", "", "SDX.CHECK_AUTO_EVALUATION,", token)}));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_TRUE(orvtest::SameFields(Checks()[0], CheckFields("SDX.CHECK_AUTO_EVALUATION,", token)));
    EXPECT_EQ(Host().MainWindow(), Boxes().back().owner);
}

// A text: the consent dialog (not the SMS dialog, also for code 8), owned by the host's page
// window, with the add-in as owner, the answer and the page "PC.", under the module's own state.
// Closed other than through a button that ends it with IDOK: nothing further.
TEST_F(LoginSdxAnswer, ATextOpensTheConsentDialog) {
    for (int code : {8, 0}) {
        SCOPED_TRACE(code);
        m_seen.clear();
        // The answer's first row carries the code and the text.
        PressConsent(-1, IDCANCEL);
        Login322(ConsentReply({Button(code, "T3", "L3,", "OTC.JJSG"), Button(3, "T3", "L3,", "OTC.JJSG")},
                              "同意"));
        ASSERT_EQ(1u, m_seen.size());
        EXPECT_EQ(static_cast<UINT>(IDD_CONSENT_DOCS), m_seen[0].templateId);
        EXPECT_EQ(static_cast<IAddin*>(&Addin()), m_seen[0].owner);
        EXPECT_EQ(Host().PageWindow(), m_seen[0].parent);
        EXPECT_EQ("PC.", m_seen[0].pageId);
        EXPECT_EQ("", m_seen[0].itemCode);
        EXPECT_EQ(2, m_seen[0].rows);
        EXPECT_EQ(sdxtest::ConsentText(2, "同意"), m_seen[0].firstText);
        EXPECT_TRUE(m_seen[0].moduleState);
    }
    // Ended from outside with IDOK but no button pressed, or closed from its system menu: nothing
    // further either.
    m_seen.clear();
    PressConsent(-1, IDOK);
    Login322(ConsentReply({Button(3, "T3", "L3,", "OTC.JJSG")}, "同意"));
    Dialogs().On(IDD_CONSENT_DOCS).Do([this](HWND h) { m_seen.push_back(SeenDialog(h)); }).Close();
    Login322(ConsentReply({Button(3, "T3", "L3,", "OTC.JJSG")}, "同意"));
    EXPECT_EQ(2u, m_seen.size());
    EXPECT_TRUE(Dialogs().Done());
    EXPECT_TRUE(Records().opened.empty());
    EXPECT_TRUE(Params().History().empty());
    EXPECT_TRUE(Checks().empty());

    // With a web view the owner is the main window; without any window the answer is dropped.
    Settings().hasWebView = TRUE;
    m_seen.clear();
    PressConsent(-1, IDCANCEL);
    Login322(ConsentReply({Button(3, "T3", "L3,", "OTC.JJSG")}, "同意"));
    ASSERT_EQ(1u, m_seen.size());
    EXPECT_EQ(Host().MainWindow(), m_seen[0].parent);
    Settings().noMainWindow = true;
    m_seen.clear();
    Login322(ConsentReply({Button(3, "T3", "L3,", "OTC.JJSG")}, "同意"));
    EXPECT_TRUE(m_seen.empty());
    EXPECT_TRUE(Records().opened.empty());
}

// Kind 3 with a feature, and kind 5 with any target: the parameter text is the button's list, a
// bar, its token and four bars, and the feature opens with flag 1; the host is told nothing after.
// Kind 3 with '@address@' opens the web address through the address helper instead.
TEST_F(LoginSdxAnswer, FeatureAndAddressButtons) {
    struct Case {
        int kind;
        const char* target;
        std::string opened; // "" for none
        std::string url;    // "" for none
    };
    const Case cases[] = {
        {3, "OTC.JJSG", "OTC.JJSG/1", ""},
        {5, "OTC.FECXTRD", "OTC.FECXTRD/1", ""},
        {5, "@https://demo.example.com/a@", "@https://demo.example.com/a@/1", ""},
        {3, "@https://demo.example.com/risk.html@", "", "https://demo.example.com/risk.html"},
        {3, "@file:///etc/passwd@", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        Records().opened.clear();
        Records().urls.clear();
        Params().Clear();
        PressConsent(1);
        Login322(ConsentReply({Button(0, "T0", "L0,"), Button(c.kind, "TK", "LK,", c.target)}, "放弃,同意"));
        EXPECT_EQ(c.opened.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opened},
                  Opened());
        EXPECT_EQ(c.url.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.url},
                  Records().urls);
        if (!c.opened.empty()) {
            EXPECT_EQ("FORWENBUSE", Params().Current().name);
            EXPECT_EQ("FORWENBUSE", Params().Current().tag);
            ASSERT_NE(nullptr, Params().GetValue(FIELD_PARAM_TEXT));
            EXPECT_STREQ("LK,|TK||||", Params().GetValue(FIELD_PARAM_TEXT));
        }
    }
    EXPECT_TRUE(Records().Calls("Op90").empty());
    EXPECT_TRUE(Checks().empty());
}

// Kind 2: a follow-up request with the button's token and list on the login page. No answer in
// time: "198报错" once, owned by the dialog's owner; a server error: nothing; else its text.
TEST_F(LoginSdxAnswer, FollowUpButton) {
    PressConsent(0);
    Server().Once(FUNC_SDX_CHECK, hostsim::NoAnswerReply());
    hostsim::BoxExpectation timeout;
    timeout.text = compliance_text::kSdxNoAnswer;
    timeout.caption = std::string(GetString(nullptr, IDS_CAPTION_INFO_TIP));
    Expect(timeout);
    Login322(ConsentReply({Button(2, "T2", "L2,")}, "确认"));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_TRUE(orvtest::SameFields(Checks()[0], {Text(FIELD_FLOW_TOKEN, "T2"), Text(FIELD_CHECK_LIST, "L2,"),
                                                  Text(FIELD_PAGE_ID, SDX_PAGE_LOGIN)}));
    ASSERT_EQ(1u, Boxes().size());
    EXPECT_EQ(0x40u, Boxes()[0].flags);
    EXPECT_EQ(Host().PageWindow(), Boxes()[0].owner);

    Server().Once(FUNC_SDX_CHECK, hostsim::ErrorReply(-1, -5, "错误"));
    PressConsent(0);
    Login322(ConsentReply({Button(2, "T2", "L2,")}, "确认"));
    EXPECT_EQ(1u, Boxes().size());
    Server().Once(FUNC_SDX_CHECK, hostsim::RowsReply({Answer("0", "已记录您的确认")}));
    ExpectBox("已记录您的确认", Ok());
    PressConsent(0);
    Login322(ConsentReply({Button(2, "T2", "L2,")}, "确认"));
    EXPECT_EQ(3u, Checks().size());
}

// Kind 7: the next exchange through the suitability check with the button's list and token, the
// dialog's owner as window; the other kinds do nothing.
TEST_F(LoginSdxAnswer, NextExchangeAndQuietKinds) {
    PressConsent(0);
    Server().Once(FUNC_SDX_CHECK, hostsim::RowsReply({Answer("0")}));
    Login322(ConsentReply({Button(7, "T7", "L7,")}, "继续"));
    ASSERT_EQ(1u, Checks().size());
    EXPECT_TRUE(orvtest::SameFields(Checks()[0], CheckFields("L7,", "T7")));
    // The quiet kind is the second button (a first button of kind 8 or 9 would put the dialog in
    // its input mode, where those buttons send requests of their own and keep it open).
    for (int kind : {0, 1, 4, 6, 8, 9, 12}) {
        SCOPED_TRACE(kind);
        PressConsent(1);
        Login322(ConsentReply({Button(0, "T0", "L0,"), Button(kind, "T", "L,", "OTC.JJSG")}, "放弃,按钮"));
    }
    EXPECT_EQ(1u, Checks().size());
    EXPECT_EQ(8u, m_seen.size());
    EXPECT_TRUE(Records().opened.empty());
    EXPECT_TRUE(Params().History().empty());
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
