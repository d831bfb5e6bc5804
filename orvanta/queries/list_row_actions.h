// What the list query screens do with a chosen row of their list, each in one function so that
// every list screen runs the same code: step to the row of the answer the list shows, hand a
// fund over to the purchase screen, and cancel a fund order.
//
// The rows are always read from the job the screen's own list shows, never from a named answer
// another screen may have replaced meanwhile.
#pragma once

#include "win/types.h"

class CFeatureDlg;
class IAddinPort;
class IKxJob;

// Moves the job's cursor to row nRow (counted from 0, stepping from the first row). FALSE (the
// cursor wherever the stepping left it) without a job, for a negative row and past the last row.
BOOL StepToAnswerRow(IKxJob* pJob, int nRow);

// Hands a fund over to the subscription and purchase screen: the host's parameter set "JJDM"
// (tag "123") gets the code as field 402 and "fund.WT_JJSG" is opened. FALSE (nothing opened)
// without a port, a parameter set or a code.
BOOL HandOverFundCode(IAddinPort* pPort, LPCSTR pszCode);

// The assessment results of the fund in row nRow of the shown fund-code answer: request 2178 with
// its code (402) and company (426), both empty past the end, sent to hWnd with tag 2178 and no wait.
// FALSE when nothing could be sent.
BOOL SendAssessmentLookup(IAddinPort* pPort, HWND hWnd, IKxJob* pShownJob, int nRow);

// Where a screen's cancel stands: a question or the confirmation is open, or the request is out.
struct LIST_CANCEL_STATE {
    BOOL bAsking = FALSE;
    BOOL bOutstanding = FALSE;
};

// The cancel of one fund order shown in a list: the non-trading-time question (g_NoTimeTip, the
// fixed window), the row nRow of pShownJob, the confirmation, then request 2102 with the row's
// fields sent to the screen's window with tag 2102, the screen waiting and its controls off.
// While a question is open or the request is out (until CancelOrderAnswer takes its answer) a
// further row asks and sends nothing, so an order is never cancelled twice. Answers 0 when the
// request went out, -1 otherwise (no shown job: "JobHandler已损坏"; a row past the end: nothing).
int CancelOrderRow(CFeatureDlg* pScreen, IKxJob* pShownJob, int nRow, LIST_CANCEL_STATE& state);

// The answer to CancelOrderRow's request: the screen's wait ends and its controls come back, then
// the firm variant's refusal text or "撤单已提交!". TRUE when the order list should be asked
// again (a successful answer). An answer while no cancel is outstanding (duplicated, late) changes
// nothing and answers FALSE.
BOOL CancelOrderAnswer(CFeatureDlg* pScreen, IKxJob* pAnswer, LIST_CANCEL_STATE& state);
