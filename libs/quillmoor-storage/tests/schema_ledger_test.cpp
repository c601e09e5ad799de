// The guards of the household, account, category, ledger and budget tables of the
// final schema: each case writes one statement on top of a small household and
// expects success, a trigger's exact message or a constraint failure.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>

#include "quillmoor/testing/schema_support.hpp"

namespace quillmoor::storage {
namespace {

using testing::case_name;
using testing::GuardCase;
using testing::kCheck;
using testing::kForeignKey;
using testing::kOk;
using testing::kUnique;
using testing::TempDir;
using testing::TestDb;
using testing::with_uuids;

// Shared starting rows, written parents first so that references resolve. The @words stand where
// identifiers go, and the same word must mean the same row here, in a case's setup and in its
// statement. Many cases lean on what is absent: @spare has no entries, so its currency may change;
// @pay and @plan have no splits; @misc has no split, no group and no budget line. @shop_e is
// already fully split (-1000 of -1000 on @food), and @move balances as -5000 and +5000. Adding a
// row here can make another guard answer first and change the message a case expects.
constexpr const char* kBase = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO persons (id, household_id, display_name) VALUES (@ann, @home, 'Ann'), (@bob, @home, 'Bob');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'),
    (@savings, @home, 'Savings', 'savings', 'EUR'),
    (@spare, @home, 'Spare', 'cash', 'EUR'),
    (@dollars, @home, 'Dollars', 'checking', 'USD');
INSERT INTO account_owners (account_id, person_id, owner_position) VALUES
    (@main, @ann, 0), (@main, @bob, 1), (@savings, @ann, 0), (@spare, @ann, 0), (@dollars, @bob, 0);
INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES
    (@food, @home, 'Food', 'expense', 'daily', NULL),
    (@fuel, @home, 'Fuel', 'expense', 'daily', NULL),
    (@rent, @home, 'Rent', 'expense', 'home', 'logement.loyer'),
    (@salary, @home, 'Salary', 'income', 'work', NULL),
    (@misc, @home, 'Misc', 'expense', NULL, NULL);
INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) VALUES
    (@shop, @home, '2024-03-10', 'posted', 'Shop', 'standard'),
    (@pay, @home, '2024-03-25', 'posted', 'Pay', 'standard'),
    (@plan, @home, '2024-04-02', 'planned', 'Later', 'standard'),
    (@move, @home, '2024-03-12', 'posted', 'Move', 'transfer');
INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) VALUES
    (@shop_e, @shop, @main, -1000, 'EUR'),
    (@pay_e, @pay, @main, 250000, 'EUR'),
    (@plan_e, @plan, @main, -300, 'EUR'),
    (@move_out, @move, @main, -5000, 'EUR'),
    (@move_in, @move, @savings, 5000, 'EUR');
INSERT INTO transaction_splits (id, transaction_entry_id, category_id, amount_minor, currency_code) VALUES
    (@shop_s, @shop_e, @food, -1000, 'EUR');
)sql";

// A data file with every migration and the base rows, copied for each case.
const std::filesystem::path& base_file() {
    // A function-local static is built on the first call and reused by later ones, so the
    // migrations and base rows are not replayed for each case. If the constructor throws, the
    // object counts as not built and the next call tries again.
    static const testing::SchemaTemplate base{kBase};
    // Returning a reference relies on base being static: with an ordinary local, the template
    // would already be destroyed when the caller used the path.
    return base.path();
}

// Common fixture of the four suites below. Each derives an empty class from it because GoogleTest
// ties a TEST_P body and its instantiation to a fixture class, which keeps the four tables apart
// in names and filters while they share one way of running. GetParam() hands over the table row of
// the current test.
class GuardTest : public ::testing::TestWithParam<GuardCase> {
protected:
    // GetParam() is valid only while a parameterized test is running, so this is called from the
    // TEST_P bodies and not from static code. It is protected, which is enough, since GoogleTest
    // generates each test as a subclass of the fixture.
    void run() { testing::run_guard_case(base_file(), GetParam()); }
};

// A monthly rule that uses @spare and @misc, which are free of entries, splits and budget lines,
// so that a refusal comes from the recurring guards and not from an older lock. It is a
// std::string because cases join it with kRevisionOnSpare by +, which two plain literals do not
// allow. Strings such as this are initialized in order of definition within the file, so they must
// stay above the tables that read them.
const std::string kRuleOnSpare = R"sql(
INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code,
                             category_id, frequency, start_date, end_date, active)
VALUES (@gym, @home, @spare, 'Gym', -500, 'EUR', @misc, 'monthly', '2024-01-05', NULL, 1);
)sql";

// Names @gym, so it is appended after kRuleOnSpare and not used alone. It repeats the rule's
// account, category, amount and start date, which leaves history as the one difference between the
// two setups: with the rule alone a currency change on @spare reports "account used by recurring
// rule", and with this revision added it reports "account referenced by recurring history".
const std::string kRevisionOnSpare = R"sql(
INSERT INTO recurring_rule_revisions (id, recurring_rule_id, effective_from, rule_kind, account_id,
    destination_account_id, label, amount_minor, currency_code, category_id, frequency, end_date,
    active, schedule_start_date)
VALUES (@gym_r1, @gym, '2024-01-05', 'standard', @spare, NULL, 'Gym', -500, 'EUR', @misc,
        'monthly', NULL, 1, '2024-01-05');
)sql";

