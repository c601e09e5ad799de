/*
 * Posts one due occurrence in two steps, a preview and its confirmation. open_post_occurrence
 * parses the row's id and date, and open_preview computes the preview on the runner; apply_preview
 * fills the dialog and keeps the preview in the page state. post_occurrence confirms that kept
 * preview, and apply_posting follows posting_route: close, close with a refusal on the row,
 * preview again, or stay open. The dialog's busy flag spans each trip to the runner, so one
 * preview or posting runs at a time.
 */
#include "controllers/recurring_controller/occurrence_posting.hpp"

#include <utility>

#include "controllers/common/held_text.hpp"
#include "controllers/common/shared_labels.hpp"
#include "controllers/date_limit_text.hpp"
#include "controllers/error_message.hpp"
#include "controllers/recurring_controller/recurring_rows.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "controllers/refresh.hpp"
#include "editor_values.hpp"
#include "format.hpp"
#include "quillmoor/domain/money.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::recurring_controller {

using application::Result;
using domain::CalendarDate;
using domain::EntityId;
using Kind = application::ApplicationError::Kind;

namespace {

// What the posted occurrence does to its account, as the window's `post_dialog_direction`
// holds it (QML reads the same list as PostDirections).
enum class PostDirection : int { QUILLMOOR_POST_DIRECTIONS(QUILLMOOR_ENUMERATOR) };

// Shared save failures are worded first, so a kind they cover never reaches the switch.
std::string_view fixed_posting_error_text(const application::ApplicationError& error) {
    if (const auto shared = shared_save_failure_text(error)) return *shared;
    switch (error.kind()) {
    // The same four kinds as posting_route's show_again: the preview no longer holds, and these
    // are the words the fresh one opens with. A kind added to one list belongs in the other.
    case Kind::DetailedMortgageConflict:
    case Kind::MortgagePaymentConflict:
    case Kind::MortgagePaymentHistoryConflict:
    case Kind::RecurringPostingChanged: return posting_changed_text;
    case Kind::RecurringOccurrenceNotDue: return "Cette échéance n'est pas encore échue ou n'existe plus.";
    case Kind::RecurringOccurrenceAlreadyPosted: return "Cette échéance est déjà comptabilisée.";
    case Kind::MortgagePaymentExceedsOutstanding:
        return "La mensualité dépasse le capital restant dû. La comptabilisation simplifiée est impossible.";
    case Kind::MortgageValuationHistoryConflict:
        return "Une valorisation du crédit, datée de l’échéance ou après, ne suit pas son plan. Corrigez-la ou "
               "supprimez-la dans Patrimoine › Historique de valorisation, puis comptabilisez.";
    case Kind::MortgageOutstandingMismatch:
        return "Le capital du crédit ne correspond pas à sa dernière valorisation. Vérifiez l’historique du crédit.";
    case Kind::MortgageScheduleMismatch:
        return "Cette échéance appartient à une ancienne version du crédit. Vérifiez la mensualité actuelle.";
    case Kind::MortgageMonthAlreadyPosted: return "Une mensualité de ce crédit est déjà comptabilisée pour ce mois.";
    case Kind::RecurringTransactionReconciled: return posting_reconciled_text;
    default: return posting_failed_text;
    }
}

std::string money_text(const domain::Money& money) {
    return format::format_money(money.amount_minor, money.currency.code(), format::current_locale());
}

// Drops the sign, which the dialog gives by its direction instead: -4500 minor units are worded as
// 4500. Where checked_neg has no result, the amount is shown as it stands, sign included.
std::string absolute_money_text(const domain::Money& money) {
    const auto positive = money.amount_minor < 0 ? domain::Money::checked_neg(money) : money;
    return money_text(positive.value_or(money));
}

}  // namespace

std::string posting_error_text(const application::ApplicationError& error, DataLanguage language) {
    // Only this wording follows `language`; the fixed texts are the same whatever language is
    // asked for.
    if (auto dated = date_limit_text(error, language)) return std::move(*dated);
    return std::string{fixed_posting_error_text(error)};
}

PostingRoute posting_route(const application::Result<void>& outcome) {
    if (outcome) return PostingRoute::done;
    switch (outcome.error().kind()) {
    // Posted already is the state the press asked for: the dialog closes and the ledger refreshes
    // as after a success, with no refusal shown.
    case Kind::RecurringOccurrenceAlreadyPosted: return PostingRoute::done;
    case Kind::RecurringOccurrenceNotDue:
    case Kind::MortgagePaymentExceedsOutstanding:
    case Kind::MortgageValuationHistoryConflict:
    case Kind::MortgageOutstandingMismatch:
    case Kind::MortgageScheduleMismatch:
    case Kind::MortgageMonthAlreadyPosted:
    case Kind::EntryInReconciledPeriod:
    case Kind::EntryBeforeReconciledOpening:
    case Kind::RecurringTransactionReconciled: return PostingRoute::close_with;
    case Kind::DetailedMortgageConflict:
    case Kind::MortgagePaymentConflict:
    case Kind::MortgagePaymentHistoryConflict:
    case Kind::RecurringPostingChanged: return PostingRoute::show_again;
    // A kind not listed above keeps the dialog and its preview, so the same posting can be tried
    // again.
    default: return PostingRoute::stay_with;
    }
}

