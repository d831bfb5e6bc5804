// Signing on the e-contract screen: the product check, the password where the edit is shown,
// request 156 and its answer with the server's risk question, and the re-query.
#include "accounts/econtract_fixture.h"

#include "hostsim/user.h"
#include "orvanta/resources/dialogs_compliance.h"
#include "win/debug_output.h"

#include <gtest/gtest.h>

using namespace econtracttest;

namespace {

// This is the password the tests store as the right one. Variant16AsksAndVerifiesThePassword
// searches all output for it, so it must not be a string that could turn up in a text or field by
// chance.
const char kSecret[] = "Tr4d1ngPw";

} // namespace

TEST_F(EContractTest, AgreeWithoutProductSaysSo) {
    Answer(160, {Product("391001", "稳盈一号")});
    ASSERT_NE(OpenScreen(0), nullptr);
    // The command is sent straight to the window, since the agree button is not shown before a
    // product is chosen. The handler itself has to notice the missing product.
    ExpectBox("所签署合约相关的产品代码不存在");
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kAgree, BN_CLICKED), 0);
    Pump();
    EXPECT_TRUE(Requests(156).empty());
}

TEST_F(EContractTest, DefaultVariantSignsTheChosenProduct) {
    Answer(160, {Product("391001", "稳盈一号"), Product("391002", "稳盈二号")});
    // Of these fields 149 becomes the shown text and 1227 comes back in the signing request. The
    // other three must not appear there, which the exact list of field ids below proves.
    Answer(162, {{{149, "合同条款全文"}, {1227, "P-162"}, {1249, "R"}, {1256, "D"}, {251, "S"}}});
    // An empty 149 means the server has no words of its own, so the screen shows its built-in
    // completion line.
    Answer(156, {{{149, ""}, {1223, "0"}}});
    ASSERT_NE(OpenScreen(0), nullptr);
    PickRow(1, kList1);
    Pump();
    EXPECT_EQ(FieldOf(LastRequest(162), 140), "391002");
    EXPECT_EQ(std::string(TextOf(kText)), "合同条款全文");
    EXPECT_TRUE(IsShown(kAgree));
    EXPECT_TRUE(IsEnabled(kAgree));
    // Opening has already asked for the list, so the count is taken here to make the one new
    // request after signing visible.
    const size_t before = Requests(160).size();
    ExpectBox("您已经完成本产品《资产管理合同》和《风险揭示书》的签署");
    Click(kAgree);
    Pump();
    const auto sign = LastRequest(156);
    // Both the set of fields and their order are fixed: a field added, missing or moved fails here
    // before the values are compared.
    EXPECT_EQ(FieldIds(sign), (std::vector<int>{113, 1227, 1223, 140}));
    EXPECT_EQ(FieldOf(sign, 113), "0");
    EXPECT_EQ(FieldOf(sign, 1227), "P-162");
    EXPECT_EQ(FieldOf(sign, 1223), "0");
    EXPECT_EQ(FieldOf(sign, 140), "391002");
    EXPECT_EQ(sign.tag, 156);
    // The lists are asked again.
    EXPECT_EQ(Requests(160).size(), before + 1);
    // After the lists are asked again no product is chosen any more, so the next signing has to
    // start with a new pick.
    EXPECT_FALSE(IsShown(kAgree));
}

// A text in field 149 takes the place of the completion line even though code 1223 is "0": the
// screen does not judge whether the signing succeeded, it passes the words on.
TEST_F(EContractTest, ServerResultTextIsShownUnchanged) {
    Answer(160, {Product("391001", "稳盈一号")});
    Answer(162, {{{149, "合同条款"}, {1227, "P"}}});
    Answer(156, {{{149, "签署失败：产品已停售"}, {1223, "0"}}});
    ASSERT_NE(OpenScreen(0), nullptr);
    PickRow(0, kList1);
    Pump();
    ExpectBox("签署失败：产品已停售");
    Click(kAgree);
    Pump();
    EXPECT_EQ(Requests(156).size(), 1u);
}

