// A host list's report of rows for a batch (order cancels, plan revocations), read against the
// answer the screen keeps of that list: the rows it names that the kept answer has, each once, and
// for more than one row the batch confirmed as a whole.
#pragma once

#include "orvanta/frame/host_services.h"

#include "win/types.h"

#include <vector>

class CFeatureDlg;

// The screen's texts of a batch report.
struct BATCH_REPORT_TEXTS {
    // No kept answer: this message (an error box with its caption).
    UINT nNoAnswer;
    UINT nNoAnswerCaption;
    // More than one row: this format with the number of rows, asked with these flags (caption
    // "提示"); anything but OK declines the batch.
    UINT nConfirmFormat;
    UINT nConfirmFlags;
};

enum class BATCH_REPORT {
    kNoRows,  // the report names no row the kept answer has: the screen asks to choose
    kStopped, // no kept answer, or the batch declined: nothing goes out
    kRows,    // the rows in stored and rows, the batch confirmed
};

BATCH_REPORT ReadBatchReport(CFeatureDlg* pScreen, const char* pszReport, LPCSTR pszStoredName,
                             const BATCH_REPORT_TEXTS& texts, CKxJobPtr& stored, std::vector<int>& rows);
