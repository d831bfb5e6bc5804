/*
 * Reads and writes INI files as a list of classified lines. Each call loads the file afresh, so
 * nothing is cached between calls. Lookups go from FindSection to FindKey and pass -1 along when
 * something is missing, which ends in the default or an empty list. A write changes the list in
 * one place and stores the whole file again, so comments and unknown lines survive.
 */
#include "win/inifile.h"

#include "win/codepage.h"
#include "win/files.h"
#include "win/replace_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Only text is written back to the file; kind, name and value serve lookups. A changed line must
// therefore be built anew through Classify, not edited in its value.
struct Line {
    std::string text; // the line as it stands, without its line break
    enum Kind { Other, Section, Key } kind = Other;
    std::string name;  // section or key name, trimmed
    std::string value; // key value, trimmed and unquoted
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) {
        ++b;
    }
    while (e > b && IsBlank(s[e - 1])) {
        --e;
    }
    return s.substr(b, e - b);
}

char FoldAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names compare with ASCII case folded; a GBK double-byte character (whose
// trail byte may look like an ASCII letter) compares byte for byte.
bool SameName(const std::string& a, const char* b) {
    const size_t n = std::strlen(b);
    if (a.size() != n) {
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        if (GbkCharSize(a.data(), n, i) == 2) {
            // Folding must not touch the trail byte: 0x41 and 0x61 after the same lead byte are
            // two different characters, though they look like 'A' and 'a'.
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) {
                return false;
            }
            ++i;
            continue;
        }
        if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Sorts one line by its first non-blank character. Empty lines, ';' comments and lines without '='
// stay Other, so lookups pass over them but a rewrite keeps them.
Line Classify(const std::string& text) {
    Line l;
    l.text = text;
    const std::string t = Trim(text);
    if (t.empty() || t[0] == ';') {
        return l;
    }
    if (t[0] == '[') {
        const size_t close = t.find(']');
        l.kind = Line::Section;
        // For "[abc]" close is 4, so 3 characters are taken from index 1. Without a closing
        // bracket the rest of the line is the name.
        l.name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
        return l;
    }
    // The first '=' splits the line: "a=b=c" is key "a" with value "b=c".
    const size_t eq = t.find('=');
    if (eq == std::string::npos) {
        return l;
    }
    l.kind = Line::Key;
    l.name = Trim(t.substr(0, eq));
    std::string v = Trim(t.substr(eq + 1));
    // Takes off one matching pair of quotes, which keeps blanks inside them. The size check stops
    // a lone quote from counting as both ends.
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) {
        v = v.substr(1, v.size() - 2);
    }
    l.value = v;
    return l;
}

// False only when the file cannot be opened; an empty file gives true and no lines. Binary mode
// leaves line breaks as stored, so CR is removed here. A last line without a break still counts,
// and a final break adds no empty line.
bool ReadLines(const std::string& path, std::vector<Line>& lines) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return false;
    }
    std::string all;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        all.append(buf, n);
    }
    std::fclose(f);
    size_t pos = 0;
    while (pos < all.size()) {
        size_t nl = all.find('\n', pos);
        std::string text = all.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        lines.push_back(Classify(text));
        if (nl == std::string::npos) {
            break;
        }
        pos = nl + 1;
    }
    return true;
}

// The whole file anew, replacing the old one in one step (win/replace_file.h):
// a write that stops half-way leaves the old file whole.
bool WriteLines(const std::string& path, const std::vector<Line>& lines) {
    std::string text;
    for (const Line& l : lines) {
        // Every line ends in CR LF, so a file that used bare LF is converted by its first write.
        text += l.text;
        text += "\r\n";
    }
    return fileio::ReplaceFileContent(path, text);
}

// Index of the first section line named so, or -1.
long FindSection(const std::vector<Line>& lines, const char* section) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == Line::Section && SameName(lines[i].name, section)) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

// One past the last line of the section that starts at index s.
size_t SectionEnd(const std::vector<Line>& lines, size_t s) {
    size_t e = s + 1;
    while (e < lines.size() && lines[e].kind != Line::Section) {
        ++e;
    }
    return e;
}

