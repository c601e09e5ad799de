#pragma once

// The program's one owner of an open file descriptor. It lives in storage, the lowest
// layer that touches files, so that the backup file layer and the program's own platform
// layer close, write and flush descriptors the same way.

#include <cstdint>
#include <string_view>
#include <system_error>
#include <utility>

namespace quillmoor::storage {

// An open descriptor (or none, -1), closed when its owner goes. Moves, never copies.
class FileDescriptor {
public:
    FileDescriptor() noexcept = default;
    explicit FileDescriptor(int fd) noexcept : fd_(fd < 0 ? -1 : fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    [[nodiscard]] int get() const noexcept { return fd_; }
    [[nodiscard]] bool valid() const noexcept { return fd_ >= 0; }

    // Writes every byte, going on after a short write or an interrupted call.
    [[nodiscard]] std::error_code write_all(std::string_view bytes) const noexcept;
    // Writes every byte at `offset`, the file's position left as it is.
    [[nodiscard]] std::error_code write_all_at(std::string_view bytes, std::uint64_t offset) const noexcept;
    // Flushes the file's data and metadata (or a folder's entries) to the disk.
    [[nodiscard]] std::error_code sync() const noexcept;
    // Starts writing the range's bytes to the disk, without waiting for them. A large file
    // written in one go stays in memory until its sync, which then sends it all at once,
    // and every other sync on the disk meanwhile (a save's commit) waits behind it: a file
    // sent in steps as it is written leaves its sync little to do. Never a sync: the bytes
    // are known to be on the disk only once sync() has returned.
    [[nodiscard]] std::error_code start_writeback(std::uint64_t offset, std::uint64_t length) const noexcept;
    // Waits until the range's bytes, written and started earlier, have reached the disk
    // (the file's metadata not necessarily): what a writer waits for before sending the
    // next step, so that no more than a step or two are ever on their way.
    [[nodiscard]] std::error_code wait_writeback(std::uint64_t offset, std::uint64_t length) const noexcept;
    // Closes now and reports a failed close, which can carry a deferred write error: a
    // file whose close failed must not be taken as written. The descriptor is gone
    // either way; closing none is bad_file_descriptor.
    [[nodiscard]] std::error_code close() noexcept;

private:
    int fd_ = -1;
};

}  // namespace quillmoor::storage
