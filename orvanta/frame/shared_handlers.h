// The small handlers that many dialogs put into their message maps or bind to
// their virtual operations, one implementation each. A dialog class gets them
// by deriving from CSharedHandlers<its base> (CFeatureDlg and CHostModalDlg do;
// a plain dialog derives from CSharedHandlers<CDialog>):
//
//     ON_MESSAGE(WM_MOUSEMOVE, &CMyDlg::OnDefaultPassThrough)
//     ON_MESSAGE(WM_FEATURE_REFRESH, &CMyDlg::OnHostMsgIgnored)
//     ON_BN_CLICKED(6162, &CMyDlg::OnCloseButton)
//     ON_EN_SETFOCUS(6295, &CMyDlg::OnEditSetFocus)
//     void OnOK() override { OnNothing(); }
//     void EnableControls(BOOL bEnable) override { EnableTradeButton(bEnable); }
#pragma once

#include "host/ikxguiutility.h"

#include "mfc/afxwin.h"

// The dialog item of the order button ("下单", "确 定") of the order screens.
#define IDC_TRADE_BUTTON 6027

template <class TBase> class CSharedHandlers : public TBase {
public:
    using TBase::TBase;

    // Does nothing: Enter, Escape and the commands bound to it have no effect.
    void OnNothing() {}
    // The class library's default processing, as if the map had no entry.
    LRESULT OnDefaultPassThrough(WPARAM, LPARAM) { return this->Default(); }
    // Answers 0 and does nothing else.
    LRESULT OnHostMsgIgnored(WPARAM, LPARAM) { return 0; }
    // The dialog's own (virtual) OnCancel.
    void OnCloseButton() { this->OnCancel(); }
    // Tells the host's GUI utility that an edit got the focus.
    void OnEditSetFocus() {
        IKxGUIUtility* pGui = GetHandlerGuiUtility();
        if (pGui) {
            pGui->NotifyEditFocus();
        }
    }
    // Enables or disables the order button (dialog item 6027).
    void EnableTradeButton(BOOL bEnable) {
        CWnd* pButton = this->GetDlgItem(IDC_TRADE_BUTTON);
        if (pButton) {
            pButton->EnableWindow(bEnable);
        }
    }

protected:
    // The GUI utility OnEditSetFocus tells; none by default.
    virtual IKxGUIUtility* GetHandlerGuiUtility() { return nullptr; }
};
