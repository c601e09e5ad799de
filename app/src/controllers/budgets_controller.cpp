/*
 * Drives the budget page of the main window: it reads a month, shows its lines and totals, and
 * runs the creation, editing, deletion and copying of lines. Window callbacks land in controller
 * methods that check the shared State, raise a flag and spawn the service call; its result comes
 * back through context.post, which updates state and window. A successful change ends in
 * refresh::after_change. State::displayed is the month asked for and State::shown the one last
 * applied, and the row actions work on the latter. The open dialog carries its own month, so that
 * stepping the page does not redirect a save.
 */
#include "controllers/budgets_controller.hpp"

#include <algorithm>
#include <utility>

#include "controllers/budgets_controller/budget_rows.hpp"
#include "controllers/budgets_controller/budgets_view.hpp"
#include "controllers/common/amount_example.hpp"
#include "controllers/common/typed_refusal.hpp"
#include "controllers/error_message.hpp"
#include "controllers/refresh.hpp"
#include "editor_values.hpp"
#include "format.hpp"
#include "quillmoor/application/budget_service.hpp"
#include "quillmoor/application/category_display.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::app::controllers {

using namespace budgets_controller;
using application::ApplicationError;
using StatePtr = std::shared_ptr<State>;

namespace budgets_controller {

std::string amount_refusal_text(const domain::Currency& currency, DataLanguage language) {
    return common::with_amount_example(amount_texts, language, 50000, currency.code());
}

// Wordings shared with other pages come first, and of the remaining kinds just the conflict with a
// historical budget has its own sentence. The language goes unused, but the parameter keeps the
// signature that save_line hands to common::service_refusal.
std::string save_error_text(const ApplicationError& error, DataLanguage /*language*/) {
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    return std::string{error.kind() == ApplicationError::Kind::ConflictingHistoricalBudget ? save_refused_text
                                                                                           : save_failed_text};
}

// Same order as save_error_text: the shared failures, then the two refusals particular to a copy
// (no source lines, a target month already budgeted), then the general failure for whatever kind
// is left.
std::string copy_error_text(const ApplicationError& error, DataLanguage /*language*/) {
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    switch (error.kind()) {
    case ApplicationError::Kind::EmptySourceBudget: return std::string{nothing_to_copy_text};
    case ApplicationError::Kind::TargetBudgetExists: return std::string{next_month_budgeted_text};
    default: return std::string{copy_failed_text};
    }
}

}  // namespace budgets_controller

