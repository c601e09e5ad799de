// The monthly category sums and the account day sums the writes keep, against
// the full computations they stand for: after every kind of write on a seeded
// random household (new, changed and deleted transactions, split changes,
// cancellations and their removal, mortgage payments with their breakdowns,
// corrections, categories and cancellations, writes the schema refuses
// half-way, and import batches written set-wise among them), the kept rows equal the contributions added
// up afresh, the category totals of whole and partly covered months equal the
// plain statement over the transactions, and so do the accounts' monthly
// changes and balance series. The mortgage payments the income and expense figures read are
// checked the same way against the effective mortgage payments view.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ledger_balance_fixture.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/history_series.hpp"
#include "quillmoor/application/net_worth_service.hpp"
#include "quillmoor/storage/account_repository.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/import_repository.hpp"
#include "quillmoor/storage/net_worth_history.hpp"
#include "quillmoor/storage/statistics_repository.hpp"
#include "quillmoor/storage/transaction_page.hpp"
#include "sign_sums_recount.hpp"

namespace quillmoor::application {
namespace {

using namespace storage;
using storage::testing::date;
using storage::testing::id;
using storage::testing::q;
using storage::testing::Split;
using namespace storage::testing;

using statistics_repository::CategoryMonthTotal;
using Rows = std::vector<std::vector<std::string>>;

// Account ids here and kMain, kSavings from the fixture are small numbers; what a test writes is
// numbered from kFirst upwards. Other ids are built from a transaction's number n: new_standard
// and import_batch give its entry 10000 + n and its splits 30000 + n * 10 + k. With at most three
// splits a transaction, number 105 owns 31050 to 31052 and cannot run into number 106.
constexpr int kDollars = 13;  // a USD account of the household
constexpr int kFirst = 100;
// Random days are offsets 0 to 399 from here, so they run from 2023-01-01 to 2024-02-04. They
// cross a year's end and leave the last month only begun, which the ranges checked later rely on.
const CalendarDate kStart = date("2023-01-01");

// The plain statement's rows, decoded as the repository decodes its own.
std::vector<CategoryMonthTotal> plain_totals(Connection& connection, std::string_view currency, CalendarDate from,
                                             CalendarDate to) {
    std::vector<CategoryMonthTotal> out;
    // The checks here are EXPECT, not ASSERT, because an ASSERT returns without a value and would
    // not compile in a function that returns rows. A failed prepare is therefore recorded and
    // answered with an empty list.
    auto statement = connection.prepare(statistics_repository::category_month_totals_sql());
    EXPECT_TRUE(statement);
    if (!statement) return out;
    statement->bind_all(id(kHome).to_string(), from.to_iso(), to.to_iso(), std::string{currency},
                        std::string{transaction_page::MORTGAGE_CATEGORY_PRESET_KEY});
    while (true) {
        auto more = statement->step();
        EXPECT_TRUE(more);
        // The loop ends both on a failed step and on the end of the rows; the EXPECT above tells
        // the two apart, so rows cut short by an error do not pass unnoticed.
        if (!more || !*more) break;
        sqlite3_stmt* const row = statement->handle();
        const std::string month{reinterpret_cast<const char*>(sqlite3_column_text(row, 0))};
        const bool expense = sqlite3_column_int64(row, 1) != 0;
        std::optional<EntityId> category;
        // A NULL category is kept as an empty optional, a group of its own: the amounts that
        // belong to no category.
        if (sqlite3_column_type(row, 2) != SQLITE_NULL) {
            category = domain::EntityId::parse(reinterpret_cast<const char*>(sqlite3_column_text(row, 2)));
        }
        // A sum comes in two columns, a high part counted in units of 2^32 and a low part. The
        // cast stands before the multiplication so that the whole is computed in 128 bits. An
        // amount of -5 is held as high -1 and low 4294967291: -4294967296 + 4294967291 = -5.
        const domain::int128 sum =
            static_cast<domain::int128>(sqlite3_column_int64(row, 3)) * (domain::int128{1} << 32) +
            sqlite3_column_int64(row, 4);
        // The month text gets a first day, so 2023-03 becomes 2023-03-01. Expenses are summed as
        // negative amounts and turned round here, so a spending of -1250 is reported as 1250;
        // income keeps its sign.
        out.push_back(CategoryMonthTotal{date(month + "-01"), expense, category, expense ? -sum : sum});
    }
    return out;
}

// Holds the random writer and the comparisons both tests share. A test seeds the generator, writes
// a starting history, then alternates one write with one round of comparisons. The writers hand
// out numbers through `next` and remember mortgage payments and occurrences in the lists below,
// from which later writes draw; the comparisons only read the database, so they can be repeated
// after any step.
class RandomLedgerWritesTest : public testing::LedgerBalanceTest, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    void SetUp() override {
        // The base set-up has to come first: the dollar account is added to what it builds.
        testing::LedgerBalanceTest::SetUp();
        add_account(kDollars, "Dollars", "checking", "USD");
    }

    // A write the schema may refuse: a refused statement leaves nothing behind,
    // and a refused script leaves no transaction open.
    void attempt(const std::string& sql) {
        // An empty string from exec means success. The result of ROLLBACK is dropped because
        // SQLite refuses it when no transaction is open, which is the normal case after a single
        // statement. Scripts without BEGIN commit statement by statement: if a later one is
        // refused, the earlier ones stay, and the kept sums have to match that state too.
        if (!raw->exec(sql).empty()) (void)raw->exec("ROLLBACK;");
    }

    std::string day(int offset) const { return kStart.add_days(offset)->to_iso(); }

    // Gives 0 to below - 1; below must be positive, since a remainder by zero is undefined. The
    // standard fixes what mt19937 yields for a seed, but not what uniform_int_distribution makes
    // of it, so the plain remainder keeps a draw the same with every library.
    int pick(int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); }

