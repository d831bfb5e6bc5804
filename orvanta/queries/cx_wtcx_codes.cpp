// The list query screen's fund-code lists: the filter by risk level or fund company applied by the
// host list to the stored answer, the hand-over of a chosen fund to the purchase screen, the code
// link of a wealth holding (firm variant 16), and the detail list beside the code list (firm
// variant 61).
#include "orvanta/queries/cx_wtcx.h"

#include "host/ifeatureparams.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/queries/list_query_shared.h"
#include "orvanta/queries/list_row_actions.h"
#include "orvanta/queries/query_feature_table.h"
#include "orvanta/queries/query_list_layout.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "win/clock.h"

#include <cstring>

namespace {

constexpr UINT kListId = 100;
constexpr UINT kDetailListId = 101;
const char kCompanyCache[] = "JJGSCX";

// The filter modes, the items of 7285.
constexpr int kFilterNone = 0;
constexpr int kFilterRisk = 1;
constexpr int kFilterCompany = 2;

// The risk-level items of 7286, with item data 0 to 5 in this order.
const UINT kRiskItems[] = {IDS_QUERY_RISK_NONE,   IDS_QUERY_RISK_LOW,    IDS_QUERY_RISK_LOWER,
                           IDS_QUERY_RISK_MEDIUM, IDS_QUERY_RISK_HIGHER, IDS_QUERY_RISK_HIGH};

// Sizes of the texts the fields are read into.
constexpr int kCodeBytes = 32;
constexpr int kCompanyNameBytes = 128;
constexpr int kHandOverCodeBytes = 16;
constexpr int kDetailFieldBytes = 1024;
// A company code that is no plain number: its item carries this instead, and the filter takes
// the code as it is written.
constexpr DWORD_PTR kCodeNotANumber = static_cast<DWORD_PTR>(-1);
constexpr int kMaxNumberDigits = 9;

// The pause before the detail request, as the list settles after the link.
constexpr DWORD kDetailPauseMs = 10;

// The hand-over to the purchase screen.
const char kPurchaseFeature[] = "fund.WT_JJSG";
const char kHandOverSet[] = "JJDM";
const char kHandOverTag[] = "123";
// The host's code link of a wealth holding.
constexpr int kLinkKindWealth = 35;

// The code as a decimal number when it is one (leading zeros drop out), else kCodeNotANumber.
DWORD_PTR CodeNumber(const CString& strCode) {
    const int nLength = strCode.GetLength();
    if (nLength == 0 || nLength > kMaxNumberDigits) {
        return kCodeNotANumber;
    }
    DWORD_PTR n = 0;
    for (int i = 0; i < nLength; ++i) {
        const char c = strCode[i];
        if (c < '0' || c > '9') {
            return kCodeNotANumber;
        }
        n = n * 10 + static_cast<DWORD_PTR>(c - '0');
    }
    return n;
}

BOOL IsExcludedCompany(const CString& strCode) {
    LONG nCount = g_EXCEPTLCGSDMCount;
    if (nCount > LCGSDM_MAX) {
        nCount = LCGSDM_MAX;
    }
    for (LONG i = 0; i < nCount; ++i) {
        if (std::strncmp(strCode.GetString(), g_EXCEPTLCGSDM[i], LCGSDM_ENTRY_SIZE) == 0) {
            return TRUE;
        }
    }
    return FALSE;
}

} // namespace

BOOL SendAssessmentLookup(IAddinPort* pPort, HWND hWnd, IKxJob* pShownJob, int nRow) {
    CString strCode;
    CString strCompany;
    if (StepToAnswerRow(pShownJob, nRow)) {
        strCode = GetAnswerField(pShownJob, FIELD_FUND_CODE, kDetailFieldBytes);
        strCompany = GetAnswerField(pShownJob, FIELD_COMPANY_CODE, kDetailFieldBytes);
    }
    CKxJobPtr job(NewPortJob(pPort, FUNC_RISK_EVAL_RESULT_QUERY));
    if (!job) {
        return FALSE;
    }
    job->SetField(FIELD_FUND_CODE, strCode, 0);
    job->SetField(FIELD_COMPANY_CODE, strCompany, 0);
    return job->Send(hWnd, WM_JOB_ANSWER, FUNC_RISK_EVAL_RESULT_QUERY, 0);
}

