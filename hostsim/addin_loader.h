// Loading a plug-in module as the terminal does: dlopen, then its one export
// Addin_GetObject. A module is loaded once for the life of the process and never
// unloaded.
#pragma once

#include "host/iaddin.h"

#include <string>

namespace hostsim {

// The module's Addin_GetObject, or null when the library exports none.
ADDIN_GETOBJECT_PROC FindAddinEntry(void* libraryHandle);

struct LoadedAddin {
    void* handle = nullptr;
    IAddin* addin = nullptr;
};

// Loads the library at path (once per path and process) and asks it for its add-in
// object. On failure returns an empty result and says why in *error.
LoadedAddin LoadAddinLibrary(const std::string& path, std::string* error);

} // namespace hostsim
