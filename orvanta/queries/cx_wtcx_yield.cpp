// The list query screen as the yield screens of a partner firm's cash products ("CX_TLHSYL",
// "CX_TLREDSYL"): two lines of the investor's asset, income and the product's yield from request
// 2226 above the dated yield list, and three buttons that set the last one, three or six months.
#include "orvanta/queries/cx_wtcx.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/queries/list_row_actions.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/gbk_field.h"

#include <vector>

namespace {

const char kYieldHui[] = "CX_TLHSYL";
const char kYieldWallet[] = "CX_TLREDSYL";

// The two lines, with the six parts of field 251.
const char kLineAHui[] = "   汀兰汇资产: %-12s 昨日收益: %-12s 累计收益: %-12s";
const char kLineAWallet[] = " 汀兰钱包资产: %-12s 昨日收益: %-12s 累计收益: %-12s";
const char kLineB[] = "7日年化收益率: %-12s 万份收益: %-12s 数据日期: %-12s";

constexpr int kSummaryBytes = 256;
constexpr int kPartBytes = 32;
constexpr int kParts = 6;
const char kPartSeparator = ',';

// The layout: the lines from (5, 5), 10 pixels apart; the date row three line heights down; the
// month buttons beside the end picker; the list 5 pixels under the date row.
constexpr int kLineLeft = 5;
constexpr int kLineTop = 5;
constexpr int kLineGap = 10;
constexpr int kDateRowLines = 3;
constexpr int k1MonthGap = 10;
constexpr int k3MonthsGap = 15;
constexpr int k6MonthsGap = 20;
constexpr int kListGap = 5;

// The six parts of the summary, each cut to 31 bytes on a character boundary; parts missing are
// empty, parts past the sixth are left out.
std::vector<CString> SummaryParts(const CString& strSummary) {
    std::vector<CString> parts(kParts);
    int nStart = 0;
    for (int i = 0; i < kParts && nStart <= strSummary.GetLength(); ++i) {
        int nEnd = strSummary.Find(kPartSeparator, nStart);
        if (nEnd < 0) {
            nEnd = strSummary.GetLength();
        }
        parts[i] = CutGbk(strSummary.Mid(nStart, nEnd - nStart), kPartBytes - 1);
        nStart = nEnd + 1;
    }
    return parts;
}

} // namespace

BOOL CCX_WTCX::IsYieldScreen() {
    const CString strId = FeatureId();
    return strId.CompareNoCase(kYieldHui) == 0 || strId.CompareNoCase(kYieldWallet) == 0 ? TRUE : FALSE;
}

void CCX_WTCX::ArrangeYieldControls() {
    if (!IsYieldScreen()) {
        return;
    }
    ShowItem(IDC_QUERY_YIELD_LINE_A, TRUE);
    ShowItem(IDC_QUERY_YIELD_LINE_B, TRUE);
    CRect rcLine;
    if (!ItemRect(IDC_QUERY_YIELD_LINE_A, rcLine)) {
        return;
    }
    MoveItem(IDC_QUERY_YIELD_LINE_A, kLineLeft, kLineTop);
    MoveItem(IDC_QUERY_YIELD_LINE_B, kLineLeft, rcLine.Height() + kLineGap);

    const UINT dateRow[] = {IDC_QUERY_START_LABEL, IDC_QUERY_START_DATE, IDC_QUERY_END_LABEL,
                            IDC_QUERY_END_DATE};
    for (UINT nID : dateRow) {
        CRect rc;
        if (ItemRect(nID, rc)) {
            MoveItem(nID, rc.left, rc.top + kDateRowLines * rcLine.Height());
        }
    }
    CRect rcEnd;
    if (!ItemRect(IDC_QUERY_END_DATE, rcEnd)) {
        return;
    }
    struct MonthButton {
        UINT nID;
        int nWidths;
        int nGap;
    };
    const MonthButton buttons[] = {{IDC_QUERY_1_MONTH, 0, k1MonthGap},
                                   {IDC_QUERY_3_MONTHS, 1, k3MonthsGap},
                                   {IDC_QUERY_6_MONTHS, 2, k6MonthsGap}};
    for (const MonthButton& b : buttons) {
        CRect rc;
        if (ItemRect(b.nID, rc)) {
            ShowItem(b.nID, TRUE);
            MoveItem(b.nID, rcEnd.right + b.nWidths * rc.Width() + b.nGap, rcEnd.top);
        }
    }
}

