/*
 * Checks how transactions stored in SQLite come back as domain objects: in pages ordered newest
 * first, as recent activity, and as a range of planned operations. The tests write rows through
 * fixture helpers or raw SQL, load them, and mostly compare the numbers in the row ids with an
 * expected order. A parameterised suite adds one malformed row beside good ones and expects the
 * whole load to fail. Other tests ask SQLite for its query plan and match the text, so they depend
 * on the index names, the table aliases and the wording of the plan.
 */
#include "quillmoor/storage/transaction_page.hpp"
#include "quillmoor/storage/transaction_page_recent.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "quillmoor/storage/posted_entry_scan.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
#include "quillmoor/testing/ledger_rows_fixture.hpp"

namespace quillmoor::storage {
namespace {

using namespace testing;
using application::ApplicationError;
using domain::DomainError;
using domain::TransactionStatus;
using transaction_page::PageStatement;
using transaction_page::TransactionCategoryFilter;
using transaction_page::TransactionPage;
using transaction_page::TransactionPageCursor;
using transaction_page::TransactionPageQuery;
using transaction_page::TransactionPeriodFilter;

using TransactionPageTest = LedgerRowsTest;

TEST_F(TransactionPageTest, EmptyHouseholdGivesAnEmptyPage) {
    // Nothing has been written, and that is a normal result: a page without items and without a
    // cursor, not an error.
    const auto page = load(query());
    EXPECT_TRUE(page.items.empty());
    EXPECT_FALSE(page.has_more);
    EXPECT_FALSE(page.next_cursor);
}

TEST_F(TransactionPageTest, RebuildsEveryKindNewestFirst) {
    // Related ids follow from the transaction number by an offset: 10000 for its first entry,
    // 20000 for the second entry of a transfer, 40000 for an asset movement. Transaction 100 thus
    // has entry 10100, and 103 has movement 40103. The spaces around the label are there to show
    // that it comes back trimmed.
    standard(100, "2024-03-01", -3000, {{kDining, -1000}, {kFood, -2000}}, "posted", kMain, "  Market  ");
    standard(101, "2024-03-02", 250000, {}, "planned");
    transfer(102, "2024-03-03", -5000);
    asset_transfer(103, "2024-03-04");

    const auto page = load(query());
    ASSERT_EQ(numbers(page), (std::vector<int>{103, 102, 101, 100}));

    const auto* fund = page.items[0].asset_transfer();
    ASSERT_NE(fund, nullptr);
    EXPECT_EQ(fund->header.kind(), domain::TransactionKind::AssetTransfer);
    EXPECT_EQ(fund->header.status(), TransactionStatus::Posted);
    EXPECT_EQ(fund->entry.amount.amount_minor, -5000);
    EXPECT_EQ(fund->asset_id, id(kFund));
    EXPECT_EQ(fund->movement_id, id(40103));

    const auto* move = page.items[1].transfer();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->source_entry().account_id, id(kMain));
    EXPECT_EQ(move->destination_entry().account_id, id(kSavings));
    EXPECT_EQ(move->destination_entry().amount.amount_minor, 5000);

    // A standard transaction may have no splits at all and then comes back with an empty list.
    // Where there are splits they must add up to the entry, as -1000 and -2000 do for the -3000 of
    // transaction 100.
    const auto* planned = page.items[2].standard();
    ASSERT_NE(planned, nullptr);
    EXPECT_EQ(planned->header().status(), TransactionStatus::Planned);
    EXPECT_TRUE(planned->splits().empty());

    const auto* market = page.items[3].standard();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->header().label(), "Market");
    EXPECT_EQ(market->header().household_id(), id(kHome));
    EXPECT_EQ(market->header().transaction_date(), date("2024-03-01"));
    EXPECT_EQ(market->entry().id, id(10100));
    EXPECT_EQ(market->entry().amount, (domain::Money{domain::Currency::parse("EUR").value(), -3000}));
    ASSERT_EQ(market->splits().size(), 2u);
    // Split-id order, not insertion order of the categories.
    EXPECT_EQ(market->splits()[0].category_id, id(kDining));
    EXPECT_EQ(market->splits()[1].category_id, id(kFood));
    EXPECT_EQ(market->splits()[1].transaction_entry_id, id(10100));
}

TEST_F(TransactionPageTest, TransferDestinationIsThePositiveEntry) {
    transfer(100, "2024-03-01", 5000);   // +50 first in id order
    transfer(101, "2024-03-02", -5000);  // -50 first
    const auto page = load(query());
    ASSERT_EQ(page.items.size(), 2u);
    // Item 1 is the older transaction, 100. Its entry 10100 holds +5000 and is the destination
    // although it comes first by id; in 101 the signs are swapped, so 20101 is the destination.
    // The sign decides, not the order of the entries.
    EXPECT_EQ(page.items[1].transfer()->destination_entry().id, id(10100));
    EXPECT_EQ(page.items[1].transfer()->source_entry().id, id(20100));
    EXPECT_EQ(page.items[0].transfer()->destination_entry().id, id(20101));
    EXPECT_EQ(page.items[0].transfer()->source_entry().id, id(10101));
}

