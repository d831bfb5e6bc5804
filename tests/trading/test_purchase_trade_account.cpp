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
    // A child's rectangle in its dialog's client coordinates.
    static RECT ChildRect(HWND dlg, HWND child) {
        RECT rc{};
        ::GetWindowRect(child, &rc);
        ::MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    }
    static bool OrderButtonEnabled(HWND screen) {
        return ::IsWindowEnabled(::GetDlgItem(screen, kOrder)) != FALSE;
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
            // The submission stays held while the dialog is up; the trade-account answer once
            // more opens no second dialog.
            EXPECT_FALSE(OrderButtonEnabled(m_screen));
            Server().On(2156, hostsim::RowsReply({hostsim::Row{{398, "0"}}}));
            SendTo(m_screen, 2156, 0);
        })
        .Advance(10)
        .Do([this](HWND) { EXPECT_EQ(AnswersWaiting(), 0); })
        .Click(IDOK);
    ExpectBoxContaining("1000", Ok());
    ExpectBox("基金申购已提交,合同号是N0", Ok());
    Click(kOrder);

    const std::vector<hostsim::Request> accounts = Requests(2156);
    ASSERT_EQ(accounts.size(), 3u); // the screen's, the test's own, the dialog's
    EXPECT_TRUE(SameFields(accounts[0], {Text(426, "000088"), Text(417, "A8001"), Text(402, "880001"),
                                         Text(113, "0"), Text(122, ""), Text(128, ""), Text(455, ""),
                                         Text(129, ""), Text(950, ""), Text(953, "")}));
    EXPECT_EQ(accounts[0].hwnd, m_screen);
    EXPECT_EQ(accounts[0].tag, 0);
    EXPECT_TRUE(SameFields(accounts[2], {Text(426, "000088"), Text(417, "A8001"), Text(402, "880001"),
                                         Text(113, "1"), Text(122, "张明远"), Text(128, "02155550101"),
                                         Text(455, "13812345678"), Text(129, "zhang@demo.example.com"),
                                         Text(950, "上海市浦东新区示例路88号"), Text(953, "200120")}));
    EXPECT_EQ(accounts[2].hwnd, dialog);
    EXPECT_EQ(accounts[2].tag, 1);
    EXPECT_LT(accounts[2].seq, LastRequest(2100).seq);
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
        // "丂" is 0x81 0x40: its second byte is no at sign.
        {"e-mail of a trail byte", with([](Contact& c) { c.email = "丂"; }), "请证券填写Email!",
         IDC_CONTACT_EMAIL},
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
    Server().On(2156, hostsim::RowsReply({hostsim::Row{{398, "0"}}}));
    SendTo(m_screen, 2156, 0);
    Pump();
    Server().On(2156, hostsim::ErrorReply(1, -2, "busy"));
    SendTo(m_screen, 2156, 0);
    Pump();
    EXPECT_EQ(AnswersWaiting(), 0);
    EXPECT_EQ(CountOf(2100), 1u);
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_TRUE(IsEnabled(kOrder));
}

