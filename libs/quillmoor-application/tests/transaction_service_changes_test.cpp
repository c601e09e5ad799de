// Deleting transactions and correcting transfers, and the confirmed
// reconciliations that protect what they vouch for from every kind of change.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/application/transaction_service.hpp"
#include "quillmoor/application/transfer_service.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
#include "schedule_fixture.hpp"

namespace quillmoor::application {
namespace {

using namespace schedule_testing;  // NOLINT: the fixture's short forms
namespace ts = transaction_service;
namespace tf = transfer_service;
using domain::TransactionStatus;

// Works on the ledger of ScheduleTest. Changes go through the services, while the checks mostly
// read the tables with SQL, so a service cannot vouch for its own result.
class LedgerChangesTest : public ScheduleTest {
protected:
    // The account is part of the row id, so two accounts can be reconciled on the same day:
    // @rec_main0315 and @rec_savings0315 stay distinct. The date must be in YYYY-MM-DD form for
    // the two substr calls.
    void reconcile(std::string_view on, const std::string& account = "main") {
        // clang-format off
        arrange_ids("INSERT INTO account_reconciliations VALUES "
                    "(@rec_" + account + std::string{on.substr(5, 2)} + std::string{on.substr(8, 2)} + ", "
                    "@" + account + ", '" + std::string{on} + "', 0, 'EUR');");
        // clang-format on
    }
    std::string remove(const std::string& tx) { return outcome_of(ts::delete_transaction(*database, id(tx))); }
    // Counts header, entries and splits as "h/e/s". Splits hang on an entry rather than on the
    // transaction, hence the join; a standard transaction with one split would read "1/1/1" and a
    // transfer "1/2/0".
    std::string rows_of(const std::string& tx) {
        // clang-format off
        return value("SELECT (SELECT count(*) FROM transactions WHERE id = @" + tx + ") || '/' || "
                     "(SELECT count(*) FROM transaction_entries WHERE transaction_id = @" + tx + ") || '/' || "
                     "(SELECT count(*) FROM transaction_splits s JOIN transaction_entries e "
                     "ON e.id = s.transaction_entry_id WHERE e.transaction_id = @" + tx + ")");
        // clang-format on
    }
    // Everything a refused change must leave as it was.
    std::string ledger() {
        // Gives one piece per entry, with its header repeated, so a transfer adds two pieces. A
        // changed date, status, label, account or amount, or an added or lost entry, alters the
        // string.
        return value(
            "SELECT group_concat(t.id || t.transaction_date || t.status || t.label || e.id || e.account_id "
            "|| e.amount_minor, ';') FROM transactions t JOIN transaction_entries e "
            "ON e.transaction_id = t.id");
    }
    // Goes through the repository to get a whole domain object that can be compared with what the
    // service returned. The result has two layers: the outer one tells whether the read worked,
    // the inner one whether the transfer exists.
    domain::Transfer stored_transfer(const std::string& tx) {
        auto household = household_service::current_household(*database);
        auto read = storage::transaction_repository::get_transfer(*database, *household, id(tx));
        EXPECT_TRUE(read && *read);
        return **read;
    }
};

// ---------------------------------------------------------------------------
// Deleting

TEST_F(LedgerChangesTest, DeletingRemovesATransactionOfAnyKindOnce) {
    add_transaction("groceries", "2024-03-12", -2000, "posted");
    // The split gives this deletion a third table to clear; the other two transactions have none.
    arrange_ids("INSERT INTO transaction_splits VALUES (@groceries_split, @groceries_entry, @bills, -2000, 'EUR');");
    add_transaction("plan", "2024-04-12", -2000, "planned");
    add_transfer("move", "2024-03-01", 10000, "main", "savings", "posted");
    for (const std::string tx : {"groceries", "plan", "move"}) {
        SCOPED_TRACE(tx);
        EXPECT_EQ(remove(tx), "ok");
        EXPECT_EQ(rows_of(tx), "0/0/0");
        // A second deletion finds nothing, so the first one removed the header instead of marking
        // it.
        EXPECT_EQ(remove(tx), "TransactionNotFound");
    }
}

TEST_F(LedgerChangesTest, DeletingIsRefusedForPostedOccurrencesAndReconciledEntries) {
    add_rule("rent", "2024-01-10", -80000);
    post("rent", "rent_mar", "2024-03-10", -80000);
    add_transaction("rent_apr", "2024-04-10", -80000, "planned");
    arrange_ids("INSERT INTO recurring_postings VALUES (@rent, '2024-04-10', @rent_apr, NULL);");
    add_transaction("paid", "2024-03-12", -2000, "posted");
    add_transaction("paid_later", "2024-03-20", -2000, "posted");
    add_transaction("still_planned", "2024-03-01", -2000, "planned");
    add_transfer("into_savings", "2024-03-05", 10000, "main", "savings", "posted");
    add_transfer("saved_later", "2024-03-25", 10000, "main", "savings", "posted");
    // The main account is vouched for up to 03-15, which covers "paid" on 03-12 but not
    // "paid_later" on 03-20. Savings is vouched for up to 03-22, so "saved_later" on 03-25 lies
    // after both statements.
    reconcile("2024-03-15");
    reconcile("2024-03-22", "savings");

    const std::string before = ledger();
    struct Case {
        std::string tx;
        std::string outcome;
    };
    // "rent_mar" is dated 03-10, inside the period reconciled on main, and is still reported as
    // locked: when deleting, the posting is judged before the reconciliation. Cancelling an
    // occurrence answers the other way round. "rent_apr" shows that a posting locks a planned
    // transaction as well.
    const std::vector<Case> refused{
        {"rent_mar", "RecurringTransactionLocked"},
        {"rent_apr", "RecurringTransactionLocked"},
        {"paid", "RecurringTransactionReconciled"},
        // The savings side is the one covered.
        {"into_savings", "RecurringTransactionReconciled"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.tx);
        EXPECT_EQ(remove(c.tx), c.outcome);
    }
    EXPECT_EQ(ledger(), before);

    // After the statement, or not part of any balance: free to go.
    for (const std::string tx : {"paid_later", "still_planned", "saved_later"}) {
        // "still_planned" is dated 03-01, well inside the reconciled period, and goes all the same
        // because a planned transaction is in no balance.
        SCOPED_TRACE(tx);
        EXPECT_EQ(remove(tx), "ok");
    }
}

class DeleteWithoutHouseholdTest : public storage::testing::RepositoryTest {};

TEST_F(DeleteWithoutHouseholdTest, NeedsAHousehold) {
    // Without a household the id is of no interest: this error comes back although "tx" was never
    // stored.
    EXPECT_EQ(outcome_of(ts::delete_transaction(*database, id("tx"))), "HouseholdNotFound");
}

// ---------------------------------------------------------------------------
// Correcting a transfer

tf::TransferRequest move_back() {
    // A valid request that turns the transfer of the tests around, from savings to main. The
    // padded label and the wrong household are there on purpose: the stored transfer must end up
    // with "Back" and its own household, so neither field may be taken over as given.
    return tf::TransferRequest{.amount = eur(2500),
                               .label = " Back ",
                               .household_id = id("someone else"),
                               .from_account_id = id("savings"),
                               .to_account_id = id("main"),
                               .date = date("2024-03-05"),
                               .status = TransactionStatus::Posted};
}

TEST_F(LedgerChangesTest, ATransferIsCorrectedInPlaceEachEntryKeepingItsSide) {
    add_transfer("move", "2024-03-01", 10000, "main", "savings", "posted");
    auto updated = tf::update_transfer(*database, id("move"), move_back());
    ASSERT_TRUE(updated) << updated.error().debug();
    EXPECT_EQ(updated->header().household_id(), id("home"));
    EXPECT_EQ(updated->header().label(), "Back");
    // The entry id follows the side, not the account. "move_out" was the main entry with -10000
    // and is now the savings entry with -2500; "move_in" stays the destination in the same way.
    // Matching the entries by account would have swapped the ids.
    EXPECT_EQ(updated->source_entry(),
              (domain::TransactionEntry{id("move_out"), id("move"), id("savings"), eur(-2500)}));
    EXPECT_EQ(updated->destination_entry(),
              (domain::TransactionEntry{id("move_in"), id("move"), id("main"), eur(2500)}));
    // Compares the returned transfer with the stored one, so the service cannot return something
    // it did not write.
    EXPECT_EQ(stored_transfer("move"), *updated);
}

// Guards against telling source from destination by the order of the entry ids. With the names
// chosen here, the destination sorts first, and code that took the first entry as the source would
// swap the two accounts.
TEST_F(LedgerChangesTest, ALinkedPlannedTransferTakesANewLabelWhateverItsEntryIdsOrder) {
    add_rule("save", "2024-01-01", 10000, "main", "savings");
    // Names whose source entry id sorts after the destination's.
    std::string tx = "plan";
    while (storage::testing::uuid_text(tx + "_out") < storage::testing::uuid_text(tx + "_in")) tx += "x";
    add_transfer(tx, "2024-05-01", 10000, "main", "savings", "planned");
    // Ties the planned transfer to the rule's occurrence of 2024-05-01. The request below repeats
    // the stored accounts, amount, date and status and changes the label alone, so the link has to
    // survive.
    link(tx, "save", "2024-05-01");

    const tf::TransferRequest request{.amount = eur(10000),
                                      .label = "Saving May",
                                      .household_id = id("home"),
                                      .from_account_id = id("main"),
                                      .to_account_id = id("savings"),
                                      .date = date("2024-05-01"),
                                      .status = TransactionStatus::Planned};
    auto updated = tf::update_transfer(*database, id(tx), request);
    ASSERT_TRUE(updated) << updated.error().debug();
    EXPECT_EQ(value("SELECT label FROM transactions WHERE id = @" + tx), "Saving May");
    // The outgoing entry must still be on main; a swap of the sides would put savings here and
    // give 0.
    EXPECT_EQ(value("SELECT account_id = @main FROM transaction_entries WHERE id = @" + tx + "_out"), "1");
    EXPECT_EQ(value("SELECT provenance FROM planned_provenance WHERE transaction_id = @" + tx), "linked");
}

// Each case is refused for the first rule it breaks, and several break more than one, which is
// what fixes the order. Nothing may be written until the relabelling at the end.
TEST_F(LedgerChangesTest, TransferCorrectionRulesInTheirOrder) {
    add_rule("save", "2024-01-01", 10000, "main", "savings");
    add_transfer("save_mar", "2024-03-01", 10000, "main", "savings", "posted");
    // Makes "save_mar" a posted occurrence. Its date, 03-01, is also inside the period reconciled
    // below, yet the case expects the lock to be reported.
    arrange_ids("INSERT INTO recurring_postings VALUES (@save, '2024-03-01', @save_mar, NULL);");
    add_transfer("covered", "2024-03-10", 10000, "main", "savings", "posted");
    add_transfer("later", "2024-03-20", 10000, "main", "savings", "posted");
    add_transaction("groceries", "2024-03-12", -2000, "posted");
    reconcile("2024-03-15");
    const std::string before = ledger();

    using Edit = std::function<void(tf::TransferRequest&)>;
    struct Case {
        std::string name;
        std::string tx;
        Edit edit;
        std::string outcome;
    };
    const auto keep = [](tf::TransferRequest&) {};
    // Builds an edit that puts back the stored accounts and amount and sets the given date, so a
    // case differs from the stored transfer in one respect only. The label and the posted status
    // still come from move_back. The returned lambda owns a copy of the date, since it runs long
    // after this call.
    const auto as_stored = [](std::string_view on) {
        return [on = std::string{on}](tf::TransferRequest& r) {
            r.amount = eur(10000);
            r.from_account_id = id("main");
            r.to_account_id = id("savings");
            r.date = date(on);
        };
    };
    // The request from move_back is dated 03-05, so applying it to "later" would also move that
    // transfer into the reconciled period. The cases with one account, no amount or dollars still
    // report their own error, which shows that the request is validated before the reconciliations
    // are consulted.
    const std::vector<Case> cases{
        {"a posted occurrence", "save_mar", keep, "RecurringTransactionLocked"},
        {"absent", "nothing", keep, "TransferNotFound"},
        {"a standard transaction", "groceries", keep, "TransferNotFound"},
        {"one account", "later", [](auto& r) { r.to_account_id = r.from_account_id; }, "SameTransferAccount"},
        {"no amount", "later", [](auto& r) { r.amount = eur(0); }, "InvalidDecimalAmount"},
        {"to dollars", "later", [](auto& r) { r.to_account_id = id("dollars"); }, "CurrencyMismatch"},
        {"a covered amount", "covered",
         [&](auto& r) {
             // Restores everything first, then lowers the amount from 10000 to 9000, so the amount
             // is the only balance change left to refuse.
             as_stored("2024-03-10")(r);
             r.amount = eur(9000);
         },
         "RecurringTransactionReconciled"},
        {"moved out of the period", "covered", as_stored("2024-03-16"), "RecurringTransactionReconciled"},
        {"unposted in the period", "covered",
         [&](auto& r) {
             // Accounts, amount and date are as stored. Turning the transfer into a planned one
             // would by itself take it out of the reconciled balance.
             as_stored("2024-03-10")(r);
             r.status = TransactionStatus::Planned;
         },
         "RecurringTransactionReconciled"},
        {"moved into the period", "later", as_stored("2024-03-15"), "RecurringTransactionReconciled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a fresh request, so no edit leaks into the next one.
        auto request = move_back();
        c.edit(request);
        EXPECT_EQ(outcome_of(tf::update_transfer(*database, id(c.tx), request)), c.outcome);
    }
    EXPECT_EQ(ledger(), before);

    // The label of a reconciled transfer is not part of any balance.
    auto relabel = move_back();
    // Accounts, amount, date and status now equal the stored ones and only the label differs,
    // which is why the same "covered" transfer that was refused three times above is accepted.
    as_stored("2024-03-10")(relabel);
    EXPECT_EQ(outcome_of(tf::update_transfer(*database, id("covered"), relabel)), "ok");
    EXPECT_EQ(value("SELECT label FROM transactions WHERE id = @covered"), "Back");
}

// ---------------------------------------------------------------------------
// Correcting a standard transaction inside a reconciled period

TEST_F(LedgerChangesTest, ReconciledStandardTransactionsChangeOnlyInWhatNoBalanceShows) {
    add_transaction("covered", "2024-03-10", -2000, "posted");
    arrange_ids("INSERT INTO transaction_splits VALUES (@covered_split, @covered_entry, @bills, -2000, 'EUR');");
    add_transaction("later", "2024-03-20", -2000, "posted");
    add_transaction("planned", "2024-03-05", -2000, "planned");
    arrange_ids("INSERT INTO planned_provenance (transaction_id, provenance) VALUES (@planned, 'independent');");
    reconcile("2024-03-15");
    reconcile("2024-03-15", "savings");

    using Edit = std::function<void(ts::StandardTransactionRequest&)>;
    // The day and status are filled in before the edit runs, so an edit may still override them,
    // as the case that moves to savings does with its date.
    struct Case {
        std::string name;
        std::string tx;
        std::string day;
        TransactionStatus status;
        Edit edit;
        std::string outcome;
    };
    const auto none = [](ts::StandardTransactionRequest&) {};
    const std::vector<Case> cases{
        {"amount of a covered one", "covered", "2024-03-10", TransactionStatus::Posted,
         [](auto& r) {
             // The default split of -2000 would not add up to -2100. Clearing the splits leaves
             // the reconciliation as the only reason to refuse.
             r.amount = eur(-2100);
             r.splits = {};
         },
         "RecurringTransactionReconciled"},
        {"moved out of the period", "covered", "2024-03-16", TransactionStatus::Posted, none,
         "RecurringTransactionReconciled"},
        {"to another reconciled account", "later", "2024-03-20", TransactionStatus::Posted,
         [](auto& r) {
             r.account_id = id("savings");
             r.date = date("2024-03-14");
         },
         "RecurringTransactionReconciled"},
        {"moved into the period", "later", "2024-03-15", TransactionStatus::Posted, none,
         "RecurringTransactionReconciled"},
        {"posted in the period", "planned", "2024-03-05", TransactionStatus::Posted, none,
         "RecurringTransactionReconciled"},
        {"label and category of a covered one", "covered", "2024-03-10", TransactionStatus::Posted,
         [](auto& r) {
             // Label and splits may change although the transaction is covered, because neither is
             // part of the account's balance.
             r.label = "Relabelled";
             r.splits = {};
         },
         "ok"},
        {"a planned one moved within the period", "planned", "2024-03-06", TransactionStatus::Planned, none, "ok"},
        {"after the statement", "later", "2024-03-21", TransactionStatus::Posted, none, "ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case because the last three succeed and change the ledger; a single
        // snapshot before the loop would no longer fit after them.
        const std::string before = ledger();
        // Without an edit this asks for -2000 on main, all of it for bills, which is the stored
        // amount and account of each of the three transactions. No version is given, since these
        // are ordinary transactions.
        ts::UpdateTransactionRequest request{.expected_version = std::nullopt,
                                             .transaction = {.label = "Paid",
                                                             .amount = eur(-2000),
                                                             .splits = {{eur(-2000), id("bills")}},
                                                             .transaction_id = id(c.tx),
                                                             .account_id = id("main"),
                                                             .date = date(c.day),
                                                             .status = c.status}};
        c.edit(request.transaction);
        EXPECT_EQ(outcome_of(ts::update_transaction(*database, request)), c.outcome);
        if (c.outcome != "ok") {
            EXPECT_EQ(ledger(), before);
        }
    }
}

// ---------------------------------------------------------------------------
// Pairing the splits of a correction

TEST(PairCorrectionSplits, KeepsTheStoredIdentitiesInTheCorrectedOrder) {
    using domain::TransactionSplit;
    const std::vector<TransactionSplit> stored{{id("s_food"), id("e"), id("food"), eur(-300)},
                                               {id("s_fuel"), id("e"), id("fuel"), eur(-200)}};
    // Ids and entry differ from the stored ones on purpose, and the order is reversed. The
    // category is the only thing left to pair by.
    const std::vector<TransactionSplit> corrected{{id("new_1"), id("other"), id("fuel"), eur(-250)},
                                                  {id("new_2"), id("other"), id("food"), eur(-350)}};
    auto paired = ts::pair_correction_splits(corrected, stored);
    ASSERT_TRUE(paired);
    // Order, category and amount come from the correction, the two ids from the stored split. The
    // fuel line, -250, takes over "s_fuel" and entry "e" and stays first, although fuel is stored
    // second.
    EXPECT_EQ(*paired, (std::vector<TransactionSplit>{{id("s_fuel"), id("e"), id("fuel"), eur(-250)},
                                                      {id("s_food"), id("e"), id("food"), eur(-350)}}));
    const std::vector<TransactionSplit> with_new_category{{id("new_3"), id("e"), id("rent"), eur(-600)}};
    // Rent has no stored split whose identity it could take, so the pairing is refused instead of
    // making up a new id.
    EXPECT_EQ(outcome_of(ts::pair_correction_splits(with_new_category, stored)), "RecurringTransactionLocked");
    // An empty correction gives an empty list, not an error and not the stored splits. The caller
    // has to decide what an absent breakdown means.
    EXPECT_EQ(ts::pair_correction_splits({}, stored), std::vector<TransactionSplit>{});
}

}  // namespace
}  // namespace quillmoor::application
