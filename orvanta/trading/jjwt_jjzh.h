// CJJWT_JJZH: the conversion screen behind "fund.WT_JJZH" (fund into fund of the same company) and
// "financ.LCZH" (wealth product into wealth product), over template 6026. The source comes typed
// or from the holdings list (ID 100), the target typed or from the reference list of the source's
// company (ID 101, shown with g_JJZHDM); "确 定" checks the form, asks the suitability check and the
// investor, and sends one conversion (2104), after whose answer the form is cleared and the
// holdings are asked again.
//
// Files: construction, layout and activation (jjwt_jjzh.cpp); the inputs, the lists and the keys
// (jjwt_jjzh_input.cpp); the submission (jjwt_jjzh_order.cpp); the answers (jjwt_jjzh_answer.cpp);
// the charge tables (conversion_charge.h).
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/trading/order_guard.h"

#include "mfc/afxcmn.h"
#include "mfc/afxwin.h"

#include "host/ikxjob.h"

class CJJWT_JJZH : public CFeatureDlg {
public:
    CJJWT_JJZH();
    ~CJJWT_JJZH() override;

    // Button 6027 only; it stays off while a conversion is checked or out.
    void EnableControls(BOOL bEnable) override;

    CEdit m_editShares;
    CComboBox m_cboCharge;
    CEdit m_editTarget;
    CEdit m_editSource;
    CComboBox m_cboLargeRedeem;
    CString m_strSourceCode;
    CString m_strMaxShares;
    CString m_strShares;
    CString m_strTargetCode;
    CString m_strAccount;
    int m_nChargeType = 0;
    CString m_strFundRisk;
    CHostControl m_wndHoldList;
    CHostControl m_wndCodeList;
    CString m_strColumns;
    CString m_strCompanyCode;
    BOOL m_bListCreated = FALSE;
    CString m_strRiskCheckFlag;
    int m_nNextRowTop = 0;
    CHostButton m_btnOK;
    CHostLabel m_lblTip;
    int m_nMode = 0;
    int m_nFuncNo = 0;
    CString m_strCustomerRisk;

    // The submission's guard and the record of the conversion as sent (m_resendConvert).
    COrderGuard m_guard;
    BOOL IsSubmitting() const { return m_guard.IsSubmitting(); }
    BOOL IsWealth() const { return m_nFuncNo == 2200; }

    void InitMode();
    void ShowReferenceList();
    void HideReferenceList();
    // Sends a conversion; TRUE when it went out.
    BOOL SendConvertOrder(const RESEND_ORDER& order, LPCSTR pszRiskFlag, LPCSTR pszFlowToken);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override { OnNothing(); }
    void OnCancel() override { OnNothing(); }

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnSharesSpin(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnConvert();
    afx_msg void OnSourceCodeChange();
    afx_msg void OnTargetCodeChange();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSharesChange();
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void MoveItemTop(UINT nID, int nTop);
    LRESULT HoldCommand(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT CodeCommand(UINT message, WPARAM wParam, LPARAM lParam);
    CString FeatureId();
    LPCSTR HoldingsName() const;
    void ApplyChargeType(int nType);
    // The company of the source by the synchronous fund-information lookup; empty on a time-out.
    void LookUpCompany();
    void FillReferenceList();
    void SendTargetInfo(const CString& strCode, const CString& strCompany);
    void SetSharesWords(LPCSTR pszText);
    void WriteSource(const CString& strCode);
    void ShowAnswerError(IKxJob* pJob, int nFuncNo);
    void OnConvertAnswer(IKxJob* pJob);
    BOOL CheckForm();
    BOOL m_bShowingData = FALSE;
    BOOL m_bWritingSource = FALSE;
    // The conversion went out again after the risk-match question and its answer is awaited.
    BOOL m_bResendOut = FALSE;
    // The target the last fund-information lookup asked for: only its answer sets the risk.
    CString m_strAskedTarget;
};

// Gives the "CJJWT_JJZH" record its factory (done at module load).
void RegisterConversionScreen();
