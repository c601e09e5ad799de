// The loan editor's forms filled from a stored loan: only the newest load, the choices and
// owners kept across a reload, the debit account in the loan's currency, the lines it composes
// in every language, the next installment and the loan's state, and a refusal kept while it
// stays open.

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

TEST_F(NetWorthControllerTest, TheLoanEndDateFollowsStartAndDuration) {
    const std::vector<std::tuple<const char*, const char*, const char*>> cases = {
        {"31/01/2024", "1", "29/02/2024"}, {"2024-01-31", "+12", "31/01/2025"}, {"31/01/2024", "0", ""},
        {"31/01/2024", "1201", ""},        {"31/01/2024", "1,5", ""},           {"31/01/2024", " 2 ", "31/03/2024"},
    };
    for (const auto& [start, months, end] : cases) {
        window().mortgage_form_changed(QString::fromUtf8(start), QString::fromUtf8(months));
        EXPECT_EQ(loan().expected_end().toStdString(), end) << start << " + " << months;
    }
}

// The editor knows before the delete question whether the data file would keep the loan:
// one whose installment was posted cannot be deleted; a loan without a posting can.
TEST_F(NetWorthMortgageTest, TheDeleteQuestionKnowsALoanWithAPostedPaymentStays) {
    const domain::Currency eur = eur_code();
    const domain::AmortizationTerms terms{.principal = domain::Money{eur, 10000000},
                                          .annual_rate_bps = 300,
                                          .duration_months = 240,
                                          .first_payment_date = day("2025-02-05"),
                                          .payment_day = 5,
                                          .first_period = domain::OrdinaryFirstPeriod{},
                                          .insurance = domain::FixedInsurance{domain::Money{eur, 2000}}};
    auto loan = mortgage_service::create_mortgage(
        database(), {.name = "Prêt maison",
                     .owners = {*domain::EntityId::parse(ann_)},
                     .linked_asset_id = std::nullopt,
                     .original_principal = terms.principal,
                     .outstanding_principal = terms.principal,
                     .monthly_payment = domain::amortization_schedule(terms)->monthly_payment,
                     .valuation_date = day("2025-01-05"),
                     .start_date = day("2025-01-05"),
                     .duration_months = terms.duration_months,
                     .payment_day = terms.payment_day,
                     .payment_account_id = *domain::EntityId::parse(checking_id),
                     .annual_interest_rate_bps = 300,
                     .lender = std::nullopt,
                     .create_scheduled_payment = true,
                     .terms = terms});
    ASSERT_TRUE(loan) << loan.error().debug();
    auto details = mortgage_service::load_mortgage(database(), loan->id());
    ASSERT_TRUE(details && *details && (*details)->recurring_rule_id());
    auto plan = storage::detailed_mortgage::load_plan(database(), loan->id());
    ASSERT_TRUE(plan);
    auto installments = storage::mortgage_schedule::build_schedule_from_revisions(*plan);
    ASSERT_TRUE(installments && !installments->empty());
    ASSERT_TRUE(storage::testing::post_installment(database(), *loan, *(*details)->recurring_rule_id(),
                                                   mortgage_service::scheduled_payment_label(loan->name()),
                                                   (*installments)[0], domain::EntityId::generate()));
    const QString posted = QString::fromStdString(loan->id().to_string());
    const QString unposted = simple_mortgage();
    load();
    for (const auto& [id, blocked] : std::vector<std::pair<QString, bool>>{{posted, true}, {unposted, false}}) {
        SCOPED_TRACE(id.toStdString());
        open_liability(id);
        settle();
        EXPECT_EQ(page().editor_item_blocked(), blocked);
    }
    // What the flag foretells: the data file refuses the posted loan's deletion.
    window().delete_liability(posted);
    settle();
    EXPECT_EQ(count("liabilities WHERE name = 'Prêt maison'"), "1");
}

TEST_F(NetWorthMortgageTest, OnlyTheNewestLoadFillsTheFormsAndNoLoadEndsASave) {
    const QString first = simple_mortgage();
    // clang-format off
    run_sql("INSERT INTO liabilities (id, household_id, name, kind, currency, archived) VALUES "
            "('c0000000-0000-4000-8000-000000000001', '" + household_ + "', 'Prêt', 'car_loan', 'EUR', 0)");
    // clang-format on
    run_sql("INSERT INTO liability_owners VALUES ('c0000000-0000-4000-8000-000000000001', '" + ann_ + "', 0)");
    const QString car = QStringLiteral("c0000000-0000-4000-8000-000000000001");
    load();
    // Another liability opened before the first one's result: only the second shows.
    open_liability(first);
    open_liability(car);
    runner().jobs().run_next();
    runner().ui().run_all();
    EXPECT_TRUE(page().liability_busy());
    EXPECT_EQ(page().editor_item_name().toStdString(), "");
    settle();
    EXPECT_EQ(page().editor_item_name().toStdString(), "Prêt");
    EXPECT_FALSE(page().editor_item_is_mortgage());
    EXPECT_FALSE(loan().terms_loaded());
    EXPECT_FALSE(page().liability_busy());

    // Two loads of the same liability: the older result, arriving last, is dropped.
    open_liability(first);
    settle();
    window().load_mortgage(first);
    run_sql("UPDATE liabilities SET name = 'Renommé' WHERE id = '" + first.toStdString() + "'");
    window().load_mortgage(first);
    runner().jobs().run_next();  // the older load reads the old name ...
    runner().jobs().run_next();  // ... the newer one the new name
    runner().ui().run_all();
    EXPECT_EQ(loan().name().toStdString(), "Renommé");

    // A load started while a save runs leaves the forms busy until the save ends.
    window().save_simple_mortgage();
    ASSERT_EQ(runner().jobs().size(), 1U);
    window().load_mortgage(first);
    window().save_simple_mortgage();  // refused: a save runs
    EXPECT_EQ(runner().jobs().size(), 2U);
    runner().jobs().run_last();
    runner().ui().run_all();
    EXPECT_TRUE(page().liability_busy());
    settle();
    EXPECT_FALSE(page().liability_busy());
}

