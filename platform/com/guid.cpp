/*
 * Defines the identifiers that guid.h declares, nearly all of them built by MakeId from one
 * number.
 */
#include "com/guid.h"

namespace {

// All identifiers of this platform share one pattern: Data1 numbers them.
constexpr GUID MakeId(DWORD n) {
    // Only Data1 varies, so every n must be unique: two equal numbers would make IsEqualGUID take
    // two interfaces for one.
    return GUID{n, 0x4F52, 0x5641, {0x4E, 0x54, 0x41, 0x43, 0x4F, 0x4D, 0x00, 0x01}};
}

} // namespace

// Stays distinct from every MakeId result, even for n = 0, because those have a nonzero Data2.
const GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

const IID IID_IUnknown = MakeId(0x0C0A0001);
const IID IID_IDispatch = MakeId(0x0C0A0002);
const IID IID_ISequentialStream = MakeId(0x0C0A0003);
const IID IID_IStream = MakeId(0x0C0A0004);
const IID IID_IPersist = MakeId(0x0C0A0005);
const IID IID_IPersistStreamInit = MakeId(0x0C0A0006);
const IID IID_IConnectionPointContainer = MakeId(0x0C0A0007);
const IID IID_IConnectionPoint = MakeId(0x0C0A0008);

const IID IID_IOleObject = MakeId(0x0C0A0101);
const IID IID_IOleClientSite = MakeId(0x0C0A0102);
const IID IID_IOleCommandTarget = MakeId(0x0C0A0103);
const IID IID_IOleContainer = MakeId(0x0C0A0104);
const IID IID_IDocHostUIHandler = MakeId(0x0C0A0105);

const CLSID CLSID_WebBrowser = MakeId(0x0C0A0201);
const IID IID_IWebBrowser2 = MakeId(0x0C0A0202);
const IID DIID_DWebBrowserEvents2 = MakeId(0x0C0A0203);
