// A parent window for control tests: it records the notifications its
// children send (WM_COMMAND codes and WM_NOTIFY records) and can answer them.
#pragma once

#include "win/windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace testhost {

struct Note {
    UINT msg;         // WM_COMMAND, WM_NOTIFY, WM_VSCROLL ...
    int id;           // control ID
    UINT code;        // notification code (scroll code for WM_VSCROLL)
    std::string text; // the control's text when the note came (WM_COMMAND)
};

struct Host {
    std::vector<Note> notes;
    // Answers WM_NOTIFY (e.g. to refuse an up-down change); gets the record.
    std::function<LRESULT(NMHDR*)> onNotify;
    // Runs on WM_COMMAND before it is recorded.
    std::function<void(int id, UINT code, HWND ctl)> onCommand;
    std::vector<UINT> codes(UINT msg = WM_COMMAND) const {
        std::vector<UINT> out;
        for (const Note& n : notes) {
            if (n.msg == msg) {
                out.push_back(n.code);
            }
        }
        return out;
    }
    size_t count(UINT code, UINT msg = WM_COMMAND) const {
        size_t n = 0;
        for (const Note& x : notes) {
            n += (x.msg == msg && x.code == code) ? 1 : 0;
        }
        return n;
    }
};

inline Host*& Current() {
    static Host* h = nullptr;
    return h;
}

inline LRESULT CALLBACK HostProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    Host* host = Current();
    if (host) {
        switch (msg) {
        case WM_COMMAND: {
            HWND ctl = reinterpret_cast<HWND>(l);
            if (host->onCommand) {
                host->onCommand(LOWORD(w), HIWORD(w), ctl);
            }
            char buf[256] = "";
            if (ctl && IsWindow(ctl)) {
                GetWindowTextA(ctl, buf, sizeof buf);
            }
            host->notes.push_back({msg, LOWORD(w), HIWORD(w), buf});
            return 0;
        }
        case WM_NOTIFY: {
            NMHDR* nm = reinterpret_cast<NMHDR*>(l);
            host->notes.push_back({msg, static_cast<int>(nm->idFrom), nm->code, ""});
            return host->onNotify ? host->onNotify(nm) : 0;
        }
        case WM_VSCROLL:
        case WM_HSCROLL:
            host->notes.push_back(
                {msg, GetDlgCtrlID(reinterpret_cast<HWND>(l)), LOWORD(w), std::to_string(HIWORD(w))});
            return 0;
        default:
            break;
        }
    }
    return DefWindowProcA(h, msg, w, l);
}

// A visible top-level window whose notifications go to `host`.
inline HWND CreateHost(Host* host) {
    Current() = host;
    WNDCLASSA wc{};
    wc.lpfnWndProc = &HostProc;
    wc.lpszClassName = "H6TestHost";
    RegisterClassA(&wc);
    return CreateWindowExA(0, "H6TestHost", "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                           nullptr, nullptr);
}

inline HWND CreateChild(HWND parent, const char* cls, const char* text, DWORD style, int id, int x = 10,
                        int y = 10, int cx = 100, int cy = 20) {
    return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

inline std::string Text(HWND h) {
    char buf[1024];
    GetWindowTextA(h, buf, sizeof buf);
    return buf;
}

// The fixture of the control tests: a host window, parent_, for the controls
// under test; it goes, with them, after each test.
class ControlTest : public ::testing::Test {
protected:
    void SetUp() override { parent_ = CreateHost(&host_); }
    void TearDown() override {
        DestroyWindow(parent_);
        Current() = nullptr;
    }
    Host host_;
    HWND parent_ = nullptr;
};

} // namespace testhost
