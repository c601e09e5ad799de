/*
 * Checks how a transaction label and a kind lead to a suggested category, first from the
 * household's rules and then from what its past transactions used. rank_category_suggestions
 * builds an index from categories, rules and history, and find_category_by_name_and_kind answers
 * from it; the first tests run this path on values made in memory. The LoadSuggestionsTest cases
 * run load_suggestions on a database instead, covering which transactions count, a stop request,
 * and broken data. One of them compares the loaded index with one ranked from the full
 * transactions, so both ways of reading the history must keep the same rules.
 */
#include "quillmoor/application/category_suggestion.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ledger_request_fixture.hpp"
#include "quillmoor/storage/category_repository.hpp"
#include "quillmoor/storage/category_rule_repository.hpp"
#include "quillmoor/storage/household_repository.hpp"
#include "quillmoor/storage/transaction_history.hpp"

namespace quillmoor::application::category_suggestion {
namespace {

using application::testing::LedgerServiceTest;
using domain::Category;
using domain::CategoryKind;
using domain::CategoryRule;
using domain::StandardTransaction;
using domain::TransactionStatus;
using storage::testing::date;
using storage::testing::id;
using Source = SuggestedCategory::Source;

// The name also serves as the id's name, so rules and splits can refer to a category by the same
// word.
Category category(std::string_view name, CategoryKind kind) {
    return Category::create(id(name), id("home"), name, kind).value();
}

// The category does not have to exist: an id that matches no category is how the tests stand for a
// deleted one.
CategoryRule rule(std::string_view name, std::string_view pattern, std::string_view category_name) {
    return CategoryRule::create(id(name), id("home"), pattern, id(category_name)).value();
}

// A standard transaction with one split per category named, the amount spread over them.
StandardTransaction transaction(std::string_view label, std::string_view day, std::int64_t amount,
                                std::vector<std::string_view> categories,
                                TransactionStatus status = TransactionStatus::Posted) {
    // The counter gives each call its own transaction, entry and split ids, so a test can repeat a
    // label and date freely.
    static int counter = 0;
    const std::string n = std::to_string(++counter);
    auto header = domain::Transaction::new_standard(id("t" + n), id("home"), date(day), status, label).value();
    domain::TransactionEntry entry{id("e" + n), header.id(), id("main"), application::testing::eur(amount)};
    std::vector<domain::TransactionSplit> splits;
    const auto count = static_cast<std::int64_t>(categories.size());
    for (std::size_t k = 0; k < categories.size(); ++k) {
        // The first split takes the remainder, so the parts add up to the entry: -100 over three
        // categories gives -34, -33 and -33. With no categories the loop body is never reached,
        // and neither is the division by zero.
        const std::int64_t part = amount / count + (k == 0 ? amount % count : 0);
        splits.push_back(
            {id("s" + n + "-" + std::to_string(k)), entry.id, id(categories[k]), application::testing::eur(part)});
    }
    // The entry has already copied what it needs from the header, and the splits from the entry,
    // so moving them is fine only at this point.
    return domain::Transaction::check_standard(std::move(header), std::move(entry), std::move(splits)).value();
}

SuggestedCategory by_rule(std::string_view category_name) { return {Source::Rule, id(category_name)}; }
SuggestedCategory by_history(std::string_view category_name) { return {Source::History, id(category_name)}; }

// The name "deleted" is absent on purpose, since the tests use it for a category that is gone.
// "refunds" is the only income category.
const std::vector<Category> categories{
    category("groceries", CategoryKind::Expense), category("markets", CategoryKind::Expense),
    category("car", CategoryKind::Expense),       category("rent_a", CategoryKind::Expense),
    category("rent_b", CategoryKind::Expense),    category("refunds", CategoryKind::Income),
    category("cafe", CategoryKind::Expense),
};

// The shorter "SUPER" is listed before "SUPER MARKET", yet "Super Market Central" must give
// markets, so the length of the pattern decides and not the order of the input. "CAR" matches the
// last word of "RENTAL CAR" but not the start of "CARAVAN".
TEST(RankCategorySuggestions, RulesMatchWholeWordsLongestPatternFirst) {
    const auto index = rank_category_suggestions(
        categories,
        {rule("r1", "SUPER", "groceries"), rule("r2", "SUPER MARKET", "markets"), rule("r3", "CAR", "car"),
         rule("r4", "GONE", "deleted"), rule("r5", "REFUND", "refunds")},
        std::vector<StandardTransaction>{transaction("Refund shop", "2024-01-01", -500, {"groceries"})});

    EXPECT_EQ(index.rules.size(), 4u);  // the rule of a missing category is dropped
    struct Case {
        std::string_view label;
        CategoryKind kind;
        SuggestedCategory answer;
    };
    // An empty answer means that neither a rule nor the history had a suggestion. "Refund shop" is
    // asked twice because the kind changes the source: the income rule answers for income, while
    // for expense it is passed over and the one past expense answers.
    const Case cases[] = {
        {"Super Market Central", CategoryKind::Expense, by_rule("markets")},
        {"super u", CategoryKind::Expense, by_rule("groceries")},
        {"CARAVAN", CategoryKind::Expense, {}},
        {"RENTAL CAR", CategoryKind::Expense, by_rule("car")},
        {"gone fishing", CategoryKind::Expense, {}},
        // A rule of the other kind is skipped; the history still answers.
        {"Refund shop", CategoryKind::Expense, by_history("groceries")},
        {"Refund shop", CategoryKind::Income, by_rule("refunds")},
        {"*** / ---", CategoryKind::Expense, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(find_category_by_name_and_kind(index, c.label, c.kind), c.answer) << c.label;
}

TEST(RankCategorySuggestions, TheHistoryPicksTheMostUsedThenTheLatestThenTheSmallestId) {
    // Ids of the two rent categories in byte order, whatever the names give.
    const bool a_first = id("rent_a") < id("rent_b");
    const std::string_view smaller = a_first ? "rent_a" : "rent_b";
    const std::string_view larger = a_first ? "rent_b" : "rent_a";
    // The rent rows show that count beats date: rent_a has two uses and wins over rent_b, whose
    // single use is the latest. For "Garage" the larger id is listed first, so taking the first
    // row seen would give the wrong answer.
    const std::vector<StandardTransaction> history{
        transaction("RENT", "2024-03-01", -100, {"rent_a"}),
        transaction("Rent", "2024-02-01", -100, {"rent_a"}),
        transaction("rent!", "2024-04-01", -100, {"rent_b"}),
        // Later use wins on equal counts.
        transaction("Flat", "2024-01-01", -100, {"rent_a"}),
        transaction("Flat", "2024-05-01", -100, {"rent_b"}),
        // Same count and date: the smaller id.
        transaction("Garage", "2024-01-01", -100, {larger}),
        transaction("Garage", "2024-01-01", -100, {smaller}),
        // Accents and case fold to one label.
        transaction("Café", "2024-01-01", -100, {"cafe"}),
        // Ignored: split over two categories, planned, income under an expense category,
        // an unknown category, no split, a label of punctuation.
        transaction("Mixed", "2024-01-01", -100, {"rent_a", "rent_b"}),
        transaction("Planned", "2024-01-01", -100, {"rent_a"}, TransactionStatus::Planned),
        transaction("Wrong way", "2024-01-01", 100, {"rent_a"}),
        transaction("Lost", "2024-01-01", -100, {"deleted"}),
        transaction("Bare", "2024-01-01", -100, {}),
        transaction("!!!", "2024-01-01", -100, {"rent_a"}),
    };
    // No rules are passed, so an answer can come only from the history.
    const auto index = rank_category_suggestions(categories, {}, history);
    struct Case {
        std::string_view label;
        CategoryKind kind;
        SuggestedCategory answer;
    };
    const Case cases[] = {
        {"rent", CategoryKind::Expense, by_history("rent_a")},
        {"RENT", CategoryKind::Income, {}},
        {"flat", CategoryKind::Expense, by_history("rent_b")},
        {"garage", CategoryKind::Expense, by_history(smaller)},
        {"CAFE", CategoryKind::Expense, by_history("cafe")},
        {"Mixed", CategoryKind::Expense, {}},
        {"Planned", CategoryKind::Expense, {}},
        {"Wrong way", CategoryKind::Income, {}},
        {"Wrong way", CategoryKind::Expense, {}},
        {"Lost", CategoryKind::Expense, {}},
        {"Bare", CategoryKind::Expense, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(find_category_by_name_and_kind(index, c.label, c.kind), c.answer) << c.label;
    // The four labels left are rent, flat, garage and cafe. Adding the two parts of the history
    // also catches an ignored row stored under either kind, including "!!!", which the cases above
    // do not ask for.
    EXPECT_EQ(index.history[0].size() + index.history[1].size(), 4u);
}

// Before an index is loaded the result is nullopt, which differs from the empty suggestion that a
// loaded index gives when nothing matches. The lock is handed over by value, so the lookup owns it
// and has to let it go before returning; otherwise the second call would block on the same mutex.
TEST(SuggestionIndexLookup, AnswersFromTheLoadedIndexAndReleasesTheLock) {
    std::mutex mutex;
    std::optional<CategorySuggestionIndex> index;
    EXPECT_EQ(suggestion_index_lookup(std::unique_lock{mutex}, index, "super", CategoryKind::Expense), std::nullopt);
    index = rank_category_suggestions(categories, {rule("r1", "SUPER", "groceries")}, {});
    EXPECT_EQ(suggestion_index_lookup(std::unique_lock{mutex}, index, "super", CategoryKind::Expense),
              by_rule("groceries"));
    // try_lock succeeds only if the lookup has released the mutex. It also takes the lock again,
    // so the unlock must follow before the mutex is destroyed.
    EXPECT_TRUE(mutex.try_lock());
    mutex.unlock();
}

// The fixture supplies the household, the accounts and the categories that the SQL below names
// with @ but does not insert.
class LoadSuggestionsTest : public LedgerServiceTest {};

// The data is built so that a single slip changes the answer. Food has two uses, the last on 2
// March, and rent has one that counts, on 4 March. Counting either the planned t3 or the cancelled
// t6 as well would make it two each, and the later date would then give rent.
TEST_F(LoadSuggestionsTest, LearnsFromTheHouseholdsEffectiveStandardTransactions) {
    arrange_sql(R"sql(
        INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES (@fuel_rule, @home, 'STATION', @fuel);
        INSERT INTO transactions VALUES (@t1, @home, '2024-03-01', 'posted', 'Bakery', 'standard'),
            (@t2, @home, '2024-03-02', 'posted', 'Bakery', 'standard'),
            (@t3, @home, '2024-03-03', 'planned', 'Bakery', 'standard'),
            (@t4, @home, '2024-03-04', 'posted', 'Bakery', 'standard'),
            (@t5, @home, '2024-03-05', 'posted', 'Bakery', 'transfer');
        INSERT INTO transaction_entries VALUES (@e1, @t1, @main, -100, 'EUR'), (@e2, @t2, @main, -100, 'EUR'),
            (@e3, @t3, @main, -100, 'EUR'), (@e4, @t4, @main, -100, 'EUR'),
            (@e5a, @t5, @main, -100, 'EUR'), (@e5b, @t5, @savings, 100, 'EUR');
        INSERT INTO transaction_splits VALUES (@s1, @e1, @food, -100, 'EUR'), (@s2, @e2, @food, -100, 'EUR'),
            (@s3, @e3, @rent, -100, 'EUR'), (@s4, @e4, @rent, -100, 'EUR');
        INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, frequency,
            start_date, active) VALUES (@rule, @home, @main, 'Bakery', -100, 'EUR', 'monthly', '2024-03-06', 1);
        INSERT INTO transactions VALUES (@t6, @home, '2024-03-06', 'posted', 'Bakery', 'standard');
        INSERT INTO transaction_entries VALUES (@e6, @t6, @main, -100, 'EUR');
        INSERT INTO transaction_splits VALUES (@s6, @e6, @rent, -100, 'EUR');
        INSERT INTO recurring_postings VALUES (@rule, '2024-03-06', @t6, NULL);
        INSERT INTO recurring_standard_cancellations VALUES (@cancel, @t6, @rule, '2024-03-06', -100, 'EUR',
            '2024-03-07 10:00:00');
    )sql");
    const auto index = load_suggestions(*database);
    ASSERT_TRUE(index) << index.error().debug();
    // Food twice; rent once posted (the planned and the cancelled ones do not count).
    EXPECT_EQ(find_category_by_name_and_kind(*index, "bakery", CategoryKind::Expense), by_history("food"));
    EXPECT_EQ(find_category_by_name_and_kind(*index, "Station 12", CategoryKind::Expense), by_rule("fuel"));
    // The counted rows share the label "Bakery", so one history entry remains. "Station 12" is
    // answered by the rule and needs no past transaction.
    EXPECT_EQ(index->history[0].size() + index->history[1].size(), 1u);
}

TEST_F(LoadSuggestionsTest, AStoppedBuildGivesUpAndLeavesTheConnectionAsItWas) {
    arrange_sql(R"sql(
        INSERT INTO transactions VALUES (@t1, @home, '2024-03-01', 'posted', 'Bakery', 'standard');
        INSERT INTO transaction_entries VALUES (@e1, @t1, @main, -100, 'EUR');
        INSERT INTO transaction_splits VALUES (@s1, @e1, @food, -100, 'EUR');
    )sql");
    std::stop_source stop;
    // A token with no stop requested must not change the result, so this run is the baseline for
    // the stopped one.
    const auto running = load_suggestions(*database, stop.get_token());
    ASSERT_TRUE(running) << running.error().debug();
    EXPECT_EQ(find_category_by_name_and_kind(*running, "bakery", CategoryKind::Expense), by_history("food"));
    stop.request_stop();
    // A stopped build reports the same error kind as a failed read, so a caller that needs to tell
    // them apart has to look at its own stop token.
    EXPECT_EQ(storage::testing::error_of(load_suggestions(*database, stop.get_token())),
              ApplicationError{ApplicationError::Kind::Repository});
    // The pool's connections keep no trace of the stop: a later build and a write run.
    const auto again = load_suggestions(*database);
    ASSERT_TRUE(again) << again.error().debug();
    EXPECT_EQ(find_category_by_name_and_kind(*again, "bakery", CategoryKind::Expense), by_history("food"));
    arrange("UPDATE transactions SET label = 'Bread'");
}

// A household with no rules or transactions is a normal state and gives an index with empty
// answers. Only a missing household is an error.
TEST_F(LoadSuggestionsTest, AnEmptyHouseholdSuggestsNothingAndNoHouseholdFails) {
    const auto index = load_suggestions(*database);
    ASSERT_TRUE(index) << index.error().debug();
    EXPECT_EQ(find_category_by_name_and_kind(*index, "anything", CategoryKind::Expense), SuggestedCategory{});

    // Foreign keys are switched off so that the rows can be deleted whatever still refers to them,
    // then switched on again for the connection.
    arrange(
        "PRAGMA foreign_keys = OFF; DELETE FROM account_owners; DELETE FROM accounts; DELETE FROM categories; "
        "DELETE FROM persons; DELETE FROM households; PRAGMA foreign_keys = ON;");
    EXPECT_EQ(storage::testing::error_of(load_suggestions(*database)),
              ApplicationError{ApplicationError::Kind::HouseholdNotFound});
}

// The entry is -100 but its only split is -60. Such a row is not skipped: the load returns an
// error and no partial index.
TEST_F(LoadSuggestionsTest, ATransactionThatDoesNotLoadFailsTheWhole) {
    arrange_sql(R"sql(
        INSERT INTO transactions VALUES (@t1, @home, '2024-03-01', 'posted', 'Bakery', 'standard');
        INSERT INTO transaction_entries VALUES (@e1, @t1, @main, -100, 'EUR');
        INSERT INTO transaction_splits VALUES (@s1, @e1, @food, -60, 'EUR');
    )sql");
    const auto index = load_suggestions(*database);
    ASSERT_FALSE(index);
    EXPECT_EQ(index.error().kind(), ApplicationError::Kind::Domain);  // the splits do not add up
}

// The expected index is ranked from complete transactions, and load_suggestions must arrive at the
// same history. A change to what counts as a use has to be made in both ways of reading, or this
// comparison fails.
TEST_F(LoadSuggestionsTest, TheCountedHistoryGivesTheIndexOfTheRebuiltHistory) {
    // A generated household: one, two and three splits, none, planned, income,
    // transfers, labels that differ only in case, accents or spaces, ties on
    // counts and dates, and a cancelled occurrence.
    const std::vector<std::string> labels{"Bakery", " bakery  ", "Café", "CAFE", "Rent", "Station 3", "!!", "Kiosk"};
    const std::vector<std::string> expenses{"@food", "@rent", "@fuel"};
    std::string sql =
        "INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES "
        "(@fuel_rule, @home, 'STATION', @fuel);"
        "INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
        "frequency, start_date, active) VALUES (@rule, @home, @main, 'Gym', -100, 'EUR', 'monthly', "
        "'2024-01-05', 1);";
    // The remainders use different divisors so that the features mix: a row can be planned and
    // split, or income with an accented label. The amount is n + 1 in size, so it is never zero.
    for (int n = 0; n < 240; ++n) {
        const std::string t = "@t" + std::to_string(n);
        const std::string e = "@e" + std::to_string(n);
        const std::string s = "@s" + std::to_string(n);
        // Months run from 01 to 12 and days from 10 to 14, so n = 21 gives 2024-10-11. The zero is
        // added only for months below 10. Dates repeat after 60 steps, which produces the ties.
        const std::string day = "'2024-" + std::string(n % 12 < 9 ? "0" : "") + std::to_string(1 + n % 12) + "-" +
                                std::to_string(10 + n % 5) + "'";
        const std::string status = n % 6 == 0 ? "'planned'" : "'posted'";
        // Since 5 and 8 share no factor, eight steps in a row visit the eight labels once each,
        // starting with indexes 0, 5, 2 and 7.
        const std::string label = "'" + labels[static_cast<std::size_t>(n * 5 % 8)] + "'";
        const std::string amount = std::to_string(-(n + 1));
        // The suffix k keeps the ids of several splits on one entry apart; a single split passes
        // an empty one.
        const auto split = [&](std::string_view k, const std::string& category, const std::string& part) {
            // clang-format off
            return "INSERT INTO transaction_splits VALUES "
                   "(" + s + std::string{k} + ", " + e + ", " + category + ", " + part + ", 'EUR');";
            // clang-format on
        };
        // Transfers have two entries and no split, and the continue keeps them out of the standard
        // insert below.
        if (n % 9 == 0) {
            // clang-format off
            sql +=
                "INSERT INTO transactions VALUES (" + t + ", @home, " + day + ", 'posted', " + label + ", 'transfer');"
                "INSERT INTO transaction_entries VALUES "
                "(" + e + "a, " + t + ", @main, " + amount + ", 'EUR'), "
                "(" + e + "b, " + t + ", @savings, " + std::to_string(n + 1) + ", 'EUR');";
            // clang-format on
            continue;
        }
        const bool income = n % 7 == 3;
        // clang-format off
        sql += "INSERT INTO transactions VALUES "
               "(" + t + ", @home, " + day + ", " + status + ", " + label + ", 'standard');"
               "INSERT INTO transaction_entries VALUES "
               "(" + e + ", " + t + ", @main, " + (income ? std::to_string(n + 1) : amount) + ", 'EUR');";
        // clang-format on
        if (income) {
            sql += split("", "@salary", std::to_string(n + 1));
        } else if (n % 5 == 1) {
            // The parts must add up to -(n + 1), or the whole load would fail. Here -1 and -n do;
            // with three splits, -1, -1 and 1 - n do, so n = 2 gives three parts of -1.
            sql += split("a", "@food", "-1") + split("b", "@rent", std::to_string(-n));
        } else if (n % 11 == 2) {
            // This branch comes after the income and two-split tests, so a number that fits
            // several of them takes the first.
            sql += split("a", "@food", "-1") + split("b", "@rent", "-1") + split("c", "@fuel", std::to_string(1 - n));
        } else if (n % 13 != 4) {
            // Numbers with n % 13 == 4 that get this far, such as n = 4, stay without a split.
            sql += split("", expenses[static_cast<std::size_t>(n / 3 % 3)], amount);
        }
        // Number 50 is a posted standard expense of -51 with one split, labelled "Café" and dated
        // 2024-03-10. It would count if it were not cancelled, so overlooking the cancellation can
        // show up in the comparison.
        if (n == 50) {
            // clang-format off
            sql += "INSERT INTO recurring_postings VALUES (@rule, " + day + ", " + t + ", NULL);"
                   "INSERT INTO recurring_standard_cancellations VALUES "
                   "(@cancel, " + t + ", @rule, " + day + ", " + amount + ", 'EUR', '2024-12-31 10:00:00');";
            // clang-format on
        }
    }
    arrange_sql(sql);

    const auto household = storage::household_repository::current_household(*database).value().value();
    const auto all = storage::category_repository::list_categories(*database, household).value();
    auto rules = storage::category_rule_repository::list_rules(*database, household.id()).value();
    const auto history = storage::transaction_history::standard_transactions_newest_first(*database, household);
    ASSERT_TRUE(history) << history.error().debug();
    const auto expected = rank_category_suggestions(all, std::move(rules), *history);

    const auto index = load_suggestions(*database);
    ASSERT_TRUE(index) << index.error().debug();
    EXPECT_EQ(index->history, expected.history);
    ASSERT_EQ(index->rules.size(), expected.rules.size());
    // These two checks keep the comparison from passing on empty data: both parts of the history
    // must hold labels.
    EXPECT_GT(expected.history[0].size(), 3u);
    EXPECT_FALSE(expected.history[1].empty());
    // The outer result reports a read error, and the inner one is empty when the uses cannot be
    // counted directly. Requiring both shows that this data takes the counting path and not the
    // rebuild.
    const auto counted = storage::transaction_history::posted_label_uses(*database, household);
    ASSERT_TRUE(counted && *counted) << "a sound history is counted, not rebuilt";
}

// Planned transactions add nothing to the suggestions, yet a broken one still fails the load. t1
// is sound and would be enough for an answer, so counting posted rows alone would miss the second
// entry on t2.
TEST_F(LoadSuggestionsTest, ABrokenPlannedTransactionFailsTheWholeWithTheRebuildsError) {
    arrange_sql(R"sql(
        INSERT INTO transactions VALUES (@t1, @home, '2024-03-01', 'posted', 'Bakery', 'standard'),
            (@t2, @home, '2024-03-02', 'planned', 'Bakery', 'standard');
        INSERT INTO transaction_entries VALUES (@e1, @t1, @main, -100, 'EUR'), (@e2, @t2, @main, -100, 'EUR'),
            (@e2b, @t2, @savings, -100, 'EUR');
        INSERT INTO transaction_splits VALUES (@s1, @e1, @food, -100, 'EUR');
    )sql");
    EXPECT_EQ(storage::testing::error_of(load_suggestions(*database)),
              ApplicationError{ApplicationError::Kind::Repository});  // two entries on one standard transaction
}

}  // namespace
}  // namespace quillmoor::application::category_suggestion
