#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend_messages.hpp"
#include "controller_fixture.hpp"
#include "controllers/accounts_controller.hpp"
#include "controllers/accounts_controller/account_history.hpp"
#include "controllers/accounts_controller/account_rows.hpp"
#include "controllers/accounts_controller/accounts_view.hpp"
#include "controllers/settings/international_preferences_controller.hpp"
#include "format.hpp"
#include "kept_refusals_support.hpp"
#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/account.hpp"

namespace quillmoor::app {
namespace {

using controllers::AccountsController;
namespace texts = controllers::accounts_controller;

const domain::CalendarDate today = *domain::CalendarDate::from_ymd(2026, 3, 31);

domain::Currency currency(std::string_view code) { return *domain::Currency::parse(code); }

class AccountsControllerTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        ASSERT_TRUE(application::household_service::create_household(database(), "Foyer"));
        auto ann = application::household_service::add_person(database(), "Ann");
        auto bob = application::household_service::add_person(database(), "Bob");
        ASSERT_TRUE(ann && bob);
        ann_ = ann->id();
        bob_ = bob->id();
        window().set_main_currency("EUR");
        AccountsController{context(), database(), [] { return today; },
                           [this](const QString& text) { copied_.push_back(text.toStdString()); }}
            .register_callbacks();
    }

    std::string stored_account(const std::string& name, std::string_view code = "EUR", std::int64_t opening = 0,
                               std::vector<domain::EntityId> owners = {}) {
        if (owners.empty()) owners = {ann_};
        auto created = application::account_service::create_account(
            database(), {name, domain::AccountType::Checking, currency(code), std::move(owners), ""},
            domain::Money{currency(code), opening}, today);
        EXPECT_TRUE(created.has_value());
        return created ? created->id().to_string() : std::string();
    }
    void load() {
        window().load_accounts();
        runner().run_until_idle();
    }
    // The page's members that the window names generically.
    controllers::accounts_controller::AccountsView page() { return controllers::accounts_controller::view(window()); }
    std::vector<std::string> row_names() {
        std::vector<std::string> names;
        const RecordListModel* model = window().get_accounts();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            names.push_back(model->row<AccountData>(i).name.toStdString());
        }
        return names;
    }
    AccountData row(int i) { return window().get_accounts()->row<AccountData>(i); }
    int row_of(const std::string& id) {
        const RecordListModel* model = window().get_accounts();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            if (model->row<AccountData>(i).id.toStdString() == id) return i;
        }
        return -1;
    }
    std::string status() { return window().get_accounts_status_text().toStdString(); }
    std::string money(std::int64_t minor, std::string_view code = "EUR") {
        return format::format_money(minor, code, format::current_locale());
    }
    void tick(const domain::EntityId& person) {
        window().refresh_owner_options(QString::fromStdString(person.to_string()));
    }

    domain::EntityId ann_ = domain::EntityId::generate();
    domain::EntityId bob_ = domain::EntityId::generate();
    std::vector<std::string> copied_;
};

TEST_F(AccountsControllerTest, TheListShowsBalancesOwnersGapsAndTotalsPerCurrency) {
    const std::string joint = stored_account("Joint", "EUR", 10000, {bob_, ann_});
    stored_account("Livret", "EUR", -2550);
    stored_account("Swiss", "CHF");
    posted(joint, "2026-01-10", 500);
    // clang-format off
    run_sql("INSERT INTO account_reconciliations VALUES "
            "('eeeeeeee-0000-4000-8000-000000000001', '" + joint + "', '2026-01-31', 999, 'EUR')");
    // clang-format on
    load();

    EXPECT_FALSE(page().busy());
    EXPECT_EQ(row_names(), (std::vector<std::string>{"Joint", "Livret", "Swiss"}));
    EXPECT_EQ(row(0).owners_text.toStdString(), "Ann, Bob");
    EXPECT_EQ(row(0).balance_text.toStdString(), format::format_grouped_amount(10500, "EUR", format::current_locale()));
    EXPECT_EQ(row(0).reconciliation_gap_date.toStdString(),
              format::format_date(*domain::CalendarDate::from_ymd(2026, 1, 31)));
    EXPECT_EQ(row(1).balance_sign, -1);
    EXPECT_EQ(row(1).reconciliation_gap_date, QString());
    EXPECT_EQ(row(2).balance_sign, 0);
    EXPECT_EQ(row(2).type_label.toStdString(), "Courant");
    EXPECT_TRUE(page().reconciliation_mismatch());

    EXPECT_EQ(page().dashboard_account_count().toStdString(), "3");
    EXPECT_TRUE(page().dashboard_several_currencies());
    EXPECT_EQ(page().dashboard_balances().toStdString(), money(7950) + " · " + money(0, "CHF"));
    const RecordListModel* totals = window().get_account_totals();
    ASSERT_EQ(totals->count(), 2);
    EXPECT_EQ(totals->row<AccountTotalData>(1).currency.toStdString(), "CHF");
    EXPECT_FALSE(totals->row<AccountTotalData>(1).plural);
    EXPECT_EQ(totals->row<AccountTotalData>(0).count_text.toStdString(), "2");
    EXPECT_TRUE(totals->row<AccountTotalData>(0).plural);
    EXPECT_EQ(window().get_account_choices()->count(), 3);
}

