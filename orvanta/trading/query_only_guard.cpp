// The query-only guard of the order screens.
#include "orvanta/trading/query_only_guard.h"

#include "orvanta/frame/config_settings.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"

#include "host/ikxguiutility.h"

namespace {

constexpr UINT kInformationOk = 0x40;

} // namespace

BOOL RefuseInQueryOnlyMode(IKxGUIUtility* pGui, HWND hOwner) {
    if (!g_QueryOnlyMode)
        return FALSE;
    if (pGui)
        pGui->MessageBox(GetString(nullptr, IDS_TRADE_QUERY_ONLY), GetString(nullptr, IDS_CAPTION_TIP),
                         kInformationOk, hOwner, nullptr);
    return TRUE;
}
