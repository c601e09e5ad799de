#include "controllers/settings/categories_controller.hpp"

#include <utility>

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

bool CategoriesController::begin_write(MainWindow& window) const {
    if (window.get_categories_busy()) return false;
    window.set_categories_busy(true);
    return true;
}

}  // namespace quillmoor::app::controllers
