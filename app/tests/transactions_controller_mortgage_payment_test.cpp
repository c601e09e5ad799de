// Correcting and cancelling a posted mortgage payment from the transaction editor: the
// section filled when the payment opens, the live total, the checks of the correction and
// the cancellation, their results and the stored outcome, on a real data file holding a
// detailed mortgage whose installments were posted as the schedule posts them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "format.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"
#include "quillmoor/testing/mortgage_posting.hpp"
#include "transactions_controller_support.hpp"

namespace quillmoor::app {
namespace {

namespace texts = controllers::transactions_controller;
namespace payments = application::mortgage_payment_service;
namespace ms = application::mortgage_service;

constexpr const char* kMain = "b0000000-0000-4000-8000-000000000001";
constexpr const char* kFood = "c0000000-0000-4000-8000-000000000001";
constexpr const char* kLoanCategory = "c0000000-0000-4000-8000-000000000002";
constexpr const char* kSalary = "c0000000-0000-4000-8000-000000000003";
constexpr const char* kFirst = "a0000000-0000-4000-8000-000000000001";
constexpr const char* kSecond = "a0000000-0000-4000-8000-000000000002";
constexpr const char* kShop = "a0000000-0000-4000-8000-000000000003";

constexpr const char* kNotFound = "Paiement introuvable. Actualisez la liste.";
constexpr const char* kChooseCategory = "Choisissez une catégorie de paiement valide.";
// Parts that read and add up beyond the largest amount; and each part's own refusals.
constexpr const char* kBadSplit = "Ventilation incorrecte : saisissez trois montants non négatifs.";
constexpr const char* kNoPart = "Saisissez un montant, par exemple 1\u00A0234,56.";
constexpr const char* kSignedPart = "Saisissez un montant positif ou nul, par exemple 1\u00A0234,56.";
constexpr const char* kUnreadablePart =
    "Ce n’est pas un montant valide : écrivez-le par exemple ainsi : 1\u00A0234,56.";
constexpr const char* kTooLargePart =
    "Ce montant est trop grand : il ne peut pas dépasser 999\u00A0999\u00A0999\u00A0999,99.";
constexpr const char* kGroupedPart =
    "Les chiffres ne sont pas groupés comme dans ce format régional : écrivez par exemple 1\u00A0234,56.";

domain::EntityId id_of(const char* text) { return *domain::EntityId::parse(text); }
domain::Money eur(std::int64_t minor) { return domain::Money{domain::Currency::default_currency(), minor}; }
std::string money(std::int64_t minor) { return format::format_money(minor, "EUR", format::current_locale()); }
std::string plain(std::int64_t minor) { return format::format_amount_for_field(minor, "EUR"); }

TEST(MortgageSplitParse, ThreeAmountsWithoutSignAndTheirSum) {
    const auto jpy = *domain::Currency::parse("JPY");
    struct Case {
        const char* principal;
        const char* interest;
        const char* insurance;
        bool yen;
        std::optional<std::int64_t> total;
    };
    const std::vector<Case> cases{
        {"600,00", "200,00", "12,40", false, 81240},
        {"600.5", "0", "0", false, 60050},
        {"0", "0", "0", false, 0},
        {"1500", "0", "0", true, 1500},
        {"", "200", "12", false, std::nullopt},
        {"600", "-1", "12", false, std::nullopt},
        // A part is positive: its "+" reads, a "-" does not.
        {"600", "200", "+1", false, 80100},
        {"600", "200", "1,234", false, std::nullopt},
        {"1 000", "0", "0", false, 100000},
        {"10 00", "0", "0", false, std::nullopt},
        {"abc", "0", "0", false, std::nullopt},
        {"1,5", "0", "0", true, std::nullopt},
        // The largest amount parses and one cent more does not; three of the largest add up.
        {"999 999 999 999,99", "0", "0", false, 99'999'999'999'999},
        {"1 000 000 000 000,00", "0", "0", false, std::nullopt},
        {"0", "0", "100 000 000 000 000", true, std::nullopt},
        {"999 999 999 999,99", "999 999 999 999,99", "999 999 999 999,99", false, 299'999'999'999'997},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{c.principal} + " / " + c.interest + " / " + c.insurance);
        const auto split = texts::parse_mortgage_split(c.principal, c.interest, c.insurance,
                                                       c.yen ? jpy : domain::Currency::default_currency());
        ASSERT_EQ(split.has_value(), c.total.has_value());
        if (!split) continue;
        EXPECT_EQ(split->total.amount_minor, *c.total);
        EXPECT_EQ(split->total.currency.code(), c.yen ? "JPY" : "EUR");
        EXPECT_EQ(split->principal.amount_minor + split->interest.amount_minor + split->insurance.amount_minor,
                  *c.total);
    }
}

class MortgagePaymentTest : public testing::TransactionsControllerTest {
protected:
    void SetUp() override {
        TransactionsControllerTest::SetUp();
        make_household();
        home_ = column("SELECT id AS v FROM households")[0];
        auto ann = application::household_service::add_person(database(), "Ann");
        ASSERT_TRUE(ann);
        ann_ = ann->id();
        // clang-format off
        run_sql("INSERT INTO accounts (id, household_id, name, account_type, currency_code) VALUES "
                "('" + std::string{kMain} + "', '" + home_ + "', 'Main', 'checking', 'EUR')");
        run_sql("INSERT INTO account_owners (account_id, person_id, owner_position) VALUES "
                "('" + std::string{kMain} + "', '" + ann_.to_string() + "', 0)");
        // clang-format on
        window().on_load_accounts([this] { asked_.push_back("accounts"); });
        window().on_refresh_dashboard([this] { asked_.push_back("dashboard"); });
        window().on_load_budget_month([this] { asked_.push_back("budget"); });
        window().on_load_statistics([this](bool reload) { asked_.push_back(reload ? "statistics" : "no"); });
        window().on_load_net_worth([this] { asked_.push_back("net worth"); });
    }

