// The collection templates.
#pragma once

#include "mfc/afx.h"
#include "mfc/carray.h"
#include "mfc/maps.h"
