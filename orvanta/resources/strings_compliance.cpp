// String table of the compliance subsystem: the gate before a screen opens, the login-time and
// timed checks, the suitability check, the questionnaires and the notice, reading and consent
// dialogs that the other subsystems open.
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_compliance.h"

const STRINGRESOURCE g_ComplianceStrings[] = {
    // The notice and reading-confirmation dialogs.
    {IDS_NOTICE_CAPTION, "系统公告"},
    {IDS_INVESTOR_UNDERTAKING, "投资者承诺函"},
    // The assessment prompt that the risk-information query shows as well.
    {IDS_ASSESS_NOW_PROMPT, "您尚未进行风险承受能力评估，是否马上进行评估？"},
};
const size_t g_ComplianceStringCount = sizeof(g_ComplianceStrings) / sizeof(g_ComplianceStrings[0]);
