#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controller_fixture.hpp"
#include "controllers/settings/categories_controller.hpp"
#include "quillmoor/application/household_service.hpp"

namespace quillmoor::app::testing {

// The categories controller installed on the bare window, over a real data file.
class CategoriesControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        controller_.emplace(context(), database());
        controller_->register_callbacks();
    }
    std::string status() { return window().get_categories_status_text().toStdString(); }

    std::optional<controllers::CategoriesController> controller_;
};

}  // namespace quillmoor::app::testing
