// The non-trading-time question of the order screens.
#include "orvanta/trading/non_trading_question.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/firm_variants.h"
#include "orvanta/frame/home_file.h"
#include "orvanta/trading/non_trading_window.h"
#include "orvanta/trading/trading_literals.h"

// Decides whether a non-trading-time question is due and supplies its text. Both tests need
// g_NoTimeTip and the corrected time of day; they differ in the window, and only the fixed one
// lets a firm variant opt out.
BOOL AsksConfiguredWindowQuestion(IAddinPort* pPort) {
    return g_NoTimeTip && InConfiguredWindow(CorrectedTimeOfDay(pPort), g_TIMESTART, g_TIMEEND);
}

BOOL AsksFixedWindowQuestion(IAddinPort* pPort) {
    return g_NoTimeTip && !SkipsFixedWindowQuestion(g_FirmVariant) &&
           InFixedWindow(CorrectedTimeOfDay(pPort));
}

CString ConfiguredWindowQuestionText(IAddinPort* pPort, UINT nDefaultId) {
    if (TakesWindowTextFromFile(g_FirmVariant)) {
        CString text;
        // Any result other than HOME_FILE_READ falls through to the string table text.
        if (ReadHomeFile(pPort, trading_text::kNonTradingTimeFile, text) == HOME_FILE_READ)
            return text;
    }
    return CString(GetString(nullptr, nDefaultId));
}
