// CDlg_BankLC: the bank wealth-product order screen (template 1032). The investor subscribes to,
// purchases or redeems a bank's wealth product: picks it in the host list (or types its code), sees
// its name, net value and the available cash, enters the amount, confirms and gets the order number.
//
// The entry's feature ID sets the mode (bank_lc_modes.h): products (2256) for subscription,
// purchase and the combined mode, holdings (2258) for redemption; the account list (2262) gives the
// product account. The three lists are kept by the host under "banklc_%d".
//
// Rows and typed codes are looked up in the job the list shows. Each order carries its own serial
// in the 2100 tag; only the answer of the order under way is taken, so a duplicated or late answer
// shows nothing. The order button is disabled from the press until the order ends.
//
// Files: dlg_bank_lc.cpp (construction, layout, lists, activation, answers), dlg_bank_lc_input.cpp
// (row choice, typed code, product information, cash, spin, "全部", keys), dlg_bank_lc_order.cpp
// (checks, confirmation, the order and its final answer), dlg_bank_lc_steps.cpp (the questions of
// the agreement and risk steps, the next step, the delayed result fetch of firm variant 75),
// dlg_bank_lc_flags.cpp (the investor-status flags of firm variant 71).
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/queries/bank_lc_modes.h"
#include "orvanta/queries/bank_lc_steps.h"

#include "mfc/afxcmn.h"
#include "mfc/afxwin.h"

class CDlg_BankLC : public CFeatureDlg {
public:
    CDlg_BankLC();
    ~CDlg_BankLC() override;

    // Only the host's busy state shows the wait.
    void EnableControls(BOOL) override {}
    void OnHostNotify(IFeatureEntry* pEntry, LPARAM lValue) override;

    // ---- Members, in the order the screen declares them ----
    CComboBox m_cbKind;
    CString m_strCode;
    CEdit m_editCode;
    CString m_strName;
    CString m_strNav;
    CString m_strAvailable;
    CString m_strAmount;
    CEdit m_editAmount;
    CString m_strRedeemable;
    int m_nKind;
    CHostControl m_list;
    CHostButton m_btnOrder;
    CHostButton m_btnAll;
    CString m_strFeatureId;
    WORD m_nFuncNo;
    WORD m_nAuxFuncNo;
    WORD m_nMode;
    BOOL m_bListCreated;
    BOOL m_bOrderBusy;
    BOOL m_bRefreshPending;
    CString m_strRowOrderNo;
    CString m_strField169;
    CString m_strCompanyCode;
    CString m_strAccount;
    CString m_strField453;
    CString m_strField250;
    BANKLC_ORDER m_order;
    CString m_strStep;

    // Business type of the order and the product information (mode, or the kind when combined).
    int GetBizType();
    // 1 found, 0 not found, -1 no company code or no cached account list (message 1836).
    int FindAccount(const CString& strCompany, CString& strAccount, CString& strMessage);
    // The same over field 426, taking field 453 (firm variant 52).
    int FindAccountAlt(const CString& strCompany, CString& strValue, CString& strMessage);
    // The serial the order under way carries in its tag (0: none).
    int OrderSerial() const { return m_nOrderSerial; }

    // The order button or Enter on it or in the amount.
    void OnOrder();

