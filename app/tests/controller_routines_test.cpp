/*
 * Checks three small controller routines as plain functions, without a window, runner or data
 * file. One strips white space from an account number, one adds two amounts of money, and one
 * decides whether a loaded transaction still belongs to the one being edited. Two of the tests
 * walk a table of inputs and expected results.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "controllers/accounts_controller/compact_iban.hpp"
#include "controllers/transactions_controller/loaded_transaction.hpp"
#include "controllers/transactions_controller/split_totals.hpp"

namespace quillmoor::app {
namespace {

using controllers::accounts_controller::compact_iban;
using domain::Currency;
using domain::DomainError;
using domain::EntityId;
using domain::Money;

TEST(CompactIban, OnlyUnicodeWhiteSpaceIsRemoved) {
    // The literals around \x1F are split because a hex escape takes in every hex digit after it,
    // so 9012 would otherwise become part of the escape.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"FR76 1234 5678 9012", "FR76123456789012"},
        {"FR76\t1234\n5678\r\n9012", "FR76123456789012"},
        {"FR76\u00A01234\u202F5678\u30009012\u2028", "FR76123456789012"},
        {"\u0085\u1680\u2000\u200A\u2029\u205F\v\f", ""},
        {"   ", ""},
        // Zero-width characters and the information separators are no White_Space.
        {"FR76\u200B1234\uFEFF5678\x1F"
         "9012",
         "FR76\u200B1234\uFEFF5678\x1F"
         "9012"},
        {"fr76 abcd", "fr76abcd"},
        {"", ""},
    };
    for (const auto& [text, compact] : cases) EXPECT_EQ(compact_iban(text), compact) << text;
}

// Dereferences the parsed currency unchecked, so the code must be a valid one. Amounts are in
// minor units.
Money money(std::string_view code, std::int64_t minor) { return Money{*Currency::parse(code), minor}; }

TEST(AddToTotal, AddsInTheTotalsCurrencyOrFailsWholly) {
    using controllers::transactions_controller::add_to_total;
    EXPECT_EQ(add_to_total(money("EUR", -20), money("EUR", 150)), money("EUR", 130));
    // One more than the largest 64-bit amount must come back as an error, not as a wrapped total.
    const auto overflow = add_to_total(money("EUR", 1), money("EUR", std::numeric_limits<std::int64_t>::max()));
    ASSERT_FALSE(overflow.has_value());
    EXPECT_EQ(overflow.error().kind(), DomainError::Kind::MoneyOverflow);
    const auto mismatch = add_to_total(money("USD", 1), money("EUR", 1));
    ASSERT_FALSE(mismatch.has_value());
    // The error names the second argument's currency first, so swapping the operands changes it.
    EXPECT_EQ(mismatch.error(), DomainError::currency_mismatch("EUR", "USD"));
}

struct Loaded {
    EntityId transaction_id;
    std::uint64_t save_value = 0;
};

TEST(CheckLoadedTransaction, MatchesOnlyTheEditedTransaction) {
    using controllers::transactions_controller::check_loaded_transaction;
    const EntityId edited = EntityId::generate();
    const EntityId other = EntityId::generate();
    // The table below points at these two optionals, so they must outlive it. Its last three rows
    // each break one condition of the first: not editing, another id, nothing loaded.
    const std::optional<Loaded> holding{Loaded{edited, 42}};
    const std::optional<Loaded> empty;
    // editing, id, cell, value
    const std::vector<std::tuple<bool, EntityId, const std::optional<Loaded>*, std::optional<std::uint64_t>>> cases{
        {true, edited, &holding, 42},
        {false, edited, &holding, std::nullopt},
        {true, other, &holding, std::nullopt},
        {true, edited, &empty, std::nullopt},
    };
    for (const auto& [editing, id, loaded, value] : cases) {
        EXPECT_EQ(check_loaded_transaction(editing, id, *loaded), value);
    }
}

}  // namespace
}  // namespace quillmoor::app
