// The dialog manager: dialogs made from templates (win/dlgtemplate.h), the
// dialog window class "#32770" and its default procedure, the keyboard
// interface of dialogs, and modal dialogs with their nested message loop.
//
// Creation (CreateDialogIndirectParam) runs as on Windows: the dialog window
// is created hidden (its WM_SIZE and WM_MOVE come during that, before any
// control exists); then it gets WM_SETFONT with the template's font (宋体 9 pt
// when none is given); then each control of the table is created in order, in
// the converted rectangle, gets WM_SETFONT and its initial combo or list
// items; then WM_INITDIALOG (wParam: the first tab stop) goes to the dialog,
// and when it answers TRUE the focus goes to that first tab stop (an edit gets
// all its text selected). A control whose class is unknown fails the dialog
// unless the template has DS_NOFAILCREATE. A template with WS_VISIBLE is
// shown last.
//
// The keyboard (IsDialogMessage): Tab and Shift+Tab move through the tab
// stops (WS_TABSTOP, visible and enabled, in Z order, wrapping around); the
// arrow keys move within a group (from a WS_GROUP control to the next one) and
// click automatic radio buttons; Enter gives WM_COMMAND of the focused push
// button, else of the default button (DM_GETDEFID), else IDOK; Escape gives
// WM_COMMAND IDCANCEL. A control that asks for keys (WM_GETDLGCODE) gets them.
// Closing the dialog (WM_CLOSE, or SC_CLOSE from the system menu) gives
// WM_COMMAND IDCANCEL.
//
// Modal dialogs (DialogBoxParam, and the class library's DoModal through
// dlg::RunModalLoop) disable their owner and run a nested loop. When the loop
// runs out of work while the dialog is still open, the UI driver
// (win/uidriver.h) is asked for the user's next action; with none, the dialog
// ends with IDCANCEL and an unattended dialog is recorded.
#pragma once

#include "win/dlgtemplate.h"
#include "win/types.h"

typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

HWND CreateDialogIndirectParamA(HINSTANCE hInstance, const DLGTEMPLATEDEF* lpTemplate, HWND hWndParent,
                                DLGPROC lpDialogFunc, LPARAM dwInitParam);
// The template by ID from the resource module (null when it has none).
HWND CreateDialogParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                        LPARAM dwInitParam);
// Returns the value given to EndDialog, or -1 when the dialog could not be made.
INT_PTR DialogBoxIndirectParamA(HINSTANCE hInstance, const DLGTEMPLATEDEF* lpTemplate, HWND hWndParent,
                                DLGPROC lpDialogFunc, LPARAM dwInitParam);
INT_PTR DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                        LPARAM dwInitParam);
BOOL EndDialog(HWND hDlg, INT_PTR nResult);
LRESULT DefDlgProcA(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam);
BOOL IsDialogMessageA(HWND hDlg, LPMSG lpMsg);

inline HWND CreateDialogIndirectParam(HINSTANCE h, const DLGTEMPLATEDEF* t, HWND p, DLGPROC f, LPARAM l) {
    return CreateDialogIndirectParamA(h, t, p, f, l);
}
inline HWND CreateDialogParam(HINSTANCE h, LPCSTR t, HWND p, DLGPROC f, LPARAM l) {
    return CreateDialogParamA(h, t, p, f, l);
}
inline HWND CreateDialog(HINSTANCE h, LPCSTR t, HWND p, DLGPROC f) {
    return CreateDialogParamA(h, t, p, f, 0);
}
inline INT_PTR DialogBoxIndirectParam(HINSTANCE h, const DLGTEMPLATEDEF* t, HWND p, DLGPROC f, LPARAM l) {
    return DialogBoxIndirectParamA(h, t, p, f, l);
}
inline INT_PTR DialogBoxParam(HINSTANCE h, LPCSTR t, HWND p, DLGPROC f, LPARAM l) {
    return DialogBoxParamA(h, t, p, f, l);
}
inline INT_PTR DialogBox(HINSTANCE h, LPCSTR t, HWND p, DLGPROC f) {
    return DialogBoxParamA(h, t, p, f, 0);
}
inline LRESULT DefDlgProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefDlgProcA(h, m, w, l);
}
inline BOOL IsDialogMessage(HWND h, LPMSG m) {
    return IsDialogMessageA(h, m);
}

// The next (or previous) tab stop after hCtl among the dialog's controls:
// visible, enabled, WS_TABSTOP, in Z order, wrapping around. A null hCtl starts
// at the beginning (the end). hCtl itself when there is no other one.
HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
// The next (or previous) visible, enabled control within hCtl's group.
HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious);
// Dialog units to pixels with the fixed base unit (6 x 12).
BOOL MapDialogRect(HWND hDlg, LPRECT lpRect);
// MAKELONG(6, 12): the base unit in pixels.
LONG GetDialogBaseUnits();

BOOL SetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPCSTR lpString);
UINT GetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPSTR lpString, int cchMax);
BOOL SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned);
// Reads a decimal number (blanks around it allowed); *lpTranslated FALSE and 0
// when the text is not one or does not fit.
UINT GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned);
BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck);
UINT IsDlgButtonChecked(HWND hDlg, int nIDButton);
BOOL CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
LRESULT SendDlgItemMessageA(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam);
inline BOOL SetDlgItemText(HWND h, int id, LPCSTR s) {
    return SetDlgItemTextA(h, id, s);
}
inline UINT GetDlgItemText(HWND h, int id, LPSTR s, int n) {
    return GetDlgItemTextA(h, id, s, n);
}
inline LRESULT SendDlgItemMessage(HWND h, int id, UINT m, WPARAM w, LPARAM l) {
    return SendDlgItemMessageA(h, id, m, w, l);
}

namespace dlg {

// The font the dialog manager gives dialogs without one of their own.
HFONT DefaultFont();
// The template a dialog was made from (null for none).
const DLGTEMPLATEDEF* TemplateOf(HWND hDlg);
// Whether EndDialog was called, and with what.
bool IsEnded(HWND hDlg, INT_PTR* pResult = nullptr);
// Whether the window is a dialog of the dialog manager.
bool IsDialog(HWND hWnd);

// The nested loop of a modal dialog that exists already: pumps with `pump`
// (one message per call; false when there was none), runs the idle hooks, and
// asks the UI driver when both ran dry, until EndDialog or the window's end.
// Returns the EndDialog value (IDCANCEL when the window went away without one).
// The owner is not touched; the caller disables and enables it.
typedef bool (*PumpFn)(void* context);
INT_PTR RunModalLoop(HWND hDlg, PumpFn pump, void* context);
// The pump a modal dialog of the dialog manager uses: the installed message
// filter first (the class library's PreTranslateMessage), then IsDialogMessage.
bool DialogPump(void* hDlg);

} // namespace dlg
