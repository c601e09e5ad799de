// The Transactions list: pages, filters and the order results arrive in, on a real
// data file with the manual runner.

#include <gtest/gtest.h>

#include <QtCore/QAbstractItemModel>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controllers/refresh.hpp"
#include "quillmoor/domain/category.hpp"
#include "transactions_controller_support.hpp"

namespace quillmoor::app {
namespace {

namespace list = controllers::transactions_controller;
using list::CategoryFilter;

constexpr const char* kMain = "b0000000-0000-4000-8000-000000000001";
constexpr const char* kSavings = "b0000000-0000-4000-8000-000000000002";
constexpr const char* kAnn = "f0000000-0000-4000-8000-000000000001";
constexpr const char* kFood = "c0000000-0000-4000-8000-000000000001";
constexpr const char* kBakery = "c0000000-0000-4000-8000-000000000002";
constexpr const char* kSalary = "c0000000-0000-4000-8000-000000000003";

std::string numbered(char prefix, int n) {
    char text[40];
    std::snprintf(text, sizeof text, "%c0000000-0000-4000-8000-%012d", prefix, n);
    return text;
}

class TransactionListTest : public testing::TransactionsControllerTest {
protected:
    void SetUp() override {
        TransactionsControllerTest::SetUp();
        make_household();
        home_ = column("SELECT id AS v FROM households")[0];
        run_sql("INSERT INTO persons VALUES ('" + std::string{kAnn} + "', '" + home_ + "', 'Ann')");
        add_account(kMain, "Main");
        add_account(kSavings, "Savings");
    }
    void add_account(const std::string& id, const std::string& name) {
        // clang-format off
        run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                "('" + id + "', '" + home_ + "', '" + name + "', 'checking', 'EUR')");
        run_sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES "
                "('" + id + "', '" + kAnn + "', 0)");
        // clang-format on
    }
    // `count` posted expenses on Main, one a day backwards from 2024-06-30.
    void add_expenses(int count, const std::string& account = kMain) {
        for (int i = 0; i < count; ++i) {
            const std::string id = numbered('a', i + 1);
            // clang-format off
            run_sql("INSERT INTO transactions VALUES "
                    "('" + id + "', '" + home_ + "', date('2024-06-30', '-" + std::to_string(i) + " days'), "
                    "'posted', 'Paid " + std::to_string(i + 1) + "', 'standard')");
            run_sql("INSERT INTO transaction_entries VALUES "
                    "('" + numbered('e', i + 1) + "', '" + id + "', '" + account + "', -100, 'EUR')");
            // clang-format on
        }
    }
    // `count` posted savings "Saved n", one a day backwards from 2024-07-31, above Main's.
    void add_expenses_on_savings(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string id = numbered('b', i + 1);
            // clang-format off
            run_sql("INSERT INTO transactions VALUES "
                    "('" + id + "', '" + home_ + "', date('2024-07-31', '-" + std::to_string(i) + " days'), "
                    "'posted', 'Saved " + std::to_string(i + 1) + "', 'standard')");
            run_sql("INSERT INTO transaction_entries VALUES "
                    "('" + numbered('d', i + 1) + "', '" + id + "', '" + kSavings + "', 100, 'EUR')");
            // clang-format on
        }
    }
    std::vector<std::string> labels() {
        std::vector<std::string> out;
        const auto* model = window().get_transactions();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            out.push_back(model->row<TransactionData>(i).label.toStdString());
        }
        return out;
    }
    int rows() { return window().get_transactions() == nullptr ? 0 : window().get_transactions()->count(); }
    std::string notice() { return window().get_transactions_notice_text().toStdString(); }

    std::string home_;
};

