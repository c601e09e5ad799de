// The loan forms' writes: a mortgage created with the terms its preview showed, checked
// before anything is stored, a stored loan's simple terms saved as typed, a new revision of a
// detailed plan (a running loan's, one repaid ahead of its plan, one nobody has paid yet), the
// refusals under the field they name, and a save landing after the editor moved on.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend_messages.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/loan_plan_dates.hpp"
#include "controllers/net_worth_controller/loan_plan_texts.hpp"
#include "format.hpp"
#include "net_worth_loan_support.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/liability_service.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"

namespace quillmoor::app {
namespace {

TEST_F(NetWorthMortgageTest, AMortgageIsStoredWithTheTermsItsPreviewShowed) {
    load();
    fill_new_mortgage(new_loan());
    window().preview_mortgage_plan();
    settle();
    ASSERT_TRUE(window().get_loan_projection_valid());
    EXPECT_FALSE(loan().terms_invalid());
    ASSERT_EQ(window().get_amortization_rows()->count(), 240);  // 20 years read as years
    const QString previewed_payment = loan().summary_monthly_payment();
    EXPECT_EQ(loan().summary_reference_principal().toStdString(), "200 000,00 €");
    EXPECT_EQ(loan().summary_installment_insurance().toStdString(), "30,00 €");
    EXPECT_EQ(loan().summary_last_installment().toStdString(), "05/07/2044");

    // "Créer le passif" for the mortgage kind reads the detailed form, whatever the
    // simple fields of the callback hold.
    create_from_liability_form();
    EXPECT_TRUE(page().liability_busy());
    create_from_liability_form();  // a double press
    window().create_detailed_mortgage();
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(count("liabilities"), "1");
    EXPECT_EQ(column("SELECT kind || ' ' || original_amount_minor || ' ' || start_date AS v FROM liabilities")[0],
              "mortgage 20000000 2024-07-01");
    EXPECT_EQ(column("SELECT duration_months || ' ' || annual_interest_rate_bps || ' ' || monthly_payment_minor || "
                     "' ' || payment_account_id AS v FROM mortgage_details")[0],
              "240 350 " + std::to_string(minor_units(previewed_payment)) + " " + checking_id);
    EXPECT_EQ(column("SELECT duration_months || ' ' || first_payment_date || ' ' || insurance_kind || ' ' || "
                     "insurance_fixed_minor || ' ' || first_period_kind AS v FROM mortgage_amortization_terms")[0],
              "240 2024-08-05 fixed 3000 ordinary");
    EXPECT_EQ(count("liability_owners"), "1");

    // The editor closes and the forms hold the stored mortgage.
    EXPECT_EQ(window().get_net_worth_editor_mode(), 0);
    EXPECT_EQ(page().editor_liability_id(), liability_id());
    EXPECT_FALSE(page().liability_busy());
    EXPECT_TRUE(loan().terms_loaded());
    EXPECT_TRUE(loan().terms_detailed());
    EXPECT_EQ(page().editor_item_name().toStdString(), "Maison");
    EXPECT_TRUE(page().editor_item_is_mortgage());
    // The first installment is the next one; nothing paid yet, a change can start there, and
    // the remaining duration counts the 240 left from the change date beside it.
    EXPECT_EQ(loan().first_installment_date().toStdString(), "05/08/2024");
    EXPECT_EQ(window().get_loan_form_duration_text().toStdString(), "240");
    EXPECT_EQ(loan().duration_unit(), 0);
    EXPECT_EQ(window().get_loan_form_rate_text().toStdString(), "3,50");
    EXPECT_EQ(window().get_detailed_loan_insurance_value_text().toStdString(), "30,00");
    EXPECT_EQ(loan().payment_status().toStdString(), "Active");
    EXPECT_EQ(loan().change_effective_date().toStdString(), "05/08/2024");
    EXPECT_EQ(loan().terms_history().toStdString(),
              "○ #1 · 05/08/2024 · 3,50 % · 240 mois · " + previewed_payment.toStdString());
    // The owners ticked for the loan stay ticked after its creation.
    EXPECT_EQ(window().get_liability_owner_choices()->count(), 1);
    EXPECT_TRUE(window().get_liability_owner_choices()->row<OwnerChoiceData>(0).selected);
}

TEST_F(NetWorthMortgageTest, ACreationIsCheckedBeforeAnythingIsStored) {
    load();
    struct Case {
        const char* name;
        void (*change)(LoanFormFields&);
        int mode;
        int account;
        std::string_view message;  // empty: nothing happens at all
        bool notice;
    };
    const std::string_view rate_refused =
        "Saisissez un taux annuel en pourcentage, avec au plus deux décimales, par exemple 3,30.";
    const std::string_view positive_capital = "Saisissez un montant supérieur à zéro, par exemple 1\u00A0234,56.";
    const std::string_view unreadable_capital =
        "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : 1\u00A0234,56.";
    // A third decimal is told as such.
    const std::string_view third_decimal_capital =
        "Ce montant a trop de décimales : écrivez-le par exemple ainsi : 1\u00A0234,56.";
    // Digits grouped as another regional format groups them: the grouping is what is not read.
    const std::string_view grouping_capital =
        "Les chiffres ne sont pas groupés comme dans ce format régional : écrivez par exemple 1\u00A0234,56.";
    const std::vector<Case> cases = {
        {"not the liability editor", [](LoanFormFields&) {}, 4, 0, "", false},
        // The first installment typed last: the refusal names the start it must follow.
        {"start on the first payment", [](LoanFormFields& f) { f.start_date = "05/08/2024"; }, 3, 0,
         "La première échéance doit suivre la date de début du 05/08/2024 : choisissez une date postérieure.", true},
        {"no payment account", [](LoanFormFields&) {}, 3, -1, texts::household_account_text, true},
        {"an account the list does not have", [](LoanFormFields&) {}, 3, 1, texts::household_account_text, true},
        // The rate's refusal says what it takes, with a rate in the regional format.
        {"unreadable rate", [](LoanFormFields& f) { f.rate = "abc"; }, 3, 0, rate_refused, true},
        {"no rate", [](LoanFormFields& f) { f.rate = ""; }, 3, 0, rate_refused, true},
        // The capital's refusal says what is wrong with it, and how the field reads one.
        {"no borrowed principal", [](LoanFormFields& f) { f.borrowed_principal = ""; }, 3, 0, positive_capital, true},
        {"a negative borrowed principal", [](LoanFormFields& f) { f.borrowed_principal = "-200000"; }, 3, 0,
         positive_capital, true},
        {"a zero borrowed principal", [](LoanFormFields& f) { f.borrowed_principal = "0"; }, 3, 0, positive_capital,
         true},
        {"a third decimal", [](LoanFormFields& f) { f.borrowed_principal = "1 234,567"; }, 3, 0, third_decimal_capital,
         true},
        {"grouped as in en-US", [](LoanFormFields& f) { f.borrowed_principal = "12,345"; }, 3, 0, grouping_capital,
         true},
        {"another format's marks", [](LoanFormFields& f) { f.borrowed_principal = "1.234,56"; }, 3, 0, grouping_capital,
         true},
        {"a running loan's unreadable outstanding",
         [](LoanFormFields& f) {
             f.status_index = 1;
             f.reference_date = "01/07/2024";
             f.confirmed_outstanding = "150 000,5,0";
         },
         3, 0, unreadable_capital, true},
        {"a payment day after the first payment's", [](LoanFormFields& f) { f.payment_day = "6"; }, 3, 0,
         "Le jour habituel de prélèvement doit être celui de la première échéance.", true},
        {"a payment day past every month's", [](LoanFormFields& f) { f.payment_day = "32"; }, 3, 0,
         "Saisissez un jour habituel de prélèvement de 1 à 31.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanFormFields form = new_loan();
        c.change(form);
        fill_new_mortgage(form);
        window().set_net_worth_editor_mode(c.mode);
        loan().set_account_index(c.account);
        window().set_net_worth_status_text(QStringLiteral("avant"));
        window().create_detailed_mortgage();
        EXPECT_TRUE(runner().jobs().empty());
        EXPECT_EQ(status(), c.message.empty() ? std::string{"avant"} : std::string{c.message});
        EXPECT_EQ(loan().terms_invalid(), c.notice);
        EXPECT_FALSE(page().liability_busy());
    }
    // A duration past the longest loan is refused under its field and stores nothing.
    LoanFormFields form = new_loan();
    form.duration = "101";
    fill_new_mortgage(form);
    window().create_detailed_mortgage();
    settle();
    EXPECT_EQ(status(), "Saisissez une durée de 1 à 100 ans.");
    EXPECT_EQ(count("liabilities"), "0");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 3);

    // A running loan without a known initial principal starts from the confirmed outstanding.
    fill_new_mortgage(running_loan("", "150000", "15/06/2024"));
    window().create_detailed_mortgage();
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(column("SELECT original_principal_minor || ' ' || outstanding_principal_minor || ' ' || start_date AS v "
                     "FROM mortgage_details")[0],
              "15000000 15000000 2024-06-15");
}

// Each check of the program's list of limit checks, pressed in a form that fails it and only
// it: refused before anything is asked of the service, under the check's field, naming its
// limit in each language, the amount written as the regional format (es-ES) writes it; it
// goes once the field is mended. A check of the list without a case here fails.
TEST_F(NetWorthMortgageTest, EachLimitCheckStandsUnderItsFieldAndNamesItsLimit) {
    load();
    const ScopedLocale spanish(2);
    using Check = texts::LimitCheck;
    using Field = texts::EditorField;
    struct Case {
        const char* name;
        Check check;
        Field field;
        // Opens the form and types what the check refuses; then the form is pressed.
        std::function<void()> open;
        std::function<void()> press;
        std::function<void()> mend;
        // French, English, Spanish, Portuguese, German (the window's language index).
        std::array<std::string_view, 5> words;
    };
    const std::array<std::string_view, 5> too_long = {
        "Ce nom est trop long : saisissez au plus 100 caractères.",
        "This name is too long: enter at most 100 characters.",
        "Este nombre es demasiado largo: introduzca como máximo 100 caracteres.",
        "Este nome é demasiado longo: introduza no máximo 100 caracteres.",
        "Dieser Name ist zu lang: Geben Sie höchstens 100 Zeichen ein."};
    const std::array<std::string_view, 5> lender_too_long = {
        "Ce prêteur est trop long : au plus 120 caractères, une lettre accentuée comptant pour deux.",
        "This lender is too long: at most 120 characters, an accented letter counting as two.",
        "Este prestamista es demasiado largo: como máximo 120 caracteres; una letra acentuada cuenta por dos.",
        "Este credor é demasiado longo: no máximo 120 caracteres; uma letra acentuada conta como duas.",
        "Dieser Kreditgeber ist zu lang: höchstens 120 Zeichen, ein Buchstabe mit Akzent zählt doppelt."};
    const QString long_name = QString(101, QLatin1Char('n'));
    const QString longest_name = QStringLiteral("  ") + QString(100, QLatin1Char('n')) + QStringLiteral("  ");
    const auto name = [this](const QString& text) { loan().set_name(text); };
    // A stored loan with simple terms, listed by the page.
    const auto open_stored_loan = [this] {
        const QString id = simple_mortgage();
        load();
        open_liability(id);
        settle();
    };
    const auto running_loan = [] {
        LoanFormFields form = new_loan();
        form.status_index = 1;
        form.borrowed_principal = "1250000";
        form.confirmed_outstanding = "1312500";
        form.reference_date = "15/07/2024";
        return form;
    };
    const std::vector<Case> cases = {
        {"a loan's name too long", Check::name_length, Field::name,
         [&] {
             fill_new_mortgage(new_loan());
             name(long_name);
         },
         [&] { window().create_detailed_mortgage(); }, [&] { name(longest_name); }, too_long},
        {"a loan without a name",
         Check::name_length,
         Field::name,
         [&] {
             fill_new_mortgage(new_loan());
             name(QStringLiteral("   "));
         },
         [&] { window().create_detailed_mortgage(); },
         [&] { name(QStringLiteral("Maison")); },
         {"Saisissez un nom de 1 à 100 caractères.", "Enter a name of 1 to 100 characters.",
          "Introduzca un nombre de 1 a 100 caracteres.", "Introduza um nome de 1 a 100 caracteres.",
          "Geben Sie einen Namen mit 1 bis 100 Zeichen ein."}},
        {"a car loan's name too long", Check::name_length, Field::name,
         [&] {
             window().open_net_worth_editor();
             window().set_net_worth_editor_mode(3);
             window().set_liability_form_kind_index(1);
             page().toggle_liability_owner(QString::fromStdString(ann_));
             name(long_name);
         },
         [&] {
             window().create_liability(long_name, 1, QStringLiteral("EUR"), QStringLiteral("1000"), QString(), 0, {},
                                       {}, {}, {}, {}, {}, {}, 0, false);
         },
         [&] { name(QStringLiteral("Auto")); }, too_long},
        {"a stored loan's name too long", Check::name_length, Field::name,
         [&] {
             open_stored_loan();
             name(long_name);
         },
         [&] { window().save_simple_mortgage(); }, [&] { name(QStringLiteral("Appartement")); }, too_long},
        // A lender's limit counts bytes of UTF-8: 61 accented letters take 122.
        {"a loan's lender too long", Check::lender_length, Field::lender,
         [&] {
             fill_new_mortgage(new_loan());
             loan().set_lender(QString(121, QLatin1Char('b')));
         },
         [&] { window().create_detailed_mortgage(); }, [&] { loan().set_lender(QString(120, QLatin1Char('b'))); },
         lender_too_long},
        {"a stored loan's lender of accented letters", Check::lender_length, Field::lender,
         [&] {
             open_stored_loan();
             loan().set_lender(QString(61, QChar(0x00E9)));
         },
         [&] { window().save_simple_mortgage(); }, [&] { loan().set_lender(QString(60, QChar(0x00E9))); },
         lender_too_long},
        {"a running loan owing more than its known principal",
         Check::outstanding_above_known_principal,
         Field::outstanding,
         [&] { fill_new_mortgage(running_loan()); },
         [&] { window().create_detailed_mortgage(); },
         [&] {
             loan().set_outstanding(QStringLiteral("1250000"));
             window().preview_mortgage_plan();
         },
         {"Le capital restant dû dépasse le capital initial connu 1.250.000,00.",
          "The outstanding principal is above the known principal 1.250.000,00.",
          "El capital pendiente supera el capital inicial conocido 1.250.000,00.",
          "O capital em dívida ultrapassa o capital inicial conhecido 1.250.000,00.",
          "Die Restschuld liegt über dem bekannten Ursprungskapital 1.250.000,00."}},
        // The stored loan borrowed 150 000,00.
        {"a stored loan owing more than it borrowed",
         Check::outstanding_above_borrowed_principal,
         Field::outstanding,
         [&] {
             open_stored_loan();
             loan().set_outstanding(QStringLiteral("150000,01"));
         },
         [&] { window().save_simple_mortgage(); },
         [&] { loan().set_outstanding(QStringLiteral("150000")); },
         {"Le capital restant dû dépasse le montant emprunté 150.000,00.",
          "The outstanding principal is above the loan amount 150.000,00.",
          "El capital pendiente supera el importe del préstamo 150.000,00.",
          "O capital em dívida ultrapassa o montante do empréstimo 150.000,00.",
          "Die Restschuld liegt über dem Darlehensbetrag 150.000,00."}},
    };
    std::set<Check> pressed;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pressed.insert(c.check);
        EXPECT_EQ(texts::limit_check_field(c.check), c.field);
        window().set_language_index(0);
        c.open();
        const std::string liabilities = count("liabilities");
        c.press();
        EXPECT_TRUE(runner().jobs().empty());
        settle();
        EXPECT_EQ(count("liabilities"), liabilities);
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        for (int language = 0; language < 5; ++language) {
            window().set_language_index(language);
            EXPECT_EQ(status(), c.words[static_cast<std::size_t>(language)]) << "language " << language;
        }
        window().set_language_index(0);
        c.mend();
        settle();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_net_worth_refused_field(), 0);
        window().set_net_worth_editor_mode(0);
    }
#define QUILLMOOR_LISTED_CHECK(check, field) texts::LimitCheck::check,
    for (const Check listed : {QUILLMOOR_NET_WORTH_LIMIT_CHECKS(QUILLMOOR_LISTED_CHECK)}) {
#undef QUILLMOOR_LISTED_CHECK
        EXPECT_TRUE(pressed.contains(listed)) << "no case presses limit check " << static_cast<int>(listed);
    }
}

