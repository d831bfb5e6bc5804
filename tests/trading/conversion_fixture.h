// The conversion screen on the simulated host: holdings of two companies, the fund codes of both,
// the accounts, and the screen's controls by name.
#pragma once

#include "trading_fixture.h"

#include "hostsim/list_control.h"

#include <string>
#include <vector>

namespace converttest {

constexpr int kSource = 6072;
constexpr int kTarget = 6073;
constexpr int kMax = 6074;
constexpr int kRisk = 6013;
constexpr int kShares = 6075;
constexpr int kLarge = 6053;
constexpr int kCharge = 6193;
constexpr int kOk = 6027;
constexpr int kRefTitle = 6020;
constexpr int kHoldList = 100;
constexpr int kRefList = 101;

class ConversionTest : public orvtest::TradingFixture {
protected:
    using orvtest::HostFixture::Key;
    using orvtest::TradingFixture::Key;

    void SetUp() override {
        TradingFixture::SetUp();
        // A fatal failure here leaves SetUp before an answer is registered, and googletest then
        // skips the test body.
        ASSERT_NE(LoadModule(), nullptr);
        Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, "1"}}}));
        Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A0001"}, {426, "000001"}},
                                              hostsim::Row{{417, "A0002"}, {426, "000002"}}}));
        Server().On(2106, hostsim::RowsReply(Holdings()));
        // The row belongs to company 000002, that of fund 220001 in Codes(), while the held funds
        // that name a company are with 000001.
        Server().On(2200, hostsim::RowsReply({hostsim::Row{{391, "L00001"}, {393, "000002"}, {410, "300"}}}));
        Server().On(2116, hostsim::RowsReply(Codes()));
        // 中风险 (medium risk) lies between the 低风险 (low) of 110001 and the 高风险 (high) of 110003 in
        // Codes().
        Server().On(2110, hostsim::RowsReply({hostsim::Row{{182, "中风险"}, {426, "000001"}}}));
        Server().On(2104, hostsim::RowsReply({hostsim::Row{{146, "C0001"}, {1223, "0"}}}));
    }

    // A failed open is recorded but does not stop the test, since a fatal assertion cannot stand
    // in a function that returns a value. The caller can get null back.
    IFeature* Start(const std::string& featureId = "fund.WT_JJZH") {
        LoadSettings();
        IFeature* screen = Open(featureId);
        EXPECT_NE(screen, nullptr) << featureId;
        return screen;
    }

    // Rows 0 and 1 of company 000001, row 2 without a company.
    static std::vector<hostsim::Row> Holdings() {
        return {hostsim::Row{{402, "110001"}, {410, "500.00"}, {426, "000001"}, {429, "1"}},
                hostsim::Row{{402, "110002"}, {410, "20.5"}, {426, "000001"}, {429, "5"}},
                hostsim::Row{{402, "330001"}, {410, "100"}, {429, "7"}}};
    }
    static std::vector<hostsim::Row> Codes() {
        // 110003 shares company 000001 with holding 0 but is not held, which makes it the target
        // in FillForm; 220001 is of the other company.
        return {hostsim::Row{{402, "110001"}, {403, "A"}, {426, "000001"}, {182, "低风险"}},
                hostsim::Row{{402, "110003"}, {403, "C"}, {426, "000001"}, {182, "高风险"}},
                hostsim::Row{{402, "220001"}, {403, "B"}, {426, "000002"}, {182, "中风险"}}};
    }

    std::string Txt(int id) { return TextOf(id); }
    bool HasFocus(int id) { return ::GetFocus() == Item(id); }
    // Sends the click notification straight to the window, so it arrives even while the button is
    // disabled.
    void PressOk() {
        ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kOk, BN_CLICKED),
                       reinterpret_cast<LPARAM>(Item(kOk)));
        Pump();
    }
    // A complete form: holding 0, target 110003, the shares.
    void FillForm(const char* shares = "100") {
        // The default of 100 shares stays below the 500.00 in field 410 of holding 0. OK is not
        // pressed, so a test can still change a field first.
        PickRow(0, kHoldList);
        Pump();
        Type(kTarget, "110003");
        Type(kShares, shares);
    }
};

} // namespace converttest