// Households, persons, accounts and owners.
class HouseholdsAccountsSchema : public GuardTest {};
// One body serves the whole table: GoogleTest creates a test per row and adds the text from
// case_name to its name. A new case therefore needs a new row and no new function.
TEST_P(HouseholdsAccountsSchema, Guard) { run(); }

// Rows hold a name, setup SQL, the statement under test, the expected outcome and, optionally, a
// query with its result as text. Length limits are probed with replace(hex(zeroblob(n)), '00',
// 'x'): 101 zero bytes give 202 hex zeros, hence 101 letters x, one over the limit. An owner row
// with a missing person or account expects the trigger's text, not kForeignKey, so the trigger
// must answer first. Deleting an account needs its owner rows gone, while its treasury settings
// disappear with it. Inserts without a column list depend on the number and order of columns, so a
// migration that adds a column breaks them.
const GuardCase kHouseholdsAccounts[] = {
    // singleton is the rowid: left out, it becomes 2 and its CHECK refuses the row.
    {"second_household_refused", "", "INSERT INTO households (id, name) VALUES (@other, 'Other')", kCheck},
    {"second_household_with_singleton_one_refused", "",
     "INSERT INTO households (singleton, id, name) VALUES (1, @other, 'Other')", kUnique},
    {"household_name_of_spaces_refused", "", "UPDATE households SET name = '   '", kCheck},
    {"household_name_of_101_characters_refused", "",
     "UPDATE households SET name = replace(hex(zeroblob(101)), '00', 'x')", kCheck},
    {"household_name_of_100_characters_accepted", "",
     "UPDATE households SET name = replace(hex(zeroblob(100)), '00', 'x')", kOk},
    {"person_of_missing_household_refused", "", "INSERT INTO persons VALUES (@carl, @nowhere, 'Carl')", kForeignKey},
    {"owner_with_missing_person_refused", "", "INSERT INTO account_owners VALUES (@spare, @nobody, 1)",
     "account owner must belong to account household"},
    {"owner_of_missing_account_refused", "", "INSERT INTO account_owners VALUES (@nowhere, @bob, 0)",
     "account owner must belong to account household"},
    {"owner_twice_refused", "", "INSERT INTO account_owners VALUES (@spare, @ann, 1)", kUnique},
    {"negative_owner_position_refused", "", "INSERT INTO account_owners VALUES (@spare, @bob, -1)", kCheck},
    {"currency_change_after_entry_refused", "", "UPDATE accounts SET currency_code = 'USD' WHERE id = @main",
     "account currency locked"},
    {"same_currency_again_after_entry_accepted", "", "UPDATE accounts SET currency_code = 'EUR' WHERE id = @main", kOk},
    {"currency_change_without_entry_accepted", "", "UPDATE accounts SET currency_code = 'CHF' WHERE id = @spare", kOk},
    {"currency_change_named_by_revision_refused_by_newest_guard", kRuleOnSpare + kRevisionOnSpare,
     "UPDATE accounts SET currency_code = 'USD' WHERE id = @spare", "account referenced by recurring history"},
    {"currency_change_named_only_by_rule_refused", kRuleOnSpare,
     "UPDATE accounts SET currency_code = 'USD' WHERE id = @spare", "account used by recurring rule"},
    {"rename_type_and_iban_never_refused", kRuleOnSpare + kRevisionOnSpare,
     "UPDATE accounts SET name = 'Renamed', account_type = 'savings', iban = 'anything' WHERE id = @spare", kOk},
    {"account_with_owners_not_deleted", "", "DELETE FROM accounts WHERE id = @spare", kForeignKey},
    {"account_without_references_deleted_with_its_settings",
     "INSERT INTO treasury_account_settings (account_id, reference_date, amount_minor, currency_code) "
     "VALUES (@spare, '2024-01-01', 100, 'EUR');",
     "DELETE FROM account_owners WHERE account_id = @spare; DELETE FROM accounts WHERE id = @spare;", kOk,
     "SELECT count(*) FROM treasury_account_settings", "0"},
    {"account_with_entries_not_deleted", "",
     "DELETE FROM account_owners WHERE account_id = @main; DELETE FROM accounts WHERE id = @main;", kForeignKey},
    {"person_owning_an_account_not_deleted", "", "DELETE FROM persons WHERE id = @bob", kForeignKey},
    {"account_with_iban_null_or_any_text_accepted", "",
     "INSERT INTO accounts VALUES (@a1, @home, 'A', 'cash', 'EUR', NULL), (@a2, @home, 'B', 'cash', 'EUR', 'x y')",
     kOk},
    {"capitalised_account_type_refused", "",
     "INSERT INTO accounts (id, household_id, name, account_type, currency_code) "
     "VALUES (@a1, @home, 'A', 'Checking', 'EUR')",
     kCheck},
    {"lower_case_currency_refused", "",
     "INSERT INTO accounts (id, household_id, name, account_type, currency_code) "
     "VALUES (@a1, @home, 'A', 'cash', 'eur')",
     kCheck},
    {"short_identifier_refused", "",
     "INSERT INTO accounts (id, household_id, name, account_type, currency_code) "
     "VALUES ('short', @home, 'A', 'cash', 'EUR')",
     kCheck},
};
// case_name supplies the test name suffix, and GoogleTest accepts only letters, digits and
// underscores there and requires the names to be unique within a suite. Keep case names in that
// form and do not reuse one in the same table.
INSTANTIATE_TEST_SUITE_P(Cases, HouseholdsAccountsSchema, ::testing::ValuesIn(kHouseholdsAccounts), case_name);

