// Scenario data files: answers per function, matched by request fields, with
// rows, errors, time-outs, latency and one-shot use; columns and field
// definitions; UTF-8 texts arriving as GBK; bad files loading nothing.
#include "sim_helpers.h"

#include <cstdio>
#include <fstream>

namespace orvtest {
namespace {

using hostsim::Request;
using hostsim::TradingServer;

// Loads scenario JSON into a TradingServer and checks what the server then hands out: answers,
// column lists, field definitions and investor identities. Req builds the bare requests that are
// put straight to Answer, so matching is tested without a screen. The broken texts run as
// parameterised cases against a server that already holds one rule, which shows that a failed load
// leaves it alone. The last test takes the long way round, from a file on disk through a screen
// window's request to the rows that come back.
Request Req(int func, std::vector<FieldValue> fields = {}) {
    Request r;
    r.funcNo = func;
    r.fields = std::move(fields);
    return r;
}

// Shared by the first test and the host test, so a change to the 2126 rows affects both. The
// general 2110 entry has to stand before the one with "when", because a later matching entry wins.
const char kScenario[] = u8R"({
  "answers": [
    {"func": 2126, "rows": [{"417": "A0001", "426": "000088"}, [[417, "A0002"], [426, 99]]]},
    {"func": 2110, "rows": [{"403": "任意基金"}]},
    {"func": 2110, "when": {"402": "000001"}, "rows": [{"403": "基金一号", "406": 1.0235}]},
    {"func": 140, "error": {"kind": 1, "code": -10060, "text": "(-10060)通讯超时"}, "once": true},
    {"func": 198, "timeout": true},
    {"func": 2116, "latency": 500, "rows": []}
  ],
  "columns": {"2126": [417, 426]},
  "fields": {"2118": [122, {"id": 454, "hidden": true}]}
})";

TEST(Scenario, LoadsAnswersColumnsAndFields) {
    TradingServer server;
    std::string error;
    ASSERT_TRUE(hostsim::LoadScenarioText(server, kScenario, &error)) << error;

    auto accounts = server.Answer(Req(2126));
    ASSERT_TRUE(accounts);
    ASSERT_EQ(accounts->answer.rows.size(), 2u);
    EXPECT_EQ(*accounts->answer.rows[0].Find(417), "A0001");
    // The second row is written as an array of pairs, and its JSON number 99 comes out as the text
    // "99".
    EXPECT_EQ(*accounts->answer.rows[1].Find(426), "99");
    // Row fields keep the order of the file.
    EXPECT_EQ(accounts->answer.rows[0].Fields()[0].first, 417);

    // Both 2110 entries match 402 = "000001" and the later, conditional one answers; "000002"
    // fails its "when" and falls back to the general entry.
    auto one = server.Answer(Req(2110, {Text(402, "000001")}));
    ASSERT_TRUE(one);
    // kScenario is a u8 literal and this one is not, so the comparison holds only while plain
    // literals are compiled in the encoding the loader delivers.
    EXPECT_EQ(*one->answer.rows[0].Find(403), "基金一号");
    EXPECT_EQ(*one->answer.rows[0].Find(406), "1.0235");
    auto other = server.Answer(Req(2110, {Text(402, "000002")}));
    ASSERT_TRUE(other);
    EXPECT_EQ(*other->answer.rows[0].Find(403), "任意基金");

    // Asking uses the entry up, so the result is kept here for the checks that follow.
    auto refused = server.Answer(Req(140));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->answer.errorKind, 1);
    EXPECT_EQ(refused->answer.errorCode, -10060);
    EXPECT_EQ(refused->answer.errorText, "(-10060)通讯超时");
    EXPECT_FALSE(server.Answer(Req(140))); // used once

    // A time-out is still a match: the result is filled and noAnswer is set, unlike the empty
    // result of a request that nothing matches.
    auto silent = server.Answer(Req(198));
    ASSERT_TRUE(silent);
    EXPECT_TRUE(silent->noAnswer);
    EXPECT_EQ(server.Answer(Req(2116))->latencyMs, 500);

    ASSERT_NE(server.Columns(2126), nullptr);
    EXPECT_EQ(*server.Columns(2126), (std::vector<int>{417, 426}));
    ASSERT_NE(server.Fields(2118), nullptr);
    // The list mixes a bare number, 122, with an object, 454; the hidden flag belongs to the
    // second, at index 1.
    EXPECT_EQ(server.Fields(2118)->size(), 2u);
    EXPECT_TRUE(server.Fields(2118)->at(1).hidden);
}

TEST(Scenario, LaterAnswerForTheSameRequestWins) {
    TradingServer server;
    ASSERT_TRUE(hostsim::LoadScenarioText(server, u8R"([{"func": 1, "rows": [{"1": "a"}]},
                                                        {"func": 1, "rows": [{"1": "b"}]}])"));
    EXPECT_EQ(*server.Answer(Req(1))->answer.rows[0].Find(1), "b");
}

