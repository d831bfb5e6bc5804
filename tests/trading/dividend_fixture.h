// The dividend-method screen on the simulated host: holdings of two companies with their current
// methods and charge types, the accounts at both, the fund information of each code, the current
// method (2138) and the change (2114), and the screen's controls by name.
#pragma once

#include "trading_fixture.h"

#include "hostsim/list_control.h"

#include <string>
#include <vector>

namespace dividendtest {

constexpr int kCode = 6002;
constexpr int kName = 6004;
constexpr int kNav = 6005;
constexpr int kNavLabel = 6194;
constexpr int kCurrentLabel = 6187;
constexpr int kCurrent = 6076;
constexpr int kMethod = 6077;
constexpr int kCharge = 6193;
constexpr int kOk = 6027;
constexpr int kList = 100;

class DividendTest : public orvtest::TradingFixture {
protected:
    using orvtest::HostFixture::Key;
    using orvtest::TradingFixture::Key;

    void SetUp() override {
        TradingFixture::SetUp();
        ASSERT_NE(LoadModule(), nullptr);
        Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, "1"}}}));
        Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A0001"}, {426, "000001"}},
                                              hostsim::Row{{417, "A0002"}, {426, "000002"}}}));
        Server().On(2106, hostsim::RowsReply(Holdings()));
        Server().On(2210, hostsim::RowsReply({hostsim::Row{{390, "L0001"}, {393, "000003"}}}));
        Server().On(2200,
                    hostsim::RowsReply({hostsim::Row{{391, "A30001"}, {393, "000003"}, {475, "红利转投"}}}));
        Server().On(2110, {{402, "110001"}},
                    hostsim::RowsReply({hostsim::Row{{403, "甲基金"}, {406, "1.2345"}, {426, "000001"}}}));
        Server().On(2110, {{402, "110002"}},
                    hostsim::RowsReply({hostsim::Row{{403, "乙基金"}, {406, "2.0000"}, {426, "000002"}}}));
        Server().On(2110, {{402, "A30001"}},
                    hostsim::RowsReply({hostsim::Row{{403, "集合理财"}, {406, "1.0000"}, {426, "000003"}}}));
        Server().On(2138, hostsim::RowsReply({hostsim::Row{{445, "  现金分红  "}}}));
        Server().On(2114, hostsim::RowsReply({hostsim::Row{{146, "C0001"}}}));
    }

    IFeature* Start(const std::string& featureId = "fund.WT_JJFHSZ") {
        LoadSettings();
        IFeature* screen = Open(featureId);
        EXPECT_NE(screen, nullptr) << featureId;
        return screen;
    }

    static std::vector<hostsim::Row> Holdings() {
        return {
            hostsim::Row{{402, "110001"}, {403, "甲基金"}, {426, "000001"}, {429, "1"}, {475, "红利转投"}},
            hostsim::Row{{402, "110002"}, {403, "乙基金"}, {426, "000002"}, {429, "2"}, {475, "现金分红"}}};
    }

    std::string Txt(int id) { return TextOf(id); }
    bool HasFocus(int id) { return ::GetFocus() == Item(id); }
    void PressOk() {
        ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kOk, BN_CLICKED),
                       reinterpret_cast<LPARAM>(Item(kOk)));
        Pump();
    }
    // The row report the list sends on a double click, for rows the list does not show.
    void ActivateRow(const char* report) {
        ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, kList, reinterpret_cast<LPARAM>(report));
        Pump();
    }
};

} // namespace dividendtest
