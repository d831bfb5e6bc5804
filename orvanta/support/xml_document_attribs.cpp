// CXmlDocument attributes: lookup by name (ignoring the case of ASCII letters),
// insertion, values and removal. An attribute inserted without a name matches
// no name until it gets one.
#include "orvanta/support/xml_document.h"

#include "orvanta/support/auto_lock.h"

#include <climits>
#include <cstring>
#include <string>

namespace {

// SetStr takes an int length, and a negative one would count as no text. The argument must not be
// null.
int TextLen(LPCSTR psz) {
    size_t n = strlen(psz);
    return n > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

// Lets the getters return "" for an attribute without a name or value, so that null is left to
// mean no attribute.
LPCSTR TextOrEmpty(LPCSTR psz) {
    return psz ? psz : "";
}

} // namespace

LPCSTR CXmlDocument::GetAttribName(XMLATTRIB* pAttrib) {
    return IsLiveAttrib(pAttrib) ? TextOrEmpty(pAttrib->name.m_pStr) : NULL;
}

// An absent attribute gives null and an empty one "". With duplicate names the first in the list
// answers.
LPCSTR CXmlDocument::GetAttribute(XMLNODE* pNode, LPCSTR pszName) {
    XMLATTRIB* pAttrib = FindAttrib(pNode, pszName);
    return pAttrib ? TextOrEmpty(pAttrib->value.m_pStr) : NULL;
}

LPCSTR CXmlDocument::GetAttribValue(XMLATTRIB* pAttrib) {
    return IsLiveAttrib(pAttrib) ? TextOrEmpty(pAttrib->value.m_pStr) : NULL;
}

XMLATTRIB* CXmlDocument::GetFirstAttrib(XMLNODE* pNode) {
    return IsLiveNode(pNode) ? pNode->pFirstAttr : NULL;
}

XMLATTRIB* CXmlDocument::GetNextAttrib(XMLATTRIB* pAttrib) {
    return IsLiveAttrib(pAttrib) ? pAttrib->pNext : NULL;
}

// An unnamed attribute holds a null name, which XmlNameEqual never matches, not even against "".
XMLATTRIB* CXmlDocument::FindAttrib(XMLNODE* pNode, LPCSTR pszName) {
    if (!IsLiveNode(pNode) || !pszName)
        return NULL;
    for (XMLATTRIB* p = pNode->pFirstAttr; p; p = p->pNext) {
        if (XmlNameEqual(p->name.m_pStr, pszName))
            return p;
    }
    return NULL;
}

// Links a blank attribute after pPrev, or first when pPrev is null. It has no name or value until
// SetAttrib gives it some.
XMLATTRIB* CXmlDocument::InsertAttrib(XMLNODE* pNode, XMLATTRIB* pPrev) {
    if (!IsLiveNode(pNode))
        return NULL;
    if (pPrev) {
        // The preceding attribute must be one of this node's.
        XMLATTRIB* p = pNode->pFirstAttr;
        while (p && p != pPrev)
            p = p->pNext;
        if (!p)
            return NULL;
    }
    XMLATTRIB* pAttrib = NewAttrib();
    if (!pAttrib)
        return NULL;
    if (pPrev) {
        pAttrib->pNext = pPrev->pNext;
        pPrev->pNext = pAttrib;
    } else {
        pAttrib->pNext = pNode->pFirstAttr;
        pNode->pFirstAttr = pAttrib;
    }
    return pAttrib;
}

// The callers have checked that the node is live and both texts are non-null.
XMLATTRIB* CXmlDocument::AppendAttrib(XMLNODE* pNode, LPCSTR pszName, LPCSTR pszValue) {
    CAutoLock lock(m_pHeapLock); // one lock for the record and its two texts
    XMLATTRIB* pAttrib = NewAttrib();
    if (!pAttrib)
        return NULL;
    // The record is linked only once both texts exist, so a failure leaves the node's list
    // untouched. FreeAttrib copes with a text that was not made.
    if (!SetStr(pAttrib->name, pszName, TextLen(pszName)) ||
        !SetStr(pAttrib->value, pszValue, TextLen(pszValue))) {
        FreeAttrib(pAttrib);
        return NULL;
    }
    // Walking the links rather than the records lets an empty list and a filled one end in the
    // same store.
    XMLATTRIB** ppLink = &pNode->pFirstAttr;
    while (*ppLink)
        ppLink = &(*ppLink)->pNext;
    *ppLink = pAttrib;
    return pAttrib;
}

XMLATTRIB* CXmlDocument::AddAttrib(XMLNODE* pNode, LPCSTR pszName) {
    if (!IsLiveNode(pNode) || !pszName)
        return NULL;
    XMLATTRIB* pAttrib = FindAttrib(pNode, pszName);
    // An existing attribute is emptied, not kept: adding "width" to a node with width="5" leaves
    // width="".
    if (pAttrib)
        return SetStr(pAttrib->value, "", 0) ? pAttrib : NULL;
    return AppendAttrib(pNode, pszName, "");
}

// A null value is refused and does not remove the attribute; "" stores an empty value. An existing
// attribute keeps its stored name spelling.
BOOL CXmlDocument::SetAttribute(XMLNODE* pNode, LPCSTR pszName, LPCSTR pszValue) {
    if (!IsLiveNode(pNode) || !pszName || !pszValue)
        return FALSE;
    XMLATTRIB* pAttrib = FindAttrib(pNode, pszName);
    if (pAttrib)
        return SetStr(pAttrib->value, pszValue, TextLen(pszValue));
    return AppendAttrib(pNode, pszName, pszValue) != NULL;
}

// A null name or value leaves that part as it is.
BOOL CXmlDocument::SetAttrib(XMLATTRIB* pAttrib, LPCSTR pszName, LPCSTR pszValue) {
    if (!IsLiveAttrib(pAttrib))
        return FALSE;
    // Both new texts are made before either old one goes: either may be a copy of
    // the other's old text.
    XMLSTR newName = {NULL, FALSE};
    XMLSTR newValue = {NULL, FALSE};
    if ((pszName && !SetStr(newName, pszName, TextLen(pszName))) ||
        (pszValue && !SetStr(newValue, pszValue, TextLen(pszValue)))) {
        FreeStr(newName);
        FreeStr(newValue);
        return FALSE;
    }
    if (pszName) {
        FreeStr(pAttrib->name);
        // The struct copy hands the new text over to the attribute, so newName must not be freed
        // after this.
        pAttrib->name = newName;
    }
    if (pszValue) {
        FreeStr(pAttrib->value);
        pAttrib->value = newValue;
    }
    return TRUE;
}

// Removes every attribute of that name and returns TRUE even when there was none.
BOOL CXmlDocument::RemoveAttribute(XMLNODE* pNode, LPCSTR pszName) {
    if (!IsLiveNode(pNode) || !pszName)
        return FALSE;
    // The name may be that of an attribute that goes: work on a copy.
    std::string strName(pszName);
    pszName = strName.c_str();
    XMLATTRIB** ppLink = &pNode->pFirstAttr;
    while (XMLATTRIB* pAttrib = *ppLink) {
        if (XmlNameEqual(pAttrib->name.m_pStr, pszName)) {
            *ppLink = pAttrib->pNext;
            // ppLink stays where it is, so the follower is tested next: removing "a" from a, A, b
            // takes both a and A.
            FreeAttrib(pAttrib);
        } else {
            ppLink = &pAttrib->pNext;
        }
    }
    return TRUE;
}

BOOL CXmlDocument::RemoveAllAttribs(XMLNODE* pNode) {
    if (!IsLiveNode(pNode))
        return FALSE;
    FreeAllAttribs(pNode);
    return TRUE;
}
