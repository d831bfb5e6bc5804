// The module-wide settings: what the configuration loader reads once, when the
// host asks the add-in to load its configuration, and every screen reads later.
//
// Each configuration key KEY of config_key_list.h is kept as g_KEY, of the
// key's type: LONG for int keys, BOOL for yes/no keys, a char array of the
// key's size for text keys (GBK, always terminated; sizeof gives the size).
// The settings start zero-filled when the module is loaded and keep their
// values until the next load; a few are changed later in memory by their users
// (g_buse and g_url by the feature-open gate, g_SBCFCS by the answer handling).
#pragma once

#include "win/types.h"

// The lines below declare the settings; config_settings.cpp includes this header with
// CFG_DEFINE_SETTINGS defined, and the same lines define them there.
#ifdef CFG_DEFINE_SETTINGS
#define CFG_SETTING
#else
#define CFG_SETTING extern
#endif

// ---- Read before any key -----------------------------------------------------------------------
// The host's query-only mode: screens that send orders, account openings or questionnaire answers
// refuse to send while it is set.
CFG_SETTING BOOL g_QueryOnlyMode;
// The query-only client mode of the host configuration (Common/CXMode, attribute CXMode).
CFG_SETTING BOOL g_CXMode;
// 1 when the trading add-in "Tessaro.dll" is in the terminal's directory.
CFG_SETTING BOOL g_TradingAddinPresent;
// The firm variant (client profile, LoginInfo, attribute QSID): the number of the securities
// firm's installation, compared for equality by the screens.
CFG_SETTING LONG g_FirmVariant;

// ---- Limits of the derived tables ------------------------------------------------------------
#define FHFS_MAX 5 // dividend-method names
#define FHFS_ENTRY_SIZE 64
#define LCGSDM_MAX 20 // wealth-product company codes
#define LCGSDM_ENTRY_SIZE 16
#define FHFSETS_MAX 128 // dividend-method sets
#define FHFSETS_ENTRY_SIZE 128
// The most entries of the server's function list that are read (WTGN_01 to WTGN_999): a larger
// WTGN count in the profile is cut to it, so that a broken profile cannot make the loader walk
// millions of keys. Real lists name a few dozen functions.
#define WTGN_MAX 999

// ---- One setting per key -------------------------------------------------------------------------
#define CFG_INT(SECTION, KEY, ...) CFG_SETTING LONG g_##KEY;
#define CFG_BOOL(SECTION, KEY, ...) CFG_SETTING BOOL g_##KEY;
#define CFG_TEXT(SECTION, KEY, SIZE, ...) CFG_SETTING char g_##KEY[SIZE];
#define CFG_INT_LOCAL(...)
#define CFG_TEXT_LOCAL(...)
#define CFG_LIST(...)
#include "orvanta/frame/config/config_key_list.h"

// ---- Derived from the keys -------------------------------------------------------------------------
// Dividend-method names from FHFS: g_FHFSNUM entries (2 when g_FHFSNUM is 0). g_FHFSNUM itself is
// the key's value, within 0 to FHFS_MAX.
CFG_SETTING char g_FHFS[FHFS_MAX][FHFS_ENTRY_SIZE];
// Wealth-product company codes from LCGSDM, and the codes left out of the wealth lists from
// EXCEPTLCGSDM; the counts say how many entries are filled.
CFG_SETTING char g_LCGSDM[LCGSDM_MAX][LCGSDM_ENTRY_SIZE];
CFG_SETTING LONG g_LCGSDMCount;
CFG_SETTING char g_EXCEPTLCGSDM[LCGSDM_MAX][LCGSDM_ENTRY_SIZE];
CFG_SETTING LONG g_EXCEPTLCGSDMCount;
// Dividend-method sets from FHFSETSNUM (read only while g_JJFHFSSD is set): NUM, within 0 to
// FHFSETS_MAX, entries.
CFG_SETTING char g_FHFSETS[FHFSETS_MAX][FHFSETS_ENTRY_SIZE];
CFG_SETTING LONG g_FHFSETSCount;
// 1 when g_SBCFCS is greater than 0: the login-time risk-status request is retried.
CFG_SETTING BOOL g_SBCFCSEnabled;
// The end of the reminder's quiet window (g_TSFXTIMESE) in seconds since midnight.
CFG_SETTING LONG g_TSFXNextTime;

// ---- The user's currency display switches (system profile, SysSet/BZSHOWSET) -------------------------
// Show the renminbi, US-dollar and Hong Kong-dollar totals of the share query; filled by
// CUserSysSettings::Load (user_sys_settings.h).
CFG_SETTING LONG g_showrmb;
CFG_SETTING LONG g_showmy;
CFG_SETTING LONG g_showgb;

#undef CFG_SETTING
