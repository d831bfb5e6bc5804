/*
 * Passes each text conversion straight to the hostsim helpers and returns their result unchanged,
 * so no conversion rule lives here.
 */
#include "text.h"

#include "hostsim/utf8_gbk.h"

namespace orvhost {

std::string Shown(std::string_view gbk) {
    return hostsim::GbkForDisplay(gbk);
}

bool ToGbk(std::string_view utf8, std::string* pGbk) {
    return hostsim::Utf8ToGbk(utf8, pGbk);
}

std::string OneLine(std::string_view utf8) {
    return hostsim::OneLineForDisplay(utf8);
}

} // namespace orvhost
