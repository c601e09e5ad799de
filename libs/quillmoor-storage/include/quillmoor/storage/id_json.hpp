#pragma once

#include <string>

namespace quillmoor::storage {

// Ids as one JSON array of their texts, for a statement that walks them with json_each
// (one index look-up each; an IN list would be sorted into a temporary index first).
// `id_of` gives an item's domain::EntityId, written as its 36-character text: nothing in
// it needs escaping.
template <typename Items, typename IdOf>
std::string id_json_array(const Items& items, IdOf id_of) {
    std::string out;
    out.reserve(items.size() * 39 + 2);
    out.push_back('[');
    for (const auto& item : items) {
        if (out.size() > 1) out.push_back(',');
        out.push_back('"');
        id_of(item).fmt(out);
        out.push_back('"');
    }
    out.push_back(']');
    return out;
}

}  // namespace quillmoor::storage
