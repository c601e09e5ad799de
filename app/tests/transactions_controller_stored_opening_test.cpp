// Opening a stored transaction in the editor: the fields from its row, its protection
// read afterwards, and answers that arrive after the editor moved on, on a real data file
// with the manual runner.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "format.hpp"
#include "platform/local_time.hpp"
#include "transactions_controller_support.hpp"

namespace quillmoor::app {
namespace {

constexpr const char* kMain = "b0000000-0000-4000-8000-000000000001";
constexpr const char* kSavings = "b0000000-0000-4000-8000-000000000002";
constexpr const char* kAnn = "f0000000-0000-4000-8000-000000000001";
constexpr const char* kFood = "c0000000-0000-4000-8000-000000000001";
constexpr const char* kHome = "c0000000-0000-4000-8000-000000000002";
constexpr const char* kSalary = "c0000000-0000-4000-8000-000000000003";
// Transaction ids need their full 36 characters and a last digit of their own, because add builds
// the ids of the entry and the splits from them.
constexpr const char* kPaid = "a0000000-0000-4000-8000-000000000001";
constexpr const char* kOther = "a0000000-0000-4000-8000-000000000002";

namespace texts = controllers::transactions_controller;
using Splits = std::vector<std::pair<std::string, long>>;

// One household with two euro accounts and three categories, whose positions the tests use as
// numbers: Main is account 0 and Savings 1; among the expenses Food is category 1 and Home 2,
// among the incomes Salary is 1, and 0 means no single category. Rows go in by SQL, reload brings
// them into the list, and edit_transaction opens one. The tests then choose when the runner
// delivers the answers, which lets them look at the editor before and after its protection is
// known.
class StoredOpeningTest : public testing::TransactionsControllerTest {
protected:
    void SetUp() override {
        TransactionsControllerTest::SetUp();
        make_household();
        // The base makes the household, so its id is read back here; the inserts that follow all
        // need it.
        home_ = column("SELECT id AS v FROM households")[0];
        run_sql("INSERT INTO persons VALUES ('" + std::string{kAnn} + "', '" + home_ + "', 'Ann')");
        for (const auto& [id, name] : {std::pair{kMain, "Main"}, std::pair{kSavings, "Savings"}}) {
            // clang-format off
            run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                    "('" + std::string{id} + "', '" + home_ + "', '" + name + "', 'checking', 'EUR')");
            run_sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES "
                    "('" + std::string{id} + "', '" + kAnn + "', 0)");
            // clang-format on
        }
        for (const auto& [id, name, kind] : {std::tuple{kFood, "Food", "expense"}, std::tuple{kHome, "Home", "expense"},
                                             std::tuple{kSalary, "Salary", "income"}}) {
            // clang-format off
            run_sql("INSERT INTO categories (id, household_id, name, kind, group_name) VALUES "
                    "('" + std::string{id} + "', '" + home_ + "', '" + name + "', '" + kind + "', NULL)");
            // clang-format on
        }
    }
    // A standard transaction on `account` with one split per category given (same sign as the amount).
    void add(const std::string& id, const std::string& account, const std::string& status, const std::string& label,
             long amount, const Splits& splits) {
        // One entry per transaction, its id being the transaction's with the first letter changed:
        // a0000000-…-000000000001 gives e0000000-…-000000000001.
        const std::string entry = "e" + id.substr(1);
        // clang-format off
        run_sql(
            "INSERT INTO transactions VALUES "
            "('" + id + "', '" + home_ + "', date('now', 'localtime'), '" + status + "', '" + label + "', 'standard')");
        run_sql("INSERT INTO transaction_entries VALUES "
                "('" + entry + "', '" + id + "', '" + account + "', " + std::to_string(amount) + ", 'EUR')");
        // clang-format on
        int n = 0;
        // A split's id keeps 33 characters of the transaction's after the "f", then adds its last
        // digit and a running number. The second split of kPaid thus ends in 000000000012, and 36
        // characters hold only as long as there are at most nine splits.
        for (const auto& [category, share] : splits) {
            // clang-format off
            run_sql("INSERT INTO transaction_splits VALUES "
                    "('f" + id.substr(1, 33) + id.back() + std::to_string(++n) + "', "
                    "'" + entry + "', '" + category + "', " + std::to_string(share) + ", 'EUR')");
            // clang-format on
        }
    }
    void reload() {
        window().reload_transactions();
        runner().run_until_idle();
    }
    // Reconciles up to tomorrow, so a transaction that add dates today falls inside the period.
    // The id is fixed, which leaves room for one reconciliation per test.
    void reconcile(const std::string& account) {
        // clang-format off
        run_sql("INSERT INTO account_reconciliations VALUES "
                "('d0000000-0000-4000-8000-000000000001', '" + account + "', "
                "date('now', 'localtime', '+1 day'), 0, 'EUR')");
        // clang-format on
    }
    std::string status() { return window().get_transactions_status_text().toStdString(); }

