// The MFC core: CObject, CString and the collections, over the Win32 stand-in.
#pragma once

#include "win/windows.h"
#include "mfc/cobject.h"
#include "mfc/position.h"
#include "mfc/cstring.h"
#include "mfc/carray.h"
#include "mfc/arrays.h"
#include "mfc/maps.h"
#include "mfc/cexception.h"
#include "mfc/cfile.h"
#include "mfc/ctime.h"
#include "mfc/oledatetime.h"
