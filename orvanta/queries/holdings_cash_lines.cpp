/*
 * Turns the rows of a cash answer, and of a holdings answer when there is one, into one padded
 * text line per shown currency. BuildHoldingsCashLines keeps a CURRENCY_STATE per currency code
 * and rewrites its texts in stages: cash rows, sums, holdings values, totals. The order matters,
 * because the total reads the market value left by the holdings stage and the common width is
 * measured on the finished texts. TemplatesFor picks templates and amounts for the firm variant,
 * and FillAmountTemplate joins them, parsing each text as a decimal once more.
 */
#include "orvanta/queries/holdings_cash_lines.h"

#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/queries/decimal_sum.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/char_fields.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include <algorithm>
#include <cstring>

namespace {

// Firm variants with their own lines.
constexpr int kVariantSummingFirm = 7;
constexpr int kVariantThreeFields = 34;
constexpr int kVariantTotalAssets = 43;
constexpr int kVariantAssets = 18;
constexpr int kVariantWithdrawable = 40;
constexpr int kVariantProfit = 27;
constexpr int kVariantNarrow = 1;
// The width is the longest amount plus this.
constexpr int kWidthPadding = 8;
constexpr int kWidthPaddingNarrow = 2;
// Sums and totals are written with three places.
constexpr int kSumPlaces = 3;
// Operation mode 3 of a cash row carries the fund market value (firm variants 43 and 1).
constexpr long kOpModeWithMarketValue = 3;

// The texts a currency keeps, with their buffer sizes (a text is one byte shorter).
enum CashText { CT_BALANCE, CT_AVAILABLE, CT_161, CT_280, CT_TOTAL, CT_204, CT_302, CT_MARKET, CT_COUNT };
struct CASH_FIELD {
    int nField;
    int nSize;
};
// Indexed by CashText, so the entries must keep the enum's order: CT_TOTAL reads FIELD_CASH_310,
// CT_MARKET reads FIELD_CASH_205. CT_MARKET has to stay last, because the loops up to kSummedTexts
// cover indexes 0 to 6 and must leave it out.
constexpr CASH_FIELD kCashFields[CT_COUNT] = {
    {FIELD_BALANCE, 64},  {FIELD_AVAILABLE, 32}, {FIELD_CASH_161, 64}, {FIELD_CASH_280, 64},
    {FIELD_CASH_310, 64}, {FIELD_CASH_204, 32},  {FIELD_CASH_302, 32}, {FIELD_CASH_205, 32},
};
// The seven texts the summing mode adds up (every one but the market value).
constexpr int kSummedTexts = 7;
constexpr int kCodeSize = 32;
constexpr int kOpModeSize = 20;
constexpr int kHoldingsFieldSize = 32;

// The sums are filled only in summing mode and then replace the texts. A currency without a cash
// row starts with empty texts, which count as 0 in the total.
struct CURRENCY_STATE {
    CString texts[CT_COUNT];
    CString strProfit;
    CDecimalSum sums[kSummedTexts];
};

// One firm's templates: per currency code the string IDs, and the amounts in their order.
struct LINE_TEMPLATES {
    // Indexed by currency code (RMB, USD, HKD), which is not the order in which the lines are
    // written.
    UINT nTemplate[HOLD_CURRENCY_COUNT];
    UINT nAmounts; // 0: the prefix is the whole template
    // CashText values in the order of the template's number fields. Unused entries are 0, which is
    // also CT_BALANCE, so only nAmountCount tells where the list ends.
    int amounts[5];
    int nAmountCount;
};

// The number of amounts must equal the number fields in the prefix plus the nAmounts text, if any;
// otherwise FillAmountTemplate refuses the template and the line stays empty.
LINE_TEMPLATES TemplatesFor(int nVariant) {
    switch (nVariant) {
    case kVariantThreeFields:
        return {
            {IDS_HOLD_RMB_34, IDS_HOLD_USD_34, IDS_HOLD_HKD_34}, 0, {CT_BALANCE, CT_AVAILABLE, CT_MARKET}, 3};
    case kVariantTotalAssets:
        return {{IDS_HOLD_RMB_43, IDS_HOLD_USD_43, IDS_HOLD_HKD_43},
                0,
                {CT_BALANCE, CT_AVAILABLE, CT_MARKET, CT_TOTAL},
                4};
    // Only the Hong Kong dollar template differs from the default here.
    case kVariantAssets:
        return {{IDS_HOLD_RMB, IDS_HOLD_USD, IDS_HOLD_HKD_18},
                0,
                {CT_BALANCE, CT_AVAILABLE, CT_MARKET, CT_TOTAL},
                4};
    case kVariantWithdrawable:
        return {{IDS_HOLD_RMB_40, IDS_HOLD_USD_40, IDS_HOLD_HKD_40},
                IDS_HOLD_AMOUNTS_40,
                {CT_BALANCE, CT_AVAILABLE, CT_302, CT_MARKET, CT_TOTAL},
                5};
    default:
        return {{IDS_HOLD_RMB, IDS_HOLD_USD, IDS_HOLD_HKD},
                0,
                {CT_BALANCE, CT_AVAILABLE, CT_MARKET, CT_TOTAL},
                4};
    }
}

// Passes nSize - 1 as the limit, so a size of 32 leaves at most 31 bytes.
CString Field(CAnswerRows& rows, int nField, int nSize) {
    return CutWholeChars(rows.Field(nField), nSize - 1);
}

// The currency code of a cash row: only a plain 0, 1 or 2 (blanks around it allowed) is one.
int CashCurrencyCode(const CString& text) {
    CString code = text;
    code.Trim();
    // The length is tested first, so code[0] is never read from an empty text. "3", "01" and a
    // blank text all give -1.
    if (code.GetLength() != 1 || code[0] < '0' || code[0] > '2') {
        return -1;
    }
    // Stays within 0 to 2, so the caller can index its per-currency arrays with it directly.
    return code[0] - '0';
}

// The holdings' currency index: 1 and 2 as they are, anything else RMB.
int HoldingsCurrencyIndex(const CString& text) {
    CString code = text;
    code.Trim();
    if (code == "1") {
        return HOLD_CURRENCY_USD;
    }
    if (code == "2") {
        return HOLD_CURRENCY_HKD;
    }
    return HOLD_CURRENCY_RMB;
}

// Accepts digits with an optional leading minus and gives 0 for anything else: " 3 " becomes 3,
// but "3.0" and "+3" become 0 and so never match an operation mode of 3.
long PlainLong(const CString& text) {
    CString value = text;
    value.Trim();
    if (value.IsEmpty()) {
        return 0;
    }
    for (int i = value[0] == '-' ? 1 : 0; i < value.GetLength(); ++i) {
        if (value[i] < '0' || value[i] > '9') {
            return 0;
        }
    }
    return std::strtol(value, nullptr, 10);
}

// Compared as raw text and never used as a format, so both leading percent signs are really in the
// template: six characters, which a digit and "lf" must follow.
const char kFieldToken[] = "%%-%d.";

} // namespace

