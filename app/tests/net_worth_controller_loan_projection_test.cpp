// The projection of the detailed loan form's terms: only the newest one shown, a payment day
// other than the first installment's named, the schedule opened on the terms as they stand
// and only in the editor it was asked in, and a stored loan's own summary and schedule.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "backend_messages.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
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

// A start typed on the first installment of 05/08/2024.
constexpr const char* kStartAfterFirstInstallment =
    "La date de début doit précéder la première échéance du 05/08/2024 : choisissez une date antérieure.";

TEST_F(NetWorthMortgageTest, OnlyTheNewestProjectionIsShown) {
    load();
    fill_new_mortgage(new_loan());
    window().preview_mortgage_plan();
    window().set_loan_form_duration_text(QStringLiteral("10"));
    window().preview_mortgage_plan();
    ASSERT_EQ(runner().jobs().size(), 2U);
    runner().jobs().run_last();
    runner().ui().run_all();
    runner().jobs().run_next();
    runner().ui().run_all();
    EXPECT_EQ(window().get_amortization_rows()->count(), 120);
    EXPECT_TRUE(window().get_loan_projection_valid());

    // Terms that cannot be read clear the rows and show the notice; a start on the first
    // payment shows the message without it.
    window().set_loan_form_duration_text(QStringLiteral("x"));
    window().preview_mortgage_plan();
    EXPECT_TRUE(loan().terms_invalid());
    EXPECT_EQ(window().get_amortization_rows()->count(), 0);
    window().set_loan_form_duration_text(QStringLiteral("10"));
    loan().set_start_date(QStringLiteral("2024-08-05"));
    window().preview_mortgage_plan();
    EXPECT_FALSE(loan().terms_invalid());
    EXPECT_FALSE(window().get_loan_projection_valid());
    EXPECT_EQ(status(), kStartAfterFirstInstallment);
    EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(texts::EditorField::start_date));
    EXPECT_TRUE(runner().jobs().empty());
}

// A start on or after the first installment stands under whichever of the two the user typed
// last, naming the other one's date and which way to move it; once the dates are in order it
// goes, whichever was mended.
TEST_F(NetWorthMortgageTest, AStartAfterTheFirstInstallmentStandsUnderTheDateTypedLast) {
    load();
    fill_new_mortgage(new_loan());
    loan().set_first_installment_date(QStringLiteral("01/07/2024"));
    loan().set_start_date(QStringLiteral("2024-08-05"));
    window().preview_mortgage_plan();
    EXPECT_EQ(status(),
              "La date de début doit précéder la première échéance du 01/07/2024 : choisissez une date "
              "antérieure.");
    EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(texts::EditorField::start_date));
    loan().set_first_installment_date(QStringLiteral("2024-07-15"));
    window().preview_mortgage_plan();
    EXPECT_EQ(status(),
              "La première échéance doit suivre la date de début du 05/08/2024 : choisissez une date "
              "postérieure.");
    EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(texts::EditorField::first_installment));
    window().set_language_index(1);
    EXPECT_EQ(status(), "The first installment must come after the start date of 05/08/2024: choose a later date.");
    window().set_language_index(0);
    loan().set_first_installment_date(QStringLiteral("05/09/2024"));
    window().set_loan_form_payment_day_text(QStringLiteral("5"));
    window().preview_mortgage_plan();
    EXPECT_EQ(status(), "");
}

// Terms the save would refuse show no figures: a running loan owing more than the known
// principal typed beside it is refused under its outstanding principal as it is typed, with no
// summary and no schedule, whichever of the two was typed last; once it owes no more, the
// refusal goes and the summary is computed.
TEST_F(NetWorthMortgageTest, TermsThatWillBeRefusedShowNoFigures) {
    load();
    fill_new_mortgage(running_loan("", "1312500"));
    window().preview_mortgage_plan();
    settle();
    ASSERT_TRUE(window().get_loan_projection_valid());
    ASSERT_GT(window().get_amortization_rows()->count(), 0);
    const auto previewed = [this](const char* known, const char* outstanding) {
        loan().set_principal(QString::fromUtf8(known));
        loan().set_outstanding(QString::fromUtf8(outstanding));
        window().preview_mortgage_plan();
        settle();
    };
    for (const auto& [known, outstanding] : {std::pair{"1250000", "1312500"}, std::pair{"1250000", "1250000,01"}}) {
        SCOPED_TRACE(std::string(known) + " " + outstanding);
        previewed(known, outstanding);
        EXPECT_FALSE(window().get_loan_projection_valid());
        EXPECT_EQ(window().get_amortization_rows()->count(), 0);
        EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(texts::EditorField::outstanding));
        EXPECT_NE(status().find("1\u00A0250\u00A0000,00"), std::string::npos) << status();
    }
    previewed("1250000", "1250000");
    EXPECT_TRUE(window().get_loan_projection_valid());
    EXPECT_GT(window().get_amortization_rows()->count(), 0);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window().get_net_worth_refused_field(), 0);
}

