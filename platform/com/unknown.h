// IUnknown, the root of every COM interface, and the helpers around it.
//
// Interfaces are C++ structs with pure virtual methods; an object answers
// QueryInterface for the identifiers of com/guid.h. AddRef and Release return
// the new count; an object deletes itself when Release brings it to 0.
#pragma once

#include "com/guid.h"
#include "com/hresult.h"
#include "win/types.h"

#include <initializer_list>

#define STDMETHODCALLTYPE
#define STDAPI extern "C" HRESULT
#define STDMETHOD(method) virtual HRESULT STDMETHODCALLTYPE method
#define STDMETHOD_(type, method) virtual type STDMETHODCALLTYPE method
#define STDMETHODIMP HRESULT STDMETHODCALLTYPE
#define STDMETHODIMP_(type) type STDMETHODCALLTYPE
#define PURE = 0

struct IUnknown {
    STDMETHOD(QueryInterface)(REFIID riid, void** ppvObject) PURE;
    STDMETHOD_(ULONG, AddRef)() PURE;
    STDMETHOD_(ULONG, Release)() PURE;
};
typedef IUnknown* LPUNKNOWN;

// Class contexts of CoCreateInstance (only the in-process server exists here).
#define CLSCTX_INPROC_SERVER 0x1
#define CLSCTX_INPROC_HANDLER 0x2
#define CLSCTX_LOCAL_SERVER 0x4
#define CLSCTX_ALL 0x17

// Creates an object of a class this platform provides (CLSID_WebBrowser) and
// asks it for riid. Aggregation is not supported (CLASS_E_NOAGGREGATION);
// an unknown class gives REGDB_E_CLASSNOTREG. *ppv is null on failure.
HRESULT CoCreateInstance(REFCLSID rclsid, LPUNKNOWN pUnkOuter, DWORD dwClsContext, REFIID riid, LPVOID* ppv);

// Task memory: what a callee allocates for its caller to free (strings handed
// out by TranslateUrl or GetOptionKeyPath). CoTaskMemFree(NULL) does nothing.
LPVOID CoTaskMemAlloc(SIZE_T cb);
void CoTaskMemFree(LPVOID pv);

// One interface an object answers for: its identifier and the object's pointer
// of that interface type.
struct ComInterface {
    const IID& iid;
    void* pointer;
};

// QueryInterface as the platform's objects answer it: E_POINTER without an
// out-pointer; otherwise *ppv is the pointer listed for riid, with a reference
// taken through self, or null and E_NOINTERFACE.
inline HRESULT QueryInterfaceFrom(IUnknown* self, REFIID riid, void** ppv,
                                  std::initializer_list<ComInterface> interfaces) {
    if (!ppv) {
        return E_POINTER;
    }
    *ppv = nullptr;
    for (const ComInterface& i : interfaces) {
        if (riid == i.iid) {
            *ppv = i.pointer;
            self->AddRef();
            return S_OK;
        }
    }
    return E_NOINTERFACE;
}

// Releases *pp when it is set and nulls it.
template <class T> inline void SafeRelease(T*& p) {
    if (p) {
        p->Release();
        p = nullptr;
    }
}
