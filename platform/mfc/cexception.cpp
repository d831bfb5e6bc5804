/*
 * Maps C library error numbers to exception causes, and causes to texts for the user. ThrowOsError
 * joins the mapping to a heap-allocated exception and throws the pointer, so the catcher has to
 * release it. The text depends on m_cause and the file name; m_lOsError is carried along but not
 * shown.
 */
#include "mfc/cexception.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

BOOL CopyMessage(const char* text, LPTSTR out, UINT size) {
    if (!out || size == 0) {
        return FALSE;
    }
    // Cuts to size - 1 bytes and adds the terminator: "Disk full" with a size of 5 becomes "Disk".
    // A cut text still counts as success.
    std::snprintf(out, size, "%s", text);
    return TRUE;
}

} // namespace

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const {
    if (pnHelpContext) {
        *pnHelpContext = 0;
    }
    if (lpszError && nMaxError) {
        *lpszError = '\0';
    }
    // The base class has no text, so the caller gets an empty string together with FALSE.
    return FALSE;
}

int CFileException::OsErrorToException(LONG lOsError) {
    switch (lOsError) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return accessDenied;
    case EBADF:
        return invalidFile;
    case ENOSPC:
        return diskFull;
    case EIO:
        return hardIO;
    case ESPIPE:
    case EINVAL:
        return badSeek;
    // Unlisted numbers end here, including the constructor's default of -1.
    default:
        return genericException;
    }
}

void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName) {
    throw new CFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const {
    if (pnHelpContext) {
        *pnHelpContext = 0;
    }
    // Indexed by the cause enum, so both must keep the same order and length: diskFull is 13 and
    // picks the "Disk full" entry.
    static const char* const kTexts[] = {
        "No error occurred.",
        "An unspecified error occurred while accessing %s.",
        "%s was not found.",
        "%s contains an invalid path.",
        "%s could not be opened because there are too many open files.",
        "Access to %s was denied.",
        "An unsupported or invalid file handle was associated with %s.",
        "%s could not be removed because it is the current directory.",
        "%s could not be created because the directory is full.",
        "Seek failed on %s",
        "A hardware I/O error was reported while accessing %s.",
        "A sharing violation occurred while accessing %s.",
        "A locking violation occurred while accessing %s.",
        "Disk full while accessing %s.",
        "An attempt was made to access %s past its end.",
    };
    // m_cause is public and can hold any int; a value outside the table falls back to the general
    // text.
    const int cause = (m_cause >= 0 && m_cause <= endOfFile) ? m_cause : genericException;
    char text[1024];
    const char* name = m_strFileName.IsEmpty() ? "an unnamed file" : static_cast<LPCTSTR>(m_strFileName);
    std::snprintf(text, sizeof text, kTexts[cause], name);
    return CopyMessage(text, lpszError, nMaxError);
}

void AfxThrowUserException() {
    throw new CUserException;
}
void AfxThrowNotSupportedException() {
    throw new CNotSupportedException;
}
