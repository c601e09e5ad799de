#include "quillmoor/storage/transaction_page.hpp"

#include <optional>
#include <string>
#include <utility>

#include "quillmoor/domain/checked.hpp"
#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::storage::transaction_page {

using application::ApplicationError;
using domain::EntityId;
using domain::StandardTransaction;

namespace {

// One posted mortgage payment as read; decoded only once its total is known.
struct MortgagePaymentRow {
    std::string id;
    std::string transaction_date;
    std::string label;
    std::string entry_id;
    std::string account_id;
    std::string currency;
    std::int64_t interest_minor = 0;
    std::int64_t insurance_minor = 0;
    std::optional<std::string> category_id;
};

Result<MortgagePaymentRow> read_mortgage_row(const Row& row) {
    MortgagePaymentRow out;
    const std::pair<std::string_view, std::string*> texts[] = {
        {"id", &out.id},
        {"transaction_date", &out.transaction_date},
        {"label", &out.label},
        {"entry_id", &out.entry_id},
        {"account_id", &out.account_id},
        {"currency", &out.currency},
    };
    for (const auto& [name, target] : texts) {
        auto value = row.text(name);
        if (!value) return fail(repository_error(value.error()));
        *target = std::move(*value);
    }
    auto interest = row.int64("interest_minor");
    if (!interest) return fail(repository_error(interest.error()));
    auto insurance = row.int64("insurance_minor");
    if (!insurance) return fail(repository_error(insurance.error()));
    auto category = row.optional_text("category_id");
    if (!category) return fail(repository_error(category.error()));
    out.interest_minor = *interest;
    out.insurance_minor = *insurance;
    out.category_id = std::move(*category);
    return out;
}

// The synthetic transaction of one payment; none when it carries no interest or
// insurance.
Result<std::optional<StandardTransaction>> mortgage_transaction(const MortgagePaymentRow& row,
                                                                const EntityId& household_id) {
    const auto total = domain::checked_add(row.interest_minor, row.insurance_minor);
    if (!total) return fail(domain::DomainError{domain::DomainError::Kind::MoneyOverflow});
    if (*total == 0) return std::optional<StandardTransaction>{};
    const auto amount = domain::checked_neg(*total);
    if (!amount) return fail(domain::DomainError{domain::DomainError::Kind::MoneyOverflow});

    auto id = parse_entity_id(row.id);
    if (!id) return fail(std::move(id.error()));
    auto date = parse_stored_date(row.transaction_date);
    if (!date) return fail(std::move(date.error()));
    auto header =
        domain::Transaction::new_standard(*id, household_id, *date, domain::TransactionStatus::Posted, row.label);
    if (!header) return fail(std::move(header.error()));

    auto entry_id = parse_entity_id(row.entry_id);
    if (!entry_id) return fail(std::move(entry_id.error()));
    auto currency = domain::Currency::parse(row.currency);
    if (!currency) return fail(std::move(currency.error()));
    auto account_id = parse_entity_id(row.account_id);
    if (!account_id) return fail(std::move(account_id.error()));
    const domain::Money money{std::move(*currency), *amount};

    std::vector<domain::TransactionSplit> splits;
    if (row.category_id) {
        auto category_id = parse_entity_id(*row.category_id);
        if (!category_id) return fail(std::move(category_id.error()));
        // The split has no row of its own: it reuses the entry's id.
        splits.push_back(domain::TransactionSplit{*entry_id, *entry_id, *category_id, money});
    }
    auto checked = domain::Transaction::check_standard(
        std::move(*header), domain::TransactionEntry{*entry_id, *id, *account_id, money}, std::move(splits));
    if (!checked) return fail(std::move(checked.error()));
    return std::optional<StandardTransaction>{std::move(*checked)};
}

// Ordered like the pages, newest first, so the list reads the same on every call.
// The figures are read as effective_mortgage_payments gives them (the latest
// correction, else the breakdown; the currency of the payment's entry) but
// without the view: its debt valuations are a recursive walk over every
// valuation of every loan, whatever the range, and none of them is read here.
// Every payment's valuation is one of the view's rows, so the view dropped
// none. One row per pair of the payment's entries, as the view joined to the
// entries gave (a payment has one entry). The "+" keeps SQLite on the range's
// dates rather than every posted transaction of the household.
constexpr std::string_view kMortgagePaymentsSql =
    "SELECT t.id, t.transaction_date, t.label, e.id AS entry_id, e.account_id, pe.currency_code AS currency, "
    "COALESCE(k.new_interest_minor, d.interest_minor, 0) AS interest_minor, "
    "COALESCE(k.new_insurance_minor, d.insurance_minor, 0) AS insurance_minor, "
    "COALESCE(mc.category_id, (SELECT c.id FROM categories c WHERE c.household_id=t.household_id AND "
    "c.preset_key=?)) AS category_id FROM effective_transactions t "
    "JOIN recurring_postings p ON p.transaction_id=t.id AND p.liability_valuation_id IS NOT NULL "
    "JOIN transaction_entries pe ON pe.transaction_id=t.id JOIN transaction_entries e ON e.transaction_id=t.id "
    "LEFT JOIN mortgage_payment_details d ON d.transaction_id=t.id "
    "LEFT JOIN mortgage_payment_corrections k ON k.transaction_id=t.id AND k.version=(SELECT max(k2.version) "
    "FROM mortgage_payment_corrections k2 WHERE k2.transaction_id=t.id) "
    "LEFT JOIN mortgage_payment_categories mc ON mc.transaction_id=t.id WHERE t.household_id=? AND "
    "+t.status='posted' AND t.transaction_kind='standard' AND t.transaction_date BETWEEN ? AND ? "
    "ORDER BY t.transaction_date DESC, t.id DESC";

}  // namespace

Result<std::vector<StandardTransaction>> mortgage_payment_rows(Executor executor, const EntityId& household_id,
                                                               domain::CalendarDate from, domain::CalendarDate to) {
    std::vector<StandardTransaction> out;
    TransactionPageQuery query{
        .household_id = household_id,
        .cursor = std::nullopt,
        .page_size = TRANSACTION_PAGE_MAX_POSTED,
        .account_id = std::nullopt,
        .category = std::nullopt,
        .period = TransactionPeriodFilter{domain::TransactionStatus::Posted, from, to},
        .probe_more = true,
    };
    while (true) {
        auto page = load_page(executor, query);
        if (!page) return fail(std::move(page.error()));
        for (auto& item : page->items) {
            // A posted period yields standard transactions only.
            if (auto* standard = std::get_if<PagedTransaction::Standard>(&item.value)) {
                out.push_back(std::move(*standard));
            }
        }
        if (!page->has_more || !page->next_cursor) break;
        query.cursor = page->next_cursor;
    }

    const std::string household = household_id.to_string();
    const std::string from_text = stored_date_text(from);
    const std::string to_text = stored_date_text(to);
    auto rows = executor.run([&](Connection& connection) {
        return query_all(connection, kMortgagePaymentsSql, read_mortgage_row, MORTGAGE_CATEGORY_PRESET_KEY, household,
                         from_text, to_text);
    });
    if (!rows) return fail(std::move(rows.error()));
    for (const auto& row : *rows) {
        auto synthetic = mortgage_transaction(row, household_id);
        if (!synthetic) return fail(std::move(synthetic.error()));
        if (*synthetic) out.push_back(std::move(**synthetic));
    }
    return out;
}

}  // namespace quillmoor::storage::transaction_page
