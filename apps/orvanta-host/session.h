// One run of the command-line host: the simulated terminal with the module
// attached, the commands read from a line source, and what they print.
//
// Output: every command's output goes to standard output and is kept, so
// that `expect` can look at the output of the last command before it.
// Errors go to standard error (with the script's name and line) and are kept
// with the output too, so that a script may expect an error message.
//
// Modal dialogs and message boxes: while the module waits in a modal loop (a
// dialog of its own, a system message box) or in a message box of the host,
// the next commands are read and run right there; `box` answers the box that
// waits, or, given before the box comes, the next box.
#pragma once

#include "command_parser.h"
#include "line_source.h"
#include "module_loader.h"

#include "hostsim/gui_utility.h"
#include "hostsim/sim_host.h"
#include "win/uidriver.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvhost {

// A command that cannot be carried out; its text is the one-line message.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct StartOptions {
    std::string dataDir;    // "" for none
    std::string modulePath; // "" to look beside the program
    bool trace = false;     // the module's debug output to standard error
    std::string exportDir;  // where the host lists export their rows; "" for a new temporary folder
};

// Exit statuses of a script.
enum ExitStatus {
    kExitOk = 0,
    kExitExpectFailed = 1, // an expect did not hold
    kExitError = 2,        // a command failed, or the host could not start
    kExitHostFault = 3,    // the host saw the module misbehave (see the fault lines)
};

class Session {
public:
    explicit Session(LineSource& source);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Sets up the host from the data folder, loads and attaches the module and
    // loads its settings. False (with the message printed) when it cannot.
    bool Start(const StartOptions& options);
    // Reads and runs commands to the end of the input, then shuts the host down.
    // The exit status.
    int Run();

    // For completion.
    static std::vector<std::string> CommandNames();
    std::vector<std::string> ArgumentCandidates(const std::string& command, size_t argIndex);

private:
    // The demo investor's login data of the data folder (login.txt); false for a malformed file.
    bool LoadLoginData(const std::string& path);
    struct CommandDef {
        const char* name;
        const char* usage;
        const char* summary;
        void (Session::*handler)(const Command&);
    };
    struct QueuedBox {
        std::string choice; // "ok", "cancel" ... or a button number
        int line = 0;
    };
    // A message box that is open and waits for `box`.
    struct WaitingBox {
        bool system = false;                        // the platform's box (a dialog) or the host's
        HWND dialog = nullptr;                      // system box
        const hostsim::BoxRecord* record = nullptr; // host box
        bool answered = false;
        hostsim::BoxAnswer answer; // host box: the answer given
    };

    static const std::vector<CommandDef>& Commands();
    static const CommandDef* FindCommand(const std::string& name);

    // ---- The loop ----
    bool ReadAndRunOne();
    void Execute(const std::string& line, int lineNo);
    void Stop(int status);
    std::string Prompt() const;
    std::string Where(int lineNo) const;

    // ---- Output ----
    void Print(const std::string& utf8);
    void Error(const std::string& utf8);
    void ReportNews();

    // ---- Modal loops and boxes ----
    bool OnModal(const ui::ModalInfo& info);
    std::optional<hostsim::BoxAnswer> OnHostBox(const hostsim::BoxRecord& box);
    std::string DescribeSystemBox(HWND dialog, const ui::ModalInfo& info) const;
    std::string DescribeHostBox(const hostsim::BoxRecord& box) const;
    // Answers a waiting box with a choice; false with a reason when it does not fit.
    bool AnswerBox(WaitingBox& box, const std::string& choice, std::string* pWhy);
    // Answers a box with the first answer a "box" command queued before it opened, if any: true
    // when that answer fits; one that does not is used up and reported at its own line.
    bool AnswerFromQueue(WaitingBox& box);
    hostsim::BoxAnswer CancelLike(const hostsim::BoxRecord& box) const;
    WaitingBox* OpenBox();

    // ---- Helpers of the commands ----
    HWND Target();
    std::string TargetName();
    void RefuseWhileBoxOpen(const char* what);
    void RefuseWhileModal(const char* what);
    HWND Control(const std::string& idText, int* pId = nullptr);
    // The line as it may be shown and kept: a `type` into a password edit (an
    // edit with ES_PASSWORD or the host's secret edit) has its text as stars.
    std::string Shareable(const Command& c);
    void Usable(HWND control, int id, const char* action);
    hostsim::ListControl* List(const std::string& listIdText);
    void Settle();
    std::string GbkArg(const std::string& utf8, const char* what);
    std::string ScreenTitle(IFeature* feature);
    std::string ResolveDataFile(const std::string& path) const;

    // ---- Commands ----
    void CmdHelp(const Command& c);
    void CmdQuit(const Command& c);
    void CmdInfo(const Command& c);
    void CmdEntries(const Command& c);
    void CmdOpen(const Command& c);
    void CmdClose(const Command& c);
    void CmdShow(const Command& c);
    void CmdType(const Command& c);
    void CmdKey(const Command& c);
    void CmdClick(const Command& c);
    void CmdSelect(const Command& c);
    void CmdRow(const Command& c);
    void CmdTick(const Command& c);
    void CmdLink(const Command& c);
    void CmdBox(const Command& c);
    void CmdClock(const Command& c);
    void CmdWait(const Command& c);
    void CmdServer(const Command& c);
    void CmdLogin(const Command& c);
    void CmdRequests(const Command& c);
    void CmdBoxes(const Command& c);
    void CmdStates(const Command& c);
    void CmdProfile(const Command& c);
    void CmdOpened(const Command& c);
    void CmdExpect(const Command& c);
    void CmdExpectNot(const Command& c);
    void CmdView(const Command& c);
    void CheckExpectation(const Command& c, bool wanted);

    LineSource& m_source;
    std::unique_ptr<hostsim::SimHost> m_host;
    LoadedModule m_module;
    std::string m_dataDir;
    std::unique_ptr<ui::ScopedDriver> m_driver;

    // The command whose output is being kept.
    std::string m_output;
    int m_outputLine = 0;
    std::string m_outputCommand;
    bool m_errorPending = false; // an error that no expect has checked yet
    int m_currentLine = 0;       // the line of the command running (the innermost one)

    bool m_stopped = false;
    bool m_inputEnded = false;
    bool m_quit = false;
    int m_exitStatus = kExitOk;
    bool m_hadFault = false;
    bool m_shutDown = false; // the host has closed everything; only faults are told now

    std::vector<QueuedBox> m_boxQueue;
    std::vector<WaitingBox*> m_waitingBoxes;
    std::vector<HWND> m_announcedDialogs;

    // What has been reported already.
    size_t m_faultsSeen = 0;
    size_t m_requestsSeen = 0;
    size_t m_hostBoxesSeen = 0;
    size_t m_systemBoxesSeen = 0; // counted with the sink's dropped records
    size_t m_unattendedSeen = 0;
    size_t m_urlsSeen = 0;
    size_t m_documentsSeen = 0;
    size_t m_shellSeen = 0;
    size_t m_exportsSeen = 0;
    IFeature* m_lastActive = nullptr;
};

} // namespace orvhost
