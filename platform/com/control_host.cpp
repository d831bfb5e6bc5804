/*
 * Puts a COM control in a window of its own. CreateControlWindow registers the window class when
 * needed and hands the class id over as the create parameter. HostProc then creates the control in
 * WM_CREATE, gives it a ContainerSite and stores that site as a window property. The lookup
 * functions read this property, so the window handle is the key to both objects. ReleaseControl
 * undoes it all when the window goes.
 */
#include "com/control_host.h"

#include "com/live_objects.h"
#include "win/messages.h"
#include "win/window.h"

namespace {

const char kHostProperty[] = "OleControlHost.Site";

// The container's site for one control window.
class ContainerSite final : public IOleClientSite {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        IOleClientSite* site = this;
        return QueryInterfaceFrom(site, riid, ppv, {{IID_IUnknown, site}, {IID_IOleClientSite, site}});
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_ref; }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG ref = --m_ref;
        if (ref == 0) {
            delete this;
        }
        return ref;
    }

    STDMETHODIMP SaveObject() override { return S_OK; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** ppmk) override {
        if (ppmk) {
            *ppmk = nullptr;
        }
        return E_NOTIMPL;
    }
    STDMETHODIMP GetContainer(IOleContainer** ppContainer) override {
        if (ppContainer) {
            *ppContainer = nullptr;
        }
        return E_NOINTERFACE;
    }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // Owned through the reference that CoCreateInstance returned. ReleaseControl gives it back;
    // the destructor does not.
    IUnknown* control = nullptr; // the window's reference

private:
    ~ContainerSite() = default;
    comprobe::LiveObject m_live;
    ULONG m_ref = 1;
};

ContainerSite* SiteOf(HWND hwnd) {
    return static_cast<ContainerSite*>(GetPropA(hwnd, kHostProperty));
}

void ReleaseControl(HWND hwnd) {
    ContainerSite* site = SiteOf(hwnd);
    if (!site) {
        return;
    }
    // Removing the property first makes a second call find nothing, so WM_DESTROY followed by
    // WM_NCDESTROY releases only once. A lookup made from inside Close gets null too.
    RemovePropA(hwnd, kHostProperty);
    if (IUnknown* control = site->control) {
        site->control = nullptr;
        IOleObject* ole = nullptr;
        if (SUCCEEDED(control->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole)))) {
            ole->Close(OLECLOSE_NOSAVE);
            // The control may outlive the window if someone else holds a reference, so it loses
            // its site before it is released.
            ole->SetClientSite(nullptr);
            ole->Release();
        }
        control->Release();
    }
    // Drops the reference the site was born with (m_ref = 1).
    site->Release();
}

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE: {
        auto* cs = reinterpret_cast<LPCREATESTRUCTA>(lParam);
        // Points at a local variable of CreateControlWindow, so it is valid only while the window
        // is being created.
        const CLSID* clsid = static_cast<const CLSID*>(cs->lpCreateParams);
        if (!clsid) {
            // Returning -1 from WM_CREATE makes CreateWindowExA destroy the window and return
            // null.
            return -1;
        }
        IUnknown* control = nullptr;
        if (FAILED(CoCreateInstance(*clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                    reinterpret_cast<void**>(&control)))) {
            return -1;
        }
        auto* site = new ContainerSite();
        site->control = control;
        // The property takes over the site's first reference without AddRef. It is set before
        // SetClientSite so that lookups made during that call already work.
        SetPropA(hwnd, kHostProperty, site);
        IOleObject* ole = nullptr;
        if (SUCCEEDED(control->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole)))) {
            ole->SetClientSite(site);
            ole->Release();
        }
        return 0;
    }
    case WM_DESTROY:
        ReleaseControl(hwnd);
        break;
    case WM_NCDESTROY:
        ReleaseControl(hwnd); // a window whose creation was refused gets no WM_DESTROY
        break;
    case WM_ERASEBKGND:
        return 1; // the control paints its whole area
    default:
        break;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

bool RegisterHostClass() {
    WNDCLASSA existing;
    if (GetClassInfoA(nullptr, OLE_CONTROL_HOST_CLASS, &existing)) {
        return true;
    }
    WNDCLASSA wc{};
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = OLE_CONTROL_HOST_CLASS;
    return RegisterClassA(&wc) != 0;
}

} // namespace

HWND CreateControlWindow(REFCLSID clsid, LPCSTR windowName, DWORD style, const RECT& rect, HWND parent,
                         UINT id) {
    if (!RegisterHostClass()) {
        return nullptr;
    }
    // CreateWindowExA takes a non-const pointer, hence the copy. It lives long enough because
    // WM_CREATE is handled before the call returns.
    CLSID which = clsid;
    // The rectangle holds edges but the window wants a size: left 10 and right 210 give a width of
    // 200.
    return CreateWindowExA(0, OLE_CONTROL_HOST_CLASS, windowName, style, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, &which);
}

IUnknown* GetControlUnknown(HWND hwnd) {
    if (!hwnd || !IsWindow(hwnd)) {
        return nullptr;
    }
    ContainerSite* site = SiteOf(hwnd);
    return site ? site->control : nullptr;
}

IOleClientSite* GetControlContainerSite(HWND hwnd) {
    if (!hwnd || !IsWindow(hwnd)) {
        return nullptr;
    }
    return SiteOf(hwnd);
}
