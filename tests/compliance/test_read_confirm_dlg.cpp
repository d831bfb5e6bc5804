// The reading-confirmation dialog as the screens run it: what each mode shows,
// the reading time on the virtual clock, Enter, the firm variants, the
// document in the browser (an address, or a text that is never opened), and
// callers and values that are out of the ordinary.
#include "compliance/disclosure_fixture.h"

#include "orvanta/compliance/read_confirm_modes.h"
#include "orvanta/frame/config/config_settings.h"

#include "win/debug_output.h"
#include "win/window.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace disclosuretest;
namespace fs = std::filesystem;

namespace {

// Plays scripted steps against the reading dialog and checks what it shows and how it ends. A test
// first queues its steps with Dialogs().On(...), then calls RunMode or RunRead, which opens the
// dialog; the queued steps run while it is open, so a script queued after the run would come too
// late. Once the run returns, Screen() gives the result and the last values of the dialog. The
// firm variant and the close-only flag are globals which the dialog reads, so a test sets them
// before the run and TearDown puts them back. The last tests need no dialog and check the tables
// of modes and variants directly.
class ReadConfirmTest : public DisclosureFixture {
protected:
    // The globals outlive the test object, so a variant left at 40 would change texts and colours
    // in the next test. The directory goes only if MakeHome made one, and the error_code overload
    // keeps a failed removal from throwing out of TearDown.
    void TearDown() override {
        DisclosureFixture::TearDown();
        g_FirmVariant = 0;
        g_ReadConfirmCloseOnly = FALSE;
        if (!m_home.empty()) {
            std::error_code ec;
            fs::remove_all(m_home, ec);
        }
    }

    // Runs the dialog in a mode with a reading time and a web document.
    void RunMode(int mode, int seconds, std::function<void(CReadConfirmDlg&)> more = nullptr) {
        // Captures by copy, so the values do not depend on this call's frame. The extra callback
        // runs last and can therefore override what was set before it, as when a test replaces the
        // web address with a text or a local path.
        RunRead([=](CReadConfirmDlg& d) {
            d.m_strDocument = "https://fund.example.com/notice.html";
            d.m_nMode = mode;
            d.m_nSeconds = seconds;
            if (more)
                more(d);
        });
    }

    CString Countdown(int seconds) {
        CString text;
        text.Format("还需要%d秒", seconds);
        return text;
    }

    // A terminal directory with one document.
    std::string MakeHome() {
        // The process id keeps test programs running side by side out of each other's directory.
        // Tests within one process share the path, which is why TearDown removes it each time.
        m_home = fs::temp_directory_path() / ("orv_read_home_" + std::to_string(getpid()));
        fs::create_directories(m_home);
        FILE* f = fopen((m_home / "JJTZXZ.html").c_str(), "wb");
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and so cannot
        // be used in a function that returns a string. The branch below then skips the writing if
        // the open failed.
        EXPECT_NE(nullptr, f);
        if (f) {
            fputs("<html>notice</html>", f);
            fclose(f);
        }
        // The slash at the end is part of the value: callers append the file name directly, as in
        // home + "JJTZXZ.html".
        Settings().homeDir = m_home.string() + "/";
        return Settings().homeDir;
    }

