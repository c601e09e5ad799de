/*
 * Wraps the POSIX calls with which backups look up, create, rename, flush and delete files and
 * folders. Lookups answer with an empty optional when they cannot tell, and changing calls return
 * an error code that is empty on success. The direct create and rename calls ask file_fault_seam
 * first and stop if it supplies an error. Deleting a tree goes through open folder descriptors,
 * from remove_tree into the recursive clear_folder, so that links inside are removed and not
 * entered.
 */
#include "quillmoor/storage/backup_file_system.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/file_descriptor.hpp"
#include "quillmoor/storage/file_fault_seam.hpp"
#include "quillmoor/storage/new_file.hpp"

namespace quillmoor::storage::backup_file_system {

namespace {

// Call it right after the failed call, before anything else can overwrite errno.
std::error_code last_error() noexcept { return {errno, std::generic_category()}; }

using file_fault_seam::Operation;
std::error_code injected(Operation operation) noexcept { return file_fault_seam::before(operation); }

fs::path parent_or_current(const fs::path& path) {
    fs::path parent = path.parent_path();
    // A bare name such as "a.db" has an empty parent, which cannot be opened; "." stands for the
    // same folder.
    return parent.empty() ? fs::path{"."} : parent;
}

// Removes everything under the open folder `dir`, never following links.
std::error_code clear_folder(int dir) noexcept {
    // closedir also closes the descriptor it was given, so the listing gets a duplicate and dir
    // stays usable for the deletions below.
    const int listing_fd = ::dup(dir);
    if (listing_fd < 0) return last_error();
    DIR* listing = ::fdopendir(listing_fd);
    if (listing == nullptr) {
        // Saved first, because close may change errno.
        const auto error = last_error();
        ::close(listing_fd);
        return error;
    }
    // All names are collected before the first deletion, so the folder does not change while it is
    // being read.
    std::vector<std::string> names;
    // readdir returns null both at the end and on failure; only an errno cleared beforehand tells
    // the two apart.
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
        // Storing the name may have touched errno, so it is cleared again before the next readdir.
        errno = 0;
    }
    const int read_error = errno;
    ::closedir(listing);
    if (read_error != 0) return {read_error, std::generic_category()};

