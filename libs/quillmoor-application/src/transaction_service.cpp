#include "quillmoor/application/transaction_service.hpp"

#include <string_view>
#include <utility>

#include "quillmoor/application/account_service.hpp"
#include "quillmoor/application/household_service.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/storage/account_repository.hpp"
#include "quillmoor/storage/category_repository.hpp"
#include "quillmoor/storage/decoding.hpp"
#include "quillmoor/storage/transaction_repository.hpp"
#include "quillmoor/storage/transaction_repository_provenance.hpp"
#include "quillmoor/storage/transaction_repository_recurring.hpp"

namespace quillmoor::application::transaction_service {
namespace {

namespace repo = storage::transaction_repository;
using domain::EntityId;
using domain::StandardTransaction;
using domain::TransactionSplit;
using domain::TransactionStatus;
using Kind = ApplicationError::Kind;

constexpr std::string_view kStoredStatusSql =
    "SELECT status FROM transactions WHERE id=? AND household_id=? AND transaction_kind='standard'";
constexpr std::string_view kUpdateHeaderSql =
    "UPDATE transactions SET transaction_date = ?, status = ?, label = ? "
    "WHERE id = ? AND household_id = ? AND transaction_kind = 'standard'";
constexpr std::string_view kCountEntriesSql =
    "SELECT COUNT(*) AS entry_count FROM transaction_entries WHERE transaction_id = ?";
constexpr std::string_view kUpdateEntrySql =
    "UPDATE transaction_entries SET account_id = ?, amount_minor = ?, currency_code = ? "
    "WHERE id = ? AND transaction_id = ?";
constexpr std::string_view kDeleteSplitsSql = "DELETE FROM transaction_splits WHERE transaction_entry_id = ?";
constexpr std::string_view kInsertSplitSql =
    "INSERT INTO transaction_splits (id, transaction_entry_id, category_id, amount_minor, currency_code) "
    "VALUES (?, ?, ?, ?, ?)";
constexpr std::string_view kHasProvenanceSql =
    "SELECT EXISTS(SELECT 1 FROM planned_provenance WHERE transaction_id=?) AS has_provenance";

bool sign_fits(domain::CategoryKind kind, std::int64_t amount_minor) {
    return kind == domain::CategoryKind::Income ? amount_minor > 0 : amount_minor < 0;
}

// Rewrites header, entry and splits of an ordinary transaction inside the open
// write transaction on `connection`; any failure abandons all of it.
storage::Result<void> rewrite_ordinary(storage::Connection& connection, const domain::Household& household,
                                       const StandardTransaction& updated) {
    const auto& header = updated.header();
    const auto& entry = updated.entry();
    const std::string transaction_text = header.id().to_string();
    const std::string household_text = household.id().to_string();
    const std::string entry_text = entry.id.to_string();

    auto stored_status = storage::query_optional(
        connection, kStoredStatusSql,
        [](const storage::Row& row) -> storage::Result<std::string> {
            auto status = row.text("status");
            if (!status) return fail(repository_error(status.error()));
            return std::move(*status);
        },
        transaction_text, household_text);
    if (!stored_status) return fail(std::move(stored_status.error()));

    auto header_changed = storage::execute(connection, kUpdateHeaderSql,
                                           storage::stored_date_text(header.transaction_date()),
                                           header.status().as_str(), header.label(), transaction_text, household_text);
    if (!header_changed) return fail(std::move(header_changed.error()));
    if (*header_changed != 1) return fail(Kind::TransactionNotFound);

    auto entry_count = storage::query_optional(
        connection, kCountEntriesSql,
        [](const storage::Row& row) -> storage::Result<std::int64_t> {
            auto count = row.int64("entry_count");
            if (!count) return fail(repository_error(count.error()));
            return *count;
        },
        transaction_text);
    if (!entry_count) return fail(std::move(entry_count.error()));
    if (!*entry_count || **entry_count != 1) return fail(Kind::Repository);

    auto entry_changed = storage::execute(connection, kUpdateEntrySql, entry.account_id.to_string(),
                                          entry.amount.amount_minor, entry.amount.currency.code(), entry_text,
                                          transaction_text);
    if (!entry_changed) return fail(std::move(entry_changed.error()));
    if (*entry_changed != 1) return fail(Kind::Repository);

    if (auto deleted = storage::execute(connection, kDeleteSplitsSql, entry_text); !deleted) {
        return fail(std::move(deleted.error()));
    }
    for (const auto& split : updated.splits()) {
        auto inserted = storage::execute(connection, kInsertSplitSql, split.id.to_string(), entry_text,
                                         split.category_id.to_string(), split.amount.amount_minor,
                                         split.amount.currency.code());
        if (!inserted) return fail(std::move(inserted.error()));
    }

    // A posted transaction made planned by the user is one of their own, not an
    // occurrence of a rule, unless it already says where it comes from.
    const bool was_posted = *stored_status && **stored_status == TransactionStatus{TransactionStatus::Posted}.as_str();
    if (was_posted && header.status() == TransactionStatus::Planned) {
        auto has_provenance = storage::query_optional(
            connection, kHasProvenanceSql,
            [](const storage::Row& row) -> storage::Result<bool> {
                auto flag = row.int64("has_provenance");
                if (!flag) return fail(repository_error(flag.error()));
                return *flag != 0;
            },
            transaction_text);
        if (!has_provenance) return fail(std::move(has_provenance.error()));
        if (!*has_provenance) return fail(Kind::Repository);
        if (!**has_provenance) {
            auto recorded =
                repo::record_planned_provenance(connection, header.id(), repo::PlannedProvenance::independent());
            if (!recorded) return recorded;
        }
    }
    return {};
}

Result<StandardTransaction> update_recurring(const storage::Database& database, const domain::Household& household,
                                             std::int64_t version, const StandardTransaction& stored,
                                             StandardTransactionRequest request) {
    if (request.date.year() < 1 || request.date.year() > 9999) {
        return fail(Kind::InvalidTransactionDate);
    }
    const auto& stored_entry = stored.entry();
    const bool locked = stored.header().status() != TransactionStatus::Posted ||
                        request.status != TransactionStatus::Posted || request.account_id != stored_entry.account_id ||
                        (request.amount.amount_minor > 0) != (stored_entry.amount.amount_minor > 0) ||
                        request.amount.currency != stored_entry.amount.currency ||
                        request.label != stored.header().label();
    if (locked) return fail(Kind::RecurringTransactionLocked);

    if (request.splits.empty()) {
        if (stored.splits().size() == 1) {
            request.splits.push_back(SplitRequest{request.amount, stored.splits().front().category_id});
        } else if (request.amount == stored_entry.amount) {
            for (const auto& split : stored.splits()) request.splits.push_back(SplitRequest{split.amount, split.category_id});
        }
    }

    auto built = create_transaction(database, household, stored_entry.id, request);
    if (!built) return built;

    // The correction changes amounts only: every split stays the stored row of its category.
    std::vector<TransactionSplit> mapped;
    mapped.reserve(built->splits().size());
    for (const auto& split : built->splits()) {
        const TransactionSplit* match = nullptr;
        for (const auto& old : stored.splits()) {
            if (old.category_id == split.category_id) {
                match = &old;
                break;
            }
        }
        if (match == nullptr) return fail(Kind::RecurringTransactionLocked);
        mapped.push_back(TransactionSplit{match->id, match->transaction_entry_id, match->category_id, split.amount});
    }
    auto corrected = domain::Transaction::check_standard(built->header(), built->entry(), std::move(mapped));
    if (!corrected) return fail(corrected.error());

    auto written = repo::correct_recurring_standard(database, version, stored, *corrected);
    if (!written) return fail(std::move(written.error()));
    return std::move(*corrected);
}

}  // namespace

Result<domain::Account> account_in_household(storage::Executor executor, const domain::Household& household,
                                             const EntityId& account_id) {
    auto accounts = storage::account_repository::list_accounts(executor, household.id());
    if (!accounts) return fail(std::move(accounts.error()));
    for (auto& account : *accounts) {
        if (account.id() == account_id && account.household_id() == household.id()) return std::move(account);
    }
    return fail(Kind::AccountNotInHousehold);
}

Result<StandardTransaction> create_transaction(storage::Executor executor, const domain::Household& household,
                                               const EntityId& entry_id, const StandardTransactionRequest& request) {
    auto account = account_in_household(executor, household, request.account_id);
    if (!account) return fail(std::move(account.error()));
    if (request.amount.amount_minor == 0) return fail(Kind::InvalidDecimalAmount);
    if (account->currency() != request.amount.currency) {
        return fail(
            domain::DomainError::currency_mismatch(account->currency().code(), request.amount.currency.code()));
    }

    auto header = domain::Transaction::new_standard(request.transaction_id, household.id(), request.date,
                                                    request.status, request.label);
    if (!header) return fail(header.error());
    domain::TransactionEntry entry{entry_id, request.transaction_id, request.account_id, request.amount};

    std::vector<TransactionSplit> splits;
    splits.reserve(request.splits.size());
    for (const auto& split : request.splits) {
        // Read afresh for every split: no category cache outlives a call.
        auto categories = storage::category_repository::list_categories(executor, household);
        if (!categories) return fail(std::move(categories.error()));
        const domain::Category* category = nullptr;
        for (const auto& candidate : *categories) {
            if (candidate.id() == split.category_id) {
                category = &candidate;
                break;
            }
        }
        if (category == nullptr) return fail(Kind::CategoryNotInHousehold);
        if (!sign_fits(category->kind(), split.amount.amount_minor)) {
            return fail(Kind::CategoryAmountMismatch);
        }
        splits.push_back(TransactionSplit{EntityId::generate(), entry_id, split.category_id, split.amount});
    }

    auto checked = domain::Transaction::check_standard(std::move(*header), std::move(entry), std::move(splits));
    if (!checked) return fail(checked.error());
    return std::move(*checked);
}

Result<StandardTransaction> update_transaction(const storage::Database& database,
                                               const UpdateTransactionRequest& request) {
    const auto& content = request.transaction;
    auto household = household_service::current_household(database);
    if (!household) return fail(std::move(household.error()));

    auto recurring = repo::is_recurring_posting(database, content.transaction_id);
    if (!recurring) return fail(std::move(recurring.error()));

    std::int64_t version = 0;
    if (*recurring) {
        auto cancelled = repo::is_cancelled_occurrence(database, household->id(), content.transaction_id);
        if (!cancelled) return fail(std::move(cancelled.error()));
        if (*cancelled) return fail(Kind::RecurringTransactionAlreadyCancelled);
        auto current = repo::correction_version(database, household->id(), content.transaction_id);
        if (!current) return fail(std::move(current.error()));
        version = current->version;
        if (request.expected_version &&
            (version < 0 || *request.expected_version != static_cast<std::uint64_t>(version))) {
            return fail(Kind::RecurringTransactionConflict);
        }
    } else if (request.expected_version) {
        return fail(Kind::RecurringTransactionLocked);
    }

    auto stored = repo::get_standard_transaction(database, *household, content.transaction_id);
    if (!stored) return fail(std::move(stored.error()));
    if (!*stored) return fail(Kind::TransactionNotFound);

    if (*recurring) return update_recurring(database, *household, version, **stored, content);

    auto updated = create_transaction(database, *household, (*stored)->entry().id, content);
    if (!updated) return updated;

    // It may have been posted by its rule since the first look.
    auto recurring_now = repo::is_recurring_posting(database, content.transaction_id);
    if (!recurring_now) return fail(std::move(recurring_now.error()));
    if (*recurring_now) return fail(Kind::RecurringTransactionLocked);

    auto written = storage::Executor{database}.write_atomically(
        [&](storage::Connection& connection) { return rewrite_ordinary(connection, *household, *updated); });
    if (!written) return fail(std::move(written.error()));
    return updated;
}

}  // namespace quillmoor::application::transaction_service
