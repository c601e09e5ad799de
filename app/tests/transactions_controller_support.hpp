#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controller_support.hpp"
#include "controllers/transactions_controller.hpp"
#include "quillmoor/application/household_service.hpp"

namespace quillmoor::app::testing {

// The transactions controller installed on the bare window, over a real data file.
class TransactionsControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // The editor and its writes live on this page: what they change reloads there.
        window().set_current_page(MainWindow::Page::transactions);
        controller_.emplace(context(), database());
        controller_->register_callbacks();
    }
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
    // The editor builds the category suggester off the UI thread at its first opening after
    // the list reloaded; this opening lets it land, so that only the answers a test is
    // about wait in the runner.
    void build_suggestions() {
        window().new_transaction();
        runner().run_until_idle();
        window().set_editor_mode(0);
    }

    std::optional<controllers::TransactionsController> controller_;
};

}  // namespace quillmoor::app::testing
