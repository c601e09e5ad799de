// The detailed loan form's checks made at each edit (its date pair, its payment day against
// the first installment, a running loan's outstanding principal against the known principal),
// each judged from the fields it names alone: another check's fault neither keeps a mended
// refusal standing nor holds back one whose fields disagree, and a field that no longer reads
// elsewhere keeps no refusal whose own fields agree.

#include <gtest/gtest.h>

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "controllers/net_worth_controller/loan_rechecks.hpp"
#include "net_worth_loan_support.hpp"

namespace quillmoor::app {
namespace {

using texts::EditorField;

class LoanRechecksTest : public NetWorthMortgageTest {
protected:
    // The refusal standing under `field`: the one the line shows, or one kept beside it.
    std::string under(EditorField field) {
        if (window().get_net_worth_refused_field() == static_cast<int>(field)) return status();
        const QStringList kept = window().get_net_worth_kept_refusals();
        const auto at = static_cast<qsizetype>(field);
        return at < kept.size() ? kept[at].toStdString() : std::string{};
    }
    void preview() {
        window().preview_mortgage_plan();
        settle();
    }
};

const std::string kPaymentDay = "Le jour habituel de prélèvement doit être celui de la première échéance.";

// Each case types a form, previews it, then edits it and previews again: what stands under each
// field of the table's checks at the end, in the window's language.
struct Case {
    const char* name;
    LoanFormFields form;
    std::function<void()> edit;
    // By the window's language (French, Portuguese, German): the refusal under each field,
    // "" for none.
    std::map<EditorField, std::vector<std::string>> standing;
};

TEST_F(LoanRechecksTest, ARefusalOfTwoFieldsIsJudgedFromThemAloneAtEachEdit) {
    LoanFormFields early_first = new_loan();
    early_first.first_payment_date = "2024-06-20";
    early_first.payment_day = "5";
    LoanFormFields running = running_loan("100000", "150000", "2024-07-15");
    running.first_payment_date = "2024-07-05";
    const std::vector<std::string> none{"", "", ""};
    const std::vector<Case> cases{
        {"a first installment mended while the payment day is still refused",
         early_first,
         [this] { loan().set_first_installment_date(QStringLiteral("2024-08-20")); },
         {{EditorField::first_installment, none},
          {EditorField::payment_day, {kPaymentDay, kPaymentDay, kPaymentDay}},
          {EditorField::start_date, none}}},
        {"a first installment before the start while the payment day is refused",
         early_first,
         [] {},
         {{EditorField::first_installment,
           {"La première échéance doit suivre la date de début du 01/07/2024 : choisissez une date postérieure.",
            "A primeira prestação tem de ser posterior à data de início de 01/07/2024: escolha uma data posterior.",
            "Die erste Rate muss nach dem Startdatum am 01/07/2024 liegen: Wählen Sie ein späteres Datum."}},
          {EditorField::payment_day, {kPaymentDay, kPaymentDay, kPaymentDay}}}},
        {"a running loan's next installment mended while its outstanding is refused",
         running,
         [this] { loan().set_first_installment_date(QStringLiteral("2024-08-05")); },
         {{EditorField::first_installment, none},
          {EditorField::outstanding,
           {"Le capital restant dû dépasse le capital initial connu 100\u00a0000,00.",
            "O capital em dívida ultrapassa o capital inicial conhecido 100\u00a0000,00.",
            "Die Restschuld liegt über dem bekannten Ursprungskapital 100\u00a0000,00."}}}},
        {"a running loan's outstanding mended while its next installment is refused",
         running,
         [this] { loan().set_outstanding(QStringLiteral("90000")); },
         {{EditorField::outstanding, none},
          {EditorField::first_installment,
           {"La première échéance doit suivre la date de référence du 15/07/2024 : choisissez une date "
            "postérieure.",
            "A primeira prestação tem de ser posterior à data de referência de 15/07/2024: escolha uma data "
            "posterior.",
            "Die erste Rate muss nach dem Bezugsdatum am 15/07/2024 liegen: Wählen Sie ein späteres Datum."}}}},
        // Its refusal raised while the form read, then the rate emptied: the dates still
        // disagree, and it stays; put in order, it goes though the form does not read.
        {"dates still out of order once another field no longer reads",
         early_first,
         [this] { window().set_loan_form_rate_text(QString()); },
         {{EditorField::first_installment,
           {"La première échéance doit suivre la date de début du 01/07/2024 : choisissez une date postérieure.",
            "A primeira prestação tem de ser posterior à data de início de 01/07/2024: escolha uma data posterior.",
            "Die erste Rate muss nach dem Startdatum am 01/07/2024 liegen: Wählen Sie ein späteres Datum."}}}},
        {"dates put in order while another field does not read",
         early_first,
         [this] {
             window().set_loan_form_rate_text(QString());
             loan().set_first_installment_date(QStringLiteral("2024-08-05"));
         },
         {{EditorField::first_installment, none}, {EditorField::start_date, none}, {EditorField::payment_day, none}}},
    };
    load();
    const std::vector<DataLanguage> languages{DataLanguage::French, DataLanguage::Portuguese, DataLanguage::German};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill_new_mortgage(c.form);
        // The first installment typed last: its refusal stands under it.
        loan().set_first_installment_date(QString::fromStdString(c.form.first_payment_date));
        preview();
        c.edit();
        preview();
        for (std::size_t at = 0; at < languages.size(); ++at) {
            window().set_language_index(static_cast<int>(languages[at]));
            for (const auto& [field, words] : c.standing) {
                EXPECT_EQ(under(field), words[at]) << "field " << static_cast<int>(field) << ", language " << at;
            }
        }
        window().set_language_index(static_cast<int>(DataLanguage::French));
    }
}

// A rate the form cannot take is refused under its field as it is typed, in the words the
// create button says, whatever else the form holds; the notice that the terms do not hold
// stands aside meanwhile, and the refusal goes once the rate reads.
TEST_F(LoanRechecksTest, ARateThatCannotBeTakenIsRefusedUnderItsFieldAsItIsTyped) {
    using controllers::net_worth_controller::insurance_rate_refusal;
    using controllers::net_worth_controller::rate_refusal;
    struct RateCase {
        const char* name;
        EditorField field;
        std::function<void(LoanFormFields&)> typed;
        std::string (*words)(DataLanguage);
        // The create button stops at this field first (another field not typed yet otherwise).
        bool pressed_here = true;
    };
    const auto insurance = [](int kind, std::string text) {
        return [kind, text](LoanFormFields& form) {
            form.insurance_kind = kind;
            form.insurance_value = text;
        };
    };
    const std::vector<RateCase> cases{
        {"a third decimal", EditorField::rate, [](LoanFormFields& form) { form.rate = "2,875"; }, rate_refusal},
        {"letters", EditorField::rate, [](LoanFormFields& form) { form.rate = "trois"; }, rate_refusal},
        {"two decimal marks", EditorField::rate, [](LoanFormFields& form) { form.rate = "2,8,7"; }, rate_refusal},
        {"above 1000 %", EditorField::rate, [](LoanFormFields& form) { form.rate = "1001"; }, rate_refusal},
        {"a third decimal, the principal not typed yet", EditorField::rate,
         [](LoanFormFields& form) {
             form.rate = "2,875";
             form.borrowed_principal.clear();
         },
         rate_refusal, false},
        {"an initial insurance rate's third decimal", EditorField::insurance, insurance(2, "0,305"),
         insurance_rate_refusal},
        {"an outstanding insurance rate of letters", EditorField::insurance, insurance(3, "x"), insurance_rate_refusal},
    };
    load();
    const std::vector<DataLanguage> languages{DataLanguage::French, DataLanguage::English, DataLanguage::Spanish,
                                              DataLanguage::Portuguese, DataLanguage::German};
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoanFormFields form = new_loan();
        c.typed(form);
        fill_new_mortgage(form);
        preview();
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        EXPECT_FALSE(loan().terms_invalid()) << "the field's refusal says why the terms do not read";
        for (const DataLanguage language : languages) {
            window().set_language_index(static_cast<int>(language));
            EXPECT_EQ(under(c.field), c.words(language)) << "language " << static_cast<int>(language);
        }
        window().set_language_index(static_cast<int>(DataLanguage::French));
        // The create button says the same, under the same field.
        window().create_detailed_mortgage();
        settle();
        EXPECT_EQ(count("liabilities"), "0");
        if (c.pressed_here) {
            EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
            EXPECT_EQ(under(c.field), c.words(DataLanguage::French));
        }
        // Two decimals: it goes at the next edit.
        window().set_loan_form_rate_text(QStringLiteral("2,88"));
        window().set_detailed_loan_insurance_value_text(QStringLiteral("0,31"));
        preview();
        EXPECT_EQ(under(c.field), "");
    }
}

