#pragma once

#include <QtCore/QString>

#include "main_window.hpp"

// What the net-worth page's editor shows, and opening a stored asset in it: the net-worth
// page names them, and another screen that leads to an asset (the transactions page's
// transfer to or from a financial asset) opens it the same way.
namespace quillmoor::app::controllers::common {

// What the editor docked beside the net-worth management tables shows; the numbers are the
// page's.
enum class NetWorthEditorMode : int { closed = 0, new_asset = 1, asset = 2, new_liability = 3, liability = 4 };

// The management tab, the asset `id` in the editor with its valuations (and a financial
// asset's movements). The asset open in the editor is the one the delete confirmation
// deletes, hence the window's name for it (the net-worth view's `editor_asset_id`).
inline void open_net_worth_asset(MainWindow& window, const QString& id) {
    window.set_net_worth_tab_index(1);
    window.set_net_worth_delete_asset_id(id);
    window.set_net_worth_editor_mode(static_cast<int>(NetWorthEditorMode::asset));
}

}  // namespace quillmoor::app::controllers::common
