/*
 * Checks how movements of a financial asset are looked up, decoded from rows and inserted together
 * with their transaction and entry. The fixture loads one household by SQL and builds matching
 * domain objects in memory, so a lookup can be compared with a whole expected record. The caller
 * passes the asset into each repository call, and the tests vary that asset as well as the rows. A
 * separate parameterised suite feeds the row decoder hand-written rows that no table has to
 * accept.
 */
#include "quillmoor/storage/financial_asset_movement_repository.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/testing/repository_support.hpp"
#include "quillmoor/testing/test_support.hpp"

namespace quillmoor::storage {
namespace {

using testing::date;
using testing::error_of;
using testing::id;
using testing::uuid_text;
using testing::with_uuids;

using application::ApplicationError;
using domain::Asset;
using domain::AssetKind;
using domain::CalendarDate;
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::FinancialAssetMovement;
using domain::Money;
namespace movements = financial_asset_movement_repository;

// Takes minor units: eur(50000) is 500.00 EUR.
Money eur(std::int64_t minor) { return Money{*Currency::parse("EUR"), minor}; }

// Two financial assets; 500.00 moved into the fund on 20 March and reversed.
constexpr const char* kHousehold = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO persons (id, household_id, display_name) VALUES (@ann, @home, 'Ann');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR');
INSERT INTO assets (id, household_id, name, currency, acquisition_date, acquisition_cost_minor, archived, kind) VALUES
    (@fund, @home, 'Fund', 'EUR', NULL, NULL, 0, 'financial_asset'),
    (@other, @home, 'Other fund', 'EUR', NULL, NULL, 0, 'financial_asset');
INSERT INTO asset_owners (asset_id, person_id, owner_position) VALUES (@fund, @ann, 0), (@other, @ann, 0);
INSERT INTO transactions VALUES
    (@buy, @home, '2024-03-20', 'posted', 'To fund', 'asset_transfer'),
    (@back, @home, '2024-03-20', 'posted', 'From fund', 'asset_transfer');
INSERT INTO transaction_entries VALUES (@buy_e, @buy, @main, -50000, 'EUR'), (@back_e, @back, @main, 50000, 'EUR');
INSERT INTO financial_asset_movements (id, asset_id, transaction_id, entry_id, account_id, effective_date,
                                       amount_minor, currency, correction_of, operation_key) VALUES
    (@buy_m, @fund, @buy, @buy_e, @main, '2024-03-20', 50000, 'EUR', NULL, @op_buy),
    (@back_m, @fund, @back, @back_e, @main, '2024-03-20', -50000, 'EUR', @buy_m, @op_back);
)sql";

// The label serves as both the name and the source of the id, so asset("fund") has the id that
// @fund stands for in the SQL. An asset with the same id but a different currency or kind is
// therefore built by hand below.
Asset asset(std::string_view name, std::string_view currency = "EUR", AssetKind kind = AssetKind::FinancialAsset) {
    return *Asset::create(id(name), id("home"), name, kind, *Currency::parse(currency), std::nullopt, std::nullopt,
                          false, {id("ann")});
}

class MovementRepositoryTest : public testing::RepositoryTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, since arrange writes into the database it prepares.
        RepositoryTest::SetUp();
        arrange(with_uuids(kHousehold));
    }
    // Declared before buy and back because members are initialised in order of declaration and
    // both are created from it.
    const Asset fund = asset("fund");
    // Must mirror the row @buy_m field by field, as lookups are compared with the whole object.
    // The movement is +50000 while its account entry is -50000: money leaving the account enters
    // the asset.
    const FinancialAssetMovement buy =
        *FinancialAssetMovement::create(id("buy_m"), fund, id("buy"), id("buy_e"), id("main"), date("2024-03-20"),
                                        eur(50000), std::nullopt, id("op_buy"));
    // The reversal has the opposite amount and names buy_m as the movement it corrects.
    const FinancialAssetMovement back =
        *FinancialAssetMovement::create(id("back_m"), fund, id("back"), id("back_e"), id("main"), date("2024-03-20"),
                                        eur(-50000), id("buy_m"), id("op_back"));
};

