// CJJZNDTEX: the extended fixed-investment order screen behind "fund.WT_JJZNDTEX" (funds, list
// 2134) and "financ.DQDEKTEX" (wealth products, list 2214), over template 6273. A product comes from
// the list or a six-character code; "下单" checks the form, confirms and sends one
// FUNC_FIXED_INVEST_ORDER (2130). A plan the plan list hands over in "JJDEDTSZCX" fills the form,
// and the order placed for it changes that plan (op mode "1" and its order number).
//
// Files: construction, layout, activation, the take-over, keys and timer (jjzndtex.cpp); the
// product, the order and the answers (jjzndtex_order.cpp).
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/trading/order_guard.h"

#include "mfc/afxwin.h"
#include "mfc/cmnctrls.h"
#include "mfc/oledatetime.h"

class IKxJob;

// What the order request carries.
struct PLAN_EXTENDED_ORDER {
    CString strAccount;
    CString strCode;
    CString strDebitDay; // trimmed, as typed
    CString strAmount;   // trimmed, as typed
    CString strBegin;    // yyyymmdd
    CString strEnd;      // yyyymmdd
    CString strReferrer;
    CString strCompanyCode;
    BOOL bChange = FALSE; // the plan taken over is changed
    CString strOrderNo;   // its order number
    BOOL bRiskCheck = FALSE;
};

class CJJZNDTEX : public CFeatureDlg {
public:
    CJJZNDTEX();
    ~CJJZNDTEX() override;

    // Button 6161 only; it stays off while an order is out.
    void EnableControls(BOOL bEnable) override;
    void EnableSubmitButton(BOOL bEnable) { EnableControls(bEnable); }

    CEdit m_editCode;
    CString m_strFundCode;
    CString m_strFundName;
    CString m_strFundAccount;
    CString m_strAmount;
    CString m_strDebitDay;
    CString m_strReferrer;
    CDateTimeCtrl m_dtpStart;
    CDateTimeCtrl m_dtpEnd;
    COleDateTime m_dtEnd;
    COleDateTime m_dtStart;
    CHostButton m_btnOrder;
    CHostControl m_wndList;
    BOOL m_bListCreated = FALSE;
    BOOL m_bRiskCheck = FALSE;
    CString m_strCompanyCode;
    BOOL m_bFromPlanList = FALSE;
    CString m_strOrderNo;
    unsigned short m_nFuncNo = 0;
    COrderGuard m_guard;

    BOOL IsWealth() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnNothing(); }
    void OnCancel() override { OnNothing(); }

    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnOrder();
    afx_msg void OnAmountSpin(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCodeChange();
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    LRESULT ListCommand(UINT message, WPARAM wParam, LPARAM lParam);
    void InitLabels();
    void SendListQuery();
    void ShowProducts();
    void ShowProducts(IKxJob* pAnswer);
    LPCSTR ListName() const;
    int CodeField() const;
    int NameField() const;
    int CompanyField() const;
    // The account at m_strCompanyCode from "JJZHCX": the last matching row.
    void TakeAccount();
    void EmptyForm();
    // The plan in "JJDEDTSZCX": FALSE when it has no order number.
    BOOL TakeOverPlan(IFeatureParams* pParams);
    // Puts a yyyymmdd date into the picker when it is a valid date.
    static void SetPickerDate(CDateTimeCtrl& picker, COleDateTime& value, LPCSTR pszDate);
    BOOL CheckOrder(PLAN_EXTENDED_ORDER& order);
    void SendOrder(const PLAN_EXTENDED_ORDER& order);
    void OnOrderAnswer(IKxJob* pJob);
    // The code of the plan taken over: another product ends the change.
    CString m_strPlanCode;
    BOOL m_bShowingData = FALSE;
};

// Gives the "CJJZNDTEX" record its factory (done at module load).
void RegisterPlanExtendedScreen();