// The loan form's preview names the payment day when the first installment falls on
// another day, in French and as the window shows it in German and Portuguese; a day past
// the end of a short month stands for its last day. Mended, the line goes.
TEST_F(NetWorthMortgageTest, APaymentDayOtherThanTheFirstInstallmentsIsNamed) {
    struct Case {
        const char* name;
        const char* first_payment;
        const char* payment_day;
        std::string_view french;  // empty: projected
        std::string_view german;
        std::string_view portuguese;
    };
    const std::string_view mismatch = "Le jour habituel de prélèvement doit être celui de la première échéance.";
    const std::string_view mismatch_de = "Der übliche Zahlungstag muss der Tag der ersten Rate sein.";
    const std::string_view mismatch_pt = "O dia habitual de pagamento deve ser o da primeira prestação.";
    const std::string_view range = "Saisissez un jour habituel de prélèvement de 1 à 31.";
    const Case cases[] = {
        {"the 5th for a first payment on the 6th", "06/08/2024", "5", mismatch, mismatch_de, mismatch_pt},
        {"the 30th for a first payment on the 31st", "31/08/2024", "30", mismatch, mismatch_de, mismatch_pt},
        {"the 28th for a first payment at the end of a leap February", "29/02/2028", "28", mismatch, mismatch_de,
         mismatch_pt},
        {"day 0", "05/08/2024", "0", range, "Geben Sie einen üblichen Zahlungstag von 1 bis 31 ein.",
         "Introduza um dia habitual de pagamento de 1 a 31."},
        {"the 31st for a first payment at the end of February", "28/02/2025", "31", "", "", ""},
        {"the 30th for a first payment at the end of a leap February", "29/02/2028", "30", "", "", ""},
        {"the same day", "06/08/2024", "6", "", "", ""},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoanFormFields form = new_loan();
        form.first_payment_date = c.first_payment;
        form.payment_day = c.payment_day;
        fill_new_mortgage(form);
        window().preview_mortgage_plan();
        settle();
        EXPECT_EQ(status(), c.french);
        EXPECT_EQ(translate_backend_message(status(), UiLanguageSlot::German), c.german);
        EXPECT_EQ(translate_backend_message(status(), UiLanguageSlot::Portuguese), c.portuguese);
        // The line names the fault: the notice that names none stays away.
        EXPECT_FALSE(loan().terms_invalid());
        EXPECT_EQ(window().get_loan_projection_valid(), c.french.empty());
    }
}

TEST_F(NetWorthMortgageTest, TheScheduleOpensOnTheProjectionOfTheTermsAsTheyStand) {
    load();
    fill_new_mortgage(new_loan());
    window().preview_amortization_schedule();
    // The forms wait for the projection; a second press asks for nothing more.
    EXPECT_TRUE(page().liability_busy());
    window().preview_amortization_schedule();
    ASSERT_EQ(runner().jobs().size(), 1U);
    EXPECT_FALSE(window().get_amortization_schedule_open());
    settle();
    EXPECT_TRUE(window().get_amortization_schedule_open());
    EXPECT_FALSE(page().liability_busy());
    EXPECT_TRUE(window().get_loan_projection_valid());
    EXPECT_EQ(window().get_amortization_rows()->count(), 240);
    EXPECT_EQ(loan().summary_monthly_payment().toStdString(), "1 159,92 €");

    // Closed, then asked again on other terms: the schedule shows those.
    window().set_amortization_schedule_open(false);
    window().set_loan_form_duration_text(QStringLiteral("10"));
    window().preview_amortization_schedule();
    settle();
    EXPECT_TRUE(window().get_amortization_schedule_open());
    EXPECT_EQ(window().get_amortization_rows()->count(), 120);
}

