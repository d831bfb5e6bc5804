// The module linked into the test program on the simulated host, with a small
// test feature of the suite's own for the compliance dialogs: it sends request
// 198 to the scripted server, as the suitability check does, and hands the
// answered job to a dialog.
#pragma once

#include "fixture/host_fixture.h"
#include "fixture/printers.h"

#include "orvanta/compliance/consent_doc_reader.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/frame/orvanta_app.h"

#include "host/protocol.h"

#include <string>
#include <vector>

namespace compliancetest {

// One reading dialog the consent dialog asked for.
struct ReadCall {
    int doc;
    std::string caption;
    std::string address;
    int seconds;
    HWND parent;
};

class ComplianceDialogs : public orvtest::HostFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    COrvantaAddin& Module() { return *TheApp().m_pAddin; }
    IAddin* Owner();
    CWnd* MainWnd();

    // The test feature's request: the server answers 198 with these rows; the
    // answered job (or an empty holder when none came) is in job.
    void AskServer(const std::vector<hostsim::Row>& rows, CKxJobPtr& job);

    // The reading dialogs asked for, and what the next ones answer.
    std::vector<ReadCall> reads;
    INT_PTR readAnswer = IDOK;

    // Everything written to the debug output so far.
    std::string Trace();
};

// The first row's text of a consent answer from its parts 2 to 9 ("{T}"-joined; part 1 empty).
std::string ConsentText(const std::string& names, const std::string& links, const std::string& body,
                        const std::string& count, const std::string& captions, const std::string& title,
                        const std::string& agree = "", const std::string& seconds = "");

} // namespace compliancetest
