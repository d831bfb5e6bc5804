/*
 * Asks the investor for one of two opinions and leaves the choice in m_nChoice. OnInitDialog
 * places the window and, by m_nMode, sets the starting choice and the OK button; a click then
 * reads the radio group and turns OK on. OnOK reads the group again and closes only when a choice
 * is made.
 */
#include "orvanta/compliance/risk_opinion_dlg.h"

BEGIN_MESSAGE_MAP(CRiskOpinionDlg, CSharedHandlers<CDialog>)
ON_BN_CLICKED(IDC_OPINION_AGREE, &CRiskOpinionDlg::OnChoiceClicked)
ON_BN_CLICKED(IDC_OPINION_BEYOND, &CRiskOpinionDlg::OnChoiceClicked)
ON_MESSAGE(WM_SIZE, &CRiskOpinionDlg::OnDefaultPassThrough)
END_MESSAGE_MAP()

CRiskOpinionDlg::CRiskOpinionDlg(CWnd* pParent)
    : CSharedHandlers<CDialog>(IDD_RISK_OPINION, pParent), m_nChoice(-1), m_nMode(0), m_rcView(0, 0, 0, 0) {}

void CRiskOpinionDlg::DoDataExchange(CDataExchange* pDX) {
    CSharedHandlers<CDialog>::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_OPINION_AGREE, m_nChoice);
}

BOOL CRiskOpinionDlg::OnInitDialog() {
    CSharedHandlers<CDialog>::OnInitDialog();

    CRect rc;
    GetWindowRect(&rc);
    const int w = rc.Width();
    const int h = rc.Height();
    // With a view from 100 to 900 and a dialog 300 wide, left is 350 and right is 650.
    const int left = (m_rcView.left + m_rcView.right - w) / 2;
    const int right = (m_rcView.left + m_rcView.right + w) / 2;
    const int top = m_rcView.top + 20;
    const int bottom = m_rcView.top + h + 30;
    MoveWindow(left, top, right - left, bottom - top);

    CWnd* pOk = GetDlgItem(IDOK);
    if (m_nMode == 1) {
        if (CWnd* pBeyond = GetDlgItem(IDC_OPINION_BEYOND))
            pBeyond->ShowWindow(SW_HIDE);
        if (pOk)
            pOk->EnableWindow(FALSE);
        m_nChoice = -1;
    } else if (m_nMode == 2) {
        m_nChoice = 1;
        if (pOk)
            pOk->EnableWindow(TRUE);
    }
    // The base OnInitDialog has already filled the controls, so a choice set by the mode needs
    // this second transfer to show.
    UpdateData(FALSE);
    return TRUE;
}

void CRiskOpinionDlg::OnChoiceClicked() {
    UpdateData(TRUE);
    if (m_nChoice >= 0) {
        if (CWnd* pOk = GetDlgItem(IDOK))
            pOk->EnableWindow(TRUE);
    }
}

void CRiskOpinionDlg::OnOK() {
    // Enter reaches the dialog as IDOK even while the button is off: no opinion is given before
    // one is chosen.
    UpdateData(TRUE);
    if (m_nChoice < 0)
        return;
    EndDialog(IDOK);
}
