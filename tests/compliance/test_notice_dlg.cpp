// The notice dialog as the screens run it: what each style shows and what its
// buttons give back, the layout over the host's view area, the tick of the
// agreement style, the investor-rights notice, Enter, Escape and the close
// box, links in the text, and texts and callers that are out of the ordinary.
#include "compliance/disclosure_fixture.h"

#include "orvanta/compliance/notice_styles.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/string_resources.h"

#include "win/cursor.h"
#include "win/debug_output.h"
#include "win/gdi.h"
#include "win/richedit.h"
#include "win/shell.h"
#include "win/window.h"

#include <cstring>
#include <string>
#include <vector>

using namespace disclosuretest;

namespace {

const char kCaption[] = "风险揭示书";
const char kText[] = "基金投资有风险，请谨慎选择。";

class NoticeDlgTest : public DisclosureFixture {
protected:
    void SetUp() override {
        DisclosureFixture::SetUp();
        shellsink::Clear();
    }

    // Every address the dialog had opened: through the host's page view or the shell.
    std::vector<std::string> Opened() {
        std::vector<std::string> all = Records().urls;
        for (const shellsink::Call& call : shellsink::Calls().Records())
            all.push_back(call.file);
        return all;
    }

    // Runs a notice of that style with the test's caption and text.
    void RunStyle(int style, std::function<void(CNoticeDlg&)> more = nullptr) {
        RunNotice([style, more](CNoticeDlg& d) {
            d.m_nStyle = style;
            d.m_strCaption = kCaption;
            d.m_strText = kText;
            if (more)
                more(d);
        });
    }