TEST_F(TransactionPageTest, LeavesOutOpeningsCancelledPostingsAndOtherHouseholds) {
    standard(100, "2024-03-01", -1000);
    opening(101, "2024-03-02", 90000, kSavings);
    // A posted recurring payment, then cancelled.
    standard(102, "2024-03-03", -8000);
    // clang-format off
    arrange("INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, "
            "currency_code, category_id, frequency, start_date, end_date, active) VALUES "
            "(" + q(63) + ", " + q(kHome) + ", " + q(kMain) + ", 'Rent', "
            "-8000, 'EUR', NULL, 'monthly', '2024-01-03', NULL, 1);"
            "INSERT INTO recurring_postings VALUES (" + q(63) + ", '2024-03-03', " + q(102) + ", NULL);"
            "INSERT INTO recurring_standard_cancellations VALUES "
            "(" + q(64) + ", " + q(102) + ", " + q(63) + ", '2024-03-03', -8000, 'EUR', CURRENT_TIMESTAMP);");
    // clang-format on
    add_other_household_transaction(103, "2024-03-04");

    EXPECT_EQ(ids(query()), (std::vector<int>{100}));
}

TEST_F(TransactionPageTest, PageSizeIsCapped) {
    // 600 posted standard transactions, three per day.
    // clang-format off
    arrange("WITH RECURSIVE n(x) AS (SELECT 1000 UNION ALL SELECT x + 1 FROM n WHERE x < 1599) "
            "INSERT INTO transactions SELECT printf('a0000000-0000-4000-8000-%012d', x), " + q(kHome) + ", "
            "date('2020-01-01', '+' || (x / 3) || ' days'), 'posted', 'Bulk', 'standard' FROM n;"
            "WITH RECURSIVE n(x) AS (SELECT 1000 UNION ALL SELECT x + 1 FROM n WHERE x < 1599) "
            "INSERT INTO transaction_entries SELECT printf('a0000000-0000-4000-8000-%012d', x + 100000), "
            "printf('a0000000-0000-4000-8000-%012d', x), " + q(kMain) + ", -100, 'EUR' FROM n;");
    // clang-format on
    const TransactionPeriodFilter posted{TransactionStatus::Posted, date("2000-01-01"), date("2100-01-01")};
    // The bulk rows are all posted, so this period matches none of them. Its case shows that the
    // limit comes from the request and not from the number of rows found.
    const TransactionPeriodFilter planned{TransactionStatus::Planned, date("2000-01-01"), date("2100-01-01")};
    // Here limit is what effective_limit must answer and items is how many rows the page then
    // holds. They differ when fewer rows match than the limit allows.
    struct Case {
        std::uint16_t page_size;
        std::optional<TransactionPeriodFilter> period;
        std::int64_t limit;
        std::size_t items;
    };
    // Without a period the limit stops at 200, and a planned period keeps that; a posted period
    // raises it to 500. A page size of 0 counts as 1. Size 300 shows the difference: 300 rows with
    // the posted period, 200 without one. The 600 stored rows are enough to fill even the largest
    // limit.
    const Case cases[] = {
        {0, std::nullopt, 1, 1}, {1, std::nullopt, 1, 1}, {1000, std::nullopt, 200, 200}, {1000, posted, 500, 500},
        {1000, planned, 200, 0}, {300, posted, 300, 300}, {300, std::nullopt, 200, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page_size);
        auto request = query(c.page_size);
        request.period = c.period;
        EXPECT_EQ(transaction_page::effective_limit(request), c.limit);
        EXPECT_EQ(load(request).items.size(), c.items);
    }
}

TEST_F(TransactionPageTest, ProbeDecidesHasMoreAndCursor) {
    standard(100, "2024-03-01", -100);
    standard(101, "2024-03-02", -100);
    standard(102, "2024-03-03", -100);

    // With probe_more off, the page does not report whether a row lies beyond it: has_more is
    // false and there is no cursor. A caller that turns the probe off must not read this as the
    // end of the list.
    auto exact = query(3);
    exact.probe_more = false;
    const auto without_probe = load(exact);
    EXPECT_EQ(without_probe.items.size(), 3u);
    EXPECT_FALSE(without_probe.has_more);
    EXPECT_FALSE(without_probe.next_cursor);

    auto fewer = query(2);
    fewer.probe_more = false;
    EXPECT_FALSE(load(fewer).has_more);  // even with a row beyond the page

    // Three rows and a page of two: 100 lies beyond, so has_more is true, but 100 is not among the
    // items. The cursor names the last row returned, 101, and not the first one left out.
    const auto probed = load(query(2));
    EXPECT_EQ(numbers(probed), (std::vector<int>{102, 101}));
    EXPECT_TRUE(probed.has_more);
    EXPECT_EQ(probed.next_cursor, (TransactionPageCursor{date("2024-03-02"), id(101)}));

    // A page that is exactly full with nothing behind it has no more. Counting the items alone
    // could not tell this from the case above.
    const auto whole = load(query(3));
    EXPECT_EQ(whole.items.size(), 3u);
    EXPECT_FALSE(whole.has_more);
    EXPECT_FALSE(whole.next_cursor);
}

