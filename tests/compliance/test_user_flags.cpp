// The per-user compliance flags in the host's user profile: element and key
// names, the have rule, the write order of a fresh status, and investors kept
// apart.
#include "fixture/host_fixture.h"
#include "fixture/printers.h"

#include "orvanta/compliance/user_flags.h"
#include "orvanta/support/support_init.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvtest;

namespace {

class UserFlags : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        SupportLibraryInit();
    }
    void TearDown() override {
        HostFixture::TearDown();
        SupportLibraryShutdown();
    }

    hostsim::ProfileStore& Store() { return Profile(hostsim::ProfileKind::kUser); }
    IAddinPort* Port() { return &Host(); }
    // The attribute as stored, "<none>" when missing.
    std::string Stored(const std::string& element, const char* key) {
        const char* v = Store().GetValue(element, key);
        return v ? v : "<none>";
    }
    // The keys set through the store's interface since the last call, as "element/key=value".
    std::vector<std::string> TakeAttributeWrites() {
        std::vector<std::string> out;
        for (const hostsim::ProfileWrite& w : Store().TakeWrites()) {
            if (w.op == "SetAttribute")
                out.push_back(w.path.substr(w.path.rfind('/') + 1) + "/" + w.name + "=" + w.value);
        }
        return out;
    }
};

} // namespace

// The kinds and keys as the other modules of the terminal spell them, with the readers' defaults.
TEST_F(UserFlags, KeyNamesAndDefaults) {
    struct Case {
        UserFlagKey key;
        const char* kind;
        const char* name;
        LONG def;
    };
    const Case cases[] = {
        {UF_FUND_HAVE_STATUS, "JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", 0},
        {UF_FUND_STATE, "JJCPCheckRiskFlag", "JJCPCheckRiskFlag", -1},
        {UF_FUND_COMPLETED, "JJCPCheckRiskFlag", "HaveJJCP", 0},
        {UF_FUND_CUSTOMER_TYPE, "JJCPCheckRiskFlag", "KHTYPE", 0},
        {UF_FUND_RIGHTS_NOTICE, "JJCPCheckRiskFlag", "TPQYXZ", 0},
        {UF_FUND_ORDER_PROMPT, "JJCPCheckRiskFlag", "WTTSJJ", 1},
        {UF_FUND_STOCK_PROMPT, "JJCPCheckRiskFlag", "WTTSGP", 0},
        {UF_WEALTH_HAVE_STATUS, "LCCPCheckRiskFlag", "HaveLCCPCheckRiskFlag", 0},
        {UF_WEALTH_STATE, "LCCPCheckRiskFlag", "LCCPCheckRiskFlag", -1},
        {UF_WEALTH_COMPLETED, "LCCPCheckRiskFlag", "HaveLCCP", 0},
        {UF_STOCK_HAVE_STATUS, "GPCPCheckRiskFlag", "HaveGPCPCheckRiskFlag", 0},
        {UF_STOCK_STATE, "GPCPCheckRiskFlag", "GPCheckRiskFlag", 0},
        {UF_STOCK_COMPLETED, "GPCPCheckRiskFlag", "HaveGPCP", 0},
        {UF_ESIGN_STATE, "DZHTBZCheckRiskFlag", "DZHTCheckRiskFlag", 0},
        {UF_DZHF_COMPLETED, "DZHFCheckRiskFlag", "HaveDZHF", 0},
        {UF_FUND_ACCOUNTS_QUERIED, "JJCXJJZH", "HaveCXZH", 0},
        {UF_WEALTH_ACCOUNTS_QUERIED, "LCCXJJZH", "HaveCXZH", 0},
        {UF_QUESTIONNAIRE_INDEX, "JJCPAns", "JJCPIndex", 0},
        {UF_BANKLC_ESIGN_QUERIED, "BankLcDzydsQyFlag", "HaveQueryBankLcDzydsQyFlag", 0},
        {UF_BANKLC_ESIGN_STATE, "BankLcDzydsQyFlag", "BankLcDzydsQyStatus", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.kind, c.key.pszKind);
        EXPECT_STREQ(c.name, c.key.pszKey);
        EXPECT_EQ(c.def, c.key.nDefault);
        // A user whose record was never written reads the default ...
        EXPECT_EQ(c.def, GetUserFlag(Port(), c.key));
        // ... and a write lands under "<user>_<kind>" with the key as spelled.
        ASSERT_TRUE(WriteUserFlag(Port(), c.key, 42));
        EXPECT_EQ("42", Stored(std::string("12345678_") + c.kind, c.name));
        EXPECT_EQ(42, GetUserFlag(Port(), c.key));
    }
    EXPECT_STREQ("JJCPurl", UF_FUND_URL_WRITE_KEY);
    EXPECT_STREQ("JJCPUrl", UF_FUND_URL_READ_KEY);
}

