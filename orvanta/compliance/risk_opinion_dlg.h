// CRiskOpinionDlg: the customer's opinion of an assessment result (dialog 7055 "客户意见"). The
// investor agrees with the result (7314), or agrees and asks for products beyond the assessed
// level (7315); the questionnaire appends the choice to its answers and sends them again.
//
// The caller sets m_nMode (1: only the first choice is offered, OK waits for it; 2: both, the
// second preselected) and m_rcView (the host's view in display coordinates), runs the dialog and,
// on IDOK, reads m_nChoice (0 or 1). The dialog sends nothing itself.
#pragma once

#include "orvanta/frame/shared_handlers.h"
#include "orvanta/resources/dialogs_compliance.h"

#include "mfc/afxwin.h"

class CRiskOpinionDlg : public CSharedHandlers<CDialog> {
public:
    explicit CRiskOpinionDlg(CWnd* pParent);

    int m_nChoice; // 0: 7314, 1: 7315, -1: none
    int m_nMode;   // 1 or 2; any other changes neither choice nor button
    CRect m_rcView;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Centred over the view 20 pixels below its top, 10 pixels taller than the template; the
    // choices and OK by the mode.
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnChoiceClicked();

    DECLARE_MESSAGE_MAP()
};