TEST_F(NetWorthMortgageTest, ChoicesAndTickedOwnersFollowTheirItemsAcrossAReload) {
    add_account("a0000000-0000-4000-8000-000000000002", "Livret");
    const auto car = stored_asset("Voiture", domain::AssetKind::Vehicle, 100);
    load();
    window().open_net_worth_editor();
    window().set_net_worth_editor_mode(3);
    loan().set_account_index(1);       // "Livret"
    loan().set_linked_asset_index(1);  // "Voiture"
    page().toggle_liability_owner(QString::fromStdString(ann_));
    // Elsewhere: an account and an asset that sort first.
    add_account("a0000000-0000-4000-8000-000000000003", "Aaa");
    stored_asset("Atelier", domain::AssetKind::RealEstate, 100);
    load();
    EXPECT_EQ(loan().account_index(), 2);
    EXPECT_EQ(window().get_loan_account_choices()->count(), 3);
    EXPECT_EQ(loan().linked_asset_index(), 2);
    ASSERT_EQ(window().get_liability_owner_choices()->count(), 1);
    EXPECT_TRUE(window().get_liability_owner_choices()->row<OwnerChoiceData>(0).selected);

    // An entry the list does not have is refused.
    window().create_liability(QStringLiteral("Prêt 2"), 1, QStringLiteral("EUR"), {}, {}, 9, {}, {}, {}, {}, {}, {}, {},
                              -1, false);
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(status(), texts::create_liability_failed_text);
    window().create_liability(QStringLiteral("Prêt"), 1, QStringLiteral("EUR"), {}, {}, 2, {}, {}, {}, {}, {}, {}, {},
                              -1, false);
    settle();
    EXPECT_EQ(column("SELECT linked_asset_id AS v FROM liabilities")[0], car.id().to_string());
    EXPECT_EQ(count("liability_owners"), "1");

    // The chosen account gone: no account is chosen rather than another one.
    run_sql("DELETE FROM account_owners WHERE account_id = 'a0000000-0000-4000-8000-000000000002'");
    run_sql("DELETE FROM accounts WHERE id = 'a0000000-0000-4000-8000-000000000002'");
    load();
    EXPECT_EQ(loan().account_index(), -1);
}

// A loan is paid from an account in its own currency: the forms offer those accounts only,
// open on the first of them by name and follow a change of the loan's currency; with none,
// the box says so and a save names the account it takes.
TEST_F(NetWorthMortgageTest, TheDebitAccountIsChosenAmongTheAccountsInTheLoansCurrency) {
    // The first account by name is in dollars.
    add_account("a0000000-0000-4000-8000-000000000002", "Aaa", "USD");
    add_account("a0000000-0000-4000-8000-000000000003", "Livret");
    load();
    window().open_net_worth_editor();
    window().set_net_worth_editor_mode(3);
    EXPECT_EQ(account_choices(), (std::vector<std::string>{"Courant (EUR)", "Livret (EUR)"}));
    EXPECT_EQ(chosen_account(), "Courant (EUR)");

    struct Case {
        const char* currency;  // as typed
        std::vector<std::string> offered;
        std::string chosen;
    };
    const std::vector<Case> cases{
        {" usd", {"Aaa (USD)"}, "Aaa (USD)"},
        {"CHF", {}, ""},
        {"EU", {}, ""},
        {"EUR", {"Courant (EUR)", "Livret (EUR)"}, "Courant (EUR)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currency);
        window().set_liability_form_currency(QString::fromUtf8(c.currency));
        EXPECT_EQ(account_choices(), c.offered);
        EXPECT_EQ(chosen_account(), c.chosen);
    }

    // The account picked stays picked across a reload that lists one more before it.
    loan().set_account_index(1);
    add_account("a0000000-0000-4000-8000-000000000004", "Banque");
    load();
    EXPECT_EQ(chosen_account(), "Livret (EUR)");

    // A loan in a currency without an account: the save says which account it takes.
    LoanFormFields form = new_loan();
    form.currency = "CHF";
    fill_new_mortgage(form);
    EXPECT_EQ(chosen_account(), "");
    window().create_detailed_mortgage();
    EXPECT_TRUE(runner().jobs().empty());
    EXPECT_EQ(status(), texts::account_currency_text);
    EXPECT_EQ(translate_backend_message(status(), UiLanguageSlot::English),
              "Select a debit account in the mortgage's currency.");

    // No owner ticked: the line names the owner, not the whole form.
    fill_new_mortgage(new_loan());
    page().toggle_liability_owner(QString::fromStdString(ann_));
    window().create_detailed_mortgage();
    settle();
    EXPECT_EQ(status(), texts::liability_owner_text);
    EXPECT_EQ(translate_backend_message(status(), UiLanguageSlot::German),
              "Wählen Sie einen registrierten Benutzer als Eigentümer.");
    EXPECT_EQ(count("liabilities"), "0");
    // Ticking an owner mends it: the line goes before the next press; unticking brings
    // nothing back until then.
    page().toggle_liability_owner(QString::fromStdString(ann_));
    EXPECT_EQ(status(), "");
    page().toggle_liability_owner(QString::fromStdString(ann_));
    EXPECT_EQ(status(), "");

    // A dollar loan opened in the editor offers the dollar account, chosen.
    const QString dollars = simple_mortgage("USD", "a0000000-0000-4000-8000-000000000002");
    load();
    open_liability(dollars);
    settle();
    EXPECT_EQ(account_choices(), std::vector<std::string>{"Aaa (USD)"});
    EXPECT_EQ(chosen_account(), "Aaa (USD)");
    window().save_simple_mortgage();
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 0);
}