BOOL HandOverFundCode(IAddinPort* pPort, LPCSTR pszCode) {
    IFeatureParams* pParams = pPort ? pPort->GetFeatureParams() : nullptr;
    if (!pParams) {
        return FALSE;
    }
    pParams->Begin(kHandOverSet, kHandOverTag);
    pParams->SetValue(FIELD_FUND_CODE, pszCode ? pszCode : "");
    pPort->OpenFeature(kPurchaseFeature, 1);
    return TRUE;
}

// ---- The filters -----------------------------------------------------------------------------------

void CCX_WTCX::SetUpCodeFilters() {
    if (g_JJDMCXGL == 0 || (m_nFuncNo != FUNC_FUND_CODES_QUERY && m_nFuncNo != FUNC_RISK_MATCH_CODES_QUERY)) {
        return;
    }
    const UINT items[] = {IDC_QUERY_FILTER_LABEL, IDC_QUERY_FILTER_MODE, IDC_QUERY_FILTER_VALUE,
                          IDC_QUERY_FILTER_APPLY};
    for (UINT nID : items) {
        ShowItem(nID, TRUE);
    }
    if (CWnd* pMode = GetDlgItem(IDC_QUERY_FILTER_MODE)) {
        pMode->EnableWindow(TRUE);
    }
    if (m_cbFilterMode.GetSafeHwnd()) {
        m_cbFilterMode.SetCurSel(kFilterNone);
    }
    CKxJobPtr cached(CachedAnswer(kCompanyCache));
    if (!cached) {
        RequestCompanyList();
    }
}

void CCX_WTCX::RequestCompanyList() {
    m_bCompanyListPending = TRUE;
    SendAllValuesQuery(FUNC_FUND_COMPANIES_QUERY);
}

void CCX_WTCX::OnFilterModeChange() {
    const int nMode = m_cbFilterMode.GetSafeHwnd() ? m_cbFilterMode.GetCurSel() : -1;
    if (nMode < kFilterNone || nMode > kFilterCompany || !m_cbFilterValue.GetSafeHwnd()) {
        return;
    }
    const BOOL bFiltered = nMode != kFilterNone;
    m_cbFilterValue.ResetContent();
    m_cbFilterValue.EnableWindow(bFiltered);
    if (CWnd* pApply = GetDlgItem(IDC_QUERY_FILTER_APPLY)) {
        pApply->EnableWindow(bFiltered);
    }
    if (nMode == kFilterNone) {
        m_cbFilterValue.SetCurSel(-1);
    } else if (nMode == kFilterRisk) {
        for (size_t i = 0; i < sizeof(kRiskItems) / sizeof(kRiskItems[0]); ++i) {
            const int nItem = m_cbFilterValue.AddString(GetString(nullptr, kRiskItems[i]));
            m_cbFilterValue.SetItemData(nItem, static_cast<DWORD_PTR>(i));
        }
        m_cbFilterValue.SetCurSel(0);
    } else {
        CKxJobPtr cached(CachedAnswer(kCompanyCache));
        if (cached) {
            FillCompanyFilter();
        } else {
            RequestCompanyList();
        }
    }
}

void CCX_WTCX::FillCompanyFilter() {
    CKxJobPtr cached(CachedAnswer(kCompanyCache));
    if (!cached || !m_cbFilterValue.GetSafeHwnd()) {
        return;
    }
    ForEachAnswerRow(cached.Get(), [this](IKxJob* pJob, int) {
        const CString strCode = GetAnswerField(pJob, FIELD_COMPANY_CODE, kCodeBytes);
        if (IsExcludedCompany(strCode)) {
            return true;
        }
        CString strItem;
        strItem.Format("%s %s", strCode.GetString(),
                       GetAnswerField(pJob, FIELD_COMPANY_NAME, kCompanyNameBytes).GetString());
        const int nItem = m_cbFilterValue.AddString(strItem);
        m_cbFilterValue.SetItemData(nItem, CodeNumber(strCode));
        return true;
    });
    m_cbFilterValue.SetCurSel(0);
    m_cbFilterValue.SetFocus();
}

