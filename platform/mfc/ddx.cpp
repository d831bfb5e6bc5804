/*
 * Moves values between a dialog's controls and program variables, in the direction given by
 * m_bSaveAndValidate: true reads the controls, false fills them. UpdateData builds a CDataExchange
 * and hands it to the virtual DoDataExchange, which is where the DDX and DDV routines are meant to
 * be called. A DDX routine looks its control up through PrepareCtrl or PrepareEditCtrl, which
 * record it as the last control; Fail and DDV_MaxChars rely on that record, so a DDV call belongs
 * directly after the DDX call for the same field. A refused value leaves by a CUserException,
 * which UpdateData turns into FALSE.
 */
#include "mfc/ddx.h"

#include "mfc/cdialog.h"
#include "mfc/cexception.h"
#include "mfc/ctime.h"
#include "mfc/oledatetime.h"
#include "win/commctrl.h"
#include "win/debug_output.h"
#include "win/message_queue.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

// The buffer has one extra byte because GetWindowTextA writes a terminator. The string is then cut
// to the count really copied, which may be less than the announced length.
std::string TextOf(HWND h) {
    const int n = ::GetWindowTextLengthA(h);
    std::string s(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
    const int got = ::GetWindowTextA(h, &s[0], n + 1);
    s.resize(static_cast<size_t>(got > 0 ? got : 0));
    return s;
}

// While saving, Fail throws, so this does not return and the callers need no return statement
// after it. The message box comes first because nothing after Fail would run.
void Tell(CDataExchange* pDX, const char* text) {
    AfxMessageBox(text, MB_ICONEXCLAMATION);
    pDX->Fail();
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A whole number, blanks around it allowed; false when the text is not one or
// is outside [lo, hi].
bool ParseInteger(const std::string& t, long long lo, long long hi, long long& out) {
    // The terminator does not count as blank, so the skipping loops stop at the end of the text. A
    // field that is empty or holds blanks alone is refused, not read as 0.
    const char* p = t.c_str();
    while (IsBlank(*p)) {
        ++p;
    }
    if (!*p) {
        return false;
    }
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number look out of range.
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(p, &end, 10);
    if (end == p || errno == ERANGE) {
        return false;
    }
    while (IsBlank(*end)) {
        ++end;
    }
    // Anything left after the trailing blanks makes the text invalid: "12 " gives 12, while "12a"
    // and "1.5" are refused. Both limits are inclusive, and out is written only on success.
    if (*end || v < lo || v > hi) {
        return false;
    }
    out = v;
    return true;
}

bool ParseUnsigned(const std::string& t, unsigned long long hi, unsigned long long& out) {
    const char* p = t.c_str();
    while (IsBlank(*p)) {
        ++p;
    }
    // strtoull accepts a minus sign and wraps the result, so "-1" would come back as a huge
    // positive number. The sign is therefore refused before the conversion.
    if (*p == '-' || !*p) {
        return false;
    }
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(p, &end, 10);
    if (end == p || errno == ERANGE) {
        return false;
    }
    while (IsBlank(*end)) {
        ++end;
    }
    if (*end || v > hi) {
        return false;
    }
    out = v;
    return true;
}

bool ParseReal(const std::string& t, double& out) {
    const char* p = t.c_str();
    while (IsBlank(*p)) {
        ++p;
    }
    if (!*p) {
        return false;
    }
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    if (end == p) {
        return false;
    }
    while (IsBlank(*end)) {
        ++end;
    }
    // Overflow needs no errno test here: strtod returns infinity for text such as "1e999", and
    // isfinite refuses it along with a typed "inf" or "nan".
    if (*end || !std::isfinite(v)) {
        return false;
    }
    out = v;
    return true;
}

// Shared by the int, long and short overloads. The limits of T bound the parse, so the later cast
// cannot lose digits, and value keeps its old content when the text is refused.
template <class T> void TextSigned(CDataExchange* pDX, int nIDC, T& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long v = 0;
        if (!ParseInteger(TextOf(h), std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), v)) {
            // Types narrower than int get a message naming their limits, for short -32768 and
            // 32767. Tell throws there, so the general message below is not shown as well.
            if (sizeof(T) < sizeof(int)) {
                char msg[128];
                std::snprintf(msg, sizeof msg, "请输入一个介于 %lld 和 %lld 之间的整数。",
                              static_cast<long long>(std::numeric_limits<T>::min()),
                              static_cast<long long>(std::numeric_limits<T>::max()));
                Tell(pDX, msg);
            }
            Tell(pDX, "请输入一个整数。");
        }
        value = static_cast<T>(v);
    } else {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(value));
        AfxSetWindowText(h, buf);
    }
}

