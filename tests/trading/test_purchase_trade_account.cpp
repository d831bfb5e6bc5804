// Firm variant 27's trade account on the subscription and purchase screen: the trade-account
// request that holds the submission, the contact-information dialog when the company has no
// contact data (its checks, filters and request), and the automatic opening with the ID-number
// dialog when the server refuses an order for a missing account, with its one resend.
#include "purchase_fixture.h"

#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/trading/contact_info_dlg.h"

#include "hostsim/user.h"
#include "win/debug_output.h"

#include <gtest/gtest.h>

namespace purchasetest {
namespace {

using orvtest::Cancel;
using orvtest::No;
using orvtest::Ok;
using orvtest::SameFields;
using orvtest::Text;
using orvtest::Yes;

// The server's reason, inside a longer text.
constexpr char kRefusal[] = "[-140]交易帐户不存在，请先开立交易帐户";
constexpr char kIdNumber[] = "110101199001011234";

// A complete and plausible set of contact data.
struct Contact {
    std::string phone = "02155550101";
    std::string mobile = "13812345678";
    std::string email = "zhang@demo.example.com";
    std::string address = "上海市浦东新区示例路88号";
    std::string postcode = "200120";
};

class TradeAccount : public PurchaseScreenTest {
protected:
    void SetUp() override {
        PurchaseScreenTest::SetUp();
        Variant(27);
        ASSERT_NE(Host().CurrentUser(), nullptr);
        Host().CurrentUser()->SetCustomerName("张明远");
        PutFundCodes(
            {FundRow("880001", "稳健债券", "000088", "0"), FundRow("880001", "稳健债券", "000088", "1")});
        PutNamed("JJZHCX", 2126, {hostsim::Row{{417, "A8001"}, {426, "000088"}}});
        Server().On(
            2110,
            hostsim::RowsReply({hostsim::Row{
                {402, "880001"}, {403, "稳健债券"}, {406, "1.0862"}, {426, "000088"}, {301, "5000.00"}}}));
        // Orders without an ID number are refused for the missing account; with one they go through.
        Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "N1"}}}));
        RefuseOrdersWithout951(kRefusal);
        TradeAccountAnswer({hostsim::Row{{398, "1"}}});
    }
    void RefuseOrdersWithout951(const std::string& text) {
        Server().On(2100, {{951, ""}}, hostsim::ErrorReply(1, -140, text));
    }
    void AcceptEveryOrder() {
        Server().On(2100, {{951, ""}}, hostsim::RowsReply({hostsim::Row{{146, "N0"}}}));
    }
    // The answer of the submission's request (operation mode 0).
    void TradeAccountAnswer(std::vector<hostsim::Row> rows) {
        Server().On(2156, {{113, "0"}}, hostsim::RowsReply(std::move(rows)));
    }
    void Fill(const std::string& feature, const std::string& code, const std::string& amount) {
        ASSERT_NE(OpenScreen(feature), nullptr);
        m_screen = Window();
        Type(kCode, code);
        Pump();
        Type(kAmount, amount);
    }
    // The contact dialog filled in, each field typed over what it holds as the investor does (an
    // empty one by a digit and a backspace).
    ui::Script& FillContact(const Contact& c) {
        auto typed = [](const std::string& text) { return text.empty() ? std::string("0\b") : text; };
        return Dialogs()
            .On(IDD_CONTACT_INFO)
            .Type(IDC_CONTACT_PHONE, typed(c.phone).c_str())
            .Type(IDC_CONTACT_MOBILE, typed(c.mobile).c_str())
            .Type(IDC_CONTACT_EMAIL, typed(c.email).c_str())
            .Type(IDC_CONTACT_ADDRESS, typed(c.address).c_str())
            .Type(IDC_CONTACT_POSTCODE, typed(c.postcode).c_str());
    }
    static std::string ItemText(HWND dlg, int id) {
        char text[256] = {};
        ::GetWindowTextA(::GetDlgItem(dlg, id), text, sizeof text);
        return text;
    }
    // The requests of a function the screen's window sent, and those of other windows.
    size_t FromScreen(int func) {
        size_t n = 0;
        for (const hostsim::Request& r : Requests(func))
            if (r.hwnd == m_screen)
                ++n;
        return n;
    }
    std::string OpeningText(const std::string& word) {
        return "基金" + word + "已提交,证券系统返回的原因:\r\n" + kRefusal +
               "\r\n\r\n您希望立即开户并继续基金" + word + "吗?";
    }
    HWND m_screen = nullptr;
};