// "Bretagne", 200 000,00 at 3 % from 5 January 2024, only its March installment posted: the
// two before it are counted as paid as planned; a change from July counts April to June too.
TEST_F(NetWorthMortgageTest, TheEditorNamesEveryInstallmentItCountsAndTheScheduleEachRowsState) {
    open_bretagne_with_march_posted();
    const auto unbroken = [](QString text) { return text.replace(QLatin1Char(' '), QChar(0x00A0)); };
    EXPECT_EQ(loan().counted_installments(),
              QStringLiteral("Échéances n° 1 à 2 (05/01/2024 – 05/02/2024) comptées comme payées selon le plan : "
                             "aucun paiement n’a été comptabilisé pour elles."));
    // The history line breaks between valuations only.
    for (const QString& piece : loan().valuation_history().split(QStringLiteral(" · "))) {
        EXPECT_FALSE(piece.contains(QLatin1Char(' '))) << piece.toStdString();
    }
    EXPECT_TRUE(loan().valuation_history().startsWith(unbroken(QStringLiteral("200 000,00 € (05/12/2023)"))));

    using State = texts::AmortizationRowState;
    const auto states = [&](std::vector<int> indexes) {
        std::vector<int> found;
        for (const int i : indexes) found.push_back(shown_row(i).state);
        return found;
    };
    window().preview_amortization_schedule();
    settle();
    ASSERT_TRUE(window().get_amortization_schedule_open());
    // The plan in force: two counted, March posted, April to June still expected.
    EXPECT_EQ(states({0, 1, 2, 3, 5, 6}),
              (std::vector<int>{static_cast<int>(State::counted), static_cast<int>(State::counted),
                                static_cast<int>(State::posted), static_cast<int>(State::expected),
                                static_cast<int>(State::expected), static_cast<int>(State::expected)}));
    window().set_amortization_schedule_open(false);

    // A new rate from July starts from the debt April to June leave as planned: the line
    // names them beside the first two, and so does the schedule.
    window().set_loan_form_rate_text(QStringLiteral("2,5"));
    window().preview_amortization_schedule();
    settle();
    ASSERT_TRUE(window().get_amortization_schedule_open());
    EXPECT_EQ(states({0, 2, 3, 5, 6}),
              (std::vector<int>{static_cast<int>(State::counted), static_cast<int>(State::posted),
                                static_cast<int>(State::counted), static_cast<int>(State::counted),
                                static_cast<int>(State::expected)}));
    EXPECT_EQ(loan().counted_installments(),
              QStringLiteral("Échéances ") + unbroken(QStringLiteral("n° 1 à 2 (05/01/2024 – 05/02/2024)")) +
                  QStringLiteral(" et ") + unbroken(QStringLiteral("n° 4 à 6 (05/04/2024 – 05/06/2024)")) +
                  QStringLiteral(" comptées comme payées selon le plan : aucun paiement n’a été comptabilisé pour "
                                 "elles."));
}

