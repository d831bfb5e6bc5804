// Opening an address or a document outside the module. Every web address and
// every document of the terminal's directory that the module hands to the
// host or to the system goes through OpenAddress, so that one place decides
// what may leave:
//   - "@@@@@@@@" in the address is replaced, at every occurrence, by the
//     URL-encoded user ID (so that an ID can never add a scheme, a path or a
//     query of its own);
//   - http and https addresses are handed to the host's page view
//     (IAddinPort::OpenUrl) when IAddinPort::HasWebView answers 0, and opened
//     with ShellExecute ("open", SW_SHOWNORMAL, no owner) otherwise;
//   - an existing file inside the terminal's directory (IAddinPort::GetHomeDir)
//     is opened with ShellExecute;
//   - anything else (other schemes, relative names, files outside that
//     directory or missing, about:blank, control characters) is refused with a
//     trace line and nothing is opened.
// The classification is that of orvanta/support/address_policy.h; the helper
// sets the allowed root from the port's home directory before it classifies.
#pragma once

#include "mfc/cstring.h"
#include "orvanta/frame/host_services.h"
#include "win/types.h"

// The placeholder of the user ID in configured addresses.
#define ADDRESS_USER_ID_PLACEHOLDER "@@@@@@@@"
// The user ID put into addresses keeps at most this many bytes.
#define ADDRESS_USER_ID_MAX 15

enum OpenAddressResult {
    OPENADDR_REFUSED = 0,  // not an address the module may open; a trace line says so
    OPENADDR_BY_HOST = 1,  // handed to IAddinPort::OpenUrl
    OPENADDR_BY_SHELL = 2, // opened with ShellExecute
    OPENADDR_FAILED = 3,   // allowed, but ShellExecute reported a failure (traced)
};

// Flags of OpenAddress.
// A web address always goes to the host's page view (IAddinPort::OpenUrl), whatever
// IAddinPort::HasWebView answers: for pages of the host's own page server.
#define OPENADDR_HOST_VIEW 0x0001

// The user ID that replaces the placeholder: attribute "UID" of the element "Summary" of the
// client profile, at most ADDRESS_USER_ID_MAX bytes; "" without a port, a client service, the
// element or the attribute.
CString GetAddressUserId(IAddinPort* pPort);

// Percent-encodes every byte other than the unreserved A-Z, a-z, 0-9, '-', '.', '_' and '~'
// ("%XX", upper-case hex digits); GBK bytes are encoded byte by byte.
CString UrlEncodeText(LPCSTR pszText);

// The address with every placeholder replaced by the URL-encoded user ID (null: ""). A '@' that is
// the second byte of a Chinese character is not part of a placeholder.
CString FillAddressUserId(LPCSTR pszAddress, LPCSTR pszUserId);

// Opens the address as described above. pszUserId: the ID for the placeholder; null reads it
// with GetAddressUserId (only when the address holds a placeholder). Without a port nothing is
// opened.
OpenAddressResult OpenAddress(IAddinPort* pPort, LPCSTR pszAddress, DWORD dwFlags = 0,
                              LPCSTR pszUserId = nullptr);
OpenAddressResult OpenAddress(const HOST_SERVICES& services, LPCSTR pszAddress, DWORD dwFlags = 0,
                              LPCSTR pszUserId = nullptr);