    void add_categories() {
        // clang-format off
        run_sql("INSERT INTO categories (id, household_id, name, kind, group_name, preset_key) VALUES "
                "('" + std::string{kFood} + "', '" + home_ + "', 'Food', 'expense', NULL, NULL), "
                "('" + std::string{kLoanCategory} + "', '" + home_ + "', 'Crédit immobilier', "
                "'expense', 'Crédits', 'credits_et_emprunts.credit_immobilier'), "
                "('" + std::string{kSalary} + "', '" + home_ + "', 'Salary', 'income', NULL, NULL)");
        // clang-format on
    }

    // 100,000.00 at 3 % over 240 months, paid on the 5th from February 2024 with 20.00 of
    // insurance; its first two installments posted as kFirst and kSecond.
    void post_payments() {
        const domain::AmortizationTerms terms{.principal = eur(10000000),
                                              .annual_rate_bps = 300,
                                              .duration_months = 240,
                                              .first_payment_date = *domain::CalendarDate::parse_iso("2024-02-05"),
                                              .payment_day = 5,
                                              .first_period = domain::OrdinaryFirstPeriod{},
                                              .insurance = domain::FixedInsurance{eur(2000)}};
        const ms::NewMortgage request{.name = "Flat loan",
                                      .owners = {ann_},
                                      .linked_asset_id = std::nullopt,
                                      .original_principal = terms.principal,
                                      .outstanding_principal = terms.principal,
                                      .monthly_payment = domain::amortization_schedule(terms)->monthly_payment,
                                      .valuation_date = *domain::CalendarDate::parse_iso("2024-01-05"),
                                      .start_date = *domain::CalendarDate::parse_iso("2024-01-05"),
                                      .duration_months = terms.duration_months,
                                      .payment_day = terms.payment_day,
                                      .payment_account_id = id_of(kMain),
                                      .annual_interest_rate_bps = 300,
                                      .lender = std::nullopt,
                                      .create_scheduled_payment = true,
                                      .terms = terms};
        auto loan = ms::create_mortgage(database(), request);
        ASSERT_TRUE(loan) << loan.error().debug();
        auto details = ms::load_mortgage(database(), loan->id());
        ASSERT_TRUE(details && *details && (*details)->recurring_rule_id());
        auto plan = storage::detailed_mortgage::load_plan(database(), loan->id());
        ASSERT_TRUE(plan);
        auto installments = storage::mortgage_schedule::build_schedule_from_revisions(*plan);
        ASSERT_TRUE(installments && installments->size() >= 2);
        std::size_t n = 0;
        for (const char* transaction : {kFirst, kSecond}) {
            auto posted = storage::testing::post_installment(database(), *loan, *(*details)->recurring_rule_id(),
                                                             ms::scheduled_payment_label(loan->name()),
                                                             (*installments)[n++], id_of(transaction));
            ASSERT_TRUE(posted) << posted.error().debug();
        }
        first_ = (*installments)[0].row;
    }

