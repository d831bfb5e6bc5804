// Opening an address or a document outside the module, through one gate.
#include "orvanta/frame/open_address.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "orvanta/support/address_policy.h"
#include "orvanta/support/host_profile_doc.h"
#include "orvanta/support/verify.h"
#include "orvanta/support/xml_prop_exchange.h"
#include "win/shell.h"
#include "win/window_styles.h"

namespace {

// ShellExecute answers a value above this on success.
const INT_PTR kShellSuccessAbove = 32;
// How much of a refused address the trace line shows.
const int kTracedAddressMax = 96;

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// What a trace line may show of an address: no query or fragment (they may carry personal data),
// at most kTracedAddressMax bytes, control characters as '?'.
CString TraceForm(LPCSTR pszAddress) {
    CString text;
    for (const char* p = pszAddress; p && *p && text.GetLength() < kTracedAddressMax; ++p) {
        if (*p == '?' || *p == '#') {
            text += "...";
            break;
        }
        const unsigned char c = static_cast<unsigned char>(*p);
        text += (c < 0x20 || c == 0x7F) ? '?' : *p;
    }
    return text;
}

void TraceRefused(LPCSTR pszWhy, LPCSTR pszAddress) {
    DebugTrace("OpenAddress: %s; not opened: \"%s\"\n", pszWhy, TraceForm(pszAddress).GetString());
}

OpenAddressResult ShellOpen(const CString& strAddress) {
    const INT_PTR result =
        reinterpret_cast<INT_PTR>(ShellExecute(nullptr, "open", strAddress, nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= kShellSuccessAbove) {
        DebugTrace("OpenAddress: the system could not open \"%s\" (%d)\n", TraceForm(strAddress).GetString(),
                   static_cast<int>(result));
        return OPENADDR_FAILED;
    }
    return OPENADDR_BY_SHELL;
}

} // namespace

CString GetAddressUserId(IAddinPort* pPort) {
    if (!pPort)
        return CString();
    IKxClient* pClient = pPort->GetClient();
    if (!pClient)
        return CString();
    char szUserId[ADDRESS_USER_ID_MAX + 1] = "";
    {
        CHostProfileDoc doc(pClient->GetProfile());
        CXmlPropExchange px(&doc, TRUE);
        CXmlPXSection summary = px.GetRootSection().OpenSection("Summary", XML_ADD_DEFAULT);
        if (summary.IsValid())
            summary.ReadString("UID", szUserId, sizeof(szUserId), "");
    }
    pClient->Release();
    return CString(szUserId);
}

CString UrlEncodeText(LPCSTR pszText) {
    static const char kHex[] = "0123456789ABCDEF";
    CString encoded;
    for (const char* p = pszText; p && *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (IsUnreserved(c)) {
            encoded += *p;
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

CString FillAddressUserId(LPCSTR pszAddress, LPCSTR pszUserId) {
    CString address(pszAddress ? pszAddress : "");
    // CString::Replace keeps two-byte characters whole.
    address.Replace(ADDRESS_USER_ID_PLACEHOLDER, UrlEncodeText(pszUserId));
    return address;
}

OpenAddressResult OpenAddress(IAddinPort* pPort, LPCSTR pszAddress, DWORD dwFlags, LPCSTR pszUserId) {
    if (!pPort) {
        TraceRefused("no host port", pszAddress);
        return OPENADDR_REFUSED;
    }
    if (!pszAddress || !*pszAddress) {
        TraceRefused("empty address", "");
        return OPENADDR_REFUSED;
    }

    CString strAddress(pszAddress);
    if (strAddress.Find(ADDRESS_USER_ID_PLACEHOLDER) >= 0) {
        const CString strUserId = pszUserId ? CString(pszUserId) : GetAddressUserId(pPort);
        strAddress = FillAddressUserId(pszAddress, strUserId);
    }
    // Blanks around the address are not part of it (the classification ignores them too).
    strAddress.Trim(' ');

    // Local documents may come only from the terminal's directory as the host names it now.
    SetAllowedFileRoot(pPort->GetHomeDir());

    switch (ClassifyAddress(strAddress)) {
    case ADDRESS_WEB:
        if ((dwFlags & OPENADDR_HOST_VIEW) || !pPort->HasWebView()) {
            pPort->OpenUrl(strAddress);
            return OPENADDR_BY_HOST;
        }
        return ShellOpen(strAddress);
    case ADDRESS_LOCAL_FILE:
        return ShellOpen(strAddress);
    case ADDRESS_BLANK:
        TraceRefused("the empty page is for the embedded browser only", pszAddress);
        return OPENADDR_REFUSED;
    default:
        TraceRefused("neither a web address nor a document of the terminal's directory", pszAddress);
        return OPENADDR_REFUSED;
    }
}

OpenAddressResult OpenAddress(const HOST_SERVICES& services, LPCSTR pszAddress, DWORD dwFlags,
                              LPCSTR pszUserId) {
    return OpenAddress(services.pPort, pszAddress, dwFlags, pszUserId);
}
