#include "controllers/settings/categories_controller.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "editor_values.hpp"
#include "quillmoor/domain/household.hpp"

namespace quillmoor::app::controllers {

CategoriesController::CategoriesController(ControllerContext context, storage::Database database)
    : context_(std::move(context)), database_(std::move(database)) {}

void CategoriesController::register_callbacks() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const CategoriesController self = *this;
    // A side panel's messages belong to it: closing the editor or the delete panel takes
    // them away, and the delete panel opened for another category starts without the
    // previous one's answer.
    const auto forget_message = [window] { window->set_categories_status_text(QString()); };
    QObject::connect(window, &MainWindow::category_editor_open_changed, window, [window, forget_message] {
        if (!window->get_category_editor_open()) forget_message();
    });
    QObject::connect(window, &MainWindow::category_delete_open_changed, window, [window, forget_message] {
        if (!window->get_category_delete_open()) forget_message();
    });
    QObject::connect(window, &MainWindow::category_delete_id_changed, window, forget_message);
    // A refusal of the rule form spoke of the text then typed: another text makes it stale.
    QObject::connect(window, &MainWindow::category_rule_pattern_changed, window, forget_message);
    // A refusal of the name stands under the name, one of the main category under its choice.
    QObject::connect(window, &MainWindow::categories_status_text_changed, window, [window] {
        window->set_category_editor_refused_field(
            static_cast<int>(common::held_field<categories_controller::RefusedEditorField>(
                *window, categories_controller::categories_status)));
    });
    for (const auto changed :
         {&MainWindow::category_editor_name_changed, &MainWindow::category_editor_parent_index_changed}) {
        QObject::connect(window, changed, window, [self] { self.withdraw_mended_refusal(); });
    }
    // The section's lists name the kinds and the built-in categories in the window's
    // language, and the page asks for them once per visit: a change of language made on
    // the settings page composes them again.
    QObject::connect(window, &MainWindow::language_index_changed, window, [self] {
        const MainWindow* const here = self.context_.window_here();
        if (here == nullptr || here->get_current_page() != MainWindow::Page::settings) return;
        self.load_categories();
        self.load_category_rules();
    });
    window->on_load_categories([self] { self.load_categories(); });
    window->on_check_category_in_use([self](const QString& id) { self.check_category_in_use(id); });
    window->on_sync_default_categories([self] { self.sync_default_categories(); });
    window->on_save_category([self](const QString& name, int kind) { self.save_category(name, kind); });
    window->on_add_category([self](const QString& name, int kind) { self.add_category(name, kind); });
    window->on_delete_category([self](const QString& id) { self.delete_category(id); });
    window->on_load_category_rules([self] { self.load_category_rules(); });
    window->on_add_category_rule(
        [self](const QString& pattern, int choice) { self.add_category_rule(pattern, choice); });
    window->on_delete_category_rule([self](const QString& id) { self.delete_category_rule(id); });
}

void CategoriesController::withdraw_mended_refusal() const {
    using namespace categories_controller;
    MainWindow* const window = context_.window_here();
    if (window == nullptr || !window->get_category_editor_open()) return;
    const std::string name = window->get_category_editor_name().toStdString();
    common::withdraw_mended_refusals(*window, categories_status, [&](const common::HeldText& held) {
        switch (static_cast<RefusedEditorField>(held.field)) {
        // A name the group already holds goes once the name typed reads otherwise; one the
        // domain refuses once it reads.
        case RefusedEditorField::name:
            if (held.kind == common::ErrorKind{application::ApplicationError::Kind::DuplicateCategoryInGroup}) {
                return !domain::names_read_alike(name, state_->refused_name.toStdString());
            }
            return domain::checked_name(name, domain::DomainError::Kind::InvalidCategoryName, domain::max_name_chars)
                .has_value();
        // A subcategory without its main category goes once one is chosen.
        case RefusedEditorField::parent:
            return held.kind == no_main_category_kind && window->get_category_editor_parent_index() >= 0;
        default: return false;
        }
    });
}

bool CategoriesController::begin_write(MainWindow& window) const {
    if (window.get_categories_busy()) return false;
    window.set_categories_busy(true);
    return true;
}

}  // namespace quillmoor::app::controllers
