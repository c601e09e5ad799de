// Deleting a transaction and cancelling a posted scheduled payment from the
// Transactions page, on a real data file with the manual runner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transactions_controller_support.hpp"

namespace quillmoor::app {
namespace {

namespace texts = controllers::transactions_controller;

// These ids differ in their last digit and all start with "a". add_transaction relies on that when
// it derives an entry id, so a new constant needs the same first letter and a tail of its own.
constexpr const char* kGroceries = "a0000000-0000-4000-8000-000000000001";
constexpr const char* kRent = "a0000000-0000-4000-8000-000000000002";
constexpr const char* kMove = "a0000000-0000-4000-8000-000000000003";

// SetUp gives each test the same data: two EUR accounts, two standard transactions and one
// transfer. The window's reload callbacks append a word to asked_ instead of loading anything, so
// a test can read which screens were asked to refresh and in what order.
class PageWritesTest : public testing::TransactionsControllerTest {
protected:
    void SetUp() override {
        TransactionsControllerTest::SetUp();
        make_household();
        // The household must exist before this read, because [0] on an empty result would be out
        // of range. The SQL below splices the id in as text.
        home_ = column("SELECT id AS v FROM households")[0];
        // clang-format off
        run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                "('b0000000-0000-4000-8000-000000000001', '" + home_ + "', 'Main', 'checking', 'EUR'), "
                "('b0000000-0000-4000-8000-000000000002', '" + home_ + "', 'Savings', 'savings', 'EUR')");
        // clang-format on
        add_transaction(kGroceries, "2024-03-12");
        add_transaction(kRent, "2024-03-01");
        // clang-format off
        run_sql("INSERT INTO transactions VALUES "
                "('" + std::string{kMove} + "', '" + home_ + "', '2024-03-20', 'posted', 'Move', 'transfer')");
        // The two legs sum to zero, -100 on Main and +100 on Savings. Their ids end in 31 and 32,
        // which keeps them apart from the entry ids that add_transaction derives, ending in 1 and
        // 2.
        run_sql("INSERT INTO transaction_entries VALUES "
                "('e0000000-0000-4000-8000-000000000031', '" + std::string{kMove} + "', "
                "'b0000000-0000-4000-8000-000000000001', -100, 'EUR'), "
                "('e0000000-0000-4000-8000-000000000032', '" + std::string{kMove} + "', "
                "'b0000000-0000-4000-8000-000000000002', 100, 'EUR')");
        // clang-format on
        window().on_load_accounts([this] { asked_.push_back("accounts"); });
        // No test here expects this word or the budget, statistics and net worth ones. They are
        // recorded so that the exact comparisons of asked_ fail if such a request is made.
        window().on_refresh_dashboard([this] { asked_.push_back("dashboard"); });
        window().on_load_budget_month([this] { asked_.push_back("budget"); });
        window().on_reload_transactions([this] { asked_.push_back("list"); });
        window().on_load_statistics([this](bool reload) { asked_.push_back(reload ? "statistics" : "no"); });
        window().on_load_net_worth([this] { asked_.push_back("net worth"); });
    }
    // Makes `id` the posted occurrence of a monthly rule on its date.
    void post_by_rule(const std::string& id, const std::string& day) {
        // clang-format off
        run_sql("INSERT INTO recurring_rules (id, household_id, account_id, label, "
                "amount_minor, currency_code, category_id, frequency, start_date, active) VALUES "
                "('c0000000-0000-4000-8000-000000000001', '" + home_ + "', "
                "'b0000000-0000-4000-8000-000000000001', 'Rent', -2000, 'EUR', NULL, 'monthly', '" + day + "', 1)");
        // The posting ties the rule and the day to the transaction, and this row is what makes the
        // transaction a scheduled one. The day has to be the transaction's own date, as in all the
        // calls below. The rule id is fixed, so a test calls this once.
        run_sql("INSERT INTO recurring_postings VALUES "
                "('c0000000-0000-4000-8000-000000000001', '" + day + "', '" + id + "', NULL)");
        // clang-format on
    }
    // The count is cast to text because the tests compare the column as strings, "0" or "1".
    std::string cancellations() {
        return column("SELECT CAST(count(*) AS TEXT) AS v FROM recurring_standard_cancellations")[0];
    }
    // Adds a posted expense of -2000 on Main with a single entry. The entry id is the transaction
    // id with its first character replaced by "e": a0000000-…-000000000001 gives
    // e0000000-…-000000000001.
    void add_transaction(const std::string& id, const std::string& day) {
        // clang-format off
        run_sql("INSERT INTO transactions VALUES "
                "('" + id + "', '" + home_ + "', '" + day + "', 'posted', 'Paid', 'standard')");
        run_sql("INSERT INTO transaction_entries VALUES "
                "('e" + id.substr(1) + "', '" + id + "', 'b0000000-0000-4000-8000-000000000001', -2000, 'EUR')");
        // clang-format on
    }
    // A count yields one row even when nothing matches, so a deleted transaction gives "0" and the
    // comparison with {"1"} is false.
    bool stored(const std::string& id) {
        return column("SELECT CAST(count(*) AS TEXT) AS v FROM transactions WHERE id = '" + id + "'") ==
               std::vector<std::string>{"1"};
    }
    std::string page_status() { return window().get_transactions_status_text().toStdString(); }

