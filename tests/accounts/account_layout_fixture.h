// The account-opening screen's layout on the simulated host: a terminal directory of its own per
// test (for "jjkhtip.txt"), the items' rectangles in the screen's client coordinates, and the
// host's definition of request 2118 for the field-driven contact rows.
#pragma once

#include "account_opening_fixture.h"

#include "win/rect.h"
#include "win/window.h"

#include <filesystem>
#include <fstream>

namespace accounttest {

// More items of the screen.
constexpr int kNameLabel = 6204;
constexpr int kCustomer = 6233;
constexpr int kCertTypeLabel = 6205;
constexpr int kHolderLabel = 6210;
constexpr int kStatementLabel = 6211;
constexpr int kSexLabel = 6202;
constexpr int kOpenFlagLabel = 6212;
constexpr int kEmailLabel = 6213;
constexpr int kEmailShown = 6198;
constexpr int kAddressLabel = 6214;
constexpr int kAddressShown = 6199;
constexpr int kMobileLabel = 6216;
constexpr int kMobileShown = 6200;
constexpr int kPostcodeLabel = 6217;
constexpr int kPostcodeShown = 6201;
constexpr int kPhoneLabel = 6219;
constexpr int kWorkPhoneLabel = 6221;
constexpr int kHomePhoneLabel = 6222;
constexpr int kFaxLabel = 6223;
constexpr int kOccupationLabel = 6224;
constexpr int kEducationLabel = 6225;
constexpr int kIncomeLabel = 6226;
constexpr int kNatureLabel = 6227;
constexpr int kTips = 6197;
constexpr int kHint = 6261;
constexpr int kCheckNote = 7325;
constexpr int kStarName = 6231;
constexpr int kStarCert = 6232;
constexpr int kStarEmail = 6236;
constexpr int kStarPhone = 6239;
constexpr int kStarFax = 6241;
constexpr int kStarIncome = 6243;
constexpr int kStarEducation = 7279;

class AccountLayoutTest : public AccountOpeningTest {
protected:
    void SetUp() override {
        AccountOpeningTest::SetUp();
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("orv_jjkh_layout_") + info->test_suite_name() + "_" + info->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        m_home = std::filesystem::path(::testing::TempDir()) / name;
        std::filesystem::remove_all(m_home);
        std::filesystem::create_directories(m_home);
        Settings().homeDir = m_home.string() + "/";
    }
    void TearDown() override {
        AccountOpeningTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(m_home, ec);
    }

    // A file of the terminal's directory, as bytes.
    void HomeFile(const std::string& name, const std::string& bytes) {
        std::ofstream out(m_home / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // The host's definition of request 2118: field IDs, a negative ID for a hidden field.
    void DefineOpeningFields(const std::vector<long long>& fields) {
        std::string json = "{\"fields\": {\"2118\": [";
        for (size_t i = 0; i < fields.size(); ++i) {
            if (i) {
                json += ",";
            }
            json += fields[i] < 0 ? "{\"id\": " + std::to_string(-fields[i]) + ", \"hidden\": true}"
                                  : std::to_string(fields[i]);
        }
        json += "]}}";
        LoadScenarioText(json);
    }

    // A per-user flag of the logged-in user ("<user ID>_<kind>" of the user profile).
    void UserFlag(const std::string& kind, const std::string& key, const std::string& value) {
        const std::string user = Host().CurrentUser() ? Host().CurrentUser()->GetUserId() : "";
        ASSERT_TRUE(
            Profile(hostsim::ProfileKind::kUser).SetValue(user + "_" + kind, key.c_str(), value.c_str()));
    }
    // An item's rectangle in the screen's client coordinates.
    RECT RectOf(int id) {
        RECT rc = {0, 0, 0, 0};
        HWND h = Item(id);
        if (!h) {
            ADD_FAILURE() << "no item " << id;
            return rc;
        }
        ::GetWindowRect(h, &rc);
        POINT corners[2] = {{rc.left, rc.top}, {rc.right, rc.bottom}};
        ::ScreenToClient(Window(), &corners[0]);
        ::ScreenToClient(Window(), &corners[1]);
        return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    }
    // Shown and usable, shown and disabled (read-only), hidden and disabled.
    bool IsUsable(int id) { return IsShown(id) && IsEnabled(id); }
    bool IsReadOnly(int id) { return IsShown(id) && !IsEnabled(id); }
    bool IsHiddenAndOff(int id) { return !IsShown(id) && !IsEnabled(id); }

    std::filesystem::path m_home;
};

} // namespace accounttest