    // A standard transaction of one to three expense splits, a salary, or none.
    void new_standard(int n) {
        // A quarter of the transactions go to the dollar account and the rest are shared evenly by
        // the two others. The currency below follows from the account, never from a draw of its
        // own.
        const int account = pick(4) == 0 ? kDollars : (pick(2) == 0 ? kMain : kSavings);
        const std::string currency = account == kDollars ? "USD" : "EUR";
        // One in six is only planned. Planned amounts stay out of the kept sums until a later
        // write posts them, so both states have to be in the history.
        const std::string status = pick(6) == 0 ? "planned" : "posted";
        // clang-format off
        std::string sql =
            "INSERT INTO transactions VALUES "
            "(" + q(n) + ", " + q(kHome) + ", '" + day(pick(400)) + "', '" + status + "', 'Shop', 'standard');";
        // clang-format on
        const int shape = pick(6);
        // Shape 0 is a salary, shape 1 an entry without splits, and the other four of six are
        // expenses with splits.
        std::vector<Split> splits;
        std::int64_t total = 0;
        if (shape == 0) {
            total = 1 + pick(300000);
            splits.push_back({kSalary, total});
        } else if (shape == 1) {
            // Without splits only the sign tells income from expense. The amount is never zero
            // here; a zero comes about through a later change or an import.
            total = pick(2) == 0 ? -(1 + pick(9000)) : 1 + pick(9000);
        } else {
            const int expenses[] = {kFood, kDining, kLower, kMortgageCat};
            const int first = pick(4);
            // The bound is drawn anew on each pass: the first split is certain, a second follows
            // in two cases of three, and a third needs a draw of 2. A run of neighbouring
            // categories from `first` keeps them distinct, as an entry holds a category at most
            // once. Starting at index 3 leaves room for one split only.
            for (int k = 0; k < 1 + pick(3) && first + k < 4; ++k) {
                splits.push_back({expenses[first + k], -(1 + pick(90000))});
                // The total grows with each split, so the entry written below equals the sum of
                // its splits exactly.
                total += splits.back().amount;
            }
        }
        sql += "INSERT INTO transaction_entries VALUES (" + q(10000 + n) + ", " + q(n) + ", " + q(account) + ", " +
               std::to_string(total) + ", '" + currency + "');";
        int k = 0;
        for (const auto& split : splits) {
            sql += "INSERT INTO transaction_splits VALUES (" + q(30000 + n * 10 + k++) + ", " + q(10000 + n) + ", " +
                   q(split.category) + ", " + std::to_string(split.amount) + ", '" + currency + "');";
        }
        arrange(sql);
    }

    // A posted mortgage payment: with or without its breakdown, its own category or none.
    void new_mortgage_payment(int n) {
        // One payment in three has its own category. The others have none and are read under the
        // category that holds the mortgage preset key at that moment.
        const std::optional<int> category = pick(3) == 0 ? std::optional{kDining} : std::nullopt;
        // A taken day passes the search on to the next one, from 399 back to 0. It ends only while
        // fewer than 400 days are taken, so a test must not write that many payments.
        int offset = pick(400);
        while (!mortgage_days.insert(offset).second) offset = (offset + 1) % 400;  // one payment a day
        mortgage_payment(n, day(offset), 50000 + pick(20000), pick(4) == 0 ? 0 : 10000 + pick(9000), category,
                         pick(3) == 0 ? 0 : pick(3000), pick(5) != 0);
        // The number stays in the list even when the payment is later deleted, cancelled or cut
        // off from its liability. Writes that draw it again may then match no row.
        mortgages.push_back(n);
    }

    // The payment cancelled with the figures it stands for, as the cancellation records them.
    void cancel_mortgage_payment(int n) {
        // clang-format off
        attempt("INSERT INTO mortgage_payment_cancellations "
                "SELECT " + q(81000 + next++) + ", mp.transaction_id, mp.recurring_rule_id, mp.occurrence_date, "
                "mp.liability_id, mp.opening_principal_minor, mp.principal_minor, mp.interest_minor, "
                "mp.insurance_minor, mp.total_minor, mp.closing_principal_minor, mp.currency, CURRENT_TIMESTAMP "
                "FROM effective_mortgage_payments mp "
                "WHERE mp.transaction_id = " + q(n) + ";");
        // clang-format on
    }

    // A posted occurrence of a monthly rule, then its cancellation.
    void new_cancelled_occurrence(int n) {
        // The same search as for mortgage payments but with a set of its own, so an occurrence and
        // a mortgage payment may fall on the same day. Here too it ends only while a day is free.
        int offset = pick(400);
        while (!occurrence_days.insert(offset).second) offset = (offset + 1) % 400;  // one occurrence a day
        cancelled_occurrence(n, day(offset), -(1 + pick(120000)));
        // Remembered for good, so a second attempt to withdraw the same cancellation simply
        // deletes nothing.
        cancelled.push_back(n);
    }

    // Needs at least one payment: with an empty list pick would divide by zero. The callers test
    // for that first.
    int some_mortgage() { return mortgages[static_cast<std::size_t>(pick(static_cast<int>(mortgages.size())))]; }

