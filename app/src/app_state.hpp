#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io_error.hpp"

// The per-user state file "app-state.json" in the program's data folder: the data file
// used last, the language chosen for the windows and the file chooser's favourite
// folders. Read whole and rewritten whole on every change; nothing is kept in memory.
namespace quillmoor::app::app_state {

// The UI languages in their fixed order; the index is what the windows pass around.
inline constexpr std::array<std::string_view, 5> languages{"fr", "en", "es", "pt", "de"};

// The code at `index`; none for an index outside 0..4.
[[nodiscard]] std::optional<std::string_view> language_code(int index);
// The position of `code` in `languages`, or 0 (French) for any other text.
[[nodiscard]] int language_index(std::string_view code);

struct AppState {
    std::optional<std::filesystem::path> last_database_path;
    // Any text is kept when reading; only the five codes are ever written.
    std::optional<std::string> language;
    std::vector<std::filesystem::path> favorite_directories;

    friend bool operator==(const AppState&, const AppState&) = default;
};

// <data folder>/app-state.json; NotFound "LOCALAPPDATA absent" without a data folder.
[[nodiscard]] IoResult<std::filesystem::path> app_state_path();

// The state in the file; the default state when the file does not exist. Text that is
// not UTF-8, not one JSON object, holds a key twice or a field of the wrong type is
// InvalidData.
[[nodiscard]] IoResult<AppState> read(const std::filesystem::path& path);

// The state's exact bytes: fixed key order, two-space indent, the favourites only when
// there are some, no final line feed. A path that is not UTF-8 is InvalidData.
[[nodiscard]] IoResult<std::string> format(const AppState& state);

// Reads the state, applies `change`, and rewrites the whole file, creating its folder
// (0700) and the file (0600) when missing. An unreadable file is left alone and its
// error returned.
[[nodiscard]] IoResult<void> update(const std::filesystem::path& path, const std::function<void(AppState&)>& change);

// Stores one of the five codes; any other text is InvalidInput "unsupported language"
// and the file is not touched.
[[nodiscard]] IoResult<void> set_language(const std::filesystem::path& path, std::string_view code);

// Replaces the favourites; an empty list removes the key from the file.
[[nodiscard]] IoResult<void> set_favorite_directories(const std::filesystem::path& path,
                                                      std::vector<std::filesystem::path> folders);

// Remembers an existing data file in its canonical form (a missing file is the
// canonicalisation error, file untouched). This update ends every successful choice of a
// data file, so it must not be blocked by a damaged state file: an unreadable file is
// rewritten from the default state with the new path.
[[nodiscard]] IoResult<void> set_last_database_path(const std::filesystem::path& path,
                                                    const std::filesystem::path& data_file);

// The language to show before any data file is open: the stored one when it is one of
// the five codes, else the first of LC_ALL, LC_MESSAGES and LANG that begins with one of
// them (case-sensitive: "de_DE" gives "de", "DE" nothing), else "fr".
[[nodiscard]] std::string_view system_language(const AppState& state);

}  // namespace quillmoor::app::app_state
