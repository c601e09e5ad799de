/*
 * Keeps the interface language, locale and main currency in one database row with id 1, and checks
 * them against fixed lists and the currency parser. `load` passes the stored texts through
 * `create`, so a row holding a refused value gives an error instead of an object. `save` writes an
 * existing object back to the same row. `interface_language` reads the language alone and is more
 * lenient: where `load` fails on a missing row or an unlisted language, it falls back to the first
 * language.
 */
#include "quillmoor/storage/international_preferences.hpp"

#include <algorithm>
#include <array>
#include <system_error>

namespace quillmoor::storage {

namespace {

// The order carries meaning: `interface_language` hands the position in this list to
// `domain::language_from_index`, so "es" becomes index 2. Reordering or inserting entries changes
// which language a stored code selects.
constexpr std::array<std::string_view, 5> languages{"fr", "en", "es", "pt", "de"};
constexpr std::array<std::string_view, 5> locales{"fr-FR", "en-US", "es-ES", "pt-PT", "de-DE"};

bool is_one_of(std::string_view text, const std::array<std::string_view, 5>& allowed) {
    return std::find(allowed.begin(), allowed.end(), text) != allowed.end();
}

std::unexpected<StorageError> database_error(SqlError error) {
    return std::unexpected(StorageError::database(std::move(error)));
}

// StorageError::Database carries an SQL-layer error; a column that cannot be
// read is carried as one, with the decoding failure as its text.
std::unexpected<StorageError> decoding_error(const DecodeError& error) {
    return database_error(SqlError::misuse(error.debug()));
}

}  // namespace

std::optional<InternationalPreferences> InternationalPreferences::create(std::string_view language,
                                                                         std::string_view locale,
                                                                         std::string_view main_currency) {
    // Language and locale are checked independently, so "fr" with "en-US" is accepted. The size
    // tests repeat what the lists imply, which means a listed code of another length would still
    // be refused here.
    if (language.size() != 2 || !is_one_of(language, languages) || locale.size() != 5) return std::nullopt;
    if (!is_one_of(locale, locales)) return std::nullopt;
    auto currency = domain::Currency::parse(main_currency);
    if (!currency) return std::nullopt;
    return InternationalPreferences{std::string{language}, std::string{locale}, std::move(*currency)};
}

namespace international_preferences {

Result<domain::Language> interface_language(Executor executor) {
    return executor.run([](Connection& connection) -> Result<domain::Language> {
        auto code = query_optional(connection, "SELECT language FROM international_preferences WHERE id = 1",
                                   single_column<std::string>);
        if (!code) return fail(std::move(code.error()));
        // A missing row and a code outside the list both end up as `languages.end()` and so as
        // index 0. Only a failed query, handled just above, is reported as an error.
        const auto* found = *code ? std::find(languages.begin(), languages.end(), **code) : languages.end();
        return domain::language_from_index(found == languages.end() ? 0 : static_cast<int>(found - languages.begin()));
    });
}

std::expected<InternationalPreferences, StorageError> load(const Database& database) {
    auto connection = database.acquire();
    if (!connection) return database_error(std::move(connection.error()));
    auto statement =
        connection->get().prepare("SELECT language, locale, main_currency FROM international_preferences WHERE id = 1");
    if (!statement) return database_error(std::move(statement.error()));
    auto has_row = statement->step();
    if (!has_row) return database_error(std::move(has_row.error()));
    if (!*has_row) return database_error(SqlError::misuse("international preferences row 1 is missing"));
    const Row row = statement->row();
    auto language = row.text("language");
    if (!language) return decoding_error(language.error());
    auto locale = row.text("locale");
    if (!locale) return decoding_error(locale.error());
    auto main_currency = row.text("main_currency");
    if (!main_currency) return decoding_error(main_currency.error());
    auto preferences = InternationalPreferences::create(*language, *locale, *main_currency);
    // The row was readable but its values were refused, so this is reported as a file failure with
    // `invalid_argument`, which sets it apart from the database errors returned above.
    if (!preferences) {
        return std::unexpected(StorageError::file(StorageError::FileFailure{
            std::make_error_code(std::errc::invalid_argument), std::string{invalid_preferences_message}}));
    }
    return std::move(*preferences);
}

std::expected<void, StorageError> save(const Database& database, const InternationalPreferences& preferences) {
    auto connection = database.acquire();
    if (!connection) return database_error(std::move(connection.error()));
    auto statement = connection->get().prepare(
        "UPDATE international_preferences SET language = ?, locale = ?, main_currency = ? WHERE id = 1");
    if (!statement) return database_error(std::move(statement.error()));
    // Values bind in the order of the placeholders; the currency is stored as its code, the form
    // `load` hands back to `create`.
    statement->bind_all(preferences.language(), preferences.locale(), preferences.main_currency().code());
    if (auto changed = statement->execute(); !changed) return database_error(std::move(changed.error()));
    return {};
}

}  // namespace international_preferences

}  // namespace quillmoor::storage
