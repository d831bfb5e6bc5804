/*
 * Turns the key names typed in commands into a virtual-key code with Shift and Ctrl flags.
 * ParseKey strips the prefixes, looks the rest up in kKeys and then tries a single letter or
 * digit. KeyNames lists the same table, so a new row is both parsed and offered.
 */
#include "key_names.h"

#include "win/messages.h"

#include <cctype>

namespace orvhost {

namespace {

struct NamedKey {
    const char* name;
    UINT vk;
};

const NamedKey kKeys[] = {
    {"ENTER", VK_RETURN}, {"RETURN", VK_RETURN},  {"ESC", VK_ESCAPE},    {"ESCAPE", VK_ESCAPE},
    {"TAB", VK_TAB},      {"UP", VK_UP},          {"DOWN", VK_DOWN},     {"LEFT", VK_LEFT},
    {"RIGHT", VK_RIGHT},  {"HOME", VK_HOME},      {"END", VK_END},       {"PGUP", VK_PRIOR},
    {"PGDN", VK_NEXT},    {"DEL", VK_DELETE},     {"DELETE", VK_DELETE}, {"INS", VK_INSERT},
    {"BACK", VK_BACK},    {"BACKSPACE", VK_BACK}, {"SPACE", VK_SPACE},   {"F1", VK_F1},
    {"F2", VK_F2},        {"F3", VK_F3},          {"F4", VK_F4},         {"F5", VK_F5},
    {"F6", VK_F6},        {"F7", VK_F7},          {"F8", VK_F8},         {"F9", VK_F9},
    {"F10", VK_F10},
};

std::string Upper(std::string s) {
    for (char& c : s) {
        // toupper is undefined for negative values, which a plain char may hold, hence the cast.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

} // namespace

bool ParseKey(const std::string& name, KeyPress* pKey) {
    KeyPress k;
    std::string rest = Upper(name);
    // Prefixes may come in either order and may repeat: "ctrl+shift+f5" sets both flags and leaves
    // "F5". The size tests keep a bare "SHIFT+" whole, so it fails the lookup.
    while (true) {
        if (rest.compare(0, 6, "SHIFT+") == 0 && rest.size() > 6) {
            k.shift = true;
            rest.erase(0, 6);
        } else if (rest.compare(0, 5, "CTRL+") == 0 && rest.size() > 5) {
            k.control = true;
            rest.erase(0, 5);
        } else {
            break;
        }
    }
    for (const NamedKey& n : kKeys) {
        if (rest == n.name) {
            k.vk = n.vk;
            *pKey = k;
            return true;
        }
    }
    if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
        // The virtual-key codes of digits and capital letters equal their ASCII codes, so "a",
        // already made "A", gives 0x41.
        k.vk = static_cast<UINT>(static_cast<unsigned char>(rest[0]));
        *pKey = k;
        return true;
    }
    return false;
}

std::vector<std::string> KeyNames() {
    std::vector<std::string> out;
    for (const NamedKey& n : kKeys) {
        out.push_back(n.name);
    }
    return out;
}

} // namespace orvhost
