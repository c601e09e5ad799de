/*
 * Builds transaction headers and checks that a header and its entries fit together. The named
 * constructors fix the kind and, for some kinds, the status, and those that take a label pass
 * through make. The checks for standard transactions and transfers then take a finished header
 * with its entries by value, and hand them back as one object only when the rules hold; otherwise
 * the first broken rule is returned as the error.
 */
#include "quillmoor/domain/transaction.hpp"

#include <array>
#include <unordered_set>

#include "quillmoor/domain/household.hpp"

namespace quillmoor::domain {

namespace {

// In this list and the next one the index of a text is its enumerator value, because parse casts
// the index and as_str looks it up. "planned" is therefore value 1, and a new text needs its
// enumerator at the same place.
constexpr std::array<std::string_view, 2> status_texts{"posted", "planned"};
constexpr std::array<std::string_view, 4> kind_texts{"standard", "transfer", "account_opening", "asset_transfer"};

std::unexpected<DomainError> fail(DomainError::Kind kind) { return std::unexpected(DomainError{kind}); }

}  // namespace

std::optional<TransactionStatus> TransactionStatus::parse(std::string_view text) noexcept {
    for (std::size_t i = 0; i < status_texts.size(); ++i)
        if (status_texts[i] == text) return TransactionStatus{static_cast<Value>(i)};
    return std::nullopt;
}

std::string_view TransactionStatus::as_str() const noexcept { return status_texts[value_]; }

std::optional<TransactionKind> TransactionKind::parse(std::string_view text) noexcept {
    for (std::size_t i = 0; i < kind_texts.size(); ++i)
        if (kind_texts[i] == text) return TransactionKind{static_cast<Value>(i)};
    return std::nullopt;
}

std::string_view TransactionKind::as_str() const noexcept { return kind_texts[value_]; }

// The label is the only thing checked, and the header stores the text that checked_name returns,
// not the one passed in.
std::expected<Transaction, DomainError> Transaction::make(EntityId id, EntityId household_id, CalendarDate date,
                                                          TransactionStatus status, std::string_view label,
                                                          TransactionKind kind) {
    auto checked = checked_name(label, DomainError::Kind::InvalidTransactionLabel, max_label_chars);
    if (!checked) return std::unexpected(std::move(checked.error()));
    return Transaction{id, household_id, date, status, std::move(*checked), kind};
}

std::expected<Transaction, DomainError> Transaction::new_standard(EntityId id, EntityId household_id,
                                                                  CalendarDate transaction_date,
                                                                  TransactionStatus status, std::string_view label) {
    return make(id, household_id, transaction_date, status, label, TransactionKind::Standard);
}

std::expected<Transaction, DomainError> Transaction::new_transfer(EntityId id, EntityId household_id,
                                                                  CalendarDate transaction_date,
                                                                  TransactionStatus status, std::string_view label) {
    return make(id, household_id, transaction_date, status, label, TransactionKind::Transfer);
}

std::expected<Transaction, DomainError> Transaction::new_asset_transfer(EntityId id, EntityId household_id,
                                                                        CalendarDate transaction_date,
                                                                        std::string_view label) {
    return make(id, household_id, transaction_date, TransactionStatus::Posted, label, TransactionKind::AssetTransfer);
}

// The label is a constant and not user input, so nothing can be refused here and the result is a
// plain Transaction rather than an expected one.
Transaction Transaction::new_account_opening(EntityId id, EntityId household_id, CalendarDate transaction_date) {
    return Transaction{id,
                       household_id,
                       transaction_date,
                       TransactionStatus::Posted,
                       std::string{account_opening_label},
                       TransactionKind::AccountOpening};
}

std::expected<StandardTransaction, DomainError> Transaction::check_standard(Transaction header, TransactionEntry entry,
                                                                            std::vector<TransactionSplit> splits) {
    if (header.kind() != TransactionKind::Standard) return fail(DomainError::Kind::TransactionKindMismatch);
    if (entry.transaction_id != header.id()) return fail(DomainError::Kind::SplitAmountMismatch);
    // The splits are checked by reference before the entry and the list are moved into the result.
    if (auto ok = check_splits(entry, splits); !ok) return std::unexpected(std::move(ok.error()));
    return StandardTransaction{std::move(header), std::move(entry), std::move(splits)};
}

// An empty list is accepted and means that the entry is not split. Otherwise the splits must
// belong to the entry, share its currency and sign, name different categories and add up to its
// amount exactly.
std::expected<void, DomainError> Transaction::check_splits(const TransactionEntry& entry,
                                                           const std::vector<TransactionSplit>& splits) {
    Money total{entry.amount.currency, 0};
    std::unordered_set<EntityId> categories;
    // For an entry of zero this is false, so positive splits fail on their sign and negative ones
    // on the total: such an entry can only go without splits.
    const bool entry_positive = entry.amount.amount_minor > 0;
    for (const auto& split : splits) {
        if (split.transaction_entry_id != entry.id) return fail(DomainError::Kind::SplitAmountMismatch);
        if (split.amount.currency != entry.amount.currency)
            return std::unexpected(
                DomainError::currency_mismatch(split.amount.currency.code(), entry.amount.currency.code()));
        const auto amount = split.amount.amount_minor;
        if (amount == 0 || (amount > 0) != entry_positive) return fail(DomainError::Kind::InvalidTransactionSplitSign);
        // insert reports false in second when the category is already in the set.
        if (!categories.insert(split.category_id).second) return fail(DomainError::Kind::DuplicateTransactionCategory);
        auto sum = Money::checked_add(total, split.amount);
        if (!sum) return std::unexpected(std::move(sum.error()));
        total = std::move(*sum);
    }
    // An entry of -5000 passes with splits of -3000 and -2000, while -3000 and -1999 are refused.
    if (!splits.empty() && total != entry.amount) return fail(DomainError::Kind::SplitAmountMismatch);
    return {};
}

// The order of the checks decides which error is seen. A zero amount is reported before a
// difference in currency, and that before wrong signs, so amounts are only added once both are in
// one currency.
std::expected<Transfer, DomainError> Transfer::check(Transaction header, TransactionEntry source_entry,
                                                     TransactionEntry destination_entry) {
    if (header.kind() != TransactionKind::Transfer) return fail(DomainError::Kind::TransactionKindMismatch);
    if (source_entry.account_id == destination_entry.account_id) return fail(DomainError::Kind::SameTransferAccount);
    if (source_entry.transaction_id != header.id() || destination_entry.transaction_id != header.id())
        return fail(DomainError::Kind::TransferAmountMismatch);
    const auto& source = source_entry.amount;
    const auto& destination = destination_entry.amount;
    if (source.amount_minor == 0 || destination.amount_minor == 0)
        return fail(DomainError::Kind::InvalidTransferAmount);
    if (source.currency != destination.currency)
        return std::unexpected(DomainError::currency_mismatch(source.currency.code(), destination.currency.code()));
    // The source must lose money and the destination must gain it; swapping the two entries of a
    // valid transfer fails here.
    if (source.amount_minor >= 0 || destination.amount_minor <= 0)
        return fail(DomainError::Kind::TransferAmountMismatch);
    // The two sides have to cancel out: -2500 and 2500 pass, -2500 and 2400 leave -100 and fail. A
    // failed addition is reported as the same mismatch.
    const auto sum = Money::checked_add(source, destination);
    if (!sum || sum->amount_minor != 0) return fail(DomainError::Kind::TransferAmountMismatch);
    return Transfer{std::move(header), std::move(source_entry), std::move(destination_entry)};
}

}  // namespace quillmoor::domain
