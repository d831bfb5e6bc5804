// The common controls' window objects over the MFC window classes.
#pragma once

#include "mfc/afxwin.h"
#include "mfc/cmnctrls.h"