// ---- The trade-account request and the contact-information dialog -----------------------------

// The submission asks for the trade account first and waits; the contact data the dialog takes
// go out whole, with the digits the filters let through, and the order follows.
TEST_F(TradeAccount, ContactDialogSendsItsRequestAndTheOrderFollows) {
    TradeAccountAnswer({hostsim::Row{{398, "0"}}});
    AcceptEveryOrder();
    Fill("fund.WT_JJSG", "880001", "1000");
    Contact typed;
    typed.phone = "021-5555a0101"; // the dash and the letter are taken back
    typed.mobile = "138x12345678";
    typed.postcode = "2001 20";
    HWND dialog = nullptr;
    FillContact(typed)
        .Do([&](HWND dlg) {
            dialog = dlg;
            EXPECT_EQ(ItemText(dlg, IDC_CONTACT_PHONE), "02155550101");
            EXPECT_EQ(ItemText(dlg, IDC_CONTACT_MOBILE), "13812345678");
            EXPECT_EQ(ItemText(dlg, IDC_CONTACT_POSTCODE), "200120");
            EXPECT_EQ(ItemText(dlg, IDC_CONTACT_ADDRESS), "上海市浦东新区示例路88号");
        })
        .Click(IDOK);
    ExpectBoxContaining("1000", Ok());
    ExpectBox("基金申购已提交,合同号是N0", Ok());
    Click(kOrder);

    const std::vector<hostsim::Request> accounts = Requests(2156);
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_TRUE(SameFields(accounts[0], {Text(426, "000088"), Text(417, "A8001"), Text(402, "880001"),
                                         Text(113, "0"), Text(122, ""), Text(128, ""), Text(455, ""),
                                         Text(129, ""), Text(950, ""), Text(953, "")}));
    EXPECT_EQ(accounts[0].hwnd, m_screen);
    EXPECT_EQ(accounts[0].tag, 0);
    EXPECT_TRUE(SameFields(accounts[1], {Text(426, "000088"), Text(417, "A8001"), Text(402, "880001"),
                                         Text(113, "1"), Text(122, "张明远"), Text(128, "02155550101"),
                                         Text(455, "13812345678"), Text(129, "zhang@demo.example.com"),
                                         Text(950, "上海市浦东新区示例路88号"), Text(953, "200120")}));
    EXPECT_EQ(accounts[1].hwnd, dialog);
    EXPECT_EQ(accounts[1].tag, 1);
    EXPECT_LT(accounts[1].seq, LastRequest(2100).seq);
    EXPECT_EQ(FromScreen(2100), 1u);
    // The dialog's answer reached no window; the screen is ready for the next order.
    EXPECT_TRUE(IsEnabled(kOrder));
    EXPECT_TRUE(Dialogs().Done());
    // The phone numbers went into the request and nowhere else.
    EXPECT_EQ(debugsink::Text().find("13812345678"), std::string::npos);
    EXPECT_EQ(debugsink::Text().find("02155550101"), std::string::npos);
}

// Closing the dialog by its system menu sends nothing and ends the submission; the next press goes
// straight to the order.
TEST_F(TradeAccount, ClosingTheContactDialogEndsTheSubmission) {
    TradeAccountAnswer({hostsim::Row{{398, "0"}}});
    AcceptEveryOrder();
    Fill("fund.WT_JJSG", "880001", "1000");
    Dialogs().On(IDD_CONTACT_INFO).Type(IDC_CONTACT_PHONE, "02155550101").Close();
    Click(kOrder);
    EXPECT_EQ(Requests(2156).size(), 1u);
    EXPECT_EQ(CountOf(2100), 0u);
    EXPECT_TRUE(IsEnabled(kOrder));
    EXPECT_EQ(TextOf(kAmount), "1000");

    ExpectAnyBox(Ok());
    ExpectBox("基金申购已提交,合同号是N0", Ok());
    Click(kOrder);
    EXPECT_EQ(Requests(2156).size(), 1u);
    EXPECT_EQ(CountOf(2100), 1u);
    EXPECT_TRUE(Dialogs().Done());
}

