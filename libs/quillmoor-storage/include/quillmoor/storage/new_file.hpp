#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "quillmoor/storage/file_descriptor.hpp"

// A new file of a folder written piece by piece, that takes its name only once whole:
// the bytes go to a hidden temporary of the same folder, are flushed to the disk, and
// only then take the name, which never replaces anything already there (a file, a
// folder or a link of that name, even a dangling one, gives errc::file_exists). After a
// crash the folder holds the whole file or none, at worst with a leftover hidden
// temporary; a file abandoned before its end (its owner dropped without `finish`) leaves
// nothing. The file is readable by its owner only (0600).
namespace quillmoor::storage::new_file {

class NewFile {
public:
    // Opens the temporary for the file `name` of `folder`. `name` must be one file name
    // (no separator, not "." or ".."): anything else is errc::invalid_argument; a name
    // already taken is errc::file_exists, here and again when the file takes it.
    [[nodiscard]] static std::expected<NewFile, std::error_code> create(const std::filesystem::path& folder,
                                                                        std::string_view name) noexcept;

    NewFile(NewFile&& other) noexcept
        : directory_(std::move(other.directory_)), file_(std::move(other.file_)),
          temporary_(std::exchange(other.temporary_, std::string{})), name_(std::move(other.name_)) {}
    NewFile& operator=(NewFile&& other) = delete;
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    // Removes the temporary of a file that was not finished.
    ~NewFile();

    // Writes the bytes after those already written.
    [[nodiscard]] std::error_code append(std::string_view bytes) noexcept;
    // Flushes the file, closes it and gives it its name. On failure nothing is left, the
    // temporary included.
    [[nodiscard]] std::error_code finish() && noexcept;

private:
    NewFile(FileDescriptor directory, FileDescriptor file, std::string temporary, std::string name) noexcept
        : directory_(std::move(directory)), file_(std::move(file)), temporary_(std::move(temporary)),
          name_(std::move(name)) {}

    FileDescriptor directory_;
    FileDescriptor file_;
    std::string temporary_;  // empty once nothing is left to remove
    std::string name_;
};

}  // namespace quillmoor::storage::new_file
