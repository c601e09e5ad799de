/*
 * Carries out the writes to the categories and words their refusals. Saving, adding and deleting
 * check what they can on the window's side, then hand change_categories the service call, the step
 * that closes the panel and a test of whether that panel still shows the same item.
 * change_categories takes the busy flag, runs the call in a job, and back in the window frees the
 * flag and either shows the refusal or refreshes the screens. Adding the built-in categories goes
 * the same way with its own closure, and shares the busy flag, so it cannot overlap another
 * change.
 */
#include <algorithm>
#include <utility>

#include "controllers/error_message.hpp"
#include "controllers/refresh.hpp"
#include "controllers/settings/categories_controller.hpp"
#include "editor_values.hpp"
#include "quillmoor/application/category_service.hpp"
#include "quillmoor/domain/money.hpp"

namespace quillmoor::app::controllers {

namespace categories_controller {
namespace {

// The category editor's kind choice, as its row holds it (CategoryKindChoices).
enum class CategoryKindChoice : int { QUILLMOOR_CATEGORY_KIND_CHOICES(QUILLMOOR_ENUMERATOR) };

// An index other than income's, even -1 for no choice, means an expense.
domain::CategoryKind kind_of(int kind_index) {
    return kind_index == static_cast<int>(CategoryKindChoice::income) ? domain::CategoryKind::Income
                                                                      : domain::CategoryKind::Expense;
}

// The outcome of a change whose returned value no closure uses.
template <typename T>
application::Result<void> outcome_of(application::Result<T> result) {
    // Only the error is kept. Dropping the value lets service calls with different return types
    // fit the one signature change_categories accepts.
    if (!result) return application::fail(std::move(result.error()));
    return {};
}

std::string_view category_change_line(CategoryChange change, const application::ApplicationError& error) {
    // Failures common to saves are worded first, so they read the same whatever the change was.
    // The cases below see only what is left.
    if (const auto shared = shared_save_failure_text(error)) return *shared;
    using Kind = application::ApplicationError::Kind;
    const Kind kind = error.kind();
    // The same error reads differently by change: a duplicate name gives main_category_exists_text
    // for RenameMain and subcategory_exists_text for RenameOther. Each case ends in a general
    // line, so an error kind not named here still gets an answer.
    switch (change) {
    case CategoryChange::RenameMain:
    case CategoryChange::RenameOther:
        if (kind == Kind::Domain) return category_name_invalid_text;
        if (kind == Kind::DuplicateCategoryInGroup) {
            return change == CategoryChange::RenameMain ? main_category_exists_text : subcategory_exists_text;
        }
        if (kind == Kind::CategoryKindLocked) return kind_locked_text;
        return category_update_failed_text;
    case CategoryChange::CreateSubcategory:
        if (kind == Kind::Domain) return subcategory_name_invalid_text;
        if (kind == Kind::DuplicateCategoryInGroup) return subcategory_exists_text;
        if (kind == Kind::CategoryGroupKindConflict) return group_kinds_conflict_text;
        return subcategory_create_failed_text;
    case CategoryChange::CreateMain:
        // The only value of a new main category the domain refuses is its name.
        if (kind == Kind::Domain) return category_name_length_text;
        return kind == Kind::DuplicateCategoryInGroup ? main_category_exists_text : category_create_failed_text;
    case CategoryChange::Delete:
        if (kind == Kind::CategoryProtected) return category_protected_text;
        if (kind == Kind::CategoryHasChildren) return category_has_children_text;
        if (kind == Kind::CategoryInUse) return category_in_use_text;
        return category_delete_failed_text;
    }
    // Reached only by a value outside the enumerators, since each case above returns.
    return category_update_failed_text;
}

}  // namespace

// The change is a template argument and not a parameter, so that each instance is a plain function
// whose address can be passed as the refusal wording. The language is part of that signature but
// does not affect the line returned.
template <CategoryChange change>
std::string category_change_error_text(const application::ApplicationError& error, DataLanguage /*language*/) {
    return std::string{category_change_line(change, error)};
}
// The header only declares the template, so other sources can link only to the instances listed
// here. A new CategoryChange used elsewhere needs its own line.
template std::string category_change_error_text<CategoryChange::RenameMain>(const application::ApplicationError&,
                                                                            DataLanguage);
template std::string category_change_error_text<CategoryChange::RenameOther>(const application::ApplicationError&,
                                                                             DataLanguage);
template std::string category_change_error_text<CategoryChange::CreateSubcategory>(const application::ApplicationError&,
                                                                                   DataLanguage);
template std::string category_change_error_text<CategoryChange::CreateMain>(const application::ApplicationError&,
                                                                            DataLanguage);
template std::string category_change_error_text<CategoryChange::Delete>(const application::ApplicationError&,
                                                                        DataLanguage);

}  // namespace categories_controller

using namespace categories_controller;

void CategoriesController::refresh_after_category_change(MainWindow& window, bool categories_first) const {
    // load_categories only starts a read. The flag therefore decides which refresh is asked for
    // first, not which result is shown first.
    if (categories_first) load_categories();
    refresh::after_change(window, refresh::Change::categories);
    if (!categories_first) load_categories();
}

void CategoriesController::change_categories(ErrorMessage* refusal_text,
                                             std::function<application::Result<void>(const storage::Database&)> work,
                                             std::function<void(MainWindow&)> done, bool categories_first,
                                             std::function<bool(const MainWindow&)> concerns) const {
    MainWindow* const window = context_.window_here();
    // begin_write comes last because it sets the busy flag: without a window nothing must be
    // taken. A change asked for while another runs is dropped without a message.
    if (window == nullptr || !begin_write(*window)) return;
    // The closures are moved into the job, which outlives this call. They must own what they use,
    // so the callers capture copies and not references.
    context_.runner->spawn([self = *this, refusal_text, work = std::move(work), done = std::move(done),
                            categories_first, concerns = std::move(concerns)] {
        application::Result<void> outcome = work(self.database_);
        self.context_.post([self, refusal_text, outcome = std::move(outcome), done, categories_first,
                            concerns](MainWindow& window) {
            // The flag is freed before the outcome is examined, so both the refusal and the
            // success path leave the section ready for the next write.
            window.set_categories_busy(false);
            // Asked now and not at the start, because the user may have closed the panel or opened
            // another category during the write. A refusal is then dropped, while a success still
            // refreshes the screens but leaves the panel alone.
            const bool shown = concerns(window);
            if (!outcome) {
                if (shown) {
                    // withdraw_mended_refusal compares the typed name with this one after a
                    // duplicate: the refusal stays while the two read alike. It is set before the
                    // refusal is shown, so the two belong together.
                    self.state_->refused_name = window.get_category_editor_name();
                    // The domain's refusal of a name goes once the name reads.
                    auto refusal = common::service_refusal(outcome.error(), refusal_text, category_change_error_fields);
                    if (outcome.error().kind() == application::ApplicationError::Kind::Domain) {
                        refusal.mending = common::Mending::reading;
                    }
                    common::show_held_refusal(window, categories_status, std::move(refusal));
                }
                return;
            }
            if (shown) done(window);
            // Runs even when the panel has moved on, since the stored categories have changed
            // either way.
            self.refresh_after_category_change(window, categories_first);
        });
    });
}

void CategoriesController::sync_default_categories() const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr || !begin_write(*window)) return;
    context_.runner->spawn([self = *this] {
        // The call gives back a list of categories, which serves below for the total alone. The
        // rows and other counts come from the reload that follows.
        auto merged = application::category_service::ensure_preset_categories(self.database_);
        self.context_.post([self, merged = std::move(merged)](MainWindow& window) {
            window.set_categories_busy(false);
            if (!merged) {
                // Shown as a plain line of the section, not as a held refusal, since no editor
                // field is concerned.
                window.set_categories_status_text(text_of(save_failure_text(merged.error(), defaults_failed_text)));
                return;
            }
            window.set_categories_total_text(QString::number(merged->size()));
            self.refresh_after_category_change(window, false);
        });
    });
}