// 398 is read as a number: 0, a missing field, no row and a text that is no number ask for the
// contact data; any other number goes straight on to the order.
TEST_F(TradeAccount, AnswerOpensTheContactDialogWhen398ReadsZero) {
    struct Case {
        const char* name;
        std::vector<hostsim::Row> rows;
        bool asks;
    };
    const Case cases[] = {
        {"zero", {hostsim::Row{{398, "0"}}}, true},
        {"missing", {hostsim::Row{{146, "x"}}}, true},
        {"no row", {}, true},
        {"abc", {hostsim::Row{{398, "abc"}}}, true},
        {"one", {hostsim::Row{{398, "1"}}}, false},
        {"two", {hostsim::Row{{398, "2"}}}, false},
    };
    AcceptEveryOrder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TradeAccountAnswer(c.rows);
        const size_t before = Requests(2100).size();
        Fill("fund.WT_JJSG", "880001", "1000");
        if (c.asks) {
            Dialogs().On(IDD_CONTACT_INFO).Close();
        } else {
            ExpectAnyBox(Ok());
            ExpectAnyBox(Ok());
        }
        Click(kOrder);
        EXPECT_EQ(Requests(2100).size(), before + (c.asks ? 0u : 1u));
        EXPECT_TRUE(Dialogs().Done());
        EXPECT_TRUE(IsEnabled(kOrder));
        if (c.asks) {
            // After the dialog was closed the next press goes straight to the order.
            const size_t asked = Requests(2156).size();
            Fill("fund.WT_JJSG", "880001", "1000");
            ExpectAnyBox(Ok());
            ExpectAnyBox(Ok());
            Click(kOrder);
            EXPECT_EQ(Requests(2156).size(), asked);
            EXPECT_EQ(Requests(2100).size(), before + 1);
        }
    }
}

// The checks in their order: each refusal says why (caption 10222, over the dialog), puts the
// focus on its field, sends nothing and leaves the dialog open.
TEST_F(TradeAccount, ContactChecksInOrderWithTheirFocus) {
    struct Case {
        const char* name;
        Contact contact;
        const char* text;
        int focus;
    };
    auto with = [](auto change) {
        Contact c;
        change(c);
        return c;
    };
    const Case cases[] = {
        {"no phone", with([](Contact& c) { c.phone = ""; }), "电话号码不能为空!", IDC_CONTACT_PHONE},
        {"phone of 6", with([](Contact& c) { c.phone = "021555"; }), "请填写正确的电话号码!",
         IDC_CONTACT_PHONE},
        {"phone of 13", with([](Contact& c) { c.phone = "0215555010122"; }), "请填写正确的电话号码!",
         IDC_CONTACT_PHONE},
        {"phone run up", with([](Contact& c) { c.phone = "1234567"; }), "请填写正确的电话号码!",
         IDC_CONTACT_PHONE},
        {"phone equal", with([](Contact& c) { c.phone = "1112345"; }), "请填写正确的电话号码!",
         IDC_CONTACT_PHONE},
        {"phone run down", with([](Contact& c) { c.phone = "9871234"; }), "请填写正确的电话号码!",
         IDC_CONTACT_PHONE},
        {"no mobile", with([](Contact& c) { c.mobile = ""; }), "手机号码不能为空!", IDC_CONTACT_MOBILE},
        {"mobile run up", with([](Contact& c) { c.mobile = "12345678901"; }), "请填写正确的手机号码!",
         IDC_CONTACT_MOBILE},
        {"mobile of 10", with([](Contact& c) { c.mobile = "1381234567"; }), "请填写正确的手机号码!",
         IDC_CONTACT_MOBILE},
        {"no e-mail", with([](Contact& c) { c.email = ""; }), "Email不能为空!", IDC_CONTACT_EMAIL},
        {"e-mail without at", with([](Contact& c) { c.email = "a"; }), "请证券填写Email!", IDC_CONTACT_EMAIL},
        {"no address", with([](Contact& c) { c.address = ""; }), "地址不能为空!", IDC_CONTACT_ADDRESS},
        {"no post code", with([](Contact& c) { c.postcode = ""; }), "邮政编码不能为空!",
         IDC_CONTACT_POSTCODE},
        // Two faults: the first in the order is named.
        {"no phone, no post code", with([](Contact& c) { c.phone = "", c.postcode = ""; }),
         "电话号码不能为空!", IDC_CONTACT_PHONE},
    };
    TradeAccountAnswer({hostsim::Row{{398, "0"}}});
    AcceptEveryOrder();
    Fill("fund.WT_JJSG", "880001", "1000");
    for (const Case& c : cases) {
        const std::string name = c.name;
        const int focus = c.focus;
        ExpectBox(c.text, Ok());
        FillContact(c.contact).Click(IDOK).Do([name, focus](HWND dlg) {
            SCOPED_TRACE(name);
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg, focus));
        });
    }
    // An e-mail of the at sign alone passes; then the request goes out and the dialog ends.
    Contact last;
    last.email = "@";
    FillContact(last).Click(IDOK);
    ExpectAnyBox(Ok());
    ExpectAnyBox(Ok());
    Click(kOrder);
    EXPECT_TRUE(Dialogs().Done());
    for (const hostsim::BoxRecord& box : Boxes())
        if (box.text != "基金申购已提交,合同号是N0" && box.caption != "基金交易确认") {
            EXPECT_EQ(box.caption, "添加信息提示") << box.text;
            EXPECT_EQ(box.flags, 0x40u);
            EXPECT_NE(box.owner, m_screen);
        }
    const std::vector<hostsim::Request> accounts = Requests(2156);
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[1].Get(129), "@");
}

