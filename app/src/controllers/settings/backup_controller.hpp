#pragma once

#include <QtCore/QString>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "controllers/controller_context.hpp"
#include "file_browser.hpp"
#include "quillmoor/storage/backup_automatic.hpp"
#include "quillmoor/storage/backup_error.hpp"
#include "quillmoor/storage/backup_inspection.hpp"
#include "quillmoor/storage/database.hpp"

// The backups section and the backup file chooser: a manual backup into a folder the user
// picks, the check of a backup chosen for a restore, and the preparation of its restore,
// which a restart of the program then carries out. One backup operation at a time; only
// the latest operation's result is shown.
namespace quillmoor::app::controllers {

// What the program does once a restore is prepared: the flag tells the entry to start a
// new instance after the event loop, and `end_event_loop` ends it.
struct RestartAfterRestore {
    std::shared_ptr<std::atomic<bool>> requested = std::make_shared<std::atomic<bool>>(false);
    std::function<void()> end_event_loop;
};

// The automatic backup's report into the window's two texts (the last verified backup and
// the current failure); callable from the schedule's thread.
void show_automatic_backup_report(const ControllerContext& context,
                                  const storage::automatic_backup::ScheduleReport& report);
// A run that ended abnormally: the schedule has stopped, the failure stays shown.
void show_automatic_backup_ended(const ControllerContext& context);

class BackupController {
public:
    BackupController(ControllerContext context, storage::Database database, RestartAfterRestore restart);

    // Installs the ten handlers of the backups section and the backup file chooser. Call on
    // the UI thread while the window exists.
    void register_callbacks() const;

    void open_file_chooser(bool create) const;
    void inspect_selected(const QString& path) const;
    void restore() const;
    void create(const QString& file_name) const;
    void browse(file_browser::BrowseAction action, const QString& path) const;
    void set_browse_filter(const QString& text) const;
    void set_show_hidden(bool show_hidden) const;
    void choose_entry(const QString& path, bool is_folder) const;
    void close_dialog() const;

    // What every handler and job of one controller shares.
    struct Shared;

private:
    // Numbers the operation that starts now; only its result will be applied.
    [[nodiscard]] std::uint64_t begin_operation() const;

    ControllerContext context_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace quillmoor::app::controllers
