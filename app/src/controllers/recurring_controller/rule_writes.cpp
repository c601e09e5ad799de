/*
 * Carries out the presses that save, switch or delete a rule, and keeps the refusals of the
 * editor's check in step with its fields. Each write takes the shared `writing` flag through
 * begin_write, calls the service on the runner, and frees the flag in the callback posted to the
 * window, which shows the error or asks refresh::after_change to reload. Saves and deletes also
 * compare editor_openings before and after, so that a late result leaves a newer opening of the
 * editor alone. Check refusals are held with their field and worded by running the check again,
 * which lets them follow a reload, an edit or a change of language.
 */
#include "controllers/recurring_controller/rule_writes.hpp"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "controllers/common/held_text.hpp"
#include "controllers/error_message.hpp"
#include "controllers/recurring_controller/recurring_view.hpp"
#include "controllers/refresh.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::recurring_controller {

using application::Result;
using domain::CalendarDate;
using Kind = application::ApplicationError::Kind;

// The first match wins: a failure with shared wording, then a rule managed by a mortgage, then the
// domain errors that have a text of their own. An InvalidRecurringDateRange gives
// end_before_start_text, while a domain error not listed leaves the switch and gets
// save_failed_text.
std::string save_error_text(const application::ApplicationError& error, DataLanguage language) {
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    if (error.kind() == Kind::RecurringRuleManagedByMortgage) return std::string{mortgage_rule_text};
    if (const auto* domain_error = error.domain_error(); error.kind() == Kind::Domain && domain_error != nullptr) {
        switch (domain_error->kind()) {
        case domain::DomainError::Kind::RecurringCategoryKindMismatch: return std::string{category_kind_text};
        case domain::DomainError::Kind::InvalidRecurringDateRange: return std::string{end_before_start_text};
        // Stands under the label, as the editor's own check of it.
        case domain::DomainError::Kind::InvalidTransactionLabel:
            return std::string{pick_language(rule_label_texts, language)};
        default: break;
        }
    }
    return std::string{save_failed_text};
}

// A true result binds the caller to post a callback that resets `writing` and the busy flag;
// without it every later write would be turned away. Callers therefore test it last, after the id
// and the editor's checks, so that a press refused for another reason never takes the flag.
bool RuleWrites::begin_write(MainWindow& window) const {
    if (page_->writing) return false;
    page_->writing = true;
    window.set_recurring_busy(true);
    // What the press is about passed the editor's checks: the service judges it anew.
    common::clear_held_line(window, recurring_status);
    return true;
}

namespace {

// What the editor's fields hold now, as a save would send them.
RuleEditorValues editor_values(MainWindow& window) {
    // save_rule fills the same struct from its arguments, also by place: a field added to
    // RuleEditorValues has to be added in both, in the same order.
    return RuleEditorValues{window.get_rule_editor_label().toStdString(),
                            window.get_recurring_editor_choice(),
                            window.get_rule_editor_direction(),
                            window.get_rule_editor_amount_text().toStdString(),
                            window.get_rule_editor_category_index(),
                            window.get_rule_editor_frequency_index(),
                            window.get_rule_editor_start_date().toStdString(),
                            window.get_rule_editor_end_date().toStdString(),
                            window.get_rule_editor_kind(),
                            window.get_rule_editor_destination_index(),
                            view(window).rule_active(),
                            window.get_rule_editor_id().toStdString()};
}

}  // namespace

// The stored start and label stay empty when no loaded rule has the id, as for a new rule whose id
// is empty. The context is built anew for each check, so a verdict follows the lists held at that
// moment, not those of the press.
RuleEditorContext RuleWrites::editor_context(const RuleEditorValues& values, DataLanguage language) const {
    std::optional<CalendarDate> stored_start;
    std::optional<std::string> stored_label;
    for (const auto& rule : page_->rules) {
        if (rule.id().to_string() != values.rule_id) continue;
        stored_start = rule.start_date();
        stored_label = rule.label();
    }
    return RuleEditorContext{page_->accounts, page_->category_choice_ids, stored_start, today_(), language,
                             stored_label};
}

std::expected<application::recurring_service::RuleEditorInput, RuleRefusal> RuleWrites::check_editor(
    const RuleEditorValues& values, DataLanguage language) const {
    return check_rule_editor(values, editor_context(values, language));
}