    DWORD DialogStyle() { return static_cast<DWORD>(::GetWindowLongA(Window(), GWL_STYLE)); }
    CRect DialogRect() {
        RECT r{};
        ::GetWindowRect(Window(), &r);
        return CRect(r);
    }
};

// ---- What each style shows ----

struct Look {
    bool shown;
    bool enabled;
    const char* text; // checked only when shown
};

struct StyleCase {
    int style;
    const char* title;
    Look accept; // 6185
    Look close;  // 2
    bool tickShown;
    const char* tickText;
    bool rightsShown; // 6187 and 7386
    bool statusShown;
    const char* status;
    bool covers;     // the dialog stands exactly over the view area
    bool systemMenu; // the title bar keeps its system menu
};

const Look kHidden = {false, true, nullptr};
const Look kHiddenDisabled = {false, false, nullptr};

const StyleCase kStyleCases[] = {
    {0, "", kHidden, {true, true, "关闭"}, false, nullptr, false, true, "", false, true},
    {1,
     "自动升级信息",
     kHidden,
     {true, true, "取消"},
     false,
     nullptr,
     false,
     true,
     "最新版本:V 3.12",
     false,
     true},
    {2, kCaption, {true, true, "接受"}, {true, true, "不接受"}, false, nullptr, false, false, "", true, true},
    {3, kCaption, kHiddenDisabled, {true, true, "关闭"}, true, "今日不再提示", false, true, "", false, true},
    {4, kCaption, kHiddenDisabled, {true, true, "关闭"}, true, "今日不再提示", false, true, "", false, true},
    {5, kCaption, {true, true, "确定"}, {true, true, "取消"}, false, nullptr, false, false, "", true, true},
    // Styles 6 and 15 take the view area's size and are then centred on the main window.
    {6, kCaption, {true, true, "同意"}, {true, true, "不同意"}, false, nullptr, false, false, "", true, true},
    {7,
     kCaption,
     {true, true, "已阅读"},
     {true, true, "取 消"},
     false,
     nullptr,
     false,
     false,
     "",
     true,
     true},
    {8, kCaption, {true, true, "确认"}, {true, true, "放弃"}, false, nullptr, false, false, "", true, true},
    {9, kCaption, kHiddenDisabled, {true, true, "确 定"}, false, nullptr, false, true, "", false, true},
    {10,
     kCaption,
     {true, true, "立即填写"},
     {true, true, "以后填写"},
     false,
     nullptr,
     false,
     false,
     "",
     true,
     true},
    {11, kCaption, kHidden, {true, true, "确定"}, false, nullptr, false, false, "", true, true},
    {12,
     kCaption,
     {true, false, "同意"},
     {true, true, "不同意"},
     true,
     "我已阅读,并同意该协议!",
     false,
     false,
     "",
     true,
     true},
    {13,
     kCaption,
     {true, true, "确定"},
     {false, true, nullptr},
     false,
     nullptr,
     false,
     false,
     "",
     true,
     false},
    {14, kCaption, kHidden, {true, true, "关闭"}, false, nullptr, true, false, "", true, true},
    {15, kCaption, {true, true, "确定"}, {true, true, "取消"}, false, nullptr, false, false, "", true, true},
    {16, "", kHidden, {true, true, "关闭"}, false, nullptr, false, true, "", false, true},
};

void ExpectLook(const ItemState& state, const Look& look, const char* what) {
    EXPECT_TRUE(state.exists) << what;
    EXPECT_EQ(look.shown, state.shown) << what;
    EXPECT_EQ(look.enabled, state.enabled) << what;
    if (look.shown && look.text) {
        EXPECT_EQ(CString(look.text), state.text) << what;
    }
}

TEST_F(NoticeDlgTest, EachStyleShowsItsTitleButtonsAndStatusLine) {
    const CRect view = ViewOnScreen();
    // The template's size in pixels: 293 x 141 dialog units of 6 x 12 pixels, plus the frame
    // (3 pixels each side) and the title bar (18 pixels).
    const CSize templateSize(440 + 6, 212 + 24);
    for (const StyleCase& c : kStyleCases) {
        SCOPED_TRACE("style " + std::to_string(c.style));
        Dialogs()
            .On(IDD_NOTICE)
            .Do([&](HWND) {
                EXPECT_EQ(CString(c.title), Title());
                ExpectLook(State(IDC_NOTICE_ACCEPT), c.accept, "accept button 6185");
                ExpectLook(State(IDCANCEL), c.close, "button 2");
                const ItemState tick = State(IDC_NOTICE_TICK);
                EXPECT_EQ(c.tickShown, tick.shown) << "check box 6183";
                if (c.tickShown) {
                    EXPECT_EQ(CString(c.tickText), tick.text);
                }
                EXPECT_EQ(c.rightsShown, State(IDC_NOTICE_READ).shown) << "button 6187";
                EXPECT_EQ(c.rightsShown, State(IDC_NOTICE_FULLTEXT).shown) << "button 7386";
                if (c.rightsShown) {
                    EXPECT_EQ(CString("我已阅读并知悉"), State(IDC_NOTICE_READ).text);
                    EXPECT_EQ(CString("查看权益须知全文"), State(IDC_NOTICE_FULLTEXT).text);
                }
                // The browsing buttons never show.
                EXPECT_FALSE(State(IDC_NOTICE_PREV).shown);
                EXPECT_FALSE(State(IDC_NOTICE_NEXT).shown);
                const ItemState status = State(IDC_NOTICE_STATUS);
                EXPECT_EQ(c.statusShown, status.shown) << "status line 6186";
                EXPECT_EQ(CString(c.status), status.text);
                EXPECT_EQ(CString(kText), State(IDC_NOTICE_TEXT).text);
                if (c.covers && (c.style == 6 || c.style == 15))
                    EXPECT_EQ(view.Size(), DialogRect().Size());
                else if (c.covers)
                    EXPECT_EQ(view, DialogRect());
                else
                    EXPECT_EQ(templateSize, DialogRect().Size());
                EXPECT_EQ(c.systemMenu, (DialogStyle() & WS_SYSMENU) != 0);
                // Every style stays above the other windows.
                EXPECT_TRUE(::GetWindowLongA(Window(), GWL_EXSTYLE) & WS_EX_TOPMOST);
            })
            .Key(0, VK_ESCAPE);
        RunStyle(c.style, [](CNoticeDlg& d) { d.m_wVersion = 0x030C; });
        EXPECT_EQ(IDCANCEL, Screen()->result);
    }
}

TEST_F(NoticeDlgTest, TheDefaultCaptionIsTheSystemNotice) {
    Dialogs().On(IDD_NOTICE).Do([&](HWND) { EXPECT_EQ(CString("系统公告"), Title()); }).Key(0, VK_ESCAPE);
    RunNotice([](CNoticeDlg& d) { d.m_nStyle = 5; });
    EXPECT_EQ(IDCANCEL, Screen()->result);
}

// Which button gives which result, in every style that shows it.
TEST_F(NoticeDlgTest, EachShownButtonEndsTheDialogWithItsResult) {
    struct Case {
        int style;
        int button;
        INT_PTR result;
    };
    std::vector<Case> cases;
    for (int style : {2, 5, 6, 7, 8, 10, 15})
        cases.push_back({style, IDC_NOTICE_ACCEPT, IDOK});
    for (int style : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 15, 16})
        cases.push_back({style, IDCANCEL, IDCANCEL});
    cases.push_back({11, IDCANCEL, IDOK}); // "确定", the only button of the read-only notice
    cases.push_back({13, IDC_NOTICE_ACCEPT, IDOK});
    cases.push_back({14, IDC_NOTICE_READ, IDOK});
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + ", button " + std::to_string(c.button));
        Dialogs().On(IDD_NOTICE).Click(c.button);
        RunStyle(c.style);
        EXPECT_EQ(c.result, Screen()->result);
    }
    EXPECT_EQ(static_cast<int>(cases.size()), Screen()->runs);
}

