// Timers on the virtual clock.
#include "window_log.h"

#include <gtest/gtest.h>

#include <vector>

using testwin::Log;
using testwin::Make;

namespace {

// The timer IDs a window got WM_TIMER for, in order.
std::vector<WPARAM> Fired(HWND h) {
    // The log keeps messages in the order the window procedure got them. Timers with a procedure
    // of their own do not appear, because they bypass it.
    std::vector<WPARAM> ids;
    for (const auto& e : Log()) {
        if (e.hwnd == h && e.msg == WM_TIMER) {
            ids.push_back(e.wParam);
        }
    }
    return ids;
}

class Timers : public ::testing::Test {
protected:
    void SetUp() override {
        m_wnd = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
        // Creation leaves messages behind; pumping and clearing them lets each test start from an
        // empty log.
        wm::PumpUntilIdle();
        Log().clear();
    }
    // Destroying the window also drops the timers a test left running, so they cannot fire into
    // the next one.
    void TearDown() override { DestroyWindow(m_wnd); }
    HWND m_wnd = nullptr;
};

TEST_F(Timers, FireInDueOrderWhenTheClockAdvances) {
    EXPECT_EQ(SetTimer(m_wnd, 3, 300, nullptr), 3u);
    EXPECT_EQ(SetTimer(m_wnd, 1, 100, nullptr), 1u);
    EXPECT_EQ(SetTimer(m_wnd, 2, 200, nullptr), 2u);
    vclock::Advance(99);
    wm::PumpUntilIdle();
    EXPECT_TRUE(Fired(m_wnd).empty()) << "not due yet";
    // The clock now stands at 299. Timer 1 has passed both 100 and 200, but gives a single
    // message, and its next period is 300.
    vclock::Advance(200);
    wm::PumpUntilIdle();
    EXPECT_EQ(Fired(m_wnd), (std::vector<WPARAM>{1, 2})) << "timer 3 (due at 300) waits";
    vclock::Advance(1);
    wm::PumpUntilIdle();
    // At 300 both 3 and 1 (second period) are due: equal times go in the order the timers were set.
    EXPECT_EQ(Fired(m_wnd), (std::vector<WPARAM>{1, 2, 3, 1}));
}

TEST_F(Timers, OneAdvanceGivesAtMostOnePendingTimerMessageEach) {
    SetTimer(m_wnd, 1, 100, nullptr);
    vclock::Advance(1000);
    // Ten periods pass in one step, yet just one message is pumped; missed periods are not made
    // up.
    EXPECT_EQ(wm::PumpUntilIdle(), 1);
    EXPECT_EQ(Fired(m_wnd), (std::vector<WPARAM>{1}));
    // Next due at the first period after the advance: tick 1100.
    EXPECT_EQ(wm::NextTimerDue(), static_cast<int64_t>(GetTickCount()) + 100);
    vclock::Advance(100);
    wm::PumpUntilIdle();
    EXPECT_EQ(Fired(m_wnd).size(), 2u);
}

TEST_F(Timers, RunForDeliversEveryFiringAtItsOwnTime) {
    std::vector<DWORD> times;
    testwin::Reactions()[m_wnd] = [&](HWND, UINT m, WPARAM, LPARAM, LRESULT*) {
        if (m == WM_TIMER) {
            times.push_back(GetTickCount());
        }
        return false;
    };
    const DWORD start = GetTickCount();
    SetTimer(m_wnd, 1, 1000, nullptr);
    // RunFor stops at each due time and delivers there, where a single Advance would merge the
    // periods into one message. So the times are 1000, 2000 and so on up to 5000, the end itself
    // included.
    wm::RunFor(5000);
    ASSERT_EQ(times.size(), 5u);
    for (size_t i = 0; i < times.size(); ++i) {
        EXPECT_EQ(times[i] - start, 1000u * (i + 1));
    }
    EXPECT_EQ(GetTickCount() - start, 5000u);
}

TEST_F(Timers, PostedMessagesComeBeforeTimerMessages) {
    SetTimer(m_wnd, 1, 50, nullptr);
    vclock::Advance(60);
    // The timer was due at 50 and this post happens at 60, yet the post is delivered first: timer
    // messages wait until the queue has nothing else.
    PostMessageA(m_wnd, WM_USER, 0, 0);
    wm::PumpUntilIdle();
    EXPECT_EQ(testwin::MessagesOf(m_wnd, {WM_USER, WM_TIMER}), (std::vector<UINT>{WM_USER, WM_TIMER}));
}

TEST_F(Timers, KillTimerAndDestructionDropThePendingMessage) {
    SetTimer(m_wnd, 1, 100, nullptr);
    SetTimer(m_wnd, 2, 100, nullptr);
    vclock::Advance(150);
    // Both timers have expired at this point but nothing was pumped, so killing timer 1 must also
    // withdraw its message.
    EXPECT_TRUE(KillTimer(m_wnd, 1));
    EXPECT_FALSE(KillTimer(m_wnd, 1));
    wm::PumpUntilIdle();
    EXPECT_EQ(Fired(m_wnd), (std::vector<WPARAM>{2}));

    HWND other = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    SetTimer(other, 5, 100, nullptr);
    vclock::Advance(150);
    DestroyWindow(other);
    EXPECT_FALSE(wm::HasTimer(other, 5));
    MSG m;
    // Timer 2 of the fixture window is due again by now, so the peek may well find a timer
    // message. It just must not belong to the destroyed window.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE) && m.hwnd == other);
}

TEST_F(Timers, SettingAgainRearmsAndPeriodsAreClamped) {
    SetTimer(m_wnd, 1, 100, nullptr);
    vclock::Advance(90);
    SetTimer(m_wnd, 1, 100, nullptr); // re-armed: due 100 ms from now
    // 180 ms have passed since the first SetTimer, but the second one moved the due time from 100
    // to 190.
    vclock::Advance(90);
    wm::PumpUntilIdle();
    EXPECT_TRUE(Fired(m_wnd).empty());
    KillTimer(m_wnd, 1);

    SetTimer(m_wnd, 2, 0, nullptr); // at least 10 ms
    vclock::Advance(9);
    wm::PumpUntilIdle();
    EXPECT_EQ(Fired(m_wnd), (std::vector<WPARAM>{}));
    vclock::Advance(1);
    wm::PumpUntilIdle();
    EXPECT_EQ(Fired(m_wnd), (std::vector<WPARAM>{2}));

    // A "negative" period (a huge UINT) counts as the maximum: it does not fire soon.
    KillTimer(m_wnd, 2);
    SetTimer(m_wnd, 3, static_cast<UINT>(-1000), nullptr);
    // -1000 as a UINT is 4294966296, above USER_TIMER_MAXIMUM, so the period is cut to that
    // maximum.
    EXPECT_EQ(wm::NextTimerDue(), static_cast<int64_t>(GetTickCount()) + USER_TIMER_MAXIMUM);
}

TEST_F(Timers, TimerProceduresAndThreadTimers) {
    // Static because the timer procedure is a plain function and cannot capture locals. It is
    // cleared in case the test runs again in the same process.
    static std::vector<std::pair<HWND, UINT_PTR>> calls;
    calls.clear();
    struct Proc {
        static void CALLBACK Tick(HWND h, UINT msg, UINT_PTR id, DWORD) {
            EXPECT_EQ(msg, static_cast<UINT>(WM_TIMER));
            calls.emplace_back(h, id);
        }
    };
    SetTimer(m_wnd, 7, 100, Proc::Tick);
    // Without a window the system chooses the ID, so the returned value is the one KillTimer needs
    // later. The procedure gets a null window for it.
    const UINT_PTR threadId = SetTimer(nullptr, 0, 100, Proc::Tick);
    EXPECT_NE(threadId, 0u);
    vclock::Advance(100);
    wm::PumpUntilIdle();
    EXPECT_EQ(calls, (std::vector<std::pair<HWND, UINT_PTR>>{{m_wnd, 7}, {nullptr, threadId}}));
    EXPECT_TRUE(Fired(m_wnd).empty()) << "the procedure takes the place of the window procedure";
    EXPECT_TRUE(KillTimer(nullptr, threadId));
    EXPECT_EQ(SetTimer(reinterpret_cast<HWND>(0x4321), 1, 10, nullptr), 0u)
        << "no timer for an invalid window";
}

} // namespace
