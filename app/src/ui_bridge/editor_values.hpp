#pragma once

// The numbered values the editors' window properties hold: which field a refusal stands
// under, which form an editor shows, which insurance a loan form reads. VALUE(name, value).
// The controllers make their enumerations from these lists (QUILLMOOR_ENUMERATOR) and QML
// reads them by name through the singletons of page_values.hpp, so a renumbered value moves
// on both sides at once.

// Makes an enumeration's list of enumerators from one of these lists.
#define QUILLMOOR_ENUMERATOR(name, value) name = value,

// The part of the transaction editor that `transactions_status_text` refuses (the transfer
// form's amount and date as the transaction's, a loan payment's correction its three parts);
// `none` stands above the footer.
#define QUILLMOOR_TRANSACTION_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                                  \
    VALUE(amount, 1)                                \
    VALUE(splits, 2)                                \
    VALUE(account, 3)                               \
    VALUE(date, 4)                                  \
    VALUE(label, 5)                                 \
    VALUE(principal, 6)                             \
    VALUE(interest, 7)                              \
    VALUE(insurance, 8)

// The field of the account editor that its status line refuses; `none` stands above the
// footer, `deletion` beside the delete button.
#define QUILLMOOR_ACCOUNT_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                              \
    VALUE(name, 1)                              \
    VALUE(iban, 2)                              \
    VALUE(currency, 3)                          \
    VALUE(opening, 4)                           \
    VALUE(owners, 5)                            \
    VALUE(deletion, 6)

// The field of the scheduled-payment rule editor that its status line refuses; `none`
// stands above the footer.
#define QUILLMOOR_RULE_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                           \
    VALUE(destination, 1)                    \
    VALUE(account, 2)                        \
    VALUE(amount, 3)                         \
    VALUE(start, 4)                          \
    VALUE(end, 5)

// The field of the net-worth editor that `net_worth_status_text` refuses; `none` stands
// above the footer.
#define QUILLMOOR_NET_WORTH_REFUSED_FIELDS(VALUE) \
    VALUE(none, 0)                                \
    VALUE(currency, 1)                            \
    VALUE(principal, 2)                           \
    VALUE(outstanding, 3)                         \
    VALUE(start_date, 4)                          \
    VALUE(duration, 5)                            \
    VALUE(rate, 6)                                \
    VALUE(first_installment, 7)                   \
    VALUE(payment_day, 8)                         \
    VALUE(insurance, 9)                           \
    VALUE(first_period, 10)                       \
    VALUE(account, 11)                            \
    VALUE(linked_asset, 12)                       \
    VALUE(owners, 13)                             \
    VALUE(acquisition_date, 14)                   \
    VALUE(acquisition_cost, 15)                   \
    VALUE(valuation_date, 16)                     \
    VALUE(initial_value, 17)                      \
    VALUE(monthly_payment, 18)

// What the transaction editor shows (`editor_mode`).
#define QUILLMOOR_TRANSACTION_EDITOR_MODES(VALUE) \
    VALUE(closed, 0)                              \
    VALUE(transaction, 1)                         \
    VALUE(transfer, 2)

// What the editor docked beside the net-worth management tables shows
// (`net_worth_editor_mode`).
#define QUILLMOOR_NET_WORTH_EDITOR_MODES(VALUE) \
    VALUE(closed, 0)                            \
    VALUE(new_asset, 1)                         \
    VALUE(asset, 2)                             \
    VALUE(new_liability, 3)                     \
    VALUE(liability, 4)

// Which opening-password form the settings page shows (`open_password_mode`): setting or
// changing the password, or removing it.
#define QUILLMOOR_OPEN_PASSWORD_MODES(VALUE) \
    VALUE(closed, 0)                         \
    VALUE(edit, 1)                           \
    VALUE(remove, 2)

// The insurance the detailed loan form reads (`detailed_loan_insurance_kind`): none, a fixed
// monthly amount, a rate on the initial or on the outstanding principal, a monthly schedule.
#define QUILLMOOR_LOAN_INSURANCE_KINDS(VALUE) \
    VALUE(none, 0)                            \
    VALUE(monthly_amount, 1)                  \
    VALUE(initial_rate, 2)                    \
    VALUE(outstanding_rate, 3)                \
    VALUE(schedule, 4)
