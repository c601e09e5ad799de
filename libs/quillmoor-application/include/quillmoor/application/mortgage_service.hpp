#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/household.hpp"
#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/mortgage.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"
#include "quillmoor/storage/detailed_mortgage.hpp"
#include "quillmoor/storage/executor.hpp"
#include "quillmoor/storage/loan_table.hpp"
#include "quillmoor/storage/mortgage_payment_repository.hpp"
#include "quillmoor/storage/mortgage_schedule.hpp"

// Mortgages as the net-worth screen edits them: creation with the linked monthly
// payment, the editor's read, the plan revisions of a detailed loan and the
// update or archiving of a simple one. Each call checks and writes inside one
// scope of the executor; the date of the request comes from the caller.
namespace quillmoor::application::mortgage_service {

// The linked payment's category is the household's first expense category with this key.
inline constexpr std::string_view repayment_preset_key = "abonnement_factures.remb_pret_immobilier";

// The label of a mortgage's linked payment: this start, then the mortgage's name. It is
// stored in French; the screens show the start in their language.
inline constexpr std::string_view scheduled_payment_prefix = "Crédit immobilier · ";
[[nodiscard]] std::string scheduled_payment_label(std::string_view mortgage_name);

struct NewMortgage {
    std::string name;
    std::vector<domain::EntityId> owners;
    std::optional<domain::EntityId> linked_asset_id;
    domain::Money original_principal;
    domain::Money outstanding_principal;
    domain::Money monthly_payment;
    // The date of the first valuation, the outstanding principal.
    domain::CalendarDate valuation_date;
    domain::CalendarDate start_date;
    std::uint16_t duration_months = 0;
    std::uint8_t payment_day = 0;
    domain::EntityId payment_account_id;
    std::optional<std::uint32_t> annual_interest_rate_bps;
    std::optional<std::string> lender;
    // Create the linked monthly payment; required with detailed terms.
    bool create_scheduled_payment = false;
    std::optional<domain::AmortizationTerms> terms;
};

// The household's account with that id (AccountNotInHousehold) in `currency`
// (Domain MortgageCurrencyMismatch).
[[nodiscard]] Result<domain::Account> check_payment_account(storage::Executor executor,
                                                            const domain::Household& household,
                                                            const domain::EntityId& account_id,
                                                            const domain::Currency& currency);

// The first category, in the given order, of kind expense with the repayment key.
[[nodiscard]] std::optional<domain::Category> repayment_category(std::span<const domain::Category> categories);

// Checks, in order: the household; the amounts (original at least 1 minor unit,
// outstanding 0 up to it, payment at least 1: InvalidMortgageDetails); their
// currencies (MortgageCurrencyMismatch); the payment account; the owners
// (LiabilityOwnerNotInHousehold, also for none); the linked asset
// (LinkedAssetNotInHousehold); the liability; the linked payment when asked for
// (from the terms' first to their last payment without category, or from the first
// payment date on or after the start to the start plus the duration, with the
// repayment category; active while something is owed); the details; the
// valuation; terms without a linked payment (DetailedMortgageConflict). Then
// everything is written at once. Returns the new liability.
[[nodiscard]] Result<domain::Liability> create_mortgage(storage::Executor executor, const NewMortgage& request);

// The details of the household's liability (LiabilityNotFound), none when it is
// no mortgage.
[[nodiscard]] Result<std::optional<domain::MortgageDetails>> load_mortgage(storage::Executor executor,
                                                                           const domain::EntityId& liability_id);

struct PlanRevisionRequest {
    domain::EntityId liability_id;
    domain::EntityId payment_account_id;
    // Their first payment date is the revision's effective date; an anchor
    // principal of 0 is what is owed just before it.
    domain::AmortizationTerms terms;
    domain::CalendarDate today;
};

// The next revision of a detailed plan; nothing is written. It starts from what is
// owed just before its first installment: the latest recorded debt (a posted payment's
// as it now stands, corrections included, or one the household observed), carried
// through the installments the plan still expects until then, each paying its level
// payment on that debt. Installments left unposted before that debt are the
// household's past. Failures besides the household, the liability
// (LiabilityNotFound, MortgageArchived), the payment account and the schedule's own
// are DetailedMortgageConflict: no detailed plan, another currency, an effective date
// before today or not after the last revision's, a month the schedule does not reach,
// an anchor other than what is owed, no valuation, or a latest valuation not before
// the revision's first installment (or its month's installment, whose debt it would
// count twice).
// While the loan's own terms are still open (starting_terms_open), a change from its
// first installment is no revision but a correction of those terms: revision 1 again,
// naming the latest valuation it was checked against.
[[nodiscard]] Result<storage::detailed_mortgage::MortgagePlanRevision> prepare_plan_revision(
    storage::Executor executor, const PlanRevisionRequest& request);

// prepare_plan_revision and the revision's insert in one write, so the checks
// see the data the revision is stored on; a correction of the starting terms replaces
// them and the linked payment's amount from the first installment. Returns the stored
// revision.
[[nodiscard]] Result<storage::detailed_mortgage::MortgagePlanRevision> save_plan_revision(
    storage::Executor executor, const PlanRevisionRequest& request);

// Nothing has happened on the loan yet: its plan was never revised, no installment was
// posted (so none is counted as paid either) and what it owes before its first
// installment is still the principal its terms start from. Its terms can then be
// corrected from that installment instead of revised.
[[nodiscard]] bool starting_terms_open(std::span<const storage::detailed_mortgage::MortgagePlanRevision> plan,
                                       std::span<const domain::LiabilityValuation> valuations, bool posted);

// The first installment, in schedule order, due in the year and month of `date`.
[[nodiscard]] std::optional<storage::mortgage_schedule::ScheduleInstallment> find_installment_in_month(
    std::span<const storage::mortgage_schedule::ScheduleInstallment> installments, domain::CalendarDate date);

struct MortgageUpdate {
    domain::EntityId liability_id;
    std::string name;
    domain::Money outstanding_principal;
    // Used only when the outstanding principal changes.
    domain::CalendarDate valuation_date;
    domain::CalendarDate start_date;
    std::uint16_t duration_months = 0;
    domain::Money monthly_payment;
    std::uint8_t payment_day = 0;
    domain::EntityId payment_account_id;
    std::optional<std::uint32_t> annual_interest_rate_bps;
    std::optional<std::string> lender;
    // Keep or create the linked monthly payment.
    bool scheduled_payment_enabled = false;
};

// Saves a simple mortgage's new values, or archives any mortgage (`archive`; an
// archived mortgage is never un-archived). Checks, in order: the household, the
// liability (LiabilityNotFound), its details (MortgageNotFound), detailed terms
// without `archive` (DetailedMortgageConflict), archived without `archive`
// (MortgageArchived), the payment account, the liability, the details and their
// end date (InvalidMortgageDetails), a new outstanding principal dated after the
// latest valuation (MortgageValuationDateOutOfOrder), then the linked payment:
// created, revised from the later of the start and `today`, or left alone. The
// write is guarded by the values read: MortgageChanged when another save came first.
[[nodiscard]] Result<domain::Liability> update_mortgage(storage::Executor executor, const MortgageUpdate& update,
                                                        domain::CalendarDate today, bool archive);

// Where a mortgage's linked monthly payment stands.
enum class PaymentStatus : std::uint8_t {
    None,      // no linked payment
    Active,    // active, with no end or one not before today
    Finished,  // missing, inactive or ended before today
};

struct MortgageSummary {
    domain::MortgageDetails details;
    PaymentStatus status = PaymentStatus::None;
};

// The next installment of a detailed plan as the lists show it.
struct LoanScheduleInfo {
    // Of the first installment due on or after today, else of the last one, among those
    // up to the loan's end.
    domain::Money payment;
    std::optional<domain::CalendarDate> next_due_date;
    // The last row of the plan in force, as the loan's table shows it: earlier than the
    // plan's last installment once the debt was repaid ahead of the plan.
    domain::CalendarDate last_due_date;
    // Of the last revision in force at the chosen installment's date.
    std::int64_t annual_rate_bps = 0;
    // The installment the household has to pay next (`first_unposted_installment`), overdue
    // when it is before today; none once nothing is left to pay.
    std::optional<domain::CalendarDate> first_unposted{};