template <class T> void TextUnsigned(CDataExchange* pDX, int nIDC, T& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        unsigned long long v = 0;
        if (!ParseUnsigned(TextOf(h), std::numeric_limits<T>::max(), v)) {
            // A one-byte T gets the message with its limits; Tell throws, so the second message is
            // for the wider types.
            if (sizeof(T) == 1) {
                Tell(pDX, "请输入一个介于 0 和 255 之间的整数。");
            }
            Tell(pDX, "请输入一个正整数。");
        }
        value = static_cast<T>(v);
    } else {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%llu", static_cast<unsigned long long>(value));
        AfxSetWindowText(h, buf);
    }
}

} // namespace

// ---- CDataExchange ----

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

// Finds the control and makes it the last control for a later Fail. A missing control or dialog
// clears that record and throws in either direction, so UpdateData returns FALSE even when it was
// filling the controls.
HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND h = m_pDlgWnd ? ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), nIDC) : nullptr;
    if (!h) {
        char line[96];
        std::snprintf(line, sizeof line, "data exchange: the dialog has no control %d\n", nIDC);
        OutputDebugStringA(line);
        m_idLastControl = 0;
        m_bEditLastControl = FALSE;
        AfxThrowUserException();
    }
    m_idLastControl = static_cast<UINT>(nIDC);
    m_bEditLastControl = FALSE;
    return h;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND h = PrepareCtrl(nIDC);
    // Must come after PrepareCtrl, which resets the flag to FALSE.
    m_bEditLastControl = TRUE;
    return h;
}

// Ends a save by putting the focus on the last control, with the whole text selected if it was
// prepared as an edit, so the user can retype it at once. The exception is thrown even when that
// control can't be found.
void CDataExchange::Fail() {
    if (!m_bSaveAndValidate) {
        OutputDebugStringA("data exchange: a check failed while the controls were filled\n");
        return; // filling the controls never fails
    }
    if (m_idLastControl && m_pDlgWnd) {
        HWND h = ::GetDlgItem(m_pDlgWnd->GetSafeHwnd(), static_cast<int>(m_idLastControl));
        if (h) {
            if (m_bEditLastControl) {
                ::SendMessageA(h, EM_SETSEL, 0, -1);
            }
            ::SetFocus(h);
        }
    }
    AfxThrowUserException();
}

// Fields are stored one by one, so after FALSE the variables handled before the failure already
// hold their new values. Only CUserException is caught; others, such as the one DDX_Control throws
// when subclassing fails, go on to the caller.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        // The exception is thrown by pointer, so the handler has to release it.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

// Writes only when the text differs, which spares the control a repaint and an edit control its
// change notification. A null pointer counts as empty text.
void AfxSetWindowText(HWND hWndCtrl, LPCTSTR lpszNew) {
    const std::string now = lpszNew ? lpszNew : "";
    if (TextOf(hWndCtrl) != now) {
        ::SetWindowTextA(hWndCtrl, now.c_str());
    }
}

// ---- DDX ----

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // A control object is attached once, on the first exchange in either direction. Later
    // exchanges return before PrepareCtrl, so the last control remains that of the preceding
    // field.
    if (rControl.GetSafeHwnd()) {
        return; // subclassed by an earlier exchange
    }
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(h)) {
        AfxThrowNotSupportedException();
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        const std::string t = TextOf(h);
        value = CString(t.data(), static_cast<int>(t.size()));
    } else {
        AfxSetWindowText(h, value);
    }
}

