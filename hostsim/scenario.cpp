/*
 * Turns a JSON scenario into the answers, columns, field definitions and investors of a
 * TradingServer. LoadScenarioFile reads the file and passes its text to LoadScenarioText, which
 * parses it and hands the document to Load. Load gathers everything in local lists with the help
 * of the converters before it, and calls the server only after the last of them has succeeded. Bad
 * content is thrown as a LoadError that names its place, such as answers[2].rows[0].55, and
 * LoadScenarioText turns it into false and a message. Texts come in as UTF-8 and are kept as GBK.
 */
#include "hostsim/scenario.h"

#include "hostsim/number_text.h"
#include "hostsim/utf8_gbk.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>

namespace hostsim {

namespace {

using json = nlohmann::ordered_json;

// A type of its own lets LoadScenarioText tell a wrong scenario from JSON that does not parse, and
// word the two messages differently.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The byte position in the message counts within this one text, not within the scenario file.
std::string Gbk(const std::string& utf8, const std::string& where) {
    std::string gbk;
    size_t bad = 0;
    if (!Utf8ToGbk(utf8, &gbk, &bad)) {
        throw LoadError(where + ": text is not valid UTF-8 or holds a character GBK cannot hold (at byte " +
                        std::to_string(bad) + ")");
    }
    return gbk;
}

// Takes 5 as well as "5". A float such as 5.0, a boolean or null is refused, and so is 2147483648,
// one above INT_MAX. A value that fails the range test drops through to the common throw at the
// end.
int IntOf(const json& v, const std::string& where) {
    if (v.is_number_integer()) {
        long long n = v.get<long long>();
        if (n >= INT_MIN && n <= INT_MAX) {
            return static_cast<int>(n);
        }
    } else if (v.is_string()) {
        long long n = 0;
        if (IsIntegerText(v.get<std::string>(), &n) && n >= INT_MIN && n <= INT_MAX) {
            return static_cast<int>(n);
        }
    }
    throw LoadError(where + ": expected an integer");
}

// JSON object keys are always texts, so numeric keys are parsed here. Load also uses it for the
// function numbers that key "columns" and "fields". Zero is accepted, a negative number is not.
int FieldIdOf(const std::string& key, const std::string& where) {
    long long n = -1;
    if (!IsIntegerText(key, &n) || n < 0 || n > INT_MAX) {
        throw LoadError(where + ": field ID \"" + key + "\" is not a number");
    }
    return static_cast<int>(n);
}

std::string ValueOf(const json& v, const std::string& where) {
    if (v.is_string()) {
        return Gbk(v.get<std::string>(), where);
    }
    // The digits are plain ASCII, the same in UTF-8 and GBK, so no conversion is needed.
    if (v.is_number_integer() || v.is_number_unsigned()) {
        return v.dump();
    }
    // The number is written anew from its parsed value: 1.50 becomes "1.5". A scenario that needs
    // the trailing zero must give the value as a text, as it must for leading zeros like "000001",
    // which JSON does not allow in numbers.
    if (v.is_number_float()) {
        return v.dump();
    }
    throw LoadError(where + ": a field value must be a text or a number");
}

// Accepts {"55": "x"} and [[55, "x"]] for the same row. Both forms go through Row::Set, so in the
// list form a repeated id keeps its first place and takes the last value. An empty object or list
// gives a row without fields.
Row RowOf(const json& r, const std::string& where) {
    Row row;
    if (r.is_object()) {
        // The ordered JSON type yields the keys as they stand in the file, so the row keeps that
        // field order; the default JSON type would sort them as texts, "10" before "9".
        for (auto it = r.begin(); it != r.end(); ++it) {
            row.Set(FieldIdOf(it.key(), where), ValueOf(it.value(), where + "." + it.key()));
        }
    } else if (r.is_array()) {
        for (size_t i = 0; i < r.size(); ++i) {
            const json& pair = r[i];
            std::string w = where + "[" + std::to_string(i) + "]";
            if (!pair.is_array() || pair.size() != 2) {
                throw LoadError(w + ": expected a [field, value] pair");
            }
            row.Set(IntOf(pair[0], w), ValueOf(pair[1], w));
        }
    } else {
        throw LoadError(where + ": a row is an object or a list of [field, value] pairs");
    }
    return row;
}

// One parsed answer, held back until the whole scenario has been read.
struct Entry {
    int func = 0;
    TradingServer::Match match;
    Reply reply;
    bool once = false;
};

// Keys may come in any order and only "func" is required. An entry with nothing else gives an
// accepted answer with no rows and no latency. Unknown keys are refused, so a misspelt one is
// reported rather than ignored.
Entry EntryOf(const json& a, const std::string& where) {
    if (!a.is_object()) {
        throw LoadError(where + ": an answer is an object");
    }
    Entry e;
    bool haveFunc = false;
    for (auto it = a.begin(); it != a.end(); ++it) {
        const std::string& k = it.key();
        const json& v = it.value();
        std::string w = where + "." + k;
        if (k == "func") {
            e.func = IntOf(v, w);
            haveFunc = true;
        } else if (k == "when") {
            if (!v.is_object()) {
                throw LoadError(w + ": expected an object of field values");
            }
            // Condition values pass through ValueOf like row values, so 2 and "2" describe the
            // same condition.
            for (auto m = v.begin(); m != v.end(); ++m) {
                e.match.emplace_back(FieldIdOf(m.key(), w), ValueOf(m.value(), w + "." + m.key()));
            }
        } else if (k == "rows") {
            if (!v.is_array()) {
                throw LoadError(w + ": expected a list of rows");
            }
            for (size_t i = 0; i < v.size(); ++i) {
                e.reply.answer.rows.push_back(RowOf(v[i], w + "[" + std::to_string(i) + "]"));
            }
        } else if (k == "error") {
            if (!v.is_object()) {
                throw LoadError(w + ": expected {\"kind\", \"code\", \"text\"}");
            }
            // Each part may be left out. A missing "kind" stays 0, the value of an accepted
            // request, so a code or text alone does not turn the answer into an error.
            for (auto m = v.begin(); m != v.end(); ++m) {
                std::string w2 = w + "." + m.key();
                if (m.key() == "kind") {
                    e.reply.answer.errorKind = IntOf(m.value(), w2);
                } else if (m.key() == "code") {
                    e.reply.answer.errorCode = IntOf(m.value(), w2);
                } else if (m.key() == "text") {
                    if (!m.value().is_string()) {
                        throw LoadError(w2 + ": expected a text");
                    }
                    e.reply.answer.errorText = Gbk(m.value().get<std::string>(), w2);
                } else {
                    throw LoadError(w2 + ": unknown key");
                }
            }
        } else if (k == "timeout") {
            if (!v.is_boolean()) {
                throw LoadError(w + ": expected true or false");
            }
            e.reply.noAnswer = v.get<bool>();
        } else if (k == "latency") {
            // Storing the value before the test does no harm: the throw discards the whole entry.
            e.reply.latencyMs = IntOf(v, w);
            if (e.reply.latencyMs < 0) {
                throw LoadError(w + ": must not be negative");
            }
        } else if (k == "once") {
            if (!v.is_boolean()) {
                throw LoadError(w + ": expected true or false");
            }
            e.once = v.get<bool>();
        } else {
            throw LoadError(w + ": unknown key");
        }
    }
    // Tested after the loop because "func" may be the last key. The flag is needed because a
    // function number of 0 may be given explicitly and could not be told from a missing one.
    if (!haveFunc) {
        throw LoadError(where + ": \"func\" is missing");
    }
    return e;
}

// Adds to the server without resetting it first. A bare list is short for an object with only
// "answers", and an empty object is valid and changes nothing.
void Load(TradingServer& server, const json& doc) {
    std::vector<Entry> entries;
    std::vector<std::pair<int, std::vector<int>>> columns;
    std::vector<std::pair<int, std::vector<FieldDef>>> fields;
    std::vector<std::pair<std::string, InvestorIdentity>> investors;
    // Points into doc, which must outlive this call. It stays null when there is no "answers"
    // section, and the entries are then skipped.
    const json* answers = nullptr;
    if (doc.is_array()) {
        answers = &doc;
    } else if (doc.is_object()) {
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const std::string& k = it.key();
            const json& v = it.value();
            if (k == "answers") {
                if (!v.is_array()) {
                    throw LoadError("answers: expected a list");
                }
                // Only remembered here; the entries are converted after the loop, so a fault in
                // another section is reported before one in an answer.
                answers = &v;
            } else if (k == "columns" || k == "fields") {
                if (!v.is_object()) {
                    throw LoadError(k + ": expected an object keyed by function number");
                }
                // Both sections map a function number to a list, so they share this loop and part
                // only over what the list holds.
                for (auto f = v.begin(); f != v.end(); ++f) {
                    std::string w = k + "." + f.key();
                    int func = FieldIdOf(f.key(), w);
                    if (!f.value().is_array()) {
                        throw LoadError(w + ": expected a list");
                    }
                    if (k == "columns") {
                        std::vector<int> ids;
                        for (size_t i = 0; i < f.value().size(); ++i) {
                            ids.push_back(IntOf(f.value()[i], w + "[" + std::to_string(i) + "]"));
                        }
                        columns.emplace_back(func, std::move(ids));
                    } else {
                        std::vector<FieldDef> defs;
                        for (size_t i = 0; i < f.value().size(); ++i) {
                            const json& d = f.value()[i];
                            std::string w2 = w + "[" + std::to_string(i) + "]";
                            FieldDef def;
                            // A definition is a bare id or an object: 55 and {"id": 55} mean the
                            // same, and only the object form can set "hidden".
                            if (d.is_object()) {
                                // Checked ahead of the loop, which sees only the keys that are
                                // there and could not notice a missing one.
                                if (!d.contains("id")) {
                                    throw LoadError(w2 + ": \"id\" is missing");
                                }
                                for (auto m = d.begin(); m != d.end(); ++m) {
                                    // A "hidden" that is not a boolean fails its condition and
                                    // ends in the last branch, hence the double wording of that
                                    // message.
                                    if (m.key() == "id") {
                                        def.id = IntOf(m.value(), w2 + ".id");
                                    } else if (m.key() == "hidden" && m.value().is_boolean()) {
                                        def.hidden = m.value().get<bool>();
                                    } else {
                                        throw LoadError(w2 + "." + m.key() + ": unknown key or wrong type");
                                    }
                                }
                            } else {
                                def.id = IntOf(d, w2);
                            }
                            defs.push_back(def);
                        }
                        fields.emplace_back(func, std::move(defs));
                    }
                }
            } else if (k == "investors") {
                // {"USER ID": {"branchNo": 12, "branchName": "...", "customerName": "..."}}
                if (!v.is_object()) {
                    throw LoadError("investors: expected an object keyed by user ID");
                }
                for (auto u = v.begin(); u != v.end(); ++u) {
                    std::string w = "investors." + u.key();
                    if (!u.value().is_object()) {
                        throw LoadError(w + ": expected an object");
                    }
                    InvestorIdentity identity;
                    // Each key is optional; one that is left out keeps the default of
                    // InvestorIdentity.
                    for (auto m = u.value().begin(); m != u.value().end(); ++m) {
                        if (m.key() == "branchNo") {
                            identity.branchNo = IntOf(m.value(), w + ".branchNo");
                        } else if (m.key() == "branchName" || m.key() == "customerName") {
                            if (!m.value().is_string()) {
                                throw LoadError(w + "." + m.key() + ": expected a text");
                            }
                            std::string text = Gbk(m.value().get<std::string>(), w + "." + m.key());
                            (m.key() == "branchName" ? identity.branchName : identity.customerName) = text;
                        } else {
                            throw LoadError(w + "." + m.key() + ": unknown key");
                        }
                    }
                    // The user ID is a key but still a text, so it is converted to GBK like the
                    // names.
                    investors.emplace_back(Gbk(u.key(), w), std::move(identity));
                }
            } else {
                throw LoadError(k + ": unknown key");
            }
        }
    } else {
        throw LoadError("the scenario is an object or a list of answers");
    }
    if (answers) {
        for (size_t i = 0; i < answers->size(); ++i) {
            entries.push_back(EntryOf((*answers)[i], "answers[" + std::to_string(i) + "]"));
        }
    }
    // Everything was read: only now does the server change.
    for (Entry& e : entries) {
        // Entries are registered in the order of the list. Their contents are moved out, so they
        // must not be read after this loop.
        if (e.once) {
            server.Once(e.func, std::move(e.match), std::move(e.reply));
        } else {
            server.On(e.func, std::move(e.match), std::move(e.reply));
        }
    }
    for (auto& c : columns) {
        server.DefineColumns(c.first, std::move(c.second));
    }
    for (auto& f : fields) {
        server.DefineFields(f.first, std::move(f.second));
    }
    for (auto& i : investors) {
        server.DefineInvestor(i.first, std::move(i.second));
    }
}

} // namespace

