// Cursors, icons and images. Nothing is drawn: a cursor or icon is a handle
// that stands for a resource ID, and the cursor the program set last is
// recorded. Every icon and cursor ID loads (there are no image resources to
// miss), so LoadIcon / LoadImage never fail for a valid module.
#pragma once

#include "win/types.h"

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)
#define IDC_HELP MAKEINTRESOURCE(32651)

#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDI_WINLOGO MAKEINTRESOURCE(32517)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK

#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2
#define LR_DEFAULTCOLOR 0x00000000
#define LR_MONOCHROME 0x00000001
#define LR_LOADFROMFILE 0x00000010
#define LR_LOADTRANSPARENT 0x00000020
#define LR_DEFAULTSIZE 0x00000040
#define LR_SHARED 0x00008000

HCURSOR LoadCursorA(HINSTANCE hInstance, LPCSTR lpCursorName);
inline HCURSOR LoadCursor(HINSTANCE h, LPCSTR n) {
    return LoadCursorA(h, n);
}
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
BOOL DestroyCursor(HCURSOR hCursor);
int ShowCursor(BOOL bShow);
BOOL GetCursorPos(LPPOINT lpPoint);
BOOL SetCursorPos(int X, int Y);

HICON LoadIconA(HINSTANCE hInstance, LPCSTR lpIconName);
inline HICON LoadIcon(HINSTANCE h, LPCSTR n) {
    return LoadIconA(h, n);
}
HANDLE LoadImageA(HINSTANCE hInst, LPCSTR name, UINT type, int cx, int cy, UINT fuLoad);
inline HANDLE LoadImage(HINSTANCE h, LPCSTR n, UINT t, int cx, int cy, UINT f) {
    return LoadImageA(h, n, t, cx, cy, f);
}
BOOL DestroyIcon(HICON hIcon);

namespace wm {

// What a cursor, icon or image handle stands for.
struct ImageInfo {
    UINT type = 0;              // IMAGE_ICON, IMAGE_CURSOR, IMAGE_BITMAP
    HINSTANCE module = nullptr; // null for the system's own
    UINT id = 0;                // resource ID (0 for a named one)
    int cx = 0;
    int cy = 0;
};
bool GetImageInfo(HANDLE h, ImageInfo* info);
// The resource ID behind a cursor handle (32514 for IDC_WAIT ...), 0 when unknown.
UINT CursorId(HCURSOR h);
// How often SetCursor was called.
int SetCursorCount();

} // namespace wm