// A refused trade-account request lets the held submission go on to the order; a second answer
// of it (duplicated or late) changes nothing.
TEST_F(TradeAccount, RefusedOrDuplicatedTradeAccountAnswer) {
    Server().On(2156, {{113, "0"}}, hostsim::ErrorReply(1, -2, "交易帐户不存在"));
    AcceptEveryOrder();
    Fill("fund.WT_JJSG", "880001", "1000");
    ExpectAnyBox(Ok());
    ExpectBox("基金申购已提交,合同号是N0", Ok());
    Click(kOrder);
    EXPECT_EQ(CountOf(2100), 1u);

    // The same answer once more reaches the screen: no dialog, no order, no box.
    TradeAccountAnswer({hostsim::Row{{398, "0"}}});
    SendTo(m_screen, 2156, 0);
    Server().On(2156, hostsim::ErrorReply(1, -2, "busy"));
    SendTo(m_screen, 2156, 0);
    Pump();
    EXPECT_EQ(CountOf(2100), 1u);
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_TRUE(IsEnabled(kOrder));
}

// IsBadNumber by the length rules of each kind and the runs of the first three characters.
TEST_F(TradeAccount, IsBadNumberTable) {
    struct Case {
        const char* text;
        int kind;
        int bad;
    };
    const Case cases[] = {
        {"021555", 0, 1},
        {"0215555", 0, 0},
        {"021555501012", 0, 0},
        {"0215555010122", 0, 1},
        {"1234567", 0, 1},
        {"1112345", 0, 1},
        {"9871234", 0, 1},
        {"1357924", 0, 0},
        {"1245678", 0, 0},
        {"13812345678", 1, 0},
        {"12345678901", 1, 1},
        {"1381234567", 1, 1},
        {"138123456789", 1, 1},
        {"98712345678", 1, 1},
        {"00012345678", 1, 1},
        {"", 0, 1},
        {"", 1, 1},
        {"", 2, 0},
        {"12", 2, 0},
        {"123", 2, 1},
        {"ab", 2, 0},
        {"abc", 2, 0},
        {"1a3", 2, 0},
        {"一二三", 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CContactInfoDlg::IsBadNumber(c.text, c.kind), c.bad) << c.text << " kind " << c.kind;
}

} // namespace
} // namespace purchasetest
