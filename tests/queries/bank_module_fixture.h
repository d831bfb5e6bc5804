// The bank order screen on the simulated host with the module linked into the test, so that a
// test can reach the screen object (and the module-wide settings) directly.
#pragma once

#include "fixture/host_fixture.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/queries/dlg_bank_lc.h"

namespace banktest {

class BankModuleTest : public orvtest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ASSERT_TRUE(OrvantaModuleLoad());
        RegisterBankLcScreen();
        // The risk status the configuration asks for when it loads.
        Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, "1"}}}));
        UseAddin(TheApp().m_pAddin);
        LoadSettings();
    }
    CDlg_BankLC* Screen() { return dynamic_cast<CDlg_BankLC*>(CFeatureDlg::FromFeature(Active())); }
};

} // namespace banktest
