// The loan editor's forms: a liability loaded into them, the lines composed from it, the
// debit-account and linked-asset choices, and what their fields read.

#include "controllers/net_worth_controller/loan_editor.hpp"

#include <QtCore/QStringList>

#include <algorithm>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>

#include "controllers/common/shared_labels.hpp"
#include "controllers/net_worth_controller/handler_helpers.hpp"
#include "controllers/net_worth_controller/loan_editor_view.hpp"
#include "controllers/net_worth_controller/loan_plan_dates.hpp"
#include "controllers/net_worth_controller/loan_plan_texts.hpp"
#include "controllers/net_worth_controller/loan_projection.hpp"
#include "controllers/net_worth_controller/loan_rechecks.hpp"
#include "controllers/net_worth_controller/loan_saves.hpp"
#include "controllers/net_worth_controller/net_worth_rows.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "format.hpp"
#include "quillmoor/application/mortgage_service.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

using application::Result;
using domain::CalendarDate;
using domain::EntityId;
namespace mortgage_service = application::mortgage_service;

namespace {

QString today_text(CalendarDate today) { return text_of(format::format_date(today)); }

QString plain(const domain::Money& money) {
    return text_of(format::format_amount_for_field(money.amount_minor, money.currency.code()));
}
QString money_line(const domain::Money& money) {
    return text_of(format::format_money(money.amount_minor, money.currency.code(), format::current_locale()));
}
// The loaded plan's insurance in the detailed form; a schedule of amounts keeps those of
// the `left` installments a change would cover.
// A schedule's monthly amounts, the last `left` of them: those of the installments still ahead.
QString schedule_text(std::span<const QString> amounts, std::size_t left) {
    QStringList kept;
    for (std::size_t i = amounts.size() - std::min(left, amounts.size()); i < amounts.size(); ++i) kept << amounts[i];
    return kept.join(QLatin1Char(';'));
}

void show_insurance(MainWindow& window, const domain::InsuranceTerms& terms, std::size_t left) {
    std::visit(
        [&](const auto& insurance) {
            using T = std::decay_t<decltype(insurance)>;
            if constexpr (std::is_same_v<T, domain::NoInsurance>) {
                window.set_detailed_loan_insurance_kind(static_cast<int>(LoanInsuranceKind::none));
            } else if constexpr (std::is_same_v<T, domain::FixedInsurance>) {
                window.set_detailed_loan_insurance_kind(static_cast<int>(LoanInsuranceKind::monthly_amount));
                window.set_detailed_loan_insurance_value_text(plain(insurance.amount));
            } else if constexpr (std::is_same_v<T, domain::InitialRateInsurance>) {
                window.set_detailed_loan_insurance_kind(static_cast<int>(LoanInsuranceKind::initial_rate));
                window.set_detailed_loan_insurance_value_text(rate_text(insurance.rate_bps));
            } else if constexpr (std::is_same_v<T, domain::OutstandingRateInsurance>) {
                window.set_detailed_loan_insurance_kind(static_cast<int>(LoanInsuranceKind::outstanding_rate));
                window.set_detailed_loan_insurance_value_text(rate_text(insurance.rate_bps));
            } else {
                std::vector<QString> amounts;
                for (const domain::Money& amount : insurance.amounts) amounts.push_back(plain(amount));
                window.set_detailed_loan_insurance_kind(static_cast<int>(LoanInsuranceKind::schedule));
                loan_editor_view(window).set_insurance_schedule(schedule_text(amounts, left));
            }
        },
        terms);
}
void show_first_period(MainWindow& window, const domain::FirstPeriod& period) {
    const LoanEditorView loan{window};
    if (const auto* actual = std::get_if<domain::Actual365FirstPeriod>(&period)) {
        window.set_detailed_loan_first_period_kind(static_cast<int>(LoanFirstPeriodKind::prorata));
        loan.set_interest_start_date(today_text(actual->interest_start_date));
    } else if (const auto* given = std::get_if<domain::ExplicitFirstPeriod>(&period)) {
        window.set_detailed_loan_first_period_kind(static_cast<int>(LoanFirstPeriodKind::explicit_interest));
        loan.set_first_period_interest(plain(given->first_interest));
    } else {
        window.set_detailed_loan_first_period_kind(static_cast<int>(LoanFirstPeriodKind::normal));
    }
}
// The first period as the form shows it: its kind and the one field that kind reads.
QString shown_first_period(MainWindow& window) {
    const int kind = window.get_detailed_loan_first_period_kind();
    const LoanEditorView loan{window};
    const QString value = kind == static_cast<int>(LoanFirstPeriodKind::prorata) ? loan.interest_start_date()
                          : kind == static_cast<int>(LoanFirstPeriodKind::explicit_interest)
                              ? loan.first_period_interest()
                              : QString();
    return QString::number(kind) + QLatin1Char('|') + value;
}
std::vector<EntityId> account_ids(std::span<const domain::Account> accounts) {
    std::vector<EntityId> ids;
    ids.reserve(accounts.size());
    for (const auto& account : accounts) ids.push_back(account.id());
    return ids;
}
// The fields of a stored loan's simple terms.
constexpr EditorField simple_terms_fields[] = {EditorField::name,        EditorField::lender,
                                               EditorField::principal,   EditorField::start_date,
                                               EditorField::duration,    EditorField::rate,
                                               EditorField::outstanding, EditorField::valuation_date,
                                               EditorField::account,     EditorField::monthly_payment,
                                               EditorField::payment_day};

}  // namespace

