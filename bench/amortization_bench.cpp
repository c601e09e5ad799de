/*
 * Times the level-payment search and the full schedule on the same principal; three pairs of
 * length and rate run in both, so their times can be set side by side.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "quillmoor/domain/mortgage_amortization.hpp"

using namespace quillmoor::domain;

namespace {

// The payment day is the 31st, which shorter months lack, so the due dates cannot simply repeat
// the day number.
AmortizationTerms loan(std::uint16_t months, std::int64_t rate_bps) {
    return AmortizationTerms{.principal = Money{Currency::default_currency(), 25000000},
                             .annual_rate_bps = rate_bps,
                             .duration_months = months,
                             .first_payment_date = CalendarDate::from_ymd(2025, 1, 31).value(),
                             .payment_day = 31,
                             .insurance = OutstandingRateInsurance{36}};
}

// The payment search alone: about a hundred simulations of the whole loan.
void bm_level_payment(benchmark::State& state) {
    const auto months = static_cast<std::uint16_t>(state.range(0));
    const auto rate = state.range(1);
    for (auto _ : state) benchmark::DoNotOptimize(amortization::level_payment(25000000, rate, months));
}
// Each pair fills range(0), then range(1): {1200, 100000} is a hundred years at 1000% a year.
BENCHMARK(bm_level_payment)
    ->ArgNames({"months", "bps"})
    ->Args({12, 350})
    ->Args({240, 350})
    ->Args({360, 415})
    ->Args({1200, 275})
    ->Args({1200, 100000})
    ->Unit(benchmark::kMicrosecond);

// The whole schedule: the search plus one pass building the rows.
void bm_schedule(benchmark::State& state) {
    // Built before the loop, so making the terms is not timed.
    const auto terms = loan(static_cast<std::uint16_t>(state.range(0)), state.range(1));
    for (auto _ : state) benchmark::DoNotOptimize(amortization_schedule(terms));
    // Counts months, so loans of different lengths compare by rate: 10 iterations of 240 months
    // give 2400 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(bm_schedule)
    ->ArgNames({"months", "bps"})
    ->Args({240, 350})
    ->Args({360, 415})
    ->Args({1200, 275})
    ->Args({1200, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