    std::string home_;
};

// The opening has two stages: edit_transaction fills the fields at once from the listed row, and
// the protection comes when the runner works. The checks before run_until_idle therefore cover the
// first stage, those after it the second.
TEST_F(StoredOpeningTest, AListedTransactionFillsTheEditorThenItsProtectionArrives) {
    struct Case {
        const char* name;
        const char* account;
        const char* status;
        long amount;
        std::vector<std::pair<std::string, long>> splits;
        int account_index;
        const char* signed_amount;
        int credit;
        const char* amount_text;
        int category_index;
        int status_index;
    };
    // The sign moves out of the amount field: -1234 shows as a signed "−12,34 €", while the field
    // holds "12,34" and the credit flag 0. With two splits no single category fits, so the index
    // is 0.
    const std::vector<Case> cases{
        {"expense of one category", kSavings, "posted", -1234, {{kHome, -1234}}, 1, "\u221212,34 €", 0, "12,34", 2, 0},
        {"planned income", kMain, "planned", 5000, {{kSalary, 5000}}, 0, "50,00 €", 1, "50,00", 1, 1},
        {"two categories", kMain, "posted", -900, {{kFood, -400}, {kHome, -500}}, 0, "\u22129,00 €", 0, "9,00", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Children go before parents, splits then entries then transactions, because each row
        // refers to the next table. Emptying them lets the cases share the id kPaid.
        run_sql("DELETE FROM transaction_splits");
        run_sql("DELETE FROM transaction_entries");
        run_sql("DELETE FROM transactions");
        add(kPaid, c.account, c.status, "Shop", c.amount, c.splits);
        reload();
        // Put back to 0 so that the 1 expected below comes from this case's opening and not from
        // the one before.
        window().set_editor_mode(0);
        window().edit_transaction(kPaid);
        EXPECT_EQ(window().get_editor_mode(), 1);
        EXPECT_EQ(window().get_editor_transaction_id().toStdString(), kPaid);
        // Loading, not protected: no protection notice before the check says so.
        EXPECT_EQ(window().get_editor_transaction_kind(), texts::protection_loading);
        EXPECT_EQ(window().get_editor_account_index(), c.account_index);
        EXPECT_EQ(window().get_editor_account_name().toStdString(), c.account_index == 1 ? "Savings" : "Main");
        EXPECT_EQ(window().get_editor_signed_amount_text().toStdString(), c.signed_amount);
        // add stores the local day of the run, so the expected text is worked out from today's
        // date.
        EXPECT_EQ(window().get_editor_date().toStdString(), format::format_date(platform::local_today()));
        EXPECT_EQ(window().get_editor_is_credit(), c.credit);
        EXPECT_EQ(page().editor_amount().toStdString(), c.amount_text);
        EXPECT_EQ(page().editor_label().toStdString(), "Shop");
        EXPECT_EQ(window().get_editor_category_index(), c.category_index);
        EXPECT_EQ(window().get_editor_status_index(), c.status_index);
        runner().run_until_idle();
        EXPECT_EQ(window().get_editor_transaction_kind(), 0);
        EXPECT_EQ(status(), "");
    }
}

TEST_F(StoredOpeningTest, WhatIsTypedWhileTheProtectionLoadsIsKeptAndTheSaveWaitsForIt) {
    add(kPaid, kMain, "posted", "Shop", -1234, Splits{{kFood, -1234}});
    reload();
    window().edit_transaction(kPaid);
    ASSERT_EQ(window().get_editor_transaction_kind(), texts::protection_loading);
    // The user types before the check lands, as the form writes it to the window.
    page().set_editor_amount(QStringLiteral("99,00"));
    page().set_editor_label(QStringLiteral("Typed"));
    // Counted before the save: the protection check is still waiting, so the queue need not be
    // empty. An unchanged count shows that the save queued no work.
    const std::size_t waiting = runner().jobs().size();
    window().save_transaction(0, window().get_editor_date(), 0, QStringLiteral("99,00"), QStringLiteral("Typed"), 1, 0,
                              0, -1);
    EXPECT_EQ(runner().jobs().size(), waiting);
    EXPECT_EQ(status(), "");
    runner().run_until_idle();
    EXPECT_EQ(window().get_editor_transaction_kind(), 0);
    EXPECT_EQ(page().editor_amount().toStdString(), "99,00");
    EXPECT_EQ(page().editor_label().toStdString(), "Typed");
    // The label is still the stored one after the runner has finished, so the early save was not
    // carried out later either, while the editor keeps what was typed.
    EXPECT_EQ(column("SELECT label AS v FROM transactions"), std::vector<std::string>{"Shop"});
}

// A loan payment's label, as the program wrote it, reads in the window's language in the
// list and in the editor, as on every other screen; saved untouched it keeps its stored
// words, and a label the user typed is saved as typed.
TEST_F(StoredOpeningTest, ALoanPaymentsLabelReadsInTheWindowsLanguageAndAnUntouchedSaveKeepsIt) {
    // The stored words are French whatever the window's language, so the cases can tell a
    // translation on screen from a change in storage.
    add(kPaid, kMain, "posted", "Crédit immobilier · Flat loan", -1234, Splits{{kHome, -1234}});
    struct Case {
        int language;
        const char* shown;
        const char* typed;  // none: saved as shown
        const char* saved;
    };
    // The order matters: the first two cases leave the stored label as it was, which the next one
    // relies on. The last one replaces it, so a further case after it would no longer find the
    // loan's label.
    const std::vector<Case> cases{{4, "Immobilienkredit · Flat loan", nullptr, "Crédit immobilier · Flat loan"},
                                  {1, "Mortgage · Flat loan", nullptr, "Crédit immobilier · Flat loan"},
                                  {2, "Hipoteca · Flat loan", "Hipoteca piso", "Hipoteca piso"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Set before the reload, so that the rows are read in the language under test.
        window().set_language_index(c.language);
        reload();
        ASSERT_EQ(window().get_transactions()->count(), 1);
        EXPECT_EQ(window().get_transactions()->row<TransactionData>(0).label.toStdString(), c.shown);
        window().edit_transaction(kPaid);
        runner().run_until_idle();
        ASSERT_EQ(window().get_editor_transaction_kind(), 0);
        EXPECT_EQ(page().editor_label().toStdString(), c.shown);
        // Amount, category 2 (Home) and the other fields repeat what is stored, leaving the label
        // as the value under test. In the first case the German text is handed in and the French
        // one must still be in storage afterwards.
        window().save_transaction(0, window().get_editor_date(), 0, QStringLiteral("12,34"),
                                  QString::fromUtf8(c.typed != nullptr ? c.typed : c.shown), 2, 0, 0, -1);
        runner().run_until_idle();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(column("SELECT label AS v FROM transactions"), std::vector<std::string>{c.saved});
    }
}

TEST_F(StoredOpeningTest, AReconciledTransactionIsProtected) {
    add(kPaid, kMain, "posted", "Shop", -100, Splits{{kFood, -100}});
    reconcile(kMain);
    reload();
    window().edit_transaction(kPaid);
    runner().run_until_idle();
    // The reconciliation makes the difference: the first test opens a posted expense without one
    // and gets 0.
    EXPECT_EQ(window().get_editor_transaction_kind(), 4);
}

// A row found protected reads as protected in every field: what was typed while its protection
// loaded goes, and each field shows the stored transaction again, as the greyed form draws it.
TEST_F(StoredOpeningTest, WhatIsTypedWhileTheProtectionLoadsGoesFromAProtectedRow) {
    // Savings and Home stand at 1 and 2, so the 0 and 1 set below really differ from the stored
    // values.
    add(kPaid, kSavings, "posted", "Shop", -1234, Splits{{kHome, -1234}});
    reconcile(kSavings);
    reload();
    window().edit_transaction(kPaid);
    ASSERT_EQ(window().get_editor_transaction_kind(), texts::protection_loading);
    // Takes the seven fields as text in one list, so that a single comparison covers the whole
    // form.
    const auto shown = [this] {
        return std::vector<std::string>{std::to_string(window().get_editor_account_index()),
                                        window().get_editor_date().toStdString(),
                                        std::to_string(window().get_editor_is_credit()),
                                        page().editor_amount().toStdString(),
                                        page().editor_label().toStdString(),
                                        std::to_string(window().get_editor_category_index()),
                                        std::to_string(window().get_editor_status_index())};
    };
    // Taken before anything is typed, so it holds what the opening read from the listed row.
    const std::vector<std::string> stored = shown();
    window().set_editor_account_index(0);
    window().set_editor_date(QStringLiteral("01/01/2020"));
    page().set_editor_amount(QStringLiteral("5 000,00"));
    page().set_editor_label(QStringLiteral("Typed"));
    window().set_editor_category_index(1);
    window().set_editor_status_index(1);
    // Makes sure the typing reached the form; otherwise the last comparison would pass without
    // anything having been restored.
    ASSERT_NE(shown(), stored);
    runner().run_until_idle();
    EXPECT_EQ(window().get_editor_transaction_kind(), 4);
    EXPECT_EQ(shown(), stored);
}

// Opens two transactions in a row and delivers their answers in either order. The answer for the
// first must change nothing, whether it comes before or after the one for the second.
TEST_F(StoredOpeningTest, OnlyTheLatestOpeningTakesItsProtection) {
    add(kPaid, kMain, "posted", "Shop", -100, Splits{{kFood, -100}});
    add(kOther, kSavings, "posted", "Shop", -200, Splits{{kFood, -200}});
    reconcile(kMain);  // the first gets 4, the second 0
    reload();
    build_suggestions();
    struct Case {
        const char* first;
        const char* second;
        // Position in the queue of waiting answers of the one delivered first: 0 is the older
        // opening's, 1 the latest one's.
        std::size_t answer_first;
        int kind;
    };
    // The accounts give the two openings different kinds, so a stale answer would show. For kPaid
    // then kOther with answer 1 first, the kind becomes 0 and the 4 that follows must not replace
    // it. The last case opens the same row twice, where the id alone cannot tell the answers
    // apart.
    for (const Case& c : {Case{kPaid, kOther, 0, 0}, Case{kPaid, kOther, 1, 0}, Case{kOther, kPaid, 0, 4},
                          Case{kOther, kPaid, 1, 4}, Case{kPaid, kPaid, 0, 4}}) {
        SCOPED_TRACE(std::string{c.first} + " then " + c.second + ", answer " + std::to_string(c.answer_first));
        window().edit_transaction(c.first);
        window().edit_transaction(c.second);
        // Runs the reads but not their answers, so that both wait on the user interface's queue
        // and can be taken in a chosen order.
        runner().jobs().run_all();
        ASSERT_EQ(runner().ui().size(), 2U);
        ASSERT_TRUE(runner().ui().run(c.answer_first));
        // Before the other answer: a stale one changed nothing, the latest one applied.
        const int seen = window().get_editor_transaction_kind();
        // Two values are right here: still loading if the stale answer came first, the final kind
        // if the latest did.
        EXPECT_TRUE(seen == texts::protection_loading || seen == c.kind) << seen;
        // Delivering an answer takes it off the queue, so the remaining one is at 0 whichever went
        // first.
        ASSERT_TRUE(runner().ui().run(0));
        EXPECT_EQ(window().get_editor_transaction_kind(), c.kind);
        EXPECT_EQ(window().get_editor_transaction_id().toStdString(), c.second);
    }
    // A new transaction opened meanwhile keeps its own state.
    window().edit_transaction(kPaid);
    // kPaid would answer 4, so the 0 below shows that its late answer did not reach the new
    // transaction.
    window().new_transaction();
    runner().run_until_idle();
    EXPECT_EQ(window().get_editor_transaction_kind(), 0);
    EXPECT_EQ(window().get_editor_transaction_id(), QString());
}

TEST_F(StoredOpeningTest, ARowNotListedIsReadByItsId) {
    // The reload comes before the insert on purpose: the row is in storage but not in the list, so
    // the editor cannot be filled from it at once.
    reload();
    add(kPaid, kSavings, "posted", "Shop", -1234, Splits{{kHome, -1234}});
    window().edit_transaction(kPaid);
    // Nothing is opened until the read by id has answered; the fields and the protection are both
    // there once the runner is idle.
    EXPECT_EQ(window().get_editor_transaction_id(), QString());
    runner().run_until_idle();
    EXPECT_EQ(window().get_editor_transaction_id().toStdString(), kPaid);
    EXPECT_EQ(page().editor_amount().toStdString(), "12,34");
    EXPECT_EQ(window().get_editor_account_index(), 1);
    EXPECT_EQ(window().get_editor_category_index(), 2);
    EXPECT_EQ(window().get_editor_transaction_kind(), 0);

    // Opening something else before the read answers drops it.
    window().set_editor_mode(0);
    add(kOther, kMain, "posted", "Shop", -200, Splits{{kFood, -200}});
    // Also not listed, so its whole opening hangs on an answer that arrives after new_transaction.
    // The empty id at the end shows that the answer was dropped.
    window().edit_transaction(kOther);
    window().new_transaction();
    runner().run_until_idle();
    EXPECT_EQ(window().get_editor_transaction_id(), QString());
}

TEST_F(StoredOpeningTest, WhatCannotBeFoundOrReadIsSaid) {
    add(kPaid, kMain, "posted", "Shop", -100, Splits{{kFood, -100}});
    reload();
    struct Case {
        const char* name;
        const char* id;
        // Renaming a table makes a read of it fail, which sets a failed read apart from a row that
        // does not exist: kOther is never added, yet it gets a different message once "households"
        // is gone.
        const char* broken_table;  // renamed before the read, restored after
        bool opened;
        // Checked when `opened` is true. That is the kPaid case: the list still fills the editor,
        // and the failed check alone leaves kind 3.
        int kind;
        const char* message;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"not a row id", "nonsense", nullptr, false, 0, "Opération introuvable. Actualisez la liste."},
        {"not stored", kOther, nullptr, false, 0, "Opération introuvable. Actualisez la liste."},
        {"read fails", kOther, "households", false, 0, "Impossible de charger cette opération. Ouvrez-la de nouveau pour réessayer."},
        {"protection load fails", kPaid, "account_reconciliations", true, 3, "Impossible de charger cette opération. Ouvrez-la de nouveau pour réessayer."},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mode, id and message are cleared for each case, so that what is checked below was set by
        // this opening.
        window().set_editor_mode(0);
        window().set_editor_transaction_id(QString());
        window().set_transactions_status_text(QString());
        // Set by hand as if a load were under way, so that an opening which cleared it would be
        // noticed.
        window().set_transactions_busy(true);
        if (c.broken_table != nullptr) run_sql(std::string{"ALTER TABLE "} + c.broken_table + " RENAME TO gone");
        window().edit_transaction(c.id);
        runner().run_until_idle();
        // The name is restored before the checks, so a failed expectation does not leave the table
        // missing for the next case.
        if (c.broken_table != nullptr) run_sql(std::string{"ALTER TABLE gone RENAME TO "} + c.broken_table);
        EXPECT_EQ(window().get_editor_mode(), c.opened ? 1 : 0);
        if (c.opened) {
            EXPECT_EQ(window().get_editor_transaction_kind(), c.kind);
        }
        // The busy state belongs to the load that set it: a failed opening leaves it alone.
        EXPECT_TRUE(window().get_transactions_busy());
        EXPECT_EQ(status(), c.message);
    }
    // Opening it again retries.
    window().edit_transaction(kPaid);
    runner().run_until_idle();
    EXPECT_EQ(window().get_editor_transaction_kind(), 0);
    EXPECT_EQ(status(), "");
}

}  // namespace
}  // namespace quillmoor::app
