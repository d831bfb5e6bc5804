/*
 * Creates the five standard controls by window class name and holds the calls that need a buffer
 * or give two results. Each Create hands its class name to CWnd::Create, with no window text for
 * edit, combo and list boxes. Combo and list texts go through one helper that asks for the length
 * first and then copies.
 */
#include "mfc/stdctrls.h"

#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace {

// An item's text of a combo or list box by its length and copy messages; an
// index without an item gives an empty text.
void ItemText(HWND hwnd, int nIndex, CString& rString, UINT lengthMsg, UINT textMsg) {
    const int n = static_cast<int>(::SendMessageA(hwnd, lengthMsg, static_cast<WPARAM>(nIndex), 0));
    if (n < 0) {
        rString.Empty();
        return;
    }
    // One byte more than the length, for the terminator the copy message writes; the CString then
    // takes n characters only.
    std::string buf(static_cast<size_t>(n) + 1, '\0');
    ::SendMessageA(hwnd, textMsg, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&buf[0]));
    rString = CString(buf.data(), n);
}

} // namespace

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("Static", lpszText, dwStyle, rect, pParentWnd, nID);
}

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("Button", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("Edit", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    // Passing addresses gets both positions in full 32 bits, where the message's return value
    // packs them into 16 bits each.
    DWORD a = 0, b = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    nStartChar = static_cast<int>(a);
    nEndChar = static_cast<int>(b);
}

int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const {
    if (!lpszBuffer || nMaxLength < static_cast<int>(sizeof(WORD))) {
        return 0;
    }
    // EM_GETLINE reads the buffer's size from its first WORD, hence the two-byte minimum above. A
    // larger size is capped: 70000 is passed as 65535. memcpy writes it whatever the buffer's
    // alignment.
    const WORD size = static_cast<WORD>(nMaxLength > 0xFFFF ? 0xFFFF : nMaxLength);
    std::memcpy(lpszBuffer, &size, sizeof size);
    return static_cast<int>(
        SendMessage(EM_GETLINE, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer)));
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("ComboBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CComboBox::GetLBText(int nIndex, CString& rString) const {
    ItemText(GetSafeHwnd(), nIndex, rString, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("ListBox", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CListBox::GetText(int nIndex, CString& rString) const {
    ItemText(GetSafeHwnd(), nIndex, rString, LB_GETTEXTLEN, LB_GETTEXT);
}