    // One failure does not end the loop: as much as possible is removed, and the first cause is
    // what the caller gets.
    std::error_code first_error;
    for (const auto& name : names) {
        struct stat info {};
        if (::fstatat(dir, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            // An entry that vanished in the meantime is already in the wanted state.
            if (errno != ENOENT && !first_error) first_error = last_error();
            continue;
        }
        if (S_ISDIR(info.st_mode)) {
            // If the folder was swapped for a link after fstatat, O_NOFOLLOW makes this open fail
            // and the walk stays inside the tree.
            FileDescriptor child{::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
            if (!child.valid()) {
                if (!first_error) first_error = last_error();
                continue;
            }
            if (auto error = clear_folder(child.get()); error && !first_error) first_error = error;
            // Only an empty folder can be removed, so this fails too when clearing it failed;
            // first_error then still holds the original cause.
            if (::unlinkat(dir, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT && !first_error) {
                first_error = last_error();
            }
        } else if (::unlinkat(dir, name.c_str(), 0) != 0 && errno != ENOENT && !first_error) {
            first_error = last_error();
        }
    }
    return first_error;
}

}  // namespace

std::optional<EntryType> entry_type(const fs::path& path) noexcept {
    struct stat info {};
    // lstat describes a link itself, so a dangling link counts as an existing entry.
    if (::lstat(path.c_str(), &info) != 0) {
        // ENOTDIR means a file stands where a folder is needed, as in "a.db/x", so nothing can
        // exist at the path. Other errors leave the question open.
        if (errno == ENOENT || errno == ENOTDIR) return EntryType::Missing;
        return std::nullopt;
    }
    if (S_ISREG(info.st_mode)) return EntryType::Regular;
    if (S_ISDIR(info.st_mode)) return EntryType::Directory;
    if (S_ISLNK(info.st_mode)) return EntryType::SymbolicLink;
    return EntryType::Other;
}

std::optional<bool> entry_exists(const fs::path& path) noexcept {
    const auto type = entry_type(path);
    // Not knowing is kept apart from "does not exist", so a caller must not treat an empty answer
    // as a free name.
    if (!type) return std::nullopt;
    return *type != EntryType::Missing;
}

std::optional<std::uint64_t> file_size(const fs::path& path) noexcept {
    struct stat info {};
    // Follows links, unlike entry_type: the size is that of the target.
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

std::optional<fs::path> canonical_target(const fs::path& path) {
    std::error_code error;
    if (const auto status = fs::status(path, error); !error && fs::exists(status)) {
        auto canonical = fs::canonical(path, error);
        if (error) return std::nullopt;
        return canonical;
    }
    // The target is not there yet, so only its folder is resolved and must exist. With "link"
    // pointing to /data, "link/new.db" becomes "/data/new.db".
    const fs::path name = path.filename();
    // These do not name a new file; a path ending in a separator gives the empty name.
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    auto folder = fs::canonical(parent_or_current(path), error);
    if (error) return std::nullopt;
    return folder / name;
}

bool same_path(const fs::path& left, const fs::path& right) {
    if (left.native() == right.native()) return true;
    // Iteration yields the root and each name; repeated separators are folded,
    // a trailing one gives an empty last element, which does not count.
    const auto components = [](const fs::path& path) {
        std::vector<std::string> out;
        for (const auto& part : path) {
            if (!part.empty()) out.push_back(part.native());
        }
        return out;
    };
    // Compares text only, without asking the disk: "/a//b/" and "/a/b" both give "/", "a", "b".
    // Links are not resolved, so pass canonical paths where they matter.
    return components(left) == components(right);
}

std::error_code rename_no_replace(const fs::path& from, const fs::path& to) noexcept {
    if (auto error = injected(Operation::rename)) return error;
    // The check for an existing target and the rename are one step in the kernel, so no other
    // process can create the target in between.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0) return last_error();
    return {};
}

std::error_code rename_replace(const fs::path& from, const fs::path& to) noexcept {
    if (auto error = injected(Operation::rename)) return error;
    // An existing file at the target is replaced in one step; others see either the old file or
    // the new one.
    if (::rename(from.c_str(), to.c_str()) != 0) return last_error();
    return {};
}

std::error_code sync_file(const fs::path& path) noexcept {
    FileDescriptor fd{::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW)};
    if (!fd.valid()) return last_error();
    if (auto error = fd.sync()) return error;
    return fd.close();
}

// Flushing a folder makes the names created, renamed or removed in it durable, which syncing the
// file alone does not promise.
std::error_code sync_folder(const fs::path& folder) noexcept {
    FileDescriptor fd{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (!fd.valid()) return last_error();
    if (auto error = fd.sync()) return error;
    return fd.close();
}

std::error_code sync_parent(const fs::path& path) noexcept { return sync_folder(parent_or_current(path)); }

std::error_code create_exclusive(const fs::path& path) noexcept {
    if (auto error = injected(Operation::create)) return error;
    // O_EXCL fails when anything has the name already, even a dangling link. The file is readable
    // and writable by its owner only.
    FileDescriptor fd{::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (!fd.valid()) return last_error();
    return fd.close();
}

std::error_code create_with_content(const fs::path& path, std::string_view bytes) noexcept {
    if (auto error = injected(Operation::create)) return error;
    FileDescriptor fd{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (!fd.valid()) return last_error();
    std::error_code error = fd.write_all(bytes);
    if (!error) error = fd.sync();
    // Closed whatever happened before, but an earlier write or sync error takes precedence over
    // the one from closing.
    const std::error_code closed = fd.close();
    if (!error) error = closed;
    // O_EXCL proved that this call made the file, so removing the partial one cannot hit somebody
    // else's.
    if (error) ::unlink(path.c_str());
    return error;
}

std::error_code write_new_file(const fs::path& folder, std::string_view name, std::string_view bytes) noexcept {
    auto file = new_file::NewFile::create(folder, name);
    if (!file) return file.error();
    if (auto error = file->append(bytes)) return error;
    return std::move(*file).finish();
}

std::error_code create_folder(const fs::path& path) noexcept {
    if (auto error = injected(Operation::create)) return error;
    // A folder that exists already is an error here, in contrast to create_folders.
    if (::mkdir(path.c_str(), 0700) != 0) return last_error();
    return {};
}

std::error_code create_folders(const fs::path& path) noexcept {
    if (const auto type = entry_type(path); type && *type == EntryType::Directory) return {};
    const fs::path parent = path.parent_path();
    // The recursion ends at an empty parent for relative paths and at the root, whose parent is
    // itself.
    if (!parent.empty() && parent != path) {
        if (auto parent_error = create_folders(parent)) return parent_error;
    }
    if (auto error = injected(Operation::create)) return error;
    // Another process may have made the folder since the first look, so EEXIST passes; the check
    // after it refuses a file or a link under that name.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return last_error();
    const auto type = entry_type(path);
    if (!type || *type != EntryType::Directory) return std::make_error_code(std::errc::not_a_directory);
    // Runs once per new level, outermost first, so each new name is flushed in its parent.
    return sync_parent(path);
}

std::error_code remove_file(const fs::path& path) noexcept {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return last_error();
    return {};
}

std::error_code remove_tree(const fs::path& path) noexcept {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? std::error_code{} : last_error();
    // A link given as the path is itself removed, and its target stays.
    if (!S_ISDIR(info.st_mode)) return remove_file(path);
    {
        // The block closes the descriptor before rmdir removes the emptied folder.
        FileDescriptor dir{::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
        if (!dir.valid()) return last_error();
        if (auto error = clear_folder(dir.get())) return error;
    }
    if (::rmdir(path.c_str()) != 0 && errno != ENOENT) return last_error();
    return {};
}

std::optional<std::string> read_file_no_follow(const fs::path& path) {
    // Non-blocking, so a planted pipe cannot stall the caller; it is then refused
    // as not a regular file.
    FileDescriptor fd{::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (!fd.valid()) return std::nullopt;
    struct stat info {};
    // Examines the opened descriptor and not the path, so the file that was checked is the one
    // that is read.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::string content;
    char buffer[4096];
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return content;
}

}  // namespace quillmoor::storage::backup_file_system
