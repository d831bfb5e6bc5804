// The add-in's login, group and reminder hooks and its handler entries on the simulated host: the
// answers fixture with every switch these read set to off, so that each test turns on what it needs.
#pragma once

#include "compliance/own_answers_fixture.h"

#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"

namespace hooktest {

using owntest::kUser;

class HooksFixture : public owntest::OwnAnswersFixture {
protected:
    void SetUp() override {
        OwnAnswersFixture::SetUp();
        g_TradingAddinPresent = FALSE;
        g_DZHTFXCHECK = 0;
        g_LOGINSDX = FALSE;
        g_LANDCHECKGP = 0;
        g_LANDCHECKJJCP = 0;
        g_LANDCHECKDZHF = 0;
        g_LANDCheck = 0;
        g_JJCXZH = 0;
        g_LCCXZH = 0;
        g_GDJJFX = 0;
        g_FXDSQ = 0;
        g_TSFXTIMEZQ = 10;
        g_TSFXNextTime = 15 * 3600 + 30 * 60;
        OWN_SET_TEXT(g_DSQTSTIPE, "");
        OWN_SET_TEXT(g_Fund_URL, "");
        OWN_SET_TEXT(g_fxcxdyurl, "");
        OWN_SET_TEXT(g_MRQVTipInfo, "");
    }

    // The requests the module sent, as "func/tag" in order.
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const hostsim::Request& r : AllRequests())
            out.push_back(std::to_string(r.funcNo) + "/" + std::to_string(r.tag));
        return out;
    }
    // The login data the host keeps in the client profile.
    void LoginData(const char* state, const char* customerType = nullptr) {
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient).SetValue("UID", "F1223", state));
        if (customerType) {
            ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient).SetValue("UID", "F450", customerType));
        }
    }
};

} // namespace hooktest