    // Empty until MakeHome runs; TearDown takes that as the sign that there is nothing to remove.
    fs::path m_home;
};

// ---- What each mode shows ----

struct Look {
    // Kept apart from enabled because a hidden control may still be enabled: in modes 4 and 23 the
    // cancel button is expected as hidden but enabled.
    bool shown;
    bool enabled;
    const char* text; // checked only when shown; null: not checked
};

struct ModeCase {
    int mode;
    // What the caller passes, not what the investor waits: mode 4 is given 3 here and its
    // countdown still shows 10.
    int seconds;
    Look confirm;         // 6123
    bool confirmOnCancel; // 6123 stands where 6063 does
    Look cancel;          // 6063
    Look agree;           // 7311
    bool countdownShown;
    int countdown; // the seconds the countdown shows
};

const char kAgreeText[] = "我已阅读合同全文及风险揭示书，并同意签署集合理财电子合同";

// One row for each mode and reading time. Mode 9 has no entry of its own in the dialog's table and
// gets the fallback, so it looks like mode 0 and its 30 seconds start no countdown. Mode 23
// appears twice because its time decides the look: with 0 the confirm button is usable at once,
// with 8 it is locked and the countdown is shown.
const ModeCase kModeCases[] = {
    {0, 0, {true, true, "确认"}, false, {true, true, "取消"}, {false, false, nullptr}, false, 0},
    {1, 0, {true, true, "阅读并同意"}, false, {true, true, "取消"}, {false, false, nullptr}, false, 0},
    {2, 0, {false, false, nullptr}, false, {true, true, "确定"}, {false, false, nullptr}, false, 0},
    {3, 0, {true, false, "确认"}, false, {true, true, "取消"}, {true, true, kAgreeText}, false, 0},
    // Mode 4 always waits 10 seconds.
    {4, 3, {true, false, "确认"}, true, {false, true, nullptr}, {false, false, nullptr}, true, 10},
    // Modes 5 and 6: 0 seconds become 15.
    {5, 0, {true, false, "确认"}, false, {true, true, "取消"}, {true, false, kAgreeText}, true, 15},
    {5, 20, {true, false, "确认"}, false, {true, true, "取消"}, {true, false, kAgreeText}, true, 20},
    {6, 1, {true, false, "确认"}, false, {true, true, "取消"}, {true, false, kAgreeText}, true, 1},
    {9, 30, {true, true, "确认"}, false, {true, true, "取消"}, {false, false, nullptr}, false, 0},
    {23, 0, {true, true, "确认"}, true, {false, true, nullptr}, {false, false, nullptr}, false, 0},
    {23, 8, {true, false, "确认"}, true, {false, true, nullptr}, {false, false, nullptr}, true, 8},
    {7, 0, {true, true, "确认"}, false, {true, true, "取消"}, {false, false, nullptr}, false, 0},
};

void ExpectLook(const ItemState& state, const Look& look, const char* what) {
    EXPECT_TRUE(state.exists) << what;
    EXPECT_EQ(look.shown, state.shown) << what;
    EXPECT_EQ(look.enabled, state.enabled) << what;
    // The text of a hidden control is not compared, even if the row gives one.
    if (look.shown && look.text) {
        EXPECT_EQ(CString(look.text), state.text) << what;
    }
}

// Escape closes the dialog with IDCANCEL in every row, also in modes 4 and 23, where the cancel
// button is hidden. The looks are read in the first step, before any time has passed on the
// virtual clock, so the countdown still shows its full value.
TEST_F(ReadConfirmTest, EachModeShowsItsButtonsAgreeBoxAndCountdown) {
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", " + std::to_string(c.seconds) + " s");
        Dialogs()
            .On(IDD_READ_CONFIRM)
            .Do([&](HWND) {
                EXPECT_EQ(CString("开户信息提示"), Title());
                const ItemState confirm = State(IDC_READ_CONFIRM);
                const ItemState cancel = State(IDC_READ_CANCEL);
                ExpectLook(confirm, c.confirm, "confirm 6123");
                ExpectLook(cancel, c.cancel, "cancel 6063");
                ExpectLook(State(IDC_READ_AGREE), c.agree, "agree box 7311");
                // Checked in both directions: the two buttons must share a rectangle where the row
                // says so, and must not share one anywhere else.
                EXPECT_EQ(c.confirmOnCancel, confirm.rect == cancel.rect);
                const ItemState countdown = State(IDC_READ_COUNTDOWN);
                EXPECT_EQ(c.countdownShown, countdown.shown) << "countdown 7317";
                if (c.countdownShown) {
                    EXPECT_EQ(Countdown(c.countdown), countdown.text);
                }
                // The buttons and the countdown are the host's own controls.
                for (int id : {IDC_READ_CONFIRM, IDC_READ_CANCEL, IDC_READ_COUNTDOWN})
                    EXPECT_NE(nullptr, HostCtl(id)) << id;
            })
            .Key(0, VK_ESCAPE);
        RunMode(c.mode, c.seconds);
        EXPECT_EQ(IDCANCEL, Screen()->result);
    }
}

TEST_F(ReadConfirmTest, TheCaptionReplacesTheTemplatesTitle) {
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND) { EXPECT_EQ(CString("投资者承诺函"), Title()); })
        .Click(IDC_READ_CONFIRM);
    RunMode(1, 0, [](CReadConfirmDlg& d) { d.m_strCaption = "投资者承诺函"; });
    EXPECT_EQ(IDOK, Screen()->result);
}

// The full-screen rectangle (0, 0, 1280, 966): V = (-3, -21, 1277, 945) in client coordinates,
// R = (0, 0, 1274, 942); 6123 and 6063 are 75 x 21 pixels, 7311 363 x 15, 7317 162 x 12.
TEST_F(ReadConfirmTest, TheControlsAreLaidOutOverTheWindowRectangle) {
    // Mode 3 is used because the confirm button, the cancel button and the agree box are all
    // visible in it; the countdown is hidden there, but its rectangle is still checked. The
    // numbers fit together from the right: cancel starts at 1192, confirm ends 10 pixels before it
    // at 1182 and starts at 1107, and the agree box ends 2 pixels before that at 1105. The
    // browser's bottom at 911 leaves 5 pixels above the buttons at 916.
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND hDlg) {
            RECT window{};
            ::GetWindowRect(hDlg, &window);
            EXPECT_EQ(CSize(1280, 966), CRect(window).Size());
            EXPECT_EQ(CRect(-1, 0, 1275, 911), State(IDC_READ_BROWSER).rect);
            EXPECT_EQ(CRect(1192, 916, 1267, 937), State(IDC_READ_CANCEL).rect);
            EXPECT_EQ(CRect(1107, 916, 1182, 937), State(IDC_READ_CONFIRM).rect);
            EXPECT_EQ(CRect(742, 920, 1105, 935), State(IDC_READ_AGREE).rect);
            EXPECT_EQ(CRect(2, 920, 164, 932), State(IDC_READ_COUNTDOWN).rect);
        })
        .Key(0, VK_ESCAPE);
    RunMode(3, 0);
}

// ---- The reading time ----

