// CDlg_JJZNDTZX: the fixed-investment application screen behind "fund.WT_JJZNDTZX", over template
// 7058. The products open for fixed investment (2134, kept as "DTSGPZ") fill the host list, filtered
// by company; a row or a six-character code fills the form; "申请" checks it, shows the customer
// statement and the confirmation and sends one FUNC_FIXED_INVEST_ORDER (2130) with op mode "0".
//
// Files: construction, layout, activation, the lists and the product details (dlg_jjzndtzx.cpp);
// the end date, the application and the answers (dlg_jjzndtzx_apply.cpp).
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/trading/order_guard.h"

#include "mfc/afxwin.h"
#include "mfc/cmnctrls.h"
#include "mfc/oledatetime.h"

#include <vector>

class IKxJob;

// What the application request carries, apart from the fixed fields.
struct PLAN_APPLICATION {
    CString strCompanyCode;
    CString strAccount;
    CString strCode;
    CString strAmount;   // trimmed, as typed
    CString strBegin;    // today, yyyymmdd
    CString strDebitDay; // "%d", 1 to 26
    CString strEnd;      // yyyymmdd
    CString strCharge;   // "2" back-end, "1" front-end
    CString strField448;
    CString strLower;
    CString strUpper;
};

class CDlg_JJZNDTZX : public CFeatureDlg {
public:
    CDlg_JJZNDTZX();
    ~CDlg_JJZNDTZX() override;

    void EnableControls(BOOL bEnable) override;

    CEdit m_editAmount;
    CEdit m_editPeriods;
    CEdit m_editCode;
    CDateTimeCtrl m_dtpEndDate;
    CComboBox m_cboExpiry;
    CComboBox m_cboDebitDay;
    CComboBox m_cboCompany;
    CString m_strFundCode;
    CString m_strNav;
    CString m_strFundName;
    CString m_strApplyDate;
    CString m_strStartDate;
    CString m_strAmount;
    CString m_strChargeType;
    CString m_strUpperLimit;
    CString m_strLowerLimit;
    CString m_strPeriods;
    COleDateTime m_dtEnd;
    CHostControl m_wndList;
    BOOL m_bListCreated = FALSE;
    CString m_strField448;
    COrderGuard m_guard;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnNothing(); }
    void OnCancel() override { OnNothing(); }

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnCompanyChange();
    afx_msg void OnPeriodsChange();
    afx_msg void OnCodeChange();
    afx_msg void OnAmountChange();
    afx_msg void OnExpiryChange();
    afx_msg void OnApply();
    afx_msg void CalcEndDate();
    afx_msg void OnDebitDayChange();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnHostMsgIgnored(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    LRESULT ListCommand(UINT message, WPARAM wParam, LPARAM lParam);
    void InitCombos();
    void LoadAccountsAndCompanies();
    void QueryProducts();
    void ShowProducts();
    void ShowProductDetails();
    void ClearInputs();
    // Steps of the application: the checks (FALSE: stop), the company and account, the statement.
    BOOL CheckApplication(PLAN_APPLICATION& app);
    void FindCompanyAndAccount(PLAN_APPLICATION& app);
    BOOL ConfirmStatement();
    CString ConfirmationText(const PLAN_APPLICATION& app) const;
    void SendApplication(const PLAN_APPLICATION& app);
    void OnApplicationAnswer(IKxJob* pJob);
    int DebitDay();
    // The code of the chosen company filter ("" for all companies).
    CString ChosenCompany();
    std::vector<CString> m_companyCodes;
    BOOL m_bShowingData = FALSE;
};

// Gives the "CDlg_JJZNDTZX" record its factory (done at module load).
void RegisterPlanApplicationScreen();
