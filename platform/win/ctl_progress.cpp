// The progress bar ("msctls_progress32"): a range (0..100 at start), a
// position kept inside it and a step (10 at start).
#include "win/commctrl.h"
#include "win/controls.h"
#include "win/controls_internal.h"

namespace ctl::detail {

// Keeps one integer position per bar and answers the PBM_ messages on it. New positions go through
// Clamp, which needs low not above high, so the range messages restore that order before they use
// it. Messages that set a position or step answer with the value they replaced.
struct ProgressState {
    int low = 0, high = 100, pos = 0, step = 10;
};

namespace {

int Clamp(const ProgressState* s, int v) {
    return v < s->low ? s->low : v > s->high ? s->high : v;
}

LRESULT ProgressProc(HWND h, UINT msg, WPARAM w, LPARAM l, ProgressState* s) {
    int old = s->pos;
    switch (msg) {
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
        const LRESULT prev = MAKELRESULT(s->low, s->high);
        if (msg == PBM_SETRANGE) {
            // The cast to short keeps the sign: 0xFFFF is -1, not 65535.
            s->low = static_cast<short>(LOWORD(l));
            s->high = static_cast<short>(HIWORD(l));
        } else {
            s->low = static_cast<int>(w);
            s->high = static_cast<int>(l);
        }
        if (s->high < s->low) {
            s->high = s->low;
        }
        // A narrower range may leave the old position outside.
        s->pos = Clamp(s, s->pos);
        return prev;
    }
    case PBM_GETRANGE: {
        PBRANGE* r = reinterpret_cast<PBRANGE*>(l);
        if (r) {
            r->iLow = s->low;
            r->iHigh = s->high;
        }
        return w ? s->low : s->high;
    }
    case PBM_SETPOS:
        s->pos = Clamp(s, static_cast<int>(w));
        return old;
    case PBM_DELTAPOS:
        s->pos = Clamp(s, s->pos + static_cast<int>(w));
        return old;
    case PBM_SETSTEP: {
        const int prev = s->step;
        s->step = static_cast<int>(w);
        return prev;
    }
    case PBM_STEPIT:
        s->pos += s->step;
        if (s->pos > s->high) {
            // In a range of 0 to 100, position 95 and step 10 give 105 and so 5.
            s->pos = s->low + (s->pos - s->high); // wraps around, as on Windows
        }
        // Catches a negative step that falls below low and an overshoot larger than the range.
        s->pos = Clamp(s, s->pos);
        return old;
    case PBM_GETPOS:
        return s->pos;
    default:
        return DefWindowProcA(h, msg, w, l);
    }
}

} // namespace

void RegisterProgressClass() {
    RegisterControlClass("msctls_progress32", StatefulProc<ProgressState, ProgressProc>);
}

} // namespace ctl::detail
