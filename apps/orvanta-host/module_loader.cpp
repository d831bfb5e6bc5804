/*
 * Finds the module's library file and has hostsim load it. ModuleCandidates lists the paths,
 * starting from ProgramDir when none is given, and LoadModule takes the first that is a regular
 * file.
 */
#include "module_loader.h"

#include "hostsim/addin_loader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace orvhost {

namespace {

const char kModuleFile[] = "liborvanta.so";

bool IsFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDir(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::string ProgramDir() {
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) {
        return std::string();
    }
    // readlink does not end its result with a zero, so the string is built from the length
    // returned.
    std::string path(buffer, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::vector<std::string> ModuleCandidates(const std::string& given) {
    std::vector<std::string> out;
    if (!given.empty()) {
        // A given path is the one candidate: when it is wrong there is no fallback to the default
        // places.
        out.push_back(IsDir(given) ? given + "/" + kModuleFile : given);
        return out;
    }
    std::string dir = ProgramDir();
    if (!dir.empty()) {
        out.push_back(dir + "/" + kModuleFile);
        out.push_back(dir + "/../../orvanta/" + kModuleFile);
    }
    return out;
}

bool LoadModule(const std::string& given, LoadedModule* pModule, std::string* pError) {
    std::vector<std::string> candidates = ModuleCandidates(given);
    std::string looked;
    for (const std::string& path : candidates) {
        if (!IsFile(path)) {
            looked += (looked.empty() ? "" : ", ") + path;
            continue;
        }
        char resolved[PATH_MAX];
        // dlopen searches the library directories for a name without a slash; the absolute path
        // from realpath rules that out. If realpath fails, the path is used as it is.
        std::string full = realpath(path.c_str(), resolved) ? std::string(resolved) : path;
        hostsim::LoadedAddin loaded = hostsim::LoadAddinLibrary(full, pError);
        if (!loaded.addin) {
            // A file that exists but does not load ends the search, with the loader's reason in
            // pError. Later candidates are not tried and pModule is left unchanged.
            return false;
        }
        pModule->path = full;
        pModule->handle = loaded.handle;
        pModule->addin = loaded.addin;
        return true;
    }
    *pError = std::string("the module ") + kModuleFile +
              " was not found (looked at: " + (looked.empty() ? std::string("nowhere") : looked) +
              "); give its path with --module";
    return false;
}

} // namespace orvhost
