/*
 * Fills the transfer editor, checks what was typed in it, and books a transfer between two
 * accounts or between an account and a financial asset. Opening draws the ids a later save uses
 * and publishes the lists to choose from. Saving checks the fields one by one, takes the page's
 * write slot, runs the service in a spawned task and posts the result back to the window. Page
 * state ties these steps together: it holds the ids behind the lists on screen, and the number of
 * the opening, by which a late result knows whether the editor still shows what it came from.
 */
#include <algorithm>
#include <utility>

#include "controllers/common/net_worth_opening.hpp"
#include "controllers/common/shared_labels.hpp"
#include "controllers/common/typed_refusal.hpp"
#include "controllers/error_message.hpp"
#include "controllers/refresh.hpp"
#include "controllers/transactions_controller.hpp"
#include "controllers/transactions_controller/transaction_rows.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
#include "format.hpp"
#include "platform/local_time.hpp"
#include "quillmoor/application/financial_asset_service.hpp"
#include "quillmoor/application/stored_transaction.hpp"
#include "quillmoor/application/transfer_service.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/text.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {

// Both lists keep the order of their input but skip entries, so a position in them is not a
// position in the input. With accounts A in EUR, B in USD and C in EUR and source 0, the
// destinations are {C}, and destination 0 is the account at index 2. Callers must go back through
// the ids.
TransferChoices transfer_choices(const std::vector<domain::Account>& accounts, const std::vector<domain::Asset>& assets,
                                 int source_index) {
    TransferChoices choices;
    // An index outside the accounts gives two empty lists; with no accounts at all, index 0 ends
    // here too.
    if (source_index < 0 || static_cast<std::size_t>(source_index) >= accounts.size()) return choices;
    const domain::Account& source = accounts[static_cast<std::size_t>(source_index)];
    for (const auto& account : accounts) {
        // A transfer carries one amount, read in the source's currency, so an account in another
        // currency cannot be a destination.
        if (account.id() != source.id() && account.currency().code() == source.currency().code()) {
            choices.destinations.push_back(account);
        }
    }
    for (const auto& asset : assets) {
        // The household has to match because a movement is stored under the account's household
        // together with the asset's id.
        if (!asset.archived() && asset.kind() == domain::AssetKind::FinancialAsset &&
            asset.household_id() == source.household_id() && asset.currency().code() == source.currency().code()) {
            choices.assets.push_back(asset);
        }
    }
    return choices;
}

namespace {

// A label the service refused, as the transaction editor says it.
bool refused_label(const application::ApplicationError& error) {
    // The cause is null when the refusal did not come from a domain rule, so it is tested before
    // its kind is read.
    const domain::DomainError* const cause = error.domain_error();
    return cause != nullptr && cause->kind() == domain::DomainError::Kind::InvalidTransactionLabel;
}

}  // namespace

// The first text that fits wins: failures shared with other saves, then the reasons the service
// words itself, then the label's length, then the general failure. Only the service's wording
// depends on the language here.
std::string transfer_error_text(const application::ApplicationError& error, DataLanguage language) {
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    using Kind = application::ApplicationError::Kind;
    // A schedule's posting, and what a confirmed reconciliation vouches for, say why
    // they stay as they are.
    if (error.kind() == Kind::RecurringTransactionLocked || error.kind() == Kind::RecurringTransactionReconciled ||
        error.date_limit() != nullptr) {
        return service_error_text(error, language);
    }
    if (refused_label(error)) return std::string{label_length_text};
    return std::string{transfer_failed_text};
}

