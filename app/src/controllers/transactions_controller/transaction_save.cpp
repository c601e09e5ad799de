#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controllers/common/shared_labels.hpp"
#include "controllers/common/typed_refusal.hpp"
#include "controllers/date_limit_text.hpp"
#include "controllers/refresh.hpp"
#include "controllers/transactions_controller.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
#include "format.hpp"
#include "quillmoor/application/transaction_service.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/text.hpp"
#include "quillmoor/domain/transaction.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {
namespace repository = storage::transaction_repository;
namespace service = application::transaction_service;
using application::ApplicationError;

// What the save hands to its task: owned copies, nothing shared with the window.
struct TransactionSave::SaveTransactionRequest {
    domain::CalendarDate date;
    std::string description;
    domain::TransactionStatus status = domain::TransactionStatus::Posted;
    // The stored transaction corrected, or the id a new one is stored under, drawn when
    // the editor opened.
    domain::EntityId transaction_id;
    bool stored = false;
    domain::EntityId account_id;
    domain::Money amount;
    std::vector<service::SplitRequest> splits;
    repository::PlannedProvenance provenance;
    std::optional<std::uint64_t> correction_version;
};

std::string amount_refusal_text(const QString& typed, const domain::Currency& currency, DataLanguage language) {
    const auto read = common::read_amount_field(common::AmountField::transaction_amount, typed.toStdString(), currency);
    if (read) return {};
    return common::amount_fault_refusal(common::AmountField::transaction_amount, read.error(), language,
                                        currency.code());
}

namespace {

// The page may be busy with a load or a write of its own: its result leaves that state,
// so a refusal only shows its line.
void refuse(MainWindow& window, std::string_view text, RefusedField field = RefusedField::none) {
    show_error(window, text, field);
}

}  // namespace

void TransactionSave::refuse_splits(MainWindow& window, const SplitRefusal& refusal,
                                    std::string_view currency_code) const {
    // The line refused takes the refusal and the keyboard, not the first line.
    window.set_split_refused_line(refusal.line ? static_cast<int>(*refusal.line) : -1);
    window.set_split_refused_category(refusal.category);
    // The split as a whole refused (no line named) is its sum's refusal; a line's, the form's own.
    if (!refusal.amount_fault) {
        return show_error(window, refusal.text, RefusedField::splits,
                          refusal.line ? own_check : std::optional{split_sum_kind});
    }
    // A line's amount is worded in the window's language, and again at a change of it.
    hold_refusal(
        window,
        [refusal, code = std::string{currency_code}](DataLanguage language) {
            return split_refusal_words(refusal, language, code);
        },
        RefusedField::splits);
}

void TransactionSave::withdraw_mended_amount_refusal() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || window->get_editor_mode() != editor_transaction) return;
    const int choice = window->get_editor_account_index();
    if (choice < 0 || static_cast<std::size_t>(choice) >= page_->accounts.size()) return;
    const domain::Currency& currency = page_->accounts[static_cast<std::size_t>(choice)].currency();
    if (!common::read_amount_field(common::AmountField::transaction_amount, view(*window).editor_amount().toStdString(),
                                   currency)) {
        return;
    }
    withdraw_mended(*window, [](const common::HeldText& held) {
        return static_cast<RefusedField>(held.field) == RefusedField::amount &&
               held.mending == common::Mending::reading;
    });
}

bool TransactionSave::is_reconciled_change_refusal(const MainWindow& window, const common::HeldText& held) const {
    return page_->refused_reconciled_change &&
           (window.get_editor_mode() == editor_transaction || window.get_editor_mode() == editor_transfer) &&
           held.kind == common::ErrorKind{ApplicationError::Kind::RecurringTransactionReconciled};
}

void TransactionSave::withdraw_mended_field_refusal() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || window->get_editor_mode() == editor_closed) return;
    withdraw_mended(*window, [&](const common::HeldText& held) { return field_refusal_mended(*window, held); });
}

