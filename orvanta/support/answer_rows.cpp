#include "orvanta/support/answer_rows.h"

#include "host/ikxjob.h"

#include <cstring>
#include <vector>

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
    // GetField cuts to the buffer: grow it until the text fits whole.
    if (m_buffer.empty())
        m_buffer.resize(1024);
    for (;;) {
        const int size = static_cast<int>(m_buffer.size());
        // The host terminates what it copies; a missing field may leave the buffer as it was, and
        // the last byte bounds the text whatever the host did.
        m_buffer[0] = '\0';
        const int copied = m_pJob->GetField(fieldId, m_buffer.data(), size, 0);
        m_buffer.back() = '\0';
        if (copied < size - 1 || size >= (64 << 20))
            return CString(m_buffer.data(), static_cast<int>(strnlen(m_buffer.data(), m_buffer.size())));
        m_buffer.assign(m_buffer.size() * 2, '\0');
    }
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

CString CTableAnswerRows::Field(int fieldId) {
    if (!m_bOnRow)
        return CString();
    for (const auto& field : m_rows[m_nRow])
        if (field.first == fieldId)
            return CString(field.second.c_str());
    return CString();
}
