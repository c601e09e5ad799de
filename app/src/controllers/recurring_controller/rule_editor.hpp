#pragma once

#include <QtCore/QString>

#include "controllers/recurring_controller/page_state.hpp"

// The rule editor's openings (new, a listed rule, prefilled from a transaction) and the
// destination and category choices it offers.
namespace quillmoor::app::controllers::recurring_controller {

class RuleEditor : public PagePart {
public:
    using PagePart::PagePart;

    // Opens the editor on a new monthly expense starting today.
    void new_rule() const;
    // Opens the editor on a rule of the last load.
    void edit_rule(const QString& rule_id) const;
    // Shows the page on its list; its load opens the editor prefilled from the transaction.
    void open_rule_from_transaction(const QString& account_id, int direction, const QString& amount,
                                    const QString& label, const QString& category_id, const QString& first_date) const;
    // Opens the editor on the prefill a load was waiting for, if any.
    void open_pending_prefill(MainWindow& window) const;
    // Offers the transfer destinations of the account at `account_index`: the first one is chosen.
    void rebuild_destination_choices(int account_index) const;
    // Offers the categories of `direction` (1 income, else expense), keeping the chosen one by its id.
    void rebuild_category_choices(int direction) const;

private:
    // A new opening of the editor, on a rule that pays a mortgage or not: what the last
    // opening showed (its refusal, a rule's notice) goes with it.
    void begin_opening(MainWindow& window, bool pays_loan) const;
    void open_new_editor(MainWindow& window) const;
};

}  // namespace quillmoor::app::controllers::recurring_controller
