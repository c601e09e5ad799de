#pragma once

// Plain values for the tests of the figure computations, which need no data file.

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "quillmoor/domain/account.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/decoding.hpp"

namespace quillmoor::application::figures_testing {

inline domain::CalendarDate d(std::string_view text) { return *domain::CalendarDate::parse_iso(text); }
inline domain::Currency cur(std::string_view code) { return *domain::Currency::parse(code); }
inline domain::Money eur(std::int64_t minor) { return domain::Money{cur("EUR"), minor}; }

// Identifier number `number`: text order is number order.
inline domain::EntityId n(int number) {
    char text[40];
    std::snprintf(text, sizeof text, "f0000000-0000-4000-8000-%012d", number);
    return *domain::EntityId::parse(text);
}

// A checking account of household n(1) unless told otherwise, owned by n(2).
inline domain::Account account(int id, std::string_view code = "EUR", domain::EntityId household = n(1)) {
    return *domain::Account::create(n(id), household, "Account", domain::AccountType::Checking, cur(code), {n(2)});
}

}  // namespace quillmoor::application::figures_testing