TEST_F(ReadConfirmTest, Mode5CountsFifteenSecondsBeforeTheAgreeBoxCanBeTicked) {
    // The reference to the script is kept so that the loop below can add its steps to the same
    // one.
    ui::Script& s = Dialogs().On(IDD_READ_CONFIRM);
    s.Do([&](HWND) {
        EXPECT_EQ(Countdown(15), State(IDC_READ_COUNTDOWN).text);
        EXPECT_FALSE(IsEnabled(IDC_READ_AGREE));
    });
    for (int left = 14; left >= 1; --left) {
        // The steps run later, inside RunMode, when the loop is long over. So the counter is
        // captured by value; a reference would no longer point to a living variable.
        s.Advance(1000).Do([&, left](HWND) {
            EXPECT_EQ(Countdown(left), State(IDC_READ_COUNTDOWN).text);
            EXPECT_FALSE(IsEnabled(IDC_READ_AGREE)) << left << " s left";
        });
    }
    // The fifteenth second: 14 steps in the loop brought the countdown from 15 to 1, this one
    // brings it to 0. The end of the time unlocks only the agree box; the confirm button waits for
    // the tick and is locked again when the tick is taken away.
    s.Advance(1000)
        .Do([&](HWND) {
            EXPECT_EQ(Countdown(0), State(IDC_READ_COUNTDOWN).text);
            EXPECT_TRUE(IsEnabled(IDC_READ_AGREE));
            EXPECT_FALSE(IsEnabled(IDC_READ_CONFIRM));
        })
        // The countdown stays at 0.
        .Advance(5000)
        .Do([&](HWND) { EXPECT_EQ(Countdown(0), State(IDC_READ_COUNTDOWN).text); })
        .Tick(IDC_READ_AGREE)
        .Do([&](HWND) { EXPECT_TRUE(IsEnabled(IDC_READ_CONFIRM)); })
        .Tick(IDC_READ_AGREE, false)
        .Do([&](HWND) { EXPECT_FALSE(IsEnabled(IDC_READ_CONFIRM)); })
        .Tick(IDC_READ_AGREE)
        .Click(IDC_READ_CONFIRM);
    // Passing 0 asks for the default of this mode, 15 seconds.
    RunMode(5, 0);
    EXPECT_EQ(IDOK, Screen()->result);
    EXPECT_EQ(TRUE, Screen()->agreed);
    EXPECT_EQ(0, Screen()->seconds);
}

// The caller's 60 seconds are ignored. After 9000 ms one second is left and the button is still
// locked; the tenth second unlocks it with no agree box involved.
TEST_F(ReadConfirmTest, Mode4AlwaysWaitsTenSeconds) {
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Advance(9000)
        .Do([&](HWND) {
            EXPECT_FALSE(IsEnabled(IDC_READ_CONFIRM));
            EXPECT_EQ(Countdown(1), State(IDC_READ_COUNTDOWN).text);
        })
        .Advance(1000)
        .Do([&](HWND) {
            EXPECT_TRUE(IsEnabled(IDC_READ_CONFIRM));
            EXPECT_EQ(Countdown(0), State(IDC_READ_COUNTDOWN).text);
        })
        .Click(IDC_READ_CONFIRM);
    RunMode(4, 60);
    EXPECT_EQ(IDOK, Screen()->result);
}

// Unlike mode 4, this mode takes the caller's time: 5 seconds given, 1 left after 4000 ms, and the
// button is usable after 5000 ms.
TEST_F(ReadConfirmTest, Mode23UnlocksTheConfirmButtonAfterItsTime) {
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Advance(4000)
        .Do([&](HWND) {
            EXPECT_FALSE(IsEnabled(IDC_READ_CONFIRM));
            EXPECT_EQ(Countdown(1), State(IDC_READ_COUNTDOWN).text);
        })
        .Advance(1000)
        .Click(IDC_READ_CONFIRM);
    RunMode(23, 5);
    EXPECT_EQ(IDOK, Screen()->result);
}

// Reading times out of range: a negative one is over at once, a huge one counts as an hour.
TEST_F(ReadConfirmTest, ReadingTimesAreClamped) {
    struct Case {
        int mode;
        int seconds;
        bool countdownShown;
        int countdown;
        int unlocked; // the control usable at once (0: none)
    };
    // Zero and negative are different inputs in modes 5 and 6: 0 becomes 15 seconds, while -3
    // becomes 0, so the countdown stands at 0 and the agree box is usable at once. In mode 23 a
    // time that ends up as 0 hides the countdown altogether, hence false for -5. Mode 4 gives 10
    // even for -7.
    const Case cases[] = {
        {5, -3, true, 0, IDC_READ_AGREE},
        {6, -1, true, 0, IDC_READ_AGREE},
        {5, 5000, true, 3600, 0},
        {6, 2147483647, true, 3600, 0},
        {23, -5, false, 0, IDC_READ_CONFIRM},
        {23, 100000, true, 3600, 0},
        {4, -7, true, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", " + std::to_string(c.seconds) + " s");
        Dialogs()
            .On(IDD_READ_CONFIRM)
            .Do([&](HWND) {
                EXPECT_EQ(c.countdownShown, State(IDC_READ_COUNTDOWN).shown);
                if (c.countdownShown) {
                    EXPECT_EQ(Countdown(c.countdown), State(IDC_READ_COUNTDOWN).text);
                }
                // With no control named, both the agree box and the confirm button must be locked,
                // which covers modes with and without an agree box.
                if (c.unlocked) {
                    EXPECT_TRUE(IsEnabled(c.unlocked));
                } else {
                    EXPECT_FALSE(IsEnabled(IDC_READ_AGREE));
                    EXPECT_FALSE(IsEnabled(IDC_READ_CONFIRM));
                }
            })
            .Key(0, VK_ESCAPE);
        RunMode(c.mode, c.seconds);
    }
}