// A press refused for one field keeps the refusal another field already had: a running loan
// owing more than its known principal, refused as it is typed, whose name is then pressed too
// long.
class TwoLoanRefusalsTest : public NetWorthMortgageTest {
protected:
    void refuse_name_beside_outstanding() {
        fill_new_mortgage(running_loan("980000", "1015000"));
        window().preview_mortgage_plan();
        settle();
        ASSERT_EQ(under(texts::EditorField::outstanding), too_high);
        loan().set_name(QString(101, QLatin1Char('n')));
        window().create_detailed_mortgage();
        settle();
    }
    // The refusal standing under `field`: the one the line shows, or one kept beside it.
    std::string under(texts::EditorField field) {
        if (window().get_net_worth_refused_field() == static_cast<int>(field)) return status();
        const QStringList kept = window().get_net_worth_kept_refusals();
        const auto at = static_cast<qsizetype>(field);
        return at < kept.size() ? kept[at].toStdString() : std::string{};
    }
    bool none_kept() { return window().get_net_worth_kept_refusals().join(QString()).isEmpty(); }

    const std::string too_long = "Ce nom est trop long : saisissez au plus 100 caractères.";
    // The amount is written as the regional format writes it, the language apart.
    const std::string too_high = "Le capital restant dû dépasse le capital initial connu 980\u00a0000,00.";
    const std::string too_high_en = "The outstanding principal is above the known principal 980\u00a0000,00.";
};

