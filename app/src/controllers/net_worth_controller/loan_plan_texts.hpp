#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "language_table.hpp"
#include "main_window.hpp"
#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/mortgage.hpp"
#include "quillmoor/domain/mortgage_amortization.hpp"

// The texts of a loan's plan that the net-worth editor shows: its valuations, the
// installments counted as paid as planned, the linked payment's status, its terms and their
// history, and the projection or stored table with its summary. Pure; the label tables read
// French outside 0 to 4.
namespace quillmoor::app::controllers::net_worth_controller {

// "amount (date)" of every valuation, oldest first, joined with " · ": the line's own
// label ("Historique : ") is its one colon.
[[nodiscard]] QString valuation_history_text(std::span<const domain::LiabilityValuation> valuations,
                                             DataLanguage language);
// The installments a loan's table counts as paid as planned, never posted: "Échéances n° 1
// à 8 (20/03/2026 – 20/10/2026) comptées comme payées selon le plan." (one installment: "Échéance
// n° 3 (…) comptée …"); empty when it counts none.
[[nodiscard]] QString counted_installments_text(
    const std::optional<application::mortgage_service::CountedRange>& counted, DataLanguage language);
// The same of every run a table counts: "Échéances n° 1 à 8 (…) et n° 10 (…) comptées …".
// Each date stays on one line with its number.
[[nodiscard]] QString counted_installments_text(std::span<const application::mortgage_service::CountedRange> runs,
                                                DataLanguage language);
// The linked payment's status, "Soldé · " before it once nothing is owed.
[[nodiscard]] QString payment_status_text(application::mortgage_service::PaymentStatus status, bool paid_off,
                                          DataLanguage language);
// A duration as the language writes it: "240 mois", "240 months", "1 Monat".
[[nodiscard]] QString months_text(std::uint32_t months, DataLanguage language);
// "3,30 % · 240 mois · 1 234,56 € · à partir du 05/07/2024" of one revision, with the
// installment it takes effect from (a payment of 0 when its terms give no schedule).
[[nodiscard]] QString terms_summary_text(const storage::detailed_mortgage::MortgagePlanRevision& revision,
                                         DataLanguage language);
// One line per revision, "●" marking the last one in force on `today`.
[[nodiscard]] QString terms_history_text(std::span<const storage::detailed_mortgage::MortgagePlanRevision> revisions,
                                         domain::CalendarDate today, DataLanguage language);

// What a schedule row's `state` says of it: nothing (a new loan's projection), posted,
// counted as paid as planned though never posted, or still expected.
enum class AmortizationRowState : int { none = 0, posted = 1, counted = 2, expected = 3 };

// A run of the installments still expected that debit one level payment: that payment, the
// whole installment of a regular one of the run (its insurance with it), and the dates of its
// first and last installments.
struct PaymentRun {
    domain::Money level;
    domain::Money installment;
    domain::CalendarDate from;
    domain::CalendarDate until;

    friend bool operator==(const PaymentRun&, const PaymentRun&) = default;
};

// What a projection shows: the nine summary texts and the schedule's rows.
struct ProjectionTexts {
    // Of a stored loan, the runs of its expected installments by level payment: two or more
    // when a change of terms takes effect among them, whose summary then says from when each
    // payment applies.
    std::vector<PaymentRun> payment_runs{};
    // Of a stored loan's table, the runs of installments it counts as paid as planned;
    // none for a new loan.
    std::optional<std::vector<application::mortgage_service::CountedRange>> counted{};
    QString reference_principal{};
    QString payment{};
    // From the second installment (the first when there is one only); none without rows.
    std::optional<QString> installment_insurance{};
    std::optional<QString> installment_total{};
    QString total_interest{};
    QString insurance_cost{};
    QString total_paid{};
    QString last_installment{};
    QString line{};
    std::vector<AmortizationData> rows{};
};
[[nodiscard]] ProjectionTexts projection_texts(const domain::AmortizationTerms& terms,
                                               const domain::AmortizationSchedule& schedule);
// The schedule's rows, one per installment, amounts without sign.
[[nodiscard]] std::vector<AmortizationData> amortization_rows(const domain::AmortizationSchedule& schedule);
// What a stored loan's table shows, each row with its state: the summary is of those rows
// (the principal the first opens on, `payment` the level payment, a regular installment
// among those still expected, the sums, the last row's date), and so is the line under
// it. None when a sum overflows or the table is empty.
[[nodiscard]] std::optional<ProjectionTexts> loan_table_texts(
    std::span<const application::mortgage_service::LoanTableRow> table, const domain::Money& payment);
// A stored loan's table under changed terms: its installments before `first_changed` as
// its statement shows them (`stored`, numbered in the whole loan; the change counts those
// due before `today` and never posted as paid as planned), then the rows of the terms that
// run from `first_changed` on.
[[nodiscard]] std::optional<ProjectionTexts> stored_plan_table(
    std::span<const application::mortgage_service::LoanTableRow> stored, std::uint32_t first_changed,
    const domain::AmortizationSchedule& change, domain::CalendarDate today);
// The runs of the expected rows of a stored loan's table, by the level payment of the
// revision each installment belongs to, in date order.
[[nodiscard]] std::vector<PaymentRun> payment_runs(
    std::span<const storage::mortgage_schedule::ScheduleInstallment> installments,
    std::span<const application::mortgage_service::LoanTableRow> table);
// "1 159,92 € jusqu’au 05/06/2024 · 1 120,85 € à partir du 05/07/2024": each run's level
// payment (or whole installment) with the dates it applies between; the one payment alone
// when there is one run.
[[nodiscard]] QString payment_runs_text(std::span<const PaymentRun> runs, bool whole_installment,
                                        DataLanguage language);
// The level payment of a stored plan as it stands: that of the installment the table
// expects next, else of the plan's last installment.
[[nodiscard]] std::optional<domain::Money> payment_in_force(
    std::span<const storage::mortgage_schedule::ScheduleInstallment> installments,
    std::span<const application::mortgage_service::LoanTableRow> table);

}  // namespace quillmoor::app::controllers::net_worth_controller
