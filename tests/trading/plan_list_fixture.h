// The fixed-investment plan list on the simulated host: the module loaded as the terminal loads it,
// the trading fixture's configuration keys, plan rows of each mode, the host list's reports and the
// notices of the terminal's directory.
#pragma once

#include "trading_fixture.h"

#include "host/messages.h"
#include "hostsim/list_control.h"
#include "orvanta/resources/dialogs_compliance.h"

#include <string>
#include <vector>

namespace plantest {

using orvtest::Cancel;
using orvtest::Ok;

constexpr int kApply = 6068;
constexpr int kRevoke = 6063;
constexpr int kSelectAll = 6065;
constexpr int kSelectNone = 6067;
constexpr int kRefresh = 6049;
constexpr int kExport = 6051;
constexpr int kCount = 6060;
constexpr int kBegin = 6059;
constexpr int kEnd = 6058;
constexpr int kBeginLabel = 6070;
constexpr int kEndLabel = 6071;
constexpr int kModify = 6293;
constexpr int kListId = 100;

inline const std::string kToday = "20260105";

class PlanListTest : public orvtest::TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        ASSERT_NE(LoadModule(), nullptr);
        Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, "1"}}}));
    }

    void Load() { LoadSettings(); }

    // Fund plan row i: monthly on the 15th, a date range; every field the actions read.
    static hostsim::Row FundRow(int i) {
        const std::string n = std::to_string(i);
        return hostsim::Row{
            {426, "00008" + n}, {417, "A8001" + n}, {402, "88000" + n},
            {403, "基金" + n},  {146, "DT" + n},    {405, n + "00.00"},
            {1228, "0"},        {449, "15"},        {234, "0"},
            {126, "20251201"},  {127, "20261231"},  {169, "S" + n},
            {142, "20251201"},  {406, "1.0800"},    {429, "1"},
            {419, "P" + n},     {387, "Q" + n},     {1227, "1;15;" + n + "00.00;20261231;1;2;0;0;;;;"},
            {1217, "0;15;"}};
    }
    static std::vector<hostsim::Row> FundRows(int n) {
        std::vector<hostsim::Row> rows;
        for (int i = 0; i < n; ++i)
            rows.push_back(FundRow(i));
        return rows;
    }
    // Redemption plan row i: monthly, shares, the large-redemption flag.
    static hostsim::Row RedeemRow(int i, const std::string& large = "1") {
        const std::string n = std::to_string(i);
        return hostsim::Row{{426, "00008" + n}, {417, "A8001" + n}, {402, "88000" + n},
                            {403, "基金" + n},  {146, "SH" + n},    {404, n + "000.00"},
                            {468, large},       {1228, "0"},        {449, "20"},
                            {234, "0"},         {126, "20251210"},  {127, "20261210"},
                            {169, "S" + n},     {142, "20251210"},  {1227, "1;20;;;1;1;0;0;;;;"}};
    }
    // Wealth plan row i.
    static hostsim::Row WealthRow(int i) {
        const std::string n = std::to_string(i);
        return hostsim::Row{{393, "00009" + n}, {390, "L9001" + n},  {391, "99000" + n}, {392, "理财" + n},
                            {146, "LD" + n},    {405, n + "000.00"}, {449, "10"},        {234, "0"},
                            {126, "20251215"},  {127, "20261215"}};
    }

    IFeature* OpenWith(const std::string& feature, int func, const std::vector<hostsim::Row>& rows) {
        Server().On(func, hostsim::RowsReply(rows));
        return Open(feature);
    }

    // The list reports rows to the screen.
    void Report(const std::string& text, WPARAM wParam = 0) { ReportRows(text, wParam); }
    std::vector<hostsim::ListCommand> ListCommands(UINT message) { return ListCommandsOf(kListId, message); }
    size_t CountOf(int func) { return Requests(func).size(); }
    std::vector<std::string> OpenedIds() {
        std::vector<std::string> ids;
        for (const hostsim::OpenedFeature& f : Records().opened)
            ids.push_back(f.id + "/" + std::to_string(f.flag));
        return ids;
    }
};

} // namespace plantest
