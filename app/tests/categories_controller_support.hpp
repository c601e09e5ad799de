#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "controller_support.hpp"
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
    std::string status() { return window().get_categories_status_text().toStdString(); }

    std::optional<controllers::CategoriesController> controller_;
};

}  // namespace quillmoor::app::testing
