#pragma once

#include <QtCore/QString>

#include <optional>
#include <utility>

// A value a form proposes in a field from what another field holds (a stored loan's remaining
// duration from the date its change takes effect, a new loan's first installment from its start):
// while the user has not typed over it, a change of the field it hangs on derives it again, so
// that the proposal never outlives what it was made of; once typed over, it is the user's and
// nothing the program does changes it.
namespace quillmoor::app::controllers::common {

class FollowedProposal {
public:
    // The program writes `text` as the proposal: called before the field takes it, so that the
    // field's change reads as the program's own.
    void propose(QString text) { proposed_ = std::move(text); }
    // The field's text changed to `now`: any text but the proposal is the user's from now on,
    // even one typed back to the proposal's.
    void field_changed(const QString& now) {
        if (proposed_ && now != *proposed_) proposed_.reset();
    }
    // The field shows a stored value, or a form of another item: nothing is proposed.
    void drop() { proposed_.reset(); }
    // Whether the field still holds the program's proposal.
    [[nodiscard]] bool stands() const { return proposed_.has_value(); }

private:
    std::optional<QString> proposed_;
};

}  // namespace quillmoor::app::controllers::common
