// Fuzzes the code-list lookups of the subscription and purchase screen with answers of any bytes:
// the input is cut into a code (the first line), then rows (lines) of fields ("id=value" pieces
// separated by tabs). Besides the sanitizers' watch over every read, it checks what the lookups
// promise: drop-down items name distinct rows of the list in order, each of the typed code, in the
// fund modes only; no code found for an empty code; a row past the end does not exist; texts keep
// within the screen's sizes.
#include "orvanta/support/answer_rows.h"
#include "orvanta/trading/purchase_code_lookup.h"
#include "orvanta/trading/purchase_modes.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Check(bool ok) {
    if (!ok)
        __builtin_trap();
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t k = 0; k <= text.size(); ++k) {
        if (k == text.size() || text[k] == separator) {
            parts.push_back(text.substr(start, k - start));
            start = k + 1;
        }
    }
    return parts;
}

CTableAnswerRows MakeRows(const std::vector<std::string>& lines, size_t first) {
    CTableAnswerRows rows;
    for (size_t k = first; k < lines.size(); ++k) {
        CTableAnswerRows::Row row;
        for (const std::string& piece : Split(lines[k], '\t')) {
            const size_t eq = piece.find('=');
            if (eq == std::string::npos)
                continue;
            row.emplace_back(std::atoi(piece.substr(0, eq).c_str()), piece.substr(eq + 1));
        }
        rows.AddRow(std::move(row));
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = Split(input, '\n');
    const std::string code = lines.empty() ? std::string() : lines[0];
    const CString strCode(code.c_str());
    for (WORD mode :
         {PUR_MODE_SUBSCRIBE, PUR_MODE_PURCHASE, PUR_MODE_RESERVE_PURCHASE, PUR_MODE_WEALTH_JOIN}) {
        CTableAnswerRows rows = MakeRows(lines, 1);
        const int count = rows.GetRowCount();
        const PURCHASE_CODE_LOOKUP lookup = LookUpPurchaseCode(rows, mode, strCode);
        if (strCode.IsEmpty())
            Check(!lookup.bFound && lookup.choices.empty());
        if (IsWealthMode(mode))
            Check(lookup.choices.empty());
        int previous = -1;
        for (const PURCHASE_CODE_CHOICE& choice : lookup.choices) {
            Check(choice.nRow > previous && choice.nRow < count);
            previous = choice.nRow;
            Check(choice.strText.Left(strCode.GetLength() + 1) == strCode + " ");
            Check(lookup.bFound);
        }
        Check(!lookup.bFlag255 || lookup.bFlag397);

        for (int row : {-1, 0, count / 2, count - 1, count, count + 7}) {
            CTableAnswerRows again = MakeRows(lines, 1);
            const PURCHASE_CODE_ROW found = ReadPurchaseCodeRow(again, mode, row);
            Check(found.bExists == (row >= 0 && row < count));
            if (!found.bExists)
                Check(found.strCode.IsEmpty() && found.strCompanyCode.IsEmpty());
            Check(found.strCode.GetLength() <= 1023 && found.strCompanyCode.GetLength() <= 31);
            Check(!found.bFlag255 || found.bFlag397);
        }
    }
    return 0;
}
