// CHostProfileDoc: every tree operation goes to the host's store.
#include "orvanta/support/host_profile_doc.h"

// Only the raw pointer is kept and no reference is taken, so the host's store must outlive this
// object. The pointer isn't tested here; each method below tests it instead.
CHostProfileDoc::CHostProfileDoc(IXMLProfile* pHostProfile)
    : CXmlDocument("ROOT"), m_pHostProfile(pHostProfile) {}

CHostProfileDoc::~CHostProfileDoc() {}

// Without a store the answer is XML_NODE_INVALID, the one fallback in this class that is neither
// NULL nor FALSE.
int CHostProfileDoc::GetNodeType(XMLNODE* pNode) {
    return m_pHostProfile ? m_pHostProfile->GetNodeType(pNode) : XML_NODE_INVALID;
}

// The pointer comes straight from the store, without a copy, so how long it stays valid is up to
// the store, not to this object.
LPCSTR CHostProfileDoc::GetNodeName(XMLNODE* pNode) {
    return m_pHostProfile ? m_pHostProfile->GetNodeName(pNode) : NULL;
}

// Without a store this gives NULL rather than "", so a caller must test the result before using it
// as a string.
LPCSTR CHostProfileDoc::GetNodeText(XMLNODE* pNode) {
    return m_pHostProfile ? m_pHostProfile->GetNodeText(pNode) : NULL;
}

XMLNODE* CHostProfileDoc::GetParentNode(XMLNODE* pNode) {
    return m_pHostProfile ? m_pHostProfile->GetParentNode(pNode) : NULL;
}

// A walk that starts here and goes on with GetNextSibling ends at once when there is no store,
// because both then return NULL.
XMLNODE* CHostProfileDoc::GetFirstChild(XMLNODE* pNode) {
    return m_pHostProfile ? m_pHostProfile->GetFirstChild(pNode) : NULL;
}

XMLNODE* CHostProfileDoc::GetNextSibling(XMLNODE* pNode) {
    return m_pHostProfile ? m_pHostProfile->GetNextSibling(pNode) : NULL;
}

// Only the store pointer is tested. A null pNode or pszName goes on to the store as it is, and
// this holds for the arguments of the other methods too.
XMLNODE* CHostProfileDoc::FindChild(XMLNODE* pNode, LPCSTR pszName) {
    return m_pHostProfile ? m_pHostProfile->FindChild(pNode, pszName) : NULL;
}

XMLNODE* CHostProfileDoc::InsertChild(XMLNODE* pParent, XMLNODE* pPrev, LPCSTR pszName, int nNameLen,
                                      int nType) {
    return m_pHostProfile ? m_pHostProfile->InsertChild(pParent, pPrev, pszName, nNameLen, nType) : NULL;
}

// Without a store the NULL node can be handed on to SetNodeText or SetAttribute of this same
// object: they return FALSE before they look at the node.
XMLNODE* CHostProfileDoc::AddChild(XMLNODE* pParent, LPCSTR pszName, int nType, DWORD dwFlags) {
    return m_pHostProfile ? m_pHostProfile->AddChild(pParent, pszName, nType, dwFlags) : NULL;
}

XMLNODE* CHostProfileDoc::CreatePath(LPCSTR pszPath, int nType, DWORD dwFlags) {
    return m_pHostProfile ? m_pHostProfile->CreatePath(pszPath, nType, dwFlags) : NULL;
}

// NULL alone doesn't tell a missing store from a NULL that the store itself returned;
// GetHostProfile tells the two apart.
XMLNODE* CHostProfileDoc::FindPath(LPCSTR pszPath) {
    return m_pHostProfile ? m_pHostProfile->FindPath(pszPath) : NULL;
}

BOOL CHostProfileDoc::RemoveChildrenWithAttrib(XMLNODE* pParent, LPCSTR pszName, LPCSTR pszAttrib,
                                               LPCSTR pszValue) {
    return m_pHostProfile ? m_pHostProfile->RemoveChildrenWithAttrib(pParent, pszName, pszAttrib, pszValue)
                          : FALSE;
}

