// The row number at the start of a host list report.
#include "orvanta/support/list_row_text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

int ListRowFromText(LPCSTR pszText) {
    if (!pszText || *pszText < '0' || *pszText > '9') {
        return -1;
    }
    errno = 0;
    char* pEnd = nullptr;
    const long long n = std::strtoll(pszText, &pEnd, 10);
    if (errno != 0 || n > INT_MAX || (*pEnd != '\0' && *pEnd != ',' && *pEnd != '|' && *pEnd != ';')) {
        return -1;
    }
    return static_cast<int>(n);
}
