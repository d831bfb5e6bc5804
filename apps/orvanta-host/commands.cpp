// The command table, help, and what the commands share: the window they act
// on, control IDs, the host list, and arguments.
#include "session.h"

#include "hostsim/screen_printer.h"
#include "text.h"
#include "key_names.h"

#include "hostsim/host_controls.h"
#include "hostsim/list_control.h"

#include "win/dialog.h"
#include "win/dlgtemplate.h"
#include "win/window.h"

#include <sys/stat.h>

#include <algorithm>

namespace orvhost {

// The table is built on the first call and lives until the program ends, so pointers into it, as
// FindCommand returns them, stay valid. Its order is the order in which help prints the commands.
// quit and exit are two rows with the same handler.
const std::vector<Session::CommandDef>& Session::Commands() {
    static const std::vector<CommandDef> commands = {
        {"help", "help [COMMAND]", "the commands, or one of them", &Session::CmdHelp},
        {"info", "info", "module name, description, build stamp, interface list", &Session::CmdInfo},
        {"entries", "entries", "the function tree: feature ID, type, level, caption", &Session::CmdEntries},
        {"open", "open FEATURE_ID", "pick an entry, as the user does in the tree", &Session::CmdOpen},
        {"close", "close [FEATURE_ID]", "close a screen (the active one without an ID)", &Session::CmdClose},
        {"show", "show [--all]", "the active screen or the topmost modal dialog; --all with hidden controls",
         &Session::CmdShow},
        {"type", "type ID TEXT",
         "type into an edit or combo (the text is the rest of the line), or a date YYYY-MM-DD [HH:MM:SS] "
         "into a date picker",
         &Session::CmdType},
        {"key", "key ID|- KEY", "press a key in a control (- for the focus): ENTER, ESC, TAB, UP, DOWN ...",
         &Session::CmdKey},
        {"click", "click ID", "press a button or check box", &Session::CmdClick},
        {"select", "select ID INDEX", "choose a combo or list-box item (from 0)", &Session::CmdSelect},
        {"row", "row N [LIST_ID]", "choose (double-click) a row of the host list", &Session::CmdRow},
        {"tick", "tick N [LIST_ID]", "tick or untick the check mark of a row of the host list",
         &Session::CmdTick},
        {"link", "link N [LIST_ID]", "click the link cell of a row of the host list", &Session::CmdLink},
        {"box", "box ok|cancel|yes|no|N", "answer the message box that is open, else the next one",
         &Session::CmdBox},
        {"clock", "clock [DATE [TIME]]", "show or set the clock (2026-01-05 09:30:00)", &Session::CmdClock},
        {"wait", "wait MS", "let time pass; timers fire and late answers come", &Session::CmdWait},
        {"server", "server FILE", "load trading-server answers (a scenario file)", &Session::CmdServer},
        {"login", "login USER", "log a user in (the login hooks run)", &Session::CmdLogin},
        {"requests", "requests", "the requests the module sent since the last call", &Session::CmdRequests},
        {"boxes", "boxes", "the message boxes the module showed since the last call", &Session::CmdBoxes},
        {"states", "states", "the feature states the module set: FEATURE_ID STATE", &Session::CmdStates},
        {"profile", "profile client|user|config|sys", "that profile store, as XML", &Session::CmdProfile},
        {"opened", "opened", "the features, addresses and documents the module asked the host to open",
         &Session::CmdOpened},
        {"expect", "expect TEXT", "fail unless the output of the command before holds TEXT",
         &Session::CmdExpect},
        {"expect-not", "expect-not TEXT", "fail if the output of the command before holds TEXT",
         &Session::CmdExpectNot},
        {"view", "view W H", "resize the host's view (the active screen follows)", &Session::CmdView},
        {"quit", "quit", "leave (also exit, or the end of the input)", &Session::CmdQuit},
        {"exit", "exit", "leave", &Session::CmdQuit},
    };
    return commands;
}

// The match is exact, including case. An unknown name gives nullptr, which the caller must check,
// as CmdHelp does.
const Session::CommandDef* Session::FindCommand(const std::string& name) {
    for (const CommandDef& d : Commands()) {
        if (name == d.name) {
            return &d;
        }
    }
    return nullptr;
}

std::vector<std::string> Session::CommandNames() {
    std::vector<std::string> out;
    for (const CommandDef& d : Commands()) {
        out.push_back(d.name);
    }
    return out;
}

// Lists the values that fit one argument of a command, with argIndex counted from 0 after the
// command word. Nothing is filtered by what has been typed so far. A command or position without
// known values gives an empty list, and so does a session without a host.
std::vector<std::string> Session::ArgumentCandidates(const std::string& command, size_t argIndex) {
    std::vector<std::string> out;
    if (!m_host) {
        return out;
    }
    if ((command == "open" || command == "close") && argIndex == 0 && m_module.addin) {
        // The first call, without a buffer, asks for the number of entries; the second fills the
        // array. The loop is bounded by both got and count, so a second answer larger than the
        // first cannot read past the vector, and a negative one lists nothing.
        int count = m_module.addin->GetEntries(nullptr, 0);
        std::vector<IFeatureEntry*> entries(static_cast<size_t>(count > 0 ? count : 0));
        int got = count > 0 ? m_module.addin->GetEntries(entries.data(), count) : 0;
        for (int i = 0; i < got && i < count; ++i) {
            if (entries[static_cast<size_t>(i)] && entries[static_cast<size_t>(i)]->GetName()) {
                out.push_back(entries[static_cast<size_t>(i)]->GetName());
            }
        }
    } else if ((command == "type" || command == "key" || command == "click" || command == "select") &&
               argIndex == 0) {
        for (HWND h : hostsim::ControlsInTabOrder(Target())) {
            // Hidden controls are left out because Usable would refuse them. Disabled ones are
            // still offered, although Usable refuses those as well.
            if (IsWindowVisible(h)) {
                out.push_back(std::to_string(GetDlgCtrlID(h)));
            }
        }
    } else if (command == "key" && argIndex == 1) {
        out = KeyNames();
    } else if (command == "box" && argIndex == 0) {
        out = {"ok", "cancel", "yes", "no", "abort", "retry", "ignore"};
    } else if (command == "profile" && argIndex == 0) {
        out = {"client", "user", "config", "sys"};
    } else if (command == "show" && argIndex == 0) {
        out = {"--all"};
    } else if (command == "help" && argIndex == 0) {
        out = CommandNames();
    }
    return out;
}

// With an argument, prints the usage and summary of that one command and throws if there is none;
// without one, prints the whole table and a note on the input format.
void Session::CmdHelp(const Command& c) {
    if (!c.args.empty()) {
        const CommandDef* d = FindCommand(c.args[0]);
        if (!d) {
            throw CommandError("there is no command \"" + OneLine(c.args[0]) + "\"");
        }
        Print(std::string(d->usage) + "    " + d->summary);
        return;
    }
    for (const CommandDef& d : Commands()) {
        char line[256];
        // A usage shorter than 34 characters is padded so that the summaries line up; a longer one
        // pushes its summary to the right. snprintf cuts the whole line at 255 characters.
        std::snprintf(line, sizeof line, "  %-34s %s", d.usage, d.summary);
        Print(line);
    }
    Print(
        "Texts are UTF-8; a quoted argument (\"...\") may hold blanks. Lines starting with # are comments.");
}

// Just raises the flag; nothing is closed or released at this point.
void Session::CmdQuit(const Command&) {
    m_quit = true;
}

// ---- Shared helpers ---------------------------------------------------------------------

HWND Session::Target() {
    // The topmost modal dialog comes before the active screen, so a control ID refers to the
    // dialog while one is open. If that dialog's window is already gone, the active screen is used
    // instead. The result is nullptr when neither has a live window, and callers must allow for
    // that.
    if (ui::ModalDepth() > 0) {
        ui::ModalInfo top = ui::TopModal();
        if (top.dialog && IsWindow(top.dialog)) {
            return top.dialog;
        }
    }
    IFeature* f = m_host ? m_host->GetActiveFeature() : nullptr;
    if (f) {
        HWND h = f->GetHwnd();
        if (IsWindow(h)) {
            return h;
        }
    }
    return nullptr;
}

// Builds a title such as: screen ID "CAPTION" (dialog 305). The feature and m_host must not be
// null, since both are used without a check. A feature that is not among the host's open screens
// still gets a title, with an empty ID and no caption.
std::string Session::ScreenTitle(IFeature* feature) {
    std::string id;
    IFeatureEntry* entry = nullptr;
    for (const hostsim::OpenScreen& s : m_host->Screens()) {
        if (s.feature == feature) {
            id = s.entryId;
            entry = s.entry;
        }
    }
    HWND h = feature->GetHwnd();
    std::string caption = entry && entry->GetCaption() ? entry->GetCaption() : "";
    std::string title = "screen " + Shown(id);
    if (!caption.empty()) {
        title += " \"" + OneLine(Shown(caption)) + "\"";
    }
    if (IsWindow(h)) {
        // The dialog number is added when the window has a known template; otherwise the title
        // simply ends without it.
        if (const DLGTEMPLATEDEF* t = dlg::TemplateOf(h)) {
            title += " (dialog " + std::to_string(t->id) + ")";
        }
    } else {
        title += " (its window is gone)";
    }
    return title;
}

std::string Session::TargetName() {
    HWND h = Target();
    if (!h) {
        return "no screen";
    }
    // The depth alone does not settle it: Target falls back to the active screen when the top
    // dialog's window is gone. Comparing the handles makes sure that the name describes the window
    // the commands act on.
    if (ui::ModalDepth() > 0 && h == ui::TopModal().dialog) {
        ui::ModalInfo top = ui::TopModal();
        if (top.messageBox) {
            return "the message box \"" + OneLine(Shown(top.caption)) + "\"";
        }
        return "dialog " + std::to_string(top.templateId) + " \"" + OneLine(Shown(top.caption)) + "\"";
    }
    // Reaching this line means Target took its window from the active feature, so m_host and the
    // active feature are both set.
    return ScreenTitle(m_host->GetActiveFeature());
}

// Stops a command while a box of the host waits for its answer. A box marked system passes, since
// it is reached as the top modal dialog through Target. The argument is a phrase such as "typing"
// that completes the message.
void Session::RefuseWhileBoxOpen(const char* what) {
    WaitingBox* box = OpenBox();
    if (box && !box->system) {
        throw CommandError(std::string("a message box is open: answer it with box before ") + what);
    }
}

// The stricter check, for commands that change which screen is open or who is logged in. The box
// check runs first, so that an open host box gets the message naming the box command rather than
// the general one about dialogs.
void Session::RefuseWhileModal(const char* what) {
    RefuseWhileBoxOpen(what);
    if (ui::ModalDepth() > 0) {
        throw CommandError("a modal dialog is open (" + TargetName() + "): close it before " + what);
    }
}

// Finds a control on the current target by number or by standard button name, so IDYES and 6 mean
// the same control. It never returns null: a bad ID, no open screen and a missing control each
// throw with their own message. Visibility and enabled state are not looked at; that is the work
// of Usable.
HWND Session::Control(const std::string& idText, int* pId) {
    static const std::pair<const char*, int> names[] = {
        {"IDOK", 1},     {"IDCANCEL", 2}, {"IDABORT", 3}, {"IDRETRY", 4},
        {"IDIGNORE", 5}, {"IDYES", 6},    {"IDNO", 7},
    };
    int id = 0;
    bool known = ParseInt(idText, &id);
    for (const auto& n : names) {
        if (idText == n.first) {
            id = n.second;
            known = true;
        }
    }
    if (!known) {
        throw CommandError("\"" + OneLine(idText) + "\" is no control ID (a number, or IDOK, IDCANCEL ...)");
    }
    HWND target = Target();
    if (!target) {
        throw CommandError("no screen is open (open FEATURE_ID opens one)");
    }
    // GetDlgItem looks at the direct children of the target. If it finds nothing, the controls in
    // tab order are searched too, and the first one with the ID wins.
    HWND found = GetDlgItem(target, id);
    if (!found) {
        for (HWND h : hostsim::ControlsInTabOrder(target)) {
            if (GetDlgCtrlID(h) == id) {
                found = h;
                break;
            }
        }
    }
    if (!found) {
        throw CommandError("there is no control " + idText + " on " + TargetName());
    }
    if (pId) {
        *pId = id;
    }
    return found;
}

// Holds a command to what a user could do with the control, who can neither reach a hidden one nor
// operate a disabled one. Being hidden is reported first when both apply. It has to run before the
// action, since it reports by throwing.
void Session::Usable(HWND control, int id, const char* action) {
    if (!IsWindowVisible(control)) {
        throw CommandError("cannot " + std::string(action) + " control " + std::to_string(id) +
                           ": it is hidden");
    }
    if (!IsWindowEnabled(control)) {
        throw CommandError("cannot " + std::string(action) + " control " + std::to_string(id) +
                           ": it is disabled");
    }
}

// With an ID, that control must be a host list; with an empty text, the first host list in tab
// order is taken. Like Control, it throws instead of returning null, so callers use the result
// directly.
hostsim::ListControl* Session::List(const std::string& listIdText) {
    if (!listIdText.empty()) {
        int id = 0;
        HWND h = Control(listIdText, &id);
        hostsim::ListControl* list = m_host->ListOf(h);
        if (!list) {
            throw CommandError("control " + listIdText + " is no host list");
        }
        return list;
    }
    HWND target = Target();
    if (!target) {
        throw CommandError("no screen is open (open FEATURE_ID opens one)");
    }
    for (HWND h : hostsim::ControlsInTabOrder(target)) {
        if (hostsim::ListControl* list = m_host->ListOf(h)) {
            return list;
        }
    }
    throw CommandError("there is no host list on " + TargetName());
}

// Input commands call this after their action, so that work waiting in the host can run before the
// command ends. The pump is left out while ui::InDriver() is true.
void Session::Settle() {
    if (!ui::InDriver()) {
        m_host->Pump();
    }
}

// Arguments arrive as UTF-8, while the module and its controls take GBK. A text that cannot be
// converted in full stops the command, so no damaged text is passed on. The second argument names
// the value in the message.
std::string Session::GbkArg(const std::string& utf8, const char* what) {
    std::string gbk;
    if (!ToGbk(utf8, &gbk)) {
        throw CommandError(std::string("the ") + what +
                           " is not valid UTF-8 or holds a character that GBK does not have");
    }
    return gbk;
}

// Tries the path as given, then beside the running script, then in the data directory. With the
// script tests/a.txt, the path b.txt is tried as b.txt and then as tests/b.txt. A path found
// nowhere comes back unchanged, so the result may name a file that does not exist.
std::string Session::ResolveDataFile(const std::string& path) const {
    struct stat st;
    // Directories and devices do not count as found, so a directory with the same name does not
    // end the search.
    auto exists = [&](const std::string& p) { return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode); };
    if (path.empty() || path[0] == '/' || exists(path)) {
        return path;
    }
    std::string script = m_source.Name();
    size_t slash = script.rfind('/');
    // A script name without a slash has no directory to add; its neighbours are in the current
    // directory, which the first test has already covered. The name "-" is no file path and is
    // skipped too.
    if (!script.empty() && script != "-" && slash != std::string::npos) {
        std::string beside = script.substr(0, slash + 1) + path;
        if (exists(beside)) {
            return beside;
        }
    }
    if (!m_dataDir.empty() && exists(m_dataDir + "/" + path)) {
        return m_dataDir + "/" + path;
    }
    return path;
}

} // namespace orvhost
