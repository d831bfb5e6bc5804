// The holdings query screen on the simulated host: the module loaded and configured as the
// terminal does it, a few holdings and cash rows, and readers of the balance lines, the list's
// place and the requests.
#pragma once

#include "query_fixture.h"

#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "hostsim/sim_host.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace holdingstest {

constexpr int kLine1 = 6046;
constexpr int kLine2 = 6048;
constexpr int kLine3 = 6054;
constexpr int kCount = 6191;
constexpr int kRefresh = 6049;
constexpr int kExport = 6051;
constexpr int kInfo = 6280;
constexpr int kCost = 6282;
constexpr int kCostEdit = 6295;
constexpr int kListId = 100;

// A holdings row: fund 402, field 410, company 426, account 417, cost 202, name 141, currency 132,
// market value 205 and profit 204.
inline hostsim::Row Holding(const std::string& code, const std::string& f410, const std::string& company,
                            const std::string& account, const std::string& cost,
                            const std::string& currency = "0", const std::string& market = "0",
                            const std::string& profit = "0") {
    return hostsim::Row{{417, account},       {402, code},     {410, f410},   {426, company}, {202, cost},
                        {141, "基金" + code}, {132, currency}, {205, market}, {204, profit}};
}

class HoldingsTest : public querytest::QueryScreenTest {
protected:
    // Three holdings at two companies; one cash row per currency unless a test says otherwise.
    void SetUp() override {
        QueryScreenTest::SetUp();
        Server().On(2106, hostsim::RowsReply(DefaultHoldings()));
        Server().On(104, hostsim::RowsReply({hostsim::Row{{132, "0"}, {300, "100"}, {301, "90"}}}));
    }
    static std::vector<hostsim::Row> DefaultHoldings() {
        return {Holding("880001", "2500.00", "000088", "A800", "12.50"),
                Holding("880003", "800.00", "000088", "A800", "1.0000"),
                Holding("990001", "1000.00", "000099", "A990", "1.4520")};
    }
    // The configuration, then the screen opened and its first answers in.
    IFeature* OpenHoldings() {
        Load();
        IFeature* feature = Open("fund.CX_JJFECX");
        EXPECT_NE(feature, nullptr);
        return feature;
    }
    hostsim::ListControl* HoldingsList() { return List(kListId); }
    // The list's top edge in the screen's client coordinates.
    int ListTop() {
        RECT rc{};
        ::GetWindowRect(Item(kListId), &rc);
        POINT pt{rc.left, rc.top};
        ::ScreenToClient(Window(), &pt);
        return pt.y;
    }
    // The texts handed to the list with TLM_SETSTYLEVALUE.
    std::vector<std::string> StyleTexts() {
        std::vector<std::string> texts;
        for (const hostsim::ListCommand& c : ListCommands(TLM_SETSTYLEVALUE)) {
            texts.push_back(c.lText);
        }
        return texts;
    }
    // A field's text padded with blanks to the width, as a left-aligned number field shows it.
    static std::string Pad(const std::string& text, size_t width) {
        return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
    }
    // The list reports an editable cell of a row (the host list's kind-1 link).
    void EditCell(int row) {
        ASSERT_TRUE(HoldingsList()->EditCell(row, 1));
        Pump();
    }
    // A cell link as the list would send it, with any texts.
    void SendCellLink(const std::string& rect, const std::string& what) {
        ::SendMessageA(Window(), WM_LIST_CELL_LINK, reinterpret_cast<WPARAM>(rect.c_str()),
                       reinterpret_cast<LPARAM>(what.c_str()));
        Pump();
    }
    // An answer of func the screen did not ask for (a duplicated delivery): the test sends a
    // request to the screen's window with the tag and fields that pick the server's reply.
    void SendStray(int func, int tag, const std::vector<std::pair<int, std::string>>& fields = {}) {
        IKxClient* client = Host().GetClient();
        IKxJob* job = client->CreateJob(0, 0);
        job->Reset(0);
        job->SetFuncNo(func);
        for (const auto& f : fields) {
            job->SetField(f.first, f.second.c_str(), 0);
        }
        job->Send(Window(), WM_JOB_ANSWER, tag, 0);
        job->Release();
        client->Release();
        Pump();
    }
    void SendRowReport(WPARAM wParam, const std::string& text) {
        ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, wParam, reinterpret_cast<LPARAM>(text.c_str()));
        Pump();
    }
};

} // namespace holdingstest
