/*
 * Walks Qt's focus chain, testing each item it comes to, since the chain may also hold hidden or
 * disabled ones.
 */
#include "tab_reach.hpp"

namespace quillmoor::app::keyboard {

bool takes_tab_focus(const QQuickItem* item) {
    return item != nullptr && item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
}

QQuickItem* next_control(QQuickItem* from, bool forward) {
    QQuickItem* next = from;
    // Bounds a chain that never returns to `from`, which must not be null.
    for (int step = 0; step < 10000; ++step) {
        next = next->nextItemInFocusChain(forward);
        if (next == nullptr || next == from) return nullptr;
        if (takes_tab_focus(next)) return next;
    }
    return nullptr;
}

}  // namespace quillmoor::app::keyboard
