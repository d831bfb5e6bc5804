// CXmlDocument: the support library's in-memory XML tree of element and text
// nodes with named attributes. It has no parser and no writer: a tree is built,
// read and changed through its 28 tree operations only, which are the same as
// those of the host's profile store (IXMLProfile), so that a document over a
// host store can pass them on one to one.
//
// Nodes, attributes and short texts come from the pooled heaps "XMLNODE",
// "XMLATTRIB" and "XMLSMALLSTR": the module-wide set when it exists, otherwise
// a set that the document makes for itself and destroys with it.
//
// Names compare ignoring the case of the ASCII letters only. Texts are bytes as
// the caller passes them (GBK); the tree never converts them.
#pragma once

#include "host/ixmlprofile.h"
#include "orvanta/support/xml_records.h"
#include "win/sync.h"
#include "win/types.h"

class INamedHeap;

// The longest root-element name the document keeps, in bytes.
#define XML_ROOT_NAME_MAX 255

class CXmlDocument {
public:
    // pszRootName null means "ROOT"; at most XML_ROOT_NAME_MAX bytes are kept.
    explicit CXmlDocument(LPCSTR pszRootName = NULL);
    virtual ~CXmlDocument();

    CXmlDocument(const CXmlDocument&) = delete;
    CXmlDocument& operator=(const CXmlDocument&) = delete;

    // The 28 tree operations, in the order of IXMLProfile.
    virtual int GetNodeType(XMLNODE* pNode);
    virtual LPCSTR GetNodeName(XMLNODE* pNode);
    virtual LPCSTR GetNodeText(XMLNODE* pNode);
    virtual XMLNODE* GetParentNode(XMLNODE* pNode);
    virtual XMLNODE* GetFirstChild(XMLNODE* pNode);
    virtual XMLNODE* GetNextSibling(XMLNODE* pNode);
    virtual XMLNODE* FindChild(XMLNODE* pNode, LPCSTR pszName);
    virtual XMLNODE* InsertChild(XMLNODE* pParent, XMLNODE* pPrev, LPCSTR pszName, int nNameLen, int nType);
    virtual XMLNODE* AddChild(XMLNODE* pParent, LPCSTR pszName, int nType, DWORD dwFlags);
    virtual XMLNODE* CreatePath(LPCSTR pszPath, int nType, DWORD dwFlags);
    virtual XMLNODE* FindPath(LPCSTR pszPath);
    virtual BOOL RemoveChildrenWithAttrib(XMLNODE* pParent, LPCSTR pszName, LPCSTR pszAttrib,
                                          LPCSTR pszValue);
    virtual BOOL RemoveChildren(XMLNODE* pParent, LPCSTR pszName);
    virtual BOOL RemoveNode(XMLNODE* pNode);
    virtual BOOL SetNodeText(XMLNODE* pNode, LPCSTR pszText);
    virtual BOOL SetNodeType(XMLNODE* pNode, int nType);
    virtual LPCSTR GetAttribName(XMLATTRIB* pAttrib);
    virtual LPCSTR GetAttribute(XMLNODE* pNode, LPCSTR pszName);
    virtual LPCSTR GetAttribValue(XMLATTRIB* pAttrib);
    virtual XMLATTRIB* GetFirstAttrib(XMLNODE* pNode);
    virtual XMLATTRIB* GetNextAttrib(XMLATTRIB* pAttrib);
    virtual XMLATTRIB* FindAttrib(XMLNODE* pNode, LPCSTR pszName);
    virtual XMLATTRIB* InsertAttrib(XMLNODE* pNode, XMLATTRIB* pPrev);
    virtual XMLATTRIB* AddAttrib(XMLNODE* pNode, LPCSTR pszName);
    virtual BOOL SetAttribute(XMLNODE* pNode, LPCSTR pszName, LPCSTR pszValue);
    virtual BOOL SetAttrib(XMLATTRIB* pAttrib, LPCSTR pszName, LPCSTR pszValue);
    virtual BOOL RemoveAttribute(XMLNODE* pNode, LPCSTR pszName);
    virtual BOOL RemoveAllAttribs(XMLNODE* pNode);

