// A new planned transaction or transfer saved linked to the occurrence its search offered,
// what happens when that occurrence is taken or posted before the save lands, and the
// stored provenance a planned operation shows when it is opened, on a real data file with
// the manual runner.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend_messages.hpp"
#include "transactions_controller_schedule_support.hpp"

namespace quillmoor::app {
namespace {

using storage::testing::uuid_text;
using testing::kDueDay;

// The two editors that save a new planned operation with a provenance.
struct Mode {
    const char* name;
    int editor;
    // The first and second occurrence this editor is offered on the main account.
    const char* first;
    const char* second;
    // The line of a refused save.
    const char* refusal;
};
const std::vector<Mode> kModes{
    {"transaction", 1, "rent", "gym", "Impossible d'enregistrer cette opération. Vérifiez les champs."},
    {"transfer", 2, "save", "spare", "Virement impossible. Vérifiez les comptes, la devise et les champs."},
};

class LinkedSavesTest : public testing::ScheduleFixture {
protected:
    // Monthly rules on the 5th: two expenses of the main account, two transfers from it to
    // savings, and rules neither editor of the main account may take.
    void SetUp() override {
        ScheduleFixture::SetUp();
        add_rule("rent", "2025-01-05", -65000);
        add_rule("gym", "2025-01-05", -3000);
        add_rule("save", "2025-01-05", 10000, "main", "savings");
        add_rule("spare", "2025-01-05", 2500, "main", "savings");
        add_rule("back", "2025-01-05", 10000, "savings", "main");
        add_rule("fee", "2025-01-05", -500, "savings");
        reload();
    }

    // A new editor of the mode on the main account (a transfer to savings), its search on 5 March.
    void open_new(const Mode& mode) {
        if (mode.editor == 1) return open_new_on("main");
        const int main = account_index("main");
        window().new_transfer();
        page().set_transfer_source_index(main);
        window().refresh_split_lines(main);
        page().set_transfer_destination_index(position_of(page().transfer_destinations(), "savings"));
        window().set_occurrence_due_date_text(
            QString::fromUtf8(kDueDay.data(), static_cast<qsizetype>(kDueDay.size())));
    }
    void search() {
        window().find_occurrences();
        runner().run_until_idle();
    }
    // The picker entry that stands for the 5 March occurrence of `rule`; -1 when none does.
    int entry_of(const std::string& rule) {
        for (std::size_t i = 0; i < candidates().size(); ++i) {
            if (link_at(static_cast<int>(i)) == link_of(rule, "2025-03-05")) return static_cast<int>(i);
        }
        return -1;
    }
    // Saves the editor as a planned operation of 4 March labelled `label`, linked to picker
    // entry `entry`, as its save button does.
    void save_linked(const Mode& mode, const std::string& label, int entry) {
        const QString text = QString::fromStdString(label);
        if (mode.editor == 1) {
            window().save_transaction(window().get_editor_account_index(), QStringLiteral("04/03/2025"), 0,
                                      QStringLiteral("650"), text, 0, 1, 2, entry);
        } else {
            window().save_transfer(page().transfer_source_index(), page().transfer_destination_index(),
                                   QStringLiteral("04/03/2025"), QStringLiteral("100"), text, 1, 2, entry);
        }
    }
    // "label kind status rule date" of every linked planned operation, by label.
    std::vector<std::string> links() {
        return column(
            "SELECT t.label || ' ' || t.transaction_kind || ' ' || t.status || ' ' || p.recurring_rule_id || "
            "' ' || p.occurrence_date AS v FROM planned_provenance p JOIN transactions t ON "
            "t.id = p.transaction_id WHERE p.provenance = 'linked' ORDER BY t.label");
    }
    static std::string stored_link(const std::string& label, const Mode& mode, const std::string& rule) {
        return label + (mode.editor == 1 ? " standard" : " transfer") + " planned " + link_of(rule, "2025-03-05");
    }
    // How many transactions, provenance rows and audit rows the file holds.
    std::string written() {
        return value(
            "SELECT (SELECT count(*) FROM transactions) || ' ' || (SELECT count(*) FROM planned_provenance) || "
            "' ' || (SELECT count(*) FROM planned_provenance_audit) AS v");
    }
    // Another planned transaction of 3 March, to hold a link.
    void add_rival() { add_transaction("rival", "2025-03-03", -100, "planned"); }
};

TEST_F(LinkedSavesTest, ANewPlannedOperationSavedLinkedHoldsItsOccurrenceAndNoOtherIsOfferedIt) {
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        open_new(mode);
        search();
        // Each editor is offered only its own kind of rule, on its accounts.
        EXPECT_EQ(candidates().size(), 2U);
        const int entry = entry_of(mode.first);
        ASSERT_GE(entry, 0);
        ASSERT_GE(entry_of(mode.second), 0);

        const std::string label = std::string{"Linked "} + mode.name;
        save_linked(mode, label, entry);
        EXPECT_TRUE(window().get_transactions_busy());
        runner().run_until_idle();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_editor_mode(), 0);
        // clang-format off
        EXPECT_EQ(value("SELECT group_concat(a.old_provenance || '>' || "
                        "a.new_provenance || ' ' || a.occurrence_date) AS v "
                        "FROM planned_provenance_audit a JOIN transactions t ON t.id = a.transaction_id "
                        "WHERE t.label = '" + label + "'"),
                  "unknown>linked 2025-03-05");
        // clang-format on

