// Creating, editing and deleting accounts on a migrated data file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger_request_fixture.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/storage/account_repository.hpp"

namespace quillmoor::application {
namespace {

using Kind = ApplicationError::Kind;
using domain::AccountType;
using domain::DomainError;
using testing::date;
using testing::error_of;
using testing::eur;
using testing::id;
using testing::money;

using Rows = std::vector<std::vector<std::string>>;

// Adds two more persons to the ledger fixture, plus helpers that write and read rows with plain
// SQL. The tests act through account_service and then check the tables directly, so a mistake in
// the service's own reads can't hide one in its writes.
class AccountWritesTest : public testing::LedgerServiceTest {
protected:
    // The base set-up has to run first: the inserts below refer to the household @home, which this
    // override doesn't create itself.
    void SetUp() override {
        LedgerServiceTest::SetUp();
        // Persons sort by display name: Ann, Bea, Zoe.
        arrange_sql(
            "INSERT INTO persons (id, household_id, display_name) VALUES (@zoe, @home, 'Zoe'), "
            "(@bea, @home, 'Bea')");
    }

    // Builds a form for a savings account. The code must be one that Currency::parse accepts,
    // because the result is dereferenced unchecked. The defaults stand for a euro account without
    // an IBAN, so a test spells out only what it is about.
    static account_service::AccountFields fields(std::string name, std::vector<domain::EntityId> owners,
                                                 std::string code = "EUR", std::string iban = "") {
        return {std::move(name), AccountType::Savings, *domain::Currency::parse(code), std::move(owners),
                std::move(iban)};
    }

    // Books a transaction with a single entry by SQL, past the service. Both ids come from the
    // name: "shop" gives @shop and @shop_entry, so a name can be used once per test. The account
    // is also a placeholder name, which means that accounts with a generated id can't be passed
    // here. Amounts are in minor units: 500 is 5.00.
    void posted(std::string_view name, std::string_view day, std::string_view account, std::int64_t amount,
                std::string_view code = "EUR") {
        const std::string n{name};
        // clang-format off
        arrange_sql(
            "INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) VALUES "
            "(@" + n + ", @home, '" + std::string{day} + "', 'posted', 'Shop', 'standard');"
            "INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) VALUES "
            "(@" + n + "_entry, @" + n + ", @" + std::string{account} + ", " +
            std::to_string(amount) + ", '" + std::string{code} + "')");
        // clang-format on
    }

    // An opening is an ordinary transaction told apart by its kind, and it belongs to an account
    // only through its entry, hence the join. No rows means no opening. The query has no ORDER BY,
    // so it suits accounts with at most one opening.
    Rows opening_rows(const domain::EntityId& account) {
        // clang-format off
        return raw->rows(
            "SELECT t.transaction_date, t.status, t.label, e.amount_minor, e.currency_code "
            "FROM transaction_entries e JOIN transactions t ON t.id = e.transaction_id "
            "WHERE t.transaction_kind = 'account_opening' AND e.account_id = '" + account.to_string() + "'");
        // clang-format on
    }

