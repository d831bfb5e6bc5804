// CCX_JJFE: the holdings query screen of "fund.CX_JJFECX", over template 6011.
//
// The host list shows the holdings answer (function 2106), kept under "JJFECX" for the redemption
// screen too; above it stand up to three cash balance lines, one per currency, built after every
// holdings answer from the cash answer (function 104) and, in firm variant 102, the investor's risk
// level (function 140). A double-clicked holding opens the redemption screen with its fund filled
// in; "相关资讯" opens the fund's information page; where the firm allows it, the cost price of a
// holding is edited in place over its cell and sent with function 1128.
//
// Row actions read the row from the job the list shows (CShownList), never from "JJFECX", which
// the redemption screen writes as well. The balance lines read "JJFECX" right after the holdings
// answer stored it.
//
// Files: cx_jjfe.cpp (construction, opening, the host's messages), cx_jjfe_layout.cpp,
// cx_jjfe_answer.cpp (the answers and the cash lines), cx_jjfe_rows.cpp (hand-over and information
// page), cx_jjfe_cost.cpp (the cost-price editor).
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/queries/shown_list.h"

#include "mfc/afxwin.h"

#include <initializer_list>
#include <utility>

class CAnswerRows;

class CCX_JJFE : public CFeatureDlg {
public:
    CCX_JJFE();
    ~CCX_JJFE() override;

    // Switches the four buttons on or off (a hidden one stays hidden). While a cost change is being
    // confirmed or sent they stay off until its answer.
    void EnableControls(BOOL bEnable) override;

    // ---- Members, in the order the screen declares them ----
    CEdit m_editCost;
    CString m_strLine1;
    CString m_strCount;
    CString m_strLine2;
    CString m_strLine3;
    CString m_strCostEdit;
    CHostControl m_list;
    BOOL m_bListCreated;
    int m_nLineCount;
    CHostButton m_btnRefresh;
    CHostButton m_btnExport;
    CHostButton m_btnInfo;
    CHostButton m_btnCost;
    BOOL m_bInfoRequest;
    BOOL m_bCostEditing;
    int m_nCellRow;
    CString m_strField141;
    CString m_strCompany;
    CString m_strFundCode;
    CString m_strAccount;
    CString m_strField125;
    CString m_strOldCost;

    // The job the list shows, or null.
    IKxJob* GetListJob() const { return m_shown.Job(); }
    // 1 when the two cost prices differ as exact decimals; a new text that is empty or holds no
    // digit counts as unchanged.
    static int CostDiffers(const CString& strNew, const CString& strOld);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override { OnNothing(); }
    void OnCancel() override { OnNothing(); }

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnRefresh();
    afx_msg void OnExport();
    afx_msg void OnRelatedInfo();
    afx_msg void OnModifyCost();
    afx_msg void OnCostEditChange();
    afx_msg void OnCostEditKillFocus();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowCount(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListCellLink(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // The holdings query (fields 132 and 113 "-1"), waiting.
    void SendHoldingsQuery();
    void SendCashQuery();
    void SendRiskLevelQuery();
    void SendCostPriceChange();
    // A request of the screen's own with its function as the tag; with bWait the screen waits
    // and its buttons are off until the answer. FALSE (the wait ended) when it was not sent.
    BOOL SendScreenJob(int nFuncNo, std::initializer_list<std::pair<int, LPCSTR>> fields, BOOL bWait);
    void OnHoldingsAnswer(IKxJob* pJob);
    void OnCashAnswer(IKxJob* pJob);
    LRESULT OnRiskLevelAnswer(IKxJob* pJob);
    void OnCostAnswer(IKxJob* pJob);
    void SetCountText(int nRows);
    // Shows the labels of nLines balance lines and lays the screen out again.
    void ShowBalanceLabels(int nLines);

    // Reads fields 402 and 410 of a row of the shown job; FALSE (with its message) without one.
    BOOL ReadShownRow(int nRow, CString& strCode, CString& strField410);
    // Puts the rows of the shown job on row nRow (from 0). FALSE without a shown job (with its
    // message) or when the answer has no such row (with a trace line).
    BOOL SeekShownRow(CAnswerRows& rows, int nRow);
    void OpenInformationPage(const CString& strCode);
    void OpenRedemption(const CString& strCode, const CString& strField410);

    // Reads the holding of a row of the shown job; FALSE (the editor stays closed) without one.
    BOOL PrepareCostEdit(int nRow);
    void ShowCostEditor(BOOL bShow);
    void LeaveCostEditor();

    CShownList m_shown;
    // A cost change between its question and its answer: the buttons stay off and the editor's
    // kill-focus sends nothing.
    BOOL m_bCostBusy;
    // The kill-focus steps are running (hiding the editor moves the focus again).
    BOOL m_bLeavingEditor;
    // Risk-level answers still due: a duplicated one extends the first line no further.
    int m_nRiskAnswersDue;
    // A refused holdings answer is being handed to the list.
    BOOL m_bShowingRefusal;
};

// Gives the "CCX_JJFE" record its factory (done at module load).
void RegisterHoldingsQueryScreen();
