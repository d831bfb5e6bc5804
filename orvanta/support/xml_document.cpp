// CXmlDocument: construction, the root element, navigation, node creation,
// node text and type, and removal.
#include "orvanta/support/xml_document.h"

#include "orvanta/support/pooled_heap.h"
#include "orvanta/support/support_init.h"
#include "orvanta/support/verify.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

// Name searches and the root lookup pass over these two types, yet the nodes stay linked:
// GetFirstChild and GetNextSibling still return them, and RemoveChildren with a null name removes
// them.
BOOL IsHiddenType(int nType) {
    return nType == XML_NODE_HIDDEN5 || nType == XML_NODE_HIDDEN6;
}

// Does not ask for XML_NODE_ELEMENT: a top-level node that is neither a leaf nor hidden can be the
// root.
BOOL IsRootCandidate(int nType) {
    return nType != XML_NODE_LEAF && !IsHiddenType(nType);
}

// The record functions take int lengths and treat one below 1 as no text, so a larger size is cut
// to INT_MAX instead of turning negative.
int ClampLen(size_t n) {
    return n > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

} // namespace

CXmlDocument::CXmlDocument(LPCSTR pszRootName)
    : m_pheapXmlNodes(NULL), m_pheapXmlAttribs(NULL), m_pheapXmlSmallStrs(NULL), m_pFirstNode(NULL),
      m_pLastNode(NULL), m_bOwnHeaps(FALSE), m_pHeapLock(NULL) {
    INamedHeap* pNodes = GetModuleXmlNodeHeap();
    INamedHeap* pAttribs = GetModuleXmlAttribHeap();
    INamedHeap* pSmallStrs = GetModuleXmlSmallStrHeap();
    // The module's heaps are taken as a complete set or not at all, because m_bOwnHeaps speaks for
    // all three when the destructor decides what to destroy.
    if (pNodes && pAttribs && pSmallStrs) {
        m_pheapXmlNodes = pNodes;
        m_pheapXmlAttribs = pAttribs;
        m_pheapXmlSmallStrs = pSmallStrs;
    } else {
        m_bOwnHeaps = TRUE;
        // The node heap comes first: the other two are created on its lock.
        m_pheapXmlNodes = CreateNamedHeap("XMLNODE", 0, 1, 128, sizeof(XMLNODE), 0, TRUE, NULL);
        m_pheapXmlAttribs =
            CreateNamedHeapSharingLock("XMLATTRIB", 0, 1, 128, sizeof(XMLATTRIB), 0, TRUE, m_pheapXmlNodes);
        m_pheapXmlSmallStrs =
            CreateNamedHeapSharingLock("XMLSMALLSTR", 0, 1, 128, XMLSTR_SMALL_SIZE, 0, TRUE, m_pheapXmlNodes);
    }
    // One lock for a node and its texts, or a removal's records, when the three heaps
    // share one (as the module's and the document's own do).
    CRITICAL_SECTION* pLock = GetNamedHeapLock(m_pheapXmlNodes);
    if (pLock && GetNamedHeapLock(m_pheapXmlAttribs) == pLock &&
        GetNamedHeapLock(m_pheapXmlSmallStrs) == pLock)
        m_pHeapLock = pLock;
    // A missing heap is reported and construction goes on. Without the node heap NewNode returns
    // null, so the document starts with no root element.
    if (!m_pheapXmlNodes)
        ReportVerifyFailure("", 0, "m_pheapXmlNodes");
    if (!m_pheapXmlAttribs)
        ReportVerifyFailure("", 0, "m_pheapXmlAttribs");
    if (!m_pheapXmlSmallStrs)
        ReportVerifyFailure("", 0, "m_pheapXmlSmallStrs");

    if (!pszRootName)
        pszRootName = "ROOT";
    // A 300-byte name keeps 255 bytes, and the terminator then lands at index 255, the last of the
    // array.
    size_t n = strnlen(pszRootName, XML_ROOT_NAME_MAX);
    memcpy(m_szRootName, pszRootName, n);
    m_szRootName[n] = '\0';
    // No root exists yet, so RenameRoot finds nothing and AddChild goes on to create the node. An
    // override in a derived class is not reached during construction, which the qualified name
    // makes plain.
    CXmlDocument::AddChild(NULL, m_szRootName, XML_NODE_ELEMENT, XML_ADD_DEFAULT);
}