// A state without its have-key counts as nothing stored, whatever else the element holds.
TEST_F(UserFlags, HaveRule) {
    Store().SetValue("12345678_JJCPCheckRiskFlag", "JJCPCheckRiskFlag", "3");
    Store().SetValue("12345678_JJCPCheckRiskFlag", "HaveJJCP", "1");
    Store().SetValue("12345678_JJCPCheckRiskFlag", "KHTYPE", "1");
    RiskFlags flags{};
    ASSERT_TRUE(ReadFundRiskFlags(Port(), &flags));
    EXPECT_EQ(0, flags.nHaveStatus);
    EXPECT_EQ(-1, flags.nState);
    EXPECT_EQ(0, flags.nCompleted);
    // The customer type is read without the have rule.
    EXPECT_EQ(1, GetUserFlag(Port(), UF_FUND_CUSTOMER_TYPE));

    Store().SetValue("12345678_JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", "1");
    ASSERT_TRUE(ReadFundRiskFlags(Port(), &flags));
    EXPECT_EQ(1, flags.nHaveStatus);
    EXPECT_EQ(3, flags.nState);
    EXPECT_EQ(1, flags.nCompleted);

    // The stock state's own default is 0, the wealth state's -1.
    Store().SetValue("12345678_GPCPCheckRiskFlag", "GPCheckRiskFlag", "5");
    Store().SetValue("12345678_LCCPCheckRiskFlag", "LCCPCheckRiskFlag", "2");
    ASSERT_TRUE(ReadStockRiskFlags(Port(), &flags));
    EXPECT_EQ(0, flags.nState);
    ASSERT_TRUE(ReadWealthRiskFlags(Port(), &flags));
    EXPECT_EQ(-1, flags.nState);
    Store().SetValue("12345678_GPCPCheckRiskFlag", "HaveGPCPCheckRiskFlag", "2");
    Store().SetValue("12345678_GPCPCheckRiskFlag", "HaveGPCP", "1");
    ASSERT_TRUE(ReadStockRiskFlags(Port(), &flags));
    EXPECT_EQ(2, flags.nHaveStatus);
    EXPECT_EQ(5, flags.nState);
    EXPECT_EQ(1, flags.nCompleted);
}

