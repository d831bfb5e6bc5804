// The commands about the module and its screens: info, entries, open, close,
// show, login, view, states, opened.
#include "session.h"

#include "hostsim/screen_printer.h"
#include "text.h"

#include "win/debug_output.h"
#include "win/msgbox.h"
#include "win/shell.h"
#include "win/window.h"

#include <cstdio>
#include <map>

namespace orvhost {

namespace {

// The module may return a null pointer for a text, and building a std::string from null is
// undefined behaviour; null becomes an empty string.
std::string Str(LPCSTR text) {
    return text ? std::string(text) : std::string();
}

// The module's debug output from a position of the sink on.
std::vector<std::string> TracesSince(size_t start) {
    std::vector<std::string> out;
    const auto& sink = debugsink::Output();
    // Positions count from the first record ever written, including those the sink has dropped
    // since. With 100 dropped and 50 kept, a start of 95 skips the positions 95 to 99, which are
    // gone, and returns 100 to 149 from the indexes 0 to 49.
    size_t total = sink.Dropped() + sink.Count();
    for (size_t i = start; i < total; ++i) {
        if (i >= sink.Dropped()) {
            out.push_back(sink.Records()[i - sink.Dropped()]);
        }
    }
    return out;
}

// Marks the present end of the debug output. Take it before an action and pass it to TracesSince
// afterwards to get what was written in between, even if the sink has dropped old records
// meanwhile.
size_t TracePosition() {
    return debugsink::Output().Dropped() + debugsink::Output().Count();
}

std::string WithoutLineEnd(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) {
        s.pop_back();
    }
    return s;
}

} // namespace

void Session::CmdInfo(const Command&) {
    IAddin* a = m_module.addin;
    Print("name:        " + Shown(Str(a->GetName())));
    Print("description: " + OneLine(Shown(Str(a->GetDescription()))));
    Print("build:       " + Shown(Str(a->GetBuildDate())) + " " + Shown(Str(a->GetBuildTime())));
    // Asks for the count first, then fetches into an array of that size. An answer below zero or
    // above the count cannot be trusted as a length, so it is treated as no interfaces.
    int count = a->GetInterfaces(nullptr, 0);
    std::vector<INTERFACE_VERSION> list(static_cast<size_t>(count > 0 ? count : 0));
    int got = count > 0 ? a->GetInterfaces(list.data(), count) : 0;
    if (got < 0 || got > count) {
        got = 0;
    }
    Print("interfaces:  " + std::to_string(got));
    for (int i = 0; i < got; ++i) {
        const INTERFACE_VERSION& v = list[static_cast<size_t>(i)];
        char line[160];
        std::snprintf(line, sizeof line, "  %-22s %s", Shown(Str(v.name)).c_str(),
                      Shown(Str(v.version)).c_str());
        Print(line);
    }
    Print("module file: " + m_module.path);
}

// Prints the function tree in the module's own order, fetching the entries with the same two calls
// as CmdInfo.
void Session::CmdEntries(const Command&) {
    IAddin* a = m_module.addin;
    int count = a->GetEntries(nullptr, 0);
    std::vector<IFeatureEntry*> entries(static_cast<size_t>(count > 0 ? count : 0));
    int got = count > 0 ? a->GetEntries(entries.data(), count) : 0;
    if (got < 0 || got > count) {
        got = 0;
    }
    for (int i = 0; i < got; ++i) {
        IFeatureEntry* e = entries[static_cast<size_t>(i)];
        // A null entry is skipped, but the printed number is its place in the array, so the
        // numbering shows a gap. The total below still counts it.
        if (!e) {
            continue;
        }
        int type = e->GetType();
        int level = e->GetLevel();
        // Types 106 and 107 and the level 0x7FFFFFFF are shown as words; other values appear as
        // plain numbers, so an unknown type is still visible.
        std::string typeText = type == 106 ? "handler" : type == 107 ? "view" : std::to_string(type);
        std::string levelText = level == 0x7FFFFFFF ? "group" : std::to_string(level);
        char line[512];
        std::snprintf(line, sizeof line, "%3d  %-22s %-7s %-5s %s", i + 1, Shown(Str(e->GetName())).c_str(),
                      typeText.c_str(), levelText.c_str(), OneLine(Shown(Str(e->GetCaption()))).c_str());
        Print(line);
    }
    Print(std::to_string(got) + " entries");
}

