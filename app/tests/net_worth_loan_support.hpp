#pragma once

// The loan editor under test: the net-worth controller's fixture with the loan forms filled
// as the user fills them, mortgages stored by the service (simple, detailed, with installments
// posted or repaid ahead of the plan) and the loan forms' choices read back.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controllers/net_worth_controller/loan_forms.hpp"
#include "format.hpp"
#include "net_worth_controller_support.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"
#include "quillmoor/testing/mortgage_posting.hpp"

namespace quillmoor::app {

namespace mortgage_service = application::mortgage_service;
using texts::LoanFormFields;

inline constexpr const char* checking_id = "a0000000-0000-4000-8000-000000000001";

// The minor units of a shown amount: "1 159,92 €" is 115992.
inline long long minor_units(const QString& shown) {
    QString digits;
    for (const QChar c : shown) {
        if (c.isDigit()) digits += c;
    }
    return digits.toLongLong();
}

// A regional format for the scope of one check.
class ScopedLocale {
public:
    explicit ScopedLocale(std::uint8_t index) : before_(format::current_locale()) { format::set_current_locale(index); }
    ~ScopedLocale() { format::set_current_locale(before_); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    std::uint8_t before_;
};

// A new 20-year loan of 200 000,00 at 3,5 % from 1 July 2024, first paid on 5 August,
// with a fixed monthly insurance of 30,00.
inline LoanFormFields new_loan() {
    return LoanFormFields{.currency = "EUR",
                          .borrowed_principal = "200000",
                          .start_date = "01/07/2024",
                          .duration = "20",
                          .duration_unit = 1,
                          .rate = "3,5",
                          .first_payment_date = "05/08/2024",
                          .payment_day = "5",
                          .insurance_kind = 1,
                          .insurance_value = "30"};
}

// That loan already running: it owes `outstanding` on `reference`, of a known initial principal
// `borrowed` ("" where it is not known).
inline LoanFormFields running_loan(std::string borrowed, std::string outstanding,
                                   std::string reference = "15/07/2024") {
    LoanFormFields form = new_loan();
    form.status_index = 1;
    form.borrowed_principal = std::move(borrowed);
    form.confirmed_outstanding = std::move(outstanding);
    form.reference_date = std::move(reference);
    return form;
}

// A mortgage of `owner` over 300 months at 3,50 % from `start`, paid from `account` on
// `payment_day` with its scheduled payment: with a plan when `terms` are given, else simple
// terms of `monthly` valued on `valued`.
inline mortgage_service::NewMortgage coming_mortgage(const std::string& name, const std::string& owner,
                                                     const std::string& account, const domain::Money& principal,
                                                     const std::optional<domain::AmortizationTerms>& terms,
                                                     const domain::Money& monthly, domain::CalendarDate valued,
                                                     domain::CalendarDate start, std::uint8_t payment_day) {
    return {.name = name,
            .owners = {*domain::EntityId::parse(owner)},
            .linked_asset_id = std::nullopt,
            .original_principal = principal,
            .outstanding_principal = principal,
            .monthly_payment = terms ? domain::amortization_schedule(*terms)->monthly_payment : monthly,
            .valuation_date = valued,
            .start_date = start,
            .duration_months = 300,
            .payment_day = payment_day,
            .payment_account_id = *domain::EntityId::parse(account),
            .annual_interest_rate_bps = 350,
            .lender = std::nullopt,
            .create_scheduled_payment = true,
            .terms = terms};
}

class NetWorthMortgageTest : public NetWorthControllerTest {
protected:
    // The detailed loan form of a new liability holding `form`, the liability form's
    // owner ticked.
    void fill_new_mortgage(const LoanFormFields& form) {
        window().open_net_worth_editor();
        window().set_net_worth_editor_mode(3);
        window().set_liability_form_kind_index(0);
        loan().set_name(QStringLiteral("Maison"));
        window().set_liability_form_currency(QString::fromStdString(form.currency));
        window().set_loan_status_index(form.status_index);
        loan().set_principal(QString::fromStdString(form.borrowed_principal));
        loan().set_outstanding(QString::fromStdString(form.confirmed_outstanding));
        loan().set_start_date(QString::fromStdString(form.start_date));
        loan().set_valuation_date(QString::fromStdString(form.reference_date));
        window().set_loan_form_duration_text(QString::fromStdString(form.duration));
        loan().set_duration_unit(form.duration_unit);
        window().set_loan_form_rate_text(QString::fromStdString(form.rate));
        // Typed over, as a user types it key by key: the installment is the user's, no longer the
        // proposal that follows the start.
        loan().set_first_installment_date(QString());
        loan().set_first_installment_date(QString::fromStdString(form.first_payment_date));
        window().set_loan_form_payment_day_text(QString::fromStdString(form.payment_day));
        window().set_detailed_loan_insurance_kind(form.insurance_kind);
        window().set_detailed_loan_insurance_value_text(QString::fromStdString(form.insurance_value));
        loan().set_insurance_schedule(QString::fromStdString(form.insurance_schedule));
        window().set_detailed_loan_first_period_kind(form.first_period_kind);
        loan().set_interest_start_date(QString::fromStdString(form.first_period_date));
        loan().set_first_period_interest(QString::fromStdString(form.first_period_amount));
        loan().set_account_index(0);
        // Every opening of the editor starts with no owner ticked.
        page().toggle_liability_owner(QString::fromStdString(ann_));
    }
    void create_from_liability_form() {
        window().create_liability(QStringLiteral("Maison"), 0, QStringLiteral("EUR"), QStringLiteral("200000"),
                                  QStringLiteral("01/07/2024"), 0, {}, {}, {}, {}, {}, {}, {}, 0, false);
    }
    QString liability_id() { return QString::fromStdString(column("SELECT id AS v FROM liabilities")[0]); }
    // The debit-account choices the loan forms offer, and the one they show chosen ("" for none).
    std::vector<std::string> account_choices() { return texts_of(window().get_loan_account_choices()); }
    std::string chosen_account() {
        const auto labels = account_choices();
        const int index = loan().account_index();
        return index >= 0 && static_cast<std::size_t>(index) < labels.size() ? labels[static_cast<std::size_t>(index)]
                                                                             : std::string{};
    }