RuleFieldVerdict RuleWrites::check_field(const RuleEditorValues& values, DataLanguage language,
                                         RefusedRuleField field) const {
    return rule_field_verdict(values, editor_context(values, language), field);
}

void RuleWrites::refuse_check(MainWindow& window, const RuleEditorValues& values, const RuleRefusal& refusal) const {
    common::show_held_refusal(
        window, recurring_status,
        common::FieldRefusal<RefusedRuleField>{
            .field = refusal.field, .wording = [self = *this, values, field = refusal.field](DataLanguage language) {
                auto verdict = self.check_field(values, language, field);
                return verdict.refusal ? std::move(verdict.refusal->text) : std::string{};
            }});
}

bool holds_check_refusal(const MainWindow& window) {
    // Other held lines can stand beside the check's own; only those marked as mended by `reading`
    // came from the check and can be judged again by it.
    return std::ranges::any_of(common::held_refusals(window, recurring_status),
                               [](const common::HeldText* held) { return held->mending == common::Mending::reading; });
}

void RuleWrites::restate_refusal(MainWindow& window) const {
    if (!holds_check_refusal(window)) return;
    // Once the editor is closed there are no fields left to judge, so the whole line goes.
    if (!view(window).editor_open()) return common::clear_held_line(window, recurring_status);
    const RuleEditorValues values = editor_values(window);
    // Each field judged again on its own, the one the line showed said last so that the line
    // still shows it.
    std::vector<RefusedRuleField> fields;
    for (const common::HeldText* const held : common::held_refusals(window, recurring_status)) {
        if (held->mending == common::Mending::reading) fields.push_back(static_cast<RefusedRuleField>(held->field));
    }
    // The fields are gathered before any is judged, because the loop below changes the refusals
    // held. If they are held as A then B, with A on the line, B is judged first and A last, which
    // leaves A on the line.
    std::ranges::reverse(fields);
    for (const RefusedRuleField field : fields) {
        // Three outcomes: a refusal is held again with the values of now, a field judged good
        // loses its refusal, and a field the check could not judge keeps the one it has.
        auto verdict = check_field(values, window.language(), field);
        if (verdict.refusal) {
            refuse_check(window, values, *verdict.refusal);
        } else if (verdict.judged) {
            common::withdraw_refusal(window, recurring_status, field);
        }
    }
}

void RuleWrites::withdraw_mended_refusal() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || !view(*window).editor_open()) return;
    const RuleEditorValues values = editor_values(*window);
    // Each refusal goes once its field passes the check, or is refused there for another
    // reason; one the check cannot judge yet stays.
    common::withdraw_mended_refusals(*window, recurring_status, [&](const common::HeldText& held) {
        if (held.mending != common::Mending::reading) return false;
        // The verdict is compared with the line by its text, so it has to be asked for in the
        // window's language. If the line says X, a verdict of X keeps it and a verdict of Y
        // removes it.
        const auto verdict = check_field(values, window->language(), static_cast<RefusedRuleField>(held.field));
        return verdict.judged && (!verdict.refusal || verdict.refusal->text != held.shown);
    });
}

