// The list query screen on the simulated host: the module loaded as the
// terminal loads it, its configuration from the client profile, and helpers
// for the date pickers and answer rows.
#pragma once

#include "fixture/host_fixture.h"
#include "fixture/printers.h"

#include "hostsim/list_control.h"
#include "win/controls.h"
#include "win/types.h"

#include <string>
#include <vector>

namespace querytest {

// Controls of the screen.
constexpr int kEndDate = 6058;
constexpr int kStartDate = 6059;
constexpr int kCount = 6060;
constexpr int kRefresh = 6061;
constexpr int kExport = 6051;
constexpr int kStartLabel = 6062;
constexpr int kEndLabel = 6064;
constexpr int kContract = 7295;
constexpr int kListId = 100;

constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0x800000;

class QueryScreenTest : public orvtest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ASSERT_NE(StartModule(), nullptr);
        // The risk status the configuration asks for when it loads.
        Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, "1"}}}));
    }

    // The module the host attaches: liborvanta.so as the terminal loads it; a suite that makes its
    // own entries runs the module's code in this process instead.
    virtual IAddin* StartModule() { return LoadModule(); }

    // Configs/SECTION/KEY of the client profile (before Load).
    void Key(const std::string& section, const std::string& key, const std::string& value) {
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient)
                        .SetValue("Configs/" + section + "/" + key, "Val", value.c_str()));
    }
    void Variant(int firmVariant) {
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient)
                        .SetValue("LoginInfo", "QSID", std::to_string(firmVariant).c_str()));
    }
    // The add-in loads its configuration, as the host has it do after attaching.
    void Load() { LoadSettings(); }

    // n rows of fund codes: 402 = "00000i", 403 = "基金i".
    static std::vector<hostsim::Row> FundRows(int n) {
        std::vector<hostsim::Row> rows;
        for (int i = 0; i < n; ++i) {
            std::string code = std::to_string(100000 + i).substr(1);
            rows.push_back(hostsim::Row{{402, code}, {403, "基金" + std::to_string(i)}});
        }
        return rows;
    }

    size_t CountOf(int func) { return Requests(func).size(); }

    SYSTEMTIME PickerTime(int id) {
        SYSTEMTIME st{};
        ::SendMessageA(Item(id), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
        return st;
    }
    // The user sets a picker.
    void SetPicker(int id, int year, int month, int day, int hour = 9, int minute = 30, int second = 0) {
        SYSTEMTIME st{};
        st.wYear = static_cast<WORD>(year);
        st.wMonth = static_cast<WORD>(month);
        st.wDay = static_cast<WORD>(day);
        st.wHour = static_cast<WORD>(hour);
        st.wMinute = static_cast<WORD>(minute);
        st.wSecond = static_cast<WORD>(second);
        ASSERT_TRUE(::SendMessageA(Item(id), ORVM_USERSETTIME, 0, reinterpret_cast<LPARAM>(&st)));
        Pump();
    }

    // The commands of one kind the list received.
    std::vector<hostsim::ListCommand> ListCommands(UINT message) {
        std::vector<hostsim::ListCommand> out;
        if (hostsim::ListControl* list = List(kListId)) {
            for (const hostsim::ListCommand& c : list->Commands()) {
                if (c.message == message) {
                    out.push_back(c);
                }
            }
        }
        return out;
    }
    // The names the module stored answers under, in order.
    std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        for (const hostsim::CacheCall& c : Records().cache) {
            if (c.put) {
                names.push_back(c.name);
            }
        }
        return names;
    }
};

} // namespace querytest