HOLDINGS_CASH_SETTINGS CurrentHoldingsCashSettings() {
    HOLDINGS_CASH_SETTINGS s;
    s.nFirmVariant = static_cast<int>(g_FirmVariant);
    s.bSumming = g_FirmVariant == kVariantSummingFirm || g_JJFEMODY != 0;
    s.bServerTotal = g_GTZZC != 0;
    s.bShow[HOLD_CURRENCY_RMB] = g_showrmb != 0;
    s.bShow[HOLD_CURRENCY_USD] = g_showmy != 0;
    s.bShow[HOLD_CURRENCY_HKD] = g_showgb != 0;
    return s;
}

// Copies the template character by character and replaces number fields in order. With width 8,
// the amount "12.5" in a two-place field becomes "12.50" and three blanks.
BOOL FillAmountTemplate(const CString& strTemplate, int nWidth, const std::vector<CString>& amounts,
                        CString& strOut) {
    strOut.Empty();
    CString out;
    size_t nNext = 0;
    const char* p = strTemplate.GetString();
    const size_t nTokenLength = std::strlen(kFieldToken);
    while (*p) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        // This test must come before the plain "%%" case, since a number field begins with the
        // same two characters. The checks run left to right and stop at the first mismatch, so
        // they don't read past the terminator.
        if (std::strncmp(p, kFieldToken, nTokenLength) == 0 && p[nTokenLength] >= '0' &&
            p[nTokenLength] <= '9' && p[nTokenLength + 1] == 'l' && p[nTokenLength + 2] == 'f') {
            if (nNext >= amounts.size()) {
                DebugTrace("holdings: template with more number fields than %d amounts\n",
                           static_cast<int>(amounts.size()));
                return FALSE;
            }
            CString value = CDecimalSum(amounts[nNext++]).Fixed(p[nTokenLength] - '0');
            // Only pads: an amount longer than nWidth is kept whole and pushes the rest of its
            // line to the right.
            while (value.GetLength() < nWidth) {
                value += ' ';
            }
            out += value;
            // Skips the token and the three characters after it: the digit, 'l' and 'f'.
            p += nTokenLength + 3;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            p += 2;
            continue;
        }
        DebugTrace("holdings: template with a conversion other than its number fields\n");
        return FALSE;
    }
    // Left-over amounts are refused too, so a line never drops a value silently.
    if (nNext != amounts.size()) {
        DebugTrace("holdings: template with %d number fields for %d amounts\n", static_cast<int>(nNext),
                   static_cast<int>(amounts.size()));
        return FALSE;
    }
    // The result is handed over only here, so a failure halfway leaves strOut empty and not half
    // filled.
    strOut = out;
    return TRUE;
}

