#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/accounts_controller/account_rows.hpp"
#include "controllers/common/followed_proposal.hpp"
#include "controllers/common/held_text.hpp"
#include "controllers/controller_context.hpp"
#include "editor_values.hpp"
#include "quillmoor/application/accounts_overview.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/database.hpp"

// The accounts page: the list with balances, totals and reconciliation gaps, the account
// editor (create, edit, owners, delete), the bank reconciliation panel and the balance
// chart of one currency.
//
// Everything the handlers share lives in one state that only the UI thread touches:
// handlers and posted results both run there. One write (save, delete, recording) runs
// at a time; list loads, editor openings and statement checks are numbered, and only
// the newest of each is shown.
namespace quillmoor::app::controllers {

namespace accounts_controller {

// One row of the list as last shown: what the reconciliation panel's index stands for.
struct ShownAccount {
    domain::EntityId id;
    domain::Currency currency;
};

// Why the editor's currency is locked, as its notice reads it (AccountCurrencyLocks).
enum class CurrencyLockCause : int { QUILLMOOR_ACCOUNT_CURRENCY_LOCKS(QUILLMOOR_ENUMERATOR) };

struct State {
    std::vector<domain::Person> persons;            // as last loaded, display name order
    std::vector<domain::EntityId> selected_owners;  // the editor's ticked persons
    std::vector<ShownAccount> accounts;             // the rows of `accounts`, in order
    std::uint64_t list_requests = 0;                // the newest load's number
    // The page's two parts of its busy state (the window's `accounts_busy`): the list is being
    // read; a save, deletion or recording is running.
    bool list_busy = false;
    bool writing = false;
    // The last account deleted: a second click landing after the first one's result finds
    // it gone, and must not be refused over the first click's success.
    std::optional<domain::EntityId> deleted_account;
    std::uint64_t editor_openings = 0;              // every opening of the editor (new or loaded)
    std::uint64_t checks = 0;                       // the newest statement check's number
    std::optional<domain::EntityId> panel_account;  // the account the panel checks and records
    std::uint64_t history_requests = 0;             // the newest opening of the history view
    std::uint64_t chart_requests = 0;               // the newest balance chart load
    // The last load's failure, the page's own message: closing the editor shows it again,
    // while an editor's refusal goes with the editor.
    std::optional<std::string> load_failure;
    // The last overview shown: its rows are composed again from it at a change of language.
    std::optional<application::accounts_overview::AccountsOverview> overview;
    // The type of the account whose history is shown: its label is written again at a change
    // of language, the view staying open through a visit to another page.
    std::optional<domain::AccountType> history_type;
    // The opening balance a new account's editor proposes (zero in its currency's decimals),
    // none while the editor shows a stored account: proposed again as the currency changes,
    // until the user types another.
    common::FollowedProposal opening_proposal;
};

// Puts a text on the system clipboard.
using CopyText = std::function<void(const QString&)>;

}  // namespace accounts_controller

class AccountsController {
public:
    AccountsController(ControllerContext context, storage::Database database,
                       std::function<domain::CalendarDate()> today, accounts_controller::CopyText copy_text);

    // Installs every handler of the accounts page and sets the statement date to today.
    // Nothing without the window.
    void register_callbacks() const;

    void load_accounts() const;
    void new_account() const;
    void edit_account(const QString& account_id) const;
    void save_account(const QString& name, const QString& currency_code, const QString& opening_balance, int type_index,
                      const QString& iban) const;
    void delete_account(const QString& account_id) const;
    void toggle_owner(const QString& person_id) const;
    // Takes the editor's refusal away once the field it names holds what it asked for.
    void withdraw_mended_refusal() const;
    void copy_iban() const;
    void open_reconciliation(const QString& account_id) const;
    // Checks the typed statement. Asked (`asked`, the panel's "Calculer l’écart"), a date or
    // balance that does not read is refused under its field; following an edit (the date typed,
    // the account chosen) it is refused only while an earlier press's refusal still stands.
    void check_statement(const QString& statement_date, int account_row, const QString& statement_balance,
                         bool asked = true) const;
    void add_reconciliation(const QString& statement_date, int account_row, const QString& statement_balance) const;
    void open_account_history(const QString& account_id) const;
    // The balance chart of the chosen currency over the chosen period; also asked by
    // every list load. Only the newest request's result is shown.
    void load_balance_chart() const;

private:
    ControllerContext context_;
    storage::Database database_;
    std::function<domain::CalendarDate()> today_;
    accounts_controller::CopyText copy_text_;
    std::shared_ptr<accounts_controller::State> state_ = std::make_shared<accounts_controller::State>();
};

}  // namespace quillmoor::app::controllers
