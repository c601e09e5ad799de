#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/common/amount_example.hpp"
#include "controllers/transactions_controller/page_state.hpp"
#include "controllers/transactions_controller/split_totals.hpp"
#include "editor_values.hpp"
#include "language_table.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/money.hpp"

// The save of the transaction editor: a new transaction, or a change of a stored one.
namespace quillmoor::app::controllers::transactions_controller {

// The refusal of `typed` as the amount of a transaction in `currency`, in `language` (none
// when it reads): what is wrong with its writing, or for a sign, where the sign comes from.
[[nodiscard]] std::string amount_refusal_text(const QString& typed, const domain::Currency& currency,
                                              DataLanguage language);

class TransactionSave : public PagePart {
public:
    using PagePart::PagePart;

    // Checks the editor's content in a fixed order and refuses with the first problem, every
    // refusal before a job starts; otherwise stores the transaction off the UI thread. A new
    // transaction is stored under the id drawn when the editor opened; one write of the page
    // at a time. The save trusts the nine values the page sends with the click (what its
    // fields show then: `direction` an EditorDirection, `status` an EditorStatus); of the
    // window's editor members it reads only which opening is shown (its mode, the stored
    // transaction's id and protection), never the fields' copies.
    void save_transaction(int account_choice, const QString& date, int direction, const QString& amount,
                          const QString& description, int category_choice, int status, int provenance_choice,
                          int occurrence_index) const;
    // Takes the amount's refusal away once the amount typed reads as one.
    void withdraw_mended_amount_refusal() const;
    // Takes the account's, the date's, the label's or the transfer amount's refusal away once
    // that field reads.
    void withdraw_mended_field_refusal() const;

private:
    struct SaveTransactionRequest;
    static application::Result<void> save_transaction_task(const storage::Database& database,
                                                           const SaveTransactionRequest& request);
    // The save's result: the editor closes only while it shows the opening the save
    // started from (`opening`); the screens reload either way.
    void apply_save_result(MainWindow& window, bool correction, std::uint64_t opening,
                           const application::Result<void>& outcome,
                           std::optional<PageState::RefusedReconciledChange> change) const;
    // Whether `held` is the refusal of the stored transaction's change that a confirmed
    // statement refused.
    [[nodiscard]] bool is_reconciled_change_refusal(const MainWindow& window, const common::HeldText& held) const;
    // Whether the field the editor's refusal `held` stands under now reads as the save takes it.
    [[nodiscard]] bool field_refusal_mended(MainWindow& window, const common::HeldText& held) const;
    // Refuses the split lines: a line's amount with what is wrong with it, under the lines.
    void refuse_splits(MainWindow& window, const SplitRefusal& refusal, std::string_view currency_code) const;
};

}  // namespace quillmoor::app::controllers::transactions_controller
