// Building standard transactions from the editor's request, and rewriting or
// correcting stored ones, on a migrated data file.

#include "quillmoor/application/transaction_service.hpp"

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ledger_request_fixture.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
#include "quillmoor/storage/transaction_repository_recurring.hpp"

namespace quillmoor::application {
namespace {

namespace ts = transaction_service;
namespace repo = storage::transaction_repository;
using domain::DomainError;
using domain::EntityId;
using domain::TransactionStatus;
using Kind = ApplicationError::Kind;
using testing::date;
using testing::error_of;
using testing::eur;
using testing::id;
using testing::money;

// Covers the building step alone. Since build_transaction takes the household as an argument, the
// fixture reads it once and the tests vary nothing but the request.
class CreateTransactionTest : public testing::LedgerServiceTest {
protected:
    void SetUp() override {
        LedgerServiceTest::SetUp();
        auto current = household_service::current_household(*database);
        ASSERT_TRUE(current);
        // The household can only be had by reading it from the migrated file, so the member is an
        // optional that stays empty until this point.
        household.emplace(std::move(*current));
    }

    // Groceries of 50.00 split over food and fuel.
    static ts::StandardTransactionRequest groceries() {
        // The starting point of the tests below: valid as it stands, with splits of -3000 and
        // -2000 that add up to -5000. The spaces around the label are there to show that it is
        // trimmed.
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
        // The entry id is fixed by the caller, whereas split ids are made during the build. That
        // is why tests can compare a whole entry but only single fields of a split.
        return ts::build_transaction(*database, *household, id("entry"), request);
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
    // Building reads the household's accounts and categories but stores nothing.
    EXPECT_EQ(ledger_row_count(), "0");

    // The same request again gives the splits fresh ids.
    auto again = create(groceries());
    ASSERT_TRUE(again);
    EXPECT_NE(again->splits()[0].id, built->splits()[0].id);
    // Fresh ids matter both between two builds and within one, since every split becomes a row of
    // its own.
    EXPECT_NE(again->splits()[0].id, again->splits()[1].id);
}

TEST_F(CreateTransactionTest, WithoutSplitsAndAsIncome) {
    auto request = groceries();
    // A breakdown is optional: an empty list is accepted and is not held against the amount.
    request.splits.clear();
    auto bare = create(request);
    ASSERT_TRUE(bare) << bare.error().debug();
    EXPECT_TRUE(bare->splits().empty());

    // Positive amounts go with an income category such as salary, and the split must carry the
    // same sign.
    request.amount = eur(250000);
    request.splits = {{eur(250000), id("salary")}};
    request.status = TransactionStatus::Planned;
    auto income = create(request);
    ASSERT_TRUE(income) << income.error().debug();
    EXPECT_EQ(income->header().status(), TransactionStatus::Planned);
}

// Each edit breaks the valid groceries request. Where it breaks two rules at once, the expected
// kind tells which is checked first: account, then amount, then the categories split by split.
// Totals, duplicates and currencies of the splits are reported as domain errors.
TEST_F(CreateTransactionTest, RulesInTheirOrder) {
    using Edit = std::function<void(ts::StandardTransactionRequest&)>;
    const auto domain_kind = [](DomainError::Kind kind) { return kind; };
    // For errors of the domain layer the outer kind is just Domain, so the optional inner kind
    // says which rule was broken. Left empty, it is not checked.
    struct Case {
        const char* name;
        Edit edit;
        Kind kind;
        std::optional<DomainError::Kind> domain_kind = std::nullopt;
    };
    const std::vector<Case> cases = {
        // The account comes first, even with a zero amount and a foreign category.
        {"foreign account",
         [](auto& r) {
             // The groceries splits are left in place, so the zero amount and the mismatch with
             // the splits are both passed over in favour of the account.
             r.account_id = id("foreign");
             r.amount = eur(0);
         },
         Kind::AccountNotInHousehold},
        {"unknown account", [](auto& r) { r.account_id = id("nothing"); }, Kind::AccountNotInHousehold},
        {"category id as account", [](auto& r) { r.account_id = id("food"); }, Kind::AccountNotInHousehold},
        {"zero amount",
         [](auto& r) {
             r.amount = eur(0);
             r.splits.clear();
         },
         Kind::InvalidDecimalAmount},
        {"zero before currency", [](auto& r) { r.amount = money("USD", 0); }, Kind::InvalidDecimalAmount},
        {"blank label", [](auto& r) { r.label = " \t "; }, Kind::Domain,
         domain_kind(DomainError::Kind::InvalidTransactionLabel)},
        {"label too long", [](auto& r) { r.label = std::string(201, 'x'); }, Kind::Domain,
         DomainError::Kind::InvalidTransactionLabel},
        {"first split unknown, second wrong sign",
         [](auto& r) {
             // The first split has an unknown category and the second a wrong sign. Reporting the
             // category shows that the list is checked from the front and stops at the first
             // failure.
             r.splits = {{eur(-3000), id("nothing")}, {eur(3000), id("food")}};
         },
         Kind::CategoryNotInHousehold},
        {"other household's category",
         [](auto& r) {
             r.splits = {{eur(-5000), id("foreign_food")}};
         },
         Kind::CategoryNotInHousehold},
        {"expense with positive split",
         [](auto& r) {
             // The amount and the split are both 5000 and agree with each other; only the sign is
             // wrong for an expense category.
             r.amount = eur(5000);
             r.splits = {{eur(5000), id("food")}};
         },
         Kind::CategoryAmountMismatch},
        {"income with negative split",
         [](auto& r) {
             // The total of -5000 is right, so the refusal comes from a negative amount on an
             // income category.
             r.splits = {{eur(-5000), id("salary")}};
         },
         Kind::CategoryAmountMismatch},
        {"zero split",
         [](auto& r) {
             // The sum still comes to -5000, which leaves the zero split itself as the thing
             // refused.
             r.splits = {{eur(-5000), id("food")}, {eur(0), id("fuel")}};
         },
         Kind::CategoryAmountMismatch},
        {"splits do not add up",
         [](auto& r) {
             // Adds up to -4000 against an amount of -5000. Each split is fine on its own, so the
             // total is what fails.
             r.splits = {{eur(-3000), id("food")}, {eur(-1000), id("fuel")}};
         },
         Kind::Domain, DomainError::Kind::SplitAmountMismatch},
        {"same category twice",
         [](auto& r) {
             // The total is right again at -5000; food appearing twice is the fault here.
             r.splits = {{eur(-3000), id("food")}, {eur(-2000), id("food")}};
         },
         Kind::Domain, DomainError::Kind::DuplicateTransactionCategory},
        {"split in another currency",
         [](auto& r) {
             r.splits = {{money("USD", -5000), id("food")}};
         },
         Kind::Domain, DomainError::Kind::CurrencyMismatch},
    };
    for (const auto& c : cases) {
        auto request = groceries();
        c.edit(request);
        auto result = create(request);
        // Must stop the test, because the lines below read the error of a result that would not
        // have one.
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error().kind(), c.kind) << c.name << ": " << result.error().debug();
        if (c.domain_kind) {
            // The domain error is handed out as a pointer, which is checked before it is followed.
            ASSERT_NE(result.error().domain_error(), nullptr) << c.name;
            EXPECT_EQ(result.error().domain_error()->kind(), *c.domain_kind) << c.name;
        }
    }
    EXPECT_EQ(ledger_row_count(), "0");
}

TEST_F(CreateTransactionTest, CurrencyMismatchNamesTheAccountFirst) {
    auto request = groceries();
    // Only the amount changes to dollars; the splits stay in euros. The expected error names the
    // account's EUR first and the amount's USD second, which shows that the amount was compared
    // with the account.
    request.amount = money("USD", -5000);
    EXPECT_EQ(error_of(create(request)), ApplicationError{DomainError::currency_mismatch("EUR", "USD")});
}

// Stored transactions of the household: ordinary ones, a transfer and two posted
// occurrences of recurring rules (one with a single split, one with two).
constexpr const char* kStored = R"sql(
INSERT INTO transactions VALUES (@gift, @home, '2024-03-20', 'posted', 'Gift', 'standard');
INSERT INTO transaction_entries VALUES (@gift_e, @gift, @main, -6000, 'EUR');
INSERT INTO transaction_splits VALUES (@gift_s1, @gift_e, @food, -3000, 'EUR'),
    (@gift_s2, @gift_e, @fuel, -2000, 'EUR'), (@gift_s3, @gift_e, @rent, -1000, 'EUR');
INSERT INTO transactions VALUES (@plan, @home, '2024-07-01', 'planned', 'Plan', 'standard');
INSERT INTO transaction_entries VALUES (@plan_e, @plan, @main, -1000, 'EUR');
INSERT INTO planned_provenance (transaction_id, provenance, resolved_at)
    VALUES (@plan, 'independent', '2024-01-01 00:00:00');
INSERT INTO transactions VALUES (@move, @home, '2024-03-02', 'posted', 'Move', 'transfer');
INSERT INTO transaction_entries VALUES (@move_out, @move, @main, -500, 'EUR'), (@move_in, @move, @savings, 500, 'EUR');
INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                             frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES
    (@rent_rule, @home, @main, 'Rent', -80000, 'EUR', @rent, 'monthly', '2024-01-10', NULL, 1, 'standard', NULL),
    (@bills_rule, @home, @main, 'Bills', -9000, 'EUR', NULL, 'monthly', '2024-01-15', NULL, 1, 'standard', NULL);
INSERT INTO transactions VALUES (@rent_mar, @home, '2024-03-10', 'posted', 'Rent', 'standard');
INSERT INTO transaction_entries VALUES (@rent_mar_e, @rent_mar, @main, -80000, 'EUR');
INSERT INTO transaction_splits VALUES (@rent_mar_s, @rent_mar_e, @rent, -80000, 'EUR');
INSERT INTO recurring_postings VALUES (@rent_rule, '2024-03-10', @rent_mar, NULL);
INSERT INTO transactions VALUES (@bills_mar, @home, '2024-03-15', 'posted', 'Bills', 'standard');
INSERT INTO transaction_entries VALUES (@bills_mar_e, @bills_mar, @main, -9000, 'EUR');
INSERT INTO transaction_splits VALUES (@bills_s1, @bills_mar_e, @food, -5000, 'EUR'),
    (@bills_s2, @bills_mar_e, @fuel, -4000, 'EUR');
INSERT INTO recurring_postings VALUES (@bills_rule, '2024-03-15', @bills_mar, NULL);
)sql";

// Everything an update may touch, as text, to compare before and after.
constexpr const char* kLedger =
    "SELECT 't', id, transaction_date, status, label FROM transactions "
    "UNION ALL SELECT 'e', id, account_id, amount_minor, currency_code FROM transaction_entries "
    "UNION ALL SELECT 's', id, category_id, amount_minor, currency_code FROM transaction_splits "
    "UNION ALL SELECT 'p', transaction_id, provenance, resolved_at, NULL FROM planned_provenance "
    "UNION ALL SELECT 'pa', COUNT(*), NULL, NULL, NULL FROM planned_provenance_audit "
    "UNION ALL SELECT 'c', id, transaction_id, version, new_amount_minor FROM recurring_standard_corrections "
    "ORDER BY 1, 2, 3";

// Runs updates on the rows of kStored. Those with no posting are rewritten, while "rent_mar" and
// "bills_mar" are posted occurrences and can merely be corrected, which is where the version comes
// in.
class UpdateTransactionTest : public testing::LedgerServiceTest {
protected:
    void SetUp() override {
        LedgerServiceTest::SetUp();
        arrange_sql(kStored);
    }