    // One write of a random kind on a random transaction among those written.
    void random_write() {
        // Needs at least one number handed out, which the starting history ensures. Not each
        // number is a transaction: batches, added splits, cancellations and corrections take
        // theirs from `next` as well. A write on such a number, or on a deleted transaction,
        // matches nothing, and the sums must then stay as they are.
        const int n = kFirst + pick(next - kFirst);
        const std::string t = q(n);
        // Holds the entry id that new_standard and import_batch give. Writes meant to reach
        // entries numbered in another way select by transaction_id instead.
        const std::string e = q(10000 + n);
        // The draw covers 0 to 22. The labels do not stand in order, and 21 has none and falls to
        // the default. A new kind needs both a label and a higher bound, or it is never drawn.
        switch (pick(23)) {
        case 0: new_standard(next++); break;
        case 22: {  // an account's opening, made when it has none, taken back to an earlier day
            // Ids are fixed for each account, 70013 and 71013 for the dollar account, so a second
            // opening for it is refused as a duplicate and the existing one is moved instead. It
            // is first written at offset 100 or later, which leaves room for an earlier day.
            // kSavings gets no opening from this write.
            const int account = pick(2) == 0 ? kMain : kDollars;
            // clang-format off
            attempt("INSERT INTO transactions VALUES "
                    "(" + q(70000 + account) + ", " + q(kHome) + ", "
                    "'" + day(100 + pick(300)) + "', 'posted', 'Solde initial', 'account_opening');"
                    "INSERT INTO transaction_entries VALUES "
                    "(" + q(71000 + account) + ", " + q(70000 + account) + ", " + q(account) + ", " +
                    std::to_string(1 + pick(900000)) + ", '" + (account == kDollars ? "USD" : "EUR") + "');");
            // clang-format on
            auto moved = account_repository::keep_opening_first(*database, id(account), date(day(pick(400))));
            // Unlike the attempted statements, this call has to succeed. ASSERT leaves only
            // random_write, not the test; the loop ends through its own HasFailure check.
            ASSERT_TRUE(moved) << moved.error().debug();
            break;
        }
        case 1:
            transfer(next, day(pick(400)), -(1 + pick(5000)), pick(5) == 0 ? "planned" : "posted");
            ++next;
            break;
        case 2: new_mortgage_payment(next++); break;
        case 3: new_cancelled_occurrence(next++); break;
        case 4:  // moved, possibly into another month or year
            // The old month and day must lose the amount and the row count that the new ones gain.
            // When the day changes within one month, only the account's day sums move.
            attempt("UPDATE transactions SET transaction_date = '" + day(pick(400)) + "' WHERE id = " + t + ";");
            break;
        case 5:  // posted made planned, or planned posted
            // clang-format off
            attempt("UPDATE transactions SET status = CASE status WHEN 'posted' THEN 'planned' ELSE 'posted' END "
                    "WHERE id = " + t + ";");
            // clang-format on
            break;
        // The way back asks for exactly one entry, so a standard transaction returns to its kind
        // while a real transfer with its two entries is left alone. The sums must lose the
        // transaction and regain it within one commit and end where they began.
        case 6:  // a standard transaction turned into another kind and back, in one write
            // clang-format off
            attempt("BEGIN IMMEDIATE; "
                    "UPDATE transactions SET transaction_kind = 'transfer' "
                    "WHERE id = " + t + " AND transaction_kind = 'standard'; "
                    "UPDATE transactions SET transaction_kind = 'standard' "
                    "WHERE id = " + t + " AND transaction_kind = 'transfer' "
                    "AND (SELECT count(*) FROM transaction_entries WHERE transaction_id = " + t + ") = 1; "
                    "COMMIT;");
            // clang-format on
            break;
        // The entry and its splits are tripled in one transaction, because they disagree between
        // the two updates. An entry of -500 with splits -200 and -300 ends at -1500 with -600 and
        // -900.
        case 7:  // the amount changed with its splits; without splits its sign possibly turned, or zero
            // clang-format off
            attempt(
                "BEGIN IMMEDIATE; "
                "UPDATE transaction_entries SET amount_minor = amount_minor * 3 WHERE transaction_id = " + t + "; "
                "UPDATE transaction_splits SET amount_minor = amount_minor * 3 "
                "WHERE transaction_entry_id IN (SELECT id FROM transaction_entries WHERE transaction_id = " + t + "); "
                "COMMIT;");
            // Only entries without splits are touched, where no split has to follow. Negating
            // moves the amount from the expense group to the income group or back; zero, drawn one
            // time in three, has neither sign, and negating it later leaves it zero.
            attempt(
                "UPDATE transaction_entries SET amount_minor = " + std::string{pick(3) == 0 ? "0" : "-amount_minor"} +
                " WHERE id = " + e +
                " AND NOT EXISTS (SELECT 1 FROM transaction_splits WHERE transaction_entry_id = " + e + ");");
            // clang-format on
            break;
        // Children go before parents: splits, then the entry, then the transaction, so no row is
        // left pointing at a deleted one. There is no BEGIN, so a refusal of the last statement
        // leaves a transaction without entries, which must then count for nothing.
        case 8:  // deleted whole
            // clang-format off
            attempt(
                "DELETE FROM transaction_splits "
                "WHERE transaction_entry_id IN (SELECT id FROM transaction_entries WHERE transaction_id = " + t + "); "
                "DELETE FROM transaction_entries WHERE transaction_id = " + t + "; "
                "DELETE FROM transactions WHERE id = " + t + ";");
            // clang-format on
            break;
        // The first attempt gives an unsplit entry one split of its full amount, food or salary by
        // its sign, and skips zero. The second can act on that same split at once, since both run
        // in the same step.
        case 9:  // a split added: the whole of an entry without splits, or part of an entry's one split
            // clang-format off
            attempt("INSERT INTO transaction_splits "
                    "SELECT " + q(60000 + next++) + ", id, CASE WHEN amount_minor < 0 "
                    "THEN " + q(kFood) + " ELSE " + q(kSalary) + " END, amount_minor, currency_code "
                    "FROM transaction_entries "
                    "WHERE id = " + e + " AND amount_minor <> 0 "
                    "AND NOT EXISTS (SELECT 1 FROM transaction_splits WHERE transaction_entry_id = " + e + ");");
            // Takes 1 off an entry's single split for a new one in kLower: -500 becomes -499 and
            // -1, and the total holds. The amount has to be below -1 so that the first split stays
            // an expense and does not reach zero.
            attempt("BEGIN IMMEDIATE; "
                    "INSERT INTO transaction_splits "
                    "SELECT " + q(60000 + next++) + ", " + e + ", " + q(kLower) + ", -1, currency_code "
                    "FROM transaction_splits "
                    "WHERE transaction_entry_id = " + e + " AND category_id <> " + q(kLower) + " AND amount_minor < -1 "
                    "AND (SELECT count(*) FROM transaction_splits WHERE transaction_entry_id = " + e + ") = 1; "
                    "UPDATE transaction_splits SET amount_minor = amount_minor + 1 "
                    "WHERE transaction_entry_id = " + e + " AND category_id <> " + q(kLower) +
                    " AND EXISTS (SELECT 1 FROM transaction_splits WHERE transaction_entry_id = " + e +
                    " AND category_id = " + q(kLower) + " AND amount_minor = -1); "
                    "COMMIT;");
            // clang-format on
            break;
        case 10:  // every split removed
            // The entry keeps its amount and now counts without a category, so the sum has to move
            // from the categories' rows to the row with the empty key.
            attempt("DELETE FROM transaction_splits WHERE transaction_entry_id = " + e + ";");
            break;
        // The second form needs two splits: -300 and -200 become -301 and -199. The sum is
        // compared with the entry before the second update, so an entry with a single split, which
        // the first update passed over, is not changed by the second either.
        case 11:  // a split moved to another category, or part of its amount onto another split
            // clang-format off
            attempt(pick(2) == 0
                ? "UPDATE transaction_splits SET category_id = " + q(kDining) +
                  " WHERE id = (SELECT min(id) FROM transaction_splits "
                  "WHERE transaction_entry_id = " + e + " AND amount_minor < 0);"
                : "BEGIN IMMEDIATE; "
                  "UPDATE transaction_splits SET amount_minor = amount_minor - 1 "
                  "WHERE id = (SELECT min(id) FROM transaction_splits WHERE transaction_entry_id = " + e + ") "
                  "AND (SELECT count(*) FROM transaction_splits WHERE transaction_entry_id = " + e + ") > 1; "
                  "UPDATE transaction_splits SET amount_minor = amount_minor + 1 "
                  "WHERE id = (SELECT max(id) FROM transaction_splits WHERE transaction_entry_id = " + e + ") "
                  "AND (SELECT sum(amount_minor) FROM transaction_splits WHERE transaction_entry_id = " + e + ") "
                  "<> (SELECT amount_minor FROM transaction_entries WHERE id = " + e + "); "
                  "COMMIT;");
            // clang-format on
            break;
        // The split moves only when both entries share its currency, the target is an expense and
        // does not hold that category yet. Then both entries are set to the sum of their splits:
        // -300 and -200 next to an entry split as -100 become -300 and -300. An entry left without
        // splits keeps its amount through coalesce, as a sum over no rows is NULL.
        case 12: {  // an expense split moved onto another expense entry, both entries following their splits
            // The draw may hit the same entry, or a number without one; the conditions in the
            // statement turn both into a move of nothing.
            const std::string other = q(10000 + kFirst + pick(next - kFirst));
            // clang-format off
            attempt("BEGIN IMMEDIATE; "
                    "UPDATE transaction_splits SET transaction_entry_id = " + other +
                    " WHERE id = (SELECT max(s.id) FROM transaction_splits s WHERE s.transaction_entry_id = " + e +
                    " AND s.amount_minor < 0 AND s.currency_code = (SELECT currency_code FROM transaction_entries "
                    "WHERE id = " + other + ") AND NOT EXISTS (SELECT 1 FROM transaction_splits o "
                    "WHERE o.transaction_entry_id = " + other + " AND o.category_id = s.category_id)) "
                    "AND (SELECT amount_minor FROM transaction_entries WHERE id = " + other + ") < 0 "
                    "AND " + other + " <> " + e + "; "
                    "UPDATE transaction_entries "
                    "SET amount_minor = coalesce((SELECT sum(amount_minor) FROM transaction_splits "
                    "WHERE transaction_entry_id = transaction_entries.id), amount_minor) "
                    "WHERE id IN (" + e + ", " + other + "); "
                    "COMMIT;");
            // clang-format on
            break;
        }
        // The ignored insert changes no row, so it must not be counted a second time in the kept
        // sums either.
        case 13:  // the same split written again: refused, ignored, or made an update
            // clang-format off
            attempt("INSERT OR IGNORE INTO transaction_splits "
                    "SELECT * FROM transaction_splits "
                    "WHERE transaction_entry_id = " + e + ";");
            // The row gets a new id but repeats an entry and category already present, so the
            // insert always ends in the update: -500 becomes -507, and the entry follows. The
            // closing EXISTS spares entries without splits, whose amount would otherwise be set to
            // NULL.
            attempt("BEGIN IMMEDIATE; "
                    "INSERT INTO transaction_splits "
                    "SELECT " + q(61000 + next++) + ", transaction_entry_id, category_id, amount_minor, currency_code "
                    "FROM transaction_splits "
                    "WHERE transaction_entry_id = " + e + " AND amount_minor < 0 "
                    "ORDER BY id LIMIT 1 "
                    "ON CONFLICT (transaction_entry_id, category_id) DO UPDATE SET amount_minor = amount_minor - 7; "
                    "UPDATE transaction_entries "
                    "SET amount_minor = (SELECT sum(amount_minor) "
                    "FROM transaction_splits WHERE transaction_entry_id = " + e + ") "
                    "WHERE id = " + e +
                    " AND EXISTS (SELECT 1 FROM transaction_splits WHERE transaction_entry_id = " + e + "); "
                    "COMMIT;");
            // The plain form of the same repetition. It is refused at the first split it copies;
            // for an entry without splits it selects nothing and passes.
            attempt("INSERT INTO transaction_splits "
                    "SELECT * FROM transaction_splits "
                    "WHERE transaction_entry_id = " + e + ";");
            // clang-format on
            break;
        case 14:  // a cancellation withdrawn, or a posted occurrence cancelled
            if (!cancelled.empty()) {
                // The draw includes cancellations already withdrawn, in which case nothing is
                // deleted. When one is, the occurrence's amount has to come back into the sums.
                attempt("DELETE FROM recurring_standard_cancellations WHERE transaction_id = " +
                        q(cancelled[static_cast<std::size_t>(pick(static_cast<int>(cancelled.size())))]) + ";");
            }
            break;
        case 15:  // a mortgage payment cancelled, or its cancellation withdrawn
            if (!mortgages.empty()) {
                const int m = some_mortgage();
                if (pick(2) == 0) {
                    cancel_mortgage_payment(m);
                } else {
                    attempt("DELETE FROM mortgage_payment_cancellations WHERE transaction_id = " + q(m) + ";");
                }
            }
            break;
        case 16:  // a mortgage payment corrected: new interest, the bank debit following
            if (!mortgages.empty()) {
                const std::string m = q(some_mortgage());
                // The bank debit falls by the same figure by which the interest rises: a total of
                // 70000 with 40 more becomes 70040, and the entry goes from -70000 to -70040. The
                // correction takes the count of earlier ones plus one as its number. The context
                // row exists only inside this transaction, and a refusal anywhere undoes all of
                // it.
                const std::string more = std::to_string(1 + pick(900));
                // clang-format off
                attempt("BEGIN IMMEDIATE;"
                        "INSERT INTO mortgage_payment_adjustment_context VALUES (" + m + ");"
                        "INSERT INTO mortgage_payment_corrections "
                        "SELECT " + q(82000 + next++) + ", d.transaction_id, "
                        "(SELECT count(*) + 1 FROM mortgage_payment_corrections WHERE transaction_id = " + m + "), "
                        "d.opening_principal_minor, d.principal_minor, d.interest_minor, d.insurance_minor, "
                        "d.principal_minor + d.interest_minor + d.insurance_minor, d.closing_principal_minor, "
                        "d.principal_minor, d.interest_minor + " + more + ", d.insurance_minor, "
                        "d.principal_minor + d.interest_minor + d.insurance_minor + " + more + ", "
                        "d.closing_principal_minor, 'EUR', CURRENT_TIMESTAMP "
                        "FROM mortgage_payment_details d "
                        "WHERE d.transaction_id = " + m + ";"
                        "UPDATE transaction_entries SET amount_minor = amount_minor - " + more +
                        " WHERE transaction_id = " + m + ";"
                        "DELETE FROM mortgage_payment_adjustment_context;"
                        "COMMIT;");
                // clang-format on
            }
            break;
        case 17:  // a mortgage payment's category set (written as the repository writes it) or removed
            if (!mortgages.empty()) {
                // One time in three the row is removed and the payment falls back to the preset
                // category. Otherwise it is inserted or, when present, updated in place, so the
                // sums have to follow both an insert and an update of this table.
                const std::string m = q(some_mortgage());
                // clang-format off
                attempt(pick(3) == 0
                    ? "DELETE FROM mortgage_payment_categories WHERE transaction_id = " + m + ";"
                    : "INSERT INTO mortgage_payment_categories VALUES "
                      "(" + m + ", " + q(pick(2) == 0 ? kLower : kFood) + ") "
                      "ON CONFLICT(transaction_id) DO UPDATE SET category_id=excluded.category_id;");
                // clang-format on
            }
            break;
        case 18:  // a breakdown changed or removed
            if (!mortgages.empty()) {
                // The change shifts 5 from principal to interest, and the closing principal rises
                // by 5 because less is repaid. The total and the bank debit stay the same, yet the
                // expense figure grows by 5, so the account's sums must not move while the
                // category's must.
                const std::string m = q(some_mortgage());
                // clang-format off
                attempt(pick(2) == 0
                    ? "UPDATE mortgage_payment_details SET interest_minor = interest_minor + 5, "
                      "principal_minor = principal_minor - 5, closing_principal_minor = closing_principal_minor + 5 "
                      "WHERE transaction_id = " + m + ";"
                    : "DELETE FROM mortgage_payment_details WHERE transaction_id = " + m + ";");
                // clang-format on
            }
            break;
        case 19:  // a payment no longer a mortgage payment, or an occurrence posted on a plain transaction
            // Without any mortgage payment the other branch is taken, so this kind always attempts
            // a write.
            if (!mortgages.empty() && pick(2) == 0) {
                const std::string m = q(some_mortgage());
                // (a corrected payment's split no longer matches its debit: only its breakdown holds)
                // clang-format off
                attempt(
                    "UPDATE recurring_postings SET liability_valuation_id = NULL "
                    "WHERE transaction_id = " + m +
                    " AND NOT EXISTS (SELECT 1 FROM mortgage_payment_corrections WHERE transaction_id = " + m + ");");
                // clang-format on
            } else {
                // clang-format off
                attempt("INSERT INTO recurring_postings "
                        "SELECT " + q(60) + ", transaction_date, id, NULL "
                        "FROM transactions WHERE id = " + t + ";");
                // clang-format on
            }
            break;
        case 20:  // one statement over many rows that the schema refuses at one of them
            // SQLite undoes a whole statement when one of its rows is refused. The sums already
            // adjusted for the rows before it must go back as well, and a single-row write would
            // never show whether they do.
            attempt(
                "UPDATE transaction_entries SET amount_minor = amount_minor - 1 WHERE amount_minor < -1 AND "
                "NOT EXISTS (SELECT 1 FROM transaction_splits WHERE transaction_entry_id = transaction_entries.id) "
                "AND transaction_id IN (SELECT id FROM transactions WHERE transaction_kind = 'standard' ORDER BY "
                "transaction_date LIMIT 40);");
            // clang-format off
            attempt("UPDATE transactions SET transaction_date = '" + day(pick(400)) + "' "
                    "WHERE id IN (SELECT id FROM transactions ORDER BY id DESC LIMIT 30);");
            // clang-format on
            break;
        // Reached by the draw 21. Only the entries are changed and their splits keep their
        // currency; if the write passes, the amount leaves one currency's sums and enters the
        // other's.
        default:  // the currency of an entry changed
            // clang-format off
            attempt("UPDATE transaction_entries SET currency_code = CASE currency_code "
                    "WHEN 'EUR' THEN 'USD' ELSE 'EUR' END "
                    "WHERE transaction_id = " + t + ";");
            // clang-format on
            break;
        }
    }

