#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "backend_messages.hpp"
#include "controller_fixture.hpp"
#include "controllers/settings/household_controller.hpp"
#include "quillmoor/application/household_service.hpp"

namespace quillmoor::app {
namespace {

using application::ApplicationError;
using controllers::HouseholdController;
namespace texts = controllers::household_controller;

class HouseholdControllerTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        auto household = application::household_service::create_household(database(), "Foyer");
        ASSERT_TRUE(household.has_value());
        household_id_ = household->id().to_string();
        controller_.emplace(context(), database());
        controller_->register_callbacks();
    }

    std::string add_stored_person(const std::string& id, const std::string& name) {
        // clang-format off
        run_sql("INSERT INTO persons (id, household_id, display_name) VALUES "
                "('" + id + "', '" + household_id_ + "', '" + name + "')");
        // clang-format on
        return id;
    }
    std::vector<std::string> stored_names() {
        return column("SELECT display_name AS v FROM persons ORDER BY display_name, id");
    }
    std::vector<std::string> shown_names() {
        std::vector<std::string> names;
        const RecordListModel* model = window().get_persons();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            names.push_back(model->row<PersonData>(i).name.toStdString());
        }
        return names;
    }
    std::string status() { return window().get_persons_status_text().toStdString(); }

    std::string household_id_;
    std::optional<HouseholdController> controller_;
};

constexpr const char* ann_id = "aaaaaaaa-0000-4000-8000-000000000001";
constexpr const char* bob_id = "bbbbbbbb-0000-4000-8000-000000000002";