// Accepts the -1 of a failed FindSection, so the two calls can be nested. The first of several
// equal keys wins.
long FindKey(const std::vector<Line>& lines, long s, const char* key) {
    if (s < 0) {
        return -1;
    }
    const size_t e = SectionEnd(lines, static_cast<size_t>(s));
    for (size_t i = static_cast<size_t>(s) + 1; i < e; ++i) {
        if (lines[i].kind == Line::Key && SameName(lines[i].name, key)) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

// Copies one text, cut and terminated.
DWORD CopyValue(const std::string& v, LPSTR out, DWORD size) {
    if (!out || size == 0) {
        return 0;
    }
    // Leaves room for the terminator, which the returned length does not count: "hello" with size
    // 4 gives "hel" and 3. Size 0 had to be turned away first, as size - 1 would wrap.
    const DWORD n = static_cast<DWORD>(v.size() < size - 1 ? v.size() : size - 1);
    std::memcpy(out, v.data(), n);
    out[n] = '\0';
    return n;
}

// Copies a list of names, each terminated, with a final terminator.
DWORD CopyList(const std::vector<std::string>& names, LPSTR out, DWORD size) {
    if (!out || size == 0) {
        return 0;
    }
    if (size == 1) {
        out[0] = '\0';
        return 0;
    }
    DWORD pos = 0;
    for (const std::string& n : names) {
        if (pos + n.size() + 1 > size - 1) {
            // Cut: what fits of this name, terminated, then the list's end.
            const DWORD room = size - 2 - pos;
            std::memcpy(out + pos, n.data(), room);
            out[size - 2] = '\0';
            out[size - 1] = '\0';
            return size - 2;
        }
        std::memcpy(out + pos, n.data(), n.size());
        pos += static_cast<DWORD>(n.size());
        out[pos++] = '\0';
    }
    // The result counts each name's terminator but not this last one: "ab" and "c" give 5. An
    // empty list is a single terminator and 0.
    out[pos] = '\0';
    return pos;
}

} // namespace

DWORD GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                               DWORD nSize, LPCSTR lpFileName) {
    std::vector<Line> lines;
    const bool haveFile = lpFileName && ReadLines(MapWindowsPath(lpFileName), lines);
    // Must come before the key test: a null section lists all section names, whatever the key is.
    // Repeated sections are listed as often as they occur.
    if (!lpAppName) {
        std::vector<std::string> names;
        for (const Line& l : lines) {
            if (l.kind == Line::Section) {
                names.push_back(l.name);
            }
        }
        return CopyList(names, lpReturnedString, nSize);
    }
    const long s = haveFile ? FindSection(lines, lpAppName) : -1;
    if (!lpKeyName) {
        std::vector<std::string> names;
        if (s >= 0) {
            const size_t e = SectionEnd(lines, static_cast<size_t>(s));
            for (size_t i = static_cast<size_t>(s) + 1; i < e; ++i) {
                if (lines[i].kind == Line::Key) {
                    names.push_back(lines[i].name);
                }
            }
        }
        return CopyList(names, lpReturnedString, nSize);
    }
    const long k = FindKey(lines, s, lpKeyName);
    // A key that is present with an empty value gives the empty text, not the default.
    if (k >= 0) {
        return CopyValue(lines[static_cast<size_t>(k)].value, lpReturnedString, nSize);
    }
    std::string def = lpDefault ? lpDefault : "";
    // Trailing spaces of the default are dropped, but not tabs.
    while (!def.empty() && def.back() == ' ') {
        def.pop_back();
    }
    return CopyValue(def, lpReturnedString, nSize);
}

DWORD GetPrivateProfileSectionNamesA(LPSTR lpszReturnBuffer, DWORD nSize, LPCSTR lpFileName) {
    return GetPrivateProfileStringA(nullptr, nullptr, nullptr, lpszReturnBuffer, nSize, lpFileName);
}

UINT GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName) {
    std::vector<Line> lines;
    if (!lpAppName || !lpKeyName || !lpFileName || !ReadLines(MapWindowsPath(lpFileName), lines)) {
        return static_cast<UINT>(nDefault);
    }
    const long k = FindKey(lines, FindSection(lines, lpAppName), lpKeyName);
    if (k < 0) {
        return static_cast<UINT>(nDefault);
    }
    // Once the key exists the default no longer applies: "12abc" gives 12 and "abc" gives 0. "-5"
    // comes back as 4294967291, which is -5 when read as an INT.
    const std::string& v = lines[static_cast<size_t>(k)].value;
    size_t i = 0;
    bool neg = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) {
        neg = v[i] == '-';
        ++i;
    }
    uint32_t n = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
        n = n * 10u + static_cast<uint32_t>(v[i] - '0'); // wraps as a 32-bit count, never overflows
    }
    return neg ? 0u - n : n;
}

BOOL WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName) {
    if (!lpAppName || !lpFileName) {
        return FALSE;
    }
    const std::string path = MapWindowsPath(lpFileName);
    std::vector<Line> lines;
    // The result is not needed: a missing file just leaves the list empty, and the new section
    // becomes its first line.
    ReadLines(path, lines);
    long s = FindSection(lines, lpAppName);
    if (!lpKeyName) {
        if (s >= 0) {
            // Removes the header and everything up to the next section, comments and blank lines
            // included. Only the first section of that name goes.
            lines.erase(lines.begin() + s,
                        lines.begin() + static_cast<long>(SectionEnd(lines, static_cast<size_t>(s))));
        }
        return WriteLines(path, lines);
    }
    // Both indexes hold only until the list changes, so each path below makes its edit and then
    // writes.
    const long k = FindKey(lines, s, lpKeyName);
    if (!lpString) {
        if (k >= 0) {
            lines.erase(lines.begin() + k);
        }
        return WriteLines(path, lines);
    }
    // Parsed like a line from a file, but its text goes out as given: quotes around the value are
    // stored, and a later read takes them off.
    Line entry = Classify(std::string(lpKeyName) + "=" + lpString);
    if (k >= 0) {
        lines[static_cast<size_t>(k)] = entry;
    } else if (s >= 0) {
        // After the section's last non-blank line.
        size_t at = SectionEnd(lines, static_cast<size_t>(s));
        // For "[a]", "x=1", a blank line and "[b]", at goes from 3 to 2, so the new key lands
        // before the gap. It never moves above the header.
        while (at > static_cast<size_t>(s) + 1 && Trim(lines[at - 1].text).empty()) {
            --at;
        }
        lines.insert(lines.begin() + static_cast<long>(at), entry);
    } else {
        // Sets a new section off with one blank line, unless the file is empty or already ends in
        // one.
        if (!lines.empty() && !Trim(lines.back().text).empty()) {
            lines.push_back(Classify(""));
        }
        lines.push_back(Classify(std::string("[") + lpAppName + "]"));
        lines.push_back(entry);
    }
    return WriteLines(path, lines);
}