// Both refusals stand, each under its field, each going only by its own mending, in either
// order, and nothing is stored.
TEST_F(TwoLoanRefusalsTest, APressRefusedForOneFieldKeepsTheRefusalOfAnother) {
    load();
    using Field = texts::EditorField;
    const auto mend_name = [this] { loan().set_name(QStringLiteral("Maison")); };
    const auto mend_outstanding = [this] {
        loan().set_outstanding(QStringLiteral("970000"));
        window().preview_mortgage_plan();
    };
    struct Case {
        const char* name;
        std::function<void()> first;
        Field first_field;
        Field left_field;
        std::function<void()> second;
    };
    const std::vector<Case> cases = {
        {"the name mended first", mend_name, Field::name, Field::outstanding, mend_outstanding},
        {"the outstanding mended first", mend_outstanding, Field::outstanding, Field::name, mend_name},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window().set_language_index(0);
        const std::string liabilities = count("liabilities");
        refuse_name_beside_outstanding();
        EXPECT_EQ(count("liabilities"), liabilities);
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(Field::name));
        EXPECT_EQ(under(Field::name), too_long);
        EXPECT_EQ(under(Field::outstanding), too_high);
        // Both are worded again in another language.
        window().set_language_index(1);
        EXPECT_EQ(under(Field::outstanding), too_high_en);
        window().set_language_index(0);
        c.first();
        settle();
        EXPECT_EQ(under(c.first_field), "");
        EXPECT_EQ(under(c.left_field), c.left_field == Field::name ? too_long : too_high);
        // Pressed again, the refusal left stands under its field alone.
        window().create_detailed_mortgage();
        settle();
        EXPECT_EQ(count("liabilities"), liabilities);
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.left_field));
        EXPECT_EQ(under(c.first_field), "");
        c.second();
        settle();
        EXPECT_EQ(under(c.left_field), "");
        EXPECT_EQ(status(), "");
        EXPECT_TRUE(none_kept());
        window().set_net_worth_editor_mode(0);
    }
}

// The refusals kept beside the line belong to one opening of the editor: closed, it takes them.
TEST_F(TwoLoanRefusalsTest, ClosingTheEditorTakesEveryRefusalItHeld) {
    load();
    refuse_name_beside_outstanding();
    ASSERT_FALSE(none_kept());
    window().set_net_worth_editor_mode(0);
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(none_kept());
    window().open_net_worth_editor();
    EXPECT_TRUE(none_kept());
}

// The services keep the limit checks too: a write they refuse for one is told as the form
// tells it, under the check's field; any other refusal keeps the screen's own line.
TEST(LimitCheckTest, AServiceRefusalOfALimitCheckIsToldUnderItsField) {
    using Check = texts::LimitCheck;
    using Kind = domain::DomainError::Kind;
    const domain::Currency euro = *domain::Currency::parse("EUR");
    const texts::LimitFacts over{.name = QString(101, QLatin1Char('n')),
                                 .outstanding = domain::Money{euro, 200},
                                 .known_principal = domain::Money{euro, 100}};
    const texts::LimitFacts within{.name = QStringLiteral("Maison"),
                                   .outstanding = domain::Money{euro, 100},
                                   .known_principal = domain::Money{euro, 100}};
    const std::array checks{Check::name_length, Check::outstanding_above_known_principal};
    const auto field_of = [&](const application::ApplicationError& error, const texts::LimitFacts& facts) {
        const auto refusal = texts::service_check_refusal(error, checks, facts);
        return refusal ? refusal->field : texts::EditorField::none;
    };
    const application::ApplicationError name_refused = domain::DomainError::too_long(Kind::InvalidLiabilityName, 100);
    const application::ApplicationError details_refused = domain::DomainError{Kind::InvalidMortgageDetails};
    EXPECT_EQ(field_of(name_refused, over), texts::EditorField::name);
    EXPECT_EQ(field_of(details_refused, over), texts::EditorField::outstanding);
    EXPECT_EQ(field_of(name_refused, within), texts::EditorField::none);
    EXPECT_EQ(field_of(details_refused, within), texts::EditorField::none);
    EXPECT_EQ(field_of(application::ApplicationError::Kind::LiabilityNotFound, over), texts::EditorField::none);
}

