// The user's input: type, key, click, select, the host list's row, tick and
// link, and the answers to message boxes.
#include "session.h"

#include "key_names.h"
#include "hostsim/screen_printer.h"
#include "text.h"

#include "hostsim/host_controls.h"
#include "hostsim/list_control.h"

#include "win/controls.h"
#include "win/message_queue.h"
#include "win/messages.h"
#include "win/window.h"

#include <cctype>
#include <cstdio>

namespace orvhost {

namespace {

// A date picker's value as typed: "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS".
bool ParsePickerDate(const std::string& text, SYSTEMTIME* st) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    char tail = 0;
    // The count of fields read tells the forms apart: 3 is a date alone, 6 a date with a full
    // time. A time without seconds gives 5 and is refused. The extra %c catches a character after
    // the seconds, which makes the count 7.
    int n = std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &sec, &tail);
    if (n != 3 && n != 6) {
        return false;
    }
    // The years are those a SYSTEMTIME can hold on Windows when converted to a file time, which
    // starts in 1601. The lower bounds on the time are needed because %2d also reads a sign: an
    // hour typed as -1 would otherwise turn into a huge WORD.
    if (y < 1601 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || sec > 59 ||
        h < 0 || mi < 0 || sec < 0) {
        return false;
    }
    *st = SYSTEMTIME{};
    st->wYear = static_cast<WORD>(y);
    st->wMonth = static_cast<WORD>(mo);
    st->wDay = static_cast<WORD>(d);
    st->wHour = static_cast<WORD>(h);
    st->wMinute = static_cast<WORD>(mi);
    st->wSecond = static_cast<WORD>(sec);
    return true;
}

// Makes the hint for a refused row: the row numbers the list shows now.
std::string RowsShown(hostsim::ListControl& list) {
    std::vector<int> rows = list.ShownRows();
    if (rows.empty()) {
        return "the list shows no rows";
    }
    std::string s = "rows shown:";
    size_t n = 0;
    for (int r : rows) {
        // At most 20 numbers are written; a list with 21 or more rows gets the first 20 and then
        // the dots.
        if (++n > 20) {
            s += " ...";
            break;
        }
        s += " " + std::to_string(r);
    }
    return s;
}

// Reads the row number that row, tick and link share. It checks the number of arguments but leaves
// the optional list ID to List, and whether the row is shown is for the list itself to decide.
int RowArg(const Command& c, const char* usage) {
    int row = 0;
    if (c.args.empty() || c.args.size() > 2 || !ParseInt(c.args[0], &row) || row < 0) {
        throw CommandError(std::string("usage: ") + usage);
    }
    return row;
}

} // namespace

// Gives the command line in a form that can be passed on: text typed into a secret field is
// replaced by stars, and other lines come back unchanged. The field is looked up on the current
// target, so the answer fits the screen that is open at the time of the call. The control ID stays
// readable.
std::string Session::Shareable(const Command& c) {
    if (c.name != "type" || c.args.size() < 2) {
        return c.line;
    }
    HWND h = nullptr;
    try {
        h = Control(c.args[0]);
    } catch (const CommandError&) {
        return c.line; // no such control: the command fails and types nothing
    }
    if (!h || !hostsim::IsSecretField(*m_host, h)) {
        return c.line;
    }
    // One star a byte of the GBK text, as `show` gives a password's length
    // (an ASCII character is one byte, any other two).
    size_t bytes = 0;
    for (unsigned char b : c.RestFrom(1)) {
        // Counts the GBK length straight from the UTF-8 bytes: ASCII counts 1, the lead byte of a
        // longer character 2, and the bytes following it 0. One ASCII letter and one three-byte
        // Chinese character give 1 + 2 + 0 + 0 = 3 stars.
        bytes += b < 0x80 ? 1 : (b & 0xC0) == 0xC0 ? 2 : 0;
    }
    return "type " + c.args[0] + " " + std::string(bytes, '*');
}

