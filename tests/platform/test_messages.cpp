// Messages: sending against posting, the queue's order and filters, key
// translation, and the pump with its filter and idle hooks.
#include "window_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testwin::Log;
using testwin::Make;

namespace {

// Checks message delivery from posting to the window procedure: what goes straight through, what
// waits in the queue, and what the pump translates, filters or stops. Tests post or send to
// windows from Make, let PeekMessageA, GetMessageA or the wm pump take the messages, and compare
// the shared Log with the expected order. Reactions replaces a window's handling where a test
// needs its own. Queue, filter, quit and runaway state outlive a test, so the fixture resets them
// around each one.
constexpr UINT kA = WM_USER + 1;
constexpr UINT kB = WM_USER + 2;
constexpr UINT kC = WM_USER + 3;

// Each test starts and ends with an empty queue and no filter of its own.
class Messages : public ::testing::Test {
protected:
    void SetUp() override {
        wm::PumpUntilIdle();
        // Installing no filter returns the previous one, which TearDown puts back.
        m_savedFilter = wm::SetMessageFilter(nullptr);
        // Cleared last, since the pumping above may itself have logged messages.
        Log().clear();
    }
    void TearDown() override {
        wm::SetMessageFilter(m_savedFilter);
        // The quit request and the runaway mark would otherwise still be set when the next test
        // pumps.
        wm::ClearQuit();
        wm::ClearRunaway();
    }
    wm::MessageFilter m_savedFilter = nullptr;
};

TEST_F(Messages, SendIsImmediatePostWaitsForThePump) {
    HWND h = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    // Creating the window logs messages of its own, which must not count in the comparisons below.
    Log().clear();
    EXPECT_TRUE(PostMessageA(h, kA, 1, 0));
    SendMessageA(h, kB, 2, 0);
    PostMessageA(h, kC, 3, 0);
    // Only the sent kB has reached the procedure; kA was posted earlier but still waits with kC.
    EXPECT_EQ(testwin::MessagesOf(h), (std::vector<UINT>{kB}));
    EXPECT_EQ(wm::QueuedMessageCount(), 2u);
    EXPECT_EQ(wm::PumpUntilIdle(), 2);
    EXPECT_EQ(testwin::MessagesOf(h), (std::vector<UINT>{kB, kA, kC}));
    DestroyWindow(h);
}

TEST_F(Messages, SendReturnsTheProcedureResultAndInvalidTargetsFail) {
    HWND h = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    // A reaction returns true when it has handled the message and leaves the result in r, here 21
    // * 2 = 42.
    testwin::Reactions()[h] = [](HWND, UINT m, WPARAM w, LPARAM, LRESULT* r) {
        if (m == kA) {
            *r = static_cast<LRESULT>(w) * 2;
            return true;
        }
        return false;
    };
    EXPECT_EQ(SendMessageA(h, kA, 21, 0), 42);
    DestroyWindow(h);
    EXPECT_EQ(SendMessageA(h, kA, 21, 0), 0);
    EXPECT_FALSE(PostMessageA(h, kA, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(wm::QueuedMessageCount(), 0u);
}

TEST_F(Messages, PeekFiltersByWindowAndRangeAndThreadMessages) {
    HWND top = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    HWND child = Make(WS_CHILD, top, 0, 0, 5, 5);
    HWND other = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    PostMessageA(other, kA, 0, 0);
    PostThreadMessageA(GetCurrentThreadId(), kB, 7, 0);
    PostMessageA(child, kC, 0, 0);

    MSG m;
    // The look-up passes over the message of the other window and the thread message, and finds
    // the third in the queue. PM_NOREMOVE leaves the count at 3.
    ASSERT_TRUE(PeekMessageA(&m, top, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.hwnd, child) << "a window filter takes its children's messages too";
    EXPECT_EQ(wm::QueuedMessageCount(), 3u);
    // The window value -1 takes only messages posted to the thread, which carry no window.
    ASSERT_TRUE(PeekMessageA(&m, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
    EXPECT_EQ(m.hwnd, nullptr);
    EXPECT_EQ(m.message, kB);
    EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
    ASSERT_TRUE(PeekMessageA(&m, nullptr, kC, kC, PM_REMOVE));
    EXPECT_EQ(m.hwnd, child);
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, kA);
    EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), FALSE)
        << "nothing can arrive: the loop ends instead of blocking";
    // WM_NULL tells this end from a real quit, where GetMessageA also returns FALSE but delivers
    // WM_QUIT.
    EXPECT_EQ(m.message, static_cast<UINT>(WM_NULL));
    DestroyWindow(top);
    DestroyWindow(other);
}

// A filtered look-up remembers how far it found nothing; what changes the answer
// for the messages before that point must still be seen: a window moved under the
// filter window, a character put at the front, a message taken from the middle.
TEST_F(Messages, AFilteredLookUpSeesWhatChangedBeforeWhereItStopped) {
    HWND top = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    HWND other = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    HWND moved = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    PostMessageA(other, kA, 1, 0);
    PostMessageA(moved, kA, 2, 0);
    PostMessageA(other, kA, 3, 0);
    MSG m;
    // All three messages belong to windows outside top, so this look-up goes past the whole queue
    // before the parent changes.
    EXPECT_FALSE(PeekMessageA(&m, top, 0, 0, PM_REMOVE));
    SetParent(moved, top);
    ASSERT_TRUE(PeekMessageA(&m, top, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.hwnd, moved);
    EXPECT_EQ(m.wParam, 2u);
    EXPECT_FALSE(PeekMessageA(&m, top, 0, 0, PM_REMOVE));

    // The character goes in front of the two kA messages still queued for the other window, a part
    // of the queue the last look-up had already passed.
    MSG key{};
    key.hwnd = moved;
    key.message = WM_KEYDOWN;
    key.wParam = 'Q';
    ASSERT_TRUE(TranslateMessage(&key));
    ASSERT_TRUE(PeekMessageA(&m, top, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_CHAR));

    // Many messages of the other window, a few of the child, taken by the filtered
    // loop one at a time as a modal loop does; then the rest in their order.
    for (int i = 0; i < 300; ++i) {
        // Numbers 50, 150 and 250 go to the moved window, now a child of top; the other 297 go to
        // the other window.
        PostMessageA(i % 100 == 50 ? moved : other, kB, static_cast<WPARAM>(i), 0);
    }
    std::vector<WPARAM> taken;
    while (PeekMessageA(&m, top, 0, 0, PM_REMOVE)) {
        taken.push_back(m.wParam);
    }
    EXPECT_EQ(taken, (std::vector<WPARAM>{50, 150, 250}));
    EXPECT_EQ(wm::QueuedMessageCount(), 299u); // 2 of kA and 297 of kB
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.wParam, 1u);
    ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.wParam, 3u);
    WPARAM expected = 0;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
        EXPECT_EQ(m.wParam, expected);
        // Steps over the numbers already taken: 49 is followed by 51, 149 by 151 and 249 by 251.
        // The last message, 299, leaves expected at 300.
        expected += expected % 100 == 49 ? 2 : 1;
    }
    EXPECT_EQ(expected, 300u);
    DestroyWindow(top);
    DestroyWindow(other);
}

TEST_F(Messages, KeyDownOfACharacterKeyIsFollowedByItsCharacter) {
    HWND h = Make(WS_POPUP | WS_VISIBLE, nullptr, 0, 0, 10, 10);
    SetFocus(h);
    Log().clear();
    // Without a window the key goes to the one with the focus, which is why h took it above.
    wm::PostKey(nullptr, 'A');
    wm::PostKey(h, VK_RETURN);
    wm::PostKey(h, VK_UP);
    wm::PumpUntilIdle();
    // Shift stays down until the pump has run, because the character is made when the pump
    // translates the key. The earlier keys were pumped before this, so 'A' still gives 'a'.
    wm::SetKeyDown(VK_SHIFT, true);
    wm::PostKey(h, '1');
    wm::PumpUntilIdle();
    wm::SetKeyDown(VK_SHIFT, false);
    std::vector<std::pair<UINT, WPARAM>> got;
    for (const auto& e : Log()) {
        // The range holds WM_KEYDOWN, WM_KEYUP and WM_CHAR, and leaves out other messages logged
        // for the window.
        if (e.hwnd == h && e.msg >= WM_KEYDOWN && e.msg <= WM_CHAR) {
            got.emplace_back(e.msg, e.wParam);
        }
    }
    // VK_UP has no WM_CHAR between down and up, since an arrow key produces no character.
    const std::vector<std::pair<UINT, WPARAM>> expected = {
        {WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'},        {WM_KEYUP, 'A'},     {WM_KEYDOWN, VK_RETURN},
        {WM_CHAR, 13},     {WM_KEYUP, VK_RETURN}, {WM_KEYDOWN, VK_UP}, {WM_KEYUP, VK_UP},
        {WM_KEYDOWN, '1'}, {WM_CHAR, '!'},        {WM_KEYUP, '1'},
    };
    EXPECT_EQ(got, expected);
    DestroyWindow(h);
}

TEST_F(Messages, ThePumpOffersEveryMessageToTheFilterFirst) {
    HWND h = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    // Static because Eat is a plain function and cannot reach locals of the test; cleared because
    // it keeps its contents if the test runs again in the same process.
    static std::vector<UINT> filtered;
    filtered.clear();
    struct Filter {
        static BOOL Eat(MSG* m) {
            filtered.push_back(m->message);
            return m->message == kB ? TRUE : FALSE;
        }
    };
    wm::SetMessageFilter(Filter::Eat);
    PostMessageA(h, kA, 0, 0);
    PostMessageA(h, kB, 0, 0);
    PostMessageA(h, WM_KEYDOWN, 'X', 0);
    Log().clear();
    wm::PumpUntilIdle();
    // One key was posted, yet the filter also sees the WM_CHAR made from it, so translated
    // characters pass through the filter too.
    EXPECT_EQ(filtered, (std::vector<UINT>{kA, kB, WM_KEYDOWN, WM_CHAR}));
    EXPECT_EQ(testwin::MessagesOf(h), (std::vector<UINT>{kA, WM_KEYDOWN, WM_CHAR})) << "the filter ate kB";

    // A loop of its own may replace the filter for its pumping.
    struct Own {
        static bool Take(MSG* m, void* seen) {
            ++*static_cast<int*>(seen);
            return m->message == kC;
        }
    };
    int seen = 0;
    PostMessageA(h, kC, 0, 0);
    PostMessageA(h, kA, 0, 0);
    filtered.clear();
    Log().clear();
    // A message that the filter takes still counts as pumped: the first call eats kC, the second
    // dispatches kA, and the third finds the queue empty.
    EXPECT_TRUE(wm::PumpOnce(Own::Take, &seen));
    EXPECT_TRUE(wm::PumpOnce(Own::Take, &seen));
    EXPECT_FALSE(wm::PumpOnce(Own::Take, &seen));
    EXPECT_EQ(seen, 2);
    // The filter handed to PumpOnce stands in for the installed one, which is not asked at all.
    EXPECT_TRUE(filtered.empty());
    EXPECT_EQ(testwin::MessagesOf(h), (std::vector<UINT>{kA}));
    DestroyWindow(h);
}

TEST_F(Messages, IdleHooksRunWhenTheQueueIsDryAndMayPostMore) {
    HWND h = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    struct Feeder {
        HWND target;
        int left;
        int calls = 0;
        static bool Run(void* ctx) {
            Feeder* f = static_cast<Feeder*>(ctx);
            ++f->calls;
            EXPECT_EQ(wm::QueuedMessageCount(), 0u) << "idle means the queue is empty";
            if (f->left == 0) {
                return false;
            }
            --f->left;
            PostMessageA(f->target, kA, static_cast<WPARAM>(f->left), 0);
            // True tells the pump to go round again for the new message; false lets it finish.
            return true;
        }
    } feeder{h, 3};
    const int cookie = wm::AddIdleHook(Feeder::Run, &feeder);
    Log().clear();
    EXPECT_EQ(wm::PumpUntilIdle(), 3);
    EXPECT_EQ(testwin::Count(h, kA), 3);
    // Three calls post a message each, with left going 3, 2, 1, and the fourth finds left at 0 and
    // ends the pumping.
    EXPECT_EQ(feeder.calls, 4);
    // The hook holds a pointer to the local feeder, so it must be gone before the test returns.
    // Running the hooks by hand shows that it is.
    wm::RemoveIdleHook(cookie);
    wm::RunIdleHooks();
    EXPECT_EQ(feeder.calls, 4);
    DestroyWindow(h);
}

TEST_F(Messages, QuitEndsThePumpAfterThePostedMessages) {
    HWND h = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    // The quit is requested before the post on purpose: it must still wait for kA.
    PostQuitMessage(5);
    PostMessageA(h, kA, 0, 0);
    Log().clear();
    wm::PumpUntilIdle();
    EXPECT_EQ(testwin::Count(h, kA), 1) << "WM_QUIT comes when no posted message is left";
    int code = 0;
    EXPECT_TRUE(wm::QuitRequested(&code));
    EXPECT_EQ(code, 5);
    PostQuitMessage(0);
    MSG m;
    EXPECT_FALSE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
    DestroyWindow(h);
}

TEST_F(Messages, RunawayLoopsAndRecursionAreStoppedAndReported) {
    HWND h = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    testwin::Reactions()[h] = [](HWND w, UINT m, WPARAM, LPARAM, LRESULT*) {
        if (m == kA) {
            PostMessageA(w, kA, 0, 0); // reposts itself forever
            return true;
        }
        if (m == kB) {
            SendMessageA(w, kB, 0, 0); // recurses forever
            return true;
        }
        return false;
    };
    PostMessageA(h, kA, 0, 0);
    // Every dispatch of kA posts the next one, so the queue never runs dry and the pump stops at
    // its limit of 500.
    EXPECT_EQ(wm::PumpUntilIdle(500), 500);
    EXPECT_TRUE(wm::RunawayDetected());
    wm::ClearRunaway();
    // One kA is still queued. The reaction has to go before the next pump, or that message would
    // start the loop again.
    testwin::Reactions().erase(h);
    wm::PumpUntilIdle();

    testwin::Reactions()[h] = [](HWND w, UINT m, WPARAM, LPARAM, LRESULT*) {
        if (m == kB) {
            SendMessageA(w, kB, 0, 0);
            return true;
        }
        return false;
    };
    SendMessageA(h, kB, 0, 0);
    EXPECT_TRUE(wm::RunawayDetected());
    // The cut-off recursion must unwind completely, or later sends would start at a depth above
    // zero.
    EXPECT_EQ(wm::SendDepth(), 0);
    DestroyWindow(h);
}

TEST_F(Messages, MessagesCarryTheClockAndTheCursor) {
    HWND h = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    // Cursor and clock are set before the post, because a message carries the values of the moment
    // it was posted.
    SetCursorPos(33, 44);
    vclock::Advance(1234);
    const DWORD now = GetTickCount();
    PostMessageA(h, kA, 0, 0);
    MSG m;
    ASSERT_TRUE(PeekMessageA(&m, h, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.time, now);
    EXPECT_EQ(m.pt.x, 33);
    EXPECT_EQ(m.pt.y, 44);
    // GetMessageTime and GetMessagePos report on the message last taken from the queue. The
    // position packs x, 33, in the low word and y, 44, in the high word.
    EXPECT_EQ(GetMessageTime(), static_cast<LONG>(now));
    EXPECT_EQ(GetMessagePos(), static_cast<DWORD>(MAKELONG(33, 44)));
    DestroyWindow(h);
}

} // namespace
