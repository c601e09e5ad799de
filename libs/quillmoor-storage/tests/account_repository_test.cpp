/*
 * Checks how accounts are listed and how references to them are counted, against a real test
 * database. The base fixture stores one household with two persons, and tests add rows with plain
 * SQL, which lets them store rows that the domain types refuse. The derived fixtures build on it:
 * one runs the list over a table of bad rows, the other starts with four owned accounts and counts
 * what refers to them. Failures are compared as whole error values, so a test tells a domain
 * refusal from a repository failure.
 */
#include "quillmoor/storage/account_repository.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using account_repository::AccountUsageCounts;
using application::ApplicationError;
using domain::DomainError;
using domain::EntityId;

// "@name" stands for a fixed identifier; identifiers sort in the order of their
// number, so tests can say which of two ids comes first.
struct Ids {
    // Adding 100 keeps the last part at three digits for n from 0 to 899, so text order equals
    // number order: 2 gives ...102 and 10 gives ...110. Without it, "10" would sort before "2".
    static std::string text(int n) {
        return "a0000000-0000-4000-8000-" + std::string(9, '0') + std::to_string(100 + n);
    }
    static EntityId id(int n) { return *domain::EntityId::parse(text(n)); }
    // Already quoted, ready to be spliced into a statement; text() is the bare form for bound
    // parameters.
    static std::string sql(int n) { return "'" + text(n) + "'"; }
};

// These come before kInsertBad and kOwnBad, which are built from them: strings at namespace scope
// are initialised in the order they are written.
const std::string kHome = Ids::sql(0);
const std::string kAnn = Ids::sql(1);
const std::string kBob = Ids::sql(2);

class AccountRepositoryTest : public testing::RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        // clang-format off
        arrange(
            "INSERT INTO households (id, name) VALUES (" + kHome + ", 'Home');"
            "INSERT INTO persons VALUES (" + kAnn + ", " + kHome + ", 'Ann'), (" + kBob + ", " + kHome + ", 'Bob');");
        // clang-format on
    }
    // The name, type and currency are put between quotes without escaping, so they must not hold
    // an apostrophe. iban_sql goes in as it stands: pass NULL or a literal with its own quotes.
    // The values are positional and follow the column order of the table.
    void add_account(int n, const std::string& name, const std::string& type = "checking",
                     const std::string& currency = "EUR", const std::string& iban_sql = "NULL") {
        // clang-format off
        arrange("INSERT INTO accounts VALUES "
                "(" + Ids::sql(n) + ", " + kHome + ", '" + name + "', "
                "'" + type + "', '" + currency + "', " + iban_sql + ")");
        // clang-format on
    }
    // The person is a quoted literal such as kAnn, while the account is a number for Ids.
    void add_owner(int account, const std::string& person, int position) {
        // clang-format off
        arrange("INSERT INTO account_owners VALUES "
                "(" + Ids::sql(account) + ", " + person + ", " + std::to_string(position) + ")");
        // clang-format on
    }
    Result<std::vector<domain::Account>> list() { return account_repository::list_accounts(*database, Ids::id(0)); }
};

// A household with no accounts is a success holding an empty list, not an error.
TEST_F(AccountRepositoryTest, HouseholdWithoutAccountsGivesAnEmptyList) {
    auto accounts = list();
    ASSERT_TRUE(accounts) << accounts.error().debug();
    EXPECT_TRUE(accounts->empty());
}

TEST_F(AccountRepositoryTest, ListsByFoldedNameWithEveryField) {
    add_account(10, "Épargne", "savings", "EUR", "'FR7630006000011234567890189'");
    add_account(11, "Zèbre", "credit_card", "USD");
    add_account(12, "compte", "cash", "CHF");
    add_account(13, "compte", "investment", "EUR");
    // Each account needs an owner, since a single account without one makes the whole list fail.
    for (int n : {10, 11, 12, 13}) add_owner(n, kAnn, 0);
    add_owner(13, kBob, 1);

    auto accounts = list();
    ASSERT_TRUE(accounts) << accounts.error().debug();
    ASSERT_EQ(accounts->size(), 4u);
    std::vector<std::string> names;
    for (const auto& account : *accounts) names.push_back(account.name());
    // Plain byte order would give Zèbre, compte, compte, Épargne, because a capital Z comes before
    // the small letters and É after them.
    EXPECT_EQ(names, (std::vector<std::string>{"compte", "compte", "Épargne", "Zèbre"}));

    // Built through the domain's own factory, so the comparison below covers the whole record,
    // including the IBAN and the owners.
    const auto savings = domain::Account::create(Ids::id(10), Ids::id(0), "Épargne", domain::AccountType::Savings,
                                                 domain::Currency::parse("EUR").value(), {Ids::id(1)})
                             ->with_iban("FR7630006000011234567890189")
                             .value();
    EXPECT_EQ((*accounts)[2], savings);
    EXPECT_EQ((*accounts)[3].account_type(), domain::AccountType::CreditCard);
    EXPECT_EQ((*accounts)[3].currency().code(), "USD");
    EXPECT_EQ((*accounts)[3].iban(), std::nullopt);
    // Equal names: by id text.
    EXPECT_EQ((*accounts)[0].id(), Ids::id(12));
    EXPECT_EQ((*accounts)[1].id(), Ids::id(13));
    EXPECT_EQ((*accounts)[1].owners(), (std::vector<EntityId>{Ids::id(1), Ids::id(2)}));
}

