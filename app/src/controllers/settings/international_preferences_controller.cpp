#include "controllers/settings/international_preferences_controller.hpp"

#include <QtCore/QString>

#include "app_state.hpp"
#include "quillmoor/application/international_preferences_service.hpp"
#include "text_of.hpp"
#include "ui_language.hpp"

namespace quillmoor::app::controllers {

namespace international_preferences {

std::optional<storage::InternationalPreferences> from_indexes(int language, int locale, int currency) {
    const auto language_code = app_state::language_code(language);
    if (!language_code || locale < 0 || locale >= static_cast<int>(locale_codes.size()) || currency < 0 ||
        currency >= static_cast<int>(main_currency_codes.size())) {
        return std::nullopt;
    }
    return storage::InternationalPreferences::create(*language_code, locale_codes[static_cast<std::size_t>(locale)],
                                                     main_currency_codes[static_cast<std::size_t>(currency)]);
}

UiHooks program_hooks() {
    return UiHooks{[](std::string_view code) { (void)select_ui_language(text_of(code)); }};
}

}  // namespace international_preferences

namespace {

struct SaveOutcome {
    bool saved = false;
    storage::InternationalPreferences requested;
    // The values in the file after a failed save, when they could be read.
    std::optional<storage::InternationalPreferences> stored;
};

}  // namespace

using namespace international_preferences;

InternationalPreferencesController::InternationalPreferencesController(ControllerContext context,
                                                                       storage::Database database,
                                                                       std::filesystem::path state_file, UiHooks hooks)
    : context_(std::move(context)), database_(std::move(database)), state_file_(std::move(state_file)),
      hooks_(std::move(hooks)) {}

void InternationalPreferencesController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    window->on_save_international_preferences(
        [self = *this](int language, int locale, int currency) { self.save(language, locale, currency); });
}

void InternationalPreferencesController::save(int language_index, int locale_index, int currency_index) const {
    auto requested = from_indexes(language_index, locale_index, currency_index);
    if (!requested) return;
    const std::uint64_t request = ++shared_->requests;
    context_.runner->spawn([context = context_, database = database_, state_file = state_file_, hooks = hooks_,
                            shared = shared_, requested = std::move(*requested), request] {
        // The data file and the state file take one request's values at a time, in the order
        // of the requests, and a failure reads back what this save left.
        const std::lock_guard lock{shared->save_lock};
        // A newer request was made while this one waited: it replaces this one.
        if (shared->requests.load() != request) return;
        SaveOutcome outcome{false, requested, std::nullopt};
        outcome.saved = application::international_preferences_service::save(database, requested).has_value() &&
                        app_state::set_language(state_file, requested.language()).has_value();
        if (!outcome.saved) {
            if (auto stored = application::international_preferences_service::load(database)) {
                outcome.stored = std::move(*stored);
            }
        }
        context.post([outcome = std::move(outcome), hooks, shared, request](MainWindow& window) {
            if (shared->requests.load() != request) return;
            if (outcome.saved) {
                // The indexes already show the choice; the regional format waits for the next start.
                if (hooks.select_ui_language) hooks.select_ui_language(outcome.requested.language());
                window.set_main_currency(text_of(outcome.requested.main_currency().code()));
                window.set_preferences_error_text(QString());
                return;
            }
            window.set_preferences_error_text(text_of(save_failed_text));
            if (!outcome.stored) return;
            // What the file holds applies whole, the catalogue of its language included, so
            // the texts the controllers build and the translated interface never differ.
            window.set_language_index(app_state::language_index(outcome.stored->language()));
            window.set_regional_format_choice(index_of(locale_codes, outcome.stored->locale()));
            window.set_currency_index(index_of(main_currency_codes, outcome.stored->main_currency().code()));
            window.set_main_currency(text_of(outcome.stored->main_currency().code()));
            if (hooks.select_ui_language) hooks.select_ui_language(outcome.stored->language());
        });
    });
}

}  // namespace quillmoor::app::controllers
