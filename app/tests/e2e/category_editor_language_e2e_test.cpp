// The category editor open on a built-in category while the language changes: its name and
// its group follow the list beside it, and saving it untouched keeps the stored French name
// that every language translates.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

class CategoryEditorLanguageTest : public EndToEndTest {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        use_screen(1920, 1200);
        data_file_ = make_known_data_file();
    }
    std::filesystem::path data_file_;
};

TEST_F(CategoryEditorLanguageTest, AnOpenEditorFollowsALiveChangeOfLanguageAndKeepsTheTranslations) {
    const std::string shots = screenshot_folder("category-editor-language");
    const std::string script =
        first_user_steps() + step({"resize", "1280", "720"}) + step({"click", "nav_settings"}) +
        step({"click", "settings_tab_2"}) + step({"wait_item", "list_loader/card"}) + step({"language", "pt"}) +
        step({"wait_item", "list_loader/*@name=Mercearia"}) +
        step({"click", "list_loader/*@name=Mercearia/category_row/edit_action"}) +
        step({"wait", "category_editor_open", "true"}) +
        step({"wait_item", "editor_loader/name_field", "text", "Mercearia"}) +
        step({"wait_item", "editor_loader/parent_label", "text", "Alimentação"}) + step({"fit", "pt"}) +
        step({"shot", shots + "/pt.png"}) +
        // The language changes with the editor open.
        step({"language", "es"}) + step({"wait_item", "editor_loader/name_field", "text", "Comestibles"}) +
        step({"wait_item", "editor_loader/parent_label", "text", "Alimentación"}) + step({"fit", "es"}) +
        step({"shot", shots + "/es.png"}) + step({"click", "editor_loader/save_button"}) +
        step({"wait", "category_editor_open", "false"}) + step({"wait", "categories_busy", "false"});
    const auto lines = run_script(script);
    std::string faults;
    for (const auto& line : lines) {
        if (line.fields.size() >= 3 && (line.fields[0] == "french" || line.fields[0] == "cut")) {
            faults += line.fields[1] + ": " + line.fields[2] + "\n";
        }
    }
    EXPECT_TRUE(faults.empty()) << faults;
    EXPECT_EQ(column(data_file_, "SELECT name AS v FROM categories WHERE preset_key = 'alimentation.epicerie'"),
              std::vector<std::string>{"Épicerie"});
}

}  // namespace
}  // namespace quillmoor::app
