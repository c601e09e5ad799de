// Corrections and cancellations of posted recurring occurrences, and the look-ups
// that classify them, on a migrated data file whose postings are arranged in SQL.
// Every refusal is checked to leave the ledger, the audit tables and the
// correction marker exactly as they were.

#include "quillmoor/storage/transaction_repository_recurring.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

namespace tr = transaction_repository;
using application::ApplicationError;
using domain::CalendarDate;
using domain::EntityId;
using domain::StandardTransaction;
using Kind = ApplicationError::Kind;

// The parse result is dereferenced without a check, so the text must be a valid ISO date such as
// "2024-03-10".
CalendarDate date(std::string_view text) { return *CalendarDate::parse_iso(text); }

// Every row the household starts with. "@name" stands for a fresh identifier
// per test, the same one wherever the name appears.
constexpr const char* kBase = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'), (@savings, @home, 'Savings', 'savings', 'EUR');
INSERT INTO categories (id, household_id, name, kind) VALUES
    (@rent, @home, 'Rent', 'expense'), (@food, @home, 'Food', 'expense'),
    (@fuel, @home, 'Fuel', 'expense'), (@misc, @home, 'Misc', 'expense');
INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                             frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES
    (@rent_rule, @home, @main, 'Rent', -80000, 'EUR', @rent, 'monthly', '2024-01-10', NULL, 1, 'standard', NULL),
    (@save_rule, @home, @main, 'Save', 10000, 'EUR', NULL, 'monthly', '2024-01-01', NULL, 1, 'transfer', @savings),
    (@loan_rule, @home, @main, 'Loan', -120000, 'EUR', NULL, 'monthly', '2024-01-05', NULL, 1, 'standard', NULL);

-- March's rent, posted with three splits.
INSERT INTO transactions VALUES (@rent_mar, @home, '2024-03-10', 'posted', 'Rent', 'standard');
INSERT INTO transaction_entries VALUES (@rent_mar_e, @rent_mar, @main, -80000, 'EUR');
INSERT INTO transaction_splits VALUES
    (@rent_mar_s1, @rent_mar_e, @rent, -50000, 'EUR'), (@rent_mar_s2, @rent_mar_e, @food, -20000, 'EUR'),
    (@rent_mar_s3, @rent_mar_e, @fuel, -10000, 'EUR');
INSERT INTO recurring_postings VALUES (@rent_rule, '2024-03-10', @rent_mar, NULL);

-- March's saving, a posted recurring transfer.
INSERT INTO transactions VALUES (@save_mar, @home, '2024-03-01', 'posted', 'Save', 'transfer');
INSERT INTO transaction_entries VALUES
    (@save_mar_out, @save_mar, @main, -10000, 'EUR'), (@save_mar_in, @save_mar, @savings, 10000, 'EUR');
INSERT INTO recurring_postings VALUES (@save_rule, '2024-03-01', @save_mar, NULL);

-- A mortgage: March's payment carries its debt valuation, February's only its breakdown.
INSERT INTO liabilities VALUES (@loan, @home, 'House', 'mortgage', 'EUR', 20000000, '2023-01-05', NULL, 0);
INSERT INTO mortgage_details (liability_id, original_principal_minor, outstanding_principal_minor, currency,
    start_date, duration_months, monthly_payment_minor, payment_day, payment_account_id,
    annual_interest_rate_bps, lender, recurring_rule_id)
VALUES (@loan, 20000000, 19000000, 'EUR', '2023-01-05', 240, 120000, 5, @main, 350, 'Bank', @loan_rule);
INSERT INTO liability_valuations VALUES
    (@loan_v0, @loan, '2023-01-05', 20000000, 'EUR'), (@loan_v1, @loan, '2024-03-05', 19000000, 'EUR');
INSERT INTO transactions VALUES (@loan_mar, @home, '2024-03-05', 'posted', 'Loan', 'standard');
INSERT INTO transaction_entries VALUES (@loan_mar_e, @loan_mar, @main, -120000, 'EUR');
INSERT INTO recurring_postings VALUES (@loan_rule, '2024-03-05', @loan_mar, @loan_v1);
INSERT INTO transactions VALUES (@loan_feb, @home, '2024-02-05', 'posted', 'Loan', 'standard');
INSERT INTO transaction_entries VALUES (@loan_feb_e, @loan_feb, @main, -120000, 'EUR');
INSERT INTO mortgage_payment_details (transaction_id, liability_id, recurring_rule_id, occurrence_date,
    opening_principal_minor, principal_minor, interest_minor, insurance_minor, closing_principal_minor, currency)
VALUES (@loan_feb, @loan, @loan_rule, '2024-02-05', 19100000, 100000, 20000, 0, 19000000, 'EUR');
INSERT INTO recurring_postings VALUES (@loan_rule, '2024-02-05', @loan_feb, NULL);

-- An ordinary posted transaction.
INSERT INTO transactions VALUES (@gift, @home, '2024-03-20', 'posted', 'Gift', 'standard');
INSERT INTO transaction_entries VALUES (@gift_e, @gift, @main, -3000, 'EUR');
INSERT INTO transaction_splits VALUES (@gift_s, @gift_e, @misc, -3000, 'EUR');
)sql";

