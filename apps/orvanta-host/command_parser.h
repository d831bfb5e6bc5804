// The command language of orvanta-host, one command a line:
//
//   WORD ARG ARG ...        arguments separated by blanks
//   "a text with blanks"    a quoted argument; \" \\ \n \t inside quotes
//   # a comment             (also blank lines) does nothing
//
// Commands whose last argument is a text (type, expect, expect-not) take the
// rest of the line as it stands (quotes and all), or, when the rest is exactly
// one quoted argument, its unquoted content (so that blanks at the ends, or
// nothing, can be given).
#pragma once

#include <string>
#include <vector>

namespace orvhost {

struct Command {
    std::string name; // empty for a blank line or a comment
    std::vector<std::string> args;
    std::string line; // the whole line as given (trimmed)

    bool IsBlank() const { return name.empty(); }
    // The text from argument `first` to the end of the line (see above); ""
    // when there is no such argument.
    std::string RestFrom(size_t first) const;

    // Raw spans of the arguments in `line`, for RestFrom.
    std::vector<std::pair<size_t, size_t>> spans;
};

// Splits a line; false with a reason for a malformed line (an open quote, a
// stray character after a closing quote, an unknown escape).
bool ParseCommand(const std::string& line, Command* pCommand, std::string* pError);

// Whole decimal numbers (an optional sign, digits only, within int range).
bool ParseInt(const std::string& text, int* pValue);

} // namespace orvhost
