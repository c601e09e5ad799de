/*
 * Turns backup identities and receipts into compact JSON and reads them back strictly, accepting a
 * record only when its shape and value ranges match exactly. Reading runs in two stages: the
 * parser's events are assembled into a small tree, then the tree is checked field by field and
 * converted. Writing appends text by hand in a fixed key order, because the serialized identity is
 * also hashed to name the folder kept beside a data file. Files are written under a temporary name
 * first and then moved to their destination.
 */
#include "quillmoor/storage/backup_records.hpp"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/backup_file_system.hpp"
#include "quillmoor/storage/backup_snapshot.hpp"

namespace quillmoor::storage {

namespace fs = std::filesystem;

namespace {

// ---- writing

void append_json_string(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        // Plain char may be signed: a UTF-8 byte such as 0xC3 would then be negative and pass the
        // control-character test below, so the comparison uses the unsigned value.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out.push_back(hex[byte >> 4]);
                out.push_back(hex[byte & 0x0f]);
            } else {
                // Bytes from 0x80 up go through unchanged, so the caller must have made sure that
                // the text is valid UTF-8.
                out.push_back(c);
            }
        }
    }
    out.push_back('"');
}

// Shared by both serializers. On false the identity has added nothing, but a receipt's opening
// text is already in the buffer, so the caller must drop the whole string. Key order and the
// absence of spaces are part of the format, since side_folder hashes these bytes.
bool append_identity(std::string& out, const Identity& identity) {
    const std::string& target = identity.target.native();
    if (!domain::is_valid_utf8(target)) return false;
    out += "{\"version\":";
    out += std::to_string(identity.version);
    out += ",\"target\":";
    append_json_string(out, target);
    out.push_back('}');
    return true;
}

// ---- reading: a small tree built from the library's event reader, which keeps
// repeated keys (the document reader would silently keep one of them).

struct Value {
    // The library reports whole numbers without a minus sign as unsigned and those with one as
    // signed, so 5 and -5 arrive as different types. Whole numbers too large for 64 bits arrive as
    // Float.
    enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Object, Array };
    Type type = Type::Null;
    std::int64_t integer = 0;
    std::uint64_t unsigned_integer = 0;
    std::string text;
    // A list of pairs rather than a map, so that fields can see a key's second occurrence and
    // refuse the record.
    std::vector<std::pair<std::string, Value>> members;
    std::vector<Value> items;

    static Value of(Type type) {
        Value v;
        v.type = type;
        return v;
    }
};

