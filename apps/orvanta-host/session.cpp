// The loop of the command-line host: reading and running commands, their
// output, errors and expectations, and the modal loops and message boxes that
// read the next commands while they wait.
#include "session.h"

#include "hostsim/screen_printer.h"
#include "text.h"

#include "hostsim/scenario.h"
#include "hostsim/user.h"

#include "win/controls.h"
#include "win/debug_output.h"
#include "win/msgbox.h"
#include "win/shell.h"
#include "win/window.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace orvhost {

namespace {

bool IsDir(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// True for a folder that can be listed and entered; else false with why not
// ("" when nothing is there).
bool UsableFolder(const std::string& path, std::string* pWhy) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        *pWhy = errno == ENOENT ? std::string() : std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        *pWhy = "is not a folder";
        return false;
    }
    DIR* dir = opendir(path.c_str());
    // opendir shows that the folder can be listed, and access adds the right to enter it. When
    // opendir fails, access is not called, so errno is still the one from opendir.
    if (!dir || access(path.c_str(), R_OK | X_OK) != 0) {
        *pWhy = std::string("cannot be read: ") + std::strerror(errno);
        if (dir) {
            closedir(dir);
        }
        return false;
    }
    closedir(dir);
    return true;
}

std::string Absolute(const std::string& path) {
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) ? std::string(buffer) : path;
}

// The standard answers of a box by name.
struct NamedButton {
    const char* name;
    int id;
};
// The numbers are the standard Windows button IDs, IDOK (1) to IDNO (7). CancelLike uses 2 and 7
// directly, so the two must agree.
const NamedButton kButtons[] = {
    {"ok", 1}, {"cancel", 2}, {"abort", 3}, {"retry", 4}, {"ignore", 5}, {"yes", 6}, {"no", 7},
};

// 0 stands for "not a name", which works because no button in the table has that ID. AnswerBox
// then reads the text as a number.
int IdOfName(const std::string& name) {
    for (const NamedButton& b : kButtons) {
        if (name == b.name) {
            return b.id;
        }
    }
    return 0;
}

// An ID outside the table is shown as its number.
std::string NameOfId(int id) {
    for (const NamedButton& b : kButtons) {
        if (id == b.id) {
            return b.name;
        }
    }
    return std::to_string(id);
}

// The text of a box, one line each, indented.
void AddTextLines(std::string& out, const std::string& gbk) {
    std::string text = Shown(gbk);
    size_t start = 0;
    // The test is <= so that an empty text still gives one blank line. For "a\n", start reaches 2,
    // the size, and an empty second line is added before the break.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        out += "\n    " + OneLine(line);
        if (nl == std::string::npos) {
            break;
        }
        start = nl + 1;
    }
}

} // namespace

Session::Session(LineSource& source) : m_source(source) {}

Session::~Session() {
    // The driver and the responder both call back into this Session, so they are taken away before
    // the host is destroyed and before the members they use are gone.
    m_driver.reset();
    if (m_host) {
        m_host->Gui().SetResponder(nullptr);
    }
    debugsink::Output().SetObserver(nullptr);
    m_host.reset();
}

// ---- Start --------------------------------------------------------------------------

// ---- Login data of the data folder --------------------------------------------------------------
// "login.txt": lines "password=TEXT" (the demo investor's trading password, which VerifyPassword
// accepts) and "customer=TEXT" (the customer name), UTF-8. Neither is ever printed: a wrong line
// is reported by its number only.
bool Session::LoadLoginData(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) {
        // A file that cannot be opened counts as no login data, and the start goes on.
        return true;
    }
    hostsim::SimUser* user = m_host->CurrentUser();
    char line[512];
    int number = 0;
    bool ok = true;
    while (std::fgets(line, sizeof line, f)) {
        ++number;
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
            text.pop_back();
        }
        if (text.empty() || text[0] == '#') {
            continue;
        }
        const size_t eq = text.find('=');
        std::string gbk;
        // The line is cut at its first "=", so the text may hold more of them: "password=a=b"
        // gives "a=b". The text is converted to GBK before the key is looked at, so a bad encoding
        // is reported first.
        if (eq == std::string::npos || !ToGbk(text.substr(eq + 1), &gbk)) {
            std::cerr << "orvanta-host: " << path << " line " << number << " is not KEY=TEXT in UTF-8\n";
            ok = false;
            break;
        }
        const std::string key = text.substr(0, eq);
        // Without a current user a known key is accepted and nothing is set; the last branch
        // reports just the keys that are not known.
        if (key == "password" && user) {
            user->SetPassword(gbk);
        } else if (key == "customer" && user) {
            user->SetCustomerName(gbk);
        } else if (key != "password" && key != "customer") {
            std::cerr << "orvanta-host: " << path << " line " << number << ": unknown key\n";
            ok = false;
            break;
        }
        std::fill(text.begin(), text.end(), '\0');
        std::fill(gbk.begin(), gbk.end(), '\0');
    }
    std::memset(line, 0, sizeof line);
    std::fclose(f);
    return ok;
}