    void reload() {
        window().reload_transactions();
        runner().run_until_idle();
    }
    void open(const char* transaction) {
        window().edit_transaction(transaction);
        runner().run_until_idle();
    }
    // Throws, failing the test, when the payment is not in the effective view.
    storage::MortgagePaymentRecord stored_payment(const char* transaction) {
        return payments::payment_state(database(), id_of(transaction)).value();
    }
    std::string count(const std::string& table) {
        return column("SELECT CAST(count(*) AS TEXT) AS v FROM " + table)[0];
    }
    std::string outstanding() {
        return column("SELECT CAST(outstanding_principal_minor AS TEXT) AS v FROM mortgage_details")[0];
    }
    std::string bank_amount(const char* transaction) {
        // clang-format off
        return column("SELECT CAST(amount_minor AS TEXT) AS v "
                      "FROM transaction_entries "
                      "WHERE transaction_id = '" + std::string{transaction} + "'")[0];
        // clang-format on
    }
    bool listed(const char* transaction) {
        const RecordListModel* model = window().get_transactions();
        for (int i = 0; model != nullptr && i < model->count(); ++i) {
            if (model->row<TransactionData>(i).id.toStdString() == transaction) return true;
        }
        return false;
    }
    std::string status() { return window().get_transactions_status_text().toStdString(); }
    void correct(const std::string& principal, const std::string& interest, const std::string& insurance, int category,
                 const char* transaction = kFirst) {
        window().save_mortgage_payment_correction(transaction, QString::fromStdString(principal),
                                                  QString::fromStdString(interest), QString::fromStdString(insurance),
                                                  category);
    }
    // The category choice whose label names `name`.
    int choice_naming(const std::string& name) {
        const auto labels = texts_of(window().get_mortgage_payment_category_labels());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (labels[i].find(name) != std::string::npos) return static_cast<int>(i);
        }
        ADD_FAILURE() << name;
        return -1;
    }

    std::string home_;
    domain::EntityId ann_ = domain::EntityId::generate();
    std::vector<std::string> asked_;
    // The first installment as the schedule computed it.
    std::optional<domain::AmortizationRow> first_;
};

TEST_F(MortgagePaymentTest, OpeningAPostedPaymentFillsItsCorrectionSection) {
    add_categories();
    post_payments();
    reload();
    window().edit_transaction(kFirst);
    EXPECT_EQ(window().get_editor_transaction_kind(), controllers::transactions_controller::protection_loading);
    runner().run_until_idle();
    EXPECT_EQ(window().get_editor_transaction_kind(), 2);
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window().get_payment_correction_loan_text().toStdString(), "Flat loan");
    EXPECT_EQ(window().get_payment_correction_principal_text().toStdString(), plain(first_->principal.amount_minor));
    EXPECT_EQ(window().get_payment_correction_interest_text().toStdString(), plain(first_->interest.amount_minor));
    EXPECT_EQ(window().get_payment_correction_insurance_text().toStdString(), "20,00");
    EXPECT_EQ(window().get_payment_correction_total_text().toStdString(), money(first_->payment.amount_minor));
    EXPECT_EQ(window().get_payment_correction_original_principal().toStdString(),
              plain(first_->principal.amount_minor));
    EXPECT_EQ(window().get_payment_correction_original_interest().toStdString(), plain(first_->interest.amount_minor));
    EXPECT_EQ(window().get_payment_correction_original_insurance().toStdString(), "20,00");
    EXPECT_EQ(window().get_payment_correction_original_total().toStdString(), money(first_->payment.amount_minor));
    // No category and the expense categories; a payment never classified takes the mortgage one.
    const auto labels = texts_of(window().get_mortgage_payment_category_labels());
    ASSERT_EQ(labels.size(), 3U);
    EXPECT_EQ(labels[0], "Aucune catégorie");
    EXPECT_EQ(window().get_payment_correction_category_index(), choice_naming("Crédit immobilier"));
    ASSERT_NE(window().get_mortgage_payment_categories(), nullptr);
    EXPECT_GT(window().get_mortgage_payment_categories()->count(), 0);

    // A standard transaction opened next has no payment for the section.
    // clang-format off
    run_sql("INSERT INTO transactions VALUES "
            "('" + std::string{kShop} + "', '" + home_ + "', '2024-03-01', 'posted', 'Shop', 'standard')");
    run_sql("INSERT INTO transaction_entries VALUES "
            "('e0000000-0000-4000-8000-000000000003', '" + std::string{kShop} + "', '" + kMain + "', -500, 'EUR')");
    // clang-format on
    reload();
    open(kShop);
    EXPECT_EQ(window().get_editor_transaction_kind(), 0);
    correct("1", "0", "0", 1);
    window().cancel_mortgage_payment(kFirst);
    EXPECT_EQ(status(), kNotFound);
    EXPECT_EQ(runner().jobs().size(), 0U);
}

