// Opening the transaction editor, its suggested category and the categories it
// offers for its direction, on a real data file with the manual runner.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format.hpp"
#include "platform/local_time.hpp"
#include "transactions_controller_support.hpp"

namespace quillmoor::app {
namespace {

// These ids serve twice: as the categories' own ids and as the group_name that puts a category
// under its head.
constexpr const char* kFood = "c0000000-0000-4000-8000-000000000001";
constexpr const char* kBakery = "c0000000-0000-4000-8000-000000000002";
constexpr const char* kHome = "c0000000-0000-4000-8000-000000000003";

// Starts from categories only. Tests that need accounts, an owner or a category rule insert them
// and reload when the window has to see them.
class TransactionEditorTest : public testing::TransactionsControllerTest {
protected:
    void SetUp() override {
        TransactionsControllerTest::SetUp();
        make_household();
        // Read after the household is made and before the first add(), since the statements below
        // put this id in each row.
        home_ = column("SELECT id AS v FROM households")[0];
        add("'" + std::string{kFood} + "', 'Food', 'expense', '" + kFood + "'");
        add("'" + std::string{kBakery} + "', 'Bakery', 'expense', '" + kFood + "'");
        add("'" + std::string{kHome} + "', 'Home', 'expense', '" + kHome + "'");
        add("'c0000000-0000-4000-8000-000000000004', 'Afrika', 'expense', NULL");
        add("'c0000000-0000-4000-8000-000000000005', 'Salary', 'income', NULL");
    }
    // The household id goes in after the first value, so the text passed must begin with the
    // category's id and a comma; the rest is kept as it is, its leading comma included.
    void add(const std::string& values) {
        const auto comma = values.find(',');
        // clang-format off
        run_sql("INSERT INTO categories (id, household_id, name, kind, group_name) VALUES "
                "(" + values.substr(0, comma) + ", '" + home_ + "'" + values.substr(comma) + ")");
        // clang-format on
    }
    // A euro account named "A" and the last character of its id.
    void add_account(const std::string& id) {
        // clang-format off
        run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                "('" + id + "', '" + home_ + "', 'A" + id.substr(35) + "', 'checking', 'EUR')");
        // clang-format on
    }
    void reload() {
        window().reload_transactions();
        // Without this call the reload would stay queued and the checks would read the earlier
        // lists.
        runner().run_until_idle();
    }
    // A value of -1 marks a heading; other values are positions in the editor's labels, so the two
    // lists can be checked against each other.
    std::vector<std::string> items() {
        std::vector<std::string> out;
        const auto* model = window().get_editor_category_items();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            const auto item = model->row<ChoiceData>(i);
            out.push_back(item.text.toStdString() + "=" + std::to_string(item.value));
        }
        return out;
    }

    std::string home_;
};

TEST_F(TransactionEditorTest, EachDirectionOffersItsKindUnderItsGroups) {
    reload();
    EXPECT_EQ(texts_of(window().get_editor_category_labels()),
              (std::vector<std::string>{"Aucune catégorie", "Food", "Food \u203A Bakery", "Home",
                                        "Personnalisées \u203A Afrika"}));
    // A head with categories under it is chosen through none; a lone head is listed under its heading.
    EXPECT_EQ(items(),
              (std::vector<std::string>{"FOOD=-1", "Bakery=2", "HOME=-1", "Home=3", "PERSONNALISÉES=-1", "Afrika=4"}));
    window().set_language_index(1);
    // The kind is changed after the language so that the income list is worded in English: its
    // single category falls in the custom group.
    window().transaction_kind_changed(1);
    EXPECT_EQ(texts_of(window().get_editor_category_labels()),
              (std::vector<std::string>{"No category", "Custom \u203A Salary"}));
    EXPECT_EQ(items(), (std::vector<std::string>{"CUSTOM=-1", "Salary=1"}));
    window().set_language_index(7);
    window().transaction_kind_changed(0);
    EXPECT_EQ(texts_of(window().get_editor_category_labels())[0], "Aucune catégorie");
}

