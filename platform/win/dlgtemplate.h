// Dialog templates as data, and their registry per resource module.
//
// A template gives the dialog's ID, size in dialog units, style, caption and
// font, and its control table in tab order: ID, window class, text, rectangle
// in dialog units, style, and for combo and list boxes the initial items (one
// text per line, "\n" between them). The dialog manager adds WS_CHILD to each
// control's style and uses the rest as given, so a visible control carries
// WS_VISIBLE; the helpers below (named after the resource statements) supply
// the usual defaults.
//
// Dialog units: one fixed base unit for every template, that of 宋体 9 pt,
// 6 x 12 pixels: x pixels = x * 6 / 4, y pixels = y * 12 / 8 (rounded as
// MulDiv rounds). The size of a template is that of the dialog's client area.
//
// Templates are filed with the resource module (win/resources.h) under
// RT_DIALOG and their ID; the data is not copied and must outlive the module.
#pragma once

#include "win/messages.h"
#include "win/resources.h"
#include "win/types.h"
#include "win/window_styles.h"

// Class names of the standard controls.
#define WC_DIALOG "#32770"
#define WC_BUTTONA "Button"
#define WC_EDITA "Edit"
#define WC_STATICA "Static"
#define WC_COMBOBOXA "ComboBox"
#define WC_LISTBOXA "ListBox"
#define UPDOWN_CLASSA "msctls_updown32"
#define DATETIMEPICK_CLASSA "SysDateTimePick32"
#define PROGRESS_CLASSA "msctls_progress32"
#define RICHEDIT_CLASSA "RichEdit20A"
#define RICHEDIT_CLASS10A "RICHEDIT"

// The dialog base unit in pixels.
#define DLG_BASEUNIT_X 6
#define DLG_BASEUNIT_Y 12

struct DLGITEMDEF {
    UINT id;
    LPCSTR className;
    LPCSTR text;
    short x, y, cx, cy; // dialog units, in the dialog's client area
    DWORD style;        // WS_CHILD is added
    DWORD exStyle;
    LPCSTR items; // initial items of a combo or list box, "\n" between them; null for none
};

// A dialog template. Write it as a resource script reads, with designated
// initialisers in this field order (fields left out are 0 or null):
//
//   const DLGTEMPLATEDEF g_OrderTemplate = {
//       .id = IDD_ORDER,
//       .style = WS_CHILD | DS_CONTROL | DS_SETFONT,
//       .cx = 320, .cy = 200,        // DIALOG 0, 0, 320, 200
//       .caption = "",               // CAPTION
//       .pointSize = 9,              // FONT 9 (fontFace null: 宋体)
//       .items = kOrderItems,        // the controls, LText(...), EditText(...) ...
//       .itemCount = DlgItemCount(kOrderItems),
//   };
//
// The positional form {id, style, exStyle, x, y, cx, cy, caption, fontFace,
// pointSize, items, itemCount} stays valid.
struct DLGTEMPLATEDEF {
    UINT id;
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy; // dialog units; the size is the client area's
    LPCSTR caption;
    LPCSTR fontFace; // null: the base unit's font, 宋体 9 pt
    WORD pointSize;
    const DLGITEMDEF* items;
    UINT itemCount;
};

// The number of controls of a template's item table.
template <size_t N> constexpr UINT DlgItemCount(const DLGITEMDEF (&)[N]) {
    return static_cast<UINT>(N);
}

// Files a template with a resource module under its ID; FALSE for an unknown
// module or null template.
BOOL RegisterDialogTemplate(HINSTANCE hModule, const DLGTEMPLATEDEF* pTemplate);
// Files several templates; FALSE when one was refused.
BOOL RegisterDialogTemplates(HINSTANCE hModule, const DLGTEMPLATEDEF* const* ppTemplates, size_t nCount);
// The template with that ID (MAKEINTRESOURCE(id); compared by its low 16 bits) in
// the module, or null.
const DLGTEMPLATEDEF* FindDialogTemplate(HINSTANCE hModule, LPCSTR lpTemplateName);
inline const DLGTEMPLATEDEF* FindDialogTemplate(HINSTANCE hModule, UINT nID) {
    return FindDialogTemplate(hModule, MAKEINTRESOURCEA(nID));
}

// Dialog units to pixels with the fixed base unit.
void DialogUnitsToPixels(RECT* pRect);
int DialogUnitsToPixelsX(int x);
int DialogUnitsToPixelsY(int y);

