// The automatic category rules of the categories section, on a real data file
// with the manual runner.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "categories_controller_support.hpp"
#include "quillmoor/application/category_service.hpp"

namespace quillmoor::app {
namespace {

namespace texts = controllers::categories_controller;
using domain::CategoryKind;

class CategoryRulesControllerTest : public testing::CategoriesControllerTest {
protected:
    void make_categories() {
        make_household();
        auto rent = application::category_service::add_category(database(), "Loyer", CategoryKind::Expense);
        auto pay = application::category_service::add_category(database(), "Salaire", CategoryKind::Income);
        ASSERT_TRUE(rent && pay);
    }
    void load() {
        window().load_category_rules();
        runner().run_until_idle();
    }
    std::vector<std::string> choices() { return texts_of(window().get_category_rule_choices()); }
    std::vector<std::string> rules() {
        std::vector<std::string> out;
        const RecordListModel* model = window().get_category_rules();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            const auto row = model->row<CategoryRuleData>(i);
            out.push_back(row.pattern.toStdString() + " | " + row.category_label.toStdString() +
                          (row.is_income ? " | income" : ""));
        }
        return out;
    }
    int choice_of(const std::string& label) { return position_of(window().get_category_rule_choices(), label); }
};

TEST_F(CategoryRulesControllerTest, LoadingOffersTheCategoriesInDisplayOrderAndListsTheRules) {
    make_categories();
    window().set_language_index(1);
    const auto categories = application::category_service::list_categories(database());
    ASSERT_TRUE(categories);
    const auto rent = std::ranges::find(*categories, std::string{"Loyer"}, &domain::Category::name);
    ASSERT_NE(rent, categories->end());
    ASSERT_TRUE(application::category_service::add_category_rule(database(), "loyer agence", rent->id()));
    load();
    EXPECT_EQ(choices(), (std::vector<std::string>{"Expense \u00B7 Loyer", "Income \u00B7 Salaire"}));
    EXPECT_EQ(rules(), (std::vector<std::string>{"LOYER AGENCE | Expense \u00B7 Loyer"}));
    EXPECT_EQ(status(), "");
}

// The language is changed on the settings page itself, which asks for its lists once per
// visit: the picker and the rules are composed again in the new language. Off that page
// they wait for its next visit.
TEST_F(CategoryRulesControllerTest, AChangeOfLanguageOnTheSettingsPageComposesThemAgain) {
    make_categories();
    const auto categories = application::category_service::list_categories(database());
    ASSERT_TRUE(categories);
    const auto rent = std::ranges::find(*categories, std::string{"Loyer"}, &domain::Category::name);
    ASSERT_NE(rent, categories->end());
    ASSERT_TRUE(application::category_service::add_category_rule(database(), "loyer agence", rent->id()));
    window().set_current_page(MainWindow::Page::settings);
    load();
    EXPECT_EQ(rules(), (std::vector<std::string>{"LOYER AGENCE | D\u00E9pense \u00B7 Loyer"}));
    struct Case {
        int language;
        const char* expense;
        const char* income;
    };
    for (const Case& c : {Case{4, "Ausgabe", "Einnahme"}, Case{1, "Expense", "Income"}, Case{2, "Gasto", "Ingreso"},
                          Case{3, "Despesa", "Receita"}}) {
        window().set_language_index(c.language);
        runner().run_until_idle();
        EXPECT_EQ(choices(), (std::vector<std::string>{std::string(c.expense) + " \u00B7 Loyer",
                                                       std::string(c.income) + " \u00B7 Salaire"}))
            << c.language;
        EXPECT_EQ(rules(), (std::vector<std::string>{"LOYER AGENCE | " + std::string(c.expense) + " \u00B7 Loyer"}))
            << c.language;
    }
    window().set_current_page(MainWindow::Page::dashboard);
    window().set_language_index(4);
    EXPECT_TRUE(runner().jobs().empty());
}

// Two subcategories of one name in two groups: the picker and the rules table name each
// with its group, so the user can tell which one a rule takes.
TEST_F(CategoryRulesControllerTest, EachChoiceAndRuleNamesItsGroup) {
    make_household();
    auto home = application::category_service::add_category(database(), "Maison", CategoryKind::Expense);
    auto car = application::category_service::add_category(database(), "Voiture", CategoryKind::Expense);
    ASSERT_TRUE(home && car);
    auto home_misc =
        application::category_service::create_subcategory(database(), "Frais divers", home->id().to_string());
    auto car_misc =
        application::category_service::create_subcategory(database(), "Frais divers", car->id().to_string());
    ASSERT_TRUE(home_misc && car_misc);
    ASSERT_TRUE(application::category_service::add_category_rule(database(), "garage", car_misc->id()));
    load();
    EXPECT_EQ(choices(),
              (std::vector<std::string>{"Dépense \u00B7 Maison", "Dépense \u00B7 Maison \u203A Frais divers",
                                        "Dépense \u00B7 Voiture", "Dépense \u00B7 Voiture \u203A Frais divers"}));
    EXPECT_EQ(rules(), (std::vector<std::string>{"GARAGE | Dépense \u00B7 Voiture \u203A Frais divers"}));
}

TEST_F(CategoryRulesControllerTest, AddingChecksTheChoiceThenShowsTheServicesRefusal) {
    make_categories();
    load();
    window().set_category_rule_pattern("Agence");
    // No category chosen, or one beyond the offered list: nothing starts.
    for (const int choice : {-1, 2}) {
        window().add_category_rule("Agence", choice);
        EXPECT_EQ(status(), texts::choose_category_text);
        EXPECT_TRUE(runner().jobs().empty());
    }

    struct Case {
        std::string pattern;
        std::string status;
        std::vector<std::string> rules;
        std::string pattern_after;
    };
    const std::vector<Case> cases{
        {"a!", std::string{texts::rule_too_short_text}, {}, "a!"},
        {" Agence Centrale ", "", {"AGENCE CENTRALE | Dépense \u00B7 Loyer"}, ""},
        {"agence-centrale",
         std::string{texts::rule_conflict_text},
         {"AGENCE CENTRALE | Dépense \u00B7 Loyer"},
         "agence-centrale"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        window().set_category_rule_pattern(QString::fromStdString(c.pattern));
        window().add_category_rule(QString::fromStdString(c.pattern), choice_of("Dépense \u00B7 Loyer"));
        EXPECT_EQ(status(), "");
        runner().run_until_idle();
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(rules(), c.rules);
        EXPECT_EQ(window().get_category_rule_pattern().toStdString(), c.pattern_after);
    }
    // The duplicate's refusal goes as soon as another text is typed.
    ASSERT_EQ(status(), texts::rule_conflict_text);
    window().set_category_rule_pattern("agence-centrale 2");
    EXPECT_EQ(status(), "");

    // A category deleted since the list was shown.
    const int salary = choice_of("Revenu \u00B7 Salaire");
    run_sql("DELETE FROM categories WHERE name = 'Salaire'");
    window().add_category_rule("Prime", salary);
    runner().run_until_idle();
    EXPECT_EQ(status(), texts::category_missing_text);
}

// "Ajouter la règle" with no text is refused as a text of one letter is, under the field:
// on a form never used, in the field the last rule added has just emptied, and one typed in
// and emptied again. Nothing is stored. (The second press of a double click or of a double
// Return never reaches the window's handlers.)
TEST_F(CategoryRulesControllerTest, AnEmptyTextIsRefusedAtEveryPress) {
    make_categories();
    load();
    const int rent = choice_of("Dépense \u00B7 Loyer");
    const auto refused = [&](const char* pressed) {
        SCOPED_TRACE(std::string{"pressed with \""} + pressed + "\"");
        window().add_category_rule(QString::fromUtf8(pressed), rent);
        runner().run_until_idle();
        EXPECT_EQ(status(), texts::rule_too_short_text);
    };
    refused("");
    refused("  ");
    ASSERT_EQ(rules(), std::vector<std::string>{});
    window().set_category_rule_pattern("Agence");
    window().add_category_rule("Agence", rent);
    runner().run_until_idle();
    ASSERT_EQ(rules(), (std::vector<std::string>{"AGENCE | Dépense \u00B7 Loyer"}));
    ASSERT_EQ(window().get_category_rule_pattern(), QString());
    ASSERT_EQ(status(), "");
    refused("");
    refused("  ");
    window().set_category_rule_pattern("A");
    window().set_category_rule_pattern("");
    refused("");
    EXPECT_EQ(rules(), (std::vector<std::string>{"AGENCE | Dépense \u00B7 Loyer"}));
}

TEST_F(CategoryRulesControllerTest, DeletingARuleAlreadyGoneReloadsWithoutMessage) {
    make_categories();
    load();
    window().add_category_rule("Agence", 0);
    runner().run_until_idle();
    const RecordListModel* model = window().get_category_rules();
    ASSERT_TRUE(model != nullptr && model->count() == 1);
    const QString id = model->row<CategoryRuleData>(0).id;

    window().set_categories_status_text("old");
    window().delete_category_rule(id);
    // A second press while the first runs starts nothing.
    window().delete_category_rule(id);
    EXPECT_EQ(runner().jobs().size(), 1u);
    runner().run_until_idle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(rules(), std::vector<std::string>{});
    // Deleting it again, once gone, is what was wanted: no message.
    window().set_categories_status_text("old");
    window().delete_category_rule(id);
    runner().run_until_idle();
    EXPECT_EQ(status(), "");

    // An identifier that does not parse starts nothing and says nothing.
    window().set_categories_status_text("kept");
    window().delete_category_rule("not an id");
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(status(), "kept");
}

TEST_F(CategoryRulesControllerTest, TheChosenCategoryFollowsItsIdAcrossAReload) {
    make_categories();
    load();
    window().set_category_rule_choice_index(choice_of("Revenu \u00B7 Salaire"));
    // A category sorted before it would otherwise shift the choice onto another category.
    ASSERT_TRUE(application::category_service::add_category(database(), "Assurance", CategoryKind::Expense));
    load();
    EXPECT_EQ(window().get_category_rule_choice_index(), choice_of("Revenu \u00B7 Salaire"));
    window().add_category_rule("Prime annuelle", window().get_category_rule_choice_index());
    window().add_category_rule("Prime annuelle", window().get_category_rule_choice_index());
    runner().run_until_idle();
    EXPECT_EQ(status(), "") << "a double press adds one rule and reports no duplicate";
    EXPECT_EQ(rules(), std::vector<std::string>{"PRIME ANNUELLE | Revenu \u00B7 Salaire | income"});
    // The chosen category deleted: nothing is chosen rather than a neighbour.
    run_sql("DELETE FROM category_rules");
    run_sql("DELETE FROM categories WHERE name = 'Salaire'");
    load();
    EXPECT_EQ(window().get_category_rule_choice_index(), -1);
}

TEST_F(CategoryRulesControllerTest, AFailedLoadShowsItsLineAndKeepsTheList) {
    load();
    EXPECT_EQ(status(), texts::categories_load_failed_text);
    EXPECT_EQ(window().get_category_rules()->count(), 0);
}

TEST_F(CategoryRulesControllerTest, AResultForAClosedWindowIsDropped) {
    make_categories();
    // While the window exists, the load's one posted result fills it.
    window().load_category_rules();
    runner().jobs().run_all();
    ASSERT_EQ(runner().ui().size(), 1u);
    runner().ui().run_all();
    EXPECT_EQ(choices().size(), 2u);

    // Once it is gone, the same result still arrives, touches nothing (the sanitizer run
    // fails on any use of the destroyed window) and starts nothing.
    window().load_category_rules();
    runner().jobs().run_all();
    close_window();
    EXPECT_EQ(runner().ui().run_all(), 1u);
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_TRUE(runner().ui().empty());
}

TEST(RuleRows, NameTheCategoryOrLeaveTheLabelEmpty) {
    const auto home = domain::EntityId::generate();
    const auto salary = *domain::Category::create(domain::EntityId::generate(), home, "Salaire", CategoryKind::Income);
    const auto kept = *domain::CategoryRule::create(domain::EntityId::generate(), home, "paie", salary.id());
    const auto orphan =
        *domain::CategoryRule::create(domain::EntityId::generate(), home, "autre", domain::EntityId::generate());
    const auto rows = texts::rule_rows({kept, orphan}, {salary}, DataLanguage::Portuguese);
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].category_label.toStdString(), "Receita \u00B7 Personalizadas \u203A Salaire");
    EXPECT_TRUE(rows[0].is_income);
    EXPECT_EQ(rows[0].id.toStdString(), kept.id().to_string());
    EXPECT_EQ(rows[1].category_label, QString());
    EXPECT_FALSE(rows[1].is_income);
    EXPECT_EQ(rows[1].pattern.toStdString(), "AUTRE");
    EXPECT_EQ(texts::category_kind_label(salary, {salary}, data_language(7)),
              "Revenu \u00B7 Personnalisées \u203A Salaire");
    EXPECT_EQ(texts::category_kind_label(salary, {salary}, DataLanguage::German),
              "Einnahme \u00B7 Benutzerdefiniert \u203A Salaire");
}

TEST(RuleErrorText, TellsTheRefusalsApart) {
    using application::ApplicationError;
    using Kind = ApplicationError::Kind;
    const std::vector<std::pair<ApplicationError, std::string_view>> cases{
        {domain::DomainError{domain::DomainError::Kind::InvalidCategoryRulePattern}, texts::rule_too_short_text},
        {domain::DomainError{domain::DomainError::Kind::InvalidCategoryName}, texts::rule_not_saved_text},
        {Kind::CategoryNotInHousehold, texts::category_missing_text},
        {Kind::CategoryRuleConflict, texts::rule_conflict_text},
        {Kind::HouseholdNotFound, texts::rule_not_saved_text},
        {Kind::Repository, texts::rule_not_saved_text},
    };
    for (const auto& [error, text] : cases) {
        EXPECT_EQ(texts::rule_error_text(error, DataLanguage::French), text) << error.debug();
    }
}

}  // namespace
}  // namespace quillmoor::app
