/*
 * Turns what the accounts page holds into checked requests, and what the services answer into rows
 * and status lines. On the way in, save_request and statement_request read the typed fields and
 * return either a request or the first refusal, while refusal_mended applies the same readings
 * again to tell whether a refusal still holds. On the way out, page_texts composes the list and
 * its totals from one overview, and the error functions choose one line for each failure. The
 * functions share no state, so each result depends on the arguments, apart from the regional
 * format that some of them look up.
 */
#include "controllers/accounts_controller/account_rows.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "controllers/common/amount_example.hpp"
#include "controllers/controller_context.hpp"
#include "controllers/date_limit_text.hpp"
#include "controllers/error_message.hpp"
#include "editor_values.hpp"
#include "format.hpp"
#include "quillmoor/domain/currency_order.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/text.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::accounts_controller {

using application::ApplicationError;
using Kind = ApplicationError::Kind;

// The rows and the editor hold an account's type as the stored enumeration's value, and QML
// names those values from the list of account types (AccountTypes): the two keep one order.
enum class ListedAccountType : int { QUILLMOOR_ACCOUNT_TYPES(QUILLMOOR_ENUMERATOR) };
// A change of order on either side stops the build. Without this, page_texts would hand QML a
// number that names another type, and save_request would cast the editor's index to the wrong one.
static_assert(static_cast<int>(ListedAccountType::checking) == domain::AccountType::Checking &&
              static_cast<int>(ListedAccountType::savings) == domain::AccountType::Savings &&
              static_cast<int>(ListedAccountType::cash) == domain::AccountType::Cash &&
              static_cast<int>(ListedAccountType::credit_card) == domain::AccountType::CreditCard &&
              static_cast<int>(ListedAccountType::investment) == domain::AccountType::Investment);

// The comparison is exact: "CHF" gives 3, but "chf" gives 7 like any unlisted code.
int currency_choice_index(std::string_view code) {
    static constexpr std::array<std::string_view, 7> codes{"EUR", "USD", "GBP", "CHF", "CAD", "BRL", "JPY"};
    const auto found = std::ranges::find(codes, code);
    // 7 is the index just after the last code, so it has to move with the size of the array.
    return found == codes.end() ? 7 : static_cast<int>(found - codes.begin());
}

// The type's stored value is the index into the table, so the rows must stay in the order of those
// values, and a new type needs its row here.
QString account_type_label(domain::AccountType type, DataLanguage language) {
    static constexpr std::array<LanguageTable, 5> labels{{
        {.fr = "Courant", .en = "Checking", .es = "Corriente", .pt = "À ordem", .de = "Girokonto"},
        {.fr = "Épargne", .en = "Savings", .es = "Ahorro", .pt = "Poupança", .de = "Sparkonto"},
        {.fr = "Espèces", .en = "Cash", .es = "Efectivo", .pt = "Numerário", .de = "Bargeld"},
        {.fr = "Carte de crédit",
         .en = "Credit card",
         .es = "Tarjeta de crédito",
         .pt = "Cartão de crédito",
         .de = "Kreditkarte"},
        {.fr = "Investissement", .en = "Investment", .es = "Inversión", .pt = "Investimento", .de = "Anlagekonto"},
    }};
    return text_of(
        pick_language(labels[static_cast<std::size_t>(static_cast<domain::AccountType::Value>(type))], language));
}

std::string owner_names_text(const domain::Account& account, const std::vector<domain::Person>& persons) {
    std::string text;
    for (const auto& owner : account.owners()) {
        const auto person = std::ranges::find_if(persons, [&](const auto& p) { return p.id() == owner; });
        if (person == persons.end()) continue;
        // The separator depends on the text so far and not on the owner's position: when the first
        // of two owners is skipped, the second stands without a leading comma.
        if (!text.empty()) text += ", ";
        text += person->display_name();
    }
    return text.empty() ? std::string("—") : text;
}

