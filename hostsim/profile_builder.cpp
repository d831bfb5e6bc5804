// ProfileBuilder: the store's records appended in document order, texts in one block.
#include "hostsim/profile_builder.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace hostsim {
namespace {

const size_t kRootNameMax = 255;

} // namespace

ProfileBuilder::ProfileBuilder(ProfileStore& store, size_t textBound) : m_store(store) {
    m_store.FreeTexts();
    if (textBound) {
        m_store.m_block = static_cast<char*>(std::malloc(textBound));
        if (!m_store.m_block)
            throw std::bad_alloc();
        m_store.m_blockSize = textBound;
    }
}

char* ProfileBuilder::Spill(size_t n) {
    m_spill.resize(n + 1);
    return m_spill.data();
}

const char* ProfileBuilder::KeepSpilled(size_t len) {
    return m_store.OwnText(std::string_view(m_spill.data(), len));
}

const char* ProfileBuilder::Text(std::string_view text) {
    char* p = Space(text.size());
    if (!text.empty())
        std::memcpy(p, text.data(), text.size());
    return Keep(text.size());
}

void ProfileBuilder::Finish() {
    // A block much larger than its texts (a file of mostly markup) is moved into
    // one of the right size, and the texts' pointers with it.
    char* old = m_store.m_block;
    const size_t size = m_store.m_blockSize;
    if (old && m_used < size / 2) {
        char* fitted = m_used ? static_cast<char*>(std::malloc(m_used)) : nullptr;
        if (fitted || !m_used) {
            if (m_used)
                std::memcpy(fitted, old, m_used);
            auto move = [old, size, fitted](const char*& p) {
                if (p && p >= old && p < old + size)
                    p = fitted + (p - old);
            };
            m_store.m_nodes.ForEachLive([&move](Ix, ProfileStore::Node& n) { move(n.name); });
            m_store.m_attribs.ForEachLive([&move](Ix, ProfileStore::Attr& a) {
                move(a.name);
                move(a.value);
            });
            std::free(old);
            m_store.m_block = fitted;
            m_store.m_blockSize = m_used;
        }
    }
    if (Ix root = m_store.RootElement())
        m_store.m_rootName = std::string(std::string_view(m_store.Nd(root).name).substr(0, kRootNameMax));
    m_store.EnsureRoot();
}

} // namespace hostsim