    // The root-element name the document remembers.
    LPCSTR GetRootName() const { return m_szRootName; }
    // TRUE when the document made its own heaps (the module-wide ones were missing).
    BOOL HasOwnHeaps() const { return m_bOwnHeaps; }

protected:
    // Record life cycle (xml_document_records.cpp).
    BOOL SetStr(XMLSTR& str, LPCSTR psz, int nLen);
    // Sets a node's name (or a text node's text) and its key.
    BOOL SetNodeName(XMLNODE* pNode, LPCSTR psz, int nLen);
    void FreeStr(XMLSTR& str);
    XMLNODE* NewNode(LPCSTR pszName, int nLen, int nType);
    XMLATTRIB* NewAttrib();
    void FreeAttrib(XMLATTRIB* pAttrib);
    // A new attribute with that name and value, linked after the node's last one.
    XMLATTRIB* AppendAttrib(XMLNODE* pNode, LPCSTR pszName, LPCSTR pszValue);
    void FreeAllAttribs(XMLNODE* pNode);
    void FreeSubtree(XMLNODE* pNode);
    // Starts loading the records linked from a node (its first child, first
    // attribute and next sibling) into the cache.
    static void PrefetchLinks(const XMLNODE* pNode);

    // Tree helpers (xml_document.cpp).
    static BOOL IsLiveNode(const XMLNODE* pNode);
    static BOOL IsLiveAttrib(const XMLATTRIB* pAttrib);
    XMLNODE* FirstOf(XMLNODE* pParent) const;
    XMLNODE* LastOf(XMLNODE* pParent) const;
    XMLNODE* FindRootElement() const;
    XMLNODE* LinkNode(XMLNODE* pParent, XMLNODE* pPrev, XMLNODE* pNode);
    BOOL UnlinkNode(XMLNODE* pNode);
    void RemoveAllChildren(XMLNODE* pNode);
    void EnsureRootElement();
    XMLNODE* RenameRoot(LPCSTR pszName, int nLen);
    BOOL IsChildOf(XMLNODE* pParent, XMLNODE* pNode) const;

    // Path walk shared by CreatePath and FindPath (xml_document_paths.cpp).
    XMLNODE* WalkPath(LPCSTR pszPath, BOOL bCreate, int nType, DWORD dwFlags);
    XMLNODE* FindChildN(XMLNODE* pNode, LPCSTR pszName, size_t nLen) const;

    INamedHeap* m_pheapXmlNodes;
    INamedHeap* m_pheapXmlAttribs;
    INamedHeap* m_pheapXmlSmallStrs;
    XMLNODE* m_pFirstNode;
    XMLNODE* m_pLastNode;
    char m_szRootName[XML_ROOT_NAME_MAX + 1];
    BOOL m_bOwnHeaps;
    // The lock the three heaps share, taken once around the work on several records
    // (a node and its name, an attribute and its texts, a removal); null when they
    // don't share one, and each heap takes its own.
    CRITICAL_SECTION* m_pHeapLock;
};

// ASCII-only case-insensitive equality of two NUL-terminated names; the letters
// A-Z and a-z fold, every other byte compares as it is. Null equals nothing.
BOOL XmlNameEqual(LPCSTR pszA, LPCSTR pszB);
// The same for a name given by pointer and length (which stops at a NUL).
BOOL XmlNameEqualN(LPCSTR pszStored, LPCSTR pszName, size_t nLen);
// The key of a node name given by pointer and length (which stops at a NUL): its
// first bytes with the ASCII letters folded, NUL-padded. Equal names have equal keys.
void XmlNameKey(LPCSTR pszName, size_t nLen, char szKey[4]);
