#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string_view>

#include "quillmoor/storage/new_file.hpp"

// Writing the CSV export to the folder the user chose.
namespace quillmoor::app::controllers::transactions_controller {

enum class ExportWrite : std::uint8_t { Written, AlreadyExists, Failed };

// The new file `name` of `folder`, written in pieces, that takes its name only once
// whole and never over a file, a folder or a link of that name (AlreadyExists),
// readable by its owner only, like the data file it comes from. Dropped before `finish`
// it leaves nothing in the folder. A `name` that is not one plain file name fails.
// Blocking: run it on the blocking pool.
class ExportFile {
public:
    [[nodiscard]] static std::expected<ExportFile, ExportWrite> create(const std::filesystem::path& folder,
                                                                       std::string_view name);
    // False when the bytes could not be written (Failed).
    [[nodiscard]] bool append(std::string_view bytes);
    [[nodiscard]] ExportWrite finish() &&;

private:
    explicit ExportFile(storage::new_file::NewFile file) : file_(std::move(file)) {}
    storage::new_file::NewFile file_;
};

// Writes `bytes` as the new file `name` of `folder` in one piece, as ExportFile does.
[[nodiscard]] ExportWrite write_export_file(const std::filesystem::path& folder, std::string_view name,
                                            std::string_view bytes);

}  // namespace quillmoor::app::controllers::transactions_controller
