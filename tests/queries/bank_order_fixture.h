// The bank wealth-product order screen on the simulated host: products, holdings and accounts
// answered by the server, and helpers to choose a product and place an order.
#pragma once

#include "query_fixture.h"

#include <string>
#include <vector>

namespace banktest {

constexpr int kCode = 6002;
constexpr int kName = 6004;
constexpr int kNav = 6005;
constexpr int kAvailable = 6006;
constexpr int kAmount = 6009;
constexpr int kAmountLabel = 6029;
constexpr int kUnit = 6278;
constexpr int kRedeemable = 6012;
constexpr int kAll = 7385;
constexpr int kOrder = 7391;
constexpr int kList = 100;

class BankOrderTest : public querytest::QueryScreenTest {
protected:
    // A key pressed in a control (the profile's Key of the query fixture hides the host's).
    void Press(int id, UINT vk) { orvtest::HostFixture::Key(id, vk); }

    void SetUp() override {
        QueryScreenTest::SetUp();
        Server().On(
            2256, hostsim::RowsReply({
                      hostsim::Row{{1136, "BK0001"}, {403, "稳健一号"}, {393, "C01"}, {425, "1"}, {397, "1"}},
                      hostsim::Row{{1136, "BK0002"}, {403, "成长二号"}, {393, "C02"}, {425, "0"}, {397, "0"}},
                  }));
        Server().On(2258,
                    hostsim::RowsReply({
                        hostsim::Row{{1136, "BK0001"}, {403, "稳健一号"}, {393, "C01"}, {410, "1500.50"}},
                    }));
        Server().On(2262, hostsim::RowsReply({
                              hostsim::Row{{393, "C01"}, {417, "ACC-C01"}, {426, "C01"}, {453, "X01"}},
                              hostsim::Row{{393, "C02"}, {417, "ACC-C02"}, {426, "C02"}, {453, "X02"}},
                          }));
        Server().On(
            2110, hostsim::RowsReply({
                      hostsim::Row{
                          {403, "稳健一号"}, {426, "C01"}, {406, "1.0230"}, {250, "P250"}, {301, "50000.00"}},
                  }));
        Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "W0001"}}}));
    }
};

} // namespace banktest
