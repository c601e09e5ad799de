/*
 * Exercises the storage of a planned transaction's provenance, which is unknown, independent or
 * linked to one occurrence of a recurring rule. The tests start from the household arranged by the
 * fixture and go through the repository functions, then read the provenance and audit tables back
 * with plain SQL. Recording creates the first row inside a transaction the caller has opened,
 * while setting takes the database and may create or change a row. Refusal tests read both tables
 * before and after the call and expect no difference. Names written as @name in the SQL stand for
 * the same identifiers that id(name) gives in the calls.
 */
#include "quillmoor/storage/transaction_repository_provenance.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/transaction_page.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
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
using domain::CalendarDate;
using domain::EntityId;
using transaction_repository::PlannedProvenance;
using transaction_repository::PlannedProvenanceMap;
using Kind = ApplicationError::Kind;
using Rows = std::vector<std::vector<std::string>>;

// The rule is fixed to the household's single one, so only the day tells two links apart:
// link("2024-04-01") and link("2024-05-01") claim two occurrences of the same rule.
PlannedProvenance link(std::string_view day) { return PlannedProvenance::linked(id("rule"), date(day)); }

// Planned transactions a, b and c (standard), a planned transfer m, a posted one
// p, an account opening o, all on the rent rule's household; March's occurrence
// of the rule is posted as p.
constexpr const char* kHousehold = R"sql(
INSERT INTO households (id, name) VALUES (@home, 'Home');
INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES
    (@main, @home, 'Main', 'checking', 'EUR'), (@savings, @home, 'Savings', 'savings', 'EUR');
INSERT INTO recurring_rules (id, household_id, account_id, label, amount_minor, currency_code, category_id,
                             frequency, start_date, end_date, active, rule_kind, destination_account_id) VALUES
    (@rule, @home, @main, 'Rent', -80000, 'EUR', NULL, 'monthly', '2024-01-01', NULL, 1, 'standard', NULL);
INSERT INTO transactions VALUES
    (@a, @home, '2024-04-01', 'planned', 'Rent', 'standard'),
    (@b, @home, '2024-05-01', 'planned', 'Rent', 'standard'),
    (@c, @home, '2024-06-01', 'planned', 'Rent', 'standard'),
    (@m, @home, '2024-04-02', 'planned', 'Move', 'transfer'),
    (@p, @home, '2024-03-01', 'posted', 'Rent', 'standard'),
    (@o, @home, '2024-01-01', 'posted', 'Solde initial', 'account_opening');
INSERT INTO transaction_entries VALUES
    (@a_e, @a, @main, -80000, 'EUR'), (@b_e, @b, @main, -80000, 'EUR'), (@c_e, @c, @main, -80000, 'EUR'),
    (@m_out, @m, @main, -500, 'EUR'), (@m_in, @m, @savings, 500, 'EUR'),
    (@p_e, @p, @main, -80000, 'EUR'), (@o_e, @o, @main, 1000, 'EUR');
INSERT INTO recurring_postings VALUES (@rule, '2024-03-01', @p, NULL);
)sql";