// Everything a correction or cancellation may touch, as text, to compare before and after.
constexpr const char* kLedgerSnapshot =
    "SELECT 't', id, transaction_date, status, label FROM transactions "
    "UNION ALL SELECT 'e', id, account_id, amount_minor, currency_code FROM transaction_entries "
    "UNION ALL SELECT 's', id, category_id, amount_minor, currency_code FROM transaction_splits "
    "UNION ALL SELECT 'c', id, transaction_id, version, new_amount_minor FROM recurring_standard_corrections "
    "UNION ALL SELECT 'cs', correction_id, split_id, old_amount_minor, new_amount_minor "
    "FROM recurring_standard_correction_splits "
    "UNION ALL SELECT 'm', transaction_id, NULL, NULL, NULL FROM recurring_standard_correction_context "
    "UNION ALL SELECT 'x', id, transaction_id, cancelled_amount_minor, currency_code "
    "FROM recurring_standard_cancellations ORDER BY 1, 2, 3";

// Ties the names in the SQL scripts to the identifiers in the domain objects: both go through
// id(), so @rent_mar in a script and id("rent_mar") in a call mean the same row. The helpers then
// build loaded and corrected transactions that match, or deliberately miss, what kBase stored.
class RecurringCorrectionTest : public testing::RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        // kBase has to pass through sql() first, because its @names are not values the database
        // could resolve.
        arrange(sql(kBase));
    }

public:  // the case tables build their transactions through these
    EntityId id(const std::string& name) {
        // The first use of a name fixes its identifier and later uses return the stored one. An
        // identifier is generated on each call, but try_emplace drops it when the name is already
        // known.
        auto [it, inserted] = ids_.try_emplace(name, EntityId::generate());
        return it->second;
    }
    std::string text(const std::string& name) { return id(name).to_string(); }

    // Replaces every "@name" by the quoted text of id(name).
    std::string sql(std::string_view script) {
        // The quotes are added here, so scripts write @name bare, as in WHERE id = @rent_mar. A
        // name first met in a script gets its identifier at that moment.
        return testing::expand_names(script,
                                     [&](std::string_view name) { return '\'' + text(std::string{name}) + '\''; });
    }
    void arrange_sql(std::string_view script) { arrange(sql(script)); }
    std::string value(std::string_view query) { return raw->value(sql(query)); }
    std::vector<std::vector<std::string>> rows(std::string_view query) { return raw->rows(sql(query)); }

    // id and category are names to be resolved by id(), not identifiers. amount is in minor units
    // and carries the sign of the entry, so an expense split is negative.
    struct SplitSpec {
        std::string id;
        std::string category;
        std::int64_t amount;
    };

    // A standard transaction of the household built from names, as a caller
    // that loaded (or corrected) it would hand it over.
    StandardTransaction standard(const std::string& transaction, std::string_view on, std::int64_t amount,
                                 const std::vector<SplitSpec>& splits, const std::string& label = "Rent",
                                 const std::string& account = "main", const std::string& currency = "EUR") {
        // The status is fixed to Posted, since corrections and cancellations concern posted
        // occurrences.
        auto header = domain::Transaction::new_standard(id(transaction), id("home"), date(on),
                                                        domain::TransactionStatus::Posted, label);
        // EXPECT is used because a function that returns a value cannot contain an ASSERT. The
        // header is dereferenced afterwards, so callers must pass values that form a valid
        // transaction.
        EXPECT_TRUE(header);
        const auto money = [&](std::int64_t minor) { return domain::Money{*domain::Currency::parse(currency), minor}; };
        // The entry's name is derived by adding "_e" to the transaction's name, so "rent_mar"
        // gives "rent_mar_e". Rows arranged in SQL must follow the same pattern, or the built
        // transaction will refer to an entry that is not stored.
        domain::TransactionEntry entry{id(transaction + "_e"), id(transaction), id(account), money(amount)};
        std::vector<domain::TransactionSplit> out;
        for (const auto& split : splits) {
            out.push_back({id(split.id), entry.id, id(split.category), money(split.amount)});
        }
        auto checked = domain::Transaction::check_standard(*header, entry, out);
        EXPECT_TRUE(checked) << (checked ? "" : checked.error().debug());
        return *checked;
    }

    // March's rent as stored by the base rows, or with other amounts and date.
    StandardTransaction rent(std::string_view on = "2024-03-10", std::int64_t total = -80000,
                             std::int64_t first = -50000, std::int64_t second = -20000, std::int64_t third = -10000) {
        // The split names and categories are fixed and the total is not derived from the parts, so
        // callers pass amounts that agree. For example, rent("2024-03-12", -81000, -51000) keeps
        // the defaults -20000 and -10000, which add up with -51000 to -81000.
        return standard(
            "rent_mar", on, total,
            {{"rent_mar_s1", "rent", first}, {"rent_mar_s2", "food", second}, {"rent_mar_s3", "fuel", third}});
    }

    // The query contains no @names, so it goes to raw directly. Its sort order makes two snapshots
    // comparable whatever order the rows are stored in. recurring_postings is not part of it, so
    // tests that care about the occurrence date query that table themselves.
    std::vector<std::vector<std::string>> snapshot() { return raw->rows(kLedgerSnapshot); }

    // Google Test creates a new fixture object for each test, so names are shared within a test
    // but not between tests.
    std::map<std::string, EntityId> ids_;
};

