#include "quillmoor/storage/transaction_history.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "quillmoor/storage/household_repository.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
#include "quillmoor/testing/ledger_rows_fixture.hpp"

namespace quillmoor::storage::testing {
namespace {

using application::ApplicationError;
using domain::StandardTransaction;

class TransactionHistoryTest : public LedgerRowsTest {
protected:
    domain::Household home() { return household_repository::current_household(*database).value().value(); }

    // The plain reading: the header query, then each transaction on its own.
    std::vector<StandardTransaction> one_by_one() {
        auto connection = database->acquire();
        EXPECT_TRUE(connection);
        auto headers = query_all(
            connection->get(),
            "SELECT id, household_id, transaction_date, status, label FROM effective_transactions "
            "WHERE household_id = ? AND transaction_kind = 'standard' ORDER BY transaction_date DESC, id DESC",
            [](const Row& row) { return transaction_repository::read_transaction_header_row(row, false); },
            id_text(kHome));
        EXPECT_TRUE(headers);
        std::vector<StandardTransaction> out;
        for (const auto& header : *headers) {
            auto loaded = transaction_repository::load_standard_transaction(connection->get(), header);
            EXPECT_TRUE(loaded) << loaded.error().debug();
            out.push_back(std::move(*loaded));
        }
        return out;
    }
};

TEST_F(TransactionHistoryTest, ReadsWhatTheOneByOneReadingReads) {
    standard(100, "2024-03-01", -3000, {{kFood, -1000}, {kDining, -2000}});
    standard(101, "2024-03-01", -500, {{kFood, -500}});  // same day: id descending
    standard(102, "2024-02-01", 7000, {{kSalary, 7000}}, "planned");
    standard(103, "2024-04-01", -800);                     // no split
    standard(104, "2024-01-15", -900, {{kDining, -900}}, "posted", kSavings, "Épicerie");
    transfer(105, "2024-03-02", -4000);
    asset_transfer(106, "2024-03-03");
    mortgage_payment(107, "2024-03-05", 60000, 30000);
    add_other_household_transaction(108, "2024-03-06");
    // A cancelled posted occurrence is no longer a transaction of the ledger.
    standard(109, "2024-03-07", -700, {{kDining, -700}});
    arrange("INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, "
            "frequency, start_date, active) VALUES (" + q(63) + ", " + q(kHome) + ", " + q(kMain) +
            ", 'Gym', -700, 'EUR', 'monthly', '2024-03-07', 1);"
            "INSERT INTO recurring_postings VALUES (" + q(63) + ", '2024-03-07', " + q(109) + ", NULL);"
            "INSERT INTO recurring_standard_cancellations VALUES (" + q(64) + ", " + q(109) + ", " + q(63) +
            ", '2024-03-07', -700, 'EUR', '2024-03-08 10:00:00');");

    const auto read = transaction_history::standard_transactions_newest_first(*database, home());
    ASSERT_TRUE(read) << read.error().debug();
    EXPECT_EQ(*read, one_by_one());
    std::vector<std::string> ids;
    for (const auto& transaction : *read) ids.push_back(transaction.header().id().to_string());
    EXPECT_EQ(ids, (std::vector<std::string>{id_text(103), id_text(107), id_text(101), id_text(100), id_text(102),
                                             id_text(104)}));
    EXPECT_EQ(read->at(3).splits().size(), 2u);
}

TEST_F(TransactionHistoryTest, ATransactionThatDoesNotRebuildFailsTheWhole) {
    standard(100, "2024-03-01", -500, {{kFood, -500}});
    standard(101, "2024-03-02", -500);
    // A second entry on a standard transaction.
    arrange("INSERT INTO transaction_entries VALUES (" + q(20101) + ", " + q(101) + ", " + q(kSavings) +
            ", -1, 'EUR');");
    const auto read = transaction_history::standard_transactions_newest_first(*database, home());
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error(), ApplicationError{ApplicationError::Kind::Repository});
}

TEST_F(TransactionHistoryTest, AnEmptyLedgerIsAnEmptyList) {
    const auto read = transaction_history::standard_transactions_newest_first(*database, home());
    ASSERT_TRUE(read) << read.error().debug();
    EXPECT_TRUE(read->empty());
}

}  // namespace
}  // namespace quillmoor::storage::testing
