// CXmlDocument paths: "//Configs/WTFUNC" starts at the root element,
// "ROOT/Configs/WTFUNC" at the top level. Steps are separated by '/'; blanks and
// tabs around them do not count.
#include "orvanta/support/xml_document.h"

#include <climits>
#include <cstring>

namespace {

BOOL IsBlank(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

XMLNODE* CXmlDocument::WalkPath(LPCSTR pszPath, BOOL bCreate, int nType, DWORD dwFlags) {
    if (!pszPath)
        return NULL;
    LPCSTR p = pszPath;
    while (IsBlank(*p))
        ++p;
    XMLNODE* pCur = NULL;
    if (p[0] == '/' && p[1] == '/') {
        // A path anchored at the root element leads nowhere while the document
        // has none (after every node was removed).
        pCur = FindRootElement();
        if (!pCur)
            return NULL;
        p += 2;
    }
    BOOL bPrevCreated = FALSE;
    for (;;) {
        while (*p == '/' || IsBlank(*p))
            ++p;
        if (*p == '\0')
            return pCur;
        LPCSTR pStep = p;
        while (*p != '\0' && *p != '/')
            ++p;
        size_t nLen = static_cast<size_t>(p - pStep);
        while (nLen > 0 && IsBlank(pStep[nLen - 1]))
            --nLen;

        XMLNODE* pFound = FindChildN(pCur, pStep, nLen);
        if (pFound) {
            pCur = pFound;
            bPrevCreated = FALSE;
            continue;
        }
        if (!bCreate)
            return NULL;
        if (bPrevCreated)
            pCur->nType = XML_NODE_ELEMENT;
        if (pCur && pCur->nType != XML_NODE_ELEMENT)
            return NULL;
        int nStepLen = nLen > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(nLen);
        XMLNODE* pNode = NewNode(pStep, nStepLen, nType);
        if (!pNode)
            return NULL;
        XMLNODE* pPrev = NULL;
        XMLNODE* pFirst = FirstOf(pCur);
        if (dwFlags & XML_ADD_FIRST) {
            pPrev = NULL;
        } else if (nType == XML_NODE_LEAF) {
            // Leaf nodes gather ahead of the others: after the run of leaf nodes
            // that opens the list, or first.
            XMLNODE* pAt = pFirst;
            while (pAt && pAt->pNext && pAt->pNext->nType == XML_NODE_LEAF)
                pAt = pAt->pNext;
            pPrev = (pAt && pAt->nType == XML_NODE_LEAF) ? pAt : NULL;
        } else {
            pPrev = LastOf(pCur);
        }
        LinkNode(pCur, pPrev, pNode);
        pCur = pNode;
        bPrevCreated = TRUE;
    }
}

XMLNODE* CXmlDocument::CreatePath(LPCSTR pszPath, int nType, DWORD dwFlags) {
    return WalkPath(pszPath, TRUE, nType, dwFlags);
}

XMLNODE* CXmlDocument::FindPath(LPCSTR pszPath) {
    return WalkPath(pszPath, FALSE, 0, 0);
}
