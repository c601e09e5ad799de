// The start-up and unlock windows as a household meets them, on a small screen at display
// scale 1.5 and on a large one, in each language and with each message they give: a first
// start, the remembered file in use by another copy, damaged or missing, the chooser asked
// for from inside the program, and a protected file before and after a wrong password. In
// each, every control, message and card is in the window or brought into it by the wheel,
// Tab never puts the focus out of view, and no text is cut (report_window_fit).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app_state.hpp"
#include "e2e/end_to_end_support.hpp"
#include "quillmoor/storage/database.hpp"

namespace quillmoor::app {
namespace {

using namespace e2e;

struct Screen {
    int width;
    int height;
    const char* scale;
};

void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.width << "x" << screen.height << " scale " << screen.scale;
}

using Case = std::tuple<const char*, Screen>;

class StartWindowsFitTest : public EndToEndTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        EndToEndTest::SetUp();
        const auto& [language, screen] = GetParam();
        language_ = language;
        use_screen(screen.width, screen.height);
        at_ = language_ + " " + std::to_string(screen.width) + "x" + std::to_string(screen.height) + " scale " +
              screen.scale;
        scale_ = screen.scale;
        pictures_ = screenshot_folder("start_windows");
        ASSERT_TRUE(platform_folder());
    }

    // Starts the program in the case's language and scale, judges the window it opens as
    // `state`, and ends it; the faults found are kept.
    void judge(const std::string& state, std::vector<std::string> arguments = {}, const std::string& steps = {}) {
        ASSERT_TRUE(app_state::set_language(folder_ / "app-state.json", language_));
        const std::string label = at_ + " " + state;
        environment_ = {"QT_SCALE_FACTOR=" + scale_, "QUILLMOOR_E2E_WINDOW_FIT=" + label,
                        "QUILLMOOR_FIT_PICTURES=" + pictures_};
        const int pid = start_driven(std::move(arguments), steps);
        const ReportLine judged = wait_for_report("fit", pid, label);
        ++judged_;
        for (const auto& line : report()) {
            if (line.pid == pid && line.fields.size() >= 3 && line.fields[0] == "cut") {
                faults_.push_back(line.fields[1] + ": " + line.fields[2]);
            }
        }
        EXPECT_EQ(terminate(pid), 0) << label;
        environment_.clear();
    }

    std::string language_;
    std::string at_;
    std::string scale_;
    std::string pictures_;
    int judged_ = 0;
    std::vector<std::string> faults_;
};

TEST_P(StartWindowsFitTest, EveryControlMessageAndCardIsInViewAndNoTextIsCut) {
    judge("first start");

    // A data file the program opened once, and the automatic backup it keeps beside it.
    const fs::path data_file = make_known_data_file();
    open_until_the_automatic_backup();

    judge("return", {"--choose-database"});
    {
        // Another copy of the program holds the file.
        auto held = storage::Database::lock_and_open(data_file);
        ASSERT_TRUE(held.has_value());
        judge("in use");
        std::move(*held).close();
    }
    write(data_file, std::string(4096, 'x'));
    judge("damaged file");
    judge("backup chooser", {}, "begin\t2");
    fs::remove(data_file);
    judge("missing file");

    make_data_file("un mot de passe solide");
    judge("unlock");
    judge("wrong password", {}, "password\tfaux");

    EXPECT_EQ(judged_, 8);
    std::string all;
    for (const auto& fault : faults_) all += fault + "\n";
    EXPECT_TRUE(faults_.empty()) << faults_.size() << " faults:\n" << all;
}

INSTANTIATE_TEST_SUITE_P(FiveLanguages, StartWindowsFitTest,
                         ::testing::Combine(::testing::Values("fr", "de", "en", "es", "pt"),
                                            ::testing::Values(Screen{1280, 720, "1.5"}, Screen{1920, 1080, "1"})),
                         [](const auto& info) {
                             const Screen& screen = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param)) + "_" + std::to_string(screen.width) + "x" +
                                    std::to_string(screen.height);
                         });

}  // namespace
}  // namespace quillmoor::app
