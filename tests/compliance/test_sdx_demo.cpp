// The bundled demo's suitability data: the controlled features of client.xml and the answers of
// server.json lead the check where the demo walk expects it.
#include "compliance/sdx_fixture.h"

#include <string>
#include <vector>

namespace sdxtest {
namespace {

using hostsim::Request;

class SdxDemo : public SdxFixture {
protected:
    void SetUp() override {
        SdxFixture::SetUp();
        const hostsim::ProfileResult loaded =
            Profile(hostsim::ProfileKind::kClient).LoadFile(ORV_SOURCE_DIR "/examples/demo/client.xml");
        ASSERT_TRUE(loaded.ok()) << loaded.message;
        LoadScenario("examples/demo/server.json");
    }
    // The text of field 149 of the first row the server answers to a request of these fields.
    std::string AnswerText(std::vector<hostsim::FieldValue> fields) {
        Request request;
        request.funcNo = FUNC_SDX_CHECK;
        request.fields = std::move(fields);
        const std::optional<hostsim::Reply> reply = Server().Answer(request);
        if (!reply || reply->answer.rows.empty())
            return "<none>";
        const std::string* text = reply->answer.rows[0].Find(FIELD_TEXT);
        return text ? *text : "";
    }
};

TEST_F(SdxDemo, ControlledFeatures) {
    EXPECT_EQ(1, GetSdxControlMode(&Host(), "fund.WT_JJSH"));
    EXPECT_EQ(1, GetSdxControlMode(&Host(), "fund.WT_JJZH"));
    EXPECT_EQ(2, GetSdxControlMode(&Host(), "fund.WT_JJSG"));
    EXPECT_EQ(0, GetSdxControlMode(&Host(), "fund.WT_JJCD"));
}

// Redemption: the consent documents; "同意并继续" lets the gate go on, "放弃" stops it.
TEST_F(SdxDemo, RedemptionAsksForConsent) {
    for (int pressed : {0, 1}) {
        SCOPED_TRACE(pressed);
        m_dialogs.clear();
        PressConsent(pressed);
        CString token;
        EXPECT_EQ(pressed == 0 ? SDX_RC_CONTINUE : SDX_RC_BLOCKED, Check("PC.fund.WT_JJSH", &token));
        EXPECT_STREQ(pressed == 0 ? "SDX.JJSH.AGREE" : "SDX.JJSH.GIVEUP", token);
        ASSERT_EQ(1u, m_dialogs.size());
        const std::string& text = m_dialogs[0].firstText;
        EXPECT_NE(std::string::npos, text.find("https://demo.example.com/docs/fund-risk.html,"
                                               "https://demo.example.com/docs/match-opinion.html"));
        EXPECT_NE(std::string::npos, text.find("{T}2{T}同意并继续,放弃{T}适当性匹配确认{T}"));
    }
}

// Conversion: the SMS verification, whose send and verify requests the demo answers by token:
// the investor asks for a code, types it and confirms; the demo's verification text is shown.
TEST_F(SdxDemo, ConversionAsksForAnSmsCode) {
    std::string phone;
    Dialogs()
        .On(IDD_SMS_VERIFY)
        .Do([this, &phone](HWND h) {
            m_dialogs.push_back(Seen(h));
            phone = TextOf(IDC_SMS_PHONE);
        })
        .Click(IDC_SMS_GET_CODE)
        .Type(IDC_SMS_CODE, "123456")
        .Click(IDC_SMS_OK);
    ExpectBox("验证码正确");
    CString token;
    EXPECT_EQ(SDX_RC_CONTINUE, Check("PC.fund.WT_JJZH", &token));
    ASSERT_EQ(1u, m_dialogs.size());
    EXPECT_EQ(2, m_dialogs[0].rows);
    EXPECT_NE(std::string::npos, m_dialogs[0].firstText.find("{T}138****6688"));
    EXPECT_EQ("138****6688", phone);

    // What the SMS dialog sent: the first row's token to have a code sent, the second row's with
    // the page to verify it (the token rules win over the page's rule).
    const std::vector<Request> sent = Requests(FUNC_SDX_CHECK);
    ASSERT_EQ(3u, sent.size());
    EXPECT_TRUE(orvtest::SameCalls(
        sent[1], {Text(FIELD_FLOW_TOKEN, "SMS.JJZH.SEND"), Text(FIELD_CHECK_LIST, "SDX.SMS_SEND,")}));
    EXPECT_TRUE(orvtest::SameCalls(
        sent[2], {Text(FIELD_FLOW_TOKEN, "SMS.JJZH.VERIFY"), Text(FIELD_ITEM_CODE, ""),
                  Text(FIELD_CHECK_LIST, "SDX.SMS_VERIFY,"), Text(FIELD_PARAM_TEXT, "123456"),
                  Text(FIELD_PAGE_ID, "PC.fund.WT_JJZH")}));
    EXPECT_EQ("",
              AnswerText({Text(FIELD_FLOW_TOKEN, "SMS.JJZH.SEND"), Text(FIELD_CHECK_LIST, "SDX.SMS_SEND,")}));
    EXPECT_EQ("验证码正确",
              AnswerText({Text(FIELD_FLOW_TOKEN, "SMS.JJZH.VERIFY"), Text(FIELD_ITEM_CODE, ""),
                          Text(FIELD_CHECK_LIST, "SDX.SMS_VERIFY,"), Text(FIELD_PARAM_TEXT, "123456"),
                          Text(FIELD_PAGE_ID, "PC.fund.WT_JJZH")}));
}

// Every other page passes at once.
TEST_F(SdxDemo, OtherPagesPass) {
    CString token("T");
    EXPECT_EQ(SDX_RC_CONTINUE, Check("PC.fund.WT_JJSG", &token));
    EXPECT_STREQ("", token);
}

} // namespace
} // namespace sdxtest