// Follows the clamp to its end: 1000000 seconds count as 3600, so after 3599 seconds the countdown
// shows 1 and one more second unlocks the button.
TEST_F(ReadConfirmTest, AnHourIsTheLongestReadingTime) {
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Advance(3599 * 1000)
        .Do([&](HWND) {
            EXPECT_FALSE(IsEnabled(IDC_READ_CONFIRM));
            EXPECT_EQ(Countdown(1), State(IDC_READ_COUNTDOWN).text);
        })
        .Advance(1000)
        .Click(IDC_READ_CONFIRM);
    RunMode(23, 1000000);
    EXPECT_EQ(IDOK, Screen()->result);
}

// A timer that comes after the dialog has ended changes nothing.
TEST_F(ReadConfirmTest, TimersAfterTheEndDoNothing) {
    // The three messages are sent within one step, so the timers reach the window after the cancel
    // command but before the dialog is gone. A tick still handled here would show as a countdown
    // below 10 or as an unlocked button.
    Dialogs().On(IDD_READ_CONFIRM).Do([&](HWND hDlg) {
        ::SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        ::SendMessageA(hDlg, WM_TIMER, READ_TIMER_CONFIRM, 0);
        ::SendMessageA(hDlg, WM_TIMER, READ_TIMER_COUNTDOWN, 0);
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, IDC_READ_CONFIRM)));
        EXPECT_EQ(Countdown(10), State(IDC_READ_COUNTDOWN).text);
    });
    RunMode(4, 0);
    EXPECT_EQ(IDCANCEL, Screen()->result);
    EXPECT_EQ(10, Screen()->seconds);
}

// ---- Enter ----

struct EnterCase {
    // The test applies the fields in a fixed order: let the time pass, tick the box, set the
    // focus, press Enter. The tick has to come after the wait, because in modes 5 and 6 the box is
    // locked until the time is over.
    int mode;
    int seconds;
    int waitMs; // time let pass first
    bool tick;
    int focus;      // the control with the focus; the browser means no button
    INT_PTR result; // -1: the dialog stays open
};

// Enter on the cancel button presses that button. With the focus on the browser or the agree box
// it stands for the confirm button, and works only if that button is shown and enabled. Mode 5
// shows both conditions: after 3000 ms nothing happens, after 15000 ms still nothing without the
// tick, and with the tick the dialog ends with IDOK.
const EnterCase kEnterCases[] = {
    {0, 0, 0, false, IDC_READ_BROWSER, IDOK},     {0, 0, 0, false, IDC_READ_CANCEL, IDCANCEL},
    {1, 0, 0, false, IDC_READ_BROWSER, IDOK},     {2, 0, 0, false, IDC_READ_BROWSER, -1}, // no confirm button
    {2, 0, 0, false, IDC_READ_CANCEL, IDCANCEL},  // its "确定" cancels
    {3, 0, 0, false, IDC_READ_BROWSER, -1},       // not ticked
    {3, 0, 0, false, IDC_READ_AGREE, -1},         //
    {3, 0, 0, true, IDC_READ_AGREE, IDOK},        //
    {4, 0, 9000, false, IDC_READ_BROWSER, -1},    // before its 10 seconds
    {4, 0, 10000, false, IDC_READ_BROWSER, IDOK}, //
    {5, 0, 3000, false, IDC_READ_BROWSER, -1},    // time still due
    {5, 0, 15000, false, IDC_READ_BROWSER, -1},   // time over, not ticked
    {5, 0, 15000, true, IDC_READ_BROWSER, IDOK},  //
    {6, 2, 2000, true, IDC_READ_AGREE, IDOK},     //
    {23, 5, 1000, false, IDC_READ_BROWSER, -1},   //
    {23, 5, 5000, false, IDC_READ_BROWSER, IDOK}, //
    {23, 0, 0, false, IDC_READ_BROWSER, IDOK},    //
};

TEST_F(ReadConfirmTest, EnterConfirmsOnlyWhatTheInvestorCouldConfirm) {
    for (const EnterCase& c : kEnterCases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " after " + std::to_string(c.waitMs) + " ms, focus " +
                     std::to_string(c.focus) + (c.tick ? ", ticked" : ""));
        bool stayedOpen = false;
        ui::Script& s = Dialogs().On(IDD_READ_CONFIRM);
        if (c.waitMs)
            s.Advance(c.waitMs);
        if (c.tick)
            s.Tick(IDC_READ_AGREE);
        s.Do([&](HWND hDlg) { ::SetFocus(::GetDlgItem(hDlg, c.focus)); }).Key(0, VK_RETURN);
        // Where Enter must do nothing, a further step records that the script still goes on in the
        // open dialog, and Escape then ends the run. The IDCANCEL checked below comes from that
        // Escape and not from Enter, which is why the flag is needed as well.
        if (c.result < 0)
            s.Do([&](HWND) { stayedOpen = true; }).Key(0, VK_ESCAPE);
        RunMode(c.mode, c.seconds);
        if (c.result < 0) {
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(IDCANCEL, Screen()->result);
        } else {
            EXPECT_EQ(c.result, Screen()->result);
        }
    }
}

