// Reading and writing plan records.
#include "orvanta/trading/plan_record.h"

#include "orvanta/trading/trading_date.h"

#include <string>
#include <vector>

namespace {

// A field as a number within [low, high]; false when it is not a plain decimal number there.
bool ReadNumber(const std::string& text, int low, int high, int& out) {
    // Nine digits at most keep the value under 1000000000, so std::stoi can neither overflow an
    // int nor throw; a sign or a blank fails as well.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    int value = std::stoi(text);
    if (value < low || value > high)
        return false;
    out = value;
    return true;
}

} // namespace

PlanRecordResult ParsePlanRecord(const char* pszText, PLAN_RECORD& record) {
    record = PLAN_RECORD();
    if (!pszText || !*pszText)
        return PLAN_RECORD_EMPTY;
    std::vector<std::string> fields;
    std::string text(pszText);
    size_t start = 0;
    // The loop stops at eleven fields, so text after the eleventh ';' is never looked at.
    // "1;15;500" gives three fields, the last one without its ';'.
    while (fields.size() < 11) {
        size_t semi = text.find(';', start);
        if (semi == std::string::npos) {
            // A last field without its ';' still counts when it holds something.
            if (start < text.size())
                fields.push_back(text.substr(start));
            break;
        }
        fields.push_back(text.substr(start, semi - start));
        start = semi + 1;
    }
    // Counted before the resize: the padding makes the indexes below valid for a short record,
    // while the count still tells that it was short.
    size_t count = fields.size();
    fields.resize(11);
    record.strAmount = fields[2].c_str();
    record.strEndDate = fields[3].c_str();
    record.strTotal = fields[6].c_str();
    for (int k = 0; k < 3; ++k)
        record.strExtra[k] = fields[static_cast<size_t>(8 + k)].c_str();
    if (count < 8)
        return PLAN_RECORD_SHORT;
    // The chain stops at the first bad field and leaves the later members at their defaults: with
    // priority 11, nKind and nDay are set, but nEndCondition stays 2 and nPostpone 0.
    bool ok =
        ReadNumber(fields[0], 0, 999999999, record.nKind) &&
        ReadNumber(fields[1], 0, 999999999, record.nDay) && ReadNumber(fields[4], 1, 10, record.nPriority) &&
        ReadNumber(fields[5], 1, 2, record.nEndCondition) && ReadNumber(fields[7], 0, 1, record.nPostpone);
    // The date is parsed only as a check; the record keeps the text.
    if (ok && !fields[3].empty()) {
        TRADING_DATE date;
        ok = ParseDate8(fields[3].c_str(), date);
    }
    return ok ? PLAN_RECORD_OK : PLAN_RECORD_BAD_FIELD;
}

CString FormatPlanRecord(const PLAN_RECORD& r) {
    CString text;
    // The texts must hold no ';', or ParsePlanRecord would read the fields after them shifted.
    text.Format("%d;%d;%s;%s;%d;%d;%s;%d;%s;%s;%s;", r.nKind, r.nDay, static_cast<LPCSTR>(r.strAmount),
                static_cast<LPCSTR>(r.strEndDate), r.nPriority, r.nEndCondition,
                static_cast<LPCSTR>(r.strTotal), r.nPostpone, static_cast<LPCSTR>(r.strExtra[0]),
                static_cast<LPCSTR>(r.strExtra[1]), static_cast<LPCSTR>(r.strExtra[2]));
    return text;
}
