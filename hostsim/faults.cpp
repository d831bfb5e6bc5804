/*
 * Counts module and host references apart, while the object lives as long as their sum is above
 * zero. Whichever side gives up the last one triggers OnLastRelease.
 */
#include "hostsim/faults.h"

namespace hostsim {

std::string FaultLog::Text() const {
    std::string text;
    for (const std::string& f : m_faults) {
        text += f;
        text += '\n';
    }
    return text;
}

std::string RefTracked::Describe() const {
    return m_kind + " #" + std::to_string(m_id);
}

bool RefTracked::ModuleRelease(const char* operation) {
    // The host's holds do not cover for the module: with 0 module and 1 host reference this is
    // still a fault, and neither count changes.
    if (m_moduleRefs <= 0) {
        m_faults->Add(std::string(operation) + " on " + Describe() +
                      " without a reference (released once too often)");
        return false;
    }
    --m_moduleRefs;
    if (!Alive()) {
        OnLastRelease();
    }
    return true;
}

void RefTracked::HostDrop() {
    // A drop without a hold is ignored, so OnLastRelease does not run again.
    if (m_hostRefs > 0) {
        --m_hostRefs;
        if (!Alive()) {
            OnLastRelease();
        }
    }
}

bool RefTracked::CheckAlive(const char* operation) {
    if (Alive()) {
        return true;
    }
    m_faults->Add(std::string(operation) + " on " + Describe() + " after its last Release");
    return false;
}

} // namespace hostsim
