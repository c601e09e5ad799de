// The fast reads (balances, one account's balance, the net-worth history,
// every account's monthly changes, spending, monthly totals, budget progress) against the plain full computation
// they replace, on a seeded random household: the plain statements are kept here
// as they were, and every answer must be equal.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ledger_balance_fixture.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/budget_service.hpp"
#include "quillmoor/domain/checked.hpp"
#include "quillmoor/storage/budget_repository.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/net_worth_history.hpp"
#include "quillmoor/storage/net_worth_trend.hpp"
#include "quillmoor/storage/statistics_repository.hpp"
#include "quillmoor/storage/transaction_page_balances.hpp"
#include "quillmoor/storage/transaction_repository.hpp"

namespace quillmoor::application {
namespace {

using storage::testing::date;
using storage::testing::kDining;
using storage::testing::kFood;
using storage::testing::kHome;
using storage::testing::kLower;
using storage::testing::kMain;
using storage::testing::kMortgageCat;
using storage::testing::kSalary;
using storage::testing::kSavings;
using storage::testing::Split;
using testing::id;
using testing::q;

using Sums = std::map<std::tuple<std::string, std::string, std::string>, domain::int128>;

// The plain statements that plain() reads share one shape: a key, a second key, the currency and
// an amount. An empty string fills the second key where there is none. ?1 is the household and ?2
// the last day counted; what ?3 holds differs from one statement to another.
constexpr std::string_view kPlainBalances =
    "SELECT e.account_id, '', e.currency_code, e.amount_minor FROM transaction_entries e "
    "JOIN effective_transactions t ON t.id = e.transaction_id WHERE t.household_id = ?1 AND t.status = 'posted' "
    "AND t.transaction_date <= ?2";
// ?3 is the account. INDEXED BY makes SQLite refuse to prepare the statement if that index is gone
// or unusable, so renaming the index fails the test here. CROSS JOIN makes SQLite read the entries
// first; neither changes which rows come back.
constexpr std::string_view kPlainAccountBalance =
    "SELECT e.account_id, '', e.currency_code, e.amount_minor FROM transaction_entries e INDEXED BY "
    "transaction_entries_account_transaction_index CROSS JOIN effective_transactions t ON t.id = e.transaction_id "
    "WHERE e.account_id = ?3 AND t.household_id = ?1 AND t.status = 'posted' AND t.transaction_date <= ?2";
// The transaction's date is the second key, so amounts add up per account, day and currency rather
// than into one balance.
constexpr std::string_view kPlainHistoryEntries =
    "SELECT e.account_id, t.transaction_date, e.currency_code, e.amount_minor FROM transaction_entries AS e "
    "JOIN effective_transactions AS t ON t.id = e.transaction_id "
    "WHERE t.household_id = ?1 AND t.status = 'posted' AND t.transaction_date <= ?2";
// ?3 is a currency code here. Each account gives one row per month, dated by its last entry in
// that month: entries of 2023-03-02 and 2023-03-17 make a single row of 2023-03-17. With ?2 at
// 2023-03-15 the same month would be dated 2023-03-02 and hold the first amount alone.
constexpr std::string_view kPlainAccountMonthChanges =
    "SELECT e.account_id, MAX(t.transaction_date), e.currency_code, SUM(e.amount_minor) "
    "FROM effective_transactions AS t JOIN transaction_entries AS e ON e.transaction_id = t.id "
    "WHERE t.household_id = ?1 AND t.status = 'posted' AND t.transaction_date <= ?2 AND e.currency_code = ?3 "
    "GROUP BY e.account_id, substr(t.transaction_date, 1, 7)";
// ?3 is the first day and ?2 the last, both included by BETWEEN. Amounts keep their sign, so money
// spent is negative and a positive split in an expense category reduces it. The order of the rows
// has no effect, as plain() collects them in a map.
constexpr std::string_view kPlainCategorySpending =
    "SELECT split.category_id, '', split.currency_code, split.amount_minor "
    "FROM effective_transactions AS txn "
    "JOIN transaction_entries AS entry ON entry.transaction_id = txn.id "
    "JOIN transaction_splits AS split ON split.transaction_entry_id = entry.id "
    "JOIN categories AS category ON category.id = split.category_id "
    "WHERE txn.household_id = ?1 AND txn.status = 'posted' AND txn.transaction_kind = 'standard' "
    "AND category.kind = 'expense' AND txn.transaction_date BETWEEN ?3 AND ?2 "
    "ORDER BY txn.transaction_date, split.category_id, split.id";
// Same rules as for categories, but summed under the group's name. Categories without a group are
// left out, which also keeps NULL out of the first column: plain() builds a string straight from
// it.
constexpr std::string_view kPlainGroupSpending =
    "SELECT c.group_name, '', s.currency_code, s.amount_minor "
    "FROM effective_transactions t "
    "JOIN transaction_entries e ON e.transaction_id = t.id "
    "JOIN transaction_splits s ON s.transaction_entry_id = e.id "
    "JOIN categories c ON c.id = s.category_id "
    "WHERE t.household_id = ?1 AND t.status = 'posted' AND t.transaction_kind = 'standard' "
    "AND c.kind = 'expense' AND c.group_name IS NOT NULL AND t.transaction_date BETWEEN ?3 AND ?2 "
    "ORDER BY c.group_name, s.currency_code";
// A mortgage payment counts as expense for its interest and insurance, never for its principal,
// and adds no income. For 70000 of principal, 18000 of interest and no insurance, the account
// loses 88000 but the month's expense grows by 18000. The placeholders are positional (household,
// first day, last day), and plain() cannot read this shape.
constexpr std::string_view kPlainMonthlyTotals =
    "SELECT substr(transactions.transaction_date, 1, 7) AS month, accounts.currency_code AS currency, "
    "SUM(CASE WHEN mp.transaction_id IS NOT NULL THEN 0 "
    "WHEN transaction_entries.amount_minor > 0 THEN transaction_entries.amount_minor ELSE 0 END) "
    "AS income_minor, "
    "SUM(CASE WHEN mp.transaction_id IS NOT NULL THEN mp.interest_minor + mp.insurance_minor "
    "WHEN transaction_entries.amount_minor < 0 THEN -transaction_entries.amount_minor ELSE 0 END) "
    "AS expense_minor "
    "FROM effective_transactions AS transactions "
    "JOIN transaction_entries ON transaction_entries.transaction_id = transactions.id "
    "LEFT JOIN effective_mortgage_payments mp ON mp.transaction_id = transactions.id "
    "JOIN accounts ON accounts.id = transaction_entries.account_id "
    "WHERE transactions.household_id = ? AND transactions.status = 'posted' "
    "AND transactions.transaction_kind = 'standard' AND transactions.transaction_date BETWEEN ? AND ? "
    "GROUP BY month, accounts.currency_code ORDER BY month, accounts.currency_code";

// Transactions take the ids 100 to 699. The budgets and their lines below use 89 to 97 and the
// other household's transaction 900, so the range has to stay clear of these. The fixtures also
// derive ids from n, such as 80000 + n for a cancellation.
constexpr int kFirst = 100;
constexpr int kLast = 699;
const domain::CalendarDate kStart = date("2023-01-01");

// Three consecutive ids share a day: 100 to 102 fall on 2023-01-01, 103 to 105 on 2023-01-02, and
// 699 gives (699 - 100) / 3 = 199 days later, 2023-07-19.
std::string day_of(int n) { return kStart.add_days((n - kFirst) / 3)->to_iso(); }

// Brings the fast answer into the key layout of the plain rows, with the same empty second key, so
// that the two maps can be compared whole and a missing or extra account shows as a difference.
Sums balances_as_sums(const storage::transaction_page::AccountBalances& balances) {
    Sums sums;
    for (const auto& [account, money] : balances)
        sums[{account.to_string(), "", money.currency.code()}] = money.amount_minor;
    return sums;
}

class LedgerFastAnswersTest : public testing::LedgerBalanceTest, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    // The plain statement's rows summed per (key, second key, currency).
    Sums plain(std::string_view sql, std::string_view until, std::string_view from = "0001-01-01",
               std::string_view account = "") {
        Sums sums;
        auto rows = storage::Executor(*database).run([&](storage::Connection& connection) -> Result<void> {
            auto statement = connection.prepare(sql);
            if (!statement) return fail(storage::repository_error(statement.error()));
            statement->bind(1, id(kHome).to_string()).bind(2, until);
            // The third value is bound just for statements that have a third parameter. It is
            // `from` unless an account is given, and `from` carries a currency code for the
            // monthly changes. An empty account therefore means "use from", not an account without
            // id.
            if (sqlite3_bind_parameter_count(statement->handle()) == 3)
                statement->bind(3, account.empty() ? from : account);
            while (true) {
                auto more = statement->step();
                if (!more) return fail(storage::repository_error(more.error()));
                // A step without a row marks the end of the result and is the one way out of the
                // loop with success.
                if (!*more) return {};
                const auto row = statement->handle();
                const auto text = [&](int column) {
                    // SQLite owns the text and may release it at the next step, so it is copied
                    // into a string before the row is left.
                    return std::string{reinterpret_cast<const char*>(sqlite3_column_text(row, column))};
                };
                // Adding in 128 bits keeps the reference sum exact even where a 64-bit total would
                // overflow. Rows with the same key are merged here, except where the statement has
                // already grouped them.
                sums[{text(0), text(1), text(2)}] += sqlite3_column_int64(row, 3);
            }
        });
        EXPECT_TRUE(rows) << rows.error().debug();
        return sums;
    }