namespace {

DataLanguage language_of(const MainWindow& window) { return window.language(); }

// A text that does not parse falls back to the default currency, so load_month and
// apply_empty_month have a currency to work with in either case.
domain::Currency main_currency_of(const MainWindow& window) {
    auto parsed = domain::Currency::parse(window.get_main_currency().toStdString());
    return parsed ? *parsed : domain::Currency::default_currency();
}

// The page is busy while anything of it runs; each action keeps its own flag so that one
// ending never frees another's button.
void show_busy(MainWindow& window, const State& state) {
    view(window).set_busy(state.loading);
    window.set_budget_line_saving(state.saving);
    window.set_budget_line_deleting(state.deleting);
    window.set_budget_month_copying(state.copying);
}

void show_titles(MainWindow& window, domain::BudgetMonth month) {
    const DataLanguage language = language_of(window);
    window.set_budget_month_label(text_of(month_title(month, language)));
    // The month after may not exist, in which case the label is emptied rather than left naming an
    // earlier month's successor.
    const auto next = month_after(month);
    // Only the copy button shows it, after "Dupliquer vers ".
    window.set_budget_next_month_label(next ? text_of(month_in_phrase(*next, language)) : QString());
}

// Each amount is written in its own currency, while the page's currency text comes from the
// planned one. The remaining amount is taken as given, not computed here. It counts as over budget
// strictly below zero: planned 20000 and remaining 0 is not over, remaining -1 is.
void show_figures(MainWindow& window, const domain::Money& planned, const domain::Money& spent,
                  const domain::Money& remaining) {
    const std::uint8_t locale = format::current_locale();
    window.set_budget_currency_text(text_of(planned.currency.code()));
    view(window).set_totals(text_of(format::format_money(planned.amount_minor, planned.currency.code(), locale)),
                            text_of(format::format_money(spent.amount_minor, spent.currency.code(), locale)),
                            text_of(format::format_money(remaining.amount_minor, remaining.currency.code(), locale)));
    const PercentFigures used = percent_figures(spent.amount_minor, planned.amount_minor);
    window.set_budget_used_percent_text(text_of(percent_text(used.tenths, language_of(window))));
    view(window).set_over_budget(remaining.amount_minor < 0);
}

// The line dialog's refusals stand each under its field: the one the line shows, the others
// beside it.
constexpr common::StatusLine budgets_status{&MainWindow::get_budgets_status_text, &MainWindow::set_budgets_status_text,
                                            &MainWindow::set_budgets_kept_refusals};

// The line an open dialog edits is gone from its month (deleted meanwhile): the dialog
// closes and says so rather than saving the line back.
void close_dialog_of_gone_line(MainWindow& window, State& state) {
    // The state's dialog goes before the window's flag, so that whatever the closing triggers
    // finds no dialog to work on. The text comes last because the closing handler clears the line
    // held for the dialog.
    state.dialog.reset();
    window.set_budget_line_dialog_open(false);
    window.set_budgets_status_text(text_of(line_gone_text));
}

// Judges nothing for a new line, which has no id yet, nor for a dialog of another month: a line of
// March is naturally missing from April's rows and must not close its dialog. Both lists are
// searched, since the id may belong to a group line or to a per-category one.
bool edits_a_line_absent_from(const LineDialog& dialog, const ShownMonth& shown) {
    if (!dialog.line_id || !(dialog.month == shown.month)) return false;
    const auto same = [&](const auto& line) { return line.id == *dialog.line_id; };
    return std::ranges::none_of(shown.group_lines, same) && std::ranges::none_of(shown.legacy_lines, same);
}

// Another month starts at its table's top; the same month reloaded keeps its place.
void show_rows(MainWindow& window, const application::BudgetMonthView& read, bool another_month) {
    auto rows = month_rows(read, language_of(window), format::current_locale());
    // Counted here because the rows are moved into the window just below.
    view(window).set_status_counts(count_statuses(rows));
    if (another_month) {
        window.reset_budget_lines(std::move(rows));
    } else {
        window.set_budget_lines(std::move(rows));
    }
}

// Expects State::displayed to be the month that was read already. The order matters: show_rows
// compares the month shown before with the displayed one, so State::shown is replaced at the end.
// With March shown and April displayed the table starts at its top; with March in both it keeps
// its place.
void apply_view(MainWindow& window, State& state, application::BudgetMonthView view) {
    // A full copy, since the categories and group lines are moved out of the view below. A change
    // of language composes the rows and figures again from this copy without a new read.
    state.rows_read = view;
    show_rows(window, view, !state.shown || !(state.shown->month == state.displayed));
    show_figures(window, view.total_planned, view.total_spent, view.remaining);
    // Both kinds of line count: a month whose budget is absent or has no per-category line still
    // has something to show if it holds a group line.
    const bool no_line = (!view.budget || view.budget->lines().empty()) && view.group_lines.empty();
    budgets_controller::view(window).set_no_lines(no_line);
    state.shown =
        ShownMonth{state.displayed, view.currency, std::move(view.categories),
                   view.budget ? view.budget->lines() : std::vector<domain::BudgetLine>{}, std::move(view.group_lines)};
}

// A data file without household shows an empty month in the household's main currency.
void apply_empty_month(MainWindow& window, State& state) {
    const domain::Currency currency = main_currency_of(window);
    const domain::Money zero{currency, 0};
    // Without this a change of language would draw the rows of the month read before over the
    // empty one.
    state.rows_read.reset();
    window.set_budget_lines({});
    // The choices belong to the line dialog while there is one; emptying them would take the list
    // away from under it.
    if (!state.dialog) window.set_budget_category_choices({});
    view(window).set_status_counts(StatusCounts{});
    show_figures(window, zero, zero, zero);
    view(window).set_no_lines(true);
    // An empty month still counts as shown, so actionable returns it once loading is over and the
    // row actions are not blocked.
    state.shown = ShownMonth{state.displayed, currency, {}, {}, {}};
}

std::optional<domain::EntityId> parse_id(const QString& text) {
    auto id = domain::EntityId::parse(text.toStdString());
    if (!id) return std::nullopt;
    return *id;
}

// Callers fill the dialog with opening 0 and the real number is given here. A save remembers that
// number, and its reply closes the dialog only if it is still the same: a dialog opened as 5 is
// left alone by the reply to a save made from 4.
void open_dialog(MainWindow& window, State& state, LineDialog dialog, std::vector<QString> choices, int index,
                 const QString& line_id, const QString& amount) {
    dialog.opening = ++state.openings;
    // The page may step to another month while the dialog stays open: it names its own.
    window.set_budget_line_dialog_month(text_of(month_in_phrase(dialog.month, language_of(window))));
    // Moved after its month was read for the title above; the parameter must not be used from here
    // on.
    state.dialog = std::move(dialog);
    window.set_budget_category_choices(std::move(choices));
    window.set_budget_line_id(line_id);
    window.set_budget_line_category_index(index);
    window.set_budget_line_amount_text(amount);
    common::clear_held_line(window, budgets_status);
    // Raised once the fields are filled. While the flag is down, the changes of index and amount
    // above reach withdraw_mended_refusal, which returns at once.
    window.set_budget_line_dialog_open(true);
}

// The name an edited per-category line's dialog offers: its group, then its category.
std::string legacy_line_name(const domain::Category& category, const std::vector<domain::Category>& categories,
                             DataLanguage language) {
    return application::category_display::category_group_display_name(category, categories, language) + " › " +
           application::category_display::category_display_name(category, language);
}

// The open line dialog's choices in the window's language: a new line's groups in that
// language's order, the one chosen kept by its key, not by its place.
void reword_line_choices(MainWindow& window, State& state) {
    // Handles the dialog's three shapes in turn: a per-category line (category_id set), an
    // existing group line (line_id alone) and a new line (neither). The first two offer the
    // placeholder and what they edit, so the chosen index stays valid and is not touched.
    if (!state.dialog || !state.shown || !window.get_budget_line_dialog_open()) return;
    LineDialog& dialog = *state.dialog;
    const ShownMonth& shown = *state.shown;
    const DataLanguage language = language_of(window);
    std::vector<QString> choices{text_of(choice_placeholder(language))};
    if (dialog.category_id) {
        const auto category = std::ranges::find_if(
            shown.categories, [&](const domain::Category& c) { return c.id() == *dialog.category_id; });
        // A category that is no longer listed has no name to compose, so the choices keep their
        // former wording.
        if (category == shown.categories.end()) return;
        choices.push_back(text_of(legacy_line_name(*category, shown.categories, language)));
        window.set_budget_category_choices(std::move(choices));
        return;
    }
    if (dialog.line_id) {
        for (const auto& key : dialog.group_keys) {
            choices.push_back(
                text_of(application::category_display::group_display_name_by_key(key, shown.categories, language)));
        }
        window.set_budget_category_choices(std::move(choices));
        return;
    }
    // The placeholder holds index 0, so group_keys is one behind the index: choice 2 is
    // group_keys[1]. Zero, a negative index or one past the keys counts as nothing chosen.
    const int index = window.get_budget_line_category_index();
    const bool chosen = index >= 1 && static_cast<std::size_t>(index) <= dialog.group_keys.size();
    // Copied before group_keys is replaced below, since the position means nothing once the order
    // has changed.
    const std::string chosen_key = chosen ? dialog.group_keys[static_cast<std::size_t>(index - 1)] : std::string{};
    std::vector<std::string> keys;
    int chosen_index = 0;
    // Asked with no group left out, then narrowed to the keys the dialog already offers: the
    // groups budgeted when it opened stay out, and a group added to the categories since does not
    // slip in.
    for (const auto& group : new_line_choices(shown.categories, {}, language)) {
        if (std::ranges::find(dialog.group_keys, group.key) == dialog.group_keys.end()) continue;
        keys.push_back(group.key);
        choices.push_back(text_of(group.name));
        // The key was just pushed, so the size is its index with the placeholder counted. With b
        // chosen at 2 in a, b, c and the new order c, a, b, the index becomes 3. If the chosen
        // group is gone, 0 stays and the placeholder is selected.
        if (chosen && group.key == chosen_key) chosen_index = static_cast<int>(keys.size());
    }
    // The keys must follow the same order as the choices given to the window, because save_line
    // finds the group at choice - 1.
    dialog.group_keys = std::move(keys);
    window.set_budget_category_choices(std::move(choices));
    window.set_budget_line_category_index(chosen_index);
}

// The row actions work on the rows on screen: none while a month loads or before one did.
const ShownMonth* actionable(const State& state) {
    // The pointer leads into the state and holds until the next load replaces State::shown.
    // Callers use it before returning and give background work its own copy of the month.
    if (state.loading || !state.shown) return nullptr;
    return &*state.shown;
}

// The line dialog's refusals are held by the window as refusals of its form, each under its
// field (a write that failed for another cause under none); a refusal of the page's own actions (the copy, a new line
// with every group budgeted, a deletion) as the page's line, beside the button it answers (none: at the header). A
// reload of the month or a change of language says either again rather than dropping it; another month shown takes the
// page's away.
void refuse(MainWindow& window, common::FieldRefusal<RefusedLineField> refusal) {
    common::show_held_refusal(window, budgets_status, std::move(refusal));
}

void refuse(MainWindow& window, std::function<std::string(DataLanguage)> wording,
            RefusedLineField field = RefusedLineField::none) {
    refuse(window, {.field = field, .wording = std::move(wording)});
}

// The button travels as an int in the held text's field, from which withdraw_mended_refusal and
// the status handler read it back. The wording is a function rather than a sentence, so that it
// can be said again in another language.
void refuse_on_page(MainWindow& window, std::function<std::string(DataLanguage)> wording,
                    RefusedLineField button = RefusedLineField::none) {
    common::show_held_text(window, budgets_status,
                           common::HeldText{.wording = std::move(wording), .field = static_cast<int>(button)});
}

// The closure keeps the view, not the characters, and may be called long after this returns. Pass
// a text that lives as long as the program, such as the constants used here, and not a temporary
// string.
void refuse_on_page(MainWindow& window, std::string_view text, RefusedLineField button = RefusedLineField::none) {
    refuse_on_page(
        window, [text](DataLanguage) { return std::string{text}; }, button);
}

// The dialog's held refusal, or the page's.
const common::HeldText* held_of(const MainWindow& window, bool dialog) {
    // Null covers two cases: nothing is held, or what is held belongs to the other side. A caller
    // asking for the page's line thus gets nothing while the dialog's refusal occupies it.
    const common::HeldText* const held = common::held_text(window, budgets_status);
    return held != nullptr && held->refusal == dialog ? held : nullptr;
}

void restate_refusal(MainWindow& window) {
    // The list is looked at as well as the line, because a dialog refusal may stand beside its
    // field while the line itself holds something else.
    if (held_of(window, true) != nullptr || !common::held_refusals(window, budgets_status).empty()) {
        common::restate_held_text(window, budgets_status, window.get_budget_line_dialog_open());
    } else {
        common::restate_held_text(window, budgets_status);
    }
}

// Another month shown: what was said of the one before goes, the copy's notice with it.
void leave_month(MainWindow& window) {
    view(window).set_copy_notice(QString());
    // The dialog may stay open on its own month while the page steps, so its refusal is left in
    // place and just the page's line is dropped.
    if (held_of(window, false) != nullptr) common::drop_held_text(window, budgets_status);
}

}  // namespace

