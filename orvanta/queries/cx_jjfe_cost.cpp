// The holdings screen's cost-price editor: the list asks for a cell with a kind-1 cell link, the
// screen lays edit 6295 over it with the holding's cost price, and leaving the edit confirms and
// sends the change (function 1128); after its success the holdings are asked again.
#include "orvanta/queries/cx_jjfe.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/queries/decimal_sum.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/char_fields.h"
#include "orvanta/support/input_validation.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/trading_literals.h"

#include <vector>

namespace {

constexpr UINT kListId = 100;
// The kind of cell link that asks for the cost-price editor.
const char kEditKind[] = "1";
constexpr int kMaxKindLength = 5;
constexpr int kMaxRowLength = 31;
// Fields of the holding are read into buffers of this size.
constexpr int kHoldingFieldSize = 32;
// The longest cost price the server takes.
constexpr int kMaxCostLength = 9;
// The market argument of the change: "%d" of 15.
constexpr int kCostMarket = 15;
// The question shows the prices with four places.
constexpr int kQuestionPlaces = 4;

// A plain non-negative number of at most nMax digits; -1 for anything else.
long PlainNumber(const CString& text, int nMax) {
    if (text.IsEmpty() || text.GetLength() > nMax) {
        return -1;
    }
    long n = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] < '0' || text[i] > '9' || n > 0x7FFFFFF) {
            return -1;
        }
        n = n * 10 + (text[i] - '0');
    }
    return n;
}

// "top,bottom,left,right": exactly four integers (a sign allowed); FALSE otherwise.
BOOL ParseCellRect(LPCSTR pszText, int (&values)[4]) {
    const CString text(pszText);
    int nStart = 0;
    for (int i = 0; i < 4; ++i) {
        const int nComma = text.Find(',', nStart);
        if ((i < 3) != (nComma >= 0)) {
            return FALSE;
        }
        CString part = i < 3 ? text.Mid(nStart, nComma - nStart) : text.Mid(nStart);
        part.Trim();
        const BOOL bNegative = !part.IsEmpty() && part[0] == '-';
        const long n = PlainNumber(bNegative ? part.Mid(1) : part, 9);
        if (n < 0) {
            return FALSE;
        }
        values[i] = static_cast<int>(bNegative ? -n : n);
        nStart = nComma + 1;
    }
    return TRUE;
}

} // namespace

int CCX_JJFE::CostDiffers(const CString& strNew, const CString& strOld) {
    CMoneyText typed;
    switch (typed.ParseTyped(strNew)) {
    case MONEY_EMPTY:
    case MONEY_MALFORMED:
        // Nothing to change to ("" or "."): as unchanged.
        return 0;
    case MONEY_TOO_LONG:
        return 1;
    default:
        break;
    }
    return typed == CMoneyText::FromServer(strOld) ? 0 : 1;
}