        // The next new operation of the same editor is offered the other occurrence only.
        open_new(mode);
        search();
        EXPECT_EQ(candidates().size(), 1U);
        EXPECT_EQ(entry_of(mode.first), -1);
        EXPECT_EQ(entry_of(mode.second), 0);
    }
    EXPECT_EQ(links(), (std::vector<std::string>{stored_link("Linked transaction", kModes[0], "rent"),
                                                 stored_link("Linked transfer", kModes[1], "save")}));

    // Both taken: nothing left on that day.
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        open_new(mode);
        search();
        save_linked(mode, std::string{"Second "} + mode.name, entry_of(mode.second));
        runner().run_until_idle();
        open_new(mode);
        search();
        EXPECT_TRUE(candidates().empty());
        EXPECT_EQ(window().get_occurrence_choice_index(), -1);
        EXPECT_EQ(notice(), "Aucune échéance compatible à cette date.");
    }
    EXPECT_EQ(links().size(), 4U);
}

TEST_F(LinkedSavesTest, TheTransferSearchOffersTheSchedulesOfItsSourceAndDestinationOnTheDueDate) {
    open_new(kModes[1]);
    window().set_language_index(1);
    window().find_occurrences();
    EXPECT_TRUE(candidates().empty());
    runner().run_until_idle();
    std::vector<std::string> expected{"05/03/2025 · save · +100,00 € · " + uuid_text("save").substr(0, 8),
                                      "05/03/2025 · spare · +25,00 € · " + uuid_text("spare").substr(0, 8)};
    if (uuid_text("spare") < uuid_text("save")) std::swap(expected[0], expected[1]);
    EXPECT_EQ(candidates(), expected);
    EXPECT_EQ(window().get_occurrence_choice_index(), 0);
    EXPECT_EQ(notice(), "");
    EXPECT_EQ(status(), "");

    // From savings to main: the other way's schedule.
    const int savings = account_index("savings");
    page().set_transfer_source_index(savings);
    window().refresh_split_lines(savings);
    page().set_transfer_destination_index(position_of(page().transfer_destinations(), "main"));
    search();
    EXPECT_EQ(candidates(),
              std::vector<std::string>{"05/03/2025 · back · +100,00 € · " + uuid_text("back").substr(0, 8)});
    EXPECT_EQ(link_at(0), link_of("back", "2025-03-05"));

    // A day without an occurrence says so in the user's language.
    window().set_occurrence_due_date_text(QStringLiteral("06/03/2025"));
    search();
    EXPECT_TRUE(candidates().empty());
    EXPECT_EQ(notice(), "No compatible occurrence on this date.");
}

TEST_F(LinkedSavesTest, AnOccurrenceTakenOrPostedBeforeTheSaveLandsIsRefusedAndNothingIsWritten) {
    struct Case {
        const char* name;
        // Runs between the search that offered the occurrence and the save.
        std::function<void(const Mode&)> meanwhile;
        // Puts the file back for the next case.
        std::function<void()> after;
    };
    const std::vector<Case> cases{
        {"linked by another planned transaction meanwhile",
         [this](const Mode& mode) { link("rival", mode.first, "2025-03-05"); },
         [this] { sql("DELETE FROM planned_provenance WHERE transaction_id = @rival"); }},
        {"posted meanwhile",
         [this](const Mode& mode) { post(mode.first, std::string{"posting_"} + mode.name, "2025-03-05", -1); },
         [this] { sql("DELETE FROM recurring_postings WHERE occurrence_date = '2025-03-05'"); }},
        {"linked by another planned transaction between the save's check and its write",
         [this](const Mode& mode) {
             // clang-format off
             sql("CREATE TRIGGER take_first AFTER INSERT ON transactions WHEN NEW.label = 'Late' BEGIN "
                 "INSERT INTO planned_provenance (transaction_id, provenance, recurring_rule_id, occurrence_date) "
                 "VALUES (@rival, 'linked', @" + std::string{mode.first} + ", '2025-03-05'); END");
             // clang-format on
         },
         [this] { sql("DROP TRIGGER take_first"); }},
    };
    add_rival();
    for (const Mode& mode : kModes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string{mode.name} + ": " + c.name);
            open_new(mode);
            search();
            const int entry = entry_of(mode.first);
            ASSERT_GE(entry, 0);
            c.meanwhile(mode);
            const std::string files_before = written();
            const auto links_before = links();
            save_linked(mode, "Late", entry);
            EXPECT_TRUE(window().get_transactions_busy());
            runner().run_until_idle();
            EXPECT_EQ(status(), mode.refusal);
            // French, for the window to show in the user's language.
            EXPECT_NE(translate_backend_message(mode.refusal, UiLanguageSlot::German), std::string_view{mode.refusal});
            EXPECT_FALSE(window().get_transactions_busy());
            // The editor stays open with what was typed; nothing reached the file.
            EXPECT_EQ(window().get_editor_mode(), mode.editor);
            EXPECT_EQ(written(), files_before);
            EXPECT_EQ(links(), links_before);
            EXPECT_EQ(value("SELECT CAST(count(*) AS TEXT) AS v FROM transactions WHERE label = 'Late'"), "0");
            c.after();
        }
    }
}

