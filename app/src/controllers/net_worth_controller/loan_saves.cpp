// The loan forms' writes: a stored loan's simple terms, a new revision of its detailed plan
// and a mortgage created with the detailed form's terms.

#include "controllers/net_worth_controller/loan_saves.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "controllers/net_worth_controller/handler_helpers.hpp"
#include "controllers/net_worth_controller/loan_editor.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/loan_plan_dates.hpp"
#include "controllers/net_worth_controller/loan_projection.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "controllers/net_worth_controller/valuation_refusals.hpp"
#include "controllers/refresh.hpp"
#include "format.hpp"
#include "quillmoor/application/liability_service.hpp"
#include "quillmoor/application/mortgage_service.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

using application::ApplicationError;
using application::Result;
using Kind = ApplicationError::Kind;
namespace mortgage_service = application::mortgage_service;

namespace {

// A text of spaces alone means no lender, but the test alone trims: " North Bank " is stored with
// its spaces, while "   " gives nullopt.
std::optional<std::string> lender_of(const QString& text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    return text.toStdString();
}
// The line of a save without a debit account: with none in the loan's currency to choose
// from, it says which account the loan takes.
std::string_view no_account_text(std::span<const domain::Account> offered) {
    return offered.empty() ? account_currency_text : household_account_text;
}

// The limit checks of a stored loan's simple terms and of a new loan, in the order of their
// fields.
constexpr std::array simple_terms_checks{LimitCheck::name_length, LimitCheck::lender_length,
                                         LimitCheck::outstanding_above_borrowed_principal};
// The third check differs from the simple form's because a new running loan may leave its borrowed
// principal blank, and there is then no known principal to compare with.
constexpr std::array creation_checks{LimitCheck::name_length, LimitCheck::lender_length,
                                     LimitCheck::outstanding_above_known_principal};
// The name and the lender lead both forms.
constexpr std::array naming_checks{LimitCheck::name_length, LimitCheck::lender_length};

// The day of the loan's latest valuation, none where it has none or it does not read.
std::optional<domain::CalendarDate> latest_valuation_day(const storage::Database& database,
                                                         const domain::EntityId& liability) {
    // A failed read and an empty list end the same way, with no day, so the caller keeps the
    // refusal it already had instead of reporting a second error.
    const auto valuations = application::liability_service::list_valuations(database, liability);
    if (!valuations || valuations->empty()) return std::nullopt;
    // The maximum is taken by valuation date, so the answer does not depend on the order in which
    // the list arrives.
    return std::ranges::max(*valuations, {}, &domain::LiabilityValuation::valuation_date).valuation_date();
}
}  // namespace

// The common end of the three writes, run with the window that post hands over. Its steps are
// ordered: the write flag goes first, then a refusal returns, then the refreshes run, and the
// editor is touched last and only within the session that started the write.
void LoanSaves::finish_mortgage_write(MainWindow& window, const std::optional<ApplicationError>& error,
                                      const std::optional<QString>& liability_id, std::uint64_t session,
                                      std::optional<FieldRefusal> checked) const {
    PageState& state = *state_;
    // Cleared ahead of each return below, because the three saves turn back while it is set: a
    // refused save must leave the user able to correct the form and press again.
    state.liability_write = false;
    show_busy(window);
    // A refusal matched to a limit check wins over the general message of the same error. Without
    // an error, `checked` is ignored.
    if (error && checked) return refuse(window, std::move(*checked));
    // The general path finds the words through mortgage_error_message and the field through the
    // loan_error_fields table.
    if (error) {
        refuse(window, *error, mortgage_error_message, loan_error_fields);
        return;
    }
    // A saved mortgage may have created, changed or ended its monthly payment.
    after_own_write(window, refresh::Change::net_worth);
    // Both refreshes come before the session test, since the data was written whatever the editor
    // shows by now.
    refresh::after_change(window, refresh::Change::schedules);
    // The user may have moved to another item while the write ran. Closing the editor or loading
    // the saved loan then would replace what they are working on.
    if (session != state.editor_session) return;
    view(window).set_editor_mode(EditorMode::closed);
    // Loading the loan again fills the forms from what was stored. With no id to load, the
    // editor's id is emptied so that it names no liability.
    if (liability_id) {
        part<LoanEditor>().load_mortgage(*liability_id);
    } else {
        view(window).set_editor_liability_id(QString());
    }
}

