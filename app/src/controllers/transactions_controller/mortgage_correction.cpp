/*
 * Corrects or cancels a mortgage payment from the editor. A loaded payment fills the form and is
 * held in page_->mortgage_correction, from which the later steps take its currency, version and
 * identifier until it is forgotten. While the user types, the three parts are parsed and summed to
 * show either the total or a refusal; the save parses the same texts again and hands the write to
 * PageWrites. The category labels on the window run one entry ahead of
 * page_->mortgage_category_ids, because entry 0 means no category, so both have to be replaced
 * together.
 */
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "controllers/common/category_choices.hpp"
#include "controllers/common/typed_refusal.hpp"
#include "controllers/error_message.hpp"
#include "controllers/transactions_controller.hpp"
#include "format.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/application/mortgage_payment_service.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers {

namespace transactions_controller {

namespace {

// The refused saves of a correction's amounts.
constexpr std::string_view payment_history_conflict_text =
    "Cette correction rendrait le capital restant dû incohérent à une date de l'historique.";
constexpr std::string_view payment_refused_text =
    "Ventilation incorrecte ou paiement non admissible. Vérifiez les montants.";

}  // namespace

namespace {

using common::AmountField;

// The three parts in the order the form shows them.
struct Part {
    // Borrows the caller's text, so a Part must not outlive the strings it was built from.
    std::string_view typed;
    AmountField field;
    RefusedField refused;
};
std::array<Part, 3> parts_of(std::string_view principal, std::string_view interest, std::string_view insurance) {
    return {Part{principal, AmountField::payment_principal, RefusedField::principal},
            Part{interest, AmountField::payment_interest, RefusedField::interest},
            Part{insurance, AmountField::payment_insurance, RefusedField::insurance}};
}

}  // namespace

// Reports the first part that does not read, in the order of parts_of: with interest and insurance
// both wrong, interest is named. An empty result means that each part reads alone, not that their
// sum fits, so parse_mortgage_split can still fail after it.
std::optional<PartRefusal> mortgage_part_refusal(std::string_view principal, std::string_view interest,
                                                 std::string_view insurance, const domain::Currency& currency,
                                                 DataLanguage language) {
    for (const Part& part : parts_of(principal, interest, insurance)) {
        const auto read = common::read_amount_field(part.field, part.typed, currency);
        if (!read) {
            return PartRefusal{part.refused,
                               common::amount_fault_refusal(part.field, read.error(), language, currency.code())};
        }
    }
    return std::nullopt;
}

// All or nothing: one unreadable part or an overflowing sum gives no split, without telling which.
// refuse_parts finds the culprit afterwards through mortgage_part_refusal, which reads the parts
// with the same function and in the same order.
std::optional<MortgageSplit> parse_mortgage_split(std::string_view principal, std::string_view interest,
                                                  std::string_view insurance, const domain::Currency& currency) {
    auto parsed_principal = common::read_amount_field(AmountField::payment_principal, principal, currency);
    if (!parsed_principal) return std::nullopt;
    auto parsed_interest = common::read_amount_field(AmountField::payment_interest, interest, currency);
    if (!parsed_interest) return std::nullopt;
    auto parsed_insurance = common::read_amount_field(AmountField::payment_insurance, insurance, currency);
    if (!parsed_insurance) return std::nullopt;
    // The sum is built in two checked steps, the second skipped when the first fails. The parts
    // are moved out only after both, since the additions still read them.
    auto total = domain::Money::checked_add(*parsed_principal, *parsed_interest);
    if (total) total = domain::Money::checked_add(*total, *parsed_insurance);
    if (!total) return std::nullopt;
    return MortgageSplit{.principal = std::move(*parsed_principal),
                         .interest = std::move(*parsed_interest),
                         .insurance = std::move(*parsed_insurance),
                         .total = std::move(*total)};
}

// Failures shared with other saves are worded first and win over the switch. The words here are
// the same whatever the language; the parameter is there for the shape in which the function is
// passed to run_page_write.
std::string mortgage_payment_error_text(const application::ApplicationError& error, DataLanguage /*language*/) {
    if (const auto shared = shared_save_failure_text(error)) return std::string{*shared};
    using Kind = application::ApplicationError::Kind;
    switch (error.kind()) {
    case Kind::RecurringTransactionReconciled:
        return "Opération rapprochée protégée : utilisez le parcours de correction du rapprochement.";
    case Kind::RecurringTransactionAlreadyCancelled: return std::string{payment_cancelled_text};
    case Kind::MortgagePaymentConflict: return "Ce paiement a changé. Actualisez la liste avant de corriger.";
    case Kind::MortgagePaymentHistoryConflict: return std::string{payment_history_conflict_text};
    // A kind without its own case, including one added later, is reported as a problem with the
    // amounts.
    default: return std::string{payment_refused_text};
    }
}

namespace {

using storage::MortgagePaymentRecord;

// For the fields the user edits: takes no locale, whereas money_text, used for the totals, follows
// the current one.
QString amount_text(const domain::Money& amount) {
    return text_of(format::format_amount_for_field(amount.amount_minor, amount.currency.code()));
}

QString money_text(const domain::Money& amount) {
    return text_of(format::format_money(amount.amount_minor, amount.currency.code(), format::current_locale()));
}

// The section's three parts and total as the payment has them.
void show_payment_split(MainWindow& window, const MortgagePaymentRecord& payment) {
    window.set_payment_correction_principal_text(amount_text(payment.principal));
    window.set_payment_correction_interest_text(amount_text(payment.interest));
    window.set_payment_correction_insurance_text(amount_text(payment.insurance));
    // The total is the recorded one, not a sum of the three parts made here.
    window.set_payment_correction_total_text(money_text(payment.total));
}

// A refusal leaves the page's busy state to whatever set it: a load or write running
// now clears it with its own result.
void refuse(MainWindow* window, std::string_view text, RefusedField field = RefusedField::none) {
    // Without a window the refusal is simply dropped.
    if (window != nullptr) show_error(*window, text, field);
}

}  // namespace

// Once the payment is gone, a save or a cancellation is refused as not found, the category list is
// no longer rebuilt and typing shows a dash for the total. The category identifiers stay until the
// next list replaces them.
void MortgagePaymentCorrection::forget_mortgage_payment() const { page_->mortgage_correction.reset(); }

// Guards against acting on another row than the one loaded: the identifier must match as text. The
// result is a copy, so it stays valid if the page's own record is replaced or forgotten.
std::optional<MortgagePaymentRecord> MortgagePaymentCorrection::mortgage_payment_named(
    const QString& transaction_id) const {
    const auto& payment = page_->mortgage_correction;
    if (!payment || text_of(payment->transaction_id.to_string()) != transaction_id) return std::nullopt;
    return payment;
}

// A failed load returns before the form or the held payment is touched, so whatever was there
// before stays.
void MortgagePaymentCorrection::apply_mortgage_payment(MainWindow& window,
                                                       const application::Result<MortgagePaymentRecord>& loaded) const {
    if (!loaded) {
        // Reading again cannot bring back a cancelled payment; any other failure may pass.
        const bool cancelled =
            loaded.error().kind() == application::ApplicationError::Kind::RecurringTransactionAlreadyCancelled;
        // The refusal is given as a function of the language, so its words can be made in the
        // language asked for. It captures one bool by value, because `loaded` is only borrowed for
        // this call.
        return hold_refusal(window, [cancelled](DataLanguage shown_in) {
            return cancelled ? std::string{payment_cancelled_text} : opening_failed_text(shown_in);
        });
    }
    const MortgagePaymentRecord& payment = *loaded;
    // A payment never classified counts under the built-in mortgage category.
    std::optional<domain::EntityId> preselected = payment.category_id;
    if (!preselected) {
        // The category is found by its preset key and not by its label. If the list lacks it,
        // nothing is preselected and the choice falls on entry 0.
        const auto preset = std::ranges::find_if(page_->categories, [](const domain::Category& category) {
            return category.preset_key() == application::category_service::mortgage_preset_key;
        });
        if (preset != page_->categories.end()) preselected = preset->id();
    }
    offer_mortgage_categories(window, preselected);

    window.set_payment_correction_loan_text(text_of(payment.liability_name));
    show_payment_split(window, payment);
    // These keep the recorded amounts beside the editable ones: typing replaces the total set
    // above, but nothing here changes the originals until another payment is loaded.
    window.set_payment_correction_original_principal(amount_text(payment.principal));
    window.set_payment_correction_original_interest(amount_text(payment.interest));
    window.set_payment_correction_original_insurance(amount_text(payment.insurance));
    window.set_payment_correction_original_total(money_text(payment.total));
    // The whole record is kept, not just what is shown: the save and the cancellation need its
    // version, and the check on a typed principal needs its opening_principal.
    page_->mortgage_correction = payment;
}

// Fills the category list and selects `chosen` in it. Labels start with the "no category" entry,
// so the identifier at position i is entry i + 1: with identifiers a, b, c and b chosen, the
// position is 1 and the index 2.
void MortgagePaymentCorrection::offer_mortgage_categories(MainWindow& window,
                                                          const std::optional<domain::EntityId>& chosen) const {
    const DataLanguage language = window.language();
    std::vector<domain::Category> categories;
    categories = page_->categories;
    common::CategoryChoiceItems items = common::category_choice_items(categories, true, language);
    // Stays 0, "no category", both when nothing was chosen and when the chosen category is not
    // among those offered.
    int choice = 0;
    if (chosen) {
        const auto at = std::ranges::find(items.ids, *chosen);
        if (at != items.ids.end()) choice = 1 + static_cast<int>(at - items.ids.begin());
    }
    std::vector<QString> labels{text_of(common::no_category_label(language))};
    for (const auto& label : items.labels) labels.push_back(text_of(label));
    // Stored in the order of the labels, so the save can go from the index back to the identifier.
    // The move comes after the search above, which still needs the list.
    page_->mortgage_category_ids = std::move(items.ids);
    window.set_mortgage_payment_category_labels(std::move(labels));
    window.set_mortgage_payment_categories(common::category_choice_labels(categories, true, language));
    // Set after the labels, since it counts into them.
    window.set_payment_correction_category_index(choice);
}

void MortgagePaymentCorrection::rebuild_mortgage_categories(MainWindow& window) const {
    if (!page_->mortgage_correction) return;
    // The choice is carried over by identifier, not by index: the current index is resolved
    // through the old identifiers before offer_mortgage_categories replaces them. The user's
    // category thus stays selected when the new list has another order, and entry 0 is taken if it
    // left the list.
    offer_mortgage_categories(
        window, entry_at(page_->mortgage_category_ids, window.get_payment_correction_category_index() - 1));
}

// Amounts are read in the held payment's currency. With no payment held there is no currency, so
// no split is made and the code takes the refusal branch.
void MortgagePaymentCorrection::update_mortgage_split_total(const QString& principal, const QString& interest,
                                                            const QString& insurance) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    std::optional<domain::Currency> currency;
    if (page_->mortgage_correction) currency = page_->mortgage_correction->total.currency;
    const auto split = currency ? parse_mortgage_split(principal.toStdString(), interest.toStdString(),
                                                       insurance.toStdString(), *currency)
                                : std::nullopt;
    if (split) {
        window->set_payment_correction_total_text(money_text(split->total));
        // A save refused for a principal above what was owed before the payment stays
        // while the principal typed still is.
        // The category's refusal goes by the category alone.
        withdraw_mended(*window, [&](const common::HeldText& held) {
            const auto field = static_cast<RefusedField>(held.field);
            if (field == RefusedField::payment_category) return false;
            // Decides whether a held refusal stays, and all four conditions must hold. With an
            // opening principal of 100000 minor units, a refusal on the principal stays while
            // 120000 is typed and goes at 100000 or less. A history conflict does not depend on
            // that limit, so it goes as soon as the three parts read and sum.
            const bool still_refused =
                held.mending == common::Mending::press && field == RefusedField::principal &&
                held.kind != common::ErrorKind{application::ApplicationError::Kind::MortgagePaymentHistoryConflict} &&
                split->principal.amount_minor > page_->mortgage_correction->opening_principal.amount_minor;
            return !still_refused;
        });
    } else {
        // A dash replaces the total, so that a sum from earlier texts does not stand beside parts
        // that no longer read.
        window->set_payment_correction_total_text(QStringLiteral("\u2014"));
        refuse_parts(*window, principal, interest, insurance);
    }
}