TEST_F(MovementRepositoryTest, LooksUpByIdOrOperationKey) {
    EXPECT_EQ(movements::fetch_movement(*database, fund, "id", uuid_text("buy_m")).value(), std::optional{buy});
    EXPECT_EQ(movements::fetch_movement(*database, fund, "operation_key", uuid_text("op_back")).value(),
              std::optional{back});
    EXPECT_EQ(movements::find_movement(*database, fund, id("back_m")).value(), std::optional{back});

    EXPECT_EQ(movements::find_movement(*database, fund, id("ghost")).value(), std::nullopt);
    // The value exists, but as a movement id and not as an operation key; the column given decides
    // what is matched.
    EXPECT_EQ(movements::fetch_movement(*database, fund, "operation_key", uuid_text("buy_m")).value(), std::nullopt);
}

// A movement is only ever found through its own asset.
TEST_F(MovementRepositoryTest, MovementsOfAnotherAssetAreNotFound) {
    // This asset is in the database too, so the empty results come from the movement belonging to
    // another asset, not from an unknown one.
    const Asset other = asset("other");
    EXPECT_EQ(movements::fetch_movement(*database, other, "operation_key", uuid_text("op_buy")).value(), std::nullopt);
    EXPECT_EQ(movements::find_movement(*database, other, id("buy_m")).value(), std::nullopt);
}

TEST_F(MovementRepositoryTest, OnlyTheTwoLookUpColumnsAreAccepted) {
    // The column name must match exactly: SQL itself would take "ID" for id, and "id = id OR 1"
    // would also form a valid condition. The first entry is a real column whose value does match
    // @main, so only a check of the name can refuse it.
    for (const std::string_view column : {"account_id", "ID", "id = id OR 1", ""}) {
        EXPECT_EQ(error_of(movements::fetch_movement(*database, fund, column, uuid_text("main"))),
                  ApplicationError{ApplicationError::Kind::Repository})
            << column;
    }
}

// The record is rebuilt for the asset given: one of another currency or kind is
// refused by the movement's constructor.
TEST_F(MovementRepositoryTest, TheGivenAssetMustFitTheMovement) {
    // Shares the fund's id, so the row is found and the refusal comes afterwards, when the EUR
    // movement is rebuilt against a USD asset.
    const Asset dollars = *Asset::create(id("fund"), id("home"), "Fund", AssetKind::FinancialAsset,
                                         *Currency::parse("USD"), std::nullopt, std::nullopt, false, {id("ann")});
    const auto in_dollars = movements::find_movement(*database, dollars, id("buy_m"));
    ASSERT_FALSE(in_dollars);
    // The domain error is only read once the kind is known to be Domain.
    ASSERT_EQ(in_dollars.error().kind(), ApplicationError::Kind::Domain);
    EXPECT_EQ(in_dollars.error().domain_error()->kind(), DomainError::Kind::FinancialAssetEventMismatch);

    // Here the currency fits and only the kind is wrong, which gives a different domain error from
    // the currency case.
    const Asset vehicle = *Asset::create(id("fund"), id("home"), "Fund", AssetKind::Vehicle, *Currency::parse("EUR"),
                                         std::nullopt, std::nullopt, false, {id("ann")});
    const auto as_vehicle = movements::find_movement(*database, vehicle, id("buy_m"));
    ASSERT_FALSE(as_vehicle);
    ASSERT_EQ(as_vehicle.error().kind(), ApplicationError::Kind::Domain);
    EXPECT_EQ(as_vehicle.error().domain_error()->kind(), DomainError::Kind::InvalidFinancialAssetMovement);
}

