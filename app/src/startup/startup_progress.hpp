#pragma once

#include <filesystem>
#include <memory>

#include "quillmoor/storage/backup_restore.hpp"
#include "task_runtime/task_runtime.hpp"
#include "window_hooks.hpp"

namespace quillmoor::app::startup {

// The start-up window's line for a long step of opening the data file (French; the
// window shows it in its language).
[[nodiscard]] std::string_view long_step_line(storage::backup_restore::LongStep step);

struct OpenedAtStart {
    storage::BackupResult<storage::backup_restore::PendingRestoreOutcome> opened;
    // The window was closed meanwhile (by the user or a termination signal): the program
    // ends once the file is closed again.
    bool quit_asked = false;
};

// Applies a pending restore and opens the data file on the blocking pool. When the opening
// announces a long step (the whole file checked after an unclean close, a restore
// applied), the start-up window shows its line, with nothing to choose, until the opening
// ends; otherwise no event is served meanwhile.
[[nodiscard]] OpenedAtStart open_data_file_showing_progress(const std::shared_ptr<task_runtime::TaskRuntime>& runtime,
                                                            const std::filesystem::path& state_file,
                                                            const std::filesystem::path& data_file,
                                                            const WindowHooks& hooks);

}  // namespace quillmoor::app::startup
