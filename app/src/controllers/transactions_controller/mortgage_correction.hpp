#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controllers/error_message.hpp"
#include "controllers/transactions_controller/page_state.hpp"
#include "controllers/transactions_controller/transaction_save.hpp"
#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/mortgage_payment_repository.hpp"

// The correction section of the editor for a posted mortgage payment: a new split and
// category, or its cancellation.
namespace quillmoor::app::controllers::transactions_controller {

inline constexpr std::string_view payment_not_found_text = "Paiement introuvable. Actualisez la liste.";
inline constexpr std::string_view choose_payment_category_text = "Choisissez une catégorie de paiement valide.";
inline constexpr std::string_view invalid_payment_split_text =
    "Ventilation incorrecte : saisissez trois montants non négatifs.";
inline constexpr std::string_view payment_cancelled_text = "Paiement annulé. Actualisez la liste.";

// The refusal of the first of a payment's three parts typed that does not read, in
// `language`, and the part it stands under; none when the three read.
struct PartRefusal {
    RefusedField field;
    std::string words;
};
[[nodiscard]] std::optional<PartRefusal> mortgage_part_refusal(std::string_view principal, std::string_view interest,
                                                               std::string_view insurance,
                                                               const domain::Currency& currency, DataLanguage language);

// The three parts of a mortgage payment as typed, and their sum, in the payment's currency.
struct MortgageSplit {
    domain::Money principal;
    domain::Money interest;
    domain::Money insurance;
    domain::Money total;
};
// None when a text is not an amount of zero or more in the regional format (at most the
// currency's decimals) or the sum overflows.
[[nodiscard]] std::optional<MortgageSplit> parse_mortgage_split(std::string_view principal, std::string_view interest,
                                                                std::string_view insurance,
                                                                const domain::Currency& currency);
// The line for a refused correction or cancellation of a mortgage payment (French, for
// the window to translate).
[[nodiscard]] std::string mortgage_payment_error_text(const application::ApplicationError& error,
                                                      DataLanguage language);
// The correction's table: a payment the loan's history cannot take stands under its principal.
inline constexpr common::ErrorField<RefusedField> mortgage_payment_error_fields[] = {
    {application::ApplicationError::Kind::RecurringTransactionReconciled, RefusedField::none},
    {application::ApplicationError::Kind::RecurringTransactionAlreadyCancelled, RefusedField::none},
    {application::ApplicationError::Kind::MortgagePaymentConflict, RefusedField::none},
    {application::ApplicationError::Kind::MortgagePaymentHistoryConflict, RefusedField::principal},
    {application::ApplicationError::Kind::MortgagePaymentExceedsOutstanding, RefusedField::principal},
    {domain::DomainError::Kind::InvalidMortgagePaymentBreakdown, RefusedField::principal},
    {domain::DomainError::Kind::CurrencyMismatch, RefusedField::principal},
    {domain::DomainError::Kind::MoneyOverflow, RefusedField::principal},
    {application::ApplicationError::Kind::TransactionNotFound, RefusedField::none},
    {application::ApplicationError::Kind::MortgageNotFound, RefusedField::none},
    {application::ApplicationError::Kind::DiskFull, RefusedField::none},
    {application::ApplicationError::Kind::DiskFailure, RefusedField::none},
    {application::ApplicationError::Kind::LedgerSumOutOfRange, RefusedField::none},
    {application::ApplicationError::Kind::Repository, RefusedField::none},
};

class MortgagePaymentCorrection : public PagePart {
public:
    using PagePart::PagePart;

    // Shows the sum of the three parts typed in the correction of the payment in the editor.
    void update_mortgage_split_total(const QString& principal, const QString& interest, const QString& insurance) const;
    // Stores a new split and category of the payment in the editor; three zero parts
    // open its cancellation confirmation instead. One write of the page at a time.
    void save_mortgage_payment_correction(const QString& transaction_id, const QString& principal,
                                          const QString& interest, const QString& insurance, int category_choice) const;
    // Cancels the payment in the editor as it was read: the transaction stays for the
    // audit, leaves the list, and its principal is owed again.
    void cancel_mortgage_payment(const QString& transaction_id) const;
    // Fills the correction section from the payment its opening read, or says why it could not.
    void apply_mortgage_payment(MainWindow& window,
                                const application::Result<storage::MortgagePaymentRecord>& loaded) const;
    // Forgets the payment of the previous editor content.
    void forget_mortgage_payment() const;
    // Offers the categories the list last loaded, in the window's language, the choice on
    // the category it named before.
    void rebuild_mortgage_categories(MainWindow& window) const;
    // Takes back the refusal of the payment's category once one of the offered categories
    // is chosen.
    void withdraw_mended_category_refusal() const;

private:
    // Refuses the first of the three parts typed that does not read, under it, worded again at
    // a change of language; their sum beyond the largest amount, under the principal.
    void refuse_parts(MainWindow& window, const QString& principal, const QString& interest,
                      const QString& insurance) const;
    // Offers the expense categories the list last loaded, `chosen` chosen (none: no category).
    void offer_mortgage_categories(MainWindow& window, const std::optional<domain::EntityId>& chosen) const;
    // The payment the section shows, when it is the one named by `transaction_id`.
    [[nodiscard]] std::optional<storage::MortgagePaymentRecord> mortgage_payment_named(
        const QString& transaction_id) const;
};

}  // namespace quillmoor::app::controllers::transactions_controller