// ---- Layout over the view area ----
//
// The view area is (164, 82) - (1004, 682) on the screen. The dialog is moved onto it, so its
// client area starts 3 pixels (frame) right and 21 pixels (frame and title bar) down:
// V = (-3, -21, 837, 579) in client coordinates, R = (0, 0, 834, 576). The template's buttons
// 6185 (75, 123, 35, 14 units) and 6187 (37, 123, 68, 14) become 52 x 21 and 102 x 21 pixels
// (x * 6 / 4 and y * 12 / 8 of both edges, rounded).

struct LayoutCase {
    int style;
    int id;
    CRect rect; // client coordinates
};

const LayoutCase kLayoutCases[] = {
    // rich edit: left V.left + 2, top 0, width V.width - 4, height R.height - okH - 10
    {2, IDC_NOTICE_TEXT, CRect(-1, 0, 835, 545)},
    // button 2: left V.right - okW - 10, top R.bottom - okH - 5
    {2, IDCANCEL, CRect(775, 550, 827, 571)},
    // 6185: left V.right - 2 okW - 20
    {2, IDC_NOTICE_ACCEPT, CRect(713, 550, 765, 571)},
    // 6187: left V.right - 2 rdW - 20, its own size
    {2, IDC_NOTICE_READ, CRect(613, 550, 715, 571)},
    // 7386: left V.left + 10, the size of 6187
    {2, IDC_NOTICE_FULLTEXT, CRect(7, 550, 109, 571)},
    // style 10: around h = V.right / 2 = 418: 6185 at h - 2 okW - 20, button 2 at h + okW + 10
    {10, IDC_NOTICE_ACCEPT, CRect(294, 550, 346, 571)},
    {10, IDCANCEL, CRect(480, 550, 532, 571)},
    {10, IDC_NOTICE_TEXT, CRect(-1, 0, 835, 545)},
    // style 12: the box left of 6185 (K), width (3 * 96) / 2 = 144, left K.left - 5 - w,
    // top K.top + 2, height K.height - 2
    {12, IDC_NOTICE_TICK, CRect(564, 552, 708, 571)},
    {12, IDC_NOTICE_ACCEPT, CRect(713, 550, 765, 571)},
    // style 13: 6185 where button 2 would stand
    {13, IDC_NOTICE_ACCEPT, CRect(775, 550, 827, 571)},
};

