/*
 * Exercises the transaction repository against a real database: aggregates are built by the
 * domain's own checks, written through the repository, then compared both as raw rows and as
 * objects read back. Short names stand for ids throughout; the helpers turn them into ids, and SQL
 * text names the same ids as @name. The fixture seeds one household before each test, so tests add
 * just their transactions. Writes go in through the repository or, for states it would not
 * produce, as plain SQL, while row counts per table show that a refused or rolled-back write
 * leaves nothing.
 */
#include "quillmoor/storage/transaction_repository.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using testing::date;
using testing::error_of;
using testing::id;
using testing::uuid_text;
using testing::with_uuids;

using application::ApplicationError;
using domain::CalendarDate;
using domain::DomainError;
using domain::EntityId;
using domain::Money;
using domain::StandardTransaction;
using domain::Transaction;
using domain::TransactionEntry;
using domain::TransactionSplit;
using domain::TransactionStatus;
using domain::Transfer;
using transaction_repository::MonthlyTotal;
using transaction_repository::PlannedProvenance;
using transaction_repository::PlannedTransaction;
using Kind = ApplicationError::Kind;

// The amount is in minor units, as in the amount_minor columns, so -6000 is 60.00 EUR going out.
// The parse result is dereferenced unchecked, so the currency must be one the domain accepts; bad
// codes have to be arranged as SQL instead.
Money money(std::int64_t amount, std::string_view currency = "EUR") {
    return Money{*domain::Currency::parse(currency), amount};
}

// The names of the entry, its transaction and its account each become an id, so an entry belongs
// to the aggregate built with the same transaction name. Nothing is checked here: naming an
// account that was not seeded is how a test gets a foreign reference that does not resolve.
TransactionEntry entry(std::string_view name, std::string_view transaction, std::string_view account,
                       std::int64_t amount, std::string_view currency = "EUR") {
    return TransactionEntry{id(name), id(transaction), id(account), money(amount, currency)};
}
// The second name must be that of the entry the split divides, not of the transaction, since
// splits reach their transaction only through their entry.
TransactionSplit split(std::string_view name, std::string_view entry_name, std::string_view category,
                       std::int64_t amount, std::string_view currency = "EUR") {
    return TransactionSplit{id(name), id(entry_name), id(category), money(amount, currency)};
}

// Builds the header first and then lets the domain check join it to its entry and splits. Both
// results are dereferenced, so callers must pass parts the domain accepts: splits either absent or
// adding up to the entry, as -2000 and -3000 do for -5000. The label is fixed, which lets a test
// rebuild an equal aggregate from the same arguments.
StandardTransaction standard(std::string_view name, TransactionStatus status, TransactionEntry line,
                             std::vector<TransactionSplit> splits, std::string_view day = "2024-03-10",
                             std::string_view household = "home") {
    auto header = Transaction::new_standard(id(name), id(household), date(day), status, "Groceries");
    return *Transaction::check_standard(*header, std::move(line), std::move(splits));
}

// Moves the amount from main to savings under entry names derived from the transaction name: "t"
// with 50000 gives t_out at -50000 and t_in at 50000. The derived names keep the entries of
// several transfers apart in one test. The amount must be given as positive, because the first
// entry passed to the check is the source and gets the minus sign.
Transfer transfer(std::string_view name, TransactionStatus status, std::string_view day = "2024-03-12",
                  std::int64_t amount = 50000) {
    const std::string n{name};
    auto header = Transaction::new_transfer(id(name), id("home"), date(day), status, "To savings");
    return *Transfer::check(*header, entry(n + "_out", name, "main", -amount),
                            entry(n + "_in", name, "savings", amount));
}

// Takes the list by value, so the caller keeps its own order for comparison. Readers return splits
// by id, and vector equality is sensitive to order.
std::vector<TransactionSplit> sorted_by_id(std::vector<TransactionSplit> splits) {
    std::sort(splits.begin(), splits.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return splits;
}

// Seed for the fixture. It has accounts in two currencies and categories of both kinds, so a test
// can provoke a mismatch with one wrong name. The household comes first because the other rows
// refer to it, and the rule comes last because it needs an account and a category. The rule gives
// linked provenance something to point at.
constexpr const char* kHousehold = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'),
    (@savings, @home, 'Savings', 'savings', 'EUR'),
    (@dollars, @home, 'Dollars', 'checking', 'USD');
INSERT INTO categories (id, household_id, name, kind) VALUES
    (@food, @home, 'Food', 'expense'),
    (@fuel, @home, 'Fuel', 'expense'),
    (@rent, @home, 'Rent', 'expense'),
    (@salary, @home, 'Salary', 'income'),
    (@refunds, @home, 'Refunds', 'income');
INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                             frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES
    (@rule, @home, @main, 'Rent', -80000, 'EUR', @rent, 'monthly', '2024-01-01', NULL, 1, 'standard', NULL);
)sql";

// Adds the seeded household and shorthands for SQL with @names to the shared repository fixture.
// Tests call the repository through database and look at the outcome through raw, so a check does
// not depend on the readers under test.
class TransactionRepositoryTest : public testing::RepositoryTest {
protected:
    // The base set-up has to come before the seed, which is written through the base class. No
    // transaction is seeded, so whole-table counts in a test cover just what that test added.
    void SetUp() override {
        RepositoryTest::SetUp();
        arrange_ids(kHousehold);
    }
    // Replaces each @name by the id that id() gives for the same name, which is what lets rows
    // arranged as SQL be looked up with id("t") later.
    void arrange_ids(std::string_view sql) { arrange(with_uuids(sql)); }
    // For a query that gives a single value, returned as text; numbers are therefore compared as
    // strings such as "0".
    std::string value(std::string_view sql) { return raw->value(with_uuids(sql)); }
    std::vector<std::string> column(std::string_view sql) { return raw->column(with_uuids(sql)); }
    // Rows of the transaction in its three tables and in the provenance tables.
    std::vector<std::string> stored_counts(std::string_view name) {
        // The counts come back in a fixed order: header, entries, splits, provenance, audit. A
        // posted transaction with one entry and three splits gives 1, 1, 3, 0, 0. Splits carry no
        // transaction id and are found by joining through the entry, so a split whose entry is
        // gone is not counted here; tests that must rule that out count the whole table.
        const std::string t = "'" + uuid_text(name) + "'";
        // clang-format off
        return {raw->value("SELECT COUNT(*) FROM transactions WHERE id = " + t),
                raw->value("SELECT COUNT(*) FROM transaction_entries WHERE transaction_id = " + t),
                raw->value("SELECT COUNT(*) FROM transaction_splits s "
                           "JOIN transaction_entries e ON e.id = s.transaction_entry_id "
                           "WHERE e.transaction_id = " + t),
                raw->value("SELECT COUNT(*) FROM planned_provenance WHERE transaction_id = " + t),
                raw->value("SELECT COUNT(*) FROM planned_provenance_audit WHERE transaction_id = " + t)};
        // clang-format on
    }
    // Lookups use the household to limit what they may see, so passing "elsewhere" asks for the
    // same transaction on behalf of a household that owns nothing here.
    domain::Household household(std::string_view name = "home") { return *domain::Household::create(id(name), "Home"); }
};