// Sets up the host, then the callbacks, the data and last the module. The callbacks come first so
// that a box or dialog opened during Attach or LoadSettings already finds them. On failure it
// returns false after printing the reason and leaves the clean-up to the destructor.
bool Session::Start(const StartOptions& options) {
    m_host = std::make_unique<hostsim::SimHost>();
    m_host->Gui().SetStrict(true);
    // The host's own message boxes wait for the script's (or the person's) answer.
    m_host->Gui().SetResponder([this](const hostsim::BoxRecord& box) { return OnHostBox(box); });
    m_driver =
        std::make_unique<ui::ScopedDriver>([this](const ui::ModalInfo& info) { return OnModal(info); });
    if (options.trace) {
        debugsink::Output().SetObserver([](const std::string& text) {
            std::string line = Shown(text);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
                line.pop_back();
            }
            std::cout.flush();
            std::cerr << "trace: " << OneLine(line) << "\n";
        });
    }

    if (!options.dataDir.empty()) {
        if (!IsDir(options.dataDir)) {
            std::cerr << "orvanta-host: the data folder " << options.dataDir << " does not exist\n";
            return false;
        }
        m_dataDir = Absolute(options.dataDir);
        hostsim::ProfileResult r = m_host->Profiles().LoadDir(m_dataDir);
        if (!r.ok()) {
            std::cerr << "orvanta-host: " << r.message << "\n";
            return false;
        }
        std::string server = m_dataDir + "/server.json";
        struct stat st;
        if (stat(server.c_str(), &st) == 0) {
            // There is something under the name: it must load (a folder or an unreadable file says why not).
            std::string error;
            if (!hostsim::LoadScenarioFile(m_host->Server(), server, &error)) {
                std::cerr << "orvanta-host: " << error << "\n";
                return false;
            }
            // The investor logged in at start gets the identity the data gives.
            m_host->ApplyInvestorIdentity(m_host->CurrentUser());
        } else if (errno != ENOENT) {
            // server.json is optional, but only its absence is accepted. Any other failure of
            // stat, such as a lack of permission, ends the start, as the session would otherwise
            // run without the answers the folder holds.
            std::cerr << "orvanta-host: cannot read " << server << ": " << std::strerror(errno) << "\n";
            return false;
        }
        std::string home = m_dataDir + "/home";
        std::string why;
        if (!UsableFolder(home, &why)) {
            // An empty reason is how UsableFolder says that nothing is there. That earns a note,
            // while a home that exists and cannot be used is an error.
            if (why.empty()) {
                // A data folder may lack it; the terminal's directory is then empty. Say so, once.
                std::cerr << "orvanta-host: note: " << m_dataDir
                          << " has no home/ folder: the terminal's directory is empty\n";
            } else {
                std::cerr << "orvanta-host: " << home << " " << why << "\n";
                return false;
            }
        } else {
            m_host->Settings().homeDir = home + "/";
        }
        m_host->Settings().dataDir = m_dataDir + "/";
        if (!LoadLoginData(m_dataDir + "/login.txt")) {
            return false;
        }
    }

    m_host->Settings().exportDir = options.exportDir;

    std::string error;
    // The module comes after the data, so a bad data folder ends the start before any code of the
    // module has run.
    if (!LoadModule(options.modulePath, &m_module, &error)) {
        std::cerr << "orvanta-host: " << error << "\n";
        return false;
    }
    // A script gets no banner. The getters may return null, which is replaced with "" before it is
    // made into text.
    if (m_source.Interactive()) {
        IAddin* a = m_module.addin;
        std::cout << "orvanta-host: " << Shown(a->GetName() ? a->GetName() : "") << " ("
                  << Shown(a->GetDescription() ? a->GetDescription() : "") << "), built "
                  << Shown(a->GetBuildDate() ? a->GetBuildDate() : "") << " "
                  << Shown(a->GetBuildTime() ? a->GetBuildTime() : "") << "\n"
                  << "module " << m_module.path << "\n"
                  << "data " << (m_dataDir.empty() ? std::string("(none)") : m_dataDir) << "\n"
                  << "Type help for the commands, quit to leave.\n";
    }
    m_host->SetAddin(m_module.addin);
    // When the module refuses, main does not call Run, so Detach is not called for a module that
    // never attached.
    if (!m_module.addin->Attach(m_host.get(), 0, 0)) {
        std::cerr << "orvanta-host: the module refused to attach to the host\n";
        return false;
    }
    Settle();
    m_module.addin->LoadSettings(0);
    Settle();
    // Reports what the start itself caused, such as a screen that opened. The first command clears
    // this text from m_output again, so an expect cannot check it.
    ReportNews();
    return true;
}