    // An import batch into one account, written as the import writes it (set-wise):
    // posted transactions on days the other writes use too, without a category, with
    // one, or spread over several; expenses and income, now and then one of zero.
    void import_batch() {
        // One account and one currency hold for the whole batch, while the days are drawn for each
        // transaction.
        const int account = pick(3) == 0 ? kDollars : (pick(2) == 0 ? kMain : kSavings);
        const auto currency = *domain::Currency::parse(account == kDollars ? "USD" : "EUR");
        std::vector<import_repository::CsvImportTransaction> items;
        const int count = 1 + pick(15);
        for (int k = 0; k < count; ++k) {
            const int n = next++;
            auto header = domain::Transaction::new_standard(id(n), id(kHome), date(day(pick(400))),
                                                            domain::TransactionStatus::Posted, "Imported")
                              .value();
            // The parts make up the entry's total and the categories name its splits. They have
            // the same length except for a transaction without category, which has one part and no
            // category.
            std::vector<std::int64_t> parts;
            std::vector<int> categories;
            const int shape = pick(5);
            if (shape == 0) {
                parts.push_back(1 + pick(300000));
                categories.push_back(kSalary);
            } else if (shape == 1) {
                // One in eight of the uncategorised amounts is zero, a case new_standard does not
                // write.
                parts.push_back(pick(8) == 0 ? 0 : (pick(2) == 0 ? -(1 + pick(9000)) : 1 + pick(9000)));
            } else {
                const int expenses[] = {kFood, kDining, kLower, kMortgageCat};
                const int first = pick(4);
                for (int j = 0; j < 1 + pick(3) && first + j < 4; ++j) {
                    parts.push_back(-(1 + pick(90000)));
                    categories.push_back(expenses[first + j]);
                }
            }
            std::int64_t total = 0;
            for (const std::int64_t part : parts) total += part;
            // The ids follow the same pattern as in new_standard, so the later random writes find
            // imported transactions and change them like the others.
            domain::TransactionEntry entry{id(10000 + n), header.id(), id(account), domain::Money{currency, total}};
            std::vector<domain::TransactionSplit> splits;
            // Runs over the categories, not the parts: an uncategorised transaction has a part but
            // must get no split.
            for (std::size_t j = 0; j < categories.size(); ++j) {
                splits.push_back({id(30000 + n * 10 + static_cast<int>(j)), entry.id, id(categories[j]),
                                  domain::Money{currency, parts[j]}});
            }
            // Header, entry and splits are moved away only here, after the entry has read the
            // header's id and the splits the entry's. The number beside the transaction counts
            // from 1 within the batch.
            items.push_back(
                {domain::Transaction::check_standard(std::move(header), std::move(entry), std::move(splits)).value(),
                 static_cast<std::size_t>(k + 1)});
        }
        using namespace std::chrono;
        // The batch takes its number after its transactions, from the same counter, so its id
        // cannot equal one of theirs.
        const int batch = next++;
        // The long string is 64 characters: 56 letters and eight digits that change with the
        // batch, so batch 412 ends in 10000412 and no two batches share it.
        const import_repository::ImportBatch written{
            id(batch),   id(kHome),
            id(account), sys_days{2026y / 3 / 1} + 8h,
            "bank.csv",  std::string(56, 'a') + std::to_string(10000000 + batch),
            items.size()};
        // An import is not allowed to be refused, unlike the single writes that go through
        // attempt.
        ASSERT_TRUE(import_repository::insert_import_batch(*database, written, items));
    }

