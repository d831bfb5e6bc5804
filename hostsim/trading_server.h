// The scripted trading server: answers requests by function number, and where
// a test says so by request fields. Answers come from the test or from
// scenario data files (hostsim/scenario.h).
#pragma once

#include "hostsim/request.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hostsim {

// A field of the host's own definition of a function (IKxJob::Op22/GetFieldDef).
struct FieldDef {
    int id = 0;
    bool hidden = false;
};

// What the server knows of an investor beyond the user ID: the branch and the customer's name
// (GBK), handed to the host's user when that investor logs in.
struct InvestorIdentity {
    int branchNo = 0;
    std::string branchName;
    std::string customerName;
};

class TradingServer {
public:
    // A handler may decline a request (nullopt): the next rule is asked.
    typedef std::function<std::optional<Reply>(const Request&)> Handler;
    // Field ID -> text the request must carry (last value, compared as text).
    typedef std::vector<std::pair<int, std::string>> Match;

    // Every request of func gets reply.
    void On(int func, Reply reply);
    // Requests of func that carry the matched fields get reply.
    void On(int func, Match match, Reply reply);
    // A handler for func (-1: every function).
    void Handle(int func, Handler handler);
    // The next request of func only (one-shot replies are used in order,
    // before any standing rule).
    void Once(int func, Reply reply);
    void Once(int func, Match match, Reply reply);

    // The reply for a request: one-shot rules first, in the order given; then
    // standing rules, the latest first, so a test overrides scenario data.
    // nullopt: no rule answers.
    std::optional<Reply> Answer(const Request& request);

    // Columns the host's list shows for a function's answer.
    void DefineColumns(int func, std::vector<int> fieldIds);
    const std::vector<int>* Columns(int func) const;
    // The host's request-field definition of a function.
    void DefineFields(int func, std::vector<FieldDef> fields);
    const std::vector<FieldDef>* Fields(int func) const;

    // Bits set above the low 16 bits of answered function numbers, so that
    // callers who forget to mask them are caught.
    void SetAnswerFuncHighBits(int bits) { m_highBits = bits & ~0xFFFF; }
    int AnswerFuncHighBits() const { return m_highBits; }

    // The identity of an investor (by user ID); null when none was given.
    void DefineInvestor(const std::string& userId, InvestorIdentity identity);
    const InvestorIdentity* Investor(const std::string& userId) const;

    // Forgets every rule and definition.
    void Clear();
    int RuleCount() const { return static_cast<int>(m_rules.size()); }

private:
    struct Rule {
        int func = -1;
        Match match;
        Handler handler;
        bool once = false;
        bool used = false;
    };
    static bool Matches(const Rule& rule, const Request& request);

    std::vector<Rule> m_rules;
    std::map<int, std::vector<int>> m_columns;
    std::map<int, std::vector<FieldDef>> m_fields;
    std::map<std::string, InvestorIdentity> m_investors;
    int m_highBits = 0;
};

} // namespace hostsim
