// Which features are under suitability control: the entries of the configuration's TOTAL_SDX
// section, read on every call.
#include "orvanta/compliance/sdx_check.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/support/host_profile_doc.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/support/xml_prop_exchange.h"

#include <cstdio>
#include <cstdlib>
#include <strings.h>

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
    return FindSdxControlMode(
        nCount,
        [&sdx](int n) {
            char szKey[32];
            snprintf(szKey, sizeof(szKey), SDX_CONFIG_ENTRY_FORMAT, n);
            char szEntry[SDX_CONFIG_ENTRY_SIZE];
            sdx.OpenSection(szKey, XML_ADD_DEFAULT).ReadString("Val", szEntry, sizeof(szEntry), "");
            return CString(szEntry);
        },
        pszFeatureId);
}
