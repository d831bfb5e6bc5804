#include "orvanta/support/answer_rows.h"

#include "host/ikxjob.h"

#include <cstring>
#include <vector>

BOOL CAnswerRows::FieldIs(int fieldId, const char* pszText) {
    return Field(fieldId) == (pszText ? pszText : "");
}

int CJobAnswerRows::GetRowCount() {
    return m_pJob ? m_pJob->GetRowCount() : 0;
}

BOOL CJobAnswerRows::FirstRow() {
    // The job's cursor starts before the first row: one step lands on it.
    m_bOnRow = m_pJob && m_pJob->GetRowCount() > 0 && m_pJob->FirstRow() && m_pJob->NextRow();
    return m_bOnRow;
}

BOOL CJobAnswerRows::NextRow() {
    m_bOnRow = m_bOnRow && m_pJob->NextRow();
    return m_bOnRow;
}

CString CJobAnswerRows::Field(int fieldId) {
    if (!m_bOnRow)
        return CString();
    // GetField cuts to the buffer: most fields fit the one on the stack; a longer one is read
    // again into a buffer grown until the text fits whole.
    char local[1024];
    local[0] = '\0';
    const int localCopied = m_pJob->GetField(fieldId, local, static_cast<int>(sizeof(local)), 0);
    if (localCopied < static_cast<int>(sizeof(local)) - 1)
        return CString(local);
    std::vector<char> buffer(sizeof(local) * 2);
    for (;;) {
        const int size = static_cast<int>(buffer.size());
        const int copied = m_pJob->GetField(fieldId, buffer.data(), size, 0);
        if (copied < size - 1 || size >= (64 << 20))
            return CString(buffer.data());
        buffer.assign(buffer.size() * 2, '\0');
    }
}

BOOL CAnswerRows::TrimmedFieldIs(int fieldId, const CString& strText) {
    CString strField = Field(fieldId);
    strField.Trim(' ');
    return strField == strText;
}

BOOL CJobAnswerRows::TrimmedFieldIs(int fieldId, const CString& strText) {
    if (!m_bOnRow)
        return strText.IsEmpty();
    char local[1024];
    local[0] = '\0';
    const int copied = m_pJob->GetField(fieldId, local, static_cast<int>(sizeof(local)), 0);
    if (copied >= static_cast<int>(sizeof(local)) - 1)
        return CAnswerRows::TrimmedFieldIs(fieldId, strText); // a longer field: read whole
    // The text up to its end as Field reads it, blanks dropped at both ends (a blank is never the
    // trail byte of a double-byte character).
    const char* pBegin = local;
    const char* pEnd = local + std::strlen(local);
    while (pBegin < pEnd && *pBegin == ' ')
        ++pBegin;
    while (pEnd > pBegin && pEnd[-1] == ' ')
        --pEnd;
    const size_t nLength = static_cast<size_t>(pEnd - pBegin);
    return nLength == static_cast<size_t>(strText.GetLength()) &&
           std::memcmp(pBegin, static_cast<LPCSTR>(strText), nLength) == 0;
}

BOOL CJobAnswerRows::FieldIs(int fieldId, const char* pszText) {
    const char* text = pszText ? pszText : "";
    if (!m_bOnRow)
        return *text == '\0';
    // Room for one byte more than the text: a longer field (up to its first zero byte, as Field
    // reads it) shows as a longer copy.
    const size_t length = std::strlen(text);
    char local[256];
    if (length + 2 > sizeof(local))
        return CAnswerRows::FieldIs(fieldId, pszText);
    local[0] = '\0';
    m_pJob->GetField(fieldId, local, static_cast<int>(length + 2), 0);
    return std::strcmp(local, text) == 0;
}

BOOL CTableAnswerRows::FirstRow() {
    m_nRow = 0;
    m_bOnRow = !m_rows.empty();
    return m_bOnRow;
}

BOOL CTableAnswerRows::NextRow() {
    if (!m_bOnRow)
        return FALSE;
    ++m_nRow;
    m_bOnRow = m_nRow < m_rows.size();
    return m_bOnRow;
}

const std::string* CTableAnswerRows::Find(int fieldId) const {
    if (!m_bOnRow)
        return nullptr;
    for (const auto& field : m_rows[m_nRow])
        if (field.first == fieldId)
            return &field.second;
    return nullptr;
}

CString CTableAnswerRows::Field(int fieldId) {
    const std::string* value = Find(fieldId);
    return value ? CString(value->c_str()) : CString();
}

BOOL CTableAnswerRows::FieldIs(int fieldId, const char* pszText) {
    const std::string* value = Find(fieldId);
    return std::strcmp(value ? value->c_str() : "", pszText ? pszText : "") == 0;
}
