// Documents and tips of the terminal's directory (IAddinPort::GetHomeDir) that the order screens
// show: read whole, as bytes, and converted between GBK and Big5 when the string table reads from
// another resource module than the module's own.
#pragma once

#include "mfc/cstring.h"

class IAddinPort;

// What reading a file gave.
enum HomeFileResult {
    HOME_FILE_MISSING = 0, // no such file: the screen shows nothing for it
    HOME_FILE_READ,        // the text is the file's content
    HOME_FILE_UNREADABLE,  // the file is there but could not be read: the text is empty
};

// Reads the file name (relative to the terminal's directory) whole into strText. The content is a
// text: it ends at its first NUL byte (a trace line tells); a UTF-8 byte-order mark makes it read as
// UTF-8 and turned into GBK; anything else is taken as GBK and, when GetResourceInstance differs
// from the module's own resources, converted with ConvertChineseText between the port's
// GetConvertMode and GetLanguage code pages. No port or no name: missing. A file of more than
// nMaxBytes bytes is unreadable.
constexpr long HOME_FILE_MAX_BYTES = 4L * 1024 * 1024;
HomeFileResult ReadHomeFile(IAddinPort* pPort, const char* pszName, CString& strText,
                            long nMaxBytes = HOME_FILE_MAX_BYTES);

// How ReadHomeFileAt reads a file: what ReadHomeFile reads, unless a caller says otherwise.
struct HOME_FILE_RULES {
    // A larger file is unreadable.
    long nMaxBytes = HOME_FILE_MAX_BYTES;
    // A UTF-8 byte-order mark makes the text read as UTF-8 and turned into GBK; otherwise the
    // mark's bytes are taken as GBK like the rest.
    bool bUtf8Mark = true;
    // A folder of that name is there but unreadable, not missing.
    bool bFolderPresent = false;
    // What the trace lines call the file.
    const char* pszTraceName = "home file";
};

// The same reading of a file given by its whole path; with no port the text is not converted.
HomeFileResult ReadHomeFileAt(IAddinPort* pPort, const char* pszPath, CString& strText,
                              const HOME_FILE_RULES& rules = {});

// Converts a text read from the terminal's directory between GBK and Big5 as ReadHomeFile does:
// only when the string table reads from another resource module than the module's own.
void ConvertHomeText(IAddinPort* pPort, CString& strText);

// The tip of that key in section "Tips" of the terminal's "KnbsTradeTips.cfg": read whole, each
// literal backslash-r-backslash-n pair turned into a line break, cut at 4095 bytes without
// splitting a character, then converted as ConvertHomeText does. "" without a port, a file or
// the key.
CString ReadTradeTip(IAddinPort* pPort, LPCSTR pszKey);