// Opens an entry and tells apart four outcomes: a screen is there, the entry is not built yet, it
// ran without showing a screen, or it answered 0. The last three are printed and not thrown, so
// they do not count as a failed command here. An unknown feature ID does throw.
void Session::CmdOpen(const Command& c) {
    if (c.args.size() != 1) {
        throw CommandError("usage: open FEATURE_ID");
    }
    RefuseWhileModal("opening a screen");
    std::string id = GbkArg(c.args[0], "feature ID");
    if (!m_host->FindEntry(id)) {
        throw CommandError("unknown feature ID " + OneLine(c.args[0]) + " (entries lists them)");
    }
    // This and the trace position must be taken before OpenEntry: afterwards a new screen could
    // not be told from one that was already open, and the entry's own traces would lie before the
    // start.
    bool wasOpen = m_host->ScreenOf(id) != nullptr;
    size_t traceStart = TracePosition();
    int result = 0;
    IFeature* screen = m_host->OpenEntry(id, &result);
    // Runs what the entry has queued before the traces are collected and the active screen is
    // compared, so both reflect the state after any follow-up work.
    Settle();
    std::vector<std::string> traces = TracesSince(traceStart);
    if (screen) {
        // The news of the active screen is told here, in these words.
        if (screen == m_host->GetActiveFeature()) {
            m_lastActive = screen;
        }
        Print((wasOpen ? "shown again: " : "opened ") + ScreenTitle(screen));
        return;
    }
    // The entry's own trace tells that it passed the module's checks and has no screen yet; a
    // queued open that ran after it (a redirect) has traces of its own, with its own ID.
    const std::string ownTrace = "CFeatureEntry::Create(" + c.args[0] + "): ";
    for (const std::string& t : traces) {
        std::string line = WithoutLineEnd(Shown(t));
        // rfind with position 0 tests whether the line starts with the entry's own prefix; a trace
        // of another entry does not match. What follows the prefix is printed as the reason.
        if (line.rfind(ownTrace, 0) == 0 && line.find("is not part of the module") != std::string::npos) {
            Print(c.args[0] + " is not built yet: " + line.substr(ownTrace.size()));
            return;
        }
    }
    if (result != 0) {
        Print(c.args[0] + ": the entry ran (it answered " + std::to_string(result) +
              ") and showed no screen");
        return;
    }
    // This is the least explained outcome, so all the traces written since the command began are
    // printed with it.
    Print(c.args[0] + " did not open (the entry answered 0)");
    for (const std::string& t : traces) {
        Print("  trace: " + OneLine(WithoutLineEnd(Shown(t))));
    }
}

// Without an argument closes the active screen, otherwise the one with the given ID. A screen that
// is not there is an error in both cases.
void Session::CmdClose(const Command& c) {
    if (c.args.size() > 1) {
        throw CommandError("usage: close [FEATURE_ID]");
    }
    RefuseWhileModal("closing a screen");
    IFeature* screen = nullptr;
    if (c.args.empty()) {
        screen = m_host->GetActiveFeature();
        if (!screen) {
            throw CommandError("no screen is active");
        }
    } else {
        screen = m_host->ScreenOf(GbkArg(c.args[0], "feature ID"));
        if (!screen) {
            throw CommandError("no screen of " + OneLine(c.args[0]) + " is open");
        }
    }
    // The title has to be built before the screen is closed, because it reads the feature, its
    // window and its record among the open screens.
    std::string title = ScreenTitle(screen);
    m_host->CloseScreen(screen);
    // m_lastActive must not keep pointing to a closed screen. It moves on to the screen that is
    // active now, or becomes null when there is none. The pointer is just compared here, not used.
    if (m_lastActive == screen) {
        m_lastActive = m_host->GetActiveFeature();
    }
    Settle();
    Print("closed " + title);
}

// Shows what the user would have in front: a waiting host box first, then the topmost modal
// dialog, then the active screen. With no screen open it prints a message instead of failing,
// unlike the commands that act on a control.
void Session::CmdShow(const Command& c) {
    bool all = false;
    for (const std::string& a : c.args) {
        if (a == "--all") {
            all = true;
        } else {
            throw CommandError("usage: show [--all]");
        }
    }
    if (WaitingBox* box = OpenBox()) {
        // A host box is described from its record and ends the command. A system box goes on to
        // the modal branch below, where its window is read.
        if (!box->system) {
            Print(DescribeHostBox(*box->record));
            return;
        }
    }
    HWND target = Target();
    if (!target) {
        Print("no screen is open (open FEATURE_ID opens one)");
        return;
    }
    std::string title;
    if (ui::ModalDepth() > 0 && target == ui::TopModal().dialog) {
        ui::ModalInfo top = ui::TopModal();
        if (top.messageBox) {
            Print(DescribeSystemBox(target, top));
            return;
        }
        title = TargetName() + " (modal";
        // The depth includes the dialog shown, so a depth of 3 reads "over 2 more".
        if (top.depth > 1) {
            title += ", over " + std::to_string(top.depth - 1) + " more";
        }
        title += ")";
    } else {
        // Target is not the top modal dialog here, so it came from the active feature, which is
        // therefore not null.
        title = ScreenTitle(m_host->GetActiveFeature());
        char text[512] = "";
        GetWindowTextA(target, text, sizeof text);
        if (text[0]) {
            title += " caption \"" + OneLine(Shown(text)) + "\"";
        }
    }
    // The rectangle starts as zeros, so a failed call gives 0x0. The client size is appended to
    // the title, for example as 640x480.
    RECT rc{};
    GetClientRect(target, &rc);
    title += ' ';
    title += std::to_string(rc.right - rc.left);
    title += 'x';
    title += std::to_string(rc.bottom - rc.top);
    for (const std::string& line : hostsim::ShowWindowLines(*m_host, target, title, all)) {
        Print(line);
    }
}

