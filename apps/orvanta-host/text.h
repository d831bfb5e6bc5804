// Text at the edge of the command-line host: the module and the host speak
// GBK, people and files speak UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace orvhost {

// GBK shown as UTF-8; bytes that are not GBK appear as \xNN.
std::string Shown(std::string_view gbk);
// UTF-8 typed by a person as GBK; false (and *pGbk untouched) when the text
// is not valid UTF-8 or holds a character GBK lacks.
bool ToGbk(std::string_view utf8, std::string* pGbk);
// Control characters (line breaks, tabs ...) of a one-line display written
// as \n, \r, \t or \xNN, so that every item stays on its line.
std::string OneLine(std::string_view utf8);

} // namespace orvhost
