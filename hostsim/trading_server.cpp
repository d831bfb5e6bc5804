/*
 * Answers requests from one ordered list of rules. On, Once and Handle append to m_rules, and
 * Answer walks it twice: forwards through the unused one-shot rules, then backwards through the
 * standing ones, until a handler gives a reply. Columns and fields sit in maps keyed by function
 * number, investors in one keyed by user ID; defining a key again replaces its value.
 */
#include "hostsim/trading_server.h"

namespace hostsim {

void TradingServer::On(int func, Reply reply) {
    On(func, Match(), std::move(reply));
}

void TradingServer::On(int func, Match match, Reply reply) {
    Rule r;
    r.func = func;
    r.match = std::move(match);
    r.handler = [reply](const Request&) { return std::optional<Reply>(reply); };
    m_rules.push_back(std::move(r));
}

void TradingServer::Handle(int func, Handler handler) {
    Rule r;
    r.func = func;
    r.handler = std::move(handler);
    m_rules.push_back(std::move(r));
}

void TradingServer::Once(int func, Reply reply) {
    Once(func, Match(), std::move(reply));
}

void TradingServer::Once(int func, Match match, Reply reply) {
    Rule r;
    r.func = func;
    r.match = std::move(match);
    r.once = true;
    r.handler = [reply](const Request&) { return std::optional<Reply>(reply); };
    m_rules.push_back(std::move(r));
}

bool TradingServer::Matches(const Rule& rule, const Request& request) {
    // Only the request's number is masked: 0x10005 matches a rule for 5, while a rule stored under
    // 0x10005 would match nothing. A rule for -1 skips this test.
    if (rule.func != -1 && rule.func != (request.funcNo & 0xFFFF)) {
        return false;
    }
    for (const auto& m : rule.match) {
        // An absent field fails the match even when the expected text is empty.
        if (!request.Has(m.first) || request.Get(m.first) != m.second) {
            return false;
        }
    }
    return true;
}

std::optional<Reply> TradingServer::Answer(const Request& request) {
    for (Rule& r : m_rules) {
        if (r.once && !r.used && Matches(r, request)) {
            std::optional<Reply> reply = r.handler(request);
            if (reply) {
                // Marked, not erased: two Once replies A and B for one function give A, then B,
                // then the standing rules, and RuleCount still includes both.
                r.used = true;
                return reply;
            }
        }
    }
    for (auto it = m_rules.rbegin(); it != m_rules.rend(); ++it) {
        if (!it->once && Matches(*it, request)) {
            // The handler runs while m_rules is being walked, so it must not add rules or call
            // Clear.
            std::optional<Reply> reply = it->handler(request);
            if (reply) {
                return reply;
            }
        }
    }
    return std::nullopt;
}

void TradingServer::DefineColumns(int func, std::vector<int> fieldIds) {
    m_columns[func] = std::move(fieldIds);
}

const std::vector<int>* TradingServer::Columns(int func) const {
    auto it = m_columns.find(func & 0xFFFF);
    return it == m_columns.end() ? nullptr : &it->second;
}

void TradingServer::DefineFields(int func, std::vector<FieldDef> fields) {
    m_fields[func] = std::move(fields);
}

const std::vector<FieldDef>* TradingServer::Fields(int func) const {
    auto it = m_fields.find(func & 0xFFFF);
    return it == m_fields.end() ? nullptr : &it->second;
}

void TradingServer::DefineInvestor(const std::string& userId, InvestorIdentity identity) {
    m_investors[userId] = std::move(identity);
}

const InvestorIdentity* TradingServer::Investor(const std::string& userId) const {
    auto it = m_investors.find(userId);
    return it == m_investors.end() ? nullptr : &it->second;
}

void TradingServer::Clear() {
    m_investors.clear();
    m_rules.clear();
    m_columns.clear();
    m_fields.clear();
    m_highBits = 0;
}

} // namespace hostsim