class PlannedProvenanceTest : public testing::RepositoryTest {
protected:
    // The base set-up has to run first, since the household is inserted into the database it
    // prepares.
    void SetUp() override {
        RepositoryTest::SetUp();
        arrange_ids(kHousehold);
    }
    void arrange_ids(std::string_view sql) { arrange(with_uuids(sql)); }
    Rows rows(std::string_view sql) { return raw->rows(with_uuids(sql)); }
    // resolved_at is selected as well, so a row rewritten with the same provenance but a new time
    // stamp counts as a change when two results are compared.
    Rows provenance_rows() {
        return rows(
            "SELECT transaction_id, provenance, recurring_rule_id, occurrence_date, resolved_at "
            "FROM planned_provenance ORDER BY transaction_id");
    }
    // Sorting by rowid gives the audits in the order they were inserted, and the id column lets a
    // before and after comparison notice a replaced row.
    Rows audit_rows() {
        return rows(
            "SELECT id, transaction_id, old_provenance, new_provenance, recurring_rule_id, occurrence_date "
            "FROM planned_provenance_audit ORDER BY rowid");
    }
    // The name is joined to the @ before rows() substitutes identifiers, so audit_of("a") filters
    // on @a. The audit's own id is left out because the tests compare whole rows with fixed
    // expected values.
    Rows audit_of(std::string_view name) {
        // clang-format off
        return rows("SELECT old_provenance, new_provenance, recurring_rule_id, occurrence_date "
                    "FROM planned_provenance_audit "
                    "WHERE transaction_id = @" + std::string{name} +
                    " ORDER BY rowid");
        // clang-format on
    }
    // Records on a write transaction of its own, committed when the record succeeds.
    Result<void> record(std::string_view name, const PlannedProvenance& provenance) {
        // The connection is declared before the guard, so the guard is destroyed first and can
        // still end its transaction on a live connection.
        auto connection = database->acquire();
        if (!connection) return fail(repository_error(connection.error()));
        auto guard = TransactionGuard::immediate(connection->get());
        if (!guard) return fail(repository_error(guard.error()));
        auto recorded = transaction_repository::record_planned_provenance(*guard, id(name), provenance);
        // A refused record skips the commit and falls through to the return, so the guard rolls
        // back on leaving and the caller gets the refusal itself. A commit that fails after a
        // successful record is reported as Repository.
        if (recorded && !guard->commit()) return fail(Kind::Repository);
        return recorded;
    }
    // No guard is opened here, unlike in record(), because set_planned_provenance is given the
    // database rather than a connection in a transaction. The household can be replaced to try a
    // transaction from outside its own household.
    Result<void> set(std::string_view name, const PlannedProvenance& provenance, std::string_view household = "home") {
        return transaction_repository::set_planned_provenance(*database, id(household), id(name), provenance);
    }
};

TEST_F(PlannedProvenanceTest, RecordingWritesTheRowAndAnAuditFromUnknown) {
    ASSERT_EQ(error_of(record("a", PlannedProvenance::independent())), std::nullopt);
    ASSERT_EQ(error_of(record("m", link("2024-04-01"))), std::nullopt);
    // Sorting by provenance puts "independent" before "linked", so the expected order does not
    // depend on how the identifiers of a and m compare.
    EXPECT_EQ(rows("SELECT transaction_id, provenance, recurring_rule_id, occurrence_date FROM planned_provenance "
                   "ORDER BY provenance"),
              (Rows{{uuid_text("a"), "independent", "NULL", "NULL"},
                    {uuid_text("m"), "linked", uuid_text("rule"), "2024-04-01"}}));
    EXPECT_EQ(audit_of("a"), (Rows{{"unknown", "independent", "NULL", "NULL"}}));
    EXPECT_EQ(audit_of("m"), (Rows{{"unknown", "linked", uuid_text("rule"), "2024-04-01"}}));
    // Column 0 is the audit's own id, which must have the form of an entity identifier although no
    // caller supplied it.
    for (const auto& audit : audit_rows()) EXPECT_TRUE(domain::EntityId::parse(audit[0])) << audit[0];

    // The row goes with its transaction; the audit stays.
    arrange_ids("DELETE FROM transaction_entries WHERE transaction_id = @a; DELETE FROM transactions WHERE id = @a;");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM planned_provenance WHERE transaction_id = @a"), (Rows{{"0"}}));
    // Still one audit, the step from unknown to independent, so deleting a planned transaction
    // does not erase how its provenance was decided.
    EXPECT_EQ(audit_of("a").size(), 1U);
}

TEST_F(PlannedProvenanceTest, RecordingRefusalsWriteNothing) {
    // Gives a the April occurrence, which two of the cases below depend on: one where b asks for
    // the same occurrence and one where a is recorded a second time.
    ASSERT_TRUE(record("a", link("2024-04-01")));
    struct Case {
        std::string name;
        std::string transaction;
        PlannedProvenance provenance;
        Kind error;
    };
    // Two kinds of occupied occurrence are tried. April is held by a through its provenance row,
    // while March is taken only through recurring_postings, since p has no provenance row.
    // Recording a again is refused even with a valid value, because a change has to go through
    // set_planned_provenance.
    const std::vector<Case> cases{
        {"unknown", "b", PlannedProvenance::unknown(), Kind::InvalidPlannedProvenance},
        {"occurrence_held_by_another", "b", link("2024-04-01"), Kind::InvalidPlannedProvenance},
        {"occurrence_already_posted", "b", link("2024-03-01"), Kind::InvalidPlannedProvenance},
        {"no_such_rule", "b", PlannedProvenance::linked(id("no_rule"), date("2024-04-01")),
         Kind::InvalidPlannedProvenance},
        {"row_exists_already", "a", PlannedProvenance::independent(), Kind::InvalidPlannedProvenance},
        {"account_opening", "o", PlannedProvenance::independent(), Kind::InvalidPlannedProvenance},
    };
    // Taken after a has been recorded, so the comparison also shows that a's existing link and
    // audit survive each refusal.
    const Rows provenance_before = provenance_rows();
    const Rows audit_before = audit_rows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(error_of(record(c.transaction, c.provenance)), ApplicationError{c.error});
        EXPECT_EQ(provenance_rows(), provenance_before);
        EXPECT_EQ(audit_rows(), audit_before);
    }
}

