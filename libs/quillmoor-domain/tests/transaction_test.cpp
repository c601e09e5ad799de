/*
 * Covers transaction headers and the checks that tie them to their entries. Headers come from
 * factory functions that validate the label, while entries and splits are plain aggregates a test
 * can fill with whatever it needs. Transaction::check_standard then joins a header, one entry and
 * its splits, and Transfer::check joins a header with a source and a destination entry. The
 * fixtures hold a valid header and link new entries to its id, so a test can break one link or
 * amount at a time.
 */
#include "quillmoor/domain/transaction.hpp"

#include <gtest/gtest.h>

#include <limits>

using namespace quillmoor::domain;

namespace {

using K = DomainError::Kind;

// Repeats a whole unit rather than a single char, so that a two-byte character can be multiplied
// without being cut.
std::string repeat(std::string_view unit, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) out += unit;
    return out;
}

Currency cur(std::string_view code) { return Currency::parse(code).value(); }
Money eur(std::int64_t minor) { return Money{cur("EUR"), minor}; }
CalendarDate day() { return CalendarDate::from_ymd(2025, 3, 14).value(); }

TEST(TransactionEnums, StoredTexts) {
    EXPECT_EQ(TransactionStatus::parse("planned"), TransactionStatus{TransactionStatus::Planned});
    // Stored texts are case-sensitive.
    EXPECT_FALSE(TransactionStatus::parse("Posted"));
    for (auto kind : {TransactionKind::Standard, TransactionKind::Transfer, TransactionKind::AccountOpening,
                      TransactionKind::AssetTransfer})
        EXPECT_EQ(TransactionKind::parse(TransactionKind{kind}.as_str()), TransactionKind{kind});
    // The round trip above would still pass if as_str() and parse() changed together; this line
    // pins the stored text itself.
    EXPECT_EQ(TransactionKind{TransactionKind::AssetTransfer}.as_str(), "asset_transfer");
    EXPECT_FALSE(TransactionKind::parse("opening"));
}

// The same label rule applies to the three factories: the label is trimmed, must not be blank and
// may hold at most 200 characters.
TEST(TransactionHeader, LabelRule) {
    // An empty optional marks a label that must be refused. The limit counts characters, not
    // bytes: 150 two-byte letters plus 50 plain ones take 350 bytes but are 200 characters, and
    // pass.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"  Loyer  ", "Loyer"},
        {repeat("\xC3\xA9", 150) + repeat("a", 50), repeat("\xC3\xA9", 150) + repeat("a", 50)},  // 200 chars
        {repeat("\xC3\xA9", 201), std::nullopt},
        {" \t\r\n ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [label, stored] : cases) {
        const auto standard = Transaction::new_standard(EntityId::generate(), EntityId::generate(), day(),
                                                        TransactionStatus::Planned, label);
        const auto transfer = Transaction::new_transfer(EntityId::generate(), EntityId::generate(), day(),
                                                        TransactionStatus::Posted, label);
        // Takes no status: an asset transfer starts out as posted.
        const auto asset = Transaction::new_asset_transfer(EntityId::generate(), EntityId::generate(), day(), label);
        if (stored) {
            // Must stop the test on failure, since the lines below read through the results.
            ASSERT_TRUE(standard && transfer && asset) << label;
            EXPECT_EQ(standard->label(), *stored);
            EXPECT_EQ(standard->kind(), TransactionKind::Standard);
            EXPECT_EQ(standard->status(), TransactionStatus::Planned);
            EXPECT_EQ(transfer->kind(), TransactionKind::Transfer);
            EXPECT_EQ(asset->kind(), TransactionKind::AssetTransfer);
            EXPECT_EQ(asset->status(), TransactionStatus::Posted);
        } else {
            // Blank and empty labels give the same error as one that is too long, with the limit
            // of 200 inside it.
            const auto error = DomainError::too_long(K::InvalidTransactionLabel, 200);
            EXPECT_EQ(standard.error(), error) << label;
            EXPECT_EQ(transfer.error(), error) << label;
            EXPECT_EQ(asset.error(), error) << label;
        }
    }
}

// An account opening has a fixed label and is posted from the start. No label is passed in that
// could be refused, so the factory returns the header itself rather than a result.
TEST(TransactionHeader, AccountOpening) {
    const auto opening = Transaction::new_account_opening(EntityId::generate(), EntityId::generate(), day());
    EXPECT_EQ(opening.label(), "Solde initial");
    EXPECT_EQ(opening.status(), TransactionStatus::Posted);
    EXPECT_EQ(opening.kind(), TransactionKind::AccountOpening);
    EXPECT_EQ(opening.transaction_date(), day());
}

