// The add-in's login, group and reminder hooks and the handlers of its handler entries: each makes
// the module's state current and hands over to the compliance code with the add-in's side.
#include "orvanta/frame/orvanta_addin.h"

#include "orvanta/compliance/group_entries.h"
#include "orvanta/compliance/handler_entries.h"
#include "orvanta/compliance/hook_host.h"
#include "orvanta/compliance/login_checks.h"
#include "orvanta/compliance/risk_reminder.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/user_sys_settings.h"

namespace {

// Builds a fresh record for each call: the port and GUI pointers are those of this moment, while
// the four flags are passed by address, so a change made through them is seen by the next hook.
// The record must not be used after the add-in is gone.
ComplianceHookHost MakeHookHost(COrvantaAddin* pAddin) {
    ComplianceHookHost host;
    host.pPort = pAddin->GetPort();
    host.pGui = pAddin->GetHostServices().pGui;
    host.pAddin = pAddin;
    host.pSink = pAddin->GetJobSink();
    host.pdwReminderBox = &pAddin->m_dwReminderBox;
    host.pdwReminderStop = &pAddin->m_dwReminderStop;
    host.pdwWorkday = &pAddin->m_dwWorkday;
    host.pdwReminderStyle = &pAddin->m_dwReminderStyle;
    return host;
}

} // namespace

// Only raises the flag and closes nothing here. The reminder tick gets the flag's address through
// MakeHookHost, so the request is there for it to read on its next run.
void COrvantaAddin::StopRiskReminder(LPARAM) {
    AFX_MANAGE_STATE(GetModuleState());
    m_dwReminderStop = 1;
}

void COrvantaAddin::OnRiskReminderTick(LPARAM) {
    AFX_MANAGE_STATE(GetModuleState());
    RiskReminderTick(MakeHookHost(this));
}

// Loads into the global settings object, so the new values are seen wherever that object is used,
// not just by this add-in object.
void COrvantaAddin::ReloadUserDefaults(LPARAM) {
    AFX_MANAGE_STATE(GetModuleState());
    g_UserSysSettings.Load(GetPort(), USERSYS_EVENT_CURRENCY);
}

// Counterpart of OnLogin: g_TradingAddinPresent decides which of the two runs the login checks.
// With the flag set, code 5 runs them here and OnLogin does nothing; code 4 would do nothing in
// either. With it clear, no code runs them here and OnLogin does. Changing one condition without
// the other could run the checks twice or not at all.
void COrvantaAddin::OnLoginEvent(int code) {
    AFX_MANAGE_STATE(GetModuleState());
    if (code == 5 && g_TradingAddinPresent)
        RunLoginChecks(MakeHookHost(this));
}

void COrvantaAddin::OnLogin(LPARAM) {
    AFX_MANAGE_STATE(GetModuleState());
    if (!g_TradingAddinPresent)
        RunLoginChecks(MakeHookHost(this));
}

// Returns nothing, so the host gets no verdict from this hook by a return value.
void COrvantaAddin::OnGroupOpen(IKxClient* client, IFeatureEntry* entry) {
    AFX_MANAGE_STATE(GetModuleState());
    OnGroupOpenHook(MakeHookHost(this), client, entry);
}

// The handler's answer is passed back unchanged. The feature out pointer is not written, here or
// in the other handlers below, so a caller that reads it has to set it beforehand.
int COrvantaAddin::OnFundGroupEntry(IFeatureEntry*, HWND, IFeature*, IFeature**) {
    AFX_MANAGE_STATE(GetModuleState());
    return FundGroupEntry(MakeHookHost(this));
}

int COrvantaAddin::OnFinancGroupEntry(IFeatureEntry*, HWND, IFeature*, IFeature**) {
    AFX_MANAGE_STATE(GetModuleState());
    return FinancGroupEntry(MakeHookHost(this));
}

// Touches no resources or module data and therefore does not switch the module state; a body that
// did would need the switch first.
int COrvantaAddin::OnEntryAlwaysOpen(IFeatureEntry*, HWND, IFeature*, IFeature**) {
    return 1;
}

// Passes on the host's parent window, which most of the handlers here ignore.
int COrvantaAddin::OnRiskLevelQuery(IFeatureEntry*, HWND hParent, IFeature*, IFeature**) {
    AFX_MANAGE_STATE(GetModuleState());
    return RiskLevelQueryEntry(MakeHookHost(this), hParent);
}

// Shares RiskPageEntry with OnOpenRiskResultUrl; only the page constant tells the two apart.
int COrvantaAddin::OnOpenRiskTestUrl(IFeatureEntry*, HWND, IFeature*, IFeature**) {
    AFX_MANAGE_STATE(GetModuleState());
    return RiskPageEntry(MakeHookHost(this), RISK_PAGE_TEST);
}

int COrvantaAddin::OnOpenRiskResultUrl(IFeatureEntry*, HWND, IFeature*, IFeature**) {
    AFX_MANAGE_STATE(GetModuleState());
    return RiskPageEntry(MakeHookHost(this), RISK_PAGE_RESULT);
}

int COrvantaAddin::OnCollectiveAssetNotice(IFeatureEntry*, HWND, IFeature*, IFeature**) {
    AFX_MANAGE_STATE(GetModuleState());
    return CollectiveAssetNoticeEntry(MakeHookHost(this));
}

// The four redirect handlers differ only in the constant given to RedirectEntry, so a mix-up of
// constants would compile and lead to the wrong target.
int COrvantaAddin::RedirectToFundPurchase(IFeatureEntry*, HWND, IFeature*, IFeature**) {
    AFX_MANAGE_STATE(GetModuleState());
    return RedirectEntry(MakeHookHost(this), REDIRECT_FUND_PURCHASE);
}

int COrvantaAddin::RedirectToFundRedemption(IFeatureEntry*, HWND, IFeature*, IFeature**) {
    AFX_MANAGE_STATE(GetModuleState());
    return RedirectEntry(MakeHookHost(this), REDIRECT_FUND_REDEEM);
}

int COrvantaAddin::RedirectToWealthJoin(IFeatureEntry*, HWND, IFeature*, IFeature**) {
    AFX_MANAGE_STATE(GetModuleState());
    return RedirectEntry(MakeHookHost(this), REDIRECT_WEALTH_JOIN);
}

int COrvantaAddin::RedirectToWealthExit(IFeatureEntry*, HWND, IFeature*, IFeature**) {
    AFX_MANAGE_STATE(GetModuleState());
    return RedirectEntry(MakeHookHost(this), REDIRECT_WEALTH_EXIT);
}

// The one handler here that passes its own entry on, so the compliance code can know which entry
// was opened.
int COrvantaAddin::OnInvestorRightsNotice(IFeatureEntry* pEntry, HWND, IFeature*, IFeature**) {
    AFX_MANAGE_STATE(GetModuleState());
    return InvestorRightsNoticeEntry(MakeHookHost(this), pEntry);
}

int COrvantaAddin::OnRepoAgreementNotice(IFeatureEntry*, HWND hParent, IFeature*, IFeature**) {
    AFX_MANAGE_STATE(GetModuleState());
    return RepoAgreementNoticeEntry(MakeHookHost(this), hParent);
}
