// The profile exchange: typed reads and writes of the values of a profile
// document. A value is the text of a named attribute of an element; sections
// walk from the document's root element down, element by element. One exchange
// context works in one direction, loading (reading into the caller's variables)
// or storing (writing the caller's values), so that PX_Int, PX_Bool and PX_String
// load and save the same set of values with the same code. A second document may
// supply the values that the first one lacks.
//
// Integers are read as decimal (leading white space and a sign allowed, digits up
// to the first other byte, clamped to 32 bits; no digits gives 0) and written
// with "%d"; yes/no values read as true for "YES", "TRUE" (any case) and "1", and
// are written as "YES" or "NO"; texts are copied as they are (GBK bytes).
//
// Contexts, sections and enumerations live on the caller's stack for one
// sequence of reads or writes and must not outlive the documents.
#pragma once

#include "orvanta/support/xml_document.h"
#include "win/types.h"

#include <string>

class CXmlPXSection;
class CXmlPXSectionEnum;

class CXmlPropExchange {
public:
    CXmlPropExchange(CXmlDocument* pDoc, BOOL bLoading);

    BOOL IsLoading() const { return m_bLoading; }
    BOOL IsStoring() const { return !m_bLoading; }

    // The defaults element is the child named pszSection (ignoring case) of the
    // defaults document's root element; null when that document has none. 1.
    BOOL SetDefaults(CXmlDocument* pDefaultsDoc, LPCSTR pszSection);

    // The section of the root element, with the defaults element.
    CXmlPXSection GetRootSection();

    CXmlDocument* GetDocument() const { return m_pDoc; }
    CXmlDocument* GetDefaultsDocument() const { return m_pDefaultsDoc; }

    // The first top-level node of the document that is not of type 0, 5 or 6.
    static XMLNODE* FindRootElement(CXmlDocument* pDoc);

private:
    BOOL m_bLoading;
    CXmlDocument* m_pDoc;
    XMLNODE* m_pRoot;
    CXmlDocument* m_pDefaultsDoc;
    XMLNODE* m_pDefaultsRoot;
};

// A cursor on one element (which may be missing) and its element in the defaults
// document. Sections are small values; copying or dropping one changes nothing.
class CXmlPXSection {
public:
    CXmlPXSection() : m_pPX(NULL), m_pNode(NULL), m_pDefaultsNode(NULL) {}
    CXmlPXSection(CXmlPropExchange* pPX, XMLNODE* pNode, XMLNODE* pDefaultsNode)
        : m_pPX(pPX), m_pNode(pNode), m_pDefaultsNode(pDefaultsNode) {}

    // The child section of that name: found while loading (nothing is created),
    // found or appended while storing. A null or empty name gives no section.
    CXmlPXSection OpenSection(LPCSTR pszName, DWORD dwFlags);
    BOOL IsValid() const { return m_pNode != NULL; }

    // Reads return 1 when the value was found (in the document or in the
    // defaults document) and 0 when the caller's default was taken.
    BOOL ReadString(LPCSTR pszKey, LPSTR pszBuffer, int nSize, LPCSTR pszDefault);
    BOOL ReadInt(LPCSTR pszKey, LONG* pnValue, LONG nDefault);
    BOOL ReadBool(LPCSTR pszKey, BOOL* pbValue, BOOL bDefault);
    // The same reads of the attribute "F" followed by the low 16 bits of nField.
    BOOL ReadIntF(int nField, LONG* pnValue, LONG nDefault);
    BOOL ReadStringF(int nField, LPSTR pszBuffer, int nSize, LPCSTR pszDefault);
    // The attribute "Val" of the child pszKey of the child pszSection.
    BOOL ReadConfigInt(LPCSTR pszSection, LPCSTR pszKey, LONG* pnValue, LONG nDefault);
    BOOL ReadConfigBool(LPCSTR pszSection, LPCSTR pszKey, BOOL* pbValue, BOOL bDefault);
    BOOL ReadConfigString(LPCSTR pszSection, LPCSTR pszKey, LPSTR pszBuffer, int nSize, LPCSTR pszDefault);

    // Writes set the attribute of the section's element; 0 (and nothing is
    // written) when the section has no element.
    BOOL WriteInt(LPCSTR pszKey, LONG nValue);
    BOOL WriteBool(LPCSTR pszKey, BOOL bValue);
    BOOL WriteString(LPCSTR pszKey, LPCSTR pszText);

    // An enumeration of the child sections carrying pszName. nCount is -1 at
    // every caller: no children are created.
    CXmlPXSectionEnum OpenSectionEnum(LPCSTR pszName, int nCount);

    CXmlPropExchange* GetExchange() const { return m_pPX; }
    XMLNODE* GetNode() const { return m_pNode; }
    XMLNODE* GetDefaultsNode() const { return m_pDefaultsNode; }

private:
    LPCSTR FindValue(LPCSTR pszKey);
    BOOL CheckExchange() const;

    CXmlPropExchange* m_pPX;
    XMLNODE* m_pNode;
    XMLNODE* m_pDefaultsNode;
};

// The children of one element whose name equals the enumeration's name,
// ignoring case; when the name holds '*' or '?' it is a pattern instead, matched
// case-sensitively (loading only). Children of types 5 and 6 never match.
class CXmlPXSectionEnum {
public:
    CXmlPXSectionEnum(CXmlPropExchange* pPX, XMLNODE* pParent, LPCSTR pszName, int nCount);

    // The first matching child, or null; the caller keeps it as the position.
    XMLNODE* First();
    // The section of the child at the position (without a defaults element);
    // the position moves on to the next matching child, or null.
    CXmlPXSection Next(XMLNODE** ppPos);

private:
    XMLNODE* FirstMatchFrom(XMLNODE* pNode);
    BOOL Matches(XMLNODE* pNode);

    CXmlPropExchange* m_pPX;
    XMLNODE* m_pParent;
    std::string m_strName;
    BOOL m_bAnyName;
    BOOL m_bLikeCompare;
};

// Loading: the reads above; storing: the writes of the variable's current value
// (the default is not used then).
BOOL PX_Int(CXmlPXSection& section, LPCSTR pszKey, LONG* pnValue, LONG nDefault);
BOOL PX_Bool(CXmlPXSection& section, LPCSTR pszKey, BOOL* pbValue, BOOL bDefault);
// Storing writes at most nSize bytes of the buffer (up to its NUL).
BOOL PX_String(CXmlPXSection& section, LPCSTR pszKey, LPSTR pszBuffer, int nSize, LPCSTR pszDefault);