// The initial State calls current_month(), which reads today_. Members are initialised in the
// order the class declares them, so today_ has to be declared before state_.
BudgetsController::BudgetsController(ControllerContext context, storage::Database database,
                                     std::function<domain::CalendarDate()> today)
    : context_(std::move(context)), database_(std::move(database)), today_(std::move(today)),
      state_(std::make_shared<State>(State{.displayed = current_month()})) {}

// The date is asked for at each call and not kept, which lets load_month notice that the month has
// turned since the program started.
domain::BudgetMonth BudgetsController::current_month() const {
    const domain::CalendarDate today = today_();
    return clamped_month(today.year(), today.month());
}

void BudgetsController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // The callbacks hold this copy and not the object they were registered from. The copies share
    // one State through state_, so they see the same month, dialog and flags. Meant to run once
    // per window: a second call would connect the signals twice.
    const BudgetsController self = *this;
    // The line dialog's refusals belong to it: closing it takes them away, so they never
    // come back as the page's message. A message the closing itself brings (the line was
    // deleted meanwhile) is written after the dialog closed and stays.
    QObject::connect(window, &MainWindow::budget_line_dialog_open_changed, window, [window] {
        if (!window->get_budget_line_dialog_open()) common::clear_held_line(*window, budgets_status);
    });
    // Derives the marked field from what the status line holds at each change of its text, so that
    // the code that writes or clears a refusal need not update the mark itself.
    QObject::connect(window, &MainWindow::budgets_status_text_changed, window, [window, state = state_] {
        window->set_budget_line_refused_field(
            static_cast<int>(common::held_field<RefusedLineField>(*window, budgets_status)));
    });
    // A change of language composes again what the page shows, the open line dialog's
    // choices too, and reads nothing.
    QObject::connect(window, &MainWindow::language_index_changed, window, [window, state = state_] {
        show_titles(*window, state->displayed);
        // Empty before the first successful read and after an empty month; there are then no rows
        // to compose again.
        if (state->rows_read) {
            show_rows(*window, *state->rows_read, false);
            show_figures(*window, state->rows_read->total_planned, state->rows_read->total_spent,
                         state->rows_read->remaining);
        }
        reword_line_choices(*window, *state);
        if (state->dialog) {
            window->set_budget_line_dialog_month(text_of(month_in_phrase(state->dialog->month, language_of(*window))));
        }
    });
    for (const auto changed :
         {&MainWindow::budget_line_category_index_changed, &MainWindow::budget_line_amount_text_changed}) {
        QObject::connect(window, changed, window, [self] { self.withdraw_mended_refusal(); });
    }
    // Leaving the page lowers the flag, which makes the next load on the budget page count as an
    // opening and look at the day again.
    QObject::connect(window, &MainWindow::current_page_changed, window, [window, state = state_] {
        if (window->get_current_page() != MainWindow::Page::budgets) state->on_screen = false;
    });
    window->on_load_budget_month([self] { self.load_month(); });
    window->on_previous_budget_month([self] { self.step_month(-1); });
    window->on_next_budget_month([self] { self.step_month(1); });
    window->on_current_budget_month([self] { self.show_current_month(); });
    window->on_new_budget_line([self] { self.new_line(); });
    window->on_edit_budget_line([self](const QString& id) { self.edit_line(id); });
    window->on_save_budget_line([self](int choice, const QString& amount) { self.save_line(choice, amount); });
    window->on_delete_budget_line([self](const QString& id) { self.delete_line(id); });
    window->on_copy_budget_month([self] { self.copy_month(); });
}