// Categories, category rules, preferences and the opening password.
class CategoriesPreferencesSchema : public GuardTest {};
// A category's kind is locked by three separate guards, each with its own message: a split
// (@food), a budget line (@misc) and a revision whose amount of -500 does not suit income (@misc).
// Setting the same kind again passes even with a split. Rules differ: "SET pattern = pattern" is
// refused although nothing changes. Deleting a category takes its rules along, but a split blocks
// the deletion. In the preferences query, 1, de, de-DE and EUR join to "1dede-DEEUR"; kBase
// inserts no such row, so the case also shows that the migrations create exactly one.
TEST_P(CategoriesPreferencesSchema, Guard) { run(); }

// The budget comes before the line that points to it. The line sits on @misc because that category
// has no split: on @food, a change of kind could be refused with the split guard's "category kind
// locked" instead of the budget line's message.
constexpr const char* kBudgetOnMisc = R"sql(
INSERT INTO budgets (id, household_id, year, month) VALUES (@march, @home, 2024, 3);
INSERT INTO budget_lines VALUES (@line_misc, @march, @misc, 5000, 'EUR');
)sql";

// The single quotes belong to the value, so it can be pasted straight into a VALUES list, and
// std::string lets the cases join it with literals. Inside the quotes it has 64 characters, above
// the minimum of 40 that the last cases probe: the prefix '$argon2id$' has 10, so 29 added letters
// give 39 and are refused, and 30 give 40 and are accepted. The upsert case stores it twice under
// id 1 and must still count one row; id 2 is refused.
const std::string kArgonHash = "'$argon2id$v=19$m=19456,t=2,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNo'";

// clang-format off
const GuardCase kCategoriesPreferences[] = {
    {"same_preset_key_twice_refused", "",
     "INSERT INTO categories (id, household_id, name, kind, preset_key) "
     "VALUES (@c1, @home, 'Other rent', 'expense', 'logement.loyer')",
     kUnique},
    {"same_name_and_no_preset_key_accepted", "",
     "INSERT INTO categories (id, household_id, name, kind) VALUES (@c1, @home, 'Food', 'expense'), "
     "(@c2, @home, 'Food', 'expense')",
     kOk},
    {"kind_change_with_split_refused", "", "UPDATE categories SET kind = 'income' WHERE id = @food",
     "category kind locked"},
    {"kind_change_with_budget_line_refused", kBudgetOnMisc, "UPDATE categories SET kind = 'income' WHERE id = @misc",
     "category kind is locked after budget line"},
    {"kind_change_against_revision_sign_refused", kRuleOnSpare + kRevisionOnSpare,
     "UPDATE categories SET kind = 'income' WHERE id = @misc", "category referenced by recurring history"},
    {"same_kind_again_accepted", kBudgetOnMisc, "UPDATE categories SET kind = 'expense' WHERE id = @food", kOk},
    {"rename_and_regroup_accepted", "",
     "UPDATE categories SET name = 'Groceries', group_name = 'home', preset_key = 'x.y' WHERE id = @food", kOk},
    {"rule_pattern_of_one_character_refused", "",
     "INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES (@r1, @home, 'A', @food)", kCheck},
    {"rule_pattern_of_101_characters_refused", "",
     "INSERT INTO category_rules (id, household_id, pattern, category_id) "
     "VALUES (@r1, @home, replace(hex(zeroblob(101)), '00', 'X'), @food)",
     kCheck},
    {"rule_pattern_with_lower_case_refused", "",
     "INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES (@r1, @home, 'CARREFOUr', @food)",
     kCheck},
    {"rule_pattern_twice_refused",
     "INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES (@r1, @home, 'SHELL', @fuel);",
     "INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES (@r2, @home, 'SHELL', @food)",
     kUnique},
    {"rule_with_missing_category_refused", "",
     "INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES (@r1, @home, 'SHELL', @none)",
     "category rule must use a category of its household"},
    {"rule_update_refused_even_unchanged",
     "INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES (@r1, @home, 'SHELL', @fuel);",
     "UPDATE category_rules SET pattern = pattern", "category rules are replaced, never edited in place"},
    {"category_deleted_with_its_rules",
     "INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES (@r1, @home, 'SHELL', @fuel);",
     "DELETE FROM categories WHERE id = @fuel", kOk, "SELECT count(*) FROM category_rules", "0"},
    {"category_with_split_not_deleted", "", "DELETE FROM categories WHERE id = @food", kForeignKey},
    {"fresh_preferences_row_accepts_german", "",
     "UPDATE international_preferences SET language = 'de', locale = 'de-DE'", kOk,
     "SELECT group_concat(id || language || locale || main_currency) FROM international_preferences", "1dede-DEEUR"},
    {"unknown_language_refused", "", "UPDATE international_preferences SET language = 'it'", kCheck},
    {"unknown_locale_refused", "", "UPDATE international_preferences SET locale = 'it-IT'", kCheck},
    {"lower_case_main_currency_refused", "", "UPDATE international_preferences SET main_currency = 'usd'", kCheck},
    {"second_preferences_row_refused", "", "INSERT INTO international_preferences (id) VALUES (2)", kCheck},
    {"password_hash_accepted_and_replaced", "",
     "INSERT INTO open_password (id, password_hash) VALUES "
     "(1, " + kArgonHash + ") "
     "ON CONFLICT (id) DO UPDATE SET password_hash = excluded.password_hash, updated_at = CURRENT_TIMESTAMP;"
     "INSERT INTO open_password (id, password_hash) VALUES "
     "(1, " + kArgonHash + ") "
     "ON CONFLICT (id) DO UPDATE SET password_hash = excluded.password_hash, updated_at = CURRENT_TIMESTAMP;",
     kOk, "SELECT count(*) FROM open_password", "1"},
    {"password_row_two_refused", "", "INSERT INTO open_password (id, password_hash) VALUES (2, " + kArgonHash + ")",
     kCheck},
    {"password_hash_of_other_scheme_refused", "",
     "INSERT INTO open_password (id, password_hash) VALUES (1, '$argon2i$' || replace(hex(zeroblob(40)), '00', 'x'))",
     kCheck},
    {"password_hash_of_39_characters_refused", "",
     "INSERT INTO open_password (id, password_hash) VALUES (1, '$argon2id$' || replace(hex(zeroblob(29)), '00', 'x'))",
     kCheck},
    {"password_hash_of_40_characters_accepted", "",
     "INSERT INTO open_password (id, password_hash) VALUES (1, '$argon2id$' || replace(hex(zeroblob(30)), '00', 'x'))",
     kOk},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Cases, CategoriesPreferencesSchema, ::testing::ValuesIn(kCategoriesPreferences), case_name);

