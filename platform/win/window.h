// The headless window manager: window classes, the table of windows, their
// relations, text, styles, geometry, visibility, focus and invalidation.
//
// A window is a handle into a table of window objects. Handles are never
// reused, so a handle of a destroyed window stays invalid for good (IsWindow
// answers FALSE and every call on it fails). Everything runs on the one UI
// thread; nothing sleeps.
//
// Geometry model (fixed, so that client rectangles are defined):
// - the screen is 1280 x 1024 pixels; the work area is 1280 x 984;
// - non-client parts: WS_THICKFRAME gives a 4-pixel frame, WS_DLGFRAME (part of
//   WS_CAPTION) or WS_EX_DLGMODALFRAME a 3-pixel frame, WS_BORDER alone 1 pixel;
//   a caption (WS_CAPTION) is 18 pixels high (15 with WS_EX_TOOLWINDOW);
//   WS_EX_CLIENTEDGE adds 2 pixels and WS_EX_STATICEDGE 1 pixel on every side;
//   WS_VSCROLL / WS_HSCROLL take 16 pixels from the client area (AdjustWindowRectEx
//   ignores them, as on Windows);
// - the non-client parts are worked out when the window is created and again on
//   SetWindowPos with SWP_FRAMECHANGED, as on Windows.
// - Child windows keep their rectangle in the parent's client coordinates;
//   top-level windows in screen coordinates.
//
// Z order: a new child window goes to the bottom of its siblings (so the first
// child created is the first one GW_CHILD finds: the dialog tab order); a new
// top-level window goes to the top of its band (topmost or not).
//
// Creation (CreateWindowEx) runs as on Windows: the CBT hook (HCBT_CREATEWND),
// WM_NCCREATE, WM_CREATE (either may refuse), WM_SIZE and WM_MOVE, then for a
// WS_VISIBLE window WM_SHOWWINDOW and the position messages, and for a child
// WM_PARENTNOTIFY to its parent.
//
// Destruction (DestroyWindow): owned top-level windows first; then WM_DESTROY
// to the window and then to each of its children (top down, while all of them
// still exist); then WM_NCDESTROY bottom up (children before their parent);
// the handles are invalid afterwards. The window's timers are killed and the
// posted messages still queued for it are dropped.
#pragma once

#include "win/types.h"
#include "win/window_styles.h"

#include <string>
#include <vector>

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);
typedef LRESULT(CALLBACK* HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);
DECLARE_HANDLE(HHOOK);

typedef struct tagWNDCLASSA {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
} WNDCLASSA, *LPWNDCLASSA;
typedef WNDCLASSA WNDCLASS;
typedef LPWNDCLASSA LPWNDCLASS;

typedef struct tagWNDCLASSEXA {
    UINT cbSize;
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    LPCSTR lpszClassName;
    HICON hIconSm;
} WNDCLASSEXA, *LPWNDCLASSEXA;
typedef WNDCLASSEXA WNDCLASSEX;

typedef struct tagCREATESTRUCTA {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCSTR lpszName;
    LPCSTR lpszClass;
    DWORD dwExStyle;
} CREATESTRUCTA, *LPCREATESTRUCTA;
typedef CREATESTRUCTA CREATESTRUCT;
typedef LPCREATESTRUCTA LPCREATESTRUCT;

typedef struct tagWINDOWPOS {
    HWND hwnd;
    HWND hwndInsertAfter;
    int x;
    int y;
    int cx;
    int cy;
    UINT flags;
} WINDOWPOS, *LPWINDOWPOS, *PWINDOWPOS;

typedef struct tagSTYLESTRUCT {
    DWORD styleOld;
    DWORD styleNew;
} STYLESTRUCT, *LPSTYLESTRUCT;

typedef struct tagCBT_CREATEWNDA {
    LPCREATESTRUCTA lpcs;
    HWND hwndInsertAfter;
} CBT_CREATEWNDA, *LPCBT_CREATEWNDA;
typedef CBT_CREATEWNDA CBT_CREATEWND;
typedef LPCBT_CREATEWNDA LPCBT_CREATEWND;

typedef struct tagMINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
} MINMAXINFO, *LPMINMAXINFO;

#define MAKEINTATOM(i) ((LPCSTR)((ULONG_PTR)((WORD)(i))))

// Hooks: only WH_CBT is carried out (HCBT_CREATEWND, HCBT_DESTROYWND, HCBT_SETFOCUS).
#define WH_MSGFILTER (-1)
#define WH_GETMESSAGE 3
#define WH_CALLWNDPROC 4
#define WH_CBT 5
#define HCBT_MOVESIZE 0
#define HCBT_MINMAX 1
#define HCBT_QS 2
#define HCBT_CREATEWND 3
#define HCBT_DESTROYWND 4
#define HCBT_ACTIVATE 5
#define HCBT_CLICKSKIPPED 6
#define HCBT_KEYSKIPPED 7
#define HCBT_SYSCOMMAND 8
#define HCBT_SETFOCUS 9

