#pragma once

// What the net-worth benchmarks build on: the shared ledger history copied beside itself,
// with each benchmark's own assets added once and kept for the next runs.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "bench_support.hpp"
#include "ledger_history.hpp"
#include "quillmoor/application/household_service.hpp"

namespace quillmoor::bench::net_worth_fixture {

template <typename T>
T ok(application::Result<T> result, const char* what) {
    if (!result) std::fprintf(stderr, "%s: %s\n", what, result.error().debug().c_str());
    must(result.has_value(), what);
    return std::move(*result);
}

inline domain::Money eur(std::int64_t minor) { return domain::Money{*domain::Currency::parse("EUR"), minor}; }

// SQLite alone reading what a fund's detail shows: its movements with their event order,
// newest first.
inline constexpr const char* kFundFloor =
    "SELECT m.*, e.event_order FROM financial_asset_movements m JOIN asset_events e ON e.movement_id = m.id "
    "WHERE m.asset_id = ?1 ORDER BY e.effective_date DESC, e.event_order DESC";

// The copy named `prefix` + the size + the shared history's shape, made once:
// `add(database, household, persons)` runs on it before it takes its final name.
template <typename Add>
std::filesystem::path ledger_copy(int transactions, const std::string& prefix, Add add) {
    namespace fs = std::filesystem;
    const fs::path ledger = ledger_history::generated_file(transactions);
    const fs::path path = fs::temp_directory_path() / (prefix + std::to_string(transactions) + "-" +
                                                       std::string{ledger_history::kShapeVersion} + ".sqlite");
    return generate_once(path, [&](storage::Database& database) {
        std::move(database).close();
        fs::copy_file(ledger, path.string() + ".partial", fs::copy_options::overwrite_existing);
        auto reopened = storage::Database::lock_and_open(path.string() + ".partial");
        must(reopened.has_value(), "reopen");
        const auto household = ok(application::household_service::current_household(*reopened), "household");
        const auto persons = ok(application::household_service::list_persons(*reopened), "persons");
        add(*reopened, household, persons);
        std::move(*reopened).close();
    });
}

}  // namespace quillmoor::bench::net_worth_fixture