// ---- Firm variants ----

TEST_F(ReadConfirmTest, Variant24LetsTheBrowserShowItsOwnMenu) {
    for (LONG variant : {0, 24}) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        g_FirmVariant = variant;
        Dialogs()
            .On(IDD_READ_CONFIRM)
            .Do([&](HWND) {
                // A failed ASSERT inside a step leaves only the lambda. The Escape queued after it
                // is a step of its own, so the dialog is still closed.
                ASSERT_NE(nullptr, Screen()->read->m_pBrowser);
                EXPECT_EQ(variant == 24 ? 0 : 1, Screen()->read->m_pBrowser->m_nContextMenuMode);
                ASSERT_NE(nullptr, Browser());
                // The right click tests the effect and not just the setting: the browser reports
                // its own menu for variant 24 and none for variant 0.
                EXPECT_EQ(variant == 24, Browser()->SimulateRightClick(POINT{10, 10}));
            })
            .Key(0, VK_ESCAPE);
        RunMode(0, 0);
    }
}

// Mode 6 in the variants of its list: other texts, the box narrowed from the left, the countdown
// just left of it. Positions as in TheControlsAreLaidOutOverTheWindowRectangle: the box stands at
// (742, 920, 1105, 935), the countdown (162 x 12) at (2, 920).
TEST_F(ReadConfirmTest, Mode6TextsAndPlacesByFirmVariant) {
    struct Case {
        LONG variant;
        const char* agree;
        const char* confirm;
        CRect agreeRect;
        CRect countdownRect;
    };
    // Variants 33, 40, 13 and 96 have shorter agree texts, so the box loses 100 pixels on the
    // left, from 742 to 842, and keeps its right edge at 1105. The countdown ends 3 pixels before
    // the box in every row: at 839 with a width of 60 it starts at 779, at 739 with its full 162
    // it starts at 577. The narrow one also stands 2 pixels lower. Variants 0 and 61 have the
    // plain look.
    const Case cases[] = {
        {0, kAgreeText, "确认", CRect(742, 920, 1105, 935), CRect(577, 920, 739, 932)},
        {33, "我已阅读并知晓文本的全部内容", "签署", CRect(842, 920, 1105, 935), CRect(779, 922, 839, 934)},
        {40, "本人已认真阅读并理解上述内容并同意", "确认", CRect(842, 920, 1105, 935),
         CRect(779, 922, 839, 934)},
        {13, "本人已认真阅读并理解上述内容并同意", "确认", CRect(842, 920, 1105, 935),
         CRect(779, 922, 839, 934)},
        {96, "本人已认真阅读并理解上述内容并同意", "确认", CRect(842, 920, 1105, 935),
         CRect(779, 922, 839, 934)},
        {61, kAgreeText, "确认", CRect(742, 920, 1105, 935), CRect(577, 920, 739, 932)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("variant " + std::to_string(c.variant));
        g_FirmVariant = c.variant;
        Dialogs()
            .On(IDD_READ_CONFIRM)
            .Do([&](HWND) {
                EXPECT_EQ(CString(c.agree), State(IDC_READ_AGREE).text);
                EXPECT_EQ(CString(c.confirm), State(IDC_READ_CONFIRM).text);
                EXPECT_EQ(c.agreeRect, State(IDC_READ_AGREE).rect);
                EXPECT_EQ(c.countdownRect, State(IDC_READ_COUNTDOWN).rect);
            })
            .Key(0, VK_ESCAPE);
        RunMode(6, 1);
    }
}

TEST_F(ReadConfirmTest, Variant40ShortensTheMode5BoxAndDrawsTheControlsRed) {
    g_FirmVariant = 40;
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND) {
            EXPECT_EQ(CString("我已阅读以上内容"), State(IDC_READ_AGREE).text);
            for (int id : {IDC_READ_CONFIRM, IDC_READ_CANCEL, IDC_READ_COUNTDOWN}) {
                ASSERT_NE(nullptr, HostCtl(id)) << id;
                EXPECT_TRUE(HostCtl(id)->TextColorSet()) << id;
                // A COLORREF holds red in its lowest byte, so 255 is pure red.
                EXPECT_EQ(255u, HostCtl(id)->TextColor()) << id;
            }
        })
        .Key(0, VK_ESCAPE);
    RunMode(5, 0);

    // Other variants keep the template's text and the host's colours.
    g_FirmVariant = 0;
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND) {
            EXPECT_EQ(CString(kAgreeText), State(IDC_READ_AGREE).text);
            EXPECT_FALSE(HostCtl(IDC_READ_CONFIRM)->TextColorSet());
        })
        .Key(0, VK_ESCAPE);
    RunMode(5, 0);
}

