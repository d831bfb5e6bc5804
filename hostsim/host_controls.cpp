/*
 * Implements window-backed controls: a class name picks the kind, Create makes the child window
 * and stores the object pointer in its user data, and WndProc uses that pointer to pass messages
 * to Handle. Clicks and typing, made by direct call or by window message, can end in a WM_COMMAND
 * that Notify sends to the parent. A SafeEdit holds its text in m_secret, so its window text stays
 * empty. A List offers messages to its ListControl first. After WM_NCDESTROY, m_windowGone stops
 * the text and click methods from using the old handle.
 */
#include "hostsim/host_controls.h"

#include "host/messages.h"
#include "hostsim/sim_host.h"
#include "hostsim/list_control.h"
#include "hostsim/utf8_gbk.h"

#include "win/message_queue.h"
#include "win/messages.h"
#include "win/window.h"

#include <cstring>

namespace hostsim {

namespace {

struct KindName {
    const char* name;
    ControlKind kind;
};

// Serves both KindOf and RegisterClasses, so one new row gives a name that is accepted and a
// window class to create it with.
const KindName kKinds[] = {
    {"ButtonEx", ControlKind::Button},     {"Label", ControlKind::Label},
    {"CheckBoxEx", ControlKind::CheckBox}, {"SafeEdit", ControlKind::SafeEdit},
    {"AddinTList", ControlKind::List},
};

} // namespace

// The match is exact, including case. kind may be null when only the yes or no matters, and it is
// left untouched when the name is unknown.
bool HostControl::KindOf(const std::string& className, ControlKind* kind) {
    for (const KindName& k : kKinds) {
        if (className == k.name) {
            if (kind) {
                *kind = k.kind;
            }
            return true;
        }
    }
    return false;
}

void HostControl::RegisterClasses() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    for (const KindName& k : kKinds) {
        WNDCLASSA wc{};
        // The classes share one procedure; the kind comes from the object behind the window, not
        // from its class.
        wc.lpfnWndProc = &HostControl::WndProc;
        wc.lpszClassName = k.name;
        RegisterClassA(&wc);
    }
}

HostControl::HostControl(SimHost& host, ControlKind kind, std::string className, int serial)
    : m_host(host), m_kind(kind), m_className(std::move(className)), m_serial(serial) {
    if (m_kind == ControlKind::List) {
        // The list receives a control that has no window yet, since m_hwnd stays null until
        // Create.
        m_list = std::make_unique<ListControl>(host, *this);
    }
}

HostControl::~HostControl() {
    // The window can outlive this object. Clearing the pointer makes WndProc fall back to default
    // handling instead of calling into a destroyed control.
    if (m_hwnd && !m_windowGone && IsWindow(m_hwnd)) {
        SetWindowLongPtrA(m_hwnd, GWLP_USERDATA, 0);
    }
}

