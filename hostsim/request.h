// Requests as the trading server sees them and answers as it gives them.
// All texts are GBK.
#pragma once

#include "win/types.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class IJobSink;

namespace hostsim {

// One field of a request: set as text (SetField) or as a number (SetFieldInt).
struct FieldValue {
    int id = 0;
    std::string text;
    bool isInt = false;

    bool operator==(const FieldValue& o) const { return id == o.id && text == o.text && isInt == o.isInt; }
};

// Shorthands for expected field lists: Text(402, "000001"), Int(397, 2).
inline FieldValue Text(int id, std::string text) {
    return FieldValue{id, std::move(text), false};
}
inline FieldValue Int(int id, long long value) {
    return FieldValue{id, std::to_string(value), true};
}

// One answer row: its fields in the order the server gave them.
class Row {
public:
    Row() = default;
    Row(std::initializer_list<std::pair<int, std::string>> fields);
    // Null when the row has no such field.
    const std::string* Find(int id) const;
    // Sets a field, keeping the place of an existing one.
    void Set(int id, std::string text);
    const std::vector<std::pair<int, std::string>>& Fields() const { return m_fields; }

private:
    std::vector<std::pair<int, std::string>> m_fields;
};

// The server's answer to a request.
struct Answer {
    int errorKind = 0; // 0: accepted
    int errorCode = 0;
    std::string errorText;
    std::vector<Row> rows;
};

// What the server does with a request.
struct Reply {
    Answer answer;
    // No answer ever comes: a synchronous wait times out, a window or sink is never told.
    bool noAnswer = false;
    // Virtual milliseconds until the answer arrives.
    int latencyMs = 0;
};

// Reply builders.
Reply RowsReply(std::vector<Row> rows);
Reply ErrorReply(int kind, int code, std::string text);
Reply NoAnswerReply();

// How a request was sent.
enum class SendMode {
    Window,   // Send(window, message, tag, key): the answer comes as a message
    Async,    // SendAsync(sink, tag): the answer comes to the sink
    NoNotice, // Send(0, 0, 0, 0): Wait follows, or nothing
};

// A request as it left the module.
struct Request {
    int seq = 0;   // 0, 1, 2 ... in the order of sending
    int jobId = 0; // the job that carried it
    int funcNo = 0;
    // Every SetField/SetFieldInt call, in order.
    std::vector<FieldValue> calls;
    // Each field once, at the place it was first set, with its last value.
    std::vector<FieldValue> fields;
    SendMode mode = SendMode::NoNotice;
    HWND hwnd = nullptr;
    UINT message = 0;
    int tag = 0;
    int key = 0;
    IJobSink* sink = nullptr;
    std::string userId;
    // When it left: the answers the host had handed over by then (delivered to a window or a sink,
    // dropped for a closed window, or read by a synchronous wait) and the virtual time. Requests
    // sent with the same count at the same time were sent for one cause (a user action, one answer
    // or one timer firing).
    int answersGiven = 0;
    int64_t sentAt = 0;

    bool Has(int id) const;
    // The field's last value, "" when it was not set.
    std::string Get(int id) const;
    // One line for messages, UTF-8: "2126 [132 '-1', 113 '-1'] window tag 2126 key 0".
    std::string Describe() const;
};

// The request as a terminal may show it: the investor's typed code of the suitability check
// (field 1227 of request 198, an SMS code) reads "******". The recorded request keeps it.
Request HideTypedCodes(const Request& request);

// Text of a field list for messages, UTF-8.
std::string DescribeFields(const std::vector<FieldValue>& fields);

} // namespace hostsim
