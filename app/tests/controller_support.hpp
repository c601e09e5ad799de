/*
 * Gives controller tests a window, a hand-driven runner and a data file that live for one test. A
 * test builds its controller from context(), runs the waiting work through runner(), then reads
 * the result from the window or, with column(), from the database.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/controller_context.hpp"
#include "main_window.hpp"
#include "platform/files.hpp"
#include "quillmoor/storage/database.hpp"
#include "quillmoor/storage/executor.hpp"
#include "task_runtime/manual_runner.hpp"
#include "temp_app_data.hpp"

namespace quillmoor::app::testing {

// A controller under test: the bare interface object, a manual runner whose jobs and UI
// closures wait until the test runs them, and a real data file in a temporary folder.
class ControllerTest : public TempDataFile {
protected:
    void SetUp() override {
        TempDataFile::SetUp();
        window_ = std::make_unique<MainWindow>();
    }
    void TearDown() override {
        // Waiting work is dropped first, so no closure outlives the window or data file it may
        // use.
        runner_->jobs().drop_all();
        runner_->ui().drop_all();
        window_.reset();
        TempDataFile::TearDown();
    }
    [[nodiscard]] MainWindow& window() { return *window_; }
    [[nodiscard]] task_runtime::ManualRunner& runner() { return *runner_; }
    // Call this on the test's own thread, which it records by id, and before close_window(), since
    // it dereferences the window.
    [[nodiscard]] controllers::ControllerContext context() {
        return controllers::ControllerContext{window_->as_weak(), runner_, runner_->ui_poster(),
                                              std::this_thread::get_id()};
    }
    // Lets a test run pending work after the window has gone. window() must not be called
    // afterwards.
    void close_window() { window_.reset(); }

    void run_sql(const std::string& sql) {
        auto done = storage::Executor{database()}.run(
            [&](storage::Connection& connection) { return storage::execute(connection, sql); });
        // A fatal assertion here leaves only this helper, so the calling test carries on.
        ASSERT_TRUE(done.has_value()) << sql;
    }
    // The first column of every row, as text.
    std::vector<std::string> column(const std::string& sql) {
        auto rows = storage::Executor{database()}.run([&](storage::Connection& connection) {
            return storage::query_all(connection, sql, [](const storage::Row& row) -> storage::Result<std::string> {
                // The value is read by name, so the query must alias its column as v.
                auto text = row.text("v");
                if (!text) return storage::fail(storage::repository_error(text.error()));
                return *text;
            });
        });
        EXPECT_TRUE(rows.has_value()) << sql;
        // A failed query is reported and yields an empty list, as does one without rows.
        return rows.value_or(std::vector<std::string>{});
    }

private:
    std::unique_ptr<MainWindow> window_;
    std::shared_ptr<task_runtime::ManualRunner> runner_ = std::make_shared<task_runtime::ManualRunner>();
};

}  // namespace quillmoor::app::testing
