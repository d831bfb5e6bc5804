// The profile exchange over the tree operations of a CXmlDocument (the module's
// own tree or a host store behind a CHostProfileDoc).
#include "orvanta/support/xml_prop_exchange.h"

#include "orvanta/support/text_utils.h"
#include "orvanta/support/verify.h"

#include <cstdio>
#include <cstring>

namespace {

// ReadInt and ReadBool convert at most this many bytes of a value (and its NUL).
const int kNumberBuffer = 260;

// FindRootElement and Matches share this test, so nodes of these two types are passed over both at
// the top level and in enumerations.
BOOL IsHiddenType(int nType) {
    return nType == XML_NODE_HIDDEN5 || nType == XML_NODE_HIDDEN6;
}

// The text is cut to nSize - 1 bytes so that the NUL fits: with nSize 4, "abcdef" is stored as
// "abc". A null buffer or a size below 1 writes nothing. pszText must not be null, so ReadString
// puts "" in place of a null default.
void CopyBounded(LPSTR pszBuffer, int nSize, LPCSTR pszText) {
    if (!pszBuffer || nSize < 1)
        return;
    size_t n = strnlen(pszText, static_cast<size_t>(nSize - 1));
    memcpy(pszBuffer, pszText, n);
    pszBuffer[n] = '\0';
}

// LOWORD limits the number to 0..65535, so the longest key, "F65535", fits easily. A field of
// 65537 gives "F1".
void FieldKey(int nField, char (&szKey)[16]) {
    snprintf(szKey, sizeof(szKey), "F%u", static_cast<unsigned>(LOWORD(nField)));
}

} // namespace

// ---- CXmlPropExchange ---------------------------------------------------------------

XMLNODE* CXmlPropExchange::FindRootElement(CXmlDocument* pDoc) {
    if (!pDoc)
        return NULL;
    for (XMLNODE* p = pDoc->GetFirstChild(NULL); p; p = pDoc->GetNextSibling(p)) {
        int nType = pDoc->GetNodeType(p);
        if (nType != XML_NODE_LEAF && !IsHiddenType(nType))
            return p;
    }
    return NULL;
}

// The root element is looked up once, here. Without a document or a root element m_pRoot stays
// null; reads then fall back to the defaults and writes return FALSE.
CXmlPropExchange::CXmlPropExchange(CXmlDocument* pDoc, BOOL bLoading)
    : m_bLoading(bLoading ? TRUE : FALSE), m_pDoc(pDoc), m_pRoot(FindRootElement(pDoc)), m_pDefaultsDoc(NULL),
      m_pDefaultsRoot(NULL) {}

// Call this before GetRootSection: a section copies the defaults node when it is made and does not
// see a later change. The result is TRUE even when no defaults element was found.
BOOL CXmlPropExchange::SetDefaults(CXmlDocument* pDefaultsDoc, LPCSTR pszSection) {
    m_pDefaultsDoc = pDefaultsDoc;
    // Cleared first, so that a second call that finds nothing does not leave a node of the
    // previous defaults document behind.
    m_pDefaultsRoot = NULL;
    XMLNODE* pRoot = FindRootElement(pDefaultsDoc);
    if (pRoot)
        m_pDefaultsRoot = pDefaultsDoc->FindChild(pRoot, pszSection);
    return TRUE;
}

CXmlPXSection CXmlPropExchange::GetRootSection() {
    return CXmlPXSection(this, m_pRoot, m_pDefaultsRoot);
}

// ---- CXmlPXSection ------------------------------------------------------------------

BOOL CXmlPXSection::CheckExchange() const {
    if (!m_pPX) {
        ReportVerifyFailure("", 0, "m_pPX!=NULL");
        return FALSE;
    }
    return TRUE;
}

