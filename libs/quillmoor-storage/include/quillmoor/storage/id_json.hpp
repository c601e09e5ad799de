#pragma once

#include <string>

namespace quillmoor::storage {

// Ids as one JSON array of their texts, for a statement that walks them with json_each
// (one index look-up each; an IN list would be sorted into a temporary index first).
// `text_of` gives an item's id text: stored ids are checked 36-character texts, so
// nothing in them needs escaping.
template <typename Items, typename TextOf>
std::string id_json_array(const Items& items, TextOf text_of) {
    std::string out;
    out.reserve(items.size() * 39 + 2);
    out.push_back('[');
    for (const auto& item : items) {
        if (out.size() > 1) out.push_back(',');
        out.push_back('"');
        out += text_of(item);
        out.push_back('"');
    }
    out.push_back(']');
    return out;
}

}  // namespace quillmoor::storage