// The balance card and the totals read the main currency first, then the others by code,
// as every other figure per currency does.
TEST_F(AccountsControllerTest, TheBalancesPutTheMainCurrencyFirst) {
    stored_account("Euro", "EUR", 100);
    stored_account("Swiss", "CHF", 200);
    stored_account("Dollar", "USD", 300);
    const auto amount = [this](std::string_view code) {
        return code == "EUR" ? money(100) : code == "CHF" ? money(200, "CHF") : money(300, "USD");
    };
    struct Case {
        const char* main_currency;
        std::vector<std::string_view> order;
    };
    const std::vector<Case> cases{
        {"EUR", {"EUR", "CHF", "USD"}},
        {"USD", {"USD", "CHF", "EUR"}},
        {"CHF", {"CHF", "EUR", "USD"}},
        {"GBP", {"CHF", "EUR", "USD"}},  // no account in it: by code
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.main_currency);
        window().set_main_currency(c.main_currency);
        load();
        std::string caption;
        for (const auto code : c.order) caption += (caption.empty() ? "" : " · ") + amount(code);
        EXPECT_EQ(page().dashboard_balances().toStdString(), caption);
        const RecordListModel* totals = window().get_account_totals();
        ASSERT_EQ(totals->count(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(totals->row<AccountTotalData>(i).currency.toStdString(), c.order[i]);
    }
}

// A stored opening fills its field as every screen writes amounts: grouped, the minus sign
// "−", and it saves back unchanged.
TEST_F(AccountsControllerTest, AStoredOpeningIsGroupedInItsField) {
    stored_account("Joint", "EUR", -123456789);
    stored_account("Yen", "JPY", 1234567);
    load();
    window().edit_account(row(0).id);
    runner().run_until_idle();
    EXPECT_EQ(window().get_account_editor_opening_balance(), QStringLiteral("\u22121 234 567,89"));
    window().edit_account(row(1).id);
    runner().run_until_idle();
    EXPECT_EQ(window().get_account_editor_opening_balance(), QStringLiteral("1 234 567"));
}

TEST_F(AccountsControllerTest, OnlyTheNewestListLoadIsShown) {
    stored_account("First");
    window().load_accounts();
    stored_account("Second");
    window().load_accounts();
    // The newer load answers first; the older one, arriving later, is dropped.
    runner().jobs().run(1);
    runner().ui().run_all();
    EXPECT_EQ(row_names(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_FALSE(page().busy());
    runner().run_until_idle();
    EXPECT_EQ(row_names(), (std::vector<std::string>{"First", "Second"}));
}

TEST_F(AccountsControllerTest, NewAccountFormStartsFromTheMainCurrency) {
    // main currency, currency index
    const std::vector<std::pair<QString, int>> cases{{"CHF", 3}, {"EUR", 0}, {"XAF", 7}, {"", 7}, {"eur", 7}};
    for (const auto& [code, index] : cases) {
        SCOPED_TRACE(code.toStdString());
        window().set_main_currency(code);
        window().set_account_editor_name("left over");
        page().set_reconciliation_open(true);
        window().new_account();
        EXPECT_TRUE(page().editor_open());
        EXPECT_FALSE(page().reconciliation_open());
        EXPECT_EQ(window().get_account_editor_name(), QString());
        EXPECT_EQ(window().get_account_editor_opening_balance(), QStringLiteral("0,00"));
        EXPECT_EQ(window().get_account_editor_currency(), code);
        EXPECT_EQ(window().get_account_editor_currency_index(), index);
        EXPECT_FALSE(page().currency_locked());
        EXPECT_FALSE(page().opening_locked());
    }
}

// A new account's proposed opening balance is zero in its currency's decimals, proposed again
// as the currency changes while nobody typed another, and saved as proposed without a refusal:
// every currency the editor lists (the main currencies' list), and another typed code.
TEST_F(AccountsControllerTest, ANewAccountsProposedOpeningFollowsItsCurrencyAndIsNeverRefused) {
    load();
    const auto& listed = controllers::international_preferences::main_currency_codes;
    std::vector<std::string> codes(listed.begin(), listed.end());
    codes.emplace_back("XAF");
    for (const std::string& code : codes) {
        for (const bool from_main : {false, true}) {
            SCOPED_TRACE(code + (from_main ? " as the main currency" : " chosen in the editor"));
            window().set_main_currency(from_main ? QString::fromStdString(code) : QStringLiteral("EUR"));
            window().new_account();
            window().set_account_editor_currency(QString::fromStdString(code));
            const QString proposed = window().get_account_editor_opening_balance();
            EXPECT_EQ(proposed, code == "JPY" ? QStringLiteral("0") : QStringLiteral("0,00"));
            tick(ann_);
            window().save_account(QString::fromStdString("Compte " + code + (from_main ? " 1" : " 2")),
                                  QString::fromStdString(code), proposed, 0, "");
            runner().run_until_idle();
            EXPECT_EQ(status(), "");
            EXPECT_FALSE(page().editor_open());
        }
    }
}

// An opening balance the user typed stays as typed when the currency changes, even one typed
// back to the proposal's figure; a stored account's opening is not proposed again.
TEST_F(AccountsControllerTest, ATypedOpeningStaysThroughAChangeOfCurrency) {
    const std::string id = stored_account("Courant", "EUR", 1250);
    load();
    window().new_account();
    window().set_account_editor_opening_balance(QStringLiteral("12,50"));
    window().set_account_editor_currency(QStringLiteral("JPY"));
    EXPECT_EQ(window().get_account_editor_opening_balance(), QStringLiteral("12,50"));
    // Typed key by key back to the figure proposed: the user's all the same.
    window().new_account();
    for (const char* typed : {"0", "0,", "0,0", "0,00"}) window().set_account_editor_opening_balance(typed);
    window().set_account_editor_currency(QStringLiteral("JPY"));
    EXPECT_EQ(window().get_account_editor_opening_balance(), QStringLiteral("0,00"));
    window().edit_account(QString::fromStdString(id));
    runner().run_until_idle();
    const QString stored = window().get_account_editor_opening_balance();
    window().set_account_editor_currency(QStringLiteral("JPY"));
    EXPECT_EQ(window().get_account_editor_opening_balance(), stored);
}

// The only person of a household owns a new account unless unticked; with more, none is
// chosen for the user.
TEST_F(AccountsControllerTest, ANewAccountOfAOnePersonHouseholdStartsWithItsOwnerTicked) {
    const auto ticked = [this] {
        std::vector<bool> out;
        const RecordListModel* owners = window().get_account_owner_choices();
        for (int i = 0; owners != nullptr && i < owners->count(); ++i)
            out.push_back(owners->row<OwnerChoiceData>(i).selected);
        return out;
    };
    load();
    window().new_account();
    EXPECT_EQ(ticked(), (std::vector<bool>{false, false}));

    run_sql("DELETE FROM persons WHERE id = '" + bob_.to_string() + "'");
    load();
    window().new_account();
    EXPECT_EQ(ticked(), (std::vector<bool>{true}));
    // Saved as it stands, the account is Ann's.
    window().save_account("Courant", "EUR", "0", 0, "");
    runner().run_until_idle();
    EXPECT_EQ(row_names(), (std::vector<std::string>{"Courant"}));
    EXPECT_EQ(row(0).owners_text.toStdString(), "Ann");
}

TEST_F(AccountsControllerTest, SavesShowTheMessageOfTheirRefusal) {
    const std::string used = stored_account("Used");
    posted(used, "2026-01-10", 100);
    load();
    struct Case {
        const char* name;
        QString editor_id;
        QString account_name;
        QString code;
        QString opening;
        QString iban;
        bool tick_owner;
        std::string_view message;
    };
    const QString used_id = QString::fromStdString(used);
    const std::vector<Case> cases{
        {"bad IBAN", "", "A", "EUR", "0", "FR00 1234", true, texts::invalid_iban_text},
        {"empty name", "", "  ", "EUR", "0", "", true, "Saisissez un nom de compte de 1 à 100 caractères."},
        {"no owner", "", "A", "EUR", "0", "", false, texts::owner_not_in_household_text},
        {"bad currency", "", "A", "EU", "0", "", true, "Saisissez un code devise de trois lettres."},
        {"opening not an amount", "", "A", "EUR", "abc", "", true,
         "Saisissez un solde de départ valide, par exemple 1\u00A0234,56."},
        // Grouped as de-DE groups its digits: the grouping is what is wrong.
        {"opening grouped as another format", "", "A", "EUR", "3.250,00", "", true,
         "Les chiffres ne sont pas groupés comme dans ce format régional : écrivez par exemple 1\u00A0234,56."},
        {"opening with a third decimal", "", "A", "EUR", "1234567,891", "", true,
         "Ce montant a trop de décimales : écrivez-le par exemple ainsi : 1\u00A0234,56."},
        {"currency of an account with entries", used_id, "Used", "USD", "0", "", true, texts::currency_locked_text},
        {"editor id not an id", "abc", "A", "EUR", "0", "", true, texts::invalid_account_text},
        {"account deleted meanwhile", "aaaaaaaa-1111-4111-8111-111111111111", "A", "EUR", "0", "", true,
         texts::update_failed_text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window().new_account();
        if (c.tick_owner) tick(ann_);
        window().set_account_editor_id(c.editor_id);
        window().save_account(c.account_name, c.code, c.opening, 0, c.iban);
        runner().run_until_idle();
        EXPECT_EQ(status(), c.message);
        EXPECT_TRUE(page().editor_open());
        EXPECT_FALSE(page().busy());
    }
    EXPECT_EQ(row_names(), (std::vector<std::string>{"Used"}));
}

// Each refused field is named with what it takes, in French and as the window shows it in
// German; the longest name that is allowed, in letters of two bytes, is saved.
TEST_F(AccountsControllerTest, ARefusalNamesTheFieldAndWhatItTakes) {
    load();
    struct Case {
        const char* name;
        QString account_name;
        QString code;
        bool tick_owner;
        std::string_view french;  // empty: saved
        std::string_view german;
    };
    const std::string_view name_line = "Saisissez un nom de compte de 1 à 100 caractères.";
    const std::string_view name_german = "Geben Sie einen Kontonamen mit 1 bis 100 Zeichen ein.";
    const std::string_view code_line = "Saisissez un code devise de trois lettres.";
    const std::string_view code_german = "Geben Sie einen Währungscode aus drei Buchstaben ein.";
    const Case cases[] = {
        {"a name of 101 characters", QString(101, QLatin1Char('a')), "EUR", true, name_line, name_german},
        {"a name of spaces", " \t ", "EUR", true, name_line, name_german},
        {"a code of two letters", "A", "EU", true, code_line, code_german},
        {"a code of four letters", "A", "EURO", true, code_line, code_german},
        {"a code with a digit", "A", "EU1", true, code_line, code_german},
        // Both wrong: the currency is read first.
        {"a long name and a short code", QString(101, QLatin1Char('a')), "EU", true, code_line, code_german},
        {"no owner", "A", "EUR", false, "Sélectionnez un utilisateur enregistré comme titulaire.",
         "Wählen Sie einen registrierten Benutzer als Inhaber."},
        {"a name of 100 characters", QString(100, QChar(0x00E9)), "eur", true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window().new_account();
        if (c.tick_owner) tick(ann_);
        window().save_account(c.account_name, c.code, "0", 0, "");
        runner().run_until_idle();
        EXPECT_EQ(status(), c.french);
        EXPECT_EQ(translate_backend_message(status(), UiLanguageSlot::German), c.german);
        EXPECT_EQ(page().editor_open(), !c.french.empty());
    }
    EXPECT_EQ(row_names(), (std::vector<std::string>{QString(100, QChar(0x00E9)).toStdString()}));
}

// A refused IBAN is told what the field takes in every language: an IBAN as a statement
// prints it, which the check itself accepts, or nothing.
TEST_F(AccountsControllerTest, ARefusedIbanIsShownAnIbanTheCheckAccepts) {
    load();
    window().new_account();
    tick(ann_);
    window().set_account_editor_iban(QStringLiteral("FR76 3000 6000 0112 3456 7890 188"));
    window().save_account("A", "EUR", "0", 0, window().get_account_editor_iban());
    runner().run_until_idle();
    ASSERT_EQ(window().get_account_editor_refused_field(), static_cast<int>(texts::EditorField::iban));
    // Its groups held together by no-break spaces, the example never wraps inside.
    const std::regex example{"[A-Z]{2}[0-9]{2}(\u00A0[A-Z0-9]{1,4})+"};
    for (const auto slot : {UiLanguageSlot::French, UiLanguageSlot::English, UiLanguageSlot::Spanish,
                            UiLanguageSlot::Portuguese, UiLanguageSlot::German}) {
        SCOPED_TRACE(static_cast<int>(slot));
        const std::string shown{translate_backend_message(status(), slot)};
        std::smatch found;
        ASSERT_TRUE(std::regex_search(shown, found, example)) << shown;
        EXPECT_TRUE(domain::is_valid_normalized_iban(domain::normalize_iban_text(found.str()))) << found.str();
    }
    // Emptied, the field is mended: an account may have no IBAN.
    window().set_account_editor_iban("");
    EXPECT_EQ(status(), "");
}

// A refusal names the field it stands beside, says what to type there, and goes as soon as
// that field holds what it asked for, not at the next press; typing in another field, or
// typing what is still refused, leaves it.
TEST_F(AccountsControllerTest, ARefusalStandsByItsFieldAndGoesOnceMended) {
    load();
    using Field = texts::EditorField;
    struct Case {
        const char* name;
        QString account_name, code, opening, iban;
        bool tick_owner;
        Field field;
        std::function<void()> still_wrong, elsewhere, mend;
    };
    const auto set_name = [this](const char* text) { window().set_account_editor_name(text); };
    const auto set_code = [this](const char* text) { window().set_account_editor_currency(text); };
    const auto set_opening = [this](const char* text) { window().set_account_editor_opening_balance(text); };
    const auto set_iban = [this](const char* text) { window().set_account_editor_iban(text); };
    const std::vector<Case> cases{
        {"opening", "A", "EUR", "-50 euros", "", true, Field::opening, [&] { set_opening("-50,0,0"); },
         [&] { set_name("B"); }, [&] { set_opening("-50,00"); }},
        {"opening emptied", "A", "EUR", "abc", "", true, Field::opening, [&] { set_opening("ab"); },
         [&] { set_iban(""); }, [&] { set_opening(""); }},
        {"name", "  ", "EUR", "0", "", true, Field::name, [&] { set_name(" "); }, [&] { set_opening("1"); },
         [&] { set_name("Livret"); }},
        {"currency", "A", "EU", "0", "", true, Field::currency, [&] { set_code("E1"); }, [&] { set_name("B"); },
         [&] { set_code("CHF"); }},
        {"IBAN", "A", "EUR", "0", "FR00 1234", true, Field::iban, [&] { set_iban("FR00 12345"); },
         [&] { set_name("B"); }, [&] { set_iban("FR76 3000 6000 0112 3456 7890 189"); }},
        {"owners", "A", "EUR", "0", "", false, Field::owners, [] {}, [&] { set_name("B"); }, [&] { tick(ann_); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window().new_account();
        if (c.tick_owner) tick(ann_);
        window().set_account_editor_name(c.account_name);
        window().set_account_editor_currency(c.code);
        window().set_account_editor_opening_balance(c.opening);
        window().set_account_editor_iban(c.iban);
        window().save_account(c.account_name, c.code, c.opening, 0, c.iban);
        runner().run_until_idle();
        const std::string refusal = status();
        ASSERT_NE(refusal, "");
        EXPECT_EQ(window().get_account_editor_refused_field(), static_cast<int>(c.field));
        c.still_wrong();
        c.elsewhere();
        EXPECT_EQ(status(), refusal);
        c.mend();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_account_editor_refused_field(), 0);
    }
    // A failure of no field stands above the footer, and typing does not take it away.
    window().new_account();
    tick(ann_);
    window().set_account_editor_id(QStringLiteral("aaaaaaaa-1111-4111-8111-111111111111"));
    window().save_account("A", "EUR", "0", 0, "");
    runner().run_until_idle();
    EXPECT_EQ(status(), texts::update_failed_text);
    EXPECT_EQ(window().get_account_editor_refused_field(), 0);
    window().set_account_editor_opening_balance("12,00");
    EXPECT_EQ(status(), texts::update_failed_text);
}

// The editor's refusal stays while it is open, through a change of language (in the new
// one) and the reloads another screen's write or a visit of the page makes; it goes with it.
TEST_F(AccountsControllerTest, ARefusalStaysThroughAReloadAndAChangeOfLanguageInTheNewOne) {
    load();
    using Field = texts::EditorField;
    struct Case {
        const char* name;
        QString account_name, opening;
        Field field;
        std::string french, english;
    };
    const std::vector<Case> cases{
        {"opening", "A", "-50 euros", Field::opening, "Saisissez un solde de départ valide, par exemple 1\u00A0234,56.",
         "Enter a valid opening balance, for example 1\u00A0234,56."},
        // A French sentence is the window's to translate.
        {"name", "  ", "0", Field::name, "Saisissez un nom de compte de 1 à 100 caractères.",
         "Saisissez un nom de compte de 1 à 100 caractères."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window().new_account();
        tick(ann_);
        window().set_account_editor_name(c.account_name);
        window().set_account_editor_currency("EUR");
        window().set_account_editor_opening_balance(c.opening);
        window().save_account(c.account_name, "EUR", c.opening, 0, "");
        runner().run_until_idle();
        EXPECT_EQ(status(), c.french);
        window().set_language_index(1);
        EXPECT_EQ(status(), c.english);
        load();
        EXPECT_TRUE(page().editor_open());
        EXPECT_EQ(status(), c.english);
        EXPECT_EQ(window().get_account_editor_refused_field(), static_cast<int>(c.field));
        window().set_language_index(0);
        load();
        EXPECT_EQ(status(), c.french);
        page().set_editor_open(false);
        load();
        EXPECT_EQ(status(), "");
    }
}

// A change of language with the page on view rewrites its rows from the last load, and
// leaves the open editor, its ticks, its typing and its refusal as they were.
TEST_F(AccountsControllerTest, AChangeOfLanguageRewritesTheRowsAndKeepsTheOpenEditor) {
    stored_account("Joint");
    load();
    window().new_account();
    tick(bob_);
    window().set_account_editor_name("A");
    window().set_account_editor_currency("EUR");
    window().set_account_editor_opening_balance("-50 euros");
    window().save_account("A", "EUR", "-50 euros", 0, "");
    runner().run_until_idle();
    ASSERT_EQ(status(), "Saisissez un solde de départ valide, par exemple 1\u00A0234,56.");
    struct Case {
        int language;
        std::string type;
        std::string refusal;
    };
    const std::vector<Case> cases{
        {1, "Checking", "Enter a valid opening balance, for example 1\u00A0234,56."},
        {4, "Girokonto", ""},
        {0, "Courant", "Saisissez un solde de départ valide, par exemple 1\u00A0234,56."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window().set_language_index(c.language);
        EXPECT_EQ(row(0).type_label.toStdString(), c.type);
        EXPECT_TRUE(page().editor_open());
        EXPECT_EQ(window().get_account_editor_name(), QStringLiteral("A"));
        EXPECT_EQ(window().get_account_editor_refused_field(), static_cast<int>(texts::EditorField::opening));
        if (!c.refusal.empty()) {
            EXPECT_EQ(status(), c.refusal);
        }
        EXPECT_TRUE(runner().jobs().empty());
    }
    const auto ticked = window().get_account_owner_choices()->row<OwnerChoiceData>(1);
    EXPECT_TRUE(ticked.selected);
}

TEST_F(AccountsControllerTest, ClosingTheEditorTakesItsRefusalAway) {
    load();
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written);
        window().new_account();
        tick(ann_);
        // Refused before the write (no name), or by the write itself (an account gone).
        if (written) window().set_account_editor_id(QStringLiteral("aaaaaaaa-1111-4111-8111-111111111111"));
        window().save_account(written ? "A" : "  ", "EUR", "0", 0, "");
        runner().run_until_idle();
        ASSERT_NE(status(), "");
        // "Annuler": the page shows no error card for it.
        page().set_editor_open(false);
        EXPECT_EQ(status(), "");
    }
}

TEST_F(AccountsControllerTest, ASavedAccountClosesItsEditorAndShowsInTheList) {
    load();
    window().new_account();
    tick(bob_);
    tick(ann_);
    tick(bob_);
    tick(bob_);
    window().save_account("  Courant  ", "CHF", "-120,50", 3, "");
    EXPECT_TRUE(page().busy());
    // A second press while the first save runs starts nothing.
    window().save_account("Courant", "CHF", "-120,50", 3, "");
    EXPECT_EQ(runner().jobs().size(), 1U);
    runner().run_until_idle();
    EXPECT_FALSE(page().editor_open());
    EXPECT_FALSE(page().busy());
    ASSERT_EQ(row_names(), (std::vector<std::string>{"Courant"}));
    EXPECT_EQ(row(0).owners_text.toStdString(), "Ann, Bob");
    EXPECT_EQ(row(0).account_type, 3);
    EXPECT_EQ(row(0).balance_sign, -1);

    // Opening it fills the editor with what is stored, the opening written with the minus
    // sign every screen uses.
    window().edit_account(row(0).id);
    runner().run_until_idle();
    EXPECT_TRUE(page().editor_open());
    EXPECT_EQ(window().get_account_editor_name(), QStringLiteral("Courant"));
    EXPECT_EQ(window().get_account_editor_opening_balance(), QStringLiteral("\u2212120,50"));
    EXPECT_EQ(window().get_account_editor_currency_index(), 3);
    EXPECT_TRUE(page().currency_locked());                   // its opening is an entry
    EXPECT_EQ(window().get_account_editor_lock_cause(), 2);  // and nothing else holds it
    EXPECT_FALSE(page().opening_locked());
    const RecordListModel* owners = window().get_account_owner_choices();
    ASSERT_EQ(owners->count(), 2);
    EXPECT_TRUE(owners->row<OwnerChoiceData>(0).selected);
    EXPECT_TRUE(owners->row<OwnerChoiceData>(1).selected);
}

TEST_F(AccountsControllerTest, EditorResultsApplyOnlyToTheOpeningTheyStartedFrom) {
    const std::string first = stored_account("First", "EUR", 100);
    const std::string second = stored_account("Second", "CHF", 200, {bob_});
    load();
    window().edit_account(QString::fromStdString(first));
    window().edit_account(QString::fromStdString(second));
    runner().jobs().run(1);
    runner().ui().run_all();
    runner().run_until_idle();  // the first opening's result arrives last
    EXPECT_EQ(window().get_account_editor_name(), QStringLiteral("Second"));

    // A late load of an account does not overwrite a new-account form.
    window().edit_account(QString::fromStdString(first));
    window().new_account();
    runner().run_until_idle();
    EXPECT_EQ(window().get_account_editor_name(), QString());
    EXPECT_EQ(window().get_account_editor_id(), QString());

    // A save closes only the opening it was started from.
    window().set_account_editor_name("Renamed");
    tick(ann_);
    window().save_account("Brand new", "EUR", "", 0, "");
    window().edit_account(QString::fromStdString(second));
    runner().jobs().run(1);
    runner().ui().run_all();  // the editor now shows Second
    runner().run_until_idle();
    EXPECT_TRUE(page().editor_open());
    EXPECT_EQ(window().get_account_editor_name(), QStringLiteral("Second"));
    EXPECT_EQ(row_names(), (std::vector<std::string>{"Brand new", "First", "Second"}));
}

TEST_F(AccountsControllerTest, DeletionsNameWhatStillUsesTheAccount) {
    const std::string with_entries = stored_account("Entries");
    posted(with_entries, "2026-01-10", 100);
    // clang-format off
    run_sql("INSERT INTO account_reconciliations VALUES "
            "('eeeeeeee-0000-4000-8000-000000000001', '" + with_entries + "', '2026-01-31', 100, 'EUR')");
    // clang-format on
    const std::string reconciled = stored_account("Reconciled", "EUR", 100);
    // clang-format off
    run_sql("INSERT INTO account_reconciliations VALUES "
            "('eeeeeeee-0000-4000-8000-000000000002', '" + reconciled + "', '2026-01-31', 100, 'EUR')");
    // clang-format on
    const std::string imported = stored_account("Imported");
    // clang-format off
    run_sql("INSERT INTO import_batches (id, household_id, account_id, "
            "imported_at, source_filename, source_hash, row_count) "
            "SELECT 'ffffffff-0000-4000-8000-000000000001', household_id, id, '2026-01-01 10:00:00', 'a.csv', 'aa', 1 "
            "FROM accounts WHERE id = '" + imported + "'");
    // clang-format on
    const std::string spare = stored_account("Spare", "EUR", 4200);
    load();
    // account, message, what the editor shows it beside: what keeps the account beside the
    // delete button, a failure of no field above the footer
    const std::vector<std::tuple<std::string, std::string_view, texts::EditorField>> cases{
        {with_entries, texts::has_transactions_text, texts::EditorField::deletion},
        {reconciled, texts::has_reconciliations_text, texts::EditorField::deletion},
        {imported, texts::has_import_text, texts::EditorField::deletion},
        {"not an id", texts::invalid_account_text, texts::EditorField::none},
        {"aaaaaaaa-1111-4111-8111-111111111111", texts::update_failed_text, texts::EditorField::none},
    };
    for (const auto& [account, message, field] : cases) {
        SCOPED_TRACE(account);
        window().delete_account(QString::fromStdString(account));
        runner().run_until_idle();
        EXPECT_EQ(status(), message);
        EXPECT_EQ(window().get_account_editor_refused_field(), static_cast<int>(field));
        EXPECT_FALSE(page().busy());
    }
    // Its only entry is its own opening: it goes with the account, and the editor closes.
    window().edit_account(QString::fromStdString(spare));
    runner().run_until_idle();
    window().delete_account(QString::fromStdString(spare));
    runner().run_until_idle();
    EXPECT_EQ(status(), "");
    EXPECT_FALSE(page().editor_open());
    EXPECT_EQ(row_names(), (std::vector<std::string>{"Entries", "Imported", "Reconciled"}));
}

TEST_F(AccountsControllerTest, OwnerTogglesChangeOneRowAndIgnoreStrangers) {
    load();
    window().new_account();
    RecordListModel* const model = window().get_account_owner_choices();
    tick(bob_);
    tick(domain::EntityId::generate());
    window().refresh_owner_options("not an id");
    EXPECT_EQ(window().get_account_owner_choices(), model);  // updated in place, not replaced
    EXPECT_FALSE(model->row<OwnerChoiceData>(0).selected);
    EXPECT_TRUE(model->row<OwnerChoiceData>(1).selected);
    tick(bob_);
    EXPECT_FALSE(model->row<OwnerChoiceData>(1).selected);
}

TEST_F(AccountsControllerTest, CopyIbanPutsTheCompactTextOnTheClipboard) {
    window().set_account_iban_text("FR76 3000 6000 0112 3456 7890 189");
    window().copy_iban();
    window().set_account_iban_text(" \t ");
    window().copy_iban();
    EXPECT_EQ(copied_, (std::vector<std::string>{"FR7630006000011234567890189"}));
}

class ReconciliationControllerTest : public AccountsControllerTest {
protected:
    void SetUp() override {
        AccountsControllerTest::SetUp();
        main_ = stored_account("Main");
        other_ = stored_account("Other");
        posted(main_, "2026-02-10", -4500);
        load();
        window().open_reconciliation(QString::fromStdString(main_));
    }
    void check(const QString& day, const QString& balance, int row = 0) {
        window().reconciliation_date_changed(day, row, balance);
        runner().run_until_idle();
    }
    std::string error() { return window().get_reconciliation_error().toStdString(); }
    std::string main_;
    std::string other_;
};

// The program left open past midnight: the panel opened after it proposes the new day, not
// the day the program started.
TEST_F(AccountsControllerTest, TheReconciliationOpenedAfterMidnightProposesTheNewDay) {
    domain::CalendarDate clock = *domain::CalendarDate::from_ymd(2026, 12, 31);
    AccountsController{context(), database(), [&clock] { return clock; }, [](const QString&) {}}.register_callbacks();
    const std::string account = stored_account("Main");
    load();
    clock = *domain::CalendarDate::from_ymd(2027, 1, 1);
    window().open_reconciliation(QString::fromStdString(account));
    EXPECT_EQ(window().get_reconciliation_date_text().toStdString(), "01/01/2027");
}

TEST_F(ReconciliationControllerTest, OpeningThePanelResetsTheLastCheck) {
    check("28/02/2026", "-45,00");
    EXPECT_TRUE(page().balanced());
    window().open_reconciliation(QString::fromStdString(other_));
    EXPECT_TRUE(page().reconciliation_open());
    EXPECT_FALSE(page().editor_open());
    EXPECT_FALSE(page().balanced());
    EXPECT_EQ(page().computed_balance_text(), QStringLiteral("—"));
    EXPECT_EQ(page().difference_text(), QStringLiteral("—"));
    EXPECT_EQ(page().reconciliation_account_index(), 1);
    EXPECT_EQ(window().get_reconciliation_date_text().toStdString(), format::format_date(today));
}

// The bank line writes the typed statement as the computed balance beside it is written:
// grouped, with the minus sign and the currency of the panel's account, once it reads as an
// amount; no figure before that, so a refused text never reads as the bank's balance.
TEST_F(ReconciliationControllerTest, TheBankLineWritesTheStatementAsTheBookBalanceIs) {
    const std::string swiss = stored_account("Swiss", "CHF");
    load();
    const int swiss_row = [&] {
        const RecordListModel* const names = window().get_account_choices();
        for (int row = 0; names != nullptr && row < names->count(); ++row) {
            if (names->row<QString>(row) == QStringLiteral("Swiss")) return row;
        }
        return -1;
    }();
    ASSERT_GE(swiss_row, 0);
    // typed, the account's row, the bank line
    const std::vector<std::tuple<QString, int, std::string>> cases{
        {"12527100", 0, money(1252710000)},
        {"-1234,5", 0, money(-123450)},
        {"1 234,56", 0, money(123456)},
        {"12,3,4", 0, "—"},
        {"abc", 0, "—"},
        {"12a", 0, "—"},
        {"-", 0, "—"},
        {"", 0, "—"},
        {"-1234,56", 7, "—"},
        {"-1234,56", swiss_row, money(-123456, "CHF")},
    };
    for (const auto& [typed, row, line] : cases) {
        SCOPED_TRACE(typed.toStdString());
        page().set_reconciliation_account_index(row);
        page().set_statement_balance_text(typed);
        EXPECT_EQ(page().statement_line_text().toStdString(), line);
    }
    // Another account of the panel writes the same statement in its own currency.
    page().set_reconciliation_account_index(0);
    EXPECT_EQ(page().statement_line_text().toStdString(), money(-123456));
    EXPECT_FALSE(swiss.empty());
}

TEST_F(ReconciliationControllerTest, ChecksShowTheComputedBalanceAndTheDifference) {
    // date, statement, balanced, computed and difference (none: "—"), error line
    using Figure = std::optional<std::int64_t>;
    const std::vector<std::tuple<QString, QString, bool, Figure, Figure, std::string_view>> cases{
        {"28/02/2026", "-45,00", true, -4500, 0, ""},
        {" 2026-02-28 ", "\u221245", true, -4500, 0, ""},
        {"09/02/2026", "0", true, 0, 0, ""},
        {"28/02/2026", "-40,00", false, -4500, 500, ""},
        // The day after today balances (no entry after the 10th), yet no statement of it exists.
        {"01/04/2026", "-45,00", false, std::nullopt, std::nullopt,
         "La date du relevé (01/04/2026) est dans le futur : saisissez une date jusqu'à aujourd'hui."},
        {"31/03/2026", "-45,00", true, -4500, 0, ""},
        {"31/02/2026", "1", false, std::nullopt, std::nullopt,
         "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026."},
        {"09/02/2026", "1", false, 0, 100, ""},
        {"28/02/2026", "abc", false, std::nullopt, std::nullopt,
         "Saisissez un solde bancaire valide, par exemple 1\u00A0234,56."},
    };
    const auto shown = [this](const Figure& figure) { return figure ? money(*figure) : std::string{"—"}; };
    for (const auto& [day, statement, balanced, computed, difference, message] : cases) {
        SCOPED_TRACE(day.toStdString() + " " + statement.toStdString());
        check(day, statement);
        EXPECT_EQ(page().balanced(), balanced);
        EXPECT_EQ(error(), message);
        // A refused check is no result: it shows no figure rather than the last check's.
        EXPECT_EQ(page().computed_balance_text().toStdString(), shown(computed));
        EXPECT_EQ(page().difference_text().toStdString(), shown(difference));
    }
    // So is a check of an account no longer in the list.
    check("28/02/2026", "-45,00");
    check("28/02/2026", "-45,00", 7);
    EXPECT_EQ(error(), texts::check_failed_text);
    EXPECT_FALSE(page().balanced());
    EXPECT_EQ(page().computed_balance_text(), QStringLiteral("—"));
    EXPECT_EQ(page().difference_text(), QStringLiteral("—"));
}

// A refused statement names the field at fault: the balance with an example in the
// regional format, whose other marks are the usual mistake, in the data file's language.
TEST_F(ReconciliationControllerTest, ARefusedStatementNamesItsField) {
    struct Case {
        const char* name;
        std::uint8_t locale;
        int language;
        QString date;
        QString balance;
        std::string_view line;  // as the window shows it in its language
    };
    const Case cases[] = {
        // Grouped as another format groups digits: the grouping is what is wrong.
        {"a balance in the English format in Germany", 4, 4, "28.02.2026", "1,185.07",
         "Die Ziffern sind nicht wie in diesem Regionalformat gruppiert: Schreiben Sie zum Beispiel 1.234,56."},
        {"a balance with a letter in Germany", 4, 4, "28.02.2026", "12a",
         "Geben Sie einen gültigen Banksaldo ein, zum Beispiel 1.234,56."},
        {"a balance in the French format in the United States", 1, 1, "02/28/2026", "1 185,07",
         "The digits are not grouped as in this regional format: write, for example, 1,234.56."},
        // A minus after the figures, as the bank's statement writes it, and a currency typed.
        {"a balance with its minus after the figures in France", 0, 0, "28/02/2026", "12.50-",
         "Le signe moins se place avant les chiffres : écrivez par exemple -1\u00A0234,56."},
        {"a balance with its currency in France", 0, 0, "28/02/2026", "12,5 €",
         "Saisissez le montant sans sa devise, par exemple 1\u00A0234,56."},
        {"a balance grouped with an apostrophe in the United States", 1, 1, "02/28/2026", "1'250.00",
         "The digits are not grouped as in this regional format: write, for example, 1,234.56."},
        {"a balance with two marks in France", 0, 0, "28/02/2026", "1.185,07",
         "Les chiffres ne sont pas groupés comme dans ce format régional : écrivez par exemple 1\u00A0234,56."},
        {"a balance of no figure in Portugal", 3, 3, "28/02/2026", "-",
         "Introduza um saldo bancário válido, por exemplo 1\u00A0234,56."},
        {"a date of another format in Germany", 4, 4, "28/02/2026", "-45,00",
         "Geben Sie ein gültiges Kontoauszugsdatum ein, zum Beispiel 31.12.2026."},
        {"no date in Spain", 2, 2, "", "-45,00", "Introduzca una fecha del extracto válida, por ejemplo 31/12/2026."},
        {"no such day in Spain", 2, 2, "31/02/2026", "-45,00",
         "Ese día no existe en el calendario; introduzca, por ejemplo, 31/12/2026."},
        {"both wrong: the date first", 0, 0, "31/02/2026", "abc",
         "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        format::set_current_locale(c.locale);
        window().set_language_index(c.language);
        check(c.date, c.balance);
        const std::string shown{translate_backend_message(error(), language_slot(data_language(c.language)))};
        EXPECT_EQ(shown, c.line);
        EXPECT_FALSE(page().balanced());
    }
    format::set_current_locale(0);
    // Typed right, the same balance checks.
    format::set_current_locale(4);
    check("28.02.2026", "-45,00");
    format::set_current_locale(0);
    EXPECT_EQ(error(), "");
    EXPECT_TRUE(page().balanced());
}

TEST_F(ReconciliationControllerTest, OnlyTheNewestCheckIsShownAndNotOnceThePanelCloses) {
    window().reconciliation_date_changed("28/02/2026", 0, "-45,00");
    window().reconciliation_date_changed("28/02/2026", 0, "-40,00");
    runner().jobs().run(1);
    runner().ui().run_all();
    runner().run_until_idle();
    EXPECT_FALSE(page().balanced());
    EXPECT_EQ(page().difference_text().toStdString(), money(500));

    window().reconciliation_date_changed("28/02/2026", 0, "-45,00");
    page().set_reconciliation_open(false);
    runner().run_until_idle();
    EXPECT_FALSE(page().balanced());
}

TEST_F(ReconciliationControllerTest, ANewStatementBalanceTakesTheLastCheckAway) {
    for (const bool with_answer_running : {false, true}) {
        SCOPED_TRACE(with_answer_running);
        check("28/02/2026", "-45,00");
        ASSERT_TRUE(page().balanced());
        if (with_answer_running) window().reconciliation_date_changed("28/02/2026", 0, "-45,00");
        // The balance typed again: "Confirmer" and the green difference go until the next check.
        page().set_statement_balance_text(with_answer_running ? QStringLiteral("-46,00") : QStringLiteral("-40,00"));
        runner().run_until_idle();
        EXPECT_FALSE(page().balanced());
        EXPECT_EQ(page().computed_balance_text(), QStringLiteral("—"));
        EXPECT_EQ(page().difference_text(), QStringLiteral("—"));
    }
    check("28/02/2026", "-40,00");
    EXPECT_EQ(page().difference_text().toStdString(), money(500));
    // A refusal goes with the panel.
    check("31/02/2026", "1");
    ASSERT_EQ(error(), "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.");
    page().set_reconciliation_open(false);
    EXPECT_EQ(error(), "");
}

TEST_F(ReconciliationControllerTest, RecordingsAreRefusedWithTheirMessageAndBalancedOnesClose) {
    // date, statement, message
    const std::vector<std::tuple<QString, QString, std::string_view>> refused{
        {"28/02/2026", "-40,00", texts::statement_differs_text},
        // A statement after today names its date.
        {"01/04/2026", "-45,00",
         "La date du relevé (01/04/2026) est dans le futur : saisissez une date jusqu'à "
         "aujourd'hui."},
        {"28/02/2026", "", "Saisissez un solde bancaire valide, par exemple 1\u00A0234,56."},
    };
    for (const auto& [day, statement, message] : refused) {
        SCOPED_TRACE(day.toStdString() + " " + statement.toStdString());
        window().add_reconciliation(day, 0, statement);
        runner().run_until_idle();
        EXPECT_EQ(error(), message);
        EXPECT_TRUE(page().reconciliation_open());
    }
    window().add_reconciliation("28/02/2026", 0, "-45,00");
    window().add_reconciliation("28/02/2026", 0, "-45,00");  // pressed twice: one recording
    runner().run_until_idle();
    EXPECT_FALSE(page().reconciliation_open());
    EXPECT_EQ(error(), "");
    EXPECT_EQ(column("SELECT statement_date AS v FROM account_reconciliations"),
              (std::vector<std::string>{"2026-02-28"}));

    window().open_reconciliation(QString::fromStdString(main_));
    window().add_reconciliation("28/02/2026", 0, "-45,00");
    runner().run_until_idle();
    EXPECT_EQ(error(), texts::date_conflict_text);
    window().add_reconciliation("15/02/2026", 0, "-45,00");
    runner().run_until_idle();
    // The refusal names the last statement's date.
    EXPECT_EQ(error(), "Le dernier rapprochement est daté du 28/02/2026 : saisissez une date postérieure.");
}

// Closed by "Annuler", by its close button or by a recording, the panel opens again as new:
// today's date and an empty balance, not the last statement to be typed after.
TEST_F(ReconciliationControllerTest, AClosedPanelOpensAfresh) {
    window().set_reconciliation_date_text(QStringLiteral("28/02/2026"));
    for (const bool recorded : {false, true}) {
        SCOPED_TRACE(recorded);
        window().set_reconciliation_date_text(QStringLiteral("28/02/2026"));
        page().set_statement_balance_text(QStringLiteral("-45,00"));
        check("28/02/2026", "-45,00");
        ASSERT_TRUE(page().balanced());
        if (recorded) {
            window().add_reconciliation("28/02/2026", 0, "-45,00");
            runner().run_until_idle();
        } else {
            page().set_reconciliation_open(false);
        }
        ASSERT_FALSE(page().reconciliation_open());
        window().open_reconciliation(QString::fromStdString(main_));
        EXPECT_EQ(page().statement_balance_text(), QString());
        EXPECT_EQ(page().statement_line_text(), QStringLiteral("—"));
        EXPECT_EQ(window().get_reconciliation_date_text().toStdString(), format::format_date(today));
        EXPECT_FALSE(page().balanced());
    }
}

// The book's refusal of a statement's date (after today, already reconciled, before the last
// statement), at its check or at its confirmation, names the date, under which the panel shows
// it, and is worded again in the window's language while the panel shows; a statement that
// differs from the book stands under the figures.
TEST_F(ReconciliationControllerTest, TheBooksRefusalOfADateStandsUnderTheDate) {
    check("28/02/2026", "-45,00");
    window().add_reconciliation("28/02/2026", 0, "-45,00");
    runner().run_until_idle();
    window().open_reconciliation(QString::fromStdString(main_));
    using Field = texts::ReconciliationRefusedField;
    struct Case {
        const char* name;
        bool confirmed;
        QString date;
        QString balance;
        Field field;
        int language;
        std::string_view line;  // in that language
    };
    const Case cases[] = {
        {"after today, checked", false, "01/04/2026", "-45,00", Field::statement_date, 3,
         "A data do extrato (01/04/2026) é futura: introduza uma data até hoje."},
        {"after today, confirmed", true, "01/04/2026", "-45,00", Field::statement_date, 4,
         "Das Kontoauszugsdatum (01/04/2026) liegt in der Zukunft: Geben Sie ein Datum bis heute ein."},
        {"already reconciled", true, "28/02/2026", "-45,00", Field::statement_date, 4,
         "Für dieses Datum existiert bereits ein Kontoabgleich."},
        {"before the last statement", true, "15/02/2026", "-45,00", Field::statement_date, 2,
         "La última conciliación es del 28/02/2026: introduzca una fecha posterior."},
        {"differing from the book", true, "20/03/2026", "-40,00", Field::none, 1,
         "The statement balance does not match the Quillmoor balance."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().set_language_index(0);
        page().set_statement_balance_text(c.balance);
        if (c.confirmed) {
            window().add_reconciliation(c.date, 0, c.balance);
            runner().run_until_idle();
        } else {
            check(c.date, c.balance);
        }
        ASSERT_NE(error(), "");
        EXPECT_EQ(window().get_reconciliation_refused_field(), static_cast<int>(c.field));
        window().set_language_index(c.language);
        EXPECT_EQ(translate_backend_message(error(), language_slot(data_language(c.language))), c.line);
        EXPECT_EQ(window().get_reconciliation_refused_field(), static_cast<int>(c.field));
        // The statement typed again, it goes.
        page().set_statement_balance_text(QStringLiteral("-45"));
        EXPECT_EQ(error(), "");
        EXPECT_EQ(window().get_reconciliation_refused_field(), static_cast<int>(Field::none));
    }
    window().set_language_index(0);
}

// Choosing the panel's account or typing its date checks the statement as it stands, but a
// balance not yet typed or a date half typed is no fault until the user asks for the check
// ("Calculer l'écart"); once asked, the refusal follows the edits until it is mended.
TEST_F(ReconciliationControllerTest, AStatementIsRefusedOnlyOnceItsCheckIsAsked) {
    const auto edited = [this](const QString& day, const QString& balance, int row = 0) {
        window().reconciliation_statement_edited(day, row, balance);
        runner().run_until_idle();
    };
    using Field = texts::ReconciliationRefusedField;
    const std::vector<std::pair<QString, QString>> before_any_press{
        {"28/02/2026", ""}, {"2", ""}, {"28/02", "-45,00"}, {"28/02/2026", "-4a"}};
    for (const auto& [day, balance] : before_any_press) {
        SCOPED_TRACE(day.toStdString() + " " + balance.toStdString());
        edited(day, balance, 1);
        EXPECT_EQ(error(), "");
        EXPECT_EQ(page().difference_text(), QStringLiteral("—"));
    }
    // What reads is checked as it is typed.
    edited("28/02/2026", "-45,00");
    EXPECT_TRUE(page().balanced());
    check("28/02/2026", "");
    EXPECT_EQ(error(), "Saisissez un solde bancaire valide, par exemple 1\u00A0234,56.");
    EXPECT_EQ(window().get_reconciliation_refused_field(), static_cast<int>(Field::statement_balance));
    // Another account chosen, the balance still empty: the refusal stays.
    edited("28/02/2026", "", 1);
    EXPECT_EQ(error(), "Saisissez un solde bancaire valide, par exemple 1\u00A0234,56.");
    page().set_statement_balance_text(QStringLiteral("-45,00"));
    EXPECT_EQ(error(), "");
    edited("28/02/2026", "-45,00");
    EXPECT_TRUE(page().balanced());
}

// The panel holds a refusal per field: a check refused at the date keeps the balance's
// refusal beside it, each going only once its own field reads again or with the panel;
// nothing is recorded meanwhile.
TEST_F(ReconciliationControllerTest, ARefusalOfALaterFieldStandsBesideTheEarlierOnesUntilMended) {
    using Field = texts::ReconciliationRefusedField;
    const auto date = [this] { return window().get_reconciliation_date_text(); };
    const testing::KeptRefusalForm form{
        .open =
            [this] {
                window().open_reconciliation(QString::fromStdString(main_));
                window().set_reconciliation_date_text(QStringLiteral("28/02/2026"));
                page().set_statement_balance_text(QStringLiteral("-40,00"));
            },
        .press = [this, date] { check(date(), page().statement_balance_text()); },
        .close = [this] { page().set_reconciliation_open(false); },
        .refused_field = [this] { return window().get_reconciliation_refused_field(); },
        .line = [this] { return error(); },
        .kept = [this] { return window().get_reconciliation_kept_refusals(); },
        .set_language = [this](int language) { window().set_language_index(language); }};
    // The date is typed as the panel sends it, checked at once; the balance only set.
    const auto type_date = [this](const char* text) {
        return [this, text] {
            window().set_reconciliation_date_text(QString::fromUtf8(text));
            window().reconciliation_statement_edited(window().get_reconciliation_date_text(), 0,
                                                     page().statement_balance_text());
            runner().run_until_idle();
        };
    };
    const auto type_balance = [this](const char* text) {
        return [this, text] { page().set_statement_balance_text(QString::fromUtf8(text)); };
    };
    const testing::WrongField statement_date{static_cast<int>(Field::statement_date), type_date("31/02/2026"),
                                             type_date("28/02/2026")};
    const testing::WrongField statement_balance{static_cast<int>(Field::statement_balance), type_balance("12abc"),
                                                type_balance("-40,00")};
    for (const bool earlier_mended_first : {true, false}) {
        SCOPED_TRACE(earlier_mended_first ? "the date mended first" : "the balance mended first");
        testing::expect_both_stand_until_mended(form, statement_date, statement_balance, earlier_mended_first);
    }
    EXPECT_EQ(column("SELECT CAST(COUNT(*) AS TEXT) AS v FROM account_reconciliations"), std::vector<std::string>{"0"});
}

// A statement that agrees with the book still agrees when its recording is refused for its
// date: the difference keeps its figure and its agreement beside the refusal.
TEST_F(ReconciliationControllerTest, ARefusedConfirmationKeepsTheAgreement) {
    check("28/02/2026", "-45,00");
    window().add_reconciliation("28/02/2026", 0, "-45,00");
    runner().run_until_idle();
    window().open_reconciliation(QString::fromStdString(main_));
    // an existing statement's date, then one before it
    for (const auto& [day, message] : std::vector<std::pair<QString, std::string_view>>{
             {"28/02/2026", texts::date_conflict_text},
             {"15/02/2026", "Le dernier rapprochement est daté du 28/02/2026 : saisissez une date postérieure."}}) {
        SCOPED_TRACE(day.toStdString());
        check(day, "-45,00");
        ASSERT_TRUE(page().balanced());
        window().add_reconciliation(day, 0, "-45,00");
        runner().run_until_idle();
        EXPECT_EQ(error(), message);
        EXPECT_TRUE(page().balanced());
        EXPECT_EQ(page().difference_text().toStdString(), money(0));
        EXPECT_EQ(page().computed_balance_text().toStdString(), money(-4500));
    }
}

TEST_F(ReconciliationControllerTest, AnIndexThatNoLongerNamesThePanelsAccountRecordsNothing) {
    check("28/02/2026", "-45,00");
    ASSERT_TRUE(page().balanced());
    // A reload puts a new account first: index 0 is no longer Main.
    stored_account("Aaa");
    load();
    EXPECT_EQ(page().reconciliation_account_index(), 1);
    window().add_reconciliation("28/02/2026", 0, "-45,00");
    window().add_reconciliation("28/02/2026", 7, "-45,00");
    runner().run_until_idle();
    EXPECT_EQ(error(), texts::check_failed_text);
    EXPECT_EQ(column("SELECT statement_date AS v FROM account_reconciliations"), std::vector<std::string>{});
    window().add_reconciliation("28/02/2026", 1, "-45,00");
    runner().run_until_idle();
    EXPECT_EQ(column("SELECT statement_date AS v FROM account_reconciliations"),
              (std::vector<std::string>{"2026-02-28"}));
}

application::AccountBalanceHistory history_of(const std::vector<std::pair<int, std::int64_t>>& days_and_balances) {
    auto account =
        domain::Account::create(domain::EntityId::generate(), domain::EntityId::generate(), "Livret",
                                domain::AccountType::Savings, currency("EUR"), {domain::EntityId::generate()});
    application::AccountBalanceHistory history{*account, {}, false, false};
    const auto first = *domain::CalendarDate::from_ymd(2025, 1, 1);
    for (const auto& [day, balance] : days_and_balances) {
        history.points.push_back({domain::Money{currency("EUR"), balance}, *first.add_days(day)});
    }
    return history;
}

TEST(AccountHistoryView, ScaleZeroLineAndStepLine) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::int64_t>> points;
        std::int64_t bottom;
        std::int64_t top;
        int zero_line;
        std::string path;
    };
    const std::vector<Case> cases{
        // The round steps of the accounts chart, zero on the axis: the foot of a balance
        // that is never negative, the top of one never positive.
        {"one point", {{0, 1000}}, 0, 1000, -1, "M 500 0"},
        {"flat at zero", {{0, 0}, {5, 0}}, 0, 100, -1, "M 0 1000 L 1000 1000 L 1000 1000"},
        {"across zero", {{0, -500}, {10, 1500}}, -500, 1500, 750, "M 0 1000 L 1000 1000 L 1000 0"},
        {"all negative",
         {{0, -100}, {1, -300}, {2, -200}},
         -300,
         0,
         0,
         "M 0 334 L 500 334 L 500 1000 L 1000 1000 L 1000 667"},
        // A balance never below −99,00 € reaches one round step under zero, no odd figure.
        {"a dip beside millions",
         {{0, -9900}, {10, 1378194741}},
         -500000000,
         1500000000,
         750,
         "M 0 751 L 1000 751 L 1000 61"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto view = texts::history_view(history_of(c.points), DataLanguage::French, 0);
        EXPECT_EQ(view.axis_bottom.toStdString(), format::format_money(c.bottom, "EUR", 0));
        EXPECT_EQ(view.axis_top.toStdString(), format::format_money(c.top, "EUR", 0));
        EXPECT_EQ(view.zero_line, c.zero_line);
        EXPECT_EQ(view.path.toStdString(), c.path);
        EXPECT_EQ(view.point_count, static_cast<int>(c.points.size()));
        EXPECT_GE(view.axis_width, 90);
    }
    const auto rising = texts::history_view(history_of({{0, -500}, {10, 1500}}), DataLanguage::French, 0);
    EXPECT_EQ(rising.change.toStdString(), "+" + format::format_money(2000, "EUR", 0));
    EXPECT_EQ(rising.middle_date, QString());
    const auto long_one = texts::history_view(history_of({{0, 1}, {800, 2}}), DataLanguage::French, 0);
    EXPECT_EQ(long_one.middle_date.toStdString(), format::format_date(*domain::CalendarDate::from_ymd(2026, 2, 5)));
    const auto empty = texts::history_view(history_of({}), DataLanguage::French, 0);
    EXPECT_EQ(empty.point_count, 0);
    EXPECT_TRUE(empty.rows.empty());
}

TEST(AccountHistoryView, ThinningKeepsTheEndsAndEachBucketsExtremes) {
    std::vector<std::int64_t> balances(1000);
    for (std::size_t i = 0; i < balances.size(); ++i) balances[i] = static_cast<std::int64_t>((i * 7919) % 1000);
    balances[500] = -99999;  // the lowest of its bucket, and of all
    const auto drawn = texts::drawn_points(balances);
    EXPECT_LE(drawn.size(), 240U);
    EXPECT_EQ(drawn.front(), 0U);
    EXPECT_EQ(drawn.back(), 999U);
    EXPECT_TRUE(std::ranges::is_sorted(drawn));
    EXPECT_NE(std::ranges::find(drawn, 500U), drawn.end());
    EXPECT_EQ(texts::drawn_points(std::vector<std::int64_t>(240, 5)).size(), 240U);
}

// A zero opening stores none: the card was opened at zero, so its history starts from
// 0,00 the day before its first entry and its change is what every entry moved it by.
TEST_F(AccountsControllerTest, AnAccountOpenedAtZeroShowsItsHistoryFromZero) {
    const std::string card = stored_account("Carte");
    posted(card, "2026-01-15", -2400);
    posted(card, "2026-02-03", -38717);
    posted(card, "2026-03-28", -30000);
    window().open_account_history(QString::fromStdString(card));
    runner().run_until_idle();
    EXPECT_FALSE(page().history_partial());
    EXPECT_EQ(window().get_account_history_point_count(), 4);
    EXPECT_EQ(window().get_account_history_first_date(), QStringLiteral("14/01/2026"));
    EXPECT_EQ(window().get_account_history_first_balance().toStdString(), money(0));
    EXPECT_EQ(window().get_account_history_last_balance().toStdString(), money(-71117));
    EXPECT_EQ(window().get_account_history_change().toStdString(), money(-71117));
    // The line leaves from zero at its left edge.
    const auto first = window().get_account_history_rows()->row<HistoryPointData>(0);
    EXPECT_EQ(first.x, 0);
    EXPECT_EQ(first.date, QStringLiteral("14/01/2026"));
    EXPECT_EQ(first.balance.toStdString(), money(0));
}

TEST_F(AccountsControllerTest, OnlyTheNewestHistoryOpeningIsShownWhileTheViewIsOpen) {
    const std::string first = stored_account("First", "EUR", 100);
    const std::string second = stored_account("Second", "EUR", 200);
    posted(second, "2026-03-31", 50);
    window().open_account_history(QString::fromStdString(first));
    window().open_account_history(QString::fromStdString(second));
    EXPECT_TRUE(window().get_account_history_busy());
    runner().jobs().run(1);
    runner().ui().run_all();
    runner().run_until_idle();
    EXPECT_FALSE(window().get_account_history_busy());
    EXPECT_EQ(window().get_account_history_account_name(), QStringLiteral("Second"));
    EXPECT_EQ(window().get_account_history_point_count(), 1);
    EXPECT_EQ(window().get_account_history_last_balance().toStdString(), money(250));
    EXPECT_FALSE(page().history_partial());  // it starts at its opening
    EXPECT_EQ(window().get_account_history_rows()->count(), 1);
    EXPECT_EQ(page().history_type_label(), QStringLiteral("Courant"));

    window().open_account_history(QString::fromStdString(first));
    window().set_account_history_open(false);
    runner().run_until_idle();
    EXPECT_EQ(window().get_account_history_account_name(), QString());
    window().open_account_history("aaaaaaaa-1111-4111-8111-111111111111");
    runner().run_until_idle();
    EXPECT_TRUE(window().get_account_history_failed());
}

// The history view stays open through a visit to another page, where the language is
// changed: its account's type is written again in the new language, without another read.
TEST_F(AccountsControllerTest, AnOpenHistoryNamesItsAccountsTypeInTheNewLanguage) {
    const std::string joint = stored_account("Joint", "EUR", 100);
    window().open_account_history(QString::fromStdString(joint));
    runner().run_until_idle();
    ASSERT_EQ(page().history_type_label(), QStringLiteral("Courant"));
    const std::vector<std::pair<int, std::string>> cases{
        {1, "Checking"}, {2, "Corriente"}, {3, "À ordem"}, {4, "Girokonto"}, {0, "Courant"}};
    for (const auto& [language, type] : cases) {
        SCOPED_TRACE(language);
        window().set_language_index(language);
        EXPECT_EQ(page().history_type_label().toStdString(), type);
        EXPECT_EQ(window().get_account_history_account_name(), QStringLiteral("Joint"));
        EXPECT_TRUE(runner().jobs().empty());
    }
}

// The account editor holds a refusal per field: a press refused at one of the editor's own
// checks (the currency, the opening balance) leaves the refusal an earlier press made of a
// field it checks later, or the book checks, each going only by its own mending or with the
// editor; nothing is stored meanwhile.
TEST_F(AccountsControllerTest, ARefusalOfALaterFieldStandsBesideTheEarlierOnesUntilMended) {
    load();
    using Field = texts::EditorField;
    const testing::KeptRefusalForm form{
        .open =
            [this] {
                window().new_account();
                tick(ann_);
                window().set_account_editor_name(QStringLiteral("Livret"));
                window().set_account_editor_currency(QStringLiteral("EUR"));
                window().set_account_editor_opening_balance(QStringLiteral("0"));
                window().set_account_editor_iban(QString());
            },
        .press =
            [this] {
                window().save_account(window().get_account_editor_name(), window().get_account_editor_currency(),
                                      window().get_account_editor_opening_balance(), 0,
                                      window().get_account_editor_iban());
                runner().run_until_idle();
            },
        .close = [this] { page().set_editor_open(false); },
        .refused_field = [this] { return window().get_account_editor_refused_field(); },
        .line = [this] { return status(); },
        .kept = [this] { return window().get_accounts_kept_refusals(); },
        .set_language = [this](int language) { window().set_language_index(language); }};
    const auto set = [this](void (MainWindow::*write)(const QString&), const char* text) {
        return testing::writes(window(), write, text);
    };
    const auto wrong = [](Field field, std::function<void()> make_wrong, std::function<void()> mend,
                          Field read_with = Field::none) {
        return testing::WrongField{static_cast<int>(field), std::move(make_wrong), std::move(mend),
                                   static_cast<int>(read_with)};
    };
    // The editor checks the currency, then the opening balance; the book the rest.
    const testing::WrongField currency = wrong(Field::currency, set(&MainWindow::set_account_editor_currency, "EU"),
                                               set(&MainWindow::set_account_editor_currency, "CHF"));
    const testing::WrongField opening =
        wrong(Field::opening, set(&MainWindow::set_account_editor_opening_balance, "abc"),
              set(&MainWindow::set_account_editor_opening_balance, "12,00"), Field::currency);
    const std::vector<testing::WrongField> booked{
        wrong(Field::name, set(&MainWindow::set_account_editor_name, "  "),
              set(&MainWindow::set_account_editor_name, "B")),
        wrong(Field::iban, set(&MainWindow::set_account_editor_iban, "FR00 1234"),
              set(&MainWindow::set_account_editor_iban, "")),
        wrong(
            Field::owners, [this] { tick(ann_); }, [this] { tick(ann_); }),
    };
    std::vector<std::pair<testing::WrongField, testing::WrongField>> pairs{{currency, opening}};
    for (const testing::WrongField& later : booked) {
        pairs.emplace_back(currency, later);
        pairs.emplace_back(opening, later);
    }
    for (const auto& [earlier, later] : pairs) {
        for (const bool earlier_mended_first : {true, false}) {
            if (!earlier_mended_first && !testing::mended_alone(earlier, later)) continue;
            SCOPED_TRACE(::testing::Message() << later.field << " then " << earlier.field
                                              << (earlier_mended_first ? ", the earlier mended first" : ""));
            testing::expect_both_stand_until_mended(form, earlier, later, earlier_mended_first);
        }
    }
    EXPECT_EQ(row_names(), std::vector<std::string>{});
}

}  // namespace
}  // namespace quillmoor::app