// Moves the document node and the defaults node down one level together. Each may be missing
// without stopping the other, so a section absent from the document can still supply values from
// the defaults.
CXmlPXSection CXmlPXSection::OpenSection(LPCSTR pszName, DWORD dwFlags) {
    // The exchange is passed on even without a node, so reads on the result quietly give the
    // caller's default instead of reporting a verify failure.
    if (!m_pPX || !pszName || !*pszName)
        return CXmlPXSection(m_pPX, NULL, NULL);
    CXmlDocument* pDefaultsDoc = m_pPX->GetDefaultsDocument();
    XMLNODE* pDefaults =
        (pDefaultsDoc && m_pDefaultsNode) ? pDefaultsDoc->FindChild(m_pDefaultsNode, pszName) : NULL;
    XMLNODE* pNode = NULL;
    if (m_pNode) {
        CXmlDocument* pDoc = m_pPX->GetDocument();
        if (m_pPX->IsLoading())
            pNode = pDoc->FindChild(m_pNode, pszName);
        else
            pNode = pDoc->AddChild(m_pNode, pszName, XML_NODE_ELEMENT, dwFlags);
    }
    return CXmlPXSection(m_pPX, pNode, pDefaults);
}

// The defaults are asked only when the document gives a null value. An empty text that is not null
// counts as found and hides the default.
LPCSTR CXmlPXSection::FindValue(LPCSTR pszKey) {
    if (!m_pPX || !pszKey)
        return NULL;
    LPCSTR pszValue = NULL;
    if (m_pNode)
        pszValue = m_pPX->GetDocument()->GetAttribute(m_pNode, pszKey);
    CXmlDocument* pDefaultsDoc = m_pPX->GetDefaultsDocument();
    if (!pszValue && pDefaultsDoc && m_pDefaultsNode)
        pszValue = pDefaultsDoc->GetAttribute(m_pDefaultsNode, pszKey);
    return pszValue;
}

BOOL CXmlPXSection::ReadString(LPCSTR pszKey, LPSTR pszBuffer, int nSize, LPCSTR pszDefault) {
    // Even without an exchange the buffer receives the default, so the caller does not go on with
    // an unset buffer.
    if (!CheckExchange()) {
        CopyBounded(pszBuffer, nSize, pszDefault ? pszDefault : "");
        return FALSE;
    }
    LPCSTR pszValue = FindValue(pszKey);
    // Decided before the default replaces the null pointer, since the return value must tell the
    // two apart. A value cut to fit the buffer still counts as found.
    BOOL bFound = pszValue != NULL;
    if (!bFound)
        pszValue = pszDefault ? pszDefault : "";
    CopyBounded(pszBuffer, nSize, pszValue);
    return bFound;
}

// The null default passed to ReadString is harmless because bFound, not the text, selects the
// result. A stored "12abc" gives 12, and a stored "abc" gives 0 rather than nDefault. With a null
// pnValue the call only tests for presence.
BOOL CXmlPXSection::ReadInt(LPCSTR pszKey, LONG* pnValue, LONG nDefault) {
    char szText[kNumberBuffer];
    BOOL bFound = ReadString(pszKey, szText, sizeof(szText), NULL);
    if (pnValue)
        *pnValue = bFound ? AtolOrZero(szText) : nDefault;
    return bFound;
}

// nDefault's counterpart applies only to a missing value: a stored "NO" gives FALSE even when
// bDefault is TRUE.
BOOL CXmlPXSection::ReadBool(LPCSTR pszKey, BOOL* pbValue, BOOL bDefault) {
    char szText[kNumberBuffer];
    BOOL bFound = ReadString(pszKey, szText, sizeof(szText), NULL);
    if (pbValue)
        *pbValue = bFound ? ParseBool(szText) : bDefault;
    return bFound;
}

BOOL CXmlPXSection::ReadIntF(int nField, LONG* pnValue, LONG nDefault) {
    char szKey[16];
    FieldKey(nField, szKey);
    return ReadInt(szKey, pnValue, nDefault);
}

BOOL CXmlPXSection::ReadStringF(int nField, LPSTR pszBuffer, int nSize, LPCSTR pszDefault) {
    char szKey[16];
    FieldKey(nField, szKey);
    return ReadString(szKey, pszBuffer, nSize, pszDefault);
}

