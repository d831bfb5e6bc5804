/*
 * Turns list messages into a filtered view of a job's answer and reports what happens in it to the
 * parent window. Command is the entry for messages: it records each one it knows and then carries
 * it out. SetJob takes a hold on the job and a snapshot of its answer, while SetColumn stores
 * filters both as text and as parsed ListFilter objects. Both mark the shown rows as stale, and
 * ComputeShown works them out again when they are next asked for. Selecting, ticking, linking and
 * editing go through IsShown first, so a hidden row cannot be acted on.
 */
#include "hostsim/list_control.h"

#include "host/messages.h"
#include "hostsim/host_controls.h"
#include "hostsim/sim_host.h"
#include "hostsim/job.h"
#include "hostsim/list_export.h"
#include "hostsim/number_text.h"

#include "win/message_queue.h"
#include "win/messages.h"
#include "win/window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

namespace hostsim {

namespace {

// A message parameter that holds a text pointer (as resource IDs do, small
// values are numbers, never pointers).
bool IsText(LONG_PTR value) {
    // 0xFFFF is still a number and 0x10000 is the first value taken as a pointer. Callers test
    // this before TextOf, which reads memory at the value.
    return value >= 0x10000;
}

std::string TextOf(LONG_PTR value) {
    const char* p = reinterpret_cast<const char*>(value);
    return p ? std::string(p) : std::string();
}

std::vector<std::string> Entries(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    // The loop also runs with start at the end of the text, where the last piece is empty and is
    // skipped: "1,,2," gives "1" and "2". Blanks around an entry are kept.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string e = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!e.empty()) {
            out.push_back(e);
        }
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return out;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) {
        return std::string();
    }
    size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

// Strips spaces only, not tabs. The result points into the caller's text, which must outlive it.
std::string_view TrimView(std::string_view s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string_view::npos) {
        return std::string_view();
    }
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Reads a whole text as a number or an infinity, and leaves *out untouched when it returns false.
bool ParseBound(const std::string& text, double* out) {
    std::string t = Trim(text);
    if (t == "-INFINITE" || t == "-infinite") {
        *out = -std::numeric_limits<double>::infinity();
        return true;
    }
    if (t == "INFINITE" || t == "+INFINITE" || t == "infinite") {
        *out = std::numeric_limits<double>::infinity();
        return true;
    }
    // strtod would read nothing from an empty text and stop at its end, which the test below would
    // accept as 0.
    if (t.empty()) {
        return false;
    }
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // Leftover characters refuse the text, so "12x" is not 12. NaN is refused because it compares
    // false with any bound.
    if (!end || *end != '\0' || std::isnan(v)) {
        return false;
    }
    *out = v;
    return true;
}

} // namespace

ListFilter::ListFilter(const std::string& filter) {
    if (filter.empty()) {
        return;
    }
    if (filter.size() >= 2 && filter.front() == '[' && filter.back() == ']') {
        std::string inner = filter.substr(1, filter.size() - 2);
        size_t comma = inner.find(',');
        // The first bound may already be stored when the second fails. That does no harm to the
        // result, since m_kind is still kAll and the bounds are read only for kInterval.
        if (comma == std::string::npos || !ParseBound(inner.substr(0, comma), &m_lo) ||
            !ParseBound(inner.substr(comma + 1), &m_hi)) {
            return; // not an interval the list understands: no filter
        }
        m_kind = kInterval;
        return;
    }
    // The entries as views of the text: an integer entry is kept as its number alone.
    std::vector<std::string_view> entries;
    const std::string_view text(filter);
    for (size_t start = 0; start <= text.size();) {
        // Without a further comma the entry ends at the end of the text, and start then lands one
        // past it, which ends the loop.
        const size_t comma = std::min(text.find(',', start), text.size());
        if (comma > start) {
            entries.push_back(text.substr(start, comma - start));
        }
        start = comma + 1;
    }
    if (entries.empty()) {
        return;
    }
    bool exclusion = true;
    // One entry without a leading '-' makes the whole filter an inclusion: "-5,-7" hides 5 and 7,
    // but "-5,7" keeps only rows whose value is -5 or 7, with the '-' as part of the entry.
    for (std::string_view e : entries) {
        if (e.size() < 2 || e[0] != '-') {
            exclusion = false;
        }
    }
    m_kind = exclusion ? kExclude : kInclude;
    for (std::string_view e : entries) {
        // The views point into the constructor's argument, so what is kept is copied into the sets
        // before it returns.
        const std::string_view entry = TrimView(exclusion ? e.substr(1) : e);
        long long integer = 0;
        if (IsIntegerText(entry, &integer)) {
            m_integers.insert(integer);
        } else {
            m_texts.emplace(entry);
        }
    }
}