TEST_F(ReadConfirmTest, Variant61ClosesOnlyWhenTheGateAsked) {
    struct Case {
        LONG variant;
        int mode;
        bool closeOnly; // only "关闭" offered
        // A dialog that acts on the flag also clears it, so the next one offers both buttons
        // again. Where the flag is not read it must still be TRUE afterwards.
        bool flagAfter; // g_ReadConfirmCloseOnly after the dialog
    };
    const Case cases[] = {
        {61, 0, true, false}, // the gate's assessment page
        {61, 9, true, false}, //
        {61, 5, false, true}, // a mode of the table does not read the flag
        {0, 0, false, true},  // other variants do not either
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("variant " + std::to_string(c.variant) + ", mode " + std::to_string(c.mode));
        g_FirmVariant = c.variant;
        // Set again in each round, because the round before may have cleared it.
        g_ReadConfirmCloseOnly = TRUE;
        Dialogs()
            .On(IDD_READ_CONFIRM)
            .Do([&](HWND) {
                EXPECT_EQ(!c.closeOnly, State(IDC_READ_CONFIRM).shown);
                if (c.closeOnly) {
                    EXPECT_FALSE(State(IDC_READ_CONFIRM).enabled);
                    EXPECT_EQ(CString("关闭"), State(IDC_READ_CANCEL).text);
                } else {
                    EXPECT_EQ(CString("取消"), State(IDC_READ_CANCEL).text);
                }
            })
            .Click(IDC_READ_CANCEL);
        RunMode(c.mode, 0);
        EXPECT_EQ(IDCANCEL, Screen()->result);
        EXPECT_EQ(c.flagAfter ? TRUE : FALSE, g_ReadConfirmCloseOnly);
    }
    // Without the flag, variant 61 offers both buttons.
    g_FirmVariant = 61;
    // Needed here, since the last row of the table leaves the flag at TRUE.
    g_ReadConfirmCloseOnly = FALSE;
    Dialogs().On(IDD_READ_CONFIRM).Click(IDC_READ_CONFIRM);
    RunMode(0, 0);
    EXPECT_EQ(IDOK, Screen()->result);
}

// ---- The document ----

TEST_F(ReadConfirmTest, TheBrowserTakesThePlaceholdersPlaceAndOpensTheAddress) {
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND hDlg) {
            CReadConfirmDlg* dlg = Screen()->read;
            ASSERT_NE(nullptr, dlg->m_pBrowser);
            HWND browser = ::GetDlgItem(hDlg, IDC_READ_BROWSER);
            EXPECT_EQ(dlg->m_pBrowser->m_hWnd, browser);
            char cls[64] = "";
            ::GetWindowTextA(browser, cls, sizeof cls);
            // This is the text of the window, read with GetWindowTextA, and not the name of its
            // window class.
            EXPECT_STREQ("BrowserCtrl", cls);
            // The placeholder static is gone.
            int statics = 0;
            // GetDlgItem gives only one window for an id, so a placeholder left behind next to the
            // browser could go unnoticed. Walking over all children and counting the id shows that
            // exactly one is left.
            for (HWND c = ::GetWindow(hDlg, GW_CHILD); c; c = ::GetWindow(c, GW_HWNDNEXT))
                statics += ::GetDlgCtrlID(c) == IDC_READ_BROWSER ? 1 : 0;
            EXPECT_EQ(1, statics);
            ASSERT_NE(nullptr, Browser());
            ASSERT_EQ(1u, Browser()->History().size());
            EXPECT_EQ("https://fund.example.com/notice.html", Browser()->History()[0].urlText);
            EXPECT_FALSE(Browser()->History()[0].cancelled);
            EXPECT_EQ(0, Browser()->History()[0].flags);
            EXPECT_EQ("https://fund.example.com/notice.html", Browser()->LocationText());
        })
        .Key(0, VK_ESCAPE);
    RunMode(0, 0);
}

TEST_F(ReadConfirmTest, ADocumentOfTheTerminalsDirectoryIsShown) {
    const std::string home = MakeHome();
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND) {
            ASSERT_NE(nullptr, Browser());
            ASSERT_EQ(1u, Browser()->History().size());
            EXPECT_FALSE(Browser()->History()[0].cancelled);
            EXPECT_EQ(home + "JJTZXZ.html", Browser()->LocationText());
        })
        .Key(0, VK_ESCAPE);
    // The callback runs after RunMode has set its web address, so the path of the local file takes
    // its place.
    RunMode(5, 0, [&](CReadConfirmDlg& d) { d.SetDocumentAddress((home + "JJTZXZ.html").c_str()); });
}

TEST_F(ReadConfirmTest, TheUserIdFillsThePlaceholderOfAnAddress) {
    // The user id holds a space and an ampersand on purpose. They arrive as %20 and %26, so "A
    // 1&2" becomes A%201%262; an ampersand left as it is would end the parameter u and begin
    // another.
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient).SetValue("Summary", "UID", "A 1&2"));
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND) {
            ASSERT_NE(nullptr, Browser());
            EXPECT_EQ("https://fund.example.com/r?u=A%201%262", Browser()->LocationText());
        })
        .Key(0, VK_ESCAPE);
    RunMode(0, 0, [](CReadConfirmDlg& d) { d.m_strDocument = "https://fund.example.com/r?u=@@@@@@@@"; });
}

