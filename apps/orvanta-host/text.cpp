#include "text.h"

#include "hostsim/utf8_gbk.h"

#include <cstdio>

namespace orvhost {

std::string Shown(std::string_view gbk) {
    return hostsim::GbkForDisplay(gbk);
}

bool ToGbk(std::string_view utf8, std::string* pGbk) {
    return hostsim::Utf8ToGbk(utf8, pGbk);
}

std::string OneLine(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace orvhost
