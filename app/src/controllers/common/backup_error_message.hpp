#pragma once

#include "backup_messages.hpp"
#include "quillmoor/storage/backup_error.hpp"

namespace quillmoor::app {

// The message of a failure `kind`, in French with its translations: the French text is what the
// controllers hand to the window, which shows it in its language.
[[nodiscard]] const MessageTranslation& backup_error_message(storage::BackupErrorKind kind) noexcept;

}  // namespace quillmoor::app
