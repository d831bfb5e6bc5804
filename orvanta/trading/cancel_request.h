// One row of the order-cancellation screen's list answer as its cancel reads it: the fields of the
// mode's row table, the confirmation text shown before a single cancel, and the request that
// cancels (or terminates) the row, built step by step from the mode's request table.
#pragma once

#include "orvanta/trading/cancel_mode_table.h"

#include "mfc/cstring.h"

#include <map>

class IKxJob;

// The fields read from a row, by row field ID (the serial number under CANCEL_FIELD_SERIAL).
struct CANCEL_ROW {
    std::map<int, CString> fields;
    // The field's text; "" when the row lacks it.
    CString Get(int nField) const;
};

// Reads the fields of the job's current row that the mode's table names, in the firm variant's
// form (CancelRowField), each read whole and cut to the table's size on a character boundary.
CANCEL_ROW ReadCancelRow(IKxJob* pJob, const CANCEL_MODE& mode, LONG nFirmVariant);

// The business text shown as "买卖方向": 306 when it is not empty, else 131 (fund and bank modes)
// or 147 (wealth mode; 131 in firm variants 13 and 33). "" in the contract modes.
CString CancelBusinessText(const CANCEL_MODE& mode, LONG nFirmVariant, const CANCEL_ROW& row);

// The text of the single-row confirmation: the mode's format with its category and the row.
CString CancelConfirmText(const CANCEL_MODE& mode, LONG nFirmVariant, const CANCEL_ROW& row);

// Resets the job and gives it the mode's cancel request for the row (function number, then the
// request table's fields in order). FALSE without a job.
BOOL FillCancelRequest(IKxJob* pJob, const CANCEL_MODE& mode, const CANCEL_ROW& row);