// A fresh status is written in its order and clears the investor's completion mark.
TEST_F(UserFlags, FreshStatusWriteOrderClearsTheCompletionMark) {
    ASSERT_TRUE(WriteUserFlag(Port(), UF_FUND_COMPLETED, 1));
    RiskFlags flags{};
    Store().TakeWrites();

    ASSERT_TRUE(WriteFreshFundStatus(Port(), 0, 1));
    EXPECT_EQ((std::vector<std::string>{"12345678_JJCPCheckRiskFlag/JJCPCheckRiskFlag=0",
                                        "12345678_JJCPCheckRiskFlag/HaveJJCPCheckRiskFlag=1",
                                        "12345678_JJCPCheckRiskFlag/KHTYPE=1",
                                        "12345678_JJCPCheckRiskFlag/HaveJJCP=0"}),
              TakeAttributeWrites());
    ASSERT_TRUE(ReadFundRiskFlags(Port(), &flags));
    EXPECT_EQ(0, flags.nState);
    EXPECT_EQ(0, flags.nCompleted);

    ASSERT_TRUE(WriteFreshWealthStatus(Port(), 3, FALSE));
    EXPECT_EQ((std::vector<std::string>{"12345678_LCCPCheckRiskFlag/LCCPCheckRiskFlag=3",
                                        "12345678_LCCPCheckRiskFlag/HaveLCCPCheckRiskFlag=1"}),
              TakeAttributeWrites());
    ASSERT_TRUE(WriteFreshWealthStatus(Port(), 2, TRUE));
    EXPECT_EQ((std::vector<std::string>{"12345678_LCCPCheckRiskFlag/LCCPCheckRiskFlag=2",
                                        "12345678_LCCPCheckRiskFlag/HaveLCCPCheckRiskFlag=1",
                                        "12345678_LCCPCheckRiskFlag/HaveLCCP=0"}),
              TakeAttributeWrites());

    ASSERT_TRUE(WriteFreshStockStatus(Port(), -2));
    EXPECT_EQ((std::vector<std::string>{"12345678_GPCPCheckRiskFlag/GPCheckRiskFlag=-2",
                                        "12345678_GPCPCheckRiskFlag/HaveGPCPCheckRiskFlag=1",
                                        "12345678_GPCPCheckRiskFlag/HaveGPCP=0"}),
              TakeAttributeWrites());
}

// The questionnaire's completion counts until the server reports again.
TEST_F(UserFlags, NewServerStatusPromptsAgain) {
    ASSERT_TRUE(WriteFreshFundStatus(Port(), 0, 0));
    ASSERT_TRUE(WriteUserFlag(Port(), UF_FUND_COMPLETED, 1));
    RiskFlags flags{};
    ReadFundRiskFlags(Port(), &flags);
    EXPECT_EQ(1, flags.nCompleted);
    ASSERT_TRUE(WriteFreshFundStatus(Port(), 0, 0));
    ReadFundRiskFlags(Port(), &flags);
    EXPECT_EQ(0, flags.nCompleted);
    EXPECT_EQ(0, flags.nState);
}

TEST_F(UserFlags, AddressWrittenAsJJCPurlIsReadAsJJCPUrl) {
    {
        CUserFlagRecord record(Port(), UF_KIND_FUND, FALSE);
        ASSERT_TRUE(record.IsOpen());
        EXPECT_TRUE(record.WriteText(UF_FUND_URL_WRITE_KEY, "https://example.com/cp?u=1"));
    }
    EXPECT_EQ(CString("https://example.com/cp?u=1"), ReadFundAssessmentUrl(Port()));
    // A longer text is cut to 511 bytes when read.
    std::string longUrl(700, 'u');
    Store().SetValue("12345678_JJCPCheckRiskFlag", "JJCPurl", longUrl.c_str());
    EXPECT_EQ(CString(longUrl.substr(0, 511).c_str()), ReadFundAssessmentUrl(Port()));
}

TEST_F(UserFlags, OrderPromptMissingReadsOne) {
    EXPECT_EQ(1, GetUserFlag(Port(), UF_FUND_ORDER_PROMPT));
    ASSERT_TRUE(WriteUserFlag(Port(), UF_FUND_ORDER_PROMPT, 0));
    EXPECT_EQ(0, GetUserFlag(Port(), UF_FUND_ORDER_PROMPT));
}

