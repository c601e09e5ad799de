#pragma once

#include <string_view>

#include "quillmoor/domain/sort_orders.hpp"

// The order of lists that hold one entry per currency.
namespace quillmoor::domain {

// Rows of one currency each, whose code `code_of(row)` gives: the main currency first,
// then by code, so every list of figures per currency reads in the same order.
template <typename Range, typename CodeOf>
void sort_main_currency_first(Range& rows, std::string_view main_currency, CodeOf code_of) {
    sort_detail::stable_by(rows, [&](const auto& a, const auto& b) {
        const std::string_view code_a = code_of(a);
        const std::string_view code_b = code_of(b);
        const bool a_main = code_a == main_currency;
        const bool b_main = code_b == main_currency;
        if (a_main != b_main) return a_main;
        return code_a < code_b;
    });
}

}  // namespace quillmoor::domain
