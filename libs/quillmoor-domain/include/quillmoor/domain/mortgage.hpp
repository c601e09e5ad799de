#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/error.hpp"
#include "quillmoor/domain/liability.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::domain {

inline constexpr std::uint16_t max_mortgage_duration_months = 1200;
inline constexpr std::uint32_t max_mortgage_rate_bps = 100000;
// Counted in bytes of UTF-8, not characters.
inline constexpr std::size_t max_mortgage_lender_bytes = 120;

// The contract of a mortgage liability. All amounts are in the liability's currency.
class MortgageDetails {
public:
    // Checks, in order: the liability is a mortgage; the currencies of the original
    // principal, outstanding principal and monthly payment; the amounts, duration,
    // payment day and rate; the lender (trimmed, blank means none).
    [[nodiscard]] static std::expected<MortgageDetails, DomainError> create(
        const Liability& liability, Money original_principal, Money outstanding_principal, CalendarDate start_date,
        std::uint16_t duration_months, Money monthly_payment, std::uint8_t payment_day, EntityId payment_account_id,
        std::optional<std::uint32_t> annual_interest_rate_bps, std::optional<std::string_view> lender,
        std::optional<EntityId> recurring_rule_id);

    [[nodiscard]] const EntityId& liability_id() const noexcept { return liability_id_; }
    [[nodiscard]] const Money& original_principal() const noexcept { return original_principal_; }
    [[nodiscard]] const Money& outstanding_principal() const noexcept { return outstanding_principal_; }
    [[nodiscard]] CalendarDate start_date() const noexcept { return start_date_; }
    [[nodiscard]] std::uint16_t duration_months() const noexcept { return duration_months_; }
    [[nodiscard]] const Money& monthly_payment() const noexcept { return monthly_payment_; }
    [[nodiscard]] std::uint8_t payment_day() const noexcept { return payment_day_; }
    [[nodiscard]] const EntityId& payment_account_id() const noexcept { return payment_account_id_; }
    [[nodiscard]] std::optional<std::uint32_t> annual_interest_rate_bps() const noexcept {
        return annual_interest_rate_bps_;
    }
    [[nodiscard]] const std::optional<std::string>& lender() const noexcept { return lender_; }
    [[nodiscard]] const std::optional<EntityId>& recurring_rule_id() const noexcept { return recurring_rule_id_; }

    // The start date plus `duration_months` months, the day clamped to the target
    // month; no value outside the calendar's range.
    [[nodiscard]] std::optional<CalendarDate> end_date() const noexcept;

    // The last day a monthly payment of the loan may fall on: the day before
    // `end_date`, so that a loan starting on its own payment day gets exactly
    // `duration_months` payments and not one more.
    [[nodiscard]] std::optional<CalendarDate> last_payment_day() const noexcept;

    friend bool operator==(const MortgageDetails&, const MortgageDetails&) = default;

private:
    MortgageDetails(EntityId liability_id, Money original_principal, Money outstanding_principal,
                    CalendarDate start_date, std::uint16_t duration_months, Money monthly_payment,
                    std::uint8_t payment_day, EntityId payment_account_id,
                    std::optional<std::uint32_t> annual_interest_rate_bps, std::optional<std::string> lender,
                    std::optional<EntityId> recurring_rule_id)
        : liability_id_(liability_id), original_principal_(std::move(original_principal)),
          outstanding_principal_(std::move(outstanding_principal)), start_date_(start_date),
          duration_months_(duration_months), monthly_payment_(std::move(monthly_payment)), payment_day_(payment_day),
          payment_account_id_(payment_account_id), annual_interest_rate_bps_(annual_interest_rate_bps),
          lender_(std::move(lender)), recurring_rule_id_(recurring_rule_id) {}

    EntityId liability_id_;
    Money original_principal_;
    Money outstanding_principal_;
    CalendarDate start_date_;
    std::uint16_t duration_months_;
    Money monthly_payment_;
    std::uint8_t payment_day_;
    EntityId payment_account_id_;
    std::optional<std::uint32_t> annual_interest_rate_bps_;
    std::optional<std::string> lender_;
    std::optional<EntityId> recurring_rule_id_;
};

// The day before start + duration months: the last day a loan's monthly payment
// may fall on. Nothing outside the calendar's range.
[[nodiscard]] std::optional<CalendarDate> mortgage_last_payment_day(CalendarDate start_date,
                                                                    std::uint16_t duration_months) noexcept;

// The first payment date of a loan from `date` on: the payment day of that month,
// lowered to the month's last day, or the same in the next month when that day
// has passed. InvalidMortgageDetails when no such date exists.
[[nodiscard]] std::expected<CalendarDate, DomainError> next_installment_date(CalendarDate date,
                                                                             std::uint8_t payment_day);

// The date whose day of month is exactly `payment_day` in the month of `date`,
// else one month earlier, else two: a monthly rule anchored there keeps that day
// in every month long enough. It may lie before `date`. InvalidMortgageDetails
// when none of the three exists.
[[nodiscard]] std::expected<CalendarDate, DomainError> installment_date_in_month(CalendarDate date,
                                                                                 std::uint8_t payment_day);

// The split of one posted mortgage payment; the total and the opening principal
// it was checked against are not kept.
class MortgagePaymentBreakdown {
public:
    // interest + principal + insurance must equal `total` (above 0), every part
    // 0 or more in the total's currency, and principal at most `opening_principal`.
    [[nodiscard]] static std::expected<MortgagePaymentBreakdown, DomainError> create(const Money& total,
                                                                                     const Money& opening_principal,
                                                                                     const Money& interest,
                                                                                     const Money& principal,
                                                                                     const Money& insurance);

    [[nodiscard]] const Money& principal() const noexcept { return principal_; }
    [[nodiscard]] const Money& interest() const noexcept { return interest_; }
    [[nodiscard]] const Money& insurance() const noexcept { return insurance_; }
    // The opening principal minus the principal repaid.
    [[nodiscard]] const Money& closing_principal() const noexcept { return closing_principal_; }

    friend bool operator==(const MortgagePaymentBreakdown&, const MortgagePaymentBreakdown&) = default;

private:
    MortgagePaymentBreakdown(Money principal, Money interest, Money insurance, Money closing_principal)
        : principal_(std::move(principal)), interest_(std::move(interest)), insurance_(std::move(insurance)),
          closing_principal_(std::move(closing_principal)) {}

    Money principal_;
    Money interest_;
    Money insurance_;
    Money closing_principal_;
};

}  // namespace quillmoor::domain
