// Firm variant 71: at each activation and account change the bank order screen brings the
// investor's e-signature status and fund risk status into the user profile, asking the server
// (synchronous requests 140) only for a status not stored yet. A time-out or a refusal stores
// nothing; only variant 71 touches these nodes; without a user ID nothing is read, written or asked.
#include "bank_module_fixture.h"
#include "bank_order_fixture.h"

#include "orvanta/frame/config/config_settings.h"

#include <gtest/gtest.h>

#include <string>

namespace banktest {
namespace {

using hostsim::Text;
using orvtest::SameFields;

class BankFlags : public BankOrderTest {
protected:
    void SetUp() override {
        BankOrderTest::SetUp();
        Variant(71);
        Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, " 3 "}}}));
        Server().On(140, {{113, "9"}, {234, "9"}}, hostsim::RowsReply({hostsim::Row{{1223, " 1 "}}}));
    }
    std::string User() { return Host().CurrentUser() ? Host().CurrentUser()->GetUserId() : ""; }
    const char* Flag(const std::string& kind, const char* key) {
        return Profile(hostsim::ProfileKind::kUser).GetValue(User() + "_" + kind, key);
    }
    std::string FlagText(const std::string& kind, const char* key) {
        const char* value = Flag(kind, key);
        return value ? value : "(none)";
    }
    // The status requests since the given count of requests.
    std::vector<hostsim::Request> StatusRequestsFrom(size_t from) {
        std::vector<hostsim::Request> out;
        const std::vector<hostsim::Request> all = Requests(140);
        for (size_t i = from; i < all.size(); ++i) {
            out.push_back(all[i]);
        }
        return out;
    }
};

TEST_F(BankFlags, MissingStatusesAreAskedAndStoredThenNeverAskedAgain) {
    // The investor's other fund marks are not the screen's to change.
    ASSERT_TRUE(
        Profile(hostsim::ProfileKind::kUser).SetValue(User() + "_JJCPCheckRiskFlag", "HaveJJCP", "1"));
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kUser).SetValue(User() + "_JJCPCheckRiskFlag", "KHTYPE", "1"));
    Load();
    const size_t before = CountOf(140);
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    const std::vector<hostsim::Request> asked = StatusRequestsFrom(before);
    ASSERT_EQ(asked.size(), 2u);
    // The e-signature status first, then the risk status; both waited for, not sent to the screen.
    EXPECT_TRUE(SameFields(asked[0], {Text(113, "9"), Text(234, "9")}));
    EXPECT_TRUE(SameFields(asked[1], {}));
    EXPECT_EQ(asked[0].mode, hostsim::SendMode::NoNotice);
    EXPECT_EQ(asked[1].mode, hostsim::SendMode::NoNotice);
    EXPECT_EQ(FlagText("BankLcDzydsQyFlag", "HaveQueryBankLcDzydsQyFlag"), "1");
    EXPECT_EQ(FlagText("BankLcDzydsQyFlag", "BankLcDzydsQyStatus"), "1");
    EXPECT_EQ(FlagText("JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag"), "1");
    EXPECT_EQ(FlagText("JJCPCheckRiskFlag", "JJCPCheckRiskFlag"), "3");
    EXPECT_EQ(FlagText("JJCPCheckRiskFlag", "HaveJJCP"), "1");
    EXPECT_EQ(FlagText("JJCPCheckRiskFlag", "KHTYPE"), "1");
    EXPECT_TRUE(Boxes().empty());

    Host().SendAccountChanged();
    Pump();
    Close(Active());
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    EXPECT_EQ(CountOf(140), before + 2);
}

TEST_F(BankFlags, TimeOutOrRefusalStoresNothingSoTheNextActivationAsksAgain) {
    struct Case {
        const char* name;
        hostsim::Reply reply;
    };
    const Case cases[] = {{"time-out", hostsim::NoAnswerReply()},
                          {"refusal", hostsim::ErrorReply(1, -1, "忙")}};
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server().Once(140, c.reply);
        Server().Once(140, c.reply);
        const size_t before = CountOf(140);
        if (Active()) {
            Host().SendAccountChanged();
            Pump();
        } else {
            ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
        }
        EXPECT_EQ(CountOf(140), before + 2);
        EXPECT_EQ(Flag("BankLcDzydsQyFlag", "HaveQueryBankLcDzydsQyFlag"), nullptr);
        EXPECT_EQ(Flag("JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag"), nullptr);
        EXPECT_TRUE(Boxes().empty());
    }
    // The server answers again: both are stored at the next account change.
    Host().SendAccountChanged();
    Pump();
    EXPECT_EQ(FlagText("BankLcDzydsQyFlag", "HaveQueryBankLcDzydsQyFlag"), "1");
    EXPECT_EQ(FlagText("JJCPCheckRiskFlag", "JJCPCheckRiskFlag"), "3");
}