HOLDINGS_CASH_LINES BuildHoldingsCashLines(CAnswerRows& cash, CAnswerRows* pHoldings,
                                           const HOLDINGS_CASH_SETTINGS& settings) {
    HOLDINGS_CASH_LINES result;
    CURRENCY_STATE cur[HOLD_CURRENCY_COUNT];
    CDecimalSum extra;
    // In summing mode the cash rows' market value is not read, whatever the firm variant.
    const bool bMarketFromCash = !settings.bSumming && (settings.nFirmVariant == kVariantTotalAssets ||
                                                        settings.nFirmVariant == kVariantNarrow);

    // The cash rows; a later row of a currency overwrites its texts, the summing mode adds them up.
    for (BOOL bRow = cash.FirstRow(); bRow; bRow = cash.NextRow()) {
        const int nCode = CashCurrencyCode(Field(cash, FIELD_CURRENCY, kCodeSize));
        if (nCode < 0) {
            DebugTrace("holdings: a cash row of no known currency skipped\n");
            continue;
        }
        CURRENCY_STATE& c = cur[nCode];
        result.bPresent[nCode] = true;
        // Display switches count only for currencies with a cash row; one found only in the
        // holdings gets no line.
        result.bShown[nCode] = result.bShown[nCode] || settings.bShow[nCode];
        for (int t = 0; t < kSummedTexts; ++t) {
            c.texts[t] = Field(cash, kCashFields[t].nField, kCashFields[t].nSize);
            if (settings.bSumming) {
                c.sums[t].Add(c.texts[t]);
            }
        }
        if (bMarketFromCash && PlainLong(Field(cash, FIELD_OP_MODE, kOpModeSize)) == kOpModeWithMarketValue) {
            c.texts[CT_MARKET] = Field(cash, kCashFields[CT_MARKET].nField, kCashFields[CT_MARKET].nSize);
            if (nCode == HOLD_CURRENCY_RMB) {
                extra = CDecimalSum(c.texts[CT_MARKET]);
            }
        }
    }
    for (int k = 0; k < HOLD_CURRENCY_COUNT; ++k) {
        result.nShown += result.bShown[k] ? 1 : 0;
    }

    // The summing mode shows the sums.
    if (settings.bSumming) {
        for (int k = 0; k < HOLD_CURRENCY_COUNT; ++k) {
            // Currencies without a row keep their empty texts instead of a formatted zero.
            if (result.bPresent[k]) {
                for (int t = 0; t < kSummedTexts; ++t) {
                    cur[k].texts[t] = cur[k].sums[t].Fixed(kSumPlaces);
                }
            }
        }
    }

    // The fund market value and the profit from the holdings.
    if (pHoldings) {
        CDecimalSum market[HOLD_CURRENCY_COUNT];
        CDecimalSum profit[HOLD_CURRENCY_COUNT];
        for (BOOL bRow = pHoldings->FirstRow(); bRow; bRow = pHoldings->NextRow()) {
            // Unlike a cash row, a holdings row with an unknown code is not skipped but counted as
            // RMB.
            const int k = HoldingsCurrencyIndex(Field(*pHoldings, FIELD_CURRENCY, kHoldingsFieldSize));
            market[k].Add(Field(*pHoldings, FIELD_CASH_205, kHoldingsFieldSize));
            profit[k].Add(Field(*pHoldings, FIELD_CASH_204, kHoldingsFieldSize));
        }
        for (int k = 0; k < HOLD_CURRENCY_COUNT; ++k) {
            // Replaces any market value taken from the cash rows, also for currencies without a
            // holdings row.
            cur[k].texts[CT_MARKET] = market[k].Fixed(kSumPlaces);
            cur[k].strProfit = profit[k].Fixed(kSumPlaces);
        }
    }

    // The total assets, unless the server's are shown.
    if (!settings.bServerTotal) {
        // Overwrites the CT_TOTAL text read from the cash answer. For example, market value 100.5,
        // CT_280 20, CT_161 0 and available 30.25 give "150.750".
        for (int k = 0; k < HOLD_CURRENCY_COUNT; ++k) {
            CDecimalSum total;
            total.Add(cur[k].texts[CT_MARKET]);
            total.Add(cur[k].texts[CT_280]);
            total.Add(cur[k].texts[CT_161]);
            total.Add(cur[k].texts[CT_AVAILABLE]);
            if (k == HOLD_CURRENCY_RMB) {
                total.Add(extra);
            }
            cur[k].texts[CT_TOTAL] = total.Fixed(kSumPlaces);
        }
    }

    // One width for every line, so that the columns line up.
    int nLongest = 0;
    // Currencies that are not shown count as well. With "12345.670" as the longest text (9
    // characters) the width is 17, or 11 for the narrow variant.
    for (int k = 0; k < HOLD_CURRENCY_COUNT; ++k) {
        for (int t : {CT_BALANCE, CT_AVAILABLE, CT_MARKET, CT_TOTAL}) {
            nLongest = std::max(nLongest, cur[k].texts[t].GetLength());
        }
    }
    result.nWidth =
        nLongest + (settings.nFirmVariant == kVariantNarrow ? kWidthPaddingNarrow : kWidthPadding);

    // The lines of the shown currencies, RMB, Hong Kong dollar, US dollar.
    const LINE_TEMPLATES tmpl = TemplatesFor(settings.nFirmVariant);
    const int order[HOLD_CURRENCY_COUNT] = {HOLD_CURRENCY_RMB, HOLD_CURRENCY_HKD, HOLD_CURRENCY_USD};
    // Lines are packed from index 0: if only US dollars are shown, their line is lines[0].
    int nLine = 0;
    for (int k : order) {
        if (!result.bShown[k]) {
            continue;
        }
        CString strTemplate = GetString(nullptr, tmpl.nTemplate[k]);
        if (tmpl.nAmounts != 0) {
            strTemplate += GetString(nullptr, tmpl.nAmounts);
        }
        std::vector<CString> amounts;
        for (int i = 0; i < tmpl.nAmountCount; ++i) {
            amounts.push_back(cur[k].texts[tmpl.amounts[i]]);
        }
        CString strLine;
        // On a mismatch strLine is empty but still takes its slot in lines.
        FillAmountTemplate(strTemplate, result.nWidth, amounts, strLine);
        if (settings.nFirmVariant == kVariantProfit) {
            CString strProfit;
            // The profit is an argument here, not part of the format; it is empty when there was
            // no holdings answer.
            strProfit.Format(GetString(nullptr, IDS_HOLD_PROFIT), cur[k].strProfit.GetString());
            strLine += strProfit;
        }
        result.lines[nLine++] = strLine;
        result.combined += strLine;
        // Depends on the currency, not on whether another line follows, so RMB alone still ends
        // with the separator.
        if (k != HOLD_CURRENCY_USD) {
            result.combined += "\r\n\r\n";
        }
    }
    return result;
}