// Investors logging in one after the other each have their own elements.
TEST_F(UserFlags, TwoInvestorsAreKeptApart) {
    Host().SwitchClient("A001");
    ASSERT_TRUE(WriteFreshFundStatus(Port(), 3, 1));
    ASSERT_TRUE(WriteUserFlag(Port(), UF_FUND_COMPLETED, 1));
    Host().SwitchClient("B002");
    RiskFlags flags{};
    ASSERT_TRUE(ReadFundRiskFlags(Port(), &flags));
    EXPECT_EQ(0, flags.nHaveStatus);
    EXPECT_EQ(-1, flags.nState);
    EXPECT_EQ(0, flags.nCompleted);
    EXPECT_EQ(0, GetUserFlag(Port(), UF_FUND_CUSTOMER_TYPE));
    EXPECT_EQ("3", Stored("A001_JJCPCheckRiskFlag", "JJCPCheckRiskFlag"));
    EXPECT_EQ("<none>", Stored("B002_JJCPCheckRiskFlag", "JJCPCheckRiskFlag"));
}

// The answer handling works for the user its job ran under, not the one logged in now.
TEST_F(UserFlags, GivenUserIsUsedInsteadOfTheLoggedInOne) {
    IKxUser* first = Host().CurrentUser();
    first->GetRef();
    Host().SwitchClient("NEXT");
    ASSERT_TRUE(WriteFreshFundStatus(Port(), 5, 0, first));
    EXPECT_EQ("5", Stored("12345678_JJCPCheckRiskFlag", "JJCPCheckRiskFlag"));
    EXPECT_EQ("<none>", Stored("NEXT_JJCPCheckRiskFlag", "JJCPCheckRiskFlag"));
    RiskFlags flags{};
    ASSERT_TRUE(ReadFundRiskFlags(Port(), &flags, first));
    EXPECT_EQ(5, flags.nState);
    first->Release();
}

// Without a client service nothing is read or written: the defaults, and 0 as the answer.
TEST_F(UserFlags, NoClientServiceDoesNothing) {
    Store().SetValue("12345678_JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", "1");
    Store().SetValue("12345678_JJCPCheckRiskFlag", "JJCPCheckRiskFlag", "2");
    Host().SetNoClient(true);
    RiskFlags flags{9, 9, 9};
    EXPECT_FALSE(ReadFundRiskFlags(Port(), &flags));
    EXPECT_EQ(0, flags.nHaveStatus);
    EXPECT_EQ(-1, flags.nState);
    LONG value = 7;
    EXPECT_FALSE(ReadUserFlag(Port(), UF_FUND_ORDER_PROMPT, &value));
    EXPECT_EQ(1, value);
    EXPECT_FALSE(WriteUserFlag(Port(), UF_FUND_COMPLETED, 1));
    EXPECT_FALSE(WriteFreshFundStatus(Port(), 1, 1));
    EXPECT_TRUE(TakeAttributeWrites().empty());
    EXPECT_FALSE(CUserFlagRecord(Port(), UF_KIND_FUND, TRUE).IsOpen());
    EXPECT_FALSE(CUserFlagRecord(nullptr, UF_KIND_FUND, TRUE).IsOpen());
}

// A record is one direction: a loading record writes nothing, a storing one reads defaults only.
TEST_F(UserFlags, RecordKeepsToItsDirection) {
    Store().SetValue("12345678_JJCPAns", "JJCPIndex", "4");
    {
        CUserFlagRecord reader(Port(), UF_KIND_QUESTIONNAIRE, TRUE);
        EXPECT_EQ("12345678_JJCPAns", std::string(reader.GetElementName()));
        EXPECT_EQ(4, reader.ReadInt("jjcpindex", 0));
        EXPECT_FALSE(reader.WriteInt("JJCPIndex", 0));
    }
    {
        CUserFlagRecord writer(Port(), UF_KIND_QUESTIONNAIRE, FALSE);
        EXPECT_EQ(-5, writer.ReadInt("JJCPIndex", -5));
        EXPECT_TRUE(writer.WriteInt("JJCPIndex", 0));
    }
    EXPECT_EQ("0", Stored("12345678_JJCPAns", "JJCPIndex"));
    // Reading a missing element creates nothing.
    Store().TakeWrites();
    EXPECT_EQ(0, GetUserFlag(Port(), UF_BANKLC_ESIGN_QUERIED));
    EXPECT_TRUE(Store().TakeWrites().empty());
}
