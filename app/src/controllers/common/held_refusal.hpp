#pragma once

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "language_table.hpp"
#include "main_window.hpp"

namespace quillmoor::app::controllers::common {

// A refusal an editor shows, held as what was refused: its wording in any language, so that
// a reload of the page's lists or a change of language words it again instead of dropping
// it; the line last shown, and the opening of the editor it belongs to where the page counts
// its openings.
struct HeldRefusal {
    std::function<std::string(DataLanguage)> wording;
    std::string shown;
    std::uint64_t opening = 0;
};

// The window's status line of a page, where its editor's refusal is shown.
struct StatusLine {
    QString (MainWindow::*read)() const;
    void (MainWindow::*write)(const QString&);
};

// Shows the refusal worded by `wording` in the window's language on `line`, and holds it.
void show_held_refusal(MainWindow& window, StatusLine line, std::optional<HeldRefusal>& held,
                       std::function<std::string(DataLanguage)> wording, std::uint64_t opening = 0);
// Says the held refusal again in the window's language while its editor stays open; with the
// editor closed it goes, and so does its line.
void restate_held_refusal(MainWindow& window, StatusLine line, std::optional<HeldRefusal>& held, bool editor_open);
// Lets the held refusal go once `line` shows anything else.
void forget_replaced_refusal(const MainWindow& window, StatusLine line, std::optional<HeldRefusal>& held);

}  // namespace quillmoor::app::controllers::common
