// The life cycle of the XML tree's records: texts, nodes and attributes in the
// document's pooled heaps, and the subtree release that removal uses.
#include "orvanta/support/xml_document.h"

#include "orvanta/support/auto_lock.h"
#include "orvanta/support/pooled_heap.h"
#include "orvanta/support/verify.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// A released node or attribute keeps this flag in its name (and no links) until
// its record is handed out again, so that an operation given a node or an
// attribute that was removed meets no live data.
const BOOL kFreedFlag = -1;

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

BOOL XmlNameEqual(LPCSTR pszA, LPCSTR pszB) {
    if (!pszA || !pszB)
        return FALSE;
    for (;; ++pszA, ++pszB) {
        if (AsciiLower(*pszA) != AsciiLower(*pszB))
            return FALSE;
        if (*pszA == '\0')
            return TRUE;
    }
}

BOOL XmlNameEqualN(LPCSTR pszStored, LPCSTR pszName, size_t nLen) {
    if (!pszStored || !pszName)
        return FALSE;
    size_t i = 0;
    for (; i < nLen && pszName[i] != '\0'; ++i) {
        if (pszStored[i] == '\0' || AsciiLower(pszStored[i]) != AsciiLower(pszName[i]))
            return FALSE;
    }
    return pszStored[i] == '\0';
}

void XmlNameKey(LPCSTR pszName, size_t nLen, char szKey[4]) {
    size_t i = 0;
    for (; pszName && i < 4 && i < nLen && pszName[i] != '\0'; ++i) {
        szKey[i] = AsciiLower(pszName[i]);
    }
    for (; i < 4; ++i) {
        szKey[i] = '\0';
    }
}

BOOL CXmlDocument::IsLiveNode(const XMLNODE* pNode) {
    return pNode && pNode != XML_ALL_NODES && pNode->name.m_bSmall != kFreedFlag;
}

BOOL CXmlDocument::IsLiveAttrib(const XMLATTRIB* pAttrib) {
    return pAttrib && pAttrib->name.m_bSmall != kFreedFlag;
}

BOOL CXmlDocument::SetStr(XMLSTR& str, LPCSTR psz, int nLen) {
    // Never read past the text's terminating NUL, whatever length was given.
    size_t n = (psz && nLen > 0) ? strnlen(psz, static_cast<size_t>(nLen)) : 0;
    char* p = NULL;
    BOOL bSmall = FALSE;
    if (n + 1 <= XMLSTR_SMALL_SIZE) {
        if (m_pheapXmlSmallStrs)
            p = static_cast<char*>(m_pheapXmlSmallStrs->Alloc());
        bSmall = TRUE;
    } else {
        p = static_cast<char*>(calloc(n + 1, 1));
    }
    if (!p) {
        ReportVerifyFailure("", 0, "XmlStr.m_pStr");
        return FALSE;
    }
    if (n)
        memcpy(p, psz, n);
    p[n] = '\0';
    // The old text goes only now: the new one may have been copied from it.
    FreeStr(str);
    str.m_pStr = p;
    str.m_bSmall = bSmall;
    return TRUE;
}

BOOL CXmlDocument::SetNodeName(XMLNODE* pNode, LPCSTR psz, int nLen) {
    if (!SetStr(pNode->name, psz, nLen))
        return FALSE;
    XmlNameKey(pNode->name.m_pStr, 4, pNode->szKey);
    return TRUE;
}

void CXmlDocument::FreeStr(XMLSTR& str) {
    if (str.m_pStr) {
        if (str.m_bSmall) {
            if (m_pheapXmlSmallStrs)
                m_pheapXmlSmallStrs->Free(str.m_pStr);
        } else {
            free(str.m_pStr);
        }
    }
    str.m_pStr = NULL;
    str.m_bSmall = FALSE;
}

XMLNODE* CXmlDocument::NewNode(LPCSTR pszName, int nLen, int nType) {
    CAutoLock lock(m_pHeapLock);
    XMLNODE* pNode = m_pheapXmlNodes ? static_cast<XMLNODE*>(m_pheapXmlNodes->Alloc()) : NULL;
    if (!pNode) {
        ReportVerifyFailure("", 0, "pNode");
        return NULL;
    }
    pNode->pParent = NULL;
    pNode->pNext = NULL;
    pNode->pFirstChild = NULL;
    pNode->pPrev = NULL;
    pNode->pLastChild = NULL;
    pNode->name.m_pStr = NULL;
    pNode->name.m_bSmall = FALSE;
    pNode->pFirstAttr = NULL;
    pNode->nType = nType;
    if (!SetNodeName(pNode, pszName, nLen)) {
        pNode->name.m_bSmall = kFreedFlag;
        m_pheapXmlNodes->Free(pNode);
        return NULL;
    }
    return pNode;
}

XMLATTRIB* CXmlDocument::NewAttrib() {
    XMLATTRIB* pAttrib = m_pheapXmlAttribs ? static_cast<XMLATTRIB*>(m_pheapXmlAttribs->Alloc()) : NULL;
    if (!pAttrib) {
        ReportVerifyFailure("", 0, "pAttrib");
        return NULL;
    }
    pAttrib->pNext = NULL;
    pAttrib->name.m_pStr = NULL;
    pAttrib->name.m_bSmall = FALSE;
    pAttrib->value.m_pStr = NULL;
    pAttrib->value.m_bSmall = FALSE;
    return pAttrib;
}

