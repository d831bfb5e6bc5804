// The subscription and purchase screen on the simulated host: the module loaded as the terminal
// loads it, its configuration and firm variant from the client profile, code lists put into the
// host as named answers, and the screen's controls by name.
#pragma once

#include "trading_fixture.h"

#include "host/messages.h"
#include "hostsim/list_control.h"
#include "win/uidriver.h"

#include <string>
#include <vector>

namespace purchasetest {

// Controls of the screen.
constexpr int kCodeLabel = 6255;
constexpr int kCode = 6002;
constexpr int kCodeChoice = 6079;
constexpr int kNameLabel = 6256;
constexpr int kNavLabel = 6194;
constexpr int kAmountLabel = 6029;
constexpr int kAmount = 6009;
constexpr int kSpin = 6021;
constexpr int kDateLabel = 6034;
constexpr int kDate = 6066;
constexpr int kDividendLabel = 6188;
constexpr int kDividend = 6077;
constexpr int kChargeLabel = 6192;
constexpr int kCharge = 6193;
constexpr int kReferrerLabel = 6190;
constexpr int kReferrer = 6189;
constexpr int kRiskLabel = 6196;
constexpr int kRisk = 6013;
constexpr int kAccountLabel = 7282;
constexpr int kAccount = 6092;
constexpr int kOrder = 6027;
constexpr int kHint = 6016;
constexpr int kFilterLabel = 7288;
constexpr int kFilterKind = 7285;
constexpr int kFilterValue = 7286;
constexpr int kFilterApply = 7287;
constexpr int kTips = 6254;
constexpr int kNotice = 7280;
constexpr int kRiskLevel = 7281;
constexpr int kAmountWords = 7312;
constexpr int kList = 100;

class PurchaseScreenTest : public orvtest::TradingFixture {
protected:
    // Both: a configuration key (section, key, value) and a key pressed in a control.
    using HostFixture::Key;
    using TradingFixture::Key;

    void SetUp() override {
        TradingFixture::SetUp();
        ASSERT_NE(LoadModule(), nullptr);
        // The risk status the configuration asks for when it loads.
        Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, "1"}}}));
    }

    // The configuration is loaded, then the entry opened as the investor picks it.
    IFeature* OpenScreen(const std::string& featureId) {
        LoadSettings();
        return Open(featureId);
    }

    // A fund code-list row: code, name, company, status (425), flags 397 and 255.
    static hostsim::Row FundRow(const std::string& code, const std::string& name, const std::string& company,
                                const std::string& status, const std::string& f397 = "0",
                                const std::string& f255 = "0") {
        return hostsim::Row{{402, code},   {403, name}, {426, company},
                            {425, status}, {397, f397}, {255, f255}};
    }
    void PutFundCodes(const std::vector<hostsim::Row>& rows) { PutNamed("JJDMCX", 2116, rows); }

    // Typing at the end of what the control holds (Type replaces it).
    void TypeMore(int id, const std::string& gbk) {
        ASSERT_TRUE(ui::Type(Item(id), gbk.c_str(), false));
        Pump();
    }

    // The requests of a function a window sent (the named answers a test puts into the host are
    // asked without one).
    size_t CountOf(int func) {
        size_t n = 0;
        for (const hostsim::Request& r : Requests(func))
            if (r.hwnd)
                ++n;
        return n;
    }

    // The host list's commands of one kind.
    std::vector<hostsim::ListCommand> ListCommands(UINT message) {
        std::vector<hostsim::ListCommand> out;
        if (hostsim::ListControl* list = List(kList))
            for (const hostsim::ListCommand& c : list->Commands())
                if (c.message == message)
                    out.push_back(c);
        return out;
    }

    // The text a host label shows (GBK).
    std::string LabelText(int id) {
        hostsim::HostControl* control = HostCtl(id);
        return control ? control->Text() : std::string();
    }

    SYSTEMTIME PickerTime(int id) {
        SYSTEMTIME st{};
        ::SendMessageA(Item(id), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
        return st;
    }

    RECT ItemRect(int id) {
        RECT rc{};
        ::GetWindowRect(Item(id), &rc);
        return rc;
    }
};

} // namespace purchasetest
