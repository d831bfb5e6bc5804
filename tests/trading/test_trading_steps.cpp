// The suitability and reading steps of an order, driven through their hooks.
#include "trading_fixture.h"

#include "orvanta/trading/trading_read_step.h"
#include "orvanta/trading/trading_sdx_step.h"

#include "mfc/cwnd.h"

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

TEST_F(SdxStep, WithoutTheCheckTheOrderIsRefused) {
    SetTradingSdxHook(nullptr);
    CString token = "old";
    EXPECT_EQ(RunTradingSdxStep(m_check, token), SDX_STEP_STOP);
    EXPECT_TRUE(token.IsEmpty());
    // A hook without the field constant is no check either.
    TRADING_SDX_HOOK partial{&FakeMode, &FakeCheck, &FakeStops, nullptr};
    SetTradingSdxHook(&partial);
    EXPECT_EQ(RunTradingSdxStep(m_check, token), SDX_STEP_STOP);
    EXPECT_TRUE(g_calls.empty());
}

// The reading dialog as the hook sees it.
struct ReadCall {
    IAddin* owner;
    HWND parent;
    RECT rect;
    std::string text, title;
    int mode;
};
std::vector<ReadCall> g_reads;
INT_PTR g_readResult = IDOK;

INT_PTR FakeRead(IAddin* owner, CWnd* parent, const RECT& rc, LPCSTR text, LPCSTR title, int mode) {
    g_reads.push_back(ReadCall{owner, parent ? parent->GetSafeHwnd() : nullptr, rc, text, title, mode});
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
    EXPECT_TRUE(RunTradingReadStep(nullptr, &Host(), "https://example.com/a", Gbk(u8"投资者承诺函"), 1));
    ASSERT_EQ(g_reads.size(), 1u);
    RECT view;
    Host().GetViewRect(&view);
    POINT p = {view.left, view.top};
    ClientToScreen(Host().MainWindow(), &p);
    EXPECT_EQ(g_reads[0].rect.left, p.x);
    EXPECT_EQ(g_reads[0].rect.top, p.y);
    EXPECT_EQ(g_reads[0].rect.right - g_reads[0].rect.left, view.right - view.left);
    EXPECT_EQ(g_reads[0].parent, Host().MainWindow());
    EXPECT_EQ(g_reads[0].text, "https://example.com/a");
    EXPECT_EQ(g_reads[0].mode, 1);
    g_readResult = IDCANCEL;
    EXPECT_FALSE(RunTradingReadStep(nullptr, &Host(), "x", "y", 9));
}

TEST_F(ReadStep, DeclinedWithoutOwnerOrDialog) {
    EXPECT_FALSE(RunTradingReadStep(nullptr, nullptr, "x", "y", 1));
    SetTradingReadHook(nullptr);
    EXPECT_FALSE(RunTradingReadStep(nullptr, &Host(), "x", "y", 1));
    EXPECT_TRUE(g_reads.empty());
}

} // namespace
} // namespace orvtest
