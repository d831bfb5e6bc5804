// CJJFHSZ: the dividend-method screen behind "fund.WT_JJFHSZ" (funds, mode 0) and "financ.LCFHSZ"
// (wealth products, mode 1), over template 6028. A holding comes typed or from the holdings list
// (ID 100); the fund information gives its company and net value (and, with g_KFSJJFHXX, the
// current method through 2138); "确 定" checks the form, asks the investor and sends one
// FUNC_DIVIDEND_SET (2114), after whose answer the form is cleared and the holdings are asked again.
//
// Files: construction, layout, activation and keys (jjfhsz.cpp); the inputs and the submission
// (jjfhsz_order.cpp); the answers (jjfhsz_answer.cpp); the method table (dividend_methods.h).
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/trading/order_guard.h"

#include "mfc/afxwin.h"

#include "host/ikxjob.h"

#include <deque>

class CJJFHSZ : public CFeatureDlg {
public:
    CJJFHSZ();
    ~CJJFHSZ() override;

    // Button 6027 only; it stays off while a change is checked or out.
    void EnableControls(BOOL bEnable) override;

    CComboBox m_cboCharge;
    CEdit m_editCode;
    CComboBox m_cboMethod;
    CString m_strCurrent;
    CString m_strFundCode;
    CString m_strNav;
    CString m_strFundName;
    CString m_strAccount;
    CString m_strCompanyCode;
    CHostControl m_wndList;
    BOOL m_bListCreated = FALSE;
    CHostButton m_btnOk;
    int m_nMode = 0;
    CString m_strChargeCode;
    BOOL m_bFixedMethod = FALSE;

    COrderGuard m_guard;
    BOOL IsWealth() const { return m_nMode == 1; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override { OnNothing(); }
    void OnCancel() override { OnNothing(); }

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSubmit();
    afx_msg void OnCodeChange();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CString FeatureId();
    int HoldingsFunc() const;
    int AccountsFunc() const;
    LPCSTR HoldingsName() const;
    LPCSTR AccountsName() const;
    int CodeField() const;
    LRESULT ListCommand(UINT message, WPARAM wParam, LPARAM lParam);
    void MoveItem(UINT nID, int nLeft, int nTop, int nWidth, int nHeight);
    void QueryAccountsAndHoldings();
    void FindAccount();
    // Sends the fund-information query for m_strFundCode (with the wait); remembers the code.
    void QueryFundInfo();
    void ClearFund();
    void WriteCode(const CString& strCode);
    void ShowAnswerError(IKxJob* pJob, int nFuncNo);
    void OnFundInfo(IKxJob* pJob);
    void OnDividendInfo(IKxJob* pJob);
    void OnChangeAnswer(IKxJob* pJob);
    BOOL CheckCode();
    BOOL m_bWritingCode = FALSE;
    BOOL m_bShowingData = FALSE;
    // The codes the fund-information and dividend-information queries still out asked for, in the
    // order sent (answers come in that order): an answer is applied only when its code is still the
    // form's.
    std::deque<CString> m_infoAsked;
    std::deque<CString> m_dividendAsked;
    // Takes the code of the oldest query out; TRUE when it is the form's code.
    BOOL TakeAsked(std::deque<CString>& asked);
};

// Gives the "CJJFHSZ" record its factory (done at module load).
void RegisterDividendScreen();
