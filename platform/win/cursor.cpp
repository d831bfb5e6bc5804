// Cursor, icon and image handles, and the recorded cursor state.
#include "win/cursor.h"

#include "win/errors.h"
#include "win/message_stamp.h"

#include <map>
#include <string>
#include <tuple>

namespace wm::detail {
POINT g_cursorPos{0, 0};
} // namespace wm::detail

namespace {

// A request is known by either its ID or its name: id stays 0 for a named resource, and name stays
// empty for a numbered one.
struct ImageKey {
    UINT type;
    HINSTANCE module;
    UINT id;
    std::string name;
    int cx;
    int cy;
    bool operator<(const ImageKey& o) const {
        return std::tie(type, module, id, name, cx, cy) <
               std::tie(o.type, o.module, o.id, o.name, o.cx, o.cy);
    }
};

struct CursorState {
    std::map<ImageKey, HANDLE> byKey;
    std::map<HANDLE, wm::ImageInfo> info;
    uintptr_t next = 0x00B00000;
    HCURSOR current = nullptr;
    int setCount = 0;
    int showCount = 0;
    // The position is kept apart (wm::detail::g_cursorPos), where the message
    // queue reads it.
};

CursorState& C() {
    static CursorState* c = new CursorState; // lives as long as the process
    return *c;
}

// Equal requests get the same handle. The size is part of the key, so one icon asked for at 32 by
// 32 and at 16 by 16 gets two handles.
HANDLE Load(UINT type, HINSTANCE module, LPCSTR name, int cx, int cy) {
    if (!name) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    ImageKey key{type, module, 0, std::string(), cx, cy};
    // An integer resource is a small number carried in the pointer and must not be read as a
    // string.
    if (IS_INTRESOURCE(name)) {
        key.id = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(name));
    } else {
        key.name = name;
    }
    CursorState& c = C();
    auto it = c.byKey.find(key);
    if (it != c.byKey.end()) {
        return it->second;
    }
    HANDLE h = reinterpret_cast<HANDLE>(c.next);
    // Handles are made-up numbers 4 apart and are not given out for a second key, since entries
    // are never removed.
    c.next += 4;
    c.byKey.emplace(key, h);
    wm::ImageInfo info;
    info.type = type;
    info.module = module;
    info.id = key.id;
    info.cx = cx;
    info.cy = cy;
    c.info.emplace(h, info);
    return h;
}

} // namespace

HCURSOR LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName) {
    return static_cast<HCURSOR>(Load(2, hInstance, lpCursorName, 0, 0));
}

HCURSOR SetCursor(HCURSOR hCursor) {
    CursorState& c = C();
    HCURSOR old = c.current;
    c.current = hCursor;
    // Counts each call, also one that sets the same cursor again or null.
    ++c.setCount;
    return old;
}

HCURSOR GetCursor() {
    return C().current;
}

// The handle stays known, because Load gives the same one to every caller with an equal request.
BOOL DestroyCursor(HCURSOR) {
    return TRUE;
}

int ShowCursor(BOOL bShow) {
    CursorState& c = C();
    // The count may go below zero: two hides from the start return -1, then -2.
    c.showCount += bShow ? 1 : -1;
    return c.showCount;
}

BOOL GetCursorPos(LPPOINT lpPoint) {
    if (!lpPoint) {
        return FALSE;
    }
    *lpPoint = wm::detail::g_cursorPos;
    return TRUE;
}

BOOL SetCursorPos(int X, int Y) {
    wm::detail::g_cursorPos = {X, Y};
    return TRUE;
}

HICON LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName) {
    return static_cast<HICON>(Load(1, hInstance, lpIconName, 32, 32));
}

HANDLE LoadImageA(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT) {
    if (type > 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return Load(type, hInst, name, cx, cy);
}

BOOL DestroyIcon(HICON) {
    return TRUE;
}

namespace wm {

bool GetImageInfo(HANDLE h, ImageInfo* info) {
    auto it = C().info.find(h);
    if (it == C().info.end()) {
        return false;
    }
    if (info) {
        *info = it->second;
    }
    return true;
}

// Also gives 0 for a cursor loaded by name, so 0 doesn't prove that the handle is unknown.
UINT CursorId(HCURSOR h) {
    ImageInfo i;
    return GetImageInfo(h, &i) ? i.id : 0;
}

int SetCursorCount() {
    return C().setCount;
}

} // namespace wm
