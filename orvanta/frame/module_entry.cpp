// The module's entry points: start-up when the library is loaded, shut-down
// when it is unloaded, and the one exported function through which the host
// gets the add-in object.
//
// Start-up runs from a load-time constructor, before the static initialisers
// of the library's other files (this file comes first in the link). What it
// reaches is therefore built on first use (function-local statics) or is
// constant data, never an object that waits for its file's initialiser.
#include "orvanta/frame/orvanta_app.h"

#include "mfc/module_entry.h"

AFX_MODULE_ENTRY_POINTS(OrvantaModuleLoad, OrvantaModuleUnload)

// The add-in object of the started module; it creates nothing.
extern "C" __attribute__((visibility("default"))) IAddin* Addin_GetObject() {
    return TheApp().m_pAddin;
}