// Keeps the containers still open on a stack, innermost last. For {"version":2}, start_object
// pushes an object, key stores "version", number_unsigned attaches 2 under it, and end_object pops
// the object; with the stack now empty, it becomes the result.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return add(Value{}); }
    // Only the type is kept: no record has a boolean field, so the type is enough to refuse it
    // later. The same goes for floats.
    bool boolean(bool) override { return add(Value::of(Value::Type::Boolean)); }
    bool number_integer(number_integer_t value) override {
        Value v = Value::of(Value::Type::Integer);
        v.integer = value;
        return add(std::move(v));
    }
    bool number_unsigned(number_unsigned_t value) override {
        Value v = Value::of(Value::Type::Unsigned);
        v.unsigned_integer = value;
        return add(std::move(v));
    }
    bool number_float(number_float_t, const string_t&) override { return add(Value::of(Value::Type::Float)); }
    bool string(string_t& value) override {
        Value v = Value::of(Value::Type::String);
        v.text = std::move(value);
        return add(std::move(v));
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override {
        stack_.push_back(Value::of(Value::Type::Object));
        return true;
    }
    // A key waits here until its value is finished. In {"identity":{"version":2}}, "version" is
    // stacked above "identity" and consumed first, so the last entry belongs to the innermost open
    // object.
    bool key(string_t& value) override {
        pending_keys_.push_back(std::move(value));
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override {
        stack_.push_back(Value::of(Value::Type::Array));
        return true;
    }
    bool end_array() override { return close(); }
    // Returning false ends the parse without an exception, and parse then reports the rejection.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    std::optional<Value> result;

private:
    bool add(Value value) {
        if (stack_.empty()) {
            result = std::move(value);
            return true;
        }
        Value& parent = stack_.back();
        if (parent.type == Value::Type::Object) {
            if (pending_keys_.empty()) return false;
            parent.members.emplace_back(std::move(pending_keys_.back()), std::move(value));
            pending_keys_.pop_back();
        } else {
            parent.items.push_back(std::move(value));
        }
        return true;
    }
    bool close() {
        if (stack_.empty()) return false;
        // The finished container has to leave the stack before add runs, because add takes the
        // last entry as the parent.
        Value done = std::move(stack_.back());
        stack_.pop_back();
        return add(std::move(done));
    }

    std::vector<Value> stack_;
    std::vector<std::string> pending_keys_;
};

std::expected<Value, RecordRejected> parse(std::string_view json) {
    TreeBuilder builder;
    // Exceptions thrown while the tree is built, such as a failed allocation, end as the same
    // rejection as malformed text.
    try {
        // Strict: only whitespace may follow the value.
        if (!nlohmann::json::sax_parse(json, &builder, nlohmann::json::input_format_t::json, true) || !builder.result) {
            return std::unexpected(RecordRejected{"not a JSON value"});
        }
    } catch (const std::exception&) {
        return std::unexpected(RecordRejected{"not a JSON value"});
    }
    return std::move(*builder.result);
}

RecordRejected rejected(std::string reason) { return RecordRejected{std::move(reason)}; }

// The values of a record in declaration order, from either the object or the
// array form.
std::expected<std::vector<const Value*>, RecordRejected> fields(const Value& value,
                                                                std::initializer_list<std::string_view> keys) {
    // These pointers lead into the caller's value, which must outlive them. A null entry means
    // that the key has not been seen yet.
    std::vector<const Value*> out(keys.size(), nullptr);
    if (value.type == Value::Type::Array) {
        if (value.items.size() != keys.size()) return std::unexpected(rejected("wrong number of values"));
        // In the array form position alone decides the meaning: for an identity, the version comes
        // first and the target second.
        for (std::size_t i = 0; i < keys.size(); ++i) out[i] = &value.items[i];
        return out;
    }
    if (value.type != Value::Type::Object) return std::unexpected(rejected("not an object"));
    for (const auto& [key, member] : value.members) {
        std::size_t index = 0;
        for (const auto expected : keys) {
            if (expected == key) break;
            ++index;
        }
        // The search ran past the last expected key, so this one is not part of the record.
        if (index == keys.size()) return std::unexpected(rejected("unknown key"));
        if (out[index] != nullptr) return std::unexpected(rejected("repeated key"));
        out[index] = &member;
    }
    for (const auto* field : out) {
        if (field == nullptr) return std::unexpected(rejected("missing key"));
    }
    return out;
}

std::expected<Identity, RecordRejected> identity_from(const Value& value) {
    auto values = fields(value, {"version", "target"});
    if (!values) return std::unexpected(values.error());
    const Value& version = *(*values)[0];
    const Value& target = *(*values)[1];
    // The bound keeps the cast below from losing bits: 4294967295 is accepted, while 4294967296
    // and -1 are refused. Whether the version is a supported one is left to the caller.
    if (version.type != Value::Type::Unsigned || version.unsigned_integer > 0xffffffffULL) {
        return std::unexpected(rejected("version"));
    }
    if (target.type != Value::Type::String) return std::unexpected(rejected("target"));
    return Identity{static_cast<std::uint32_t>(version.unsigned_integer), fs::path{target.text}};
}

// Accepts 32 hexadecimal digits, the 36-character hyphenated form, that form in braces, or that
// form after "urn:uuid:". Letter case does not matter.
std::optional<domain::EntityId> parse_uuid(std::string_view text) {
    const auto lower_prefix = [&](std::string_view prefix) {
        if (text.size() < prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
        }
        return true;
    };
    if (lower_prefix("urn:uuid:")) {
        text.remove_prefix(9);
        if (text.size() != 36) return std::nullopt;
    } else if (text.size() == 38 && text.front() == '{' && text.back() == '}') {
        text = text.substr(1, 36);
    }
    const bool hyphenated = text.size() == 36;
    if (!hyphenated && text.size() != 32) return std::nullopt;
    domain::EntityId::Bytes bytes{};
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The hyphens of the 8-4-4-4-12 grouping; they are skipped without advancing the digit
        // count.
        if (hyphenated && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const char c = text[i];
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        // Two digits make a byte, the first in the high half: for "a7", 10 shifted by four gives
        // 0xa0, and adding 7 gives 0xa7.
        bytes[nibble / 2] = static_cast<std::uint8_t>(bytes[nibble / 2] | (digit << ((nibble % 2 == 0) ? 4 : 0)));
        ++nibble;
    }
    if (nibble != 32) return std::nullopt;
    return domain::EntityId::from_bytes(bytes);
}

std::expected<Receipt, RecordRejected> receipt_from(const Value& value) {
    auto values = fields(value, {"identity", "id", "timestamp", "fingerprint"});
    if (!values) return std::unexpected(values.error());
    auto identity = identity_from(*(*values)[0]);
    if (!identity) return std::unexpected(identity.error());
    const Value& id = *(*values)[1];
    if (id.type != Value::Type::String) return std::unexpected(rejected("id"));
    auto uuid = parse_uuid(id.text);
    if (!uuid) return std::unexpected(rejected("id"));
    const Value& timestamp = *(*values)[2];
    std::int64_t seconds = 0;
    // Negative times arrive as Integer. Unsigned ones are accepted up to INT64_MAX, since anything
    // larger does not fit the signed field.
    if (timestamp.type == Value::Type::Integer) {
        seconds = timestamp.integer;
    } else if (timestamp.type == Value::Type::Unsigned &&
               timestamp.unsigned_integer <= static_cast<std::uint64_t>(INT64_MAX)) {
        seconds = static_cast<std::int64_t>(timestamp.unsigned_integer);
    } else {
        return std::unexpected(rejected("timestamp"));
    }
    const Value& fingerprint = *(*values)[3];
    if (fingerprint.type != Value::Type::Array || fingerprint.items.size() != 32) {
        return std::unexpected(rejected("fingerprint"));
    }
    Sha256Digest digest{};
    for (std::size_t i = 0; i < digest.size(); ++i) {
        const Value& byte = fingerprint.items[i];
        if (byte.type != Value::Type::Unsigned || byte.unsigned_integer > 255) {
            return std::unexpected(rejected("fingerprint"));
        }
        digest[i] = static_cast<std::uint8_t>(byte.unsigned_integer);
    }
    return Receipt{std::move(*identity), *uuid, seconds, digest};
}

}  // namespace

