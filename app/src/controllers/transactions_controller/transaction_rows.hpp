#pragma once

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "language_table.hpp"
#include "quillmoor/application/transaction_export.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/asset.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/transaction_page.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"
#include "ui_bridge/main_window_records_transactions.hpp"

// The rows of the transactions list, every text already in the UI language and the
// regional format of format::CURRENT_LOCALE. The CSV export writes the same rows.
namespace quillmoor::app::controllers::transactions_controller {

// What names the accounts, categories, assets and plans of the listed rows.
struct TransactionRowContext {
    std::span<const domain::Account> accounts;
    std::span<const domain::Category> categories;
    std::span<const domain::Asset> assets;
    const storage::transaction_repository::PlannedProvenanceMap& provenance;
    // The stored category of each listed posted mortgage payment (none: the
    // household's built-in mortgage category).
    const std::unordered_map<domain::EntityId, std::optional<domain::EntityId>>& mortgage_categories;
    // The account the list is filtered on: transfers are shown from its side.
    std::optional<domain::EntityId> account_filter;
    DataLanguage language = DataLanguage::French;
};

// One row as shown; `direction` the column of its amount, a common::AmountSign.
struct TransactionRow {
    std::string account{};
    std::string amount{};
    std::string category{};
    std::string credit{};
    std::string date{};
    std::string debit{};
    std::string id{};
    std::string label{};
    std::string status{};
    int direction = 0;
    bool is_transfer = false;
    bool is_posted = false;
    // A transfer listed with both its accounts: the two names its label joins by an arrow,
    // which the list keeps both of however narrow its column (each name giving way).
    std::string route_from{};
    std::string route_to{};
    // What the export writes of the row: its date and the money on the side shown.
    domain::CalendarDate transaction_date;
    domain::Money exported;

    friend bool operator==(const TransactionRow&, const TransactionRow&) = default;
};

// One row per transaction, newest first, ties by id text descending.
[[nodiscard]] std::vector<TransactionRow> build_rows(std::span<const storage::transaction_page::PagedTransaction> items,
                                                     const TransactionRowContext& context);

// The money text of the amount, every "-" of a negative one written "−" (U+2212).
[[nodiscard]] std::string format_signed_amount(const domain::Money& amount);
// The money text without its leading minus signs.
[[nodiscard]] std::string unsigned_amount(const domain::Money& amount);

// "Comptabilisée" when posted; for a planned transaction its recorded provenance:
// "Prévue" (independent), "Prévue liée" (linked), "Prévue ?" (none recorded).
[[nodiscard]] std::string status_label(bool planned, const domain::EntityId& transaction_id,
                                       const storage::transaction_repository::PlannedProvenanceMap& provenance,
                                       DataLanguage language);

// The lines of the CSV export, in row order.
[[nodiscard]] std::vector<application::TransactionExportRow> export_rows(std::span<const TransactionRow> rows);
// The lines of the CSV export of items already in list order (a page or chunk of the
// list as read), without the list's display texts.
[[nodiscard]] std::vector<application::TransactionExportRow> export_rows_in_list_order(
    std::span<const storage::transaction_page::PagedTransaction> items, const TransactionRowContext& context);

// The row as the main window's list model holds it.
[[nodiscard]] TransactionData to_transaction_data(const TransactionRow& row);

}  // namespace quillmoor::app::controllers::transactions_controller
