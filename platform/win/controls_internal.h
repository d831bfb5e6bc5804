// Helpers the standard controls share: their state record, notifications to
// the parent, and GBK-aware text handling.
#pragma once

#include "win/message_queue.h"
#include "win/messages.h"
#include "win/codepage.h"
#include "win/window.h"

#include <string>

namespace ctl::detail {

// The state record of a control lives behind the first extra window bytes;
// the class reserves sizeof(void*) of them.
template <class S> S* StateOf(HWND hwnd) {
    return reinterpret_cast<S*>(GetWindowLongPtrA(hwnd, 0));
}
template <class S> S* AttachState(HWND hwnd) {
    S* s = new S();
    SetWindowLongPtrA(hwnd, 0, reinterpret_cast<LONG_PTR>(s));
    return s;
}
template <class S> void DetachState(HWND hwnd) {
    delete StateOf<S>(hwnd);
    SetWindowLongPtrA(hwnd, 0, 0);
}

// The window procedure of a control class over its state record S: the record
// is made before WM_NCCREATE reaches Proc and freed at WM_NCDESTROY; Proc
// answers every other message with the window's record, and a window without
// one gets the default processing.
template <class S, LRESULT (*Proc)(HWND, UINT, WPARAM, LPARAM, S*)>
LRESULT CALLBACK StatefulProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_NCCREATE) {
        return Proc(hwnd, msg, w, l, AttachState<S>(hwnd));
    }
    if (msg == WM_NCDESTROY) {
        DetachState<S>(hwnd);
        return DefWindowProcA(hwnd, msg, w, l);
    }
    S* s = StateOf<S>(hwnd);
    return s ? Proc(hwnd, msg, w, l, s) : DefWindowProcA(hwnd, msg, w, l);
}

// Registers one control class (extra window bytes for the state pointer).
void RegisterControlClass(const char* name, WNDPROC proc, UINT classStyle = 0);

inline DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
}
// Sets or clears style bits (EM_SETREADONLY, EM_SETPASSWORDCHAR ...).
void SetStyleBits(HWND hwnd, DWORD bits, bool on);

// The edit controls' shared answers: WM_GETDLGCODE (a multi-line control
// wants every key but Escape, Tab and, without ES_WANTRETURN, Enter), and
// EM_GETSEL's (start, end) through its two optional out-pointers.
LRESULT EditDlgCode(HWND hwnd, const MSG* msg);
LRESULT ReportSelection(WPARAM pStart, LPARAM pEnd, size_t start, size_t end);

// The parts of an edit control's state that the messages both edit controls
// answer alike work on.
struct EditCommon {
    const std::string& text;
    int& pendingLead; // the lead byte of a double-byte character being typed, or -1
    bool& modified;
};
// Answers the messages the edit controls share: WM_GETTEXT, WM_GETTEXTLENGTH,
// WM_GETDLGCODE, EM_SETREADONLY, EM_GETMODIFY, EM_SETMODIFY, EM_LINESCROLL,
// EM_SCROLL, and WM_LBUTTONDOWN, WM_SETFOCUS and WM_KILLFOCUS (a click takes
// the focus; EN_SETFOCUS and EN_KILLFOCUS go to the parent, and a double-byte
// character half typed when the focus goes is dropped). Any other message
// gets the default processing.
LRESULT EditCommonProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l, const EditCommon& e);

// WM_COMMAND (control ID, code) to the parent.
void NotifyParent(HWND hwnd, UINT code);
// WM_NOTIFY to the parent, with hwndFrom, idFrom and code filled in.
LRESULT NotifyParentNm(HWND hwnd, NMHDR* hdr, UINT code);

inline bool IsLead(unsigned char c) {
    return IsGbkLeadByte(c);
}

// Typing into an edit field: what one WM_CHAR byte does, the same for the
// edit, the combo box's field and the rich edit. The controls differ only in
// these options and in how they apply the result (a rich edit counts its
// selection in characters, the others in bytes).
struct TypingOptions {
    bool readOnly = false;
    bool dropList = false;   // a drop-down list: a character picks an item
    bool enterTyped = false; // Enter types a line break "\r\n" (multi-line)
    bool tabTyped = false;   // Tab types a tab
    bool upperCase = false;  // ES_UPPERCASE, ES_LOWERCASE
    bool lowerCase = false;
    bool digitsOnly = false; // ES_NUMBER
};
struct Typed {
    enum Kind {
        Nothing,    // the byte types nothing (or waits for its second byte)
        Insert,     // text replaces the selection
        DeleteBack, // backspace: the selection, or the character before the caret, goes
        PickItem,   // a drop-down list: the next item starting with text
    };
    Kind kind = Nothing;
    std::string text;
};
// A double-byte character comes as two WM_CHARs: pendingLead holds the first
// (-1 when none). A byte that cannot follow it (backspace, a control
// character, a byte outside GBK's trail range) drops the half-typed character
// and then counts on its own, so that no invalid GBK ever reaches the text.
Typed TypeByte(int& pendingLead, unsigned char c, const TypingOptions& options);

// The start of the character that holds byte position pos (pos itself when it
// starts one); positions past the end give the length.
size_t AlignToChar(const std::string& s, size_t pos);
// The start of the character before pos, and the end of the character at pos.
size_t PrevChar(const std::string& s, size_t pos);
size_t NextChar(const std::string& s, size_t pos);
// Cuts a text to at most max bytes without splitting a double-byte character.
std::string CutBytes(const std::string& s, size_t max);
// WM_GETTEXT's copy: at most max - 1 bytes, never half a character, terminated.
LRESULT CopyOut(const std::string& s, char* buf, WPARAM max);
// Comparisons folding ASCII letters only (the bytes of a double-byte character
// compare exactly).
int CompareNoCase(const std::string& a, const std::string& b);
bool EqualNoCase(const std::string& a, const std::string& b);
bool StartsWithNoCase(const std::string& s, const std::string& prefix);

// The text of the window (as its procedure gives it).
std::string WindowText(HWND hwnd);
// Keeps the default procedure's copy of the text in step (what wm::StoredTextOf reads).
void StoreText(HWND hwnd, const std::string& text);

} // namespace ctl::detail