// ---------------------------------------------------------------------------
// Correction

TEST_F(RecurringCorrectionTest, FirstCorrectionRecordsVersionOneWithAuditRowsAndMovesAmountsAndDate) {
    ASSERT_TRUE(
        tr::correct_recurring_standard(*database, 0, rent(), rent("2024-03-12", -90000, -55000, -25000, -10000)));

    // The comparisons run in SQL and come back as "1" when they hold, which avoids spelling out
    // generated values; 36 is the length of an identifier in text form. The transaction date moves
    // to 12 March while the occurrence date stays 10 March, the day the rule produced.
    EXPECT_EQ(rows("SELECT old_amount_minor, new_amount_minor, currency_code, old_transaction_date, "
                   "new_transaction_date, recurring_rule_id = @rent_rule, occurrence_date, version, "
                   "corrected_at IS NOT NULL, length(id) FROM recurring_standard_corrections "
                   "WHERE transaction_id = @rent_mar"),
              (std::vector<std::vector<std::string>>{
                  {"-80000", "-90000", "EUR", "2024-03-10", "2024-03-12", "1", "2024-03-10", "1", "1", "36"}}));
    // One audit row per split, in split order, also for the split whose amount stays.
    EXPECT_EQ(rows("SELECT CASE s.split_id WHEN @rent_mar_s1 THEN 's1' WHEN @rent_mar_s2 THEN 's2' "
                   "WHEN @rent_mar_s3 THEN 's3' END AS split, s.old_amount_minor, s.new_amount_minor "
                   "FROM recurring_standard_correction_splits s JOIN recurring_standard_corrections c "
                   "ON c.id = s.correction_id WHERE c.transaction_id = @rent_mar ORDER BY split"),
              (std::vector<std::vector<std::string>>{
                  {"s1", "-50000", "-55000"}, {"s2", "-20000", "-25000"}, {"s3", "-10000", "-10000"}}));
    EXPECT_EQ(value("SELECT transaction_date FROM transactions WHERE id = @rent_mar"), "2024-03-12");
    EXPECT_EQ(value("SELECT amount_minor FROM transaction_entries WHERE id = @rent_mar_e"), "-90000");
    // A comparison is 1 or 0 in SQLite, so the descending sort puts the rent split first, food
    // second and fuel last, whatever their identifiers are.
    EXPECT_EQ(value("SELECT group_concat(amount_minor) FROM (SELECT amount_minor FROM transaction_splits "
                    "WHERE transaction_entry_id = @rent_mar_e ORDER BY category_id = @rent DESC, "
                    "category_id = @food DESC)"),
              "-55000,-25000,-10000");
    // The posting keeps its original day. That day identifies the occurrence of the rule, and the
    // corrected date must not make it look like another one.
    EXPECT_EQ(value("SELECT occurrence_date FROM recurring_postings WHERE transaction_id = @rent_mar"), "2024-03-10");
    // The correction marker exists only while a correction is running, so none may remain after a
    // successful one.
    EXPECT_EQ(value("SELECT COUNT(*) FROM recurring_standard_correction_context"), "0");

    auto version = tr::correction_version(*database, id("home"), id("rent_mar"));
    ASSERT_TRUE(version);
    // The version counts the corrections made so far, and a caller hands it back as the expected
    // version of its next correction.
    EXPECT_EQ(*version, (tr::CorrectionVersion{id("rent_rule"), date("2024-03-10"), 1}));
}

