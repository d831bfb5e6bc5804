// The bank order screen's input side: a list row or a typed code chooses the product, the product
// information (2110) and the cash (104) fill the values, the account comes from the cached account
// list; the amount spin, the "全部" button and the keys.
#include "orvanta/queries/dlg_bank_lc.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/input_validation.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/money_text.h"

#include <cstdio>
#include <cstdlib>

namespace {

// These are compared with g_FirmVariant. In this part of the screen 51 and 75 choose which extra
// row field a redemption keeps, and 52 adds the second account lookup after the product answer.
constexpr int kVariantAlt = 52;
constexpr int kVariantEsign = 51;
constexpr int kVariantDelayed = 75;
constexpr int kCodeLength = 6;
constexpr int kInfoKind = 3;
constexpr int kSpinStep = 100;
// The longest whole part the spin counts with exactly (the amount is at most 19 bytes).
constexpr int kSpinMaxDigits = 18;
const char kAllValues[] = "-1";

// A blank text must not reach atoi, which would turn it into 0, a kind of its own in the order
// checks. So "" gives -1 (no kind known), while " 1 " gives 1.
int KindOf(const CString& text) {
    CString t(text);
    t.Trim();
    return t.IsEmpty() ? -1 : std::atoi(t);
}

} // namespace

// The combined mode takes the values from the controls before it works out the type. The window
// test comes first because UpdateData needs an existing window.
int CDlg_BankLC::GetBizType() {
    if (m_nMode == BANKLC_MODE_COMBINED && m_hWnd) {
        UpdateData(TRUE);
    }
    return BankLcBizType(m_nMode, m_nKind);
}

void CDlg_BankLC::ClearProduct() {
    m_strRowOrderNo.Empty();
    m_strField169.Empty();
    m_strCode.Empty();
    m_strName.Empty();
    m_strCompanyCode.Empty();
    m_strAccount.Empty();
    m_strField453.Empty();
    m_strField250.Empty();
    // Writing the code edit sends its change notification at once, inside UpdateData. The raised
    // flag makes OnCodeChange return, so this write is not taken for typing.
    m_bCodeLookupRunning = TRUE;
    UpdateData(FALSE);
    m_bCodeLookupRunning = FALSE;
    Repaint({IDC_BANKLC_CODE, IDC_BANKLC_NAME});
}

// lParam is read as a text holding the zero-based row number; a null pointer or "-1" is refused. A
// number outside the list leaves the product cleared, and QueryProductInfo then sends nothing
// because the code is empty.
LRESULT CDlg_BankLC::OnListRowActivate(WPARAM, LPARAM lParam) {
    const char* pszRow = reinterpret_cast<const char*>(lParam);
    const int nRow = pszRow ? std::atoi(pszRow) : -1;
    if (nRow == -1) {
        return -1;
    }
    IKxJob* pList = ListJob();
    if (!pList) {
        Box(IDS_BANKLC_JOB_BROKEN, IDS_CAPTION_INFO_TIP, MB_ICONERROR);
        return -1;
    }
    ClearProduct();
    CJobAnswerRows rows(pList);
    if (nRow >= 0 && nRow < rows.GetRowCount() && rows.FirstRow()) {
        BOOL bAt = TRUE;
        // The rows are reached by stepping, not by index: "2" takes two NextRow calls from the
        // first row. A step that fails ends the walk and no field is read.
        for (int i = 0; i < nRow && bAt; ++i) {
            bAt = rows.NextRow();
        }
        if (bAt) {
            m_strCode = rows.Field(FIELD_1136);
            m_strCompanyCode = rows.Field(FIELD_393);
            if (m_nMode == BANKLC_MODE_REDEEM) {
                m_strRedeemable = rows.Field(FIELD_410);
                // The value kept here goes into the order record in OnOrder: field 169 as
                // strField241 for variant 51, the row's order number as strOrderNo for variant 75.
                if (g_FirmVariant == kVariantEsign) {
                    m_strField169 = rows.Field(FIELD_169);
                } else if (g_FirmVariant == kVariantDelayed) {
                    m_strRowOrderNo = rows.Field(FIELD_ORDER_NO);
                }
            }
            if (m_nMode == BANKLC_MODE_COMBINED) {
                m_nKind = KindOf(rows.Field(FIELD_397));
            }
        }
    }
    // The members must be in the controls before QueryProductInfo, which reads the controls back
    // and would otherwise replace the new code with the cleared one. Without the flag,
    // OnCodeChange would empty the company code just taken from the row.
    m_bCodeLookupRunning = TRUE;
    UpdateData(FALSE);
    m_bCodeLookupRunning = FALSE;
    Repaint({IDC_BANKLC_CODE, IDC_BANKLC_REDEEMABLE});
    QueryProductInfo();
    return 0;
}