// The recording service looks movements up inside its own transaction.
TEST_F(MovementRepositoryTest, SeesTheCallersUncommittedMovement) {
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed);
    auto tx = TransactionGuard::immediate(borrowed->get());
    ASSERT_TRUE(tx);
    // Inserts on the guard's own connection and leaves the rows uncommitted: a transaction, its
    // entry of -2000 and the movement of +2000.
    ASSERT_EQ(tx->connection()
                  .execute_script(with_uuids(R"sql(
        INSERT INTO transactions VALUES (@top, @home, '2024-03-22', 'posted', 'To fund', 'asset_transfer');
        INSERT INTO transaction_entries VALUES (@top_e, @top, @main, -2000, 'EUR');
        INSERT INTO financial_asset_movements (id, asset_id, transaction_id, entry_id, account_id, effective_date,
                                               amount_minor, currency, correction_of, operation_key)
        VALUES (@top_m, @fund, @top, @top_e, @main, '2024-03-22', 2000, 'EUR', NULL, @op_top);
    )sql"))
                  .has_value(),
              true);
    // Looks the row up through the guard, which is the only route that can see it before a commit.
    const auto found = movements::fetch_movement(*tx, fund, "operation_key", uuid_text("op_top"));
    ASSERT_TRUE(found);
    ASSERT_TRUE(found->has_value());
    EXPECT_EQ((*found)->amount(), eur(2000));
    EXPECT_EQ((*found)->correction_of(), std::nullopt);
    // The same movement asked for through the Database isn't there, because that read doesn't take
    // part in the open transaction.
    EXPECT_EQ(movements::find_movement(*database, fund, id("top_m")).value(), std::nullopt);
}

// Hand-made rows: each spoils one column of a good one.
struct RowCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::optional<ApplicationError::Kind> expected;  // none: the row decodes
    // This and the fields below are pieces of SQL, not plain values: text carries its own quotes,
    // while numbers and NULL stand bare. The defaults together make a good row.
    std::string id = "'cf6f2c5e-6b1c-4d5e-9f00-000000000001'";
    std::string day = "'2024-03-20'";
    std::string amount = "100";
    std::string currency = "'EUR'";
    std::string correction_of = "NULL";
    std::string operation_key = "'cf6f2c5e-6b1c-4d5e-9f00-000000000002'";

    // Selects literals without a table, so no column type or constraint can reject a spoiled value
    // before the decoder sees it. The aliases have to match the column names the decoder reads.
    // asset_id is 'x', which is no UUID, and the good row still decodes: the asset comes from the
    // caller instead.
    [[nodiscard]] std::string select() const {
        // clang-format off
        return "SELECT " + id + " AS id, 'x' AS asset_id, 'cf6f2c5e-6b1c-4d5e-9f00-000000000003' AS transaction_id, "
               "'cf6f2c5e-6b1c-4d5e-9f00-000000000004' AS entry_id, "
               "'cf6f2c5e-6b1c-4d5e-9f00-000000000005' AS account_id, " +
               day + " AS effective_date, " + amount + " AS amount_minor, " + currency + " AS currency, " +
               correction_of + " AS correction_of, " + operation_key + " AS operation_key";
        // clang-format on
    }
};

// GoogleTest finds this by the argument's type and prints the case's name in its messages instead
// of the raw bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

class MovementRowDecoder : public testing::RepositoryTest, public ::testing::WithParamInterface<RowCase> {};

constexpr auto kRepository = ApplicationError::Kind::Repository;
// Designated initialisers must follow the order in which the fields are declared; a field left out
// keeps its good default. Text that can't be read as an id or a date, or a NULL where a value is
// needed, is a repository error. A currency or an amount that can be read but breaks a domain
// rule, such as 'E1R' or 0, is a domain error.
const RowCase kRowCases[] = {
    {.name = "good_row_decodes", .expected = std::nullopt},
    {.name = "reversal_decodes", .expected = std::nullopt, .correction_of = "'cf6f2c5e-6b1c-4d5e-9f00-000000000009'"},
    {.name = "bad_id", .expected = kRepository, .id = "'movement'"},
    {.name = "bad_date", .expected = kRepository, .day = "'20/03/2024'"},
    {.name = "null_amount", .expected = kRepository, .amount = "NULL"},
    {.name = "bad_currency", .expected = ApplicationError::Kind::Domain, .currency = "'E1R'"},
    {.name = "bad_correction_of", .expected = kRepository, .correction_of = "'buy'"},
    {.name = "null_operation_key", .expected = kRepository, .operation_key = "NULL"},
    {.name = "zero_amount", .expected = ApplicationError::Kind::Domain, .amount = "0"},
};

