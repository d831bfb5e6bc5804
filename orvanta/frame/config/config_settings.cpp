// The module-wide settings, zero-filled when the module is loaded: defined from
// the declarations of config_settings.h.
#define CFG_DEFINE_SETTINGS
#include "orvanta/frame/config/config_settings.h"
