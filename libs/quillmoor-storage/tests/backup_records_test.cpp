/*
 * Pins the JSON text of the identity and receipt records, the strictness of their readers, and the
 * way a record file is put on disk. Exact bytes matter because an identity's side folder is named
 * after the SHA-256 of its serialized text: a changed space, key order or escape would lead to
 * another folder. Writing has one form, while reading accepts a few equivalent ones and refuses
 * the rest.
 */
#include "quillmoor/storage/backup_records.hpp"
#include "backup_test_support.hpp"
#include "quillmoor/storage/digest.hpp"

namespace quillmoor::storage::testing {
namespace {

// These sixteen bytes are the id 12345678-9abc-4def-8123-456789abcdef, which the receipt tests
// spell out as text.
domain::EntityId receipt_id() {
    return domain::EntityId::from_bytes(
        {0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0x4d, 0xef, 0x81, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef});
}

TEST(BackupRecords, IdentityIsWrittenByteForByteAndNamesItsSideFolder) {
    // The target holds a quote, a backslash and a newline, which must be escaped, and an accented
    // letter, which must stay as plain UTF-8.
    const Identity identity{2, "/home/ana/Données/quillmoor \"x\"\\\n.sqlite"};
    const std::string expected = "{\"version\":2,\"target\":\"/home/ana/Données/quillmoor \\\"x\\\"\\\\\\n.sqlite\"}";
    EXPECT_EQ(identity.serialize().value_or(""), expected);
    EXPECT_EQ((Identity{2, std::string{"/a/\x01\t/b"}}.serialize().value_or("")),
              "{\"version\":2,\"target\":\"/a/\\u0001\\t/b\"}");

    const auto folder = identity.side_folder("pending_restore");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->parent_path(), fs::path{"/home/ana/Données"});
    EXPECT_EQ(folder->filename().native(), ".pending_restore-" + to_hex(sha256(expected)));
    // One dot, 15 letters of "pending_restore" with its underscore, one hyphen and 64 hex digits
    // make 81.
    EXPECT_EQ(folder->filename().native().size(), 81U);
    // The version is part of the hashed text, so the same target under version 3 gets another
    // folder.
    EXPECT_NE((Identity{3, identity.target}.side_folder("pending_restore").value()), *folder);
    // The byte 0xff cannot occur in UTF-8, so such a path has no JSON form and serializing fails
    // instead of replacing the byte.
    EXPECT_FALSE((Identity{2, std::string{"/a/\xff.sqlite"}}.serialize()));
}

TEST(BackupRecords, ReceiptIsWrittenExactlyAndReadBack) {
    const Receipt receipt{Identity{2, "/d/q.sqlite"}, receipt_id(), -1, Sha256Digest{}};
    const std::string expected =
        "{\"identity\":{\"version\":2,\"target\":\"/d/q.sqlite\"},\"id\":\"12345678-9abc-4def-8123-456789abcdef\","
        "\"timestamp\":-1,\"fingerprint\":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}";
    ASSERT_EQ(receipt.serialize().value_or(""), expected);
    // Whitespace after the record is accepted; the single "x" tried below is not.
    auto back = Receipt::from_json(expected + " \n\t");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, receipt.id);
    EXPECT_EQ(back->timestamp, -1);
    EXPECT_EQ(back->identity.target, receipt.identity.target);
    EXPECT_FALSE(Receipt::from_json(expected + "x"));
    EXPECT_EQ(receipt.file_path("/r"), fs::path{"/r/12345678-9abc-4def-8123-456789abcdef.json"});
}

TEST(BackupRecords, TheReadersAreStrict) {
    struct Case {
        const char* json;
        bool accepted;
    };
    // Keys may come in either order, and an array gives the fields by position. Unknown, repeated
    // or missing keys are refused, and so is 2.0, although it equals 2. The version is an unsigned
    // 32-bit number: 4294967295 is the last value that fits, 4294967296 the first that does not.
    const Case identities[] = {
        {R"({"target":"/a","version":2})", true},
        {R"([2,"/a"])", true},
        {R"([2])", false},
        {R"([2,"/a",3])", false},
        {R"({"version":2,"target":"/a","extra":1})", false},
        {R"({"version":2,"version":2,"target":"/a"})", false},
        {R"({"version":2})", false},
        {R"({"version":2.0,"target":"/a"})", false},
        {R"({"version":-1,"target":"/a"})", false},
        {R"({"version":4294967296,"target":"/a"})", false},
        {R"({"version":4294967295,"target":"/a"})", true},
        {R"({"version":"2","target":"/a"})", false},
        {R"({"version":2,"target":3})", false},
    };
    for (const auto& c : identities) EXPECT_EQ(Identity::deserialize(c.json).has_value(), c.accepted) << c.json;

    const std::string zeros = "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]";
    const auto receipt = [&](std::string id, std::string fingerprint) {
        return R"({"identity":[2,"/d/q.sqlite"],"id":")" + id + R"(","timestamp":5,"fingerprint":)" + fingerprint + "}";
    };
    // Upper case, braces, the urn prefix and missing hyphens are all read as the same id, though
    // writing uses the lower-case hyphenated form.
    for (const std::string id : {"12345678-9ABC-4DEF-8123-456789ABCDEF", "{12345678-9abc-4def-8123-456789abcdef}",
                                 "urn:uuid:12345678-9abc-4def-8123-456789abcdef", "123456789abc4def8123456789abcdef"}) {
        auto read = Receipt::deserialize(receipt(id, zeros));
        ASSERT_TRUE(read) << id;
        EXPECT_EQ(read->id, receipt_id()) << id;
    }
    // One entry plus 30 from the loop makes 31, and the other list gets 1 + 32 = 33: one too few
    // and one too many for a digest of 32 bytes.
    std::string short_list = "[0";
    for (int i = 1; i < 31; ++i) short_list += ",0";
    short_list += "]";
    std::string long_list = "[0";
    for (int i = 1; i < 33; ++i) long_list += ",0";
    long_list += "]";
    // Dropping the first two characters, "[0", keeps the length at 32 entries, so only the value
    // 256, one above what a byte holds, can cause the refusal.
    const std::string too_big = "[256" + zeros.substr(2);
    for (const auto& fingerprint : {short_list, long_list, too_big}) {
        EXPECT_FALSE(Receipt::deserialize(receipt("12345678-9abc-4def-8123-456789abcdef", fingerprint))) << fingerprint;
    }
    EXPECT_FALSE(Receipt::deserialize(receipt("12345678-9abc-4def-8123-456789abcdeg", zeros)));
}

TEST(BackupRecords, ARecordFileNeverReplacesOneAndLeavesNoTemporaryFile) {
    TempDir dir;
    const fs::path destination = dir.file("destination.json");
    const Identity identity{2, "/d/q.sqlite"};
    ASSERT_TRUE(write_record_file(destination, identity));
    EXPECT_EQ(std::string(read_bytes(destination).data(), read_bytes(destination).size()),
              identity.serialize().value());
    EXPECT_EQ(fs::status(destination).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    write_bytes(destination, "mine");
    EXPECT_EQ(outcome_text(write_record_file(destination, identity)), "DestinationExists");
    EXPECT_EQ(std::string(read_bytes(destination).data(), 4), "mine");
    // A single entry remains after one successful and one refused write, so neither path leaves
    // its temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator{dir.path()}, fs::directory_iterator{}), 1);
}

}  // namespace
}  // namespace quillmoor::storage::testing