// The same "Bretagne": the lines the editor composes (the installments counted as paid as
// planned, the terms of its revisions, its payment's status) follow a change of language
// made while the editor is open, for the plan in force and for a changed one, and an
// editor opened again after it reads in the new language.
TEST_F(NetWorthMortgageTest, TheEditorsComposedLinesFollowALiveChangeOfLanguage) {
    const QString id = open_bretagne_with_march_posted();
    const auto unbroken = [](const char* text) { return text_of(format::unbroken(text)); };
    struct Case {
        int language;
        QString line;
        QString months;
        QString status;
    };
    const std::vector<Case> in_force{
        {4,
         QStringLiteral("Raten Nr. 1 bis 2 (05/01/2024 – 05/02/2024) als planmäßig bezahlt gezählt: Für sie "
                        "wurde keine Zahlung gebucht."),
         QStringLiteral(" % · 240 Monate · "), QStringLiteral("Aktiv")},
        {1,
         QStringLiteral("Installments no. 1 to 2 (05/01/2024 – 05/02/2024) counted as paid as planned: no "
                        "payment was posted for them."),
         QStringLiteral(" % · 240 months · "), QStringLiteral("Active")},
        {0,
         QStringLiteral("Échéances n° 1 à 2 (05/01/2024 – 05/02/2024) comptées comme payées selon le plan : "
                        "aucun paiement n’a été comptabilisé pour elles."),
         QStringLiteral(" % · 240 mois · "), QStringLiteral("Active")},
    };
    for (const auto& c : in_force) {
        window().set_language_index(c.language);
        EXPECT_EQ(loan().counted_installments(), c.line) << c.language;
        EXPECT_TRUE(window().get_mortgage_text_a().contains(c.months)) << window().get_mortgage_text_a().toStdString();
        EXPECT_TRUE(loan().terms_history().contains(c.months)) << loan().terms_history().toStdString();
        EXPECT_EQ(loan().payment_status(), c.status) << c.language;
    }

    // A new rate from July counts April to June too: the line names both runs.
    window().set_loan_form_rate_text(QStringLiteral("2,5"));
    window().preview_mortgage_plan();
    settle();
    ASSERT_TRUE(window().get_loan_projection_valid());
    ASSERT_TRUE(loan().counted_installments().contains(unbroken("n° 4 à 6")));
    window().set_language_index(4);
    EXPECT_EQ(loan().counted_installments(),
              QStringLiteral("Raten ") + unbroken("Nr. 1 bis 2 (05/01/2024 – 05/02/2024)") + QStringLiteral(" und ") +
                  unbroken("Nr. 4 bis 6 (05/04/2024 – 05/06/2024)") +
                  QStringLiteral(" als planmäßig bezahlt gezählt: Für sie wurde keine Zahlung gebucht."));

    // Closed and opened again in German: the plan in force, in German.
    window().set_net_worth_editor_mode(0);
    open_liability(id);
    settle();
    EXPECT_EQ(loan().counted_installments(), in_force[0].line);
    EXPECT_EQ(loan().payment_status(), in_force[0].status);
}

