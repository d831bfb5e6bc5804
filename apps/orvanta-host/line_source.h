// Where the commands come from: a script file, standard input, or a person at
// the terminal (GNU readline with history and completion).
#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

namespace orvhost {

class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line (without its line end); false at the end of the input.
    // The prompt is shown only by a terminal.
    virtual bool Next(const std::string& prompt, std::string* pLine) = 0;
    // The number of the line last read (1 for the first).
    int LineNumber() const { return m_line; }
    // "FILE" for a script, "-" for standard input, "" for the terminal.
    virtual std::string Name() const = 0;
    // A person is typing: errors do not end the session.
    virtual bool Interactive() const = 0;
    // Lines are echoed to the output before their command runs.
    virtual bool Echoes() const { return !Interactive(); }
    // Keeps a line in the terminal's history (the form that may be shown:
    // a password typed is already stars); others keep none.
    virtual void Remember(const std::string& line) {}

protected:
    int m_line = 0;
};

// A script (FILE, or "-" for standard input). Null with a reason when the file
// cannot be opened.
std::unique_ptr<LineSource> OpenScript(const std::string& path, std::string* pError);

// What completion offers: the commands, and the words that may follow a
// command (feature IDs, control IDs ...), asked when a line is being completed.
struct Completions {
    std::vector<std::string> commands;
    // (command, index of the argument being completed from 0) -> candidates.
    std::function<std::vector<std::string>(const std::string& command, size_t argIndex)> arguments;
};

// The terminal: readline when standard input is a terminal, else plain lines.
std::unique_ptr<LineSource> OpenTerminal(Completions completions);

} // namespace orvhost
