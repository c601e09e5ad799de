// The data file's international preferences as the settings save and read them back.

#include "quillmoor/application/international_preferences_service.hpp"

#include <gtest/gtest.h>

#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::application {
namespace {

namespace service = international_preferences_service;
using Kind = ApplicationError::Kind;

class InternationalPreferencesServiceTest : public storage::testing::RepositoryTest {};

// Dereferences the result of create without checking it, so callers must pass a language, locale
// and currency that it accepts together.
storage::InternationalPreferences preferences(std::string_view language, std::string_view locale,
                                              std::string_view currency) {
    return *storage::InternationalPreferences::create(language, locale, currency);
}

TEST_F(InternationalPreferencesServiceTest, ASaveIsWhatTheFileThenHolds) {
    // The three values belong to different countries, so a save that derived one from another, or
    // a load that mixed them up, would fail the comparison.
    const auto chosen = preferences("es", "pt-PT", "BRL");
    ASSERT_TRUE(service::save(*database, chosen));
    const auto loaded = service::load(*database);
    ASSERT_TRUE(loaded) << loaded.error().debug();
    EXPECT_EQ(*loaded, chosen);
}

TEST_F(InternationalPreferencesServiceTest, ARefusedSaveFailsAndTheFileKeepsItsValues) {
    // Must run before the trigger exists, since the trigger would refuse this save too. It differs
    // from the later attempt in all three values, so even a partial write would show.
    ASSERT_TRUE(service::save(*database, preferences("pt", "de-DE", "JPY")));
    // RAISE(ABORT) makes SQLite fail the UPDATE and undo that statement's changes, so valid
    // preferences still meet a storage error.
    arrange(
        "CREATE TRIGGER refuse_preferences BEFORE UPDATE ON international_preferences "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const auto saved = service::save(*database, preferences("en", "en-US", "USD"));
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().kind(), Kind::Repository);
    const auto loaded = service::load(*database);
    ASSERT_TRUE(loaded) << loaded.error().debug();
    EXPECT_EQ(*loaded, preferences("pt", "de-DE", "JPY"));
}

TEST_F(InternationalPreferencesServiceTest, AFileThatCannotBeReadIsAFailureNotADefault) {
    // With the table renamed, a query on its old name is an SQL error, not an empty result.
    arrange("ALTER TABLE international_preferences RENAME TO international_preferences_away");
    const auto loaded = service::load(*database);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().kind(), Kind::Repository);
}

}  // namespace
}  // namespace quillmoor::application
