/*
 * Turns stored transactions into the display rows of the transaction list, then into export lines
 * or the window's own data type. Each item goes through rows_of, which picks a builder for its
 * kind; the builders start from head_of and take names, filter and language from a
 * TransactionRowContext. A Use value passed down that path decides whether display texts are
 * formatted. The money to export travels in the row beside the texts, so rows built for the list
 * can be exported too. Row order differs by entry point: build_rows sorts, while
 * export_rows_in_list_order keeps the order of the items it gets.
 */
#include "controllers/transactions_controller/transaction_rows.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "controllers/common/amount_sign.hpp"
#include "controllers/common/shared_labels.hpp"
#include "format.hpp"
#include "language_table.hpp"
#include "quillmoor/application/category_display.hpp"
#include "quillmoor/domain/text.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::transactions_controller {
namespace {

using domain::EntityId;
using domain::Money;
using storage::transaction_page::PagedTransaction;

constexpr const LanguageTable& kUncategorised = common::uncategorised_label;
constexpr LanguageTable kCategories{
    .fr = "catégories", .en = "categories", .es = "categorías", .pt = "categorias", .de = "Kategorien"};
constexpr LanguageTable kAssetTransfer{.fr = "Virement patrimonial",
                                       .en = "Asset transfer",
                                       .es = "Transferencia patrimonial",
                                       .pt = "Transferência patrimonial",
                                       .de = "Vermögenstransfer"};
constexpr const LanguageTable& kPosted = common::posted_status_label;
constexpr const LanguageTable& kPlanned = common::planned_status_label;
constexpr LanguageTable kPlannedLinked{
    .fr = "Prévue liée", .en = "Linked plan", .es = "Prevista vinculada", .pt = "Prevista ligada", .de = "Verknüpft"};
constexpr LanguageTable kPlannedUnknown{
    .fr = "Prévue ?", .en = "Planned?", .es = "¿Prevista?", .pt = "Prevista?", .de = "Geplant?"};
// Three bytes in UTF-8, so it is appended and stripped as a string and cannot be compared with a
// single char.
constexpr std::string_view kMinus = "\xE2\x88\x92";  // U+2212

std::string word(const LanguageTable& words, DataLanguage language) {
    return std::string{pick_language(words, language)};
}

// An id that is absent from the context's categories reads as uncategorised, so a row can still be
// built when the category list lacks it.
std::string category_name_or_uncategorised(const EntityId& category_id, const TransactionRowContext& context) {
    const auto found = std::ranges::find(context.categories, category_id, &domain::Category::id);
    if (found == context.categories.end()) return word(kUncategorised, context.language);
    return application::category_display::category_display_name(*found, context.language);
}

// An entry in mortgage_categories takes precedence over the transaction's splits. With a category
// in it, that one is named; with none, the category holding the mortgage preset key is named, or
// uncategorised if no category has that key. Other transactions go by their splits: none gives
// uncategorised, one gives its category's name, and three give "3 categories" in English.
std::string standard_category(const domain::StandardTransaction& transaction, const TransactionRowContext& context) {
    const auto mortgage = context.mortgage_categories.find(transaction.header().id());
    if (mortgage != context.mortgage_categories.end()) {
        if (mortgage->second) return category_name_or_uncategorised(*mortgage->second, context);
        const auto preset = std::ranges::find_if(context.categories, [](const domain::Category& c) {
            return c.preset_key() == storage::transaction_page::MORTGAGE_CATEGORY_PRESET_KEY;
        });
        if (preset == context.categories.end()) return word(kUncategorised, context.language);
        return application::category_display::category_display_name(*preset, context.language);
    }
    const auto& splits = transaction.splits();
    if (splits.empty()) return word(kUncategorised, context.language);
    if (splits.size() == 1) return category_name_or_uncategorised(splits.front().category_id, context);
    return std::to_string(splits.size()) + " " + word(kCategories, context.language);
}

// What a row is built for: the list shows its texts, the export writes its money and
// date as they are stored, so it needs neither their display texts nor the id's.
enum class Use : bool { List, Export };

// The columns of an amount booked on one account: credit for money in, debit
// for money out, both for zero.
void fill_booked_amount(TransactionRow& row, const Money& amount, Use use) {
    row.direction = common::sign_shown(amount.amount_minor);
    // The direction is set before this return, so export rows carry it too. The three amount texts
    // stay empty for an export, which reads the money from `exported`.
    if (use == Use::Export) return;
    row.amount = format_signed_amount(amount);
    const std::string plain = unsigned_amount(amount);
    // The two tests overlap at zero on purpose: 1250 fills credit, -1250 fills debit, and 0 fills
    // both.
    if (amount.amount_minor >= 0) row.credit = plain;
    if (amount.amount_minor <= 0) row.debit = plain;
}

// Starts a row with the parts every kind shares. `exported` is filled for both uses, which lets
// export_rows work from list rows. For an export, `date` and `id` stay empty, so such rows must
// not be ordered by `id`.
TransactionRow head_of(const domain::Transaction& header, const Money& exported, Use use) {
    TransactionRow row{.is_posted = header.status() == domain::TransactionStatus::Posted,
                       .transaction_date = header.transaction_date(),
                       .exported = exported};
    if (use == Use::List) {
        row.date = format::format_date(header.transaction_date());
        row.id = header.id().to_string();
    }
    return row;
}

TransactionRow standard_row(const domain::StandardTransaction& transaction, const TransactionRowContext& context,
                            Use use) {
    const auto& header = transaction.header();
    TransactionRow row = head_of(header, transaction.entry().amount, use);
    row.label = common::shown_rule_label(header.label(), context.language);
    row.account = common::account_name_or_unknown(transaction.entry().account_id, context.accounts, context.language);
    row.category = standard_category(transaction, context);
    fill_booked_amount(row, transaction.entry().amount, use);
    row.status = status_label(header.status() == domain::TransactionStatus::Planned, header.id(), context.provenance,
                              context.language);
    return row;
}

// The row depends on the account filter. Seen from the source it is a debit, seen from the
// destination a credit, and when the filter matches neither it shows both ends as a route with no
// direction set here. `account` is left unset in all three cases; the other account is named in
// the label instead.
TransactionRow transfer_row(const domain::Transfer& transfer, const TransactionRowContext& context, Use use) {
    const auto& header = transfer.header();
    const auto& source = transfer.source_entry();
    const auto& destination = transfer.destination_entry();
    // The destination amount is the default for the export. The source branch replaces it: with
    // entries of -5000 and 5000, a list filtered on the source exports -5000, and every other view
    // exports 5000.
    TransactionRow row = head_of(header, destination.amount, use);
    row.category = word(common::transfer_label, context.language);
    row.is_transfer = true;
    // Taken from the destination entry and used for the debit text too, so the source view shows
    // the amount received in its debit column while `amount` comes from the source entry.
    const std::string plain = use == Use::List ? unsigned_amount(destination.amount) : std::string{};
    // Skips the formatting for an export, as fill_booked_amount does for the other kinds.
    const auto signed_text = [use](const Money& amount) {
        return use == Use::List ? format_signed_amount(amount) : std::string{};
    };
    if (context.account_filter == source.account_id) {
        row.label = std::string{common::transfer_direction_start(false, context.language)} +
                    common::account_name_or_unknown(destination.account_id, context.accounts, context.language);
        row.amount = signed_text(source.amount);
        row.debit = plain;
        // Direction follows the side of the transfer being viewed, not the sign of the stored
        // amount.
        row.direction = static_cast<int>(common::AmountSign::negative);
        row.exported = source.amount;
    } else if (context.account_filter == destination.account_id) {
        row.label = std::string{common::transfer_direction_start(true, context.language)} +
                    common::account_name_or_unknown(source.account_id, context.accounts, context.language);
        row.amount = signed_text(destination.amount);
        row.credit = plain;
        row.direction = static_cast<int>(common::AmountSign::positive);
    } else {
        // The two names are kept apart as well as joined in the label, so the window receives each
        // end on its own through to_transaction_data.
        row.route_from = common::account_name_or_unknown(source.account_id, context.accounts, context.language);
        row.route_to = common::account_name_or_unknown(destination.account_id, context.accounts, context.language);
        row.label = row.route_from + " \xE2\x86\x92 " + row.route_to;
        row.amount = plain;
        row.credit = plain;
        row.debit = plain;
    }
    row.status = status_label(header.status() == domain::TransactionStatus::Planned, header.id(), context.provenance,
                              context.language);
    return row;
}

TransactionRow asset_transfer_row(const storage::transaction_page::PagedAssetTransfer& transfer,
                                  const TransactionRowContext& context, Use use) {
    TransactionRow row = head_of(transfer.header, transfer.entry.amount, use);
    const auto asset = std::ranges::find(context.assets, transfer.asset_id, &domain::Asset::id);
    // An asset missing from the context is shown as a dash, which also ends up in the generated
    // label when the movement has none of its own.
    const std::string asset_name = asset == context.assets.end() ? "\xE2\x80\x94" : asset->name();
    // The entry is the account's side of the movement: -20000 means money left the account for the
    // asset, 20000 means it came back. Zero counts as coming from the asset.
    const bool into_asset = transfer.entry.amount.amount_minor < 0;
    const std::string& stored = transfer.header.label();
    // A movement without a label is named as the program names one it labels itself.
    row.label = common::shown_label(
        domain::trim_whitespace(stored).empty()
            ? common::stored_label(into_asset ? common::into_asset_label : common::from_asset_label, asset_name)
            : stored,
        common::asset_movement(transfer.entry.amount.amount_minor), context.language);
    row.account = common::account_name_or_unknown(transfer.entry.account_id, context.accounts, context.language);
    row.category = word(kAssetTransfer, context.language);
    fill_booked_amount(row, transfer.entry.amount, use);
    // Chosen from the status alone, without the provenance lookup of status_label, so a planned
    // asset movement never reads as linked or unknown.
    row.status =
        word(transfer.header.status() == domain::TransactionStatus::Planned ? kPlanned : kPosted, context.language);
    row.is_transfer = true;
    // Replaces the value head_of took from the header: the flag is true whatever the status, and a
    // planned movement is told apart by its status text.
    row.is_posted = true;
    return row;
}

}  // namespace