TEST_F(EContractTest, DoublePressSendsOneRequest) {
    Answer(160, {Product("391001", "稳盈一号")});
    Answer(162, {{{149, "合同条款"}, {1227, "P"}}});
    Answer(156, {{{149, "ok"}}});
    ASSERT_NE(OpenScreen(0), nullptr);
    PickRow(0, kList1);
    Pump();
    // The answer is held back so that the second press arrives while the first request is still
    // out. Both presses are sent as messages, which reach the window even when the button is
    // disabled, so the handler must refuse the second one by itself.
    HoldAnswers();
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kAgree, BN_CLICKED), 0);
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kAgree, BN_CLICKED), 0);
    EXPECT_FALSE(IsEnabled(kAgree));
    EXPECT_EQ(Requests(156).size(), 1u);
    // No box is due until the answer is let go, so it is announced only now.
    ExpectBox("ok");
    ReleaseAnswers();
    Pump();
    EXPECT_EQ(Requests(156).size(), 1u);
}

TEST_F(EContractTest, Variant16AsksAndVerifiesThePassword) {
    Password(kSecret);
    Answer(160, {Product("391001", "稳盈一号")});
    Answer(156, {{{149, ""}}});
    // Debug output is emptied first, so the search at the end covers only what this test produced.
    debugsink::Clear();
    ASSERT_NE(OpenScreen(16), nullptr);
    PickRow(0, kList1);
    Pump();
    EXPECT_TRUE(Requests(162).empty()) << "variant 16 shows the row's own documents";
    EXPECT_EQ(std::string(TextOf(kText)), "声明正文391001");
    EXPECT_TRUE(IsShown(kPassword));
    EXPECT_EQ(FocusId(), kPassword);
    // Empty.
    ExpectBox("请输入交易密码");
    Click(kAgree);
    Pump();
    // After an empty or a wrong password the focus returns to the edit, so the user can type again
    // without picking the row anew.
    EXPECT_EQ(FocusId(), kPassword);
    // Wrong.
    TypePassword("wrong");
    ExpectBox("交易密码错误，请重新输入");
    Click(kAgree);
    Pump();
    EXPECT_EQ(FocusId(), kPassword);
    EXPECT_TRUE(Requests(156).empty());
    // Right: signed, and the password went nowhere.
    TypePassword(kSecret);
    ExpectBox("您已经完成本产品《资产管理合同》和《风险揭示书》的签署");
    Click(kAgree);
    Pump();
    const auto sign = LastRequest(156);
    EXPECT_EQ(FieldIds(sign), (std::vector<int>{113, 1227, 1223, 140}));
    EXPECT_EQ(FieldOf(sign, 140), "391001");
    // No 162 was sent in this variant, so this value cannot come from a contract text answer as it
    // does in the default variant: it belongs to the picked row.
    EXPECT_EQ(FieldOf(sign, 1227), "P-391001");
    // The password is checked on the client side only. The search goes through each field of each
    // request, not just 156, and then through the boxes, the debug output and the screen's lines.
    for (const auto& r : AllRequests()) {
        for (const auto& f : r.calls) {
            EXPECT_EQ(f.text.find(kSecret), std::string::npos) << "request " << r.funcNo;
        }
    }
    for (const auto& b : Boxes()) {
        EXPECT_EQ(b.text.find(kSecret), std::string::npos);
    }
    EXPECT_EQ(debugsink::Text().find(kSecret), std::string::npos);
    for (const std::string& line : Screen(true)) {
        EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
    }
}