// 200 000,00 at 3 % over 240 months from 5 January 2024, on 15 June: the installment the
// table and the editor name next is the first one still to pay, the loan overdue once its
// day has passed. A debt the household recorded since an unpaid installment already counts it:
// that one can no longer be posted, the next one is due.
TEST_F(NetWorthMortgageTest, TheNextInstallmentIsTheFirstOneStillToPayMarkedOnceOverdue) {
    const domain::AmortizationTerms terms{.principal = domain::Money{eur_code(), 20000000},
                                          .annual_rate_bps = 300,
                                          .duration_months = 240,
                                          .first_payment_date = day("2024-01-05"),
                                          .payment_day = 5};
    struct Case {
        const char* name;
        // The installments posted, from the first to the last named (none when the last is 0).
        std::uint32_t first_posted;
        std::uint32_t last_posted;
        const char* recorded;
        const char* next;
    };
    const std::vector<Case> cases{
        {"May's left unpaid", 1, 4, nullptr, "05/05/2024"},
        {"paid up to June", 1, 6, nullptr, "05/07/2024"},
        {"a debt recorded since May's", 1, 4, "2024-05-20", "05/06/2024"},
        {"nothing paid", 1, 0, nullptr, "05/01/2024"},
        {"March and April posted, the two before counted as paid", 3, 4, nullptr, "05/05/2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mortgage = detailed_mortgage(terms, "2023-12-05");
        for (std::uint32_t n = c.first_posted; n <= c.last_posted; ++n) post(mortgage, n);
        if (c.recorded != nullptr) {
            ASSERT_TRUE(application::liability_service::add_valuation(database(), mortgage.id(), day(c.recorded),
                                                                      domain::Money{eur_code(), 19000000}));
        }
        load();
        const QString id = QString::fromStdString(mortgage.id().to_string());
        const RecordListModel* rows = window().get_net_worth_liabilities();
        std::optional<LiabilityData> row;
        for (int i = 0; i < rows->count(); ++i) {
            if (rows->row<LiabilityData>(i).id == id) row = rows->row<LiabilityData>(i);
        }
        ASSERT_TRUE(row);
        // Overdue once its day has passed: 15 June is today.
        const bool overdue = std::string_view{c.next} != "05/07/2024";
        EXPECT_EQ(row->status.toStdString(),
                  std::string{overdue ? "En retard" : "Active"} + " · 3,00\u00A0% · " + c.next);
        open_liability(id);
        settle();
        EXPECT_EQ(loan().next_installment().toStdString(), std::string{c.next} + (overdue ? " · En retard" : ""));
        window().set_net_worth_editor_mode(0);
    }
}

// The overdue state in every language, in the table and the overview's loans card as
// loaded and in the editor as the language changes while it is open.
TEST_F(NetWorthMortgageTest, AnOverdueInstallmentIsMarkedInEveryLanguage) {
    const domain::AmortizationTerms terms{.principal = domain::Money{eur_code(), 20000000},
                                          .annual_rate_bps = 300,
                                          .duration_months = 240,
                                          .first_payment_date = day("2024-01-05"),
                                          .payment_day = 5};
    const auto mortgage = detailed_mortgage(terms, "2023-12-05");
    for (std::uint32_t n = 1; n <= 4; ++n) post(mortgage, n);
    const QString id = QString::fromStdString(mortgage.id().to_string());
    struct Case {
        int language;
        const char* overdue;
    };
    const std::vector<Case> cases{
        {1, "Overdue"}, {2, "Vencida"}, {3, "Em atraso"}, {4, "Überfällig"}, {0, "En retard"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window().set_language_index(c.language);
        load();
        ASSERT_EQ(window().get_net_worth_liabilities()->count(), 1);
        EXPECT_EQ(window().get_net_worth_liabilities()->row<LiabilityData>(0).status.toStdString(),
                  std::string{c.overdue} + " · 3,00\u00A0% · 05/05/2024");
        ASSERT_EQ(window().get_net_worth_composition_a()->count(), 1);
        EXPECT_EQ(window().get_net_worth_composition_a()->row<CompositionData>(0).label.toStdString(),
                  std::string{"Bretagne · "} + c.overdue);
    }
    open_liability(id);
    settle();
    for (const Case& c : cases) {
        window().set_language_index(c.language);
        EXPECT_EQ(loan().next_installment().toStdString(), std::string{"05/05/2024 · "} + c.overdue) << c.language;
    }
}

// An archived loan's state says it is archived, whatever its ended payment says, and it has
// no installment left to pay, in the table and in its editor.
TEST_F(NetWorthMortgageTest, AnArchivedLoansStateSaysArchivedInEveryLanguage) {
    const domain::AmortizationTerms terms{.principal = domain::Money{eur_code(), 20000000},
                                          .annual_rate_bps = 270,
                                          .duration_months = 240,
                                          .first_payment_date = day("2024-01-05"),
                                          .payment_day = 5};
    const auto mortgage = detailed_mortgage(terms, "2023-12-05");
    for (std::uint32_t n = 1; n <= 5; ++n) post(mortgage, n);
    ASSERT_TRUE(application::liability_service::archive_liability(database(), mortgage.id(), day("2024-06-15")));
    struct Case {
        int language;
        const char* status;
    };
    for (const Case& c : std::vector<Case>{{0, "Archivée · 2,70\u00A0% · —"},
                                           {1, "Archived · 2,70\u00A0% · —"},
                                           {2, "Archivada · 2,70\u00A0% · —"},
                                           {3, "Arquivada · 2,70\u00A0% · —"},
                                           {4, "Archiviert · 2,70\u00A0% · —"}}) {
        SCOPED_TRACE(c.language);
        window().set_language_index(c.language);
        load();
        ASSERT_EQ(window().get_net_worth_liabilities()->count(), 1);
        const auto row = window().get_net_worth_liabilities()->row<LiabilityData>(0);
        EXPECT_TRUE(row.archived);
        EXPECT_EQ(row.status.toStdString(), c.status);
    }
    open_liability(QString::fromStdString(mortgage.id().to_string()));
    settle();
    EXPECT_EQ(loan().next_installment().toStdString(), "—");
}

// Each editor's refusal stays while it is open on what it refused: through the reloads a write
// anywhere makes and a change of language, said in the new one and still under its field; it
// goes with its editor.
TEST_F(NetWorthMortgageTest, AnEditorsRefusalStaysThroughAReloadAndAChangeOfLanguage) {
    const QString fund =
        QString::fromStdString(stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000).id().to_string());
    const QString mortgage = simple_mortgage();
    // clang-format off
    run_sql("INSERT INTO liabilities (id, household_id, name, kind, currency, archived) VALUES "
            "('c0000000-0000-4000-8000-000000000001', '" + household_ + "', 'Voiture', 'car_loan', 'EUR', 0)");
    // clang-format on
    run_sql("INSERT INTO liability_owners VALUES ('c0000000-0000-4000-8000-000000000001', '" + ann_ + "', 0)");
    load();
    using Field = texts::EditorField;
    struct Case {
        const char* name;
        std::function<void()> refused;  // opens the editor and has it refuse
        std::string_view refusal;
        Field field;
        // A refusal composed with an example amount, in English; empty: a French sentence,
        // the window's to translate.
        std::string_view english{};
    };
    const std::vector<Case> cases{
        {"new asset",
         [this] {
             window().open_net_worth_editor();
             window().set_net_worth_editor_mode(1);
             create("EUR", "31/02/2024", "", "", "");
         },
         "Ce jour n’existe pas dans le calendrier ; saisissez par exemple 31/12/2026.", Field::acquisition_date,
         "This day does not exist in the calendar; enter, for example, 31/12/2026."},
        {"valuation",
         [this, fund] {
             window().open_financial_asset(fund);
             settle();
             window().set_asset_valuation_date(QStringLiteral("x"));
             window().add_asset_valuation(fund, QStringLiteral("x"), QStringLiteral("5"));
         },
         "Saisissez une date de valorisation valide, par exemple 31/12/2026.", Field::valuation_date,
         "Enter a valid valuation date, for example 31/12/2026."},
        {"new debt",
         [this] {
             window().open_net_worth_editor();
             window().set_net_worth_editor_mode(3);
             window().set_liability_form_kind_index(1);
             window().create_liability(QStringLiteral("Prêt"), 1, QStringLiteral("EUR"), QStringLiteral("0"), {}, 0, {},
                                       {}, {}, {}, {}, {}, {}, -1, false);
         },
         "Saisissez un montant initial supérieur à zéro, par exemple 1\u00A0234,56.", Field::principal,
         "Enter an initial amount greater than zero, for example 1\u00A0234,56."},
        {"outstanding amount",
         [this] {
             const QString debt = QStringLiteral("c0000000-0000-4000-8000-000000000001");
             window().open_net_worth_editor();
             page().set_editor_liability_id(debt);
             window().set_net_worth_editor_mode(4);
             window().set_outstanding_principal_amount(QStringLiteral("-5"));
             window().add_liability_valuation(debt, QStringLiteral("01/03/2024"), QStringLiteral("-5"));
         },
         "Saisissez un capital restant dû positif ou nul, par exemple 1\u00A0234,56.", Field::outstanding,
         "Enter an outstanding principal of zero or more, for example 1\u00A0234,56."},
        // The text names no field: the refusal keeps the one its handler named.
        {"loan",
         [this, mortgage] {
             open_liability(mortgage);
             settle();
             window().set_loan_form_duration_text(QStringLiteral("1,5"));
             window().save_simple_mortgage();
         },
         "Saisissez une durée de 1 à 1200 mois.", Field::duration, "Enter a term of 1 to 1200 months."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.refused();
        const int mode = window().get_net_worth_editor_mode();
        ASSERT_EQ(status(), c.refusal);
        ASSERT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        for (const int language : {1, 0}) {
            SCOPED_TRACE(language);
            window().set_language_index(language);
            const std::string_view said = language == 1 && !c.english.empty() ? c.english : c.refusal;
            EXPECT_EQ(status(), said);
            load();
            EXPECT_EQ(window().get_net_worth_editor_mode(), mode);
            EXPECT_EQ(status(), said);
            EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        }
        window().set_net_worth_editor_mode(0);
        load();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_net_worth_refused_field(), 0);
    }
}

// A loan whose debt starts after today owes its whole capital from then: the table and the
// loans card show it as its editor does, the card with the day it counts from, while no figure
// of today counts it yet.
TEST_F(NetWorthMortgageTest, ALoanStartingAfterTodayShowsItsCapitalInTheTableAsInItsEditor) {
    const domain::AmortizationTerms terms{.principal = domain::Money{eur_code(), 248000000},
                                          .annual_rate_bps = 150,
                                          .duration_months = 300,
                                          .first_payment_date = day("2024-10-05"),
                                          .payment_day = 5};
    const auto mortgage = detailed_mortgage(terms, "2024-09-05");
    load();
    ASSERT_EQ(window().get_net_worth_liabilities()->count(), 1);
    const auto row = window().get_net_worth_liabilities()->row<LiabilityData>(0);
    EXPECT_EQ(row.outstanding.toStdString(), "2 480 000,00 €");
    EXPECT_EQ(row.status.toStdString(), "Active · 1,50\u00A0% · 05/10/2024");
    ASSERT_EQ(window().get_net_worth_trend()->count(), 1);
    EXPECT_EQ(window().get_net_worth_trend()->row<NetWorthSummaryData>(0).liabilities_text.toStdString(), "0,00 €");
    ASSERT_EQ(window().get_net_worth_composition_a()->count(), 1);
    const auto listed = window().get_net_worth_composition_a()->row<CompositionData>(0);
    EXPECT_EQ(listed.label.toStdString(), "Bretagne · À venir");
    EXPECT_TRUE(listed.detail.startsWith(QStringLiteral("2 480 000,00 € restant\nDébut : 05/09/2024")))
        << listed.detail.toStdString();
    open_liability(QString::fromStdString(mortgage.id().to_string()));
    settle();
    EXPECT_EQ(loan().outstanding_money().toStdString(), "2 480 000,00 €");
    EXPECT_EQ(loan().next_installment().toStdString(), "05/10/2024");
}

// The pay day a new loan's form proposes is the day of its first installment, and follows the
// installment the user types (01/01/2027: the 1st), so the form never refuses its own value;
// once the user types a pay day, it stays. A new opening proposes again.
TEST_F(NetWorthMortgageTest, ThePayDayFollowsTheFirstInstallmentUntilTheUserTypesOne) {
    today_ = day("2026-12-02");
    const auto open_new_loan = [this] {
        window().open_net_worth_editor();
        window().set_net_worth_editor_mode(3);
        window().set_liability_form_kind_index(0);
    };
    const auto pay_day = [this] { return window().get_loan_form_payment_day_text().toStdString(); };
    open_new_loan();
    EXPECT_EQ(loan().first_installment_date().toStdString(), "05/01/2027");
    EXPECT_EQ(pay_day(), "5");
    // installment typed, the pay day then shown
    const std::vector<std::pair<const char*, const char*>> followed{
        {"01/01/2027", "1"}, {"15/02/2027", "15"}, {"not a date", "15"}, {"31/01/2027", "31"}};
    for (const auto& [typed, shown] : followed) {
        SCOPED_TRACE(typed);
        loan().set_first_installment_date(QString::fromUtf8(typed));
        EXPECT_EQ(pay_day(), shown);
    }
    window().set_loan_form_payment_day_text(QStringLiteral("20"));
    loan().set_first_installment_date(QStringLiteral("01/03/2027"));
    EXPECT_EQ(pay_day(), "20") << "a pay day the user typed stays";

    open_new_loan();
    EXPECT_EQ(pay_day(), "5");
    loan().set_first_installment_date(QStringLiteral("01/01/2027"));
    EXPECT_EQ(pay_day(), "1");
}

// One edit of a form and what a field shows after it.
struct FormStep {
    const char* name;
    std::function<void()> act;
    const char* shown;
};

// A stored loan's change proposes the installments its plan in force has left from the
// change's effective date: the date moved, the count follows it, so the loan still ends where
// it did; a change of rate alone moves nothing. A duration the user typed stays, even one typed
// back to the proposal's own figure. 240 months from 5 January 2024, six paid: the change
// proposed at 5 July, 234 installments left.
TEST_F(NetWorthMortgageTest, TheRemainingDurationFollowsTheChangesDateUntilTheUserTypesOne) {
    const domain::AmortizationTerms terms{.principal = domain::Money{eur_code(), 20000000},
                                          .annual_rate_bps = 300,
                                          .duration_months = 240,
                                          .first_payment_date = day("2024-01-05"),
                                          .payment_day = 5};
    const auto duration = [this] { return window().get_loan_form_duration_text().toStdString(); };
    const auto change_to = [this](const char* date) { loan().set_change_effective_date(QString::fromUtf8(date)); };
    const auto mortgage = detailed_mortgage(terms, "2023-12-05");
    for (std::uint32_t n = 1; n <= 6; ++n) post(mortgage, n);
    load();
    const QString id = QString::fromStdString(mortgage.id().to_string());
    open_liability(id);
    settle();
    EXPECT_EQ(loan().change_effective_date().toStdString(), "05/07/2024");
    EXPECT_EQ(duration(), "234");

    const std::vector<FormStep> proposed{
        {"a new rate", [this] { window().set_loan_form_rate_text(QStringLiteral("2,5")); }, "234"},
        {"a month later", [&] { change_to("05/08/2024"); }, "233"},
        {"seventeen months later", [&] { change_to("05/12/2025"); }, "217"},
        {"a date that does not read", [&] { change_to("05/13/2025"); }, "217"},
        {"back to the first change", [&] { change_to("05/07/2024"); }, "234"},
    };
    for (const FormStep& step : proposed) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(duration(), step.shown);
    }
    // Typed key by key back to the figure proposed: the user's all the same.
    for (const char* typed : {"2", "23", "234"}) window().set_loan_form_duration_text(QString::fromUtf8(typed));
    change_to("05/09/2024");
    EXPECT_EQ(duration(), "234") << "a duration the user typed stays";

    // Opened again, the proposal follows its date anew.
    window().set_net_worth_editor_mode(0);
    open_liability(id);
    settle();
    change_to("05/09/2024");
    EXPECT_EQ(duration(), "232");
}