// A change of language with the editor open words its category field anew, on its choice,
// without a reload: "no category" and the custom group's name are the window's, in its order.
TEST_F(TransactionEditorTest, AChangeOfLanguageWordsTheCategoryFieldOnItsChoice) {
    reload();
    // The position holds for the French order, where the custom group comes last: no category,
    // Food, Bakery, Home, Afrika.
    window().set_editor_category_index(2);  // Bakery
    const std::string food = "Food";
    const std::string bakery = "Food \u203A Bakery";
    const std::string home = "Home";
    struct Case {
        int language;
        std::vector<std::string> labels;
    };
    // The custom group is sorted by its translated name: "Benutzerdefiniert" and "Custom" come
    // before "Food", while "Personalizadas" comes after "Home". Bakery thus moves from position 2
    // to 3 in German and back to 2 in Spanish. French is last, so that the first case is already a
    // change of language.
    const std::vector<Case> cases{
        {4, {"Keine Kategorie", "Benutzerdefiniert \u203A Afrika", food, bakery, home}},
        {1, {"No category", "Custom \u203A Afrika", food, bakery, home}},
        {2, {"Ninguna categoría", food, bakery, home, "Personalizadas \u203A Afrika"}},
        {3, {"Nenhuma categoria", food, bakery, home, "Personalizadas \u203A Afrika"}},
        {0, {"Aucune catégorie", food, bakery, home, "Personnalisées \u203A Afrika"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window().set_language_index(c.language);
        const auto labels = texts_of(window().get_editor_category_labels());
        EXPECT_EQ(labels, c.labels);
        // The index is checked through the label it points to, since its number depends on the
        // language. An index beyond the list makes at() throw instead of reading past the end.
        EXPECT_EQ(labels.at(window().get_editor_category_index()), bakery) << "the choice stays on its category";
    }
}

TEST_F(TransactionEditorTest, TheChoiceFollowsItsCategoryAndNeverCrossesKinds) {
    reload();
    window().set_editor_category_index(2);  // Bakery
    add("'c0000000-0000-4000-8000-000000000006', 'Apples', 'expense', '" + std::string{kFood} + "'");
    reload();
    // The new "Apples" takes position 2 under "Food" and pushes "Bakery" to 3; an index left at 2
    // would silently select another category.
    EXPECT_EQ(window().get_editor_category_index(), 3);
    window().transaction_kind_changed(1);
    // The same number would mean an unrelated category in the income list, so the choice goes back
    // to none.
    EXPECT_EQ(window().get_editor_category_index(), 0);
    window().transaction_kind_changed(0);
    EXPECT_EQ(window().get_editor_category_index(), 0);

    // A kind without categories offers only the first entry.
    run_sql("DELETE FROM categories WHERE kind = 'income'");
    // Without this reload the income category deleted just above would still be offered.
    reload();
    window().transaction_kind_changed(1);
    EXPECT_EQ(texts_of(window().get_editor_category_labels()), (std::vector<std::string>{"Aucune catégorie"}));
    EXPECT_EQ(items(), std::vector<std::string>{});
}

TEST_F(TransactionEditorTest, ANewTransactionOpensEmptyOnTheFilteredAccount) {
    for (const char* id : {"b0000000-0000-4000-8000-000000000001", "b0000000-0000-4000-8000-000000000002",
                           "b0000000-0000-4000-8000-000000000003"}) {
        add_account(id);
    }
    // Fields are first given values other than those a new transaction has, so that one left
    // untouched by new_transaction() makes a check fail.
    window().set_editor_transaction_id("a0000000-0000-4000-8000-000000000001");
    window().set_editor_transaction_kind(3);
    page().set_editor_label("old");
    window().set_editor_is_credit(1);
    window().set_editor_category_index(1);
    window().set_editor_suggestion_index(1);
    window().set_occurrence_choice_index(2);
    window().set_planned_origin_choice(2);
    window().set_transactions_status_text("old");
    // The filter's entry 0 stands for no account, so entry 3 is the third account, which is index
    // 2 in the editor.
    window().set_account_filter_active(3);
    window().new_transaction();
    const QString today = QString::fromStdString(format::format_date(platform::local_today()));
    EXPECT_EQ(window().get_editor_mode(), 1);
    EXPECT_EQ(window().get_editor_transaction_id(), QString());
    EXPECT_EQ(window().get_editor_transaction_kind(), 0);
    EXPECT_EQ(window().get_editor_account_index(), 2);
    EXPECT_EQ(window().get_editor_date(), today);
    EXPECT_EQ(window().get_occurrence_due_date_text(), today);
    EXPECT_EQ(window().get_editor_is_credit(), 0);
    EXPECT_EQ(page().editor_label(), QString());
    EXPECT_EQ(window().get_editor_category_index(), 0);
    // For the suggestion and the occurrence, -1 means none; the category uses 0 instead, its first
    // label being "no category".
    EXPECT_EQ(window().get_editor_suggestion_index(), -1);
    EXPECT_EQ(window().get_occurrence_choice_index(), -1);
    EXPECT_EQ(window().get_planned_origin_choice(), 1);
    EXPECT_EQ(window().get_transactions_status_text(), QString());
    window().set_account_filter_active(0);
    window().new_transaction();
    // With no account filtered, the editor opens on the first account.
    EXPECT_EQ(window().get_editor_account_index(), 0);
}

TEST_F(TransactionEditorTest, TheSuggesterIsBuiltOnceForEachChangeOfStoredData) {
    window().new_transaction();
    // The job is counted before the runner gets to run it: opening the editor has only queued the
    // build of the suggester.
    EXPECT_EQ(runner().jobs().size(), 1U);
    runner().run_until_idle();
    window().new_transaction();
    // The suggester built for the first opening is still valid, so the second queues nothing.
    EXPECT_TRUE(runner().jobs().empty());
    reload();
    window().new_transaction();
    // A reload stands for a change in the stored data and makes the next opening build the
    // suggester again, once.
    EXPECT_EQ(runner().jobs().size(), 1U);
    runner().run_until_idle();

    // Choosing a filter reloads the list but changes nothing stored: no second build,
    // which would hold a long read that a save right after waits for.
    window().set_transactions_filter(1);
    window().set_transactions_account_filter(0);
    // The list's own reload has to be finished first, or its jobs would be counted as a build of
    // the suggester below.
    runner().run_until_idle();
    window().new_transaction();
    EXPECT_TRUE(runner().jobs().empty());
}

TEST_F(TransactionEditorTest, ASuggestionNeverReplacesAChoiceMadeByHand) {
    // clang-format off
    run_sql("INSERT INTO category_rules (id, household_id, pattern, category_id) VALUES "
            "('d0000000-0000-4000-8000-000000000001', '" + home_ + "', 'BAKERY', '" + kBakery + "')");
    // clang-format on
    reload();
    window().new_transaction();
    // The suggester is built in a job queued by new_transaction(), from the rule inserted above,
    // so it has to be finished before a suggestion is asked for.
    runner().run_until_idle();
    // The fields ending in "before" are the editor's state when the text changes, the other two
    // what is expected afterwards. Categories are positions in the labels; a suggestion of -1
    // means none is in force.
    struct Case {
        const char* description;
        int chosen_before;
        int suggested_before;
        int chosen;
        int suggested;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"Corner bakery", 0, -1, 2, 2},   // the rule's category
        {"Corner bakery", 2, 2, 2, 2},
        {"Corner", 2, 2, 0, -1},          // the earlier suggestion no longer applies
        {"Corner bakery", 3, -1, 3, -1},  // chosen by hand
        {"Corner", 3, -1, 3, -1},
        {"Bakeryshop", 0, -1, 0, -1},     // a rule matches whole words only
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description + std::string{" "} + std::to_string(c.chosen_before));
        window().set_editor_category_index(c.chosen_before);
        window().set_editor_suggestion_index(c.suggested_before);
        window().apply_category_suggestion(c.description);
        EXPECT_EQ(window().get_editor_category_index(), c.chosen);
        EXPECT_EQ(window().get_editor_suggestion_index(), c.suggested);
    }
    // A stored transaction takes none, and an income no expense rule's category.
    window().set_editor_category_index(0);
    // An id in the editor marks a stored transaction, whose category is left alone even when none
    // is chosen.
    window().set_editor_transaction_id("a0000000-0000-4000-8000-000000000001");
    window().apply_category_suggestion("Corner bakery");
    EXPECT_EQ(window().get_editor_category_index(), 0);
    // This clears the id, so what follows tests the kind and not the stored transaction again.
    window().new_transaction();
    window().set_editor_is_credit(1);
    window().transaction_kind_changed(1);
    // The rule leads to "Bakery", an expense category that the income list does not offer, so the
    // choice stays at none.
    window().apply_category_suggestion("Corner bakery");
    EXPECT_EQ(window().get_editor_category_index(), 0);
}

