// Which addresses the module may open or show.
//
// Every place that hands an address or a document to something outside the
// module (the embedded browser's navigations, the "open an address or
// document" helper) classifies it here first and refuses what is not allowed:
//   - web addresses: "http://" or "https://" (any letter case) with a host;
//   - "about:blank" (the empty page the browser starts from);
//   - local files inside the terminal's directory: a drive path ("C:\dir\a.html"),
//     a rooted path ("\dir\a.html", "/dir/a.html") or a "file:" address of one,
//     that names an existing regular file whose real location (after "..",
//     case-insensitive lookup and symbolic links are resolved) lies inside the
//     allowed root.
// Anything else is refused: other schemes (javascript:, vbscript:, data:, res:,
// mk:, ...), relative paths, network paths, files outside the root, folders,
// files that do not exist, and any text with control characters. Blanks around
// the address are ignored.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

enum AddressClass {
    ADDRESS_REFUSED = 0,
    ADDRESS_WEB = 1,        // http or https
    ADDRESS_BLANK = 2,      // about:blank
    ADDRESS_LOCAL_FILE = 3, // an existing file inside the allowed root
};

// Sets the terminal's directory, the one root under which local files may be
// opened (a Windows-style path as the host gives it, or a Linux path). Null or
// "" clears it: then no local file is allowed. Module-wide; the frame sets it
// from the host's home directory.
void SetAllowedFileRoot(LPCSTR directory);
CString GetAllowedFileRoot();

AddressClass ClassifyAddress(LPCSTR address);

// What the embedded browser may navigate to: web addresses, about:blank and
// local files inside the root.
BOOL IsBrowserAddressAllowed(LPCSTR address);

// Short English name of a class, for trace lines ("refused", "web", "blank", "local file").
LPCSTR AddressClassName(AddressClass kind);
