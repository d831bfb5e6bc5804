// The date-time picker ("SysDateTimePick32"): a SYSTEMTIME that starts as the
// moment the control was created and keeps the time of day it is given, an
// optional range (a value outside it is moved to the nearest end), "no date"
// with DTS_SHOWNONE, and DTN_DATETIMECHANGE when the user changes the value.
// Its text is the value in the control's format: a custom one (DTM_SETFORMAT)
// or the short date "yyyy/M/d", long date "yyyy年M月d日" or time "H:mm:ss".
#include "win/clock.h"
#include "win/commctrl.h"
#include "win/controls.h"
#include "win/controls_internal.h"

#include <cstdio>

namespace ctl::detail {

// Holds one date and time, or "no date", and derives the window text from it. DTM_SETSYSTEMTIME
// from the program and UserSet for the user take the same steps: check the fields with ValidTime,
// move the value into the range with Clamped, store it, and refresh the stored text; UserSet alone
// adds DTN_DATETIMECHANGE. Comparisons and day steps are made on vclock milliseconds, not on the
// separate fields. FormatPicture builds the text from a custom format or from the one that the
// window style selects.
struct DateTimeState {
    SYSTEMTIME st{};
    // While this is set, st keeps the last date; it is just not shown or returned by
    // DTM_GETSYSTEMTIME.
    bool none = false;
    // Tells which ends of range count: GDTR_MIN for range[0], GDTR_MAX for range[1]. An end
    // without its flag is stored but not applied.
    DWORD rangeFlags = 0;
    SYSTEMTIME range[2]{};
    std::string format;
    // Kept apart from format so that an empty custom format differs from none: the first gives an
    // empty text, the second the style's default.
    bool customFormat = false;
    COLORREF mcColor[6]{};
    HFONT mcFont = nullptr;
};

namespace {

// Checks the fields before they are turned into milliseconds. wDayOfWeek is not looked at; values
// accepted here go through Clamped, which builds the fields anew.
bool ValidTime(const SYSTEMTIME& t) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.wYear < 1601 || t.wYear > 9999 || t.wMonth < 1 || t.wMonth > 12 || t.wHour > 23 || t.wMinute > 59 ||
        t.wSecond > 59 || t.wMilliseconds > 999) {
        return false;
    }
    // 2024 and 2000 are leap years, 1900 is not. The month was checked above, so the table index
    // stays within 0 to 11.
    const bool leap = (t.wYear % 4 == 0 && t.wYear % 100 != 0) || t.wYear % 400 == 0;
    const int days = kDays[t.wMonth - 1] + (t.wMonth == 2 && leap ? 1 : 0);
    return t.wDay >= 1 && t.wDay <= days;
}

// The round trip through milliseconds makes all the fields agree with one moment in time.
SYSTEMTIME Normalised(const SYSTEMTIME& t) {
    return vclock::FromMillis(vclock::ToMillis(t));
}

// The time of day counts in the comparison: with a minimum of 10 May 08:00, the same day at 07:00
// becomes 08:00. A value moved to an end takes that end's time as well as its date.
SYSTEMTIME Clamped(const DateTimeState* s, const SYSTEMTIME& t) {
    const int64_t v = vclock::ToMillis(t);
    if ((s->rangeFlags & GDTR_MIN) && v < vclock::ToMillis(s->range[0])) {
        return Normalised(s->range[0]);
    }
    if ((s->rangeFlags & GDTR_MAX) && v > vclock::ToMillis(s->range[1])) {
        return Normalised(s->range[1]);
    }
    return Normalised(t);
}

std::string DefaultFormat(HWND h) {
    const DWORD style = StyleOf(h);
    // The style values share bits, so each is compared whole and the order matters:
    // DTS_SHORTDATECENTURYFORMAT (0x0C) contains DTS_LONGDATEFORMAT (0x04) and would be taken for
    // it if tested later, and DTS_TIMEFORMAT (0x09) contains the DTS_UPDOWN bit.
    if ((style & DTS_TIMEFORMAT) == DTS_TIMEFORMAT) {
        return "H:mm:ss";
    }
    if ((style & DTS_SHORTDATECENTURYFORMAT) == DTS_SHORTDATECENTURYFORMAT) {
        return "yyyy/M/d";
    }
    if (style & DTS_LONGDATEFORMAT) {
        return "yyyy'年'M'月'd'日'";
    }
    return "yyyy/M/d";
}

