/*
 * Builds the rows and replies of the simulated server, and looks up and prints the fields of a
 * request. Rows and requests hold their fields as ordered lists, so a lookup is a scan by id that
 * stops at the first match. Describe relies on DescribeFields, which passes texts through
 * GbkForDisplay; the stored texts are not changed by it.
 */
#include "hostsim/request.h"

#include "hostsim/utf8_gbk.h"

#include "host/protocol.h"

namespace hostsim {

// Goes through Set, so a repeated id keeps its first place and takes its last text: {1,"a"},
// {2,"b"}, {1,"c"} gives 1 "c", 2 "b".
Row::Row(std::initializer_list<std::pair<int, std::string>> fields) {
    for (const auto& f : fields) {
        Set(f.first, f.second);
    }
}

// The pointer leads into m_fields; a later Set that adds a field may move the list and leave it
// dangling.
const std::string* Row::Find(int id) const {
    for (const auto& f : m_fields) {
        if (f.first == id) {
            return &f.second;
        }
    }
    return nullptr;
}

void Row::Set(int id, std::string text) {
    for (auto& f : m_fields) {
        if (f.first == id) {
            f.second = std::move(text);
            return;
        }
    }
    m_fields.emplace_back(id, std::move(text));
}

Reply RowsReply(std::vector<Row> rows) {
    Reply r;
    r.answer.rows = std::move(rows);
    return r;
}

Reply ErrorReply(int kind, int code, std::string text) {
    Reply r;
    r.answer.errorKind = kind;
    r.answer.errorCode = code;
    r.answer.errorText = std::move(text);
    return r;
}

Reply NoAnswerReply() {
    Reply r;
    r.noAnswer = true;
    return r;
}

bool Request::Has(int id) const {
    for (const FieldValue& f : fields) {
        if (f.id == id) {
            return true;
        }
    }
    return false;
}

// An empty result may also be a field set to ""; Has tells the two apart.
std::string Request::Get(int id) const {
    for (const FieldValue& f : fields) {
        if (f.id == id) {
            return f.text;
        }
    }
    return std::string();
}

std::string DescribeFields(const std::vector<FieldValue>& fields) {
    std::string s = "[";
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i) {
            s += ", ";
        }
        s += std::to_string(fields[i].id);
        if (fields[i].isInt) {
            s += " " + fields[i].text;
        } else {
            s += " '" + GbkForDisplay(fields[i].text) + "'";
        }
    }
    return s + "]";
}

std::string Request::Describe() const {
    std::string s = std::to_string(funcNo) + " " + DescribeFields(fields);
    switch (mode) {
    case SendMode::Window:
        s += " window tag " + std::to_string(tag) + " key " + std::to_string(key);
        break;
    case SendMode::Async:
        s += " sink tag " + std::to_string(tag);
        break;
    case SendMode::NoNotice:
        s += " without notice";
        break;
    }
    return s;
}

Request HideTypedCodes(const Request& request) {
    // Only the low 16 bits count, so a number with higher bits set still matches.
    if ((request.funcNo & 0xFFFF) != FUNC_SDX_CHECK) {
        return request;
    }
    Request shown = request;
    // Both lists carry the text, and calls may also hold earlier values of the field. The mask has
    // a fixed length, so it does not show how long the code was.
    for (std::vector<FieldValue>* list : {&shown.fields, &shown.calls}) {
        for (FieldValue& field : *list) {
            if (field.id == FIELD_PARAM_TEXT) {
                field.text = "******";
            }
        }
    }
    return shown;
}

} // namespace hostsim
