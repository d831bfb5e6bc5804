// CHostProfileDoc: a document over one of the host's profile stores. Each of its
// 28 tree operations is passed on, with the same arguments, to the store's
// IXMLProfile operation and returns its result unchanged, so that the profile
// exchange reads and writes the host's profiles as if they were the module's own
// trees. Nodes and attributes are then the host's handles. The store is
// borrowed: the document never releases it.
//
// Build one for each read or write sequence, on the stack; values written are in
// the host's store at once (saving it is the host's business).
#pragma once

#include "host/ixmlprofile.h"
#include "orvanta/support/xml_document.h"

class CHostProfileDoc : public CXmlDocument {
public:
    // A null store gives a document whose operations find nothing and change nothing.
    explicit CHostProfileDoc(IXMLProfile* pHostProfile);
    ~CHostProfileDoc() override;

    IXMLProfile* GetHostProfile() const { return m_pHostProfile; }

    int GetNodeType(XMLNODE* pNode) override;
    LPCSTR GetNodeName(XMLNODE* pNode) override;
    LPCSTR GetNodeText(XMLNODE* pNode) override;
    XMLNODE* GetParentNode(XMLNODE* pNode) override;
    XMLNODE* GetFirstChild(XMLNODE* pNode) override;
    XMLNODE* GetNextSibling(XMLNODE* pNode) override;
    XMLNODE* FindChild(XMLNODE* pNode, LPCSTR pszName) override;
    XMLNODE* InsertChild(XMLNODE* pParent, XMLNODE* pPrev, LPCSTR pszName, int nNameLen, int nType) override;
    XMLNODE* AddChild(XMLNODE* pParent, LPCSTR pszName, int nType, DWORD dwFlags) override;
    XMLNODE* CreatePath(LPCSTR pszPath, int nType, DWORD dwFlags) override;
    XMLNODE* FindPath(LPCSTR pszPath) override;
    BOOL RemoveChildrenWithAttrib(XMLNODE* pParent, LPCSTR pszName, LPCSTR pszAttrib,
                                  LPCSTR pszValue) override;
    BOOL RemoveChildren(XMLNODE* pParent, LPCSTR pszName) override;
    BOOL RemoveNode(XMLNODE* pNode) override;
    BOOL SetNodeText(XMLNODE* pNode, LPCSTR pszText) override;
    BOOL SetNodeType(XMLNODE* pNode, int nType) override;
    LPCSTR GetAttribName(XMLATTRIB* pAttrib) override;
    LPCSTR GetAttribute(XMLNODE* pNode, LPCSTR pszName) override;
    LPCSTR GetAttribValue(XMLATTRIB* pAttrib) override;
    XMLATTRIB* GetFirstAttrib(XMLNODE* pNode) override;
    XMLATTRIB* GetNextAttrib(XMLATTRIB* pAttrib) override;
    XMLATTRIB* FindAttrib(XMLNODE* pNode, LPCSTR pszName) override;
    XMLATTRIB* InsertAttrib(XMLNODE* pNode, XMLATTRIB* pPrev) override;
    XMLATTRIB* AddAttrib(XMLNODE* pNode, LPCSTR pszName) override;
    BOOL SetAttribute(XMLNODE* pNode, LPCSTR pszName, LPCSTR pszValue) override;
    BOOL SetAttrib(XMLATTRIB* pAttrib, LPCSTR pszName, LPCSTR pszValue) override;
    BOOL RemoveAttribute(XMLNODE* pNode, LPCSTR pszName) override;
    BOOL RemoveAllAttribs(XMLNODE* pNode) override;

private:
    IXMLProfile* m_pHostProfile;
};
