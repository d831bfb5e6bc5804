// The bank-wealth, OTC and cash-product list query screen's rows and links (the
// cash product's fund codes handed to the purchase screen, the assessment
// results of firm variant 61 in the second list, the shared cancel flow) and its
// layout.
#include "orvanta/queries/cx_wtcxsnd.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/queries/query_list_layout.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/list_row_text.h"

namespace {

constexpr UINT kListId = 100;
constexpr UINT kSecondListId = 101;
constexpr int kVariantAssessment = 61;
// The fund code handed over is read into 16 bytes.
constexpr int kHandOverCodeBytes = 16;
constexpr DWORD kLookupPauseMs = 10;

} // namespace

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
    SendAssessmentLookup(GetPort(), m_hWnd, pShown, nRow);
    ShowSecondList();
    return 0;
}

// ---- Layout -------------------------------------------------------------------------------------

void CCX_WTCXSND::ShowSecondList() {
    PlaceQueryLists(this, m_list, m_listSecond, TRUE);
    m_bSecondShown = TRUE;
}

void CCX_WTCXSND::HideSecondList() {
    PlaceQueryLists(this, m_list, m_listSecond, FALSE);
    m_bSecondShown = FALSE;
}

void CCX_WTCXSND::OnSize(UINT nType, int cx, int cy) {
    CListQueryDlg::OnSize(nType, cx, cy);
    if (!m_bListCreated) {
        return;
    }
    // 1. Firm variant 61 explains the fund-code list.
    if (g_FirmVariant == kVariantAssessment && m_nFuncNo == FUNC_FUND_CODES_QUERY) {
        ShowItem(IDC_QUERY_CODE_HINT, TRUE);
    }
    // 2. - 3. The lists.
    PlaceQueryLists(this, m_list, m_listSecond, m_bSecondShown);
    // 4. The top row from the right edge leftwards.
    const UINT order[] = {IDC_QUERY_EXPORT, IDC_QUERY_REFRESH, IDC_QUERY_COUNT};
    AlignQueryTopRowRight(this, order, 3);
}
