// A batch report read against the kept answer; see batch_report.h.
#include "orvanta/trading/batch_report.h"

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/row_report.h"

#include "host/ikxjob.h"

// Use stored and rows only after kRows: when the user declines the batch, both are already filled.
BATCH_REPORT ReadBatchReport(CFeatureDlg* pScreen, const char* pszReport, LPCSTR pszStoredName,
                             const BATCH_REPORT_TEXTS& texts, CKxJobPtr& stored, std::vector<int>& rows) {
    rows.clear();
    // This first parse has no row limit and only asks whether the report names any row, so an
    // empty report neither opens the answer nor shows the error box.
    if (ParseRowReport(pszReport).empty())
        return BATCH_REPORT::kNoRows;
    stored.Reset(OpenNamedAnswer(pScreen->GetPort(), pszStoredName));
    if (!stored) {
        pScreen->Box(texts.nNoAnswer, texts.nNoAnswerCaption, MB_ICONERROR);
        return BATCH_REPORT::kStopped;
    }
    // Only the rows the kept answer has take part.
    rows = ParseRowReport(pszReport, stored->GetRowCount());
    if (rows.empty())
        return BATCH_REPORT::kNoRows;
    const int nRows = static_cast<int>(rows.size());
    // A single row returns kRows without a question, so any confirmation for it is left to the
    // caller.
    if (nRows > 1) {
        CString text;
        text.Format(GetString(nullptr, texts.nConfirmFormat), nRows);
        if (pScreen->BoxText(text, IDS_CAPTION_TIP, texts.nConfirmFlags) != IDOK)
            return BATCH_REPORT::kStopped;
    }
    return BATCH_REPORT::kRows;
}