TEST_F(TransactionEditorTest, ADuplicateIsANewPostedCopyDatedToday) {
    reload();
    window().set_editor_transaction_id("a0000000-0000-4000-8000-000000000001");
    // Kind 1 can be duplicated, but the copy becomes an ordinary transaction of kind 0, without
    // the payment date and with the first status.
    window().set_editor_transaction_kind(1);
    window().set_editor_payment_date("01/03/2024");
    window().set_editor_status_index(1);
    window().set_editor_date("01/03/2024");
    page().set_editor_label("Rent");
    window().set_editor_category_index(2);
    window().set_occurrence_choice_index(3);
    window().duplicate_transaction();
    EXPECT_EQ(window().get_editor_mode(), 1);
    EXPECT_EQ(window().get_editor_transaction_id(), QString());
    EXPECT_EQ(window().get_editor_transaction_kind(), 0);
    EXPECT_EQ(window().get_editor_payment_date(), QString());
    EXPECT_EQ(window().get_editor_status_index(), 0);
    EXPECT_EQ(window().get_editor_date().toStdString(), format::format_date(platform::local_today()));
    EXPECT_EQ(window().get_occurrence_choice_index(), -1);
    // The label and category are the copied part; the identity, the date and the link to an
    // occurrence are not.
    EXPECT_EQ(page().editor_label(), QStringLiteral("Rent"));
    EXPECT_EQ(window().get_editor_category_index(), 2);

    // Nothing stored to copy, or a mortgage payment, a locked or a reconciled transaction.
    for (int kind : {0, 2, 3, 4}) {
        // Mode 0 is a closed editor. A duplicate would set it to 1, as above, so a mode still at 0
        // shows the request was refused. For kind 0 the reason is the empty id, for the others the
        // kind itself.
        window().set_editor_mode(0);
        window().set_editor_transaction_id(kind == 0 ? QString() : QStringLiteral("x"));
        window().set_editor_transaction_kind(kind);
        window().duplicate_transaction();
        EXPECT_EQ(window().get_editor_mode(), 0) << kind;
    }
}

