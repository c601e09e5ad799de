#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "backend_messages.hpp"
#include "file_browser.hpp"
#include "startup_status_texts.hpp"

// The main window translates the fixed French lines that controllers set through the
// backend message table; a line missing from it is shown in French in every language. The
// controllers' sources are read here and every fixed message in them is looked up, so a
// new message cannot be forgotten. A literal that stands in a list of literals is an entry
// of a five-language table, which the controller picks from itself, and is left out.
namespace quillmoor::app {
namespace {

// Kept in French in every language on purpose.
const std::set<std::string, std::less<>> french_everywhere{
    "Quillmoor doit conserver au moins un utilisateur.",
};

void append_utf8(std::string& out, std::uint32_t code_point) {
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

// A string literal's bytes, escapes decoded; `at` is just past the opening quote and ends
// just past the closing one.
std::string read_literal(std::string_view source, std::size_t& at) {
    std::string text;
    while (at < source.size() && source[at] != '"') {
        if (source[at] != '\\') {
            text += source[at++];
            continue;
        }
        const char kind = source[at + 1];
        at += 2;
        if (kind == 'u' || kind == 'x') {
            const std::size_t digits = kind == 'u' ? 4 : 2;
            const std::string hex{source.substr(at, digits)};
            const auto value = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
            if (kind == 'u') {
                append_utf8(text, value);
            } else {
                text += static_cast<char>(value);
            }
            at += digits;
        } else {
            text += kind == 'n' ? '\n' : kind;
        }
    }
    ++at;
    return text;
}

struct Literal {
    std::string text;
    bool in_list = false;  // a comma joins it to a neighbouring literal, or it fills a language's field
};

// Whether the source just before `at` names a language's field of a table: ".fr = ".
bool after_language_field(std::string_view source, std::size_t at) {
    std::string_view before = source.substr(0, at);
    while (!before.empty() && (before.back() == ' ' || before.back() == '\n')) before.remove_suffix(1);
    if (!before.ends_with('=')) return false;
    before.remove_suffix(1);
    while (!before.empty() && before.back() == ' ') before.remove_suffix(1);
    for (const std::string_view field : {".fr", ".en", ".es", ".pt", ".de"}) {
        if (before.ends_with(field)) return true;
    }
    return false;
}

// The string literals of a C++ source, adjacent ones joined, comments and character
// literals skipped.
std::vector<Literal> literals_of(std::string_view source) {
    std::vector<Literal> found;
    char separator_before = 0;  // the last significant character before this literal
    bool previous_was_literal = false;
    for (std::size_t at = 0; at < source.size();) {
        if (source.substr(at, 2) == "//") {
            at = source.find('\n', at);
            if (at == std::string_view::npos) break;
            continue;
        }
        if (source.substr(at, 2) == "/*") {
            at = source.find("*/", at);
            if (at == std::string_view::npos) break;
            at += 2;
            continue;
        }
        const char c = source[at];
        if (c == '\'') {
            at = source.find('\'', at + (source[at + 1] == '\\' ? 3 : 2)) + 1;
            previous_was_literal = false;
            separator_before = c;
            continue;
        }
        if (c == '"') {
            const std::size_t start = at;
            ++at;
            std::string text = read_literal(source, at);
            if (previous_was_literal && separator_before == '"') {
                found.back().text += text;
            } else {
                const bool after_comma = previous_was_literal && separator_before == ',';
                if (after_comma) found.back().in_list = true;
                found.push_back(Literal{std::move(text), after_comma || after_language_field(source, start)});
            }
            previous_was_literal = true;
            separator_before = '"';
            continue;
        }
        ++at;
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') continue;
        if (c == ',' && previous_was_literal && separator_before == '"') {
            separator_before = ',';
            continue;
        }
        previous_was_literal = false;
        separator_before = c;
    }
    return found;
}

// A sentence of the kind a status line shows: a capital first, a space, a final stop.
bool looks_like_a_message(std::string_view text) {
    if (text.empty() || text.find(' ') == std::string_view::npos) return false;
    const auto first = static_cast<unsigned char>(text.front());
    const bool capital = (first >= 'A' && first <= 'Z') || first == 0xC3;
    return capital && (text.ends_with('.') || text.ends_with("…"));
}

TEST(ControllerMessages, TheScanSeesMessagesAndSkipsTableEntries) {
    const auto literals = literals_of(R"cpp(
        // "Commentée, non comptée."
        constexpr std::string_view alone =
            "Première partie, "
            "seconde partie.";
        char quote = '"';
        return pick({"Une ligne en français.", "A line in English.", "Una línea."});
        show("Impossible d\u2019écrire.", 3);
        /* "Aussi commentée." */
    )cpp");
    ASSERT_EQ(literals.size(), 5u);
    EXPECT_EQ(literals[0].text, "Première partie, seconde partie.");
    EXPECT_FALSE(literals[0].in_list);
    EXPECT_TRUE(literals[1].in_list);
    EXPECT_TRUE(literals[3].in_list);
    EXPECT_EQ(literals[4].text, "Impossible d’écrire.");
    EXPECT_FALSE(literals[4].in_list);
    EXPECT_TRUE(looks_like_a_message(literals[4].text));
    EXPECT_FALSE(looks_like_a_message("invalid id"));
    EXPECT_FALSE(looks_like_a_message("Virement vers "));
}

// A language's field of a table is an entry of it, however the fields are laid out.
TEST(ControllerMessages, TheScanSkipsTheFieldsOfANamedTable) {
    const auto literals = literals_of(R"cpp(
        constexpr LanguageTable named{.fr = "Une ligne nommée.", .en = "A named line.", .de = "Eine Zeile."};
        show(tag.en == "Seul.");
        notify(x = "Une affectation.");
    )cpp");
    ASSERT_EQ(literals.size(), 5u);
    EXPECT_TRUE(literals[0].in_list);
    EXPECT_TRUE(literals[1].in_list);
    EXPECT_TRUE(literals[2].in_list);
    EXPECT_FALSE(literals[3].in_list);
    EXPECT_FALSE(literals[4].in_list);
}

// The fixed messages of one source file that `known` does not translate.
template <typename Known>
std::vector<std::string> untranslated_messages(const std::filesystem::path& path, std::size_t& messages, Known known) {
    std::ifstream in{path, std::ios::binary};
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> missing;
    for (const Literal& literal : literals_of(source)) {
        if (literal.in_list || !looks_like_a_message(literal.text)) continue;
        ++messages;
        if (!known(literal.text)) missing.push_back(literal.text);
    }
    return missing;
}

// The start-up window's controller, and the line it shows while the data file opens.
bool is_startup_window_controller(const std::filesystem::path& path) {
    return path.stem() == "startup_window_controller" || path.stem() == "startup_progress";
}

TEST(ControllerMessages, EveryFixedMessageOfTheMainWindowsControllersIsInTheTable) {
    const std::filesystem::path folder = std::filesystem::path{QUILLMOOR_APP_SOURCE_DIR} / "controllers";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    std::size_t files = 0;
    std::size_t messages = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        const auto& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".hpp") continue;
        // The start-up window translates its own messages, from a table of its own.
        if (is_startup_window_controller(path)) continue;
        ++files;
        const auto missing = untranslated_messages(path, messages, [](const std::string& text) {
            return french_everywhere.contains(text) ||
                   translate_backend_message(text, UiLanguageSlot::English).data() != text.data();
        });
        for (const auto& text : missing) {
            ADD_FAILURE() << path.filename().string() << ": \"" << text << "\" is not in the backend message table";
        }
    }
    EXPECT_GT(files, 10u);
    EXPECT_GT(messages, 50u);
}

TEST(ControllerMessages, EveryFixedMessageOfTheStartupWindowIsOneItKnows) {
    const std::string_view generic = startup_status_text("?", UiLanguageSlot::English);
    std::size_t messages = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{QUILLMOOR_APP_SOURCE_DIR}) {
        const auto& path = entry.path();
        if ((path.extension() != ".cpp" && path.extension() != ".hpp") || !is_startup_window_controller(path)) {
            continue;
        }
        // An unknown message would read "Cannot open this file." whatever went wrong.
        const auto missing = untranslated_messages(path, messages, [&](const std::string& text) {
            return startup_status_text(text, UiLanguageSlot::English) != generic;
        });
        for (const auto& text : missing) {
            ADD_FAILURE() << path.filename().string() << ": \"" << text << "\" is not a start-up window message";
        }
    }
    EXPECT_GT(messages, 4u);
}

// The refusals of a typed file name are written once, where the backups, the export and the
// start-up window share their check: each window's table knows them.
TEST(ControllerMessages, TheSharedFileNameRefusalsAreKnownToBothTables) {
    const std::string_view generic = startup_status_text("?", UiLanguageSlot::English);
    for (const std::string_view text : {file_browser::file_name_missing_text, file_browser::file_name_invalid_text,
                                        file_browser::file_name_hidden_text}) {
        SCOPED_TRACE(text);
        EXPECT_NE(startup_status_text(text, UiLanguageSlot::English), generic);
        const std::string french{text};
        EXPECT_NE(translate_backend_message(french, UiLanguageSlot::English).data(), french.data());
    }
}

}  // namespace
}  // namespace quillmoor::app