TEST_F(NetWorthMortgageTest, TermsThatCannotBeProjectedOpenNoSchedule) {
    struct Case {
        const char* name;
        void (*spoil)(MainWindow&);
        bool notice;
        std::string message;
    };
    const std::vector<Case> cases{
        // Said under the rate, which cannot take it: the notice stands aside.
        {"unreadable rate", [](MainWindow& w) { w.set_loan_form_rate_text(QStringLiteral("x")); }, false,
         "Saisissez un taux annuel en pourcentage, avec au plus deux décimales, par exemple 3,30."},
        {"no duration", [](MainWindow& w) { w.set_loan_form_duration_text(QString()); }, true, ""},
        {"start on the first payment",
         [](MainWindow& w) { texts::loan_editor_view(w).set_start_date(QStringLiteral("05/08/2024")); }, false,
         std::string{kStartAfterFirstInstallment}},
        {"a payment day before the first payment's",
         [](MainWindow& w) { w.set_loan_form_payment_day_text(QStringLiteral("4")); }, false,
         "Le jour habituel de prélèvement doit être celui de la première échéance."},
        // Read, but no schedule amortizes it: the refusal comes back from the job.
        {"rate beyond every payment", [](MainWindow& w) { w.set_loan_form_rate_text(QStringLiteral("900")); }, true,
         ""},
    };
    load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fill_new_mortgage(new_loan());
        c.spoil(window());
        window().preview_amortization_schedule();
        settle();
        EXPECT_FALSE(window().get_amortization_schedule_open());
        EXPECT_FALSE(page().liability_busy());
        EXPECT_FALSE(window().get_loan_projection_valid());
        EXPECT_EQ(loan().terms_invalid(), c.notice);
        EXPECT_EQ(window().get_amortization_rows()->count(), 0);
        EXPECT_EQ(status(), c.message);
    }
}

// A new loan's form being filled in is not wrong: while a field the reading stops at is still
// empty, no notice says the terms do not hold; a field typed wrong brings it.
TEST_F(NetWorthMortgageTest, ALoanFormBeingFilledInShowsNoNoticeUntilAFieldIsTypedWrong) {
    struct Case {
        const char* name;
        void (*change)(LoanFormFields&);
        bool notice;
    };
    const std::vector<Case> cases{
        {"no principal yet", [](LoanFormFields& f) { f.borrowed_principal = ""; }, false},
        {"no duration yet", [](LoanFormFields& f) { f.duration = " "; }, false},
        {"no rate yet", [](LoanFormFields& f) { f.rate = ""; }, false},
        {"a running loan's outstanding principal not yet typed",
         [](LoanFormFields& f) {
             f.status_index = 1;
             f.reference_date = "01/07/2024";
         },
         false},
        {"a principal typed wrong", [](LoanFormFields& f) { f.borrowed_principal = "abc"; }, true},
        {"a duration typed wrong", [](LoanFormFields& f) { f.duration = "0"; }, true},
        {"an insurance typed wrong", [](LoanFormFields& f) { f.insurance_value = "x"; }, true},
    };
    load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanFormFields form = new_loan();
        c.change(form);
        fill_new_mortgage(form);
        window().preview_mortgage_plan();
        settle();
        EXPECT_FALSE(window().get_loan_projection_valid());
        EXPECT_EQ(loan().terms_invalid(), c.notice);
        window().set_net_worth_editor_mode(0);
    }
    // A refused currency mended while the principal is still to be typed leaves no notice.
    LoanFormFields form = new_loan();
    form.currency = "EU";
    form.borrowed_principal = "";
    fill_new_mortgage(form);
    window().create_detailed_mortgage();
    ASSERT_EQ(window().get_net_worth_refused_field(), static_cast<int>(texts::EditorField::currency));
    ASSERT_TRUE(loan().terms_invalid());
    window().set_liability_form_currency(QStringLiteral("EUR"));
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_FALSE(loan().terms_invalid());
}

