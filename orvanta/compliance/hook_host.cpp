/*
 * Shows the host's message box for the hooks and entries; a null text becomes an empty one, and a
 * null port leaves the box without an owner.
 */
#include "orvanta/compliance/hook_host.h"

#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/string_table.h"

#include "host/iaddinport.h"
#include "host/ikxguiutility.h"

int HookBox(const ComplianceHookHost& host, LPCSTR pszText, UINT nFlags) {
    if (!host.pGui)
        return 0;
    HWND hOwner = host.pPort ? host.pPort->GetMainWnd() : nullptr;
    return host.pGui->MessageBox(pszText ? pszText : "", GetString(nullptr, IDS_CAPTION_TIP), nFlags, hOwner,
                                 nullptr);
}