// Accounts come in the order the categories' names take in the stored interface language:
// capitals and accents count for nothing (a capital or an accented letter sorts among the
// small letters, not before or after them all), and German spells an umlaut out.
TEST_F(AccountRepositoryTest, OrdersNamesAsTheCategoriesAreOrdered) {
    struct Case {
        std::string_view name;
        std::string language;
        std::vector<std::string> names;  // as written, the ids rising
        std::vector<std::string> listed;
    };
    // Spelt out in German, Ölkasse sorts as "oelkasse", between "oder" and "ofen"; with the umlaut
    // read as a plain o it sorts as "olkasse", after both. In the French case, byte order would
    // put the capital P of PostFinance before the small c of courant.
    const Case cases[] = {
        {"capitals among small letters",
         "fr",
         {"Compte PostFinance Genève", "Compte courant BNP Paribas"},
         {"Compte courant BNP Paribas", "Compte PostFinance Genève"}},
        {"accents among plain letters",
         "en",
         {"Zèbre", "Épargne logement", "Espèces", "Étudiant"},
         {"Épargne logement", "Espèces", "Étudiant", "Zèbre"}},
        {"an umlaut spelt out in German", "de", {"Ofen", "Ölkasse", "Oder"}, {"Oder", "Ölkasse", "Ofen"}},
        {"an umlaut as its letter elsewhere", "pt", {"Ofen", "Ölkasse", "Oder"}, {"Oder", "Ofen", "Ölkasse"}},
    };
    // The cases share one database, so each first clears the rows of the one before, owners ahead
    // of the accounts they refer to. The UPDATE changes the language only if a preferences row is
    // already there.
    for (const auto& c : cases) {
        arrange("DELETE FROM account_owners; DELETE FROM accounts; UPDATE international_preferences SET language = '" +
                c.language + "'");
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            // Ids rise in the order the names are written, and in each case that order differs
            // from the expected one. A list sorted by id or by insertion would therefore fail.
            add_account(20 + static_cast<int>(i), c.names[i]);
            add_owner(20 + static_cast<int>(i), kAnn, 0);
        }
        auto accounts = list();
        ASSERT_TRUE(accounts) << accounts.error().debug();
        std::vector<std::string> names;
        for (const auto& account : *accounts) names.push_back(account.name());
        EXPECT_EQ(names, c.listed) << c.name;
    }
}

TEST_F(AccountRepositoryTest, OwnersComeInPositionOrder) {
    add_account(10, "Joint");
    // Inserted out of order, and the owner at position 0 has the larger id.
    add_owner(10, kAnn, 1);
    add_owner(10, kBob, 0);
    auto accounts = list();
    ASSERT_TRUE(accounts) << accounts.error().debug();
    ASSERT_EQ(accounts->size(), 1u);
    // Bob first. Sorting by id or by insertion would both put Ann first, so only the stored
    // position can give this result.
    EXPECT_EQ(accounts->front().owners(), (std::vector<EntityId>{Ids::id(2), Ids::id(1)}));
}

TEST_F(AccountRepositoryTest, ReadsInsideTheCallersTransaction) {
    add_account(10, "Main");
    add_owner(10, kAnn, 0);
    auto connection = database->acquire();
    ASSERT_TRUE(connection);
    // The change below stays uncommitted, so only a read on this same connection can see the new
    // name.
    auto transaction = TransactionGuard::immediate(connection->get());
    ASSERT_TRUE(transaction);
    ASSERT_TRUE(execute(connection->get(), "UPDATE accounts SET name = 'Renamed' WHERE id = ?1", Ids::text(10)));
    auto accounts = account_repository::list_accounts(*transaction, Ids::id(0));
    ASSERT_TRUE(accounts) << accounts.error().debug();
    ASSERT_EQ(accounts->size(), 1u);
    EXPECT_EQ(accounts->front().name(), "Renamed");
    // Autocommit is off while a transaction is open, so this would fail if the list had committed
    // or rolled back on its own.
    EXPECT_FALSE(connection->get().in_autocommit()) << "the caller's transaction must stay open";
}

