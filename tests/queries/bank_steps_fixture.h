// The bank order's compliance steps on the simulated host: the server answers each request 2100
// by the step it carries (field 1223), the reading and suitability dialogs are answered by the
// dialog script, and the document the reading dialog shows can be looked at.
#pragma once

#include "bank_order_fixture.h"

#include "orvanta/resources/dialogs_compliance.h"

#include "com/control_host.h"
#include "com/web_browser.h"
#include "win/window.h"

#include <string>
#include <vector>

namespace banktest {

// An answer asking its question (code 1, field 149), and a final answer with an order number.
inline hostsim::Row Question(const std::string& text) {
    return hostsim::Row{{1223, "1"}, {149, text}};
}
inline hostsim::Row Number(const std::string& number) {
    return hostsim::Row{{146, number}};
}

class BankStepsTest : public BankOrderTest {
protected:
    // The two switches of the steps (before Load).
    void Switches(int singleSign, int riskStep) {
        Key("WTCONTROL", "BanklcSingleSign", std::to_string(singleSign));
        Key("WTCONTROL", "bBanklcCFXJS", std::to_string(riskStep));
    }
    // The answer to the requests 2100 sent at a step ("" : every 2100).
    void AnswerStep(const std::string& step, hostsim::Row row) {
        if (step.empty()) {
            Server().On(2100, hostsim::RowsReply({std::move(row)}));
        } else {
            Server().On(2100, {{1223, step}}, hostsim::RowsReply({std::move(row)}));
        }
    }
    // The step texts the orders went out with, in order ("" for a request without one).
    std::vector<std::string> SentSteps() {
        std::vector<std::string> steps;
        for (const hostsim::Request& r : Requests(2100)) {
            steps.push_back(r.Has(1223) ? r.Get(1223) : "");
        }
        return steps;
    }
    // Chooses the first product the screen lists and types an amount; the confirmation is accepted.
    void ReadyToOrder(const char* amount = "1000") {
        hostsim::ListControl* list = List(kList);
        ASSERT_NE(list, nullptr);
        ASSERT_FALSE(list->ShownRows().empty());
        PickRow(list->ShownRows().front(), kList);
        Type(kAmount, amount);
        ExpectBoxContaining("操作类别: 银行产品", orvtest::Ok());
    }

    // The reading dialog: read for its second, ticked and confirmed; or cancelled.
    void AcceptReading() {
        Dialogs().On(IDD_READ_CONFIRM).Advance(1000).Tick(IDC_READ_AGREE).Click(IDC_READ_CONFIRM);
    }
    void DeclineReading() { Dialogs().On(IDD_READ_CONFIRM).Click(IDC_READ_CANCEL); }
    // The suitability confirmation: its first button (IDOK) or its second (IDCANCEL).
    void AnswerConfirmation(bool accept) {
        Dialogs().On(IDD_SUITABILITY_CONFIRM).Click(accept ? IDOK : IDCANCEL);
    }

    // What the reading dialog shows: its caption and the page its browser holds.
    static std::string Caption(HWND dlg) {
        char text[512] = {};
        ::GetWindowTextA(dlg, text, sizeof text);
        return text;
    }
    static std::string ShownPage(HWND dlg) {
        std::string html;
        ::EnumChildWindows(
            dlg,
            [](HWND h, LPARAM p) -> BOOL {
                if (CWebBrowserStandIn* browser = GetWebBrowserStandIn(GetControlUnknown(h))) {
                    *reinterpret_cast<std::string*>(p) = browser->DocumentHtml();
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&html));
        return html;
    }
};

} // namespace banktest