// A stored loan's schedule of insurance amounts, one per installment, is proposed from the
// change's effective date on, and follows the date as the remaining duration does, until typed
// over. 240 amounts of 10,00 and the installment's number in cents, six installments paid.
TEST_F(NetWorthMortgageTest, AnInsuranceScheduleFollowsTheChangesDateUntilTyped) {
    std::vector<domain::Money> amounts;
    for (std::int64_t i = 0; i < 240; ++i) amounts.push_back(domain::Money{eur_code(), 1000 + i});
    const domain::AmortizationTerms terms{.principal = domain::Money{eur_code(), 20000000},
                                          .annual_rate_bps = 300,
                                          .duration_months = 240,
                                          .first_payment_date = day("2024-01-05"),
                                          .payment_day = 5,
                                          .first_period = domain::OrdinaryFirstPeriod{},
                                          .insurance = domain::ScheduleInsurance{amounts}};
    const auto mortgage = detailed_mortgage(terms, "2023-12-05");
    for (std::uint32_t n = 1; n <= 6; ++n) post(mortgage, n);
    load();
    open_liability(QString::fromStdString(mortgage.id().to_string()));
    settle();
    // The first amount of the schedule shown and how many it holds.
    const auto shown = [this] {
        const QStringList parts = loan().insurance_schedule().split(QLatin1Char(';'));
        return parts.first().toStdString() + " x" + std::to_string(parts.size());
    };
    EXPECT_EQ(shown(), "10,06 x234");
    loan().set_change_effective_date(QStringLiteral("05/08/2024"));
    EXPECT_EQ(shown(), "10,07 x233");
    loan().set_change_effective_date(QStringLiteral("05/07/2024"));
    EXPECT_EQ(shown(), "10,06 x234");
    loan().set_insurance_schedule(QStringLiteral("5,00;5,00"));
    loan().set_change_effective_date(QStringLiteral("05/09/2024"));
    EXPECT_EQ(shown(), "5,00 x2") << "a schedule the user typed stays";
}