// Runs at each change of the chosen group or of the amount text, and takes away the refusals that
// the new input answers. Nothing is judged for a closed dialog.
void BudgetsController::withdraw_mended_refusal() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || !state_->dialog || !window->get_budget_line_dialog_open()) return;
    // The copy's refusal answers the copy button, pressed beside the dialog: the user going
    // on with the line leaves it behind, rather than read it at the page's top meanwhile.
    if (const common::HeldText* const held = common::held_text(*window, budgets_status);
        held != nullptr && !held->refusal && static_cast<RefusedLineField>(held->field) == RefusedLineField::copy) {
        window->set_budgets_status_text(QString());
        return;
    }
    const bool chosen = window->get_budget_line_category_index() >= 1;
    const bool amount_reads =
        common::read_amount_field(common::AmountField::budget_line_amount,
                                  window->get_budget_line_amount_text().toStdString(), state_->dialog->currency)
            .has_value();
    // The fields are judged apart: moving the choice from 0 to 2 withdraws the category's refusal
    // and leaves the amount's. The amount's goes when the text reads in the dialog's currency,
    // provided the refusal was about reading it; one given for another reason stays. Refusals
    // under no field also stay.
    common::withdraw_mended_refusals(*window, budgets_status, [&](const common::HeldText& held) {
        switch (static_cast<RefusedLineField>(held.field)) {
        case RefusedLineField::category: return chosen;
        case RefusedLineField::amount: return held.mending == common::Mending::reading && amount_reads;
        default: return false;
        }
    });
}

