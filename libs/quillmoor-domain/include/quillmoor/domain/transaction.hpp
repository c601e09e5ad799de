#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::domain {

inline constexpr std::size_t max_label_chars = 200;

// Stored in `transactions.status` as its text.
class TransactionStatus {
public:
    enum Value : std::uint8_t { Posted, Planned };

    constexpr TransactionStatus(Value value) noexcept : value_(value) {}  // NOLINT: implicit on purpose
    constexpr operator Value() const noexcept { return value_; }          // NOLINT: usable in switch

    // Exact match of "posted" or "planned"; anything else gives no value.
    [[nodiscard]] static std::optional<TransactionStatus> parse(std::string_view text) noexcept;
    [[nodiscard]] std::string_view as_str() const noexcept;

private:
    Value value_;
};

// The stored label of every account's opening transaction (the screens show it in their
// language).
inline constexpr std::string_view account_opening_label = "Solde initial";

// Stored in `transactions.transaction_kind` as its text.
class TransactionKind {
public:
    enum Value : std::uint8_t { Standard, Transfer, AccountOpening, AssetTransfer };

    constexpr TransactionKind(Value value) noexcept : value_(value) {}  // NOLINT: implicit on purpose
    constexpr operator Value() const noexcept { return value_; }        // NOLINT: usable in switch

    // Exact match of "standard", "transfer", "account_opening" or "asset_transfer".
    [[nodiscard]] static std::optional<TransactionKind> parse(std::string_view text) noexcept;
    [[nodiscard]] std::string_view as_str() const noexcept;

private:
    Value value_;
};

// One account line of an operation; positive is money into the account. Filled
// directly: the aggregate checks are what make entries valid.
struct TransactionEntry {
    EntityId id;
    EntityId transaction_id;
    EntityId account_id;
    Money amount;

    friend bool operator==(const TransactionEntry&, const TransactionEntry&) = default;
};

// One category share of an entry, with the entry's sign.
struct TransactionSplit {
    EntityId id;
    EntityId transaction_entry_id;
    EntityId category_id;
    Money amount;

    friend bool operator==(const TransactionSplit&, const TransactionSplit&) = default;
};

class StandardTransaction;

// The header of one ledger operation. The label is trimmed and holds 1 to 200
// characters; the kind is set by the constructor used.
class Transaction {
public:
    [[nodiscard]] static std::expected<Transaction, DomainError> new_standard(EntityId id, EntityId household_id,
                                                                              CalendarDate transaction_date,
                                                                              TransactionStatus status,
                                                                              std::string_view label);
    [[nodiscard]] static std::expected<Transaction, DomainError> new_transfer(EntityId id, EntityId household_id,
                                                                              CalendarDate transaction_date,
                                                                              TransactionStatus status,
                                                                              std::string_view label);
    // Always posted.
    [[nodiscard]] static std::expected<Transaction, DomainError> new_asset_transfer(EntityId id, EntityId household_id,
                                                                                    CalendarDate transaction_date,
                                                                                    std::string_view label);
    // Posted, labelled "Solde initial"; the fixed label always passes.
    [[nodiscard]] static Transaction new_account_opening(EntityId id, EntityId household_id,
                                                         CalendarDate transaction_date);

    // Checks, in order: the header is standard, the entry belongs to it, then the
    // splits (`check_splits`). Returns the first rule broken.
    [[nodiscard]] static std::expected<StandardTransaction, DomainError> check_standard(
        Transaction header, TransactionEntry entry, std::vector<TransactionSplit> splits);

    // Each split in order: belongs to the entry, same currency, non-zero and of
    // the entry's sign (negative for an entry of zero or less), category not seen
    // before; then, when there are splits, their sum equals the entry.
    [[nodiscard]] static std::expected<void, DomainError> check_splits(const TransactionEntry& entry,
                                                                       const std::vector<TransactionSplit>& splits);

    [[nodiscard]] const EntityId& id() const noexcept { return id_; }
    [[nodiscard]] const EntityId& household_id() const noexcept { return household_id_; }
    [[nodiscard]] CalendarDate transaction_date() const noexcept { return transaction_date_; }
    [[nodiscard]] TransactionStatus status() const noexcept { return status_; }
    [[nodiscard]] const std::string& label() const noexcept { return label_; }
    [[nodiscard]] TransactionKind kind() const noexcept { return kind_; }

    friend bool operator==(const Transaction&, const Transaction&) = default;

private:
    Transaction(EntityId id, EntityId household_id, CalendarDate transaction_date, TransactionStatus status,
                std::string label, TransactionKind kind)
        : id_(id), household_id_(household_id), transaction_date_(transaction_date), status_(status),
          label_(std::move(label)), kind_(kind) {}

    static std::expected<Transaction, DomainError> make(EntityId id, EntityId household_id, CalendarDate date,
                                                        TransactionStatus status, std::string_view label,
                                                        TransactionKind kind);

    EntityId id_;
    EntityId household_id_;
    CalendarDate transaction_date_;
    TransactionStatus status_;
    std::string label_;
    TransactionKind kind_;
};

// A checked standard operation: its header, its one entry and that entry's splits.
class StandardTransaction {
public:
    [[nodiscard]] const Transaction& header() const noexcept { return header_; }
    [[nodiscard]] const TransactionEntry& entry() const noexcept { return entry_; }
    [[nodiscard]] const std::vector<TransactionSplit>& splits() const noexcept { return splits_; }

    friend bool operator==(const StandardTransaction&, const StandardTransaction&) = default;

private:
    friend class Transaction;
    StandardTransaction(Transaction header, TransactionEntry entry, std::vector<TransactionSplit> splits)
        : header_(std::move(header)), entry_(std::move(entry)), splits_(std::move(splits)) {}

    Transaction header_;
    TransactionEntry entry_;
    std::vector<TransactionSplit> splits_;
};

// A checked internal transfer: money leaves the source entry's account and the
// same amount arrives on the destination entry's account.
class Transfer {
public:
    // Checks, in order: the header is a transfer, two different accounts, both
    // entries belong to the header, neither amount is zero, one currency, source
    // negative and destination positive, the two amounts cancel out.
    [[nodiscard]] static std::expected<Transfer, DomainError> check(Transaction header, TransactionEntry source_entry,
                                                                    TransactionEntry destination_entry);

    [[nodiscard]] const Transaction& header() const noexcept { return header_; }
    [[nodiscard]] const TransactionEntry& source_entry() const noexcept { return source_entry_; }
    [[nodiscard]] const TransactionEntry& destination_entry() const noexcept { return destination_entry_; }

    friend bool operator==(const Transfer&, const Transfer&) = default;

private:
    Transfer(Transaction header, TransactionEntry source_entry, TransactionEntry destination_entry)
        : header_(std::move(header)), source_entry_(std::move(source_entry)),
          destination_entry_(std::move(destination_entry)) {}

    Transaction header_;
    TransactionEntry source_entry_;
    TransactionEntry destination_entry_;
};

}  // namespace quillmoor::domain
