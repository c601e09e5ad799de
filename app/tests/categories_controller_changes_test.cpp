// Creating, renaming and deleting categories and adding the built-in ones from
// the categories section, on a real data file with the manual runner.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "backend_messages.hpp"
#include "categories_controller_support.hpp"
#include "quillmoor/application/category_service.hpp"

namespace quillmoor::app {
namespace {

namespace texts = controllers::categories_controller;
namespace cs = application::category_service;
using domain::CategoryKind;

// Fixture for changes asked of the window. A test calls a window method, which either refuses at
// once or queues a job; run() then carries the job out and returns the reloads it caused. The test
// reads the outcome from the status line, from the editor or delete panel, and from the stored
// rows.
class CategoryChangesControllerTest : public testing::CategoriesControllerTest {
protected:
    // The base set-up comes first, as the lines after it already use window().
    void SetUp() override {
        CategoriesControllerTest::SetUp();
        // A page that shows categories, so that a change's reload of the page on view is seen.
        window().set_current_page(MainWindow::Page::transactions);
        // Each reload handler only notes a word, so a test can compare which pages were asked to
        // reload, how often and in what order.
        window().on_reload_transactions([this] { refreshed_.push_back("list"); });
        window().on_load_budget_month([this] { refreshed_.push_back("budget"); });
        // A call with reload false is noted as "no", so it would show up in a comparison instead
        // of passing unseen.
        window().on_load_statistics([this](bool reload) { refreshed_.push_back(reload ? "statistics" : "no"); });
    }
    // Writes through the service and not through the window, so the lists the window shows do not
    // have the category until they are loaded. A failed creation is reported and gives an empty
    // id, but does not stop the test.
    std::string make_main(const std::string& name, CategoryKind kind = CategoryKind::Expense) {
        auto made = cs::add_category(database(), name, kind);
        EXPECT_TRUE(made);
        return made ? made->id().to_string() : std::string{};
    }
    // Loading is queued work too: the rows and parent choices can be read only after the runner
    // has gone idle.
    void load() {
        window().load_categories();
        runner().run_until_idle();
    }
    int parent_choice(const std::string& label) { return position_of(window().get_category_group_choices(), label); }
    // Reads the stored names, which for a built-in category can differ from the translated name on
    // screen.
    std::vector<std::string> names() { return column("SELECT name AS v FROM categories ORDER BY name"); }
    // Runs the change; the screens asked to reload since, and the status.
    std::vector<std::string> run() {
        // Cleared first, so that what is returned belongs to this run and not to an earlier one.
        refreshed_.clear();
        runner().run_until_idle();
        return refreshed_;
    }