// The user ID goes to the host as GBK, while the reply prints the argument as it was typed, in
// UTF-8. A modal dialog blocks the command as well as a message box.
void Session::CmdLogin(const Command& c) {
    if (c.args.size() != 1) {
        throw CommandError("usage: login USER");
    }
    RefuseWhileModal("logging in");
    std::string user = GbkArg(c.args[0], "user ID");
    m_host->LogIn(user);
    Print("user " + c.args[0] + " logged in");
}

void Session::CmdView(const Command& c) {
    int w = 0;
    int h = 0;
    // The tests run from left to right, so w and h are compared with the limits just when both
    // have been read as numbers. 1 and 20000 themselves are allowed.
    if (c.args.size() != 2 || !ParseInt(c.args[0], &w) || !ParseInt(c.args[1], &h) || w < 1 || h < 1 ||
        w > 20000 || h > 20000) {
        throw CommandError("usage: view W H (1 to 20000 pixels each)");
    }
    // A modal dialog does not stop a resize; just an open host box does.
    RefuseWhileBoxOpen("resizing the view");
    m_host->ResizeView(w, h);
    Settle();
    Print("the view is " + std::to_string(w) + "x" + std::to_string(h));
}

// Reduces the record of state changes to one line a feature: the last state set, in the order in
// which the features first appeared. The changes A 1, B 0, A 2 print A 2 and then B 0. The map
// alone would sort by ID, so order is kept beside it.
void Session::CmdStates(const Command&) {
    const std::vector<hostsim::FeatureState>& states = m_host->Records().states;
    std::vector<std::string> order;
    std::map<std::string, int> last;
    for (const hostsim::FeatureState& s : states) {
        if (!last.count(s.id)) {
            order.push_back(s.id);
        }
        last[s.id] = s.state;
    }
    for (const std::string& id : order) {
        Print(OneLine(Shown(id)) + " " + std::to_string(last[id]));
    }
    if (order.empty()) {
        Print("no feature states set");
    }
}

// Prints the records grouped by kind: features, addresses, documents, host pages and shell calls.
// The order therefore says nothing about which came first between two kinds. The records are read
// and not cleared.
void Session::CmdOpened(const Command&) {
    const hostsim::PortRecords& rec = m_host->Records();
    int n = 0;
    for (const hostsim::OpenedFeature& f : rec.opened) {
        std::string line = "feature " + OneLine(Shown(f.id)) + " flag " + std::to_string(f.flag);
        // Whether the entry belongs to the module is asked first; for a foreign feature neither
        // the answer nor the queue is reported.
        if (!f.own) {
            line += " (not one of the module's entries)";
        } else if (f.done) {
            line += " (opened; the entry answered " + std::to_string(f.createResult) + ")";
        } else {
            line += " (queued)";
        }
        Print(line);
        ++n;
    }
    for (const std::string& u : rec.urls) {
        Print("address " + OneLine(Shown(u)));
        ++n;
    }
    for (const std::string& d : rec.documents) {
        Print("document " + OneLine(Shown(d)));
        ++n;
    }
    for (const hostsim::HostPageCall& p : rec.hostPages) {
        Print("host page " + OneLine(Shown(p.name)));
        ++n;
    }
    for (const shellsink::Call& s : shellsink::Calls().Records()) {
        std::string line = "shell ";
        // A call without a verb is shown as open, the usual default action of the shell.
        line += s.verb.empty() ? std::string("open") : OneLine(Shown(s.verb));
        line += ' ';
        line += OneLine(Shown(s.file));
        if (!s.parameters.empty()) {
            line += ' ';
            line += OneLine(Shown(s.parameters));
        }
        Print(line);
        ++n;
    }
    // n counts the printed lines, so this message appears just when all five kinds are empty.
    if (n == 0) {
        Print("nothing opened");
    }
}

} // namespace orvhost
