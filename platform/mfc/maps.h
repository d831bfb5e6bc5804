// The keyed collections: CMapStringToString, CMapStringToPtr, CMapWordToPtr.
//
// String keys compare byte for byte (case matters). Iteration with
// GetStartPosition/GetNextAssoc visits every entry once, in the order the keys
// were first added (MFC's order is that of its hash table; callers must not rely
// on any order). Removing an entry during an iteration, such as the one just
// returned by GetNextAssoc, keeps the position valid, except for the entry the
// position names (the next one to be returned): removing that one leaves the
// position dangling, as in MFC.
#pragma once

#include "mfc/cobject.h"
#include "mfc/cstring.h"
#include "mfc/position.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace orv_detail {

struct CStringKeyHash {
    size_t operator()(const CString& s) const {
        return std::hash<std::string_view>()(
            std::string_view(s.GetString(), static_cast<size_t>(s.GetLength())));
    }
};

// An insertion-ordered hash map; POSITION is a pointer to an entry.
template <class KEY, class VALUE, class HASH = std::hash<KEY>> class OrderedMap {
public:
    struct Node {
        KEY key;
        VALUE value;
        Node* prev;
        Node* next;
    };

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = delete;
    OrderedMap& operator=(const OrderedMap&) = delete;
    ~OrderedMap() { Clear(); }

    INT_PTR Count() const { return static_cast<INT_PTR>(m_index.size()); }

    Node* Find(const KEY& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : it->second;
    }

    VALUE& Get(const KEY& key) {
        if (Node* n = Find(key)) {
            return n->value;
        }
        Node* n = new Node{key, VALUE(), m_tail, nullptr};
        if (m_tail != nullptr) {
            m_tail->next = n;
        } else {
            m_head = n;
        }
        m_tail = n;
        m_index.emplace(key, n);
        return n->value;
    }

    bool Remove(const KEY& key) {
        auto it = m_index.find(key);
        if (it == m_index.end()) {
            return false;
        }
        Node* n = it->second;
        m_index.erase(it);
        (n->prev != nullptr ? n->prev->next : m_head) = n->next;
        (n->next != nullptr ? n->next->prev : m_tail) = n->prev;
        delete n;
        return true;
    }

    void Clear() {
        for (Node* n = m_head; n != nullptr;) {
            Node* next = n->next;
            delete n;
            n = next;
        }
        m_head = m_tail = nullptr;
        m_index.clear();
    }

    POSITION Start() const { return reinterpret_cast<POSITION>(m_head); }

    // Returns the entry at pos and moves pos to the next one (null at the end).
    const Node* Next(POSITION& pos) const {
        const Node* n = reinterpret_cast<const Node*>(pos);
        if (n == nullptr || pos == BEFORE_START_POSITION) {
            pos = nullptr;
            return nullptr;
        }
        pos = reinterpret_cast<POSITION>(n->next);
        return n;
    }

private:
    std::unordered_map<KEY, Node*, HASH> m_index;
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
};

} // namespace orv_detail

// The interface the three maps share: KEY is the stored key, ARG_KEY what callers pass for it.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE, class HASH = std::hash<KEY>>
class CMapBase : public CObject {
public:
    explicit CMapBase(INT_PTR nBlockSize = 10) {}

    INT_PTR GetCount() const { return m_map.Count(); }
    INT_PTR GetSize() const { return m_map.Count(); }
    BOOL IsEmpty() const { return m_map.Count() == 0; }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
        const auto* n = m_map.Find(KEY(key));
        if (n == nullptr) {
            return FALSE;
        }
        rValue = n->value;
        return TRUE;
    }
    VALUE& operator[](ARG_KEY key) { return m_map.Get(KEY(key)); }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { m_map.Get(KEY(key)) = newValue; }
    BOOL RemoveKey(ARG_KEY key) { return m_map.Remove(KEY(key)) ? TRUE : FALSE; }
    void RemoveAll() { m_map.Clear(); }

    POSITION GetStartPosition() const { return m_map.Start(); }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
        if (const auto* n = m_map.Next(rNextPosition)) {
            rKey = n->key;
            rValue = n->value;
        }
    }

    // The hash table sizes itself; kept for callers that tune it.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE) { m_hashSize = hashSize; }
    UINT GetHashTableSize() const { return m_hashSize; }

private:
    orv_detail::OrderedMap<KEY, VALUE, HASH> m_map;
    UINT m_hashSize = 17;
};

class CMapStringToString : public CMapBase<CString, LPCSTR, CString, LPCSTR, orv_detail::CStringKeyHash> {
public:
    explicit CMapStringToString(INT_PTR nBlockSize = 10) : CMapBase(nBlockSize) {}
};

class CMapStringToPtr : public CMapBase<CString, LPCSTR, void*, void*, orv_detail::CStringKeyHash> {
public:
    explicit CMapStringToPtr(INT_PTR nBlockSize = 10) : CMapBase(nBlockSize) {}
};

class CMapWordToPtr : public CMapBase<WORD, WORD, void*, void*> {
public:
    explicit CMapWordToPtr(INT_PTR nBlockSize = 10) : CMapBase(nBlockSize) {}
};