// ---- Control entries, with the defaults of the resource statements ----
// Each takes the styles to add and the styles to remove (as "NOT WS_VISIBLE").

constexpr DLGITEMDEF DlgControl(UINT id, LPCSTR cls, LPCSTR text, short x, short y, short cx, short cy,
                                DWORD style, DWORD exStyle = 0, LPCSTR items = nullptr) {
    return DLGITEMDEF{id, cls, text, x, y, cx, cy, style, exStyle, items};
}
constexpr DWORD DlgStyle(DWORD base, DWORD add, DWORD remove) {
    return (base | add) & ~remove;
}

constexpr DLGITEMDEF LText(UINT id, LPCSTR text, short x, short y, short cx, short cy, DWORD add = 0,
                           DWORD remove = 0) {
    return DlgControl(id, WC_STATICA, text, x, y, cx, cy,
                      DlgStyle(WS_VISIBLE | WS_GROUP | SS_LEFT, add, remove));
}
constexpr DLGITEMDEF CText(UINT id, LPCSTR text, short x, short y, short cx, short cy, DWORD add = 0,
                           DWORD remove = 0) {
    return DlgControl(id, WC_STATICA, text, x, y, cx, cy,
                      DlgStyle(WS_VISIBLE | WS_GROUP | SS_CENTER, add, remove));
}
constexpr DLGITEMDEF RText(UINT id, LPCSTR text, short x, short y, short cx, short cy, DWORD add = 0,
                           DWORD remove = 0) {
    return DlgControl(id, WC_STATICA, text, x, y, cx, cy,
                      DlgStyle(WS_VISIBLE | WS_GROUP | SS_RIGHT, add, remove));
}
constexpr DLGITEMDEF EditText(UINT id, short x, short y, short cx, short cy, DWORD add = 0, DWORD remove = 0,
                              LPCSTR text = "") {
    return DlgControl(id, WC_EDITA, text, x, y, cx, cy,
                      DlgStyle(WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT, add, remove));
}
constexpr DLGITEMDEF PushButton(UINT id, LPCSTR text, short x, short y, short cx, short cy, DWORD add = 0,
                                DWORD remove = 0) {
    return DlgControl(id, WC_BUTTONA, text, x, y, cx, cy,
                      DlgStyle(WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, add, remove));
}
constexpr DLGITEMDEF DefPushButton(UINT id, LPCSTR text, short x, short y, short cx, short cy, DWORD add = 0,
                                   DWORD remove = 0) {
    return DlgControl(id, WC_BUTTONA, text, x, y, cx, cy,
                      DlgStyle(WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, add, remove));
}
constexpr DLGITEMDEF AutoCheckBox(UINT id, LPCSTR text, short x, short y, short cx, short cy, DWORD add = 0,
                                  DWORD remove = 0) {
    return DlgControl(id, WC_BUTTONA, text, x, y, cx, cy,
                      DlgStyle(WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, add, remove));
}
constexpr DLGITEMDEF AutoRadioButton(UINT id, LPCSTR text, short x, short y, short cx, short cy,
                                     DWORD add = 0, DWORD remove = 0) {
    return DlgControl(id, WC_BUTTONA, text, x, y, cx, cy,
                      DlgStyle(WS_VISIBLE | BS_AUTORADIOBUTTON, add, remove));
}
constexpr DLGITEMDEF GroupBox(UINT id, LPCSTR text, short x, short y, short cx, short cy, DWORD add = 0,
                              DWORD remove = 0) {
    return DlgControl(id, WC_BUTTONA, text, x, y, cx, cy, DlgStyle(WS_VISIBLE | BS_GROUPBOX, add, remove));
}
constexpr DLGITEMDEF ComboBox(UINT id, short x, short y, short cx, short cy, DWORD add = CBS_DROPDOWNLIST,
                              DWORD remove = 0, LPCSTR items = nullptr) {
    return DlgControl(id, WC_COMBOBOXA, "", x, y, cx, cy,
                      DlgStyle(WS_VISIBLE | WS_TABSTOP | WS_VSCROLL, add, remove), 0, items);
}
constexpr DLGITEMDEF ListBox(UINT id, short x, short y, short cx, short cy, DWORD add = 0, DWORD remove = 0,
                             LPCSTR items = nullptr) {
    return DlgControl(id, WC_LISTBOXA, "", x, y, cx, cy,
                      DlgStyle(WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY, add, remove), 0,
                      items);
}
