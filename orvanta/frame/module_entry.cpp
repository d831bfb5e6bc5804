// The module's entry points: the one exported function through which the host
// gets the add-in object, and shut-down when the library is unloaded.
//
// Start-up runs when the host first asks for the add-in object rather than
// from a load-time constructor: load-time constructors of the library run in
// link order, this file's first, before the static objects of the other files
// (the string table's sections among them) are initialised.
#include "orvanta/frame/orvanta_app.h"

namespace {

__attribute__((destructor)) void OrvantaUnloadEntry() {
    OrvantaModuleUnload();
}

} // namespace

extern "C" __attribute__((visibility("default"))) IAddin* Addin_GetObject() {
    static const BOOL started = OrvantaModuleLoad();
    (void)started;
    return TheApp().m_pAddin;
}
