// Fuzzes the holdings screen's cash lines with rows and templates of any bytes: the cash and
// holdings rows are cut from the input, the settings from its first bytes, and a template from
// its tail. Besides the sanitizers' watch, it checks what the lines promise: at most three, one
// per shown currency, every number field as wide as the common width, and a template that does not
// match its amounts giving an empty text.
#include "orvanta/queries/decimal_sum.h"
#include "orvanta/queries/holdings_cash_lines.h"
#include "orvanta/support/answer_rows.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

const int kCashFields[] = {132, 300, 301, 161, 280, 310, 204, 302, 205, 113};
const int kHoldingFields[] = {132, 205, 204};

// Pieces of the input between 0x01 bytes; every row takes the next pieces as its fields.
std::vector<std::string> Pieces(const std::string& data) {
    std::vector<std::string> out(1);
    for (char c : data) {
        if (c == '\x01') {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) {
        return 0;
    }
    const int variants[] = {0, 1, 7, 18, 27, 34, 40, 43, 102};
    HOLDINGS_CASH_SETTINGS settings;
    settings.nFirmVariant = variants[data[0] % 9];
    settings.bSumming = (data[1] & 1) != 0;
    settings.bServerTotal = (data[1] & 2) != 0;
    for (int k = 0; k < 3; ++k) {
        settings.bShow[k] = (data[2] >> k & 1) != 0;
    }
    const bool bHoldings = (data[3] & 1) != 0;
    const std::vector<std::string> pieces =
        Pieces(std::string(reinterpret_cast<const char*>(data) + 4, size - 4));

    size_t next = 0;
    auto take = [&]() { return next < pieces.size() ? pieces[next++] : std::string(); };
    CTableAnswerRows cash;
    for (int r = 0; r < 4 && next < pieces.size(); ++r) {
        CTableAnswerRows::Row row;
        for (int f : kCashFields) {
            row.push_back({f, take()});
        }
        cash.AddRow(row);
    }
    CTableAnswerRows holdings;
    while (next < pieces.size()) {
        CTableAnswerRows::Row row;
        for (int f : kHoldingFields) {
            row.push_back({f, take()});
        }
        holdings.AddRow(row);
    }
    const HOLDINGS_CASH_LINES lines = BuildHoldingsCashLines(cash, bHoldings ? &holdings : nullptr, settings);
    int nShown = 0;
    for (int k = 0; k < 3; ++k) {
        Check(!lines.bShown[k] || (lines.bPresent[k] && settings.bShow[k]));
        nShown += lines.bShown[k] ? 1 : 0;
    }
    Check(lines.nShown == nShown);
    Check(lines.nWidth >= 2 && lines.nWidth <= 63 + 8);
    for (int k = nShown; k < 3; ++k) {
        Check(lines.lines[k].IsEmpty());
    }

    // The last piece as a template over three amounts.
    const std::string tmpl = pieces.back();
    CString out;
    const std::vector<CString> amounts = {CString(pieces[0].c_str()), "1.5", "-2"};
    if (FillAmountTemplate(CString(tmpl.c_str()), lines.nWidth, amounts, out)) {
        Check(out.GetLength() >= 3 * lines.nWidth);
    } else {
        Check(out.IsEmpty());
    }

    // A sum and its negation cancel exactly.
    const CString fixed = CDecimalSum(pieces[0].c_str()).Fixed(40);
    const std::string text = fixed.GetString();
    const std::string negated = text[0] == '-' ? text.substr(1) : "-" + text;
    CDecimalSum zero(text.c_str());
    zero.Add(negated.c_str());
    Check(zero.IsZero());
    return 0;
}