// A loan nothing happened on yet: a change at its first installment corrects its starting
// terms and keeps their first period (interest pro rata from 20 June), a change later is a
// revision from an ordinary period. The first period follows the effective date until the user
// changes it.
TEST_F(NetWorthMortgageTest, TheFirstPeriodFollowsTheChangesDateUntilTheUserChangesIt) {
    const domain::AmortizationTerms terms{
        .principal = domain::Money{eur_code(), 20000000},
        .annual_rate_bps = 300,
        .duration_months = 240,
        .first_payment_date = day("2024-07-05"),
        .payment_day = 5,
        .first_period = domain::Actual365FirstPeriod{.interest_start_date = day("2024-06-20")}};
    const auto mortgage = detailed_mortgage(terms, "2024-06-20");
    load();
    open_liability(QString::fromStdString(mortgage.id().to_string()));
    settle();
    const auto shown = [this] {
        return std::to_string(window().get_detailed_loan_first_period_kind()) + " " +
               loan().interest_start_date().toStdString();
    };
    const std::string prorata = std::to_string(static_cast<int>(texts::LoanFirstPeriodKind::prorata));
    const std::string normal = std::to_string(static_cast<int>(texts::LoanFirstPeriodKind::normal));
    EXPECT_EQ(loan().change_effective_date().toStdString(), "05/07/2024");
    EXPECT_EQ(shown(), prorata + " 20/06/2024");
    loan().set_change_effective_date(QStringLiteral("05/08/2024"));
    EXPECT_EQ(shown().substr(0, 1), normal) << "a revision starts from an ordinary period";
    loan().set_change_effective_date(QStringLiteral("05/07/2024"));
    EXPECT_EQ(shown(), prorata + " 20/06/2024");
    loan().set_interest_start_date(QStringLiteral("25/06/2024"));
    loan().set_change_effective_date(QStringLiteral("05/08/2024"));
    EXPECT_EQ(shown(), prorata + " 25/06/2024") << "a first period the user changed stays";
}