// A missing level gives a section without nodes, on which the next OpenSection and the read still
// work and end in nDefault. Use it on a loading exchange: while storing, OpenSection goes through
// AddChild.
BOOL CXmlPXSection::ReadConfigInt(LPCSTR pszSection, LPCSTR pszKey, LONG* pnValue, LONG nDefault) {
    return OpenSection(pszSection, XML_ADD_DEFAULT)
        .OpenSection(pszKey, XML_ADD_DEFAULT)
        .ReadInt("Val", pnValue, nDefault);
}

BOOL CXmlPXSection::ReadConfigBool(LPCSTR pszSection, LPCSTR pszKey, BOOL* pbValue, BOOL bDefault) {
    return OpenSection(pszSection, XML_ADD_DEFAULT)
        .OpenSection(pszKey, XML_ADD_DEFAULT)
        .ReadBool("Val", pbValue, bDefault);
}

BOOL CXmlPXSection::ReadConfigString(LPCSTR pszSection, LPCSTR pszKey, LPSTR pszBuffer, int nSize,
                                     LPCSTR pszDefault) {
    return OpenSection(pszSection, XML_ADD_DEFAULT)
        .OpenSection(pszKey, XML_ADD_DEFAULT)
        .ReadString("Val", pszBuffer, nSize, pszDefault);
}

BOOL CXmlPXSection::WriteInt(LPCSTR pszKey, LONG nValue) {
    // The longest text, "-2147483648", takes 12 bytes with its NUL.
    char szText[16];
    snprintf(szText, sizeof(szText), "%d", static_cast<int>(nValue));
    return WriteString(pszKey, szText);
}

BOOL CXmlPXSection::WriteBool(LPCSTR pszKey, BOOL bValue) {
    // Four bytes hold "YES" and its NUL, the longer of the two texts.
    char szText[4];
    return WriteString(pszKey, FormatBool(bValue, szText, sizeof(szText)));
}

// WriteInt and WriteBool end here too. The direction is not checked; PX_Int, PX_Bool and PX_String
// make that choice. Only the document is written, not the defaults.
BOOL CXmlPXSection::WriteString(LPCSTR pszKey, LPCSTR pszText) {
    if (!CheckExchange() || !m_pNode)
        return FALSE;
    return m_pPX->GetDocument()->SetAttribute(m_pNode, pszKey, pszText);
}

CXmlPXSectionEnum CXmlPXSection::OpenSectionEnum(LPCSTR pszName, int nCount) {
    return CXmlPXSectionEnum(m_pPX, m_pNode, pszName, nCount);
}

// ---- CXmlPXSectionEnum --------------------------------------------------------------

CXmlPXSectionEnum::CXmlPXSectionEnum(CXmlPropExchange* pPX, XMLNODE* pParent, LPCSTR pszName, int nCount)
    : m_pPX(pPX), m_pParent(pParent), m_strName(pszName ? pszName : ""), m_bAnyName(pszName == NULL),
      m_bLikeCompare(pszName && strpbrk(pszName, "*?") != NULL) {
    // A null m_pParent is what disables an enumeration: First and Next test it before they touch
    // the document.
    if (!m_pPX) {
        ReportVerifyFailure("", 0, "m_pPX!=NULL");
        m_pParent = NULL;
    } else if (!m_pPX->IsLoading() && m_bLikeCompare) {
        // A pattern only selects while loading; a storing enumeration with a
        // pattern yields nothing.
        ReportVerifyFailure("", 0, "m_pPX->IsLoading()||!m_bLikeCompare");
        m_pParent = NULL;
    }
}