// The two templates as the investor sees them: the contact dialog's introduction on top, each label
// left of its edit on the edit's line, "接受" at the bottom, the tab order of the fields; the ID
// dialog's caption, label, edit and host buttons; both with a system menu.
TEST_F(TradeAccount, DialogLayouts) {
    TradeAccountAnswer({hostsim::Row{{398, "0"}}});
    Fill("fund.WT_JJSG", "880001", "1000");
    Dialogs().On(IDD_CONTACT_INFO).Do([](HWND dlg) {
        EXPECT_NE(::GetWindowLongA(dlg, GWL_STYLE) & WS_SYSMENU, 0);
        RECT rcDlg{};
        ::GetClientRect(dlg, &rcDlg);
        const int fields[] = {IDC_CONTACT_PHONE, IDC_CONTACT_MOBILE, IDC_CONTACT_EMAIL, IDC_CONTACT_ADDRESS,
                              IDC_CONTACT_POSTCODE};
        HWND intro = ::GetWindow(dlg, GW_CHILD);
        RECT rcIntro = ChildRect(dlg, intro);
        RECT rcAccept = ChildRect(dlg, ::GetDlgItem(dlg, IDOK));
        HWND tab = ::GetDlgItem(dlg, IDC_CONTACT_PHONE);
        EXPECT_EQ(::GetFocus(), tab);
        int lastBottom = rcIntro.bottom;
        for (int id : fields) {
            SCOPED_TRACE(id);
            HWND edit = ::GetDlgItem(dlg, id);
            EXPECT_EQ(tab, edit); // the tab order as listed
            tab = ::GetNextDlgTabItem(dlg, tab, FALSE);
            const RECT rcEdit = ChildRect(dlg, edit);
            const RECT rcLabel = ChildRect(dlg, ::GetWindow(edit, GW_HWNDPREV));
            EXPECT_LE(rcLabel.right, rcEdit.left);
            EXPECT_GT(rcLabel.bottom, rcEdit.top);
            EXPECT_LT(rcLabel.top, rcEdit.bottom);
            EXPECT_GE(rcEdit.top, lastBottom);
            lastBottom = rcEdit.bottom;
        }
        EXPECT_EQ(tab, ::GetDlgItem(dlg, IDOK));
        EXPECT_GE(rcAccept.top, lastBottom);
        EXPECT_LE(rcAccept.bottom, rcDlg.bottom);
        EXPECT_EQ(ItemText(dlg, IDOK), "接受");
        EXPECT_EQ(::GetDlgItem(dlg, IDCANCEL), nullptr);
    });
    Dialogs().On(IDD_CONTACT_INFO).Close();
    Click(kOrder);
    EXPECT_TRUE(Dialogs().Done());

    AcceptEveryOrder();
    RefuseOrdersWithout951(kRefusal);
    Fill("fund.WT_JJSG", "880001", "1000");
    ExpectAnyBox(Ok());
    ExpectAnyBox(Yes());
    Dialogs()
        .On(IDD_ID_NUMBER)
        .Do([this](HWND dlg) {
            EXPECT_NE(::GetWindowLongA(dlg, GWL_STYLE) & WS_SYSMENU, 0);
            EXPECT_EQ(ItemText(dlg, IDC_ID_NUMBER_LABEL), "请输入身份证号码:");
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg, IDC_ID_NUMBER));
            const RECT rcEdit = ChildRect(dlg, ::GetDlgItem(dlg, IDC_ID_NUMBER));
            for (int id : {IDOK, IDCANCEL}) {
                hostsim::HostControl* button = HostCtl(id);
                ASSERT_NE(button, nullptr) << id;
                EXPECT_EQ(button->ClassName(), "ButtonEx");
                EXPECT_GE(ChildRect(dlg, ::GetDlgItem(dlg, id)).top, rcEdit.bottom);
            }
            EXPECT_EQ(HostCtl(IDOK)->Text(), "确 定");
            EXPECT_EQ(HostCtl(IDCANCEL)->Text(), "取 消");
        })
        .Click(IDCANCEL);
    Click(kOrder);
    EXPECT_TRUE(Dialogs().Done());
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

// ---- The automatic opening of a missing trade account ------------------------------------------

class TradeAccountOpening : public TradeAccount {
protected:
    std::string ConfirmText(const std::string& word) {
        return "确认以下数据前,请仔细核对基金账号与基金代码是否匹配!\r\n\r\n操作类别: 基金" + word +
               "\r\n基金代码: 880001\r\n基金名称: 稳健债券\r\n" + word + "金额: 1000";
    }
    // An answer of 2100 to the screen as the server gives it for an order without an ID number
    // (refused), as a duplicated delivery.
    void SendRefusalAgain(int tag) {
        IKxClient* client = Host().GetClient();
        IKxJob* job = client->CreateJob(0, 0);
        job->Reset(0);
        job->SetFuncNo(2100);
        job->SetField(951, "", 0);
        job->Send(m_screen, WM_JOB_ANSWER, tag, 0);
        job->Release();
        client->Release();
    }
};

