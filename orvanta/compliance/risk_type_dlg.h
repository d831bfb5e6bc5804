// CRiskTypeDlg: the result of a risk assessment (dialog 7063 "测评结果显示"), where the investor may
// name the risk type that describes him better. Ticking a type and pressing OK sends request 136
// {234 the type, 113 "6", 149 the level code} to this dialog's own window; the server's answer is
// shown and ends the dialog. The level codes of the boxes 7376 to 7380 are 1, 2, 3, 5 and 6.
//
// OK stays disabled from the send until the answer (or a refusal) comes, so no second request goes
// out while one is on its way. The close box ends the dialog with IDCANCEL; an answer that comes
// after that finds no window and is dropped by the host.
#pragma once

#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_modal_dlg.h"
#include "orvanta/resources/dialogs_compliance.h"

class CRiskTypeDlg : public CHostModalDlg {
public:
    // The whole context (host services, owner add-in, entry) is copied from the opening screen.
    CRiskTypeDlg(const FEATURE_CONTEXT& context, CWnd* pParent);

    // The level code of box n (1 to 5): 1, 2, 3, 5, 6; 0 for any other n.
    static int LevelCode(int n);

    BOOL m_bLevel[RISK_TYPE_COUNT];
    CString m_strText;
    CHostButton m_btnOK;
    int m_nType;
    int m_nLevel;

    // Whether a request sent from here waits for its answer.
    BOOL IsRequestPending() const { return m_bRequestPending; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // No box ticked: the dialog ends with IDOK. Otherwise request 136 with the ticked type.
    void OnOK() override;

    afx_msg void OnLevelClicked(UINT nID);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);

    // Ticks box n alone and takes its level code.
    void SelectLevel(int n);

    DECLARE_MESSAGE_MAP()

private:
    void EnableOk(BOOL bEnable);
    int ShowBox(LPCSTR pszText, UINT nFlags);

    BOOL m_bRequestPending;
};