TEST_F(MortgagePaymentTest, TheCorrectionsCategoryChoiceKeepsItsCategoryThroughChangesOfLanguage) {
    add_categories();
    post_payments();
    reload();
    open(kFirst);
    struct Case {
        int language;
        std::string loan_category;
        std::string chosen;
        const char* picked;  // then picked by the user
    };
    const std::vector<Case> cases{
        {0, "Crédit immobilier", "Crédit immobilier", nullptr},
        {1, "Mortgage", "Mortgage", "Food"},
        {4, "Immobilienkredit", "Food", nullptr},
        {0, "Crédit immobilier", "Food", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loan_category + " " + c.chosen);
        const auto shown_in_language = [&] {
            const auto labels = texts_of(window().get_mortgage_payment_category_labels());
            EXPECT_GE(choice_naming(c.loan_category), 1);
            ASSERT_GE(window().get_payment_correction_category_index(), 0);
            EXPECT_NE(labels.at(window().get_payment_correction_category_index()).find(c.chosen), std::string::npos);
        };
        // The open section is worded anew at once, then every visit of the page reloads the list.
        window().set_language_index(c.language);
        shown_in_language();
        reload();
        shown_in_language();
        if (c.picked != nullptr) window().set_payment_correction_category_index(choice_naming(c.picked));
    }
}

TEST_F(MortgagePaymentTest, OnlyTheLatestOpeningFillsTheSection) {
    post_payments();
    reload();
    build_suggestions();
    const auto second = stored_payment(kSecond);
    ASSERT_NE(second.interest, first_->interest);
    window().edit_transaction(kFirst);
    window().edit_transaction(kSecond);
    runner().jobs().run_all();
    ASSERT_EQ(runner().ui().size(), 2U);
    // The later opening answers first; the earlier answer arrives after it.
    ASSERT_TRUE(runner().ui().run(1));
    ASSERT_TRUE(runner().ui().run(0));
    EXPECT_EQ(window().get_editor_transaction_id().toStdString(), kSecond);
    EXPECT_EQ(window().get_editor_transaction_kind(), 2);
    EXPECT_EQ(window().get_payment_correction_interest_text().toStdString(), plain(second.interest.amount_minor));
    EXPECT_EQ(window().get_payment_correction_original_total().toStdString(), money(second.total.amount_minor));
    window().cancel_mortgage_payment(kFirst);
    EXPECT_EQ(status(), kNotFound);
    EXPECT_EQ(runner().jobs().size(), 0U);
    window().cancel_mortgage_payment(kSecond);
    EXPECT_EQ(runner().jobs().size(), 1U);
}

TEST_F(MortgagePaymentTest, APaymentRecordThatCannotBeReadLeavesTheEditorLockedWithAWayToRetry) {
    post_payments();
    reload();
    open(kFirst);
    ASSERT_EQ(window().get_editor_transaction_kind(), 2);
    run_sql("ALTER TABLE mortgage_payment_categories RENAME TO gone");
    open(kFirst);
    run_sql("ALTER TABLE gone RENAME TO mortgage_payment_categories");
    EXPECT_EQ(window().get_editor_mode(), 1);
    EXPECT_EQ(window().get_editor_transaction_kind(), 3);
    EXPECT_FALSE(window().get_transactions_busy());
    EXPECT_EQ(status(), "Impossible de charger cette opération. Ouvrez-la de nouveau pour réessayer.");
    // The payment read by the earlier opening is not corrected through this one.
    correct("1", "0", "0", 0);
    EXPECT_EQ(status(), kNotFound);
    // Opening it again retries.
    open(kFirst);
    EXPECT_EQ(window().get_editor_transaction_kind(), 2);
    EXPECT_EQ(status(), "");

    // Cancelled after the list was read: opening it says so.
    ASSERT_TRUE(payments::cancel_payment(database(), id_of(kSecond), 0));
    open(kSecond);
    EXPECT_EQ(window().get_editor_transaction_kind(), 3);
    EXPECT_EQ(status(), "Paiement annulé. Actualisez la liste.");
}