// ---- The loop -----------------------------------------------------------------------

int Session::Run() {
    // Commands that run while a box or dialog is open are read further down the stack, by OnModal
    // and OnHostBox; this loop reads those at the top level.
    while (ReadAndRunOne()) {
    }
    bool script = !m_source.Interactive();
    // An answer still in the queue was given for a box that did not come. m_currentLine is set so
    // that the error names the line which gave the answer. A script that had to stop early is
    // spared this, since it may not have reached the box.
    if (!m_stopped && !m_boxQueue.empty()) {
        for (const QueuedBox& q : m_boxQueue) {
            m_currentLine = q.line;
            Error("no message box came for the answer \"box " + q.choice + "\"");
        }
        m_boxQueue.clear();
    }
    // The host closes the screens and checks what the module still holds.
    m_host->Shutdown();
    m_module.addin->Detach();
    // Set before the call below, which then still reports faults found during the shutdown but not
    // the screens that closed with it.
    m_shutDown = true;
    ReportNews();
    std::cout.flush();
    if (!script) {
        return kExitOk;
    }
    // The statuses have an order: the one given to Stop, then an error that no expect checked,
    // then a host fault. A script whose last command failed returns kExitError even if the host
    // saw a fault as well.
    if (m_stopped) {
        return m_exitStatus;
    }
    if (m_errorPending) {
        return kExitError;
    }
    return m_hadFault ? kExitHostFault : kExitOk;
}

// Reads and runs one line. Run calls it at the top level, OnModal and OnHostBox from inside a
// command that is still running. True means that a line was read, even if its command failed. The
// three flags stay set, so once one of them is up each nested level gets false and unwinds.
bool Session::ReadAndRunOne() {
    if (m_stopped || m_quit || m_inputEnded) {
        return false;
    }
    std::string line;
    // Next may wait for input, so what was printed is made visible first.
    std::cout.flush();
    if (!m_source.Next(Prompt(), &line)) {
        m_inputEnded = true;
        return false;
    }
    Execute(line, m_source.LineNumber());
    return true;
}

