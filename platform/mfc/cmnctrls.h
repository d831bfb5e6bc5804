// The common controls' window objects: CSpinButtonCtrl (up-down),
// CDateTimeCtrl, CRichEditCtrl (a plain-text model) and CProgressCtrl.
#pragma once

#include "mfc/cstring.h"
#include "mfc/ctime.h"
#include "mfc/cwnd.h"
#include "mfc/oledatetime.h"
#include "win/commctrl.h"
#include "win/controls.h"
#include "win/richedit.h"

// Turns typed calls into window messages: the inline methods pack their arguments into WPARAM and
// LPARAM, send them through the inherited SendMessage and cast the result back. The classes
// declare no data members of their own, so position, range, date, text and selection live in the
// control, and a getter asks for them anew at each call. Constructing an object makes no window;
// the control has to exist, for instance through Create, before the other calls have anything to
// talk to.
class CSpinButtonCtrl : public CWnd {
    DECLARE_DYNAMIC(CSpinButtonCtrl)
public:
    CSpinButtonCtrl() = default;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The upper limit travels in the low word and the lower in the high word: SetRange(0, 100)
    // sends 0x00000064. CProgressCtrl::SetRange packs them the other way round, so the two can't
    // share code.
    void SetRange(short nLower, short nUpper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower)); }
    // Each limit has a parameter to itself, so values beyond 16 bits survive, which the packed
    // SetRange would cut.
    void SetRange32(int nLower, int nUpper) {
        SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), static_cast<LPARAM>(nUpper));
    }
    // Still packed as in SetRange, upper limit in the low word. Each word needs a cast to short
    // before use, or a negative limit reads as a large positive one.
    DWORD GetRange() const { return static_cast<DWORD>(SendMessage(UDM_GETRANGE)); }
    void GetRange(int& lower, int& upper) const;
    // The control writes through the two addresses while SendMessage runs, so the references need
    // to live only for the call.
    void GetRange32(int& lower, int& upper) const {
        SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    }
    // Returns the previous position. The cast to short restores its sign: -5 comes back as the
    // word 0xFFFB, 65531 without the cast. The new position is cut to 16 bits as well, so 70000
    // would arrive as 4464; SetPos32 takes the full int.
    int SetPos(int nPos) {
        return static_cast<short>(LOWORD(SendMessage(UDM_SETPOS, 0, MAKELPARAM(nPos, 0))));
    }
    // The position in the low word; the high word is not 0 when the buddy's text is no number.
    int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }
    int SetPos32(int nPos) {
        return static_cast<int>(SendMessage(UDM_SETPOS32, 0, static_cast<LPARAM>(nPos)));
    }
    int GetPos32(LPBOOL lpbError = nullptr) const {
        return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(lpbError)));
    }
    CWnd* SetBuddy(CWnd* pWndBuddy);
    CWnd* GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
    int SetBase(int nBase) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(nBase))); }
    UINT GetBase() const { return static_cast<UINT>(SendMessage(UDM_GETBASE)); }
    // nAccel is the number of UDACCEL entries pAccel points to.
    BOOL SetAccel(int nAccel, UDACCEL* pAccel) {
        return static_cast<BOOL>(
            SendMessage(UDM_SETACCEL, static_cast<WPARAM>(nAccel), reinterpret_cast<LPARAM>(pAccel)));
    }
    UINT GetAccel(int nAccel, UDACCEL* pAccel) const {
        return static_cast<UINT>(
            SendMessage(UDM_GETACCEL, static_cast<WPARAM>(nAccel), reinterpret_cast<LPARAM>(pAccel)));
    }
};

class CDateTimeCtrl : public CWnd {
    DECLARE_DYNAMIC(CDateTimeCtrl)
public:
    CDateTimeCtrl() = default;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // GDT_VALID with the value, GDT_NONE ("no date", the value untouched), GDT_ERROR.
    DWORD GetTime(CTime& timeDest) const;
    DWORD GetTime(LPSYSTEMTIME pTimeDest) const {
        return static_cast<DWORD>(SendMessage(DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(pTimeDest)));
    }
    // FALSE when there is no valid value (the status tells which).
    BOOL GetTime(COleDateTime& timeDest) const;
    // A null time is "no date" (DTS_SHOWNONE only).
    BOOL SetTime(const CTime* pTimeNew);
    BOOL SetTime(const CTime& timeNew) { return SetTime(&timeNew); }
    BOOL SetTime(const COleDateTime& timeNew);
    // A null pointer becomes GDT_NONE, so SetTime() without arguments means "no date". A literal
    // nullptr doesn't compile, as it fits this overload and the CTime pointer one equally well.
    BOOL SetTime(LPSYSTEMTIME pTimeNew = nullptr) {
        return static_cast<BOOL>(SendMessage(DTM_SETSYSTEMTIME, pTimeNew ? GDT_VALID : GDT_NONE,
                                             reinterpret_cast<LPARAM>(pTimeNew)));
    }
    BOOL SetRange(const CTime* pMinRange, const CTime* pMaxRange);
    BOOL SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange);
    DWORD GetRange(CTime* pMinRange, CTime* pMaxRange) const;
    DWORD GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const;
    // DTM_SETFORMATA reads the format as a char string, whatever LPCTSTR stands for.
    BOOL SetFormat(LPCTSTR pstrFormat) {
        return static_cast<BOOL>(SendMessage(DTM_SETFORMATA, 0, reinterpret_cast<LPARAM>(pstrFormat)));
    }
    COLORREF SetMonthCalColor(int iColor, COLORREF ref) {
        return static_cast<COLORREF>(
            SendMessage(DTM_SETMCCOLOR, static_cast<WPARAM>(iColor), static_cast<LPARAM>(ref)));
    }
};