TEST_F(TransactionListTest, TheFirstPageShowsTheRowsAndTheChoices) {
    add_expenses(2);
    window().set_transactions_status_text("old");
    window().reload_transactions();
    EXPECT_TRUE(window().get_transactions_busy());
    EXPECT_EQ(window().get_transactions_status_text(), QString());
    runner().run_until_idle();
    EXPECT_FALSE(window().get_transactions_busy());
    EXPECT_EQ(labels(), (std::vector<std::string>{"Paid 1", "Paid 2"}));
    EXPECT_FALSE(window().get_transactions_total_count());
    EXPECT_EQ(texts_of(window().get_transaction_filter_accounts()),
              (std::vector<std::string>{"Tous les comptes", "Main", "Savings"}));
    EXPECT_EQ(texts_of(page().editor_accounts()), (std::vector<std::string>{"Main", "Savings"}));

    window().set_language_index(4);
    window().refresh_transactions();
    runner().run_until_idle();
    EXPECT_EQ(texts_of(window().get_transaction_filter_accounts())[0], "Alle Konten");
    EXPECT_EQ(texts_of(page().category_filter_entries()), (std::vector<std::string>{"Alle Kategorien"}));
}

TEST_F(TransactionListTest, AFileWithoutHouseholdListsNothingAndSaysNothing) {
    for (const char* table : {"account_owners", "accounts", "persons", "categories", "households"}) {
        run_sql(std::string{"DELETE FROM "} + table);
    }
    window().reload_transactions();
    runner().run_until_idle();
    EXPECT_FALSE(window().get_transactions_busy());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(texts_of(window().get_transaction_filter_accounts()), (std::vector<std::string>{"Tous les comptes"}));
}

TEST_F(TransactionListTest, AFailedLoadKeepsTheRowsAndSaysSo) {
    add_expenses(1);
    window().reload_transactions();
    runner().run_until_idle();
    run_sql("ALTER TABLE transaction_entries RENAME TO gone");
    window().set_transactions_status_text("kept");
    window().reload_transactions();
    runner().run_until_idle();
    EXPECT_FALSE(window().get_transactions_busy());
    EXPECT_EQ(notice(), list::transactions_load_failed_text);
    EXPECT_EQ(labels(), (std::vector<std::string>{"Paid 1"}));
}

// Rows listed under other filters than the boxes show do not answer them: while the new
// filters' answer is held back they stay listed, marked stale, and only the answer (not a
// failure) clears the mark. A reload under the same filters marks nothing.
TEST_F(TransactionListTest, RowsOfOtherFiltersAreMarkedStaleUntilTheirAnswerComes) {
    add_expenses(2);
    add_expenses_on_savings(1);
    window().reload_transactions();
    EXPECT_FALSE(window().get_transactions_stale()) << "nothing listed yet";
    runner().run_until_idle();
    const std::vector<std::string> all{"Saved 1", "Paid 1", "Paid 2"};
    ASSERT_EQ(labels(), all);

    struct Case {
        const char* name;
        std::function<void()> press;
        bool stale_meanwhile;
        std::vector<std::string> answered;
        bool fails = false;
    };
    const std::vector<Case> cases = {
        {"the account filter", [&] { window().set_transactions_account_filter(2); }, true, {"Saved 1"}},
        {"a reload under the same filters", [&] { window().reload_transactions(); }, false, {"Saved 1"}},
        {"every account again", [&] { window().set_transactions_account_filter(0); }, true, all},
        {"a failed load", [&] { window().set_transactions_account_filter(1); }, true, all, true},
        {"the answer after the failure", [&] { window().reload_transactions(); }, true, {"Paid 1", "Paid 2"}},
    };
    std::vector<std::string> listed = all;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fails) run_sql("ALTER TABLE transaction_entries RENAME TO gone");
        c.press();
        // The answer held back: the rows before are still listed, and marked when stale.
        EXPECT_EQ(labels(), listed);
        EXPECT_EQ(window().get_transactions_stale(), c.stale_meanwhile);
        runner().run_until_idle();
        if (c.fails) {
            EXPECT_EQ(notice(), list::transactions_load_failed_text);
            EXPECT_TRUE(window().get_transactions_stale()) << "the rows kept still answer the filters before";
            run_sql("ALTER TABLE gone RENAME TO transaction_entries");
        } else {
            EXPECT_FALSE(window().get_transactions_stale());
        }
        EXPECT_EQ(labels(), c.answered);
        listed = c.answered;
    }
}