bool ListFilter::Passes(const std::string& value) const {
    switch (m_kind) {
    case kAll:
        return true;
    case kInterval: {
        double v = 0;
        // A value that is not a finite number fails an interval, even one from -INFINITE to
        // INFINITE. Both bounds belong to the interval, so "[1,10]" passes 1 and 10.
        if (!ParseBound(value, &v) || std::isinf(v)) {
            return false;
        }
        return v >= m_lo && v <= m_hi;
    }
    case kExclude:
    case kInclude:
        break;
    }
    // Values compare as numbers when both are integers, else as their texts without blanks. An
    // entry of the same text as an integer value is an integer of the same number, so an integer
    // value is looked up among the numbers only, any other value among the other texts.
    const std::string_view text = TrimView(value);
    long long integer = 0;
    const bool found = IsIntegerText(text, &integer) ? m_integers.count(integer) != 0
                                                     : m_texts.count(std::string(text)) != 0;
    return m_kind == kExclude ? !found : found;
}

// Parses the filter text on each call. The list itself tests rows with the parsed filters in
// m_parsed.
bool ListFilterPasses(const std::string& filter, const std::string& value) {
    return ListFilter(filter).Passes(value);
}

ListControl::ListControl(SimHost& host, HostControl& owner) : m_host(host), m_owner(owner) {}

ListControl::~ListControl() = default;

// Gives back the hold SetJob took. Clearing the pointer makes a second call harmless, and m_data
// is kept, so the rows can still be read after the job is gone.
void ListControl::DropJob() {
    if (m_job) {
        m_job->HostDrop();
        m_job = nullptr;
    }
}

int ListControl::RowCount() const {
    return m_data ? static_cast<int>(m_data->answer.rows.size()) : 0;
}

// Looks at the filters alone. IsShown adds the two states in which the list shows no rows.
bool ListControl::Passes(int row) const {
    if (!m_data || row < 0 || row >= RowCount()) {
        return false;
    }
    // Must come before the lookup, because m_rowPasses gets its size for the current answer only
    // in there.
    ComputeShown();
    return m_rowPasses[static_cast<size_t>(row)] != 0;
}

// Fills two views of one result, so that both listing the rows and testing a single one are cheap.
// If three rows are held and a filter hides row 1, m_rowPasses is 1, 0, 1 and m_shown is 0, 2.
// Whatever changes the answer or the filters must call Invalidate, or the old result is served.
void ListControl::ComputeShown() const {
    if (m_shownValid) {
        return;
    }
    m_shown.clear();
    m_rowPasses.assign(static_cast<size_t>(RowCount()), 0);
    for (int r = 0; r < RowCount(); ++r) {
        const Row& row = m_data->answer.rows[static_cast<size_t>(r)];
        bool passes = true;
        for (const auto& f : m_parsed) {
            // A row has to pass the filters of all its filtered fields, so the first failure
            // settles it.
            const std::string* v = row.Find(f.first);
            if (v && !f.second.Passes(*v)) {
                passes = false;
                break;
            }
        }
        m_rowPasses[static_cast<size_t>(r)] = passes;
        if (passes) {
            m_shown.push_back(r);
        }
    }
    m_shownValid = true;
}

std::vector<int> ListControl::ShownRows() const {
    if (m_showsFailure || m_columnsOnly) {
        return std::vector<int>();
    }
    ComputeShown();
    return m_shown;
}