// Positions count characters, whereas a CString's length counts bytes: one double-byte GBK
// character is the range [0, 1) but fills two bytes. Don't use one as the other.
class CRichEditCtrl : public CWnd {
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    CRichEditCtrl() = default;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The range needs a named variable because the overload below takes a non-const reference,
    // which can't bind to a temporary. SetSel(0, -1) selects the whole text.
    void SetSel(LONG nStartChar, LONG nEndChar) {
        CHARRANGE cr{nStartChar, nEndChar};
        SetSel(cr);
    }
    void SetSel(CHARRANGE& cr) { SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr)); }
    void GetSel(CHARRANGE& cr) const { SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&cr)); }
    void GetSel(LONG& nStartChar, LONG& nEndChar) const;
    CString GetSelText() const;
    // With the default FALSE the replacement can't be undone. An empty selection makes this an
    // insertion at the caret.
    void ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo = FALSE) {
        SendMessage(EM_REPLACESEL, static_cast<WPARAM>(bCanUndo), reinterpret_cast<LPARAM>(lpszNewText));
    }
    // The text of characters [nFirst, nLast); returns its length in bytes.
    int GetTextRange(int nFirst, int nLast, CString& refString) const;
    BOOL SetReadOnly(BOOL bReadOnly = TRUE) {
        return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly));
    }
    DWORD GetEventMask() const { return static_cast<DWORD>(SendMessage(EM_GETEVENTMASK)); }
    // Replaces the whole mask and returns the old one; to add a flag, OR it into GetEventMask()
    // first.
    DWORD SetEventMask(DWORD dwEventMask) {
        return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, static_cast<LPARAM>(dwEventMask)));
    }
    // A nonzero bSysColor selects the system's window colour, and cr is then ignored.
    COLORREF SetBackgroundColor(BOOL bSysColor, COLORREF cr) {
        return static_cast<COLORREF>(
            SendMessage(EM_SETBKGNDCOLOR, static_cast<WPARAM>(bSysColor), static_cast<LPARAM>(cr)));
    }
    void LimitText(LONG nChars = 0) { SendMessage(EM_EXLIMITTEXT, 0, static_cast<LPARAM>(nChars)); }
    LONG GetLimitText() const { return static_cast<LONG>(SendMessage(EM_GETLIMITTEXT)); }
    // Characters (GTL_NUMCHARS) of the text.
    LONG GetTextLength() const;
    // dwFlags chooses the unit, bytes or characters. The default code page 936 is GBK, the
    // encoding CString walks its text by.
    LONG GetTextLengthEx(DWORD dwFlags, UINT uCodePage = 936) const;
    int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
    // -1 stands for the line that holds the caret.
    int LineIndex(int nLine = -1) const {
        return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(nLine)));
    }
    int LineLength(int nLine = -1) const {
        return static_cast<int>(SendMessage(EM_LINELENGTH, static_cast<WPARAM>(nLine)));
    }
    LONG LineFromChar(LONG nIndex) const {
        return static_cast<LONG>(SendMessage(EM_EXLINEFROMCHAR, 0, static_cast<LPARAM>(nIndex)));
    }
    // Returns the start of the match, or -1 when there is none.
    LONG FindText(DWORD dwFlags, FINDTEXTA* pFindText) const {
        return static_cast<LONG>(SendMessage(EM_FINDTEXT, dwFlags, reinterpret_cast<LPARAM>(pFindText)));
    }
    // wOp says how dwFlags combines with the present options (set, or, and, xor).
    void SetOptions(WORD wOp, DWORD dwFlags) {
        SendMessage(EM_SETOPTIONS, wOp, static_cast<LPARAM>(dwFlags));
    }
    UINT GetOptions() const { return static_cast<UINT>(SendMessage(EM_GETOPTIONS)); }
    void HideSelection(BOOL bHide, BOOL bPerm) { SendMessage(EM_HIDESELECTION, bHide, bPerm); }
    BOOL GetModify() const { return static_cast<BOOL>(SendMessage(EM_GETMODIFY)); }
    void SetModify(BOOL bModified = TRUE) { SendMessage(EM_SETMODIFY, bModified); }
    BOOL CanUndo() const { return static_cast<BOOL>(SendMessage(EM_CANUNDO)); }
    BOOL CanPaste(UINT nFormat = 0) const { return static_cast<BOOL>(SendMessage(EM_CANPASTE, nFormat)); }
    // Deletes the selection only, not the whole text.
    void Clear() { SendMessage(WM_CLEAR); }
};

class CProgressCtrl : public CWnd {
    DECLARE_DYNAMIC(CProgressCtrl)
public:
    CProgressCtrl() = default;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Lower limit in the low word, upper in the high word: SetRange(0, 100) sends 0x00640000.
    void SetRange(short nLower, short nUpper) { SendMessage(PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper)); }
    void SetRange32(int nLower, int nUpper) {
        SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(nLower), static_cast<LPARAM>(nUpper));
    }
    void GetRange(int& nLower, int& nUpper) const;
    int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
    // Moves by nPos from the present position and returns the position before the move, as SetPos
    // does.
    int OffsetPos(int nPos) { return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(nPos))); }
    int SetPos(int nPos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos))); }
    int SetStep(int nStep) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(nStep))); }
    // Advances by the amount given to SetStep; passing the upper limit starts again from the lower
    // one.
    int StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }
};

// The rich edit classes are there from the start; these only say so.
inline BOOL AfxInitRichEdit() {
    return TRUE;
}
// Like AfxInitRichEdit it touches no state, so repeated calls do no harm and callers that test the
// result go on.
inline BOOL AfxInitRichEdit2() {
    return TRUE;
}
