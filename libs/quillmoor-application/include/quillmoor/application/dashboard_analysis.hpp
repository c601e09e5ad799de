#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/category.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/domain/transaction.hpp"

// The dashboard's last 31 days, per currency: what came in and went out, day by
// day, and where the expenses went by category group. A computation over
// records the caller has read; no data file, no clock.
namespace quillmoor::application::dashboard_analysis {

inline constexpr int window_days = 31;

struct DailyFlow {
    domain::CalendarDate date;
    domain::Money income;
    domain::Money expense;  // a positive figure

    friend bool operator==(const DailyFlow&, const DailyFlow&) = default;
};

// One slice of the expenses; `name` is what the slice is called.
struct CategoryTotal {
    std::string name;
    domain::Money total;  // positive
    // A built-in category's own key, or "group:" and a built-in group's name.
    std::optional<std::string> preset_key;
    // The single category, or the head of the group, the slice stands for.
    std::optional<domain::EntityId> category_id;

    friend bool operator==(const CategoryTotal&, const CategoryTotal&) = default;
};

struct DashboardAnalysis {
    domain::Currency currency;
    domain::Money income;
    domain::Money expense;
    domain::Money net;
    std::vector<DailyFlow> days;  // 31, oldest first, ending today
    // The five largest slices, then "Autres catégories" for the rest.
    std::vector<CategoryTotal> categories;

    friend bool operator==(const DashboardAnalysis&, const DashboardAnalysis&) = default;
};

// The first day of the window ending today; DashboardDateRangeOutOfBounds when it cannot be formed.
[[nodiscard]] Result<domain::CalendarDate> window_start(domain::CalendarDate today);

// One analysis per currency of the accounts and of the counted entries, in
// ascending code order. Only posted standard transactions of the window count,
// on an account of the list and of the same household; an entry in another
// currency than its account is Repository.
[[nodiscard]] Result<std::vector<DashboardAnalysis>> analyze(domain::CalendarDate today,
                                                             std::span<const domain::Account> accounts,
                                                             std::span<const domain::StandardTransaction> transactions,
                                                             std::span<const domain::Category> categories);

// Keeps the first five of sorted slices and returns the others.
[[nodiscard]] std::vector<CategoryTotal> split_top_five(std::vector<CategoryTotal>& sorted);

}  // namespace quillmoor::application::dashboard_analysis