TEST_F(NoticeDlgTest, CoveringStylesLayOutTheirControlsOverTheViewArea) {
    ASSERT_EQ(CRect(164, 82, 1004, 682), ViewOnScreen());
    for (int style : {2, 10, 12, 13}) {
        SCOPED_TRACE("style " + std::to_string(style));
        Dialogs()
            .On(IDD_NOTICE)
            .Do([&](HWND hDlg) {
                EXPECT_EQ(CRect(164, 82, 1004, 682), DialogRect());
                RECT client{};
                ::GetClientRect(hDlg, &client);
                EXPECT_EQ(CRect(0, 0, 834, 576), CRect(client));
                for (const LayoutCase& c : kLayoutCases) {
                    if (c.style == style) {
                        EXPECT_EQ(c.rect, State(c.id).rect) << "control " << c.id;
                    }
                }
            })
            .Key(0, VK_ESCAPE);
        RunStyle(style);
    }
}

// Styles 6 and 9 are centred on the main window (the parent the callers pass); without a parent
// they stay where they are.
TEST_F(NoticeDlgTest, CentredStylesStandInTheMiddleOfTheParent) {
    RECT main{};
    ::GetWindowRect(Host().MainWindow(), &main);
    const CPoint middle = CRect(main).CenterPoint();
    const CRect view = ViewOnScreen();
    // The view area off the middle, so that centring shows.
    const CRect offCentre(view.left + 100, view.top, view.right - 200, view.bottom - 100);
    for (int style : {6, 9, 15}) {
        SCOPED_TRACE("style " + std::to_string(style));
        Dialogs()
            .On(IDD_NOTICE)
            .Do([&](HWND) {
                const CRect r = DialogRect();
                EXPECT_LE(std::abs(r.CenterPoint().x - middle.x), 1);
                EXPECT_LE(std::abs(r.CenterPoint().y - middle.y), 1);
                if (style != 9) {
                    EXPECT_EQ(offCentre.Size(), r.Size());
                }
            })
            .Key(0, VK_ESCAPE);
        RunStyle(style, [&](CNoticeDlg& d) { d.m_rcScreen = offCentre; });
    }
    // Without a parent, the covering style 6 stays over its area.
    Screen()->noticeWithoutParent = true;
    Dialogs().On(IDD_NOTICE).Do([&](HWND) { EXPECT_EQ(offCentre, DialogRect()); }).Key(0, VK_ESCAPE);
    RunStyle(6, [&](CNoticeDlg& d) {
        d.m_rcScreen = offCentre;
        EXPECT_EQ(nullptr, d.m_pParent);
    });
    EXPECT_EQ(IDCANCEL, Screen()->result);
}

// ---- The tick, the investor-rights notice, Escape and the close box ----

TEST_F(NoticeDlgTest, TheAgreementIsAcceptedOnlyWhileTicked) {
    Dialogs()
        .On(IDD_NOTICE)
        .Do([&](HWND) { EXPECT_FALSE(IsEnabled(IDC_NOTICE_ACCEPT)); })
        .Tick(IDC_NOTICE_TICK)
        .Do([&](HWND) { EXPECT_TRUE(IsEnabled(IDC_NOTICE_ACCEPT)); })
        .Tick(IDC_NOTICE_TICK, false)
        .Do([&](HWND) { EXPECT_FALSE(IsEnabled(IDC_NOTICE_ACCEPT)); })
        .Tick(IDC_NOTICE_TICK)
        .Click(IDC_NOTICE_ACCEPT);
    RunStyle(12);
    EXPECT_EQ(IDOK, Screen()->result);
    EXPECT_EQ(TRUE, Screen()->ticked);
}