// Transactions, entries, splits, reconciliations, openings, asset transfers and imports.
class TransactionsSchema : public GuardTest {};
// The opening cases follow a life cycle. The header must be posted and is frozen once written,
// even for "SET label = label". It takes one nonzero entry, and an account takes one opening.
// Until the account is reconciled, the entry's amount may be corrected to another nonzero value,
// but the entry may not move to another account. Removal works in one order: the entry first, then
// the header. A reconciliation ends both correction and removal. Openings and asset transfers take
// no splits at all.
TEST_P(TransactionsSchema, Guard) { run(); }

// The header precedes its entry. The account is @savings, which already holds the +5000 entry of
// @move, so an opening need not be an account's first entry. @spare stays without an opening,
// which lets a case aim a second entry of @open at it and be refused because of the header, not
// the account. Being a plain literal, it needs a std::string(...) around it before anything is
// added with +.
constexpr const char* kOpening = R"sql(
INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind)
VALUES (@open, @home, '2024-01-01', 'posted', 'Opening', 'account_opening');
INSERT INTO transaction_entries VALUES (@open_e, @open, @savings, 10000, 'EUR');
)sql";

// Dated 2023-06-30, half a year before the opening of 2024-01-01, and for an amount of 0. The
// opening is frozen all the same, so neither a reconciliation date before the opening nor a zero
// balance lifts the lock. In joined setups it must come after kOpening: once @savings is
// reconciled, inserting an opening entry is itself refused, as one case checks.
constexpr const char* kReconciliation = R"sql(
INSERT INTO account_reconciliations VALUES (@rec, @savings, '2023-06-30', 0, 'EUR');
)sql";

// A header with the one bank entry it may have. From then on the cases expect updates and deletes
// to be refused on both rows, so unlike an opening it cannot be taken back by deleting the entry
// first. Cases about the first entry insert a bare header of their own instead, because this setup
// has already used up the single place.
constexpr const char* kAssetTransfer = R"sql(
INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind)
VALUES (@invest, @home, '2024-03-15', 'posted', 'To fund', 'asset_transfer');
INSERT INTO transaction_entries VALUES (@invest_e, @invest, @main, -50000, 'EUR');
)sql";

// The values are positional. 'abc' is what identifies the file's content: a second batch with
// 'abc' on @main is refused although its id, time and file name differ, while the same 'abc' on
// @savings is accepted. The closing 3 must be at least 1, since a batch with 0 there is refused.
// The link cases use this batch, so their transactions need an entry on @main.
constexpr const char* kBatch = R"sql(
INSERT INTO import_batches VALUES (@batch, @home, @main, '2024-03-31T10:00:00Z', 'march.csv', 'abc', 3);
)sql";