TEST_F(RecurringCorrectionTest, LaterCorrectionsNumberOnAndAStaleVersionIsAConflict) {
    // Kept in a variable because the second correction must present exactly this state as the
    // loaded one: each correction starts from the result of the one before.
    const auto first = rent("2024-03-12", -90000, -55000, -25000, -10000);
    ASSERT_TRUE(tr::correct_recurring_standard(*database, 0, rent(), first));
    const auto second = rent("2024-03-11", -85000, -55000, -20000, -10000);
    ASSERT_TRUE(tr::correct_recurring_standard(*database, 1, first, second));
    EXPECT_EQ(rows("SELECT version, old_amount_minor, new_amount_minor, old_transaction_date, new_transaction_date "
                   "FROM recurring_standard_corrections WHERE transaction_id = @rent_mar ORDER BY version"),
              (std::vector<std::vector<std::string>>{{"1", "-80000", "-90000", "2024-03-10", "2024-03-12"},
                                                     {"2", "-90000", "-85000", "2024-03-12", "2024-03-11"}}));

    // A reader that loaded the original state is refused whatever it sends.
    const auto before = snapshot();
    auto stale =
        tr::correct_recurring_standard(*database, 0, rent(), rent("2024-03-10", -70000, -40000, -20000, -10000));
    // Two corrections are stored by now, so the expected version 0 is out of date. The loaded
    // values are out of date too, and the next call separates these two checks.
    ASSERT_FALSE(stale);
    EXPECT_EQ(stale.error().kind(), Kind::RecurringTransactionConflict);
    // The right version with stale stored values is caught when the row is compared.
    auto changed =
        tr::correct_recurring_standard(*database, 2, first, rent("2024-03-12", -70000, -40000, -20000, -10000));
    // Version 2 is current, but first says -90000 on 12 March while the row now holds -85000 on 11
    // March. The version alone is therefore not enough to get a correction through.
    ASSERT_FALSE(changed);
    EXPECT_EQ(changed.error().kind(), Kind::RecurringTransactionConflict);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(RecurringCorrectionTest, DateOnlyCorrectionAuditsEqualAmounts) {
    // rent() with only a date keeps the default amounts, so the two sides differ in nothing but
    // the day.
    ASSERT_TRUE(tr::correct_recurring_standard(*database, 0, rent(), rent("2024-03-08")));
    EXPECT_EQ(rows("SELECT old_amount_minor, new_amount_minor, old_transaction_date, new_transaction_date "
                   "FROM recurring_standard_corrections"),
              (std::vector<std::vector<std::string>>{{"-80000", "-80000", "2024-03-10", "2024-03-08"}}));
    // All three splits get an audit row although no amount changed, so the audit of a version
    // lists the full set of splits and not just the differences.
    EXPECT_EQ(value("SELECT COUNT(*) FROM recurring_standard_correction_splits "
                    "WHERE old_amount_minor = new_amount_minor"),
              "3");
    EXPECT_EQ(value("SELECT transaction_date FROM transactions WHERE id = @rent_mar"), "2024-03-08");
    EXPECT_EQ(value("SELECT occurrence_date FROM recurring_postings WHERE transaction_id = @rent_mar"), "2024-03-10");
}

TEST_F(RecurringCorrectionTest, AmountOnlyCorrectionOfATransactionWithoutSplits) {
    // The entry has to be called rent_apr_e, since standard() derives that name for the
    // transaction it builds. April is used because March's rent comes with three splits.
    arrange_sql(R"sql(
        INSERT INTO transactions VALUES (@rent_apr, @home, '2024-04-10', 'posted', 'Rent', 'standard');
        INSERT INTO transaction_entries VALUES (@rent_apr_e, @rent_apr, @main, -80000, 'EUR');
        INSERT INTO recurring_postings VALUES (@rent_rule, '2024-04-10', @rent_apr, NULL);
    )sql");
    ASSERT_TRUE(tr::correct_recurring_standard(*database, 0, standard("rent_apr", "2024-04-10", -80000, {}),
                                               standard("rent_apr", "2024-04-10", -81000, {})));
    EXPECT_EQ(value("SELECT amount_minor FROM transaction_entries WHERE id = @rent_apr_e"), "-81000");
    // With no splits on either side there is nothing to audit per split, and the correction still
    // succeeds.
    EXPECT_EQ(value("SELECT COUNT(*) FROM recurring_standard_correction_splits"), "0");
}

// The stored transaction is dated 10 March in each case. statement_date is the day the account was
// reconciled, new_date the day the correction asks for, and refused tells whether the
// reconciliation must block it.
struct ReconciliationCase {
    const char* name;
    const char* statement_date;
    const char* new_date;
    bool refused;
};

TEST_F(RecurringCorrectionTest, AReconciliationOnOrAfterTheEarlierDateProtectsTheTransaction) {
    // What counts is the earlier of the stored and the new date. A statement of 5 March blocks a
    // move from 10 to 1 March, because 5 is not before 1. A statement of 9 March does not block a
    // move from 10 to 12 March, because it lies before the earlier date, 10 March.
    const ReconciliationCase cases[] = {
        {"reconciled_on_the_transaction_date", "2024-03-10", "2024-03-12", true},
        {"reconciled_after_the_transaction", "2024-03-15", "2024-03-10", true},
        {"moved_from_after_to_before_a_reconciliation", "2024-03-05", "2024-03-01", true},
        {"moved_onto_the_reconciliation_date", "2024-03-05", "2024-03-05", true},
        {"reconciliation_before_both_dates", "2024-03-09", "2024-03-12", false},
    };
    // The one case that succeeds comes last, since it changes the transaction.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The date is placed in the script as a literal, while @rec and @main are replaced
        // afterwards by arrange_sql.
        arrange_sql(std::string("INSERT INTO account_reconciliations VALUES (@rec, @main, '") + c.statement_date +
                    "', 0, 'EUR');");
        const auto before = snapshot();
        // The amount changes along with the date, so the case whose new date equals the stored one
        // is still a real correction.
        auto result = tr::correct_recurring_standard(*database, 0, rent(), rent(c.new_date, -81000, -51000));
        if (c.refused) {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.error().kind(), Kind::RecurringTransactionReconciled);
            EXPECT_EQ(snapshot(), before);
        } else {
            // The message is evaluated only when the expectation fails, so error() is not called
            // on a successful result.
            EXPECT_TRUE(result) << result.error().debug();
        }
        // @rec stands for the same identifier in each round, and an older statement left in place
        // could decide the next case, so the table is emptied.
        arrange("DELETE FROM account_reconciliations;");
    }
}

