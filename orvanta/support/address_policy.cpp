/*
 * Sorts an address into web, blank, local file or refused, with refusal as the answer for whatever
 * matches no accepted form. ClassifyAddress trims blanks, rejects control characters and then
 * branches on the scheme. A file: address is first turned into a plain path, so it meets the same
 * test in IsFileInsideRoot as a path given directly. That test reads the root held in
 * g_allowedRoot, so SetAllowedFileRoot must run before a local file can be accepted.
 */
#include "orvanta/support/address_policy.h"

#include "win/files.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Kept as given and resolved anew at each check, so a root that does not exist yet accepts nothing
// until it does.
CString g_allowedRoot;

bool IsAlpha(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only s is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= s.size() || LowerAscii(s[i]) != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

bool HasControlCharacters(const std::string& s) {
    // Read as unsigned so that bytes from 0x80 up, as in Chinese text, don't turn negative and
    // count as below 0x20.
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7F) {
            return true;
        }
    }
    return false;
}

// The length of a leading URL scheme ("http" in "http:..."), 0 when there is none.
size_t SchemeLength(const std::string& s) {
    if (s.empty() || !IsAlpha(s[0])) {
        return 0;
    }
    size_t i = 1;
    while (i < s.size() &&
           (IsAlpha(s[i]) || (s[i] >= '0' && s[i] <= '9') || s[i] == '+' || s[i] == '-' || s[i] == '.')) {
        ++i;
    }
    return (i < s.size() && s[i] == ':') ? i : 0;
}

bool IsWebAddress(const std::string& s, size_t schemeLen) {
    std::string scheme = s.substr(0, schemeLen);
    for (char& c : scheme) {
        c = LowerAscii(c);
    }
    if (scheme != "http" && scheme != "https") {
        return false;
    }
    // "//" (browsers take "\\" for it too) and a host.
    size_t i = schemeLen + 1;
    if (i + 2 > s.size() || !IsSeparator(s[i]) || !IsSeparator(s[i + 1])) {
        return false;
    }
    i += 2;
    return i < s.size() && !IsSeparator(s[i]) && s[i] != '?' && s[i] != '#';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = LowerAscii(c);
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Decodes %XX sequences; false for a broken sequence.
bool PercentDecode(const std::string& in, std::string* out) {
    out->clear();
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out->push_back(in[i]);
            continue;
        }
        // Both digits must be present: "%4" at the end of the text is broken.
        if (i + 2 >= in.size()) {
            return false;
        }
        const int hi = HexValue(in[i + 1]);
        const int lo = HexValue(in[i + 2]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        out->push_back(static_cast<char>(hi * 16 + lo));
        // Skips both digits, so the text is decoded just once: "%2541" becomes "%41", not "A".
        i += 2;
    }
    return true;
}

bool IsDrivePath(const std::string& s) {
    return s.size() >= 3 && IsAlpha(s[0]) && s[1] == ':' && IsSeparator(s[2]);
}

// The local path a "file:" address names, or "" when it names none that the
// policy could accept (another machine, a broken encoding).
std::string PathOfFileUrl(const std::string& url) {
    std::string rest = url.substr(5); // after "file:"
    if (rest.size() >= 2 && IsSeparator(rest[0]) && IsSeparator(rest[1])) {
        // An authority follows: empty or "localhost" is this machine, and some
        // writers put the drive there ("file://C:/dir").
        rest = rest.substr(2);
        size_t end = 0;
        while (end < rest.size() && !IsSeparator(rest[end])) {
            ++end;
        }
        const std::string authority = rest.substr(0, end);
        std::string lowered = authority;
        for (char& c : lowered) {
            c = LowerAscii(c);
        }
        // "//localhost/C:/dir" leaves "/C:/dir". A drive in the authority's place stays in rest,
        // so "//C:/dir" leaves "C:/dir".
        if (lowered == "localhost") {
            rest = rest.substr(end);
        } else if (!authority.empty() &&
                   !(authority.size() == 2 && IsAlpha(authority[0]) && authority[1] == ':')) {
            return std::string(); // a file of another machine
        }
    }
    std::string path;
    // Checked again after decoding, because "%00" passes the caller's check as ordinary text, and
    // the zero byte would end the path early at c_str().
    if (!PercentDecode(rest, &path) || HasControlCharacters(path)) {
        return std::string();
    }
    // "/C:/dir/a.html" is the drive path "C:/dir/a.html".
    if (path.size() >= 4 && IsSeparator(path[0]) && IsDrivePath(path.substr(1))) {
        path = path.substr(1);
    }
    return path;
}

