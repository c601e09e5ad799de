// The net-worth controller's loan handlers: a liability loaded into the loan forms, the
// simple and detailed saves, the projection of the detailed form's terms and the
// creation of a mortgage with them.

#include <QtCore/QStringList>

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>
#include <variant>

#include "controllers/common/shared_labels.hpp"
#include "controllers/error_message.hpp"
#include "controllers/net_worth_controller.hpp"
#include "controllers/net_worth_controller/handler_helpers.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "controllers/net_worth_controller/loan_forms.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "controllers/refresh.hpp"
#include "format.hpp"
#include "quillmoor/application/mortgage_service.hpp"

namespace quillmoor::app::controllers {

using namespace net_worth_controller;
using application::ApplicationError;
using application::Result;
using domain::CalendarDate;
using domain::EntityId;
using Kind = ApplicationError::Kind;
namespace mortgage_service = application::mortgage_service;

namespace {

// Takes one copy of the form's raw texts and choices without judging them. Parsing is left to
// functions such as read_detailed_loan_form, and the copy can be captured by a message callback
// that runs later.
LoanFormFields loan_form_fields(MainWindow& window) {
    const LoanEditorView loan{window};
    // The reference date is taken from the valuation date field, and the first-period date from
    // the interest start field. Both forms share such fields, so a change to one of them reaches
    // both readings.
    return LoanFormFields{.currency = window.get_liability_form_currency().toStdString(),
                          .terms_loaded = loan.terms_loaded(),
                          .detailed = loan.terms_detailed(),
                          .status_index = window.get_loan_status_index(),
                          .borrowed_principal = loan.principal().toStdString(),
                          .confirmed_outstanding = loan.outstanding().toStdString(),
                          .start_date = loan.start_date().toStdString(),
                          .reference_date = loan.valuation_date().toStdString(),
                          .duration = window.get_loan_form_duration_text().toStdString(),
                          .duration_unit = loan.duration_unit(),
                          .rate = window.get_loan_form_rate_text().toStdString(),
                          .first_payment_date = loan.first_installment_date().toStdString(),
                          .change_date = loan.change_effective_date().toStdString(),
                          .payment_day = window.get_loan_form_payment_day_text().toStdString(),
                          .insurance_kind = window.get_detailed_loan_insurance_kind(),
                          .insurance_value = window.get_detailed_loan_insurance_value_text().toStdString(),
                          .insurance_schedule = loan.insurance_schedule().toStdString(),
                          .first_period_kind = window.get_detailed_loan_first_period_kind(),
                          .first_period_date = loan.interest_start_date().toStdString(),
                          .first_period_amount = loan.first_period_interest().toStdString()};
}

// Spaces alone count as no lender. Any other text is kept exactly as typed, including spaces
// around it.
std::optional<std::string> lender_of(const QString& text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    return text.toStdString();
}

// Formats whichever date it is given, not just the current day: start dates, installments and the
// expected end go through it too.
QString today_text(CalendarDate today) { return text_of(format::format_date(today)); }

// The amount as an input field holds it, so that the save can parse it again. Lines that are only
// displayed use money_line.
QString plain(const domain::Money& money) {
    return text_of(format::format_amount_for_field(money.amount_minor, money.currency.code()));
}

// For display, in the current locale. This text is not meant to go into a field that is parsed
// again.
QString money_line(const domain::Money& money) {
    return text_of(format::format_money(money.amount_minor, money.currency.code(), format::current_locale()));
}

// The line of a save without a debit account: with none in the loan's currency to choose
// from, it says which account the loan takes.
std::string_view no_account_text(std::span<const domain::Account> offered) {
    return offered.empty() ? account_currency_text : household_account_text;
}

// The loaded plan's insurance in the detailed form; a schedule of amounts keeps those of
// the `left` installments a change would cover.
void show_insurance(MainWindow& window, const domain::InsuranceTerms& terms, std::size_t left) {
    // The numbers set here, 0 to 4, are the insurance kinds that loan_form_fields reads back, so
    // the two must stay in step. The last branch takes whatever alternative is left and needs it
    // to have `amounts`.
    std::visit(
        [&](const auto& insurance) {
            using T = std::decay_t<decltype(insurance)>;
            if constexpr (std::is_same_v<T, domain::NoInsurance>) {
                // Only the kind is set. The value text is left as it was, since there is no amount
                // or rate to show.
                window.set_detailed_loan_insurance_kind(0);
            } else if constexpr (std::is_same_v<T, domain::FixedInsurance>) {
                window.set_detailed_loan_insurance_kind(1);
                window.set_detailed_loan_insurance_value_text(plain(insurance.amount));
            } else if constexpr (std::is_same_v<T, domain::InitialRateInsurance>) {
                // Both rate kinds write the same value field as the fixed amount, so the kind is
                // what tells a rate from a sum of money.
                window.set_detailed_loan_insurance_kind(2);
                window.set_detailed_loan_insurance_value_text(rate_text(insurance.rate_bps));
            } else if constexpr (std::is_same_v<T, domain::OutstandingRateInsurance>) {
                window.set_detailed_loan_insurance_kind(3);
                window.set_detailed_loan_insurance_value_text(rate_text(insurance.rate_bps));
            } else {
                QStringList amounts;
                // Keeps the tail of the schedule. With 12 amounts and 5 installments left, 7 are
                // skipped and the last 5 shown; with 20 left, min gives 12 and nothing is skipped.
                // Without min the unsigned subtraction would wrap round to a huge number.
                const std::size_t skipped = insurance.amounts.size() - std::min(left, insurance.amounts.size());
                for (std::size_t i = skipped; i < insurance.amounts.size(); ++i) amounts << plain(insurance.amounts[i]);
                window.set_detailed_loan_insurance_kind(4);
                // The amounts share one text field, separated by semicolons. When no installment
                // is left the field becomes empty.
                loan_editor_view(window).set_insurance_schedule(amounts.join(QLatin1Char(';')));
            }
        },
        terms);
}

// Sets the kind and the one field that belongs to it: 1 with an interest start date, 2 with a
// given first interest, 0 for an ordinary period with neither.
void show_first_period(MainWindow& window, const domain::FirstPeriod& period) {
    const LoanEditorView loan{window};
    if (const auto* actual = std::get_if<domain::Actual365FirstPeriod>(&period)) {
        window.set_detailed_loan_first_period_kind(1);
        loan.set_interest_start_date(today_text(actual->interest_start_date));
    } else if (const auto* given = std::get_if<domain::ExplicitFirstPeriod>(&period)) {
        window.set_detailed_loan_first_period_kind(2);
        loan.set_first_period_interest(plain(given->first_interest));
    } else {
        window.set_detailed_loan_first_period_kind(0);
    }
}

// Keeps the order of the accounts, so a position found in this list is also the row of the same
// account in the choices offered.
std::vector<EntityId> account_ids(std::span<const domain::Account> accounts) {
    std::vector<EntityId> ids;
    ids.reserve(accounts.size());
    for (const auto& account : accounts) ids.push_back(account.id());
    return ids;
}

}  // namespace

// Works out both busy marks from the state's flags instead of being told. A caller must therefore
// change its flag first and call this afterwards, or the window keeps the old mark.
void NetWorthController::show_busy(MainWindow& window) const {
    const State& state = *state_;
    // A requested schedule counts as busy for as long as its session is held, which ends in
    // finish_schedule.
    view(window).set_liability_busy(state.mortgage_loading || state.liability_write || state.valuing_liability ||
                                    state.schedule_session.has_value());
    view(window).set_asset_busy(state.creating_asset || state.archiving_asset || state.deleting_asset ||
                                state.valuing_asset);
}

// Rebuilds the debit accounts on offer for the form's currency and then decides which row is
// selected. The choices are rows of a list, so a selection has to be carried over by account id.
void NetWorthController::offer_loan_accounts(MainWindow& window, bool currency_changed) const {
    State& state = *state_;
    const LoanEditorView loan{window};
    // Read before the list is replaced: the selected index refers to the old list and would point
    // at another account in the new one.
    const auto chosen = account_at(state.loan_accounts, loan.account_index());
    // Remembers whether there was anything to choose from before, since an empty list explains a
    // missing selection without the user having made a choice.
    const bool none_offered = state.loan_accounts.empty();
    state.loan_accounts = accounts_in_currency(state.accounts, window.get_liability_form_currency().toStdString());
    window.set_loan_account_choices(common::account_choice_labels(state.loan_accounts));
    // The forms keep naming the account picked before, wherever it now stands.
    const auto kept = chosen ? position_of(account_ids(state.loan_accounts), *chosen) : std::nullopt;
    // An account still on offer keeps its selection at its new row. For example, with A, B and C
    // listed and C chosen, a new list of C and D moves the index from 2 to 0.
    if (kept) {
        loan.set_account_index(*kept);
    } else if (currency_changed || none_offered) {
        // After a change of currency, or when nothing could be chosen before, the first account is
        // proposed, or -1 when the new list is empty too.
        loan.set_account_index(state.loan_accounts.empty() ? -1 : 0);
    } else if (chosen) {
        // The chosen account is gone though the currency is the same. Nothing is selected in its
        // place, so a save asks for an account instead of quietly debiting another one.
        loan.set_account_index(-1);
    }
}

// Publishes the accounts and assets both forms choose from. The visible labels and the ids in the
// state are built side by side, because a selection is stored as a row number only.
void NetWorthController::publish_choices(MainWindow& window, std::vector<domain::Account> accounts) const {
    State& state = *state_;
    const LoanEditorView loan{window};
    // Taken before linked_choices is rebuilt, for the index belongs to the old list.
    const auto chosen_link = linked_choice(state.linked_choices, loan.linked_asset_index());
    state.accounts = std::move(accounts);
    // The accounts may have changed but the form's currency has not, so a chosen account that
    // disappeared is unselected and not replaced.
    offer_loan_accounts(window, false);
    // The forms keep naming the asset picked before, wherever it now stands.
    state.linked_choices.assign(1, std::nullopt);
    // The first label stands for no linked asset and matches the nullopt put in the first place of
    // linked_choices. From there on each asset adds one entry to both lists.
    std::vector<QString> linked{text_of(no_linked_asset_label(window.language()))};
    for (const auto& asset : state.assets) {
        // Skipped ahead of both additions below, so that the labels and the ids stay aligned.
        if (asset.archived()) continue;
        state.linked_choices.emplace_back(asset.id());
        linked.push_back(text_of(asset.name()));
    }
    loan.set_linked_asset_choices(std::move(linked));
    // The outer optional says that the old index was valid, the inner one that it named an asset.
    // If either is empty, the index is not touched.
    if (chosen_link && *chosen_link) {
        const auto found = std::ranges::find(state.linked_choices, *chosen_link);
        // An asset that is no longer offered, for instance because it was archived, falls back to
        // row 0, no linked asset.
        loan.set_linked_asset_index(
            found == state.linked_choices.end() ? 0 : static_cast<int>(found - state.linked_choices.begin()));
    }
}

// Where the simple, detailed and creating saves end. An error leaves the editor open with what was
// typed; a success refreshes the page and then closes the editor, provided the session is the one
// that started the write.
void NetWorthController::finish_mortgage_write(MainWindow& window, const std::optional<ApplicationError>& error,
                                               const std::optional<QString>& liability_id,
                                               std::uint64_t session) const {
    State& state = *state_;
    // Reset before show_busy, which reads it, and before the return for an error, so that a
    // refused save can be tried again.
    state.liability_write = false;
    show_busy(window);
    if (error) {
        refuse(window, *error, mortgage_error_message);
        return;
    }
    // A saved mortgage may have created, changed or ended its monthly payment.
    after_own_write(window, refresh::Change::net_worth);
    refresh::after_change(window, refresh::Change::schedules);
    // The refreshes above are due in any case because the data has changed. What follows belongs
    // to the editor and is left out once the user has moved to another liability.
    if (session != state.editor_session) return;
    view(window).set_editor_mode(EditorMode::closed);
    // A success with an id reads the loan back, so that the forms and the noted limits come from
    // what was stored and not from what was typed.
    if (liability_id) {
        load_mortgage(*liability_id);
    } else {
        view(window).set_editor_liability_id(QString());
    }
}

// Starts the loading of a loan in three steps: this method prepares the state, read_mortgage reads
// on the runner, and show_mortgage fills the forms back with the window. An id that does not parse
// leaves everything as it is.
void NetWorthController::load_mortgage(const QString& liability_id) const {
    const auto id = id_of(liability_id);
    MainWindow* const window = context_.window_here();
    if (!id || window == nullptr) return;
    State& state = *state_;
    const QString text = id_text(*id);
    // Another liability: what a running action would close or fill is no longer shown.
    if (view(*window).editor_liability_id() != text) {
        ++state.editor_session;
        view(*window).set_editor_item_blocked(false);
    }
    // Each load takes the next number. If loads 4 and 5 overlap, show_mortgage drops the answer of
    // 4 whichever of them arrives first.
    const std::uint64_t load = ++state.latest_mortgage_load;
    // While these are empty, plan_untouched answers no, so terms cannot be matched with those of
    // the loan shown before.
    state.loaded_terms.reset();
    state.loaded_account.reset();
    view(*window).set_editor_liability_id(text);
    state.mortgage_loading = true;
    show_busy(*window);
    // The terms count as not loaded until show_mortgage finds a mortgage. A liability without one
    // keeps this value.
    loan_editor_view(*window).set_terms_loaded(false);
    window->set_net_worth_status_text(QString());
    // The task owns copies of the id, the text and the load number, so it does not depend on this
    // call's locals.
    context_.runner->spawn([self = *this, id = *id, text, load] { self.read_mortgage(id, text, load); });
}

// Runs on the runner and does not touch the window. Everything the forms need comes back in one
// view.
void NetWorthController::read_mortgage(const EntityId& id, const QString& shown_id, std::uint64_t load) const {
    // The day is read once and travels with the view, so the limits, the proposed change and the
    // history lines agree even if midnight passes before they are shown.
    const CalendarDate today = today_();
    auto view = mortgage_service::editor_view(database_, id, today);
    context_.post([self = *this, view = std::move(view), shown_id, load, today](MainWindow& window) mutable {
        self.show_mortgage(window, std::move(view), shown_id, load, today);
    });
}

// Fills the forms from a finished read. It goes from what any liability has, to what a mortgage
// adds, to what a detailed plan adds, and returns at the point where the loan has no more to show.
void NetWorthController::show_mortgage(MainWindow& window, Result<mortgage_service::EditorView> view,
                                       const QString& shown_id, std::uint64_t load, CalendarDate today) const {
    State& state = *state_;
    // An outdated answer returns before the loading flag is cleared, because a newer load is still
    // running and the form must stay busy for it.
    if (load != state.latest_mortgage_load) return;
    state.mortgage_loading = false;
    show_busy(window);
    const NetWorthView page{window};
    const LoanEditorView loan{window};
    // The load has ended, so the flag above is cleared first, but an editor that now names another
    // liability is not filled.
    if (page.editor_liability_id() != shown_id) return;
    if (!view) {
        refuse(window, view.error(), mortgage_error_message);
        return;
    }
    const auto& liability = view->liability;
    const auto& mortgage = view->mortgage;
    const DataLanguage language = window.language();
    // The delete confirmation names what the editor shows, however it was opened.
    page.set_editor_item_name(text_of(liability.name()));
    // A plain liability is marked as no mortgage here and gets no further than the early return
    // below.
    page.set_editor_item_is_mortgage(mortgage.has_value());
    page.set_editor_item_blocked(view->has_posted_payments);
    loan.set_archived(liability.archived());
    // A loan is detailed when it has at least one plan revision. loan_form_fields reads this mark
    // back as part of the form.
    loan.set_terms_detailed(!view->revisions.empty());
    // The projection still belongs to whatever was shown before. It counts as invalid until a new
    // one has been calculated.
    window.set_loan_projection_valid(false);
    loan.set_terms_invalid(false);
    loan.set_valuation_history(valuation_history_text(view->valuations, language));
    state.loan_lines = {};
    show_loan_lines(window);
    window.set_outstanding_principal_date(today_text(today));
    // Moves the accounts out of the view, so nothing below may read `view->accounts`; the lists in
    // the state are used instead.
    publish_choices(window, std::move(view->accounts));
    // Ends here for a liability without a mortgage, with the terms still marked as not loaded.
    if (!mortgage) return;
    loan.set_terms_loaded(true);
    loan.set_name(text_of(liability.name()));
    // The loan's currency: the debit account is one of the accounts in it.
    window.set_liability_form_currency(text_of(liability.currency().code()));
    const auto accounts = account_ids(state.loan_accounts);
    loan.set_principal(plain(mortgage->original_principal()));
    loan.set_start_date(today_text(mortgage->start_date()));
    loan.set_lender(text_of(mortgage->lender().value_or(std::string{})));
    loan.set_outstanding(plain(mortgage->outstanding_principal()));
    // The stored principals are also kept as display lines, apart from the two editable fields,
    // which change as the user types.
    loan.set_stored_principals(money_line(mortgage->original_principal()),
                               money_line(mortgage->outstanding_principal()));
    // Proposes today rather than the day of the last valuation, since a save dates the confirmed
    // outstanding amount by this field.
    loan.set_valuation_date(today_text(today));
    window.set_loan_form_duration_text(QString::number(mortgage->duration_months()));
    loan.set_monthly_payment(plain(mortgage->monthly_payment()));
    window.set_loan_form_payment_day_text(QString::number(mortgage->payment_day()));
    const auto rate = mortgage->annual_interest_rate_bps();
    // A loan without a stored rate shows an empty field and not 0, which would state a rate that
    // nobody gave.
    window.set_loan_form_rate_text(rate ? rate_text(*rate) : QString());
    const auto end = mortgage->end_date();
    loan.set_expected_end(end ? today_text(*end) : QString());
    state.loan_lines.status = view->status;
    // Lets the payment status line be worded for a loan that has nothing left to pay, which the
    // status alone does not tell.
    state.loan_lines.paid_off = mortgage->outstanding_principal().amount_minor == 0;
    show_loan_lines(window);
    loan.set_linked_payment(view->status == mortgage_service::PaymentStatus::Active);
    // If the paying account is not among those offered, -1 leaves the field without a selection.
    loan.set_account_index(position_of(accounts, mortgage->payment_account_id()).value_or(-1));
    // A loan with simple terms is complete here. For a detailed one, the code below overwrites the
    // rate, duration, payment day and account with those of its latest revision.
    if (view->revisions.empty()) return;
    const auto& last = view->revisions.back();
    const auto& terms = last.terms;
    // A change takes effect at the next installment not posted, in a month after the last
    // revision's (or from a loan's first installment while nothing has happened on it) and
    // after the latest debt recorded. The remaining duration beside it counts the
    // installments the plan in force has left from it (fewer after a repayment ahead of the
    // plan), so a change of rate alone keeps the end date.
    ChangeLimits limits{.installments = {},
                        .today = today,
                        .last_revision = last.effective_from,
                        .starting_terms_open = view->starting_terms_open};
    for (const auto& installment : view->installments) limits.installments.push_back(installment.row.date);
    // The last element stands for the latest date, here and for the valuations, so the limits rely
    // on the view listing both in date order.
    if (!view->payments.empty()) limits.last_posted = view->payments.back().occurrence_date;
    if (!view->valuations.empty()) limits.last_recorded_debt = view->valuations.back().valuation_date();
    const auto next = next_installment_date(view->installments, today);
    const auto change = proposed_change_date(limits);
    // Prefers the proposed change date, then the next installment. Both can be missing, for
    // instance once the plan has run out, and every later use tests for that.
    const auto counted_from = change ? change : next;
    const auto table = mortgage_service::loan_table(view->installments, view->payments, view->valuations);
    // Installments left by the plan alone. Without a date to count from, the whole duration of the
    // revision is used.
    const std::size_t planned_left =
        counted_from ? installments_from(view->installments, *counted_from) : terms.duration_months;
    // Starts from the plan's count and is replaced when the loan's own table can be built. If 120
    // installments are planned but a repayment ahead of plan leaves 114 rows, the form shows 114
    // while planned_left stays 120.
    std::size_t left = planned_left;
    if (table && counted_from) {
        left = static_cast<std::size_t>(std::ranges::count_if(
            *table, [&](const mortgage_service::LoanTableRow& entry) { return entry.row.date >= *counted_from; }));
    }
    // Moved into the state after proposed_change_date has used it. The local variable must not be
    // read from here on; the checks made before a save use the copy in the state.
    state.loaded_limits = std::move(limits);
    window.set_loan_form_rate_text(rate_text(terms.annual_rate_bps));
    window.set_loan_form_duration_text(QString::number(left));
    // Reset together with the number beside it: `left` counts installments, and a unit left over
    // from an earlier loan would change what that number means.
    loan.set_duration_unit(0);
    window.set_loan_form_payment_day_text(QString::number(terms.payment_day));
    loan.set_account_index(position_of(accounts, last.payment_account_id).value_or(-1));
    // The next installment and the change date are two fields because they can differ: the change
    // date also has to respect the last revision and the latest recorded debt.
    loan.set_first_installment_date(next ? today_text(*next) : QString());
    loan.set_change_effective_date(change ? today_text(*change) : QString());
    // Uses the plan's count, not `left`, because a schedule of amounts has one entry for each
    // planned installment, whether or not a repayment has shortened the loan.
    show_insurance(window, terms.insurance, planned_left);
    // A correction of the starting terms keeps their first period until the user changes
    // it; a later change starts from an ordinary period.
    const bool corrects_start = change && *change == view->installments.front().row.date;
    show_first_period(window, corrects_start ? terms.first_period : domain::FirstPeriod{domain::OrdinaryFirstPeriod{}});
    // Copied and not moved. The state needs its own revisions because show_loan_lines words them
    // again later, without the view.
    state.loan_lines.revisions = view->revisions;
    state.loan_lines.today = today;
    if (table) {
        // Without a table neither the counted runs nor the next installment is filled in, and
        // their lines are built from the empty values set above.
        state.loan_lines.counted = mortgage_service::counted_runs(*table);
        if (!liability.archived()) {
            state.loan_lines.next_installment = mortgage_service::first_unposted_installment(
                *table,
                view->valuations.empty() ? std::nullopt : std::optional{view->valuations.back().valuation_date()});
        }
    }
    show_loan_lines(window);
    // What the form reads now is the plan as stored.
    if (auto shown = read_detailed_loan_form(loan_form_fields(window))) state.loaded_terms = std::move(*shown);
    // Recorded after the account index has been set, from the same list the save will look in.
    // plan_untouched later compares this value with the account then selected.
    state.loaded_account = account_at(state.loan_accounts, loan.account_index());
    // Comes last because the projection asks plan_untouched, which needs the terms and account
    // just recorded to recognise the plan in force.
    preview_mortgage_plan();
}

// Words the loan's information lines from the state alone, in the window's current language. It
// can be called again after a change of language or a new count without reading the loan again.
void NetWorthController::show_loan_lines(MainWindow& window) const {
    const State::LoanLines& lines = state_->loan_lines;
    const DataLanguage language = window.language();
    const LoanEditorView loan{window};
    loan.set_payment_status(lines.status ? payment_status_text(*lines.status, lines.paid_off, language) : QString());
    // Guards two accesses below: back() needs at least one revision, and `*lines.today` needs a
    // date. When either is missing, the lines that depend on them are emptied.
    const bool revised = !lines.revisions.empty() && lines.today;
    loan.set_previous_terms(revised ? terms_summary_text(lines.revisions.back(), language) : QString());
    loan.set_terms_history(revised ? terms_history_text(lines.revisions, *lines.today, language) : QString());
    loan.set_counted_installments(counted_installments_text(lines.counted, language));
    loan.set_next_installment(revised ? next_installment_text(lines.next_installment, *lines.today, language)
                                      : QString());
}

// Tells whether the detailed form still says what it said on loading. Both sides are readings of
// the form, so an amount or rate that its text shows rounded does not count as a change.
bool NetWorthController::plan_untouched(const domain::AmortizationTerms& terms,
                                        const std::optional<EntityId>& account) const {
    const State& state = *state_;
    // The account is compared too, so choosing another debit account alone is a change that gets
    // saved. Without loaded terms the answer is no.
    return state.loaded_terms && *state.loaded_terms == terms && state.loaded_account == account;
}

// Checks the simple form field by field, stops at the first failure and hands the parsed values to
// a task. The window is not used off the calling side.
void NetWorthController::save_simple_mortgage() const {
    MainWindow* const window = context_.window_here();
    State& state = *state_;
    // Turns back while a write or a load is running: the first would start two writes at once, the
    // second could save fields that are about to be replaced.
    if (window == nullptr || state.liability_write || state.mortgage_loading) return;
    // The editor this save closed: a second click landing after its result saves nothing.
    if (view(*window).editor_mode() == EditorMode::closed) return;
    // Hides the member of the same name, hence `this->refuse` inside. The default of no field
    // serves errors that no single input causes.
    const auto refuse = [&](const ApplicationError& error, EditorField field = EditorField::none) {
        this->refuse(*window, error, mortgage_error_message, field);
    };
    // One error shared by the fields whose parser reports no reason of its own. The amounts pass
    // on the parser's error instead.
    const ApplicationError invalid = domain::DomainError{domain::DomainError::Kind::InvalidMortgageDetails};
    const LoanEditorView loan{*window};
    const auto id = id_of(view(*window).editor_liability_id());
    if (!id) return refuse(Kind::MortgageNotFound);
    const domain::Liability* const liability = cached_liability(*id);
    // The cached liability supplies the currency that both amounts are parsed in, so without it
    // the form cannot be read.
    if (liability == nullptr) return refuse(Kind::LiabilityNotFound);
    const auto account = account_at(state.loan_accounts, loan.account_index());
    if (!account) return show_status(no_account_text(state.loan_accounts));
    const domain::Currency currency = liability->currency();
    // Zero is accepted because a loan may be fully repaid. The monthly payment further down has to
    // be positive.
    auto outstanding =
        format::parse_user_amount(loan.outstanding().toStdString(), currency, format::AmountSign::zero_or_more);
    if (!outstanding) return refuse(outstanding.error(), EditorField::outstanding);
    const auto valued = date_of(loan.valuation_date());
    if (!valued) return refuse(invalid, EditorField::valuation_date);
    const auto start = date_of(loan.start_date());
    if (!start) return refuse(invalid, EditorField::start_date);
    // 65535 is the largest std::uint16_t, so the cast in the update below cannot cut a number down
    // to a smaller one.
    const auto duration = parse_count(window->get_loan_form_duration_text().toStdString(), 65535);
    if (!duration) return refuse(invalid, EditorField::duration);
    auto payment =
        format::parse_user_amount(loan.monthly_payment().toStdString(), currency, format::AmountSign::positive);
    if (!payment) return refuse(payment.error(), EditorField::monthly_payment);
    // 255 plays the same part for the std::uint8_t that holds the payment day.
    const auto day = parse_count(window->get_loan_form_payment_day_text().toStdString(), 255);
    if (!day) return refuse(invalid, EditorField::payment_day);
    const auto rate = parse_percent(window->get_loan_form_rate_text().toStdString());
    // basis_points is copied into the update only after this flag has been tested.
    if (!rate.valid) return refuse(invalid, EditorField::rate);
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
    // Marks the write as running before the task is started, so no second save can slip in between
    // the two.
    state.liability_write = true;
    show_busy(*window);
    window->set_net_worth_status_text(QString());
    const std::uint64_t session = state.editor_session;
    // The task works on copies, including one of this controller, and gets the window back only
    // through post.
    context_.runner->spawn([self = *this, update = std::move(update), session] {
        auto saved = mortgage_service::update_mortgage(self.database_, update, self.today_(), false);
        const std::optional<ApplicationError> error = failure_of(saved);
        // The id is turned into text while the lambda is being made, so the callback does not
        // refer to the task's `update`.
        self.context_.post([self, error, id = id_text(update.liability_id), session](MainWindow& window) {
            self.finish_mortgage_write(window, error, id, session);
        });
    });
}

// Saves a revision of the plan, or just closes the editor when the form still matches what was
// loaded. The dates are checked here against the limits noted on loading.
void NetWorthController::save_detailed_mortgage() const {
    MainWindow* const window = context_.window_here();
    State& state = *state_;
    if (window == nullptr || state.liability_write || state.mortgage_loading) return;
    if (view(*window).editor_mode() == EditorMode::closed) return;
    const auto id = id_of(view(*window).editor_liability_id());
    const LoanFormFields form = loan_form_fields(*window);
    auto terms = read_detailed_loan_form(form);
    const auto account = account_at(state.loan_accounts, loan_editor_view(*window).account_index());
    // All three failures mark the terms as invalid. Unreadable terms are reported before a missing
    // account, and a missing id ends without a message.
    if (!id || !terms || !account) {
        loan_editor_view(*window).set_terms_invalid(true);
        if (id && !terms) {
            const EditorField field = unreadable_loan_field(form);
            refuse(
                *window,
                [form, field, error = terms.error()](DataLanguage language) {
                    // Uses the wording made for this field where there is one, and otherwise the
                    // message of the parsing error. The language is a parameter, so the text is
                    // not fixed at the time of the refusal.
                    return capital_refusal(form, field, language).value_or(mortgage_error_message(error, language));
                },
                field);
        } else if (id) {
            show_status(no_account_text(state.loan_accounts));
        }
        return;
    }
    // No term changed: the plan in force stays as stored, with its payment.
    if (form.change_of_terms() && plan_untouched(*terms, account)) {
        // Nothing was written, so there is nothing to refresh or load again; an old message is
        // cleared and the editor closes.
        window->set_net_worth_status_text(QString());
        view(*window).set_editor_mode(EditorMode::closed);
        return;
    }
    // Checked only for a change of terms with known limits. The date under test is the first
    // payment date of the terms, which for a change is the day it takes effect.
    if (const auto problem = form.change_of_terms() && state.loaded_limits
                                 ? change_date_problem(*state.loaded_limits, terms->first_payment_date)
                                 : std::nullopt) {
        loan_editor_view(*window).set_terms_invalid(true);
        return show_status(*problem);
    }
    // Follows the check of the change date, so when both are wrong the message about the date is
    // shown.
    if (const auto problem = payment_day_problem(*terms, form.change_of_terms())) {
        loan_editor_view(*window).set_terms_invalid(true);
        return show_status(*problem);
    }
    state.liability_write = true;
    show_busy(*window);
    window->set_net_worth_status_text(QString());
    const std::uint64_t session = state.editor_session;
    // Moves the terms into the task, so `terms` must not be read after this line. The account and
    // id are copied as plain values.
    context_.runner->spawn([self = *this, id = *id, account = *account, terms = std::move(*terms), session] {
        auto saved = mortgage_service::save_plan_revision(
            self.database_,
            {.liability_id = id, .payment_account_id = account, .terms = terms, .today = self.today_()});
        const std::optional<ApplicationError> error = failure_of(saved);
        self.context_.post([self, error, id = id_text(id), session](MainWindow& window) {
            self.finish_mortgage_write(window, error, id, session);
        });
    });
}

// Recalculates the summary without opening the table. It has no guard against a running
// projection, because project_loan_form numbers its runs and drops outdated answers.
void NetWorthController::preview_mortgage_plan() const { project_loan_form(false); }

void NetWorthController::preview_amortization_schedule() const {
    const State& state = *state_;
    // The forms are disabled while one of these runs; a second press waits for the first.
    if (state.liability_write || state.mortgage_loading || state.schedule_session) return;
    project_loan_form(true);
}

// Ends a request for the schedule table, whether it succeeded or not. Without a pending request it
// does nothing, which is why an ordinary preview can call it too and no table opens.
void NetWorthController::finish_schedule(MainWindow& window, bool projected) const {
    State& state = *state_;
    if (!state.schedule_session) return;
    // Opens the table only for a successful projection in the session that asked for it. This is
    // read before the reset on the next line empties the value.
    const bool open = projected && *state.schedule_session == state.editor_session;
    // Has to come before show_busy, which counts a held session as busy.
    state.schedule_session.reset();
    show_busy(window);
    if (open) window.set_amortization_schedule_open(true);
}

// The way out for terms that cannot be projected. It withdraws the old result, marks the terms and
// ends a pending table request; the caller decides whether the old rows stay.
void NetWorthController::refuse_projection(MainWindow& window, ProjectionRows rows) const {
    window.set_loan_projection_valid(false);
    loan_editor_view(window).set_terms_invalid(true);
    if (rows == ProjectionRows::cleared) window.set_amortization_rows(std::vector<AmortizationData>{});
    finish_schedule(window, false);
}

// Projects the terms in the form, either for the summary alone or for the table as well. A new
// loan is calculated from the form, an unchanged stored loan from its own table, and a changed one
// from stored rows joined to a new schedule.
void NetWorthController::project_loan_form(bool open_schedule) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const LoanEditorView loan{*window};
    State& state = *state_;
    // Counted up before any check, so even a form that is refused at once makes the answers of
    // earlier projections outdated.
    const std::uint64_t generation = ++state.latest_projection;
    if (open_schedule) {
        // From here on the form is busy until finish_schedule runs, so each way out below has to
        // reach it, directly or through refuse_projection.
        state.schedule_session = state.editor_session;
        show_busy(*window);
    }
    // Runs before the form's checks, so a message about a field that has since been corrected goes
    // even when another field still stops the projection.
    withdraw_mended_loan_refusal(*window);
    const LoanFormFields form = loan_form_fields(*window);
    auto terms = read_detailed_loan_form(form);
    if (!terms) return refuse_projection(*window, ProjectionRows::cleared);
    const bool change = form.change_of_terms();
    // A fault of one field the form can name goes on the status line, in place of the
    // notice that only says the terms do not hold.
    const auto named_fault = [&](std::string_view text) {
        // Differs from refuse_projection in showing a message and switching the general notice
        // off. Both empty or judge the rows and both end a pending table request.
        window->set_loan_projection_valid(false);
        loan.set_terms_invalid(false);
        window->set_amortization_rows(std::vector<AmortizationData>{});
        refuse(*window, text);
        finish_schedule(*window, false);
    };
    const auto id = id_of(view(*window).editor_liability_id());
    const auto account = account_at(state.loan_accounts, loan.account_index());
    // Until a term changes, a stored loan shows the plan in force.
    const bool in_force = change && plan_untouched(*terms, account);
    // The plan in force is exempt, since its date was accepted when it was saved. Only changed
    // terms are held against the limits.
    const auto change_problem = change && !in_force && state.loaded_limits
                                    ? change_date_problem(*state.loaded_limits, terms->first_payment_date)
                                    : std::nullopt;
    if (change_problem) return named_fault(*change_problem);
    // Only a loan that is not a change has a reference date to check. It must lie strictly before
    // the first payment date, so an equal day is a fault.
    if (!change) {
        const auto reference = read_loan_reference_date(form);
        if (!reference) return refuse_projection(*window, ProjectionRows::cleared);
        if (!(*reference < terms->first_payment_date)) return named_fault(reference_date_order_text);
    }
    if (const auto problem = payment_day_problem(*terms, change)) return named_fault(*problem);
    // Every check of the form above passed, so a refusal of one of them on the status line is
    // mended and goes; a refusal of the debit account goes once an account is chosen. A
    // refusal only the save judges (any other line) stays until the next press of the
    // button: a refusal goes once its cause is mended, not before.
    const QString shown = window->get_net_worth_status_text();
    // The message on screen is recognised by comparing texts. A line that one of the checks above
    // can show belongs in this list, or it would stay after the user has corrected its cause.
    const std::array form_lines{payment_day_change_mismatch_text, payment_day_mismatch_text,   payment_day_range_text,
                                reference_date_order_text,        change_not_installment_text, change_in_past_text,
                                change_before_revision_text,      change_before_posted_text,   change_before_debt_text};
    const std::array account_lines{household_account_text, account_currency_text};
    const auto shows = [&](std::string_view line) { return shown == text_of(line); };
    // The form lines go at once, since their checks have just passed. The account lines also need
    // an account, because no check above has looked at it.
    if (std::ranges::any_of(form_lines, shows) || (account && std::ranges::any_of(account_lines, shows))) {
        window->set_net_worth_status_text(QString());
    }
    // A change needs the stored loan, and new terms also need an account to prepare the revision
    // with. The plan in force does without an account. The rows already shown are kept in this
    // case.
    if (change && (!id || (!in_force && !account))) {
        return refuse_projection(*window, ProjectionRows::kept_for_unanchored_change);
    }
    loan.set_terms_invalid(false);
    // Withdraws the previous result while the new one is calculated, so that old figures are not
    // taken for those of the terms now in the form.
    window->set_loan_projection_valid(false);
    context_.runner->spawn([self = *this, terms = std::move(*terms), change, in_force, id, account, generation] {
        // Each step can fail, and the function called on the spot turns every early return into
        // one result that the callback handles in one place.
        Result<ProjectionTexts> texts = [&]() -> Result<ProjectionTexts> {
            const CalendarDate today = self.today_();
            // The text builders below return an empty optional instead of an error. This gives
            // those cases an error of their own, a money overflow.
            const auto overflow = [] {
                return application::fail(domain::DomainError{domain::DomainError::Kind::MoneyOverflow});
            };
            // A new loan needs no database: its schedule follows from the typed terms alone.
            if (!change) {
                auto schedule = domain::amortization_schedule(terms);
                if (!schedule) return application::fail(schedule.error());
                return projection_texts(terms, *schedule);
            }
            // A stored loan's table is its own: its installments as its statement shows
            // them, numbered in the loan, and the summary is of that table.
            auto stored = mortgage_service::editor_view(self.database_, *id, today);
            if (!stored) return application::fail(std::move(stored.error()));
            // Shows the loan's own table with its payments and valuations, so the figures match
            // the stored loan and not a fresh calculation from the form.
            if (in_force) {
                auto table = mortgage_service::loan_table(stored->installments, stored->payments, stored->valuations);
                if (!table) return application::fail(std::move(table.error()));
                const auto payment = payment_in_force(stored->installments, *table);
                // A missing payment in force and texts that cannot be built end in the same empty
                // value, tested once on the next line.
                auto shown = payment ? loan_table_texts(*table, *payment) : std::nullopt;
                if (!shown) return overflow();
                return std::move(*shown);
            }
            // The plan's own outstanding principal at the change is the new terms' anchor.
            auto revision = mortgage_service::prepare_plan_revision(
                self.database_, {.liability_id = *id, .payment_account_id = *account, .terms = terms, .today = today});
            if (!revision) return application::fail(std::move(revision.error()));
            // The schedule uses the terms of the prepared revision, not those typed, because the
            // prepared ones carry the outstanding principal at the change.
            const domain::AmortizationTerms projected = revision->terms.schedule_terms();
            auto schedule = domain::amortization_schedule(projected);
            if (!schedule) return application::fail(schedule.error());
            // The number goes to both loan_table and stored_plan_table, so the stored part and the
            // new schedule meet at the same installment. With a change at installment 25, both
            // calls receive 25.
            const std::uint32_t first_changed = revision->first_installment_number;
            auto behind =
                mortgage_service::loan_table(stored->installments, stored->payments, stored->valuations, first_changed);
            if (!behind) return application::fail(std::move(behind.error()));
            auto shown = stored_plan_table(*behind, first_changed, *schedule, today);
            if (!shown) return overflow();
            return std::move(*shown);
        }();
        self.context_.post([self, texts = std::move(texts), generation](MainWindow& window) mutable {
            // A newer projection answers a schedule asked for meanwhile.
            if (generation != self.state_->latest_projection) return;
            // Reached by the latest projection alone. A failure here also clears the rows and ends
            // a pending table request.
            if (!texts) return self.refuse_projection(window, ProjectionRows::cleared);
            const LoanEditorView loan{window};
            loan.set_summary_reference_principal(texts->reference_principal);
            loan.set_summary_monthly_payment(texts->payment);
            if (texts->installment_insurance) loan.set_summary_installment_insurance(*texts->installment_insurance);
            if (texts->installment_total) loan.set_summary_installment_total(*texts->installment_total);
            loan.set_summary_total_interest(texts->total_interest);
            loan.set_summary_insurance_cost(texts->insurance_cost);
            loan.set_summary_total_paid(texts->total_paid);
            loan.set_summary_last_installment(texts->last_installment);
            window.set_loan_projection_summary_text(texts->line);
            // Only some projections carry a count of installments. It replaces the one from
            // loading, and the lines are worded again to show it.
            if (texts->counted) {
                self.state_->loan_lines.counted = std::move(*texts->counted);
                self.show_loan_lines(window);
            }
            window.set_amortization_rows(std::move(texts->rows));
            // Set once the summary and rows are in place, so the projection is not marked valid
            // while part of it is still the old one.
            window.set_loan_projection_valid(true);
            loan.set_terms_invalid(false);
            // Comes last, so that a table opened by it already holds the new rows.
            self.finish_schedule(window, true);
        });
    });
}

