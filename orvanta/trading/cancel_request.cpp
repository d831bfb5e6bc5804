// The row of a cancel, its confirmation and its request.
#include "orvanta/trading/cancel_request.h"

#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/trading_literals.h"

#include "host/ikxjob.h"
#include "host/protocol.h"

// Uses find and not operator[], which would insert an empty entry and could not be called on a
// const row.
CString CANCEL_ROW::Get(int nField) const {
    auto it = fields.find(nField);
    return it == fields.end() ? CString() : it->second;
}

// Without a job the row comes back with no fields, and each later Get on it gives "".
CANCEL_ROW ReadCancelRow(IKxJob* pJob, const CANCEL_MODE& mode, LONG nFirmVariant) {
    CANCEL_ROW row;
    if (!pJob)
        return row;
    for (size_t i = 0; i < mode.nRowFields; ++i) {
        const CANCEL_ROW_FIELD& f = mode.pRowFields[i];
        // The table's ID is translated first, so the job is asked for the field this firm variant
        // really uses.
        const int nRead = CancelRowField(mode.nMode, nFirmVariant, f.nField);
        // The serial number keeps its pseudo ID, so that the request table finds it in any variant.
        const int nKey = f.nField == CANCEL_FIELD_SERIAL ? CANCEL_FIELD_SERIAL : nRead;
        // Other fields are stored under the ID actually read: a wealth row in variant 13 has its
        // text under 131 and no entry for 147. A lookup must therefore use the translated ID.
        row.fields[nKey] = ReadFieldGbk(pJob, nRead, f.nMaxBytes);
    }
    return row;
}

// Field 306 wins whenever it has text; the fallback depends on the mode.
CString CancelBusinessText(const CANCEL_MODE& mode, LONG nFirmVariant, const CANCEL_ROW& row) {
    CString text = row.Get(FIELD_306);
    if (!text.IsEmpty())
        return text;
    switch (mode.nMode) {
    case CANCEL_MODE_FUND:
    case CANCEL_MODE_BANK:
        return row.Get(FIELD_131);
    case CANCEL_MODE_WEALTH:
        // Must translate the ID just as ReadCancelRow did, or variants 13 and 33 would find
        // nothing under 147.
        return row.Get(CancelRowField(mode.nMode, nFirmVariant, FIELD_147));
    default:
        return CString();
    }
}

// Each case passes arguments in the order its format expects, so a changed format string needs the
// matching change here. A mode without a case gives "".
CString CancelConfirmText(const CANCEL_MODE& mode, LONG nFirmVariant, const CANCEL_ROW& row) {
    const CString category = mode.nCategoryId ? CString(GetString(nullptr, mode.nCategoryId))
                                              : CString(trading_text::kBankCancelCategory);
    const CString format = mode.nConfirmFormatId ? CString(GetString(nullptr, mode.nConfirmFormatId))
                                                 : CString(trading_text::kBankCancelConfirmFormat);
    const CString business = CancelBusinessText(mode, nFirmVariant, row);
    CString text;
    switch (mode.nMode) {
    case CANCEL_MODE_FUND:
        // The casts hand plain char pointers to the variable argument list. The temporaries
        // returned by Get live until the whole call ends, so the pointers stay valid during
        // formatting.
        text.Format(format, (LPCSTR)category, (LPCSTR)business, (LPCSTR)row.Get(FIELD_FUND_CODE),
                    (LPCSTR)row.Get(FIELD_FUND_NAME), (LPCSTR)row.Get(FIELD_ORDER_NO));
        break;
    case CANCEL_MODE_WEALTH:
    case CANCEL_MODE_BANK:
        text.Format(format, (LPCSTR)category, (LPCSTR)business, (LPCSTR)row.Get(FIELD_ITEM_CODE),
                    (LPCSTR)row.Get(FIELD_ITEM_NAME), (LPCSTR)row.Get(FIELD_ORDER_NO));
        break;
    // The contract modes have no business text, so their formats take one argument fewer before
    // the code.
    case CANCEL_MODE_CONTRACT:
        text.Format(format, (LPCSTR)category, (LPCSTR)row.Get(FIELD_ITEM_CODE),
                    (LPCSTR)row.Get(FIELD_ITEM_NAME), (LPCSTR)row.Get(CANCEL_FIELD_SERIAL));
        break;
    case CANCEL_MODE_ZZJH:
        text.Format(format, (LPCSTR)category, (LPCSTR)row.Get(FIELD_ITEM_CODE),
                    (LPCSTR)row.Get(FIELD_ITEM_NAME));
        break;
    default:
        break;
    }
    return text;
}

// The row must have been read with the same mode, since the steps look up the fields of that
// mode's row table.
BOOL FillCancelRequest(IKxJob* pJob, const CANCEL_MODE& mode, const CANCEL_ROW& row) {
    if (!pJob)
        return FALSE;
    // The reset has to come before the function number and fields, or it would undo them.
    pJob->Reset(0);
    pJob->SetFuncNo(mode.nCancelFunc);
    for (size_t i = 0; i < mode.nRequestSteps; ++i) {
        const CANCEL_REQUEST_STEP& step = mode.pRequest[i];
        switch (step.kind) {
        case CANCEL_VALUE_ROW:
            // A field the row lacks is still set, as empty text, so the request keeps its full
            // sequence of fields.
            pJob->SetField(step.nField, row.Get(step.nSource), 0);
            break;
        case CANCEL_VALUE_TEXT:
            pJob->SetField(step.nField, step.pszText ? step.pszText : "", 0);
            break;
        case CANCEL_VALUE_INT:
            pJob->SetFieldInt(step.nField, step.nValue);
            break;
        case CANCEL_VALUE_FUNC_NO:
            // Repeats the number set before the loop; the table decides at which point in the
            // sequence this happens.
            pJob->SetFuncNo(mode.nCancelFunc);
            break;
        }
    }
    return TRUE;
}
