// Reads every key of the key table (config_keys.h) from the client profile's
// Configs section into its setting, and derives what follows from each key
// right after it is read: the wealth group's state (LC), line breaks in the
// prompt texts, the bounded counts and the derived tables, the reminder's time
// and style, and the features of the server's function list.
#pragma once

#include "orvanta/support/xml_prop_exchange.h"
#include "win/types.h"

class IAddinPort;
class IKxClient;

struct ConfigReadContext {
    IAddinPort* pPort;       // receives the feature states
    IKxClient* pClient;      // asked for the host's own wealth group (Op8)
    DWORD* pdwReminderStyle; // the reminder box style bits; may be null
    CXmlPXSection configs;   // the Configs section of the client profile
};

// The reads in the table's order; g_FirmVariant must be read before.
void ReadConfigKeys(ConfigReadContext& ctx);