std::string format_signed_amount(const Money& amount) {
    std::string text = format::format_money(amount.amount_minor, amount.currency.code(), format::current_locale());
    if (amount.amount_minor >= 0) return text;
    std::string out;
    // Swapping a one-byte '-' for the three-byte minus adds two bytes, so one sign fits without a
    // second allocation.
    out.reserve(text.size() + 2);
    for (const char c : text) {
        if (c == '-') {
            out += kMinus;
        } else {
            out += c;
        }
    }
    return out;
}

std::string unsigned_amount(const Money& amount) {
    const std::string formatted =
        format::format_money(amount.amount_minor, amount.currency.code(), format::current_locale());
    // The view points into `formatted`, so removing a prefix copies nothing, but the result has to
    // become its own string before the function returns.
    std::string_view text = formatted;
    while (text.starts_with(kMinus)) text.remove_prefix(kMinus.size());
    return std::string{text};
}

// Provenance matters for planned transactions alone. A missing entry is treated like one marked
// unknown; otherwise an independent plan reads as planned and any other as linked.
std::string status_label(bool planned, const EntityId& transaction_id,
                         const storage::transaction_repository::PlannedProvenanceMap& provenance,
                         DataLanguage language) {
    if (!planned) return word(kPosted, language);
    const auto found = provenance.find(transaction_id);
    if (found == provenance.end() || found->second.is_unknown()) return word(kPlannedUnknown, language);
    return word(found->second.is_independent() ? kPlanned : kPlannedLinked, language);
}