TEST_F(NoticeDlgTest, TheRightsNoticeOpensItsFullTextAndStaysOpen) {
    std::strcpy(g_TZRQYXZURL, "https://invest.example.com/rights.html");
    Dialogs()
        .On(IDD_NOTICE)
        .Click(IDC_NOTICE_FULLTEXT)
        .Do([&](HWND hDlg) {
            EXPECT_TRUE(::IsWindowVisible(hDlg));
            EXPECT_EQ(std::vector<std::string>{"https://invest.example.com/rights.html"}, Opened());
        })
        .Click(IDC_NOTICE_READ);
    RunStyle(14);
    EXPECT_EQ(IDOK, Screen()->result);
    EXPECT_EQ(1u, Opened().size());
}

TEST_F(NoticeDlgTest, TheFullTextButtonDoesNothingWithoutAnAddress) {
    g_TZRQYXZURL[0] = '\0';
    Dialogs()
        .On(IDD_NOTICE)
        .Click(IDC_NOTICE_FULLTEXT)
        .Do([&](HWND) { EXPECT_TRUE(Opened().empty()); })
        .Key(0, VK_ESCAPE);
    RunStyle(14);
    EXPECT_EQ(IDCANCEL, Screen()->result);
    EXPECT_TRUE(Opened().empty());
}

// The tick is read back on every way out, so the caller of styles 3 and 4 learns the choice.
TEST_F(NoticeDlgTest, TheTickIsReadBackOnEveryWayOut) {
    struct Case {
        int style;
        bool tick;
        const char* how; // "esc", "close", "button"
        INT_PTR result;
    };
    const Case cases[] = {
        {3, true, "esc", IDCANCEL},     {3, false, "esc", IDCANCEL},  {4, true, "close", IDCANCEL},
        {4, true, "button", IDCANCEL},  {12, true, "esc", IDCANCEL},  {12, true, "button", IDOK},
        {11, false, "close", IDCANCEL}, {11, false, "esc", IDCANCEL}, {13, false, "esc", IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + " " + c.how);
        ui::Script& s = Dialogs().On(IDD_NOTICE);
        if (c.tick)
            s.Tick(IDC_NOTICE_TICK);
        if (std::string(c.how) == "esc")
            s.Key(0, VK_ESCAPE);
        else if (std::string(c.how) == "close")
            s.Close();
        else
            s.Click(c.style == 12 ? IDC_NOTICE_ACCEPT : IDCANCEL);
        RunStyle(c.style);
        EXPECT_EQ(c.result, Screen()->result);
        EXPECT_EQ(c.tick ? TRUE : FALSE, Screen()->ticked);
    }
}

// ---- Enter ----

struct EnterCase {
    int style;
    int focus; // the control with the focus; the text box means no button
    bool tick;
    INT_PTR result; // -1: the dialog stays open
};

const EnterCase kEnterCases[] = {
    {2, IDC_NOTICE_TEXT, false, IDOK},    // the shown accept button
    {2, IDCANCEL, false, IDCANCEL},       // the focused button is pressed
    {2, IDC_NOTICE_ACCEPT, false, IDOK},  //
    {0, IDC_NOTICE_TEXT, false, -1},      // no accept button: nothing
    {3, IDC_NOTICE_TEXT, false, -1},      //
    {3, IDC_NOTICE_TICK, true, -1},       // a check box is not a push button
    {9, IDC_NOTICE_TEXT, false, -1},      //
    {11, IDC_NOTICE_TEXT, false, -1},     // its "确定" only when focused
    {11, IDCANCEL, false, IDOK},          //
    {12, IDC_NOTICE_TEXT, false, -1},     // not ticked yet
    {12, IDC_NOTICE_TICK, false, -1},     //
    {12, IDC_NOTICE_TEXT, true, IDOK},    // ticked
    {12, IDC_NOTICE_TICK, true, IDOK},    //
    {13, IDC_NOTICE_TEXT, false, IDOK},   //
    {14, IDC_NOTICE_TEXT, false, IDOK},   // "我已阅读并知悉"
    {14, IDC_NOTICE_FULLTEXT, false, -1}, // opens nothing here, stays open
    {16, IDC_NOTICE_TEXT, false, -1},     //
};