bool ListControl::IsShown(int row) const {
    return !m_showsFailure && !m_columnsOnly && Passes(row);
}

std::vector<int> ListControl::Columns() const {
    // The flag is tested, not the list, so a column list set to nothing stays empty and does not
    // fall back to the definitions.
    if (m_columnsSet) {
        return m_columns;
    }
    if (m_data) {
        if (const std::vector<int>* defined = m_host.Server().Columns(m_data->funcNo)) {
            return *defined;
        }
        if (!m_data->answer.rows.empty()) {
            std::vector<int> ids;
            for (const auto& f : m_data->answer.rows.front().Fields()) {
                ids.push_back(f.first);
            }
            return ids;
        }
    }
    return {};
}

bool ListControl::Ticked(int row) const {
    return row >= 0 && row < static_cast<int>(m_ticks.size()) && m_ticks[static_cast<size_t>(row)];
}

std::vector<int> ListControl::TickedRows() const {
    std::vector<int> rows;
    for (int r = 0; r < static_cast<int>(m_ticks.size()); ++r) {
        // A tick on a row that a filter hides is left out here but stays stored, and counts again
        // when the row comes back.
        if (m_ticks[static_cast<size_t>(r)] && IsShown(r)) {
            rows.push_back(r);
        }
    }
    return rows;
}

std::string ListControl::Field(int row, int fieldId) const {
    if (!m_data || row < 0 || row >= RowCount()) {
        return std::string();
    }
    const std::string* v = m_data->answer.rows[static_cast<size_t>(row)].Find(fieldId);
    return v ? *v : std::string();
}

// SendMessage returns only when the parent has handled the message, so callers may pass pointers
// to local strings. The parent can send commands back to the list meanwhile, so the list's state
// has to be complete before this is called.
LRESULT ListControl::ToParent(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND parent = m_owner.Parent();
    if (!parent || !IsWindow(parent)) {
        return 0;
    }
    return SendMessage(parent, message, wParam, lParam);
}

// Replaces the job and resets what belongs to the old one: selection, ticks and display states.
// Filters, columns, color and options stay and apply to the new answer.
void ListControl::SetJob(WPARAM jobParam, LPARAM flag) {
    DropJob();
    m_data.reset();
    Invalidate();
    m_columnsOnly = false;
    m_showsFailure = false;
    m_checkMarks = false;
    m_selected = -1;
    m_ticks.clear();
    IKxJob* given = reinterpret_cast<IKxJob*>(jobParam);
    if (given) {
        // The pointer comes out of a message parameter, so it is looked up among the host's jobs
        // before anything is called on it.
        SimJob* job = m_host.FindJob(given);
        if (!job) {
            m_host.Faults().Add("TLM_SETJOB with a job the host did not make");
        } else if (job->CheckAlive("TLM_SETJOB")) {
            job->HostHold();
            m_job = job;
            // The snapshot shares the answer, so a later Reset or resend of the job leaves the
            // list's rows in place.
            m_data = job->Snapshot();
            Invalidate();
            m_columnsOnly = !job->Answered();
            // The flag has two meanings. With a refused answer it asks for the failure to be
            // shown, with a good one it turns check marks on.
            if (m_data->answer.errorKind != 0) {
                m_showsFailure = flag != 0;
                if (!m_showsFailure) {
                    // A refused answer without lParam 1 shows no rows either.
                    m_columnsOnly = true;
                }
            } else {
                m_checkMarks = flag != 0 && !m_columnsOnly;
            }
            // One entry for each row of the answer, hidden ones included. Tick and TLM_SETFLAGS2
            // index this by row and rely on that size.
            m_ticks.assign(static_cast<size_t>(RowCount()), false);
        }
    }
    // Sent last, when the new state is complete. It also goes out for a null or refused job, with
    // a count of 0.
    ToParent(WM_LIST_ROW_COUNT, static_cast<WPARAM>(ShownRows().size()), 0);
}

