#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controller_fixture.hpp"
#include "controllers/transactions_controller.hpp"
#include "controllers/transactions_controller/transactions_view.hpp"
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
    // The editor builds the category suggester off the UI thread at its first opening after
    // the list reloaded; this opening lets it land, so that only the answers a test is
    // about wait in the runner.
    void build_suggestions() {
        window().new_transaction();
        runner().run_until_idle();
        window().set_editor_mode(0);
    }

    // The page's members under the names the controller gives them.
    controllers::transactions_controller::TransactionsView page() {
        return controllers::transactions_controller::view(window());
    }

    std::optional<controllers::TransactionsController> controller_;
};

}  // namespace quillmoor::app::testing