// A standard header with one entry; splits are made against that entry.
struct StandardFixture : ::testing::Test {
    Transaction header = Transaction::new_standard(EntityId::generate(), EntityId::generate(), day(),
                                                   TransactionStatus::Posted, "Courses")
                             .value();
    EntityId food = EntityId::generate();
    EntityId home = EntityId::generate();

    // Links the entry to the fixture's header and draws a random account, which check_standard
    // does not need to know.
    TransactionEntry entry(std::int64_t amount) const {
        return {EntityId::generate(), header.id(), EntityId::generate(), eur(amount)};
    }
    // Takes the entry, so that the split points at the right one, and a Money, so that a test can
    // choose another currency.
    static TransactionSplit split(const TransactionEntry& e, EntityId category, Money amount) {
        return {EntityId::generate(), e.id, category, std::move(amount)};
    }
};

TEST_F(StandardFixture, SplitsThatAddUpPass) {
    const auto e = entry(-5000);
    // The splits share the sign of the entry and add up to it exactly: -3000 and -2000 make -5000.
    const std::vector splits{split(e, food, eur(-3000)), split(e, home, eur(-2000))};
    const auto checked = Transaction::check_standard(header, e, splits);
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->splits(), splits);
    EXPECT_EQ(checked->entry(), e);
    EXPECT_EQ(checked->header(), header);

    const auto income = entry(7000);
    EXPECT_TRUE(
        Transaction::check_standard(header, income, {split(income, food, eur(4000)), split(income, home, eur(3000))}));
    // Splits are optional: without them there is no sum to match, whatever the sign of the entry.
    for (std::int64_t amount : {-5000, 0, 5000}) EXPECT_TRUE(Transaction::check_standard(header, entry(amount), {}));
}

// The header's kind is checked first, then the link between entry and header, then the splits. A
// split's currency is compared before its sign. The sign matters even when the sum fits: -6000 and
// 1000 make -5000, yet the second split is refused for its sign.
TEST_F(StandardFixture, ChecksInOrder) {
    const auto transfer_header = Transaction::new_transfer(EntityId::generate(), EntityId::generate(), day(),
                                                           TransactionStatus::Posted, "Epargne")
                                     .value();
    const auto e = entry(-5000);
    // Differs from a valid entry in its transaction id alone, so no amount can be the cause of the
    // refusal.
    auto foreign = e;
    foreign.transaction_id = EntityId::generate();
    // A zero entry cannot be split. Splits of 0 or 100 are refused for their sign; -100 gets past
    // the sign check but then fails the sum, as -100 is not 0.
    const auto zero = entry(0);
    const auto income = entry(100);
    // Paired with splits of the lowest 64-bit value and -1, both with the right sign. Their sum
    // does not fit in 64 bits and must be reported as an overflow instead of wrapping round.
    const auto small = entry(-1);
    // Used as a USD split of a negative EUR entry: both currency and sign are wrong, and the
    // currency error must win.
    const auto max = std::numeric_limits<std::int64_t>::max();
    const auto min = std::numeric_limits<std::int64_t>::min();
    // The amount equals the entry's, so the sum would match; the wrong entry id is what gets it
    // refused.
    auto other_entry_split = split(e, food, eur(-5000));
    other_entry_split.transaction_entry_id = EntityId::generate();
    struct Case {
        const char* what;
        Transaction header;
        TransactionEntry entry;
        std::vector<TransactionSplit> splits;
        // A bare kind converts to an error. Currency errors also carry two codes, the split's
        // first and the entry's second.
        DomainError error;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"kind before anything", transfer_header, foreign, {other_entry_split}, K::TransactionKindMismatch},
        {"entry of another header", header, foreign, {}, K::SplitAmountMismatch},
        {"sum short", header, e, {split(e, food, eur(-3000)), split(e, home, eur(-1000))}, K::SplitAmountMismatch},
        {"wrong sign at second split", header, e, {split(e, food, eur(-6000)), split(e, home, eur(1000))}, K::InvalidTransactionSplitSign},
        {"positive split of negative entry", header, e, {split(e, food, eur(5000))}, K::InvalidTransactionSplitSign},
        {"negative split of positive entry", header, income, {split(income, food, eur(-100))}, K::InvalidTransactionSplitSign},
        {"same category twice", header, e, {split(e, food, eur(-2500)), split(e, food, eur(-2500))}, K::DuplicateTransactionCategory},
        {"zero entry, negative split", header, zero, {split(zero, food, eur(-100))}, K::SplitAmountMismatch},
        {"zero entry, positive split", header, zero, {split(zero, food, eur(100))}, K::InvalidTransactionSplitSign},
        {"zero entry, zero split", header, zero, {split(zero, food, eur(0))}, K::InvalidTransactionSplitSign},
        {"split currency", header, e, {split(e, food, Money{cur("USD"), -5000})}, DomainError::currency_mismatch("USD", "EUR")},
        {"split of another entry even when it adds up", header, e, {other_entry_split}, K::SplitAmountMismatch},
        {"split total overflows", header, small, {split(small, food, eur(min)), split(small, home, eur(-1))}, K::MoneyOverflow},
        {"currency before sign", header, e, {split(e, food, Money{cur("USD"), max})}, DomainError::currency_mismatch("USD", "EUR")},
    };
    // clang-format on
    for (const auto& c : cases) {
        const auto checked = Transaction::check_standard(c.header, c.entry, c.splits);
        ASSERT_FALSE(checked) << c.what;
        EXPECT_EQ(checked.error(), c.error) << c.what << ": " << checked.error().debug();
    }
}

