// Hosting a control of this platform (CLSID_WebBrowser) in a child window, as
// a container does for an ActiveX control.
//
// CreateControlWindow creates the control object and a window of the class
// "OleControlHost" for it. The control gets the container's own client site,
// which answers only for IOleClientSite (no IDocHostUIHandler: the control
// then shows its standard menus). When the window is destroyed the container
// closes the control, takes its site back and lets go of it.
#pragma once

#include "com/ole.h"
#include "com/unknown.h"
#include "win/types.h"

#define OLE_CONTROL_HOST_CLASS "OleControlHost"

// Null when the control cannot be created (class not available) or the window
// cannot be made; GetLastError tells which window error, if any.
HWND CreateControlWindow(REFCLSID clsid, LPCSTR windowName, DWORD style, const RECT& rect, HWND parent,
                         UINT id);

// The control's IUnknown inside a window made by CreateControlWindow, without a
// new reference (the window holds one while it exists); null for other windows.
IUnknown* GetControlUnknown(HWND hwnd);

// The container's client site of that window (without a new reference), or null.
IOleClientSite* GetControlContainerSite(HWND hwnd);