#define ERROR_CLASS_ALREADY_EXISTS 1410L
#define ERROR_CLASS_DOES_NOT_EXIST 1411L
#define ERROR_CLASS_HAS_WINDOWS 1412L
#define ERROR_TLW_WITH_WSCHILD 1406L
#define ERROR_CANNOT_FIND_WND_CLASS 1407L
#define ERROR_CONTROL_ID_NOT_FOUND 1421L
#define ERROR_INVALID_HOOK_FILTER 1426L
#define ERROR_INVALID_HOOK_HANDLE 1404L

// ---- Classes ------------------------------------------------------------------
// Class names compare ignoring ASCII case; the instance handle is not part of a
// class's identity (every class is global). A name "#NNNNN" has the atom NNNNN
// (so "#32770" and MAKEINTATOM(32770) are the same class); others get atoms
// from 0xC000 on.
ATOM RegisterClassA(const WNDCLASSA* lpWndClass);
ATOM RegisterClassExA(const WNDCLASSEXA* lpWndClass);
BOOL UnregisterClassA(LPCSTR lpClassName, HINSTANCE hInstance);
BOOL GetClassInfoA(HINSTANCE hInstance, LPCSTR lpClassName, LPWNDCLASSA lpWndClass);
BOOL GetClassInfoExA(HINSTANCE hInstance, LPCSTR lpClassName, LPWNDCLASSEXA lpWndClass);
int GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount);
ULONG_PTR GetClassLongPtrA(HWND hWnd, int nIndex);
ULONG_PTR SetClassLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
inline DWORD GetClassLongA(HWND hWnd, int nIndex) {
    return static_cast<DWORD>(GetClassLongPtrA(hWnd, nIndex));
}

inline ATOM RegisterClass(const WNDCLASSA* c) {
    return RegisterClassA(c);
}
inline ATOM RegisterClassEx(const WNDCLASSEXA* c) {
    return RegisterClassExA(c);
}
inline BOOL UnregisterClass(LPCSTR n, HINSTANCE h) {
    return UnregisterClassA(n, h);
}
inline BOOL GetClassInfo(HINSTANCE h, LPCSTR n, LPWNDCLASSA c) {
    return GetClassInfoA(h, n, c);
}
inline BOOL GetClassInfoEx(HINSTANCE h, LPCSTR n, LPWNDCLASSEXA c) {
    return GetClassInfoExA(h, n, c);
}
inline int GetClassName(HWND h, LPSTR s, int n) {
    return GetClassNameA(h, s, n);
}
inline ULONG_PTR GetClassLongPtr(HWND h, int i) {
    return GetClassLongPtrA(h, i);
}
inline ULONG_PTR SetClassLongPtr(HWND h, int i, LONG_PTR v) {
    return SetClassLongPtrA(h, i, v);
}
inline DWORD GetClassLong(HWND h, int i) {
    return GetClassLongA(h, i);
}

// ---- Creation and destruction ---------------------------------------------------
HWND CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X, int Y,
                     int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                     LPVOID lpParam);
inline HWND CreateWindowEx(DWORD ex, LPCSTR cls, LPCSTR name, DWORD style, int x, int y, int w, int h,
                           HWND parent, HMENU menu, HINSTANCE inst, LPVOID param) {
    return CreateWindowExA(ex, cls, name, style, x, y, w, h, parent, menu, inst, param);
}
inline HWND CreateWindowA(LPCSTR cls, LPCSTR name, DWORD style, int x, int y, int w, int h, HWND parent,
                          HMENU menu, HINSTANCE inst, LPVOID param) {
    return CreateWindowExA(0, cls, name, style, x, y, w, h, parent, menu, inst, param);
}
inline HWND CreateWindow(LPCSTR cls, LPCSTR name, DWORD style, int x, int y, int w, int h, HWND parent,
                         HMENU menu, HINSTANCE inst, LPVOID param) {
    return CreateWindowExA(0, cls, name, style, x, y, w, h, parent, menu, inst, param);
}
BOOL DestroyWindow(HWND hWnd);
BOOL IsWindow(HWND hWnd);

// The default window procedure (see defwindowproc.cpp for what it answers).
LRESULT DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
inline LRESULT DefWindowProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefWindowProcA(h, m, w, l);
}
LRESULT CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
inline LRESULT CallWindowProc(WNDPROC p, HWND h, UINT m, WPARAM w, LPARAM l) {
    return CallWindowProcA(p, h, m, w, l);
}

