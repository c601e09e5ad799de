/*
 * Turns account input into checked values: account type texts, IBAN text and the account itself.
 * An IBAN goes through two steps, normalizing the typed text and then validating the result, and
 * the validator expects text that the first step has already cleaned. `with_iban` chains the two,
 * while `create` checks the name and owners and does not deal with the IBAN. Failures come back as
 * a `DomainError` value or an empty optional.
 */
#include "quillmoor/domain/account.hpp"

#include <array>
#include <utility>

#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/text.hpp"

namespace quillmoor::domain {

namespace {

// The position of each text is the numeric value of its enumerator: `parse` casts the index to
// `Value` and `as_str` indexes with it. Reordering one without the other would silently change the
// meaning of stored texts.
constexpr std::array<std::string_view, 5> account_type_texts{"checking", "savings", "cash", "credit_card",
                                                             "investment"};

struct IbanCountry {
    // Two letters and the terminating null; look-ups compare the first two characters only.
    char code[3];
    std::uint8_t length;
};

// The IBAN registry's total lengths per country; a code missing here is refused.
constexpr IbanCountry iban_countries[] = {
    {"AD", 24}, {"AE", 23}, {"AL", 28}, {"AT", 20}, {"AZ", 28}, {"BA", 20}, {"BE", 16}, {"BG", 22}, {"BH", 22},
    {"BI", 27}, {"BR", 29}, {"BY", 28}, {"CH", 21}, {"CR", 22}, {"CY", 28}, {"CZ", 24}, {"DE", 22}, {"DJ", 27},
    {"DK", 18}, {"DO", 28}, {"EE", 20}, {"EG", 29}, {"ES", 24}, {"FI", 18}, {"FK", 18}, {"FO", 18}, {"FR", 27},
    {"GB", 22}, {"GE", 22}, {"GI", 23}, {"GL", 18}, {"GR", 27}, {"GT", 28}, {"HN", 28}, {"HR", 21}, {"HU", 28},
    {"IE", 22}, {"IL", 23}, {"IQ", 23}, {"IS", 26}, {"IT", 27}, {"JO", 30}, {"KW", 30}, {"KZ", 20}, {"LB", 28},
    {"LC", 32}, {"LI", 21}, {"LT", 20}, {"LU", 20}, {"LV", 21}, {"LY", 25}, {"MC", 27}, {"MD", 24}, {"ME", 22},
    {"MK", 19}, {"MN", 20}, {"MR", 27}, {"MT", 31}, {"MU", 30}, {"NI", 28}, {"NL", 18}, {"NO", 15}, {"OM", 23},
    {"PK", 24}, {"PL", 28}, {"PS", 29}, {"PT", 25}, {"QA", 29}, {"RO", 24}, {"RS", 22}, {"RU", 33}, {"SA", 24},
    {"SC", 31}, {"SD", 18}, {"SE", 24}, {"SI", 19}, {"SK", 24}, {"SM", 27}, {"SO", 23}, {"ST", 25}, {"SV", 28},
    {"TL", 23}, {"TN", 24}, {"TR", 26}, {"UA", 29}, {"VA", 22}, {"VG", 24}, {"XK", 20}, {"YE", 30},
};
static_assert(std::size(iban_countries) == 89);

bool is_upper(char c) noexcept { return c >= 'A' && c <= 'Z'; }
bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }

std::optional<std::size_t> iban_length_for(std::string_view country) noexcept {
    for (const auto& entry : iban_countries)
        if (country == std::string_view{entry.code, 2}) return entry.length;
    return std::nullopt;
}

}  // namespace

std::optional<AccountType> AccountType::parse(std::string_view text) noexcept {
    for (std::size_t i = 0; i < account_type_texts.size(); ++i)
        if (account_type_texts[i] == text) return AccountType{static_cast<Value>(i)};
    return std::nullopt;
}

std::string_view AccountType::as_str() const noexcept { return account_type_texts[value_]; }

std::string normalize_iban_text(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    // `next_code_point` moves `pos` forward even on an invalid byte, so the loop ends. Only ASCII
    // letters are upper-cased; other characters are copied byte for byte and left for the
    // validator to refuse. For example "fr76 30" becomes "FR7630".
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t cp = next_code_point(text, pos);
        if (is_white_space(cp)) continue;
        if (cp >= U'a' && cp <= U'z')
            out.push_back(static_cast<char>(cp - U'a' + U'A'));
        else
            out.append(text.substr(start, pos - start));
    }
    return out;
}

bool is_valid_normalized_iban(std::string_view iban) noexcept {
    // Must come first: the fixed indexes and `substr(4)` below rely on at least four characters
    // being there.
    if (iban.size() < 15 || iban.size() > 34) return false;
    if (!is_upper(iban[0]) || !is_upper(iban[1])) return false;
    if (!is_digit(iban[2]) || !is_digit(iban[3])) return false;
    for (char c : iban.substr(4))
        if (!is_digit(c) && !is_upper(c)) return false;
    // An unknown country gives an empty optional, which differs from every size, so it is refused
    // here too.
    if (iban_length_for(iban.substr(0, 2)) != iban.size()) return false;

    // MOD 97-10 over the text rotated so the country code and check digits come last.
    unsigned remainder = 0;
    // Keeps only the running remainder, so the long number never has to be built. A letter counts
    // as two digits, A = 10 to Z = 35, hence the factor 100: "B" gives 11, then "E" gives (11 *
    // 100 + 14) % 97 = 47.
    const auto feed = [&](char c) {
        if (is_digit(c))
            remainder = (remainder * 10 + static_cast<unsigned>(c - '0')) % 97;
        else
            remainder = (remainder * 100 + static_cast<unsigned>(c - 'A' + 10)) % 97;
    };
    for (char c : iban.substr(4)) feed(c);
    for (char c : iban.substr(0, 4)) feed(c);
    return remainder == 1;
}

std::expected<Account, DomainError> Account::create(EntityId id, EntityId household_id, std::string_view name,
                                                    AccountType account_type, Currency currency,
                                                    std::vector<EntityId> owners) {
    // The name is checked before the owners, so its error wins when both are wrong.
    auto checked = checked_name(name, DomainError::Kind::InvalidAccountName, max_name_chars);
    if (!checked) return std::unexpected(std::move(checked.error()));
    if (auto ok =
            checked_owners(owners, DomainError::Kind::AccountWithoutOwners, DomainError::Kind::DuplicateAccountOwner);
        !ok)
        return std::unexpected(ok.error());
    return Account{id, household_id, std::move(*checked), account_type, std::move(currency), std::move(owners)};
}

// Works on a copy, so a refused IBAN leaves this account as it was. No text, or text made only of
// white space, gives an account without an IBAN rather than an error.
std::expected<Account, DomainError> Account::with_iban(std::optional<std::string_view> text) const {
    Account result = *this;
    result.iban_.reset();
    if (!text) return result;
    auto normalized = normalize_iban_text(*text);
    if (normalized.empty()) return result;
    if (!is_valid_normalized_iban(normalized)) return std::unexpected(DomainError{DomainError::Kind::InvalidIban});
    result.iban_ = std::move(normalized);
    return result;
}

}  // namespace quillmoor::domain