void RuleWrites::save_rule(const QString& label, int account_index, int direction, const QString& amount,
                           int category_index, int frequency_index, const QString& start_date,
                           const QString& end_date) const {
    MainWindow* const window = context_.window_here();
    // A closed editor saves nothing: the first click's result may have closed it.
    if (window == nullptr || page_->writing || !view(*window).editor_open()) return;
    // Kind, destination, active state and rule id are not among the arguments and are read from
    // the window at the press. The check and the write work from this one snapshot, whatever is
    // typed afterwards.
    const RuleEditorValues values{label.toStdString(),
                                  account_index,
                                  direction,
                                  amount.toStdString(),
                                  category_index,
                                  frequency_index,
                                  start_date.toStdString(),
                                  end_date.toStdString(),
                                  window->get_rule_editor_kind(),
                                  window->get_rule_editor_destination_index(),
                                  view(*window).rule_active(),
                                  window->get_rule_editor_id().toStdString()};
    const CalendarDate today = today_();
    auto input = check_editor(values, window->language());
    // Refused before begin_write, so a failed check neither takes the flag nor reaches the
    // service.
    if (!input) return refuse_check(*window, values, input.error());
    if (!begin_write(*window)) return;
    // If the press came at opening 3 and the editor has been opened again since, the counter reads
    // 4 when the result arrives: the callback then neither closes the editor nor shows a refusal
    // in it.
    const std::uint64_t opening = page_->editor_openings;
    context_.runner->spawn([self = *this, input = std::move(*input), today, opening] {
        namespace service = application::recurring_service;
        const bool transfer = input.destination_account_id.has_value();
        // The rule id chooses between create and update, the destination account between a
        // transfer and a plain rule: no id with a destination calls create_transfer_rule. Only the
        // updates are given today's date.
        Result<domain::RecurringRule> saved =
            !input.rule_id ? (transfer ? service::create_transfer_rule(self.database_, input)
                                       : service::create_rule(self.database_, input))
                           : (transfer ? service::update_transfer_rule(self.database_, input, today)
                                       : service::update_rule(self.database_, input, today));
        self.context_.post([self, saved = std::move(saved), opening](MainWindow& window) {
            self.page_->writing = false;
            // Cleared before the refresh below, since a reload of the rules sets it again and
            // clears it at its own end.
            window.set_recurring_busy(false);
            if (!saved) {
                // A refusal belongs to the opening it was pressed in, not to a rule opened since.
                if (self.page_->editor_openings == opening) {
                    common::show_held_refusal(
                        window, recurring_status,
                        common::service_refusal(saved.error(), save_error_text, rule_save_error_fields));
                }
                // No reload follows a failure, and the editor keeps what was typed.
                return;
            }
            // A newer opening of the editor keeps what the user is typing there.
            if (self.page_->editor_openings == opening) {
                view(window).set_editor_open(false);
                window.set_rule_editor_id(QString());
            }
            // Runs even when the editor was opened again, since the rule has changed all the same.
            // Only screens on view reload: on the scheduled payments page outside its calendar
            // view, that is the rules alone, and not the dashboard or the transactions.
            refresh::after_change(window, refresh::Change::schedules);
        });
    });
}

void RuleWrites::toggle_rule(const QString& rule_id, bool active) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto id = domain::EntityId::parse(rule_id.toStdString());
    if (!id || !begin_write(*window)) return;
    // No opening number is kept here: the switch never closes the editor, so its result is shown
    // whichever rule is open.
    context_.runner->spawn([self = *this, id = *id, active, today = today_()] {
        auto switched = application::recurring_service::set_rule_active(self.database_, id, active, today);
        self.context_.post([self, switched = std::move(switched)](MainWindow& window) {
            self.page_->writing = false;
            window.set_recurring_busy(false);
            if (!switched) {
                window.set_recurring_status_text(text_of(save_failure_text(switched.error(), toggle_failed_text)));
                return;
            }
            refresh::after_change(window, refresh::Change::schedules);
        });
    });
}

void RuleWrites::delete_rule(const QString& rule_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const auto id = domain::EntityId::parse(rule_id.toStdString());
    // deleted_rule holds the id of the last delete that succeeded. Its row can still be on the
    // page until the reload ends, and a second press on it stops here.
    if (!id || page_->deleted_rule == *id || !begin_write(*window)) return;
    const std::uint64_t opening = page_->editor_openings;
    context_.runner->spawn([self = *this, id = *id, today = today_(), opening] {
        auto removed = application::recurring_service::delete_rule(self.database_, id, today);
        self.context_.post([self, removed = std::move(removed), opening, id](MainWindow& window) {
            self.page_->writing = false;
            window.set_recurring_busy(false);
            const bool same_opening = self.page_->editor_openings == opening;
            if (!removed) {
                if (same_opening) {
                    window.set_recurring_status_text(text_of(save_failure_text(removed.error(), delete_failed_text)));
                }
                return;
            }
            // Set only on success, so that a delete that failed can be pressed again.
            self.page_->deleted_rule = id;
            if (same_opening) {
                view(window).set_editor_open(false);
                window.set_rule_editor_id(QString());
            }
            // The loan's notice is about the rule this editor showed: another rule opened since
            // would show it as its own.
            if (same_opening && *removed == application::recurring_service::RuleRemovalOutcome::Deactivated) {
                // Has to be set before the refresh below: the load it starts may blank the status
                // line, and apply_rules puts the notice there once the new lists are in. A rule
                // that was truly removed leaves no notice.
                self.page_->pending_notice = std::string{pick_language(mortgage_notice_texts, window.language())};
            }
            refresh::after_change(window, refresh::Change::schedules);
        });
    });
}

}  // namespace quillmoor::app::controllers::recurring_controller
