#include "win/ctl_list.h"

#include <algorithm>
#include <utility>

namespace ctl::detail {

bool ListModel::MoveByKey(WPARAM key, int& to) const {
    switch (key) {
    case VK_DOWN:
        to = to < 0 ? 0 : std::min(to + 1, Count() - 1);
        return true;
    case VK_UP:
        to = to < 0 ? 0 : std::max(to - 1, 0);
        return true;
    case VK_HOME:
        to = 0;
        return true;
    case VK_END:
        to = Count() - 1;
        return true;
    default:
        return false;
    }
}

int ListModel::Add(std::string text, bool sorted) {
    int at = Count();
    // A text that sorts after (or equal to) the last item goes to the end, as the search below
    // would find: a list filled in its own order costs one comparison per item.
    if (sorted && !items.empty() && CompareNoCase(items.back().text, text) > 0) {
        // After every item that sorts before or equal to it: a binary search, so that filling a
        // sorted list of n items costs n log n comparisons, not n squared.
        const auto place = std::upper_bound(
            items.begin(), items.end(), text,
            [](const std::string& t, const ListItem& item) { return CompareNoCase(item.text, t) > 0; });
        at = static_cast<int>(place - items.begin());
    }
    return Insert(at, std::move(text));
}

int ListModel::Insert(int index, std::string text) {
    if (index < 0) {
        index = Count();
    }
    if (index > Count()) {
        return -1;
    }
    // The text moves into the item and the item into the list: one copy of the caller's text.
    ListItem item;
    item.text = std::move(text);
    items.insert(items.begin() + index, std::move(item));
    if (cur >= index) {
        ++cur;
    }
    return index;
}

int ListModel::Delete(int index) {
    if (index < 0 || index >= Count()) {
        return -1;
    }
    items.erase(items.begin() + index);
    if (cur == index) {
        cur = -1;
    } else if (cur > index) {
        --cur;
    }
    return Count();
}

int ListModel::Find(int start, const std::string& text, bool exact) const {
    const int n = Count();
    if (n == 0) {
        return -1;
    }
    if (start < 0 || start >= n) {
        start = -1;
    }
    for (int k = 1; k <= n; ++k) {
        const int i = (start + k) % n;
        const std::string& t = items[static_cast<size_t>(i)].text;
        if (exact ? EqualNoCase(t, text) : StartsWithNoCase(t, text)) {
            return i;
        }
    }
    return -1;
}

} // namespace ctl::detail
