/*
 * Reads and writes files through C stdio streams, with line-break translation layered on top for
 * text. Opening maps the path, derives an fopen mode from the flags and stores the stream; a
 * non-null m_stream is what marks the file as open. Failures travel as errno values until they
 * become a CFileException, either thrown or filled in for the caller of Open. CStdioFile sets
 * m_text when it opens, and that flag sends Read and Write through the translation or straight to
 * CFile.
 */
#include "mfc/cfile.h"

#include "win/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

const HANDLE CFile::hFileNull = INVALID_HANDLE_VALUE;

namespace {

bool IsDirectory(const std::string& path) {
    struct stat sb;
    return ::stat(path.c_str(), &sb) == 0 && S_ISDIR(sb.st_mode);
}

bool Exists(const std::string& path) {
    struct stat sb;
    return ::stat(path.c_str(), &sb) == 0;
}

// A missing folder is a bad path; a missing file in an existing folder is not found.
int MissingCause(const std::string& path) {
    // For "/data/a.txt" the folder "/data" is tested: if it exists the answer is ENOENT
    // (fileNotFound), otherwise ENOTDIR (badPath). A path without a slash, or with its last one at
    // the start, lies in the current or the root folder, so no test is needed.
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) {
        return ENOENT;
    }
    return IsDirectory(path.substr(0, slash)) ? ENOENT : ENOTDIR;
}

FILE* OpenStream(const std::string& path, UINT flags, int& err) {
    err = 0;
    if (path.empty()) {
        err = ENOENT;
        return nullptr;
    }
    // fopen can succeed on a directory in read mode, so directories are turned away here as access
    // denied.
    if (IsDirectory(path)) {
        err = EACCES;
        return nullptr;
    }
    // The two low bits hold the access mode; the sharing flags begin at 0x10 and are masked off.
    const UINT access = flags & 3;
    const bool create = (flags & CFile::modeCreate) != 0;
    const bool keep = (flags & CFile::modeNoTruncate) != 0;
    const char* mode = "rb";
    // modeCreate empties the file ("w+b") unless modeNoTruncate is set and the file exists, which
    // gives "r+b" and keeps the content. modeWrite alone also gives "r+b", so it fails on a
    // missing file.
    if (access == CFile::modeRead && !create) {
        mode = "rb";
    } else if (create && !(keep && Exists(path))) {
        mode = "w+b";
    } else {
        mode = "r+b";
    }
    FILE* f = std::fopen(path.c_str(), mode);
    if (!f) {
        err = errno == ENOENT ? MissingCause(path) : errno;
    }
    return f;
}

} // namespace

// ---- CFile ----

CFile::CFile() : m_hFile(hFileNull), m_stream(nullptr), m_text(false) {}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) : CFile() {
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e)) {
        // The exception on the stack is copied to the heap because catchers delete what they
        // catch. The delegated constructor has finished, so the destructor still runs after this
        // throw.
        throw new CFileException(e.m_cause, e.m_lOsError, lpszFileName);
    }
}

CFile::~CFile() {
    // Abort and not Close, since Close can throw and an exception leaving a destructor ends the
    // program.
    Abort();
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    // A file still open on this object is closed first, even if the new one then cannot be opened.
    Abort();
    int err = 0;
    m_stream = OpenStream(MapWindowsPath(lpszFileName), nOpenFlags, err);
    if (!m_stream) {
        if (pError) {
            pError->m_cause = CFileException::OsErrorToException(err);
            pError->m_lOsError = err;
            pError->m_strFileName = lpszFileName ? lpszFileName : "";
        }
        return FALSE;
    }
    m_text = false;
    m_strFileName = lpszFileName;
    // The handle is the descriptor number in pointer form: descriptor 5 gives the handle value 5.
    m_hFile = reinterpret_cast<HANDLE>(static_cast<intptr_t>(fileno(m_stream)));
    return TRUE;
}

