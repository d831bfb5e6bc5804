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
// (amount edit and spin), dlg_jjrg_order.cpp (the submission's steps), dlg_jjrg_submit.cpp (the
// requests the submission and the answers send), dlg_jjrg_answers.cpp (the answers),
// dlg_jjrg_trade_account.cpp (firm variant 27's trade account: the contact-information dialog and
// the automatic opening with the ID-number dialog).
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/trading/order_guard.h"
#include "orvanta/trading/trade_account_request.h"

#include "mfc/afxcmn.h"
#include "mfc/afxwin.h"

#include <vector>

class IKxJob;

// The most characters the amount edit takes.
constexpr int kPurchaseAmountMaxChars = 9;

class CDLG_JJRG : public CFeatureDlg {
public:
    CDLG_JJRG();
    ~CDLG_JJRG() override;

    // The order button is the input a pending request switches off.
    // The order button is the input a pending request switches off; while an order runs it stays
    // off whatever other answer arrives (the order guard gives it back).
    void EnableControls(BOOL bEnable) override { EnableTradeButton(bEnable && !m_orderGuard.IsSubmitting()); }

    // The submission (button 6027, Enter on the order button or in the last field of the form).
    void OnOrder();

    // ---- Requests of the submission and the answers (dlg_jjrg_submit.cpp) ----
    // The order 2100 (tag nTag): the wait begins, the fields go out in their order; 409 only in the
    // reservation modes (3, 6). The order guard records the tag as outstanding. 1 when sent.
    int SendOrder(WORD nMode, LPCSTR pszCode, LPCSTR pszAmount, LPCSTR pszCompanyCode, LPCSTR pszAccount,
                  LPCSTR pszRiskCheckFlag, int nChargeCode, int nTag, LPCSTR pszDate, LPCSTR psz951,
                  LPCSTR pszReferrer, LPCSTR pszFlowToken);
    // The dividend method 2114 (tag 2114), without a wait. 1 when sent.
    int SendDividendMethod(LPCSTR pszAccount, LPCSTR pszCode, LPCSTR pszMethod, LPCSTR pszCompanyCode);
    // The trade-account request 2156 (tag = the operation mode): the wait begins, and its answer is
    // awaited by the held submission. The submission sends operation mode 0 with empty contact texts.
    int SendTradeAccountRequest(const TRADE_ACCOUNT_FIELDS& fields);
    // The default-risk-level record 136 (op mode "2", tag 136), without a wait.
    void SendDefaultRiskRecord();
    // 0 when the fund assessment is missing (never reports an expired one), else 1.
    BOOL CheckRiskFlag();
    // The reading-confirmation dialog over the host's view: TRUE when the investor confirmed.
    BOOL ShowReadConfirm(LPCSTR pszText, LPCSTR pszTitle, int nMode);
    // The word of the mode (10293 "认购" in mode 0, else 10294 "申购") and the business type text
    // ("%d" of the mode; mode 9 "1", mode 10 "0").
    CString ModeWord() const;
    static CString BizTypeText(int nMode);
    // The held order as the last submission sent it (empty record: nothing was sent).
    const RESEND_ORDER& ResendRecord() const { return m_orderGuard.Held(); }
    // The risk-match check asked of the last order ("1") or not ("0").
    const CString& RiskCheckFlag() const { return m_strRiskCheckFlag; }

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
    // The answers by function (dlg_jjrg_answers.cpp); the trade-account flows of firm variant 27
    // (dlg_jjrg_trade_account.cpp): the 2156 answer of a held submission, and the refused order
    // that names a missing trade account (modes 0 and 1), which offers the opening on the spot.
    LRESULT OnErrorAnswer(IKxJob* pJob, int nFuncNo, int nTag);
    void OnCashAnswer(IKxJob* pJob);
    void OnRiskStatusAnswer(IKxJob* pJob);
    void OnCodeListAnswer(IKxJob* pJob, int nFuncNo, int nTag);
    BOOL OnFundInfoAnswer(IKxJob* pJob);
    BOOL OnOrderAnswer(IKxJob* pJob, int nTag);
    void OnDividendAnswer(IKxJob* pJob);
    // The answer of the submission's trade-account request (accepted: pJob, refused: null). FALSE
    // when no such request was awaited (a duplicated or foreign answer changes nothing).
    BOOL OnTradeAccountAnswer(IKxJob* pJob);
    // The refused order once more with the ID-card number, when the investor wants the account
    // opened (box 10292, the ID dialog, box 10297).
    void OfferTradeAccountOpening(const CString& strError);
    // After the order answer: the risk-match question and the resend (FALSE: nothing resent).
    BOOL AskRiskAndResend(IKxJob* pJob);
    // The order's result: the dividend request or the box, and the form reset.
    void ShowOrderResult(IKxJob* pJob);
    void ResetOrderForm();
    // Sends the fund-information record of the risk-match question (1223 "2" or "3"), with the wait.
    void SendRiskRecord(LPCSTR pszResult);
    void CheckFixedDividendCode(const CString& strCode);
    BOOL IsWealthCodeListed(const CString& strCode);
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
    BOOL IsScreenInput(CWnd* pWnd) const;
    // The settings object of a host label, or null.
    static IControlSettings* LabelSettings(CHostLabel& label);
    CString FeatureId();

    // Set while the screen itself writes the code edit, so that its change is no new input.
    BOOL m_bCodeChanging;
    // The result text of an order held for the dividend answer; set while that answer is awaited.
    BOOL m_bAnswerTextHeld = FALSE;
    // Set while the order resent after the risk-match question is out.
    BOOL m_bRiskResent = FALSE;
    // Set while the submission's trade-account request (2156) awaits its answer.
    BOOL m_bTradeAccountPending = FALSE;
    // Set while the automatic opening of a trade account asks the investor.
    BOOL m_bOpeningTradeAccount = FALSE;
    // The company codes of the query bar's company items (item data = position here).
    std::vector<CString> m_filterCompanyCodes;
};

// Gives the "CDLG_JJRG" record its factory (done at module load).
void RegisterPurchaseScreen();