// GoogleTest builds the test's name from `name`, so it must be unique and hold only letters,
// digits and underscores.
struct BadCase {
    const char* name;
    const char* json;
    const char* message;
};

// GoogleTest finds this by argument lookup; without it a failing case would be printed as raw
// bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

class BadScenario : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadScenario, LoadsNothingAndSaysWhy) {
    TradingServer server;
    // With one rule in place beforehand, a count of 1 rules out both a partly loaded file and a
    // wiped server.
    server.On(5, hostsim::RowsReply({}));
    std::string error;
    EXPECT_FALSE(hostsim::LoadScenarioText(server, GetParam().json, &error));
    EXPECT_THAT(error, orvtest::HasText(GetParam().message)) << error;
    // What was there before stays, and nothing of the file came in.
    EXPECT_EQ(server.RuleCount(), 1);
    // This counts for LaterErrorAfterColumns, where valid columns for 2126 come before the faulty
    // answer.
    EXPECT_EQ(server.Columns(2126), nullptr);
}

// BadUtf8 needs an ordinary literal, since a raw one would keep \xC3 as four characters. 0xC3
// opens a two-byte sequence and 0x28 cannot continue it. The NoGbk text is valid UTF-8, but its
// emoji has no GBK code.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScenario,
    ::testing::Values(
        BadCase{"NotJson", "{", "not valid JSON"},
        BadCase{"NoFunc", R"([{"rows": []}])", "\"func\" is missing"},
        BadCase{"FieldNotNumber", R"([{"func": 1, "rows": [{"abc": "x"}]}])", "not a number"},
        BadCase{"UnknownKey", R"([{"func": 1, "row": []}])", "unknown key"},
        BadCase{"ValueObject", R"([{"func": 1, "rows": [{"1": {}}]}])", "a text or a number"},
        BadCase{"BadUtf8", "[{\"func\": 1, \"rows\": [{\"1\": \"\xC3\x28\"}]}]", "not valid JSON"},
        BadCase{"NoGbk", u8R"([{"func": 1, "rows": [{"1": "😀"}]}])", "GBK"},
        BadCase{"LaterErrorAfterColumns", R"({"columns": {"2126": [1]}, "answers": [{"func": "x"}]})",
                "expected an integer"}),
    [](const ::testing::TestParamInfo<BadCase>& i) { return std::string(i.param.name); });

// The investors' branch and name: given to the host's user when that investor logs in.
TEST(Scenario, InvestorsGiveTheUsersTheirBranchAndName) {
    TradingServer server;
    std::string error;
    ASSERT_TRUE(hostsim::LoadScenarioText(
        server,
        u8R"({"investors": {"20000001": {"branchNo": 12, "branchName": "西湖营业部", "customerName": "李清和"}}})",
        &error))
        << error;
    const hostsim::InvestorIdentity* identity = server.Investor("20000001");
    ASSERT_NE(identity, nullptr);
    EXPECT_EQ(identity->branchNo, 12);
    EXPECT_EQ(identity->branchName, "西湖营业部");
    EXPECT_EQ(identity->customerName, "李清和");
    EXPECT_EQ(server.Investor("12345678"), nullptr);
    // A bad entry loads nothing.
    TradingServer other;
    EXPECT_FALSE(hostsim::LoadScenarioText(other, R"({"investors": {"1": {"branch": 1}}})", &error));
    EXPECT_THAT(error, orvtest::HasText("unknown key"));
    EXPECT_FALSE(hostsim::LoadScenarioText(other, R"({"investors": {"1": {"branchName": 5}}})", &error));
    EXPECT_THAT(error, orvtest::HasText("expected a text"));
    EXPECT_EQ(other.Investor("1"), nullptr);
}

TEST(Scenario, FileThatIsMissingSaysSo) {
    TradingServer server;
    std::string error;
    EXPECT_FALSE(hostsim::LoadScenarioFile(server, "/nonexistent/server.json", &error));
    EXPECT_THAT(error, orvtest::HasText("cannot open"));
}

class ScenarioOnTheHost : public SimScreenTest {};

TEST_F(ScenarioOnTheHost, FileAnswersTheModulesRequests) {
    std::string path = ::testing::TempDir() + "hostsim_scenario.json";
    {
        // The inner block closes the stream, so all bytes are on disk before LoadScenario opens
        // the file.
        std::ofstream out(path, std::ios::binary);
        out << kScenario;
    }
    LoadScenario(path);
    // The file goes before the request is sent, so the answer has to come from what was already
    // loaded.
    std::remove(path.c_str());
    SendRequest(Host(), ScreenWnd(), 2126, {Text(132, "-1")}, 2126);
    Pump();
    ASSERT_EQ(answers.size(), 1u);
    // One value per row, taken from field 417. The 2126 entry has no "when", so field 132 in the
    // request does not affect the match.
    EXPECT_EQ(answers[0].values, (std::vector<std::string>{"A0001", "A0002"}));
}

} // namespace
} // namespace orvtest