// The language goes unused, but the parameter has to stay: this function and transfer_error_text
// are both handed to hold_service_refusal, which takes them in the same place.
std::string asset_transfer_error_text(const application::ApplicationError& error, DataLanguage /*language*/) {
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    using Kind = application::ApplicationError::Kind;
    switch (error.kind()) {
    case Kind::Domain: {
        const domain::DomainError* cause = error.domain_error();
        if (cause != nullptr && cause->kind() == domain::DomainError::Kind::CurrencyMismatch) {
            return "Devise incompatible.";
        }
        // apply_asset_transfer_result tests the same kind to remember the refused withdrawal, so
        // the two must change together.
        if (cause != nullptr && cause->kind() == domain::DomainError::Kind::NegativeFinancialAssetValue) {
            return std::string{asset_transfer_overdrawn_text};
        }
        if (refused_label(error)) return std::string{label_length_text};
        return std::string{asset_transfer_failed_text};
    }
    case Kind::AccountNotInHousehold:
    case Kind::AssetNotFound: return "Compte ou actif financier indisponible.";
    case Kind::FinancialAssetMovementAlreadyCorrected: return "Ce mouvement a déjà été annulé.";
    case Kind::FinancialAssetMovementReconciled: return "Ce mouvement est protégé par un rapprochement bancaire.";
    case Kind::FinancialAssetCorrectionAmbiguous: return "Une valorisation ultérieure rend l'annulation ambiguë.";
    case Kind::FinancialAssetOperationConflict: return "Opération déjà comptabilisée avec des données différentes.";
    case Kind::FinancialAssetValueUnknown: return "Aucune valorisation de référence n'est disponible à cette date.";
    // A kind without a text of its own ends here, so one added to the service later shows the
    // general failure until it gets a case above.
    default: return std::string{asset_transfer_failed_text};
    }
}

namespace {

namespace repository = storage::transaction_repository;

// The position of the record with `id`, 0 when none has it.
template <typename Record>
int position_of(const std::vector<Record>& records, const domain::EntityId& id) {
    // A result of 0 does not prove a match: the first record gives it, and so do an unknown id and
    // an empty list.
    const auto at = std::ranges::find_if(records, [&](const Record& record) { return record.id() == id; });
    return at == records.end() ? 0 : static_cast<int>(at - records.begin());
}

// Keeps the order of the records, so that a position chosen among the names is also the position
// in an id list built from the same records.
std::vector<QString> names_of(const auto& records) {
    std::vector<QString> names;
    names.reserve(records.size());
    for (const auto& record : records) names.push_back(text_of(record.name()));
    return names;
}

// The typed description, or `fallback` when it holds nothing but white space.
std::string label_or(const QString& description, std::string fallback) {
    std::string typed = description.toStdString();
    // Trimming serves the test only: a description of three spaces gives the fallback, while "
    // Rent " comes back with its spaces.
    if (domain::trim_whitespace(typed).empty()) return fallback;
    return typed;
}

// Whether the typed description is longer than a stored label may be: refused under it
// before anything is written, as the transaction editor refuses its label.
bool description_too_long(const QString& description) {
    const std::string typed = description.toStdString();
    // Counts code points, not bytes: "é" takes two bytes in UTF-8 and counts as one. Blanks at
    // either end do not count, and a label of exactly max_label_chars passes.
    return domain::count_code_points(domain::trim_whitespace(typed)) > domain::max_label_chars;
}

}  // namespace

// What the spawned save needs, copied out of the window and the page beforehand so that the task
// reads neither. The presence of transfer_id decides between correcting a stored transfer and
// recording a new one.
struct TransferEditor::TransferRequest {
    application::transfer_service::TransferRequest transfer;
    // Present only for a new planned transfer.
    std::optional<repository::PlannedProvenance> provenance;
    // The stored transfer being corrected; none for a new one.
    std::optional<domain::EntityId> transfer_id;
    // What a new transfer is stored under: drawn when the editor opened.
    domain::EntityId new_id;
};

// The amount inside is signed from the asset's side: positive when money goes into the asset,
// negative when it comes out.
struct TransferEditor::AssetTransferRequest {
    application::financial_asset_service::FinancialAssetMovementRequest movement;
};