TEST_F(TransactionPageTest, EqualDatesOrderByIdAndTheCursorIsStrict) {
    standard(105, "2024-03-01", -100);
    standard(107, "2024-03-01", -100);
    standard(106, "2024-02-28", -100);
    standard(104, "2024-03-02", -100);
    // The date decides first and the id only among equal dates, both descending. So 104 leads
    // although its id is the lowest, and 106 comes last although its id is higher than that of
    // 105.
    EXPECT_EQ(ids(query()), (std::vector<int>{104, 107, 105, 106}));

    auto after = query();
    // The row named by the cursor is left out, and so is what comes before it in the list. After
    // (2024-03-01, 107) come 105, with the same date and a lower id, and 106, with an earlier
    // date. An id comparison alone would also let 104 back in.
    after.cursor = TransactionPageCursor{date("2024-03-01"), id(107)};
    EXPECT_EQ(ids(after), (std::vector<int>{105, 106}));
    after.cursor = TransactionPageCursor{date("2024-03-01"), id(105)};
    EXPECT_EQ(ids(after), (std::vector<int>{106}));
    after.cursor = TransactionPageCursor{date("2024-02-28"), id(106)};
    const auto past_the_end = load(after);
    EXPECT_TRUE(past_the_end.items.empty());
    EXPECT_FALSE(past_the_end.has_more);
}