// A refusal of the loan form names the field it stands under, the field the form could not
// read among them, and goes as soon as that field reads, at the edit the form previews, not
// at the next press; an edit elsewhere, or a field still wrong, leaves it.
TEST_F(NetWorthMortgageTest, ALoanRefusalNamesItsFieldAndGoesOnceMended) {
    load();
    using Field = texts::EditorField;
    struct Case {
        const char* name;
        void (*change)(LoanFormFields&);
        int account;
        Field field;
        std::function<void()> still_wrong, elsewhere, mend;
    };
    const auto rate = [this](const char* text) { window().set_loan_form_rate_text(QString::fromUtf8(text)); };
    const auto first = [this](const char* text) { loan().set_first_installment_date(QString::fromUtf8(text)); };
    const auto start = [this](const char* text) { loan().set_start_date(QString::fromUtf8(text)); };
    const auto day_of = [this](const char* text) { window().set_loan_form_payment_day_text(QString::fromUtf8(text)); };
    const auto principal = [this](const char* text) { loan().set_principal(QString::fromUtf8(text)); };
    const auto duration = [this](const char* text) { window().set_loan_form_duration_text(QString::fromUtf8(text)); };
    const std::vector<Case> cases{
        {"unreadable rate", [](LoanFormFields& f) { f.rate = "abc"; }, 0, Field::rate, [&] { rate("3,5x"); },
         [&] { duration("21"); }, [&] { rate("3,40"); }},
        {"impossible first installment", [](LoanFormFields& f) { f.first_payment_date = "31/02/2024"; }, 0,
         Field::first_installment, [&] { first("30/02/2024"); }, [&] { rate("3,6"); }, [&] { first("05/08/2024"); }},
        {"unreadable start", [](LoanFormFields& f) { f.start_date = "1er juillet"; }, 0, Field::start_date,
         [&] { start("01/13/2024"); }, [&] { day_of("5"); }, [&] { start("01/07/2024"); }},
        // The first installment, typed after the start, is the field refused.
        {"start on the first installment", [](LoanFormFields& f) { f.start_date = "05/08/2024"; }, 0,
         Field::first_installment, [&] { first("01/08/2024"); }, [&] { rate("3,6"); }, [&] { first("05/09/2024"); }},
        {"payment day past every month's", [](LoanFormFields& f) { f.payment_day = "32"; }, 0, Field::payment_day,
         [&] { day_of("33"); }, [&] { rate("3,6"); }, [&] { day_of("5"); }},
        {"no borrowed principal", [](LoanFormFields& f) { f.borrowed_principal = ""; }, 0, Field::principal,
         [&] { principal("-5"); }, [&] { rate("3,6"); }, [&] { principal("200000"); }},
        {"no debit account", [](LoanFormFields&) {}, -1, Field::account, [&] { loan().set_account_index(-1); },
         [&] { rate("3,6"); }, [&] { loan().set_account_index(0); }},
        // The duration is read before the rate: its refusal stays while the rate is typed. (A
        // rate typed wrong has its own refusal at each edit.)
        {"duration and rate",
         [](LoanFormFields& f) {
             f.duration = "x";
             f.rate = "";
         },
         0, Field::duration, [&] { duration("1,5"); }, [&] { rate("3,5"); }, [&] { duration("20"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanFormFields form = new_loan();
        c.change(form);
        fill_new_mortgage(form);
        loan().set_account_index(c.account);
        window().create_detailed_mortgage();
        settle();
        const std::string refusal = status();
        ASSERT_NE(refusal, "");
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        for (const auto& edit : {c.still_wrong, c.elsewhere}) {
            edit();
            window().preview_mortgage_plan();
            settle();
            EXPECT_EQ(status(), refusal);
            EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        }
        c.mend();
        window().preview_mortgage_plan();
        settle();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_net_worth_refused_field(), 0);
        window().set_net_worth_editor_mode(0);
    }
    // The owners' refusal, made before the service is asked, names the owners.
    fill_new_mortgage(new_loan());
    page().toggle_liability_owner(QString::fromStdString(ann_));
    window().create_detailed_mortgage();
    settle();
    EXPECT_EQ(status(), texts::liability_owner_text);
    EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(Field::owners));
    page().toggle_liability_owner(QString::fromStdString(ann_));
    EXPECT_EQ(window().get_net_worth_refused_field(), 0);
    // A refusal of no field stands above the footer.
    window().set_net_worth_status_text(QString::fromUtf8(texts::mortgage_changed_text));
    EXPECT_EQ(window().get_net_worth_refused_field(), 0);
}

// A stored loan's terms refused on saving name their field too: the detailed form's rate
// and effective date, and each field of the simple form.
TEST_F(NetWorthMortgageTest, AStoredLoanRefusalNamesItsField) {
    using Field = texts::EditorField;
    const domain::AmortizationTerms terms{.principal = domain::Money{eur_code(), 10000000},
                                          .annual_rate_bps = 300,
                                          .duration_months = 120,
                                          .first_payment_date = day("2027-01-05"),
                                          .payment_day = 5};
    const auto detailed = detailed_mortgage(terms, "2026-12-01");
    load();
    open_liability(QString::fromStdString(detailed.id().to_string()));
    settle();
    window().set_loan_form_rate_text(QStringLiteral("trois"));
    window().save_detailed_mortgage();
    EXPECT_EQ(status(), "Saisissez un taux annuel en pourcentage, avec au plus deux décimales, par exemple 3,30.");
    EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(Field::rate));
    window().set_loan_form_rate_text(QStringLiteral("3,10"));
    window().preview_mortgage_plan();
    settle();
    EXPECT_EQ(status(), "");
    // A date before the loan's first installment, and before today.
    loan().set_change_effective_date(QStringLiteral("05/01/2024"));
    window().preview_mortgage_plan();
    settle();
    EXPECT_EQ(status(), texts::change_not_installment_text);
    EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(Field::first_installment));

    const QString simple = simple_mortgage();
    load();
    // Each field of the simple terms typed wrong, then right: the refusal names it, and goes
    // once it reads.
    struct Case {
        const char* name;
        void (*type)(MainWindow&, const char*);
        const char* wrong;
        const char* right;
        Field field;
    };
    using View = texts::LoanEditorView;
    const Case cases[] = {
        {"outstanding", [](MainWindow& w, const char* t) { View{w}.set_outstanding(QString::fromUtf8(t)); }, "-1",
         "120000", Field::outstanding},
        {"valuation date", [](MainWindow& w, const char* t) { View{w}.set_valuation_date(QString::fromUtf8(t)); }, "x",
         "15/06/2024", Field::valuation_date},
        {"start date", [](MainWindow& w, const char* t) { View{w}.set_start_date(QString::fromUtf8(t)); }, "32/01/2020",
         "01/01/2020", Field::start_date},
        {"duration", [](MainWindow& w, const char* t) { w.set_loan_form_duration_text(QString::fromUtf8(t)); }, "1,5",
         "240", Field::duration},
        {"payment", [](MainWindow& w, const char* t) { View{w}.set_monthly_payment(QString::fromUtf8(t)); }, "0", "900",
         Field::monthly_payment},
        {"day", [](MainWindow& w, const char* t) { w.set_loan_form_payment_day_text(QString::fromUtf8(t)); }, "256",
         "10", Field::payment_day},
        {"rate", [](MainWindow& w, const char* t) { w.set_loan_form_rate_text(QString::fromUtf8(t)); }, "3,3,0", "3,30",
         Field::rate},
        {"account", [](MainWindow& w, const char* t) { View{w}.set_account_index(std::atoi(t)); }, "-1", "0",
         Field::account},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open_liability(simple);
        settle();
        c.type(window(), c.wrong);
        window().save_simple_mortgage();
        EXPECT_NE(status(), "");
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        window().set_loan_form_text_b(QStringLiteral("Appartement B"));
        EXPECT_NE(status(), "") << "typing in another field leaves it";
        c.type(window(), c.right);
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_net_worth_refused_field(), 0);
    }
    // The simple terms' rate says what it takes, as the detailed form's does.
    open_liability(simple);
    settle();
    window().set_loan_form_rate_text(QStringLiteral("abc"));
    window().save_simple_mortgage();
    EXPECT_EQ(status(), "Saisissez un taux annuel en pourcentage, avec au plus deux décimales, par exemple 3,30.");
}

