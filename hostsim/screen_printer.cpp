/*
 * Turns a window into lines of text: a title, one line per control with its ID, kind, text and
 * state, and below a combo box, list box or host list its items or rows. ShowWindowLines drives
 * it, walking the controls that Collect gathers and asking KindOfControl which messages suit each
 * one. Controls the host made are answered from their HostControl object, the others through
 * window messages. Window texts are held as GBK and are converted with GbkForDisplay only when
 * they are put into a line.
 */
#include "hostsim/screen_printer.h"

#include "hostsim/host_controls.h"
#include "hostsim/sim_host.h"
#include "hostsim/list_control.h"
#include "hostsim/utf8_gbk.h"

#include "win/commctrl.h"
#include "win/controls.h"
#include "win/dialog.h"
#include "win/dlgtemplate.h"
#include "win/message_queue.h"
#include "win/messages.h"
#include "win/window.h"
#include "win/window_styles.h"

#include <cstdio>

namespace hostsim {

namespace {

// Rows of a host list shown at most; the rest is counted.
const int kMaxRows = 200;
// Items of a combo or list box shown at most.
const int kMaxItems = 100;

// A text in quotes; quotes and backslashes in it are escaped, so that where it ends is clear.
std::string Quoted(const std::string& gbk) {
    // The conversion runs first and the quotes are escaped on its result, so the loop never looks
    // for a quote inside a two-byte GBK character. A text a"b comes out as "a\"b".
    std::string out = "\"";
    for (char c : OneLineForDisplay(GbkForDisplay(gbk))) {
        if (c == '"') {
            out += "\\\"";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Reads the text in two steps, length first, then content. The buffer has one char more than the
// length because GetWindowTextA also writes a terminating zero; the resize to the count really
// copied cuts that zero off again. An empty text or a failed call gives an empty string.
std::string RawText(HWND h) {
    int n = GetWindowTextLengthA(h);
    if (n <= 0) {
        return std::string();
    }
    std::string s(static_cast<size_t>(n) + 1, '\0');
    int got = GetWindowTextA(h, s.data(), n + 1);
    s.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return s;
}

// Combo and list boxes use different message numbers for the same question, so the flag must match
// the real kind of h. The length query answers a negative value for an index that does not exist,
// and that must be caught before it is used as a buffer size.
std::string ItemText(HWND h, bool combo, int index) {
    UINT lenMsg = combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN;
    UINT textMsg = combo ? CB_GETLBTEXT : LB_GETTEXT;
    LRESULT n = SendMessageA(h, lenMsg, static_cast<WPARAM>(index), 0);
    if (n < 0) {
        return std::string();
    }
    std::string s(static_cast<size_t>(n) + 1, '\0');
    LRESULT got = SendMessageA(h, textMsg, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(s.data()));
    s.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return s;
}

// The format must hold exactly one %d. A result longer than 63 characters is cut by snprintf, so
// this suits short state words only.
std::string Format(const char* fmt, int a) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a);
    return buf;
}

// Appends one line per item. A box that has no items, or answers the count with an error, gets a
// "(no items)" line, so it still shows that it was looked at.
void AddItems(std::vector<std::string>& lines, HWND h, bool combo) {
    int count = static_cast<int>(SendMessageA(h, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
    if (count <= 0) {
        lines.push_back("        (no items)");
        return;
    }
    // Only list boxes can have several selected items, so LB_GETSEL is asked per item just for the
    // two multiple-selection styles. For the rest the single selection is already in the state
    // part of the control's own line.
    bool multi = !combo && (GetWindowLongA(h, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    int shown = count < kMaxItems ? count : kMaxItems;
    for (int i = 0; i < shown; ++i) {
        std::string line =
            "        [" + std::to_string(i) + "] " + OneLineForDisplay(GbkForDisplay(ItemText(h, combo, i)));
        if (multi && SendMessageA(h, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) {
            line += "  (selected)";
        }
        lines.push_back(line);
    }
    // With 130 items, [0] to [99] are printed and this line says 30 more.
    if (count > shown) {
        lines.push_back("        ... " + std::to_string(count - shown) + " more items");
    }
}

// Prints a heading with the state of the list, then its shown rows. The row numbers are the list's
// own, as ShownRows gives them, not positions on the screen, so they can have gaps when fewer rows
// are shown than RowCount counts.
void AddListRows(std::vector<std::string>& lines, ListControl& list) {
    std::vector<int> shown = list.ShownRows();
    std::vector<int> columns = list.Columns();
    std::string head =
        "        " + std::to_string(shown.size()) + " of " + std::to_string(list.RowCount()) + " rows shown";
    if (!columns.empty()) {
        head += "; columns";
        for (int c : columns) {
            head += ' ';
            head += std::to_string(c);
        }
    }
    if (list.ColumnsOnly()) {
        head += "; no answer yet";
    }
    if (list.ShowsFailure()) {
        head += "; shows a failed answer";
    }
    if (list.CheckMarks()) {
        head += "; with check marks";
    }
    lines.push_back(head);
    int n = 0;
    for (int row : shown) {
        // The counter is tested before the row is printed. With 201 shown rows the test first
        // holds at the last one, after 200 lines, and the text says 1 more row.
        if (n++ >= kMaxRows) {
            lines.push_back("        ... " + std::to_string(shown.size() - kMaxRows) + " more rows");
            break;
        }
        std::string line = "        row " + std::to_string(row) + ":";
        for (int c : columns) {
            line += ' ';
            line += std::to_string(c);
            line += '=';
            line += OneLineForDisplay(GbkForDisplay(list.Field(row, c)));
        }
        if (list.Selected() == row) {
            line += "  (selected)";
        }
        if (list.CheckMarks() && list.Ticked(row)) {
            line += "  (ticked)";
        }
        lines.push_back(line);
    }
}

// Adds the date and time of a date picker to the state. GDT_NONE means that the picker holds no
// date; any other answer, such as an error, adds nothing.
void AddDate(std::string& state, HWND h) {
    SYSTEMTIME st{};
    LRESULT r = SendMessageA(h, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
    if (r == GDT_VALID) {
        char buf[48];
        std::snprintf(buf, sizeof buf, " date %04d-%02d-%02d %02d:%02d:%02d", st.wYear, st.wMonth, st.wDay,
                      st.wHour, st.wMinute, st.wSecond);
        state += buf;
    } else if (r == GDT_NONE) {
        state += " no date";
    }
}

// Depth first: a child dialog is listed itself, directly followed by what it holds. If the window
// has A, page P and C, and P holds B, the result is A, P, B, C. Children of controls that are not
// dialogs are not searched.
void Collect(HWND parent, std::vector<HWND>& out) {
    for (HWND c : wm::ChildWindows(parent)) {
        out.push_back(c);
        // A child dialog (a page inside a screen) holds controls of its own.
        if (dlg::IsDialog(c)) {
            Collect(c, out);
        }
    }
}

} // namespace

// A handle that is no longer a window gives an empty list.
std::vector<HWND> ControlsInTabOrder(HWND window) {
    std::vector<HWND> out;
    if (IsWindow(window)) {
        Collect(window, out);
    }
    return out;
}

// Host controls are asked first, since only the host knows what they are; the dialog test and the
// standard kinds follow. The words returned here are compared as strings in ShowWindowLines, so a
// changed word must be changed there too.
std::string KindOfControl(SimHost& host, HWND control) {
    if (HostControl* hc = host.ControlOf(control)) {
        switch (hc->Kind()) {
        case ControlKind::Button:
            return "host-button";
        case ControlKind::Label:
            return "host-label";
        case ControlKind::CheckBox:
            return "host-checkbox";
        case ControlKind::SafeEdit:
            return "safe-edit";
        case ControlKind::List:
            return "host-list";
        }
    }
    if (dlg::IsDialog(control)) {
        return "dialog";
    }
    return ctl::KindOf(control);
}

// For a host control the kind alone decides and its window style is not looked at. TextOfControl
// applies the same two tests, so keep both in step.
bool IsSecretField(SimHost& host, HWND control) {
    if (HostControl* hc = host.ControlOf(control)) {
        return hc->Kind() == ControlKind::SafeEdit;
    }
    return ctl::KindOf(control) == "edit" && (GetWindowLongA(control, GWL_STYLE) & ES_PASSWORD);
}

std::string TextOfControl(SimHost& host, HWND control) {
    if (HostControl* hc = host.ControlOf(control)) {
        if (hc->Kind() == ControlKind::SafeEdit) {
            // One star per byte of the secret: its length shows, its content does not.
            return std::string(hc->Secret().size(), '*');
        }
        return hc->Text();
    }
    std::string text = RawText(control);
    if (ctl::KindOf(control) == "edit" && (GetWindowLongA(control, GWL_STYLE) & ES_PASSWORD)) {
        return std::string(text.size(), '*');
    }
    return text;
}

std::vector<std::string> ShowWindowLines(SimHost& host, HWND window, const std::string& title, bool all) {
    std::vector<std::string> lines;
    lines.push_back(title);
    // The title is already in the list at this point, so even a window that has been closed gives
    // two lines rather than none.
    if (!IsWindow(window)) {
        lines.push_back("    (the window is gone)");
        return lines;
    }
    HWND focus = GetFocus();
    int hidden = 0;
    for (HWND h : ControlsInTabOrder(window)) {
        bool visible = IsWindowVisible(h) != FALSE;
        // Left-out controls are only counted, so that the closing line can say that something is
        // missing from the listing.
        if (!visible && !all) {
            ++hidden;
            continue;
        }
        std::string kind = KindOfControl(host, h);
        int id = GetDlgCtrlID(h);
        char head[64];
        std::snprintf(head, sizeof head, "  %6d  %-13s ", id, kind.c_str());
        std::string line = head;
        line += Quoted(TextOfControl(host, h));

        // Each state word starts with its own blank, so words can be added in any order without
        // separators between them.
        std::string state;
        LONG style = GetWindowLongA(h, GWL_STYLE);
        if (!visible) {
            state += " hidden";
        }
        if (!IsWindowEnabled(h)) {
            state += " disabled";
        }
        if (h == focus) {
            state += " focus";
        }
        HostControl* hc = host.ControlOf(h);
        if (hc) {
            if (hc->Kind() == ControlKind::CheckBox && hc->Checked()) {
                state += " checked";
            }
            if (hc->LinkEnabled()) {
                state += " link";
            }
            // Black is the value 0 and is not mentioned, even when it was set explicitly.
            if (hc->TextColorSet() && hc->TextColor() != 0) {
                // COLORREF is 0x00BBGGRR; name the one colour the screens use, show others as #RRGGBB.
                const COLORREF c = hc->TextColor();
                char colour[24];
                std::snprintf(colour, sizeof colour, " colour #%02X%02X%02X", GetRValue(c), GetGValue(c),
                              GetBValue(c));
                state += c == RGB(255, 0, 0) ? std::string(" red") : std::string(colour);
            }
        } else if (kind == "checkbox" || kind == "radio") {
            LRESULT check = SendMessageA(h, BM_GETCHECK, 0, 0);
            if (check == BST_CHECKED) {
                state += " checked";
            } else if (check == BST_INDETERMINATE) {
                state += " indeterminate";
            }
        } else if (kind == "button") {
            // The button type is a number in the low four bits, not a set of flags, so it has to
            // be masked and compared as a whole. Testing the bit of BS_DEFPUSHBUTTON (1) alone
            // would also match BS_AUTOCHECKBOX (3).
            if ((style & 0x0F) == BS_DEFPUSHBUTTON) {
                state += " default";
            }
        } else if (kind == "edit" || kind == "richedit") {
            if (style & ES_READONLY) {
                state += " read-only";
            }
        } else if (kind == "combo" || kind == "droplist" || kind == "listbox") {
            bool combo = kind != "listbox";
            int sel = static_cast<int>(SendMessageA(h, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0));
            int count = static_cast<int>(SendMessageA(h, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
            // The index counts from 0, so "selected 2 of 5" is the third of five items. Without a
            // selection the answer is negative.
            state += sel >= 0 ? Format(" selected %d", sel) : std::string(" nothing selected");
            state += Format(" of %d", count < 0 ? 0 : count);
        } else if (kind == "datetime") {
            AddDate(state, h);
        } else if (kind == "updown") {
            state += Format(" position %d", static_cast<int>(SendMessageA(h, UDM_GETPOS32, 0, 0)));
        } else if (kind == "progress") {
            state += Format(" position %d", static_cast<int>(SendMessageA(h, PBM_GETPOS, 0, 0)));
        }
        if (!state.empty()) {
            line += " " + state;
        }
        lines.push_back(line);

        // Items and rows go below the control's own line, so this step must come after that line
        // was added.
        if (kind == "combo" || kind == "droplist") {
            AddItems(lines, h, true);
        } else if (kind == "listbox") {
            AddItems(lines, h, false);
        } else if (hc && hc->List()) {
            AddListRows(lines, *hc->List());
        }
    }
    if (hidden > 0) {
        lines.push_back("  (" + std::to_string(hidden) + " hidden controls; show --all lists them too)");
    }
    return lines;
}

} // namespace hostsim
