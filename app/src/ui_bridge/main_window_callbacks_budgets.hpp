#pragma once

// Callbacks handled by the budgets controller.
// CALLBACK(result, name, (parameters), (arguments)).
// clang-format off
#define QUILLMOOR_MW_CALLBACKS_BUDGETS(CALLBACK) \
    CALLBACK(void, load_budget_month, (), ()) \
    CALLBACK(void, previous_budget_month, (), ()) \
    CALLBACK(void, next_budget_month, (), ()) \
    CALLBACK(void, current_budget_month, (), ()) \
    CALLBACK(void, new_budget_line, (), ()) \
    CALLBACK(void, edit_budget_line, (const QString& line_id), (line_id)) \
    CALLBACK(void, save_budget_line, (int category_choice, const QString& amount), (category_choice, amount)) \
    CALLBACK(void, delete_budget_line, (const QString& line_id), (line_id)) \
    CALLBACK(void, copy_budget_month, (), ())
// clang-format on
