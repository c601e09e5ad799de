/*
 * Keeps one record per editor name and reduces them to two window-wide flags. A change of state or
 * a removal ends in sum_up(), which signals a flag only when its total flips.
 */
#include "unsaved_edits.hpp"

#include <algorithm>

namespace quillmoor::app {

QString UnsavedEdits::taken(const QString& name, const QString& opening) const {
    // A record counts only for the opening it was made with: values remembered for "a" give an
    // empty string when asked for "b".
    const auto editor = editors_.constFind(name);
    return editor != editors_.cend() && editor->opening == opening ? editor->taken : QString();
}

void UnsavedEdits::remember(const QString& name, const QString& opening, const QString& taken) {
    // Creates the record if it is missing, so this and set_state() may come in either order.
    Editor& editor = editors_[name];
    editor.opening = opening;
    editor.taken = taken;
}

void UnsavedEdits::set_state(const QString& name, bool unsaved, bool asking) {
    Editor& editor = editors_[name];
    editor.unsaved = unsaved;
    editor.asking = asking;
    sum_up();
}

void UnsavedEdits::forget(const QString& name) {
    editors_.remove(name);
    sum_up();
}

void UnsavedEdits::sum_up() {
    const bool unsaved = std::ranges::any_of(editors_, [](const Editor& editor) { return editor.unsaved; });
    const bool asking = std::ranges::any_of(editors_, [](const Editor& editor) { return editor.asking; });
    if (unsaved != unsaved_) {
        unsaved_ = unsaved;
        emit unsaved_changed();
    }
    if (asking != asking_) {
        asking_ = asking;
        emit asking_changed();
    }
}

}  // namespace quillmoor::app
