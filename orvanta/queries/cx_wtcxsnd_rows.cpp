// The bank-wealth, OTC and cash-product list query screen's rows and links (the
// cash product's fund codes handed to the purchase screen, the assessment
// results of firm variant 61 in the second list, the shared cancel flow) and its
// layout.
#include "orvanta/queries/cx_wtcxsnd.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/queries/list_query_shared.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/list_row_text.h"

namespace {

constexpr UINT kListId = 100;
constexpr UINT kSecondListId = 101;
constexpr int kVariantAssessment = 61;
// The fund code handed over is read into 16 bytes, the lookup's fields into 1024.
constexpr int kHandOverCodeBytes = 16;
constexpr int kLookupFieldBytes = 1024;
constexpr DWORD kLookupPauseMs = 10;

// The list area: under the top row, to the client's right and bottom edges.
constexpr int kListLeft = 3;
constexpr int kListTop = 30;
// The lists keep 2 pixels each side of the two-thirds line.
constexpr int kSplitGap = 2;
// The top row: 3 pixels from the right edge and between controls, 4 below the top.
constexpr int kRowMargin = 3;
constexpr int kRowTop = 4;
// The opening's placement on the screens without dates: 20 pixels between the controls.
constexpr int kCountLeft = 3;
constexpr int kRowGap = 20;

} // namespace

LRESULT CCX_WTCXSND::JobBroken() {
    Box(IDS_QUERY_JOB_BROKEN, IDS_QUERY_CAPTION, MB_ICONERROR);
    return -1;
}

LRESULT CCX_WTCXSND::OnListRowActivate(WPARAM wParam, LPARAM lParam) {
    const int nRow = ListRowFromText(reinterpret_cast<LPCSTR>(lParam));
    if (nRow < 0) {
        return -1;
    }
    if (g_CXMode != 0 && (m_nFuncNo == FUNC_FUND_TODAY_ORDERS_QUERY || m_nFuncNo == FUNC_FUND_CODES_QUERY ||
                          m_nFuncNo == FUNC_FUND_ORDERS_QUERY)) {
        return 0;
    }
    if (m_nFuncNo == FUNC_FUND_CODES_QUERY) {
        if (wParam == kSecondListId) {
            HideSecondList();
            return 0;
        }
        if (wParam != kListId) {
            return 0;
        }
        IKxJob* pShown = GetListJob();
        if (!pShown) {
            return JobBroken();
        }
        if (pShown->GetRowCount() <= 0) {
            return 0;
        }
        // A row past the end of the answer hands over an empty code.
        CString strCode;
        if (StepToAnswerRow(pShown, nRow)) {
            strCode = GetAnswerField(pShown, FIELD_FUND_CODE, kHandOverCodeBytes);
        }
        HandOverFundCode(GetPort(), strCode);
        return 0;
    }
    // No kind sets a cancel function: the flow runs only for a screen that has one.
    if (m_nCancelFuncNo != 0 && m_nFuncNo == m_nCancelFuncNo && wParam == kListId) {
        return CancelOrderRow(this, GetListJob(), nRow, m_cancel);
    }
    return 0;
}

LRESULT CCX_WTCXSND::OnListCellLink(WPARAM wParam, LPARAM lParam) {
    if (m_list.GetSafeHwnd()) {
        m_list.SetFocus();
    }
    const int nRow = ListRowFromText(reinterpret_cast<LPCSTR>(lParam));
    if (nRow < 0) {
        return -1;
    }
    if (wParam == kSecondListId) {
        return 0;
    }
    LRESULT nResult = 0;
    if (g_FirmVariant == kVariantAssessment && m_nFuncNo == FUNC_FUND_CODES_QUERY) {
        nResult = LookUpAssessment(nRow);
    }
    UpdateData(FALSE);
    return nResult;
}

