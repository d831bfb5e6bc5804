// The window manager's own view of its tables; used by the window, position,
// message and paint sources of the stand-in only.
#pragma once

#include "win/window.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wm::detail {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int clsExtra = 0;
    int wndExtra = 0;
    HINSTANCE instance = nullptr;
    HICON icon = nullptr;
    HICON iconSmall = nullptr;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    std::vector<uint8_t> classExtra;
    int windows = 0; // live windows of this class
};

struct Window {
    HWND hwnd = nullptr;
    WindowClass* cls = nullptr;
    std::string text;
    UINT id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    // Child windows: in the parent's client coordinates; top-level: screen.
    RECT rect{};
    // Non-client widths (left, top, right, bottom) worked out from the styles.
    RECT insets{};
    HWND parent = nullptr;      // the desktop for top-level windows; null only for the desktop
    HWND owner = nullptr;       // top-level windows only
    std::vector<HWND> children; // Z order, top first
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    LONG_PTR userData = 0;
    std::vector<uint8_t> extra;
    std::vector<std::pair<std::string, HANDLE>> props;
    HFONT font = nullptr;
    HICON iconBig = nullptr;
    HICON iconSmall = nullptr;
    void* object = nullptr; // the class library's window object
    bool destroying = false;
    bool created = false; // WM_CREATE went through
    PaintState paint;
};

// The windows found last, by the low bits of their handles: every message looks
// its window up (post, dispatch, send), mostly the same few windows, so finding a
// recent one is inline. Only found windows enter; a window leaves when it is
// erased. An empty slot holds no handle and no window, so a null handle finds none.
struct RecentWindow {
    uintptr_t handle = 0;
    Window* window = nullptr;
};
// Hidden: only the stand-in's own sources reach them, directly rather than
// through the library's table of addresses.
__attribute__((visibility("hidden"))) extern RecentWindow g_recentWindows[16];
// The desktop's handle once the desktop exists (no handle can be its before).
__attribute__((visibility("hidden"))) extern HWND g_desktopHandle;

// The window behind a handle from the table (entering it among the recent ones).
Window* FindInTable(HWND hwnd);
Window& Desktop();

// The window behind a handle, or null (also for null and stale handles).
inline Window* Find(HWND hwnd) {
    const uintptr_t key = reinterpret_cast<uintptr_t>(hwnd);
    const RecentWindow& r = g_recentWindows[(key >> 2) & 15];
    if (r.handle == key) {
        return r.window;
    }
    return FindInTable(hwnd);
}
inline bool IsDesktop(HWND hwnd) {
    return hwnd && hwnd == g_desktopHandle;
}
// As Find, but the desktop window counts too.
inline Window* FindAny(HWND hwnd) {
    if (IsDesktop(hwnd)) {
        return &Desktop();
    }
    return Find(hwnd);
}
// As Find and FindAny, and a handle that names no window sets the last error
// to ERROR_INVALID_WINDOW_HANDLE.
Window* FindOrFail(HWND hwnd);
Window* FindAnyOrFail(HWND hwnd);

// Non-client widths for a style pair; the client area also loses the scroll
// bars, the adjustment of AdjustWindowRectEx does not.
RECT NonClientInsets(DWORD style, DWORD exStyle, bool withScrollBars = true);
// The screen position of a window's client-area origin (the desktop: 0,0).
POINT ClientOriginOnScreen(const Window& w);
// The window rectangle in screen coordinates.
RECT ScreenRect(const Window& w);
// The client rectangle's size.
SIZE ClientSize(const Window& w);

// Whether `ancestor` is a (grand)parent of `hwnd` through child links.
inline bool IsAncestor(HWND ancestor, HWND hwnd) {
    const Window* w = Find(hwnd);
    while (w) {
        if (w->parent == ancestor) {
            return true;
        }
        if (IsDesktop(w->parent)) {
            return false;
        }
        w = Find(w->parent);
    }
    return false;
}

// Focus bookkeeping used by destruction and hiding.
void MoveFocusAwayFrom(HWND hwnd);
// Clears active/capture references to a window that is going away.
void ForgetWindowState(HWND hwnd);
// Takes the mouse capture from a window or its children (a disabled window holds none).
void DropCaptureWithin(HWND hwnd);

// Removes a window from its parent's Z-order list / inserts it.
void Unlink(Window& w);
void LinkAt(Window& w, HWND insertAfter);

// Calls the window's procedure (through the queue's send path, so the send
// depth guard and last-message bookkeeping apply).
LRESULT Send(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Tells the queue and the timer table that a window is going away.
void DropQueuedMessagesFor(HWND hwnd);
// Tells the queue that a window moved to another parent, so that what a window
// filter matches may have changed.
void NoteWindowTreeChanged();
void KillTimersOf(HWND hwnd);

// Copies a window text out as WM_GETTEXT does; returns the bytes copied.
int CopyWindowText(const std::string& text, LPSTR buf, int max);

// Sends WM_PAINT to a window that is visible and invalid (and to its children
// when asked); used by UpdateWindow and RedrawWindow.
void PaintNow(HWND hwnd, bool children);

// The window's WM_SIZE type from its minimize/maximize state.
WPARAM SizeType(const Window& w);

// Timer messages for the queue: takes (or peeks at) the earliest pending timer
// whose window matches the filter (null: any; (HWND)-1: thread timers only; a
// window: it and its children); fills a WM_TIMER message.
bool TakePendingTimer(HWND filter, bool remove, MSG* out);
// Whether (window, ID) is a live timer with that procedure.
bool IsTimerProc(HWND hwnd, UINT_PTR id, LPARAM proc);
// Whether a window matches a queue filter as above.
inline bool MatchesFilter(HWND filter, HWND hwnd) {
    if (!filter) {
        return true;
    }
    if (filter == reinterpret_cast<HWND>(-1)) {
        return hwnd == nullptr;
    }
    return hwnd == filter || (hwnd && IsAncestor(filter, hwnd));
}

// Runs the CBT hook chain; returns its result (non-zero refuses).
LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam);

// Class and property names compare with ASCII case folded.
bool EqualNoCase(const std::string& a, const char* b);
// A registered class by name ("#NNNNN" or MAKEINTATOM for an atom), null when none.
WindowClass* FindClass(LPCSTR name);
// The key a class or property name is kept under: the name, or "#n" for an atom.
std::string ClassKey(LPCSTR name);

// The extra bytes of a class or a window, read or written as one value at a
// byte offset. False (nothing read or written) when the value does not fit.
template <class T> bool ReadExtraBytes(const std::vector<uint8_t>& bytes, int index, T* value) {
    if (index < 0 || static_cast<size_t>(index) + sizeof(T) > bytes.size()) {
        return false;
    }
    std::memcpy(value, bytes.data() + index, sizeof(T));
    return true;
}

// Stores the value and gives the one it replaces in *old.
template <class T> bool ExchangeExtraBytes(std::vector<uint8_t>& bytes, int index, T value, T* old) {
    if (!ReadExtraBytes(bytes, index, old)) {
        return false;
    }
    std::memcpy(bytes.data() + index, &value, sizeof(T));
    return true;
}

} // namespace wm::detail
