// Parsing the exchange-account list.
#include "orvanta/trading/exchange_accounts.h"

#include "orvanta/support/verify.h"
#include "orvanta/trading/gbk_field.h"

#include <cstring>
#include <utility>

namespace {

// A seat of up to nine digits stays within an int.
constexpr size_t kMaxSeatDigits = 9;

} // namespace

// Walks the list once with pointers, cutting an item at each comma and splitting it at its first
// "@", and adds one account per item. A null or empty list gives an empty result, and an empty
// item ends the walk, so "A@1,,B@2" yields just A.
std::vector<EXCHANGE_ACCOUNT> ParseExchangeAccounts(const char* pszList) {
    std::vector<EXCHANGE_ACCOUNT> accounts;
    if (!pszList)
        return accounts;
    // Each item read in place: its parts are copied once, into the account and the seat.
    const char* p = pszList;
    while (*p) {
        const char* comma = std::strchr(p, ',');
        const char* end = comma ? comma : p + std::strlen(p);
        const size_t itemLength = static_cast<size_t>(end - p);
        if (itemLength == 0)
            break;
        // The search is bounded by the item's length, so an item without "@" does not pick up the
        // next item's. Its seat then starts at the item's end and has length zero.
        const char* at = static_cast<const char*>(std::memchr(p, '@', itemLength));
        const char* seat = at ? at + 1 : end;
        const size_t seatLength = static_cast<size_t>(end - seat);
        const CString account(p, static_cast<int>((at ? at : end) - p));
        EXCHANGE_ACCOUNT a;
        a.strAccount = CutGbk(account, EXCHANGE_ACCOUNT_MAX);
        a.strSeat = CString(seat, static_cast<int>(seatLength));
        a.nSeat = 0;
        a.bOverlong = itemLength > EXCHANGE_ITEM_MAX;
        a.bSeatValid = seatLength > 0 && seatLength <= kMaxSeatDigits;
        for (size_t k = 0; a.bSeatValid && k < seatLength; ++k)
            a.bSeatValid = seat[k] >= '0' && seat[k] <= '9';
        if (a.bSeatValid) {
            // The digits were checked beforehand, so "12" builds up as 1, then 1 * 10 + 2 = 12.
            for (size_t k = 0; k < seatLength; ++k)
                a.nSeat = a.nSeat * 10 + (seat[k] - '0');
        } else if (seatLength > 0) {
            DebugTrace("exchange accounts: a seat of %d bytes is not a number\n",
                       static_cast<int>(seatLength));
        }
        accounts.push_back(std::move(a));
        if (!comma)
            break;
        p = comma + 1;
    }
    return accounts;
}
