#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/common/held_text.hpp"
#include "controllers/controller_context.hpp"
#include "controllers/error_message.hpp"
#include "editor_values.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/storage/database.hpp"

// The users section of the settings: the household's persons, adding one, deleting one.
// One addition or deletion runs at a time, and its list is what the section shows: a list
// read before or while it ran arrives with a number that no longer counts, so a late empty
// list never sends the window back to the first-user form.
namespace quillmoor::app::controllers {

namespace household_controller {

inline constexpr std::string_view name_length_text = "Saisissez un nom d'utilisateur de 1 à 100 caractères.";
inline constexpr std::string_view name_taken_text = "Un utilisateur porte déjà ce nom. Choisissez-en un autre.";
inline constexpr std::string_view last_person_text = "Quillmoor doit conserver au moins un utilisateur.";
inline constexpr std::string_view not_found_text = "Cet utilisateur est introuvable.";
inline constexpr std::string_view in_use_text =
    "Cet utilisateur possède des comptes ou des éléments de patrimoine : confiez-les à un autre utilisateur ou "
    "supprimez-les d’abord.";
inline constexpr std::string_view update_failed_text = "Impossible de mettre à jour les utilisateurs. Réessayez.";

// The section's error line for a failed operation.
[[nodiscard]] std::string error_text(const application::ApplicationError& error, DataLanguage language);
// Whether trying again can mend the failure: not a refusal of what was asked (an invalid
// name, the last user, one unknown or still an owner), which stays whatever the retry.
[[nodiscard]] bool retry_can_mend(const application::ApplicationError& error);

// What the users section refuses of a typed name, under the name's field: empty or too long,
// or read alike another user's. The window's one holder of refusals holds it with that field
// (`show_held_refusal`), so that a reload of the list (a visit to another tab and back) says it
// again; it goes once the name is mended or its form closes.
enum class UserNameRefusal : int { QUILLMOOR_USER_NAME_REFUSALS(QUILLMOOR_ENUMERATOR) };

// The field of the users section a refusal stands under: the name typed in the add-user or the
// first-user form; `none` for what the line says of the list or of a deletion.
enum class PersonsRefusedField : int { none = 0, name = 1 };

// The refusal of the name that `error` is, if it is one.
[[nodiscard]] std::optional<UserNameRefusal> name_refusal_of(const application::ApplicationError& error);
// Its French source text, which the window words in its language.
[[nodiscard]] std::string_view name_refusal_text(UserNameRefusal refusal);
// Whether `typed` no longer has the fault of the held refusal `held`, which refused `refused`:
// told by the field it stands under and the kind of the service's refusal, whatever language
// it is worded in. A refusal under no name field is not the name's to mend.
[[nodiscard]] bool name_mended(const common::HeldText& held, std::string_view refused, std::string_view typed);

using PersonsOutcome = application::Result<std::vector<domain::Person>>;

}  // namespace household_controller

class HouseholdController {
public:
    HouseholdController(ControllerContext context, storage::Database database);

    // Installs the handlers of load_household_persons, add_person and delete_person. Call
    // on the UI thread while the window exists.
    void register_callbacks() const;

    void load_persons() const;
    void add_person(const QString& display_name) const;
    void delete_person(const QString& person_id) const;

private:
    // Touched on the UI thread only: by the handlers and by the posted results.
    struct Sequence {
        // Number of the latest load; only its result is shown.
        std::uint64_t latest_load = 0;
        // Moves when a write starts and when its result is shown: a load that saw another
        // value was read before that write's list and is dropped.
        std::uint64_t write_epoch = 0;
        bool writing = false;
        // What the last successes left: the name field an addition emptied (its form closed)
        // and the person deleted. The second click of a double click can land after
        // the first click's result; it then adds or deletes nothing and is not refused.
        bool name_emptied = false;
        std::optional<domain::EntityId> deleted;
        // The name the last addition was refused for, which its held refusal judges the
        // name typed since against.
        std::string refused_name;
    };

    // Marks the section busy, when the window is here.
    void begin() const;
    // Starts a write unless one runs; false when refused.
    bool begin_write() const;

    ControllerContext context_;
    storage::Database database_;
    std::shared_ptr<Sequence> sequence_ = std::make_shared<Sequence>();
};

}  // namespace quillmoor::app::controllers
