// The redemption screen's inputs: the typed code, the shares (checked, stepped, in capital
// numerals, "全部"), the holdings row chosen in the list, and the keyboard's way through the form.
#include "orvanta/trading/wt_jjsh.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/frame/layout_helpers.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/row_report.h"

#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "win/window.h"

#include <strings.h>

namespace {

constexpr int kCodeLength = 6;
constexpr int kFieldBytes = 31; // the screen reads row fields into 32-byte buffers

// The keys move the focus only onto edits and combo boxes.
bool IsEditOrCombo(HWND hWnd) {
    char cls[32] = {};
    if (!hWnd || !::GetClassNameA(hWnd, cls, sizeof(cls)))
        return false;
    return strcasecmp(cls, "Edit") == 0 || strcasecmp(cls, "ComboBox") == 0;
}

} // namespace

void CWT_JJSH::OnCodeChange() {
    // The screen's own writes of the code (a list row, a passed holding, a cleared form) are no
    // typing: the fund is asked for by the one who wrote it.
    if (m_bWritingCode || m_bShowingData)
        return;
    CheckEditInput(this, GetDlgItem(IDC_JJSH_CODE), INPUT_ALNUM, -1);
    if (m_strFundCode.GetLength() != kCodeLength) {
        UpdateData(FALSE);
        return;
    }
    const CString strCode = m_strFundCode;
    m_strFundName.Empty();
    m_strNav.Empty();
    m_strAvailable.Empty();
    m_strRedeemable.Empty();
    m_strShares.Empty();
    Repaint({IDC_JJSH_NAME, IDC_JJSH_NAV, IDC_JJSH_AVAILABLE, IDC_JJSH_REDEEMABLE});

    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    if (!client) {
        UpdateData(FALSE);
        Box(IDS_JJSH_NO_CLIENT, IDS_JJSH_CAPTION_INFO, MB_ICONERROR);
        return;
    }
    const REDEEM_KIND_INFO& kind = Kind();
    pPort->LinkCode(0, kind.nLinkKind, strCode);
    CKxJobPtr holdings(pPort->GetCachedAnswer(client.Get(), kind.pszHoldingsName, 0));
    if (!holdings) {
        UpdateData(FALSE);
        Box(IDS_JJSH_NO_HOLDINGS, IDS_JJSH_CAPTION_INFO, MB_ICONERROR);
        return;
    }
    BOOL bFound = FALSE;
    if (MoveToFirstRow(holdings)) {
        do {
            if (FieldReadsAsGbk(holdings.Get(), kind.nCodeField, kFieldBytes, strCode)) {
                m_strRedeemable = ReadFieldGbk(holdings.Get(), FIELD_410, kFieldBytes);
                bFound = TRUE;
                break;
            }
        } while (holdings->NextRow());
    }
    if (g_CheckList && !bFound) {
        CString strText;
        strText.Format(GetString(nullptr, kind.bWealth ? IDS_JJSH_NOT_HELD_PRODUCT : IDS_JJSH_NOT_HELD_FUND),
                       static_cast<LPCSTR>(strCode));
        m_strNav.Empty();
        m_strFundName.Empty();
        m_strAvailable.Empty();
        m_strShares.Empty();
        m_strRedeemable.Empty();
        WriteCode(CString());
        BoxText(strText, IDS_JJSH_CAPTION_INFO, MB_ICONERROR);
        SetSharesWords("");
        return;
    }
    UpdateData(FALSE);
    m_strQueriedCode = strCode;
    SendFundInfo(strCode, nullptr);
}

void CWT_JJSH::OnSharesChange() {
    if (!m_bShowingData)
        CheckEditInput(this, GetDlgItem(IDC_JJSH_SHARES), INPUT_DECIMAL, 2);
    // The words come from the same exact decimal the order sends.
    SetSharesWords(CMoneyText::FromTyped(m_strShares).SharesWords(TRUE));
}

void CWT_JJSH::OnSharesSpin(NMHDR* pNMHDR, LRESULT* pResult) {
    OnAmountSpin(this, m_strShares, pNMHDR, pResult);
}

void CWT_JJSH::OnAll() {
    // Every redeemable share, as the holdings give the number.
    m_strShares = m_strRedeemable;
    UpdateData(FALSE);
}

