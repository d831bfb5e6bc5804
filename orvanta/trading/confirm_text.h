// The confirmation an order shows in the host's box before it is sent: a body of the screen's
// string-table format (code, name, amount, the amount in capital numerals, lines), the account,
// charge and warning lines that fill it, the firm variants' replacements in the body, and the
// introduction that wraps it. The lines come out empty when they have nothing to say, so a format's
// "%s" places stay in order.
#pragma once

#include "mfc/cstring.h"

class CMoneyText;

class CConfirmText {
public:
    // The account line: the format (one "%s") with the account; "" when the account is empty.
    static CString AccountLine(UINT nFormatId, LPCSTR pszAccount);
    // The charge line of a charge index 0, 1 or 2 (front-end, back-end, class C) from the screen's
    // three string-table IDs; "" for any other index.
    static CString ChargeLine(const UINT (&ids)[3], int nChargeIndex);
    // The cash warning when the available cash is less than the amount: the screen's lead text
    // followed by its tail text; "" when the cash suffices, when bDrop is set (a firm variant without
    // the warning) or when either value is not a number (bAvailableKnown false).
    static CString CashWarning(const CMoneyText& available, bool bAvailableKnown, const CMoneyText& amount,
                               UINT nLeadId, UINT nTailId, bool bDrop);

    // The body as the screen formatted it.
    void SetBody(const CString& body) { m_body = body; }
    const CString& Body() const { return m_body; }
    // A firm variant's replacement of a text in the body (every occurrence).
    void Replace(LPCSTR pszFrom, LPCSTR pszTo);
    // A text appended after the wrapped body, on a line of its own; nothing when it is empty.
    void AppendLine(LPCSTR pszText);
    // The box's text: the introduction format (one "%s") with the body, then the appended lines.
    CString Compose(UINT nIntroFormatId) const;

private:
    CString m_body;
    CString m_tail;
};