// Each load takes a number, and a reply is applied if no later load has started. Two quick steps
// from March may be loads 5 (April) and 6 (May): April's reply finds 6 and is dropped, even if it
// arrives last.
void BudgetsController::load_month() const {
    const std::uint64_t number = ++state_->load_requests;
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // "The current month" is the one of the day the page opens, which may come after midnight
    // passed with the program open; a page already on screen keeps the month it shows.
    if (!state_->on_screen && window->get_current_page() == MainWindow::Page::budgets) {
        state_->on_screen = true;
        // A month reached with the arrows is kept. Otherwise a page left in March and opened again
        // in April moves to April, and what was said about March goes with it.
        if (const domain::BudgetMonth current = current_month();
            !state_->month_chosen && !(state_->displayed == current)) {
            leave_month(*window);
            state_->displayed = current;
        }
    }
    // Besides showing the page as busy, this makes actionable return null, so the rows of the
    // previous month cannot be edited, deleted or copied while the new ones are on their way.
    state_->loading = true;
    show_busy(*window, *state_);
    // A held text is left for restate_refusal once the rows arrive; a plain one has no wording to
    // say again and goes now.
    if (common::held_text(*window, budgets_status) == nullptr) window->set_budgets_status_text(QString());
    show_titles(*window, state_->displayed);
    // The month and the currency are read here and copied into the task, which has no window to
    // ask and must not follow a later change of State::displayed.
    context_.runner->spawn([context = context_, database = database_, state = state_, number, month = state_->displayed,
                            currency = main_currency_of(*window)] {
        auto view = application::budget_service::month_view(database, month, currency);
        context.post([view = std::move(view), state, number, month](MainWindow& target) mutable {
            // Returns before touching anything: the loading flag belongs to the newest load, and a
            // pending notice is left for its reply to say.
            if (state->load_requests != number) return;
            // Taken out of the state so that it is said once. A failed load uses it up too, and
            // its own message is shown instead.
            const std::string_view notice = std::exchange(state->notice_after_load, {});
            state->loading = false;
            show_busy(target, *state);
            if (view) {
                // Set before apply_view, which labels what it stores with State::displayed.
                state->displayed = month;
                apply_view(target, *state, std::move(*view));
                // A notice takes precedence over a held refusal. With neither, the empty notice
                // clears the line.
                if (notice.empty() && (common::held_text(target, budgets_status) != nullptr ||
                                       !common::held_refusals(target, budgets_status).empty())) {
                    restate_refusal(target);
                } else {
                    target.set_budgets_status_text(text_of(notice));
                }
                // Checked against the month just applied, and after the status line is settled, so
                // that the message about the missing line is the one that remains.
                if (state->dialog && target.get_budget_line_dialog_open() &&
                    edits_a_line_absent_from(*state->dialog, *state->shown)) {
                    close_dialog_of_gone_line(target, *state);
                }
            } else if (view.error().kind() == ApplicationError::Kind::HouseholdNotFound) {
                state->displayed = month;
                apply_empty_month(target, *state);
                target.set_budgets_status_text(QString());
            } else {
                // The rows on screen stay, under their own month's title.
                if (state->shown) {
                    // Going back to the month of the rows keeps the arrows in step with them: if
                    // April fails to load over March, the next press forward asks for April again,
                    // not May. When no month has been shown yet, the requested one stays.
                    state->displayed = state->shown->month;
                    show_titles(target, state->shown->month);
                }
                target.set_budgets_status_text(text_of(load_failed_text));
            }
        });
    });
}