// ---- Window data ----------------------------------------------------------------
// GWL_STYLE / GWL_EXSTYLE changes send WM_STYLECHANGING and WM_STYLECHANGED (the
// client area follows on SWP_FRAMECHANGED); GWL_ID, GWLP_USERDATA, GWLP_WNDPROC,
// GWLP_HINSTANCE, GWLP_HWNDPARENT (the owner of a top-level window); offsets
// from 0 address the class's extra window bytes (cbWndExtra). A bad index gives 0
// and ERROR_INVALID_INDEX.
#define ERROR_INVALID_INDEX 1413L
LONG_PTR GetWindowLongPtrA(HWND hWnd, int nIndex);
LONG_PTR SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong);
LONG GetWindowLongA(HWND hWnd, int nIndex);
LONG SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong);
inline LONG_PTR GetWindowLongPtr(HWND h, int i) {
    return GetWindowLongPtrA(h, i);
}
inline LONG_PTR SetWindowLongPtr(HWND h, int i, LONG_PTR v) {
    return SetWindowLongPtrA(h, i, v);
}
inline LONG GetWindowLong(HWND h, int i) {
    return GetWindowLongA(h, i);
}
inline LONG SetWindowLong(HWND h, int i, LONG v) {
    return SetWindowLongA(h, i, v);
}

// Text goes through the window procedure (WM_SETTEXT / WM_GETTEXT /
// WM_GETTEXTLENGTH); the default procedure keeps it. GetWindowText copies at
// most nMaxCount - 1 bytes, never half of a double-byte character, and always
// terminates.
BOOL SetWindowTextA(HWND hWnd, LPCSTR lpString);
int GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount);
int GetWindowTextLengthA(HWND hWnd);
inline BOOL SetWindowText(HWND h, LPCSTR s) {
    return SetWindowTextA(h, s);
}
inline int GetWindowText(HWND h, LPSTR s, int n) {
    return GetWindowTextA(h, s, n);
}
inline int GetWindowTextLength(HWND h) {
    return GetWindowTextLengthA(h);
}

// Window properties.
BOOL SetPropA(HWND hWnd, LPCSTR lpString, HANDLE hData);
HANDLE GetPropA(HWND hWnd, LPCSTR lpString);
HANDLE RemovePropA(HWND hWnd, LPCSTR lpString);
inline BOOL SetProp(HWND h, LPCSTR s, HANDLE d) {
    return SetPropA(h, s, d);
}
inline HANDLE GetProp(HWND h, LPCSTR s) {
    return GetPropA(h, s);
}
inline HANDLE RemoveProp(HWND h, LPCSTR s) {
    return RemovePropA(h, s);
}

// ---- Relations ------------------------------------------------------------------
// GetParent: the parent of a child window, the owner of a WS_POPUP window, else null.
HWND GetParent(HWND hWnd);
HWND SetParent(HWND hWndChild, HWND hWndNewParent);
HWND GetAncestor(HWND hwnd, UINT gaFlags);
HWND GetWindow(HWND hWnd, UINT uCmd);
HWND GetTopWindow(HWND hWnd);
inline HWND GetNextWindow(HWND h, UINT cmd) {
    return GetWindow(h, cmd);
}
HWND GetDesktopWindow();
BOOL IsChild(HWND hWndParent, HWND hWnd);
// The first child (in Z order) with that control ID, or null (ERROR_CONTROL_ID_NOT_FOUND).
HWND GetDlgItem(HWND hDlg, int nIDDlgItem);
int GetDlgCtrlID(HWND hWnd);
// Top-level windows only, in Z order; the class compares ignoring ASCII case, the
// title byte for byte; null matches any.
HWND FindWindowA(LPCSTR lpClassName, LPCSTR lpWindowName);
HWND FindWindowExA(HWND hWndParent, HWND hWndChildAfter, LPCSTR lpszClass, LPCSTR lpszWindow);
inline HWND FindWindow(LPCSTR c, LPCSTR t) {
    return FindWindowA(c, t);
}
inline HWND FindWindowEx(HWND p, HWND a, LPCSTR c, LPCSTR t) {
    return FindWindowExA(p, a, c, t);
}
BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam);
// All descendants, depth first in Z order.
BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam);

