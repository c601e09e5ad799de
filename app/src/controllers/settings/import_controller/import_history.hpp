#pragma once

#include <QtCore/QString>

#include <span>
#include <vector>

#include "main_window_records.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/domain/account.hpp"

// The CSV import's past imports and the accounts a file may go into: the history rows,
// the account choices' labels and which account the form is on after a load.
namespace quillmoor::app::controllers::import_controller {

// "Compte courant (EUR)".
[[nodiscard]] QString account_label(const domain::Account& account);

// One history row per entry, the date in the local time zone.
[[nodiscard]] std::vector<ImportHistoryData> history_rows(
    std::span<const application::import_csv::ImportHistoryEntry> entries);

// The target an import form opens on: the account of the newest import among `targets`,
// else the first (the accounts come by name).
[[nodiscard]] int default_target_index(std::span<const domain::EntityId> targets,
                                       std::span<const application::import_csv::ImportHistoryEntry> newest_first);

// The index of the account chosen before a reload in the new list: the same account
// by id, -1 when it is gone, and the index unchanged when none was chosen before.
[[nodiscard]] int remapped_index(std::span<const domain::EntityId> before, int index,
                                 std::span<const domain::EntityId> after);

}  // namespace quillmoor::app::controllers::import_controller