void CategoriesController::save_category(const QString& name, int kind_index) const {
    MainWindow* const window = context_.window_here();
    if (window == nullptr) return;
    const QString editor_id = window->get_category_editor_id();
    // The editor's id decides the path: with one, that category is updated; without one, a
    // subcategory is created.
    if (!editor_id.isEmpty()) {
        const auto id = domain::EntityId::parse(editor_id.toStdString());
        if (!id) {
            window->set_categories_status_text(text_of(category_invalid_text));
            return;
        }
        // The last applied load serves only for the wording and the untouched name. A category
        // missing from it is still sent to the service, with the wording of RenameOther.
        const auto found = std::ranges::find(state_->categories, *id, &domain::Category::id);
        const bool main = found != state_->categories.end() && found->is_group_root();
        // The name left as the editor showed it is the category's own: a built-in
        // category's stored French name, which every language translates, stays.
        const bool unchanged = found != state_->categories.end() && editor_id == state_->editor_shown_id &&
                               name == state_->editor_shown_name;
        // If the stored name is Loyer and the editor showed Rent, saving Rent untouched sends
        // Loyer, while typing Rents sends Rents. `unchanged` implies that the category was found,
        // so `found` is read only when it points to an entry.
        const application::category_service::CategoryUpdate update{*id, unchanged ? found->name() : name.toStdString(),
                                                                   kind_of(kind_index)};
        change_categories(
            main ? category_change_error_text<CategoryChange::RenameMain>
                 : category_change_error_text<CategoryChange::RenameOther>,
            [update](const storage::Database& database) {
                return outcome_of(application::category_service::update_category(database, update));
            },
            [](MainWindow& target) {
                target.set_category_editor_open(false);
                target.set_category_editor_id(QString());
            },
            true,
            [editor_id](const MainWindow& target) {
                // The id is the one captured when saving, so an editor since opened on another
                // category is neither closed nor given this refusal.
                return target.get_category_editor_open() && target.get_category_editor_id() == editor_id;
            });
        return;
    }

    const int parent_index = window->get_category_editor_parent_index();
    std::optional<std::string> group;
    // The index may be -1 or, after the keys were emptied, past the end. Both count as no group
    // chosen.
    if (parent_index >= 0 && static_cast<std::size_t>(parent_index) < state_->category_group_keys.size()) {
        group = state_->category_group_keys[static_cast<std::size_t>(parent_index)];
    }
    if (!group) {
        // The kind is set by hand because no service answered. withdraw_mended_refusal looks for
        // this kind to take the message away once a main category is chosen. The busy flag has not
        // been taken at this point, so there is none to free.
        auto refusal = common::sentence_refusal(RefusedEditorField::parent, choose_main_category_text);
        refusal.kind = no_main_category_kind;
        common::show_held_refusal(*window, categories_status, std::move(refusal));
        return;
    }
    const auto new_subcategory_shown = [](const MainWindow& target) {
        // An empty id alone would also fit the creation of a main category. The new-subcategory
        // flag tells the two apart, and add_category tests for its opposite.
        return target.get_category_editor_open() && target.get_category_editor_id().isEmpty() &&
               target.get_category_editor_new_subcategory();
    };
    // A subcategory takes its group's kind: the kind choice is not passed on.
    change_categories(
        category_change_error_text<CategoryChange::CreateSubcategory>,
        [name = name.toStdString(), group = *group](const storage::Database& database) {
            return outcome_of(application::category_service::create_subcategory(database, name, group));
        },
        [](MainWindow& target) { target.set_category_editor_open(false); }, true, new_subcategory_shown);
}