TEST_F(RecurringCorrectionTest, DifferencesOtherThanAmountsAndDateAreRefusedWithoutTouchingTheDatabase) {
    const auto loaded = rent();
    // These are the splits of rent() written out, so a case differs from the loaded transaction
    // only where its name says. In fewer_splits the third split's -10000 is moved into the first,
    // which becomes -60000 and keeps the total at -80000.
    const std::vector<SplitSpec> splits = {
        {"rent_mar_s1", "rent", -50000}, {"rent_mar_s2", "food", -20000}, {"rent_mar_s3", "fuel", -10000}};
    // The transactions are built before the pool is closed, so the loop below does nothing but
    // call the function under test.
    const std::pair<const char*, StandardTransaction> cases[] = {
        {"other_label", standard("rent_mar", "2024-03-10", -80000, splits, "Rent March")},
        {"other_account", standard("rent_mar", "2024-03-10", -80000, splits, "Rent", "savings")},
        {"other_currency", standard("rent_mar", "2024-03-10", -80000, splits, "Rent", "main", "USD")},
        {"other_transaction", standard("gift", "2024-03-10", -80000, splits)},
        {"fewer_splits", standard("rent_mar", "2024-03-10", -80000,
                                  {{"rent_mar_s1", "rent", -60000}, {"rent_mar_s2", "food", -20000}})},
    };
    // With the pool closed, any database access would fail as Repository.
    database->close_pool();
    for (const auto& [name, corrected] : cases) {
        SCOPED_TRACE(name);
        auto result = tr::correct_recurring_standard(*database, 0, loaded, corrected);
        ASSERT_FALSE(result);
        // Locked instead of Repository is the proof that the two transactions are compared with
        // each other before a connection is requested.
        EXPECT_EQ(result.error().kind(), Kind::RecurringTransactionLocked);
    }
}

// loaded and corrected are functions because the transactions contain identifiers that belong to
// the running fixture. The table describes how to build them, and the loop calls them with the
// current test.
struct RefusalCase {
    const char* name;
    std::int64_t expected_version;
    std::function<StandardTransaction(RecurringCorrectionTest&)> loaded;
    std::function<StandardTransaction(RecurringCorrectionTest&)> corrected;
    Kind expected;
};

TEST_F(RecurringCorrectionTest, RefusalsLeaveEverythingAsBefore) {
    // The valid pair of transactions, shared by the cases. A case that uses one of them puts its
    // fault in the other argument or in the expected version.
    const auto rent_loaded = [](RecurringCorrectionTest& t) { return t.rent(); };
    const auto rent_corrected = [](RecurringCorrectionTest& t) { return t.rent("2024-03-12", -81000, -51000); };
    const auto loan = [](std::string name, std::string on, std::int64_t amount) {
        // Captures by value, because the returned function runs after the parameters of the outer
        // one are gone. The payments are built without splits, as kBase stores them.
        return [=](RecurringCorrectionTest& t) { return t.standard(name, on, amount, {}, "Loan"); };
    };
    // The two mortgage payments are told apart by error kind: the one with a valuation gives a
    // conflict here, although cancelling it or asking for its correction version reports it as
    // locked. The one with only a breakdown is locked in all three.
    const RefusalCase cases[] = {
        {"expected_version_ahead", 1, rent_loaded, rent_corrected, Kind::RecurringTransactionConflict},
        {"not_a_recurring_posting", 0,
         [](RecurringCorrectionTest& t) {
             // Matches the stored gift exactly, so the refusal can only come from the fact that no
             // rule posted it.
             return t.standard("gift", "2024-03-20", -3000, {{"gift_s", "misc", -3000}}, "Gift");
         },
         [](RecurringCorrectionTest& t) {
             // Entry and split change together, from -3000 to -3500, which keeps the corrected
             // transaction consistent in itself.
             return t.standard("gift", "2024-03-20", -3500, {{"gift_s", "misc", -3500}}, "Gift");
         },
         Kind::RecurringTransactionLocked},
        {"loaded_with_another_amount", 0,
         [](RecurringCorrectionTest& t) { return t.rent("2024-03-10", -70000, -40000); }, rent_corrected,
         Kind::RecurringTransactionConflict},
        {"loaded_with_another_date", 0, [](RecurringCorrectionTest& t) { return t.rent("2024-03-09"); }, rent_corrected,
         Kind::RecurringTransactionConflict},
        {"mortgage_payment_with_valuation", 0, loan("loan_mar", "2024-03-05", -120000),
         loan("loan_mar", "2024-03-05", -121000), Kind::RecurringTransactionConflict},
        {"mortgage_payment_with_breakdown", 0, loan("loan_feb", "2024-02-05", -120000),
         loan("loan_feb", "2024-02-05", -121000), Kind::RecurringTransactionLocked},
        {"loaded_split_differs_from_stored", 0,
         [](RecurringCorrectionTest& t) { return t.rent("2024-03-10", -80000, -45000, -25000); }, rent_corrected,
         Kind::RecurringTransactionLocked},
        // Found only after the audit rows are written: the rollback must take them away.
        {"corrected_split_with_a_new_category", 0, rent_loaded,
         [](RecurringCorrectionTest& t) {
             // The third split keeps its id and amount but moves from fuel to misc. The number of
             // splits is unchanged, so the early comparison that catches a missing split does not
             // stop this one.
             return t.standard(
                 "rent_mar", "2024-03-10", -80000,
                 {{"rent_mar_s1", "rent", -50000}, {"rent_mar_s2", "food", -20000}, {"rent_mar_s3", "misc", -10000}});
         },
         Kind::RecurringTransactionLocked},
        // The schema refuses a change of sign; its refusal carries no detail.
        {"amount_of_the_other_sign", 0, rent_loaded,
         [](RecurringCorrectionTest& t) {
             // All amounts are turned positive together, 50000 + 20000 + 10000 = 80000, so the
             // transaction can be built and the refusal is left to the database.
             return t.standard(
                 "rent_mar", "2024-03-10", 80000,
                 {{"rent_mar_s1", "rent", 50000}, {"rent_mar_s2", "food", 20000}, {"rent_mar_s3", "fuel", 10000}});
         },
         Kind::Repository},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is expected to change nothing, so all of them run against the rows of kBase
        // and their order does not matter.
        const auto before = snapshot();
        auto result =
            tr::correct_recurring_standard(*database, c.expected_version, c.loaded(*this), c.corrected(*this));
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind(), c.expected) << result.error().debug();
        EXPECT_EQ(snapshot(), before);
        // A marker left behind by a rollback would affect later corrections, so it is checked as
        // an absolute count and not only through the snapshot comparison.
        EXPECT_EQ(value("SELECT COUNT(*) FROM recurring_standard_correction_context"), "0");
    }
}