void OccurrencePosting::open_post_occurrence(const QString& rule_id, const QString& date) const {
    const auto id = domain::EntityId::parse(rule_id.toStdString());
    const auto day = CalendarDate::parse_iso(date.toStdString());
    // An id or a date that does not parse ends here, with nothing shown.
    if (!id || !day) return;
    open_preview(*id, *day, false);
}

// An empty text empties the id and the date as well, so no row stays marked by a refusal that has
// no words.
void show_posting_refusal(MainWindow& window, const EntityId& rule_id, CalendarDate date, const QString& text) {
    window.set_post_refusal_rule_id(text.isEmpty() ? QString() : text_of(rule_id.to_string()));
    window.set_post_refusal_date(text.isEmpty() ? QString() : text_of(date.to_iso()));
    window.set_post_refusal_text(text);
}

void clear_posting_refusal(MainWindow& window) {
    window.set_post_refusal_rule_id(QString());
    window.set_post_refusal_date(QString());
    window.set_post_refusal_text(QString());
}

void OccurrencePosting::refuse(MainWindow& window, const EntityId& rule_id, CalendarDate date,
                               const application::ApplicationError& error) const {
    show_posting_refusal(window, rule_id, date, text_of(posting_error_text(error, window.language())));
    // Held by the window on the row's line: a change of language words it again.
    common::show_held_text(window, {&MainWindow::get_post_refusal_text, &MainWindow::set_post_refusal_text},
                           [error](DataLanguage language) { return posting_error_text(error, language); });
}

void OccurrencePosting::open_preview(const EntityId& rule_id, CalendarDate date, bool changed) const {
    MainWindow* const window = context_.window_here();
    // A press while a preview or a posting is running is dropped, not queued.
    if (window == nullptr || window->get_post_dialog_busy()) return;
    window->set_post_dialog_busy(true);
    window->set_post_dialog_error(QString());
    window->set_recurring_status_text(QString());
    clear_posting_refusal(*window);
    // The day is read here, before the work is handed over, so the runner does not call today_
    // itself.
    context_.runner->spawn([self = *this, rule_id, date, changed, today = today_()] {
        auto preview =
            application::recurring_posting_service::preview_occurrence(self.database_, {rule_id, date, today});
        self.context_.post([self, preview = std::move(preview), changed, rule_id, date](MainWindow& window) {
            self.apply_preview(window, preview, changed, rule_id, date);
        });
    });
}

