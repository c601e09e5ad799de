#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace quillmoor::app {

// The failure of a file or process operation of the shell: a kind callers can test,
// the operating system's error number when there was one, and a short English text.
struct IoError {
    enum class Kind : std::uint8_t { NotFound, AlreadyExists, PermissionDenied, InvalidInput, InvalidData, Other };

    Kind kind = Kind::Other;
    std::string message;
    int os_error = 0;

    // Kind and message from an errno value; `context` says what was being done.
    [[nodiscard]] static IoError from_errno(int error_number, std::string_view context);

    // `Io { kind: NotFound, message: "...", os_error: 2 }`: printed when the program ends on it.
    [[nodiscard]] std::string debug() const;

    friend bool operator==(const IoError&, const IoError&) = default;
};

template <typename T>
using IoResult = std::expected<T, IoError>;

[[nodiscard]] inline std::unexpected<IoError> io_fail(IoError::Kind kind, std::string message) {
    return std::unexpected(IoError{kind, std::move(message), 0});
}

}  // namespace quillmoor::app