void CCX_JJFE::OnModifyCost() {
    const LRESULT nRow = m_shown.Command(TLM_GETCURSEL, 0, 0);
    if (nRow < 0) {
        Box(IDS_HOLD_CHOOSE_COST_ROW, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        return;
    }
    m_shown.Command(TLM_EDITROW, 0, nRow);
}

LRESULT CCX_JJFE::OnListCellLink(WPARAM wParam, LPARAM lParam) {
    // A link cell reports with the list's own ID and the row's values: no editor asked for.
    if (g_JJXGCBJ == 0 || wParam == kListId || wParam == 0 || lParam == 0) {
        return 0;
    }
    // While a change is being confirmed or sent, the holding it names stays the one asked about.
    if (m_bCostBusy) {
        DebugTrace("CCX_JJFE: a cell link while a cost-price change is out ignored\n");
        return 0;
    }
    const CString what(reinterpret_cast<LPCSTR>(lParam));
    const int nComma = what.Find(',');
    CString strKind = nComma >= 0 ? what.Left(nComma) : what;
    CString strRow = nComma >= 0 ? what.Mid(nComma + 1) : CString();
    if (strRow.Find(',') >= 0) {
        strRow = strRow.Left(strRow.Find(','));
    }
    if (strKind.GetLength() > kMaxKindLength) {
        DebugTrace("CCX_JJFE: a cell link of a kind of %d characters ignored\n", strKind.GetLength());
        return 0;
    }
    const long nRow = PlainNumber(strRow, kMaxRowLength);
    if (nRow < 0) {
        m_nCellRow = -1;
        DebugTrace("CCX_JJFE: a cell link without a row ignored\n");
        return 0;
    }
    m_nCellRow = static_cast<int>(nRow);
    int cell[4];
    if (!ParseCellRect(reinterpret_cast<LPCSTR>(wParam), cell)) {
        DebugTrace("CCX_JJFE: a cell link without four numbers ignored\n");
        return 0;
    }
    if (strKind != kEditKind) {
        return 0;
    }
    CRect rcList;
    m_list.GetWindowRect(&rcList);
    CRect rcCell(rcList.left + cell[2], rcList.top + cell[0], rcList.left + cell[3], rcList.top + cell[1]);
    ScreenToClient(&rcCell);
    if (!PrepareCostEdit(m_nCellRow)) {
        return 0;
    }
    m_editCost.MoveWindow(rcCell.left, rcCell.top, rcCell.Width(), rcCell.Height());
    m_editCost.Invalidate();
    ShowCostEditor(TRUE);
    return 0;
}

BOOL CCX_JJFE::PrepareCostEdit(int nRow) {
    CJobAnswerRows rows(m_shown.Job());
    if (!SeekShownRow(rows, nRow)) {
        // The editor never opens over a row the answer does not have.
        return FALSE;
    }
    m_strFundCode = CutWholeChars(rows.Field(FIELD_FUND_CODE), kHoldingFieldSize - 1);
    m_strCompany = CutWholeChars(rows.Field(FIELD_COMPANY_CODE), kHoldingFieldSize - 1);
    m_strOldCost = CutWholeChars(rows.Field(FIELD_202), kHoldingFieldSize - 1);
    m_strField141 = CutWholeChars(rows.Field(FIELD_141), kHoldingFieldSize - 1);
    m_strAccount = CutWholeChars(rows.Field(FIELD_FUND_ACCOUNT), kHoldingFieldSize - 1);
    m_strCostEdit = m_strOldCost;
    UpdateData(FALSE);

    // The account at the holding's company, where the host keeps the accounts.
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr accounts(pPort ? pPort->GetCachedAnswer(client.Get(), trading_text::kFundAccounts, 0)
                             : nullptr);
    if (accounts) {
        CJobAnswerRows accountRows(accounts.Get());
        for (BOOL bRow = accountRows.FirstRow(); bRow; bRow = accountRows.NextRow()) {
            if (CutWholeChars(accountRows.Field(FIELD_COMPANY_CODE), kHoldingFieldSize - 1) != m_strCompany) {
                continue;
            }
            const CString strAccount =
                CutWholeChars(accountRows.Field(FIELD_FUND_ACCOUNT), kHoldingFieldSize - 1);
            if (!strAccount.IsEmpty()) {
                m_strAccount = strAccount;
                break;
            }
        }
    }
    return TRUE;
}

void CCX_JJFE::ShowCostEditor(BOOL bShow) {
    UpdateData(FALSE);
    m_editCost.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    m_editCost.EnableWindow(bShow);
    m_bCostEditing = bShow;
    if (bShow) {
        m_editCost.SetFocus();
        m_editCost.SendMessage(EM_SETSEL, 0, static_cast<LPARAM>(-1));
        m_editCost.SendMessage(EM_SCROLLCARET);
    } else {
        m_strCostEdit.Empty();
        m_strOldCost.Empty();
        UpdateData(FALSE);
    }
}

BOOL CCX_JJFE::PreTranslateMessage(MSG* pMsg) {
    const BOOL bInEditor = m_editCost.GetSafeHwnd() && pMsg->hwnd == m_editCost.GetSafeHwnd();
    if (bInEditor && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        // Enter leaves the editor: the focus goes to the list, which ends the editing.
        if (m_list.GetSafeHwnd()) {
            m_list.SetFocus();
        }
        return TRUE;
    }
    if (bInEditor && pMsg->message == WM_CHAR) {
        const WPARAM ch = pMsg->wParam;
        if ((ch >= '0' && ch <= '9') || ch == VK_BACK) {
            return CDialog::PreTranslateMessage(pMsg);
        }
        if (ch == '.' && m_strCostEdit.Find('.') < 0) {
            return CDialog::PreTranslateMessage(pMsg);
        }
        if (ch == '-' && m_strCostEdit.Find('-') < 0) {
            return CDialog::PreTranslateMessage(pMsg);
        }
        return TRUE;
    }
    // The host's pre-translation is not offered these messages.
    return CDialog::PreTranslateMessage(pMsg);
}

void CCX_JJFE::OnCostEditChange() {
    CheckEditInput(this, &m_editCost, m_bCostEditing ? INPUT_DECIMAL : INPUT_DIGITS, -1);
}

void CCX_JJFE::OnCostEditKillFocus() {
    // Leaving runs once; while a change is being confirmed or sent nothing more goes out.
    if (!m_bCostEditing || m_bLeavingEditor || m_bCostBusy) {
        return;
    }
    if (!IsWindowVisible()) {
        // The screen is being hidden or closed: the price being typed is dropped, never asked about.
        m_bCostEditing = FALSE;
        m_editCost.ShowWindow(SW_HIDE);
        m_editCost.EnableWindow(FALSE);
        return;
    }
    m_bLeavingEditor = TRUE;
    LeaveCostEditor();
    m_bLeavingEditor = FALSE;
}

void CCX_JJFE::LeaveCostEditor() {
    UpdateData(TRUE);
    if (CostDiffers(m_strCostEdit, m_strOldCost) == 0) {
        ShowCostEditor(FALSE);
        return;
    }
    if (m_strCostEdit.GetLength() > kMaxCostLength) {
        Box(IDS_HOLD_COST_TOO_LONG, IDS_CAPTION_TIP, MB_ICONQUESTION);
        ShowCostEditor(FALSE);
        return;
    }
    if (!m_shown.Job()) {
        Box(IDS_HOLD_JOB_BROKEN, IDS_CAPTION_INFO_TIP, MB_ICONERROR);
        return;
    }
    // The question's prices are exact decimals with four places, put in as texts.
    CString strFormat = GetString(nullptr, IDS_HOLD_COST_QUESTION);
    strFormat.Replace("%.4f", "%s");
    CString strQuestion;
    strQuestion.Format(strFormat, m_strField141.GetString(), m_strFundCode.GetString(),
                       CDecimalSum(m_strOldCost).Fixed(kQuestionPlaces).GetString(),
                       CDecimalSum(m_strCostEdit).Fixed(kQuestionPlaces).GetString());

    BeginWaitAndDisable();
    m_bCostBusy = TRUE;
    const int nAnswer = BoxText(strQuestion, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONQUESTION);
    if (nAnswer != IDOK) {
        m_bCostBusy = FALSE;
        EndWaitAndEnable();
        if (m_list.GetSafeHwnd()) {
            m_list.SetFocus();
        }
    } else {
        m_strField125.Format("%d", kCostMarket);
        SendCostPriceChange();
    }
    ShowCostEditor(FALSE);
}

void CCX_JJFE::SendCostPriceChange() {
    m_bCostBusy = TRUE;
    const BOOL bSent = SendScreenJob(FUNC_COST_PRICE_MODIFY,
                                     {{FIELD_PRODUCT_CODE, m_strFundCode},
                                      {FIELD_125, m_strField125},
                                      {FIELD_123, m_strAccount},
                                      {FIELD_173, m_strCompany},
                                      {FIELD_202, m_strCostEdit}},
                                     TRUE);
    if (!bSent) {
        m_bCostBusy = FALSE;
        EndWaitAndEnable();
    }
}

void CCX_JJFE::OnCostAnswer(IKxJob* pJob) {
    // Only the answer of the change being sent counts: a duplicate asks nothing again.
    if (!m_bCostBusy) {
        DebugTrace("CCX_JJFE: a cost-price answer with no change outstanding ignored\n");
        return;
    }
    const BOOL bFailed = pJob->HasError() != 0;
    if (bFailed) {
        CString text;
        text.Format(GetString(nullptr, IDS_HOLD_COST_FAILED),
                    pJob->GetErrorText() ? pJob->GetErrorText() : "");
        BoxText(text, IDS_CAPTION_TIP, 0);
    } else {
        Box(IDS_HOLD_COST_SENT, IDS_CAPTION_TIP, 0);
    }
    m_nCellRow = -1;
    m_bCostBusy = FALSE;
    EndWaitAndEnable();
    if (bFailed) {
        return;
    }
    // The holdings again, without the waiting state.
    SendScreenJob(FUNC_FUND_HOLDINGS_QUERY, {}, FALSE);
}