// Each field of the loan forms refused says, under that field, what is wrong with it and what
// to type: a date with a date and an amount with an amount in the regional format, a duration
// or a day with its range. The refusal is worded again in the language chosen next.
TEST_F(NetWorthMortgageTest, EachRefusedLoanFieldSaysWhatToTypeInIt) {
    using Field = texts::EditorField;
    using View = texts::LoanEditorView;
    const QString simple = simple_mortgage();
    load();
    struct Case {
        const char* name;
        // A new loan's detailed form changed from new_loan(), or, without it, the stored
        // simple loan with `simple_wrong` typed in one of its fields.
        void (*change)(LoanFormFields&);
        void (*simple_wrong)(MainWindow&);
        Field field;
        std::string_view french;
        std::string_view german;
    };
    const std::vector<Case> cases{
        {"currency", [](LoanFormFields& f) { f.currency = "EU"; }, nullptr, Field::currency,
         "Saisissez le code à trois lettres de la devise, par exemple EUR.",
         "Geben Sie den dreistelligen Währungscode ein, zum Beispiel EUR."},
        {"duration in years", [](LoanFormFields& f) { f.duration = "abc"; }, nullptr, Field::duration,
         "Saisissez une durée de 1 à 100 ans.", "Geben Sie eine Laufzeit von 1 bis 100 Jahren ein."},
        {"duration past the longest loan", [](LoanFormFields& f) { f.duration = "101"; }, nullptr, Field::duration,
         "Saisissez une durée de 1 à 100 ans.", "Geben Sie eine Laufzeit von 1 bis 100 Jahren ein."},
        {"no month",
         [](LoanFormFields& f) {
             f.duration = "0";
             f.duration_unit = 0;
         },
         nullptr, Field::duration, "Saisissez une durée de 1 à 1200 mois.",
         "Geben Sie eine Laufzeit von 1 bis 1200 Monaten ein."},
        {"first installment", [](LoanFormFields& f) { f.first_payment_date = "31/02/2024"; }, nullptr,
         Field::first_installment, "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.",
         "Diesen Tag gibt es im Kalender nicht; geben Sie zum Beispiel 31/12/2026 ein."},
        {"unreadable payment day", [](LoanFormFields& f) { f.payment_day = "le 5"; }, nullptr, Field::payment_day,
         "Saisissez un jour habituel de prélèvement de 1 à 31.",
         "Geben Sie einen üblichen Zahlungstag von 1 bis 31 ein."},
        {"insurance amount", [](LoanFormFields& f) { f.insurance_value = "abc"; }, nullptr, Field::insurance,
         "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : 1\u00A0234,56.",
         "Das ist kein gültiger Betrag: Schreiben Sie ihn zum Beispiel so: 1\u00A0234,56."},
        {"negative insurance amount", [](LoanFormFields& f) { f.insurance_value = "-3"; }, nullptr, Field::insurance,
         "Saisissez un montant d’assurance positif ou nul, par exemple 1\u00A0234,56.",
         "Geben Sie einen Versicherungsbetrag von null oder mehr ein, zum Beispiel 1\u00A0234,56."},
        {"insurance rate",
         [](LoanFormFields& f) {
             f.insurance_kind = 3;
             f.insurance_value = "0,3%x";
         },
         nullptr, Field::insurance,
         "Saisissez un taux d’assurance annuel en pourcentage, avec au plus deux décimales, par exemple 0,30.",
         "Geben Sie einen jährlichen Versicherungssatz in Prozent mit höchstens zwei Nachkommastellen ein, zum "
         "Beispiel 0,30."},
        {"insurance schedule",
         [](LoanFormFields& f) {
             f.insurance_kind = 4;
             f.insurance_schedule = "25;x";
         },
         nullptr, Field::insurance,
         "Saisissez un montant d’assurance par échéance, séparés par « ; », par exemple 25,00;25,00.",
         "Geben Sie einen Versicherungsbetrag je Rate ein, getrennt durch „;“, zum Beispiel 25,00;25,00."},
        {"interest start",
         [](LoanFormFields& f) {
             f.first_period_kind = 1;
             f.first_period_date = "2024-13-01";
         },
         nullptr, Field::first_period, "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.",
         "Diesen Tag gibt es im Kalender nicht; geben Sie zum Beispiel 31/12/2026 ein."},
        {"first interest",
         [](LoanFormFields& f) {
             f.first_period_kind = 2;
             f.first_period_amount = "-1";
         },
         nullptr, Field::first_period,
         "Saisissez les intérêts de la première échéance, positifs ou nuls, par exemple 1\u00A0234,56.",
         "Geben Sie die Zinsen der ersten Rate ein, null oder mehr, zum Beispiel 1\u00A0234,56."},
        {"start date", [](LoanFormFields& f) { f.start_date = "1er juillet"; }, nullptr, Field::start_date,
         "Saisissez la date de début du crédit, par exemple 31/12/2026.",
         "Geben Sie das Anfangsdatum des Kredits ein, zum Beispiel 31/12/2026."},
        {"running loan's reference date",
         [](LoanFormFields& f) {
             f.status_index = 1;
             f.confirmed_outstanding = "150000";
             f.reference_date = "31/06/2024";
         },
         nullptr, Field::start_date, "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.",
         "Diesen Tag gibt es im Kalender nicht; geben Sie zum Beispiel 31/12/2026 ein."},
        {"running loan's outstanding principal",
         [](LoanFormFields& f) {
             f.status_index = 1;
             f.confirmed_outstanding = "abc";
             f.reference_date = "01/07/2024";
         },
         nullptr, Field::outstanding, "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : 1\u00A0234,56.",
         "Das ist kein gültiger Betrag: Schreiben Sie ihn zum Beispiel so: 1\u00A0234,56."},
        {"stored loan's valuation date", nullptr,
         [](MainWindow& w) { View{w}.set_valuation_date(QStringLiteral("x")); }, Field::valuation_date,
         "Saisissez la date de valorisation, par exemple 31/12/2026.",
         "Geben Sie das Bewertungsdatum ein, zum Beispiel 31/12/2026."},
        {"stored loan's start date", nullptr,
         [](MainWindow& w) { View{w}.set_start_date(QStringLiteral("32/01/2020")); }, Field::start_date,
         "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.",
         "Diesen Tag gibt es im Kalender nicht; geben Sie zum Beispiel 31/12/2026 ein."},
        {"stored loan's duration", nullptr,
         [](MainWindow& w) { w.set_loan_form_duration_text(QStringLiteral("1201")); }, Field::duration,
         "Saisissez une durée de 1 à 1200 mois.", "Geben Sie eine Laufzeit von 1 bis 1200 Monaten ein."},
        {"stored loan's payment day", nullptr,
         [](MainWindow& w) { w.set_loan_form_payment_day_text(QStringLiteral("40")); }, Field::payment_day,
         "Saisissez un jour habituel de prélèvement de 1 à 31.",
         "Geben Sie einen üblichen Zahlungstag von 1 bis 31 ein."},
        // The simple form's outstanding principal may be zero; its monthly payment may not.
        {"stored loan's negative outstanding principal", nullptr,
         [](MainWindow& w) { View{w}.set_outstanding(QStringLiteral("-1")); }, Field::outstanding,
         "Saisissez un capital restant dû positif ou nul, par exemple 1\u00A0234,56.",
         "Geben Sie eine Restschuld von null oder mehr ein, zum Beispiel 1\u00A0234,56."},
        {"stored loan's unreadable outstanding principal", nullptr,
         [](MainWindow& w) { View{w}.set_outstanding(QStringLiteral("cent mille")); }, Field::outstanding,
         "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : 1\u00A0234,56.",
         "Das ist kein gültiger Betrag: Schreiben Sie ihn zum Beispiel so: 1\u00A0234,56."},
        {"stored loan's zero monthly payment", nullptr,
         [](MainWindow& w) { View{w}.set_monthly_payment(QStringLiteral("0")); }, Field::monthly_payment,
         "Saisissez un montant supérieur à zéro, par exemple 1\u00A0234,56.",
         "Geben Sie einen Betrag größer als null ein, zum Beispiel 1\u00A0234,56."},
        {"stored loan's monthly payment grouped as elsewhere", nullptr,
         [](MainWindow& w) { View{w}.set_monthly_payment(QStringLiteral("1.234,56")); }, Field::monthly_payment,
         "Les chiffres ne sont pas groupés comme dans ce format régional : écrivez par exemple 1\u00A0234,56.",
         "Die Ziffern sind nicht wie in diesem Regionalformat gruppiert: Schreiben Sie zum Beispiel 1\u00A0234,56."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window().set_language_index(0);
        if (c.change != nullptr) {
            LoanFormFields form = new_loan();
            c.change(form);
            fill_new_mortgage(form);
            window().create_detailed_mortgage();
        } else {
            open_liability(simple);
            settle();
            c.simple_wrong(window());
            window().save_simple_mortgage();
        }
        EXPECT_TRUE(runner().jobs().empty()) << "refused before anything is asked of the service";
        EXPECT_EQ(status(), c.french);
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        window().set_language_index(4);
        EXPECT_EQ(translate_backend_message(status(), UiLanguageSlot::German), c.german);
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        window().set_net_worth_editor_mode(0);
    }
}

TEST_F(NetWorthMortgageTest, ASimpleMortgageFillsTheFormsAndSavesWhatWasTyped) {
    const QString id = simple_mortgage();
    load();
    open_liability(id);
    EXPECT_TRUE(page().liability_busy());
    settle();
    EXPECT_FALSE(page().liability_busy());
    EXPECT_TRUE(loan().terms_loaded());
    EXPECT_FALSE(loan().terms_detailed());
    EXPECT_EQ(loan().name().toStdString(), "Appartement");
    EXPECT_EQ(loan().outstanding().toStdString(), "120 000,00");
    EXPECT_EQ(window().get_loan_form_rate_text().toStdString(), "3,30");
    EXPECT_EQ(loan().start_date().toStdString(), "01/01/2020");
    EXPECT_EQ(loan().valuation_date().toStdString(), "15/06/2024");
    EXPECT_EQ(loan().expected_end().toStdString(), "01/01/2040");
    EXPECT_EQ(loan().payment_status().toStdString(), "Active");
    EXPECT_TRUE(loan().linked_payment());
    EXPECT_EQ(loan().account_index(), 0);
    // One valuation, on one line: its blanks do not break.
    EXPECT_EQ(loan().valuation_history(),
              QStringLiteral("120 000,00 € (01/01/2024)").replace(QLatin1Char(' '), QChar(0x00A0)));
    EXPECT_EQ(window().get_outstanding_principal_date().toStdString(), "15/06/2024");

    struct Case {
        const char* field;
        void (*type)(MainWindow&);
        std::string_view message;
    };
    const std::vector<Case> refused = {
        {"payment 0", [](MainWindow& w) { texts::loan_editor_view(w).set_monthly_payment(QStringLiteral("0")); },
         "Saisissez un montant supérieur à zéro, par exemple 1\u00A0234,56."},
        {"day 256", [](MainWindow& w) { w.set_loan_form_payment_day_text(QStringLiteral("256")); },
         texts::payment_day_range_text},
        {"duration 1,5", [](MainWindow& w) { w.set_loan_form_duration_text(QStringLiteral("1,5")); },
         "Saisissez une durée de 1 à 1200 mois."},
        {"outstanding -1", [](MainWindow& w) { texts::loan_editor_view(w).set_outstanding(QStringLiteral("-1")); },
         "Saisissez un capital restant dû positif ou nul, par exemple 1\u00A0234,56."},
        {"no account", [](MainWindow& w) { texts::loan_editor_view(w).set_account_index(-1); },
         texts::household_account_text},
        {"past the list", [](MainWindow& w) { texts::loan_editor_view(w).set_account_index(1); },
         texts::household_account_text},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.field);
        window().load_mortgage(id);
        settle();
        c.type(window());
        window().save_simple_mortgage();
        EXPECT_EQ(status(), c.message);
        EXPECT_TRUE(runner().jobs().empty());
    }

    // Paid off: an outstanding principal of 0 is a value; a blank lender is none.
    window().load_mortgage(id);
    settle();
    window().set_net_worth_editor_mode(4);
    loan().set_outstanding(QStringLiteral("0"));
    loan().set_lender(QStringLiteral("   "));
    window().set_loan_form_rate_text(QStringLiteral("3,30 %"));
    window().save_simple_mortgage();
    window().save_simple_mortgage();  // a double press
    EXPECT_EQ(runner().jobs().size(), 1U);
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(column("SELECT outstanding_principal_minor || ' ' || annual_interest_rate_bps || ' ' || "
                     "coalesce(lender, '-') AS v FROM mortgage_details")[0],
              "0 330 -");
    EXPECT_EQ(count("liability_valuations"), "2");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 0);
    EXPECT_EQ(page().editor_liability_id(), id);
    // Nothing owed: the monthly payment ends with the debt.
    EXPECT_EQ(loan().payment_status().toStdString(), "Soldé · Terminée");
    window().set_language_index(4);
    window().load_mortgage(id);
    settle();
    EXPECT_EQ(loan().payment_status().toStdString(), "Abbezahlt · Beendet");
}