// ---- Geometry -------------------------------------------------------------------
BOOL GetWindowRect(HWND hWnd, LPRECT lpRect);
BOOL GetClientRect(HWND hWnd, LPRECT lpRect);
BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint);
BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint);
// From one window's client coordinates to another's (null = the screen);
// returns MAKELONG(dx, dy).
int MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints);
BOOL MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint);
// WM_WINDOWPOSCHANGING (the procedure may change the WINDOWPOS), then the
// change, then WM_WINDOWPOSCHANGED, whose default processing sends WM_MOVE and
// WM_SIZE when the client area moved or changed size. Negative sizes count as 0.
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags);
BOOL BringWindowToTop(HWND hWnd);
BOOL AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu);
BOOL AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle);
// The deepest visible, enabled window under a screen point, or null.
HWND WindowFromPoint(POINT Point);
// The parent itself or the child of it (any state) under a client point; null outside.
HWND ChildWindowFromPoint(HWND hWndParent, POINT Point);
int GetSystemMetrics(int nIndex);

#define SPI_GETWORKAREA 0x0030
BOOL SystemParametersInfoA(UINT uiAction, UINT uiParam, PVOID pvParam, UINT fWinIni);
inline BOOL SystemParametersInfo(UINT a, UINT p, PVOID pv, UINT f) {
    return SystemParametersInfoA(a, p, pv, f);
}

// ---- State ----------------------------------------------------------------------
// ShowWindow sends WM_SHOWWINDOW and the position messages only when the
// visibility changes; it returns the previous visibility. Hiding the focus window
// (or its ancestor) moves the focus to the hidden window's parent.
BOOL ShowWindow(HWND hWnd, int nCmdShow);
// Visible only when the window and every parent up to the top carry WS_VISIBLE.
BOOL IsWindowVisible(HWND hWnd);
// Returns whether the window was disabled before; sends WM_ENABLE on a change.
// Disabling the focus window leaves the focus where it is, as on Windows.
BOOL EnableWindow(HWND hWnd, BOOL bEnable);
BOOL IsWindowEnabled(HWND hWnd);
BOOL IsIconic(HWND hWnd);
BOOL IsZoomed(HWND hWnd);

// Focus: WM_KILLFOCUS to the old window, then WM_SETFOCUS to the new one; the
// top-level window of the new focus becomes the active window. Returns the old
// focus. A CBT hook may refuse (HCBT_SETFOCUS).
HWND SetFocus(HWND hWnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hWnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND hWnd);
HWND GetForegroundWindow();
HWND SetCapture(HWND hWnd);
HWND GetCapture();
BOOL ReleaseCapture();

// Invalidation is recorded (see wm::GetPaintState); UpdateWindow and
// RedrawWindow(RDW_UPDATENOW) send WM_PAINT to visible windows that are invalid.
// The message loop does not make WM_PAINT by itself.
BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
BOOL ValidateRect(HWND hWnd, const RECT* lpRect);
BOOL UpdateWindow(HWND hWnd);
BOOL RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags);
BOOL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase);

// ---- Hooks ----------------------------------------------------------------------
HHOOK SetWindowsHookExA(int idHook, HOOKPROC lpfn, HINSTANCE hmod, DWORD dwThreadId);
inline HHOOK SetWindowsHookEx(int id, HOOKPROC fn, HINSTANCE h, DWORD t) {
    return SetWindowsHookExA(id, fn, h, t);
}
BOOL UnhookWindowsHookEx(HHOOK hhk);
LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam);

// ---- Stand-in extras: inspection for tests and drivers ---------------------------
namespace wm {

// What invalidation and painting a window has seen.
struct PaintState {
    int invalidations = 0;        // InvalidateRect / RedrawWindow(RDW_INVALIDATE) calls
    int erasingInvalidations = 0; // ... of them with erasing
    int paints = 0;               // WM_PAINT messages sent
    int redraws = 0;              // UpdateWindow / RedrawWindow calls
    bool invalid = false;         // an update is pending
    bool erase = false;           // the pending update erases
    RECT lastInvalid{};           // the last rectangle invalidated (client coordinates)
};
PaintState GetPaintState(HWND hWnd);

// The class library's window object attached to a window (one per window), or
// null. The window manager keeps it only; it never calls it.
void SetWindowObject(HWND hWnd, void* pObject);
void* GetWindowObject(HWND hWnd);

// The top-level windows in Z order (top first), and a window's children.
std::vector<HWND> TopLevelWindows();
std::vector<HWND> ChildWindows(HWND hWnd);
// The class name of a window ("" for an invalid handle).
std::string ClassNameOf(HWND hWnd);
// The text the default procedure keeps for a window, without sending a message.
std::string StoredTextOf(HWND hWnd);
// The number of live windows (the desktop not counted).
size_t WindowCount();

// Observers told about every window that goes away, after its WM_NCDESTROY and
// before its handle turns invalid. Returns a cookie for RemoveDestroyObserver.
typedef void (*DestroyObserver)(HWND hWnd, void* context);
int AddDestroyObserver(DestroyObserver fn, void* context);
void RemoveDestroyObserver(int cookie);

} // namespace wm
