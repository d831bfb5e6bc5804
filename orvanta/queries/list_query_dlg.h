// CListQueryDlg: what the two list query screens (CCX_WTCX and CCX_WTCXSND) are made of alike: the
// date pickers, the count line, the host list "AddinTList" with the screen's own reference of the
// job it shows, the host buttons of the common template, the order cancel's state, and the small
// steps both take the same way (the refresh and export buttons switched together, the export, the
// count text, the end of a wait, the broken-job message).
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/queries/list_row_actions.h"
#include "orvanta/queries/shown_list.h"

#include "mfc/afxcmn.h"
#include "mfc/afxwin.h"

class CListQueryDlg : public CFeatureDlg {
public:
    // Switches the refresh and the export buttons on or off, nothing else.
    void EnableControls(BOOL bEnable) override;

    // The job the (main) list shows, or null.
    IKxJob* GetListJob() const { return m_shown.Job(); }

    CDateTimeCtrl m_dtEnd;
    CDateTimeCtrl m_dtStart;
    CString m_strCount;
    WORD m_nFuncNo;
    CHostControl m_list;
    BOOL m_bListCreated;
    CHostButton m_btnRefresh;
    CHostButton m_btnExport;
    CHostButton m_btnQuery;
    CHostButton m_btnContract;
    CHostButton m_btnRiskDoc;

protected:
    CListQueryDlg();
    ~CListQueryDlg() override;

    // The export button: the list exports its rows.
    afx_msg void OnExport();

    // The entry's feature ID ("" without an entry).
    CString FeatureId();
    // A command to the (main) list; 0 while the host has not made it.
    LRESULT ListCommand(UINT message, WPARAM wParam, LPARAM lParam);
    // The count line "共%d条".
    void SetCountText(int nRows);
    // The message "JobHandler已损坏"; -1.
    LRESULT JobBroken();

    // The main list and the screen's own reference of the job it shows.
    CShownList m_shown;
    // Where the order cancel stands: no second one until its answer.
    LIST_CANCEL_STATE m_cancel;
};
