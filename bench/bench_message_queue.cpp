// The message queue against a std::deque: n messages posted to a window, then
// peeked and dispatched; and the same while another window has traffic, taken
// by a modal loop that peeks with its own window as the filter (the other
// window's messages are taken afterwards).
#include "bench_pair.h"

#include "win/message_queue.h"
#include "win/messages.h"
#include "win/window.h"

#include <deque>

namespace {

long g_handled = 0;

LRESULT CALLBACK CountProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg >= WM_USER) {
        g_handled += static_cast<long>(w);
        return 0;
    }
    return DefWindowProcA(h, msg, w, l);
}

HWND MakeWindow(const char* name) {
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = CountProc;
        wc.lpszClassName = "BenchQueue";
        RegisterClassA(&wc);
        registered = true;
    }
    return CreateWindowExA(0, "BenchQueue", name, WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                           nullptr);
}

// The reference's dispatch: a call through a function pointer, as a window procedure is.
LRESULT (*volatile g_refProc)(HWND, UINT, WPARAM, LPARAM) = CountProc;

void PlainOrv(benchmark::State& state) {
    const long n = state.range(0);
    static HWND a = MakeWindow("a");
    for (auto _ : state) {
        for (long i = 0; i < n; ++i) {
            PostMessageA(a, WM_USER + 1, 1, 0);
        }
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&m);
        }
    }
}

void PlainRef(benchmark::State& state) {
    const long n = state.range(0);
    static HWND a = MakeWindow("a");
    std::deque<MSG> q;
    for (auto _ : state) {
        for (long i = 0; i < n; ++i) {
            MSG m{};
            m.hwnd = a;
            m.message = WM_USER + 1;
            m.wParam = 1;
            q.push_back(m);
        }
        while (!q.empty()) {
            MSG m = q.front();
            q.pop_front();
            g_refProc(m.hwnd, m.message, m.wParam, m.lParam);
        }
    }
}

void ModalOrv(benchmark::State& state) {
    const long n = state.range(0);
    static HWND a = MakeWindow("modal");
    static HWND b = MakeWindow("other");
    for (auto _ : state) {
        for (long i = 0; i < n; ++i) {
            PostMessageA(i % 2 ? a : b, WM_USER + 1, 1, 0);
        }
        MSG m;
        while (PeekMessageA(&m, a, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&m);
        }
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&m);
        }
    }
}

void ModalRef(benchmark::State& state) {
    const long n = state.range(0);
    static HWND a = MakeWindow("modal");
    static HWND b = MakeWindow("other");
    std::deque<MSG> q, kept;
    for (auto _ : state) {
        for (long i = 0; i < n; ++i) {
            MSG m{};
            m.hwnd = i % 2 ? a : b;
            m.message = WM_USER + 1;
            m.wParam = 1;
            q.push_back(m);
        }
        // The filtered loop passes the other window's messages by, once each.
        while (!q.empty()) {
            MSG m = q.front();
            q.pop_front();
            if (m.hwnd != a) {
                kept.push_back(m);
                continue;
            }
            g_refProc(m.hwnd, m.message, m.wParam, m.lParam);
        }
        while (!kept.empty()) {
            MSG m = kept.front();
            kept.pop_front();
            g_refProc(m.hwnd, m.message, m.wParam, m.lParam);
        }
    }
}

const int kRegistered = [] {
    orvbench::Pair("queue.post_dispatch", PlainOrv, PlainRef);
    orvbench::Pair("queue.window_filter", ModalOrv, ModalRef);
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
