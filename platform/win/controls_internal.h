// Helpers the standard controls share: their state record, notifications to
// the parent, and GBK-aware text handling.
#pragma once

#include "win/message_queue.h"
#include "win/messages.h"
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

// Registers one control class (extra window bytes for the state pointer).
void RegisterControlClass(const char* name, WNDPROC proc, UINT classStyle = 0);

// WM_COMMAND (control ID, code) to the parent.
void NotifyParent(HWND hwnd, UINT code);
// WM_NOTIFY to the parent, with hwndFrom, idFrom and code filled in.
LRESULT NotifyParentNm(HWND hwnd, NMHDR* hdr, UINT code);

inline bool IsLead(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}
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