void ListControl::SetColumn(WPARAM wParam, LPARAM lParam, const ListCommand& cmd) {
    if (IsText(static_cast<LONG_PTR>(wParam)) || wParam == 0) {
        // A text (or nothing) where the field belongs: an empty pair clears every filter.
        if (cmd.wText.empty() && (lParam == 0 || (IsText(lParam) && cmd.lText.empty()))) {
            m_filters.clear();
            m_parsed.clear();
            Invalidate();
        }
        return;
    }
    int field = static_cast<int>(wParam);
    if (field == TLM_COLUMN_LIST) {
        m_columns.clear();
        // The new list replaces the old one whole, and entries that are not integers are dropped.
        for (const std::string& e : Entries(cmd.lText)) {
            long long id = 0;
            if (IsIntegerText(e, &id)) {
                m_columns.push_back(static_cast<int>(id));
            }
        }
        m_columnsSet = true;
        return;
    }
    if (field == TLM_COLUMN_COLOR) {
        m_color = static_cast<COLORREF>(lParam);
        return;
    }
    // A plain number works as a filter too: 88 becomes the text "88" and keeps the rows with that
    // value. 0 becomes an empty text and clears the field's filter.
    std::string text = IsText(lParam) ? cmd.lText : (lParam == 0 ? std::string() : std::to_string(lParam));
    if (text.empty()) {
        m_filters.erase(field);
        m_parsed.erase(field);
    } else {
        // Both maps must hold the same fields, so each change is made to the two together.
        // ListFilter has no default constructor, which rules out operator[] for the second.
        m_filters[field] = text;
        m_parsed.insert_or_assign(field, ListFilter(text));
    }
    Invalidate();
}

// Rows 0 and 3 ticked give "0,3,", and no ticks give an empty text. A list without check marks
// answers with its selection, or "-1" without a comma when nothing shown is selected.
std::string ListControl::CurrentReport() const {
    if (m_checkMarks) {
        std::string s;
        for (int r : TickedRows()) {
            s += std::to_string(r) + ",";
        }
        return s;
    }
    if (m_selected >= 0 && IsShown(m_selected)) {
        return std::to_string(m_selected) + ",";
    }
    return "-1";
}

LRESULT ListControl::Command(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = true;
    // Sorts out foreign messages first, so that they are neither recorded nor have their
    // parameters read as pointers.
    switch (message) {
    case TLM_SETJOB:
    case TLM_SETOPTION:
    case TLM_SETCOLUMN:
    case TLM_SETFLAGS2:
    case TLM_EXPORT:
    case TLM_SETSTYLEVALUE:
    case TLM_GETCURSEL:
    case TLM_EDITROW:
    case TLM_MSG8026:
    case TLM_MSG8028:
    case WM_LIST_ROW_ACTIVATE:
        break;
    default:
        handled = false;
        return 0;
    }
    ListCommand cmd;
    cmd.message = message;
    cmd.wParam = wParam;
    cmd.lParam = lParam;
    // Only the commands that carry texts have their parameters read as texts.
    bool texts = (message == TLM_SETCOLUMN && wParam != TLM_COLUMN_COLOR) || message == TLM_SETSTYLEVALUE;
    if (texts) {
        if (IsText(static_cast<LONG_PTR>(wParam))) {
            cmd.wText = TextOf(static_cast<LONG_PTR>(wParam));
        }
        if (IsText(lParam)) {
            cmd.lText = TextOf(lParam);
        }
    }
    // Recorded before it is carried out, so commands the parent sends back during a report come
    // after the one that caused them.
    m_commands.push_back(cmd);

    switch (message) {
    case TLM_SETJOB:
        SetJob(wParam, lParam);
        return 0;
    case TLM_SETOPTION:
        if (lParam) {
            // wParam is a set of bits to switch on or off: with options 5, wParam 4 and lParam 0
            // leave 1.
            m_options |= static_cast<int>(wParam);
        } else {
            m_options &= ~static_cast<int>(wParam);
        }
        return 0;
    case TLM_SETCOLUMN:
        SetColumn(wParam, lParam, cmd);
        return 0;
    case TLM_SETFLAGS2:
        // Changes only the rows now shown. Rows hidden by a filter keep the tick they had.
        for (int r : ShownRows()) {
            m_ticks[static_cast<size_t>(r)] = lParam != 0;
        }
        return 0;
    case TLM_EXPORT:
        ++m_exports;
        return ExportList(m_host, *this, m_owner.Parent());
    case TLM_GETCURSEL:
        // A selected row that a filter hides is reported as -1, but m_selected keeps it, so it is
        // reported again once the filter is cleared.
        return m_selected >= 0 && IsShown(m_selected) ? m_selected : -1;
    case TLM_EDITROW:
        EditCell(static_cast<int>(lParam), 1);
        return 0;
    case WM_LIST_ROW_ACTIVATE: {
        // The local string keeps the text alive until the parent has handled the message.
        std::string report = CurrentReport();
        ToParent(WM_LIST_ROW_ACTIVATE, wParam, reinterpret_cast<LPARAM>(report.c_str()));
        return 0;
    }
    default:
        return 0;
    }
}

