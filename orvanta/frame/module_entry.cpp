// The module's entry points: start-up and shut-down as the library is loaded
// and unloaded, and the one exported function through which the host gets the
// add-in object.
#include "orvanta/frame/orvanta_app.h"

#include "mfc/module_entry.h"

AFX_MODULE_ENTRY_POINTS(OrvantaModuleLoad, OrvantaModuleUnload)

extern "C" __attribute__((visibility("default"))) IAddin* Addin_GetObject() {
    return TheApp().m_pAddin;
}