// Reads and checks the simple form on the calling side, where the window can be read, then hands
// plain values to a background task. The checks stop at the first failure, so one press reports
// one field.
void LoanSaves::save_simple_mortgage() const {
    MainWindow* const window = context_.window_here();
    PageState& state = *state_;
    // One write runs at a time, and no save starts while a loan is being read, when the fields may
    // not yet belong to the loan named by the editor's id.
    if (window == nullptr || state.liability_write || state.mortgage_read_busy) return;
    // The editor this save closed: a second click landing after its result saves nothing.
    if (view(*window).editor_mode() == EditorMode::closed) return;
    // This lambda hides the member function of the same name, hence `this->refuse` inside it and
    // wherever a ready-made refusal is passed below.
    const auto refuse = [&](const ApplicationError& error) {
        this->refuse(*window, error, mortgage_error_message, loan_error_fields);
    };
    const LoanEditorView loan{*window};
    const auto id = id_of(view(*window).editor_liability_id());
    // An id that does not parse and a liability absent from the cache are told apart: the first
    // gives MortgageNotFound, the second LiabilityNotFound.
    if (!id) return refuse(Kind::MortgageNotFound);
    // This pointer is used up to the start of the task and is not captured by it. The task works
    // on copies, so a refresh of the page's data meanwhile cannot leave it with a dangling
    // pointer.
    const domain::Liability* const liability = cached_liability(*id);
    if (liability == nullptr) return refuse(Kind::LiabilityNotFound);
    const auto account = account_at(state.loan_accounts, loan.account_index());
    if (!account) return show_status(no_account_text(state.loan_accounts), EditorField::account);
    const domain::Currency currency = liability->currency();
    // The typed texts are copied as strings so that a refusal can be worded from them later
    // without going back to the window.
    const LoanFormFields form{.currency = std::string{currency.code()},
                              .confirmed_outstanding = loan.outstanding().toStdString(),
                              .start_date = loan.start_date().toStdString(),
                              .simple_terms = true,
                              .monthly_payment = loan.monthly_payment().toStdString(),
                              .valuation_date = loan.valuation_date().toStdString()};
    // Each amount and date of the simple form read by the rule of its field.
    const auto amount = [&](common::AmountField field, const std::string& text) {
        // The text is trimmed before its rule reads it, and the currency is the stored
        // liability's, not one taken from the form.
        return common::read_amount_field(field, text_of(text).trimmed().toStdString(), currency);
    };
    const auto date = [](common::DateField field, const std::string& text) {
        return common::read_date_field(field, text_of(text).trimmed().toStdString());
    };
    // A field of the simple form that does not read is refused in that field's words.
    const auto refuse_field = [&](EditorField field) {
        // The refusal is passed as a function of the language, and it captures the form and the
        // field by value, so it can be called after this method has returned.
        this->refuse(
            *window,
            [form, field](DataLanguage language) {
                // If the field's own words yield nothing, the general failure text stands in, so
                // the refusal has a message either way.
                return loan_field_refusal(form, field, language).value_or(std::string{mortgage_failed_text});
            },
            field);
    };
    // Needs no amount or date, so it can run before the other fields are read. The designated
    // initializer leaves the remaining facts at their defaults.
    if (auto refusal = first_failed_check(naming_checks, {.name = loan.name(), .lender = loan.lender()})) {
        return this->refuse(*window, std::move(*refusal));
    }
    auto outstanding = amount(common::AmountField::loan_simple_outstanding, form.confirmed_outstanding);
    if (!outstanding) return refuse_field(EditorField::outstanding);
    // Gathered once the outstanding amount has been read, and used twice: for the check just
    // below, and in the task to word a refusal that comes from the service.
    LimitFacts facts{.name = loan.name(),
                     .lender = loan.lender(),
                     .outstanding = *outstanding,
                     .borrowed_principal = liability->original_amount()};
    // The borrowed principal here is the cached liability's original amount. With 100,000
    // borrowed, an outstanding amount of 100,001 is refused before anything is sent to the
    // service.
    if (auto refusal = failed_check(LimitCheck::outstanding_above_borrowed_principal, facts)) {
        return this->refuse(*window, std::move(*refusal));
    }
    const auto valued = date(common::DateField::loan_valuation_date, form.valuation_date);
    if (!valued) return refuse_field(EditorField::valuation_date);
    const auto start = date(common::DateField::loan_start_date, form.start_date);
    if (!start) return refuse_field(EditorField::start_date);
    const auto duration = loan_duration_months(window->get_loan_form_duration_text().toStdString(), false);
    if (!duration) return refuse_field(EditorField::duration);
    auto payment = amount(common::AmountField::loan_monthly_payment, form.monthly_payment);
    if (!payment) return refuse_field(EditorField::monthly_payment);
    // The limit of 31 and the test for less than 1 together leave 1 to 31: "0" reads as a count
    // but is refused here. The cast to std::uint8_t below therefore loses nothing.
    const auto day = parse_count(window->get_loan_form_payment_day_text().toStdString(), 31);
    if (!day || *day < 1) return refuse_field(EditorField::payment_day);
    // The result carries its own `valid` flag, so basis_points may be used only after this test.
    const auto rate = parse_percent(window->get_loan_form_rate_text().toStdString());
    if (!rate.valid) {
        return this->refuse(
            *window, [](DataLanguage language) { return rate_refusal(language); }, EditorField::rate);
    }
    mortgage_service::MortgageUpdate update{.liability_id = *id,
                                            .name = loan.name().toStdString(),
                                            .outstanding_principal = *outstanding,
                                            .valuation_date = *valued,
                                            .start_date = *start,
                                            .duration_months = static_cast<std::uint16_t>(*duration),
                                            .monthly_payment = *payment,
                                            .payment_day = static_cast<std::uint8_t>(*day),
                                            .payment_account_id = *account,
                                            .annual_interest_rate_bps = rate.basis_points,
                                            .lender = lender_of(loan.lender()),
                                            .scheduled_payment_enabled = loan.linked_payment()};
    // Set before the task starts, so a second click finds the flag and returns at the top.
    // finish_mortgage_write is what clears it.
    state.liability_write = true;
    show_busy(*window);
    window->set_net_worth_status_text(QString());
    // The session is noted now and compared when the result arrives, which is how the end of the
    // write knows whether the same editor is still open.
    const std::uint64_t session = state.editor_session;
    // The task holds a copy of this part and its own update and facts, not the window: post
    // supplies the window when the result is handed back.
    context_.runner->spawn([self = *this, update = std::move(update), facts = std::move(facts), session] {
        auto saved = mortgage_service::update_mortgage(self.database_, update, self.today_(), false);
        const std::optional<ApplicationError> error = failure_of(saved);
        // Tries to match the service's error to one of the form's limit checks, using the values
        // that were sent, so the user reads the same words as from the check made before the save.
        auto checked = error ? service_check_refusal(*error, simple_terms_checks, facts) : std::nullopt;
        // A new outstanding amount dated on or before the latest one is refused as every panel
        // refuses a debt's valuation on that day: the day named, in the valuations' words.
        std::optional<domain::CalendarDate> taken;
        if (error && error->kind() == Kind::MortgageValuationDateOutOfOrder) {
            // The extra read happens for this one kind of error. If it finds no day, `checked`
            // keeps what service_check_refusal gave.
            if (const auto latest = latest_valuation_day(self.database_, update.liability_id)) {
                checked = valuation_order_refusal(liability_valuation, update.valuation_date, *latest);
                // Only an equal day counts as taken. With the latest valuation on 10 March, typing
                // 10 March sets it; typing 5 March is refused as well but leaves it empty.
                if (*latest == update.valuation_date) taken = *latest;
            }
        }
        self.context_.post([self, error, checked = std::move(checked), taken, id = id_text(update.liability_id),
                            session](MainWindow& window) mutable {
            self.finish_mortgage_write(window, error, id, session, std::move(checked));
            // Recorded after the refusal has been shown, and left alone when no day is taken.
            if (error && taken) self.state_->taken_valuation_date = taken;
        });
    });
}