bool ListControl::Select(int row) {
    // A refused row leaves the earlier selection in place.
    if (!IsShown(row)) {
        return false;
    }
    m_selected = row;
    return true;
}

bool ListControl::Activate(int row) {
    // The row is selected before the report, so a parent that asks for the selection while
    // handling it gets this row.
    if (!Select(row)) {
        return false;
    }
    std::string text = std::to_string(row) + ",";
    ToParent(WM_LIST_ROW_ACTIVATE, static_cast<WPARAM>(m_owner.Id()), reinterpret_cast<LPARAM>(text.c_str()));
    return true;
}

bool ListControl::Tick(int row, bool ticked) {
    if (!m_checkMarks || !IsShown(row)) {
        return false;
    }
    m_ticks[static_cast<size_t>(row)] = ticked;
    return true;
}

std::string ListControl::LinkText(int row) const {
    std::string s = std::to_string(row);
    if (m_data && row >= 0 && row < RowCount()) {
        for (const auto& f : m_data->answer.rows[static_cast<size_t>(row)].Fields()) {
            // The separator goes before each value: with ';' row 3 holding A and B reads "3;A;B".
            // A row outside the answer gives its number alone.
            s += m_separator;
            s += f.second;
        }
    }
    return s;
}

bool ListControl::Link(int row) {
    if (!IsShown(row)) {
        return false;
    }
    m_selected = row;
    std::string text = LinkText(row);
    ToParent(WM_LIST_CELL_LINK, static_cast<WPARAM>(m_owner.Id()), reinterpret_cast<LPARAM>(text.c_str()));
    return true;
}

bool ListControl::EditCell(int row, int kind) {
    if (!IsShown(row)) {
        return false;
    }
    m_selected = row;
    // Rows are 20 pixels high under a 20-pixel header; the cell spans the row.
    std::vector<int> shown = ShownRows();
    int index = 0;
    // The position on screen counts shown rows only. With rows 2, 5 and 7 shown, row 5 has index
    // 1, so top is 40 and the text starts with "40,60,0,".
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == row) {
            index = static_cast<int>(i);
        }
    }
    // Zeroed first, so the right edge is 0 if GetClientRect does not fill it.
    RECT client{};
    GetClientRect(m_owner.Hwnd(), &client);
    int top = 20 + index * 20;
    std::string rect =
        std::to_string(top) + "," + std::to_string(top + 20) + ",0," + std::to_string(client.right);
    std::string what = std::to_string(kind) + "," + std::to_string(row);
    // Here wParam carries the cell's rectangle where Link passes the control ID. The row is in
    // lParam, after the kind: "1,5" for kind 1 on row 5.
    ToParent(WM_LIST_CELL_LINK, reinterpret_cast<WPARAM>(rect.c_str()),
             reinterpret_cast<LPARAM>(what.c_str()));
    return true;
}

} // namespace hostsim
