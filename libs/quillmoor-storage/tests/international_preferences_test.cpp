/*
 * Checks which language, locale and currency a preferences value accepts, and how that value is
 * saved to and loaded from its single database row. Values are flattened into Fields so that three
 * parts compare and print as one. The storage tests change the row with SQL to reach states that
 * create would refuse, then check whether the error blames the file's content or the database
 * access.
 */
#include "quillmoor/storage/international_preferences.hpp"

#include <gtest/gtest.h>

#include <string>

#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

// Plain copy of the three parts as text. googletest finds PrintTo by argument lookup, so a failure
// shows "fr/fr-FR/EUR" instead of raw bytes.
struct Fields {
    std::string language;
    std::string locale;
    std::string currency;
    friend bool operator==(const Fields&, const Fields&) = default;
    friend void PrintTo(const Fields& f, std::ostream* out) {
        *out << f.language << "/" << f.locale << "/" << f.currency;
    }
};

Fields fields(const InternationalPreferences& p) { return {p.language(), p.locale(), p.main_currency().code()}; }

TEST(InternationalPreferencesCreate, AcceptsEveryLanguageWithEveryLocale) {
    // Language and locale are independent: all 25 pairs must pass, including "de" with "pt-PT".
    for (const char* language : {"fr", "en", "es", "pt", "de"}) {
        for (const char* locale : {"fr-FR", "en-US", "es-ES", "pt-PT", "de-DE"}) {
            auto value = InternationalPreferences::create(language, locale, "EUR");
            ASSERT_TRUE(value) << language << " " << locale;
            EXPECT_EQ(fields(*value), (Fields{language, locale, "EUR"}));
        }
    }
    // The currency is kept as Currency::parse gives it.
    EXPECT_EQ(InternationalPreferences::create("pt", "en-US", "chf")->main_currency().code(), "CHF");
}

TEST(InternationalPreferencesCreate, RefusesAnythingOutsideTheLists) {
    // Each row breaks one part and leaves the other two valid: the first four the language, the
    // next four the locale, the last four the currency. Case counts for language and locale, while
    // a lower-case currency is accepted and raised to capitals.
    const Fields refused[] = {
        {"FR", "fr-FR", "EUR"}, {"fra", "fr-FR", "EUR"}, {"", "fr-FR", "EUR"},    {"it", "fr-FR", "EUR"},
        {"fr", "fr-fr", "EUR"}, {"fr", "fr_FR", "EUR"},  {"fr", "fr-FRA", "EUR"}, {"fr", "it-IT", "EUR"},
        {"fr", "fr-FR", "123"}, {"fr", "fr-FR", "EU"},   {"fr", "fr-FR", "EURO"}, {"fr", "fr-FR", ""},
    };
    for (const auto& f : refused) {
        EXPECT_EQ(InternationalPreferences::create(f.language, f.locale, f.currency), std::nullopt)
            << ::testing::PrintToString(f);
    }
}

class InternationalPreferencesStorage : public testing::RepositoryTest {
protected:
    Fields loaded() {
        auto value = international_preferences::load(*database);
        EXPECT_TRUE(value) << value.error().debug();
        // The expectation above does not stop the helper, so a failed load gives empty fields
        // instead of dereferencing an error.
        return value ? fields(*value) : Fields{};
    }
};

TEST_F(InternationalPreferencesStorage, FreshFileLoadsTheDefaults) {
    EXPECT_EQ(loaded(), (Fields{"fr", "fr-FR", "EUR"}));
}

TEST_F(InternationalPreferencesStorage, LoadsStoredValuesUnchanged) {
    arrange("UPDATE international_preferences SET language = 'en', locale = 'de-DE', main_currency = 'CHF'");
    EXPECT_EQ(loaded(), (Fields{"en", "de-DE", "CHF"}));
}

TEST_F(InternationalPreferencesStorage, SavedValueLoadsBackAndTheLastSaveWins) {
    // The two rounds differ in all three parts, so a part left over from the first save would show
    // in the final load.
    for (const Fields& f : {Fields{"de", "pt-PT", "JPY"}, Fields{"es", "en-US", "BRL"}}) {
        auto value = InternationalPreferences::create(f.language, f.locale, f.currency).value();
        auto saved = international_preferences::save(*database, value);
        ASSERT_TRUE(saved) << saved.error().debug();
    }
    EXPECT_EQ(loaded(), (Fields{"es", "en-US", "BRL"}));
    EXPECT_EQ(raw->value("SELECT count(*) FROM international_preferences"), "1");
}

TEST_F(InternationalPreferencesStorage, StoredValueOutsideTheListsIsAFileError) {
    // Three upper-case characters pass the table's CHECK; the reader wants letters.
    arrange("UPDATE international_preferences SET main_currency = '123'");
    auto value = international_preferences::load(*database);
    ASSERT_FALSE(value);
    // The query itself worked and the content was unusable, hence File and not Database. The
    // general message stays the same for the caller, and the cause is in file_failure, tested for
    // null before use.
    EXPECT_EQ(value.error().kind(), StorageError::Kind::File);
    EXPECT_EQ(value.error().message(), "Local database is unavailable");
    ASSERT_NE(value.error().file_failure(), nullptr);
    EXPECT_EQ(value.error().file_failure()->message, "invalid international preferences");
}

TEST_F(InternationalPreferencesStorage, MissingRowOrUnusableStorageIsADatabaseError) {
    const auto preferences = InternationalPreferences::create("en", "en-US", "USD").value();

    arrange("DELETE FROM international_preferences");
    auto missing = international_preferences::load(*database);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind(), StorageError::Kind::Database);
    EXPECT_EQ(missing.error().message(), "SQLite storage operation failed");
    // Without row 1 the update changes nothing and still succeeds.
    EXPECT_TRUE(international_preferences::save(*database, preferences));

    // The row is still missing here, so the load would fail with this kind anyway. The save tells
    // more: it succeeded just before and must fail once the pool is closed.
    database->close_pool();
    auto closed_load = international_preferences::load(*database);
    ASSERT_FALSE(closed_load);
    EXPECT_EQ(closed_load.error().kind(), StorageError::Kind::Database);
    auto closed_save = international_preferences::save(*database, preferences);
    ASSERT_FALSE(closed_save);
    EXPECT_EQ(closed_save.error().kind(), StorageError::Kind::Database);
}

}  // namespace
}  // namespace quillmoor::storage
