/*
 * Answers the module's message boxes from prepared responses and keeps a record of each. Show
 * works out which results the box offers, then takes the answer from the next queued expectation,
 * or from the responder when none is queued. Resolve turns that answer into a result id; an answer
 * that does not fit the box is recorded as a fault and the first button is used. Without any
 * prepared answer the first button is the result too, and in strict mode that is a fault.
 */
#include "hostsim/gui_utility.h"

#include "hostsim/utf8_gbk.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace hostsim {

namespace {

// "Yes,No," gives two labels, while an empty one in the middle, as in "A,,B", is kept so that
// later labels keep their positions. Searching bytes is enough for GBK text, as the second byte of
// a character is never a comma.
std::vector<std::string> SplitLabels(const std::string& buttons) {
    std::vector<std::string> out;
    if (buttons.empty()) {
        return out;
    }
    size_t start = 0;
    while (true) {
        size_t comma = buttons.find(',', start);
        out.push_back(buttons.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    // A trailing comma ends the list; it names no further button.
    if (!out.empty() && out.back().empty() && buttons.back() == ',') {
        out.pop_back();
    }
    return out;
}

// The numbers are the Win32 button ids, IDOK to IDCONTINUE. Names must match in lower case; 0
// means unknown.
int NamedResult(const std::string& name) {
    static const std::pair<const char*, int> names[] = {
        {"ok", 1}, {"cancel", 2}, {"abort", 3}, {"retry", 4},     {"ignore", 5},    {"yes", 6},
        {"no", 7}, {"close", 8},  {"help", 9},  {"tryagain", 10}, {"continue", 11},
    };
    for (const auto& n : names) {
        if (name == n.first) {
            return n.second;
        }
    }
    return 0;
}

const char* KindName(BoxKind kind) {
    switch (kind) {
    case BoxKind::MessageBox:
        return "MessageBox";
    case BoxKind::MessageBoxEx:
        return "MessageBoxEx";
    case BoxKind::PasswordPrompt:
        return "PasswordPrompt";
    }
    return "?";
}

} // namespace

std::string BoxRecord::Describe() const {
    char head[96];
    std::snprintf(head, sizeof head, "%s flags 0x%X", KindName(kind), flags);
    std::string s = head;
    s += " \"" + GbkForDisplay(text) + "\" caption \"" + GbkForDisplay(caption) + "\"";
    if (hasButtons) {
        s += " buttons \"" + GbkForDisplay(buttons) + "\"";
    }
    return s;
}

// Lists the results in button order. The order matters: the first is the default, and answers by
// label or position index into the list. An empty list means the buttons are not known, and
// Resolve then accepts any id.
std::vector<int> SimGuiUtility::OfferedResults(BoxKind kind, UINT flags,
                                               const std::vector<std::string>& labels) {
    if (kind == BoxKind::PasswordPrompt) {
        return {1, 2};
    }
    // The low four bits hold the button type; icon and default-button flags lie above them. Flags
    // 0x24 (MB_YESNO with MB_ICONQUESTION) give type 4, so yes and no, 6 and 7.
    UINT type = flags & 0xF;
    switch (type) {
    case 0:
        return {1};
    case 1:
        return {1, 2};
    case 2:
        return {3, 4, 5};
    case 3:
        return {6, 7, 2};
    case 4:
        return {6, 7};
    case 5:
        return {4, 2};
    case 6:
        return {2, 10, 11};
    default:
        break;
    }
    if (kind == BoxKind::MessageBox) {
        // The host's own yes/no type.
        if (type == 9) {
            return {6, 7};
        }
        return {};
    }
    // The extended box numbers its buttons 1, 2, 4 ...
    if (type == 7) {
        return {1, 2};
    }
    if (type == 0xF) {
        return {1, 2, 4};
    }
    // For the remaining types each label gets one bit: three labels answer 1, 2 and 4, and an
    // eighth 128. Further labels get no result.
    std::vector<int> bits;
    for (size_t i = 0; i < labels.size() && i < 8; ++i) {
        bits.push_back(1 << i);
    }
    return bits;
}

// Reports a misfit through problem, which must come in empty. Once it is set, Answer ignores the
// returned id.
int SimGuiUtility::Resolve(const BoxRecord& box, const BoxAnswer& answer, std::string& problem) const {
    const std::vector<int>& offered = box.offered;
    auto offers = [&](int id) {
        return offered.empty() || std::find(offered.begin(), offered.end(), id) != offered.end();
    };
    switch (answer.how) {
    case BoxAnswer::How::Id:
        if (!offers(answer.id)) {
            problem = "the box has no button that answers " + std::to_string(answer.id);
        }
        return answer.id;
    case BoxAnswer::How::Name: {
        int id = NamedResult(answer.text);
        if (id == 0) {
            problem = "unknown button name \"" + answer.text + "\"";
            return offered.empty() ? 1 : offered[0];
        }
        if (!offers(id)) {
            problem = "the box has no " + answer.text + " button";
        }
        return id;
    }
    case BoxAnswer::How::Label: {
        for (size_t i = 0; i < box.labels.size(); ++i) {
            if (box.labels[i] == answer.text) {
                if (i < offered.size()) {
                    // Labels and results pair up by index: with labels "Save,Discard" on a yes/no
                    // box, "Discard" answers 7. A label beyond the offered results counts as not
                    // found.
                    return offered[i];
                }
                if (offered.empty() && box.kind == BoxKind::MessageBoxEx) {
                    return 1 << i;
                }
                break;
            }
        }
        problem = "the box has no button labelled \"" + GbkForDisplay(answer.text) + "\"";
        return offered.empty() ? 1 : offered[0];
    }
    case BoxAnswer::How::Position: {
        int p = answer.id;
        // Positions count from 1: on a yes/no/cancel box, position 3 answers 2.
        if (p >= 1 && p <= static_cast<int>(offered.size())) {
            return offered[static_cast<size_t>(p - 1)];
        }
        // With unknown buttons the position itself decides: position 3 is 4 on the extended box,
        // whose results are bits, and 3 on the others.
        if (offered.empty() && p >= 1 && p <= 8) {
            return box.kind == BoxKind::MessageBoxEx ? 1 << (p - 1) : (p == 1 ? 1 : p);
        }
        problem = "the box has no button " + std::to_string(p);
        return offered.empty() ? 1 : offered[0];
    }
    }
    return 1;
}

int SimGuiUtility::Answer(const BoxRecord& box, const BoxAnswer& answer, int firstButton) {
    // The observer runs before the answer is resolved, so the record it sees has no final result
    // yet.
    if (m_observer) {
        m_observer(box);
    }
    std::string problem;
    int r = Resolve(box, answer, problem);
    if (problem.empty()) {
        return r;
    }
    m_faults.Add(problem + ": " + box.Describe());
    return firstButton;
}

int SimGuiUtility::Show(BoxRecord box) {
    box.offered = OfferedResults(box.kind, box.flags, box.labels);
    int result = box.offered.empty() ? 1 : box.offered[0];
    std::optional<BoxAnswer> response;
    // A queued expectation takes precedence; the responder is not even asked then. It may also
    // decline by returning nothing, which leaves the box unexpected.
    if (m_expected.empty() && m_responder) {
        response = m_responder(box);
    }
    if (response) {
        box.expected = true;
        result = Answer(box, *response, result);
    } else if (m_expected.empty()) {
        if (m_strict) {
            m_faults.Add("unexpected " + box.Describe());
        }
        if (m_observer) {
            m_observer(box);
        }
    } else {
        // Taken off the queue before whileOpen runs, so a box opened from that callback meets the
        // next expectation and not this one again.
        BoxExpectation e = std::move(m_expected.front());
        m_expected.pop_front();
        box.expected = true;
        // An empty text, or a caption or kind left unset, matches anything. A mismatch is
        // recorded, but the expectation is used up and its answer still applies.
        bool textOk =
            e.text.empty() || (e.contains ? box.text.find(e.text) != std::string::npos : box.text == e.text);
        bool captionOk = !e.caption || *e.caption == box.caption;
        bool kindOk = !e.kind || *e.kind == box.kind;
        if (!textOk || !captionOk || !kindOk) {
            std::string want = e.kind ? KindName(*e.kind) : "a box";
            want += std::string(e.contains ? " holding \"" : " \"") + GbkForDisplay(e.text) + "\"";
            if (e.caption) {
                want += " caption \"" + GbkForDisplay(*e.caption) + "\"";
            }
            m_faults.Add("expected " + want + ", got " + box.Describe());
        }
        if (e.whileOpen) {
            e.whileOpen();
        }
        result = Answer(box, e.answer, result);
    }
    box.result = result;
    // Filed once the result is known, so a box opened from whileOpen comes before the one it was
    // opened over.
    m_boxes.push_back(std::move(box));
    return result;
}

namespace {

// A box as the module asked for it: texts, flags, owner and the button texts.
BoxRecord MakeBox(BoxKind kind, LPCSTR text, LPCSTR caption, UINT flags, HWND owner, int option,
                  LPCSTR buttons) {
    BoxRecord b;
    b.kind = kind;
    b.text = text ? text : "";
    b.caption = caption ? caption : "";
    b.flags = flags;
    b.owner = owner;
    b.option = option;
    // Keeps a null button text apart from an empty one, as both give an empty string and no
    // labels.
    b.hasButtons = buttons != nullptr;
    b.buttons = buttons ? buttons : "";
    b.labels = SplitLabels(b.buttons);
    return b;
}

} // namespace

int SimGuiUtility::MessageBox(LPCSTR text, LPCSTR caption, UINT flags, HWND owner, LPCSTR buttons) {
    return Show(MakeBox(BoxKind::MessageBox, text, caption, flags, owner, 0, buttons));
}

int SimGuiUtility::MessageBoxEx(LPCSTR text, LPCSTR caption, UINT flags, HWND owner, int option,
                                LPCSTR buttons) {
    return Show(MakeBox(BoxKind::MessageBoxEx, text, caption, flags, owner, option, buttons));
}

int SimGuiUtility::PasswordPrompt(int reserved, LPCSTR prompt, LPCSTR title, HWND owner) {
    // The prompt is recorded as the text, the title as the caption and reserved as the option, so
    // expectations match it like any other box.
    return Show(MakeBox(BoxKind::PasswordPrompt, prompt, title, 0, owner, reserved, nullptr));
}

} // namespace hostsim