// Steps from the month asked for, not the one on screen, so quick presses add up: two presses
// forward from March ask for May although April may not have arrived.
void BudgetsController::step_month(int delta) const {
    if (MainWindow* const window = context_.window_here()) leave_month(*window);
    state_->displayed = stepped(state_->displayed, delta);
    state_->month_chosen = true;
    load_month();
}

void BudgetsController::show_current_month() const {
    if (MainWindow* const window = context_.window_here()) leave_month(*window);
    state_->displayed = current_month();
    // Gives up the pinned month, so that the page follows the calendar again when it is next
    // opened.
    state_->month_chosen = false;
    load_month();
}

void BudgetsController::new_line() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const ShownMonth* const shown = actionable(*state_);
    if (shown == nullptr) return;
    // Groups that already have a group line this month are not offered again. Per-category lines
    // are not counted.
    std::vector<std::string> budgeted;
    for (const auto& line : shown->group_lines) budgeted.push_back(line.group_key);
    const DataLanguage language = language_of(*window);
    const auto groups = new_line_choices(shown->categories, budgeted, language);
    if (groups.empty()) return refuse_on_page(*window, nothing_left_text, RefusedLineField::new_line);
    // Neither a category nor a line id marks the dialog as a new line, for save_line as for
    // reword_line_choices.
    LineDialog dialog{0, shown->month, shown->currency, {}, std::nullopt, std::nullopt};
    std::vector<QString> choices{text_of(choice_placeholder(language))};
    // Key and name are pushed together, after the placeholder: the key at position 0 is choice 1.
    for (const auto& group : groups) {
        dialog.group_keys.push_back(group.key);
        choices.push_back(text_of(group.name));
    }
    open_dialog(*window, *state_, std::move(dialog), std::move(choices), 0, QString(), QString());
}

