#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "controllers/controller_context.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/international_preferences.hpp"

// The language, regional format and main currency of the data file, changed from the
// general settings. Saves run one at a time; of requests made meanwhile only the last
// is carried out and answered.
namespace quillmoor::app::controllers {

namespace international_preferences {

// The choices' code tables; the index is what the settings' choice boxes hold.
inline constexpr std::array<std::string_view, 5> locale_codes{"fr-FR", "en-US", "es-ES", "pt-PT", "de-DE"};
inline constexpr std::array<std::string_view, 7> main_currency_codes{"EUR", "USD", "GBP", "CHF", "CAD", "BRL", "JPY"};

inline constexpr std::string_view save_failed_text = "Impossible d’enregistrer les préférences.";

// The position of `code` in `table`, 0 for a code not in it.
template <std::size_t N>
[[nodiscard]] constexpr int index_of(const std::array<std::string_view, N>& table, std::string_view code) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == code) return static_cast<int>(i);
    }
    return 0;
}

// The preferences the three indexes name; none for an index outside its table.
[[nodiscard]] std::optional<storage::InternationalPreferences> from_indexes(int language, int locale, int currency);

// What the window itself cannot do: switching the UI language of every window.
struct UiHooks {
    std::function<void(std::string_view language_code)> select_ui_language;
};

// The program's hooks: the process-wide UI language.
[[nodiscard]] UiHooks program_hooks();

}  // namespace international_preferences

class InternationalPreferencesController {
public:
    InternationalPreferencesController(ControllerContext context, storage::Database database,
                                       std::filesystem::path state_file, international_preferences::UiHooks hooks);

    // Installs the handler of save_international_preferences. UI thread.
    void register_callbacks() const;

    // The handler: does nothing for an index out of range; never blocks.
    void save(int language_index, int locale_index, int currency_index) const;

private:
    struct Shared {
        std::atomic<std::uint64_t> requests{0};
        std::mutex save_lock;
    };

    ControllerContext context_;
    storage::Database database_;
    std::filesystem::path state_file_;
    international_preferences::UiHooks hooks_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace quillmoor::app::controllers
