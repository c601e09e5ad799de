#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/backup_file_system.hpp"

namespace quillmoor::app::platform {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) noexcept : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int get() const noexcept { return fd_; }
    // Closes now, so that a failing close (a delayed write error) is seen.
    [[nodiscard]] int close() noexcept {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

}  // namespace

IoResult<std::filesystem::path> canonical_data_file_path(const std::filesystem::path& path) {
    // One rule for every canonical path of the program: the backups and the restore
    // journal name their files by the same form.
    auto canonical = storage::backup_file_system::canonical_target(path);
    if (!canonical) return io_fail(IoError::Kind::InvalidInput, "cannot canonicalise " + path.string());
    return std::move(*canonical);
}

bool exists_following_links(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool is_existing_non_folder(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

IoResult<void> create_new_file(const std::filesystem::path& path) {
    // The same exclusive, private creation as the backups' own files.
    if (const auto error = storage::backup_file_system::create_exclusive(path)) {
        return std::unexpected(IoError::from_errno(error.value(), "cannot create " + path.string()));
    }
    return {};
}

IoResult<std::optional<std::string>> read_text_file(const std::filesystem::path& path) {
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.get() < 0) {
        if (errno == ENOENT) return std::optional<std::string>{};
        return std::unexpected(IoError::from_errno(errno, "cannot open " + path.string()));
    }
    std::string text;
    char buffer[8192];
    while (true) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(IoError::from_errno(errno, "cannot read " + path.string()));
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    if (!domain::is_valid_utf8(text)) {
        return io_fail(IoError::Kind::InvalidData, "stream did not contain valid UTF-8");
    }
    return std::optional<std::string>{std::move(text)};
}

IoResult<void> write_whole_file(const std::filesystem::path& path, std::string_view bytes, bool flush_to_disk) {
    Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
    if (file.get() < 0) return std::unexpected(IoError::from_errno(errno, "cannot open " + path.string()));
    while (!bytes.empty()) {
        const ssize_t wrote = ::write(file.get(), bytes.data(), bytes.size());
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return std::unexpected(IoError::from_errno(errno, "cannot write " + path.string()));
        }
        bytes.remove_prefix(static_cast<std::size_t>(wrote));
    }
    if (flush_to_disk && ::fsync(file.get()) != 0) {
        return std::unexpected(IoError::from_errno(errno, "cannot flush " + path.string()));
    }
    if (file.close() != 0) return std::unexpected(IoError::from_errno(errno, "cannot write " + path.string()));
    return {};
}

}  // namespace quillmoor::app::platform