bool simple_terms_shown(MainWindow& window) {
    const LoanEditorView loan{window};
    return view(window).editor_mode() == EditorMode::liability && loan.terms_loaded() && !loan.terms_detailed();
}

LoanFormFields loan_form_fields(MainWindow& window) {
    const LoanEditorView loan{window};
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
void LoanEditor::offer_loan_accounts(MainWindow& window, bool currency_changed) const {
    PageState& state = *state_;
    const LoanEditorView loan{window};
    const auto chosen = account_at(state.loan_accounts, loan.account_index());
    const bool none_offered = state.loan_accounts.empty();
    state.loan_accounts = accounts_in_currency(state.accounts, window.get_liability_form_currency().toStdString());
    window.set_loan_account_choices(common::account_choice_labels(state.loan_accounts));
    // The forms keep naming the account picked before, wherever it now stands.
    const auto kept = chosen ? position_of(account_ids(state.loan_accounts), *chosen) : std::nullopt;
    if (kept) {
        loan.set_account_index(*kept);
    } else if (currency_changed || none_offered) {
        loan.set_account_index(state.loan_accounts.empty() ? -1 : 0);
    } else if (chosen) {
        loan.set_account_index(-1);
    }
}

void LoanEditor::publish_choices(MainWindow& window, std::vector<domain::Account> accounts) const {
    PageState& state = *state_;
    const LoanEditorView loan{window};
    const auto chosen_link = linked_choice(state.linked_choices, loan.linked_asset_index());
    state.accounts = std::move(accounts);
    offer_loan_accounts(window, false);
    // The forms keep naming the asset picked before, wherever it now stands.
    state.linked_choices.assign(1, std::nullopt);
    std::vector<QString> linked{text_of(no_linked_asset_label(window.language()))};
    for (const auto& asset : state.assets) {
        if (asset.archived()) continue;
        state.linked_choices.emplace_back(asset.id());
        linked.push_back(text_of(asset.name()));
    }
    loan.set_linked_asset_choices(std::move(linked));
    if (chosen_link && *chosen_link) {
        const auto found = std::ranges::find(state.linked_choices, *chosen_link);
        loan.set_linked_asset_index(
            found == state.linked_choices.end() ? 0 : static_cast<int>(found - state.linked_choices.begin()));
    }
}

void LoanEditor::load_mortgage(const QString& liability_id, bool keeps_typed_date) const {
    const auto id = id_of(liability_id);
    MainWindow* const window = context_.window_here();
    if (!id || window == nullptr) return;
    PageState& state = *state_;
    const QString text = id_text(*id);
    // Another liability: what a running action would close or fill is no longer shown.
    if (view(*window).editor_liability_id() != text) {
        ++state.editor_session;
        view(*window).set_editor_item_blocked(false);
    }
    const std::uint64_t load = ++state.latest_mortgage_load;
    state.date_keeping_load = keeps_typed_date ? load : 0;
    state.loaded_terms.reset();
    state.loaded_account.reset();
    view(*window).set_editor_liability_id(text);
    state.mortgage_read_busy = true;
    show_busy(*window);
    loan_editor_view(*window).set_terms_loaded(false);
    window->set_net_worth_status_text(QString());
    context_.runner->spawn([self = *this, id = *id, text, load] { self.read_mortgage(id, text, load); });
}

void LoanEditor::read_mortgage(const EntityId& id, const QString& shown_id, std::uint64_t load) const {
    const CalendarDate today = today_();
    auto view = mortgage_service::editor_view(database_, id, today);
    context_.post([self = *this, view = std::move(view), shown_id, load, today](MainWindow& window) mutable {
        self.show_mortgage(window, std::move(view), shown_id, load, today);
    });
}

void LoanEditor::show_mortgage(MainWindow& window, Result<mortgage_service::EditorView> view, const QString& shown_id,
                               std::uint64_t load, CalendarDate today) const {
    PageState& state = *state_;
    if (load != state.latest_mortgage_load) return;
    state.mortgage_read_busy = false;
    show_busy(window);
    const NetWorthView page{window};
    const LoanEditorView loan{window};
    if (page.editor_liability_id() != shown_id) return;
    if (!view) {
        refuse(window, view.error(), mortgage_error_message, loan_error_fields);
        return;
    }
    const auto& liability = view->liability;
    const auto& mortgage = view->mortgage;
    const DataLanguage language = window.language();
    // The delete confirmation names what the editor shows, however it was opened.
    page.set_editor_item_name(text_of(liability.name()));
    page.set_editor_item_is_mortgage(mortgage.has_value());
    page.set_editor_item_blocked(view->has_posted_payments);
    loan.set_archived(liability.archived());
    loan.set_terms_detailed(!view->revisions.empty());
    window.set_loan_projection_valid(false);
    loan.set_terms_invalid(false);
    loan.set_valuation_history(valuation_history_text(view->valuations, language));
    state.loan_lines = {};
    show_loan_lines(window);
    // A stored debt's fields show its terms: none is a proposal that follows another, until
    // its plan proposes the remaining duration of a change.
    state.first_installment_proposal.drop();
    state.interest_start_proposal.drop();
    state.remaining_duration.drop();
    state.insurance_schedule.drop();
    state.first_period.drop();
    state.first_plan_date.reset();
    state.plan_dates.clear();
    state.planned_dates.clear();
    state.schedule_amounts.clear();
    if (state.date_keeping_load != load) window.set_outstanding_principal_date(today_text(today));
    publish_choices(window, std::move(view->accounts));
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
    loan.set_stored_principals(money_line(mortgage->original_principal()),
                               money_line(mortgage->outstanding_principal()));
    loan.set_valuation_date(today_text(today));
    window.set_loan_form_duration_text(QString::number(mortgage->duration_months()));
    loan.set_monthly_payment(plain(mortgage->monthly_payment()));
    state.proposed_payment_day = QString::number(mortgage->payment_day());
    window.set_loan_form_payment_day_text(state.proposed_payment_day);
    const auto rate = mortgage->annual_interest_rate_bps();
    window.set_loan_form_rate_text(rate ? rate_text(*rate) : QString());
    const auto end = mortgage->end_date();
    loan.set_expected_end(end ? today_text(*end) : QString());
    state.loan_lines.status = view->status;
    state.loan_lines.paid_off = mortgage->outstanding_principal().amount_minor == 0;
    show_loan_lines(window);
    loan.set_linked_payment(view->status == mortgage_service::PaymentStatus::Active);
    loan.set_account_index(position_of(accounts, mortgage->payment_account_id()).value_or(-1));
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
    if (!view->payments.empty()) limits.last_posted = view->payments.back().occurrence_date;
    if (!view->valuations.empty()) limits.last_recorded_debt = view->valuations.back().valuation_date();
    const auto next = next_installment_date(view->installments, today);
    const auto change = proposed_change_date(limits);
    const auto counted_from = change ? change : next;
    const auto table = mortgage_service::loan_table(view->installments, view->payments, view->valuations);
    const std::size_t planned_left =
        counted_from ? installments_from(view->installments, *counted_from) : terms.duration_months;
    // The due dates of the plan in force, as the loan's table has them (fewer after a
    // repayment ahead of the plan), else as planned.
    if (table) {
        for (const mortgage_service::LoanTableRow& entry : *table) state.plan_dates.push_back(entry.row.date);
    } else {
        for (const auto& installment : view->installments) state.plan_dates.push_back(installment.row.date);
    }
    const std::size_t left = counted_from ? dates_from(state.plan_dates, *counted_from) : terms.duration_months;
    state.loaded_limits = std::move(limits);
    window.set_loan_form_rate_text(rate_text(terms.annual_rate_bps));
    // The remaining duration hangs on the change's effective date: proposed from it, and
    // derived again as the date moves while the user has not typed a duration.
    if (change) state.remaining_duration.propose(QString::number(left));
    window.set_loan_form_duration_text(QString::number(left));
    loan.set_duration_unit(static_cast<int>(LoanDurationUnit::months));
    state.proposed_payment_day = QString::number(terms.payment_day);
    window.set_loan_form_payment_day_text(state.proposed_payment_day);
    loan.set_account_index(position_of(accounts, last.payment_account_id).value_or(-1));
    state.shown_first_installment = next ? today_text(*next) : QString();
    loan.set_first_installment_date(state.shown_first_installment);
    loan.set_change_effective_date(change ? today_text(*change) : QString());
    show_insurance(window, terms.insurance, planned_left);
    // A schedule of insurance amounts runs over the installments the plan has left from the
    // change: it follows the effective date as the remaining duration does.
    if (const auto* schedule = std::get_if<domain::ScheduleInsurance>(&terms.insurance); schedule && change) {
        for (const auto& installment : view->installments) state.planned_dates.push_back(installment.row.date);
        for (const domain::Money& amount : schedule->amounts) state.schedule_amounts.push_back(plain(amount));
        state.insurance_schedule.propose(loan.insurance_schedule());
    }
    // A correction of the starting terms keeps their first period until the user changes
    // it; a later change starts from an ordinary period.
    const bool corrects_start = change && *change == view->installments.front().row.date;
    show_first_period(window, corrects_start ? terms.first_period : domain::FirstPeriod{domain::OrdinaryFirstPeriod{}});
    // Which of the two it is follows the effective date while the user leaves the first period.
    if (change && view->revisions.size() == 1) {
        state.starting_first_period = terms.first_period;
        state.first_plan_date = view->installments.front().row.date;
        state.first_period.propose(shown_first_period(window));
    }
    state.loan_lines.revisions = view->revisions;
    state.loan_lines.today = today;
    if (table) {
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
    state.loaded_account = account_at(state.loan_accounts, loan.account_index());
    part<LoanProjection>().preview_mortgage_plan();
}

void LoanEditor::show_loan_lines(MainWindow& window) const {
    const PageState::LoanLines& lines = state_->loan_lines;
    const DataLanguage language = window.language();
    const LoanEditorView loan{window};
    loan.set_payment_status(lines.status ? payment_status_text(*lines.status, lines.paid_off, language) : QString());
    const bool revised = !lines.revisions.empty() && lines.today;
    loan.set_previous_terms(revised ? terms_summary_text(lines.revisions.back(), language) : QString());
    loan.set_terms_history(revised ? terms_history_text(lines.revisions, *lines.today, language) : QString());
    loan.set_counted_installments(counted_installments_text(lines.counted, language));
    loan.set_next_installment(revised ? next_installment_text(lines.next_installment, *lines.today, language)
                                      : QString());
    // A change of terms among the installments still expected: each payment with the dates
    // it applies between, as the table debits them.
    if (lines.payment_runs.size() >= 2) {
        loan.set_summary_monthly_payment(payment_runs_text(lines.payment_runs, false, language));
        loan.set_summary_installment_total(payment_runs_text(lines.payment_runs, true, language));
    }
}

bool LoanEditor::simple_field_reads(MainWindow& window, EditorField field) const {
    const LoanEditorView loan{window};
    const auto currency = domain::Currency::parse(window.get_liability_form_currency().trimmed().toStdString());
    const auto amount = [&](const QString& text, common::AmountField typed) {
        return currency && common::read_amount_field(typed, text.trimmed().toStdString(), *currency).has_value();
    };
    const auto date = [](const QString& text, common::DateField typed) {
        return common::read_date_field(typed, text.trimmed().toStdString()).has_value();
    };
    switch (field) {
    case EditorField::outstanding: {
        if (!amount(loan.outstanding(), common::AmountField::loan_simple_outstanding)) return false;
        // Read, it is still refused while above what the loan borrowed.
        const auto id = id_of(view(window).editor_liability_id());
        const domain::Liability* const liability = id ? cached_liability(*id) : nullptr;
        if (liability == nullptr) return true;
        auto outstanding = common::read_amount_field(common::AmountField::loan_simple_outstanding,
                                                     loan.outstanding().trimmed().toStdString(), liability->currency());
        return !outstanding ||
               !failed_check(LimitCheck::outstanding_above_borrowed_principal,
                             {.outstanding = *outstanding, .borrowed_principal = liability->original_amount()});
    }
    case EditorField::valuation_date: return date(loan.valuation_date(), common::DateField::loan_valuation_date);
    case EditorField::start_date: return date(loan.start_date(), common::DateField::loan_start_date);
    case EditorField::duration:
        return loan_duration_months(window.get_loan_form_duration_text().toStdString(), false).has_value();
    case EditorField::monthly_payment: return amount(loan.monthly_payment(), common::AmountField::loan_monthly_payment);
    case EditorField::payment_day:
        return parse_count(window.get_loan_form_payment_day_text().toStdString(), 31).value_or(0) >= 1;
    case EditorField::rate: return parse_percent(window.get_loan_form_rate_text().toStdString()).valid;
    case EditorField::account: return account_at(state_->loan_accounts, loan.account_index()).has_value();
    default: return false;
    }
}

void LoanEditor::follow_first_installment(MainWindow& window) const {
    PageState& state = *state_;
    const LoanEditorView loan{window};
    const QString typed = loan.first_installment_date();
    // The program's own writing (its proposal, or a stored loan's installment), or a pay day the
    // user typed: nothing follows. Once the proposal is typed over, every text is the user's.
    const bool was_proposed = state.first_installment_proposal.stands();
    state.first_installment_proposal.field_changed(typed);
    if (state.first_installment_proposal.stands()) return;
    if (was_proposed) state.shown_first_installment.clear();
    if (typed == state.shown_first_installment) return;
    if (window.get_loan_form_payment_day_text() != state.proposed_payment_day) return;
    const auto first = format::parse_user_date_opt(typed.toStdString());
    if (!first) return;
    state.proposed_payment_day = QString::number(first->day());
    window.set_loan_form_payment_day_text(state.proposed_payment_day);
}

void LoanEditor::follow_change_date(MainWindow& window) const {
    PageState& state = *state_;
    const LoanEditorView loan{window};
    const auto change = date_of(loan.change_effective_date());
    if (!change) return;
    const std::size_t left = dates_from(state.plan_dates, *change);
    // Past the plan's end no installment is left to count: the form refuses the date itself.
    if (left == 0) return;
    if (state.remaining_duration.stands() && loan.duration_unit() == static_cast<int>(LoanDurationUnit::months)) {
        const QString text = QString::number(left);
        state.remaining_duration.propose(text);
        window.set_loan_form_duration_text(text);
    }
    if (state.insurance_schedule.stands()) {
        const QString text = schedule_text(state.schedule_amounts, dates_from(state.planned_dates, *change));
        state.insurance_schedule.propose(text);
        loan.set_insurance_schedule(text);
    }
    if (state.first_period.stands() && state.first_plan_date) {
        state.writing_first_period = true;
        show_first_period(window, *change == *state.first_plan_date
                                      ? state.starting_first_period
                                      : domain::FirstPeriod{domain::OrdinaryFirstPeriod{}});
        state.writing_first_period = false;
        state.first_period.propose(shown_first_period(window));
    }
}

void LoanEditor::first_period_changed(MainWindow& window) const {
    if (!state_->writing_first_period) state_->first_period.field_changed(shown_first_period(window));
}

void LoanEditor::follow_start_date(MainWindow& window) const {
    PageState& state = *state_;
    const LoanEditorView loan{window};
    const auto start = date_of(loan.start_date());
    if (!start) return;
    if (state.first_installment_proposal.stands()) {
        const QString first = text_of(format::format_date(new_loan_first_installment(*start)));
        state.first_installment_proposal.propose(first);
        // The program's own writing: it moves no pay day, and the start stays the date typed last.
        state.shown_first_installment = first;
        loan.set_first_installment_date(first);
        state.loan_date_typed_last = EditorField::start_date;
    }
    if (state.interest_start_proposal.stands()) {
        const QString interest_start = text_of(format::format_date(*start));
        state.interest_start_proposal.propose(interest_start);
        loan.set_interest_start_date(interest_start);
    }
}

void LoanEditor::withdraw_mended_loan_refusal(MainWindow& window) const {
    // A refusal of a check made again at each edit goes by that check; one of a debt other
    // than a mortgage by its own form's reading.
    if (view(window).editor_mode() == EditorMode::new_liability &&
        liability_kind_of_index(window.get_liability_form_kind_index()) != domain::LiabilityKind::Mortgage)
        return;
    const LoanFormFields form = loan_form_fields(window);
    std::vector<EditorField> mended;
    for (const common::HeldText* const held : held_refusals(window)) {
        const auto field = static_cast<EditorField>(held->field);
        if (field == EditorField::none || held->mending != common::Mending::reading) continue;
        if (loan_field_mended(form, field)) mended.push_back(field);
    }
    if (mended.empty()) return;
    for (const EditorField field : mended) withdraw_refusal(window, field);
    // Mended, the form may stop at a field not typed yet: it is being filled in, not wrong.
    if (loan_field_left_blank(form, unreadable_loan_field(form))) loan_editor_view(window).set_terms_invalid(false);
}

void LoanEditor::recheck_simple_terms(MainWindow& window) const {
    if (!simple_terms_shown(window)) return;
    const LoanFormFields form = loan_form_fields(window);
    // A stored loan's simple terms change no plan: no date limits them.
    const std::optional<ChangeLimits> no_limits;
    std::vector<FieldRefusal> failed = failed_own_writing({.form = form, .limits = no_limits}, simple_terms_fields);
    std::vector<EditorField> mended;
    for (const common::HeldText* const held : held_refusals(window)) {
        const auto field = static_cast<EditorField>(held->field);
        if (held->mending != common::Mending::recheck) continue;
        if (std::ranges::none_of(failed, [field](const FieldRefusal& refusal) { return refusal.field == field; }))
            mended.push_back(field);
    }
    for (const EditorField field : mended) withdraw_refusal(window, field);
    // Raised last to first, the first of the table is the one the line says.
    for (auto refusal = failed.rbegin(); refusal != failed.rend(); ++refusal) refuse(window, std::move(*refusal));
}

void LoanEditor::update_loan_end_date(const QString& start_date, const QString& duration) const {
    QString text;
    const auto start = date_of(start_date);
    const auto months = parse_count(duration.toStdString(), 65535);
    if (start && months && *months >= 1 && *months <= domain::max_mortgage_duration_months) {
        if (const auto end = start->add_months(*months)) text = text_of(format::format_date(*end));
    }
    if (MainWindow* const window = context_.window_here()) loan_editor_view(*window).set_expected_end(text);
}

}  // namespace quillmoor::app::controllers::net_worth_controller
