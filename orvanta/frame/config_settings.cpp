// The module-wide settings, zero-filled when the module is loaded.
#include "orvanta/frame/config_settings.h"

BOOL g_QueryOnlyMode;
BOOL g_CXMode;
BOOL g_TradingAddinPresent;
LONG g_FirmVariant;

// Each key-list row becomes one global definition: a text row with KEY ABC and SIZE 16 gives char
// g_ABC[16].
#define CFG_INT(SECTION, KEY, ...) LONG g_##KEY;
#define CFG_BOOL(SECTION, KEY, ...) BOOL g_##KEY;
#define CFG_TEXT(SECTION, KEY, SIZE, ...) char g_##KEY[SIZE];
// Rows of these three kinds expand to nothing, so they define no global.
#define CFG_INT_LOCAL(...)
#define CFG_TEXT_LOCAL(...)
#define CFG_LIST(...)
#include "orvanta/frame/config_key_list.h"
#undef CFG_INT
#undef CFG_BOOL
#undef CFG_TEXT
#undef CFG_INT_LOCAL
#undef CFG_TEXT_LOCAL
#undef CFG_LIST

// The macros yield only scalars and single strings, so two-dimensional tables are written out.
char g_FHFS[FHFS_MAX][FHFS_ENTRY_SIZE];
char g_LCGSDM[LCGSDM_MAX][LCGSDM_ENTRY_SIZE];
LONG g_LCGSDMCount;
char g_EXCEPTLCGSDM[LCGSDM_MAX][LCGSDM_ENTRY_SIZE];
LONG g_EXCEPTLCGSDMCount;
char g_FHFSETS[FHFSETS_MAX][FHFSETS_ENTRY_SIZE];
LONG g_FHFSETSCount;
BOOL g_SBCFCSEnabled;
LONG g_TSFXNextTime;

LONG g_showrmb;
LONG g_showmy;
LONG g_showgb;
