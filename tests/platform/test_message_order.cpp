// The queue against a plain model of it, a list of what was posted in its order:
// a fixed pseudo-random run of posts to windows and to the thread, look-ups with
// and without window and range filters, taking or leaving what they find, the
// same filtered look-up repeated as a modal loop does, characters put in front,
// a window moved under the filter window and back, a window destroyed with
// messages queued, while time passes and the cursor moves. Every look-up must
// give what the model gives, stamped with the time and cursor position of its
// post, and the count must stay the model's, however the queue's storage grows,
// wraps round and skips what a filtered look-up took from the middle.
#include "window_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

using testwin::Make;

namespace {

constexpr UINT kFirst = WM_USER + 1; // posted messages are kFirst .. kFirst + 3

struct Posted {
    HWND hwnd;
    UINT message;
    WPARAM wParam; // a number of its own, so that every message is told apart
    DWORD time;
    POINT pt;
};

struct Lcg {
    unsigned long long s = 0x9E3779B97F4A7C15ull;
    unsigned Next(unsigned n) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>(s >> 33) % n;
    }
};

struct Range {
    UINT lo, hi;
};

class MessageOrder : public ::testing::Test {
protected:
    void SetUp() override {
        wm::PumpUntilIdle();
        top = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
        child = Make(WS_CHILD, top, 0, 0, 5, 5);
        other = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
        mover = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    }
    void TearDown() override {
        DestroyWindow(top);
        DestroyWindow(other);
        DestroyWindow(mover);
    }

    // What a window filter takes: the window, its children, and the mover while
    // it is a child of the filter window; (HWND)-1 takes thread messages only.
    bool Matches(HWND filter, HWND hwnd) const {
        if (!filter) {
            return true;
        }
        if (filter == reinterpret_cast<HWND>(-1)) {
            return hwnd == nullptr;
        }
        if (hwnd == filter) {
            return true;
        }
        return filter == top && (hwnd == child || (hwnd == mover && moverUnderTop));
    }

    // The model's answer to a look-up: the first posted message both filters take.
    std::deque<Posted>::iterator ModelFind(HWND filter, Range r) {
        return std::find_if(model.begin(), model.end(), [&](const Posted& p) {
            const bool inRange = (r.lo == 0 && r.hi == 0) || (p.message >= r.lo && p.message <= r.hi);
            return inRange && Matches(filter, p.hwnd);
        });
    }

    static std::string Describe(const Posted& p) {
        return "message " + std::to_string(p.message) + " number " + std::to_string(p.wParam) + " at " +
               std::to_string(p.time) + " (" + std::to_string(p.pt.x) + "," + std::to_string(p.pt.y) + ")";
    }
    static std::string Describe(const MSG& m) {
        return Describe(Posted{m.hwnd, m.message, m.wParam, m.time, m.pt});
    }

    // One look-up on the queue and on the model; false once they differ.
    bool LookUp(HWND filter, Range r, bool remove, int step) {
        MSG m{};
        const BOOL got = PeekMessageA(&m, filter, r.lo, r.hi, remove ? PM_REMOVE : PM_NOREMOVE);
        auto it = ModelFind(filter, r);
        if (it == model.end()) {
            EXPECT_FALSE(got) << "step " << step << ": took " << Describe(m) << " where nothing matches";
            return !got;
        }
        const Posted want = *it;
        EXPECT_TRUE(got) << "step " << step << ": found nothing, expected " << Describe(want);
        if (!got) {
            return false;
        }
        const bool same = m.hwnd == want.hwnd && m.message == want.message && m.wParam == want.wParam &&
                          m.time == want.time && m.pt.x == want.pt.x && m.pt.y == want.pt.y;
        EXPECT_TRUE(same) << "step " << step << ": took " << Describe(m) << ", expected " << Describe(want);
        if (remove) {
            model.erase(it);
        }
        return same;
    }

    HWND top = nullptr, child = nullptr, other = nullptr, mover = nullptr;
    bool moverUnderTop = false;
    std::deque<Posted> model;
};