// nMaxLen counts the terminator, so a buffer of 10 receives at most 9 characters and longer text
// is cut without a message. The control is looked up before the arguments are tested, so a missing
// control still throws.
void DDX_Text(CDataExchange* pDX, int nIDC, LPTSTR value, int nMaxLen) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (!value || nMaxLen <= 0) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        ::GetWindowTextA(h, value, nMaxLen);
    } else {
        AfxSetWindowText(h, value);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    TextSigned(pDX, nIDC, value);
}
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
    TextSigned(pDX, nIDC, value);
}
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) {
    TextSigned(pDX, nIDC, value);
}
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    TextUnsigned(pDX, nIDC, value);
}
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value) {
    TextUnsigned(pDX, nIDC, value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        if (!ParseReal(TextOf(h), v)) {
            Tell(pDX, "请输入一个数字。");
        }
        value = v;
    } else {
        char buf[64];
        // DBL_DIG is 15 significant digits, which shows 0.1 as "0.1"; 17 digits would show
        // 0.10000000000000001.
        std::snprintf(buf, sizeof buf, "%.*g", DBL_DIG, value);
        AfxSetWindowText(h, buf);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        // The range is tested while the number is still a double, because converting one beyond
        // the range of float is undefined. Thus 1e39 is refused here although ParseReal accepts
        // it.
        if (!ParseReal(TextOf(h), v) || std::fabs(v) > FLT_MAX) {
            Tell(pDX, "请输入一个数字。");
        }
        value = static_cast<float>(v);
    } else {
        char buf[64];
        // FLT_DIG is 6, which hides the digits that appear when a float is widened: 0.1f shows as
        // "0.1" and not 0.100000001490116.
        std::snprintf(buf, sizeof buf, "%.*g", FLT_DIG, static_cast<double>(value));
        AfxSetWindowText(h, buf);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<int>(::SendMessageA(h, BM_GETCHECK, 0, 0));
    } else {
        // The three button states are 0 unchecked, 1 checked and 2 indeterminate. Any other number
        // is also reset in the caller's variable, so filling the controls can change it.
        if (value < 0 || value > 2) {
            OutputDebugStringA("data exchange: a check box value outside 0..2 is shown as unchecked\n");
            value = 0;
        }
        ::SendMessageA(h, BM_SETCHECK, static_cast<WPARAM>(value), 0);
    }
}

// nIDC names the first button of a group, and value is the zero-based position of the checked one.
// The walk follows the sibling order up to the next control with WS_GROUP, so the order of the
// controls in the dialog decides the numbers. When filling, -1 unchecks the whole group.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!(::GetWindowLongA(h, GWL_STYLE) & WS_GROUP)) {
        OutputDebugStringA("data exchange: DDX_Radio names a control that does not start a group\n");
    }
    if (pDX->m_bSaveAndValidate) {
        // Stays -1 when no button of the group is checked.
        value = -1;
    }
    int button = 0;
    do {
        // Other controls inside the group are passed over without being counted: with radio,
        // label, radio and the last one checked, value becomes 1.
        if (::SendMessageA(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (::SendMessageA(h, BM_GETCHECK, 0, 0) != BST_UNCHECKED) {
                    value = button;
                }
            } else {
                ::SendMessageA(h, BM_SETCHECK, button == value ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            ++button;
        }
        // Moves on before the WS_GROUP test, since the starting control normally has that style
        // itself and would end the loop at once.
        h = ::GetWindow(h, GW_HWNDNEXT);
    } while (h && !(::GetWindowLongA(h, GWL_STYLE) & WS_GROUP));
}

namespace {

// The selected item's index of a combo or list box, by its get and set messages.
void SelectionIndex(CDataExchange* pDX, int nIDC, int& index, UINT getMsg, UINT setMsg) {
    // CB_ERR and LB_ERR are both -1, so "nothing selected" is read as -1, and sending -1 back
    // clears the selection.
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        index = static_cast<int>(::SendMessageA(h, getMsg, 0, 0));
    } else {
        ::SendMessageA(h, setMsg, static_cast<WPARAM>(index), 0);
    }
}

void ComboString(CDataExchange* pDX, int nIDC, CString& value, UINT findMsg) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        std::string t = TextOf(h);
        // With no text of its own to report, the combo box is asked for the text of its selected
        // item instead.
        if (t.empty()) {
            const LRESULT i = ::SendMessageA(h, CB_GETCURSEL, 0, 0);
            if (i != CB_ERR) {
                const LRESULT n = ::SendMessageA(h, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
                if (n > 0) {
                    // The extra byte takes the terminator that CB_GETLBTEXT writes; the resize
                    // below removes it again.
                    t.assign(static_cast<size_t>(n) + 1, '\0');
                    ::SendMessageA(h, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&t[0]));
                    t.resize(static_cast<size_t>(n));
                }
            }
        }
        value = CString(t.data(), static_cast<int>(t.size()));
    } else {
        // Starting at -1 searches the list from its first item.
        LRESULT i = ::SendMessageA(h, findMsg, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value)));
        // CB_SELECTSTRING selects what it finds, while CB_FINDSTRINGEXACT only reports the index,
        // so the selection has to be made separately.
        if (i != CB_ERR && findMsg == CB_FINDSTRINGEXACT) {
            ::SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
        }
        if (i == CB_ERR) {
            // No such item: the edit shows the text (a drop-down list ignores it).
            AfxSetWindowText(h, value);
        }
    }
}

} // namespace

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    SelectionIndex(pDX, nIDC, index, CB_GETCURSEL, CB_SETCURSEL);
}