// Ids and names come from the same choices, so position n on screen and position n in the page's
// id lists mean the same entry; changing one without the other would send money to the wrong
// place. Each index is set after its list because it counts in the new one. Without a wanted id,
// or when the choices no longer hold it, the first entry is selected.
void TransferEditor::publish_transfer_choices(MainWindow& window, int source_index,
                                              const std::optional<domain::EntityId>& destination,
                                              const std::optional<domain::EntityId>& asset) const {
    const TransferChoices choices = transfer_choices(page_->accounts, page_->assets, source_index);
    std::vector<domain::EntityId> destination_ids;
    for (const auto& account : choices.destinations) destination_ids.push_back(account.id());
    std::vector<domain::EntityId> asset_ids;
    for (const auto& item : choices.assets) asset_ids.push_back(item.id());
    page_->transfer_destination_ids = destination_ids;
    page_->transfer_asset_ids = asset_ids;
    view(window).set_transfer_destinations(names_of(choices.destinations));
    view(window).set_transfer_destination_index(destination ? position_of(choices.destinations, *destination) : 0);
    view(window).set_transfer_assets(names_of(choices.assets));
    view(window).set_transfer_asset_index(asset ? position_of(choices.assets, *asset) : 0);
}

// For a newly chosen source, whose lists may hold quite different entries: the earlier destination
// and asset are dropped, and both selections return to the first entry.
void TransferEditor::rebuild_transfer_choices(int source_index) const {
    if (MainWindow* const window = context_.window_here()) {
        publish_transfer_choices(*window, source_index, std::nullopt, std::nullopt);
    }
}

// The two ids have to be read before publishing, which replaces the very lists they are looked up
// in. If the destinations were {A, B} with index 1 chosen and a reload gives {B, A}, B is found
// again at index 0.
void TransferEditor::remap_transfer_choices(MainWindow& window) const {
    // Positions into the lists built for the previous accounts: what they chose is kept
    // by id, so a reload that reorders the accounts never moves money elsewhere.
    const auto destination = entry_at(page_->transfer_destination_ids, view(window).transfer_destination_index());
    const auto asset = entry_at(page_->transfer_asset_ids, view(window).transfer_asset_index());
    // The source is read as a position in the accounts the page holds now; only the destination
    // and the asset are carried over by id here.
    publish_transfer_choices(window, view(window).transfer_source_index(), destination, asset);
}

// Resets the whole editor, and is also the first step of opening a stored transfer, which then
// overwrites these blanks. The operation key and the new id are drawn once here rather than at
// each save, so a repeated save of the same opening sends the same ones.
void TransferEditor::new_transfer() const {
    page_->asset_operation_key = domain::EntityId::generate();
    page_->new_transfer_id = domain::EntityId::generate();
    part<TransactionEditor>().begin_new_opening();
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    publish_transfer_choices(*window, 0, std::nullopt, std::nullopt);
    const QString today = text_of(format::format_date(platform::local_today()));
    // The editor's item is a transfer now: a delete must not reach the transaction shown before.
    window->set_editor_transaction_id(QString());
    window->set_editor_signed_amount_text(QString());
    window->set_transfer_id(QString());
    // save_transfer returns without a word for any other value, so a protection left from the item
    // shown before would block the new transfer.
    window->set_editor_transaction_kind(unprotected);
    view(*window).set_transfer_kind(static_cast<int>(TransferKind::between_accounts));
    view(*window).set_transfer_asset_index(0);
    view(*window).set_transfer_source_index(0);
    window->set_transfer_date(today);
    window->set_transfer_amount_text(QString());
    window->set_transfer_label(QString());
    window->set_transfer_status_index(static_cast<int>(EditorStatus::posted));
    part<ProvenanceEditor>().reset_provenance(*window, today);
    common::clear_held_line(*window, transactions_status);
    window->set_cancellation_dialog_open(false);
    // Set last, once the fields hold their starting values, so that the form does not appear with
    // those of the previous item.
    window->set_editor_mode(editor_transfer);
}

