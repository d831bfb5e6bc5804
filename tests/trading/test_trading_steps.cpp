// The suitability and reading steps of an order: the values they hand on (through the test hooks)
// and the real check and reading dialog they run by default.
#include "trading_fixture.h"

#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/compliance/sdx_check.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/resources/dialogs_compliance.h"
#include "orvanta/trading/trading_read_step.h"
#include "orvanta/trading/trading_sdx_step.h"

#include "com/web_browser.h"
#include "mfc/cwnd.h"
#include "win/debug_output.h"

namespace orvtest {
namespace {

// What the check was given, and what it answers.
struct SdxCall {
    std::string product, c393, screenMode, c125, checkList, pageId, c1227, tokenIn;
    LONG variant = 0;
};
std::vector<SdxCall> g_calls;
int g_mode = 2;
int g_result = 0;
const char kField125[] = "\xFF";

int FakeMode(IAddinPort*, LPCSTR) {
    return g_mode;
}
int FakeCheck(IKxGUIUtility*, IAddin*, IAddinPort*, HWND, LPCSTR product, LPCSTR c393, LPCSTR screenMode,
              LPCSTR c125, LPCSTR checkList, LPCSTR pageId, LONG variant, CString& token, LPCSTR c1227) {
    g_calls.push_back(
        SdxCall{product, c393, screenMode, c125, checkList, pageId, c1227, std::string(token), variant});
    token = "TOKEN-1";
    return g_result;
}
BOOL FakeStops(int result) {
    return result == 1 || result == 3;
}

class SdxStep : public TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        g_calls.clear();
        g_mode = 2;
        g_result = 0;
        TRADING_SDX_HOOK hook{&FakeMode, &FakeCheck, &FakeStops, kField125};
        SetTradingSdxHook(&hook);
        m_check.pPort = &Host();
        m_check.strFeatureId = "fund.WT_JJSG";
        m_check.strProductCode = "000001";
        m_check.str393 = "98";
        m_check.strScreenMode = "1";
        m_check.str1227 = "1000.00";
        m_check.nFirmVariant = 36;
    }
    void TearDown() override {
        SetTradingSdxHook(nullptr);
        TradingFixture::TearDown();
    }
    SDX_ORDER_CHECK m_check;
};

TEST_F(SdxStep, PassesTheOrdersValuesAndTheFieldConstant) {
    CString token = "old";
    EXPECT_EQ(RunTradingSdxStep(m_check, token), SDX_STEP_GO_ON);
    ASSERT_EQ(g_calls.size(), 1u);
    const SdxCall& c = g_calls[0];
    EXPECT_EQ(c.product, "000001");
    EXPECT_EQ(c.c393, "98");
    EXPECT_EQ(c.screenMode, "1");
    EXPECT_EQ(c.c125, "\xFF"); // never "-1"
    EXPECT_EQ(c.checkList, "SDX.CHECK_RISK_PRODUCTCODE,");
    EXPECT_EQ(c.pageId, "PC.fund.WT_JJSG");
    EXPECT_EQ(c.c1227, "1000.00");
    EXPECT_EQ(c.tokenIn, ""); // the token starts empty
    EXPECT_EQ(c.variant, 36);
    EXPECT_EQ(std::string(token), "TOKEN-1");
    // The plan dialog names another page.
    m_check.strPageFeatureId = "fund.CX_JJZNDT";
    RunTradingSdxStep(m_check, token);
    EXPECT_EQ(g_calls.back().pageId, "PC.fund.CX_JJZNDT");
}

TEST_F(SdxStep, StopsOnOneAndThreeOnly) {
    const std::pair<int, SdxStepResult> results[] = {{0, SDX_STEP_GO_ON}, {1, SDX_STEP_STOP},
                                                     {2, SDX_STEP_GO_ON}, {3, SDX_STEP_STOP},
                                                     {4, SDX_STEP_GO_ON}, {-1, SDX_STEP_GO_ON}};
    for (const auto& r : results) {
        g_result = r.first;
        CString token;
        EXPECT_EQ(RunTradingSdxStep(m_check, token), r.second) << r.first;
        EXPECT_EQ(token.IsEmpty(), r.second == SDX_STEP_STOP) << r.first;
    }
}

