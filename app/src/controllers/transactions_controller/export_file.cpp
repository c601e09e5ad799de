#include "controllers/transactions_controller/export_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "quillmoor/domain/money.hpp"

namespace quillmoor::app::controllers::transactions_controller {

namespace {

// A descriptor closed with its scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    [[nodiscard]] int get() const { return fd_; }
    // Closes now, so that a failure of the close is seen.
    [[nodiscard]] bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Gives the temporary its final name unless that name is taken.
ExportWrite take_name(int folder, const std::string& temporary, const std::string& name) {
    if (::renameat2(folder, temporary.c_str(), folder, name.c_str(), RENAME_NOREPLACE) == 0) {
        return ExportWrite::Written;
    }
    if (errno == EEXIST) return ExportWrite::AlreadyExists;
    if (errno != EINVAL && errno != ENOSYS) return ExportWrite::Failed;
    // A file system without the no-replace rename: a new hard link refuses a taken name too.
    if (::linkat(folder, temporary.c_str(), folder, name.c_str(), 0) != 0) {
        return errno == EEXIST ? ExportWrite::AlreadyExists : ExportWrite::Failed;
    }
    ::unlinkat(folder, temporary.c_str(), 0);
    return ExportWrite::Written;
}

}  // namespace

ExportWrite write_export_file(const std::filesystem::path& folder, std::string_view name, std::string_view bytes) {
    // One name inside the folder: nothing that leads elsewhere.
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string_view{"/\0", 2}) != name.npos ||
        folder.native().find('\0') != std::string::npos) {
        return ExportWrite::Failed;
    }
    const std::string final_name{name};
    // Both names are taken relative to this one folder, whatever happens to its path meanwhile.
    Descriptor directory{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (directory.get() < 0) return ExportWrite::Failed;
    struct stat existing {};
    if (::fstatat(directory.get(), final_name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        return ExportWrite::AlreadyExists;
    }

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temporary = ".quillmoor-export-" + domain::EntityId::generate().to_string() + ".tmp";
        fd = ::openat(directory.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno != EEXIST) return ExportWrite::Failed;
    }
    if (fd < 0) return ExportWrite::Failed;
    Descriptor file{fd};
    bool complete = write_all(file.get(), bytes) && ::fsync(file.get()) == 0;
    complete = file.close() && complete;
    const ExportWrite outcome = complete ? take_name(directory.get(), temporary, final_name) : ExportWrite::Failed;
    if (outcome != ExportWrite::Written) {
        ::unlinkat(directory.get(), temporary.c_str(), 0);
        return outcome;
    }
    // The new name itself reaches the disk; the file is complete either way.
    ::fsync(directory.get());
    return ExportWrite::Written;
}

}  // namespace quillmoor::app::controllers::transactions_controller