// The error pointer may be null, and on success the text it points to is not touched. Exceptions
// other than the two caught here, such as a failed allocation, pass through to the caller.
bool LoadScenarioText(TradingServer& server, const std::string& utf8Json, std::string* error) {
    try {
        // Parsing throws on malformed text, before Load is entered. The document lives in this
        // scope because Load keeps a pointer into it.
        json doc = json::parse(utf8Json);
        Load(server, doc);
        return true;
    } catch (const json::exception& e) {
        if (error) {
            *error = std::string("scenario is not valid JSON: ") + e.what();
        }
    } catch (const LoadError& e) {
        if (error) {
            *error = e.what();
        }
    }
    return false;
}

bool LoadScenarioFile(TradingServer& server, const std::string& path, std::string* error) {
    // A folder opens as a stream that reads nothing; say what it is instead.
    struct stat st;
    // A failing stat is not reported here: the open below fails in turn and gives the system's
    // reason. Since stat follows symbolic links, a link to a regular file is accepted.
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (error) {
            *error = "cannot load scenario file " + path +
                     (S_ISDIR(st.st_mode) ? ": a folder, not a file" : ": not a regular file");
        }
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) {
            *error = "cannot open scenario file " + path + ": " + std::strerror(errno);
        }
        return false;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which the parser then rejects as invalid JSON, so it
    // needs no test of its own.
    text << in.rdbuf();
    // A local text takes the message, so that the path can be put before it even though the caller
    // may have passed no error pointer.
    std::string err;
    if (!LoadScenarioText(server, text.str(), &err)) {
        if (error) {
            *error = path + ": " + err;
        }
        return false;
    }
    return true;
}

} // namespace hostsim