// A split must carry the sign of its entry, and its category must suit that sign: expense below
// zero, income above. An entry of 0 therefore takes no split, not even one of 0. The total is not
// guarded: @shop_e is -1000 and already split in full on @food, yet another -500 on @fuel is
// accepted, bringing the splits to -1500. Nor is the number of entries limited for a standard
// transaction, as @plan shows by taking a second one on @savings. A missing transaction gives the
// entry trigger's message, not a foreign key failure.
const GuardCase kTransactions[] = {
    {"date_of_nine_characters_refused", "",
     "INSERT INTO transactions (id, household_id, transaction_date, status, label) "
     "VALUES (@t1, @home, '2024-3-10', 'posted', 'A')",
     kCheck},
    {"unknown_status_refused", "",
     "INSERT INTO transactions (id, household_id, transaction_date, status, label) "
     "VALUES (@t1, @home, '2024-03-10', 'done', 'A')",
     kCheck},
    {"blank_label_refused", "",
     "INSERT INTO transactions (id, household_id, transaction_date, status, label) "
     "VALUES (@t1, @home, '2024-03-10', 'posted', '  ')",
     kCheck},
    {"unknown_kind_refused", "", "INSERT INTO transactions VALUES (@t1, @home, '2024-03-10', 'posted', 'A', 'gift')",
     kCheck},
    {"kind_defaults_to_standard", "",
     "INSERT INTO transactions (id, household_id, transaction_date, status, label) "
     "VALUES (@t1, @home, '2024-03-10', 'posted', 'A')",
     kOk, "SELECT transaction_kind FROM transactions WHERE id = @t1", "standard"},
    {"entry_in_other_currency_refused", "", "INSERT INTO transaction_entries VALUES (@e1, @plan, @main, 5, 'USD')",
     "entry account household or currency mismatch"},
    {"entry_of_missing_transaction_refused", "",
     "INSERT INTO transaction_entries VALUES (@e1, @nothing, @main, 5, 'EUR')",
     "entry account household or currency mismatch"},
    {"entry_moved_to_account_of_other_currency_refused", "",
     "UPDATE transaction_entries SET account_id = @dollars WHERE id = @plan_e",
     "entry account household or currency mismatch"},
    {"second_entry_of_a_transaction_accepted", "",
     "INSERT INTO transaction_entries VALUES (@e1, @plan, @savings, 300, 'EUR')", kOk},
    {"split_of_other_sign_refused", "", "INSERT INTO transaction_splits VALUES (@s1, @shop_e, @fuel, 500, 'EUR')",
     "split category, sign, household or currency mismatch"},
    {"split_on_zero_entry_refused", "INSERT INTO transaction_entries VALUES (@zero_e, @plan, @savings, 0, 'EUR');",
     "INSERT INTO transaction_splits VALUES (@s1, @zero_e, @food, 0, 'EUR')",
     "split category, sign, household or currency mismatch"},
    {"income_split_on_negative_entry_refused", "",
     "INSERT INTO transaction_splits VALUES (@s1, @shop_e, @salary, -500, 'EUR')",
     "split category, sign, household or currency mismatch"},
    {"split_in_other_currency_refused", "", "INSERT INTO transaction_splits VALUES (@s1, @shop_e, @fuel, -500, 'USD')",
     "split category, sign, household or currency mismatch"},
    {"expense_split_on_negative_entry_accepted", "",
     "INSERT INTO transaction_splits VALUES (@s1, @shop_e, @fuel, -500, 'EUR')", kOk},
    {"income_split_on_positive_entry_accepted", "",
     "INSERT INTO transaction_splits VALUES (@s1, @pay_e, @salary, 250000, 'EUR')", kOk},
    {"split_changed_to_other_sign_refused", "", "UPDATE transaction_splits SET amount_minor = 1000 WHERE id = @shop_s",
     "split category, sign, household or currency mismatch"},
    {"second_split_with_same_category_refused", "",
     "INSERT INTO transaction_splits VALUES (@s1, @shop_e, @food, -500, 'EUR')", kUnique},
    {"planned_opening_refused", "",
     "INSERT INTO transactions VALUES (@o1, @home, '2024-01-01', 'planned', 'Opening', 'account_opening')",
     "opening must be posted"},
    {"opening_header_update_refused_even_unchanged", kOpening, "UPDATE transactions SET label = label WHERE id = @open",
     "opening is immutable"},
    {"standard_header_turned_into_opening_refused", "",
     "UPDATE transactions SET transaction_kind = 'account_opening' WHERE id = @plan", "opening is immutable"},
    {"second_entry_on_opening_refused", kOpening,
     "INSERT INTO transaction_entries VALUES (@e1, @open, @spare, 500, 'EUR')", "invalid or duplicate opening entry"},
    {"zero_opening_entry_refused",
     "INSERT INTO transactions VALUES (@o1, @home, '2024-01-01', 'posted', 'Opening', 'account_opening');",
     "INSERT INTO transaction_entries VALUES (@e1, @o1, @spare, 0, 'EUR')", "invalid or duplicate opening entry"},
    {"second_opening_of_an_account_refused",
     std::string(kOpening) +
         "INSERT INTO transactions VALUES (@o2, @home, '2024-01-01', 'posted', 'Again', 'account_opening');",
     "INSERT INTO transaction_entries VALUES (@e1, @o2, @savings, 700, 'EUR')", "invalid or duplicate opening entry"},
    {"opening_amount_corrected_before_reconciliation", kOpening,
     "UPDATE transaction_entries SET amount_minor = 12500 WHERE id = @open_e", kOk,
     "SELECT amount_minor FROM transaction_entries WHERE id = @open_e", "12500"},
    {"opening_amount_set_to_zero_refused", kOpening,
     "UPDATE transaction_entries SET amount_minor = 0 WHERE id = @open_e", "opening entry is immutable"},
    {"opening_entry_moved_to_other_account_refused", kOpening,
     "UPDATE transaction_entries SET account_id = @spare WHERE id = @open_e", "opening entry is immutable"},
    {"opening_header_deleted_before_its_entry_refused", kOpening, "DELETE FROM transactions WHERE id = @open",
     "opening is immutable"},
    {"opening_removed_entry_first", kOpening,
     "DELETE FROM transaction_entries WHERE id = @open_e; DELETE FROM transactions WHERE id = @open;", kOk,
     "SELECT count(*) FROM transactions WHERE id = @open", "0"},
    {"reconciled_opening_amount_not_corrected", std::string(kOpening) + kReconciliation,
     "UPDATE transaction_entries SET amount_minor = 12500 WHERE id = @open_e", "opening entry is immutable"},
    {"reconciled_opening_entry_not_deleted", std::string(kOpening) + kReconciliation,
     "DELETE FROM transaction_entries WHERE id = @open_e", "opening entry is immutable"},
    {"opening_entry_for_reconciled_account_refused",
     std::string(kReconciliation) +
         "INSERT INTO transactions VALUES (@o1, @home, '2024-01-01', 'posted', 'Opening', 'account_opening');",
     "INSERT INTO transaction_entries VALUES (@e1, @o1, @savings, 700, 'EUR')", "opening entry is immutable"},
    {"opening_split_refused", kOpening, "INSERT INTO transaction_splits VALUES (@s1, @open_e, @salary, 10000, 'EUR')",
     "opening cannot be categorized"},
    {"second_asset_transfer_entry_refused", kAssetTransfer,
     "INSERT INTO transaction_entries VALUES (@e1, @invest, @savings, 50000, 'EUR')",
     "asset transfer requires exactly one nonzero bank entry"},
    {"zero_asset_transfer_entry_refused",
     "INSERT INTO transactions VALUES (@i1, @home, '2024-03-15', 'posted', 'To fund', 'asset_transfer');",
     "INSERT INTO transaction_entries VALUES (@e1, @i1, @main, 0, 'EUR')",
     "asset transfer requires exactly one nonzero bank entry"},
    {"asset_transfer_header_update_refused", kAssetTransfer, "UPDATE transactions SET label = 'x' WHERE id = @invest",
     "asset transfer is immutable"},
    {"asset_transfer_header_delete_refused", kAssetTransfer, "DELETE FROM transactions WHERE id = @invest",
     "asset transfer is immutable"},
    {"asset_transfer_entry_update_refused", kAssetTransfer,
     "UPDATE transaction_entries SET amount_minor = -1 WHERE id = @invest_e", "asset transfer entry is immutable"},
    {"asset_transfer_entry_delete_refused", kAssetTransfer, "DELETE FROM transaction_entries WHERE id = @invest_e",
     "asset transfer entry is immutable"},
    {"asset_transfer_split_refused", kAssetTransfer,
     "INSERT INTO transaction_splits VALUES (@s1, @invest_e, @food, -50000, 'EUR')",
     "asset transfer cannot be categorized"},
    // An entry or split that breaks several guards gets the message of the kind of its transaction.
    {"zero_opening_entry_in_other_currency_gets_the_opening_message",
     "INSERT INTO transactions VALUES (@o1, @home, '2024-01-01', 'posted', 'Opening', 'account_opening');",
     "INSERT INTO transaction_entries VALUES (@e1, @o1, @spare, 0, 'USD')", "invalid or duplicate opening entry"},
    {"first_asset_transfer_entry_accepted",
     "INSERT INTO transactions VALUES (@i1, @home, '2024-03-15', 'posted', 'To fund', 'asset_transfer');",
     "INSERT INTO transaction_entries VALUES (@e1, @i1, @main, -700, 'EUR')", kOk},
    {"opening_split_in_other_currency_gets_the_opening_message", kOpening,
     "INSERT INTO transaction_splits VALUES (@s1, @open_e, @food, -5, 'USD')", "opening cannot be categorized"},
    {"asset_transfer_split_of_other_sign_gets_the_transfer_message", kAssetTransfer,
     "INSERT INTO transaction_splits VALUES (@s1, @invest_e, @salary, 50000, 'USD')",
     "asset transfer cannot be categorized"},
    {"batch_of_other_household_refused", "",
     "INSERT INTO import_batches VALUES (@b1, @elsewhere, @main, '2024-03-31T10:00:00Z', 'a.csv', 'h', 1)",
     "import account belongs to another household"},
    {"batch_of_missing_account_refused", "",
     "INSERT INTO import_batches VALUES (@b1, @home, @nowhere, '2024-03-31T10:00:00Z', 'a.csv', 'h', 1)", kForeignKey},
    {"same_file_twice_into_one_account_refused", kBatch,
     "INSERT INTO import_batches VALUES (@b2, @home, @main, '2024-04-01T10:00:00Z', 'again.csv', 'abc', 3)", kUnique},
    {"same_file_into_other_account_accepted", kBatch,
     "INSERT INTO import_batches VALUES (@b2, @home, @savings, '2024-04-01T10:00:00Z', 'again.csv', 'abc', 3)", kOk},
    {"batch_without_rows_refused", "",
     "INSERT INTO import_batches VALUES (@b1, @home, @main, '2024-03-31T10:00:00Z', 'a.csv', 'h', 0)", kCheck},
    {"link_to_posted_standard_entry_accepted", kBatch,
     "INSERT INTO import_batch_transactions VALUES (@batch, 1, @shop)", kOk},
    {"link_to_planned_transaction_refused", kBatch, "INSERT INTO import_batch_transactions VALUES (@batch, 1, @plan)",
     "import link requires a posted standard entry on the target account"},
    {"link_to_transfer_refused", kBatch, "INSERT INTO import_batch_transactions VALUES (@batch, 1, @move)",
     "import link requires a posted standard entry on the target account"},
    {"link_without_entry_on_batch_account_refused",
     std::string(kBatch) + "UPDATE transaction_entries SET account_id = @spare WHERE id = @pay_e;",
     "INSERT INTO import_batch_transactions VALUES (@batch, 1, @pay)",
     "import link requires a posted standard entry on the target account"},
    {"one_transaction_linked_twice_refused",
     std::string(kBatch) + "INSERT INTO import_batch_transactions VALUES (@batch, 1, @shop);",
     "INSERT INTO import_batch_transactions VALUES (@batch, 2, @shop)", kUnique},
    {"two_reconciliations_on_one_date_refused", kReconciliation,
     "INSERT INTO account_reconciliations VALUES (@rec2, @savings, '2023-06-30', 5, 'EUR')", kUnique},
    {"transaction_with_entries_not_deleted", "", "DELETE FROM transactions WHERE id = @plan", kForeignKey},
    {"balance_index_usable_by_name", "",
     "SELECT count(*) FROM transaction_entries INDEXED BY transaction_entries_account_transaction_index "
     "WHERE account_id = @main",
     kOk},
};
// For the import links above, each refusal breaks one condition: @plan is not posted, @move is a
// transfer, and @pay has had its entry moved from @main to @spare in the setup. @shop meets all
// three, and linking it again under another row number is refused. The last case has no result to
// compare: SQLite refuses to prepare a query whose INDEXED BY names an index that does not exist
// or cannot be used, so success is the check, and renaming the index breaks it.
INSTANTIATE_TEST_SUITE_P(Cases, TransactionsSchema, ::testing::ValuesIn(kTransactions), case_name);