// Runs one line from parsing to ReportNews. It can be entered again before it returns: a handler
// that opens a box or dialog gets its next commands through OnModal or OnHostBox, which lead back
// here.
void Session::Execute(const std::string& raw, int lineNo) {
    Command cmd;
    std::string parseError;
    bool parsed = ParseCommand(raw, &cmd, &parseError);
    // A blank line returns before any state changes, so it may stand between a command and its
    // expect.
    if (parsed && cmd.IsBlank()) {
        return;
    }
    bool isExpect = parsed && (cmd.name == "expect" || cmd.name == "expect-not");
    // A malformed line does not count as an expect, so it ends the script here too. Error leaves
    // m_errorPending unset for an interactive source, so a person can go on.
    if (!isExpect && m_errorPending) {
        // The error before was not checked by an expect: the script ends there.
        Stop(kExitError);
        return;
    }
    // What typing into a password edit puts on the line stays out of the echo,
    // the history and the messages about the line.
    const std::string shown = parsed ? Shareable(cmd) : raw;
    m_source.Remember(shown);
    if (m_source.Echoes()) {
        std::cout << "> " << shown << "\n";
    }
    int outerLine = m_currentLine;
    m_currentLine = lineNo;
    if (!isExpect) {
        m_output.clear();
        m_outputLine = lineNo;
        m_outputCommand = shown;
    }
    if (!parsed) {
        Error("malformed command: " + parseError);
    } else if (const CommandDef* def = FindCommand(cmd.name)) {
        // Only CommandError is turned into an error of the line; other exceptions pass through.
        try {
            (this->*(def->handler))(cmd);
        } catch (const CommandError& e) {
            Error(e.what());
        }
    } else {
        Error("unknown command \"" + OneLine(cmd.name) + "\" (help lists the commands)");
    }
    ReportNews();
    m_currentLine = outerLine;
}

void Session::Stop(int status) {
    // The first status is kept, so a later Stop during the unwinding cannot replace the reason why
    // the script ended.
    if (!m_stopped) {
        m_stopped = true;
        m_exitStatus = status;
    }
}

std::string Session::Prompt() const {
    // A box can be open on top of a dialog, so it is tested first.
    if (!m_waitingBoxes.empty()) {
        return "orvanta [box]> ";
    }
    if (ui::ModalDepth() > 0) {
        return "orvanta [dialog]> ";
    }
    return "orvanta> ";
}

std::string Session::Where(int lineNo) const {
    std::string name = m_source.Name();
    if (m_source.Interactive() && lineNo <= 0) {
        return "orvanta-host";
    }
    if (name.empty() || name == "-") {
        return "line " + std::to_string(lineNo);
    }
    return name + ":" + std::to_string(lineNo);
}

// ---- Output ---------------------------------------------------------------------------

void Session::Print(const std::string& utf8) {
    // The text goes to the console and also into m_output, where CheckExpectation searches it.
    std::cout << utf8 << "\n";
    m_output += utf8;
    m_output += "\n";
}

void Session::Error(const std::string& utf8) {
    std::cout.flush();
    std::cerr << Where(m_currentLine) << ": error: " << utf8 << "\n";
    // In a script the error stays pending until an expect matches; the next command that is not an
    // expect ends the script.
    if (!m_source.Interactive()) {
        m_errorPending = true;
    }
    // The place is left out here, so an expect for the message does not depend on the line number.
    m_output += "error: " + utf8 + "\n";
}

