/*
 * Opens a stored transaction in the editor from its id. A row already listed is opened at once;
 * otherwise it is read in a background task and the result is posted back to the window. A
 * standard transaction first fills the form in a locked state, then a second task finds out how
 * far it may be changed and posts that answer. Both tasks carry the value of the editor_opening
 * counter from when they were started, and an answer is dropped if the counter has moved since.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "controllers/transactions_controller.hpp"
#include "controllers/transactions_controller/transaction_rows.hpp"
#include "format.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/household_repository.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
#include "quillmoor/storage/transaction_repository_recurring.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {

std::string opening_failed_text(int language) {
    constexpr std::array<std::string_view, 5> words{
        "Impossible de charger cette opération. Ouvrez-la de nouveau pour réessayer.",
        "This transaction could not be loaded. Open it again to retry.",
        "No se pudo cargar esta operación. Ábrala de nuevo para reintentarlo.",
        "Não foi possível carregar esta operação. Abra-a de novo para tentar outra vez.",
        "Diese Buchung konnte nicht geladen werden. Öffnen Sie sie erneut, um es nochmals zu versuchen."};
    // Language 4 picks the last text, while 5 or -1 falls back to the first, so the index stays
    // inside the array.
    return std::string{words[language >= 1 && language <= 4 ? static_cast<std::size_t>(language) : 0]};
}

}  // namespace transactions_controller

using namespace transactions_controller;

namespace {

namespace repository = storage::transaction_repository;
using State = repository::PostedOccurrenceState;

application::Result<domain::Household> read_household(const storage::Database& database) {
    auto household = storage::household_repository::current_household(database);
    if (!household) return std::unexpected(household.error());
    // A data file without a household is turned into an error, so callers have only two outcomes
    // to handle: a household or a failure.
    if (!*household) return std::unexpected(application::ApplicationError{application::ApplicationError::Kind::HouseholdNotFound});
    return std::move(**household);
}

// What the editor learns of a stored transaction off the UI thread: where its posting
// stands and, for a correctable scheduled payment or a mortgage payment, the context its
// correction needs.
struct ProtectionLoad {
    application::Result<State> posting;
    // Two levels to tell apart: an empty optional means the step did not apply, a held error means
    // it was tried and failed. The same goes for `payment`.
    std::optional<application::Result<LoadedTransaction>> correction;
    std::optional<application::Result<storage::MortgagePaymentRecord>> payment;
};

// Reads the context for correcting a scheduled payment, and succeeds only if the stored row still
// equals the one listed. The version is read on both sides of the row, so a correction landing
// between the reads shows up as two different versions.
application::Result<LoadedTransaction> read_correction(const storage::Database& database,
                                                       const domain::Household& household,
                                                       const domain::StandardTransaction& listed) {
    const domain::EntityId& id = listed.header().id();
    auto before = repository::correction_version(database, household.id(), id);
    if (!before) return std::unexpected(before.error());
    auto stored = repository::get_standard_transaction(database, household, id);
    if (!stored) return std::unexpected(stored.error());
    // The read succeeded but found no row, for example because the transaction was deleted after
    // the list was loaded.
    if (!*stored) return std::unexpected(application::ApplicationError{application::ApplicationError::Kind::TransactionNotFound});
    auto after = repository::correction_version(database, household.id(), id);
    if (!after) return std::unexpected(after.error());
    // A correction in between, or any change since the list was read, would correct
    // something other than what the user sees.
    if (*before != *after || **stored != listed) {
        return std::unexpected(application::ApplicationError{application::ApplicationError::Kind::RecurringTransactionConflict});
    }
    // The version goes along with the row it was checked against, so the loaded context describes
    // exactly what the editor shows.
    return LoadedTransaction{.transaction_id = id,
                             .save_value = static_cast<std::uint64_t>(after->version),
                             .recurring_rule_id = after->recurring_rule_id,
                             .occurrence_date = after->occurrence_date,
                             .listed = listed};
}

ProtectionLoad load_protection(const storage::Database& database, const domain::StandardTransaction& listed) {
    auto household = read_household(database);
    if (!household) {
        // Without a household nothing else can be looked up. The error is stored as the posting,
        // which protection_of turns into the locked state.
        return {.posting = std::unexpected(household.error()), .correction = std::nullopt, .payment = std::nullopt};
    }
    ProtectionLoad load{.posting = repository::posted_occurrence_context(database, household->id(), listed.header().id()),
                        .correction = std::nullopt, .payment = std::nullopt};
    // A transaction of no schedule is still protected by a reconciliation of its account.
    if (load.posting && *load.posting == State::NotPosted) {
        auto reconciled = repository::has_reconciled_entry(database, household->id(), listed.header().id());
        if (!reconciled) {
            // The failure replaces NotPosted. Keeping that state would give protection 0, as if
            // the account were known to have no reconciliation for this entry.
            load.posting = std::unexpected(reconciled.error());
        } else if (*reconciled) {
            load.posting = State::Reconciled;
        }
    }
    // Runs on the final posting state, after the reconciliation check. Standard and Mortgage
    // exclude each other, so at most one of `correction` and `payment` is filled.
    if (load.posting && *load.posting == State::Standard) load.correction = read_correction(database, *household, listed);
    if (load.posting && *load.posting == State::Mortgage) {
        load.payment = application::mortgage_payment_service::payment_state(database, listed.header().id());
    }
    return load;
}

// Reduces the load to the number the window uses as its transaction kind. 0 is a transaction
// neither posted by a schedule nor reconciled, 1 a scheduled payment with its correction context,
// 2 a mortgage payment with its record, 4 a reconciled one. 3 is the locked state, used for other
// kinds and for whatever could not be read.
int protection_of(const ProtectionLoad& load) {
    if (!load.posting) return 3;
    switch (*load.posting) {
    case State::NotPosted: return 0;
    // The first test asks whether the correction was tried, the second whether it succeeded. A
    // scheduled payment whose context failed to load therefore stays locked.
    case State::Standard: return load.correction && *load.correction ? 1 : 3;
    case State::Reconciled: return 4;
    case State::Mortgage: return load.payment && *load.payment ? 2 : 3;
    case State::OtherKind: return 3;
    }
    return 3;
}

// Gives the editor's category choice, counted from 1 with 0 for none: the first id yields 1, an
// absent one 0. load_split_lines numbers its choices the same way, so both fit the same list.
int choice_of(const std::vector<domain::EntityId>& ids, const domain::EntityId& category) {
    const auto at = std::ranges::find(ids, category);
    return at == ids.end() ? 0 : 1 + static_cast<int>(at - ids.begin());
}

void show_not_found(MainWindow& window) {
    TransactionsController::show_error(window, operation_not_found_text);
}

}  // namespace

void TransactionsController::edit_transaction(const QString& transaction_id) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // Text that is not a UUID cannot match a row, so it gets the same message as an unknown id,
    // without a search.
    const auto id = storage::parse_uuid_text(transaction_id.toStdString());
    if (!id) {
        show_not_found(*window);
        return;
    }
    std::optional<storage::transaction_page::PagedTransaction> found;
    {
        const std::lock_guard lock{shared_->listed_mutex};
        const auto at = std::ranges::find_if(shared_->listed, [&](const auto& row) { return row.header().id() == *id; });
        // The row is copied while the lock is held, so it stays valid after the release even if
        // the list is replaced. The editor is then opened without holding the lock.
        if (at != shared_->listed.end()) found = *at;
    }
    if (found) {
        // Each accessor gives null for a row of another kind, so the tests select the opener that
        // fits.
        if (const auto* row = found->standard()) open_stored_transaction(*window, *row);
        if (const auto* row = found->transfer()) open_stored_transfer(*window, *row);
        if (const auto* row = found->asset_transfer()) open_asset_transfer(*window, *row);
        return;
    }
    // A row of a page not loaded yet (or dropped by a reload) is read from the data file,
    // unless the user opens something else meanwhile.
    const std::uint64_t opening = shared_->editor_opening.load();
    // The task captures copies of the controller, the id and the counter, since this call returns
    // before the task has finished.
    context_.runner->spawn([self = *this, id = *id, opening] {
        const auto household = read_household(self.database_);
        // A household that could not be read becomes the error of `read`, so one value carries
        // every failure to the window.
        application::Result<std::optional<domain::StandardTransaction>> read =
            household ? repository::get_standard_transaction(self.database_, *household, id)
                      : std::unexpected(household.error());
        std::optional<domain::Transfer> transfer;
        // Transfers are tried only when the first read succeeded and found nothing. That success
        // also implies a household, which makes the dereference below valid.
        if (read && !*read) {
            auto stored = repository::get_transfer(self.database_, *household, id);
            // Stored in `read`, so a failing transfer lookup is reported as a loading failure and
            // not as a transaction that does not exist.
            if (!stored) read = std::unexpected(stored.error());
            else transfer = std::move(*stored);
        }
        self.context_.post([self, read = std::move(read), transfer = std::move(transfer), opening](MainWindow& target) {
            if (self.shared_->editor_opening.load() != opening) return;
            if (!read) {
                // The order of the branches matters. When a transfer was found, `read` holds an
                // empty optional, so the transfer must be tested before the not-found case.
                show_error(target, opening_failed_text(target.get_language_index()));
            } else if (transfer) {
                self.open_stored_transfer(target, *transfer);
            } else if (!*read) {
                show_not_found(target);
            } else {
                self.open_stored_transaction(target, **read);
            }
        });
    });
}

void TransactionsController::open_stored_transaction(MainWindow& window,
                                                     const domain::StandardTransaction& row) const {
    // Comes first, so that the values set below are written over a fresh form and not reset by it.
    new_transaction();
    // Locked until the protection load tells what may be changed.
    window.set_editor_transaction_kind(3);
    const domain::Money& amount = row.entry().amount;
    const bool credit = amount.amount_minor >= 0;
    // The list depends on the direction, so it is rebuilt before its ids are copied; the category
    // choices computed below are positions in that rebuilt list. A zero amount counts as a credit.
    rebuild_editor_categories(credit ? 1 : 0);
    std::vector<domain::EntityId> ids;
    {
        const std::lock_guard lock{shared_->editor_category_ids_mutex};
        ids = shared_->editor_category_ids;
    }
    int account_index = 0;
    QString account_name;
    {
        const std::lock_guard lock{shared_->accounts_mutex};
        const auto at = std::ranges::find_if(shared_->accounts,
                                             [&](const domain::Account& account) { return account.id() == row.entry().account_id; });
        if (at != shared_->accounts.end()) {
            account_index = static_cast<int>(at - shared_->accounts.begin());
            account_name = QString::fromStdString(at->name());
        }
    }
    const QString id_text = QString::fromStdString(row.header().id().to_string());
    window.set_editor_transaction_id(id_text);
    window.set_editor_account_index(account_index);
    window.set_editor_account_name(account_name);
    window.set_editor_signed_amount_text(QString::fromStdString(format_signed_amount(amount)));
    window.set_editor_date(QString::fromStdString(format::format_date(row.header().transaction_date())));
    window.set_editor_is_credit(credit ? 1 : 0);
    // The field takes the amount without its sign: -4250 is formatted as 4250 minor units, and the
    // credit flag set above carries the direction.
    window.set_transaction_editor_text_a(QString::fromStdString(
        format::format_amount_plain(credit ? amount.amount_minor : -amount.amount_minor, amount.currency.code())));
    window.set_transaction_editor_text_b(QString::fromStdString(row.header().label()));
    // Only a single split fills this choice. With two or more it is 0, and load_split_lines gives
    // each line its own category.
    window.set_editor_category_index(row.splits().size() == 1 ? choice_of(ids, row.splits().front().category_id) : 0);
    window.set_editor_status_index(row.header().status() == domain::TransactionStatus::Planned ? 1 : 0);
    // Must follow the account index and the amount text: the summary it refreshes takes its
    // currency from the chosen account, and the text becomes the total the lines are compared
    // with.
    load_split_lines(row, ids, window.get_transaction_editor_text_a());
    if (row.header().status() == domain::TransactionStatus::Planned) start_provenance_load(row.header().id());

    const std::uint64_t opening = shared_->editor_opening.load();
    // The row is copied into the task, because the reference received here may not outlive this
    // call.
    context_.runner->spawn([self = *this, row, opening] {
        ProtectionLoad load = load_protection(self.database_, row);
        self.context_.post([self, id_text = QString::fromStdString(row.header().id().to_string()),
                            load = std::move(load), opening](MainWindow& target) {
            // The editor was opened again or shows another transaction: this answer is not its own.
            if (self.shared_->editor_opening.load() != opening || target.get_editor_transaction_id() != id_text) return;
            // Set before the branches below, so the kind is right on each of their early returns
            // as well.
            target.set_editor_transaction_kind(protection_of(load));
            const int language = target.get_language_index();
            if (!load.posting) {
                // Not knowing the protection is no protection notice: the editor stays locked.
                show_error(target, opening_failed_text(language));
                return;
            }
            // The payment result is handed on whether it holds a record or an error, and the
            // correction steps are skipped.
            if (load.payment) {
                self.apply_mortgage_payment(target, *load.payment);
                return;
            }
            // No correction was tried, as for a transaction that is not posted or is reconciled:
            // the kind set above is all there is to apply.
            if (!load.correction) return;
            if (!*load.correction) {
                // The kind is already 3 here, so the form stays locked while the error is shown.
                show_service_error(target, load.correction->error());
                return;
            }
            const LoadedTransaction& loaded = **load.correction;
            target.set_editor_payment_date(QString::fromStdString(format::format_date(loaded.occurrence_date)));
            // Only a correction that loaded in full reaches this point. The shared copy is written
            // under its mutex, which is held until the handler ends.
            const std::lock_guard lock{self.shared_->loaded_transaction_mutex};
            self.shared_->loaded_transaction = loaded;
        });
    });
}

}  // namespace quillmoor::app::controllers