TEST_F(SdxStep, ModesZeroAndOneSkipTheCheck) {
    for (int mode : {0, 1}) {
        g_mode = mode;
        CString token = "old";
        EXPECT_EQ(RunTradingSdxStep(m_check, token), SDX_STEP_GO_ON);
        EXPECT_TRUE(token.IsEmpty());
    }
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(SdxStep, AnIncompleteHookIsNoCheck) {
    // A hook without the field constant is no check: the order is refused.
    TRADING_SDX_HOOK partial{&FakeMode, &FakeCheck, &FakeStops, nullptr};
    SetTradingSdxHook(&partial);
    CString token = "old";
    EXPECT_EQ(RunTradingSdxStep(m_check, token), SDX_STEP_STOP);
    EXPECT_TRUE(token.IsEmpty());
    EXPECT_TRUE(g_calls.empty());
}

// Without a hook the step runs the suitability check itself: the feature's mode from the
// configuration, request 198 with the order's values and the 0xFF market, and the check's result.
TEST_F(SdxStep, TheRealCheckByDefault) {
    SetTradingSdxHook(nullptr);
    Key(SDX_CONFIG_SECTION, SDX_CONFIG_COUNT_KEY, "2");
    Key(SDX_CONFIG_SECTION, "SDX_FID_01", "fund.WT_JJSH;1");
    Key(SDX_CONFIG_SECTION, "SDX_FID_02", "fund.WT_JJSG;2");

    // Done: the order goes on with the check's token.
    Server().Once(FUNC_SDX_CHECK,
                  hostsim::RowsReply({hostsim::Row{{FIELD_RESULT_CODE, "0"}, {FIELD_FLOW_TOKEN, "T-REAL"}}}));
    CString token = "old";
    EXPECT_EQ(RunTradingSdxStep(m_check, token), SDX_STEP_GO_ON);
    EXPECT_EQ(std::string(token), "T-REAL");
    ASSERT_EQ(Requests(FUNC_SDX_CHECK).size(), 1u);
    EXPECT_TRUE(SameCalls(
        LastRequest(FUNC_SDX_CHECK),
        {Text(FIELD_ITEM_CODE, "000001"), Text(FIELD_393, "98"), Text(FIELD_125, "\xFF"),
         Text(FIELD_PAGE_ID, "PC.fund.WT_JJSG"), Text(FIELD_CHECK_LIST, "SDX.CHECK_RISK_PRODUCTCODE,"),
         Text(FIELD_SCREEN_MODE, "1"), Text(FIELD_PARAM_TEXT, "1000.00"), Text(FIELD_FLOW_TOKEN, "")}));

    // Refused: the order stops, without a token.
    Server().Once(FUNC_SDX_CHECK,
                  hostsim::RowsReply({hostsim::Row{{FIELD_RESULT_CODE, "4"}, {FIELD_FLOW_TOKEN, "T-NO"}}}));
    EXPECT_EQ(RunTradingSdxStep(m_check, token), SDX_STEP_STOP);
    EXPECT_TRUE(token.IsEmpty());

    // Mode 1 (the gate's check only) and a feature not configured: no request.
    for (const char* feature : {"fund.WT_JJSH", "fund.WT_JJCD"}) {
        m_check.strFeatureId = feature;
        EXPECT_EQ(RunTradingSdxStep(m_check, token), SDX_STEP_GO_ON) << feature;
    }
    EXPECT_EQ(Requests(FUNC_SDX_CHECK).size(), 2u);
}

// The reading dialog as the hook sees it.
struct ReadCall {
    IAddin* owner;
    HWND parent;
    RECT rect;
    TradingReadForm form;
    std::string text, title;
    int mode;
};
std::vector<ReadCall> g_reads;
INT_PTR g_readResult = IDOK;

INT_PTR FakeRead(IAddin* owner, CWnd* parent, const RECT& rc, TradingReadForm form, LPCSTR text, LPCSTR title,
                 int mode) {
    g_reads.push_back(ReadCall{owner, parent ? parent->GetSafeHwnd() : nullptr, rc, form, text, title, mode});
    return g_readResult;
}

class ReadStep : public TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        g_reads.clear();
        g_readResult = IDOK;
        SetTradingReadHook(&FakeRead);
    }
    void TearDown() override {
        SetTradingReadHook(nullptr);
        TradingFixture::TearDown();
    }
};

TEST_F(ReadStep, ShowsTheDialogOverTheViewInScreenCoordinates) {
    EXPECT_TRUE(RunTradingReadStep(nullptr, &Host(), TRADING_READ_ADDRESS, "https://example.com/a",
                                   Gbk(u8"投资者承诺函"), 1));
    ASSERT_EQ(g_reads.size(), 1u);
    RECT view;
    Host().GetViewRect(&view);
    POINT p = {view.left, view.top};
    ClientToScreen(Host().MainWindow(), &p);
    EXPECT_EQ(g_reads[0].rect.left, p.x);
    EXPECT_EQ(g_reads[0].rect.top, p.y);
    EXPECT_EQ(g_reads[0].rect.right - g_reads[0].rect.left, view.right - view.left);
    EXPECT_EQ(g_reads[0].parent, Host().MainWindow());
    EXPECT_EQ(g_reads[0].form, TRADING_READ_ADDRESS);
    EXPECT_EQ(g_reads[0].text, "https://example.com/a");
    EXPECT_EQ(g_reads[0].title, std::string(Gbk(u8"投资者承诺函")));
    EXPECT_EQ(g_reads[0].mode, 1);
    g_readResult = IDCANCEL;
    EXPECT_FALSE(RunTradingReadStep(nullptr, &Host(), TRADING_READ_TEXT, "x", "y", 9));
    ASSERT_EQ(g_reads.size(), 2u);
    EXPECT_EQ(g_reads[1].form, TRADING_READ_TEXT);
}

