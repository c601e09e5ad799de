#pragma once

#include <filesystem>

#include "platform/io_error.hpp"

// Where the per-user files live: the user's local application-data folder. LOCALAPPDATA
// wins when set (tests and end-to-end runs point it at a temporary folder), else the XDG
// data home.
namespace quillmoor::app::platform {

// LOCALAPPDATA when set and not empty, else $XDG_DATA_HOME when absolute, else
// $HOME/.local/share. NotFound "application data directory is unavailable" when none
// of them gives a folder.
[[nodiscard]] IoResult<std::filesystem::path> local_app_data();

// The program's folder inside local_app_data(): ".../Quillmoor". Not created here.
[[nodiscard]] IoResult<std::filesystem::path> data_folder();

// Creates `folder` and every missing ancestor, each new one readable by the user alone
// (0700): a household's finances must not be readable by other accounts of the machine.
// Folders that exist keep their mode.
[[nodiscard]] IoResult<void> create_private_directories(const std::filesystem::path& folder);

}  // namespace quillmoor::app::platform