// All the checks come before the input: the open box, the control, its state, then the conversion
// to GBK. After that the kind of control decides the way in: a secret edit, a date picker, or
// ordinary typing. Other host controls are refused. A failure is thrown before Settle is reached.
void Session::CmdType(const Command& c) {
    if (c.args.size() < 2) {
        throw CommandError("usage: type ID TEXT");
    }
    RefuseWhileBoxOpen("typing");
    int id = 0;
    HWND h = Control(c.args[0], &id);
    Usable(h, id, "type into");
    std::string text = GbkArg(c.RestFrom(1), "text");
    hostsim::HostControl* hc = m_host->ControlOf(h);
    if (hc && hc->Kind() == hostsim::ControlKind::SafeEdit) {
        // The host's secret edit takes the text directly, so that it never passes through a recorded input.
        if (!hc->TypeSecret(text)) {
            throw CommandError("control " + c.args[0] + " did not take the text");
        }
    } else if (hc) {
        throw CommandError("control " + c.args[0] + " (" + hostsim::KindOfControl(*m_host, h) +
                           ") takes no typing");
    } else if (hostsim::KindOfControl(*m_host, h) == "datetime") {
        // A date picker takes a date as the user picks it.
        SYSTEMTIME st{};
        // The message quotes the argument as it was given, because text is already GBK at this
        // point and the output is UTF-8.
        if (!ParsePickerDate(text, &st)) {
            throw CommandError("a date picker takes YYYY-MM-DD or YYYY-MM-DD HH:MM:SS, not \"" +
                               OneLine(c.RestFrom(1)) + "\"");
        }
        if (!ui::PickDate(h, &st)) {
            throw CommandError("control " + c.args[0] + " did not take the date");
        }
    } else if (!ui::Type(h, text.c_str())) {
        throw CommandError("control " + c.args[0] + " (" + hostsim::KindOfControl(*m_host, h) +
                           ") did not take the text");
    }
    Settle();
}

void Session::CmdKey(const Command& c) {
    if (c.args.size() != 2) {
        throw CommandError("usage: key ID|- KEY");
    }
    RefuseWhileBoxOpen("pressing a key");
    KeyPress key;
    if (!ParseKey(c.args[1], &key)) {
        throw CommandError("unknown key \"" + OneLine(c.args[1]) + "\" (ENTER, ESC, TAB, UP, DOWN ...)");
    }
    // Stays null for "-", which sends the key to the focus. That case still needs an open screen
    // or dialog, but no single control is checked with Usable.
    HWND h = nullptr;
    if (c.args[0] != "-") {
        int id = 0;
        h = Control(c.args[0], &id);
        Usable(h, id, "press a key in");
    } else if (!Target()) {
        throw CommandError("no screen is open (open FEATURE_ID opens one)");
    }
    if (!ui::Key(h, key.vk, key.shift, key.control)) {
        throw CommandError("the key " + c.args[1] + " found no window to go to");
    }
    Settle();
}

// Success means that the control took the click, not that anything came of it. What the click sets
// off may still be waiting when ui::Click returns, so Settle follows.
void Session::CmdClick(const Command& c) {
    if (c.args.size() != 1) {
        throw CommandError("usage: click ID");
    }
    RefuseWhileBoxOpen("clicking");
    int id = 0;
    HWND h = Control(c.args[0], &id);
    Usable(h, id, "click");
    if (!ui::Click(h)) {
        throw CommandError("control " + c.args[0] + " did not take the click");
    }
    Settle();
}

