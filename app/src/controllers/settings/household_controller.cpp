/*
 * Shows the household's persons and runs their addition and deletion from the settings. Handlers
 * installed on the window start tasks on the runner, and the posted results update the window.
 * Copies of the controller share one Sequence, which lets one write run at a time and tells late
 * lists from current ones. A refusal of the typed name is held by the window's common text holder,
 * so it outlasts a reload until the name is mended, the form closes or an addition succeeds.
 */
#include "controllers/settings/household_controller.hpp"

#include "controllers/common/held_text.hpp"
#include "controllers/error_message.hpp"
#include "controllers/refresh.hpp"

#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace household_controller {

// Shared save failures are worded first. A Domain error counts as a name refusal only when
// name_refusal_of recognises it; otherwise it gets the general update sentence.
std::string error_text(const application::ApplicationError& error, DataLanguage /*language*/) {
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    using Kind = application::ApplicationError::Kind;
    switch (error.kind()) {
    case Kind::Domain:
    case Kind::PersonNameTaken: {
        const auto refusal = name_refusal_of(error);
        return std::string{refusal ? name_refusal_text(*refusal) : update_failed_text};
    }
    case Kind::LastPerson: return std::string{last_person_text};
    case Kind::PersonNotFound: return std::string{not_found_text};
    case Kind::PersonInUse: return std::string{in_use_text};
    default: return std::string{update_failed_text};
    }
}

// The listed kinds refuse the request itself. Any kind not listed is taken as retryable, so a new
// kind of refusal needs its own case here.
bool retry_can_mend(const application::ApplicationError& error) {
    using Kind = application::ApplicationError::Kind;
    switch (error.kind()) {
    case Kind::Domain:
    case Kind::LastPerson:
    case Kind::PersonNotFound:
    case Kind::PersonInUse:
    case Kind::PersonNameTaken: return false;
    default: return true;
    }
}

// A taken name is known by the error's kind, a bad length by the domain detail, which is tested
// before it is read. An empty result tells apply_added_person to treat the failure as an ordinary
// error.
std::optional<UserNameRefusal> name_refusal_of(const application::ApplicationError& error) {
    if (error.kind() == application::ApplicationError::Kind::PersonNameTaken) return UserNameRefusal::taken;
    if (error.domain_error() && error.domain_error()->kind() == domain::DomainError::Kind::InvalidPersonName) {
        return UserNameRefusal::length;
    }
    return std::nullopt;
}

std::string_view name_refusal_text(UserNameRefusal refusal) {
    return refusal == UserNameRefusal::taken ? name_taken_text : name_length_text;
}

// The rule depends on why the name was refused. A taken name is mended once the typed one no
// longer reads alike the refused one; any other refusal of the name is mended once the typed one
// passes checked_name.
bool name_mended(const common::HeldText& held, std::string_view refused, std::string_view typed) {
    if (static_cast<PersonsRefusedField>(held.field) != PersonsRefusedField::name) return false;
    if (held.kind == common::ErrorKind{application::ApplicationError::Kind::PersonNameTaken}) {
        return !domain::names_read_alike(typed, refused);
    }
    return domain::checked_name(typed, domain::DomainError::Kind::InvalidPersonName, domain::max_name_chars)
        .has_value();
}