// Passing the open transaction instead of the database makes the function work inside the caller's
// unit of work. A refusal must then undo just its own writes, not what the caller did before it.
TEST_F(RecurringCorrectionTest, InsideTheCallersTransactionAFailureKeepsTheCallersWorkAndSuccessWaitsForItsCommit) {
    auto connection = database->acquire();
    ASSERT_TRUE(connection);
    {
        auto transaction = TransactionGuard::immediate(connection->get());
        ASSERT_TRUE(transaction);
        // This statement does not pass through sql(), so the identifier is bound as a parameter
        // with text() instead of being written as @main.
        ASSERT_TRUE(
            execute(transaction->connection(), "UPDATE accounts SET name = 'Everyday' WHERE id = ?", text("main")));
        // Uses the split with a new category, a refusal that comes after audit rows have been
        // written. Those rows must be gone again while the renamed account stays.
        auto refused = tr::correct_recurring_standard(
            *transaction, 0, rent(),
            standard(
                "rent_mar", "2024-03-10", -80000,
                {{"rent_mar_s1", "rent", -50000}, {"rent_mar_s2", "food", -20000}, {"rent_mar_s3", "misc", -10000}}));
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().kind(), Kind::RecurringTransactionLocked);
        // Version 0 is still the right expectation, which holds only if the refused attempt left
        // no correction row in this open transaction.
        ASSERT_TRUE(tr::correct_recurring_standard(*transaction, 0, rent(), rent("2024-03-11")));
        ASSERT_TRUE(transaction->commit());
    }
    EXPECT_EQ(value("SELECT name FROM accounts WHERE id = @main"), "Everyday");
    // A single version 1 shows that the refused attempt neither left a row nor used up a number.
    EXPECT_EQ(value("SELECT group_concat(version) FROM recurring_standard_corrections"), "1");
    EXPECT_EQ(value("SELECT transaction_date FROM transactions WHERE id = @rent_mar"), "2024-03-11");
}

// ---------------------------------------------------------------------------
// Cancellation

TEST_F(RecurringCorrectionTest, CancellationWritesTheStoredOccurrenceAndHidesTheTransaction) {
    ASSERT_TRUE(tr::cancel_recurring_standard(*database, id("home"), id("rent_mar")));
    EXPECT_EQ(rows("SELECT recurring_rule_id = @rent_rule, occurrence_date, cancelled_amount_minor, currency_code, "
                   "cancelled_at IS NOT NULL, length(id) FROM recurring_standard_cancellations "
                   "WHERE transaction_id = @rent_mar"),
              (std::vector<std::vector<std::string>>{{"1", "2024-03-10", "-80000", "EUR", "1", "36"}}));
    // The cancelled transaction disappears from effective_transactions but stays in transactions,
    // so readers that must ignore cancelled occurrences have to use the former.
    EXPECT_EQ(value("SELECT COUNT(*) FROM effective_transactions WHERE id = @rent_mar"), "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM transactions WHERE id = @rent_mar"), "1");

    const auto before = snapshot();
    auto again = tr::cancel_recurring_standard(*database, id("home"), id("rent_mar"));
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().kind(), Kind::RecurringTransactionAlreadyCancelled);
    // The expected version and the loaded state are both correct here, so the cancellation is the
    // only reason left for the refusal.
    auto correction = tr::correct_recurring_standard(*database, 0, rent(), rent("2024-03-12"));
    ASSERT_FALSE(correction);
    EXPECT_EQ(correction.error().kind(), Kind::RecurringTransactionAlreadyCancelled);
    EXPECT_EQ(snapshot(), before);

    auto cancelled = tr::is_cancelled_occurrence(*database, id("home"), id("rent_mar"));
    // The first check is on the call itself and the second on its answer, since a successful
    // look-up can also say false.
    ASSERT_TRUE(cancelled);
    EXPECT_TRUE(*cancelled);
}