// The nodes go before the heaps. Module heaps are not destroyed here and must get their records
// back, and long texts come from calloc, so destroying a heap would not free them.
CXmlDocument::~CXmlDocument() {
    RemoveAllChildren(NULL);
    if (m_bOwnHeaps) {
        // The node heap last: the other two take its lock.
        DestroyNamedHeap(m_pheapXmlSmallStrs);
        DestroyNamedHeap(m_pheapXmlAttribs);
        DestroyNamedHeap(m_pheapXmlNodes);
    }
}

// ---- helpers ----------------------------------------------------------------

XMLNODE* CXmlDocument::FirstOf(XMLNODE* pParent) const {
    return pParent ? pParent->pFirstChild : m_pFirstNode;
}

XMLNODE* CXmlDocument::LastOf(XMLNODE* pParent) const {
    return pParent ? pParent->pLastChild : m_pLastNode;
}

// Takes the first candidate in list order. Null means that the top level is empty or holds only
// leaf and hidden nodes.
XMLNODE* CXmlDocument::FindRootElement() const {
    for (XMLNODE* p = m_pFirstNode; p; p = p->pNext) {
        if (IsRootCandidate(p->nType))
            return p;
    }
    return NULL;
}

// A non-null parent link settles the question at once. A null link only says that the node is at
// some document's top level, so that case walks this document's list.
BOOL CXmlDocument::IsChildOf(XMLNODE* pParent, XMLNODE* pNode) const {
    if (!IsLiveNode(pNode) || pNode->pParent != pParent)
        return FALSE;
    if (pParent)
        return TRUE;
    for (XMLNODE* p = m_pFirstNode; p; p = p->pNext) {
        if (p == pNode)
            return TRUE;
    }
    return FALSE;
}

// Links pNode after pPrev, or first when pPrev is null. The caller makes sure that pPrev is in
// pParent's list. With A, B in the list and pPrev = A, the result is A, X, B, and B's pPrev
// becomes X.
XMLNODE* CXmlDocument::LinkNode(XMLNODE* pParent, XMLNODE* pPrev, XMLNODE* pNode) {
    pNode->pParent = pParent;
    // The references stand for the parent's list ends or the document's own, so the code below
    // serves both levels.
    XMLNODE*& rFirst = pParent ? pParent->pFirstChild : m_pFirstNode;
    XMLNODE*& rLast = pParent ? pParent->pLastChild : m_pLastNode;
    pNode->pPrev = pPrev;
    if (pPrev) {
        pNode->pNext = pPrev->pNext;
        pPrev->pNext = pNode;
    } else {
        pNode->pNext = rFirst;
        rFirst = pNode;
    }
    if (pNode->pNext)
        pNode->pNext->pPrev = pNode;
    else
        rLast = pNode;
    return pNode;
}

// Returns FALSE and changes nothing when the node is not in its list. On success pParent stays
// set; FreeSubtree clears it when the node is released.
BOOL CXmlDocument::UnlinkNode(XMLNODE* pNode) {
    XMLNODE*& rFirst = pNode->pParent ? pNode->pParent->pFirstChild : m_pFirstNode;
    XMLNODE*& rLast = pNode->pParent ? pNode->pParent->pLastChild : m_pLastNode;
    // A node is in its parent's list exactly when its neighbours point back at it.
    if (pNode->pPrev ? pNode->pPrev->pNext != pNode : rFirst != pNode)
        return FALSE;
    if (pNode->pPrev)
        pNode->pPrev->pNext = pNode->pNext;
    else
        rFirst = pNode->pNext;
    if (pNode->pNext)
        pNode->pNext->pPrev = pNode->pPrev;
    else
        rLast = pNode->pPrev;
    pNode->pNext = NULL;
    pNode->pPrev = NULL;
    return TRUE;
}

// With null this empties the whole top level and does not bring the root element back; callers
// that need one call EnsureRootElement.
void CXmlDocument::RemoveAllChildren(XMLNODE* pNode) {
    XMLNODE*& rFirst = pNode ? pNode->pFirstChild : m_pFirstNode;
    XMLNODE*& rLast = pNode ? pNode->pLastChild : m_pLastNode;
    while (XMLNODE* pChild = rFirst) {
        // The head moves on before the release, since FreeSubtree hands the child's record back to
        // the heap.
        rFirst = pChild->pNext;
        pChild->pNext = NULL;
        pChild->pPrev = NULL;
        FreeSubtree(pChild);
    }
    rLast = NULL;
}

