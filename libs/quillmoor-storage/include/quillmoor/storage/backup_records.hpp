#pragma once

// The two small JSON records of backup and restore: the identity of a data file
// (which also names its side folders) and the receipt of one automatic backup.
// The written bytes are fixed exactly, since the side folder is a digest of them.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/backup_error.hpp"
#include "quillmoor/storage/digest.hpp"

namespace quillmoor::storage {

// A reader's refusal; the caller decides what it means.
struct RecordRejected {
    std::string reason;
};

struct Identity {
    std::uint32_t version = 2;
    std::filesystem::path target;

    // Version 2 and the canonical path of the data file.
    [[nodiscard]] static BackupResult<Identity> for_data_file(const std::filesystem::path& path);
    // Compact JSON; FileInaccessible when the target is not valid UTF-8.
    [[nodiscard]] BackupResult<std::string> serialize() const;
    // "." + prefix + "-" + SHA-256 of serialize() in hex, in the target's folder.
    [[nodiscard]] BackupResult<std::filesystem::path> side_folder(std::string_view prefix) const;
    // Strict: each key once, nothing unknown; the array form [version, target]
    // too; only whitespace after the record.
    [[nodiscard]] static std::expected<Identity, RecordRejected> deserialize(std::string_view json);

    // Same version and the same target by the component comparison.
    [[nodiscard]] bool same_as(const Identity& other) const;
};

struct Receipt {
    Identity identity;
    domain::EntityId id;
    std::int64_t timestamp = 0;
    Sha256Digest fingerprint{};

    [[nodiscard]] BackupResult<std::string> serialize() const;
    [[nodiscard]] static std::expected<Receipt, RecordRejected> deserialize(std::string_view json);
    // The whole file's bytes: the record and nothing but whitespace after it.
    [[nodiscard]] static std::expected<Receipt, RecordRejected> from_json(std::string_view bytes);
    // <folder>/<id>.json
    [[nodiscard]] std::filesystem::path file_path(const std::filesystem::path& folder) const;
};

// A new temporary file beside the destination, the record written and synced,
// moved to its name without replacing anything (DestinationExists), the folder
// synced; FileInaccessible for every other failure. No partial file remains.
[[nodiscard]] BackupResult<void> write_record_file(const std::filesystem::path& destination,
                                                   const std::variant<Identity, Receipt>& record);

}  // namespace quillmoor::storage
