// CNoticeDlg: the modal dialog that puts a long text before the investor to
// read and, as a rule, accept: risk disclosures, agreements, the notices of the
// fund business, the investor-rights notice. The text stands in a read-only
// rich edit whose web addresses are links; below it one to three buttons chosen
// by a style number (notice_styles.h). Most styles cover the host's view area
// exactly (m_rcScreen).
//
// The caller sets the members, runs DoModal and reads the result: IDOK when the
// investor accepted, IDCANCEL otherwise; m_bTicked tells on both ways out
// whether the check box was ticked. The dialog stores nothing itself.
//
//     CNoticeDlg dlg(CWnd::FromHandle(pPort->GetMainWnd()));
//     dlg.m_strText = strText;
//     dlg.m_nStyle = 6;
//     dlg.m_rcScreen = rcView; // the host's view area in screen coordinates
//     if (dlg.DoModal() == IDOK) ...
//
// Keys: Enter presses the focused push button; with none focused it presses
// the accept button (6185, or 6187 of the investor-rights notice) when that is
// shown and enabled, and otherwise does nothing, so an agreement that is not
// ticked yet is never accepted by Enter. Escape and the close box cancel. In
// style 11 the only button, "确定", ends the dialog with IDOK.
//
// Links and the full-text button open their addresses through OpenAddress
// (open_address.h) only: web addresses and documents of the terminal's
// directory; anything else is refused with a trace line.
#pragma once

#include "mfc/afxcmn.h"
#include "mfc/afxwin.h"

struct NOTICE_STYLE;

// The longest link text that is opened, in bytes (the rest of a longer one is left out).
#define NOTICE_LINK_MAX 511

class CNoticeDlg : public CDialog {
public:
    explicit CNoticeDlg(CWnd* pParent = nullptr);
    ~CNoticeDlg() override;

    // What a click on a link of the text opens: the first NOTICE_LINK_MAX bytes of the link
    // (never half a character), and "http://" before an address that starts with "www.".
    static CString LinkAddress(LPCSTR pszLink);

    CRichEditCtrl m_richText; // the text box 6181
    CString m_strText;        // the text shown
    CString m_strStatus;      // the status line 6186
    BOOL m_bTicked;           // the check box 6183
    HICON m_hIcon;            // icon 6274, small and large
    int m_nStyle;             // the style number, 3 at first
    WORD m_wVersion;          // style 1: the version, high byte major, low byte minor
    CString m_strCaption;     // the title in every style but 1; string 10905 at first
    CRect m_rcScreen;         // the area to cover, screen coordinates
    CWnd* m_pParent;          // the window styles 6, 9 and 15 are centred on

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter with no push button focused (the template has no IDOK control).
    void OnOK() override;
    // Data read back, then IDCANCEL.
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnAccept();
    afx_msg void OnCloseButton();
    afx_msg void OnCheckClicked();
    afx_msg void OnFullText();
    afx_msg void OnLink(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnClose();

    DECLARE_MESSAGE_MAP()

private:
    void ApplyStyle(const NOTICE_STYLE& style);
    void LayOutOverScreen(const NOTICE_STYLE& style);
    void ShowItem(int nID, BOOL bShow);
    void EnableItem(int nID, BOOL bEnable);
    void SetItemText(int nID, LPCSTR pszText);
    BOOL IsItemUsable(int nID);
    CRect ItemRect(int nID);
    void MoveItem(int nID, int x, int y, int cx, int cy);
};