// Creates a loan with the detailed form's terms. It checks the terms first, then the amounts, the
// account and the linked asset, and calculates the level payment in the task.
void NetWorthController::create_detailed_mortgage() const {
    MainWindow* const window = context_.window_here();
    State& state = *state_;
    if (window == nullptr || state.liability_write || state.mortgage_loading) return;
    // After a successful save has closed the editor, a second press ends here and no second loan
    // is created.
    if (view(*window).editor_mode() != EditorMode::new_liability) return;
    const LoanEditorView loan{*window};
    const LoanFormFields form = loan_form_fields(*window);
    // Marks the terms as invalid as well as showing the message. What the callable needs is
    // captured by value.
    const auto refuse = [&](const ApplicationError& error, EditorField field) {
        loan.set_terms_invalid(true);
        this->refuse(
            *window,
            [form, field, error](DataLanguage language) {
                return capital_refusal(form, field, language).value_or(mortgage_error_message(error, language));
            },
            field);
    };
    auto terms = read_detailed_loan_form(form);
    if (!terms) return refuse(terms.error(), unreadable_loan_field(form));
    const auto reference = read_loan_reference_date(form);
    if (!reference) return refuse(reference.error(), EditorField::start_date);
    // Strictly before: a reference date of 31 January goes with a first payment on 1 February,
    // while 1 February itself is refused.
    if (!(*reference < terms->first_payment_date)) {
        return refuse(Kind::MortgageInitialReferenceDateOutOfOrder, EditorField::start_date);
    }
    if (const auto problem = payment_day_problem(*terms, false)) {
        loan.set_terms_invalid(true);
        return show_status(*problem);
    }
    domain::Money initial = terms->principal;
    const QString borrowed = loan.principal().trimmed();
    // With status index 1 a blank borrowed amount is allowed and the outstanding principal stands
    // in for it. For any other status a blank is parsed as well, and so refused.
    if (form.status_index != 1 || !borrowed.isEmpty()) {
        auto parsed =
            format::parse_user_amount(borrowed.toStdString(), terms->principal.currency, format::AmountSign::positive);
        if (!parsed) return refuse(parsed.error(), EditorField::principal);
        initial = *parsed;
    }
    const auto account = account_at(state.loan_accounts, loan.account_index());
    if (!account) {
        loan.set_terms_invalid(true);
        return show_status(no_account_text(state.loan_accounts));
    }
    // Two levels of optional: an outer nullopt is an index outside the choices and is refused, an
    // inner one means that no asset is linked and is passed on as it is.
    const auto linked = linked_choice(state.linked_choices, loan.linked_asset_index());
    if (!linked) return refuse(Kind::LinkedAssetNotInHousehold, EditorField::linked_asset);
    // The fields are initialised in the order written, which is why `terms` is moved in the last
    // place: the fields above still read its principal, duration, payment day and rate.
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
    // Mutable, because the monthly payment in the request is a zero until the task has calculated
    // the schedule.
    context_.runner->spawn([self = *this, request = std::move(request), session]() mutable {
        Result<domain::Liability> created = [&]() -> Result<domain::Liability> {
            // Calculated before the creation, so terms without a valid schedule are refused and
            // nothing is written.
            auto schedule = domain::amortization_schedule(*request.terms);
            if (!schedule) return application::fail(schedule.error());
            // The level payment of the schedule the preview showed.
            request.monthly_payment = schedule->monthly_payment;
            return mortgage_service::create_mortgage(self.database_, request);
        }();
        std::optional<ApplicationError> error;
        std::optional<QString> id;
        // Either the id or the error is set, and finish_mortgage_write picks its path by that: it
        // loads the new loan or shows why there is none.
        if (created) {
            id = id_text(created->id());
        } else {
            error = created.error();
        }
        self.context_.post([self, error, id, session](MainWindow& window) {
            // The owners ticked stay ticked: the next loan of the same people starts from them.
            self.finish_mortgage_write(window, error, id, session);
        });
    });
}

