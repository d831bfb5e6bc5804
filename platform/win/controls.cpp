/*
 * Registers the window classes of the standard controls and answers questions about a control from
 * its class name. A static initialiser does the registration at load, and the InitCommonControls
 * calls run the same function again, which then returns at its first check. The queries under ctl
 * compare class names without regard to case and pass on to the code of the matching control.
 */
#include "win/commctrl.h"
#include "win/controls.h"
#include "win/controls_internal.h"

namespace ctl::detail {
void RegisterEditClass();
void RegisterButtonClass();
void RegisterStaticClass();
void RegisterComboBoxClass();
void RegisterListBoxClass();
void RegisterUpDownClass();
void RegisterDateTimeClass();
void RegisterRichEditClasses();
void RegisterProgressClass();
int EditScrollCaretCount(HWND h);
int RichEditScrollCaretCount(HWND h);
std::vector<LinkRange> RichEditLinksOf(HWND h);
} // namespace ctl::detail

void RegisterStandardControls() {
    using namespace ctl::detail;
    // "Button" stands for the whole set: once it is found, none of the classes below is registered
    // again, so a new control class belongs in this same list.
    WNDCLASSA probe{};
    if (GetClassInfoA(nullptr, "Button", &probe)) {
        return;
    }
    RegisterEditClass();
    RegisterButtonClass();
    RegisterStaticClass();
    RegisterComboBoxClass();
    RegisterListBoxClass();
    RegisterUpDownClass();
    RegisterDateTimeClass();
    RegisterRichEditClasses();
    RegisterProgressClass();
}

namespace {
// The classes exist as soon as the library is loaded, as system classes do.
const bool g_registered = (RegisterStandardControls(), true);
} // namespace

void InitCommonControls() {
    RegisterStandardControls();
}

// The record is never read: every class is registered whatever dwICC asks for, and only a null
// pointer gives FALSE.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce) {
    RegisterStandardControls();
    return picce != nullptr;
}

namespace ctl {

// 0 means either that the caret scroll was never asked for or that the window is no edit control.
int ScrollCaretCount(HWND h) {
    const std::string cls = wm::ClassNameOf(h);
    if (detail::EqualNoCase(cls, "Edit")) {
        return detail::EditScrollCaretCount(h);
    }
    if (detail::EqualNoCase(cls, "RichEdit20A") || detail::EqualNoCase(cls, "RICHEDIT")) {
        return detail::RichEditScrollCaretCount(h);
    }
    return 0;
}

std::vector<LinkRange> RichEditLinks(HWND h) {
    const std::string cls = wm::ClassNameOf(h);
    if (detail::EqualNoCase(cls, "RichEdit20A") || detail::EqualNoCase(cls, "RICHEDIT")) {
        return detail::RichEditLinksOf(h);
    }
    return {};
}

std::string KindOf(HWND h) {
    const std::string cls = wm::ClassNameOf(h);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE));
    using detail::EqualNoCase;
    if (EqualNoCase(cls, "Edit")) {
        return "edit";
    }
    if (EqualNoCase(cls, "Button")) {
        // The button type is a number in the low bits, not a set of flags, so it is masked and
        // compared whole. Push buttons fall to the default.
        switch (style & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE:
            return "checkbox";
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return "radio";
        case BS_GROUPBOX:
            return "groupbox";
        default:
            return "button";
        }
    }
    if (EqualNoCase(cls, "Static")) {
        return "static";
    }
    if (EqualNoCase(cls, "ComboBox")) {
        // The combo type is a two-bit number: 3 is the drop-down list, while 1 and 2 have an edit
        // field and count as "combo".
        return (style & 3) == CBS_DROPDOWNLIST ? "droplist" : "combo";
    }
    if (EqualNoCase(cls, "ListBox")) {
        return "listbox";
    }
    if (EqualNoCase(cls, "msctls_updown32")) {
        return "updown";
    }
    if (EqualNoCase(cls, "SysDateTimePick32")) {
        return "datetime";
    }
    if (EqualNoCase(cls, "RichEdit20A") || EqualNoCase(cls, "RICHEDIT")) {
        return "richedit";
    }
    if (EqualNoCase(cls, "msctls_progress32")) {
        return "progress";
    }
    return cls;
}

} // namespace ctl