TEST_F(TransactionListTest, MoreRowsAreAppendedFromTheLastPageShown) {
    add_expenses(205);
    window().load_more_transactions();  // nothing is known to follow yet
    EXPECT_TRUE(runner().jobs().empty());
    window().set_transactions_busy(false);
    window().reload_transactions();
    // Busy: a next page waits for the first.
    window().load_more_transactions();
    EXPECT_EQ(runner().jobs().size(), 1U);
    runner().run_until_idle();
    EXPECT_EQ(rows(), 200);
    EXPECT_TRUE(window().get_transactions_total_count());
    // The next page extends the model the view shows, so the view keeps its place.
    const RecordListModel* const shown = window().get_transactions();
    window().load_more_transactions();
    runner().run_until_idle();
    EXPECT_EQ(window().get_transactions(), shown);
    EXPECT_EQ(rows(), 205);
    EXPECT_EQ(labels().back(), "Paid 205");
    EXPECT_FALSE(window().get_transactions_total_count());
    window().load_more_transactions();
    EXPECT_TRUE(runner().jobs().empty());
    // The page shown again after another keeps the rows it had loaded; a filter chosen starts
    // again from the first page.
    window().set_current_page(MainWindow::Page::dashboard);
    window().set_current_page(MainWindow::Page::transactions);
    window().reload_transactions();
    runner().run_until_idle();
    EXPECT_EQ(rows(), 205);
    window().set_transactions_filter(0);
    runner().run_until_idle();
    EXPECT_EQ(rows(), 200);
}

