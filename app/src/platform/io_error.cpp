/*
 * Builds IoError values from errno numbers and renders them as one line of text. from_errno()
 * sorts the number into a coarse kind but keeps the number itself, so detail lost in the kind
 * stays available.
 */
#include "platform/io_error.hpp"

#include <cerrno>
#include <cstring>

namespace quillmoor::app {

namespace {

IoError::Kind kind_of(int error_number) {
    switch (error_number) {
    case ENOENT:
    case ENOTDIR: return IoError::Kind::NotFound;
    case EEXIST: return IoError::Kind::AlreadyExists;
    case EACCES:
    case EPERM:
    case EROFS: return IoError::Kind::PermissionDenied;
    case EINVAL:
    case ENAMETOOLONG: return IoError::Kind::InvalidInput;
    default: return IoError::Kind::Other;
    }
}

std::string_view kind_name(IoError::Kind kind) {
    switch (kind) {
    case IoError::Kind::NotFound: return "NotFound";
    case IoError::Kind::AlreadyExists: return "AlreadyExists";
    case IoError::Kind::PermissionDenied: return "PermissionDenied";
    case IoError::Kind::InvalidInput: return "InvalidInput";
    case IoError::Kind::InvalidData: return "InvalidData";
    case IoError::Kind::Other: return "Other";
    }
    return "Other";
}

}  // namespace

// With ENOENT and "cannot open /a" the kind is NotFound, the message is "cannot open /a: " plus
// the system's text, and os_error is ENOENT.
IoError IoError::from_errno(int error_number, std::string_view context) {
    std::string message{context};
    message += ": ";
    message += std::strerror(error_number);
    return IoError{kind_of(error_number), std::move(message), error_number};
}

std::string IoError::debug() const {
    std::string out = "Io { kind: ";
    out += kind_name(kind);
    out += ", message: \"";
    for (const char c : message) {
        // Quotes and backslashes are escaped so that the message's end stays recognisable inside
        // its quotes.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
    // Zero means that no system call gave a number, as with io_fail, and the field is left out.
    if (os_error != 0) {
        out += ", os_error: ";
        out += std::to_string(os_error);
    }
    out += " }";
    return out;
}

}  // namespace quillmoor::app