void OccurrencePosting::apply_preview(MainWindow& window, const Result<Preview>& outcome, bool changed,
                                      const EntityId& rule_id, CalendarDate date) const {
    window.set_post_dialog_busy(false);
    if (!outcome) {
        // The dialog may still be open from a posting sent back for a new preview; dropping the
        // kept preview leaves post_occurrence nothing to confirm.
        view(window).set_post_dialog_open(false);
        page_->pending_preview.reset();
        refuse(window, rule_id, date, outcome.error());
        return;
    }
    const domain::RecurringOccurrence& occurrence = outcome->occurrence;
    const NameMaps names = name_maps(page_->accounts, {}, window.language());
    const auto name = [&](const EntityId& id) {
        const auto found = names.accounts.find(id);
        return found == names.accounts.end() ? std::string{} : found->second;
    };
    const auto& destination = occurrence.rule_kind.destination_account_id();
    window.set_post_dialog_rule_id(text_of(occurrence.recurring_rule_id.to_string()));
    // The ISO form is the one parse_iso reads back; the next property is the day as the user sees
    // it.
    window.set_post_dialog_due_date_value(text_of(occurrence.occurrence_date.to_iso()));
    window.set_post_dialog_due_date(text_of(format::format_date(occurrence.occurrence_date)));
    // The label the program wrote for a mortgage's payment follows a change of language while
    // the dialog is open.
    common::show_held_text(window, {&MainWindow::get_post_dialog_label, &MainWindow::set_post_dialog_label},
                           [label = occurrence.label,
                            record = destination ? common::LabelledRecord::transfer : common::LabelledRecord::standard](
                               DataLanguage language) { return common::shown_label(label, record, language); });
    view(window).set_post_account(
        text_of(name(occurrence.account_id) + (destination ? std::string{account_arrow} + name(*destination) : "")));
    window.set_post_dialog_amount(text_of(absolute_money_text(occurrence.amount)));
    // The mortgage is tested before the destination, so a mortgage payment that has a destination
    // is named as a mortgage while its direction is still transfer.
    const auto& mortgage = outcome->mortgage;
    // In French: the window translates the kind (the backend message table holds the words of
    // common::transfer_label).
    window.set_post_dialog_kind_text(mortgage      ? QStringLiteral("Crédit immobilier")
                                     : destination ? text_of(common::transfer_label.fr)
                                                   : QStringLiteral("Opération"));
    // A destination wins over the sign. Without one, an amount of 1 is incoming, -1 is outgoing,
    // and zero counts as outgoing.
    const PostDirection direction = destination                          ? PostDirection::transfer
                                    : occurrence.amount.amount_minor > 0 ? PostDirection::incoming
                                                                         : PostDirection::outgoing;
    window.set_post_dialog_direction(static_cast<int>(direction));
    window.set_post_dialog_is_loan_payment(mortgage.has_value());
    const bool split = mortgage && mortgage->installment;
    window.set_post_dialog_has_split(split);
    const QString none = text_of(no_date);
    if (split) {
        const auto& installment = *mortgage->installment;
        view(window).set_post_split(text_of(money_text(installment.principal)),
                                    text_of(money_text(installment.interest)),
                                    text_of(money_text(installment.insurance)));
    } else {
        // The window's properties outlive each preview, so absent figures are overwritten;
        // otherwise the last occurrence's split would still stand.
        view(window).set_post_split(none, none, none);
    }
    // An installment the loan's debt already counts as paid as planned: posting it records
    // the bank's debit and leaves the debt as it stands.
    const bool counted = mortgage && mortgage->late;
    window.set_post_dialog_counted(counted);
    // Tested before the plain mortgage case: the same principal goes in as before and after, since
    // this posting does not move it.
    if (counted) {
        const QString current = text_of(money_text(mortgage->late->current_principal));
        view(window).set_post_outstanding(current, current);
    } else if (mortgage) {
        view(window).set_post_outstanding(text_of(money_text(mortgage->opening_principal)),
                                          text_of(money_text(mortgage->closing_principal)));
    } else {
        view(window).set_post_outstanding(none, none);
    }
    // Kept whole, not just its id and date: post_occurrence hands these very figures to
    // confirm_posting.
    page_->pending_preview = *outcome;
    // Set only now, since open_preview emptied the error line when it started.
    if (changed) window.set_post_dialog_error(text_of(posting_changed_text));
    view(window).set_post_dialog_open(true);
}

void OccurrencePosting::post_occurrence(const QString& rule_id, const QString& date) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || window->get_post_dialog_busy() || !view(*window).post_dialog_open()) return;
    const auto id = domain::EntityId::parse(rule_id.toStdString());
    const auto day = CalendarDate::parse_iso(date.toStdString());
    if (!id || !day || !page_->pending_preview) return;
    // A copy for the runner to carry, as the page state belongs to the UI thread.
    const Preview shown = *page_->pending_preview;
    // The press must name the occurrence previewed last. With a preview for 5 March kept, a press
    // for 5 April of the same rule does nothing.
    if (shown.occurrence.recurring_rule_id != *id || shown.occurrence.occurrence_date != *day) return;
    window->set_post_dialog_busy(true);
    window->set_post_dialog_error(QString());
    // The day is read anew, so a dialog left open past midnight confirms with the new day, not the
    // preview's.
    context_.runner->spawn([self = *this, shown, today = today_()] {
        auto posted = application::recurring_posting_service::confirm_posting(self.database_, {shown, today});
        self.context_.post([self, posted = std::move(posted), shown](MainWindow& window) {
            self.apply_posting(window, posted, shown.occurrence.recurring_rule_id, shown.occurrence.occurrence_date);
        });
    });
}

void OccurrencePosting::apply_posting(MainWindow& window, const Result<void>& outcome, const EntityId& rule_id,
                                      CalendarDate date) const {
    // Cleared before the routing: open_preview returns at once while the flag is set, so
    // show_again would do nothing.
    window.set_post_dialog_busy(false);
    switch (posting_route(outcome)) {
    case PostingRoute::done:
        view(window).set_post_dialog_open(false);
        page_->pending_preview.reset();
        // Reached for an occurrence posted already too, since the page may still list it as due.
        refresh::after_change(window, refresh::Change::ledger);
        return;
    case PostingRoute::close_with:
        view(window).set_post_dialog_open(false);
        page_->pending_preview.reset();
        // posting_route gives this route for a failed outcome only, so there is an error to read.
        refuse(window, rule_id, date, outcome.error());
        return;
    // The dialog stays open with the old figures until the new preview comes; `true` makes
    // apply_preview say that the posting changed.
    case PostingRoute::show_again: open_preview(rule_id, date, true); return;
    case PostingRoute::stay_with: window.set_post_dialog_error(text_of(posting_failed_text)); return;
    }
}

}  // namespace quillmoor::app::controllers::recurring_controller
