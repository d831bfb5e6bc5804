// The item list behind the combo box and the list box.
#pragma once

#include "win/controls_internal.h"

#include <string>
#include <vector>

namespace ctl::detail {

struct ListItem {
    std::string text;
    LONG_PTR data = 0;
    bool selected = false; // multiple-selection list boxes
};

struct ListModel {
    std::vector<ListItem> items;
    int cur = -1;

    int Count() const { return static_cast<int>(items.size()); }
    bool Valid(WPARAM i) const { return static_cast<int>(i) >= 0 && static_cast<int>(i) < Count(); }

    // Adds in sorted position (after equal texts) or at the end; returns the index.
    int Add(std::string text, bool sorted);
    // Inserts at index (-1: the end); -1 when the index is past the end.
    int Insert(int index, std::string text);
    // Removes an item; returns the count left, or -1 for a bad index.
    int Delete(int index);
    void Reset() {
        items.clear();
        cur = -1;
    }
    // The first item after `start` (-1 or out of range: from the beginning)
    // whose text starts with (or, exact, equals) text, ignoring ASCII case;
    // the search wraps around. -1 when none.
    int Find(int start, const std::string& text, bool exact) const;
    // Moves `to` (an item, or -1 for none) as the key does: Down and Up one
    // item (from none: to the first), Home and End to the first and the last.
    // False, with `to` as it was, for any other key.
    bool MoveByKey(WPARAM key, int& to) const;
};

} // namespace ctl::detail
