#pragma once

#include <string_view>

#include "controllers/recurring_controller/page_state.hpp"
#include "quillmoor/application/recurring_service.hpp"

// The page's lists: the rules and their past and coming occurrences, loaded together with
// the accounts and categories the editor and the forecast offer.
namespace quillmoor::app::controllers::recurring_controller {

inline constexpr std::string_view load_failed_text = "Impossible de charger les échéances.";

class RuleLists : public PagePart {
public:
    using PagePart::PagePart;

    // Loads the page; only the newest load is applied. The editor's and the forecast's
    // choices stay on the accounts they named, and a prefill waiting for the load opens.
    void load_rules() const;
    // The rules and payments of the last load, in the window's language.
    void show_lists(MainWindow& window) const;

private:
    void apply_rules(MainWindow& window, application::recurring_service::RulesPage loaded) const;
};

}  // namespace quillmoor::app::controllers::recurring_controller
