#include "orvanta/compliance/dialog_owner.h"

#include "host/iaddinport.h"

#include <cstring>

namespace {

// OpenHostPage's arguments for the page window.
const int kHostPageKind = 122;

} // namespace

HWND FindDialogOwner(IAddinPort* pPort) {
    if (!pPort)
        return nullptr;
    if (pPort->HasWebView())
        return pPort->GetMainWnd();
    unsigned char block[HOST_PAGE_BLOCK_SIZE] = {};
    pPort->OpenHostPage("", 0, kHostPageKind, block, 1, 0, 0, 0, 0);
    // The handle sits at an unaligned offset: copy it out byte by byte.
    HWND hPage = nullptr;
    static_assert(HOST_PAGE_BLOCK_HWND_OFFSET + sizeof(HWND) <= HOST_PAGE_BLOCK_SIZE,
                  "the page window lies inside the block");
    memcpy(&hPage, block + HOST_PAGE_BLOCK_HWND_OFFSET, sizeof(hPage));
    return hPage ? hPage : pPort->GetMainWnd();
}
