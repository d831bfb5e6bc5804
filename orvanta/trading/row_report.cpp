// Parsing the host list's row report.
#include "orvanta/trading/row_report.h"

#include "orvanta/support/verify.h"

#include <cstring>
#include <unordered_set>

namespace {

// The most digits a row number may have: nine keep it within an int.
constexpr size_t kMaxRowDigits = 9;

// A piece as a row number, or -1 when it is not a plain decimal number.
int PlainNumber(const char* p, size_t len) {
    if (len == 0 || len > kMaxRowDigits)
        return -1;
    int value = 0;
    for (size_t k = 0; k < len; ++k) {
        if (p[k] < '0' || p[k] > '9')
            return -1;
        value = value * 10 + (p[k] - '0');
    }
    return value;
}

} // namespace

std::vector<int> ParseRowReport(const char* pszReport, int nRowLimit) {
    std::vector<int> rows;
    if (!pszReport || !std::strchr(pszReport, ','))
        return rows;
    // Rows already taken: with a limit, one bit per row of the answer; without, a set of them.
    std::vector<bool> seenBelowLimit(nRowLimit > 0 ? static_cast<size_t>(nRowLimit) : 0);
    std::unordered_set<int> seen;
    auto firstTime = [&](int row) {
        if (nRowLimit >= 0) {
            if (seenBelowLimit[static_cast<size_t>(row)])
                return false;
            seenBelowLimit[static_cast<size_t>(row)] = true;
            return true;
        }
        return seen.insert(row).second;
    };
    const char* p = pszReport;
    for (;;) {
        const char* comma = std::strchr(p, ',');
        size_t len = comma ? static_cast<size_t>(comma - p) : std::strlen(p);
        // The empty piece after the last comma ends the report.
        if (len > 0 || comma) {
            int row = PlainNumber(p, len);
            if (row < 0) {
                DebugTrace("row report: a piece of %d bytes is not a row number; skipped\n",
                           static_cast<int>(len));
            } else if (nRowLimit >= 0 && row >= nRowLimit) {
                DebugTrace("row report: row %d is past the answer's %d rows; skipped\n", row, nRowLimit);
            } else if (firstTime(row)) {
                rows.push_back(row);
            }
        }
        if (!comma)
            break;
        p = comma + 1;
    }
    return rows;
}
