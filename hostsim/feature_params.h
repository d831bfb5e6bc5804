// The host's one shared set of feature parameters, which a screen fills before
// it opens another feature and the opened screen reads.
#pragma once

#include "host/ifeatureparams.h"

#include <string>
#include <utility>
#include <deque>
#include <vector>

namespace hostsim {

struct ParamSet {
    std::string name;
    std::string tag;
    std::deque<std::pair<int, std::string>> values; // in the order set; a value set again keeps its place
};

class SimFeatureParams final : public IFeatureParams {
public:
    void Op0() override;
    void Begin(LPCSTR setName, LPCSTR tag) override;
    void SetValue(int fieldId, LPCSTR text) override;
    BOOL IsEmpty() override;
    LPCSTR GetSourceName() override;
    LPCSTR GetValue(int fieldId) override;

    // Test side.
    const ParamSet& Current() const { return m_set; }
    // Every set begun, in order (the current one last).
    const std::vector<ParamSet>& History() const { return m_history; }
    // Empties the history (the current set stays as it is).
    void ForgetHistory() { std::vector<ParamSet>().swap(m_history); }
    int Op0Calls() const { return m_op0Calls; }
    // What Op0 does is the host's; by default it is only counted. With this
    // switch it empties the set.
    void SetOp0Clears(bool clears) { m_op0Clears = clears; }
    void Clear() { m_set = ParamSet(); }

private:
    ParamSet m_set;
    std::vector<ParamSet> m_history;
    int m_op0Calls = 0;
    bool m_op0Clears = false;
};

} // namespace hostsim
