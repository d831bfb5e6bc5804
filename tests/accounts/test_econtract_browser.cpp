// The embedded browser of variants 36 and 70: its start page is a setting, and the contract page
// of a chosen product is opened only through the browser's navigation policy.
#include "accounts/econtract_fixture.h"

#include "com/web_browser.h"
#include "com/control_host.h"

#include <gtest/gtest.h>

using namespace econtracttest;

class EContractBrowser : public EContractTest {
protected:
    // The browser window keeps ID 7292; the control it hosts is its child.
    CWebBrowserStandIn* Browser() {
        HWND frame = Item(kBrowser);
        for (HWND child = frame ? ::GetWindow(frame, GW_CHILD) : nullptr; child;
             child = ::GetWindow(child, GW_HWNDNEXT)) {
            if (CWebBrowserStandIn* browser = GetWebBrowserStandIn(GetControlUnknown(child))) {
                return browser;
            }
        }
        return nullptr;
    }
};

TEST_F(EContractBrowser, StartPageIsASetting) {
    ASSERT_NE(OpenScreen(36), nullptr);
    ASSERT_NE(Browser(), nullptr);
    EXPECT_EQ(Browser()->LocationText(), "about:blank");
}

TEST_F(EContractBrowser, ConfiguredStartPage) {
    ConfigKey("WTCONTROL", "DZHTSTARTPAGE", "https://demo.example.com/econtract/start.html");
    ASSERT_NE(OpenScreen(36), nullptr);
    ASSERT_NE(Browser(), nullptr);
    EXPECT_EQ(Browser()->LocationText(), "https://demo.example.com/econtract/start.html");
}

TEST_F(EContractBrowser, ContractPageThroughThePolicy) {
    struct Case {
        const char* doc;
        bool opens;
    };
    const Case cases[] = {
        {"https://demo.example.com/econtract/SA0101.html", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        Fields row = Product("391001", "stable");
        for (auto& f : row) {
            if (f.first == 1256) {
                f.second = c.doc;
            }
        }
        Answer(160, {row});
        IFeature* f = OpenScreen(70);
        ASSERT_NE(f, nullptr);
        ASSERT_NE(Browser(), nullptr);
        PickRow(0, kList1);
        Pump();
        EXPECT_EQ(Browser()->LocationText() == c.doc, c.opens) << Browser()->LocationText();
        EXPECT_TRUE(IsShown(kBrowser));
        Close(f);
        Pump();
    }
}
