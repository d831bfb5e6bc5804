// The start every order screen's submission shares: refused in query-only mode (its message shown
// to the screen) and while another submission runs (a second press or Enter does nothing); then the
// form is read into the screen's members.
#pragma once

#include "win/types.h"

class CFeatureDlg;
class COrderGuard;

// TRUE when the submission begins (the guard is set, UpdateData(TRUE) done); FALSE: nothing to do.
BOOL BeginOrderSubmit(CFeatureDlg& screen, COrderGuard& guard);