TEST_F(TransactionEditorTest, MakeRecurringOpensTheRuleEditorAMonthLater) {
    run_sql("INSERT INTO persons VALUES ('f0000000-0000-4000-8000-000000000001', '" + home_ + "', 'Ann')");
    for (const char* id : {"b0000000-0000-4000-8000-000000000001", "b0000000-0000-4000-8000-000000000002"}) {
        add_account(id);
        // clang-format off
        run_sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES "
                "('" + std::string{id} + "', 'f0000000-0000-4000-8000-000000000001', 0)");
        // clang-format on
    }
    reload();
    // The callback stores its arguments in order as text: account id, direction, amount,
    // description, category id and first date. An empty vector therefore means that the rule
    // editor was not asked to open.
    std::vector<std::string> opened;
    window().on_open_rule_from_transaction([&](const QString& account, int direction, const QString& amount,
                                               const QString& description, const QString& category,
                                               const QString& first) {
        opened = {account.toStdString(),     std::to_string(direction), amount.toStdString(),
                  description.toStdString(), category.toStdString(),    first.toStdString()};
    });
    const auto open = [&](const std::string& date, int category) {
        // Cleared first, so that the result of an earlier call cannot pass for this one.
        opened.clear();
        window().set_editor_mode(1);
        window().set_editor_transaction_id("a0000000-0000-4000-8000-000000000001");
        window().set_editor_account_index(1);
        window().set_editor_category_index(category);
        window().set_editor_date(QString::fromStdString(date));
        page().set_editor_amount("12,50");
        page().set_editor_label("Bread");
        window().make_recurring_from_transaction();
    };
    // The editor holds dates as text in the locale's form, so the ISO dates are formatted the same
    // way, both as input and as expected value.
    const auto day = [](const char* iso) { return format::format_date(*domain::CalendarDate::parse_iso(iso)); };
    // A month after 31 January does not exist as such and is brought back to the last day of
    // February, the 29th in 2024. Category 2 is "Bakery", passed on as its id, and account index 1
    // is the second account.
    open(day("2024-01-31"), 2);
    EXPECT_EQ(window().get_editor_mode(), 0);
    EXPECT_EQ(opened, (std::vector<std::string>{"b0000000-0000-4000-8000-000000000002", "0", "12,50", "Bread", kBakery,
                                                day("2024-02-29")}));
    // A date that cannot be read is replaced by today, so the rule starts a month from now.
    // Position 0 is no category and gives an empty id.
    open("not a date", 0);
    EXPECT_EQ(opened.at(4), "");
    EXPECT_EQ(opened.at(5), format::format_date(*platform::local_today().add_months(1)));

    // Set by hand so that the refusal below can be seen to leave it as it was.
    window().set_transactions_busy(true);
    window().set_editor_mode(1);
    opened.clear();
    // Only two accounts exist, so index 5 selects none: the rule editor is not opened, this editor
    // stays open, and the status text asks for an account.
    window().set_editor_account_index(5);
    window().make_recurring_from_transaction();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(window().get_editor_mode(), 1);
    // The refusal leaves the busy state to whatever set it.
    EXPECT_TRUE(window().get_transactions_busy());
    EXPECT_EQ(window().get_transactions_status_text(), QStringLiteral("Sélectionnez un compte."));

    // Only a stored, editable transaction becomes a rule.
    window().set_editor_account_index(0);
    window().set_editor_transaction_kind(1);
    window().make_recurring_from_transaction();
    window().set_editor_transaction_kind(0);
    window().set_editor_transaction_id(QString());
    window().make_recurring_from_transaction();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(window().get_editor_mode(), 1);
}

}  // namespace
}  // namespace quillmoor::app