// Prints what has happened since the last call. Each list has its own cursor, kept between calls,
// so an entry is reported once. Execute calls this after each command, so the news becomes part of
// that command's output and can be checked by an expect.
void Session::ReportNews() {
    if (!m_host) {
        return;
    }
    const std::vector<std::string>& faults = m_host->Faults().All();
    for (; m_faultsSeen < faults.size(); ++m_faultsSeen) {
        std::cout.flush();
        std::cerr << "host fault: " << faults[m_faultsSeen] << "\n";
        m_output += "host fault: " + faults[m_faultsSeen] + "\n";
        // Stays set even when an expect matches the text of the fault, so the script cannot end
        // with kExitOk.
        m_hadFault = true;
    }
    const auto& unattended = ui::UnattendedDialogs();
    // Dropped records are included in the total, as the cursor counts from the first record made.
    // The loop steps over those it can no longer read.
    size_t total = unattended.Dropped() + unattended.Count();
    for (; m_unattendedSeen < total; ++m_unattendedSeen) {
        // After the script stopped, the dialogs it leaves open are closed as a matter of course.
        if (m_unattendedSeen < unattended.Dropped() || m_stopped || m_quit) {
            continue;
        }
        const ui::Unattended& u = unattended.Records()[m_unattendedSeen - unattended.Dropped()];
        Print(std::string(u.messageBox ? "the message box \"" + OneLine(Shown(u.text)) + "\""
                                       : "the dialog " + std::to_string(u.templateId) + " \"" +
                                             OneLine(Shown(u.caption)) + "\"") +
              " was left unanswered and closed as cancelled");
    }
    // After the shutdown the closing of the screens is no news, and the rest is not reported.
    if (m_shutDown) {
        return;
    }
    IFeature* active = m_host->GetActiveFeature();
    // The old pointer is compared and not followed, so it does no harm if that screen is already
    // gone. Several changes between two calls show as one, the last.
    if (active != m_lastActive) {
        m_lastActive = active;
        if (active) {
            Print("the active screen is now " + ScreenTitle(active));
        } else {
            Print("no screen is active now");
        }
    }
    const hostsim::PortRecords& rec = m_host->Records();
    for (; m_urlsSeen < rec.urls.size(); ++m_urlsSeen) {
        Print("the module opened the address " + OneLine(Shown(rec.urls[m_urlsSeen])));
    }
    for (; m_documentsSeen < rec.documents.size(); ++m_documentsSeen) {
        Print("the module opened the document " + OneLine(Shown(rec.documents[m_documentsSeen])));
    }
    for (; m_exportsSeen < rec.exports.size(); ++m_exportsSeen) {
        const hostsim::ExportRecord& e = rec.exports[m_exportsSeen];
        if (e.ok) {
            Print("exported " + std::to_string(e.rows) + " rows to " + OneLine(e.file));
        } else {
            Print("export failed: " + OneLine(e.reason));
        }
    }
    const auto& shell = shellsink::Calls();
    size_t shellTotal = shell.Dropped() + shell.Count();
    for (; m_shellSeen < shellTotal; ++m_shellSeen) {
        if (m_shellSeen < shell.Dropped()) {
            continue;
        }
        const shellsink::Call& call = shell.Records()[m_shellSeen - shell.Dropped()];
        Print("the module asked the shell to " +
              (call.verb.empty() ? std::string("open") : Shown(call.verb)) + " " + OneLine(Shown(call.file)));
    }
}

// ---- Modal loops and message boxes ------------------------------------------------------

Session::WaitingBox* Session::OpenBox() {
    // Just the innermost box is looked at. If it has its answer but has not closed yet, the result
    // is null, even when an outer box still waits.
    if (m_waitingBoxes.empty() || m_waitingBoxes.back()->answered) {
        return nullptr;
    }
    return m_waitingBoxes.back();
}

// Called for a modal loop that is waiting, and reads one command at most each time, so the loop
// gets control back between commands. True means that an answer was given or a line was run; on
// false the box or dialog is closed as cancelled.
bool Session::OnModal(const ui::ModalInfo& info) {
    if (m_stopped || m_quit) {
        return false;
    }
    std::vector<ui::ModalInfo> stack = ui::ModalStack();
    // Dialogs that have closed are forgotten, as a window handle can be used again and a new
    // dialog under an old handle must still be announced.
    m_announcedDialogs.erase(std::remove_if(m_announcedDialogs.begin(), m_announcedDialogs.end(),
                                            [&](HWND h) {
                                                return std::none_of(
                                                    stack.begin(), stack.end(),
                                                    [&](const ui::ModalInfo& m) { return m.dialog == h; });
                                            }),
                             m_announcedDialogs.end());
    bool announced = std::find(m_announcedDialogs.begin(), m_announcedDialogs.end(), info.dialog) !=
                     m_announcedDialogs.end();
    if (info.messageBox) {
        WaitingBox w;
        w.system = true;
        w.dialog = info.dialog;
        // A queued answer is tried once for each box, when it is announced. If it does not fit,
        // the box waits for commands from the input and no further queued answer is spent on it.
        if (!announced) {
            m_announcedDialogs.push_back(info.dialog);
            Print(DescribeSystemBox(info.dialog, info));
            if (AnswerFromQueue(w)) {
                return true;
            }
        }
        // The entry points at a local variable, so it must be removed before this call returns.
        // Nested boxes add and remove theirs in between, which keeps the last entry the innermost.
        m_waitingBoxes.push_back(&w);
        bool ran = ReadAndRunOne();
        m_waitingBoxes.pop_back();
        // Reported when the input ran out, and not after a stop or quit, where closing what is
        // open is expected.
        if (!ran && m_inputEnded && !m_stopped && !m_quit) {
            Error("the input ended while a message box was open; it is closed as cancelled");
        }
        return ran;
    }
    if (!announced) {
        m_announcedDialogs.push_back(info.dialog);
        Print("dialog " + std::to_string(info.templateId) + " \"" + OneLine(Shown(info.caption)) +
              "\" is open (show lists its controls)");
    }
    bool ran = ReadAndRunOne();
    if (!ran && m_inputEnded && !m_stopped && !m_quit) {
        Error("the input ended while dialog " + std::to_string(info.templateId) +
              " was open; it is closed as cancelled");
    }
    return ran;
}