// Repeats, one field at a time, the reading rules of save_simple_mortgage. The signs and limits
// must match those there, or a field would be reported as readable that the save still refuses.
bool NetWorthController::simple_field_reads(MainWindow& window, EditorField field) const {
    const LoanEditorView loan{window};
    const auto currency = domain::Currency::parse(window.get_liability_form_currency().trimmed().toStdString());
    const auto amount = [&](const QString& text, format::AmountSign sign) {
        // If the form's currency does not parse, no amount can be read, so both amount fields
        // answer false.
        return currency && format::parse_user_amount(text.toStdString(), *currency, sign).has_value();
    };
    switch (field) {
    case EditorField::outstanding: return amount(loan.outstanding(), format::AmountSign::zero_or_more);
    case EditorField::valuation_date: return date_of(loan.valuation_date()).has_value();
    case EditorField::start_date: return date_of(loan.start_date()).has_value();
    case EditorField::duration:
        return parse_count(window.get_loan_form_duration_text().toStdString(), 65535).has_value();
    case EditorField::monthly_payment: return amount(loan.monthly_payment(), format::AmountSign::positive);
    case EditorField::payment_day:
        return parse_count(window.get_loan_form_payment_day_text().toStdString(), 255).has_value();
    case EditorField::rate: return parse_percent(window.get_loan_form_rate_text().toStdString()).valid;
    case EditorField::account: return account_at(state_->loan_accounts, loan.account_index()).has_value();
    // Fields without a reading rule here, the name for instance, answer false: nothing shows that
    // a refusal under them has been mended.
    default: return false;
    }
}

