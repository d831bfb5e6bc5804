// CDlgzzjh: the value-added plan screen behind three entries, over template 7062. "ZZJHBLDSZ" sets
// the reserved quota of a plan contract and how long it holds, "ZZJHZTWH" the status of a contract
// (normal or paused, with the pause deadline); both list the contracts in the host list
// "AddinTList" (kept as "ZZJHJYCX", shared with the cancellation screen's termination mode), and a
// double click asks for the contract's settings. "ZZJHYLZJSZ" sets the account's reserved funds:
// no list, the settings asked at once, a configurable tip in red below the form.
//
// While a request is out the list, the submit and the refill button are disabled, so a second click
// sends nothing; an answer that is not the one outstanding (an older contract's settings, a
// duplicate) is dropped. Files: construction, layout and the list here; the submit, the quota edit
// and the answers in dlg_zzjh_submit.cpp.
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_services.h"

#include "mfc/afxcmn.h"
#include "mfc/afxwin.h"

struct FEATURE_CLASS;

enum ZzjhMode {
    ZZJH_MODE_NONE = 0,
    ZZJH_MODE_QUOTA = 1,  // "ZZJHBLDSZ"
    ZZJH_MODE_STATUS = 2, // "ZZJHZTWH"
    ZZJH_MODE_FUNDS = 3,  // "ZZJHYLZJSZ"
};

class CDlgzzjh : public CFeatureDlg {
public:
    CDlgzzjh();
    ~CDlgzzjh() override;

    static IFeature* CreateObject();
    const FEATURE_CLASS* GetFeatureClass();

    // The list, the submit and the refill button on or off.
    void EnableControls(BOOL bEnable) override;
    // The activation query of the mode: the contracts (2216), or the settings (2218) in mode 3. 1.
    int QueryPlan();

    // ---- Members, in the order the screen declares them ----
    CComboBox m_cboCurrency;
    CComboBox m_cboStatus;
    CEdit m_editQuota;
    CString m_strCode;
    CString m_strName;
    CDateTimeCtrl m_dtpDate;
    CString m_strQuota;
    CString m_strCurrentAmount;
    CString m_strSetTime;
    CHostButton m_btnSubmit;
    CHostButton m_btnCancel;
    CHostControl m_wndList;
    CHostLabel m_lblTip;
    CString m_strCompany;
    BOOL m_bListCreated;
    WORD m_nMode;
    CString m_strParam;
    int m_nStatus;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;

    afx_msg void OnSubmit();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnCloseButton();
    afx_msg void OnQuotaChange();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void StackFundsRows();
    void LoadTip();
    LRESULT ListCommand(UINT message, WPARAM wParam, LPARAM lParam);
    // Sends a request built by the caller, outstanding until its answer.
    void SendOutstanding(IKxJob* pJob, int nTag);
    // TRUE once for the answer of the outstanding request; any other is dropped.
    BOOL TakeOutstanding(IKxJob* pAnswer);
    void EndRequest();
    void OnSettingsAnswer(IKxJob* pJob);
    void OnSetAnswer(IKxJob* pJob);
    // Checks the form; FALSE (with its box) when the setting must not go out.
    BOOL CheckForm();

    CKxJobPtr m_outstanding;
    CString m_strLastQuota;         // the last text of 7372 the edit accepted
    BOOL m_bQuotaByProgram = FALSE; // the screen itself is setting 7372
};

// Gives the "CDlgzzjh" record its factory (done at module load).
void RegisterValueAddedScreen();