    // The kept sums against the contributions added up afresh, and the totals
    // of several ranges against the plain statement.
    void expect_equal_to_full_computation() {
        // A kept row may remain with a count of zero after its last contribution has gone, while
        // the grouping yields no row at all, so empty rows are left out. The order covers the
        // whole key, which makes the two lists comparable row by row.
        EXPECT_EQ(
            raw->rows("SELECT household_id, currency_code, month, expense, category_key, high_sum, low_sum, "
                      "row_count FROM category_month_sums WHERE row_count <> 0 ORDER BY 1, 2, 3, 4, 5"),
            raw->rows("SELECT household_id, currency_code, month, expense, category_key, sum(high), sum(low), "
                      "count(*) FROM category_month_contributions GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5"));
        // Covers what the comparison above leaves out: a row without contributions must have come
        // back to zero exactly. A negative count would mean that something was taken off more
        // often than it was added.
        EXPECT_EQ(raw->value("SELECT count(*) FROM category_month_sums WHERE row_count < 0 OR (row_count = 0 AND "
                             "(high_sum <> 0 OR low_sum <> 0))"),
                  "0");
        // The ranges take in everything, a calendar year, one whole month, months cut at both ends
        // or only at the last, part of a single month and an end in a leap February. The last one
        // ends before it begins and has to give the same answer on both sides.
        const std::pair<const char*, const char*> ranges[] = {
            {"0001-01-01", "9999-12-31"}, {"2023-01-01", "2023-12-31"}, {"2023-03-01", "2023-03-31"},
            {"2023-02-10", "2023-06-30"}, {"2023-02-01", "2024-01-17"}, {"2023-05-05", "2023-05-20"},
            {"2023-11-15", "2024-02-29"}, {"2024-02-01", "2024-01-31"}};
        for (const char* code : {"EUR", "USD"}) {
            for (const auto& [from, to] : ranges) {
                SCOPED_TRACE(std::string{code} + " " + from + ".." + to);
                auto fast = statistics_repository::category_month_totals(
                    *database, id(kHome), *domain::Currency::parse(code), date(from), date(to));
                ASSERT_TRUE(fast) << fast.error().debug();
                auto plain =
                    Executor(*database).run([&](Connection& connection) -> Result<std::vector<CategoryMonthTotal>> {
                        return plain_totals(connection, code, date(from), date(to));
                    });
                ASSERT_TRUE(plain);
                // The lists are compared in order, so the kept sums have to return their rows in
                // the sequence of the plain statement too.
                EXPECT_EQ(*fast, *plain);
            }
        }
    }