    // A simple mortgage of 150 000,00 still owing 120 000,00, stored by the service, in
    // `code` and paid from `account`.
    QString simple_mortgage(std::string_view code = "EUR", const char* account = checking_id) {
        const domain::Currency currency = *domain::Currency::parse(code);
        auto created =
            mortgage_service::create_mortgage(database(), {.name = "Appartement",
                                                           .owners = {*domain::EntityId::parse(ann_)},
                                                           .linked_asset_id = std::nullopt,
                                                           .original_principal = domain::Money{currency, 15000000},
                                                           .outstanding_principal = domain::Money{currency, 12000000},
                                                           .monthly_payment = domain::Money{currency, 90000},
                                                           .valuation_date = day("2024-01-01"),
                                                           .start_date = day("2020-01-01"),
                                                           .duration_months = 240,
                                                           .payment_day = 10,
                                                           .payment_account_id = *domain::EntityId::parse(account),
                                                           .annual_interest_rate_bps = 330,
                                                           .lender = std::string{"Banque"},
                                                           .create_scheduled_payment = true,
                                                           .terms = std::nullopt});
        EXPECT_TRUE(created) << created.error().debug();
        return QString::fromStdString(created->id().to_string());
    }
    void open_liability(const QString& id) {
        window().open_net_worth_editor();
        page().set_editor_liability_id(id);
        window().set_net_worth_editor_mode(4);
        window().load_mortgage(id);
    }
    // A detailed loan with `terms`, its debt known from `start`, paid from the checking account.
    domain::Liability detailed_mortgage(const domain::AmortizationTerms& terms, const char* start) {
        auto loan = mortgage_service::create_mortgage(
            database(), {.name = "Bretagne",
                         .owners = {*domain::EntityId::parse(ann_)},
                         .linked_asset_id = std::nullopt,
                         .original_principal = terms.principal,
                         .outstanding_principal = terms.principal,
                         .monthly_payment = domain::amortization_schedule(terms)->monthly_payment,
                         .valuation_date = day(start),
                         .start_date = day(start),
                         .duration_months = terms.duration_months,
                         .payment_day = terms.payment_day,
                         .payment_account_id = *domain::EntityId::parse(checking_id),
                         .annual_interest_rate_bps = static_cast<std::uint32_t>(terms.annual_rate_bps),
                         .lender = std::nullopt,
                         .create_scheduled_payment = true,
                         .terms = terms});
        EXPECT_TRUE(loan) << loan.error().debug();
        return *loan;
    }
    // Posts installment `number` (1 the first) as the scheduled-payment road does; the id of
    // its transaction.
    domain::EntityId post(const domain::Liability& loan, std::uint32_t number) {
        const auto details = mortgage_service::load_mortgage(database(), loan.id());
        const auto plan = storage::detailed_mortgage::load_plan(database(), loan.id());
        const auto installments = storage::mortgage_schedule::build_schedule_from_revisions(*plan);
        const domain::EntityId transaction = domain::EntityId::generate();
        const auto posted = storage::testing::post_installment(database(), loan, *(*details)->recurring_rule_id(),
                                                               mortgage_service::scheduled_payment_label(loan.name()),
                                                               (*installments)[number - 1], transaction);
        EXPECT_TRUE(posted) << posted.error().debug();
        return transaction;
    }
    // "Bretagne", 200 000,00 at 3 % over 240 months from 5 January 2024, only its March
    // installment posted, open in the editor: the two before it are counted as paid as
    // planned. Gives its id.
    QString open_bretagne_with_march_posted() {
        const domain::AmortizationTerms terms{.principal = domain::Money{eur_code(), 20000000},
                                              .annual_rate_bps = 300,
                                              .duration_months = 240,
                                              .first_payment_date = day("2024-01-05"),
                                              .payment_day = 5};
        const auto mortgage = detailed_mortgage(terms, "2023-12-05");
        post(mortgage, 3);
        load();
        const QString id = QString::fromStdString(mortgage.id().to_string());
        open_liability(id);
        settle();
        return id;
    }
    // A loan of 100 000,00 at 3 % over 120 months first paid on 5 February 2024, posted from
    // February to May, May's payment corrected on Transactions to repay 5 000,00 more
    // principal than planned; no term changed. Gives the loan and May's corrected principal.
    std::pair<domain::Liability, domain::Money> repaid_early(const domain::AmortizationTerms& terms) {
        const auto mortgage = detailed_mortgage(terms, "2024-01-05");
        for (std::uint32_t n = 1; n <= 3; ++n) post(mortgage, n);
        const auto may = post(mortgage, 4);
        const auto payment = application::mortgage_payment_service::payment_state(database(), may);
        EXPECT_TRUE(payment);
        auto more = payment->principal;
        more.amount_minor += 500000;
        const auto corrected = application::mortgage_payment_service::correct_payment(
            database(), {may, payment->version, more, payment->interest, payment->insurance, std::nullopt});
        EXPECT_TRUE(corrected) << corrected.error().debug();
        return {mortgage, more};
    }
    std::string rule_amount() { return column("SELECT CAST(amount_minor AS TEXT) AS v FROM recurring_rules")[0]; }
    AmortizationData shown_row(int index) { return window().get_amortization_rows()->row<AmortizationData>(index); }
    void add_account(const std::string& id, const std::string& name, const std::string& currency = "EUR") {
        // clang-format off
        run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                "('" + id + "', '" + household_ + "', '" + name + "', 'checking', '" + currency + "')");
        // clang-format on
        run_sql("INSERT INTO account_owners VALUES ('" + id + "', '" + ann_ + "', 0)");
    }
};

}  // namespace quillmoor::app
