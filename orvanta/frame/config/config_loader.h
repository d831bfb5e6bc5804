// The configuration loader: IAddin::LoadSettings of the add-in object calls it.
//
// In one pass it reads the host's query-only mode, the query-only client mode,
// the firm variant and every configuration key of the client profile into the
// module-wide settings (config_settings.h); tells the host which of the
// module's features this installation offers (IAddinPort::SetFeatureState);
// asks the server, without waiting, for the logged-in investor's risk status
// when the per-user record lacks it (request 140, tags 0 and 2, answered later
// through the add-in's IJobSink); and finally loads the user's display
// settings (CUserSysSettings).
//
// The settings are not cleared first: a key that is missing gets its default
// again, the derived tables are overwritten entry by entry. Without a client
// service nothing is read or set beyond the first two steps.
//
// Before anything else the host's home directory becomes the one folder from
// which documents may be opened (SetAllowedFileRoot, address_policy.h).
#pragma once

#include "win/types.h"

class IAddinPort;
class IJobSink;

// The tags of the loader's own requests, as the add-in's IJobSink tells their answers apart.
#define CFGLOAD_TAG_FUND_STATUS 0
#define CFGLOAD_TAG_WEALTH_STATUS 2

// The reminder box style bits that TSCOLOR chooses.
#define REMINDER_STYLE_COLOR1 0x300000
#define REMINDER_STYLE_COLOR2 0x400000

// pPort: the host port (null: nothing happens). pSink: the add-in's IJobSink, which receives the
// answers of the risk-status requests (borrowed jobs; the loader releases its own references right
// after sending); null sends no request. pdwReminderStyle: the add-in's reminder box style bits,
// set from TSCOLOR (0 gives 0, 1 gives 0x300000, 2 gives 0x400000, other values leave them);
// may be null.
void LoadConfiguration(IAddinPort* pPort, IJobSink* pSink, DWORD* pdwReminderStyle);