void CXmlDocument::EnsureRootElement() {
    // The top level keeps a root element: one that a removal took away comes
    // back, empty and under the document's root name, at the end of the top level.
    if (FindRootElement())
        return;
    XMLNODE* pRoot = NewNode(m_szRootName, XML_ROOT_NAME_MAX, XML_NODE_ELEMENT);
    if (!pRoot)
        return;
    LinkNode(NULL, m_pLastNode, pRoot);
}

// Remembers the new name even when there is no root element, then returns null so that the caller
// can create one under m_szRootName. A null or empty name makes the remembered name empty.
XMLNODE* CXmlDocument::RenameRoot(LPCSTR pszName, int nLen) {
    size_t n = (pszName && nLen > 0) ? strnlen(pszName, static_cast<size_t>(nLen)) : 0;
    if (n > XML_ROOT_NAME_MAX)
        n = XML_ROOT_NAME_MAX;
    // The source may be m_szRootName itself, as in the constructor's call, so the copy must allow
    // overlap.
    if (n)
        memmove(m_szRootName, pszName, n);
    m_szRootName[n] = '\0';
    XMLNODE* pRoot = FindRootElement();
    // A change of letter case alone leaves the node as it is: after "ROOT" is renamed to "root",
    // GetRootName gives "root" and GetNodeName still "ROOT".
    if (pRoot && !XmlNameEqual(pRoot->name.m_pStr, m_szRootName))
        SetNodeName(pRoot, m_szRootName, XML_ROOT_NAME_MAX);
    return pRoot;
}

// Compares the four-byte folded keys first and the full name only when they agree. "Config" and
// "Configs" share the key "conf", so the second test has to tell them apart. The key has no
// terminator, hence memcmp.
XMLNODE* CXmlDocument::FindChildN(XMLNODE* pNode, LPCSTR pszName, size_t nLen) const {
    char szKey[4];
    XmlNameKey(pszName, nLen, szKey);
    for (XMLNODE* p = FirstOf(pNode); p; p = p->pNext) {
        if (!IsHiddenType(p->nType) && memcmp(p->szKey, szKey, sizeof szKey) == 0 &&
            XmlNameEqualN(p->name.m_pStr, pszName, nLen))
            return p;
    }
    return NULL;
}

// ---- navigation ---------------------------------------------------------------

int CXmlDocument::GetNodeType(XMLNODE* pNode) {
    return IsLiveNode(pNode) ? pNode->nType : XML_NODE_INVALID;
}

LPCSTR CXmlDocument::GetNodeName(XMLNODE* pNode) {
    return IsLiveNode(pNode) ? pNode->name.m_pStr : NULL;
}

// A node's text is the name of its first child when that child is a text node. The pointer leads
// into the tree and is good only until that text is replaced or removed.
LPCSTR CXmlDocument::GetNodeText(XMLNODE* pNode) {
    if (!IsLiveNode(pNode) || !pNode->pFirstChild || pNode->pFirstChild->nType != XML_NODE_TEXT)
        return NULL;
    return pNode->pFirstChild->name.m_pStr;
}

XMLNODE* CXmlDocument::GetParentNode(XMLNODE* pNode) {
    return IsLiveNode(pNode) ? pNode->pParent : NULL;
}

// Null stands for the top level, while a released node gives null.
XMLNODE* CXmlDocument::GetFirstChild(XMLNODE* pNode) {
    if (pNode && !IsLiveNode(pNode))
        return NULL;
    return FirstOf(pNode);
}

XMLNODE* CXmlDocument::GetNextSibling(XMLNODE* pNode) {
    return IsLiveNode(pNode) ? pNode->pNext : NULL;
}

XMLNODE* CXmlDocument::FindChild(XMLNODE* pNode, LPCSTR pszName) {
    if (pNode && !IsLiveNode(pNode))
        return NULL;
    // Without a name, the first child that is not hidden is the answer.
    if (!pszName || !*pszName) {
        for (XMLNODE* p = FirstOf(pNode); p; p = p->pNext) {
            if (!IsHiddenType(p->nType))
                return p;
        }
        return NULL;
    }
    return FindChildN(pNode, pszName, strlen(pszName));
}

// ---- creation -------------------------------------------------------------------