// Runs on each change of the code edit. A refused text is put back, an incomplete code just drops
// the old product's values, and a complete one is searched in the list and then sent to
// QueryProductInfo.
void CDlg_BankLC::OnCodeChange() {
    if (m_bCodeLookupRunning) {
        // The screen's own writing of the code (UpdateData (FALSE)) looks nothing up again.
        return;
    }
    CString typed;
    m_editCode.GetWindowText(typed);
    // m_strCode still holds the last accepted text here, so it can be written back, with the caret
    // at its end. An empty text skips this test, which lets the user clear the field.
    if (!typed.IsEmpty() && !IsValidInput(typed, INPUT_ALNUM, 0)) {
        m_bCodeLookupRunning = TRUE;
        m_editCode.SetWindowText(m_strCode);
        m_bCodeLookupRunning = FALSE;
        m_editCode.SetSel(m_strCode.GetLength(), m_strCode.GetLength());
        return;
    }
    m_bCodeLookupRunning = TRUE;
    UpdateData(TRUE);
    m_bCodeLookupRunning = FALSE;
    if (m_strCode.IsEmpty()) {
        return;
    }
    // What belonged to the former code goes before the length test, so a half-typed code does not
    // keep the earlier product's company or account.
    m_strRowOrderNo.Empty();
    m_strField169.Empty();
    m_strCompanyCode.Empty();
    m_strAccount.Empty();
    m_strField453.Empty();
    m_strField250.Empty();
    m_strName.Empty();
    m_bCodeLookupRunning = TRUE;
    UpdateData(FALSE);
    m_bCodeLookupRunning = FALSE;
    Repaint({IDC_BANKLC_NAME});
    // Typing "12345" ends here without a message; the sixth character starts the search.
    if (m_strCode.GetLength() != kCodeLength) {
        return;
    }
    BOOL bFound = FALSE;
    if (IKxJob* pList = ListJob()) {
        CJobAnswerRows rows(pList);
        for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
            if (!rows.FieldIs(FIELD_1136, m_strCode)) {
                continue;
            }
            bFound = TRUE;
            m_strCompanyCode = rows.Field(FIELD_393);
            if (m_nMode == BANKLC_MODE_REDEEM) {
                if (g_FirmVariant == kVariantEsign) {
                    m_strField169 = rows.Field(FIELD_169);
                } else if (g_FirmVariant == kVariantDelayed) {
                    m_strRowOrderNo = rows.Field(FIELD_ORDER_NO);
                }
            }
            m_nKind = KindOf(rows.Field(FIELD_397));
            break;
        }
    }
    // A missing list job ends here too, with the same message as a code that no row holds.
    if (!bFound) {
        Box(IDS_BANKLC_CODE_NOT_FOUND, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        FocusAndSelect(IDC_BANKLC_CODE);
        return;
    }
    m_bCodeLookupRunning = TRUE;
    UpdateData(FALSE);
    QueryProductInfo();
    m_bCodeLookupRunning = FALSE;
}

// Sends the product request and returns without waiting; OnProductInfoAnswer takes the result
// later. In combined mode a kind of -1 stops the request, since the business type is worked out
// from the kind.
void CDlg_BankLC::QueryProductInfo() {
    // The flag is saved and put back, not simply cleared, because OnCodeChange calls this with it
    // already raised and OnListRowActivate with it down.
    const BOOL bRunning = m_bCodeLookupRunning;
    m_bCodeLookupRunning = TRUE;
    UpdateData(TRUE);
    m_bCodeLookupRunning = bRunning;
    if (m_nMode == BANKLC_MODE_COMBINED && m_nKind == -1) {
        Box(IDS_BANKLC_CHOOSE_KIND, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        if (CWnd* pKind = GetDlgItem(IDC_BANKLC_KIND)) {
            pKind->SetFocus();
        }
        return;
    }
    if (m_strCode.IsEmpty()) {
        return;
    }
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, FUNC_FUND_INFO_QUERY));
    if (!job) {
        return;
    }
    job->SetField(FIELD_FUND_CODE, m_strCode, 0);
    job->SetField(FIELD_COMPANY_CODE, m_strCompanyCode, 0);
    job->SetFieldInt(FIELD_BIZ_TYPE, BankLcBizType(m_nMode, m_nKind));
    job->SetFieldInt(FIELD_397, kInfoKind);
    BeginWaitAndDisable();
    // The wait is undone here only when the send fails. After a successful send it outlasts this
    // method.
    if (!job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_FUND_INFO_QUERY, 0)) {
        EndWaitAndEnable();
    }
}

