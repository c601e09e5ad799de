/*
 * Turns the shared PageState into what the window shows about busy forms and refusals, and looks
 * up items of the last load. The refuse() overloads and the helpers built on them end in the one
 * taking a FieldRefusal, which has the wording held together with the current editor session. A
 * later restatement compares that session with the editor's to keep the refusal or let it go.
 */
#include "controllers/net_worth_controller/page_state.hpp"

#include <algorithm>
#include <utility>

#include "controllers/net_worth_controller/handler_helpers.hpp"
#include "controllers/net_worth_controller/net_worth_view.hpp"

namespace quillmoor::app::controllers::net_worth_controller {

using domain::EntityId;

// The flags are combined afresh on each call, so a caller changes its own flag in PageState first
// and then calls this. If a valuation ends while mortgage_read_busy is still set, the liability
// form stays busy.
void PagePart::show_busy(MainWindow& window) const {
    const PageState& state = *state_;
    view(window).set_liability_busy(state.mortgage_read_busy || state.liability_write || state.valuing_liability ||
                                    state.schedule_session.has_value());
    view(window).set_asset_busy(state.creating_asset || state.archiving_asset || state.deleting_asset ||
                                state.valuing_asset);
}

void PagePart::show_busy_here() const {
    if (MainWindow* const window = context_.window_here()) show_busy(*window);
}

void PagePart::show_status(std::string_view message, EditorField field) const {
    if (MainWindow* const window = context_.window_here()) refuse(*window, message, field);
}

void PagePart::refuse(MainWindow& window, std::function<std::string(DataLanguage)> wording, EditorField field) const {
    refuse(window, FieldRefusal{.field = field, .wording = std::move(wording)});
}

void PagePart::refuse(MainWindow& window, const application::ApplicationError& error,
                      std::string (*words)(const application::ApplicationError&, DataLanguage),
                      std::span<const common::ErrorField<EditorField>> fields) const {
    refuse(window, common::service_refusal(error, words, fields));
}

void PagePart::refuse(MainWindow& window, const application::ApplicationError& error,
                      std::string (*words)(const application::ApplicationError&, DataLanguage),
                      EditorField field) const {
    refuse(
        window, [error, words](DataLanguage language) { return words(error, language); }, field);
}

void PagePart::refuse(MainWindow& window, std::string_view text, EditorField field) const {
    // The text is copied because the characters behind a string_view may be gone when the held
    // wording is next used.
    refuse(
        window, [text = std::string(text)](DataLanguage) { return text; }, field);
}

void PagePart::refuse(MainWindow& window, FieldRefusal refusal) const {
    state_->taken_valuation_date.reset();
    // Read before the move below hands the refusal away.
    const EditorField field = refusal.field;
    common::show_held_refusal(window, net_worth_status, std::move(refusal), state_->editor_session);
    // The same text again, now under another field, changes no line.
    window.set_net_worth_refused_field(static_cast<int>(field));
}

void PagePart::refuse_valuation(MainWindow& window, const application::ApplicationError& error,
                                const ValuationKind& kind, domain::CalendarDate day) const {
    // The order matters: refuse() resets taken_valuation_date, so the day is stored after it, and
    // only for the error kind that means the day is taken.
    refuse(window, valuation_refusal(error, kind, day));
    if (error.kind() == kind.date_taken) state_->taken_valuation_date = day;
}

void PagePart::show_refusal(FieldRefusal refusal) const {
    if (MainWindow* const window = context_.window_here()) refuse(*window, std::move(refusal));
}

const common::HeldText* PagePart::held_refusal(const MainWindow& window) const {
    const common::HeldText* const held = common::held_text(window, net_worth_status);
    // Other text on the line, such as a load error, can be held too but is no refusal, so it gives
    // null here.
    return held != nullptr && held->refusal ? held : nullptr;
}

bool PagePart::holds_refusal_of(const MainWindow& window, EditorField field) const {
    // The value none names no field, so asking for it gives false even while a refusal without a
    // field is held.
    return field != EditorField::none && std::ranges::any_of(held_refusals(window), [&](const common::HeldText* held) {
               return static_cast<EditorField>(held->field) == field;
           });
}

std::vector<const common::HeldText*> PagePart::held_refusals(const MainWindow& window) const {
    return common::held_refusals(window, net_worth_status);
}

void PagePart::withdraw_refusal(MainWindow& window, EditorField field) const {
    common::withdraw_refusal(window, net_worth_status, field);
}

bool PagePart::refused_without_owner(MainWindow& window, const std::vector<domain::EntityId>& owners) const {
    if (!owners.empty()) return false;
    refuse(window, fixed_refusal(EditorField::owners, liability_owner_text));
    return true;
}

void PagePart::restate_refusal(MainWindow& window) const {
    const std::vector<const common::HeldText*> held = held_refusals(window);
    if (held.empty()) return;
    // The session is compared as well as the mode: a refusal held in session 4 goes once the
    // editor has moved to session 5, although an editor is open. The first refusal held decides
    // for all of them.
    const bool open =
        view(window).editor_mode() != EditorMode::closed && held.front()->opening == state_->editor_session;
    common::restate_held_text(window, net_worth_status, open);
}

void PagePart::after_own_write(MainWindow& window, refresh::Change change) const {
    // Forgotten before the reload is asked for, because a load leaves a held refusal on the line
    // and restates it at its end.
    common::forget_held_text(window, net_worth_status);
    refresh::after_change(window, change);
}

// The pointer leads into state_->assets and dangles once a load replaces that list, so use it at
// once and do not keep it in a posted closure.
const domain::Asset* PagePart::cached_asset(const EntityId& id) const {
    const auto found = std::ranges::find_if(state_->assets, [&](const auto& asset) { return asset.id() == id; });
    return found == state_->assets.end() ? nullptr : &*found;
}

// Has the same lifetime limit as cached_asset(), here tied to state_->liabilities.
const domain::Liability* PagePart::cached_liability(const EntityId& id) const {
    const auto found =
        std::ranges::find_if(state_->liabilities, [&](const auto& liability) { return liability.id() == id; });
    return found == state_->liabilities.end() ? nullptr : &*found;
}

ValuationTexts PagePart::valuation_texts(const QString& item_id, const QString& date, const QString& amount,
                                         bool asset) const {
    // Stays null when the id does not parse or the last load did not list the item. The texts are
    // returned all the same, so their reader has to handle a missing currency.
    const domain::Currency* currency = nullptr;
    if (const auto id = id_of(item_id); id && asset) {
        if (const domain::Asset* const found = cached_asset(*id)) currency = &found->currency();
    } else if (id) {
        if (const domain::Liability* const found = cached_liability(*id)) currency = &found->currency();
    }
    return {.item_id = item_id, .date = date, .amount = amount, .currency = currency};
}

}  // namespace quillmoor::app::controllers::net_worth_controller