XMLNODE* CXmlDocument::InsertChild(XMLNODE* pParent, XMLNODE* pPrev, LPCSTR pszName, int nNameLen,
                                   int nType) {
    if ((pParent && !IsLiveNode(pParent)) || (pPrev && !IsLiveNode(pPrev)))
        return NULL;
    int nLen = (pszName && nNameLen > 0) ? ClampLen(strnlen(pszName, static_cast<size_t>(nNameLen))) : 0;
    // An existing root is renamed and returned; pPrev is not used and nType does not change the
    // root's type. A node is created here only when the top level has no root.
    if (!pParent && IsRootCandidate(nType)) {
        if (XMLNODE* pRoot = RenameRoot(pszName, nLen))
            return pRoot;
        pszName = m_szRootName;
        // Only an upper bound: SetStr stops at the terminator.
        nLen = XML_ROOT_NAME_MAX;
    }
    // The preceding sibling must be one of the parent's children, or the lists
    // would be cross-linked.
    if (pPrev && !IsChildOf(pParent, pPrev))
        return NULL;
    // With an empty top level, a live parent cannot belong to this document's tree.
    if (pParent && !m_pFirstNode) {
        ReportVerifyFailure("", 0, "pParentNode==NULL");
        return NULL;
    }
    XMLNODE* pNode = NewNode(pszName, nLen, nType);
    return pNode ? LinkNode(pParent, pPrev, pNode) : NULL;
}

// Returns the first child of that name unless XML_ADD_ALWAYS is set, and creates one otherwise. An
// existing node keeps its type, whatever nType says.
XMLNODE* CXmlDocument::AddChild(XMLNODE* pParent, LPCSTR pszName, int nType, DWORD dwFlags) {
    if (pParent && !IsLiveNode(pParent))
        return NULL;
    if (pParent && (pParent->nType == XML_NODE_LEAF || pParent->nType == XML_NODE_TEXT))
        return NULL;
    if (!pszName)
        pszName = "";
    if (!pParent && nType != XML_NODE_LEAF) {
        // The top level keeps one element: the call renames the root element.
        dwFlags &= ~static_cast<DWORD>(XML_ADD_ALWAYS);
        XMLNODE* pRoot = RenameRoot(pszName, XML_ROOT_NAME_MAX);
        if (pRoot) {
            // Clearing drops children and attributes but keeps the node record, so pointers to the
            // root stay valid.
            if (dwFlags & XML_ADD_CLEAR) {
                RemoveAllChildren(pRoot);
                FreeAllAttribs(pRoot);
            }
            return pRoot;
        }
        pszName = m_szRootName;
    }
    if (!(dwFlags & XML_ADD_ALWAYS)) {
        if (XMLNODE* pFound = FindChildN(pParent, pszName, strlen(pszName))) {
            if (dwFlags & XML_ADD_CLEAR) {
                RemoveAllChildren(pFound);
                FreeAllAttribs(pFound);
            }
            return pFound;
        }
    }
    if (pParent && !m_pFirstNode) {
        ReportVerifyFailure("", 0, "pParentNode==NULL");
        return NULL;
    }
    XMLNODE* pNode = NewNode(pszName, ClampLen(strlen(pszName)), nType);
    if (!pNode)
        return NULL;
    // A null predecessor makes LinkNode put the node first.
    XMLNODE* pPrev = NULL;
    if (!(dwFlags & XML_ADD_FIRST))
        pPrev = LastOf(pParent);
    LinkNode(pParent, pPrev, pNode);
    // Done after linking, so a failed NewNode leaves an empty parent's type alone.
    if (pParent && pParent->nType == XML_NODE_EMPTY)
        pParent->nType = XML_NODE_ELEMENT;
    return pNode;
}

// ---- removal --------------------------------------------------------------------

