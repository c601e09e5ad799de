#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "quillmoor/domain/language.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/executor.hpp"

namespace quillmoor::storage {

// The interface language, the regional format and the main currency of the
// data file. Language and regional format are independent: all 25 pairs hold.
class InternationalPreferences {
public:
    // Language one of "fr", "en", "es", "pt", "de"; locale one of "fr-FR",
    // "en-US", "es-ES", "pt-PT", "de-DE" (exact, case-sensitive); any currency
    // that Currency::parse accepts. None when any of them is not allowed.
    [[nodiscard]] static std::optional<InternationalPreferences> create(std::string_view language,
                                                                        std::string_view locale,
                                                                        std::string_view main_currency);

    [[nodiscard]] const std::string& language() const noexcept { return language_; }
    [[nodiscard]] const std::string& locale() const noexcept { return locale_; }
    [[nodiscard]] const domain::Currency& main_currency() const noexcept { return main_currency_; }

    friend bool operator==(const InternationalPreferences&, const InternationalPreferences&) = default;

private:
    InternationalPreferences(std::string language, std::string locale, domain::Currency main_currency)
        : language_(std::move(language)), locale_(std::move(locale)), main_currency_(std::move(main_currency)) {}

    std::string language_;
    std::string locale_;
    domain::Currency main_currency_;
};

namespace international_preferences {

// The message carried by the File error when a stored value is not allowed.
inline constexpr std::string_view invalid_preferences_message = "invalid international preferences";

// Read at start-up, before any window exists, hence StorageError: Database when
// the query fails, the row is missing or a column cannot be read; File carrying
// "invalid international preferences" when a stored value is not allowed.
[[nodiscard]] std::expected<InternationalPreferences, StorageError> load(const Database& database);

// The interface language stored in row 1, read inside the caller's read (the lists ordered
// by name read it with their rows); French when the row or its value is not one the file
// may hold.
[[nodiscard]] Result<domain::Language> interface_language(Executor executor);

// Writes the value into row 1. The number of changed rows is not looked at.
[[nodiscard]] std::expected<void, StorageError> save(const Database& database,
                                                     const InternationalPreferences& preferences);

}  // namespace international_preferences

}  // namespace quillmoor::storage
