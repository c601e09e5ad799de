// Building standard transactions from the editor's request, and rewriting or
// correcting stored ones, on a migrated data file.

#include "quillmoor/application/transaction_service.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ledger_request_fixture.hpp"
#include "quillmoor/application/lookup_service.hpp"

namespace quillmoor::application {
namespace {

namespace ts = transaction_service;
using domain::DomainError;
using domain::EntityId;
using domain::TransactionStatus;
using Kind = ApplicationError::Kind;
using testing::date;
using testing::error_of;
using testing::eur;
using testing::id;
using testing::money;

class CreateTransactionTest : public testing::LedgerServiceTest {
protected:
    void SetUp() override {
        LedgerServiceTest::SetUp();
        auto current = household_service::current_household(*database);
        ASSERT_TRUE(current);
        household.emplace(std::move(*current));
    }

    // Groceries of 50.00 split over food and fuel.
    static ts::StandardTransactionRequest groceries() {
        return ts::StandardTransactionRequest{
            .label = "  Courses  ",
            .amount = eur(-5000),
            .splits = {{eur(-3000), id("food")}, {eur(-2000), id("fuel")}},
            .transaction_id = id("tx"),
            .account_id = id("main"),
            .date = date("2024-05-02"),
            .status = TransactionStatus::Posted,
        };
    }

    auto create(const ts::StandardTransactionRequest& request) {
        return ts::create_transaction(*database, *household, id("entry"), request);
    }

    std::optional<domain::Household> household;
};

TEST_F(CreateTransactionTest, BuildsTheAggregateWithoutWriting) {
    auto built = create(groceries());
    ASSERT_TRUE(built) << built.error().debug();
    EXPECT_EQ(built->header().id(), id("tx"));
    EXPECT_EQ(built->header().household_id(), id("home"));
    EXPECT_EQ(built->header().label(), "Courses");
    EXPECT_EQ(built->header().kind(), domain::TransactionKind::Standard);
    EXPECT_EQ(built->entry(), (domain::TransactionEntry{id("entry"), id("tx"), id("main"), eur(-5000)}));
    ASSERT_EQ(built->splits().size(), 2U);
    EXPECT_EQ(built->splits()[0].category_id, id("food"));
    EXPECT_EQ(built->splits()[1].category_id, id("fuel"));
    for (const auto& split : built->splits()) EXPECT_EQ(split.transaction_entry_id, id("entry"));
    EXPECT_EQ(ledger_row_count(), "0");

    // The same request again gives the splits fresh ids.
    auto again = create(groceries());
    ASSERT_TRUE(again);
    EXPECT_NE(again->splits()[0].id, built->splits()[0].id);
    EXPECT_NE(again->splits()[0].id, again->splits()[1].id);
}

TEST_F(CreateTransactionTest, WithoutSplitsAndAsIncome) {
    auto request = groceries();
    request.splits.clear();
    auto bare = create(request);
    ASSERT_TRUE(bare) << bare.error().debug();
    EXPECT_TRUE(bare->splits().empty());

    request.amount = eur(250000);
    request.splits = {{eur(250000), id("salary")}};
    request.status = TransactionStatus::Planned;
    auto income = create(request);
    ASSERT_TRUE(income) << income.error().debug();
    EXPECT_EQ(income->header().status(), TransactionStatus::Planned);
}

TEST_F(CreateTransactionTest, RulesInTheirOrder) {
    using Edit = std::function<void(ts::StandardTransactionRequest&)>;
    const auto domain_kind = [](DomainError::Kind kind) { return kind; };
    struct Case {
        const char* name;
        Edit edit;
        Kind kind;
        std::optional<DomainError::Kind> domain_kind = std::nullopt;
    };
    const std::vector<Case> cases = {
        // The account comes first, even with a zero amount and a foreign category.
        {"foreign account", [](auto& r) { r.account_id = id("foreign"); r.amount = eur(0); }, Kind::AccountNotInHousehold},
        {"unknown account", [](auto& r) { r.account_id = id("nothing"); }, Kind::AccountNotInHousehold},
        {"category id as account", [](auto& r) { r.account_id = id("food"); }, Kind::AccountNotInHousehold},
        {"zero amount", [](auto& r) { r.amount = eur(0); r.splits.clear(); }, Kind::InvalidDecimalAmount},
        {"zero before currency", [](auto& r) { r.amount = money("USD", 0); }, Kind::InvalidDecimalAmount},
        {"blank label", [](auto& r) { r.label = " \t "; }, Kind::Domain,
         domain_kind(DomainError::Kind::InvalidTransactionLabel)},
        {"label too long", [](auto& r) { r.label = std::string(201, 'x'); }, Kind::Domain,
         DomainError::Kind::InvalidTransactionLabel},
        {"first split unknown, second wrong sign",
         [](auto& r) { r.splits = {{eur(-3000), id("nothing")}, {eur(3000), id("food")}}; },
         Kind::CategoryNotInHousehold},
        {"other household's category", [](auto& r) { r.splits = {{eur(-5000), id("foreign_food")}}; },
         Kind::CategoryNotInHousehold},
        {"expense with positive split", [](auto& r) { r.amount = eur(5000); r.splits = {{eur(5000), id("food")}}; },
         Kind::CategoryAmountMismatch},
        {"income with negative split", [](auto& r) { r.splits = {{eur(-5000), id("salary")}}; },
         Kind::CategoryAmountMismatch},
        {"zero split", [](auto& r) { r.splits = {{eur(-5000), id("food")}, {eur(0), id("fuel")}}; },
         Kind::CategoryAmountMismatch},
        {"splits do not add up", [](auto& r) { r.splits = {{eur(-3000), id("food")}, {eur(-1000), id("fuel")}}; },
         Kind::Domain, DomainError::Kind::SplitAmountMismatch},
        {"same category twice", [](auto& r) { r.splits = {{eur(-3000), id("food")}, {eur(-2000), id("food")}}; },
         Kind::Domain, DomainError::Kind::DuplicateTransactionCategory},
        {"split in another currency", [](auto& r) { r.splits = {{money("USD", -5000), id("food")}}; }, Kind::Domain,
         DomainError::Kind::CurrencyMismatch},
    };
    for (const auto& c : cases) {
        auto request = groceries();
        c.edit(request);
        auto result = create(request);
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error().kind(), c.kind) << c.name << ": " << result.error().debug();
        if (c.domain_kind) {
            ASSERT_NE(result.error().domain_error(), nullptr) << c.name;
            EXPECT_EQ(result.error().domain_error()->kind(), *c.domain_kind) << c.name;
        }
    }
    EXPECT_EQ(ledger_row_count(), "0");
}

TEST_F(CreateTransactionTest, CurrencyMismatchNamesTheAccountFirst) {
    auto request = groceries();
    request.amount = money("USD", -5000);
    EXPECT_EQ(error_of(create(request)), ApplicationError{DomainError::currency_mismatch("EUR", "USD")});
}

}  // namespace
}  // namespace quillmoor::application