struct BadAccountRow {
    const char* name;
    std::string insert;  // one more account (id 20) next to a valid one
    ApplicationError expected;
};

// GoogleTest finds this by its name and uses it to show the row in messages instead of dumping its
// bytes.
void PrintTo(const BadAccountRow& row, std::ostream* out) { *out << row.name; }

class AccountRowRefused : public AccountRepositoryTest, public ::testing::WithParamInterface<BadAccountRow> {};

// Account 10 is valid on purpose: a list that merely skipped the bad row would succeed with one
// entry, and the test would catch it.
TEST_P(AccountRowRefused, FailsTheWholeList) {
    add_account(10, "Good");
    add_owner(10, kAnn, 0);
    // Most cases add account 20. The one with a malformed owner id gives account 10 a second owner
    // instead, so there the otherwise good account is the one that cannot be read.
    arrange(GetParam().insert);
    auto accounts = list();
    ASSERT_FALSE(accounts);
    EXPECT_EQ(accounts.error(), GetParam().expected) << accounts.error().debug();
}

// Stops after the name, so each case supplies the type, currency and IBAN and closes the
// parenthesis. The case about the name itself has to write its own INSERT.
const std::string kInsertBad = "INSERT INTO accounts VALUES (" + Ids::sql(20) + ", " + kHome + ", 'Bad', ";
// Starts with a semicolon because it is appended to an INSERT. Leaving it off is what makes the
// case without owners.
const std::string kOwnBad = "; INSERT INTO account_owners VALUES (" + Ids::sql(20) + ", " + kAnn + ", 0)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, AccountRowRefused,
    ::testing::Values(
        // The CHECK keeps such a word out; a damaged file can still hold one.
        BadAccountRow{"CapitalisedType",
                      "PRAGMA ignore_check_constraints = ON;" + kInsertBad + "'Checking', 'EUR', NULL)" + kOwnBad +
                          "; PRAGMA ignore_check_constraints = OFF",
                      ApplicationError::Kind::Repository},
        BadAccountRow{"NoOwner", kInsertBad + "'cash', 'EUR', NULL)",
                      DomainError{DomainError::Kind::AccountWithoutOwners}},
        BadAccountRow{"IbanNoLongerValid", kInsertBad + "'cash', 'EUR', 'FR7630006000011234567890180')" + kOwnBad,
                      DomainError{DomainError::Kind::InvalidIban}},
        // Three upper-case characters pass the CHECK; the domain wants letters.
        BadAccountRow{"CurrencyOfDigits", kInsertBad + "'cash', '123', NULL)" + kOwnBad,
                      DomainError::invalid_currency("123")},
        BadAccountRow{
            "TabsOnlyName",
            "INSERT INTO accounts VALUES (" + Ids::sql(20) + ", " + kHome + ", char(9), 'cash', 'EUR', NULL)" + kOwnBad,
            DomainError::too_long(DomainError::Kind::InvalidAccountName, 100)},
        BadAccountRow{"OwnerIdNotAUuid",
                      "INSERT INTO persons VALUES ('not-a-uuid-but-thirty-six-characters', " + kHome + ", 'Odd'); "
                      "INSERT INTO account_owners VALUES "
                      "(" + Ids::sql(10) + ", 'not-a-uuid-but-thirty-six-characters', 1)",
                      ApplicationError::Kind::Repository}),
    [](const auto& info) { return std::string{info.param.name}; });
// clang-format on

class AccountUsageTest : public AccountRepositoryTest {
protected:
    // All four accounts are owned and start with nothing referring to them, so each count seen
    // later comes from rows the test itself added.
    void SetUp() override {
        AccountRepositoryTest::SetUp();
        for (int n : {10, 11, 12, 13}) {
            add_account(n, "Account " + std::to_string(n));
            add_owner(n, kAnn, 0);
        }
    }
    // ASSERT macros cannot be used in a function that returns a value, so a failure is noted with
    // EXPECT. The counts of 99 then match no expected result.
    AccountUsageCounts counts(int n) {
        auto result = account_repository::usage_counts(*database, Ids::id(n));
        EXPECT_TRUE(result) << result.error().debug();
        return result.value_or(AccountUsageCounts{99, 99, 99, 99});
    }
    bool entries(int n) {
        auto result = account_repository::has_entries(*database, Ids::id(n));
        EXPECT_TRUE(result) << result.error().debug();
        // The fallback alone could look like a correct "no entries", but the EXPECT above has
        // already failed the test.
        return result.value_or(false);
    }
};