    friend bool operator==(const LoanScheduleInfo&, const LoanScheduleInfo&) = default;
};

struct MortgageOverview {
    std::vector<MortgageSummary> mortgages;
    // Only the mortgages with a detailed plan that gives installments.
    std::unordered_map<domain::EntityId, LoanScheduleInfo> schedules;
};

// The details of the given liabilities (all of the current household, else
// HouseholdNotCurrent) with their payment status on `today`, and the schedule
// facts of the detailed ones; a plan that gives no schedule fails the read
// with the schedule's error.
[[nodiscard]] Result<MortgageOverview> list_mortgages_with_schedule_state(
    storage::Executor executor, std::span<const domain::Liability> liabilities, domain::CalendarDate today);

}  // namespace quillmoor::application::mortgage_service

// What the loan editor shows of one liability, read at once.
namespace quillmoor::application::mortgage_service {

struct EditorView {
    domain::Liability liability;
    // By date, then id.
    std::vector<domain::LiabilityValuation> valuations;
    // None for a liability that is no mortgage.
    std::optional<domain::MortgageDetails> mortgage;
    PaymentStatus status = PaymentStatus::None;
    // The household's accounts, the payment account choices.
    std::vector<domain::Account> accounts;
    // Empty for a simple mortgage.
    std::vector<storage::detailed_mortgage::MortgagePlanRevision> revisions;
    std::vector<storage::mortgage_schedule::ScheduleInstallment> installments;
    // A payment of it was posted: it can be archived, not deleted.
    bool has_posted_payments = false;
    // Its terms can still be corrected from its first installment (starting_terms_open).
    bool starting_terms_open = false;
    // Its posted payments as they now stand, by date.
    std::vector<storage::MortgagePaymentRecord> payments{};
};

// One installment of a stored loan's table, and the table of a plan's installments.
using storage::mortgage_schedule::loan_table;
using storage::mortgage_schedule::LoanTableRow;

// The schedule facts of one plan's installments on `today`, the loan ending with the last
// row of its table (`loan_table` of the same installments; the plan's last installment
// when the table has no row); none for no installments.
[[nodiscard]] std::optional<LoanScheduleInfo> loan_schedule_info(
    std::span<const storage::detailed_mortgage::MortgagePlanRevision> revisions,
    std::span<const storage::mortgage_schedule::ScheduleInstallment> installments, std::span<const LoanTableRow> table,
    domain::CalendarDate today);

// The date of the first installment of a loan's table (`loan_table`) still to be paid: not
// posted, not counted as paid as planned, and after `latest_recorded`, the latest debt
// recorded (which already counts the installments due by then: none of them can be posted
// any more); none when every row is.
[[nodiscard]] std::optional<domain::CalendarDate> first_unposted_installment(
    std::span<const LoanTableRow> table, std::optional<domain::CalendarDate> latest_recorded);

// "n° 1 à 8" style facts of the installments a table counts as paid as planned: how
// many, and the first and last of them; none when it counts none.
struct CountedRange {
    std::size_t count = 0;
    std::uint32_t first_number = 0;
    std::uint32_t last_number = 0;
    domain::CalendarDate first_date;
    domain::CalendarDate last_date;
};
[[nodiscard]] std::optional<CountedRange> counted_as_planned(std::span<const LoanTableRow> table);
// Each run of consecutive installments a table counts as paid as planned, in table order:
// a table that counts the first eight and the tenth gives two runs.
[[nodiscard]] std::vector<CountedRange> counted_runs(std::span<const LoanTableRow> table);

// The household's liability (LiabilityNotFound) with everything above, the payment
// status as on `today` (a linked payment that no longer exists reads as finished).
// A plan that gives no schedule fails the read with the schedule's error.
[[nodiscard]] Result<EditorView> editor_view(storage::Executor executor, const domain::EntityId& liability_id,
                                             domain::CalendarDate today);

}  // namespace quillmoor::application::mortgage_service
