// IXMLProfile: the host's XML profile store (client, user, host configuration
// and system profiles), as the host hands it to the add-in.
//
// The store is a tree of element and text nodes with named attributes. Nodes and
// attributes are opaque handles: the add-in only passes them back into the
// operations. Texts are GBK byte strings (code page 936). Names compare ignoring
// the case of the ASCII letters. The add-in's own XML tree offers the same 28
// operations with the same arguments, results and behaviour, so that a document
// can pass each of its operations on to a host store one to one.
//
// The interface is borrowed: the host keeps ownership of every profile and the
// add-in never releases or deletes one.
#pragma once

#include "win/types.h"

// Opaque handles of the tree. Each implementation gives them its own meaning.
struct XMLNODE;
struct XMLATTRIB;

// Node types. GetNodeType answers XML_NODE_INVALID for a null or unknown node.
#define XML_NODE_INVALID (-1)
#define XML_NODE_LEAF 0    // takes no children; placed ahead of the others by CreatePath
#define XML_NODE_EMPTY 1   // element without content; becomes XML_NODE_ELEMENT once it gets content
#define XML_NODE_ELEMENT 2 // element
#define XML_NODE_TEXT 3    // text node: first child of an element holding text; its name is the text
#define XML_NODE_HIDDEN5 5 // kinds that every lookup by name passes over
#define XML_NODE_HIDDEN6 6

// Flags of AddChild and CreatePath.
#define XML_ADD_FIRST 0x04  // insert a new child before the existing ones
#define XML_ADD_ALWAYS 0x08 // AddChild: create even when a child of that name exists
#define XML_ADD_CLEAR 0x10  // AddChild: an existing child returned loses its children and attributes

// The flag word that every caller of AddChild passes; no effect on the tree.
#define XML_ADD_DEFAULT 0x02

// RemoveNode with this value removes every node of the tree.
#define XML_ALL_NODES (reinterpret_cast<XMLNODE*>(~static_cast<UINT_PTR>(0)))

class IXMLProfile {
public:
    virtual int GetNodeType(XMLNODE* pNode) = 0;
    virtual LPCSTR GetNodeName(XMLNODE* pNode) = 0;
    virtual LPCSTR GetNodeText(XMLNODE* pNode) = 0;
    virtual XMLNODE* GetParentNode(XMLNODE* pNode) = 0;
    virtual XMLNODE* GetFirstChild(XMLNODE* pNode) = 0;
    virtual XMLNODE* GetNextSibling(XMLNODE* pNode) = 0;
    virtual XMLNODE* FindChild(XMLNODE* pNode, LPCSTR pszName) = 0;
    virtual XMLNODE* InsertChild(XMLNODE* pParent, XMLNODE* pPrev, LPCSTR pszName, int nNameLen,
                                 int nType) = 0;
    virtual XMLNODE* AddChild(XMLNODE* pParent, LPCSTR pszName, int nType, DWORD dwFlags) = 0;
    virtual XMLNODE* CreatePath(LPCSTR pszPath, int nType, DWORD dwFlags) = 0;
    virtual XMLNODE* FindPath(LPCSTR pszPath) = 0;
    virtual BOOL RemoveChildrenWithAttrib(XMLNODE* pParent, LPCSTR pszName, LPCSTR pszAttrib,
                                          LPCSTR pszValue) = 0;
    virtual BOOL RemoveChildren(XMLNODE* pParent, LPCSTR pszName) = 0;
    virtual BOOL RemoveNode(XMLNODE* pNode) = 0;
    virtual BOOL SetNodeText(XMLNODE* pNode, LPCSTR pszText) = 0;
    virtual BOOL SetNodeType(XMLNODE* pNode, int nType) = 0;
    virtual LPCSTR GetAttribName(XMLATTRIB* pAttrib) = 0;
    virtual LPCSTR GetAttribute(XMLNODE* pNode, LPCSTR pszName) = 0;
    virtual LPCSTR GetAttribValue(XMLATTRIB* pAttrib) = 0;
    virtual XMLATTRIB* GetFirstAttrib(XMLNODE* pNode) = 0;
    virtual XMLATTRIB* GetNextAttrib(XMLATTRIB* pAttrib) = 0;
    virtual XMLATTRIB* FindAttrib(XMLNODE* pNode, LPCSTR pszName) = 0;
    virtual XMLATTRIB* InsertAttrib(XMLNODE* pNode, XMLATTRIB* pPrev) = 0;
    virtual XMLATTRIB* AddAttrib(XMLNODE* pNode, LPCSTR pszName) = 0;
    virtual BOOL SetAttribute(XMLNODE* pNode, LPCSTR pszName, LPCSTR pszValue) = 0;
    virtual BOOL SetAttrib(XMLATTRIB* pAttrib, LPCSTR pszName, LPCSTR pszValue) = 0;
    virtual BOOL RemoveAttribute(XMLNODE* pNode, LPCSTR pszName) = 0;
    virtual BOOL RemoveAllAttribs(XMLNODE* pNode) = 0;

protected:
    // The host owns its stores; nobody deletes one through this interface.
    ~IXMLProfile() = default;
};
