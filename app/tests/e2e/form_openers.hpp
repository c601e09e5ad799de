#pragma once

#include <string>

#include "e2e/end_to_end_support.hpp"

// How the walks that press a form open it and leave it, each from wherever the window stands:
// the page shown through its navigation entry, the form opened by its button, and the window's
// own property waited for at each step, so that the next step acts on what the user sees.
namespace quillmoor::app::e2e::forms {

inline std::string new_transaction() {
    return step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
           step({"click", "new_transaction_button"}) + step({"wait", "editor_mode", "1"});
}
inline std::string new_transfer() {
    return step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
           step({"click", "new_transfer_button"}) + step({"wait", "editor_mode", "2"});
}
inline std::string transaction_closed() {
    return step({"click", "editor_panel/close_button"}) + step({"wait", "editor_mode", "0"});
}
// The stored payment of the loan `loan`, which the transactions list shows under its name.
inline std::string loan_payment(const std::string& loan) {
    return step({"click", "nav_transactions"}) + step({"wait", "transactions_busy", "false"}) +
           step({"click", "*@line_cells[1]*=" + loan}) + step({"wait", "editor_transaction_kind", "2"}) +
           step({"wait_item", "editor_panel/principal_field"}) + step({"wait", "transactions_busy", "false"});
}
inline std::string new_account() {
    return step({"click", "nav_accounts"}) + step({"wait", "accounts_busy", "false"}) +
           step({"click", "new_account_button"}) + step({"wait", "account_editor_mode", "true"});
}
inline std::string account_closed() {
    return step({"click", "editor_panel/cancel_button"}) + step({"wait", "account_editor_mode", "false"});
}
inline std::string reconciliation_closed() {
    return step({"click", "reconciliation_panel/panel_cancel"}) + step({"gone", "reconciliation_panel/panel_cancel"});
}
inline std::string new_rule() {
    return step({"click", "nav_scheduled_payments"}) + step({"wait", "recurring_busy", "false"}) +
           step({"click", "new_rule_button"}) + step({"wait", "rule_editor_mode", "true"});
}
inline std::string rule_closed() {
    return step({"click", "rule_editor/editor_cancel"}) + step({"wait", "rule_editor_mode", "false"});
}
// The budgets page of a month with no line yet: its empty state's button opens the line editor.
inline std::string new_budget_line() {
    return step({"click", "nav_budgets"}) + step({"wait", "budgets_busy", "false"}) +
           step({"click", "budgets_page/empty_state/action"}) + step({"wait", "budget_line_dialog_open", "true"});
}
inline std::string budget_line_closed() {
    return step({"click", "line_editor/cancel_button"}) + step({"wait", "budget_line_dialog_open", "false"});
}
// The net-worth page's management tab, where its items are listed and created.
inline std::string net_worth_management() {
    return step({"click", "nav_net_worth"}) + step({"wait", "net_worth_busy", "false"}) +
           step({"click", "net_worth_page/management_tab"}) + step({"wait", "net_worth_tab_index", "1"});
}
inline std::string new_asset() {
    return net_worth_management() + step({"click", "net_worth_page/add_asset"}) +
           step({"wait", "net_worth_editor_mode", "1"});
}
// The asset listed in `row` (a path under the management tab) archived from its valuations'
// form, which closes on it.
inline std::string asset_archived(const std::string& row) {
    return step({"click", row}) + step({"wait", "net_worth_editor_mode", "2"}) +
           step({"wait", "net_worth_busy", "false"}) + step({"click", "net_worth_editor/archive_item"}) +
           step({"wait", "net_worth_editor_mode", "0"}) + step({"wait", "net_worth_busy", "false"});
}
inline std::string net_worth_editor_closed() {
    return step({"click", "net_worth_editor/close_editor"}) + step({"wait", "net_worth_editor_mode", "0"});
}

}  // namespace quillmoor::app::e2e::forms