// Looks for the id among the group lines, then among the per-category ones. An id that does not
// parse or is in neither list opens nothing. The dialog offers the one name with index 1 chosen,
// so the line keeps its group or category and its amount is what can change.
void BudgetsController::edit_line(const QString& line_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const ShownMonth* const shown = actionable(*state_);
    if (shown == nullptr) return;
    const auto id = parse_id(line_id);
    if (!id) return;
    const DataLanguage language = language_of(*window);
    const QString placeholder = text_of(choice_placeholder(language));
    const auto group = std::ranges::find_if(shown->group_lines, [&](const auto& line) { return line.id == *id; });
    if (group != shown->group_lines.end()) {
        LineDialog dialog{0, shown->month, shown->currency, {group->group_key}, std::nullopt, group->id};
        const std::string name =
            application::category_display::group_display_name_by_key(group->group_key, shown->categories, language);
        open_dialog(
            *window, *state_, std::move(dialog), {placeholder, text_of(name)}, 1, line_id,
            text_of(format::format_amount_for_field(group->planned.amount_minor, group->planned.currency.code())));
        return;
    }
    const auto legacy = std::ranges::find_if(shown->legacy_lines, [&](const auto& line) { return line.id == *id; });
    if (legacy == shown->legacy_lines.end()) return;
    const auto category = std::ranges::find_if(
        shown->categories, [&](const domain::Category& c) { return c.id() == legacy->category_id; });
    // Without its category the line has no name to show, so no dialog opens.
    if (category == shown->categories.end()) return;
    const std::string name = legacy_line_name(*category, shown->categories, language);
    // The category id takes the place of group keys and sends the save to set_category_budget.
    LineDialog dialog{0, shown->month, shown->currency, {}, legacy->category_id, legacy->id};
    open_dialog(
        *window, *state_, std::move(dialog), {placeholder, text_of(name)}, 1, line_id,
        text_of(format::format_amount_for_field(legacy->planned.amount_minor, legacy->planned.currency.code())));
}

// Checks the choice, then the amount, and stops at the first that fails, with the dialog left
// open. The saving flag goes up after both, so a refused press does not block the next one.
void BudgetsController::save_line(int choice, const QString& amount) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || state_->saving || !state_->dialog || !window->get_budget_line_dialog_open()) return;
    const LineDialog& dialog = *state_->dialog;
    const bool legacy = dialog.category_id.has_value();
    // Three group keys accept choices 1 to 3; 0 is the placeholder and 4 is out of range. A
    // per-category dialog has no keys, hence its own test for 1. The indexing by choice - 1
    // further down relies on this check.
    const bool chosen =
        choice >= 1 && (legacy ? choice == 1 : static_cast<std::size_t>(choice) <= dialog.group_keys.size());
    if (!chosen) {
        return refuse(
            *window, [](DataLanguage) { return std::string{no_choice_text}; }, RefusedLineField::category);
    }
    auto planned =
        common::read_amount_field(common::AmountField::budget_line_amount, amount.toStdString(), dialog.currency);
    if (!planned) {
        return refuse(
            *window,
            [code = dialog.currency.code(), fault = planned.error()](DataLanguage language) {
                return common::amount_fault_refusal(common::AmountField::budget_line_amount, fault, language, code);
            },
            RefusedLineField::amount);
    }
    state_->saving = true;
    show_busy(*window, *state_);
    // The press passed the dialog's own checks: the service judges every field anew.
    common::clear_held_line(*window, budgets_status);
    std::optional<std::string> group_key;
    if (!legacy) group_key = dialog.group_keys[static_cast<std::size_t>(choice - 1)];
    // Everything is copied out of the dialog, which may be closed or replaced while the save runs.
    // Either the category or the group key is set, never both, and an edited id without value
    // means a new line.
    context_.runner->spawn([context = context_, database = database_, state = state_, opening = dialog.opening,
                            month = dialog.month, category = dialog.category_id, group_key = std::move(group_key),
                            edited = dialog.line_id, planned = std::move(*planned)] {
        auto saved = category
                         ? application::budget_service::set_category_budget(database, month, *category, planned, edited)
                         : application::budget_service::set_group_budget(database, month, *group_key, planned, edited);
        context.post([saved = std::move(saved), state, opening](MainWindow& target) {
            state->saving = false;
            show_busy(target, *state);
            const bool same_opening = state->dialog && state->dialog->opening == opening;
            if (!saved && saved.error().kind() == ApplicationError::Kind::BudgetLineNotFound) {
                if (same_opening)
                    close_dialog_of_gone_line(target, *state);
                else
                    target.set_budgets_status_text(text_of(line_gone_text));
                // The load that follows this change would clear the line. Its reply finds the
                // notice here and says it again.
                state->notice_after_load = line_gone_text;
                refresh::after_change(target, refresh::Change::budgets);
                return;
            }
            if (!saved) {
                return refuse(target, common::service_refusal(saved.error(), save_error_text, line_error_fields));
            }
            // Only the dialog this save started from closes; one opened since stays.
            if (same_opening) {
                state->dialog.reset();
                target.set_budget_line_dialog_open(false);
            }
            refresh::after_change(target, refresh::Change::budgets);
        });
    });
}