// Saves the detailed form as a plan revision. The form is read once into `form`, and the checks
// and messages below work from that one reading, so they cannot disagree about what was typed.
void LoanSaves::save_detailed_mortgage() const {
    MainWindow* const window = context_.window_here();
    PageState& state = *state_;
    if (window == nullptr || state.liability_write || state.mortgage_read_busy) return;
    if (view(*window).editor_mode() == EditorMode::closed) return;
    const auto id = id_of(view(*window).editor_liability_id());
    const LoanFormFields form = loan_form_fields(*window);
    auto terms = read_detailed_loan_form(form);
    const auto account = account_at(state.loan_accounts, loan_editor_view(*window).account_index());
    // The three failures share the invalid mark and are then told apart: a missing id gives no
    // message, unreadable terms come before a missing account, and the account is named when the
    // rest is in order.
    if (!id || !terms || !account) {
        loan_editor_view(*window).set_terms_invalid(true);
        if (id && !terms) {
            const EditorField field = unreadable_loan_field(form);
            refuse(
                *window,
                [form, field, error = terms.error()](DataLanguage language) {
                    return loan_field_refusal(form, field, language).value_or(mortgage_error_message(error, language));
                },
                field);
        } else if (id) {
            // Reached with a valid id and readable terms, which leaves the account as the missing
            // part.
            show_status(no_account_text(state.loan_accounts), EditorField::account);
        }
        return;
    }
    // No term changed: the plan in force stays as stored, with its payment.
    if (form.change_of_terms() && part<LoanProjection>().plan_untouched(*terms, account)) {
        // This way out writes nothing and starts no reload: the message is cleared and the editor
        // closes as after a successful save.
        window->set_net_worth_status_text(QString());
        view(*window).set_editor_mode(EditorMode::closed);
        return;
    }
    // The limits are those noted when the loan was loaded. Without them, or when the form is not a
    // change of terms, the expression gives nullopt and the check is passed over.
    if (const auto problem = form.change_of_terms() && state.loaded_limits
                                 ? change_date_problem(*state.loaded_limits, terms->first_payment_date)
                                 : std::nullopt) {
        loan_editor_view(*window).set_terms_invalid(true);
        return refuse(*window, rechecked_refusal(EditorField::first_installment, *problem));
    }
    // The same check serves a change and a first plan; the flag tells it which of the two it is
    // judging.
    if (const auto problem = payment_day_problem(*terms, form.change_of_terms())) {
        loan_editor_view(*window).set_terms_invalid(true);
        return refuse(*window, rechecked_refusal(EditorField::payment_day, *problem));
    }
    state.liability_write = true;
    show_busy(*window);
    window->set_net_worth_status_text(QString());
    const std::uint64_t session = state.editor_session;
    // The terms are moved out of the local result here, so nothing after this line may read
    // `terms` in this method.
    context_.runner->spawn([self = *this, id = *id, account = *account, terms = std::move(*terms), session] {
        auto saved = mortgage_service::save_plan_revision(
            self.database_,
            {.liability_id = id, .payment_account_id = account, .terms = terms, .today = self.today_()});
        const std::optional<ApplicationError> error = failure_of(saved);
        self.context_.post([self, error, id = id_text(id), session](MainWindow& window) {
            // No `checked` is passed, so an error of this save goes through the general message
            // and the field table.
            self.finish_mortgage_write(window, error, id, session);
        });
    });
}

