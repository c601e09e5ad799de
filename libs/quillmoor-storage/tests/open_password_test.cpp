/*
 * Tests the opening password from hashing to storage: making an Argon2id hash, checking a password
 * against a stored string, deciding on a change, and loading the hash from the database. Strings
 * with other costs are made with the argon2 library itself, because hash_opening_password takes a
 * password and no costs. The decision function receives the stored hash as a value and returns the
 * new one, so the change tests need no database; just the last group uses one.
 */
#include "quillmoor/storage/open_password.hpp"

#include <gtest/gtest.h>

#include <argon2.h>
#include <array>
#include <optional>
#include <string>

#include "quillmoor/testing/test_support.hpp"

// Hashes are secrets: the assertions below compare them without printing them.
namespace quillmoor::storage {

// Found by argument-dependent lookup, so it lives in the enumeration's namespace.
[[maybe_unused]] static void PrintTo(OpeningPasswordError error, std::ostream* out) { *out << name(error); }

namespace {

using open_password::hash_opening_password;
using open_password::prepare_opening_password_change;
using open_password::verify_opening_password;

// Repeats whole units, not bytes: repeat("é", 128) is 128 characters but 256 bytes in UTF-8, which
// lets the length limits be tested on characters.
std::string repeat(std::string_view unit, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += unit;
    return out;
}

// One hash shared by the tests that need a stored password.
const std::string& stored_hash_of_secret() {
    // Computed on first use and then kept, since each hash takes 19456 KiB, or 19 MiB, of memory
    // and two passes. Tests that need a damaged version alter a copy.
    static const std::string hash = hash_opening_password("s3cret word").value();
    return hash;
}

TEST(OpeningPasswordHash, IsAFreshArgon2idPhcStringThatVerifies) {
    auto first = hash_opening_password("abcd");
    auto second = hash_opening_password("abcd");
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // The prefix checked below has 31 characters. The other 66 fit a 16-byte salt in unpadded
    // base64 (22), a separator (1) and a 32-byte hash (43).
    EXPECT_EQ(first->size(), 97u);
    EXPECT_TRUE(first->starts_with("$argon2id$v=19$m=19456,t=2,p=1$"));
    EXPECT_FALSE(*first == *second) << "each hash has its own salt";
    EXPECT_TRUE(verify_opening_password("abcd", *first));
    EXPECT_TRUE(verify_opening_password("abcd", *second));
    // Near misses in case, trailing space and length: the password is neither trimmed nor folded
    // before the check.
    for (const char* wrong : {"abcD", "abcd ", "abc", ""}) {
        EXPECT_FALSE(verify_opening_password(wrong, *first)) << wrong;
    }
}

// One pass, 1024 KiB and two lanes all differ from the costs of a new hash, so the check can
// succeed just by taking them from the string. Hashes made at other costs stay usable that way.
TEST(OpeningPasswordHash, VerifiesWithTheParametersTheStoredStringCarries) {
    const std::array<std::uint8_t, 16> salt{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::array<char, 128> encoded{};
    const std::string password = "older cost";
    // The library takes passes, memory in KiB and lanes in this order, while the encoded string
    // lists memory first.
    ASSERT_EQ(argon2id_hash_encoded(1, 1024, 2, password.data(), password.size(), salt.data(), salt.size(), 32,
                                    encoded.data(), encoded.size()),
              ARGON2_OK);
    const std::string stored = encoded.data();
    ASSERT_TRUE(stored.starts_with("$argon2id$v=19$m=1024,t=1,p=2$"));
    EXPECT_TRUE(verify_opening_password(password, stored));
    EXPECT_FALSE(verify_opening_password("older cost!", stored));
}

TEST(OpeningPasswordHash, StoredCostsAreReadFromTheParameterField) {
    using open_password::HashCost;
    using open_password::stored_hash_cost;
    struct Case {
        const char* stored;
        std::optional<HashCost> cost;
    };
    // Reading the costs applies no upper bound of its own: 4294967295, the largest 32-bit value,
    // is returned, while 4294967296 does not fit and gives none. The version field may be absent,
    // but the order m, t, p is fixed, each value needs digits without a sign, and salt and hash
    // must follow.
    const Case cases[] = {
        {"$argon2id$v=19$m=19456,t=2,p=1$c2FsdA$aGFzaA", HashCost{19456, 2, 1}},
        {"$argon2id$m=1048576,t=10,p=8$c2FsdA$aGFzaA", HashCost{1048576, 10, 8}},
        {"$argon2id$v=19$m=4294967295,t=1,p=1$c2FsdA$aGFzaA", HashCost{4294967295U, 1, 1}},
        {"$argon2id$v=19$m=4294967296,t=1,p=1$c2FsdA$aGFzaA", std::nullopt},
        {"$argon2id$v=19$m=,t=1,p=1$c2FsdA$aGFzaA", std::nullopt},
        {"$argon2id$v=19$t=1,m=8,p=1$c2FsdA$aGFzaA", std::nullopt},
        {"$argon2id$v=19$m=-8,t=1,p=1$c2FsdA$aGFzaA", std::nullopt},
        {"$argon2id$v=19$m=8,t=1,p=1", std::nullopt},
        {"$argon2i$v=19$m=8,t=1,p=1$c2FsdA$aGFzaA", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(stored_hash_cost(c.stored), c.cost) << c.stored;
}

// The bounds hold even for a genuine hash of the right password: beyond them the
// stored string is not trusted with the cost of a check.
TEST(OpeningPasswordHash, AHashAskingForMoreThanTheBoundsIsInvalid) {
    const std::array<std::uint8_t, 16> salt{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
    const std::string password = "bounded";
    struct Case {
        std::uint32_t passes, memory_kib, lanes;
        bool verifies;
    };
    // Passes and lanes are each tried at the limit and one above it. Argon2 requires at least 8
    // KiB per lane, so the memory grows with the lanes; with less, the library would refuse to
    // make the hash.
    const Case cases[] = {
        {open_password::max_passes, 64, 1, true},
        {open_password::max_passes + 1, 64, 1, false},
        {1, 8 * open_password::max_lanes, open_password::max_lanes, true},
        {1, 8 * (open_password::max_lanes + 1), open_password::max_lanes + 1, false},
    };
    for (const Case& c : cases) {
        std::array<char, 160> encoded{};
        ASSERT_EQ(argon2id_hash_encoded(c.passes, c.memory_kib, c.lanes, password.data(), password.size(), salt.data(),
                                        salt.size(), 32, encoded.data(), encoded.size()),
                  ARGON2_OK);
        EXPECT_EQ(verify_opening_password(password, encoded.data()), c.verifies)
            << "t=" << c.passes << " p=" << c.lanes;
    }
    // A memory cost above 1 GiB is refused from the string alone; hashing it here
    // would take that memory.
    const std::string& good = stored_hash_of_secret();
    std::string huge = good;
    // 1 GiB is 1048576 KiB, so this asks for one KiB more. The 7 is the length of "m=19456".
    huge.replace(huge.find("m=19456"), 7, "m=1048577");
    EXPECT_FALSE(verify_opening_password("s3cret word", huge));
    std::string at_bound = good;
    at_bound.replace(at_bound.find("m=19456"), 7, "m=1048576");
    // At the bound itself just the reading of the cost is checked, since a verification would take
    // the full 1 GiB.
    EXPECT_EQ(open_password::stored_hash_cost(at_bound)->memory_kib, open_password::max_memory_kib);
}

TEST(OpeningPasswordHash, AStoredTextThatIsNoPhcStringMatchesNothing) {
    const std::string& good = stored_hash_of_secret();
    std::string other_hash = good;
    // Picks a letter that differs from the present one; a fixed replacement could leave the hash
    // unchanged.
    other_hash.back() = other_hash.back() == 'A' ? 'B' : 'A';
    // The 10 skips "$argon2id$", so that case swaps the variant name and keeps the rest. The null
    // character at position 40 falls inside the salt, where a C string would end.
    const std::string damaged[] = {
        "",
        "$argon2id$",
        "$argon2id$v=19$m=19456,t=2,p=1$not base64!$not base64!",
        good.substr(0, good.size() - 10),
        "$argon2i$" + good.substr(10),
        good + "$extra",
        std::string{good}.insert(40, 1, '\0'),
        other_hash,
    };
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        EXPECT_FALSE(verify_opening_password("s3cret word", damaged[i])) << "case " << i;
        // The right password is given, yet a damaged hash is answered like a wrong one. It is not
        // taken for "no password set", which would let anyone choose a new password.
        auto change = prepare_opening_password_change(damaged[i], "s3cret word", "new password", "new password");
        ASSERT_FALSE(change) << "case " << i;
        EXPECT_EQ(change.error(), OpeningPasswordError::CurrentPasswordIncorrect) << "case " << i;
    }
}

struct ChangeCase {
    const char* name;
    bool password_set;
    std::string current;
    // None asks for the password to be removed.
    std::optional<std::string> new_password;
    std::string confirmation;
    // None: the password is removed; otherwise the new hash must verify new_password.
    std::optional<OpeningPasswordError> error{};
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class OpeningPasswordChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(OpeningPasswordChange, Decides) {
    const ChangeCase& c = GetParam();
    const std::optional<std::string> stored =
        c.password_set ? std::optional<std::string>{stored_hash_of_secret()} : std::nullopt;
    // The function takes a view, so the optional is converted by hand. The view points into the
    // test parameter, which outlives the call.
    const std::optional<std::string_view> new_password =
        c.new_password ? std::optional<std::string_view>{*c.new_password} : std::nullopt;
    auto result = prepare_opening_password_change(stored, c.current, new_password, c.confirmation);
    if (c.error) {
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), *c.error);
        return;
    }
    ASSERT_TRUE(result) << name(result.error());
    // Success has two forms: an empty optional means that the stored password goes away, a value
    // is the hash to store.
    if (!c.new_password) {
        EXPECT_EQ(*result, std::nullopt);
        return;
    }
    ASSERT_TRUE(result->has_value());
    EXPECT_EQ((*result)->size(), 97u);
    EXPECT_TRUE(verify_opening_password(*c.new_password, **result));
}

const std::string kAccented4 = "éàüç";  // 4 characters, 8 bytes

// The limits are 4 and 128 characters, not bytes: "éàü" has 6 bytes and is too short, while 128
// accented letters are accepted. The confirmation has to match exactly, including trailing spaces.
// With no password stored, whatever is given as the current one is ignored. The names become parts
// of test names, so they hold letters alone and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningPasswordChange,
    ::testing::Values(
        ChangeCase{"FirstPasswordOfFourLetters", false, "", "abcd", "abcd"},
        ChangeCase{"TooShort", false, "", "abc", "abc", OpeningPasswordError::TooShort},
        ChangeCase{"ThreeAccentedLettersAreTooShort", false, "", "éàü", "éàü", OpeningPasswordError::TooShort},
        ChangeCase{"FourAccentedLetters", false, "", kAccented4, kAccented4},
        ChangeCase{"HundredTwentyEightAccentedLetters", false, "", repeat("é", 128), repeat("é", 128)},
        ChangeCase{"TooLong", false, "", repeat("a", 129), repeat("a", 129), OpeningPasswordError::TooLong},
        ChangeCase{"SpacesCount", false, "", "  a ", "  a "},
        ChangeCase{"ConfirmationWithTrailingSpace", false, "", "abcd", "abcd ",
                   OpeningPasswordError::ConfirmationMismatch},
        ChangeCase{"RemoveWithoutPasswordIgnoresCurrent", false, "anything", std::nullopt, ""},
        ChangeCase{"ChangeWithRightCurrent", true, "s3cret word", "next one", "next one"},
        ChangeCase{"RemoveWithRightCurrent", true, "s3cret word", std::nullopt, ""},
        ChangeCase{"RemoveWithWrongCurrent", true, "s3cret", std::nullopt, "",
                   OpeningPasswordError::CurrentPasswordIncorrect},
        // The current password is checked before the new one is looked at.
        ChangeCase{"WrongCurrentBeforeTooShort", true, "wrong", "ab", "xy",
                   OpeningPasswordError::CurrentPasswordIncorrect}),
    [](const auto& info) { return std::string{info.param.name}; });

class OpenPasswordStorage : public testing::RepositoryTest {};

// A missing row is a successful read with an empty optional, which keeps it apart from a failed
// read.
TEST_F(OpenPasswordStorage, NoRowMeansNoPassword) {
    auto hash = open_password::load_password_hash(*database);
    ASSERT_TRUE(hash) << hash.error().debug();
    EXPECT_FALSE(hash->has_value());
}

TEST_F(OpenPasswordStorage, LoadsTheStoredHash) {
    const std::string& stored = stored_hash_of_secret();
    // The hash can be spliced into the SQL because its encoding contains no quote characters.
    arrange("INSERT INTO open_password (id, password_hash) VALUES (1, '" + stored + "')");
    auto hash = open_password::load_password_hash(*database);
    ASSERT_TRUE(hash) << hash.error().debug();
    ASSERT_TRUE(hash->has_value());
    EXPECT_TRUE(**hash == stored);
    EXPECT_TRUE(verify_opening_password("s3cret word", **hash));
}

// With the pool closed the read has to report an error. An empty result would be taken to mean
// that no password is set.
TEST_F(OpenPasswordStorage, UnusableStorageIsADatabaseError) {
    database->close_pool();
    auto hash = open_password::load_password_hash(*database);
    ASSERT_FALSE(hash);
    EXPECT_EQ(hash.error().kind(), StorageError::Kind::Database);
    EXPECT_EQ(hash.error().message(), "SQLite storage operation failed");
}

}  // namespace
}  // namespace quillmoor::storage
