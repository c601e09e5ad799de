#include <sys/stat.h>

#include <fstream>

#include "quillmoor/application/import_csv.hpp"

namespace quillmoor::application::import_csv {

std::string_view message(ImportFileRefusal refusal) noexcept {
    switch (refusal) {
        case ImportFileRefusal::Inaccessible: return "Fichier inaccessible.";
        case ImportFileRefusal::TooLarge: return "Fichier CSV trop volumineux (limite : 50 Mo).";
        case ImportFileRefusal::Unreadable: return "Lecture du fichier impossible.";
    }
    return "Lecture du fichier impossible.";
}

std::expected<std::string, ImportFileRefusal> read_import_file(const std::filesystem::path& path) {
    struct stat metadata {};
    if (::stat(path.c_str(), &metadata) != 0) return std::unexpected(ImportFileRefusal::Inaccessible);
    if (metadata.st_size < 0 || static_cast<std::uintmax_t>(metadata.st_size) > max_import_file_bytes)
        return std::unexpected(ImportFileRefusal::TooLarge);

    std::ifstream in{path, std::ios::binary};
    if (!in) return std::unexpected(ImportFileRefusal::Unreadable);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(metadata.st_size));
    char buffer[64 * 1024];
    while (true) {
        in.read(buffer, sizeof buffer);
        const auto got = static_cast<std::size_t>(in.gcount());
        // A file that grew past the limit since it was measured (or a device that
        // never ends) is refused rather than held in memory.
        if (bytes.size() + got > max_import_file_bytes) return std::unexpected(ImportFileRefusal::TooLarge);
        bytes.append(buffer, got);
        if (!in) break;
    }
    if (in.bad() || !in.eof()) return std::unexpected(ImportFileRefusal::Unreadable);
    return bytes;
}

}  // namespace quillmoor::application::import_csv