// new_transfer must run first: it clears what the previous item left, and the stored values then
// go over its blanks. A planned transfer goes on to load its provenance and stays unprotected; a
// posted one is locked until the database says whether a reconciliation covers it.
void TransferEditor::open_stored_transfer(MainWindow& window, const domain::Transfer& transfer) const {
    new_transfer();
    show_stored_transfer(window, transfer);
    const domain::Transaction& header = transfer.header();
    const bool planned = header.status() == domain::TransactionStatus::Planned;
    if (planned) return part<ProvenanceEditor>().start_provenance_load(header.id());
    // A posted transfer that a confirmed statement covers opens protected, as a reconciled
    // transaction does: until the answer, the fields take input and the save waits.
    window.set_editor_transaction_kind(protection_loading);
    // Taken before the task starts, so that the answer can be compared with the opening on screen
    // when it arrives.
    const std::uint64_t opening = page_->editor_opening;
    context_.runner->spawn([self = *this, transfer, opening] {
        auto reconciled = application::stored_transaction::transfer_reconciled(self.database_, transfer.header().id());
        self.context_.post([self, transfer, reconciled, opening](MainWindow& target) {
            const QString id_text = text_of(transfer.header().id().to_string());
            // The user may have opened something else while the query ran. Both the opening and
            // the transfer's id must still match, or the answer is dropped and the current editor
            // keeps its own protection.
            if (self.page_->editor_opening != opening || target.get_transfer_id() != id_text) return;
            if (!reconciled) {
                // Not knowing the protection is no protection notice: the editor stays locked.
                target.set_editor_transaction_kind(static_cast<int>(EditorProtection::linked));
                self.hold_refusal(target, opening_failed_text);
                return;
            }
            if (!*reconciled) {
                target.set_editor_transaction_kind(unprotected);
                return;
            }
            // What was typed meanwhile goes: the fields show the stored transfer again.
            target.set_editor_transaction_kind(static_cast<int>(EditorProtection::reconciled));
            self.show_stored_transfer(target, transfer);
        });
    });
}

// Called when the transfer opens and again when it turns out to be reconciled. The second call has
// to undo whatever was typed meanwhile, so a new input field of the transfer form must be filled
// here as well.
void TransferEditor::show_stored_transfer(MainWindow& window, const domain::Transfer& transfer) const {
    const int source = position_of(page_->accounts, transfer.source_entry().account_id);
    view(window).set_transfer_source_index(source);
    publish_transfer_choices(window, source, transfer.destination_entry().account_id, std::nullopt);
    const domain::Transaction& header = transfer.header();
    // The destination entry gives the amount, being the side that receives the money.
    const domain::Money& amount = transfer.destination_entry().amount;
    window.set_transfer_id(text_of(header.id().to_string()));
    window.set_transfer_date(text_of(format::format_date(header.transaction_date())));
    window.set_transfer_amount_text(
        text_of(format::format_amount_for_field(amount.amount_minor, amount.currency.code())));
    // What a question about the stored transfer names: its amount with its currency, as a
    // transaction's.
    window.set_editor_signed_amount_text(text_of(format_signed_amount(amount)));
    window.set_transfer_label(text_of(header.label()));
    const bool planned = header.status() == domain::TransactionStatus::Planned;
    window.set_transfer_status_index(static_cast<int>(planned ? EditorStatus::planned : EditorStatus::posted));
}

// A row for an asset transfer is not opened in this editor: it leads to its asset, which is opened
// before the net worth page is shown.
void TransferEditor::open_asset_transfer(MainWindow& window, const storage::transaction_page::PagedAssetTransfer& row) {
    common::open_net_worth_asset(window, text_of(row.asset_id.to_string()));
    refresh::show_page(window, MainWindow::Page::net_worth);
}

