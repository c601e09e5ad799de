#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

// Writing the CSV export to the folder the user chose.
namespace quillmoor::app::controllers::transactions_controller {

enum class ExportWrite : std::uint8_t { Written, AlreadyExists, Failed };

// Writes `bytes` as the new file `name` of `folder` through the platform's atomic
// no-replace write: the whole file or nothing, never over a file, a folder or a link of
// that name (AlreadyExists), readable by its owner only, like the data file it comes
// from. A `name` that is not one plain file name fails. Blocking: run it on the
// blocking pool.
[[nodiscard]] ExportWrite write_export_file(const std::filesystem::path& folder, std::string_view name,
                                            std::string_view bytes);

}  // namespace quillmoor::app::controllers::transactions_controller
