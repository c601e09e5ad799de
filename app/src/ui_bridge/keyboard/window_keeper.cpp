/*
 * Keeps one FocusKeeper for each window in a list that lives across calls.
 */
#include "window_keeper.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "focus_keeper.hpp"

namespace quillmoor::app::keyboard {

WindowKeeper* keeper_of(QQuickWindow* window) {
    static std::vector<std::pair<QPointer<QQuickWindow>, QPointer<FocusKeeper>>> keepers;
    std::erase_if(keepers, [](const auto& known) { return known.first.isNull(); });
    const auto known = std::ranges::find_if(keepers, [&](const auto& entry) { return entry.first == window; });
    // A keeper already destroyed reads as null here: while its window's entry stands, no second
    // one is made.
    if (known != keepers.end()) return known->second.data();
    auto* const keeper = new FocusKeeper(window);
    keepers.emplace_back(window, keeper);
    return keeper;
}

}  // namespace quillmoor::app::keyboard