// Called when no split could be made, to say why. The parts are read again one by one, because
// parse_mortgage_split does not tell which of them failed.
void MortgagePaymentCorrection::refuse_parts(MainWindow& window, const QString& principal, const QString& interest,
                                             const QString& insurance) const {
    std::optional<domain::Currency> currency;
    if (page_->mortgage_correction) currency = page_->mortgage_correction->total.currency;
    const auto refused = currency ? mortgage_part_refusal(principal.toStdString(), interest.toStdString(),
                                                          insurance.toStdString(), *currency, window.language())
                                  : std::nullopt;
    // Each part reads, and their sum overflows: the first part is named.
    if (!refused) {
        // Also reached when no payment is held: there is then no currency to read the parts in, so
        // no field is named.
        return show_error(window, invalid_payment_split_text, currency ? RefusedField::principal : RefusedField::none);
    }
    // Holds copies of the texts and the currency, because the check runs again each time the words
    // are asked for and the parameters are references that may be gone by then.
    hold_refusal(
        window,
        [principal = principal.toStdString(), interest = interest.toStdString(), insurance = insurance.toStdString(),
         currency = *currency](DataLanguage language) {
            // The language goes into the words and not into the reading, so the same part is
            // refused again and matches the field passed below.
            const auto refused = mortgage_part_refusal(principal, interest, insurance, currency, language);
            return refused ? refused->words : std::string{invalid_payment_split_text};
        },
        refused->field);
}