bool Session::AnswerFromQueue(WaitingBox& w) {
    if (m_boxQueue.empty()) {
        return false;
    }
    QueuedBox q = m_boxQueue.front();
    // The answer leaves the queue before it is tried, so one that does not fit is used up and
    // cannot reach a later box.
    m_boxQueue.erase(m_boxQueue.begin());
    std::string why;
    if (AnswerBox(w, q.choice, &why)) {
        Print("  answered " + q.choice + " (box at line " + std::to_string(q.line) + ")");
        return true;
    }
    int outer = m_currentLine;
    // The error should name the line that gave the answer, not the command that opened the box, so
    // the current line is switched for this one message.
    m_currentLine = q.line;
    Error("the answer \"box " + q.choice + "\" does not fit this box: " + why);
    m_currentLine = outer;
    return false;
}

// The host wants an answer as the return value, so unlike OnModal this reads commands in a loop of
// its own until there is one. If the session is ending or the input runs out, CancelLike chooses
// the answer.
std::optional<hostsim::BoxAnswer> Session::OnHostBox(const hostsim::BoxRecord& box) {
    if (m_stopped || m_quit) {
        return CancelLike(box);
    }
    Print(DescribeHostBox(box));
    WaitingBox w;
    w.record = &box;
    if (AnswerFromQueue(w)) {
        return w.answer;
    }
    m_waitingBoxes.push_back(&w);
    // AnswerBox sets answered on w through the pointer in m_waitingBoxes. Commands that do
    // something else leave the box open and the loop reads on.
    while (!w.answered && ReadAndRunOne()) {
    }
    m_waitingBoxes.pop_back();
    if (!w.answered) {
        if (m_inputEnded && !m_stopped && !m_quit) {
            Error("the input ended while a message box was open; it is closed as cancelled");
        }
        return CancelLike(box);
    }
    return w.answer;
}

std::string Session::DescribeSystemBox(HWND dialog, const ui::ModalInfo& info) const {
    std::string s = "message box \"" + OneLine(Shown(info.caption)) + "\":";
    AddTextLines(s, info.text);
    std::string buttons;
    // Visible buttons are listed in tab order, the same way AnswerBox counts them, so `box 2`
    // means the second name shown here.
    for (HWND h : hostsim::ControlsInTabOrder(dialog)) {
        if (ctl::KindOf(h) == "button" && IsWindowVisible(h)) {
            if (!buttons.empty()) {
                buttons += ' ';
            }
            buttons += NameOfId(GetDlgCtrlID(h));
        }
    }
    s += "\n  answer with box " + (buttons.empty() ? std::string("ok") : buttons);
    return s;
}

std::string Session::DescribeHostBox(const hostsim::BoxRecord& box) const {
    const char* kind = box.kind == hostsim::BoxKind::PasswordPrompt ? "password prompt" : "message box";
    std::string s = std::string(kind) + " \"" + OneLine(Shown(box.caption)) + "\":";
    AddTextLines(s, box.text);
    std::string buttons;
    // A record without its own list of results has one worked out from its kind, flags and labels.
    // AnswerBox and CancelLike do the same, so the answers shown are the ones accepted.
    std::vector<int> offered = box.offered.empty()
                                   ? hostsim::SimGuiUtility::OfferedResults(box.kind, box.flags, box.labels)
                                   : box.offered;
    for (size_t i = 0; i < offered.size(); ++i) {
        // The buttons of a MessageBoxEx are known by position and the others by name: two of them
        // are shown as "1 2", each followed by its label if it has one, where a yes/no box shows
        // "yes no".
        std::string name =
            box.kind == hostsim::BoxKind::MessageBoxEx ? std::to_string(i + 1) : NameOfId(offered[i]);
        // There may be fewer labels than buttons, hence the check of the index.
        if (i < box.labels.size() && !box.labels[i].empty()) {
            name += " (" + OneLine(Shown(box.labels[i])) + ")";
        }
        buttons += (buttons.empty() ? "" : " ") + name;
    }
    s += "\n  answer with box " + (buttons.empty() ? std::string("1") : buttons);
    return s;
}