// After a write the list loads again the rows it showed, however many pages of them were
// loaded, and gives each to the item that showed its record: the view keeps its model and
// hears only of the rows saved or deleted, so it keeps its scroll position and the
// keyboard its control. A next page continues after the last row shown.
TEST_F(TransactionListTest, AWriteReloadsTheRowsShownInTheirPlaces) {
    struct Case {
        const char* name;
        int stored;
        int pages;          // loaded before the write
        const char* saved;  // a row whose label the write changes, or
        int deleted;        // the row the page deletes (1 the newest)
        int rows_after;
        bool more_after;
        std::vector<int> changed;  // the rows the view hears changed
        std::vector<int> removed;  // and removed
    };
    const Case cases[] = {
        {"a row below the first page saved", 250, 2, "Paid 201", 0, 250, false, {200}, {}},
        {"the last row deleted after a next page", 250, 2, nullptr, 250, 249, false, {}, {249}},
        {"a row of the first page deleted", 250, 1, nullptr, 37, 199, true, {}, {36}},
        {"a row of the second page deleted", 450, 2, nullptr, 300, 399, true, {}, {299}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run_sql("DELETE FROM transaction_entries");
        run_sql("DELETE FROM transactions");
        // The list emptied with its rows: the next load starts from the first page.
        window().reload_transactions();
        runner().run_until_idle();
        add_expenses(c.stored);
        window().reload_transactions();
        runner().run_until_idle();
        for (int page = 1; page < c.pages; ++page) {
            window().load_more_transactions();
            runner().run_until_idle();
        }
        const int loaded = rows();
        RecordListModel* const shown = window().get_transactions();
        ASSERT_NE(shown, nullptr);
        std::vector<int> changed;
        std::vector<int> removed;
        // Heard for this case only: the model stays for the next one.
        QObject heard;
        QObject::connect(shown, &QAbstractItemModel::dataChanged, &heard,
                         [&](const QModelIndex& first, const QModelIndex&) { changed.push_back(first.row()); });
        QObject::connect(shown, &QAbstractItemModel::rowsRemoved, &heard,
                         [&](const QModelIndex&, int first, int) { removed.push_back(first); });
        QObject::connect(shown, &QAbstractItemModel::modelReset, &heard,
                         [] { ADD_FAILURE() << "the model was reset"; });

        if (c.saved != nullptr) {
            run_sql(std::string{"UPDATE transactions SET label = '"} + c.saved + " (saved)' WHERE label = '" + c.saved +
                    "'");
            controllers::refresh::after_change(window(), controllers::refresh::Change::ledger);
        } else {
            window().delete_transaction(QString::fromStdString(numbered('a', c.deleted)));
        }
        runner().run_until_idle();

        EXPECT_EQ(window().get_transactions(), shown) << "the view keeps its model";
        ASSERT_EQ(rows(), c.rows_after) << "loaded " << loaded;
        EXPECT_EQ(window().get_transactions_total_count(), c.more_after);
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(removed, c.removed);
        if (c.saved != nullptr) {
            EXPECT_EQ(labels().at(200), std::string{c.saved} + " (saved)");
        }
        const auto after = labels();
        for (int i = 0; i + 1 < static_cast<int>(after.size()); ++i) {
            EXPECT_NE(after[static_cast<std::size_t>(i)], after[static_cast<std::size_t>(i) + 1]);
        }
        if (c.more_after) {
            // The next page follows the last row shown, none twice and none left out.
            window().load_more_transactions();
            runner().run_until_idle();
            const auto more = labels();
            ASSERT_EQ(static_cast<int>(more.size()), std::min(c.rows_after + 200, c.stored - (c.saved ? 0 : 1)));
            EXPECT_EQ(more.at(static_cast<std::size_t>(c.rows_after)),
                      "Paid " + std::to_string(c.rows_after + (c.deleted != 0 && c.deleted <= c.rows_after ? 2 : 1)));
        }
    }
}

// The rows shown again after a write are dropped when a newer load was asked meanwhile (a
// filter chosen), whichever answers first; a write under another filter than the rows
// shown were loaded under starts from the first page.
TEST_F(TransactionListTest, ARowsShownReloadGivesWayToANewerLoad) {
    add_expenses(250);
    add_expenses_on_savings(3);
    for (const std::size_t first_to_answer : {0U, 1U}) {
        SCOPED_TRACE(first_to_answer);
        window().set_transactions_account_filter(0);
        runner().run_until_idle();
        window().load_more_transactions();
        runner().run_until_idle();
        ASSERT_EQ(rows(), 253);

        controllers::refresh::after_change(window(), controllers::refresh::Change::ledger);
        window().set_transactions_account_filter(2);  // Savings
        ASSERT_EQ(runner().jobs().size(), 2U);
        runner().jobs().run(first_to_answer);
        runner().jobs().run_next();
        runner().ui().run_all();
        EXPECT_EQ(labels(), (std::vector<std::string>{"Saved 1", "Saved 2", "Saved 3"}));
        EXPECT_FALSE(window().get_transactions_busy());
    }
    // The account filter changed on the page without a load: the write's reload follows it.
    window().set_transactions_account_filter(0);
    runner().run_until_idle();
    window().load_more_transactions();
    runner().run_until_idle();
    window().set_account_filter_active(2);
    window().set_account_filter_name(QStringLiteral("Savings"));
    window().set_account_filter_id(QString::fromStdString(kSavings));
    controllers::refresh::after_change(window(), controllers::refresh::Change::ledger);
    runner().run_until_idle();
    EXPECT_EQ(rows(), 3);
}

TEST_F(TransactionListTest, OnlyTheLatestReloadIsShownWhateverTheOrder) {
    add_expenses(205);
    window().reload_transactions();
    runner().run_until_idle();
    ASSERT_EQ(rows(), 200);

    struct Case {
        const char* name;
        bool more_first;              // a next page, then a reload
        std::size_t first_to_answer;  // job 0 (older) or 1 (newer)
    };
    for (const Case& c :
         {Case{"two reloads, in order", false, 0}, Case{"two reloads, newest first", false, 1},
          Case{"next page then reload, in order", true, 0}, Case{"next page then reload, reload first", true, 1}}) {
        SCOPED_TRACE(c.name);
        window().set_account_filter_active(0);
        window().set_account_filter_name(QString());
        window().set_account_filter_id(QString());
        window().reload_transactions();
        runner().run_until_idle();
        if (c.more_first) {
            window().load_more_transactions();
        } else {
            window().set_account_filter_id(kSavings);  // the older reload would list nothing
            window().reload_transactions();
        }
        window().set_account_filter_id(QString());
        window().set_account_filter_active(1);
        window().reload_transactions();
        ASSERT_EQ(runner().jobs().size(), 2U);
        runner().jobs().run(c.first_to_answer);
        runner().jobs().run_next();
        runner().ui().run_all();
        EXPECT_EQ(rows(), 200);
        EXPECT_EQ(window().get_account_filter_active(), 1);
        EXPECT_EQ(window().get_account_filter_name(), QStringLiteral("Main"));
        EXPECT_FALSE(window().get_transactions_busy());
    }
}

TEST_F(TransactionListTest, TheAccountFilterNamesTheAccountByItsId) {
    add_account("b0000000-0000-4000-8000-000000000003", "Main");  // the same name as the first
    add_expenses(1, "b0000000-0000-4000-8000-000000000003");
    window().reload_transactions();
    runner().run_until_idle();
    ASSERT_EQ(texts_of(window().get_transaction_filter_accounts()),
              (std::vector<std::string>{"Tous les comptes", "Main", "Main", "Savings"}));
    window().set_transactions_account_filter(2);
    EXPECT_EQ(window().get_account_filter_id().toStdString(), "b0000000-0000-4000-8000-000000000003");
    runner().run_until_idle();
    EXPECT_EQ(window().get_account_filter_active(), 2);
    EXPECT_EQ(labels(), (std::vector<std::string>{"Paid 1"}));

    window().set_transactions_account_filter(0);
    runner().run_until_idle();
    EXPECT_EQ(window().get_account_filter_id(), QString());
    EXPECT_EQ(window().get_account_filter_name(), QString());

    // Opening the list on an account that is not loaded lists every account and keeps the id.
    window().show_account_transactions("b0000000-0000-4000-8000-00000000dead");
    EXPECT_EQ(window().get_current_page(), MainWindow::Page::transactions);
    runner().run_until_idle();
    EXPECT_EQ(window().get_account_filter_active(), 0);
    EXPECT_EQ(window().get_account_filter_id().toStdString(), "b0000000-0000-4000-8000-00000000dead");
    EXPECT_EQ(labels(), (std::vector<std::string>{"Paid 1"}));

    window().show_account_transactions(kSavings);
    EXPECT_EQ(window().get_account_filter_active(), 3);
    runner().run_until_idle();
    EXPECT_EQ(window().get_account_filter_name(), QStringLiteral("Savings"));
    EXPECT_EQ(rows(), 0);
}

TEST_F(TransactionListTest, AReloadKeepsTheEditorOnTheAccountsItChose) {
    window().reload_transactions();
    runner().run_until_idle();
    window().set_editor_account_index(1);  // Savings
    page().set_transfer_source_index(0);   // Main
    add_account("b0000000-0000-4000-8000-000000000004", "Above");
    window().reload_transactions();
    runner().run_until_idle();
    EXPECT_EQ(window().get_editor_account_index(), 2);
    EXPECT_EQ(page().transfer_source_index(), 1);
}

TEST_F(TransactionListTest, CategoryFiltersByGroupOrSubcategoryInTheDisplayOrder) {
    // clang-format off
    run_sql("INSERT INTO categories (id, household_id, name, kind, group_name) VALUES "
            "('" + std::string{kFood} + "', '" + home_ + "', 'Food', 'expense', '" + kFood + "'), "
            "('" + std::string{kBakery} + "', '" + home_ + "', 'Bakery', 'expense', '" + kFood + "'), "
            "('" + std::string{kSalary} + "', '" + home_ + "', 'Salary', 'income', NULL), "
            "('c0000000-0000-4000-8000-000000000004', '" + home_ + "', 'Ägypten', 'expense', NULL), "
            "('c0000000-0000-4000-8000-000000000005', '" + home_ + "', 'Afrika', 'expense', NULL)");
    // clang-format on
    add_expenses(2);
    // clang-format off
    run_sql("INSERT INTO transaction_splits VALUES "
            "('d0000000-0000-4000-8000-000000000001', '" + numbered('e', 1) + "', '" + kBakery + "', -100, 'EUR')");
    // clang-format on
    window().reload_transactions();
    runner().run_until_idle();
    EXPECT_EQ(texts_of(page().category_filter_entries()),
              (std::vector<std::string>{"Toutes les catégories", "Afrika", "Ägypten", "Food", "Salary"}));
    window().set_language_index(4);
    window().reload_transactions();
    runner().run_until_idle();
    // In German Ä sorts as ae.
    EXPECT_EQ(texts_of(page().category_filter_entries()),
              (std::vector<std::string>{"Alle Kategorien", "Ägypten", "Afrika", "Food", "Salary"}));
    window().set_language_index(0);

    page().set_subcategory_filter_index(4);
    window().set_transactions_filter(3);  // the Food group: its subcategories show at once
    EXPECT_EQ(page().subcategory_filter_index(), 0);
    EXPECT_EQ(texts_of(page().subcategory_filter_entries()),
              (std::vector<std::string>{"Toutes les sous-catégories", "Bakery"}));
    runner().run_until_idle();
    EXPECT_EQ(labels(), (std::vector<std::string>{"Paid 1"}));

    struct Case {
        int category;
        int subcategory;
        int shown_category;
        int shown_subcategory;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {3, 1, 3, 1, {"Paid 1"}},            // one subcategory: the group stays chosen above it
        {3, 5, 3, 0, {"Paid 1"}},            // beyond the subcategories: the whole group
        {1, 0, 1, 0, {}},                    // a category without a group
        {0, 1, 0, 0, {"Paid 1", "Paid 2"}},  // every category
        {9, 0, 0, 0, {"Paid 1", "Paid 2"}},  // beyond the list: no filter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.category) + "/" + std::to_string(c.subcategory));
        page().set_category_filter_index(c.category);
        page().set_subcategory_filter_index(c.subcategory);
        window().reload_transactions();
        runner().run_until_idle();
        EXPECT_EQ(page().category_filter_index(), c.shown_category);
        EXPECT_EQ(page().subcategory_filter_index(), c.shown_subcategory);
        EXPECT_EQ(labels(), c.rows);
    }

    // Groups that mix kinds offer only the categories outside any group.
    // clang-format off
    run_sql("INSERT INTO categories (id, household_id, name, kind, group_name) VALUES "
            "('c0000000-0000-4000-8000-000000000006', '" + home_ + "', 'Tips', 'income', '" + kFood + "')");
    // clang-format on
    window().reload_transactions();
    runner().run_until_idle();
    EXPECT_EQ(texts_of(page().category_filter_entries()),
              (std::vector<std::string>{"Toutes les catégories", "Afrika", "Ägypten", "Salary"}));
}

TEST_F(TransactionListTest, TheCategoryFilterKeepsItsCategoryThroughChangesOfLanguage) {
    // Built-in categories: their names, and so their order, change with the language.
    // clang-format off
    run_sql("INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES "
            "('c0000000-0000-4000-8000-000000000011', '" + home_ + "', 'Agios', 'expense', 'Frais bancaires', "
            "'frais_bancaires.agios'), "
            "('c0000000-0000-4000-8000-000000000012', '" + home_ + "', 'Frais divers', 'expense', 'Frais bancaires', "
            "'frais_bancaires.frais_divers'), "
            "('c0000000-0000-4000-8000-000000000013', '" + home_ + "', 'Cinéma/spectacle', 'expense', "
            "'Loisirs/culture/sport', 'loisirs_culture_sport.cinema_spectacle'), "
            "('c0000000-0000-4000-8000-000000000014', '" + home_ + "', 'Livres', 'expense', "
            "'Loisirs/culture/sport', 'loisirs_culture_sport.livres'), "
            "('c0000000-0000-4000-8000-000000000015', '" + home_ + "', 'Assurance voyage', 'expense', 'Vacances', "
            "'vacances.assurance_voyage')");
    // clang-format on
    add_expenses(3);
    // clang-format off
    run_sql("INSERT INTO transaction_splits VALUES "
            "('d0000000-0000-4000-8000-000000000001', '" + numbered('e', 1) + "', "
            "'c0000000-0000-4000-8000-000000000013', -100, 'EUR'), "
            "('d0000000-0000-4000-8000-000000000002', '" + numbered('e', 2) + "', "
            "'c0000000-0000-4000-8000-000000000014', -100, 'EUR'), "
            "('d0000000-0000-4000-8000-000000000003', '" + numbered('e', 3) + "', "
            "'c0000000-0000-4000-8000-000000000012', -100, 'EUR')");
    // clang-format on
    window().reload_transactions();
    runner().run_until_idle();
    const auto chosen = [&] {
        return std::pair{texts_of(page().category_filter_entries()).at(page().category_filter_index()),
                         texts_of(page().subcategory_filter_entries()).at(page().subcategory_filter_index())};
    };
    const std::vector<std::string> leisure{"Paid 1", "Paid 2"};
    const std::vector<std::string> cinema{"Paid 1"};
    struct Case {
        const char* picked;  // a subcategory picked first, as the page does: its entry, then a reload
        int language;
        std::string category;
        std::string subcategory;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases{
        {nullptr, 0, "Loisirs/culture/sport", "Toutes les sous-catégories", leisure},
        {nullptr, 1, "Leisure/culture/sport", "All subcategories", leisure},  // after "Holidays"
        {nullptr, 0, "Loisirs/culture/sport", "Toutes les sous-catégories", leisure},
        {"Cinéma/spectacle", 0, "Loisirs/culture/sport", "Cinéma/spectacle", cinema},
        {nullptr, 1, "Leisure/culture/sport", "Cinema/shows", cinema},  // after "Books"
        {nullptr, 0, "Loisirs/culture/sport", "Cinéma/spectacle", cinema},
        {nullptr, 4, "Freizeit/Kultur/Sport", "Kino/Veranstaltungen", cinema},
        {nullptr, 0, "Loisirs/culture/sport", "Cinéma/spectacle", cinema},
    };
    window().set_transactions_filter(position_of(page().category_filter_entries(), "Loisirs/culture/sport"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category + " " + c.subcategory);
        if (c.picked != nullptr) {
            page().set_subcategory_filter_index(position_of(page().subcategory_filter_entries(), c.picked));
            window().refresh_transactions();
        }
        window().set_language_index(c.language);
        // The page on view rewrites its boxes at once, on the same choice.
        EXPECT_EQ(chosen(), std::pair(c.category, c.subcategory));
        // Every visit of the page reloads it.
        window().reload_transactions();
        runner().run_until_idle();
        EXPECT_EQ(chosen(), std::pair(c.category, c.subcategory));
        EXPECT_EQ(labels(), c.rows);
    }
}

// A change of language with the page on view rewrites the account box on its account and
// leaves the list, the open editor and its refusal as they were.
TEST_F(TransactionListTest, AChangeOfLanguageKeepsTheAccountChosenTheRowsAndTheRefusal) {
    add_expenses(1, kSavings);
    window().reload_transactions();
    runner().run_until_idle();
    window().set_transactions_account_filter(2);  // Savings
    runner().run_until_idle();
    window().new_transaction();
    runner().run_until_idle();
    window().save_transaction(0, "31/02/2027", 0, "12,34", "Shop", 0, 0, 0, -1);
    runner().run_until_idle();
    ASSERT_EQ(window().get_transactions_status_text().toStdString(),
              "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.");
    struct Case {
        int language;
        std::string all_accounts;
        std::string refusal;
        std::string category;  // of the row, composed by the page
    };
    const std::vector<Case> cases{
        {1, "All accounts", "This day does not exist in the calendar; enter, for example, 31/12/2026.",
         "Uncategorized"},
        {4, "Alle Konten", "Diesen Tag gibt es im Kalender nicht; geben Sie zum Beispiel 31/12/2026 ein.",
         "Nicht kategorisiert"},
        {0, "Tous les comptes", "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.",
         "Non catégorisé"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window().set_language_index(c.language);
        EXPECT_EQ(texts_of(window().get_transaction_filter_accounts()),
                  (std::vector<std::string>{c.all_accounts, "Main", "Savings"}));
        EXPECT_EQ(window().get_account_filter_active(), 2);
        EXPECT_EQ(window().get_editor_mode(), 1);
        EXPECT_EQ(window().get_transactions_refused_field(), 4);
        if (!c.refusal.empty()) {
            EXPECT_EQ(window().get_transactions_status_text().toStdString(), c.refusal);
        }
        ASSERT_EQ(rows(), 1);
        EXPECT_EQ(window().get_transactions()->row<TransactionData>(0).category.toStdString(), c.category);
        EXPECT_TRUE(runner().jobs().empty());
        EXPECT_EQ(labels(), (std::vector<std::string>{"Paid 1"}));
    }
}

}  // namespace
}  // namespace quillmoor::app