void CFile::ThrowError(int err) const {
    throw new CFileException(CFileException::OsErrorToException(err), err, m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
    if (!IsOpen()) {
        ThrowError(EBADF);
    }
    if (nCount == 0) {
        return 0;
    }
    const size_t n = std::fread(lpBuf, 1, nCount, m_stream);
    // A short count without a stream error is the end of the file and is returned, not thrown.
    if (n < nCount && std::ferror(m_stream)) {
        std::clearerr(m_stream);
        ThrowError(EIO);
    }
    return static_cast<UINT>(n);
}

void CFile::Write(const void* lpBuf, UINT nCount) {
    if (!IsOpen()) {
        ThrowError(EBADF);
    }
    if (nCount == 0) {
        return;
    }
    if (std::fwrite(lpBuf, 1, nCount, m_stream) != nCount) {
        // The stream buffers, so an error such as a full disk may surface later, in Flush or
        // Close. EBADF on an open stream means it was opened for reading, hence access denied.
        const int err = errno ? errno : EIO;
        std::clearerr(m_stream);
        ThrowError(err == EBADF ? EACCES : err);
    }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
    if (!IsOpen()) {
        ThrowError(EBADF);
    }
    const int whence = nFrom == current ? SEEK_CUR : nFrom == end ? SEEK_END : SEEK_SET;
    if (fseeko(m_stream, static_cast<off_t>(lOff), whence) != 0) {
        ThrowError(EINVAL);
    }
    return static_cast<ULONGLONG>(ftello(m_stream));
}

ULONGLONG CFile::GetPosition() const {
    if (!IsOpen()) {
        ThrowError(EBADF);
    }
    return static_cast<ULONGLONG>(ftello(m_stream));
}

ULONGLONG CFile::GetLength() const {
    if (!IsOpen()) {
        ThrowError(EBADF);
    }
    // fstat sees what has reached the descriptor, so buffered writes are pushed out before the
    // size is taken.
    std::fflush(m_stream);
    struct stat sb;
    if (::fstat(fileno(m_stream), &sb) != 0) {
        ThrowError(errno);
    }
    return static_cast<ULONGLONG>(sb.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen) {
    if (!IsOpen()) {
        ThrowError(EBADF);
    }
    // Data still in the buffer would otherwise be written after the cut and could make the file
    // longer again.
    std::fflush(m_stream);
    if (::ftruncate(fileno(m_stream), static_cast<off_t>(dwNewLen)) != 0) {
        ThrowError(errno == EINVAL ? EACCES : errno);
    }
}

void CFile::Flush() {
    if (IsOpen() && std::fflush(m_stream) != 0) {
        ThrowError(errno);
    }
}

void CFile::Close() {
    if (!IsOpen()) {
        return;
    }
    FILE* f = m_stream;
    // Cleared before fclose because the stream is gone even when fclose fails; the object is then
    // closed when the exception leaves, and the destructor does not close it twice.
    m_stream = nullptr;
    m_hFile = hFileNull;
    if (std::fclose(f) != 0) {
        ThrowError(errno);
    }
}

void CFile::Abort() {
    if (IsOpen()) {
        std::fclose(m_stream);
        m_stream = nullptr;
        m_hFile = hFileNull;
    }
}

CString CFile::GetFileName() const {
    const int slash = m_strFileName.ReverseFind('\\') > m_strFileName.ReverseFind('/')
                          ? m_strFileName.ReverseFind('\\')
                          : m_strFileName.ReverseFind('/');
    // Whichever separator comes last counts: "C:\docs/a.txt" has them at 2 and 7 and gives
    // "a.txt". Without one the index is -1 and the whole name is kept.
    return m_strFileName.Mid(slash + 1);
}

CString CFile::GetFileTitle() const {
    CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    // A leading dot is no extension: ".profile" stays whole, while "a.tar.gz" gives "a.tar".
    return dot > 0 ? name.Left(dot) : name;
}

void CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName) {
    if (std::rename(MapWindowsPath(lpszOldName).c_str(), MapWindowsPath(lpszNewName).c_str()) != 0) {
        CFileException::ThrowOsError(errno, lpszOldName);
    }
}

void CFile::Remove(LPCTSTR lpszFileName) {
    const std::string path = MapWindowsPath(lpszFileName);
    // std::remove would also delete an empty directory, so directories are refused first.
    if (IsDirectory(path)) {
        CFileException::ThrowOsError(EACCES, lpszFileName);
    }
    if (std::remove(path.c_str()) != 0) {
        CFileException::ThrowOsError(errno, lpszFileName);
    }
}

// ---- CStdioFile ----

CStdioFile::CStdioFile() : m_pStream(nullptr) {}

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags) : CStdioFile() {
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e)) {
        throw new CFileException(e.m_cause, e.m_lOsError, lpszFileName);
    }
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    // CFile::Open closes the old stream even when it fails, so the old pointer must not survive
    // it.
    m_pStream = nullptr;
    if (!CFile::Open(lpszFileName, nOpenFlags & ~UINT(typeText | typeBinary), pError)) {
        return FALSE;
    }
    m_text = (nOpenFlags & typeBinary) == 0;
    m_pStream = m_stream;
    return TRUE;
}