    // ---- Investor-status flags (firm variant 71) ----
    // -1 not stored yet, 0 not assessed, 3 expired, 1 no obstacle.
    int CheckRiskFlag();
    // The risk status asked from the server and stored, or -1 with the reason in strMessage.
    int QueryRiskFlag(CString& strMessage);
    // Writes HaveJJCPCheckRiskFlag and JJCPCheckRiskFlag, nothing else.
    void StoreRiskFlag(int nHave, int nStatus);
    // -1 not queried yet, else the stored e-signature status.
    int CheckESignFlag();
    int QueryESignFlag(CString& strMessage);
    void StoreESignFlag(int nHave, int nStatus);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override { OnNothing(); }
    void OnCancel() override { OnNothing(); }

    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnAmountSpin(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnOrderClicked();
    afx_msg void OnAllShares();
    afx_msg void OnCodeChange();
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    void InitMode();
    void ArrangeControls();
    void CreateList();
    void QueryList();
    void QueryAccountList();
    void ResetListColumns();
    void ApplyListFilter();
    void ClearAll();
    void ClearForAccount();
    void ClearProduct();
    void QueryProductInfo();
    void FillAccountList();
    // The list answers; the product information, the cash and the order answer.
    LRESULT OnListAnswer(IKxJob* pJob, int nFunc, BOOL bFailed);
    LRESULT OnProductInfoAnswer(IKxJob* pJob, BOOL bFailed);
    LRESULT OnCashAnswer(IKxJob* pJob, BOOL bFailed);
    LRESULT OnOrderAnswer(IKxJob* pJob, BOOL bFailed, int nTag);
    // Sends m_order as 2100 with the order's serial in the tag; FALSE when nothing went.
    BOOL SendOrder();
    // Ends the order under way: the flag clears, the button comes back, its answers are no longer taken.
    void EndOrder();
    // The cached answer of the list (a reference the caller releases), or null.
    IKxJob* CachedList(int nFuncNo);
    LRESULT ListCommand(UINT message, WPARAM wParam, LPARAM lParam);
    void FocusAndSelect(UINT nID);
    // The agreement check of firm variant 51: FALSE when the order stops.
    BOOL CheckEsignAgreement();

    // ---- The compliance steps (dlg_bank_lc_steps.cpp) ----
    // Asks the question of a step answer and sends the next step, or ends the order.
    LRESULT OnStepQuestion(const BANKLC_STEP_RULE& rule, const CString& strText, const CString& str251,
                           const CString& str252);
    // The firm-variant-51 pair: field 251 confirmed, then field 252 read.
    BOOL ConfirmRiskDocuments(const CString& str251, const CString& str252, int nRun);
    // The host's main window, which owns the questions' dialogs (null: none, the question is declined).
    CWnd* QuestionParent();
    // The reading dialog (mode 6, full screen, 1 second) with a document as text; IDOK accepts.
    BOOL ReadDocument(const BANKLC_DOCUMENT& doc);
    // The suitability confirmation (mode 101) with the risk text and 1844's captions; IDOK accepts.
    BOOL ConfirmRisk(const CString& strText);
    // The order goes on at nStep: the wait, both step texts, the request.
    void SendStep(int nStep);
    // A question declined: 1822, the inputs kept.
    void DeclineOrder();
    // The final message: shown, the order ended, the inputs cleared and the list asked again.
    void FinishOrder(const CString& strMessage);
    // The final answer of an order (no question asked).
    LRESULT OnFinalAnswer(IKxJob* pJob);
    // TRUE while the order that was under way at nRun still is (no account change, no activation).
    BOOL IsOrderRunning(int nRun) const { return m_bOrderBusy && m_nOrderRun == nRun; }
    // Firm variant 75 outside the combined mode: the result is fetched after the first final answer.
    BOOL FetchesResult() const;

    // ---- The investor-status flags (dlg_bank_lc_flags.cpp) ----
    // Activation and account change in firm variant 71: each missing status asked and stored.
    void BringStatusFlags();
    // TRUE when there is a user profile and a logged-in user with a user ID.
    BOOL HasFlagUser();
    // The synchronous status request 140 (the e-signature one with 113 and 234 "9"): TRUE with the
    // status, or FALSE with the message of its time-out or its refusal.
    BOOL QueryStatus(BOOL bESign, int& nStatus, CString& strMessage);

    // Hands a job to the list (null: the columns only) and keeps the screen's reference of it.
    void ShowJob(IKxJob* pJob);
    // The job the list shows, or null.
    IKxJob* ListJob() const { return m_listJob.Get(); }

    CKxJobPtr m_listJob;
    int m_nOrderSerial;
    int m_nNextSerial;
    // Counts the orders ended: a question answered after its order was abandoned sends nothing.
    int m_nOrderRun;
    // Firm variant 75: timer 1 runs for the result fetch of the order under way.
    BOOL m_bResultPending;
    BOOL m_bCodeLookupRunning;
};

// Gives the "CDlg_BankLC" record its factory (done at module load).
void RegisterBankLcScreen();
