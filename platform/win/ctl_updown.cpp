// The up-down control ("msctls_updown32"). Its range starts as 100 (lower) to
// 0 (upper), as on Windows, so the up arrow moves toward the smaller number
// and proposes a change of -1. A press of an arrow sends UDN_DELTAPOS (the
// parent may cancel it or change the delta), then moves the position within
// the range (or around it with UDS_WRAP), sets the buddy's text with
// UDS_SETBUDDYINT, and sends WM_VSCROLL (WM_HSCROLL with UDS_HORZ).
#include "win/commctrl.h"
#include "win/controls.h"
#include "win/controls_internal.h"

#include <cstdio>
#include <cstdlib>

namespace ctl::detail {

// lower and upper are the ends as the program gave them, in either order, so comparisons go
// through Low and High. step is only a size; Spin works out the sign.
struct UpDownState {
    int lower = 100;
    int upper = 0;
    int pos = 0;
    int base = 10;
    HWND buddy = nullptr;
    UINT step = 1;
};

namespace {

const char kBuddyProcProp[] = "orv.updown.buddyproc";
const char kBuddyOwnerProp[] = "orv.updown.owner";

int Low(const UpDownState* s) {
    return s->lower < s->upper ? s->lower : s->upper;
}
int High(const UpDownState* s) {
    return s->lower < s->upper ? s->upper : s->lower;
}

void SetBuddyText(HWND h, UpDownState* s) {
    if (!s->buddy || !(StyleOf(h) & UDS_SETBUDDYINT)) {
        return;
    }
    char buf[32];
    if (s->base == 16) {
        // Four digits is a minimum: 255 gives 0x00FF. A negative position prints as its unsigned
        // bit pattern, so -1 gives 0xFFFFFFFF.
        std::snprintf(buf, sizeof buf, "0x%04X", static_cast<unsigned>(s->pos));
    } else if (!(StyleOf(h) & UDS_NOTHOUSANDS) && (s->pos >= 1000 || s->pos <= -1000)) {
        char digits[32];
        std::snprintf(digits, sizeof digits, "%d", s->pos < 0 ? -s->pos : s->pos);
        std::string grouped;
        const std::string d = digits;
        for (size_t i = 0; i < d.size(); ++i) {
            // A comma goes in where the digits left are a multiple of three: 1234567 has six left
            // at i = 1 and three at i = 4, giving 1,234,567. The test i > 0 keeps 123456 from
            // starting with one.
            if (i > 0 && (d.size() - i) % 3 == 0) {
                grouped += ',';
            }
            grouped += d[i];
        }
        std::snprintf(buf, sizeof buf, "%s%s", s->pos < 0 ? "-" : "", grouped.c_str());
    } else {
        std::snprintf(buf, sizeof buf, "%d", s->pos);
    }
    SetWindowTextA(s->buddy, buf);
}

// Reads the buddy's number (UDS_SETBUDDYINT); false when it is not one.
bool ReadBuddy(HWND h, UpDownState* s, int& value) {
    if (!s->buddy || !(StyleOf(h) & UDS_SETBUDDYINT)) {
        value = s->pos;
        return true;
    }
    std::string t = WindowText(s->buddy);
    std::string digits;
    for (char c : t) {
        if (c != ',') {
            digits += c;
        }
    }
    char* end = nullptr;
    const long v = std::strtol(digits.c_str(), &end, s->base == 16 ? 16 : 10);
    // The whole text must be a number once its commas are gone: an empty buddy or 12a fails, and
    // value is left as the caller set it.
    if (digits.empty() || (end && *end)) {
        return false;
    }
    value = static_cast<int>(v);
    return true;
}

LRESULT CALLBACK BuddyProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    WNDPROC old = reinterpret_cast<WNDPROC>(reinterpret_cast<uintptr_t>(GetPropA(h, kBuddyProcProp)));
    HWND ud = reinterpret_cast<HWND>(GetPropA(h, kBuddyOwnerProp));
    // The owner property can outlive the up-down, so the handle is checked first; without a live
    // owner the key goes to the old procedure.
    if (msg == WM_KEYDOWN && (w == VK_UP || w == VK_DOWN) && IsWindow(ud) && (StyleOf(ud) & UDS_ARROWKEYS)) {
        SendMessageA(ud, ORVM_USERSPIN, w == VK_UP ? 1 : 0, 0);
        return 0;
    }
    // Both properties were read above, so this last message still reaches the old procedure after
    // they are removed.
    if (msg == WM_NCDESTROY) {
        RemovePropA(h, kBuddyOwnerProp);
        RemovePropA(h, kBuddyProcProp);
    }
    return old ? CallWindowProcA(old, h, msg, w, l) : DefWindowProcA(h, msg, w, l);
}

// Fits the pair into the buddy's present rectangle with an overlap of 2. With a buddy from 10 to
// 110 and an up-down 16 wide, UDS_ALIGNRIGHT gives newRight = 96: the buddy spans 10 to 96 and the
// up-down 94 to 110.
void Align(HWND h, UpDownState* s) {
    const DWORD style = StyleOf(h);
    if (!s->buddy || !(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) {
        return;
    }
    HWND parent = GetParent(h);
    RECT b, u;
    GetWindowRect(s->buddy, &b);
    GetWindowRect(h, &u);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&b), 2);
    const int uw = u.right - u.left;
    const int bh = b.bottom - b.top;
    if (style & UDS_ALIGNRIGHT) {
        const int newRight = b.right - uw + 2;
        MoveWindow(s->buddy, b.left, b.top, newRight - b.left, bh, TRUE);
        MoveWindow(h, newRight - 2, b.top, uw, bh, TRUE);
    } else {
        MoveWindow(h, b.left, b.top, uw, bh, TRUE);
        MoveWindow(s->buddy, b.left + uw - 2, b.top, b.right - b.left - uw + 2, bh, TRUE);
    }
}

