#pragma once

// The few file-system steps the backup and restore code relies on, on Linux.
// Each is one system call or a short sequence of them; none follows a symbolic
// link where the caller names an entry of its own (a marker, a journal folder,
// a temporary file), so a planted link cannot redirect a write or a removal.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quillmoor::storage::backup_file_system {

namespace fs = std::filesystem;

enum class EntryType : std::uint8_t { Missing, Regular, Directory, SymbolicLink, Other };

// The entry's own type, links not followed; none when it cannot be examined
// (any error other than "does not exist").
[[nodiscard]] std::optional<EntryType> entry_type(const fs::path& path) noexcept;
// Whether anything exists under the name, links not followed; none when the
// question cannot be answered.
[[nodiscard]] std::optional<bool> entry_exists(const fs::path& path) noexcept;
// The size of the file the path names, links followed; none when it cannot be read.
[[nodiscard]] std::optional<std::uint64_t> file_size(const fs::path& path) noexcept;

// The canonical absolute path: an existing path with every link resolved; for
// one that does not exist, the canonical folder joined with the file name
// exactly as given. None when there is no file name or the folder cannot be
// resolved.
[[nodiscard]] std::optional<fs::path> canonical_target(const fs::path& path);
// Component by component, each compared byte for byte.
[[nodiscard]] bool same_path(const fs::path& left, const fs::path& right);

// Renames `from` to `to` only when nothing exists at `to` (errc::file_exists
// otherwise). Does not sync; see sync_parent.
[[nodiscard]] std::error_code rename_no_replace(const fs::path& from, const fs::path& to) noexcept;
// Renames, replacing a file already at `to`.
[[nodiscard]] std::error_code rename_replace(const fs::path& from, const fs::path& to) noexcept;

// Writes the file's data and metadata to stable storage.
[[nodiscard]] std::error_code sync_file(const fs::path& path) noexcept;
// Writes a folder's entries to stable storage: a created, renamed or removed
// entry survives a power loss only once its folder is synced.
[[nodiscard]] std::error_code sync_folder(const fs::path& folder) noexcept;
// sync_folder of the path's parent folder ("." for a bare name).
[[nodiscard]] std::error_code sync_parent(const fs::path& path) noexcept;

// Creates a new empty file, failing when the name exists (a link included), with
// mode 0600: backups and their copies hold the household's data.
[[nodiscard]] std::error_code create_exclusive(const fs::path& path) noexcept;
// Creates a new file exclusively with mode 0600, writes the bytes, syncs it and
// closes it. On failure whatever was created is removed.
[[nodiscard]] std::error_code create_with_content(const fs::path& path, std::string_view bytes) noexcept;
// Writes `bytes` as the new file `name` of `folder`, or nothing at all: the bytes go to
// a hidden temporary file of the same folder, are flushed to the disk, and only then take
// the name, which never replaces anything already there (a file, a folder or a link of
// that name, even a dangling one, gives errc::file_exists). After a crash the folder
// holds the whole file or none, at worst with a leftover hidden temporary. `name` must be
// one file name (no separator, not "." or ".."): anything else is errc::invalid_argument.
// The file is readable by its owner only (0600).
[[nodiscard]] std::error_code write_new_file(const fs::path& folder, std::string_view name,
                                             std::string_view bytes) noexcept;
// Creates one folder (no parents) with mode 0700.
[[nodiscard]] std::error_code create_folder(const fs::path& path) noexcept;
// Creates the folder and its missing parents, the new ones 0700; the final
// entry must end up a real folder, not a link to one.
[[nodiscard]] std::error_code create_folders(const fs::path& path) noexcept;

// Removes one entry that is not a folder (a link itself, never its target).
// A missing entry is success.
[[nodiscard]] std::error_code remove_file(const fs::path& path) noexcept;
// Removes an entry with everything under it, never following a link: a link
// inside is removed as a link. A missing entry is success.
[[nodiscard]] std::error_code remove_tree(const fs::path& path) noexcept;

// Reads the whole file, not following a final link; none on any failure.
[[nodiscard]] std::optional<std::string> read_file_no_follow(const fs::path& path);

}  // namespace quillmoor::storage::backup_file_system