// A new loan's first installment (the fifth of the month after its start) and its interest
// start (its start, from which interest runs) follow the start typed while nobody types over
// them, so the form never refuses the installment it proposed as before the start; typed, each
// stays, and the pay day follows an installment typed.
TEST_F(NetWorthMortgageTest, ANewLoansFirstInstallmentAndInterestStartFollowItsStartUntilTyped) {
    today_ = day("2026-12-02");
    const auto open_new_loan = [this] {
        window().open_net_worth_editor();
        window().set_net_worth_editor_mode(3);
        window().set_liability_form_kind_index(0);
    };
    const auto shown = [this] {
        return loan().first_installment_date().toStdString() + " " + loan().interest_start_date().toStdString() + " " +
               window().get_loan_form_payment_day_text().toStdString();
    };
    open_new_loan();
    EXPECT_EQ(shown(), "05/01/2027 02/12/2026 5");
    const std::vector<FormStep> steps{
        {"a start in March", [this] { loan().set_start_date(QStringLiteral("20/03/2027")); },
         "05/04/2027 20/03/2027 5"},
        {"a start that does not read", [this] { loan().set_start_date(QStringLiteral("20/03/")); },
         "05/04/2027 20/03/2027 5"},
        {"a start at the year's end", [this] { loan().set_start_date(QStringLiteral("2027-12-31")); },
         "05/01/2028 31/12/2027 5"},
        {"the first installment typed", [this] { loan().set_first_installment_date(QStringLiteral("10/02/2028")); },
         "10/02/2028 31/12/2027 10"},
        {"a start moved after it", [this] { loan().set_start_date(QStringLiteral("15/02/2028")); },
         "10/02/2028 15/02/2028 10"},
        {"the interest start typed", [this] { loan().set_interest_start_date(QStringLiteral("16/01/2028")); },
         "10/02/2028 16/01/2028 10"},
        {"a start moved again", [this] { loan().set_start_date(QStringLiteral("14/01/2028")); },
         "10/02/2028 16/01/2028 10"},
    };
    for (const FormStep& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(shown(), step.shown);
    }
    // Opened again, both follow the start anew.
    open_new_loan();
    loan().set_start_date(QStringLiteral("25/11/2026"));
    EXPECT_EQ(shown(), "05/12/2026 25/11/2026 5");
}

}  // namespace
}  // namespace quillmoor::app
