#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

#include "quillmoor/application/error.hpp"
#include "quillmoor/domain/error.hpp"

// Which field of a form a service's refusal stands under, chosen by the refusal's kind: each
// form has one table of the kinds its writes can meet, each kind with its field, the button
// it belongs to, or none (the form's foot) for a failure no field causes (the disk, a change
// made elsewhere). A test reads the services' error lists and fails on a kind a form words
// for itself that its table has no row for.
namespace quillmoor::app::controllers::common {

// A kind of the services' errors: one of the application's, or, under Domain, one of the
// domain's.
struct ErrorKind {
    constexpr ErrorKind(application::ApplicationError::Kind kind) noexcept : application(kind) {}  // NOLINT
    constexpr ErrorKind(domain::DomainError::Kind kind) noexcept                                   // NOLINT
        : application(application::ApplicationError::Kind::Domain), domain(kind) {}

    application::ApplicationError::Kind application;
    std::optional<domain::DomainError::Kind> domain;

    friend constexpr bool operator==(const ErrorKind&, const ErrorKind&) = default;
};

[[nodiscard]] inline ErrorKind kind_of(const application::ApplicationError& error) noexcept {
    if (const domain::DomainError* const domain_error = error.domain_error()) return ErrorKind{domain_error->kind()};
    return ErrorKind{error.kind()};
}

// One row of a form's table: a kind and the field its refusal stands under.
template <typename Field>
struct ErrorField {
    ErrorKind kind;
    Field field;
};

// Every domain error a table does not list by its own kind, for a form that words them all
// one way.
inline constexpr ErrorKind any_domain_error{application::ApplicationError::Kind::Domain};

// The row of `kind` in `table`, none where the table has no row for it; a domain error
// without a row of its own takes the table's row for any domain error.
template <typename Field>
[[nodiscard]] constexpr std::optional<Field> row_of(std::span<const ErrorField<Field>> table, ErrorKind kind) {
    for (const ErrorKind wanted : {kind, any_domain_error}) {
        const auto found =
            std::ranges::find_if(table, [&](const ErrorField<Field>& row) { return row.kind == wanted; });
        if (found != table.end()) return found->field;
        if (!kind.domain) break;
    }
    return std::nullopt;
}

// The field `error` stands under by `table`; a kind without a row stands at the form's foot.
template <typename Field>
[[nodiscard]] constexpr Field field_of(std::span<const ErrorField<Field>> table,
                                       const application::ApplicationError& error) {
    return row_of(table, kind_of(error)).value_or(Field{});
}
template <typename Field, std::size_t N>
[[nodiscard]] constexpr Field field_of(const ErrorField<Field> (&table)[N],
                                       const application::ApplicationError& error) {
    return field_of(std::span<const ErrorField<Field>>{table}, error);
}

}  // namespace quillmoor::app::controllers::common