bool TransactionSave::field_refusal_mended(MainWindow& window, const common::HeldText& held) const {
    const bool transfer = window.get_editor_mode() == editor_transfer;
    if (is_reconciled_change_refusal(window, held)) {
        // Which statement refused it is not known here: another date or account may pass.
        const auto& refused = *page_->refused_reconciled_change;
        const auto day =
            format::parse_user_date((transfer ? window.get_transfer_date() : window.get_editor_date()).toStdString());
        bool other_account = false;
        if (transfer) {
            const auto source = entry_at(page_->accounts, view(window).transfer_source_index());
            const auto destination =
                entry_at(page_->transfer_destination_ids, view(window).transfer_destination_index());
            other_account = (source && source->id() != refused.account_id) ||
                            (destination && *destination != refused.destination_id);
        } else {
            const auto account = entry_at(page_->accounts, window.get_editor_account_index());
            other_account = account && account->id() != refused.account_id;
        }
        return (day && *day != refused.date) || other_account;
    }
    switch (static_cast<RefusedField>(held.field)) {
    case RefusedField::account: {
        // A transfer's refusal names both its accounts: it goes once each is one of the lists'.
        return transfer ? entry_at(page_->accounts, view(window).transfer_source_index()).has_value() &&
                              entry_at(page_->transfer_destination_ids, view(window).transfer_destination_index())
                                  .has_value()
                        : window.get_editor_account_index() >= 0;
    }
    case RefusedField::label: {
        // A transfer's description may be left blank: it is then named after its kind.
        const QString typed = transfer ? window.get_transfer_label() : window.get_transaction_editor_text_b();
        const std::string trimmed{domain::trim_whitespace(typed.toStdString())};
        const std::size_t length = domain::count_code_points(trimmed);
        return (transfer || length >= 1) && length <= domain::max_label_chars;
    }
    case RefusedField::occurrence_date:
        return common::read_date_field(common::DateField::occurrence_due_date,
                                       window.get_occurrence_due_date_text().toStdString())
            .has_value();
    case RefusedField::date: {
        const QString typed = transfer ? window.get_transfer_date() : window.get_editor_date();
        const auto day = format::parse_user_date(typed.toStdString());
        using Kind = ApplicationError::Kind;
        const bool limit = held.kind == common::ErrorKind{Kind::EntryInReconciledPeriod} ||
                           held.kind == common::ErrorKind{Kind::EntryBeforeReconciledOpening};
        if (!limit) return day.has_value();
        // A date the confirmed statement still covers does not mend it; another account does.
        const auto& bound = page_->refused_date_bound;
        const auto account = transfer ? std::nullopt : entry_at(page_->accounts, window.get_editor_account_index());
        return !bound || (day && *day >= bound->first_allowed) || (account && account->id() != bound->account_id);
    }
    case RefusedField::amount: {
        if (!transfer) return false;
        const auto source = entry_at(page_->accounts, view(window).transfer_source_index());
        std::optional<domain::Money> money;
        if (source) {
            auto read = common::read_amount_field(common::AmountField::transfer_amount,
                                                  window.get_transfer_amount_text().toStdString(), source->currency());
            if (read) money = *read;
        }
        if (held.kind == common::ErrorKind{domain::DomainError::Kind::NegativeFinancialAssetValue}) {
            // The asset's value is not known here: a smaller withdrawal, another asset or
            // another kind of transfer may pass, and the next save checks it.
            const auto& refused = page_->refused_withdrawal;
            const auto asset = entry_at(page_->transfer_asset_ids, view(window).transfer_asset_index());
            return !refused || view(window).transfer_kind() != static_cast<int>(TransferKind::from_asset) ||
                   asset != refused->asset_id || (money && money->amount_minor < refused->amount_minor);
        }
        return money.has_value();
    }
    default: return false;
    }
}

