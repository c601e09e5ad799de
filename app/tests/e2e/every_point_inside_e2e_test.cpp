// Every point inside a surface is inside it. In each state of the walk of every state, the
// surface holding the keyboard (an editor, a side panel, a dialog, a card, a history) is pressed
// at a grid of points over its whole rectangle wherever no control of it takes the press: its
// title band, the band under its ×, its header texts, its margins, the gaps between its fields
// and in its footer. Each press stays in the surface: the surface stays open, no question comes,
// the keyboard stays where it was. A form is pressed so again with a letter typed in it, where a
// press reaching the shade of an editor laid over its page would ask about the change. Then a
// press just outside the surface, on a shade, still does what the shade does: an editor's shade
// closes the editor (the judge sees the change a press inside must not make), a modal surface's
// shade changes nothing. The surfaces are those the walk opens and closes, with the first user's
// form and the file chooser; every QML file that places a surface's keys must have been pressed
// inside, so a surface added to the program and left out of the walks fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2e/end_to_end_support.hpp"
#include "e2e/every_state_walk.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;
using namespace e2e::walk;

class EveryPointInsideTest : public WalkTest, public ::testing::WithParamInterface<Screen> {};

// The QML files that place a surface's keys (a FormKeys that is a surface): every dialog, side
// panel, editor, card and history of the program, read from its sources.
std::set<std::string> surface_files() {
    const std::regex keys(R"re(FormKeys\s*\{([^{}]*))re");
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(QUILLMOOR_UI_SOURCE_DIR)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".qml" || path.parent_path().filename() == "tests") continue;
        std::ifstream in(path);
        const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (auto at = std::sregex_iterator(source.begin(), source.end(), keys); at != std::sregex_iterator(); ++at) {
            if ((*at)[1].str().find("surface: false") == std::string::npos) files.insert(path.filename().string());
        }
    }
    return files;
}

// The surfaces no walk of the household reaches, and why none lies over a shade.
const std::map<std::string, std::string> kNotWalked = {
    {"BlockingOverlay.qml", "it shows only while a backup is restored, opaque over the whole window"},
};

bool is_form(const std::string& what) { return std::ranges::find(form_states(), what) != form_states().end(); }

TEST_P(EveryPointInsideTest, APressInsideEverySurfaceStaysInItAndTheShadeBesideStillAnswers) {
    const Screen screen = GetParam();
    name_shots(std::string(screen.language) + "_" + screen.name + "-", "every_point_inside");
    // The states pictured once pressed all over, to be looked at: the editor whose title and
    // the band under its × reached the shade, once typed in, and the debt's panel.
    const auto pictured = [this](const std::string& label) {
        if (label != "transaction editor typed" && label != "stored loan") return std::string();
        std::string name = label;
        std::ranges::replace(name, ' ', '-');
        return step({"shot", shot(name)});
    };
    std::vector<std::string> surfaces;
    const auto pressed_everywhere = [&pictured](const std::string& what) {
        return step({"press_inside", what}) + pictured(what);
    };
    const auto typed_then_beside = [&surfaces, &pictured](const Closing& closing) {
        surfaces.push_back(closing.what);
        std::string steps;
        if (is_form(closing.what)) {
            const std::string typed = closing.what + " typed";
            steps += step({"type_later", typed, "q"}) + step({"press_inside", typed}) + pictured(typed) +
                     step({"type_back", typed, "w"});
        }
        return steps + step({"press_beside", closing.what, packed(pressed(closing))});
    };
    // The first user's form, where a new data file opens; the file chooser of the import, over
    // the whole window, after every state.
    const std::string chooser =
        step({"click", "nav_settings"}) + step({"click", "settings_tab_3"}) + step({"click", "choose_button"}) +
        step({"wait", "csv_chooser_open", "true"}) + step({"wait_item", "csv_chooser/listing"}) +
        step({"press_inside", "file chooser"}) +
        step({"press_beside", "file chooser",
              packed(step({"click", "csv_chooser/cancel_button"}) + step({"wait", "csv_chooser_open", "false"}))});
    const std::string script = step({"resize", "1280", "800"}) + step({"wait_item", "first_user_form/name_field"}) +
                               step({"press_inside", "first user"}) + household_steps() +
                               step({"language", screen.language}) +
                               step({"resize", std::to_string(screen.width), std::to_string(screen.height)}) +
                               every_state(screen.language, pressed_everywhere, typed_then_beside) + chooser;
    const std::vector<ReportLine> lines =
        run_script(script, {std::string("QT_SCALE_FACTOR=") + screen.scale, exports_folder(root())});

    std::string faults;
    std::map<std::string, int> presses;
    std::set<std::string> walked_files;
    std::map<std::string, std::string> beside;
    std::string ended;
    for (const auto& line : lines) {
        const std::string& kind = line.fields.empty() ? std::string() : line.fields[0];
        if (kind == "astray" && line.fields.size() >= 3) faults += line.fields[1] + ": " + line.fields[2] + "\n";
        if (kind == "pressed_inside" && line.fields.size() >= 3) presses[line.fields[1]] = std::stoi(line.fields[2]);
        if (kind == "pressed_inside" && line.fields.size() >= 5 && std::stoi(line.fields[2]) > 0) {
            walked_files.insert(line.fields[4]);
        }
        if (kind == "beside" && line.fields.size() >= 3) beside[line.fields[1]] = line.fields[2];
        if (kind == "script-done" || kind == "script-failed") {
            ended = kind + (line.fields.size() >= 3 ? " " + line.fields[1] + ": " + line.fields[2] : std::string());
        }
    }
    EXPECT_EQ(ended, "script-done") << "the walk went through every state";
    EXPECT_TRUE(faults.empty()) << faults;
    ASSERT_EQ(surfaces.size(), static_cast<std::size_t>(kClosings)) << "the walk's surfaces were not all read";
    EXPECT_GT(presses["first user"], 0) << "the first user's form was not pressed inside";
    EXPECT_GT(presses["file chooser"], 0) << "the file chooser was not pressed inside";
    // Every surface of the program was pressed inside, but those no walk reaches.
    const std::set<std::string> files = surface_files();
    ASSERT_GE(files.size(), 10U) << "the surfaces' files were not read";
    for (const std::string& file : files) {
        EXPECT_TRUE(walked_files.contains(file) || kNotWalked.contains(file))
            << "no surface of " << file << " was pressed inside";
    }
    for (const std::string& what : surfaces) {
        EXPECT_GT(presses[what], 0) << "the " << what << " was not pressed inside";
        if (is_form(what)) {
            EXPECT_GT(presses[what + " typed"], 0) << "the " << what << " was not pressed once typed in";
        }
        EXPECT_TRUE(beside.contains(what)) << "nothing was looked at beside the " << what;
    }
    // The judge is seen to fail: on the least screen at scale 1.5 the transaction editor lies
    // over its page, and a press on the shade beside it closes it, the change a press inside it
    // must not make; a modal surface's shade takes the press and changes nothing.
    if (std::string(screen.scale) == "1.5") {
        EXPECT_EQ(beside["transaction editor"], "closed");
    }
    std::string looked;
    for (const auto& [what, answer] : beside) looked += what + ": " + answer + "\n";
    EXPECT_TRUE(std::ranges::any_of(beside, [](const auto& each) { return each.second == "kept"; }))
        << "no modal surface's shade was pressed beside it:\n"
        << looked;
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryPointInsideTest, ::testing::ValuesIn(five_languages_on_the_least_screen()),
                         language_and_screen);

}  // namespace
}  // namespace quillmoor::app
