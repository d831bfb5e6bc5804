// The host's list "AddinTList": shows the rows of an answer job, with filters,
// check marks and a selection, and reports to its parent.
//
// Row numbers are always positions in the whole answer the list was given;
// filters hide rows and never renumber them. The list keeps its own reference
// of the job and its own copy of the answer, so the module's row cursor and
// the list never disturb each other.
//
// Filters (TLM_SETCOLUMN with a field ID): a text of "-X," entries hides the
// rows whose field is one of the X; "[a,b]" keeps the rows whose field lies in
// the interval (-INFINITE and INFINITE allowed); any other text keeps the rows
// whose field is one of its comma-separated values. Values compare as numbers
// when both are integers ("88" matches "000088"), else byte for byte. A row
// without the field is not filtered. A filter replaces the earlier one on the
// same field; an empty text clears it; an empty text in both parameters
// clears every filter.
//
// Reports to the parent (sent, so their texts live for the call):
// - WM_LIST_ROW_COUNT (rows shown, 0) after TLM_SETJOB;
// - WM_LIST_ROW_ACTIVATE (control ID, "r,") when the investor double-clicks
//   row r; asked with WM_LIST_ROW_ACTIVATE (n, x) as a command, (n, the
//   ticked rows "r1,r2," for a list with check marks, else "r," or "-1");
// - WM_LIST_CELL_LINK (control ID, "r,v1,v2,...") for a link cell;
//   for an editable cell ("top,bottom,left,right", "kind,r").
#pragma once

#include "win/types.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace hostsim {

class HostControl;
class SimHost;
class SimJob;
struct AnswerData;

// A filter text read once (the rules above), so that rows are tested without
// reading the text again.
class ListFilter {
public:
    explicit ListFilter(const std::string& text);
    bool Passes(const std::string& value) const;

private:
    enum Kind { kAll, kInterval, kExclude, kInclude };
    Kind m_kind = kAll;
    double m_lo = 0, m_hi = 0;
    // The entries without blanks around them (and without the '-' of an exclusion): every text,
    // and the value of those that are integers, so that a row is tested in constant time.
    std::unordered_set<std::string> m_texts;
    std::unordered_set<long long> m_integers;
};

// One command the list received, as it came.
struct ListCommand {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    std::string wText; // wParam read as text, when it was one
    std::string lText; // lParam read as text, when it was one
};

class ListControl {
public:
    ListControl(SimHost& host, HostControl& owner);
    ~ListControl();

    // The list's window procedure part; handled false: not a list message.
    LRESULT Command(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

    // What it shows.
    SimJob* Job() const { return m_job; }
    const AnswerData* Data() const { return m_data.get(); }
    // All rows of the answer (hidden ones included).
    int RowCount() const;
    // The rows shown, as positions in the answer.
    std::vector<int> ShownRows() const;
    bool IsShown(int row) const;
    // The job was handed over unsent: the list shows only the function's columns.
    bool ColumnsOnly() const { return m_columnsOnly; }
    // A refused answer handed over with lParam 1: the list shows the failure.
    bool ShowsFailure() const { return m_showsFailure; }
    bool CheckMarks() const { return m_checkMarks; }
    // The columns: set with TLM_SETCOLUMN (10000, ...), else the server's
    // definition of the function, else the fields of the first row.
    std::vector<int> Columns() const;
    COLORREF Color() const { return m_color; }
    int Options() const { return m_options; }
    const std::map<int, std::string>& Filters() const { return m_filters; }
    int Selected() const { return m_selected; }
    bool Ticked(int row) const;
    std::vector<int> TickedRows() const;
    int Exports() const { return m_exports; }
    const std::vector<ListCommand>& Commands() const { return m_commands; }
    // Empties the record of commands (a long session that has read it).
    void ForgetCommands() { std::vector<ListCommand>().swap(m_commands); }
    // A field of a row of the answer ("" when missing).
    std::string Field(int row, int fieldId) const;

    // What the investor does; false when the row is not shown (or, for a tick,
    // the list has no check marks).
    bool Select(int row);
    // Double-click: selects and reports the row.
    bool Activate(int row);
    bool Tick(int row, bool ticked = true);
    // Clicks the row's link cell.
    bool Link(int row);
    // Starts editing a cell of the row (kind 1 asks the parent to edit it).
    bool EditCell(int row, int kind = 1);

    // The row text a link report carries: "r,v1,v2,...".
    std::string LinkText(int row) const;
    void SetLinkSeparator(char separator) { m_separator = separator; }

    // The host drops the list's reference of its job.
    void DropJob();

private:
    void SetJob(WPARAM jobParam, LPARAM flag);
    void SetColumn(WPARAM wParam, LPARAM lParam, const ListCommand& cmd);
    bool Passes(int row) const;
    // The shown rows are worked out once per job and set of filters.
    void Invalidate() { m_shownValid = false; }
    void ComputeShown() const;
    LRESULT ToParent(UINT message, WPARAM wParam, LPARAM lParam);
    std::string CurrentReport() const;

    SimHost& m_host;
    HostControl& m_owner;
    SimJob* m_job = nullptr;
    std::shared_ptr<const AnswerData> m_data;
    bool m_columnsOnly = false;
    bool m_showsFailure = false;
    bool m_checkMarks = false;
    std::vector<int> m_columns;
    bool m_columnsSet = false;
    COLORREF m_color = 0;
    int m_options = 0;
    std::map<int, std::string> m_filters;
    std::map<int, ListFilter> m_parsed; // m_filters, read
    mutable bool m_shownValid = false;
    mutable std::vector<int> m_shown;      // rows that pass the filters, in order
    mutable std::vector<char> m_rowPasses; // by row
    int m_selected = -1;
    std::vector<bool> m_ticks;
    int m_exports = 0;
    char m_separator = ',';
    std::vector<ListCommand> m_commands;
};

// Does a field value pass a filter text? (the rules above)
bool ListFilterPasses(const std::string& filter, const std::string& value);

} // namespace hostsim