LRESULT CDlg_BankLC::OnProductInfoAnswer(IKxJob* pJob, BOOL bFailed) {
    if (m_bOrderBusy) {
        // The confirmation is open or the order is under way: the values it shows stay.
        return 0;
    }
    if (bFailed) {
        HostMessageBox(pJob->GetErrorText() ? pJob->GetErrorText() : "", GetString(nullptr, IDS_CAPTION_TIP),
                       0);
        return -1;
    }
    CJobAnswerRows rows(pJob);
    const BOOL bRow = rows.FirstRow();
    BOOL bAskCash = FALSE;
    if (bRow) {
        m_strName = rows.Field(FIELD_FUND_NAME);
        m_strCompanyCode = rows.Field(FIELD_COMPANY_CODE);
        m_strNav = rows.Field(FIELD_NAV);
        m_strField250 = rows.Field(FIELD_250);
        // An empty value means the cash must be asked for separately. "0.00" is not empty, so it
        // is shown as it came and no second request goes out.
        const CString available = rows.Field(FIELD_AVAILABLE);
        if (!available.IsEmpty()) {
            m_strAvailable = available;
        } else {
            bAskCash = TRUE;
        }
    }
    m_bCodeLookupRunning = TRUE;
    UpdateData(FALSE);
    m_bCodeLookupRunning = FALSE;
    Repaint({IDC_BANKLC_CODE, IDC_BANKLC_NAME, IDC_BANKLC_NAV, IDC_BANKLC_AVAILABLE});
    // The lookup has to follow the reading of the row, because the company code from this answer
    // is its key. With no match the account stays empty.
    if (bRow) {
        CString message;
        FindAccount(m_strCompanyCode, m_strAccount, message);
        if (g_FirmVariant == kVariantAlt) {
            FindAccountAlt(m_strCompanyCode, m_strField453, message);
        }
    }
    if (bAskCash) {
        IAddinPort* pPort = GetPort();
        CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
        CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
        if (job) {
            job->Reset(0);
            job->SetFuncNo(FUNC_CASH_QUERY);
            job->SetField(FIELD_CURRENCY, kAllValues, 0);
            job->SetField(FIELD_OP_MODE, kAllValues, 0);
            BeginWaitAndDisable();
            if (!job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_CASH_QUERY, 0)) {
                EndWaitAndEnable();
            }
        }
    }
    return 0;
}

// Fills the available cash from the first row that matches the currency test. A failed answer, or
// one that comes during an order, keeps the value already there.
LRESULT CDlg_BankLC::OnCashAnswer(IKxJob* pJob, BOOL bFailed) {
    if (!bFailed && !m_bOrderBusy) {
        CJobAnswerRows rows(pJob);
        for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
            CString currency = rows.Field(FIELD_CURRENCY);
            currency.Trim();
            // atoi also gives 0 for a text such as "USD", so the digits test is needed as well.
            // "0" and "00" match; "", "1" and "0A" do not.
            if (!currency.IsEmpty() && std::atoi(currency) == 0 &&
                currency.SpanIncluding("0123456789") == currency) {
                m_strAvailable = rows.Field(FIELD_AVAILABLE);
                break;
            }
        }
    }
    m_bCodeLookupRunning = TRUE;
    UpdateData(FALSE);
    m_bCodeLookupRunning = FALSE;
    Repaint({IDC_BANKLC_AVAILABLE});
    return 0;
}

namespace {

// Returns 1 for the first row whose match field equals the company exactly, and 0 for none. strOut
// is untouched on 0, so the callers empty it beforehand.
int LookUpAccount(IKxJob* pAccounts, int nMatchField, int nTakeField, const CString& strCompany,
                  CString& strOut) {
    CJobAnswerRows rows(pAccounts);
    for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
        if (rows.Field(nMatchField) == strCompany) {
            strOut = rows.Field(nTakeField);
            return 1;
        }
    }
    return 0;
}

} // namespace

int CDlg_BankLC::FindAccount(const CString& strCompany, CString& strAccount, CString& strMessage) {
    strAccount.Empty();
    // An empty company would equal a row whose own company field is blank and bring back that
    // row's account. The result -1 tells "could not look" from 0, "looked and found none".
    if (strCompany.IsEmpty()) {
        return -1;
    }
    CKxJobPtr accounts(CachedList(FUNC_BANKLC_AUX_QUERY));
    if (!accounts) {
        strMessage = GetString(nullptr, IDS_BANKLC_NO_ACCOUNT_CACHE);
        return -1;
    }
    return LookUpAccount(accounts.Get(), FIELD_393, FIELD_FUND_ACCOUNT, strCompany, strAccount);
}

