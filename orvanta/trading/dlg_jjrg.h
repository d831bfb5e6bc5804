// CDLG_JJRG: the order screen of fund subscription, purchase, the two reservation orders and the
// two wealth-product orders (template 6001). The entry's feature ID chooses the mode
// (purchase_modes.h); the optional rows follow the configuration and firm variant
// (purchase_layout_rules.h).
//
// The left part is the order form, the right part the host list with the codes of the mode. A code
// enters the form by typing (the sixth character looks it up), from a drop-down when the code is
// offered by several companies, from a double-clicked list row or from a fund another screen
// passed over; each way ends with the fund-information request 2110.
//
// Files: dlg_jjrg.cpp (construction, data exchange, start-up, activation, list rows, answers),
// dlg_jjrg_layout.cpp (modes, optional rows, sizes), dlg_jjrg_inputs.cpp (code input, lists,
// query bar, account change, refresh), dlg_jjrg_keys.cpp (keyboard), dlg_jjrg_amount.cpp
// (amount edit and spin), dlg_jjrg_order.cpp (the submission).
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/trading/order_guard.h"

#include "mfc/afxcmn.h"
#include "mfc/afxwin.h"

#include <vector>

class CDLG_JJRG : public CFeatureDlg {
public:
    CDLG_JJRG();
    ~CDLG_JJRG() override;

    // The order button is the input a pending request switches off.
    void EnableControls(BOOL bEnable) override { EnableTradeButton(bEnable); }

    // The submission (button 6027, Enter on the order button or in the last field of the form).
    void OnOrder();

    // Optional rows: shows both and stacks them at m_nNextRowTop (the label 6 pixels lower).
    void PlaceRow(UINT nLabelId, UINT nInputId);
    // Right-aligns a control of the query bar at m_nRightEdge - 4 with its bottom on the line.
    void PlaceFromRight(UINT nID, int nBottom);

    // ---- Members, in the order the screen declares them ----
    CComboBox m_cboFilterValue;
    CComboBox m_cboFilterKind;
    CComboBox m_cboCode;
    CDateTimeCtrl m_dtpReserveDate;
    CEdit m_editAmount;
    CComboBox m_cboCharge;
    int m_nChargeIndex;
    CComboBox m_cboDividend;
    CComboBox m_cboDividendFixed;
    CEdit m_editCode;
    CString m_strFundCode;
    CString m_strNav;
    CString m_strFundName;
    CString m_strAvailable;
    CString m_strAmount;
    CString m_strReferrer;
    CString m_strFundRisk;
    CString m_strAccountText;
    CString m_strChargeLine;
    CString m_strFundAccount;
    CString m_strWarning;
    CString m_strReserveDate;
    CString m_strQueriedCode;
    int m_nChargeType;
    BOOL m_bDefaultDividend;
    WORD m_nMode;
    CHostControl m_wndList;
    BOOL m_bCodeListShown;
    BOOL m_bListCreated;
    CString m_strCompanyCode;
    CString m_strRiskCheckFlag;
    // The submitting flag, the order button while an order runs and the last order as sent (kept
    // for a resend by the answer handling), in one guard.
    COrderGuard m_orderGuard;
    int m_nNextRowTop;
    CHostButton m_btnOrder;
    CHostButton m_btnQuery;
    CHostLabel m_lblTip;
    CHostLabel m_lblNotice;
    CHostLabel m_lblRiskLevel;
    CHostLabel m_lblAmountInWords;
    BOOL m_bAccountRequested;
    BOOL m_bNeedCodeListQuery;
    CString m_strAnswerText;
    CString m_strProductFlag;
    BOOL m_bProductExempt;
    BOOL m_bFixedDividendCode;
    int m_nRightEdge;
    BOOL m_bListRowFlag397;
    BOOL m_bProductExempt28;
    BOOL m_bListRowFlag255;
    BOOL m_bFlag1227;
    BOOL m_bCodeListQueryPending;
    CString m_strCustomerRisk;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override { OnNothing(); }
    void OnCancel() override { OnNothing(); }

    afx_msg void OnAmountSpin(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnOrderClicked();
    afx_msg void OnCodeChange();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnAmountChange();
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCodeSelChange();
    afx_msg void OnFilterKindChange();
    afx_msg void OnCodeQuery();

    DECLARE_MESSAGE_MAP()

private:
    // Start-up.
    void InitMode();
    void InitLayout();
    void InitFundRiskRow(BOOL& bTipShown);
    void InitVariant77Rows();
    void SetReserveDateToTomorrow();
    // Inputs and lookups.
    void LoadAccountsAndCodes();
    void FillCompanyFilter();
    void SendCodeListQuery();
    // Sends 2110 for the code (and the company when it is given), tag 2110; the wait begins.
    // Nothing for an empty code.
    BOOL SendFundInfoQuery(const CString& strCode, LPCSTR pszCompanyCode);
    // Empties the form's fund texts and the drop-down, shows the code edit again.
    void ClearFundTexts(BOOL bKeepCode);
    void ShowCodeChoice(BOOL bShow);
    void Repaint(const UINT* pIds, size_t nCount);
    void TakePassOver();
    void ReadRiskStatus();
    // The named answer of the mode's code list (a reference the caller releases), or null.
    IKxJob* CachedCodeList();
    // A command to the host list; 0 while the host has not made it.
    LRESULT ListCommand(UINT message, WPARAM wParam, LPARAM lParam);
    // Keyboard: the first visible (and, when asked, enabled) control of the list, or null.
    CWnd* FirstShown(const UINT* pIds, const BOOL* pNeedEnabled, size_t nCount);
    BOOL IsScreenInput(CWnd* pWnd) const;
    // The settings object of a host label, or null.
    static IControlSettings* LabelSettings(CHostLabel& label);
    CString FeatureId();

    // Set while the screen itself writes the code edit, so that its change is no new input.
    BOOL m_bCodeChanging;
    // The company codes of the query bar's company items (item data = position here).
    std::vector<CString> m_filterCompanyCodes;
};

// Gives the "CDLG_JJRG" record its factory (done at module load).
void RegisterPurchaseScreen();
