// The currency display switches of the host's system profile.
#include "orvanta/frame/user_sys_settings.h"

#include "host/iaddinport.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/support/host_profile_doc.h"

CUserSysSettings g_UserSysSettings;

void CUserSysSettings::Load(IAddinPort* pPort, int nEventCode) {
    if (!pPort)
        return;
    CHostProfileDoc sysDoc(pPort->GetSysProfile());
    CXmlPropExchange px(&sysDoc, TRUE);
    CHostProfileDoc defaultsDoc(pPort->GetConfigProfile());
    px.SetDefaults(&defaultsDoc, "DefaultProfileOfUser");
    CXmlPXSection root = px.GetRootSection();
    // If the root section can't be opened, nothing is read and the three currency globals keep the
    // values they already had.
    if (root.IsValid())
        ReadCurrencyFlags(root, nEventCode, TRUE);
}

void CUserSysSettings::ReadCurrencyFlags(CXmlPXSection& section, int nEventCode, BOOL bLoading) {
    CXmlPXSection sysSet = section.OpenSection("SysSet", XML_ADD_DEFAULT);
    // With another code, such as 25, the function leaves before the first PX_Int, so the globals
    // stay as they were. The currency section is then not opened either, though SysSet already has
    // been.
    if (nEventCode != USERSYS_EVENT_CURRENCY)
        return;
    CXmlPXSection currencies = sysSet.OpenSection("BZSHOWSET", XML_ADD_DEFAULT);
    PX_Int(currencies, "showrmb", &g_showrmb, 1);
    PX_Int(currencies, "showmy", &g_showmy, 1);
    PX_Int(currencies, "showgb", &g_showgb, 1);
}