    // The kept day sums against the entries added up afresh, and every
    // account's (and each account's) monthly changes against the plain statement.
    void expect_account_changes_equal_to_full_computation() {
        // The same rule as for the category sums, by account and day: rows emptied by a deletion
        // or a move are skipped here and must hold zero sums in the next check.
        EXPECT_EQ(raw->rows("SELECT household_id, currency_code, account_id, day, high_sum, low_sum, row_count FROM "
                            "account_day_sums WHERE row_count <> 0 ORDER BY 1, 2, 3, 4"),
                  raw->rows("SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*) FROM "
                            "account_day_contributions GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4"));
        EXPECT_EQ(raw->value("SELECT count(*) FROM account_day_sums WHERE row_count < 0 OR (row_count = 0 AND "
                             "(high_sum <> 0 OR low_sum <> 0))"),
                  "0");
        testing::expect_sign_sums_recounted(*raw);
        using Row = std::vector<std::string>;
        // The end dates are the last day of a month, a day in the middle of one, where only part
        // of the month may count, and an open end.
        for (const char* code : {"EUR", "USD"}) {
            for (const char* through : {"2023-04-30", "2023-08-17", "9999-12-31"}) {
                // No account means all of them. The pairs also ask for an account in a currency
                // that is not its own, where both ways have to agree as well.
                for (const std::optional<int> account :
                     {std::optional<int>{}, std::optional{kMain}, std::optional{kDollars}}) {
                    SCOPED_TRACE(std::string{code} + " " + through + (account ? " one account" : ""));
                    auto fast = statistics_repository::account_month_changes(
                        *database, id(kHome), *domain::Currency::parse(code), date(through),
                        account ? std::optional{id(*account)} : std::nullopt);
                    ASSERT_TRUE(fast) << fast.error().debug();
                    std::vector<Row> got;
                    for (const auto& row : *fast) {
                        got.push_back({row.entity.to_string(), row.date.to_iso(), std::to_string(row.amount)});
                    }
                    const std::string sql{statistics_repository::account_month_changes_sql(account.has_value())};
                    std::string bound = sql;
                    // The plain statement is run as text, so its parameters are replaced by quoted
                    // values at each place they occur. The loop ends because no value contains a
                    // parameter name.
                    const auto put = [&](std::string_view name, const std::string& value) {
                        for (auto at = bound.find(name); at != std::string::npos; at = bound.find(name)) {
                            bound.replace(at, name.size(), "'" + value + "'");
                        }
                    };
                    put("?1", id(kHome).to_string());
                    put("?2", through);
                    put("?3", code);
                    // The statement has a fourth parameter only in its form for one account.
                    if (account) put("?4", id(*account).to_string());
                    // Joins the two parts into one number, as plain_totals does but in 64 bits,
                    // which is ample for the amounts these tests write.
                    const auto plain = raw->rows("SELECT entity, date, high * 4294967296 + low FROM (" + bound + ")");
                    EXPECT_EQ(got, plain);
                }
            }
        }
    }

    // Each account's balance series from the day sums against the series folded
    // from its entries one by one.
    void expect_account_histories_equal_to_full_computation() {
        for (const int account_id : {kMain, kSavings, kDollars}) {
            for (const char* as_of : {"2023-05-31", "9999-12-31"}) {
                SCOPED_TRACE(std::to_string(account_id) + " " + as_of);
                auto fast = net_worth_service::account_history(*database, id(account_id), date(as_of));
                auto account = account_service::get_account(*database, id(account_id));
                ASSERT_TRUE(account) << account.error().debug();
                // These rows are the entries themselves, read for the slow way; the series above
                // comes from the day sums.
                auto rows = net_worth_history::account_history_rows(*database, id(kHome), id(account_id), date(as_of));
                ASSERT_TRUE(rows) << rows.error().debug();
                auto openings = net_worth_history::account_opening_dates(*database, id(kHome));
                ASSERT_TRUE(openings) << openings.error().debug();
                const auto opening = openings->find(id(account_id));
                // An account without an opening passes no date. The account and rows are moved, as
                // nothing reads them afterwards.
                auto plain = account_balance_history_series(
                    std::move(*account), std::move(*rows),
                    opening == openings->end() ? std::nullopt : std::optional{opening->second}, date(as_of));
                // Both ways may fail, but only together. The message names the error of the one
                // that failed; it is evaluated only when they differ, so the error of a successful
                // result is never asked for.
                ASSERT_EQ(fast.has_value(), plain.has_value()) << (fast ? plain.error().debug() : fast.error().debug());
                if (fast) {
                    EXPECT_EQ(*fast, *plain);
                }
            }
        }
    }

    // The synthetic rows of the mortgage payments against the view's figures,
    // newest first, payments of principal only left out.
    void expect_mortgage_rows_equal_to_view() {
        using Row = std::vector<std::string>;
        for (const auto& [from, to] : {std::pair{"0001-01-01", "9999-12-31"}, std::pair{"2023-02-10", "2023-06-30"}}) {
            SCOPED_TRACE(std::string{from} + ".." + to);
            auto fast = transaction_page::mortgage_payment_rows(*database, id(kHome), date(from), date(to));
            ASSERT_TRUE(fast) << fast.error().debug();
            // Read afresh on each call, because random writes can cut a posting off from its
            // liability valuation. Rows of transactions outside this list are passed over below.
            const auto payments =
                raw->column("SELECT transaction_id FROM recurring_postings WHERE liability_valuation_id IS NOT NULL");
            std::vector<Row> got;
            for (const auto& item : *fast) {
                const std::string transaction = item.header().id().to_string();
                if (std::find(payments.begin(), payments.end(), transaction) == payments.end()) continue;
                // The amount expected is the interest and insurance with a minus sign, not the
                // full bank debit. A row without a split gives an empty string, which is what the
                // statement yields when neither an own nor a preset category exists.
                got.push_back({transaction, item.header().transaction_date().to_iso(), item.entry().id.to_string(),
                               item.entry().account_id.to_string(), std::to_string(item.entry().amount.amount_minor),
                               item.entry().amount.currency.code(),
                               item.splits().empty() ? "" : item.splits().front().category_id.to_string()});
            }
            // clang-format off
            const std::vector<Row> expected = raw->rows(
                "SELECT t.id, t.transaction_date, e.id, e.account_id, "
                "-(mp.interest_minor + mp.insurance_minor), mp.currency, "
                "COALESCE(mc.category_id, (SELECT c.id FROM categories c WHERE c.household_id=t.household_id "
                "AND c.preset_key='credits_et_emprunts.credit_immobilier'), '') "
                "FROM effective_mortgage_payments mp JOIN effective_transactions t "
                "ON t.id=mp.transaction_id JOIN transaction_entries e ON e.transaction_id=t.id "
                "LEFT JOIN mortgage_payment_categories mc ON mc.transaction_id=mp.transaction_id "
                "WHERE t.household_id='" + id(kHome).to_string() + "' "
                "AND t.status='posted' AND t.transaction_date BETWEEN '" + from + "' "
                "AND '" + to + "' AND mp.interest_minor + mp.insurance_minor <> 0 "
                "ORDER BY t.transaction_date DESC, t.id DESC");
            // clang-format on
            EXPECT_EQ(got, expected);
        }
    }

