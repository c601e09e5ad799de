// The net-worth controller's loan handlers on the bare interface object with the manual
// runner and a real data file: a mortgage created with the terms its preview showed,
// the loan forms filled from a stored mortgage, the saves, the choices kept across a
// reload, double presses and results that arrive after a newer request; and the loan
// forms' pure readers and texts as tables.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "backend_messages.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "format.hpp"
#include "net_worth_controller_support.hpp"
#include "quillmoor/application/liability_service.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"
#include "quillmoor/testing/mortgage_posting.hpp"

namespace quillmoor::app {
namespace {

namespace mortgage_service = application::mortgage_service;
using texts::LoanFormFields;

constexpr const char* checking_id = "a0000000-0000-4000-8000-000000000001";

// The minor units of a shown amount: "1 159,92 €" is 115992.
long long minor_units(const QString& shown) {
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
LoanFormFields new_loan() {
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
        loan().set_first_installment_date(QString::fromStdString(form.first_payment_date));
        window().set_loan_form_payment_day_text(QString::fromStdString(form.payment_day));
        window().set_detailed_loan_insurance_kind(form.insurance_kind);
        window().set_detailed_loan_insurance_value_text(QString::fromStdString(form.insurance_value));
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

// The tables show money as every screen does ("342 000,00 €", never "342000,00 EUR"), and
// a rate with the regional decimal mark.
TEST_F(NetWorthMortgageTest, TheTablesShowMoneyAndRatesInTheRegionalFormat) {
    // A house, a simple mortgage valued at 120 000,00 and a detailed one at 3,5 %.
    stored_asset("Maison", domain::AssetKind::RealEstate, 34200000);
    simple_mortgage();
    load();
    fill_new_mortgage(new_loan());
    window().preview_mortgage_plan();
    settle();
    window().create_detailed_mortgage();
    settle();
    ASSERT_EQ(status(), "");
    struct Case {
        int locale;
        const char* value;
        const char* outstanding;
        const char* payment;
        const char* rate;
    };
    for (const Case& c : std::vector<Case>{{0, "342 000,00 €", "120 000,00 €", "1 189,92 €", " · 3,50\u00A0% · "},
                                           {1, "€342,000.00", "€120,000.00", "€1,189.92", " · 3.50\u00A0% · "},
                                           {4, "342.000,00 €", "120.000,00 €", "1.189,92 €", " · 3,50\u00A0% · "}}) {
        SCOPED_TRACE(c.locale);
        const ScopedLocale locale{static_cast<std::uint8_t>(c.locale)};
        load();
        ASSERT_EQ(window().get_net_worth_assets()->count(), 1);
        EXPECT_EQ(window().get_net_worth_assets()->row<AssetData>(0).value.toStdString(), c.value);
        const RecordListModel* liabilities = window().get_net_worth_liabilities();
        ASSERT_EQ(liabilities->count(), 2);
        for (int i = 0; i < liabilities->count(); ++i) {
            const auto row = liabilities->row<LiabilityData>(i);
            if (row.name == QStringLiteral("Appartement")) {
                EXPECT_EQ(row.outstanding.toStdString(), c.outstanding);
            } else {
                EXPECT_EQ(row.monthly_payment.toStdString(), c.payment);
                EXPECT_TRUE(row.status.contains(QString::fromUtf8(c.rate))) << row.status.toStdString();
            }
        }
    }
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
    const std::string_view positive_capital = "Saisissez un montant supérieur à zéro, par exemple 1\u00A0234,56.";
    const std::string_view unreadable_capital =
        "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : 1\u00A0234,56.";
    const std::vector<Case> cases = {
        {"not the liability editor", [](LoanFormFields&) {}, 4, 0, "", false},
        {"start on the first payment", [](LoanFormFields& f) { f.start_date = "05/08/2024"; }, 3, 0,
         texts::reference_date_order_text, true},
        {"no payment account", [](LoanFormFields&) {}, 3, -1, texts::household_account_text, true},
        {"an account the list does not have", [](LoanFormFields&) {}, 3, 1, texts::household_account_text, true},
        {"unreadable rate", [](LoanFormFields& f) { f.rate = "abc"; }, 3, 0, texts::mortgage_failed_text, true},
        // The capital's refusal says what is wrong with it, and how the field reads one.
        {"no borrowed principal", [](LoanFormFields& f) { f.borrowed_principal = ""; }, 3, 0, positive_capital, true},
        {"a negative borrowed principal", [](LoanFormFields& f) { f.borrowed_principal = "-200000"; }, 3, 0,
         positive_capital, true},
        {"a zero borrowed principal", [](LoanFormFields& f) { f.borrowed_principal = "0"; }, 3, 0, positive_capital,
         true},
        {"a third decimal", [](LoanFormFields& f) { f.borrowed_principal = "12,345"; }, 3, 0, unreadable_capital, true},
        {"another format's marks", [](LoanFormFields& f) { f.borrowed_principal = "1.234,56"; }, 3, 0,
         unreadable_capital, true},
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
    // A duration the calculation refuses fails in the task and stores nothing.
    LoanFormFields form = new_loan();
    form.duration = "101";
    fill_new_mortgage(form);
    window().create_detailed_mortgage();
    settle();
    EXPECT_EQ(status(), texts::mortgage_failed_text);
    EXPECT_EQ(count("liabilities"), "0");
    EXPECT_EQ(window().get_net_worth_editor_mode(), 3);

    // A running loan without a known initial principal starts from the confirmed outstanding.
    form = new_loan();
    form.status_index = 1;
    form.borrowed_principal = "";
    form.confirmed_outstanding = "150000";
    form.reference_date = "15/06/2024";
    fill_new_mortgage(form);
    window().create_detailed_mortgage();
    settle();
    EXPECT_EQ(status(), "");
    EXPECT_EQ(column("SELECT original_principal_minor || ' ' || outstanding_principal_minor || ' ' || start_date AS v "
                     "FROM mortgage_details")[0],
              "15000000 15000000 2024-06-15");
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
        {"start on the first installment", [](LoanFormFields& f) { f.start_date = "05/08/2024"; }, 0, Field::start_date,
         [&] { start("06/08/2024"); }, [&] { rate("3,6"); }, [&] { start("01/07/2024"); }},
        {"payment day past every month's", [](LoanFormFields& f) { f.payment_day = "32"; }, 0, Field::payment_day,
         [&] { day_of("33"); }, [&] { rate("3,6"); }, [&] { day_of("5"); }},
        {"no borrowed principal", [](LoanFormFields& f) { f.borrowed_principal = ""; }, 0, Field::principal,
         [&] { principal("-5"); }, [&] { rate("3,6"); }, [&] { principal("200000"); }},
        {"no debit account", [](LoanFormFields&) {}, -1, Field::account, [&] { loan().set_account_index(-1); },
         [&] { rate("3,6"); }, [&] { loan().set_account_index(0); }},
        // The duration is read before the rate: its refusal stays while the rate is mended.
        {"duration and rate",
         [](LoanFormFields& f) {
             f.duration = "x";
             f.rate = "y";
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
    // The owners' refusal, from the service, names the owners.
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
    EXPECT_EQ(status(), texts::mortgage_failed_text);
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
         texts::mortgage_failed_text},
        {"day 256", [](MainWindow& w) { w.set_loan_form_payment_day_text(QStringLiteral("256")); },
         texts::mortgage_failed_text},
        {"duration 1,5", [](MainWindow& w) { w.set_loan_form_duration_text(QStringLiteral("1,5")); },
         texts::mortgage_failed_text},
        {"outstanding -1", [](MainWindow& w) { texts::loan_editor_view(w).set_outstanding(QStringLiteral("-1")); },
         texts::mortgage_failed_text},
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
    window().set_loan_form_rate_text(QStringLiteral("x"));
    window().preview_mortgage_plan();
    EXPECT_TRUE(loan().terms_invalid());
    EXPECT_EQ(window().get_amortization_rows()->count(), 0);
    window().set_loan_form_rate_text(QStringLiteral("3,5"));
    loan().set_start_date(QStringLiteral("2024-08-05"));
    window().preview_mortgage_plan();
    EXPECT_FALSE(loan().terms_invalid());
    EXPECT_FALSE(window().get_loan_projection_valid());
    EXPECT_EQ(status(), texts::reference_date_order_text);
    EXPECT_TRUE(runner().jobs().empty());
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
        {"unreadable rate", [](MainWindow& w) { w.set_loan_form_rate_text(QStringLiteral("x")); }, true, ""},
        {"no duration", [](MainWindow& w) { w.set_loan_form_duration_text(QString()); }, true, ""},
        {"start on the first payment",
         [](MainWindow& w) { texts::loan_editor_view(w).set_start_date(QStringLiteral("05/08/2024")); }, false,
         std::string{texts::reference_date_order_text}},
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

TEST_F(NetWorthMortgageTest, AnotherAssetsMovementIsNeverReversedAndAHistoryOpensWithoutTheOldBadge) {
    const auto fund = stored_asset("Fonds", domain::AssetKind::FinancialAsset, 100000);
    const auto house = stored_asset("Maison", domain::AssetKind::RealEstate, 100000);
    auto deposit = application::financial_asset_service::record_movement(
        database(), {.household_id = *domain::EntityId::parse(household_),
                     .asset_id = fund.id(),
                     .account_id = *domain::EntityId::parse(checking_id),
                     .effective_date = day("2024-02-01"),
                     .amount = domain::Money{eur_code(), 5000},
                     .label = "Versement",
                     .operation_key = domain::EntityId::generate(),
                     .correction_of = std::nullopt});
    ASSERT_TRUE(deposit);
    load();
    window().open_financial_asset(QString::fromStdString(fund.id().to_string()));
    settle();
    // The confirmation outlived the fund's panel: the house is open now.
    window().open_financial_asset(QString::fromStdString(house.id().to_string()));
    settle();
    window().record_financial_asset_operation(QString::fromStdString(deposit->id().to_string()));
    EXPECT_TRUE(runner().jobs().empty());
    settle();
    EXPECT_EQ(count("financial_asset_movements"), "1");

    page().set_history_partial(true);
    window().open_asset_history(QString::fromStdString(house.id().to_string()));
    EXPECT_FALSE(page().history_partial());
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

// The overdue state in every language, in the table as loaded and in the editor as the
// language changes while it is open.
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
    const std::vector<Case> cases{{1, "Overdue"}, {2, "Vencida"}, {3, "Em atraso"}, {4, "Offen"}, {0, "En retard"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        window().set_language_index(c.language);
        load();
        ASSERT_EQ(window().get_net_worth_liabilities()->count(), 1);
        EXPECT_EQ(window().get_net_worth_liabilities()->row<LiabilityData>(0).status.toStdString(),
                  std::string{c.overdue} + " · 3,00\u00A0% · 05/05/2024");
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
    };
    const std::vector<Case> cases{
        {"new asset",
         [this] {
             window().open_net_worth_editor();
             window().set_net_worth_editor_mode(1);
             create("EUR", "31/02/2024", "", "", "");
         },
         texts::invalid_acquisition_date_text, Field::acquisition_date},
        {"valuation",
         [this, fund] {
             window().open_financial_asset(fund);
             settle();
             window().set_asset_valuation_date(QStringLiteral("x"));
             window().add_asset_valuation(fund, QStringLiteral("x"), QStringLiteral("5"));
         },
         texts::asset_valuation_input_text, Field::valuation_date},
        {"new debt",
         [this] {
             window().open_net_worth_editor();
             window().set_net_worth_editor_mode(3);
             window().set_liability_form_kind_index(1);
             window().create_liability(QStringLiteral("Prêt"), 1, QStringLiteral("EUR"), QStringLiteral("0"), {}, 0, {},
                                       {}, {}, {}, {}, {}, {}, -1, false);
         },
         texts::invalid_initial_amount_text, Field::principal},
        {"outstanding amount",
         [this] {
             const QString debt = QStringLiteral("c0000000-0000-4000-8000-000000000001");
             window().open_net_worth_editor();
             page().set_editor_liability_id(debt);
             window().set_net_worth_editor_mode(4);
             window().set_outstanding_principal_amount(QStringLiteral("-5"));
             window().add_liability_valuation(debt, QStringLiteral("01/03/2024"), QStringLiteral("-5"));
         },
         texts::invalid_outstanding_text, Field::outstanding},
        // The text names no field: the refusal keeps the one its handler named.
        {"loan",
         [this, mortgage] {
             open_liability(mortgage);
             settle();
             window().set_loan_form_duration_text(QStringLiteral("1,5"));
             window().save_simple_mortgage();
         },
         texts::mortgage_failed_text, Field::duration},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.refused();
        const int mode = window().get_net_worth_editor_mode();
        ASSERT_EQ(status(), c.refusal);
        ASSERT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        // A French sentence is the window's to translate.
        for (const int language : {1, 0}) {
            SCOPED_TRACE(language);
            window().set_language_index(language);
            EXPECT_EQ(status(), c.refusal);
            load();
            EXPECT_EQ(window().get_net_worth_editor_mode(), mode);
            EXPECT_EQ(status(), c.refusal);
            EXPECT_EQ(window().get_net_worth_refused_field(), static_cast<int>(c.field));
        }
        window().set_net_worth_editor_mode(0);
        load();
        EXPECT_EQ(status(), "");
        EXPECT_EQ(window().get_net_worth_refused_field(), 0);
    }
}

// A loan whose debt starts after today owes its whole capital from then: the table shows it
// as its editor does, while no figure of today counts it yet.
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
    EXPECT_EQ(window().get_net_worth_composition_a()->count(), 0);
    open_liability(QString::fromStdString(mortgage.id().to_string()));
    settle();
    EXPECT_EQ(loan().outstanding_money().toStdString(), "2 480 000,00 €");
    EXPECT_EQ(loan().next_installment().toStdString(), "05/10/2024");
}

TEST(LoanForms, TheDetailedFormReadsItsTermsOrTheFirstFailure) {
    struct Case {
        const char* name;
        void (*change)(LoanFormFields&);
        bool ok;
        std::uint16_t months = 0;
        std::int64_t principal = 0;
    };
    const std::vector<Case> cases = {
        {"20 years", [](LoanFormFields&) {}, true, 240, 20000000},
        {"months with a plus",
         [](LoanFormFields& f) {
             f.duration = " +12 ";
             f.duration_unit = 0;
         },
         true, 12, 20000000},
        {"5461 years", [](LoanFormFields& f) { f.duration = "5461"; }, true, 65532, 20000000},
        {"5462 years", [](LoanFormFields& f) { f.duration = "5462"; }, false},
        {"a minus", [](LoanFormFields& f) { f.duration = "-12"; }, false},
        {"a decimal point", [](LoanFormFields& f) { f.duration = "1.5"; }, false},
        {"blanks", [](LoanFormFields& f) { f.duration = "  "; }, false},
        {"running loan",
         [](LoanFormFields& f) {
             f.status_index = 1;
             f.confirmed_outstanding = "1500";
         },
         true, 240, 150000},
        {"change of terms reads no principal",
         [](LoanFormFields& f) {
             f.terms_loaded = f.detailed = true;
             f.borrowed_principal = "";
             f.first_payment_date = "x";
             f.change_date = "05/09/2024";
         },
         true, 240, 0},
        {"loaded but simple reads the first payment",
         [](LoanFormFields& f) {
             f.terms_loaded = true;
             f.change_date = "x";
         },
         true, 240, 20000000},
        {"zero principal", [](LoanFormFields& f) { f.borrowed_principal = "0"; }, false},
        {"a principal grouped as shown", [](LoanFormFields& f) { f.borrowed_principal = "200 000,00"; }, true, 240,
         20000000},
        {"a running balance grouped as shown",
         [](LoanFormFields& f) {
             f.status_index = 1;
             f.confirmed_outstanding = "8\u202F000,00";
         },
         true, 240, 800000},
        {"a malformed group", [](LoanFormFields& f) { f.borrowed_principal = "2000 00,00"; }, false},
        {"no rate", [](LoanFormFields& f) { f.rate = ""; }, false},
        {"day 0", [](LoanFormFields& f) { f.payment_day = "0"; }, true, 240, 20000000},
        {"day 256", [](LoanFormFields& f) { f.payment_day = "256"; }, false},
        {"schedule",
         [](LoanFormFields& f) {
             f.insurance_kind = 4;
             f.insurance_schedule = "1; 2 ;3";
         },
         true, 240, 20000000},
        {"schedule with a trailing ;",
         [](LoanFormFields& f) {
             f.insurance_kind = 4;
             f.insurance_schedule = "1;2;";
         },
         false},
        {"empty schedule",
         [](LoanFormFields& f) {
             f.insurance_kind = 4;
             f.insurance_schedule = "";
         },
         false},
        {"a schedule longer than any loan",
         [](LoanFormFields& f) {
             f.insurance_kind = 4;
             f.insurance_schedule = std::string(1200, ';');
         },
         false},
        {"insurance mode 5", [](LoanFormFields& f) { f.insurance_kind = 5; }, false},
        {"interest from an unreadable date", [](LoanFormFields& f) { f.first_period_kind = 1; }, false},
        {"explicit first interest",
         [](LoanFormFields& f) {
             f.first_period_kind = 2;
             f.first_period_amount = "12";
         },
         true, 240, 20000000},
        {"an unknown currency", [](LoanFormFields& f) { f.currency = "EURO"; }, false},
        {"a date year first", [](LoanFormFields& f) { f.first_payment_date = "2024-08-05"; }, true, 240, 20000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoanFormFields form = new_loan();
        c.change(form);
        const auto terms = texts::read_detailed_loan_form(form);
        ASSERT_EQ(terms.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(terms->duration_months, c.months);
        EXPECT_EQ(terms->principal.amount_minor, c.principal);
        EXPECT_EQ(terms->annual_rate_bps, 350);
    }
    LoanFormFields schedule = new_loan();
    schedule.insurance_kind = 4;
    schedule.insurance_schedule = "1; 2 ;3";
    const auto amounts =
        std::get<domain::ScheduleInsurance>(texts::read_detailed_loan_form(schedule)->insurance).amounts;
    ASSERT_EQ(amounts.size(), 3U);
    EXPECT_EQ(amounts[1].amount_minor, 200);

    LoanFormFields running = new_loan();
    running.status_index = 1;
    running.reference_date = "2024-06-15";
    EXPECT_EQ(*texts::read_loan_reference_date(running), day("2024-06-15"));
    EXPECT_EQ(*texts::read_loan_reference_date(new_loan()), day("2024-07-01"));
}

// The payment day the schedule would refuse is named; a change of terms names the field
// its first installment is typed in, its effective date.
TEST(LoanForms, APaymentDayTheScheduleRefusesIsNamed) {
    const std::string_view first = "Le jour habituel de prélèvement doit être celui de la première échéance.";
    const std::string_view effective =
        "Le jour habituel de prélèvement doit être celui de la date d’effet de la modification.";
    const std::string_view range = "Saisissez un jour habituel de prélèvement de 1 à 31.";
    struct Case {
        const char* first_payment;
        int day;
        bool change;
        std::string_view problem;  // empty: none
    };
    const Case cases[] = {
        {"2024-08-05", 5, false, ""},        {"2024-08-05", 6, false, first}, {"2024-08-05", 6, true, effective},
        {"2025-02-28", 31, false, ""},       {"2025-02-28", 30, true, ""},    {"2025-02-27", 31, false, first},
        {"2024-08-31", 30, true, effective}, {"2024-08-05", 0, false, range}, {"2024-08-05", 32, true, range},
        {"2024-08-05", 255, false, range},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{c.first_payment} + " day " + std::to_string(c.day) + (c.change ? " change" : ""));
        domain::AmortizationTerms terms{.principal = domain::Money{*domain::Currency::parse("EUR"), 100000},
                                        .annual_rate_bps = 350,
                                        .duration_months = 12,
                                        .first_payment_date = *domain::CalendarDate::parse_iso(c.first_payment),
                                        .payment_day = static_cast<std::uint8_t>(c.day)};
        EXPECT_EQ(texts::payment_day_problem(terms, c.change).value_or(""), c.problem);
        // Named only where the schedule refuses.
        EXPECT_EQ(domain::amortization_schedule(terms).has_value(), c.problem.empty());
    }
}

TEST(LoanForms, MessagesRatesStatusesAndChoices) {
    using Kind = application::ApplicationError::Kind;
    const std::vector<std::pair<application::ApplicationError, std::string_view>> messages = {
        {Kind::DetailedMortgageConflict, texts::mortgage_changed_text},
        {Kind::MortgageChanged, texts::mortgage_changed_text},
        {Kind::MortgageInitialReferenceDateOutOfOrder, texts::reference_date_order_text},
        {Kind::AccountNotInHousehold, texts::household_account_text},
        {Kind::MortgageArchived, texts::mortgage_archived_text},
        {Kind::MortgageValuationDateOutOfOrder, texts::valuation_date_order_text},
        {Kind::LiabilityOwnerNotInHousehold, texts::liability_owner_text},
        {domain::DomainError{domain::DomainError::Kind::LiabilityWithoutOwners}, texts::liability_owner_text},
        {domain::DomainError{domain::DomainError::Kind::MortgageCurrencyMismatch}, texts::account_currency_text},
        {domain::DomainError{domain::DomainError::Kind::InvalidMortgageDetails}, texts::mortgage_failed_text},
        {Kind::Repository, texts::mortgage_failed_text},
    };
    for (const auto& [error, message] : messages) {
        EXPECT_EQ(texts::mortgage_error_message(error, DataLanguage::French), message);
    }

    for (const auto& [bps, text] :
         std::vector<std::pair<int, const char*>>{{330, "3,30"}, {5, "0,05"}, {0, "0,00"}, {100000, "1000,00"}}) {
        EXPECT_EQ(texts::rate_text(bps).toStdString(), text);
    }
    {
        // A rate takes the regional decimal mark, as the forms' examples do.
        const ScopedLocale us{1};
        EXPECT_EQ(texts::rate_text(330).toStdString(), "3.30");
    }
    using Status = application::mortgage_service::PaymentStatus;
    EXPECT_EQ(texts::payment_status_text(Status::None, false, DataLanguage::French).toStdString(), "Non créée");
    EXPECT_EQ(texts::payment_status_text(Status::Finished, false, DataLanguage::English).toStdString(), "Ended");
    EXPECT_EQ(texts::payment_status_text(Status::Active, true, data_language(7)).toStdString(), "Soldé · Active");

    const std::vector<std::optional<domain::EntityId>> choices = {std::nullopt, domain::EntityId::generate()};
    const std::optional<std::optional<domain::EntityId>> none{std::optional<domain::EntityId>{}};
    EXPECT_EQ(texts::linked_choice(choices, 0), none);
    EXPECT_EQ(texts::linked_choice(choices, 1), std::optional<std::optional<domain::EntityId>>{choices[1]});
    EXPECT_FALSE(texts::linked_choice(choices, 2).has_value());
    EXPECT_FALSE(texts::linked_choice(choices, -1).has_value());
    EXPECT_EQ(texts::linked_choice({}, 0), none);
}

// The remaining duration counts from the next installment; a change that can only start
// later covers what is left from its own month.
// A plan of four installments, revised from January, today 20 December 2026.
TEST(LoanForms, AChangeTakesEffectAtAnInstallmentNotPostedAndARefusedDateSaysWhy) {
    const texts::ChangeLimits open{
        .installments = {day("2026-12-05"), day("2027-01-05"), day("2027-02-05"), day("2027-03-05")},
        .today = day("2026-12-20"),
        .last_revision = day("2026-11-05"),
        .last_posted = std::nullopt,
        .last_recorded_debt = day("2026-11-01")};
    struct Case {
        const char* name;
        texts::ChangeLimits limits;
        const char* change;
        std::optional<std::string_view> problem;
    };
    auto posted = open;
    posted.last_posted = day("2027-01-05");
    posted.last_recorded_debt = day("2027-01-05");
    auto observed = open;
    observed.last_recorded_debt = day("2027-01-05");
    auto revised = open;
    revised.last_revision = day("2027-01-05");
    auto untouched = revised;
    untouched.starting_terms_open = true;
    const std::vector<Case> cases{
        {"the next installment", open, "2027-01-05", std::nullopt},
        {"later in an installment's month", open, "2027-02-20", std::nullopt},
        {"a month without installment", open, "2027-04-05", texts::change_not_installment_text},
        {"passed", open, "2026-12-05", texts::change_in_past_text},
        {"in the last revision's month", revised, "2027-01-05", texts::change_before_revision_text},
        {"at the first installment of a loan nothing happened on", untouched, "2027-01-05", std::nullopt},
        {"in the month before it", untouched, "2026-12-05", texts::change_in_past_text},
        {"at a posted installment", posted, "2027-01-05", texts::change_before_posted_text},
        {"after a posted one", posted, "2027-02-05", std::nullopt},
        {"on a debt the household recorded", observed, "2027-01-05", texts::change_before_debt_text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(texts::change_date_problem(c.limits, day(c.change)), c.problem);
    }
    // The form proposes the first installment nothing stands against.
    EXPECT_EQ(texts::proposed_change_date(open), day("2027-01-05"));
    EXPECT_EQ(texts::proposed_change_date(posted), day("2027-02-05"));
    EXPECT_EQ(texts::proposed_change_date(revised), day("2027-02-05"));
    EXPECT_EQ(texts::proposed_change_date(untouched), day("2027-01-05"));
    auto ended = open;
    ended.last_posted = day("2027-03-05");
    EXPECT_EQ(texts::proposed_change_date(ended), std::nullopt);
    // Each reason has its words in every language.
    for (const auto text :
         {texts::change_not_installment_text, texts::change_in_past_text, texts::change_before_revision_text,
          texts::change_before_posted_text, texts::change_before_debt_text}) {
        EXPECT_NE(translate_backend_message(text, UiLanguageSlot::German), text);
    }
}

// A new mortgage of 412 000,00 at 1,85 % over 240 months from 5 January 2027: its table shows
// the first installment as stored, then the rows of the terms from February. The line under
// it sums those 240 rows, the first included, so it repays the whole 412 000,00.
TEST(LoanForms, AStoredLoanTableSumsTheRowsItShows) {
    const auto eur = *domain::Currency::parse("EUR");
    const domain::AmortizationTerms terms{.principal = domain::Money{eur, 41200000},
                                          .annual_rate_bps = 185,
                                          .duration_months = 240,
                                          .first_payment_date = day("2027-01-05"),
                                          .payment_day = 5};
    const auto plan = domain::amortization_schedule(terms);
    ASSERT_TRUE(plan);
    auto rest = terms;
    rest.principal = plan->rows[0].remaining_principal;
    rest.duration_months = 239;
    rest.first_payment_date = day("2027-02-05");
    const auto change = domain::amortization_schedule(rest);
    ASSERT_TRUE(change);
    const std::vector<application::mortgage_service::LoanTableRow> stored{{plan->rows[0], 1}};

    const auto table = texts::stored_plan_table(stored, 2, *change, day("2026-12-20"));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rows.size(), 240U);
    EXPECT_EQ(table->rows.front().opening.toStdString(), "412 000,00 €");
    EXPECT_EQ(table->rows.back().closing.toStdString(), "0,00 €");
    std::int64_t interest = plan->rows[0].interest.amount_minor;
    std::int64_t paid = plan->rows[0].payment.amount_minor;
    for (const auto& row : change->rows) {
        interest += row.interest.amount_minor;
        paid += row.payment.amount_minor;
    }
    const auto shown = [](std::int64_t minor) { return format::format_money(minor, "EUR", format::current_locale()); };
    // The totals line wraps between its amounts, never inside one.
    const auto whole = [&](std::int64_t minor) { return format::unbroken(shown(minor)); };
    EXPECT_EQ(table->line.toStdString(),
              whole(41200000) + " · " + whole(interest) + " · " + whole(0) + " · " + whole(paid));
    EXPECT_FALSE(table->line.split(QStringLiteral(" · ")).join(QString()).contains(QLatin1Char(' ')))
        << table->line.toStdString();
    // The summary is of the same rows.
    EXPECT_EQ(table->reference_principal.toStdString(), "412 000,00 €");
    EXPECT_EQ(table->total_interest.toStdString(), shown(interest));
    EXPECT_EQ(table->total_paid.toStdString(), shown(paid));
    EXPECT_EQ(table->payment.toStdString(), shown(change->monthly_payment.amount_minor));
    EXPECT_EQ(table->last_installment.toStdString(), "05/12/2046");
    // The first installment is still to come: expected, as every row after it.
    EXPECT_EQ(table->rows.front().state, static_cast<int>(texts::AmortizationRowState::expected));
    ASSERT_TRUE(table->counted);
    EXPECT_TRUE(table->counted->empty());
}

TEST(LoanForms, TheEditorNamesTheInstallmentsCountedAsPaidAsPlanned) {
    using application::mortgage_service::CountedRange;
    using application::mortgage_service::LoanTableRow;
    // Runs of a table: counted, posted, counted twice, expected.
    const auto plan = domain::amortization_schedule({.principal = domain::Money{eur_code(), 500000},
                                                     .annual_rate_bps = 300,
                                                     .duration_months = 5,
                                                     .first_payment_date = day("2026-03-20"),
                                                     .payment_day = 20});
    ASSERT_TRUE(plan);
    const auto& rows = plan->rows;
    const std::vector<LoanTableRow> table{{rows[0], 1, LoanTableRow::State::CountedAsPlanned},
                                          {rows[1], 2, LoanTableRow::State::Posted},
                                          {rows[2], 3, LoanTableRow::State::CountedAsPlanned},
                                          {rows[3], 4, LoanTableRow::State::CountedAsPlanned},
                                          {rows[4], 5, LoanTableRow::State::Expected}};
    const auto runs = application::mortgage_service::counted_runs(table);
    ASSERT_EQ(runs.size(), 2U);
    // A number and its dates never break apart.
    const auto unbroken = [](QString text) { return text.replace(QLatin1Char(' '), QChar(0x00A0)); };
    EXPECT_EQ(texts::counted_installments_text(runs, DataLanguage::French),
              QStringLiteral("Échéances ") + unbroken(QStringLiteral("n° 1 (20/03/2026)")) + QStringLiteral(" et ") +
                  unbroken(QStringLiteral("n° 3 à 4 (20/05/2026 – 20/06/2026)")) +
                  QStringLiteral(" comptées comme payées selon le plan : aucun paiement n’a été comptabilisé pour "
                                 "elles."));
    EXPECT_TRUE(texts::counted_installments_text(runs, DataLanguage::German).startsWith(QStringLiteral("Raten Nr.")));
    EXPECT_EQ(texts::counted_installments_text(std::nullopt, DataLanguage::French), QString());
    const CountedRange eight{8, 1, 8, day("2026-03-20"), day("2026-10-20")};
    EXPECT_EQ(texts::counted_installments_text(eight, DataLanguage::French).toStdString(),
              "Échéances n° 1 à 8 (20/03/2026 – 20/10/2026) comptées comme payées selon le plan : aucun paiement "
              "n’a été comptabilisé pour elles.");
    EXPECT_EQ(texts::counted_installments_text(CountedRange{1, 3, 3, day("2026-05-20"), day("2026-05-20")},
                                               DataLanguage::English)
                  .toStdString(),
              "Installment no. 3 (20/05/2026) counted as paid as planned: no payment was posted for it.");
}

TEST(LoanForms, AProjectionTakesARegularInstallmentAndTheHistoryMarksTheTermsInForce) {
    const domain::Currency eur = eur_code();
    const auto terms_of = [&](std::uint16_t months) {
        return domain::AmortizationTerms{
            .principal = domain::Money{eur, 120000},
            .annual_rate_bps = 0,
            .duration_months = months,
            .first_payment_date = day("2024-08-05"),
            .payment_day = 5,
            .first_period = domain::ExplicitFirstPeriod{domain::Money{eur, 700}},
            .insurance = months == 1 ? domain::ScheduleInsurance{{domain::Money{eur, 100}}}
                                     : domain::ScheduleInsurance{{domain::Money{eur, 100}, domain::Money{eur, 200}}}};
    };
    struct Case {
        std::uint16_t months;
        const char* insurance;
        const char* total;
    };
    // Installment 1 carries the explicit first interest: the representative row is the second.
    for (const auto& c : std::vector<Case>{{1, "1,00 €", "1 208,00 €"}, {2, "2,00 €", "602,00 €"}}) {
        SCOPED_TRACE(c.months);
        const auto terms = terms_of(c.months);
        const auto schedule = domain::amortization_schedule(terms);
        ASSERT_TRUE(schedule);
        const auto shown = texts::projection_texts(terms, *schedule);
        EXPECT_EQ(shown.installment_insurance->toStdString(), c.insurance);
        EXPECT_EQ(shown.installment_total->toStdString(), c.total);
        EXPECT_EQ(shown.rows.size(), c.months);
        // Money as every screen shows it, the totals line too.
        EXPECT_EQ(shown.reference_principal.toStdString(), "1 200,00 €");
        EXPECT_EQ(shown.rows.back().closing.toStdString(), "0,00 €");
        EXPECT_TRUE(shown.line.startsWith(QStringLiteral("1\u00A0200,00\u00A0€ · "))) << shown.line.toStdString();
    }

    const auto revision = [&](std::uint32_t number, const char* effective) {
        const auto id = domain::EntityId::generate();
        return storage::detailed_mortgage::MortgagePlanRevision{
            .id = id,
            .liability_id = id,
            .recurring_rule_id = id,
            .payment_account_id = id,
            .effective_from = day(effective),
            .revision_number = number,
            .first_installment_number = 1,
            .reference_valuation_id = std::nullopt,
            .terms = {.liability_id = id,
                      .recurring_rule_id = id,
                      .anchor_principal = domain::Money{eur, 120000},
                      .annual_rate_bps = 330,
                      .duration_months = 12,
                      .first_payment_date = day(effective),
                      .payment_day = 5}};
    };
    const std::vector revisions = {revision(1, "2023-06-05"), revision(2, "2024-05-05"), revision(3, "2024-07-05")};
    const QStringList lines =
        texts::terms_history_text(revisions, day("2024-06-15"), DataLanguage::French).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    // The duration in words and the payment as money, as the rest of the form writes them.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("○ #1 · 05/06/2023 · 3,30 % · 12 mois · 1")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" €"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("● #2")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("○ #3")));
    EXPECT_FALSE(
        texts::terms_history_text(revisions, day("2023-01-01"), DataLanguage::French).contains(QStringLiteral("●")));
    // Every language names the months; one is one.
    const std::vector<std::tuple<DataLanguage, std::uint32_t, const char*>> durations{
        {DataLanguage::French, 240, "240 mois"}, {DataLanguage::English, 240, "240 months"},
        {DataLanguage::English, 1, "1 month"},   {DataLanguage::Spanish, 240, "240 meses"},
        {DataLanguage::Portuguese, 1, "1 mês"},  {DataLanguage::German, 240, "240 Monate"}};
    for (const auto& [language, months, text] : durations) {
        EXPECT_EQ(texts::months_text(months, language).toStdString(), text);
    }
}

}  // namespace
}  // namespace quillmoor::app