    // What a successful change must cause: one reload, of the transactions page chosen in SetUp,
    // and none for the budget or the statistics.
    const std::vector<std::string> page_on_view_{"list"};
    std::vector<std::string> refreshed_;
};

// A refused creation must leave the editor open with its text, while an accepted one closes and
// empties it. "Epargne" is refused because names are compared without regard to accents.
TEST_F(CategoryChangesControllerTest, CreatingAMainCategoryClosesTheEditorAndRefreshesEveryScreen) {
    make_household();
    make_main("Épargne");
    window().set_category_editor_open(true);
    // add_category takes the name as an argument, so this text can stay the same through the loop
    // and show that a refusal does not touch the field.
    window().set_category_editor_name("Epargne");
    // The status, and the line as the window shows it in German.
    struct Case {
        std::string name;
        int kind;
        std::string status;
        std::string german;
    };
    const std::string name_line = "Saisissez un nom de catégorie de 1 à 100 caractères.";
    const std::string name_german = "Geben Sie einen Kategorienamen mit 1 bis 100 Zeichen ein.";
    // The name of 101 characters is one over the limit of 100, and the three spaces count as no
    // name at all.
    const std::vector<Case> refused{
        {"Epargne", 0, std::string{texts::main_category_exists_text}, "Diese Hauptkategorie ist bereits vorhanden."},
        {"   ", 0, name_line, name_german},
        {"", 1, name_line, name_german},
        {std::string(101, 'x'), 1, name_line, name_german},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        window().add_category(QString::fromStdString(c.name), c.kind);
        // A refusal changes nothing stored, so no page is asked to reload.
        EXPECT_EQ(run(), std::vector<std::string>{});
        EXPECT_EQ(status(), c.status);
        // The status is kept in French, and that whole French line is what the translation starts
        // from; rewording it on one side alone would break this check.
        EXPECT_EQ(translate_backend_message(status(), UiLanguageSlot::German), c.german);
        EXPECT_TRUE(window().get_category_editor_open());
        EXPECT_EQ(window().get_category_editor_name().toStdString(), "Epargne");
    }
    // Accepted although the name is taken, because kind 1 is not the kind of the existing
    // "Épargne". The stored name also shows that the spaces around it are removed.
    window().add_category(" Épargne ", 1);
    EXPECT_EQ(run(), page_on_view_);
    EXPECT_FALSE(window().get_category_editor_open());
    EXPECT_EQ(window().get_category_editor_name(), QString());
    EXPECT_EQ(names(), (std::vector<std::string>{"Épargne", "Épargne"}));
    // The section was loaded again and offers the new group as a parent.
    EXPECT_EQ(window().get_category_group_choices()->count(), 2);
}

// Goes from an id that cannot be read, through names refused for a main category and for a
// subcategory, to a rename that succeeds. save_category acts on the id held by the editor, so each
// part sets that id first.
TEST_F(CategoryChangesControllerTest, SavingTheEditorRenamesTheStoredCategory) {
    make_household();
    const std::string maison = make_main("Maison");
    make_main("Voiture");
    ASSERT_TRUE(cs::create_subcategory(database(), "Jardin", maison));
    load();

    // A malformed id is refused on the spot: the status is there without run(), and no job was
    // queued.
    window().set_category_editor_id("not an id");
    window().save_category("X", 0);
    EXPECT_EQ(status(), texts::category_invalid_text);
    EXPECT_TRUE(runner().jobs().empty());

    window().set_category_editor_open(true);
    window().set_category_editor_id(QString::fromStdString(maison));
    struct Case {
        std::string name;
        std::string status;
    };
    // "voiture" differs from the stored "Voiture" only by its capital, which is enough to make it
    // a duplicate.
    const std::vector<Case> refused{
        {"voiture", std::string{texts::main_category_exists_text}},
        {"", std::string{texts::category_name_invalid_text}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        window().save_category(QString::fromStdString(c.name), 0);
        EXPECT_EQ(run(), std::vector<std::string>{});
        EXPECT_EQ(status(), c.status);
        EXPECT_TRUE(window().get_category_editor_open());
    }
    // A subcategory named like a sibling reads as a subcategory duplicate.
    window().set_category_editor_id(
        QString::fromStdString(column("SELECT id AS v FROM categories WHERE name = 'Jardin'")[0]));
    // Added after load(), so the window's lists do not hold it; the refusal of "cave" has to come
    // from the stored rows.
    ASSERT_TRUE(cs::create_subcategory(database(), "Cave", maison));
    window().save_category("cave", 0);
    run();
    EXPECT_EQ(status(), texts::subcategory_exists_text);

    // Back to the main category, whose earlier refusals left its stored name as it was.
    window().set_category_editor_id(QString::fromStdString(maison));
    window().save_category(" Logis ", 1);
    EXPECT_EQ(run(), page_on_view_);
    EXPECT_FALSE(window().get_category_editor_open());
    // The id is emptied along with closing, so a later save has to set it again.
    EXPECT_EQ(window().get_category_editor_id(), QString());
    // A main category keeps its kind whatever is chosen.
    EXPECT_EQ(column("SELECT kind AS v FROM categories WHERE name = 'Logis'"), std::vector<std::string>{"expense"});
}

// A built-in category is stored under its French name and shown translated: saved with the
// name its editor showed, it keeps that stored name, so every language still translates it;
// another name is the user's.
TEST_F(CategoryChangesControllerTest, SavingABuiltInCategoryUnchangedKeepsItsTranslations) {
    make_household();
    // Written directly so that the row has both a French stored name and a preset key, the pair
    // that lets the list show a translated name.
    run_sql(
        "INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES "
        "('d0000000-0000-4000-8000-000000000003', (SELECT id FROM households), "
        "'Épicerie', 'expense', 'Alimentation', 'alimentation.epicerie')");
    // Index 1 is English, which is why the editor below offers "Groceries" for the stored
    // "Épicerie".
    window().set_language_index(1);
    load();
    const QString id = QStringLiteral("d0000000-0000-4000-8000-000000000003");
    // Once this has run, the editor holds the category's name as shown in the chosen language, and
    // the save below sends that very text back.
    window().check_category_in_use(id);
    runner().run_until_idle();
    ASSERT_EQ(window().get_category_editor_name().toStdString(), "Groceries");
    window().save_category(window().get_category_editor_name(), 0);
    run();
    EXPECT_EQ(names(), std::vector<std::string>{"Épicerie"});

    // The successful save closed the editor and cleared its id, so the category is opened again
    // before the second save.
    window().check_category_in_use(id);
    runner().run_until_idle();
    // This is not the name the editor showed, so it is stored as typed and replaces "Épicerie".
    window().save_category("Food shop", 0);
    run();
    EXPECT_EQ(names(), std::vector<std::string>{"Food shop"});
}

// Each row of the list is a costly item: a write gives the list shown its new rows in place,
// so that only the rows that changed are made again, never the whole list (a list of a
// hundred categories took seconds to make again after each write).
TEST_F(CategoryChangesControllerTest, AWriteChangesOnlyTheRowsItConcerns) {
    // One creation, one rename and one deletion run against the same list while its model signals
    // are counted. "Charlie" is missing from the starting names so that its row has to appear in
    // the middle, between "Bravo" and "Delta".
    make_household();
    for (const char* name : {"Alpha", "Bravo", "Delta", "Echo", "Foxtrot"}) make_main(name);
    load();
    // Kept to compare after each write: the window must go on handing out this same model, because
    // the counters are connected to it.
    RecordListModel* const shown = window().get_categories_rows();
    ASSERT_NE(shown, nullptr);
    const int before = shown->count();
    int inserted = 0;
    int removed = 0;
    int changed = 0;
    int resets = 0;
    // Signals report a range of rows, so the rows are counted and not the signals: first 2 and
    // last 2 add one, first 0 and last 4 add five.
    QObject::connect(shown, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    QObject::connect(shown, &QAbstractItemModel::rowsRemoved,
                     [&](const QModelIndex&, int first, int last) { removed += last - first + 1; });
    QObject::connect(shown, &QAbstractItemModel::dataChanged, [&](const QModelIndex& first, const QModelIndex& last) {
        changed += last.row() - first.row() + 1;
    });
    // A reset would replace all rows without going through the other three signals, so it needs
    // its own counter.
    QObject::connect(shown, &QAbstractItemModel::modelReset, [&] { ++resets; });
    // Reads the names from the model itself, in the order shown, so a row put in the wrong place
    // fails as well.
    const auto row_names = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < shown->count(); ++i) out.push_back(shown->row<CategoryData>(i).name.toStdString());
        return out;
    };

    window().set_category_editor_open(true);
    window().add_category("Charlie", 0);
    run();
    EXPECT_EQ(window().get_categories_rows(), shown);
    EXPECT_EQ(shown->count(), before + 1);
    EXPECT_EQ(inserted, 1);
    EXPECT_LE(changed, 1);  // the row after it may start its block anew
    EXPECT_EQ(row_names(), (std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Delta", "Echo", "Foxtrot"}));

    const std::string charlie = column("SELECT id AS v FROM categories WHERE name = 'Charlie'")[0];
    // The insertion may already have counted a neighbouring row, so the rename starts again from
    // 0.
    changed = 0;
    window().set_category_editor_open(true);
    window().set_category_editor_id(QString::fromStdString(charlie));
    // "Charles" sorts where "Charlie" did, between "Bravo" and "Delta", so the rename comes down
    // to one changed row and no move.
    window().save_category("Charles", 0);
    run();
    EXPECT_EQ(window().get_categories_rows(), shown);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(row_names(), (std::vector<std::string>{"Alpha", "Bravo", "Charles", "Delta", "Echo", "Foxtrot"}));

    changed = 0;
    window().set_category_delete_open(true);
    window().set_category_delete_id(QString::fromStdString(charlie));
    window().delete_category(QString::fromStdString(charlie));
    run();
    EXPECT_EQ(window().get_categories_rows(), shown);
    EXPECT_EQ(removed, 1);
    EXPECT_LE(changed, 1);
    // This counter is not cleared between the steps, so 0 here covers the creation, the rename and
    // the deletion together.
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(row_names(), (std::vector<std::string>{"Alpha", "Bravo", "Delta", "Echo", "Foxtrot"}));
}

// The category is saved under its own name with the other kind, so the kind is the one thing that
// can be refused.
TEST_F(CategoryChangesControllerTest, AKindChangeOfAUsedCategoryIsRefused) {
    make_household();
    const std::string home = column("SELECT id AS v FROM households")[0];
    // clang-format off
    run_sql("INSERT INTO categories (id, household_id, name, kind) VALUES "
            "('c0000000-0000-4000-8000-000000000001', '" + home + "', 'Divers', 'expense')");
    // clang-format on
    run_sql("INSERT INTO budgets VALUES ('b0000000-0000-4000-8000-000000000001', '" + home + "', 2024, 3)");
    // This line of the March 2024 budget is what makes the category a used one. It names the
    // budget and the category by the ids inserted just before.
    run_sql(
        "INSERT INTO budget_lines VALUES ('b0000000-0000-4000-8000-000000000002', "
        "'b0000000-0000-4000-8000-000000000001', 'c0000000-0000-4000-8000-000000000001', 100, 'EUR')");
    load();
    window().set_category_editor_open(true);
    window().set_category_editor_id("c0000000-0000-4000-8000-000000000001");
    window().save_category("Divers", 1);
    run();
    EXPECT_EQ(status(), texts::kind_locked_text);
}

// A new subcategory passes through two stages: the parent is checked at once against the loaded
// choices, then the name is checked when the job runs.
TEST_F(CategoryChangesControllerTest, ANewSubcategoryNeedsAParentOfTheLoadedChoices) {
    make_household();
    make_main("Maison");
    load();
    // With no id in the editor, save_category creates a subcategory instead of renaming a
    // category.
    window().set_category_editor_id(QString());
    // -1 means nothing chosen and 5 lies past the single choice loaded. Both are refused before a
    // job is queued.
    for (const int parent : {-1, 5}) {
        window().set_category_editor_parent_index(parent);
        window().save_category("Jardin", 0);
        EXPECT_EQ(status(), texts::choose_main_category_text);
        EXPECT_TRUE(runner().jobs().empty());
    }
    window().set_category_editor_parent_index(parent_choice("Maison \u00B7 Dépense"));
    window().set_category_editor_open(true);
    window().set_category_editor_new_subcategory(true);
    // The parent is valid now, so the save is queued and the blank name is refused only once it
    // runs.
    window().save_category(" ", 1);
    run();
    EXPECT_EQ(status(), texts::subcategory_name_invalid_text);
    // A subcategory may not bear the name of its own main category either, whatever the capitals.
    window().save_category("maison", 1);
    run();
    EXPECT_EQ(status(), texts::subcategory_exists_text);

    // Kind 1 is passed, yet the row is stored as an expense: a subcategory takes the kind of its
    // parent.
    window().save_category("Jardin", 1);
    EXPECT_EQ(run(), page_on_view_);
    EXPECT_FALSE(window().get_category_editor_open());
    EXPECT_EQ(column("SELECT kind AS v FROM categories WHERE name = 'Jardin'"), std::vector<std::string>{"expense"});

    // Some group of both kinds stops every creation.
    run_sql("UPDATE categories SET kind = 'income' WHERE name = 'Jardin'");
    // "Maison" is still an expense while its "Jardin" is now an income. "Cave" is a free name, so
    // the refusal can come only from that mixed group.
    window().set_category_editor_open(true);
    window().save_category("Cave", 0);
    run();
    EXPECT_EQ(status(), texts::group_kinds_conflict_text);
}

// The editor's refusal of its name goes while a name it would take is typed, and stays
// through typing that leaves the fault; a missing parent's goes when a parent is chosen.
TEST_F(CategoryChangesControllerTest, TheEditorsRefusalGoesOnceItsCauseIsMended) {
    // Each case provokes a refusal, then types names one after another and looks at the status
    // after each. The last part does the same for a missing parent, where the name must not count.
    make_household();
    make_main("Épargne");
    load();
    const std::string name_line = "Saisissez un nom de catégorie de 1 à 100 caractères.";
    // One step of typing. Steps run in order on the same refusal, so the one that clears it has to
    // be the last of its case.
    struct Typed {
        std::string name;
        bool still_shown;
    };
    struct Case {
        const char* label;
        std::string refused;
        std::string refusal;
        std::vector<Typed> typed;
    };
    // A name still wrong in the same way keeps the message: one space is still no name, and 102
    // characters are still over 100.
    const std::vector<Case> cases{
        {"an empty name", "", name_line, {{" ", true}, {"V", false}}},
        {"a name too long", std::string(101, 'x'), name_line, {{std::string(102, 'x'), true}, {"Vacances", false}}},
        {"a name taken",
         "Épargne",
         std::string{texts::main_category_exists_text},
         // A name that reads the same is the same fault.
         {{" Épargne ", true}, {"ÉPARGNE", true}, {"epargne", true}, {"Épargne 2", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        window().set_category_editor_open(true);
        window().set_category_editor_name(QString::fromStdString(c.refused));
        window().add_category(QString::fromStdString(c.refused), 0);
        run();
        ASSERT_EQ(status(), c.refusal);
        // There is no run() in this loop: the refusal is judged again as the name changes, without
        // any job.
        for (const Typed& typed : c.typed) {
            window().set_category_editor_name(QString::fromStdString(typed.name));
            EXPECT_EQ(status(), typed.still_shown ? c.refusal : "") << typed.name;
        }
        // Closing the editor ends the case, so the next one opens without a message left from this
        // one.
        window().set_category_editor_open(false);
    }
    // A new subcategory without its parent: choosing one answers the refusal, which is held
    // by its kind under the parent, not known again by its words.
    window().set_category_editor_open(true);
    window().set_category_editor_new_subcategory(true);
    window().set_category_editor_parent_index(-1);
    // A missing parent is refused straight away, so the status can be read without run().
    window().save_category("Jardin", 0);
    ASSERT_EQ(status(), texts::choose_main_category_text);
    const controllers::common::HeldText* const held =
        controllers::common::held_text(window(), texts::categories_status);
    // Stops the test here on null, because the lines below read through the pointer.
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->kind, std::optional<controllers::common::ErrorKind>{texts::no_main_category_kind});
    // The held field is cast back to the editor's own enum for the comparison; it records that the
    // parent was at fault.
    EXPECT_EQ(static_cast<texts::RefusedEditorField>(held->field), texts::RefusedEditorField::parent);
    window().set_category_editor_name("Jardin d'hiver");
    EXPECT_EQ(status(), texts::choose_main_category_text) << "the name was not the fault";
    // Choosing a listed parent mends the recorded fault, so the message goes at once, before any
    // new save.
    window().set_category_editor_parent_index(parent_choice("Épargne \u00B7 Dépense"));
    EXPECT_EQ(status(), "");
}

// Covers the refusals for a built-in category, a parent and an unknown id, then deletes a
// subcategory and its parent in the one order that works.
TEST_F(CategoryChangesControllerTest, DeletingTellsItsRefusalsApartAndClosesTheConfirmation) {
    make_household();
    const std::string maison = make_main("Maison");
    ASSERT_TRUE(cs::create_subcategory(database(), "Jardin", maison));
    ASSERT_TRUE(cs::ensure_mortgage_preset(database()));
    // Only the preset made just above has a preset key here, so the first row found is that one.
    const std::string preset = column("SELECT id AS v FROM categories WHERE preset_key IS NOT NULL")[0];
    window().set_category_delete_open(true);
    window().set_category_delete_id(QString::fromStdString(maison));

    window().delete_category("not an id");
    EXPECT_EQ(status(), texts::category_invalid_text);
    EXPECT_TRUE(runner().jobs().empty());
    struct Case {
        std::string id;
        std::string status;
    };
    // The last id is well formed but belongs to no category: it gets past the check that stopped
    // "not an id" and fails when the job runs.
    const std::vector<Case> refused{
        {preset, std::string{texts::category_protected_text}},
        {maison, std::string{texts::category_has_children_text}},
        {"c0000000-0000-4000-8000-000000000009", std::string{texts::category_delete_failed_text}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.id);
        // The panel has to ask about the same category that is being deleted, since a refusal is
        // shown only under the category it concerns.
        window().set_category_delete_id(QString::fromStdString(c.id));
        window().delete_category(QString::fromStdString(c.id));
        EXPECT_EQ(run(), std::vector<std::string>{});
        EXPECT_EQ(status(), c.status);
        EXPECT_TRUE(window().get_category_delete_open());
    }
    const std::string jardin = column("SELECT id AS v FROM categories WHERE name = 'Jardin'")[0];
    window().set_category_delete_id(QString::fromStdString(jardin));
    window().delete_category(QString::fromStdString(jardin));
    // Success reloads the page on view, closes the panel and empties its id, where the refusals
    // above left the panel open.
    EXPECT_EQ(run(), page_on_view_);
    EXPECT_FALSE(window().get_category_delete_open());
    EXPECT_EQ(window().get_category_delete_id(), QString());
    // With "Jardin" gone "Maison" has no subcategory left, so the deletion refused earlier now
    // succeeds. The built-in category alone remains.
    window().delete_category(QString::fromStdString(maison));
    run();
    EXPECT_EQ(names(), std::vector<std::string>{"Crédit immobilier"});
}

TEST_F(CategoryChangesControllerTest, APanelsRefusalGoesWithThePanel) {
    make_household();
    const std::string maison = make_main("Maison");
    const std::string auto_ = make_main("Auto");
    ASSERT_TRUE(cs::create_subcategory(database(), "Jardin", maison));
    // Puts the same refusal on view again; it is called before each check because the check before
    // it has cleared the status.
    const auto refused = [&] {
        window().set_category_delete_open(true);
        window().set_category_delete_id(QString::fromStdString(maison));
        window().delete_category(QString::fromStdString(maison));
        run();
        ASSERT_EQ(status(), texts::category_has_children_text);
    };
    // Another category's delete panel opened over this one starts without its answer.
    refused();
    // Changing the id is enough to drop the message, even though the panel stays open.
    window().set_category_delete_id(QString::fromStdString(auto_));
    EXPECT_EQ(status(), "");
    // "Annuler" takes it away: it does not come back as the section's line.
    refused();
    window().set_category_delete_open(false);
    EXPECT_EQ(status(), "");
    window().set_category_editor_open(true);
    window().add_category(QStringLiteral("  "), 0);
    run();
    // Makes sure there is a message to lose; without it the last check could pass on a status that
    // was empty all along.
    ASSERT_NE(status(), "");
    window().set_category_editor_open(false);
    EXPECT_EQ(status(), "");
}

// Two rules are checked: a new write is turned away while one is pending, and an answer touches a
// panel only if that panel still shows the category it was asked for. The second is tested by
// moving the panel's id between the request and run().
TEST_F(CategoryChangesControllerTest, OneWriteAtATimeAndEachResultOnlyForTheItemItConcerns) {
    make_household();
    const std::string maison = make_main("Maison");
    const std::string voiture = make_main("Voiture");
    ASSERT_TRUE(cs::ensure_mortgage_preset(database()));
    const std::string preset = column("SELECT id AS v FROM categories WHERE preset_key IS NOT NULL")[0];
    load();

    // A double press of Save starts one write; the buttons wait for its result.
    window().set_category_editor_open(true);
    window().set_category_editor_name("Vacances");
    window().add_category("Vacances", 0);
    // The busy mark is up as soon as the write is queued, before the job has run.
    EXPECT_TRUE(window().get_categories_busy());
    // This call and the next two, a different kind of write each, are dropped and not queued,
    // which leaves the single job counted below.
    window().add_category("Vacances", 0);
    window().sync_default_categories();
    window().delete_category(QString::fromStdString(voiture));
    EXPECT_EQ(runner().jobs().size(), 1u);
    run();
    EXPECT_FALSE(window().get_categories_busy());
    EXPECT_EQ(column("SELECT CAST(count(*) AS TEXT) AS v FROM categories WHERE name = 'Vacances'"),
              std::vector<std::string>{"1"});
    EXPECT_EQ(status(), "");

    // A refusal for the built-in category arrives while the panel already asks about Voiture.
    window().set_category_delete_open(true);
    window().set_category_delete_id(QString::fromStdString(preset));
    window().delete_category(QString::fromStdString(preset));
    // Moved after the request but before run(), so the refusal for the built-in category comes
    // back to a panel about another one.
    window().set_category_delete_id(QString::fromStdString(voiture));
    run();
    EXPECT_EQ(status(), "") << "the refusal is not shown under another category's name";
    EXPECT_TRUE(window().get_category_delete_open());
    // Its deletion done while the panel shows Maison leaves that panel open.
    window().delete_category(QString::fromStdString(voiture));
    // The deletion still goes through and "Voiture" is gone from the stored rows; only the closing
    // of the panel is held back.
    window().set_category_delete_id(QString::fromStdString(maison));
    run();
    EXPECT_TRUE(window().get_category_delete_open());
    EXPECT_EQ(window().get_category_delete_id().toStdString(), maison);
    EXPECT_EQ(column("SELECT CAST(count(*) AS TEXT) AS v FROM categories WHERE name = 'Voiture'"),
              std::vector<std::string>{"0"});

    // A rename finished after the editor moved to another category leaves that one open.
    window().set_category_editor_open(true);
    window().set_category_editor_id(QString::fromStdString(maison));
    window().save_category("Logis", 0);
    // The same timing for the editor: the rename was asked for "Maison", and its success must
    // neither close the editor nor empty the id now in it.
    window().set_category_editor_id(QString::fromStdString(preset));
    run();
    EXPECT_TRUE(window().get_category_editor_open());
    EXPECT_EQ(window().get_category_editor_id().toStdString(), preset);
}

// Steps through the runner's two queues by hand, because run_until_idle would not let the test
// choose the order: jobs() holds the loads, ui() the answers to hand to the window.
TEST_F(CategoryChangesControllerTest, AnOlderLoadAnsweringLastIsNotShown) {
    make_household();
    make_main("Maison");
    window().load_categories();
    make_main("Voiture");
    window().load_categories();
    // The newer load answers first, the older one after it.
    runner().jobs().run_last();
    // The first load is the one left in the queue, so its answer joins ui() behind the newer one,
    // and the two steps below deliver them in that order.
    runner().jobs().run_next();
    runner().ui().run_next();
    runner().ui().run_next();
    EXPECT_EQ(window().get_categories_total_text().toStdString(), "2");
}

TEST_F(CategoryChangesControllerTest, TheBuiltInCategoriesAreAddedOnceAndEveryScreenReloadsEachTime) {
    // There is no household yet, so adding the built-in categories fails, with a message and no
    // reload.
    window().sync_default_categories();
    EXPECT_EQ(run(), std::vector<std::string>{});
    EXPECT_EQ(status(), texts::defaults_failed_text);

    make_household();
    // The second round finds all of them present: the total stays at 118 instead of doubling to
    // 236, and the page is reloaded all the same.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        window().sync_default_categories();
        EXPECT_EQ(run(), page_on_view_);
        EXPECT_EQ(window().get_categories_total_text().toStdString(), "118");
        EXPECT_EQ(window().get_categories_default_count(), 118);
    }
}

// Needs no window or data file: the wording is a plain function from an error to a text, so it is
// tested with a table of errors.
TEST(CategoryChangeErrorText, WordsEachRefusalForItsChange) {
    using application::ApplicationError;
    using Kind = ApplicationError::Kind;
    using texts::CategoryChange;
    // The kind of change is a template argument, and each instance has the same signature, so all
    // five fit the one pointer type in the table.
    constexpr auto* rename_main = texts::category_change_error_text<CategoryChange::RenameMain>;
    constexpr auto* rename_other = texts::category_change_error_text<CategoryChange::RenameOther>;
    constexpr auto* create_subcategory = texts::category_change_error_text<CategoryChange::CreateSubcategory>;
    constexpr auto* create_main = texts::category_change_error_text<CategoryChange::CreateMain>;
    constexpr auto* remove = texts::category_change_error_text<CategoryChange::Delete>;
    // An invalid name is a domain error wrapped in an application error, unlike the other rows,
    // which start from a Kind alone.
    const ApplicationError name{domain::DomainError{domain::DomainError::Kind::InvalidCategoryName}};
    // The same error is worded by its change: a duplicate speaks of a main category for
    // rename_main and of a subcategory for rename_other. Errors with no wording of their own, such
    // as HouseholdNotFound for create_main, get the general failure text of that change.
    const std::vector<std::tuple<controllers::ErrorMessage*, ApplicationError, std::string_view>> cases{
        {rename_main, Kind::DuplicateCategoryInGroup, texts::main_category_exists_text},
        {rename_other, Kind::DuplicateCategoryInGroup, texts::subcategory_exists_text},
        {rename_other, name, texts::category_name_invalid_text},
        {rename_main, Kind::CategoryKindLocked, texts::kind_locked_text},
        {rename_main, Kind::CategoryNotInHousehold, texts::category_update_failed_text},
        {create_subcategory, name, texts::subcategory_name_invalid_text},
        {create_subcategory, Kind::CategoryGroupKindConflict, texts::group_kinds_conflict_text},
        {create_subcategory, Kind::CategoryGroupNotFound, texts::subcategory_create_failed_text},
        {create_main, name, "Saisissez un nom de catégorie de 1 à 100 caractères."},
        {create_main, Kind::DuplicateCategoryInGroup, texts::main_category_exists_text},
        {create_main, Kind::HouseholdNotFound, texts::category_create_failed_text},
        {remove, Kind::CategoryProtected, texts::category_protected_text},
        {remove, Kind::CategoryHasChildren, texts::category_has_children_text},
        {remove, Kind::CategoryInUse, texts::category_in_use_text},
        {remove, Kind::Repository, texts::category_delete_failed_text},
    };
    for (const auto& [message, error, text] : cases) {
        // French is asked for because the expected texts are the French ones; on a failure the
        // error's debug form tells which row it was.
        EXPECT_EQ(message(error, DataLanguage::French), text) << error.debug();
    }
}

}  // namespace
}  // namespace quillmoor::app
