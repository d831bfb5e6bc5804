// The keyed collections: CMapStringToString, CMapStringToPtr, CMapWordToPtr.
//
// String keys compare byte for byte (case matters). Iteration with
// GetStartPosition/GetNextAssoc visits every entry once, in the order the keys
// were first added (MFC's order is that of its hash table; callers must not rely
// on any order). Removing the entry just returned by GetNextAssoc, or any other,
// keeps the position valid for the entries still to come.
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

class CMapStringToString : public CObject {
public:
    explicit CMapStringToString(INT_PTR nBlockSize = 10) {}

    INT_PTR GetCount() const { return m_map.Count(); }
    INT_PTR GetSize() const { return m_map.Count(); }
    BOOL IsEmpty() const { return m_map.Count() == 0; }

    BOOL Lookup(LPCSTR key, CString& rValue) const {
        const auto* n = m_map.Find(CString(key));
        if (n == nullptr) {
            return FALSE;
        }
        rValue = n->value;
        return TRUE;
    }
    CString& operator[](LPCSTR key) { return m_map.Get(CString(key)); }
    void SetAt(LPCSTR key, LPCSTR newValue) { m_map.Get(CString(key)) = newValue; }
    BOOL RemoveKey(LPCSTR key) { return m_map.Remove(CString(key)) ? TRUE : FALSE; }
    void RemoveAll() { m_map.Clear(); }

    POSITION GetStartPosition() const { return m_map.Start(); }
    void GetNextAssoc(POSITION& rNextPosition, CString& rKey, CString& rValue) const {
        if (const auto* n = m_map.Next(rNextPosition)) {
            rKey = n->key;
            rValue = n->value;
        }
    }

    // The hash table sizes itself; kept for callers that tune it.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE) { m_hashSize = hashSize; }
    UINT GetHashTableSize() const { return m_hashSize; }

private:
    orv_detail::OrderedMap<CString, CString, orv_detail::CStringKeyHash> m_map;
    UINT m_hashSize = 17;
};

class CMapStringToPtr : public CObject {
public:
    explicit CMapStringToPtr(INT_PTR nBlockSize = 10) {}

    INT_PTR GetCount() const { return m_map.Count(); }
    INT_PTR GetSize() const { return m_map.Count(); }
    BOOL IsEmpty() const { return m_map.Count() == 0; }

    BOOL Lookup(LPCSTR key, void*& rValue) const {
        const auto* n = m_map.Find(CString(key));
        if (n == nullptr) {
            return FALSE;
        }
        rValue = n->value;
        return TRUE;
    }
    void*& operator[](LPCSTR key) { return m_map.Get(CString(key)); }
    void SetAt(LPCSTR key, void* newValue) { m_map.Get(CString(key)) = newValue; }
    BOOL RemoveKey(LPCSTR key) { return m_map.Remove(CString(key)) ? TRUE : FALSE; }
    void RemoveAll() { m_map.Clear(); }

    POSITION GetStartPosition() const { return m_map.Start(); }
    void GetNextAssoc(POSITION& rNextPosition, CString& rKey, void*& rValue) const {
        if (const auto* n = m_map.Next(rNextPosition)) {
            rKey = n->key;
            rValue = n->value;
        }
    }

    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE) { m_hashSize = hashSize; }
    UINT GetHashTableSize() const { return m_hashSize; }

private:
    orv_detail::OrderedMap<CString, void*, orv_detail::CStringKeyHash> m_map;
    UINT m_hashSize = 17;
};

class CMapWordToPtr : public CObject {
public:
    explicit CMapWordToPtr(INT_PTR nBlockSize = 10) {}

    INT_PTR GetCount() const { return m_map.Count(); }
    INT_PTR GetSize() const { return m_map.Count(); }
    BOOL IsEmpty() const { return m_map.Count() == 0; }

    BOOL Lookup(WORD key, void*& rValue) const {
        const auto* n = m_map.Find(key);
        if (n == nullptr) {
            return FALSE;
        }
        rValue = n->value;
        return TRUE;
    }
    void*& operator[](WORD key) { return m_map.Get(key); }
    void SetAt(WORD key, void* newValue) { m_map.Get(key) = newValue; }
    BOOL RemoveKey(WORD key) { return m_map.Remove(key) ? TRUE : FALSE; }
    void RemoveAll() { m_map.Clear(); }

    POSITION GetStartPosition() const { return m_map.Start(); }
    void GetNextAssoc(POSITION& rNextPosition, WORD& rKey, void*& rValue) const {
        if (const auto* n = m_map.Next(rNextPosition)) {
            rKey = n->key;
            rValue = n->value;
        }
    }

    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE) { m_hashSize = hashSize; }
    UINT GetHashTableSize() const { return m_hashSize; }

private:
    orv_detail::OrderedMap<WORD, void*> m_map;
    UINT m_hashSize = 17;
};
