// A small reader over the rows of a server answer: first row, next row, a field of the
// current row by its ID. The parsers of answers (consent documents, questionnaires ...)
// read through it, so that they can be tested and fuzzed on plain tables as well as run
// on the host's answer jobs.
#pragma once

#include "mfc/cstring.h"

#include <string>
#include <utility>
#include <vector>

class IKxJob;

class CAnswerRows {
public:
    virtual ~CAnswerRows() = default;
    // The number of rows of the answer.
    virtual int GetRowCount() = 0;
    // Moves to the first row; FALSE when there is none.
    virtual BOOL FirstRow() = 0;
    // Moves to the next row; FALSE when there is none.
    virtual BOOL NextRow() = 0;
    // The whole text of a field of the current row ("" when the row has no such field).
    virtual CString Field(int fieldId) = 0;
    // Whether a field of the current row, with the blanks around it dropped, is the text.
    virtual BOOL TrimmedFieldIs(int fieldId, const CString& strText);
    // TRUE when the whole text of the field is pszText (null reads as ""): Field(fieldId) ==
    // pszText, without making the text, for the lookups that walk every row.
    virtual BOOL FieldIs(int fieldId, const char* pszText);
};

// The rows of an answer job (borrowed; the caller keeps its reference). Fields are read
// whole, however long they are.
class CJobAnswerRows : public CAnswerRows {
public:
    explicit CJobAnswerRows(IKxJob* pJob) : m_pJob(pJob) {}
    int GetRowCount() override;
    BOOL FirstRow() override;
    BOOL NextRow() override;
    CString Field(int fieldId) override;
    // Compared in a buffer on the stack, without a copy of the field.
    BOOL TrimmedFieldIs(int fieldId, const CString& strText) override;
    BOOL FieldIs(int fieldId, const char* pszText) override;

private:
    IKxJob* m_pJob;
    bool m_bOnRow = false;
};

// Rows held in memory: (field ID, text) pairs per row. For tests, fuzz targets and
// answers the module builds itself.
class CTableAnswerRows : public CAnswerRows {
public:
    typedef std::vector<std::pair<int, std::string>> Row;
    CTableAnswerRows() = default;
    explicit CTableAnswerRows(std::vector<Row> rows) : m_rows(std::move(rows)) {}
    void AddRow(Row row) { m_rows.push_back(std::move(row)); }
    int GetRowCount() override { return static_cast<int>(m_rows.size()); }
    BOOL FirstRow() override;
    BOOL NextRow() override;
    CString Field(int fieldId) override;
    BOOL FieldIs(int fieldId, const char* pszText) override;

private:
    const std::string* Find(int fieldId) const;

    std::vector<Row> m_rows;
    size_t m_nRow = 0;
    bool m_bOnRow = false;
};