TEST_F(NoticeDlgTest, EnterPressesTheFocusedButtonOrAnUsableAcceptButtonOnly) {
    g_TZRQYXZURL[0] = '\0';
    for (const EnterCase& c : kEnterCases) {
        SCOPED_TRACE("style " + std::to_string(c.style) + ", focus " + std::to_string(c.focus) +
                     (c.tick ? ", ticked" : ""));
        bool stayedOpen = false;
        ui::Script& s = Dialogs().On(IDD_NOTICE);
        if (c.tick)
            s.Tick(IDC_NOTICE_TICK);
        s.Do([&](HWND hDlg) { ::SetFocus(::GetDlgItem(hDlg, c.focus)); }).Key(0, VK_RETURN);
        if (c.result < 0)
            s.Do([&](HWND) { stayedOpen = true; }).Key(0, VK_ESCAPE);
        RunStyle(c.style);
        if (c.result < 0) {
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(IDCANCEL, Screen()->result);
        } else {
            EXPECT_EQ(c.result, Screen()->result);
        }
    }
}

// ---- Links ----

TEST_F(NoticeDlgTest, AReleasedLinkOpensItsAddressOnce) {
    Dialogs()
        .On(IDD_NOTICE)
        .Do([](HWND hDlg) { ui::ClickLink(::GetDlgItem(hDlg, IDC_NOTICE_TEXT), 0); })
        .Do([&](HWND) {
            EXPECT_EQ(std::vector<std::string>{"http://fund.example.com/notice.html"}, Opened());
        })
        .Do([](HWND hDlg) { ui::ClickLink(::GetDlgItem(hDlg, IDC_NOTICE_TEXT), 1); })
        .Key(0, VK_ESCAPE);
    RunStyle(6, [](CNoticeDlg& d) {
        d.m_strText = "详情请见 http://fund.example.com/notice.html 。\r\n或访问 www.example.com/fund";
    });
    // An address without a scheme opens as a web address; nothing reached the shell as a program.
    EXPECT_EQ(
        (std::vector<std::string>{"http://fund.example.com/notice.html", "http://www.example.com/fund"}),
        Opened());
    for (const shellsink::Call& call : shellsink::Calls().Records())
        EXPECT_EQ(std::string(), call.parameters);
    EXPECT_EQ(IDCANCEL, Screen()->result);
}

TEST_F(NoticeDlgTest, ALongLinkIsCutTo511Characters) {
    const std::string link = "http://fund.example.com/" + std::string(600, 'a');
    Dialogs()
        .On(IDD_NOTICE)
        .Do([](HWND hDlg) { ui::ClickLink(::GetDlgItem(hDlg, IDC_NOTICE_TEXT), 0); })
        .Key(0, VK_ESCAPE);
    RunStyle(2, [&](CNoticeDlg& d) { d.m_strText = ("见 " + link).c_str(); });
    EXPECT_EQ(std::vector<std::string>{link.substr(0, 511)}, Opened());
}

TEST_F(NoticeDlgTest, LinkAddressesKeepWholeCharacters) {
    // 510 ASCII bytes and a two-byte character across the 511th byte: the character is left out.
    const std::string head = "http://x.cn/" + std::string(498, 'b');
    EXPECT_EQ(CString(head.c_str()), CNoticeDlg::LinkAddress((head + "基金").c_str()));
    EXPECT_EQ(CString("http://www.example.com"), CNoticeDlg::LinkAddress("www.example.com"));
    EXPECT_EQ(CString("http://WWW.example.com"), CNoticeDlg::LinkAddress("WWW.example.com"));
    EXPECT_EQ(CString(""), CNoticeDlg::LinkAddress(nullptr));
}