// The order of the tests decides the line: a failure shared with other saves comes first, then the
// kind of a domain error, and only then the application error's own kind. A domain error always
// returns inside its block, so the second switch sees none.
std::string save_error_text(const ApplicationError& error, DataLanguage /*language*/) {
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    if (const auto* domain_error = error.domain_error()) {
        switch (domain_error->kind()) {
        case domain::DomainError::Kind::InvalidIban: return std::string{invalid_iban_text};
        case domain::DomainError::Kind::InvalidAccountName: return std::string{account_name_text};
        case domain::DomainError::Kind::InvalidCurrency: return std::string{currency_code_text};
        // No owner ticked: the line says what the account lacks, as for an owner who left.
        case domain::DomainError::Kind::AccountWithoutOwners: return std::string{owner_not_in_household_text};
        default: return std::string{invalid_fields_text};
        }
    }
    switch (error.kind()) {
    case Kind::HouseholdNotFound: return std::string{no_household_text};
    case Kind::AccountOwnerNotInHousehold: return std::string{owner_not_in_household_text};
    case Kind::AccountCurrencyLocked: return std::string{currency_locked_text};
    case Kind::AccountInUse: return std::string{in_use_text};
    case Kind::InvalidDecimalAmount: return std::string{invalid_opening_text};
    case Kind::OpeningBalanceReconciled: return std::string{opening_reconciled_text};
    default: return std::string{update_failed_text};
    }
}

// The uses are tested in a fixed order and the first one found gives the line: an account with 3
// entries and 1 recurring rule is refused for its transactions alone. The rule is named only once
// the entries are gone.
std::string delete_error_text(const ApplicationError& error, DataLanguage /*language*/) {
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    if (error.kind() == Kind::AccountInUse) {
        const application::AccountUsage usage =
            error.account_usage() != nullptr ? *error.account_usage() : application::AccountUsage{};
        if (usage.transaction_entries != 0) return std::string{has_transactions_text};
        if (usage.recurring_rules != 0) return std::string{has_rules_text};
        if (usage.reconciliations != 0) return std::string{has_reconciliations_text};
        return std::string{has_import_text};
    }
    if (error.kind() == Kind::HouseholdNotFound) return std::string{no_household_text};
    return std::string{update_failed_text};
}

namespace {

// Chooses among the lines that need no date or amount filled in. Every domain error gets the same
// request to check the input, as do an amount and a date that do not read.
std::string_view fixed_reconciliation_error_text(const ApplicationError& error) {
    if (const auto shared = shared_save_failure_text(error)) return *shared;
    if (error.domain_error() != nullptr) return check_input_text;
    switch (error.kind()) {
    case Kind::InvalidDecimalAmount:
    case Kind::InvalidTransactionDate: return check_input_text;
    case Kind::ReconciliationDifference: return statement_differs_text;
    case Kind::ReconciliationDateConflict: return date_conflict_text;
    case Kind::ReconciliationDateOutOfOrder: return date_order_text;
    default: return check_failed_text;
    }
}

// Whether the editor's type choice names an account type (AccountTypes).
bool listed_account_type(int type_index) {
    // The list macro supplies the cases, which all lead to the return below, so a type added to
    // the list is accepted here without another edit.
    switch (type_index) {
        QUILLMOOR_ACCOUNT_TYPES(QUILLMOOR_LISTED_CASE)
        return true;
    default: return false;
    }
}

}  // namespace

// A date limit is tried first because its line is composed in the user's language. Any other error
// falls back to a fixed line.
std::string reconciliation_error_text(const ApplicationError& error, DataLanguage language) {
    if (auto dated = date_limit_text(error, language)) return std::move(*dated);
    return std::string{fixed_reconciliation_error_text(error)};
}

