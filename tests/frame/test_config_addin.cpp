// IAddin::LoadSettings of the module runs the configuration loader: what the
// host sees of it when the terminal loads the module and asks it to load its
// configuration.
#include "fixture/host_fixture.h"

#include "host/protocol.h"

#include <gtest/gtest.h>

using namespace orvtest;

namespace {

class ConfigThroughAddin : public HostFixture {};

} // namespace

TEST_F(ConfigThroughAddin, LoadSettingsRunsTheLoader) {
    hostsim::ProfileResult r = Profile(hostsim::ProfileKind::kClient).LoadUtf8(u8R"(<ROOT>
      <LoginInfo QSID="32"/>
      <Configs>
        <WTFUNC><JJCP Val="1"/></WTFUNC>
        <WTCONTROL><KFSJJQC Val="1"/></WTCONTROL>
        <TOTAL><WTGN Val="1"/><WTGN_01 Val="2144"/></TOTAL>
      </Configs>
    </ROOT>)");
    ASSERT_TRUE(r.ok()) << r.message;
    ASSERT_NE(nullptr, LoadModule());
    LoadSettings();

    EXPECT_EQ(1, Records().LastState("fund.WT_JJZNDTEX")); // firm variant 32's default
    EXPECT_EQ(1, Records().LastState("CX_TZFXXXCX"));      // the server's function list
    EXPECT_EQ(1, Records().LastState("fund.JJCP"));
    EXPECT_EQ(1, Records().LastState("TCKHXZ"));
    ASSERT_EQ(1u, Records().Calls("Op131.Op6").size());
    EXPECT_EQ("开放式基金", Records().Calls("Op131.Op6")[0].args[1]);

    // The fund status is asked of the server, to the add-in's own sink.
    std::vector<hostsim::Request> requests = Requests(FUNC_RISK_STATUS_QUERY);
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(hostsim::SendMode::Async, requests[0].mode);
    EXPECT_EQ(0, requests[0].tag);
    EXPECT_NE(nullptr, requests[0].sink);
    EXPECT_TRUE(requests[0].fields.empty());
}
