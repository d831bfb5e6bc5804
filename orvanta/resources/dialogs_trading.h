// The dialog templates of the trading subsystem: the order screens, the fixed-investment plan
// dialog and the small dialogs they own.
#pragma once

#include "win/dlgtemplate.h"

// Files the trading templates with the resource module; FALSE when one was refused.
BOOL RegisterTradingDialogs(HINSTANCE hModule);
