/*
 * Runs the window's shell callbacks against a fake browser and a fake quit hook, so nothing
 * outside the test is opened or ended. The fixture installs the callbacks once; each test then
 * calls the window as the interface would and drives the runner by hand. Work goes through two
 * queues, blocking jobs and then the UI thread, and the tests stop between them to see what holds
 * when a window closes or jobs run out of order. A job's result is therefore visible only once the
 * runner has been run.
 */
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "controller_fixture.hpp"
#include "controllers/shell_callbacks.hpp"

namespace quillmoor::app {
namespace {

namespace shell = controllers::shell;

class ShellCallbacksTest : public testing::ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        appearance_file_ = root() / "appearance.theme";
        // The hooks capture the fixture and read browser_fails_ when they are called, so a test
        // can switch the failure on or off after the callbacks are installed.
        shell::Hooks hooks{[this] { ++quits_; },
                           [this](std::string_view url) -> IoResult<void> {
                               // Recorded before the failure is returned, so a refused request
                               // still shows which page was asked for.
                               opened_.emplace_back(url);
                               if (browser_fails_) return io_fail(IoError::Kind::Other, "no browser");
                               return {};
                           }};
        shell::install_window_callbacks(context(), appearance_file_, hooks);
        shell::install_exit_callbacks(window(), restart_with_chooser_, hooks.quit_event_loop);
    }

    std::filesystem::path appearance_file_;
    int quits_ = 0;
    std::vector<std::string> opened_;
    bool browser_fails_ = false;
    std::shared_ptr<std::atomic<bool>> restart_with_chooser_ = std::make_shared<std::atomic<bool>>(false);
};

TEST(DonationPage, EachLanguageHasItsPageAndEveryOtherIndexTheFrenchOne) {
    // French is index 0 and has no language prefix in its path. 5 and -1 lie just outside the
    // known indexes 0 to 4 and fall back to the same page.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "/donate/"},    {1, "/en/donate/"}, {2, "/es/donate/"}, {3, "/pt/donate/"},
        {4, "/de/donate/"}, {5, "/donate/"},    {-1, "/donate/"},
    };
    for (const auto& [index, path] : cases) {
        EXPECT_EQ(shell::donation_page_url(data_language(index)), "https://" + std::string(shell::donation_host) + path)
            << index;
    }
}

TEST_F(ShellCallbacksTest, AFailedBrowserIsShownAndClearedAtTheNextRequest) {
    browser_fails_ = true;
    window().open_donation_page(2);
    EXPECT_TRUE(opened_.empty());  // the page opens off the UI thread
    // The opener waits for the desktop: a job of the blocking pool, never a thread of its own.
    EXPECT_EQ(runner().blocking_spawns(), 1u);
    runner().run_until_idle();
    EXPECT_EQ(opened_, std::vector<std::string>{shell::donation_page_url(DataLanguage::Spanish)});
    EXPECT_TRUE(window().get_browser_open_failed());

    browser_fails_ = false;
    window().open_donation_page(0);
    // Checked before the runner moves: the request itself clears the old failure, without waiting
    // for the browser to succeed.
    EXPECT_FALSE(window().get_browser_open_failed());
    runner().run_until_idle();
    EXPECT_FALSE(window().get_browser_open_failed());
    EXPECT_EQ(opened_.back(), shell::donation_page_url(DataLanguage::French));
}

TEST_F(ShellCallbacksTest, AFailureReportedAfterTheWindowClosedIsDropped) {
    browser_fails_ = true;
    window().open_donation_page(1);
    // Only the job queue is run, so the failure report is still waiting for the UI thread when the
    // window closes. The 1 below shows that the report did run, and had to cope with the missing
    // window.
    runner().jobs().run_all();
    close_window();
    EXPECT_EQ(runner().ui().run_all(), 1u);
}

TEST_F(ShellCallbacksTest, TheThemeIsStoredBesideTheDataFileOrTheNoticeShown) {
    window().set_theme_error("old notice");
    window().save_appearance_theme(4);
    // The file is written by a job, not on the UI thread.
    EXPECT_FALSE(std::filesystem::exists(appearance_file_));
    EXPECT_EQ(runner().jobs().size(), 1u);
    runner().run_until_idle();
    EXPECT_EQ(read(appearance_file_), "dark");
    EXPECT_EQ(window().get_theme_error().toStdString(), "");

    // 4 is accepted above as "dark", so 5 is the first index past it and -1 lies below the range.
    // A refusal raises the notice and leaves the stored theme alone.
    for (const int refused : {5, -1}) {
        window().save_appearance_theme(refused);
        runner().run_until_idle();
        EXPECT_EQ(window().get_theme_error().toStdString(), "Impossible d’enregistrer le thème sur cet appareil.");
        EXPECT_EQ(read(appearance_file_), "dark");
    }
}

TEST_F(ShellCallbacksTest, QuickThemeChangesEndWithTheLastOneWhateverOrderTheJobsRunIn) {
    struct Case {
        const char* name;
        std::vector<int> themes;  // asked in this order
        bool newest_job_first;
        std::string file;
        std::string notice;
    };
    const std::string refused = "Impossible d’enregistrer le thème sur cet appareil.";
    // With {7, 2} newest first, theme 2 writes "violet", then the late refusal of 7 must not raise
    // a notice about a choice already replaced. With {3, 7} newest first, 7 is refused and its
    // notice stays, while the older job still writes "copper", the last theme that could be
    // stored.
    const std::vector<Case> cases{
        {"in order", {1, 4}, false, "dark", ""},
        {"newest first", {1, 4}, true, "dark", ""},
        {"a refusal overtaken", {7, 2}, true, "violet", ""},
        {"the newest refused", {3, 7}, false, "copper", refused},
        {"the newest refused, run first", {3, 7}, true, "copper", refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(appearance_file_);
        window().set_theme_error("");
        for (const int theme : c.themes) window().save_appearance_theme(theme);
        // Requests are not merged: two themes give two jobs. run_last can then take the newer one
        // and leave the older for run_until_idle.
        ASSERT_EQ(runner().jobs().size(), c.themes.size());
        if (c.newest_job_first) runner().jobs().run_last();
        runner().run_until_idle();
        // A missing file reads as an empty string, which matches no case, so a theme that was
        // never written fails here.
        EXPECT_EQ(std::filesystem::exists(appearance_file_) ? read(appearance_file_) : std::string{}, c.file);
        EXPECT_EQ(window().get_theme_error().toStdString(), c.notice);
    }
}

TEST_F(ShellCallbacksTest, AThemeSavedAfterTheWindowClosedStillReachesTheFile) {
    window().save_appearance_theme(2);
    close_window();
    runner().run_until_idle();
    EXPECT_EQ(read(appearance_file_), "violet");
}

TEST_F(ShellCallbacksTest, QuitEndsTheLoopAndARelaunchAsksForTheChooserFirst) {
    window().quit();
    EXPECT_EQ(quits_, 1);
    EXPECT_FALSE(restart_with_chooser_->load());
    // A relaunch ends the loop through the same hook as a plain quit, hence the second count; only
    // the flag tells the two apart.
    window().request_relaunch();
    EXPECT_EQ(quits_, 2);
    EXPECT_TRUE(restart_with_chooser_->load());
}

}  // namespace
}  // namespace quillmoor::app
