/*
 * Chooses the data file to open at start, words storage errors in French and gives an open
 * database its household and categories. The choice goes from the state as read to the remembered
 * path, then to the default path, and a path counts when a file or a restore journal is found for
 * it. Seeding needs an open database and makes the household first, since the mortgage category is
 * built with that household's id. Nothing is kept between calls, and failures come back as result
 * values.
 */
#include "startup.hpp"

#include <sys/stat.h>

#include <algorithm>

#include "platform/data_folder.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/storage/category_repository.hpp"
#include "quillmoor/storage/household_repository.hpp"
#include "platform/files.hpp"
#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/backup_restore.hpp"

namespace quillmoor::app {

namespace app_paths {

IoResult<std::filesystem::path> default_database_path() {
    auto folder = platform::data_folder();
    if (!folder) return std::unexpected(std::move(folder.error()));
    return *folder / "quillmoor.sqlite";
}

}  // namespace app_paths

namespace startup {

namespace {

using application::ApplicationError;
using application::fail;
using application::Result;

// The one read of the household here, none when the file has none yet.
Result<std::optional<domain::Household>> read_household(storage::Executor executor) {
    return storage::household_repository::current_household(executor);
}

// Keeps two failures apart: a read that failed passes its own error on, while a read that found no
// row becomes HouseholdNotFound. Of the two stars at the end, one unwraps the Result and the other
// the optional inside it.
Result<domain::Household> require_household(storage::Executor executor) {
    auto household = read_household(executor);
    if (!household) return fail(std::move(household.error()));
    if (!*household) return fail(ApplicationError::Kind::HouseholdNotFound);
    return std::move(**household);
}

// The journal is looked up only when no file is found, so the usual start stops at the first test.
bool present(const std::filesystem::path& data_file) {
    return platform::is_existing_non_folder(data_file) || pending_restore_exists(data_file);
}

}  // namespace

DataFileChoice choose_database_path(const app_state::AppState& state, const std::filesystem::path& default_path) {
    if (state.last_database_path) {
        if (present(*state.last_database_path)) return DataFileChoice{state.last_database_path, std::nullopt};
        return DataFileChoice{std::nullopt, previous_file_missing};
    }
    if (present(default_path)) return DataFileChoice{default_path, std::nullopt};
    return DataFileChoice{};
}

DataFileChoice choose_database_path_at_start(const IoResult<app_state::AppState>& state,
                                             const std::filesystem::path& default_path) {
    // Must come before the dereference below: a state that holds an error has no value to read.
    if (!state) return DataFileChoice{std::nullopt, state_file_unreadable};
    return choose_database_path(*state, default_path);
}

std::optional<std::filesystem::path> restore_journal_folder(const std::filesystem::path& canonical_path) {
    // A POSIX path is a string of bytes and need not be UTF-8, so it is tested before the journal
    // folder is derived from it.
    if (!domain::is_valid_utf8(canonical_path.native())) return std::nullopt;
    auto folder = storage::backup_restore::pending_restore_dir(canonical_path);
    if (!folder) return std::nullopt;
    return std::move(*folder);
}

bool pending_restore_exists(const std::filesystem::path& data_file) {
    const auto canonical = platform::canonical_data_file_path(data_file);
    if (!canonical) return false;
    const auto folder = restore_journal_folder(*canonical);
    struct stat info {};
    // The folder is tested first, so c_str() is not reached on an empty optional. lstat looks at
    // the entry itself, so even a symbolic link whose target is gone counts as a journal.
    return folder && ::lstat(folder->c_str(), &info) == 0;
}

std::string database_error_text(BackupErrorKind kind) {
    switch (kind) {
        case BackupErrorKind::BackupDamaged:
        case BackupErrorKind::InvalidReferences:
            return "Le fichier sélectionné est endommagé.";
        case BackupErrorKind::NotABackup:
        case BackupErrorKind::IncompatibleMigrations:
            return "Ce fichier n’est pas une base Quillmoor valide.";
        case BackupErrorKind::BackupFromNewerVersion:
            return "Ce fichier de données a été créé avec une version plus récente de Quillmoor.";
        default:
            return std::string{storage::message(kind)};
    }
}

// Household::create can refuse the name before anything is written. An existing household is an
// error here, not a success, so the caller looks first.
Result<domain::Household> create_household(storage::Executor executor, std::string_view name) {
    auto existing = read_household(executor);
    if (!existing) return fail(std::move(existing.error()));
    if (*existing) return fail(ApplicationError::Kind::HouseholdAlreadyExists);
    auto household = domain::Household::create(domain::EntityId::generate(), name);
    if (!household) return fail(household.error());
    // The id and name are bound to the placeholders, so a quote in a name stays plain data. The
    // cause of a failed insert is not passed on: the caller sees Repository.
    auto inserted = executor.run([&](storage::Connection& connection) {
        return storage::execute(connection, "INSERT INTO households (id, name) VALUES (?, ?)",
                                household->id().to_string(), household->name());
    });
    if (!inserted) return fail(ApplicationError::Kind::Repository);
    return std::move(*household);
}

// Looks for the category by preset key, not by label, so one shown under another label still
// counts as there. Needs a household, and fails with HouseholdNotFound without one.
Result<void> ensure_mortgage_preset(storage::Executor executor) {
    auto household = require_household(executor);
    if (!household) return fail(std::move(household.error()));
    auto categories = storage::category_repository::list_categories(executor, *household);
    if (!categories) return fail(std::move(categories.error()));
    for (const auto& category : *categories) {
        // A category without a preset key is passed over before the comparison. The first match
        // returns success, with nothing written.
        if (category.preset_key() && *category.preset_key() == mortgage_preset_key) return {};
    }
    const auto& catalogue = application::category_service::default_catalogue();
    const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                    [](const auto& e) { return e.preset_key == mortgage_preset_key; });
    if (entry == catalogue.end()) return fail(ApplicationError::Kind::Repository);
    // Built in two steps: create makes a category from the label and kind and may refuse them,
    // then with_preset adds the group label and the key that the next run searches for.
    auto category = domain::Category::create(domain::EntityId::generate(), household->id(), entry->label, entry->kind);
    if (!category) return fail(category.error());
    return storage::category_repository::upsert_preset_category(
        executor, entry->preset_key, category->with_preset(entry->group_label, entry->preset_key));
}

Result<void> ensure_household_and_categories(const storage::Database& database) {
    auto household = read_household(database);
    if (!household) return fail(std::move(household.error()));
    // The whole catalogue is merged only for a file that had no household. In a file that has one,
    // other absent presets stay absent and the mortgage category alone is added.
    if (!*household) {
        if (auto created = create_household(database, default_household_name); !created) {
            return fail(std::move(created.error()));
        }
        if (auto merged = application::category_service::ensure_preset_categories(database); !merged) {
            return fail(std::move(merged.error()));
        }
    }
    return ensure_mortgage_preset(database);
}

IoError household_error() {
    return IoError{IoError::Kind::Other, "Impossible d'initialiser les utilisateurs et catégories.", 0};
}

}  // namespace startup

}  // namespace quillmoor::app