void CCX_WTCX::PlaceYieldList() {
    if (!IsYieldScreen()) {
        return;
    }
    if (m_listDetail.GetSafeHwnd()) {
        m_listDetail.ShowWindow(SW_HIDE);
    }
    CRect rcLabel;
    if (!m_list.GetSafeHwnd() || !ItemRect(IDC_QUERY_END_LABEL, rcLabel)) {
        return;
    }
    CRect rcList;
    m_list.GetWindowRect(&rcList);
    ScreenToClient(&rcList);
    m_list.MoveWindow(rcList.left, rcLabel.bottom + kListGap, rcList.Width(), rcList.Height());
}

void CCX_WTCX::QueryYieldSummary() {
    if (!IsYieldScreen()) {
        return;
    }
    CKxJobPtr job(NewPortJob(GetPort(), FUNC_PAGE_NOTICE_QUERY));
    if (!job) {
        return;
    }
    CString strPage;
    strPage.Format("PC.%s", FeatureId().GetString());
    job->SetField(FIELD_PAGE_ID, strPage, 0);
    job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_PAGE_NOTICE_QUERY, 0);
}

void CCX_WTCX::OnYieldAnswer(IKxJob* pJob) {
    // The request set no wait: its answer leaves the screen's wait and buttons to the list query.
    if (pJob->HasError() != 0) {
        HostMessageBox(pJob->GetErrorText() ? pJob->GetErrorText() : "",
                       GetString(nullptr, IDS_QUERY_CAPTION), MB_ICONINFORMATION);
        return;
    }
    CString strSummary;
    if (StepToAnswerRow(pJob, 0)) {
        strSummary = GetAnswerField(pJob, FIELD_251, kSummaryBytes);
    }
    const std::vector<CString> parts = SummaryParts(strSummary);
    const BOOL bWallet = FeatureId().CompareNoCase(kYieldWallet) == 0;
    m_strYieldLineA.Format(bWallet ? kLineAWallet : kLineAHui, parts[0].GetString(), parts[1].GetString(),
                           parts[2].GetString());
    m_strYieldLineB.Format(kLineB, parts[3].GetString(), parts[4].GetString(), parts[5].GetString());
    UpdateData(FALSE);
    Repaint({IDC_QUERY_YIELD_LINE_A, IDC_QUERY_YIELD_LINE_B});
}

void CCX_WTCX::OnLast1Month() {
    SetLastMonths(1);
}

void CCX_WTCX::OnLast3Months() {
    SetLastMonths(3);
}

void CCX_WTCX::OnLast6Months() {
    SetLastMonths(6);
}

void CCX_WTCX::SetLastMonths(int nMonths) {
    const CTime end = CTime::GetCurrentTime() - CTimeSpan(1, 0, 0, 0);
    int nYear = end.GetYear();
    int nMonth = end.GetMonth() - nMonths;
    while (nMonth < 1) {
        nMonth += 12;
        --nYear;
    }
    // A day past the month's end rolls into the next month (30 February is 2 March).
    const CTime start = CTime(nYear, nMonth, 1, 0, 0, 0) + CTimeSpan(end.GetDay() - 1, 0, 0, 0);
    if (m_dtEnd.GetSafeHwnd()) {
        m_dtEnd.SetTime(end);
    }
    if (m_dtStart.GetSafeHwnd()) {
        m_dtStart.SetTime(start);
    }
    UpdateData(FALSE);
    Repaint({IDC_QUERY_START_DATE, IDC_QUERY_END_DATE});
    SendDatedQuery();
}
