// Parsing the agreement text of a product lookup.
#include "orvanta/trading/agreement_text.h"

#include <cstring>
#include <string>

AGREEMENT_TEXT ParseAgreementText(const char* pszText) {
    AGREEMENT_TEXT result{false, CString()};
    if (!pszText)
        return result;
    const char* at = std::strchr(pszText, '@');
    std::string flag = at ? std::string(pszText, static_cast<size_t>(at - pszText)) : std::string(pszText);
    // The flag is read as a number: digits only, at most nine of them, its value 1.
    if (!flag.empty() && flag.size() <= 9 && flag.find_first_not_of("0123456789") == std::string::npos)
        result.bAsNotice = std::stoi(flag) == 1;
    if (at)
        result.strAgreement = at + 1;
    return result;
}
