/*
 * Writes a file under a temporary name and gives it its final name only once the content is
 * complete and synced, without replacing anything that holds that name. The order is create, then
 * append as often as needed, then finish on an rvalue. All names are resolved against one open
 * folder descriptor. If finish is not reached or fails, the temporary file is removed.
 */
#include "quillmoor/storage/new_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <new>
#include <utility>

#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/file_fault_seam.hpp"

namespace quillmoor::storage::new_file {

namespace {

// Must be called straight after the failing system call, before another one can change errno.
std::error_code last_error() noexcept { return {errno, std::generic_category()}; }

using file_fault_seam::Operation;
std::error_code injected(Operation operation) noexcept { return file_fault_seam::before(operation); }

}  // namespace

std::expected<NewFile, std::error_code> NewFile::create(const std::filesystem::path& folder,
                                                        std::string_view name) noexcept {
    // One name inside the folder: nothing that leads elsewhere.
    if (name.empty() || name == "." || name == ".." || name.find_first_of(std::string_view{"/\0", 2}) != name.npos ||
        folder.native().find('\0') != std::string::npos) {
        return std::unexpected(std::make_error_code(std::errc::invalid_argument));
    }
    try {
        std::string final_name{name};
        // Both names are taken relative to this one folder, whatever happens to its path meanwhile.
        FileDescriptor directory{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        if (!directory.valid()) return std::unexpected(last_error());
        struct stat existing {};
        // An early refusal that saves writing the content for nothing; the name may still be taken
        // later, so finish decides again. Links are not followed, so even a dangling one counts as
        // taken.
        if (::fstatat(directory.get(), final_name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
            return std::unexpected(std::make_error_code(std::errc::file_exists));
        }
        if (auto error = injected(Operation::create)) return std::unexpected(error);
        std::string temporary;
        FileDescriptor file;
        // O_EXCL makes openat fail rather than open an existing file, and only that clash is
        // retried, with a fresh id. Any other error ends the attempt at once.
        for (int attempt = 0; attempt < 8 && !file.valid(); ++attempt) {
            temporary = ".quillmoor-" + domain::EntityId::generate().to_string() + ".tmp";
            file = FileDescriptor{::openat(directory.get(), temporary.c_str(),
                                           O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600)};
            if (!file.valid() && errno != EEXIST) return std::unexpected(last_error());
        }
        if (!file.valid()) return std::unexpected(std::make_error_code(std::errc::file_exists));
        return NewFile{std::move(directory), std::move(file), std::move(temporary), std::move(final_name)};
    } catch (const std::bad_alloc&) {
        return std::unexpected(std::make_error_code(std::errc::not_enough_memory));
    }
}

NewFile::~NewFile() {
    // An empty temporary_ means there is nothing left to remove, which is the state finish leaves
    // behind.
    if (!temporary_.empty() && directory_.valid()) ::unlinkat(directory_.get(), temporary_.c_str(), 0);
}

std::error_code NewFile::append(std::string_view bytes) noexcept {
    if (!file_.valid()) return std::make_error_code(std::errc::bad_file_descriptor);
    return file_.write_all(bytes);
}

std::error_code NewFile::finish() && noexcept {
    if (!file_.valid()) return std::make_error_code(std::errc::bad_file_descriptor);
    // Synced before the rename, so that the final name does not appear ahead of its content. The
    // file is closed even if the sync failed, and the first error is the one reported.
    std::error_code error = file_.sync();
    const std::error_code closed = file_.close();
    if (!error) error = closed;
    if (!error) error = injected(Operation::rename);
    const int dir = directory_.get();
    if (!error && ::renameat2(dir, temporary_.c_str(), dir, name_.c_str(), RENAME_NOREPLACE) != 0) {
        error = last_error();
        // Only errors saying the operation is unsupported lead to the link; a taken name is
        // reported as it is.
        if (error == std::errc::invalid_argument || error == std::errc::function_not_supported) {
            // A file system without the no-replace rename: a new hard link refuses a taken name too.
            error = ::linkat(dir, temporary_.c_str(), dir, name_.c_str(), 0) == 0 ? std::error_code{} : last_error();
            // After linking, the file has two names, and dropping the temporary one leaves the
            // final name in place.
            if (!error) ::unlinkat(dir, temporary_.c_str(), 0);
        }
    }
    if (error) {
        ::unlinkat(dir, temporary_.c_str(), 0);
        // Cleared so that the destructor does not unlink the name a second time.
        temporary_.clear();
        return error;
    }
    temporary_.clear();
    // The new name itself reaches the disk; the file is complete either way.
    (void)directory_.sync();
    return {};
}

}  // namespace quillmoor::storage::new_file
