// The holdings screen's row actions: a double-clicked holding goes to the redemption screen with
// its fund filled in; after "相关资讯" the list's current row opens the fund's information page.
// The row is read from the job the list shows.
#include "orvanta/queries/cx_jjfe.h"

#include "host/ifeatureparams.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/open_address.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/address_policy.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/char_fields.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/trading_literals.h"

namespace {

const char kRedemptionFeature[] = "fund.WT_JJSH";
const char kParamTag[] = "123";
// The placeholder of the fund code in the information page's address.
const char kCodePlaceholder[] = "xxxxxx";
// A fund code put into an address: letters and digits only, at most this many.
constexpr int kMaxAddressCode = 16;
// Fields of a row are read into buffers of this size.
constexpr int kRowFieldSize = 1024;
// The command that asks the list for its current row.
constexpr WPARAM kAskCurrentRow = 1;

// The row a report names: its leading number before the first ','; -1 for none (no ',', no digit
// first, a negative number, one too large to be a row).
int ReportedRow(const CString& text) {
    const int nComma = text.Find(',');
    if (nComma <= 0) {
        return -1;
    }
    long nRow = 0;
    for (int i = 0; i < nComma; ++i) {
        const char ch = text[i];
        if (ch < '0' || ch > '9') {
            return -1;
        }
        nRow = nRow * 10 + (ch - '0');
        if (nRow > 0x7FFFFFF) {
            return -1;
        }
    }
    return static_cast<int>(nRow);
}

BOOL IsAddressCode(const CString& code) {
    if (code.IsEmpty() || code.GetLength() > kMaxAddressCode) {
        return FALSE;
    }
    for (int i = 0; i < code.GetLength(); ++i) {
        const char ch = code[i];
        const BOOL bAlnum = (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
        if (!bAlnum) {
            return FALSE;
        }
    }
    return TRUE;
}

} // namespace

void CCX_JJFE::OnRelatedInfo() {
    m_bInfoRequest = TRUE;
    m_shown.Command(WM_LIST_ROW_ACTIVATE, kAskCurrentRow, 0);
}

LRESULT CCX_JJFE::OnListRowActivate(WPARAM, LPARAM lParam) {
    if (g_CXMode) {
        return 0;
    }
    const CString text(lParam ? reinterpret_cast<LPCSTR>(lParam) : "");
    if (m_bCostEditing) {
        Box(IDS_HOLD_NO_REDEEM_EDITING, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        return -1;
    }
    if (text.Find(',') < 0) {
        CWnd* pInfo = GetDlgItem(IDC_HOLD_INFO);
        if (pInfo && pInfo->IsWindowEnabled() && pInfo->IsWindowVisible()) {
            Box(IDS_HOLD_CHOOSE_INFO_FUND, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        }
        return -1;
    }
    const int nRow = ReportedRow(text);
    if (nRow < 0) {
        DebugTrace("CCX_JJFE: a row report without a row\n");
        return -1;
    }
    CString strCode;
    CString strField410;
    if (!ReadShownRow(nRow, strCode, strField410)) {
        return -1;
    }
    if (m_bInfoRequest) {
        m_bInfoRequest = FALSE;
        OpenInformationPage(strCode);
    } else {
        OpenRedemption(strCode, strField410);
    }
    return 0;
}

BOOL CCX_JJFE::ReadShownRow(int nRow, CString& strCode, CString& strField410) {
    CJobAnswerRows rows(m_shown.Job());
    if (!SeekShownRow(rows, nRow)) {
        return FALSE;
    }
    strCode = CutWholeChars(rows.Field(FIELD_FUND_CODE), kRowFieldSize - 1);
    strField410 = CutWholeChars(rows.Field(FIELD_410), kRowFieldSize - 1);
    return TRUE;
}

BOOL CCX_JJFE::SeekShownRow(CAnswerRows& rows, int nRow) {
    if (!m_shown.Job()) {
        Box(IDS_HOLD_JOB_BROKEN, IDS_CAPTION_INFO_TIP, MB_ICONERROR);
        return FALSE;
    }
    int nAt = 0;
    for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow(), ++nAt) {
        if (nAt == nRow) {
            return TRUE;
        }
    }
    // A row the answer does not have hands nothing on.
    DebugTrace("CCX_JJFE: row %d is past the %d rows of the list\n", nRow, nAt);
    return FALSE;
}

void CCX_JJFE::OpenInformationPage(const CString& strCode) {
    CString strAddress(g_URLJJ);
    if (strAddress.Find(kCodePlaceholder) >= 0) {
        if (!IsAddressCode(strCode)) {
            DebugTrace("CCX_JJFE: a fund code of %d bytes that is not letters and digits opens no page\n",
                       strCode.GetLength());
            return;
        }
        strAddress.Replace(kCodePlaceholder, strCode);
    }
    if (ClassifyAddress(strAddress) != ADDRESS_WEB) {
        DebugTrace("CCX_JJFE: the information page is not a web address; nothing opened\n");
        return;
    }
    OpenAddress(GetPort(), strAddress, OPENADDR_HOST_VIEW);
}

void CCX_JJFE::OpenRedemption(const CString& strCode, const CString& strField410) {
    IAddinPort* pPort = GetPort();
    IFeatureParams* pParams = pPort ? pPort->GetFeatureParams() : nullptr;
    if (!pParams) {
        DebugTrace("CCX_JJFE: no parameter set for the redemption screen\n");
        return;
    }
    pParams->Begin(trading_text::kPassedFromHoldings, kParamTag);
    pParams->SetValue(FIELD_FUND_CODE, strCode);
    pParams->SetValue(FIELD_410, strField410);
    pPort->OpenFeature(kRedemptionFeature, 1);
}
