/*
 * Gives typed calls for the spin button, date-time, rich edit and progress controls, whose state
 * lives in the control window itself. Each Create hands the control's window class to
 * CWnd::Create; the other methods pack their arguments into a message and unpack the answer. Dates
 * pass through SYSTEMTIME whichever date class the caller uses, and the control's flags decide
 * whether a date, a null or an invalid value comes back.
 */
#include "mfc/cmnctrls.h"

#include <string>

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(UPDOWN_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    // The low word holds the upper limit and the high word the lower one. The casts to short
    // restore the sign: 0xFFFB0064 gives lower -5 and upper 100.
    const DWORD r = GetRange();
    lower = static_cast<short>(HIWORD(r));
    upper = static_cast<short>(LOWORD(r));
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
    // The message answers with the previous buddy's handle, so the returned object is the old
    // buddy, not the new one.
    return CWnd::FromHandle(reinterpret_cast<HWND>(
        SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(pWndBuddy ? pWndBuddy->GetSafeHwnd() : nullptr))));
}

BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(DATETIMEPICK_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

DWORD CDateTimeCtrl::GetTime(CTime& timeDest) const {
    SYSTEMTIME st{};
    const DWORD r = GetTime(&st);
    // timeDest keeps its old value unless the control holds a date, so callers must look at the
    // returned code.
    if (r == GDT_VALID) {
        timeDest = CTime(st);
    }
    return r;
}

BOOL CDateTimeCtrl::GetTime(COleDateTime& timeDest) const {
    SYSTEMTIME st{};
    const DWORD r = GetTime(&st);
    if (r == GDT_VALID) {
        timeDest = COleDateTime(st);
        // Even with a date from the control, the conversion decides the result.
        return timeDest.GetStatus() == COleDateTime::valid;
    }
    // Unlike the CTime overload, this one changes timeDest in every case: null when the control is
    // set to "no date", invalid for any other answer.
    timeDest.SetStatus(r == GDT_NONE ? COleDateTime::null : COleDateTime::invalid);
    return FALSE;
}

BOOL CDateTimeCtrl::SetTime(const CTime* pTimeNew) {
    if (!pTimeNew) {
        // A null time sets the control to "no date". The cast selects the SYSTEMTIME overload; a
        // bare nullptr would fit both pointer overloads.
        return SetTime(static_cast<LPSYSTEMTIME>(nullptr));
    }
    SYSTEMTIME st{};
    if (!pTimeNew->GetAsSystemTime(st)) {
        return FALSE;
    }
    return SetTime(&st);
}

BOOL CDateTimeCtrl::SetTime(const COleDateTime& timeNew) {
    if (timeNew.GetStatus() == COleDateTime::null) {
        return SetTime(static_cast<LPSYSTEMTIME>(nullptr));
    }
    SYSTEMTIME st{};
    // Null was handled above as a proper "no date" value; an invalid time is not sent, and the
    // control keeps what it had.
    if (timeNew.GetStatus() != COleDateTime::valid || !timeNew.GetAsSystemTime(st)) {
        return FALSE;
    }
    return SetTime(&st);
}

BOOL CDateTimeCtrl::SetRange(const CTime* pMinRange, const CTime* pMaxRange) {
    SYSTEMTIME r[2]{};
    WPARAM flags = 0;
    // r[0] is the minimum and r[1] the maximum, and the flags tell the control which of them to
    // read. A bound that is null or cannot be converted stays zeroed and unflagged: with a maximum
    // alone, flags is GDTR_MAX.
    if (pMinRange && pMinRange->GetAsSystemTime(r[0])) {
        flags |= GDTR_MIN;
    }
    if (pMaxRange && pMaxRange->GetAsSystemTime(r[1])) {
        flags |= GDTR_MAX;
    }
    return static_cast<BOOL>(SendMessage(DTM_SETRANGE, flags, reinterpret_cast<LPARAM>(r)));
}

BOOL CDateTimeCtrl::SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange) {
    SYSTEMTIME r[2]{};
    WPARAM flags = 0;
    if (pMinRange && pMinRange->GetStatus() == COleDateTime::valid && pMinRange->GetAsSystemTime(r[0])) {
        flags |= GDTR_MIN;
    }
    if (pMaxRange && pMaxRange->GetStatus() == COleDateTime::valid && pMaxRange->GetAsSystemTime(r[1])) {
        flags |= GDTR_MAX;
    }
    return static_cast<BOOL>(SendMessage(DTM_SETRANGE, flags, reinterpret_cast<LPARAM>(r)));
}