TEST_F(BankFlags, AStoredStatusIsNotAskedTheOtherIs) {
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kUser)
                    .SetValue(User() + "_BankLcDzydsQyFlag", "HaveQueryBankLcDzydsQyFlag", "1"));
    Load();
    const size_t before = CountOf(140);
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    const std::vector<hostsim::Request> asked = StatusRequestsFrom(before);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(SameFields(asked[0], {}));
}

TEST_F(BankFlags, OtherVariantsLeaveTheProfileUntouched) {
    Variant(0);
    Load();
    const size_t before = CountOf(140);
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    EXPECT_EQ(CountOf(140), before);
    EXPECT_EQ(Flag("BankLcDzydsQyFlag", "HaveQueryBankLcDzydsQyFlag"), nullptr);
    EXPECT_EQ(Flag("JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag"), nullptr);
}

TEST_F(BankFlags, AnEmptyUserIdAsksNothing) {
    Load();
    Host().SwitchClient("");
    const size_t before = CountOf(140);
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    EXPECT_EQ(CountOf(140), before);
    EXPECT_EQ(
        Profile(hostsim::ProfileKind::kUser).GetValue("_BankLcDzydsQyFlag", "HaveQueryBankLcDzydsQyFlag"),
        nullptr);
}

// The risk check itself, on the screen object: what a stored status means for the screen.
class BankRiskCheck : public BankModuleTest {
protected:
    void Store(const char* key, const char* value) {
        const std::string user = Host().CurrentUser() ? Host().CurrentUser()->GetUserId() : "";
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kUser).SetValue(user + "_JJCPCheckRiskFlag", key, value));
    }
};

TEST_F(BankRiskCheck, StoredStatusGivesNotAssessedExpiredOrNoObstacle) {
    struct Case {
        const char* name;
        const char* have;
        const char* state;
        const char* completed; // HaveJJCP
        int jjcp;
        int buse;
        int result;
    };
    const Case cases[] = {
        {"nothing stored", "0", "0", "0", 1, 0, -1},
        {"not assessed", "1", "0", "0", 1, 0, 0},
        {"expired", "1", "3", "0", 0, 1, 3},
        {"assessed", "1", "2", "0", 1, 0, 1},
        {"no assessment required of the investor", "1", "0", "1", 1, 0, 1},
        {"no assessment configured", "1", "3", "0", 0, 0, 1},
    };
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    ASSERT_NE(Screen(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store("HaveJJCPCheckRiskFlag", c.have);
        Store("JJCPCheckRiskFlag", c.state);
        Store("HaveJJCP", c.completed);
        g_JJCP = c.jjcp;
        g_buse = c.buse;
        EXPECT_EQ(Screen()->CheckRiskFlag(), c.result);
    }
}

TEST_F(BankRiskCheck, StoringTheESignStatusWithoutHaveWritesOnlyTheHaveKey) {
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    ASSERT_NE(Screen(), nullptr);
    Screen()->StoreESignFlag(1, 7);
    EXPECT_EQ(Screen()->CheckESignFlag(), 7);
    Screen()->StoreESignFlag(0, 9);
    EXPECT_EQ(Screen()->CheckESignFlag(), -1);
    Screen()->StoreESignFlag(1, 0);
    EXPECT_EQ(Screen()->CheckESignFlag(), 0);
}

// The messages of a failed status request are built (the screen shows none of them).
TEST_F(BankRiskCheck, FailedStatusRequestsGiveTheirMessageAndMinusOne) {
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    ASSERT_NE(Screen(), nullptr);
    struct Case {
        bool esign;
        hostsim::Reply reply;
        const char* message;
    };
    const Case cases[] = {
        {false, hostsim::NoAnswerReply(), "查询“普通基金测评”状态失败，原因是：通讯超时"},
        {false, hostsim::ErrorReply(1, -2, "系统忙"), "查询“普通基金测评”状态失败，原因是：\r\n系统忙"},
        {true, hostsim::NoAnswerReply(), "查询“电子签名约定书”签约状态失败，原因是：通讯超时"},
        {true, hostsim::ErrorReply(1, -2, "系统忙"), "查询“电子签名约定书”签约状态失败，原因是：\r\n系统忙"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Server().Once(140, c.reply);
        CString message;
        EXPECT_EQ(c.esign ? Screen()->QueryESignFlag(message) : Screen()->QueryRiskFlag(message), -1);
        EXPECT_EQ(std::string(message), c.message);
    }
    EXPECT_EQ(Screen()->CheckESignFlag(), -1);
    CString message;
    EXPECT_EQ(Screen()->QueryRiskFlag(message), 1);
    EXPECT_TRUE(message.IsEmpty());
}

} // namespace
} // namespace banktest
