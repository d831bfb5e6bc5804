// A window class that records every message its windows get, for the window
// manager and message-map conformance tests.
#pragma once

#include "win/windows.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace testwin {

struct Logged {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

inline std::vector<Logged>& Log() {
    static std::vector<Logged> log;
    return log;
}

// Per-window reactions a test installs: called before the default procedure;
// returning true means "handled, answer *result".
typedef std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)> Reaction;
inline std::map<HWND, Reaction>& Reactions() {
    static std::map<HWND, Reaction> r;
    return r;
}

inline LRESULT CALLBACK LoggingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    Log().push_back({h, m, w, l});
    auto it = Reactions().find(h);
    if (it != Reactions().end()) {
        LRESULT r = 0;
        Reaction react = it->second; // may remove itself
        if (react(h, m, w, l, &r)) {
            return r;
        }
    }
    if (m == WM_NCDESTROY) {
        Reactions().erase(h);
    }
    return DefWindowProcA(h, m, w, l);
}

inline const char* ClassName() {
    static const char* name = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = LoggingProc;
        wc.lpszClassName = "TestLogWindow";
        wc.cbWndExtra = 16;
        RegisterClassA(&wc);
        return "TestLogWindow";
    }();
    return name;
}

inline HWND Make(DWORD style, HWND parent, int x, int y, int w, int h, UINT id = 0, const char* text = "",
                 DWORD exStyle = 0) {
    return CreateWindowExA(exStyle, ClassName(), text, style, x, y, w, h, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

// The messages one window got, in order (optionally only those in `only`).
inline std::vector<UINT> MessagesOf(HWND h, std::vector<UINT> only = {}) {
    std::vector<UINT> out;
    for (const Logged& e : Log()) {
        if (e.hwnd == h && (only.empty() || std::find(only.begin(), only.end(), e.msg) != only.end())) {
            out.push_back(e.msg);
        }
    }
    return out;
}

// (window, message) pairs of the given messages, in order, over all windows.
inline std::vector<std::pair<HWND, UINT>> Sequence(std::vector<UINT> only) {
    std::vector<std::pair<HWND, UINT>> out;
    for (const Logged& e : Log()) {
        if (std::find(only.begin(), only.end(), e.msg) != only.end()) {
            out.emplace_back(e.hwnd, e.msg);
        }
    }
    return out;
}

inline int Count(HWND h, UINT msg) {
    int n = 0;
    for (const Logged& e : Log()) {
        n += (e.hwnd == h && e.msg == msg) ? 1 : 0;
    }
    return n;
}

inline const Logged* Last(HWND h, UINT msg) {
    const Logged* found = nullptr;
    for (const Logged& e : Log()) {
        if (e.hwnd == h && e.msg == msg) {
            found = &e;
        }
    }
    return found;
}

} // namespace testwin
