// Finding and loading the module (liborvanta.so) the way the terminal loads a
// plug-in: dlopen, then its one export Addin_GetObject.
#pragma once

#include "host/iaddin.h"

#include <string>
#include <vector>

namespace orvhost {

// The folder of the running program ("" when it cannot be told).
std::string ProgramDir();

// Where the module is looked for, in order: the given path (a file, or a
// folder holding liborvanta.so) when there is one; else beside the program,
// then in the build tree's orvanta/ folder next to apps/orvanta-host/.
std::vector<std::string> ModuleCandidates(const std::string& given);

struct LoadedModule {
    std::string path;
    void* handle = nullptr;
    IAddin* addin = nullptr;
};

// Loads the first candidate that exists. False with a reason naming every
// place looked at, or why the module found could not be used.
bool LoadModule(const std::string& given, LoadedModule* pModule, std::string* pError);

} // namespace orvhost