// The counterpart of the rule in update_mortgage_split_total: choosing a category withdraws the
// category's refusal and leaves those on the amounts alone. It goes only once the index, less one
// for the "no category" entry, leads to an offered identifier.
void MortgagePaymentCorrection::withdraw_mended_category_refusal() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr ||
        !entry_at(page_->mortgage_category_ids, window->get_payment_correction_category_index() - 1)) {
        return;
    }
    withdraw_mended(*window, [](const common::HeldText& held) {
        return static_cast<RefusedField>(held.field) == RefusedField::payment_category;
    });
}

// Checks the payment, then the category, then the amounts, then a zero total, and each stop
// returns before anything is written. With both the category and an amount wrong, the category is
// the one reported.
void MortgagePaymentCorrection::save_mortgage_payment_correction(const QString& transaction_id,
                                                                 const QString& principal, const QString& interest,
                                                                 const QString& insurance, int category_choice) const {
    // A missing window does not stop the save; it only drops the messages.
    MainWindow* const window = context_.window_here();
    // A closed editor saves nothing: the first click's result may have closed it.
    if (window != nullptr && window->get_editor_mode() == editor_closed) return;
    const auto payment = mortgage_payment_named(transaction_id);
    if (!payment) {
        refuse(window, payment_not_found_text);
        return;
    }
    std::optional<domain::EntityId> category;
    bool category_valid = false;
    const auto& ids = page_->mortgage_category_ids;
    // Entries count from 1 here: with three identifiers, 1 to 3 are accepted and 4 is refused.
    // Testing for at least 1 first matters, as a negative choice would become a huge number in the
    // unsigned cast.
    if (category_choice >= 1 && static_cast<std::size_t>(category_choice) <= ids.size()) {
        category = ids[static_cast<std::size_t>(category_choice - 1)];
        category_valid = true;
    }
    // With no expense category to offer, "no category" keeps the payment's own.
    if (category_choice == 0 && ids.empty()) category_valid = true;
    if (!category_valid) {
        refuse(window, choose_payment_category_text, RefusedField::payment_category);
        return;
    }
    auto split = parse_mortgage_split(principal.toStdString(), interest.toStdString(), insurance.toStdString(),
                                      payment->total.currency);
    if (!split) {
        if (window != nullptr) refuse_parts(*window, principal, interest, insurance);
        return;
    }
    // The test is on the total, so a single part of zero is fine: an interest of 0 with a
    // principal of 50000 minor units is saved.
    if (split->total.amount_minor == 0) {
        // Nothing paid means the payment did not happen: ask to cancel it, showing it as recorded.
        if (window != nullptr) {
            // Puts the recorded amounts back over the typed zeros. Nothing is written on this
            // path; a cancellation goes through cancel_mortgage_payment.
            show_payment_split(*window, *payment);
            window->set_cancellation_dialog_open(true);
        }
        return;
    }
    // Carries the version the payment had when loaded, so the service can tell a payment that
    // changed since. The total is not sent, only its three parts.
    application::mortgage_payment_service::PaymentCorrection correction{.transaction_id = payment->transaction_id,
                                                                        .expected_version = payment->version,
                                                                        .principal = std::move(split->principal),
                                                                        .interest = std::move(split->interest),
                                                                        .insurance = std::move(split->insurance),
                                                                        .category_id = category};
    // The write owns its correction and refers to nothing on the page, so the form may change or
    // close meanwhile. It ignores the identifier it is handed, because the correction holds the
    // payment's own, already matched with transaction_id.
    part<PageWrites>().run_page_write(
        transaction_id,
        [correction = std::move(correction)](const storage::Database& database,
                                             const domain::EntityId&) -> application::Result<void> {
            // What a successful correction returns is dropped, as the page write expects only
            // success or an error.
            auto corrected = application::mortgage_payment_service::correct_payment(database, correction);
            if (!corrected) return std::unexpected(std::move(corrected.error()));
            return {};
        },
        mortgage_payment_error_text, mortgage_payment_error_fields, false);
}

// Needs only the held payment and its version: the amounts and category on the form are not read,
// so unreadable ones do not prevent a cancellation.
void MortgagePaymentCorrection::cancel_mortgage_payment(const QString& transaction_id) const {
    const auto payment = mortgage_payment_named(transaction_id);
    if (!payment) {
        refuse(context_.window_here(), payment_not_found_text);
        return;
    }
    part<PageWrites>().run_page_write(
        transaction_id,
        [version = payment->version](const storage::Database& database, const domain::EntityId& id) {
            return application::mortgage_payment_service::cancel_payment(database, id, version);
        },
        mortgage_payment_error_text, mortgage_payment_error_fields, true);
}

}  // namespace transactions_controller

}  // namespace quillmoor::app::controllers
