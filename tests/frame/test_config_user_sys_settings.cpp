// The user's currency display switches of the system profile, with the
// defaults of the host configuration profile.
#include "frame/config_fixture.h"

#include "orvanta/frame/user_sys_settings.h"

#include <gtest/gtest.h>

using namespace orvtest;

namespace {

class UserSysSettings : public ConfigFixture {
protected:
    hostsim::ProfileStore& Sys() { return Profile(hostsim::ProfileKind::kSys); }
    hostsim::ProfileStore& Config() { return Profile(hostsim::ProfileKind::kConfig); }
    void Preset(LONG value) { g_showrmb = g_showmy = g_showgb = value; }
};

} // namespace

TEST_F(UserSysSettings, SystemProfileThenUserDefaultsThenOne) {
    Sys().SetValue("SysSet/BZSHOWSET", "showrmb", "0");
    Config().SetValue("DefaultProfileOfUser/SysSet/BZSHOWSET", "showmy", "0");
    Config().SetValue("DefaultProfileOfUser/SysSet/BZSHOWSET", "showrmb", "7");
    Preset(5);
    g_UserSysSettings.Load(&Host(), USERSYS_EVENT_CURRENCY);
    EXPECT_EQ(0, g_showrmb); // the system profile wins over the defaults
    EXPECT_EQ(0, g_showmy);  // from DefaultProfileOfUser
    EXPECT_EQ(1, g_showgb);  // from neither
    // Nothing is written to either profile.
    EXPECT_TRUE(Sys().TakeWrites().empty());
    EXPECT_TRUE(Config().TakeWrites().empty());
}

TEST_F(UserSysSettings, OnlyTheCurrencyEventReadsTheSwitches) {
    Sys().SetValue("SysSet/BZSHOWSET", "showrmb", "0");
    Preset(5);
    g_UserSysSettings.Load(&Host(), 25);
    EXPECT_EQ(5, g_showrmb);
    g_UserSysSettings.Load(nullptr, USERSYS_EVENT_CURRENCY);
    EXPECT_EQ(5, g_showrmb);
}

// The loader reads them last, with the currency event.
TEST_F(UserSysSettings, LoadedWithTheConfiguration) {
    Sys().SetValue("SysSet/BZSHOWSET", "showgb", "0");
    Preset(5);
    Load();
    EXPECT_EQ(1, g_showrmb);
    EXPECT_EQ(1, g_showmy);
    EXPECT_EQ(0, g_showgb);
}