void TransactionSave::save_transaction(int account_choice, const QString& date, int direction, const QString& amount,
                                       const QString& description, int category_choice, int status,
                                       int provenance_choice, int occurrence_index) const {
    MainWindow* const window = context_.window_here();
    // A closed editor saves nothing: the first click's result may have closed it.
    if (window == nullptr || window->get_editor_mode() == editor_closed) return;
    std::optional<domain::EntityId> stored_id;
    if (const QString id_text = window->get_editor_transaction_id(); !id_text.isEmpty()) {
        stored_id = domain::EntityId::parse(id_text.toStdString());
        if (!stored_id) return refuse(*window, operation_invalid_text);
        // The protection is still being read: what may be saved is not known yet.
        if (window->get_editor_transaction_kind() == protection_loading) return;
    }

    std::optional<domain::Account> account;
    if (account_choice >= 0 && static_cast<std::size_t>(account_choice) < page_->accounts.size()) {
        account = page_->accounts[static_cast<std::size_t>(account_choice)];
    }
    if (!account) return refuse(*window, no_account_chosen_text(page_->accounts), RefusedField::account);
    const domain::Currency& currency = account->currency();

    auto signed_amount =
        common::read_amount_field(common::AmountField::transaction_amount, amount.toStdString(), currency);
    if (!signed_amount) {
        return hold_refusal(
            *window,
            [amount, currency](DataLanguage language) { return amount_refusal_text(amount, currency, language); },
            RefusedField::amount);
    }
    // A parsed amount is positive, so its negation always fits.
    if (direction == static_cast<int>(EditorDirection::expense)) {
        signed_amount->amount_minor = -signed_amount->amount_minor;
    }
    const auto day = common::read_date_field(common::DateField::transaction_date, date.toStdString());
    if (!day) {
        return hold_refusal(
            *window,
            [fault = day.error()](DataLanguage language) {
                return common::date_fault_refusal(common::DateField::transaction_date, fault, language);
            },
            RefusedField::date);
    }
    const bool planned = status == static_cast<int>(EditorStatus::planned);

    const std::vector<domain::EntityId>& category_ids = page_->editor_category_ids;
    const std::vector<SplitLine>& lines = page_->split_lines;
    std::vector<service::SplitRequest> splits;
    if (lines.empty()) {
        if (category_choice < 0 || static_cast<std::size_t>(category_choice) > category_ids.size()) {
            return refuse(*window, category_choice_invalid_text);
        }
        if (category_choice > 0) {
            splits.push_back(
                {.amount = *signed_amount, .category_id = category_ids[static_cast<std::size_t>(category_choice - 1)]});
        }
    } else {
        const SplitSummary summary = compute_split_summary(amount.toStdString(), lines, currency);
        if (!summary.complete) {
            return refuse_splits(*window,
                                 {summary.message.value_or(split_mismatch_text), summary.amount_fault, summary.line},
                                 currency.code());
        }
        auto built = build_splits(currency, lines, category_ids, direction);
        if (!built) return refuse_splits(*window, built.error(), currency.code());
        splits = std::move(*built);
    }

    repository::PlannedProvenance provenance = repository::PlannedProvenance::unknown();
    if (!stored_id && planned) {
        auto chosen = part<ProvenanceEditor>().resolve_provenance_choice(provenance_choice, occurrence_index);
        if (!chosen) return refuse(*window, chosen.error());
        provenance = *chosen;
    }

    std::optional<std::uint64_t> correction_version;
    if (stored_id) {
        correction_version = check_loaded_transaction(true, *stored_id, page_->loaded_transaction);
        // A protected transaction is changed only through the correction it was opened for.
        if (!correction_version && window->get_editor_transaction_kind() != unprotected) {
            return refuse(*window,
                          service_error_text(ApplicationError::Kind::RecurringTransactionLocked, window->language()));
        }
    }
    const auto opening_id = [&] {
        // Every opening draws one; kept so that saving this opening again reuses it.
        if (!page_->new_transaction_id) page_->new_transaction_id = domain::EntityId::generate();
        return *page_->new_transaction_id;
    };
    const domain::EntityId transaction_id = stored_id ? *stored_id : opening_id();

    const auto started = part<PageWrites>().begin_page_write(window);
    if (!started) return;
    const std::uint64_t opening = *started;
    const bool correction = correction_version.has_value();
    SaveTransactionRequest request{
        .date = *day,
        .description = stored_id && page_->editor_stored_label
                           ? common::saved_rule_label(description.toStdString(), *page_->editor_stored_label)
                           : description.toStdString(),
        .status = planned ? domain::TransactionStatus::Planned : domain::TransactionStatus::Posted,
        .transaction_id = transaction_id,
        .stored = stored_id.has_value(),
        .account_id = account->id(),
        .amount = std::move(*signed_amount),
        .splits = std::move(splits),
        .provenance = provenance,
        .correction_version = correction_version};
    context_.runner->spawn([self = *this, request = std::move(request), correction, opening] {
        application::Result<void> outcome = save_transaction_task(self.database_, request);
        // A stored transaction's change refused by a confirmed statement: its date or account
        // moved into the statement's period (an editor that opened on a covered transaction
        // offers no save).
        std::optional<PageState::RefusedReconciledChange> change;
        if (!outcome && request.stored &&
            outcome.error().kind() == ApplicationError::Kind::RecurringTransactionReconciled) {
            change = PageState::RefusedReconciledChange{.account_id = request.account_id, .date = request.date};
        }
        self.context_.post([self, correction, opening, outcome = std::move(outcome), change](MainWindow& target) {
            self.apply_save_result(target, correction, opening, outcome, change);
        });
    });
}

application::Result<void> TransactionSave::save_transaction_task(const storage::Database& database,
                                                                 const SaveTransactionRequest& request) {
    service::StandardTransactionRequest content{.label = request.description,
                                                .amount = request.amount,
                                                .splits = request.splits,
                                                .transaction_id = request.transaction_id,
                                                .account_id = request.account_id,
                                                .date = request.date,
                                                .status = request.status};
    if (request.stored) {
        auto updated = service::update_transaction(
            database, service::UpdateTransactionRequest{.expected_version = request.correction_version,
                                                        .transaction = std::move(content)});
        if (!updated) return std::unexpected(updated.error());
        return {};
    }
    // The id is the opening's: saving the same opening again fails on the stored key.
    auto recorded = service::record_transaction(database, content, request.provenance);
    if (!recorded) return std::unexpected(recorded.error());
    return {};
}

void TransactionSave::apply_save_result(MainWindow& window, bool correction, std::uint64_t opening,
                                        const application::Result<void>& outcome,
                                        std::optional<PageState::RefusedReconciledChange> change) const {
    part<PageWrites>().end_page_write(window);
    if (!outcome) {
        // Known before the refusal shows, so that its field is the date from the start.
        page_->refused_reconciled_change = change;
        return hold_service_refusal(window, outcome.error(), service_error_text, transaction_save_error_fields);
    }
    // An editor opened again meanwhile shows other content: it stays as the user left it.
    if (page_->editor_opening == opening) {
        window.set_editor_mode(editor_closed);
        window.set_editor_transaction_id(QString());
        part<SplitLines>().reset_splits();
    }
    // The calendar a correction came from is read again in the month the user looks at.
    if (correction) window.reload_calendar_month();
    refresh::after_change(window, refresh::Change::ledger);
}

}  // namespace transactions_controller

}  // namespace quillmoor::app::controllers