namespace {

constexpr common::StatusLine persons_status{&MainWindow::get_persons_status_text, &MainWindow::set_persons_status_text};

// The section's line with nothing to report: the held refusal of the name, if it still stands,
// said again; otherwise nothing.
void say_quiet_status(MainWindow& window) {
    const common::HeldText* const held = common::held_text(window, persons_status);
    if (held != nullptr && held->refusal) {
        common::restate_held_text(window, persons_status);
    } else {
        common::clear_held_line(window, persons_status);
    }
}

// Shows a list that was read successfully and ends the busy state. An empty list sets
// persons_required and takes the window to the users section, so a stale empty list must be
// dropped before it gets here.
void show_persons(MainWindow& window, const std::vector<domain::Person>& persons) {
    window.set_persons_busy(false);
    window.set_persons_refused_id(QString());
    say_quiet_status(window);
    window.set_persons_status_retry(false);
    std::vector<PersonData> rows;
    rows.reserve(persons.size());
    for (const auto& person : persons) {
        rows.push_back(PersonData{text_of(person.id().to_string()), text_of(person.display_name())});
    }
    window.set_persons(std::move(rows));
    window.set_persons_required(persons.empty());
    if (persons.empty()) {
        window.set_current_page(MainWindow::Page::settings);
        window.set_settings_section(MainWindow::SettingsSection::users);
    }
}

// The error is copied into the callback, so wording the text does not depend on the outcome still
// being alive.
void show_error(MainWindow& window, const application::ApplicationError& error) {
    window.set_persons_busy(false);
    window.set_persons_refused_id(QString());
    common::show_held_text(window, persons_status,
                           [error](DataLanguage language) { return error_text(error, language); });
    window.set_persons_status_retry(retry_can_mend(error));
}

void apply_persons_result(MainWindow& window, const PersonsOutcome& outcome) {
    if (outcome) {
        show_persons(window, *outcome);
    } else {
        show_error(window, outcome.error());
    }
}

// Ends an addition. A refused name is held under its field with no retry offered, other failures
// go to show_error, and a success closes the form before showing the new list.
void apply_added_person(MainWindow& window, const PersonsOutcome& outcome, std::string& refused_name,
                        std::string_view typed) {
    if (!outcome) {
        // The form and the typed name stay, so the name can be corrected.
        const auto refusal = name_refusal_of(outcome.error());
        if (!refusal) return show_error(window, outcome.error());
        // Kept for name_mended, which compares later typing with this name when it was refused as
        // taken.
        refused_name = std::string{typed};
        window.set_persons_busy(false);
        window.set_persons_refused_id(QString());
        const std::string_view text = name_refusal_text(*refusal);
        auto held = common::sentence_refusal(PersonsRefusedField::name, text);
        // The kind must be set before the refusal is held: name_mended reads it to tell a taken
        // name from one of bad length.
        held.kind = common::kind_of(outcome.error());
        common::show_held_refusal(window, persons_status, std::move(held));
        window.set_persons_status_retry(false);
        return;
    }
    // Cleared before show_persons, whose quiet status would otherwise say a still held refusal
    // again.
    common::clear_held_line(window, persons_status);
    // Read before show_persons, which resets the flag. For the first person it is true here and
    // false after the list of one is shown, and the dashboard still opens.
    const bool was_first = window.get_persons_required();
    window.set_add_person_form_open(false);
    window.set_new_person_name(QString());
    show_persons(window, *outcome);
    refresh::after_change(window, refresh::Change::persons);
    // The first person opens the rest of the program: it starts on the dashboard.
    if (was_first) refresh::show_page(window, MainWindow::Page::dashboard);
}

// A deletion refused for the user itself (still an owner, the last one) is said under that
// user's row, beside the button that asked for it.
void apply_deleted_person(MainWindow& window, const PersonsOutcome& outcome, const domain::EntityId& id) {
    // Must run before the id is set below: both of its outcomes clear the refused id, and so does
    // the handler on the status text.
    apply_persons_result(window, outcome);
    if (outcome) {
        refresh::after_change(window, refresh::Change::persons);
        return;
    }
    using Kind = application::ApplicationError::Kind;
    const Kind kind = outcome.error().kind();
    if (kind == Kind::PersonInUse || kind == Kind::LastPerson) window.set_persons_refused_id(text_of(id.to_string()));
}

}  // namespace
}  // namespace household_controller

using namespace household_controller;

HouseholdController::HouseholdController(ControllerContext context, storage::Database database)
    : context_(std::move(context)), database_(std::move(database)) {}

void HouseholdController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // Each handler holds a copy of the controller, but the copies share sequence_ by pointer, so
    // they see the same counters and flags.
    const HouseholdController self = *this;
    // The add form's refusal and typed name belong to it: closing the form takes them away,
    // so that it opens again empty.
    QObject::connect(window, &MainWindow::add_person_form_open_changed, window, [window] {
        if (window->get_add_person_form_open()) return;
        common::clear_held_line(*window, persons_status);
        window->set_new_person_name(QString());
    });
    // The name's refusal goes once the name typed is mended, not at the next press.
    QObject::connect(window, &MainWindow::new_person_name_changed, window, [window, sequence = sequence_] {
        const std::string typed = window->get_new_person_name().toStdString();
        common::withdraw_mended_refusals(*window, persons_status, [&](const common::HeldText& held) {
            return name_mended(held, sequence->refused_name, typed);
        });
    });
    // A refusal of a user's deletion is said under that user's row while the line says it:
    // any other word of the line (a reload, another action) takes it away.
    QObject::connect(window, &MainWindow::persons_status_text_changed, window,
                     [window] { window->set_persons_refused_id(QString()); });
    window->on_load_household_persons([self] { self.load_persons(); });
    window->on_add_person([self](const QString& name) { self.add_person(name); });
    window->on_delete_person([self](const QString& id) { self.delete_person(id); });
}

