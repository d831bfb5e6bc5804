// The list query screens' common part; see list_query_dlg.h.
#include "orvanta/queries/list_query_dlg.h"

#include "host/messages.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/string_table.h"

// m_shown is built on m_list, so m_list must stay declared before it in the class: members are
// initialised in declaration order, not in the order written here.
CListQueryDlg::CListQueryDlg()
    : m_nFuncNo(0), m_list(HOST_CLASS_LIST), m_bListCreated(FALSE), m_shown(m_list) {}

CListQueryDlg::~CListQueryDlg() {
    // Runs before the members are destroyed, so m_shown and m_list both still exist.
    m_shown.Forget();
}

void CListQueryDlg::EnableControls(BOOL bEnable) {
    for (UINT nID : {IDC_QUERY_REFRESH, IDC_QUERY_EXPORT}) {
        // A template without one of these buttons is allowed; the missing one is skipped.
        if (CWnd* pButton = GetDlgItem(static_cast<int>(nID))) {
            pButton->EnableWindow(bEnable);
        }
    }
}

void CListQueryDlg::OnExport() {
    ListCommand(TLM_EXPORT, 0, 0);
}

CString CListQueryDlg::FeatureId() {
    return EntryName();
}

LRESULT CListQueryDlg::ListCommand(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_shown.Command(message, wParam, lParam);
}

void CListQueryDlg::SetCountText(int nRows) {
    m_strCount.Format(GetString(nullptr, IDS_QUERY_ROW_COUNT), nRows);
}

LRESULT CListQueryDlg::JobBroken() {
    Box(IDS_QUERY_JOB_BROKEN, IDS_QUERY_CAPTION, MB_ICONERROR);
    // Lets a message handler return this call directly as its result.
    return -1;
}
