// The SMS verification dialog over a real answered request 198: the phone
// number, asking for a code and its waiting time, the keys, the verification's
// answers, an answer with one row, and the code kept out of every trace.
#include "compliance/compliance_dialog_fixture.h"

#include "orvanta/compliance/sms_verify_dlg.h"
#include "orvanta/resources/dialogs_compliance.h"

#include "win/window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvtest;

namespace {

// The answer's first row, which drives the asking for a code. The dialog shows the seventh {T}
// part of the text as the phone number, takes the waiting time from the third comma field of the
// parameter, and sends this row's token and check list when the code button is clicked.
hostsim::Row SendRow(const std::string& text, const std::string& param = "") {
    return hostsim::Row{{FIELD_RESULT_CODE, "8"},
                        {FIELD_TEXT, text},
                        {FIELD_PARAM_TEXT, param},
                        {FIELD_CHECK_LIST, "SDX.SEND_SMS,"},
                        {FIELD_FLOW_TOKEN, "send-token"}};
}
// The answer's second row. Its token and check list go out with the typed code when the investor
// confirms.
hostsim::Row VerifyRow() {
    return hostsim::Row{{FIELD_CHECK_LIST, "SDX.CHECK_SMS,"}, {FIELD_FLOW_TOKEN, "verify-token"}};
}
// Split at {T}, the prompt is part four and the masked number part seven, with empty parts between
// them.
const char kPhoneText[] = "{T}{T}{T}请输入短信验证码{T}{T}{T}138****0000{T}";

class SmsDialog : public compliancetest::ComplianceDialogs {
protected:
    // Sends a real request first, so the job holds a parsed answer, then shows the dialog over it.
    // The dialog keeps only a pointer to the job, which therefore has to outlive DoModal. DoModal
    // blocks until the dialog ends, so the steps and expected boxes must be queued before this
    // call. The module state is switched so that MFC looks for the dialog template in the module
    // under test.
    INT_PTR Run(const std::vector<hostsim::Row>& rows) {
        CKxJobPtr job;
        AskServer(rows, job);
        CSmsVerifyDlg dlg(Owner(), MainWnd());
        dlg.m_pAnswer = &job;
        dlg.m_strItemCode = "000001";
        dlg.m_strPageId = "PC.fund.WT_JJSG";
        AFX_MANAGE_STATE(Module().GetModuleState());
        return dlg.DoModal();
    }
    ui::Script& Step() { return Dialogs().On(IDD_SMS_VERIFY); }
    // Counts the request that Run itself sends as well, so an opened dialog that has sent nothing
    // stands at one more than before Run.
    int Requests198() { return static_cast<int>(Requests(FUNC_SDX_CHECK).size()); }
    // What a verification must send. The item code and page are those set in Run, and the defaults
    // for token and list are those of VerifyRow.
    std::vector<FieldValue> VerifyFields(const std::string& code, const std::string& token = "verify-token",
                                         const std::string& list = "SDX.CHECK_SMS,") {
        return {Text(FIELD_FLOW_TOKEN, token), Text(FIELD_ITEM_CODE, "000001"), Text(FIELD_CHECK_LIST, list),
                Text(FIELD_PARAM_TEXT, code), Text(FIELD_PAGE_ID, "PC.fund.WT_JJSG")};
    }
};

TEST_F(SmsDialog, ShowsPartSevenAsThePhoneNumber) {
    struct Case {
        const char* what;
        std::string text;
        std::string phone;
    };
    // In the last case five markers take 15 bytes and the filler 140, so the sixth marker starts
    // only after byte 155. Within the first 149 bytes there are just six parts, and the phone
    // number stays empty.
    const Case cases[] = {
        {"part seven", kPhoneText, "138****0000"},
        {"fewer than seven parts", "{T}{T}只有三段", ""},
        {"no text", "", ""},
        // Only the first 149 bytes of the text are looked at.
        {"part seven beyond 149 bytes", "{T}{T}{T}{T}{T}" + std::string(140, 'x') + "{T}13800000000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Step()
            .Do([&](HWND h) {
                EXPECT_EQ(TextOf(IDC_SMS_PHONE), c.phone);
                char title[64];
                GetWindowTextA(h, title, sizeof(title));
                EXPECT_STREQ(title, "提示信息");
            })
            .Click(IDC_SMS_CANCEL);
        EXPECT_EQ(Run({SendRow(c.text), VerifyRow()}), IDCANCEL);
    }
}

TEST_F(SmsDialog, GetCodeSendsTheFirstActionAndWaitsItsResendTime) {
    struct Case {
        const char* param;
        int seconds;
    };
    // An empty parameter and an empty third field both fall back to 20 seconds.
    for (const Case& c : {Case{"", 20}, Case{"0,0,60", 60}, Case{"0,0,", 20}}) {
        SCOPED_TRACE(c.param);
        const int before = Requests198();
        Step().Click(IDC_SMS_GET_CODE).Do([&](HWND) {
            // One request comes from Run's opening question and one from the click.
            ASSERT_EQ(Requests198(), before + 2);
            const hostsim::Request request = LastRequest(FUNC_SDX_CHECK);
            EXPECT_TRUE(SameFields(
                request, {Text(FIELD_FLOW_TOKEN, "send-token"), Text(FIELD_CHECK_LIST, "SDX.SEND_SMS,")}));
            EXPECT_EQ(request.mode, hostsim::SendMode::NoNotice);
            EXPECT_FALSE(IsEnabled(IDC_SMS_GET_CODE));
            EXPECT_EQ(GetFocus(), Item(IDC_SMS_CODE));
        });
        // The second click falls on a disabled button and must send nothing. One second later the
        // caption has counted down once, for example from 60 to 59.
        Step().Click(IDC_SMS_GET_CODE).Advance(1000).Do([&](HWND) {
            EXPECT_EQ(Requests198(), before + 2) << "no second code while waiting";
            EXPECT_EQ(TextOf(IDC_SMS_GET_CODE), "获取验证码(" + std::to_string(c.seconds - 1) + ")");
        });
        // With 60 seconds, 1 has passed already and 58 more leave the caption at 1, the button
        // still disabled. The next step's single second ends the wait.
        Step().Advance((c.seconds - 2) * 1000).Do([&](HWND) {
            EXPECT_EQ(TextOf(IDC_SMS_GET_CODE), "获取验证码(1)");
            EXPECT_FALSE(IsEnabled(IDC_SMS_GET_CODE));
        });
        Step().Advance(1000).Do([&](HWND) {
            EXPECT_EQ(TextOf(IDC_SMS_GET_CODE), "获取验证码");
            EXPECT_TRUE(IsEnabled(IDC_SMS_GET_CODE));
        });
        Step().Click(IDC_SMS_CANCEL);
        EXPECT_EQ(Run({SendRow(kPhoneText, c.param), VerifyRow()}), IDCANCEL);
    }
}

// An explicit zero or negative time means no wait, unlike an empty field, which gives 20 seconds.
// Both clicks therefore send, which with Run's own request makes three.
TEST_F(SmsDialog, ANonPositiveResendTimeLeavesGetCodeUsable) {
    for (const char* param : {"0,0,0", "0,0,-7"}) {
        SCOPED_TRACE(param);
        const int before = Requests198();
        Step().Click(IDC_SMS_GET_CODE).Do([&](HWND) { EXPECT_TRUE(IsEnabled(IDC_SMS_GET_CODE)); });
        Step().Click(IDC_SMS_GET_CODE).Click(IDC_SMS_CANCEL);
        EXPECT_EQ(Run({SendRow(kPhoneText, param), VerifyRow()}), IDCANCEL);
        EXPECT_EQ(Requests198(), before + 3);
    }
}

TEST_F(SmsDialog, EnterVerifiesOnlyFromTheCodeFieldAndEscapeCancels) {
    const int before = Requests198();
    // The focus is moved to the code button first, so that Enter does not come from the code
    // field.
    Step().Do([&](HWND) { SetFocus(Item(IDC_SMS_GET_CODE)); }).Key(0, VK_RETURN).Do([&](HWND h) {
        EXPECT_TRUE(IsWindow(h));
        EXPECT_EQ(Requests198(), before + 1) << "Enter elsewhere does nothing";
    });
    Step().Type(IDC_SMS_CODE, "246810").Key(IDC_SMS_CODE, VK_RETURN);
    // The rule is bound to the typed code, so it answers the verification. Its empty text means
    // that no box is shown before the dialog ends.
    Server().On(FUNC_SDX_CHECK, {{FIELD_PARAM_TEXT, "246810"}},
                hostsim::RowsReply({hostsim::Row{{FIELD_TEXT, ""}}}));
    EXPECT_EQ(Run({SendRow(kPhoneText), VerifyRow()}), IDOK);
    EXPECT_TRUE(SameFields(LastRequest(FUNC_SDX_CHECK), VerifyFields("246810")));

    Step().Key(0, VK_ESCAPE);
    EXPECT_EQ(Run({SendRow(kPhoneText), VerifyRow()}), IDCANCEL);
}

TEST_F(SmsDialog, AnEmptyCodeAsksForItAndSendsNothing) {
    const int before = Requests198();
    Step().Click(IDC_SMS_OK).Do([&](HWND h) {
        EXPECT_TRUE(IsWindow(h));
        EXPECT_EQ(Requests198(), before + 1);
        EXPECT_EQ(GetFocus(), Item(IDC_SMS_CODE));
    });
    Step().Click(IDC_SMS_CANCEL);
    // The box comes up while DoModal is running, so it has to be announced before Run.
    ExpectBox("请输入验证码");
    EXPECT_EQ(Run({SendRow(kPhoneText), VerifyRow()}), IDCANCEL);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "提示");
    EXPECT_EQ(Boxes()[0].flags, 0x40u);
}

TEST_F(SmsDialog, VerificationAnswers) {
    struct Case {
        const char* what;
        hostsim::Reply reply;
        std::string box;
        bool ends;
    };
    // An answer that takes 5001 ms counts as none and leads to the same box as no answer at all.
    hostsim::Reply late = hostsim::RowsReply({});
    late.latencyMs = 5001;
    const Case cases[] = {
        {"no answer", hostsim::NoAnswerReply(), "198报错", false},
        {"too late", late, "198报错", false},
        {"a server error", hostsim::ErrorReply(1, -1, "验证码已过期"), "验证码已过期", false},
        // The dialog ends on any answer without an error, whatever its text says.
        {"answered", hostsim::RowsReply({hostsim::Row{{FIELD_RESULT_CODE, "4"}, {FIELD_TEXT, "验证码错误"}}}),
         "验证码错误", true},
        {"answered without a text", hostsim::RowsReply({}), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reply is set up from inside the dialog, not before Run, because it serves only one
        // request and Run's opening request has the same function number. The case is captured by
        // value, so the step holds its own copy of the reply.
        Step().Type(IDC_SMS_CODE, "975310").Do([this, c](HWND) {
            Server().Once(FUNC_SDX_CHECK, c.reply);
            if (!c.box.empty())
                ExpectBox(c.box);
        });
        Step().Click(IDC_SMS_OK);
        // After a failure the dialog stays open for another try, so the script needs a further
        // step to close it.
        if (!c.ends)
            Step()
                .Do([&](HWND h) {
                    EXPECT_TRUE(IsWindow(h));
                    EXPECT_TRUE(IsEnabled(IDC_SMS_OK)) << "usable again";
                })
                .Click(IDC_SMS_CANCEL);
        EXPECT_EQ(Run({SendRow(kPhoneText), VerifyRow()}), c.ends ? IDOK : IDCANCEL);
        EXPECT_TRUE(SameFields(LastRequest(FUNC_SDX_CHECK), VerifyFields("975310")));
        if (!c.box.empty()) {
            ASSERT_FALSE(Boxes().empty());
            EXPECT_EQ(Boxes().back().caption, "信息提示");
        }
    }
    // Checked after the loop, so it covers the failed verifications as well as the answered ones.
    EXPECT_EQ(Trace().find("975310"), std::string::npos) << "the code is never traced";
}

// Without a second row the verification is still sent, with the code, item code and page filled
// in, and an answer without rows still ends the dialog with IDOK.
TEST_F(SmsDialog, OneRowLeavesTheVerificationsTokenAndListEmpty) {
    Step().Type(IDC_SMS_CODE, "1234").Click(IDC_SMS_OK);
    Server().On(FUNC_SDX_CHECK, {{FIELD_PARAM_TEXT, "1234"}}, hostsim::RowsReply({}));
    EXPECT_EQ(Run({SendRow(kPhoneText)}), IDOK);
    EXPECT_TRUE(SameFields(LastRequest(FUNC_SDX_CHECK), VerifyFields("1234", "", "")));
}

// A token of 10240 bytes must reach the server uncut, so the dialog may not pass it through a
// smaller fixed buffer.
TEST_F(SmsDialog, TokensAreHeldWhole) {
    const std::string token(10 * 1024, 't');
    hostsim::Row verify = VerifyRow();
    verify.Set(FIELD_FLOW_TOKEN, token);
    Step().Type(IDC_SMS_CODE, "1").Click(IDC_SMS_OK);
    Server().On(FUNC_SDX_CHECK, {{FIELD_PARAM_TEXT, "1"}}, hostsim::RowsReply({}));
    EXPECT_EQ(Run({SendRow(kPhoneText), verify}), IDOK);
    EXPECT_EQ(LastRequest(FUNC_SDX_CHECK).Get(FIELD_FLOW_TOKEN), token);
}

} // namespace
