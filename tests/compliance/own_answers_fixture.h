// The answers of the add-in's own requests on the simulated host: the module linked into the test
// program and attached, its settings set as a configuration would give them, and a request sent
// to the add-in's own IJobSink with a given tag, answered by the scripted trading server as the
// host answers the module's start-up, group and login requests.
#pragma once

#include "fixture/host_fixture.h"
#include "fixture/printers.h"

#include "orvanta/compliance/compliance_state.h"
#include "orvanta/compliance/own_answers.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/orvanta_addin.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/support/string_table.h"

#include "host/protocol.h"
#include "win/debug_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace owntest {

using hostsim::Row;
using orvtest::Text;

// The investor the host logs in by default.
constexpr char kUser[] = "12345678";

inline void SetText(char* setting, size_t size, const std::string& text) {
    std::memset(setting, 0, size);
    std::strncpy(setting, text.c_str(), size - 1);
}
#define OWN_SET_TEXT(setting, text) ::owntest::SetText(setting, sizeof(setting), text)

class OwnAnswersFixture : public orvtest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ASSERT_TRUE(OrvantaModuleLoad());
        UseAddin(TheApp().m_pAddin);
        // A standard firm with the fund assessment and its prompts on; nothing else configured.
        g_FirmVariant = 0;
        g_JJCP = 1;
        g_buse = 0;
        g_JJCPTS = 1;
        g_GPCP = 0;
        g_SBCFCS = 0;
        g_SBCFCSEnabled = FALSE;
        OWN_SET_TEXT(g_fxcsurl, "");
        OWN_SET_TEXT(g_JJCPTipInfo, "");
        OWN_SET_TEXT(g_JJTIPSH, "");
        OWN_SET_TEXT(g_GPCPTipInfo, "");
        OWN_SET_TEXT(g_TSFXTIMESW, "0830");
        OWN_SET_TEXT(g_TSFXTIMESE, "1530");
        g_RiskExplainPending = 0;
        g_RiskExplainShow = 0;
        g_RiskCustomerName[0] = '\0';
        debugsink::Clear();
    }
    COrvantaAddin& Addin() { return *TheApp().m_pAddin; }

    // Sends request func with the fields to the add-in's sink under tag, as the add-in's own
    // senders do, and pumps until the answer has been handled.
    void Send(int func, int tag, const std::vector<std::pair<int, std::string>>& fields = {}) {
        IKxClient* client = Host().GetClient();
        ASSERT_NE(client, nullptr);
        IKxJob* job = client->CreateJob(0, 0);
        ASSERT_NE(job, nullptr);
        job->Reset(0);
        job->SetFuncNo(func);
        for (const auto& field : fields)
            job->SetField(field.first, field.second.c_str(), 0);
        m_testRequests.push_back(static_cast<int>(AllRequests().size()));
        job->SendAsync(Addin().GetJobSink(), tag, 0);
        job->Release();
        client->Release();
        Pump();
    }
    // The server answers the next request of func with one row, or an error.
    void AnswerOnce(int func, Row row) { Server().Once(func, hostsim::RowsReply({std::move(row)})); }
    void FailOnce(int func, const std::string& text, int kind = -1) {
        Server().Once(func, hostsim::ErrorReply(kind, -10060, text));
    }
    // A status answer of request 140 under a tag, with the row given.
    void Status(int tag, Row row, const std::vector<std::pair<int, std::string>>& fields = {}) {
        AnswerOnce(FUNC_RISK_STATUS_QUERY, std::move(row));
        Send(FUNC_RISK_STATUS_QUERY, tag, fields);
    }

    // A box showing string id of the module's table.
    void ExpectString(UINT id, hostsim::BoxAnswer answer = orvtest::Button(1)) {
        ExpectBox(GetString(nullptr, id), answer);
    }

    // The investor's attribute as stored, "<none>" when missing.
    std::string Stored(const std::string& kind, const char* key, const std::string& user = kUser) {
        const char* v = Profile(hostsim::ProfileKind::kUser).GetValue(user + "_" + kind, key);
        return v ? v : "<none>";
    }
    // The features opened, as "ID/flag".
    std::vector<std::string> Opened() {
        std::vector<std::string> out;
        for (const hostsim::OpenedFeature& o : Records().opened)
            out.push_back(o.id + "/" + std::to_string(o.flag));
        return out;
    }
    // The requests of a function that the module sent (not those of Send), in order.
    std::vector<hostsim::Request> Sent(int func) {
        std::vector<hostsim::Request> out;
        for (const hostsim::Request& r : Requests(func))
            if (std::find(m_testRequests.begin(), m_testRequests.end(), r.seq) == m_testRequests.end())
                out.push_back(r);
        return out;
    }

    std::vector<int> m_testRequests;
};

} // namespace owntest
