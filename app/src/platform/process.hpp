#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/io_error.hpp"

// Starting processes: the program itself again, and the desktop's URL opener. Never
// through a shell, always with a fixed argument vector, and the child inherits no
// descriptor but the standard three (so it cannot keep the data file's lock).
namespace quillmoor::app::platform {

// The only argument a program started by the program itself may receive.
inline constexpr std::string_view choose_database_argument = "--choose-database";

// The executable this process was started from. Fails when that file was deleted,
// moved or replaced since the start: starting whatever now lies at the old path would
// run another program.
[[nodiscard]] IoResult<std::filesystem::path> own_executable();

// The check behind own_executable: `launch_path` (the path the process was started
// from) must still name the very file `running` names.
[[nodiscard]] IoResult<std::filesystem::path> same_executable(const std::filesystem::path& launch_path,
                                                              const std::filesystem::path& running);

// Starts `executable` with argv[0] = executable and `arguments`, inheriting the
// environment, the current folder and the standard streams, and does not wait for it.
// Returns the child's process id (callers that leave it alone may drop it).
[[nodiscard]] IoResult<int> spawn_detached(const std::filesystem::path& executable,
                                           std::span<const std::string> arguments);

// Starts `executable` as a new instance of the program: with "--choose-database" as its
// only argument when `with_chooser`, otherwise with none, whatever this process was given.
[[nodiscard]] IoResult<void> start_instance(const std::filesystem::path& executable, bool with_chooser);

// start_instance of own_executable().
[[nodiscard]] IoResult<void> relaunch(bool with_chooser);

// Asks the desktop to open an https address in the default browser ("xdg-open"), waits
// for the opener to answer, and fails when it cannot be started or reports a failure.
// Anything but an https address is refused (InvalidInput) before anything starts.
// Blocks: run it off the UI thread.
[[nodiscard]] IoResult<void> open_web_page(std::string_view url);

}  // namespace quillmoor::app::platform