// The navigation policy holds for addresses: what is neither a web address nor a document of the
// terminal's directory is not loaded.
TEST_F(ReadConfirmTest, AddressesOutsideThePolicyAreNotLoaded) {
    // With a real terminal directory in the settings, the refusals below cannot come from an empty
    // one.
    MakeHome();
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "\\\\server\\share\\a.html"}) {
        SCOPED_TRACE(address);
        // Empties the trace, so that the "navigation refused" found below belongs to this address
        // and not to an earlier round.
        debugsink::Clear();
        Dialogs()
            .On(IDD_READ_CONFIRM)
            .Do([&](HWND) {
                ASSERT_NE(nullptr, Browser());
                // A refused address still leaves one entry in the history, marked as cancelled,
                // while the location stays empty. An empty history would mean that the navigation
                // was never tried.
                ASSERT_EQ(1u, Browser()->History().size());
                EXPECT_TRUE(Browser()->History()[0].cancelled);
                EXPECT_EQ("", Browser()->LocationText());
            })
            .Key(0, VK_ESCAPE);
        RunMode(0, 0, [&](CReadConfirmDlg& d) { d.SetDocumentAddress(address); });
        EXPECT_NE(std::string::npos, Trace().find("navigation refused")) << Trace();
    }
}

// A text is shown as a text: escaped, on the blank page, never opened, even when it reads like
// an address or holds markup.
TEST_F(ReadConfirmTest, ATextIsShownEscapedAndNeverNavigated) {
    struct Case {
        const char* text;
        const char* shown; // what the page holds of it
    };
    // The first text has nothing to escape and checks only that an address is not followed. The
    // second turns its angle brackets and single quotes into entities, the third its double quotes
    // and ampersand, while its line break stays as it is.
    const Case cases[] = {
        {"https://evil.example.com/", "https://evil.example.com/"},
        {"<script>location='https://evil.example.com/'</script>",
         "&lt;script&gt;location=&#39;https://evil.example.com/&#39;&lt;/script&gt;"},
        {"第一条 \"风险\" & 收益\r\n第二条", "第一条 &quot;风险&quot; &amp; 收益\r\n第二条"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Dialogs()
            .On(IDD_READ_CONFIRM)
            .Do([&](HWND) {
                ASSERT_NE(nullptr, Browser());
                for (const BrowserNavigation& n : Browser()->History())
                    EXPECT_EQ("about:blank", n.urlText);
                EXPECT_EQ("about:blank", Browser()->LocationText());
                const std::string html = Browser()->DocumentHtml();
                EXPECT_NE(std::string::npos, html.find(c.shown)) << html;
                EXPECT_EQ(std::string::npos, html.find("<script>"));
            })
            .Key(0, VK_ESCAPE);
        // RunRead is called directly here, since RunMode would first set a web address.
        RunRead([&](CReadConfirmDlg& d) {
            d.SetDocumentText(c.text);
            d.m_nMode = 2;
        });
        EXPECT_EQ(IDCANCEL, Screen()->result);
    }
}

// No window is opened: setting one form empties the other, so a dialog never holds a text and an
// address together.
TEST_F(ReadConfirmTest, TheLastFormSetWins) {
    CReadConfirmDlg dlg(nullptr);
    dlg.SetDocumentText("文本");
    EXPECT_TRUE(dlg.IsDocumentText());
    EXPECT_EQ(CString(""), dlg.m_strDocument);
    dlg.SetDocumentAddress("https://fund.example.com/");
    EXPECT_FALSE(dlg.IsDocumentText());
    EXPECT_EQ(CString(""), dlg.GetDocumentText());
    EXPECT_EQ(CString("https://fund.example.com/"), dlg.m_strDocument);
}

// A megabyte of text with invalid bytes and a lead byte at the end: all of it shown, no byte
// left that could pair with the page's own markup.
TEST_F(ReadConfirmTest, AHugeTextWithInvalidBytesIsShownWhole) {
    std::string text;
    while (text.size() < (1u << 20))
        text += "第一条：基金投资有风险。\r\n";
    // The loop stops after a whole sentence, at or just above 1048576 bytes. This length marks the
    // valid part, which must be found unchanged in the page.
    const size_t body = text.size();
    // Expected byte by byte: 0x81 would begin a double-byte character, but 0x30 cannot complete
    // it, so it is replaced and the 0 stays. 0xFF is not a character and is replaced. The last
    // 0xB7 has nothing after it and is replaced too, which gives the mark, 0, and two more marks
    // right before the closing tag.
    text += "\x81\x30\xFF";
    text += "\xB7";
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND) {
            ASSERT_NE(nullptr, Browser());
            const std::string html = Browser()->DocumentHtml();
            EXPECT_NE(std::string::npos, html.find(text.substr(0, body)));
            EXPECT_NE(std::string::npos, html.find("&#xFFFD;0&#xFFFD;&#xFFFD;</pre>"));
        })
        .Key(0, VK_ESCAPE);
    RunRead([&](CReadConfirmDlg& d) {
        d.SetDocumentText(text.c_str());
        d.m_nMode = 2;
    });
    EXPECT_EQ(IDCANCEL, Screen()->result);
}

// ---- Callers out of the ordinary ----

