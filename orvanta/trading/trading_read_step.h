// The reading step of an order: a document or page the investor must read and confirm before the
// order goes on, shown in the reading-confirmation dialog over the host's view.
//
// The dialog belongs to the compliance subsystem; the step reaches it through a hook set at
// start-up (SetTradingReadHook). While no hook is set the dialog is not available and the step
// declines, as it does without an owner window.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

class CWnd;
class IAddin;
class IAddinPort;

// Runs the reading-confirmation dialog modally: owner add-in, parent window object, the rectangle
// it covers (screen coordinates), its text (a document address or a text), its second text (the
// title) and its mode. Answers the dialog's result.
typedef INT_PTR (*PFN_TRADING_READ_CONFIRM)(IAddin* pOwner, CWnd* pParent, const RECT& rcScreen,
                                            LPCSTR pszText, LPCSTR pszTitle, int nMode);

// Sets the hook (null clears it).
void SetTradingReadHook(PFN_TRADING_READ_CONFIRM pfn);

// TRUE when the investor confirmed (the dialog ended with IDOK). Takes the host's main window
// (IAddinPort::GetMainWnd) and view rectangle (IAddinPort::GetViewRect, in that window's client
// coordinates, turned into screen coordinates). No port, no main window or no window object for it,
// or no dialog: FALSE at once.
BOOL RunTradingReadStep(IAddin* pOwner, IAddinPort* pPort, LPCSTR pszText, LPCSTR pszTitle, int nMode);