TEST_F(ReadStep, DeclinedWithoutPortOrOwnerWindow) {
    EXPECT_FALSE(RunTradingReadStep(nullptr, nullptr, TRADING_READ_ADDRESS, "x", "y", 1));
    Settings().noMainWindow = true;
    EXPECT_FALSE(RunTradingReadStep(nullptr, &Host(), TRADING_READ_ADDRESS, "x", "y", 1));
    Settings().noMainWindow = false;
    EXPECT_TRUE(g_reads.empty());
}

// Without a hook the step runs the reading-confirmation dialog itself, over the view, with the
// document in the form the caller named. The module is loaded and attached, as for an order screen.
class ReadDialog : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        ASSERT_TRUE(OrvantaModuleLoad());
        UseAddin(TheApp().m_pAddin);
        debugsink::Clear();
    }
    // The dialog on screen and its browser.
    static CReadConfirmDlg* Dialog(HWND h) { return dynamic_cast<CReadConfirmDlg*>(CWnd::FromHandle(h)); }
    static CWebBrowserStandIn* Browser(HWND h) {
        CReadConfirmDlg* dlg = Dialog(h);
        if (!dlg || !dlg->m_pBrowser)
            return nullptr;
        return GetWebBrowserStandIn(dlg->m_pBrowser->m_pWebBrowser);
    }
};

// A configured address is opened under the navigation policy: a web address loads, the title is
// the caller's, and the confirm button answers TRUE.
TEST_F(ReadDialog, AnAddressIsNavigated) {
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([this](HWND h) {
            ASSERT_NE(nullptr, Dialog(h));
            EXPECT_FALSE(Dialog(h)->IsDocumentText());
            ASSERT_NE(nullptr, Browser(h));
            EXPECT_EQ("https://fund.example.com/agreement.html", Browser(h)->LocationText());
            char title[64] = "";
            GetWindowTextA(h, title, sizeof title);
            EXPECT_EQ(std::string(Gbk(u8"投资者承诺函")), std::string(title));
            EXPECT_EQ(Host().MainWindow(),
                      Dialog(h)->m_pParentWnd ? Dialog(h)->m_pParentWnd->GetSafeHwnd() : nullptr);
        })
        .Click(IDC_READ_CONFIRM);
    EXPECT_TRUE(RunTradingReadStep(nullptr, &Host(), TRADING_READ_ADDRESS,
                                   "https://fund.example.com/agreement.html", Gbk(u8"投资者承诺函"), 0));

    // An address the policy refuses is not loaded; cancelling answers FALSE.
    debugsink::Clear();
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([](HWND h) {
            ASSERT_NE(nullptr, Browser(h));
            EXPECT_EQ("", Browser(h)->LocationText());
        })
        .Click(IDC_READ_CANCEL);
    EXPECT_FALSE(RunTradingReadStep(Addin(), &Host(), TRADING_READ_ADDRESS, "javascript:alert(1)", "", 0));
    EXPECT_NE(std::string::npos, debugsink::Text().find("navigation refused")) << debugsink::Text();
}

// A text is shown as a text, escaped, and never opened, even one that reads like an address.
TEST_F(ReadDialog, ATextIsShownNeverNavigated) {
    struct Case {
        const char* text;
        const char* shown; // what the page holds of it
    };
    const Case cases[] = {
        {"https://evil.example.com/", "https://evil.example.com/"},
        {"第一条 <b>风险</b> 自担", "第一条 &lt;b&gt;风险&lt;/b&gt; 自担"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Dialogs()
            .On(IDD_READ_CONFIRM)
            .Do([&c](HWND h) {
                ASSERT_NE(nullptr, Dialog(h));
                EXPECT_TRUE(Dialog(h)->IsDocumentText());
                ASSERT_NE(nullptr, Browser(h));
                for (const BrowserNavigation& n : Browser(h)->History())
                    EXPECT_EQ("about:blank", n.urlText);
                EXPECT_EQ("about:blank", Browser(h)->LocationText());
                const std::string html = Browser(h)->DocumentHtml();
                EXPECT_NE(std::string::npos, html.find(c.shown)) << html;
                EXPECT_EQ(std::string::npos, html.find("<b>")) << html;
            })
            .Click(IDC_READ_CONFIRM);
        EXPECT_TRUE(RunTradingReadStep(Addin(), &Host(), TRADING_READ_TEXT, c.text, "", 0));
    }
}

} // namespace
} // namespace orvtest