BOOL CHostProfileDoc::RemoveChildren(XMLNODE* pParent, LPCSTR pszName) {
    return m_pHostProfile ? m_pHostProfile->RemoveChildren(pParent, pszName) : FALSE;
}

BOOL CHostProfileDoc::RemoveNode(XMLNODE* pNode) {
    return m_pHostProfile ? m_pHostProfile->RemoveNode(pNode) : FALSE;
}

// The change isn't buffered, and there is no undo: a sequence of writes that stops halfway leaves
// the earlier ones in the host's store.
BOOL CHostProfileDoc::SetNodeText(XMLNODE* pNode, LPCSTR pszText) {
    return m_pHostProfile ? m_pHostProfile->SetNodeText(pNode, pszText) : FALSE;
}

BOOL CHostProfileDoc::SetNodeType(XMLNODE* pNode, int nType) {
    return m_pHostProfile ? m_pHostProfile->SetNodeType(pNode, nType) : FALSE;
}

LPCSTR CHostProfileDoc::GetAttribName(XMLATTRIB* pAttrib) {
    return m_pHostProfile ? m_pHostProfile->GetAttribName(pAttrib) : NULL;
}

// Looks up by node and name in one call, where GetAttribValue needs an attribute handle, as
// FindAttrib or the walk with GetFirstAttrib and GetNextAttrib returns it.
LPCSTR CHostProfileDoc::GetAttribute(XMLNODE* pNode, LPCSTR pszName) {
    return m_pHostProfile ? m_pHostProfile->GetAttribute(pNode, pszName) : NULL;
}

LPCSTR CHostProfileDoc::GetAttribValue(XMLATTRIB* pAttrib) {
    return m_pHostProfile ? m_pHostProfile->GetAttribValue(pAttrib) : NULL;
}

XMLATTRIB* CHostProfileDoc::GetFirstAttrib(XMLNODE* pNode) {
    return m_pHostProfile ? m_pHostProfile->GetFirstAttrib(pNode) : NULL;
}

XMLATTRIB* CHostProfileDoc::GetNextAttrib(XMLATTRIB* pAttrib) {
    return m_pHostProfile ? m_pHostProfile->GetNextAttrib(pAttrib) : NULL;
}

XMLATTRIB* CHostProfileDoc::FindAttrib(XMLNODE* pNode, LPCSTR pszName) {
    return m_pHostProfile ? m_pHostProfile->FindAttrib(pNode, pszName) : NULL;
}

XMLATTRIB* CHostProfileDoc::InsertAttrib(XMLNODE* pNode, XMLATTRIB* pPrev) {
    return m_pHostProfile ? m_pHostProfile->InsertAttrib(pNode, pPrev) : NULL;
}

XMLATTRIB* CHostProfileDoc::AddAttrib(XMLNODE* pNode, LPCSTR pszName) {
    return m_pHostProfile ? m_pHostProfile->AddAttrib(pNode, pszName) : NULL;
}

// FALSE without a store, so a caller that checks the result learns that nothing was written.
BOOL CHostProfileDoc::SetAttribute(XMLNODE* pNode, LPCSTR pszName, LPCSTR pszValue) {
    return m_pHostProfile ? m_pHostProfile->SetAttribute(pNode, pszName, pszValue) : FALSE;
}

// Works on an attribute handle, for instance one from InsertAttrib, which takes no name itself;
// SetAttribute takes the node instead.
BOOL CHostProfileDoc::SetAttrib(XMLATTRIB* pAttrib, LPCSTR pszName, LPCSTR pszValue) {
    return m_pHostProfile ? m_pHostProfile->SetAttrib(pAttrib, pszName, pszValue) : FALSE;
}

BOOL CHostProfileDoc::RemoveAttribute(XMLNODE* pNode, LPCSTR pszName) {
    return m_pHostProfile ? m_pHostProfile->RemoveAttribute(pNode, pszName) : FALSE;
}

BOOL CHostProfileDoc::RemoveAllAttribs(XMLNODE* pNode) {
    return m_pHostProfile ? m_pHostProfile->RemoveAllAttribs(pNode) : FALSE;
}