// Checks the id, the type, the currency and then the opening balance, and returns at the first
// fault: with a bad currency code and a bad amount, only the code is refused. The name, IBAN and
// owners go through as typed, and refusals about them are placed by save_error_fields.
std::expected<SaveRequest, RefusedInput> save_request(const SaveInput& input, DataLanguage language) {
    std::optional<domain::EntityId> account_id;
    if (!input.editor_id.isEmpty()) {
        const auto id = domain::EntityId::parse(input.editor_id.toStdString());
        if (!id) return std::unexpected(RefusedInput{EditorField::none, std::string{invalid_account_text}});
        account_id = *id;
    }
    // Must come before the cast to the account type below, which does no check of its own.
    if (!listed_account_type(input.type_index)) {
        return std::unexpected(RefusedInput{EditorField::none, std::string{update_failed_text}});
    }
    // Read before the opening balance, which can only be read as an amount of a known currency.
    auto currency = domain::Currency::parse(input.currency_code.trimmed().toStdString());
    if (!currency) return std::unexpected(RefusedInput{EditorField::currency, std::string{currency_code_text}});
    std::optional<domain::Money> opening;
    // The lock counts only for a stored account. Without an id the opening is read even if the
    // flag is set, so a new account's request always carries one.
    if (!account_id || !input.opening_locked) {
        // A blank opening balance is none.
        const std::string typed = input.opening_balance.toStdString();
        if (domain::trim_whitespace(typed).empty()) {
            // A blank field gives an amount of zero and not an empty optional, which is kept for
            // the locked opening that is not read.
            opening = domain::Money{*currency, 0};
        } else {
            auto parsed = common::read_amount_field(common::AmountField::account_opening_balance, typed, *currency);
            if (!parsed) {
                return std::unexpected(RefusedInput{
                    EditorField::opening, common::amount_fault_refusal(common::AmountField::account_opening_balance,
                                                                       parsed.error(), language, currency->code())});
            }
            opening = std::move(*parsed);
        }
    }
    // The currency is moved into the fields here, so whatever needs it, such as the opening and
    // its refusal, has to come earlier.
    return SaveRequest{account_id,
                       application::account_service::AccountFields{
                           input.name.toStdString(), static_cast<domain::AccountType::Value>(input.type_index),
                           std::move(*currency), input.owners, input.iban.toStdString()},
                       std::move(opening)};
}

// Judges only the field that the refusal stands under, with the readings save_request uses for the
// currency and the opening, so that a refusal does not vanish over a text the next press would
// refuse again.
bool refusal_mended(const common::HeldText& held, const SaveInput& input) {
    const auto currency = domain::Currency::parse(input.currency_code.trimmed().toStdString());
    // A refusal of the service about what a field holds (a code the account's entries lock,
    // an opening a statement confirms) is not mended by typing: the next press judges it.
    const bool read = held.mending == common::Mending::reading;
    switch (static_cast<EditorField>(held.field)) {
    case EditorField::name: {
        // Builds a throwaway account whose other parts are fixed, so that the outcome turns on the
        // name and the domain's own rule decides. The account is dropped at once and nothing is
        // stored.
        const auto account = domain::Account::create(
            domain::EntityId::generate(), domain::EntityId::generate(), input.name.toStdString(),
            domain::AccountType::Checking, domain::Currency::default_currency(), {domain::EntityId::generate()});
        return account.has_value();
    }
    case EditorField::iban: {
        const std::string iban = domain::normalize_iban_text(input.iban.toStdString());
        // An account may have no IBAN, so clearing the field also mends the refusal. The text is
        // normalized first, because the validity check expects that form.
        return iban.empty() || domain::is_valid_normalized_iban(iban);
    }
    case EditorField::currency: return read && currency.has_value();
    case EditorField::opening: {
        // Without a currency that reads, the amount cannot be judged, so the refusal stays even if
        // the amount itself was corrected.
        if (!currency || !read) return false;
        const std::string typed = input.opening_balance.toStdString();
        return domain::trim_whitespace(typed).empty() ||
               common::read_amount_field(common::AmountField::account_opening_balance, typed, *currency).has_value();
    }
    // One ticked person is enough here. Whether that person belongs to the household is left to
    // the next save.
    case EditorField::owners: return !input.owners.empty();
    // These two stand under no typed field, so no edit takes them away.
    case EditorField::deletion:
    case EditorField::none: return false;
    }
    // Reached only when the held number matches none of the fields. The refusal then stays.
    return false;
}

// Reads the balance by the same rule as statement_request, so the dash stands for the very texts
// that would be refused there.
QString statement_line_text(const QString& balance_text, const domain::Currency& currency) {
    const auto balance =
        common::read_amount_field(common::AmountField::statement_balance, balance_text.toStdString(), currency);
    if (!balance) return QStringLiteral("—");
    return text_of(format::format_money(balance->amount_minor, currency.code(), format::current_locale()));
}