TEST_F(MortgagePaymentTest, TheLiveTotalFollowsTheThreeParts) {
    post_payments();
    reload();
    // Before a payment is open there is no currency to read amounts in.
    window().mortgage_split_changed("1", "2", "3");
    EXPECT_EQ(window().get_payment_correction_total_text().toStdString(), "\u2014");
    EXPECT_EQ(status(), kBadSplit);
    open(kFirst);
    struct Case {
        const char* principal;
        const char* interest;
        const char* insurance;
        std::optional<std::int64_t> total;
        const char* refusal = "";
    };
    const std::vector<Case> cases{
        {"600,00", "200,00", "12,40", 81240},
        {"0", "0", "0", 0},
        {"600", "", "12", std::nullopt, kNoPart},
        {"-1", "0", "0", std::nullopt, kSignedPart},
        {"600", "2x", "12", std::nullopt, kUnreadablePart},
        {"600,001", "0", "0", std::nullopt, kGroupedPart},
        {"1 000 000 000 000,00", "0,01", "0", std::nullopt, kTooLargePart},
        {"1000", "0", "0,5", 100050},
    };
    window().set_transactions_busy(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{c.principal} + " / " + c.interest + " / " + c.insurance);
        window().mortgage_split_changed(c.principal, c.interest, c.insurance);
        EXPECT_EQ(window().get_payment_correction_total_text().toStdString(), c.total ? money(*c.total) : "\u2014");
        EXPECT_EQ(status(), c.refusal);
        EXPECT_TRUE(window().get_transactions_busy());
    }
    EXPECT_EQ(runner().jobs().size(), 0U);
}

TEST_F(MortgagePaymentTest, ARefusedSplitNamesThePartItRefusesAndGoesOnceTheSplitReads) {
    post_payments();
    reload();
    open(kSecond);
    // The three parts as the section writes them, then its call.
    const auto typed = [this](const char* principal, const char* interest, const char* insurance) {
        window().set_payment_correction_principal_text(principal);
        window().set_payment_correction_interest_text(interest);
        window().set_payment_correction_insurance_text(insurance);
        window().mortgage_split_changed(principal, interest, insurance);
    };
    struct Case {
        const char* principal;
        const char* interest;
        const char* insurance;
        // 6 the principal, 7 the interest, 8 the insurance; 0 no refusal.
        int refused;
        const char* refusal;
    };
    // In turn, without the line going in between: the refusal moves to the part now wrong.
    const std::vector<Case> cases{
        {"600", "2x", "12", 7, kUnreadablePart},
        {"600", "200", "-1", 8, kSignedPart},
        {"abc", "200", "-1", 6, kUnreadablePart},
        {"600", "", "", 7, kNoPart},
        {"600", "200", "12", 0, ""},
        {"1 000 000 000 000,00", "0,01", "0", 6, kTooLargePart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string{c.principal} + " / " + c.interest + " / " + c.insurance);
        typed(c.principal, c.interest, c.insurance);
        EXPECT_EQ(status(), c.refusal);
        EXPECT_EQ(window().get_transactions_refused_field(), c.refused);
    }

    // A save refused for more principal than was owed names the principal, and stays while
    // the principal typed still is more.
    typed("200000000", "0", "0");
    correct("200000000", "0", "0", 0, kSecond);
    runner().run_until_idle();
    const std::string refused = "Ventilation incorrecte ou paiement non admissible. Vérifiez les montants.";
    EXPECT_EQ(status(), refused);
    EXPECT_EQ(window().get_transactions_refused_field(), 6);
    typed("200000000", "1", "0");
    EXPECT_EQ(status(), refused);
    EXPECT_EQ(window().get_transactions_refused_field(), 6);
    typed("100", "1", "0");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window().get_transactions_refused_field(), 0);
}

