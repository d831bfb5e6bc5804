// The query-only guard of the order screens.
#include "orvanta/trading/query_only_guard.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"

#include "host/ikxguiutility.h"

namespace {

// Stops an order while g_QueryOnlyMode is set, telling the user why in a host box; callers go on
// only after FALSE.
constexpr UINT kInformationOk = 0x40;

} // namespace

BOOL RefuseInQueryOnlyMode(IKxGUIUtility* pGui, HWND hOwner) {
    if (!g_QueryOnlyMode)
        return FALSE;
    if (pGui)
        pGui->MessageBox(GetString(nullptr, IDS_QUERY_ONLY_NO_TRADE), GetString(nullptr, IDS_CAPTION_TIP),
                         kInformationOk, hOwner, nullptr);
    // The refusal does not depend on the box: without a GUI utility the order is still stopped,
    // silently.
    return TRUE;
}