// Monthly budgets with per-category and group lines.
class BudgetsSchema : public GuardTest {};
// Budgets can be planned per category or per group, and the two exclude each other within one
// budget. In kBase 'daily' holds @food and @fuel, 'home' holds @rent, 'work' holds only the income
// category @salary, and @misc has no group. A 'daily' line in March thus blocks a line on @fuel
// but not on @rent, and a line on @food blocks a 'daily' line in the same way.
TEST_P(BudgetsSchema, Guard) { run(); }

// Holds two budgets despite its name. @april stays empty so that a group line there can show that
// conflicts are judged per budget and not across months. The two literals are adjacent, so the
// compiler joins them; each needs its own semicolon to remain a separate statement.
constexpr const char* kMarch =
    "INSERT INTO budgets (id, household_id, year, month) VALUES (@march, @home, 2024, 3);"
    "INSERT INTO budgets (id, household_id, year, month) VALUES (@april, @home, 2024, 4);";

// Lines of a budget share one currency across both line tables. A direct UPDATE may change the
// currency of the only line, but an upsert to USD is refused: SQLite runs BEFORE INSERT triggers
// before it resolves ON CONFLICT, so the new row is checked against the stored EUR line it would
// replace. In the EUR upsert the conflicting row is updated in place, so the result 300 is read
// under @l1 and @l2 is never stored. The case with a group of spaces first adds an expense
// category in that very group, so that the group exists and the CHECK on the key is what refuses.
const GuardCase kBudgets[] = {
    {"second_budget_of_a_month_refused", kMarch, "INSERT INTO budgets VALUES (@b1, @home, 2024, 3)", kUnique},
    {"year_zero_refused", "", "INSERT INTO budgets VALUES (@b1, @home, 0, 3)", kCheck},
    {"year_10000_refused", "", "INSERT INTO budgets VALUES (@b1, @home, 10000, 3)", kCheck},
    {"month_13_refused", "", "INSERT INTO budgets VALUES (@b1, @home, 2024, 13)", kCheck},
    {"line_on_income_category_refused", kMarch, "INSERT INTO budget_lines VALUES (@l1, @march, @salary, 100, 'EUR')",
     "budget line requires an expense category in the same household"},
    {"line_on_missing_category_refused", kMarch, "INSERT INTO budget_lines VALUES (@l1, @march, @none, 100, 'EUR')",
     "budget line requires an expense category in the same household"},
    {"line_moved_to_income_category_refused",
     std::string(kMarch) + "INSERT INTO budget_lines VALUES (@l1, @march, @misc, 100, 'EUR');",
     "UPDATE budget_lines SET category_id = @salary WHERE id = @l1",
     "budget line requires an expense category in the same household"},
    {"second_line_for_a_category_refused",
     std::string(kMarch) + "INSERT INTO budget_lines VALUES (@l1, @march, @misc, 100, 'EUR');",
     "INSERT INTO budget_lines VALUES (@l2, @march, @misc, 200, 'EUR')", kUnique},
    {"negative_plan_refused", kMarch, "INSERT INTO budget_lines VALUES (@l1, @march, @misc, -1, 'EUR')", kCheck},
    {"zero_plan_accepted", kMarch, "INSERT INTO budget_lines VALUES (@l1, @march, @misc, 0, 'EUR')", kOk},
    {"line_in_other_currency_than_lines_refused",
     std::string(kMarch) + "INSERT INTO budget_lines VALUES (@l1, @march, @misc, 100, 'EUR');",
     "INSERT INTO budget_lines VALUES (@l2, @march, @rent, 100, 'USD')", "budget lines must use one currency"},
    {"line_in_other_currency_than_group_lines_refused",
     std::string(kMarch) + "INSERT INTO budget_group_lines VALUES (@g1, @march, 'daily', 100, 'EUR');",
     "INSERT INTO budget_lines VALUES (@l2, @march, @rent, 100, 'USD')", "budget lines must use one currency"},
    {"group_line_in_other_currency_refused",
     std::string(kMarch) + "INSERT INTO budget_lines VALUES (@l1, @march, @misc, 100, 'EUR');",
     "INSERT INTO budget_group_lines VALUES (@g1, @march, 'daily', 100, 'USD')", "invalid or conflicting group budget"},
    {"group_line_over_category_line_of_the_group_refused",
     std::string(kMarch) + "INSERT INTO budget_lines VALUES (@l1, @march, @food, 100, 'EUR');",
     "INSERT INTO budget_group_lines VALUES (@g1, @march, 'daily', 100, 'EUR')", "invalid or conflicting group budget"},
    {"group_line_in_another_month_accepted",
     std::string(kMarch) + "INSERT INTO budget_lines VALUES (@l1, @march, @food, 100, 'EUR');",
     "INSERT INTO budget_group_lines VALUES (@g1, @april, 'daily', 100, 'EUR')", kOk},
    {"category_line_under_group_line_refused",
     std::string(kMarch) + "INSERT INTO budget_group_lines VALUES (@g1, @march, 'daily', 100, 'EUR');",
     "INSERT INTO budget_lines VALUES (@l1, @march, @fuel, 100, 'EUR')",
     "group budget conflicts with subcategory budget"},
    {"category_line_of_another_group_accepted",
     std::string(kMarch) + "INSERT INTO budget_group_lines VALUES (@g1, @march, 'daily', 100, 'EUR');",
     "INSERT INTO budget_lines VALUES (@l1, @march, @rent, 100, 'EUR')", kOk},
    {"group_line_of_income_group_refused", kMarch,
     "INSERT INTO budget_group_lines VALUES (@g1, @march, 'work', 100, 'EUR')", "invalid or conflicting group budget"},
    {"group_line_of_unknown_group_refused", kMarch,
     "INSERT INTO budget_group_lines VALUES (@g1, @march, 'nothing', 100, 'EUR')",
     "invalid or conflicting group budget"},
    {"group_key_of_spaces_refused",
     std::string(kMarch) + "INSERT INTO categories VALUES (@blank, @home, 'Blank', 'expense', NULL, '   ', NULL);",
     "INSERT INTO budget_group_lines VALUES (@g1, @march, '   ', 100, 'EUR')", kCheck},
    {"upsert_changing_currency_of_only_line_refused",
     std::string(kMarch) + "INSERT INTO budget_lines VALUES (@l1, @march, @misc, 100, 'EUR');",
     "INSERT INTO budget_lines VALUES (@l2, @march, @misc, 300, 'USD') ON CONFLICT (budget_id, category_id) "
     "DO UPDATE SET planned_minor = excluded.planned_minor, currency_code = excluded.currency_code",
     "budget lines must use one currency"},
    {"direct_currency_change_of_only_line_accepted",
     std::string(kMarch) + "INSERT INTO budget_lines VALUES (@l1, @march, @misc, 100, 'EUR');",
     "UPDATE budget_lines SET currency_code = 'USD' WHERE id = @l1", kOk},
    {"upsert_of_plan_in_same_currency_accepted",
     std::string(kMarch) + "INSERT INTO budget_lines VALUES (@l1, @march, @misc, 100, 'EUR');",
     "INSERT INTO budget_lines VALUES (@l2, @march, @misc, 300, 'EUR') ON CONFLICT (budget_id, category_id) "
     "DO UPDATE SET planned_minor = excluded.planned_minor, currency_code = excluded.currency_code",
     kOk, "SELECT planned_minor FROM budget_lines WHERE id = @l1", "300"},
    {"group_line_currency_change_of_only_group_line_accepted",
     std::string(kMarch) + "INSERT INTO budget_group_lines VALUES (@g1, @march, 'daily', 100, 'EUR');",
     "UPDATE budget_group_lines SET currency_code = 'USD' WHERE id = @g1", kOk},
    {"category_with_line_not_deleted",
     std::string(kMarch) + "INSERT INTO budget_lines VALUES (@l1, @march, @misc, 100, 'EUR');",
     "DELETE FROM categories WHERE id = @misc", kForeignKey},
    {"budget_with_lines_not_deleted",
     std::string(kMarch) + "INSERT INTO budget_group_lines VALUES (@g1, @march, 'daily', 100, 'EUR');",
     "DELETE FROM budgets WHERE id = @march", kForeignKey},
};
// The prefix Cases can be the same in all four instantiations because GoogleTest combines it with
// the fixture's name. A table has no effect until it is passed to ValuesIn like this, so a new
// table needs its own fixture, TEST_P and instantiation.
INSTANTIATE_TEST_SUITE_P(Cases, BudgetsSchema, ::testing::ValuesIn(kBudgets), case_name);

}  // namespace
}  // namespace quillmoor::storage