void CXmlDocument::FreeAttrib(XMLATTRIB* pAttrib) {
    FreeStr(pAttrib->name);
    FreeStr(pAttrib->value);
    pAttrib->pNext = NULL;
    pAttrib->name.m_bSmall = kFreedFlag;
    m_pheapXmlAttribs->Free(pAttrib);
}

void CXmlDocument::FreeAllAttribs(XMLNODE* pNode) {
    XMLATTRIB* pAttrib = pNode->pFirstAttr;
    pNode->pFirstAttr = NULL;
    while (pAttrib) {
        XMLATTRIB* pNext = pAttrib->pNext;
        FreeAttrib(pAttrib);
        pAttrib = pNext;
    }
}

namespace {

// Records released by a subtree removal, given back to their heap together: one
// taking of the heap's lock per heap instead of one per record. A small subtree's
// records go back in the order they were released; a large one's in parts of
// kPart records, each in the heap's element order (address order within its
// blocks): the heap hands freed elements out again first in first out, so the
// trees built next get neighbouring records instead of ones spread over all of the
// heap's memory. The room grows up to one part, which is then given back and
// filled again: a large tree's release holds no array of all its records.
class CReleaseBatch {
public:
    explicit CReleaseBatch(INamedHeap* pHeap) : m_pHeap(pHeap) {}
    ~CReleaseBatch() {
        Flush();
        if (m_pItems != m_local)
            free(m_pItems);
    }
    CReleaseBatch(const CReleaseBatch&) = delete;
    CReleaseBatch& operator=(const CReleaseBatch&) = delete;

    void Add(void* p) {
        if (!m_pHeap)
            return;
        if (m_nCount == m_nRoom && (m_nRoom == kPart || !Grow()))
            Flush(); // a part is full, or no room for more: what is there goes back
        m_pItems[m_nCount++] = p;
    }
    void Flush() {
        if (m_nCount == 0)
            return;
        if (m_pItems != m_local)
            m_pHeap->FreeManyInElementOrder(m_pItems, static_cast<int>(m_nCount));
        else
            m_pHeap->FreeMany(m_pItems, static_cast<int>(m_nCount));
        m_nCount = 0;
    }

private:
    bool Grow() {
        const size_t room = std::min(m_nRoom * 4, kPart);
        void** p = static_cast<void**>(malloc(room * sizeof(void*)));
        if (!p)
            return false;
        memcpy(p, m_pItems, m_nCount * sizeof(void*));
        if (m_pItems != m_local)
            free(m_pItems);
        m_pItems = p;
        m_nRoom = room;
        return true;
    }

    static constexpr size_t kLocal = 64;
    static constexpr size_t kPart = 65536;
    INamedHeap* m_pHeap;
    void** m_pItems = m_local;
    size_t m_nCount = 0;
    size_t m_nRoom = kLocal;
    void* m_local[kLocal];
};

void ReleaseStr(XMLSTR& str, CReleaseBatch& smallStrs) {
    if (str.m_pStr) {
        if (str.m_bSmall)
            smallStrs.Add(str.m_pStr);
        else
            free(str.m_pStr);
    }
    str.m_pStr = NULL;
    str.m_bSmall = FALSE;
}

} // namespace

void CXmlDocument::PrefetchLinks(const XMLNODE* pNode) {
    // The records a removal reads next lie anywhere in the heaps' memory: ask for
    // them together instead of waiting for one after another.
    __builtin_prefetch(pNode->pFirstChild, 1);
    __builtin_prefetch(pNode->pFirstAttr, 1);
    __builtin_prefetch(pNode->pNext, 1);
}

void CXmlDocument::FreeSubtree(XMLNODE* pTop) {
    CAutoLock lock(m_pHeapLock); // before the batches, which give their records back when they go
    CReleaseBatch nodes(m_pheapXmlNodes), attribs(m_pheapXmlAttribs), smallStrs(m_pheapXmlSmallStrs);
    // Without recursion, so that any depth of nesting is released: detach the
    // first child and descend into it; a node without children is released and
    // the walk goes back up to its parent.
    XMLNODE* pCur = pTop;
    while (pCur) {
        XMLNODE* pChild = pCur->pFirstChild;
        if (pChild) {
            pCur->pFirstChild = pChild->pNext;
            if (!pCur->pFirstChild)
                pCur->pLastChild = NULL;
            pChild->pNext = NULL;
            pChild->pPrev = NULL;
            pChild->pParent = pCur;
            PrefetchLinks(pChild);
            pCur = pChild;
            continue;
        }
        XMLNODE* pUp = (pCur == pTop) ? NULL : pCur->pParent;
        XMLATTRIB* pAttrib = pCur->pFirstAttr;
        pCur->pFirstAttr = NULL;
        while (pAttrib) {
            XMLATTRIB* pNext = pAttrib->pNext;
            ReleaseStr(pAttrib->name, smallStrs);
            ReleaseStr(pAttrib->value, smallStrs);
            pAttrib->pNext = NULL;
            pAttrib->name.m_bSmall = kFreedFlag;
            attribs.Add(pAttrib);
            pAttrib = pNext;
        }
        ReleaseStr(pCur->name, smallStrs);
        pCur->pParent = NULL;
        pCur->pNext = NULL;
        pCur->pPrev = NULL;
        pCur->name.m_bSmall = kFreedFlag;
        nodes.Add(pCur);
        pCur = pUp;
    }
}
