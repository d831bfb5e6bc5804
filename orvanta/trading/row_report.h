// The host list's report of chosen rows: "r1,r2," (each row number followed by a comma; a double
// click reports one row as "r,"). Row numbers are positions in the whole answer the list was
// given, whatever filter hides rows.
#pragma once

#include <vector>

// The rows of a report, in the order reported, each once. A report without a comma, "" and "-1"
// name no row. Pieces that are not plain decimal numbers (a sign, blanks, letters, more than nine
// digits) are skipped with a trace line, and so are rows at or past nRowLimit when it is 0 or
// more. Null reads as "".
std::vector<int> ParseRowReport(const char* pszReport, int nRowLimit = -1);
