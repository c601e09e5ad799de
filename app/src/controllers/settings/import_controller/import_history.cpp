/*
 * Prepares the import page's history and its account picker from stored entries and account ids.
 * default_target_index picks the account for a form being opened, while remapped_index carries an
 * existing choice over to a reloaded list. Both answer with positions in the list they are given,
 * so an index is valid only with that same list.
 */
#include "controllers/settings/import_controller/import_history.hpp"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ctime>

#include "controllers/settings/import_controller/shown_text.hpp"
#include "format.hpp"
#include "platform/local_time.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::import_controller {

namespace csv = application::import_csv;

QString account_label(const domain::Account& account) {
    return text_of(account.name() + " (" + account.currency().code() + ")");
}

std::vector<ImportHistoryData> history_rows(std::span<const csv::ImportHistoryEntry> entries) {
    std::vector<ImportHistoryData> rows;
    rows.reserve(entries.size());
    for (const csv::ImportHistoryEntry& entry : entries) {
        // The user's day: an import at 00:30 local time belongs to that local day.
        const auto seconds = std::chrono::floor<std::chrono::seconds>(entry.imported_at).time_since_epoch().count();
        // floor rounds towards the earlier second even before 1970, where a plain cast would round
        // towards zero.
        const domain::CalendarDate day = platform::local_date_time(static_cast<std::time_t>(seconds)).date;
        rows.push_back(ImportHistoryData{shown_cell(entry.account_name), text_of(format::format_count(entry.row_count)),
                                         text_of(format::format_date(day)), shown_cell(entry.source_filename)});
    }
    return rows;
}

int default_target_index(std::span<const domain::EntityId> targets,
                         std::span<const csv::ImportHistoryEntry> newest_first) {
    if (!newest_first.empty()) {
        // Only the newest entry is tried; if its account is gone, older imports are not searched.
        const auto found = std::ranges::find(targets, newest_first.front().account_id);
        if (found != targets.end()) return static_cast<int>(found - targets.begin());
    }
    return 0;
}

int remapped_index(std::span<const domain::EntityId> before, int index, std::span<const domain::EntityId> after) {
    // Covers an empty earlier list: the form's default 0 stays 0 and lands on the first account
    // loaded.
    if (index < 0 || static_cast<std::size_t>(index) >= before.size()) return index;
    const auto found = std::ranges::find(after, before[static_cast<std::size_t>(index)]);
    // With A, B, C before and C, A after, index 2 becomes 0 and index 1 becomes -1, which
    // import_options refuses until an account is chosen.
    return found == after.end() ? -1 : static_cast<int>(found - after.begin());
}

}  // namespace quillmoor::app::controllers::import_controller
