// Whether an order screen asks its non-trading-time question now, and the question's text: the
// configuration (g_NoTimeTip, g_TIMESTART, g_TIMEEND), the firm variant's rules and the corrected
// time of day in one place.
#pragma once

#include "mfc/cstring.h"

class IAddinPort;

// The subscription and redemption screens: while g_NoTimeTip is set, the corrected time of day lies
// in the configured window.
BOOL AsksConfiguredWindowQuestion(IAddinPort* pPort);
// The conversion, cancellation and dividend-method screens: while g_NoTimeTip is set and the firm
// variant does not skip it, the corrected time of day lies in the fixed window.
BOOL AsksFixedWindowQuestion(IAddinPort* pPort);
// The configured window's question: the screen's string-table text, or in a firm variant that takes
// it from the file "jjjysjts.txt" of the terminal's directory the whole file when it can be read.
CString ConfiguredWindowQuestionText(IAddinPort* pPort, UINT nDefaultId);
