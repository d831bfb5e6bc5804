// The reading step of an order: a document or page the investor must read and confirm before the
// order goes on, shown in the reading-confirmation dialog (CReadConfirmDlg) over the host's view.
//
// The caller says which form its document has: an address the module configured (a page of the
// firm's site, a file of the terminal's directory), which the dialog opens under its navigation
// policy, or a text (an agreement text of the module, a text from the server), which the dialog
// shows as text and never opens. A text is never taken for an address.
//
// Tests may replace the dialog (SetTradingReadHook); without a hook the real dialog runs.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

class CWnd;
class IAddin;
class IAddinPort;

// The form of the document the step shows.
enum TradingReadForm {
    TRADING_READ_ADDRESS = 0, // an address: opened under the navigation policy
    TRADING_READ_TEXT = 1,    // a text: shown as it is, never opened
};

// Runs the reading-confirmation dialog modally: owner add-in, parent window object, the rectangle
// it covers (screen coordinates), the document's form and the document (an address or a text),
// the title and the mode. Answers the dialog's result.
typedef INT_PTR (*PFN_TRADING_READ_CONFIRM)(IAddin* pOwner, CWnd* pParent, const RECT& rcScreen,
                                            TradingReadForm form, LPCSTR pszDocument, LPCSTR pszTitle,
                                            int nMode);

// Replaces the dialog (null restores the real one); for tests.
void SetTradingReadHook(PFN_TRADING_READ_CONFIRM pfn);

// TRUE when the investor confirmed (the dialog ended with IDOK). Takes the host's main window
// (IAddinPort::GetMainWnd) and view rectangle (IAddinPort::GetViewRect, in that window's client
// coordinates, turned into screen coordinates). No port, no main window or no window object for
// it: FALSE at once.
BOOL RunTradingReadStep(IAddin* pOwner, IAddinPort* pPort, TradingReadForm form, LPCSTR pszDocument,
                        LPCSTR pszTitle, int nMode);
