#pragma once

#include <QtCore/QObject>

class QQuickItem;

namespace quillmoor::app::choice_elements {

// A choice whose list opens (the program's combo box, and the category field drawn as one) is
// heard as an expandable box: it declares what opening it does (`expand()`, as a click on it
// opens its list) and whether its list is open (`expanded`). Qt 6.4's interface of a toolkit
// combo box offers no action but the focus and no expandable state, so a screen reader's user
// could open the list only with the keys; the program's interface adds both from these
// declarations, which the shared choice widgets of ui/widgets make once for every choice.

// Whether the item declares `expand()` and `expanded`.
bool expands(const QQuickItem* item);

// Whether its list is open.
bool expanded(const QQuickItem* item);

// Opens its list as a click on it does.
void expand(QQuickItem* item);

// Announces each change of its `expanded` to assistive technology, as a screen reader hears
// a list open and close (once per item, however often its interface is made).
void announce_expanded(QQuickItem* item);

// What tells a screen reader that a choice's list opened or closed: a child of the choice,
// raised by its `expanded`'s change signal.
class ExpandedAnnouncer : public QObject {
    Q_OBJECT

public:
    explicit ExpandedAnnouncer(QQuickItem* choice);

public slots:
    void changed() const;
};

}  // namespace quillmoor::app::choice_elements
