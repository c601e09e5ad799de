#pragma once

#include <QtCore/QString>

#include "controllers/net_worth_controller/page_state.hpp"
#include "main_window.hpp"

// The editor's forms of a new item: its opening on empty forms, the owners ticked, and the
// refusal of a form's field taken away once that field reads.
namespace quillmoor::app::controllers::net_worth_controller {

class EditorForms : public PagePart {
public:
    using PagePart::PagePart;

    // A new editor session on forms as the window first shows them: what was typed in an
    // editor closed without saving stays behind (its kind and currency too), and a preview or
    // a schedule still running for the editor that was open no longer applies.
    void open_editor() const;
    // Ticks or unticks a person the asset form (or the liability form) shows as an owner.
    void toggle_owner(const QString& person_id, bool asset_form) const;
    // Takes away a refusal of the new asset's, the new debt's or a stored loan's simple terms,
    // or of a valuation, once its field reads.
    void withdraw_mended_form_refusal(MainWindow& window) const;
    // Whether the cause of `refusal`, one the editor holds, is mended.
    [[nodiscard]] bool form_refusal_mended(MainWindow& window, const common::HeldText& refusal) const;
};

}  // namespace quillmoor::app::controllers::net_worth_controller