// The four numbers count, in order, ledger entries, recurring rules, reconciliations and import
// batches. Account 10 has one entry and is the source of rule 40, hence {1, 1, 0, 0}.
TEST_F(AccountUsageTest, CountsEachKindOfReference) {
    // clang-format off
    arrange("INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) VALUES "
            "(" + Ids::sql(30) + ", " + kHome + ", '2024-03-10', 'posted', 'Shop', 'standard');"
            "INSERT INTO transaction_entries VALUES "
            "(" + Ids::sql(31) + ", " + Ids::sql(30) + ", " + Ids::sql(10) + ", -1000, 'EUR');"
            // Account 11 is the destination of one transfer rule and the source of another.
            "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
            "frequency, start_date, active, rule_kind, destination_account_id) VALUES "
            "(" + Ids::sql(40) + ", " + kHome + ", " + Ids::sql(10) + ", "
            "'Save', 500, 'EUR', 'monthly', '2024-01-05', 1, 'transfer', " + Ids::sql(11) + "), "
            "(" + Ids::sql(41) + ", " + kHome + ", " + Ids::sql(11) + ", "
            "'Back', 300, 'EUR', 'monthly', '2024-01-05', 1, 'transfer', " + Ids::sql(12) + ");"
            "INSERT INTO account_reconciliations VALUES "
            "(" + Ids::sql(50) + ", " + Ids::sql(12) + ", '2024-03-31', 0, 'EUR');"
            "INSERT INTO import_batches VALUES "
            "(" + Ids::sql(60) + ", " + kHome + ", " + Ids::sql(13) + ", "
            "'2024-03-31T10:00:00Z', 'march.csv', 'abc', 2);");
    // clang-format on

    EXPECT_EQ(counts(10), (AccountUsageCounts{1, 1, 0, 0}));
    // One from each side: the destination of rule 40 and the source of rule 41. Counting only
    // account_id would give 1.
    EXPECT_EQ(counts(11), (AccountUsageCounts{0, 2, 0, 0}));
    // The destination of rule 41, plus the reconciliation.
    EXPECT_EQ(counts(12), (AccountUsageCounts{0, 1, 1, 0}));
    EXPECT_EQ(counts(13), (AccountUsageCounts{0, 0, 0, 1}));
    EXPECT_TRUE(entries(10));
    // Only ledger entries matter here: account 11 is used by two rules and account 13 by an import
    // batch, yet neither has entries.
    EXPECT_FALSE(entries(11));
    EXPECT_FALSE(entries(13));
}

TEST_F(AccountUsageTest, UnusedOrUnknownAccountCountsNothing) {
    EXPECT_EQ(counts(10), (AccountUsageCounts{0, 0, 0, 0}));
    // No account 99 exists; the counts are zero and not an error, so a caller cannot tell an
    // unknown account from an unused one.
    EXPECT_EQ(counts(99), (AccountUsageCounts{0, 0, 0, 0}));
    EXPECT_FALSE(entries(99));
}

TEST_F(AccountUsageTest, ANegativeOrMissingCountIsRepository) {
    const ApplicationError repository{ApplicationError::Kind::Repository};
    // The id is bound to ?1 and is never null, so this query always gives the row -1, and the one
    // further down never gives a row. Both reach the checks on the result without any odd data
    // being stored.
    auto negative = account_repository::count_for_account(*database, "SELECT -1 WHERE ?1 IS NOT NULL", Ids::id(10));
    ASSERT_FALSE(negative);
    EXPECT_EQ(negative.error(), repository);
    auto no_row = account_repository::count_for_account(*database, "SELECT 1 WHERE ?1 IS NULL", Ids::id(10));
    ASSERT_FALSE(no_row);
    EXPECT_EQ(no_row.error(), repository);

    // Must come after the other checks, since they still need a connection. From here on each read
    // fails and has to report it as a repository error.
    database->close_pool();
    auto closed = account_repository::usage_counts(*database, Ids::id(10));
    ASSERT_FALSE(closed);
    EXPECT_EQ(closed.error(), repository);
    auto closed_list = list();
    ASSERT_FALSE(closed_list);
    EXPECT_EQ(closed_list.error(), repository);
}

}  // namespace
}  // namespace quillmoor::storage