TEST_F(PlannedProvenanceTest, RecordingNeedsTheCallersOpenTransaction) {
    auto connection = database->acquire();
    ASSERT_TRUE(connection);
    // The connection is open but no transaction has been started on it, so an otherwise valid
    // independent provenance is refused as Repository instead of being written on its own.
    EXPECT_EQ(error_of(transaction_repository::record_planned_provenance(connection->get(), id("a"),
                                                                         PlannedProvenance::independent())),
              ApplicationError{Kind::Repository});
    // Unknown is refused before anything else.
    EXPECT_EQ(error_of(transaction_repository::record_planned_provenance(connection->get(), id("a"),
                                                                         PlannedProvenance::unknown())),
              ApplicationError{Kind::InvalidPlannedProvenance});
    EXPECT_EQ(provenance_rows(), Rows{});
    EXPECT_EQ(audit_rows(), Rows{});

    // Rolled back with the caller's transaction.
    {
        // The record succeeds inside this block, but the guard is left without a commit. Its
        // destruction must take back both the provenance row and the audit, which the two reads
        // after the block check.
        auto guard = TransactionGuard::immediate(connection->get());
        ASSERT_TRUE(guard);
        ASSERT_TRUE(transaction_repository::record_planned_provenance(*guard, id("a"), link("2024-04-01")));
    }
    EXPECT_EQ(provenance_rows(), Rows{});
    EXPECT_EQ(audit_rows(), Rows{});
}

TEST_F(PlannedProvenanceTest, SettingTheSameProvenanceAgainWritesNothing) {
    ASSERT_TRUE(record("a", link("2024-04-01")));
    ASSERT_TRUE(record("b", PlannedProvenance::independent()));
    // Moves the stamps far into the past, so a rewrite that set the current time would show up
    // even when the whole test runs within one second.
    arrange("UPDATE planned_provenance SET resolved_at = '2000-01-01 00:00:00'");
    const Rows provenance_before = provenance_rows();
    const Rows audit_before = audit_rows();

    // a covers the comparison of a rule and a date, b the case where both are NULL.
    EXPECT_EQ(error_of(set("a", link("2024-04-01"))), std::nullopt);
    EXPECT_EQ(error_of(set("b", PlannedProvenance::independent())), std::nullopt);
    EXPECT_EQ(provenance_rows(), provenance_before);
    EXPECT_EQ(audit_rows(), audit_before);
}

TEST_F(PlannedProvenanceTest, SettingAChangedProvenanceUpdatesTheOneRowAndAddsAnAudit) {
    ASSERT_TRUE(record("a", PlannedProvenance::independent()));
    // The old stamp makes it possible to see below that a real change refreshes resolved_at.
    arrange("UPDATE planned_provenance SET resolved_at = '2000-01-01 00:00:00'");

    ASSERT_EQ(error_of(set("a", link("2024-04-01"))), std::nullopt);
    // The query has no WHERE clause, so the single expected row also proves that the change
    // updated a's row instead of adding a second one. The last column is computed in SQL and reads
    // "1" once the stamp is no longer the one from 2000.
    const Rows after = rows(
        "SELECT transaction_id, provenance, recurring_rule_id, occurrence_date, "
        "resolved_at <> '2000-01-01 00:00:00' FROM planned_provenance");
    EXPECT_EQ(after, (Rows{{uuid_text("a"), "linked", uuid_text("rule"), "2024-04-01", "1"}}));
    EXPECT_EQ(audit_of("a"), (Rows{{"unknown", "independent", "NULL", "NULL"},
                                   {"independent", "linked", uuid_text("rule"), "2024-04-01"}}));

    // Moving the link to another occurrence, then back to independent.
    ASSERT_EQ(error_of(set("a", link("2024-05-01"))), std::nullopt);
    ASSERT_EQ(error_of(set("a", PlannedProvenance::independent())), std::nullopt);
    EXPECT_EQ(audit_of("a").back(), (std::vector<std::string>{"linked", "independent", "NULL", "NULL"}));
    // The four audits are unknown to independent, independent to April, April to May, and May back
    // to independent. A move between two occurrences counts as a change although the provenance
    // stays linked on both sides.
    EXPECT_EQ(audit_of("a").size(), 4U);

    // A planned transfer without any row starts from unknown.
    ASSERT_EQ(error_of(set("m", link("2024-06-01"))), std::nullopt);
    EXPECT_EQ(audit_of("m"), (Rows{{"unknown", "linked", uuid_text("rule"), "2024-06-01"}}));
}