    // Has to be seeded before the first pick; until then it runs on the default seed and each
    // parameter would give the same history.
    std::mt19937 random;
    int next = kFirst;
    std::vector<int> mortgages;
    // Holds offsets, not dates. Nothing is ever taken out, so the day of a deleted payment stays
    // reserved.
    std::set<int> mortgage_days;
    std::set<int> occurrence_days;
    std::vector<int> cancelled;
};

TEST_P(RandomLedgerWritesTest, EqualTheFullComputationAfterEveryKindOfWrite) {
    random.seed(GetParam());
    for (int k = 0; k < 150; ++k) {
        // Six in ten are standard transactions; transfers, mortgage payments, cancelled
        // occurrences and cancelled mortgage payments share the rest evenly.
        const int kind = pick(10);
        if (kind < 6) {
            new_standard(next++);
        } else if (kind < 7) {
            transfer(next++, day(pick(400)), -(1 + pick(5000)));
        } else if (kind < 8) {
            new_mortgage_payment(next++);
        } else if (kind < 9) {
            new_cancelled_occurrence(next++);
        } else {
            // Both calls must name the same payment, so only the second moves `next` on. The
            // cancellation then takes one more number for its own id.
            new_mortgage_payment(next);
            cancel_mortgage_payment(next++);
        }
    }
    expect_equal_to_full_computation();
    // Guards against a comparison of nearly empty tables, which would agree without proving
    // anything.
    ASSERT_GT(std::stoi(raw->value("SELECT count(*) FROM category_month_sums WHERE row_count > 0")), 40);

    expect_account_changes_equal_to_full_computation();
    // The set-wise batch write is the one this schema gets.
    const auto fits = import_repository::set_wise_write_fits_schema(*database);
    // Were the schema not to fit, the batches below might be written in another way and the
    // set-wise write would go untested while the test passed.
    ASSERT_TRUE(fits && *fits);
    for (int step = 0; step < 200; ++step) {
        SCOPED_TRACE("write " + std::to_string(step));
        // One step in eight is a whole batch and the others are single writes, so imported rows
        // are soon changed by later steps.
        if (pick(8) == 0) {
            import_batch();
        } else {
            random_write();
        }
        // Comparing after each write, not once at the end, ties a difference to the step named in
        // the trace.
        expect_equal_to_full_computation();
        expect_account_changes_equal_to_full_computation();
        expect_account_histories_equal_to_full_computation();
        // A wrong sum would stay wrong and be reported again at each later step. This also ends
        // the test after an ASSERT that only left its helper.
        if (HasFailure()) return;
    }
    // Makes sure that at least one batch is written, whatever the draws gave.
    import_batch();
    expect_equal_to_full_computation();
    expect_account_changes_equal_to_full_computation();
    // The household's mortgage preset moved to another category: read as it is now.
    arrange("UPDATE categories SET preset_key = NULL WHERE id = " + q(kMortgageCat) + ";");
    // No category holds the preset key at this point, so payments without a category of their own
    // have none to fall back on; both ways must treat them alike.
    expect_equal_to_full_computation();
    // The key is given to kLower only after kMortgageCat has lost it, so the two never hold it
    // together. No transaction changes, yet the totals have to follow the new category.
    arrange("UPDATE categories SET preset_key = 'credits_et_emprunts.credit_immobilier' WHERE id = " + q(kLower) + ";");
    expect_equal_to_full_computation();
}

TEST_P(RandomLedgerWritesTest, MortgagePaymentRowsEqualTheViewAfterEveryKindOfWrite) {
    // One more than the parameter, so this test does not replay the draws of the first.
    random.seed(GetParam() + 1);
    for (int k = 0; k < 60; ++k) {
        // A third are standard transactions, a sixth mortgage payments cancelled at once and half
        // mortgage payments left standing: enough for the random writes on payments to find one.
        if (pick(3) == 0) {
            new_standard(next++);
        } else if (pick(4) == 0) {
            new_mortgage_payment(next);
            cancel_mortgage_payment(next++);
        } else {
            new_mortgage_payment(next++);
        }
    }
    expect_mortgage_rows_equal_to_view();
    for (int step = 0; step < 100; ++step) {
        SCOPED_TRACE("write " + std::to_string(step));
        random_write();
        expect_mortgage_rows_equal_to_view();
        if (HasFailure()) return;
    }
}

// Each seed runs both tests, and a failure can be repeated by running its parameter alone.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomLedgerWritesTest, ::testing::Values(5u, 2025u, 990001u));