// Formats with the picture codes d dd ddd dddd M MM MMM MMMM y yy yyyy h hh H HH
// m mm s ss t tt; text in single quotes is copied.
std::string FormatPicture(const std::string& f, const SYSTEMTIME& t) {
    static const char* const kWeek[] = {"日", "一", "二", "三", "四", "五", "六"};
    static const char* const kMonth[] = {"一", "二", "三", "四", "五",   "六",
                                         "七", "八", "九", "十", "十一", "十二"};
    std::string out;
    char buf[32];
    for (size_t i = 0; i < f.size();) {
        const char c = f[i];
        // Copied as a pair, because the second byte of a GBK character can equal an ASCII letter
        // such as d and would be taken for a picture code.
        if (IsLead(static_cast<unsigned char>(c)) && i + 1 < f.size()) {
            out.append(f, i, 2);
            i += 2;
            continue;
        }
        if (c == '\'') {
            const size_t end = f.find('\'', i + 1);
            // With quotes at 4 and 7, the two bytes from 5 are copied and reading goes on at 8. A
            // quote that is not closed runs to the end of the format.
            out.append(f, i + 1, (end == std::string::npos ? f.size() : end) - i - 1);
            i = end == std::string::npos ? f.size() : end + 1;
            continue;
        }
        size_t n = 1;
        // The length of the run picks the form: for 3 May 2024, "yyyy/M/d" gives 2024/5/3 and
        // "yy/MM/dd" gives 24/05/03.
        while (i + n < f.size() && f[i + n] == c) {
            ++n;
        }
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        const int hour12 = t.wHour % 12 == 0 ? 12 : t.wHour % 12;
        // Left empty for the default case, which adds its characters itself, so that the append
        // after the switch adds nothing.
        buf[0] = '\0';
        switch (c) {
        case 'd':
            if (n >= 4) {
                std::snprintf(buf, sizeof buf, "星期%s", kWeek[t.wDayOfWeek % 7]);
            } else if (n == 3) {
                std::snprintf(buf, sizeof buf, "周%s", kWeek[t.wDayOfWeek % 7]);
            } else {
                std::snprintf(buf, sizeof buf, n == 2 ? "%02u" : "%u", t.wDay);
            }
            break;
        case 'M':
            if (n >= 4) {
                // Month 1 gives index 0 and month 12 gives index 11; adding 11 instead of
                // subtracting 1 keeps the index from going negative.
                std::snprintf(buf, sizeof buf, "%s月", kMonth[(t.wMonth + 11) % 12]);
            } else if (n == 3) {
                std::snprintf(buf, sizeof buf, "%u月", t.wMonth);
            } else {
                std::snprintf(buf, sizeof buf, n == 2 ? "%02u" : "%u", t.wMonth);
            }
            break;
        case 'y':
            if (n >= 3) {
                std::snprintf(buf, sizeof buf, "%04u", t.wYear);
            } else {
                // One y gives the last digit of the year, two give the last two with a leading
                // zero: 2005 becomes 5 or 05.
                std::snprintf(buf, sizeof buf, n == 2 ? "%02u" : "%u", t.wYear % (n == 2 ? 100 : 10));
            }
            break;
        case 'h':
            std::snprintf(buf, sizeof buf, n >= 2 ? "%02d" : "%d", hour12);
            break;
        case 'H':
            std::snprintf(buf, sizeof buf, n >= 2 ? "%02u" : "%u", t.wHour);
            break;
        case 'm':
            std::snprintf(buf, sizeof buf, n >= 2 ? "%02u" : "%u", t.wMinute);
            break;
        case 's':
            std::snprintf(buf, sizeof buf, n >= 2 ? "%02u" : "%u", t.wSecond);
            break;
        case 't':
            std::snprintf(buf, sizeof buf, "%s", t.wHour < 12 ? "上午" : "下午");
            break;
        default:
            out.append(n, c);
            break;
        }
        out += buf;
        i += n;
    }
    return out;
}

std::string TextOf(HWND h, DateTimeState* s) {
    if (s->none) {
        return std::string();
    }
    return FormatPicture(s->customFormat ? s->format : DefaultFormat(h), s->st);
}

// The user's change; DTN_DATETIMECHANGE when the value changed.
BOOL UserSet(HWND h, DateTimeState* s, const SYSTEMTIME* t) {
    // A null time asks for "no date", which is refused without DTS_SHOWNONE.
    if (!t) {
        if (!(StyleOf(h) & DTS_SHOWNONE)) {
            return FALSE;
        }
        if (s->none) {
            return TRUE;
        }
        s->none = true;
    } else {
        if (!ValidTime(*t)) {
            return FALSE;
        }
        const SYSTEMTIME v = Clamped(s, *t);
        // Compared after clamping, so a step past the end of the range by a control already at
        // that end succeeds without a notification. Coming from "no date" counts as a change even
        // when the date is the same as before.
        if (!s->none && vclock::ToMillis(v) == vclock::ToMillis(s->st)) {
            return TRUE;
        }
        s->st = v;
        s->none = false;
    }
    // Stored before the notification, so that a handler reading the text gets the new value.
    StoreText(h, TextOf(h, s));
    NMDATETIMECHANGE nm{};
    nm.dwFlags = s->none ? GDT_NONE : GDT_VALID;
    // Filled in with GDT_NONE too, where it is still the last date; the receiver has to look at
    // dwFlags first.
    nm.st = s->st;
    NotifyParentNm(h, &nm.nmhdr, DTN_DATETIMECHANGE);
    return TRUE;
}