// Modes 0 and 1: the refusal offers the opening; the ID dialog refuses a number of blanks; the
// confirmation names the refused order, which goes out once more as it was, with the number in 951.
TEST_F(TradeAccountOpening, RefusedOrderGoesOutAgainWithTheIdNumber) {
    struct Case {
        const char* feature;
        const char* word;
        const char* result;
    };
    const Case cases[] = {{"fund.WT_JJRG", "认购", "基金认购已提交,合同号是N1"},
                          {"fund.WT_JJSG", "申购", "基金申购已提交,合同号是N1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feature);
        Fill(c.feature, "880001", "1000");
        const size_t before = Requests(2100).size();
        const size_t boxesBefore = Boxes().size();
        ExpectAnyBox(Ok()); // the confirmation
        ExpectBox(OpeningText(c.word), Yes());
        ExpectBox("请输入身份证号码!", Ok());
        ExpectBox(ConfirmText(c.word), Ok());
        ExpectBox(c.result, Ok());
        HWND idDialog = nullptr;
        Dialogs()
            .On(IDD_ID_NUMBER)
            .Do([&](HWND dlg) {
                idDialog = dlg;
                char caption[64] = {};
                ::GetWindowTextA(dlg, caption, sizeof caption);
                EXPECT_STREQ(caption, "开放基金开户");
                // The refused order's submission has ended while the investor is asked.
                EXPECT_TRUE(OrderButtonEnabled(m_screen));
                EXPECT_EQ(ItemText(m_screen, kAmount), ""); // a refused order empties the amount
            })
            .Type(IDC_ID_NUMBER, " \t  ")
            .Click(IDOK)
            .Do([](HWND dlg) {
                EXPECT_TRUE(::IsWindowVisible(dlg));
                EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg, IDC_ID_NUMBER));
            })
            .Type(IDC_ID_NUMBER, (std::string("  ") + kIdNumber + " ").c_str())
            .Click(IDOK);
        Click(kOrder);
        EXPECT_TRUE(Dialogs().Done());

        const std::vector<hostsim::Request> orders = Requests(2100);
        ASSERT_EQ(orders.size(), before + 2);
        const hostsim::Request& refused = orders[before];
        const hostsim::Request& resent = orders[before + 1];
        EXPECT_EQ(refused.Get(951), "");
        EXPECT_EQ(resent.Get(951), kIdNumber);
        std::vector<orvtest::FieldValue> expected = refused.fields;
        for (orvtest::FieldValue& f : expected)
            if (f.id == 951)
                f.text = kIdNumber;
        EXPECT_TRUE(SameFields(resent, expected));
        EXPECT_EQ(resent.tag, refused.tag);
        EXPECT_EQ(resent.Get(405), "1000");

        const std::vector<hostsim::BoxRecord>& boxes = Boxes();
        ASSERT_EQ(boxes.size(), boxesBefore + 5);
        EXPECT_EQ(boxes[boxesBefore + 1].caption, "开放基金");
        EXPECT_EQ(boxes[boxesBefore + 1].flags, 0x24u);
        EXPECT_EQ(boxes[boxesBefore + 2].caption, "提示");
        EXPECT_EQ(boxes[boxesBefore + 2].owner, idDialog);
        EXPECT_EQ(boxes[boxesBefore + 3].caption,
                  std::string("您确认要立即自动开户并进行下列基金") + c.word + "吗?");
        EXPECT_EQ(boxes[boxesBefore + 3].flags, 0x21u);
        EXPECT_TRUE(IsEnabled(kOrder));
    }
    EXPECT_GT(Host().Gui().EditFocusNotices(), 0);
    EXPECT_EQ(debugsink::Text().find(kIdNumber), std::string::npos);
}