    // The editor's content as loaded for `name`, before any change.
    static ts::StandardTransactionRequest loaded(const char* name) {
        // Mirrors the rows of kStored, so an update with unchanged content asks for what is
        // already there. The two posted occurrences come without splits even though splits are
        // stored, which leaves it to the service to carry them over. A name not matched above
        // falls through to the Bills content, with that name as its id.
        const std::string n{name};
        if (n == "gift") {
            return {"Gift",
                    eur(-6000),
                    {{eur(-3000), id("food")}, {eur(-2000), id("fuel")}, {eur(-1000), id("rent")}},
                    id("gift"),
                    id("main"),
                    date("2024-03-20"),
                    TransactionStatus::Posted};
        }
        if (n == "plan")
            return {"Plan", eur(-1000), {}, id("plan"), id("main"), date("2024-07-01"), TransactionStatus::Planned};
        if (n == "rent_mar") {
            return {"Rent", eur(-80000), {}, id("rent_mar"), id("main"), date("2024-03-10"), TransactionStatus::Posted};
        }
        return {"Bills", eur(-9000), {}, id(name), id("main"), date("2024-03-15"), TransactionStatus::Posted};
    }

    // Leaving out the version means that the caller makes no claim about how many corrections it
    // has seen.
    auto update(ts::StandardTransactionRequest content, std::optional<std::uint64_t> version = std::nullopt) {
        return ts::update_transaction(*database, ts::UpdateTransactionRequest{version, std::move(content)});
    }
    // Read through the raw test handle rather than the service, so the comparison sees what is
    // stored in the file.
    std::vector<std::vector<std::string>> ledger() { return raw->rows(kLedger); }
    std::optional<domain::Household> household() {
        auto current = household_service::current_household(*database);
        return current ? std::optional{*current} : std::nullopt;
    }
};

// Changes every editable field but the status of an ordinary transaction in one go. The entry row
// keeps its id even when the account changes, while the three old splits give way to a new one.
TEST_F(UpdateTransactionTest, OrdinaryRewriteKeepsTheEntryAndRenewsTheSplits) {
    auto edit = loaded("gift");
    edit.label = "  Cadeau ";
    edit.amount = eur(-7000);
    edit.splits = {{eur(-7000), id("food")}};
    edit.account_id = id("savings");
    edit.date = date("2024-03-21");
    auto updated = update(edit);
    ASSERT_TRUE(updated) << updated.error().debug();
    EXPECT_EQ(updated->entry().id, id("gift_e"));

    EXPECT_EQ(rows("SELECT transaction_date, status, label FROM transactions WHERE id = @gift"),
              (std::vector<std::vector<std::string>>{{"2024-03-21", "posted", "Cadeau"}}));
    EXPECT_EQ(rows("SELECT id, account_id, amount_minor FROM transaction_entries WHERE transaction_id = @gift"),
              (std::vector<std::vector<std::string>>{{id("gift_e").to_string(), id("savings").to_string(), "-7000"}}));
    // The query returns exactly one row, so the three old splits are gone. Its id must be the one
    // in the returned transaction.
    EXPECT_EQ(rows("SELECT id, category_id, amount_minor FROM transaction_splits WHERE transaction_entry_id = @gift_e"),
              (std::vector<std::vector<std::string>>{
                  {updated->splits()[0].id.to_string(), id("food").to_string(), "-7000"}}));
    EXPECT_NE(updated->splits()[0].id, id("gift_s1"));
    // The transaction was posted and stays so, hence there is no origin to record.
    EXPECT_EQ(value("SELECT COUNT(*) FROM planned_provenance WHERE transaction_id = @gift"), "0");
}

TEST_F(UpdateTransactionTest, PostedMadePlannedBecomesIndependentOnce) {
    auto edit = loaded("gift");
    // Stored as posted, "gift" has no provenance row. Turning it into a planned transaction has to
    // create one, with one audit entry.
    edit.status = TransactionStatus::Planned;
    ASSERT_TRUE(update(edit));
    EXPECT_EQ(value("SELECT provenance FROM planned_provenance WHERE transaction_id = @gift"), "independent");
    const auto audit = value("SELECT COUNT(*) FROM planned_provenance_audit");
    EXPECT_EQ(audit, "1");

    // Kept planned: nothing more is recorded.
    edit.amount = eur(-6500);
    edit.splits = {{eur(-6500), id("rent")}};
    ASSERT_TRUE(update(edit));
    EXPECT_EQ(value("SELECT COUNT(*) FROM planned_provenance_audit"), audit);
}

TEST_F(UpdateTransactionTest, PlannedMadePostedKeepsItsProvenanceRow) {
    // Selects whole rows, so the time of resolution is compared as well and not just the kind of
    // provenance.
    const auto before = rows("SELECT * FROM planned_provenance WHERE transaction_id = @plan");
    auto edit = loaded("plan");
    edit.status = TransactionStatus::Posted;
    ASSERT_TRUE(update(edit));
    EXPECT_EQ(value("SELECT status FROM transactions WHERE id = @plan"), "posted");
    EXPECT_EQ(rows("SELECT * FROM planned_provenance WHERE transaction_id = @plan"), before);
}

TEST_F(UpdateTransactionTest, RefusalsLeaveTheFileAsItWas) {
    const auto before = ledger();
    struct Case {
        const char* name;
        ts::StandardTransactionRequest content;
        std::optional<std::uint64_t> version;
        ApplicationError error;
    };
    // Valid content aimed at the id of a transfer. It is reported as not found, the same as an id
    // that does not exist.
    auto transfer = loaded("gift");
    transfer.transaction_id = id("move");
    auto unknown = loaded("gift");
    unknown.transaction_id = id("nothing");
    auto invalid = loaded("gift");
    // Drops the -1000 for rent, which leaves -5000 against an amount of -6000.
    invalid.splits.pop_back();
    auto foreign_account = loaded("gift");
    foreign_account.account_id = id("foreign");
    // The first case sends the unchanged content with version 0. Versions count the corrections of
    // posted occurrences, so giving one for an ordinary transaction is refused instead of being
    // ignored.
    const std::vector<Case> cases = {
        {"version for an ordinary transaction", loaded("gift"), 0, Kind::RecurringTransactionLocked},
        {"a transfer", transfer, std::nullopt, Kind::TransactionNotFound},
        {"an unknown id", unknown, std::nullopt, Kind::TransactionNotFound},
        {"splits that do not add up", invalid, std::nullopt, DomainError{DomainError::Kind::SplitAmountMismatch}},
        {"another household's account", foreign_account, std::nullopt, Kind::AccountNotInHousehold},
    };
    for (const auto& c : cases) {
        auto result = update(c.content, c.version);
        EXPECT_EQ(error_of(result), c.error) << c.name << (result ? "" : ": " + result.error().debug());
    }
    EXPECT_EQ(ledger(), before);
}

// The rule's posting of "gift" is tried from another connection while the update
// reads the categories: after its "is it a posted occurrence" check, before its
// write. Checks and write are one transaction holding the write lock, so the
// posting cannot slip in between: it is refused at once and the update is
// written whole. Once the posting has happened, a second edit is refused as a
// posted recurring transaction.
TEST_F(UpdateTransactionTest, APostingDuringTheUpdateCannotComeBetweenItsChecksAndItsWrite) {
    // A busy timeout of zero makes the rival give up at once. It runs inside the update's own
    // call, so waiting for the lock would be pointless: the update cannot go on to release it
    // until the callback returns.
    auto rival = storage::Connection::open(raw->path(), storage::ConnectionSettings{.busy_timeout = {}});
    ASSERT_TRUE(rival) << rival.error().debug();
    const std::string posting =
        storage::testing::with_uuids("INSERT INTO recurring_postings VALUES (@bills_rule, '2024-04-15', @gift, NULL)");

    // Reaches the C callback as a bare pointer, so it has to outlive the tracing. The outcome
    // serves as the once-only flag too: while it is empty, the posting has not been tried.
    struct Interleaving {
        storage::Connection* rival;
        const std::string* posting;
        std::optional<storage::SqlResult<void>> outcome;
    } interleaving{rival->get(), &posting, std::nullopt};
    // The trace is set on one connection handle, so the update must run on that very connection.
    // This is why it is called below with the borrowed one and not through the update helper.
    auto borrowed = database->acquire();
    ASSERT_TRUE(borrowed) << borrowed.error().debug();
    sqlite3* service_handle = borrowed->get().handle();
    // SQLite calls back when a prepared statement starts to run, which gives a hook in the middle
    // of the update without changing the service. The lambda captures nothing because it has to
    // convert to a plain C function pointer.
    sqlite3_trace_v2(
        service_handle, SQLITE_TRACE_STMT,
        [](unsigned, void* context, void* statement, void*) -> int {
            auto& state = *static_cast<Interleaving*>(context);
            const std::string_view sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
            // Only the first statement that reads categories triggers the posting. Later ones find
            // the outcome filled in and leave it alone.
            if (!state.outcome && sql.find("FROM categories") != std::string_view::npos) {
                state.outcome = state.rival->execute_script(*state.posting);
            }
            return 0;
        },
        &interleaving);

    auto edit = loaded("gift");
    edit.label = "Cadeau";
    auto updated = ts::update_transaction(borrowed->get(), ts::UpdateTransactionRequest{std::nullopt, edit});
    // Switches the tracing off before the checks, so that the second edit below does not run the
    // callback and no pointer to the local state is left on the handle.
    sqlite3_trace_v2(service_handle, 0, nullptr, nullptr);
    ASSERT_TRUE(updated) << updated.error().debug();
    ASSERT_TRUE(interleaving.outcome.has_value()) << "the update never read the categories";
    ASSERT_FALSE(*interleaving.outcome);
    // Busy means refused by the lock. Another error, such as a broken constraint, would fail here
    // and show that the posting was stopped for a different reason.
    EXPECT_TRUE(interleaving.outcome->error().is_busy()) << interleaving.outcome->error().debug();
    EXPECT_EQ(value("SELECT label FROM transactions WHERE id = @gift"), "Cadeau");
    EXPECT_EQ(value("SELECT COUNT(*) FROM recurring_postings WHERE transaction_id = @gift"), "0");

    // The same script now succeeds, which proves that it was valid all along and that the lock
    // alone had stopped it.
    ASSERT_TRUE((*rival)->execute_script(posting));
    edit.label = "Cadeau d'anniversaire";
    EXPECT_EQ(error_of(update(edit)), ApplicationError{Kind::RecurringTransactionLocked});
    EXPECT_EQ(value("SELECT label FROM transactions WHERE id = @gift"), "Cadeau");
}

TEST_F(UpdateTransactionTest, SchemaRefusalRollsBackTheWholeRewrite) {
    // A trigger refusing every new split makes the insert fail after header,
    // entry and old splits were changed: none of that may remain.
    auto edit = loaded("gift");
    edit.label = "Changed";
    edit.splits = {{eur(-6000), id("food")}};
    arrange_sql(
        "CREATE TRIGGER refuse_split BEFORE INSERT ON transaction_splits "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Taken after the trigger is in place, just before the update, so it shows the original label,
    // entry and three splits.
    const auto before = ledger();
    EXPECT_EQ(error_of(update(edit)), ApplicationError{Kind::Repository});
    EXPECT_EQ(ledger(), before);
}

// Every case but the last changes one thing that a posted occurrence does not give up, and sends
// the right version, so the refusal is due to the change itself.
TEST_F(UpdateTransactionTest, RecurringPostingOnlyTakesNewAmountsAndDate) {
    const auto before = ledger();
    using Edit = std::function<void(ts::StandardTransactionRequest&)>;
    struct Case {
        const char* name;
        Edit edit;
        ApplicationError error;
    };
    const std::vector<Case> cases = {
        {"label with a trailing space", [](auto& r) { r.label = "Rent "; }, Kind::RecurringTransactionLocked},
        {"new label", [](auto& r) { r.label = "Loyer"; }, Kind::RecurringTransactionLocked},
        {"planned", [](auto& r) { r.status = TransactionStatus::Planned; }, Kind::RecurringTransactionLocked},
        {"other account", [](auto& r) { r.account_id = id("savings"); }, Kind::RecurringTransactionLocked},
        {"other currency", [](auto& r) { r.amount = money("USD", -80000); }, Kind::RecurringTransactionLocked},
        {"sign changed", [](auto& r) { r.amount = eur(80000); }, Kind::RecurringTransactionLocked},
        {"split of a new category",
         [](auto& r) {
             // The split adds up to the amount. It is refused because the stored split belongs to
             // rent, leaving none for food to be paired with.
             r.splits = {{eur(-80000), id("food")}};
         },
         Kind::RecurringTransactionLocked},
        {"stale version", [](auto&) {}, Kind::RecurringTransactionConflict},
    };
    // Dates outside 0001-01-01..9999-12-31 cannot reach the service: the date type has no value for them.
    EXPECT_FALSE(domain::CalendarDate::from_ymd(10000, 1, 1).has_value());
    EXPECT_FALSE(domain::CalendarDate::from_ymd(0, 12, 31).has_value());
    for (const auto& c : cases) {
        auto content = loaded("rent_mar");
        c.edit(content);
        // No correction has been made yet, so 0 is the current version. The last case claims to
        // have seen one and gets a conflict, although its content is unchanged.
        const std::uint64_t version = std::string_view{c.name} == "stale version" ? 1 : 0;
        auto result = update(content, version);
        EXPECT_EQ(error_of(result), c.error) << c.name << (result ? "" : ": " + result.error().debug());
    }
    EXPECT_EQ(ledger(), before);
}

TEST_F(UpdateTransactionTest, SingleSplitFollowsTheCorrectedAmount) {
    // The content carries no splits. With a single stored split there is no doubt about the
    // breakdown: it takes the whole new amount, -85000, and keeps its id and category.
    auto edit = loaded("rent_mar");
    edit.amount = eur(-85000);
    edit.date = date("2024-03-12");
    auto corrected = update(edit, 0);
    ASSERT_TRUE(corrected) << corrected.error().debug();
    ASSERT_EQ(corrected->splits().size(), 1U);
    EXPECT_EQ(corrected->splits()[0],
              (domain::TransactionSplit{id("rent_mar_s"), id("rent_mar_e"), id("rent"), eur(-85000)}));
    EXPECT_EQ(rows("SELECT transaction_date FROM transactions WHERE id = @rent_mar"),
              (std::vector<std::vector<std::string>>{{"2024-03-12"}}));
    // Checked in the table too, since the returned splits alone would not prove that the row was
    // updated.
    EXPECT_EQ(value("SELECT amount_minor FROM transaction_splits WHERE id = @rent_mar_s"), "-85000");

    // An editor still holding version 0 is stale now, and is refused before anything is read.
    const auto before = ledger();
    edit.amount = eur(-90000);
    EXPECT_EQ(error_of(update(edit, 0)), ApplicationError{Kind::RecurringTransactionConflict});
    EXPECT_EQ(ledger(), before);
    // The first correction raised the version from 0 to 1, so the same edit passes once it names
    // 1.
    auto again = update(edit, 1);
    ASSERT_TRUE(again) << again.error().debug();
    EXPECT_EQ(value("SELECT amount_minor FROM transaction_entries WHERE id = @rent_mar_e"), "-90000");
}

TEST_F(UpdateTransactionTest, SeveralSplitsAreCarriedOnlyWhenTheAmountStays) {
    // Same amount, new date: the stored splits are carried over with their ids
    // and amounts, in their stored order.
    auto edit = loaded("bills_mar");
    edit.date = date("2024-03-16");
    // Sent without a version, which is accepted for a posted occurrence too; the version is only
    // compared when it is given.
    auto moved = update(edit);
    ASSERT_TRUE(moved) << moved.error().debug();
    auto stored = storage::transaction_repository::get_standard_transaction(*database, *household(), id("bills_mar"));
    ASSERT_TRUE(stored && *stored);
    // Equality covers ids, amounts and order at once, which is why the stored transaction is read
    // back whole.
    EXPECT_EQ(moved->splits(), (*stored)->splits());
    EXPECT_EQ(value("SELECT amount_minor FROM transaction_splits WHERE id = @bills_s1"), "-5000");

    // A new amount with explicit splits maps them onto the stored rows.
    edit.amount = eur(-10000);
    // Given in the opposite order of the stored rows, adding up to -10000. Pairing goes by
    // category: fuel takes over bills_s2 with -4000 and food takes over bills_s1, which goes from
    // -5000 to -6000. The result keeps the order of the request.
    edit.splits = {{eur(-4000), id("fuel")}, {eur(-6000), id("food")}};
    auto resplit = update(edit);
    ASSERT_TRUE(resplit) << resplit.error().debug();
    EXPECT_EQ(resplit->splits()[0],
              (domain::TransactionSplit{id("bills_s2"), id("bills_mar_e"), id("fuel"), eur(-4000)}));
    EXPECT_EQ(value("SELECT amount_minor FROM transaction_splits WHERE id = @bills_s1"), "-6000");

    // A new amount without splits derives none; the correction, asked without
    // splits, refuses to leave the stored splits out of step with the entry.
    const auto before = ledger();
    // With two stored splits, there is no single way to spread the extra -1000, unlike the
    // one-split case above.
    edit.amount = eur(-11000);
    edit.splits.clear();
    EXPECT_EQ(error_of(update(edit)), ApplicationError{Kind::RecurringTransactionLocked});
    EXPECT_EQ(ledger(), before);
}

TEST_F(UpdateTransactionTest, CancelledOccurrenceIsRefused) {
    // Cancels through the repository to arrange the state without involving the service.
    ASSERT_TRUE(storage::transaction_repository::cancel_recurring_standard(*database, id("home"), id("rent_mar")));
    auto edit = loaded("rent_mar");
    // Keeps the sign, the account and the label, and the version is current, so the cancellation
    // is the only obstacle left.
    edit.amount = eur(-1);
    EXPECT_EQ(error_of(update(edit, 0)), ApplicationError{Kind::RecurringTransactionAlreadyCancelled});
}

class UpdateEmptyFileTest : public storage::testing::RepositoryTest {};

// The request itself is well formed, but the file holds no household to look the transaction up
// in. That is reported before the missing transaction is.
TEST_F(UpdateEmptyFileTest, NeedsAHousehold) {
    auto result = ts::update_transaction(
        *database,
        {std::nullopt, {"Gift", eur(-1), {}, id("gift"), id("main"), date("2024-01-01"), TransactionStatus::Posted}});
    EXPECT_EQ(error_of(result), ApplicationError{Kind::HouseholdNotFound});
}

// Storing a new transaction: build, link check and insert in one write.
class RecordTransactionTest : public testing::LedgerServiceTest {
protected:
    // One split covers the whole amount, so the request is valid in either status and the tests
    // need to vary only the status or a single field.
    static ts::StandardTransactionRequest rent(TransactionStatus status = TransactionStatus::Posted) {
        return ts::StandardTransactionRequest{.label = "Loyer",
                                              .amount = eur(-80000),
                                              .splits = {{eur(-80000), id("rent")}},
                                              .transaction_id = id("tx"),
                                              .account_id = id("main"),
                                              .date = date("2024-05-02"),
                                              .status = status};
    }
};

TEST_F(RecordTransactionTest, StoresTheTransactionOnceUnderItsId) {
    auto stored = ts::record_transaction(*database, rent(), repo::PlannedProvenance::unknown());
    ASSERT_TRUE(stored) << stored.error().debug();
    EXPECT_EQ(stored->header().id(), id("tx"));
    EXPECT_EQ(rows("SELECT label, status FROM transactions WHERE id = @tx"),
              (std::vector<std::vector<std::string>>{{"Loyer", "posted"}}));
    EXPECT_EQ(value("SELECT COUNT(*) FROM transaction_splits WHERE category_id = @rent"), "1");
    // Recorded after the first save so that the second can be shown to add nothing; the refusal
    // alone would not rule out rows written before it failed.
    const auto after_first = ledger_row_count();

    // The same opening saved again: the stored key refuses it and nothing is added.
    EXPECT_FALSE(ts::record_transaction(*database, rent(), repo::PlannedProvenance::unknown()));
    EXPECT_EQ(ledger_row_count(), after_first);
}

TEST_F(RecordTransactionTest, APlannedTransactionKeepsItsProvenance) {
    auto stored =
        ts::record_transaction(*database, rent(TransactionStatus::Planned), repo::PlannedProvenance::independent());
    ASSERT_TRUE(stored) << stored.error().debug();
    EXPECT_EQ(value("SELECT provenance FROM planned_provenance WHERE transaction_id = @tx"), "independent");
}

TEST_F(RecordTransactionTest, EveryRefusalWritesNothing) {
    struct Case {
        const char* name;
        ts::StandardTransactionRequest request;
        repo::PlannedProvenance provenance;
        ApplicationError error;
    };
    // These two fail while the transaction is being built. The third case builds well and fails on
    // its link, because no rule named "nothing" exists, so it shows that this check also comes
    // before anything is kept.
    auto foreign_category = rent();
    foreign_category.splits = {{eur(-80000), id("foreign_food")}};
    auto foreign_account = rent();
    foreign_account.account_id = id("foreign");
    const std::vector<Case> cases = {
        {"a category of another household", foreign_category, repo::PlannedProvenance::unknown(),
         Kind::CategoryNotInHousehold},
        {"an account of another household", foreign_account, repo::PlannedProvenance::unknown(),
         Kind::AccountNotInHousehold},
        {"a link to an occurrence no schedule has", rent(TransactionStatus::Planned),
         repo::PlannedProvenance::linked(id("nothing"), date("2024-05-02")), Kind::InvalidPlannedProvenance},
    };
    for (const auto& c : cases) {
        auto result = ts::record_transaction(*database, c.request, c.provenance);
        EXPECT_EQ(error_of(result), c.error) << c.name << (result ? "" : ": " + result.error().debug());
        // Checked after every case rather than once at the end, so a stray row is blamed on the
        // case that wrote it.
        EXPECT_EQ(ledger_row_count(), "0") << c.name;
    }
}

class RecordEmptyFileTest : public storage::testing::RepositoryTest {};

TEST_F(RecordEmptyFileTest, NeedsAHousehold) {
    // The status is left out and takes the default of the request type, as it plays no part here.
    const ts::StandardTransactionRequest request{.label = "Loyer",
                                                 .amount = eur(-100),
                                                 .splits = {},
                                                 .transaction_id = id("tx"),
                                                 .account_id = id("main"),
                                                 .date = date("2024-05-02")};
    // The account "main" is not in this file either, so getting this error shows that the
    // household is looked up before the account.
    EXPECT_EQ(error_of(ts::record_transaction(*database, request, repo::PlannedProvenance::unknown())),
              ApplicationError{Kind::HouseholdNotFound});
}

}  // namespace
}  // namespace quillmoor::application