// Links that are no web address are not opened, whatever the text holds.
TEST_F(NoticeDlgTest, FileNetworkAndScriptLinksAreRefusedWithATraceLine) {
    const char* text =
        "javascript:alert(1) \\\\server\\share\\doc.html file:///etc/passwd file://server/share/x.html";
    // The character ranges of the first two (the rich edit reports only what it detects itself,
    // so the test reports them as a control that detects more would).
    const CHARRANGE script = {0, 19};
    const CHARRANGE unc = {20, 43};
    auto release = [](HWND hDlg, CHARRANGE range) {
        ENLINK link{};
        link.nmhdr.hwndFrom = ::GetDlgItem(hDlg, IDC_NOTICE_TEXT);
        link.nmhdr.idFrom = IDC_NOTICE_TEXT;
        link.nmhdr.code = EN_LINK;
        link.msg = WM_LBUTTONUP;
        link.chrg = range;
        ::SendMessageA(hDlg, WM_NOTIFY, IDC_NOTICE_TEXT, reinterpret_cast<LPARAM>(&link));
    };
    Dialogs()
        .On(IDD_NOTICE)
        .Do([&](HWND hDlg) { release(hDlg, script); })
        .Do([&](HWND hDlg) { release(hDlg, unc); })
        .Do([](HWND hDlg) { ui::ClickLink(::GetDlgItem(hDlg, IDC_NOTICE_TEXT), 0); })
        .Do([](HWND hDlg) { ui::ClickLink(::GetDlgItem(hDlg, IDC_NOTICE_TEXT), 1); })
        .Key(0, VK_ESCAPE);
    RunStyle(2, [&](CNoticeDlg& d) { d.m_strText = text; });
    EXPECT_TRUE(Opened().empty());
    const std::string trace = Trace();
    for (const char* refused : {"javascript:alert(1)", "\\\\server\\share\\doc.html", "file:///etc/passwd",
                                "file://server/share/x.html"})
        EXPECT_NE(std::string::npos, trace.find(std::string("not opened: \"") + refused + "\"")) << refused;
}

// ---- Out of the ordinary ----

// A megabyte of text with bytes that are no GBK, ending in a lead byte: shown whole, and the
// caller gets it back as it was.
TEST_F(NoticeDlgTest, AHugeTextWithInvalidBytesIsShownWhole) {
    std::string text;
    while (text.size() < (1u << 20))
        text += "基金投资有风险。\r\n";
    text += "\xFF\x80\x81 ";
    text += "\xB7";
    Dialogs()
        .On(IDD_NOTICE)
        .Do([&](HWND hDlg) {
            HWND edit = ::GetDlgItem(hDlg, IDC_NOTICE_TEXT);
            ASSERT_EQ(static_cast<int>(text.size()), ::GetWindowTextLengthA(edit));
            std::vector<char> shown(text.size() + 1);
            ::GetWindowTextA(edit, shown.data(), static_cast<int>(shown.size()));
            EXPECT_TRUE(text == shown.data());
        })
        .Click(IDC_NOTICE_ACCEPT);
    RunStyle(2, [&](CNoticeDlg& d) { d.m_strText = text.c_str(); });
    EXPECT_EQ(IDOK, Screen()->result);
    EXPECT_EQ(static_cast<int>(text.size()), Screen()->text.GetLength());
    EXPECT_TRUE(Screen()->text == CString(text.c_str()));
}

TEST_F(NoticeDlgTest, RunsWithoutAParentAndWithAnEmptyArea) {
    Screen()->noticeWithoutParent = true;
    Dialogs().On(IDD_NOTICE).Key(0, VK_ESCAPE);
    RunStyle(9);
    EXPECT_EQ(IDCANCEL, Screen()->result);

    // A covering style over an empty area: a dialog of no size, which still answers.
    Screen()->noticeWithoutParent = false;
    Dialogs().On(IDD_NOTICE).Do([&](HWND) { EXPECT_EQ(CSize(0, 0), DialogRect().Size()); }).Key(0, VK_ESCAPE);
    RunStyle(2, [](CNoticeDlg& d) { d.m_rcScreen = CRect(0, 0, 0, 0); });
    EXPECT_EQ(IDCANCEL, Screen()->result);
}

