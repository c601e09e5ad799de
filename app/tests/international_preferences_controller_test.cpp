/*
 * Drives the settings window's save request and checks what it leaves in the database, the state
 * file and the window. A request becomes a job in the runner's job queue, and its answer comes
 * back through a second queue for the interface. Tests step these queues by hand to fix an
 * interleaving, or drain both with run_until_idle. The fixture's hook records each language code
 * the controller asks to apply, so the recorded list shows which answers took effect.
 */
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "app_state.hpp"
#include "controller_fixture.hpp"
#include "controllers/settings/international_preferences_controller.hpp"
#include "quillmoor/storage/international_preferences.hpp"

namespace quillmoor::app {
namespace {

using controllers::InternationalPreferencesController;
namespace preferences = controllers::international_preferences;

class InternationalPreferencesControllerTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        state_file_ = root() / "Quillmoor" / "app-state.json";
        // Comes last, because the controller is constructed with the state file's path.
        start();
    }
    void start() {
        preferences::UiHooks hooks{[this](std::string_view code) { languages_.emplace_back(code); }};
        controller_.emplace(context(), database(), state_file_, std::move(hooks));
        controller_->register_callbacks();
    }
    // The stored language, locale and main currency code, in that order. A failed load is reported
    // with EXPECT, since ASSERT cannot return from a non-void function, and the empty list then
    // fails the caller's comparison too.
    std::vector<std::string> stored() {
        auto values = storage::international_preferences::load(database());
        EXPECT_TRUE(values.has_value());
        if (!values) return {};
        return {values->language(), values->locale(), values->main_currency().code()};
    }
    std::string error_line() { return window().get_preferences_error_text().toStdString(); }

    std::filesystem::path state_file_;
    std::vector<std::string> languages_;
    // Declared after languages_ so that it is destroyed first: its hook writes into that list
    // through this.
    std::optional<InternationalPreferencesController> controller_;
};