TEST_F(MortgagePaymentTest, ACorrectionOrCancellationIsCheckedInOrderBeforeAnythingRuns) {
    add_categories();
    post_payments();
    reload();
    open(kFirst);
    const int food = choice_naming("Food");
    struct Case {
        const char* name;
        const char* transaction;
        const char* principal;
        int category;
        const char* message;
    };
    const std::vector<Case> cases{
        {"another payment's id", kSecond, "abc", 0, kNotFound},
        {"not an id", "nonsense", "1", food, kNotFound},
        {"no category while categories exist", kFirst, "abc", 0, kChooseCategory},
        {"a choice beyond the list", kFirst, "1", 3, kChooseCategory},
        {"a negative choice", kFirst, "1", -1, kChooseCategory},
        {"an amount that is no amount", kFirst, "abc", food, kUnreadablePart},
        {"a negative amount", kFirst, "-5", food, kSignedPart},
        {"an empty amount", kFirst, "", food, kNoPart},
    };
    const std::string versions = count("mortgage_payment_corrections");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A refusal leaves a busy state it did not set.
        window().set_transactions_busy(true);
        window().set_transactions_status_text(QString());
        correct(c.principal, "0", "0", c.category, c.transaction);
        EXPECT_EQ(status(), c.message);
        EXPECT_TRUE(window().get_transactions_busy());
        EXPECT_FALSE(window().get_cancellation_dialog_open());
        EXPECT_EQ(runner().jobs().size(), 0U);
    }
    for (const char* other : {kSecond, "nonsense", ""}) {
        SCOPED_TRACE(other);
        window().set_transactions_status_text(QString());
        window().cancel_mortgage_payment(other);
        EXPECT_EQ(status(), kNotFound);
        EXPECT_EQ(runner().jobs().size(), 0U);
    }
    EXPECT_EQ(count("mortgage_payment_corrections"), versions);
    EXPECT_EQ(count("mortgage_payment_cancellations"), "0");
}

TEST_F(MortgagePaymentTest, ARefusedCategoryNamesTheCategoryBoxAndGoesOnceACategoryIsChosen) {
    add_categories();
    post_payments();
    reload();
    open(kFirst);
    window().set_payment_correction_category_index(0);
    correct("600", "0", "0", 0, kFirst);
    EXPECT_EQ(status(), kChooseCategory);
    EXPECT_EQ(window().get_transactions_refused_field(), 9);
    // A change of language keeps it, on its box.
    window().set_language_index(1);
    EXPECT_EQ(window().get_transactions_refused_field(), 9);
    window().set_language_index(0);
    window().set_payment_correction_category_index(choice_naming("Food"));
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window().get_transactions_refused_field(), 0);
}

TEST_F(MortgagePaymentTest, ACorrectionStoresTheNewSplitAndTheBankEntryTakesItsTotal) {
    add_categories();
    post_payments();
    reload();
    open(kFirst);
    const std::string before = outstanding();
    const std::int64_t principal = first_->principal.amount_minor + 1000;
    const std::int64_t interest = first_->interest.amount_minor - 500;
    window().set_transactions_status_text("old");
    correct(plain(principal), plain(interest), "0", choice_naming("Food"));
    EXPECT_TRUE(window().get_transactions_busy());
    EXPECT_EQ(status(), "");
    EXPECT_EQ(runner().jobs().size(), 1U);
    runner().run_until_idle();

    const auto corrected = stored_payment(kFirst);
    EXPECT_EQ(corrected.version, 1);
    EXPECT_EQ(corrected.principal.amount_minor, principal);
    EXPECT_EQ(corrected.interest.amount_minor, interest);
    EXPECT_EQ(corrected.insurance.amount_minor, 0);
    EXPECT_EQ(corrected.total.amount_minor, principal + interest);
    EXPECT_EQ(corrected.category_id, id_of(kFood));
    EXPECT_EQ(bank_amount(kFirst), std::to_string(-(principal + interest)));
    // Ten more euros of principal repaid.
    EXPECT_EQ(outstanding(), std::to_string(std::stoll(before) - 1000));
    EXPECT_EQ(window().get_editor_mode(), 0);
    EXPECT_EQ(window().get_editor_transaction_id(), QString());
    EXPECT_EQ(asked_, std::vector<std::string>{"accounts"});
    EXPECT_FALSE(window().get_transactions_busy());
    EXPECT_TRUE(listed(kFirst));

    // Opened again, it shows what was stored, under its own category.
    open(kFirst);
    EXPECT_EQ(window().get_payment_correction_principal_text().toStdString(), plain(principal));
    EXPECT_EQ(window().get_payment_correction_original_insurance().toStdString(), "0,00");
    EXPECT_EQ(window().get_payment_correction_category_index(), choice_naming("Food"));
}

TEST_F(MortgagePaymentTest, WithoutAnyExpenseCategoryACorrectionTakesNoCategory) {
    post_payments();
    reload();
    open(kFirst);
    EXPECT_EQ(texts_of(window().get_mortgage_payment_category_labels()), std::vector<std::string>{"Aucune catégorie"});
    EXPECT_EQ(window().get_payment_correction_category_index(), 0);
    correct(plain(first_->principal.amount_minor), plain(first_->interest.amount_minor), "0", 1);
    EXPECT_EQ(status(), kChooseCategory);
    correct(plain(first_->principal.amount_minor), plain(first_->interest.amount_minor), "0", 0);
    runner().run_until_idle();
    const auto corrected = stored_payment(kFirst);
    EXPECT_EQ(corrected.insurance.amount_minor, 0);
    EXPECT_EQ(corrected.category_id, std::nullopt);
    EXPECT_EQ(window().get_editor_mode(), 0);
}