BOOL CXmlDocument::RemoveChildrenWithAttrib(XMLNODE* pParent, LPCSTR pszName, LPCSTR pszAttrib,
                                            LPCSTR pszValue) {
    if ((pParent && !IsLiveNode(pParent)) || !pszAttrib)
        return FALSE;
    // The texts may live in a node that goes: work on copies.
    std::string strName(pszName ? pszName : ""), strAttrib(pszAttrib), strValue(pszValue ? pszValue : "");
    pszName = pszName ? strName.c_str() : NULL;
    pszAttrib = strAttrib.c_str();
    pszValue = pszValue ? strValue.c_str() : NULL;
    XMLNODE* pChild = FirstOf(pParent);
    while (pChild) {
        // Saved first, because FreeSubtree clears the child's links.
        XMLNODE* pNext = pChild->pNext;
        BOOL bNameMatch =
            !pszName || (!IsHiddenType(pChild->nType) && XmlNameEqual(pChild->name.m_pStr, pszName));
        BOOL bCarries = FALSE;
        // The search goes past an attribute whose name fits but whose value does not: with id="1"
        // and ID="2", asking for id and "2" still matches. A null pszValue accepts whatever value
        // is there.
        for (XMLATTRIB* pA = bNameMatch ? pChild->pFirstAttr : NULL; pA && !bCarries; pA = pA->pNext) {
            if (XmlNameEqual(pA->name.m_pStr, pszAttrib))
                bCarries = !pszValue || XmlNameEqual(pA->value.m_pStr ? pA->value.m_pStr : "", pszValue);
        }
        if (bCarries && UnlinkNode(pChild))
            FreeSubtree(pChild);
        pChild = pNext;
    }
    EnsureRootElement();
    // TRUE means that the arguments were accepted, even if no child matched.
    return TRUE;
}

BOOL CXmlDocument::RemoveChildren(XMLNODE* pParent, LPCSTR pszName) {
    if (pParent && !IsLiveNode(pParent))
        return FALSE;
    // The name may be that of a child that goes: work on a copy.
    std::string strName(pszName ? pszName : "");
    pszName = pszName ? strName.c_str() : NULL;
    XMLNODE* pChild = FirstOf(pParent);
    while (pChild) {
        XMLNODE* pNext = pChild->pNext;
        // A null name takes every child, hidden ones included. An empty name takes only children
        // with an empty name, unlike FindChild, where it means the first visible one.
        if (!pszName || (!IsHiddenType(pChild->nType) && XmlNameEqual(pChild->name.m_pStr, pszName))) {
            if (UnlinkNode(pChild))
                FreeSubtree(pChild);
        }
        pChild = pNext;
    }
    EnsureRootElement();
    return TRUE;
}

BOOL CXmlDocument::RemoveNode(XMLNODE* pNode) {
    if (!pNode)
        return FALSE;
    // Tested before IsLiveNode, which answers FALSE for this marker value.
    if (pNode == XML_ALL_NODES) {
        // Every node goes, the root element included: the document is left empty.
        RemoveAllChildren(NULL);
        return TRUE;
    }
    // A node that is not in the tree (removed before) removes nothing.
    if (!IsLiveNode(pNode))
        return FALSE;
    // Must come before UnlinkNode, which clears the pNext that is prefetched here.
    PrefetchLinks(pNode);
    if (!UnlinkNode(pNode))
        return FALSE;
    FreeSubtree(pNode);
    // Has an effect only when the removed node was the last root candidate at the top level.
    EnsureRootElement();
    return TRUE;
}

// ---- text and type ------------------------------------------------------------

BOOL CXmlDocument::SetNodeText(XMLNODE* pNode, LPCSTR pszText) {
    if (!IsLiveNode(pNode) || !pszText)
        return FALSE;
    // Kinds that take no children cannot hold a text either.
    if (pNode->nType == XML_NODE_LEAF || pNode->nType == XML_NODE_TEXT)
        return FALSE;
    if (pNode->nType == XML_NODE_EMPTY)
        pNode->nType = XML_NODE_ELEMENT;
    int nLen = ClampLen(strlen(pszText));
    XMLNODE* pFirst = pNode->pFirstChild;
    if (!pFirst) {
        XMLNODE* pText = NewNode(pszText, nLen, XML_NODE_TEXT);
        if (!pText)
            return FALSE;
        LinkNode(pNode, NULL, pText);
        return TRUE;
    }
    // A node whose first child is not a text keeps its children, and the call fails.
    if (pFirst->nType != XML_NODE_TEXT)
        return FALSE;
    // The text node is reused, so pointers to the node stay valid. pszText may be its old text,
    // because SetStr copies before it frees.
    return SetNodeName(pFirst, pszText, nLen);
}

// Children and attributes stay, but later calls go by the new type: a node turned into
// XML_NODE_LEAF refuses AddChild and SetNodeText.
BOOL CXmlDocument::SetNodeType(XMLNODE* pNode, int nType) {
    if (!IsLiveNode(pNode))
        return FALSE;
    pNode->nType = nType;
    return TRUE;
}