DWORD CDateTimeCtrl::GetRange(CTime* pMinRange, CTime* pMaxRange) const {
    SYSTEMTIME r[2]{};
    const DWORD flags = static_cast<DWORD>(SendMessage(DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(r)));
    // A limit the control does not have comes back as a default CTime, so the returned flags are
    // the sure way to tell.
    if (pMinRange) {
        *pMinRange = (flags & GDTR_MIN) ? CTime(r[0]) : CTime();
    }
    if (pMaxRange) {
        *pMaxRange = (flags & GDTR_MAX) ? CTime(r[1]) : CTime();
    }
    return flags;
}

DWORD CDateTimeCtrl::GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const {
    SYSTEMTIME r[2]{};
    const DWORD flags = static_cast<DWORD>(SendMessage(DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(r)));
    if (pMinRange) {
        *pMinRange = COleDateTime(r[0]);
        // Without its flag the entry is not a real limit, so the status is set to null after the
        // conversion; callers should test the status before using the date.
        if (!(flags & GDTR_MIN)) {
            pMinRange->SetStatus(COleDateTime::null);
        }
    }
    if (pMaxRange) {
        *pMaxRange = COleDateTime(r[1]);
        if (!(flags & GDTR_MAX)) {
            pMaxRange->SetStatus(COleDateTime::null);
        }
    }
    return flags;
}

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(RICHEDIT_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CRichEditCtrl::GetSel(LONG& nStartChar, LONG& nEndChar) const {
    CHARRANGE cr{};
    GetSel(cr);
    nStartChar = cr.cpMin;
    nEndChar = cr.cpMax;
}

CString CRichEditCtrl::GetSelText() const {
    CHARRANGE cr{};
    GetSel(cr);
    CString s;
    GetTextRange(cr.cpMin, cr.cpMax, s);
    return s;
}

int CRichEditCtrl::GetTextRange(int nFirst, int nLast, CString& refString) const {
    // The buffer is sized for the whole text and not for nLast - nFirst, so an nLast of -1,
    // meaning the end, needs no case of its own. The extra byte is for the terminator; an empty
    // control still gets one byte.
    const int bytes = GetWindowTextLength();
    std::string buf(static_cast<size_t>(bytes > 0 ? bytes : 0) + 1, '\0');
    TEXTRANGEA tr{{nFirst, nLast}, &buf[0]};
    const int n = static_cast<int>(SendMessage(EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&tr)));
    // The length comes from the control's answer, so the unused rest of the buffer is not copied.
    refString = CString(buf.data(), n);
    return n;
}

LONG CRichEditCtrl::GetTextLength() const {
    // Counts characters and not bytes, so the result is no measure for a buffer of multibyte text.
    return GetTextLengthEx(GTL_NUMCHARS);
}

LONG CRichEditCtrl::GetTextLengthEx(DWORD dwFlags, UINT uCodePage) const {
    GETTEXTLENGTHEX g{dwFlags, uCodePage};
    // This message takes its structure in the wParam, unlike the others here that pass theirs in
    // the lParam.
    return static_cast<LONG>(SendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&g)));
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(PROGRESS_CLASS, nullptr, dwStyle, rect, pParentWnd, nID);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
    PBRANGE r{};
    // The message's own result is a single limit, so both are read from the structure and the
    // result is dropped.
    SendMessage(PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&r));
    nLower = r.iLow;
    nUpper = r.iHigh;
}
