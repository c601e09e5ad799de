/*
 * Converts between the text the window holds and the domain's ids and dates, and closes the editor
 * once the item it shows is gone.
 */
#pragma once

#include <QtCore/QString>

#include <optional>

#include "controllers/net_worth_controller/net_worth_view.hpp"
#include "format.hpp"
#include "main_window.hpp"
#include "quillmoor/domain/calendar_date.hpp"
#include "quillmoor/domain/money.hpp"
#include "text_of.hpp"

// Small helpers the net-worth page's parts share.
namespace quillmoor::app::controllers::net_worth_controller {

// Surrounding spaces are ignored, and the parse error is dropped: callers only learn that the text
// is no id.
[[nodiscard]] inline std::optional<domain::EntityId> id_of(const QString& text) {
    auto parsed = domain::EntityId::parse(text.trimmed().toStdString());
    if (!parsed) return std::nullopt;
    return *parsed;
}

[[nodiscard]] inline QString id_text(const domain::EntityId& id) { return text_of(id.to_string()); }

[[nodiscard]] inline std::optional<domain::CalendarDate> date_of(const QString& text) {
    return format::parse_user_date_opt(text.trimmed().toStdString());
}

// The editor closes on the item a finished action removed, unless it moved on since.
inline void close_editor_on(MainWindow& window, const QString& id, bool asset) {
    const NetWorthView page{window};
    const QString shown = asset ? page.editor_asset_id() : page.editor_liability_id();
    // Compared as text, so `id` must be spelled as `id_text` writes it.
    if (shown != id) return;
    // With the id cleared, a detail read still running for this item no longer matches and is
    // dropped when it lands.
    if (asset) {
        page.set_editor_asset_id(QString());
    } else {
        page.set_editor_liability_id(QString());
    }
    view(window).set_editor_mode(EditorMode::closed);
}

}  // namespace quillmoor::app::controllers::net_worth_controller