// The quiet status removes an old error or message when work starts, yet keeps a held refusal of
// the typed name.
void HouseholdController::begin() const {
    if (MainWindow* const window = context_.window_here()) {
        window->set_persons_busy(true);
        say_quiet_status(*window);
    }
}

// A true result must be followed by a posted result that resets writing, as both writers do. Until
// then further writes are turned away.
bool HouseholdController::begin_write() const {
    if (sequence_->writing) return false;
    sequence_->writing = true;
    // Moving the epoch here outdates the loads already running.
    ++sequence_->write_epoch;
    begin();
    return true;
}

// Takes both numbers before spawning, to compare them on arrival. A load started at epoch 4 is
// dropped if a write has since moved it to 5, or to 6 on ending.
void HouseholdController::load_persons() const {
    const std::uint64_t load = ++sequence_->latest_load;
    const std::uint64_t epoch = sequence_->write_epoch;
    begin();
    context_.runner->spawn([context = context_, database = database_, sequence = sequence_, load, epoch] {
        PersonsOutcome outcome = application::household_service::list_persons(database);
        context.post([outcome = std::move(outcome), sequence, load, epoch](MainWindow& window) {
            // A newer load answers for itself; a write's own list answers for this one.
            if (sequence->latest_load != load || sequence->write_epoch != epoch || sequence->writing) return;
            apply_persons_result(window, outcome);
        });
    });
}

// The early return catches the second click after a success. With the form open again, a blank
// name goes on to the service like any other.
void HouseholdController::add_person(const QString& display_name) const {
    // The form the last addition closed and emptied, not opened again: nothing to add.
    if (sequence_->name_emptied && display_name.trimmed().isEmpty()) {
        const MainWindow* const window = context_.window_here();
        if (window == nullptr || !window->get_add_person_form_open()) return;
    }
    if (!begin_write()) return;
    // Reset only once the write has begun, so a call turned away leaves the mark of the last
    // success in place.
    sequence_->name_emptied = false;
    context_.runner->spawn(
        [context = context_, database = database_, sequence = sequence_, name = display_name.toStdString()] {
            auto added = application::household_service::add_person(database, name);
            // A failed insert does not read the list again.
            PersonsOutcome outcome = added ? application::household_service::list_persons(database)
                                           : PersonsOutcome{std::unexpect, std::move(added.error())};
            context.post([outcome = std::move(outcome), sequence, name](MainWindow& window) {
                sequence->writing = false;
                // This second move outdates loads started while the write ran. They took the epoch
                // set by begin_write and would otherwise match again now that writing is false.
                ++sequence->write_epoch;
                sequence->name_emptied = outcome.has_value();
                apply_added_person(window, outcome, sequence->refused_name, name);
            });
        });
}

void HouseholdController::delete_person(const QString& person_id) const {
    const auto id = domain::EntityId::parse(person_id.toStdString());
    if (!id) {
        // A malformed identifier never reaches the data file, and the busy flag stays.
        if (MainWindow* const window = context_.window_here()) {
            window->set_persons_status_text(text_of(not_found_text));
            window->set_persons_status_retry(false);
        }
        return;
    }
    // The last deleted id is tested first, so a repeated click neither starts a write nor shows a
    // not found error for a person just removed.
    if (sequence_->deleted == *id || !begin_write()) return;
    context_.runner->spawn([context = context_, database = database_, sequence = sequence_, id = *id] {
        auto deleted = application::household_service::delete_person(database, id);
        PersonsOutcome outcome = deleted ? application::household_service::list_persons(database)
                                         : PersonsOutcome{std::unexpect, std::move(deleted.error())};
        context.post([outcome = std::move(outcome), sequence, id](MainWindow& window) {
            sequence->writing = false;
            ++sequence->write_epoch;
            // Recorded only on success: after a refusal, such as a person who still owns accounts,
            // the same deletion can be asked again.
            if (outcome) sequence->deleted = id;
            apply_deleted_person(window, outcome, id);
        });
    });
}

}  // namespace quillmoor::app::controllers
