#pragma once

// What the storage benchmarks share to fill their data files: new identifiers and
// statements that must succeed (a failure ends the run, since the figures would
// mean nothing).

#include <cstdio>
#include <cstdlib>
#include <string>

#include "quillmoor/domain/money.hpp"
#include "quillmoor/storage/sqlite.hpp"

namespace quillmoor::bench {

inline std::string new_id() { return domain::EntityId::generate().to_string(); }

inline void must(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "bench data: %s failed\n", what);
        std::abort();
    }
}

template <typename... Args>
void run(storage::Connection& connection, const char* sql, const Args&... args) {
    auto statement = connection.prepare(sql);
    must(statement.has_value(), sql);
    statement->bind_all(args...);
    auto done = statement->execute();
    if (!done) std::fprintf(stderr, "%s\n%s\n", sql, done.error().debug().c_str());
    must(done.has_value(), sql);
}

}  // namespace quillmoor::bench