// Uses the same cached list as FindAccount, but matches on FIELD_COMPANY_CODE instead of FIELD_393
// and takes field 453, which OnOrder sends on as strField123.
int CDlg_BankLC::FindAccountAlt(const CString& strCompany, CString& strValue, CString& strMessage) {
    strValue.Empty();
    if (strCompany.IsEmpty()) {
        return -1;
    }
    CKxJobPtr accounts(CachedList(FUNC_BANKLC_AUX_QUERY));
    if (!accounts) {
        strMessage = GetString(nullptr, IDS_BANKLC_NO_ACCOUNT_CACHE);
        return -1;
    }
    return LookUpAccount(accounts.Get(), FIELD_COMPANY_CODE, FIELD_453, strCompany, strValue);
}

void CDlg_BankLC::OnAmountSpin(NMHDR* pNMHDR, LRESULT* pResult) {
    const NMUPDOWN* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    m_bCodeLookupRunning = TRUE;
    UpdateData(TRUE);
    // The whole part of the amount as typed (a text that is no amount counts as 0).
    long long nWhole = 0;
    CMoneyText amount;
    if (amount.ParseTyped(m_strAmount) == MONEY_OK) {
        const CString digits = amount.IntegerText();
        // Eighteen digits fit in a long long with room for the step. A longer number gives -1,
        // which leaves the amount as typed.
        nWhole = digits.GetLength() <= kSpinMaxDigits ? std::atoll(digits) : -1;
    }
    if (nWhole >= 0) {
        // The delta is subtracted, so -1 raises the amount: "250.75" becomes "350.00", its
        // fraction dropped. With a delta of 1, "50" would give -50 and is held at "0.00".
        long long nNew = nWhole - static_cast<long long>(kSpinStep) * pUpDown->iDelta;
        if (nNew < 0) {
            nNew = 0;
        }
        m_strAmount.Format("%lld.00", nNew);
        UpdateData(FALSE);
    }
    m_bCodeLookupRunning = FALSE;
    *pResult = 0;
}

void CDlg_BankLC::OnAllShares() {
    m_bCodeLookupRunning = TRUE;
    // Reading the controls first keeps what was typed elsewhere on the screen, which the write
    // below would otherwise overwrite with older member values.
    UpdateData(TRUE);
    m_strAmount = m_strRedeemable;
    UpdateData(FALSE);
    m_bCodeLookupRunning = FALSE;
    Repaint({IDC_BANKLC_AMOUNT});
    FocusAndSelect(IDC_BANKLC_AMOUNT);
}

// Return and the arrow keys move between the code, the kind and the amount, or place the order.
// TRUE swallows the key, so the control in focus does not see it.
BOOL CDlg_BankLC::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN) {
        return CDialog::PreTranslateMessage(pMsg);
    }
    CWnd* pFocus = pMsg->hwnd ? CWnd::FromHandle(pMsg->hwnd) : nullptr;
    const BOOL bHere = pFocus && ::IsChild(m_hWnd, pMsg->hwnd);
    if (!bHere) {
        return CDialog::PreTranslateMessage(pMsg);
    }
    const UINT nId = static_cast<UINT>(pFocus->GetDlgCtrlID());
    auto isInput = [this](CWnd* pWnd) {
        if (!pWnd) {
            return FALSE;
        }
        // Window handles are compared, not CWnd pointers, because MFC may hand out a temporary
        // CWnd object for a control that also has a member.
        const HWND h = pWnd->GetSafeHwnd();
        return (h == m_editCode.GetSafeHwnd() || h == m_editAmount.GetSafeHwnd() ||
                h == m_cbKind.GetSafeHwnd())
                   ? TRUE
                   : FALSE;
    };
    const WPARAM vk = pMsg->wParam;
    if (vk == VK_RETURN && nId == IDC_BANKLC_ORDER) {
        OnOrder();
        return TRUE;
    }
    // The amount is the last stop: Return orders, and Down is swallowed so that the focus stays.
    // This must come before the general move below, which would look for a next control.
    if ((vk == VK_RETURN || vk == VK_DOWN) && nId == IDC_BANKLC_AMOUNT) {
        if (vk == VK_RETURN) {
            OnOrder();
        }
        return TRUE;
    }
    if (vk == VK_RETURN || vk == VK_DOWN) {
        CWnd* pNext = GetNextDlgTabItem(pFocus, FALSE);
        if (isInput(pNext)) {
            pNext->SetFocus();
            return TRUE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    }
    if (vk == VK_UP) {
        CWnd* pPrev = GetNextDlgTabItem(pFocus, TRUE);
        if (isInput(pPrev)) {
            pPrev->SetFocus();
        }
        // Up is swallowed even when the previous control is no input, so the focus stays and a
        // focused combo box does not change its selection.
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}