// Works for either kind of line. One deletion runs at a time, on the month whose rows are on
// screen, even if the page steps elsewhere before the reply.
void BudgetsController::delete_line(const QString& line_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || state_->deleting) return;
    const ShownMonth* const shown = actionable(*state_);
    if (shown == nullptr) return;
    const auto id = parse_id(line_id);
    // The row can stay on screen between a deletion that landed and the reload; a second press on
    // it is dropped without a message.
    if (id && state_->deleted_line == *id) return;
    // The id is tested before it is read, so one that does not parse gives false for both kinds
    // and ends in the refusal below.
    const bool legacy = id && std::ranges::any_of(shown->legacy_lines, [&](const auto& l) { return l.id == *id; });
    const bool group = id && std::ranges::any_of(shown->group_lines, [&](const auto& l) { return l.id == *id; });
    if (!legacy && !group) {
        // The confirmation has closed: say that nothing was deleted.
        return refuse_on_page(*window, delete_failed_text);
    }
    state_->deleting = true;
    show_busy(*window, *state_);
    window->set_budgets_status_text(QString());
    context_.runner->spawn(
        [context = context_, database = database_, state = state_, month = shown->month, line = *id, legacy] {
            // The two kinds of line are deleted through different service calls, so the kind found
            // on screen is carried into the task.
            auto deleted = legacy ? application::budget_service::delete_line(database, month, line)
                                  : application::budget_service::delete_group_line(database, month, line);
            context.post([deleted = std::move(deleted), state, line](MainWindow& target) {
                state->deleting = false;
                show_busy(target, *state);
                if (!deleted) {
                    return refuse_on_page(target, [error = deleted.error()](DataLanguage) {
                        return std::string{save_failure_text(error, delete_failed_text)};
                    });
                }
                state->deleted_line = line;
                // The user's own deletion closes the dialog on that line; the reload must not
                // report the line as deleted by somebody else.
                if (state->dialog && state->dialog->line_id == line) {
                    state->dialog.reset();
                    target.set_budget_line_dialog_open(false);
                }
                view(target).set_copy_notice(QString());
                refresh::after_change(target, refresh::Change::budgets);
            });
        });
}

// Copies the month whose rows are on screen into the one after it. The earlier message and notice
// are cleared first, so that what is shown afterwards answers this press.
void BudgetsController::copy_month() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || state_->copying) return;
    const ShownMonth* const shown = actionable(*state_);
    // A press after a copy landed is the user's own: it meets the lines that copy wrote and
    // is refused at once, in place of the copy's notice.
    if (shown == nullptr) return;
    state_->copying = true;
    show_busy(*window, *state_);
    window->set_budgets_status_text(QString());
    view(*window).set_copy_notice(QString());
    context_.runner->spawn([context = context_, database = database_, state = state_, month = shown->month] {
        auto copied = application::budget_service::duplicate_to_next_month(database, month);
        context.post([copied = std::move(copied), state](MainWindow& target) {
            state->copying = false;
            show_busy(target, *state);
            if (!copied) {
                // The kind of error also decides which button the refusal stands beside, through
                // copy_error_fields.
                return refuse_on_page(
                    target,
                    [error = copied.error()](DataLanguage language) { return copy_error_text(error, language); },
                    common::field_of(copy_error_fields, copied.error()));
            }
            constexpr common::StatusLine notice_line{&MainWindow::get_budget_month_title,
                                                     &MainWindow::set_budget_month_title};
            // The resulting month is captured by value because the wording outlives this callback.
            common::show_held_text(target, notice_line,
                                   [month = *copied](DataLanguage language) { return copy_notice(month, language); });
            refresh::after_change(target, refresh::Change::budgets);
        });
    });
}

}  // namespace quillmoor::app::controllers
