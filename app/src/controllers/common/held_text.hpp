#pragma once

#include <QtCore/QString>

#include <functional>
#include <string>

#include "language_table.hpp"
#include "main_window.hpp"

namespace quillmoor::app::controllers::common {

// A text the window shows (a result line, a notice, a refusal, a status), held as what it
// says: its wording in any language, and the line last shown, so that a change of language
// words it again instead of leaving it in the language it was first written in.
struct HeldText {
    std::function<std::string(DataLanguage)> wording;
    std::string shown;
};

// A text property of the window where a held text is shown: a page's status line, a
// dialog's notice, a result line.
struct StatusLine {
    QString (MainWindow::*read)() const;
    void (MainWindow::*write)(const QString&);
};

// Words `held` in the window's language and writes it on `line`.
void word_held_text(MainWindow& window, StatusLine line, HeldText& held);

// Shows the text worded by `wording` in the window's language on `line`, and holds it for
// the window: each later change of language words it again while `line` still shows it; a
// line that shows anything else has let it go.
void show_held_text(MainWindow& window, StatusLine line, std::function<std::string(DataLanguage)> wording);

}  // namespace quillmoor::app::controllers::common