    std::string home_;
    // Requests in the order they were made. Nothing empties it between two actions of one test, so
    // a test that checks a second action clears it first.
    std::vector<std::string> asked_;
};

TEST_F(PageWritesTest, ADeletionRefreshesTheScreensAndClosesTheEditorOnlyWhenItShowedIt) {
    window().set_editor_mode(1);
    window().set_editor_transaction_id(kGroceries);
    window().set_transactions_status_text("old");
    window().set_transactions_notice_text("old");
    window().delete_transaction(kGroceries);
    // Checked before the runner has run anything: the busy state and the clearing of both old
    // texts belong to the call itself, not to the answer.
    EXPECT_TRUE(window().get_transactions_busy());
    EXPECT_EQ(page_status(), "");
    EXPECT_EQ(window().get_transactions_notice_text(), QString());
    runner().run_until_idle();
    EXPECT_FALSE(stored(kGroceries));
    // Comparing the whole list proves the order, accounts before the list, and also that no other
    // screen was asked.
    EXPECT_EQ(asked_, (std::vector<std::string>{"accounts", "list"}));
    EXPECT_EQ(window().get_editor_mode(), 0);
    EXPECT_EQ(window().get_editor_transaction_id(), QString());
    // The deletion's answer leaves the busy state it set; a list reload sets its own (here
    // the reload is only recorded, so nothing is loading).
    EXPECT_FALSE(window().get_transactions_busy());

    // A transfer deleted from the list while the editor shows a transaction.
    window().set_editor_mode(1);
    // The editor now shows kRent while kMove is deleted. The ids differ, so the answer has to
    // leave both the mode and the id alone.
    window().set_editor_transaction_id(kRent);
    window().delete_transaction(kMove);
    runner().run_until_idle();
    EXPECT_FALSE(stored(kMove));
    EXPECT_EQ(window().get_editor_mode(), 1);
    EXPECT_EQ(window().get_editor_transaction_id().toStdString(), kRent);
}

TEST_F(PageWritesTest, AResultLeavesAnEditorOpenedAgainSinceItsActionStarted) {
    window().set_editor_mode(1);
    window().set_editor_transaction_id(kGroceries);
    window().delete_transaction(kGroceries);
    // The user opens the editor again before the deletion answers.
    window().new_transaction();
    // The reopened editor gets the same id as the one being deleted. A result that compared ids
    // alone would close it, so the answer must also tell one opening from the next.
    window().set_editor_transaction_id(kGroceries);
    runner().run_until_idle();
    EXPECT_FALSE(stored(kGroceries));
    EXPECT_EQ(window().get_editor_mode(), 1);
}

TEST_F(PageWritesTest, OneDeletionAtATime) {
    window().delete_transaction(kGroceries);
    window().delete_transaction(kRent);
    // The second call queues nothing. It is dropped rather than postponed: kRent is still stored
    // once the runner is idle, and it takes a new call after the first answer to delete it.
    EXPECT_EQ(runner().jobs().size(), 1U);
    runner().run_until_idle();
    EXPECT_FALSE(stored(kGroceries));
    EXPECT_TRUE(stored(kRent));
    window().delete_transaction(kRent);
    runner().run_until_idle();
    EXPECT_FALSE(stored(kRent));
}

TEST_F(PageWritesTest, RefusalsShowTheirLineAndLeaveTheFileAsItWas) {
    window().set_transactions_busy(true);  // a load runs: the refusal leaves its busy state to it
    window().delete_transaction("not an id");
    EXPECT_TRUE(window().get_transactions_busy());
    // An id that does not parse is refused inside the call, with no job queued, so there is no
    // answer that could clear the busy state.
    EXPECT_EQ(page_status(), texts::operation_invalid_text);
    EXPECT_TRUE(runner().jobs().empty());

    // kRent is now both a rule's posting and dated before the reconciliation of 2024-03-15. The
    // first case below expects the rule's line, so that reason is reported ahead of the
    // reconciliation. kGroceries, dated 2024-03-12, has the reconciliation alone against it.
    post_by_rule(kRent, "2024-03-01");
    run_sql(
        "INSERT INTO account_reconciliations VALUES ('d0000000-0000-4000-8000-000000000001', "
        "'b0000000-0000-4000-8000-000000000001', '2024-03-15', 0, 'EUR')");
    window().set_language_index(1);
    struct Case {
        std::string id;
        std::string status;
    };
    // With English chosen, the reconciliation line is in English while the other two stay French,
    // since those errors have no translated lines. The last id is well formed but no row has it,
    // so it gets as far as the data file and returns with the general line.
    const std::vector<Case> cases{
        {kRent,
         "Cette échéance comptabilisée est liée à une règle ou un crédit et ne peut pas être modifiée ni "
         "supprimée directement."},
        {kGroceries, "This transaction or the selected date is protected by a confirmed reconciliation."},
        {"a0000000-0000-4000-8000-000000000009", "Impossible d'enregistrer cette opération. Vérifiez les champs."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // In the first round the busy state set by hand above is still true, yet the deletion
        // starts and its answer clears it. The window's busy flag is therefore not what holds back
        // a second deletion.
        window().delete_transaction(QString::fromStdString(c.id));
        runner().run_until_idle();
        EXPECT_FALSE(window().get_transactions_busy());
        EXPECT_EQ(page_status(), c.status);
    }
    EXPECT_TRUE(stored(kRent));
    EXPECT_TRUE(stored(kGroceries));
    EXPECT_EQ(asked_, std::vector<std::string>{});
}

TEST_F(PageWritesTest, CancellingAPostedOccurrenceKeepsItForTheAuditAndRefreshesTheWealthScreens) {
    post_by_rule(kRent, "2024-03-01");
    window().set_editor_mode(1);
    window().set_editor_transaction_id(kRent);
    window().cancel_recurring_occurrence(kRent);
    EXPECT_TRUE(window().get_transactions_busy());
    runner().run_until_idle();
    // Cancelling keeps the transaction's row and adds one to recurring_standard_cancellations, the
    // opposite of a deletion, which removes the transaction.
    EXPECT_TRUE(stored(kRent));
    EXPECT_EQ(cancellations(), "1");
    EXPECT_EQ(asked_, (std::vector<std::string>{"accounts", "list"}));
    EXPECT_EQ(window().get_editor_mode(), 0);
    EXPECT_EQ(window().get_editor_transaction_id(), QString());

    // Emptied so that the last check of asked_ covers the repeated and refused presses alone.
    asked_.clear();
    struct Case {
        std::string id;
        std::string status;
    };
    const std::vector<Case> refused{
        // Cancelled by the press above: a press landing after its result repeats nothing
        // and keeps its success.
        {kRent, ""},
        {kGroceries,
         "Cette échéance comptabilisée est liée à une règle ou un crédit et ne peut pas être modifiée ni "
         "supprimée directement."},
        {"not an id", std::string{texts::operation_invalid_text}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.id);
        window().cancel_recurring_occurrence(QString::fromStdString(c.id));
        runner().run_until_idle();
        EXPECT_FALSE(window().get_transactions_busy());
        EXPECT_EQ(page_status(), c.status);
    }
    EXPECT_EQ(asked_, std::vector<std::string>{});
    EXPECT_EQ(cancellations(), "1");
}

TEST_F(PageWritesTest, AReconciledOccurrenceIsNotCancelled) {
    post_by_rule(kGroceries, "2024-03-12");
    // The reconciliation bears the same date as the occurrence, 2024-03-12, so this checks the
    // boundary: the day of the reconciliation itself is already protected.
    run_sql(
        "INSERT INTO account_reconciliations VALUES ('d0000000-0000-4000-8000-000000000001', "
        "'b0000000-0000-4000-8000-000000000001', '2024-03-12', 0, 'EUR')");
    window().set_language_index(1);
    window().cancel_recurring_occurrence(kGroceries);
    runner().run_until_idle();
    EXPECT_EQ(page_status(), texts::cancellation_reconciled_text);
    EXPECT_EQ(cancellations(), "0");
}

TEST(ServiceErrorText, PicksTheLanguageOnlyWhereTheTableHasFive) {
    using application::ApplicationError;
    using Kind = ApplicationError::Kind;
    EXPECT_EQ(texts::service_error_text(Kind::InvalidTransactionDate, DataLanguage::German),
              "Geben Sie ein gültiges Datum ein.");
    // Index 9 is outside the languages, and data_language turns it into one whose line is French.
    EXPECT_EQ(texts::service_error_text(Kind::InvalidTransactionDate, data_language(9)), "Saisissez une date valide.");
    EXPECT_EQ(texts::service_error_text(Kind::RecurringTransactionConflict, DataLanguage::Spanish),
              "Este movimiento ha cambiado. Actualice la lista antes de corregirlo.");
    EXPECT_EQ(texts::service_error_text(Kind::RecurringTransactionReconciled, DataLanguage::Portuguese),
              "Esta operação ou a data selecionada está protegida por uma reconciliação confirmada.");
    // This error and the next one asked for in English come back in French, because their entry
    // has a single line for all languages.
    EXPECT_EQ(texts::service_error_text(Kind::CategoryAmountMismatch, DataLanguage::English),
              "La catégorie ne correspond pas au type d'opération.");
    EXPECT_EQ(texts::service_error_text(Kind::RecurringTransactionAlreadyCancelled, DataLanguage::English),
              "Cette opération récurrente a déjà été annulée. Actualisez la liste.");
    EXPECT_EQ(texts::service_error_text(domain::DomainError{domain::DomainError::Kind::InvalidTransactionLabel},
                                        DataLanguage::English),
              "Saisissez un libellé de 1 à 200 caractères.");
    // A domain error without a line of its own falls back to the general one, the same text that
    // deleting an unknown id shows.
    EXPECT_EQ(texts::service_error_text(domain::DomainError{domain::DomainError::Kind::InvalidTransactionSplitSign},
                                        DataLanguage::English),
              "Impossible d'enregistrer cette opération. Vérifiez les champs.");
}

}  // namespace
}  // namespace quillmoor::app
