/*
 * Reads one number of the login data by opening the "UID" section of the client's profile as a
 * document and converting the field's text.
 */
#include "orvanta/compliance/login_data.h"

#include "orvanta/support/host_profile_doc.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/support/xml_prop_exchange.h"

#include "host/ikxclient.h"

namespace {

const char kLoginElement[] = "UID";
const int kLoginValueSize = 32;

} // namespace

BOOL ReadLoginDataNumber(IKxClient* pClient, int nField, LONG* pnValue) {
    if (!pClient || !pClient->GetProfile())
        return FALSE;
    CHostProfileDoc doc(pClient->GetProfile());
    CXmlPropExchange px(&doc, TRUE);
    CXmlPXSection uid = px.GetRootSection().OpenSection(kLoginElement, XML_ADD_DEFAULT);
    if (!uid.IsValid())
        return FALSE;
    char szValue[kLoginValueSize];
    // The default "0" stands in for an absent field, so TRUE tells that the section was found, not
    // the field.
    uid.ReadStringF(nField, szValue, sizeof(szValue), "0");
    if (pnValue)
        *pnValue = AtolOrZero(szValue);
    return TRUE;
}
