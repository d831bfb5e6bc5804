// The standard controls as window classes: "Button", "Edit", "Static",
// "ComboBox", "ListBox", "msctls_updown32", "SysDateTimePick32",
// "RichEdit20A" (and "RICHEDIT"), "msctls_progress32". They are registered
// when the platform library is loaded (RegisterStandardControls may be called
// again; it does nothing then).
//
// Each answers the messages of its kind as win/messages.h numbers them. What
// only a user can do (choose an item from a list, pick a date, press an arrow
// of an up-down control, click a link) goes through the private ORVM_USER*
// messages below, which the UI driver (win/uidriver.h) posts; a program that
// sends the public messages never gets the user's notifications.
#pragma once

#include "win/types.h"

#include <string>
#include <vector>

void RegisterStandardControls();

// The user's actions; each control answers only its own.
// Combo box / list box: wParam = index; chooses the item as the user does
// (CBN_SELCHANGE / LBN_SELCHANGE follow). Returns the index or -1.
#define ORVM_USERSELECT 0x7F01
// Date-time picker: lParam = const SYSTEMTIME* (null: "no date" with
// DTS_SHOWNONE); DTN_DATETIMECHANGE follows. Returns TRUE when the value was taken.
#define ORVM_USERSETTIME 0x7F02
// Up-down control: wParam = 1 for the up (or right) arrow, 0 for the down
// (or left) arrow; UDN_DELTAPOS and the scroll message follow.
#define ORVM_USERSPIN 0x7F03
// Rich edit: wParam = the link's number (0 = the first link in the text);
// EN_LINK follows (button down, then up). Returns TRUE when there was such a link.
#define ORVM_USERCLICKLINK 0x7F04
// Combo box: wParam = TRUE to drop the list down, FALSE to close it
// (CBN_DROPDOWN / CBN_CLOSEUP follow).
#define ORVM_USERDROPDOWN 0x7F05

namespace ctl {

// What a control kept that no standard message reads back, for tests.
// Edit and rich edit: how many times EM_SCROLLCARET was asked.
int ScrollCaretCount(HWND hEdit);
// Rich edit: the links found in the text (auto URL detection on), as
// character ranges; empty when detection is off.
struct LinkRange {
    LONG cpMin;
    LONG cpMax;
    std::string text;
};
std::vector<LinkRange> RichEditLinks(HWND hRichEdit);
// A short word for a control's kind: "edit", "button", "checkbox", "radio",
// "groupbox", "static", "combo", "droplist", "listbox", "updown",
// "datetime", "richedit", "progress", or the class name for other windows.
std::string KindOf(HWND hWnd);

} // namespace ctl