TEST_F(PlannedProvenanceTest, SettingRefusalsLeaveProvenanceAndAuditUnchanged) {
    // a occupies April and b already has a row, so the cases for b try to change an existing value
    // rather than to create one.
    ASSERT_TRUE(record("a", link("2024-04-01")));
    ASSERT_TRUE(record("b", PlannedProvenance::independent()));
    struct Case {
        std::string name;
        std::string transaction;
        PlannedProvenance provenance;
        std::string household = "home";
    };
    // Each case is meant to fail for one reason. May is free, so the link from another household
    // is refused because of the household, and the link to no_rule because of the rule. April is
    // held by a, and March is posted as p.
    const std::vector<Case> cases{
        {"unknown", "b", PlannedProvenance::unknown()},
        {"posted_transaction", "p", PlannedProvenance::independent()},
        {"another_household", "b", link("2024-05-01"), "elsewhere"},
        {"account_opening", "o", PlannedProvenance::independent()},
        {"no_such_transaction", "absent", PlannedProvenance::independent()},
        {"occurrence_held_by_another", "b", link("2024-04-01")},
        {"occurrence_already_posted", "b", link("2024-03-01")},
        {"no_such_rule", "b", PlannedProvenance::linked(id("no_rule"), date("2024-05-01"))},
    };
    const Rows provenance_before = provenance_rows();
    const Rows audit_before = audit_rows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One error kind covers all these refusals, so a caller cannot tell a missing transaction
        // from one that belongs to another household.
        EXPECT_EQ(error_of(set(c.transaction, c.provenance, c.household)),
                  ApplicationError{Kind::InvalidPlannedProvenance});
        EXPECT_EQ(provenance_rows(), provenance_before);
        EXPECT_EQ(audit_rows(), audit_before);
    }
}

TEST_F(PlannedProvenanceTest, ListingGivesTheHouseholdsRowsAndFailsWhollyOnOneBadRow) {
    // A household without provenance rows gives an empty map, not an error.
    EXPECT_EQ(transaction_repository::list_planned_provenance(*database, id("home")).value(), PlannedProvenanceMap{});
    ASSERT_TRUE(record("a", link("2024-04-01")));
    ASSERT_TRUE(record("m", PlannedProvenance::independent()));

    EXPECT_EQ(transaction_repository::list_planned_provenance(*database, id("home")).value(),
              (PlannedProvenanceMap{{id("a"), link("2024-04-01")}, {id("m"), PlannedProvenance::independent()}}));
    // A household that does not own the rows also gets an empty map, so the call does not reveal
    // that they exist.
    EXPECT_EQ(transaction_repository::list_planned_provenance(*database, id("elsewhere")).value(),
              PlannedProvenanceMap{});

    // A stored transaction id that is not an identifier fails the whole read.
    arrange_ids(R"sql(
        INSERT INTO transactions VALUES ('zzzzzzzz-zzzz-zzzz-zzzz-zzzzzzzzzzzz', @home, '2024-04-03', 'planned',
                                         'Odd', 'standard');
        INSERT INTO planned_provenance (transaction_id, provenance)
        VALUES ('zzzzzzzz-zzzz-zzzz-zzzz-zzzzzzzzzzzz', 'independent');
    )sql");
    EXPECT_EQ(error_of(transaction_repository::list_planned_provenance(*database, id("home"))),
              ApplicationError{Kind::Repository});
}

