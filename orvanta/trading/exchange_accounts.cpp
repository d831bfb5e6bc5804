// Parsing the exchange-account list.
#include "orvanta/trading/exchange_accounts.h"

#include "orvanta/support/verify.h"
#include "orvanta/trading/gbk_field.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

std::vector<EXCHANGE_ACCOUNT> ParseExchangeAccounts(const char* pszList) {
    std::vector<EXCHANGE_ACCOUNT> accounts;
    if (!pszList)
        return accounts;
    const char* p = pszList;
    while (*p) {
        const char* comma = std::strchr(p, ',');
        // The item and its two parts are read in place; only the kept texts are copied.
        const std::string_view item =
            comma ? std::string_view(p, static_cast<size_t>(comma - p)) : std::string_view(p);
        if (item.empty())
            break;
        const size_t at = item.find('@');
        const std::string account(at == std::string_view::npos ? item : item.substr(0, at));
        const std::string_view seat = at == std::string_view::npos ? std::string_view() : item.substr(at + 1);
        EXCHANGE_ACCOUNT a;
        a.strAccount = CutGbk(account.c_str(), EXCHANGE_ACCOUNT_MAX);
        a.strSeat = CString(seat.data(), static_cast<int>(seat.size()));
        a.nSeat = 0;
        a.bOverlong = item.size() > EXCHANGE_ITEM_MAX;
        a.bSeatValid =
            !seat.empty() && seat.size() <= 9 && seat.find_first_not_of("0123456789") == std::string::npos;
        if (a.bSeatValid)
            a.nSeat = std::stoi(std::string(seat));
        else if (!seat.empty())
            DebugTrace("exchange accounts: a seat of %d bytes is not a number\n",
                       static_cast<int>(seat.size()));
        accounts.push_back(std::move(a));
        if (!comma)
            break;
        p = comma + 1;
    }
    return accounts;
}