HWND SetBuddy(HWND h, UpDownState* s, HWND buddy) {
    HWND old = s->buddy;
    s->buddy = IsWindow(buddy) ? buddy : nullptr;
    // The procedure is replaced once per window. A second time prev would be BuddyProc itself,
    // which would then call itself without end.
    if (s->buddy && !GetPropA(s->buddy, kBuddyProcProp)) {
        const LONG_PTR prev =
            SetWindowLongPtrA(s->buddy, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&BuddyProc));
        SetPropA(s->buddy, kBuddyProcProp, reinterpret_cast<HANDLE>(prev));
    }
    if (s->buddy) {
        SetPropA(s->buddy, kBuddyOwnerProp, reinterpret_cast<HANDLE>(h));
        Align(h, s);
    }
    return old;
}

void Spin(HWND h, UpDownState* s, bool up) {
    int current = s->pos;
    // The user may have typed a number since the last step, so the buddy's text comes first; text
    // that is no number leaves the old position.
    if (ReadBuddy(h, s, current)) {
        s->pos = current;
    }
    NMUPDOWN nm{};
    nm.iPos = s->pos;
    // Up means toward upper, whichever end is larger: with a range of 0 to 100 and a step of 5,
    // down gives 5 * -1 * 1 = -5.
    nm.iDelta = static_cast<int>(s->step) * (up ? 1 : -1) * (s->upper >= s->lower ? 1 : -1);
    if (NotifyParentNm(h, &nm.hdr, UDN_DELTAPOS) != 0) {
        return; // the parent refused the change
    }
    // iDelta is read after the notification, so a change by the parent counts. The sum is a long
    // long so that it can't overflow before the range check.
    long long next = static_cast<long long>(s->pos) + nm.iDelta;
    // Wrapping jumps to the other end and drops the excess: in 0 to 100, 98 + 5 becomes 0 with
    // UDS_WRAP and 100 without.
    if (next > High(s)) {
        next = (StyleOf(h) & UDS_WRAP) ? Low(s) : High(s);
    } else if (next < Low(s)) {
        next = (StyleOf(h) & UDS_WRAP) ? High(s) : Low(s);
    }
    const UINT scrollMsg = (StyleOf(h) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    HWND parent = GetParent(h);
    // At an end without wrapping nothing changes, and the parent gets SB_ENDSCROLL alone. Both
    // messages carry just the low 16 bits of the position.
    if (next != s->pos) {
        s->pos = static_cast<int>(next);
        SetBuddyText(h, s);
        if (parent) {
            SendMessageA(parent, scrollMsg, MAKEWPARAM(SB_THUMBPOSITION, s->pos),
                         reinterpret_cast<LPARAM>(h));
        }
    }
    if (parent) {
        SendMessageA(parent, scrollMsg, MAKEWPARAM(SB_ENDSCROLL, s->pos), reinterpret_cast<LPARAM>(h));
    }
}

int Clamp(const UpDownState* s, int v) {
    return v < Low(s) ? Low(s) : v > High(s) ? High(s) : v;
}

LRESULT UpDownProc(HWND h, UINT msg, WPARAM w, LPARAM l, UpDownState* s) {
    switch (msg) {
    case WM_CREATE:
        if (StyleOf(h) & UDS_AUTOBUDDY) {
            SetBuddy(h, s, GetWindow(h, GW_HWNDPREV));
        }
        return 0;
    case ORVM_USERSPIN:
        // The key was pressed in the buddy, which can be enabled while this control is not.
        if (IsWindowEnabled(h)) {
            Spin(h, s, w != 0);
        }
        return 0;
    case WM_LBUTTONDOWN: {
        RECT r;
        GetClientRect(h, &r);
        const int y = GET_Y_LPARAM(l), x = GET_X_LPARAM(l);
        const bool up = (StyleOf(h) & UDS_HORZ) ? x >= r.right / 2 : y < r.bottom / 2;
        Spin(h, s, up);
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        if (w == VK_UP || w == VK_DOWN) {
            Spin(h, s, w == VK_UP);
        }
        return 0;
    case UDM_SETRANGE:
        // Signed 16-bit halves, upper end in the low word; UDM_SETRANGE32 takes the lower end
        // first. Neither moves a position that now lies outside.
        s->upper = static_cast<short>(LOWORD(l));
        s->lower = static_cast<short>(HIWORD(l));
        return 0;
    case UDM_GETRANGE:
        return MAKELONG(static_cast<short>(s->upper), static_cast<short>(s->lower));
    case UDM_SETRANGE32:
        s->lower = static_cast<int>(w);
        s->upper = static_cast<int>(l);
        return 0;
    case UDM_GETRANGE32:
        if (w) {
            *reinterpret_cast<int*>(w) = s->lower;
        }
        if (l) {
            *reinterpret_cast<int*>(l) = s->upper;
        }
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        const int old = s->pos;
        s->pos = Clamp(s, msg == UDM_SETPOS ? static_cast<short>(LOWORD(l)) : static_cast<int>(l));
        SetBuddyText(h, s);
        // The 16-bit form returns the old position without its sign, so -1 comes back as 65535.
        return msg == UDM_SETPOS ? static_cast<LRESULT>(static_cast<WORD>(old)) : old;
    }
    case UDM_GETPOS:
    case UDM_GETPOS32: {
        int v = s->pos;
        // Asking also stores what the user typed, without clamping it. A failed read returns the
        // stored position and sets the error flag.
        const bool ok = ReadBuddy(h, s, v);
        if (ok) {
            s->pos = v;
        }
        if (msg == UDM_GETPOS32) {
            if (l) {
                *reinterpret_cast<BOOL*>(l) = ok ? FALSE : TRUE;
            }
            return s->pos;
        }
        return MAKELONG(static_cast<WORD>(s->pos), ok ? 0 : 1);
    }
    case UDM_SETBUDDY:
        return reinterpret_cast<LRESULT>(SetBuddy(h, s, reinterpret_cast<HWND>(w)));
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(s->buddy);
    case UDM_SETBASE: {
        if (w != 10 && w != 16) {
            return 0;
        }
        const int old = s->base;
        s->base = static_cast<int>(w);
        return old;
    }
    case UDM_GETBASE:
        return s->base;
    case UDM_SETACCEL: {
        const UDACCEL* a = reinterpret_cast<const UDACCEL*>(l);
        if (w > 0 && a) {
            // Only the first entry counts; its nSec is not kept, and UDM_GETACCEL reports 0 for
            // it.
            s->step = a[0].nInc;
        }
        return TRUE;
    }
    case UDM_GETACCEL: {
        UDACCEL* a = reinterpret_cast<UDACCEL*>(l);
        if (w > 0 && a) {
            a[0].nSec = 0;
            a[0].nInc = s->step;
        }
        return 1;
    }
    default:
        return DefWindowProcA(h, msg, w, l);
    }
}

} // namespace

void RegisterUpDownClass() {
    RegisterControlClass("msctls_updown32", StatefulProc<UpDownState, UpDownProc>);
}

} // namespace ctl::detail
