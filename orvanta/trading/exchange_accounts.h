// The investor's exchange accounts as a fund-information answer lists them in FIELD_251: items
// separated by ",", each an account and its seat number joined by "@" ("A123@12,B456@34").
#pragma once

#include "mfc/cstring.h"

#include <vector>

struct EXCHANGE_ACCOUNT {
    CString strAccount; // the part before "@", at most EXCHANGE_ACCOUNT_MAX bytes (cut on a character)
    CString strSeat;    // the part after "@" as it stands
    int nSeat;          // the seat as a number; 0 when it is not a plain number
    bool bSeatValid;    // the seat is a plain decimal number of at most nine digits
    bool bOverlong;     // the item is longer than EXCHANGE_ITEM_MAX bytes
};

#define EXCHANGE_ACCOUNT_MAX 31
// The longest item (account, "@" and seat) a screen takes over.
#define EXCHANGE_ITEM_MAX 63

// The items in order, up to the first empty one. An item without "@" is an account without a seat.
std::vector<EXCHANGE_ACCOUNT> ParseExchangeAccounts(const char* pszList);
