// The custody-transfer screen on the simulated host, run from the module's code in this process so
// that test entries can create it under "fund.ZTG_TCW" and "fund.ZTG_HZ" (which are no entries of
// the module): over-the-counter holdings, an exchange holding, the fund information with two
// exchange accounts, the order's answer, and the screen's controls by name.
#pragma once

#include "trading_fixture.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "hostsim/list_control.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_entry.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/trading/dlg_ztg.h"

#include <string>
#include <vector>

namespace custodytest {

constexpr int kCode = 6002;
constexpr int kName = 6004;
constexpr int kNav = 6194;
constexpr int kShareholder = 7402;
constexpr int kSeat = 38852;
constexpr int kHeld = 7399;
constexpr int kValue = 7401;
constexpr int kLimit = 38845;
constexpr int kAll = 7385;
constexpr int kQuantity = 38848;
constexpr int kOrder = 6161;
constexpr int kNotes = 7297;
constexpr int kList = 100;

// Both using declarations are needed: a Key declared in the nearer base hides the one in
// HostFixture, and a test could then call only one of them.
class CustodyTest : public orvtest::TradingFixture {
protected:
    using orvtest::HostFixture::Key;
    using orvtest::TradingFixture::Key;

    void SetUp() override {
        TradingFixture::SetUp();
        ASSERT_TRUE(OrvantaModuleLoad());
        // Comes before the loop, which looks the class up by its name for each entry it builds.
        RegisterCustodyScreen();
        // The two IDs the screen serves when an entry of the host creates it.
        for (const char* id : {"fund.ZTG_TCW", "fund.ZTG_HZ"})
            BuildFeatureEntry(TheApp().m_pAddin, ENTRY_TYPE_MAINVIEW, 1, id, IDS_ENTRY_ECONTRACT_CANCEL,
                              nullptr, 0, FindFeatureClass("CDlg_Ztg"), 7067);
        UseAddin(TheApp().m_pAddin);
        Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, "1"}}}));
        // Only company 000001 has an account here; the second row of Holdings(), of company
        // 000002, finds no match in this answer.
        Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A0001"}, {426, "000001"}}}));
        Server().On(2106, hostsim::RowsReply(Holdings()));
        // A second answer for 2106, tied to field 113 being 101, so that exchange holdings can
        // differ from the over-the-counter ones registered above.
        Server().On(2106, {{113, "101"}}, hostsim::RowsReply(ExchangeHoldings()));
        // Two comma-separated accounts, each with a number after the @. The first, A123456789, is
        // the one in field 123 of ExchangeHoldings(); the second has no holding there.
        Server().On(2110, hostsim::RowsReply({Info("A123456789@12,B987654321@34")}));
        // This answer and the next carry different numbers, T0001 and T0002, so a test can tell
        // which of the two requests was answered.
        Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "T0001"}}}));
        Server().On(2540, hostsim::RowsReply({hostsim::Row{{146, "T0002"}}}));
    }

    IFeature* Start(const std::string& featureId = "fund.ZTG") {
        LoadSettings();
        IFeature* screen = Open(featureId);
        EXPECT_NE(screen, nullptr) << featureId;
        return screen;
    }
    // Null when the active screen is of another class, so check the result before using it.
    CDlg_Ztg* Screen() { return dynamic_cast<CDlg_Ztg*>(CFeatureDlg::FromFeature(Active())); }

    static std::vector<hostsim::Row> Holdings() {
        // The blanks around 110001 are deliberate test data: code that compares or shows this
        // field meets them unless it trims. Field 410 is below 413 in this row (500 against
        // 600.00) and equal to it in the next (20.5).
        return {hostsim::Row{{402, " 110001 "},
                             {417, "F0001"},
                             {410, "500"},
                             {413, "600.00"},
                             {205, "720.00"},
                             {426, "000001"}},
                hostsim::Row{{402, "110002"},
                             {417, "F0002"},
                             {410, "20.5"},
                             {413, "20.5"},
                             {205, "30.00"},
                             {426, "000002"}}};
    }
    static std::vector<hostsim::Row> ExchangeHoldings() {
        // Fields 417 and 426 repeat those of the first row in Holdings(), which ties the two
        // together; 402 holds 999999, a code that no row there has.
        return {hostsim::Row{{402, "999999"},
                             {417, "F0001"},
                             {426, "000001"},
                             {100, "1"},
                             {123, "A123456789"},
                             {140, "510001"},
                             {141, "场内ETF"},
                             {201, "300"}}};
    }
    // Only field 251 varies, so a test can register its own account list. The company stays 000001
    // whichever fund is asked about.
    static hostsim::Row Info(const std::string& accounts) {
        return hostsim::Row{{403, "甲基金"}, {406, "1.2345"},   {426, "000001"},
                            {429, "1"},      {388, "前端收费"}, {251, accounts}};
    }

    std::string Txt(int id) { return TextOf(id); }
    bool HasFocus(int id) { return ::GetFocus() == Item(id); }
    void PressOrder() {
        ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kOrder, BN_CLICKED),
                       reinterpret_cast<LPARAM>(Item(kOrder)));
        Pump();
    }
    // SendMessage returns after the window has handled the message, so the report text need only
    // live for the duration of the call.
    void ActivateRow(const char* report) {
        ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, kList, reinterpret_cast<LPARAM>(report));
        Pump();
    }
    // Whether the host keeps an answer under the name.
    bool HasNamed(const char* name) {
        IKxClient* client = Host().GetClient();
        IKxJob* job = Host().GetCachedAnswer(client, name, 0);
        // Noted before the release, because the job pointer must not be relied on afterwards. Both
        // references obtained here are given back on the single path out.
        const bool has = job != nullptr;
        if (job)
            job->Release();
        if (client)
            client->Release();
        return has;
    }
};

} // namespace custodytest
