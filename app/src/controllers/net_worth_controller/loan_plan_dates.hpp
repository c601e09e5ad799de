#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "quillmoor/application/mortgage_service.hpp"
#include "quillmoor/domain/calendar_date.hpp"

// The dates of a loan's plan that its forms propose and check: the next installment, a new
// loan's first, and where a change of a stored plan's terms can take effect. Pure.
namespace quillmoor::app::controllers::net_worth_controller {

// The first installment due on or after `today`.
[[nodiscard]] std::optional<domain::CalendarDate> next_installment_date(
    std::span<const storage::mortgage_schedule::ScheduleInstallment> installments, domain::CalendarDate today);
// The first installment a new loan's detailed form proposes: the fifth of the month after
// `today`'s, or `today` itself where that month is past the calendar's end.
[[nodiscard]] domain::CalendarDate new_loan_first_installment(domain::CalendarDate today);
// What decides where a change of a stored plan's terms can take effect.
struct ChangeLimits {
    // The plan's due dates, in order.
    std::vector<domain::CalendarDate> installments;
    domain::CalendarDate today;
    // The effective date of the plan's last revision (its first installment for a plan never revised).
    domain::CalendarDate last_revision;
    // The latest installment posted, and the latest debt recorded (posted or observed).
    std::optional<domain::CalendarDate> last_posted{};
    std::optional<domain::CalendarDate> last_recorded_debt{};
    // Nothing has happened on the loan yet: a change in its first installment's month
    // corrects the terms it starts with.
    bool starting_terms_open = false;
};
inline constexpr std::string_view change_not_installment_text =
    "La date d’effet de la modification doit être la date d’une échéance du crédit.";
inline constexpr std::string_view change_in_past_text = "La date d’effet de la modification ne peut pas être passée.";
inline constexpr std::string_view change_before_revision_text =
    "Des conditions du crédit prennent déjà effet ce mois-là : choisissez une échéance d’un mois suivant.";
inline constexpr std::string_view change_before_posted_text =
    "Une échéance de ce mois ou d’un mois suivant est déjà comptabilisée : choisissez une échéance après elle.";
inline constexpr std::string_view change_before_debt_text =
    "Un capital restant dû est enregistré à cette date ou après : choisissez une échéance suivante.";
// Why a change of terms cannot take effect on `change`: not an installment of the plan,
// passed, in a month whose terms already took effect (the first installment's month
// only while the starting terms are open), at or before an installment posted
// or a debt recorded. None when it can.
[[nodiscard]] std::optional<std::string_view> change_date_problem(const ChangeLimits& limits,
                                                                  domain::CalendarDate change);
// The change date the form proposes: the first installment a change can take effect at,
// the next one not posted. None when none is left.
[[nodiscard]] std::optional<domain::CalendarDate> proposed_change_date(const ChangeLimits& limits);
// How many of the due dates `dates` fall on or after `from`.
[[nodiscard]] std::size_t dates_from(std::span<const domain::CalendarDate> dates, domain::CalendarDate from);
// How many installments fall on or after `from`.
[[nodiscard]] std::size_t installments_from(
    std::span<const storage::mortgage_schedule::ScheduleInstallment> installments, domain::CalendarDate from);

}  // namespace quillmoor::app::controllers::net_worth_controller
