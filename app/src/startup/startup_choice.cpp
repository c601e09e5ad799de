#include "startup/startup_choice.hpp"

#include "app_state.hpp"
#include "platform/files.hpp"
#include "quillmoor/application/backup_service.hpp"
#include "quillmoor/storage/backup_error.hpp"
#include "quillmoor/storage/backup_inspection.hpp"
#include "quillmoor/storage/backup_restore.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"
#include "startup/startup.hpp"

namespace quillmoor::app::startup {

namespace {

StartupOutcome failed(std::string_view text, StartupRefusedField field = StartupRefusedField::none) {
    return {StartupOutcome::Kind::Failed, std::string(text), {}, {}, field};
}

std::optional<StartupOutcome> create_data_file(const std::filesystem::path& chosen) {
    if (auto created = platform::create_new_file(chosen); !created) {
        // A name taken is the typed name's fault: another one mends it.
        if (created.error().kind == IoError::Kind::AlreadyExists) {
            return failed(file_exists_text, StartupRefusedField::file_name);
        }
        return failed(cannot_create_text);
    }
    // The empty file is not a database yet, so the check of an existing file would
    // refuse it: it is opened directly, which builds the whole schema.
    auto database = storage::Database::lock_and_open(chosen);
    if (!database) return failed(cannot_create_text);
    const auto seeded = ensure_household_and_categories(*database);
    storage::backup_gate::close_database(std::move(*database));
    if (!seeded) return failed(household_failed_text);
    return std::nullopt;
}

std::optional<StartupOutcome> restore_into(const std::filesystem::path& destination,
                                           const std::optional<std::filesystem::path>& selected_backup) {
    if (!selected_backup) return failed(choose_valid_backup_text);
    // Checks the backup in full, then refuses a destination that is taken.
    if (auto copied = application::backup_service::restore_into_new_file(*selected_backup, destination); !copied) {
        // As for a new file, a name taken is the typed name's fault.
        const bool taken = copied.error() == storage::BackupErrorKind::DestinationExists;
        return failed(database_error_text(copied.error()),
                      taken ? StartupRefusedField::file_name : StartupRefusedField::none);
    }
    if (auto problem = check_existing_data_file(destination)) return failed(*problem);
    return std::nullopt;
}

}  // namespace

std::string free_data_file_name(const std::filesystem::path& folder) {
    const auto taken = [&folder](const std::string& name) {
        std::error_code error;
        // A name that cannot be looked at is no better than a taken one.
        const bool exists = std::filesystem::exists(std::filesystem::symlink_status(folder / name, error));
        return exists || (error && error != std::errc::no_such_file_or_directory);
    };
    std::string name = "quillmoor.sqlite";
    for (int number = 2; taken(name) && number < 1000; ++number) {
        name = "quillmoor-" + std::to_string(number) + ".sqlite";
    }
    return name;
}

std::optional<std::string> check_existing_data_file(const std::filesystem::path& path) {
    if (auto valid = application::backup_service::check_data_file(path); !valid) {
        return database_error_text(valid.error());
    }
    namespace restore = storage::backup_restore;
    auto opened = restore::apply_pending_restore(path, {}, restore::CheckedByCaller::InFull);
    if (!opened) return database_error_text(opened.error());
    storage::backup_gate::close_database(std::move(opened->database));
    return std::nullopt;
}

StartupOutcome open_data_file(int choice, const std::filesystem::path& chosen, const std::filesystem::path& state_file,
                              const std::optional<std::filesystem::path>& selected_backup) {
    std::optional<StartupOutcome> refusal;
    switch (choice) {
    case static_cast<int>(StartupChoice::create): refusal = create_data_file(chosen); break;
    // What is said of a file chosen in the listing is said of that file alone.
    case static_cast<int>(StartupChoice::open):
        if (auto problem = check_existing_data_file(chosen))
            refusal = failed(*problem, StartupRefusedField::chosen_file);
        break;
    case static_cast<int>(StartupChoice::import_backup):
        if (auto inspected = application::backup_service::check_backup_file(chosen); !inspected) {
            return failed(database_error_text(inspected.error()), StartupRefusedField::chosen_file);
        }
        return {StartupOutcome::Kind::RestoreSourceAccepted,
                {},
                chosen,
                free_data_file_name(chosen.parent_path()),
                StartupRefusedField::none};
    case static_cast<int>(StartupChoice::restore_location): refusal = restore_into(chosen, selected_backup); break;
    default: return failed(invalid_choice_text);
    }
    if (refusal) return std::move(*refusal);
    if (!app_state::set_last_database_path(state_file, chosen)) return failed(cannot_record_text);
    return {StartupOutcome::Kind::Ready, {}, {}, {}, StartupRefusedField::none};
}

}  // namespace quillmoor::app::startup
