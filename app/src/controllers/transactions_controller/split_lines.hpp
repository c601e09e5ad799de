#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/transactions_controller/page_state.hpp"

// The split lines of the transaction editor: kept as typed, shown, and summed against the
// editor's amount.
namespace quillmoor::app::controllers::transactions_controller {

class SplitLines : public PagePart {
public:
    using PagePart::PagePart;

    // The handlers of the split lines: each changes the lines, shows them and computes
    // the summary again (an out-of-range row changes nothing). A line being typed is
    // updated in its row, so the field keeps the focus.
    void add_split_line() const;
    void remove_split_line(int row) const;
    void update_split_line(int row, int category_choice, const QString& amount) const;
    // The editor's amount as typed: the total the lines must add up to.
    void set_split_total_text(const QString& amount) const;
    // No split line and no total (a new opening, a saved transaction).
    void reset_splits() const;
    // Writes the total, allocated and remaining texts, the message and the complete
    // flag, in the currency of the editor's account (EUR when none is chosen).
    void refresh_split_summary() const;
    // Fills the lines from a stored transaction of two or more splits (none otherwise)
    // with `amount_text` as their total, offered the categories `ids`.
    void load_split_lines(const domain::StandardTransaction& row, const std::vector<domain::EntityId>& ids,
                          const QString& amount_text) const;
    // Moves each line's category from the choices `old_ids` to the same category in `new_ids`.
    void remap_split_lines(const std::vector<domain::EntityId>& old_ids,
                           const std::vector<domain::EntityId>& new_ids) const;
    // Whether the editor splits its amount.
    [[nodiscard]] bool has_split_lines() const;

private:
    // Shows `lines` as a new model of the window's split lines.
    static void publish_split_lines(MainWindow& window, const std::vector<SplitLine>& lines);
};

}  // namespace quillmoor::app::controllers::transactions_controller