// Matches the five positions of stored_counts. The last one is the audit table, so this also
// demands that no audit row was ever left behind, which a deleted planned transaction would not
// satisfy.
const std::vector<std::string> kNothingStored{"0", "0", "0", "0", "0"};

// --- writing ---------------------------------------------------------------

TEST_F(TransactionRepositoryTest, StandardTransactionIsWrittenInListOrderAndReadBackOrderedById) {
    // The three splits add up to -6000, the amount of the entry below, as the domain check
    // requires.
    const auto splits = std::vector{split("s_food", "e", "food", -3000), split("s_fuel", "e", "fuel", -2000),
                                    split("s_rent", "e", "rent", -1000)};
    // Guards the test itself: if the list happened to be in id order already, writing in list
    // order and reading in id order could not be told apart, and the checks below would pass for
    // either.
    ASSERT_NE(sorted_by_id(splits), splits) << "the names must give an id order other than the list order";
    const auto written = standard("t", TransactionStatus::Posted, entry("e", "t", "main", -6000), splits);

    // error_of gives no value on success, so comparing with nullopt prints the actual error when
    // the insert fails.
    ASSERT_EQ(error_of(transaction_repository::insert_transaction(*database, PlannedProvenance::unknown(), written)),
              std::nullopt);

    EXPECT_EQ(raw->rows(with_uuids("SELECT id, household_id, transaction_date, status, label, transaction_kind "
                                   "FROM transactions")),
              (std::vector<std::vector<std::string>>{
                  {uuid_text("t"), uuid_text("home"), "2024-03-10", "posted", "Groceries", "standard"}}));
    EXPECT_EQ(
        raw->rows("SELECT id, transaction_id, account_id, amount_minor, currency_code FROM transaction_entries"),
        (std::vector<std::vector<std::string>>{{uuid_text("e"), uuid_text("t"), uuid_text("main"), "-6000", "EUR"}}));
    // Rowid follows the order of insertion here, so this shows the order of writing, whereas
    // ordering by id would hide it.
    EXPECT_EQ(raw->rows("SELECT id, transaction_entry_id, category_id, amount_minor, currency_code "
                        "FROM transaction_splits ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{
                  {uuid_text("s_food"), uuid_text("e"), uuid_text("food"), "-3000", "EUR"},
                  {uuid_text("s_fuel"), uuid_text("e"), uuid_text("fuel"), "-2000", "EUR"},
                  {uuid_text("s_rent"), uuid_text("e"), uuid_text("rent"), "-1000", "EUR"}}));
    // A posted transaction never looks at its provenance.
    EXPECT_EQ(stored_counts("t"), (std::vector<std::string>{"1", "1", "3", "0", "0"}));

    // The result has two layers: the outer one says whether the read worked, the inner one whether
    // a transaction was found. Both are asserted before the double dereference.
    auto read = transaction_repository::get_standard_transaction(*database, household(), id("t"));
    ASSERT_TRUE(read) << read.error().debug();
    ASSERT_TRUE(*read);
    // The expectation is rebuilt with sorted splits, because comparing with the aggregate that was
    // written would fail on order alone.
    EXPECT_EQ(**read, standard("t", TransactionStatus::Posted, entry("e", "t", "main", -6000), sorted_by_id(splits)));
}

// Splits are optional: the entry alone carries the amount. The positive 4200 also covers money
// coming in, where the other writing tests mostly use expenses.
TEST_F(TransactionRepositoryTest, StandardTransactionWithoutSplitWritesNoSplitRow) {
    const auto written = standard("t", TransactionStatus::Posted, entry("e", "t", "main", 4200), {});
    ASSERT_EQ(error_of(transaction_repository::insert_transaction(*database, PlannedProvenance::unknown(), written)),
              std::nullopt);
    EXPECT_EQ(stored_counts("t"), (std::vector<std::string>{"1", "1", "0", "0", "0"}));
    auto read = transaction_repository::get_standard_transaction(*database, household(), id("t"));
    ASSERT_TRUE(read && *read);
    EXPECT_EQ(**read, written);
    // An entry without splits must read back as an empty list, not as an error and not as one
    // made-up split for the full amount.
    EXPECT_TRUE((*read)->splits().empty());
}