// Serves new and stored transfers alike. The first check that fails shows its message and returns
// before the write slot is taken, so a refusal leaves the editor open and the page not busy. Once
// the task runs, apply_transfer_result finishes the work.
void TransferEditor::save_transfer(int source_index, int destination_index, const QString& date, const QString& amount,
                                   const QString& description, int status, int provenance_choice,
                                   int occurrence_index) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    // A save or deletion runs: its result ends the busy state, a second save waits for it;
    // a closed editor (the first click's result closed it) saves nothing.
    if (page_->writing || window->get_editor_mode() == editor_closed) return;
    // The save waits for the stored transfer's protection, and a protected one is not changed.
    if (window->get_editor_transaction_kind() != unprotected) return;
    std::optional<domain::EntityId> transfer_id;
    if (const QString stored = window->get_transfer_id(); !stored.isEmpty()) {
        transfer_id = domain::EntityId::parse(stored.toStdString());
        // An id that is present but unreadable is refused; going on without it would record a
        // second transfer instead of correcting the stored one.
        if (!transfer_id) return show_error(*window, transfer_invalid_text);
    }
    const std::vector<domain::Account> accounts = page_->accounts;
    std::optional<domain::Account> source;
    if (source_index >= 0 && static_cast<std::size_t>(source_index) < accounts.size()) {
        source = accounts[static_cast<std::size_t>(source_index)];
    }
    std::optional<domain::Account> destination;
    // The destination index counts in the published id list, not in the accounts, hence the second
    // search by id. An account that has since left the page stays unset and is refused below.
    if (const auto id = entry_at(page_->transfer_destination_ids, destination_index)) {
        const auto at = std::ranges::find_if(accounts, [&](const domain::Account& a) { return a.id() == *id; });
        if (at != accounts.end()) destination = *at;
    }
    if (!source || !destination) return show_error(*window, transfer_accounts_text, RefusedField::account);
    // Accounts that do not fit each other stand above the footer: choosing one of the lists'
    // accounts does not mend them.
    if (source->id() == destination->id()) return show_error(*window, transfer_same_accounts_text);
    // The published lists already leave such pairs out. These two checks matter when the source
    // index and the destination list passed in were not built for each other.
    if (source->currency().code() != destination->currency().code()) {
        return show_error(*window, transfer_currencies_text);
    }
    // The source's currency serves both sides, since the check above has just made them equal.
    const auto money =
        common::read_amount_field(common::AmountField::transfer_amount, amount.toStdString(), source->currency());
    if (!money) {
        // The refusal is held as a function of the language, not as finished text, so it can be
        // worded in whichever language is asked for. The fault and the currency code are captured
        // by value because they must outlive this call.
        return hold_refusal(
            *window,
            [fault = money.error(), code = source->currency().code()](DataLanguage language) {
                return common::amount_fault_refusal(common::AmountField::transfer_amount, fault, language, code);
            },
            RefusedField::amount);
    }
    const auto day = common::read_date_field(common::DateField::transfer_date, date.toStdString());
    if (!day) {
        return hold_refusal(
            *window,
            [fault = day.error()](DataLanguage language) {
                return common::date_fault_refusal(common::DateField::transfer_date, fault, language);
            },
            RefusedField::date);
    }
    if (description_too_long(description)) return show_error(*window, label_length_text, RefusedField::label);
    const bool planned = status == static_cast<int>(EditorStatus::planned);
    std::optional<repository::PlannedProvenance> provenance;
    // Correcting a stored transfer takes no provenance, so the choice is resolved only when a new
    // planned one is saved, and an unusable choice stops the save here.
    if (!transfer_id && planned) {
        auto chosen = part<ProvenanceEditor>().resolve_provenance_choice(provenance_choice, occurrence_index);
        if (!chosen) return show_error(*window, chosen.error());
        provenance = *chosen;
    }
    // Normally the id drawn at the opening. If there is none, one is drawn and kept on the page,
    // so that a further attempt still uses the same id.
    const domain::EntityId new_id = [&] {
        if (!page_->new_transfer_id) page_->new_transfer_id = domain::EntityId::generate();
        return *page_->new_transfer_id;
    }();
    TransferRequest request{
        .transfer = {.amount = *money,
                     .label = label_or(description, common::stored_label(common::internal_transfer_label)),
                     .household_id = source->household_id(),
                     .from_account_id = source->id(),
                     .to_account_id = destination->id(),
                     .date = *day,
                     .status = planned ? domain::TransactionStatus::Planned : domain::TransactionStatus::Posted},
        .provenance = provenance,
        .transfer_id = transfer_id,
        .new_id = new_id};
    // Taken after the last check because the returns above do not release it. From here on,
    // end_page_write in apply_transfer_result has to run, whether the save succeeds or fails.
    const auto started = part<PageWrites>().begin_page_write(window);
    if (!started) return;
    const std::uint64_t opening = *started;
    context_.runner->spawn([self = *this, request = std::move(request), opening] {
        namespace transfers = application::transfer_service;
        // Only the transaction id is fixed across attempts; the ids of the two entries are drawn
        // afresh each time, so it is the transaction id that stops a repeated save from storing a
        // second transfer.
        const auto saved = [&]() -> application::Result<domain::Transfer> {
            if (request.transfer_id)
                return transfers::update_transfer(self.database_, *request.transfer_id, request.transfer);
            // Stored under the id drawn at the opening: saving it again fails on the stored key.
            return transfers::record_transfer(self.database_, request.transfer,
                                              {.transaction_id = request.new_id,
                                               .from_entry_id = domain::EntityId::generate(),
                                               .to_entry_id = domain::EntityId::generate()},
                                              request.provenance.value_or(repository::PlannedProvenance::unknown()));
        }();
        // A stored transfer's change refused by a confirmed statement: its date or an account
        // moved into the statement's period (an editor opened on a covered transfer offers no save).
        std::optional<PageState::RefusedReconciledChange> change;
        if (!saved && request.transfer_id &&
            saved.error().kind() == application::ApplicationError::Kind::RecurringTransactionReconciled) {
            // Carries both accounts with the date, as the statement in the way may belong to
            // either side.
            change = PageState::RefusedReconciledChange{.account_id = request.transfer.from_account_id,
                                                        .date = request.transfer.date,
                                                        .destination_id = request.transfer.to_account_id};
        }
        self.context_.post([self, saved, opening, change](MainWindow& target) {
            self.apply_transfer_result(target, saved, opening, change);
        });
    });
}

