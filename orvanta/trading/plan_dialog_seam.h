// Where the plan list hands over to the fixed-investment plan dialog.
//
// The list runs everything before the dialog itself (the risk gate, the notices, the parameter set
// of a modify) and then calls RunPlanDialog with what the dialog needs; the dialog's own code
// installs its runner once at module load with SetPlanDialogRunner. The runner builds the modal
// dialog (owned by no parent window, talking to the host only through the services given), runs
// it and returns its DoModal result: IDOK when the dialog closed itself after the answer of its
// plan request, so that the list queries its plans again; anything else sends no new query.
#pragma once

#include "win/types.h"

class IAddin;
class IAddinPort;
class IKxGUIUtility;

struct PLAN_DIALOG_ARGS {
    IAddinPort* pPort = nullptr;   // the list's host port
    IKxGUIUtility* pGui = nullptr; // the list's GUI utility
    IAddin* pOwner = nullptr;      // the add-in that owns the list screen
    BOOL bModify = FALSE;          // 1: change the plan the list left in "JJZNDTXG"
    BOOL bRedeem = FALSE;          // 1: a periodic-redemption plan
    long nFuncNo = 0;              // the list's plan query: 2174 (redemption) or 2160 (fund)
};

typedef INT_PTR (*PFN_RUN_PLAN_DIALOG)(const PLAN_DIALOG_ARGS& args);

// Installs the runner (null removes it).
void SetPlanDialogRunner(PFN_RUN_PLAN_DIALOG pfn);
// Runs the installed runner; without one nothing is shown, a trace line tells, and the result is
// IDCANCEL.
INT_PTR RunPlanDialog(const PLAN_DIALOG_ARGS& args);