TEST_F(TransactionPageTest, WalkingPagesVisitsEveryRowOnce) {
    // Runs of equal dates that straddle page boundaries.
    std::vector<int> expected;
    // Seventeen rows: five on 2024-05-01, then six on each of the other two dates. With pages of
    // four, the second page holds 102, the last row of May, and then 115, 112 and 109 of April, so
    // its cursor falls inside a run of equal dates.
    for (int n = 100; n < 117; ++n)
        standard(n, n % 3 == 0 ? "2024-05-01" : n % 3 == 1 ? "2024-04-01" : "2024-03-01", -1);
    // The expected order is built by hand from the same rule: dates from newest to oldest, and
    // within a date the numbers from high to low.
    for (const char* day : {"2024-05-01", "2024-04-01", "2024-03-01"}) {
        for (int n = 116; n >= 100; --n) {
            if ((n % 3 == 0 ? "2024-05-01" : n % 3 == 1 ? "2024-04-01" : "2024-03-01") == std::string_view{day}) {
                expected.push_back(n);
            }
        }
    }
    std::vector<int> seen;
    auto request = query(4);
    int pages = 0;
    while (true) {
        const auto page = load(request);
        ++pages;
        for (int n : numbers(page)) seen.push_back(n);
        if (!page.has_more) {
            EXPECT_FALSE(page.next_cursor);
            break;
        }
        ASSERT_TRUE(page.next_cursor);
        // The cursor has to name the last row of its page. One row earlier and that row would come
        // twice; one row later and a row would be skipped.
        EXPECT_EQ(page.next_cursor->id, page.items.back().header().id());
        request.cursor = page.next_cursor;
        // Keeps the test from looping for ever if a cursor did not move on. The limit lies well
        // above the five pages expected.
        ASSERT_LT(pages, 10);
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(pages, 5);  // 4 + 4 + 4 + 4 + 1
}

TEST_F(TransactionPageTest, AccountFilterKeepsEitherSideOfATransfer) {
    standard(100, "2024-03-01", -100, {}, "posted", kMain);
    standard(101, "2024-03-02", -100, {}, "posted", kSavings);
    // The two transfers have opposite signs, so each account is the source of one and the
    // destination of the other. A filter that looked at one side only would lose a transfer for
    // each account, and a match on both entries must still list the transfer once.
    transfer(102, "2024-03-03", -500, "posted", kMain, kSavings);
    transfer(103, "2024-03-04", 500, "posted", kMain, kSavings);
    auto request = query();
    request.account_id = id(kSavings);
    EXPECT_EQ(ids(request), (std::vector<int>{103, 102, 101}));
    request.account_id = id(kMain);
    EXPECT_EQ(ids(request), (std::vector<int>{103, 102, 100}));
    // An account id that no row uses gives an empty page, not an error.
    request.account_id = id(99);
    EXPECT_TRUE(ids(request).empty());
}

TEST_F(TransactionPageTest, CategoryFilterMatchesSplitsAndMortgagePayments) {
    standard(100, "2024-03-01", -3000, {{kFood, -1000}, {kDining, -2000}});
    standard(101, "2024-03-02", -1000, {{kLower, -1000}});
    standard(102, "2024-03-03", 9000, {{kSalary, 9000}});
    standard(103, "2024-03-04", -1000);
    transfer(104, "2024-03-05", -500);
    asset_transfer(105, "2024-03-06");
    // Both payments carry a Food split; only their payment category counts for them.
    mortgage_payment(106, "2024-03-07", 70000, 20000);           // the preset category
    mortgage_payment(107, "2024-03-08", 70000, 20000, kDining);  // its own category

    // The name is only printed when a case fails; the filter under test is in the second field.
    struct Case {
        const char* name;
        TransactionCategoryFilter filter;
        std::vector<int> expected;
    };
    // Payments 106 and 107 match Food through their split. Besides that, 107 matches its own
    // category, Dining, while 106 names none and falls back to the preset one, which therefore
    // does not list 107. Group names are compared exactly: "maison" finds only 101, which "Maison"
    // leaves out, and "Credits" without the accent finds nothing.
    const Case cases[] = {
        {"food", TransactionCategoryFilter::category(id(kFood)), {107, 106, 100}},
        {"dining", TransactionCategoryFilter::category(id(kDining)), {107, 100}},
        {"mortgage preset", TransactionCategoryFilter::category(id(kMortgageCat)), {106}},
        {"salary", TransactionCategoryFilter::category(id(kSalary)), {102}},
        {"unknown", TransactionCategoryFilter::category(id(99)), {}},
        {"group Maison", TransactionCategoryFilter::group("Maison"), {107, 106, 100}},
        {"group maison", TransactionCategoryFilter::group("maison"), {101}},
        {"group Credits", TransactionCategoryFilter::group("Credits"), {}},
        {"group Crédits", TransactionCategoryFilter::group("Crédits"), {106}},
    };
    for (const auto& c : cases) {
        auto request = query();
        request.category = c.filter;
        EXPECT_EQ(ids(request), c.expected) << c.name;
    }
}

TEST_F(TransactionPageTest, MortgagePaymentWithoutPresetCategoryMatchesOnlyItsSplits) {
    // With the preset key gone, a payment that names no category has none to fall back on. The
    // category row itself still exists, so the first filter below uses a valid id and still finds
    // nothing.
    arrange("UPDATE categories SET preset_key = NULL WHERE id = " + q(kMortgageCat));
    mortgage_payment(100, "2024-03-07", 70000, 20000);
    auto request = query();
    request.category = TransactionCategoryFilter::category(id(kMortgageCat));
    EXPECT_TRUE(ids(request).empty());
    request.category = TransactionCategoryFilter::category(id(kFood));
    EXPECT_EQ(ids(request), (std::vector<int>{100}));
}

TEST_F(TransactionPageTest, PeriodFilterKeepsOneStatusWithinItsDates) {
    standard(100, "2024-02-29", -100);
    standard(101, "2024-03-01", -100);
    standard(102, "2024-03-15", -100, {}, "planned");
    transfer(103, "2024-03-16", -500);
    transfer(104, "2024-03-17", -500, "planned");
    asset_transfer(105, "2024-03-18");
    mortgage_payment(106, "2024-03-19", 70000, 20000);
    standard(107, "2024-03-31", -100);
    standard(108, "2024-04-01", -100, {}, "planned");

    struct Case {
        const char* name;
        TransactionPeriodFilter period;
        std::vector<int> expected;
    };
    // Both ends of the period count: 101 lies on its first day and 107 on its last. The posted
    // case leaves out transfer 103, asset transfer 105 and mortgage payment 106, although their
    // dates fit, while the planned case does keep transfer 104. A period whose start lies after
    // its end is no error and matches nothing.
    const Case cases[] = {
        {"posted", {TransactionStatus::Posted, date("2024-03-01"), date("2024-03-31")}, {107, 101}},
        {"planned", {TransactionStatus::Planned, date("2024-03-01"), date("2024-03-31")}, {104, 102}},
        {"one day", {TransactionStatus::Posted, date("2024-02-29"), date("2024-02-29")}, {100}},
        {"reversed", {TransactionStatus::Posted, date("2024-03-31"), date("2024-03-01")}, {}},
    };
    for (const auto& c : cases) {
        auto request = query();
        request.period = c.period;
        EXPECT_EQ(ids(request), c.expected) << c.name;
    }
}

TEST_F(TransactionPageTest, FiltersCombineWithTheCursor) {
    // All ten rows share a date, so only the id orders them. The odd numbers are on kMain, which
    // leaves 109, 107, 105, 103 and 101 for the filters below.
    for (int n = 100; n < 110; ++n)
        standard(n, "2024-03-01", -100, {{kFood, -100}}, "posted", n % 2 ? kMain : kSavings);
    auto request = query(2);
    request.account_id = id(kMain);
    request.category = TransactionCategoryFilter::group("Maison");
    request.period = TransactionPeriodFilter{TransactionStatus::Posted, date("2024-03-01"), date("2024-03-01")};
    const auto first = load(request);
    EXPECT_EQ(numbers(first), (std::vector<int>{109, 107}));
    // The filters stay set while the cursor moves on. The second page must go on with 105 and 103
    // and not let in the even numbers of the other account.
    request.cursor = first.next_cursor;
    EXPECT_EQ(ids(request), (std::vector<int>{105, 103}));
}

TEST_F(TransactionPageTest, RunsInsideTheCallersTransactionWithoutEndingIt) {
    standard(100, "2024-03-01", -100);
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    // This load_page takes a transaction that the caller has already begun, where the other tests
    // pass the database. The caller goes on using it afterwards, so the load may neither commit
    // nor roll back.
    auto transaction = TransactionGuard::deferred(borrowed->get());
    ASSERT_TRUE(transaction);
    auto page = transaction_page::load_page(*transaction, query());
    ASSERT_TRUE(page) << page.error().debug();
    EXPECT_EQ(page->items.size(), 1u);
    // SQLite leaves autocommit mode while a transaction is open, so false here means that the
    // caller's transaction is still running.
    EXPECT_FALSE(borrowed->get().in_autocommit());
}

// One bad row fails the whole page; nothing partial comes back.
struct BadRowCase {
    // Also becomes part of the test's name, with its spaces replaced, so it has to be unique and
    // otherwise made of letters, digits and underscores.
    const char* name;
    // SQL that writes the bad row, run after two good rows are in place.
    std::string setup;
    std::optional<DomainError::Kind> domain;  // none: Repository
};

// GoogleTest finds this function through the type of its argument, so it has to stay in the same
// namespace as BadRowCase. Without it a failure would print the bytes of the struct instead of the
// name.
void PrintTo(const BadRowCase& c, std::ostream* out) { *out << c.name; }

std::vector<BadRowCase> bad_row_cases() {
    // The three strings are statements left open on purpose. Each case closes tx with a date, a
    // status, a label and a kind, and closes an entry with an amount and a currency, so only what
    // is wrong with the row stands out. The bad transaction is number 200, with entries 10200 and
    // 20200.
    const std::string tx = "INSERT INTO transactions VALUES (" + q(200) + ", " + q(kHome) + ", ";
    const std::string entry = "INSERT INTO transaction_entries VALUES (" + q(10200) + ", " + q(200) + ", " + q(kMain);
    // The second entry lies on another account than the first. The case for a transfer within one
    // account therefore writes its own statement with kMain instead.
    const std::string second_entry =
        "INSERT INTO transaction_entries VALUES (" + q(20200) + ", " + q(200) + ", " + q(kSavings);
    // clang-format off
    return {
        {"impossible date", tx + "'2024-02-30', 'posted', 'Bad', 'standard');" + entry + ", -1, 'EUR');", {}},
        {"date in another form", tx + "'01/03/2024', 'posted', 'Bad', 'standard');" + entry + ", -1, 'EUR');", {}},
        {"id that is no identifier",
         "INSERT INTO transactions VALUES "
         "('zzzzzzzz-0000-4000-8000-000000000200', " + q(kHome) + ", '2024-03-05', 'posted', 'Bad', 'standard');"
         "INSERT INTO transaction_entries VALUES "
         "(" + q(10200) + ", 'zzzzzzzz-0000-4000-8000-000000000200', " + q(kMain) + ", -1, 'EUR');",
         {}},
        {"no entry", tx + "'2024-03-05', 'posted', 'Bad', 'standard');", {}},
        {"standard with two entries",
         tx + "'2024-03-05', 'posted', 'Bad', 'standard');" + entry + ", -1, 'EUR');" + second_entry + ", 1, 'EUR');",
         {}},
        {"transfer with one entry", tx + "'2024-03-05', 'posted', 'Bad', 'transfer');" + entry + ", -1, 'EUR');", {}},
        {"transfer without a positive entry",
         tx + "'2024-03-05', 'posted', 'Bad', 'transfer');" + entry + ", -1, 'EUR');" + second_entry + ", -1, 'EUR');",
         {}},
        {"transfer with a split",
         tx + "'2024-03-05', 'posted', 'Bad', 'transfer');" + entry + ", -1, 'EUR');" + second_entry + ", 1, 'EUR');"
         "INSERT INTO transaction_splits VALUES (" + q(30200) + ", " + q(10200) + ", " + q(kFood) + ", -1, 'EUR');",
         {}},
        {"asset transfer without movement",
         tx + "'2024-03-05', 'posted', 'Bad', 'asset_transfer');" + entry + ", -1, 'EUR');",
         {}},
        {"planned asset transfer",
         tx + "'2024-03-05', 'planned', 'Bad', 'asset_transfer');" + entry + ", -1, 'EUR');",
         {}},
        {"transfer amounts that do not cancel out",
         tx + "'2024-03-05', 'posted', 'Bad', 'transfer');" + entry + ", -1, 'EUR');" + second_entry + ", 2, 'EUR');",
         DomainError::Kind::TransferAmountMismatch},
        {"transfer within one account",
         tx + "'2024-03-05', 'posted', 'Bad', 'transfer');" + entry + ", -1, 'EUR');" +
             "INSERT INTO transaction_entries VALUES (" + q(20200) + ", " + q(200) + ", " + q(kMain) + ", 1, 'EUR');",
         DomainError::Kind::SameTransferAccount},
        {"splits that do not add up",
         tx + "'2024-03-05', 'posted', 'Bad', 'standard');" + entry + ", -5, 'EUR');" +
             "INSERT INTO transaction_splits VALUES (" + q(30200) + ", " + q(10200) + ", " + q(kFood) + ", -1, 'EUR');",
         DomainError::Kind::SplitAmountMismatch},
        // SQLite trims spaces only; the label's no-break space trims to nothing.
        {"label of white space", tx + "'2024-03-05', 'posted', char(160), 'standard');" + entry + ", -1, 'EUR');",
         DomainError::Kind::InvalidTransactionLabel},
        {"currency the domain refuses",
         "INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
         "(" + q(13) + ", " + q(kHome) + ", 'Odd', 'cash', 'E1R');" +
         tx + "'2024-03-05', 'posted', 'Bad', 'standard');" +
         "INSERT INTO transaction_entries VALUES (" + q(10200) + ", " + q(200) + ", " + q(13) + ", -1, 'E1R');",
         DomainError::Kind::InvalidCurrency},
    };
    // clang-format on
}

class BadRowTest : public LedgerRowsTest, public ::testing::WithParamInterface<BadRowCase> {};

TEST_P(BadRowTest, FailsTheWholePage) {
    const BadRowCase& c = GetParam();
    // Two good rows, older and newer than the 2024-03-05 that most cases use. They could have been
    // returned, so an error shows that the load does not skip the bad row and carry on.
    standard(100, "2024-03-01", -100);
    standard(101, "2024-03-09", -100);
    arrange("PRAGMA foreign_keys = OFF;" + c.setup + "PRAGMA foreign_keys = ON;");
    auto page = transaction_page::load_page(*database, query());
    // The message is only built when the assertion fails, that is when there is a page; reading
    // page->items is therefore valid there.
    ASSERT_FALSE(page) << "a page of " << page->items.size();
    // A domain kind is set where the stored values can be read but the domain rules refuse the
    // result, such as amounts of -1 and 2 in a transfer. The other cases have to end as a
    // Repository error.
    if (c.domain) {
        ASSERT_EQ(page.error().kind(), ApplicationError::Kind::Domain) << page.error().debug();
        EXPECT_EQ(page.error().domain_error()->kind(), *c.domain) << page.error().debug();
    } else {
        EXPECT_EQ(page.error().kind(), ApplicationError::Kind::Repository) << page.error().debug();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, BadRowTest, ::testing::ValuesIn(bad_row_cases()),
                         [](const ::testing::TestParamInfo<BadRowCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in the name
                             // of a parameterised test. Only spaces are replaced here, so a case
                             // name with a hyphen or a comma would not be accepted.
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (ch == ' ') ch = '_';
                             }
                             return name;
                         });

// The plan of a statement with its bound values: its top-level lines (the statement
// itself, not its subqueries), then every line.
template <typename Connection>
std::pair<std::string, std::string> plan_of_statement(Connection& connection, const PageStatement& statement) {
    auto prepared = connection.prepare("EXPLAIN QUERY PLAN " + statement.sql);
    EXPECT_TRUE(prepared);
    std::pair<std::string, std::string> plan;
    if (!prepared) return plan;
    // SQLite numbers its parameters from 1, hence the step before the bind. The values have to be
    // stored in the order of the placeholders in the SQL.
    int index = 0;
    for (const auto& parameter : statement.parameters) {
        ++index;
        std::visit([&](const auto& value) { prepared->bind(index, value); }, parameter);
    }
    while (true) {
        auto more = prepared->step();
        // An error and the end of the rows both end the loop. After an error the plan is short or
        // empty, and the checks that look for an index then fail.
        if (!more || !*more) break;
        const std::string line = prepared->row().text("detail").value_or("?") + "\n";
        // Each row of the plan names its parent, and 0 marks the top level. A parent that cannot
        // be read becomes -1, so its line is kept in the full plan only.
        if (prepared->row().int64("parent").value_or(-1) == 0) plan.first += line;
        plan.second += line;
    }
    return plan;
}

// The page statements seek through the schema's indexes and never sort.
TEST_F(TransactionPageTest, PageStatementsUseTheIndexes) {
    auto plan_of = [&](const TransactionPageQuery& request) {
        return plan_of_statement(raw->connection(), transaction_page::page_statement(request));
    };
    // The other requests are copies of this one, so they all carry a cursor. That matters for the
    // check below, which expects the index search to be narrowed by more than the household.
    auto deep = query();
    deep.cursor = TransactionPageCursor{date("2024-03-01"), id(100)};
    auto by_account = deep;
    by_account.account_id = id(kMain);
    auto by_category = deep;
    by_category.category = TransactionCategoryFilter::group("Maison");
    auto by_category_id = deep;
    by_category_id.category = TransactionCategoryFilter::category(id(kFood));
    auto posted = deep;
    posted.period = TransactionPeriodFilter{TransactionStatus::Posted, date("2024-01-01"), date("2024-12-31")};

    for (const auto* request : {&deep, &by_account, &by_category, &by_category_id, &posted}) {
        const auto [top, all] = plan_of(*request);
        // The first line of the plan is the outer loop, so t has to be the table that drives the
        // query. The open "AND" at the end requires a second bound on the index besides the
        // household.
        EXPECT_TRUE(top.starts_with("SEARCH t USING INDEX transactions_household_date_index (household_id=? AND"))
            << all;
        // A temporary B-tree at the top level would mean that SQLite sorts or groups the page
        // itself, and so reads the matching rows before it can return the first. Only the top
        // lines are checked, because a subquery may build one for its own list.
        EXPECT_EQ(top.find("TEMP B-TREE"), std::string::npos) << all;
        // The line break is part of the search: it finds a bare scan of the table t and no longer
        // line that starts the same way.
        EXPECT_EQ(all.find("SCAN t\n"), std::string::npos) << all;
    }
    const auto by_account_plan = plan_of(by_account).second;
    EXPECT_NE(by_account_plan.find("transaction_entries_account_transaction_index (account_id=? AND transaction_id=?)"),
              std::string::npos)
        << by_account_plan;
    // The category's transactions are gathered once, as a list each row is
    // tested against, from the category's splits through their index: never a
    // walk of the category's splits for each row.
    for (const auto* request : {&by_category, &by_category_id}) {
        const auto plan = plan_of(*request).second;
        const auto list = plan.find("LIST SUBQUERY");
        EXPECT_NE(list, std::string::npos) << plan;
        // The search starts at the position of the list, so an earlier line about the same index
        // does not count. If there is no list, the position is npos and this check fails as well.
        EXPECT_NE(plan.find("SEARCH s USING INDEX transaction_splits_category_id_index (category_id=?)", list),
                  std::string::npos)
            << plan;
    }
}

// Recent activity lists a day's rows as the Transactions list does, whatever order they were
// written in: the same rows read in the same order, less the planned operations dated after
// today; a posted one and a planned one due today or before stay.
TEST_F(TransactionPageTest, RecentOperationsFollowTheListsOrderAndLeaveOutWhatIsToCome) {
    const auto today = date("2024-03-05");
    // Puts the operations into a page only so that numbers can read them. After an error the page
    // stays empty, and the comparison fails too.
    const auto recent_ids = [&](std::uint16_t count) {
        auto items = transaction_page::recent_operations(*database, id(kHome), today, count);
        EXPECT_TRUE(items) << items.error().debug();
        TransactionPage page;
        if (items) page.items = std::move(*items);
        return numbers(page);
    };
    // Written in this order; the ids of one day are not in it.
    standard(105, "2024-03-02", -100);
    standard(102, "2024-03-01", -100);
    // Of the planned rows, 110 and 114 are dated after today and must go, 112 is due today and 113
    // is overdue, so both stay. Row 111 is dated after today as well, but it is posted and stays.
    standard(110, "2024-03-10", -100, {}, "planned");
    standard(101, "2024-03-02", -100);
    transfer(103, "2024-03-02", -500);
    standard(111, "2024-03-09", -100);
    standard(112, "2024-03-05", -100, {}, "planned");
    standard(113, "2024-03-01", -100, {}, "planned");
    transfer(114, "2024-03-06", -500, "planned");
    standard(104, "2024-03-02", -100);
    add_other_household_transaction(106, "2024-03-02");

    std::vector<int> listed = numbers(load(query()));
    std::erase_if(listed, [](int n) { return n == 110 || n == 114; });
    const std::vector<int> expected{111, 112, 105, 104, 103, 101, 113, 102};
    ASSERT_EQ(listed, expected);
    EXPECT_EQ(recent_ids(50), expected);
    // The count applies to what is left after the planned rows to come are dropped. The full list
    // starts 110, 111, 114, so cutting it to three first would leave only 111.
    EXPECT_EQ(recent_ids(3), (std::vector<int>{111, 112, 105}));

    // The date index gives the rows in their order: nothing is sorted.
    const auto [top, all] =
        plan_of_statement(raw->connection(), transaction_page::recent_operations_statement(id(kHome), today, 50));
    // Unlike the page statements, this search is bounded by the household alone, as the closing
    // bracket shows. It walks the dates from the newest, so the order comes from the index.
    EXPECT_TRUE(top.starts_with("SEARCH t USING INDEX transactions_household_date_index (household_id=?)")) << all;
    EXPECT_EQ(all.find("TEMP B-TREE"), std::string::npos) << all;
    EXPECT_EQ(all.find("SCAN t\n"), std::string::npos) << all;
}

// A planned range is counted whole, and only its earliest rows of each kind are read,
// oldest first: date, then id text, whatever order they were written in.
TEST_F(TransactionPageTest, PlannedRangeCountsEveryPlannedOperationAndReadsTheEarliest) {
    standard(103, "2024-03-10", -300, {{kFood, -300}}, "planned");
    standard(101, "2024-03-10", -100, {}, "planned");
    standard(102, "2024-03-10", -200, {}, "planned");
    standard(104, "2024-03-02", -400, {}, "planned");
    standard(105, "2024-03-31", -500, {}, "planned");  // the range's last day
    standard(106, "2024-04-01", -600, {}, "planned");  // one day beyond
    standard(107, "2024-03-01", -700, {}, "planned");  // the range's first day
    standard(108, "2024-02-29", -800, {}, "planned");  // the day before
    standard(109, "2024-03-05", -900);                 // posted
    transfer(111, "2024-03-10", -1100, "planned");
    transfer(110, "2024-03-10", -1000, "planned");
    transfer(112, "2024-03-20", -1200);  // posted
    add_other_household_transaction(113, "2024-03-03");
    asset_transfer(114, "2024-03-04");

    // An id is text with 24 characters before its last group of twelve digits. For transaction 107
    // that group is 000000000107, which std::stoi reads as 107. The lambda is generic because the
    // two lists hold different types.
    auto numbers_of = [](const auto& items) {
        std::vector<int> out;
        for (const auto& item : items) out.push_back(std::stoi(item.header().id().to_string().substr(24)));
        return out;
    };
    // The field first limits each kind on its own, so the two lists together may hold up to twice
    // as many rows.
    struct Case {
        std::uint16_t first;
        std::vector<int> standard;
        std::vector<int> transfers;
    };
    const Case cases[] = {
        {3, {107, 104, 101}, {110, 111}},
        {5, {107, 104, 101, 102, 103}, {110, 111}},
        {10, {107, 104, 101, 102, 103, 105}, {110, 111}},
        {0, {}, {}},
    };
    for (const Case& c : cases) {
        auto range =
            transaction_page::planned_range(*database, id(kHome), date("2024-03-01"), date("2024-03-31"), c.first);
        ASSERT_TRUE(range) << range.error().debug();
        // Six standard rows and two transfers are planned within March, which makes 8. The count
        // must not depend on how many rows are asked for: it is 8 even when first is 0 and both
        // lists are empty.
        EXPECT_EQ(range->count, 8u) << c.first;
        EXPECT_EQ(numbers_of(range->standard), c.standard) << c.first;
        EXPECT_EQ(numbers_of(range->transfers), c.transfers) << c.first;
    }
    // The rows come rebuilt whole: the split and both sides of a transfer.
    auto range = transaction_page::planned_range(*database, id(kHome), date("2024-03-10"), date("2024-03-10"), 5);
    ASSERT_TRUE(range);
    // A range of one day counts 101, 102, 103, 110 and 111. The last standard row is thus 103, the
    // one with a split, and the first transfer is 110, whose entry of -1000 gives a destination of
    // +1000.
    EXPECT_EQ(range->count, 5u);
    ASSERT_EQ(range->standard.size(), 3u);
    ASSERT_EQ(range->standard[2].splits().size(), 1u);
    EXPECT_EQ(range->standard[2].splits()[0].category_id, id(kFood));
    ASSERT_EQ(range->transfers.size(), 2u);
    EXPECT_EQ(range->transfers[0].destination_entry().amount.amount_minor, 1000);
    EXPECT_EQ(range->transfers[0].destination_entry().account_id, id(kSavings));

    auto empty = transaction_page::planned_range(*database, id(kHome), date("2025-01-01"), date("2025-01-31"), 5);
    // A range without planned rows is a success with a count of 0, not an error.
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->count, 0u);
    EXPECT_TRUE(empty->standard.empty());
    EXPECT_TRUE(empty->transfers.empty());
}

