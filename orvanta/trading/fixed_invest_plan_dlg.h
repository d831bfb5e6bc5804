// CFixedInvestPlanDlg: the modal dialog (template 6041) in which the investor applies for a new
// smart fixed-investment plan or periodic-redemption plan, or changes an existing plan. The plan
// list runs it through its seam (plan_dialog_seam.h) and queries its plans again when it ends with
// IDOK, which it does after the answer of the plan order.
//
// Three files: the dialog and its controls (fixed_invest_plan_dlg.cpp), the lookups, their answers
// and the plan loading of a change (fixed_invest_plan_dlg_lookups.cpp), the submission and the
// order answers (fixed_invest_plan_dlg_submit.cpp).
//
// The dialog talks to the host only through the services given at construction and sends its own
// requests with its own window as the answer target. A plan order goes out once: m_bPending stays
// set (and both buttons off) until its answer; Esc and the close box do not end the dialog
// meanwhile.
#pragma once

#include "orvanta/frame/host_control.h"
#include "orvanta/frame/shared_handlers.h"
#include "orvanta/trading/plan_record.h"
#include "orvanta/trading/plan_terms.h"

#include "mfc/afxcmn.h"
#include "mfc/afxwin.h"
#include "mfc/oledatetime.h"

#include <string>
#include <vector>

class IAddin;
class IAddinPort;
class IKxGUIUtility;
class IKxJob;

class CFixedInvestPlanDlg : public CSharedHandlers<CDialog> {
public:
    CFixedInvestPlanDlg(IAddinPort* pPort, IKxGUIUtility* pGui, IAddin* pOwner, CWnd* pParent = nullptr);
    ~CFixedInvestPlanDlg() override;

    // ---- Controls and values (dialog data exchange) ----
    CStatic m_stcTip;
    CEdit m_editAmount;
    CEdit m_editCode;
    CDateTimeCtrl m_dtpStart;
    CDateTimeCtrl m_dtpEnd;
    CComboBox m_cboDay;
    int m_nDay = -1;
    CComboBox m_cboPriority;
    int m_nPriority = 0;
    CComboBox m_cboPostpone;
    int m_nPostpone = 0;
    CComboBox m_cboPurpose;
    int m_nPurpose = -1;
    CComboBox m_cboEndMode;
    int m_nEndMode = -1;
    CComboBox m_cboCompany;
    int m_nCompany = -1;
    CComboBox m_cboCycle;
    int m_nCycle = -1;
    CString m_strFundCode;
    CString m_strNav;
    CString m_strFundName;
    CString m_strTradeDate;
    CString m_strAmount;
    CString m_strField448;
    CString m_strChargeType;
    CString m_strOtherPurpose;
    CString m_strDayText;
    COleDateTime m_dtEnd;
    COleDateTime m_dtStart;
    CString m_strTotal;
    CString m_strRiskNotice;
    CString m_strMinAmount;
    CString m_strAmountNote;

    // ---- Set by the caller before DoModal ----
    BOOL m_bRedeemMode = FALSE;
    BOOL m_bModifyRequested = FALSE;

    // ---- The plan being changed ----
    CString m_strPlanCycleText;
    CString m_strPlanRecord;
    CString m_strRecordExtra[3];
    CString m_strPlanAccount;
    CString m_strContractNo;
    CString m_strPlanField169;
    CString m_strPlanField448;
    CString m_strOldAmount;
    int m_nOldDay = -1;
    BOOL m_bEndDateChanged = FALSE;
    CString m_strOldEndDate;

    // ---- State ----
    BOOL m_bPending = FALSE;
    BOOL m_bModifyMode = FALSE;
    BOOL m_bRiskQuestion = FALSE;
    BOOL m_bListCreated = FALSE;
    BOOL m_bAgreementAsNotice = FALSE;
    // The dialog fills its own controls (a plan loaded, the closing): a code it sets is no typing and
    // sends no lookup.
    BOOL m_bFilling = FALSE;
    // The host closed the dialog (timer 1): a submission still in its boxes sends nothing.
    BOOL m_bClosedByHost = FALSE;
    CString m_strAgreement; // owned, never cut
    CString m_strOperation;
    CString m_strCompanyCode;
    CString m_strHomeDir;
    std::vector<CString> m_arrPurposes;
    std::vector<CString> m_companyCodes; // the code of each company item from item 1 on

    // The order as sent, for the second send after the risk question.
    struct SAVED_ORDER {
        int nFuncNo = 0;
        std::vector<std::pair<int, CString>> fields;
    };
    SAVED_ORDER m_savedOrder;
    BOOL m_bResent = FALSE;

    // Enables or disables 6161 and 6162.
    void EnableButtons(BOOL bEnable);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Enter never closes the dialog through IDOK.
    void OnOK() override { OnNothing(); }
    // Ends the dialog with 0, except while an order is out.
    void OnCancel() override;

    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCycleChange();
    afx_msg void OnEndModeChange();
    afx_msg void OnPurposeChange();
    afx_msg void OnCompanyChange();
    afx_msg void OnCodeChange();
    afx_msg void OnAmountChange();
    afx_msg void OnAmountKillFocus();
    afx_msg void OnApply();
    afx_msg void OnQueryProductsPage();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

private:
    friend class CPlanDialogAccess;

    // ---- Controls (fixed_invest_plan_dlg.cpp) ----
    void InitControls();
    void FillCombos();
    void FillWeekdays();
    void FillMonthDays();
    void ApplyInitialSelections();
    void InitDates();
    void ShowItem(UINT nId, BOOL bShow);
    void EnableItem(UINT nId, BOOL bEnable);
    void SetItemText(UINT nId, UINT nStringId);
    void NarrowToTotalUnit(BOOL bShorten);
    void PlaceTradeDateRow();
    int CycleCode() const;
    int Box(UINT nTextId, UINT nCaptionId, UINT nFlags);
    int BoxText(LPCSTR pszText, UINT nCaptionId, UINT nFlags);

    // ---- Lookups and plan loading (fixed_invest_plan_dlg_lookups.cpp) ----
    BOOL SendLookup(int nFuncNo, int nKey, const std::vector<std::pair<int, CString>>& fields);
    void SendProductLookup();
    void LoadCompanies();
    void ShowProducts();
    void LoadPlanForModify();
    void OnProductAnswer(IKxJob* pJob);
    void OnFundInfoAnswer(IKxJob* pJob);
    // The common error path; bOrder: the answer is the plan order's.
    void ShowAnswerError(IKxJob* pJob, BOOL bOrder);
    CString ChargeTypeText(const CString& strCode) const;
    CString Today() const;

    // ---- Submission (fixed_invest_plan_dlg_submit.cpp) ----
    BOOL Refuse(UINT nTextId);
    CString FundAccount();
    BOOL ShowAgreementAndStatement();
    void OnOrderAnswer(IKxJob* pJob, int nFuncNo);
    void ClosePath();
    BOOL SendOrder(int nFuncNo, const std::vector<std::pair<int, CString>>& fields);

    IAddinPort* m_pPort;
    IKxGUIUtility* m_pGUI;
    IAddin* m_pOwner;
    CWnd* m_pParent;
    CHostControl m_wndList;
};
