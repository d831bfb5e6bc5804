// The e-contract signing screen on the simulated host: firm variant and configuration per test,
// the server's answers of 160, 162, 158 and 156 built from field lists, and the screen's items.
#pragma once

#include "fixture/host_fixture.h"
#include "fixture/printers.h"

#include "host/messages.h"
#include "hostsim/user.h"
#include "win/messages.h"
#include "win/types.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace econtracttest {

constexpr int kText = 6285;
constexpr int kAgree = 6286;
constexpr int kDisagree = 6287;
constexpr int kTitle1 = 6288;
constexpr int kTitle2 = 6289;
constexpr int kPassword = 6290;
constexpr int kPasswordLabel = 6291;
constexpr int kBrowser = 7292;
constexpr int kRead = 7293;
constexpr int kHint = 7297;
constexpr int kAgreement = 7298;
constexpr int kCheckRisk = 7299;
constexpr int kCheckDecl = 7300;
constexpr int kCheckContract = 7301;
constexpr int kCheckDesc = 7311;
constexpr int kSignButton = 7309;
constexpr int kViewButton = 7310;
constexpr int kSignedCount = 7319;
constexpr int kList1 = 100;
constexpr int kList2 = 101;

typedef std::vector<std::pair<int, std::string>> Fields;

// A window's whole text (GBK), "" for none.
inline std::string WindowText(HWND h) {
    if (!h) {
        return std::string();
    }
    std::string text(static_cast<size_t>(::GetWindowTextLengthA(h)) + 1, '\0');
    const int n = ::GetWindowTextA(h, text.data(), static_cast<int>(text.size()));
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return text;
}

// The products the demo server would list: code, name, parameter and documents.
inline Fields Product(const std::string& code, const std::string& name) {
    return {{391, code},
            {392, name},
            {1227, "P-" + code},
            {1249, "风险揭示书正文" + code},
            {1256, "合同正文" + code},
            {251, "产品说明" + code},
            {250, "强制参与声明" + code},
            {254, "声明正文" + code}};
}

class EContractTest : public orvtest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ASSERT_NE(LoadModule(), nullptr);
        // The risk status the configuration asks for when it loads.
        Answer(140, {{{1223, "1"}}});
    }

    void Variant(int firmVariant) {
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient)
                        .SetValue("LoginInfo", "QSID", std::to_string(firmVariant).c_str()));
    }
    void ConfigKey(const std::string& section, const std::string& key, const std::string& value) {
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient)
                        .SetValue("Configs/" + section + "/" + key, "Val", value.c_str()));
    }
    // A per-user flag of the logged-in user: node "<user>_<kind>", attribute key.
    void UserFlag(const std::string& kind, const std::string& key, const std::string& value) {
        const std::string user = Host().CurrentUser() ? Host().CurrentUser()->GetUserId() : "";
        ASSERT_TRUE(
            Profile(hostsim::ProfileKind::kUser).SetValue(user + "_" + kind, key.c_str(), value.c_str()));
    }
    void Password(const std::string& gbk) {
        ASSERT_NE(Host().CurrentUser(), nullptr);
        Host().CurrentUser()->SetPassword(gbk);
    }

    static std::vector<hostsim::Row> Rows(std::initializer_list<Fields> rows) {
        std::vector<hostsim::Row> out;
        for (const Fields& fields : rows) {
            hostsim::Row row;
            for (const auto& f : fields) {
                row.Set(f.first, f.second);
            }
            out.push_back(row);
        }
        return out;
    }
    void Answer(int func, std::initializer_list<Fields> rows) {
        Server().On(func, hostsim::RowsReply(Rows(rows)));
    }
    void AnswerRows(int func, const std::vector<hostsim::Row>& rows) {
        Server().On(func, hostsim::RowsReply(rows));
    }

    IFeature* OpenScreen(int firmVariant, const std::string& featureId = "DZHT") {
        Variant(firmVariant);
        LoadSettings();
        IFeature* f = Open(featureId);
        Pump();
        return f;
    }

    // The value of field id in a request, or "<none>".
    static std::string FieldOf(const hostsim::Request& r, int id) {
        for (const auto& f : r.fields) {
            if (f.id == id) {
                return f.text;
            }
        }
        return "<none>";
    }
    static std::vector<int> FieldIds(const hostsim::Request& r) {
        std::vector<int> ids;
        for (const auto& f : r.fields) {
            ids.push_back(f.id);
        }
        return ids;
    }
    // Whether the module asked the host to open a feature.
    bool Opened(const std::string& id) {
        for (const auto& o : Records().opened) {
            if (o.id == id) {
                return true;
            }
        }
        return false;
    }
    // A terminal directory of the test's own, removed at its end; files are GBK bytes.
    void UseHomeDir() {
        char pattern[] = "/tmp/orvdzhtXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        m_home = std::string(pattern) + "/";
        Settings().homeDir = m_home;
    }
    // The terminal's directory becomes a folder inside the test's own one.
    void UseInnerHomeDir(const std::string& inner) {
        std::filesystem::create_directories(m_home + inner);
        Settings().homeDir = m_home + inner + "/";
    }
    // A file by its path in the test's own directory (folders made as needed).
    void WriteHomeFile(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path(m_home + name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    void TearDown() override {
        HostFixture::TearDown();
        if (!m_home.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(m_home, ec);
        }
    }
    // The user types the password into the secure edit.
    void TypePassword(const std::string& gbk) { Type(kPassword, gbk); }
    int FocusId() {
        HWND h = ::GetFocus();
        return h ? ::GetDlgCtrlID(h) : 0;
    }
    RECT RectOf(int id) {
        RECT rc = {0, 0, 0, 0};
        HWND h = Item(id);
        if (h) {
            ::GetWindowRect(h, &rc);
            ::MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rc), 2);
        }
        return rc;
    }

private:
    std::string m_home;
};

} // namespace econtracttest