struct TransferFixture : ::testing::Test {
    Transaction header = Transaction::new_transfer(EntityId::generate(), EntityId::generate(), day(),
                                                   TransactionStatus::Planned, "Epargne")
                             .value();
    // Two distinct accounts, because a transfer within one account is refused.
    EntityId a = EntityId::generate();
    EntityId b = EntityId::generate();

    TransactionEntry entry(EntityId account, Money amount) const {
        return {EntityId::generate(), header.id(), account, std::move(amount)};
    }
};

TEST_F(TransferFixture, BalancedTransferPasses) {
    // The source is the negative side and the destination the positive one, with equal amounts, so
    // that together they make zero.
    const auto source = entry(a, eur(-10000));
    const auto destination = entry(b, eur(10000));
    const auto checked = Transfer::check(header, source, destination);
    ASSERT_TRUE(checked);
    EXPECT_EQ(checked->source_entry(), source);
    EXPECT_EQ(checked->destination_entry(), destination);
}

// The order is header kind, same account, link to the header, zero amounts, currencies, then signs
// and balance. The early cases use zero amounts or a second currency as well, so an earlier check
// must win over the later ones they also break.
TEST_F(TransferFixture, ChecksInOrder) {
    const auto standard_header = Transaction::new_standard(EntityId::generate(), EntityId::generate(), day(),
                                                           TransactionStatus::Posted, "Courses")
                                     .value();
    // Used with a source of 0: the mismatch error, rather than the invalid amount, shows that the
    // link to the header is checked before zero.
    auto foreign = entry(b, eur(10000));
    foreign.transaction_id = EntityId::generate();
    // The same number as the EUR source, so that the amounts would balance if the currency were
    // ignored.
    const Money chf{cur("CHF"), 10000};
    struct Case {
        const char* what;
        Transaction header;
        // The roles are fixed by position, not worked out from the signs: a positive source with a
        // negative destination is refused even though the two cancel out.
        TransactionEntry source, destination;
        DomainError error;
    };
    const std::vector<Case> cases{
        {"kind first", standard_header, entry(a, eur(0)), entry(a, eur(0)), K::TransactionKindMismatch},
        {"same account whatever the amounts", header, entry(a, eur(0)), entry(a, chf), K::SameTransferAccount},
        {"entry of another header", header, entry(a, eur(0)), foreign, K::TransferAmountMismatch},
        {"both zero", header, entry(a, eur(0)), entry(b, eur(0)), K::InvalidTransferAmount},
        {"zero before currency", header, entry(a, eur(0)), entry(b, chf), K::InvalidTransferAmount},
        {"currencies", header, entry(a, eur(-10000)), entry(b, chf), DomainError::currency_mismatch("EUR", "CHF")},
        {"signs reversed", header, entry(a, eur(10000)), entry(b, eur(-10000)), K::TransferAmountMismatch},
        {"both negative", header, entry(a, eur(-10000)), entry(b, eur(-10000)), K::TransferAmountMismatch},
        {"unequal", header, entry(a, eur(-10000)), entry(b, eur(9000)), K::TransferAmountMismatch},
    };
    for (const auto& c : cases) {
        const auto checked = Transfer::check(c.header, c.source, c.destination);
        ASSERT_FALSE(checked) << c.what;
        EXPECT_EQ(checked.error(), c.error) << c.what << ": " << checked.error().debug();
    }
}

}  // namespace
