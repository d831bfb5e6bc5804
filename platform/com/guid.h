// Interface and class identifiers. Each interface the stand-in knows has one
// constant here; the values are this platform's own and only have to differ
// from each other.
#pragma once

#include "win/types.h"

#include <cstring>

typedef struct _GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
} GUID;

typedef GUID IID;
typedef GUID CLSID;
typedef const IID& REFIID;
typedef const CLSID& REFCLSID;
typedef const GUID& REFGUID;
typedef IID* LPIID;
typedef CLSID* LPCLSID;

inline BOOL IsEqualGUID(REFGUID a, REFGUID b) {
    return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}
inline BOOL IsEqualIID(REFIID a, REFIID b) {
    return IsEqualGUID(a, b);
}
inline BOOL IsEqualCLSID(REFCLSID a, REFCLSID b) {
    return IsEqualGUID(a, b);
}
inline bool operator==(REFGUID a, REFGUID b) {
    return IsEqualGUID(a, b) != FALSE;
}

extern const GUID GUID_NULL;

// Core interfaces
extern const IID IID_IUnknown;
extern const IID IID_IDispatch;
extern const IID IID_ISequentialStream;
extern const IID IID_IStream;
extern const IID IID_IPersist;
extern const IID IID_IPersistStreamInit;
extern const IID IID_IConnectionPointContainer;
extern const IID IID_IConnectionPoint;

// OLE embedding
extern const IID IID_IOleObject;
extern const IID IID_IOleClientSite;
extern const IID IID_IOleCommandTarget;
extern const IID IID_IOleContainer;
extern const IID IID_IDocHostUIHandler;

// The web browser control
extern const CLSID CLSID_WebBrowser;
extern const IID IID_IWebBrowser2;
extern const IID DIID_DWebBrowserEvents2;
