// A fixture for the configuration loader: the simulated host with its
// profiles, the module's string table, and a job sink of the test's own in
// place of the add-in's, which records the answers it receives.
#pragma once

#include "fixture/host_fixture.h"
#include "fixture/printers.h"
#include "fixture/text.h"

#include "host/ikxjob.h"
#include "orvanta/frame/config/config_loader.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/string_resources.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/support_init.h"

#include <string>
#include <utility>
#include <vector>

namespace orvtest {

// The add-in's sink receives the answers of the loader's requests and releases nothing.
class RecordingSink final : public IJobSink {
public:
    struct Received {
        int tag;
        int funcNo;
    };
    void OnJobAnswer(LPARAM, int tag, IKxJob* job) override {
        received.push_back(Received{tag, job ? job->GetFuncNo() & 0xFFFF : 0});
    }
    std::vector<Received> received;
};

typedef std::pair<std::string, int> State;

class ConfigFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        SupportLibraryInit();
        SetCurrentStringTable(&m_table, GetModuleResourceInstance(), "noname", STRING_TABLE_CAPACITY);
    }
    void TearDown() override {
        HostFixture::TearDown();
        SetCurrentStringTable(nullptr, nullptr, "noname", STRING_TABLE_CAPACITY);
        SupportLibraryShutdown();
    }

    hostsim::ProfileStore& ClientProfile() { return Profile(hostsim::ProfileKind::kClient); }
    hostsim::ProfileStore& UserProfile() { return Profile(hostsim::ProfileKind::kUser); }

    // The client profile from UTF-8 XML text.
    void ClientXml(const char* utf8) {
        hostsim::ProfileResult r = ClientProfile().LoadUtf8(utf8);
        ASSERT_TRUE(r.ok()) << r.message;
    }
    // Configs/SECTION/KEY, attribute Val (a GBK text).
    void Key(const std::string& section, const std::string& key, const std::string& gbkValue) {
        ASSERT_TRUE(ClientProfile().SetValue("Configs/" + section + "/" + key, "Val", gbkValue.c_str()));
    }
    void Variant(int firmVariant) {
        ASSERT_TRUE(ClientProfile().SetValue("LoginInfo", "QSID", std::to_string(firmVariant).c_str()));
    }

    // IAddin::LoadSettings as the add-in runs it, then the host's pump.
    void Load() {
        LoadConfiguration(&Host(), &m_sink, &m_style);
        Pump();
    }

    // Every SetFeatureState call so far, in order.
    std::vector<State> States() {
        std::vector<State> out;
        for (const hostsim::FeatureState& s : Records().states)
            out.emplace_back(s.id, s.state);
        return out;
    }
    int StateOf(const std::string& id) { return Records().LastState(id, -1); }

    CStringTable m_table;
    RecordingSink m_sink;
    DWORD m_style = 0;
};

} // namespace orvtest