// Each pass stores its own password, opens a fresh variant 16 screen and signs once. The same
// button press must lead either to the server's text or to the wrong-password box.
TEST_F(EContractTest, PasswordLengths) {
    // At most 28 bytes are read and verified; GBK passwords are bytes like any other.
    struct Case {
        std::string typed;
        std::string stored;
        bool signs;
    };
    const std::string p28(28, 'a');
    // The first 28 bytes equal p28 and the 12 after them differ. Typed against p28, the 40 bytes
    // are cut to 28 and match; against a stored p40 the same cut leaves 28 bytes to compare with
    // 40, so even the identical password is refused.
    const std::string p40 = p28 + std::string(12, 'b');
    const Case cases[] = {
        {p28, p28, true},
        {p40, p28, true},
        {p40, p40, false},
        {"密码九九", "密码九九", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.size());
        Password(c.stored);
        Answer(160, {Product("391001", "稳盈一号")});
        Answer(156, {{{149, "done"}}});
        IFeature* f = OpenScreen(16);
        ASSERT_NE(f, nullptr);
        PickRow(0, kList1);
        Pump();
        TypePassword(c.typed);
        ExpectBox(c.signs ? "done" : "交易密码错误，请重新输入");
        // Requests of earlier passes stay in the log, so success shows as exactly one more and a
        // refusal as none.
        const size_t before = Requests(156).size();
        Click(kAgree);
        Pump();
        EXPECT_EQ(Requests(156).size(), before + (c.signs ? 1 : 0));
        Close(f);
        Pump();
    }
}

TEST_F(EContractTest, ForcedFlowVerifiesThePasswordAndSignsWithModeTwo) {
    Password(kSecret);
    Answer(160, {Product("391001", "稳盈一号")});
    // Code "2" is the one that opens the password edit in the forced flow; see ForcedCheckCodes
    // for the others.
    Answer(158, {{{1223, "2"}, {149, ""}}});
    Answer(156, {{{149, ""}}});
    ASSERT_NE(OpenScreen(0, "QZDZHT"), nullptr);
    PickRow(0, kList1);
    Pump();
    ASSERT_TRUE(IsShown(kPassword));
    TypePassword("bad");
    ExpectBox("交易密码错误，请重新输入");
    Click(kAgree);
    Pump();
    EXPECT_TRUE(Requests(156).empty());
    // A wrong password keeps the chosen product, so the second try needs no new pick.
    TypePassword(kSecret);
    ExpectBox("您已经完成本产品《强制参与声明》的签署");
    Click(kAgree);
    Pump();
    const auto sign = LastRequest(156);
    // The forced flow signs with 113 "2" while its list request carries "1". The two values are
    // separate and must not be derived from the same mode number without a change.
    EXPECT_EQ(FieldOf(sign, 113), "2");
    EXPECT_EQ(FieldOf(sign, 140), "391001");
    EXPECT_EQ(FieldOf(LastRequest(160), 113), "1");
}

TEST_F(EContractTest, EnterInThePasswordEditSigns) {
    Password(kSecret);
    Answer(160, {Product("391001", "稳盈一号")});
    Answer(156, {{{149, "done"}}});
    ASSERT_NE(OpenScreen(16), nullptr);
    PickRow(0, kList1);
    Pump();
    TypePassword(kSecret);
    ExpectBox("done");
    // Return in the password edit takes the same way as a press of the agree button, password
    // check included. Only one request may come of it.
    Key(kPassword, VK_RETURN);
    Pump();
    EXPECT_EQ(Requests(156).size(), 1u);
}