TEST_F(NetWorthMortgageTest, ASaveFinishingAfterTheEditorMovedOnLeavesTheNewEditorAlone) {
    const QString id = simple_mortgage();
    load();
    open_liability(id);
    settle();
    window().save_simple_mortgage();
    window().open_net_worth_editor();
    window().set_net_worth_editor_mode(3);
    loan().set_name(QStringLiteral("Nouveau"));
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 3);
    EXPECT_EQ(loan().name().toStdString(), "Nouveau");
    EXPECT_EQ(page().editor_liability_id().toStdString(), "");
}

TEST_F(NetWorthMortgageTest, ADetailedPlanTakesANewRevisionOfItsTerms) {
    load();
    fill_new_mortgage(new_loan());
    window().create_detailed_mortgage();
    settle();
    const QString id = liability_id();
    // Change of terms from the second installment: the rate drops to 3 % over the 239 left.
    open_liability(id);
    settle();
    ASSERT_TRUE(loan().terms_detailed());
    EXPECT_TRUE(window().get_loan_projection_valid());  // the loaded terms are projected
    window().set_loan_form_rate_text(QStringLiteral("3"));
    window().set_loan_form_duration_text(QStringLiteral("239"));
    loan().set_change_effective_date(QStringLiteral("05/09/2024"));
    window().preview_mortgage_plan();
    settle();
    EXPECT_TRUE(window().get_loan_projection_valid());
    // The change covers the 239 installments left from 05/09/2024: the loan still ends on
    // 05/07/2044, and its table shows the first installment before them.
    EXPECT_EQ(window().get_loan_form_duration_text().toStdString(), "239");
    EXPECT_EQ(window().get_amortization_rows()->count(), 240);
    EXPECT_EQ(loan().summary_last_installment().toStdString(), "05/07/2044");
    // Without a payment account the change is not even previewed.
    loan().set_account_index(-1);
    window().save_detailed_mortgage();
    EXPECT_TRUE(loan().terms_invalid());
    EXPECT_TRUE(runner().jobs().empty());
    loan().set_account_index(0);
    window().save_detailed_mortgage();
    window().save_detailed_mortgage();  // a double press
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(column("SELECT group_concat(revision_number || ':' || annual_rate_bps) AS v FROM "
                     "mortgage_plan_revisions")[0],
              "2:300");
    EXPECT_NE(loan().terms_history().indexOf(QStringLiteral("#2 · 05/09/2024 · 3,00 %")), -1);
}