// Clears the status message when the field it stands under can be read again. The message itself
// is not judged, only the field that was refused.
void NetWorthController::withdraw_mended_loan_refusal(MainWindow& window) const {
    const QString shown = window.get_net_worth_status_text();
    const auto field = static_cast<EditorField>(window.get_net_worth_refused_field());
    // A refusal its text names goes by the check that made it, run again at each edit.
    if (shown.isEmpty() || field == EditorField::none || refused_field(shown) != EditorField::none) return;
    // Reads the form afresh, so the answer is about what it says now and not what it said at the
    // refusal.
    if (loan_field_mended(loan_form_fields(window), field)) window.set_net_worth_status_text(QString());
}

// Shows the month count added to the start date while the user types. For example, 15 January 2024
// and 24 months give 15 January 2026.
void NetWorthController::update_loan_end_date(const QString& start_date, const QString& duration) const {
    QString text;
    const auto start = date_of(start_date);
    const auto months = parse_count(duration.toStdString(), 65535);
    // Zero months and durations above the domain's maximum give no date. The lower bound is tested
    // here because parse_count is given only an upper limit.
    if (start && months && *months >= 1 && *months <= domain::max_mortgage_duration_months) {
        // Adding the months can fail, and the text then stays empty.
        if (const auto end = start->add_months(*months)) text = text_of(format::format_date(*end));
    }
    // Written in each case, so an unfinished start date or duration clears an end date that no
    // longer applies.
    if (MainWindow* const window = context_.window_here()) loan_editor_view(*window).set_expected_end(text);
}

}  // namespace quillmoor::app::controllers
