/*
 * Compares a walk over the whole transaction list that is given a split snapshot with the same
 * walk given none; the two must agree whatever state the snapshot is in. A snapshot starts with
 * watch, becomes ready once read has gone through the splits slice by slice, and stops being
 * current when the splits are written to afterwards. The fixture writes one small ledger before
 * each test, walk follows the chunk cursors to the end, and the snapshot helper hands back a
 * snapshot that has been read. A stop request, or a write between watch and read, makes read fail.
 */
#include "quillmoor/storage/transaction_page_splits.hpp"

#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <vector>

#include "quillmoor/storage/transaction_page.hpp"
#include "quillmoor/testing/ledger_rows_fixture.hpp"

namespace quillmoor::storage {
namespace {

using namespace testing;
using transaction_page::SplitSnapshot;
using transaction_page::TransactionPage;

// The ledger holds six splits: two on 100, one on 101 and three on 105. The slicing test counts
// them, so a split added to or taken from SetUp changes the size it must expect.
class SplitSnapshotTest : public LedgerRowsTest {
protected:
    void SetUp() override {
        LedgerRowsTest::SetUp();
        standard(100, "2024-03-01", -3000, {{kDining, -1000}, {kFood, -2000}});
        standard(101, "2024-03-02", 250000, {{kSalary, 250000}}, "planned");
        standard(102, "2024-03-02", -700);  // no split
        transfer(103, "2024-03-03", -5000);
        asset_transfer(104, "2024-03-04");
        // Three splits stored against their id order: a chunk still lists them by id.
        entry(105, "2024-03-05", -600, kMain, "EUR", "standard", "Fair");
        // clang-format off
        arrange("INSERT INTO transaction_splits VALUES "
                "(" + q(31059) + ", " + q(10105) + ", " + q(kFood) + ", -100, 'EUR'), "
                "(" + q(31051) + ", " + q(10105) + ", " + q(kDining) + ", -200, 'EUR'), "
                "(" + q(31055) + ", " + q(10105) + ", " + q(kLower) + ", -300, 'EUR');");
        // clang-format on
    }

    // The items of every chunk of the whole list, with the snapshot or without.
    std::vector<std::vector<transaction_page::PagedTransaction>> walk(SplitSnapshot* splits) {
        std::vector<std::vector<transaction_page::PagedTransaction>> chunks;
        auto request = query();
        // Each turn continues from the cursor of the chunk before, until a chunk says there is no
        // more. A failed chunk is reported as a test failure and ends the walk with the chunks
        // gathered so far.
        while (true) {
            auto chunk = transaction_page::load_chunk(*database, request, splits);
            EXPECT_TRUE(chunk) << chunk.error().debug();
            if (!chunk) return chunks;
            chunks.push_back(chunk->items);
            if (!chunk->has_more) return chunks;
            request.cursor = chunk->next_cursor;
        }
    }

    // The order matters: watch has to come before read, and a write that lands between the two
    // makes read fail. The empty stop token can never be stopped, so only the database can end
    // this read early.
    std::unique_ptr<SplitSnapshot> snapshot(std::int64_t slice_rows) {
        auto splits = SplitSnapshot::watch(*database);
        const auto read = splits->read(*database, {}, slice_rows);
        EXPECT_TRUE(read) << read.error().debug();
        EXPECT_TRUE(splits->ready());
        return splits;
    }
};

TEST_F(SplitSnapshotTest, ChunksTakeTheSameSplitsFromTheSnapshotInAnySlicing) {
    const auto alone = walk(nullptr);
    ASSERT_EQ(alone.size(), 1u);
    ASSERT_EQ(numbers(TransactionPage{alone[0]}), (std::vector<int>{105, 104, 103, 102, 101, 100}));
    // Item 0 is transaction 105. Its splits were written as 31059, 31051, 31055 and must come back
    // as 31051 (kDining), 31055 (kLower), 31059 (kFood).
    const auto* fair = alone[0][0].standard();
    ASSERT_NE(fair, nullptr);
    ASSERT_EQ(fair->splits().size(), 3u);
    EXPECT_EQ(fair->splits()[0].category_id, id(kDining));
    EXPECT_EQ(fair->splits()[2].category_id, id(kFood));

    // One row, two rows, and more rows than the table has, per slice.
    for (const std::int64_t slice : {1, 2, 100}) {
        auto splits = snapshot(slice);
        ASSERT_NE(splits, nullptr);
        EXPECT_EQ(splits->size(), 6u) << slice;
        EXPECT_EQ(walk(splits.get()), alone) << slice;
        EXPECT_TRUE(splits->current()) << slice;
    }
}

TEST_F(SplitSnapshotTest, AWriteAfterTheSnapshotIsReadFromTheFileInstead) {
    auto splits = snapshot(2);
    ASSERT_NE(splits, nullptr);
    // Another category for one split, and a split more, saved after the snapshot.
    // clang-format off
    arrange(
        "UPDATE transaction_splits SET category_id = " + q(kLower) + " WHERE id = " + q(31000) + ";"
        "INSERT INTO transaction_splits VALUES (" + q(31021) + ", " + q(10102) + ", " + q(kFood) + ", -700, 'EUR');");
    // clang-format on

    const auto chunks = walk(splits.get());
    // Item 5 below is transaction 100, whose first split moved to kLower; item 3 is 102, which had
    // no split when the snapshot was read. Stale splits would show in both.
    EXPECT_FALSE(splits->current());
    EXPECT_EQ(chunks, walk(nullptr));
    ASSERT_EQ(chunks.size(), 1u);
    const auto* market = chunks[0][5].standard();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->splits()[0].category_id, id(kLower));
    const auto* plain = chunks[0][3].standard();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->splits().size(), 1u);
}

TEST_F(SplitSnapshotTest, ChunksReadTheirOwnSplitsUntilTheSnapshotIsReady) {
    const auto alone = walk(nullptr);
    auto splits = SplitSnapshot::watch(*database);
    EXPECT_FALSE(splits->ready());
    // An unready snapshot may be passed in: the walk gives the same chunks before read as after
    // it.
    EXPECT_EQ(walk(splits.get()), alone);
    ASSERT_TRUE(splits->read(*database, {}, 2));
    EXPECT_TRUE(splits->ready());
    EXPECT_EQ(walk(splits.get()), alone);
}

TEST_F(SplitSnapshotTest, AStopOrAWriteBetweenTwoSlicesEndsTheReadUnready) {
    std::stop_source stop;
    // The stop is requested before read begins, so the outcome does not depend on timing. It comes
    // back as a Repository error, not as a short success.
    stop.request_stop();
    auto stopped = SplitSnapshot::watch(*database);
    const auto read = stopped->read(*database, stop.get_token(), 2);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().kind(), application::ApplicationError::Kind::Repository);
    EXPECT_FALSE(stopped->ready());

    auto written = SplitSnapshot::watch(*database);
    // Setting the amount to itself changes no value, but it is still a write, and that is enough
    // to make read fail.
    arrange("UPDATE transaction_splits SET amount_minor = amount_minor WHERE id = " + q(31000) + ";");
    EXPECT_FALSE(written->read(*database, {}, 2));
    EXPECT_FALSE(written->ready());
    EXPECT_FALSE(written->current());
    EXPECT_EQ(walk(written.get()), walk(nullptr));
}

}  // namespace
}  // namespace quillmoor::storage
