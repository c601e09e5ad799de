// The category editor opened from the list, left with Escape, and a new category asked for
// a moment later: the editor closed by Escape is still being taken apart while the new one
// opens, at once, a frame later or after a while, and the program must neither end nor leave
// the new editor unopened. The engine's collector runs right after Escape, as it may at any
// moment of a long use: what the closing editor's values left in script objects is then
// touched by the new editor's first turns. The list is reached as a user reaches it, through the other tabs
// of the section (the rules tab takes the list away and the "all" tab makes it anew), in
// every language. From a new data file, on the program's own screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

// How long the user waits after Escape before pressing the add button: the steps between.
struct Delay {
    std::string name;
    std::string steps;
};

const std::vector<Delay>& delays() {
    static const std::vector<Delay> all{
        {"at once", step({"pause", "0"})},        {"a frame later", step({"drawn"})},
        {"100 ms later", step({"pause", "100"})}, {"300 ms later", step({"pause", "300"})},
        {"700 ms later", step({"pause", "700"})},
    };
    return all;
}

// Expenses, income, the automatic rules and back to all, the editor opened on the list's
// first line and closed with Escape, then the add button pressed after `delay`: the new
// category's editor opens with the keyboard in its name.
std::string escape_then_add(const Delay& delay) {
    return step({"click", "tab_expenses"}) + step({"wait", "categories_tab_index", "1"}) +
           step({"wait_item", "list_loader/category_row"}) + step({"click", "tab_income"}) +
           step({"wait", "categories_tab_index", "2"}) + step({"wait_item", "list_loader/category_row"}) +
           step({"click", "tab_rules"}) + step({"wait_item", "rules_loader/card"}) + step({"click", "tab_all"}) +
           step({"wait", "categories_tab_index", "0"}) + step({"wait_item", "list_loader/category_row"}) +
           step({"click", "list_loader/category_row/edit_action"}) + step({"wait", "category_editor_open", "true"}) +
           step({"wait_item", "editor_loader/name_field"}) + step({"drawn"}) + step({"key", "Escape"}) +
           step({"collect_garbage"}) + delay.steps + step({"click", "add_category_button"}) +
           step({"wait", "category_editor_open", "true"}) + step({"wait", "category_editor_id", ""}) +
           step({"wait_item", "editor_loader/name_field", "text", ""}) +
           step({"focus", delay.name, "editor_loader/name_field"}) + step({"key", "Escape"}) +
           step({"wait", "category_editor_open", "false"}) + step({"gone", "editor_loader/name_field"});
}

class CategoryEditorAfterEscapeTest : public EndToEndTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
    }
};

TEST_P(CategoryEditorAfterEscapeTest, TheAddButtonOpensTheEditorWhateverTheDelayAfterEscape) {
    std::string script = first_user_steps() + step({"resize", "1280", "720"}) + step({"language", GetParam()}) +
                         step({"click", "nav_settings"}) + step({"click", "settings_tab_2"}) +
                         step({"wait_item", "list_loader/card"});
    for (const Delay& delay : delays()) script += escape_then_add(delay);
    const auto lines = run_script(script);
    std::string astray;
    std::vector<std::string> opened;
    for (const auto& line : lines) {
        if (line.fields.size() >= 3 && line.fields[0] == "astray")
            astray += line.fields[1] + ": " + line.fields[2] + "\n";
        if (line.fields.size() >= 2 && line.fields[0] == "focus") opened.push_back(line.fields[1]);
    }
    std::vector<std::string> every_delay;
    for (const Delay& delay : delays()) every_delay.push_back(delay.name);
    EXPECT_EQ(opened, every_delay);
    EXPECT_TRUE(astray.empty()) << "the new category's editor opened without the keyboard in its name:\n" << astray;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, CategoryEditorAfterEscapeTest, ::testing::Values("fr", "de", "en", "es", "pt"));

}  // namespace
}  // namespace quillmoor::app
