// ProfileBuilder: fills an empty profile store in document order, as a reader of
// a file walks it. The texts go one after the other into one block the size of
// the file (a text of a file is never longer than its place in the file, the
// conversion to GBK included); a text that would not fit gets an allocation of
// its own. Finish sets the root name and trims the block to what it holds.
#pragma once

#include "hostsim/profile_store.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace hostsim {

class ProfileBuilder {
public:
    using Ix = ProfileStore::Ix;
    static constexpr Ix kTop = ProfileStore::kNone; // no parent: the top level

    // store must be empty (no nodes); textBound: the size of the file.
    ProfileBuilder(ProfileStore& store, size_t textBound);

    // Room for a text of up to n bytes and its NUL; Keep(len) then takes the
    // len bytes written there as the next text and gives its NUL-terminated copy.
    char* Space(size_t n) {
        m_inBlock = n < m_store.m_blockSize - m_used;
        return m_inBlock ? m_store.m_block + m_used : Spill(n);
    }
    const char* Keep(size_t len) {
        if (!m_inBlock)
            return KeepSpilled(len);
        char* p = m_store.m_block + m_used;
        p[len] = '\0';
        m_used += len + 1;
        return p;
    }
    const char* Text(std::string_view text);

    // A node of the given type appended to parent's children (kTop: the top level).
    Ix Node(Ix parent, const char* name, int type) {
        const Ix n = m_store.m_nodes.Make();
        ProfileStore::Node& node = m_store.Nd(n);
        node.name = name;
        node.type = type;
        node.parent = parent;
        Ix& first = parent ? m_store.Nd(parent).first : m_store.m_first;
        Ix& last = parent ? m_store.Nd(parent).last : m_store.m_last;
        node.prev = last;
        if (last)
            m_store.Nd(last).next = n;
        else
            first = n;
        last = n;
        return n;
    }
    // An attribute appended to owner's attributes.
    void Attribute(Ix owner, const char* name, const char* value) {
        const Ix a = m_store.m_attribs.Make();
        ProfileStore::Attr& attr = m_store.At(a);
        attr.owner = owner;
        attr.name = name;
        attr.value = value;
        ProfileStore::Node& node = m_store.Nd(owner);
        if (node.lastAttr)
            m_store.At(node.lastAttr).next = a;
        else
            node.firstAttr = a;
        node.lastAttr = a;
    }
    // The root name from the root element (or an empty root when there is none),
    // and the block trimmed.
    void Finish();

private:
    char* Spill(size_t n);
    const char* KeepSpilled(size_t len);

    ProfileStore& m_store;
    size_t m_used = 0;
    bool m_inBlock = false;
    std::string m_spill; // a text that did not fit into the block
};

} // namespace hostsim
