// Which features are under suitability control: the entries of the configuration's TOTAL_SDX
// section, read on every call.
#include "orvanta/compliance/sdx_check.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/support/host_profile_doc.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/support/xml_prop_exchange.h"

#include "host/ixmlprofile.h"
#include "orvanta/support/xml_document.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <strings.h>
#include <unordered_map>

namespace {

// The entry sections of TOTAL_SDX found by name after one walk of its children: opening entry n by
// name walks the children from the first, and reading every entry that way takes n * n / 2 steps.
// A name maps to the first child a lookup by name sees (none of a hidden kind), names compared with
// ASCII letters folded to lower case, as FindChild compares them.
class CSdxEntrySections {
public:
    explicit CSdxEntrySections(const CXmlPXSection& section) : m_section(section) {
        CXmlPropExchange* pPX = section.GetExchange();
        CXmlDocument* pDoc = pPX ? pPX->GetDocument() : nullptr;
        if (!pDoc || !section.IsValid())
            return;
        for (XMLNODE* p = pDoc->GetFirstChild(section.GetNode()); p; p = pDoc->GetNextSibling(p)) {
            const int nType = pDoc->GetNodeType(p);
            LPCSTR pszName = pDoc->GetNodeName(p);
            if (nType == XML_NODE_HIDDEN5 || nType == XML_NODE_HIDDEN6 || !pszName || !*pszName)
                continue;
            m_nodes.emplace(Folded(pszName), p);
        }
    }
    // The section OpenSection(pszKey) gives when loading without a defaults document.
    CXmlPXSection Open(LPCSTR pszKey) const {
        const auto it = m_nodes.find(Folded(pszKey));
        return CXmlPXSection(m_section.GetExchange(), it == m_nodes.end() ? nullptr : it->second, nullptr);
    }

private:
    static std::string Folded(LPCSTR pszName) {
        std::string name(pszName ? pszName : "");
        for (char& c : name)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return name;
    }

    CXmlPXSection m_section;
    std::unordered_map<std::string, XMLNODE*> m_nodes;
};

} // namespace

BOOL SdxStops(int nResult) {
    return nResult == SDX_RC_BLOCKED || nResult == SDX_RC_REDIRECTED;
}

SdxEntry ParseSdxEntry(LPCSTR pszEntry) {
    SdxEntry entry{};
    const char* pszText = pszEntry ? pszEntry : "";
    GetField(pszText, entry.szFeatureId, sizeof(entry.szFeatureId), 1, ';');
    char szMode[SDX_CONFIG_ENTRY_SIZE];
    GetField(pszText, szMode, sizeof(szMode), 2, ';');
    entry.nMode = static_cast<int>(AtolOrZero(szMode));
    return entry;
}

int SdxEntriesToRead(LONG nCount) {
    if (nCount <= 0)
        return 0;
    return nCount > SDX_CONFIG_MAX_ENTRIES ? SDX_CONFIG_MAX_ENTRIES : static_cast<int>(nCount);
}

int FindSdxControlMode(LONG nCount, const std::function<CString(int n)>& readEntry, LPCSTR pszFeatureId) {
    if (!pszFeatureId || !readEntry)
        return 0;
    const int nEntries = SdxEntriesToRead(nCount);
    for (int n = 1; n <= nEntries; ++n) {
        const CString strEntry = readEntry(n);
        const SdxEntry entry = ParseSdxEntry(strEntry);
        if (strcasecmp(entry.szFeatureId, pszFeatureId) == 0)
            return entry.nMode;
    }
    return 0;
}

int GetSdxControlMode(IAddinPort* pPort, LPCSTR pszFeatureId) {
    if (!pPort || !pszFeatureId)
        return 0;
    CKxRefHolder<IKxClient> client(pPort->GetClient());
    if (!client.IsValid())
        return 0;
    CHostProfileDoc doc(client->GetProfile());
    CXmlPropExchange px(&doc, TRUE);
    CXmlPXSection sdx = px.GetRootSection()
                            .OpenSection("Configs", XML_ADD_DEFAULT)
                            .OpenSection(SDX_CONFIG_SECTION, XML_ADD_DEFAULT);
    LONG nCount = 0;
    sdx.OpenSection(SDX_CONFIG_COUNT_KEY, XML_ADD_DEFAULT).ReadInt("Val", &nCount, 0);
    if (SdxEntriesToRead(nCount) == 0)
        return 0;
    // The exchange has no defaults document: an entry's section is its child of that name alone.
    const CSdxEntrySections entries(sdx);
    return FindSdxControlMode(
        nCount,
        [&entries](int n) {
            char szKey[32];
            snprintf(szKey, sizeof(szKey), SDX_CONFIG_ENTRY_FORMAT, n);
            char szEntry[SDX_CONFIG_ENTRY_SIZE];
            entries.Open(szKey).ReadString("Val", szEntry, sizeof(szEntry), "");
            return CString(szEntry);
        },
        pszFeatureId);
}