TEST_F(EContractTest, RiskQuestionAndItsResend) {
    // Variant 24 with the risk-match check: the guided readings are confirmed, 156 goes out with
    // 1223 "1", the server asks, OK re-sends with 113 "0" and 1223 "0".
    UserFlag("DZHTBZCheckRiskFlag", "DZHTCheckRiskFlag", "1");
    ConfigKey("WTCONTROL", "JYFXJS", "1");
    Answer(160, {Product("391001", "稳盈一号")});
    Answer(162, {{{149, "合同"}, {1227, "P"}}});
    ASSERT_NE(OpenScreen(24), nullptr);
    // The first 156 is answered with code "1" and so raises the question; the re-send then meets
    // the standing answer with code "0" and ends the exchange.
    Server().Once(156, hostsim::RowsReply(Rows({{{149, ""}, {1223, "1"}}})));
    Answer(156, {{{149, ""}, {1223, "0"}}});
    // Mode 4: confirm once the reading time is over; mode 5: tick agree after it, then confirm.
    Dialogs().On(IDD_READ_CONFIRM).Advance(120000).Click(IDC_READ_CONFIRM);
    Dialogs().On(IDD_READ_CONFIRM).Advance(120000).Click(IDC_READ_AGREE).Click(IDC_READ_CONFIRM);
    // Answering OK is what causes the second request. RiskQuestionCodes covers the other answer,
    // after which nothing more is sent.
    ExpectBox("该合约有风险，是否继续签署电子合约?", orvtest::Ok());
    ExpectBox("您已经完成本产品《资产管理合同》和《风险揭示书》的签署");
    // All boxes and dialogs are scripted before this point, because the pick alone starts the
    // readings and the signing. The agree button is not pressed in this test.
    PickRow(0, kList1);
    Pump();
    const auto sends = Requests(156);
    // This must be an ASSERT, since the checks below index the second request.
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_EQ(FieldOf(sends[0], 1223), "1");
    EXPECT_EQ(FieldOf(sends[0], 113), "0");
    EXPECT_EQ(FieldOf(sends[1], 1223), "0");
    EXPECT_EQ(FieldOf(sends[1], 113), "0");
    EXPECT_EQ(FieldOf(sends[1], 140), "391001");
    // The 162 answer offers "P", yet the request carries the row's own value, so with the
    // risk-match check on the picked row supplies field 1227.
    EXPECT_EQ(FieldOf(sends[1], 1227), "P-391001");
    EXPECT_EQ(FieldOf(LastRequest(162), 140), "391001");
}

// The same code "1" that asks in variant 24 with the check switched on means nothing special here:
// neither the user flag nor the config key is set, so the text is shown as a result and nothing is
// re-sent.
TEST_F(EContractTest, CodeOneWithoutTheCheckIsAPlainResult) {
    Answer(160, {Product("391001", "稳盈一号")});
    Answer(162, {{{149, "合同"}, {1227, "P"}}});
    Answer(156, {{{149, "已签署"}, {1223, "1"}}});
    ASSERT_NE(OpenScreen(0), nullptr);
    PickRow(0, kList1);
    Pump();
    ExpectBox("已签署");
    Click(kAgree);
    Pump();
    EXPECT_EQ(Requests(156).size(), 1u);
}

TEST_F(EContractTest, Variant70AgreeNeverSigns) {
    Answer(160, {Product("391001", "稳盈一号")});
    ASSERT_NE(OpenScreen(70), nullptr);
    PickRow(0, kList1);
    Pump();
    EXPECT_TRUE(IsShown(kRead));
    EXPECT_FALSE(IsEnabled(kAgree));
    // Three rounds are one more than variant 36 needs to sign, so a signing that was merely put
    // off to a second press would be caught. Each round needs the read button first, as agree
    // starts out disabled.
    for (int i = 0; i < 3; ++i) {
        Click(kRead);
        Pump();
        ASSERT_TRUE(IsEnabled(kAgree));
        Click(kAgree);
        Pump();
    }
    EXPECT_TRUE(Requests(156).empty());
}

TEST_F(EContractTest, Variant36SignsOnTheSecondPress) {
    Answer(160, {Product("391001", "稳盈一号")});
    Answer(156, {{{149, "done"}}});
    ASSERT_NE(OpenScreen(36), nullptr);
    PickRow(0, kList1);
    Pump();
    Click(kRead);
    Pump();
    Click(kAgree);
    Pump();
    // The first press only uses up the first reading: agree is disabled again and no box appears.
    // The read button has to be pressed once more before the press that signs.
    EXPECT_TRUE(Requests(156).empty());
    EXPECT_FALSE(IsEnabled(kAgree));
    Click(kRead);
    Pump();
    ExpectBox("done");
    Click(kAgree);
    Pump();
    EXPECT_EQ(Requests(156).size(), 1u);
}