// A 25-year loan of 250 000,00 at 3,5 % first paid on 5 July 2022, insured at 0,36 % a
// year of its initial capital (75,00 a month), revised two years on (today is 15 June 2024).
TEST_F(NetWorthMortgageTest, ARevisionOfARunningLoanKeepsItsEndItsInsuranceAndMovesItsPayment) {
    const domain::Currency eur = eur_code();
    const domain::AmortizationTerms terms{.principal = domain::Money{eur, 25000000},
                                          .annual_rate_bps = 350,
                                          .duration_months = 300,
                                          .first_payment_date = day("2022-07-05"),
                                          .payment_day = 5,
                                          .insurance = domain::InitialRateInsurance{36}};
    const auto schedule = domain::amortization_schedule(terms);
    ASSERT_TRUE(schedule);
    auto created =
        mortgage_service::create_mortgage(database(), {.name = "Maison",
                                                       .owners = {*domain::EntityId::parse(ann_)},
                                                       .linked_asset_id = std::nullopt,
                                                       .original_principal = terms.principal,
                                                       .outstanding_principal = terms.principal,
                                                       .monthly_payment = schedule->monthly_payment,
                                                       .valuation_date = day("2022-06-01"),
                                                       .start_date = day("2022-06-01"),
                                                       .duration_months = 300,
                                                       .payment_day = 5,
                                                       .payment_account_id = *domain::EntityId::parse(checking_id),
                                                       .annual_interest_rate_bps = 350,
                                                       .lender = std::nullopt,
                                                       .create_scheduled_payment = true,
                                                       .terms = terms});
    ASSERT_TRUE(created) << created.error().debug();
    const QString id = QString::fromStdString(created->id().to_string());
    const auto rule_amount = [&] { return column("SELECT CAST(amount_minor AS TEXT) AS v FROM recurring_rules")[0]; };
    // The linked payment debits the installment with its insurance.
    const std::int64_t installment = schedule->monthly_payment.amount_minor + 7500;
    EXPECT_EQ(rule_amount(), std::to_string(-installment));

    load();
    open_liability(id);
    settle();
    // Twenty-four installments are behind: the change offers the 276 left, from July.
    EXPECT_EQ(window().get_loan_form_duration_text().toStdString(), "276");
    EXPECT_EQ(loan().first_installment_date().toStdString(), "05/07/2024");
    EXPECT_EQ(loan().change_effective_date().toStdString(), "05/07/2024");
    EXPECT_EQ(window().get_detailed_loan_insurance_kind(), 2);
    EXPECT_EQ(window().get_detailed_loan_insurance_value_text().toStdString(), "0,36");

    // "Voir le tableau d'amortissement" shows the loan's own table: the 24 installments
    // behind it with their dates, then the coming ones, numbered in the loan.
    window().preview_amortization_schedule();
    settle();
    EXPECT_TRUE(window().get_amortization_schedule_open());
    const RecordListModel* table = window().get_amortization_rows();
    ASSERT_EQ(table->count(), 300);
    struct Row {
        int index;
        const char* number;
        const char* date;
        const char* insurance;
    };
    for (const Row& row : std::vector<Row>{{0, "1", "05/07/2022", "75,00 €"},
                                           {23, "24", "05/06/2024", "75,00 €"},
                                           {24, "25", "05/07/2024", "75,00 €"},
                                           {299, "300", "05/06/2047", "75,00 €"}}) {
        SCOPED_TRACE(row.index);
        const auto data = table->row<AmortizationData>(row.index);
        EXPECT_EQ(data.number.toStdString(), row.number);
        EXPECT_EQ(data.date.toStdString(), row.date);
        EXPECT_EQ(data.insurance.toStdString(), row.insurance);
    }
    window().set_amortization_schedule_open(false);

    // The rate alone changes: the loan still ends on 05/06/2047, insured at 75,00.
    window().set_loan_form_rate_text(QStringLiteral("3"));
    window().preview_mortgage_plan();
    settle();
    ASSERT_TRUE(window().get_loan_projection_valid());
    EXPECT_EQ(window().get_amortization_rows()->count(), 300);
    EXPECT_EQ(loan().summary_last_installment().toStdString(), "05/06/2047");
    EXPECT_EQ(loan().summary_installment_insurance().toStdString(), "75,00 €");
    const QString revised_payment = loan().summary_monthly_payment();

    window().save_detailed_mortgage();
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(column("SELECT duration_months || ' ' || effective_from AS v FROM mortgage_plan_revisions")[0],
              "276 2024-07-05");
    // From the revision on, the payment debits the new installment with the same insurance;
    // the months before keep the first one.
    const std::int64_t revised = minor_units(revised_payment) + 7500;
    EXPECT_EQ(rule_amount(), std::to_string(-revised));
    EXPECT_EQ(column("SELECT group_concat(effective_from || ' ' || amount_minor, '; ') AS v FROM "
                     "(SELECT * FROM recurring_rule_revisions ORDER BY effective_from)")[0],
              "2022-07-05 " + std::to_string(-installment) + "; 2024-07-05 " + std::to_string(-revised));
    EXPECT_EQ(column("SELECT end_date AS v FROM recurring_rules")[0], "2047-06-05");

    // Reopened, July's installment is still the next one; the next change can only start
    // from August, with the 275 left from there beside it, so a new rate alone still ends
    // the loan on 05/06/2047.
    EXPECT_EQ(loan().first_installment_date().toStdString(), "05/07/2024");
    EXPECT_EQ(window().get_loan_form_duration_text().toStdString(), "275");
    EXPECT_EQ(loan().change_effective_date().toStdString(), "05/08/2024");
    window().set_loan_form_rate_text(QStringLiteral("2,5"));
    window().preview_mortgage_plan();
    settle();
    ASSERT_TRUE(window().get_loan_projection_valid());
    EXPECT_EQ(window().get_amortization_rows()->count(), 300);
    EXPECT_EQ(loan().summary_last_installment().toStdString(), "05/06/2047");
    // And every installment of the stored plan keeps its 75,00 of insurance.
    auto plan = storage::detailed_mortgage::load_plan(database(), created->id());
    ASSERT_TRUE(plan);
    auto stored = storage::mortgage_schedule::build_schedule_from_revisions(*plan);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), 300U);
    EXPECT_EQ(stored->back().row.date, day("2047-06-05"));
    for (const auto& item : *stored) EXPECT_EQ(item.row.insurance.amount_minor, 7500) << item.installment_number;
}

// With no term changed after a repayment ahead of the plan (repaid_early), the editor shows
// and saves the plan in force.
TEST_F(NetWorthMortgageTest, ARepaymentAheadOfThePlanKeepsThePaymentAndEndsTheLoanEarlier) {
    const domain::Currency eur = eur_code();
    const domain::AmortizationTerms terms{.principal = domain::Money{eur, 10000000},
                                          .annual_rate_bps = 300,
                                          .duration_months = 120,
                                          .first_payment_date = day("2024-02-05"),
                                          .payment_day = 5,
                                          .insurance = domain::FixedInsurance{domain::Money{eur, 1500}}};
    const auto plan = domain::amortization_schedule(terms);
    ASSERT_TRUE(plan);
    const auto [mortgage, more] = repaid_early(terms);
    const std::string rule_before = rule_amount();
    const auto money_of = [](std::int64_t minor) {
        return format::format_money(minor, "EUR", format::current_locale());
    };
    const std::string stored_payment = money_of(plan->monthly_payment.amount_minor);
    const std::string stored_installment = money_of(plan->monthly_payment.amount_minor + 1500);

    load();
    const QString id = QString::fromStdString(mortgage.id().to_string());
    open_liability(id);
    settle();
    // The plan in force leaves 110 installments from July, not the 115 first planned.
    EXPECT_EQ(loan().change_effective_date().toStdString(), "05/07/2024");
    const int left = window().get_loan_form_duration_text().toInt();
    EXPECT_LT(left, 115);
    EXPECT_EQ(loan().summary_monthly_payment().toStdString(), stored_payment);
    window().preview_amortization_schedule();
    settle();
    ASSERT_TRUE(window().get_amortization_schedule_open());
    const RecordListModel* rows = window().get_amortization_rows();
    ASSERT_LT(rows->count(), 120);
    EXPECT_EQ(rows->count(), 5 + left);
    // The four posted rows as posted, May's with its correction; then every row debits the
    // stored installment, the last taking what is left.
    using State = texts::AmortizationRowState;
    EXPECT_EQ(shown_row(3).state, static_cast<int>(State::posted));
    EXPECT_EQ(shown_row(3).principal.toStdString(), money_of(more.amount_minor));
    EXPECT_EQ(shown_row(4).state, static_cast<int>(State::expected));
    for (int i = 4; i + 1 < rows->count(); ++i) {
        ASSERT_EQ(shown_row(i).total.toStdString(), stored_installment) << i;
    }
    const auto last = shown_row(rows->count() - 1);
    EXPECT_EQ(last.closing.toStdString(), "0,00 €");
    EXPECT_LE(minor_units(last.total), plan->monthly_payment.amount_minor + 1500);
    EXPECT_EQ(loan().summary_last_installment(), last.date);
    const QString line = window().get_loan_projection_summary_text();
    EXPECT_TRUE(line.endsWith(QString::fromStdString(format::unbroken(loan().summary_total_paid().toStdString()))))
        << line.toStdString();
    window().set_amortization_schedule_open(false);

    // Saved untouched, it stores nothing: no revision, the rule as it was.
    window().save_detailed_mortgage();
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(page().editor_mode(), texts::EditorMode::closed);
    EXPECT_EQ(count("mortgage_plan_revisions"), "0");
    EXPECT_EQ(rule_amount(), rule_before);

    // Each installment posted from here pays what the table showed, down to 0,00.
    std::vector<AmortizationData> shown;
    for (int i = 0; i < rows->count(); ++i) shown.push_back(shown_row(i));
    for (std::uint32_t n = 5; n <= shown.size(); ++n) post(mortgage, n);
    const auto stored = mortgage_service::editor_view(database(), mortgage.id(), day("2024-06-15"));
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->payments.size(), shown.size());
    for (std::size_t i = 4; i < shown.size(); ++i) {
        ASSERT_EQ(money_of(stored->payments[i].total.amount_minor), shown[i].total.toStdString()) << i;
    }
    EXPECT_EQ(stored->payments.back().closing_principal.amount_minor, 0);
}

