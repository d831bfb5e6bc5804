// The e-contract signing screen with the server's document lists: the twelve document rows, the
// reading of one document and the signing with the codes of the ticked ones.
#include "orvanta/accounts/dzhtnew.h"

#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/accounts/econtract_helpers.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

namespace {

// Goes out with a text request as its tag. A listed document's text and the list itself are both
// asked for with request 162, so the function number alone would not tell their answers apart.
constexpr int kTagDocument = 2;
constexpr int kTagSign = FUNC_ECONTRACT_SIGN;
// The reading mode of a listed document.
constexpr int kReadMode = 1;

} // namespace

void CDZHTNEW::ShowPanelButtons(BOOL bShow) {
    for (UINT nID : {IDC_DZHTNEW_HINT, IDC_DZHTNEW_SIGN, IDC_DZHTNEW_CANCEL}) {
        ShowItem(nID, bShow);
    }
}

void CDZHTNEW::SetRowName(int nRow, LPCSTR pszName) {
    CWnd* pName = GetDlgItem(static_cast<int>(kDzhtnewNameIds[nRow]));
    if (!pName) {
        return;
    }
    pName->SetWindowText(pszName);
    CRect rc;
    pName->GetWindowRect(&rc);
    // GetWindowRect gives screen coordinates, while InvalidateRect works in the dialog's own. The
    // dialog's area under the label is erased too, so that the previous name does not show through
    // the new one.
    ScreenToClient(&rc);
    InvalidateRect(&rc, TRUE);
}

void CDZHTNEW::ClearTicks() {
    m_nIndex = -1;
    for (int i = 0; i < DZHTNEW_ROWS; ++i) {
        m_bAgreed[i] = 0;
        if (CWnd* pCheck = GetDlgItem(static_cast<int>(kDzhtnewCheckIds[i]))) {
            pCheck->EnableWindow(FALSE);
        }
    }
    // Carries the zeros to the boxes. Without this, the UpdateData(TRUE) in OnSign would read the
    // old ticks back into m_bAgreed.
    UpdateData(FALSE);
}

// Leaves m_bDocumentOut and m_bSignOut alone: emptying the panel does not recall a request that is
// already on its way.
void CDZHTNEW::ResetDocuments() {
    m_strProductCode.Empty();
    m_strText.Empty();
    // With a count of 0, RequestDocument refuses each index, so no text can be asked for until
    // FillDocuments has run again.
    m_nCount = 0;
    for (int i = 0; i < DZHTNEW_ROWS; ++i) {
        m_strNames[i].Empty();
        m_strCodes[i].Empty();
    }
    ShowPanelButtons(FALSE);
    ClearTicks();
    for (int i = 0; i < DZHTNEW_ROWS; ++i) {
        ShowItem(kDzhtnewLinkIds[i], FALSE);
        ShowItem(kDzhtnewAgreedIds[i], FALSE);
        ShowItem(kDzhtnewCheckIds[i], FALSE);
        SetRowName(i, "");
        ShowItem(kDzhtnewNameIds[i], FALSE);
    }
    UpdateData(FALSE);
}

void CDZHTNEW::FillDocuments() {
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? pPort->GetCachedAnswer(client.Get(), accounts_text::kDocumentListCache, 0)
                         : nullptr);
    // Without a kept answer the rows, codes and ticks stay as they were; clearing starts only
    // below this point.
    if (!job) {
        return;
    }
    // A new list: nothing read in an earlier one stays ticked.
    ClearTicks();
    // All rows are emptied, not just those about to be refilled, so a shorter list keeps no code
    // of a longer one before it.
    for (int i = 0; i < DZHTNEW_ROWS; ++i) {
        m_strNames[i].Empty();
        m_strCodes[i].Empty();
    }
    CJobAnswerRows rows(job.Get());
    int nRows = rows.GetRowCount();
    if (nRows > DZHTNEW_ROWS) {
        DebugTrace("CDZHTNEW: %d documents listed, the first %d shown\n", nRows, DZHTNEW_ROWS);
        // The arrays and control tables have DZHTNEW_ROWS places: 15 listed documents are cut to
        // the first 12.
        nRows = DZHTNEW_ROWS;
    }
    m_nCount = 0;
    // m_nCount counts the rows really read, and stays below nRows if the answer ends early. It is
    // also the limit RequestDocument checks against.
    for (BOOL bRow = rows.FirstRow(); bRow && m_nCount < nRows; bRow = rows.NextRow()) {
        m_strNames[m_nCount] = rows.Field(FIELD_TEXT);
        m_strCodes[m_nCount] = rows.Field(FIELD_PARAM_TEXT);
        ++m_nCount;
    }
    for (int i = 0; i < DZHTNEW_ROWS; ++i) {
        // With m_nCount at 3, rows 0 to 2 are shown and rows 3 to 11 are hidden, their names set
        // to the empty text.
        const BOOL bShown = i < m_nCount;
        ShowItem(kDzhtnewLinkIds[i], bShown);
        ShowItem(kDzhtnewCheckIds[i], bShown);
        ShowItem(kDzhtnewAgreedIds[i], bShown);
        ShowItem(kDzhtnewNameIds[i], bShown);
        SetRowName(i, m_strNames[i]);
    }
    ShowPanelButtons(m_nCount > 0);
}