TEST_F(EContractTest, RiskQuestionCodes) {
    // Only a code reading 1 is the server's question; anything else is the result.
    struct Case {
        const char* code;
        bool asks;
    };
    // The code is read without its leading blank, so " 1" asks like "1". Text that is no number
    // and an empty field count as a plain result.
    const Case cases[] = {{"1", true}, {" 1", true}, {"abc", false}, {"0", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.code + "'");
        UserFlag("DZHTBZCheckRiskFlag", "DZHTCheckRiskFlag", "1");
        ConfigKey("WTCONTROL", "JYFXJS", "1");
        Answer(160, {Product("391001", "稳盈一号")});
        Answer(162, {{{149, "合同"}, {1227, "P"}}});
        Answer(156, {{{149, "服务器的话"}, {1223, c.code}}});
        IFeature* f = OpenScreen(71);
        ASSERT_NE(f, nullptr);
        const size_t before = Requests(156).size();
        // Three readings are scripted for variant 71, each confirmed without a tick, whereas
        // RiskQuestionAndItsResend scripts two for variant 24 and ticks agree in the second.
        for (int i = 0; i < 3; ++i) {
            Dialogs().On(IDD_READ_CONFIRM).Advance(120000).Click(IDC_READ_CONFIRM);
        }
        // The question declined: nothing more is sent, no list is asked again.
        const size_t lists = Requests(160).size();
        ExpectBox("服务器的话", c.asks ? orvtest::Cancel() : orvtest::Button(1));
        PickRow(0, kList1);
        Pump();
        EXPECT_EQ(Requests(156).size(), before + 1);
        EXPECT_EQ(FieldOf(LastRequest(156), 1223), "1");
        EXPECT_EQ(Requests(160).size(), lists + (c.asks ? 0 : 1));
        Close(f);
        Pump();
    }
}

TEST_F(EContractTest, LongAndEmptyProductCodes) {
    // A code longer than any buffer is carried whole; a row without one is no product.
    const std::string longCode(1500, '7');
    Answer(160, {Product(longCode, "稳盈一号"), Product("", "空代码")});
    Answer(162, {{{149, "合同"}, {1227, "P"}}});
    ASSERT_NE(OpenScreen(0), nullptr);
    PickRow(0, kList1);
    Pump();
    EXPECT_EQ(FieldOf(LastRequest(162), 140), longCode);
    // The long code has already caused one request, so the count is compared to show that the row
    // without a code adds none.
    const size_t texts = Requests(162).size();
    PickRow(1, kList1);
    Pump();
    EXPECT_EQ(Requests(162).size(), texts);
    EXPECT_FALSE(IsShown(kAgree));
    // Picking the row without a code must also forget the product chosen before it. If the long
    // code were still kept, this press would sign it instead of reporting a missing product.
    ExpectBox("所签署合约相关的产品代码不存在");
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kAgree, BN_CLICKED), 0);
    Pump();
    EXPECT_TRUE(Requests(156).empty());
}

TEST_F(EContractTest, RefreshWhileAReadingIsOpenSignsNothing) {
    UserFlag("DZHTBZCheckRiskFlag", "DZHTCheckRiskFlag", "1");
    Answer(160, {Product("391001", "稳盈一号")});
    Answer(156, {{{149, "done"}}});
    ASSERT_NE(OpenScreen(24), nullptr);
    // The refresh runs inside the first reading dialog, before its confirmation. Both readings are
    // then confirmed as usual, but the product they belonged to is no longer chosen.
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND) { Host().SendFeatureRefresh(); })
        .Advance(120000)
        .Click(IDC_READ_CONFIRM);
    Dialogs().On(IDD_READ_CONFIRM).Advance(120000).Click(IDC_READ_AGREE).Click(IDC_READ_CONFIRM);
    ExpectBox("所签署合约相关的产品代码不存在");
    PickRow(0, kList1);
    Pump();
    // The screen must look at the chosen product again once the dialogs return, not trust what it
    // held when the pick began. Otherwise 156 would go out for a choice that the refresh has
    // removed.
    EXPECT_TRUE(Requests(156).empty());
    EXPECT_TRUE(Requests(162).empty());
}
