/*
 * Works out the per-user data folder from environment variables and creates private folder chains.
 * data_folder() builds on local_app_data() and passes its failure on. Neither lookup touches the
 * disk or caches anything, so creating the folder is a separate call.
 */
#include "platform/data_folder.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace quillmoor::app::platform {

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view{} : std::string_view{value};
}

}  // namespace

IoResult<std::filesystem::path> local_app_data() {
    if (const auto local = environment("LOCALAPPDATA"); !local.empty()) return std::filesystem::path{local};
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const auto xdg = environment("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') {
        return std::filesystem::path{xdg};
    }
    if (const auto home = environment("HOME"); !home.empty()) {
        return std::filesystem::path{home} / ".local" / "share";
    }
    return io_fail(IoError::Kind::NotFound, "application data directory is unavailable");
}

IoResult<std::filesystem::path> data_folder() {
    auto base = local_app_data();
    if (!base) return std::unexpected(std::move(base.error()));
    return *base / "Quillmoor";
}

IoResult<void> create_private_directories(const std::filesystem::path& folder) {
    std::filesystem::path built;
    for (const auto& part : folder) {
        built /= part;
        // The root and the empty last part left by a trailing slash are nothing to create: "/a/b/"
        // splits into "/", "a", "b" and "".
        if (part.empty() || part == "/") continue;
        if (::mkdir(built.c_str(), 0700) == 0) continue;
        // Saved at once, because the stat below may overwrite errno. An existing folder, or a link
        // to one, is accepted; another kind of entry is reported as ENOTDIR.
        const int error_number = errno;
        struct stat info {};
        if (error_number == EEXIST && ::stat(built.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
        return std::unexpected(IoError::from_errno(error_number == EEXIST ? ENOTDIR : error_number,
                                                   "cannot create folder " + built.string()));
    }
    return {};
}

}  // namespace quillmoor::app::platform
