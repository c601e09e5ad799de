// Building transfers between two accounts of the current household.

#include "quillmoor/application/transfer_service.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ledger_request_fixture.hpp"

namespace quillmoor::application {
namespace {

namespace tf = transfer_service;
namespace repo = storage::transaction_repository;
using domain::DomainError;
using Kind = ApplicationError::Kind;
using testing::date;
using testing::error_of;
using testing::eur;
using testing::id;
using testing::money;

// Baseline request that the builder accepts against the ledger fixture's data. It is returned by
// value, so a test can break one field without affecting another. The spaces around the label are
// deliberate: they let the first test see that the built header holds the trimmed text.
tf::TransferRequest saving() {
    return tf::TransferRequest{
        .amount = eur(10000),
        .label = " Épargne ",
        .household_id = id("home"),
        .from_account_id = id("main"),
        .to_account_id = id("savings"),
        .date = date("2024-06-01"),
        .status = domain::TransactionStatus::Planned,
    };
}

// Fixed ids for the header, the source entry and the destination entry, in that order. Sharing
// them across calls is what makes a second recording in the same database collide with the first.
const tf::TransferIds kIds{id("tx"), id("out"), id("in")};

class TransferServiceTest : public testing::LedgerServiceTest {};

// Building alone yields a header and two entries that carry its id. The positive request amount
// becomes -10000 on "main" and 10000 on "savings", so the pair sums to zero. The closing row count
// shows that building stores nothing.
TEST_F(TransferServiceTest, MovesTheAmountFromOneAccountToTheOther) {
    auto transfer = tf::build_transfer(*database, saving(), kIds);
    // Must be an ASSERT: the lines below dereference the result, which holds no transfer on
    // failure.
    ASSERT_TRUE(transfer) << transfer.error().debug();
    EXPECT_EQ(transfer->header().id(), id("tx"));
    EXPECT_EQ(transfer->header().household_id(), id("home"));
    EXPECT_EQ(transfer->header().kind(), domain::TransactionKind::Transfer);
    EXPECT_EQ(transfer->header().status(), domain::TransactionStatus::Planned);
    EXPECT_EQ(transfer->header().label(), "Épargne");
    EXPECT_EQ(transfer->source_entry(), (domain::TransactionEntry{id("out"), id("tx"), id("main"), eur(-10000)}));
    EXPECT_EQ(transfer->destination_entry(), (domain::TransactionEntry{id("in"), id("tx"), id("savings"), eur(10000)}));
    EXPECT_EQ(ledger_row_count(), "0");
}

TEST_F(TransferServiceTest, RulesInTheirOrder) {
    using Edit = std::function<void(tf::TransferRequest&)>;
    // One broken request and the single error it must give. Where an edit breaks several rules at
    // once, the expected error shows which rule is checked first.
    struct Case {
        const char* name;
        Edit edit;
        ApplicationError error;
    };
    const std::vector<Case> cases = {
        // Same account wins over a negative amount and a foreign household.
        {"same account",
         [](auto& r) {
             r.to_account_id = r.from_account_id;
             r.amount = eur(-1);
             r.household_id = id("x");
         },
         DomainError{DomainError::Kind::SameTransferAccount}},
        {"negative amount",
         [](auto& r) {
             // The household is wrong too, so getting the amount error proves the amount is
             // checked before the household.
             r.amount = eur(-10000);
             r.household_id = id("x");
         },
         Kind::InvalidDecimalAmount},
        {"zero amount", [](auto& r) { r.amount = eur(0); }, Kind::InvalidDecimalAmount},
        {"other household",
         [](auto& r) {
             // "foreign" would also fail the account rule, so this places the household check
             // ahead of the account lookup.
             r.household_id = id("elsewhere");
             r.from_account_id = id("foreign");
         },
         Kind::HouseholdNotCurrent},
        {"from another household's account", [](auto& r) { r.from_account_id = id("foreign"); },
         Kind::AccountNotInHousehold},
        {"to an unknown account",
         [](auto& r) {
             // The USD amount would be a currency mismatch; the account error shows that both
             // accounts are resolved before currencies are compared.
             r.to_account_id = id("nothing");
             r.amount = money("USD", 1);
         },
         Kind::AccountNotInHousehold},
        {"EUR to CHF",
         [](auto& r) {
             // Two mismatches compete here: EUR against CHF between the accounts, and USD in the
             // amount. The expected pair EUR, CHF means the accounts are compared with each other
             // before the amount is.
             r.to_account_id = id("swiss");
             r.amount = money("USD", 1);
         },
         DomainError::currency_mismatch("EUR", "CHF")},
        {"CHF from, EUR to", [](auto& r) { r.from_account_id = id("swiss"); },
         DomainError::currency_mismatch("CHF", "EUR")},
        {"amount in USD", [](auto& r) { r.amount = money("USD", 10000); },
         DomainError::currency_mismatch("EUR", "USD")},
    };
    for (const auto& c : cases) {
        auto request = saving();
        c.edit(request);
        auto result = tf::build_transfer(*database, request, kIds);
        // The debug text is appended only on failure, because a successful result has no error to
        // read.
        EXPECT_EQ(error_of(result), c.error) << c.name << (result ? "" : ": " + result.error().debug());
    }

    // A label of spaces is empty once trimmed. Only the kind of the wrapped domain error is
    // compared, after a null check that keeps the dereference valid.
    auto request = saving();
    request.label = "  ";
    auto result = tf::build_transfer(*database, request, kIds);
    ASSERT_FALSE(result);
    ASSERT_NE(result.error().domain_error(), nullptr);
    EXPECT_EQ(result.error().domain_error()->kind(), DomainError::Kind::InvalidTransactionLabel);
    EXPECT_EQ(ledger_row_count(), "0");
}

// Storing a new transfer: build, provenance and insert in one write.
TEST_F(TransferServiceTest, RecordingStoresTheTransferOnceWithItsProvenance) {
    auto stored = tf::record_transfer(*database, saving(), kIds, repo::PlannedProvenance::independent());
    ASSERT_TRUE(stored) << stored.error().debug();
    EXPECT_EQ(stored->header().id(), id("tx"));
    EXPECT_EQ(value("SELECT provenance FROM planned_provenance WHERE transaction_id = @tx"), "independent");
    EXPECT_EQ(value("SELECT COUNT(*) FROM transaction_entries WHERE transaction_id = @tx"), "2");
    // Taken between the two calls, so the comparison catches any row the refused second call might
    // leave, whichever ledger table it lands in.
    const auto after_first = ledger_row_count();
    // The same opening saved again: the stored key refuses it and nothing is added.
    EXPECT_FALSE(tf::record_transfer(*database, saving(), kIds, repo::PlannedProvenance::independent()));
    EXPECT_EQ(ledger_row_count(), after_first);
}

TEST_F(TransferServiceTest, RecordingRefusalsWriteNothing) {
    // The request itself is valid in these cases, so the provenance is the only reason for
    // refusal.
    struct Case {
        const char* name;
        domain::TransactionStatus status;
        repo::PlannedProvenance provenance;
        ApplicationError error;
    };
    const std::vector<Case> cases = {
        {"planned without provenance", domain::TransactionStatus::Planned, repo::PlannedProvenance::unknown(),
         Kind::InvalidPlannedProvenance},
        {"a link to an occurrence no schedule has", domain::TransactionStatus::Planned,
         repo::PlannedProvenance::linked(id("nothing"), date("2024-06-01")), Kind::InvalidPlannedProvenance},
    };
    for (const auto& c : cases) {
        auto request = saving();
        request.status = c.status;
        auto result = tf::record_transfer(*database, request, kIds, c.provenance);
        EXPECT_EQ(error_of(result), c.error) << c.name << (result ? "" : ": " + result.error().debug());
        // Counted inside the loop so that a leftover row is reported against the case that wrote
        // it.
        EXPECT_EQ(ledger_row_count(), "0") << c.name;
    }
    // The provenance is acceptable here, so the refusal comes from the build rules, which
    // recording applies as well.
    auto to_itself = saving();
    to_itself.to_account_id = to_itself.from_account_id;
    EXPECT_EQ(error_of(tf::record_transfer(*database, to_itself, kIds, repo::PlannedProvenance::independent())),
              ApplicationError{DomainError{DomainError::Kind::SameTransferAccount}});
    EXPECT_EQ(ledger_row_count(), "0");
}

class TransferEmptyFileTest : public storage::testing::RepositoryTest {};

// The unchanged request first shows that this database has no household to find. Making both
// accounts equal is then the only change, so the switch from HouseholdNotFound to
// SameTransferAccount proves the account comparison runs first.
TEST_F(TransferEmptyFileTest, SameAccountIsRefusedBeforeTheHouseholdIsRead) {
    auto request = saving();
    EXPECT_EQ(error_of(tf::build_transfer(*database, request, kIds)), ApplicationError{Kind::HouseholdNotFound});
    request.to_account_id = request.from_account_id;
    EXPECT_EQ(error_of(tf::build_transfer(*database, request, kIds)),
              ApplicationError{DomainError{DomainError::Kind::SameTransferAccount}});
}

}  // namespace
}  // namespace quillmoor::application
