#pragma once

#include <QtCore/QString>

#include "editor_values.hpp"
#include "main_window.hpp"

// What the net-worth page's editor shows, and opening a stored asset in it: the net-worth
// page names them, and another screen that leads to an asset (the transactions page's
// transfer to or from a financial asset) opens it the same way.
namespace quillmoor::app::controllers::common {

// What the editor docked beside the net-worth management tables shows, as
// `net_worth_editor_mode` holds it (QML reads the same list as NetWorthEditorModes).
enum class NetWorthEditorMode : int { QUILLMOOR_NET_WORTH_EDITOR_MODES(QUILLMOOR_ENUMERATOR) };
// The net-worth page's tabs, as `net_worth_tab_index` holds them (NetWorthTabs in QML).
enum class NetWorthTab : int { QUILLMOOR_NET_WORTH_TABS(QUILLMOOR_ENUMERATOR) };

// The management tab, the asset `id` in the editor with its valuations (and a financial
// asset's movements). The asset open in the editor is the one the delete confirmation
// deletes, hence the window's name for it (the net-worth view's `editor_asset_id`).
inline void open_net_worth_asset(MainWindow& window, const QString& id) {
    window.set_net_worth_tab_index(static_cast<int>(NetWorthTab::management));
    window.set_net_worth_delete_asset_id(id);
    window.set_net_worth_editor_mode(static_cast<int>(NetWorthEditorMode::asset));
}

}  // namespace quillmoor::app::controllers::common