// The number's edit takes 20 characters: exactly 20 go out whole, a 21st cannot be entered.
TEST_F(TradeAccountOpening, IdNumberOfTwentyCharactersAtMost) {
    struct Case {
        const char* typed;
        const char* sent;
    };
    const Case cases[] = {{"11010119900101123X45", "11010119900101123X45"},
                          {"110101199001011234567", "11010119900101123456"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Fill("fund.WT_JJSG", "880001", "1000");
        ExpectAnyBox(Ok());
        ExpectAnyBox(Yes());
        ExpectAnyBox(Ok());
        ExpectAnyBox(Ok());
        const std::string sent = c.sent;
        Dialogs()
            .On(IDD_ID_NUMBER)
            .Type(IDC_ID_NUMBER, c.typed)
            .Do([sent](HWND dlg) { EXPECT_EQ(ItemText(dlg, IDC_ID_NUMBER), sent); })
            .Click(IDOK);
        Click(kOrder);
        EXPECT_EQ(LastRequest(2100).Get(951), c.sent);
    }
}

// Any answer but yes, a cancelled ID dialog (button or Escape) and a cancelled confirmation send
// nothing more; the screen is ready for the next order.
TEST_F(TradeAccountOpening, DeclinedOpeningSendsNothing) {
    enum Step { kNo, kCancelButton, kEscape, kConfirmCancel };
    struct Case {
        const char* name;
        Step step;
    };
    const Case cases[] = {{"no", kNo},
                          {"ID dialog cancelled", kCancelButton},
                          {"ID dialog escaped", kEscape},
                          {"confirmation cancelled", kConfirmCancel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill("fund.WT_JJSG", "880001", "1000");
        const size_t before = Requests(2100).size();
        ExpectAnyBox(Ok());
        ExpectBox(OpeningText("申购"), c.step == kNo ? No() : Yes());
        if (c.step == kCancelButton)
            Dialogs().On(IDD_ID_NUMBER).Type(IDC_ID_NUMBER, kIdNumber).Click(IDCANCEL);
        if (c.step == kEscape)
            Dialogs().On(IDD_ID_NUMBER).Type(IDC_ID_NUMBER, kIdNumber).Key(IDC_ID_NUMBER, VK_ESCAPE);
        if (c.step == kConfirmCancel) {
            Dialogs().On(IDD_ID_NUMBER).Type(IDC_ID_NUMBER, kIdNumber).Key(IDC_ID_NUMBER, VK_RETURN);
            ExpectBox(ConfirmText("申购"), Cancel());
        }
        Click(kOrder);
        EXPECT_TRUE(Dialogs().Done());
        EXPECT_EQ(Requests(2100).size(), before + 1);
        EXPECT_TRUE(IsEnabled(kOrder));
        EXPECT_EQ(TextOf(kAmount), "");
    }
}

// In the reservation and wealth modes the refusal is only shown, as any other.
TEST_F(TradeAccountOpening, OtherModesOnlyShowTheRefusal) {
    PutNamed("LCDMCX", 2208,
             {hostsim::Row{{391, "880001"}, {392, "稳健理财"}, {393, "000088"}, {395, "0"}},
              hostsim::Row{{391, "880001"}, {392, "稳健理财"}, {393, "000088"}, {395, "1"}}});
    for (const char* feature : {"fund.WT_YYSG", "fund.WT_YYRG", "financ.CYLC", "financ.LCRG"}) {
        SCOPED_TRACE(feature);
        Fill(feature, "880001", "1000");
        const size_t before = Requests(2100).size();
        ExpectAnyBox(Ok());
        ExpectBox(std::string("错误种类:1 错误代码:-140 错误信息:") + kRefusal, Ok());
        Click(kOrder);
        EXPECT_EQ(Requests(2100).size(), before + 1);
        EXPECT_TRUE(IsEnabled(kOrder));
    }
}

// The reason is looked for character by character: the words as a whole GBK text, at the start or
// inside a longer text, offer the opening; the same bytes from a trail byte on, or a part of the
// words, do not.
TEST_F(TradeAccountOpening, ReasonFoundOnWholeCharactersOnly) {
    struct Case {
        const char* name;
        std::string text;
        bool offers;
    };
    const Case cases[] = {
        {"alone", "交易帐户不存在", true},
        {"inside", kRefusal, true},
        {"from a trail byte",
         "\xB0"
         "交易帐户不存在"
         "A",
         false},
        {"a part", "交易帐户", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefuseOrdersWithout951(c.text);
        Fill("fund.WT_JJSG", "880001", "1000");
        ExpectAnyBox(Ok());
        if (c.offers)
            ExpectBoxContaining("您希望立即开户并继续基金申购吗?", No());
        else
            ExpectBox("错误种类:1 错误代码:-140 错误信息:" + c.text, Ok());
        Click(kOrder);
    }
}

// A refusal of the resent order offers the opening again, for the same order.
TEST_F(TradeAccountOpening, RefusedResendOffersItAgain) {
    Server().On(2100, hostsim::ErrorReply(1, -140, kRefusal));
    Fill("fund.WT_JJSG", "880001", "1000");
    ExpectAnyBox(Ok());
    ExpectBox(OpeningText("申购"), Yes());
    ExpectBox(ConfirmText("申购"), Ok());
    ExpectBox(OpeningText("申购"), No());
    Dialogs().On(IDD_ID_NUMBER).Type(IDC_ID_NUMBER, kIdNumber).Click(IDOK);
    Click(kOrder);
    const std::vector<hostsim::Request> orders = Requests(2100);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[1].Get(951), kIdNumber);
    EXPECT_EQ(orders[1].Get(405), "1000");
    EXPECT_TRUE(IsEnabled(kOrder));
}

// The refusal delivered once more while the ID dialog is up finds no order outstanding: it opens no
// second dialog and shows nothing; the order goes out once more, once.
TEST_F(TradeAccountOpening, DuplicatedRefusalWhileTheDialogIsUp) {
    Fill("fund.WT_JJSG", "880001", "1000");
    ExpectAnyBox(Ok());
    ExpectBox(OpeningText("申购"), Yes());
    ExpectBox(ConfirmText("申购"), Ok());
    ExpectBox("基金申购已提交,合同号是N1", Ok());
    Dialogs()
        .On(IDD_ID_NUMBER)
        .Do([this](HWND) { SendRefusalAgain(1); })
        .Advance(10)
        .Do([this](HWND) { EXPECT_EQ(AnswersWaiting(), 0); }) // it was delivered meanwhile
        .Type(IDC_ID_NUMBER, kIdNumber)
        .Click(IDOK);
    Click(kOrder);
    Wait(100);
    EXPECT_TRUE(Dialogs().Done());
    EXPECT_EQ(FromScreen(2100), 2u + 1u); // the refused order, the resend and the test's own
    EXPECT_EQ(Boxes().size(), 4u);
    EXPECT_TRUE(IsEnabled(kOrder));
}

} // namespace
} // namespace purchasetest
