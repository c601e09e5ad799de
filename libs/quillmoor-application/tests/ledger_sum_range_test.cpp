// A write that would carry a balance or a kept sum beyond 64 bits is refused whole, on every
// path that moves money: a save, a transfer, an import and a deletion, against the sum of the
// account's gains, the sum of its losses and a category's month. The write that ends at the
// edge of the range is taken. A refused write leaves the file as it was, and the kept sums
// equal their plain recomputation either way.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ledger_request_fixture.hpp"
#include "quillmoor/application/category_suggestion.hpp"
#include "quillmoor/application/import_csv.hpp"
#include "quillmoor/application/transaction_service.hpp"
#include "quillmoor/application/transfer_service.hpp"
#include "sign_sums_recount.hpp"

namespace quillmoor::application::testing {
namespace {

using domain::EntityId;
using domain::TransactionStatus;
using storage::transaction_repository::PlannedProvenance;
using Kind = ApplicationError::Kind;

constexpr std::int64_t kMax = INT64_MAX;
// The lowest figure a kept sum may reach: its negation must fit too, and a sum's high part
// stays above -2^31 (so -2^63 + 2^32).
constexpr std::int64_t kLowest = -kMax + 4294967295;

// Everything a write of the ledger changes, the kept sums included.
constexpr std::string_view kLedgerState =
    "SELECT (SELECT group_concat(id, ',') FROM (SELECT id FROM transactions ORDER BY id)) || '|' || "
    "(SELECT group_concat(amount_minor, ',') FROM (SELECT amount_minor FROM transaction_entries ORDER BY id)) || "
    "'|' || (SELECT count(*) FROM import_batches) || '|' || "
    "(SELECT group_concat(v, ',') FROM (SELECT high_sum || ':' || low_sum || ':' || row_count AS v "
    "FROM account_day_sums ORDER BY account_id, day)) || '|' || "
    "(SELECT group_concat(v, ',') FROM (SELECT high_sum || ':' || low_sum AS v FROM category_month_sums "
    "ORDER BY month, expense, category_key)) || '|' || "
    "(SELECT group_concat(v, ',') FROM (SELECT gains_high || ':' || gains_low || ':' || losses_high || ':' || "
    "losses_low AS v FROM ledger_sign_sums ORDER BY currency_code))";

class LedgerSumRangeTest : public LedgerServiceTest {
public:
    // Public for the cases' arrangements and writes, which take the fixture.
    // A posted standard transaction `name` of one entry, with one split of its whole amount
    // when `category` is given.
    void posted(std::string_view name, std::string_view account, std::string_view day, std::int64_t amount,
                std::string_view category = {}) {
        const std::string n{name};
        const std::string minor = std::to_string(amount);
        // clang-format off
        std::string sql =
            "INSERT INTO transactions VALUES (@" + n + ", @home, '" + std::string{day} + "', 'posted', 'Old', "
            "'standard');"
            "INSERT INTO transaction_entries VALUES (@" + n + "_e, @" + n + ", @" + std::string{account} + ", " +
            minor + ", 'EUR');";
        if (!category.empty()) {
            sql += "INSERT INTO transaction_splits VALUES (@" + n + "_s, @" + n + "_e, @" + std::string{category} +
                   ", " + minor + ", 'EUR');";
        }
        // clang-format on
        arrange_sql(sql);
    }

    Result<void> save(std::string_view account, std::int64_t amount, std::string_view category = {}) {
        std::vector<transaction_service::SplitRequest> splits;
        if (!category.empty()) splits.push_back({eur(amount), id(category)});
        auto saved = transaction_service::record_transaction(
            *database,
            transaction_service::StandardTransactionRequest{"New", eur(amount), std::move(splits), EntityId::generate(),
                                                            id(account), date("2024-03-05"), TransactionStatus::Posted},
            PlannedProvenance::independent());
        if (!saved) return fail(saved.error());
        return {};
    }

    Result<void> transfer(std::string_view from, std::string_view to, std::int64_t amount) {
        auto moved = transfer_service::record_transfer(
            *database,
            transfer_service::TransferRequest{eur(amount), "Move", id("home"), id(from), id(to), date("2024-03-05"),
                                              TransactionStatus::Posted},
            {EntityId::generate(), EntityId::generate(), EntityId::generate()}, PlannedProvenance::independent());
        if (!moved) return fail(moved.error());
        return {};
    }

    Result<void> import(std::string_view account, std::string_view amount) {
        const std::string bytes = "Date;Libellé;Montant\n05/03/2024;Versement;" + std::string{amount} + "\n";
        const auto layout = import_csv::read_csv_file(bytes);
        EXPECT_TRUE(layout.has_value());
        const import_csv::CsvImportMapping mapping{
            layout->date_column,   layout->label_column,           layout->amount_column,    layout->debit_column,
            layout->credit_column, layout->category_column,        layout->reference_column, layout->has_header,
            layout->delimiter,     import_csv::CsvDateFormat::Auto};
        auto suggestions = category_suggestion::load_suggestions(*database);
        EXPECT_TRUE(suggestions.has_value());
        auto batch = import_csv::commit_import(
            *database, import_csv::ImportRequest{id(account), "releve.csv", bytes, mapping, *suggestions});
        if (!batch) return fail(batch.error());
        return {};
    }

    Result<void> remove(std::string_view name) { return transaction_service::delete_transaction(*database, id(name)); }