bool HostControl::Create(HWND parent, const RECT& rect, UINT id, DWORD style, LPCSTR text) {
    RegisterClasses();
    m_parent = parent;
    m_id = static_cast<int>(id);
    // A secret text never goes into the window's own text.
    LPCSTR shown = m_kind == ControlKind::SafeEdit ? "" : (text ? text : "");
    // A null text leaves a secret set earlier by SetText in place.
    if (m_kind == ControlKind::SafeEdit && text) {
        m_secret = text;
    }
    // The rectangle holds edges, so left 10 and right 110 give a width of 100. Messages sent
    // during creation get default handling, because the object pointer is stored only afterwards.
    HWND hwnd = CreateWindowExA(0, m_className.c_str(), shown, style | WS_CHILD, rect.left, rect.top,
                                rect.right - rect.left, rect.bottom - rect.top, parent,
                                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    if (!hwnd) {
        return false;
    }
    m_hwnd = hwnd;
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return true;
}

IControlSettings* HostControl::Init(LPARAM param) {
    m_initParam = param;
    ++m_initCalls;
    return this;
}

// Null counts as empty. A SafeEdit takes the text even before its window exists; for the other
// kinds the text is dropped without a live window. The parent is not notified here, unlike in
// TypeSecret.
void HostControl::SetText(LPCSTR text) {
    if (m_kind == ControlKind::SafeEdit) {
        m_secret = text ? text : "";
        return;
    }
    if (m_hwnd && !m_windowGone) {
        SetWindowTextA(m_hwnd, text ? text : "");
    }
}

void HostControl::SetTextColor(COLORREF color) {
    m_color = color;
    m_colorSet = true;
}

void HostControl::Op3(int value) {
    m_op3 = value;
}

void HostControl::Op7(int value) {
    m_op7 = value;
}

void HostControl::EnableLink(BOOL enable) {
    m_link = enable != FALSE;
}

void HostControl::SetLinkText(int index, LPCSTR text) {
    m_linkTexts[index] = text ? text : "";
}

int HostControl::GetText(LPSTR buffer, int size) {
    if (!buffer || size <= 0) {
        return 0;
    }
    // Hands the secret to the caller, although WM_GETTEXT on the same control yields an empty
    // string.
    std::string text = m_kind == ControlKind::SafeEdit ? m_secret : Text();
    // One byte is kept for the terminator: with size 5, a text of 8 bytes is cut to 4 and the
    // result is 4. Size 1 gives an empty string.
    size_t n = text.size() < static_cast<size_t>(size - 1) ? text.size() : static_cast<size_t>(size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

std::string HostControl::Text() const {
    if (m_kind == ControlKind::SafeEdit || !m_hwnd || m_windowGone) {
        return std::string();
    }
    return wm::StoredTextOf(m_hwnd);
}

std::string HostControl::LinkText(int index) const {
    auto it = m_linkTexts.find(index);
    return it == m_linkTexts.end() ? std::string() : it->second;
}

std::string HostControl::Describe() const {
    std::string s = m_className + " " + std::to_string(m_id);
    if (m_kind == ControlKind::SafeEdit) {
        // One star stands for each byte, so the length of the secret does show.
        s += " \"" + std::string(m_secret.size(), '*') + "\"";
    } else {
        s += " \"" + GbkForDisplay(Text()) + "\"";
    }
    return s;
}

void HostControl::Notify(WORD code) {
    if (m_parent && IsWindow(m_parent)) {
        // SendMessage returns only after the parent has handled the command, so state the parent
        // may read back must be set before Notify is called.
        SendMessage(m_parent, WM_COMMAND, MAKEWPARAM(m_id, code), reinterpret_cast<LPARAM>(m_hwnd));
    }
}

bool HostControl::Click() {
    if (!m_hwnd || m_windowGone || !IsWindow(m_hwnd) || !IsWindowEnabled(m_hwnd)) {
        return false;
    }
    switch (m_kind) {
    case ControlKind::Button:
        Notify(BN_CLICKED);
        return true;
    case ControlKind::CheckBox:
        // Toggled before the notice, so a parent that asks with BM_GETCHECK gets the new state.
        m_checked = !m_checked;
        Notify(BN_CLICKED);
        return true;
    case ControlKind::Label:
        if (m_link) {
            // Index 1 is preferred. If it is missing or empty, the lowest index set is taken: with
            // texts at 3 and 5, the one at 3 is recorded. A link without texts records an empty
            // string.
            std::string doc = LinkText(1);
            if (doc.empty() && !m_linkTexts.empty()) {
                doc = m_linkTexts.begin()->second;
            }
            m_host.Records().documents.push_back(doc);
        }
        Notify(STN_CLICKED);
        return true;
    case ControlKind::SafeEdit:
        // The focus change arrives as WM_SETFOCUS, and Handle turns that into EN_SETFOCUS for the
        // parent.
        SetFocus(m_hwnd);
        return true;
    case ControlKind::List:
        return false;
    }
    return false;
}

bool HostControl::TypeSecret(const std::string& text) {
    if (m_kind != ControlKind::SafeEdit || !m_hwnd || m_windowGone || !IsWindowEnabled(m_hwnd)) {
        return false;
    }
    m_secret = text;
    Notify(EN_CHANGE);
    return true;
}

void HostControl::OnWindowGone() {
    m_windowGone = true;
    if (m_list) {
        m_list->DropJob();
    }
}

LRESULT CALLBACK HostControl::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    HostControl* c = reinterpret_cast<HostControl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!c) {
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return c->Handle(message, wParam, lParam);
}

LRESULT HostControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_list) {
        bool handled = false;
        // The list may claim a message through handled; what it leaves goes on to the common
        // handling below.
        LRESULT r = m_list->Command(message, wParam, lParam, handled);
        if (handled) {
            return r;
        }
    }
    switch (message) {
    case WM_GETDLGCODE:
        switch (m_kind) {
        case ControlKind::Button:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case ControlKind::CheckBox:
            return DLGC_BUTTON;
        case ControlKind::Label:
            return DLGC_STATIC;
        case ControlKind::SafeEdit:
            return DLGC_WANTCHARS | DLGC_HASSETSEL;
        case ControlKind::List:
            return DLGC_WANTARROWS;
        }
        break;
    case BM_CLICK:
        Click();
        return 0;
    case WM_LBUTTONDOWN:
        m_pressed = true;
        return 0;
    case WM_LBUTTONUP:
        // A release counts as a click only after a press on this control, and clearing the flag
        // first lets one press give one click.
        if (m_pressed) {
            m_pressed = false;
            Click();
        }
        return 0;
    case BM_GETCHECK:
        return m_kind == ControlKind::CheckBox && m_checked ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        if (m_kind == ControlKind::CheckBox) {
            // Sets the mark without a notice to the parent, unlike Click.
            m_checked = wParam == BST_CHECKED;
        }
        return 0;
    case WM_SETTEXT:
        if (m_kind == ControlKind::SafeEdit) {
            // Taken here because the default procedure would store the text in the window, where
            // the secret must not go.
            m_secret = lParam ? reinterpret_cast<const char*>(lParam) : "";
            return TRUE;
        }
        break;
    case WM_GETTEXT:
        if (m_kind == ControlKind::SafeEdit) {
            if (wParam > 0 && lParam) {
                reinterpret_cast<char*>(lParam)[0] = '\0';
            }
            return 0;
        }
        break;
    case WM_GETTEXTLENGTH:
        if (m_kind == ControlKind::SafeEdit) {
            return 0;
        }
        break;
    case EM_SETSEL:
        // With a secret of 6 bytes, the ranges 0 to -1 and 0 to 6 set the flag, while 0 to 3 or 2
        // to 6 clear it. No partial selection is remembered.
        if (m_kind == ControlKind::SafeEdit) {
            // Selecting the whole text: the next character replaces it.
            m_replaceNext = wParam == 0 && (lParam == -1 || static_cast<size_t>(lParam) >= m_secret.size());
            return 0;
        }
        break;
    case WM_CHAR:
        if (m_kind == ControlKind::SafeEdit) {
            // A backspace after selecting everything therefore empties the secret, and the check
            // for empty below keeps pop_back valid.
            if (m_replaceNext) {
                m_secret.clear();
                m_replaceNext = false;
            }
            if (wParam == 8) {
                if (!m_secret.empty()) {
                    m_secret.pop_back();
                }
            } else if (wParam >= 0x20) {
                m_secret.push_back(static_cast<char>(wParam));
            }
            Notify(EN_CHANGE);
            return 0;
        }
        break;
    case WM_SETFOCUS:
        if (m_kind == ControlKind::SafeEdit) {
            Notify(EN_SETFOCUS);
        }
        break;
    case WM_NCDESTROY:
        OnWindowGone();
        break;
    default:
        break;
    }
    return DefWindowProcA(m_hwnd, message, wParam, lParam);
}

} // namespace hostsim
