/*
 * Holds the current parameter set and a history with a copy of each set begun. Begin starts both,
 * and SetValue changes the current set and then refreshes the newest copy.
 */
#include "hostsim/feature_params.h"

namespace hostsim {

void SimFeatureParams::Op0() {
    ++m_op0Calls;
    if (m_op0Clears) {
        m_set = ParamSet();
    }
}

void SimFeatureParams::Begin(LPCSTR setName, LPCSTR tag) {
    m_set = ParamSet();
    m_set.name = setName ? setName : "";
    m_set.tag = tag ? tag : "";
    m_history.push_back(m_set);
}

void SimFeatureParams::SetValue(int fieldId, LPCSTR text) {
    std::string value = text ? text : "";
    bool found = false;
    // A field set again is overwritten in place, so each id occurs once.
    for (auto& v : m_set.values) {
        if (v.first == fieldId) {
            v.second = value;
            found = true;
            break;
        }
    }
    if (!found) {
        m_set.values.emplace_back(fieldId, value);
    }
    if (!m_history.empty()) {
        m_history.back() = m_set;
    }
}

BOOL SimFeatureParams::IsEmpty() {
    // The tag does not count: a set with nothing but a tag is empty.
    return m_set.name.empty() && m_set.values.empty() ? TRUE : FALSE;
}

LPCSTR SimFeatureParams::GetSourceName() {
    return m_set.name.c_str();
}

LPCSTR SimFeatureParams::GetValue(int fieldId) {
    for (const auto& v : m_set.values) {
        if (v.first == fieldId) {
            // The pointer survives setting other fields, since appending to a deque moves no
            // elements, but not a new Begin.
            return v.second.c_str();
        }
    }
    return "";
}

} // namespace hostsim
