// Reading an answer field into a bounded text without splitting a GBK character: the screens keep
// many fields in texts of a fixed size (32, 64, 512 bytes ...); a field longer than that is cut at
// the last whole character that fits, never in the middle of a two-byte one.
#pragma once

#include "mfc/cstring.h"

class IKxJob;

// The text cut to at most nMaxBytes bytes, ending on a character boundary (a two-byte GBK character
// that would not fit whole is left out). nMaxBytes <= 0 gives "".
CString CutGbk(const char* pszText, int nMaxBytes);
// The field of the job's current row, read whole, then cut as CutGbk does to nMaxBytes (the size of
// the screen's buffer less its terminator). "" without a job.
CString ReadFieldGbk(IKxJob* pJob, int nFieldId, int nMaxBytes);
// ReadFieldGbk(pJob, nFieldId, nMaxBytes) == pszText (null reads as ""), for the walks that look for
// a code in every row: a text shorter than any cut of a longer field is compared with the field as
// it is, without making a text of each row's field.
BOOL FieldReadsAsGbk(IKxJob* pJob, int nFieldId, int nMaxBytes, const char* pszText);
// The same test for a field as the screen has it whole: CutGbk(strField, nMaxBytes) == pszText.
// A shorter text than any cut only matches the whole field, so the caller may compare that.
BOOL CutCanMatchOnlyWhole(int nMaxBytes, const char* pszText);