TEST_F(MessageOrder, EveryLookUpTakesWhatAPlainListOfThePostedMessagesGives) {
    const Range ranges[] = {
        {0, 0}, {kFirst, kFirst}, {kFirst + 1, kFirst + 2}, {kFirst + 3, kFirst + 3}, {WM_CHAR, WM_CHAR}};
    Lcg rng;
    WPARAM number = 0;
    HWND filter = nullptr;
    Range range{0, 0};
    int stretchLeft = 0;
    bool modal = false;
    size_t longest = 0;
    int destroyed = 0;
    for (int step = 0; step < 6000; ++step) {
        const unsigned op = rng.Next(100);
        if (op < 42) {
            // Posts come in bursts now and then, so that the queue grows while
            // it has been taken from (its storage wraps round before it grows).
            const unsigned count = rng.Next(40) == 0 ? 20 + rng.Next(80) : 1;
            for (unsigned i = 0; i < count; ++i) {
                const HWND targets[] = {top, child, other, mover, nullptr};
                const HWND to = targets[rng.Next(5)];
                const UINT message = kFirst + rng.Next(4);
                POINT pt;
                GetCursorPos(&pt);
                const Posted p{to, message, ++number, GetTickCount(), pt};
                const BOOL posted = to ? PostMessageA(to, message, p.wParam, 0)
                                       : PostThreadMessageA(GetCurrentThreadId(), message, p.wParam, 0);
                ASSERT_TRUE(posted);
                model.push_back(p);
            }
        } else if (op < 47) {
            vclock::Advance(1 + rng.Next(40));
        } else if (op < 52) {
            SetCursorPos(static_cast<int>(rng.Next(800)), static_cast<int>(rng.Next(600)));
        } else if (op < 90) {
            // Stretches of look-ups with one filter, as a modal loop makes them
            // (now and then one without a filter between them), and stretches
            // of look-ups with filters at random.
            if (stretchLeft == 0) {
                stretchLeft = 20 + static_cast<int>(rng.Next(200));
                modal = rng.Next(2) == 0;
                const HWND filters[] = {top, top, child, other, mover, reinterpret_cast<HWND>(-1)};
                filter = filters[rng.Next(6)];
                range = ranges[rng.Next(5)];
            }
            --stretchLeft;
            HWND f = filter;
            Range r = range;
            if (!modal) {
                const HWND filters[] = {nullptr, top, child, other, mover, reinterpret_cast<HWND>(-1)};
                f = filters[rng.Next(6)];
                r = ranges[rng.Next(5)];
            } else if (rng.Next(10) == 0) {
                f = nullptr;
                r = Range{0, 0};
            }
            ASSERT_TRUE(LookUp(f, r, rng.Next(10) < 7, step));
        } else if (op < 93) {
            // The pump runs for a while and leaves a few hundred at most.
            const size_t keep = rng.Next(300);
            while (model.size() > keep) {
                ASSERT_TRUE(LookUp(nullptr, Range{0, 0}, true, step));
            }
        } else if (op < 96) {
            // A character goes to the front, stamped as the key message it comes from.
            MSG key{};
            key.hwnd = rng.Next(2) ? child : other;
            key.message = WM_KEYDOWN;
            key.wParam = 'Q';
            key.time = 7000000 + static_cast<DWORD>(step);
            key.pt = {static_cast<LONG>(step % 97), 5};
            ASSERT_TRUE(TranslateMessage(&key));
            model.push_front(Posted{key.hwnd, WM_CHAR, 'q', key.time, key.pt});
        } else if (op < 99) {
            moverUnderTop = !moverUnderTop;
            SetParent(mover, moverUnderTop ? top : nullptr);
        } else {
            // The other window goes with its queued messages; posting to it fails.
            const HWND gone = other;
            ASSERT_TRUE(DestroyWindow(gone));
            ++destroyed;
            model.erase(
                std::remove_if(model.begin(), model.end(), [&](const Posted& p) { return p.hwnd == gone; }),
                model.end());
            EXPECT_FALSE(PostMessageA(gone, kFirst, 0, 0));
            other = Make(WS_POPUP, nullptr, 0, 0, 10, 10);
            if (filter == gone) {
                filter = other;
            }
        }
        ASSERT_EQ(wm::QueuedMessageCount(), model.size()) << "step " << step;
        longest = std::max(longest, model.size());
    }
    // The rest comes out in its order.
    int step = 6000;
    while (!model.empty()) {
        ASSERT_TRUE(LookUp(nullptr, Range{0, 0}, true, step++));
    }
    MSG m;
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(wm::QueuedMessageCount(), 0u);
    // The run did what it is meant to: a queue long enough to grow several times,
    // and windows destroyed with messages queued.
    EXPECT_GT(longest, 300u);
    EXPECT_GT(destroyed, 10);
}

} // namespace