int CStdioFile::GetChar() {
    const int c = std::getc(m_stream);
    if (c == '\r' && m_text) {
        const int next = std::getc(m_stream);
        if (next == '\n') {
            return '\n';
        }
        if (next != EOF) {
            // A CR not followed by LF is an ordinary character; the byte read ahead goes back for
            // the next call.
            std::ungetc(next, m_stream);
        }
    }
    return c;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount) {
    if (!m_text) {
        return CFile::Read(lpBuf, nCount);
    }
    if (!IsOpen()) {
        ThrowError(EBADF);
    }
    char* out = static_cast<char*>(lpBuf);
    UINT n = 0;
    int c;
    // nCount counts translated characters: "a", CR, LF on disk fills two bytes here.
    while (n < nCount && (c = GetChar()) != EOF) {
        out[n++] = static_cast<char>(c);
    }
    return n;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount) {
    if (!m_text) {
        CFile::Write(lpBuf, nCount);
        return;
    }
    const char* p = static_cast<const char*>(lpBuf);
    UINT start = 0;
    // Sends the runs between line breaks unchanged and CR LF for each LF: "a\nb" goes out as "a",
    // CR LF, "b". Empty runs cost nothing, as CFile::Write returns at once for a count of 0.
    for (UINT i = 0; i < nCount; ++i) {
        if (p[i] == '\n') {
            CFile::Write(p + start, i - start);
            CFile::Write("\r\n", 2);
            start = i + 1;
        }
    }
    CFile::Write(p + start, nCount - start);
}

BOOL CStdioFile::ReadString(CString& rString) {
    rString.Empty();
    if (!IsOpen()) {
        ThrowError(EBADF);
    }
    std::string line;
    int c = EOF;
    bool any = false;
    while ((c = GetChar()) != EOF) {
        // Tells an empty line from the end of the file: a lone line break gives TRUE and an empty
        // string. A last line without a break also gives TRUE.
        any = true;
        if (c == '\n') {
            break;
        }
        line += static_cast<char>(c);
    }
    rString = CString(line.data(), static_cast<int>(line.size()));
    return any ? TRUE : FALSE;
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax) {
    if (!IsOpen()) {
        ThrowError(EBADF);
    }
    if (!lpsz || nMax == 0) {
        return nullptr;
    }
    UINT n = 0;
    int c = 0;
    // One byte is kept for the terminator, so a line longer than nMax - 1 is returned in pieces
    // over several calls.
    while (n + 1 < nMax && (c = GetChar()) != EOF) {
        lpsz[n++] = static_cast<char>(c);
        if (c == '\n') {
            break;
        }
    }
    lpsz[n] = '\0';
    // With nMax of 1 nothing is read and c stays 0, so the result is an empty string and not null.
    return n == 0 && c == EOF ? nullptr : lpsz;
}

void CStdioFile::WriteString(LPCTSTR lpsz) {
    if (lpsz) {
        Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
    }
}
