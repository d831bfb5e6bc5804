// Start-up and shut-down of a module: its application object's InitInstance
// when the shared library is loaded and ExitInstance when it is unloaded.
//
// A module keeps its start-up in two functions of its own code, for example
//
//     BOOL OrvantaModuleLoad() {     // builds what must exist first, then:
//         TheApp();                  // the application object (a function-local static)
//         return AfxModuleStartup(AfxGetStaticModuleState(), GetModuleResourceInstance());
//     }
//     void OrvantaModuleUnload() { AfxModuleShutdown(AfxGetStaticModuleState()); }
//
// and names them in the one source file that only the shared library has:
//
//     AFX_MODULE_ENTRY_POINTS(OrvantaModuleLoad, OrvantaModuleUnload)
//
// which runs them when the library is loaded (after its static initialisers
// of that file) and unloaded (before its static objects are destroyed). A
// test that links the module's code statically calls the same two functions
// itself. The order of static initialisation across source files is not
// fixed, so the application object should be built by the load function (a
// function-local static) rather than be a plain global.
#pragma once

#include "mfc/module_state.h"

// Sets the state's instance and resource handles (when hInstance is not null),
// makes the state current and runs its application object's InitInstance; when
// that fails, ExitInstance runs at once. Returns InitInstance's result (FALSE
// when the state has no application object). A second call does nothing and
// answers TRUE.
BOOL AfxModuleStartup(AFX_MODULE_STATE* pModuleState, HINSTANCE hInstance);
// Runs ExitInstance (with the state current) when start-up succeeded, and
// returns its result; 0 otherwise.
int AfxModuleShutdown(AFX_MODULE_STATE* pModuleState);

#define AFX_MODULE_ENTRY_POINTS(loadFn, unloadFn)                                                            \
    __attribute__((constructor)) static void AfxModuleLoadEntry_() {                                         \
        (void)(loadFn)();                                                                                    \
    }                                                                                                        \
    __attribute__((destructor)) static void AfxModuleUnloadEntry_() {                                        \
        (unloadFn)();                                                                                        \
    }
