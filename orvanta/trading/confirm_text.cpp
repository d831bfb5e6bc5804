// Confirmation texts of orders.
#include "orvanta/trading/confirm_text.h"

#include "orvanta/support/string_table.h"
#include "orvanta/trading/money_text.h"

CString CConfirmText::AccountLine(UINT nFormatId, LPCSTR pszAccount) {
    CString line;
    if (pszAccount && *pszAccount)
        line.Format(GetString(nullptr, nFormatId), pszAccount);
    return line;
}

// The array reference fixes the length at three, which matches the range test below.
CString CConfirmText::ChargeLine(const UINT (&ids)[3], int nChargeIndex) {
    if (nChargeIndex < 0 || nChargeIndex > 2)
        return CString();
    return CString(GetString(nullptr, ids[nChargeIndex]));
}

CString CConfirmText::CashWarning(const CMoneyText& available, bool bAvailableKnown, const CMoneyText& amount,
                                  UINT nLeadId, UINT nTailId, bool bDrop) {
    // Equal amounts give no warning: 100 available for an order of 100 returns "". The flag is
    // tested before the comparison, so an unknown amount is not compared.
    if (bDrop || !bAvailableKnown || !(available < amount))
        return CString();
    CString warning = GetString(nullptr, nLeadId);
    warning += GetString(nullptr, nTailId);
    return warning;
}

// Changes only the body, so it must follow SetBody, which overwrites it; appended lines stay
// untouched.
void CConfirmText::Replace(LPCSTR pszFrom, LPCSTR pszTo) {
    if (pszFrom && *pszFrom)
        m_body.Replace(pszFrom, pszTo ? pszTo : "");
}

void CConfirmText::AppendLine(LPCSTR pszText) {
    if (!pszText || !*pszText)
        return;
    m_tail += "\r\n";
    m_tail += pszText;
}

CString CConfirmText::Compose(UINT nIntroFormatId) const {
    CString text;
    // The body goes in as an argument, so a percent sign inside it is not taken as a format place.
    text.Format(GetString(nullptr, nIntroFormatId), static_cast<LPCSTR>(m_body));
    text += m_tail;
    return text;
}
