/*
 * Pairs each opened account with a name found at the same position in a parallel list, then joins
 * the pieces; no match at all gives an empty text.
 */
#include "controllers/common/partial_history.hpp"

#include <QtCore/QStringList>

#include <algorithm>

#include "format.hpp"
#include "text_of.hpp"

namespace quillmoor::app::controllers::common {

QString opened_accounts_text(std::span<const application::AccountStart> opened, std::span<const domain::EntityId> ids,
                             std::span<const QString> names) {
    QStringList parts;
    for (const auto& start : opened) {
        const auto at = std::find(ids.begin(), ids.end(), start.account);
        if (at == ids.end()) continue;
        const auto index = static_cast<std::size_t>(at - ids.begin());
        // `names` may be shorter than `ids`: the account is then left out rather than read past
        // the end.
        if (index >= names.size()) continue;
        parts.push_back(QStringLiteral("%1 (%2)").arg(names[index], text_of(format::format_date(start.date))));
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace quillmoor::app::controllers::common