TEST_F(PlannedProvenanceTest, TheProvenanceOfListedRowsIsReadForThoseRowsAlone) {
    ASSERT_TRUE(record("a", link("2024-04-01")));
    ASSERT_TRUE(record("m", PlannedProvenance::independent()));
    const PlannedProvenanceMap both{{id("a"), link("2024-04-01")}, {id("m"), PlannedProvenance::independent()}};
    const auto of = [&](std::string_view household, const std::vector<EntityId>& ids) {
        return transaction_page::planned_provenance_of(*database, id(household), ids).value();
    };
    // b has no provenance row and p is posted without one. Both are left out of the map instead of
    // appearing as unknown, so a missing key has to be read as no recorded provenance.
    EXPECT_EQ(of("home", {id("a"), id("b"), id("m"), id("p")}), both);
    EXPECT_EQ(of("home", {id("b")}), PlannedProvenanceMap{});
    EXPECT_EQ(of("home", {}), PlannedProvenanceMap{});
    // The ids are right but the household is not, so asking for known ids does not get round the
    // household filter.
    EXPECT_EQ(of("elsewhere", {id("a"), id("m")}), PlannedProvenanceMap{});
    // More ids than one statement binds: the two rows sit in different statements.
    std::vector<EntityId> many{id("a")};
    // With a in front and m at the back the list holds 1205 ids, and the 1203 generated ones match
    // no row. The result is complete only if the partial results of the statements are merged.
    for (int i = 0; i < 1203; ++i) many.push_back(EntityId::generate());
    many.push_back(id("m"));
    EXPECT_EQ(of("home", many), both);
}

TEST_F(PlannedProvenanceTest, OccurrenceLinkedElsewhereLeavesOutTheGivenTransaction) {
    ASSERT_TRUE(record("a", link("2024-04-01")));
    auto linked = [&](std::string_view household, std::string_view day, std::optional<EntityId> excluded) {
        return transaction_repository::occurrence_linked_elsewhere(*database, id(household), id("rule"), date(day),
                                                                   excluded)
            .value();
    };
    // a is the holder of the April occurrence, so excluding a leaves nobody, while excluding b or
    // nothing still finds a. This lets a transaction keep its own link without colliding with
    // itself.
    EXPECT_FALSE(linked("home", "2024-04-01", id("a")));
    EXPECT_TRUE(linked("home", "2024-04-01", std::nullopt));
    EXPECT_TRUE(linked("home", "2024-04-01", id("b")));
    EXPECT_FALSE(linked("home", "2024-05-01", std::nullopt));
    EXPECT_FALSE(linked("elsewhere", "2024-04-01", std::nullopt));
}

TEST_F(PlannedProvenanceTest, InsertOfAPlannedTransactionIsUndoneWhenItsLinkIsRefused) {
    // Occupies the April occurrence, so the insert below fails on its link while the transaction
    // it carries is valid.
    ASSERT_TRUE(record("a", link("2024-04-01")));
    auto header = domain::Transaction::new_standard(id("n"), id("home"), date("2024-04-01"),
                                                    domain::TransactionStatus::Planned, "Rent");
    // Amounts are in minor units, so -80000 is an outflow of 800.00 EUR.
    auto money = domain::Money{*domain::Currency::parse("EUR"), -80000};
    auto transaction = domain::Transaction::check_standard(
        *header, domain::TransactionEntry{id("n_e"), id("n"), id("main"), money}, {});
    ASSERT_TRUE(transaction);
    EXPECT_EQ(error_of(transaction_repository::insert_transaction(*database, link("2024-04-01"), *transaction)),
              ApplicationError{Kind::InvalidPlannedProvenance});
    // All three counts must be zero: neither the transaction nor its entry may remain when the
    // provenance is refused, and no audit may mention it.
    EXPECT_EQ(rows("SELECT (SELECT COUNT(*) FROM transactions WHERE id = @n), "
                   "(SELECT COUNT(*) FROM transaction_entries WHERE transaction_id = @n), "
                   "(SELECT COUNT(*) FROM planned_provenance_audit WHERE transaction_id = @n)"),
              (Rows{{"0", "0", "0"}}));
}

}  // namespace
}  // namespace quillmoor::storage
