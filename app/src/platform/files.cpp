/*
 * Wraps POSIX file calls and the backup layer's helpers, turning failures into IoError values, or
 * into false in the two yes-or-no tests. Reading gathers the whole file and checks it before
 * returning any text. Writing runs in a fixed order: create, write, optional sync, close, rename,
 * optional folder sync. The steps before the rename never touch the target.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/backup_file_system.hpp"
#include "quillmoor/storage/file_descriptor.hpp"
#include "quillmoor/storage/file_fault_seam.hpp"

namespace quillmoor::app::platform {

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

// A dangling link or an unreachable path gives false; a device or a pipe gives true, as a plain
// file does.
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
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.get() < 0) {
        // A missing file is an empty optional, not an error, while an existing file of zero bytes
        // gives an empty string.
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
    // Checked only once the file is complete, since a multi-byte character may be split between
    // two 8192-byte reads.
    if (!domain::is_valid_utf8(text)) {
        return io_fail(IoError::Kind::InvalidData, "stream did not contain valid UTF-8");
    }
    return std::optional<std::string>{std::move(text)};
}

IoResult<void> write_whole_file(const std::filesystem::path& path, std::string_view bytes, bool flush_to_disk) {
    // The new content goes to a hidden file of the same folder and replaces the old one by
    // a rename: a full disk or an I/O error half-way leaves the old file whole under its
    // name, never a truncated one.
    namespace seam = storage::file_fault_seam;
    const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path{"."} : path.parent_path();
    // Being in the target's own folder keeps the rename within one directory, and the fresh id
    // keeps two writers from sharing a name: "a.txt" is written as ".a.txt.<id>.tmp".
    const std::filesystem::path temporary =
        folder / ("." + path.filename().string() + "." + domain::EntityId::generate().to_string() + ".tmp");
    // For failures between the creation and the rename, when the hidden file exists and has to go.
    // The error number comes in by value, so the unlink cannot change what is reported.
    const auto failed = [&temporary](int error, std::string context) {
        ::unlink(temporary.c_str());
        return std::unexpected(IoError::from_errno(error, std::move(context)));
    };
    if (const auto error = seam::before(seam::Operation::create)) {
        return std::unexpected(IoError::from_errno(error.value(), "cannot open " + path.string()));
    }
    // O_EXCL refuses a name already taken, so a failed open has created nothing and returns
    // without the unlink.
    FileDescriptor file{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)};
    if (!file.valid()) return std::unexpected(IoError::from_errno(errno, "cannot open " + path.string()));
    if (const auto error = file.write_all(bytes)) return failed(error.value(), "cannot write " + path.string());
    if (flush_to_disk) {
        if (const auto error = file.sync()) return failed(error.value(), "cannot flush " + path.string());
    }
    // Closed before the rename because close can still report a failed write, and by then the old
    // file must not have been replaced.
    if (const auto error = file.close()) return failed(error.value(), "cannot write " + path.string());
    if (const auto error = storage::backup_file_system::rename_replace(temporary, path)) {
        return failed(error.value(), "cannot write " + path.string());
    }
    // The new name is an entry of the folder, which syncing the file does not cover. After the
    // rename no hidden file remains, so this failure bypasses `failed`.
    if (flush_to_disk) {
        if (const auto error = storage::backup_file_system::sync_folder(folder)) {
            return std::unexpected(IoError::from_errno(error.value(), "cannot flush " + path.string()));
        }
    }
    return {};
}

}  // namespace quillmoor::app::platform
