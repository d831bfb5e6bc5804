// The order-cancellation screen on the simulated host: the module loaded as the terminal loads it,
// with the trading fixture's configuration keys, rows of each mode's list answers, the host list's
// row reports and the commands the list received.
#pragma once

#include "trading_fixture.h"

#include "host/messages.h"
#include "hostsim/list_control.h"

#include <string>
#include <vector>

namespace canceltest {

using orvtest::Cancel;
using orvtest::Ok;

// Controls of the screen.
constexpr int kCancelButton = 6063;
constexpr int kSelectAll = 6065;
constexpr int kSelectNone = 6067;
constexpr int kRefresh = 6049;
constexpr int kExport = 6051;
constexpr int kCount = 6060;
constexpr int kListId = 100;

// The demo clock's day and the begin of the seven days before it.
inline const std::string kToday = "20260105";
inline const std::string kWeekAgo = "20251229";

class OrderCancelTest : public orvtest::TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        ASSERT_NE(LoadModule(), nullptr);
        // The risk status the configuration asks for when it loads.
        Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, "1"}}}));
    }

    // The add-in loads its configuration (after Variant and Key).
    void Load() { LoadSettings(); }

    // A fund order row i: every field the cancel reads.
    static hostsim::Row FundRow(int i) {
        const std::string n = std::to_string(i);
        return hostsim::Row{{426, "00008" + n}, {417, "A8001" + n},  {402, "88000" + n}, {142, kToday},
                            {414, n + "00.00"}, {405, n + "000.00"}, {146, "ORD" + n},   {429, "1"},
                            {306, "申购"},      {403, "基金" + n},   {131, "B" + n}};
    }
    static std::vector<hostsim::Row> FundRows(int n) {
        std::vector<hostsim::Row> rows;
        for (int i = 0; i < n; ++i)
            rows.push_back(FundRow(i));
        return rows;
    }

    // Opens the entry with the list answer of func given; pumps.
    IFeature* OpenWith(const std::string& feature, int func, const std::vector<hostsim::Row>& rows) {
        Server().On(func, hostsim::RowsReply(rows));
        return Open(feature);
    }

    // The list reports rows to the screen.
    void Report(const std::string& text, WPARAM wParam = kListId) { ReportRows(text, wParam); }
    std::vector<hostsim::ListCommand> ListCommands(UINT message) { return ListCommandsOf(kListId, message); }
    // The row conditions (TLM_SETCOLUMN with a field) sent since the list was made: "field=text" each.
    std::vector<std::string> Conditions() {
        std::vector<std::string> out;
        for (const hostsim::ListCommand& c : ListCommands(TLM_SETCOLUMN)) {
            if (c.wParam == TLM_COLUMN_COLOR)
                out.push_back("colour=" + std::to_string(c.lParam));
            else
                out.push_back(std::to_string(c.wParam) + "=" + c.lText);
        }
        return out;
    }
    std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        for (const hostsim::CacheCall& c : Records().cache) {
            if (c.put)
                names.push_back(c.name);
        }
        return names;
    }
    size_t CountOf(int func) { return Requests(func).size(); }
};

} // namespace canceltest