// True when the plain path names an existing regular file inside the root.
bool IsFileInsideRoot(const std::string& path) {
    if (g_allowedRoot.IsEmpty()) {
        return false;
    }
    // A second leading separator marks a network path such as "\\server\share"; "C:a.html" fails
    // for want of a separator after the colon.
    if (!IsDrivePath(path) && !(path.size() >= 2 && IsSeparator(path[0]) && !IsSeparator(path[1]))) {
        return false; // relative, drive-relative or network paths
    }
    const std::string hostPath = MapWindowsPath(path.c_str());
    const std::string hostRoot = MapWindowsPath(g_allowedRoot.GetString());
    if (hostPath.empty() || hostRoot.empty()) {
        return false;
    }
    std::error_code ec;
    // Root and file are both resolved before the comparison, so that a ".." or a symbolic link in
    // either can't distort it. canonical also fails for a path that does not exist.
    const fs::path root = fs::canonical(fs::path(hostRoot), ec);
    if (ec || !fs::is_directory(root, ec)) {
        return false;
    }
    const fs::path file = fs::canonical(fs::path(hostPath), ec);
    if (ec || !fs::is_regular_file(file, ec)) {
        return false;
    }
    // Compare whole components: "/home/term2/a" is not inside "/home/term".
    auto r = root.begin();
    auto f = file.begin();
    // With root "/home/term" and file "/home/term/docs/a.html", the loop uses up the root's
    // components and leaves f on "docs".
    for (; r != root.end(); ++r, ++f) {
        if (f == file.end() || *r != *f) {
            return false;
        }
    }
    return f != file.end();
}

} // namespace

void SetAllowedFileRoot(LPCSTR directory) {
    g_allowedRoot = directory ? directory : "";
}

CString GetAllowedFileRoot() {
    return g_allowedRoot;
}

AddressClass ClassifyAddress(LPCSTR address) {
    if (!address) {
        return ADDRESS_REFUSED;
    }
    std::string s(address);
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) {
        return ADDRESS_REFUSED;
    }
    // A non-blank character was found above, so the backward search succeeds too. For "  a " both
    // positions are 2 and the length is 1.
    s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    if (HasControlCharacters(s)) {
        return ADDRESS_REFUSED;
    }
    const size_t schemeLen = SchemeLength(s);
    if (schemeLen > 1) {
        if (IsWebAddress(s, schemeLen)) {
            return ADDRESS_WEB;
        }
        std::string lowered = s;
        for (char& c : lowered) {
            c = LowerAscii(c);
        }
        // The whole text must match, so "about:blank#x" falls through to refusal.
        if (lowered == "about:blank") {
            return ADDRESS_BLANK;
        }
        // PathOfFileUrl drops the first five characters unchecked and relies on this test.
        if (StartsWithNoCase(s, "file:")) {
            const std::string path = PathOfFileUrl(s);
            return !path.empty() && IsFileInsideRoot(path) ? ADDRESS_LOCAL_FILE : ADDRESS_REFUSED;
        }
        return ADDRESS_REFUSED; // any other scheme
    }
    // A plain path (a one-letter "scheme" is a drive letter).
    return IsFileInsideRoot(s) ? ADDRESS_LOCAL_FILE : ADDRESS_REFUSED;
}

BOOL IsBrowserAddressAllowed(LPCSTR address) {
    return ClassifyAddress(address) != ADDRESS_REFUSED;
}

LPCSTR AddressClassName(AddressClass kind) {
    switch (kind) {
    case ADDRESS_WEB:
        return "web";
    case ADDRESS_BLANK:
        return "blank";
    case ADDRESS_LOCAL_FILE:
        return "local file";
    // Also answers for values outside the enumeration.
    default:
        return "refused";
    }
}
