// The Transactions list's load: everything a page shows, read as one state of the file.

#include "quillmoor/application/transaction_list_load.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "ledger_request_fixture.hpp"
#include "quillmoor/application/transaction_service_queries.hpp"
#include "quillmoor/storage/sqlite.hpp"

namespace quillmoor::application {
namespace {

namespace load = transaction_list_load;
using storage::testing::with_uuids;
using testing::id;

// A new category and a posted transaction in it, written by another program while
// the load runs.
constexpr const char* kGiftInNewCategory = R"sql(
BEGIN IMMEDIATE;
INSERT INTO categories (id, household_id, name, kind) VALUES (@gifts, @home, 'Gifts', 'expense');
INSERT INTO transactions VALUES (@gift, @home, '2024-05-02', 'posted', 'Present', 'standard');
INSERT INTO transaction_entries VALUES (@gift_entry, @gift, @main, -2500, 'EUR');
INSERT INTO transaction_splits VALUES (@gift_split, @gift_entry, @gifts, -2500, 'EUR');
COMMIT;
)sql";

class TransactionListLoadTest : public testing::LedgerServiceTest {
protected:
    // The ids of the categories the page's splits name that the load did not read.
    static std::vector<domain::EntityId> unknown_categories(const load::ListLoad& loaded) {
        std::vector<domain::EntityId> unknown;
        for (const auto& item : loaded.page.items) {
            const auto* standard = item.standard();
            if (standard == nullptr) continue;
            for (const auto& split : standard->splits()) {
                if (std::ranges::none_of(loaded.categories,
                                         [&](const domain::Category& c) { return c.id() == split.category_id; })) {
                    unknown.push_back(split.category_id);
                }
            }
        }
        return unknown;
    }
    static bool lists(const load::ListLoad& loaded, const domain::EntityId& transaction) {
        return std::ranges::any_of(loaded.page.items,
                                   [&](const auto& item) { return item.header().id() == transaction; });
    }
};

TEST_F(TransactionListLoadTest, ChoosesTheFilteredAccountAmongTheAccountsItRead) {
    arrange_sql(
        "INSERT INTO transactions VALUES (@rent_tx, @home, '2024-05-01', 'posted', 'Rent', 'standard');"
        "INSERT INTO transaction_entries VALUES (@rent_entry, @rent_tx, @savings, -80000, 'EUR');");
    struct Case {
        const char* name;
        load::ChooseAccount choose;
        std::optional<std::string> account;
        bool lists_rent;
    };
    const auto named = [](std::string name) {
        return [name](const std::vector<domain::Account>& accounts) -> std::optional<std::size_t> {
            const auto at = std::ranges::find(accounts, name, &domain::Account::name);
            if (at == accounts.end()) return std::nullopt;
            return static_cast<std::size_t>(at - accounts.begin());
        };
    };
    const std::vector<Case> cases = {
        {"no chooser: all accounts", nullptr, std::nullopt, true},
        {"the account of the row", named("Savings"), "Savings", true},
        {"another account", named("Main"), "Main", false},
        {"a position past the list: all accounts", [](const auto&) { return std::optional<std::size_t>{99}; },
         std::nullopt, true},
    };
    for (const auto& c : cases) {
        const load::Request request{.cursor = std::nullopt,
                                    .choose_account = c.choose,
                                    .category = {},
                                    .shown_standard_ids = {},
                                    .shown_planned_ids = {}};
        auto loaded = load::load(*database, request);
        ASSERT_TRUE(loaded) << c.name << ": " << loaded.error().debug();
        EXPECT_EQ(loaded->accounts.size(), 3U) << c.name;
        EXPECT_EQ(loaded->account ? std::optional{loaded->accounts[*loaded->account].name()} : std::nullopt, c.account)
            << c.name;
        EXPECT_EQ(lists(*loaded, id("rent_tx")), c.lists_rent) << c.name;
    }
}

// The other program writes after the load read the categories and before it reads the
// page. Read separately, the page would list a transaction in a category the load never
// saw; read in one scope, the write waits for the load, which shows the file as it was,
// and the next load shows all of the write.
TEST_F(TransactionListLoadTest, AWriteDuringTheLoadCannotMixTwoStatesOfTheFile) {
    auto rival = storage::Connection::open(raw->path(), storage::ConnectionSettings{.busy_timeout = {}});
    ASSERT_TRUE(rival) << rival.error().debug();
    const std::string write = with_uuids(kGiftInNewCategory);
    std::optional<bool> written;
    const load::Request during{
        .cursor = std::nullopt,
        .choose_account = [&](const std::vector<domain::Account>&) -> std::optional<std::size_t> {
            auto outcome = (*rival)->execute_script(write);
            written = outcome.has_value();
            if (!outcome) (void)(*rival)->execute_script("ROLLBACK");
            return std::nullopt;
        },
        .category = {},
        .shown_standard_ids = {},
        .shown_planned_ids = {}};
    auto loaded = load::load(*database, during);
    ASSERT_TRUE(loaded) << loaded.error().debug();
    ASSERT_TRUE(written.has_value()) << "the load never chose an account";
    EXPECT_FALSE(*written);
    EXPECT_EQ(unknown_categories(*loaded), std::vector<domain::EntityId>{});
    EXPECT_FALSE(lists(*loaded, id("gift")));

    ASSERT_TRUE((*rival)->execute_script(write));
    auto after = load::load(*database, {});
    ASSERT_TRUE(after) << after.error().debug();
    EXPECT_TRUE(lists(*after, id("gift")));
    EXPECT_EQ(unknown_categories(*after), std::vector<domain::EntityId>{});
}

// A walk over the whole list with the splits read ahead: each chunk takes over the previous
// chunk's lists while nothing has been written since, and reads them again after a write,
// so a row never names a category its chunk has not read.
TEST_F(TransactionListLoadTest, AChunkTakesOverThePreviousListsOnlyWhileNothingWasWritten) {
    // Watching the file's writes is enough: the splits themselves need not be read.
    auto splits = transaction_service::watch_splits(*database);
    load::Request request{.cursor = std::nullopt,
                          .choose_account = nullptr,
                          .category = {},
                          .shown_standard_ids = {},
                          .shown_planned_ids = {},
                          .chunk = true,
                          .splits = splits.get()};
    auto first = load::load(*database, request);
    ASSERT_TRUE(first) << first.error().debug();
    const auto accounts = first->accounts;
    const auto categories = first->categories;
    ASSERT_EQ(accounts.size(), 3U);

    // Told apart from a list read again: the previous chunk's own copy is marked.
    first->categories.pop_back();
    request.previous = &*first;
    auto second = load::load(*database, request);
    ASSERT_TRUE(second) << second.error().debug();
    EXPECT_EQ(second->accounts, accounts);
    EXPECT_EQ(second->categories, first->categories) << "taken over, not read again";
    second->categories = categories;

    arrange_sql(kGiftInNewCategory);
    arrange_sql("UPDATE accounts SET name = 'Everyday' WHERE id = @main;");
    request.previous = &*second;
    auto third = load::load(*database, request);
    ASSERT_TRUE(third) << third.error().debug();
    EXPECT_TRUE(lists(*third, id("gift")));
    EXPECT_EQ(unknown_categories(*third), std::vector<domain::EntityId>{});
    EXPECT_EQ(third->categories.size(), categories.size() + 1);
    EXPECT_TRUE(std::ranges::any_of(third->accounts, [](const auto& a) { return a.name() == "Everyday"; }));
    EXPECT_EQ(second->accounts, accounts) << "left as it was";
}

// A list shown again after a write reads its rows again page after page, down to the last row
// it showed — the rows stored above it since coming with them, that row itself kept or
// deleted — or to the end of the list, within `most` rows; the page says whether rows
// follow and where the next page starts.
TEST_F(TransactionListLoadTest, TheRowsShownAreReadAgainDownToTheLastOneShown) {
    constexpr int stored = 450;
    const auto row_id = [](int n) {
        char text[40];
        std::snprintf(text, sizeof text, "a0000000-0000-4000-8000-%012d", n);
        return std::string{text};
    };
    // Row n of the list, newest first: n - 1 days back from 2024-06-30.
    const auto row_at = [&](int n) {
        return storage::transaction_page::TransactionPageCursor{
            *domain::CalendarDate::from_ymd(2024, 6, 30)->add_days(1 - n), *domain::EntityId::parse(row_id(n))};
    };
    std::string sql;
    for (int n = 1; n <= stored; ++n) {
        const std::string id = row_id(n);
        sql += "INSERT INTO transactions VALUES ('" + id + "', @home, date('2024-06-30', '-" + std::to_string(n - 1) +
               " days'), 'posted', 'Row " + std::to_string(n) +
               "', 'standard');"
               "INSERT INTO transaction_entries VALUES ('e" +
               id.substr(1) + "', '" + id + "', @main, -100, 'EUR');";
    }
    arrange_sql(sql);
    struct Case {
        const char* name;
        const char* write;  // before the load
        int last;           // the last row shown (0: the list showed its end)
        std::size_t most;
        std::size_t rows;
        bool more;
    };
    const Case cases[] = {
        {"down to the last row of a page", "", 200, 600, 200, true},
        {"down to a row of the second page", "", 400, 600, 400, true},
        {"to the end", "", 0, 900, stored, false},
        {"to the end, within most", "", 0, 250, 250, true},
        {"the last row shown deleted",
         "DELETE FROM transaction_entries WHERE transaction_id = 'a0000000-0000-4000-8000-"
         "000000000400'; DELETE FROM transactions WHERE label = 'Row 400';",
         400, 600, 399, true},
        {"a row stored above it",
         "INSERT INTO transactions VALUES (@rent_tx, @home, '2024-07-01', 'posted', 'Rent', "
         "'standard'); INSERT INTO transaction_entries VALUES (@rent_entry, @rent_tx, @main, "
         "-80000, 'EUR');",
         200, 600, 201, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.write != '\0') arrange_sql(c.write);
        load::Request request{.cursor = std::nullopt,
                              .choose_account = nullptr,
                              .category = {},
                              .shown_standard_ids = {},
                              .shown_planned_ids = {}};
        request.through =
            load::Request::Through{.last = c.last == 0 ? std::nullopt : std::optional{row_at(c.last)}, .most = c.most};
        auto loaded = load::load(*database, request);
        ASSERT_TRUE(loaded) << loaded.error().debug();
        const auto& items = loaded->page.items;
        EXPECT_EQ(items.size(), c.rows);
        EXPECT_EQ(loaded->page.has_more, c.more);
        ASSERT_FALSE(items.empty());
        const auto& back = items.back().header();
        const std::optional<storage::transaction_page::TransactionPageCursor> next =
            c.more ? std::optional{storage::transaction_page::TransactionPageCursor{back.transaction_date(), back.id()}}
                   : std::nullopt;
        EXPECT_EQ(loaded->page.next_cursor, next);
        for (std::size_t i = 1; i < items.size(); ++i) {
            const auto& above = items[i - 1].header();
            const auto& below = items[i].header();
            EXPECT_TRUE(std::make_tuple(below.transaction_date(), below.id()) <
                        std::make_tuple(above.transaction_date(), above.id()))
                << "newest first, none twice, at row " << i;
        }
    }
}

class TransactionListLoadEmptyFileTest : public storage::testing::RepositoryTest {};

TEST_F(TransactionListLoadEmptyFileTest, AFileWithoutAHouseholdListsNothing) {
    auto loaded = load::load(*database, {});
    ASSERT_TRUE(loaded) << loaded.error().debug();
    EXPECT_TRUE(loaded->accounts.empty());
    EXPECT_TRUE(loaded->page.items.empty());
}

}  // namespace
}  // namespace quillmoor::application