// A rate being typed is not refused before it is wrong: "2," reads as 2 %, blank is not typed yet.
TEST_F(LoanRechecksTest, ARateBeingTypedIsNotRefused) {
    load();
    for (const char* typed : {"", "2", "2,", "2,8", "2,87", "2.87 %"}) {
        SCOPED_TRACE(typed);
        LoanFormFields form = new_loan();
        form.rate = typed;
        fill_new_mortgage(form);
        preview();
        EXPECT_EQ(under(EditorField::rate), "");
    }
}

// Each form that holds a loan's rate, as the user opens it: the QML file of the form, and the
// way it is opened.
enum class RateForm { new_loan, stored_plan, simple_terms };
struct FormWithARate {
    const char* name;
    const char* form_file;
    RateForm form;
};

const std::vector<FormWithARate>& forms_with_a_rate() {
    static const std::vector<FormWithARate> rows{
        {"a new loan", "LoanParametersForm.qml", RateForm::new_loan},
        {"a stored loan's plan", "LoanParametersForm.qml", RateForm::stored_plan},
        {"a stored loan's simple terms", "SimpleLoanForm.qml", RateForm::simple_terms},
    };
    return rows;
}

class RateFormsTest : public LoanRechecksTest {
protected:
    void open(RateForm form) {
        switch (form) {
        case RateForm::new_loan:
            load();
            fill_new_mortgage(new_loan());
            return;
        case RateForm::stored_plan: open_bretagne_with_march_posted(); return;
        case RateForm::simple_terms: {
            const QString id = simple_mortgage();
            load();
            open_liability(id);
            settle();
            return;
        }
        }
    }
    // The rate typed as the form takes an edit: the detailed form projects its terms at each.
    void type_rate(RateForm form, const QString& rate) {
        window().set_loan_form_rate_text(rate);
        if (form != RateForm::simple_terms) window().preview_mortgage_plan();
        settle();
    }
};