BOOL CXmlPXSectionEnum::Matches(XMLNODE* pNode) {
    CXmlDocument* pDoc = m_pPX->GetDocument();
    // Tested before the any-name case, so that an enumeration without a name skips these nodes
    // too.
    if (IsHiddenType(pDoc->GetNodeType(pNode)))
        return FALSE;
    // Only a null name selects every remaining child; an empty name is compared like any other.
    if (m_bAnyName)
        return TRUE;
    LPCSTR pszName = pDoc->GetNodeName(pNode);
    if (!pszName)
        return FALSE;
    if (m_bLikeCompare)
        return WildcardMatch(pszName, m_strName.c_str());
    return XmlNameEqual(pszName, m_strName.c_str());
}

// The given node is itself a candidate. First therefore passes the first child, while Next must
// pass the sibling after the current node or it would return the same node again.
XMLNODE* CXmlPXSectionEnum::FirstMatchFrom(XMLNODE* pNode) {
    CXmlDocument* pDoc = m_pPX->GetDocument();
    for (; pNode; pNode = pDoc->GetNextSibling(pNode)) {
        if (Matches(pNode))
            return pNode;
    }
    return NULL;
}

XMLNODE* CXmlPXSectionEnum::First() {
    if (!m_pPX || !m_pParent)
        return NULL;
    return FirstMatchFrom(m_pPX->GetDocument()->GetFirstChild(m_pParent));
}

// Start with the position from First of the same enumeration and call while it is not null. The
// position moves on before the section is returned, so it already refers to the following match
// and that node must stay in the tree.
CXmlPXSection CXmlPXSectionEnum::Next(XMLNODE** ppPos) {
    if (!ppPos)
        return CXmlPXSection(m_pPX, NULL, NULL);
    XMLNODE* pNode = *ppPos;
    if (!m_pPX || !m_pParent || !pNode) {
        *ppPos = NULL;
        return CXmlPXSection(m_pPX, NULL, NULL);
    }
    *ppPos = FirstMatchFrom(m_pPX->GetDocument()->GetNextSibling(pNode));
    // Without a defaults node, a missing attribute goes straight to the default given in the read
    // call.
    return CXmlPXSection(m_pPX, pNode, NULL);
}

// ---- PX_ ------------------------------------------------------------------------------

BOOL PX_Int(CXmlPXSection& section, LPCSTR pszKey, LONG* pnValue, LONG nDefault) {
    CXmlPropExchange* pPX = section.GetExchange();
    if (!pPX) {
        ReportVerifyFailure("", 0, "m_pPX!=NULL");
        return FALSE;
    }
    if (pPX->IsLoading())
        return section.ReadInt(pszKey, pnValue, nDefault);
    // Storing needs a variable to take the value from, whereas loading accepts a null pointer and
    // just reports whether the value exists.
    return pnValue ? section.WriteInt(pszKey, *pnValue) : FALSE;
}

BOOL PX_Bool(CXmlPXSection& section, LPCSTR pszKey, BOOL* pbValue, BOOL bDefault) {
    CXmlPropExchange* pPX = section.GetExchange();
    if (!pPX) {
        ReportVerifyFailure("", 0, "m_pPX!=NULL");
        return FALSE;
    }
    if (pPX->IsLoading())
        return section.ReadBool(pszKey, pbValue, bDefault);
    return pbValue ? section.WriteBool(pszKey, *pbValue) : FALSE;
}

BOOL PX_String(CXmlPXSection& section, LPCSTR pszKey, LPSTR pszBuffer, int nSize, LPCSTR pszDefault) {
    CXmlPropExchange* pPX = section.GetExchange();
    if (!pPX) {
        ReportVerifyFailure("", 0, "m_pPX!=NULL");
        return FALSE;
    }
    if (pPX->IsLoading())
        return section.ReadString(pszKey, pszBuffer, nSize, pszDefault);
    if (!pszBuffer || nSize < 1)
        return FALSE;
    // The buffer's text ends at its NUL or at its size, whichever comes first.
    std::string strText(pszBuffer, strnlen(pszBuffer, static_cast<size_t>(nSize)));
    // The string adds the NUL that a completely filled buffer lacks, as WriteString expects
    // terminated text.
    return section.WriteString(pszKey, strText.c_str());
}
