// Time, the trading server, and what the module did: clock, wait, server,
// requests, boxes, profile; and the expectations of scripts.
#include "session.h"

#include "text.h"

#include "hostsim/clock_text.h"
#include "hostsim/scenario.h"

#include "win/clock.h"
#include "win/message_queue.h"
#include "win/msgbox.h"

#include <cstdio>
#include <iostream>

namespace orvhost {

namespace {

// The longest wait one command may ask for: a day.
const int kMaxWaitMs = 24 * 60 * 60 * 1000;

const char* SourceName(msgbox::Box::Source s) {
    switch (s) {
    case msgbox::Box::Scripted:
        return "scripted";
    case msgbox::Box::Driver:
        return "answered";
    case msgbox::Box::Unattended:
        return "unattended";
    }
    return "?";
}

} // namespace

// With no argument the clock is just read. With one, as in `clock 2024-03-01`, SetClockText gets
// an empty string in place of the time. After a change the reply prints the clock as read back,
// not the words typed.
void Session::CmdClock(const Command& c) {
    if (c.args.empty()) {
        Print("the clock reads " + hostsim::ClockText());
        return;
    }
    // The count is tested first, so three or more words fail before SetClockText is called and the
    // clock stays as it was.
    if (c.args.size() > 2 ||
        !hostsim::SetClockText(c.args[0], c.args.size() == 2 ? c.args[1] : std::string())) {
        throw CommandError("usage: clock YYYY-MM-DD [HH:MM[:SS]] (a real date and time)");
    }
    Print("the clock reads " + hostsim::ClockText());
}

void Session::CmdWait(const Command& c) {
    int ms = 0;
    // The order of the tests matters: args[0] is read after the count is known to be one, and ms
    // is compared after ParseInt has filled it. The limit comes to 86400000, which fits an int.
    if (c.args.size() != 1 || !ParseInt(c.args[0], &ms) || ms < 0 || ms > kMaxWaitMs) {
        throw CommandError("usage: wait MS (0 to " + std::to_string(kMaxWaitMs) + ")");
    }
    // The clock reads no date past 9999-12-31, as `clock` takes none.
    if (!hostsim::CanPassTime(ms)) {
        throw CommandError("wait " + c.args[0] + " would move the clock past 9999-12-31 (it reads " +
                           hostsim::ClockText() + ")");
    }
    // Time starts to pass here, after both checks, so a refused wait has moved nothing.
    wm::RunFor(ms);
    Settle();
}

void Session::CmdServer(const Command& c) {
    if (c.args.size() != 1) {
        throw CommandError("usage: server FILE");
    }
    std::string path = ResolveDataFile(c.args[0]);
    std::string error;
    if (!hostsim::LoadScenarioFile(m_host->Server(), path, &error)) {
        throw CommandError(error.empty() ? "cannot load " + path : error);
    }
    Print("loaded the server answers of " + path);
}

// m_requestsSeen is a cursor into the host's list of requests: a call prints what was added since
// the last one and leaves the cursor at the end.
void Session::CmdRequests(const Command&) {
    const std::vector<hostsim::Request>& all = m_host->Requests();
    // The test is >= and not == so that a list shorter than the cursor is handled too. With 5 seen
    // and 2 now held, the cursor goes back to 2 and the next request added is printed.
    if (m_requestsSeen >= all.size()) {
        m_requestsSeen = all.size();
        Print("no requests since the last call");
        return;
    }
    for (; m_requestsSeen < all.size(); ++m_requestsSeen) {
        // HideTypedCodes runs before Describe, so both the console and m_output, which an expect
        // searches, get text made from its result.
        Print(OneLine(hostsim::HideTypedCodes(all[m_requestsSeen]).Describe()));
    }
}

// Host boxes and system boxes are kept in separate lists with a cursor each. All new host boxes
// are printed first, so the output does not show the order in time between the two kinds.
void Session::CmdBoxes(const Command&) {
    int n = 0;
    const std::vector<hostsim::BoxRecord>& host = m_host->Gui().Boxes();
    for (; m_hostBoxesSeen < host.size(); ++m_hostBoxesSeen) {
        const hostsim::BoxRecord& b = host[m_hostBoxesSeen];
        Print("host " + OneLine(b.Describe()) + " -> " + std::to_string(b.result));
        ++n;
    }
    const auto& sink = msgbox::Boxes();
    // The cursor numbers the records from the first one made, counting those the sink has dropped,
    // so it stays right when old ones go. With 3 dropped and 2 held the total is 5, and cursor 4
    // reads Records()[1].
    size_t total = sink.Dropped() + sink.Count();
    for (; m_systemBoxesSeen < total; ++m_systemBoxesSeen) {
        if (m_systemBoxesSeen < sink.Dropped()) {
            // A dropped record has no text left to print. The cursor passes it and n does not
            // count it.
            continue;
        }
        const msgbox::Box& b = sink.Records()[m_systemBoxesSeen - sink.Dropped()];
        char flags[32];
        std::snprintf(flags, sizeof flags, "0x%X", b.flags);
        Print("system MessageBox flags " + std::string(flags) + " \"" + OneLine(Shown(b.text)) +
              "\" caption \"" + OneLine(Shown(b.caption)) + "\" -> " + std::to_string(b.answer) + " (" +
              SourceName(b.source) + ")");
        ++n;
    }
    if (n == 0) {
        Print("no message boxes since the last call");
    }
}

void Session::CmdProfile(const Command& c) {
    // Holds no value until ParseProfileKind succeeds; the throw below keeps it from being used
    // before that.
    hostsim::ProfileKind kind;
    if (c.args.size() != 1 || !hostsim::ParseProfileKind(c.args[0], &kind)) {
        throw CommandError("usage: profile client|user|config|sys");
    }
    std::string text;
    hostsim::ProfileResult r = m_host->Profiles().Get(kind).SaveUtf8(&text);
    if (!r.ok()) {
        throw CommandError(r.message);
    }
    // Print ends the text with a newline of its own, so the ones at the end are taken off first.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    Print(text);
}

void Session::CmdExpect(const Command& c) {
    CheckExpectation(c, true);
}

void Session::CmdExpectNot(const Command& c) {
    CheckExpectation(c, false);
}

// Searches m_output for TEXT as a plain substring, with case counting. Execute does not clear
// m_output for an expect, so several in a row check the same command. Errors and host faults are
// in that text too. The CommandErrors thrown here are reported by Execute.
void Session::CheckExpectation(const Command& c, bool wanted) {
    std::string text = c.RestFrom(0);
    if (text.empty()) {
        throw CommandError(std::string("usage: ") + (wanted ? "expect" : "expect-not") + " TEXT");
    }
    // Line numbers start at 1, so 0 means that no command has set m_outputLine yet.
    if (m_outputLine == 0) {
        throw CommandError("there is no command before this expect");
    }
    bool holds = m_output.find(text) != std::string::npos;
    // One comparison serves both commands. A passing expect-not leaves m_errorPending alone, so an
    // error before it still ends the script at the next command that is not an expect.
    if (holds == wanted) {
        if (wanted) {
            // An error that the script expected is part of the scenario.
            m_errorPending = false;
        }
        return;
    }
    std::string what =
        wanted ? "expect failed: the output of line " : "expect-not failed: the output of line ";
    what += std::to_string(m_outputLine) + " (" + OneLine(m_outputCommand) + ")" +
            (wanted ? " does not hold \"" : " holds \"") + OneLine(text) + "\"";
    // The normal output is flushed first so that the failure appears after it when both streams go
    // to one place.
    std::cout.flush();
    std::cerr << Where(m_currentLine) << ": " << what << "\n";
    if (m_output.empty()) {
        std::cerr << "  (the command printed nothing)\n";
    } else {
        std::cerr << "  its output was:\n";
        size_t start = 0;
        // Cuts the output at its newlines: "a\nb\n" gives "a" and "b", and then start equals the
        // size and the loop ends. The break handles a last line without a newline.
        while (start < m_output.size()) {
            size_t nl = m_output.find('\n', start);
            std::cerr << "  | "
                      << m_output.substr(start, nl == std::string::npos ? std::string::npos : nl - start)
                      << "\n";
            if (nl == std::string::npos) {
                break;
            }
            start = nl + 1;
        }
    }
    // A script ends at its first failed expectation; a person at the terminal goes on.
    if (!m_source.Interactive()) {
        Stop(kExitExpectFailed);
    }
}

} // namespace orvhost