TEST_F(MortgagePaymentTest, ThreeZeroPartsAskToCancelThePaymentAsRecorded) {
    add_categories();
    post_payments();
    reload();
    open(kFirst);
    window().set_payment_correction_principal_text("0");
    window().set_payment_correction_interest_text("0,00");
    window().set_payment_correction_insurance_text("0");
    window().set_payment_correction_total_text("0,00 €");
    window().set_transactions_busy(false);
    window().set_transactions_status_text("kept");
    correct("0", "0,00", "0", choice_naming("Food"));
    EXPECT_TRUE(window().get_cancellation_dialog_open());
    EXPECT_EQ(runner().jobs().size(), 0U);
    // The question opens with an empty status, not the editor's last message.
    EXPECT_EQ(status(), "");
    EXPECT_FALSE(window().get_transactions_busy());
    EXPECT_EQ(window().get_payment_correction_principal_text().toStdString(), plain(first_->principal.amount_minor));
    EXPECT_EQ(window().get_payment_correction_interest_text().toStdString(), plain(first_->interest.amount_minor));
    EXPECT_EQ(window().get_payment_correction_insurance_text().toStdString(), "20,00");
    EXPECT_EQ(window().get_payment_correction_total_text().toStdString(), money(first_->payment.amount_minor));
    EXPECT_EQ(count("mortgage_payment_corrections"), "0");
    EXPECT_EQ(count("mortgage_payment_cancellations"), "0");
    EXPECT_EQ(bank_amount(kFirst), std::to_string(-first_->payment.amount_minor));
}

TEST_F(MortgagePaymentTest, ACancellationTakesThePaymentOutOfTheListAndItsPrincipalIsOwedAgain) {
    post_payments();
    reload();
    EXPECT_TRUE(listed(kSecond));
    open(kSecond);
    const std::int64_t before = std::stoll(outstanding());
    const std::int64_t principal = stored_payment(kSecond).principal.amount_minor;
    window().set_cancellation_dialog_open(true);
    window().set_transactions_status_text("old");
    window().set_transactions_notice_text("old");
    window().cancel_mortgage_payment(kSecond);
    EXPECT_TRUE(window().get_transactions_busy());
    EXPECT_EQ(status(), "");
    EXPECT_EQ(window().get_transactions_notice_text(), QString());
    runner().run_until_idle();

    EXPECT_EQ(count("mortgage_payment_cancellations"), "1");
    EXPECT_EQ(std::stoll(outstanding()), before + principal);
    EXPECT_FALSE(payments::payment_state(database(), id_of(kSecond)));
    EXPECT_EQ(window().get_editor_mode(), 0);
    EXPECT_EQ(window().get_editor_transaction_id(), QString());
    EXPECT_FALSE(window().get_cancellation_dialog_open());
    EXPECT_EQ(asked_, std::vector<std::string>{"accounts"});
    EXPECT_FALSE(listed(kSecond));
    EXPECT_TRUE(listed(kFirst));
}