LRESULT CCX_WTCXSND::LookUpAssessment(int nRow) {
    HideSecondList();
    ::Sleep(kLookupPauseMs);
    m_nSideFuncNo = FUNC_RISK_EVAL_RESULT_QUERY;
    IKxJob* pShown = GetListJob();
    if (!pShown) {
        return JobBroken();
    }
    // The row's code and company, empty past the end of the answer.
    CString strCode;
    CString strCompany;
    if (StepToAnswerRow(pShown, nRow)) {
        strCode = GetAnswerField(pShown, FIELD_FUND_CODE, kLookupFieldBytes);
        strCompany = GetAnswerField(pShown, FIELD_COMPANY_CODE, kLookupFieldBytes);
    }
    CKxJobPtr job(NewListJob(GetPort(), FUNC_RISK_EVAL_RESULT_QUERY));
    if (job) {
        job->SetField(FIELD_FUND_CODE, strCode, 0);
        job->SetField(FIELD_COMPANY_CODE, strCompany, 0);
        job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_RISK_EVAL_RESULT_QUERY, 0);
    }
    ShowSecondList();
    return 0;
}

// ---- Layout -------------------------------------------------------------------------------------

void CCX_WTCXSND::PlaceTopRowLeft() {
    CRect rcCount;
    CRect rcRefresh;
    CRect rcExport;
    if (!ItemRect(IDC_QUERY_COUNT, rcCount) || !ItemRect(IDC_QUERY_REFRESH, rcRefresh) ||
        !ItemRect(IDC_QUERY_EXPORT, rcExport)) {
        return;
    }
    const int nRefreshLeft = kCountLeft + rcCount.Width() + kRowGap;
    const int nExportLeft = nRefreshLeft + rcRefresh.Width() + kRowGap;
    GetDlgItem(IDC_QUERY_COUNT)->MoveWindow(kCountLeft, rcCount.top, rcCount.Width(), rcCount.Height());
    GetDlgItem(IDC_QUERY_REFRESH)
        ->MoveWindow(nRefreshLeft, rcRefresh.top, rcRefresh.Width(), rcRefresh.Height());
    GetDlgItem(IDC_QUERY_EXPORT)->MoveWindow(nExportLeft, rcExport.top, rcExport.Width(), rcExport.Height());
}

void CCX_WTCXSND::PlaceLists(BOOL bSplit) {
    CRect rc;
    GetClientRect(&rc);
    const int nLeft = rc.left + kListLeft;
    const int nTop = rc.top + kListTop;
    if (!bSplit) {
        if (m_list.GetSafeHwnd()) {
            m_list.MoveWindow(nLeft, nTop, rc.right - nLeft, rc.bottom - nTop);
        }
        if (m_listSecond.GetSafeHwnd()) {
            m_listSecond.MoveWindow(0, 0, 0, 0);
        }
        return;
    }
    const int nSplit = rc.Width() * 2 / 3;
    if (m_list.GetSafeHwnd()) {
        m_list.MoveWindow(nLeft, nTop, nSplit - kSplitGap - nLeft, rc.bottom - nTop);
    }
    if (m_listSecond.GetSafeHwnd()) {
        m_listSecond.MoveWindow(nSplit + kSplitGap, nTop, rc.right - nSplit - kSplitGap, rc.bottom - nTop);
    }
}

void CCX_WTCXSND::ShowSecondList() {
    PlaceLists(TRUE);
    m_bSecondShown = TRUE;
}

void CCX_WTCXSND::HideSecondList() {
    PlaceLists(FALSE);
    m_bSecondShown = FALSE;
}

void CCX_WTCXSND::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    if (!m_bListCreated) {
        return;
    }
    // 1. Firm variant 61 explains the fund-code list.
    if (g_FirmVariant == kVariantAssessment && m_nFuncNo == FUNC_FUND_CODES_QUERY) {
        ShowItem(IDC_QUERY_CODE_HINT, TRUE);
    }
    // 2. - 3. The lists.
    PlaceLists(m_bSecondShown);
    // 4. The top row from the right edge leftwards.
    CRect rcClient;
    GetClientRect(&rcClient);
    int nRight = rcClient.right - kRowMargin;
    for (UINT nID : {IDC_QUERY_EXPORT, IDC_QUERY_REFRESH, IDC_QUERY_COUNT}) {
        CRect rc;
        if (!ItemRect(nID, rc)) {
            continue;
        }
        GetDlgItem(static_cast<int>(nID))
            ->MoveWindow(nRight - rc.Width(), rcClient.top + kRowTop, rc.Width(), rc.Height());
        nRight -= rc.Width() + kRowMargin;
    }
}
