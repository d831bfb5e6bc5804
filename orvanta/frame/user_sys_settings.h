// The user's display settings of the host's system profile: the currency
// switches of the share query (g_showrmb, g_showmy, g_showgb in
// config_settings.h). Values missing in the system profile come from the same
// path under "DefaultProfileOfUser" in the host configuration profile, and
// otherwise are 1.
#pragma once

#include "orvanta/support/xml_prop_exchange.h"
#include "win/types.h"

class IAddinPort;

// The event code under which the currency switches are read.
#define USERSYS_EVENT_CURRENCY 26

class CUserSysSettings {
public:
    // Reads the switches from the system profile (nothing without a port). Nothing is written.
    void Load(IAddinPort* pPort, int nEventCode);
    // Opens "SysSet" under the section and, for the event code 26 only, exchanges "showrmb",
    // "showmy" and "showgb" of "SysSet/BZSHOWSET" (default 1 each) with the settings.
    void ReadCurrencyFlags(CXmlPXSection& section, int nEventCode, BOOL bLoading);
};

// The one object; it has no data of its own.
extern CUserSysSettings g_UserSysSettings;
