// The order guard: one order at a time, its answer taken once, the button off meanwhile.
#include "trading_fixture.h"

#include "orvanta/trading/order_guard.h"

#include "win/window.h"

namespace orvtest {
namespace {

class OrderGuard : public TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        m_button = CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, Host().MainWindow(),
                                   reinterpret_cast<HMENU>(6027), nullptr, nullptr);
        ASSERT_NE(m_button, nullptr);
        m_guard.SetButton(m_button);
    }
    void TearDown() override {
        DestroyWindow(m_button);
        TradingFixture::TearDown();
    }
    HWND m_button = nullptr;
    COrderGuard m_guard;
};

TEST_F(OrderGuard, ASecondPressWhileOneRunsIsIgnored) {
    EXPECT_TRUE(m_guard.Begin());
    EXPECT_FALSE(IsWindowEnabled(m_button));
    EXPECT_FALSE(m_guard.Begin());
    m_guard.Stop();
    EXPECT_TRUE(IsWindowEnabled(m_button));
    EXPECT_TRUE(m_guard.Begin());
}

TEST_F(OrderGuard, OnlyTheOutstandingAnswerIsTakenAndOnlyOnce) {
    ASSERT_TRUE(m_guard.Begin());
    m_guard.Sent(1);
    EXPECT_FALSE(m_guard.TakeAnswer(9)); // another request's answer
    EXPECT_TRUE(m_guard.TakeAnswer(1));
    EXPECT_FALSE(m_guard.TakeAnswer(1)); // the same answer again
    EXPECT_TRUE(m_guard.IsSubmitting()); // until the screen stops or sends again
    EXPECT_FALSE(IsWindowEnabled(m_button));
    m_guard.Stop();
    EXPECT_FALSE(m_guard.TakeAnswer(1)); // a late answer after the end
    EXPECT_TRUE(IsWindowEnabled(m_button));
}

TEST_F(OrderGuard, ResendKeepsTheSubmissionAndTheRecordWhole) {
    RESEND_ORDER order;
    order.nMode = 1;
    order.strCode = "000001";
    order.strAmount = CString('9', 300); // longer than any request field: kept whole
    order.strReferrer = Gbk(u8"推荐人");
    order.nChargeCode = 4;
    ASSERT_TRUE(m_guard.Begin());
    m_guard.Hold(order);
    m_guard.Sent(1);
    ASSERT_TRUE(m_guard.TakeAnswer(1));
    ASSERT_TRUE(m_guard.HasHeld());
    EXPECT_EQ(m_guard.Held().strAmount.GetLength(), 300);
    EXPECT_EQ(Utf8(m_guard.Held().strReferrer), u8"推荐人");
    m_guard.Sent(1); // sent again from the record
    EXPECT_FALSE(m_guard.Begin());
    EXPECT_TRUE(m_guard.TakeAnswer(1));
    m_guard.DropHeld();
    EXPECT_FALSE(m_guard.HasHeld());
    EXPECT_TRUE(m_guard.Held().strCode.IsEmpty());
    m_guard.Stop();
    // A button already gone is no fault.
    DestroyWindow(m_button);
    EXPECT_TRUE(m_guard.Begin());
    m_guard.Stop();
}

} // namespace
} // namespace orvtest

namespace orvtest {
namespace {

// The guard on the host's own delivery: held, duplicated and late answers.
class OrderGuardOnHost : public TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        m_window = AnswerScreen([this](WPARAM, LPARAM tag, IKxJob* job) {
            ++m_delivered;
            if (!m_guard.TakeAnswer(static_cast<int>(tag)))
                return;
            ++m_taken;
            m_guard.Stop();
        });
        ASSERT_NE(m_window, nullptr);
        Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "C1"}}}));
    }
    HWND m_window = nullptr;
    COrderGuard m_guard;
    int m_delivered = 0;
    int m_taken = 0;
};

TEST_F(OrderGuardOnHost, HeldDuplicatedAndLateAnswersChangeNothing) {
    HoldAnswers();
    ASSERT_TRUE(m_guard.Begin());
    SendTo(m_window, 2100, 1);
    m_guard.Sent(1);
    // While the answer is held, a second press does nothing.
    EXPECT_FALSE(m_guard.Begin());
    // A stale request of the same tag answers too: only one of the two is the order's.
    SendTo(m_window, 2100, 1);
    EXPECT_EQ(AnswersWaiting(), 2);
    ReleaseAnswers();
    Pump();
    EXPECT_EQ(m_delivered, 2);
    EXPECT_EQ(m_taken, 1);
    EXPECT_FALSE(m_guard.IsSubmitting());
    EXPECT_EQ(Requests(2100).size(), 2u);
}

} // namespace
} // namespace orvtest
