/*
 * Delivers command lines one at a time from a script file, from standard input or from readline,
 * all behind LineSource. OpenScript and OpenTerminal choose the class, and each successful Next
 * raises m_line, which error messages use. Readline's completion takes plain functions, so it
 * works through globals that ReadlineSource sets in its constructor and clears in its destructor.
 * For that reason one ReadlineSource at a time may exist.
 */
#include "line_source.h"

#include <readline/history.h>
#include <readline/readline.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

namespace orvhost {

namespace {

// getline removes the "\n"; the "\r" of a file with Windows line ends is removed here, or it would
// become part of the last word. A last line without a line end is still returned.
bool ReadLine(std::istream& in, std::string* pLine) {
    if (!std::getline(in, *pLine)) {
        return false;
    }
    if (!pLine->empty() && pLine->back() == '\r') {
        pLine->pop_back();
    }
    return true;
}

class FileSource : public LineSource {
public:
    FileSource(std::string name, std::unique_ptr<std::ifstream> file)
        : m_name(std::move(name)), m_file(std::move(file)) {}
    bool Next(const std::string&, std::string* pLine) override {
        if (!ReadLine(*m_file, pLine)) {
            return false;
        }
        ++m_line;
        // A byte-order mark at the start of a UTF-8 file is not part of the command.
        if (m_line == 1 && pLine->compare(0, 3, "\xEF\xBB\xBF") == 0) {
            pLine->erase(0, 3);
        }
        return true;
    }
    std::string Name() const override { return m_name; }
    bool Interactive() const override { return false; }

private:
    std::string m_name;
    std::unique_ptr<std::ifstream> m_file;
};

// Serves both the script "-" and a terminal session whose standard input is not a terminal. The
// flag decides the name and whether errors end the session.
class StdinSource : public LineSource {
public:
    explicit StdinSource(bool interactive) : m_interactive(interactive) {}
    bool Next(const std::string&, std::string* pLine) override {
        if (!ReadLine(std::cin, pLine)) {
            return false;
        }
        ++m_line;
        return true;
    }
    std::string Name() const override { return m_interactive ? "" : "-"; }
    bool Interactive() const override { return m_interactive; }
    // Piped input does not show up in the output by itself, so the lines are echoed even when the
    // source counts as interactive.
    bool Echoes() const override { return true; }

private:
    bool m_interactive;
};

// readline's completion works through plain functions: the one terminal of the
// process keeps its completions here.
Completions* g_completions = nullptr;
// Readline fetches the matches one call at a time, so the list and the position in it must outlive
// a call.
std::vector<std::string> g_matches;
size_t g_matchIndex = 0;

// A readline generator: state 0 starts a new completion and builds the list, later calls hand out
// the next match, and null ends it.
char* NextMatch(const char* text, int state) {
    if (state == 0) {
        g_matches.clear();
        g_matchIndex = 0;
        if (!g_completions) {
            return nullptr;
        }
        // Which word of the line is being completed.
        std::string before(rl_line_buffer, static_cast<size_t>(rl_point));
        std::vector<std::string> words;
        size_t i = 0;
        while (i < before.size()) {
            while (i < before.size() && before[i] == ' ') {
                ++i;
            }
            size_t b = i;
            while (i < before.size() && before[i] != ' ') {
                ++i;
            }
            if (i > b) {
                words.push_back(before.substr(b, i - b));
            }
        }
        bool atNewWord = before.empty() || before.back() == ' ';
        // The index of the word under the cursor, 0 being the command. "show " holds one word and
        // a new one begins, so the index is 1; "show 12" holds two with the last unfinished, so it
        // is 1 again. A line that does not end in a blank has at least one word, so the
        // subtraction cannot wrap.
        size_t index = words.size() - (atNewWord ? 0 : 1);
        std::vector<std::string> candidates;
        if (index == 0) {
            candidates = g_completions->commands;
        } else if (g_completions->arguments) {
            // Arguments are counted from 0 without the command, hence the minus one.
            candidates = g_completions->arguments(words[0], index - 1);
        }
        size_t n = std::strlen(text);
        for (const std::string& c : candidates) {
            if (c.compare(0, n, text) == 0) {
                g_matches.push_back(c);
            }
        }
    }
    if (g_matchIndex >= g_matches.size()) {
        return nullptr;
    }
    // Readline frees each match itself, so it must get a copy made with malloc.
    return strdup(g_matches[g_matchIndex++].c_str());
}

char** Complete(const char* text, int, int) {
    rl_attempted_completion_over = 1; // never fall back to file names
    return rl_completion_matches(text, &NextMatch);
}

// The globals point at this object's own m_completions, so it must stay at one address while it
// lives.
class ReadlineSource : public LineSource {
public:
    explicit ReadlineSource(Completions completions) : m_completions(std::move(completions)) {
        g_completions = &m_completions;
        rl_readline_name = "orvanta-host";
        rl_attempted_completion_function = &Complete;
        // Feature IDs hold dots: only blanks separate words.
        rl_basic_word_break_characters = const_cast<char*>(" \t");
        using_history();
    }
    ~ReadlineSource() override {
        // Without this, readline would be left with a pointer to completions that are gone.
        g_completions = nullptr;
        rl_attempted_completion_function = nullptr;
    }
    bool Next(const std::string& prompt, std::string* pLine) override {
        char* line = readline(prompt.c_str());
        // Null means the end of the input, such as Ctrl-D on an empty line. The newline moves the
        // output off the prompt's line.
        if (!line) {
            std::cout << "\n";
            return false;
        }
        *pLine = line;
        // The caller owns the line that readline returns, and it comes from malloc.
        std::free(line);
        ++m_line;
        return true;
    }
    void Remember(const std::string& line) override {
        if (line.empty() || line.find_first_not_of(" \t") == std::string::npos) {
            return;
        }
        // The same line twice in a row is kept once.
        HIST_ENTRY* last = history_length > 0 ? history_get(history_base + history_length - 1) : nullptr;
        // history_get counts from history_base: with base 1 and 3 entries, the last one is number
        // 3.
        if (!last || line != last->line) {
            add_history(line.c_str());
        }
    }
    std::string Name() const override { return std::string(); }
    bool Interactive() const override { return true; }
    bool Echoes() const override { return false; }

private:
    Completions m_completions;
};

} // namespace

std::unique_ptr<LineSource> OpenScript(const std::string& path, std::string* pError) {
    if (path == "-") {
        return std::make_unique<StdinSource>(false);
    }
    struct stat st;
    // Opening a folder for reading can succeed on Linux and fail only at the first read, so
    // anything that is not a regular file is refused here. When stat fails, the open below fails
    // as well or gives the reason.
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        *pError = "the script " + path + " is not a file";
        return nullptr;
    }
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*file) {
        *pError = "cannot open the script " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::make_unique<FileSource>(path, std::move(file));
}

std::unique_ptr<LineSource> OpenTerminal(Completions completions) {
    if (isatty(STDIN_FILENO)) {
        return std::make_unique<ReadlineSource>(std::move(completions));
    }
    return std::make_unique<StdinSource>(true);
}

} // namespace orvhost
