#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/controller_context.hpp"
#include "main_window.hpp"
#include "platform/files.hpp"
#include "quillmoor/application/household_service.hpp"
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
        runner_->jobs().drop_all();
        runner_->ui().drop_all();
        window_.reset();
        TempDataFile::TearDown();
    }
    [[nodiscard]] MainWindow& window() { return *window_; }
    [[nodiscard]] task_runtime::ManualRunner& runner() { return *runner_; }
    [[nodiscard]] controllers::ControllerContext context() {
        return controllers::ControllerContext{window_->as_weak(), runner_, runner_->ui_poster(),
                                              std::this_thread::get_id()};
    }
    void close_window() { window_.reset(); }
    // A household with no one in it yet.
    void make_household() { ASSERT_TRUE(application::household_service::create_household(database(), "Foyer")); }
    // The entries of a list model of texts.
    static std::vector<std::string> texts_of(const RecordListModel* model) {
        std::vector<std::string> out;
        for (int i = 0; model != nullptr && i < model->count(); ++i)
            out.push_back(model->row<QString>(i).toStdString());
        return out;
    }
    // The position of `text` among the entries, -1 (and a failure) when absent.
    static int position_of(const RecordListModel* model, const std::string& text) {
        const auto all = texts_of(model);
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i] == text) return static_cast<int>(i);
        }
        ADD_FAILURE() << text;
        return -1;
    }

    void run_sql(const std::string& sql) {
        auto done = storage::Executor{database()}.run(
            [&](storage::Connection& connection) { return storage::execute(connection, sql); });
        ASSERT_TRUE(done.has_value()) << sql;
    }
    // A posted transaction of one entry on `account` (an id), labelled "Shop".
    void posted(const std::string& account, std::string_view date, std::int64_t amount) {
        const std::string n = std::to_string(++posted_count_);
        const std::string tx = "cccccccc-0000-4000-8000-" + std::string(12 - n.size(), '0') + n;
        const std::string entry = "dddddddd-0000-4000-8000-" + std::string(12 - n.size(), '0') + n;
        // clang-format off
        run_sql("INSERT INTO transactions (id, household_id, transaction_date, status, label, transaction_kind) "
                "SELECT '" + tx + "', household_id, '" + std::string(date) + "', 'posted', 'Shop', 'standard' "
                "FROM accounts WHERE id = '" + account + "'");
        // clang-format off
        run_sql("INSERT INTO transaction_entries (id, transaction_id, account_id, amount_minor, currency_code) "
                "SELECT '" + entry + "', '" + tx + "', id, " + std::to_string(amount) + ", currency_code "
                "FROM accounts WHERE id = '" + account + "'");
        // clang-format on
        // clang-format on
    }
    // The first column of every row, as text.
    std::vector<std::string> column(const std::string& sql) {
        auto rows = storage::Executor{database()}.run([&](storage::Connection& connection) {
            return storage::query_all(connection, sql, [](const storage::Row& row) -> storage::Result<std::string> {
                auto text = row.text("v");
                if (!text) return storage::fail(storage::repository_error(text.error()));
                return *text;
            });
        });
        EXPECT_TRUE(rows.has_value()) << sql;
        return rows.value_or(std::vector<std::string>{});
    }
    // The first row's first column, as text; empty when there is no row.
    std::string stored(const std::string& sql) {
        const auto values = column(sql);
        return values.empty() ? std::string{} : values.front();
    }

private:
    std::unique_ptr<MainWindow> window_;
    std::shared_ptr<task_runtime::ManualRunner> runner_ = std::make_shared<task_runtime::ManualRunner>();
    int posted_count_ = 0;
};

}  // namespace quillmoor::app::testing
