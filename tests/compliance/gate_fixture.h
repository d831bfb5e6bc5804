// The feature-open gate on the simulated host: the module linked into the test program and
// attached, its settings set directly, a terminal's directory of the test's own, and a small
// screen of the test's standing in for the screens that are not built yet (the entries of
// those classes then open it when the gate lets them).
#pragma once

#include "fixture/host_fixture.h"
#include "fixture/printers.h"

#include "orvanta/compliance/compliance_state.h"
#include "orvanta/compliance/gate.h"
#include "orvanta/compliance/gate_steps.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/resources/dialogs_compliance.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"

#include "host/protocol.h"

#include <string>
#include <vector>

namespace gatetest {

using hostsim::Row;
using orvtest::Text;

class GateFixture : public orvtest::HostFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    COrvantaAddin& Module() { return TheApp().m_addin; }
    // Writes a document (GBK bytes) into the terminal's directory.
    void WriteHomeFile(const std::string& name, const std::string& bytes);
    std::string HomeDir() const { return m_home; }
    // Opens an entry; true when a screen came (the stand-in screen or a built one).
    bool Opens(const std::string& featureId);
    // One gate pass for a dialog entry of any feature ID (one the tree does not hold too), as the
    // add-in runs it for the host.
    int Gate(const std::string& featureId);
    // The features the module asked the host to open, as "id/flag".
    std::vector<std::string> OpenedFeatures();
    // The fund-assessment record of the demo investor.
    void SetFundFlags(int have, int state, int completed, int customerType = 0);
    std::string Stored(const std::string& kind, const char* key);
    // The Op116 calls, their text each.
    std::vector<std::string> TitleCalls();
    // Everything written to the debug output so far.
    std::string Trace();
    // The text of the notice dialog that ran last (set by a dialog step).
    std::string m_noticeText;
    std::string m_noticeTitle;
    // A dialog step that keeps the notice's text and title, then clicks.
    void AnswerNotice(int button);
    // The style number of the notice dialog that ran last (set by AnswerNotice).
    int m_noticeStyle = 0;
    // The stand-in screen opens for the entries of this screen class from now on.
    void StandInFor(const char* screenClass);

    std::string m_home;
};

} // namespace gatetest
