// The host's four profile stores: the client profile, the user profile, the host
// configuration profile and the system profile. Each starts as an empty ROOT
// element and can be loaded from and saved to its file of a data folder
// ("client.xml", "user.xml", "config.xml", "sys.xml").
#pragma once

#include "hostsim/profile_store.h"

#include <string>

namespace hostsim {

enum class ProfileKind { kClient, kUser, kConfig, kSys };

// "client", "user", "config", "sys".
const char* ProfileKindName(ProfileKind kind);
// "client.xml", "user.xml", "config.xml", "sys.xml".
const char* ProfileFileName(ProfileKind kind);
// The kind of a name as ProfileKindName gives it; false for any other text.
bool ParseProfileKind(const std::string& name, ProfileKind* pKind);

class ProfileStores {
public:
    ProfileStores() = default;
    ProfileStores(const ProfileStores&) = delete;
    ProfileStores& operator=(const ProfileStores&) = delete;

    ProfileStore& Get(ProfileKind kind);
    ProfileStore& client() { return m_client; }
    ProfileStore& user() { return m_user; }
    ProfileStore& config() { return m_config; }
    ProfileStore& sys() { return m_sys; }

    // Loads the four files of a folder. A missing file gives an empty store; any
    // other failure leaves all four stores as they were and names the file.
    ProfileResult LoadDir(const std::string& dir);
    // Saves the four stores into a folder (each through a temporary file).
    ProfileResult SaveDir(const std::string& dir);
    // Each store back to an empty ROOT.
    void ClearAll();

private:
    ProfileStore m_client;
    ProfileStore m_user;
    ProfileStore m_config;
    ProfileStore m_sys;
};

} // namespace hostsim