// The write slot is released first, on success and failure alike, or the page would stay busy. A
// failure leaves the editor open with what was typed. An empty change is stored too, which clears
// the one left by an earlier refusal.
void TransferEditor::apply_transfer_result(MainWindow& window, const application::Result<domain::Transfer>& result,
                                           std::uint64_t opening,
                                           std::optional<PageState::RefusedReconciledChange> change) const {
    part<PageWrites>().end_page_write(window);
    if (!result) {
        // Known before the refusal shows, so that its field is the date from the start.
        page_->refused_reconciled_change = change;
        return hold_service_refusal(window, result.error(), transfer_error_text, transfer_error_fields);
    }
    // The editor closes only while it still shows the opening this save came from.
    if (page_->editor_opening == opening) {
        window.set_editor_mode(editor_closed);
        window.set_transfer_id(QString());
        publish_transfer_choices(window, 0, std::nullopt, std::nullopt);
        // The next transfer opens on today, whatever day this one was booked on.
        window.set_transfer_date(text_of(format::format_date(platform::local_today())));
        window.set_transfer_amount_text(QString());
        window.set_transfer_label(QString());
        window.set_transfer_status_index(static_cast<int>(EditorStatus::posted));
        view(window).set_transfer_source_index(0);
        view(window).set_transfer_destination_index(0);
    }
    // Outside the test on the opening: the ledger has changed even when the user has moved on to
    // another item.
    refresh::after_change(window, refresh::Change::ledger);
}