void CategoriesController::add_category(const QString& name, int kind_index) const {
    // The name goes to the service as typed, so an empty or overlong one comes back as a refusal
    // and is not stopped here.
    change_categories(
        category_change_error_text<CategoryChange::CreateMain>,
        [name = name.toStdString(), kind = kind_of(kind_index)](const storage::Database& database) {
            return outcome_of(application::category_service::add_category(database, name, kind));
        },
        [](MainWindow& target) {
            // The typed name is cleared only after success. After a refusal the editor stays open
            // with its text, ready to be corrected.
            target.set_category_editor_open(false);
            target.set_category_editor_name(QString());
        },
        false,
        [](const MainWindow& target) {
            return target.get_category_editor_open() && target.get_category_editor_id().isEmpty() &&
                   !target.get_category_editor_new_subcategory();
        });
}

void CategoriesController::delete_category(const QString& category_id) const {
    const auto id = domain::EntityId::parse(category_id.toStdString());
    // An id that does not parse stops here, before the busy flag is taken and without a job.
    if (!id) {
        if (MainWindow* const window = context_.window_here()) {
            window->set_categories_status_text(text_of(category_invalid_text));
        }
        return;
    }
    change_categories(
        category_change_error_text<CategoryChange::Delete>,
        [id = *id](const storage::Database& database) {
            // Already returns a result without a value, so it needs no outcome_of.
            return application::category_service::delete_category(database, id);
        },
        [](MainWindow& target) {
            // Closing the panel and clearing its id also empty the status line, through the
            // handlers set in register_callbacks.
            target.set_category_delete_open(false);
            target.set_category_delete_id(QString());
        },
        true,
        [category_id](const MainWindow& target) {
            // If the panel now asks about another category, it stays open and this deletion's
            // refusal is not shown in it.
            return target.get_category_delete_open() && target.get_category_delete_id() == category_id;
        });
}

}  // namespace quillmoor::app::controllers
