// The fixed-investment plan dialog run from the plan list: the server's answers to its lookups
// (product, amount check, accounts) and orders, the dialog's item IDs, and the steps that reach
// the submission.
#pragma once

#include "plan_list_fixture.h"

#include <string>
#include <vector>

namespace plantest {

using hostsim::Text;
using orvtest::No;
using orvtest::SameCalls;
using orvtest::Yes;

constexpr int kDialog = 6041;
constexpr int kCode = 6002;
constexpr int kAmount = 6154;
constexpr int kCycle = 6163;
constexpr int kDay = 6164;
constexpr int kApplyButton = 6161;
constexpr int kCancelButton = 6162;
constexpr int kReadDialog = 6057;
constexpr int kReadConfirm = 6123;

// The focus moves on from the amount: its check goes out.
inline void LeaveAmount(HWND hDlg) {
    ::SetFocus(::GetDlgItem(hDlg, kCycle));
}

inline std::string ItemText(HWND hDlg, int id) {
    char text[512] = {};
    ::GetWindowTextA(::GetDlgItem(hDlg, id), text, sizeof(text));
    return text;
}

class PlanDialog : public PlanListTest {
protected:
    void SetUp() override {
        PlanListTest::SetUp();
        Server().On(2126, hostsim::RowsReply({hostsim::Row{{426, "80001"}, {417, "A900"}},
                                              hostsim::Row{{426, "000082"}, {417, "A80012"}}}));
        Server().On(2130, {{113, "2"}},
                    hostsim::RowsReply({hostsim::Row{{402, "000001"},
                                                     {403, "平安定投"},
                                                     {406, "1.2345"},
                                                     {448, "X448"},
                                                     {252, "100"},
                                                     {429, "1"},
                                                     {426, "80001"},
                                                     {149, "0@约定书正文"},
                                                     {1223, "0"}}}));
        Server().On(2130, {{113, "3"}}, hostsim::RowsReply({hostsim::Row{{253, "(起点100元)"}}}));
        Server().On(2130, {{113, "0"}}, hostsim::RowsReply({hostsim::Row{{146, "HT001"}}}));
        Server().On(2130, {{113, "1"}}, hostsim::RowsReply({hostsim::Row{{146, "HT002"}}}));
        Server().On(2110,
                    hostsim::RowsReply({hostsim::Row{{403, "基金2新名"}, {406, "1.5000"}, {429, "2"}}}));
    }
    // Configuration keys given as "SECTION/KEY" and a value.
    void Keys(const std::vector<std::pair<std::string, std::string>>& keys) {
        for (const auto& k : keys) {
            const size_t slash = k.first.find('/');
            Key(k.first.substr(0, slash), k.first.substr(slash + 1), k.second);
        }
    }
    // The agreement in the reading-confirmation dialog, confirmed.
    void AcceptAgreement() { Dialogs().On(kReadDialog).Click(kReadConfirm); }
    // The requests of 2130 with an operation mode.
    std::vector<hostsim::Request> Orders(const std::string& opMode) {
        std::vector<hostsim::Request> out;
        for (const hostsim::Request& r : Requests(2130))
            if (r.Get(113) == opMode)
                out.push_back(r);
        return out;
    }
    // Types a code and an amount, leaves the amount, presses "申请".
    ui::Script& TypeAndApply(const char* code, const char* amount) {
        return Dialogs()
            .On(kDialog)
            .Type(kCode, code)
            .Type(kAmount, amount)
            .Do(LeaveAmount)
            .Click(kApplyButton);
    }
};

} // namespace plantest
