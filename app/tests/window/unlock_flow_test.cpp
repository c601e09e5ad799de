#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>

#include <memory>
#include <string>

#include "quillmoor/storage/open_password.hpp"
#include "startup/unlock.hpp"
#include "task_runtime/task_runtime.hpp"
#include "temp_app_data.hpp"
#include "unlock_window.hpp"
#include "window_test_support.hpp"

namespace quillmoor::app {
namespace {

// The unlock window in this process, driven from its own event loop by the hook.
class UnlockFlowTest : public testing::TempAppData {
protected:
    void SetUp() override {
        TempAppData::SetUp();
        if (!testing::ensure_gui_application()) GTEST_SKIP() << "another application object exists";
        auto hash = storage::open_password::hash_opening_password("le bon mot de passe");
        ASSERT_TRUE(hash.has_value());
        hash_ = *hash;
    }
    // As the program does before it lets the runtime go: a check still running (its answer
    // is held back to a fixed time) holds the runtime through its capture, and would
    // otherwise be the last owner, destroying the runtime from its own thread.
    void TearDown() override {
        runtime_->shutdown();
        TempAppData::TearDown();
    }
    std::expected<unlock::UnlockOutcome, QString> run(std::function<void(UnlockWindow&)> drive) {
        WindowHooks hooks;
        hooks.unlock_window = [this, drive](UnlockWindow& window) {
            QObject::connect(&window, &UnlockWindow::password_changed, &window,
                             [this, &window] { last_password_ = window.get_password(); });
            drive(window);
        };
        return unlock::run_unlock_window(runtime_, root() / "app-state.json", root() / "compte.sqlite", hash_, hooks);
    }
    // Runs `step` every 20 ms until it returns false.
    static void poll(UnlockWindow& window, std::function<bool()> step) {
        auto* const timer = new QTimer(&window);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
            if (!step()) timer->stop();
        });
        timer->start(20);
    }

    std::shared_ptr<task_runtime::TaskRuntime> runtime_ = std::make_shared<task_runtime::TaskRuntime>();
    std::string hash_;
    QString last_password_ = QStringLiteral("unset");
};

TEST_F(UnlockFlowTest, AnAttemptDuringACheckIsIgnoredAndAWrongPasswordIsAnsweredAndWiped) {
    bool rejected_first = false;
    const auto outcome = run([&](UnlockWindow& window) {
        EXPECT_EQ(window.get_file_label(), QStringLiteral("compte.sqlite"));
        window.set_password(QStringLiteral("faux"));
        window.submit_password();
        EXPECT_TRUE(window.get_checking());
        // The right password while the wrong one is checked: ignored, so the wrong
        // answer still comes.
        window.unlock(QStringLiteral("le bon mot de passe"));
        poll(window, [&] {
            if (window.get_checking()) return true;
            rejected_first = window.get_error_kind() == 1;
            EXPECT_TRUE(window.get_password().isEmpty()) << "a rejected password is emptied";
            window.set_password(QStringLiteral("le bon mot de passe"));
            window.submit_password();
            return false;
        });
    });
    ASSERT_TRUE(outcome.has_value()) << outcome.error().toStdString();
    EXPECT_TRUE(rejected_first);
    EXPECT_EQ(*outcome, unlock::UnlockOutcome::Unlocked);
    EXPECT_TRUE(last_password_.isEmpty()) << "wiped when the window ended";
}

TEST_F(UnlockFlowTest, ClosingOrAskingForAnotherFileEndsTheWindowWithThePasswordWiped) {
    const std::pair<bool, unlock::UnlockOutcome> cases[] = {
        {true, unlock::UnlockOutcome::Closed},
        {false, unlock::UnlockOutcome::ChooseAnotherFile},
    };
    for (const auto& [close, expected] : cases) {
        last_password_ = QStringLiteral("unset");
        const auto outcome = run([close](UnlockWindow& window) {
            window.set_password(QStringLiteral("à moitié tapé"));
            QTimer::singleShot(0, &window, [&window, close] {
                if (!close) {
                    window.open_other_file();
                    return;
                }
                for (QWindow* const shown : QGuiApplication::topLevelWindows()) {
                    if (shown->isVisible()) shown->close();
                }
            });
        });
        ASSERT_TRUE(outcome.has_value());
        EXPECT_EQ(*outcome, expected);
        EXPECT_TRUE(last_password_.isEmpty()) << static_cast<int>(expected);
    }
}

}  // namespace
}  // namespace quillmoor::app