// One handler serves all the links. The row is found by looking the ID up in the table, so the IDs
// need not be consecutive; an ID not in the table does nothing.
void CDZHTNEW::OnDocumentLink(UINT nID) {
    for (int i = 0; i < DZHTNEW_ROWS; ++i) {
        if (kDzhtnewLinkIds[i] == nID) {
            RequestDocument(i);
            return;
        }
    }
}

void CDZHTNEW::RequestDocument(int nIndex) {
    if (nIndex < 0 || nIndex >= m_nCount || m_bDocumentOut) {
        return;
    }
    // Set before sending, because ShowDocument takes the title and the box to tick from m_nIndex
    // when the text arrives. If the sending fails, m_bDocumentOut becomes FALSE and the links stay
    // usable.
    m_nIndex = nIndex;
    m_bDocumentOut = SendWaiting(
        kTagDocument,
        {{FIELD_PRODUCT_CODE, m_strProductCode}, {FIELD_KIND, "2"}, {FIELD_PARAM_TEXT, m_strCodes[nIndex]}},
        FUNC_CONTRACT_TEXT_QUERY);
}

void CDZHTNEW::ShowDocument(const CString& strText) {
    if (strText.IsEmpty() || m_nIndex < 0 || m_nIndex >= DZHTNEW_ROWS) {
        return;
    }
    IAddinPort* pPort = GetPort();
    CRect rcView;
    if (!ViewRectOnScreen(pPort, rcView)) {
        return;
    }
    // The corner comes from the host's view, the right and bottom edges from the primary screen. A
    // view starting at 200 on a screen 1920 wide gives a dialog 1720 wide.
    const CRect rc(rcView.left, rcView.top, ::GetSystemMetrics(SM_CXFULLSCREEN),
                   ::GetSystemMetrics(SM_CYFULLSCREEN));
    const BOOL bConfirmed =
        ShowEContractReading(GetOwnerAddin(), pPort, strText, m_strNames[m_nIndex], kReadMode, 0, rc);
    // The latest reading decides: opening a confirmed document again and closing it without
    // confirming takes its tick away.
    m_bAgreed[m_nIndex] = bConfirmed ? 1 : 0;
    if (CWnd* pCheck = GetDlgItem(static_cast<int>(kDzhtnewCheckIds[m_nIndex]))) {
        // The box can be used only after a confirmation, so an unread document cannot be ticked by
        // hand, while a read one can still be unticked.
        pCheck->EnableWindow(bConfirmed);
    }
    UpdateData(FALSE);
}

void CDZHTNEW::OnSign() {
    // Fetches the boxes first, since the user may have unticked a confirmed row since the last
    // exchange.
    UpdateData(TRUE);
    if (m_strProductCode.IsEmpty()) {
        Box(IDS_DZHT_NO_PRODUCT, IDS_DZHT_CAPTION_TIP, MB_ICONINFORMATION);
        return;
    }
    if (m_bSignOut) {
        return;
    }
    CString strCodes;
    for (int i = 0; i < DZHTNEW_ROWS; ++i) {
        if (m_bAgreed[i] == 1) {
            // Each code is followed by a comma, the last one too: rows 0 and 2 ticked with codes
            // "A1" and "C3" give "A1,C3,".
            strCodes += m_strCodes[i];
            strCodes += ",";
        }
    }
    m_bSignOut = SendWaiting(kTagSign,
                             {{FIELD_OP_MODE, "0"},
                              {FIELD_PARAM_TEXT, strCodes},
                              {FIELD_RESULT_CODE, "1"},
                              {FIELD_PRODUCT_CODE, m_strProductCode}},
                             FUNC_ECONTRACT_SIGN);
    UpdateData(FALSE);
}
