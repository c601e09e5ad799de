#include "controllers/transactions_controller/export_file.hpp"

#include "platform/files.hpp"

namespace quillmoor::app::controllers::transactions_controller {

ExportWrite write_export_file(const std::filesystem::path& folder, std::string_view name, std::string_view bytes) {
    const auto written = platform::write_new_file(folder, name, bytes);
    if (written) return ExportWrite::Written;
    return written.error().kind == IoError::Kind::AlreadyExists ? ExportWrite::AlreadyExists : ExportWrite::Failed;
}

}  // namespace quillmoor::app::controllers::transactions_controller
