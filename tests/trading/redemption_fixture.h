// The redemption screen on the simulated host: the module loaded as the terminal loads it, the
// firm variant and configuration keys of each test, holdings answers of the three kinds, and the
// screen's controls by name.
#pragma once

#include "trading_fixture.h"

#include "hostsim/list_control.h"
#include "win/controls.h"

#include <string>
#include <vector>

namespace redeemtest {

// Controls of template 6015.
constexpr int kCode = 6002;
constexpr int kName = 6004;
constexpr int kNavDate = 7404;
constexpr int kNav = 6005;
constexpr int kNavLabel = 6194;
constexpr int kAvailable = 6006;
constexpr int kRedeemable = 6012;
constexpr int kAll = 7385;
constexpr int kShares = 6056;
constexpr int kLarge = 6053;
constexpr int kDate = 6066;
constexpr int kCharge = 6193;
constexpr int kOrder = 6027;
constexpr int kHint = 6016;
constexpr int kTips = 6253;
constexpr int kWords = 7312;
constexpr int kListId = 100;

class RedemptionTest : public orvtest::TradingFixture {
protected:
    // Both: a configuration key, and a key pressed in a control.
    using orvtest::HostFixture::Key;
    using orvtest::TradingFixture::Key;

    void SetUp() override {
        TradingFixture::SetUp();
        ASSERT_NE(LoadModule(), nullptr);
        // The risk status the configuration asks for when it loads.
        Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, "1"}}}));
        Server().On(2126, hostsim::RowsReply(FundAccounts()));
        Server().On(2210, hostsim::RowsReply({hostsim::Row{{390, "L0001"}, {393, "000088"}}}));
        Server().On(2106, hostsim::RowsReply(FundHoldings()));
        Server().On(2200, hostsim::RowsReply(WealthHoldings()));
        Server().On(104, hostsim::RowsReply({hostsim::Row{{132, "1"}, {301, "9.99"}},
                                             hostsim::Row{{132, "0"}, {301, "5000.00"}}}));
        Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "N0001"}}}));
        Server().On(2110, hostsim::RowsReply({hostsim::Row{{403, "X"}, {426, "000001"}, {301, "1.00"}}}));
    }

    // Loads the configuration (after Variant and Key) and opens the entry.
    IFeature* Start(const std::string& featureId = "fund.WT_JJSH") {
        LoadSettings();
        IFeature* screen = Open(featureId);
        EXPECT_NE(screen, nullptr) << featureId;
        return screen;
    }

    static std::vector<hostsim::Row> FundAccounts() {
        return {hostsim::Row{{417, "A0001"}, {426, "000001"}}, hostsim::Row{{417, "A0002"}, {426, "000002"}}};
    }
    // Row 0 of a listed wealth company (left out of the list), rows 1 and 2 of fund companies.
    static std::vector<hostsim::Row> FundHoldings() {
        return {hostsim::Row{{402, "880001"}, {403, "W"}, {410, "100.00"}, {426, "000088"}},
                hostsim::Row{{402, "110001"}, {403, "A"}, {410, "1234.56"}, {426, "000001"}},
                hostsim::Row{{402, "220002"}, {403, "B"}, {410, "0.01"}, {426, "000002"}}};
    }
    static std::vector<hostsim::Row> WealthHoldings() {
        return {hostsim::Row{{391, "A30001"}, {392, "P"}, {410, "500.00"}, {393, "000088"}, {390, "L0001"}}};
    }
    // The fund information of a code.
    void FundInfo(const std::string& code, std::vector<std::pair<int, std::string>> extra = {}) {
        hostsim::Row row{{402, code},
                         {403, "Fund " + code},
                         {406, "1.2345"},
                         {250, "20260102"},
                         {426, code == "220002"   ? "000002"
                               : code == "A30001" ? "000088"
                                                  : "000001"},
                         {429, "1"},
                         {301, "800.00"}};
        for (auto& f : extra)
            row.Set(f.first, f.second);
        Server().On(2110, {{402, code}}, hostsim::RowsReply({row}));
    }

    // The user chooses a fund: a list row, then the answers come.
    void Choose(int row) {
        PickRow(row, kListId);
        Pump();
    }
    std::string Txt(int id) { return TextOf(id); }
    bool HasFocus(int id) { return ::GetFocus() == Item(id); }
    // The user sets the reservation date (00:00 of that day, as the picker holds it).
    void PickDate(int year, int month, int day) {
        SYSTEMTIME st{};
        st.wYear = static_cast<WORD>(year);
        st.wMonth = static_cast<WORD>(month);
        st.wDay = static_cast<WORD>(day);
        ASSERT_TRUE(::SendMessageA(Item(kDate), ORVM_USERSETTIME, 0, reinterpret_cast<LPARAM>(&st)));
        Pump();
    }
    // The order button pressed as a message (also while it is disabled, as a stray Enter would).
    void PressOrder() {
        ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kOrder, BN_CLICKED),
                       reinterpret_cast<LPARAM>(Item(kOrder)));
        Pump();
    }
    hostsim::HostControl* Words() { return HostCtl(kWords); }
};

} // namespace redeemtest
