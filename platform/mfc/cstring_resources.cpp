// CString::LoadString and the resource-ID constructor read the string table of the current
// resource module (AfxGetResourceHandle), as MFC does.
#include "mfc/module_state.h"
#include "mfc/cstring.h"
#include "win/resources.h"

#include <vector>

namespace {

BOOL LoadFromResourceModule(CString& rString, UINT nID) {
    HINSTANCE h = AfxGetResourceHandle();
    // Grow the buffer until the text surely fits: at least two bytes left over, so that no character
    // (one or two bytes) was cut off.
    for (int room = 256; room <= (1 << 18); room *= 2) {
        std::vector<char> buf(static_cast<size_t>(room));
        int n = LoadStringA(h, nID, buf.data(), room);
        if (n <= 0)
            return FALSE;
        if (n + 3 <= room || room == (1 << 18)) {
            rString = CString(buf.data(), n);
            return TRUE;
        }
    }
    return FALSE;
}

const bool g_installed = (SetCStringLoader(&LoadFromResourceModule), true);

} // namespace
