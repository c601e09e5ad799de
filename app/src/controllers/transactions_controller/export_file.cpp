/*
 * Turns the results of the storage layer's new-file writer into the three outcomes the export
 * reports. Calls go create, append as often as needed, then finish; a failed step returns before
 * finish, so the file never takes its name.
 */
#include "controllers/transactions_controller/export_file.hpp"

#include <system_error>
#include <utility>

namespace quillmoor::app::controllers::transactions_controller {
namespace {

ExportWrite outcome_of(const std::error_code& error) {
    if (!error) return ExportWrite::Written;
    return error == std::errc::file_exists ? ExportWrite::AlreadyExists : ExportWrite::Failed;
}

}  // namespace

std::expected<ExportFile, ExportWrite> ExportFile::create(const std::filesystem::path& folder, std::string_view name) {
    auto file = storage::new_file::NewFile::create(folder, name);
    if (!file) return std::unexpected(outcome_of(file.error()));
    return ExportFile{std::move(*file)};
}

bool ExportFile::append(std::string_view bytes) { return !file_.append(bytes); }

// The name is taken here, so AlreadyExists can still come after a create and appends that went
// well.
ExportWrite ExportFile::finish() && { return outcome_of(std::move(file_).finish()); }

ExportWrite write_export_file(const std::filesystem::path& folder, std::string_view name, std::string_view bytes) {
    auto file = ExportFile::create(folder, name);
    if (!file) return file.error();
    if (!file->append(bytes)) return ExportWrite::Failed;
    return std::move(*file).finish();
}

}  // namespace quillmoor::app::controllers::transactions_controller