LRESULT DateTimeProc(HWND h, UINT msg, WPARAM w, LPARAM l, DateTimeState* s) {
    switch (msg) {
    case WM_NCCREATE: {
        GetLocalTime(&s->st);
        s->st.wMilliseconds = 0;
        DefWindowProcA(h, msg, w, l);
        // Comes after DefWindowProcA, which stores the window name, so that the date takes its
        // place.
        StoreText(h, TextOf(h, s));
        return TRUE;
    }
    case DTM_GETSYSTEMTIME: {
        SYSTEMTIME* out = reinterpret_cast<SYSTEMTIME*>(l);
        if (!out) {
            return GDT_ERROR;
        }
        if (s->none) {
            return GDT_NONE;
        }
        *out = s->st;
        return GDT_VALID;
    }
    case DTM_SETSYSTEMTIME: {
        if (w == GDT_NONE) {
            if (!(StyleOf(h) & DTS_SHOWNONE)) {
                return FALSE;
            }
            s->none = true;
        } else {
            const SYSTEMTIME* t = reinterpret_cast<const SYSTEMTIME*>(l);
            // A bad value is refused before anything is changed, whereas a valid one outside the
            // range is accepted and moved to its nearest end.
            if (w != GDT_VALID || !t || !ValidTime(*t)) {
                return FALSE;
            }
            s->st = Clamped(s, *t);
            s->none = false;
        }
        StoreText(h, TextOf(h, s));
        return TRUE;
    }
    case DTM_GETRANGE: {
        SYSTEMTIME* r = reinterpret_cast<SYSTEMTIME*>(l);
        if (r) {
            r[0] = s->range[0];
            r[1] = s->range[1];
        }
        return s->rangeFlags;
    }
    case DTM_SETRANGE: {
        const SYSTEMTIME* r = reinterpret_cast<const SYSTEMTIME*>(l);
        if (!r) {
            return FALSE;
        }
        // Both ends are checked before either is stored, so a refused call leaves the old range
        // whole. An end without its flag is not checked, yet it is copied below, so the caller
        // must always pass two entries.
        if (((w & GDTR_MIN) && !ValidTime(r[0])) || ((w & GDTR_MAX) && !ValidTime(r[1]))) {
            return FALSE;
        }
        s->rangeFlags = static_cast<DWORD>(w) & (GDTR_MIN | GDTR_MAX);
        s->range[0] = r[0];
        s->range[1] = r[1];
        // The present value is moved into the new range at once, without telling the parent. With
        // "no date" nothing is shown, and the next date set is clamped anyway.
        if (!s->none) {
            s->st = Clamped(s, s->st);
            StoreText(h, TextOf(h, s));
        }
        return TRUE;
    }
    case DTM_SETFORMATA:
        // A null pointer brings back the format of the style.
        s->customFormat = l != 0;
        s->format = l ? reinterpret_cast<const char*>(l) : "";
        StoreText(h, TextOf(h, s));
        return TRUE;
    case DTM_SETMCCOLOR: {
        if (w >= 6) {
            return static_cast<LRESULT>(-1);
        }
        const COLORREF old = s->mcColor[w];
        s->mcColor[w] = static_cast<COLORREF>(l);
        return old;
    }
    case DTM_GETMCCOLOR:
        return w < 6 ? static_cast<LRESULT>(s->mcColor[w]) : -1;
    case DTM_SETMCFONT:
        s->mcFont = reinterpret_cast<HFONT>(w);
        return 0;
    case DTM_GETMCFONT:
        return reinterpret_cast<LRESULT>(s->mcFont);
    case DTM_GETMONTHCAL:
        // There is no calendar window to return.
        return 0;
    case ORVM_USERSETTIME:
        return IsWindowEnabled(h) ? UserSet(h, s, reinterpret_cast<const SYSTEMTIME*>(l)) : FALSE;
    case WM_KEYDOWN:
        if ((w == VK_UP || w == VK_DOWN) && !s->none) {
            // One day in milliseconds, so the time of day stays and months carry over: Up on 31
            // January gives 1 February. UserSet then checks and clamps the result like any other
            // input.
            SYSTEMTIME t = vclock::FromMillis(vclock::ToMillis(s->st) + (w == VK_UP ? 1 : -1) * 86400000LL);
            UserSet(h, s, &t);
        }
        return 0;
    case WM_SETTEXT:
        // Refused, because the text follows from the date and format and is not set by itself.
        return FALSE;
    case WM_GETTEXT:
        return CopyOut(TextOf(h, s), reinterpret_cast<char*>(l), w);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(TextOf(h, s).size());
    case WM_LBUTTONDOWN:
        SetFocus(h);
        return 0;
    case WM_SETFOCUS: {
        NMHDR nm{};
        NotifyParentNm(h, &nm, NM_SETFOCUS);
        return 0;
    }
    case WM_KILLFOCUS: {
        NMHDR nm{};
        NotifyParentNm(h, &nm, NM_KILLFOCUS);
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    default:
        return DefWindowProcA(h, msg, w, l);
    }
}

} // namespace

void RegisterDateTimeClass() {
    RegisterControlClass("SysDateTimePick32", StatefulProc<DateTimeState, DateTimeProc>);
}

} // namespace ctl::detail
