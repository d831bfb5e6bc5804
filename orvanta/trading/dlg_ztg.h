// CDlg_Ztg: the custody-transfer screen behind "fund.ZTG" (over-the-counter shares to an exchange
// account), and, when an entry of that ID creates it, "fund.ZTG_TCW" (exchange shares back to the
// register) and "fund.ZTG_HZ" (as "fund.ZTG", with three extra order fields); template 7067. A
// holding is taken from the list (ID 100); the fund information gives its name, net value, charge
// type and the investor's exchange accounts with their seats; "下 单" checks the form, runs the
// suitability check of the product, asks the investor and sends one custody-transfer order.
//
// Files: construction, layout, activation and keys (dlg_ztg.cpp); the inputs and the order
// (dlg_ztg_order.cpp); the answers (dlg_ztg_answer.cpp); the modes (custody_modes.h).
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/trading/custody_modes.h"
#include "orvanta/trading/order_guard.h"

#include "mfc/afxcmn.h"
#include "mfc/afxwin.h"

#include "host/ikxjob.h"

#include <deque>
#include <vector>

class CDlg_Ztg : public CFeatureDlg {
public:
    CDlg_Ztg();
    ~CDlg_Ztg() override;

    // Button 6161 only; it stays off while a transfer is checked or out.
    void EnableControls(BOOL bEnable) override;

    CComboBox m_cboShareholder;
    CComboBox m_cboCompany;
    CEdit m_editQuantity;
    CEdit m_editCode;
    CString m_strFundCode;
    CString m_strFundName;
    CString m_strQuantity;
    CString m_strMaxQuantity;
    CString m_strChargeText;
    CString m_strSeat;
    CString m_strNav;
    CString m_strFundAccount;
    CString m_strShareholderAccount;
    CString m_strHoldingField100;
    CString m_strHeldShares;
    CString m_strMarketValue;
    CHostButton m_btnOrder;
    CHostButton m_btnAll;
    CHostControl m_wndList;
    CHostLabel m_lblNotes;
    BOOL m_bListCreated = FALSE;
    CString m_strFeatureId;
    int m_nFuncNo = 0;
    CString m_strCompanyCode;
    CString m_strChargeType;
    CString m_strExtra242;
    CString m_strExtra244;
    CString m_strExtra245;

    COrderGuard m_guard;
    const CUSTODY_MODE_INFO* m_pMode = nullptr;
    // The seat of each shareholder item, as the server wrote it (the item data is its index).
    std::vector<CString> m_seats;

    CustodyMode Mode() const { return m_pMode ? m_pMode->mode : CUSTODY_TO_EXCHANGE; }
    // Fills the shareholder combo from a FIELD_251 list; FALSE when it holds no usable account.
    BOOL FillShareholders(const char* pszList);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnCodeChange();
    afx_msg void OnQuantityChange();
    afx_msg void OnAll();
    afx_msg void OnOrder();
    afx_msg void OnQuantitySpin(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCompanyChange();
    afx_msg void OnShareholderChange();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CString PageId() const;
    LRESULT ListCommand(UINT message, WPARAM wParam, LPARAM lParam);
    void ClearForm();
    void QueryHoldings();
    void QueryAccounts();
    void QueryFundInfo();
    void WriteCode(const CString& strCode);
    void SendOrder(const CString& strShareholder);
    LRESULT OnFundInfo(IKxJob* pJob);
    BOOL m_bWritingCode = FALSE;
    BOOL m_bShowingData = FALSE;
    // The codes the fund-information queries still out asked for, in the order sent (answers come
    // in that order): an answer fills the form only when its code is still the form's.
    std::deque<CString> m_infoAsked;
};

// Gives the "CDlg_Ztg" record its factory (done at module load).
void RegisterCustodyScreen();
