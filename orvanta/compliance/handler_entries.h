// The handler entries of the add-in: entries of the host's tree that open no screen of their own.
// Picking one runs its handler, which shows a notice of the terminal's directory, opens a
// configured web page, runs a synchronous query and shows its answer, or sends the investor to
// another feature. The result becomes the result of the entry's create operation.
#pragma once

#include "orvanta/compliance/hook_host.h"

class IFeatureEntry;

// The configured assessment pages and their messages when empty.
enum RiskPageKind {
    RISK_PAGE_TEST,   // fxcsurl, message 10110
    RISK_PAGE_RESULT, // fxcxdyurl, message 10111
};

// "fund.JJFXJBCX": the investor's fund risk level (synchronous 140), shown with the GUI module
// fetched by name. 0 without a client service and when it sends the investor to "fund.JJCP".
int RiskLevelQueryEntry(const ComplianceHookHost& host, HWND hParent);
// "financ.FXCSNLCP" / "financ.FXCPCXDY": the configured page through OpenAddress (the user ID
// URL-encoded in place of "@@@@@@@@"). 0 only without a client service.
int RiskPageEntry(const ComplianceHookHost& host, RiskPageKind kind);
// "BVJHZCXZ": the collective-asset notice ("jhzc.txt", style 11), then "financ.LCDMCX". Always 0.
int CollectiveAssetNoticeEntry(const ComplianceHookHost& host);
// "CPFXTS": the risk notice "jjfxts.txt" (style 11, caption 10309, branch and customer names put
// in); "TCKHXZ": the investor-rights notice "JJTZXZ.html" in the reading dialog (mode 5). 1 when
// the investor accepted and IAddinPort::Op64 is then 0 ("CPFXTS" also when its file is missing).
int InvestorRightsNoticeEntry(const ComplianceHookHost& host, IFeatureEntry* pEntry);
// "QSGZHGXY": the repurchase agreement "gzhgxy.txt" (style 6); agreed, synchronous 1146
// {234 "1", 113 "1"} and its text. 0 when declined, without a dialog or refused by the server.
int RepoAgreementNoticeEntry(const ComplianceHookHost& host, HWND hParent);
// The four redirects of the trading module's menu items; always 1.
int RedirectEntry(const ComplianceHookHost& host, LPCSTR pszFeatureId);

#define REDIRECT_FUND_PURCHASE "fund.WT_JJSG"
#define REDIRECT_FUND_REDEEM "fund.WT_JJSH"
#define REDIRECT_WEALTH_JOIN "financ.CYLC"
#define REDIRECT_WEALTH_EXIT "financ.TCLC"
