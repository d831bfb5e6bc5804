// Dialog data exchange: CDataExchange, the DDX_ routines between members and
// controls and the DDV_ checks, as the class library has them.
//
// Towards the controls (UpdateData(FALSE)) a text is set only when it differs
// from the control's, so an edit's EN_CHANGE comes only for a real change;
// control notifications are delivered while the exchange runs, so an EN_CHANGE
// handler that calls UpdateData itself is entered again (once, when its own
// exchange puts the same text back).
//
// From the controls (UpdateData(TRUE)) a number that does not parse, or a text
// longer than its DDV_MaxChars limit, shows a system message box, gives the
// control the focus and fails the exchange: UpdateData answers FALSE and the
// members of the controls after it keep their values. DDV_MaxChars towards the
// controls sets the edit's limit (EM_LIMITTEXT), so typing stops there; the
// limit counts bytes (20 = 10 Chinese characters). A control ID the dialog does
// not have fails the exchange too (with a line of debug output).
#pragma once

#include "mfc/cstring.h"
#include "mfc/cwnd.h"

class CTime;
class COleDateTime;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    UINT m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;

    // The control's window (failing the exchange when there is none).
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Gives the last control the focus and throws CUserException when saving.
    void Fail();
};

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, LPTSTR value, int nMaxLen);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value); // also DWORD
void DDX_Text(CDataExchange* pDX, int nIDC, long& value); // 64 bits here, as LONGLONG
void DDX_Text(CDataExchange* pDX, int nIDC, short& value);
void DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);

void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value);
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, COleDateTime& value);

void DDV_MaxChars(CDataExchange* pDX, CString const& value, int nChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal);

// Sets the window's text unless it has that text already.
void AfxSetWindowText(HWND hWndCtrl, LPCTSTR lpszNew);
