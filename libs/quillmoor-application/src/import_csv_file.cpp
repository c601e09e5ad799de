#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "quillmoor/application/household_service.hpp"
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
    // Opened without waiting, so that a FIFO with no writer cannot hold the task;
    // everything after is judged on the open descriptor, never on the path again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return std::unexpected(errno == EISDIR ? ImportFileRefusal::Unreadable : ImportFileRefusal::Inaccessible);
    const std::unique_ptr<int, void (*)(int*)> closer{new int{fd}, [](int* owned) {
                                                          ::close(*owned);
                                                          delete owned;
                                                      }};
    struct stat metadata {};
    if (::fstat(fd, &metadata) != 0) return std::unexpected(ImportFileRefusal::Inaccessible);
    // A folder, a device or a pipe is no file to import.
    if (!S_ISREG(metadata.st_mode)) return std::unexpected(ImportFileRefusal::Unreadable);
    if (metadata.st_size < 0 || static_cast<std::uintmax_t>(metadata.st_size) > max_import_file_bytes)
        return std::unexpected(ImportFileRefusal::TooLarge);

    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(metadata.st_size));
    char buffer[64 * 1024];
    // At most one byte past the limit is read: a file that grew since it was
    // measured is refused rather than held in memory.
    while (bytes.size() <= max_import_file_bytes) {
        const std::size_t wanted = std::min(sizeof buffer, max_import_file_bytes + 1 - bytes.size());
        const ssize_t got = ::read(fd, buffer, wanted);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(ImportFileRefusal::Unreadable);
        }
        if (got == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return std::unexpected(ImportFileRefusal::TooLarge);
}

Result<std::vector<ImportHistoryEntry>> list_import_history(storage::Executor executor) {
    return executor.read_consistently([&](storage::Connection& connection) -> Result<std::vector<ImportHistoryEntry>> {
        auto household = household_service::current_household(connection);
        if (!household) return fail(std::move(household.error()));
        return storage::import_repository::list_history(connection, household->id());
    });
}

}  // namespace quillmoor::application::import_csv
