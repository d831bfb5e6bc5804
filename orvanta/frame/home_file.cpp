// Reading files of the terminal's directory.
#include "orvanta/frame/home_file.h"

#include "orvanta/resources/string_resources.h"
#include "orvanta/support/chinese_convert.h"
#include "orvanta/support/plain_text_html.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "win/codepage.h"
#include "win/files.h"
#include "win/inifile.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The trading tips: their file, section and the bytes a tip keeps.
const char kTradeTipsFile[] = "KnbsTradeTips.cfg";
// The section holds one entry per tip; ReadTradeTip looks the caller's key up in it.
const char kTipsSection[] = "Tips";
constexpr int kTipMaxBytes = 4095;

// UTF-8 bytes as GBK; characters GBK has no code for become '?'.
std::string Utf8ToGbk(const std::string& utf8) {
    // An empty input leaves early because MultiByteToWideChar treats a length of 0 as an error.
    if (utf8.empty())
        return std::string();
    // Each conversion runs twice: the first call has no buffer and only answers the size needed,
    // the second fills a buffer of that size. Lengths are passed explicitly, so no terminator is
    // counted or written.
    int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    if (wide <= 0)
        return std::string();
    std::vector<WCHAR> w(static_cast<size_t>(wide));
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), wide);
    int n = WideCharToMultiByte(936, 0, w.data(), wide, nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return std::string();
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(936, 0, w.data(), wide, out.data(), n, nullptr, nullptr);
    return out;
}

} // namespace

HomeFileResult ReadHomeFile(IAddinPort* pPort, const char* pszName, CString& strText, long nMaxBytes) {
    strText.Empty();
    if (!pPort || !pszName || !*pszName)
        return HOME_FILE_MISSING;
    LPCSTR home = pPort->GetHomeDir();
    // The name is appended as it stands, so the separator has to come from the directory or the
    // name.
    CString path = home ? home : "";
    path += pszName;
    HOME_FILE_RULES rules;
    rules.nMaxBytes = nMaxBytes;
    return ReadHomeFileAt(pPort, path, strText, rules);
}

HomeFileResult ReadHomeFileAt(IAddinPort* pPort, const char* pszPath, CString& strText,
                              const HOME_FILE_RULES& rules) {
    // Emptied before the first check, so a return other than HOME_FILE_READ leaves no text of an
    // earlier read behind.
    strText.Empty();
    if (!pszPath || !*pszPath)
        return HOME_FILE_MISSING;
    std::string target = MapWindowsPath(pszPath);
    struct stat st;
    if (target.empty() || stat(target.c_str(), &st) != 0)
        return HOME_FILE_MISSING;
    if (S_ISDIR(st.st_mode)) {
        if (!rules.bFolderPresent)
            return HOME_FILE_MISSING;
        DebugTrace("%s %s: a folder, shown empty\n", rules.pszTraceName, pszPath);
        return HOME_FILE_UNREADABLE;
    }
    // Binary mode keeps the bytes as stored, line breaks included, so the size limit counts real
    // file bytes.
    FILE* f = std::fopen(target.c_str(), "rb");
    if (!f) {
        DebugTrace("%s %s: present but cannot be opened, shown empty\n", rules.pszTraceName, pszPath);
        return HOME_FILE_UNREADABLE;
    }
    std::string bytes;
    char chunk[4096];
    size_t got;
    bool tooLong = false;
    while ((got = std::fread(chunk, 1, sizeof(chunk), f)) > 0) {
        // The limit is tested before the chunk is appended, so the string never grows past it. A
        // file of exactly nMaxBytes passes; with a limit of 10, a file of 11 bytes arrives as one
        // chunk, 0 + 11 > 10, and is given up.
        if (bytes.size() + got > static_cast<size_t>(rules.nMaxBytes)) {
            tooLong = true;
            break;
        }
        bytes.append(chunk, got);
    }
    // The error flag belongs to the stream and has to be read before fclose; fread answers 0 for
    // an error as well as for the end of the file.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (tooLong) {
        DebugTrace("%s %s: more than %ld bytes, shown empty\n", rules.pszTraceName, pszPath, rules.nMaxBytes);
        return HOME_FILE_UNREADABLE;
    }
    if (failed) {
        DebugTrace("%s %s: cannot be read whole, shown empty\n", rules.pszTraceName, pszPath);
        return HOME_FILE_UNREADABLE;
    }
    // The cut comes before the mark is looked at, so both ways of decoding below see a text
    // without NUL bytes, and the c_str() assignment loses nothing.
    size_t nul = bytes.find('\0');
    if (nul != std::string::npos) {
        DebugTrace("%s %s: a NUL byte at %zu ends its text\n", rules.pszTraceName, pszPath, nul);
        bytes.resize(nul);
    }
    // A marked text is decoded without its three mark bytes and returned as GBK; it does not pass
    // through ConvertHomeText.
    if (rules.bUtf8Mark && bytes.size() >= 3 && std::memcmp(bytes.data(), "\xEF\xBB\xBF", 3) == 0) {
        strText = Utf8ToGbk(bytes.substr(3)).c_str();
        return HOME_FILE_READ;
    }
    strText = CString(bytes.data(), static_cast<int>(bytes.size()));
    ConvertHomeText(pPort, strText);
    return HOME_FILE_READ;
}

void ConvertHomeText(IAddinPort* pPort, CString& strText) {
    if (!pPort || strText.IsEmpty() || GetResourceInstance(nullptr) == GetModuleResourceInstance())
        return;
    // Room for the conversion, as the screens give it: the text's length and 32 bytes more.
    const int nLength = strText.GetLength();
    // The buffer is zero-filled and longer than the text, so the copied bytes are already
    // terminated and the result can be read back as a C string.
    std::vector<char> buffer(static_cast<size_t>(nLength) + 32, '\0');
    std::memcpy(buffer.data(), static_cast<LPCSTR>(strText), static_cast<size_t>(nLength));
    ConvertChineseText(buffer.data(), static_cast<int>(buffer.size()), pPort->GetConvertMode(),
                       pPort->GetLanguage(), TRUE);
    strText = buffer.data();
}

CString ReadTradeTip(IAddinPort* pPort, LPCSTR pszKey) {
    if (!pPort || !pszKey || !*pszKey)
        return CString();
    LPCSTR home = pPort->GetHomeDir();
    CString path = home ? home : "";
    path += kTradeTipsFile;
    // The whole value, however long: the buffer grows until the value fits.
    std::vector<char> buffer(kTipMaxBytes + 1);
    for (;;) {
        const DWORD n = GetPrivateProfileStringA(kTipsSection, pszKey, "", buffer.data(),
                                                 static_cast<DWORD>(buffer.size()), path);
        // A value that does not fit is cut to the buffer's size less one, so n + 1 equal to the
        // size means "perhaps cut": with 4096 bytes an answer of 4095 doubles the buffer and reads
        // again. Ten doublings reach HOME_FILE_MAX_BYTES, where the loop stops with what it has.
        if (n + 1 < buffer.size() || buffer.size() >= static_cast<size_t>(HOME_FILE_MAX_BYTES))
            break;
        buffer.resize(buffer.size() * 2);
    }
    CString text = buffer.data();
    // Replaced before the length is checked: each pair shrinks from four bytes to two, so the
    // limit applies to the text as shown.
    text.Replace("\\r\\n", "\r\n");
    if (text.GetLength() > kTipMaxBytes)
        text = CutAtCharBoundary(text, kTipMaxBytes);
    ConvertHomeText(pPort, text);
    return text;
}