// Accepts a button's name or its number from 1. On false pWhy holds the reason and the box is
// still unanswered, so another answer can be tried.
bool Session::AnswerBox(WaitingBox& box, const std::string& choice, std::string* pWhy) {
    int position = 0;
    int id = IdOfName(choice);
    // A name sets id and leaves position at 0; a number sets position and leaves id at 0. So
    // "cancel" gives id 2, while "2" means the second button, whatever its ID.
    if (id == 0 && !ParseInt(choice, &position)) {
        *pWhy =
            "\"" + choice + "\" is no answer (ok, cancel, yes, no, abort, retry, ignore or a button number)";
        return false;
    }
    if (box.system) {
        if (position > 0) {
            int n = 0;
            for (HWND h : hostsim::ControlsInTabOrder(box.dialog)) {
                // The && skips ++n for hidden buttons and other controls, so they do not shift the
                // numbers.
                if (ctl::KindOf(h) == "button" && IsWindowVisible(h) && ++n == position) {
                    id = GetDlgCtrlID(h);
                    break;
                }
            }
            if (id == 0) {
                *pWhy = "the box has no button " + choice;
                return false;
            }
        }
        // A button found by number passes this check as well. A name that exists but is not on
        // this box, such as "retry" on a yes/no box, fails here.
        HWND button = GetDlgItem(box.dialog, id);
        if (!button || !IsWindowVisible(button)) {
            *pWhy = "the box has no " + choice + " button";
            return false;
        }
        if (!ui::Answer(box.dialog, id)) {
            *pWhy = "the box did not take the answer";
            return false;
        }
        box.answered = true;
        return true;
    }
    const hostsim::BoxRecord& r = *box.record;
    std::vector<int> offered =
        r.offered.empty() ? hostsim::SimGuiUtility::OfferedResults(r.kind, r.flags, r.labels) : r.offered;
    if (position > 0) {
        // If the list of results is empty even after it was worked out, there is nothing to check
        // against and the number is passed on as given.
        if (!offered.empty() && position > static_cast<int>(offered.size())) {
            *pWhy = "the box has " + std::to_string(offered.size()) + " buttons";
            return false;
        }
        box.answer = hostsim::BoxAnswer::Button(position);
    } else {
        if (!offered.empty() && std::find(offered.begin(), offered.end(), id) == offered.end()) {
            *pWhy = "the box has no " + choice + " button";
            return false;
        }
        box.answer = hostsim::BoxAnswer::Named(choice);
    }
    box.answered = true;
    return true;
}

// Chooses the answer for a box that nobody will answer. Cancel is preferred, then no, then the
// first button: a yes/no box gets "no", and a box with just ok gets Button(1).
hostsim::BoxAnswer Session::CancelLike(const hostsim::BoxRecord& box) const {
    std::vector<int> offered = box.offered.empty()
                                   ? hostsim::SimGuiUtility::OfferedResults(box.kind, box.flags, box.labels)
                                   : box.offered;
    if (box.kind != hostsim::BoxKind::MessageBoxEx) {
        if (std::find(offered.begin(), offered.end(), 2) != offered.end()) {
            return hostsim::BoxAnswer::Named("cancel");
        }
        if (std::find(offered.begin(), offered.end(), 7) != offered.end()) {
            return hostsim::BoxAnswer::Named("no");
        }
        return hostsim::BoxAnswer::Button(1);
    }
    // The buttons of a MessageBoxEx have no standard names to look for, so the last one is taken:
    // with 3 offered the answer is Button(3), with none Button(1).
    return hostsim::BoxAnswer::Button(offered.empty() ? 1 : static_cast<int>(offered.size()));
}

} // namespace orvhost