TEST_F(HouseholdControllerTest, AddedNamesAreValidatedAndTrimmed) {
    add_stored_person(ann_id, "Ann");
    const std::string hundred(100, 'n');
    const std::string hundred_and_one(101, 'n');
    // name typed, error line, names stored afterwards besides Ann
    const std::vector<std::tuple<std::string, std::string, std::vector<std::string>>> cases{
        {"  Zoé \t", "", {"Zoé"}},
        {"", std::string(texts::name_length_text), {}},
        {"   ", std::string(texts::name_length_text), {}},
        {hundred_and_one, std::string(texts::name_length_text), {}},
        {hundred, "", {hundred}},
        // The list could not tell two users of one name apart.
        {"Ann", std::string(texts::name_taken_text), {}},
        {" a N n ", std::string(texts::name_taken_text), {}},
        {"Anna", "", {"Anna"}},
    };
    for (const auto& [typed, error, added] : cases) {
        SCOPED_TRACE(typed);
        run_sql("DELETE FROM persons WHERE id <> '" + std::string(ann_id) + "'");
        window().set_add_person_form_open(true);
        window().set_new_person_name(QString::fromStdString(typed));
        window().add_person(QString::fromStdString(typed));
        EXPECT_TRUE(window().get_persons_busy());
        runner().run_until_idle();
        EXPECT_FALSE(window().get_persons_busy());
        EXPECT_EQ(status(), error);
        std::vector<std::string> expected{"Ann"};
        expected.insert(expected.end(), added.begin(), added.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(stored_names(), expected);
        // A refused name keeps the form and the typed text for correction.
        EXPECT_EQ(window().get_add_person_form_open(), !error.empty());
        EXPECT_EQ(window().get_new_person_name().toStdString(), error.empty() ? "" : typed);
        if (error.empty()) {
            EXPECT_EQ(shown_names(), expected);
        }
    }
}

TEST_F(HouseholdControllerTest, ClosingTheAddFormTakesItsRefusalAway) {
    add_stored_person(ann_id, "Ann");
    window().set_add_person_form_open(true);
    window().add_person(QStringLiteral("   "));
    runner().run_until_idle();
    ASSERT_EQ(status(), texts::name_length_text);
    window().set_add_person_form_open(false);
    EXPECT_EQ(status(), "");
    // Nor does it come back with the next list, the form opened again.
    window().set_add_person_form_open(true);
    window().load_household_persons();
    runner().run_until_idle();
    EXPECT_EQ(status(), "");
}

// A refused name's refusal stands under the name until the name is mended: a visit to another
// tab and back reloads the list, and the refusal stays, said in the window's language at
// every change of it; a name still at fault keeps it, one that reads keeps it no more.
TEST_F(HouseholdControllerTest, ANamesRefusalIsKeptUntilTheNameIsMended) {
    add_stored_person(ann_id, "Ann");
    struct Case {
        const char* name;
        std::string refused;
        std::string_view text;
        std::vector<std::string_view> lines;  // en, pt
        std::string still_wrong;
        std::string mended;
    };
    const Case cases[] = {
        {"too long",
         std::string(101, 'n'),
         texts::name_length_text,
         {"Enter a user name of 1 to 100 characters.", "Introduza um nome de utilizador com 1 a 100 caracteres."},
         std::string(102, 'n'),
         std::string(100, 'n')},
        {"empty", "", texts::name_length_text, {"Enter a user name of 1 to 100 characters."}, "  ", "Bea"},
        {"already used",
         "ann",
         texts::name_taken_text,
         {"A user already has this name. Choose another one.", "Já existe um utilizador com este nome. Escolha outro."},
         "A NN",
         "Anne"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().set_language_index(0);
        window().set_add_person_form_open(true);
        window().set_new_person_name(QString::fromStdString(c.refused));
        window().add_person(QString::fromStdString(c.refused));
        runner().run_until_idle();
        ASSERT_EQ(status(), c.text);
        // Another tab and back: the section loads its list again.
        window().load_household_persons();
        EXPECT_EQ(status(), c.text);
        runner().run_until_idle();
        EXPECT_EQ(status(), c.text);
        const int languages[] = {1, 3};
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            window().set_language_index(languages[i]);
            window().load_household_persons();
            runner().run_until_idle();
            EXPECT_EQ(translate_backend_message(status(), language_slot(data_language(languages[i]))), c.lines[i]);
        }
        window().set_new_person_name(QString::fromStdString(c.still_wrong));
        EXPECT_EQ(status(), c.text);
        window().set_new_person_name(QString::fromStdString(c.mended));
        EXPECT_EQ(status(), "");
        window().load_household_persons();
        runner().run_until_idle();
        EXPECT_EQ(status(), "");
        window().set_add_person_form_open(false);
    }
    EXPECT_EQ(stored_names(), std::vector<std::string>{"Ann"});
}

// A held refusal is told by its field and its kind, never by its words: a name read alike the
// one refused stays taken, a name of the right length mends a length refusal, and a refusal
// under no name field is not one that a name typed mends.
TEST(HouseholdNameMended, GoesByTheFieldAndKindOfTheRefusal) {
    using Field = texts::PersonsRefusedField;
    using Kind = ApplicationError::Kind;
    const auto held = [](Field field, controllers::common::ErrorKind kind) {
        controllers::common::HeldText text;
        text.field = static_cast<int>(field);
        text.kind = kind;
        text.refusal = true;
        return text;
    };
    const auto taken = held(Field::name, Kind::PersonNameTaken);
    const auto length = held(Field::name, domain::DomainError::Kind::InvalidPersonName);
    struct Case {
        const char* name;
        controllers::common::HeldText held;
        std::string typed;
        bool mended;
    };
    const Case cases[] = {
        {"taken, read alike", taken, "A NN", false},
        {"taken, of the right length and read alike", taken, "ann", false},
        {"taken, another name", taken, "Anne", true},
        {"too long, still", length, std::string(101, 'n'), false},
        {"too long, mended", length, "Bea", true},
        {"a deletion's refusal", held(Field::none, Kind::PersonNameTaken), "Bea", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts::name_mended(c.held, "Ann", c.typed), c.mended);
    }
}

// A name typed in the form, closed without adding, is not there when the form opens again:
// new typing would be appended to it.
TEST_F(HouseholdControllerTest, TheAddFormOpensAgainEmpty) {
    add_stored_person(ann_id, "Ann");
    window().set_add_person_form_open(true);
    window().set_new_person_name(QStringLiteral("Bo"));
    window().set_add_person_form_open(false);
    window().set_add_person_form_open(true);
    EXPECT_EQ(window().get_new_person_name().toStdString(), "");
}

TEST_F(HouseholdControllerTest, EachFailureShowsItsFrenchText) {
    using Kind = ApplicationError::Kind;
    const std::vector<std::pair<ApplicationError, std::string_view>> cases{
        {domain::DomainError::too_long(domain::DomainError::Kind::InvalidPersonName, 100), texts::name_length_text},
        {Kind::PersonNameTaken, texts::name_taken_text},
        {domain::DomainError::too_long(domain::DomainError::Kind::InvalidHouseholdName, 100),
         texts::update_failed_text},
        {Kind::LastPerson, texts::last_person_text},
        {Kind::PersonNotFound, texts::not_found_text},
        {Kind::PersonInUse, texts::in_use_text},
        {Kind::HouseholdNotFound, texts::update_failed_text},
        {Kind::Repository, texts::update_failed_text},
    };
    for (const auto& [error, text] : cases) {
        EXPECT_EQ(texts::error_text(error, DataLanguage::French), text) << error.debug();
    }
    EXPECT_EQ(texts::last_person_text, "Quillmoor doit conserver au moins un utilisateur.");
    EXPECT_EQ(texts::in_use_text,
              "Cet utilisateur possède des comptes ou des éléments de patrimoine : confiez-les à un autre utilisateur "
              "ou supprimez-les d’abord.");
}

TEST_F(HouseholdControllerTest, AnEmptyHouseholdLeadsToTheUsersSectionAndItsFirstPersonBack) {
    int accounts_loads = 0;
    int dashboard_loads = 0;
    window().on_load_accounts([&] { ++accounts_loads; });
    window().on_refresh_dashboard([&] { ++dashboard_loads; });
    window().load_household_persons();
    runner().run_until_idle();
    EXPECT_TRUE(window().get_persons_required());
    EXPECT_EQ(window().get_current_page(), MainWindow::Page::settings);
    EXPECT_EQ(window().get_settings_section(), MainWindow::SettingsSection::users);

    window().set_add_person_form_open(true);
    window().set_new_person_name("Ann");
    window().add_person(" Ann ");
    runner().run_until_idle();
    EXPECT_EQ(shown_names(), std::vector<std::string>{"Ann"});
    EXPECT_FALSE(window().get_persons_required());
    EXPECT_FALSE(window().get_add_person_form_open());
    EXPECT_TRUE(window().get_new_person_name().isEmpty());
    EXPECT_EQ(window().get_current_page(), MainWindow::Page::dashboard);
    EXPECT_EQ(accounts_loads, 1);
    EXPECT_EQ(dashboard_loads, 1);

    // A second person is no first one: the page stays; only what shows owners and is on
    // view reloads (the side bar's accounts), and a deletion likewise.
    window().set_current_page(MainWindow::Page::settings);
    window().add_person("Bob");
    runner().run_until_idle();
    EXPECT_EQ(window().get_current_page(), MainWindow::Page::settings);
    EXPECT_EQ(accounts_loads, 2);
    EXPECT_EQ(dashboard_loads, 1);
    const RecordListModel* shown = window().get_persons();
    ASSERT_NE(shown, nullptr);
    window().delete_person(shown->row<PersonData>(1).id);
    runner().run_until_idle();
    EXPECT_EQ(shown_names(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(accounts_loads, 3);
    // A refused deletion changes nothing: nothing reloads.
    window().delete_person(window().get_persons()->row<PersonData>(0).id);
    runner().run_until_idle();
    EXPECT_EQ(status(), texts::last_person_text);
    EXPECT_EQ(accounts_loads, 3);
}

TEST_F(HouseholdControllerTest, DeletionsRefusedByTheHouseholdRulesKeepTheList) {
    add_stored_person(ann_id, "Ann");
    add_stored_person(bob_id, "Bob");
    // clang-format off
    run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
            "('cccccccc-0000-4000-8000-000000000003', '" + household_id_ + "', 'Compte', 'checking', 'EUR')");
    run_sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES "
            "('cccccccc-0000-4000-8000-000000000003', '" + std::string(bob_id) + "', 0)");
    // clang-format on
    window().load_household_persons();
    runner().run_until_idle();

    // Bob owns the account: his deletion is said under his row; an unknown well-formed id
    // names no one, and no row.
    struct Refused {
        std::string id;
        std::string_view text;
        std::string row;
    };
    const std::vector<Refused> refused{
        {bob_id, texts::in_use_text, bob_id},
        {"dddddddd-0000-4000-8000-000000000004", texts::not_found_text, ""},
    };
    for (const auto& [id, text, row] : refused) {
        window().delete_person(QString::fromStdString(id));
        runner().run_until_idle();
        EXPECT_EQ(status(), text) << id;
        EXPECT_EQ(window().get_persons_refused_id().toStdString(), row) << id;
        EXPECT_FALSE(window().get_persons_busy());
        EXPECT_EQ(shown_names(), (std::vector<std::string>{"Ann", "Bob"}));
    }
    // Any other word of the section takes the row's refusal away: a reload.
    window().delete_person(QString::fromStdString(bob_id));
    runner().run_until_idle();
    ASSERT_EQ(window().get_persons_refused_id().toStdString(), bob_id);
    window().load_household_persons();
    runner().run_until_idle();
    EXPECT_EQ(window().get_persons_refused_id().toStdString(), "");

    window().delete_person(ann_id);
    runner().run_until_idle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window().get_persons_refused_id().toStdString(), "");
    EXPECT_EQ(shown_names(), std::vector<std::string>{"Bob"});

    run_sql("DELETE FROM account_owners");
    window().delete_person(bob_id);
    runner().run_until_idle();
    EXPECT_EQ(status(), texts::last_person_text);
    EXPECT_EQ(window().get_persons_refused_id().toStdString(), bob_id);
    EXPECT_EQ(stored_names(), std::vector<std::string>{"Bob"});
}

