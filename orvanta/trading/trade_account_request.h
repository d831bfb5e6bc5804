// The trade-account request 2156 (firm variant 27): the subscription and purchase screen asks with
// it whether the investor has a trading account at the fund's company (operation mode 0, empty
// contact texts), and the contact-information dialog sends the investor's contact data with it
// (operation mode 1). One builder for both, so that the fields always go out in the same order.
//
// The texts are borrowed: the request copies them into the job and keeps no copy of its own, so
// the phone numbers live only in the caller's (wiped) members and in the request.
#pragma once

#include "win/types.h"

class IAddinPort;

struct TRADE_ACCOUNT_FIELDS {
    int nOpMode = 0;
    LPCSTR pszCompanyCode = nullptr;
    LPCSTR pszAccount = nullptr;
    LPCSTR pszCode = nullptr;
    LPCSTR pszName = nullptr;
    LPCSTR pszPhone = nullptr;
    LPCSTR pszMobile = nullptr;
    LPCSTR pszEmail = nullptr;
    LPCSTR pszAddress = nullptr;
    LPCSTR pszPostcode = nullptr;
};

// Builds 2156 with 426, 417, 402, 113 (the operation mode as "%d"), 122, 128, 455, 129, 950, 953 in
// this order (a null text goes as "") and sends it to hWnd with WM_JOB_ANSWER and nTag. FALSE, and
// nothing sent, without a port, a client or a job.
BOOL SendTradeAccountJob(IAddinPort* pPort, HWND hWnd, int nTag, const TRADE_ACCOUNT_FIELDS& fields);
