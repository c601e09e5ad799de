#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io_error.hpp"
#include "quillmoor/storage/file_descriptor.hpp"

// The file operations of the shell, each with a Linux body.
namespace quillmoor::app::platform {

// The one owner of an open descriptor, shared with the backup file layer.
using storage::FileDescriptor;

// The canonical (absolute, links resolved) form of a data file path that may not exist
// yet: an existing path is canonicalised whole; otherwise its parent folder is (or "."
// when it has none) and the file name is appended. A path without a file name (a root,
// or one ending in "." or "..") fails with InvalidInput. Every comparison and record of
// a data file path uses this form.
[[nodiscard]] IoResult<std::filesystem::path> canonical_data_file_path(const std::filesystem::path& path);

// True when the path's metadata can be read, links followed ("something is there").
[[nodiscard]] bool exists_following_links(const std::filesystem::path& path);
// True when the path names an existing entry that is not a folder, links followed.
[[nodiscard]] bool is_existing_non_folder(const std::filesystem::path& path);

// Creates a new, empty file readable by the user alone (0600); fails with AlreadyExists
// when anything (a file, a folder, a dangling link) is at the path.
[[nodiscard]] IoResult<void> create_new_file(const std::filesystem::path& path);

// The whole file as text; none when the file does not exist. Text that is not valid
// UTF-8 is InvalidData.
[[nodiscard]] IoResult<std::optional<std::string>> read_text_file(const std::filesystem::path& path);

// Replaces the file's content with `bytes` (0600), whole or not at all: the bytes go to a
// hidden file of the same folder, optionally flushed to the disk, which then takes the
// name (the folder flushed too). A failure leaves the old file as it was. The folder must
// exist.
[[nodiscard]] IoResult<void> write_whole_file(const std::filesystem::path& path, std::string_view bytes,
                                              bool flush_to_disk);

}  // namespace quillmoor::app::platform
