// The records of the XML tree: nodes, attributes and the texts they hold.
// Nodes, attributes and short texts live in the three pooled heaps "XMLNODE",
// "XMLATTRIB" and "XMLSMALLSTR", whose element sizes are sizeof(XMLNODE),
// sizeof(XMLATTRIB) and XMLSTR_SMALL_SIZE.
#pragma once

#include "win/types.h"

// One text of the tree. Texts that fit into XMLSTR_SMALL_SIZE bytes with their
// terminating NUL live in a block of the short-string heap; longer ones in an
// allocation of their own.
#define XMLSTR_SMALL_SIZE 16

struct XMLSTR {
    char* m_pStr;  // NUL-terminated bytes; null only while the record is unset
    BOOL m_bSmall; // TRUE: m_pStr is a block of the short-string heap
};

struct XMLATTRIB;

struct XMLNODE {
    XMLNODE* pParent;      // null for a node of the top level
    XMLNODE* pNext;        // next sibling
    XMLNODE* pFirstChild;  // null without children
    XMLNODE* pPrev;        // previous sibling, so that a node unlinks at once
    XMLNODE* pLastChild;   // null without children, so that appending needs no walk
    XMLSTR name;           // element name, or the text of a text node
    XMLATTRIB* pFirstAttr; // null without attributes
    int nType;             // XML_NODE_* or another kind
    // The name's first bytes with the ASCII letters folded, NUL-padded: a look-up by
    // name passes over most siblings without reading their names.
    char szKey[4];
};

struct XMLATTRIB {
    XMLATTRIB* pNext;
    XMLSTR name;
    XMLSTR value;
};