TEST_F(TransactionRepositoryTest, PlannedTransactionIsWrittenWithItsProvenanceOrNotAtAll) {
    struct Case {
        // An empty error means the insert must succeed. provenance_rows lists the provenance, rule
        // and occurrence date expected in the table, and is empty for the refused case.
        std::string name;
        PlannedProvenance provenance;
        std::optional<Kind> error;
        std::vector<std::vector<std::string>> provenance_rows;
    };
    // Only the linked form names a rule and an occurrence date; the independent one stores NULL
    // for both. The rule must be the seeded one, since the row refers to it.
    const std::vector<Case> cases{
        {"unknown", PlannedProvenance::unknown(), Kind::InvalidPlannedProvenance, {}},
        {"independent", PlannedProvenance::independent(), std::nullopt, {{"independent", "NULL", "NULL"}}},
        {"linked",
         PlannedProvenance::linked(id("rule"), date("2024-03-01")),
         std::nullopt,
         {{"linked", uuid_text("rule"), "2024-03-01"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ids are derived from the case name, so the three transactions share one database without
        // clashing, and rows left by one case cannot satisfy the checks of the next.
        const auto written = standard(c.name, TransactionStatus::Planned, entry(c.name + "_e", c.name, "main", -80000),
                                      {split(c.name + "_s", c.name + "_e", "rent", -80000)});
        const auto result = transaction_repository::insert_transaction(*database, c.provenance, written);
        // transform maps a present error to its kind and leaves an absent one absent, so success
        // and failure are compared in one line.
        EXPECT_EQ(error_of(result).transform(&ApplicationError::kind), c.error);
        const std::string t = "'" + uuid_text(c.name) + "'";
        // clang-format off
        EXPECT_EQ(raw->rows("SELECT provenance, recurring_rule_id, occurrence_date "
                            "FROM planned_provenance WHERE transaction_id = " + t),
                  c.provenance_rows);
        // clang-format on
        if (c.error) {
            // The refusal has to take the header, entry and split with it, whichever of them had
            // been written by then.
            EXPECT_EQ(stored_counts(c.name), kNothingStored);
        } else {
            // Header, entry, split, provenance and audit, one row each: recording the provenance
            // leaves exactly one audit row. Its old value is "unknown" even though the transaction
            // is new. Indexing the first expected row is possible here because the cases without
            // an error have one.
            EXPECT_EQ(stored_counts(c.name), (std::vector<std::string>{"1", "1", "1", "1", "1"}));
            // clang-format off
            EXPECT_EQ(raw->rows("SELECT old_provenance, new_provenance "
                                "FROM planned_provenance_audit WHERE transaction_id = " + t),
                      (std::vector<std::vector<std::string>>{{"unknown", c.provenance_rows[0][0]}}));
            // clang-format on
        }
    }
}

// Each aggregate here passes the domain check, since standard() dereferences its result; the
// refusal therefore comes from the database. For instance -2000 and -3000 add up to -5000, yet the
// second split books an expense on an income category. The callers see the general Repository kind
// whatever constraint was hit.
TEST_F(TransactionRepositoryTest, SchemaRefusalsAreRepositoryAndUndoTheWholeInsert) {
    struct Case {
        // The case name describes the refusal, while the transaction has its own short name, so
        // the two must not be mixed up when looking for rows.
        std::string name;
        StandardTransaction transaction;
        PlannedProvenance provenance = PlannedProvenance::unknown();
    };
    const std::vector<Case> cases{
        // Refused at the second split: the header, the entry and the first split go too.
        {"income_split_on_expense",
         standard("a", TransactionStatus::Posted, entry("a_e", "a", "main", -5000),
                  {split("a_s1", "a_e", "food", -2000), split("a_s2", "a_e", "salary", -3000)})},
        {"entry_currency_not_the_accounts",
         standard("b", TransactionStatus::Posted, entry("b_e", "b", "dollars", -5000), {})},
        {"unknown_account", standard("c", TransactionStatus::Posted, entry("c_e", "c", "nowhere", -5000), {})},
        {"unknown_category", standard("d", TransactionStatus::Posted, entry("d_e", "d", "main", -5000),
                                      {split("d_s", "d_e", "no_category", -5000)})},
        {"unknown_household",
         standard("e", TransactionStatus::Posted, entry("e_e", "e", "main", -5000), {}, "2024-03-10", "elsewhere")},
        // The split fails before the provenance is reached; nothing of it stays either.
        {"planned_with_refused_split",
         standard("f", TransactionStatus::Planned, entry("f_e", "f", "main", 5000),
                  {split("f_s", "f_e", "food", 5000)}),
         PlannedProvenance::independent()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = transaction_repository::insert_transaction(*database, c.provenance, c.transaction);
        EXPECT_EQ(error_of(result), ApplicationError{Kind::Repository});
        // The id is taken from the aggregate because the case does not keep the short name it was
        // built from.
        const std::string t = "'" + c.transaction.header().id().to_string() + "'";
        EXPECT_EQ(raw->value("SELECT COUNT(*) FROM transactions WHERE id = " + t), "0");
        EXPECT_EQ(raw->value("SELECT COUNT(*) FROM transaction_entries WHERE transaction_id = " + t), "0");
        EXPECT_EQ(raw->value("SELECT COUNT(*) FROM planned_provenance WHERE transaction_id = " + t), "0");
    }
    // Counted over the whole tables, because a split left without its entry would escape a count
    // that joins through entries. Nothing in this test is stored successfully, so zero is the
    // right total after all the cases.
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM transaction_splits"), "0");
    EXPECT_EQ(raw->value("SELECT COUNT(*) FROM planned_provenance_audit"), "0");
}

// An insert never acts as an update. The second call meets the ids of the first and fails, and
// undoing it must not touch the rows that were already committed, so both the counts and the
// aggregate read back are checked.
TEST_F(TransactionRepositoryTest, WritingTheSameAggregateTwiceFailsAndKeepsTheFirst) {
    const auto written =
        standard("t", TransactionStatus::Posted, entry("e", "t", "main", -900), {split("s", "e", "food", -900)});
    ASSERT_TRUE(transaction_repository::insert_transaction(*database, PlannedProvenance::unknown(), written));
    EXPECT_EQ(error_of(transaction_repository::insert_transaction(*database, PlannedProvenance::unknown(), written)),
              ApplicationError{Kind::Repository});
    EXPECT_EQ(stored_counts("t"), (std::vector<std::string>{"1", "1", "1", "0", "0"}));
    auto read = transaction_repository::get_standard_transaction(*database, household(), id("t"));
    ASSERT_TRUE(read && *read);
    EXPECT_EQ(**read, written);
}

// Both entries belong to one header and differ in sign. Writing the source first is checked by
// rowid, since the readers identify it by its sign and would not reveal the order.
TEST_F(TransactionRepositoryTest, TransferWritesTheSourceEntryFirstAndNoSplit) {
    const auto written = transfer("t", TransactionStatus::Planned);
    ASSERT_EQ(error_of(transaction_repository::insert_transaction_without_splits(
                  *database, PlannedProvenance::independent(), written)),
              std::nullopt);
    EXPECT_EQ(raw->rows("SELECT id, account_id, amount_minor FROM transaction_entries ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{{uuid_text("t_out"), uuid_text("main"), "-50000"},
                                                     {uuid_text("t_in"), uuid_text("savings"), "50000"}}));
    EXPECT_EQ(value("SELECT transaction_kind FROM transactions"), "transfer");
    // One header, two entries, no split, and one row each for provenance and audit, because this
    // transfer is planned.
    EXPECT_EQ(stored_counts("t"), (std::vector<std::string>{"1", "2", "0", "1", "1"}));
    auto read = transaction_repository::get_transfer(*database, household(), id("t"));
    ASSERT_TRUE(read && *read);
    EXPECT_EQ(**read, written);

    // A planned transfer without a known provenance is not stored.
    EXPECT_EQ(error_of(transaction_repository::insert_transaction_without_splits(
                  *database, PlannedProvenance::unknown(), transfer("u", TransactionStatus::Planned))),
              ApplicationError{Kind::InvalidPlannedProvenance});
    EXPECT_EQ(stored_counts("u"), kNothingStored);
}

// The same functions accept either the database or a transaction the caller already holds. In the
// second case the caller alone decides on commit, so several writes can succeed or vanish
// together.
TEST_F(TransactionRepositoryTest, OnTheCallersTransactionNothingIsCommitted) {
    auto connection = database->acquire();
    ASSERT_TRUE(connection);
    {
        // Inner scope on purpose: the guard leaves it without a commit, and its destruction rolls
        // back both writes before the counts below are taken.
        auto guard = TransactionGuard::immediate(connection->get());
        ASSERT_TRUE(guard);
        const auto written = standard("t", TransactionStatus::Planned, entry("e", "t", "main", -100), {});
        ASSERT_TRUE(transaction_repository::insert_transaction(*guard, PlannedProvenance::independent(), written));
        const auto moved = transfer("u", TransactionStatus::Posted);
        ASSERT_TRUE(
            transaction_repository::insert_transaction_without_splits(*guard, PlannedProvenance::unknown(), moved));
        // SQLite is back in autocommit mode as soon as a transaction ends, so this fails if either
        // insert had committed or rolled back the caller's transaction.
        EXPECT_FALSE(connection->get().in_autocommit());
        // Seen inside the caller's transaction, through the same executor.
        auto read = transaction_repository::get_standard_transaction(*guard, household(), id("t"));
        ASSERT_TRUE(read && *read);
        EXPECT_EQ(**read, written);
    }  // rolled back
    // Both inserts had reported success, so these zeros come from the rollback and not from a
    // refusal.
    EXPECT_EQ(stored_counts("t"), kNothingStored);
    EXPECT_EQ(stored_counts("u"), kNothingStored);
}

// --- reading ---------------------------------------------------------------

// A posted occurrence of the rent rule, then cancelled.
constexpr const char* kCancelledOccurrence = R"sql(
INSERT INTO transactions VALUES (@cancelled, @home, '2024-02-01', 'posted', 'Rent', 'standard');
INSERT INTO transaction_entries VALUES (@cancelled_e, @cancelled, @main, -80000, 'EUR');
INSERT INTO transaction_splits VALUES (@cancelled_s, @cancelled_e, @rent, -80000, 'EUR');
INSERT INTO recurring_postings VALUES (@rule, '2024-02-01', @cancelled, NULL);
INSERT INTO recurring_standard_cancellations VALUES (@cancel, @cancelled, @rule, '2024-02-01', -80000, 'EUR',
                                                     '2024-02-02 10:00:00');
)sql";

// Lookups answer "none", without an error, for four reasons: another household, the other kind of
// transaction, a cancelled occurrence, or an id that does not exist. The caller cannot tell these
// apart.
TEST_F(TransactionRepositoryTest, LookUpsFindOnlyTheirKindInTheHouseholdAndNotCancelled) {
    arrange_ids(kCancelledOccurrence);
    // One transaction of each kind is stored, so that each lookup can be tried on an id that
    // exists but belongs to the other kind.
    const auto kept = standard("t", TransactionStatus::Posted, entry("e", "t", "main", -100), {});
    ASSERT_TRUE(transaction_repository::insert_transaction(*database, PlannedProvenance::unknown(), kept));
    ASSERT_TRUE(transaction_repository::insert_transaction_without_splits(*database, PlannedProvenance::unknown(),
                                                                          transfer("m", TransactionStatus::Posted)));

    // True only when the read worked and found nothing. A failed read gives false, so an error
    // cannot pass for an absent transaction in the expectations below.
    auto none_standard = [&](const domain::Household& h, std::string_view name) {
        auto read = transaction_repository::get_standard_transaction(*database, h, id(name));
        return read && !*read;
    };
    auto none_transfer = [&](const domain::Household& h, std::string_view name) {
        auto read = transaction_repository::get_transfer(*database, h, id(name));
        return read && !*read;
    };
    EXPECT_TRUE(none_standard(household("elsewhere"), "t"));
    EXPECT_TRUE(none_standard(household(), "m"));
    EXPECT_TRUE(none_standard(household(), "cancelled"));
    EXPECT_TRUE(none_standard(household(), "absent"));
    EXPECT_TRUE(none_transfer(household("elsewhere"), "m"));
    EXPECT_TRUE(none_transfer(household(), "t"));
    // The counterpart of the lines above: the same ids are found in their own household and by the
    // reader of their kind, so the earlier answers are not due to missing rows.
    EXPECT_FALSE(none_standard(household(), "t"));
    EXPECT_FALSE(none_transfer(household(), "m"));
}

// Stored rows the readers refuse; each fails the whole read of its transaction.
TEST_F(TransactionRepositoryTest, StoredRowsThatDoNotMakeAnAggregateFailTheRead) {
    // The rows are arranged as SQL because neither the domain nor the repository would write them;
    // they satisfy the schema and fail only on reading. Broken structure gives the Repository
    // kind, while a rule the domain itself checks comes back as its own domain error.
    struct Case {
        std::string name;
        std::string sql;  // arranges transaction @t
        bool transfer;
        ApplicationError error;
    };
    // Wraps a domain error the way the repository passes it on, so the expected value can be
    // compared in full.
    const auto domain_error = [](DomainError error) { return ApplicationError{std::move(error)}; };
    // Header rows shared by the cases. They are valid by themselves; what follows them, or is
    // missing after them, makes the aggregate invalid.
    const std::string standard_header =
        "INSERT INTO transactions VALUES (@t, @home, '2024-03-01', 'posted', 'X', "
        "'standard');";
    const std::string transfer_header =
        "INSERT INTO transactions VALUES (@t, @home, '2024-03-01', 'posted', 'X', "
        "'transfer');";
    // Each case breaks one thing. The splits -200 and -200 give -400 for an entry of -500. The
    // three transfer entries -500, 300 and 200 do balance to zero, so it is their number that is
    // refused. The category id made of z is no hexadecimal UUID, and its split is refused even
    // though the other one decodes.
    const std::vector<Case> cases{
        {"entry_missing", standard_header, false, Kind::Repository},
        {"two_entries_on_a_standard",
         standard_header + "INSERT INTO transaction_entries VALUES (@e1, @t, @main, -100, 'EUR'), "
                           "(@e2, @t, @main, -200, 'EUR');",
         false, Kind::Repository},
        {"splits_not_adding_up",
         standard_header + "INSERT INTO transaction_entries VALUES (@e, @t, @main, -500, 'EUR');"
                           "INSERT INTO transaction_splits VALUES (@s1, @e, @food, -200, 'EUR'), "
                           "(@s2, @e, @fuel, -200, 'EUR');",
         false, domain_error(DomainError::Kind::SplitAmountMismatch)},
        {"one_split_row_not_decodable",
         standard_header + "INSERT INTO categories VALUES "
                           "('zzzzzzzz-zzzz-zzzz-zzzz-zzzzzzzzzzzz', @home, 'Odd', 'expense', NULL, NULL, NULL);"
                           "INSERT INTO transaction_entries VALUES (@e, @t, @main, -500, 'EUR');"
                           "INSERT INTO transaction_splits VALUES (@s1, @e, @food, -200, 'EUR'), "
                           "(@s2, @e, 'zzzzzzzz-zzzz-zzzz-zzzz-zzzzzzzzzzzz', -300, 'EUR');",
         false, Kind::Repository},
        {"impossible_date",
         "INSERT INTO transactions VALUES (@t, @home, '2024-02-30', 'posted', 'X', 'standard');"
         "INSERT INTO transaction_entries VALUES (@e, @t, @main, -500, 'EUR');",
         false, Kind::Repository},
        {"currency_the_domain_refuses",
         standard_header + "INSERT INTO accounts (id, household_id, name, account_type, currency_code) "
                           "VALUES (@odd, @home, 'Odd', 'cash', '123');"
                           "INSERT INTO transaction_entries VALUES (@e, @t, @odd, -500, '123');",
         false, domain_error(DomainError::invalid_currency("123"))},
        {"three_transfer_entries",
         transfer_header + "INSERT INTO transaction_entries VALUES (@e1, @t, @main, -500, 'EUR'), "
                           "(@e2, @t, @savings, 300, 'EUR'), (@e3, @t, @savings, 200, 'EUR');",
         true, Kind::Repository},
        {"two_positive_transfer_entries",
         transfer_header + "INSERT INTO transaction_entries VALUES (@e1, @t, @main, 500, 'EUR'), "
                           "(@e2, @t, @savings, 500, 'EUR');",
         true, Kind::Repository},
        {"transfer_with_a_split",
         transfer_header + "INSERT INTO transaction_entries VALUES (@e1, @t, @main, -500, 'EUR'), "
                           "(@e2, @t, @savings, 500, 'EUR');"
                           "INSERT INTO transaction_splits VALUES (@s, @e2, @salary, 500, 'EUR');",
         true, Kind::Repository},
        {"transfer_on_one_account",
         transfer_header + "INSERT INTO transaction_entries VALUES (@e1, @t, @main, -500, 'EUR'), "
                           "(@e2, @t, @main, 500, 'EUR');",
         true, domain_error(DomainError::Kind::SameTransferAccount)},
        {"transfer_in_two_currencies",
         transfer_header + "INSERT INTO transaction_entries VALUES (@e1, @t, @main, -500, 'EUR'), "
                           "(@e2, @t, @dollars, 500, 'USD');",
         true, domain_error(DomainError::currency_mismatch("EUR", "USD"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        arrange_ids(c.sql);
        // The error is copied out before the rows are deleted. The two readers return different
        // types, which is why each branch reduces its result to the error before the choice is
        // made.
        const auto error =
            c.transfer ? error_of(transaction_repository::get_transfer(*database, household(), id("t")))
                       : error_of(transaction_repository::get_standard_transaction(*database, household(), id("t")));
        // Every case reuses @t, so its rows must go before the next one is arranged. Splits are
        // deleted before entries and entries before headers, because each refers to the next; the
        // odd account and category can go only once no entry or split uses them.
        arrange_ids(
            "DELETE FROM transaction_splits; DELETE FROM transaction_entries; DELETE FROM transactions;"
            "DELETE FROM accounts WHERE id = @odd; DELETE FROM categories WHERE name = 'Odd';");
        ASSERT_TRUE(error);
        // The kind is compared first and prints the actual error when it differs; the debug text
        // then also covers details such as which two currencies did not match.
        EXPECT_EQ(error->kind(), c.error.kind()) << error->debug();
        EXPECT_EQ(error->debug(), c.error.debug());
    }
}

// Entries carry no role of their own in the table, so the reader has to tell source from
// destination by sign. Giving the positive entry the lower id makes a reader that trusts the id
// order return them swapped.
TEST_F(TransactionRepositoryTest, TransferSourceIsTheNegativeEntryWhateverTheIdOrder) {
    // How the names map to ids is not assumed: the comparison decides at run time which of the two
    // gets which amount.
    const bool first_is_a = id("leg_a") < id("leg_b");
    const std::string lower = first_is_a ? "leg_a" : "leg_b";
    const std::string higher = first_is_a ? "leg_b" : "leg_a";
    // The entry with the lower id is the positive one.
    // clang-format off
    arrange_ids("INSERT INTO transactions VALUES (@t, @home, '2024-03-01', 'planned', 'Move', 'transfer');"
                "INSERT INTO transaction_entries VALUES "
                "(@" + lower + ", @t, @savings, 500, 'EUR'), "
                "(@" + higher + ", @t, @main, -500, 'EUR');");
    // clang-format on
    auto read = transaction_repository::get_transfer(*database, household(), id("t"));
    // The message asks for the error only when the read failed, since a successful result holds
    // none.
    ASSERT_TRUE(read && *read) << (read ? "none" : read.error().debug());
    // Both legs are compared in full, so the ids, accounts and signs must have stayed together
    // when the roles were assigned.
    EXPECT_EQ((*read)->source_entry(), entry(higher, "t", "main", -500));
    EXPECT_EQ((*read)->destination_entry(), entry(lower, "t", "savings", 500));
    EXPECT_EQ((*read)->header().status(), TransactionStatus::Planned);
}

// The loaders complete an aggregate from a header row the caller has already fetched, so a query
// of the caller's own can feed them. They read the entries and splits themselves.
TEST_F(TransactionRepositoryTest, LoadersTakeTheHeaderRowOfTheCallersQuery) {
    const auto kept =
        standard("t", TransactionStatus::Posted, entry("e", "t", "main", -100), {split("s", "e", "food", -100)});
    ASSERT_TRUE(transaction_repository::insert_transaction(*database, PlannedProvenance::unknown(), kept));
    const auto moved = transfer("m", TransactionStatus::Posted);
    ASSERT_TRUE(
        transaction_repository::insert_transaction_without_splits(*database, PlannedProvenance::unknown(), moved));

    auto connection = database->acquire();
    ASSERT_TRUE(connection);
    // The loaders are given the whole row of this query, hence all columns.
    auto statement = connection->get().prepare("SELECT * FROM effective_transactions WHERE id = ?");
    ASSERT_TRUE(statement);
    // The reset must come before the bind, because SQLite refuses to bind a statement that has
    // been stepped and not reset. It also leaves the previous row, so a row taken from the
    // statement is good only until the next call. Returns true when the step worked and gave a
    // row.
    auto header_of = [&](std::string_view name) {
        statement->reset();
        statement->bind(1, uuid_text(name));
        auto stepped = statement->step();
        return stepped && *stepped;
    };

    ASSERT_TRUE(header_of("t"));
    // On the caller's connection while its statement is still on the row.
    EXPECT_EQ(transaction_repository::load_standard_transaction(connection->get(), statement->row()).value(), kept);
    // A standard header is not a transfer, whatever its entries.
    EXPECT_EQ(error_of(transaction_repository::load_transfer(*database, statement->row())),
              ApplicationError{Kind::Repository});

    // Moves the statement on to the transfer. The loader now gets a header of the right kind and
    // returns the aggregate as it was written.
    ASSERT_TRUE(header_of("m"));
    EXPECT_EQ(transaction_repository::load_transfer(*database, statement->row()).value(), moved);
}

// The list mixes standard transactions and transfers, and holds those whose provenance links them
// to a rule, each with its entries and splits.
TEST_F(TransactionRepositoryTest, LinkedPlannedTransactionsComeCompleteByDateThenId) {
    // Stores a planned rent payment and returns it for the expected list. It uses EXPECT because
    // the ASSERT macros return without a value and cannot be used in a lambda that returns one.
    auto planned = [&](std::string_view name, std::string_view day, const PlannedProvenance& provenance) {
        const std::string n{name};
        const auto t = standard(name, TransactionStatus::Planned, entry(n + "_e", name, "main", -80000),
                                {split(n + "_s", n + "_e", "rent", -80000)}, day);
        EXPECT_TRUE(transaction_repository::insert_transaction(*database, provenance, t));
        return t;
    };
    // This one and the transfer below share the date 2024-03-05, so only their ids can decide
    // which comes first. Their occurrence dates differ, being 2024-03-01 and 2024-04-01, as two
    // links to one rule need not name the same occurrence.
    const auto a = planned("a", "2024-03-05", PlannedProvenance::linked(id("rule"), date("2024-03-01")));
    const auto moved = transfer("b", TransactionStatus::Planned, "2024-03-05");
    ASSERT_TRUE(transaction_repository::insert_transaction_without_splits(
        *database, PlannedProvenance::linked(id("rule"), date("2024-04-01")), moved));
    // Written after the other two but dated a month before them, so it has to come first in the
    // list; insertion order would put it last.
    const auto earlier = planned("c", "2024-02-01", PlannedProvenance::linked(id("rule"), date("2024-02-01")));
    // Has the earliest date of all and would lead the list if independent plans were included. Its
    // return value is not needed, as it must not appear.
    planned("d", "2024-01-01", PlannedProvenance::independent());
    // Posted since it was linked: still listed, as posted.
    arrange_ids("UPDATE transactions SET status = 'posted' WHERE id = @c");
    // The aggregate is rebuilt with the new status around the same entry and splits, since the
    // update changed only the header.
    const auto posted = standard("c", TransactionStatus::Posted, earlier.entry(), earlier.splits(), "2024-02-01");

    // Starts with the transaction of 2024-02-01. The element type takes either kind of aggregate,
    // and the two that share a date are appended in the order of their ids, found at run time.
    std::vector<PlannedTransaction> expected{posted};
    if (id("a") < id("b")) {
        expected.emplace_back(a);
        expected.emplace_back(moved);
    } else {
        expected.emplace_back(moved);
        expected.emplace_back(a);
    }
    auto listed = transaction_repository::list_linked_planned(*database, id("home"));
    ASSERT_TRUE(listed) << listed.error().debug();
    EXPECT_EQ(*listed, expected);
    EXPECT_EQ(transaction_repository::list_linked_planned(*database, id("elsewhere")).value(),
              std::vector<PlannedTransaction>{});

    // One linked transaction that no longer checks fails the whole list.
    arrange_ids("UPDATE transaction_splits SET amount_minor = -70000 WHERE id = @a_s");
    // The split is now -70000 against an entry of -80000. The other two linked transactions are
    // still valid, but the caller gets an error and no shortened list.
    auto broken = transaction_repository::list_linked_planned(*database, id("home"));
    ASSERT_FALSE(broken);
    // The pointer is null when the error does not come from the domain, so it is asserted before
    // its kind is read.
    ASSERT_NE(broken.error().domain_error(), nullptr);
    EXPECT_EQ(broken.error().domain_error()->kind(), DomainError::Kind::SplitAmountMismatch);
}

// March holds an expense, a refund on the last day, a dollar expense, a mortgage
// payment, a planned payment, a transfer and a cancelled occurrence; April
// holds one expense on its first day.
constexpr const char* kMonths = R"sql(
INSERT INTO transactions VALUES
    (@shop, @home, '2024-03-10', 'posted', 'Shop', 'standard'),
    (@refund, @home, '2024-03-31', 'posted', 'Refund', 'standard'),
    (@trip, @home, '2024-03-15', 'posted', 'Trip', 'standard'),
    (@later, @home, '2024-04-01', 'posted', 'Later', 'standard'),
    (@plan, @home, '2024-03-20', 'planned', 'Plan', 'standard'),
    (@move, @home, '2024-03-12', 'posted', 'Move', 'transfer');
INSERT INTO transaction_entries VALUES
    (@shop_e, @shop, @main, -12000, 'EUR'),
    (@refund_e, @refund, @main, 3000, 'EUR'),
    (@trip_e, @trip, @dollars, -2500, 'USD'),
    (@later_e, @later, @main, -999, 'EUR'),
    (@plan_e, @plan, @main, -7000, 'EUR'),
    (@move_out, @move, @main, -50000, 'EUR'),
    (@move_in, @move, @savings, 50000, 'EUR');

INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                             frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES
    (@loan_rule, @home, @main, 'Loan', -95000, 'EUR', NULL, 'monthly', '2024-01-05', NULL, 1, 'standard', NULL);
INSERT INTO liabilities (id, household_id, name, kind, currency, original_amount_minor, start_date,
                         linked_asset_id, archived) VALUES
    (@loan, @home, 'House loan', 'mortgage', 'EUR', 20000000, '2023-01-05', NULL, 0);
INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, currency,
    start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id,
    annual_interest_rate_bps, lender, recurring_rule_id) VALUES
    (@loan, 20000000, 9927500, 'EUR', '2023-01-05', 240, 95000, 5, @main, 300, 'Bank', @loan_rule);
INSERT INTO liability_valuations (id, liability_id, valuation_date, outstanding_minor, currency) VALUES
    (@lv0, @loan, '2024-02-05', 10000000, 'EUR'), (@lv1, @loan, '2024-03-05', 9927500, 'EUR');
INSERT INTO transactions VALUES (@pay, @home, '2024-03-05', 'posted', 'Loan', 'standard');
INSERT INTO transaction_entries VALUES (@pay_e, @pay, @main, -95000, 'EUR');
INSERT INTO recurring_postings VALUES (@loan_rule, '2024-03-05', @pay, @lv1);
INSERT INTO mortgage_payment_details VALUES (@pay, @loan, @loan_rule, '2024-03-05', 10000000, 72500, 21000, 1500,
                                             9927500, 'EUR');
)sql";

// Totals are derived from posted standard transactions: plans, transfers between own accounts and
// cancelled occurrences must not count. Each leftover amount in the seed is distinct, so a total
// that is off shows which row slipped in.
TEST_F(TransactionRepositoryTest, MonthlyTotalsCountPostedStandardEntriesPerMonthAndCurrency) {
    arrange_ids(kMonths);
    // A rent occurrence of 80000 inside the first range, posted and then cancelled. It has the
    // posting and the cancellation row that make it count as cancelled; were it included, the
    // March expense in EUR would be 114500.
    arrange_ids(R"sql(
        INSERT INTO transactions VALUES (@cancelled, @home, '2024-03-01', 'posted', 'Rent', 'standard');
        INSERT INTO transaction_entries VALUES (@cancelled_e, @cancelled, @main, -80000, 'EUR');
        INSERT INTO recurring_postings VALUES (@rule, '2024-03-01', @cancelled, NULL);
        INSERT INTO recurring_standard_cancellations VALUES (@cancel, @cancelled, @rule, '2024-03-01', -80000, 'EUR',
                                                             '2024-03-02 10:00:00');
    )sql");
    // A month is identified by its first day. Expenses are given as positive amounts, although the
    // entries behind them are negative.
    auto total = [](std::string_view month, std::string_view currency, std::int64_t income, std::int64_t expense) {
        return MonthlyTotal{date(month), *domain::Currency::parse(currency), money(income, currency),
                            money(expense, currency)};
    };
    // The mortgage payment adds only its interest and insurance (22500) as expense.
    EXPECT_EQ(
        transaction_repository::monthly_totals(*database, id("home"), date("2024-02-01"), date("2024-03-31")).value(),
        (std::vector{total("2024-03-01", "EUR", 3000, 12000 + 22500), total("2024-03-01", "USD", 0, 2500)}));
    // The range cuts into March: the payment of the 5th and the shop on the 10th drop out, yet the
    // month is still labelled by its first day. The refund remains, so EUR has income and a zero
    // expense. April is included through its first day, which is also the end of the range. Rows
    // come by month, then by currency.
    EXPECT_EQ(
        transaction_repository::monthly_totals(*database, id("home"), date("2024-03-11"), date("2024-04-01")).value(),
        (std::vector{total("2024-03-01", "EUR", 3000, 0), total("2024-03-01", "USD", 0, 2500),
                     total("2024-04-01", "EUR", 0, 999)}));
    EXPECT_EQ(transaction_repository::monthly_totals(*database, id("elsewhere"), date("2024-01-01"), date("2024-12-31"))
                  .value(),
              std::vector<MonthlyTotal>{});
}

// A file written before such totals were refused.
TEST_F(TransactionRepositoryTest, MonthlyTotalsBeyondSixtyFourBitsAreRepository) {
    // Each amount fits in 64 bits, but 9223372036854775807 plus 1 does not. These rows go in
    // through a separate helper because the ordinary way of arranging them is refused.
    arrange_beyond_range(with_uuids(R"sql(
        INSERT INTO transactions VALUES (@big1, @home, '2024-03-10', 'posted', 'Big', 'standard'),
                                        (@big2, @home, '2024-03-11', 'posted', 'Big', 'standard');
        INSERT INTO transaction_entries VALUES (@big1_e, @big1, @main, 9223372036854775807, 'EUR'),
                                               (@big2_e, @big2, @main, 1, 'EUR');
    )sql"));
    // The whole query fails; a wrapped sum would turn a huge income into a negative number.
    EXPECT_EQ(
        error_of(transaction_repository::monthly_totals(*database, id("home"), date("2024-03-01"), date("2024-03-31"))),
        ApplicationError{Kind::Repository});
}

// --- correcting and deleting -------------------------------------------------

TEST_F(TransactionRepositoryTest, UpdatingATransferRewritesItsHeaderAndBothEntriesInPlace) {
    // Starts as a posted transfer of 50000 from main to savings, without provenance, so the rows
    // seen later must come from the update.
    ASSERT_TRUE(transaction_repository::insert_transaction_without_splits(*database, PlannedProvenance::unknown(),
                                                                          transfer("t", TransactionStatus::Posted)));
    // The other way round, a new date, label and amount, and planned now.
    auto header = Transaction::new_transfer(id("t"), id("home"), date("2024-04-02"), TransactionStatus::Planned,
                                            "Back to current");
    // The entry ids stay with their accounts while the signs change: t_in on savings goes from
    // 50000 to -1200 and becomes the source, and t_out on main goes from -50000 to 1200. Reusing
    // the ids is what makes this a rewrite and not a replacement.
    const auto updated =
        *Transfer::check(*header, entry("t_in", "t", "savings", -1200), entry("t_out", "t", "main", 1200));
    ASSERT_EQ(error_of(transaction_repository::update_transfer(*database, household(), updated)), std::nullopt);

    auto read = transaction_repository::get_transfer(*database, household(), id("t"));
    ASSERT_TRUE(read && *read);
    EXPECT_EQ(**read, updated);
    // Made planned by hand: its own plan, recorded once with its audit row.
    EXPECT_EQ(stored_counts("t"), (std::vector<std::string>{"1", "2", "0", "1", "1"}));
    EXPECT_EQ(value("SELECT provenance FROM planned_provenance WHERE transaction_id = @t"), "independent");

    // Planned again: the recorded provenance stays as it is.
    ASSERT_EQ(error_of(transaction_repository::update_transfer(*database, household(), updated)), std::nullopt);
    // The counts have not moved: repeating the update neither replaces the provenance nor adds a
    // second audit row.
    EXPECT_EQ(stored_counts("t"), (std::vector<std::string>{"1", "2", "0", "1", "1"}));
}

// Two refusals are told apart. A transfer that cannot be found, which includes an id that belongs
// to a standard transaction, is TransferNotFound; one that a recurring rule has posted is locked
// against editing.
TEST_F(TransactionRepositoryTest, AnUpdateOfATransferThatIsNotThereOrIsLockedWritesNothing) {
    // The row in recurring_postings is what ties the transfer to its rule. Without it the same
    // transfer would be an ordinary one and could be updated.
    arrange_ids(R"sql(
INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                             frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES
    (@saving_rule, @home, @main, 'Saving', 50000, 'EUR', NULL, 'monthly', '2024-01-12', NULL, 1, 'transfer',
     @savings);
INSERT INTO transactions VALUES (@posted, @home, '2024-03-12', 'posted', 'Saving', 'transfer');
INSERT INTO transaction_entries VALUES (@posted_out, @posted, @main, -50000, 'EUR'),
                                       (@posted_in, @posted, @savings, 50000, 'EUR');
INSERT INTO recurring_postings VALUES (@saving_rule, '2024-03-12', @posted, NULL);
)sql");
    const auto standard_row = standard("s", TransactionStatus::Posted, entry("e", "s", "main", -100), {});
    ASSERT_TRUE(transaction_repository::insert_transaction(*database, PlannedProvenance::unknown(), standard_row));
    // A snapshot of amount, date and label for each stored entry, joined into one string. Together
    // they cover the fields that the updates below try to change.
    const std::string before = value(
        "SELECT group_concat(amount_minor || transaction_date || label, ',') FROM "
        "transactions JOIN transaction_entries ON transaction_id = transactions.id");
    // The household the caller asks for is kept apart from the one in the updated header, which
    // the helper sets to home in each case.
    struct Case {
        std::string name;
        Transfer updated;
        std::string household;
        Kind expected;
    };
    // For the third case the lock is reported even though the household does not match, so the
    // lock is what decides there. The last case changes nothing but the date, which is enough to
    // be refused.
    const std::vector<Case> cases{
        {"absent", transfer("absent", TransactionStatus::Posted), "home", Kind::TransferNotFound},
        {"a standard transaction", transfer("s", TransactionStatus::Posted), "home", Kind::TransferNotFound},
        {"another household", transfer("posted", TransactionStatus::Planned), "elsewhere",
         Kind::RecurringTransactionLocked},
        {"a posted occurrence", transfer("posted", TransactionStatus::Posted, "2024-03-13"), "home",
         Kind::RecurringTransactionLocked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(error_of(transaction_repository::update_transfer(*database, household(c.household), c.updated)),
                  ApplicationError{c.expected});
    }
    // Taken once after all the cases: any single one that had written something would change the
    // string.
    EXPECT_EQ(value("SELECT group_concat(amount_minor || transaction_date || label, ',') FROM transactions "
                    "JOIN transaction_entries ON transaction_id = transactions.id"),
              before);
}

// Three transactions are stored so that deleting one can be checked for side effects on the
// others: a posted one with splits, a planned one with provenance, and a transfer.
TEST_F(TransactionRepositoryTest, DeletingRemovesTheTransactionWithItsImportLinkSplitsAndEntries) {
    const auto groceries = standard("t", TransactionStatus::Posted, entry("e", "t", "main", -5000),
                                    {split("s1", "e", "food", -3000), split("s2", "e", "fuel", -2000)});
    ASSERT_TRUE(transaction_repository::insert_transaction(*database, PlannedProvenance::unknown(), groceries));
    ASSERT_TRUE(transaction_repository::insert_transaction(
        *database, PlannedProvenance::independent(),
        standard("p", TransactionStatus::Planned, entry("p_e", "p", "main", -100), {})));
    ASSERT_TRUE(transaction_repository::insert_transaction_without_splits(*database, PlannedProvenance::unknown(),
                                                                          transfer("m", TransactionStatus::Posted)));
    // The batch has a single transaction, so deleting that one empties it. The link row refers to
    // the transaction and has to be removed along with it.
    arrange_ids(R"sql(
INSERT INTO import_batches (id, household_id, account_id, imported_at, source_filename, source_hash, row_count)
VALUES (@batch, @home, @main, '2024-03-11 10:00:00', 'bank.csv', 'hash', 1);
INSERT INTO import_batch_transactions (import_batch_id, source_row, transaction_id) VALUES (@batch, 1, @t);
)sql");

    // The wrong household gets the same answer as an unknown id. The next call still finds the
    // transaction, so this one removed nothing.
    EXPECT_EQ(error_of(transaction_repository::delete_transaction(*database, id("elsewhere"), id("t"))),
              ApplicationError{Kind::TransactionNotFound});
    ASSERT_EQ(error_of(transaction_repository::delete_transaction(*database, id("home"), id("t"))), std::nullopt);
    EXPECT_EQ(stored_counts("t"), kNothingStored);
    EXPECT_EQ(value("SELECT COUNT(*) FROM import_batch_transactions"), "0");
    // The import lost its last transaction, so it goes too: the same file may be imported again.
    EXPECT_EQ(value("SELECT COUNT(*) FROM import_batches"), "0");
    // The transfer keeps its header and both entries, so the deletion was limited to the rows of
    // the given transaction.
    EXPECT_EQ(stored_counts("m"), (std::vector<std::string>{"1", "2", "0", "0", "0"}));
    // Deleting again is an error and not a silent success, so a caller learns that the id no
    // longer exists.
    EXPECT_EQ(error_of(transaction_repository::delete_transaction(*database, id("home"), id("t"))),
              ApplicationError{Kind::TransactionNotFound});

    // The provenance goes with a planned transaction; its audit outlives it.
    ASSERT_EQ(error_of(transaction_repository::delete_transaction(*database, id("home"), id("p"))), std::nullopt);
    // Only the audit count remains, so this cannot be compared with kNothingStored as for a posted
    // transaction.
    EXPECT_EQ(stored_counts("p"), (std::vector<std::string>{"0", "0", "0", "0", "1"}));
    ASSERT_EQ(error_of(transaction_repository::delete_transaction(*database, id("home"), id("m"))), std::nullopt);
    EXPECT_EQ(stored_counts("m"), kNothingStored);
}

// The cancelled occurrence is still named by its posting and its cancellation, which deletion does
// not clear away. The database refuses, and the split and entry must be back afterwards: a
// deletion is all or nothing.
TEST_F(TransactionRepositoryTest, ATransactionStillReferredToIsNotDeletedAtAll) {
    arrange_ids(kCancelledOccurrence);
    EXPECT_EQ(error_of(transaction_repository::delete_transaction(*database, id("home"), id("cancelled"))),
              ApplicationError{Kind::Repository});
    EXPECT_EQ(stored_counts("cancelled"), (std::vector<std::string>{"1", "1", "1", "0", "0"}));
}

// Two questions are tested: whether an account has a reconciliation that reaches a given date, and
// whether a stored transaction has an entry covered by one.
TEST_F(TransactionRepositoryTest, AReconciliationCoversPostedEntriesUpToItsStatementDate) {
    arrange_ids(R"sql(
INSERT INTO account_reconciliations (id, account_id, statement_date, statement_balance_minor, currency)
VALUES (@rec, @main, '2024-03-12', 0, 'EUR');
)sql");
    // The statement date itself counts as covered, so the edge lies between the 12th and the 13th.
    // The savings account has no reconciliation and must answer false on each day, which shows
    // that the account is taken into account.
    for (const auto& [day, covered] :
         std::vector<std::pair<std::string, bool>>{{"2024-03-11", true}, {"2024-03-12", true}, {"2024-03-13", false}}) {
        SCOPED_TRACE(day);
        EXPECT_EQ(transaction_repository::is_reconciled_since(*database, id("main"), date(day)), covered);
        EXPECT_EQ(transaction_repository::is_reconciled_since(*database, id("savings"), date(day)), false);
    }

    struct Case {
        std::string name;
        TransactionStatus status;
        std::string day;
        std::string household;
        bool covered;
    };
    // The transfers have one leg on main and one on savings; only main is reconciled, so one
    // covered entry is enough. The planned case lies well before the statement date and the last
    // one is posted in time, so status and household alone decide them.
    const std::vector<Case> cases{
        {"posted on the statement date", TransactionStatus::Posted, "2024-03-12", "home", true},
        {"posted after it", TransactionStatus::Posted, "2024-03-13", "home", false},
        {"planned before it", TransactionStatus::Planned, "2024-03-01", "home", false},
        {"asked for another household", TransactionStatus::Posted, "2024-03-01", "elsewhere", false},
    };
    int n = 0;
    // A counter gives the transactions the names m0 to m3, since the case names are meant for
    // reading and all four are stored side by side.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "m" + std::to_string(n++);
        // Provenance is passed for the posted cases as well, which lets one call serve all of
        // them; it is needed only for the planned one.
        ASSERT_TRUE(transaction_repository::insert_transaction_without_splits(
            *database, PlannedProvenance::independent(), transfer(name, c.status, c.day)));
        EXPECT_EQ(transaction_repository::has_reconciled_entry(*database, id(c.household), id(name)), c.covered);
    }
}

}  // namespace
}  // namespace quillmoor::storage