// Every form of the program that holds a rate refuses a rate it cannot take under its field as
// it is typed, before any press, in the words its button says, and lets the refusal go once
// the rate reads.
TEST_F(RateFormsTest, EveryFormHoldingARateRefusesItAsItIsTyped) {
    using controllers::net_worth_controller::rate_refusal;
    const std::vector<DataLanguage> languages{DataLanguage::French, DataLanguage::English, DataLanguage::Spanish,
                                              DataLanguage::Portuguese, DataLanguage::German};
    for (const FormWithARate& row : forms_with_a_rate()) {
        SCOPED_TRACE(row.name);
        open(row.form);
        ASSERT_EQ(under(EditorField::rate), "") << "the form opens with no refusal of its rate";
        type_rate(row.form, QStringLiteral("2,875"));
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(EditorField::rate));
        for (const DataLanguage language : languages) {
            window().set_language_index(static_cast<int>(language));
            EXPECT_EQ(under(EditorField::rate), rate_refusal(language)) << "language " << static_cast<int>(language);
        }
        window().set_language_index(static_cast<int>(DataLanguage::French));
        type_rate(row.form, QStringLiteral("2,88"));
        EXPECT_EQ(under(EditorField::rate), "") << "two decimals read";
        window().set_net_worth_editor_mode(0);
        settle();
    }
}

// The forms of the list are every QML form that holds a field refused as the loan's rate: a new
// form holding one has a row.
TEST(LoanRecheckListTest, EveryFormHoldingARateHasARow) {
    std::set<std::string> rowed;
    for (const FormWithARate& row : forms_with_a_rate()) rowed.insert(row.form_file);
    const QRegularExpression rate_field{QStringLiteral(R"(NetWorthRefusedFields\.rate\b)")};
    std::set<std::string> holding;
    QDirIterator files{
        QStringLiteral(QUILLMOOR_UI_DIR), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories};
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QStringLiteral("/tests/"))) continue;
        QFile file{path};
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        if (QString::fromUtf8(file.readAll()).contains(rate_field)) holding.insert(files.fileName().toStdString());
    }
    ASSERT_FALSE(holding.empty()) << "no form holding a rate found under " << QUILLMOOR_UI_DIR;
    for (const std::string& form : holding) EXPECT_TRUE(rowed.contains(form)) << form << " holds a rate and has no row";
    for (const std::string& form : rowed) EXPECT_TRUE(holding.contains(form)) << form << " holds no rate";
}

// Every check of the table stands under a field of the list the walk of refusals while typing
// has a row for.
TEST(LoanRecheckListTest, EveryCheckRefusesAFieldOfTheListCheckedAtEachEdit) {
    using controllers::net_worth_controller::loan_fields_checked_at_each_edit;
    using controllers::net_worth_controller::loan_rechecks;
    for (const auto& check : loan_rechecks) {
        EXPECT_TRUE(std::ranges::find(loan_fields_checked_at_each_edit, check.weighs[0]) !=
                    std::end(loan_fields_checked_at_each_edit))
            << check.name;
    }
}

}  // namespace
}  // namespace quillmoor::app
