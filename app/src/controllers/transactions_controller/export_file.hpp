#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

// Writing the CSV export to the folder the user chose.
namespace quillmoor::app::controllers::transactions_controller {

enum class ExportWrite : std::uint8_t { Written, AlreadyExists, Failed };

// Writes `bytes` as the new file `name` of `folder`, or nothing at all: the bytes go
// to a hidden temporary file of the same folder, are flushed to the disk, and only then
// take the name, which never replaces anything already there (a file, a folder or a
// link of that name gives AlreadyExists). After a crash the folder holds the whole file
// or none, at worst with a leftover hidden temporary. `name` must be one file name
// (no separator, not "." or ".."); anything else fails. The file is readable by its
// owner only, like the data file it comes from. Blocking: run it on the blocking pool.
[[nodiscard]] ExportWrite write_export_file(const std::filesystem::path& folder, std::string_view name,
                                            std::string_view bytes);

}  // namespace quillmoor::app::controllers::transactions_controller
