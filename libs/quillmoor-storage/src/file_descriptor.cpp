/*
 * Wraps one Linux file descriptor: full writes, flushes, and closing exactly once on move,
 * destruction or request. Writes and flushes first ask file_fault_seam::before, whose error is
 * returned in place of the system call. Failures come back as error codes, and calls interrupted
 * by a signal are repeated, except close.
 */
#include "quillmoor/storage/file_descriptor.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "quillmoor/storage/file_fault_seam.hpp"

namespace quillmoor::storage {

namespace {

// Call it straight after the failing call, as a later one may overwrite errno.
std::error_code last_error() noexcept { return {errno, std::generic_category()}; }

// A zero length must return early: sync_file_range reads 0 as "up to the end of the file".
std::error_code sync_range(int fd, std::uint64_t offset, std::uint64_t length, unsigned int flags) noexcept {
    if (length == 0) return {};
    if (auto error = file_fault_seam::before(file_fault_seam::Operation::sync)) return error;
    while (::sync_file_range(fd, static_cast<off_t>(offset), static_cast<off_t>(length), flags) != 0) {
        if (errno != EINTR) return last_error();
    }
    return {};
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
}

std::error_code FileDescriptor::write_all(std::string_view bytes) const noexcept {
    if (bytes.empty()) return {};
    if (auto error = file_fault_seam::before(file_fault_seam::Operation::write)) return error;
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return last_error();
        }
        // A short write is normal: if 4 of 10 bytes went out, the loop goes on with the remaining
        // 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

std::error_code FileDescriptor::write_all_at(std::string_view bytes, std::uint64_t offset) const noexcept {
    if (bytes.empty()) return {};
    if (auto error = file_fault_seam::before(file_fault_seam::Operation::write)) return error;
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR) continue;
            return last_error();
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
        // pwrite leaves the file position alone, so the offset moves by hand: 4 bytes written at
        // 100 continue at 104.
        offset += static_cast<std::uint64_t>(written);
    }
    return {};
}

std::error_code FileDescriptor::sync() const noexcept {
    if (auto error = file_fault_seam::before(file_fault_seam::Operation::sync)) return error;
    while (::fsync(fd_) != 0) {
        if (errno != EINTR) return last_error();
    }
    return {};
}

// Starts writing dirty pages without waiting for them to finish. File metadata is not flushed, so
// this does not replace sync().
std::error_code FileDescriptor::start_writeback(std::uint64_t offset, std::uint64_t length) const noexcept {
    return sync_range(fd_, offset, length, SYNC_FILE_RANGE_WRITE);
}

std::error_code FileDescriptor::wait_writeback(std::uint64_t offset, std::uint64_t length) const noexcept {
    return sync_range(fd_, offset, length,
                      SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
}

std::error_code FileDescriptor::close() noexcept {
    // Clearing fd_ first keeps the destructor from closing the same number again; a second call
    // reports bad_file_descriptor.
    const int fd = std::exchange(fd_, -1);
    if (fd < 0) return std::make_error_code(std::errc::bad_file_descriptor);
    // On Linux the descriptor is released even when close reports EINTR: never retry.
    return ::close(fd) == 0 ? std::error_code{} : last_error();
}

}  // namespace quillmoor::storage
