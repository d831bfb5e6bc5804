/*
 * Turns a library path into an add-in object by opening the library, finding its entry and calling
 * it; the first step that fails writes the error text and ends the call.
 */
#include "hostsim/addin_loader.h"

#include <dlfcn.h>

#include <cstdint>
#include <map>

namespace hostsim {

ADDIN_GETOBJECT_PROC FindAddinEntry(void* libraryHandle) {
    if (!libraryHandle) {
        return nullptr;
    }
    // dlsym hands out an object pointer; go through an integer to make it a function pointer.
    const auto address = reinterpret_cast<uintptr_t>(dlsym(libraryHandle, ADDIN_GETOBJECT_NAME));
    return reinterpret_cast<ADDIN_GETOBJECT_PROC>(address);
}

LoadedAddin LoadAddinLibrary(const std::string& path, std::string* error) {
    static std::map<std::string, void*> loaded;
    // A new path starts as null, and a failed dlopen leaves null here, so a later call tries
    // again.
    void*& handle = loaded[path];
    if (!handle) {
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (!handle) {
        // Kept in a variable because reading dlerror clears it.
        const char* why = dlerror();
        *error = "cannot load the module " + path + ": " + (why ? why : "unknown reason");
        return {};
    }
    ADDIN_GETOBJECT_PROC getObject = FindAddinEntry(handle);
    if (!getObject) {
        *error = path + " exports no " + ADDIN_GETOBJECT_NAME;
        return {};
    }
    // Asked on every call, even when the handle came from the map.
    IAddin* addin = getObject();
    if (!addin) {
        *error = std::string(ADDIN_GETOBJECT_NAME) + " of " + path + " answered no add-in object";
        return {};
    }
    return {handle, addin};
}

} // namespace hostsim
