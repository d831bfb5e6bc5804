/*
 * Sets up the linked module for the compliance dialog tests and sends them a scripted server
 * answer. A hook stands in for the reading dialog: it logs each call in reads and gives back
 * readAnswer, so no reading window has to be worked.
 */
#include "compliance/compliance_dialog_fixture.h"

#include "orvanta/frame/orvanta_addin.h"

#include "mfc/afxwin.h"

#include "win/debug_output.h"

namespace compliancetest {

void ComplianceDialogs::SetUp() {
    orvtest::HostFixture::SetUp();
    // A failed ASSERT leaves SetUp at once, so the hook is set only when the module has loaded.
    ASSERT_TRUE(OrvantaModuleLoad());
    debugsink::Clear();
    UseAddin(TheApp().m_pAddin);
    SetConsentDocReaderHook([this](const CONSENT_DOC_READ& read) {
        // Null strings are stored as empty ones, because building a std::string from a null
        // pointer is undefined.
        reads.push_back(ReadCall{read.nDoc, read.pszCaption ? read.pszCaption : "",
                                 read.pszAddress ? read.pszAddress : "", read.nSeconds,
                                 read.pParent ? read.pParent->GetSafeHwnd() : nullptr});
        return readAnswer;
    });
}

void ComplianceDialogs::TearDown() {
    // The hook captures this, so it must be gone before the fixture is destroyed.
    SetConsentDocReaderHook(nullptr);
    orvtest::HostFixture::TearDown();
}

IAddin* ComplianceDialogs::Owner() {
    return TheApp().m_pAddin;
}

CWnd* ComplianceDialogs::MainWnd() {
    return CWnd::FromHandle(Host().MainWindow());
}

void ComplianceDialogs::AskServer(const std::vector<hostsim::Row>& rows, CKxJobPtr& job) {
    // The reply has to be queued before Send, or the request would find no scripted answer.
    Server().Once(FUNC_SDX_CHECK, hostsim::RowsReply(rows));
    CKxClientPtr client(Host().GetClient());
    ASSERT_TRUE(client.IsValid());
    job.Reset(client->CreateJob(0, 0));
    ASSERT_TRUE(job.IsValid());
    job->Reset(0);
    job->SetFuncNo(FUNC_SDX_CHECK);
    job->SetField(FIELD_CHECK_LIST, "SDX.CHECK_RISK_PRODUCTCODE,", 0);
    job->SetField(FIELD_PAGE_ID, "PC.fund.WT_JJSG", 0);
    job->Send(nullptr, 0, 0, 0);
    // ASSERT returns from this helper only; the calling test carries on and must check for the
    // failure itself.
    ASSERT_EQ(job->Wait(10000, 1), 0);
}

std::string ComplianceDialogs::Trace() {
    return debugsink::Text();
}

std::string ConsentText(const std::string& names, const std::string& links, const std::string& body,
                        const std::string& count, const std::string& captions, const std::string& title,
                        const std::string& agree, const std::string& seconds) {
    // Eight separators give nine parts, the first empty: names "A" and links "B" start the text as
    // "{T}A{T}B".
    const std::string t = "{T}";
    return t + names + t + links + t + body + t + count + t + captions + t + title + t + agree + t + seconds;
}

} // namespace compliancetest