    // The kept sums against their plain recomputation from the ledger.
    void expect_kept_sums_recomputed() {
        EXPECT_EQ(raw->rows("SELECT household_id, currency_code, account_id, day, high_sum, low_sum, row_count "
                            "FROM account_day_sums WHERE row_count <> 0 ORDER BY 1, 2, 3, 4"),
                  raw->rows("SELECT household_id, currency_code, account_id, day, sum(high), sum(low), count(*) "
                            "FROM account_day_contributions GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4"));
        EXPECT_EQ(raw->rows("SELECT household_id, currency_code, month, expense, category_key, high_sum, low_sum, "
                            "row_count FROM category_month_sums WHERE row_count <> 0 ORDER BY 1, 2, 3, 4, 5"),
                  raw->rows("SELECT household_id, currency_code, month, expense, category_key, sum(high), "
                            "sum(low), count(*) FROM category_month_contributions GROUP BY 1, 2, 3, 4, 5 "
                            "ORDER BY 1, 2, 3, 4, 5"));
        expect_sign_sums_recounted(*raw);
    }
};

TEST_F(LedgerSumRangeTest, AWriteBeyondTheRangeIsRefusedWholeAndOneToItsEdgeIsTaken) {
    const struct {
        const char* name;
        std::function<void(LedgerSumRangeTest&)> arrange;
        std::function<Result<void>(LedgerSumRangeTest&)> write;
        bool refused;
    } cases[] = {
        // Main's gains one thousand minor units below the largest 64-bit figure.
        {"income one unit beyond the gains", [](auto& t) { t.posted("old", "main", "2024-01-01", kMax - 1000); },
         [](auto& t) { return t.save("main", 1001); }, true},
        {"income to the edge of the gains", [](auto& t) { t.posted("old", "main", "2024-01-01", kMax - 1000); },
         [](auto& t) { return t.save("main", 1000); }, false},
        {"transfer in one unit beyond", [](auto& t) { t.posted("old", "main", "2024-01-01", kMax - 1000); },
         [](auto& t) { return t.transfer("savings", "main", 1001); }, true},
        {"transfer in to the edge", [](auto& t) { t.posted("old", "main", "2024-01-01", kMax - 1000); },
         [](auto& t) { return t.transfer("savings", "main", 1000); }, false},
        {"import one unit beyond", [](auto& t) { t.posted("old", "main", "2024-01-01", kMax - 1000); },
         [](auto& t) { return t.import("main", "10,01"); }, true},
        {"import to the edge", [](auto& t) { t.posted("old", "main", "2024-01-01", kMax - 1000); },
         [](auto& t) { return t.import("main", "10,00"); }, false},
        // Deleting an expense raises its day: here beyond the gains (by 500); deleting the income
        // lowers them.
        {"deleted expense",
         [](auto& t) {
             t.posted("old", "main", "2024-01-01", kMax - 11000);
             t.posted("shop", "main", "2024-03-05", -1000);
             t.posted("pay", "main", "2024-03-05", 11500);
         },
         [](auto& t) { return t.remove("shop"); }, true},
        {"deleted income",
         [](auto& t) {
             t.posted("old", "main", "2024-01-01", kMax - 11000);
             t.posted("shop", "main", "2024-03-05", -1000);
             t.posted("pay", "main", "2024-03-05", 11500);
         },
         [](auto& t) { return t.remove("pay"); }, false},
        // Savings' losses one thousand minor units above the lowest figure.
        {"expense one unit beyond the losses",
         [](auto& t) { t.posted("old", "savings", "2024-01-01", kLowest + 1000); },
         [](auto& t) { return t.save("savings", -1001); }, true},
        {"expense to the edge of the losses", [](auto& t) { t.posted("old", "savings", "2024-01-01", kLowest + 1000); },
         [](auto& t) { return t.save("savings", -1000); }, false},
        {"transfer out one unit beyond", [](auto& t) { t.posted("old", "savings", "2024-01-01", kLowest + 1000); },
         [](auto& t) { return t.transfer("savings", "main", 1001); }, true},
        // A month's salary near the top while its day nets to nothing, spent in two categories:
        // the salary's month refuses.
        {"a category's month one unit beyond",
         [](auto& t) {
             t.posted("old", "main", "2024-03-01", kMax - 1000, "salary");
             t.posted("out", "main", "2024-03-01", -(kMax - 1000) / 2, "food");
             t.posted("more", "main", "2024-03-01", -(kMax - 1000) + (kMax - 1000) / 2, "rent");
         },
         [](auto& t) { return t.save("main", 1001, "salary"); }, true},
        {"a category's month to the edge",
         [](auto& t) {
             t.posted("old", "main", "2024-03-01", kMax - 1000, "salary");
             t.posted("out", "main", "2024-03-01", -(kMax - 1000) / 2, "food");
             t.posted("more", "main", "2024-03-01", -(kMax - 1000) + (kMax - 1000) / 2, "rent");
         },
         [](auto& t) { return t.save("main", 1000, "salary"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.arrange(*this);
        expect_kept_sums_recomputed();
        const std::string before = value(kLedgerState);
        const auto written = c.write(*this);
        if (c.refused) {
            ASSERT_FALSE(written);
            EXPECT_EQ(written.error(), ApplicationError{Kind::LedgerSumOutOfRange}) << written.error().debug();
            EXPECT_EQ(value(kLedgerState), before);
        } else {
            EXPECT_TRUE(written) << written.error().debug();
            EXPECT_NE(value(kLedgerState), before);
        }
        expect_kept_sums_recomputed();
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace quillmoor::application::testing
