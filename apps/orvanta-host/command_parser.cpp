/*
 * Turns one line of input into a Command: a name, its arguments, and the raw position of each
 * argument in the trimmed line. ParseCommand trims the line, then walks it token by token through
 * ReadToken, which handles bare words and quoted arguments. The first token is the name, and it
 * decides through LeadingArgsOfText whether a later argument swallows the rest of the line. args
 * and spans grow in step, one span per argument, because RestFrom uses the same index for both.
 * Columns in error messages count from 1 in the trimmed line, not in the raw input.
 */
#include "command_parser.h"

#include "hostsim/number_text.h"

#include <climits>
#include <cstdlib>

namespace orvhost {

namespace {

bool IsBlankChar(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string Trim(const std::string& s) {
    size_t b = 0;
    size_t e = s.size();
    while (b < e && IsBlankChar(s[b])) {
        ++b;
    }
    while (e > b && IsBlankChar(s[e - 1])) {
        --e;
    }
    return s.substr(b, e - b);
}

// Reads one token at pos (pos at its first character); the raw end goes into *pEnd.
bool ReadToken(const std::string& s, size_t pos, std::string* pToken, size_t* pEnd, std::string* pError) {
    std::string out;
    // A quote has meaning only as the first character of a token. In a bare word, quotes and
    // backslashes are ordinary characters, so ab"c stays as it is.
    if (s[pos] != '"') {
        size_t e = pos;
        while (e < s.size() && !IsBlankChar(s[e])) {
            ++e;
        }
        *pToken = s.substr(pos, e - pos);
        *pEnd = e;
        return true;
    }
    size_t i = pos + 1;
    while (i < s.size() && s[i] != '"') {
        if (s[i] == '\\') {
            // A backslash as the very last character leaves the loop with i still inside the line,
            // at that backslash.
            if (i + 1 >= s.size()) {
                break;
            }
            char n = s[i + 1];
            switch (n) {
            case '"':
            case '\\':
                out += n;
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                *pError = std::string("unknown escape \\") + n + " at column " + std::to_string(i + 1);
                return false;
            }
            i += 2;
            continue;
        }
        out += s[i];
        ++i;
    }
    if (i >= s.size()) {
        *pError = "the quote opened at column " + std::to_string(pos + 1) + " is not closed";
        return false;
    }
    ++i; // the closing quote
    // Text glued to a closing quote, as in "a"b, is refused rather than joined. Here i is the
    // index of the character after the quote, which is also the quote's own column counted from 1.
    if (i < s.size() && !IsBlankChar(s[i])) {
        *pError = "a blank must follow the closing quote at column " + std::to_string(i);
        return false;
    }
    *pToken = out;
    *pEnd = i;
    return true;
}

} // namespace

// The last argument comes back as parsed, so a quoted text loses its quotes and escapes. From an
// earlier argument on, the raw line is cut at that argument's span and keeps its quotes: for the
// line x "a b" c, RestFrom(0) gives "a b" c with the quotes.
std::string Command::RestFrom(size_t first) const {
    if (first >= args.size()) {
        return std::string();
    }
    if (first + 1 == args.size()) {
        return args[first];
    }
    return line.substr(spans[first].first);
}

// Commands whose last argument is the rest of the line, and how many arguments come before it.
int LeadingArgsOfText(const std::string& name) {
    if (name == "expect" || name == "expect-not") {
        return 0;
    }
    if (name == "type") {
        return 1;
    }
    return -1;
}

bool ParseCommand(const std::string& input, Command* pCommand, std::string* pError) {
    Command c;
    c.line = Trim(input);
    if (c.line.empty() || c.line[0] == '#') {
        *pCommand = c;
        return true;
    }
    size_t pos = 0;
    bool first = true;
    // Stays -1 until the name is known, and for commands without a text argument; -1 switches the
    // rest-of-line branch off.
    int textAfter = -1;
    while (pos < c.line.size()) {
        while (pos < c.line.size() && IsBlankChar(c.line[pos])) {
            ++pos;
        }
        if (pos >= c.line.size()) {
            break;
        }
        // For type the text starts once one argument is stored, for expect at once. In type 5 "a"
        // b the rest is not one quoted argument, so the stored text is "a" b, quotes included.
        if (!first && textAfter >= 0 && static_cast<int>(c.args.size()) == textAfter) {
            // The text: one quoted argument when the rest is exactly that, else the rest as it stands.
            std::string token;
            size_t end = pos;
            std::string ignored;
            // A failed read here is no error: the reason goes to ignored and the raw rest is
            // taken, so a text may hold an open quote or an unknown escape.
            if (c.line[pos] == '"' && ReadToken(c.line, pos, &token, &end, &ignored) &&
                end == c.line.size()) {
                c.args.push_back(token);
            } else {
                c.args.push_back(c.line.substr(pos));
            }
            c.spans.emplace_back(pos, c.line.size());
            break;
        }
        std::string token;
        size_t end = pos;
        if (!ReadToken(c.line, pos, &token, &end, pError)) {
            return false;
        }
        if (first) {
            c.name = token;
            first = false;
            textAfter = LeadingArgsOfText(c.name);
        } else {
            c.args.push_back(token);
            c.spans.emplace_back(pos, end);
        }
        pos = end;
    }
    *pCommand = c;
    return true;
}

// The value is read as long long first, so that numbers beyond int are refused instead of
// wrapping. *pValue is left untouched on failure.
bool ParseInt(const std::string& text, int* pValue) {
    long long v = 0;
    if (!hostsim::IsIntegerText(text, &v) || v < INT_MIN || v > INT_MAX) {
        return false;
    }
    *pValue = static_cast<int>(v);
    return true;
}

} // namespace orvhost