// Builds a new loan from the detailed form. The outstanding amount, duration, payment day and rate
// come from the parsed terms, so the loan and its plan start from the same figures.
void LoanSaves::create_detailed_mortgage() const {
    MainWindow* const window = context_.window_here();
    PageState& state = *state_;
    if (window == nullptr || state.liability_write || state.mortgage_read_busy) return;
    // A successful save in the same session closes the editor, so a late second click stops here
    // instead of creating the loan twice.
    if (view(*window).editor_mode() != EditorMode::new_liability) return;
    const LoanEditorView loan{*window};
    const LoanFormFields form = loan_form_fields(*window);
    // Besides showing the message, this marks the terms as invalid. The form, field and error are
    // copied into the callable, which falls back to the error's own message when the field has no
    // words for it.
    const auto refuse = [&](const ApplicationError& error, EditorField field) {
        loan.set_terms_invalid(true);
        this->refuse(
            *window,
            [form, field, error](DataLanguage language) {
                return loan_field_refusal(form, field, language).value_or(mortgage_error_message(error, language));
            },
            field);
    };
    // A name or lender that is too long is refused without the invalid mark, since neither is a
    // term of the plan.
    if (auto refusal = first_failed_check(naming_checks, {.name = loan.name(), .lender = loan.lender()})) {
        return this->refuse(*window, std::move(*refusal));
    }
    auto terms = read_detailed_loan_form(form);
    if (!terms) return refuse(terms.error(), unreadable_loan_field(form));
    const auto reference = read_loan_reference_date(form);
    if (!reference) return refuse(reference.error(), EditorField::start_date);
    // The comparison is strict: with the first installment on 1 May, a reference date of 30 April
    // passes and 1 May itself is refused.
    if (!(*reference < terms->first_payment_date)) {
        loan.set_terms_invalid(true);
        return this->refuse(*window, reference_order_refusal(state.loan_date_typed_last, form.under_way(), *reference,
                                                             terms->first_payment_date));
    }
    if (const auto problem = payment_day_problem(*terms, false)) {
        loan.set_terms_invalid(true);
        return this->refuse(*window, rechecked_refusal(EditorField::payment_day, *problem));
    }
    // The starting value for a running loan whose borrowed amount was left blank: what is still
    // owed then counts as the original principal.
    domain::Money initial = terms->principal;
    const QString borrowed = loan.principal().trimmed();
    // For a loan not under way the field is read even when blank, so a blank is refused. For a
    // running loan owing 80,000, a blank keeps 80,000 and a typed 100,000 makes that the original
    // principal.
    if (!form.under_way() || !borrowed.isEmpty()) {
        auto parsed = common::read_amount_field(common::AmountField::loan_borrowed_principal, borrowed.toStdString(),
                                                terms->principal.currency);
        if (!parsed) {
            return refuse(domain::DomainError{domain::DomainError::Kind::InvalidMortgageDetails},
                          EditorField::principal);
        }
        initial = *parsed;
    }
    // A running loan owes at most what it borrowed, where that is known.
    const LimitFacts facts{.name = loan.name(),
                           .lender = loan.lender(),
                           .outstanding = terms->principal,
                           .known_principal = form.under_way() && !borrowed.isEmpty()
                                                  ? std::optional<domain::Money>{initial}
                                                  : std::nullopt};
    if (auto refusal = failed_check(LimitCheck::outstanding_above_known_principal, facts)) {
        loan.set_terms_invalid(true);
        return this->refuse(*window, std::move(*refusal));
    }
    const auto account = account_at(state.loan_accounts, loan.account_index());
    if (!account) {
        loan.set_terms_invalid(true);
        return show_status(no_account_text(state.loan_accounts), EditorField::account);
    }
    // The result is an optional within an optional. An empty outer one means the index matches no
    // choice and is refused; an empty inner one is the valid choice of no linked asset.
    const auto linked = linked_choice(state.linked_choices, loan.linked_asset_index());
    if (!linked) return refuse(Kind::LinkedAssetNotInHousehold, EditorField::linked_asset);
    if (refused_without_owner(*window, state.liability_owners)) return;
    // Designated initializers run in the order written. `terms` is moved in the last one, after
    // the fields above have read from it; moving it earlier would leave them reading a moved-from
    // value.
    mortgage_service::NewMortgage request{
        .name = loan.name().toStdString(),
        .owners = state.liability_owners,
        .linked_asset_id = *linked,
        .original_principal = initial,
        .outstanding_principal = terms->principal,
        .monthly_payment = domain::Money{terms->principal.currency, 0},
        .valuation_date = *reference,
        .start_date = *reference,
        .duration_months = terms->duration_months,
        .payment_day = terms->payment_day,
        .payment_account_id = *account,
        .annual_interest_rate_bps = static_cast<std::uint32_t>(terms->annual_rate_bps),
        .lender = lender_of(loan.lender()),
        .create_scheduled_payment = true,
        .terms = std::move(*terms)};
    state.liability_write = true;
    show_busy(*window);
    window->set_net_worth_status_text(QString());
    const std::uint64_t session = state.editor_session;
    // The lambda is mutable because the task still has to write the monthly payment, set to zero
    // above, into its own copy of the request.
    context_.runner->spawn([self = *this, request = std::move(request), facts, session]() mutable {
        // Wrapping both steps in one function called on the spot lets a schedule that cannot be
        // built and a refused creation come out as the same kind of result.
        Result<domain::Liability> created = [&]() -> Result<domain::Liability> {
            auto schedule = domain::amortization_schedule(*request.terms);
            if (!schedule) return application::fail(schedule.error());
            // The level payment of the schedule the preview showed.
            request.monthly_payment = schedule->monthly_payment;
            return mortgage_service::create_mortgage(self.database_, request);
        }();
        std::optional<ApplicationError> error;
        std::optional<QString> id;
        // Exactly one of the two is set: the new loan's id, which the end of the write loads, or
        // the error, which it shows.
        if (created) {
            id = id_text(created->id());
        } else {
            error = created.error();
        }
        auto checked = error ? service_check_refusal(*error, creation_checks, facts) : std::nullopt;
        self.context_.post([self, error, id, session, checked = std::move(checked)](MainWindow& window) mutable {
            // The owners ticked stay ticked: the next loan of the same people starts from them.
            self.finish_mortgage_write(window, error, id, session, std::move(checked));
        });
    });
}

}  // namespace quillmoor::app::controllers::net_worth_controller
