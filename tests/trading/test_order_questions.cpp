// The questions and guards that run before an order, on the configuration the host loads: the
// query-only guard and the non-trading-time question with its text.
#include "trading_fixture.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/trading/non_trading_question.h"
#include "orvanta/trading/query_only_guard.h"

namespace orvtest {
namespace {

// Keys, the query-only mode and the firm variant are put in place before a LoadConfig, while the
// clock, the Op39 correction and the question's file are changed between calls and count without
// another load.
class OrderQuestions : public TradingFixture {};

TEST_F(OrderQuestions, QueryOnlyModeRefusesWithItsBox) {
    LoadConfig();
    EXPECT_FALSE(RefuseInQueryOnlyMode(&Host().Gui(), Host().MainWindow()));
    Host().Gui().SetQueryOnlyMode(1);
    LoadConfig();
    ExpectBox(std::string(Gbk(u8"查询模式下不能进行交易!")), Ok());
    EXPECT_TRUE(RefuseInQueryOnlyMode(&Host().Gui(), Host().MainWindow()));
    ASSERT_EQ(Boxes().size(), 1u);
    // 0x40 is MB_ICONINFORMATION with the lone OK button, so the box informs and leaves no choice.
    EXPECT_EQ(Boxes()[0].flags, 0x40u);
    EXPECT_EQ(Utf8(CString(Boxes()[0].caption.c_str())), u8"提示");
}

TEST_F(OrderQuestions, NothingIsAskedWithoutTheSwitch) {
    LoadConfig();
    Clock(2026, 1, 5, 16, 0, 0);
    EXPECT_FALSE(AsksConfiguredWindowQuestion(&Host()));
    EXPECT_FALSE(AsksFixedWindowQuestion(&Host()));
}

TEST_F(OrderQuestions, ConfiguredWindowFromTheKeysWithTheCorrection) {
    Key("WTCONTROL", "NoTimeTip", "YES");
    // The limits compare as clock digits, not as minutes: 1570 is no real time, yet 15:59:59 falls
    // before it and 16:00:00 after it. The end is inclusive to the second, so 17:00:00 still asks
    // and 17:00:01 does not.
    Key("WTCONTROL", "TIMESTART", "1570");
    Key("WTCONTROL", "TIMEEND", "1700");
    LoadConfig();
    Clock(2026, 1, 5, 15, 59, 59);
    EXPECT_FALSE(AsksConfiguredWindowQuestion(&Host()));
    Op39(1);
    EXPECT_TRUE(AsksConfiguredWindowQuestion(&Host())); // 16:00:00 corrected
    Clock(2026, 1, 5, 17, 0, 0);
    EXPECT_FALSE(AsksConfiguredWindowQuestion(&Host())); // 17:00:01
    Op39(0);
    EXPECT_TRUE(AsksConfiguredWindowQuestion(&Host()));
}

TEST_F(OrderQuestions, FixedWindowAndVariant23) {
    Key("WTCONTROL", "NoTimeTip", "1");
    LoadConfig();
    Clock(2026, 1, 5, 15, 30, 0);
    EXPECT_TRUE(AsksFixedWindowQuestion(&Host()));
    Variant(23);
    LoadConfig();
    EXPECT_EQ(g_FirmVariant, 23);
    EXPECT_FALSE(AsksFixedWindowQuestion(&Host()));
    // The configured window still asks there.
    Clock(2026, 1, 5, 15, 0, 0);
    // TIMESTART and TIMEEND are not set here, so 15:00:00 lies in the window used when the keys
    // are absent.
    EXPECT_TRUE(AsksConfiguredWindowQuestion(&Host()));
}

TEST_F(OrderQuestions, Variant23TakesTheQuestionFromItsFile) {
    LoadConfig();
    EXPECT_EQ(Utf8(ConfiguredWindowQuestionText(&Host(), IDS_RISK_CAPTION)), u8"风险提示");
    Variant(23);
    LoadConfig();
    // No file: the screen's text.
    EXPECT_EQ(Utf8(ConfiguredWindowQuestionText(&Host(), IDS_RISK_CAPTION)), u8"风险提示");
    // The file is written after LoadConfig and is still found, so its text is read when the
    // question is built.
    HomeFile("jjjysjts.txt", std::string(Gbk(u8"本所非交易时段")));
    EXPECT_EQ(Utf8(ConfiguredWindowQuestionText(&Host(), IDS_RISK_CAPTION)), u8"本所非交易时段");
    // Another variant never reads it.
    Variant(24);
    LoadConfig();
    EXPECT_EQ(Utf8(ConfiguredWindowQuestionText(&Host(), IDS_RISK_CAPTION)), u8"风险提示");
}

} // namespace
} // namespace orvtest
