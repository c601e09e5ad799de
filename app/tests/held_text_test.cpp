// A text the window holds (a result line, a notice, a status) is held as what it says and
// worded again in the window's language at each change of it, while its line still shows it.
#include <gtest/gtest.h>

#include <string>

#include "controllers/common/held_text.hpp"

namespace quillmoor::app {
namespace {

namespace common = controllers::common;

constexpr common::StatusLine status_line{&MainWindow::get_transactions_status_text,
                                         &MainWindow::set_transactions_status_text};
constexpr common::StatusLine notice_line{&MainWindow::get_export_message, &MainWindow::set_export_message};

std::string counted(int count, DataLanguage language) {
    return std::to_string(count) +
           std::string{pick_language(
               {.fr = " lignes", .en = " lines", .es = " líneas", .pt = " linhas", .de = " Zeilen"}, language)};
}

void set_language(MainWindow& window, DataLanguage language) {
    window.set_language_index(domain::language_index(language));
}

TEST(HeldText, IsWordedAgainAtEachChangeOfLanguageWhileItsLineShowsIt) {
    MainWindow window;
    set_language(window, DataLanguage::Spanish);
    common::show_held_text(window, status_line, [](DataLanguage language) { return counted(5, language); });
    common::show_held_text(window, notice_line, [](DataLanguage language) { return counted(2, language); });
    EXPECT_EQ(window.get_transactions_status_text().toStdString(), "5 líneas");
    EXPECT_EQ(window.get_export_message().toStdString(), "2 líneas");
    // Each line follows every change, in a ring of the five languages.
    struct Case {
        DataLanguage language;
        std::string five;
    };
    for (const Case& c : {Case{DataLanguage::Portuguese, "5 linhas"}, Case{DataLanguage::French, "5 lignes"},
                          Case{DataLanguage::German, "5 Zeilen"}, Case{DataLanguage::English, "5 lines"},
                          Case{DataLanguage::Spanish, "5 líneas"}}) {
        set_language(window, c.language);
        EXPECT_EQ(window.get_transactions_status_text().toStdString(), c.five);
        EXPECT_EQ(window.get_export_message().toStdString(), counted(2, c.language));
    }
    // A line written otherwise since has let its text go; the other line keeps its own.
    window.set_transactions_status_text(QStringLiteral("autre"));
    set_language(window, DataLanguage::German);
    EXPECT_EQ(window.get_transactions_status_text().toStdString(), "autre");
    EXPECT_EQ(window.get_export_message().toStdString(), "2 Zeilen");
    // A new text on a line takes the place of the one it held.
    common::show_held_text(window, notice_line, [](DataLanguage language) { return counted(9, language); });
    set_language(window, DataLanguage::English);
    EXPECT_EQ(window.get_export_message().toStdString(), "9 lines");
    EXPECT_EQ(window.get_transactions_status_text().toStdString(), "autre");
}

TEST(HeldText, AnEmptiedLineStaysEmpty) {
    MainWindow window;
    common::show_held_text(window, status_line, [](DataLanguage language) { return counted(1, language); });
    window.set_transactions_status_text(QString());
    set_language(window, DataLanguage::English);
    EXPECT_TRUE(window.get_transactions_status_text().isEmpty());
}

}  // namespace
}  // namespace quillmoor::app