// The count and the earliest rows seek through the planned rows' own index, already
// in date order: neither walks the household's other rows nor sorts.
TEST_F(TransactionPageTest, PlannedRangeStatementsUseThePlannedIndex) {
    const auto from = date("2024-03-01");
    const auto to = date("2024-03-31");
    const PageStatement statements[] = {
        transaction_page::planned_count_statement(id(kHome), from, to),
        transaction_page::planned_first_statement(id(kHome), from, to, "standard", 5),
        transaction_page::planned_first_statement(id(kHome), from, to, "transfer", 5),
    };
    // The count and both kinds have to pass the same checks. The SQL is printed on failure because
    // the plan alone does not say which statement it belongs to.
    for (const auto& statement : statements) {
        const auto [top, all] = plan_of_statement(raw->connection(), statement);
        EXPECT_TRUE(top.starts_with("SEARCH t USING INDEX transactions_planned_index (household_id=? AND"))
            << statement.sql << "\n"
            << all;
        EXPECT_EQ(all.find("TEMP B-TREE"), std::string::npos) << all;
        // Stricter than the checks on the page statements: no scan is accepted anywhere in the
        // plan, on whichever table.
        EXPECT_EQ(all.find("SCAN"), std::string::npos) << all;
    }
}

// The balance of one account at a date reads only that account's entries.
using PostedBalanceTest = LedgerRowsTest;