TEST_F(RecurringCorrectionTest, CancellationAfterACorrectionUsesTheCorrectedAmountAndDate) {
    // Moves the transaction from 10 to 5 March, which puts the two dates on opposite sides of the
    // statement added next.
    ASSERT_TRUE(tr::correct_recurring_standard(*database, 0, rent(), rent("2024-03-05", -81000, -51000)));
    // Before the corrected date's reconciliation exists, the cancellation would pass at the corrected amount.
    arrange_sql("INSERT INTO account_reconciliations VALUES (@rec, @main, '2024-03-07', 0, 'EUR');");
    // The statement of 7 March lies before the original date, 10 March, but after the corrected
    // one, 5 March. The refusal therefore shows that the check reads the date as it is stored
    // after the correction.
    auto refused = tr::cancel_recurring_standard(*database, id("home"), id("rent_mar"));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind(), Kind::RecurringTransactionReconciled);
    EXPECT_EQ(value("SELECT COUNT(*) FROM recurring_standard_cancellations"), "0");
}

TEST_F(RecurringCorrectionTest, CancellationRecordsTheCorrectedAmount) {
    ASSERT_TRUE(tr::correct_recurring_standard(*database, 0, rent(), rent("2024-03-12", -81000, -51000)));
    ASSERT_TRUE(tr::cancel_recurring_standard(*database, id("home"), id("rent_mar")));
    // The amount is the corrected -81000, while the occurrence date is still the rule's 10 March
    // and not the corrected 12 March.
    EXPECT_EQ(rows("SELECT occurrence_date, cancelled_amount_minor FROM recurring_standard_cancellations"),
              (std::vector<std::vector<std::string>>{{"2024-03-10", "-81000"}}));
}

TEST_F(RecurringCorrectionTest, CancellationRefusals) {
    // An expected value of nullopt means the cancellation must succeed. That case stands last,
    // because it cancels rent_mar and a later case on the same transaction would be refused as
    // already cancelled.
    const struct {
        const char* name;
        const char* setup;
        const char* transaction;
        bool other_household;
        std::optional<Kind> expected;
    } cases[] = {
        {"recurring_transfer", "", "save_mar", false, Kind::RecurringTransactionLocked},
        {"mortgage_payment_with_valuation", "", "loan_mar", false, Kind::RecurringTransactionLocked},
        {"mortgage_payment_with_breakdown", "", "loan_feb", false, Kind::RecurringTransactionLocked},
        {"not_a_recurring_posting", "", "gift", false, Kind::RecurringTransactionLocked},
        {"another_household", "", "rent_mar", true, Kind::RecurringTransactionLocked},
        {"reconciled_on_the_transaction_date",
         "INSERT INTO account_reconciliations VALUES (@rec, @main, '2024-03-10', 0, 'EUR');", "rent_mar", false,
         Kind::RecurringTransactionReconciled},
        {"reconciled_the_day_before",
         "INSERT INTO account_reconciliations VALUES (@rec, @main, '2024-03-09', 0, 'EUR');", "rent_mar", false,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        arrange_sql(c.setup);
        const auto before = snapshot();
        // A freshly generated identifier stands for a household that owns nothing, so the
        // transaction exists but is not found under it.
        auto result = tr::cancel_recurring_standard(*database, c.other_household ? EntityId::generate() : id("home"),
                                                    id(c.transaction));
        if (c.expected) {
            ASSERT_FALSE(result);
            // A statement on the transaction's own day, 10 March, already protects it, while one
            // of 9 March does not: the limit includes the day itself.
            EXPECT_EQ(result.error().kind(), *c.expected);
            EXPECT_EQ(snapshot(), before);
        } else {
            EXPECT_TRUE(result) << result.error().debug();
        }
        arrange("DELETE FROM account_reconciliations;");
    }
}

// ---------------------------------------------------------------------------
// Look-ups

TEST_F(RecurringCorrectionTest, PostedOccurrenceContextClassifiesEachPosting) {
    // April's loan payment goes through a separate account, so the statement of 30 April covers it
    // alone. On the main account it would also cover the March postings, whose dates are earlier,
    // and change their expected states.
    arrange_sql(
        "INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
        "(@other, @home, 'Other', 'checking', 'EUR');"
        "INSERT INTO transactions VALUES (@loan_apr, @home, '2024-04-05', 'posted', 'Loan', 'standard');"
        "INSERT INTO transaction_entries VALUES (@loan_apr_e, @loan_apr, @other, -120000, 'EUR');"
        "INSERT INTO liability_valuations VALUES (@loan_v2, @loan, '2024-04-05', 18900000, 'EUR');"
        "INSERT INTO recurring_postings VALUES (@loan_rule, '2024-04-05', @loan_apr, @loan_v2);"
        "INSERT INTO account_reconciliations VALUES (@rec, @other, '2024-04-30', 0, 'EUR');");
    // loan_apr is a mortgage payment with a valuation just like loan_mar, yet it is expected as
    // Reconciled, so a reconciliation takes precedence over the kind of posting.
    const struct {
        const char* transaction;
        bool other_household;
        tr::PostedOccurrenceState expected;
    } cases[] = {
        {"rent_mar", false, tr::PostedOccurrenceState::Standard},
        {"save_mar", false, tr::PostedOccurrenceState::OtherKind},
        {"loan_mar", false, tr::PostedOccurrenceState::Mortgage},
        {"loan_apr", false, tr::PostedOccurrenceState::Reconciled},  // a reconciled mortgage payment
        {"gift", false, tr::PostedOccurrenceState::NotPosted},
        {"rent_mar", true, tr::PostedOccurrenceState::NotPosted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.transaction) + (c.other_household ? " (other household)" : ""));
        // An unknown household is an ordinary answer here, NotPosted, whereas correction_version
        // turns the same situation into an error.
        auto state = tr::posted_occurrence_context(*database, c.other_household ? EntityId::generate() : id("home"),
                                                   id(c.transaction));
        ASSERT_TRUE(state) << state.error().debug();
        EXPECT_EQ(*state, c.expected);
    }
    // A second name is needed because @rec is already stored for the other account. The statement
    // falls on the transaction's own day, which is enough to turn rent_mar from Standard into
    // Reconciled.
    arrange_sql("INSERT INTO account_reconciliations VALUES (@rec2, @main, '2024-03-10', 0, 'EUR');");
    auto reconciled = tr::posted_occurrence_context(*database, id("home"), id("rent_mar"));
    ASSERT_TRUE(reconciled);
    EXPECT_EQ(*reconciled, tr::PostedOccurrenceState::Reconciled);
}