LRESULT CWT_JJSH::OnListRowActivate(WPARAM, LPARAM lParam) {
    const char* pszRow = reinterpret_cast<const char*>(lParam);
    // The list reports "r," (or "r"); "-1" and anything that is no row number take nothing over.
    CString strReport(pszRow ? pszRow : "");
    if (strReport.Find(',') < 0)
        strReport += ",";
    const std::vector<int> rows = ParseRowReport(strReport);
    if (rows.empty())
        return -1;
    const int nRow = rows.front();

    m_strNav.Empty();
    m_strFundName.Empty();
    m_strAvailable.Empty();
    m_strRedeemable.Empty();
    m_strShares.Empty();
    WriteCode(CString());
    SetSharesWords("");
    Repaint({IDC_JJSH_NAME, IDC_JJSH_NAV, IDC_JJSH_AVAILABLE, IDC_JJSH_REDEEMABLE});

    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    const REDEEM_KIND_INFO& kind = Kind();
    CKxJobPtr holdings(client ? pPort->GetCachedAnswer(client.Get(), kind.pszHoldingsName, 0) : nullptr);
    if (!holdings) {
        Box(IDS_JJSH_JOB_BROKEN, IDS_JJSH_CAPTION_INFO, MB_ICONERROR);
        return -1;
    }
    // The row at that position of the answer the host keeps now (a newer one may have replaced
    // the one the list was given); a position past its end fills nothing.
    CString strCode;
    CString strCompany;
    if (SeekAnswerRow(holdings.Get(), nRow)) {
        strCode = ReadFieldGbk(holdings.Get(), kind.nCodeField, kFieldBytes);
        m_strRedeemable = ReadFieldGbk(holdings.Get(), FIELD_410, kFieldBytes);
        strCompany = ReadFieldGbk(holdings.Get(), FIELD_COMPANY_CODE, kFieldBytes);
    }
    WriteCode(strCode);
    if (strCode.IsEmpty())
        return 0;
    m_strQueriedCode = strCode;
    pPort->LinkCode(0, kind.nLinkKind, strCode);
    SendFundInfo(strCode, strCompany);
    return 0;
}

BOOL CWT_JJSH::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_RETURN)) {
        CWnd* pFocus = GetFocus();
        const BOOL bReturn = pMsg->wParam == VK_RETURN;
        const int nFocusId = pFocus ? pFocus->GetDlgCtrlID() : 0;
        auto visible = [this](UINT nID) {
            CWnd* p = GetDlgItem(static_cast<int>(nID));
            return p && p->IsWindowVisible();
        };
        auto usable = [this, &visible](UINT nID) {
            CWnd* p = GetDlgItem(static_cast<int>(nID));
            return visible(nID) && p->IsWindowEnabled();
        };
        if (nFocusId == IDC_JJSH_ORDER && pFocus && pFocus->GetParent() == this) {
            // Enter on the order button runs the order once; the key is taken here so the button
            // does not press itself a second time.
            if (bReturn)
                OnOrder();
            return TRUE;
        }
        if (nFocusId == IDC_JJSH_SHARES) {
            if (visible(IDC_JJSH_LARGE))
                FocusItem(IDC_JJSH_LARGE);
            else if (visible(IDC_JJSH_DATE))
                FocusItem(IDC_JJSH_DATE);
            else if (visible(IDC_JJSH_CHARGE))
                FocusItem(IDC_JJSH_CHARGE);
            else if (bReturn)
                OnOrder();
            return TRUE;
        }
        if (nFocusId == IDC_JJSH_LARGE) {
            if (visible(IDC_JJSH_DATE))
                FocusItem(IDC_JJSH_DATE);
            else if (usable(IDC_JJSH_CHARGE))
                FocusItem(IDC_JJSH_CHARGE);
            else if (bReturn)
                OnOrder();
            return TRUE;
        }
        if (nFocusId == IDC_JJSH_DATE) {
            if (visible(IDC_JJSH_CHARGE))
                FocusItem(IDC_JJSH_CHARGE);
            else if (bReturn)
                OnOrder();
            return TRUE;
        }
        if (nFocusId == IDC_JJSH_CHARGE) {
            if (bReturn)
                OnOrder();
            return TRUE;
        }
        if (pFocus) {
            CWnd* pNext = GetNextDlgTabItem(pFocus, FALSE);
            if (pNext && IsEditOrCombo(pNext->GetSafeHwnd())) {
                pNext->SetFocus();
                return TRUE;
            }
        }
    } else if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_UP) {
        CWnd* pFocus = GetFocus();
        if (pFocus) {
            CWnd* pPrev = GetNextDlgTabItem(pFocus, TRUE);
            if (pPrev && IsEditOrCombo(pPrev->GetSafeHwnd()))
                pPrev->SetFocus();
        }
        return TRUE;
    } else if (pMsg->message == WM_CHAR) {
        const int nId = pMsg->hwnd ? ::GetDlgCtrlID(pMsg->hwnd) : 0;
        const UINT ch = static_cast<UINT>(pMsg->wParam);
        if (nId == IDC_JJSH_SHARES && ::GetParent(pMsg->hwnd) == m_hWnd) {
            if (!(ch >= '0' && ch <= '9') && ch != 8 && ch != '.')
                return TRUE;
        } else if (nId == IDC_JJSH_CODE && ::GetParent(pMsg->hwnd) == m_hWnd) {
            if (ch == '0' && m_strFundCode == "00000")
                return TRUE;
        }
    }
    return CFeatureDlg::PreTranslateMessage(pMsg);
}