// A file written before the sums were kept starts with the sums of its history.
TEST(CategoryMonthSumsMigration, FileWithAHistoryStartsWithItsSums) {
    // Declared before the database so that it is destroyed after it: the file is closed before its
    // directory goes.
    const TempDir dir;
    // The history is written first and migrated afterwards. Food has to come out as -1000 - 250 =
    // -1250 over two rows, and the unsplit 3000 as income under the empty key. The planned -700
    // and both sides of the transfer must be missing from the category sums.
    TestDb db = open_test_db(dir, 44);
    const auto n = [](int k) { return q(k); };
    // clang-format off
    ASSERT_EQ(db.exec("BEGIN IMMEDIATE;"
                      "INSERT INTO households (id, name) VALUES (" + n(1) + ", 'Home');"
                      "INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                      "(" + n(10) + ", " + n(1) + ", 'Main', 'checking', 'EUR'), "
                      "(" + n(11) + ", " + n(1) + ", 'Savings', 'savings', 'EUR');"
                      "INSERT INTO categories (id, household_id, name, kind) VALUES "
                      "(" + n(20) + ", " + n(1) + ", 'Food', 'expense'), "
                      "(" + n(21) + ", " + n(1) + ", 'Misc', 'expense');"
                      "INSERT INTO transactions VALUES "
                      "(" + n(101) + ", " + n(1) + ", '2024-01-05', 'posted', 'Shop', 'standard'), "
                      "(" + n(102) + ", " + n(1) + ", '2024-01-20', 'posted', 'Pay', 'standard'), "
                      "(" + n(103) + ", " + n(1) + ", '2024-01-31', 'posted', 'Shop', 'standard'), "
                      "(" + n(104) + ", " + n(1) + ", '2024-02-01', 'planned', 'Shop', 'standard'), "
                      "(" + n(105) + ", " + n(1) + ", '2024-02-03', 'posted', 'Move', 'transfer');"
                      "INSERT INTO transaction_entries VALUES "
                      "(" + n(201) + ", " + n(101) + ", " + n(10) + ", -1500, 'EUR'), "
                      "(" + n(202) + ", " + n(102) + ", " + n(10) + ", 3000, 'EUR'), "
                      "(" + n(203) + ", " + n(103) + ", " + n(10) + ", -250, 'EUR'), "
                      "(" + n(204) + ", " + n(104) + ", " + n(10) + ", -700, 'EUR'), "
                      "(" + n(205) + ", " + n(105) + ", " + n(10) + ", -90, 'EUR'), "
                      "(" + n(206) + ", " + n(105) + ", " + n(11) + ", 90, 'EUR');"
                      "INSERT INTO transaction_splits VALUES "
                      "(" + n(301) + ", " + n(201) + ", " + n(20) + ", -1000, 'EUR'), "
                      "(" + n(302) + ", " + n(201) + ", " + n(21) + ", -500, 'EUR'), "
                      "(" + n(303) + ", " + n(203) + ", " + n(20) + ", -250, 'EUR'), "
                      "(" + n(304) + ", " + n(204) + ", " + n(20) + ", -700, 'EUR');"
                      "COMMIT;"),
              "");
    // clang-format on
    ASSERT_EQ(db.migrate(), "");
    // clang-format off
    EXPECT_EQ(db.rows("SELECT household_id = " + n(1) + ", currency_code, month, expense, "
                      "CASE category_key WHEN " + n(20) + " THEN 'food' WHEN " + n(21) + " THEN 'misc' "
                      "ELSE category_key END, high_sum * 4294967296 + low_sum, row_count "
                      "FROM category_month_sums ORDER BY month, expense, 5"),
              (Rows{{"1", "EUR", "2024-01", "0", "", "3000", "1"},
                    {"1", "EUR", "2024-01", "1", "food", "-1250", "2"},
                    {"1", "EUR", "2024-01", "1", "misc", "-500", "1"}}));
    // Accounts count the transfer that categories leave out: -90 on one side and 90 on the other.
    // The entry of -1500 is one row here although it has two splits, and the planned one is again
    // absent. The savings account sorts first because the comparison with the main account gives
    // 0.
    EXPECT_EQ(db.rows("SELECT currency_code, account_id = " + n(10) + ", "
                      "day, high_sum * 4294967296 + low_sum, row_count "
                      "FROM account_day_sums WHERE household_id = " + n(1) +
                      " ORDER BY 2, 3"),
              (Rows{{"EUR", "0", "2024-02-03", "90", "1"},
                    {"EUR", "1", "2024-01-05", "-1500", "1"},
                    {"EUR", "1", "2024-01-20", "3000", "1"},
                    {"EUR", "1", "2024-01-31", "-250", "1"},
                    {"EUR", "1", "2024-02-03", "-90", "1"}}));
    // clang-format on
}

// A file that holds a balance beyond 64 bits, written before such writes were refused, opens
// with its gains and losses kept, refuses a write that carries them further and takes every
// write that brings them back.
TEST(LedgerSignSumsMigration, AFileBeyondTheRangeOpensAndTakesTheWritesThatBringItBack) {
    const TempDir dir;
    TestDb db = open_test_db(dir, 49);
    const auto n = [](int k) { return q(k); };
    // clang-format off
    const auto entry = [&](int k, const char* day, const std::string& amount) {
        // Number k makes transaction 100 + k and its only entry 200 + k, without splits. The
        // amount is text placed into the SQL as it stands.
        return "INSERT INTO transactions VALUES (" + n(100 + k) + ", " + n(1) + ", '" + day +
               "', 'posted', 'Old', 'standard');"
               "INSERT INTO transaction_entries VALUES (" + n(200 + k) + ", " + n(100 + k) + ", " + n(10) + ", " +
               amount + ", 'EUR');";
    };
    // Two gains of 2^63 - 1 add up to 2^64 - 2, about twice what a signed 64-bit number holds, and
    // a small loss stands beside them.
    ASSERT_EQ(db.exec("BEGIN IMMEDIATE;"
                      "INSERT INTO households (id, name) VALUES (" + n(1) + ", 'Home');"
                      "INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                      "(" + n(10) + ", " + n(1) + ", 'Main', 'checking', 'EUR');" +
                      entry(1, "2024-01-01", "9223372036854775807") + entry(2, "2024-01-02", "9223372036854775807") +
                      entry(3, "2024-01-03", "-5") + "COMMIT;"),
              "");
    // clang-format on
    ASSERT_EQ(db.migrate(), "");
    // Gives the gains in whole units of 2^32, with the carry of the low part added, so the figure
    // itself fits. Each large gain has high 2147483647 and low 4294967295; two make 4294967294
    // plus a carry of 1, which is 4294967295.
    const auto gains = [&] { return db.value("SELECT gains_high + (gains_low >> 32) FROM ledger_sign_sums"); };
    EXPECT_EQ(gains(), "4294967295");  // twice the largest figure
    // The loss of -5 is kept apart from the gains: high -1 and low 4294967291, since -4294967296 +
    // 4294967291 = -5.
    EXPECT_EQ(db.value("SELECT losses_high || ':' || losses_low FROM ledger_sign_sums"), "-1:4294967291");

    // A new day's gain, and a loss turned into a gain, carry the gains further.
    const std::string refused = "ledger sum out of range";
    EXPECT_NE(db.exec(entry(4, "2024-01-04", "1")).find(refused), std::string::npos);
    // Turning -5 into 5 makes the losses smaller but the gains larger, and the growth of either
    // one beyond the range is enough for a refusal.
    EXPECT_NE(db.exec("UPDATE transaction_entries SET amount_minor = 5 WHERE id = " + n(203) + ";").find(refused),
              std::string::npos);
    // Neither refused write may leave a trace in the kept gains.
    EXPECT_EQ(gains(), "4294967295");
    // A deletion that leaves them as they are, and an edit that brings them back.
    EXPECT_EQ(db.exec("DELETE FROM transaction_entries WHERE id = " + n(203) +
                      ";"
                      "DELETE FROM transactions WHERE id = " +
                      n(103) + ";"),
              "");
    // The second large gain becomes a loss of -1, so the gains drop to 2^63 - 1, the largest value
    // in range; its high part is the 2147483647 expected next.
    EXPECT_EQ(db.exec("UPDATE transaction_entries SET amount_minor = -1 WHERE id = " + n(202) + ";"), "");
    EXPECT_EQ(gains(), "2147483647");
    // A loss is accepted although the gains stand at their limit, as the two are bounded
    // separately.
    EXPECT_EQ(db.exec(entry(5, "2024-01-05", "-7")), "");
    // One more unit of gain is refused even though the losses would bring the net balance back
    // within range.
    EXPECT_NE(db.exec(entry(6, "2024-01-06", "1")).find(refused), std::string::npos);
}

}  // namespace
}  // namespace quillmoor::application