// Each pass of the balances is one walk of an index that covers it, already in
// transaction id order: no sort, no look-up of the rows, and one account's entries
// searched by account.
TEST_F(PostedBalanceTest, EachPassWalksOneCoveringIndexInOrder) {
    // Takes the bare SQL text and its values, where plan_of_statement takes a PageStatement, and
    // keeps the lines of every level together. The entries statement takes no values, so the
    // parameter list may be empty.
    const auto plan_of = [&](std::string_view sql, auto... parameters) {
        auto statement = raw->connection().prepare("EXPLAIN QUERY PLAN " + std::string{sql});
        EXPECT_TRUE(statement) << statement.error().debug();
        if (!statement) return std::string{};
        statement->bind_all(parameters...);
        std::string details;
        while (true) {
            auto more = statement->step();
            EXPECT_TRUE(more) << more.error().debug();
            if (!more || !*more) break;
            details += *statement->row().text("detail") + "\n";
        }
        return details;
    };
    const auto sql = posted_entry_scan::statements();
    const std::string transactions =
        plan_of(sql.transactions, id(kHome).to_string(), std::string{"2024-01-01"}, std::string{"2024-12-31"});
    // "COVERING" means that the index alone holds the columns needed, so the table rows are not
    // looked up. The search uses only the household and the status; the two dates bound above do
    // not narrow it.
    EXPECT_NE(transactions.find("COVERING INDEX transactions_household_status_id_index (household_id=? AND status=?)"),
              std::string::npos)
        << transactions;
    const std::string entries = plan_of(sql.entries);
    // A scan is what is wanted here: this pass goes through the entries of all accounts, and the
    // index only has to cover them in the right order.
    EXPECT_NE(entries.find("SCAN e USING COVERING INDEX transaction_entries_transaction_cover_index"),
              std::string::npos)
        << entries;
    const std::string account = plan_of(sql.account_entries, id(kMain).to_string());
    // For one account the plan must be a search by account_id, through another index than the full
    // pass uses. A scan would read the entries of the other accounts too.
    EXPECT_NE(account.find("SEARCH e USING COVERING INDEX transaction_entries_account_cover_index (account_id=?)"),
              std::string::npos)
        << account;
    // A sort would show as a temporary B-tree in the plan, which none of the three passes may
    // need.
    for (const auto& plan : {transactions, entries, account}) {
        EXPECT_EQ(plan.find("TEMP B-TREE"), std::string::npos) << plan;
    }
}

}  // namespace
}  // namespace quillmoor::storage