TEST_F(NetWorthMortgageTest, TheNewestProjectionAnswersTheScheduleInTheEditorItWasAskedIn) {
    load();
    fill_new_mortgage(new_loan());
    window().preview_amortization_schedule();
    // A preview asked meanwhile (a stored mortgage's load asks one) answers in its place.
    window().set_loan_form_duration_text(QStringLiteral("10"));
    window().preview_mortgage_plan();
    ASSERT_EQ(runner().jobs().size(), 2U);
    runner().jobs().run_last();
    runner().ui().run_all();
    EXPECT_TRUE(window().get_amortization_schedule_open());
    EXPECT_FALSE(page().liability_busy());
    EXPECT_EQ(window().get_amortization_rows()->count(), 120);
    runner().jobs().run_next();
    runner().ui().run_all();
    EXPECT_EQ(window().get_amortization_rows()->count(), 120);

    // Asked, then the editor opened on something else: nothing opens over the new editor.
    window().set_amortization_schedule_open(false);
    window().preview_amortization_schedule();
    window().open_net_worth_editor();
    settle();
    EXPECT_FALSE(window().get_amortization_schedule_open());
    EXPECT_FALSE(page().liability_busy());

    // A newer preview of a form that cannot be read ends the wait too.
    fill_new_mortgage(new_loan());
    window().preview_amortization_schedule();
    window().set_loan_form_rate_text(QStringLiteral("x"));
    window().preview_mortgage_plan();
    EXPECT_FALSE(page().liability_busy());
    settle();
    EXPECT_FALSE(window().get_amortization_schedule_open());
}

// A mortgage nobody has paid yet, created on the detailed form new or already running: the
// editor's summary and schedule are the plan the creation form showed.
TEST_F(NetWorthMortgageTest, AStoredLoansSummaryAndScheduleAreThoseItWasCreatedWith) {
    struct Case {
        const char* name;
        int status;
    };
    load();
    for (const Case& c : std::vector<Case>{{"new", 0}, {"running", 1}}) {
        SCOPED_TRACE(c.name);
        LoanFormFields form{.currency = "EUR",
                            .status_index = c.status,
                            .borrowed_principal = c.status == 0 ? "385000" : "",
                            .confirmed_outstanding = "241387,55",
                            .start_date = "01/07/2024",
                            .reference_date = "20/06/2024",
                            .duration = "240",
                            .duration_unit = 0,
                            .rate = "1,85",
                            .first_payment_date = "05/08/2024",
                            .payment_day = "5"};
        fill_new_mortgage(form);
        window().preview_mortgage_plan();
        settle();
        ASSERT_TRUE(window().get_loan_projection_valid());
        const std::vector<QString> created{
            loan().summary_reference_principal(), loan().summary_monthly_payment(),
            loan().summary_total_interest(),      loan().summary_total_paid(),
            loan().summary_last_installment(),    window().get_loan_projection_summary_text()};
        window().create_detailed_mortgage();
        settle();
        ASSERT_EQ(status(), "");
        open_liability(
            QString::fromStdString(column("SELECT id AS v FROM liabilities ORDER BY rowid DESC LIMIT 1")[0]));
        settle();
        ASSERT_TRUE(window().get_loan_projection_valid());
        const std::vector<QString> stored{
            loan().summary_reference_principal(), loan().summary_monthly_payment(),
            loan().summary_total_interest(),      loan().summary_total_paid(),
            loan().summary_last_installment(),    window().get_loan_projection_summary_text()};
        EXPECT_EQ(stored, created);
        EXPECT_EQ(loan().summary_reference_principal().toStdString(), c.status == 0 ? "385 000,00 €" : "241 387,55 €");
        window().preview_amortization_schedule();
        settle();
        ASSERT_TRUE(window().get_amortization_schedule_open());
        EXPECT_EQ(window().get_amortization_rows()->count(), 240);
        EXPECT_EQ(shown_row(0).state, static_cast<int>(texts::AmortizationRowState::expected));
        window().set_amortization_schedule_open(false);
        // Nothing paid yet: a change can start at the first installment, and the remaining
        // duration counts from there.
        EXPECT_EQ(loan().change_effective_date().toStdString(), "05/08/2024");
        EXPECT_EQ(window().get_loan_form_duration_text().toStdString(), "240");
    }
}

}  // namespace
}  // namespace quillmoor::app
