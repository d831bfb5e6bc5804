// CCustInfoConfirmDlg: the customer-information confirmation of the e-contract signing screen
// (template 7056, "客户信息确认"). It asks the server once for the data the broker has registered
// (request 2118 in its reading mode, to this dialog's own window), shows it in read-only edits
// and ends with IDOK when the investor confirms it. Nothing is sent or stored when it closes.
//
// Two layouts: an institution's (customer kind 1 in the login data, attribute 450 of "UID") with
// the legal representative and the agent in rows 2 and 3, and a personal customer's (any other
// kind) with those rows closed up. The tip line and the "*" markers of the items only the branch
// office can change are drawn red.
//
// The answer is handled inside the modal loop; an answer that comes after the dialog closed finds
// no window and is dropped by the host. The customer's data never reaches a trace line.
#pragma once

#include "mfc/afxwin.h"

class IAddinPort;
class IKxGUIUtility;
class IKxJob;

// The customer kind that selects the institution layout.
#define CIC_KIND_INSTITUTION 1

class CCustInfoConfirmDlg : public CDialog {
public:
    // The port and the GUI utility stay the caller's; the parent may be null.
    CCustInfoConfirmDlg(IAddinPort* pPort, IKxGUIUtility* pGui, CWnd* pParent);

    int GetCustomerKind() const { return m_nCustomerKind; }

    CString m_strName;         // 6230
    CString m_strPhone;        // 6220
    CString m_strPostcode;     // 6235
    CString m_strGender;       // 7334 (institution: document type)
    CString m_strDocType;      // 6231
    CString m_strDocNo;        // 6232
    CString m_strEmail;        // 6093
    CString m_strAddress;      // 6236
    CString m_strLegal;        // 7339
    CString m_strAgent;        // 7340
    CString m_strFax;          // 6237
    CString m_strRegAddress;   // 7336
    CString m_strAgentDocType; // 6233
    CString m_strAgentDocNo;   // 6234
    CString m_strOrgDocNo;     // 7349

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    // ---- cust_info_confirm_layout.cpp ----
    // The layout of the customer kind.
    void ArrangeFields();
    // Shows the label and the edit and moves them to the running top (the label 6 pixels lower),
    // each keeping its left and size; with bAdvance the running top goes past the edit.
    void PlaceFieldRow(UINT nLabelID, UINT nEditID, BOOL bAdvance);

    DECLARE_MESSAGE_MAP()

private:
    void ReadCustomerKind();
    void SendReadRequest();
    void ReadAnswer(IKxJob* pJob);
    int ShowBox(LPCSTR pszText, LPCSTR pszCaption, UINT nFlags);

    // ---- cust_info_confirm_layout.cpp ----
    void AlignControlTo(UINT nRefID, UINT nID);
    void MoveItemTop(UINT nID, int nTop);
    int ItemBottom(UINT nID);
    void ShowItems(const UINT* pIDs, int nCount, BOOL bShow);

    IAddinPort* m_pPort;
    IKxGUIUtility* m_pGui;
    CWnd* m_pParentWnd;
    int m_nTop;
    int m_nCustomerKind;
    CStatic m_lblTip;
};
