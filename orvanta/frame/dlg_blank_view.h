// CDlg_BlankView: the screen of the entries "BlankView" and "FundBlankView"
// (template 101). On the fund page it tells the customer in red where the
// fund functions are; both pages offer a button that opens the jump page.
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"

class CDlg_BlankView : public CFeatureDlg {
public:
    CDlg_BlankView();
    ~CDlg_BlankView() override;

    CHostLabel m_label;
    CHostButton m_btnJump;
    // Set once the dialog is initialised: the size handler waits for it.
    BOOL m_bInitialised;

protected:
    // Replaces the placeholders 6253 and 7407 by the host label and button (once).
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Lays out the notice and the button on every size change after initialisation.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // Opens the jump page.
    afx_msg void OnJump();

    DECLARE_MESSAGE_MAP()
};

// The jump page's address: a setting of the module (a web address of the
// host's page server). The button hands it to the host's page view through
// OpenAddress (open_address.h): only an http or https address is opened, with
// "@@@@@@@@" replaced by the user ID. Null or "" leaves the button without a
// page.
LPCSTR GetBlankViewJumpAddress();
void SetBlankViewJumpAddress(LPCSTR pszAddress);

// Gives the "CDlg_BlankView" record its factory (done at module load).
void RegisterBlankViewScreen();