// The date is read first, so when both fields are wrong only the date's refusal is returned, and
// the balance's shows once the date reads.
std::expected<StatementRequest, std::string> statement_request(const QString& date_text, const QString& balance_text,
                                                               const domain::Currency& currency,
                                                               DataLanguage language) {
    const auto date = common::read_date_field(common::DateField::statement_date, date_text.toStdString());
    if (!date)
        return std::unexpected(common::date_fault_refusal(common::DateField::statement_date, date.error(), language));
    auto balance =
        common::read_amount_field(common::AmountField::statement_balance, balance_text.toStdString(), currency);
    if (!balance) {
        return std::unexpected(common::amount_fault_refusal(common::AmountField::statement_balance, balance.error(),
                                                            language, currency.code()));
    }
    return StatementRequest{*date, std::move(*balance)};
}

namespace {

// Takes the wide integer so that it serves a single balance and a currency's sum alike.
int sign_of(domain::int128 value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

}  // namespace

// One pass over the accounts builds the rows and adds up each currency. The totals follow
// afterwards, since their order depends on the main currency. With EUR as main currency, balances
// of 1000 USD, 500 EUR and 700 EUR in minor units give 1200 EUR for 2 accounts, then 1000 USD for
// 1.
PageTexts page_texts(const application::accounts_overview::AccountsOverview& overview, std::string_view main_currency,
                     DataLanguage language, std::uint8_t locale_index) {
    PageTexts texts;
    struct Group {
        // Wider than a single balance, so that adding up large balances does not overflow.
        domain::int128 sum = 0;
        int count = 0;
    };
    std::map<std::string, Group> groups;
    for (const auto& line : overview.accounts) {
        const auto& account = line.account;
        const std::string& code = line.balance.currency.code();
        AccountData row;
        row.id = text_of(account.id().to_string());
        row.name = text_of(account.name());
        row.balance_text = text_of(format::format_grouped_amount(line.balance.amount_minor, code, locale_index));
        row.balance_money = text_of(format::format_money(line.balance.amount_minor, code, locale_index));
        row.currency = text_of(account.currency().code());
        row.balance_sign = sign_of(line.balance.amount_minor);
        row.account_type = static_cast<int>(static_cast<domain::AccountType::Value>(account.account_type()));
        row.type_label = account_type_label(account.account_type(), language);
        row.owners_text = text_of(owner_names_text(account, overview.persons));
        if (line.gap.first_mismatch)
            row.reconciliation_gap_date = text_of(format::format_date(*line.gap.first_mismatch));
        // Once one account has a mismatch the flag stays set, whatever the later rows hold.
        texts.any_gap = texts.any_gap || line.gap.first_mismatch.has_value();
        texts.rows.push_back(std::move(row));
        // The first account of a currency creates its group, starting from zero. The code belongs
        // to the overview's line and not to the row, so it is still valid after the row was moved.
        Group& group = groups[code];
        group.sum += line.balance.amount_minor;
        ++group.count;
    }
    // Copied out of the map, whose order is fixed by its keys, so that the main currency can be
    // brought to the front.
    std::vector<std::pair<std::string, Group>> by_currency(groups.begin(), groups.end());
    domain::sort_main_currency_first(by_currency, main_currency,
                                     [](const auto& entry) -> std::string_view { return entry.first; });
    QStringList totals;
    for (const auto& [code, group] : by_currency) {
        const QString amount = text_of(format::format_money(group.sum, code, locale_index));
        totals.push_back(amount);
        // The last value is true for 2 accounts and false for 1. A group exists only once an
        // account has been added, so its count is never 0.
        texts.totals.push_back(AccountTotalData{amount, QString::number(group.count), text_of(code), sign_of(group.sum),
                                                group.count != 1});
    }
    texts.account_count = QString::number(overview.accounts.size());
    texts.balances = totals.isEmpty() ? QStringLiteral("—") : totals.join(QStringLiteral(" · "));
    // Counts the currencies and not the accounts: three accounts in EUR leave it false.
    texts.several_currencies = groups.size() >= 2;
    return texts;
}

// The rows follow the persons, so a selected id that matches none of them gets no row and shows
// nowhere in the editor's choices.
std::vector<OwnerChoiceData> owner_choices(const std::vector<domain::Person>& persons,
                                           const std::vector<domain::EntityId>& selected) {
    std::vector<OwnerChoiceData> rows;
    rows.reserve(persons.size());
    for (const auto& person : persons) {
        rows.push_back(OwnerChoiceData{text_of(person.id().to_string()), text_of(person.display_name()),
                                       std::ranges::find(selected, person.id()) != selected.end()});
    }
    return rows;
}

}  // namespace quillmoor::app::controllers::accounts_controller