TEST_F(ReadConfirmTest, RunsWithoutAnOwnerOnTheTemplatesOwnControls) {
    // Without an owner there are no host controls, yet the reading time, the tick and the
    // confirmation must work as before; mode 5 with 3 seconds goes through all three.
    Screen()->readWithoutOwner = true;
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND) {
            // No port: the template's own button and static stand where the host's would.
            EXPECT_EQ(nullptr, HostCtl(IDC_READ_CONFIRM));
            EXPECT_EQ(CString("确认"), State(IDC_READ_CONFIRM).text);
            EXPECT_EQ(Countdown(3), State(IDC_READ_COUNTDOWN).text);
        })
        .Advance(3000)
        .Tick(IDC_READ_AGREE)
        .Click(IDC_READ_CONFIRM);
    RunMode(5, 3);
    EXPECT_EQ(IDOK, Screen()->result);
}

TEST_F(ReadConfirmTest, RunsWithoutAParent) {
    Screen()->readWithoutParent = true;
    Dialogs().On(IDD_READ_CONFIRM).Advance(5000).Click(IDC_READ_CONFIRM);
    RunMode(23, 5);
    EXPECT_EQ(IDOK, Screen()->result);
}

// A system without the browser control: the dialog still asks for the confirmation.
TEST_F(ReadConfirmTest, RunsWithoutTheBrowserControl) {
    // Has to be switched off before the dialog creates its browser, and is switched on again below
    // for the tests that follow. The wrapper object then still exists, but its m_pWebBrowser is
    // null.
    comprobe::SetWebBrowserAvailable(false);
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND) {
            ASSERT_NE(nullptr, Screen()->read->m_pBrowser);
            EXPECT_EQ(nullptr, Screen()->read->m_pBrowser->m_pWebBrowser);
        })
        .Click(IDC_READ_CONFIRM);
    RunMode(1, 0, [](CReadConfirmDlg& d) { d.SetDocumentText("文本"); });
    comprobe::SetWebBrowserAvailable(true);
    EXPECT_EQ(IDOK, Screen()->result);
}

TEST_F(ReadConfirmTest, RunsOnAPortWithoutItsModules) {
    // The names are set before the run, and the dialog must still open and take the click on
    // cancel.
    Settings().missingModules = {"KxSkinUtility", "KxGUIUtility", "KxComm", "KxGina", "KxNoteUtility"};
    Dialogs().On(IDD_READ_CONFIRM).Click(IDC_READ_CANCEL);
    RunMode(1, 0);
    EXPECT_EQ(IDCANCEL, Screen()->result);
}

// ---- The tables ----

TEST(ReadConfirmTables, SecondsFollowTheModesRules) {
    struct Case {
        int mode;
        int seconds;
        int effective;
    };
    // Modes 0 and 1 pass the value through, even -7 and 5000. Mode 4 gives 10 for whatever it
    // gets. Modes 5 and 6 turn 0 into 15, and like mode 23 they raise negative values to 0 and cut
    // at 3600; the two INT32 limits check that the extremes do not wrap around.
    const Case cases[] = {
        {0, 7, 7},         {0, -7, -7}, {1, 5000, 5000},  {4, 0, 10},       {4, 99, 10},
        {5, 0, 15},        {6, 0, 15},  {5, 1, 1},        {5, -1, 0},       {6, 3601, 3600},
        {23, 0, 0},        {23, -1, 0}, {23, 3600, 3600}, {23, 3601, 3600}, {23, INT32_MAX, 3600},
        {5, INT32_MIN, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.effective, ReadConfirmSeconds(*FindReadConfirmMode(c.mode), c.seconds))
            << "mode " << c.mode << ", " << c.seconds << " s";
    }
}

TEST(ReadConfirmTables, EveryModeAndVariantHasOneRow) {
    int count = 0;
    const READ_CONFIRM_MODE* modes = GetReadConfirmModes(&count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(&modes[i], FindReadConfirmMode(modes[i].nMode));
    // An unknown mode gets a fallback row with nMode -1 and not a null pointer, so callers can use
    // the result directly, as the test above does.
    EXPECT_EQ(-1, FindReadConfirmMode(9)->nMode);
    EXPECT_EQ(-1, FindReadConfirmMode(-1)->nMode);

    const READ_CONFIRM_VARIANT* variants = GetReadConfirmVariants(&count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(&variants[i], FindReadConfirmVariant(variants[i].nVariant));
    // The mode-6 list: ten variants with their own agree text.
    int mode6 = 0;
    for (int i = 0; i < count; ++i)
        mode6 += variants[i].pszMode6Agree ? 1 : 0;
    // Has to be changed along with the table when a variant gains or loses its own mode 6 text.
    EXPECT_EQ(10, mode6);
    // An unlisted variant also gets a neutral row: no menu setting, no text of its own, no red
    // controls and no use of the close-only flag.
    const READ_CONFIRM_VARIANT* plain = FindReadConfirmVariant(7);
    EXPECT_EQ(-1, plain->nContextMenuMode);
    EXPECT_EQ(nullptr, plain->pszMode6Agree);
    EXPECT_FALSE(plain->bRedControls);
    EXPECT_FALSE(plain->bCloseOnlyFlag);
}

} // namespace
