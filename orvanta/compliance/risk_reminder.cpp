#include "orvanta/compliance/risk_reminder.h"

#include "orvanta/compliance/compliance_state.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/screen_utils.h"
#include "orvanta/support/string_table.h"

#include "host/iaddin.h"
#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "win/clock.h"
#include "win/window.h"

namespace {

constexpr long long kDaySeconds = 86400;
constexpr long long kMaxPeriodMinutes = 1440;
constexpr UINT kReminderFlags = 0x41; // OK and Cancel, information icon
const char kDialogClass[] = "#32770";
const char kStockAssessment[] = "CP_TZFXCP";

// The day of g_TSFXNextTime; -1 until the first tick (the loader's value counts as today's).
long long g_nDueDay = -1;

// Days since 1970-01-01 of a civil date.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The time of day with the current user's offset (IKxUser::Op39, seconds), and its day. An offset
// that carries the time past midnight, forwards or backwards, moves the day.
struct ReminderClock {
    long long nDay;
    long long nSeconds;
    BOOL bWorkday;
};

ReminderClock Now(IAddinPort* pPort) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    ReminderClock clock{};
    clock.bWorkday = (now.wDayOfWeek == 0 || now.wDayOfWeek == 6) ? FALSE : TRUE;
    long long nSeconds = now.wHour * 3600LL + now.wMinute * 60LL + now.wSecond;
    if (IKxUser* pUser = pPort ? pPort->GetCurrentUser() : nullptr) {
        nSeconds += pUser->Op39();
        pUser->Release();
    }
    long long nDay = DaysFromCivil(now.wYear, now.wMonth, now.wDay);
    long long nCarry = nSeconds / kDaySeconds;
    nSeconds %= kDaySeconds;
    if (nSeconds < 0) {
        nSeconds += kDaySeconds;
        --nCarry;
    }
    clock.nDay = nDay + nCarry;
    clock.nSeconds = nSeconds;
    return clock;
}

// The next reminder one period after now; past midnight it is the next day's time.
void Reschedule(const ReminderClock& clock) {
    const long long nNext = clock.nSeconds + RiskReminderPeriod();
    g_TSFXNextTime = static_cast<LONG>(nNext % kDaySeconds);
    g_nDueDay = clock.nDay + nNext / kDaySeconds;
}

void SetNext(long long nSeconds, const ReminderClock& clock) {
    g_TSFXNextTime = static_cast<LONG>(nSeconds);
    g_nDueDay = clock.nDay;
}

// Whether a host dialog of that title is open.
BOOL HostDialogOpen(UINT nTitle) {
    LPCSTR pszTitle = GetString(nullptr, nTitle);
    return pszTitle[0] != '\0' && FindWindowA(kDialogClass, pszTitle) != nullptr;
}

// 1 when the investor is to be reminded: the stock record holds a status, and it says not
// assessed without a completed questionnaire.
BOOL StockAssessmentMissing(IAddinPort* pPort) {
    RiskFlags flags{};
    if (!ReadStockRiskFlags(pPort, &flags))
        return FALSE;
    if (flags.nHaveStatus == 0)
        return FALSE;
    return flags.nState == 0 && flags.nCompleted == 0;
}

BOOL Stopped(const ComplianceHookHost& host) {
    return host.pdwReminderStop && *host.pdwReminderStop != 0;
}

} // namespace

long long RiskReminderPeriod() {
    long long nMinutes = g_TSFXTIMEZQ;
    if (nMinutes < 1)
        nMinutes = 1;
    if (nMinutes > kMaxPeriodMinutes)
        nMinutes = kMaxPeriodMinutes;
    return nMinutes * 60;
}

void RiskReminderTick(const ComplianceHookHost& host) {
    // 1. Off.
    if (Stopped(host) || g_GPCP == 0 || g_FXDSQ == 0)
        return;
    // 2. The day.
    IAddinPort* pPort = host.pPort;
    ReminderClock clock = Now(pPort);
    if (host.pdwWorkday)
        *host.pdwWorkday = clock.bWorkday ? 1 : 0;
    if (!pPort)
        return;
    // The loader's next time is today's; a day further ahead than a reschedule can reach means the
    // clock went back: the next time counts as today's again.
    if (g_nDueDay < 0 || g_nDueDay > clock.nDay + 1)
        g_nDueDay = clock.nDay;
    // 3. The window.
    const long long nStart = HhmmToSeconds(g_TSFXTIMESW);
    const long long nEnd = HhmmToSeconds(g_TSFXTIMESE);
    // 4. Not now: one period ahead.
    if (!pPort->IsOnline() || g_TZFXCPInProgress || pPort->Op64()) {
        Reschedule(clock);
        return;
    }
    // 5. Inside the window of a workday.
    if (clock.bWorkday && nStart <= clock.nSeconds && clock.nSeconds <= nEnd) {
        SetNext(nEnd, clock);
        return;
    }
    // 6. The first tick after the window (or after start-up).
    if (g_TSFXNextTime == nEnd) {
        Reschedule(clock);
        return;
    }
    // 7. Not due yet.
    if (clock.nDay < g_nDueDay || (clock.nDay == g_nDueDay && clock.nSeconds < g_TSFXNextTime))
        return;
    // 8. A reminder box is open already.
    if (host.pdwReminderBox && *host.pdwReminderBox != 0)
        return;
    // 9. The host's own prompts are open: one period ahead.
    if (HostDialogOpen(IDS_EXIT_CONFIRM_CAPTION) || HostDialogOpen(IDS_CAPTION_TIP)) {
        Reschedule(clock);
        return;
    }
    // 10. Only an investor whose record says the stock assessment is missing.
    if (!StockAssessmentMissing(pPort))
        return;
    // 11. The box.
    if (host.pdwReminderBox)
        *host.pdwReminderBox = 1;
    LPCSTR pszText = g_DSQTSTIPE[0] != '\0' ? g_DSQTSTIPE : GetString(nullptr, IDS_OWN_STOCK_NOT_ASSESSED);
    const DWORD dwStyle = host.pdwReminderStyle ? *host.pdwReminderStyle : 0;
    const int nAnswer = HookBox(host, pszText, kReminderFlags | dwStyle);
    // 12. Left without OK or Cancel, stopped meanwhile, or the host is busy: the box flag stays.
    IAddinPort* pPortNow = host.pAddin ? host.pAddin->GetPort() : pPort;
    if ((nAnswer != IDOK && nAnswer != IDCANCEL) || Stopped(host) || !pPortNow || pPortNow->Op64())
        return;
    // 13. The next reminder one period after the answer.
    if (host.pdwReminderBox)
        *host.pdwReminderBox = 0;
    Reschedule(Now(pPortNow));
    // 14. OK: the questionnaire.
    if (nAnswer == IDOK)
        pPortNow->OpenFeature(kStockAssessment, 1);
}