    // Handed to the service in place of the system clock, so the dates of new openings can be
    // compared as constants.
    const domain::CalendarDate today = date("2026-06-15");
};

TEST_F(AccountWritesTest, CreatesTheAccountWithOwnersInPersonsOrderAndItsOpening) {
    // The owners are passed as Zoe, Ann, Bea, the name has blanks around it and the IBAN is in
    // lower case with spaces. None of this is stored as typed: positions 0, 1, 2 go to Ann, Bea,
    // Zoe, the name is trimmed, and the IBAN is kept in capitals without spaces.
    auto created = account_service::create_account(
        *database, fields("  Livret  ", {id("zoe"), id("ann"), id("bea")}, "EUR", "fr76 3000 6000 0112 3456 7890 189"),
        eur(25000), today);
    ASSERT_TRUE(created) << created.error().debug();
    const std::string account = created->id().to_string();
    EXPECT_EQ(raw->rows("SELECT name, account_type, currency_code, iban FROM accounts WHERE id = '" + account + "'"),
              (Rows{{"Livret", "savings", "EUR", "FR7630006000011234567890189"}}));
    // clang-format off
    EXPECT_EQ(raw->rows("SELECT person_id, owner_position FROM account_owners "
                        "WHERE account_id = '" + account + "' ORDER BY owner_position"),
              (Rows{{id("ann").to_string(), "0"}, {id("bea").to_string(), "1"}, {id("zoe").to_string(), "2"}}));
    // clang-format on
    EXPECT_EQ(opening_rows(created->id()), (Rows{{"2026-06-15", "posted", "Solde initial", "25000", "EUR"}}));
}

// A negative opening, here -120.50 on a card, is a normal amount. Zero is accepted as well, but
// leaves no transaction behind, so "no opening" and "opened at zero" look the same in the tables.
TEST_F(AccountWritesTest, ZeroOpeningsStoreNoOpeningAndNegativeOnesAreKept) {
    auto card = account_service::create_account(*database, fields("Card", {id("ann")}), eur(-12050), today);
    ASSERT_TRUE(card) << card.error().debug();
    EXPECT_EQ(opening_rows(card->id()), (Rows{{"2026-06-15", "posted", "Solde initial", "-12050", "EUR"}}));
    auto cash = account_service::create_account(*database, fields("Cash", {id("ann")}), eur(0), today);
    ASSERT_TRUE(cash) << cash.error().debug();
    EXPECT_TRUE(opening_rows(cash->id()).empty());
}

TEST_F(AccountWritesTest, RefusedCreationsWriteNothing) {
    // Joins the number of accounts and the ledger row count into one string, such as "4/0".
    // Comparing it again at the end shows whether a refused creation left an account or an opening
    // behind.
    const std::string before = value("SELECT COUNT(*) FROM accounts") + "/" + ledger_row_count();
    // Each case spoils one thing in an otherwise valid request, so the error can have only that
    // cause. In the case with Ann and the stranger one owner is valid, which shows that a single
    // outsider is enough for a refusal.
    const struct {
        const char* name;
        account_service::AccountFields fields;
        domain::Money opening;
        ApplicationError error;
    } cases[] = {
        {"blank name", fields("   ", {id("ann")}), eur(100), DomainError{DomainError::Kind::InvalidAccountName}},
        {"no owner", fields("A", {}), eur(100), DomainError{DomainError::Kind::AccountWithoutOwners}},
        {"owner twice", fields("A", {id("ann"), id("ann")}), eur(100),
         DomainError{DomainError::Kind::DuplicateAccountOwner}},
        {"bad IBAN", fields("A", {id("ann")}, "EUR", "FR00 1234"), eur(100),
         DomainError{DomainError::Kind::InvalidIban}},
        {"another household's person", fields("A", {id("ann"), id("stranger")}), eur(100),
         ApplicationError{Kind::AccountOwnerNotInHousehold}},
        {"opening in another currency", fields("A", {id("ann")}), money("CHF", 100),
         DomainError::currency_mismatch("EUR", "CHF")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto created = account_service::create_account(*database, c.fields, c.opening, today);
        ASSERT_FALSE(created);
        // Only the kinds are compared, not the whole errors. A domain error is wrapped in an
        // application error, so its own kind needs the second look below; without it, a blank name
        // and a bad IBAN could be mixed up unnoticed.
        EXPECT_EQ(created.error().kind(), c.error.kind()) << created.error().debug();
        if (c.error.domain_error()) {
            ASSERT_NE(created.error().domain_error(), nullptr);
            EXPECT_EQ(created.error().domain_error()->kind(), c.error.domain_error()->kind());
        }
    }
    // Checked once, after all the cases: a row left by any of them would change the counts.
    EXPECT_EQ(value("SELECT COUNT(*) FROM accounts") + "/" + ledger_row_count(), before);
}

TEST_F(AccountWritesTest, EditingChangesFieldsOwnersAndOpeningAsOneWrite) {
    // The account starts with Ann as its only owner and an opening of 100.00 dated today. The
    // steps below build on one another, so their order matters.
    auto created = account_service::create_account(*database, fields("Joint", {id("ann")}), eur(10000), today);
    ASSERT_TRUE(created) << created.error().debug();
    const auto account = created->id();
    const std::string where = " WHERE id = '" + account.to_string() + "'";

    // 100,00 → 120,00 changes only the amount: the opening keeps its date.
    auto edited = account_service::update_account(
        *database, account, fields("Joint 2", {id("zoe"), id("bea")}, "EUR", "  "), eur(12000), date("2027-01-01"));
    ASSERT_TRUE(edited) << edited.error().debug();
    // The IBAN passed was two blanks. It is stored as NULL, not as an empty or blank text, and the
    // second column reads "1" for that.
    EXPECT_EQ(raw->rows("SELECT name, iban IS NULL FROM accounts" + where), (Rows{{"Joint 2", "1"}}));
    // clang-format off
    EXPECT_EQ(raw->rows("SELECT person_id FROM account_owners "
                        "WHERE account_id = '" + account.to_string() + "' "
                        "ORDER BY owner_position"),
              (Rows{{id("bea").to_string()}, {id("zoe").to_string()}}));
    // clang-format on
    EXPECT_EQ(opening_rows(account), (Rows{{"2026-06-15", "posted", "Solde initial", "12000", "EUR"}}));

    // Down to zero removes the opening; without entries the currency may change.
    ASSERT_TRUE(account_service::update_account(*database, account, fields("Joint 2", {id("ann")}), eur(0), today));
    // Setting the opening to zero deletes its transaction instead of keeping one with amount 0.
    // The next step needs this, since an opening that remained would lock the currency.
    EXPECT_TRUE(opening_rows(account).empty());
    // std::nullopt passes no opening amount at all, so the change to CHF doesn't come with an
    // amount in some currency that would have to match it.
    ASSERT_TRUE(account_service::update_account(*database, account, fields("Joint 2", {id("ann")}, "CHF"), std::nullopt,
                                                today));
    EXPECT_EQ(value("SELECT currency_code FROM accounts" + where), "CHF");

    // A new opening of an account with earlier entries is dated on the earliest one.
    posted("old", "2025-02-03", "savings", 500);
    // Savings now has an entry from 2025-02-03. An opening dated today, 2026-06-15, would come
    // after it, so the service takes the date of that entry instead. The amount stays as given,
    // -1.00, and isn't reduced by the 5.00 already booked.
    auto savings =
        account_service::update_account(*database, id("savings"), fields("Savings", {id("ann")}), eur(-100), today);
    ASSERT_TRUE(savings) << savings.error().debug();
    EXPECT_EQ(opening_rows(id("savings")), (Rows{{"2025-02-03", "posted", "Solde initial", "-100", "EUR"}}));
}

TEST_F(AccountWritesTest, LockedCurrencyAndReconciledOpeningRefuseTheWholeEdit) {
    // Gives Main an opening of 50.00, which the reconciliation inserted next then confirms.
    ASSERT_TRUE(account_service::update_account(*database, id("main"), fields("Main", {id("ann")}), eur(5000), today));
    arrange_sql("INSERT INTO account_reconciliations VALUES (@rec, @main, '2026-01-31', 5000, 'EUR')");
    // Sends a new name and a new opening in one edit. The name alone would be allowed, but the
    // opening is locked, and the name read afterwards shows that the refusal undid or prevented
    // both.
    auto renamed_and_reopened =
        account_service::update_account(*database, id("main"), fields("Renamed", {id("ann")}), eur(7000), today);
    EXPECT_EQ(error_of(renamed_and_reopened), ApplicationError{Kind::OpeningBalanceReconciled});
    EXPECT_EQ(value("SELECT name FROM accounts WHERE id = @main"), "Main");
    // The same amount is no change: the rename goes through.
    ASSERT_TRUE(
        account_service::update_account(*database, id("main"), fields("Renamed", {id("ann")}), eur(5000), today));
    EXPECT_EQ(value("SELECT name FROM accounts WHERE id = @main"), "Renamed");

    // Rows other than entries lock the currency too; the editor learns which.
    using storage::account_repository::CurrencyLock;
    // Each entry holds SQL that puts one kind of row on Savings and the lock that the editor must
    // then report. An opening has a cause of its own, although it is stored as an entry like any
    // operation.
    const struct {
        const char* name;
        const char* sql;
        CurrencyLock cause;
    } lockers[] = {
        {"an entry",
         "INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) "
         "VALUES (@t1, @home, '2026-01-01', 'posted', 'Shop', 'standard');"
         "INSERT INTO transaction_entries VALUES (@e1, @t1, @savings, 100, 'EUR')",
         CurrencyLock::operations},
        {"a reconciliation", "INSERT INTO account_reconciliations VALUES (@rec2, @savings, '2026-01-31', 0, 'EUR')",
         CurrencyLock::reconciliation},
        {"the opening alone",
         "INSERT INTO transactions (id, household_id, transaction_date, status, label, "
         "transaction_kind) VALUES (@t2, @home, '2026-01-01', 'posted', 'Solde initial', "
         "'account_opening');"
         "INSERT INTO transaction_entries VALUES (@e2, @t2, @savings, 100, 'EUR')",
         CurrencyLock::opening},
        {"a scheduled payment",
         "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, "
         "currency_code, frequency, start_date, active) VALUES (@rule, @home, @savings, "
         "'Gym', -100, 'EUR', 'monthly', '2026-03-06', 1)",
         CurrencyLock::schedule},
    };
    for (const auto& locker : lockers) {
        SCOPED_TRACE(locker.name);
        // Clears what the round before inserted, so that one cause is present at a time and the
        // ids @t1 to @e2 are free. Entries go before the transactions they refer to.
        arrange_sql(
            "DELETE FROM transaction_entries WHERE account_id = @savings; "
            "DELETE FROM transactions WHERE id IN (@t1, @t2); "
            "DELETE FROM recurring_rules WHERE account_id = @savings; "
            "DELETE FROM account_reconciliations WHERE account_id = @savings");
        // With those rows gone an edit in the same currency goes through, which ties the refusal
        // below to the locker and not to something left over.
        ASSERT_TRUE(account_service::update_account(*database, id("savings"), fields("Savings", {id("ann")}, "EUR"),
                                                    std::nullopt, today));
        arrange_sql(locker.sql);
        // The form differs from the stored account in its currency alone, EUR to USD, so nothing
        // else can cause the refusal.
        EXPECT_EQ(error_of(account_service::update_account(*database, id("savings"),
                                                           fields("Savings", {id("ann")}, "USD"), std::nullopt, today)),
                  ApplicationError{Kind::AccountCurrencyLocked});
        EXPECT_EQ(value("SELECT currency_code FROM accounts WHERE id = @savings"), "EUR");
        auto state = account_service::account_editor_state(*database, id("savings"));
        ASSERT_TRUE(state) << state.error().debug();
        EXPECT_TRUE(state->currency_locked);
        // The edit and the editor's state have to agree: what the edit refuses is shown as locked
        // beforehand, with the matching reason.
        EXPECT_EQ(state->currency_lock, locker.cause);
    }
    // The form itself is valid here; the account belongs to another household, and that gives the
    // same error as in the look-ups.
    EXPECT_EQ(error_of(account_service::update_account(*database, id("foreign"), fields("X", {id("ann")}), std::nullopt,
                                                       today)),
              ApplicationError{Kind::AccountNotInHousehold});
}

TEST_F(AccountWritesTest, EditorStateShowsOpeningAndLocks) {
    // Savings has no rows in the ledger yet. The state then gives a zero in the account's own
    // currency, and only the absent date tells that no opening is stored.
    auto fresh = account_service::account_editor_state(*database, id("savings"));
    ASSERT_TRUE(fresh) << fresh.error().debug();
    EXPECT_FALSE(fresh->currency_locked);
    EXPECT_EQ(fresh->currency_lock, storage::account_repository::CurrencyLock::none);
    EXPECT_FALSE(fresh->opening_locked);
    EXPECT_EQ(fresh->opening_balance, eur(0));
    EXPECT_EQ(fresh->opening_date, std::nullopt);

    ASSERT_TRUE(
        account_service::update_account(*database, id("savings"), fields("Savings", {id("ann")}), eur(-4200), today));
    // The statement dates from 2020, long before the opening of 2026-06-15, and still locks it. A
    // reconciliation therefore locks the opening whatever its date.
    arrange_sql("INSERT INTO account_reconciliations VALUES (@rec, @savings, '2020-01-31', 0, 'EUR')");
    auto opened = account_service::account_editor_state(*database, id("savings"));
    ASSERT_TRUE(opened) << opened.error().debug();
    EXPECT_TRUE(opened->currency_locked);
    EXPECT_TRUE(opened->opening_locked);
    EXPECT_EQ(opened->opening_balance, eur(-4200));
    EXPECT_EQ(opened->opening_date, today);
}

TEST_F(AccountWritesTest, DeletionRefusalsNameTheFirstUse) {
    // Two accounts of their own keep the uses apart: "used" gets a reconciliation and an
    // operation, "batch" only an import.
    arrange_sql(R"sql(
        INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
            (@used, @home, 'Used', 'checking', 'EUR'), (@batch, @home, 'Batch', 'checking', 'EUR');
        INSERT INTO account_owners VALUES (@used, @ann, 0), (@batch, @ann, 0);
        INSERT INTO account_reconciliations VALUES (@rec, @used, '2026-01-31', 100, 'EUR');
    )sql");
    posted("shop", "2026-01-10", "used", 100);
    arrange_sql(
        "INSERT INTO import_batches (id, household_id, account_id, imported_at, source_filename, source_hash, "
        "row_count) VALUES (@import, @home, @batch, '2026-01-01 10:00:00', 'a.csv', 'aa', 1)");

    auto used = account_service::delete_account(*database, id("used"));
    ASSERT_FALSE(used);
    ASSERT_NE(used.error().account_usage(), nullptr);
    // The counts come back together, not just the first use found. The 1 in first place is the
    // transaction "shop", the 1 in third place the reconciliation. For "batch" below, the import
    // is counted in fourth place.
    EXPECT_EQ(*used.error().account_usage(), (AccountUsage{1, 0, 1, 0}));
    auto batch = account_service::delete_account(*database, id("batch"));
    ASSERT_FALSE(batch);
    ASSERT_NE(batch.error().account_usage(), nullptr);
    EXPECT_EQ(*batch.error().account_usage(), (AccountUsage{0, 0, 0, 1}));
    EXPECT_EQ(error_of(account_service::delete_account(*database, id("foreign"))),
              ApplicationError{Kind::AccountNotInHousehold});
    // Three accounts of the household, one of the other household and the two inserted above make
    // 6, so none of the three refusals removed anything.
    EXPECT_EQ(value("SELECT COUNT(*) FROM accounts"), "6");
}

TEST_F(AccountWritesTest, AnAccountWhoseOnlyEntryIsItsOpeningIsDeletedWithIt) {
    // Two owners and an opening of 9.00 give the deletion dependent rows in several tables to take
    // along.
    auto created = account_service::create_account(*database, fields("Spare", {id("ann"), id("bea")}), eur(900), today);
    ASSERT_TRUE(created) << created.error().debug();
    ASSERT_TRUE(account_service::delete_account(*database, created->id()));
    const std::string account = created->id().to_string();
    // The id was generated by the service and has no placeholder name, so it is put into the SQL
    // as text.
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM accounts WHERE id = '" + account + "'"), "0");
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM account_owners WHERE account_id = '" + account + "'"), "0");
    // Counts openings in the whole file, not by account: once the entry is gone, nothing would
    // link a leftover transaction to its account.
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM transactions WHERE transaction_kind = 'account_opening'"), "0");

    // A confirmed opening stays, and so does its account.
    auto confirmed = account_service::create_account(*database, fields("Kept", {id("ann")}), eur(900), today);
    ASSERT_TRUE(confirmed);
    // clang-format off
    arrange("INSERT INTO account_reconciliations VALUES "
            "('" + storage::testing::uuid_text("rk") + "', "
            "'" + confirmed->id().to_string() + "', '2026-06-15', 900, 'EUR')");
    // clang-format on
    auto refused = account_service::delete_account(*database, confirmed->id());
    ASSERT_FALSE(refused);
    ASSERT_NE(refused.error().account_usage(), nullptr);
    // The first count is 0 although the account has an opening: the opening isn't counted as an
    // operation. The reconciliation alone keeps the account from being deleted.
    EXPECT_EQ(*refused.error().account_usage(), (AccountUsage{0, 0, 1, 0}));
}

TEST_F(AccountWritesTest, TheOpeningIsReadThroughTheOpeningsIndexNotTheAccountsEntries) {
    // Asks SQLite how it would run the repository's query, without running it. The last column of
    // each plan row is the readable step that names the index used.
    std::string plan;
    for (const auto& row :
         raw->rows("EXPLAIN QUERY PLAN " + std::string(storage::account_repository::opening_row_sql()))) {
        plan += row.back() + "\n";
    }
    // Both index names are part of the schema, so renaming one means changing it here too. The
    // second check matters most then: it looks for an absence and would pass unnoticed with an
    // outdated name.
    EXPECT_NE(plan.find("transactions_opening_index"), std::string::npos) << plan;
    EXPECT_EQ(plan.find("transaction_entries_account"), std::string::npos) << plan;
}

TEST_F(AccountWritesTest, AHistoryWithoutOpeningStartsFromZeroAndIsPartialOnlyBeforeAnOpening) {
    // Two entries on one day give a single point: 1000 - 300 = 700 on 10 January, then 700 + 50 =
    // 750 on 1 February. The entry of 1 July lies after today and gives no point, only the
    // entries_after flag.
    posted("a", "2026-01-10", "savings", 1000);
    posted("b", "2026-01-10", "savings", -300);
    posted("c", "2026-02-01", "savings", 50);
    posted("later", "2026-07-01", "savings", 999);
    auto unopened = account_service::balance_history(*database, id("savings"), today);
    ASSERT_TRUE(unopened) << unopened.error().debug();
    EXPECT_FALSE(unopened->partial);  // no opening: opened at zero
    EXPECT_TRUE(unopened->entries_after);
    // The zero it was opened at comes first, the day before its first entry.
    EXPECT_EQ(unopened->points,
              (std::vector<AccountBalancePoint>{
                  {eur(0), date("2026-01-09")}, {eur(700), date("2026-01-10")}, {eur(750), date("2026-02-01")}}));

    // An opening given now is dated on the first entry: still whole.
    ASSERT_TRUE(
        account_service::update_account(*database, id("savings"), fields("Savings", {id("ann")}), eur(100), today));
    auto opened = account_service::balance_history(*database, id("savings"), today);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->partial);
    // The opening of 100 shares the date of the first entries, so the day ends at 100 + 1000 - 300
    // = 800. The zero point of the day before is gone, as the history now starts from a stored
    // opening.
    EXPECT_EQ(opened->points.front(), (AccountBalancePoint{eur(800), date("2026-01-10")}));
    // Entries booked before the opening's date leave the history partial.
    posted("early", "2025-12-01", "savings", 5);
    auto early = account_service::balance_history(*database, id("savings"), today);
    ASSERT_TRUE(early);
    EXPECT_TRUE(early->partial);
    // Without entries there is no first day to put a zero in front of, so the history is empty
    // rather than a lone zero.
    auto none = account_service::balance_history(*database, id("main"), today);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->points.empty());
    EXPECT_FALSE(none->partial);
    EXPECT_FALSE(none->entries_after);
}

}  // namespace
}  // namespace quillmoor::application
