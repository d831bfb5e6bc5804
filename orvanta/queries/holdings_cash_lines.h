// The cash balance lines of the holdings screen: one line per currency in which the investor holds
// cash, built from the cash answer (function 104) and the holdings answer kept under "JJFECX".
//
// Amounts are exact decimals: a text that is not a plain decimal number counts as 0, sums and
// totals are written with three places (a half rounded away from zero), and each line's amounts
// are placed into its string-table template at one common width W. The template's number fields
// ("%%-%d.2lf", "%%-%d.3lf") are filled here, never handed to a format routine, so that a field
// count that does not match the amounts gives an empty line and a trace line, and no server text
// is ever read as a format.
#pragma once

#include "mfc/cstring.h"

#include <vector>

class CAnswerRows;

// Currency codes of field 132.
enum HoldingsCurrency {
    HOLD_CURRENCY_RMB = 0,
    HOLD_CURRENCY_USD = 1,
    HOLD_CURRENCY_HKD = 2,
    HOLD_CURRENCY_COUNT = 3,
};

struct HOLDINGS_CASH_SETTINGS {
    int nFirmVariant = 0;
    // Sums of every row of a currency (firm variant 7 or g_JJFEMODY).
    bool bSumming = false;
    // The server's total (g_GTZZC); otherwise the total is computed.
    bool bServerTotal = false;
    // Display switch per currency code (g_showrmb, g_showmy, g_showgb).
    bool bShow[HOLD_CURRENCY_COUNT] = {true, true, true};
};

struct HOLDINGS_CASH_LINES {
    // Currencies with a row in the answer, and those of them shown (by currency code).
    bool bPresent[HOLD_CURRENCY_COUNT] = {false, false, false};
    bool bShown[HOLD_CURRENCY_COUNT] = {false, false, false};
    int nShown = 0;
    // The shown lines in the order RMB, Hong Kong dollar, US dollar (labels 6046, 6048, 6054).
    CString lines[HOLD_CURRENCY_COUNT];
    // The lines joined with "\r\n\r\n" after the RMB and the Hong Kong dollar line, for the list.
    CString combined;
    // The common width of the number fields.
    int nWidth = 0;
};

// The firm's settings as the configuration has them.
HOLDINGS_CASH_SETTINGS CurrentHoldingsCashSettings();

// Builds the lines. pHoldings: the rows of "JJFECX", or null when the host keeps none.
HOLDINGS_CASH_LINES BuildHoldingsCashLines(CAnswerRows& cash, CAnswerRows* pHoldings,
                                           const HOLDINGS_CASH_SETTINGS& settings);

// Fills a two-stage template: every "%%-%d.Nlf" becomes the amount with N places, left-aligned in a
// field of nWidth characters; "%%" elsewhere is a '%'. FALSE (and an empty text) when the template
// holds another conversion or a number of fields other than the amounts'.
BOOL FillAmountTemplate(const CString& strTemplate, int nWidth, const std::vector<CString>& amounts,
                        CString& strOut);