    void generate(std::uint32_t seed) {
        std::mt19937 random{seed};
        // mt19937 yields the same sequence for a seed with any standard library, while
        // std::uniform_int_distribution may not, hence the plain remainder. `below` must be
        // positive. Adding, removing or moving a call shifts all later draws, so a seed then
        // stands for another household.
        const auto pick = [&](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
        const int expenses[] = {kFood, kDining, kLower, kMortgageCat};
        for (int n = kFirst; n <= kLast; ++n) {
            const std::string day = day_of(n);
            const int account = pick(2) == 0 ? kMain : kSavings;
            // Of the 20 values, 0 to 9 give entries with splits, 10 to 12 entries without, 13 to
            // 15 transfers. The rest also depend on n % 3. Since three consecutive ids share a
            // day, each remainder occurs once a day, which allows at most one mortgage payment and
            // one occurrence of the recurring rule per day.
            const int kind = pick(20);
            if (kind < 10) {
                // One to three distinct expense categories, or a salary.
                if (pick(6) == 0) {
                    // One in six of these is income: a positive amount with a single split of the
                    // same size, in a category the spending answers must leave out.
                    const std::int64_t amount = 1 + pick(500000);
                    standard(n, day, amount, {Split{kSalary, amount}}, pick(8) == 0 ? "planned" : "posted", account);
                    continue;
                }
                std::vector<Split> splits;
                std::int64_t total = 0;
                const int first = pick(4);
                const int count = 1 + pick(3);
                // Categories are taken in a row from `first`, which keeps them distinct within an
                // entry, and the loop stops at the end of the array: first = 2 with count = 3
                // gives two splits, not three. The total is added up from the splits, so the entry
                // always equals their sum.
                for (int k = 0; k < count && first + k < 4; ++k) {
                    splits.push_back(Split{expenses[first + k], -(1 + pick(90000))});
                    total += splits.back().amount;
                }
                standard(n, day, total, splits, pick(8) == 0 ? "planned" : "posted", account);
            } else if (kind < 13) {
                // These entries have no split: they count in balances and monthly totals but in no
                // category or group.
                standard(n, day, pick(2) == 0 ? -(1 + pick(9000)) : 1 + pick(9000), {}, "posted", account);
            } else if (kind < 16) {
                transfer(n, day, -(1 + pick(200000)), pick(10) == 0 ? "planned" : "posted");
            } else if (kind < 18 && n % 3 == 0) {
                mortgage_payment(n, day, 50000 + pick(20000), 10000 + pick(9000), std::nullopt, pick(3000));
                // Remembers the first payment alone, which is the one corrected after the loop.
                if (first_mortgage_payment == 0) first_mortgage_payment = n;
            } else if (n % 3 == 1) {
                cancelled_occurrence(n, day, -(1 + pick(120000)));
            } else {
                asset_transfer(n, day);
            }
        }
        // Corrections: moved dates, changed amounts, posted made planned and back.
        for (int k = 0; k < 80; ++k) {
            // The 80 draws may hit the same transaction more than once. The statements skip what
            // may not change: occurrences of a recurring rule keep their date and amount, and an
            // entry that has splits keeps its amount, since tripling it would part it from their
            // sum.
            const int n = kFirst + pick(kLast - kFirst + 1);
            // Reaches 219 days past the start, 2023-08-08, later than any day first drawn. Entries
            // thus cross months and the limits of the periods checked below, and the days they
            // leave must lose their amounts.
            const std::string moved = kStart.add_days(pick(220))->to_iso();
            // clang-format off
            arrange(
                "UPDATE transactions SET transaction_date = '" + moved + "' "
                "WHERE id = " + q(n) + " AND transaction_kind IN ('standard', 'transfer') "
                "AND NOT EXISTS (SELECT 1 FROM recurring_postings WHERE transaction_id = " + q(n) + ");"
                "UPDATE transaction_entries SET amount_minor = amount_minor * 3 "
                "WHERE transaction_id = " + q(n) +
                " AND NOT EXISTS (SELECT 1 FROM transaction_splits WHERE transaction_entry_id = " + q(10000 + n) + ") "
                "AND (SELECT transaction_kind FROM transactions WHERE id = " + q(n) + ") = 'standard' "
                "AND NOT EXISTS (SELECT 1 FROM recurring_postings WHERE transaction_id = " + q(n) + ");");
            // clang-format on
        }
        // A corrected mortgage payment: the bank debit follows the new total.
        if (const int n = first_mortgage_payment; n != 0) {
            // clang-format off
            arrange(
                "BEGIN IMMEDIATE;"
                "INSERT INTO mortgage_payment_adjustment_context VALUES (" + q(n) + ");"
                "INSERT INTO mortgage_payment_corrections "
                "SELECT " + q(82000 + n) + ", d.transaction_id, 1, d.opening_principal_minor, d.principal_minor, "
                "d.interest_minor, d.insurance_minor, d.principal_minor + d.interest_minor + d.insurance_minor, "
                "d.closing_principal_minor, d.principal_minor, d.interest_minor + 500, "
                "d.insurance_minor, d.principal_minor + d.interest_minor + d.insurance_minor + 500, "
                "d.closing_principal_minor, 'EUR', CURRENT_TIMESTAMP "
                "FROM mortgage_payment_details d "
                "WHERE d.transaction_id = " + q(n) + ";"
                "UPDATE transaction_entries SET amount_minor = amount_minor - 500 WHERE transaction_id = " + q(n) + ";"
                "DELETE FROM mortgage_payment_adjustment_context;"
                "COMMIT;");
            // clang-format on
        }
    }

    // 0 means that no payment was drawn, which no transaction can be confused with as ids start at
    // 100. When one is set, its correction adds 500 to the interest and the total and takes the
    // same 500 off the entry, in one database transaction.
    int first_mortgage_payment = 0;

    void check_balances_and_history() {
        // The limits cover the first day alone, the middle of a month, the end of a month and
        // everything. A limit inside a month matters because an answer built from whole months
        // would count too much there.
        for (const char* until : {"2023-01-01", "2023-03-15", "2023-05-31", "9999-12-31"}) {
            SCOPED_TRACE(until);
            auto fast = storage::transaction_page::account_balances(*database, id(kHome), date(until));
            // Both levels are checked, the call's success and the value inside it, before the next
            // line dereferences twice.
            ASSERT_TRUE(fast && *fast);
            EXPECT_EQ(balances_as_sums(**fast), plain(kPlainBalances, until));
            for (const int account_id : {kMain, kSavings}) {
                auto account = account_service::get_account(*database, id(account_id));
                ASSERT_TRUE(account) << account.error().debug();
                auto one = storage::transaction_repository::posted_balance_until(*database, *account, date(until));
                ASSERT_TRUE(one) << one.error().debug();
                const Sums expected = plain(kPlainAccountBalance, until, "", id(account_id).to_string());
                // An account without an entry up to the limit has no key in the map, which must
                // match a balance of 0. Otherwise its entries, all in one currency, make a single
                // key.
                const domain::int128 sum = expected.empty() ? 0 : expected.begin()->second;
                EXPECT_EQ(static_cast<domain::int128>(one->amount_minor), sum);
            }

            auto history = storage::net_worth_history::load_history_rows(*database, id(kHome), date(until));
            ASSERT_TRUE(history) << history.error().debug();
            Sums folded;
            for (const auto& row : *history) {
                // Keeps the account rows and passes over those dated 0001-01-01, which are no
                // entry's day: the entries drawn start in 2023. Several rows may share a day, so
                // the next line adds instead of assigning.
                if (row.part != storage::NetWorthPart::Accounts || row.date == date("0001-01-01")) continue;
                folded[{row.entity.to_string(), row.date.to_iso(), row.currency.code()}] += row.amount;
            }
            EXPECT_EQ(folded, plain(kPlainHistoryEntries, until));

            for (const char* code : {"EUR", "USD"}) {
                const auto currency = *domain::Currency::parse(code);
                auto changes =
                    storage::statistics_repository::account_month_changes(*database, id(kHome), currency, date(until));
                ASSERT_TRUE(changes) << changes.error().debug();
                Sums months;
                for (const auto& row : *changes) {
                    months[{row.entity.to_string(), row.date.to_iso(), row.currency.code()}] += row.amount;
                }
                // The currency code travels in the place of `from` and becomes ?3 of this
                // statement.
                EXPECT_EQ(months, plain(kPlainAccountMonthChanges, until, code));
                // The maps compared above lose the order of the rows, so it is checked separately:
                // by date, then by the account's id as text.
                EXPECT_TRUE(std::is_sorted(changes->begin(), changes->end(), [](const auto& a, const auto& b) {
                    return std::pair{a.date, a.entity.to_string()} < std::pair{b.date, b.entity.to_string()};
                }));
                // One account's are the same rows as that account's among all.
                for (const int account_id : {kMain, kSavings}) {
                    auto one = storage::statistics_repository::account_month_changes(*database, id(kHome), currency,
                                                                                     date(until), id(account_id));
                    ASSERT_TRUE(one) << one.error().debug();
                    std::vector<storage::NetWorthHistoryRow> expected;
                    // copy_if keeps the order, so the answer for one account must match the
                    // filtered rows in sequence as well as in content.
                    std::copy_if(changes->begin(), changes->end(), std::back_inserter(expected),
                                 [&](const auto& row) { return row.entity == id(account_id); });
                    EXPECT_EQ(*one, expected);
                }
            }
        }

        // The trend's entry rows: per date, the entries dated after the previous one and up to it.
        const std::vector<domain::CalendarDate> dates = {date("2023-01-01"), date("2023-03-15"), date("2023-05-31"),
                                                         date("9999-12-31")};
        auto trend = storage::net_worth_trend::rows_at_dates(*database, id(kHome), dates);
        ASSERT_TRUE(trend) << trend.error().debug();
        Sums by_date;
        for (const auto& row : *trend) {
            if (row.part != storage::NetWorthPart::Accounts || row.date == date("0001-01-01")) continue;
            by_date[{row.entity.to_string(), row.date.to_iso(), row.currency.code()}] += row.amount;
        }
        Sums expected;
        for (const auto& [key, sum] : plain(kPlainHistoryEntries, "9999-12-31")) {
            const auto& [account, day, code] = key;
            // Finds the first date on or after the entry's day: 2023-02-10 and 2023-03-15 both go
            // to 2023-03-15, and 2023-03-16 to 2023-05-31. ISO dates compare as text in calendar
            // order. The dates must be ascending, and the last one, 9999-12-31, gives each entry a
            // place.
            const auto slot =
                std::find_if(dates.begin(), dates.end(), [&](const auto& d) { return day <= d.to_iso(); });
            ASSERT_NE(slot, dates.end());
            expected[{account, slot->to_iso(), code}] += sum;
        }
        // Entries that cancel out between two dates leave a sum of 0 on the plain side. The trend
        // must give no row for them, so the zeros are removed from the expected side and not from
        // the answer.
        std::erase_if(expected, [](const auto& one) { return one.second == 0; });
        EXPECT_EQ(by_date, expected);
    }
};

// The key is the category's id or the group's name, depending on the call, and matches the first
// column of the corresponding plain statement.
Sums spending_as_sums(const std::vector<storage::SpendingTotal>& totals) {
    Sums sums;
    for (const auto& total : totals) sums[{total.key, "", total.currency.code()}] = total.amount_minor;
    return sums;
}

TEST_P(LedgerFastAnswersTest, EveryFastAnswerEqualsThePlainComputation) {
    {
        generate(GetParam());
        // Asks for at least two balances before comparing anything, because two empty answers
        // would also be equal and prove nothing.
        ASSERT_GT(plain(kPlainBalances, "9999-12-31").size(), 1u);

        check_balances_and_history();

        // Single months, a span of six months and the whole calendar: short and long periods may
        // be answered in different ways, and both must agree with the plain sums.
        const std::vector<std::pair<std::string, std::string>> periods = {{"2023-01-01", "2023-01-31"},
                                                                          {"2023-03-01", "2023-03-31"},
                                                                          {"2023-06-01", "2023-06-30"},
                                                                          {"2023-02-01", "2023-07-31"},
                                                                          {"0001-01-01", "9999-12-31"}};
        for (const auto& [from, to] : periods) {
            SCOPED_TRACE(from + ".." + to);
            auto categories = storage::budget_repository::category_spending(*database, id(kHome), date(from), date(to));
            ASSERT_TRUE(categories) << categories.error().debug();
            // plain() takes the last day before the first, the reverse of the repository call.
            // Swapped, BETWEEN would match nothing for these periods.
            EXPECT_EQ(spending_as_sums(*categories), plain(kPlainCategorySpending, to, from));
            auto groups = storage::budget_repository::group_spending(*database, id(kHome), date(from), date(to));
            ASSERT_TRUE(groups) << groups.error().debug();
            EXPECT_EQ(spending_as_sums(*groups), plain(kPlainGroupSpending, to, from));

            auto monthly = storage::transaction_repository::monthly_totals(*database, id(kHome), date(from), date(to));
            ASSERT_TRUE(monthly) << monthly.error().debug();
            // The plain statement goes through the repository's own row decoder, so both sides
            // have the same type. The comparison therefore tests the figures and not the decoding.
            auto expected = storage::Executor(*database).run([&](storage::Connection& connection) {
                return storage::query_all(connection, kPlainMonthlyTotals,
                                          storage::transaction_repository::monthly_totals_from_row,
                                          id(kHome).to_string(), from, to);
            });
            ASSERT_TRUE(expected) << expected.error().debug();
            EXPECT_EQ(*monthly, *expected);
        }

        // Budget progress: the net of each line's splits, never below nothing spent.
        // clang-format off
        arrange(
            "DELETE FROM budget_lines; "
            "DELETE FROM budget_group_lines; "
            "DELETE FROM budgets;"
            "INSERT INTO budgets (id, household_id, year, month) VALUES (" + q(90) + ", " + q(kHome) + ", 2023, 3);");
        // clang-format on
        int line_id = 91;
        // One line of March for each category that generate() spends on, with ids 91 to 94. The
        // group lines of April carry on from 95.
        for (const int category : {kFood, kDining, kLower, kMortgageCat}) {
            // clang-format off
            arrange("INSERT INTO budget_lines (id, budget_id, category_id, planned_minor, currency_code) VALUES "
                    "(" + q(line_id++) + ", " + q(90) + ", " + q(category) + ", 100000, 'EUR');");
            // clang-format on
        }
        // Group lines and category lines of one group cannot share a month.
        // clang-format off
        arrange(
            "INSERT INTO budgets (id, household_id, year, month) VALUES (" + q(89) + ", " + q(kHome) + ", 2023, 4);");
        // clang-format on
        for (const char* group : {"Maison", "maison", "Crédits"}) {
            // clang-format off
            arrange("INSERT INTO budget_group_lines (id, budget_id, group_key, planned_minor, currency_code) VALUES "
                    "(" + q(line_id++) + ", " + q(89) + ", '" + group + "', 100000, 'EUR');");
            // clang-format on
        }
        // Turns a signed net into an amount spent: splits of -3000 and +500 net to -2500 and give
        // 2500, while a net of +500 gives 0, as does a key without rows. The key must match
        // exactly, so "Maison" and "maison" are two groups with separate sums.
        const auto spent_of = [](const Sums& sums, const std::string& key) {
            const auto found = sums.find({key, "", "EUR"});
            const domain::int128 net = found == sums.end() ? 0 : found->second;
            return static_cast<std::int64_t>(net < 0 ? -net : 0);
        };
        const Sums category_rows = plain(kPlainCategorySpending, "2023-03-31", "2023-03-01");
        auto lines = budget_service::spending_by_category(*database, 2023, 3);
        ASSERT_TRUE(lines) << lines.error().debug();
        // Each budget line must come back, even one with nothing spent. Without the count, a
        // missing line would go unnoticed by the loop that follows.
        ASSERT_EQ(lines->size(), 4u);
        for (const auto& line : *lines) {
            EXPECT_EQ(line.spent().amount_minor, spent_of(category_rows, line.category_id().to_string()));
        }
        const Sums group_rows = plain(kPlainGroupSpending, "2023-04-30", "2023-04-01");
        auto groups = budget_service::spending_by_group(*database, 2023, 4);
        ASSERT_TRUE(groups) << groups.error().debug();
        ASSERT_EQ(groups->size(), 3u);
        for (const auto& group : *groups) EXPECT_EQ(group.spent.amount_minor, spent_of(group_rows, group.group_key));

        // Rows of another household (only a damaged or foreign file holds them)
        // send the balances and the long periods' spending down the walk instead
        // of the subtraction.
        add_other_household_transaction(900, "2023-02-01");
        // The plain statements filter on the household, so the expected sums stay those of kHome:
        // the added transaction must change how the answer is reached and not the answer.
        check_balances_and_history();
        // Spending is checked again over the whole calendar, by category and by group, as the long
        // period is what takes the other way.
        for (const bool by_group : {false, true}) {
            auto whole = by_group ? storage::budget_repository::group_spending(*database, id(kHome), date("0001-01-01"),
                                                                               date("9999-12-31"))
                                  : storage::budget_repository::category_spending(
                                        *database, id(kHome), date("0001-01-01"), date("9999-12-31"));
            ASSERT_TRUE(whole) << whole.error().debug();
            EXPECT_EQ(spending_as_sums(*whole),
                      plain(by_group ? kPlainGroupSpending : kPlainCategorySpending, "9999-12-31", "0001-01-01"));
        }
    }
}

// Each seed runs the test on a household of its own. GoogleTest names the runs by position, so a
// failure ending in /1 belongs to seed 2024. Another seed here is enough to cover another
// household.
INSTANTIATE_TEST_SUITE_P(Seeds, LedgerFastAnswersTest, ::testing::Values(11u, 2024u, 77777u));

}  // namespace
}  // namespace quillmoor::application
