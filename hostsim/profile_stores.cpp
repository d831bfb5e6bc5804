// The four profile stores of the simulated host.
#include "hostsim/profile_stores.h"

namespace hostsim {
namespace {

// LoadDir pairs entry i with fresh[i] in both of its loops, so this list must stay as long as that
// array of four.
const ProfileKind kAllKinds[] = {ProfileKind::kClient, ProfileKind::kUser, ProfileKind::kConfig,
                                 ProfileKind::kSys};

// An empty folder gives the bare file name, which is then relative to the working directory. The
// slash is not doubled: "data" and "data/" both give "data/user.xml".
std::string Join(const std::string& dir, const char* file) {
    if (dir.empty())
        return file;
    return dir.back() == '/' ? dir + file : dir + "/" + file;
}

} // namespace

const char* ProfileKindName(ProfileKind kind) {
    switch (kind) {
    case ProfileKind::kClient:
        return "client";
    case ProfileKind::kUser:
        return "user";
    case ProfileKind::kConfig:
        return "config";
    case ProfileKind::kSys:
        return "sys";
    }
    return "";
}

const char* ProfileFileName(ProfileKind kind) {
    switch (kind) {
    case ProfileKind::kClient:
        return "client.xml";
    case ProfileKind::kUser:
        return "user.xml";
    case ProfileKind::kConfig:
        return "config.xml";
    case ProfileKind::kSys:
        return "sys.xml";
    }
    return "";
}

// The comparison is exact, so "Client" is refused. *pKind is written only on success; a caller
// that ignores a false result keeps its old value.
bool ParseProfileKind(const std::string& name, ProfileKind* pKind) {
    for (ProfileKind kind : kAllKinds) {
        if (name == ProfileKindName(kind)) {
            *pKind = kind;
            return true;
        }
    }
    return false;
}

// kClient leaves the switch and shares the last return, so a reference to a store comes back on
// every path.
ProfileStore& ProfileStores::Get(ProfileKind kind) {
    switch (kind) {
    case ProfileKind::kUser:
        return m_user;
    case ProfileKind::kConfig:
        return m_config;
    case ProfileKind::kSys:
        return m_sys;
    case ProfileKind::kClient:
        break;
    }
    return m_client;
}

ProfileResult ProfileStores::LoadDir(const std::string& dir) {
    // Everything is read into fresh stores first, so that a failure changes nothing.
    ProfileStore fresh[4];
    for (int i = 0; i < 4; ++i) {
        ProfileResult r = fresh[i].LoadFile(Join(dir, ProfileFileName(kAllKinds[i])));
        // The fresh store stays as constructed, and the swap below puts it in place of what that
        // kind held before.
        if (r.code == ProfileResult::kFileMissing)
            continue;
        if (!r.ok())
            return r;
    }
    for (int i = 0; i < 4; ++i)
        Get(kAllKinds[i]).SwapContent(fresh[i]);
    return ProfileResult::Ok();
}

// Stops at the first failure without undoing earlier files: when the config file fails, client and
// user are already written and sys is not tried.
ProfileResult ProfileStores::SaveDir(const std::string& dir) {
    for (ProfileKind kind : kAllKinds) {
        ProfileResult r = Get(kind).SaveFile(Join(dir, ProfileFileName(kind)));
        if (!r.ok())
            return r;
    }
    return ProfileResult::Ok();
}

void ProfileStores::ClearAll() {
    for (ProfileKind kind : kAllKinds)
        Get(kind).Clear("ROOT");
}

} // namespace hostsim