TEST_F(MortgagePaymentTest, ARefusedWriteKeepsTheEditorAndTheConfirmation) {
    post_payments();
    reload();
    const auto corrected_elsewhere = [this](const char* transaction) {
        auto payment = stored_payment(transaction);
        ASSERT_TRUE(payments::correct_payment(database(), {.transaction_id = payment.transaction_id,
                                                           .expected_version = payment.version,
                                                           .principal = payment.principal,
                                                           .interest = eur(payment.interest.amount_minor + 1),
                                                           .insurance = payment.insurance,
                                                           .category_id = std::nullopt}));
    };
    const auto cancelled_elsewhere = [this](const char* transaction) {
        ASSERT_TRUE(payments::cancel_payment(database(), id_of(transaction), stored_payment(transaction).version));
    };
    const auto reconciled = [this](const char*) {
        // clang-format off
        run_sql("INSERT INTO account_reconciliations VALUES "
                "('d0000000-0000-4000-8000-000000000001', '" + std::string{kMain} + "', '2024-12-31', 0, 'EUR')");
        // clang-format on
    };
    const auto nothing = [](const char*) {};
    const auto unreconciled = [this] { run_sql("DELETE FROM account_reconciliations"); };
    struct Case {
        const char* name;
        const char* transaction;
        bool cancel;
        const char* principal;
        // Changes the stored data after the payment was opened, and what undoes it for the next case.
        std::function<void(const char*)> meanwhile;
        std::function<void()> after;
        const char* message;
    };
    const std::vector<Case> cases{
        {"more principal than is owed", kSecond, false, "200000000", nothing, [] {},
         "Ventilation incorrecte ou paiement non admissible. Vérifiez les montants."},
        {"reconciled, then corrected", kSecond, false, "1", reconciled, unreconciled,
         "Opération rapprochée protégée : utilisez le parcours de correction du rapprochement."},
        {"reconciled, then cancelled", kSecond, true, "", reconciled, unreconciled,
         "Opération rapprochée protégée : utilisez le parcours de correction du rapprochement."},
        {"corrected since it was opened", kSecond, false, "1", corrected_elsewhere, [] {},
         "Ce paiement a changé. Actualisez la liste avant de corriger."},
        {"corrected since, then cancelled", kSecond, true, "", corrected_elsewhere, [] {},
         "Ce paiement a changé. Actualisez la liste avant de corriger."},
        {"cancelled since, then corrected", kSecond, false, "1", cancelled_elsewhere, [] {},
         "Paiement annulé. Actualisez la liste."},
        {"cancelled since, then cancelled", kFirst, true, "", cancelled_elsewhere, [] {},
         "Paiement annulé. Actualisez la liste."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.transaction);
        ASSERT_EQ(window().get_editor_transaction_kind(), 2);
        c.meanwhile(c.transaction);
        const std::string corrections = count("mortgage_payment_corrections");
        const std::string cancellations = count("mortgage_payment_cancellations");
        const std::string owed = outstanding();
        const std::string paid = bank_amount(c.transaction);
        window().set_cancellation_dialog_open(c.cancel);
        if (c.cancel) {
            window().cancel_mortgage_payment(c.transaction);
        } else {
            correct(c.principal, "0", "0", 0, c.transaction);
        }
        runner().run_until_idle();
        EXPECT_EQ(status(), c.message);
        EXPECT_FALSE(window().get_transactions_busy());
        EXPECT_EQ(window().get_editor_mode(), 1);
        EXPECT_EQ(window().get_editor_transaction_id().toStdString(), c.transaction);
        EXPECT_EQ(window().get_cancellation_dialog_open(), c.cancel);
        EXPECT_TRUE(asked_.empty());
        EXPECT_EQ(count("mortgage_payment_corrections"), corrections);
        EXPECT_EQ(count("mortgage_payment_cancellations"), cancellations);
        EXPECT_EQ(outstanding(), owed);
        EXPECT_EQ(bank_amount(c.transaction), paid);
        c.after();
    }
}

TEST_F(MortgagePaymentTest, OneWriteAtATimeAndAResultLeavesAnEditorOpenedSince) {
    post_payments();
    reload();
    open(kFirst);
    const std::int64_t principal = first_->principal.amount_minor;
    correct(plain(principal), "1", "0", 0);
    // A second correction or a cancellation while it runs is not started.
    correct(plain(principal), "2", "0", 0);
    window().cancel_mortgage_payment(kFirst);
    EXPECT_EQ(runner().jobs().size(), 1U);
    EXPECT_TRUE(window().get_transactions_busy());
    // The user opens the same payment again before the correction answers, whose
    // write then runs before the new opening reads the payment.
    window().edit_transaction(kFirst);
    ASSERT_TRUE(runner().jobs().run(0));
    runner().run_until_idle();
    EXPECT_EQ(stored_payment(kFirst).interest.amount_minor, 100);
    EXPECT_EQ(count("mortgage_payment_cancellations"), "0");
    EXPECT_EQ(window().get_editor_mode(), 1);
    EXPECT_EQ(window().get_editor_transaction_id().toStdString(), kFirst);
    // The new opening read the corrected payment; its next write runs.
    EXPECT_EQ(window().get_payment_correction_interest_text().toStdString(), "1,00");
    window().cancel_mortgage_payment(kFirst);
    runner().run_until_idle();
    EXPECT_EQ(count("mortgage_payment_cancellations"), "1");
    EXPECT_EQ(window().get_editor_mode(), 0);
}

}  // namespace
}  // namespace quillmoor::app