// ---- Identity

BackupResult<Identity> Identity::for_data_file(const fs::path& path) {
    auto target = backup_paths::canonical_target(path);
    if (!target) return std::unexpected(target.error());
    // Version 2 is also the only one read_destination accepts from a stored journal.
    return Identity{2, std::move(*target)};
}

BackupResult<std::string> Identity::serialize() const {
    std::string out;
    out.reserve(128);
    if (!append_identity(out, *this)) return backup_fail(BackupErrorKind::FileInaccessible);
    return out;
}

BackupResult<fs::path> Identity::side_folder(std::string_view prefix) const {
    auto text = serialize();
    if (!text) return backup_fail(BackupErrorKind::FileInaccessible);
    // The folder name depends on every byte of the serialized identity. A change to that text
    // would give the same data file another folder, and a pending restore under the old name would
    // no longer be found.
    const auto digest = sha256(*text);
    const fs::path folder = target.parent_path();
    // Without a parent folder or a file name there is no place beside the data file to name.
    if (folder.empty() || !target.has_filename()) return backup_fail(BackupErrorKind::FileInaccessible);
    return folder / ("." + std::string{prefix} + "-" + to_hex(digest));
}

std::expected<Identity, RecordRejected> Identity::deserialize(std::string_view json) {
    auto value = parse(json);
    if (!value) return std::unexpected(value.error());
    return identity_from(*value);
}

bool Identity::same_as(const Identity& other) const {
    return version == other.version && backup_paths::same_path(target, other.target);
}

// ---- Receipt

BackupResult<std::string> Receipt::serialize() const {
    std::string out;
    out.reserve(256);
    out += "{\"identity\":";
    if (!append_identity(out, identity)) return backup_fail(BackupErrorKind::FileInaccessible);
    out += ",\"id\":";
    append_json_string(out, id.to_string());
    out += ",\"timestamp\":";
    out += std::to_string(timestamp);
    out += ",\"fingerprint\":[";
    for (std::size_t i = 0; i < fingerprint.size(); ++i) {
        if (i > 0) out.push_back(',');
        // std::to_string writes the byte as a decimal number, so 10 becomes "10" and not a raw
        // character.
        out += std::to_string(fingerprint[i]);
    }
    out += "]}";
    return out;
}

std::expected<Receipt, RecordRejected> Receipt::deserialize(std::string_view json) {
    auto value = parse(json);
    if (!value) return std::unexpected(value.error());
    return receipt_from(*value);
}

std::expected<Receipt, RecordRejected> Receipt::from_json(std::string_view bytes) { return deserialize(bytes); }

fs::path Receipt::file_path(const fs::path& folder) const { return folder / (id.to_string() + ".json"); }

// ---- record files

BackupResult<void> write_record_file(const fs::path& destination, const std::variant<Identity, Receipt>& record) {
    auto temporary = backup_repository::temporary_sibling(destination);
    if (!temporary) return std::unexpected(temporary.error());
    backup_repository::TemporaryFileGuard guard{*temporary};
    // Serialized before anything is written, so a record that cannot be expressed as JSON never
    // reaches the disk.
    auto text = std::visit([](const auto& value) { return value.serialize(); }, record);
    if (!text) return backup_fail(BackupErrorKind::FileInaccessible);
    // A set error code means failure here, unlike the BackupResult checks above, where true means
    // success.
    if (backup_repository::write_whole_file(*temporary, *text)) return backup_fail(BackupErrorKind::FileInaccessible);
    return backup_repository::move_into_place(*temporary, destination);
}

}  // namespace quillmoor::storage