TEST_F(HouseholdControllerTest, AMalformedIdentifierIsRefusedAtOnceWithoutATask) {
    window().set_persons_busy(false);
    window().delete_person("not-an-id");
    EXPECT_EQ(status(), texts::not_found_text);
    EXPECT_FALSE(window().get_persons_busy());
    EXPECT_TRUE(runner().jobs().empty());
}

TEST_F(HouseholdControllerTest, WithoutAHouseholdTheListCannotBeShown) {
    run_sql("DELETE FROM categories");
    run_sql("DELETE FROM households");
    window().load_household_persons();
    runner().run_until_idle();
    EXPECT_EQ(status(), texts::update_failed_text);
    EXPECT_FALSE(window().get_persons_busy());
    EXPECT_FALSE(window().get_persons_required());
}

// Which list the section ends with when a load and a write overlap: each ordering of the
// jobs (when each reads) and of their posted results (when each is shown).
TEST_F(HouseholdControllerTest, AWritesListSupersedesLoadsStartedBeforeOrDuringIt) {
    struct Case {
        const char* name;
        bool load_first;                 // the load is asked for before the addition
        std::vector<std::size_t> jobs;   // job indexes to run, in order (0 the oldest left)
        std::vector<std::size_t> shown;  // posted results to run, in order
    };
    const Case cases[] = {
        {"load read first, shown last", true, {0, 0}, {1, 0}},
        {"load read first, shown first", true, {0, 0}, {0, 0}},
        {"load read after the addition, shown last", true, {1, 0}, {1, 0}},
        {"load asked during the addition, read first, shown last", false, {1, 0}, {1, 0}},
        {"load asked during the addition, shown first", false, {0, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run_sql("DELETE FROM persons");
        window().set_persons(std::vector<PersonData>{});
        window().set_persons_required(true);
        window().set_current_page(MainWindow::Page::settings);
        if (c.load_first) window().load_household_persons();
        window().add_person("Ann");
        if (!c.load_first) window().load_household_persons();
        ASSERT_EQ(runner().jobs().size(), 2u);
        for (const std::size_t index : c.jobs) ASSERT_TRUE(runner().jobs().run(index));
        ASSERT_EQ(runner().ui().size(), 2u);
        for (const std::size_t index : c.shown) ASSERT_TRUE(runner().ui().run(index));
        EXPECT_EQ(shown_names(), std::vector<std::string>{"Ann"});
        EXPECT_FALSE(window().get_persons_required());
        EXPECT_FALSE(window().get_persons_busy());
        EXPECT_EQ(window().get_current_page(), MainWindow::Page::dashboard);
    }
    // A load asked after the write's result is shown counts again.
    run_sql("DELETE FROM persons");
    window().load_household_persons();
    runner().run_until_idle();
    EXPECT_TRUE(shown_names().empty());
    EXPECT_TRUE(window().get_persons_required());
}

TEST_F(HouseholdControllerTest, OneWriteRunsAtATimeAndOnlyTheLatestLoadIsShown) {
    add_stored_person(ann_id, "Ann");
    window().add_person("Bob");
    // A second addition and a deletion while it runs start nothing.
    window().add_person("Cleo");
    window().delete_person(ann_id);
    EXPECT_EQ(runner().jobs().size(), 1u);
    runner().run_until_idle();
    EXPECT_EQ(stored_names(), (std::vector<std::string>{"Ann", "Bob"}));
    // The write is over: the next one runs.
    window().add_person("Cleo");
    runner().run_until_idle();
    EXPECT_EQ(stored_names(), (std::vector<std::string>{"Ann", "Bob", "Cleo"}));

    // Two loads around a change made elsewhere: the older result, shown last, is dropped.
    window().load_household_persons();
    runner().jobs().run_next();
    add_stored_person("eeeeeeee-0000-4000-8000-000000000005", "Dan");
    window().load_household_persons();
    runner().jobs().run_next();
    ASSERT_TRUE(runner().ui().run(1));
    EXPECT_FALSE(window().get_persons_busy());
    ASSERT_TRUE(runner().ui().run(0));
    EXPECT_EQ(shown_names(), (std::vector<std::string>{"Ann", "Bob", "Cleo", "Dan"}));
}

TEST_F(HouseholdControllerTest, NothingIsAppliedAfterTheWindowIsGone) {
    add_stored_person(ann_id, "Ann");
    window().add_person("Cleo");
    runner().jobs().run_all();
    close_window();
    EXPECT_EQ(runner().ui().run_all(), 1u);
    EXPECT_EQ(stored_names(), (std::vector<std::string>{"Ann", "Cleo"}));
}

}  // namespace
}  // namespace quillmoor::app