// After a repayment ahead of the plan, a lower payment is a change of the duration, and
// that is a revision.
TEST_F(NetWorthMortgageTest, ALongerDurationAfterARepaymentAheadOfThePlanIsARevision) {
    const domain::Currency eur = eur_code();
    const domain::AmortizationTerms terms{.principal = domain::Money{eur, 10000000},
                                          .annual_rate_bps = 300,
                                          .duration_months = 120,
                                          .first_payment_date = day("2024-02-05"),
                                          .payment_day = 5};
    const auto mortgage = repaid_early(terms).first;
    const std::string rule_before = rule_amount();
    load();
    open_liability(QString::fromStdString(mortgage.id().to_string()));
    settle();
    const QString stored_payment = loan().summary_monthly_payment();
    window().set_loan_form_duration_text(QStringLiteral("115"));
    window().preview_mortgage_plan();
    settle();
    ASSERT_TRUE(window().get_loan_projection_valid());
    EXPECT_LT(minor_units(loan().summary_monthly_payment()), minor_units(stored_payment));
    EXPECT_EQ(loan().summary_last_installment().toStdString(), "05/01/2034");
    window().save_detailed_mortgage();
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(column("SELECT duration_months || ' ' || effective_from AS v FROM mortgage_plan_revisions")[0],
              "115 2024-07-05");
    EXPECT_NE(rule_amount(), rule_before);
}

// The unpaid mortgage of 385 000,00 at 1,85 % over 240 months, first installment 5 January
// 2027: a change of rate takes effect at that installment and corrects the loan's own terms;
// its schedule, summary and payment then follow them from 05/01/2027. Once that installment
// is posted, the same date is refused with its reason.
TEST_F(NetWorthMortgageTest, AChangeCanTakeEffectAtTheFirstInstallmentOfALoanNobodyHasPaid) {
    const domain::Currency eur = eur_code();
    const domain::AmortizationTerms terms{.principal = domain::Money{eur, 38500000},
                                          .annual_rate_bps = 185,
                                          .duration_months = 240,
                                          .first_payment_date = day("2027-01-05"),
                                          .payment_day = 5};
    auto changed = terms;
    changed.annual_rate_bps = 210;
    const auto expected = domain::amortization_schedule(changed);
    ASSERT_TRUE(expected);
    const auto mortgage = detailed_mortgage(terms, "2026-12-01");
    load();
    open_liability(QString::fromStdString(mortgage.id().to_string()));
    settle();
    EXPECT_EQ(loan().change_effective_date().toStdString(), "05/01/2027");
    EXPECT_EQ(window().get_loan_form_duration_text().toStdString(), "240");
    window().set_loan_form_rate_text(QStringLiteral("2,10"));
    window().preview_mortgage_plan();
    settle();
    ASSERT_TRUE(window().get_loan_projection_valid());
    EXPECT_EQ(status(), "");
    EXPECT_EQ(loan().summary_reference_principal().toStdString(), "385 000,00 €");
    EXPECT_EQ(minor_units(loan().summary_monthly_payment()), expected->monthly_payment.amount_minor);
    window().save_detailed_mortgage();
    settle();
    ASSERT_EQ(status(), "");
    EXPECT_EQ(count("mortgage_plan_revisions"), "0");
    EXPECT_EQ(column("SELECT annual_rate_bps || ' ' || first_payment_date AS v FROM mortgage_amortization_terms")[0],
              "210 2027-01-05");
    EXPECT_EQ(rule_amount(), std::to_string(-expected->monthly_payment.amount_minor));

    // Reopened on the corrected terms: the whole schedule and its summary are theirs.
    open_liability(QString::fromStdString(mortgage.id().to_string()));
    settle();
    EXPECT_EQ(window().get_loan_form_rate_text().toStdString(), "2,10");
    EXPECT_EQ(loan().change_effective_date().toStdString(), "05/01/2027");
    ASSERT_TRUE(window().get_loan_projection_valid());
    EXPECT_EQ(loan().summary_reference_principal().toStdString(), "385 000,00 €");
    EXPECT_EQ(minor_units(loan().summary_monthly_payment()), expected->monthly_payment.amount_minor);
    EXPECT_EQ(minor_units(loan().summary_total_interest()), expected->total_interest.amount_minor);
    window().preview_amortization_schedule();
    settle();
    ASSERT_TRUE(window().get_amortization_schedule_open());
    ASSERT_EQ(window().get_amortization_rows()->count(), 240);
    EXPECT_EQ(shown_row(0).date.toStdString(), "05/01/2027");
    EXPECT_EQ(minor_units(shown_row(0).interest), expected->rows.front().interest.amount_minor);
    EXPECT_EQ(minor_units(shown_row(239).total), expected->rows.back().payment.amount_minor);
    window().set_amortization_schedule_open(false);

    // Its first installment posted, a change there is refused and says why.
    post(mortgage, 1);
    open_liability(QString::fromStdString(mortgage.id().to_string()));
    settle();
    EXPECT_EQ(loan().change_effective_date().toStdString(), "05/02/2027");
    window().set_loan_form_rate_text(QStringLiteral("2,5"));
    loan().set_change_effective_date(QStringLiteral("05/01/2027"));
    window().preview_mortgage_plan();
    settle();
    EXPECT_FALSE(window().get_loan_projection_valid());
    EXPECT_EQ(status(), texts::change_before_revision_text);
    window().save_detailed_mortgage();
    settle();
    EXPECT_EQ(status(), texts::change_before_revision_text);
    EXPECT_EQ(count("mortgage_plan_revisions"), "0");
    EXPECT_EQ(column("SELECT CAST(annual_rate_bps AS TEXT) AS v FROM mortgage_amortization_terms")[0], "210");
}

// Every screen shows amounts grouped: typed back as shown, they are saved on the simple
// debt form and on the detailed loan form.
TEST_F(NetWorthMortgageTest, LoanAmountsTypedAsTheFormsShowThemAreSaved) {
    load();
    LoanFormFields form = new_loan();
    form.borrowed_principal = "200 000,00";
    form.insurance_value = "1 030,00";
    fill_new_mortgage(form);
    window().create_detailed_mortgage();
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(
        column("SELECT original_principal_minor || ' ' || outstanding_principal_minor AS v FROM mortgage_details"),
        std::vector<std::string>{"20000000 20000000"});
    EXPECT_EQ(column("SELECT CAST(insurance_fixed_minor AS TEXT) AS v FROM mortgage_amortization_terms"),
              std::vector<std::string>{"103000"});

    // The owner ticked for the mortgage is still ticked for the next debt.
    window().set_net_worth_editor_mode(3);
    window().create_liability(QStringLiteral("Prêt auto"), 1, QStringLiteral("EUR"), QStringLiteral("8 000,00"),
                              QStringLiteral("01/02/2024"), 0, {}, {}, {}, {}, {}, {}, {}, -1, false);
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(column("SELECT CAST(original_amount_minor AS TEXT) AS v FROM liabilities WHERE name = 'Prêt auto'"),
              std::vector<std::string>{"800000"});
}

}  // namespace
}  // namespace quillmoor::app
