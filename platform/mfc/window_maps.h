// A module state's window objects: the permanent ones (attached to their
// window) and the temporary ones that CWnd::FromHandle made for windows with no
// permanent object. Used by the class library's own sources only.
#pragma once

#include "win/types.h"

#include <unordered_map>

class CWnd;

namespace afx_detail {

struct WindowMaps {
    std::unordered_map<HWND, CWnd*> permanent;
    std::unordered_map<HWND, CWnd*> temporary;
};

// Deletes the temporary objects whose windows are gone (all of them when
// `all`). Defined with CWnd.
void DeleteTemporaries(WindowMaps& maps, bool all);
// Lets the windows still attached to a state's permanent objects forget them
// (the state is going away).
void ForgetPermanents(WindowMaps& maps);

} // namespace afx_detail