TEST_P(MovementRowDecoder, ReadsOrRefuses) {
    const RowCase& c = GetParam();
    const Asset fund = asset("fund");
    const auto result = Executor{*database}.run([&](Connection& connection) {
        // The decoder needs the asset besides the row, so a lambda supplies it.
        return query_optional(connection, c.select(),
                              [&](const Row& row) { return movements::financial_asset_movement_from_row(row, fund); });
    });
    // A case that expects no error ends here; the checks after this block apply to refused rows
    // only.
    if (!c.expected) {
        ASSERT_TRUE(result);
        ASSERT_TRUE(result->has_value());
        // The id is the given fund's, although the row itself says 'x'.
        EXPECT_EQ((*result)->asset_id(), fund.id());
        return;
    }
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind(), *c.expected);
}

// The records of one movement must describe it the same way before anything is written.
TEST_F(MovementRepositoryTest, InsertRefusesRecordsThatDisagree) {
    arrange(with_uuids("INSERT INTO asset_valuations VALUES (@fund_v, @fund, '2024-03-01', 100000, 'EUR');"));
    // The header is dated 21 March and the entry takes 10.00 from the account, so a movement that
    // agrees has that date, +1000 and the entry tx_e.
    const auto header = *domain::Transaction::new_asset_transfer(id("tx"), id("home"), date("2024-03-21"), "Versement");
    const domain::TransactionEntry entry{id("tx_e"), id("tx"), id("main"), eur(-1000)};
    // Varies only the three parts under test; the other fields agree with the header and entry, so
    // each refusal has a single cause.
    const auto movement = [&](std::string_view day, std::int64_t amount, std::string_view entry_id) {
        return *FinancialAssetMovement::create(id("tx_m"), fund, id("tx"), id(entry_id), id("main"), date(day),
                                               eur(amount), std::nullopt, id("op_tx"));
    };
    // Counted after the fixture's rows are in place, to show later that no refused insert left a
    // transaction behind.
    const std::string before = raw->value("SELECT count(*) FROM transactions");
    // One day later than the header.
    EXPECT_EQ(
        error_of(movements::insert_movement(*database, fund, header, entry, movement("2024-03-22", 1000, "tx_e"))),
        ApplicationError{ApplicationError::Kind::Repository});
    // 999 doesn't balance the entry's -1000.
    EXPECT_EQ(error_of(movements::insert_movement(*database, fund, header, entry, movement("2024-03-21", 999, "tx_e"))),
              ApplicationError{ApplicationError::Kind::Repository});
    // Names an entry other than the one passed along.
    EXPECT_EQ(error_of(movements::insert_movement(*database, fund, header, entry, movement("2024-03-21", 1000, "x"))),
              ApplicationError{ApplicationError::Kind::Repository});
    // The records agree with each other, but the movement was created for fund and not for the
    // asset given.
    EXPECT_EQ(error_of(movements::insert_movement(*database, asset("other"), header, entry,
                                                  movement("2024-03-21", 1000, "tx_e"))),
              ApplicationError{ApplicationError::Kind::Repository});
    EXPECT_EQ(raw->value("SELECT count(*) FROM transactions"), before);
    // The same call with everything in agreement succeeds, so the refusals above came from the
    // differences and not from the set-up. error_of yields nullopt on success.
    EXPECT_EQ(
        error_of(movements::insert_movement(*database, fund, header, entry, movement("2024-03-21", 1000, "tx_e"))),
        std::nullopt);
}

// Names each test after its case instead of a bare index, so a failure tells which column was
// spoiled.
INSTANTIATE_TEST_SUITE_P(Cases, MovementRowDecoder, ::testing::ValuesIn(kRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillmoor::storage