void Session::CmdSelect(const Command& c) {
    int index = 0;
    if (c.args.size() != 2 || !ParseInt(c.args[1], &index)) {
        throw CommandError("usage: select ID INDEX");
    }
    RefuseWhileBoxOpen("choosing an item");
    int id = 0;
    HWND h = Control(c.args[0], &id);
    Usable(h, id, "choose in");
    std::string kind = ctl::KindOf(h);
    // Asked before the general test of the kind, so that the user of a host list is pointed to the
    // row command instead of just being told that this is no combo or list box.
    if (m_host->ListOf(h)) {
        throw CommandError("control " + c.args[0] + " is the host list: use row N");
    }
    if (kind != "combo" && kind != "droplist" && kind != "listbox") {
        throw CommandError("control " + c.args[0] + " (" + hostsim::KindOfControl(*m_host, h) +
                           ") is not a combo or list box");
    }
    // List boxes and combos have separate count messages; combo and droplist both take the combo
    // one. An error answer is negative, so the range test below refuses any index, and the message
    // then gives the count as 0.
    int count = static_cast<int>(SendMessageA(h, kind == "listbox" ? LB_GETCOUNT : CB_GETCOUNT, 0, 0));
    if (index < 0 || index >= count) {
        throw CommandError("control " + c.args[0] + " has no item " + c.args[1] + " (it has " +
                           std::to_string(count < 0 ? 0 : count) + " items, from 0)");
    }
    if (!ui::Select(h, index)) {
        throw CommandError("control " + c.args[0] + " did not take the choice");
    }
    Settle();
}

// Activate both tests and acts: a row that is not shown is refused, and the message lists the rows
// that are.
void Session::CmdRow(const Command& c) {
    int row = RowArg(c, "row N [LIST_ID]");
    RefuseWhileBoxOpen("choosing a row");
    hostsim::ListControl* list = List(c.args.size() > 1 ? c.args[1] : std::string());
    if (!list->Activate(row)) {
        throw CommandError("the list does not show row " + c.args[0] + " (" + RowsShown(*list) + ")");
    }
    Settle();
}

void Session::CmdTick(const Command& c) {
    int row = RowArg(c, "tick N [LIST_ID]");
    RefuseWhileBoxOpen("ticking a row");
    hostsim::ListControl* list = List(c.args.size() > 1 ? c.args[1] : std::string());
    if (!list->CheckMarks()) {
        throw CommandError("the list has no check marks");
    }
    // The command toggles, so the new state is the opposite of the present one. It is kept in a
    // variable because the report after Settle tells what this command set, without asking the
    // list again.
    bool ticked = !list->Ticked(row);
    if (!list->Tick(row, ticked)) {
        throw CommandError("the list does not show row " + c.args[0] + " (" + RowsShown(*list) + ")");
    }
    Settle();
    Print("row " + c.args[0] + (ticked ? " ticked" : " unticked"));
}

void Session::CmdLink(const Command& c) {
    int row = RowArg(c, "link N [LIST_ID]");
    RefuseWhileBoxOpen("clicking a link");
    hostsim::ListControl* list = List(c.args.size() > 1 ? c.args[1] : std::string());
    if (!list->Link(row)) {
        throw CommandError("the list does not show row " + c.args[0] + " (" + RowsShown(*list) + ")");
    }
    Settle();
}

// Answers the open box at once or, when there is none, stores the answer for a later one. It
// therefore has no check for an open box, unlike the other input commands. Words are accepted in
// any case, since the choice is put into lower case first.
void Session::CmdBox(const Command& c) {
    if (c.args.size() != 1) {
        throw CommandError("usage: box ok|cancel|yes|no|abort|retry|ignore|N");
    }
    std::string choice = c.args[0];
    for (char& ch : choice) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    static const char* const names[] = {"ok", "cancel", "yes", "no", "abort", "retry", "ignore"};
    bool known = false;
    for (const char* n : names) {
        known = known || choice == n;
    }
    int position = 0;
    // A button number must be 1 to 8, so 0 and 9 are refused here. Whether an open box really has
    // such a button is for AnswerBox to decide.
    if (!known && !(ParseInt(choice, &position) && position >= 1 && position <= 8)) {
        throw CommandError(
            "\"" + OneLine(c.args[0]) +
            "\" is no answer (ok, cancel, yes, no, abort, retry, ignore or a button number 1 to 8)");
    }
    if (WaitingBox* box = OpenBox()) {
        std::string why;
        if (!AnswerBox(*box, choice, &why)) {
            throw CommandError(why);
        }
        Print("answered " + choice);
        return;
    }
    // With no box to compare against, a queued answer has been checked just for its form. The
    // current line is stored with it, which keeps track of the command it came from.
    m_boxQueue.push_back(QueuedBox{choice, m_currentLine});
    Print("the next message box will be answered " + choice);
}

} // namespace orvhost
