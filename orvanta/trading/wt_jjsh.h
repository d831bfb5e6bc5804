// CWT_JJSH: the redemption screen behind three entries: the redemption of fund shares
// ("fund.WT_JJSH"), the reservation redemption ("fund.WT_YYSH") and the exit from a wealth product
// ("financ.TCLC"), over template 6015. The form on the left takes one fund at a time: typed (six
// characters), chosen by a double click in the holdings list on the right, or passed by the
// holdings query or the host's trading module. Each way clears the form and asks for the fund's
// information; "全部" takes every redeemable share; "下单" checks the form, shows the confirmation and
// sends one order, after whose answer the form is cleared and the holdings are asked for again.
//
// Files: construction, activation and the queries here (wt_jjsh.cpp); the kind table
// (wt_jjsh_kinds.h); the layout (wt_jjsh_layout.cpp); the inputs, the list and the keys
// (wt_jjsh_input.cpp); the submission (wt_jjsh_order.cpp); the answers (wt_jjsh_answer.cpp).
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/trading/order_guard.h"
#include "orvanta/trading/wt_jjsh_kinds.h"

#include "mfc/afxcmn.h"
#include "mfc/afxwin.h"

#include "host/ikxjob.h"

// Puts an answer's cursor on its first row (FirstRow leaves it before the first row); FALSE for an
// answer without rows.
inline BOOL MoveToFirstRow(IKxJob* pJob) {
    return pJob && pJob->FirstRow() && pJob->NextRow() ? TRUE : FALSE;
}

class CWT_JJSH : public CFeatureDlg {
public:
    CWT_JJSH();
    ~CWT_JJSH() override;

    // Button 6027 only; it stays off while an order is being checked or is on its way.
    void EnableControls(BOOL bEnable) override;

    // Asks for the accounts (when the host keeps none) and the holdings of the kind; no wait.
    void QueryHoldings();
    // The reading-confirmation dialog over the host's view with a document address; TRUE on IDOK.
    BOOL ShowReadConfirm(LPCSTR pszAddress, LPCSTR pszTitle, int nMode);

    // ---- Members, in the order the screen declares them ----
    CDateTimeCtrl m_dtpReserveDate;
    CEdit m_editShares;
    CComboBox m_cboCharge;
    CEdit m_editCode;
    CComboBox m_cboLargeRedeem;
    CString m_strFundCode;
    CString m_strNav;
    CString m_strFundName;
    CString m_strRedeemable;
    CString m_strAvailable;
    CString m_strShares;
    CString m_strAccountText;
    CString m_strNavDate;
    CString m_strFundAccount;
    CString m_strChargeCode;
    CString m_strOverHoldingTip;
    CString m_strLargeRedeemFlag;
    CString m_strReserveDate;
    CString m_strQueriedCode;
    int m_nChargeType;
    CHostControl m_wndList;
    BOOL m_bListCreated;
    CString m_strCompanyCode;
    int m_nNextRowTop;
    WORD m_nKind;
    CHostButton m_btnOrder;
    CHostButton m_btnAll;
    CHostLabel m_lblTip;
    CHostLabel m_lblSharesInWords;

    // The submission's guard: set from the press of "下单" until it stops or its answer arrives.
    COrderGuard m_guard;
    BOOL IsSubmitting() const { return m_guard.IsSubmitting(); }
    const REDEEM_KIND_INFO& Kind() const { return RedeemKindInfo(m_nKind); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override { OnNothing(); }
    void OnCancel() override { OnNothing(); }

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSharesSpin(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnOrder();
    afx_msg void OnCodeChange();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSharesChange();
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg void OnAll();

    DECLARE_MESSAGE_MAP()

public:
    void InitKind();
    void InitLayout();
    void PlaceRow(UINT nLabelId, UINT nInputId);

private:
    // ---- Helpers of the files ----
    void MoveItemTo(UINT nID, int nLeft, int nTop);
    LRESULT ListCommand(UINT message, WPARAM wParam, LPARAM lParam);
    void SetSharesWords(LPCSTR pszText);
    // The fund-information query of a code (with a company from a list row, or none).
    void SendFundInfo(const CString& strCode, LPCSTR pszCompany);
    void ClearForm();
    CString FeatureId();
    void TakePassedHolding();
    void FillChargeItems(BOOL bWithC);
    // Puts a code taken from a list row or a passed holding into the form: the edit shows it
    // without running the typed-code handling (which would ask for the fund a second time).
    void WriteCode(const CString& strCode);
    BOOL m_bWritingCode = FALSE;
    // Set while the data exchange writes the members into the controls: the change handlers the
    // writes raise must not read the controls back half-way (the later members would get the
    // old texts of their controls).
    BOOL m_bShowingData = FALSE;
    // The fund-information query sent last: only its answer fills the form. A code typed or
    // chosen again makes the earlier queries' answers late, whatever order they come in.
    CKxJobPtr m_infoJob;

    // The submission's checks; each FALSE stops the order (the guard is cleared by OnOrder).
    BOOL CheckInvestorRights();
    BOOL AskNonTradingTime();
    BOOL CheckFormInput();

    // The answers.
    void OnHoldingsAnswer(IKxJob* pJob, int nFuncNo);
    void OnFundInfoAnswer(IKxJob* pJob);
    void OnCashAnswer(IKxJob* pJob);
    void OnOrderAnswer(IKxJob* pJob);
    void ShowAnswerError(IKxJob* pJob, int nFuncNo);
    void RebuildChargeList();
};

// Gives the "CWT_JJSH" record its factory (done at module load).
void RegisterRedemptionScreen();
