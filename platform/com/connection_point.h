// Connection points: how a container registers its event sink with an object
// that fires events. Advise asks the sink for the point's interface (for the
// web browser DIID_DWebBrowserEvents2) and keeps a reference until Unadvise.
#pragma once

#include "com/unknown.h"

struct IEnumConnections : IUnknown {};
struct IEnumConnectionPoints : IUnknown {};
struct IConnectionPointContainer;

struct IConnectionPoint : IUnknown {
    STDMETHOD(GetConnectionInterface)(IID* pIID) PURE;
    STDMETHOD(GetConnectionPointContainer)(IConnectionPointContainer** ppCPC) PURE;
    STDMETHOD(Advise)(IUnknown* pUnkSink, DWORD* pdwCookie) PURE;
    STDMETHOD(Unadvise)(DWORD dwCookie) PURE;
    STDMETHOD(EnumConnections)(IEnumConnections** ppEnum) PURE;
};

struct IConnectionPointContainer : IUnknown {
    STDMETHOD(EnumConnectionPoints)(IEnumConnectionPoints** ppEnum) PURE;
    STDMETHOD(FindConnectionPoint)(REFIID riid, IConnectionPoint** ppCP) PURE;
};