// Follows the steps of save_transfer for a movement between an account and an asset. Any kind
// other than the two asset ones returns without a message.
void TransferEditor::record_asset_transfer(int kind, int account_index, int asset_index, const QString& date,
                                           const QString& amount, const QString& description) const {
    const bool to_asset = kind == static_cast<int>(TransferKind::to_asset);
    if (!to_asset && kind != static_cast<int>(TransferKind::from_asset)) return;
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    if (page_->writing || window->get_editor_mode() == editor_closed) return;
    // The two indexes count in different lists: the account's in all the accounts of the page, the
    // asset's in the ids published for the chosen source.
    const auto account = entry_at(page_->accounts, account_index);
    const auto asset_id = entry_at(page_->transfer_asset_ids, asset_index);
    if (!account || !asset_id)
        return show_error(*window, asset_transfer_choice_text, RefusedField::account, asset_choice_kind);
    // Not const, because the direction is put into the sign further down. Taking 50.00 EUR out of
    // an asset reads as 5000 minor units and is sent as -5000; putting it in stays 5000.
    auto money =
        common::read_amount_field(common::AmountField::transfer_amount, amount.toStdString(), account->currency());
    if (!money) {
        return hold_refusal(
            *window,
            [fault = money.error(), code = account->currency().code()](DataLanguage language) {
                return common::amount_fault_refusal(common::AmountField::transfer_amount, fault, language, code);
            },
            RefusedField::amount);
    }
    const auto day = common::read_date_field(common::DateField::transfer_date, date.toStdString());
    if (!day) {
        return hold_refusal(
            *window,
            [fault = day.error()](DataLanguage language) {
                return common::date_fault_refusal(common::DateField::transfer_date, fault, language);
            },
            RefusedField::date);
    }
    if (description_too_long(description)) return show_error(*window, label_length_text, RefusedField::label);
    // The signed change of the asset: a positive amount always negates.
    if (!to_asset) money->amount_minor = -money->amount_minor;
    // Used only for the label given when the description is blank. An asset no longer on the page
    // leaves the name empty and does not stop the movement.
    std::string name;
    const auto at = std::ranges::find_if(page_->assets, [&](const domain::Asset& a) { return a.id() == *asset_id; });
    if (at != page_->assets.end()) name = at->name();
    // Read here, not drawn: a new key at each attempt would make a repeated movement look like a
    // different one.
    const domain::EntityId key = [&] { return page_->asset_operation_key; }();
    AssetTransferRequest request{
        .movement = {
            .household_id = account->household_id(),
            .asset_id = *asset_id,
            .account_id = account->id(),
            .effective_date = *day,
            .amount = *money,
            .label = label_or(description, common::stored_label(
                                               to_asset ? common::into_asset_label : common::from_asset_label, name)),
            .operation_key = key,
            .correction_of = std::nullopt}};
    const auto started = part<PageWrites>().begin_page_write(window);
    if (!started) return;
    const std::uint64_t opening = *started;
    context_.runner->spawn([self = *this, request = std::move(request), opening] {
        auto recorded = application::financial_asset_service::record_movement(self.database_, request.movement);
        application::Result<void> outcome;
        // A default outcome means success, so only an error has to be copied; the recorded
        // movement itself is not needed by the window.
        if (!recorded) outcome = std::unexpected(recorded.error());
        // The movement travels along because a refused withdrawal is described by its asset and
        // amount, and the fields may have changed by then.
        self.context_.post([self, outcome, opening, movement = request.movement](MainWindow& target) {
            self.apply_asset_transfer_result(target, outcome, opening, movement);
        });
    });
}

void TransferEditor::apply_asset_transfer_result(
    MainWindow& window, const application::Result<void>& outcome, std::uint64_t opening,
    const application::financial_asset_service::FinancialAssetMovementRequest& movement) const {
    part<PageWrites>().end_page_write(window);
    // The key stays after a failure, so sending the same movement again cannot record it twice.
    if (!outcome) {
        // Known before the refusal shows, so that its field is the amount from the start.
        const domain::DomainError* const cause = outcome.error().domain_error();
        // Cleared before the test, so that a failure of another kind does not keep the withdrawal
        // of an earlier one.
        page_->refused_withdrawal.reset();
        if (cause != nullptr && cause->kind() == domain::DomainError::Kind::NegativeFinancialAssetValue) {
            // The sign is turned back: a refused movement of -5000 is remembered as a withdrawal
            // of 5000.
            page_->refused_withdrawal = PageState::RefusedWithdrawal{.asset_id = movement.asset_id,
                                                                     .amount_minor = -movement.amount.amount_minor};
        }
        return hold_service_refusal(window, outcome.error(), asset_transfer_error_text, asset_transfer_error_fields);
    }
    // The movement is stored and its key is spent; the next one needs its own, or it would be
    // taken for a repeat.
    page_->asset_operation_key = domain::EntityId::generate();
    // An editor opened since then keeps its fields. The date and the chosen account and asset are
    // left as they are, since new_transfer sets them at the next opening.
    if (page_->editor_opening == opening) {
        window.set_editor_mode(editor_closed);
        window.set_transfer_amount_text(QString());
        window.set_transfer_label(QString());
    }
    refresh::after_change(window, refresh::Change::ledger);
}

}  // namespace transactions_controller

}  // namespace quillmoor::app::controllers