void CCX_WTCX::OnQueryButton() {
    LPCSTR pszCache = m_nFuncNo == FUNC_FUND_CODES_QUERY ? GetQueryCacheName(FUNC_FUND_CODES_QUERY)
                      : m_nFuncNo == FUNC_RISK_MATCH_CODES_QUERY
                          ? GetQueryCacheName(FUNC_RISK_MATCH_CODES_QUERY)
                          : nullptr;
    if (!pszCache) {
        return;
    }
    const int nMode = m_cbFilterMode.GetSafeHwnd() ? m_cbFilterMode.GetCurSel() : kFilterNone;
    CKxJobPtr cached(CachedAnswer(pszCache));
    if (!cached) {
        // The list is asked for; pressing the button again filters its answer.
        SendListQuery(this, GetPort(), m_hWnd, m_nFuncNo, m_nFuncNo);
        return;
    }

    // The filter text: the chosen item's number, or a company code that is none as it is written.
    CString strFilter;
    const int nSel = m_cbFilterValue.GetSafeHwnd() ? m_cbFilterValue.GetCurSel() : CB_ERR;
    if (nMode != kFilterNone && nSel == CB_ERR) {
        return;
    }
    if (nSel != CB_ERR) {
        const DWORD_PTR nData = m_cbFilterValue.GetItemData(nSel);
        if (nData == kCodeNotANumber) {
            m_cbFilterValue.GetLBText(nSel, strFilter);
            const int nBlank = strFilter.Find(' ');
            if (nBlank >= 0) {
                strFilter = strFilter.Left(nBlank);
            }
        } else {
            strFilter.Format("%d", static_cast<int>(nData));
        }
    }
    // One filter at a time: the other mode's column is cleared, so that filters never combine.
    const int nRiskField = FIELD_RISK_LEVEL_CODE;
    const int nCompanyField = FIELD_COMPANY_CODE;
    ListCommand(TLM_SETCOLUMN, nMode == kFilterRisk ? nCompanyField : nRiskField,
                reinterpret_cast<LPARAM>(""));
    if (nMode == kFilterNone) {
        ListCommand(TLM_SETCOLUMN, nCompanyField, reinterpret_cast<LPARAM>(""));
    } else {
        ListCommand(TLM_SETCOLUMN, nMode == kFilterRisk ? nRiskField : nCompanyField,
                    reinterpret_cast<LPARAM>(strFilter.GetString()));
    }
    ShowJob(cached.Get());
}

// ---- Rows and links ----------------------------------------------------------------------------------

LRESULT CCX_WTCX::OnCodeRow(WPARAM wParam, int nRow) {
    if (wParam == kDetailListId) {
        LayoutSingleList();
        return 0;
    }
    if (wParam != kListId) {
        return 0;
    }
    IKxJob* pShown = GetListJob();
    if (!pShown) {
        return JobBroken();
    }
    if (!StepToAnswerRow(pShown, nRow)) {
        return 0;
    }
    const CString strCode = GetAnswerField(pShown, FIELD_FUND_CODE, kHandOverCodeBytes);
    HandOverFundCode(GetPort(), strCode);
    return 0;
}

LRESULT CCX_WTCX::OnWealthHoldingRow(int nRow) {
    IKxJob* pShown = GetListJob();
    if (!pShown) {
        return JobBroken();
    }
    if (!StepToAnswerRow(pShown, nRow)) {
        return 0;
    }
    const CString strCode = GetAnswerField(pShown, FIELD_ITEM_CODE, kHandOverCodeBytes);
    if (IAddinPort* pPort = GetPort()) {
        pPort->LinkCode(0, kLinkKindWealth, strCode);
    }
    return 0;
}

LRESULT CCX_WTCX::OnCodeLink(WPARAM wParam, int nRow) {
    if (m_list.GetSafeHwnd()) {
        m_list.SetFocus();
    }
    if (nRow < 0 || wParam != kListId) {
        return 0;
    }
    LayoutSingleList();
    ::Sleep(kDetailPauseMs);
    m_nDetailFuncNo = FUNC_RISK_EVAL_RESULT_QUERY;
    // The row's code and company, read from the answer the list shows (empty past its end).
    CKxJobPtr shown(GetListJob() ? GetListJob()->GetRef() : nullptr);
    if (!shown) {
        return JobBroken();
    }
    SendAssessmentLookup(GetPort(), m_hWnd, shown.Get(), nRow);
    LayoutSplitLists();
    return 0;
}

void CCX_WTCX::LayoutSplitLists() {
    PlaceQueryLists(this, m_list, m_listDetail, TRUE);
    m_bSplit = TRUE;
}