TEST_F(NoticeDlgTest, TheDialogShowsTheNoticeIcon) {
    ASSERT_NE(nullptr, FindModuleResource(GetModuleResourceInstance(), RT_GROUP_ICON, IDI_NOTICE));
    Dialogs()
        .On(IDD_NOTICE)
        .Do([](HWND hDlg) {
            for (WPARAM kind : {ICON_BIG, ICON_SMALL}) {
                HANDLE icon = reinterpret_cast<HANDLE>(::SendMessageA(hDlg, WM_GETICON, kind, 0));
                wm::ImageInfo info;
                ASSERT_TRUE(wm::GetImageInfo(icon, &info));
                EXPECT_EQ(static_cast<UINT>(IDI_NOTICE), info.id);
                EXPECT_EQ(GetModuleResourceInstance(), info.module);
            }
        })
        .Key(0, VK_ESCAPE);
    RunStyle(5);
}

// The text box draws its own background; every other text shows the dialog's through it.
TEST_F(NoticeDlgTest, OnlyTheTextBoxPaintsItsBackground) {
    Dialogs()
        .On(IDD_NOTICE)
        .Do([](HWND hDlg) {
            HDC dc = ::GetDC(hDlg);
            auto colour = [&](int id, UINT type) {
                AFX_CTLCOLOR c{::GetDlgItem(hDlg, id), dc, type};
                return reinterpret_cast<HBRUSH>(
                    ::SendMessageA(hDlg, WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&c)));
            };
            const HBRUSH nullBrush = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
            EXPECT_EQ(nullBrush, colour(IDC_NOTICE_STATUS, CTLCOLOR_STATIC));
            EXPECT_EQ(TRANSPARENT, ::GetBkMode(dc));
            EXPECT_NE(nullBrush, colour(IDC_NOTICE_TEXT, CTLCOLOR_STATIC));
            EXPECT_EQ(OPAQUE, ::GetBkMode(dc));
            colour(IDC_NOTICE_TICK, CTLCOLOR_EDIT);
            EXPECT_EQ(TRANSPARENT, ::GetBkMode(dc));
            colour(IDC_NOTICE_TEXT, CTLCOLOR_EDIT);
            EXPECT_EQ(OPAQUE, ::GetBkMode(dc));
            ::ReleaseDC(hDlg, dc);
        })
        .Key(0, VK_ESCAPE);
    RunStyle(3);
}

// A press on the dialog's own surface drags it as its title bar would; the dialog stays open.
TEST_F(NoticeDlgTest, APressOnTheSurfaceStartsADrag) {
    Dialogs()
        .On(IDD_NOTICE)
        .Do([](HWND hDlg) {
            ::SendMessageA(hDlg, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(300, 560));
            MSG msg{};
            ASSERT_TRUE(::PeekMessageA(&msg, hDlg, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, PM_NOREMOVE));
            EXPECT_EQ(static_cast<WPARAM>(HTCAPTION), msg.wParam);
            EXPECT_EQ(MAKELPARAM(300, 560), msg.lParam);
        })
        .Click(IDCANCEL);
    RunStyle(5);
    EXPECT_EQ(IDCANCEL, Screen()->result);
}

// ---- The table ----

TEST(NoticeStyleTable, StylesOneToFifteenHaveRowsAndTheRestFallBack) {
    for (int style = 1; style <= 15; ++style)
        EXPECT_EQ(style, FindNoticeStyle(style)->nStyle);
    for (int style : {0, 16, -1, 100, INT32_MIN})
        EXPECT_EQ(-1, FindNoticeStyle(style)->nStyle) << style;
    // The covering styles are those whose callers pass the view area.
    std::vector<int> covering;
    int count = 0;
    const NOTICE_STYLE* rows = GetNoticeStyles(&count);
    for (int i = 0; i < count; ++i) {
        if (NoticeCoversScreen(rows[i]))
            covering.push_back(rows[i].nStyle);
    }
    EXPECT_EQ((std::vector<int>{2, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15}), covering);
    EXPECT_FALSE(NoticeCoversScreen(*FindNoticeStyle(0)));
}

} // namespace