TEST_F(RecurringCorrectionTest, CorrectionVersionOnlyForCorrectablePostingsOfTheHousehold) {
    auto never = tr::correction_version(*database, id("home"), id("rent_mar"));
    ASSERT_TRUE(never);
    // A posting that can be corrected but has not been yet reports version 0, the value the first
    // correction has to pass.
    EXPECT_EQ(*never, (tr::CorrectionVersion{id("rent_rule"), date("2024-03-10"), 0}));
    // The first four belong to the household but are mortgage payments, a transfer and an ordinary
    // transaction. The last is a correctable posting asked for by a household that does not own
    // it. All five get the same error.
    for (const auto& [transaction, household] :
         {std::pair{"loan_mar", id("home")}, std::pair{"loan_feb", id("home")}, std::pair{"save_mar", id("home")},
          std::pair{"gift", id("home")}, std::pair{"rent_mar", EntityId::generate()}}) {
        SCOPED_TRACE(transaction);
        auto version = tr::correction_version(*database, household, id(transaction));
        ASSERT_FALSE(version);
        EXPECT_EQ(version.error().kind(), Kind::RecurringTransactionLocked);
    }
}

TEST_F(RecurringCorrectionTest, PostingAndCancellationLookUps) {
    // This look-up takes no household, so it answers for a transaction whoever owns it. Transfers
    // and mortgage payments count as postings too, although they cannot be corrected.
    const auto posting = [&](const char* name) { return tr::is_recurring_posting(*database, id(name)); };
    EXPECT_EQ(posting("rent_mar"), true);
    EXPECT_EQ(posting("save_mar"), true);
    EXPECT_EQ(posting("loan_mar"), true);
    EXPECT_EQ(posting("gift"), false);
    // The name is not used in any script, so its identifier matches no row, and the answer is
    // false instead of an error.
    EXPECT_EQ(posting("unknown"), false);

    // The cancellation is written in SQL rather than through cancel_recurring_standard, so the
    // look-up is tested on its own.
    arrange_sql(
        "INSERT INTO recurring_standard_cancellations VALUES "
        "(@cancel, @rent_mar, @rent_rule, '2024-03-10', -80000, 'EUR', CURRENT_TIMESTAMP);");
    EXPECT_EQ(tr::is_cancelled_occurrence(*database, id("home"), id("rent_mar")), true);
    // The cancellation exists, but the household is part of the question, so a foreign one gets
    // false.
    EXPECT_EQ(tr::is_cancelled_occurrence(*database, EntityId::generate(), id("rent_mar")), false);
    EXPECT_EQ(tr::is_cancelled_occurrence(*database, id("home"), id("gift")), false);
}

TEST_F(RecurringCorrectionTest, LookUpsReportAStoredValueThatDoesNotDecodeAsRepository) {
    // A posting row written by another program with an occurrence date that is no calendar day.
    arrange_sql(
        "PRAGMA ignore_check_constraints = ON;"
        "INSERT INTO transactions VALUES (@odd, @home, '2024-05-10', 'posted', 'Rent', 'standard');"
        "INSERT INTO transaction_entries VALUES (@odd_e, @odd, @main, -80000, 'EUR');"
        "INSERT INTO recurring_postings VALUES (@rent_rule, '2024-5-10', @odd, NULL);"
        "PRAGMA ignore_check_constraints = OFF;");
    auto version = tr::correction_version(*database, id("home"), id("odd"));
    ASSERT_FALSE(version);
    // Repository and not Locked: "2024-5-10" lacks the zero in its month and cannot be decoded,
    // and such a row must not pass for a transaction that merely cannot be corrected.
    EXPECT_EQ(version.error().kind(), Kind::Repository);
}

}  // namespace
}  // namespace quillmoor::storage