// Filling matches by beginning, so "Re" can select the item "Red". Use DDX_CBStringExact where one
// item's text may begin another's.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    ComboString(pDX, nIDC, value, CB_SELECTSTRING);
}
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
    ComboString(pDX, nIDC, value, CB_FINDSTRINGEXACT);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    SelectionIndex(pDX, nIDC, index, LB_GETCURSEL, LB_SETCURSEL);
}

// Saving with nothing selected gives an empty string. Filling selects the first item that begins
// with value and clears the selection when there is none, so an old choice does not remain.
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        const LRESULT i = ::SendMessageA(h, LB_GETCURSEL, 0, 0);
        std::string t;
        if (i != LB_ERR) {
            const LRESULT n = ::SendMessageA(h, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
            t.assign(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
            ::SendMessageA(h, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&t[0]));
            t.resize(static_cast<size_t>(n > 0 ? n : 0));
        }
        value = CString(t.data(), static_cast<int>(t.size()));
    } else if (::SendMessageA(h, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value))) == LB_ERR) {
        ::SendMessageA(h, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    }
}

// CTime has no "no date" state here: if the control reports none, value keeps its old content, and
// a time that can't be converted leaves the control as it was.
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    SYSTEMTIME st{};
    if (pDX->m_bSaveAndValidate) {
        if (::SendMessageA(h, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st)) == GDT_VALID) {
            value = CTime(st);
        }
    } else if (value.GetAsSystemTime(st)) {
        ::SendMessageA(h, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    }
}

// Unlike the CTime overload, this one carries "no date" both ways: an unset control gives the null
// status, and a value that is not valid or can't be converted is sent as GDT_NONE.
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, COleDateTime& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    SYSTEMTIME st{};
    if (pDX->m_bSaveAndValidate) {
        const LRESULT r = ::SendMessageA(h, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
        if (r == GDT_VALID) {
            value = COleDateTime(st);
        } else {
            value.SetStatus(COleDateTime::null);
        }
    } else if (value.GetStatus() == COleDateTime::valid && value.GetAsSystemTime(st)) {
        ::SendMessageA(h, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    } else {
        ::SendMessageA(h, DTM_SETSYSTEMTIME, GDT_NONE, 0);
    }
}

// ---- DDV ----

void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars) {
    // Saving accepts exactly nChars characters and refuses more. Filling instead sets the typing
    // limit on the last control, which is why this must follow the DDX_Text or other edit exchange
    // of the same field.
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > nChars) {
            char msg[96];
            std::snprintf(msg, sizeof msg, "请输入不超过 %d 个字符。", nChars);
            Tell(pDX, msg);
        }
    } else if (pDX->m_idLastControl && pDX->m_bEditLastControl && pDX->m_pDlgWnd) {
        HWND h = ::GetDlgItem(pDX->m_pDlgWnd->GetSafeHwnd(), static_cast<int>(pDX->m_idLastControl));
        if (h) {
            // A combo box takes its limit through its own message, which it applies to the edit
            // field inside it.
            const std::string cls = wm::ClassNameOf(h);
            ::SendMessageA(h, cls == "ComboBox" ? CB_LIMITTEXT : EM_LIMITTEXT, static_cast<WPARAM>(nChars),
                           0);
        }
    }
}

namespace {

// Both limits are allowed values. Widening to long long lets the signed and unsigned callers share
// one comparison: a UINT of 4000000000 stays positive. The DDX call before it has already stored
// the number, so a refused value remains in the variable.
void IntRange(CDataExchange* pDX, long long value, long long lo, long long hi) {
    if (pDX->m_bSaveAndValidate && (value < lo || value > hi)) {
        char msg[128];
        std::snprintf(msg, sizeof msg, "请输入一个介于 %lld 和 %lld 之间的整数。", lo, hi);
        Tell(pDX, msg);
    }
}

} // namespace

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    IntRange(pDX, value, minVal, maxVal);
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    IntRange(pDX, value, minVal, maxVal);
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
    IntRange(pDX, value, minVal, maxVal);
}
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
    IntRange(pDX, value, minVal, maxVal);
}

// The limits are inclusive and compared in full, but %g prints six significant digits, so a limit
// of 1234567 reads 1.23457e+06 in the message.
void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal) {
    if (pDX->m_bSaveAndValidate && (value < minVal || value > maxVal)) {
        char msg[128];
        std::snprintf(msg, sizeof msg, "请输入一个介于 %g 和 %g 之间的数字。", minVal, maxVal);
        Tell(pDX, msg);
    }
}
