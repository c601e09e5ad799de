#pragma once

#include <QtCore/QString>

#include <span>

#include "quillmoor/application/statistics_analysis.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::app::controllers::common {

// What a chart's partial-history note names, on every page that draws one: the accounts of
// `opened` as "Name (date)", joined with ", ", in their order ("Livret (30/09/2026), …").
// `names` are those of `ids`; an account missing from them is left out.
[[nodiscard]] QString opened_accounts_text(std::span<const application::AccountStart> opened,
                                           std::span<const domain::EntityId> ids, std::span<const QString> names);

}  // namespace quillmoor::app::controllers::common