TEST_F(InternationalPreferencesControllerTest, IndexesOutsideTheTablesAreIgnoredWithoutAMessage) {
    // Each triple puts a single index out of range, just past the end or at -1, so no refusal can
    // be credited to another index. The tables hold five languages, five locales and seven
    // currencies.
    const std::vector<std::tuple<int, int, int>> ignored{{5, 0, 0},  {0, 5, 0},  {0, 0, 7},
                                                         {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    for (const auto& [language, locale, currency] : ignored) {
        window().save_international_preferences(language, locale, currency);
        EXPECT_FALSE(preferences::from_indexes(language, locale, currency).has_value());
    }
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(error_line(), "");
    // Every combination inside the tables is allowed, language and format independently.
    window().save_international_preferences(4, 0, 6);
    EXPECT_EQ(runner().jobs().size(), 1u);
}

TEST_F(InternationalPreferencesControllerTest, ASavedChoiceSwitchesTheLanguageAndTheMainCurrencyOnly) {
    EXPECT_EQ(stored(), (std::vector<std::string>{"fr", "fr-FR", "EUR"}));
    // A leftover message, which the successful save has to clear.
    window().set_preferences_error_text("old");
    window().set_language_index(1);
    window().save_international_preferences(1, 2, 3);
    runner().run_until_idle();
    EXPECT_EQ(stored(), (std::vector<std::string>{"en", "es-ES", "CHF"}));
    auto state = app_state::read(state_file_);
    ASSERT_TRUE(state.has_value());
    EXPECT_EQ(state->language, "en");
    EXPECT_EQ(languages_, std::vector<std::string>{"en"});
    EXPECT_EQ(window().get_main_currency().toStdString(), "CHF");
    EXPECT_EQ(error_line(), "");
    // The regional format is stored for the next start; the choice keeps showing it.
    EXPECT_EQ(window().get_regional_format_choice(), 0);
}

TEST_F(InternationalPreferencesControllerTest, OnlyTheLastOfTheRequestsMadeDuringASaveIsCarriedOutAndAnswered) {
    window().save_international_preferences(1, 1, 1);  // English
    ASSERT_TRUE(runner().jobs().run_next());           // saved; its answer still on the way
    window().save_international_preferences(4, 4, 4);  // German
    window().save_international_preferences(2, 2, 2);  // Spanish
    // The job still runs but writes nothing, as a newer request was made after it; the database
    // keeps English's values.
    ASSERT_TRUE(runner().jobs().run_next());           // German: outdated when it gets the lock
    EXPECT_EQ(stored(), (std::vector<std::string>{"en", "en-US", "USD"}));
    ASSERT_TRUE(runner().jobs().run_next());
    EXPECT_EQ(stored(), (std::vector<std::string>{"es", "es-ES", "GBP"}));
    // English's answer arrives after the newer requests and is ignored.
    EXPECT_EQ(runner().ui().size(), 2u);
    // Two answers wait, English's and Spanish's, since the outdated German job posted none. Only
    // Spanish's reaches the hook.
    runner().ui().run_all();
    EXPECT_EQ(languages_, std::vector<std::string>{"es"});
    EXPECT_EQ(window().get_main_currency().toStdString(), "GBP");
}

TEST_F(InternationalPreferencesControllerTest, AFailedSavePutsTheChoicesBackToTheStoredValues) {
    // Changes the row behind the controller's back, so the values put back can only come from a
    // fresh read. It must precede the trigger, which would refuse this update as well.
    run_sql("UPDATE international_preferences SET language = 'pt', locale = 'de-DE', main_currency = 'JPY'");
    run_sql(
        "CREATE TRIGGER refuse_preferences BEFORE UPDATE ON international_preferences "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    window().set_language_index(1);
    window().set_currency_index(1);
    window().save_international_preferences(1, 1, 1);
    runner().run_until_idle();
    EXPECT_EQ(error_line(), "Impossible d’enregistrer les préférences.");
    // What the file holds applies whole, its language's catalogue included.
    EXPECT_EQ(window().get_language_index(), 3);
    EXPECT_EQ(window().get_regional_format_choice(), 4);
    EXPECT_EQ(window().get_currency_index(), 6);
    EXPECT_EQ(languages_, std::vector<std::string>{"pt"});
    EXPECT_EQ(window().get_main_currency().toStdString(), "JPY");
    // A refused database write leaves the state file uncreated.
    EXPECT_FALSE(std::filesystem::exists(state_file_));
}

TEST_F(InternationalPreferencesControllerTest, AStateFileThatCannotBeWrittenKeepsTheNewChoicesWithTheMessage) {
    // The database write succeeds and only the state file fails, so the message appears although
    // the choices are stored.
    std::filesystem::create_directories(state_file_);  // a folder where the file should be
    window().set_language_index(2);
    window().save_international_preferences(2, 3, 5);
    runner().run_until_idle();
    EXPECT_EQ(stored(), (std::vector<std::string>{"es", "pt-PT", "BRL"}));
    EXPECT_EQ(error_line(), "Impossible d’enregistrer les préférences.");
    // The file took the new values: they show, and the catalogue follows the stored language.
    EXPECT_EQ(window().get_language_index(), 2);
    EXPECT_EQ(window().get_regional_format_choice(), 3);
    EXPECT_EQ(window().get_currency_index(), 5);
    EXPECT_EQ(languages_, std::vector<std::string>{"es"});
}

TEST_F(InternationalPreferencesControllerTest, AnAnswerForAClosedWindowIsDropped) {
    window().save_international_preferences(1, 1, 1);
    runner().jobs().run_all();
    close_window();
    // The pending answer is still run and counted, but it finds its window closed and calls no
    // hook.
    EXPECT_EQ(runner().ui().run_all(), 1u);
    EXPECT_TRUE(languages_.empty());
}

TEST(InternationalPreferencesCodes, UnknownCodesCountAsTheFirstEntry) {
    EXPECT_EQ(preferences::index_of(preferences::locale_codes, "de-DE"), 4);
    EXPECT_EQ(preferences::index_of(preferences::main_currency_codes, "JPY"), 6);
    // An unknown code gives 0 rather than -1, so the result alone cannot tell it from the first
    // entry.
    EXPECT_EQ(preferences::index_of(preferences::main_currency_codes, "XAF"), 0);
    // Codes are matched by exact case: "de-DE" gives 4, while "de-de" is unknown.
    EXPECT_EQ(preferences::index_of(preferences::locale_codes, "de-de"), 0);
}

}  // namespace
}  // namespace quillmoor::app