namespace {

// One row per item, in the items' order.
std::vector<TransactionRow> rows_of(std::span<const PagedTransaction> items, const TransactionRowContext& context,
                                    Use use) {
    std::vector<TransactionRow> rows;
    rows.reserve(items.size());
    for (const PagedTransaction& item : items) {
        rows.push_back(std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, PagedTransaction::Standard>) {
                    return standard_row(value, context, use);
                } else if constexpr (std::is_same_v<T, PagedTransaction::Transfer>) {
                    return transfer_row(value, context, use);
                } else {
                    return asset_transfer_row(value, context, use);
                }
            },
            item.value));
    }
    return rows;
}

}  // namespace

std::vector<TransactionRow> build_rows(std::span<const PagedTransaction> items, const TransactionRowContext& context) {
    std::vector<TransactionRow> rows = rows_of(items, context, Use::List);
    // Newest date first. The sort is not stable, so the id text, also descending, settles rows of
    // the same day and keeps their order the same from one build to the next. This needs rows
    // built with Use::List, as the others have no id text.
    std::ranges::sort(rows, [](const TransactionRow& a, const TransactionRow& b) {
        if (a.transaction_date != b.transaction_date) return a.transaction_date > b.transaction_date;
        return a.id > b.id;
    });
    return rows;
}

namespace {

// The export's line of a row, its texts taken from the copy handed in.
application::TransactionExportRow export_line(TransactionRow row) {
    return application::TransactionExportRow{row.transaction_date,      std::move(row.label),
                                             std::move(row.account),    std::move(row.category),
                                             row.exported.amount_minor, std::string{row.exported.currency.code()},
                                             std::move(row.status)};
}

}  // namespace

std::vector<application::TransactionExportRow> export_rows(std::span<const TransactionRow> rows) {
    std::vector<application::TransactionExportRow> out;
    out.reserve(rows.size());
    // The rows are read-only here, so each is copied into export_line and the caller's list stays
    // intact.
    for (const TransactionRow& row : rows) out.push_back(export_line(row));
    return out;
}

std::vector<application::TransactionExportRow> export_rows_in_list_order(std::span<const PagedTransaction> items,
                                                                         const TransactionRowContext& context) {
    // No sort follows: the items must already be in the order wanted, and these rows have no id
    // text to sort by.
    std::vector<TransactionRow> rows = rows_of(items, context, Use::Export);
    std::vector<application::TransactionExportRow> out;
    out.reserve(rows.size());
    // The rows are local and not read again, so their texts are moved instead of copied.
    for (TransactionRow& row : rows) out.push_back(export_line(std::move(row)));
    return out;
}

// Values are matched by position, and the texts share one type: swapping two of them would still
// compile and show them in the wrong columns. The raw date and `exported` are not passed on, so an
// export has to start from the TransactionRow.
TransactionData to_transaction_data(const TransactionRow& row) {
    const auto text = [](const std::string& value) { return text_of(value); };
    return TransactionData{text(row.account), text(row.amount), text(row.category),   text(row.credit),  text(row.date),
                           text(row.debit),   text(row.id),     text(row.label),      text(row.status),  row.direction,
                           row.is_transfer,   row.is_posted,    text(row.route_from), text(row.route_to)};
}

}  // namespace quillmoor::app::controllers::transactions_controller
