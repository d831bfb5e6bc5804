// What the two list query screens (CCX_WTCX and CCX_WTCXSND) share: the date
// range read from their pickers and checked, the
// list option that shows only a function's columns (a date screen that has not
// queried yet), and the text of a refused answer. Their differences are parameters, never copies.
#pragma once

#include "mfc/afxcmn.h"
#include "mfc/cstring.h"
#include "mfc/ctime.h"
#include "orvanta/queries/query_date_range.h"

class CFeatureDlg;
class CHostControl;
class IAddinPort;
class IKxJob;

// Reads both pickers into start and end and checks the range for the firm variant. A picker
// without a date, an end before the start or a range the firm does not allow ends the screen's
// wait, switches its controls on and shows the matching message ("日期输入不合法", the 365 days or
// the configured days): FALSE, nothing to send.
BOOL ReadQueryRange(CFeatureDlg* pScreen, CDateTimeCtrl& startPicker, CDateTimeCtrl& endPicker,
                    QueryDayLimitRule rule, CTime& start, CTime& end);

// The list option that shows a job's columns without rows.
inline constexpr WPARAM LIST_OPTION_COLUMNS_ONLY = 16;

// The message of a refused answer: the server's text and the function, "%s(%d)".
CString AnswerRefusalText(IKxJob* pAnswer, int nFuncNo);
