// Parsing the exchange-account list.
#include "orvanta/trading/exchange_accounts.h"

#include "orvanta/support/verify.h"
#include "orvanta/trading/gbk_field.h"

#include <cstring>
#include <string>
#include <utility>

std::vector<EXCHANGE_ACCOUNT> ParseExchangeAccounts(const char* pszList) {
    std::vector<EXCHANGE_ACCOUNT> accounts;
    if (!pszList)
        return accounts;
    const char* p = pszList;
    while (*p) {
        const char* comma = std::strchr(p, ',');
        std::string item = comma ? std::string(p, static_cast<size_t>(comma - p)) : std::string(p);
        if (item.empty())
            break;
        size_t at = item.find('@');
        std::string account = at == std::string::npos ? item : item.substr(0, at);
        std::string seat = at == std::string::npos ? std::string() : item.substr(at + 1);
        EXCHANGE_ACCOUNT a;
        a.strAccount = CutGbk(account.c_str(), EXCHANGE_ACCOUNT_MAX);
        a.strSeat = seat.c_str();
        a.nSeat = 0;
        a.bOverlong = item.size() > EXCHANGE_ITEM_MAX;
        a.bSeatValid =
            !seat.empty() && seat.size() <= 9 && seat.find_first_not_of("0123456789") == std::string::npos;
        if (a.bSeatValid)
            a.nSeat = std::stoi(seat);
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