TEST_F(LinkedSavesTest, AStalePickerIsRefusedWhicheverOrderTheSearchAndTheFirstSaveRun) {
    // The first save's task and the second editor's search are both waiting; the search runs
    // first, so it offers the occurrence the first save is about to take.
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        open_new(mode);
        search();
        save_linked(mode, std::string{"First "} + mode.name, entry_of(mode.first));
        const std::size_t save_job = runner().jobs().size() - 1;
        open_new(mode);
        window().find_occurrences();
        ASSERT_TRUE(runner().jobs().run_last());  // the search
        ASSERT_TRUE(runner().jobs().run(save_job));
        runner().run_until_idle();
        // The first save's result leaves the second editor open.
        EXPECT_EQ(window().get_editor_mode(), mode.editor);
        EXPECT_EQ(status(), "");
        const int stale = entry_of(mode.first);
        ASSERT_GE(stale, 0);
        const std::string files_before = written();
        save_linked(mode, std::string{"Second "} + mode.name, stale);
        runner().run_until_idle();
        EXPECT_EQ(status(), mode.refusal);
        EXPECT_EQ(written(), files_before);
        // Searched again, it is gone; the other occurrence is still free for this editor.
        search();
        EXPECT_EQ(entry_of(mode.first), -1);
        ASSERT_EQ(entry_of(mode.second), 0);
        save_linked(mode, std::string{"Second "} + mode.name, 0);
        runner().run_until_idle();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_editor_mode(), 0);
    }
    EXPECT_EQ(links(), (std::vector<std::string>{stored_link("First transaction", kModes[0], "rent"),
                                                 stored_link("First transfer", kModes[1], "save"),
                                                 stored_link("Second transaction", kModes[0], "gym"),
                                                 stored_link("Second transfer", kModes[1], "spare")}));
}

TEST_F(LinkedSavesTest, AStoredPlannedOperationOpensOnItsStoredProvenance) {
    add_transaction("linked_payment", "2025-03-04", -65000, "planned");
    link("linked_payment", "rent", "2025-03-05");
    add_transaction("alone_payment", "2025-03-04", -3000, "planned");
    sql("INSERT INTO planned_provenance (transaction_id, provenance) VALUES (@alone_payment, 'independent')");
    add_transfer("linked_move", "2025-03-04", 10000, "main", "savings");
    link("linked_move", "save", "2025-03-05");
    add_transfer("alone_move", "2025-03-04", 10000, "main", "savings");
    sql("INSERT INTO planned_provenance (transaction_id, provenance) VALUES (@alone_move, 'independent')");
    add_transfer("unknown_move", "2025-03-04", 10000, "main", "savings");
    reload();
    window().set_language_index(4);

    struct Case {
        const char* name;
        int mode;
        int choice;
        // The occurrence its search offers first, for a linked one.
        const char* rule;
        const char* notice;
    };
    const std::vector<Case> cases{
        {"linked_payment", 1, 2, "rent", ""},
        {"alone_payment", 1, 1, nullptr, ""},
        {"linked_move", 2, 2, "save", ""},
        {"alone_move", 2, 1, nullptr, ""},
        {"unknown_move", 2, 0, nullptr,
         "Herkunft unbekannt: Unabhängigkeit bestätigen oder Termin verknüpfen, bevor Sie der Prognose vertrauen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened after another operation's search, so its picker starts empty.
        open_new(kModes[0]);
        search();
        window().edit_transaction(QString::fromStdString(uuid_text(c.name)));
        runner().run_until_idle();
        EXPECT_EQ(window().get_editor_mode(), c.mode);
        EXPECT_EQ((c.mode == 1 ? window().get_editor_transaction_id() : window().get_transfer_id()).toStdString(),
                  uuid_text(c.name));
        EXPECT_EQ(window().get_planned_origin_choice(), c.choice);
        EXPECT_EQ(notice(), c.notice);
        EXPECT_TRUE(candidates().empty());
        EXPECT_EQ(window().get_occurrence_choice_index(), -1);
        if (c.rule == nullptr) continue;
        // The occurrence's day is the search's, and the search offers the stored link again.
        EXPECT_EQ(window().get_occurrence_due_date_text().toStdString(), kDueDay);
        search();
        EXPECT_GE(entry_of(c.rule), 0);
        EXPECT_EQ(notice(), "");
    }
}

}  // namespace
}  // namespace quillmoor::app
